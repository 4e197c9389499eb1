/*
 * Hooks the report code into the rest of the program by handing over callables: the reader of the
 * open tables, the schema migration steps, the writer of early-departure leads and one factory per
 * report type. The work inside a lambda waits until its receiver calls it with a state or a
 * settings name, so registering a step does not yet change a table. The count of open tables sits
 * behind a wrapper that turns a failed read into no value, so a result of nullopt and a result of
 * zero tables mean different things to the settlement.
 */
#include "reports/GiftCertificateReportXX.h"
#include "reports/RegisterReports.h"
#include "core/OrvantaException.h"
#include "core/Log.h"

#include "reports/BillReportXX.h"
#include "reports/CashBoxReportXX.h"
#include "reports/DebtorReportFX.h"
#include "reports/DebtorReportXX.h"
#include "reports/ReportBillSumXX.h"
#include "reports/ReportFormRegistry.h"
#include "reports/StatisticLeadsFX.h"
#include "reports/procedures/MISProcedures.h"
#include "reports/TSCommonXX.h"
#include "reports/TurnoverReportXX.h"
#include "restaurant/Table.h"
#include "settings/HotelSetupTX.h"
#include "folio/manager/EarlyPayoutLead.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// The settlement's open tables: the in-house tables of the hotels and hall types
// on the system date whose folio balance is not 0, counted and added up.
std::optional<TOpenTableTotals> CountOpenTables(const QString& AHotelNumberCSV, const QString& AHallTypeCSV)
{
    // The list is loaded, its balances are updated and then it is walked once; count and total
    // come from the same pass and so agree with each other.
    TTable tables;
    // A hotel list that is empty or holds blanks alone goes on as "-1"; any other list is passed
    // exactly as it came, untrimmed.
    tables.LoadData(AHotelNumberCSV.trimmed().isEmpty() ? QStringLiteral("-1") : AHotelNumberCSV,
                    TReservationStatusSet{rsInhouse}, THotelSetupTX::SystemDateGet(), false, false, AHallTypeCSV,
                    QString());
    // Must stay ahead of the walk, which adds up the Balance column of this same list.
    tables.UpdateSaldo();
    TRowSet& list = tables.List();
    const int balance = list.FieldIndex(QStringLiteral("Balance"));
    TOpenTableTotals totals;
    // Without a Balance column the totals go back as they were made. That is still a value, so the
    // caller does not take it for a failed read.
    if (balance < 0)
        return totals;
    for (list.First(); !list.Eof(); list.Next()) {
        const QVariant field = list.FieldValue(balance);
        const TCurrency value = field.userType() == qMetaTypeId<TCurrency>() ? field.value<TCurrency>()
                                                                             : TCurrency::FromDouble(field.toDouble());
        if (value == TCurrency())
            continue;
        // A negative balance counts as open too and lowers the total: balances of 12.50, 0 and
        // -2.50 give a Count of 2 and a Total of 10.00.
        ++totals.Count;
        totals.Total += value;
    }
    return totals;
}

// A read that fails leaves the region out of the report, which prints all the same.
std::optional<TOpenTableTotals> OpenTablesOfTheDay(const QString& AHotelNumberCSV, const QString& AHallTypeCSV)
{
    // Exception and what derives from it end here, after a log entry with the message; anything
    // else thrown passes through to the caller.
    try {
        return CountOpenTables(AHotelNumberCSV, AHallTypeCSV);
    } catch (const Exception& e) {
        Log().Add(letError, QStringLiteral("TTSCommonXX.OpenTables"),
                  QStringLiteral("The open tables of the day could not be read: %1").arg(e.Message()));
        return std::nullopt;
    }
}

} // namespace

