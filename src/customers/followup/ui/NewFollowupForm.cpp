/*
 * Lists the open to-dos in an upper grid and the done ones in a lower grid, under a row of filters
 * and a row of actions. FXX holds the filter state and fills both queries; the filter handlers
 * change that state and call Refresh, which reopens the queries and lays out the columns.
 * FApplying keeps the handlers from reading while code sets the buttons, and FUpdatesAllowed holds
 * back reading until the first show. The row actions turn a grid's selection into TTodoRow values,
 * which go to FXX or, through ShowBox, to the follow-up box. Dragging rows from one grid to the
 * other completes or reactivates them.
 */
#include "customers/followup/ui/NewFollowupForm.h"

#include "core/Dialog.h"
#include "controls/ui/GridTexts.h"
#include "core/OrvantaException.h"
#include "customers/followup/FollowUpBoxXX.h"
#include "customers/followup/ui/FollowUpBoxForm.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/RowSetModel.h"
#include "forms/TForm.h"
#include "forms/UIsetting.h"
#include "reports/engine/ReportWriters.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString kDragMime = QStringLiteral("application/x-vendrix-todo-rows");

// Field is matched without regard to case. Caption is marked for translation here and translated
// when Refresh sets the header. Width is a minimum in pixels, as Refresh widens a column whose
// header needs more room.
struct TColumn {
    const char* Field;
    const char* Caption;
    int Width;
};

