/*
 * Builds the card's order book tab and fills it with a customer's turnover and stay figures by
 * year, by month of one year, or as a detail list. The figures come through one shared reader,
 * FOrdreBookValue, which Load makes on demand. ReadYear sets it up for one year and hands its rows
 * to a callback, AddRow sums them and WriteSums puts the sums into a grid.
 * ComboBoxOrderBookViewChange picks the view, and the month and detail views take their year from
 * the selected row of a year grid. A turnover transfer is only noted here and is carried out when
 * the card is saved.
 */
#include "customers/card/ui/CardOrderBookPage.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/log/UniversalLogMX.h"
#include "forms/FormOrvanta.h"
#include "forms/CustomerSearchChoice.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/orderbook/CustomerOrderBookFX.h"
#include "customers/card/CustomerCardXX.h"
#include "data/XState.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "settings/HotelSetupTX.h"
#include "session/CardReadCursor.h"
#include "core/Translation.h"
#include "session/LoginSMX.h"
#include "reservations/codes/SegmentFX.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The context must be the same string as in the QT_TRANSLATE_NOOP marks of this page. With another
// one the lookup finds nothing and the English source text is shown.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardOrderBookPage", AText);
}

// One grid column. The texts are kept untranslated because the table exists before a translator is
// installed; MakeGrid passes them through Tr when a grid is made.
struct THeader {
    // Serves as the translation key, so a changed wording needs its translation entry changed too.
    const char* Caption;
    // The least width in pixels; MakeGrid widens the column when the translated caption needs more
    // room.
    int Width;
    // The tooltip that tells equal captions such as the several "Turnov." columns apart; null for
    // a column without one.
    const char* Hint;
};

// The position in this table is the column number used everywhere else. Inserting or moving a
// column also means changing kColumnFields, the column constants, the ranges in kPanels and the
// plain indices 1, 3, 8 and 10 in WriteSums.
const THeader kHeaders[] = {
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Year"), 55, nullptr},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 51,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "AVG"), 45,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover AVG(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "No."), 30,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of nights(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Pax"), 31,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of pax(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Stay"), 30,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of stays(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Cxl"), 26,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of CXL(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Nosh."), 34,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of no show(rooms)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 49,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover(daymeetings)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "AVG"), 45,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover AVG(daymeetings)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "No/pax."), 52,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of daymeetings and Pax")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Stay"), 30,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of stays(daymeetings)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 51,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover(halls)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "No."), 30,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of halls")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Pax"), 31,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Number of pax(halls)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 51,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover(restaurant)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 51,
     QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnover(other)")},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Turnov."), 51, nullptr},
    {QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Points"), 51, nullptr},
};
// kColumnFields is sized by this. A field list that is too short still compiles, the rest being
// filled with null, and AddRow then skips those columns and leaves them at 0.
constexpr int kColumns = int(std::size(kHeaders));

// The figure each grid column sums (columns 2, 9 and 17 are computed).
const char* const kColumnFields[kColumns] = {
    nullptr,
    "TurnOverRooms",
    nullptr,
    "NumberOfNightRooms",
    "NumberOfPaxRooms",
    "NumberOfStaysRooms",
    "NumberOfCXLRooms",
    "NumberOfNoShowRooms",
    "TurnOverDaymeetings",
    nullptr,
    "NumberOfPaxDaymeetings",
    "NumberOfStaysDaymeetings",
    "TurnOverHalls",
    "NumberOfHalls",
    "NumberOfPaxHalls",
    "TurnOverRestaurant",
    "TurnOverOther",
    nullptr,
    "BonusPoints",
};

// The statuses of the filter positions, as the detail view lists them.
QString StatusList(quint16 AFilter)
{
    // Bit n stands for status n - 1, so position 0 is status -1. A filter of 975 (binary
    // 1111001111) gives "-1,0,1,2,5,6,7,8", and a filter of 0 gives an empty list.
    QStringList statuses;
    for (int position = 0; position <= 9; ++position)
        if (AFilter & (1u << position))
            statuses << QString::number(position - 1);
    return statuses.join(QLatin1Char(','));
}

// The hotel customer the card's hotel choice stands for; -1 for all hotels.
int HotelCustomer(const QString& AHotelFilter)
{
    // toInt returns 0 for text that is not a number, so ok is needed to tell this from a real 0:
    // "12" gives 12 and "0" gives 0, while "" and "-1" both give -1.
    bool ok = false;
    const int customer = AHotelFilter.toInt(&ok);
    return ok && customer >= 0 ? customer : -1;
}

// These positions are tied by hand to the order of kHeaders. The bonus column has to stay the last
// one, because MakeGrid leaves it out simply by making the grid one column shorter.
constexpr int kRoomsAvg = 2;
constexpr int kMeetingsAvg = 9;
constexpr int kTotalColumn = 17;
constexpr int kBonusColumn = 18;

