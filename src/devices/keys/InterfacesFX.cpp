/*
 * Picks the interface for a type pattern in two steps: an empty select first shows which columns
 * the table has, and the real query is then built to suit them. A table that cannot be opened is
 * logged and counts as no interface, while a failure of the second query reaches the caller.
 */
#include "devices/keys/InterfacesFX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

int TInterfacesFX::InterfaceNumber(const QString& ATypePattern, int AHotelNumber)
{
    // Which columns the service's version of the table has tells what it supports.
    TBaseQuery columns(TXState::GetDefaultState());
    columns.SetCommand(QStringLiteral("/*TInterfacesFX.InterfaceNumber*/ SELECT * FROM Interfaces WHERE 1 = 0"));
    try {
        columns.Open();
    } catch (const std::exception& e) {
        Log().Add(letWarning, QStringLiteral("TInterfacesFX.InterfaceNumber"), QString::fromUtf8(e.what()));
        return 0;
    }
    if (columns.Result().FieldIndex(QStringLiteral("SupportsChkIO")) < 0)
        return 0;
    QString sql = QStringLiteral(
        "/*TInterfacesFX.InterfaceNumber*/ SELECT Intno FROM Interfaces WHERE SupportsChkIO = 1"
        " AND Running = 1 AND Type LIKE :Pattern");
    if (AHotelNumber >= 0) {
        if (columns.Result().FieldIndex(QStringLiteral("HotelNo")) < 0)
            throw Exception(QStringLiteral("InterfaceRoutines.OpenCloseInterfaceTypePossible: Field 'HotelNo' not "
                                           "found in table 'Interfaces'!"));
        // A row without a HotelNo serves every hotel, so it competes with the hotel's own rows and
        // the lowest Intno wins, whichever kind it is.
        sql += QStringLiteral(" AND (HotelNo = :HotelNo OR HotelNo IS NULL)");
    }
    TBaseQuery query(TXState::GetDefaultState());
    query.SetCommand(sql + QStringLiteral(" ORDER BY Intno"));
    query.CommandParams().Set(QStringLiteral("Pattern"), ATypePattern);
    if (AHotelNumber >= 0)
        query.CommandParams().Set(QStringLiteral("HotelNo"), AHotelNumber);
    query.Open();
    if (query.Eof())
        return 0;
    bool ok = false;
    // NULL or text that is no whole number leaves ok false and gives 0, the same answer as no
    // interface.
    const int number = query.FieldValue(0).toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace vendrix
