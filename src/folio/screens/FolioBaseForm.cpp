/*
 * Lays out the folio window (lines, balance, split folio tabs, detail tabs and side orders) and
 * ties it to the folio manager held by the controller. ScreenBinder sets the models on the views,
 * loads them, builds one tab per split folio and activates the current one; until a controller is
 * bound Manager() is null, and the code that needs it returns early. A change of what is shown
 * goes through the manager's RefreshFolio and then ReloadViews, whose model resets lay out the
 * columns and recompute the balance. Selections are read from a view into a plain row snapshot,
 * judged by TFolioGridSelection, and written back to the view when the judging changed them. Views
 * and row walks share the row sets' cursor, so code that moves it must mind where it is left.
 */
#include "folio/screens/FolioBaseForm.h"

#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "session/LoginSMX.h"
#include "folio/store/FolioTransactionFX.h"
#include "folio/screens/FolioGridView.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>
#include <QMenuBar>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace vendrix {

namespace {
// Stands in until InstallGuiMetrics supplies a function: the metrics then have their default
// member values.
TFolioGuiMetrics DefaultGuiMetrics()
{
    return {};
}

TServicePoint<std::function<TFolioGuiMetrics()>> guiMetrics("folio/screens: GUI module metrics", "folio/screens",
                                                            DefaultGuiMetrics);

QToolButton* SpeedButton(QWidget* AParent, const char* AName, const QString& ACaption, bool ACheckable)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->setText(ACaption);
    button->setCheckable(ACheckable);
    return button;
}

// A field the row set does not carry reads as 0, and so does a null or non-numeric value, so
// callers can test for "greater than 0" without asking whether the field exists.
int FieldInt(const TDataSet& ARows, const QString& AName)
{
    return ARows.FieldExists(AName) ? ARows.FieldByName(AName).toInt() : 0;
}

// Runs AOnResize after each resize of the watched widget.
class TResizeWatch : public QObject {
public:
    // The parent owns the watch, so it goes away with the widget it is installed on and needs no
    // removal.
    TResizeWatch(QObject* AParent, std::function<void()> AOnResize) : QObject(AParent), FOnResize(std::move(AOnResize))
    {
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // A filter runs before the widget handles the event itself, but the widget already has its
        // new size by then. The base class returns false, so the resize still reaches the widget.
        if (AEvent->type() == QEvent::Resize)
            FOnResize();
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FOnResize;
};

// The folio lines as the user reads them, however the lines were read: a line
// the store read again carries 0 for no state and no bill and its dates as
// text, where a posted line carries nothing and a date-time.
class TFolioLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        // The base fills the option from the model first; the branches below replace its text
        // alone. The value in the model stays as it is, so sums and selections do not see this
        // formatting.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        const auto* model = dynamic_cast<const TRowSetModel*>(AIndex.model());
        // A view on another kind of model, or a column without a field, keeps the text the base
        // class gave it.
        const int fieldIndex = model ? model->FieldOfColumn(AIndex.column()) : -1;
        if (!model || !model->Rows() || fieldIndex < 0)
            return;
        const QString field = model->Rows()->FieldDefs(fieldIndex).Name;
        const QVariant value = AIndex.data();
        if (field.compare(QLatin1String("State"), Qt::CaseInsensitive) == 0
            || field.compare(QLatin1String("Bill"), Qt::CaseInsensitive) == 0) {
            // The flag tells a real zero from text that is no number, as toInt gives 0 for both:
            // "0" is blanked, while "X" stays visible.
            bool number = false;
            if (value.toString().toInt(&number) == 0 && number)
                AOption->text.clear();
        } else if (field.compare(QLatin1String("Price"), Qt::CaseInsensitive) == 0
                   || field.compare(QLatin1String("Total"), Qt::CaseInsensitive) == 0) {
            // Money to the prices' decimals, or more where the amount needs them.
            if (!value.isNull()) {
                // The text is built from the stored amount and not from the text the base made,
                // with the locale of the view for its separators.
                const TCurrency amount = TCurrency::VarToCurrencyDef(value, TCurrency());
                AOption->text = AOption->locale.toString(
                    amount.ToDouble(), 'f', TCurrency::VarDec(amount, TFolioMX::Settings().NumberOfDecimalsInPrices));
            }
        } else if (value.typeId() == QMetaType::QString && field.contains(QLatin1String("Date"), Qt::CaseInsensitive)) {
            // Covers each field with "Date" in its name, as long as the value came as text.
            // "2024-03-05 14:30:00" has a blank at index 10, which becomes the "T" of the ISO
            // form; a bare "2024-03-05" is too short for that and parses as midnight. Text that
            // does not parse is shown unchanged.
            QString text = value.toString().trimmed();
            if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
                text[10] = QLatin1Char('T');
            const QDateTime stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (stamp.isValid())
                AOption->text = displayText(stamp, AOption->locale);
        }
    }
};

} // namespace

// The installed function is shared by all folio windows, as the service point is one object for
// this whole source.
void TFolioBaseForm::InstallGuiMetrics(std::function<TFolioGuiMetrics()> AMetrics)
{
    guiMetrics.Install(std::move(AMetrics));
}

TFolioGuiMetrics TFolioBaseForm::GuiMetrics()
{
    // The first call fetches the installed function and the second runs it. Nothing is cached
    // here, so a changed zoom counts from the next layout on.
    return guiMetrics.Get()();
}

