/*
 * Builds the statements and row edits for online room types, online booking types and the links of
 * booking types to halls and wares. The Select methods only prepare a statement, its parameters
 * and any extra fields; the rows exist once the query is opened, and the client edits and
 * checked-item readers then work on those rows. Link writes go straight to the database through
 * short-lived query objects in the caller's state. New room types take one of two paths: AddType
 * inserts a row in the database, while InsertTypeInClient adds a client row under a temporary
 * negative key.
 */
#include "channel/online/OnlineTypesFX.h"

#include "core/StringLists.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

#include <QSet>
#include <QStringList>

namespace vendrix {

namespace {

// A text column of the statement that is no column of the table.
void AddTextField(TTableDef& ADef, const QString& AName, int ASize)
{
    // Exist is negative for a name the definition lacks, so calling a Select method again on the
    // same object does not define the field twice.
    if (ADef.Exist(AName) < 0)
        ADef.Items(ADef.Add(AName, ftString, ASize, false, true, false, 0, 0)).Original = false;
}

} // namespace

TOnlineRoomTypesFX::TOnlineRoomTypesFX(TDbState* AState, const QString& AClassName)
    : TBaseOnlineRoomTypesFX(AState, AClassName)
{
}

void TOnlineRoomTypesFX::SelectWithTranslation(int ACountryNumber, int AHotelNumber)
{
    // These fields come from the joined translation table, so they must be defined here before the
    // query is opened; the table's own definition does not have them.
    AddTextField(*TableDef(), QStringLiteral("Text"), 100);
    AddTextField(*TableDef(), QStringLiteral("Description"), 2000);
    if (TableDef()->Exist(QStringLiteral("PAX")) < 0)
        TableDef()->Items(TableDef()->Add(QStringLiteral("PAX"), ftInteger, 0, false, false, false, 0, 0)).Original =
            false;
    SetSelectMode(SelectMode().Include(smAuto));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithTranslation"),
                    QStringLiteral("SELECT OnlineRoomTypes.*, OnlineRoomTypesTranslated.Text,"
                                   " OnlineRoomTypesTranslated.Description, OnlineRoomTypesTranslated.PAX"
                                   " FROM OnlineRoomTypes")
                        + GetTableHintSQL());
    // Hotel 0 counts as a hotel: only a negative number leaves the join out. With -1 the types of
    // all hotels are listed, with 0 just those of hotel 0. As an inner join it also drops online
    // types whose RoomTypeNumber has no row in RoomTypes.
    if (AHotelNumber >= 0) {
        SelectSQL().Add(
            QStringLiteral("INNER JOIN RoomTypes ON OnlineRoomTypes.RoomTypeNumber = RoomTypes.RoomTypeNumber"
                           " AND RoomTypes.HotelNumber = :TranslationHotel"));
        Params().Set(QStringLiteral("TranslationHotel"), AHotelNumber);
    }
    // Country and PAX are tested in the ON clause on purpose. In a WHERE clause they would remove
    // every type that has no text in that language, as its joined columns are null. PAX = 0 leaves
    // out the texts for single occupancies, which would otherwise repeat the type once per text.
    SelectSQL().Add(
        QStringLiteral("LEFT OUTER JOIN OnlineRoomTypesTranslated") + GetTableHintSQL()
        + QStringLiteral(" ON OnlineRoomTypesTranslated.OnlineRoomTypeNumber = OnlineRoomTypes.OnlineRoomTypeNumber"
                         " AND OnlineRoomTypesTranslated.CountryNumber = :TranslationCountry"
                         " AND OnlineRoomTypesTranslated.PAX = 0"));
    Params().Set(QStringLiteral("TranslationCountry"), ACountryNumber);
}

std::unique_ptr<TDataSet> TChannelOnlineRoomTypes::SelectWithTranslation(TDbState* AState, int ACountryNumber,
                                                                         int AHotelNumber)
{
    // The caller owns the returned data set, which is already open on its first row or at its end.
    auto types = std::make_unique<TOnlineRoomTypeFX>(AState);
    types->SelectWithTranslation(ACountryNumber, AHotelNumber);
    types->Open();
    return types;
}

