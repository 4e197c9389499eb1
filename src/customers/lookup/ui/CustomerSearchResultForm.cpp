/*
 * Shows the hits of a customer search in a grid and hands the chosen one back through the modal
 * result. Fill copies the rows of the shared TCustomerSearchResultXX into the table, and Choose
 * passes the current row's index back to it, so grid rows and search rows must stay in the same
 * order. Column widths and visibility are stored as text lines through a temporary ini file. They
 * can be read back only after Fill, which creates the columns. The derived form adds buttons for a
 * new customer and for outside searches, which write their customer number into the same search
 * object.
 */
#include "customers/lookup/ui/CustomerSearchResultForm.h"

#include "core/Dialog.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "forms/DMStyleRepository.h"
#include "forms/ScreenCursor.h"
#include "customers/lookup/LookupServices.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/IniText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryFile>
#include <QTextStream>
#include <QToolTip>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// These are positions in the captions and cells lists of Fill. Moving a column there means
// changing these numbers, the numbers in ColumnChooser and the meaning of the stored Width and
// Hidden keys, which go by position too.
constexpr int kTypeColumn = 2;
constexpr int kMailColumn = 9;
constexpr int kWebColumn = 10;
constexpr int kLinkColumn = 16;
constexpr int kHotelColumn = 18;
// A cell's text needs this much room besides its own width.
constexpr int kHintMargin = 5;
// The group of the grid's layout in its ini file.
const char* const kLayoutGroup = "Layout";

// The type column: the cell's background and, 5 pixels from its left, the type's
// picture; the type's name stays the cell's text for sorting and copying.
class TTypePictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style first draws the cell without text or icon, so that selection and alternating
    // colours still show, and the picture goes on top. The picture is the one Fill put under
    // Qt::DecorationRole.
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        QStyleOptionViewItem option = AOption;
        initStyleOption(&option, AIndex);
        const QPixmap picture = qvariant_cast<QPixmap>(AIndex.data(Qt::DecorationRole));
        option.text.clear();
        option.icon = QIcon();
        option.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, APainter, widget);
        if (picture.isNull())
            return;
        // The size is in device-independent pixels, so a 32 pixel picture with a ratio of 2 counts
        // as 16. In a row 24 high it then starts (24 - 16) / 2 = 4 below the top.
        const QSize size = picture.deviceIndependentSize().toSize();
        APainter->drawPixmap(option.rect.left() + 5, option.rect.top() + (option.rect.height() - size.height()) / 2,
                             picture);
    }
};

// The grid's layout goes through an ini file of its own, under a unique name in
// the temporary folder, removed when done.
QString LayoutFileTemplate(const QString& AGridName)
{
    // QTemporaryFile replaces the XXXXXX with characters that make the name unique, so cxGrid
    // gives a name such as cxGrid-XXXXXX.ini with the X's filled in.
    QString name = AGridName;
    name.remove(QLatin1Char(' '));
    return QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX.ini");
}

// The columns whose showing the search decides, not the user's layout.
bool SearchDecides(int AColumn)
{
    // ReadProperties leaves the visibility of these columns as Fill set it, so a layout stored
    // after one kind of search can't hide or show them for another.
    return AColumn == kLinkColumn || AColumn == kHotelColumn;
}

} // namespace

namespace {

// Gives 0 when there is no login object or nobody is signed in; the hotel settings are then asked
// for hotel 0.
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

// One of the three country settings is enough to turn the directory search on.
bool DirectoryEnabled()
{
    const int hotel = LoginHotel();
    return THotelSetupTX::SettingBool(hsEniroDenmark, hotel) || THotelSetupTX::SettingBool(hsEniroSweden, hotel)
           || THotelSetupTX::SettingBool(hsEniroNorway, hotel);
}

} // namespace