// Creates the widgets and their connections without touching any folio data. The lines get their
// model later, in BindDataSources, so handlers that can fire before that must cope with a missing
// model.
TFolioBaseForm::TFolioBaseForm(QWidget* AOwner) : TFolioCommonForm(AOwner)
{
    setObjectName(QStringLiteral("FolioBaseForm"));
    // The service menu is for support staff: without a master login the window
    // shows none.
    if (TLoginSMX* login = GetLoginSMX(); MainMenuService && !(login->SignedIn() && login->IsMasterLogin()))
        MainMenuService->hide();
    // The folio's caption replaces it once a controller is bound.
    setWindowTitle(tr("Folio"));
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* balanceRow = new QHBoxLayout;
    stChargeDayProduct = new QLabel(PanelMain);
    stChargeDayProduct->setObjectName(QStringLiteral("stChargeDayProduct"));
    stChargeDayProduct->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Stays hidden until SetRedStaticTextVisible shows it; ScreenBinder sets its text but not its
    // visibility.
    stChargeDayProduct->setVisible(false);
    PanelSpeedBtn = new QFrame(PanelMain);
    PanelSpeedBtn->setObjectName(QStringLiteral("PanelSpeedBtn"));
    auto* speed = new QHBoxLayout(PanelSpeedBtn);
    speed->setContentsMargins(0, 0, 0, 0);
    sbDeleted = SpeedButton(PanelSpeedBtn, "sbDeleted", tr("Deleted"), true);
    sbMoved = SpeedButton(PanelSpeedBtn, "sbMoved", tr("Moved"), true);
    SwipeCardButton = SpeedButton(PanelSpeedBtn, "SwipeCardButton", tr("Swipe Card(s)"), false);
    SwipeCardButton->setEnabled(false);
    sbTranSpec = SpeedButton(PanelSpeedBtn, "sbTranSpec", tr("+Expand"), true);
    sbFoliosOpen = SpeedButton(PanelSpeedBtn, "sbFoliosOpen", tr("All Folios"), true);
    for (QToolButton* button : {sbDeleted, sbMoved, SwipeCardButton, sbTranSpec, sbFoliosOpen}) {
        // Never narrower than its text.
        button->setSizePolicy(QSizePolicy::Minimum, button->sizePolicy().verticalPolicy());
        speed->addWidget(button);
    }
    PanelActiveForm = new QLabel(QStringLiteral("+"), PanelMain);
    PanelActiveForm->setObjectName(QStringLiteral("PanelActiveForm"));
    PanelActiveForm->setVisible(false);
    rdBalance = new TRCADigital(PanelMain);
    rdBalance->setObjectName(QStringLiteral("rdBalance"));
    rdBalance->setToolTip(tr("Balance"));
    rdBalance->SetNumbers(TRCADigital::DefaultNumbers(28));
    rdBalance->SetFormatWidth(12);
    // Room for a balance of up to ten characters (-999999.99): a small screen's
    // folio keeps its buttons' texts whole beside it.
    rdBalance->setMinimumWidth(10 * rdBalance->Numbers().width() / TRCADigital::GlyphCells + 8);
    balanceRow->addWidget(stChargeDayProduct);
    balanceRow->addStretch(1);
    balanceRow->addWidget(PanelSpeedBtn);
    balanceRow->addWidget(PanelActiveForm);
    balanceRow->addWidget(rdBalance);
    layout->addLayout(balanceRow);

    TabControl = new QWidget(PanelMain);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    auto* grid = new QVBoxLayout(TabControl);
    grid->setContentsMargins(0, 0, 0, 0);
    FolioLevels = new QTabBar(TabControl);
    FolioLevels->setObjectName(QStringLiteral("cxGridLevels"));
    // BuildFolioLevels shows the bar once the folio is split. Its visibility doubles as the sign
    // of a split folio for LevelTabsVisible, so hiding it for another reason would let Split run
    // again.
    FolioLevels->setVisible(false);
    FolioLevels->setAcceptDrops(true);
    gtvTransaction = MakeView(TabControl, "gtvTransaction");
    gtvTransaction->setAccessibleName(tr("Folio lines"));
    // The view does not take ownership of a delegate set on it, so the delegate gets the view as
    // its parent and is deleted with it.
    gtvTransaction->setItemDelegate(new TFolioLinesDelegate(gtvTransaction));
    // A change in height alone leaves the columns as they are. The comparison with the width last
    // laid out also ends the round when a layout itself causes another resize event at the same
    // width.
    gtvTransaction->viewport()->installEventFilter(new TResizeWatch(gtvTransaction->viewport(), [this] {
        if (gtvTransaction->viewport()->width() != FLaidOutWidth)
            LayOutTransactionColumns();
    }));
    DetailLevels = new QTabWidget(TabControl);
    DetailLevels->setObjectName(QStringLiteral("cxGridDetails"));
    DetailLevels->setMaximumHeight(250);
    // The detail views are created here without models; BindDataSources sets these when the
    // manager has transaction info to show. Until then the tabs exist but are empty.
    gbtvTransactionInfo = MakeView(DetailLevels, "gbtvTransactionInfo");
    gtvTransactionSplit = MakeView(DetailLevels, "gtvTransactionSplit");
    gtvProductContent = MakeView(DetailLevels, "gtvProductContent");
    gtvTransferContent = MakeView(DetailLevels, "gtvTransferContent");
    gtvMenuContent = MakeView(DetailLevels, "gtvMenuContent");
    DetailLevels->addTab(gbtvTransactionInfo, tr("Extended Info"));
    DetailLevels->addTab(gtvTransactionSplit, tr("Split/Reduction Content"));
    DetailLevels->addTab(gtvProductContent, tr("Product Content"));
    DetailLevels->addTab(gtvTransferContent, tr("Transfer Content"));
    DetailLevels->addTab(gtvMenuContent, tr("Menu Content"));
    DetailLevels->setVisible(false);
    grid->addWidget(FolioLevels);
    grid->addWidget(gtvTransaction, 1);
    grid->addWidget(DetailLevels);
    layout->addWidget(TabControl, 1);
    WireDragAndDrop();

    // The side orders lie in a panel of their own below the lines, shown only
    // while a choice is open.
    PanelSideorders = new QFrame(PanelMain);
    PanelSideorders->setObjectName(QStringLiteral("PanelSideorders"));
    auto* sides = new QVBoxLayout(PanelSideorders);
    sides->setContentsMargins(2, 2, 2, 2);
    TileCtrlSideorderTitle = new QLabel(tr("Sideorders"), PanelSideorders);
    TileCtrlSideorderList = new QWidget(PanelSideorders);
    TileCtrlSideorderList->setObjectName(QStringLiteral("TileCtrlSideorderList"));
    sides->addWidget(TileCtrlSideorderTitle);
    sides->addWidget(TileCtrlSideorderList);
    PanelSideorders->setVisible(false);
    layout->addWidget(PanelSideorders);

    // The clicked signal comes from a user's click or click(), not from setChecked, so code that
    // presses these buttons by setChecked has to refresh the lines itself.
    connect(sbDeleted, &QToolButton::clicked, this, [this] { RefreshTransactions(); });
    connect(sbMoved, &QToolButton::clicked, this, [this] { RefreshTransactions(); });
    connect(sbTranSpec, &QToolButton::clicked, this, [this] { sbTranSpecClick(); });
    connect(sbFoliosOpen, &QToolButton::clicked, this, [this] { sbFoliosOpenClick(); });
    // Removing the last tab reports index -1, which names no folio. ActivateLevel blocks the tab
    // bar's signals when it changes the tab, so it does not call itself through here.
    connect(FolioLevels, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            ActivateLevel(LevelTag(index));
    });
    FolioOpenDate = THotelSetupTX::SystemDateTimeGet();
    // FolioTransactionView and gtvTransaction are the same widget from here on, not two views.
    FolioTransactionView = gtvTransaction;
}

// The row set model is a member and is destroyed before the child widgets, which the QWidget base
// deletes last. Taking it off the view first keeps the view from working with a model that is
// going away.
TFolioBaseForm::~TFolioBaseForm()
{
    // The controller outlives its window only while it is needed elsewhere.
    gtvTransaction->setModel(nullptr);
}

// All line views get the same behaviour: whole rows are selected, several at a time with Ctrl or
// Shift, cells cannot be edited in place, and rows can be dragged and dropped. The parent owns the
// view.
QTableView* TFolioBaseForm::MakeView(QWidget* AParent, const char* AName)
{
    auto* view = new TFolioGridView(AParent);
    view->setObjectName(QLatin1String(AName));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->verticalHeader()->setVisible(false);
    return view;
}

