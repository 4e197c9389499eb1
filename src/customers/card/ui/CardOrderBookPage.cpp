#include "customers/card/ui/CardOrderBookPage.h"

#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/UniversalLogMX.h"
#include "forms/FormOrvanta.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/CustomerOrderBookFX.h"
#include "customers/card/CustomerCardXX.h"
#include "data/XState.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "settings/HotelSetupTX.h"

#include <QComboBox>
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

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardOrderBookPage", AText);
}

struct THeader {
    const char* Caption;
    int Width;
    const char* Hint;
};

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
    QStringList statuses;
    for (int position = 0; position <= 9; ++position)
        if (AFilter & (1u << position))
            statuses << QString::number(position - 1);
    return statuses.join(QLatin1Char(','));
}

// The hotel customer the card's hotel choice stands for; -1 for all hotels.
int HotelCustomer(const QString& AHotelFilter)
{
    bool ok = false;
    const int customer = AHotelFilter.toInt(&ok);
    return ok && customer >= 0 ? customer : -1;
}

} // namespace

TCardOrderBookPage::TCardOrderBookPage(TKunde& ACard) : QObject(&ACard), FCard(ACard)
{
    // Every position but the waiting list; tentative only when the setting counts it.
    FOrderBookReservationStatusFilter = 1007;
    if (!THotelSetupTX::SettingBool(hsIncludeTentativeInMISAndOrderBook, 0))
        FOrderBookReservationStatusFilter &= quint16(~(1u << 5));
    fOrderBookCorrectionFilter = THotelSetupTX::SettingBool(hsOrderBookFilterCorrections, 0);
    fOrderBookIncDisabledSegments = THotelSetupTX::SettingBool(hsOrderBookFilterDisabledSegments, 0);

    QWidget* sheet = ACard.pcCustomer->widget(ctbOrderBook);
    ComboBoxOrderBookView = new QComboBox(sheet);
    ComboBoxOrderBookView->setObjectName(QStringLiteral("ComboBoxOrderBookView"));
    ComboBoxOrderBookView->addItem(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Year view")), obvYear);
    ComboBoxOrderBookView->addItem(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "Detail view")), obvDetail);
    auto* viewLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "&View:")), sheet);
    viewLabel->setBuddy(ComboBoxOrderBookView);

    XStringGridTotalOrdreBook = new QTableWidget(kYears, BonusColumn() ? kColumns : kColumns - 1);
    XStringGridTotalOrdreBook->setObjectName(QStringLiteral("XStringGridTotalOrdreBook"));
    XStringGridTotalOrdreBook->setEditTriggers(QAbstractItemView::NoEditTriggers);
    XStringGridTotalOrdreBook->setSelectionBehavior(QAbstractItemView::SelectRows);
    XStringGridTotalOrdreBook->setSelectionMode(QAbstractItemView::SingleSelection);
    XStringGridTotalOrdreBook->verticalHeader()->hide();
    XStringGridTotalOrdreBook->verticalHeader()->setDefaultSectionSize(18);
    for (int c = 0; c < XStringGridTotalOrdreBook->columnCount(); ++c) {
        auto* header = new QTableWidgetItem(Tr(kHeaders[c].Caption));
        if (kHeaders[c].Hint)
            header->setToolTip(Tr(kHeaders[c].Hint));
        XStringGridTotalOrdreBook->setHorizontalHeaderItem(c, header);
        XStringGridTotalOrdreBook->setColumnWidth(
            c, qMax(kHeaders[c].Width, XStringGridTotalOrdreBook->horizontalHeader()->sectionSizeHint(c)));
    }

    FViews = new QStackedWidget(sheet);
    FViews->setObjectName(QStringLiteral("PageControlOrdreBook"));
    FViews->addWidget(XStringGridTotalOrdreBook);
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
    for (QAction* dated : {Fromdate1, Fromdate2})
        dated->setEnabled(THotelSetupTX::SettingBool(hsEnableOrderbookUpdateBackInTime, 0));
    cxBtnUpdateOrderBook->setMenu(menu);
    UpdateOrderBookPopupMenuPopup();
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateOrderBookPopupMenuPopup(); });
    connect(Normal1, &QAction::triggered, this, [this] { UpdateOrderBook(QDate()); });
    connect(Fromdate1, &QAction::triggered, this, [this] { UpdateOrderBook(FFromDate); });
    connect(Fromdate2, &QAction::triggered, this,
            [this] { UpdateOrderBook(THotelSetupTX::SystemDateGet().addMonths(-1)); });
    auto* top = new QHBoxLayout;
    top->addWidget(viewLabel);
    top->addWidget(ComboBoxOrderBookView);
    top->addStretch(1);
    top->addWidget(cxBtnUpdateOrderBook);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(FViews, 1);
    FillOrdreBookYearOnTotalGrid();

    connect(ComboBoxOrderBookView, &QComboBox::currentIndexChanged, this, [this] { ComboBoxOrderBookViewChange(); });
    connect(XStringGridTotalOrdreBook, &QTableWidget::cellDoubleClicked, this,
            [this] { ComboBoxOrderBookView->setCurrentIndex(ComboBoxOrderBookView->findData(obvDetail)); });
    ACard.XX().SetTabLoader(ctbOrderBook, [this](TCustomerCardXX&) { Load(); });

    ACard.XX().SetSaveWriter(cwsTurnOver, [this](TCardSaveContext& AContext) {
        // A deactivation taken back moves nothing.
        if (FTurnOverTarget <= 0 || AContext.NewCustomer || !FCard.XX().MarkedAsDeleted())
            return;
        TCustomerOrderBookFX::MoveTurnover(*AContext.State, AContext.CustomerNumber, FTurnOverTarget);
        TUniversalLogMX::TurnoverTransferred(AContext.State, TCardUser::SignedIn().UserName, AContext.CustomerNumber,
                                             FTurnOverTarget);
    });
    ACard.XX().AddAfterSave([this](const TCardSaveContext&) { FTurnOverTarget = 0; });
}

