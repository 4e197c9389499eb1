/*
 * Edits one table booking, with the widgets as a view of the controller FXX, which holds the data
 * and does the loading and saving. ShowData copies FXX to the widgets and ReadData copies typed
 * input back, so code that changes FXX and shows it again calls ReadData first, or the typing is
 * lost. FXX.Rows counts its rows from 1, with the titles in row 0, while the grid counts from 0,
 * so row numbers shift by one between them. FFilling and FArrFilling mute the grids' change
 * signals while code fills them. Other windows are created by registered name and exchange values
 * through properties.
 */
#include "restaurant/ui/NewTableBookForm.h"

#include "types/WareFunctionMode.h"

#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "forms/DMStyleRepository.h"
#include "forms/TForm.h"
#include "core/FormatSettings.h"
#include "forms/FormOrvanta.h"
#include "restaurant/ui/TablesForm.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "types/WareFunctionMode.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

// A missing box reads as -1, the index Qt also gives for a box without a choice.
int BoxIndex(const QComboBox* ABox)
{
    return ABox ? ABox->currentIndex() : -1;
}

} // namespace

// The order matters: the callbacks are in place before FXX.Create runs, Retranslate needs the
// controls and the captions that BuildControls registers, and ShowData needs both the controls and
// the created controller.
TNewTableBookForm::TNewTableBookForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("NewTableBookForm"));
    FXX.MessageOwner = this;
    FXX.OnPickTable = [this](int ARow) { PickTable(ARow); };
    BuildControls();
    Retranslate();
    FXX.Create();
    ShowData();
}

// The label is made without text; Retranslate fills it in, like the other captions registered
// through Keep.
QLabel* TNewTableBookForm::Label(const char* ASource)
{
    auto* label = new QLabel(this);
    Keep(label, ASource);
    return label;
}

// Remembers the English text of a control so that Retranslate can translate it again at each
// language change. Callers wrap the text in QT_TR_NOOP or QT_TRANSLATE_NOOP, because tr() later
// receives it through a variable, where the translation tools can't collect it.
void TNewTableBookForm::Keep(QObject* ATarget, const char* ASource)
{
    FCaptions.append({ATarget, ASource});
}

// Runs once from the constructor and again at each language change, so it must give the same
// result however often it is called. It translates from the stored English texts, not from what
// the controls show.
void TNewTableBookForm::Retranslate()
{
    for (const auto& [target, source] : FCaptions) {
        // A target that is neither a label, a push button nor an action is passed over without a
        // word. A QToolButton is no QPushButton, which is why the notes button gets its tooltip
        // separately below.
        if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(tr(source));
        else if (auto* button = qobject_cast<QPushButton*>(target))
            button->setText(tr(source));
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setText(tr(source));
    }
    // The order must match the order of the addTab calls: the table grid in BuildControls, then
    // arrangement, contacts and notes in BuildTabs.
    const char* const tabs[] = {QT_TR_NOOP("Tables"), QT_TR_NOOP("Arr."), QT_TR_NOOP("Contacts"), QT_TR_NOOP("Notes")};
    for (int i = 0; i < 4; ++i)
        FTabs->setTabText(i, tr(tabs[i]));
    // Once FXX has a caption of its own, ShowData puts that in the title, and a language change
    // must not replace it with the general one.
    if (FXX.Caption().isEmpty())
        setWindowTitle(tr("Table booking"));
    // Pages are numbered from 1 towards the user and FXX.NoteCaption, while the arrays start at 0:
    // page 3 is element 2.
    for (int page = 1; page <= 3; ++page) {
        FNoteCaptions[page - 1]->setText(TTableBookXX::NoteCaption(page));
        FEnlarge[page - 1]->setToolTip(tr("Forstør side %1").arg(page));
    }
    FShowNotes->setToolTip(tr("Show notes"));
    ShowList(FArrGrid, FXX.Arrangement());
    ShowList(FContactsGrid, FXX.Contacts());
    // The column titles live in row 0 of FXX.Rows, so they have to be renewed there before the
    // grid's header is read from them.
    FXX.Rows.RetranslateTitles();
    if (FGrid->rowCount() > 0 || FGrid->columnCount() > 0) {
        QStringList titles;
        for (int col = 0; col < TTableRows::kColumnCount; ++col)
            titles << FXX.Rows.Cell(col, 0);
        FGrid->setHorizontalHeaderLabels(titles);
    }
}

// The base class handles the event first. The test of FTabs covers an event that comes before the
// tabs are built, since Retranslate uses them unchecked.
void TNewTableBookForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // Every caption anew from its English text: several of them share their
    // translations with other texts.
    if (AEvent->type() == QEvent::LanguageChange && FTabs)
        Retranslate();
}

// Covers a form that is destroyed without a close event. After an ordinary close this is the
// second call, closeEvent having made the first, so FXX.Close must bear being called twice.
TNewTableBookForm::~TNewTableBookForm()
{
    FXX.Close();
}

