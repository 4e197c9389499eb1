/*
 * Turns the text and number columns edited beside each ware into link rows and Ware columns, and
 * answers questions about where a ware is in use. The link savers differ only in link class,
 * column names, parser and two small lambdas; RewriteLinks does the work for all of them, and
 * UpdateWareColumn does it for the two savers that set a single Ware column. Both walk the rows
 * WareRows picks and leave that dataset past its last row. The savers write on the ware query's
 * own state, so their statements belong to the transaction the caller runs there, while the checks
 * create or share queries of their own.
 */
#include "wares/WareSetupCL.h"

#include "data/sets/BasicClient.h"
#include "schema/fx/BaseOnlineBookTypeWareXTabFX.h"
#include "schema/fx/BaseRecurringPatternWareXTabFX.h"
#include "schema/fx/BaseWareRoomTypeXTabFX.h"
#include "schema/fx/BaseWareRoomXTabFX.h"
#include "settings/HotelList.h"
#include "wares/MenuWareXTabFX.h"
#include "wares/SharedList.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "wares/WareHallXtabFX.h"
#include "wares/WareWeekDayXTabFX.h"

#include <functional>

namespace vendrix {

namespace {

// The rows the set-up screen works on: the ware query's open client, else its rows.
TDataSet& WareRows(TWareFX& AWareDataSet)
{
    // The client comes first because it holds the edited values; without an open one the query
    // itself has to be open and positioned by First.
    if (AWareDataSet.HasClient() && AWareDataSet.Client().Active())
        return AWareDataSet.Client();
    return AWareDataSet;
}

// The numbers of a comma list: parts that are no number and negative ones are
// skipped, each number once.
QList<int> KeysOf(const QString& AText)
{
    // An empty text splits into one empty part, which toInt refuses, so it gives no keys. "4,
    // 7,x,-1,4" gives 4 and 7, in the order of the text.
    QList<int> keys;
    for (const QString& part : AText.split(QLatin1Char(','))) {
        bool ok = false;
        const int key = part.trimmed().toInt(&ok);
        if (ok && key >= 0 && !keys.contains(key))
            keys << key;
    }
    return keys;
}

// The days of a digit text: a character that is no digit reads as 0, 7 and above
// are no day; each day once.
QList<int> DaysOf(const QString& AText)
{
    // The text has no separators: a comma would itself read as day 0. "1x81" gives 1, then 0 for
    // the x; the 8 is out of range and the second 1 a repeat.
    QList<int> days;
    for (const QChar c : AText) {
        const int day = c.isDigit() ? c.digitValue() : 0;
        if (day < 7 && !days.contains(day))
            days << day;
    }
    return days;
}

// Rewrites the links of every ware whose edited key text differs from the loaded
// one, on link queries of the ware query's state. ASelectWare sets the criteria of
// the ware's links, AFill the columns of one new link.
template <typename TLink>
void RewriteLinks(TWareFX& AWareDataSet, const QString& AEdited, const QString& ALoaded,
                  const std::function<QList<int>(const QString&)>& AParse,
                  const std::function<void(TLink&, int)>& ASelectWare, const std::function<void(TLink&, int, int)>& AFill)
{
    TDbState* state = AWareDataSet.State();
    TDataSet& rows = WareRows(AWareDataSet);
    // The column positions are looked up once, before the walk, and hold for every row of it.
    const int edited = rows.FieldIndex(AEdited);
    const int loaded = rows.FieldIndex(ALoaded);
    const int ware = rows.FieldIndex(QStringLiteral("WareNumber"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString text = rows.FieldValue(edited).toString();
        // The texts are compared as they stand, not as sets: "1,2" against "2,1" counts as a
        // change and rewrites the same links. Nothing here brings the loaded column up to date, so
        // a second call on the same rows rewrites them again.
        if (text == rows.FieldValue(loaded).toString())
            continue;
        const int wareNumber = rows.FieldValue(ware).toInt();
        // The delete has to run before the inserts, or it would take the new links with it.
        // ASelectWare is what confines it to this ware, so a criterion left out there widens the
        // delete.
        TLink removal(state);
        ASelectWare(removal, wareNumber);
        removal.Delete();
        removal.ExecSQL();
        // An edited text without a valid number yields no keys, so the ware ends up with no links.
        // Each key gets a fresh query object, so no criteria or values carry over from the
        // previous link.
        for (const int key : AParse(text)) {
            TLink link(state);
            link.Insert();
            AFill(link, wareNumber, key);
            link.ExecSQL();
        }
    }
}

// Sets one column of Ware, for every row of the ware query, from the query's column.
void UpdateWareColumn(TWareFX& AWareDataSet, const QString& ASource, const QString& ATarget)
{
    // There is no loaded value to compare with here, so each row costs one update of Ware, changed
    // or not.
    TDataSet& rows = WareRows(AWareDataSet);
    const int source = rows.FieldIndex(ASource);
    const int ware = rows.FieldIndex(QStringLiteral("WareNumber"));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TWareFX q(AWareDataSet.State());
        // The ware number is set before Edit as the criterion that picks the one row to update.
        q.Properties().SetWareNumber(rows.FieldValue(ware).toInt());
        q.Edit();
        const QVariant value = rows.FieldValue(source);
        // A null has to be written as null: toLongLong would turn it into 0, and the column would
        // then hold a reference number instead of no reference.
        if (value.isNull())
            q.SetAsNullValue(ATarget);
        else
            q.SetAsInteger(ATarget, value.toLongLong());
        q.ExecSQL();
    }
}

} // namespace

void TWareSetupCL::UpdateHallNumbers(TWareFX& AWareDataSet)
{
    // The link class is named explicitly because lambdas, which are converted to std::function
    // here, cannot deduce it.
    RewriteLinks<TWareHallXtabFX>(
        AWareDataSet, QStringLiteral("WareHallKeys"), QStringLiteral("WareHallSaveKeys"), KeysOf,
        [](TWareHallXtabFX& q, int ware) { q.Properties().SetFK_WareNumber(ware); },
        [](TWareHallXtabFX& q, int ware, int hall) {
            q.Properties().SetFK_WareNumber(ware);
            q.Properties().SetFK_HallNumber(hall);
        });
}

void TWareSetupCL::UpdateOnlineBookingTypes(TWareFX& AWareDataSet)
{
    RewriteLinks<TBaseOnlineBookTypeWareXTabFX>(
        AWareDataSet, QStringLiteral("OnlineTypeKeys"), QStringLiteral("OnlineTypeSaveKeys"), KeysOf,
        [](TBaseOnlineBookTypeWareXTabFX& q, int ware) { q.Properties().SetWareNumber(ware); },
        [](TBaseOnlineBookTypeWareXTabFX& q, int ware, int type) {
            q.Properties().SetWareNumber(ware);
            q.Properties().SetOnlineBookTypeNumber(type);
        });
}

void TWareSetupCL::UpdateRoomNumbers(TWareFX& AWareDataSet)
{
    RewriteLinks<TBaseWareRoomXTabFX>(
        AWareDataSet, QStringLiteral("WareRoomKeys"), QStringLiteral("WareRoomSaveKeys"), KeysOf,
        [](TBaseWareRoomXTabFX& q, int ware) { q.Properties().SetFK_WareNumber(ware); },
        [](TBaseWareRoomXTabFX& q, int ware, int room) {
            q.Properties().SetFK_WareNumber(ware);
            q.Properties().SetFK_RoomNumber(room);
        });
}

void TWareSetupCL::UpdateRoomTypeNumbers(TWareFX& AWareDataSet)
{
    RewriteLinks<TBaseWareRoomTypeXTabFX>(
        AWareDataSet, QStringLiteral("WareRoomTypeKeys"), QStringLiteral("WareRoomTypeSaveKeys"), KeysOf,
        [](TBaseWareRoomTypeXTabFX& q, int ware) { q.Properties().SetFK_WareNumber(ware); },
        [](TBaseWareRoomTypeXTabFX& q, int ware, int roomType) {
            q.Properties().SetFK_WareNumber(ware);
            q.Properties().SetFK_RoomTypeNumber(roomType);
        });
}

void TWareSetupCL::UpdateTableDepartments(TWareFX& AWareDataSet)
{
    RewriteLinks<TWareDepartmentsXtabFX>(
        AWareDataSet, QStringLiteral("TableDepartmentKeys"), QStringLiteral("TableDepartmentSaveKeys"), KeysOf,
        [](TWareDepartmentsXtabFX& q, int ware) {
            q.Properties().SetWareNumber(ware);
            // The type belongs to the delete criteria too. The same table also holds the ware's
            // links of type dtVendrix, which GetWareHotelList reads, and a delete by ware number
            // alone would remove those as well.
            q.Properties().SetType_(dtTableBooking);
        },
        [](TWareDepartmentsXtabFX& q, int ware, int department) {
            q.Properties().SetWareNumber(ware);
            q.Properties().SetFK_Department(department);
            q.Properties().SetType_(dtTableBooking);
        });
}

void TWareSetupCL::UpdateWeekDays(TWareFX& AWareDataSet)
{
    // The only saver that parses with DaysOf: its text is a run of digits, so "135" means days 1,
    // 3 and 5, where KeysOf would read the single number 135.
    RewriteLinks<TWareWeekDayXTabFX>(
        AWareDataSet, QStringLiteral("WeekDays"), QStringLiteral("SaveWeekDays"), DaysOf,
        [](TWareWeekDayXTabFX& q, int ware) { q.Properties().SetFK_WareNumber(ware); },
        [](TWareWeekDayXTabFX& q, int ware, int day) {
            q.Properties().SetFK_WareNumber(ware);
            q.Properties().SetWeekDayNumber(day);
        });
}

void TWareSetupCL::UpdateStockUnit(TWareFX& AWareDataSet)
{
    // The source column is optional, so it is tested on the same rows that UpdateWareColumn will
    // walk.
    if (WareRows(AWareDataSet).FieldExists(QStringLiteral("StockUnitId")))
        UpdateWareColumn(AWareDataSet, QStringLiteral("StockUnitId"), QStringLiteral("FK_StockUnitId"));
}

void TWareSetupCL::UpdateGiftCertificate(TWareFX& AWareDataSet)
{
    // The column's presence is not tested here, so the ware query has to supply GiftTokenTypeId.
    UpdateWareColumn(AWareDataSet, QStringLiteral("GiftTokenTypeId"), QStringLiteral("FK_GiftTokenTypeId"));
}

bool TWareSetupCL::WareHasRecurringRule(int AWareNumber)
{
    TBaseRecurringPatternWareXTabFX q;
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Open();
    return !q.IsEmpty();
}

bool TWareSetupCL::WareHasWareLinkRule(int AWareNumber)
{
    TWareFX q;
    q.SelectForWareLinkRuleCheck(AWareNumber);
    q.Open();
    return !q.IsEmpty();
}

bool TWareSetupCL::WareIsUsedInFutureArrangement(int AWareNumber, int& AReferenceNumber, int& AGuestNumber)
{
    // Without a hit the reference number is 0, while AGuestNumber keeps the value the caller
    // passed in; it is to be read only after a true result.
    AReferenceNumber = 0;
    // Prepared once and kept with the process-wide owner.
    TWareFX& q = SharedWaresList<TWareFX>(QStringLiteral("TWareML_WareIsUsedInFutureArrangement_TWareFX"),
                                          [](TWareFX& AQuery) { AQuery.SelectWareIsUsedInFutureArrangement(); });
    // The query outlives the call, so it is closed before the new criterion is set; otherwise a
    // result left open by an interrupted call could still be there.
    q.Close();
    q.Properties().SetWareNumber(AWareNumber);
    q.Open();
    const bool used = !q.IsEmpty();
    if (used) {
        // Several reservations may use the ware; the numbers reported are those of the first row.
        // They are read before Close, while the row is still there.
        AReferenceNumber = q.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        AGuestNumber = q.FieldByName(QStringLiteral("GuestNumber")).toInt();
    }
    // Closed here so that the shared query does not hold this ware's rows until the next call.
    q.Close();
    return used;
}

bool TWareSetupCL::WareIsUsedInMenuWare(int AWareNumber, QString& AUsedInMenuWare)
{
    TMenuWareXTabFX menus;
    menus.Properties().SetWareNumber(AWareNumber);
    menus.Open();
    // The link row gives only the menu's number, so each menu is read as a ware of its own,
    // restricted to active ones. A ware in menus 12 and 15, of which 15 is no longer active,
    // yields the name of 12 alone.
    for (; !menus.Eof(); menus.Next()) {
        TWareFX menu;
        menu.Properties().SetWareNumber(menus.Properties().MenuNumber());
        menu.SelectOnlyActive();
        menu.Open();
        if (!menu.IsEmpty())
            AUsedInMenuWare += menu.Properties().WareName() + QStringLiteral("\r\n");
    }
    // Names are appended and the whole text is tested, so the caller has to pass an empty string
    // for the result to speak of this ware.
    return !AUsedInMenuWare.isEmpty();
}

QString TWareSetupCL::GetWareHotelList(int AWareNumber)
{
    QStringList hotels;
    // One query per hotel keeps the order of the hotel list. With hotels 1, 2 and 5 and
    // departments for the ware in 1 and 5, the result is "1,5"; with none it is empty.
    for (const THotelRow& hotel : THotelList::Hotels()) {
        TWareDepartmentsXtabFX q;
        q.SelectWithHotels(AWareNumber, dtVendrix, QString::number(hotel.HotelNumber));
        q.Open();
        if (!q.IsEmpty())
            hotels << QString::number(hotel.HotelNumber);
    }
    return hotels.join(QLatin1Char(','));
}

} // namespace vendrix