// Null until a controller is bound. Callers fetch it anew each time and do not keep it, so a
// change of controller takes effect at the next call.
TFolioMX* TFolioBaseForm::Manager() const
{
    TFolioXX* controller = FolioXX();
    return controller ? &controller->FolioMX() : nullptr;
}

// ---- Binding -------------------------------------------------------------------------------

void TFolioBaseForm::ScreenBinder()
{
    // The order matters below: models before loading, loading before the tabs, and the tabs before
    // one is activated. Without a manager only the common form's binding runs.
    TFolioMX* manager = Manager();
    if (!manager) {
        TFolioCommonForm::ScreenBinder();
        return;
    }
    PanelBottom->setVisible(false);
    BindDataSources();
    // Has to be known before ReloadViews, because the reset it causes lays out the columns and
    // decides there whether the hotel column is hidden.
    FHotelColumnRemoved = SingleHotel();
    ReloadViews();
    BuildFolioLevels();
    // With an unsplit folio the tab bar is hidden, so this picks the single tab and loads nothing
    // more; the lines came with ReloadViews.
    ActivateLevel(manager->Folio().FolioId());
    gtvTransaction->setFocus();
    // The callbacks capture this window, so they must not be called after it is gone. They are set
    // after the first activation, which therefore runs without them.
    manager->OnGetTransactionSelection = [this](TFolioMX*) { AssignSelection(); };
    FolioXX()->OnFolioAfterScroll = [this](TFolioXX*) { DoFolioAfterScroll(); };
    FolioXX()->OnSelectionNumberPad = [this](TSelectedProperties* selection) {
        TTransactionDecoratorCalcForm::SelectionNumberPad(*selection, this);
    };
    UpdateFolioInfo();
    // Sets the text alone; whether it is seen is up to SetRedStaticTextVisible.
    UpdateRedStaticText(tr("Day product not charged"));
    TFolioCommonForm::ScreenBinder();
}

// Gives the views their models without loading them; ReloadViews has to follow. It can run again
// for another folio, as each model it makes replaces the one before.
void TFolioBaseForm::BindDataSources()
{
    TFolioMX* manager = Manager();
    if (!manager)
        return;
    // A model from an earlier binding is destroyed by this assignment, and the connections made
    // from it go with it, so binding twice does not double the balance updates.
    FTransactionModel = std::make_unique<TRowSetModel>(&manager->Transaction().Client());
    // Comes before the connections below because Qt calls slots in the order they were connected:
    // the view and its header handle a reset first, and LayOutTransactionColumns then finds the
    // new sections.
    gtvTransaction->setModel(FTransactionModel.get());
    // The balance follows every change of the lines: a posted line arrives as a
    // row of its own.
    TRowSetModel* lines = FTransactionModel.get();
    // A reset gives the header its sections anew: the layout follows it.
    connect(lines, &QAbstractItemModel::modelReset, this, [this] { LayOutTransactionColumns(); });
    connect(lines, &QAbstractItemModel::modelReset, this, [this] { UpdateBalanceDisplay(); });
    connect(lines, &QAbstractItemModel::rowsInserted, this, [this] { UpdateBalanceDisplay(); });
    connect(lines, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateBalanceDisplay(); });
    connect(lines, &QAbstractItemModel::dataChanged, this, [this] { UpdateBalanceDisplay(); });
    // Cleared before the check below, so that a folio without detail content is not left with the
    // detail models of the folio before it.
    FDetailModels.clear();
    // Only this transaction class offers the content row sets used below. With another class, or
    // without XTransactionInfo, the details stay unbound while the lines and the balance work as
    // usual.
    auto* content = dynamic_cast<TFolioTransactionFX*>(&manager->Transaction());
    if (!manager->XTransactionInfo || !content)
        return;
    const std::pair<QTableView*, TRowSet*> details[] = {{gtvTransferContent, &content->Transfer()},
                                                        {gtvTransactionSplit, &content->Split().Client()},
                                                        {gtvProductContent, &content->Product().Client()},
                                                        {gtvMenuContent, &content->Menu().Client()},
                                                        {gbtvTransactionInfo, &content->Info().Client()}};
    for (const auto& [view, rows] : details) {
        FDetailModels.push_back(std::make_unique<TRowSetModel>(rows));
        view->setModel(FDetailModels.back().get());
    }
    // Connected after the loop, as setModel gives a view a new selection model and a connection to
    // the one before would stay silent. Of the detail views this one alone is remembered;
    // SelectedGrid and GetSelectedCount read it.
    connect(gtvTransactionSplit->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { FSelectedSplitGrid = gtvTransactionSplit; });
}

// Makes the views read their row sets again, so it belongs after whatever changed the rows, such
// as RefreshFolio. Before binding there are no models, and only the balance display is looked at.
void TFolioBaseForm::ReloadViews()
{
    if (FTransactionModel)
        FTransactionModel->Reload();
    for (const auto& model : FDetailModels)
        model->Reload();
    // The lines' reset has laid their columns out again.
    UpdateBalanceDisplay();
}

