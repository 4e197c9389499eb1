#include "receipts/ui/SearchCriteriaInvoiceForm.h"

#include "receipts/CriteriaInvoice.h"
#include "receipts/ui/SearchInvoiceXX.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// A number field: empty (or nothing that is a number above 0) asks for nothing.
int NumberOf(const QLineEdit* AEdit)
{
    bool ok = false;
    const int value = AEdit->text().trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

TfrmSearchCriteriaInvoiceOld::TfrmSearchCriteriaInvoiceOld(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmSearchCriteriaInvoiceOld"));
    setWindowTitle(tr("Invoice search"));
    const auto edit = [this](const char* name, bool number) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (number)
            e->setValidator(new QIntValidator(0, 999999999, e));
        return e;
    };
    FName = edit("eName", false);
    FName->setToolTip(tr("A last name, or \"first name, last name\""));
    FFirstName = edit("eFirstName", false);
    FCustomerNumber = edit("eCustomerNumber", true);
    FFolioNumber = edit("eFolioNumber", true);
    FBillNumber = edit("eBillNumber", true);
    FInvoiceNumber = edit("eInvoiceNumber", true);
    FReferenceNumber = edit("eReferenceNumber", true);
    FCity = edit("eCity", false);
    FZipcode = edit("eZipcode", false);
    FInvoiceDate = new QCheckBox(tr("Invoice date"), this);
    FInvoiceDate->setObjectName(QStringLiteral("cbInvoiceDate"));
    FBeginDate = new QDateEdit(QDate::currentDate(), this);
    FBeginDate->setObjectName(QStringLiteral("eBeginDate"));
    FBeginDate->setCalendarPopup(true);
    FEndDate = new QDateEdit(QDate::currentDate(), this);
    FEndDate->setObjectName(QStringLiteral("eEndDate"));
    FEndDate->setCalendarPopup(true);
    const auto dates = [this](bool on) {
        FBeginDate->setEnabled(on);
        FEndDate->setEnabled(on);
    };
    connect(FInvoiceDate, &QCheckBox::toggled, this, dates);
    dates(false);

    auto* form = new QFormLayout;
    form->addRow(tr("Name"), FName);
    form->addRow(tr("First name"), FFirstName);
    form->addRow(tr("Customer no."), FCustomerNumber);
    form->addRow(tr("Folio no."), FFolioNumber);
    form->addRow(tr("Bill no."), FBillNumber);
    form->addRow(tr("Invoice no."), FInvoiceNumber);
    form->addRow(tr("Res. no."), FReferenceNumber);
    form->addRow(tr("City"), FCity);
    form->addRow(tr("Zip code"), FZipcode);
    auto* period = new QHBoxLayout;
    period->addWidget(FBeginDate);
    period->addWidget(FEndDate);
    form->addRow(FInvoiceDate, period);

    FSearchButton = new QPushButton(tr("&Search"), this);
    FSearchButton->setObjectName(QStringLiteral("btnSearch"));
    FSearchButton->setDefault(true);
    connect(FSearchButton, &QPushButton::clicked, this, [this] { Search(); });
    FNewButton = new QPushButton(tr("&New Inv."), this);
    FNewButton->setObjectName(QStringLiteral("btnNewInvoice"));
    FNewButton->setToolTip(tr("Made new invoice"));
    connect(FNewButton, &QPushButton::clicked, this, [this] {
        if (FXX && OnNewObject)
            OnNewObject(FXX->Criteria());
    });
    auto* close = new QPushButton(tr("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FSearchButton);
    buttons->addWidget(FNewButton);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ApplyModuleColors();
}

TfrmSearchCriteriaInvoiceOld* TfrmSearchCriteriaInvoiceOld::FocusExisting()
{
    if (auto* docked = LocateMdiInstance<TfrmSearchCriteriaInvoiceOld>(nullptr, true))
        return docked;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<TfrmSearchCriteriaInvoiceOld*>(widget);
        if (!window || !window->isVisible())
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return window;
    }
    return nullptr;
}

void TfrmSearchCriteriaInvoiceOld::GetCriteria(TCriteriaInvoice& ACriteria) const
{
    ACriteria.Reset();
    ACriteria.NameArr = FName->text();
    ACriteria.FirstName = FFirstName->text();
    ACriteria.CustomerNumber = NumberOf(FCustomerNumber);
    ACriteria.FolioNumber = NumberOf(FFolioNumber);
    ACriteria.BillNumber = NumberOf(FBillNumber);
    ACriteria.InvoiceNumber = NumberOf(FInvoiceNumber);
    ACriteria.ReferenceNumber = NumberOf(FReferenceNumber);
    ACriteria.City = FCity->text().trimmed();
    ACriteria.Zipcode = FZipcode->text().trimmed();
    if (FInvoiceDate->isChecked()) {
        // The whole of both days.
        ACriteria.BeginDate = FBeginDate->date().startOfDay();
        ACriteria.EndDate = FEndDate->date().endOfDay();
        ACriteria.DateTypeSet = TSearchDateTypeSet{sdtInvoice};
    }
}

bool TfrmSearchCriteriaInvoiceOld::Search()
{
    if (!FXX)
        return false;
    TCriteriaInvoice& criteria = FXX->Criteria();
    GetCriteria(criteria);
    // Nothing typed would list every folio of the hotels.
    if (!criteria.Exist())
        return false;
    qint64 spent = 0;
    const bool found = FXX->Search(spent);
    if (OnSearch)
        OnSearch(this, spent);
    return found;
}

void TfrmSearchCriteriaInvoiceOld::OpenResultRow(int ARow)
{
    int folio = 0;
    int pk = 0;
    int hall = 0;
    if (FXX && OnOpenObject && FXX->ResultRow(ARow, folio, pk, hall))
        OnOpenObject(folio, pk, FXX->Criteria());
}

} // namespace vendrix
