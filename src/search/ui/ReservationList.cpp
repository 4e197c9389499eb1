/*
 * Shows the rows of a reservation search in a grid, puts the cursor on the row that fits what was
 * searched for and passes the chosen row to the SearchResult callback. The search fields, the data
 * set and the callbacks are set first; LoadData then copies the records into FItems, fills the
 * grid, places the cursor and sets up the key menu. FItems and the grid count rows from 0, while
 * the form's own row numbers start at 1 and 0 means no row. FSelected is a copy of the current
 * item that follows the cursor.
 */
#include "search/ui/ReservationList.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "data/framework/BaseNativeComponent.h"
#include "data/framework/RoomInterfaces.h"
#include "forms/DMStyleRepository.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationMainFX.h"
#include "search/ui/ReservationListRooms.h"
#include "session/LoginSMX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The order of these columns is also that of the header and width lists in WriteHeaders and of an
// item's Texts, so a new column has to be added in all of them and in ColumnCount.
enum {
    colHotel = 0,
    colReference = 1,
    colGuest = 2,
    colStatus = 3,
    colLastName = 4,
    colFirstName = 5,
    colPhone = 6,
    colRooms = 7,
    colRoom = 8,
    colType = 9,
    colAdults = 10,
    colChildren1 = 11,
    colChildren2 = 12,
    colArrivalDate = 13,
    colArrivalTime = 14,
    colDepartureDate = 15,
    colDepartureTime = 16,
    colContact = 17,
    colBooking = 18,
    colAltResNo = 19,
    colTypeNumber = 20,
    colCancellation = 21,
    colRoomKey = 22
};

constexpr TColor kSelectedColor = 8388608; // navy
constexpr TColor kOddRowColor = 15263976;  // light grey
constexpr TColor kRoomTextColor = 255;     // red

