#include "reports/RegisterReports.h"

#include "reports/CashBoxReportXX.h"
#include "reports/ReportFormRegistry.h"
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
    // The report windows register their types as they come; the frame itself runs
    // no report of its own.
    TReportFormRegistry::Register(rartCashBox, QStringLiteral("CashBoxReportForm"), [](const QString& ASettingsName) {
        return std::make_unique<TCashBoxReportXX>(ASettingsName);
    });
}

} // namespace vendrix
