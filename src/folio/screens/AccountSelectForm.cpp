/*
 * Shows a tick list of ledger accounts and hands the ticked ones back as a comma list. FSelection
 * holds the accounts and their ticks; FList only mirrors it, filled by Fill and written back by
 * ItemChanged. FCheckedAccountCSV is the caller's copy, read by LoadAccounts and replaced only
 * when Ok is clicked. The account types and the comma list therefore have to be set before the
 * first show, which loads them.
 */
#include "folio/screens/AccountSelectForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/Dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vendrix {

namespace {
constexpr int kRowHeight = 20;
} // namespace

TAccountSelectForm::TAccountSelectForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("AccountSelectForm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(tr("Select Accounts"));
    auto* title = new QLabel(tr(" Select Account"), this);
    title->setObjectName(QStringLiteral("TitleLabel1"));
    title->setProperty(ModuleColorProperty, true);
    FGroup = new QGroupBox(tr("Accounts"), this);
    FGroup->setObjectName(QStringLiteral("gbAccounts"));
    FList = new TOrvantaCheckListBox(FGroup);
    FList->setObjectName(QStringLiteral("clbAccounts"));
    // The accounts run down a column and on into the next one.
    FList->setFlow(QListView::TopToBottom);
    FList->setWrapping(true);
    FList->setResizeMode(QListView::Adjust);
    FList->setUniformItemSizes(true);
    connect(FList, &QListWidget::itemChanged, this, &TAccountSelectForm::ItemChanged);
    auto* groupLayout = new QVBoxLayout(FGroup);
    groupLayout->addWidget(FList);

    FOk = new QPushButton(tr("&Ok"), this);
    FOk->setObjectName(QStringLiteral("btnOk"));
    FOk->setDefault(true);
    // The list is taken over before closing, so a caller that wakes on the close already reads the
    // new ticks.
    connect(FOk, &QPushButton::clicked, this, [this] {
        FCheckedAccountCSV = FSelection.CheckedAccountCSV();
        Close(mrOk);
    });
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(FCancel, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(FGroup, 1);
    layout->addLayout(buttons);
    resize(TAccountSelection::ColumnWidth, 560);
    ApplyModuleColors();
}

// The accounts must be in FSelection before the comma list can tick them, and Fill comes last
// because it copies both. A later call goes back to the ticks last accepted or set by the caller.
void TAccountSelectForm::LoadAccounts()
{
    FLoaded = true;
    FSelection.Load(AccountTypes);
    FSelection.SetCheckedAccountCSV(FCheckedAccountCSV);
    Fill();
}

void TAccountSelectForm::showEvent(QShowEvent* AEvent)
{
    if (!FLoaded)
        LoadAccounts();
    TFormOrvanta::showEvent(AEvent);
}

// FFilling keeps ItemChanged out while rows are added and ticked; otherwise it would write into
// FSelection during the loop over its items.
void TAccountSelectForm::Fill()
{
    FFilling = true;
    FList->clear();
    for (const TAccountSelection::TItem& item : FSelection.Items()) {
        FList->AddItem(item.Text);
        FList->SetChecked(FList->count() - 1, item.Checked);
    }
    FList->AddItem(tr("Select all"));
    FList->AddItem(tr("Deselect all"));
    const int columns = FSelection.Columns();
    // Rounds up, so a part-filled column still counts: 32 entries in 2 columns give 33 / 2 = 16
    // rows, and a minimum height of 16 * 20 + 8 = 328.
    const int rows = (FList->count() + columns - 1) / columns;
    FList->setGridSize(QSize(TAccountSelection::ColumnWidth - 12, kRowHeight));
    FList->setMinimumHeight(rows * kRowHeight + 8);
    setFixedWidth(FSelection.Width());
    FFilling = false;
}

void TAccountSelectForm::ItemChanged(QListWidgetItem* AItem)
{
    if (FFilling)
        return;
    const int index = FList->row(AItem);
    const int accounts = int(FSelection.Items().size());
    const bool checked = FList->Checked(index);
    // The two commands follow the accounts: with 30 accounts, rows 0 to 29 are accounts, 30
    // selects all and 31 deselects all.
    if (index < accounts) {
        FSelection.SetChecked(index, checked);
        return;
    }
    if (!checked)
        return;
    // "Select all" ticks every account, "Deselect all" unticks them; neither stays ticked.
    if (index == accounts)
        FSelection.SelectAll();
    else
        FSelection.DeselectAll();
    Fill();
}

// Apart from QWidget::close(): a modal form ends through its result, while a non-modal one just
// closes and AResult is dropped.
void TAccountSelectForm::Close(int AResult)
{
    if (IsModal())
        SetModalResult(AResult);
    else
        close();
}

} // namespace vendrix