// A TColor holds red in its lowest byte and blue in its highest. 8388608 is 0x800000, so red and
// green are 0 and blue is 128; 15263976 is 0xE8E8E8, 232 for all three.
QColor Color(TColor AColor)
{
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

// Without a signed-in user the settings are looked up for customer 0.
int LoginCustomerNumber()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

// A field the data set lacks reads as an empty text, so the same code can read results with
// different fields.
QString Text(const TDataSet& ASet, const char* AName)
{
    const QString name = QString::fromLatin1(AName);
    return ASet.FieldExists(name) ? ASet.FieldByName(name).toString().trimmed() : QString();
}

// ADefault stands for a missing field, an empty text and a text that is not a whole number, such
// as 12.5.
int Number(const TDataSet& ASet, const char* AName, int ADefault)
{
    bool ok = false;
    const int value = Text(ASet, AName).toInt(&ok);
    return ok ? value : ADefault;
}

// Only the first eight characters, year, month and day without separators, are read, so a time
// stored after them does no harm. A text that is no date gives an empty cell.
QString ShortDate(const QString& AStored)
{
    const QDate date = QDate::fromString(AStored.left(8), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(TFormatSettings::Current().ShortDateFormat) : QString();
}

// An unreadable date gives an invalid result, while an unreadable time only falls back to midnight
// of that date.
QDateTime StayTime(const QString& ADate, const QString& ATime)
{
    const QDate date = QDate::fromString(ADate.left(8), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return {};
    // The first format wants two hour digits, so 9:05 is read by the second one.
    QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(ATime.trimmed(), QStringLiteral("H:mm"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

// The status dots of the rows and the row colours.
class TListDelegate : public QStyledItemDelegate {
public:
    TListDelegate(TReservationList* AList) : QStyledItemDelegate(AList), FList(AList) {}

    // The cell is drawn entirely here without the base class, so Qt's own selection and focus
    // drawing does not appear. Which row is highlighted depends on the list's CurrentRow, and a
    // cursor move must therefore repaint every visible row.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        // Counted from 1 to compare with CurrentRow, which also makes the first row an odd, grey
        // one.
        const int row = AIndex.row() + 1;
        const int column = AIndex.column();
        const bool selected = FList->CurrentRow() == row;
        APainter->save();
        if (!FList->OnlyGroups()) {
            const TColor fill = selected ? kSelectedColor : (row % 2 == 1 ? kOddRowColor : clWhite);
            APainter->fillRect(AOption.rect, Color(fill));
        }
        const QRect cell = AOption.rect.adjusted(2, 2, -2, 0);
        const QString text = AIndex.data().toString();
        if (column == colStatus) {
            bool ok = false;
            const int status = text.toInt(&ok);
            // The range is checked before the number is cast to a status. ReadItem leaves the text
            // empty for a missing status, and such a row gets no dot.
            if (ok && status >= rsConfirmed && status < rsNone) {
                const QPixmap dot = DMStyleRepository().GetStatusBitmap(TReservationStatus(status));
                APainter->drawPixmap(AOption.rect.left(), AOption.rect.top() + 1, dot);
            }
        } else {
            TColor font = selected ? clWhite : clBlack;
            // The room number stays red even on the selected row, where the other texts turn
            // white.
            if (column == colRoom)
                font = kRoomTextColor;
            APainter->setPen(Color(font));
            // Numbers are set to the right: the reference, the pieces, the room, and the adults
            // and children, which are adjacent columns.
            const bool right = column == colReference || column == colRooms || column == colRoom
                               || (column >= colAdults && column <= colChildren2);
            APainter->drawText(cell, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, text);
        }
        APainter->restore();
    }

private:
    TReservationList* FList;
};

} // namespace

TReservationList::TReservationList(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("TReservationList"));
    setWindowTitle(tr("Searchresults for Reservations"));
    resize(832, 392);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FTitle = new QLabel(windowTitle(), this);
    FTitle->setObjectName(QStringLiteral("titlabCaption"));
    FTitle->setStyleSheet(QStringLiteral("background: black; color: white; padding: 4px; font-weight: bold;"));
    layout->addWidget(FTitle);

    FGrid = new QTableWidget(1, ColumnCount, this);
    FGrid->setObjectName(QStringLiteral("StringGrid1"));
    // A screen reader names the list by the title above it.
    FGrid->setAccessibleName(FTitle->text());
    FGrid->verticalHeader()->setVisible(false);
    FGrid->verticalHeader()->setDefaultSectionSize(18);
    FGrid->horizontalHeader()->setDefaultSectionSize(32);
    FGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setShowGrid(true);
    FGrid->setItemDelegate(new TListDelegate(this));
    FGrid->setRowCount(0);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the grid's keys before the grid does, which lets Enter open a row and Escape
    // close the list.
    FGrid->installEventFilter(this);
    layout->addWidget(FGrid, 1);

    // FTopText keeps the #top# mark; LoadData replaces it in a copy, so that each load can put in
    // the limit of that moment.
    FTopText = tr("Showing the first #top# reservations. Please narrow search if no match!");
    FTopLabel = new QLabel(FTopText, this);
    FTopLabel->setObjectName(QStringLiteral("lblTopXXXReservations"));
    FTopLabel->setAlignment(Qt::AlignCenter);
    FTopLabel->setStyleSheet(QStringLiteral("background: #FFFFE1; padding: 2px;"));
    FTopLabel->setVisible(false);
    layout->addWidget(FTopLabel);

    // The legend of the status dots.
    auto* legend = new QWidget(this);
    auto* legendLayout = new QHBoxLayout(legend);
    legendLayout->setContentsMargins(4, 2, 4, 2);
    const struct {
        TReservationStatus Status;
        const char* Text;
    } legends[] = {
        {rsTentative, QT_TR_NOOP("Tentative")},     {rsProvisional, QT_TR_NOOP("Provisional")},
        {rsConfirmed, QT_TR_NOOP("Confirmed")},     {rsGuaranteed, QT_TR_NOOP("Guaranteed")},
        {rsInhouse, QT_TR_NOOP("In-house")},        {rsOutOfHouse, QT_TR_NOOP("Out of house")},
        {rsWaitinglist, QT_TR_NOOP("Waitinglist")}, {rsNoShow, QT_TR_NOOP("Noshow")},
        {rsCancelled, QT_TR_NOOP("Cancelled")},
    };
    for (const auto& entry : legends) {
        auto* dot = new QLabel(legend);
        dot->setPixmap(DMStyleRepository().GetStatusBitmap(entry.Status));
        auto* label = new QLabel(tr(entry.Text), legend);
        // Each label is kept with its untranslated text, from which changeEvent translates it
        // again. The pointers are to literals and stay valid after this table has gone.
        FLegend << qMakePair(label, entry.Text);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        legendLayout->addWidget(dot);
        legendLayout->addWidget(label);
        legendLayout->addSpacing(8);
    }
    legendLayout->addStretch(1);
    // Without a minimum width the resizable scroll area would squeeze the legend into a narrow
    // window instead of scrolling it.
    legend->setMinimumWidth(legend->sizeHint().width());
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(legend);
    scroller->setWidgetResizable(true);
    // The fixed height includes the horizontal scroll bar, so that the bar does not cover the
    // legend when it appears.
    scroller->setFixedHeight(legend->sizeHint().height() + scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                             + 6);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroller);

    // The braces fill the handlers in their declared order: make a key, pay TV message, remove a
    // key.
    FKeyMenu = new TReservationKeyMenu(
        this, QT_TRANSLATE_NOOP("vendrix::TReservationKeyMenu", "Remove key"),
        {[this](int AKeyType) { MakeRowKey(AKeyType); }, [this] { PayTVMessage(); }, [this] { RemoveKey(); }});
    FKeyMenu->AttachTo(FGrid);
    // This entry is added to the key menu from outside: ShowFor does not hide it for any key
    // system, and its caption must be translated here and in changeEvent.
    FPrintTickets = pmKeyPTV()->addAction(tr("Print tickets"));
    FPrintTickets->setObjectName(QStringLiteral("PrintTickets1"));
    connect(FPrintTickets, &QAction::triggered, this, &TReservationList::PrintTickets);

    // A cursor move renews FSelected and repaints the whole viewport, since both the row left and
    // the row entered change colour across all their cells.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] {
        SelectCurrent();
        FGrid->viewport()->update();
    });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (FItems.empty())
            CloseList();
        else
            OpenReservation();
    });
    setAttribute(Qt::WA_DeleteOnClose);
    // Both calls work on the grid, so they come after it is made.
    WriteHeaders();
    ApplyModuleColors();
}