void TOnlineRoomTypesFX::SelectFirstRoomType(TBaseQuery& AQuery, int AHotelNumber)
{
    // Separate from AddType so that the statement can be built without running it. A negative
    // hotel adds neither the condition nor the parameter, and the first room type of all hotels is
    // then read.
    QString sql = QStringLiteral("/*TOnlineRoomTypesFX.AddType*/SELECT RoomTypeNumber FROM RoomTypes");
    if (AHotelNumber >= 0) {
        sql += QStringLiteral(" WHERE HotelNumber = :HotelNumber");
        AQuery.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    // The row limit has to follow the ORDER BY: it cuts the sorted list, so the one row left is
    // the lowest SortNumber, with Type deciding between equal ones.
    AQuery.SetCommand(sql + QStringLiteral(" ORDER BY SortNumber, Type")
                      + AQuery.StateDialect().RowLimitSQL(QStringLiteral("1")));
}

int TOnlineRoomTypesFX::AddType(int AHotelNumber)
{
    // This object may have no state of its own; the read then uses the default state.
    TBaseQuery first(State() ? State() : TXState::GetDefaultState());
    SelectFirstRoomType(first, AHotelNumber);
    first.Open();
    // No row and a number of 0 or less end the same way, with -1 and nothing inserted.
    const int roomType = first.Eof() ? 0 : first.FieldValue(0).toInt();
    if (roomType <= 0)
        return -1;
    // A separate object does the insert, so the statement, rows and position of this query stay as
    // they were.
    TOnlineRoomTypesFX row(State());
    row.Insert();
    row.Properties().SetRoomTypeNumber(roomType);
    row.ExecSQL();
    // The identity is asked of the object that ran the insert, so this must come after ExecSQL.
    // The start value is the same -1 that stands for no new type.
    qint64 identity = -1;
    row.GetIdentity(identity);
    return int(identity);
}

int TOnlineRoomTypesFX::InsertTypeInClient()
{
    // Either the query or an existing client must be open. HasClient is asked before Client(), so
    // a closed query without a client ends here with 0. As the keys are negative, 0 cannot be
    // mistaken for one.
    if (!Active() && !(HasClient() && Client().Active()))
        return 0;
    TBasicClient& client = Client();
    if (!client.Active())
        client.Open();
    // FTempKey moves on only after Post, so an exception in between does not use up a key. The
    // first call returns -1 and leaves -2 for the next. The distinct keys also keep several new
    // rows from looking like duplicates in CheckForDuplicateEntries.
    const int key = FTempKey;
    client.Append();
    client.SetFieldByName(QStringLiteral("RoomTypeNumber"), key);
    client.SetFieldByName(QStringLiteral("PAX"), 0);
    client.Post();
    --FTempKey;
    return key;
}

void TOnlineRoomTypesFX::UpdateOnlineRoomTypeNumber(int ANewNumber)
{
    // Works on whichever row the client stands on, so the caller must be positioned on the right
    // one first, for example directly after InsertTypeInClient.
    TBasicClient& client = Client();
    client.Edit();
    client.SetFieldByName(QStringLiteral("OnlineRoomTypeNumber"), ANewNumber);
    client.Post();
}

void TOnlineRoomTypesFX::UpdateTypeAndDescription(int AOnlineRoomTypeNumber, const QString& AType,
                                                  const QString& ADescription)
{
    // The search moves the client's cursor: it ends on the changed row, or past the last row when
    // the number is not found. A caller that needs its old position must restore it.
    TBasicClient& client = Client();
    for (client.First(); !client.Eof(); client.Next()) {
        if (client.FieldByName(QStringLiteral("OnlineRoomTypeNumber")).toInt() != AOnlineRoomTypeNumber)
            continue;
        client.Edit();
        client.SetFieldByName(QStringLiteral("Text"), AType);
        client.SetFieldByName(QStringLiteral("Description"), ADescription);
        client.Post();
        return;
    }
}

bool TOnlineRoomTypesFX::CheckForDuplicateEntries()
{
    // A data set that is not open passes the check, since it has no rows to compare.
    TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return true;
    const int field = rows.FieldIndex(QStringLiteral("RoomTypeNumber"));
    QSet<int> seen;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        // A null room type reads as 0, so two rows without a room type count as duplicates of each
        // other. Room types 4, 7, 4 give false at the third row.
        const int roomType = rows.ValueInRow(row, field).toInt();
        if (seen.contains(roomType))
            return false;
        seen.insert(roomType);
    }
    return true;
}

TOnlineRoomTypesFX& TOnlineRoomTypesFX::Shared()
{
    // Each Shared method here uses a name of its own, and the empty callback means that no Select
    // method is applied to the shared query.
    return SharedOpenQuery<TOnlineRoomTypesFX>(QStringLiteral("TOnlineRoomTypesFX_Shared"), [](TOnlineRoomTypesFX&) {});
}