// The header panels' captions and the columns each covers.
struct TPanel {
    // The object name of the label in the year strip; the month strip takes its names from
    // kMonthPanelNames.
    const char* Name;
    const char* Caption;
    // First and Last are both inclusive column numbers, so a group of one column has the same
    // number twice.
    int First;
    int Last;
};
// The ranges follow each other without a gap from column 1 to column 18. Column 0, the year or
// month label, has no panel above it.
const TPanel kPanels[7] = {
    {"PanelRooms", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Rooms"), 1, 7},
    {"PanelDaymeetings", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Daymeetings"), 8, 11},
    {"PanelHalls", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Halls"), 12, 14},
    {"PanelRest", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Rest."), 15, 15},
    {"PanelOther", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Other"), 16, 16},
    {"PanelTotal", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Total"), 17, 17},
    {"PanelBonus", QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Bonus"), 18, 18},
};
// Runs parallel to kPanels: entry i names the month strip's label for the same column group, so
// both tables must keep one order.
const char* const kMonthPanelNames[7] = {"PanelRoomMonth", "PanelDaymeetingsMonth", "PanelHallsMonth",
                                         "PanelRestMonth", "PanelOtherMonth",       "PanelTotalMonth",
                                         "PanelBonusMonth"};

// The tag tells which segment a grid shows: 0 for the total of all segments, -ASegment for a
// segment's year grid and ASegment + 1 for a month grid. The drill-down turns a year grid's tag
// back into the segment with qAbs.
int GridTag(const QTableWidget* AGrid)
{
    return AGrid->property("Tag").toInt();
}

} // namespace

// ------------------------------------------------------------ header panels

TOrderBookHeaderPanels::TOrderBookHeaderPanels(QWidget* AParent, QTableWidget* AGrid, bool AMonth)
    : QObject(AParent), FStrip(new QWidget(AParent)), FGrid(AGrid)
{
    // The strip is only created here. The caller has to put Strip() into the layout above the
    // grid, since the alignment assumes that both have the same parent.
    FStrip->setObjectName(AMonth ? QStringLiteral("pnlOrderBookMonthHeader") : QStringLiteral("pnlOrderBookHeader"));
    FStrip->setFixedHeight(20);
    for (size_t i = 0; i < FPanels.size(); ++i) {
        auto* panel = new QLabel(Tr(kPanels[i].Caption), FStrip);
        // Year and month strips differ only in the object names; captions and column ranges are
        // shared.
        panel->setObjectName(QLatin1String(AMonth ? kMonthPanelNames[i] : kPanels[i].Name));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAutoFillBackground(true);
        FPanels[i] = panel;
    }
    // The labels are not part of the header and would stay where they are, so they are placed
    // again after each change of a column width and each horizontal scroll step.
    QHeaderView* header = AGrid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this] { AlignOrderBookHeaderPanels(); });
    connect(AGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AlignOrderBookHeaderPanels(); });
}

// Has to run again once a grid becomes visible, because a page that has not been laid out yet has
// no final viewport width. The callers therefore repeat it when a tab or a view is shown.
void TOrderBookHeaderPanels::AlignOrderBookHeaderPanels()
{
    // Each panel spans the visible part of its columns; a group scrolled wholly
    // out of sight has a panel of no width.
    QHeaderView* header = FGrid->horizontalHeader();
    // Section positions count from the viewport's left edge while the labels are placed within the
    // strip. The offset converts between them and takes in the grid's frame.
    const int offset = FGrid->viewport()->mapTo(FGrid, QPoint(0, 0)).x() + FGrid->x() - FStrip->x();
    const int visible = FGrid->viewport()->width();
    for (size_t i = 0; i < FPanels.size(); ++i) {
        const TPanel& panel = kPanels[i];
        // Without the bonus system the grid has 18 columns, 0 to 17, so the panel whose last
        // column is 18 is hidden instead of asking the header for a section it does not have.
        if (panel.Last >= FGrid->columnCount()) {
            FPanels[i]->hide();
            continue;
        }
        // Both edges are clamped to the viewport. With 300 pixels visible, a group reaching from
        // -40 to 120 gets 0 to 120, and one reaching from -200 to -10 gets 0 to 0 and is hidden.
        const int left = qBound(0, header->sectionViewportPosition(panel.First), visible);
        const int right = qBound(0, header->sectionViewportPosition(panel.Last) + header->sectionSize(panel.Last),
                                 visible);
        FPanels[i]->setGeometry(offset + left, 0, qMax(0, right - left), FStrip->height());
        FPanels[i]->setVisible(right > left);
    }
}

// ------------------------------------------------------------ the page

TCardOrderBookPage::TCardOrderBookPage(TKunde& ACard) : QObject(&ACard), FCard(ACard)
{
    // The filters start from the hotel's settings each time a card is made. A choice made in the
    // filter dialog changes only these members and is not written back to the settings here.
    FOrderBookReservationStatusFilter = DefaultStatusFilter();
    fOrderBookCorrectionFilter = THotelSetupTX::SettingBool(hsOrderBookFilterCorrections, 0);
    fOrderBookIncDisabledSegments = THotelSetupTX::SettingBool(hsOrderBookFilterDisabledSegments, 0);

    QWidget* sheet = ACard.pcCustomer->widget(ctbOrderBook);
    ComboBoxOrderBookView = new QComboBox(sheet);
    ComboBoxOrderBookView->setObjectName(QStringLiteral("ComboBoxOrderBookView"));
    ComboBoxOrderBookView->addItem(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Year view")), obvYear);
    ComboBoxOrderBookView->addItem(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Month view")), obvMonth);
    ComboBoxOrderBookView->addItem(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Detail view")), obvDetail);
    auto* viewLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "&View:")), sheet);
    viewLabel->setBuddy(ComboBoxOrderBookView);

    FViews = new QStackedWidget(sheet);
    FViews->setObjectName(QStringLiteral("pnlOrderBookViews"));
    // The year view is the first widget added to FViews and so has index 0, which
    // ComboBoxOrderBookViewChange relies on to return to it.
    auto* yearView = new QWidget(FViews);
    yearView->setObjectName(QStringLiteral("pnlOrderBookYears"));
    PageControlOrdreBook = new QTabWidget(yearView);
    PageControlOrdreBook->setObjectName(QStringLiteral("PageControlOrdreBook"));
    PageControlOrdreBook->setProperty("Tag", 0);
    TabSheetTotalFiveYears = new QWidget;
    TabSheetTotalFiveYears->setObjectName(QStringLiteral("TabSheetTotalFiveYears"));
    // The total grid is made once and stays for the life of the page. Its first column holds the
    // year labels from which the segment grids and the reads take their years.
    XStringGridTotalOrdreBook = MakeGrid(TabSheetTotalFiveYears, kYears, false);
    XStringGridTotalOrdreBook->setObjectName(QStringLiteral("XStringGridTotalOrdreBook"));
    XStringGridTotalOrdreBook->setProperty("Tag", 0);
    FHeaderPanels = new TOrderBookHeaderPanels(TabSheetTotalFiveYears, XStringGridTotalOrdreBook, false);
    auto* totalLayout = new QVBoxLayout(TabSheetTotalFiveYears);
    totalLayout->setContentsMargins(0, 0, 0, 0);
    totalLayout->setSpacing(0);
    totalLayout->addWidget(FHeaderPanels->Strip());
    totalLayout->addWidget(XStringGridTotalOrdreBook, 1);
    PageControlOrdreBook->addTab(TabSheetTotalFiveYears,
                                 Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Total all segments")));
    auto* yearLayout = new QVBoxLayout(yearView);
    yearLayout->setContentsMargins(0, 0, 0, 0);
    yearLayout->addWidget(PageControlOrdreBook);
    FViews->addWidget(yearView);

    cxBtnOrdrebookFilter = new QToolButton(sheet);
    cxBtnOrdrebookFilter->setObjectName(QStringLiteral("cxBtnOrdrebookFilter"));
    cxBtnOrdrebookFilter->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Filter")));
    cxBtnOrdrebookFilter->setToolTip(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Filter Orderbook")));
    cxBtnOrderbookHelp = new QToolButton(sheet);
    cxBtnOrderbookHelp->setObjectName(QStringLiteral("cxBtnOrderbookHelp"));
    cxBtnOrderbookHelp->setText(QStringLiteral("?"));
    cxBtnOrderbookHelp->setToolTip(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Orderbook Help")));
    cxBtnUpdateOrderBook = new QToolButton(sheet);
    cxBtnUpdateOrderBook->setObjectName(QStringLiteral("cxBtnUpdateOrderBook"));
    cxBtnUpdateOrderBook->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Upd. Orderbook")));
    cxBtnUpdateOrderBook->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(cxBtnUpdateOrderBook);
    menu->setObjectName(QStringLiteral("UpdateOrderBookPopupMenu"));
    Normal1 = menu->addAction(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Normal")));
    Fromdate1 = menu->addAction(QString());
    Fromdate2 = menu->addAction(QString());
    Fromdate1->setVisible(false);
    // Updating from an earlier day needs its own setting; the normal update stays available
    // without it.
    for (QAction* dated : {Fromdate1, Fromdate2})
        dated->setEnabled(THotelSetupTX::SettingBool(hsEnableOrderbookUpdateBackInTime, 0));
    cxBtnUpdateOrderBook->setMenu(menu);
    // Gives the dated entries a text and FFromDate a value at once. The same method runs before
    // each showing of the menu, so the dates follow the system date while a card stays open.
    UpdateOrderBookPopupMenuPopup();
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateOrderBookPopupMenuPopup(); });
    // An empty date stands for the normal update, which names no starting day.
    connect(Normal1, &QAction::triggered, this, [this] { UpdateOrderBook(QDate()); });
    connect(Fromdate1, &QAction::triggered, this, [this] { UpdateOrderBook(FFromDate); });
    connect(Fromdate2, &QAction::triggered, this,
            [this] { UpdateOrderBook(THotelSetupTX::SystemDateGet().addMonths(-1)); });
    connect(cxBtnOrdrebookFilter, &QToolButton::clicked, this, [this] { cxBtnOrdrebookFilterClick(); });
    connect(cxBtnOrderbookHelp, &QToolButton::clicked, this, [this] { cxBtnOrderbookHelpClick(); });
    auto* top = new QHBoxLayout;
    top->addWidget(viewLabel);
    top->addWidget(ComboBoxOrderBookView);
    top->addWidget(cxBtnOrdrebookFilter);
    top->addWidget(cxBtnOrderbookHelp);
    top->addStretch(1);
    top->addWidget(cxBtnUpdateOrderBook);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(FViews, 1);
    // The year labels must be there before the first load, because MadeOrderBookYear reads each
    // row's year from the text of its cell.
    FillOrdreBookYearOnTotalGrid();

    // Connected only now because adding the first item to an empty combo box already changes its
    // current index, which would start a view change while the page is still being built.
    connect(ComboBoxOrderBookView, &QComboBox::currentIndexChanged, this, [this] { ComboBoxOrderBookViewChange(); });
    connect(XStringGridTotalOrdreBook, &QTableWidget::cellDoubleClicked, this,
            [this] { ComboBoxOrderBookViewChange(XStringGridTotalOrdreBook); });
    // A page that was hidden gets its real size only when it is shown, so its panels are aligned
    // on the change of tab. The panels object is found as a child of the page.
    connect(PageControlOrdreBook, &QTabWidget::currentChanged, this, [this] {
        if (auto* grid = PageControlOrdreBook->currentWidget()->findChild<TOrderBookHeaderPanels*>())
            grid->AlignOrderBookHeaderPanels();
    });
    // After the card has moved to the hotel chosen.
    connect(
        ACard.cxHotelComboBox, &QComboBox::activated, this, [this] { HotelChanged(); }, Qt::QueuedConnection);
    // Runs when the card loads this tab, so no figures are read for a card whose order book is not
    // loaded. The update button follows the card's read-only state each time.
    ACard.XX().SetTabLoader(ctbOrderBook, [this](TCustomerCardXX&) {
        cxBtnUpdateOrderBook->setEnabled(!FCard.XX().ReadOnly());
        Load();
        FHeaderPanels->AlignOrderBookHeaderPanels();
    });

    // The transfer chosen in TransferTurnOver takes place as part of the save. The move and its
    // log entry are written through the state that the save hands in, not through one of their
    // own.
    ACard.XX().SetSaveWriter(cwsTurnOver, [this](TCardSaveContext& AContext) {
        // A deactivation taken back moves nothing.
        if (FTurnOverTarget <= 0 || AContext.NewCustomer || !FCard.XX().MarkedAsDeleted())
            return;
        TCustomerOrderBookFX::MoveTurnover(*AContext.State, AContext.CustomerNumber, FTurnOverTarget);
        TUniversalLogMX::TurnoverTransferred(AContext.State, TCardUser::SignedIn().UserName, AContext.CustomerNumber,
                                             FTurnOverTarget);
    });
    // Forgets the target after the save, so that a second save of the same card does not move the
    // turnover again.
    ACard.XX().AddAfterSave([this](const TCardSaveContext&) { FTurnOverTarget = 0; });
}

// Asks whether the turnover should go to another customer and keeps the answer in FTurnOverTarget.
// Nothing is moved here; the save writer does that, and only if the customer is still marked as
// deleted by then.
void TCardOrderBookPage::TransferTurnOver()
{
    // The question is asked only for a stored customer who has rows in the order book, as there is
    // nothing to transfer otherwise.
    if (FCard.NewCustomer() || FCard.CustomerNumber() < 1
        || !TCustomerOrderBookFX::CustomersExistsInOrderBook({FCard.CustomerNumber()}))
        return;
    if (TDialog::MessageDLGCenter(&FCard,
                                  Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage",
                                                       "You have chosen to deactivate this customer\r\nDo you wish "
                                                       "to transfer the involved turnover to another "
                                                       "customer?\r\n\r\nPlease note that this action cannot be "
                                                       "reverted")),
                                  mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    // The registered customer search, without deactivated customers and without
    // its reservation status, "&New res." and "&New".
    const TCustomerSearchChoice choice = ChooseFromCustomerSearch(&FCard, true);
    // The customer's own number is refused, since moving turnover from a customer to itself has no
    // meaning. A cancelled search leaves FTurnOverTarget as it was.
    if (choice.ModalResult == mrOk && choice.CustomerNumber > 0 && choice.CustomerNumber != FCard.CustomerNumber())
        FTurnOverTarget = choice.CustomerNumber;
}

TCardOrderBookPage::~TCardOrderBookPage() = default;

// Used both as the starting filter and as the default that the filter dialog is given.
quint16 TCardOrderBookPage::DefaultStatusFilter() const
{
    // Every position but the waiting list; tentative only when the setting counts it.
    quint16 filter = 1007;
    // 1007 is binary 1111101111, with only bit 4 off. Turning off bit 5 as well gives 1007 - 32 =
    // 975, which StatusList writes without the statuses 3 and 4.
    if (!THotelSetupTX::SettingBool(hsIncludeTentativeInMISAndOrderBook, 0))
        filter &= quint16(~(1u << 5));
    return filter;
}

// Makes an empty, read-only grid with the headers of kHeaders. The row labels and cells are left
// to the caller, and the grid belongs to AParent.
QTableWidget* TCardOrderBookPage::MakeGrid(QWidget* AParent, int ARows, bool AMonth) const
{
    // Whether there is a bonus column is settled when the grid is made. WriteSums goes by the
    // grid's own column count for this reason.
    auto* grid = new QTableWidget(ARows, BonusColumn() ? kColumns : kColumns - 1, AParent);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    for (int c = 0; c < grid->columnCount(); ++c) {
        auto* header = new QTableWidgetItem(Tr(kHeaders[c].Caption));
        if (kHeaders[c].Hint)
            header->setToolTip(Tr(kHeaders[c].Hint));
        // The header item has to be set before the width is worked out, because sectionSizeHint
        // measures the caption that is in place.
        grid->setHorizontalHeaderItem(c, header);
        // The first column of a month grid gets 8 pixels more for the month names, at least 63
        // instead of 55. A longer translated caption widens a column further.
        grid->setColumnWidth(
            c, qMax(kHeaders[c].Width + (AMonth && c == 0 ? 8 : 0), grid->horizontalHeader()->sectionSizeHint(c)));
    }
    return grid;
}

void TCardOrderBookPage::UpdateOrderBookPopupMenuPopup()
{
    // One reading of the system date serves both texts. addMonths keeps to the length of the
    // month, so one month back from 31 March is the last day of February.
    const QDate today = THotelSetupTX::SystemDateGet();
    FFromDate = today;
    const QLocale locale;
    Fromdate2->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "From one month back (%1)"))
                           .arg(locale.toString(today.addMonths(-1), QLocale::ShortFormat)));
    Fromdate1->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "From date (%1)"))
                           .arg(locale.toString(FFromDate, QLocale::ShortFormat)));
}

