/*
 * Shows the loyalty dialogs to the rest of the program and hands back what was chosen in them. A
 * call is refused while a window of that kind is open; otherwise a form is filled from the
 * arguments, run through RunDialog, and its result cloned into the caller's dataset while the form
 * still exists. TLoyaltyLookupDialogs gives the customer search the same dialogs but boils the
 * answer down to a customer number, with 0 for none. RegisterLoyaltyForms installs that adapter
 * and the wait window, and registers factories that build the windows, two of them over sample
 * rows.
 */
#include "customers/lookup/ui/LoyaltyReservationComponent.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerMX.h"
#include "customers/addresses/ReservationAddressComponent.h"
#include "customers/geography/ZipCodeFX.h"
#include "customers/lookup/LookupServices.h"
#include "customers/lookup/ui/LoyaltyForms.h"
#include "forms/ScreenCursor.h"
#include "forms/TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace vendrix {

using namespace loyalty;

namespace {

// The frame of a loyalty dialog: the hourglass and AParent's painting held while
// it is made, then shown modally; its modal result.
template <class T>
int RunDialog(QWidget* AParent, bool ALockParent, bool ACenter, T& AForm)
{
    {
        // The inner block ends before ShowModal, so the cursor object is gone and the parent
        // paints again by the time the dialog is up.
        TScreenCursor cursor;
        cursor.Show(Qt::WaitCursor);
        if (ALockParent && AParent)
            TTForm::LockControlPaint(AParent, true);
        // Tests the same condition as the lock above, so the two calls stay paired, and runs even
        // when setting up the form throws.
        const auto unlock = qScopeGuard([&] {
            if (ALockParent && AParent)
                TTForm::LockControlPaint(AParent, false);
        });
        // Makes the form a window of its own although it has a parent. Changing window flags hides
        // a widget, so this has to come before it is shown.
        AForm.setWindowFlag(Qt::Dialog);
        if (ACenter && AParent)
            TTForm::CenterOverParent(AParent, &AForm);
    }
    return AForm.ShowModal();
}

// Takes the caller's pointer by reference, so a dataset made here is seen by the caller, who must
// free it. It is called once there is a result to store; after a cancel a null pointer is still
// null, and a dataset passed in is refilled rather than replaced.
template <class D>
D& ResultOf(D*& AResult)
{
    if (!AResult)
        AResult = new D;
    return *AResult;
}

QString CityOfZipCode(const QString& AZipCode, int ACountryNumber)
{
    // GetCity needs somewhere to report duplicates. The flag is not read, so the city it returns
    // is used even when the zip code has several.
    bool duplicates = false;
    return TZipCodeFX::GetCity(AZipCode, ACountryNumber, duplicates);
}

// While a loyalty call runs on its worker thread, the window thread shows this
// and keeps painting; nothing to close it by, it goes when the call is over.
void WaitForLoyaltyCall(const std::function<bool()>& ADone)
{
    // Returns at once without a QApplication, since widgets can't be made then, on a thread other
    // than the window thread, or when the call is already over. The cast comes first because it
    // also yields null when there is no application object, which the thread test would
    // dereference.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread() || ADone())
        return;
    const QString title = TbwrReservationComponent::tr("Zavu Vizidiv Rewards");
    TDialog::CheckOutsideUnit(title);
    // CustomizeWindowHint with just the title hint leaves out the system menu and the close
    // button. With no active window the parent is null and the window stands alone.
    QWidget window(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setObjectName(QStringLiteral("LoyaltyWaitWindow"));
    window.setWindowTitle(title);
    window.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(TbwrReservationComponent::tr("Waiting for the loyalty service..."), &window));
    QEventLoop loop;
    QTimer poll;
    // The end of the call is noticed at the next tick: one that takes 50 ms is seen at about 60
    // ms. ADone runs here on the window thread while the call is on another, so it must be a quick
    // check that can be made across threads.
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ADone())
            loop.quit();
    });
    poll.start();
    window.show();
    // This nested loop handles paint events until the poll quits it, while the modality keeps
    // input from the other windows. The window, loop and timer are locals and go when the function
    // returns.
    loop.exec();
}

