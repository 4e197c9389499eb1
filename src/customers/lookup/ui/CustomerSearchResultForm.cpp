#include "customers/lookup/ui/CustomerSearchResultForm.h"

#include "core/Dialog.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "customers/lookup/LookupServices.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/IniText.h"

#include <QCloseEvent>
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

constexpr int kMailColumn = 9;
constexpr int kWebColumn = 10;

} // namespace

namespace {

int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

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
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSortingEnabled(false);
    FGrid->verticalHeader()->hide();
    FGrid->setAlternatingRowColors(true);
    // A mail or home-page cell with an address is a link: a click opens it, a
    // double click chooses nothing.
    const auto link = [this](int ARow, int AColumn) {
        const QTableWidgetItem* cell = FGrid->item(ARow, AColumn);
        return (AColumn == kMailColumn || AColumn == kWebColumn) && cell && !cell->text().trimmed().isEmpty();
    };
    OpenLink = [](const QUrl& AUrl) { QDesktopServices::openUrl(AUrl); };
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
    connect(FGrid, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { ColumnChooser()->popup(FGrid->viewport()->mapToGlobal(APos)); });
    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("btnOK"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { Choose(); });
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    connect(FClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    FButtons = new QWidget(this);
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
            action->setData(column);
            connect(action, &QAction::toggled, this,
                    [this, column](bool AShown) { FGrid->setColumnHidden(column, !AShown); });
        }
    }
    // The ticks follow the columns as they are now.
    for (QAction* action : FColumnChooser->actions()) {
        const QSignalBlocker quiet(action);
        action->setChecked(!FGrid->isColumnHidden(action->data().toInt()));
    }
    return FColumnChooser;
}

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
        const QStringList cells{
            row.Title, row.FullName, tr(qPrintable(row.CustomerType)), row.Address, row.ZipCode, row.City, row.Country,
            row.Phone, row.Mobile, row.MailAddress, row.WWWAddress, row.CompanyNumber, row.IATANumber, row.EAN,
            row.MemberCardNumber, row.CustomerNumber, row.CustomerLinkNumber,
            // No room is shown empty.
            row.OwnerRoomNumber > 0 ? QString::number(row.OwnerRoomNumber) : QString(), row.HotelName};
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    FGrid->setColumnHidden(16, !FXX.IncludeCustomerLinkNumber());
    FGrid->setColumnHidden(18, !FXX.IsRozude());
    FGrid->resizeColumnsToContents();
    if (!rows.empty())
        FGrid->selectRow(0);
    FCriteria->clear();
    for (const TSearchCriterionItem& item : FXX.CriteriaItems()) {
        auto* line = new QListWidgetItem(item.Text, FCriteria);
        line->setFlags(Qt::ItemIsEnabled);
        line->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FCriteria->setVisible(FCriteria->count() > 0);
    FHits->setText(FXX.HitLabel());
}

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
    SetModalResult(mrOk);
    close();
}

void TBaseCustomerSearchResultForm::SaveProperties(TIniText& APSFile, const QString& AKey)
{
    const QString section = AKey + QStringLiteral("\\") + FGrid->objectName();
    for (int c = 0; c < FGrid->columnCount(); ++c) {
        APSFile.WriteInteger(section, QStringLiteral("Width%1").arg(c), FGrid->columnWidth(c));
        APSFile.WriteBool(section, QStringLiteral("Hidden%1").arg(c), FGrid->isColumnHidden(c));
    }
}

void TBaseCustomerSearchResultForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    const QString section = AKey + QStringLiteral("\\") + FGrid->objectName();
    for (int c = 0; c < FGrid->columnCount(); ++c) {
        const int width = APSFile.ReadInteger(section, QStringLiteral("Width%1").arg(c), 0);
        if (width > 0)
            FGrid->setColumnWidth(c, width);
        FGrid->setColumnHidden(c,
                               APSFile.ReadBool(section, QStringLiteral("Hidden%1").arg(c), FGrid->isColumnHidden(c)));
    }
}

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
    FEniro->setVisible(DirectoryEnabled());
    connect(FEniro, &QPushButton::clicked, this, [this] { SearchOutside(false); });
    FHostel = new QPushButton(tr("Search &Ridizavud"), this);
    FHostel->setObjectName(QStringLiteral("btnSearchHostel"));
    FHostel->setVisible(THotelSetupTX::SettingBool(hsIsRidIzavud, LoginHotel()));
    connect(FHostel, &QPushButton::clicked, this, [this] { SearchOutside(true); });
    auto* buttons = static_cast<QHBoxLayout*>(ButtonPanel()->layout());
    buttons->insertWidget(0, FHostel);
    buttons->insertWidget(0, FEniro);
    buttons->insertWidget(0, FNew);
}

void TCustomerSearchResultForm::showEvent(QShowEvent* AEvent)
{
    FNew->setEnabled(TCustomerSearchXX::MayWrite(29));
    TBaseCustomerSearchResultForm::showEvent(AEvent);
}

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
    if (result == mrNone)
        return;
    SetModalResult(result);
    close();
}

void TCustomerSearchResultForm::SearchOutside(bool AHostel)
{
    TCustomerSearchResultXX& search = XX();
    TOutsideSearchRequest request;
    request.Type = search.SearchType;
    request.FirstName = search.SearchFirstName().trimmed();
    request.LastName = search.SearchLastName().trimmed();
    request.Name = (request.FirstName + QLatin1Char(' ') + request.LastName).trimmed();
    request.Phone = search.SearchPhoneNumber();
    request.Mobile = search.SearchPhoneNumber().isEmpty() ? search.SearchCellPhoneNumber() : QString();
    request.Owner = this;
    if (AHostel) {
        request.CardTypes = {ctRidizavud};
        request.DirectoryFallBack = DirectoryEnabled();
    }
    const TOutsideSearchAnswer answer = (AHostel ? TLookupServices::HostelSearch : TLookupServices::DirectorySearch)
                                            .Get()(request);
    if (answer.ModalResult == mrNone)
        return;
    if (answer.ModalResult == mrCancel || answer.ModalResult == mrAbort) {
        SetModalResult(mrCancel);
    } else {
        search.SelectedCustomerNumber = answer.CustomerNumber;
        SetModalResult(mrOk);
    }
    close();
}

} // namespace vendrix