TReservationList::~TReservationList() = default;

void TReservationList::ApplyModuleColors()
{
    TFormOrvanta::ApplyModuleColors();
    // There is no header to colour until the grid exists.
    if (!FGrid)
        return;
    FGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: %2; padding-left: 2px; }")
            .arg(Color(BackgroundColor()).name(), Color(TextColor()).name()));
}

void TReservationList::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange || !FGrid)
        return;
    WriteHeaders();
    FTopText = tr("Showing the first #top# reservations. Please narrow search if no match!");
    // SetFunctionName builds the title again with the function's name behind it. A list that was
    // never given one gets the plain caption.
    if (FFunctionNameSet)
        SetFunctionName(FFunctionName);
    else
        FTitle->setText(tr("Searchresults for Reservations"));
    if (!FFunctionNameSet)
        setWindowTitle(FTitle->text());
    FGrid->setAccessibleName(FTitle->text());
    for (const auto& [label, text] : FLegend)
        label->setText(tr(text));
    FKeyMenu->Retranslate();
    FPrintTickets->setText(tr("Print tickets"));
}

// Sets the same title on the label, on the window and as the grid's accessible name. Calling it
// with an empty name still counts as set, which later decides how changeEvent translates the
// title.
void TReservationList::SetFunctionName(const QString& AValue)
{
    FFunctionName = AValue;
    FFunctionNameSet = true;
    QString title = tr("Searchresult for Reservations");
    if (!AValue.isEmpty())
        title += QStringLiteral(" - ") + AValue;
    FTitle->setText(title);
    setWindowTitle(title);
    FGrid->setAccessibleName(title);
}

// A search for groups drops the guest number looked for, so Position stays on the reservation's
// row. Switching groups off again does not bring the number back.
void TReservationList::SetOnlyGroups(bool AValue)
{
    FOnlyGroups = AValue;
    if (AValue)
        FSearchGuestNo = 0;
}

// Pads to three digits but leaves longer numbers whole: 7 is padded, 1234 stays 1234. The cells
// and the guest search in Position both use it, so that they compare as equal texts.
QString TReservationList::GuestText(int AGuestNumber)
{
    const QString digits = QString::number(AGuestNumber);
    return digits.size() >= 3 ? digits : TString::LeadingZeros(3, AGuestNumber);
}

// A guest without a first name is given without the comma.
QString TReservationList::SelectedGuestName() const
{
    if (FSelected.FirstName.isEmpty())
        return FSelected.LastName;
    return FSelected.LastName + QStringLiteral(", ") + FSelected.FirstName;
}

