/*
 * Keeps the card's mail addresses and EAN list in memory between display and save, and hooks their
 * writing into the card's save through callbacks registered in the constructor. Displaying loads
 * the rows and fills the header fields; the validation methods check those fields and copy them
 * back into the default rows, so they have to run before the save for a typed value to be written.
 * The writers skip lists that were never loaded. Anonymization is first allowed or refused on the
 * card, then carried out in the commit step, and the GDPR mail follows once the save is through.
 */
#include "customers/card/CardMail.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/Validation.h"
#include "customers/CustomerFX.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/card/CustomerCardXX.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TransactionFX.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vendrix {

namespace {

// Qt looks the translations up under this context together with the source text, so changing
// either one makes the texts fall back to the untranslated English.
const char* const kContext = "vendrix::TCardMailXX";

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

void Info(const QString& AText, TMsgDlgType AType = mtInformation)
{
    TDialog::MessageDLGCenter(nullptr, AText, AType, {mbOK});
}

QString InvalidRange(int AMin, int AMax)
{
    return Tr("Invalid Range\r\nValid values hold between %1 and %2 ciphers").arg(AMin).arg(AMax);
}

QString WithoutEInvoiceEAN()
{
    return Tr("Do you wish to set Bill Device as E-invoice without specifying any EAN-number?");
}

// Repeats until nothing is left to replace, because one pass over a run such as three spaces after
// a semicolon removes only one of them. AFrom must not be empty and ATo must not contain AFrom, or
// the loop never ends.
QString ReplaceAll(QString AText, const QString& AFrom, const QString& ATo)
{
    while (AText.contains(AFrom))
        AText.replace(AFrom, ATo);
    return AText;
}

} // namespace

QStringList TCardMailXX::Texts()
{
    // The range text comes with its numbers already filled in as 0 and 0; the texts built with Tr
    // directly keep their %1.
    return {InvalidRange(0, 0),
            WithoutEInvoiceEAN(),
            Tr("Could not save mail address(es)\r\nThere might be a locking problem"),
            Tr("Please reject active consent(s) before enforcement of anonymization"),
            Tr("You can not perform the action because there are still unprinted transactions on the %1."),
            Tr("Guest"),
            Tr("Please checkout (or cancel) guest's reservation(s) before enforcement of anonymization"),
            Tr("The GDPR mail of the new customer was not sent:\r\n%1")};
}

TCardMailXX::TCardMailXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    // The callbacks hold this object's address, so it has to stay alive for as long as the card
    // can save.
    FCard.SetSaveWriter(cwsMailAddresses, [this](TCardSaveContext& AContext) { SaveMailAddresses(AContext); });
    // Several customers at once: the addresses changed on the card go to each.
    FCard.SetMultiCopier(cwsMailAddresses, [this](TCardSaveContext& AContext, bool) { SaveMailAddresses(AContext); });
    FCard.SetSaveWriter(cwsEANs, [this](TCardSaveContext& AContext) {
        // A list that was never displayed is left alone, so an empty dataset in memory is not
        // taken for the customer's EAN numbers.
        if (FEANsLoaded)
            TEANFX::Save(AContext.State, AContext.CustomerNumber, FEANs);
    });
    FCard.SetSaveWriter(cwsCommitStep, [this](TCardSaveContext& AContext) { CommitStep(AContext); });
    FCard.AddAfterSave([this](const TCardSaveContext& AContext) {
        if (AContext.NewCustomer)
            SendGDPRMailOfNewCustomer(AContext.CustomerNumber);
    });
}

QString TCardMailXX::TypeText(int AMailAddressType)
{
    // The type number is the index, so the order here must follow the numeric values of the
    // address types. The last type has an empty text, and a number outside the range gives an
    // empty string as well.
    static const char* const texts[CardMailAddressTypeCount] = {"DefaultMail",     "PrivateMail", "InvoiceMail",
                                                                "VoucherMail",     "DirectMail",  "ConfirmationMail",
                                                                "CertificateMail", "AutoMail2",   ""};
    return AMailAddressType >= 0 && AMailAddressType < CardMailAddressTypeCount
               ? QString::fromLatin1(texts[AMailAddressType])
               : QString();
}

