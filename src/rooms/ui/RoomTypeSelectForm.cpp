/*
 * Shows the room types in a modal grid and hands back the one chosen. The static functions build
 * the dialog on the stack, set its criteria, show it and read the current row once it has closed.
 * FormShow fills FShown and the grid together, so the grid's row n stands for FShown[n - 1], and
 * the Selected functions read through that link by way of Current. Buttons, double clicks and keys
 * all end in Choose.
 */
#include "rooms/ui/RoomTypeSelectForm.h"

#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// The column order must match the titles given to SetTitles, and colCount stays last because it
// sizes the grid.
enum { colType, colMaxPax, colHotel, colCount };
} // namespace

TRoomTypeSelectForm::TRoomTypeSelectForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("RoomTypeSelectForm"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("Select room type"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new TExtendedStringGrid(this);
    FGrid->setObjectName(QStringLiteral("cxRoomTypes"));
    FGrid->SetColCount(colCount);
    FGrid->SetRowCount(2);
    FGrid->SetTitles({tr("Room type"), tr("Max. pax"), tr("Hotel")});
    FGrid->SetColWidths(colType, 150);
    FGrid->SetColWidths(colMaxPax, 100);
    FGrid->SetColWidths(colHotel, 180);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    // The filter sees the grid's key presses before the grid does, so Enter and Escape can end the
    // dialog while the grid has the focus.
    FGrid->installEventFilter(this);
    // Wide enough for its three columns wherever it is shown.
    FGrid->setMinimumWidth(FGrid->ColWidths(colType) + FGrid->ColWidths(colMaxPax) + FGrid->ColWidths(colHotel)
                           + 2 * FGrid->frameWidth() + FGrid->verticalScrollBar()->sizeHint().width());
    layout->addWidget(FGrid, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    FClose = new QPushButton(tr("Close"), panel);
    FClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addStretch(1);
    buttons->addWidget(FClose);
    layout->addWidget(panel);
    connect(FClose, &QPushButton::clicked, this, [this] { Choose(mrCancel); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { Choose(mrOk); });
    resize(460, 380);
}

TRoomTypeSelectForm::~TRoomTypeSelectForm() = default;

void TRoomTypeSelectForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // A spontaneous show comes from the window system, such as a restore after minimising. Filling
    // the list then would put the selection back on the first row.
    if (!AEvent->spontaneous())
        FormShow();
}

void TRoomTypeSelectForm::FormShow()
{
    FShown = FRoomTypes.Rows();
    FGrid->SetRowCount(2);
    FGrid->Clear(false);
    // One row more than the types, for the titles, and never below two: 5 types give 6 rows, an
    // empty list gives 2 with a blank one.
    FGrid->SetRowCount(qMax(2, static_cast<int>(FShown.size()) + 1));
    for (int i = 0; i < FShown.size(); ++i) {
        const TRoomTypeChoice& choice = FShown[i];
        FGrid->SetCells(colType, i + 1, choice.Type);
        // A type without a limit shows a blank cell, not a number.
        FGrid->SetCells(colMaxPax, i + 1, choice.HasMaxPax ? QString::number(choice.MaxPax) : QString());
        FGrid->SetCells(colHotel, i + 1, choice.HotelName);
        // SetCells counts the title row and item does not: the first type is row 1 there and row 0
        // here.
        FGrid->item(i, colMaxPax)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    FGrid->SetRow(1);
    FGrid->setFocus();
}

// With an empty list the blank row 1 gives index 0, which is not below the size 0, so the result
// is null. The pointer leads into FShown and must not be kept past the next FormShow.
const TRoomTypeChoice* TRoomTypeSelectForm::Current() const
{
    const int row = FGrid->Row() - 1;
    return row >= 0 && row < FShown.size() ? &FShown[row] : nullptr;
}

QString TRoomTypeSelectForm::SelectedType() const
{
    const TRoomTypeChoice* current = Current();
    return current ? current->Type : QString();
}

int TRoomTypeSelectForm::SelectedTypeNumber() const
{
    const TRoomTypeChoice* current = Current();
    return current ? current->RoomTypeNumber : 0;
}

int TRoomTypeSelectForm::SelectedMaxPax() const
{
    const TRoomTypeChoice* current = Current();
    return current ? current->MaxPax : 0;
}

void TRoomTypeSelectForm::Choose(int AResult)
{
    SetModalResult(AResult);
    close();
}

bool TRoomTypeSelectForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose(mrOk);
            // True keeps the key from the grid's own handling.
            return true;
        }
        if (key == Qt::Key_Escape) {
            Choose(mrCancel);
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

bool TRoomTypeSelectForm::SelectRoomType(const QString& ACaption, int AHotelNumber, int APax, int& ARoomTypeNumber,
                                         int& AMaxPax, QWidget* AParent)
{
    TRoomTypeSelectForm form(AParent);
    if (!ACaption.isEmpty())
        form.setWindowTitle(ACaption);
    form.SetHotelNumber(AHotelNumber);
    form.SetPax(APax);
    // OK alone is not enough: Enter on an empty list also gives mrOk, but with the type number 0,
    // which counts as no choice.
    const bool chosen = form.ShowModal() == mrOk && form.SelectedTypeNumber() > 0;
    ARoomTypeNumber = chosen ? form.SelectedTypeNumber() : 0;
    AMaxPax = chosen ? form.SelectedMaxPax() : 0;
    return chosen;
}

bool TRoomTypeSelectForm::SelectRoomTypeAllHotels(const QString& ACaption, int& ARoomTypeNumber, QWidget* AParent)
{
    TRoomTypeSelectForm form(AParent);
    if (!ACaption.isEmpty())
        form.setWindowTitle(ACaption);
    // The persons are not set here, so the default of TRoomTypeSelection applies.
    form.SetHotelNumber(-1);
    const bool chosen = form.ShowModal() == mrOk && form.SelectedTypeNumber() > 0;
    ARoomTypeNumber = chosen ? form.SelectedTypeNumber() : 0;
    return chosen;
}

} // namespace vendrix