TBaseCustomerSearchResultForm::TBaseCustomerSearchResultForm(QWidget* AOwner, const QString& AReportName,
                                                             TCustomerSearchResultXX& AXX)
    : TUIsettingForm(AOwner, AReportName), FXX(AXX)
{
    setObjectName(QStringLiteral("CustomerSearchResultForm"));
    setWindowTitle(tr("Search result"));
    FCriteria = new QListWidget(this);
    FCriteria->setObjectName(QStringLiteral("clbCriteria"));
    FCriteria->setMaximumHeight(70);
    FHits = new QLabel(this);
    FHits->setObjectName(QStringLiteral("lblHits"));
    FGrid = new QTableWidget(this);
    // The object name is also part of the key under which SaveProperties and ReadProperties keep
    // the layout. Under another name the stored layouts would no longer be found.
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off because Choose uses the grid row as the index of the search row. A sorted
    // grid would pick another customer than the one shown.
    FGrid->setSortingEnabled(false);
    FGrid->verticalHeader()->hide();
    FGrid->setAlternatingRowColors(true);
    // The table doesn't take ownership of a delegate set for a column, so the grid is made its
    // parent and deletes it.
    FGrid->setItemDelegateForColumn(kTypeColumn, new TTypePictureDelegate(FGrid));
    // Tooltip events arrive at the viewport, not at the table itself, so the filter has to sit
    // there.
    FGrid->viewport()->installEventFilter(this);
    // A mail or home-page cell with an address is a link: a click opens it, a
    // double click chooses nothing.
    const auto link = [this](int ARow, int AColumn) {
        const QTableWidgetItem* cell = FGrid->item(ARow, AColumn);
        return (AColumn == kMailColumn || AColumn == kWebColumn) && cell && !cell->text().trimmed().isEmpty();
    };
    // The opener is a replaceable function; the click handler checks that it is set before calling
    // it.
    OpenLink = [](const QUrl& AUrl) { QDesktopServices::openUrl(AUrl); };
    // The link test is captured by value, since the local lambda is gone once the constructor
    // returns.
    connect(FGrid, &QTableWidget::cellClicked, this, [this, link](int ARow, int AColumn) {
        if (!link(ARow, AColumn))
            return;
        const QUrl url = CustomerSearchLink(AColumn == kMailColumn, FGrid->item(ARow, AColumn)->text());
        if (!url.isEmpty() && OpenLink)
            OpenLink(url);
    });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this, link](int ARow, int AColumn) {
        if (!link(ARow, AColumn))
            Choose();
    });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in viewport coordinates, so it is the viewport that maps it to the
    // screen.
    connect(FGrid, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { ColumnChooser()->popup(FGrid->viewport()->mapToGlobal(APos)); });
    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("btnOK"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { Choose(); });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    // The result is set before close, so the dialog ends as cancelled even when it isn't modal;
    // closeEvent fills in a missing result only for a modal one.
    connect(FClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FButtons = new QWidget(this);
    // The derived form casts this layout to QHBoxLayout and inserts its buttons at index 0, so it
    // must stay a QHBoxLayout. The stretch keeps those buttons at the left and OK and Close at the
    // right.
    auto* buttons = new QHBoxLayout(FButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FClose);
    auto* top = new QHBoxLayout;
    top->addWidget(FCriteria, 1);
    top->addWidget(FHits, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FButtons);
    resize(980, 460);
    ApplyModuleColors();
}