// Writes the customer's order book anew from ADay, or the normal way for an empty date, and then
// shows the new figures in the current view.
void TCardOrderBookPage::UpdateOrderBook(const QDate& ADay)
{
    // A read-only card shows the order book and writes none of it.
    if (FCard.NewCustomer() || FCard.CustomerNumber() < 0 || FCard.XX().ReadOnly())
        return;
    {
        // The block ends the guard's life before the grids are read again, so the work is
        // committed and its state released by the time the new rows are fetched.
        TXStateGuard work(QStringLiteral("TKunde.UpdateOrderBook"));
        TCustomerOrderBookFX::MadeOrderBook(work.State(), ADay, FCard.CustomerNumber());
        work.Commit();
    }
    FillOrdreBookYearOnTotalGrid();
    // A card whose order book has not been loaded has no reader yet; Load makes it and fills the
    // year grids itself.
    if (!FOrdreBookValue)
        Load();
    else
        MadeOrderBookYear();
    // The month and detail views show figures read earlier, so the chosen view is built again from
    // the new year grids.
    ComboBoxOrderBookViewChange();
}

// The points are shown only when both settings are on. MakeGrid, ReadYear and AddRow all ask here,
// so that column, query and sum agree.
bool TCardOrderBookPage::BonusColumn() const
{
    return THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0) && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0);
}