TOnlineRoomTypeFX& TOnlineRoomTypeFX::Shared()
{
    return SharedOpenQuery<TOnlineRoomTypeFX>(QStringLiteral("TOnlineRoomTypeFX_Shared"), [](TOnlineRoomTypeFX&) {});
}

TOnlineBookTypeFX::TOnlineBookTypeFX(TDbState* AState)
    : TBaseOnlineBookTypeFX(AState, QStringLiteral("TOnlineBookTypeFX"))
{
}

void TOnlineBookTypeFX::SelectForHallSetup()
{
    // The constant is cast so that the column arrives as a boolean that can be ticked, rather than
    // as a number.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallSetup"),
                    QStringLiteral("SELECT CAST(0 AS BOOLEAN) AS Selected, * FROM OnlineBookType") + GetTableHintSQL());
}

void TOnlineBookTypeFX::SelectWithCSV(const QString& ACSV)
{
    // A blank list would give "IN ()", which PostgreSQL rejects, so it gets a constant false
    // column instead. The list becomes part of the statement's text and not a parameter, which is
    // why it goes through WholeNumbers. For "3,5" the rows numbered 3 and 5 get Checked true.
    const QString checked = ACSV.trimmed().isEmpty()
                                ? QStringLiteral("CAST(0 AS BOOLEAN)")
                                : QStringLiteral("CAST(CASE WHEN OnlineBookType.OnLineBookTypeNumber IN (%1) THEN 1"
                                                 " ELSE 0 END AS BOOLEAN)")
                                      .arg(TTStrings::WholeNumbers(ACSV));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithCSV"),
                    QStringLiteral("SELECT OnlineBookType.OnLineBookTypeNumber, OnlineBookType.Name, %1 AS Checked"
                                   " FROM OnlineBookType")
                            .arg(checked)
                        + GetTableHintSQL());
}

void TOnlineBookTypeFX::SelectWithLink()
{
    // The three link columns are computed by the statement and missing from the table definition,
    // so they are added first. Their names must match the aliases in the statement below.
    for (const char* name : {"OnlineLinkTypes", "OnlineLinkTypeKeys", "OnlineLinkTypeSaveKeys"})
        AddTextField(*TableDef(), QLatin1String(name), 100);
    SetSelectMode(SelectMode().Include(smAuto));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithLink"),
        QStringLiteral("SELECT OnlineBookType.*, GetOnlineBookTypeLinks(OnlineBookType.OnLineBookTypeNumber, 0) AS "
                       "OnlineLinkTypes,"
                       " GetOnlineBookTypeLinks(OnlineBookType.OnLineBookTypeNumber, 1) AS OnlineLinkTypeKeys,"
                       " GetOnlineBookTypeLinks(OnlineBookType.OnLineBookTypeNumber, 1) AS OnlineLinkTypeSaveKeys"
                       " FROM OnlineBookType")
            + GetTableHintSQL());
}

QString TOnlineBookTypeFX::CheckedItems(const QString& AFieldName)
{
    // Needs a select that supplies Checked and the asked field, as SelectWithCSV does. Rows are
    // read from the active data set, so ticks changed there since opening count.
    TDataSet& rows = ActiveDataset();
    QStringList items;
    if (!rows.Active())
        return QString();
    // Walks the whole data set and leaves it at its end.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("Checked")).toBool())
            items << rows.FieldByName(AFieldName).toString();
    return items.join(QLatin1Char(','));
}

QString TOnlineBookTypeFX::GetCheckedItemKeys()
{
    return CheckedItems(QStringLiteral("OnLineBookTypeNumber"));
}

QString TOnlineBookTypeFX::GetCheckedItems()
{
    return CheckedItems(QStringLiteral("Name"));
}

TOnlineBookTypeFX& TOnlineBookTypeFX::Shared()
{
    return SharedOpenQuery<TOnlineBookTypeFX>(QStringLiteral("TOnlineBookTypeFX_Shared"), [](TOnlineBookTypeFX&) {});
}

TOnlineBookTypeHallXTabFX::TOnlineBookTypeHallXTabFX(TDbState* AState)
    : TBaseOnlineBookTypeHallXTabFX(AState, QStringLiteral("TOnlineBookTypeHallXTabFX"))
{
}