// The menu is built on the first call and reused. It offers columns 0 to 15; the link number,
// owner room and hotel name columns can't be switched here.
QMenu* TBaseCustomerSearchResultForm::ColumnChooser()
{
    if (!FColumnChooser) {
        // The items in their order, each with the grid column it hides or shows.
        static const std::pair<const char*, int> items[] = {
            {QT_TR_NOOP("Title"), 0},     {QT_TR_NOOP("Name"), 1},          {QT_TR_NOOP("Address"), 3},
            {QT_TR_NOOP("Country"), 6},   {QT_TR_NOOP("Zipcode"), 4},       {QT_TR_NOOP("City"), 5},
            {QT_TR_NOOP("Phone"), 7},     {QT_TR_NOOP("Mobile"), 8},        {QT_TR_NOOP("Email"), 9},
            {QT_TR_NOOP("Homepage"), 10}, {QT_TR_NOOP("SE no."), 11},       {QT_TR_NOOP("IATA no."), 12},
            {QT_TR_NOOP("EAN no."), 13},  {QT_TR_NOOP("Customer type"), 2}, {QT_TR_NOOP("Customer no."), 15},
            {QT_TR_NOOP("Card no."), 14}};
        FColumnChooser = new QMenu(this);
        FColumnChooser->setObjectName(QStringLiteral("pmColumns"));
        for (const auto& [text, column] : items) {
            QAction* action = FColumnChooser->addAction(tr(text));
            action->setCheckable(true);
            // The column number is kept in the action so that the loop below can find the column
            // again without relying on the menu's order.
            action->setData(column);
            connect(action, &QAction::toggled, this,
                    [this, column](bool AShown) { FGrid->setColumnHidden(column, !AShown); });
        }
    }
    // The ticks follow the columns as they are now.
    for (QAction* action : FColumnChooser->actions()) {
        // Without the blocker, setChecked would emit toggled and the menu would write to the
        // columns it is only reading.
        const QSignalBlocker quiet(action);
        action->setChecked(!FGrid->isColumnHidden(action->data().toInt()));
    }
    return FColumnChooser;
}

// The number is checked before it is cast to TChosenType. Both limits are excluded: ctDummy and
// ctNotDefined have no picture and give -1, as does a number outside them.
int TBaseCustomerSearchResultForm::TypePictureIndex(int ACustomerTypeNumber)
{
    if (ACustomerTypeNumber <= ctDummy || ACustomerTypeNumber >= ctNotDefined)
        return -1;
    return DMStyleRepository().imgCustomerVendrixSmall().IndexOf(
        TDMStyleRepository::CustomerTypeName(TChosenType(ACustomerTypeNumber)));
}

// A negative index gives a null pixmap, for which the delegate draws just the background.
QPixmap TBaseCustomerSearchResultForm::TypePicture(int ACustomerTypeNumber)
{
    const int index = TypePictureIndex(ACustomerTypeNumber);
    return index < 0 ? QPixmap() : DMStyleRepository().imgCustomerVendrixSmall().Picture(index);
}

// Gives the cell's full text only when it doesn't fit. A text 120 pixels wide in a column of 124
// is compared with 124 - 5 = 119 and gets a hint; in a column of 125 it is compared with 120 and
// gets none.
QString TBaseCustomerSearchResultForm::HintAt(const QPoint& APos) const
{
    const QModelIndex index = FGrid->indexAt(APos);
    // The type column shows a picture, not its text.
    if (!index.isValid() || index.column() == kTypeColumn)
        return {};
    const QString text = index.data().toString();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(FGrid->font());
    return metrics.horizontalAdvance(text) > FGrid->visualRect(index).width() - kHintMargin ? text : QString();
}

bool TBaseCustomerSearchResultForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FGrid->viewport() && AEvent->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(AEvent);
        const QString text = HintAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            // The hint goes once the mouse leaves the cell.
            QToolTip::showText(help->globalPos(), text, FGrid->viewport(),
                               FGrid->visualRect(FGrid->indexAt(help->pos())));
        // The event counts as handled even without a hint, so the table doesn't go on to show a
        // tooltip of its own.
        return true;
    }
    return TUIsettingForm::eventFilter(AWatched, AEvent);
}

