/*
 * Shows the cash boxes in a grid, or a number pad in its place, and turns mouse and keyboard input
 * into calls on FXX, which holds the state and answers with a TCashDeskEnd. Grid input comes
 * through eventFilter, pad input through PadKey, and both finish in End, which sets the modal
 * result. The caller sets the list first, then the user, then if wanted the petty cash mode; after
 * OK it reads the chosen box and the amount. FXX and the grid's model work on the same row set, so
 * row numbers pass between them unchanged.
 */
#include "cashbox/ui/FormUserCashDesk.h"

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/RCADigital.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "session/LoginSMX.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

TFormUserCashDesk::TFormUserCashDesk(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormUserCashDesk"));
    // A window of its own over its owner, with the desktop's title bar: as a
    // child widget it sat frameless on the owner's menu bar, and was never drawn
    // while the owner was not on screen yet.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Cashbox Login"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FTitle = new TTitleLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->SetTitleCaption(tr(" Cashbox Login"));
    TColor background = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    FTitle->SetBackGroundColor(background);
    FTitle->SetTextColor(text);
    auto* titleRow = new QHBoxLayout(FTitle);
    titleRow->setContentsMargins(200, 2, 4, 2);
    FHotel = new QComboBox(FTitle);
    FHotel->setObjectName(QStringLiteral("cbHotel"));
    // Shown for information: the combo holds at most the signed-in hotel and cannot be changed,
    // and without a login it is empty and hidden.
    FHotel->setEnabled(false);
    if (GetLoginSMX()->SignedIn())
        FHotel->addItem(GetLoginSMX()->HotelName(), GetLoginSMX()->HotelCustomerNumber());
    FHotel->setVisible(FHotel->count() > 0);
    titleRow->addWidget(FHotel, 1);
    FAmount = new TRCADigital(FTitle);
    FAmount->setObjectName(QStringLiteral("rcadAmount"));
    FAmount->SetNumbers(TRCADigital::DefaultNumbers(26));
    FAmount->FitCharacters(12);
    FAmount->setVisible(false);
    titleRow->addWidget(FAmount);
    layout->addWidget(FTitle);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    // Both are watched because Qt delivers key presses to the table itself but mouse presses to
    // its viewport; eventFilter tells them apart by the watched object.
    FGrid->installEventFilter(this);
    FGrid->viewport()->installEventFilter(this);
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FGrid);
    layout->addWidget(FGrid, 1);

    FPad = new TFrameNoPad(this);
    FPad->setObjectName(QStringLiteral("FrameNoPad1"));
    // Grid and pad have the same stretch in the layout, so whichever one is visible fills the
    // space between title and status bar.
    FPad->setVisible(false);
    FPad->OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) { PadKey(AKey); };
    layout->addWidget(FPad, 1);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("StatusBar1"));
    FStatusBar->setSizeGripEnabled(false);
    FMessage = new QLabel(FStatusBar);
    FMessage->setObjectName(QStringLiteral("lblStatus"));
    FStatusBar->addWidget(FMessage, 1);
    layout->addWidget(FStatusBar);
    resize(460, 420);
    ApplyModuleColors();
}

TFormUserCashDesk::~TFormUserCashDesk() = default;

// The row set stays the caller's and must live as long as the form shows it; just the model around
// it is made and deleted here. A null list leaves the grid without a model, which the other
// methods allow for. Column layout and the first selection come with SetUserId, so call that
// afterwards.
void TFormUserCashDesk::SetDataSource(TRowSet* AList)
{
    FXX.SetList(AList);
    delete FModel;
    FModel = AList ? new TRowSetModel(AList, this) : nullptr;
    FGrid->setModel(FModel);
}