// Creates and connects the controls but gives them neither captions nor data: the captions come
// from Retranslate and the data from ShowData. It also calls BuildTabs, which must follow the
// creation of FTabs and the table grid.
void TNewTableBookForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    FPanel = new QLabel(this);
    FPanel->setObjectName(QStringLiteral("pnlCaption"));
    FPanel->setStyleSheet(QStringLiteral("background:#a5056b; color:white; font-weight:bold; padding:4px;"));
    FTypeLabel = new QLabel(this);
    FTypeLabel->setObjectName(QStringLiteral("lblResType"));
    FTypeLabel->setStyleSheet(QStringLiteral("background:#a5056b; color:white; padding:4px;"));
    auto* caption = new QHBoxLayout;
    caption->setSpacing(0);
    caption->addWidget(FPanel, 1);
    caption->addWidget(FTypeLabel);
    layout->addLayout(caption);

    auto* top = new QHBoxLayout;
    auto* guest = new QFormLayout;
    const auto edit = [this](const char* AName) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(AName));
        return e;
    };
    FLastName = edit("edLastName");
    FFirstName = edit("edFirstName");
    FPhone = edit("edPhone");
    FMobile = edit("edMobilePhone");
    for (int i = 0; i < 3; ++i)
        FAddress[i] = edit(i == 0 ? "edAddress" : i == 1 ? "edAddress2" : "edAddress3");
    FEmail = edit("edEmail");
    FCustomer = new QPushButton(this);
    Keep(FCustomer, QT_TR_NOOP("Customer"));
    FCustomer->setObjectName(QStringLiteral("btnCustomer"));
    auto* customerMenu = new QMenu(FCustomer);
    QAction* search = customerMenu->addAction(QString());
    Keep(search, QT_TR_NOOP("Search for customer"));
    QAction* editCustomer = customerMenu->addAction(QString());
    Keep(editCustomer, QT_TR_NOOP("Edit Customer"));
    connect(search, &QAction::triggered, this, &TNewTableBookForm::SearchCustomer);
    connect(editCustomer, &QAction::triggered, this, &TNewTableBookForm::EditCustomer);
    // Decided each time the menu opens, because CustomerNumber can change while the form is open,
    // for instance after a search. Linked customers are enough to enable the item; EditCustomer
    // then finds out which one is meant.
    connect(customerMenu, &QMenu::aboutToShow, this, [this, editCustomer] {
        editCustomer->setEnabled(FXX.CustomerNumber > 0 || !FXX.LinkedCustomers().isEmpty());
    });
    FCustomer->setMenu(customerMenu);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(FLastName, 1);
    nameRow->addWidget(FCustomer);
    guest->addRow(Label(QT_TR_NOOP("Last name:")), nameRow);
    guest->addRow(Label(QT_TR_NOOP("First name:")), FFirstName);
    guest->addRow(Label(QT_TR_NOOP("Phone:")), FPhone);
    guest->addRow(Label(QT_TR_NOOP("Mobile:")), FMobile);
    guest->addRow(Label(QT_TR_NOOP("Address:")), FAddress[0]);
    guest->addRow(QString(), FAddress[1]);
    guest->addRow(QString(), FAddress[2]);
    guest->addRow(Label(QT_TR_NOOP("E-mail:")), FEmail);
    top->addLayout(guest, 1);

    auto* head = new QFormLayout;
    const auto box = [this](const char* AName) {
        auto* b = new QComboBox(this);
        b->setObjectName(QLatin1String(AName));
        return b;
    };
    FType = box("cbResType");
    FStatus = box("cbStatus");
    FSegment = box("cbSegment");
    FPos = box("cbPointOfSale");
    FGuestType = box("cbGuestType");
    FPurpose = box("cbPurposeCode");
    FPayment = box("cbPayment");
    FHotel = box("cbHotel");
    // The hotel is shown for information: the box can't be changed here, and ReadData doesn't read
    // it back.
    FHotel->setEnabled(false);
    FProjectCode = box("ProjectCodeLookupFrame");
    head->addRow(Label(QT_TR_NOOP("Type:")), FType);
    head->addRow(Label(QT_TR_NOOP("Status:")), FStatus);
    head->addRow(Label(QT_TR_NOOP("Segment:")), FSegment);
    head->addRow(Label(QT_TR_NOOP("Point of sale:")), FPos);
    head->addRow(Label(QT_TR_NOOP("Guest type:")), FGuestType);
    head->addRow(Label(QT_TR_NOOP("Purpose:")), FPurpose);
    head->addRow(Label(QT_TR_NOOP("Payment:")), FPayment);
    FProjectCodeLabel = Label(QT_TR_NOOP("Project:"));
    head->addRow(FProjectCodeLabel, FProjectCode);
    FHotelLabel = Label(QT_TR_NOOP("Hotel:"));
    head->addRow(FHotelLabel, FHotel);
    top->addLayout(head, 1);
    layout->addLayout(top);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // FillBox can refill these boxes without setting off the handlers.
    connect(FType, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
        FXX.ChooseReservationType(AIndex);
        FTypeLabel->setText(FXX.TypeLabel());
    });
    // ReadData has to come first: ShowData rewrites each field from FXX, and names or notes typed
    // since the last ReadData would vanish. ReadData leaves the status alone, so the chosen index
    // is passed to ChooseStatus.
    connect(FStatus, qOverload<int>(&QComboBox::activated), this, [this](int AIndex) {
        ReadData();
        FXX.ChooseStatus(AIndex);
        ShowData();
    });

    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("PageControl"));
    // One row fewer than FXX.Rows has, since its row 0 is the titles, which the grid shows in its
    // header. ShowRows later cuts the count down to the rows in use.
    FGrid = new QTableWidget(FXX.Rows.RowCount() - 1, TTableRows::kColumnCount, this);
    FGrid->setObjectName(QStringLiteral("TableGrid"));
    FGrid->verticalHeader()->setVisible(false);
    // The inner columns are hidden rather than left out, so that a column number means the same in
    // the grid and in FXX.Rows.
    for (int col = TTableRows::colModified; col < TTableRows::kColumnCount; ++col)
        FGrid->setColumnHidden(col, true);
    // Narrow columns, so that a row reads whole on a small screen.
    const int widths[] = {34, 56, 56, 96, 60, 96, 60, 44, 44, 44, 44};
    // The widths array needs an entry for each column up to and including colSmoker; its eleven
    // entries cover columns 0 to 10. A new visible column needs a new width here.
    for (int col = 0; col <= TTableRows::colSmoker; ++col)
        FGrid->setColumnWidth(col, widths[col]);
    // Lets eventFilter catch the keys that leave the last visible column.
    FGrid->installEventFilter(this);
    FTabs->addTab(FGrid, QString());
    BuildTabs();
    layout->addWidget(FTabs, 1);
    connect(FGrid, &QTableWidget::cellChanged, this, &TNewTableBookForm::CellChanged);
    connect(FGrid, &QTableWidget::currentCellChanged, this, &TNewTableBookForm::CurrentCellChanged);
    // With this policy the actions added to the grid below make up its context menu, so a further
    // action needs no menu code.
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* insert = new QAction(FGrid);
    Keep(insert, QT_TR_NOOP("Insert Line"));
    insert->setShortcut(Qt::Key_F6);
    auto* remove = new QAction(FGrid);
    Keep(remove, QT_TR_NOOP("Delete Line"));
    remove->setShortcut(Qt::Key_F7);
    FGrid->addAction(insert);
    FGrid->addAction(remove);
    connect(insert, &QAction::triggered, this, &TNewTableBookForm::InsertLine);
    connect(remove, &QAction::triggered, this, &TNewTableBookForm::DeleteLine);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FCheckin = new QPushButton(this);
    Keep(FCheckin, QT_TR_NOOP("Check in"));
    FCheckin->setObjectName(QStringLiteral("CheckinButton"));
    FSave = new QPushButton(this);
    Keep(FSave, QT_TR_NOOP("OK"));
    FSave->setObjectName(QStringLiteral("SaveButton"));
    FCancel = new QPushButton(this);
    Keep(FCancel, QT_TR_NOOP("&Cancel"));
    FCancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(FCheckin);
    buttons->addWidget(FSave);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FSave, &QPushButton::clicked, this, &TNewTableBookForm::SaveButtonClick);
    connect(FCheckin, &QPushButton::clicked, this, &TNewTableBookForm::CheckinButtonClick);
    connect(FCancel, &QPushButton::clicked, this, &TNewTableBookForm::CancelButtonClick);
}

// Expects the form to be built and the controller to know which booking is meant. The data is
// shown before the lock message, so the user sees the booking behind the message that says why it
// can't be changed.
void TNewTableBookForm::OpenBooking()
{
    FXX.Open();
    ShowData();
    if (FXX.ReadOnly() && !FXX.LockMessage().isEmpty())
        TDialog::MessageDLGCenter(this, FXX.LockMessage(), mtWarning, TMsgDlgButtons{mbOK});
    // The controller's row 1 is the grid's row 0. FFilling is off by now, so a change of the
    // current cell runs through CurrentCellChanged and MoveTo like a click by the user.
    FGrid->setCurrentCell(FXX.Rows.Row() - 1, FXX.Rows.Col());
    // Comes last, so that typing begins in the name and not in the table grid.
    FLastName->setFocus();
}

// Each item carries its number as data beside its text. The items keep the order of AData.Items,
// which lets ReadData hand a plain index back to FXX.
void TNewTableBookForm::FillBox(QComboBox* ABox, const TTableBookBox& AData)
{
    ABox->clear();
    for (const TTableBookBox::TItem& item : AData.Items)
        ABox->addItem(item.Text, item.Number);
    // Must follow the loop: adding the first item to an empty box makes Qt select it, and an Index
    // of -1 has to clear that choice again.
    ABox->setCurrentIndex(AData.Index);
}