// Call this before ReadProperties: until it has run the grid has no columns to apply a layout to,
// and running it afterwards would replace the stored widths with widths measured from the
// contents.
void TBaseCustomerSearchResultForm::Fill()
{
    const QStringList captions{tr("Title"),        tr("Full Name"),         tr("Customer type"),
                               tr("Address"),      tr("Zip code"),          tr("City"),
                               tr("Country"),      tr("Telephone"),         tr("Mobile"),
                               tr("Mail address"), tr("Home page"),         tr("SE No."),
                               tr("IATA no."),     tr("EAN no."),           tr("Card no."),
                               tr("Customer No."), tr("Customer Link No."), tr("Owner Room No."),
                               tr("Hotel name")};
    FGrid->clear();
    FGrid->setColumnCount(static_cast<int>(captions.size()));
    FGrid->setHorizontalHeaderLabels(captions);
    const auto& rows = FXX.Rows();
    FGrid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TCustomerSearchRow& row = rows[static_cast<size_t>(r)];
        // The cells must follow the captions above one for one, since a value's place in this list
        // is its column. The customer type is translated here from the name in the row.
        const QStringList cells{
            row.Title, row.FullName, tr(qPrintable(row.CustomerType)), row.Address, row.ZipCode, row.City, row.Country,
            row.Phone, row.Mobile, row.MailAddress, row.WWWAddress, row.CompanyNumber, row.IATANumber, row.EAN,
            row.MemberCardNumber, row.CustomerNumber, row.CustomerLinkNumber,
            // No room is shown empty.
            row.OwnerRoomNumber > 0 ? QString::number(row.OwnerRoomNumber) : QString(), row.HotelName};
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
        // The item must already be in the table. The picture is set beside the text, which stays
        // in the cell though the delegate doesn't draw it.
        FGrid->item(r, kTypeColumn)->setData(Qt::DecorationRole, TypePicture(row.CustomerTypeNumber));
    }
    // These two columns depend on the search, so their visibility is set anew on each fill.
    FGrid->setColumnHidden(kLinkColumn, !FXX.IncludeCustomerLinkNumber());
    FGrid->setColumnHidden(kHotelColumn, !FXX.IsRozude());
    FGrid->resizeColumnsToContents();
    // Selecting the first row also makes it current, so OK or Enter can take it at once. With no
    // hits there is no current row and Choose does nothing.
    if (!rows.empty())
        FGrid->selectRow(0);
    FCriteria->clear();
    for (const TSearchCriterionItem& item : FXX.CriteriaItems()) {
        auto* line = new QListWidgetItem(item.Text, FCriteria);
        // Only the enabled flag is set, so the tick can be seen but not changed by the user.
        line->setFlags(Qt::ItemIsEnabled);
        line->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FCriteria->setVisible(FCriteria->count() > 0);
    FHits->setText(FXX.HitLabel());
}

// Asks the search object to accept the current row and closes only if it does. On a refusal the
// dialog stays open, with a message if a reason was given, so another row can be tried.
void TBaseCustomerSearchResultForm::Choose()
{
    const int row = FGrid->currentRow();
    if (row < 0)
        return;
    QString refusal;
    if (!FXX.Choose(row, refusal)) {
        if (!refusal.isEmpty())
            TDialog::MessageDLGCenter(this, refusal, mtInformation, {mbOK});
        return;
    }
    // Must come before close, or closeEvent would find no result in a modal dialog and turn the
    // choice into a cancel.
    SetModalResult(mrOk);
    close();
}