void TFormUserCashDesk::SetUserId(int AValue)
{
    FXX.SetUserId(AValue);
    if (FModel) {
        FModel->Reload();
        const QStringList hidden = FXX.HiddenFields();
        for (int column = 0; column < FModel->columnCount(); ++column) {
            FGrid->setColumnHidden(column, hidden.contains(FieldOfColumn(column), Qt::CaseInsensitive));
        }
        TcxGridDBTableViewCL::FormatColumn(FGrid, QStringLiteral("Name"), tr("Cashbox"), 200);
        TcxGridDBTableViewCL::FormatColumn(FGrid, QStringLiteral("Amount"), tr("Amount"), 100,
                                           Qt::AlignRight | Qt::AlignVCenter);
        TcxGridDBTableViewCL::FormatColumn(FGrid, QStringLiteral("CashRegisterMarking"), tr("Register marking"), 140);
        // Grid row numbers are handed to FXX as positions in the list, so a click on a header must
        // not reorder the rows.
        FGrid->setSortingEnabled(false);
        // With a row selected from the start, GetChoosenCashDeskId has an answer before the user
        // touches the grid; an empty list leaves it asking FXX for row -1.
        if (FModel->rowCount() > 0)
            FGrid->selectRow(0);
    }
    ShowStatus();
}

void TFormUserCashDesk::ShowStatus()
{
    FMessage->setText(FXX.StatusText());
    FMessage->setToolTip(FXX.StatusHint());
    // The empty style sheet matters too: it takes the red away again once the status is no longer
    // an error.
    FMessage->setStyleSheet(FXX.StatusIsError() ? QStringLiteral("color: red;") : QString());
}

void TFormUserCashDesk::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The status line is built from the count of boxes found.
    if (AEvent->type() == QEvent::LanguageChange)
        ShowStatus();
}

QString TFormUserCashDesk::FieldOfColumn(int AColumn) const
{
    const int field = FModel ? FModel->FieldOfColumn(AColumn) : -1;
    return field < 0 ? QString() : FModel->Rows()->FieldDefs(field).Name;
}

void TFormUserCashDesk::GoUpdateAmount()
{
    FXX.GoUpdateAmount();
    ShowPad();
}

// Goes by the grid's selection, which stays in place while the pad hides the grid, so it works in
// both modes. The selection model is missing until a list is set; that case and an empty selection
// both pass -1.
int TFormUserCashDesk::GetChoosenCashDeskId() const
{
    const QModelIndexList selected = FGrid->selectionModel() ? FGrid->selectionModel()->selectedRows()
                                                             : QModelIndexList();
    return FXX.GetChoosenCashDeskId(selected.isEmpty() ? -1 : selected.first().row());
}

// The row that Enter or Escape applies to: the current one, else the first, or -1 in an empty
// list. Unlike GetChoosenCashDeskId it goes by the current cell, not by the selection.
int TFormUserCashDesk::FocusedRow() const
{
    return FGrid->currentIndex().isValid() ? FGrid->currentIndex().row() : (FModel && FModel->rowCount() ? 0 : -1);
}

// Brings the window in line with FXX and may be called after any input, since it does nothing
// until FXX wants the pad. The switch is one way: nothing in the form shows the grid again.
void TFormUserCashDesk::ShowPad()
{
    if (!FXX.PadVisible())
        return;
    FGrid->setVisible(false);
    FPad->SetBuffer(FXX.PadText());
    FPad->setVisible(true);
    FAmount->setVisible(true);
    FAmount->SetFloatValue(FXX.DisplayAmount().ToDouble());
}

// Expects the pad's buffer to hold the text with the key already applied. PadKeyDown may change
// that text, so it is written back before the display is refreshed. End comes last because it can
// close the form.
void TFormUserCashDesk::PadKey(int AKey)
{
    QString text = FPad->Buffer();
    const TCashDeskEnd end = FXX.PadKeyDown(AKey, text);
    FPad->SetBuffer(text);
    FAmount->SetFloatValue(FXX.DisplayAmount().ToDouble());
    End(end);
}