void TCardOrderBookPage::FillOrdreBookYearOnTotalGrid()
{
    // Row 7 carries the current year: with 2024 the labels start at 2017 and reach 2024 in the
    // eighth row, with later years below. The selection at kYears - 3 elsewhere depends on the
    // same offset.
    const int current = THotelSetupTX::SystemDateGet().year();
    for (int r = 0; r < kYears; ++r) {
        // The label must remain plain digits, because it is read back with toInt as the year to
        // query. setItem deletes the item that was in the cell before.
        auto* item = new QTableWidgetItem(QString::number(current - 7 + r));
        item->setBackground(XStringGridTotalOrdreBook->palette().toolTipBase());
        item->setTextAlignment(Qt::AlignCenter);
        XStringGridTotalOrdreBook->setItem(r, 0, item);
    }
}

void TCardOrderBookPage::Load()
{
    // A new customer has no rows yet, so the reader is not made and the methods that test
    // FOrdreBookValue do nothing.
    if (FCard.NewCustomer() || FCard.CustomerNumber() < 0)
        return;
    // The reader is made once and kept for the life of the page; a later load only fills the grids
    // again.
    if (!FOrdreBookValue) {
        FOrdreBookValue = std::make_unique<TOrdreBookValue>();
        FOrdreBookValue->SetDay(1);
    }
    MadeOrderBookYear();
}

// Reads one year through the shared reader and calls ARow for each row while the reader stands on
// it. ARow must not start another ReadYear, which would close and reposition the reader under the
// running loop. A segment of 0 asks for all segments.
void TCardOrderBookPage::ReadYear(int AYear, int ASegment, const std::function<void(TOrdreBookValue&)>& ARow)
{
    TOrdreBookValue& value = *FOrdreBookValue;
    // The reader is closed before its conditions are changed, and they take effect when it is
    // opened again.
    value.SetActive(false);
    value.SetCustomerNumber(uint(FCard.CustomerNumber()));
    value.SetPeriodYear(quint16(qMax(0, AYear)));
    value.SetSegmentNumber(ASegment);
    value.SetSearchHotelNumber(-1);
    // The card's hotel choice is passed as the hotel's customer number; the hotel number itself is
    // left at -1.
    value.SetSearchHotelCustomerNumber(HotelCustomer(FCard.XX().OrderBookHotelFilter()));
    value.SetSelectBonusPoints(BonusColumn());
    value.SetReservationStatusFilter(FOrderBookReservationStatusFilter);
    value.SetOrderBookCorrectionFilter(fOrderBookCorrectionFilter);
    value.SetOrderBookIncDisabledSegments(fOrderBookIncDisabledSegments);
    // A year label of 0 reads a year without rows.
    if (AYear > 0) {
        // Active is asked again after opening, so a reader that did not open gives no rows instead
        // of being stepped through.
        value.SetActive(true);
        if (value.Active())
            for (value.First(); !value.Eof(); value.Next())
                ARow(value);
    }
    value.SetActive(false);
}

// Adds one row to sums that may already hold others; nothing is reset here. The two averages are
// left out, because averages cannot be added up and are worked out later in WriteSums.
void TCardOrderBookPage::AddRow(TRowSums& ASums, TOrdreBookValue& AValue) const
{
    const bool bonus = BonusColumn();
    for (int c = 1; c < kColumns; ++c) {
        if (!kColumnFields[c] || (c == kBonusColumn && !bonus))
            continue;
        const QLatin1String field(kColumnFields[c]);
        // The field's name decides how it is read: names starting with "Number" are whole counts,
        // the others are money. Both are kept as TCurrency so that one array holds the whole row.
        if (field.startsWith(QLatin1String("Number"))) {
            ASums[size_t(c)] += TCurrency::FromInt(AValue.Count(field));
        } else {
            // A row with 100 for rooms, 50 for daymeetings and 20 for the restaurant adds 170 to
            // the total column.
            const TCurrency money = AValue.Money(field);
            ASums[size_t(c)] += money;
            // The total turnover holds every turnover but the bonus points.
            if (c != kBonusColumn)
                ASums[kTotalColumn] += money;
        }
    }
}