void TCardMailXX::DisplayMailAddresses(int ACustomerNumber)
{
    const QMap<int, QString> stored = TMailAddressService::Get()->GetMailAddresses(ACustomerNumber);
    // The loaded addresses are kept apart from the editable rows, so that the save can tell which
    // ones changed.
    FMailStored = stored;
    FMail.clear();
    // Rows are added in type order from 0, which makes the first row the default address; the
    // methods that use the first row rely on this.
    for (int type = 0; type < CardMailAddressTypeCount; ++type)
        FMail.push_back({ACustomerNumber, type, TypeText(type), stored.value(type)});
    FMailLoaded = true;
    // An address already in CustomerMail goes before the stored default: it is put into the
    // header, checked, and copied to the rows. Typed rows filled this way differ from the stored
    // addresses and are therefore written at the save.
    if (!CustomerMail.isEmpty()) {
        MailField = CustomerMail;
        ValidateMailAdress = true;
        ValidateDefaultMailAddress();
    } else {
        MailField = DefaultMailAddress();
        CustomerMail = MailField;
    }
}

QString TCardMailXX::DefaultMailAddress() const
{
    return FMail.isEmpty() ? QString() : FMail.first().MailAddress;
}

bool TCardMailXX::ValidateDefaultMailAddress()
{
    if (ValidateMailAdress) {
        bool refocus = false;
        // Only a failed check that also asks for the focus stops here; a failed check without it
        // lets the address through. A new customer is passed as number 0.
        if (!TMailAddressCheck::ValidateMailAddress(MailField, FCard.NewCustomer ? 0 : FCard.CustomerNumber, refocus)
            && refocus)
            return false;
        // Cleared after the check, so later calls only copy the field until the flag is set again.
        // When the focus goes back, the flag stays set and the next call checks once more.
        ValidateMailAdress = false;
    }
    if (!FMail.isEmpty()) {
        FMail.first().MailAddress = MailField;
        // An emptied header field clears the default row only; typed rows keep what they hold. A
        // filled one goes into the empty rows and never replaces a typed address.
        if (!MailField.isEmpty())
            for (TCardMailRow& row : FMail)
                if (row.MailAddress.isEmpty())
                    row.MailAddress = MailField;
    }
    if (FCard.NewCustomer && THotelSetupTX::SettingBool(hsEnableInetLogin, 0) && !MailField.isEmpty()) {
        if (OnlineLogin.trimmed().isEmpty())
            OnlineLogin = MailField;
        // Told to the guest once; only its hash is stored.
        if (OnlinePassword.trimmed().isEmpty())
            OnlinePassword = TString::RandomPassword(10);
    }
    return true;
}

// The order matters: taking out the spaces first can bring semicolons together, which the last
// step then merges. For example "a ; b; ;c" becomes "a; b;;c", then "a;b;;c", then "a;b;c".
QString TCardMailXX::JoinSeparators(QString AMailAddress)
{
    AMailAddress = AMailAddress.trimmed();
    AMailAddress = ReplaceAll(AMailAddress, QStringLiteral(" ;"), QStringLiteral(";"));
    AMailAddress = ReplaceAll(AMailAddress, QStringLiteral("; "), QStringLiteral(";"));
    return ReplaceAll(AMailAddress, QStringLiteral(";;"), QStringLiteral(";"));
}