// Written again at each load and language change, because the contact column's caption depends on
// which search field is filled and the hotel column shows only with the MPMS central booking type.
void TReservationList::WriteHeaders()
{
    const bool mpms = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    const bool separate = mpms && TCentralOfficeSMX::CentralOfficeSeperateResSeries(LoginCustomerNumber());
    QString contact = tr("Company");
    if (!SearchAgency.isEmpty())
        contact = tr("Agency");
    else if (!SearchAgent.isEmpty())
        contact = tr("Agent");
    else if (!SearchCompanyContact.isEmpty() || !SearchAgencyContact.isEmpty() || !SearchAgentContact.isEmpty())
        contact = tr("Contactperson");
    const QStringList headers{tr("Hotel"),        tr("Ref.no."),    tr("No."), tr("St."),        tr("Lastname"),
                              tr("Firstname(s)"), tr("Phone"),      tr("Pcs"), tr("Room"),       tr("Type"),
                              tr("Ad."),          tr("C1"),         tr("C2"),  tr("Arr.Date"),   tr("Time"),
                              tr("Dep.Date"),     tr("Time"),       contact,   tr("Bookingno."), tr("Alt.res.no."),
                              QString(),          tr("Cancel.no."), QString()};
    FGrid->setHorizontalHeaderLabels(headers);
    // Widths in pixels by column number; -1 hides the column, though its text stays in the item.
    const int widths[ColumnCount] = {mpms ? 98 : -1,
                                     33 + (separate ? 12 : 0),
                                     22,
                                     15,
                                     94,
                                     70,
                                     64,
                                     23,
                                     33,
                                     32,
                                     18,
                                     18,
                                     18,
                                     58,
                                     32,
                                     58,
                                     32,
                                     94,
                                     -1,
                                     67,
                                     -1,
                                     67,
                                     -1};
    for (int i = 0; i < ColumnCount; ++i) {
        FGrid->setColumnHidden(i, widths[i] < 0);
        // The table's width is widened by 8 and never goes below what the caption needs. The
        // reference column with separate series gets at least 33 + 12 + 8 = 53.
        if (widths[i] > 0)
            FGrid->setColumnWidth(i, std::max(widths[i] + 8, FGrid->horizontalHeader()->sectionSizeHint(i)));
    }
}