bool TOnlineBookTypeHallXTabFX::Exists(int AHallNumber, int AOnlineBookTypeNumber, TDbState* AState)
{
    // Both numbers are set as conditions, so the count covers that one pair. The object is local,
    // and no other query's conditions are disturbed.
    TOnlineBookTypeHallXTabFX link(AState);
    link.Properties().SetHallNumber(AHallNumber);
    link.Properties().SetOnlineBookTypeNumber(AOnlineBookTypeNumber);
    return link.GetCount() > 0;
}

void TOnlineBookTypeHallXTabFX::Add(TDbState* AState, int AHallNumber, int AOnlineBookTypeNumber)
{
    // The check runs in the same state as the insert, so a link added earlier in the caller's
    // transaction is found and not added again.
    if (Exists(AHallNumber, AOnlineBookTypeNumber, AState))
        return;
    TOnlineBookTypeHallXTabFX link(AState);
    link.Insert();
    link.Properties().SetHallNumber(AHallNumber);
    link.Properties().SetOnlineBookTypeNumber(AOnlineBookTypeNumber);
    link.ExecSQL();
}

void TOnlineBookTypeHallXTabFX::Remove(TDbState* AState, int AHallNumber, int AOnlineBookTypeNumber)
{
    // Hall and booking type together pick the link to delete. Both must be set before ExecSQL:
    // with the hall alone the statement would cover all its links, as in RemoveAll.
    TOnlineBookTypeHallXTabFX link(AState);
    link.Properties().SetHallNumber(AHallNumber);
    link.Properties().SetOnlineBookTypeNumber(AOnlineBookTypeNumber);
    link.Delete();
    link.ExecSQL();
}

void TOnlineBookTypeHallXTabFX::RemoveAll(TDbState* AState, int AHallNumber)
{
    // Only the hall is set, and that is what widens the delete to all its booking types.
    TOnlineBookTypeHallXTabFX link(AState);
    link.Properties().SetHallNumber(AHallNumber);
    link.Delete();
    link.ExecSQL();
}

QString TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(int AHallNumber)
{
    // Unlike the other methods of this class it takes no state and reads in the default one.
    TBaseQuery names(TXState::GetDefaultState());
    names.SetCommand(
        QStringLiteral("/*TOnlineBookTypeHallXTabFX.GetOnlineBooktypes*/SELECT OnlineBookType.Name"
                       " FROM OnlineBookType INNER JOIN OnlineBookTypeHallXTab"
                       " ON OnlineBookTypeHallXTab.OnlineBookTypeNumber = OnlineBookType.OnLineBookTypeNumber"
                       " WHERE OnlineBookTypeHallXTab.HallNumber = :HallNumber"
                       " ORDER BY OnlineBookType.OnLineBookTypeNumber"));
    names.CommandParams().Set(QStringLiteral("HallNumber"), AHallNumber);
    names.Open();
    // Two types named A and B give "A","B" with the quotes included. The order is that of the
    // booking type numbers, not of the names.
    QStringList quoted;
    for (names.First(); !names.Eof(); names.Next())
        quoted << QLatin1Char('"') + names.FieldValue(0).toString() + QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

TOnlineBookTypeWareXTabFX::TOnlineBookTypeWareXTabFX(TDbState* AState)
    : TBaseOnlineBookTypeWareXTabFX(AState, QStringLiteral("TOnlineBookTypeWareXTabFX"))
{
}

void TOnlineBookTypeWareXTabFX::SelectWithWareNumber(int AWareNumber)
{
    // For a booking type without a link the joined WareNumber is null, the comparison is not true,
    // and CASE falls to 0.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithWareNumber"),
                    QStringLiteral("SELECT OnlineBookType.Name, CASE WHEN OnlineBookTypeWareXTab.WareNumber > 0 THEN 1"
                                   " ELSE 0 END AS Checked FROM OnlineBookType")
                        + GetTableHintSQL());
    // The ware is tested in the join and not in a WHERE clause, so unlinked booking types stay in
    // the list with Checked 0.
    SelectSQL().Add(
        QStringLiteral("LEFT OUTER JOIN OnlineBookTypeWareXTab") + GetTableHintSQL()
        + QStringLiteral(" ON OnlineBookType.OnLineBookTypeNumber = OnlineBookTypeWareXTab.OnlineBookTypeNumber"
                         " AND OnlineBookTypeWareXTab.WareNumber = :LinkedWare"));
    Params().Set(QStringLiteral("LinkedWare"), AWareNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY OnlineBookType.OnLineBookTypeNumber"));
}

} // namespace vendrix