// Holds no state, so one shared instance serves all callers. LookupMember runs its own form, while
// the other two go through TbwrReservationComponent and free the dataset it makes.
class TLoyaltyLookupDialogs : public ILoyaltyLookup {
public:
    int LookupMember(QObject* AOwner, const QString& AEmail, const QString& AFirstName, const QString& ALastName,
                     int AHotelCustomerNumber) override
    {
        if (AnyOpenLoyaltyWindow<TBWRLookup>())
            return 0;
        // An owner that is not a widget casts to null; the form then has no parent, and RunDialog
        // skips the locking and centring.
        TBWRLookup form(qobject_cast<QWidget*>(AOwner));
        form.SetHotelCustomerNumber(AHotelCustomerNumber);
        if (!AEmail.isEmpty())
            form.SetEMail(AEmail);
        else {
            form.SetFirstName(AFirstName);
            form.SetLastName(ALastName);
        }
        // OK without a member behind it counts as nothing chosen. The link is read here because
        // the form, a local, is destroyed on return. A member whose link is 0 looks the same to
        // the caller as a cancel.
        return RunDialog(qobject_cast<QWidget*>(AOwner), true, true, form) == mrOk && form.bwrDetail()
                   ? form.bwrDetail()->CustomerLink()
                   : 0;
    }
    int LookupCorporate(QObject* AOwner, const QString& ACompanyName, int AHotelCustomerNumber) override
    {
        TbwrCorporateDataset* result = nullptr;
        const bool chosen = TbwrReservationComponent::LookupCorporate(
            qobject_cast<QWidget*>(AOwner), AHotelCustomerNumber, QString(), ACompanyName, 0, result);
        // The pointer went in as null, so the dataset was made by ResultOf and belongs to this
        // method. After a cancel it is still null, which unique_ptr accepts.
        const std::unique_ptr<TbwrCorporateDataset> owned(result);
        return chosen ? result->CustomerLink() : 0;
    }
    int Enroll(QObject* AOwner, int AHotelCustomerNumber) override
    {
        TbwrDetailDataset* result = nullptr;
        // No reservation address is passed, so the form opens without prefilled guest data. The
        // link returned below is the customer number that Enroll stored in the dataset after
        // saving.
        const bool enrolled = TbwrReservationComponent::Enroll(qobject_cast<QWidget*>(AOwner), AHotelCustomerNumber,
                                                               nullptr, result);
        const std::unique_ptr<TbwrDetailDataset> owned(result);
        return enrolled ? result->CustomerLink() : 0;
    }
};

} // namespace

// Works in up to two dialogs: the enrolment, then a member lookup when the service answers that
// the e-mail address is taken. Both ways to success set enrolled and meet at the end, where the
// member is saved as a customer; otherwise AResult is left as it came in.
bool TbwrReservationComponent::Enroll(QWidget* AParent, int AHotelCustomerNumber,
                                      TReservationAddress* AReservationAddress, TbwrDetailDataset*& AResult)
{
    if (AnyOpenLoyaltyWindow<TbwrEnrollment>())
        return false;
    bool enrolled = false;
    // These outlive the enrolment form, which the block below destroys before the error message or
    // the lookup is shown.
    QString firstName, lastName, city, email, code, text;
    {
        TbwrEnrollment form(AParent);
        form.SetHotelCustomerNumber(AHotelCustomerNumber);
        if (AReservationAddress) {
            form.SetFirstname(AReservationAddress->FirstName());
            form.SetLastname(AReservationAddress->LastName());
            form.SetAddressType(1);
            form.SetAddress(1, AReservationAddress->Address1());
            form.SetAddress(2, AReservationAddress->Address2());
            form.SetAddress(3, AReservationAddress->Address3());
            form.SetCity(AReservationAddress->City());
            form.SetCountryNumber(AReservationAddress->CountryNumber());
            form.SetZipCode(AReservationAddress->ZipCode());
            form.SetEmailType(1);
            form.SetEmail(AReservationAddress->EMail());
            form.SetPhoneType(6);
            form.SetPhone(AReservationAddress->Phone());
        }
        if (RunDialog(AParent, AParent != nullptr, true, form) == mrOk) {
            TbwrDetailDataset& result = ResultOf(AResult);
            // Cloned, not pointed to, because the form is destroyed at the end of this block while
            // the caller keeps the result.
            result.CloneFrom(*form.ProfileSetResult());
            TDialog::MessageDLGCenter(
                AParent,
                TbwrReservationComponent::tr("Enrollment successfull.\nMembership ID: %1\nLoyalty level: %2")
                    .arg(result.MemberShipID(), result.LoyalLevel()),
                mtWarning, {mbOK});
            enrolled = true;
        }
        // Read whatever the outcome: a failed enrolment needs the error code, and the lookup
        // starts from what the form holds now, which may differ from the reservation's address.
        firstName = form.Firstname();
        lastName = form.Lastname();
        city = form.City();
        email = form.Email();
        code = form.ErrorCode();
        text = form.ErrorText();
    }
    // Three outcomes without a member: code 622 or 623 leads to the question, another code such as
    // 500 shows "Error: 500" with its text, and an empty code, as after a plain cancel, shows
    // nothing. Answering No to the question ends with false and no further message.
    if (!enrolled && (code == QLatin1String("622") || code == QLatin1String("623"))) {
        if (TDialog::MessageDLGCenter(
                AParent,
                TbwrReservationComponent::tr("A BWR member whit this email address already exists") + QLatin1Char('\n')
                    + TbwrReservationComponent::tr("Do you wish to perform a lookup?"),
                mtConfirmation, {mbYes, mbNo})
            == mrYes) {
            TBWRLookup lookup(AParent);
            lookup.SetHotelCustomerNumber(AHotelCustomerNumber);
            // Name, city and e-mail address are all passed on here, whereas LookupGuest leaves out
            // the name and city when it has an e-mail address.
            lookup.SetFirstName(firstName);
            lookup.SetLastName(lastName);
            lookup.SetCity(city);
            lookup.SetEMail(email);
            if (RunDialog(AParent, true, true, lookup) == mrOk && lookup.bwrDetail()) {
                ResultOf(AResult).CloneFrom(*lookup.bwrDetail());
                enrolled = true;
            }
        }
    } else if (!enrolled && !code.isEmpty())
        TDialog::MessageDLGCenter(AParent, TbwrReservationComponent::tr("Error: %1 %2").arg(code, text), mtError,
                                  {mbOK});
    if (enrolled) {
        // AResult can't be null here, since enrolled is set only after ResultOf has filled it.
        // Post must be in the row before the save, which takes the row as a whole.
        TbwrMemberRow row = AResult->MemberRow();
        row.Post = AResult->PostBack(row);
        const int customer = TCustomerMX::SaveBWRMemberToCustomer(row, 0);
        // Callers read the customer number from the dataset, so it must agree with the saved
        // customer. If the link is 0 and the save returns 5012, the row is edited to 5012; if it
        // already says 5012, it is left alone.
        if (AResult->CustomerLink() != customer) {
            AResult->Edit();
            AResult->SetCustomerLink(customer);
            AResult->Post();
        }
    }
    return enrolled;
}