// Turns the record the data set stands on into an item, so the caller moves to the record first.
// The cell texts are kept for display and searching, and the typed values beside them for opening
// a reservation and making keys.
TReservationListItem TReservationList::ReadItem(bool AMpms, bool ASideHouse) const
{
    const TDataSet& set = *Dataset;
    TReservationListItem item;
    // Every column starts as an empty text, so it can be set by its number and one left unset
    // shows nothing.
    item.Texts = QStringList(QList<QString>(ColumnCount));
    item.ReferenceNumber = Number(set, "ReferenceNumber", 0);
    item.GuestNumber = Number(set, "GuestNumber", 0);
    item.Status = Number(set, "Status", -1);
    item.LastName = Text(set, "LastName");
    item.FirstName = Text(set, "FirstName");
    item.RoomNumberKey = Number(set, "SpecRoomNumberID", -1);
    const int typeNumber = Number(set, "BookedTypeNumber", 0);
    // The hotel column is hidden outside MPMS, and the lookup by room or type is then skipped.
    if (AMpms) {
        const int hotel = ReservationListRooms::HotelOf(item.RoomNumberKey, typeNumber);
        item.HotelNumber = hotel;
        item.Texts[colHotel] = hotel >= 0 ? QString::number(hotel) : QString();
    }
    item.Texts[colReference] = TString::FormatCompleteNumber(item.ReferenceNumber, 0, false);
    item.Texts[colGuest] = GuestText(item.GuestNumber);
    item.Texts[colStatus] = item.Status >= 0 ? QString::number(item.Status) : QString();
    item.Texts[colLastName] = item.LastName;
    item.Texts[colFirstName] = item.FirstName;
    item.Texts[colPhone] = Text(set, "Phone");
    item.Texts[colRooms] = Text(set, "SpecNumberOfRooms");
    // The side house number needs both the hotel's setting and the record's own flag; a result
    // without that field counts as not set.
    const bool sideHouse = ASideHouse && set.FieldExists(QStringLiteral("SideHouse"))
                           && set.FieldByName(QStringLiteral("SideHouse")).toBool();
    item.RoomText = sideHouse ? Text(set, "SideHouseNumber") : Text(set, "SpecRoomNumber");
    // A stored 0 means no room. It becomes an empty text, which is what the key and pay TV actions
    // test for.
    if (item.RoomText == QLatin1String("0"))
        item.RoomText.clear();
    item.Texts[colRoom] = item.RoomText;
    bool roomOk = false;
    // A room such as 12A keeps its text but has no number and gets -1.
    const int room = item.RoomText.toInt(&roomOk);
    item.RoomNumber = roomOk ? room : -1;
    item.Texts[colType] = ReservationListRooms::TypeName(typeNumber);
    // A row with guest number 0 takes its counts from the Spec fields, other rows from the guest's
    // own fields.
    const bool guest = item.GuestNumber != 0;
    item.Texts[colAdults] = Text(set, guest ? "Adults" : "SpecAdults");
    item.Texts[colChildren1] = Text(set, guest ? "Children1" : "SpecChildren1");
    item.Texts[colChildren2] = Text(set, guest ? "Children2" : "SpecChildren2");
    // The numbers passed on for a key become 1 when the field is missing or unreadable; the cell
    // still shows the stored text.
    item.Adults = Number(set, guest ? "Adults" : "SpecAdults", 1);
    item.Children1 = Number(set, guest ? "Children1" : "SpecChildren1", 1);
    item.Children2 = Number(set, guest ? "Children2" : "SpecChildren2", 1);
    // The choice is made once, on the arrival date, so that all four dates and times come from the
    // same set of fields. A row below guest 1 without a Spec arrival uses the plain ones.
    const bool head = item.GuestNumber < 1 && !Text(set, "SpecArrivalDate").isEmpty();
    const QString arrival = Text(set, head ? "SpecArrivalDate" : "ArrivalDate");
    const QString arrivalTime = Text(set, head ? "SpecArrivalTime" : "ArrivalTime");
    const QString departure = Text(set, head ? "SpecDepartureDate" : "DepartureDate");
    const QString departureTime = Text(set, head ? "SpecDepartureTime" : "DepartureTime");
    item.Texts[colArrivalDate] = ShortDate(arrival);
    item.Texts[colArrivalTime] = arrivalTime;
    item.Texts[colDepartureDate] = ShortDate(departure);
    item.Texts[colDepartureTime] = departureTime;
    item.Arrival = StayTime(arrival, arrivalTime);
    item.Departure = StayTime(departure, departureTime);
    // The column shows the name of the kind searched for. The first filled search field in this
    // order decides, and the company is shown when none of them is filled.
    if (!SearchAgency.isEmpty())
        item.Texts[colContact] = Text(set, "AgencyName");
    else if (!SearchAgencyContact.isEmpty())
        item.Texts[colContact] = Text(set, "AgencyContact");
    else if (!SearchAgent.isEmpty())
        item.Texts[colContact] = Text(set, "AgentName");
    else if (!SearchAgentContact.isEmpty())
        item.Texts[colContact] = Text(set, "AgentContact");
    else if (!SearchCompanyContact.isEmpty())
        item.Texts[colContact] = Text(set, "CompanyContact");
    else
        item.Texts[colContact] = Text(set, "CompanyName");
    item.Texts[colAltResNo] = Text(set, "AltResNo");
    item.Texts[colTypeNumber] = typeNumber > 0 ? QString::number(typeNumber) : QString();
    item.Texts[colCancellation] = Text(set, "CancellationNumber");
    item.Texts[colRoomKey] = item.RoomNumberKey >= 0 ? QString::number(item.RoomNumberKey) : QString();
    return item;
}

// The order matters: the old items go first, the headers decide which columns are hidden before
// ShowItems widens the others, and the cursor is placed before the selection and the key menu are
// taken from it.
void TReservationList::LoadData(bool ARefresh)
{
    setUpdatesEnabled(false);
    // The destructor switches painting on again however the method is left, even by an exception
    // while the query runs.
    struct TUnlock {
        QWidget* Form;
        ~TUnlock() { Form->setUpdatesEnabled(true); }
    } unlock{this};
    const int limit = THotelSetupTX::SettingInt(hsSearchResultTopRowLimit, LoginCustomerNumber());
    FItems.clear();
    FSelected = TReservationListItem();
    WriteHeaders();
    // Only a refresh runs the query again; a first load reads the data set as the search left it.
    if (ARefresh && Reopen)
        Reopen();
    int read = 0;
    if (Dataset && Dataset->Active()) {
        const bool mpms = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
        const bool sideHouse = THotelSetupTX::SettingBool(hsSideHouseEnabled, LoginCustomerNumber());
        for (int i = 0; i < Dataset->RecordCount(); ++i) {
            Dataset->SetRecNo(i);
            ++read;
            // Records without a positive reference number are left out of the list, though they
            // were counted as read.
            if (Number(*Dataset, "ReferenceNumber", 0) > 0)
                FItems.push_back(ReadItem(mpms, sideHouse));
        }
    }
    ShowItems();
    FTopLabel->setText(QString(FTopText).replace(QLatin1String("#top#"), QString::number(limit)));
    // The notice compares the limit with the records read, not with the rows shown. With a limit
    // of 100, 100 records of which 3 are left out give 97 rows and still the notice. A limit of 0
    // never shows it.
    FTopLabel->setVisible(read > 0 && limit > 0 && read == limit);
    Position();
    // ShowItems fills the grid with its signals blocked and Position may leave the cursor where it
    // is, so the selection is taken here explicitly.
    SelectCurrent();
    SetKeyMenu();
}

