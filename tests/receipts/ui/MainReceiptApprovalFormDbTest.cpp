// The approval window of a printed bill offscreen: closed without a choice it
// stays and asks for one; a choice is told once and closes it.

#include "core/Dialog.h"
#include "receipts/ui/BillAprovalForm.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class MainReceiptApprovalForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last. The prompter is a member of this
        // fixture and TDialog only gets its address, so TearDown takes the pointer back before the
        // member is destroyed.
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    TRecordingPrompter prompter;
};

} // namespace

TEST_F(MainReceiptApprovalForm, ClosingWithoutAChoiceIsRefusedUntilAButtonIsPressed)
{
    // The QPointer turns null when the form is deleted, which lets the test ask later whether the
    // window still exists.
    QPointer<TBillAprovalForm> form = new TBillAprovalForm;
    QList<QObject*> told;
    form->ButtonClick = [&](QObject* ASender) { told << ASender; };
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    const struct {
        const char* Why;
        std::function<void()> Close;
    } attempts[] = {
        {"closed", [&] { form->close(); }},
        {"Escape", [&] { QTest::keyClick(form, Qt::Key_Escape); }},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.Why);
        // Emptied for each attempt, so the comparison below demands exactly one message per
        // attempt.
        prompter.Messages.clear();
        attempt.Close();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Please make the choice first.")});
        EXPECT_TRUE(told.isEmpty());
    }

    QPushButton* yes = form->BtnYes();
    prompter.Messages.clear();
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(told, QList<QObject*>{yes}) << "the choice is told once";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << "a choice closes without asking";
    // The test runs no event loop that would carry out a deleteLater, so the deferred deletion is
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "the window frees itself";
}

} // namespace vendrix