// False means that a corporate lookup was open already, or that the user left without an account;
// AResult is then untouched, including a dataset the caller passed in.
bool TbwrReservationComponent::LookupCorporate(QWidget* AParent, int AHotelCustomerNumber, const QString& ACorporateID,
                                               const QString& ACorporateName, int ACustomerNumber,
                                               TbwrCorporateDataset*& AResult)
{
    if (AnyOpenLoyaltyWindow<TBWCorporateLookup>())
        return false;
    TBWCorporateLookup form(AParent);
    form.SetHotelCustomerNumber(AHotelCustomerNumber);
    form.SetCorporateID(ACorporateID);
    form.SetCorporateName(ACorporateName);
    form.SetCustomerNumber(ACustomerNumber);
    // The one dialog here that is not centred over its parent, though the parent's painting is
    // still held while it is set up.
    if (RunDialog(AParent, true, false, form) != mrOk || !form.bwCorporate())
        return false;
    ResultOf(AResult).CloneFrom(*form.bwCorporate());
    return true;
}

// Unlike Enroll, this saves no customer: it returns a copy of the chosen member and leaves storing
// it to the caller.
bool TbwrReservationComponent::LookupGuest(QWidget* AParent, int AHotelCustomerNumber,
                                           TReservationAddress* AReservationAddress, TbwrDetailDataset*& AResult)
{
    if (AnyOpenLoyaltyWindow<TBWRLookup>())
        return false;
    TBWRLookup form(AParent);
    form.SetHotelCustomerNumber(AHotelCustomerNumber);
    if (AReservationAddress) {
        // The e-mail address is used alone when there is one; name and city are the fallback. The
        // customer number is set below in both cases.
        if (!AReservationAddress->EMail().isEmpty())
            form.SetEMail(AReservationAddress->EMail());
        else {
            form.SetFirstName(AReservationAddress->FirstName());
            form.SetLastName(AReservationAddress->LastName());
            // An address with zip code 2900 and no city is searched with the city that the zip
            // code table gives for 2900 in the address's country.
            form.SetCity(AReservationAddress->City().isEmpty()
                             ? CityOfZipCode(AReservationAddress->ZipCode(), AReservationAddress->CountryNumber())
                             : AReservationAddress->City());
        }
        form.SetCustomerNumber(AReservationAddress->CustomerLink());
    }
    if (RunDialog(AParent, true, true, form) != mrOk || !form.bwrDetail())
        return false;
    ResultOf(AResult).CloneFrom(*form.bwrDetail());
    return true;
}