// Divides two amounts exactly to four decimals. 100 / 3 is 1000000 * 10000 / 30000 units, which
// gives 333333 units or 33.3333.
TCurrency TCardOrderBookPage::AverageHalfEven(const TCurrency& ATurnover, const TCurrency& ACount)
{
    // A count of 0 is an ordinary case, such as a year with hall rental only, and gives an average
    // of 0 instead of a division by zero.
    const qint64 divisor = ACount.Units();
    if (divisor == 0)
        return TCurrency();
    // ATurnover / ACount in units of a ten-thousandth, the remainder rounded half to even.
    const __int128 numerator = __int128(ATurnover.Units()) * TCurrency::Scale;
    // The product with Scale can pass 64 bits for large sums, hence the 128-bit type. Integer
    // division cuts towards zero, so the remainder has the numerator's sign and its absolute value
    // is compared.
    __int128 quotient = numerator / divisor;
    const __int128 remainder = numerator % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    const __int128 absDivisor = divisor < 0 ? -__int128(divisor) : __int128(divisor);
    // The sign is taken from the operands because a quotient cut to 0 has lost it.
    const bool negative = (numerator < 0) != (divisor < 0);
    // Doubling the remainder compares it with one half without fractions. For 3 units over a count
    // of 2, 30000 / 20000 gives 1 with 10000 left, a tie on an odd quotient, so it becomes 2; for
    // 1 unit it stays at the even 0.
    if (twice > absDivisor || (twice == absDivisor && (quotient % 2) != 0))
        quotient += negative ? -1 : 1;
    return TCurrency::FromUnits(qint64(quotient));
}

// Replaces the figures of a grid from finished sums and leaves column 0 with its labels alone.
// ARows must not reach past the grid's rows when counted from AFirstRow.
void TCardOrderBookPage::WriteSums(QTableWidget* AGrid, const std::vector<TRowSums>& ARows, int AFirstRow) const
{
    const int columns = AGrid->columnCount();
    for (size_t r = 0; r < ARows.size(); ++r) {
        // Works on a copy, since the averages are filled in here and the caller's sums stay as
        // they were read.
        TRowSums sums = ARows[r];
        // The averages from the exact sums; without nights or persons the cell stays 0.
        sums[kRoomsAvg] = AverageHalfEven(sums[1], sums[3]);
        // As the averages come from the sums, the month grid's total row is weighted: 200 for 1
        // night and 300 for 3 nights give 500 / 4 = 125, not the mean of 200 and 100.
        sums[kMeetingsAvg] = AverageHalfEven(sums[8], sums[10]);
        // A month grid is recognised by its number of rows, so kMonthRows and kYears have to
        // differ. Its last row is the total.
        const bool totalRow = AGrid->rowCount() == kMonthRows && int(r) + AFirstRow == kMonthRows - 1;
        for (int c = 1; c < columns; ++c) {
            // The cells show whole numbers, rounded half to even: 2.50 becomes 2 and 3.50 becomes
            // 4. The text carries no separators or decimals, and the drill-down counts on an empty
            // figure being exactly "0".
            auto* item = new QTableWidgetItem(
                QString::number(sums[size_t(c)].Round(0, rmHalfEven).Units() / TCurrency::Scale));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == kTotalColumn || totalRow) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            if (c == kBonusColumn)
                item->setForeground(Qt::red);
            AGrid->setItem(int(r) + AFirstRow, c, item);
        }
    }
}

// Builds one tab with header panels and a grid of zeros for a segment and returns the grid through
// AGrid. The page is owned by APages once it is added, and deleting it deletes the grid and the
// panels too.
QWidget* TCardOrderBookPage::MakeSegmentPage(QTabWidget* APages, int ASegment, bool AMonth, QTableWidget*& AGrid)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("%1%2")
                            .arg(AMonth ? QStringLiteral("TabSheetMonth") : QStringLiteral("TabSheetYear"))
                            .arg(APages->count()));
    page->setProperty("Tag", AMonth ? 1 : 0);
    AGrid = MakeGrid(page, AMonth ? kMonthRows : kYears, AMonth);
    // The segment number is written as eight hexadecimal digits, so segment 10 ends in 0000000A.
    AGrid->setObjectName((AMonth ? QStringLiteral("StringGridSegmentMonth") : QStringLiteral("StringGridSegmentYear"))
                         + QStringLiteral("%1").arg(uint(ASegment), 8, 16, QLatin1Char('0')).toUpper());
    // The year grid's tag leads back to its segment on a double click. A month grid's tag is one
    // higher than the segment, so the all-segments page with segment 0 has tag 1.
    AGrid->setProperty("Tag", AMonth ? ASegment + 1 : -ASegment);
    auto* panels = new TOrderBookHeaderPanels(page, AGrid, AMonth);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panels->Strip());
    layout->addWidget(AGrid, 1);
    const QBrush labels = XStringGridTotalOrdreBook->palette().toolTipBase();
    for (int r = 0; r < AGrid->rowCount(); ++r) {
        // The years are copied from the total grid, so row r means the same year in all the year
        // grids. The month names follow the user's locale, and the row after December is the
        // total.
        QString label;
        if (!AMonth)
            label = XStringGridTotalOrdreBook->item(r, 0)->text();
        else if (r < 12)
            label = QLocale().monthName(r + 1, QLocale::LongFormat);
        else
            label = Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Total"));
        auto* item = new QTableWidgetItem(label);
        item->setBackground(labels);
        if (!AMonth)
            item->setTextAlignment(Qt::AlignCenter);
        if (AMonth && r == kMonthRows - 1) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        AGrid->setItem(r, 0, item);
        // Every figure cell gets an item with "0", so a segment without rows in some year or month
        // shows zeros and not blanks.
        for (int c = 1; c < AGrid->columnCount(); ++c)
            AGrid->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
    }
    // A segment no longer listed keeps a hidden page; the month view's
    // all-segments page is always shown.
    QString caption;
    // The segment's caption comes from the segment list. When the number is not found there, the
    // tab is added without a caption and then hidden, which keeps the tab positions in step with
    // the grid list.
    bool listed = false;
    TSegmentFX segments;
    segments.SelectAll();
    segments.Open();
    for (segments.First(); !segments.Eof(); segments.Next())
        if (segments.Properties().Number() == ASegment) {
            caption = segments.Properties().Text();
            listed = true;
        }
    const int index = APages->addTab(page, caption);
    APages->setTabVisible(index, listed || (AMonth && ASegment == 0));
    // Only year grids lead on to the months. The lambda copies the pointer held in AGrid, not the
    // reference, so it does not depend on the caller's variable.
    if (!AMonth)
        connect(AGrid, &QTableWidget::cellDoubleClicked, this, [this, AGrid] { ComboBoxOrderBookViewChange(AGrid); });
    panels->AlignOrderBookHeaderPanels();
    return page;
}