// Places, captions and sizes the columns of the lines in three passes: hide all, then show and
// place the known fields, then squeeze them if the view is too narrow. It can be repeated at will,
// since it starts from fixed widths and not from the current ones.
void TFolioBaseForm::LayOutTransactionColumns()
{
    TRowSetModel* model = FTransactionModel.get();
    // A resize or reset can arrive while no model is bound or the row set is closed; there are no
    // usable columns then. FLaidOutWidth stays unset in that case, so the next resize tries again.
    if (!model || gtvTransaction->model() != model || !model->Rows()->Active())
        return;
    // The widths are those at a zoom of 100 %; Price and Total fit beside Text in
    // the window the main window gives a folio at 1366 pixels, and the date shows
    // its day and its time on two lines. The keys the
    // details and the selection read (TransactionNumber, MGTN,
    // GlobalTransactionNumber, PaymentType, PWLN, MovedFolioNr, FkInvoice) are
    // no column of their own. The user's column shows the line's user ID; a
    // field the lines do not carry gets no column.
    struct TColumn {
        const char* Field;
        QString Caption;
        int Width;
    };
    // The order of this table is the order on screen, whatever the order of the fields in the row
    // set. A new column needs just an entry here.
    const TColumn columns[] = {
        {"State", tr("State"), 40},    {"Note", tr("Note"), 40},         {"Date", tr("Date"), 90},
        {"Pcs", tr("Pcs"), 40},        {"Grp", tr("Grp"), 35},           {"No", tr("No"), 40},
        {"Text", tr("Text"), 160},     {"Price", tr("Price"), 75},       {"Total", tr("Total"), 80},
        {"Bill", tr("Bill"), 45},      {"UserID", tr("UserID"), 70},     {"Departments", tr("Dep"), 70},
        {"Customer", tr("Hotel"), 70}, {"FolioNumber", tr("Folio"), 55},
    };
    // A factor on the widths above, cut to whole pixels: at 125 % the Price column gets 75 * 1.25
    // = 93 and the Text column 200.
    const double zoom = GuiMetrics().ZoomPercentLines / 100.0;
    TRowSet& rows = *model->Rows();
    QHeaderView* header = gtvTransaction->horizontalHeader();
    // Everything is hidden first, so a field without an entry in the table stays out of sight
    // without being named.
    for (int c = 0; c < model->columnCount(); ++c)
        gtvTransaction->setColumnHidden(c, true);
    int position = 0;
    QList<std::pair<int, int>> widths; // shown column, width
    int total = 0;
    for (const TColumn& column : columns) {
        const QString field = QLatin1String(column.Field);
        // The lookup gives a negative column for a field that is not there; the entry is then
        // passed over and uses up no position.
        const int c = model->ColumnOfField(rows.FieldIndex(field));
        if (c < 0)
            continue;
        // The caption is written into the field definition behind the model's back, so the header
        // does not learn of it until the headerDataChanged at the end.
        rows.FieldDefs(model->FieldOfColumn(c)).DisplayLabel = column.Caption;
        // The logical column c stays the same and only its place on screen moves. The visual index
        // has to be asked for each time, because every move shifts the sections to its right;
        // those already placed lie to the left and are not disturbed.
        header->moveSection(header->visualIndex(c), position++);
        // The column is still placed and sized, but its width is left out of the total, so a
        // single hotel's window does not shrink its columns for one nobody sees.
        const bool hidden = field == QLatin1String("Customer") && FHotelColumnRemoved;
        gtvTransaction->setColumnHidden(c, hidden);
        const int width = std::max(1, int(zoom * column.Width));
        if (!hidden) {
            widths.append({c, width});
            total += width;
        }
        gtvTransaction->setColumnWidth(c, width);
    }
    // A window narrower than the lines (a small screen's) gives up the text's
    // width first, then narrows the other columns and their font alike, so that
    // all of them stay in sight without scrolling sideways.
    if (FLinesFont.family().isEmpty())
        FLinesFont = gtvTransaction->font();
    // Remembered for the resize watch, which lays out again when the viewport has another width
    // than this.
    const int room = gtvTransaction->viewport()->width();
    FLaidOutWidth = room;
    const int text = model->ColumnOfField(rows.FieldIndex(QStringLiteral("Text")));
    double scale = 1;
    // Before the first show the viewport may have no useful width, hence the test for room.
    // Example at 100 % without the hotel column: the widths add up to 840. In 800 pixels Text
    // drops from 160 to 120 and the others keep their size. In 700 Text drops to 90 and the others
    // shrink by 610 / 680, about 0.9, so Price goes from 75 to 67.
    if (room > 0 && total > room) {
        int textWidth = 0;
        for (const auto& [c, width] : widths)
            if (c == text)
                textWidth = width;
        // Text keeps at least 90 pixels times the zoom. Without a Text column textWidth is 0,
        // nothing can be given up here, and the whole shortage falls on the other columns.
        const int textLeast = std::min(textWidth, int(zoom * 90));
        const int textGiven = std::min(textWidth - textLeast, total - room);
        const int others = total - textWidth;
        // The factor stops at 0.5 and a column at 16 pixels. In a view narrower than that allows,
        // the columns no longer fit and the view scrolls sideways after all.
        scale = others > 0 ? std::clamp(double(room - (textWidth - textGiven)) / others, 0.5, 1.0) : 1.0;
        for (const auto& [c, width] : widths)
            gtvTransaction->setColumnWidth(c, c == text ? textWidth - textGiven : std::max(16, int(width * scale)));
    }
    // Starts from FLinesFont and not from the view's current font; otherwise each layout of a
    // narrow window would shrink the text further. The font stops at 0.8 even where the columns go
    // down to 0.5. A font sized in pixels reports a negative point size and is left alone.
    QFont font = FLinesFont;
    if (scale < 1 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * std::max(0.8, scale));
    // Setting a font makes the view work out its layout again, so this is skipped when nothing
    // changed.
    if (font != gtvTransaction->font())
        gtvTransaction->setFont(font);
    // Without columns the range would run from 0 to -1, which is no valid section range.
    if (model->columnCount() > 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
}

// ---- Folio levels --------------------------------------------------------------------------

TDataSet* TFolioBaseForm::SplitRows() const
{
    TFolioMX* manager = Manager();
    if (!manager)
        return nullptr;
    // A closed split list counts as none, so callers need a single null test before they read
    // rows.
    TDataSet& split = manager->Folio().Split().ActiveDataset();
    return split.Active() ? &split : nullptr;
}

// Rebuilds the tabs from the split list, reading the folio again where it was closed. No tab is
// activated on purpose here: the caller follows up with ActivateLevel.
void TFolioBaseForm::BuildFolioLevels()
{
    TFolioMX* manager = Manager();
    if (!manager)
        return;
    // Without the blocker each removed or added tab could report a new current tab, and
    // ActivateLevel would load folios while the bar is half built.
    const QSignalBlocker quiet(FolioLevels);
    while (FolioLevels->count() > 0)
        FolioLevels->removeTab(0);
    TFolioFX& folio = manager->Folio();
    // A split closes the folio's row, so that its split count is read anew.
    if (folio.HasClient() && !folio.Client().Active())
        folio.Client().Open();
    const TDataSet& rows = folio.ActiveDataset();
    // An open folio row names its own number; if it could not be opened, the number the folio
    // object holds is used.
    const int main = rows.Active() ? FieldInt(rows, QStringLiteral("FolioNumber")) : folio.FolioId();
    // The state of the All Folios button goes into the split query, so a click on it shows up only
    // after this method has run again.
    folio.RefreshSplit(main, !sbFoliosOpen->isChecked());
    if (!folio.Split().Client().Active())
        folio.Split().Client().Open();
    TDataSet* split = SplitRows();
    // Two signs tell of a split: the count in the folio's row, or a row in the split list that
    // refers to a folio. Either one is enough.
    int splitFolios = rows.Active() ? FieldInt(rows, QStringLiteral("SplitCount")) : 0;
    if (split)
        for (int i = 0; i < split->RecordCount(); ++i) {
            split->SetRecNo(i);
            splitFolios = std::max(splitFolios, FieldInt(*split, QStringLiteral("FkFolio")) > 0 ? 1 : 0);
        }
    // An unsplit folio still gets one tab carrying its number, though a hidden one, so LevelTag
    // and ActiveLevelTag answer for it as they do for a split folio.
    if (splitFolios < 1 || !split) {
        FolioLevels->addTab(QString::number(main));
        FolioLevels->setTabData(0, main);
        FolioLevels->setVisible(false);
        return;
    }
    const int keep = split->RecNo();
    int previous = 0;
    for (int i = 0; i < split->RecordCount(); ++i) {
        split->SetRecNo(i);
        const int number = FieldInt(*split, QStringLiteral("FolioNumber"));
        // Rows with the same number in a row make one tab: 1001, 1001, 1002 gives two. This relies
        // on equal numbers lying together in the list. A leading row without a number is passed
        // over too, as previous starts at 0.
        if (number == previous)
            continue;
        previous = number;
        bool open = true;
        const int tab = FolioLevels->addTab(folio.Split().GetTabCaption(open, number, QString()));
        // The folio number travels with the tab as its data. The caption is for reading only and
        // must not be parsed for the number.
        FolioLevels->setTabData(tab, number);
    }
    if (keep >= 0)
        split->SetRecNo(keep);
    FolioLevels->setVisible(true);
}

int TFolioBaseForm::LevelCount() const
{
    return FolioLevels->count();
}

bool TFolioBaseForm::LevelTabsVisible() const
{
    // Asks whether the bar is visible within this window and not on screen, so the answer also
    // holds while the window itself is not shown yet.
    return FolioLevels->isVisibleTo(this);
}

// The folio number of the tab. An index without a tab gives 0, which is no folio number.
int TFolioBaseForm::LevelTag(int AIndex) const
{
    return FolioLevels->tabData(AIndex).toInt();
}

bool TFolioBaseForm::LevelVisible(int AIndex) const
{
    return FolioLevels->isTabVisible(AIndex);
}

int TFolioBaseForm::ActiveLevelTag() const
{
    // 0 when no tab is current, for example while the bar is empty.
    return FolioLevels->currentIndex() >= 0 ? LevelTag(FolioLevels->currentIndex()) : 0;
}

// Makes a folio the shown one: picks its tab, moves the split list to it and loads its lines. A
// number without a visible tab changes nothing, not even the balance.
void TFolioBaseForm::ActivateLevel(int AFolioNumber)
{
    TFolioMX* manager = Manager();
    int index = -1;
    // Searches from the last tab back, so with the same number twice the later tab wins. Tabs
    // hidden during a checkout cannot be activated.
    for (int i = FolioLevels->count() - 1; i >= 0 && index < 0; --i)
        if (LevelTag(i) == AFolioNumber && FolioLevels->isTabVisible(i))
            index = i;
    if (index < 0)
        return;
    if (FolioLevels->currentIndex() != index) {
        // Keeps currentChanged from calling this method a second time for the same folio.
        const QSignalBlocker quiet(FolioLevels);
        FolioLevels->setCurrentIndex(index);
    }
    // With the tab bar hidden there is one folio and its lines are already loaded by the caller,
    // so picking the tab was all there was to do.
    if (!manager || AFolioNumber < 1 || !FolioLevels->isVisibleTo(this))
        return;
    TFolioFX& split = manager->Folio().Split();
    // Find moves the split list and runs just when the list stands on another folio. This spares a
    // reload and also ends the loop in which a scroll of the folio leads back here through
    // DoFolioAfterScroll.
    if (SplitRows() && split.FolioId() != AFolioNumber && split.Find(AFolioNumber)) {
        FolioXX()->HandleMainTransaction(ynYes, true);
        // The manager reads the new folio's rows before the models are reloaded; the other way
        // round the views would show the folio just left.
        manager->RefreshFolio();
        ReloadViews();
    }
    // The display follows the level's folio also when its lines were already loaded.
    UpdateBalanceDisplay();
}

// Brings the tabs in line with the folio after its cursor moved: captions first, then the active
// tab, then the info around it. An unsplit folio needs none of this.
void TFolioBaseForm::DoFolioAfterScroll()
{
    TFolioMX* manager = Manager();
    TDataSet* split = SplitRows();
    if (!manager || !split || !FolioLevels->isVisibleTo(this))
        return;
    const bool checkout = manager->FolioActionOngoing() == faCheckout;
    for (int i = 0; i < FolioLevels->count(); ++i) {
        bool open = true;
        FolioLevels->setTabText(i, manager->Folio().Split().GetTabCaption(open, LevelTag(i), QString()));
        // Only a checkout changes which tabs can be seen. At other times just the captions are
        // renewed, and a closed folio keeps its tab.
        if (checkout)
            FolioLevels->setTabVisible(i, open);
    }
    const int current = manager->Folio().FolioId();
    // The test matters, as activating the tab that is active already would only repeat the work of
    // this scroll.
    if (ActiveLevelTag() != current)
        ActivateLevel(current);
    RefreshFolioInfo();
}

// ---- Balance -------------------------------------------------------------------------------

TCurrency TFolioBaseForm::BalanceOf(TCurrency ASum)
{
    // Half a cent: the scale divided by 200 is 0.005 in money. A sum of 0.004 or -0.004 counts as
    // settled and becomes an exact zero, while 0.005 is kept, since both comparisons are strict.
    const TCurrency band = TCurrency::FromUnits(TCurrency::Scale / 200);
    return ASum > -band && ASum < band ? TCurrency() : ASum;
}

// Adds up the Total of every loaded line, selected or not, and is zero while there is nothing to
// add. What the lines show decides the sum, so moved or deleted lines that were loaded count as
// well. The rounding to zero is done once, on the final sum.
TCurrency TFolioBaseForm::GetBalance()
{
    TFolioMX* manager = Manager();
    if (!manager || !manager->HasTransaction())
        return {};
    const TDataSet& rows = manager->Transaction().Client();
    if (!rows.Active() || !rows.FieldExists(QStringLiteral("Total")))
        return {};
    TCurrency sum;
    TBasicClient& client = manager->Transaction().Client();
    const int keep = client.RecNo();
    const int total = client.FieldIndex(QStringLiteral("Total"));
    // Read where the lines lie: a walk with the cursor would tell every observer
    // of the lines about each row on the way.
    for (int i = 0; i < client.RecordCount(); ++i)
        sum += TCurrency::VarToCurrencyDef(client.ValueInRow(i, total), {});
    if (keep >= 0 && client.RecNo() != keep)
        client.SetRecNo(keep);
    return BalanceOf(sum);
}

void TFolioBaseForm::UpdateBalanceDisplay()
{
    const TCurrency balance = GetBalance();
    // Runs after every change of the lines, so an unchanged balance returns before the settings
    // are read or the display is touched.
    if (balance.ToDouble() == rdBalance->FloatValue())
        return;
    // Money shows at least its two decimals, whatever the prices' own decimals are.
    const int decimals = TCurrency::VarDec(balance,
                                           std::max(2, THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, 0)));
    // The clamp keeps the value within 0 to 9 before it is cast to the display's type.
    rdBalance->SetDecimals(TDecimals(std::clamp(decimals, 0, 9)));
    rdBalance->SetFloatValue(balance.ToDouble());
}