// Leaves the row posted in AReservationAddress, so a caller with its own dataset must still apply
// the updates.
bool TbwrReservationComponent::SaveBWRCustomerToReservation(TbwrDetailDataset& ABWRDataset,
                                                            TReservationAddress& AReservationAddress, int AGuestNumber)
{
    // Both datasets must be open and the member dataset must stand on a row; otherwise nothing in
    // the address is changed.
    if (!ABWRDataset.Active() || ABWRDataset.RecNo() < 0 || !AReservationAddress.Active())
        return false;
    // An existing guest address is overwritten in place, and just the first when there are
    // several. The two calls take guest number and address type in opposite order.
    if (AReservationAddress.GotoFirstAddress(atGuest, AGuestNumber))
        AReservationAddress.Edit();
    else
        AReservationAddress.Insert(AGuestNumber, atGuest);
    // The two-argument arg fills both places in one pass, so a percent sign inside a name is not
    // taken for a place marker. "Anna" and "Marie" give "Anna Marie".
    AReservationAddress.SetFirstName(QStringLiteral("%1 %2").arg(ABWRDataset.GivenName(), ABWRDataset.MiddleName()));
    AReservationAddress.SetLastName(ABWRDataset.Surname());
    AReservationAddress.SetInitial(ABWRDataset.NameSuffix());
    AReservationAddress.SetAddress1(ABWRDataset.AddressLine1());
    AReservationAddress.SetAddress2(ABWRDataset.AddressLine2());
    AReservationAddress.SetAddress3(ABWRDataset.AddressLine3());
    // The member carries a three-letter ISO code such as DNK, while the address keeps the
    // program's own code and number. Both are set from one conversion so that they agree; an empty
    // code gives number 0 without a lookup.
    const QString country = TCountryFX::CountryCodeFromISO3(ABWRDataset.Country());
    AReservationAddress.SetCountryCode(country);
    AReservationAddress.SetCountryNumber(country.isEmpty() ? 0 : TCountryFX::CountryNumber(country));
    AReservationAddress.SetZipCode(ABWRDataset.PostalCode());
    AReservationAddress.SetCity(ABWRDataset.CityName());
    AReservationAddress.SetPhone(ABWRDataset.PhoneNumber());
    AReservationAddress.SetEMail(ABWRDataset.EmailAddress());
    AReservationAddress.SetFK_BestWestern(ABWRDataset.PKBestWesternId());
    AReservationAddress.Post();
    return true;
}

// Opens the guest's addresses itself and lets the other overload fill the row.
bool TbwrReservationComponent::SaveBWRCustomerToReservation(TDbState* AState, TbwrDetailDataset& ABWRDataset,
                                                            int AReferenceNumber, int AGuestNumber)
{
    TReservationAddress address(AState);
    address.Open(AReferenceNumber, AGuestNumber, atGuest);
    // An empty set ends here with false, so this overload does not reach the insert in the one it
    // calls.
    if (address.Count() == 0)
        return false;
    if (!SaveBWRCustomerToReservation(ABWRDataset, address, AGuestNumber))
        return false;
    // The posted changes are sent on here; both returns of false above come before it and apply
    // nothing.
    address.ApplyUpdates();
    return true;
}

namespace {

// Rows owned by the window they are shown in.
template <class D>
D* RowsOf(QWidget* AForm)
{
    // The signal comes after the form's own destructor has run, so the form can use the rows until
    // its end. Callers must not delete them.
    auto* rows = new D;
    QObject::connect(AForm, &QObject::destroyed, [rows] { delete rows; });
    return rows;
}

void AddMember(TbwrSearchResultDataset& ARows, const char* AId, const char* AGiven, const char* ASurname,
               const char* ACity)
{
    ARows.Append();
    // The keys are dataset field names and must match them exactly; Append has to come before the
    // values and Post after them.
    const std::pair<const char*, QString> values[] = {
        {"MemberShipID", QString::fromLatin1(AId)},
        {"LoyalLevel", QStringLiteral("GOLD")},
        {"GivenName", QString::fromUtf8(AGiven)},
        {"Surname", QString::fromUtf8(ASurname)},
        {"AddressLine1", QStringLiteral("Strandvejen 12")},
        {"PostalCode", QStringLiteral("2900")},
        {"CityName", QString::fromUtf8(ACity)},
        {"Country", QStringLiteral("DNK")},
        {"EmailAddress", QStringLiteral("%1@example.dk").arg(QString::fromUtf8(AGiven).toLower())},
    };
    for (const auto& [field, value] : values)
        ARows.Put(QString::fromLatin1(field), value);
    ARows.Post();
}

// Adds one sample offer; Selected is true just for id 2, which makes the second offer the ticked
// one.
void AddOffer(TRowSet& ARows, int AId, const char* ATitle, const char* ACode, const char* ADescription)
{
    ARows.Append();
    ARows.SetFieldByName(QStringLiteral("Selected"), AId == 2);
    ARows.SetFieldByName(QStringLiteral("PromoID"), AId);
    ARows.SetFieldByName(QStringLiteral("PromoTitle"), QString::fromLatin1(ATitle));
    ARows.SetFieldByName(QStringLiteral("PromoCode"), QString::fromLatin1(ACode));
    ARows.SetFieldByName(QStringLiteral("PromoDesc"), QString::fromLatin1(ADescription));
    // A valid date with an empty QTime gives midnight at the start of that day.
    ARows.SetFieldByName(QStringLiteral("StartDate"), QDateTime(QDate(2026, 1, 1), QTime()));
    ARows.SetFieldByName(QStringLiteral("EndDate"), QDateTime(QDate(2026, 12, 31), QTime()));
    ARows.SetFieldByName(QStringLiteral("RegisterDate"), QDateTime(QDate(2026, 3, 1), QTime()));
    ARows.Post();
}

} // namespace

