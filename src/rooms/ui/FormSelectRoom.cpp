/*
 * Lets the user pick a room from a grid, by mouse, arrows or typed number. Each showing refills
 * the grid from FCriteria in FormShow; digits typed on the grid pass through eventFilter to
 * SetTyped, which moves the current row, and bbOKClick takes the room's number and id from that
 * row. FIgnoreSelection is set while code moves the row, so that the typed number is not
 * overwritten. Grid rows count from 1, with the titles in row 0.
 */
#include "rooms/ui/FormSelectRoom.h"

#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "rooms/RoomFX.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace vendrix {

namespace {

// The widest the grid asks to be, in pixels.
constexpr int kWidestGrid = 1100;

// The room with a value in the shared room list: its other number, when found.
std::optional<int> SharedRoomValue(const QString& AKey, int AValue, const QString& AWanted)
{
    // Locate puts the shared list on the row found, and FieldByName then reads from that row, so
    // the order of the two matters.
    TRoomFX& rooms = TRoomFX::Shared();
    if (!rooms.Locate(AKey, {AValue}))
        return std::nullopt;
    return rooms.FieldByName(AWanted).toInt();
}

} // namespace

TformSelectRoom::TformSelectRoom(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("formSelectRoom"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowTitle(FCriteria.Caption());
    auto* layout = new QVBoxLayout(this);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(FPages, 1);

    auto* choose = new QWidget(FPages);
    choose->setObjectName(QStringLiteral("tsChoose"));
    auto* chooseLayout = new QVBoxLayout(choose);
    FGrid = new TExtendedStringGrid(choose);
    FGrid->setObjectName(QStringLiteral("XStringGrid1"));
    FGrid->SetColCount(colCount);
    // One title row and one data row are the least the grid holds; FormShow keeps to the same
    // minimum.
    FGrid->SetRowCount(2);
    FGrid->SetTitles({tr("Number"), tr("Type"), tr("Subtypes"), tr("Name"), tr("Description"), tr("Size"), tr("Sector"),
                      tr("Cleaning station"), tr("Cleaning status"), tr("Relation"), tr("Key for room")});
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: #0000c0; color: white; padding-left: 2px; padding-top: 2px;"
        " border: 0px; border-right: 1px solid white; }"));
    FGrid->SetColWidths(colSubTypes, -1);
    FGrid->SetColWidths(colRelation, -1);
    FGrid->SetColWidths(colKey, -1);
    FGrid->installEventFilter(this);
    chooseLayout->addWidget(FGrid, 1);

    auto* bottom = new QHBoxLayout;
    auto* numberLabel = new QLabel(tr("Number:"), choose);
    numberLabel->setObjectName(QStringLiteral("Label1"));
    FNumber = new QLineEdit(choose);
    FNumber->setObjectName(QStringLiteral("edRoomNumber"));
    // The field only displays: the digits reach it through the grid's event filter, so it must not
    // take the focus or edit the text itself.
    FNumber->setReadOnly(true);
    FNumber->setEnabled(false);
    FNumber->setToolTip(tr("Enter roomnumber with incremental search"));
    FNumber->setMaximumWidth(90);
    FNote = new QLabel(tr("NOTE! It is possible to enter the roomnumber using the keyboard"), choose);
    FNote->setObjectName(QStringLiteral("Label2"));
    FOK = new QPushButton(tr("&OK"), choose);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(tr("&Cancel"), choose);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    bottom->addWidget(numberLabel);
    bottom->addWidget(FNumber);
    bottom->addStretch(1);
    bottom->addWidget(FOK);
    bottom->addWidget(FCancel);
    chooseLayout->addLayout(bottom);
    chooseLayout->addWidget(FNote);
    FPages->addTab(choose, tr("Choose"));

    auto* search = new QWidget(FPages);
    search->setObjectName(QStringLiteral("tsSearch"));
    auto* searchLayout = new QVBoxLayout(search);
    auto* notYet = new QLabel(tr("Not implemented yet!"), search);
    notYet->setObjectName(QStringLiteral("Label3"));
    searchLayout->addWidget(notYet);
    searchLayout->addStretch(1);
    FPages->addTab(search, tr("Search"));

    connect(FOK, &QPushButton::clicked, this, &TformSelectRoom::bbOKClick);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, &TformSelectRoom::bbOKClick);
    connect(FCancel, &QPushButton::clicked, this, [this] {
        // The result is set before close, so that it already stands when the window goes away.
        SetModalResult(mrCancel);
        close();
    });
    // A row chosen by the mouse or the arrows shows its number; the number typed
    // so far starts again from it.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] {
        // Without a current data row there is no number to show. The flag holds off the moves made
        // by FormShow and SetTyped.
        if (!FIgnoreSelection && FGrid->Row() >= 1)
            FNumber->setText(FGrid->Cells(colNumber, FGrid->Row()));
    });
    resize(860, 480);
}

TformSelectRoom::~TformSelectRoom() = default;

void TformSelectRoom::SetMessage(const QString& AValue)
{
    FCriteria.SetMessage(AValue);
    setWindowTitle(FCriteria.Caption());
}

// FSelectedRoom holds the room's number and FSelectedRoomNumber its id, the RoomNumber column.
// Each setter looks up the other value in the shared list; when no room is found, the other value
// stays as it was.
void TformSelectRoom::SetSelectedRoom(int AValue)
{
    FSelectedRoom = AValue;
    if (const auto id = SharedRoomValue(QStringLiteral("Number"), AValue, QStringLiteral("RoomNumber")))
        FSelectedRoomNumber = *id;
}