// Returns the index of a segment's grid and sums and makes both, with a page, when the segment is
// met for the first time. AMet, AGrids and ASums must grow together, as the index is worked out
// from their sizes.
size_t TCardOrderBookPage::SegmentAt(QList<int>& AMet, int ASegment, QTabWidget* APages, bool AMonth,
                                     std::vector<QTableWidget*>& AGrids, std::vector<std::vector<TRowSums>>& ASums)
{
    // The grids and sums may lead with the all-segments ones the segments follow.
    const size_t lead = AGrids.size() - size_t(AMet.size());
    const qsizetype at = AMet.indexOf(ASegment);
    if (at >= 0)
        return lead + size_t(at);
    AMet << ASegment;
    QTableWidget* grid = nullptr;
    MakeSegmentPage(APages, ASegment, AMonth, grid);
    AGrids.push_back(grid);
    // The new sums start at zero for each row. Growing ASums can move its contents, which is why
    // callers get an index and not a reference.
    ASums.emplace_back(AMonth ? kMonthRows : kYears);
    return AGrids.size() - 1;
}

void TCardOrderBookPage::FreeOrdreBookYearArrayOfTabs()
{
    // Removes from the end down to the first tab, the total page, which is permanent.
    while (PageControlOrdreBook->count() > 1) {
        QWidget* page = PageControlOrdreBook->widget(PageControlOrdreBook->count() - 1);
        // removeTab only takes the page out of the tab widget and does not delete it, so the page
        // is deleted here. The list of grids is cleared afterwards because it would point to
        // deleted widgets.
        PageControlOrdreBook->removeTab(PageControlOrdreBook->count() - 1);
        delete page;
    }
    OrdreBookYearArrayOfStringGrids.clear();
}

// Rebuilds the year figures: drops the segment pages, reads each labelled year once, sums the rows
// for the total and for their segment, and writes the grids at the end. The total page is the
// current one afterwards.
void TCardOrderBookPage::MadeOrderBookYear()
{
    if (!FOrdreBookValue)
        return;
    TCardWaitCursor wait;
    FreeOrdreBookYearArrayOfTabs();
    // Has to be emptied together with the pages; otherwise SegmentAt would find a segment whose
    // grid no longer exists.
    ArrayOfSegmentNumber.clear();
    std::vector<TRowSums> total(kYears);
    std::vector<std::vector<TRowSums>> segments;
    for (int r = 0; r < kYears; ++r) {
        const int year = XStringGridTotalOrdreBook->item(r, 0)->text().toInt();
        // One read per year feeds both the total grid and the segment grids. A row without a
        // segment counts in the total only, so the segment pages together can show less than the
        // total page.
        ReadYear(year, 0, [&](TOrdreBookValue& AValue) {
            AddRow(total[size_t(r)], AValue);
            const int segment = AValue.SegmentNumber();
            if (segment <= 0)
                return;
            // Pages follow the order in which the years meet their segments.
            const size_t at = SegmentAt(ArrayOfSegmentNumber, segment, PageControlOrdreBook, false,
                                        OrdreBookYearArrayOfStringGrids, segments);
            AddRow(segments[at][size_t(r)], AValue);
        });
    }
    WriteSums(XStringGridTotalOrdreBook, total, 0);
    for (size_t i = 0; i < segments.size(); ++i)
        WriteSums(OrdreBookYearArrayOfStringGrids[i], segments[i], 0);
    // The current year's row (the eighth) in every grid.
    for (QTableWidget* grid : OrdreBookYearArrayOfStringGrids)
        grid->setCurrentCell(kYears - 3, 0);
    // The selected row is the one that the month and detail views open, so without a click they
    // open the current year.
    XStringGridTotalOrdreBook->setCurrentCell(kYears - 3, 0);
}

void TCardOrderBookPage::FillOrdreBookTotalGrid()
{
    if (!FOrdreBookValue)
        return;
    FillOrdreBookYearOnTotalGrid();
    MadeOrderBookYear();
}

// Takes the month view apart before a new one is made or the year view returns. The list of grids
// is cleared first because the grids go with the pages.
void TCardOrderBookPage::DestroyPageControlOrderbookPerMonth()
{
    OrdreBookMonthArrayOfStringGrids.clear();
    if (PageControlOrderBookPerMonth) {
        QWidget* view = PageControlOrderBookPerMonth.data();
        // removeWidget leaves the widget alive, so it has to be deleted separately.
        FViews->removeWidget(view);
        delete view;
    }
}

// Builds the month view of one year, with an all-segments page first and then one page for each
// segment met. It only adds the pages to FViews; the caller brings them to the front. Returns
// false when nothing has been loaded yet.
bool TCardOrderBookPage::MadeOrderBookMonth(int ASegment, int AYear)
{
    if (!FOrdreBookValue)
        return false;
    DestroyPageControlOrderbookPerMonth();
    auto* pages = new QTabWidget(FViews);
    pages->setObjectName(QStringLiteral("PageControlOrderBookPerMonth"));
    pages->setProperty("Tag", 1);
    pages->setTabPosition(QTabWidget::South);
    PageControlOrderBookPerMonth = pages;
    FViews->addWidget(pages);
    // Year and segment are remembered so that HotelChanged can build the same month view for
    // another hotel.
    FMonthYear = AYear;
    FMonthSegment = ASegment;
    QList<int> met;
    QTableWidget* all = nullptr;
    // The first page is made with segment 0 and takes its caption from the total page of the year
    // view. It has to be the first grid in the list, because index 0 of the sums belongs to it.
    MakeSegmentPage(pages, 0, true, all);
    all->setObjectName(QStringLiteral("StringGridSegmentMonthTotal"));
    pages->setTabText(0, PageControlOrdreBook->tabText(0));
    OrdreBookMonthArrayOfStringGrids.push_back(all);
    std::vector<std::vector<TRowSums>> sums(1, std::vector<TRowSums>(kMonthRows));
    ReadYear(AYear, ASegment, [&](TOrdreBookValue& AValue) {
        const int month = AValue.PeriodMonth();
        const int segment = AValue.SegmentNumber();
        // A segment's drill-down shows that segment's rows only (the read does
        // not narrow to it without the segment setting).
        if (month < 1 || month > 12 || (ASegment > 0 && segment != ASegment))
            return;
        // Each row goes to the all-segments grid and, if it has a segment, to that segment's grid
        // as well. A row of March for segment 7 is added in both grids to row 2 and to the total
        // row.
        std::vector<size_t> grids{0};
        if (segment > 0)
            grids.push_back(SegmentAt(met, segment, pages, true, OrdreBookMonthArrayOfStringGrids, sums));
        // Each month's row, and the total row below them.
        for (size_t grid : grids) {
            AddRow(sums[grid][size_t(month - 1)], AValue);
            AddRow(sums[grid][kMonthRows - 1], AValue);
        }
    });
    // From here the list holds the segments of the month pages, until MadeOrderBookYear clears it
    // for the year pages.
    ArrayOfSegmentNumber = met;
    for (size_t i = 0; i < sums.size(); ++i) {
        QTableWidget* grid = OrdreBookMonthArrayOfStringGrids[i];
        WriteSums(grid, sums[i], 0);
        // The year of the months shown, in the corner.
        grid->horizontalHeaderItem(0)->setText(QString::number(AYear));
    }
    pages->setCurrentIndex(0);
    connect(pages, &QTabWidget::currentChanged, this, [pages] {
        if (auto* panels = pages->currentWidget()->findChild<TOrderBookHeaderPanels*>())
            panels->AlignOrderBookHeaderPanels();
    });
    return true;
}