// Rewrites the whole form from FXX and is used after opening, after a status change and after
// copying a customer. FFilling is off afterwards whatever it was before, so code that needs it on
// must set it after this call.
void TNewTableBookForm::ShowData()
{
    FFilling = true;
    // Without a caption in FXX the title set by Retranslate stays.
    if (!FXX.Caption().isEmpty())
        setWindowTitle(FXX.Caption());
    FPanel->setText(QLatin1Char(' ') + FXX.PanelTitle().trimmed());
    FTypeLabel->setText(FXX.TypeLabel());
    FLastName->setText(FXX.LastName);
    FFirstName->setText(FXX.FirstName);
    FPhone->setText(FXX.Phone);
    FMobile->setText(FXX.MobilePhone);
    FAddress[0]->setText(FXX.Address);
    FAddress[1]->setText(FXX.Address2);
    FAddress[2]->setText(FXX.Address3);
    FEmail->setText(FXX.Email);
    FillBox(FType, FXX.ReservationTypes);
    FillBox(FStatus, FXX.Statuses);
    FillBox(FSegment, FXX.Segments);
    FillBox(FPos, FXX.PointOfSales);
    FillBox(FGuestType, FXX.GuestTypes);
    FillBox(FPurpose, FXX.PurposeCodes);
    FillBox(FPayment, FXX.Payments);
    FillBox(FProjectCode, FXX.ProjectCodes);
    FProjectCode->setVisible(FXX.ProjectCodeVisible);
    FProjectCodeLabel->setVisible(FXX.ProjectCodeVisible);
    FProjectCode->setEnabled(FXX.ProjectCodeEnabled);
    FillBox(FHotel, FXX.Hotels);
    FHotel->setVisible(FXX.HotelBoxVisible());
    FHotelLabel->setVisible(FXX.HotelBoxVisible());
    FStatus->setEnabled(FXX.StatusEnabled);
    FPayment->setEnabled(FXX.PaymentEnabled);
    FCheckin->setEnabled(FXX.CheckinEnabled);
    FSave->setEnabled(!FXX.ReadOnly());
    // A read-only booking keeps its notes selectable and scrollable, but they can't be typed in.
    for (int page = 1; page <= 3; ++page) {
        FNotes[page - 1]->setPlainText(FXX.Notes[page - 1]);
        FNotes[page - 1]->setReadOnly(FXX.ReadOnly());
    }
    FFilling = false;
    // Called after the flag is dropped; ShowRows raises it again for itself.
    ShowRows();
}

// The counterpart of ShowData, to be called before FXX saves, checks in or is shown again. Status,
// hotel and table rows are left out: the status goes through ChooseStatus, the hotel box is
// disabled, and the rows reach FXX cell by cell through CellChanged.
void TNewTableBookForm::ReadData()
{
    for (int page = 1; page <= 3; ++page)
        FXX.Notes[page - 1] = FNotes[page - 1]->toPlainText();
    FXX.LastName = FLastName->text();
    FXX.FirstName = FFirstName->text();
    FXX.Phone = FPhone->text();
    FXX.MobilePhone = FMobile->text();
    FXX.Address = FAddress[0]->text();
    FXX.Address2 = FAddress[1]->text();
    FXX.Address3 = FAddress[2]->text();
    FXX.Email = FEmail->text();
    // From here on positions in the lists are copied, not the items' numbers. That holds as long
    // as the boxes contain what FillBox last put in from the same lists.
    FXX.Segments.Index = BoxIndex(FSegment);
    FXX.PointOfSales.Index = BoxIndex(FPos);
    FXX.GuestTypes.Index = BoxIndex(FGuestType);
    FXX.PurposeCodes.Index = BoxIndex(FPurpose);
    FXX.Payments.Index = BoxIndex(FPayment);
    FXX.ProjectCodes.Index = BoxIndex(FProjectCode);
    FXX.ReservationTypes.Index = BoxIndex(FType);
}