void TCardOrderBookPage::TransferTurnOver()
{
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
    QPointer<TFormOrvanta> search = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(ClassNameKey("vendrix::TCustomerSearchForm"), &FCard));
    if (!search)
        return;
    search->setWindowFlag(Qt::Dialog);
    search->setProperty("IncludeDeletedCustomers", false);
    search->setProperty("ShowReservationStatus", false);
    if (auto* add = search->findChild<QPushButton*>(QStringLiteral("NewButton")))
        add->hide();
    const int answer = search->ShowModal();
    const int target = search ? search->property("SelectedCustomerNumber").toInt() : 0;
    delete search.data();
    if (answer == mrOk && target > 0 && target != FCard.CustomerNumber())
        FTurnOverTarget = target;
}

TCardOrderBookPage::~TCardOrderBookPage() = default;

void TCardOrderBookPage::UpdateOrderBookPopupMenuPopup()
{
    const QDate today = THotelSetupTX::SystemDateGet();
    FFromDate = today;
    const QLocale locale;
    Fromdate2->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "From one month back (%1)"))
                           .arg(locale.toString(today.addMonths(-1), QLocale::ShortFormat)));
    Fromdate1->setText(Tr(QT_TRANSLATE_NOOP("vendrix::TCardOrderBookPage", "From date (%1)"))
                           .arg(locale.toString(FFromDate, QLocale::ShortFormat)));
}

void TCardOrderBookPage::UpdateOrderBook(const QDate& ADay)
{
    if (FCard.NewCustomer() || FCard.CustomerNumber() < 0)
        return;
    {
        TXStateGuard work(QStringLiteral("TKunde.UpdateOrderBook"));
        TCustomerOrderBookFX::MadeOrderBook(work.State(), ADay, FCard.CustomerNumber());
        work.Commit();
    }
    FillOrdreBookYearOnTotalGrid();
    if (!FOrdreBookValue)
        Load();
    else
        MadeOrderBookYear();
    ComboBoxOrderBookViewChange();
}

bool TCardOrderBookPage::BonusColumn() const
{
    return THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0) && THotelSetupTX::SettingBool(hsUseBonusCardSystem, 0);
}

void TCardOrderBookPage::FillOrdreBookYearOnTotalGrid()
{
    const int current = THotelSetupTX::SystemDateGet().year();
    for (int r = 0; r < kYears; ++r) {
        auto* item = new QTableWidgetItem(QString::number(current - 7 + r));
        item->setBackground(XStringGridTotalOrdreBook->palette().toolTipBase());
        item->setTextAlignment(Qt::AlignCenter);
        XStringGridTotalOrdreBook->setItem(r, 0, item);
    }
}