void TReservationList::ShowItems()
{
    // Without the block, emptying and filling the grid would report cursor moves and select from a
    // half-filled list.
    const QSignalBlocker block(FGrid);
    FGrid->clearContents();
    FGrid->setRowCount(int(FItems.size()));
    for (int r = 0; r < int(FItems.size()); ++r)
        for (int c = 0; c < ColumnCount; ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(FItems[size_t(r)].Texts[c]));
    // In an empty grid this cell does not exist, so there is no current cell and CurrentRow gives
    // 0.
    FGrid->setCurrentCell(0, colReference);
    // Each shown column at least as wide as its texts.
    for (int c = 0; c < ColumnCount; ++c)
        if (!FGrid->isColumnHidden(c)) {
            // Fitting to the contents can also narrow a column, so the earlier width is kept as a
            // lower bound: with 102 before, texts needing 60 leave 102 and texts needing 130 give
            // 130.
            const int width = FGrid->columnWidth(c);
            FGrid->resizeColumnToContents(c);
            FGrid->setColumnWidth(
                c, std::max({width, FGrid->columnWidth(c), FGrid->horizontalHeader()->sectionSizeHint(c)}));
        }
}

// ARow counts from 1, and a row outside the list gives an empty text. AColumn is not checked and
// must be a real column.
QString TReservationList::Cell(int ARow, int AColumn) const
{
    if (ARow < 1 || ARow > int(FItems.size()))
        return {};
    return FItems[size_t(ARow - 1)].Texts[AColumn];
}

// The grid's -1 for no current cell becomes 0.
int TReservationList::CurrentRow() const
{
    return FGrid->currentRow() + 1;
}

// A row below 1 means the first row. The current column is kept.
void TReservationList::SetCurrentRow(int ARow)
{
    FGrid->setCurrentCell(std::max(0, ARow - 1), std::max(0, FGrid->currentColumn()));
}

// Searches downwards from AFrom without regard to case. Both kinds of search stop at the last row,
// which is tested after the loop. A hit moves the cursor to its row; a miss moves it to the first
// row and returns false.
bool TReservationList::Locate(int AColumn, const QString& AText, int AFrom, bool AEqualOnly)
{
    if (FItems.empty())
        return false;
    const QString wanted = AText.toUpper();
    const int last = int(FItems.size());
    int row = std::max(1, AFrom);
    const auto head = [&](int ARow) { return Cell(ARow, AColumn).left(wanted.size()).toUpper(); };
    if (AEqualOnly) {
        while (row < last && Cell(row, AColumn).toUpper() != wanted)
            ++row;
        if (Cell(row, AColumn).toUpper() == wanted) {
            SetCurrentRow(row);
            return true;
        }
    } else {
        // The walk ends at the first row whose beginning is not less than the wanted text, so it
        // relies on rows in ascending order of this column. With ADAMS, BERG and BERGMAN, BERG
        // stops at row 2 and is found; BELL also stops at row 2, where BERG differs, and is a
        // miss.
        while (row < last && head(row) < wanted)
            ++row;
        if (head(row) == wanted) {
            SetCurrentRow(row);
            return true;
        }
    }
    SetCurrentRow(1);
    return false;
}

// A room has to match in full, since a search for room 10 must not stop at 101. Other columns
// match by their beginning.
bool TReservationList::LocateRowByPrefix(int AColumn, const QString& AText)
{
    return Locate(AColumn, AText, 1, AColumn == colRoom);
}

// Starts at the current row, so the rows above the reservation already found are passed over. An
// empty text counts as found without moving the cursor.
bool TReservationList::LocateGuestRow(int AColumn, const QString& AText)
{
    if (AText.isEmpty())
        return true;
    return Locate(AColumn, AText, CurrentRow(), false);
}