void RegisterReports()
{
    // A plain function pointer is handed over, so the wrapper's parameters and return type have to
    // match what TTSCommonXX declares.
    TTSCommonXX::SetOpenTables(&OpenTablesOfTheDay);
    // ReportArchive gains HotelCustomerNumber; the catalogue adds the columns a
    // table lacks.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("REPORT_ARCHIVE_HOTEL"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          // The progress callback may be empty, and calling it
                                          // then would fail, hence the test before the text is
                                          // reported.
                                          if (progress)
                                              progress(QStringLiteral("Adding the hotel of archived reports"));
                                          // The call names no table, so this step and
                                          // TELLER_FILE_HASH do the same work; they differ in
                                          // their name and progress text.
                                          TDatabaseSchema::CreateCatalogueTables(&state);
                                      });
    // Teller gains FileHash, the content hash of an imported settlement file.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("TELLER_FILE_HASH"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Adding the hash of imported settlement files"));
                                          TDatabaseSchema::CreateCatalogueTables(&state);
                                      });
    // Unlike the steps around it, this one leaves the progress parameter unnamed and reports no
    // text.
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kDebtorReportMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateDebtorReportObjects(state); });
    // The statistics' views and the functions they and the audit trail's reads call.
    RegisterMISProcedures();
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kMISObjectsMigration),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Making the statistics' views"));
                                          // The functions are made before the views, because the
                                          // views call them; keep this order when adding objects
                                          // to the step.
                                          TDatabaseSchema::CreateSqlFunctions(&state);
                                          CreateMISViews(state);
                                      });
    // The folio's early pay-out leaves an early-departure lead of one room.
    TEarlyPayoutLead::Write().Install(
        [](TDbState* AState, int AReferenceNumber, int AGuestNumber, int APax, const QDate& ASystemDate) {
            // The hook and WriteToDB order their arguments differently: the date comes last in the
            // hook but before the reference number here, and the constant 1 is the number of
            // rooms, followed by the persons. Numbers swapped here would still compile.
            TStatisticLeadsFX::WriteToDB(AState, slEarlyCheckout, ASystemDate, AReferenceNumber, AGuestNumber, 1, APax);
        });
    // The report windows register their types as they come; the frame itself runs
    // no report of its own.
    TReportFormRegistry::Register(rartCashBox, QStringLiteral("CashBoxReportForm"), [](const QString& ASettingsName) {
        // The factory makes a new controller for each call and gives its ownership to the caller;
        // the settings name is passed on as received.
        return std::make_unique<TCashBoxReportXX>(ASettingsName);
    });
    TReportFormRegistry::Register(rartBillJournal, TBillReportXX::SettingsName(), [](const QString& ASettingsName) {
        return std::make_unique<TBillReportXX>(ASettingsName);
    });
    TReportFormRegistry::Register(rartBillSum, TReportBillSumXX::SettingsName(), [](const QString& ASettingsName) {
        return std::make_unique<TReportBillSumXX>(ASettingsName);
    });
    TReportFormRegistry::Register(
        rartGiftCertificate, TGiftCertificateReportXX::SettingsName(),
        [](const QString& ASettingsName) { return std::make_unique<TGiftCertificateReportXX>(ASettingsName); });
    // Both debtor kinds run under the debtor report's settings.
    for (const auto& [type, kind] :
         {std::pair{rartDebtor, drtDebtor}, std::pair{rartDebtorOwnerBalance, drtOwnerBalance}})
        TReportFormRegistry::Register(type, TDebtorReportXX::SettingsName(drtDebtor),
                                      [kind = kind](const QString& ASettingsName) {
                                          // The init-capture copies the kind into the factory,
                                          // which is called long after the loop variable is gone;
                                          // C++17 also does not let a structured binding be
                                          // captured by its bare name. For rartDebtorOwnerBalance
                                          // the window thus gets drtOwnerBalance, though its
                                          // settings name is the one of drtDebtor.
                                          return std::make_unique<TDebtorReportXX>(kind, ASettingsName);
                                      });
    // Here the settings name is asked for with the type's own kind, in contrast to the debtor pair
    // above.
    for (const auto& [type, kind] : {std::pair{rartSettlement, ccftSettlement}, std::pair{rartTurnover, ccftTurnover},
                                     std::pair{rartTransactions, ccftTransactions}})
        TReportFormRegistry::Register(
            type, TTSCommonXX::SettingsName(kind),
            [kind = kind](const QString& ASettingsName) { return std::make_unique<TTSCommonXX>(ASettingsName, kind); });
    // Both types are registered under one settings name, so the captured kind is what tells their
    // windows apart.
    for (const auto& [type, kind] : {std::pair{rartTurnoverPerHour, srtTurnoverPerHour},
                                     std::pair{rartTurnoverPerTimeInterval, srtTurnoverPerTimeInterval}})
        TReportFormRegistry::Register(type, QStringLiteral("TurnoverPerHourReportForm"),
                                      [kind = kind](const QString& ASettingsName) {
                                          return std::make_unique<TTurnoverPerHourXX>(ASettingsName, kind);
                                      });
}

} // namespace vendrix