void TFormUserCashDesk::End(TCashDeskEnd AEnd)
{
    switch (AEnd) {
    case cdeNone:
        return;
    case cdeOk:
        SetModalResult(mrOk);
        break;
    // Both ways out give mrCancel, so a caller that tests for mrOk stores neither box nor amount.
    case cdeCancel:
    case cdeClose:
        SetModalResult(mrCancel);
        break;
    }
    // Outside a modal loop the modal result alone closes nothing, so the window has to close
    // itself.
    if (!IsModal())
        close();
}

void TFormUserCashDesk::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // The cashier types at once: the pad's keys go to the form, the list's to the
    // grid.
    activateWindow();
    if (FPad->isVisible())
        setFocus(Qt::ActiveWindowFocusReason);
    else
        FGrid->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormUserCashDesk::keyPressEvent(QKeyEvent* AEvent)
{
    if (!FPad->isVisible()) {
        // Escape closes the list wherever the keyboard is in it.
        if (AEvent->key() == Qt::Key_Escape) {
            End(FXX.GridKeyDown(TNoPadKey::Escape, FocusedRow()));
            return;
        }
        TFormOrvanta::keyPressEvent(AEvent);
        return;
    }
    // The keyboard types on the pad as its buttons do.
    const QString typed = AEvent->text();
    // Zero stands for a key the pad does not know; it goes on to the base form below.
    int key = 0;
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter)
        key = TNoPadKey::Enter;
    else if (AEvent->key() == Qt::Key_Escape)
        key = TNoPadKey::Escape;
    else if (AEvent->key() == Qt::Key_Backspace) {
        FPad->SetBuffer(TFrameNoPad::WithoutLastChar(FPad->Buffer()));
        key = TNoPadKey::Back;
    } else if (typed.size() == 1 && typed.at(0).isDigit()) {
        // The buffer is changed before PadKey reads it. With "12" in the pad, typing 5 makes it
        // "125" and sends Numpad0 + 5.
        FPad->SetBuffer(FPad->Buffer() + typed);
        key = TNoPadKey::Numpad0 + typed.at(0).digitValue();
    } else if (typed == QLatin1String(",") || typed == QLatin1String(".")) {
        // Point and comma both enter a comma, so either keyboard layout gives the pad the same
        // text.
        FPad->SetBuffer(FPad->Buffer() + QLatin1Char(','));
        key = TNoPadKey::DecimalSep;
    }
    if (key == 0) {
        TFormOrvanta::keyPressEvent(AEvent);
        return;
    }
    PadKey(key);
}

bool TFormUserCashDesk::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid->viewport() && AEvent->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = FGrid->indexAt(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
        const bool onAmount = index.isValid() && TUserCashDeskXX::Editable(FieldOfColumn(index.column()));
        // The filter runs before the grid handles the press, so the row is selected here first.
        // The drawer handler set at login asks for the chosen box, and would otherwise get the row
        // selected earlier.
        if (index.isValid())
            FGrid->selectRow(index.row());
        // A press below the last row counts as row -1 and never as one on the amount.
        const TCashDeskEnd end = FXX.GridMouseDown(index.isValid() ? index.row() : -1, onAmount);
        ShowPad();
        End(end);
        // The press is kept from the grid once the dialog has ended or the pad has replaced the
        // list; otherwise the grid handles it as usual.
        return end != cdeNone || FXX.PadVisible();
    }
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const int qtKey = static_cast<QKeyEvent*>(AEvent)->key();
        const int key = qtKey == Qt::Key_Escape                             ? TNoPadKey::Escape
                        : qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? TNoPadKey::Enter
                                                                            : 0;
        // Arrows and other keys stay with the grid, so moving through the list works as in any
        // table.
        if (key == 0)
            return false;
        const TCashDeskEnd end = FXX.GridKeyDown(key, FocusedRow());
        ShowPad();
        End(end);
        return true;
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
