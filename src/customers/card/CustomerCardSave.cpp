// The card's checks, its field write and its save: one unit of work "TKunde.Save"
// holds the row (a new customer's number drawn in it), its per-hotel rows, the
// online login, the log entries and every page's writer, and is committed only
// when all of them wrote, with the user's recent customers. What happens outside
// the database (the number-series window) follows the commit.

#include "customers/card/CustomerCardXX.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/TextCipher.h"
#include "core/Validation.h"
#include "customers/CustomerComponent.h"
#include "customers/card/CardAgreements.h"
#include "customers/CustomerFX.h"
#include "customers/online/InetCustomerMX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/log/UniversalLogMX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

namespace vendrix {

namespace {

// The translation context for each Tr call in this file. Under another name the lookups would find
// no entry, and Qt would return the English literal instead.
const char* const kContext = "TCustomerCardXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The handler given here sends nothing: it only notes how many changes stayed unsent, and does
// nothing at all when there is no global log. It reports no failure, so a save goes on without a
// channel.
TServicePoint<TCardProfileChanges> profileChanges(
    "customers card: profile changes", "channel", [](TDbState*, const QList<TCardProfileChange>& AChanges) {
        if (GetGlobalLog())
            Log().Add(letInfo, QStringLiteral("TCustomerCardXX.ProfileChanges"),
                      QStringLiteral("No channel link: %1 profile change(s) not sent").arg(AChanges.size()));
    });

bool Setting(TSetting ASetting)
{
    return THotelSetupTX::SettingBool(ASetting, 0);
}

// AText is a copy, so removing in place leaves the caller's string alone. Only the plain space
// goes: "12 34 5" becomes "12345", while a tab or a no-break space stays and fails a later number
// check.
QString WithoutBlanks(QString AText)
{
    return AText.remove(QLatin1Char(' '));
}

bool HasType(TChosenType AType, std::initializer_list<TChosenType> ATypes)
{
    return std::find(ATypes.begin(), ATypes.end(), AType) != ATypes.end();
}

} // namespace

// Hands out the file-level object by reference, so a handler installed through it is the one Save
// calls.
TServicePoint<TCardProfileChanges>& TCustomerCardXX::ProfileChanges()
{
    return profileChanges;
}

// Each literal is also its own translation key. A text changed here has to change in the same way
// where it is shown, or the two no longer name the same translation.
QStringList TCustomerCardXX::SaveTexts()
{
    return {Tr("Login must be specified or password removed"),
            Tr("Password must be specified or login removed"),
            Tr("Login must be a valid mail address"),
            Tr("Last name must be specified"),
            Tr("Name must be speficied"),
            Tr("Debtor account must be specified"),
            Tr("Only numbers between -2147483648 and 2147483647 allowed"),
            Tr("Countrycode must be specified"),
            Tr("Zipcode must be specified"),
            Tr("Sales person must be specified"),
            Tr("%1 must be specified"),
            Tr("Debitor account must be specified"),
            Tr("Phonenumber must be specified"),
            Tr("Mail address must be specified or check box checked off"),
            Tr("Have you resolved the newsletter issue?"),
            Tr("The customer is no longer locked by this card. Nothing was saved."),
            Tr("The customer was not saved:\r\n%1"),
            Tr("Are you sure you wish to reactivate this customer?"),
            Tr("This Sales Channel cannot be marked as deleted\r\nThere are active reservations\r\n\r\nPlease "
               "contact Lumivert within office hours"),
            Tr("Are you sure you wish to deactivate this customer?"),
            Tr("Do you wish to deactivate all the linked contact persons?"),
            Tr("Do you wish to reactivate all the linked contact persons?"),
            Tr("%1 is required"),
            Tr("%1 is invalid (%2)"),
            Tr("%1 appears to be invalid (%2).\r\n\r\nClick OK to confirm that the number is correct.\r\nClick "
               "CANCEL to modify the number"),
            Tr("&Reactivate"),
            Tr("Reactivates the customer from a deactivated status"),
            Tr("&Deactivate"),
            Tr("Deactivates the customer"),
            Tr("The customer has been modified. Save changes before exiting?")};
}

// Records the failure but doesn't stop the caller, which still has to return false itself. An
// empty text marks the control without opening a dialog, as after a question the user has just
// answered.
void TCustomerCardXX::Fail(const QString& AControl, const QString& AText)
{
    FFailedControl = AControl;
    FErrorCode = true;
    if (!AText.isEmpty())
        TDialog::MessageDLGCenter(nullptr, AText, mtInformation, {mbOK});
}

// Only an explicit Yes counts as consent; any other result of the dialog, such as closing it, is
// taken as No.
bool TCustomerCardXX::Ask(const QString& AText)
{
    return TDialog::MessageDLGCenter(nullptr, AText, mtConfirmation, {mbYes, mbNo}, mrNo, 0) == mrYes;
}

// Builds the input the card would deliver if the user changed nothing. With a loaded row the
// classification and agreements come from FCustomer, otherwise from the header and the settings.
// The stored online password isn't filled in, which fits the check in ValidateInputAndAssign that
// needs none typed when one is set.
TCardInput TCustomerCardXX::InputAsLoaded() const
{
    TCardInput in;
    const TCardHeader& h = FHeader;
    in.OnlineLogin = h.OnlineLogin;
    in.LastName = h.LastName;
    in.FirstName = h.FirstName;
    in.MiddleName = h.MiddleName;
    in.Suffix = h.Suffix;
    in.JobTitle = h.JobTitle;
    in.GenderTitle = h.GenderTitle;
    in.Address1 = h.Address1;
    in.Address2 = h.Address2;
    in.Address3 = h.Address3;
    in.ZipCode = h.ZipCode;
    in.City = h.City;
    // Zero or less means no country, and -1 is the input's value for nothing selected.
    in.CountryNumber = h.CountryNumber > 0 ? h.CountryNumber : -1;
    in.ExternDebitor = h.ExternDebitor;
    in.PassPort = h.PassPort;
    in.NBDate = h.NBDate;
    in.CVRSE = h.CVRSE;
    in.IATANumber = h.IATANumber;
    in.MemberCard = h.MemberCard;
    in.WindaId = h.WindaId;
    in.IsSmoker = h.IsSmoker;
    in.HotelNumber = h.HotelNumber;
    in.LocalHotel = h.LocalHotel;
    in.DIBSHotelID = h.DIBSHotelID;
    in.Phone = h.Phone;
    in.Mobile = h.Mobile;
    in.Fax = h.Fax;
    in.Web = h.Web;
    in.NotWanted = h.NotWanted;
    in.PDFConversion = h.PDFConversion;
    in.DoAnonymize = h.DoAnonymize;
    in.BlockGDPRMails = h.BlockGDPRMails;
    if (const TCustomer* c = FCustomer.get()) {
        // Stored numbers use 0 for none, the input uses -1: 7 stays 7, 0 becomes -1. The
        // required-field checks test for values below zero, so a 0 passed on unchanged would count
        // as a choice.
        const auto selected = [](int AValue) { return AValue > 0 ? AValue : -1; };
        in.Region = selected(c->Region());
        in.DebtorAccount = c->DebtorAccount();
        in.Salesman = selected(c->SalesmanNumber());
        in.Segment = selected(c->SegmentNumber());
        in.PointOfSale = selected(c->PointOfSaleNumber());
        in.Purpose = selected(c->PurposeCodeNumber());
        in.GuestType = selected(c->GuestTypeNumber());
        // Payment terms travel as text because the user types them; StoredPaymentTerm turns them
        // back into numbers on save.
        in.PaymentMonth = QString::number(c->PaymentAfterMonth());
        in.PaymentDays = QString::number(c->PaymentAfterDays());
        in.LedgerType = selected(c->LedgerWareNumber());
        in.Language = selected(c->Language());
        in.Flags[0] = c->FlagA();
        in.Flags[1] = c->FlagB();
        in.Flags[2] = c->FlagC();
        in.Flags[3] = c->FlagD();
        in.Digicode = c->Digicode();
        in.SplitBill = c->SplitBillNumber();
        in.PaymentType = c->PaymentTypeWareNumber();
        in.BonusPayment = c->BonusPaymentNumber();
        in.BillType = c->BillTypeNumber();
        in.InvoiceFee = c->InvoiceFee() != 0;
        in.Yield = c->YieldNumber();
        in.EfMappingRule = c->EfMappingRule();
        in.Allow3rdPartyReservations = c->Allow3rdPartyReservations();
        in.OwnerCalcInclVAT = c->OwnerCalcVATIncluded();
        in.CreditMax = c->CreditMax();
        in.Currency = selected(c->Currency());
        in.PaymentAtCheckin = c->PaymentAtCheckin();
        in.OnlineBookingAllowed = c->OnlineBookingAllowed();
        // A column without a value is told apart from a stored 0 by handing on -1. SetOnlineMode
        // relies on this to leave such a column empty when nothing was changed.
        in.OnlineRates = c->Value(ccOnlineRates).isNull() ? -1 : c->OnlineRates();
        in.OnlineAvailability = c->Value(ccOnlineAvailability).isNull() ? -1 : c->OnlineAvailability();
        in.BillDevice = int(c->DeviceType());
    } else {
        // Without a row the header supplies the preselection, under the same rule that zero or
        // less means nothing selected.
        in.Salesman = h.Salesman > 0 ? h.Salesman : -1;
        in.PointOfSale = h.PointOfSale > 0 ? h.PointOfSale : -1;
        in.Segment = h.Segment > 0 ? h.Segment : -1;
        in.Purpose = h.Purpose > 0 ? h.Purpose : -1;
        in.GuestType = h.GuestType > 0 ? h.GuestType : -1;
        // A new customer's agreements start from the settings' defaults.
        const TCardPaymentDefaults defaults = TCardAgreements::NewCustomerPaymentDefaults(CustomerType);
        in.PaymentType = defaults.PaymentType;
        in.SplitBill = defaults.SplitBill;
        in.PaymentMonth = QString::number(defaults.Months);
        in.PaymentDays = QString::number(defaults.Days);
        in.InvoiceFee = THotelSetupTX::SettingInt(hsInvoiceFee, 0) == 1;
    }
    return in;
}

// Runs the checks in a fixed order and stops at the first failure, so the order decides which
// message the user sees. Values are collected in a local and reach FValues only when all checks
// passed; a refused input therefore leaves the earlier FValues in place. FProfileChanges is filled
// on the way, and is emptied at the start of the next run.
bool TCustomerCardXX::ValidateInputAndAssign(const TCardInput& AInput)
{
    // Clears what an earlier attempt left behind, so neither its failed control or tab nor its
    // profile changes show up in this one.
    FErrorCode = false;
    FFailedControl.clear();
    FFailedTab.reset();
    FProfileChanges.clear();
    TCardValues v;
    const TChosenType type = CustomerType;
    const bool newCustomer = NewCustomer;

    // 1. The online login.
    v.InetLogin = AInput.OnlineLogin.trimmed();
    v.InetPassWord = AInput.OnlinePassword.trimmed();
    // With this setting off, login and password pass unchecked. Save tests the same setting and
    // then doesn't write them either.
    if (Setting(hsEnableInetLogin)) {
        if (!v.InetPassWord.isEmpty() && v.InetLogin.isEmpty()) {
            Fail(QStringLiteral("edtOnlineLogin"), Tr("Login must be specified or password removed"));
            return false;
        }
        // A stored password is never shown: a login that has one needs none typed.
        if (v.InetPassWord.isEmpty() && !v.InetLogin.isEmpty() && !FHeader.OnlinePasswordSet) {
            Fail(QStringLiteral("edtOnlinePassword"), Tr("Password must be specified or login removed"));
            return false;
        }
        // New and existing customers have separate settings. An unchanged login is exempt: a
        // stored "hansen" can still be saved under the mail rule, but changing it to "hansen2" is
        // refused.
        const bool mustBeMail = Setting(newCustomer ? hsForceInetLoginAsEmailNewCustomer
                                                    : hsForceInetLoginAsEmailExistingCustomer);
        if (mustBeMail && !v.InetLogin.isEmpty() && v.InetLogin != FHeader.OnlineLogin
            && !TString::ValidEmailAddress(v.InetLogin)) {
            Fail(QStringLiteral("edtOnlineLogin"), Tr("Login must be a valid mail address"));
            return false;
        }
    }
    // 2. The name.
    if (AInput.LastName.isEmpty() && AInput.LastNameEnabled) {
        // The text depends on the type, since guests and contact persons have a last name and the
        // others just a name. A disabled name field isn't checked.
        Fail(QStringLiteral("edtLastName"), HasType(type, {ctGuest, ctContactPerson})
                                                ? Tr("Last name must be specified")
                                                : Tr("Name must be speficied"));
        return false;
    }
    // 3.
    v.Region = std::max(AInput.Region, 0);
    // 4. The external debtor number.
    const QString externDebitor = WithoutBlanks(AInput.ExternDebitor);
    if (Setting(hsForceOnDebitorNumber) && type == ctCompany && externDebitor.isEmpty()) {
        Fail(QStringLiteral("edtExternDebitor"), Tr("Debtor account must be specified"));
        return false;
    }
    bool number = false;
    // toInt clears the flag both for text that isn't a number and for a number beyond 32 bits, so
    // "3 000 000 000" is refused after its blanks are removed. An empty field clears it too, which
    // is why emptiness is tested separately and stored as 0.
    const int externNumber = externDebitor.toInt(&number);
    if (!externDebitor.isEmpty() && !number) {
        Fail(QStringLiteral("edtExternDebitor"), Tr("Only numbers between -2147483648 and 2147483647 allowed"));
        return false;
    }
    v.ExternDebitor = externDebitor.isEmpty() ? 0 : externNumber;
    // A contact person has no debtor account: whatever the field holds, an empty one is written to
    // the row.
    v.DebtorAccount = type == ctContactPerson ? QString() : WithoutBlanks(AInput.DebtorAccount);
    v.PassportNumber = AInput.PassPort;
    // 5. The country.
    if (AInput.CountryText.trimmed().isEmpty() && AInput.CountryEnabled && (!MultiSelect || FieldChanged(cfCountry))) {
        // On a card of several customers an empty field is an error only if the user changed it,
        // as it may just stand for differing values. The salesman and the classification lists
        // follow the same rule.
        Fail(QStringLiteral("cbxCountry"), Tr("Countrycode must be specified"));
        return false;
    }
    v.CountryCodeStr = AInput.CountryText;
    // 6. The zip code.
    if (AInput.ZipCode.trimmed().isEmpty() && THotelSetupTX::Setting(hsForceOnZipCode, 0) == QLatin1String("1")) {
        Fail(QStringLiteral("EditZipCode"), Tr("Zipcode must be specified"));
        return false;
    }
    v.ZipCode = AInput.ZipCode.trimmed();
    v.City = AInput.City.trimmed();
    // Only a negative index means no title. Index 0 is a real entry and is stored as "0".
    v.GenderTitle = AInput.GenderTitle < 0 ? QString() : QString::number(AInput.GenderTitle);
    v.CompanyNumber = AInput.CVRSE.trimmed();
    v.IATANumber = AInput.IATANumber.trimmed();
    // 7. The salesman, always.
    if (AInput.Salesman < 0 && (!MultiSelect || FieldChanged(cfSalesman))) {
        Fail(QStringLiteral("cbxSalesman"), Tr("Sales person must be specified"));
        return false;
    }
    // 8. The classification lists the settings require.
    const struct {
        TSetting Required;
        int Selected;
        TCardField Field;
        const char* Control;
        QString (*Header)();
    } lists[] = {
        {hsForceOnSegment, AInput.Segment, cfSegment, "cbxSegment", [] { return THeader::GetSegmentHeader(true); }},
        {hsForceOnPos, AInput.PointOfSale, cfPOS, "cbxPOS", [] { return THeader::GetPOSHeader(false, true); }},
        {hsPurposeCode, AInput.Purpose, cfPurpose, "cbxPurpose", [] { return THeader::GetPurposeHeader(false, true); }},
        {hsGuestType, AInput.GuestType, cfGuestType, "cbxGuestType", [] { return THeader::GetGuestTypeHeader(true); }},
    };
    // The first missing entry in table order is reported. The setting is read only for a list
    // without a selection, and the header function is called only when its text is needed for the
    // message.
    for (const auto& list : lists)
        if (list.Selected < 0 && Setting(list.Required) && (!MultiSelect || FieldChanged(list.Field))) {
            Fail(QLatin1String(list.Control), Tr("%1 must be specified").arg(list.Header()));
            return false;
        }
    // 9. The date of birth without the locale's separators, and the card number.
    v.NBDate = AInput.NBDate;
    // With "." as the separator, "24.12.1980" becomes "24121980". Only the current locale's
    // separator is removed; other characters stay as typed.
    v.NBDate.remove(TFormatSettings::Current().DateSeparator, Qt::CaseInsensitive);
    v.NBDateCard = AInput.MemberCard;
    // 10. The agreements of the page shown for the type.
    const bool agreements = type >= ctGuest && type <= ctSalesChannel;
    if (agreements) {
        v.PaymentMethodMonth = AInput.PaymentMonth;
        v.PaymentMethodDays = AInput.PaymentDays;
        // Unlike the classification lists, an agreement list without a selection does reach the
        // row: -1 becomes 0 here, and the 0 is written over the stored number.
        v.LedgerTypeNumber = std::max(AInput.LedgerType, 0);
        v.AggrementLedgerTypeWareNumber = v.LedgerTypeNumber;
        v.BillTypeNumber = std::max(AInput.BillType, 0);
        v.SplitBillNumber = std::max(AInput.SplitBill, 0);
        v.ComboBoxPaymentTypeWareNumber = std::max(AInput.PaymentType, 0);
        v.BonusPaymentWareNumber = std::max(AInput.BonusPayment, 0);
        v.InvoiceFee = AInput.InvoiceFee ? 1 : 0;
        if (type == ctGuest)
            v.WindaId = AInput.WindaId.trimmed();
        if (type == ctSalesChannel && newCustomer && CardUser().MasterLogin) {
            // Filled only for a new sales channel entered by a master login, the same condition
            // under which the number is written to the row. Text that isn't a number gives -1.
            const int hotel = AInput.HotelNumber.trimmed().toInt(&number);
            v.HotelNumber = number ? hotel : -1;
        }
    }
    // 11. A debtor account where the settings require one for the type (bit of the type).
    const int ledgerLoaded = FCustomer ? FCustomer->LedgerWareNumber() : 0;
    const QString debtorLoaded = FCustomer ? FCustomer->DebtorAccount() : QString();
    // The setting is a bit mask indexed by the type's number: a value of 6 (binary 110) covers the
    // types numbered 1 and 2. An existing customer whose account was already empty still passes
    // while the ledger type is unchanged. Clearing a stored account, or choosing another ledger
    // type without an account, is refused.
    if (v.DebtorAccount.isEmpty() && HasType(type, {ctGuest, ctCompany, ctAgency, ctAgent})
        && (THotelSetupTX::SettingInt(hsCustomerDebitorAccountRequired, 0) & (1 << int(type))) != 0
        && v.AggrementLedgerTypeWareNumber > 0
        && (newCustomer || v.DebtorAccount != debtorLoaded || v.AggrementLedgerTypeWareNumber != ledgerLoaded)) {
        Fail(type == ctGuest ? QStringLiteral("edtDebtorGuest") : QStringLiteral("edtDebtor"),
             Tr("Debitor account must be specified"));
        return false;
    }
    // 13. The phone the settings require.
    const QString phone = AInput.Phone.trimmed();
    const QString mobile = AInput.Mobile.trimmed();
    const int phoneMode = PhoneCheckMode();
    // Mode 1 accepts either a landline or a mobile, mode 2 insists on the landline, and other
    // modes require nothing. A card of several customers is exempt.
    if (!MultiSelect
        && ((phoneMode == 1 && phone.isEmpty() && mobile.isEmpty()) || (phoneMode == 2 && phone.isEmpty()))) {
        Fail(QStringLiteral("edtPhone"), Tr("Phonenumber must be specified"));
        return false;
    }
    // 14. A new landline passes the check for the customer's country.
    if (!phone.isEmpty() && (newCustomer || phone != FHeader.Phone)
        && !ValidatePhoneNumber(AInput.PhoneCaption, phone, AInput.CountryText, false)) {
        // No text is passed, so Fail only marks the field. A stored number that wasn't edited
        // never gets here, and so can't block the save of another field.
        Fail(QStringLiteral("edtPhone"), QString());
        return false;
    }
    v.CustomerPhoneNumber = phone;
    // 15. The mail address.
    if (AInput.Mail.trimmed().isEmpty() && Setting(hsEmailCustomerRequired)) {
        // If a mail address is wanted, its absence is an error. Otherwise the save goes on, and
        // LogNoMail makes Save record that the customer was stored without an address.
        if (AInput.MailWanted) {
            Fail(QStringLiteral("edtEmail"), Tr("Mail address must be specified or check box checked off"));
            return false;
        }
        v.LogNoMail = true;
    }
    // 16. The newsletter question of a new customer.
    if (newCustomer && Setting(hsNoNewsQuestion) && !AInput.NewsletterConsentChanged
        && !Ask(Tr("Have you resolved the newsletter issue?"))) {
        // The user has just answered No, so no further message is shown. There is no single
        // control to correct, and the failed tab tells the card where to go instead.
        Fail(QString(), QString());
        FFailedTab = ctbGDPR;
        return false;
    }
    // 17. The channel hears of the profile after the save's commit, never before.
    if (AInput.NewsletterConsentChanged)
        FProfileChanges << TCardProfileChange{CustomerNumber, QString()};
    // 18. A new mobile passes the same check; then the rest of the header.
    if (!mobile.isEmpty() && (newCustomer || mobile != FHeader.Mobile)
        && !ValidatePhoneNumber(AInput.MobileCaption, mobile, AInput.CountryText, false)) {
        Fail(QStringLiteral("edtMobile"), QString());
        return false;
    }
    v.CustomerCellPhoneNumber = mobile;
    v.CustomerFaxNumber = AInput.Fax.trimmed();
    v.CustomerWeb = AInput.Web.trimmed();
    v.PDFConversion = AInput.PDFConversion;
    v.ForceAnonymization = AInput.DoAnonymize;
    v.GDPRMailBlocked = AInput.BlockGDPRMails;
    v.PaymentAtCheckin = AInput.PaymentAtCheckin;
    v.OnlineBookingAllowed = AInput.OnlineBookingAllowed;
    // 19. The bill device.
    if (AInput.BillDevice >= 0 && (!MultiSelect || FieldChanged(cfBillDevice)))
        v.DeviceType = AInput.BillDevice;
    // FValues is replaced in one step, after the last check.
    FValues = v;
    return true;
}

// Expects a row already in insert or edit state and a successful ValidateInputAndAssign, because
// it mixes the prepared FValues with raw fields of the same input. It only sets columns; posting
// and applying are left to Save.
void TCustomerCardXX::FieldValuesIntoCustomer(TCustomer& ARow, const TCardInput& AInput, const QString& AMode)
{
    Q_UNUSED(AMode);
    const TCardValues& v = FValues;
    const TChosenType type = CustomerType;
    const QDate today = THotelSetupTX::SystemDateGet();
    if (NewCustomer)
        ARow.SetEstablishDate(today);
    ARow.SetArchiveDate(today);
    ARow.SetGenderTitle(v.GenderTitle);
    ARow.SetTitle(AInput.JobTitle.trimmed());
    ARow.SetFirstName(AInput.FirstName.trimmed());
    ARow.SetMiddleName(AInput.MiddleName.trimmed());
    ARow.SetLastName(AInput.LastName.trimmed());
    ARow.SetSuffix(AInput.Suffix.trimmed());
    ARow.SetAddress1(AInput.Address1.trimmed());
    ARow.SetAddress2(AInput.Address2.trimmed());
    ARow.SetAddress3(AInput.Address3.trimmed());
    ARow.SetRegion(v.Region);
    ARow.SetWindaId(AInput.WindaId);
    // Must run before the mark is set below, since it reads the row's old mark. The date is thus
    // written only on the change to deactivated, and a customer who already was keeps the first
    // date.
    if (FMarkAsDeleted && !ARow.MarkAsDeleted())
        ARow.SetDeletedDate(today);
    ARow.SetMarkAsDeleted(FMarkAsDeleted);
    ARow.SetPDFConversion(v.PDFConversion);
    ARow.SetForceAnonymization(v.ForceAnonymization);
    ARow.SetGDPRMailBlocked(v.GDPRMailBlocked);
    ARow.SetPaymentAtCheckin(v.PaymentAtCheckin);
    ARow.SetOnlineBookingAllowed(v.OnlineBookingAllowed);
    SetOnlineMode(ARow, ccOnlineRates, AInput.OnlineRates);
    SetOnlineMode(ARow, ccOnlineAvailability, AInput.OnlineAvailability);
    ARow.SetPhoneNumber(v.CustomerPhoneNumber);
    ARow.SetCellPhoneNumber(v.CustomerCellPhoneNumber);
    ARow.SetFaxNumber(v.CustomerFaxNumber);
    ARow.SetWWWAddress(v.CustomerWeb);
    ARow.SetDebtorAccount(v.DebtorAccount);
    // A negative device means none was taken over from the input, and the row keeps its own.
    if (v.DeviceType >= 0)
        ARow.SetDeviceType(TOutputDevice(v.DeviceType));
    // "No city found" is a display text, not a city, and must not be stored as the customer's own
    // city name.
    ARow.SetCityOverwrite(v.City == QLatin1String("No city found") ? QString() : v.City);
    ARow.SetZipCodeOverwrite(v.ZipCode);
    // A list without a selection leaves the stored value.
    const auto selected = [&](int ASelection, void (TCustomer::*ASetter)(int)) {
        if (ASelection >= 0)
            (ARow.*ASetter)(ASelection);
    };
    selected(AInput.Salesman, &TCustomer::SetSalesmanNumber);
    selected(AInput.Segment, &TCustomer::SetSegmentNumber);
    selected(AInput.PointOfSale, &TCustomer::SetPointOfSaleNumber);
    selected(AInput.Purpose, &TCustomer::SetPurposeCodeNumber);
    selected(AInput.GuestType, &TCustomer::SetGuestTypeNumber);
    ARow.SetCountryNumber(AInput.CountryNumber);
    // Without a selection, or with the list disabled, the language is stored as 0, which
    // InputAsLoaded shows as nothing selected again.
    ARow.SetLanguage(AInput.LanguageEnabled && AInput.Language > 0 ? AInput.Language : 0);
    // An empty field leaves a column without a value as it is.
    const auto text = [&ARow](TCustomerColumn AColumn, const QString& AText) {
        // A null value converts to empty text, so null and an empty field compare as equal and
        // nothing is written. Setting the column regardless would turn null into an empty string.
        if (ARow.Value(AColumn).toString() != AText)
            ARow.SetValue(AColumn, AText);
    };
    const TCustomerColumn flags[] = {ccFlagA, ccFlagB, ccFlagC, ccFlagD};
    for (int i = 0; i < 4; ++i)
        text(flags[i], AInput.Flags[i].trimmed());
    // A hidden field says nothing about the stored code, so the column is only touched when the
    // user could see it.
    if (AInput.DigicodeShown)
        text(ccDigicode, AInput.Digicode.trimmed());
    if (type >= ctGuest && type <= ctSalesChannel) {
        ARow.SetNBDate(v.NBDate);
        ARow.SetSplitBillNumber(v.SplitBillNumber);
        ARow.SetPaymentTypeWareNumber(v.ComboBoxPaymentTypeWareNumber);
        ARow.SetLedgerWareNumber(v.AggrementLedgerTypeWareNumber);
        ARow.SetBonusPaymentNumber(v.BonusPaymentWareNumber);
        ARow.SetPaymentAfterDays(StoredPaymentTerm(v.PaymentMethodDays));
        ARow.SetPaymentAfterMonth(StoredPaymentTerm(v.PaymentMethodMonth));
        ARow.SetCreditMax(AInput.CreditMax);
        // A guest's currency is never written here; for the other types -1 leaves the stored one.
        if (type != ctGuest && AInput.Currency >= 0)
            ARow.SetCurrency(AInput.Currency);
    }
    if (type >= ctGuest && type <= ctSalesChannel) {
        ARow.SetBillTypeNumber(v.BillTypeNumber);
        if (!(ARow.EfMappingRule() == AInput.EfMappingRule))
            ARow.SetEfMappingRule(AInput.EfMappingRule);
        ARow.SetInvoiceFee(v.InvoiceFee);
    }
    WriteHotelValues(ARow);
    ARow.SetCompanyNumber(v.CompanyNumber);
    ARow.SetIATANumber(v.IATANumber);
    ARow.SetExternDebitorNumber(v.ExternDebitor);
    // The card shows a member card masked to a user who may not see it: only a
    // number the user typed is stored.
    if (v.NBDateCard != FHeader.MemberCard) {
        // An empty number is stored as it is, so a cleared card leaves an empty column and not the
        // encryption of an empty text. With the mapping setting on, the number is stored readable;
        // otherwise it is encrypted with the current key.
        if (v.NBDateCard.isEmpty() || Setting(hsMapMemberCardToAltResNo))
            ARow.SetMemberCardNumber(v.NBDateCard);
        else
            ARow.SetMemberCardNumber(EncryptText(v.NBDateCard, TCipherKeys::Installed().Current));
    }
    ARow.SetNotWanted(AInput.NotWanted);
    if (type != ctContactPerson) {
        // A negative number leaves the stored one, and an equal number isn't set again.
        if (AInput.Yield >= 0 && ARow.YieldNumber() != AInput.Yield)
            ARow.SetYieldNumber(AInput.Yield);
        ARow.SetAllow3rdPartyReservations(AInput.Allow3rdPartyReservations);
        ARow.SetOwnerCalcVATIncluded(AInput.OwnerCalcInclVAT);
    }
    switch (type) {
    case ctGuest:
        ARow.SetPassPortNumber(v.PassportNumber);
        ARow.SetWindaId(v.WindaId);
        ARow.SetIsSmoker(TSmokerStatus(AInput.IsSmoker));
        break;
    case ctSalesChannel: {
        ARow.SetLocalHotel(AInput.LocalHotel);
        // Repeats the condition from validation, as v.HotelNumber was filled only under it. An
        // existing sales channel never has its hotel number changed here.
        if (NewCustomer && CardUser().MasterLogin)
            ARow.SetHotelNumber(v.HotelNumber);
        bool number = false;
        // Unlike the external debtor number, text that isn't a number raises no message and is
        // stored as 0.
        const int dibs = AInput.DIBSHotelID.trimmed().toInt(&number);
        ARow.SetDIBSHotelID(number ? dibs : 0);
        break;
    }
    default:
        break;
    }
}

// Reads a typed term without ever failing: "" and "-5" give 0, "14" gives 14 and "40000" gives
// 32767. Parsing in 64 bits lets a number such as 3000000000 reach the cap, where a 32-bit parse
// would reject it and yield 0.
int TCustomerCardXX::StoredPaymentTerm(const QString& AText)
{
    bool number = false;
    const qlonglong value = AText.trimmed().toLongLong(&number);
    if (!number || value < 1)
        return 0;
    return int(std::min<qlonglong>(value, 32767));
}

void TCustomerCardXX::SetOnlineMode(TCustomer& ARow, int AColumn, int AMode)
{
    const QVariant stored = ARow.Value(TCustomerColumn(AColumn));
    // A null column is written only for a mode other than -1, a filled one only when the mode
    // differs. Null with -1 stays null, null with 0 becomes 0, and 1 with 1 is left alone.
    if (stored.isNull() ? AMode != -1 : stored.toInt() != AMode)
        ARow.SetValue(TCustomerColumn(AColumn), AMode);
}

// There is one writer for each step: setting a second replaces the first, and Save skips an empty
// one. A writer runs inside the unit of work, so an exception from it makes the whole save fail.
void TCustomerCardXX::SetSaveWriter(TCardWriterStep AStep, TCardSaveWriter AWriter)
{
    FWriters[AStep] = std::move(AWriter);
}

// Follows the same replacement rule as SetSaveWriter. Save doesn't run these copiers.
void TCustomerCardXX::SetMultiCopier(TCardWriterStep AStep, TCardMultiCopier ACopier)
{
    FMultiCopiers[AStep] = std::move(ACopier);
}

// Works in three phases: checks and questions first, so the unit of work never waits for an
// answer; then all writes; then, after the commit, the card's own state. When it returns false,
// NewCustomer, CustomerNumber and the change flags are as before, and the user can correct the
// input and save again.
bool TCustomerCardXX::Save(const TCardInput& AInput, TCardSaveCommand ACommand)
{
    // Reset ahead of the early returns, so a refused save doesn't leave the request of an earlier
    // one standing.
    FNumberSeriesWanted = false;
    if (FReadOnly)
        return false;
    if (!ValidateInputAndAssign(AInput))
        return false;
    // A new customer has no number that could be locked yet; its lock is taken after the commit.
    if (!NewCustomer && !TLockedCustomersFX::HeldHere(CustomerNumber)) {
        // Somebody may have changed the customer since: nothing is written.
        FLocked = false;
        TDialog::MessageDLGCenter(nullptr, Tr("The customer is no longer locked by this card. Nothing was saved."),
                                  mtWarning, {mbOK});
        return false;
    }
    // The linked contact persons follow a firm's deactivation or reactivation
    // when the user says so; asked before the unit of work opens.
    const bool firm = CustomerType >= ctCompany && CustomerType <= ctSalesChannel;
    // Both flags compare the wanted state with the loaded one. If a deactivated customer is
    // reactivated and deactivated again on the same card, neither is true: no question is asked,
    // and Save logs no change.
    const bool deactivating = FMarkAsDeleted && FCustomer && !FCustomer->MarkAsDeleted();
    const bool reactivating = FCustomerRestored && !FMarkAsDeleted;
    bool contactPersonsFollow = false;
    if (firm && !NewCustomer && (deactivating || reactivating)
        && !TCustomerFX::LinkedContactPersons(nullptr, CustomerNumber, reactivating).isEmpty())
        contactPersonsFollow = Ask(deactivating ? Tr("Do you wish to deactivate all the linked contact persons?")
                                                : Tr("Do you wish to reactivate all the linked contact persons?"));
    // Hashed before the unit of work, so no writer waits for it.
    const TOnlinePassword password(FValues.InetPassWord);
    const TCardUser& user = CardUser();
    const bool wasNew = NewCustomer;
    // The drawn number stays in a local until the commit. If the save fails, CustomerNumber must
    // not name a customer that was rolled back.
    int number = CustomerNumber;
    try {
        // Each write below has to go through this guard's state. One made through another state
        // would stay behind when the save is rolled back.
        TXStateGuard work(QStringLiteral("TKunde.Save"));
        TDbState* state = work.State();
        // Any failed write rolls the whole save back (below): the rows' applies
        // need no savepoints of their own.
        state->ApplyFailureEndsUnit();
        // The log rows of the save go in one statement before its commit.
        TUniversalLogMX::TBatch log(state);
        auto row = std::make_unique<TCustomer>(state);
        // A deactivated customer must be found as well, or it could neither be edited nor
        // reactivated and would be reported as no longer existing.
        row->IncludeDeleted = true;
        if (wasNew) {
            row->SetCustomerNumber(-1);
            row->Open();
            row->InsertWithCustomerType(CustomerType);
            // The number exists once the insert has run. The logs, the page writers and the recent
            // customers below all use this value.
            number = row->CustomerNumber();
        } else {
            row->SetCustomerNumber(number);
            row->Open();
            // Throwing takes the same way out as a failed write: the message is shown once, in the
            // catch below, and nothing is committed.
            if (row->RecordCount() < 1)
                throw EOrvantaException(QStringLiteral("TKunde"), QStringLiteral("Save"),
                                        QStringLiteral("Customer %1 no longer exists").arg(number));
            row->Edit();
        }
        // Has to be read before the field write, which overwrites the mark. It decides below
        // whether a deactivation is logged.
        const bool wasDeleted = !wasNew && row->MarkAsDeleted();
        FieldValuesIntoCustomer(*row, AInput,
                                ACommand == cscOkSave ? QStringLiteral("Edit") : QStringLiteral("Insert"));
        row->Post();
        // The row is applied before the steps that follow, because they receive only the state and
        // the number and depend on what is stored.
        row->ApplyUpdates();
        if (wasNew || FValues.CustomerPhoneNumber != FHeader.Phone || FValues.CustomerCellPhoneNumber != FHeader.Mobile)
            TCustomerFX::UpdateCompactPhones(state, number);
        // Clearing a login has to get through too, so the login loaded with the card counts as
        // well as the typed one. If "a" was loaded and the field is now empty, the call is still
        // made, with an empty login.
        if (Setting(hsEnableInetLogin)
            && (FWebLoginExists || !FHeader.OnlineLogin.isEmpty() || !FValues.InetLogin.isEmpty()
                || !password.IsEmpty()))
            TInetCustomerMX::SaveOnlineParams(number, state, !FHeader.OnlineLogin.isEmpty() || FWebLoginExists,
                                              FValues.InetLogin, password);
        // At most one of the two entries is written. A customer that was already deactivated gets
        // no second entry when saved again.
        if (FMarkAsDeleted && !wasDeleted)
            TUniversalLogMX::CustomerDeleted(state, user.UserName, number);
        else if (FCustomerRestored && !FMarkAsDeleted)
            TUniversalLogMX::CustomerRestored(state, user.UserName, number);
        if (contactPersonsFollow) {
            // The persons are listed and logged before their marks change. Listed afterwards, a
            // selection that depends on the mark would no longer name the ones being changed.
            for (const int person : TCustomerFX::LinkedContactPersons(state, number, reactivating)) {
                if (deactivating)
                    TUniversalLogMX::CustomerDeleted(state, user.UserName, person);
                else
                    TUniversalLogMX::CustomerRestored(state, user.UserName, person);
            }
            TCustomerFX::SetLinkedContactPersonsDeleted(state, number, deactivating, THotelSetupTX::SystemDateGet());
        }
        if (FValues.LogNoMail) {
            const QDateTime now = THotelSetupTX::SystemDateTimeGet();
            TUniversalLogMX::SaveLog(state, now.toString(QStringLiteral("yyyyMMdd")),
                                     now.toString(QStringLiteral("hh:mm")), user.UserName,
                                     QStringLiteral("Customer saved"),
                                     QStringLiteral("Customer saved with no e-mail address"), wasNew ? 1 : 2, number);
        }
        // The writers get the row after it was applied, and Save doesn't apply it again, so a
        // later change to it isn't sent from here. The pointer is valid only until the row is
        // released below.
        TCardSaveContext context{state, row.get(), number, wasNew};
        for (const TCardSaveWriter& writer : FWriters)
            if (writer)
                writer(context);
        TUniversalLogMX::Basics(state, user.UserName, QStringLiteral("Vendrix"), number, wasNew);
        if (!FProfileChanges.isEmpty()) {
            // The changes were noted during validation, when a new customer had no number yet. The
            // final one is filled in before they are handed on.
            for (TCardProfileChange& change : FProfileChanges)
                change.CustomerNumber = number;
            // The handler runs with the save's state, before the commit. A standard exception from
            // it therefore ends in the catch below and the customer isn't saved.
            ProfileChanges().Get()(state, FProfileChanges);
        }
        // The recent customers' entry is committed with the save (and never
        // stays after one that was rolled back).
        TRecentlyUsedObjectFX::Add(
            state, recentCustomers, QDateTime::currentDateTime(), user.UserIdNumber, 0, number, 0,
            (AInput.FirstName.trimmed() + QLatin1Char(' ') + AInput.LastName.trimmed()).trimmed(), QString());
        // Written after the page writers, so that entries they add to the batch are included, and
        // before the commit, so that the log stands or falls with the save.
        log.Write();
        // The row was created on the unit's state and is released while that state is still in
        // use.
        row.reset();
        work.Commit();
    } catch (const std::exception& e) {
        // Nothing of the save stays; the card keeps its edits and stays open.
        TDialog::MessageDLGCenter(nullptr, Tr("The customer was not saved:\r\n%1").arg(QString::fromUtf8(e.what())),
                                  mtError, {mbOK});
        FErrorCode = true;
        return false;
    }
    FProfileChanges.clear();
    CustomerNumber = number;
    // State and row are null because the unit of work is over. The steps run outside the try
    // block: they can't undo the save, and their exceptions reach the caller.
    const TCardSaveContext saved{nullptr, nullptr, number, wasNew};
    for (const auto& step : FAfterSave)
        step(saved);
    if (wasNew) {
        // From now on the card holds an existing customer: a further save edits it.
        NewCustomer = false;
        bool error = false;
        // Without this lock the next save from the same card would be refused, since the customer
        // now counts as existing. It uses the default state, as the unit of work has ended.
        FLocked = TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), true, number, user.UserIdNumber,
                                                   user.UserName, error);
    }
    // Worked out before the header is refreshed below and put back afterwards, so a reload can't
    // lose it.
    const bool passwordSet = FHeader.OnlinePasswordSet || !password.IsEmpty();
    // A customer just created has no loaded row, so even a save that keeps the card open takes the
    // other branch and reads one.
    if (ACommand == cscOkSave && FCustomer) {
        // The card stays as it is; what it compares with is now what it saved.
        TCardHeader& h = FHeader;
        h.LastName = AInput.LastName.trimmed();
        h.FirstName = AInput.FirstName.trimmed();
        h.ZipCode = FValues.ZipCode;
        h.City = FValues.City;
        h.CountryNumber = AInput.CountryNumber;
        // Phone and mobile decide whether the next save checks the numbers and rebuilds the
        // compact ones. With 11 changed to 22, saved, and changed back to 11, an old header value
        // would make that last change look like none.
        h.Phone = FValues.CustomerPhoneNumber;
        h.Mobile = FValues.CustomerCellPhoneNumber;
        // The number is stored only when it differs from this value. Left at the old one, going
        // back to the earlier number after a save would be skipped.
        h.MemberCard = FValues.NBDateCard;
        h.OnlineLogin = FValues.InetLogin;
    } else {
        // The row as saved, read again.
        FCustomer = std::make_unique<TCustomer>(TXState::GetDefaultState());
        // The save may just have deactivated the customer, and the row must be found all the same.
        FCustomer->IncludeDeleted = true;
        FCustomer->SetCustomerNumber(number);
        FCustomer->Open();
        LoadHeader();
    }
    FHeader.OnlinePasswordSet = passwordSet;
    FWebLoginExists = !FValues.InetLogin.isEmpty();
    FHotelValuesLoaded = FHotelValues;
    // Left set, the flag would make the next save log the reactivation a second time.
    FCustomerRestored = false;
    FChanges.Clear();
    // CloseCard asks about unsaved changes only while this is set.
    FSomethingChange = false;
    // Only requests the window; the save itself is already committed. It takes a new sales
    // channel, a master login, a save other than cscOkSave and at least one of the four settings.
    FNumberSeriesWanted = ACommand != cscOkSave && wasNew && CustomerType == ctSalesChannel && user.MasterLogin
                          && (Setting(hsUseInvoiceSeries) || Setting(hsCentralOfficeSeperateResSeries)
                              || THotelSetupTX::SettingInt(hsCancellationNumberSeriesPerHotel, 0) != 0
                              || Setting(hsGiftCertificateNumberPerHotel));
    FCloseCode = ACommand == cscSaveAndExit ? cccSaved : cccNone;
    return true;
}

