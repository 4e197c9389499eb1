// A fiscal bill's one copy is the copy that came out: a copy whose print dialog
// was cancelled prints nothing and leaves the bill's copy unused (the X/Z
// report's receipt copies count the used ones), so the copy printed after it
// is the bill's copy.

#include "ReceiptOutputFixture.h"
#include "reports/engine/ReportPrinting.h"

namespace vendrix {

namespace {

using ReceiptOutputCopy = TReceiptOutputTest;

} // namespace

TEST_F(ReceiptOutputCopy, ACopyThatDidNotComeOutLeavesTheBillsOneCopyUnused)
{
    TReceiptCX controller;
    const int key = BilledInCash(controller);
    const QString copyPrinted = QStringLiteral("SELECT COALESCE(CopyPrinted, 0) FROM Invoice WHERE PkInvoice = %1")
                                    .arg(key);
    int asked = 0;
    bool answer = false;
    SetReportPrintDialog([&](const QString&, TReportPrintChoice& AChoice) {
        ++asked;
        AChoice.Printer = QStringLiteral("TM-T88");
        return answer;
    });
    struct Step {
        const char* Name;
        bool Chosen; // the print dialog's answer
        size_t Jobs;
        int CopyPrinted;
    };
    const Step steps[] = {
        {"the print dialog cancelled: nothing came out", false, 0, 0},
        {"printed: the bill's copy", true, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        answer = s.Chosen;
        const int before = asked;
        // No printer named: the print dialog chooses it.
        EXPECT_EQ(controller.ReprintInvoice(key, bptCopy, QString()), rcfNone);
        EXPECT_EQ(asked, before + 1);
        EXPECT_EQ(spooler.Jobs.size(), s.Jobs);
        EXPECT_EQ(Scalar(copyPrinted), s.CopyPrinted);
        spooler.Jobs.clear();
    }
    SetReportPrintDialog({});
}

} // namespace vendrix