// Opens the months of the grid's current row and returns true if the month view was built. On
// false the caller goes back to the year view.
bool TCardOrderBookPage::XStringGridTotalOrdreBookDblClick(QTableWidget* AGrid)
{
    if (!FOrdreBookValue || !AGrid)
        return false;
    // Without a current row the current year is taken, the same row that MadeOrderBookYear
    // selects.
    const int row = AGrid->currentRow() < 0 ? kYears - 3 : AGrid->currentRow();
    // The shown texts are compared, not the sums, so a row whose amounts all round to 0 counts as
    // empty. A cell without an item counts as zero too.
    const auto zero = [](QTableWidget* AFrom, int ARow) {
        for (int c = 1; c < AFrom->columnCount(); ++c)
            if (AFrom->item(ARow, c) && AFrom->item(ARow, c)->text() != QLatin1String("0"))
                return false;
        return true;
    };
    // A customer without rows has nothing to drill down.
    bool any = false;
    // The total grid is looked at first, so that a customer without any figures gets no message;
    // the message is for an empty period of a customer who does have figures.
    for (int r = 0; r < kYears && !any; ++r)
        any = !zero(XStringGridTotalOrdreBook, r);
    if (!any)
        return false;
    if (zero(AGrid, row)) {
        TDialog::MessageDLGCenter(
            &FCard,
            Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Period contains only zero-values - values will not be "
                                                                "specified.")),
            mtInformation, {mbOK});
        return false;
    }
    // A missing label gives year 0, for which ReadYear finds no rows.
    const int year = AGrid->item(row, 0) ? AGrid->item(row, 0)->text().toInt() : 0;
    // The total grid's tag 0 asks for all segments, and a tag of -5 asks for segment 5.
    return MadeOrderBookMonth(qAbs(GridTag(AGrid)), year);
}

// Brings the view chosen in the combo box to the front. ASender is the grid that was
// double-clicked, and is null when the choice came from the combo box or after a reload.
void TCardOrderBookPage::ComboBoxOrderBookViewChange(QTableWidget* ASender)
{
    TCardWaitCursor wait;
    if (ASender && ComboBoxOrderBookView->currentData().toInt() == obvYear) {
        // The signal is blocked because the change of index would otherwise call this method again
        // without the grid that was clicked.
        const QSignalBlocker block(ComboBoxOrderBookView);
        ComboBoxOrderBookView->setCurrentIndex(ComboBoxOrderBookView->findData(obvMonth));
    }
    // A new customer has no figures, so only the year view is shown whatever the combo box says.
    const int view = FCard.NewCustomer() ? obvYear : ComboBoxOrderBookView->currentData().toInt();
    if (view == obvMonth) {
        // The grid of the page shown, at its current row.
        const int page = PageControlOrdreBook->currentIndex();
        // Tab 0 is the total grid and segment pages start at tab 1, so tab 3 belongs to entry 2 of
        // the list. The size check falls back to the total grid.
        QTableWidget* grid = ASender ? ASender
                             : page > 0 && size_t(page - 1) < OrdreBookYearArrayOfStringGrids.size()
                                 ? OrdreBookYearArrayOfStringGrids[size_t(page - 1)]
                                 : XStringGridTotalOrdreBook;
        if (XStringGridTotalOrdreBookDblClick(grid)) {
            FViews->setCurrentWidget(PageControlOrderBookPerMonth);
            if (auto* panels = PageControlOrderBookPerMonth->currentWidget()->findChild<TOrderBookHeaderPanels*>())
                panels->AlignOrderBookHeaderPanels();
            return;
        }
        // Nothing to drill down: the year view stays.
        const QSignalBlocker block(ComboBoxOrderBookView);
        ComboBoxOrderBookView->setCurrentIndex(ComboBoxOrderBookView->findData(obvYear));
    } else if (view == obvDetail) {
        ShowDetail();
        return;
    }
    // Reached for the year view and for a month view that had nothing to show. The detail frame is
    // kept in FViews for the next time, while the month pages are deleted.
    DestroyPageControlOrderbookPerMonth();
    FViews->setCurrentIndex(0);
}

// Reads the figures again for the hotel now chosen and keeps the view the user was in. Does
// nothing until the order book has been loaded, because the load takes the hotel into account
// anyway.
void TCardOrderBookPage::HotelChanged()
{
    if (!FOrdreBookValue)
        return;
    TCardWaitCursor wait;
    if (PageControlOrderBookPerMonth) {
        // The tab position is read before the rebuild, which deletes the old pages. Another hotel
        // can have fewer segments, so the position is limited to the last page.
        const int page = PageControlOrderBookPerMonth->currentIndex();
        MadeOrderBookMonth(FMonthSegment, FMonthYear);
        PageControlOrderBookPerMonth->setCurrentIndex(qMin(page, PageControlOrderBookPerMonth->count() - 1));
        FViews->setCurrentWidget(PageControlOrderBookPerMonth);
    }
    FillOrdreBookYearOnTotalGrid();
    MadeOrderBookYear();
    // ShowDetail takes its year from the total grid and so has to come after the rebuild, which
    // selects the current year again.
    if (ComboBoxOrderBookView->currentData().toInt() == obvDetail)
        ShowDetail();
}

