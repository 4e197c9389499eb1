// "Economy in Balance?": whether the hotel's receivables, in-house balances and
// deposits agree, shown on pnlBalanceEconomy over the main window; the master
// login may post the deposit differences of every folio in one unit of work.

#include "core/Dialog.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "shell/mainwindow/ActionUpdateRules.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Builds a hidden panel of read-only amounts once, then fills, centres and shows it each time the
// balance check runs. The check fetches five sums from TTransactionFX, lets TActionUpdateRules
// derive the remaining figures and the red flags, and writes each one to its edit by object name.
// The panel then stays open beside normal work until Ok or a successful posting hides it.
struct TEconomyEdit {
    const char* Name;
    // Null for a row without a label; otherwise marked for translation here and translated by tr
    // when the row is built.
    const char* Caption;
};

// The panel's currency edits, top to bottom.
constexpr TEconomyEdit kEconomyEdits[] = {
    {"edDebtorAll", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Debtor All")},
    {"edDebtorDeposit", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Debtor Deposit")},
    {"edDebtorBalance", nullptr},
    {"edInhouseBalance", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Inhouse Balance")},
    {"edInhouseDifference", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Inhouse Difference")},
    {"edDueDepositBalance", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Due deposit Balance")},
    {"edWantedDepositBalance", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Wanted deposit Balance")},
    {"edDepositBalance", nullptr},
    {"edDebtorDeposit2", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Debtor Deposit")},
    {"edDepositDifference", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Deposit Difference")},
    {"edTotalDifference", QT_TRANSLATE_NOOP("vendrix::TMainForm", "Total Difference")},
};

// Finds the edit by the name given in kEconomyEdits. A name that differs between the table and the
// call is skipped without a message, so the two must be changed together.
void ShowAmount(QWidget* APanel, const char* AName, TCurrency AValue, bool ARed)
{
    auto* edit = APanel->findChild<QLineEdit*>(QLatin1String(AName));
    if (!edit)
        return;
    edit->setText(AValue.ToString());
    QPalette palette = edit->palette();
    // The normal colour is written back as well, since the same edits serve every check and would
    // otherwise stay red after a difference is gone.
    palette.setColor(QPalette::Text, ARed ? QColor(Qt::red) : QApplication::palette().color(QPalette::Text));
    edit->setPalette(palette);
}

} // namespace

void TMainForm::BuildEconomyCheck()
{
    aliServiceEconomyInBalance = FollowLanguage(new QAction(this), "vendrix::TMainForm",
                                                QT_TR_NOOP("Economy in Balance?"));
    aliServiceEconomyInBalance->setObjectName(QStringLiteral("aliServiceEconomyInBalance"));
    connect(aliServiceEconomyInBalance, &QAction::triggered, this, &TMainForm::aliServiceEconomyInBalanceExecute);

    auto* panel = new QFrame(this);
    pnlBalanceEconomy = panel;
    panel->setObjectName(QStringLiteral("pnlBalanceEconomy"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panel);
    auto* form = new QFormLayout;
    column->addLayout(form);
    for (const TEconomyEdit& e : kEconomyEdits) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(e.Name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        form->addRow(e.Caption ? tr(e.Caption) : QString(), edit);
    }
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    auto* post = new QPushButton(tr("Post Dep Diff"), panel);
    post->setObjectName(QStringLiteral("btnPostDepositDiff"));
    auto* ok = new QPushButton(tr("Ok"), panel);
    ok->setObjectName(QStringLiteral("btnOk"));
    buttons->addWidget(post);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    connect(post, &QPushButton::clicked, this, &TMainForm::btnPostDepositDiffClick);
    connect(ok, &QPushButton::clicked, this, &TMainForm::btnOkClick);
    // No layout places this panel in the window, so it gets its size here; the centring at each
    // check relies on it.
    panel->adjustSize();
    panel->hide();
}

void TMainForm::aliServiceEconomyInBalanceExecute()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the cursor back if the query or a later step throws; the panel is then not shown by
    // this run.
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    TLoginSMX* login = GetLoginSMX();
    TCurrency inhouse, due, wanted, debtorAll, debtorDeposit;
    TTransactionFX::BalanceEconomy(TXState::GetDefaultState(), login->HotelCustomerNumber(), inhouse, due, wanted,
                                   debtorAll, debtorDeposit);
    const TActionUpdateRules::TEconomyInBalance e = TActionUpdateRules::EconomyInBalance(
        inhouse, due, wanted, debtorAll, debtorDeposit, login->SignedIn() && login->IsMasterLogin());
    QWidget* panel = pnlBalanceEconomy;
    ShowAmount(panel, "edDebtorAll", e.DebtorAll, false);
    ShowAmount(panel, "edDebtorDeposit", e.DebtorDeposit, false);
    ShowAmount(panel, "edDebtorBalance", e.DebtorBalance, false);
    ShowAmount(panel, "edInhouseBalance", e.InhouseBalance, false);
    ShowAmount(panel, "edInhouseDifference", e.InhouseDifference, e.InhouseDifferenceRed);
    ShowAmount(panel, "edDueDepositBalance", e.DueDepositBalance, false);
    ShowAmount(panel, "edWantedDepositBalance", e.WantedDepositBalance, false);
    ShowAmount(panel, "edDepositBalance", e.DepositBalance, false);
    ShowAmount(panel, "edDebtorDeposit2", e.DebtorDeposit2, false);
    ShowAmount(panel, "edDepositDifference", e.DepositDifference, e.DepositDifferenceRed);
    ShowAmount(panel, "edTotalDifference", e.TotalDifference, e.TotalDifferenceRed);
    if (auto* post = panel->findChild<QPushButton*>(QStringLiteral("btnPostDepositDiff")))
        post->setEnabled(e.PostDepositDiffEnabled);
    // Positions are relative to the main window, the panel's parent: in a window of 1200 by 800, a
    // panel of 300 by 400 goes to 450, 200.
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    panel->raise();
    // The cursor is restored by hand before the message box, which would otherwise open under the
    // wait cursor. Dismissing the guard first keeps it from restoring a second time, which could
    // remove another caller's cursor.
    cursor.dismiss();
    QApplication::restoreOverrideCursor();
    if (e.TotalDifferenceRed)
        TDialog::MessageDLGCenter(this, tr("Yikes, it does not balance :-("), mtInformation, TMsgDlgButtons{mbOK});
}

void TMainForm::btnPostDepositDiffClick()
{
    TLoginSMX* login = GetLoginSMX();
    // Only the master login posts corrections of every folio.
    if (!login->SignedIn() || !login->IsMasterLogin())
        return;
    // Every folio's repair in one unit of work: a folio the procedure refuses
    // leaves all of them as they were, and the panel stays with the figures.
    try {
        TXStateGuard unit(ClassName() + QStringLiteral(".btnPostDepositDiffClick"));
        TTransactionFX::PostDepositDiffAll(unit.State());
        // The last step of the unit: a throw from here or from the posting leads to the error
        // message and the early return, so the panel is hidden only after a completed commit.
        unit.Commit();
    } catch (const std::exception& e) {
        TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
        return;
    }
    pnlBalanceEconomy->hide();
}

void TMainForm::btnOkClick()
{
    pnlBalanceEconomy->hide();
}

} // namespace vendrix
