/*
 * Finds set-up kinds among the rows of the open query and builds the query for the set-ups of one
 * hall. Both lookups move the current row on a match and report whether there was one, so a caller
 * reads the fields afterwards. The hall query replaces the select text and is prepared here, not
 * run.
 */
#include "conference/halls/HallTableSetupFX.h"

#include "conference/halls/HallReads.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

THallTableSetupFX::THallTableSetupFX(TDbState* AState)
    : TBaseConferenceroomTablesFX(AState, QStringLiteral("THallTableSetupFX"))
{
}

THallTableSetupFX& THallTableSetupFX::Shared()
{
    return SharedOpenQuery<THallTableSetupFX>(QStringLiteral("THallTableSetupFX.Shared"), [](THallTableSetupFX&) {});
}

bool THallTableSetupFX::Find(const QString& ATableSetup)
{
    return ActiveDataset().Locate(QStringLiteral("Text"), {ATableSetup}, true);
}

bool THallTableSetupFX::FindSortNumber(int ASortNumber)
{
    TDataSet& rows = ActiveDataset();
    const int sortNumber = rows.FieldIndex(QStringLiteral("SortNumber"));
    // Null sort numbers are skipped before the conversion, as a null would turn into 0 and match a
    // search for 0.
    const int row = FirstRowWhere(rows, [&](int ARow) {
        const QVariant value = rows.ValueInRow(ARow, sortNumber);
        return !value.isNull() && value.toInt() == ASortNumber;
    });
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

void THallTableSetupFX::OpenWithHallNumber(int AHallNumber)
{
    SetSelectMode(SelectMode().Include(smCustom));
    SelectSQL().Clear();
    // The first arg fills both %1 places, the second the hall. A null note makes the length test
    // unknown and so falls to ELSE: "ab" and null give an empty NOTE, "abc" gives " N".
    SelectSQL().Add(ClassName(), QStringLiteral("OpenWithHallNumber"),
                    QStringLiteral("SELECT DISTINCT S.ConferenceRoomSetupNumber, T.SortNumber, T.Text, S.MaxPax,"
                                   " S.DefaultPax, S.TableSetupNote, CASE WHEN LENGTH(S.TableSetupNote) > 2"
                                   " THEN ' N' ELSE '' END AS NOTE FROM ConferenceRoomSetup S%1"
                                   " INNER JOIN ConferenceroomTables T%1"
                                   " ON T.ConferenceRoomTableNumber = S.ConferenceRoomTableNumber"
                                   " WHERE S.ConferenceRoomNumber = %2")
                        .arg(GetTableHintSQL())
                        .arg(AHallNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber"));
}

} // namespace vendrix