void TCardOrderBookPage::cxBtnOrdrebookFilterClick()
{
    // The dialog is known only by its registered name and exchanges its values through dynamic
    // properties, so the property names must be spelled the same on both sides. The guarded
    // pointer covers a dialog destroyed while it is open.
    QPointer<TFormOrvanta> dialog = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TResStatusFilterSelectForm"), &FCard));
    if (!dialog)
        return;
    // The button stays pressed for as long as the dialog is open and is released on every answer.
    cxBtnOrdrebookFilter->setDown(true);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(cxBtnOrdrebookFilter->toolTip());
    dialog->setProperty("DefaultResFilterCheckedBits", qulonglong(DefaultStatusFilter()));
    dialog->setProperty("ResFilterCheckedBits", qulonglong(FOrderBookReservationStatusFilter));
    dialog->setProperty("CorrectionFilterCheckedButton", fOrderBookCorrectionFilter);
    dialog->setProperty("IncludeDisabledSegmentsFilterCheckedButton", fOrderBookIncDisabledSegments);
    dialog->setProperty("DefaultCorrectionFilterCheckedButton",
                        THotelSetupTX::SettingBool(hsOrderBookFilterCorrections, 0));
    dialog->setProperty("DefaultIncludeDisabledSegmentsFilterCheckedButton",
                        THotelSetupTX::SettingBool(hsOrderBookFilterDisabledSegments, 0));
    // Its left edge at the button's, its bottom at the button's top.
    dialog->adjustSize();
    const QPoint corner = cxBtnOrdrebookFilter->mapToGlobal(QPoint(0, 0));
    dialog->move(corner.x(), corner.y() - dialog->frameGeometry().height());
    const int answer = dialog->ShowModal();
    // The values are taken over only after OK and only if the dialog still exists. The status bits
    // travel as a 64-bit number and fit back into 16 bits, as the filter uses positions 0 to 9.
    if (dialog && answer == mrOk) {
        FOrderBookReservationStatusFilter = quint16(dialog->property("ResFilterCheckedBits").toULongLong());
        fOrderBookCorrectionFilter = dialog->property("CorrectionFilterCheckedButton").toBool();
        fOrderBookIncDisabledSegments = dialog->property("IncludeDisabledSegmentsFilterCheckedButton").toBool();
    }
    // Deleting a null pointer does nothing, so a dialog that is already gone needs no check.
    delete dialog.data();
    cxBtnOrdrebookFilter->setDown(false);
    if (answer != mrOk)
        return;
    // The year figures are built with the new filter first, and then the chosen view, which
    // depends on them.
    FillOrdreBookYearOnTotalGrid();
    if (!FOrdreBookValue)
        Load();
    else
        MadeOrderBookYear();
    ComboBoxOrderBookViewChange();
}

// Builds the path of the help text for a language: code "en" gives
// HelpDocs/en/OrderBookDefinitions.rtf below AFolder. An empty result means that there is no help
// to show.
QString TCardOrderBookPage::HelpFileName(const QString& AFolder, const QString& ALanguageCode)
{
    // Only a code of two letters names a folder: nothing else reaches the path.
    static const QRegularExpression twoLetters(QStringLiteral("^[A-Za-z]{2}$"));
    if (!twoLetters.match(ALanguageCode).hasMatch())
        return QString();
    return QDir(AFolder).filePath(QStringLiteral("HelpDocs/%1/OrderBookDefinitions.rtf").arg(ALanguageCode));
}

void TCardOrderBookPage::cxBtnOrderbookHelpClick()
{
    TLoginSMX* login = GetLoginSMX();
    // The language is that of the signed-in user. Without a sign-in the code stays empty,
    // HelpFileName returns an empty path and the click does nothing.
    const QString code = login && login->SignedIn() ? TLocalization::LanguageIDToCode(login->PreferredLanguageID())
                                                    : QString();
    const QString file = HelpFileName(QDir::currentPath(), code);
    if (file.isEmpty())
        return;
    // An open viewer is used again.
    QWidget* owner = FCard.parentWidget() ? FCard.parentWidget() : &FCard;
    // Looks first for a visible viewer among the top-level windows and then among the owner's
    // children; a new one is made only if neither is found.
    QPointer<QWidget> viewer;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("RichEditViewForm") && top->isVisible())
            viewer = top;
    if (!viewer)
        for (QWidget* child : owner->findChildren<QWidget*>(QStringLiteral("RichEditViewForm")))
            viewer = child;
    if (!viewer) {
        viewer = TFormRegistry::Create(QStringLiteral("TRichEditViewForm"), owner);
        if (!viewer)
            return;
        // The viewer deletes itself when closed, so a closed one is not found again by the next
        // click.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowFlags(Qt::Window);
    }
    viewer->setWindowTitle(cxBtnOrderbookHelp->toolTip());
    // The viewer is held as a plain QWidget, so the method is called by name and takes its file as
    // a QString.
    QMetaObject::invokeMethod(viewer, "SetFileName", Q_ARG(QString, file));
    if (viewer->isMinimized())
        viewer->showNormal();
    viewer->showMaximized();
    viewer->raise();
    viewer->activateWindow();
}

// Gives the detail view the same filters as ReadYear uses for the year grids, but as lists in text
// form, so that both views count the same rows.
TOrderBookFilterRec TCardOrderBookPage::OrderBookFilter() const
{
    TOrderBookFilterRec filter;
    filter.ReservationStatusList = StatusList(FOrderBookReservationStatusFilter);
    filter.Correction = fOrderBookCorrectionFilter;
    filter.UseSegments = THotelSetupTX::SettingBool(hsForceOnSegment, 0);
    filter.DisabledSegments = fOrderBookIncDisabledSegments;
    // One hotel only ("-1"): no hotel condition, as in the year view; a hotel list
    // of -1 would select none of its rows.
    const int hotel = HotelCustomer(FCard.XX().OrderBookHotelFilter());
    filter.HotelsList = hotel >= 0 ? QString::number(hotel) : QString();
    return filter;
}

// Shows the detail list for the year selected in the total grid, also when a segment's page is in
// front.
void TCardOrderBookPage::ShowDetail()
{
    // The frame is made on first use and then kept. Each later call only passes it the current
    // customer, year and filters.
    if (!fFrameOrdreBook) {
        fFrameOrdreBook = TFormRegistry::Create(QStringLiteral("TFrameOrdreBook"), FViews);
        if (!fFrameOrdreBook)
            return;
        // Takes away any window flags of the form, so that it sits in the stack as a page and does
        // not open as a window of its own.
        fFrameOrdreBook->setWindowFlags(Qt::Widget);
        FViews->addWidget(fFrameOrdreBook);
    }
    // currentRow is -1 when nothing is selected; the first row is used then.
    const int row = qMax(0, XStringGridTotalOrdreBook->currentRow());
    const QString year = XStringGridTotalOrdreBook->item(row, 0)->text();
    const TOrderBookFilterRec filter = OrderBookFilter();
    // The call is resolved by name at run time, so the number, order and types of the arguments
    // have to match the frame's method; the compiler does not check them.
    QMetaObject::invokeMethod(fFrameOrdreBook, "ShowOrderBook", Q_ARG(int, FCard.CustomerNumber()),
                              Q_ARG(QString, year), Q_ARG(QString, filter.ReservationStatusList),
                              Q_ARG(bool, filter.Correction), Q_ARG(bool, filter.UseSegments),
                              Q_ARG(bool, filter.DisabledSegments), Q_ARG(QString, filter.HotelsList));
    FViews->setCurrentWidget(fFrameOrdreBook);
}

} // namespace vendrix
