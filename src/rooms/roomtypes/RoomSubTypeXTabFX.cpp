/*
 * Builds two separate selections over the features of rooms. For the check list, SelectWithChecked
 * gives each row a tick that can be changed in the client, and DeleteUncheckedRows then turns the
 * unticked rows into pending deletes, so it has to run before the client is saved. SelectForLetter
 * replaces the statement with one for a single room's feature texts.
 */
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"

#include "data/sets/BasicClient.h"
#include "rooms/roomtypes/ClientRows.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RoomSubTypesDef.h"

namespace vendrix {

TRoomSubTypeXTabFX::TRoomSubTypeXTabFX(TDbState* AState)
    : TBaseRoomRoomSubTypeXTabFX(AState, QStringLiteral("TRoomSubTypeXTabFX"))
{
}

void TRoomSubTypeXTabFX::SelectWithChecked(bool AChecked)
{
    const TTableDef& features = OrvantaDef().RoomSubTypes();
    for (const QString& name : {QStringLiteral("SortNumber"), QStringLiteral("Text")})
        if (TableDef()->Exist(name) < 0)
            TableDef()->Add(features.GetItem(name), name);
    // The tick is the list's own: it is never written to the table.
    if (TableDef()->Exist(QStringLiteral("Checked")) < 0)
        TableDef()->Items(TableDef()->Add(QStringLiteral("Checked"), ftBoolean, 1, false, true, false, 0, 0)).Original =
            false;
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    // AChecked is one constant for all rows and says nothing about the stored data. With false the
    // whole list starts unticked, and DeleteUncheckedRows would then mark each row that nobody
    // ticked.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithChecked"),
                    QStringLiteral("SELECT RoomRoomSubTypeXTab.*, RoomSubTypes.SortNumber, RoomSubTypes.Text,"
                                   " %1 AS Checked FROM RoomRoomSubTypeXTab%2 INNER JOIN RoomSubTypes%2"
                                   " ON RoomRoomSubTypeXTab.SubTypeNumber = RoomSubTypes.RoomSubTypeNumber")
                        .arg(AChecked ? 1 : 0)
                        .arg(GetTableHintSQL()));
}

void TRoomSubTypeXTabFX::DeleteUncheckedRows()
{
    if (HasClient())
        DeleteClientRows(Client(), [](const TBasicClient& ARow) {
            // A null tick also reads as 0, so such a row is deleted like an unticked one.
            return ARow.FieldByName(QStringLiteral("Checked")).toInt() == 0;
        });
}

void TRoomSubTypeXTabFX::SelectForLetter(int ARoomNumber, int ACountry)
{
    const QString nolock = GetTableHintSQL();
    ClearSQL(true);
    // The translation falls back column by column: with a translated Name but a null Description1,
    // the letter gets the translated name and the feature's own description. The left join keeps
    // features that have no translation at all. A country of 0 or less leaves the Translation
    // table out.
    if (ACountry >= 1)
        SelectSQL().Add(QStringLiteral("TRoomSubTypeFX"), QStringLiteral("SelectForLetter"),
                        QStringLiteral(" SELECT COALESCE(TRL1.Name, RS.Text) AS Text,"
                                       " COALESCE(TRL1.Description1, RS.Description) AS Description"
                                       " FROM RoomSubTypes RS%1 JOIN RoomRoomSubTypeXTab RX%1"
                                       " ON RS.RoomSubTypeNumber = RX.SubTypeNumber"
                                       " LEFT JOIN Translation TRL1%1 ON TRL1.ObjectNumber = RX.SubTypeNumber"
                                       " AND TRL1.Type = 3 AND TRL1.CountryNumber = :Country")
                            .arg(nolock));
    else
        SelectSQL().Add(QStringLiteral("TRoomSubTypeFX"), QStringLiteral("SelectForLetter"),
                        QStringLiteral(" SELECT RS.Text, RS.Description FROM RoomSubTypes RS%1"
                                       " JOIN RoomRoomSubTypeXTab RX%1 ON RS.RoomSubTypeNumber = RX.SubTypeNumber")
                            .arg(nolock));
    WhereSQL().Add(QStringLiteral("WHERE RX.RoomNumber = :RoomNumber"));
    Params().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    Params().Set(QStringLiteral("Country"), ACountry);
}

} // namespace vendrix