// Takes the amount from the display and not from the lines, so UpdateBalanceDisplay must have run
// first if the lines changed.
void TFolioBaseForm::AddSaldoWithoutCreditCardFeeToCaption()
{
    // An earlier balance at the end of the caption is cut off before the new one is added, so
    // repeated calls do not pile up amounts. The amount has two decimals and a point, whatever the
    // locale.
    QString caption = windowTitle();
    const int at = caption.indexOf(QStringLiteral("(Balance"));
    if (at >= 2)
        caption.truncate(at);
    setWindowTitle(caption + QStringLiteral(" (Balance : ") + QString::asprintf("%.2f", rdBalance->FloatValue())
                   + QStringLiteral(")"));
}

// ---- Actions -------------------------------------------------------------------------------

bool TFolioBaseForm::Split()
{
    TFolioMX* manager = Manager();
    if (!manager)
        return false;
    // Visible tabs mean the folio has been split already.
    if (LevelTabsVisible()) {
        TDialog::MessageDLGCenter(this, tr("Split is only possible once."), mtInformation, {mbOK});
        return false;
    }
    // The lines are gathered as for a move and the mode is switched afterwards. The selection is a
    // reference, so the controller gets the same object, and the sender number read below may have
    // been filled in on the way.
    TSelectedProperties& selection = GetSelectedProperties(gtvTransaction, tmMove);
    selection.TraverseMode = tmSplitCalc;
    if (!FolioXX()->Split(selection))
        return false;
    // The split closed the folio's row: the levels read it again, and the lines
    // follow the folio the split list stands on.
    BuildFolioLevels();
    manager->RefreshFolio();
    ReloadViews();
    // If no tab carries the sender's number, the first tab is activated instead.
    int index = 0;
    for (int i = FolioLevels->count() - 1; i >= 0; --i)
        if (LevelTag(i) == selection.SenderFolioNumber) {
            index = i;
            break;
        }
    if (FolioLevels->count() > 0)
        ActivateLevel(LevelTag(index));
    return true;
}

