/*
 * Takes a name, a phone number and a type, writes them as a new customer record and hands its
 * number to the caller. OpenQuickCustomerForm prefills the window, runs it modally and reads the
 * number back. Saving goes through Insert, which does the database work in one guarded unit, and
 * only then sets the modal result and closes.
 */
#include "customers/lookup/ui/CustomerCreateForm.h"

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The register's column widths.
constexpr int kNameLength = 50;
// Both widths serve twice, as the input limit of the edits and as the cut in Insert.
constexpr int kPhoneLength = 30;

} // namespace

TCustomerCreateForm::TCustomerCreateForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CustomerCreateForm"));
    setWindowTitle(tr("New customer"));
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("cbCustomerType"));
    // The type travels as item data, so the order of the entries carries no meaning.
    FType->addItem(tr("Guest"), int(ctGuest));
    FType->addItem(tr("Company"), int(ctCompany));
    FLastName = new QLineEdit(this);
    FLastName->setObjectName(QStringLiteral("eLastName"));
    FLastName->setMaxLength(kNameLength);
    FFirstName = new QLineEdit(this);
    FFirstName->setObjectName(QStringLiteral("eFirstName"));
    FFirstName->setMaxLength(kNameLength);
    FPhone = new QLineEdit(this);
    FPhone->setObjectName(QStringLiteral("ePhone"));
    FPhone->setMaxLength(kPhoneLength);
    auto* form = new QFormLayout;
    form->addRow(tr("Customer type"), FType);
    form->addRow(tr("Last name / Company"), FLastName);
    form->addRow(tr("First name"), FFirstName);
    form->addRow(tr("Phone"), FPhone);
    FSave = new QPushButton(tr("&Save"), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FSave->setDefault(true);
    connect(FSave, &QPushButton::clicked, this, [this] { Save(); });
    auto* cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FSave);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(FLastName, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { UpdateButtons(); });
    ApplyModuleColors();
    // Sets the initial state, since no change signal has fired yet: with an empty name, Save
    // starts disabled.
    UpdateButtons();
}

// Reduces the card's type to the two offered here: a guest or contact person becomes a guest,
// every other type a company. A company's first name is dropped.
void TCustomerCreateForm::Prefill(const TNewCustomerCard& ACard)
{
    const bool company = ACard.Type != ctGuest && ACard.Type != ctContactPerson;
    FType->setCurrentIndex(FType->findData(int(company ? ctCompany : ctGuest)));
    FLastName->setText(ACard.Name);
    FFirstName->setText(company ? QString() : ACard.FirstName);
    FPhone->setText(ACard.Phone);
}

TChosenType TCustomerCreateForm::CustomerType() const
{
    return static_cast<TChosenType>(FType->currentData().toInt());
}

// A last name of spaces only counts as empty. For a company the first name is merely disabled;
// text already typed stays in the edit, and Insert ignores it.
void TCustomerCreateForm::UpdateButtons()
{
    FSave->setEnabled(!FLastName->text().trimmed().isEmpty());
    FFirstName->setEnabled(CustomerType() != ctCompany);
}

// Returns false and leaves the window open when the last name is blank. The check is repeated here
// so that it holds without the button's state too.
bool TCustomerCreateForm::Save()
{
    if (FLastName->text().trimmed().isEmpty())
        return false;
    FCustomerNumber = Insert(CustomerType(), FLastName->text(), FFirstName->text(), FPhone->text());
    // Must come before close(), as closeEvent turns a modal result still at mrNone into a cancel.
    SetModalResult(mrOk);
    close();
    return true;
}

void TCustomerCreateForm::closeEvent(QCloseEvent* AEvent)
{
    // Closed without a choice is a cancel, or the modal loop would wait on.
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TFormOrvanta::closeEvent(AEvent);
}

TNewCustomerCardAnswer OpenQuickCustomerForm(const TNewCustomerCard& ACard)
{
    // A parent that is not a widget casts to null, and the form then has no owner.
    TCustomerCreateForm form(qobject_cast<QWidget*>(ACard.Parent));
    // Keeps the form a window of its own although it may have a parent widget.
    form.setWindowFlag(Qt::Dialog);
    form.Prefill(ACard);
    TNewCustomerCardAnswer answer;
    answer.ModalResult = form.ShowModal();
    // The number is passed on only after a save; otherwise the answer keeps its default.
    if (answer.ModalResult == mrOk)
        answer.CustomerNumber = form.CustomerNumber();
    return answer;
}

// Draws the next customer number and writes the record under the same state, with Commit as the
// last step, so an exception on the way leaves it uncommitted. Returns the new number.
int TCustomerCreateForm::Insert(TChosenType AType, const QString& ALastName, const QString& AFirstName,
                                const QString& APhone)
{
    TXStateGuard work(QStringLiteral("TCustomerCreateForm.Insert"));
    const int number = TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), work.State());
    TCustomerFX customer(work.State());
    customer.Insert();
    customer.Properties().SetCustomerNumber(number);
    customer.Properties().SetCustomerTypeNumber(AType);
    // Trimmed before the cut, so leading spaces use up none of the 50 characters; a name of 60
    // keeps its first 50.
    customer.Properties().SetLASTNAME(ALastName.trimmed().left(kNameLength));
    // A blank first name or phone is not set at all, rather than set to an empty text.
    if (AType != ctCompany && !AFirstName.trimmed().isEmpty())
        customer.Properties().SetFIRSTNAME(AFirstName.trimmed().left(kNameLength));
    if (!APhone.trimmed().isEmpty())
        customer.Properties().SetPHONENUMBER(APhone.trimmed().left(kPhoneLength));
    // The day comes from the hotel setup, not the computer's clock, and is stored as eight digits:
    // 5 March ends in "0305".
    const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    customer.Properties().SetESTABLISHDATE(today);
    customer.Properties().SetArchiveDate(today);
    customer.Properties().SetMARKASDELETED(0);
    customer.ExecSQL();
    work.Commit();
    return number;
}

} // namespace vendrix