void TformSelectRoom::SetSelectedRoomNumber(int AValue)
{
    FSelectedRoomNumber = AValue;
    if (const auto number = SharedRoomValue(QStringLiteral("RoomNumber"), AValue, QStringLiteral("Number")))
        FSelectedRoom = *number;
}

void TformSelectRoom::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window. Filling the grid then would lose the chosen row and the number typed so far.
    if (!AEvent->spontaneous())
        FormShow();
}

void TformSelectRoom::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The caption is made of parts: made anew in the new language.
    if (AEvent->type() == QEvent::LanguageChange)
        setWindowTitle(FCriteria.Caption());
}

void TformSelectRoom::FormShow()
{
    const std::vector<TRoomSelectRow> rows = FCriteria.Rows();
    setWindowTitle(FCriteria.Caption());
    // Resizing the grid and setting its row can change the current cell, which would write a
    // number into FNumber; it has to start empty although the first row is current.
    FIgnoreSelection = true;
    FGrid->SetRowCount(2);
    FGrid->Clear(false);
    // Five rooms need six rows with the titles. No rooms still leave two, so that SetRow(1) below
    // has a row to go to.
    FGrid->SetRowCount(qMax<int>(2, static_cast<int>(rows.size()) + 1));
    bool subTypes = false;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TRoomSelectRow& room = rows[static_cast<size_t>(i)];
        const int row = i + 1;
        const QString cells[colCount] = {room.Number,      room.Type, room.SubTypes, room.Name,
                                         room.Description, room.Size, room.Sector,   room.CleaningStation,
                                         room.CleanStatus, QString(), room.RoomKey};
        for (int c = 0; c < colCount; ++c)
            FGrid->SetCells(c, row, cells[c]);
        // item() is QTableWidget's own and counts without the title row, so grid row 1 is item row
        // 0. The cells are filled first, as the item must exist here.
        FGrid->item(row - 1, colNumber)->setForeground(Qt::red);
        FGrid->item(row - 1, colSize)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        subTypes = subTypes || !room.SubTypes.isEmpty();
    }
    // The subtypes column shows only when at least one room has subtypes. This comes before
    // SizeColumns, which leaves hidden columns out of the width.
    FGrid->setColumnHidden(colSubTypes, !subTypes);
    SizeColumns();
    FGrid->SetRow(1);
    FNumber->clear();
    FIgnoreSelection = false;
    // A document window of the main window grows to show the columns, as a
    // window of its own does.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->resize(frame->size().expandedTo(frame->sizeHint()));
    // The event filter watches the grid alone, so typing a number works from the start only with
    // the focus here.
    FGrid->setFocus();
}

void TformSelectRoom::SizeColumns()
{
    // Each shown column as wide as its caption and its widest entry, and two letters more.
    const QFontMetrics cells(FGrid->font());
    const QFontMetrics header(FGrid->horizontalHeader()->font());
    const int margin = 2 * cells.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    int total = 0;
    for (int c = 0; c < colCount; ++c) {
        if (FGrid->isColumnHidden(c))
            continue;
        int width = header.horizontalAdvance(FGrid->Cells(c, 0));
        for (int row = 1; row < FGrid->RowCount(); ++row)
            width = qMax(width, cells.horizontalAdvance(FGrid->Cells(c, row)));
        FGrid->setColumnWidth(c, width + margin);
        total += width + margin;
    }
    // The window shows every column at once where the screen has room for them.
    FGrid->setMinimumWidth(
        qMin(kWidestGrid, total + 2 * FGrid->frameWidth() + FGrid->verticalScrollBar()->sizeHint().width()));
}

void TformSelectRoom::SetTyped(const QString& AText)
{
    FNumber->setText(AText);
    QStringList numbers;
    for (int row = 1; row < FGrid->RowCount(); ++row)
        numbers << FGrid->Cells(colNumber, row);
    // Without the flag the row change would put the found number into FNumber. If typing 1 led to
    // room 101, the field would read 101 and a following 2 would make 1012 instead of 12.
    FIgnoreSelection = true;
    // The list starts with grid row 1 at index 0, hence the 1 added: index 3 is grid row 4.
    FGrid->SetRow(TRoomSelection::SearchRow(numbers, AText) + 1);
    FIgnoreSelection = false;
}

bool TformSelectRoom::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        const QString text = key->text();
        // isDigit also accepts the digits of other scripts, so the code limit keeps to 0 to 9.
        // Arrow keys fail the test and go on to the grid; a digit stops here, so the table's own
        // keyboard search does not move the row as well.
        if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) {
            SetTyped(FNumber->text() + text);
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            QString typed = FNumber->text();
            // The last character goes from whatever the field shows, also a number put there by
            // choosing a row: 204 becomes 20 and the search runs again. On an empty field chop
            // changes nothing.
            typed.chop(1);
            SetTyped(typed);
            return true;
        }
        // Enter presses the default button, Escape Cancel.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FOK->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            FCancel->click();
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

void TformSelectRoom::bbOKClick()
{
    // With no current row the first data row counts. When that row is blank, toInt turns the empty
    // cells into 0 for both values.
    const int row = qMax(1, FGrid->Row());
    // A side-house row has no id, an empty row neither number nor id.
    FSelectedRoom = FGrid->Cells(colNumber, row).toInt();
    FSelectedRoomNumber = FGrid->Cells(colKey, row).toInt();
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