// Posts the bonus discount as a product line, but only with the setting on and a bonus card known
// for this folio; otherwise the call does nothing.
void TFolioBaseForm::BonuscardAsWare()
{
    TFolioMX* manager = Manager();
    if (!manager || !THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0))
        return;
    if (!TBonusCardSystem::Get()->FolioCardExists(manager->FolioId()))
        return;
    manager->ChargeAfterBonusDiscountAsWare(TFolioFX::GetCostumerDiscountAll(FolioXX()->CardCode, 0), false);
}

void TFolioBaseForm::sbFoliosOpenClick()
{
    if (!LevelTabsVisible())
        return;
    // The rebuilt tabs take the button's new state into account. Rebuilding forgets which tab was
    // active, so the current folio's is picked again afterwards.
    BuildFolioLevels();
    if (TFolioMX* manager = Manager())
        ActivateLevel(manager->Folio().FolioId());
}

void TFolioBaseForm::sbTranSpecClick()
{
    const bool expand = sbTranSpec->isChecked();
    sbTranSpec->setText(expand ? tr("-Collapse") : tr("+Expand"));
    DetailLevels->setVisible(expand);
}

// The kinds of lines are set before the folio is read, and the views reload last, because each
// step uses what the one before left.
void TFolioBaseForm::RefreshTransactions()
{
    TFolioMX* manager = Manager();
    if (!manager || !manager->HasTransaction())
        return;
    // Starts empty on every call, so releasing a button takes its lines away again; the set is
    // replaced as a whole and not added to.
    TFolioContentTypeSet kinds;
    if (sbMoved->isChecked()) {
        kinds.Include(fctMoved);
        DetailLevels->setVisible(true);
    }
    if (sbDeleted->isChecked())
        kinds.Include(fctDeleted);
    manager->Transaction().SetMovedDeletedSet(kinds);
    manager->RefreshFolio();
    ReloadViews();
}

void TFolioBaseForm::DoDisableFolioTabs()
{
    if (TabControl->isEnabled())
        TabControl->setEnabled(false);
}

void TFolioBaseForm::DoEnableFolioTabs()
{
    if (!TabControl->isEnabled())
        TabControl->setEnabled(true);
}

void TFolioBaseForm::SetRedStaticTextVisible(bool AValue)
{
    // Kept beside the label because a widget in a window that is not shown reports itself as
    // invisible, which would give the wrong answer in GetRedStaticTextVisible.
    FRedTextVisible = AValue;
    stChargeDayProduct->setVisible(AValue);
}

bool TFolioBaseForm::GetRedStaticTextVisible()
{
    return FRedTextVisible;
}

void TFolioBaseForm::UpdateRedStaticText(const QString& AValue)
{
    stChargeDayProduct->setText(AValue);
}

void TFolioBaseForm::DoOnlineResFix()
{
    TDialog::MessageDLGCenter(this, tr("Not Supported"), mtInformation, {mbOK});
}

void TFolioBaseForm::DoPostMissingTransaction()
{
    TDialog::MessageDLGCenter(this, tr("TODO: Needs to be reimplemented on the new view"), mtInformation, {mbOK});
}

void TFolioBaseForm::SetActiveFormMarker(bool AValue)
{
    PanelActiveForm->setVisible(AValue);
}

void TFolioBaseForm::UpdateFolioInfo()
{
    TFolioCommonForm::UpdateFolioInfo();
    UpdateBalanceDisplay();
}

// Goes by the current row, the one with the keyboard cursor, and not by the selected rows. An
// FkInvoice above 0 marks a line that is on a bill.
bool TFolioBaseForm::GetActiveFolioPrintedBills()
{
    const QModelIndex current = gtvTransaction->currentIndex();
    if (!current.isValid())
        return false;
    const TFolioGridRows rows = RowsOf(gtvTransaction);
    return current.row() < int(rows.Rows.size()) && rows.Rows[size_t(current.row())].FkInvoice > 0;
}

bool TFolioBaseForm::ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode)
{
    // The common form gets the first chance. A code it handles keeps its answer, and one that
    // nobody handles returns true with AHandled left as it was.
    const bool result = TFolioCommonForm::ProcessResultCode(ANewCodes, AHandled, ACode);
    if (AHandled)
        return result;
    TFolioXX* controller = FolioXX();
    if (!controller)
        return true;
    TFolioMX& manager = controller->FolioMX();
    switch (ACode) {
    case rcfCCTCheckout:
        AHandled = true;
        return controller->CreditCardCheckout(false);
    case rcfFiscalPaymentExist: {
        AHandled = true;
        const int answer = TDialog::MessageDLGCenter(
            this,
            tr("Cancel to complete fiscal payment by balancing the folio and writing receipt.\rProceeding with close "
               "action will remove the incomplete fiscal payment and all following transactions."),
            mtConfirmation, {mbOK, mbCancel}, mrCancel, 0);
        manager.StatusModalResult = answer;
        // Anything but OK leaves the payment in place and refuses to go on. OK drops the payment
        // state first, so the caller carries on with a folio free of it.
        if (answer != mrOk)
            return false;
        controller->DropPaymentState(QStringLiteral("TFolioBaseForm.ProcessResultCode_IncompleteFiscalPaymentRemoved"),
                                     false, false, true);
        return true;
    }
    case rcfSomeCCTOpen: {
        AHandled = true;
        const int answer = TDialog::MessageDLGCenter(
            this,
            tr("Open Credit Card Transactions still exists.\rSales folio can not be closed before the credit card(s) "
               "are all cancelled or checked out!"),
            mtInformation, {mbOK, mbCancel}, mrOk, 0);
        manager.StatusModalResult = answer;
        return answer == mrCancel;
    }
    case rcfBonusConfirmation:
        AHandled = true;
        // The message comes from the controller's ErrorMessage, so that must be filled in before
        // this code is processed. Closing the box without an answer does not count as Yes.
        return TDialog::MessageDLGCenter(this, controller->ErrorMessage, mtConfirmation, {mbYes, mbNo}) == mrYes;
    case rcfBonusWarning:
        AHandled = true;
        TDialog::MessageDLGCenter(this, controller->ErrorMessage, mtWarning, {mbOK});
        return true;
    default:
        return true;
    }
}