// Lets QSettings write the layout as ini text, then stores the plain lines, such as Width1=180 or
// Hidden16=1, under the key followed by a backslash and the grid's name. Any failure on the way
// returns before the stored section is touched.
void TBaseCustomerSearchResultForm::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    TScreenCursor cursor;
    cursor.Show(Qt::WaitCursor);
    QTemporaryFile file(LayoutFileTemplate(FGrid->objectName()));
    // Without a file the stored layout stays as it was.
    if (!file.open())
        return;
    // Only the unique name is needed here. The file is closed so that QSettings can open it by
    // name, and it stays on disk until the QTemporaryFile goes out of scope.
    file.close();
    {
        QSettings ini(file.fileName(), QSettings::IniFormat);
        ini.beginGroup(QLatin1String(kLayoutGroup));
        for (int c = 0; c < FGrid->columnCount(); ++c) {
            // A hidden column reports a width of 0, which ReadProperties takes as no stored width.
            ini.setValue(QStringLiteral("Width%1").arg(c), FGrid->columnWidth(c));
            ini.setValue(QStringLiteral("Hidden%1").arg(c), FGrid->isColumnHidden(c) ? 1 : 0);
        }
        ini.endGroup();
        // The values must be on disk before the file is read back below, and the status tells
        // whether the writing worked.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return;
    }
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QStringList lines;
    QTextStream in(&written);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // The group header is dropped along with blank lines, because only key and value lines are
        // stored; ReadProperties writes the header again.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('[')))
            lines << line;
    }
    APSFile.WriteSectionValues(AKey + QStringLiteral("\\") + FGrid->objectName(), lines);
}

// The reverse of SaveProperties: it rebuilds an ini file from the stored lines and lets QSettings
// parse it. With nothing stored, the widths and visibility that Fill chose remain.
void TBaseCustomerSearchResultForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    const QStringList lines = APSFile.ReadSectionValues(AKey + QStringLiteral("\\") + FGrid->objectName());
    if (lines.isEmpty())
        return;
    TScreenCursor cursor;
    cursor.Show(Qt::WaitCursor);
    QTemporaryFile file(LayoutFileTemplate(FGrid->objectName()));
    if (!file.open())
        return;
    {
        // The stream has its own block so that it is flushed to the file before the file is closed
        // and QSettings reads it.
        QTextStream out(&file);
        out << '[' << kLayoutGroup << "]\n";
        for (const QString& line : lines)
            // One stored line is one line of the file, never a section of its own.
            if (!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r'))
                && !line.startsWith(QLatin1Char('[')))
                out << line << '\n';
    }
    file.close();
    QSettings ini(file.fileName(), QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kLayoutGroup));
    for (int c = 0; c < FGrid->columnCount(); ++c) {
        const int width = ini.value(QStringLiteral("Width%1").arg(c), 0).toInt();
        // A missing or unreadable width comes back as 0 and leaves the column as it is. Applying 0
        // would make the column vanish without its being marked as hidden.
        if (width > 0)
            FGrid->setColumnWidth(c, width);
        // Without a stored value the column keeps its present state. Hidden3=1 hides the address,
        // while Hidden18=0 is passed over because the search decides about the hotel name.
        if (!SearchDecides(c))
            FGrid->setColumnHidden(c, ini.value(QStringLiteral("Hidden%1").arg(c), FGrid->isColumnHidden(c)).toBool());
    }
}

// Enter takes the current row just as OK does, and Escape cancels; neither key is passed on to the
// base class.
void TBaseCustomerSearchResultForm::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        Choose();
        return;
    }
    TUIsettingForm::keyPressEvent(AEvent);
}

void TBaseCustomerSearchResultForm::changeEvent(QEvent* AEvent)
{
    TUIsettingForm::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        FHits->setText(FXX.HitLabel());
}

// Covers closing by the window frame: a modal dialog without a result ends as cancelled, while a
// result set earlier, such as mrOk from Choose, is kept.
void TBaseCustomerSearchResultForm::closeEvent(QCloseEvent* AEvent)
{
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TUIsettingForm::closeEvent(AEvent);
}