void TCardMailXX::SaveMailAddresses(TCardSaveContext& AContext)
{
    if (!FMailLoaded)
        return;
    std::shared_ptr<IMailAddressService> service = TMailAddressService::Get();
    for (const TCardMailRow& row : FMail) {
        // An address as it was stored is not written again.
        if (JoinSeparators(row.MailAddress) == FMailStored.value(row.MailAddressType).trimmed()
            && !AContext.NewCustomer)
            continue;
        if (AContext.NewCustomer && row.MailAddress.trimmed().isEmpty())
            continue;
        try {
            service->Save(AContext.State, AContext.CustomerNumber, JoinSeparators(row.MailAddress),
                          TMailAddressType(row.MailAddressType));
        } catch (const std::exception& e) {
            // Thrown on rather than swallowed, so that one failing address fails the save; the
            // original message is appended to the text shown.
            throw EOrvantaException(QStringLiteral("TKunde"), QStringLiteral("SaveMailAddresses"),
                                    Tr("Could not save mail address(es)\r\nThere might be a locking problem")
                                        + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        }
    }
}

QString TCardMailXX::GetCustomersMailAddress() const
{
    // The direct address is asked of the service and not taken from the rows in memory, so an edit
    // still waiting for the save is not used here. A new customer has nothing stored and gets the
    // header field.
    const QString direct = FCard.NewCustomer
                               ? QString()
                               : TMailAddressService::Get()->GetMailAddress(FCard.CustomerNumber, maDirectMail);
    return direct.isEmpty() ? MailField : direct;
}

// ---------------------------------------------------------------- EAN numbers

void TCardMailXX::DisplayEANs(int ACustomerNumber)
{
    FEANs.LoadAll(ACustomerNumber);
    FEANsLoaded = true;
    ShowDefaultEAN();
}

void TCardMailXX::ShowDefaultEAN()
{
    QString shown;
    // Walks the whole list without stopping, so the last default row wins if there are several,
    // and the dataset's current record is moved.
    for (int i = 0; i < FEANs.RecordCount(); ++i) {
        FEANs.SetRecNo(i);
        if (FEANs.EANType() == int(EANDefault))
            shown = FEANs.EAN();
    }
    // A Norwegian organisation number is stored with four leading zeros.
    if (THotelSetupTX::GetEInvoiceCountry() == 1 && shown.size() > 9 && shown.startsWith(QLatin1String("0000")))
        shown = shown.mid(4);
    EANField = shown;
}

// The limits are inclusive. A country without a case here gets 0 and 0.
void TCardMailXX::EANLengths(int AEInvoiceCountry, int& AMin, int& AMax)
{
    switch (AEInvoiceCountry) {
    case 0:
        AMin = AMax = 13;
        break;
    case 1:
        AMin = AMax = 9;
        break;
    case 2:
        AMin = 10;
        AMax = 18;
        break;
    default:
        AMin = AMax = 0;
        break;
    }
}

bool TCardMailXX::ValidateDefaultEAN(int ABillDevice, const QString& ACVRSE)
{
    FailedControl.clear();
    // The check runs only while the flag is set, and the flag is cleared only on success, so a
    // refused number is checked again at the next call.
    if (!ValidateEAN)
        return true;
    const int country = THotelSetupTX::GetEInvoiceCountry();
    int min = 0;
    int max = 0;
    EANLengths(country, min, max);
    const QString ean = EANField.trimmed();
    if (ABillDevice == int(pdEInvoice)) {
        // For country 1 the party id is the number in ACVRSE, with the digits of the EAN field
        // used when it has none. "987 654 321 MVA" becomes "987654321", which fits the length of
        // 9.
        if (country == 1) {
            QString digits = QString(ACVRSE).remove(QRegularExpression(QStringLiteral("[^0-9]")));
            if (digits.isEmpty())
                digits = QString(ean).remove(QRegularExpression(QStringLiteral("[^0-9]")));
            if (!TString::ValidateEAN(digits, min, max, true)) {
                Info(InvalidRange(min, max), mtError);
                FailedControl = QStringLiteral("edtCVRSE");
                return false;
            }
        } else if (ean.isEmpty()
                   && TDialog::MessageDLGCenter(nullptr, WithoutEInvoiceEAN(), mtConfirmation, {mbYes, mbNo}, mrNo, 0)
                          != mrYes) {
            FailedControl = QStringLiteral("cxBtnEANs");
            return false;
        }
    }
    // Outside country 1 a filled EAN must be valid whichever bill device is chosen; an empty one
    // passes here, after the confirmation above when the device is E-invoice.
    if (!ean.isEmpty() && country != 1 && !TString::ValidEANNumber(ean, min, max)) {
        Info(InvalidRange(min, max), mtError);
        FailedControl = QStringLiteral("cxBtnEANs");
        return false;
    }
    // The typed number becomes the default row's.
    for (int i = 0; i < FEANs.RecordCount(); ++i) {
        // Only an existing default row is changed, and an empty field empties it; no row is added
        // when the list has no default.
        FEANs.SetRecNo(i);
        if (FEANs.EANType() == int(EANDefault)) {
            FEANs.Edit();
            FEANs.SetEAN(ean);
            FEANs.Post();
        }
    }
    ValidateEAN = false;
    return true;
}

// ---------------------------------------------------------------- data protection

bool TCardMailXX::DoAnonymizeChecked(bool& AShowConsents)
{
    AShowConsents = false;
    // A new customer counts as 0, which skips all three refusals, since there is nothing stored to
    // look up. Only the consent refusal asks for the consents page.
    const int customer = FCard.NewCustomer ? 0 : FCard.CustomerNumber;
    if (customer > 0 && TGDPRApproveCustomerXTabFX::ActiveConsentExists(customer, {})) {
        Info(Tr("Please reject active consent(s) before enforcement of anonymization"));
        AShowConsents = true;
        return false;
    }
    if (customer > 0 && !TTransactionFX::AllPrintedForCustomer(customer)) {
        Info(Tr("You can not perform the action because there are still unprinted transactions on the %1.")
                 .arg(Tr("Guest")));
        return false;
    }
    if (customer > 0 && TCustomerFX::NotAllCheckedOut(nullptr, customer)) {
        Info(Tr("Please checkout (or cancel) guest's reservation(s) before enforcement of anonymization"));
        return false;
    }
    // This only marks the wish; the reservation addresses are updated in the commit step. A
    // refusal returns earlier and leaves the mark as it was.
    FAnonymize = true;
    return true;
}

// ---------------------------------------------------------------- the commit step

void TCardMailXX::CommitStep(TCardSaveContext& AContext)
{
    // Both the mark and the card's own value must be set, so unticking the box before the save is
    // enough to prevent the update.
    if (FAnonymize && FCard.Values().ForceAnonymization)
        TReservationAddressFX::UpdateDoAnonymize(AContext.State, AContext.CustomerNumber);
    if (FCard.CustomerType == ctSalesChannel) {
        TExtStoredProc proc(QStringLiteral("HotelCreated"), AContext.State);
        proc.ExecProc();
    }
}

void TCardMailXX::SendGDPRMailOfNewCustomer(int ACustomerNumber)
{
    FGDPRMailError.clear();
    const int hotel = FCard.SelectedHotelCustomer();
    // Approving all consents by setting, or blocking the mail on the card, rules the mail out
    // before the customer's type is looked at.
    if (THotelSetupTX::SettingBool(hsGDPRApproveAll, hotel) || FCard.Values().GDPRMailBlocked)
        return;
    // Guests and contact persons each have their own setting; other customer types get no mail.
    const bool wanted = (FCard.CustomerType == ctGuest
                         && THotelSetupTX::SettingBool(hsGDPRMailOnCreationOfGuest, hotel))
                        || (FCard.CustomerType == ctContactPerson
                            && THotelSetupTX::SettingBool(hsGDPRMailOnCreationOfContactPerson, hotel));
    if (!wanted)
        return;
    const int onlineHotel = THotelSetupTX::SettingInt(hsOrvantaOnlineHotelIdTheRightOne, hotel);
    if (onlineHotel <= 0)
        return;
    // The customer is already committed at this point, so a failure is kept, logged and shown
    // instead of being thrown on to the card.
    try {
        TCardMail::Get()->SendGDPRMail(ACustomerNumber, FCard.SelectedHotelNumber(), onlineHotel);
    } catch (const std::exception& e) {
        FGDPRMailError = QString::fromUtf8(e.what());
        // The log may not exist, so its presence is checked before use; the message is shown
        // either way.
        if (GetGlobalLog())
            Log().Add(letError, QStringLiteral("TKunde.SendGDPRMailOfNewCustomer"),
                      QStringLiteral("Customer %1: %2").arg(ACustomerNumber).arg(FGDPRMailError));
        Info(Tr("The GDPR mail of the new customer was not sent:\r\n%1").arg(FGDPRMailError), mtError);
    }
}

} // namespace vendrix