void TFolioBaseForm::DoZoomLines(QObject* ASender)
{
    if (!FolioXX())
        return;
    TFolioCommonForm::DoZoomLines(ASender);
    const TFolioGuiMetrics metrics = GuiMetrics();
    const double p = metrics.ZoomPercentLines / 100.0;
    // 24 pixels at 100 %, so 30 at 125 %. The sections need this before the columns are laid out
    // again below.
    gtvTransaction->verticalHeader()->setDefaultSectionSize(int(p * 24));
    QFont font = gtvTransaction->font();
    // A zoom under 10 % would be cut to 0, and a font needs a point size above zero.
    font.setPointSize(std::max(1, int(p * 10)));
    gtvTransaction->setFont(font);
    gtvTransaction->horizontalHeader()->setFont(font);
    LayOutTransactionColumns();
}

// ---- Selection -----------------------------------------------------------------------------

TFolioGridRows TFolioBaseForm::RowsOf(QTableView* AView) const
{
    // Takes a snapshot of a view's lines in the order of the model: entry i is model row i, which
    // ApplyRowSelection and GetActiveFolioPrintedBills rely on. A view without an open row set
    // gives an empty snapshot.
    TFolioGridRows rows;
    auto* model = AView ? dynamic_cast<TRowSetModel*>(AView->model()) : nullptr;
    if (!model || !model->Rows() || !model->Rows()->Active())
        return rows;
    rows.SplitContent = AView == gtvTransactionSplit;
    rows.LinesDescendingOrder = FLinesDescendingOrder;
    rows.FocusedRow = AView->currentIndex().isValid() ? AView->currentIndex().row() : -1;
    TRowSet& set = *model->Rows();
    // The fields are read through the row set's cursor, which therefore walks over all rows and is
    // put back at the end. Observers of the cursor see that walk, so this is not meant for a
    // routine as frequent as the balance.
    const int keep = set.RecNo();
    const QItemSelectionModel* selection = AView->selectionModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        set.SetRecNo(i);
        TFolioGridRow row;
        // The content views carry fewer fields than the lines do; a missing one becomes 0 and not
        // an error.
        auto value = [&set](const char* AName) {
            const QString name = QLatin1String(AName);
            return set.FieldExists(name) ? set.FieldByName(name).toInt() : 0;
        };
        row.TransactionNumber = value("TransactionNumber");
        row.Pcs = value("Pcs");
        row.Total = set.FieldExists(QStringLiteral("Total"))
                        ? TCurrency::VarToCurrencyDef(set.FieldByName(QStringLiteral("Total")), {})
                        : TCurrency();
        row.Text = set.FieldExists(QStringLiteral("Text")) ? set.FieldByName(QStringLiteral("Text")).toString()
                                                           : QString();
        row.FkInvoice = value("FkInvoice");
        row.GlobalTransactionNumber = value("GlobalTransactionNumber");
        row.PaymentType = value("PaymentType");
        row.WaregroupPayment = value("WaregroupPayment");
        row.PWLN = value("PWLN");
        row.HotelCustomerNumber = value("HotelCustomerNumber");
        // Either kind of reference to further rows is enough to mark a line that has details.
        row.HasDetails = value("MGTN") > 0 || row.PWLN > 0;
        row.Selected = selection && selection->isRowSelected(i, QModelIndex());
        rows.Rows.push_back(row);
    }
    if (keep >= 0)
        set.SetRecNo(keep);
    return rows;
}

// Expects a snapshot taken from the same view, with no rows added or removed since, as it goes by
// row numbers alone.
void TFolioBaseForm::ApplyRowSelection(QTableView* AView, const TFolioGridRows& ARows)
{
    QItemSelectionModel* selection = AView ? AView->selectionModel() : nullptr;
    if (!selection)
        return;
    // All rows are collected first and set in one step, so the view reports a single change. A
    // snapshot without selected rows clears the selection.
    QItemSelection rows;
    for (int i = 0; i < int(ARows.Rows.size()); ++i)
        if (ARows.Rows[size_t(i)].Selected)
            rows.select(AView->model()->index(i, 0), AView->model()->index(i, AView->model()->columnCount() - 1));
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
}

QTableView* TFolioBaseForm::SelectedGrid() const
{
    // The split view counts only if the user has selected in it at some time and the lines do not
    // have the focus now; in all other cases it is the lines.
    return gtvTransaction->hasFocus() || !FSelectedSplitGrid ? gtvTransaction : FSelectedSplitGrid;
}

bool TFolioBaseForm::SelectionValid()
{
    // A view without a model has no selection model and counts as having nothing selected.
    const auto selected = [](QTableView* view) {
        return view->selectionModel() ? int(view->selectionModel()->selectedRows().size()) : 0;
    };
    if (TFolioGridSelection::SelectionValid(selected(gtvTransaction), selected(gtvTransactionSplit)))
        return true;
    if (TFolioMX* manager = Manager())
        manager->SetStatusCode(rcfTransactionInvalidSelection);
    return false;
}

// Accepts either a folio window or one of its views as the source, and the window may be another
// one than this, as in a drop between two windows. The result is a reference to one selection
// object, so a later call may overwrite what an earlier one returned.
TSelectedProperties& TFolioBaseForm::GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode)
{
    TSelectedProperties& selection = TFolioCommonForm::GetSelectedProperties(ASource, ATraverseMode);
    TFolioBaseForm* window = qobject_cast<TFolioBaseForm*>(ASource);
    QTableView* view = qobject_cast<QTableView*>(ASource);
    // From a view the parents are climbed until a folio window is found; from a window its
    // selected grid is taken. If either is still missing, the selection goes back as the common
    // form left it.
    if (view)
        for (QObject* owner = view->parent(); owner && !window; owner = owner->parent())
            window = qobject_cast<TFolioBaseForm*>(owner);
    else if (window)
        view = window->SelectedGrid();
    if (!window || !view)
        return selection;
    // For a move or a delete the rows are walked in the mode that gathers properties, and the mode
    // asked for is put back afterwards, so the caller still finds its own mode in the result.
    const bool properties = ATraverseMode == tmMove || ATraverseMode == tmDelete;
    if (properties)
        selection.TraverseMode = tmSelectionProperties;
    window->TraverseSelection(view, selection);
    if (properties)
        selection.TraverseMode = ATraverseMode;
    return selection;
}

