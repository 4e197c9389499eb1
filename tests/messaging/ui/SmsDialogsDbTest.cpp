// The printed send state of a text sent to a group, on a database of both engines
// (the layout is looked for among the stored templates first): the report's header
// and each message's country code, phone number, status and text.

#include "ReportEngineFixture.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "messaging/SMSGroupSend.h"
#include "reports/engine/Report.h"
#include "schema/DatabaseSchema.h"
#include "support/GoldenFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

using SmsDialogsReport = TPoolTest;

TEST_F(SmsDialogsReport, ThePrintedSendStateHoldsEveryMessageWithItsStatus)
{
    {
        TXStateGuard work(QStringLiteral("SmsDialogsReport"));
        TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
        work.Commit();
    }
    const QList<TSMSSendStateRow> rows{
        {QStringLiteral("45"), QStringLiteral("20305678"), QStringLiteral("OK"),
         QStringLiteral("Ok welcome to Hotel Nord")},
        {QStringLiteral("45"), QStringLiteral("20305679"), QStringLiteral("Send error"),
         QStringLiteral("Fail welcome to Hotel Nord")},
        {QStringLiteral("46"), QStringLiteral("70123456"), QStringLiteral("Blank tag,Send error"),
         QStringLiteral(" welcome to Hotel Nord, your room is ready from 14:00 and the code of the door is sent "
                        "in a text of its own when the room is ready")},
    };
    TSMSGroupSend::TReportOfRows report = TSMSGroupSend::Report(rows);
    const QTemporaryDir folder;
    const QString printed = test::PdfTextOf(*report.Report, folder.filePath(QStringLiteral("sms-send-state.pdf")),
                                            QString());
    for (const TSMSSendStateRow& row : rows)
        EXPECT_TRUE(printed.contains(row.PhoneNumber)) << printed.toStdString();
    EXPECT_TRUE(TGoldenCase(QStringLiteral("messaging"), QString())
                    .Matches(printed.toUtf8(), QStringLiteral("sms-send-state.txt")));
}

} // namespace vendrix
