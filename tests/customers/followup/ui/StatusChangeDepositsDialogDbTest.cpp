// The deposit dialog of a status change or a recalculation as the running program
// fills it: the folio screens' override dialog shows the proposal and gives back
// what was saved; Cancel gives nothing back.

#include "customers/followup/DepositDialog.h"
#include "customers/followup/ui/RegisterFollowupForms.h"
#include "folio/screens/RegisterScreensForms.h"
#include "folio/screens/OverrideDepositDialog.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QApplication>
#include <QTimer>

namespace vendrix {

namespace {

class StatusChangeDepositsDialog : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        THotelSetupTX::CacheClear(true);
        // As the program's start-up registers the windows.
        RegisterScreensForms();
        RegisterFollowupForms();
    }
    // Answers the dialog once it is up: Save (after AEdit) or Cancel.
    static void AnswerWhenShown(bool ASave, std::function<void(TOverrideDepositDialogForm&)> AEdit = {})
    {
        QTimer::singleShot(0, [ASave, AEdit] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TOverrideDepositDialogForm*>(w); form && form->isVisible()) {
                    if (AEdit)
                        AEdit(*form);
                    ASave ? form->SaveButtonClick() : form->CancelButtonClick();
                    return;
                }
            ADD_FAILURE() << "the dialog is not shown";
        });
    }
};

const QDateTime kDue(QDate(2026, 8, 1), QTime(0, 0));

TEST_F(StatusChangeDepositsDialog, TheOverrideDialogShowsTheProposalAndGivesBackWhatWasSaved)
{
    const auto proposal = [] {
        TDepositProposal p;
        p.Rows.push_back({5, QStringLiteral("Pay 200"), TCurrency::FromDouble(200), kDue});
        p.Rows.push_back({6, QStringLiteral("Pay 50"), TCurrency::FromDouble(50), kDue.addDays(10)});
        return p;
    };
    int shownRows = 0;
    QString firstNote;
    TDepositProposal cancelled = proposal();
    AnswerWhenShown(false, [&](TOverrideDepositDialogForm& AForm) {
        TRowSet& rows = AForm.GetDataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            ++shownRows;
        rows.First();
        firstNote = rows.FieldByName(QStringLiteral("Note")).toString();
    });
    EXPECT_FALSE(AskDepositProposal(cancelled));
    EXPECT_FALSE(cancelled.Saved);
    EXPECT_EQ(shownRows, 2) << "the dialog showed the proposal";
    EXPECT_EQ(firstNote, QStringLiteral("Pay 200"));
    EXPECT_EQ(cancelled.Rows[1].Amount, TCurrency::FromDouble(50)) << "a cancelled answer changes nothing";

    TDepositProposal saved = proposal();
    AnswerWhenShown(true);
    ASSERT_TRUE(AskDepositProposal(saved));
    ASSERT_EQ(saved.Rows.size(), 2u);
    EXPECT_EQ(saved.Rows[0].Amount, TCurrency::FromDouble(200));
    EXPECT_EQ(saved.Rows[0].Date.date(), kDue.date());
    EXPECT_EQ(saved.Rows[1].RuleNumber, 6);
    EXPECT_EQ(saved.Rows[1].Note, QStringLiteral("Pay 50"));

    TDepositProposal empty;
    EXPECT_FALSE(AskDepositProposal(empty)) << "no rows, no dialog";
}

} // namespace

} // namespace vendrix