void TFolioBaseForm::TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo)
{
    auto* view = qobject_cast<QTableView*>(ASource);
    if (!view)
        return;
    TFolioGridRows rows = RowsOf(view);
    // The traversal may change which rows of the snapshot are selected, for example when nothing
    // was selected and the setting takes that as all. A different count afterwards is the sign to
    // show this in the view.
    const int selected = rows.SelectedCount();
    TFolioGridSelection::TraverseSelection(rows, ATransactionInfo, THotelSetupTX::SettingBool(hsNoneSelectedDoAll, 0),
                                           &FRealDeleteEntries);
    if (rows.SelectedCount() != selected)
        ApplyRowSelection(view, rows);
}

void TFolioBaseForm::TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                                       TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                                       int ASenderFolioNumber)
{
    Q_UNUSED(ASourceGrid)
    Q_UNUSED(ATraverseMode)
    Q_UNUSED(ATransactionInfo)
    Q_UNUSED(ASenderFolioMX)
    Q_UNUSED(ASenderFolioNumber)
    TFolioGridSelection::TraverseSelectionOld(ClassName());
}

void TFolioBaseForm::AssignSelection()
{
    TFolioMX* manager = Manager();
    if (!manager)
        return;
    // Hands over the items alone; the other properties of the manager's selection stay as they
    // were. ScreenBinder installs this as the manager's way of asking for the selection.
    manager->Selection().Items = GetSelectedProperties(gtvTransaction, tmBasic).Items;
}

void TFolioBaseForm::SetSelectAllGridNotes(bool AValue)
{
    TabControl->setFocus();
    if (AValue)
        gtvTransaction->selectAll();
    else if (gtvTransaction->selectionModel())
        gtvTransaction->selectionModel()->clearSelection();
    TFolioCommonForm::SetSelectAllGridNotes(AValue);
}

void TFolioBaseForm::SetSelectAllExceptPaymentsGridNotes(bool AValue)
{
    TabControl->setFocus();
    TFolioGridRows rows = RowsOf(gtvTransaction);
    // A line without a payment type is no payment. With AValue false no row qualifies, so the same
    // loop clears the selection.
    for (TFolioGridRow& row : rows.Rows)
        row.Selected = row.PaymentType == ptNotDefined && AValue;
    ApplyRowSelection(gtvTransaction, rows);
    TFolioCommonForm::SetSelectAllExceptPaymentsGridNotes(AValue);
}

int TFolioBaseForm::GetSelectedCount()
{
    QTableView* view = gtvTransaction->hasFocus() ? gtvTransaction : FSelectedSplitGrid;
    // -1 says there is no grid to count in, which is different from 0 for a grid with nothing
    // selected.
    if (!view || !view->selectionModel())
        return -1;
    return int(view->selectionModel()->selectedRows().size());
}

bool TFolioBaseForm::GetSelectedBill(int& AFkInvoice, QDate& ABillDate)
{
    // Both results are reset first, so a false return before the lookup leaves no bill and an
    // invalid date behind, and not the caller's old values.
    AFkInvoice = 0;
    ABillDate = QDate();
    TFolioMX* manager = Manager();
    if (!manager)
        return false;
    int line = 0;
    const TFolioGridSelection::TBillPick pick = TFolioGridSelection::SelectedBillLine(RowsOf(gtvTransaction), line);
    // Lines from two bills are an error the user hears about through the status code, while no
    // billed line at all is an ordinary case and returns quietly.
    if (pick == TFolioGridSelection::bpTwoBills) {
        manager->SetStatusCode(rcfTransactionInvalidSelection);
        return false;
    }
    if (pick == TFolioGridSelection::bpNone)
        return false;
    QDateTime billDate;
    const bool found = manager->GetBillInfoByTransaction(line, AFkInvoice, billDate);
    ABillDate = billDate.date();
    return found;
}

QDate TFolioBaseForm::GetBillDateSelected()
{
    int bill = 0;
    QDate date;
    // The answer of the call is not needed: without a bill the date comes back invalid, and
    // callers can test for that.
    GetSelectedBill(bill, date);
    return date;
}

// ---- Drag and drop -------------------------------------------------------------------------

bool TFolioBaseForm::LevelDragOver(int ALevelIndex, const TFolioBaseForm& ASource) const
{
    // Tabs are compared by folio number, so dropping lines on the folio they come from is refused
    // even when source and target are two windows.
    return ALevelIndex >= 0 && ALevelIndex < LevelCount() && LevelTag(ALevelIndex) != ASource.ActiveLevelTag();
}

bool TFolioBaseForm::ViewDragOver(const TFolioBaseForm& ASource, const QTableView* ASourceView,
                                  const QTableView* ATarget) const
{
    Q_UNUSED(ASourceView)
    Q_UNUSED(ATarget)
    // Within one window every line view is the active level's line view or one
    // of its details, which show the same folio: only a level tab takes a drop.
    return &ASource != this;
}

void TFolioBaseForm::LevelDragDrop(int ALevelIndex, TFolioBaseForm& ASource)
{
    TFolioMX* source = ASource.Manager();
    if (!source || !Manager())
        return;
    // The lines come from the source's main view, whichever of its views the drag began in.
    TSelectedProperties& selection = ASource.GetSelectedProperties(ASource.gtvTransaction, tmMove);
    // In a drop this field carries the folio that was dropped on, here the tab's number. A drop
    // beside the tabs gives 0.
    selection.SenderFolioNumber = ALevelIndex >= 0 && ALevelIndex < LevelCount() ? LevelTag(ALevelIndex) : 0;
    DropSelection(selection, *source);
    ReloadViews();
    // Lines left one folio and reached another, so both windows have to read again; within one
    // window the reload above has done it.
    if (&ASource != this)
        ASource.ReloadViews();
}

void TFolioBaseForm::ViewDragDrop(TFolioBaseForm& ASource)
{
    TFolioMX* source = ASource.Manager();
    TFolioMX* target = Manager();
    if (!source || !target)
        return;
    TSelectedProperties& selection = ASource.GetSelectedProperties(ASource.gtvTransaction, tmMove);
    // Without a tab the lines go to the folio this window shows at the moment. Set after
    // GetSelectedProperties, which fills the same object.
    selection.SenderFolioNumber = target->Folio().FolioId();
    DropSelection(selection, *source);
    ReloadViews();
    if (&ASource != this)
        ASource.ReloadViews();
}

// ---- The sales and table window ----------------------------------------------------------

TFolioSaleTableForm::TFolioSaleTableForm(QWidget* AOwner) : TFolioBaseForm(AOwner)
{
    // Replaces the name that the base constructor has just set.
    setObjectName(QStringLiteral("FolioSaleTableForm"));
}

} // namespace vendrix