void TCardOrderBookPage::Load()
{
    if (FCard.NewCustomer() || FCard.CustomerNumber() < 0)
        return;
    if (!FOrdreBookValue) {
        FOrdreBookValue = std::make_unique<TOrdreBookValue>();
        FOrdreBookValue->SetDay(1);
    }
    MadeOrderBookYear();
}

void TCardOrderBookPage::MadeOrderBookYear()
{
    if (!FOrdreBookValue)
        return;
    TOrdreBookValue& value = *FOrdreBookValue;
    const int columns = XStringGridTotalOrdreBook->columnCount();
    for (int r = 0; r < kYears; ++r) {
        std::array<TCurrency, kColumns> sums{};
        value.SetActive(false);
        value.SetCustomerNumber(uint(FCard.CustomerNumber()));
        value.SetPeriodYear(quint16(XStringGridTotalOrdreBook->item(r, 0)->text().toUInt()));
        value.SetSegmentNumber(0);
        value.SetSearchHotelNumber(-1);
        value.SetSearchHotelCustomerNumber(HotelCustomer(FCard.XX().OrderBookHotelFilter()));
        value.SetSelectBonusPoints(BonusColumn());
        value.SetReservationStatusFilter(FOrderBookReservationStatusFilter);
        value.SetOrderBookCorrectionFilter(fOrderBookCorrectionFilter);
        value.SetOrderBookIncDisabledSegments(fOrderBookIncDisabledSegments);
        value.SetActive(true);
        if (value.Active())
            for (value.First(); !value.Eof(); value.Next())
                for (int c = 1; c < columns; ++c)
                    if (kColumnFields[c])
                        sums[size_t(c)] += QLatin1String(kColumnFields[c]).startsWith(QLatin1String("Number"))
                                               ? TCurrency::FromInt(value.Count(QLatin1String(kColumnFields[c])))
                                               : value.Money(QLatin1String(kColumnFields[c]));
        // The averages of the sums (0 without nights or persons), the total turnover
        // without the bonus points, then every cell rounded to a whole number.
        const auto average = [](const TCurrency& ATurnover, const TCurrency& ACount) {
            return ACount.Units() == 0 ? TCurrency()
                                       : TCurrency::FromUnits(ATurnover.Units() * TCurrency::Scale / ACount.Units());
        };
        sums[2] = average(sums[1], sums[3]);
        sums[9] = average(sums[8], sums[10]);
        sums[17] = sums[1] + sums[8] + sums[12] + sums[15] + sums[16];
        for (int c = 1; c < columns; ++c) {
            auto* item = new QTableWidgetItem(
                QString::number(sums[size_t(c)].Round(0, rmHalfEven).Units() / TCurrency::Scale));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 17) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            } else if (c == 18) {
                item->setForeground(Qt::red);
            }
            XStringGridTotalOrdreBook->setItem(r, c, item);
        }
    }
    value.SetActive(false);
    // The current year's row (the eighth).
    XStringGridTotalOrdreBook->setCurrentCell(kYears - 3, 0);
}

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

void TCardOrderBookPage::ShowDetail()
{
    if (!fFrameOrdreBook) {
        fFrameOrdreBook = TFormRegistry::Create(QStringLiteral("TFrameOrdreBook"), FViews);
        if (!fFrameOrdreBook)
            return;
        fFrameOrdreBook->setWindowFlags(Qt::Widget);
        FViews->addWidget(fFrameOrdreBook);
    }
    const int row = qMax(0, XStringGridTotalOrdreBook->currentRow());
    const QString year = XStringGridTotalOrdreBook->item(row, 0)->text();
    const TOrderBookFilterRec filter = OrderBookFilter();
    QMetaObject::invokeMethod(fFrameOrdreBook, "ShowOrderBook", Q_ARG(int, FCard.CustomerNumber()),
                              Q_ARG(QString, year), Q_ARG(QString, filter.ReservationStatusList),
                              Q_ARG(bool, filter.Correction), Q_ARG(bool, filter.UseSegments),
                              Q_ARG(bool, filter.DisabledSegments), Q_ARG(QString, filter.HotelsList));
    FViews->setCurrentWidget(fFrameOrdreBook);
}

void TCardOrderBookPage::ComboBoxOrderBookViewChange()
{
    if (ComboBoxOrderBookView->currentData().toInt() == obvDetail && !FCard.NewCustomer()) {
        ShowDetail();
        return;
    }
    FViews->setCurrentWidget(XStringGridTotalOrdreBook);
}

} // namespace vendrix