// The grids' columns in their order; every other field of the rows is hidden.
const TColumn kColumns[] = {
    {"Date", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Date"), 72},
    {"ArrivalDate", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Arr. Date"), 72},
    {"Type", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Type"), 39},
    {"Priority", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Priority"), 40},
    {"Note", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Text"), 500},
    {"ReferenceNumber", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Ref"), 40},
    {"GuestNumber", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Guest"), 36},
    {"SegmentName", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Segment"), 100},
    {"Name", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Name"), 146},
    {"Phone", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Phone"), 90},
    {"State", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "S"), 22},
    {"CreatedByIDCode", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Created by"), 70},
    {"DepositAmount", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Deposit Amount"), 100},
    {"PicExists", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Pic."), 22},
    {"HotelName", QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Hotel"), 120},
};

// The rows as the grids show them: types and priorities by name, dates written
// as the user's dates (TNewFollowupXX::CellValue); the actions read the stored
// values.
class TTodoRowsModel : public TRowSetModel {
public:
    using TRowSetModel::TRowSetModel;
    // Only the display role is rewritten. The edit role passes through with the stored value, and
    // SelectedRows depends on that to read types and states as numbers.
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override
    {
        const QVariant value = TRowSetModel::data(AIndex, ARole);
        if (ARole != Qt::DisplayRole || !AIndex.isValid() || FieldOfColumn(AIndex.column()) < 0)
            return value;
        return TNewFollowupXX::CellValue(Rows()->FieldDefs(FieldOfColumn(AIndex.column())).Name, value);
    }
};

// A type in the menu that has no entry in the table below gets its name from FollowUpTypeText, so
// a missing entry costs the special caption but not the menu item.
struct TTypeCaption {
    TFollowUpType Type;
    const char* Caption;
};

// The type filter's items.
const TTypeCaption kTypeCaptions[] = {
    {futReservation, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Reservation General")},
    {futInternal, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Shared")},
    {futPersonal, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Private")},
    {futOutOfOrder, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Out Of Order")},
    {futReservationXChancelled, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Reservation X Cancelled")},
    {futCallSlip, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Order")},
};

// The reservation type filter's items in type order: the hotel's names, the
// built-in ones translated.
const std::pair<TSetting, const char*> kReservationTypeCaptions[] = {
    {hsHeaderRatesOnSingleRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Single reservation")},
    {hsHeaderRatesOnGroupRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Group reservation")},
    {hsHeaderRatesOnWalkInRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Walk-in reservation")},
    {hsHeaderRatesOnConferenceRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Conference reservation")},
    {hsHeaderRatesOnDayMeetingRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Daymeeting reservation")},
    {hsHeaderRatesOnDayRoomRes, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Dayroom reservation")},
    {hsChoseNameOfOtherProduct1, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Other product name 1")},
    {hsChoseNameOfOtherProduct2, QT_TRANSLATE_NOOP("vendrix::TNewFollowupForm", "Other product name 2")},
};

// The object name identifies the button apart from its translated caption. Buttons that merely
// open a menu pass false for ACheckable, since they have no pressed state to keep.
QToolButton* ToolButton(const QString& ACaption, const char* AName, QWidget* AParent, QLayout* ALayout,
                        bool ACheckable = true)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(QString::fromLatin1(AName));
    button->setText(ACaption);
    button->setCheckable(ACheckable);
    ALayout->addWidget(button);
    return button;
}

QPushButton* Button(const QString& ACaption, const char* AName, QWidget* AParent, QLayout* ALayout)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(QString::fromLatin1(AName));
    ALayout->addWidget(button);
    return button;
}

// Gives the field's position in the row set, or -1 when the query does not deliver it. Callers
// pass the result on to ColumnOfField and skip a negative column.
int FieldIndex(const TRowSet& ARows, const QString& AName)
{
    for (int i = 0; i < ARows.FieldCount(); ++i)
        if (ARows.FieldDefs(i).Name.compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// With nobody signed in the list starts with hotel -1, the same value as the "<ALL>" item of the
// hotel box. The filters are built first, then the grids, then the models on the queries' results;
// ApplyButtons comes last because the handlers it sets off use the grids.
TNewFollowupForm::TNewFollowupForm(QWidget* AOwner)
    : TFormOrvanta(AOwner), FXX(GetLoginSMX() && GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelNumber() : -1)
{
    setObjectName(QStringLiteral("NewFollowupForm"));
    setWindowTitle(tr("Todo"));
    ChooseExportFile = [](QWidget* AParent) {
        return QFileDialog::getSaveFileName(AParent, tr("Save to file"), QString(), SheetFileFilter());
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* filters = new QWidget(this);
    layout->addWidget(filters);
    BuildFilters(filters);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    auto* upper = new QWidget(splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    lblTodo = new QLabel(tr("Todo"), upper);
    lblTodo->setObjectName(QStringLiteral("lblTodo"));
    lblTodo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblTodo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    upperLayout->addWidget(lblTodo);
    TodoGrid = new QTableView(upper);
    TodoGrid->setObjectName(QStringLiteral("FollowUpGrid"));
    upperLayout->addWidget(TodoGrid, 1);
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lblDone = new QLabel(tr("Done"), lower);
    lblDone->setObjectName(QStringLiteral("lblDone"));
    lblDone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lowerLayout->addWidget(lblDone);
    DoneGrid = new QTableView(lower);
    DoneGrid->setObjectName(QStringLiteral("DoneFollowUpGrid"));
    lowerLayout->addWidget(DoneGrid, 1);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);

    FTodoOwner = std::make_unique<TBaseQuery>();
    FDoneOwner = std::make_unique<TBaseQuery>();
    FTodoQuery = FTodoOwner.get();
    FDoneQuery = FDoneOwner.get();
    // Each model keeps a pointer to its query's result set, so the queries must exist first and
    // stay the same objects. Refresh therefore reopens them instead of making new ones.
    FTodoModel = new TTodoRowsModel(&FTodoQuery->Result(), this);
    FDoneModel = new TTodoRowsModel(&FDoneQuery->Result(), this);
    SetupGrid(TodoGrid, FTodoModel, false);
    SetupGrid(DoneGrid, FDoneModel, true);

    // The grids' context menu.
    for (QTableView* grid : {TodoGrid, DoneGrid}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& APos) {
            QMenu menu(this);
            const QList<TTodoRow> rows = SelectedRows(grid);
            QAction* done = menu.addAction(tr("Done"), this, [this] { bbCompleteClick(); });
            // Looks at the first selected row alone: a deposit or a cancelled deposit there turns
            // "Done" off for the whole selection. Rows in the lower grid are done already, so
            // neither "Done" nor "Cancel" is offered for them.
            done->setEnabled(grid == TodoGrid && !rows.isEmpty() && rows.first().Type != futDeposit
                             && rows.first().Type != futDepositXChancelled);
            menu.addAction(tr("Change"), this, [this] { bbChangeClick(); });
            menu.addAction(tr("Cancel"), this, [this] { bbDeleteClick(); })->setEnabled(grid == TodoGrid);
            menu.exec(grid->viewport()->mapToGlobal(APos));
        });
        connect(grid, &QAbstractItemView::doubleClicked, this,
                [this, grid](const QModelIndex& AIndex) { OpenRow(grid, AIndex.row()); });
        // Mouse and drag events arrive at the viewport, but focus events arrive at the grid
        // itself, so eventFilter has to watch both.
        grid->viewport()->installEventFilter(this);
        grid->viewport()->setAcceptDrops(true);
        grid->installEventFilter(this);
    }

    // The settings keeper: button states, filters and both grids' layouts.
    TUIsetting::TEvents events;
    // Goes back to the built-in arrangement. FApplying covers the whole change so that the toggled
    // buttons do not each read the lists, and one Refresh follows after it is cleared. Empty
    // layouts make Refresh keep the column order of kColumns.
    events.OnSetFormComponents = [this] {
        FApplying = true;
        FXX.ResetSettings();
        FTodoLayout.clear();
        FDoneLayout.clear();
        ApplyButtons();
        FApplying = false;
        Refresh();
    };
    // The header state is binary, so it is written as base64 text. The lower grid has a section of
    // its own, named by the key with "1" added, and the reader below must use the same names.
    events.OnPropSaveMain1SaveProperties = [this](TIniText& AIni, const QString& AKey) {
        FXX.WriteSettings(AIni, AKey);
        AIni.WriteString(AKey, QStringLiteral("WHEREISMYCOLUMNS"),
                         QString::fromLatin1(TodoGrid->horizontalHeader()->saveState().toBase64()));
        AIni.WriteString(AKey + QLatin1Char('1'), QStringLiteral("WHEREISMYCOLUMNS1"),
                         QString::fromLatin1(DoneGrid->horizontalHeader()->saveState().toBase64()));
    };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& AIni, const QString& AKey) {
        FApplying = true;
        // The layouts are only remembered here. They cannot be applied before Refresh has loaded
        // the columns they describe. When ReadSettings reports false, the layouts held so far stay
        // as they are.
        if (FXX.ReadSettings(AIni, AKey)) {
            FTodoLayout = QByteArray::fromBase64(AIni.ReadString(AKey, QStringLiteral("WHEREISMYCOLUMNS")).toLatin1());
            FDoneLayout = QByteArray::fromBase64(
                AIni.ReadString(AKey + QLatin1Char('1'), QStringLiteral("WHEREISMYCOLUMNS1")).toLatin1());
        }
        ApplyButtons();
        FApplying = false;
        Refresh();
    };
    FSetting = new TUIsetting(this, TNewFollowupXX::SettingsKey(), false, false, events, false);

    UpdatePageTimer = new QTimer(this);
    // Keeps the interval at one second or more: a setting of 0 gives 1000 ms, while 60000 stays
    // 60000.
    UpdatePageTimer->setInterval(std::max(1000, THotelSetupTX::SettingInt(hsUpdateFollowUpPageInterval, 0)));
    connect(UpdatePageTimer, &QTimer::timeout, this, [this] {
        // Stopped during the read, so that the time the queries take is not counted in the next
        // interval.
        UpdatePageTimer->stop();
        Refresh();
        UpdatePageTimer->start();
    });

    // The actions on existing rows open the box through this member, so another way of showing it
    // can be put in its place. The arguments are the follow-up numbers and whether the box opens
    // modally as done.
    ShowBox = [this](const QList<int>& ANumbers, bool AModalDone) { ShowFollowUpBox(ANumbers, AModalDone); };
    ApplyButtons();
    resize(1000, 600);
}

// Withdraws the registration made in showEvent also when the form is destroyed without a close
// event, so that no pointer to a dead form stays behind.
TNewFollowupForm::~TNewFollowupForm()
{
    TNewFollowupXX::SetOpenList(nullptr);
}

// Runs before the constructor has made the grids, yet some handlers connected here use them.
// Nothing in this method may therefore toggle a button; ApplyButtons sets the states later.
void TNewFollowupForm::BuildFilters(QWidget* AParent)
{
    // The filters over the actions on the rows.
    auto* rows = new QVBoxLayout(AParent);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    rows->addLayout(row);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(2);
    actions->addStretch(1);
    rows->addLayout(actions);
    sbNotes = ToolButton(tr("N"), "sbNotes", AParent, row);
    sbNotes->setToolTip(tr("Show the notes in the grids"));
    // The toggled signal also comes when code sets the button. The state and the word wrap are
    // then still passed on, so the grids follow loaded settings, and only the read is left to
    // whoever set FApplying.
    connect(sbNotes, &QToolButton::toggled, this, [this](bool AOn) {
        FXX.SetNotesShown(AOn);
        for (QTableView* grid : {TodoGrid, DoneGrid})
            grid->setWordWrap(AOn);
        if (!FApplying)
            Refresh();
    });

    sbTypes = ToolButton(tr("T:"), "sbTypes", AParent, row, false);
    sbTypes->setPopupMode(QToolButton::InstantPopup);
    FTypeMenu = new QMenu(sbTypes);
    for (TFollowUpType type : TNewFollowupXX::TypeItems()) {
        QAction* item = FTypeMenu->addAction(QString());
        item->setCheckable(true);
        // The type travels with the action as data. ApplyButtons and CaptionMenus find it there,
        // so the items may stand in any order and be captioned later.
        item->setData(int(type));
        connect(item, &QAction::toggled, this, [this, type](bool AOn) {
            // Changes one member in a copy of the set and hands the copy back, so the other chosen
            // types stay as they were.
            TFollowUpTypeSet types = FXX.Types();
            if (AOn)
                types.Include(type);
            else
                types.Exclude(type);
            FXX.SetTypes(types);
            if (!FApplying)
                Refresh();
        });
    }
    sbTypes->setMenu(FTypeMenu);

    sbAll = ToolButton(tr("All"), "sbAll", AParent, row);
    sbDate = ToolButton(tr("Date"), "sbDate", AParent, row);
    sbUntil = ToolButton(tr("Until"), "sbUntil", AParent, row);
    // These listen to clicked, which setChecked does not emit, so no FApplying test is needed.
    // ApplyButtons makes the three exclusive: it releases the other two, and it presses the button
    // again when a click on the active one has just released it.
    for (const auto& [button, state] :
         {std::pair{sbAll, fussAll}, std::pair{sbDate, fussDate}, std::pair{sbUntil, fussUntil}})
        connect(button, &QToolButton::clicked, this, [this, state = state] {
            FXX.SetShowState(state);
            ApplyButtons();
            Refresh();
        });

    sbReservationTypes = ToolButton(tr("R:"), "sbReservationTypes", AParent, row, false);
    sbReservationTypes->setPopupMode(QToolButton::InstantPopup);
    FReservationTypeMenu = new QMenu(sbReservationTypes);
    for (int type = rtSingle; type <= rtOther2; ++type) {
        QAction* item = FReservationTypeMenu->addAction(QString());
        item->setCheckable(true);
        item->setData(type);
        connect(item, &QAction::toggled, this, [this, type](bool AOn) {
            TReservationTypeSet types = FXX.ReservationTypes();
            if (AOn)
                types.Include(TReservationType(type));
            else
                types.Exclude(TReservationType(type));
            FXX.SetReservationTypes(types);
            if (!FApplying)
                Refresh();
        });
    }
    sbReservationTypes->setMenu(FReservationTypeMenu);
    CaptionMenus();
    row->addStretch(1);

    spbtnAllUsers = ToolButton(tr("All users"), "spbtnAllUsers", AParent, row);
    spbtnAllUsers->setToolTip(tr("Show Todo's for all users"));
    connect(spbtnAllUsers, &QToolButton::toggled, this, [this](bool AOn) {
        FXX.SetShowAllUsers(AOn);
        if (!FApplying)
            Refresh();
    });

    dtpFromDate = new QDateEdit(AParent);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpFromDate->setCalendarPopup(true);
    dtpFromDate->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    dtpFromDate->setDate(FXX.ShowDate());
    dtpFromDate->installEventFilter(this);
    row->addWidget(dtpFromDate);
    // A click in the calendar takes effect at once, except on the date already shown. A date typed
    // into the field waits for Enter, which eventFilter handles.
    connect(dtpFromDate->calendarWidget(), &QCalendarWidget::clicked, this, [this](const QDate& ADate) {
        if (ADate != FXX.ShowDate())
            SetShowDate(ADate);
    });

    cxHotelComboBox = new QComboBox(AParent);
    cxHotelComboBox->setObjectName(QStringLiteral("cxHotelComboBox"));
    row->addWidget(cxHotelComboBox);
    QList<THotelRow> hotels;
    try {
        hotels = THotelList::Hotels();
    } catch (const std::exception&) {
        // Without a hotel list the box stays hidden.
    }
    std::sort(hotels.begin(), hotels.end(),
              [](const THotelRow& A, const THotelRow& B) { return A.Name.localeAwareCompare(B.Name) < 0; });
    cxHotelComboBox->addItem(tr("<ALL>"), -1);
    for (const THotelRow& hotel : hotels)
        cxHotelComboBox->addItem(hotel.Name, hotel.HotelNumber);
    // The first item is "<ALL>", so a choice exists from two hotels on: one hotel makes 2 items
    // and the box stays hidden, two hotels make 3 and it may show.
    cxHotelComboBox->setVisible(cxHotelComboBox->count() > 2);
    // A hotel number that is not in the list selects the first item, "<ALL>".
    const int chosen = cxHotelComboBox->findData(FXX.HotelNumber());
    cxHotelComboBox->setCurrentIndex(chosen >= 0 ? chosen : 0);
    if (chosen < 0 && cxHotelComboBox->isVisible())
        FXX.SetHotelNumber(-1);
    // Connected after the box is filled. Otherwise the first addItem would change the current
    // index and ChooseHotel would overwrite the starting hotel with -1.
    connect(cxHotelComboBox, &QComboBox::currentIndexChanged, this,
            [this](int AIndex) { ChooseHotel(cxHotelComboBox->itemData(AIndex).toInt()); });

    bbChange = Button(tr("Change"), "bbChange", AParent, actions);
    bbNew = Button(tr("New"), "bbNew", AParent, actions);
    bbDelete = Button(tr("Cancel"), "bbDelete", AParent, actions);
    bbComplete = Button(tr("Done"), "bbComplete", AParent, actions);
    connect(bbNew, &QPushButton::clicked, this, [this] { bbNewClick(); });
    connect(bbChange, &QPushButton::clicked, this, [this] { bbChangeClick(); });
    connect(bbDelete, &QPushButton::clicked, this, [this] { bbDeleteClick(); });
    connect(bbComplete, &QPushButton::clicked, this, [this] { bbCompleteClick(); });
}

// Writes the captions apart from creating the items, so that changeEvent can write them again in a
// new language without touching the checks.
void TNewFollowupForm::CaptionMenus()
{
    for (QAction* item : FTypeMenu->actions()) {
        const int type = item->data().toInt();
        const auto caption = std::find_if(std::begin(kTypeCaptions), std::end(kTypeCaptions),
                                          [type](const TTypeCaption& A) { return int(A.Type) == type; });
        item->setText(caption != std::end(kTypeCaptions) ? tr(caption->Caption) : FollowUpTypeText(type));
    }
    // A name the hotel left as it came is shown in the user's language.
    for (QAction* item : FReservationTypeMenu->actions()) {
        // The item's number indexes the table directly, so the table must keep the order of the
        // reservation types and have an entry for each one from rtSingle to rtOther2.
        const auto& [setting, builtIn] = kReservationTypeCaptions[item->data().toInt()];
        const QString text = THotelSetupTX::Setting(setting, 0).trimmed();
        // A name equal to the setting's default counts as not chosen by the hotel and is
        // translated; any other text is shown as the hotel wrote it. If that leaves nothing, the
        // item shows its number counted from 1, so the item with data 6 reads "7".
        QString caption = text == TSettingsTable::Record(setting).Default.trimmed() ? tr(builtIn) : text;
        if (caption.isEmpty())
            caption = QString::number(item->data().toInt() + 1);
        item->setText(caption);
    }
}

void TNewFollowupForm::ShowTitle()
{
    setWindowTitle(tr("Todo - [Updated: ") + QLocale().toString(FUpdatedAt, QLocale::ShortFormat)
                   + QStringLiteral("]"));
}

// Language events can arrive before the menus exist, hence the test on FTypeMenu. The title is
// rewritten from the stored time, without a new read; before the first Refresh that time is
// invalid and the title is left alone.
void TNewFollowupForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange || !FTypeMenu)
        return;
    CaptionMenus();
    if (FUpdatedAt.isValid())
        ShowTitle();
}

// Whole rows are selected because SelectedRows asks the selection for complete rows. Cells cannot
// be edited in place; changes go through the follow-up box or the actions.
void TNewFollowupForm::SetupGrid(QTableView* AGrid, TRowSetModel* AModel, bool ADone)
{
    AGrid->setModel(AModel);
    AGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AGrid->verticalHeader()->hide();
    AGrid->horizontalHeader()->setStretchLastSection(true);
    Q_UNUSED(ADone);
}

void TNewFollowupForm::ApplyButtons()
{
    // The earlier value is put back at the end instead of false. The settings handlers call this
    // with FApplying already set, and clearing it here would end their protection too soon.
    const bool applying = FApplying;
    FApplying = true;
    sbAll->setChecked(FXX.ShowState() == fussAll);
    sbDate->setChecked(FXX.ShowState() == fussDate);
    sbUntil->setChecked(FXX.ShowState() == fussUntil);
    sbNotes->setChecked(FXX.NotesShown());
    spbtnAllUsers->setChecked(FXX.ShowAllUsers());
    for (QAction* item : FTypeMenu->actions())
        item->setChecked(FXX.Types().Contains(TFollowUpType(item->data().toInt())));
    for (QAction* item : FReservationTypeMenu->actions())
        item->setChecked(FXX.ReservationTypes().Contains(TReservationType(item->data().toInt())));
    FApplying = applying;
}

// Clears FOverrideDate, so a caller that wants it set must do so after this call. The date field
// is touched only when it shows another date, as it does not after the user typed the date there.
void TNewFollowupForm::SetShowDate(const QDate& AValue)
{
    FOverrideDate = false;
    FXX.SetShowDate(AValue);
    if (dtpFromDate->date() != AValue) {
        const QSignalBlocker block(dtpFromDate);
        dtpFromDate->setDate(AValue);
    }
    Refresh();
}

bool TNewFollowupForm::Save2File(const QString& AFileName, int AKind)
{
    const TSheetWriter write = SheetWriterOfKind(AKind);
    if (!write)
        return false;
    const QFileInfo file(AFileName);
    const QDir folder = file.absoluteDir();
    write(TReportSheet{GridTexts(*TodoGrid)}, folder.filePath(QStringLiteral("TODO_") + file.fileName()));
    write(TReportSheet{GridTexts(*DoneGrid)}, folder.filePath(QStringLiteral("DONE_") + file.fileName()));
    return true;
}

// An empty name means the user cancelled. An EOrvantaException from the writing is shown as a
// message, and if it came from the second file, the first is already written.
void TNewFollowupForm::Save2File()
{
    const QString file = ChooseExportFile ? ChooseExportFile(this) : QString();
    if (file.isEmpty())
        return;
    try {
        Save2File(file, SheetKindOfFile(file));
    } catch (const EOrvantaException& e) {
        TDialog::MessageDLGCenter(this, e.Message(), mtError, {mbOK}, 0);
    }
}

void TNewFollowupForm::UpdateScreen()
{
    Refresh();
}

// Serves a choice made in the box and one made by code. The signals are blocked while the box
// follows, because its change would call this method again and read the lists twice. A hotel
// missing from the box still filters the lists but leaves the box as it was.
void TNewFollowupForm::ChooseHotel(int AHotelNumber)
{
    FXX.SetHotelNumber(AHotelNumber);
    const int index = cxHotelComboBox->findData(AHotelNumber);
    if (index >= 0 && cxHotelComboBox->currentIndex() != index) {
        const QSignalBlocker block(cxHotelComboBox);
        cxHotelComboBox->setCurrentIndex(index);
    }
    Refresh();
}

void TNewFollowupForm::Refresh()
{
    // Before the first show and while settings are being applied nothing is read. Code that sets
    // FApplying must call this itself after clearing it.
    if (!FUpdatesAllowed || FApplying)
        return;
    FXX.SelectTodo(*FTodoQuery);
    FTodoQuery->Open();
    FXX.SelectDone(*FDoneQuery);
    FDoneQuery->Open();
    for (const auto& [model, grid, layout] :
         {std::tuple{FTodoModel, TodoGrid, &FTodoLayout}, std::tuple{FDoneModel, DoneGrid, &FDoneLayout}}) {
        model->Reload();
        const TRowSet& rows = model->Rows() ? *model->Rows() : FTodoQuery->Result();
        // Hides every column first, so that fields not named in kColumns stay hidden whatever the
        // query delivers. The loop below then shows and places the named ones.
        for (int column = 0; column < model->columnCount(); ++column)
            grid->setColumnHidden(column, true);
        int position = 0;
        for (const TColumn& c : kColumns) {
            const int column = model->ColumnOfField(FieldIndex(rows, QString::fromLatin1(c.Field)));
            if (column < 0)
                continue;
            model->setHeaderData(column, Qt::Horizontal, tr(c.Caption));
            const bool hotel = qstrcmp(c.Field, "HotelName") == 0;
            grid->setColumnHidden(column, hotel && !FXX.HotelNameShown());
            // The note column is wider in the lower grid, 600 against 500. The header's own size
            // hint wins where it is larger, so a long translated caption is not cut off.
            const int width = grid == DoneGrid && qstrcmp(c.Field, "Note") == 0 ? 600 : c.Width;
            grid->setColumnWidth(column, std::max(width, grid->horizontalHeader()->sectionSizeHint(column)));
            // moveSection counts by visual place, which changes with each move, so the place is
            // looked up anew every time. With two columns placed, a third found at visual 6 moves
            // to 2, and those from 2 to 5 shift right by one. A hidden hotel column takes its
            // place too.
            const int visual = grid->horizontalHeader()->visualIndex(column);
            if (visual != position)
                grid->horizontalHeader()->moveSection(visual, position);
            ++position;
        }
        // The saved layout comes after the built-in widths and order so that it overrides them,
        // and after Reload because restoring needs the columns to be there.
        if (!layout->isEmpty()) {
            grid->horizontalHeader()->restoreState(*layout);
            layout->clear();
        }
    }
    FUpdatedAt = QTime::currentTime();
    ShowTitle();
    // Counts the rows of the upper grid, so the reported number follows the filters in force and
    // leaves the done rows out.
    const int count = FTodoModel->rowCount();
    if (UpdateFollowupCount)
        UpdateFollowupCount(count, FXX.Types(), FXX.ShowState(), tr("Number of Todo's"), FXX.HotelNumber());
    emit TodoCountChanged(tr("Number of Todo's"));
}

// Replaces the caller's list with the usable addresses of the rows selected in the upper grid. The
// invalid ones are gathered and named in a single message, one to a line, while the usable ones
// are still returned.
void TNewFollowupForm::CollectMailAddresses(QStringList& ADataList)
{
    TGetMailAddress collector;
    TNewFollowupXX::CollectMailAddresses(SelectedRows(TodoGrid), collector);
    ADataList = collector.Addresses;
    if (!collector.Invalid.isEmpty())
        TDialog::MessageDLGCenter(
            this,
            QStringLiteral("%1:%2%3").arg(tr("The following email-addresses are not valid and cannot be used"),
                                          QStringLiteral("\n\n"), collector.Invalid.join(QLatin1Char('\n'))),
            mtInformation, {mbOK}, 0);
}

void TNewFollowupForm::CollectSMSData(TSMSResolverDataList& ADataList)
{
    TNewFollowupXX::CollectSMSData(SelectedRows(TodoGrid), ADataList);
}

// Turns the selection into the stored numbers the actions work with. The cast holds because
// SetupGrid gives both grids a TRowSetModel.
QList<TTodoRow> TNewFollowupForm::SelectedRows(QTableView* AGrid) const
{
    auto* model = static_cast<TRowSetModel*>(AGrid->model());
    QList<TTodoRow> rows;
    if (!model || !AGrid->selectionModel())
        return rows;
    const TRowSet& set = *model->Rows();
    // Reads by field name, so moved or hidden columns make no difference. The edit role gives the
    // stored value where the display role may give a name. A field the query lacks yields an empty
    // value, which toInt turns into 0.
    const auto value = [&](int ARow, const char* AField) {
        const int column = model->ColumnOfField(FieldIndex(set, QString::fromLatin1(AField)));
        return column < 0 ? QVariant() : model->index(ARow, column).data(Qt::EditRole);
    };
    QList<int> selected;
    for (const QModelIndex& index : AGrid->selectionModel()->selectedRows())
        selected << index.row();
    // The selection model does not promise grid order. Sorting makes rows clicked as 7, 2, 5 come
    // out as 2, 5, 7, so callers that take the first row get the topmost one.
    std::sort(selected.begin(), selected.end());
    for (int row : selected)
        rows << TTodoRow{value(row, "FollowUpNumber").toInt(), TFollowUpType(value(row, "Type").toInt()),
                         TFollowUpState(value(row, "State").toInt()), value(row, "ReferenceNumber").toInt(),
                         value(row, "GuestNumber").toInt()};
    return rows;
}

// Opens one box for one or several follow-ups. Only the first number is compared with the boxes
// already open; a match brings that box forward and nothing new is made, not even for AModalDone.
void TNewFollowupForm::ShowFollowUpBox(const QList<int>& ANumbers, bool AModalDone)
{
    if (ANumbers.isEmpty())
        return;
    if (TFollowUpBoxDBX* open = TFollowUpBoxDBX::FindFollowUpBox(ANumbers.first())) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The modal box belongs to this form. The other has no owner, so it is a window of its own
    // that does not go away with the list.
    auto* box = new TFollowUpBoxDBX(AModalDone ? this : nullptr);
    box->XX().UpdateFollowupScreen = [](bool) { TNewFollowupXX::UpdateFollowupScreen(); };
    if (ANumbers.size() > 1)
        box->XX().SetMultiChange(ANumbers);
    else if (!box->SetFollowUPNumber(ANumbers.first())) {
        // The box was not shown, so no close event would delete it; it has to be deleted by hand.
        delete box;
        return;
    }
    if (AModalDone) {
        // The state is set after the follow-up is loaded and before the box shows, so the user
        // sees it as done. Since the box deletes itself on closing, it must not be used after
        // ShowModal.
        box->XX().SetFollowUpState(fusDone);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->ShowModal();
        return;
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void TNewFollowupForm::OpenRow(QTableView* AGrid, int ARow)
{
    // Reduces the selection to the opened row. A double click with a modifier key held can leave
    // several rows selected or this one unselected, and the first selected row would then be the
    // wrong one.
    AGrid->selectRow(ARow);
    const QList<TTodoRow> rows = SelectedRows(AGrid);
    if (!rows.isEmpty() && ShowBox)
        ShowBox({rows.first().FollowUpNumber}, false);
}

void TNewFollowupForm::bbNewClick()
{
    auto* box = new TFollowUpBoxDBX(nullptr);
    box->XX().UpdateFollowupScreen = [](bool) { TNewFollowupXX::UpdateFollowupScreen(); };
    // The style is set before the date and the hotel are filled in. The hotel is passed on only
    // when the hotel box is visible and one hotel is chosen; with "<ALL>", which is -1, the box
    // keeps its own.
    box->XX().SetFollowUpBoxStyle(fubsNewFromPlan);
    box->XX().EditDate(FXX.NewTodoDate());
    if (cxHotelComboBox->isVisible() && FXX.HotelNumber() > 0)
        box->XX().SetHotelNumber(FXX.HotelNumber());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void TNewFollowupForm::bbChangeClick()
{
    QTableView* grid = DoneGrid->hasFocus() ? DoneGrid : TodoGrid;
    const QList<TTodoRow> rows = SelectedRows(grid);
    // A single row opens without passing through MultiChangeNumbers. For other selections that
    // method decides which rows one box may change, and an empty answer opens nothing.
    if (rows.size() == 1) {
        ShowBox({rows.first().FollowUpNumber}, false);
        return;
    }
    // Several rows: one box changes those it may.
    const QList<int> numbers = TNewFollowupXX::MultiChangeNumbers(rows);
    if (!numbers.isEmpty())
        ShowBox(numbers, false);
}

void TNewFollowupForm::bbCompleteClick()
{
    // Complete tells whether the lists need reading again; on false the grids and their selection
    // stay untouched.
    if (FXX.Complete(SelectedRows(TodoGrid)))
        Refresh();
}

void TNewFollowupForm::bbDeleteClick()
{
    FXX.Cancel(SelectedRows(TodoGrid));
    Refresh();
}

void TNewFollowupForm::DropOnDone()
{
    // For a row that CompleteByDrag hands back, the box opens modally with the state already set
    // to done. The lists are read again afterwards in any case.
    FXX.CompleteByDrag(SelectedRows(TodoGrid), [this](const TTodoRow& ARow) { ShowBox({ARow.FollowUpNumber}, true); });
    Refresh();
}

void TNewFollowupForm::DropOnTodo()
{
    FXX.Reactivate(SelectedRows(DoneGrid));
    Refresh();
}

void TNewFollowupForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    if (FUpdatesAllowed)
        return;
    // Set before the settings are loaded, because the handlers called by the load end in Refresh.
    // The Refresh at the end covers a load that failed before reaching them.
    FUpdatesAllowed = true;
    TNewFollowupXX::SetOpenList(this);
    try {
        FSetting->LoadUserSetting();
    } catch (const std::exception&) {
        // An arrangement that cannot be read leaves the built-in one.
    }
    Refresh();
}

// Answers the refresh event of TNewFollowupXX, so a new read can be asked for by sending an event
// to the form instead of calling its methods.
bool TNewFollowupForm::event(QEvent* AEvent)
{
    if (AEvent->type() == TNewFollowupXX::RefreshEventType()) {
        Refresh();
        return true;
    }
    return TFormOrvanta::event(AEvent);
}

void TNewFollowupForm::closeEvent(QCloseEvent* AEvent)
{
    TNewFollowupXX::SetOpenList(nullptr);
    TFormOrvanta::closeEvent(AEvent);
}

// Handles three things: Enter in the date field, the buttons that follow the focused grid, and
// dragging between the grids. Events that are not used up here go on to the base class, so clicks
// still select rows.
bool TNewFollowupForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == dtpFromDate && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SetShowDate(dtpFromDate->date());
            // Must follow SetShowDate, which clears the flag. Returning true then uses the key up,
            // so it does not also reach the date field.
            FOverrideDate = true;
            return true;
        }
    }
    for (QTableView* grid : {TodoGrid, DoneGrid}) {
        if (AWatched == grid && AEvent->type() == QEvent::FocusIn) {
            bbNew->setEnabled(true);
            // Cancelling and completing act on the upper grid's selection, so both buttons are off
            // while the lower grid has the focus.
            bbDelete->setEnabled(grid == TodoGrid);
            bbComplete->setEnabled(grid == TodoGrid);
        }
        // The date field's filter is installed before the grids are made, so events can come
        // through here while the grid pointers are still null.
        if (!grid || AWatched != grid->viewport())
            continue;
        switch (AEvent->type()) {
        case QEvent::MouseButtonPress:
            FDragStart = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
            FDragSource = grid;
            break;
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(AEvent);
            // A drag starts once the pointer has moved far enough from the press, counted as
            // horizontal plus vertical distance. With a limit of 10, a move of 6 and 5 starts it
            // and one of 4 and 5 stays a click.
            if (FDragSource == grid && (move->buttons() & Qt::LeftButton)
                && (move->position().toPoint() - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
                auto* mime = new QMimeData;
                mime->setData(kDragMime, grid == TodoGrid ? "todo" : "done");
                auto* drag = new QDrag(grid);
                drag->setMimeData(mime);
                // Cleared before exec, which does not return until the drag ends and handles
                // events meanwhile. A later move then needs a new press to start another drag.
                FDragSource = nullptr;
                drag->exec(Qt::MoveAction);
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. A drag
            // from elsewhere has no data in this format and matches neither grid. Within the form,
            // rows are taken by the other grid only, and MayDragToDone must also agree before open
            // rows go to the lower one.
            auto* drag = static_cast<QDragMoveEvent*>(AEvent);
            const QByteArray from = drag->mimeData()->data(kDragMime);
            const bool accept = (grid == DoneGrid && from == "todo"
                                 && TNewFollowupXX::MayDragToDone(SelectedRows(TodoGrid)))
                                || (grid == TodoGrid && from == "done");
            if (accept)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(AEvent);
            const QByteArray from = drop->mimeData()->data(kDragMime);
            drop->acceptProposedAction();
            // After the drag has ended: the actions may ask and show boxes.
            if (grid == DoneGrid && from == "todo")
                QTimer::singleShot(0, this, [this] { DropOnDone(); });
            else if (grid == TodoGrid && from == "done")
                QTimer::singleShot(0, this, [this] { DropOnTodo(); });
            return true;
        }
        default:
            break;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
