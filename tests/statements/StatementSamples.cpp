/*
 * Builds a list of samples, each holding a closure that composes one SQL statement from fixed
 * arguments and returns its text. StatementSamples goes through the query classes area by area and
 * hands their setups to three helpers: Add runs a setup on a new query object, AddText calls a
 * function with the shared database state, and AddSeriesRows does the same for the rows of two
 * number series. Building the list composes nothing, because the closures store copies of their
 * inputs and work when they are run. A default TXState has to exist by then, since the closures of
 * AddText and AddSeriesRows dereference it.
 */
#include "statements/StatementSamples.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxPersonelXTabFX.h"
#include "cashbox/CashboxTerminalXTabFX.h"
#include "cashbox/cards/AuthorizedCardFX.h"
#include "cashbox/cards/BillCardInfoFX.h"
#include "cashbox/cards/CreditCardTypeFX.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/OTAAliasesFX.h"
#include "channel/accounts/RoomTypeDifferentialFX.h"
#include "channel/link/OTALogFX.h"
#include "channel/online/OnlineTypesFX.h"
#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/restrictions/RateLevelRestrictionFX.h"
#include "channel/restrictions/RoomBookingStatusYieldFX.h"
#include "channel/restrictions/SalesChannelExtraFieldsFX.h"
#include "channel/restrictions/YieldFX.h"
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementReservationXTabFX.h"
#include "conference/arrangements/ArrangementRoomXTabFX.h"
#include "conference/arrangements/PacketFX.h"
#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallSubTypeFX.h"
#include "conference/halls/HallTableSetupFX.h"
#include "conference/halls/HallTypeFX.h"
#include "conference/halls/HallXtabFX.h"
#include "conference/halls/ReservationMeetingXTabFX.h"
#include "customers/categories/CategoryFX.h"
#include "devices/energy/RoomMeterExtFX.h"
#include "customers/categories/CategoryGroupFX.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerComponent.h"
#include "customers/CustomerFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/orderbook/CustomerOrderBookFX.h"
#include "customers/orderbook/OrdreBookValueFX.h"
#include "customers/ean/EANFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "customers/geography/ZipCodeFX.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/log/UniversalLogFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "documents/AttachmentFX.h"
#include "documents/PrinterTypeTemplateXtabFX.h"
#include "documents/ReservationTemplateProductXtabFX.h"
#include "documents/TemplateFX.h"
#include "folio/TransactionDeleteNoteFX.h"
#include "folio/TransactionXtabFX.h"
#include "folio/store/AccountFX.h"
#include "folio/store/CurrencyFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/FolioTransactionFX.h"
#include "folio/store/InvoiceSearchFX.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/TransactionFX.h"
#include "messaging/MailXchangeFX.h"
#include "messaging/MaillogFX.h"
#include "messaging/SMSLogFX.h"
#include "messaging/SignatureFX.h"
#include "numbers/IdentityFX.h"
#include "products/PointOfSalesFX.h"
#include "products/ProductExtendedFX.h"
#include "products/ProductFX.h"
#include "products/ProductLinksFX.h"
#include "products/ProductLogFX.h"
#include "products/ProductPriceFX.h"
#include "products/colours/ColorFX.h"
#include "products/procedures/DifferentialProcedures.h"
#include "reports/MISTableFX.h"
#include "reports/ReportArchiveFX.h"
#include "reports/automation/ReportAutomationFTPSettingFX.h"
#include "reports/automation/ReportAutomationFX.h"
#include "reports/automation/ReportAutomationLogFX.h"
#include "reports/StatisticLeadsFX.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/SeatingFX.h"
#include "restaurant/procedures/KitchenProcedures.h"
#include "reports/TransactionReportFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/manager/ReservationCopyFX.h"
#include "rooms/availability/RoomBookingStatusInsaleFX.h"
#include "reservations/codes/GuaranteeCancelPolicyFX.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/ProductSegmentsXTabFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "reservations/codes/SegmentFX.h"
#include "rooms/AllocationProfileFX.h"
#include "rooms/CleanStatusLogFX.h"
#include "rooms/HousekeepingFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "reservations/roomlines/RoomLineFX.h"
#include "rooms/RoomFX.h"
#include "rooms/allotments/AllotmentFX.h"
#include "rooms/allotments/AllotmentLineFX.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "rooms/roomtypes/ProductRoomtypesXtabFX.h"
#include "rooms/WareRoomXtabFX.h"
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "numbers/IdentityInvoiceFX.h"
#include "numbers/SeriesRowsFX.h"
#include "receipts/ReceiptFX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/DatabaseSchemaFX.h"
#include "schema/ExternalReferenceFX.h"
#include "schema/RDBFX.h"
#include "schema/TypeNoNameFX.h"
#include "session/PersonnelFX.h"
#include "session/TerminalFX.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterTypeFX.h"
#include "types/ChosenType.h"
#include "wares/DepartmentFX.h"
#include "wares/ProjectCodesFX.h"
#include "reports/lists/MemQueryTableFX.h"
#include "wares/TopWareListFX.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "uisettings/UISettingFX.h"
#include "wares/WareGroupFX.h"
#include "wares/WareXTabFX.h"

#include <QDateTime>
#include <type_traits>