TCustomerSearchResultForm::TCustomerSearchResultForm(QWidget* AOwner, const QString& AReportName,
                                                     TCustomerSearchResultXX& AXX)
    : TBaseCustomerSearchResultForm(AOwner, AReportName, AXX)
{
    FNew = new QPushButton(tr("&New"), this);
    FNew->setObjectName(QStringLiteral("ButtonNew"));
    connect(FNew, &QPushButton::clicked, this, [this] { NewCustomer(); });
    FEniro = new QPushButton(tr("Search &Link Mobility"), this);
    FEniro->setObjectName(QStringLiteral("btnSearchEniro"));
    // Both outside searches depend on the settings of the signed-in hotel, read once when the form
    // is built.
    FEniro->setVisible(DirectoryEnabled());
    connect(FEniro, &QPushButton::clicked, this, [this] { SearchOutside(false); });
    FHostel = new QPushButton(tr("Search &Ridizavud"), this);
    FHostel->setObjectName(QStringLiteral("btnSearchHostel"));
    FHostel->setVisible(THotelSetupTX::SettingBool(hsIsRidIzavud, LoginHotel()));
    connect(FHostel, &QPushButton::clicked, this, [this] { SearchOutside(true); });
    // Each button goes in at index 0 and pushes the earlier ones to the right, so the order on
    // screen is New, directory, hostel, then the stretch, OK and Close.
    auto* buttons = static_cast<QHBoxLayout*>(ButtonPanel()->layout());
    buttons->insertWidget(0, FHostel);
    buttons->insertWidget(0, FEniro);
    buttons->insertWidget(0, FNew);
}

void TCustomerSearchResultForm::showEvent(QShowEvent* AEvent)
{
    // The right to write is asked on each showing, not just once in the constructor.
    FNew->setEnabled(TCustomerSearchXX::MayWrite(29));
    TBaseCustomerSearchResultForm::showEvent(AEvent);
}

// The callback gets the search words and returns a customer number and a modal result through its
// last two arguments. The number starts as the one now selected and is written back even when the
// dialog stays open.
void TCustomerSearchResultForm::NewCustomer()
{
    if (!OnNewCustomer)
        return;
    TCustomerSearchResultXX& search = XX();
    int number = search.SelectedCustomerNumber;
    int result = mrNone;
    OnNewCustomer(search.SearchType, this, search.AutomaticLinkNumber, search.SearchPhoneNumber(),
                  search.SearchCellPhoneNumber(), search.SearchFirstName(), search.SearchLastName(), number, result);
    search.SelectedCustomerNumber = number;
    // mrNone means the callback ended nothing, so the search result stays open; any other result
    // becomes this dialog's own.
    if (result == mrNone)
        return;
    SetModalResult(result);
    close();
}

// Runs the hostel search or the directory search with the words of this search, and closes the
// dialog unless the answer is mrNone.
void TCustomerSearchResultForm::SearchOutside(bool AHostel)
{
    TCustomerSearchResultXX& search = XX();
    TOutsideSearchRequest request;
    request.Type = search.SearchType;
    request.FirstName = search.SearchFirstName().trimmed();
    request.LastName = search.SearchLastName().trimmed();
    // The outer trim removes the joining space when one part is empty: no first name and the last
    // name Smith gives Smith, without a leading space.
    request.Name = (request.FirstName + QLatin1Char(' ') + request.LastName).trimmed();
    request.Phone = search.SearchPhoneNumber();
    // The mobile number is sent only when there is no phone number, so a request never carries
    // both.
    request.Mobile = search.SearchPhoneNumber().isEmpty() ? search.SearchCellPhoneNumber() : QString();
    request.Owner = this;
    // The hostel search is limited to one card type and is told whether it may fall back on the
    // directory, which follows the same settings as the directory button.
    if (AHostel) {
        request.CardTypes = {ctRidizavud};
        request.DirectoryFallBack = DirectoryEnabled();
    }
    const TOutsideSearchAnswer answer = (AHostel ? TLookupServices::HostelSearch : TLookupServices::DirectorySearch)
                                            .Get()(request);
    if (answer.ModalResult == mrNone)
        return;
    // Cancel and abort both end this dialog as cancelled and leave the selected number alone. Any
    // other result takes over the answer's customer number and counts as OK.
    if (answer.ModalResult == mrCancel || answer.ModalResult == mrAbort) {
        SetModalResult(mrCancel);
    } else {
        search.SelectedCustomerNumber = answer.CustomerNumber;
        SetModalResult(mrOk);
    }
    close();
}

} // namespace vendrix