// Cuts the last character off until some row fits: BERGX finds nothing, then BERG finds the first
// row beginning with it. An empty text returns false at once and leaves the cursor alone.
bool TReservationList::LocateShortening(int AColumn, QString AText)
{
    while (!AText.isEmpty()) {
        if (LocateRowByPrefix(AColumn, AText))
            return true;
        AText.chop(1);
    }
    return false;
}

// Only the first filled search field in this order places the cursor; the ones after it are not
// looked at. When none is filled, the cursor stays on the first row set by ShowItems.
void TReservationList::Position()
{
    if (FItems.empty())
        return;
    if (!SearchAltResNo.isEmpty())
        LocateShortening(colAltResNo, SearchAltResNo);
    else if (!SearchLastName.isEmpty())
        LocateShortening(colLastName, SearchLastName);
    else if (!SearchBookingNo.isEmpty())
        LocateShortening(colBooking, SearchBookingNo);
    else if (SearchCancellationNumber >= 1)
        LocateShortening(colCancellation, QString::number(SearchCancellationNumber));
    else if (!SearchRoomNo.isEmpty())
        LocateRowByPrefix(colRoom, SearchRoomNo);
    else if (SearchReferenceNo >= 1) {
        // The guest is searched among the rows of the reservation found.
        LocateShortening(colReference, TString::FormatCompleteNumber(SearchReferenceNo, 0, false));
        if (FSearchGuestNo > 0) {
            QString guest = GuestText(FSearchGuestNo);
            while (!guest.isEmpty() && !LocateGuestRow(colGuest, guest))
                guest.chop(1);
        }
    } else if (!SearchFirstName.isEmpty())
        LocateShortening(colFirstName, SearchFirstName);
    else if (SearchArrivalDate.isValid() && SearchArrivalDate.date() > QDate(1899, 12, 30))
        LocateRowByPrefix(colArrivalDate,
                          SearchArrivalDate.date().toString(TFormatSettings::Current().ShortDateFormat));
    else if (!SearchCompany.isEmpty())
        LocateShortening(colContact, SearchCompany);
    else if (!SearchAgency.isEmpty())
        LocateShortening(colContact, SearchAgency);
    else if (!SearchAgent.isEmpty())
        LocateShortening(colContact, SearchAgent);
    else if (!SearchPhone.isEmpty())
        LocateShortening(colPhone, SearchPhone);
}

// The pointer leads into FItems, which LoadData clears, so it must not be kept across a load. It
// is null when no row is current.
const TReservationListItem* TReservationList::CurrentItem() const
{
    const int row = CurrentRow();
    return row >= 1 && row <= int(FItems.size()) ? &FItems[size_t(row - 1)] : nullptr;
}

// The hotel found from the room or type goes first, then the one derived from the reference
// number. -1 means that neither is known.
int TReservationList::CurrentRowHotelNumber() const
{
    const TReservationListItem* item = CurrentItem();
    if (!item)
        return -1;
    if (item->HotelNumber >= 0)
        return item->HotelNumber;
    if (item->ReferenceNumber > 0)
        return TReservationMainFX::GetHotelNumberFromReferenceNumber(item->ReferenceNumber);
    return -1;
}

// Without a current row the previous selection stays.
void TReservationList::SelectCurrent()
{
    const TReservationListItem* item = CurrentItem();
    if (!item)
        return;
    FSelected = *item;
    // The resolved hotel goes only into the copy; the item in FItems keeps what was read.
    FSelected.HotelNumber = CurrentRowHotelNumber();
    int customer = -1;
    // A failed lookup counts as -1 whatever it wrote to the variable, and SetKeyMenu then uses the
    // login's customer.
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(FSelected.HotelNumber, customer))
        customer = -1;
    FSelectedHotelCustomerNumber = customer;
}

// Needs SelectCurrent to have run, because the key system is read for the customer of the selected
// row's hotel.
void TReservationList::SetKeyMenu()
{
    const int keySystem = THotelSetupTX::SettingInt(
        hsKeySystem, FSelectedHotelCustomerNumber >= 0 ? FSelectedHotelCustomerNumber : LoginCustomerNumber());
    FKeyMenu->ShowFor(keySystem);
}