namespace vendrix {

namespace {

// A day that every date criterion can take.
const QDateTime kDay(QDate(2024, 3, 1), QTime(0, 0));

// The statements a query class composes (on the SQL composer, or as its command):
// each setup is run on a fresh object, the way a form or manager sets it up before
// opening it.
template <class TQuery>
void Add(QList<TStatementSample>& AAll, std::initializer_list<std::function<void(TQuery&)>> ASetups)
{
    // The elements of an initializer_list live in an array that ends with the statement calling
    // Add, so a sample cannot refer to them. The closure takes its own copy of the std::function,
    // and with it whatever that setup captured by value. A reference capture of setup would leave
    // the samples dangling once Add has returned.
    for (const auto& setup : ASetups)
        AAll << TStatementSample{[setup] {
            // The query is made when the sample runs, not when it is listed, so TQuery needs a
            // default constructor. Nothing that a setup puts on the object can reach the next
            // sample or a second run of the same one. The text leaves the closure as a value, as
            // the query ends with it.
            TQuery q;
            // Local variables of a setup, such as criteria and argument records, are gone once
            // this call returns, and CreateSQL comes after it. A select method therefore has to
            // take over what it needs during the call. A setup that hands over pointers must keep
            // their targets alive longer, as the rates plan setup does with its static lists.
            setup(q);
            // The condition is known at compile time, and the branch that is not taken is not
            // instantiated for that TQuery. A class without CreateSQL and SQLText therefore still
            // compiles here, and the return type of the closure follows the branch that was kept.
            // An ordinary if would demand both groups of members from every query class.
            if constexpr (std::is_base_of_v<TSqlComposer, TQuery>) {
                // SQLText is read after CreateSQL, so that the text takes in everything the setup
                // has put on the query. Add itself opens nothing; unless a setup does so on its
                // own, a composer gets no further than its text.
                q.CreateSQL();
                return q.SQLText();
            } else {
                // A class outside the TSqlComposer family has its text as its command, written by
                // the setup or by a static function to which the setup passes the query. No
                // composing step follows, so what was written last is the sample.
                return q.Command();
            }
        }};
}

// A statement text that a function writes for the engine of the shared state.
void AddText(QList<TStatementSample>& AAll, std::initializer_list<std::function<QString(TDbState&)>> ATexts)
{
    // The state is fetched inside the closure, so a sample follows the default state of the moment
    // it runs and not the one at listing time. If the engine is exchanged between two runs, the
    // same sample gives the text for the new one.
    for (const auto& text : ATexts)
        AAll << TStatementSample{[text] { return text(*TXState::GetDefaultState()); }};
}

// The statements on the rows of a number series, for a series of each series
// table: IdentityInvoice, and IdentityFields with its change date.
void AddSeriesRows(QList<TStatementSample>& AAll,
                   std::initializer_list<std::function<QString(const TSeriesRowsFX&)>> ATexts)
{
    // The series is the outer loop, so the samples come as all texts for BILLIDENTITY and then all
    // for CUSTOMERIDENTITY: the 18 texts passed below give 36 samples. Both loop variables are
    // captured by copy, since their arrays end with the call. The TSeriesRowsFX is a temporary
    // that lasts for the call of text, so a text function must not keep a reference to it.
    for (const QString& series : {QStringLiteral("BILLIDENTITY"), QStringLiteral("CUSTOMERIDENTITY")})
        for (const auto& text : ATexts)
            AAll << TStatementSample{
                [series, text] { return text(TSeriesRowsFX(*TXState::GetDefaultState(), series)); }};
}

// Lets a closure decide whether its statement fits the engine, by the provider of the state it is
// given. It is asked when a sample runs, so the list has the same length and order on either
// engine. Any provider other than PostgreSQL counts as false, so a third engine would be given the
// same texts as SQLite.
bool OnPostgres(const TDbState& AState)
{
    return AState.Dialect().Provider() == TDbProvider::PostgreSQL;
}

} // namespace

// Runs the composing methods with small made-up arguments chosen to lead them down their different
// ways: a filled and an empty list, a flag set and cleared, a number and then -1 or 0. What counts
// is the shape of the text, not the rows it would find. A new method, or a new branch in one, is
// covered only when a setup that reaches it is added here.
QList<TStatementSample> StatementSamples()
{
    QList<TStatementSample> all;
    // Makes a text function for AddSeriesRows out of a hotel number. The inner closure captures
    // AHotel by value, because the parameter is gone long before the sample runs.
    const auto postingDrawWithDepartment = [](int AHotel) {
        return [AHotel](const TSeriesRowsFX& r) {
            // The select of the default department comes as a text with its parameters, and the
            // rider below is given both, which keeps the values with the text they belong to. The
            // dialect is read from the default state at run time, the same state on which the
            // helper builds the series rows.
            TDepartmentFX::TAutoChargeSelect select = TDepartmentFX::DefaultAutoChargeDepartmentSelect(
                AHotel, TXState::GetDefaultState()->Dialect());
            // The rider lives on the stack of this closure and is passed by address. That is
            // enough because PostingDrawSQL returns its text before the closure ends; a function
            // that stored the pointer would be left with a dead one.
            const TSeriesRowsFX::TPostingDrawRider rider(select.Sql, select.Params);
            return r.PostingDrawSQL(&rider);
        };
    };
    // The forms of the draw come first: by key or by hotel, by place, and for a posting without
    // and with a rider. The remaining functions take no argument, so their text can depend on the
    // series and the state alone, and whatever row or hotel they concern has to be supplied apart
    // from the text.
    AddSeriesRows(all, {
                           // The chain's own row is drawn by its key; a hotel's draw picks the serving row.
                           [](const TSeriesRowsFX& r) { return r.DrawSQL(-1, -1); },
                           [](const TSeriesRowsFX& r) { return r.DrawSQL(1001, 4); },
                           [](const TSeriesRowsFX& r) { return r.DrawByPlaceSQL(); },
                           [](const TSeriesRowsFX& r) { return r.PostingDrawSQL(); },
                           // A request without department reads its default in the draw, of a
                           // hotel or of any.
                           postingDrawWithDepartment(1),
                           postingDrawWithDepartment(-1),
                           [](const TSeriesRowsFX& r) { return r.ServingRowSQL(); },
                           [](const TSeriesRowsFX& r) { return r.LockSeriesSQL(); },
                           [](const TSeriesRowsFX& r) { return r.CountHotelSQL(); },
                           [](const TSeriesRowsFX& r) { return r.HotelCounterSQL(); },
                           [](const TSeriesRowsFX& r) { return r.InsertSQL(); },
                           [](const TSeriesRowsFX& r) { return r.RaiseHotelSQL(); },
                           [](const TSeriesRowsFX& r) { return r.DeleteChainRowSQL(); },
                           [](const TSeriesRowsFX& r) { return r.SetHotelCounterSQL(); },
                           [](const TSeriesRowsFX& r) { return r.LockRowsSQL(); },
                           [](const TSeriesRowsFX& r) { return r.HighestCounterSQL(); },
                           [](const TSeriesRowsFX& r) { return r.DeleteHotelRowsSQL(); },
                           [](const TSeriesRowsFX& r) { return r.SetChainCounterSQL(); },
                       });
    // RoomNumberToKeySQL takes the name of a column and two flags, sampled here as true with
    // false, false with true, and both false; both true does not occur. StoreReadingSQL is run
    // with its flag set for cold water and cleared for electricity, so the meter type changes
    // together with the flag.
    AddText(
        all,
        {
            [](TDbState&) { return TRoomMeterExtValues::RoomNumberToKeySQL(QStringLiteral("Number"), true, false); },
            [](TDbState&) { return TRoomMeterExtValues::RoomNumberToKeySQL(QStringLiteral("Number"), false, true); },
            [](TDbState&) {
                // Neither flag is set, and the column is a different one from the two texts above.
                // The conversion is thus also composed for a name other than Number, which would
                // show a column name written firmly into the text.
                return TRoomMeterExtValues::RoomNumberToKeySQL(QStringLiteral("SideHouseNumber"), false, false);
            },
            [](TDbState&) { return TRoomMetersFX::LastReadingSQL(rmtElectricity); },
            [](TDbState&) { return TRoomMetersFX::StoreReadingSQL(rmtColdWater, true); },
            [](TDbState&) { return TRoomMetersFX::StoreReadingSQL(rmtElectricity, false); },
        });
    // The functions in this list are static, so there is no query to set up. AddText wants one
    // signature for all, which is why closures that do not need the state still take it, as an
    // unnamed parameter; the others ask it for its dialect or provider.
    AddText(
        all,
        {
            [](TDbState&) {
                // The table and the column are arguments here. SQL cannot bind an identifier as a
                // parameter, so the names have to stand in the text itself, and a caller must pass
                // names that exist in the schema.
                return TDatabaseSchemaFX::CountOfNumberSQL(QStringLiteral("Customer"), QStringLiteral("CustomerNumber"),
                                                           1);
            },
            [](TDbState&) {
                return TDatabaseSchemaFX::HighestNumberSQL(QStringLiteral("Personel"), QStringLiteral("UserIDNumber"));
            },
            [](TDbState&) { return TDatabaseSchemaFX::FirstHotelCustomerSQL(HotelKindCondition()); },
            [](TDbState&) { return TDatabaseSchemaFX::UserCountOfGroupSQL(1); },
            // PostgreSQL's catalogue: that engine's only.
            [](TDbState& s) { return OnPostgres(s) ? TDatabaseSchemaFX::PostgresTextColumnsSQL() : QString(); },
            [](TDbState& s) { return OnPostgres(s) ? TDatabaseSchemaFX::PostgresColumnTypeSQL() : QString(); },
            [](TDbState&) { return TCustomerFX::HotelNumberFromLastNameSQL(); },
            [](TDbState&) { return TCustomerFX::LocalHotelCountSQL(); },
            [](TDbState&) { return TCustomerFX::FennvikSwedenCountSQL(); },
            [](TDbState&) { return TReservationFX::GroupCountsSQL(); },
            [](TDbState& s) { return TTransactionFX::DepositBalanceSQL(s.Dialect().Provider()); },
            // The invoice search by a personal id: the number as typed, or enciphered under either key.
            [](TDbState& s) {
                // A last name is set beside the personal number, so two criteria have to be joined
                // in one statement. CprNo is a criterion and a visible field at once, and the
                // visible fields are one string with a semicolon between the names. The third
                // argument has the form of an SQL comment, which an engine skips when it prepares
                // the text.
                TInvoiceSearchCriteria criteria;
                criteria.CprNo = QStringLiteral("120345-6789");
                criteria.LastName = QStringLiteral("Hansen");
                criteria.VisibleFields = QStringLiteral("CprNo;DebtorNo");
                return TInvoiceSearch::Statement(criteria, s.Dialect(),
                                                 QStringLiteral("/*TFolioFX.SelectInvoiceResult*/"))
                    .Text;
            },
            [](TDbState& s) { return TTransactionFX::PostingSumsSQL(s.Dialect().Provider(), true); },
            [](TDbState& s) { return TTransactionFX::PostingSumsSQL(s.Dialect().Provider(), false); },
            [](TDbState& s) {
                // The folio and the invoice are given as names of placeholders, not as numbers:
                // the caller decides which placeholders the text uses and binds them afterwards.
                // They stay unbound here, as a statement can be prepared without values. The pair
                // of calls differs in the last flag alone.
                return TTransactionFX::TaxSpecReceiptSQL(s.Dialect(), QStringLiteral(":FolioNumber"),
                                                         QStringLiteral(":PkInvoice"), true);
            },
            [](TDbState& s) {
                return TTransactionFX::TaxSpecReceiptSQL(s.Dialect(), QStringLiteral(":FolioNumber"),
                                                         QStringLiteral(":PkInvoice"), false);
            },
            // PostgreSQL prepares no transaction control nor change of the schema (its
            // PREPARE takes queries and changes of rows only): those are checked on SQLite.
            [](TDbState& s) {
                // On PostgreSQL the closure returns a null QString. An empty text from this
                // function thus means that there is nothing to prepare on the engine at hand, not
                // that composing has failed, and whoever runs the samples has to tell the two
                // apart.
                return OnPostgres(s) ? QString() : TNestedTransaction::BeginTranSQL(QStringLiteral("Level0"));
            },
            [](TDbState& s) {
                // CommitSQL returns a list of statements, of which the first is sampled; first()
                // requires that the list is not empty. The same level name is used for the begin,
                // the commit and the rollback.
                return OnPostgres(s) ? QString() : TNestedTransaction::CommitSQL(QStringLiteral("Level0")).first();
            },
            [](TDbState& s) {
                // A rollback can take several statements, while a sample stands for one text. The
                // first statement is therefore sampled here and the last one in the next closure.
                // For a list of two that is the whole list; with a single entry both samples have
                // the same text, and with three the middle one would not be seen.
                return OnPostgres(s) ? QString() : TNestedTransaction::RollbackSQL(QStringLiteral("Level0")).first();
            },
            [](TDbState& s) {
                return OnPostgres(s) ? QString() : TNestedTransaction::RollbackSQL(QStringLiteral("Level0")).last();
            },
            [](TDbState&) { return TTerminalFX::UpdateTerminalPropertiesSQL(true, true, true); },
            [](TDbState&) { return TWareFX::WareNameForMISSQL(); },
            [](TDbState& s) {
                // SelectBilledSaleLines writes onto a query that it is given. The closure makes
                // one on the state it received, so the text is written for the same engine as its
                // neighbours in this list, and reads it back with Command as no composing step
                // remains.
                TBaseQuery q(&s);
                TTransactionFX::SelectBilledSaleLines(q, 1, kDay.date());
                return q.Command();
            },
            [](TDbState&) { return TTransactionFX::TableTransactionCountSQL(true); },
            [](TDbState&) { return TTransactionFX::TableTransactionCountSQL(false); },
            // Changes of the schema are prepared only by SQLite (see above).
            [](TDbState& s) {
                // The function returns a text and no more, so running this sample removes no
                // table. The name of an existing table is used, which keeps the statement
                // preparable on an engine that checks names at that point.
                return OnPostgres(s) ? QString() : TMSSQLRDBFX::DeleteTableSQL(s.Dialect(), QStringLiteral("Ware"));
            },
            [](TDbState&) { return TWareFX::ConsumptionWareCountSQL(true); },
            [](TDbState&) { return TWareFX::ConsumptionWareCountSQL(false); },
            [](TDbState& s) {
                // The pair sets a set of two group types and the number 1 against an empty set and
                // -1. The empty set is the delicate case for a text that lists its members:
                // PostgreSQL rejects an IN with nothing between the brackets, so the condition has
                // to be written differently or left out.
                return TTransactionFX::TotalLodgingAmountSQL(s.Dialect().Provider(),
                                                             TWareGroupTypeSet{wgtware, wgtRooms}, 1);
            },
            [](TDbState& s) {
                return TTransactionFX::TotalLodgingAmountSQL(s.Dialect().Provider(), TWareGroupTypeSet{}, -1);
            },
            [](TDbState&) { return TTerminalFX::UpdateTerminalPropertiesSQL(false, false, true); },
        });
    // The account report: the detail rows with every filter and column, the totals
    // of each order in each way of summing, with and without the debtor entries.
    const auto report = [](bool ATotals, TAccountSortOrder AOrder, int AVariant) {
        // Builds the arguments of one account report. Variant 0 shows result and balance with the
        // other switches off; 1 drops the result and turns on VatCalculation; 2 drops the balance
        // and turns on CalcWithAndWithoutVAT; 3 adds NightAudit; 4 fills the filters. Variants 1
        // to 3 thus differ from variant 0 in one or two switches, which makes it easy to place a
        // text that fails.
        TAccountReportArgs a;
        a.Totals = ATotals;
        a.AccountSortOrder = AOrder;
        a.DateBegin = a.DateEnd = kDay.date();
        // Result and balance are not dropped together: variant 1 takes away the first and variant
        // 2 the second. For AVariant 2 these four lines give IncludeResult true, IncludeBalance
        // false, VatCalculation false and CalcWithAndWithoutVAT true.
        a.IncludeResult = AVariant != 1;
        a.IncludeBalance = AVariant != 2;
        a.VatCalculation = AVariant == 1;
        a.CalcWithAndWithoutVAT = AVariant == 2;
        a.OrderByBalRes = true;
        a.NightAudit = AVariant == 3;
        a.HotelCustomerNumberStr = QStringLiteral("1");
        if (AVariant == 4) {
            // The chain assigns from right to left, so the one literal reaches all nine fields.
            // They must stay assignable from one another; a field that changes its type has to
            // leave the chain. The same digit in each of them also means that two filters swapped
            // in the statement would not show in its text.
            a.ReferenceNumberStr = a.FolioNumber = a.BillNumber = a.CustomerNumberCSV = a.AccountGroupRecords =
                a.TurnOverGroupRecords = a.DepartmentStr = a.AccountNumber = a.ProjectCodeCSV = QStringLiteral("1");
            // These references contain letters, unlike the filters above. They have to be quoted
            // or bound before they can stand in an IN list, since an engine would read a bare A1
            // as the name of a column.
            a.AltResNoCSV = QStringLiteral("A1,B2");
            // The three exclusions are set in the variant that fills the filters they are named
            // after; without a list they would have nothing to leave out. Correction is ynNo and
            // Deposit ynYes, so both answers of that type occur in one text.
            a.ExcludeCustomerNumber = a.ExcludeAltResNo = a.ExcludeBillNumbers = true;
            a.Correction = ynNo;
            a.Deposit = ynYes;
        }
        // The name and reference columns go with the detail rows and not with the totals. A summed
        // row stands for many entries, and a column that differs between them would need an
        // aggregate or would split the groups.
        a.ShowLastName = a.ShowAltResNo = !ATotals;
        return a;
    };
    Add<TAccountFX>(all, {
                             [](TAccountFX& q) {
                                 // The two setups of this method change all three arguments at
                                 // once: a list with asAccountType and aicInactive, then a null
                                 // list with asAccountNo and aicActive. Two values of each
                                 // argument are composed that way, but not their other
                                 // combinations.
                                 q.SelectForAccountSetupReport(QStringLiteral("1,2"), asAccountType, aicInactive);
                             },
                             [](TAccountFX& q) { q.SelectForAccountSetupReport(QString(), asAccountNo, aicActive); },
                         });
    // Walks the sort orders by their numeric values, which requires that they are contiguous from
    // asAccountNo to asProductAccount. Each order meets five variants, each as detail and as
    // totals, which makes 10 samples per order. An order added behind asProductAccount is left out
    // until this bound is moved.
    for (int order = asAccountNo; order <= asProductAccount; ++order)
        for (int variant = 0; variant <= 4; ++variant)
            for (const bool totals : {false, true})
                AddText(all, {[=](TDbState&) {
                            // The closure copies order, variant, totals and the report function,
                            // because the loop variables have moved on or ended by the time it
                            // runs. For asAccountNo, variant 2 and totals true it composes
                            // report(true, asAccountNo, 2). The steps are those that Add takes for
                            // a composer: set up, CreateSQL, SQLText.
                            TAccountFX q;
                            q.SelectForAccountReport(report(totals, TAccountSortOrder(order), variant));
                            q.CreateSQL();
                            return q.SQLText();
                        }});
    Add<TAuthorizedCardFX>(all, {
                                    [](TAuthorizedCardFX& q) { q.SelectAuthorizedCards(1, 1); },
                                });
    Add<TBillCardInfoFX>(all, {
                                  [](TBillCardInfoFX& q) { q.SelectReservation(1, 1); },
                                  [](TBillCardInfoFX& q) { q.Select(); },
                                  [](TBillCardInfoFX& q) { q.SelectBill(1); },
                                  [](TBillCardInfoFX& q) { q.SelectFolio(1); },
                              });
    Add<TCashBoxFX>(all, {
                             [](TCashBoxFX& q) { q.Select4Edit(); },
                             [](TCashBoxFX& q) { q.SelectForEditList(); },
                             [](TCashBoxFX& q) {
                                 // A method with optional filters is sampled twice: here with the
                                 // five texts filled and the flag set, next with the texts null
                                 // and the flag cleared. The report type is value-initialised in
                                 // both. Mixtures of filled and missing filters are not composed
                                 // for this method.
                                 q.SelectForJournalReport(kDay.date(), kDay.date(), QStringLiteral("1"),
                                                          QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                                          QStringLiteral("1"), TReportGroupType{}, true);
                             },
                             [](TCashBoxFX& q) {
                                 // QString() makes a null string, for which isEmpty() is true just
                                 // as for an empty one. In these setups it takes the place of a
                                 // filter that the user left blank.
                                 q.SelectForJournalReport(kDay.date(), kDay.date(), QString(), QString(), QString(),
                                                          QString(), QString(), TReportGroupType{}, false);
                             },
                             [](TCashBoxFX& q) { q.SelectWithHotelName(); },
                         });
    Add<TCashBoxGrandTotalFX>(all, {
                                       [](TCashBoxGrandTotalFX& q) { q.SelectForCashBoxReport(kDay.date(), 1); },
                                   });
    Add<TCashBoxPersonelXTabFX>(all, {
                                         [](TCashBoxPersonelXTabFX& q) { q.SelectWithCashboxInfo(1, 1); },
                                     });
    Add<TCashboxTerminalXTabFX>(all, {
                                         [](TCashboxTerminalXTabFX& q) { q.SelectWithCashboxInfo(1, 1); },
                                     });
    // SelectCategoryGroupMembers has one overload with a number and one with two texts and a
    // number. The longer one is run with both texts filled, then with the first missing, then with
    // both missing, so its conditions drop away one after the other.
    Add<TCategoryFX>(
        all, {
                 [](TCategoryFX& q) { q.SelectCategories(); },
                 [](TCategoryFX& q) { q.SelectCategoryGroupMembers(1); },
                 [](TCategoryFX& q) { q.SelectForHallSetup(1); },
                 [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QStringLiteral("1"), QStringLiteral("1,2"), 1); },
                 [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QString(), QStringLiteral("1,2"), 1); },
                 [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QString(), QString(), 1); },
             });
    Add<TCategoryGroupFX>(all, {
                                   [](TCategoryGroupFX& q) {
                                       // The calls act on one query and add up: the select of the
                                       // groups first, then the condition for active ones, then
                                       // the types. The sample is the text after the last call, so
                                       // the select without these conditions is not checked by
                                       // itself.
                                       q.SelectCategoryGroups();
                                       q.SelectOnlyActive();
                                       q.SelectByTypeSet({cgtUnknown, cgtStaff});
                                   },
                               });
    Add<TCategoryCollectionFX>(all, {
                                        [](TCategoryCollectionFX& q) {
                                            // The same chain for the collections, with one type in
                                            // the set where the groups above have two. A list in a
                                            // statement has a separator only from the second
                                            // member on, so the two lengths compose different
                                            // texts.
                                            q.SelectCategoryCollections();
                                            q.SelectOnlyActive();
                                            q.SelectByTypeSet({cgtSales});
                                        },
                                    });
    Add<TCountryFX>(all, {
                             [](TCountryFX& q) { q.SelectAllCountries(); },
                             [](TCountryFX& q) { q.SelectUsed(); },
                             [](TCountryFX& q) { q.SelectDefaultCountries(); },
                             [](TCountryFX& q) { q.SelectPayments(); },
                             [](TCountryFX& q) { q.SelectTemplateRel(); },
                             [](TCountryFX& q) { q.SelectWithCSV(QStringLiteral("1")); },
                             [](TCountryFX& q) { q.SelectWithCSV(QString()); },
                         });
    Add<TCreditCardTypeFX>(all, {
                                    [](TCreditCardTypeFX& q) { q.SelectAllByNumber(); },
                                });
    Add<TCreditCardTypeWareXTabFX>(all, {
                                            [](TCreditCardTypeWareXTabFX& q) { q.SelectOnlyActive(); },
                                        });
    Add<TCurrencyFX>(all, {
                              [](TCurrencyFX& q) { q.SelectWithTranslation(1, true); },
                              [](TCurrencyFX& q) { q.SelectWithTranslation(1, false); },
                          });
    // The customer card's row: the select of a new customer, of one customer, and
    // of criteria of each kind.
    const auto customerRow = [](const std::function<void(TCustomer&)>& ASetup) {
        // TCustomer is not a query but gives access to one through Query(), so Add cannot make it
        // and AddText is used. ASetup is captured by copy, as the reference parameter ends with
        // the call of customerRow while the closure lives on in the list.
        return [ASetup](TDbState&) {
            TCustomer customer;
            ASetup(customer);
            // The order is fixed: the criteria are set on the customer, BuildSelectSQL turns them
            // into a select on the customer's query, and CreateSQL then composes that query. A
            // criterion set after BuildSelectSQL would come too late for the text.
            customer.BuildSelectSQL();
            customer.Query().CreateSQL();
            return customer.Query().SQLText();
        };
    };
    AddText(all, {
                     customerRow([](TCustomer& c) { c.SetCustomerNumber(-1); }),
                     customerRow([](TCustomer& c) { c.SetCustomerNumber(5); }),
                     customerRow([](TCustomer& c) {
                         // No customer number is set in this setup, so the select rests on
                         // criteria alone: two short names, a type and a list of numbers. These
                         // are conditions of different kinds, on text, on one value and on a list,
                         // which have to be joined in a single statement.
                         c.SetFirstName(QStringLiteral("An"));
                         c.SetLastName(QStringLiteral("Be"));
                         c.SetCustomerTypeNumber(ctGuest);
                         c.CustomerNumbersCSV = QStringLiteral("1,2");
                     }),
                     customerRow([](TCustomer& c) {
                         // The search type csLinks goes together with the number of the linked
                         // customer; the type alone would leave open whose links are meant. This
                         // is the one customer setup that sets IncludeDeleted, so it is the one
                         // that composes the text for deleted customers too.
                         c.CustomerSearchType = csLinks;
                         c.SearchCustomerLinkNumber = 5;
                         c.SetPhoneNumber(QStringLiteral("12"));
                         c.SetCompanyNumber(QStringLiteral("DK"));
                         c.SetCellPhoneNumber(QStringLiteral("40"));
                         c.IncludeDeleted = true;
                     }),
                     customerRow([](TCustomer& c) {
                         // The third search type, csContactPerson, is combined with the conditions
                         // on hotels: the sales channel type, hotels only, hotel number 2 and
                         // local hotels. The member card and the IATA number add two more texts to
                         // compare, so this setup has the most conditions of the five customer
                         // rows.
                         c.CustomerSearchType = csContactPerson;
                         c.SetCustomerTypeNumber(ctSalesChannel);
                         c.SelectOnlyHotels = true;
                         c.SetHotelNumber(2);
                         c.SetLocalHotel(true);
                         c.SetMemberCardNumber(QStringLiteral("99"));
                         c.SetIATANumber(QStringLiteral("77"));
                     }),
                 });
    Add<TCustomerFieldsPerHotelFX>(all, {
                                            [](TCustomerFieldsPerHotelFX& q) { q.SelectForCustomer(1, 1); },
                                        });
    Add<TCustomerOrderBookFX>(
        all,
        {
            [](TCustomerOrderBookFX& q) {
                // The three braced arguments hold one entry each, 1, 2 and 0. The zero is passed
                // as an entry like the others, so a list with 0 in it must not be taken for an
                // empty list.
                q.SelectCustomerOrderBook(1, kDay.date(), kDay.date(), sbtMonth, sortAscending, {1}, {2}, {0}, false);
            },
            [](TCustomerOrderBookFX& q) {
                // Here the corresponding lists are empty, where the order book above has one entry
                // in each. A top list ranks customers, so it needs an order and a limit in its
                // text, which the two engines have to accept in the same place.
                q.SelectCustomerOrderBookTopList({}, kDay.date(), kDay.date(), {}, 10, false, 0, false, false,
                                                 TCurrency(), false);
            },
            [](TCustomerOrderBookFX& q) { q.SelectCustomerInitBonusPoints(1, true, QStringLiteral("20240101"), 1); },
            [](TCustomerOrderBookFX& q) { q.SelectCustomerInitBonusPoints(1, false, QStringLiteral("20240101"), -1); },
        });
    // The order book dataset: detail mode with every condition, and totals mode
    // with segments, ranges and the customer type.
    AddText(all, {
                     [](TDbState&) {
                         // This class takes its criteria through setters and returns the finished
                         // text from Statement(), so there is no CreateSQL step and no use for
                         // Add. The period is given here as the year 2024; the totals setup gives
                         // a first and a last day instead.
                         TOrdreBookValue q;
                         q.SetCustomerNumber(1);
                         q.SetSearchHotelNumber(1);
                         q.SetFullMatch(true);
                         q.SetPeriodYear(2024);
                         return q.Statement();
                     },
                     [](TDbState&) {
                         TOrdreBookValue q;
                         q.SetSelectTotals(true);
                         q.SetSearchHotelCustomerNumber(1);
                         q.SetSearchCustomerType(ctCompany);
                         // The two ranges have one end each: the average of rooms starts at 1
                         // without an upper limit, and the turnover ends at 9 without a lower one.
                         // A range must therefore be composed from whichever ends are set. osjOr
                         // joins the search conditions as alternatives.
                         q.SetSelectTotalWithSegments({QStringLiteral("1")});
                         q.SetSearchRoomsAVGFrom(TCurrency::FromInt(1));
                         q.SetSearchTotalTurnOverTo(TCurrency::FromInt(9));
                         q.SetBooleanOnSearchForTotals(osjOr);
                         q.SetPeriodDaysStart(kDay.date());
                         q.SetPeriodDaysEnd(kDay.date());
                         return q.Statement();
                     },
                 });
    Add<TDepartmentFX>(all, {
                                [](TDepartmentFX& q) { q.SelectEdit(); },
                                [](TDepartmentFX& q) { q.SelectLast(); },
                                [](TDepartmentFX& q) { q.SelectLoginDepartments(); },
                                [](TDepartmentFX& q) { q.SelectUserRelated(1); },
                                [](TDepartmentFX& q) { q.SelectWithChecked(QStringLiteral("1")); },
                                [](TDepartmentFX& q) { q.SelectWithChecked(QString()); },
                                [](TDepartmentFX& q) { q.SelectWithHotels(QStringLiteral("1"), true); },
                                [](TDepartmentFX& q) { q.SelectWithHotels(QString(), false); },
                            });
    Add<TEANFX>(all, {
                         [](TEANFX& q) { q.SelectAll(1); },
                         [](TEANFX& q) { q.SelectFilled(1); },
                     });
    // Braces with nothing in them value-initialise the type, which for an enumeration means the
    // value 0, whatever member has it. The folio setups use this where an argument is required but
    // its choice is not what is being varied; the flags are passed both ways instead.
    Add<TFolioFX>(all, {
                           [](TFolioFX& q) { q.Select4Reprint(); },
                           [](TFolioFX& q) { q.SelectBalanceByAddressType(1, 1, TAddressType{}); },
                           [](TFolioFX& q) { q.SelectDiscountAll(QStringLiteral("1"), 1); },
                           [](TFolioFX& q) { q.SelectDiscountAll(QString(), 1); },
                           [](TFolioFX& q) { q.SelectFolioWithType(); },
                           [](TFolioFX& q) { q.SelectForFolioType(TFolioType{}, true); },
                           [](TFolioFX& q) { q.SelectForFolioType(TFolioType{}, false); },
                           [](TFolioFX& q) { q.SelectForInvoiceView(1, kDay, kDay, TYesNo{}, 1, true); },
                           [](TFolioFX& q) { q.SelectForInvoiceView(1, kDay, kDay, TYesNo{}, 1, false); },
                           [](TFolioFX& q) { q.SelectRecentConsumptionDate(); },
                           [](TFolioFX& q) { q.SelectSplit(); },
                           [](TFolioFX& q) { q.SelectTotalFolio(); },
                           [](TFolioFX& q) { q.SelectTotalFolioCheck(); },
                           [](TFolioFX& q) { q.SelectTotalFolioOwner(); },
                           [](TFolioFX& q) { q.SelectTotalReservation(); },
                       });
    Add<TFolioTransactionFX>(all, {
                                      [](TFolioTransactionFX& q) { q.SelectFolio(true); },
                                      [](TFolioTransactionFX& q) { q.SelectFolio(false); },
                                  });
    Add<TIdentityInvoiceFX>(all, {
                                     [](TIdentityInvoiceFX& q) { q.SelectIdentityCash(); },
                                 });
    Add<TMSSQLRDBFX>(all, {
                              [](TMSSQLRDBFX& q) { q.SelectIndexList(); },
                              [](TMSSQLRDBFX& q) { q.SelectTableColumnList(); },
                              [](TMSSQLRDBFX& q) { q.SelectTableList(); },
                              [](TMSSQLRDBFX& q) { q.SelectVersion(); },
                              [](TMSSQLRDBFX& q) { q.SelectVersionNew(); },
                          });
    Add<TPaperTraySetupFX>(all, {
                                    [](TPaperTraySetupFX& q) { q.SelectSetup(QStringLiteral("1")); },
                                    [](TPaperTraySetupFX& q) { q.SelectSetup(QString()); },
                                    [](TPaperTraySetupFX& q) { q.SelectSetup2(QStringLiteral("1")); },
                                    [](TPaperTraySetupFX& q) { q.SelectSetup2(QString()); },
                                });
    Add<TPrinterFX>(all, {
                             [](TPrinterFX& q) { q.SelectKitchen(); },
                             [](TPrinterFX& q) { q.SelectSetup(QStringLiteral("1")); },
                             [](TPrinterFX& q) { q.SelectSetup(QString()); },
                         });
    Add<TPrinterTypeFX>(all, {
                                 [](TPrinterTypeFX& q) { q.Select4OutputRule(); },
                             });
    Add<TPrinterTypeTemplateXtabFX>(all, {
                                             [](TPrinterTypeTemplateXtabFX& q) { q.SelectSetup(); },
                                         });
    Add<TProjectCodesFX>(all, {
                                  [](TProjectCodesFX& q) { q.GetActiveProject(kDay); },
                                  [](TProjectCodesFX& q) { q.Select4View(); },
                              });
    // The receivable and bill reports have many optional filters, so they appear in pairs of a
    // full and a bare call. Methods without arguments stand once, as there is nothing in the call
    // that could change their text.
    Add<TReceiptFX>(
        all, {
                 [](TReceiptFX& q) { q.Select4Receipt(true); },
                 [](TReceiptFX& q) { q.Select4Receipt(false); },
                 [](TReceiptFX& q) { q.Select4Receipt(false); },
                 [](TReceiptFX& q) { q.SelectAddressType(QStringLiteral("1")); },
                 [](TReceiptFX& q) { q.SelectAddressType(QString()); },
                 [](TReceiptFX& q) { q.SelectAllReceipts(); },
                 [](TReceiptFX& q) { q.SelectByFolio(true, 1, QStringLiteral("1"), 1, 1); },
                 [](TReceiptFX& q) { q.SelectByFolio(false, 1, QString(), 1, 1); },
                 [](TReceiptFX& q) {
                     q.SelectForAccountReceivable(kDay, QStringLiteral("1"), true, TDateSearchMode{}, kDay,
                                                  QStringLiteral("1"), true, QStringLiteral("1"), QStringLiteral("1"),
                                                  QStringLiteral("1"), QStringLiteral("1"));
                 },
                 [](TReceiptFX& q) {
                     q.SelectForAccountReceivable(kDay, QString(), false, TDateSearchMode{}, kDay, QString(), false,
                                                  QString(), QString(), QString(), QString());
                 },
                 [](TReceiptFX& q) {
                     q.SelectForAccountReceivablePayment(kDay, QStringLiteral("1"), true, TDateSearchMode{});
                 },
                 [](TReceiptFX& q) {
                     // The three deposit setups in this list differ in their date mode:
                     // dsmNotDefined with a second date a week after kDay, which is 8 March, then
                     // dsmDate and dsmUntil with kDay itself. The first has its filters filled.
                     // The other two leave them null, which keeps their texts down to the part
                     // that belongs to the date.
                     q.SelectForAccountReceivableDeposits(kDay, QStringLiteral("1"), dsmNotDefined, kDay.addDays(7),
                                                          QStringLiteral("1,2"), true, QStringLiteral("1"),
                                                          QStringLiteral("1"), QStringLiteral("1"));
                 },
                 [](TReceiptFX& q) {
                     q.SelectForAccountReceivableDeposits(kDay, QString(), dsmDate, kDay, QString(), false, QString(),
                                                          QString(), QString());
                 },
                 [](TReceiptFX& q) {
                     q.SelectForAccountReceivableDeposits(kDay, QString(), dsmUntil, kDay, QString(), false, QString(),
                                                          QString(), QString());
                 },
                 [](TReceiptFX& q) { q.SelectForAccountReceivableReminder(1); },
                 [](TReceiptFX& q) { q.SelectForAccountReceivablePayment(kDay, QString(), false, TDateSearchMode{}); },
                 [](TReceiptFX& q) {
                     // Five texts and two flags are filled here and bare in the next call. The
                     // folio type set is empty in both, so a condition on folio types is not
                     // composed with members for this report; the period is the single day kDay.
                     q.SelectForBillBatchReport(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                                QStringLiteral("1"), QStringLiteral("1"), TFolioTypeSet{}, kDay, kDay,
                                                true, true, TBillReportOrderBy{}, 1);
                 },
                 [](TReceiptFX& q) {
                     q.SelectForBillBatchReport(QString(), QString(), QString(), QString(), QString(), TFolioTypeSet{},
                                                kDay, kDay, false, false, TBillReportOrderBy{}, 1);
                 },
                 [](TReceiptFX& q) { q.SelectForBillReport(TBillReportRec{}, true); },
                 [](TReceiptFX& q) { q.SelectForBillReport(TBillReportRec{}, false); },
                 [](TReceiptFX& q) { q.SelectForBillReportPayment(TBillReportRec{}); },
                 [](TReceiptFX& q) { q.SelectForBillReportWare(TBillReportRec{}); },
                 [](TReceiptFX& q) {
                     q.SelectForBillSumReport(kDay, kDay, QStringLiteral("1"), TBillReportOrderBy{}, true,
                                              QStringLiteral("1"));
                 },
                 [](TReceiptFX& q) {
                     q.SelectForBillSumReport(kDay, kDay, QString(), TBillReportOrderBy{}, false, QString());
                 },
                 [](TReceiptFX& q) { q.SelectForInvoiceCancelInfo(); },
                 [](TReceiptFX& q) { q.SelectForZXReport(kDay); },
                 [](TReceiptFX& q) { q.SelectHotelAndCountry(); },
             });
    // The Open calls go further than composing: they reach the database while the setup runs.
    // These samples therefore need a connected default state whose tables exist, whereas a setup
    // that only composes can do with less. A wrong statement can show itself here already in the
    // setup, before its text is handed to anyone.
    Add<TRecentlyUsedObjectFX>(all,
                               {
                                   [](TRecentlyUsedObjectFX& q) { q.SelectInvoice(TRecentlyUsedObjectTypes{}, 1); },
                                   [](TRecentlyUsedObjectFX& q) { q.SelectRecovery(1); },
                                   // The lists are composed and opened in one call: opened here on the empty
                                   // database, the composed text is what is prepared.
                                   [](TRecentlyUsedObjectFX& q) { q.OpenReservations(1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenCustomers(1, true, 0); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenCustomers(1, false, 0); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenCustomers(1, false, 1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenProducts(1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenPackets(1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenAllotments(1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenYieldFilters(1); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenStaff(1, true); },
                                   [](TRecentlyUsedObjectFX& q) { q.OpenStaff(1, false); },
                               });
    Add<TReservationAddressXTabFX>(all, {
                                            [](TReservationAddressXTabFX& q) { q.SelectMailAddresses(1); },
                                        });
    Add<TSplitBillFX>(all, {
                               [](TSplitBillFX& q) { q.SelectByReservation(1, 1); },
                           });
    Add<TSplitBillWaregroupXTabFX>(all,
                                   {
                                       [](TSplitBillWaregroupXTabFX& q) { q.SelectWareGroupsNotIncludedInSplitBill(); },
                                   });
    // SelectIdentity is a static function that writes onto a TExtQuery, so that is the type Add
    // creates. It is the one setup in the list that asks for this query class by name.
    Add<TExtQuery>(all, {
                            [](TExtQuery& q) { TIdentityFX::SelectIdentity(q); },
                        });
    Add<TAttachmentFX>(all, {
                                [](TAttachmentFX& q) { q.SelectCustomerAttachments(1); },
                                [](TAttachmentFX& q) { q.SelectReservation(1, 1, 0); },
                                [](TAttachmentFX& q) { q.SelectBatched(QStringLiteral("1,2"), 1); },
                            });
    // The list must share one query type, since Add is instantiated for a single TQuery. Static
    // functions that write onto a TBaseQuery meet this condition whatever class they belong to, so
    // selects of signatures and of mail attachments can stand side by side.
    Add<TBaseQuery>(all, {
                             [](TBaseQuery& q) { TSignatureFX::SelectForSignatureList(q, 1, 1); },
                             [](TBaseQuery& q) { TMailXchangeAttachmentsFX::SelectForAttachments(q, 1); },
                             [](TBaseQuery& q) {
                                 // The same select with the optional file name. A text is compared
                                 // here in addition to the number, which the call before leaves
                                 // out by using the default of the last parameter.
                                 TMailXchangeAttachmentsFX::SelectForAttachments(q, 1, QStringLiteral("bill.pdf"));
                             },
                         });
    Add<TMaillogFX>(all, {
                             [](TMaillogFX& q) { q.SelectForMailLog(true); },
                         });
    Add<TSMSLogFX>(
        all, {
                 [](TSMSLogFX& q) {
                     // QTime() is not a valid time, and QDateTime takes midnight in its place when
                     // the date is valid. The period therefore runs from 1 January 00:00 to 31
                     // January 00:00. The arguments passed as {} are default-constructed, that is,
                     // not filled.
                     q.SelectForSMSReport(QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2024, 1, 31), QTime()),
                                          {}, {}, TSortModeSMS::smDate, {});
                 },
                 [](TSMSLogFX& q) {
                     // The same period with the three filters filled and the sort changed from
                     // date to country. A sort by country needs that column within reach of the
                     // statement, which the sort by date does not.
                     q.SelectForSMSReport(QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2024, 1, 31), QTime()),
                                          QStringLiteral("1,2"), QStringLiteral("7"), TSortModeSMS::smCountry,
                                          QStringLiteral("500"));
                 },
             });
    Add<TTemplateFX>(all, {
                              [](TTemplateFX& q) { q.SelectTemplateType(TSupportedTemplateViewType{}, true); },
                              [](TTemplateFX& q) { q.SelectTemplateType(TSupportedTemplateViewType{}, false); },
                              [](TTemplateFX& q) { q.SelectConfirmationTemplatesForEditor(); },
                              [](TTemplateFX& q) { q.SelectConfirmationTemplatesForEditor2(); },
                              [](TTemplateFX& q) { q.SelectWithEmptyBlob(); },
                              [](TTemplateFX& q) { q.SelectBlob(); },
                              [](TTemplateFX& q) { q.SelectForReservation(1); },
                              [](TTemplateFX& q) { q.SelectForMailBody(); },
                              [](TTemplateFX& q) { q.SelectLetterTemplates(); },
                              [](TTemplateFX& q) { q.SelectForProvisionReport(); },
                              [](TTemplateFX& q) {
                                  // Three calls build one statement here, so the conditions of the
                                  // last two have to fit behind what SelectTemplateType has put on
                                  // the query. The setups further up call that method alone, with
                                  // its flag both ways.
                                  q.SelectTemplateType(sttAll, false);
                                  q.SelectAutoSMSTemplates();
                                  q.SelectActive(true);
                              },
                          });
    Add<TReservationTemplateProductXtabFX>(
        all, {
                 [](TReservationTemplateProductXtabFX& q) { q.SelectForCertificatePrinted(); },
                 [](TReservationTemplateProductXtabFX& q) { q.SelectForRefGuestCertificatesPrinted(1, 0); },
                 [](TReservationTemplateProductXtabFX& q) { q.SelectRefGuest(1, 0); },
             });
    Add<TTopWareListFX>(all, {
                                 [](TTopWareListFX& q) { q.SelectCount(); },
                                 [](TTopWareListFX& q) { q.SelectForSetup(1); },
                                 [](TTopWareListFX& q) { q.SelectTopListByDepartment(); },
                                 [](TTopWareListFX& q) { q.SelectWares(); },
                             });
    // In this class a flag is sampled set and cleared, and a text argument filled and null. Number
    // arguments are largely a plain 1, so the text of a condition is checked but not a case that
    // depends on the number; SelectTax is an exception, with a last argument of 1 and of 0.
    Add<TTransactionFX>(
        all, {
                 [](TTransactionFX& q) { q.GetDepositTransactions(QStringLiteral("1")); },
                 [](TTransactionFX& q) { q.GetDepositTransactions(QString()); },
                 [](TTransactionFX& q) { q.SelectForBillSpecTranfer(true); },
                 [](TTransactionFX& q) { q.SelectForBillSpecTranfer(false); },
                 [](TTransactionFX& q) { q.SelectForBillSpecTranfer(false); },
                 [](TTransactionFX& q) { q.SelectForChargeDiscountSelection(); },
                 [](TTransactionFX& q) {
                     // The set holds two members, so the text has to list more than one group
                     // type. A set with a single member would not show a missing separator between
                     // them.
                     q.GetTotalLodgingAmountGrouped(kDay.date(), kDay.date(), TWareGroupTypeSet{wgtware, wgtRooms}, 1);
                 },
                 [](TTransactionFX& q) {
                     q.GetTotalPaymentAmount(TWareGroupTypeSet{wgtware, wgtRooms}, 1, 1);
                 },
                 [](TTransactionFX& q) { q.Select4BillSpecSimple(true); },
                 [](TTransactionFX& q) { q.Select4BillSpecSimple(false); },
                 [](TTransactionFX& q) {
                     q.SelectByWareGroupTransactionCountOnRes(TWareGroupTypeSet{wgtware, wgtRooms}, 1, 1);
                 },
                 [](TTransactionFX& q) { q.SelectByWareGroupTransactionCountOnResGroupName(QStringLiteral("1")); },
                 [](TTransactionFX& q) { q.SelectByWareGroupTransactionCountOnResGroupName(QString()); },
                 [](TTransactionFX& q) {
                     q.SelectByWareGroupTypeSet(TWareGroupTypeSet{wgtware, wgtRooms}, 1, 1, 1);
                 },
                 [](TTransactionFX& q) { q.SelectCityTaxContent(); },
                 [](TTransactionFX& q) { q.SelectCount(); },
                 [](TTransactionFX& q) { q.SelectDiscountVat(); },
                 [](TTransactionFX& q) { q.SelectFolio(true); },
                 [](TTransactionFX& q) { q.SelectFolio(false); },
                 [](TTransactionFX& q) { q.SelectFolioByFolioNumber(1, 1, true, true); },
                 [](TTransactionFX& q) { q.SelectFolioByFolioNumber(1, 1, false, false); },
                 [](TTransactionFX& q) { q.SelectFolioByReferenceNumber(1, 1, TPaymentType{}, TYesNo{}, TYesNo{}); },
                 [](TTransactionFX& q) { q.SelectFolioByTableReferenceNumber(1, 1, TPaymentType{}); },
                 [](TTransactionFX& q) { q.SelectFolioByTransactionNumber(QStringLiteral("1")); },
                 [](TTransactionFX& q) { q.SelectFolioByTransactionNumber(QString()); },
                 [](TTransactionFX& q) { q.SelectForBillSpecProduct(true, kDay.date(), 1); },
                 [](TTransactionFX& q) { q.SelectForBillSpecProduct(false, kDay.date(), 1); },
                 [](TTransactionFX& q) { q.SelectForCCUpdate(); },
                 [](TTransactionFX& q) { q.SelectForCancelReservation(1, 1); },
                 [](TTransactionFX& q) { q.SelectForDeletedSinceLastBillWrite(); },
                 [](TTransactionFX& q) { q.SelectForEcoInBalanceReport(1, 1); },
                 [](TTransactionFX& q) { q.SelectForPlanday(kDay.date(), kDay.date()); },
                 [](TTransactionFX& q) { q.SelectForReceiptContent(true); },
                 [](TTransactionFX& q) { q.SelectForReceiptContent(false); },
                 [](TTransactionFX& q) { q.SelectInfoContent(); },
                 [](TTransactionFX& q) { q.SelectKitchenStatementAllContent(); },
                 [](TTransactionFX& q) { q.SelectMenuContent(); },
                 [](TTransactionFX& q) { q.SelectOnlinePayment(); },
                 [](TTransactionFX& q) { q.SelectPaymentTypes(); },
                 [](TTransactionFX& q) { q.SelectPaymentsForLetter(1, 1, 1); },
                 [](TTransactionFX& q) { q.SelectPostingLines(1, 1); },
                 [](TTransactionFX& q) { q.SelectProductAccountList(); },
                 [](TTransactionFX& q) { q.SelectProductContent(); },
                 [](TTransactionFX& q) { q.SelectSplitContent(); },
                 [](TTransactionFX& q) { q.SelectTax(1, 1, 1); },
                 [](TTransactionFX& q) { q.SelectTax(1, 1, 0); },
             });
    Add<TTransactionXtabFX>(all, {
                                     [](TTransactionXtabFX& q) { q.SelectFolio(1); },
                                 });
    Add<TTypeNoNameFX>(all, {
                                [](TTypeNoNameFX& q) { q.SelectWareXTabRelated(); },
                                [](TTypeNoNameFX& q) { q.SelectWithVirtualTotal(); },
                            });
    Add<TWareCategoryDiscountXTabFX>(all, {
                                              [](TWareCategoryDiscountXTabFX& q) { q.SelectCustomerDiscountOnFolio(); },
                                              [](TWareCategoryDiscountXTabFX& q) { q.SelectWareDiscount(); },
                                          });
    Add<TWareDepartmentsXtabFX>(
        all, {
                 [](TWareDepartmentsXtabFX& q) { q.SelectWithDepartment(1, 1); },
                 [](TWareDepartmentsXtabFX& q) {
                     q.SelectWithDepartmentSortNumber(TDepartmentType{}, 1, QStringLiteral("1"));
                 },
                 [](TWareDepartmentsXtabFX& q) { q.SelectWithDepartmentSortNumber(TDepartmentType{}, 1, QString()); },
                 [](TWareDepartmentsXtabFX& q) { q.SelectWithHotels(1, TDepartmentType{}, QStringLiteral("1")); },
                 [](TWareDepartmentsXtabFX& q) { q.SelectWithHotels(1, TDepartmentType{}, QString()); },
                 [](TWareDepartmentsXtabFX& q) { q.SelectWithTransferTypes(); },
             });
    // Some methods in this list are named Open, Setup or Remove instead of Select. Add treats them
    // alike: whatever the method has left on the query when it returns is the sample, be it a
    // select or another kind of statement.
    Add<TWareFX>(
        all, {
                 [](TWareFX& q) { q.OpenWaresByPLUSearchStr(QStringLiteral("1")); },
                 [](TWareFX& q) { q.OpenWaresByPLUSearchStr(QString()); },
                 [](TWareFX& q) { q.SelectWithHotelPre(); },
                 [](TWareFX& q) { q.SelectByWareGroupType(TWareGroupTypeSet{wgtware}); },
                 [](TWareFX& q) { q.OpenWaresByWareNameSearchStr(QStringLiteral("1")); },
                 [](TWareFX& q) { q.OpenWaresByWareNameSearchStr(QString()); },
                 [](TWareFX& q) { q.RemoveAllKitchenNotes(); },
                 [](TWareFX& q) { q.SelectAllPaymentWareGroups(TSetOfPaymentTypes{}); },
                 [](TWareFX& q) { q.SelectByDepartment(); },
                 [](TWareFX& q) { q.SelectByOtaWareCategory(); },
                 [](TWareFX& q) { q.SelectByVendrixDepartment(); },
                 [](TWareFX& q) { q.SelectByWare(1); },
                 [](TWareFX& q) { q.SelectByWareType(1); },
                 [](TWareFX& q) { q.SelectByWaregroupTypeAndSort(TWareGroupType{}, 1); },
                 [](TWareFX& q) { q.SelectByWaregroupTypeForHotels(TWareGroupType{}, TWareTypeWareSet{}); },
                 [](TWareFX& q) { q.SelectCancellationFee(); },
                 [](TWareFX& q) { q.SelectConsumptionWare(1, TWareTypeWare{}); },
                 [](TWareFX& q) { q.SelectCountGroupByKithenNote(); },
                 [](TWareFX& q) { q.SelectCreditCard(); },
                 [](TWareFX& q) { q.SelectExtras(1); },
                 [](TWareFX& q) { q.SelectForArrangementReportsListBox(QStringLiteral("1"), QStringLiteral("1")); },
                 [](TWareFX& q) { q.SelectForArrangementReportsListBox(QString(), QString()); },
                 [](TWareFX& q) { q.SelectForNameHotelSetup(1, TSetOfPaymentTypes{}); },
                 [](TWareFX& q) { q.SelectForSummerHousePortalOTA(1); },
                 [](TWareFX& q) { q.SelectForTransReport(QStringLiteral("1"), true, true, true, true); },
                 [](TWareFX& q) { q.SelectForTransReport(QString(), false, false, false, false); },
                 [](TWareFX& q) { q.SelectForTransactions(1); },
                 [](TWareFX& q) {
                     // The sort comes as a whole ORDER BY clause and not as a choice from a set,
                     // so the caller has to know how the statement names its tables:
                     // Ware.WareNumber works as long as the table appears under the name Ware. The
                     // three flags and the lists are on here and off in the next setup.
                     q.SelectForWareDetailReport(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), true,
                                                 true, true, QStringLiteral("ORDER BY Ware.WareNumber"),
                                                 QStringLiteral("1"));
                 },
                 [](TWareFX& q) {
                     q.SelectForWareDetailReport(QString(), QString(), QString(), false, false, false,
                                                 QStringLiteral("ORDER BY Ware.WareNumber"), QString());
                 },
                 [](TWareFX& q) { q.SelectForWareLinkRuleCheck(1); },
                 [](TWareFX& q) {
                     // This report takes one text less in front than the detail report and the
                     // same kind of sort clause. The clause is passed with the filters and without
                     // them, because ORDER BY has to come behind whatever conditions were written,
                     // and behind none if there are none.
                     q.SelectForWareReport(QStringLiteral("1"), QStringLiteral("1"), true, true, true,
                                           QStringLiteral("ORDER BY Ware.WareNumber"), QStringLiteral("1"));
                 },
                 [](TWareFX& q) {
                     q.SelectForWareReport(QString(), QString(), false, false, false,
                                           QStringLiteral("ORDER BY Ware.WareNumber"), QString());
                 },
                 [](TWareFX& q) { q.SelectForWareXPUnit(1, QStringLiteral("1"), QStringLiteral("1")); },
                 [](TWareFX& q) { q.SelectForWareXPUnit(1, QString(), QString()); },
                 [](TWareFX& q) { q.SelectKeyName(); },
                 [](TWareFX& q) { q.SelectKitchen(); },
                 [](TWareFX& q) { q.SelectNameForSummerHousePortalOTA(1); },
                 [](TWareFX& q) { q.SelectOnFolio(); },
                 [](TWareFX& q) { q.SelectOnlyActiveWithWareGroup(); },
                 [](TWareFX& q) { q.SelectPayment(1, TSetOfPaymentTypes{}, true, QStringLiteral("1")); },
                 [](TWareFX& q) { q.SelectPayment(1, TSetOfPaymentTypes{}, false, QString()); },
                 [](TWareFX& q) { q.SelectPaymentForDepartments(); },
                 [](TWareFX& q) { q.SelectRecurringWareLink(1); },
                 [](TWareFX& q) { q.SelectRoomForSummerHousePortalOTA(1); },
                 [](TWareFX& q) { q.SelectSharedActive(); },
                 [](TWareFX& q) { q.SelectTaxGroup(); },
                 [](TWareFX& q) { q.SelectUsedInBonusSystem(); },
                 [](TWareFX& q) { q.SelectWareIsUsedInFutureArrangement(); },
                 [](TWareFX& q) { q.SelectWareWithTransferTypes(1); },
                 [](TWareFX& q) { q.SelectWaresForMIS(QStringLiteral("1")); },
                 [](TWareFX& q) { q.SelectWaresForMIS(QString()); },
                 [](TWareFX& q) { q.SelectWaresLinkedToHalls(1, 1); },
                 [](TWareFX& q) { q.SelectWithHcn(); },
                 [](TWareFX& q) { q.SelectWithWareLink(); },
                 [](TWareFX& q) { q.SelectWithWaregroupInfo(1); },
                 [](TWareFX& q) { q.SetupForAdvancedFields(1, true, true); },
                 [](TWareFX& q) { q.SetupForAdvancedFields(1, false, false); },
                 [](TWareFX& q) { q.SetupForBanketForm(QStringLiteral("1"), TWareTypeWare{}, QStringLiteral("1")); },
                 [](TWareFX& q) { q.SetupForBanketForm(QString(), TWareTypeWare{}, QString()); },
                 [](TWareFX& q) { q.SetupForMenu(1); },
                 [](TWareFX& q) { q.SetupForOnlineFields(1); },
                 [](TWareFX& q) { q.SetupForOnlyMenuWare(); },
                 [](TWareFX& q) { q.SetupForSelectAllMenues(); },
                 [](TWareFX& q) { q.SetupForSelectAllWareAssignedToMenu(1); },
                 [](TWareFX& q) { q.SetupForSelectByMenuWare(true, true); },
                 [](TWareFX& q) { q.SetupForSelectByMenuWare(false, false); },
                 [](TWareFX& q) { q.SelectTableBookingWare(5, 12, 1, 2); },
                 [](TWareFX& q) { q.SelectTableBookingWare(5, 12, -1, -1); },
             });
    // SelectArrangementGroupBySort is run with 1 and with -1 as its last argument, and the flags
    // and lists of the other methods are likewise given in two forms. A text that treats a
    // negative number or a blank list apart is thereby composed both ways.
    Add<TWareGroupFX>(
        all, {
                 [](TWareGroupFX& q) { q.SelectForWareGroupSetup(QStringLiteral("1"), TBooleanFunction{}, true); },
                 [](TWareGroupFX& q) { q.SelectForWareGroupSetup(QString(), TBooleanFunction{}, false); },
                 [](TWareGroupFX& q) { q.SelectJoinWithWareGroupsDepartmentsXtab(true); },
                 [](TWareGroupFX& q) { q.SelectJoinWithWareGroupsDepartmentsXtab(false); },
                 [](TWareGroupFX& q) { q.SelectOnlyForProducts(QStringLiteral("1")); },
                 [](TWareGroupFX& q) { q.SelectOnlyForProducts(QString()); },
                 [](TWareGroupFX& q) { q.SelectWareGroupsForMIS(); },
                 [](TWareGroupFX& q) { q.SelectArrangementGroupBySort(3, 1); },
                 [](TWareGroupFX& q) { q.SelectArrangementGroupBySort(3, -1); },
                 [](TWareGroupFX& q) { q.SelectWithHotelAndDepartment(); },
                 [](TWareGroupFX& q) { q.SelectWithHotels(QStringLiteral("1"), TBooleanFunction{}); },
                 [](TWareGroupFX& q) { q.SelectWithHotels(QString(), TBooleanFunction{}); },
                 [](TWareGroupFX& q) { q.SetupForTranslation(true); },
                 [](TWareGroupFX& q) { q.SetupForTranslation(false); },
             });
    Add<TWareXTabFX>(all, {
                              [](TWareXTabFX& q) { q.Select4Setup(); },
                          });
    Add<TZipCodeFX>(all, {
                             [](TZipCodeFX& q) { q.SelectCityByZipcode(); },
                         });
    // SelectForCashBoxReportOther serves more than one report and is told which by its first
    // argument, so it has a setup for petty cash and one for the opening of the cash box. The
    // other methods here are tied to one report by their name and need no such choice.
    Add<TAuditLogFX>(all, {
                              [](TAuditLogFX& q) { q.SelectForSales(1, kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForPayment(1, kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForCashBoxReportOther(cbotPettyCash, kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForCashBoxReportOther(cbotCashBoxOpening, kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForIncompleteSales(1, kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForCashBoxReceiptsCopy(kDay.date(), 1); },
                              [](TAuditLogFX& q) { q.SelectForProforma(kDay.date()); },
                              [](TAuditLogFX& q) { q.SelectForPackageDirections(kDay.date()); },
                          });
    // A list of hotels is passed as one text with commas and no blanks, such as 1,2. That is the
    // form of the CSV arguments in these setups; a method that puts such a list into its text
    // relies on the caller for its being made of numbers.
    Add<TCustomerFX>(all, {
                              [](TCustomerFX& q) { q.SelectHotelsExtended(); },
                              [](TCustomerFX& q) { q.SelectHotelsByLocation(1); },
                              [](TCustomerFX& q) { q.SelectHotelsByLocationCSV(QStringLiteral("1,2")); },
                              [](TCustomerFX& q) { q.SelectWithHotelsChecked(QStringLiteral("1,2"), 1, hsoNumber); },
                              [](TCustomerFX& q) { q.SelectWithHotelsCheckedSortedByName(QStringLiteral("1,2")); },
                              [](TCustomerFX& q) { q.SelectHotelNumberExists(1); },
                              [](TCustomerFX& q) { q.SelectStayLocationNumber(1); },
                              [](TCustomerFX& q) { q.SelectWithCountry(); },
                              [](TCustomerFX& q) { q.SelectWithGeographic(); },
                              [](TCustomerFX& q) { q.SelectForCustomerReport(); },
                              [](TCustomerFX& q) { q.SelectOwnerCustomer(QStringLiteral("101,102"), 1); },
                              [](TCustomerFX& q) { q.SelectBestWestern(1); },
                              [](TCustomerFX& q) { q.SelectBestWestern(1, 1); },
                              [](TCustomerFX& q) { q.SelectCustomerByBestWestern(1); },
                              [](TCustomerFX& q) { q.SelectBonusPayment(); },
                              [](TCustomerFX& q) { q.SelectCustomersByPersonelCount(QStringLiteral("1,2"), false); },
                              [](TCustomerFX& q) { q.SelectCustomersByPersonelCount(QStringLiteral("1,2"), true); },
                              [](TCustomerFX& q) { q.SelectCustomersByPersonelCount(QStringLiteral("1,2"), false); },
                          });
    // The overloads of SelectByRef differ by argument types: two texts, a number and a text, or a
    // number and two texts. The literal thus picks the method, and writing the 1 as a string would
    // sample another overload without any complaint from the compiler. SelectByref with a small r
    // is a separate method, which takes a list as its last text.
    Add<TExternalReferenceFX>(
        all, {
                 [](TExternalReferenceFX& q) { q.SelectByRef(QStringLiteral("R1"), QStringLiteral("Q")); },
                 [](TExternalReferenceFX& q) { q.SelectByRef(1, QStringLiteral("Q")); },
                 [](TExternalReferenceFX& q) { q.SelectByRef(1, QStringLiteral("R1"), QStringLiteral("Q")); },
                 [](TExternalReferenceFX& q) {
                     q.SelectByref(QStringLiteral("R1"), QStringLiteral("Q"), QStringLiteral("1,2"));
                 },
                 [](TExternalReferenceFX& q) { q.SelectAllFromNode(1, true); },
                 [](TExternalReferenceFX& q) { q.SelectAllFromNode(1, false); },
                 [](TExternalReferenceFX& q) {
                     // The vector is written out with its type, which settles the overload; a bare
                     // {1, 2} would leave the choice to the conversion rules. Two nodes are given
                     // here, against the one number in the two calls before.
                     q.SelectAllFromNode(std::vector<int>{1, 2}, false);
                 },
                 [](TExternalReferenceFX& q) { q.SelectForSetCRSConfLeg(1, kDay, kDay.addDays(1)); },
             });
    Add<TTransactionDeleteNoteFX>(all, {
                                           [](TTransactionDeleteNoteFX& q) {
                                               // The flag, the sort mode and both lists change
                                               // together between the two setups: true with
                                               // smReason and filled lists, then false with smUser
                                               // and null ones. A sort needs a column that the
                                               // statement can name, so the two sort modes are
                                               // worth a text each.
                                               q.SelectForTransactionDeleteNoteReport(kDay.date(), kDay.date(), true,
                                                                                      smReason, QStringLiteral("1"),
                                                                                      QStringLiteral("1"));
                                           },
                                           [](TTransactionDeleteNoteFX& q) {
                                               q.SelectForTransactionDeleteNoteReport(kDay.date(), kDay.date(), false,
                                                                                      smUser, QString(), QString());
                                           },
                                       });
    Add<TBaseQuery>(all, {
                             [](TBaseQuery& q) {
                                 // The first login setup gives two user types with the flag set,
                                 // the second an empty set with the flag cleared. As with other
                                 // sets, the empty one has to lead to a text without an empty
                                 // list.
                                 TPersonnelFX::SetupPersonelForLogin(q, 1, true, {utOrdinary, utSystem});
                             },
                             [](TBaseQuery& q) { TPersonnelFX::SetupPersonelForLogin(q, 1, false, {}); },
                             [](TBaseQuery& q) { TPersonnelFX::SetupPersonelByDepartment(q, QStringLiteral("1,2")); },
                             [](TBaseQuery& q) { TPersonnelFX::SetupPersonelByDepartment(q, QString()); },
                             [](TBaseQuery& q) { TPersonnelFX::SetupPersonelByHotel(q, 1); },
                             [](TBaseQuery& q) { TPersonnelFX::SetupForMailGroupSetup(q); },
                             [](TBaseQuery& q) {
                                 // The two search setups differ in how the criteria are joined, by
                                 // bfOR here and by bfAND below. The first name text carries a
                                 // star here and none there. In the second setup the third text is
                                 // null, which leaves a gap between the criteria: no joining word
                                 // may appear for it, or the statement would not parse.
                                 TPersonnelFX::SetupForSearch(
                                     q, QStringLiteral("1,2"), false, bfOR, QStringLiteral("An*"), QStringLiteral("B"),
                                     QStringLiteral("C"), QStringLiteral("d@e"), QStringLiteral("Bar"));
                             },
                             [](TBaseQuery& q) {
                                 TPersonnelFX::SetupForSearch(q, QString(), true, bfAND, QStringLiteral("An"),
                                                              QStringLiteral("B"), QString(), QStringLiteral("d@e"),
                                                              QStringLiteral("Bar"));
                             },
                         });
    Add<TRoomFX>(
        all,
        {
            [](TRoomFX& q) { q.SelectAddress(); },
            [](TRoomFX& q) {
                // The select of all rooms is narrowed by a hotel in a second call on the same
                // query. SelectHotelNumber also has a longer form with a list and a name, which a
                // later setup uses, so both ways of giving the hotel are composed.
                q.SelectAllRooms();
                q.SelectHotelNumber(1);
            },
            [](TRoomFX& q) { q.SelectCountPerRoomType(); },
            [](TRoomFX& q) {
                // The start number is a condition added to a select that already brings in an
                // allocation profile. With more than one table in the text, a room number has to
                // be written so that it is clear from which table it comes.
                q.SelectWithAllocationProfile(2, 1);
                q.SelectByStartRoomNumber(10);
            },
            [](TRoomFX& q) {
                q.SelectWithType(QStringLiteral("1,2"));
                q.SelectRoomTypeText(QStringLiteral("DBL"));
            },
            [](TRoomFX& q) {
                // The first call is named for the order it brings, and two conditions follow it.
                // WHERE has to precede ORDER BY in the finished text, so the composer must keep
                // these parts separate until CreateSQL; adding each piece at the end would put the
                // conditions behind the sort.
                q.SelectWithTypeOrderByMasterSub();
                q.SelectHotelNumber(1, QStringLiteral("3,4"), QStringLiteral("Rooms"));
                q.SelectMinMaxNumber(1, 9);
            },
            [](TRoomFX& q) {
                q.SelectAllParentRooms();
                q.SelectChilds(101);
            },
            [](TRoomFX& q) { q.SelectParentRoomIDs(QStringLiteral("1,2")); },
            [](TRoomFX& q) { q.SelectParentRooms(1); },
            [](TRoomFX& q) { q.SelectParentRooms(-1); },
            [](TRoomFX& q) { q.SelectPossibleChilds(1); },
            [](TRoomFX& q) { q.SelectReservedRoomsWithSameParent(1, kDay, kDay, true, srsoOnlyBooked); },
            [](TRoomFX& q) { q.SelectReservedRoomsWithSameParent(1, kDay, kDay, false, srsoOnlyOOO); },
            [](TRoomFX& q) { q.SelectMinMaxDatesOnReservedRoomsWithSameParent(1, kDay, kDay, false); },
            [](TRoomFX& q) { q.SelectOccupiedWithinPeriod(1, kDay, kDay, true); },
            [](TRoomFX& q) {
                q.SelectByCleaningStatus(csDirty);
                q.SelectOnlyBeds();
            },
            [](TRoomFX& q) { q.SelectCountPerCleanStatus(1, QStringLiteral("1,2")); },
            [](TRoomFX& q) { q.SelectInhouseCountPerCleanStatus(1, QStringLiteral("1"), kDay.date()); },
            [](TRoomFX& q) { q.SelectWithCleaningTodo(kDay.date(), 1, true); },
            [](TRoomFX& q) { q.SelectWithCleaningTodo(kDay.date(), -1, false); },
            [](TRoomFX& q) { q.SelectRoomsWithWareCleanStatus(kDay.date()); },
            [](TRoomFX& q) { q.SelectWithStayCleanInterval(); },
            [](TRoomFX& q) { q.SelectOOORoomsOnDeparture(kDay.date()); },
            [](TRoomFX& q) { q.SelectRoomsAvailableInPeriod(kDay.date(), kDay.date(), 10, QStringLiteral("1,2")); },
            [](TRoomFX& q) { q.SelectNumberOfReservationsWithStatusOnRoom(1, kDay.date(), 5); },
            [](TRoomFX& q) { q.SelectCountPerRoomTypeOfRoomsOutOfOrderService(1, QString(), kDay.date(), true); },
            [](TRoomFX& q) { q.SelectForRoomNumberPlan(1, QStringLiteral("1,2")); },
            [](TRoomFX& q) { q.SelectForRoomNumberPlan(-1, QString()); },
            [](TRoomFX& q) { q.SelectForInUsePlan(QStringLiteral("1"), kDay, kDay); },
            [](TRoomFX& q) {
                // Two members in the set and the number 1 here, an empty set and -1 in the next
                // setup. These are the fullest and the barest form of the same call, on the same
                // day.
                q.SelectForMC(1, kDay.date(), {pqOOO, pqOFS});
            },
            [](TRoomFX& q) { q.SelectForMC(-1, kDay.date(), {}); },
            [](TRoomFX& q) { q.SelectForSummerHousePortalOTA(1); },
            [](TRoomFX& q) { q.SelectDescrForSummerHousePortalOTA(1); },
            [](TRoomFX& q) { q.SelectKeySystem(1); },
        });
    Add<TCleanStatusLogFX>(all, {
                                    [](TCleanStatusLogFX& q) {
                                        // The three lists have different numbers, 1, 2 and 3. If
                                        // the method put one of them into the wrong condition, the
                                        // composed text would show it; with the same digit in all
                                        // of them it would look right.
                                        q.SelectForReport(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                          kDay.date(), kDay.date(), sbtUser);
                                    },
                                });
    Add<TRoomCleaningDateFX>(all, {[](TRoomCleaningDateFX& q) { q.SelectLatestDate(1, csStay); }});
    Add<TRulesFX>(all, {[](TRulesFX& q) { q.SelectForSelect(1); }});
    Add<TRoomTypeFX>(all, {
                              [](TRoomTypeFX& q) { q.SelectChildRoomTypeNumber(3); },
                              [](TRoomTypeFX& q) { q.SelectCount(1, 2); },
                              [](TRoomTypeFX& q) { q.SelectWithDefaultCountry(45); },
                              [](TRoomTypeFX& q) { q.SelectWithHotelName(); },
                              [](TRoomTypeFX& q) {
                                  // Seven calls on one query: the joined select, five conditions
                                  // and the order. Conditions that arrive one by one must be
                                  // linked by AND, with WHERE in front of the first alone, and a
                                  // column that exists in several joined tables needs its table's
                                  // name. A chain this long brings out a slip in either.
                                  q.SelectWithJoinedFields();
                                  q.SelectHotelCustomerNumber(10);
                                  q.SelectHotelNumberList(QStringLiteral("1,2"));
                                  q.SelectUseType(rtuVirtual, true);
                                  q.SelectOnlySub();
                                  q.SelectWithoutContainer();
                                  q.OrderByChain();
                              },
                          });
    Add<TRoomSubTypeFX>(all, {
                                 [](TRoomSubTypeFX& q) { q.SelectRoomSubTypes(false); },
                                 [](TRoomSubTypeFX& q) { q.SelectRoomSubTypes(true); },
                             });
    Add<TProductRoomtypesXtabFX>(all, {[](TProductRoomtypesXtabFX& q) { q.SelectForProductRoomtypesSetup(7); }});
    Add<TWareRoomXtabFX>(all, {
                                  [](TWareRoomXtabFX& q) { q.SelectWithCSV(QString(), 5); },
                                  [](TWareRoomXtabFX& q) { q.SelectWithCSV(QStringLiteral("101,201"), 5); },
                              });
    Add<TRoomSubTypeXTabFX>(all, {
                                     [](TRoomSubTypeXTabFX& q) { q.SelectWithChecked(true); },
                                     [](TRoomSubTypeXTabFX& q) { q.SelectForLetter(101, 0); },
                                     [](TRoomSubTypeXTabFX& q) { q.SelectForLetter(101, 45); },
                                 });
    // The whole of May 2024, by its first and last day. Unlike kDay these are locals of the
    // function, so a setup that needs them captures them by value with [=]; a setup without use
    // for them keeps an empty capture.
    const QDate first(2024, 5, 1);
    const QDate last(2024, 5, 31);
    Add<TAllotmentFX>(all, {
                               [=](TAllotmentFX& q) { q.SelectAllHotels(first, last); },
                               [](TAllotmentFX& q) { q.SelectCustomerAllotments(100, 1); },
                               [](TAllotmentFX& q) { q.SelectCheckedAllotments(100, 1); },
                               [](TAllotmentFX& q) { q.SelectWithHotelsChecked(3); },
                               [](TAllotmentFX& q) { q.SelectWithStartEndDate(true); },
                           });
    Add<TAllotmentLineFX>(all, {
                                   [=](TAllotmentLineFX& q) { q.SelectRoomtype(3, 2, first, last); },
                                   [=](TAllotmentLineFX& q) { q.SelectWithAllotmentNumber(3, 10, first, last); },
                                   [=](TAllotmentLineFX& q) {
                                       q.SelectWithHotelNumberStr(QStringLiteral("1,2"), first, last,
                                                                  QStringLiteral("3,4"));
                                   },
                                   [](TAllotmentLineFX& q) { q.SelectForGroupCancel(3); },
                                   [=](TAllotmentLineFX& q) { q.SelectOutsidePeriod(3, first, last); },
                                   [](TAllotmentLineFX& q) { q.DeleteLinesForHotel(3, 1); },
                               });
    Add<TGuestTypeFX>(all, {[](TGuestTypeFX& q) { q.SelectAll(); }, [](TGuestTypeFX& q) { q.SelectOnlyActive(); }});
    // SelectOnlyActive is called with -1 for both numbers and then with 10 and 2. The case of one
    // number given and the other -1 is not composed here.
    Add<TPurposeCodeFX>(all, {
                                 [](TPurposeCodeFX& q) { q.SelectAll(); },
                                 [](TPurposeCodeFX& q) { q.SelectOnlyActive(-1, -1); },
                                 [](TPurposeCodeFX& q) { q.SelectOnlyActive(10, 2); },
                                 [](TPurposeCodeFX& q) { q.SelectOnlyParent(); },
                             });
    Add<TSegmentFX>(all, {
                             [](TSegmentFX& q) { q.SelectAll(); },
                             [](TSegmentFX& q) { q.SelectSegmentsForMIS(); },
                             [](TSegmentFX& q) { q.SelectForDropDown(QStringLiteral("1,2"), true); },
                             [](TSegmentFX& q) { q.SelectForDropDown(QStringLiteral("1"), false); },
                         });
    // SelectForSetup takes the hotels as a text list or as one number, and the argument type
    // decides between them. first.addDays(2) is 3 May, so the list goes with three days counted by
    // both ends, and the single number with one day. Equal ends are the edge at which a strict
    // comparison would find nothing.
    Add<TGuaranteeCancelPolicyFX>(
        all, {
                 [=](TGuaranteeCancelPolicyFX& q) { q.SelectForSetup(QStringLiteral("1,2"), first, first.addDays(2)); },
                 [=](TGuaranteeCancelPolicyFX& q) { q.SelectForSetup(1, first, first); },
                 [=](TGuaranteeCancelPolicyFX& q) { q.SelectForOTAUpdate(1, first, last, 0, false); },
                 [=](TGuaranteeCancelPolicyFX& q) { q.SelectForOTAUpdate(1, first, first, 5, true); },
                 [=](TGuaranteeCancelPolicyFX& q) { q.SelectForNightAuditExtend(first); },
             });
    Add<TProductSegmentsXTabFX>(all, {[](TProductSegmentsXTabFX& q) { q.SelectForConditionReport(); }});
    Add<THallTypeFX>(all, {
                              [](THallTypeFX& q) { q.SelectForHallTypeSetup(); },
                              [](THallTypeFX& q) { q.SelectForOTATablemapping(); },
                              [](THallTypeFX& q) { q.SelectWithOpenCloseTimeFields(); },
                          });
    // The search text Lu* ends in a star. LIKE knows the percent sign and the underscore as
    // wildcards and takes a star as an ordinary character, so a method that accepts such a text
    // has to translate it before it can match more than a literal star.
    Add<TPacketFX>(
        all,
        {
            [](TPacketFX& q) { q.OpenPackets(false, QStringLiteral("Lu*"), true); },
            [](TPacketFX& q) { q.OpenPackets(true, QString(), false); },
            [](TPacketFX& q) { q.SelectForPackageReport(QStringLiteral("1,2"), true, QStringLiteral("Text"), false); },
            [](TPacketFX& q) { q.SelectForPackageReport(QString(), false, QString(), true); },
            [](TPacketFX& q) { q.SelectHotelNumbers(5); },
            [](TPacketFX& q) {
                // The two search texts are filled in turn: the first with bfAND here, the second
                // with bfOR in the next setup. Each then stands alone, and the joining word
                // between them has to be left out. SelectWithHotelsChecked below has an overload
                // for a text list and one for a number.
                q.SelectWithHotels(QStringLiteral("1,2"), false, bfAND, QStringLiteral("B"), QString(), false);
            },
            [](TPacketFX& q) { q.SelectWithHotels(QString(), true, bfOR, QString(), QStringLiteral("Text"), true); },
            [](TPacketFX& q) { q.SelectWithHotelsChecked(QStringLiteral("1,2")); },
            [](TPacketFX& q) { q.SelectWithHotelsChecked(3); },
            [](TPacketFX& q) { q.SelectWithHotelsCheckedFromPacket(3); },
            [](TPacketFX& q) { q.SelectWithHotelsCheckedFromProduct(3); },
        });
    Add<THallXtabFX>(all, {
                              [](THallXtabFX& q) { q.SelectForHallCollectsSetup(3); },
                              [](THallXtabFX& q) { q.SelectOnlyCollectHall(); },
                          });
    // Two moments, both at 09:00 and two days apart. As their time is not midnight, a composed
    // text shows whether a method keeps the time or cuts it down to the day. Setups that want days
    // take date() of them, which gives 8 to 10 January.
    const QDateTime hallFrom(QDate(2024, 1, 8), QTime(9, 0));
    const QDateTime hallTo(QDate(2024, 1, 10), QTime(9, 0));
    // SelectLetterExtended is run with its flags as false and true, then as true and false, and
    // SelectForMeetingSync with all three set, then all cleared. Two setups suffice that way to
    // give each flag both values, though not to give every combination.
    Add<THallLineFX>(all, {
                              [](THallLineFX& q) { q.SelectCount(); },
                              [](THallLineFX& q) { q.SelectLetterExtended(0, false, true); },
                              [](THallLineFX& q) { q.SelectLetterExtended(3, true, false); },
                              [](THallLineFX& q) { q.SelectForOrvantaOutlookSync(); },
                              [=](THallLineFX& q) { q.SelectForPronestorSync(1, 0, hallFrom, hallTo, true); },
                              [=](THallLineFX& q) { q.SelectForPronestorSync(1, 0, hallFrom, hallTo, false); },
                              [=](THallLineFX& q) { q.SelectForMeetingSync(1, true, hallFrom, hallTo, true, true); },
                              [=](THallLineFX& q) { q.SelectForMeetingSync(1, false, hallFrom, hallTo, false, false); },
                              [=](THallLineFX& q) { q.SelectForDalvorOnlineSessionSync(hallFrom, hallTo); },
                              [](THallLineFX& q) { q.SelectFolioByHallLine(); },
                              [](THallLineFX& q) { q.SelectForCalculateTotalPrice(1, true); },
                              [](THallLineFX& q) { q.SelectForCalculateTotalPrice(1, false); },
                              [](THallLineFX& q) { q.SelectForHallLineCopy(1); },
                              [](THallLineFX& q) { q.SelectConferenceLine(1); },
                          });
    Add<THallFX>(all, {
                          [](THallFX& q) { q.SelectForHallSchedulerAllDay(QStringLiteral("1,2")); },
                          [=](THallFX& q) {
                              // Fields that are not named keep the defaults of the record. The
                              // statuses, types and hall types are texts, so a list of several and
                              // a list of one are passed in the same way; the period is made of
                              // days and drops the 09:00 of hallFrom and hallTo.
                              TWeekPlanCriteria week;
                              week.FromDate = hallFrom.date();
                              week.ToDate = hallTo.date();
                              week.Statuses = QStringLiteral("1,2");
                              week.Types = QStringLiteral("0");
                              week.HallTypeCSV = QStringLiteral("1");
                              week.CustomerNumberCSV = QStringLiteral("7");
                              week.DateType = sfdtCancelDate;
                              week.ToPax = 10;
                              // One true reaches the three flags from right to left. They ask for
                              // changes after a certain day, and the next line supplies the days
                              // to compare with; both ends are 8 January. Setting the flags
                              // without those dates would compare with whatever the record holds
                              // by default.
                              week.CreatedAfter = week.ModifiedAfter = week.CancelledAfter = true;
                              week.CreateModAfterDateFrom = week.CreateModAfterDateTo = hallFrom.date();
                              q.SelectForWeekPlanReport(week);
                          },
                          [=](THallFX& q) { q.SelectForLeads(hallFrom, hallTo, QStringLiteral("06:00"), 1); },
                          [=](THallFX& q) { q.SelectForInUsePlan(QStringLiteral("1"), hallFrom, hallTo); },
                          [](THallFX& q) { q.SelectOOOHallsOnDay(QDate(2024, 1, 8)); },
                          [](THallFX& q) { q.SelectForHallsAutoCheckin(QStringLiteral("06:00")); },
                          [](THallFX& q) { q.SelectForHallsPreCharge(QStringLiteral("06:00")); },
                          [](THallFX& q) { q.SelectByRefCSV(QStringLiteral("1,2")); },
                      });
    // Monday 8 January 2024 at 08:00 and Sunday 14 January at 00:00. Compared as moments, the
    // period ends with the first instant of Sunday; compared as days, it takes in all of Sunday. A
    // change from one way to the other alters which courses belong to the week.
    const QDateTime courseFrom(QDate(2024, 1, 8), QTime(8, 0));
    const QDateTime courseTo(QDate(2024, 1, 14), QTime(0, 0));
    Add<THallLineFX>(
        all, {
                 [](THallLineFX& q) { q.SelectCount(); },
                 [=](THallLineFX& q) {
                     // A course text, the flag, the number 5 and no statuses are given here. The
                     // next setup turns this round, with a null text, the flag cleared, 0 and one
                     // status. QDateTime() is a null moment for the third date, which both leave
                     // open.
                     q.SelectForCoursePlanSearch(QStringLiteral("Clim"), courseFrom, courseTo, QDateTime(), true, 5,
                                                 {});
                 },
                 [=](THallLineFX& q) {
                     q.SelectForCoursePlanSearch(QString(), courseFrom, courseTo, QDateTime(), false, 0, {rsConfirmed});
                 },
                 [=](THallLineFX& q) {
                     // The week plan does fill the third date that the searches above leave null.
                     // Five lists follow as texts, of which the first, 0,1, is the one with more
                     // than a single entry. They have one type, so the compiler would not notice
                     // two of them changing places.
                     q.SelectForCourseWeekPlan(QStringLiteral("Clim"), courseFrom, courseTo, courseFrom,
                                               QStringLiteral("0,1"), QStringLiteral("0"), QStringLiteral("900"),
                                               QStringLiteral("45"), QStringLiteral("1"), true);
                 },
                 [](THallLineFX& q) { q.SelectForCourseArrivalDepartureDatetime(1, 2); },
                 [](THallLineFX& q) { q.SelectForHallMeetingPaxCount(1); },
                 [](THallLineFX& q) { q.SelectForHallNameListPaxCount(1, 2, true); },
                 [](THallLineFX& q) { q.SelectForHallsAvailable(1, true); },
                 [](THallLineFX& q) { q.SelectForHallsAvailable(1, false); },
                 [](THallLineFX& q) { q.SelectForRoomHallNameList(1); },
             });
    Add<TReservationMeetingXTabFX>(
        all, {
                 [](TReservationMeetingXTabFX& q) {
                     // The criteria for the name list go in as a record, in which the extra fields
                     // are a set. An extra field can change the columns of the select and not just
                     // its conditions, which the other methods of this class in the list leave to
                     // their flags.
                     TNLCriteria criteria;
                     criteria.NLCReferenceNumber = 1;
                     criteria.NLCGuestNumber = 1;
                     criteria.NLCCountryNumber = 45;
                     criteria.NLCExtraFields = {rmaxefShowProvision};
                     criteria.NLCReservationConfLineNumber = 2;
                     q.SelectForHallNameList(criteria);
                 },
                 [](TReservationMeetingXTabFX& q) { q.SelectCourseArrivals(1, true, true, {rsConfirmed}); },
                 [](TReservationMeetingXTabFX& q) { q.SelectCourseArrivals(1, false, false, {}); },
                 [](TReservationMeetingXTabFX& q) { q.SelectCourseInstructor(1, 4); },
                 [](TReservationMeetingXTabFX& q) { q.SelectReservationDetails(1, 0); },
                 [](TReservationMeetingXTabFX& q) { q.SelectNamelist4Invoice(true); },
                 [](TReservationMeetingXTabFX& q) { q.SelectForReservationForm(1); },
                 [](TReservationMeetingXTabFX& q) { q.SelectForReportAttendees(1); },
                 [](TReservationMeetingXTabFX& q) { q.SelectCountActive(1); },
             });
    // The day for the arrangement setups. It serves as both ends of a period where a method asks
    // for two days, and is joined with a time where a method asks for moments.
    const QDate arrangementDay(2024, 1, 10);
    Add<TArrangementLineFX>(
        all,
        {
            [=](TArrangementLineFX& q) {
                // A day is given here, and QDate() in the next setup. A null QDate turns into an
                // empty string when it is formatted, so a method has to leave out the condition on
                // the date; comparing a date column with an empty text would fail or find nothing.
                q.SelectForReservation(1, 0, QStringLiteral("07:00"), arrangementDay, false);
            },
            [=](TArrangementLineFX& q) { q.SelectForReservation(1, 2, QStringLiteral("07:00"), QDate(), false); },
            [](TArrangementLineFX& q) { q.SelectForReservationCopy(1, 2); },
            [](TArrangementLineFX& q) { q.SelectArrExtrasLinesForReservationCopy(1, 2); },
            [](TArrangementLineFX& q) { q.SelectArrExtrasForReferenceNumberGuestNumber(1, 2); },
            [=](TArrangementLineFX& q) { q.SelectArrExtrasLinesForPeriod(1, 2, arrangementDay, arrangementDay); },
            [=](TArrangementLineFX& q) { q.SelectArrExtrasLinesOutsidePeriod(1, 2, arrangementDay, arrangementDay); },
            [](TArrangementLineFX& q) { q.SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber(1, 2); },
            [](TArrangementLineFX& q) { q.SelectArrPacketlinesForReferenceNumberGuestNumber(1, 2, 3, true); },
            [](TArrangementLineFX& q) { q.SelectForArrLineNotesCopy(1, 2); },
            [=](TArrangementLineFX& q) {
                q.SelectForArrangementExtrasAllDays(1, 2, arrangementDay, arrangementDay, false);
            },
            [=](TArrangementLineFX& q) { q.SelectForExtras(1, 2, arrangementDay, arrangementDay, 3); },
            [](TArrangementLineFX& q) { q.SelectForCountExtras(1, 2, 3); },
            [](TArrangementLineFX& q) { q.SelectOnlyExtras(1, 2, true, false); },
            [](TArrangementLineFX& q) { q.SelectDate(1); },
            [](TArrangementLineFX& q) { q.SelectAddons(1, 2); },
            [](TArrangementLineFX& q) { q.SelectCountForReservation(1); },
            [](TArrangementLineFX& q) { q.SelectForInvalidExDepartmentHotelNumbers(1); },
            [](TArrangementLineFX& q) { q.SelectForGetArrangementLineNumber(TArrangementLineData{}); },
            [=](TArrangementLineFX& q) { q.SelectForArrangementVendrix(1, 2, arrangementDay, 3); },
            [=](TArrangementLineFX& q) { q.SelectForArrangementVendrix(1, 0, arrangementDay, -1); },
            [](TArrangementLineFX& q) { q.SelectWithDepartment(1, 2, 3, QStringLiteral("20240110")); },
            [](TArrangementLineFX& q) { q.SelectWithDepartment(1, 0, 0, QString()); },
            [=](TArrangementLineFX& q) {
                // startOfDay gives the first moment of the day as a QDateTime, which is not 00:00
                // in zones where the clocks change at midnight. Start and end are the same moment,
                // so the plan covers the day only if its method works by days.
                q.SelectForTablebookingPlan(1, 2, arrangementDay.startOfDay(), arrangementDay.startOfDay());
            },
            [](TArrangementLineFX& q) { q.SelectExtrasPerDate(1, 2); },
            [](TArrangementLineFX& q) { q.SelectLetterExtended(0, 1, 0, 0); },
            [](TArrangementLineFX& q) { q.SelectLetterExtended(0, 1, 2, 45); },
            [=](TArrangementLineFX& q) { q.SelectLetterSum(1, 2, arrangementDay); },
            [](TArrangementLineFX& q) { q.Select4Ticket(); },
            [=](TArrangementLineFX& q) {
                q.SelectForWareLinkGroupTime(QStringLiteral("1,2"), 0, arrangementDay, QStringLiteral("3"));
            },
            [](TArrangementLineFX& q) {
                // The search type and the reference text belong together: the type says what the
                // number 5 is to be matched with, here the reference of a main course. UseTime is
                // set without any time being assigned, so the plan works with the times that the
                // record holds by default.
                TWarePlanSelect filter;
                filter.Departments = QStringLiteral("1");
                filter.UseTime = true;
                filter.SearchType = wpstMainCourseRef;
                filter.SearchReferenceNumbers = QStringLiteral("5");
                q.SelectForWarePlan(filter);
            },
            [](TArrangementLineFX& q) {
                // The same plan with a single switch on and everything else at its default. It
                // shows the statement without the departments and the search of the setup above.
                TWarePlanSelect filter;
                filter.ShowOnlyOncePerDepartment = true;
                q.SelectForWarePlan(filter);
            },
            [=](TArrangementLineFX& q) {
                // The window lies within one day, from 18:00 to 23:00. A method that cut both ends
                // down to days would plan the whole of 10 January and not just the evening.
                q.SelectForBanketPlan(QDateTime(arrangementDay, QTime(18, 0)), QDateTime(arrangementDay, QTime(23, 0)),
                                      QStringLiteral("0,1,5"), true, QStringLiteral("3"), QStringLiteral("1"),
                                      QString(), 5, true);
            },
            [=](TArrangementLineFX& q) {
                // Both ends are the same midnight, in contrast to the evening window above. Taken
                // as moments the period is empty, taken as days it is 10 January. Of the three
                // texts after the flags only the first is filled.
                q.OpenBetweenDates(QDateTime(arrangementDay, QTime(0, 0)), QDateTime(arrangementDay, QTime(0, 0)),
                                   false, false, QStringLiteral("3"), QString(), QString(), false, true, 5, false);
            },
            [=](TArrangementLineFX& q) {
                TRoomServiceSelect filter;
                filter.FromDate = QDateTime(arrangementDay, QTime());
                // The end is copied from FromDate, so this line has to stay below the one that
                // sets it; above it, the end would take over the default of the record.
                filter.ToDate = filter.FromDate;
                filter.Departments = QStringLiteral("1");
                // The two narrowing choices are made at once: extras alone by the arrangement
                // status, and arrivals alone by the date status. Both add a condition to the same
                // statement, on top of the department, and the two room columns below add to its
                // select.
                filter.ArrStatus = asOnlyExtra;
                filter.DateStatus = dsOnlyArrival;
                filter.ShowRoomName = true;
                filter.ShowRoomBed = true;
                q.SelectForRoomService(filter);
            },
            [=](TArrangementLineFX& q) {
                // The list -1,12 has a negative entry beside an ordinary one. It is passed on as
                // text, so anything that takes it apart or checks it must accept the sign. Both
                // moments are midnight of the same day, as an invalid QTime turns into 00:00.
                q.SelectForFBReport(QDateTime(arrangementDay, QTime()), QDateTime(arrangementDay, QTime()),
                                    QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("-1,12"),
                                    QStringLiteral("4"));
            },
        });
    Add<TArrangementReservationXTabFX>(
        all, {
                 [](TArrangementReservationXTabFX& q) { q.SelectArrLinesForRefno(1, true, false); },
                 [](TArrangementReservationXTabFX& q) { q.SelectArrLinesRoomXtab(1); },
                 [](TArrangementReservationXTabFX& q) { q.SelectArrLinesWithWareRule(1); },
             });
    Add<TArrangementRoomXTabFX>(all, {
                                         [](TArrangementRoomXTabFX& q) { q.SelectByLineNumber(1); },
                                         [](TArrangementRoomXTabFX& q) { q.SelectForArrUpdate(1); },
                                         [](TArrangementRoomXTabFX& q) { q.SelectForMove(1); },
                                     });
    // The first two methods take a pointer as their first argument. The setups have no object to
    // hand over and pass null, so both methods must be able to compose their text without it.
    Add<TArrangementLineDepartmentXtabFX>(
        all, {
                 [](TArrangementLineDepartmentXtabFX& q) { q.SelectArrangementLineDepartments(nullptr, 1); },
                 [](TArrangementLineDepartmentXtabFX& q) { q.SelectForRecreateArrangement(nullptr, 1, 0); },
                 [](TArrangementLineDepartmentXtabFX& q) { q.SelectForReservation(1); },
                 [](TArrangementLineDepartmentXtabFX& q) { q.SelectWithDepartmentSortNumber(); },
             });
    Add<TArrangementLinesDeletedFX>(all, {[](TArrangementLinesDeletedFX& q) { q.SelectForUserDeletedLines(1); }});
    Add<TSeatingFX>(all, {
                             [](TSeatingFX& q) { q.SelectForSeatingSetup(); },
                             [](TSeatingFX& q) { q.SelectSeatingID(3); },
                         });
    Add<TKitchenNoteFX>(all, {
                                 [](TKitchenNoteFX& q) { q.SelectWithoutBlob(); },
                                 [](TKitchenNoteFX& q) { q.SelectForTableChair(); },
                             });
    Add<TKitchenStatementFX>(all, {[](TKitchenStatementFX& q) {
                                 // The statement numbers are a list of texts here, where the next
                                 // sample passes its numbers as one text with a comma. In this
                                 // form the method itself has to put the separators between the
                                 // entries.
                                 q.SelectWithStatementList({QStringLiteral("3"), QStringLiteral("5")});
                             }});
    // KitchenOutputStatement returns a finished text. SetCommand puts it on a query, where Add
    // picks it up again, so the sample also takes the way of a text that is set on a query from
    // outside.
    Add<TBaseQuery>(all, {[](TBaseQuery& q) { q.SetCommand(KitchenOutputStatement(QStringLiteral("3,5"))); }});
    Add<TRateLevelRestrictionRateChannelXTabFX>(
        all, {[](TRateLevelRestrictionRateChannelXTabFX& q) { q.SelectForChannelSetup(true); }});
    Add<TRateLevelRoomTypeRestrictionXTabFX>(all, {[](TRateLevelRoomTypeRestrictionXTabFX& q) {
                                                 // The current day is read when the sample runs, not
                                                 // when the list is built. With kDay this period
                                                 // would lie in the past, so a method that treats
                                                 // past days apart would be sampled in another
                                                 // branch. If the day goes into the text, the text
                                                 // differs from one day to the next.
                                                 q.SelectForChannelRows(1, false, QDate::currentDate(),
                                                                        QDate::currentDate());
                                             }});
    Add<THallTypeDepartmentXTabFX>(all, {
                                            [](THallTypeDepartmentXTabFX& q) { q.SelectDepartmentList(3); },
                                            [](THallTypeDepartmentXTabFX& q) { q.SelectForHotelSetup(); },
                                        });
    Add<TBaseQuery>(all, {[](TBaseQuery& q) {
                        // The state fussDate goes with the ShowDate that it needs; a state that
                        // asks for a day without one would compare with a null date. Two follow-up
                        // types and one reservation type give a list of several and a list of one
                        // in the same statement.
                        TFollowUpSelectRec rec;
                        rec.ShowState = fussDate;
                        rec.ShowDate = kDay.date();
                        TFollowUPFX::SelectByRecord(q, rec, {futReservation, futCleaning}, false, true, {rtSingle});
                    }});
    // The support log takes moments as its period and the reports take days, which is why
    // currentDateTime stands beside currentDate. A bound that is a moment must not be cut to the
    // day on the way into the text, or the log would show hours that were not asked for.
    Add<TBaseQuery>(
        all, {
                 [](TBaseQuery& q) {
                     // The filters of the log are filled together: two texts, a status set, a list
                     // and two numbers. The statement then has the conditions it can have at most
                     // from this call, which have to be linked in the right order.
                     TOTALogFX::SelectForSupportLog(q, QDateTime::currentDateTime(), QDateTime::currentDateTime(),
                                                    QStringLiteral("H"), {ocsError}, QStringLiteral("1,2"), 1, 1,
                                                    QStringLiteral("E"));
                 },
                 [](TBaseQuery& q) {
                     TOTALogFX::SelectForErrorLogReport(q, QDate::currentDate(), QDate::currentDate(),
                                                        {QStringLiteral("H")}, {ocsError}, true);
                 },
                 [](TBaseQuery& q) { TCustomerOTAFX::SelectByOTARootGroup(q, orgHotelInvCountNotif, true); },
                 [](TBaseQuery& q) { TCustomerOTAFX::SelectForOtaLogList(q, 1); },
                 [](TBaseQuery& q) { TRateLevelRoomTypeRestrictionXTabFX::SelectForUpdateLog(q); },
                 [](TBaseQuery& q) {
                     TRateLevelRoomTypeRestrictionXTabFX::SelectForSetupWithRate(q, 1, QDate::currentDate(),
                                                                                 QDate::currentDate());
                 },
                 [](TBaseQuery& q) {
                     TRateLevelRoomTypeRestrictionXTabFX::SelectForGroupInvCount(
                         q, QDate::currentDate(), QDate::currentDate(), QStringLiteral("1"), 1);
                 },
                 [](TBaseQuery& q) {
                     TOTALogFX::SelectForActivityReport(q, QDate::currentDate(), QDate::currentDate(), {1},
                                                        {QStringLiteral("H")}, QStringLiteral("1"));
                 },
             });
    Add<TBaseQuery>(all, {
                             [](TBaseQuery& q) {
                                 // Four setups lead one select through the message kinds
                                 // orgHotelInvCountNotif, orgHotelAvailNotif, orgNone and
                                 // orgHotelRateAmountNotif. The flags have no names at the call,
                                 // and a bool converts to a number without a word from the
                                 // compiler. A change of the parameter list therefore has to be
                                 // followed by hand through all four calls.
                                 TRateLevelChannelFX::SelectForOTAUpdate(q, -1, true, QStringLiteral("H"), false,
                                                                         orgHotelInvCountNotif, true, false, true,
                                                                         false);
                             },
                             [](TBaseQuery& q) {
                                 TRateLevelChannelFX::SelectForOTAUpdate(q, -1, true, {}, false, orgHotelAvailNotif,
                                                                         false, false, false, false);
                             },
                             [](TBaseQuery& q) {
                                 TRateLevelChannelFX::SelectForOTAUpdate(q, -1, false, {}, false, orgNone, false, false,
                                                                         false, false);
                             },
                             [](TBaseQuery& q) {
                                 // The flags behind the message kind are false, true, false, true
                                 // here and true, false, true, false in the first setup, so each
                                 // of them is composed both ways. This is also the setup with 9 as
                                 // its number, where the other three pass -1.
                                 TRateLevelChannelFX::SelectForOTAUpdate(q, 9, false, {}, true, orgHotelRateAmountNotif,
                                                                         false, true, false, true);
                             },
                         });
    Add<TBaseQuery>(
        all,
        {
            [](TBaseQuery& q) {
                // The first setup has both days and the number 1; the next one has a null end and
                // -1. With QDate() there is no day for an upper bound, so that condition must fall
                // away or be replaced, and not be written with an empty date.
                TRoomBookingStatusYieldFX::SelectBetweenDates(q, QDate::currentDate(), QDate::currentDate(), 1);
            },
            [](TBaseQuery& q) { TRoomBookingStatusYieldFX::SelectBetweenDates(q, QDate::currentDate(), QDate(), -1); },
            [](TBaseQuery& q) {
                TRoomBookingStatusYieldFX::SelectBetweenDatesWithYieldColor(q, QDate::currentDate(),
                                                                            QDate::currentDate(), 1);
            },
            [](TBaseQuery& q) {
                TRoomBookingStatusYieldFX::SelectNumberOfManualColors(q, 1, QDate::currentDate(), QDate());
            },
            [](TBaseQuery& q) {
                TRoomBookingStatusYieldFX::SelectClearNote(q, true, 1, QDate::currentDate(), QDate::currentDate());
            },
        });
    Add<TBaseQuery>(all, {
                             [](TBaseQuery& q) { TSalesChannelExtraFieldsFX::SelectColorByAvailability(q, 1, 0); },
                             [](TBaseQuery& q) { TSalesChannelExtraFieldsFX::SelectColorByAvailability(q, 1, 5); },
                         });
    Add<TYieldFX>(all, {
                           [](TYieldFX& q) { q.SelectForSearch(QStringLiteral("P*"), true); },
                           [](TYieldFX& q) { q.SelectForSearch(QStringLiteral("P*"), false); },
                       });
    Add<TBaseQuery>(
        all,
        {
            [](TBaseQuery& q) { TRoomBookingStatusYieldFX::SelectFilterColorForOneDay(q, 1, QDate::currentDate()); },
            [](TBaseQuery& q) {
                TRoomBookingStatusYieldFX::SelectResetManualColors(q, 1, QDate::currentDate(), QDate::currentDate());
            },
            [](TBaseQuery& q) {
                // Two chosen days with a gap: today and the day after tomorrow. The overload above
                // takes a start and an end, and from today to that day it would include tomorrow
                // as well. This one gets the days singly and has to name them singly in its text.
                TSelectedDateClient days;
                days.Add(QDateTime::currentDateTime(), true);
                days.Add(QDateTime::currentDateTime().addDays(2), true);
                TRoomBookingStatusYieldFX::SelectResetManualColors(q, 1, days);
            },
            [](TBaseQuery& q) { TOnlineRoomTypesFX::SelectFirstRoomType(q, 1); },
            [](TBaseQuery& q) { TOnlineRoomTypesFX::SelectFirstRoomType(q, -1); },
        });
    Add<TRoomBookingStatusYieldFX>(all, {
                                            [](TRoomBookingStatusYieldFX& q) {
                                                // Here the class is the query itself, whereas its
                                                // static functions above write onto a TBaseQuery.
                                                // The date and the hotels are given in two calls on
                                                // the same object, so the second condition has to be
                                                // added to the first and not replace it.
                                                q.SelectForDate(QDate::currentDate());
                                                q.SelectHotel(QStringLiteral("1,2"));
                                            },
                                            [](TRoomBookingStatusYieldFX& q) {
                                                // Only the order is set, without a select call
                                                // before it. The statement thus rests on what the
                                                // object brings along from its construction, and
                                                // both columns of the clause, HotelNumber and
                                                // DateStamp, have to be known there.
                                                q.SetOrderBySQL(QStringLiteral("ORDER BY HotelNumber, DateStamp"));
                                            },
                                        });
    Add<TSalesChannelExtraFieldsFX>(all, {
                                             [](TSalesChannelExtraFieldsFX& q) { q.SelectColorsForSetup(500); },
                                             [](TSalesChannelExtraFieldsFX& q) { q.SelectAvailabiltyNotZero(500); },
                                         });
    Add<TOnlineRoomTypesFX>(all, {
                                     [](TOnlineRoomTypesFX& q) { q.SelectWithTranslation(45, 1); },
                                     [](TOnlineRoomTypesFX& q) { q.SelectWithTranslation(45, -1); },
                                 });
    Add<TOnlineBookTypeFX>(all, {
                                    [](TOnlineBookTypeFX& q) { q.SelectForHallSetup(); },
                                    [](TOnlineBookTypeFX& q) { q.SelectWithCSV(QStringLiteral("3,9")); },
                                    [](TOnlineBookTypeFX& q) { q.SelectWithCSV(QString()); },
                                    [](TOnlineBookTypeFX& q) { q.SelectWithLink(); },
                                });
    Add<TOnlineBookTypeWareXTabFX>(all, {[](TOnlineBookTypeWareXTabFX& q) { q.SelectWithWareNumber(77); }});
    // SelectAliasesForSetup is run for five kinds of alias, with the flag set for the first two
    // and cleared for the rest. A kind decides which local names an alias is set against, so the
    // kinds can lead to different tables and deserve a text each.
    Add<TOTAAliasesFX>(all, {
                                [](TOTAAliasesFX& q) { q.SelectAliasesForSetup(2, oakRoomType, true); },
                                [](TOTAAliasesFX& q) { q.SelectAliasesForSetup(2, oakRate, true); },
                                [](TOTAAliasesFX& q) { q.SelectAliasesForSetup(2, oakCurrency, false); },
                                [](TOTAAliasesFX& q) { q.SelectAliasesForSetup(2, oakCancellationCode, false); },
                                [](TOTAAliasesFX& q) { q.SelectAliasesForSetup(2, oakNoType, false); },
                                [](TOTAAliasesFX& q) { q.SelectForNoTypeSetup(); },
                                [](TOTAAliasesFX& q) { q.SelectPrioritizedForSetup(2); },
                            });
    Add<TBaseQuery>(all,
                    {[](TBaseQuery& q) { TOTAAliasesFX::SelectPrioritizedRoomTypes(q, 2, QStringLiteral("DBL")); }});
    AddText(all, {[](TDbState&) { return TOTAAliasesFX::LookupStatement(oakRoomType); },
                  [](TDbState&) { return TOTAAliasesFX::LookupStatement(oakBookingChannel); }});
    // One function returns the statement for a list kind, an enumerator that belongs to the class.
    // Four kinds are named here one by one; there is no loop over the enumeration, so a kind added
    // to the class has to be added here as well.
    AddText(all, {[](TDbState&) { return TCustomerOTAFX::ListStatement(TCustomerOTAFX::alProducts); },
                  [](TDbState&) { return TCustomerOTAFX::ListStatement(TCustomerOTAFX::alTurnawayCodes); },
                  [](TDbState&) { return TCustomerOTAFX::ListStatement(TCustomerOTAFX::alRoomTypes); },
                  [](TDbState&) { return TCustomerOTAFX::ListStatement(TCustomerOTAFX::alContactPersons); }});
    // LocalListStatement gets the number 1 with the room types and -1 with the other kinds, so a
    // room type list without a number and the other lists with one are not composed.
    // OvernightProductsStatement takes neither a kind nor a number.
    AddText(all, {[](TDbState&) { return TOTAAliasesFX::LocalListStatement(oakRoomType, 1); },
                  [](TDbState&) { return TOTAAliasesFX::LocalListStatement(oakRate, -1); },
                  [](TDbState&) { return TOTAAliasesFX::LocalListStatement(oakNewsletter, -1); },
                  [](TDbState&) { return TOTAAliasesFX::LocalListStatement(oakPaymentType, -1); },
                  [](TDbState&) { return TOTAAliasesFX::LocalListStatement(oakGuestType, -1); },
                  [](TDbState&) { return TOTAAliasesFX::OvernightProductsStatement(); }});
    Add<TBaseQuery>(all, {[](TBaseQuery& q) { TFollowUPFX::SelectByCustomerNumber(q, 500); }});
    Add<TBaseQuery>(all, {[](TBaseQuery& q) { TUniversalLogFX::SelectByLink(q, 500); }});
    AddText(all, {[](TDbState&) { return TUniversalLogFX::InsertRowsSQL(3); }});
    Add<TBaseQuery>(
        all, {
                 [](TBaseQuery& q) {
                     // This setup fills the filters of the report: a period of one day, two
                     // follow-up types, one reservation type, the rule for owners, a list of users
                     // and the sort by name. The switches for additional information stay at their
                     // defaults and get a setup of their own.
                     TTodoReportSelect select;
                     select.ShowState = fussDate;
                     select.FromDate = kDay.date();
                     select.ToDate = kDay.date();
                     select.Types = {futReservation, futCleaning};
                     select.ReservationTypes = {rtSingle};
                     select.OwnerReservation = rorExcluded;
                     select.UserIdCSV = QStringLiteral("1,2");
                     select.SortMode = smName;
                     TFollowUPFX::SelectTodoReports(q, select);
                 },
                 [](TBaseQuery& q) {
                     // The counterpart to the filters above: three information switches are on,
                     // and period, types and users are not set. Columns and joins that the
                     // switches bring in are thereby composed without conditions around them.
                     TTodoReportSelect select;
                     select.ShowExtendedResInfo = select.ReservationNote = select.SalesNote = true;
                     TFollowUPFX::SelectTodoReports(q, select);
                 },
                 [](TBaseQuery& q) {
                     // The deposit report has its own record, with statuses and states as sets and
                     // the customers as a text list. Here filters and switches are set in one
                     // setup, so the joins for notes and arrival meet the conditions in the same
                     // statement.
                     TTodoDepositReportSelect select;
                     select.ShowState = fussDate;
                     select.FromDate = kDay.date();
                     select.ToDate = kDay.date();
                     select.ReservationTypes = {rtSingle};
                     select.ReservationStatuses = {rsConfirmed};
                     select.States = {fusNew};
                     select.CustomerNumberCSV = QStringLiteral("5,6");
                     select.ArrangementNote = select.ArrivalDate = true;
                     select.SortMode = smReference;
                     TFollowUPFX::SelectTodoReportsDeposit(q, select);
                 },
                 [](TBaseQuery& q) {
                     TFollowUPFX::SelectForMaintenanceReport(q, kDay.date(), kDay.date(), fussUntil,
                                                             QStringLiteral("1"), QStringLiteral("2"),
                                                             QStringLiteral("3"), ynNo, {fusNew}, smCompletedBy);
                 },
                 [](TBaseQuery& q) { TFollowUPFX::SelectForArrangementReport(q, 100); },
                 [](TBaseQuery& q) { TFollowUPFX::SetupForTableBookingForm(q, 100, 0, futLogReservation); },
                 [](TBaseQuery& q) { TFollowUPFX::SelectForContactsGrid(q, 100, 0, {futLogReservation}); },
                 [](TBaseQuery& q) { TFollowUPFX::SelectRoomOwnerChangeFollowup(q, QStringLiteral("1,2"), kDay); },
                 [](TBaseQuery& q) {
                     // The master select has a text list, a number and cdmUntil; the detail select
                     // in the next setup has a null text and cdmDate. Both forms of the date
                     // comparison occur, one in each, but not both for the same select.
                     TFollowUPFX::SelectSelectFieldsMaster(q, QStringLiteral("1"), 2, kDay.date(), cdmUntil);
                 },
                 [](TBaseQuery& q) { TFollowUPFX::SelectSelectFieldsDetail(q, QString(), kDay.date(), cdmDate, 4); },
             });
    // Halls were already listed further up. Add appends to the list, so a class can be taken up
    // again at any place; the samples of one class then do not lie next to each other.
    Add<THallFX>(all, {
                          [](THallFX& q) { q.SelectForCustomerInstructorHall(); },
                          [](THallFX& q) { q.OpenHalls(1, 44, QStringLiteral("1,2")); },
                          [](THallFX& q) { q.OpenHallsByHallType(QStringLiteral("1,2"), 2); },
                          [](THallFX& q) { q.OpenHallsByHotelNumberStr(QStringLiteral("0,2")); },
                          [](THallFX& q) {
                              // The staff select is narrowed by linked wares and then by resource
                              // types. If the condition on wares needs a join, the conditions of
                              // the third call have to follow behind it, which is checked because
                              // all three meet in one text.
                              q.SelectStaff();
                              q.SelectOnlyLinkedWares(44);
                              q.SelectResourceType({htrtWellness, htrtTable});
                          },
                          [](THallFX& q) { q.SelectForHallSetup(1); },
                          [](THallFX& q) { q.SelectForHallMove(1, 1, true, QDate(2024, 1, 10)); },
                          [](THallFX& q) { q.SelectForHallMoveSwitch(1, false, QDate()); },
                          [](THallFX& q) { q.SelectForHallCollectsSetup(); },
                          [](THallFX& q) { q.SelectForHallSubtypesSetup(); },
                      });
    Add<THallSubTypeXtabFX>(all, {[](THallSubTypeXtabFX& q) { q.OpenWithHallNumber(1); }});
    Add<THallTableSetupFX>(all, {[](THallTableSetupFX& q) { q.OpenWithHallNumber(1); }});
    Add<TPointOfSalesFX>(all, {
                                  [](TPointOfSalesFX& q) { q.SelectAll(); },
                                  [](TPointOfSalesFX& q) { q.SelectForSetup(); },
                                  [](TPointOfSalesFX& q) { q.SelectForRatesPlanDropDown(QStringLiteral("1,2"), true); },
                                  [](TPointOfSalesFX& q) { q.SelectForRatesPlanDropDown(QString(), true); },
                                  [](TPointOfSalesFX& q) {
                                      // The list, the number and both flags are given, and the
                                      // condition for active ones is added in a second call. The
                                      // last setup of this class calls the method with a null
                                      // text, 0 and cleared flags, and without that addition.
                                      q.SelectForReceptionDropDown(QStringLiteral("1,2"), 3, true, true);
                                      q.SelectOnlyActive();
                                  },
                                  [](TPointOfSalesFX& q) { q.SelectForReceptionDropDown(QString(), 0, false, false); },
                              });
    Add<TProductExtendedFX>(all, {[](TProductExtendedFX& q) { q.SelectForOnlineSorting(); }});
    Add<TProductHotelXtabFX>(all, {[](TProductHotelXtabFX& q) { q.SelectHotels(1); }});
    Add<TProductLogFX>(all, {[](TProductLogFX& q) { q.SelectForProductView(1, pltExchangeRate); }});
    Add<TProductFX>(all, {[](TProductFX& q) {
                              // p is given pointers to these lists, and the query composes its
                              // text after the setup has returned. Static lists are still there at
                              // that moment, while locals would be dead if the query reads through
                              // the pointers then. They are shared by all runs of this sample, so
                              // nobody may change them on the way.
                              static QList<int> roomTypes{5, 7};
                              static QList<int> colours{3};
                              static QList<int> grids{8, 9};
                              TProductSelectRatesParams p;
                              // Clear comes first, because a field it resets would be lost if it
                              // had been set before. It is also the call that connects the lists
                              // of room types and colours to the record.
                              p.Clear(&roomTypes, &colours);
                              p.HotelNumber = 1;
                              p.CustomerNumber = 10;
                              // The period is given as text in the form yyyymmdd, 1 to 5 March,
                              // while the arrival is a QDateTime. Texts of this form sort in the
                              // order of the days, so 20240301 is smaller than 20240305 as a text
                              // too and can be compared without a conversion.
                              p.StartDate = QStringLiteral("20240301");
                              p.EndDate = QStringLiteral("20240305");
                              p.ArrivalDate = kDay;
                              // Two adults and a child are three persons in all, for two pieces.
                              // The second setup has three adults and sets no child, so the same
                              // number of persons is composed with a child's part in the statement
                              // and without it.
                              p.AdultPAX = 2;
                              p.Child1PAX = 1;
                              p.Pieces = 2;
                              // The product types come as a text list with a negative entry, so
                              // the sign has to survive on the way into the statement. The second
                              // setup leaves this list alone and sets the single ProductType
                              // instead.
                              p.ProductTypes = QStringLiteral("-2,3");
                              p.SegmentNumberCSV = QStringLiteral("4");
                              p.POSNumberCSV = QStringLiteral("2");
                              p.MinimumDays = 1;
                              p.GroupDiscounted = true;
                              p.OnlyWithPrices = true;
                              // The grid list is connected by assignment, as Clear takes only the
                              // other two. It needs the same long life for the same reason. It has
                              // two entries where the colour list has one.
                              p.GridsColorIDList = &grids;
                              q.SelectForRatesPlan(p);
                          },
                          [](TProductFX& q) {
                              // Null pointers mean that there are no lists of room types and
                              // colours at all, so the method has to test the pointers before it
                              // reads them. The room type is given as the number 5, and
                              // SpecifyPerDay is on, while GroupDiscounted and OnlyWithPrices are
                              // not touched.
                              TProductSelectRatesParams p;
                              p.Clear(nullptr, nullptr);
                              p.ProductType = ptDayProduct;
                              p.StartDate = QStringLiteral("20240301");
                              p.EndDate = QStringLiteral("20240305");
                              p.AdultPAX = 3;
                              p.SpecifyPerDay = true;
                              p.RoomTypeNumber = 5;
                              p.SegmentNumberCSV = QStringLiteral("4");
                              q.SelectForRatesPlan(p);
                          }});
    Add<TProductFX>(all, {[](TProductFX& q) { q.SelectByOTARequestorId(70, true); },
                          [](TProductFX& q) { q.SelectByOTARequestorId(70, false); }});
    Add<TProductPOSXTabFX>(all, {[](TProductPOSXTabFX& q) { q.SelectForConditionReport(); }});
    AddText(all, {[](TDbState&) { return TProductPriceFX::ZeroPriceSQL(2); },
                  [](TDbState& AState) { return UpdateLogInfoStatement(AState.Dialect()); }});
    Add<TColorFX>(all, {
                           [](TColorFX& q) { q.SelectAll(); },
                           [](TColorFX& q) { q.SelectAllByHotelCustomer(10, 0); },
                           [](TColorFX& q) { q.SelectAllByHotelCustomer(10, 20); },
                           [](TColorFX& q) { q.SelectColorByHotel(20); },
                           [](TColorFX& q) { q.SelectOnlyAutoDayColor(); },
                           [](TColorFX& q) { q.SelectOnlyYieldColors(); },
                           [](TColorFX& q) { q.SelectWareGroupColor(); },
                           [](TColorFX& q) { q.SelectYieldAndAutoDayColor(); },
                           [](TColorFX& q) { q.SelectDescription(); },
                           [](TColorFX& q) { q.SelectYieldDays(1, QDate(2024, 3, 1), QDate(2024, 3, 31)); },
                           [](TColorFX& q) { q.SelectAvailabilityBands(10); },
                       });
    Add<TColorRGBFX>(all, {[](TColorRGBFX& q) { q.SelectColorIDByColor(255); }});
    Add<TColorHotelXTABFX>(all, {[](TColorHotelXTABFX& q) { q.SelectHotelCustomerNumber(10); }});
    // The periods are whole months by their first and last day: March with its 31 days, and
    // February 2024, a leap year, with 29. A date of 29 February is valid for such a year alone,
    // so the year cannot be changed here without the day.
    Add<TProductPriceFX>(
        all, {
                 [](TProductPriceFX& q) {
                     // SelectByDatePeriod has only the period as arguments, so the product number
                     // is put on the properties of the query beforehand. In the other order the
                     // select would be composed with whatever number the properties held.
                     q.Properties().SetProductNumber(1);
                     q.SelectByDatePeriod(QDate(2024, 3, 1), QDate(2024, 3, 31));
                 },
                 [](TProductPriceFX& q) { q.SelectExpireDate(1); },
                 [](TProductPriceFX& q) { q.SelectRoomTypesForCurrencyPlan(1, QDate(2024, 3, 1)); },
                 [](TProductPriceFX& q) { q.SelectForMonthTabPrice(QDate(2024, 2, 1), QDate(2024, 2, 29)); },
             });
    Add<TReservationMainFX>(all, {
                                     [](TReservationMainFX& q) { q.SelectWithResCount(); },
                                     [=](TReservationMainFX& q) {
                                         q.SelectForSOBReport(first, last, QStringLiteral("1,2"),
                                                              QStringLiteral("0,5"));
                                     },
                                 });
    Add<TReservationRoomLineFX>(
        all,
        {
            [](TReservationRoomLineFX& q) {
                // The second argument is -1 here and 0 in the next setup. A method that tests for
                // negative numbers and one that tests for zero treat these two differently, so
                // both are given. The search hotel is added to the first of them in a second call.
                q.SelectFromReservationNumber(1, -1);
                q.SelectBySearchHotelNumber(2);
            },
            [](TReservationRoomLineFX& q) { q.SelectFromReservationNumber(1, 0); },
            [](TReservationRoomLineFX& q) { q.SelectFromReservationRoomLineNumber(3); },
            [](TReservationRoomLineFX& q) { q.SelectFromReservationNumberNew(1, 2); },
            [](TReservationRoomLineFX& q) { q.SelectProductNumber(1, 2); },
            [](TReservationRoomLineFX& q) { q.SelectRoomNumber(1, 2); },
            [](TReservationRoomLineFX& q) { q.SelectRoomTypeNumber(1, 2); },
            [](TReservationRoomLineFX& q) { q.SelectKeySystem(1, 2); },
            [](TReservationRoomLineFX& q) { q.SelectHotelNumbersFromReservationNumber(1); },
            [](TReservationRoomLineFX& q) { q.SelectMinimumArrivalDate(1); },
            [](TReservationRoomLineFX& q) { q.GetInhouseReservations(3); },
            [](TReservationRoomLineFX& q) { q.SelectMissingOccupied(1); },
            [](TReservationRoomLineFX& q) { q.SelectForCleaningReport(); },
            [](TReservationRoomLineFX& q) { q.SelectForCleaningReportDep(); },
            [](TReservationRoomLineFX& q) { q.SelectForWeekPlanReport(QStringLiteral("0,5")); },
            [](TReservationRoomLineFX& q) { q.SelectForLastUpdDateStampUpdate(QStringLiteral("3,4"), QDate(), true); },
            [](TReservationRoomLineFX& q) {
                // The three flags for changes are on, but no date to compare with is set, nor a
                // period; the statement is composed with the default dates of the record. The
                // lists are texts, with two statuses and one entry in each of the others.
                TWeekPlanDetailParams params;
                params.Statuses = QStringLiteral("0,5");
                params.Types = QStringLiteral("0");
                params.HotelNumbers = QStringLiteral("1");
                params.Owner = rorExcluded;
                params.DateType = sfdtCancelDate;
                params.CreatedAfter = params.ModifiedAfter = params.CancelledAfter = true;
                q.SelectForWeekPlanReportDetail(params);
            },
        });
    Add<TReservationRoomLineXTabFX>(all, {
                                             [](TReservationRoomLineXTabFX& q) {
                                                 q.SelectByReservationNumber(1, -1);
                                                 q.SelectBySearchHotelNumber(2);
                                             },
                                             [](TReservationRoomLineXTabFX& q) { q.SelectLinkedExtendedInfo(3); },
                                             [](TReservationRoomLineXTabFX& q) {
                                                 q.SelectOthersWithSameLineNumberAndStatus(1, 3, QStringLiteral("1,5"));
                                             },
                                             [](TReservationRoomLineXTabFX& q) { q.SelectForProductChanger(4); },
                                         });
    // SelectLetterExtended is called with zeros behind the reference and then with three numbers,
    // 2, 45 and 11. The numbers differ, so it can be followed in the text which of them went into
    // which condition.
    Add<TRoomLineFX>(all, {
                              [](TRoomLineFX& q) { q.SelectByReference(1, 0); },
                              [](TRoomLineFX& q) { q.SelectLetterExtended(1, 0, 0, 0); },
                              [](TRoomLineFX& q) { q.SelectLetterExtended(1, 2, 45, 11); },
                          });
    Add<TRoomLinesFX>(all, {
                               [](TRoomLinesFX& q) { q.SelectForProduct(1, 0); },
                               [](TRoomLinesFX& q) { q.SelectForProduct(1, 2); },
                               [](TRoomLinesFX& q) { q.SelectJoined(1, 0, true); },
                               [](TRoomLinesFX& q) { q.SelectJoined(1, 2, false); },
                           });
    // A set of two statuses for the reservation setups below, copied into those that use it
    // through [=]. Some methods are also called with an empty set, so a list with members and the
    // case without any are both composed.
    const TReservationStatusSet active{rsConfirmed, rsInhouse};
    Add<TReservationFX>(
        all,
        {
            [](TReservationFX& q) { q.SelectForFolio(); },
            [](TReservationFX& q) { q.SelectByHotel(1); },
            [](TReservationFX& q) { q.SelectForLastUpdDateStampUpdate(QStringLiteral("3"), QDate(), false); },
            [](TReservationFX& q) { q.SelectMissingMainResCheckin(0); },
            [](TReservationFX& q) { q.SelectForApcoa(QDate(2024, 6, 12), QStringLiteral("0,5"), QStringLiteral("1")); },
            [](TReservationFX& q) { q.SelectForRoger(1, 0); },
            [](TReservationFX& q) { q.SelectForPronestorSync(1, QDate(), QDate(), false); },
            [](TReservationFX& q) {
                q.SelectForLoyaltyInsight(QStringLiteral("1"), QDate(2024, 6, 1), QDate(2024, 6, 9));
            },
            [](TReservationFX& q) {
                q.SelectForGuestReviewPro(QStringLiteral("1"), QDate(2024, 6, 1), QDate(2024, 6, 9));
            },
            [](TReservationFX& q) {
                // This report takes its period as yyyymmdd texts, 1 to 9 June. Its neighbours take
                // the same days as QDate; the two forms cannot be exchanged, since a QDate does
                // not turn into a text by itself.
                q.SelectForArrangementReport(QStringLiteral("20240601"), QStringLiteral("20240609"));
            },
            [](TReservationFX& q) {
                q.SelectForLeads(QDate(2024, 6, 1), QDate(2024, 6, 9), 1, rorExcluded, QStringLiteral("1"));
            },
            [](TReservationFX& q) {
                q.SelectForTurnAwayReport(QStringLiteral("1"), QStringLiteral("0"), QDate(2024, 6, 1),
                                          QDate(2024, 6, 9), rorOnly, QStringLiteral("4"));
            },
            [](TReservationFX& q) {
                q.SetupForAdvDepositReport(QDate(2024, 6, 1), QDate(2024, 6, 9), QStringLiteral("1"),
                                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("7"));
            },
            [](TReservationFX& q) {
                // Five texts follow the choice of the date, here the departure. The compiler
                // accepts them in any order. Only 300 and 3 can be recognised in the composed
                // text, as the other three are 1.
                q.SelectForProvisionReport(QDate(2024, 6, 1), QDate(2024, 6, 9), TReservationFX::dsoDeparture,
                                           QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("3"),
                                           QStringLiteral("1"), QStringLiteral("1"));
            },
            [](TReservationFX& q) { q.SelectForCourseCertificate(2, 0); },
            [](TReservationFX& q) { q.SelectMissingNameListCreate(QDate(2024, 6, 1), 101, 2); },
            [](TReservationFX& q) { q.Select4Folio(); },
            [](TReservationFX& q) { q.Select4Receipt(); },
            [](TReservationFX& q) { q.SelectBookedGuestList(); },
            [](TReservationFX& q) { q.SelectWithFirstLineNumber(7, -1); },
            [](TReservationFX& q) { q.SelectWithFirstLineNumber(7, 2); },
            [](TReservationFX& q) { q.SelectForCustomer(100, ctGuest); },
            [](TReservationFX& q) { q.SelectForCustomer(100, ctCompany); },
            [](TReservationFX& q) { q.SelectIsNamelistNeeded(7); },
            [=](TReservationFX& q) { q.SelectCount(active); },
            [](TReservationFX& q) { q.SelectCountTable(); },
            [=](TReservationFX& q) { q.SelectCourseCompanyCount(active); },
            [](TReservationFX& q) { q.SelectNoNamelist(); },
            [](TReservationFX& q) { q.SelectReservationTotalPrice(7, 0); },
            [](TReservationFX& q) { q.SelectReservationTotalPrice(7, 2); },
        });
    // The selections of the unattended jobs, the invoice view and guest mail.
    const QDate day(2024, 6, 10);
    // The view's main select is run with its number, two statuses and the flag, then with -1, no
    // statuses and the flag cleared. The guest mail further down has four flags in a row, given in
    // three patterns that between them set and clear each one.
    Add<TReservationFX>(
        all,
        {
            [=](TReservationFX& q) { q.SelectInvoiceViewMain(1, active, 2, day, day, true); },
            [=](TReservationFX& q) { q.SelectInvoiceViewMain(-1, {}, 3, day, day, false); },
            [=](TReservationFX& q) {
                // The period runs over three days counted by both ends, 10 to 12 June, where the
                // next setup has one day and the two flags the other way round. It also has 1 as
                // its number, against -1 there.
                q.SelectInvoiceViewHallTable(1, 11, active, 2, day, day.addDays(2), false, true);
            },
            [=](TReservationFX& q) { q.SelectInvoiceViewHallTable(-1, 11, active, 1, day, day, true, false); },
            [=](TReservationFX& q) { q.SelectForPreCharge(day, "1,2", "0", 11); },
            [=](TReservationFX& q) { q.SelectForPreCharge(day, "", "", 0); },
            [](TReservationFX& q) { q.SelectForPreChargeCreate(2, "1", "0,1", 11, 3); },
            [=](TReservationFX& q) { q.SelectForPreChargeLongStay(day, "1", "0", 11); },
            [](TReservationFX& q) { q.SelectForPreChargeLongStay(7, 1); },
            [=](TReservationFX& q) { q.SelectAutoCheckinReservations(day, 11, true, 0, "-1"); },
            [=](TReservationFX& q) { q.SelectAutoCheckinReservations(day, 0, false, 3, "4,5", 2); },
            [=](TReservationFX& q) { q.SelectAutoCheckoutReservations(day, 11, QTime(11, 0), 2, 0); },
            [=](TReservationFX& q) {
                // The last argument is a moment on the same day: 22:30 here and 08:00 in the next
                // setup. As it is passed in and not read from the clock, an evening and a morning
                // can be composed at any hour. The QTime before it is null in both; the setup
                // above gives 11:00 and leaves the moment to its default.
                q.SelectAutoCheckoutReservations(day, 11, QTime(), 0, 3, QDateTime(day, QTime(22, 30)));
            },
            [=](TReservationFX& q) {
                q.SelectAutoCheckoutReservations(day, 11, QTime(), 0, 2, QDateTime(day, QTime(8, 0)));
            },
            [=](TReservationFX& q) { q.SelectReservationsCapture(day); },
            [](TReservationFX& q) { q.SelectMainReservationsForGDPRMail(1, 30); },
            [](TReservationFX& q) { q.SelectSubReservationsForGDPRMail(1, 30); },
            [](TReservationFX& q) { q.SelectReservationsForGDPRMail(1, 30, 0, true, true, true, false); },
            [](TReservationFX& q) { q.SelectReservationsForGDPRMail(1, 30, 7, true, false, false, true); },
            [](TReservationFX& q) { q.SelectReservationsForGDPRMail(1, 30, 0, false, true, false, true); },
            [](TReservationFX& q) { q.SelectSMSReminderReservations(2, 11); },
            [](TReservationFX& q) { q.SelectSMSReminderReservations(2, 0); },
            [=](TReservationFX& q) {
                // The setup that follows passes "" for some texts and QString() for another. Made
                // into a QString, the first is empty but not null, the second is both. A method
                // must therefore test for an empty text with isEmpty(); isNull() would take "" for
                // a filter that was filled. The start of its period is a null date too.
                q.SelectForNoCRSConfirmation(day, day.addDays(7), "1", "0,1", "1,2", "ReferenceNumber",
                                             QStringLiteral("CONFIRMATION"), false);
            },
            [=](TReservationFX& q) { q.SelectForNoCRSConfirmation(QDate(), day, "", "0", "", "", QString(), true); },
            [=](TReservationFX& q) { q.SelectForRebookCRSCancelledRes(day, "1"); },
            [=](TReservationFX& q) { q.SelectNontransferedReservations(active); },
            [](TReservationFX& q) { q.SelectNontransferedReservations({}); },
        });
    // The reservation search in its shapes: AND and OR mode, each kind of
    // criterion, the line details and the visible columns; and the detail lookups.
    const auto search = [](std::function<void(TSearchReservationCriteria&)> ASetup, const char* AVisible) {
        // AVisible is a bare pointer, and the closure copies just that. It is enough because the
        // calls pass string literals, which last as long as the program; a pointer into a
        // temporary string would be dead when the sample runs. ASetup is copied as a whole.
        return [ASetup, AVisible](TReservationFX& q) {
            TSearchReservationCriteria criteria;
            ASetup(criteria);
            // The visible columns are one text with a semicolon before and after each name. Looked
            // up with both separators, ;Hotel; cannot be found inside a longer name. The criteria
            // are filled before this call, as the method reads them while it builds the query.
            q.SelectSearchResult(criteria, QString::fromLatin1(AVisible));
        };
    };
    // The first two searches have no criterion, once without and once with a visible column: WHERE
    // must not be left standing with nothing behind it. A later search gives the reference as
    // 5000/1,5001/0, in which a comma parts the entries and a slash the two numbers of an entry.
    Add<TReservationFX>(
        all,
        {
            search([](TSearchReservationCriteria&) {}, ""),
            search([](TSearchReservationCriteria&) {}, ";LASTNAME;"),
            search(
                [](TSearchReservationCriteria& c) {
                    // Criteria of the reservation itself: reference, group, status, type and
                    // hotels. BooleanFunction is not touched, so they are joined as the default
                    // has it, and the columns for hotel and room type have to be brought in by the
                    // same statement.
                    c.ReferenceNo = QStringLiteral("5000");
                    c.WholeGroup = true;
                    c.AltReferenceNo = QStringLiteral("A*");
                    c.GroupName = QStringLiteral("Choir");
                    c.ArrivalDate = kDay;
                    c.StatusSet = TReservationStatusSet{rsConfirmed};
                    c.TypeSet = TReservationTypeSet{rtGroup};
                    c.CancellationNumber = 3;
                    c.HotelNumbersSelected = QStringLiteral("1,2");
                    c.HotelCustomerNumbersSelected = QStringLiteral("101,102");
                },
                ";Hotel;RoomType;"),
            search(
                [](TSearchReservationCriteria& c) {
                    c.RoomNumber = 101;
                    c.ConfRoomNumber = 5;
                    // The card number keeps its leading zeros only as a text; as a number, 0042
                    // would be 42 and would no longer match a card that is stored with them.
                    c.CardNumber = QStringLiteral("0042");
                    c.CustomerNo = 7;
                    c.LastName = QStringLiteral("Hans");
                    c.FirstName = QStringLiteral("Eva");
                    // The phone number has a blank in the middle, while the search in OR mode
                    // further down has 1234. For the two to find the same guest, blanks have to be
                    // disregarded both in the criterion and in the stored number.
                    c.GuestPhone = QStringLiteral("12 34");
                    c.EMail = QStringLiteral("a@b");
                    c.Company = QStringLiteral("Acme");
                    c.AgencyContact = QStringLiteral("Bo");
                    c.Agent = QStringLiteral("Cy");
                    c.Address1 = QStringLiteral("Main");
                    // A range of postal codes, given as texts. Compared as texts, 2500 lies
                    // between 2000 and 2999, but so does 25, because the second character decides;
                    // lengths have to be equal for the order to be that of the numbers. In OR mode
                    // FromZipCode is 2* without an end, which is a pattern and not a range.
                    c.FromZipCode = QStringLiteral("2000");
                    c.ToZipCode = QStringLiteral("2999");
                    c.CountryID = 45;
                    c.AddressAnonymized = rorOnly;
                    c.GDPRApproveType = TGDPRatNewsLetter;
                    c.GDPRIsGeneralApprovementSet = ynNo;
                    // With an end date three days later the arrival becomes a period, 1 to 4
                    // March. The search before this one sets ArrivalDate without an end, so the
                    // two forms of the condition are composed separately.
                    c.ArrivalDate = kDay;
                    c.ArrivalEndDate = kDay.addDays(3);
                    c.ReturnSpec = true;
                },
                ""),
            search(
                [](TSearchReservationCriteria& c) {
                    // With bfOR the criteria are alternatives. AND binds more strongly than OR in
                    // SQL, so a OR b AND c is read as a OR (b AND c). A condition that has to hold
                    // in any case, such as the chosen hotel, must therefore stand outside brackets
                    // around the alternatives.
                    c.BooleanFunction = bfOR;
                    c.ReferenceNo = QStringLiteral("5000");
                    c.GroupName = QStringLiteral("Ch*");
                    c.RoomNumber = 101;
                    c.ConfRoomNumber = 5;
                    c.CancellationNumber = 3;
                    c.AltReferenceNo = QStringLiteral("A");
                    c.CustomerNo = 7;
                    c.CardNumber = QStringLiteral("0042");
                    c.LastName = QStringLiteral("Hans");
                    // Last and first name have the same text here, where the search in AND mode
                    // has two different ones. As alternatives they find a person who bears the
                    // word as either name; joined by AND they would ask for both at once.
                    c.FirstName = QStringLiteral("Hans");
                    c.GuestPhone = QStringLiteral("1234");
                    c.Company = QStringLiteral("Acme");
                    c.FromZipCode = QStringLiteral("2*");
                    c.AddressAnonymized = rorExcluded;
                    c.HotelNumbersSelected = QStringLiteral("1");
                },
                ""),
            search([](TSearchReservationCriteria& c) { c.ReferenceNo = QStringLiteral("5000/1,5001/0"); }, ""),
            [](TReservationFX& q) { q.SelectLinkedInfo(7, -1, false); },
            [](TReservationFX& q) { q.SelectLinkedInfo(7, -1, true); },
            [](TReservationFX& q) { q.SelectLinkedInfo(7, 1, false); },
            [](TReservationFX& q) { q.SelectWithLineNumber(7, -1); },
            [](TReservationFX& q) { q.SelectWithLineNumber(7, 1); },
            [](TReservationFX& q) { q.SelectWithRoomType(7, 0); },
            [](TReservationFX& q) { q.SelectForLineNumber(3); },
            [](TReservationFX& q) { q.SelectReservationDetails(7, 0, atGuest); },
            [](TReservationFX& q) { q.SelectForKeyCard(7, 1); },
            [](TReservationFX& q) { q.SelectReservationByEMail(QStringLiteral("a@b"), QStringLiteral("123"), 101); },
            [](TReservationFX& q) { q.SelectByStatusAndRoomNumber(5, 101, -1); },
            [](TReservationFX& q) { q.SelectNLHallGuests(7); },
            [](TReservationFX& q) { q.SelectSubRes(kDay, 7); },
            [](TReservationFX& q) {
                // One method serves several plans, and FunctionMode says which. The three setups
                // go through arrival, in-house and group, and each sets the dates that belong to
                // its mode: ArrivalDate, InhouseDate with its end, and ShowDate.
                TSelectMultiPurposeParams p;
                p.ReservationStatusSet = TReservationStatusSet{rsConfirmed};
                p.FunctionMode = mpfmArrival;
                p.ArrivalDate = kDay;
                p.ArrivalTime = 9;
                p.ShowBedAndBreakFast = true;
                p.IncludeBalance = true;
                p.OnlyNonAllocated = true;
                // A minimum of two rooms is a condition on a count. SQL does not allow an
                // aggregate in the WHERE of the same select, so this takes a HAVING or a select
                // within the select, and the other conditions must stay where they apply to single
                // rows.
                p.MinimumNumberOfRooms = 2;
                p.HotelNumber = 1;
                p.ExcludeResourceTypes = {rtrSummerhouse, rtrApartment};
                q.SelectForMultiPurposePlan(p);
            },
            [](TReservationFX& q) {
                TSelectMultiPurposeParams p;
                p.ReservationStatusSet = TReservationStatusSet{rsInhouse};
                p.FunctionMode = mpfmInhouse;
                p.ReferenceNumber = 7;
                p.GuestNumber = 1;
                // The in-house period is one day and the departure runs over three, 1 to 3 March.
                // Two periods in one statement mean two pairs of bounds, which must not share the
                // names of their placeholders if they are bound by name.
                p.InhouseDate = kDay;
                p.InhouseDateEnd = kDay;
                p.DepartureDate = kDay;
                p.DepartureDateEnd = kDay.addDays(2);
                p.IncludeAddress1 = true;
                q.SelectForMultiPurposePlan(p);
            },
            [](TReservationFX& q) {
                TSelectMultiPurposeParams p;
                p.ReservationStatusSet = TReservationStatusSet{rsConfirmed, rsInhouse};
                p.FunctionMode = mpfmGroup;
                p.ShowDate = kDay;
                // Hall reservations are included here and not in the two setups above. The mode is
                // the group plan with two statuses, and an arrival date is given besides the
                // ShowDate, so the statement has to cope with both.
                p.IncludeHallReservations = true;
                p.ArrivalDate = kDay;
                q.SelectForMultiPurposePlan(p);
            },
        });
    Add<TReservationReservationXtabFX>(all, {
                                                [](TReservationReservationXtabFX& q) { q.SelectForMultiArrLine(7); },
                                            });
    Add<TRoomBookingStatusInsaleFX>(all, {
                                             [](TRoomBookingStatusInsaleFX& q) {
                                                 q.SelectByRoomType(1, QStringLiteral("20240501"),
                                                                    QStringLiteral("20240531"), QStringLiteral("3,4"));
                                             },
                                         });
    Add<TAuditLogFX>(
        all, {
                 [](TAuditLogFX& q) { q.SelectForOTAOverbook(kDay.date(), 5); },
                 [](TAuditLogFX& q) {
                     // The view is filtered by two texts and asks for ware prices; the next setup
                     // leaves both texts open and asks for product prices. The kind of the log
                     // thus changes together with the filters.
                     q.SelectForAuditLogView(kDay.date(), kDay.date(), QStringLiteral("7"), QStringLiteral("1"),
                                             altWarePrice);
                 },
                 [](TAuditLogFX& q) { q.SelectForAuditLogView(kDay.date(), kDay.date(), {}, {}, altProductPrice); },
             });
    // The statistics' selections over their views.
    Add<TMISTableFX>(
        all,
        {
            [](TMISTableFX& q) {
                q.SelectForHoresta(QStringLiteral("1"), 10, kDay.date(), kDay.date(), gbtSegments, false, false);
            },
            [](TMISTableFX& q) { q.SelectForHorestaSum(QStringLiteral("1"), 10, kDay.date(), kDay.date(), false); },
            [](TMISTableFX& q) {
                q.SelectForRevParReport(QStringLiteral("1"), QStringLiteral("10"), kDay.date(), kDay.date(), false);
            },
            [](TMISTableFX& q) {
                // The value types are a set, with halls as its one member, and the two lists have
                // different numbers, 10 and 9. The call is the same in form as the product
                // turnover below, which takes its value types as a set within a record.
                q.SelectForHallPaxReport(kDay.date(), kDay.date(), {mvtHalls}, QStringLiteral("10"),
                                         QStringLiteral("9"));
            },
            [](TMISTableFX& q) {
                q.SelectForPriceYourRoomReport(kDay.date(), kDay.date(), 1, true, false, rorExcluded);
            },
            [](TMISTableFX& q) { q.SelectForTarnixReport(10, kDay.date(), kDay.date(), false); },
            [](TMISTableFX& q) {
                // Three value types stand here as separate arguments, one for rooms, one for halls
                // and one for segments, and not as a set. Their order matters as much as their
                // values. The argument passed as {} is default-constructed and so left open.
                q.SelectMISReportData(kDay.date(), kDay.date(), svtRooms, svtHalls, svtSegments, QStringLiteral("5"),
                                      QStringLiteral("9"), {}, tttAvgPersManagementBudget, QStringLiteral("1"), rorOnly,
                                      false);
            },
            [](TMISTableFX& q) {
                // The arguments are a record that belongs to the class. The chain gives From and
                // To the same day. Cancel date, hotel name and the sort by segment are chosen
                // together, so the column for the hotel has to fit a result that is sorted by
                // something else.
                TMISTableFX::TProductTurnoverArgs args;
                args.FromDate = args.ToDate = kDay.date();
                args.ValueTypeSet = {mvtRooms};
                args.PerCancelDate = true;
                args.IncludeHotelName = true;
                args.Sort = mptsSegment;
                q.SelectForProductTurnoverReport(args);
            },
        });
    Add<TStatisticLeadsFX>(
        all, {
                 [](TStatisticLeadsFX& q) {
                     q.OpenBetweenDates(kDay.date(), kDay.date(), slEarlyCheckout, 1, QStringLiteral("5"));
                 },
                 [](TStatisticLeadsFX& q) {
                     // The order clause speaks of the table as sl, so it fits only a statement
                     // that gives the table this alias. Renaming the alias in the method would
                     // break its callers without a compile error. The kind is left undefined here,
                     // where the call above asks for early checkouts.
                     q.SetupForLeadsPlan(kDay.date(), slUndefined, 1, kDay.date(), QStringLiteral("5,6"),
                                         QStringLiteral("0"), QStringLiteral("ORDER BY sl.StatisticLeadsId"));
                 },
             });
    Add<TAuditLogFX>(all, {
                              [](TAuditLogFX& q) { q.SelectForLineDeletions(10, QDate(2024, 5, 1)); },
                              [](TAuditLogFX& q) { q.SelectForCorrections(QDate(2024, 5, 1)); },
                          });
    Add<TCustomerFX>(all, {
                              [](TCustomerFX& q) { q.SelectLinkedCustomers(100); },
                          });
    Add<TWareGroupFX>(all, {
                               [](TWareGroupFX& q) { q.SelectWithWareType(QStringLiteral("1,2")); },
                           });
    Add<TTransactionFX>(all, {
                                 [](TTransactionFX& q) { q.SelectForBillSpecTranfer(true); },
                                 [](TTransactionFX& q) { q.SelectForBillSpecTranfer(false); },
                             });
    Add<TUISettingFX>(all, {
                               [](TUISettingFX& q) { q.SelectAllById(); },
                           });
    Add<TReportArchiveFX>(all, {
                                   [](TReportArchiveFX& q) { q.SelectForReport(QDate(2024, 5, 1), 1); },
                               });
    Add<TReportAutomationFX>(all, {
                                      [](TReportAutomationFX& q) {
                                          // Two report types, the number 1 and the flag are given
                                          // here; the next setup passes no type, 0 and the flag
                                          // cleared. The first text has the conditions, the second
                                          // shows what is left without them.
                                          q.SelectForReportAutomationView({rartDebtor, rartCashBox}, 1, true);
                                      },
                                      [](TReportAutomationFX& q) { q.SelectForReportAutomationView({}, 0, false); },
                                      [](TReportAutomationFX& q) {
                                          // SelectForHotel is followed by the condition for active
                                          // entries here and stands alone with 0 further down. The
                                          // added condition has to find its place behind the one
                                          // on the hotel.
                                          q.SelectForHotel(1);
                                          q.SelectOnlyActive();
                                      },
                                      [](TReportAutomationFX& q) { q.SelectForHotel(0); },
                                      [](TReportAutomationFX& q) { q.SelectById(1); },
                                      [](TReportAutomationFX& q) {
                                          q.SelectForReportGenerateSchedule({rarptPattern, rarptSecurity}, kDay, kDay);
                                      },
                                  });
    Add<TReportAutomationLogFX>(all, {
                                         [](TReportAutomationLogFX& q) { q.SelectForReportAutomation(); },
                                     });
    Add<TReportAutomationFTPSettingFX>(all, {
                                                [](TReportAutomationFTPSettingFX& q) { q.SelectAllByName(); },
                                            });
    {
        // The report lines of each kind, plain and with every list and choice.
        const auto args = [](TChosenChildFormType AKind, bool AEverything) {
            // Kind and period are set in either form. The plain form leaves the rest at the
            // defaults of the record and so gives the report of somebody who picks a kind and a
            // day. The full form puts its conditions and columns on top of that.
            TTransactionReportArgs a;
            a.Kind = AKind;
            a.BeginDate = a.EndDate = QDate(2024, 5, 1);
            if (AEverything) {
                a.PaymentOnly = ynYes;
                a.Moved = ynNo;
                a.Deleted = ynYes;
                a.FirstLinesOnly = a.KeyCard = a.IncludeDeletionNote = a.TransferAsWare = true;
                a.TableTransactionsOnly = a.IncludeAccountReceivable = true;
                // This switch is turned off where its neighbours are turned on, so the amounts in
                // the full form are asked for without VAT. It has to be set by itself, outside the
                // chains of true.
                a.IncludingVAT = false;
                a.SortByUser = true;
                // One literal reaches five lists from right to left. With two entries each, the
                // lists show their separators in the text; the two fields in the next line get a
                // single entry, so both lengths occur in the same statement.
                a.DepartmentCSV = a.UserCSV = a.WareGroupCSV = a.WareCSV = a.ProjectCodeCSV = QStringLiteral("1,2");
                a.HotelCustomerCSV = a.TableNumbers = QStringLiteral("1000");
                // The times narrow the one day of the report to the hours from 08:00 to 12:00. In
                // this form with two digits the texts sort like the times; without the leading
                // zero, 8:00 would come after 12:00.
                a.FromTime = QStringLiteral("08:00");
                a.ToTime = QStringLiteral("12:00");
            }
            return a;
        };
        // args is captured by name and copied into each closure, because it ends with this block.
        // Three kinds in a plain and a full form make six samples; the look-up by transaction
        // number at the end needs no arguments record.
        Add<TTransactionReportFX>(
            all, {
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftSettlement, false)); },
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftSettlement, true)); },
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftTurnover, false)); },
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftTurnover, true)); },
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftTransactions, false)); },
                     [args](TTransactionReportFX& q) { q.SelectReport(args(ccftTransactions, true)); },
                     [](TTransactionReportFX& q) { q.SelectFolioByGlobalTransactionNumber(1, 2); },
                 });
    }
    Add<TAllocationProfileFX>(all, {
                                       [](TAllocationProfileFX& q) { q.SelectProfile(2, 1); },
                                       [](TAllocationProfileFX& q) { q.SelectWithHotelNumber(1); },
                                   });
    Add<TAllocationProfileRoomFX>(all, {
                                           [](TAllocationProfileRoomFX& q) { q.SelectWithRoomAndRoomType(); },
                                       });
    // The room lists of each period with every filter, and the look-ups they make.
    const auto roomList = [](TRoomListPeriod APeriod) {
        // Returns a new record at each call, so a setup can go on changing its own without
        // touching another. Statuses and types have two entries, -1 and 0, as a list common to the
        // room setups; whatever else a list needs is added by the setup that calls this.
        TRoomListCriteria criteria;
        criteria.Period = APeriod;
        criteria.Statuses = {-1, 0};
        criteria.Types = {-1, 0};
        return criteria;
    };
    Add<TMemQueryTableFX>(all,
                          {
                              [](TMemQueryTableFX& q) {
                                  TNameListCriteria criteria;
                                  criteria.Statuses = {-1, 0};
                                  criteria.Types = {-1, 0};
                                  criteria.HotelNumbers = {1};
                                  criteria.Products = {1};
                                  criteria.IncludeNotes = true;
                                  criteria.PerDay = true;
                                  criteria.DayRoomLaterThan = QStringLiteral("18:00");
                                  // Before 18:00 and after 08:00 make a window over the day when
                                  // both are set, so the two conditions have to be joined by AND.
                                  // DayRoomLaterThan holds the same 18:00 and is a separate
                                  // condition, which cannot be told from the upper end by its
                                  // value.
                                  criteria.ArrivalTimeBefore = QStringLiteral("18:00");
                                  criteria.ArrivalTimeAfter = QStringLiteral("08:00");
                                  q.InitializeQuery(criteria);
                              },
                              [=](TMemQueryTableFX& q) {
                                  TRoomListCriteria criteria = roomList(rlpArrival);
                                  criteria.HotelNumbers = {1};
                                  criteria.ArrivalTimeBefore = QStringLiteral("18:00");
                                  criteria.ArrivalTimeAfter = QStringLiteral("08:00");
                                  criteria.RoomIds = {1};
                                  // Rooms are listed and reservations without a room are asked for
                                  // as well. If the missing room is a NULL, an IN list does not
                                  // match it, so it needs a condition of its own, joined with the
                                  // list by OR and put in brackets.
                                  criteria.NoRoom = true;
                                  criteria.Customers = {1};
                                  criteria.Products = {1};
                                  // The braces are assigned to Allotments, and the list then
                                  // travels leftwards through the other eight fields. They need
                                  // compatible types for this. All of them hold the number 1, so a
                                  // mix-up of two filters would not show in the text.
                                  criteria.GuestNumbers = criteria.Segments = criteria.GuestTypes =
                                      criteria.PointsOfSale = criteria.CampaignCodes = criteria.ProjectCodes =
                                          criteria.RoomTypes = criteria.PaymentTypes = criteria.Allotments = {1};
                                  criteria.GroupNames = {QStringLiteral("G")};
                                  criteria.GroupList = true;
                                  criteria.IncludeNotes = criteria.NotesPerHotel = criteria.IncludeDeposit = true;
                                  // OwnerRule and CourseMainRule are 0 in this setup and 1 in the
                                  // next. Zero is assigned on purpose here: it is a rule like 1,
                                  // and a method that tested the fields for being non-zero would
                                  // take it for no rule.
                                  criteria.OwnerRule = 0;
                                  criteria.IncludeOwnerReservations = false;
                                  criteria.GroupSeparator = criteria.DayPrices = true;
                                  criteria.CourseMainRule = 0;
                                  q.InitializeQueryRooms(criteria);
                              },
                              [=](TMemQueryTableFX& q) {
                                  // The list of departures has few filters and concentrates on the
                                  // switches for owners and exclusions. Other than for arrivals,
                                  // no hotel is named, so the statement is composed without a list
                                  // of hotels.
                                  TRoomListCriteria criteria = roomList(rlpDeparture);
                                  criteria.OwnerRule = 1;
                                  criteria.OwnerRoomsOnly = criteria.ExcludeButton = criteria.ExcludeGuest = true;
                                  criteria.CourseMainRule = 1;
                                  q.InitializeQueryRooms(criteria);
                              },
                              [=](TMemQueryTableFX& q) {
                                  // The third period, guests in house, widens its list by day
                                  // reservations and by guests who leave. Such additions are
                                  // alternatives to the condition on the period and have to be
                                  // bracketed with it, or they would override the filters on
                                  // status and type.
                                  TRoomListCriteria criteria = roomList(rlpInHouse);
                                  criteria.IncludeDayReservations = true;
                                  criteria.IncludeDepartureOnInhouse = true;
                                  criteria.DayRoomLaterThan = QStringLiteral("18:00");
                                  q.InitializeQueryRooms(criteria);
                              },
                              [](TMemQueryTableFX& q) { q.SelectRoomIds({QStringLiteral("101")}); },
                              [](TMemQueryTableFX& q) {
                                  // The look-up takes several numbers at once, so one statement
                                  // can serve all rows of a list where a single number would mean
                                  // a query per row. Two entries are enough to show the separator.
                                  q.SelectBalances({1, 2});
                              },
                              [](TMemQueryTableFX& q) { q.SelectDayNotes(QDate(2024, 6, 10), QDate(2024, 6, 11)); },
                          });
    const auto halls = [] {
        // The counterpart of roomList for the hall setups in the following list. It sets no
        // period, which stays at the default of the record, and names one hotel. The chain gives
        // statuses and types the same two entries.
        THallListCriteria criteria;
        criteria.Statuses = criteria.Types = {-1, 0};
        criteria.HotelNumbers = {1};
        return criteria;
    };
    // The room lists' member, address and loyalty columns, their extras, and the
    // hall lists' collecting halls, office figures, course certificates and
    // booked pax.
    Add<TMemQueryTableFX>(
        all, {
                 [=](TMemQueryTableFX& q) {
                     TRoomListCriteria criteria = roomList(rlpArrival);
                     criteria.AdditionalInfo = criteria.FlagText = criteria.MemberInfo = criteria.Loyalty = true;
                     criteria.LoyaltyTier = QStringLiteral("Gold");
                     // The member numbers are a list of texts, not of numbers as most filters
                     // here. They have to be quoted or bound one by one in the statement, and keep
                     // leading zeros if they have any.
                     criteria.LoyaltyMemberIds = {QStringLiteral("600123")};
                     q.InitializeQueryRooms(criteria);
                 },
                 [](TMemQueryTableFX& q) {
                     q.SelectExtras({1, 2});
                 },
                 [](TMemQueryTableFX& q) {
                     q.SelectReceivedDeposits({1, 2});
                 },
                 [=](TMemQueryTableFX& q) {
                     THallListCriteria criteria = halls();
                     // The hall setups in this list switch on one pair of additions each: linked
                     // halls with the office figures, the name list with certificates, and booked
                     // pax with the plenum. A text that fails points to its pair; how the pairs
                     // work together is not composed here.
                     criteria.Linked = criteria.Office = true;
                     q.InitializeQueryHalls(criteria);
                 },
                 [=](TMemQueryTableFX& q) {
                     THallListCriteria criteria = halls();
                     criteria.NameList = criteria.Certificates = true;
                     q.InitializeQueryHalls(criteria);
                 },
                 [=](TMemQueryTableFX& q) {
                     THallListCriteria criteria = halls();
                     criteria.BookedPax = criteria.OnlyPlenum = true;
                     q.InitializeQueryHalls(criteria);
                 },
             });
    // The list of new, changed and cancelled reservations with its switches,
    // and the stay totals it reads; an optimized room list; the hall lists'
    // arrangement lines of several days.
    Add<TMemQueryTableFX>(
        all, {
                 [=](TMemQueryTableFX& q) {
                     TRoomListCriteria criteria = roomList(rlpArrival);
                     criteria.FromDate = QStringLiteral("20240601");
                     criteria.ToDate = QStringLiteral("20240605");
                     criteria.NewChanged = true;
                     // Five kinds of log entry are asked for here and one in the next setup. The
                     // entries are further narrowed by who logged them and by the kinds they go
                     // with, each a list of its own, so the same log may have to be looked at in
                     // more than one condition.
                     criteria.LogKinds = {1, 2, 3, 4, 5};
                     criteria.LoggedBy = criteria.WithKinds = {1};
                     // The arrival is 10 June, while the period above is 1 to 5 June. In the list
                     // of changes the two are different things, as a reservation can be changed
                     // days before its guests arrive; with equal dates a mix-up would not show.
                     criteria.ArrivalFrom = criteria.ArrivalTo = QStringLiteral("20240610");
                     criteria.MinTotalRooms = 2;
                     criteria.HallPax = criteria.TablePax = true;
                     q.InitializeQueryRooms(criteria);
                 },
                 [=](TMemQueryTableFX& q) {
                     TRoomListCriteria criteria = roomList(rlpArrival);
                     // From and To are the same day, where the setup above has five days. The
                     // switches for persons and for the current status are on, and totals and pax
                     // are left out, so the two setups share little beyond NewChanged.
                     criteria.FromDate = criteria.ToDate = QStringLiteral("20240601");
                     criteria.NewChanged = criteria.WithPersons = criteria.CurrentStatus = true;
                     criteria.LogKinds = {1};
                     q.InitializeQueryRooms(criteria);
                 },
                 [](TMemQueryTableFX& q) {
                     q.SelectStayTotals({1, 2});
                 },
                 [=](TMemQueryTableFX& q) {
                     TRoomListCriteria criteria = roomList(rlpInHouse);
                     // The optimized form is asked for with the in-house period and nothing else,
                     // so it can be compared with the in-house list further up, which is composed
                     // without this switch.
                     criteria.Optimized = true;
                     q.InitializeQueryRooms(criteria);
                 },
                 [](TMemQueryTableFX& q) {
                     q.SelectArrangementLines({1, 2}, QStringLiteral("20240601"), QStringLiteral("20240605"));
                 },
             });
    // The hall lists' statement with every filter, and their empty halls.
    Add<TMemQueryTableFX>(all, {
                                   [](TMemQueryTableFX& q) {
                                       // The record is built from scratch here and not taken from
                                       // halls, since that closure sets hotels, which the later
                                       // setups of this list want left open. The filters with the
                                       // number 1 are all lists of one entry, and the chains copy
                                       // them from right to left.
                                       THallListCriteria criteria;
                                       criteria.Statuses = criteria.Types = {-1, 0};
                                       criteria.HotelNumbers = criteria.HallTypes = {1};
                                       criteria.HallNumbers = criteria.Customers = criteria.Products = {1};
                                       criteria.PointsOfSale = criteria.ResourceKinds = {1};
                                       criteria.ArrivalTimeBefore = QStringLiteral("18:00");
                                       criteria.ArrivalTimeAfter = QStringLiteral("08:00");
                                       criteria.OnlyTables = criteria.ShowRoomName = true;
                                       criteria.ShowRoomNumber = criteria.OnlyPlenum = true;
                                       q.InitializeQueryHalls(criteria);
                                   },
                                   [](TMemQueryTableFX& q) {
                                       THallListCriteria criteria;
                                       // The period is named here, while the other hall setups
                                       // leave it at its default. Reservations are picked by their
                                       // reference, without a hotel, and the notes and the deposit
                                       // are added to the columns.
                                       criteria.Period = rlpInHouse;
                                       criteria.Statuses = criteria.Types = {-1, 0};
                                       criteria.ReferenceNumbers = {1};
                                       criteria.IncludeNotes = criteria.TableSetupNote = true;
                                       criteria.IncludeDeposit = criteria.GroupSeparator = true;
                                       criteria.CourseMainRule = 0;
                                       q.InitializeQueryHalls(criteria);
                                   },
                                   [](TMemQueryTableFX& q) {
                                       THallListCriteria criteria;
                                       criteria.Statuses = criteria.Types = {-1, 0};
                                       // A single hall, 14, with the three switches for products
                                       // and screen. CourseMainRule is 1, where the setup before
                                       // has 0, so both rules are composed for halls as well as
                                       // for rooms.
                                       criteria.HallNumbers = {14};
                                       criteria.ProductRoom = criteria.ProductHall = criteria.ScreenHall = true;
                                       criteria.CourseMainRule = 1;
                                       q.InitializeQueryHalls(criteria);
                                   },
                                   [](TMemQueryTableFX& q) {
                                       THallListCriteria criteria;
                                       criteria.Statuses = criteria.Types = {-1, 0};
                                       criteria.Customers = {1};
                                       // Two kinds of name list are on at once, for the guests and
                                       // for the hall rooms, with a condition on customers. The
                                       // restriction to entries with IATA is a condition that no
                                       // other hall setup sets.
                                       criteria.NameList = criteria.HallRoomNameList = true;
                                       criteria.IncludeNotes = criteria.OnlyWithIATA = true;
                                       q.InitializeQueryHalls(criteria);
                                   },
                                   [](TMemQueryTableFX& q) { q.SelectEmptyHalls({1}); },
                               });
    Add<TReceiptFX>(all, {
                             [](TReceiptFX& q) {
                                 // The bill reports above are given an empty record; here the
                                 // hotels are filled, and the report is a different one, by
                                 // customer. The remaining fields keep their defaults, so the
                                 // hotel is the one condition that comes from this setup.
                                 TBillReportRec rec;
                                 rec.HotelCsv = QStringLiteral("1");
                                 q.SelectForBillPerCustomerReport(rec);
                             },
                             [](TReceiptFX& q) {
                                 // The deposits once more, in a mixture that the full and bare
                                 // calls above leave out: a first list, the hotels and one further
                                 // text are filled, while the flag is cleared and the last two
                                 // texts are null. The gap among the filters must not leave a
                                 // stray AND.
                                 q.SelectForAccountReceivableDeposits(kDay, QStringLiteral("10"), dsmDate, kDay,
                                                                      QStringLiteral("1,2"), false,
                                                                      QStringLiteral("100"), QString(), QString());
                             },
                         });
    // The list leaves as a value, and its closures hold copies of everything they took from this
    // function. They can therefore be run after it has returned, and again after the default state
    // has been changed to another engine.
    return all;
}

} // namespace vendrix