// Brings the table grid in line with FXX.Rows: row count, titles, texts, pictures and what may be
// edited. It puts FFilling back to its earlier value instead of false, so a caller that is already
// filling keeps its protection.
void TNewTableBookForm::ShowRows()
{
    const bool filling = FFilling;
    FFilling = true;
    const TTableRows& rows = FXX.Rows;
    // The booked rows and one blank row for the next table; none before a booking is opened.
    const QList<int> filled = rows.FilledRows();
    // With rows 1 to 3 filled, 4 rows are shown, the fourth blank. If the last row FXX.Rows can
    // hold is filled, the minimum stops the count there and no blank row follows. The last entry
    // of the list is taken as the highest row number.
    const int shown = filled.isEmpty() ? 0 : std::min(filled.last() + 1, rows.RowCount() - 1);
    FGrid->setRowCount(shown);
    QStringList titles;
    for (int col = 0; col < TTableRows::kColumnCount; ++col)
        titles << rows.Cell(col, 0);
    FGrid->setHorizontalHeaderLabels(titles);
    for (int row = 1; row <= shown; ++row)
        for (int col = 0; col < TTableRows::kColumnCount; ++col) {
            QTableWidgetItem* item = FGrid->item(row - 1, col);
            // Cells are created when first needed and reused afterwards. The grid owns them and
            // deletes those of the rows that setRowCount removes.
            if (!item) {
                item = new QTableWidgetItem;
                FGrid->setItem(row - 1, col, item);
            }
            // Changing a cell's text, icon, colour, alignment or flags can raise cellChanged, so
            // without FFilling this loop would send its own values back to FXX as if the user had
            // typed them.
            item->setText(rows.Cell(col, row));
            if (col == TTableRows::colStatus) {
                // The status as its picture, without text.
                bool isStatus = false;
                // A text that is no number, such as an empty one, and a number outside 0 to 9 both
                // give an empty icon. The cast to TReservationStatus is made after that test.
                const int status = rows.Cell(col, row).toInt(&isStatus);
                item->setText(QString());
                item->setIcon(isStatus && status >= 0 && status <= 9
                                  ? DMStyleRepository().GetStatusIcon(TReservationStatus(status))
                                  : QIcon());
                // The cell's text is blank although FXX.Rows holds a status, so the cell must not
                // be editable: an edit would write the blank back.
                item->setFlags(Qt::ItemIsEnabled);
            }
            if (col == TTableRows::colArrTime || col == TTableRows::colDepTime)
                item->setForeground(Qt::red);
            const bool right = col == TTableRows::colNumber || col == TTableRows::colArrTime
                               || col == TTableRows::colDepTime || col == TTableRows::colAdults
                               || col == TTableRows::colChildren1;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Three cases: in a booking that can be changed, cells outside the status column can
            // be edited, and the status cell keeps the bare flag set above. In a read-only booking
            // each cell can be selected but not edited.
            if (!FXX.ReadOnly() && col != TTableRows::colStatus)
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            else if (FXX.ReadOnly())
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    FFilling = filling;
}

// Passes a finished edit on to FXX.Rows, which takes the column before the row, the reverse of
// Qt's order. The grid isn't refreshed here; whatever else EndEdit changes shows at the next
// ShowRows, such as the one in MoveTo.
void TNewTableBookForm::CellChanged(int ARow, int ACol)
{
    if (FFilling)
        return;
    FXX.Rows.EndEdit(ACol, ARow + 1, FGrid->item(ARow, ACol)->text());
}

// Qt reports -1 for row and column when no cell is current, as when the grid loses its rows.
// FFilling stops the move that MoveTo itself makes from starting another one.
void TNewTableBookForm::CurrentCellChanged(int ARow, int ACol, int APrevRow, int APrevCol)
{
    if (FFilling || ARow < 0 || ACol < 0)
        return;
    Q_UNUSED(APrevRow)
    Q_UNUSED(APrevCol)
    MoveTo(ACol, ARow + 1);
}

// Takes the controller's row number, counted from 1. FXX.Rows judges the move in SelectCell, and
// the grid ends on the position FXX.Rows reports afterwards, which need not be the one asked for.
void TNewTableBookForm::MoveTo(int ACol, int ARow)
{
    int col = ACol;
    int row = ARow;
    const bool accepted = FXX.Rows.SelectCell(col, row);
    // Shows what SelectCell changed and sets the row count. It has to precede setCurrentCell,
    // because a cell outside the grid can't become current.
    ShowRows();
    // Without the flag, setCurrentCell would come back here through CurrentCellChanged.
    FFilling = true;
    if (accepted)
        FXX.Rows.BeginEdit(col, row);
    FGrid->setCurrentCell(FXX.Rows.Row() - 1, FXX.Rows.Col());
    FFilling = false;
}

bool TNewTableBookForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Right) && FXX.Rows.Col() == TTableRows::colSmoker) {
            MoveTo(TTableRows::colModified, FXX.Rows.Row());
            // Keeps the grid from handling the same key and moving a second time.
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Called back by FXX through OnPickTable, with ARow counted as in FXX.Rows. The result goes to FXX
// alone; the grid shows it at the next ShowRows. A cancelled or uninstalled picker counts as no
// table.
void TNewTableBookForm::PickTable(int ARow)
{
    QPointer<TFormOrvanta> picker = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TformSelectConfRoom"), this));
    bool chosen = false;
    if (!picker) {
        TDialog::MessageDLGCenter(this, tr("The table picker is not installed."), mtInformation, TMsgDlgButtons{mbOK});
    } else {
        // The picker is known here just as a TFormOrvanta, so the questions and answers travel as
        // properties by name. A misspelt name gives no error, merely an empty value or 0.
        picker->setProperty("ShowTables", true);
        picker->setProperty("TableDate", FXX.StartDate);
        picker->setProperty("HotelNumber", FXX.HotelNumber);
        picker->setWindowFlag(Qt::Dialog);
        // The modal loop runs before the pointer is tested, since the picker may be destroyed
        // while it is open. The QPointer is then null and its answers can't be read.
        chosen = picker->ShowModal() == mrOk && picker;
        if (chosen) {
            FXX.Rows.SetCell(TTableRows::colType, ARow, picker->property("SelectedConfRoomType").toString());
            FXX.Rows.SetCell(TTableRows::colNumber, ARow, picker->property("SelectedConfRoom").toString());
            FXX.TableNumber = picker->property("SelectedConfRoomNumber").toInt();
            FXX.TableTypeNumber = picker->property("SelectedConfRoomTypeNumber").toInt();
            // Entry continues at the arrival date of the same row, past the type and number just
            // filled in.
            FXX.Rows.SetCurrent(TTableRows::colArrDate, ARow);
        }
        delete picker.data();
    }
    // Clears the texts together with the numbers, so that the row doesn't name a table while FXX
    // holds none, or the other way round.
    if (!chosen) {
        FXX.Rows.SetCell(TTableRows::colType, ARow, QString());
        FXX.Rows.SetCell(TTableRows::colNumber, ARow, QString());
        FXX.TableNumber = 0;
        FXX.TableTypeNumber = 0;
    }
}

// Lets the user find a customer and copies it into the booking. Nothing in the booking changes
// when the search form is missing, is cancelled or ends without a customer.
void TNewTableBookForm::SearchCustomer()
{
    QPointer<TFormOrvanta> form = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TCustomerSearchForm"), this));
    if (!form)
        return;
    form->setWindowFlag(Qt::Dialog);
    // Tag 1 goes on to the search's result list.
    form->setProperty("Tag", 1);
    form->setProperty("ShowReservationStatus", false);
    const int result = form->ShowModal();
    // If the search form has gone during its modal loop, 0 is used, which the test below treats as
    // no choice.
    const int customer = form ? form->property("SelectedCustomerNumber").toInt() : 0;
    delete form.data();
    if (result == mrCancel || customer < 1)
        return;
    // Brings typed text into FXX before the copy; ShowData would otherwise overwrite the fields
    // that CopyCustomer leaves alone with old values.
    ReadData();
    FXX.CopyCustomer(customer);
    ShowData();
}

// Takes pairs of address type and customer number and returns the chosen number, or 0 for none.
// The dialog answers with a type, not with a customer. With guest 12 and company 40 linked,
// choosing company gives 40.
int TNewTableBookForm::ChooseLinkedCustomer(const QList<QPair<int, int>>& ALinked)
{
    QPointer<TFormOrvanta> choice = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TCustomerTypeSelectForm")));
    if (!choice)
        return 0;
    // Only the kinds of the linked addresses (guest, company, agency, agent) can be chosen.
    QVariantList kinds;
    for (const auto& [type, number] : ALinked)
        if (type >= atGuest && type <= atAgent)
            kinds << type;
    // The dialog is created without a parent. Passing the Qt::Dialog flag with the parent keeps it
    // a window of its own; as a plain child it would be placed inside this form.
    choice->setParent(this, Qt::Dialog);
    choice->setWindowTitle(tr("The reservation has more than one customer... "));
    choice->setProperty("CaptionText", tr("Choose customer"));
    choice->setProperty("ChoosableTypes", kinds);
    TTForm::CenterOverParent(this, choice);
    const int result = choice->ShowModal();
    const int chosen = choice ? choice->property("NumberSelected").toInt() : 0;
    delete choice.data();
    if (result != mrOk)
        return 0;
    // If two customers of the same type are linked, the first in the list is returned.
    for (const auto& [type, number] : ALinked)
        if (type == chosen)
            return number;
    return 0;
}

// The booking's own customer comes first, then a sole linked one; with several links the user is
// asked. No link or a cancelled choice leaves the number below 1, and nothing opens.
void TNewTableBookForm::EditCustomer()
{
    int customer = FXX.CustomerNumber;
    if (customer < 1) {
        const QList<QPair<int, int>> linked = FXX.LinkedCustomers();
        if (linked.size() == 1)
            customer = linked.first().second;
        else if (linked.size() > 1)
            customer = ChooseLinkedCustomer(linked);
    }
    // CustomerCardAccess both decides whether the card may be opened and fills in the access
    // level, which is handed to the card below.
    int access = 0;
    if (customer < 1 || !FXX.CustomerCardAccess(customer, access))
        return;
    QPointer<TFormOrvanta> card = qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TKunde")));
    if (!card)
        return;
    card->setProperty("NewCustomer", false);
    card->setProperty("AccessLevel", access);
    card->setProperty("CustomerNumber", customer);
    card->setParent(this, Qt::Dialog);
    TTForm::CenterOverParent(this, card);
    const int result = card->ShowModal();
    delete card.data();
    // On any other result the booking keeps its present guest data. On mrYes the data is copied
    // afresh from the customer, after saving typed text to FXX as in SearchCustomer.
    if (result == mrYes) {
        ReadData();
        FXX.CopyCustomer(customer);
        ShowData();
    }
}

// FXX.Rows may turn the insertion down; the grid and the focus then stay as they are.
void TNewTableBookForm::InsertLine()
{
    if (FXX.Rows.InsertLine()) {
        ShowRows();
        FGrid->setFocus();
    }
}

// A filled row is deleted after a question, an empty one without. An empty row goes if the row
// after it is filled: with rows 1 and 3 filled, row 2 closes up. The blank row at the end stays,
// as ShowRows would bring it back anyway.
void TNewTableBookForm::DeleteLine()
{
    const int row = FXX.Rows.Row();
    if (FXX.Rows.IsRowEmpty(row)) {
        if (!FXX.Rows.IsRowEmpty(row + 1))
            FXX.Rows.DeleteTableRow(row);
    } else if (TDialog::MessageDLGCenter(this, tr("Are you sure you wish to delete this line?"), mtConfirmation,
                                         TMsgDlgButtons{mbYes, mbNo})
               == mrYes) {
        FXX.Rows.DeleteTableRow(row);
    }
    ShowRows();
}

// Translates the field named by FXX into its control. A value without a control here, fcNone among
// them, leaves the focus where it is.
void TNewTableBookForm::Focus(TTableBookXX::TFocus AFocus)
{
    QWidget* target = nullptr;
    switch (AFocus) {
    case TTableBookXX::fcLastName:
        target = FLastName;
        break;
    case TTableBookXX::fcPhone:
        target = FPhone;
        break;
    case TTableBookXX::fcSegment:
        target = FSegment;
        break;
    case TTableBookXX::fcPointOfSale:
        target = FPos;
        break;
    case TTableBookXX::fcGuestType:
        target = FGuestType;
        break;
    case TTableBookXX::fcPurposeCode:
        target = FPurpose;
        break;
    case TTableBookXX::fcGrid:
        target = FGrid;
        break;
    default:
        break;
    }
    if (target)
        TTForm::SetControlFocus(target, false);
}

// The common end of saving and checking in. ShowRows runs in both outcomes, since FXX may have
// changed the rows on the way. The result tells whether the form is being closed.
bool TNewTableBookForm::Finish(bool ASaved)
{
    ShowRows();
    if (!ASaved) {
        // After a refusal the form stays open on the field FXX last pointed to. If it named none,
        // the table grid gets the focus.
        Focus(FXX.LastFocus() == TTableBookXX::fcNone ? TTableBookXX::fcGrid : FXX.LastFocus());
        return false;
    }
    FClosing = true;
    // Inside the main window the form sits in an MDI sub window, and that frame has to be closed.
    // Closing it also closes the form in it, so closeEvent runs either way.
    if (QMdiSubWindow* sub = TTForm::MdiSubWindow(this))
        sub->close();
    else
        close();
    return true;
}

// The button is disabled for a read-only booking; the test also covers calls that don't come from
// a click. ReadData must precede Save, which works on the values in FXX.
void TNewTableBookForm::SaveButtonClick()
{
    if (FXX.ReadOnly())
        return;
    ReadData();
    Finish(FXX.Save());
}

// Here the read-only test matters in itself, because ShowData enables this button by
// CheckinEnabled and not by ReadOnly. A successful check-in closes the form as a save does.
void TNewTableBookForm::CheckinButtonClick()
{
    if (FXX.ReadOnly())
        return;
    ReadData();
    Finish(FXX.CheckIn());
}

void TNewTableBookForm::CancelButtonClick()
{
    // Nothing was saved, so the calling form needs no reload; without a pointer, closeEvent skips
    // it.
    FCallingForm = nullptr;
    FClosing = true;
    if (QMdiSubWindow* sub = TTForm::MdiSubWindow(this))
        sub->close();
    else
        close();
}

// Reached from the buttons as well as from the window's own close box. FXX is closed before the
// calling form reloads. A failed reload is swallowed, since it must not keep this window open.
void TNewTableBookForm::closeEvent(QCloseEvent* AEvent)
{
    FXX.Close();
    if (FCallingForm) {
        try {
            FCallingForm->LoadData(false, false);
        } catch (const std::exception&) {
            // The overview shows its old rows; its own refresh tries again.
        }
        // A second close event then doesn't reload the calling form again.
        FCallingForm = nullptr;
    }
    TFormOrvanta::closeEvent(AEvent);
}

// ---------------------------------------------------------------- the other tabs

namespace {

// The captions and widths of the read-only lists' columns; the others keep
// their field's name, and the hidden ones are not shown.
struct TListColumn {
    // Compared with the list's field names without regard to case.
    const char* Field;
    // Null stands for no caption of its own: the header then shows the field's name.
    const char* Caption;
    // In pixels. A negative width hides the column, and 0 leaves the width as the grid has it.
    int Width;
};
// Looked up by field name, so the order of the entries doesn't matter and a field missing here is
// still shown. The context in the macro has to be the class's full name, because tr() in the
// form's methods looks the texts up under it.
const TListColumn kListColumns[] = {
    {"ArrangementLineNumber", nullptr, -1},
    {"ReferenceNumber", nullptr, -1},
    {"Date", nullptr, -1},
    {"OrvantaDateTimeOrder", nullptr, -1},
    {"Pieces", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Pcs."), 25},
    {"Time", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Time"), 40},
    {"GroupSortNumber", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Gr."), 25},
    {"WareSortNumber", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "No."), 25},
    {"WareText", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Contents"), 180},
    {"Price", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Price"), 50},
    {"TotalPrice", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Total"), 60},
    {"FK_ExDepartment", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Ex."), 50},
    {"Note", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Note"), 200},
    {"CreatedDate", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Date"), 65},
    {"CreatedTime", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Time"), 40},
    {"Description", nullptr, 0},
    {"UserIdCode", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "User"), 80},
};

// The columns of the lines the user edits, in their order; a field of the
// manager's rows each.
struct TEditColumn {
    // Used both to read the cell's value from the record and to tell FXX which field was edited.
    const char* Field;
    const char* Caption;
    // A negative width hides the column.
    int Width;
    // False takes the edit flag off the column's cells, as for the total.
    bool Editable;
};
// The position in this table is the column number in the grid, and ArrangementCellChanged uses it
// to get back from a column to its field. Entries can be moved or added without touching that
// code, but NewArrLine puts the cursor in column 0, which is the time.
const TEditColumn kEditColumns[] = {
    {"Time", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Time"), 50, true},
    {"DepartureTime", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Dep"), 50, true},
    {"Pieces", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Pcs"), 30, true},
    {"GroupSortNumber", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Grp"), 30, true},
    {"WareSortNumber", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "No."), 30, true},
    {"WareText", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Contents"), 150, true},
    {"Price", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Price"), 50, true},
    {"TotalPrice", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Total"), 50, false},
    {"FK_ExDepartment", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Ex"), 50, true},
    {"CalculatedWareDepartments", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Deps"), 40, true},
    {"PlaceText", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Place"), 50, true},
    {"PacketItemNumber", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "P.I"), -1, false},
    {"Note", QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "N"), 200, true},
};

// "Ex": the department that delivers, chosen from the user's active departments;
// the cell holds its key.
class TDepartmentDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the controller rather than a list, so the departments are asked for
    // anew each time an editor opens.
    TDepartmentDelegate(QObject* AOwner, TTableBookXX& AXX) : QStyledItemDelegate(AOwner), FXX(AXX) {}

    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(AParent);
        box->setObjectName(QStringLiteral("ExDepartments"));
        // The blank first entry lets the user take the department off a line. The other entries
        // show number and name but carry the key as a string, the form in which the cell holds it.
        box->addItem(QString(), QString());
        for (const TTableBookXX::TArrangementDepartment& department : FXX.ArrangementDepartments())
            box->addItem(department.Number + QStringLiteral("  ") + department.Name, QString::number(department.Key));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return box;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* box = static_cast<QComboBox*>(AEditor);
        // findData gives -1 for a key that isn't among the user's departments, and the maximum
        // turns that into 0, the blank entry.
        box->setCurrentIndex(std::max(0, box->findData(AIndex.data().toString())));
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        // Stores the key; the base class would store the text shown in the box. The change raises
        // cellChanged and so reaches ArrangementCellChanged like typed text.
        AModel->setData(AIndex, static_cast<QComboBox*>(AEditor)->currentData());
    }

private:
    TTableBookXX& FXX;
};

// Both the arrangement and the contacts grid start out this way. ShowEditableLines later gives the
// arrangement grid edit triggers and cell selection when its lines can be changed.
QTableWidget* ReadOnlyGrid(QWidget* AOwner, const char* AName)
{
    auto* grid = new QTableWidget(AOwner);
    grid->setObjectName(QLatin1String(AName));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    return grid;
}

} // namespace

// Adds its pages after the table grid, which makes arrangement tab 1, contacts 2 and notes 3.
// TabChanged and Retranslate rely on these numbers.
void TNewTableBookForm::BuildTabs()
{
    auto* arrangement = new QWidget(this);
    auto* arrLayout = new QVBoxLayout(arrangement);
    auto* arrButtons = new QHBoxLayout;
    FShowNotes = new QToolButton(arrangement);
    FShowNotes->setObjectName(QStringLiteral("sbNotes"));
    FShowNotes->setText(QStringLiteral("N"));
    FShowNotes->setCheckable(true);
    arrButtons->addWidget(FShowNotes);
    FNewArrLine = new QPushButton(arrangement);
    FNewArrLine->setObjectName(QStringLiteral("bbNewArrLine"));
    // Hidden, like the delete button, until TabChanged finds that the arrangement has lines to
    // edit.
    FNewArrLine->setVisible(false);
    Keep(FNewArrLine, QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "New line"));
    FDeleteArrLine = new QPushButton(arrangement);
    FDeleteArrLine->setObjectName(QStringLiteral("bbDeleteArrLine"));
    FDeleteArrLine->setVisible(false);
    Keep(FDeleteArrLine, QT_TRANSLATE_NOOP("vendrix::TNewTableBookForm", "Delete line"));
    arrButtons->addWidget(FNewArrLine);
    arrButtons->addWidget(FDeleteArrLine);
    arrButtons->addStretch();
    arrLayout->addLayout(arrButtons);
    FArrGrid = ReadOnlyGrid(arrangement, "CxGrid");
    arrLayout->addWidget(FArrGrid);
    FTabs->addTab(arrangement, QString());
    // The button shows or hides the Note column. Both ways of filling the grid read its state, so
    // filling again is enough; which one applies depends on whether FXX has an arrangement
    // manager.
    connect(FShowNotes, &QToolButton::toggled, this, [this] {
        if (FXX.ArrangementUtils())
            ShowEditableLines();
        else
            ShowList(FArrGrid, FXX.Arrangement());
    });
    connect(FNewArrLine, &QPushButton::clicked, this, &TNewTableBookForm::NewArrLine);
    connect(FDeleteArrLine, &QPushButton::clicked, this, &TNewTableBookForm::DeleteArrLine);
    connect(FArrGrid, &QTableWidget::cellChanged, this, &TNewTableBookForm::ArrangementCellChanged);
    // Qt wants a column number for the delegate. Searching for the field keeps this right when
    // kEditColumns is rearranged. The grid is the delegate's parent and deletes it.
    for (int c = 0; c < static_cast<int>(std::size(kEditColumns)); ++c)
        if (QLatin1String(kEditColumns[c].Field) == QLatin1String("FK_ExDepartment"))
            FArrGrid->setItemDelegateForColumn(c, new TDepartmentDelegate(FArrGrid, FXX));

    FContactsGrid = ReadOnlyGrid(this, "ContactsGrid");
    FContactsGrid->setFocusPolicy(Qt::StrongFocus);
    FTabs->addTab(FContactsGrid, QString());

    auto* notes = new QWidget(this);
    auto* notesLayout = new QGridLayout(notes);
    for (int page = 1; page <= 3; ++page) {
        const int i = page - 1;
        FNoteCaptions[i] = new QLabel(notes);
        FNoteCaptions[i]->setObjectName(QStringLiteral("lblPage%1").arg(page));
        FNotes[i] = new QPlainTextEdit(notes);
        FNotes[i]->setObjectName(QStringLiteral("RichEdit%1").arg(page));
        FEnlarge[i] = new QPushButton(QStringLiteral("+"), notes);
        FEnlarge[i]->setObjectName(QStringLiteral("BitBtnIncreaseNote%1").arg(page));
        FEnlarge[i]->setFixedWidth(28);
        notesLayout->addWidget(FNoteCaptions[i], 0, i);
        // Shares the caption's cell in the layout and is pushed to its right edge.
        notesLayout->addWidget(FEnlarge[i], 0, i, Qt::AlignRight);
        notesLayout->addWidget(FNotes[i], 1, i);
        // The page is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(FEnlarge[i], &QPushButton::clicked, this, [this, page] { EnlargeNote(page); });
    }
    FTabs->addTab(notes, QString());
    // Connected after the last addTab. Adding the first page already changes the current tab, and
    // TabChanged shouldn't run on a half-built form.
    connect(FTabs, &QTabWidget::currentChanged, this, &TNewTableBookForm::TabChanged);
}

// Fills the arrangement and contacts grids when their tab is chosen, not when the booking opens.
// The load functions are called at each visit, and their result decides whether the grid is
// filled; the tables and notes tabs need nothing here.
void TNewTableBookForm::TabChanged(int AIndex)
{
    if (AIndex == 1 && FXX.LoadArrangement()) {
        if (FXX.ArrangementUtils()) {
            // The buttons appear even in a read-only booking, but disabled.
            FNewArrLine->setVisible(true);
            FDeleteArrLine->setVisible(true);
            FNewArrLine->setEnabled(!FXX.ReadOnly());
            FDeleteArrLine->setEnabled(!FXX.ReadOnly());
            ShowEditableLines();
            // A packet line is the generation's: the user starts on a line of their own.
            const TBasicClient& rows = FXX.ArrangementUtils()->MasterDataSet()->Client();
            // The field is read from the current record, which ShowEditableLines puts back after
            // walking through the rows. IsEmpty is tested first, as an empty set has no record to
            // read.
            if (!FXX.ReadOnly() && !rows.IsEmpty()
                && rows.FieldByName(QStringLiteral("PacketItemNumber")).toInt() > 0) {
                FXX.NewArrangementLine();
                ShowEditableLines();
                FLastName->setFocus();
                return;
            }
        } else {
            ShowList(FArrGrid, FXX.Arrangement());
        }
        FArrGrid->setFocus();
    } else if (AIndex == 2 && FXX.LoadContacts()) {
        ShowList(FContactsGrid, FXX.Contacts());
        FContactsGrid->setFocus();
    }
}

// Fills a grid with a read-only list whose columns come from the list itself. The hidden state is
// set for each column at each call, because clearing a grid doesn't bring back columns hidden
// earlier.
void TNewTableBookForm::ShowList(QTableWidget* AGrid, const TTableBookList& AList)
{
    AGrid->clear();
    AGrid->setColumnCount(AList.Fields.size());
    AGrid->setRowCount(AList.Rows.size());
    QStringList captions;
    for (int c = 0; c < AList.Fields.size(); ++c) {
        const QString& field = AList.Fields[c];
        const TListColumn* column = nullptr;
        for (const TListColumn& known : kListColumns)
            if (field.compare(QLatin1String(known.Field), Qt::CaseInsensitive) == 0)
                column = &known;
        // The log's note reads as its description.
        const bool logNote = AGrid == FContactsGrid && field.compare(QLatin1String("Note"), Qt::CaseInsensitive) == 0;
        // The log's note takes precedence over the table's caption, and a field without a caption
        // falls back on its own name. Thus Note reads Description among the contacts and Note in
        // the arrangement.
        captions << (logNote ? tr("Description") : column && column->Caption ? tr(column->Caption) : field);
        const bool notesShown = FShowNotes->isChecked();
        // Hidden are the fields with a negative width in the table, and the arrangement's note as
        // long as the notes button is up. The contacts' note is not affected by the button.
        const bool hidden = (column && column->Width < 0)
                            || (AGrid == FArrGrid && field.compare(QLatin1String("Note"), Qt::CaseInsensitive) == 0
                                && !notesShown);
        AGrid->setColumnHidden(c, hidden);
        if (logNote)
            AGrid->setColumnWidth(c, 300);
        else if (column && column->Width > 0)
            AGrid->setColumnWidth(c, column->Width);
    }
    AGrid->setHorizontalHeaderLabels(captions);
    // In the arrangement grid both stay -1, which matches no column, so dates there keep their
    // plain text. For the contacts, the date is written in the user's short format and the time as
    // hours and minutes, such as 18:05.
    const int createdTime = AGrid == FContactsGrid ? AList.Field(QStringLiteral("CreatedTime")) : -1;
    const int createdDate = AGrid == FContactsGrid ? AList.Field(QStringLiteral("CreatedDate")) : -1;
    for (int r = 0; r < AList.Rows.size(); ++r)
        for (int c = 0; c < AList.Fields.size(); ++c) {
            const QVariant& value = AList.Rows[r].value(c);
            QString text = value.toString();
            if (c == createdDate)
                text = value.toDateTime().date().toString(TFormatSettings::Current().ShortDateFormat);
            else if (c == createdTime)
                text = value.toDateTime().time().toString(QStringLiteral("HH:mm"));
            AGrid->setItem(r, c, new QTableWidgetItem(text));
        }
}

// Edits a copy of the page in a larger window. Without the window or a memo named Memo in it,
// nothing happens.
void TNewTableBookForm::EnlargeNote(int APage)
{
    // The note window by its registered name: its memo holds the page.
    QPointer<TFormOrvanta> notes(
        qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TFormNotes"), this)));
    auto* memo = notes ? notes->findChild<QPlainTextEdit*>(QStringLiteral("Memo")) : nullptr;
    if (!memo) {
        delete notes;
        return;
    }
    notes->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    notes->setWindowTitle(FNoteCaptions[APage - 1]->text().trimmed());
    memo->setPlainText(FNotes[APage - 1]->toPlainText());
    memo->setReadOnly(FXX.ReadOnly());
    // The text goes back to the small memo on OK, not to FXX; ReadData picks it up from there
    // later. Cancelling drops the changes.
    if (notes->ShowModal() == mrOk && !FXX.ReadOnly())
        FNotes[APage - 1]->setPlainText(memo->toPlainText());
    delete notes;
}

// Fills the arrangement grid from the manager's rows and may be called after each change. Callers
// must have checked that FXX.ArrangementUtils() is not null, as it is used here untested.
void TNewTableBookForm::ShowEditableLines()
{
    TBasicClient& rows = FXX.ArrangementUtils()->MasterDataSet()->Client();
    // The loop below reads the rows by moving the current record, so its position is kept to be
    // put back at the end.
    const int current = std::max(0, rows.RecNo());
    // Keeps ArrangementCellChanged quiet while the cells are written. The earlier value returns on
    // leaving the method, also when an exception ends it.
    const QScopedValueRollback<bool> filling(FArrFilling, true);
    // The same rows keep their cells, so that an open editor stays with its cell.
    const bool same = FArrGrid->rowCount() == rows.RecordCount()
                      && FArrGrid->columnCount() == static_cast<int>(std::size(kEditColumns));
    // When the number of rows or columns differs, the old cells are dropped and made again with
    // the flags of kEditColumns.
    if (!same)
        FArrGrid->clear();
    FArrGrid->setEditTriggers(FXX.ReadOnly() ? QAbstractItemView::NoEditTriggers
                                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                   | QAbstractItemView::AnyKeyPressed);
    FArrGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    const int columns = static_cast<int>(std::size(kEditColumns));
    FArrGrid->setColumnCount(columns);
    QStringList captions;
    const bool departure = THotelSetupTX::SettingBool(hsUseDepTimeInArrangement, 0);
    for (int c = 0; c < columns; ++c) {
        const TEditColumn& column = kEditColumns[c];
        captions << tr(column.Caption);
        const QLatin1String field(column.Field);
        // The departure time follows a hotel setting and the note follows the button, so a
        // column's visibility can change from one call to the next and is set each time.
        FArrGrid->setColumnHidden(c, column.Width < 0 || (field == QLatin1String("DepartureTime") && !departure)
                                         || (field == QLatin1String("Note") && !FShowNotes->isChecked()));
        if (column.Width > 0)
            FArrGrid->setColumnWidth(c, column.Width);
    }
    FArrGrid->setHorizontalHeaderLabels(captions);
    FArrGrid->setRowCount(rows.RecordCount());
    for (int r = 0; r < rows.RecordCount(); ++r) {
        rows.SetRecNo(r);
        for (int c = 0; c < columns; ++c) {
            const QVariant value = rows.FieldByName(QLatin1String(kEditColumns[c].Field));
            const QString text = value.isNull() ? QString() : value.toString().trimmed();
            // A cell can be missing even when the counts agree; a new one is then made below. Kept
            // cells get a new text and nothing else.
            if (QTableWidgetItem* kept = same ? FArrGrid->item(r, c) : nullptr) {
                kept->setText(text);
                continue;
            }
            auto* item = new QTableWidgetItem(text);
            if (!kEditColumns[c].Editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            FArrGrid->setItem(r, c, item);
        }
    }
    // After a deletion the old position may be past the end: with position 4 and 3 rows left,
    // record 2 becomes the current one. An empty set has nothing to select.
    if (rows.RecordCount() > 0)
        rows.SetRecNo(std::min(current, rows.RecordCount() - 1));
}

// Hands an edit in the arrangement grid to FXX, opens the picker that FXX asks for, and shows the
// rows again. Without an arrangement manager it does nothing, which also covers the cells that
// ShowList writes for a read-only list.
void TNewTableBookForm::ArrangementCellChanged(int ARow, int ACol)
{
    if (FArrFilling || !FXX.ArrangementUtils() || FXX.ReadOnly() || ACol < 0
        || ACol >= static_cast<int>(std::size(kEditColumns)))
        return;
    TBasicClient& rows = FXX.ArrangementUtils()->MasterDataSet()->Client();
    // The field change below is given no row, so the edited one must be made the current record
    // first. Grid row and record number are the same.
    rows.SetRecNo(ARow);
    const TTableBookXX::TArrangementPicker picker = FXX.ArrangementFieldChanged(QLatin1String(kEditColumns[ACol].Field),
                                                                                FArrGrid->item(ARow, ACol)->text());
    if (picker == TTableBookXX::apWareGroup)
        PickArrangementGroup();
    else if (picker == TTableBookXX::apWare)
        PickArrangementWare(false);
    else if (picker == TTableBookXX::apPlu)
        PickArrangementPlu();
    // FXX may have changed the typed text or other fields of the line, so the grid is read again
    // whether or not a picker was opened.
    ShowEditableLines();
    FArrGrid->setCurrentCell(ARow, ACol);
}

// First step of choosing a ware by its group: a chosen group is stored through FXX, and the ware
// picker follows. A missing group picker counts as cancelled.
void TNewTableBookForm::PickArrangementGroup()
{
    QPointer<TFormOrvanta> picker(
        qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TFormSelectWaregr"), this)));
    bool chosen = false;
    if (picker) {
        picker->setProperty("SetupForVendrix", true);
        // A negative hotel number is not passed on, which leaves the picker without a hotel list.
        if (FXX.HotelNumber >= 0)
            picker->setProperty("HotelList", QString::number(FXX.HotelNumber));
        picker->setWindowFlag(Qt::Dialog);
        chosen = picker->ShowModal() == mrOk && picker;
        if (chosen)
            FXX.ArrangementGroupChosen(picker->property("SelectedWareGrNumber").toInt(),
                                       picker->property("SelectedWareGroup").toString(),
                                       picker->property("SelectedSortNumber").toInt());
        delete picker.data();
    }
    // The ware picker reads the group from the current line, so it has to come after
    // ArrangementGroupChosen. The group picker is deleted by then, and the two windows are never
    // open together.
    if (chosen)
        PickArrangementWare(true);
    else
        FXX.ArrangementPickCancelled(true);
}

// AGroupToo is true when the group was picked just before. It is passed on if the user cancels, so
// that FXX knows whether the group belongs to the choice being dropped.
void TNewTableBookForm::PickArrangementWare(bool AGroupToo)
{
    const TBasicClient& rows = FXX.ArrangementUtils()->MasterDataSet()->Client();
    QPointer<TFormOrvanta> picker(
        qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TformSelectWare"), this)));
    bool chosen = false;
    if (picker) {
        picker->setProperty("MainWareGroupsNumber", rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt());
        picker->setProperty("MainWareGroupsName", rows.FieldByName(QStringLiteral("WareGroupName")).toString());
        picker->setProperty("SetupForVendrix", true);
        picker->setProperty("Date", FXX.StartDate.toString(TFormatSettings::Current().ShortDateFormat));
        if (FXX.TableWareDepartment >= 0)
            picker->setProperty("DepartmentNumber", FXX.TableWareDepartment);
        const QString start = rows.FieldByName(QStringLiteral("Time")).toString().trimmed();
        const QString end = rows.FieldByName(QStringLiteral("DepartureTime")).toString().trimmed();
        // The times are passed as a pair or not at all. A line from 18:00 to 22:00 gives the
        // caption 18:00 - 22:00.
        if (!start.isEmpty() && !end.isEmpty()) {
            picker->setProperty("TimeCaption", start + QStringLiteral(" - ") + end);
            picker->setProperty("StartTime", start);
            picker->setProperty("EndTime", end);
        }
        if (FXX.HotelNumber >= 0) {
            picker->setProperty("HotelNumber", FXX.HotelNumber);
            picker->setProperty("HotelList", QString::number(FXX.HotelNumber));
        }
        picker->setWindowFlag(Qt::Dialog);
        chosen = picker->ShowModal() == mrOk && picker;
        if (chosen) {
            // A text that can't be read as an amount becomes an empty QVariant and not 0, so FXX
            // can tell a missing price from a free ware.
            const std::optional<TCurrency> price = TCurrency::FromString(picker->property("SelectedPrice").toString());
            FXX.ArrangementWareChosen(
                picker->property("SelectedWareNumber").toInt(), picker->property("SelectedWare").toString(),
                price ? QVariant(price->ToDouble()) : QVariant(), picker->property("SelectedSortNumber").toInt(),
                picker->property("SelectedDeps").toString());
        }
        delete picker.data();
    }
    if (!chosen)
        FXX.ArrangementPickCancelled(AGroupToo);
}

// Searches for a ware by the text FXX supplies. The result brings its group along, so the one
// picker fills both. Unlike the group and ware pickers, it doesn't report a cancel to FXX.
void TNewTableBookForm::PickArrangementPlu()
{
    QPointer<TFormOrvanta> picker(
        qobject_cast<TFormOrvanta*>(TFormRegistry::Create(QStringLiteral("TFormPluSearch"), this)));
    if (!picker)
        return;
    // Properties carry the mode as a plain number, as the search form's type isn't known here.
    picker->setProperty("FunctionMode", static_cast<int>(wfmWareText));
    picker->setProperty("SearchStr", FXX.ArrangementPluSearchText());
    if (FXX.TableWareDepartment >= 0)
        picker->setProperty("DepartmentNumber", FXX.TableWareDepartment);
    if (FXX.HotelNumber >= 0)
        picker->setProperty("HotelNumber", FXX.HotelNumber);
    picker->setWindowFlag(Qt::Dialog);
    // Cancel leaves the text as the stars left it.
    if (picker->ShowModal() == mrOk && picker) {
        TTableBookXX::TArrangementPluWare ware;
        ware.WareNumber = picker->property("SelectedWareNumber").toInt();
        ware.WareSortNumber = picker->property("SelectedWareSortNumber").toInt();
        ware.WareName = picker->property("SelectedWareName").toString();
        // Handed on as the picker gives it, without the conversion from text that
        // PickArrangementWare makes.
        ware.Price = picker->property("SelectedPrice");
        ware.Departments = picker->property("SelectedDeps").toString();
        ware.GroupSortNumber = picker->property("SelectedGroupSortNumber").toInt();
        ware.WareGroupNumber = picker->property("SelectedWareGroupNumber").toInt();
        ware.WareGroupName = picker->property("SelectedGroupName").toString();
        FXX.ArrangementPluChosen(ware);
    }
    delete picker.data();
}

// Adds a line through FXX, shows it, and places the cursor on the time of the last row, ready for
// typing.
void TNewTableBookForm::NewArrLine()
{
    if (!FXX.ArrangementUtils() || FXX.ReadOnly())
        return;
    FXX.NewArrangementLine();
    ShowEditableLines();
    FArrGrid->setFocus();
    if (FArrGrid->rowCount() > 0)
        FArrGrid->setCurrentCell(FArrGrid->rowCount() - 1, 0);
}

// Needs a selected cell; Qt gives row -1 when there is none, and that must not reach SetRecNo.
void TNewTableBookForm::DeleteArrLine()
{
    if (!FXX.ArrangementUtils() || FXX.ReadOnly() || FArrGrid->currentRow() < 0)
        return;
    // DeleteArrangementLine takes no row, so the grid's row is made the current record first. The
    // following refill finds a different row count and builds the cells anew.
    FXX.ArrangementUtils()->MasterDataSet()->Client().SetRecNo(FArrGrid->currentRow());
    FXX.DeleteArrangementLine();
    ShowEditableLines();
}

} // namespace vendrix
