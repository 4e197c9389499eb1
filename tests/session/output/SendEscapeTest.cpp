// The cash-drawer kick and the choice of an installed printer, on a spooler that
// records its jobs: control codes decoded to exact bytes, the repeat count, the
// printer equal to the requested name before one that merely contains it, and a
// missing printer told to the user only on the GUI thread.

#include "core/Dialog.h"
#include "session/output/PrinterFX.h"
#include "support/QtPrinters.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrintSpooler.h"

#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

class TRecordingPrompter : public TDialogPrompter {
public:
    TRecordingPrompter() { TDialog::SetPrompter(this); }
    ~TRecordingPrompter() override { TDialog::SetPrompter(nullptr); }
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrOk;
    }
    QStringList Messages;
};

QByteArray Bytes(std::initializer_list<int> AValues)
{
    QByteArray out;
    for (int v : AValues)
        out.append(char(v));
    return out;
}

TEST(SendEscape, ControlCodesBecomeExactRawBytes)
{
    const QByteArray feed = Bytes({0x1B, 'd', 8});
    struct Case {
        const char* Code;
        int Count;
        int Jobs;
        QByteArray Data;
    } cases[] = {
        // own count 2 beats the caller's; [p is ESC p, markers give their bytes
        {"2[p0[25][250]", 1, 2, Bytes({0x1B, 'p', '0', 25, 250}) + feed},
        // the three spellings of a marker
        {"[p[0][007][0025][0250]", 1, 1, Bytes({0x1B, 'p', 0x1B, '0', ']', 7, 25, 250}) + feed},
        // no bracket: sent as it is, the caller's count of times
        {"ABC", 3, 3, QByteArray("ABC") + feed},
        // a bare ESC p goes out without the feed
        {"[p", 2, 2, Bytes({0x1B, 'p'})},
        // out of range stays text; a marker's bracket byte is data, not ESC
        {"[256][91]", 1, 1, Bytes({0x1B, '2', '5', '6', ']', '['}) + feed},
        // text before the first bracket that is no number is not a count
        {"x[p7", 2, 2, Bytes({0x1B, 'p', '7'}) + feed},
        // text in Windows-1252
        {"\xE2\x82\xAC\xC3\xA9", 1, 1, Bytes({0x80, 0xE9}) + feed},
        // a count of 0 sends nothing
        {"0[p", 1, 0, {}},
    };
    for (const Case& c : cases) {
        TRecordingPrintSpooler spooler({QStringLiteral("Receipt")});
        const bool sent = TPrinterFX::SendEscape(QStringLiteral("Receipt"), QString::fromUtf8(c.Code), c.Count);
        EXPECT_EQ(sent, c.Jobs > 0) << c.Code;
        ASSERT_EQ(int(spooler.Jobs.size()), c.Jobs) << c.Code;
        for (const auto& job : spooler.Jobs) {
            EXPECT_EQ(job.Data.toHex(' '), c.Data.toHex(' ')) << c.Code;
            EXPECT_TRUE(job.Raw);
            EXPECT_EQ(job.DocumentName, "Bell");
        }
    }
}

TEST(SendEscape, AnEmptyCodeSendsNothing)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Receipt")});
    TRecordingPrompter prompter;
    EXPECT_FALSE(TPrinterFX::SendEscape(QStringLiteral("Receipt"), QString(), 1));
    EXPECT_TRUE(spooler.Jobs.empty());
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

TEST(SendEscape, TheEqualPrinterIsChosenBeforeOneThatContainsTheName)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Receipt2"), QStringLiteral("RECEIPT"), QStringLiteral("Bar")});
    ASSERT_TRUE(TPrinterFX::SendEscape(QStringLiteral("Receipt"), QStringLiteral("[p"), 1));
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    EXPECT_EQ(spooler.Jobs[0].Printer, "RECEIPT");

    spooler.Jobs.clear();
    ASSERT_TRUE(TPrinterFX::SendEscape(QStringLiteral("ceipt"), QStringLiteral("[p"), 1));
    EXPECT_EQ(spooler.Jobs[0].Printer, "Receipt2") << "without an equal name the first containing one";
}

// A refused job logs the printers the spooler has, named as what they are on
// this system, not as another system's printer list.
TEST(SendEscape, ARefusedJobLogsTheInstalledPrintersWithoutAnotherSystemsName)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Bar")});
    spooler.FailWith = QStringLiteral("Printer is offline");
    TRecordingPrompter prompter;
    TRecordingLog log;
    SetGlobalLog(&log);
    EXPECT_FALSE(TPrinterFX::SendEscape(QStringLiteral("bar"), QStringLiteral("2[p"), 1));
    SetGlobalLog(nullptr);
    bool listed = false;
    for (const auto& entry : log.Posted) {
        EXPECT_FALSE(entry->MethodName.contains(QStringLiteral("Windows"))) << entry->MethodName.toStdString();
        listed = listed || entry->MethodName.endsWith(QStringLiteral("installed printers"));
    }
    EXPECT_TRUE(listed);
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_FALSE(prompter.Messages[0].contains(QStringLiteral("Windows"))) << prompter.Messages[0].toStdString();
}

TEST(SendEscape, AMissingPrinterOrARefusedJobIsToldOnTheGuiThreadAndAnsweredFalse)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Bar")});
    TRecordingPrompter prompter;
    EXPECT_FALSE(TPrinterFX::SendEscape(QStringLiteral("Receipt"), QStringLiteral("[p"), 1));
    EXPECT_EQ(prompter.Messages, QStringList{"Requested Printer not found.\rRequested Printer by Orvanta: Receipt"});

    spooler.FailWith = QStringLiteral("Printer is offline");
    EXPECT_FALSE(TPrinterFX::SendEscape(QStringLiteral("bar"), QStringLiteral("2[p"), 1));
    ASSERT_EQ(prompter.Messages.size(), 2);
    EXPECT_EQ(prompter.Messages[1], "Printer is offline\rRequested Printer by Orvanta: bar\rSelected printer: Bar");

    bool sent = true;
    std::thread worker([&] { sent = TPrinterFX::SendEscape(QStringLiteral("Receipt"), QStringLiteral("[p"), 1); });
    worker.join();
    EXPECT_FALSE(sent);
    EXPECT_EQ(prompter.Messages.size(), 2) << "no message box off the GUI thread";
}

TEST(ExtractPrinterName, PrefersTheEqualNameThenTheCopyOutsideASession)
{
    TRecordingPrintSpooler spooler(
        {QStringLiteral("Kitchen (redirected 2) SESSION 3"), QStringLiteral("Kitchen HP"), QStringLiteral("Bar")});
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("Kitchen")), "Kitchen HP");
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("bar")), "Bar") << "one candidate";
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("Office")), "Office") << "none: the part itself";
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("Bar on desk")), "Bar") << "contained in the part";

    spooler.Installed = {QStringLiteral("Kitchen SESSION 1"), QStringLiteral("Kitchen"), QStringLiteral("KITCHEN 2")};
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("Kitchen")), "Kitchen");
    spooler.Installed = {QStringLiteral("Kitchen SESSION 1"), QStringLiteral("Kitchen SESSION 2")};
    EXPECT_EQ(TPrinterFX::ExtractPrinterName(QStringLiteral("Kitchen")), "Kitchen SESSION 1");
}

} // namespace

} // namespace vendrix
