#include "reports/GiftCertificateReportXX.h"
#include "reports/RegisterReports.h"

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
#include "folio/manager/EarlyPayoutLead.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

void RegisterReports()
{
    // ReportArchive gains HotelCustomerNumber; the catalogue adds the columns a
    // table lacks.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("REPORT_ARCHIVE_HOTEL"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Adding the hotel of archived reports"));
                                          TDatabaseSchema::CreateCatalogueTables(&state);
                                      });
    // Teller gains FileHash, the content hash of an imported settlement file.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("TELLER_FILE_HASH"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Adding the hash of imported settlement files"));
                                          TDatabaseSchema::CreateCatalogueTables(&state);
                                      });
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kDebtorReportMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateDebtorReportObjects(state); });
    // The statistics' views and the functions they and the audit trail's reads call.
    RegisterMISProcedures();
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kMISObjectsMigration),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Making the statistics' views"));
                                          TDatabaseSchema::CreateSqlFunctions(&state);
                                          CreateMISViews(state);
                                      });
    // The folio's early pay-out leaves an early-departure lead of one room.
    TEarlyPayoutLead::Write().Install(
        [](TDbState* AState, int AReferenceNumber, int AGuestNumber, int APax, const QDate& ASystemDate) {
            TStatisticLeadsFX::WriteToDB(AState, slEarlyCheckout, ASystemDate, AReferenceNumber, AGuestNumber, 1, APax);
        });
    // The report windows register their types as they come; the frame itself runs
    // no report of its own.
    TReportFormRegistry::Register(rartCashBox, QStringLiteral("CashBoxReportForm"), [](const QString& ASettingsName) {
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
                                          return std::make_unique<TDebtorReportXX>(kind, ASettingsName);
                                      });
    for (const auto& [type, kind] : {std::pair{rartSettlement, ccftSettlement}, std::pair{rartTurnover, ccftTurnover},
                                     std::pair{rartTransactions, ccftTransactions}})
        TReportFormRegistry::Register(
            type, TTSCommonXX::SettingsName(kind),
            [kind = kind](const QString& ASettingsName) { return std::make_unique<TTSCommonXX>(ASettingsName, kind); });
    for (const auto& [type, kind] : {std::pair{rartTurnoverPerHour, srtTurnoverPerHour},
                                     std::pair{rartTurnoverPerTimeInterval, srtTurnoverPerTimeInterval}})
        TReportFormRegistry::Register(type, QStringLiteral("TurnoverPerHourReportForm"),
                                      [kind = kind](const QString& ASettingsName) {
                                          return std::make_unique<TTurnoverPerHourXX>(ASettingsName, kind);
                                      });
}

} // namespace vendrix