// Hands the current row to SearchResult as a data set of a single row. The period, ware, hall and
// arrangement values are not from the row: they are the form's own, passed on with it.
void TReservationList::OpenReservation()
{
    SelectCurrent();
    if (!SearchResult)
        return;
    {
        // The data set lives only until the end of this block, so the receiver must take what it
        // needs during the call.
        TSearchResultDS row;
        row.Set(QStringLiteral("ReferenceNumber"), FSelected.ReferenceNumber);
        row.Set(QStringLiteral("GuestNumber"), FSelected.GuestNumber);
        row.Set(QStringLiteral("RoomNumber"), FSelected.RoomNumber);
        row.Set(QStringLiteral("RoomNumberKey"), FSelected.RoomNumberKey);
        row.Set(QStringLiteral("GuestName"), SelectedGuestName());
        // An unknown status is held as -1 and passed on as 0.
        row.Set(QStringLiteral("Status"), std::max(0, FSelected.Status));
        row.Set(QStringLiteral("StartDateTime"), StartDateTime);
        row.Set(QStringLiteral("EndDateTime"), EndDateTime);
        row.Set(QStringLiteral("CreateArrangementLine"), CreateArrangementLine);
        row.Set(QStringLiteral("WareNumber"), WareNumber);
        row.Set(QStringLiteral("HallNumber"), HallNumber);
        row.PostRow();
        SearchResult(this, Source, &row, FindFunction);
    }
    // After a transfer the same callback is told to close, with no rows. It is tested again
    // because the first call may have cleared it.
    if (SearchResult && (FindFunction == ffTransfer || FindFunction == ffTransfer2Invoice))
        SearchResult(this, Source, nullptr, ffClose);
}

bool TReservationList::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        // In an empty list any key closes the window; otherwise only Escape does. Returning true
        // keeps the key from the grid.
        if (FItems.empty() || key == Qt::Key_Escape) {
            CloseList();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SelectCurrent();
            OpenReservation();
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// In a document area the list sits inside a subwindow, and it is that frame which must close,
// taking the list with it.
void TReservationList::CloseList()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Needs a current row with a room. AKeyType is passed on as the key's type: 0 for a new key, 1 for
// a copy.
void TReservationList::MakeRowKey(int AKeyType)
{
    const TReservationListItem* item = CurrentItem();
    if (!item || item->RoomText.isEmpty())
        return;
    TMakeKeyParams params;
    params.Clear();
    params.KeyType = AKeyType;
    // A status outside the known range, such as the -1 of a missing one, is sent as confirmed.
    params.Status = item->Status >= rsConfirmed && item->Status < rsNone ? TReservationStatus(item->Status)
                                                                         : rsConfirmed;
    // The room goes as text, so that a room such as 12A keeps its letter.
    params.RoomNumber = item->RoomText;
    params.Name = TString::FormatFullName(QStringLiteral("L, F"), item->FirstName, item->LastName, QString());
    params.ReferenceNumber = item->ReferenceNumber;
    params.GuestNumber = item->GuestNumber;
    params.Adults = item->Adults;
    params.Children1 = item->Children1;
    params.Children2 = item->Children2;
    // This setting is read for the login's customer, whereas the hotel number below is that of the
    // row.
    params.PaxSetting = TMakeKeyPax(THotelSetupTX::SettingInt(hsMakeKeyPax, LoginCustomerNumber()));
    params.ArrivalDateTime = item->Arrival;
    params.Expires = item->Departure;
    params.HotelNumber = CurrentRowHotelNumber();
    RoomInterfaces().MakeKeyFromParams(params);
}

// Like making a key, this does nothing for a row without a room.
void TReservationList::PayTVMessage()
{
    const TReservationListItem* item = CurrentItem();
    if (!item || item->RoomText.isEmpty())
        return;
    RoomInterfaces().PayTVMessageForReservation(item->ReferenceNumber, item->GuestNumber);
}

void TReservationList::PrintTickets()
{
    // Tickets need no room, only a current row.
    if (const TReservationListItem* item = CurrentItem())
        TPrintCX::PrintTicket(this, item->ReferenceNumber, QDateTime(), item->GuestNumber);
}

void TReservationList::RemoveKey()
{
    const TReservationListItem* item = CurrentItem();
    if (!item)
        return;
    // Removal needs a room with a number. A row without one, or with a room such as 12A, is only
    // logged as a warning with its reservation and guest number.
    if (item->RoomNumber < 1) {
        Log().Add(letWarning, QStringLiteral("TReservationList.RemoveKey"),
                  QStringLiteral("Remove Key -> Roger. No Room assigned to reservation. Not able to remove key"),
                  QStringLiteral("Reservation"),
                  TConstArray{TString::FormatCompleteNumber(item->ReferenceNumber, item->GuestNumber, false)},
                  ppsBasic);
        return;
    }
    RoomInterfaces().RemoveRogerCardsFromReservation(item->ReferenceNumber, item->GuestNumber);
}

} // namespace vendrix