// Changes flags only; the row, its date and the log follow with the next save. FMarkAsDeleted and
// FCustomerRestored are never both set here, so the save sees a single direction. Answering No
// leaves everything as it was.
void TCustomerCardXX::ButtonMarkRecordAsDeletedClick()
{
    if (FReadOnly)
        return;
    if (FMarkAsDeleted) {
        if (Ask(Tr("Are you sure you wish to reactivate this customer?"))) {
            FSomethingChange = true;
            FMarkAsDeleted = false;
            FCustomerRestored = true;
        }
        return;
    }
    // The block is tested before the question, so the user isn't asked to confirm something that
    // is then refused. It needs a loaded row for the hotel number, and reactivating isn't subject
    // to it.
    if (CustomerType == ctSalesChannel && FCustomer && TCustomerFX::BlockDeletion(FCustomer->HotelNumber())) {
        TDialog::MessageDLGCenter(nullptr,
                                  Tr("This Sales Channel cannot be marked as deleted\r\nThere are active "
                                     "reservations\r\n\r\nPlease contact Lumivert within office hours"),
                                  mtInformation, {mbOK});
        return;
    }
    if (Ask(Tr("Are you sure you wish to deactivate this customer?"))) {
        FSomethingChange = true;
        FMarkAsDeleted = true;
        FCustomerRestored = false;
        // The callback is optional and is told only of a deactivation, not of a reactivation.
        if (OnDeactivated)
            OnDeactivated();
    }
}

// The caption names what a click would do next, not the present state, so it has to be fetched
// again after each click that changed the mark.
QString TCustomerCardXX::DeactivateCaption() const
{
    return FMarkAsDeleted ? Tr("&Reactivate") : Tr("&Deactivate");
}

QString TCustomerCardXX::DeactivateHint() const
{
    return FMarkAsDeleted ? Tr("Reactivates the customer from a deactivated status") : Tr("Deactivates the customer");
}

// Returns false only if the user chose Yes and the save failed, which keeps the card open with its
// edits. Answering No drops them. A new customer is closed without a question, and Cancel also
// runs after a successful save.
bool TCustomerCardXX::CloseCard(const TCardInput& AInput)
{
    // A card of several customers saves only through its own save.
    if (!FReadOnly && !NewCustomer && !MultiSelect && FSomethingChange
        && TDialog::MessageDLGCenter(nullptr, Tr("The customer has been modified. Save changes before exiting?"),
                                     mtConfirmation, {mbYes, mbNo})
               == mrYes
        && !Save(AInput, cscOkSave))
        return false;
    Cancel();
    return true;
}

} // namespace vendrix
