/*
 * Links wares to rooms and serves a check list of rooms for one ware. SelectWithCSV prepares a
 * statement whose Checked column marks the chosen rooms; once the rows are open, the two Get
 * methods collect the checked ones through CheckedColumn as comma lists.
 */
#include "rooms/WareRoomXtabFX.h"

#include "core/NumberList.h"
#include "data/sets/BasicClient.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/RoomsDef.h"

#include <QStringList>

namespace vendrix {

TWareRoomXtabFX::TWareRoomXtabFX(TDbState* AState) : TBaseWareRoomXTabFX(AState, QStringLiteral("TWareRoomXtabFX")) {}

bool TWareRoomXtabFX::Exists(int ARoomNumber, int AWareNumber)
{
    // Uses a query of its own on both keys, so the caller's rows and cursor stay untouched.
    TWareRoomXtabFX q;
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Properties().SetFK_RoomNumber(ARoomNumber);
    q.Open();
    return !q.Eof();
}

void TWareRoomXtabFX::SelectWithCSV(const QString& ARoomCSV, int AWareNumber)
{
    // The list becomes part of the SQL text, so it is checked to be numbers first.
    const QString rooms = CheckedNumberList(ARoomCSV, ClassName(), QStringLiteral("SelectWithCSV"), true);
    const TOrvantaDef& c = OrvantaDef();
    // Columns are added only when missing, so a repeated call does not define them twice.
    for (const QString& name : {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("RoomNumber")})
        if (TableDef()->Exist(name) < 0)
            TableDef()->Add(c.Rooms().GetItem(name), name);
    if (TableDef()->Exist(QStringLiteral("LastName")) < 0)
        TableDef()->Add(c.Customer().GetItem(QStringLiteral("LastName")), QStringLiteral("LastName"));
    if (TableDef()->Exist(QStringLiteral("Checked")) < 0)
        TableDef()->Add(QStringLiteral("Checked"), ftBoolean, 1, false, true, false, 0, 0);
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    // An empty list needs the constant, as "IN ()" is not valid SQL.
    const QString checked = rooms.isEmpty()
                                ? QStringLiteral("0")
                                : QStringLiteral("CASE WHEN WareRoomXTab.FK_RoomNumber IN (%1) THEN 1 ELSE 0 END")
                                      .arg(rooms);
    // The ware number stands in the join condition, not in a WHERE, so rooms without a link to the
    // ware are listed too. Their FK_RoomNumber is null and Checked becomes 0: with "3,5" and only
    // room 5 linked, room 5 gets 1 and room 3 gets 0.
    const QString nolock = GetTableHintSQL();
    // A link row whose room is gone has no hotel and drops out at the hotel join.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithCSV"),
                    QStringLiteral("SELECT %1 AS Checked, Rooms.Number, WareRoomXTab.FK_RoomNumber, Rooms.Name,"
                                   " Customer.LastName, Rooms.RoomNumber FROM Rooms%2"
                                   " LEFT JOIN WareRoomXTab%2 ON Rooms.RoomNumber = WareRoomXTab.FK_RoomNumber"
                                   " AND WareRoomXTab.FK_WareNumber = %3"
                                   " INNER JOIN Customer%2 ON Customer.HotelNumber = Rooms.HotelNumber"
                                   " AND Customer.CustomerTypeNumber = 7 AND COALESCE(Customer.HotelNumber, 0) >= 0")
                        .arg(checked, nolock)
                        .arg(AWareNumber));
}

QString TWareRoomXtabFX::CheckedColumn(const QString& AField)
{
    QStringList values;
    // Rows that are not open give an empty text, the same as no checked row.
    if (!HasClient() || !Client().Active())
        return QString();
    TBasicClient& rows = Client();
    const int checked = rows.FieldIndex(QStringLiteral("Checked"));
    const int field = rows.FieldIndex(AField);
    // Walks the client's rows and leaves the cursor past the last one.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldValue(checked).toInt() != 0)
            values << rows.FieldValue(field).toString();
    return values.join(QLatin1Char(','));
}

QString TWareRoomXtabFX::GetCheckedItemKeys()
{
    // These are ids, the form SelectWithCSV takes; GetCheckedItems gives the visible numbers
    // instead.
    return CheckedColumn(QStringLiteral("RoomNumber"));
}

QString TWareRoomXtabFX::GetCheckedItems()
{
    return CheckedColumn(QStringLiteral("Number"));
}

} // namespace vendrix
