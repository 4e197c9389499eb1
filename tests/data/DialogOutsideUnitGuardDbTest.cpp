// Every dialog first asks whether its thread holds a unit of work open: a box
// shown inside one fails the running test (the program logs an error instead),
// naming the unit and the box; outside a unit, and once the unit ended, the box
// is shown and nothing is reported.

#include "core/Dialog.h"
#include "data/PoolFixture.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <functional>
#include <gtest/gtest-spi.h>

namespace vendrix {

namespace {

class DialogOutsideUnitGuard : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    TRecordingPrompter prompter;
};

// The ways a box is asked for, each with the title the report gives it.
const struct {
    const char* Name;
    std::function<void()> Show;
    const char* Title;
} kBoxes[] = {
    {"information box", [] { TDialog::MessageDLGCenter(QStringLiteral("Saved")); }, "Saved"},
    {"question with a default button",
     [] {
         TDialog::MessageDLGCenter(nullptr, QStringLiteral("Delete the line?\rIt is on no bill."), mtConfirmation,
                                   TMsgDlgButtons{mbYes, mbNo}, mrNo, 0);
     },
     "Delete the line?"},
    {"question with a default button value",
     [] {
         TDialog::MessageDLGCenter(nullptr, QStringLiteral("Print the bill?"), mtConfirmation,
                                   TMsgDlgButtons{mbYes, mbNo}, 0, mbYes);
     },
     "Print the bill?"},
    {"box with captions",
     [] {
         TDialog::FeedBackMessageDialog(QStringLiteral("Which printer?"), mtConfirmation,
                                        {QStringLiteral("Bar"), QStringLiteral("Kitchen")}, 0, 1);
     },
     "Which printer?"},
};

TEST_F(DialogOutsideUnitGuard, ABoxInsideAUnitOfWorkFailsTheTestNamingTheUnitAndTheBox)
{
    for (const auto& box : kBoxes) {
        SCOPED_TRACE(box.Name);
        const std::string expected = std::string("Dialog \"") + box.Title
                                     + "\" shown inside unit of work \"DialogOutsideUnit.Probe\"";
        TXStateGuard unit(QStringLiteral("DialogOutsideUnit.Probe"));
        EXPECT_NONFATAL_FAILURE(box.Show(), expected);
        unit.Rollback();
    }
    EXPECT_EQ(prompter.Messages.size(), 4) << "each box is shown all the same";
}

TEST_F(DialogOutsideUnitGuard, ABoxOutsideAUnitOrAfterItEndedReportsNothing)
{
    for (const auto& box : kBoxes) {
        SCOPED_TRACE(box.Name);
        box.Show();
        {
            TXStateGuard unit(QStringLiteral("DialogOutsideUnit.Probe"));
            unit.Commit();
        }
        box.Show();
        {
            TXStateGuard unit(QStringLiteral("DialogOutsideUnit.Probe"));
        }
        box.Show();
    }
    EXPECT_EQ(prompter.Messages.size(), 12);
}

TEST_F(DialogOutsideUnitGuard, TheProgramLogsABoxInsideAUnitAsAnErrorAndShowsIt)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TDialog::SetDialogInsideUnit(nullptr);
    {
        TXStateGuard unit(QStringLiteral("DialogOutsideUnit.Probe"));
        TDialog::MessageDLGCenter(QStringLiteral("Saved"));
    }
    SetGlobalLog(nullptr);
    ASSERT_EQ(log.Posted.size(), 1u);
    const TStringListLog& entry = log.Lines(0);
    EXPECT_EQ(entry.EntryType, letError);
    EXPECT_EQ(entry.MethodName, QStringLiteral("TDialog.CheckOutsideUnit"));
    EXPECT_EQ(entry.StringList,
              QStringList{QStringLiteral("Dialog \"Saved\" shown inside unit of work \"DialogOutsideUnit.Probe\"")});
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Saved")});
}

} // namespace

} // namespace vendrix