// Registering opens no window: each factory runs when its form is asked for. Forms are tied
// together by name, as TBWRLookupResult is to TBWRLookup, so a renamed form must be changed in
// both places.
void RegisterLoyaltyForms()
{
    TFormRegistry::Register(QStringLiteral("TBWRLookup"),
                            {{"TCustomerSearchForm", "OKButton", false, "the Zavu Vizidiv Reward search chosen"}},
                            [](QWidget* AParent) { return new TBWRLookup(AParent); });
    TFormRegistry::Register(QStringLiteral("TbwrEnrollment"), {{"TCustomerSearchForm", "btnBWREnroll"}},
                            [](QWidget* AParent) { return new TbwrEnrollment(AParent); });
    TFormRegistry::Register(QStringLiteral("TBWCorporateLookup"),
                            {{"TCustomerSearchForm", "OKButton", false, "the Zavu Vizidiv Corporate search chosen"}},
                            [](QWidget* AParent) { return new TBWCorporateLookup(AParent); });
    // Three members found by the name "Hansen".
    TFormRegistry::Register(
        QStringLiteral("TBWRLookupResult"),
        {{"TBWRLookup", "bbOk", false, "a member the loyalty service finds by the e-mail address typed"}},
        [](QWidget* AParent) {
            auto* form = new TBWRLookupResult(AParent);
            auto* rows = RowsOf<TbwrSearchResultDataset>(form);
            AddMember(*rows, "6006630000000017", "Anna", "Hansen", "Hellerup");
            AddMember(*rows, "6006630000000025", "Bo", "Hansen", "Odense");
            AddMember(*rows, "6006630000000033", "Ida", "Hansen", "Aarhus");
            // Appending leaves the dataset on Ida, the last row, so it goes back to Anna before
            // the form gets it. The form works on this same dataset, which RowsOf keeps until the
            // form is destroyed.
            rows->First();
            form->SetProfiles(rows);
            return form;
        });
    // Three offers, the second ticked.
    TFormRegistry::Register(QStringLiteral("TbwrSpecialOffer"),
                            {{"TbwrEnrollment", "bbOk", false,
                              "a member enrolled: the cashier's front desk id, the new member's name, e-mail address, "
                              "phone, address, country and city typed, and Show Promotions ticked"}},
                            [](QWidget* AParent) {
                                auto* form = new TbwrSpecialOffer(AParent);
                                // TRowSet needs its field list when it is made, which RowsOf can't
                                // pass, so the rows are tied to the form's end by hand.
                                auto* rows = new TRowSet(PromotionFields());
                                QObject::connect(form, &QObject::destroyed, [rows] { delete rows; });
                                AddOffer(*rows, 1, "Double points", "DBL26",
                                         "Twice the points for every night this spring.");
                                AddOffer(*rows, 2, "Weekend bonus", "WKND", "1000 points for a weekend stay.");
                                AddOffer(*rows, 3, "Welcome gift", "WELC", "A gift at the first stay.");
                                rows->First();
                                form->SetPromotions(rows);
                                return form;
                            });
    TLoyaltyLookup::Install(std::make_shared<TLoyaltyLookupDialogs>());
    // The hook may be called from other threads or without a window system, which is why
    // WaitForLoyaltyCall tests for both itself.
    SetLoyaltyWaitWindow(&WaitForLoyaltyCall);
}

} // namespace vendrix
