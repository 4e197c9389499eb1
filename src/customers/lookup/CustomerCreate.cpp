/*
 * Runs one sequence for a new customer: choose the kind, check the user's access to it, fill a
 * card and open it. Each CreateCustomer form passes Run a preset kind and a function that copies
 * its own input into the card. It then turns the returned TSequence into the modal result and
 * customer number its callers expect. The kind dialog and the card are reached through
 * TLookupServices, so this code works without either being registered.
 */
#include "customers/lookup/CustomerCreate.h"

#include "core/Dialog.h"
#include "customers/lookup/LookupServices.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

TAccessLevel AccessTo(TChosenType AType)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return alNoAccess;
    // The rights object is shared, so the signed-in user's rights are loaded into it before they
    // are asked for.
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.CheckAccessCustomerForm(AType);
}

bool PersonKind(TChosenType AType)
{
    return AType == ctGuest || AType == ctContactPerson;
}

// The common sequence: the kind, the access, the card. AFill completes the card
// for the kind chosen. False when it ended before the card; AChoice says how.
struct TSequence {
    TCustomerTypeChoice Choice;
    bool CardShown = false;
    TNewCustomerCardAnswer Card;
};

template <typename TFill>
TSequence Run(QObject* AParent, TChosenType APreset, TFill AFill)
{
    TSequence sequence;
    const TChooseCustomerType choose = TLookupServices::CustomerTypeChoice.Get();
    // Without a registered kind dialog the preset kind counts as confirmed.
    sequence.Choice = choose ? choose(AParent, APreset) : TCustomerTypeChoice{mrOk, APreset};
    if (sequence.Choice.ModalResult != mrOk)
        return sequence;
    const TAccessLevel access = AccessTo(sequence.Choice.Type);
    if (access == alNoAccess) {
        TDialog::MessageDLGCenter(
            AParent, QCoreApplication::translate("vendrix::TCustomerCreate", "You have no Access to this Customer"),
            mtInformation, {mbOK});
        return sequence;
    }
    TNewCustomerCard card;
    // The kind is set before AFill runs, because the fill functions read it to decide on the
    // person fields.
    card.Type = sequence.Choice.Type;
    card.AccessLevel = access;
    card.Parent = AParent;
    AFill(card);
    const TOpenNewCustomerCard open = TLookupServices::CustomerCard.Get();
    // Set even when no card service is registered; that case then reads as a cancelled card, not
    // as a refused access.
    sequence.CardShown = true;
    sequence.Card = open ? open(card) : TNewCustomerCardAnswer{mrCancel, 0};
    return sequence;
}

// The kind dialog's Close and "New res." as the search dialogs take them.
int ChoiceResult(int AChoice)
{
    // Results other than mrAbort, such as a cancel, become mrNone.
    return AChoice == mrAbort ? mrAbort : mrNone;
}

} // namespace

TChosenType TCustomerCreate::PresetType(const TSearchDialogNewCustomer& ANew)
{
    // The first name filled decides, so a company name wins over an agency name; with none of the
    // four filled the kind is a guest.
    if (!ANew.CompanyName.isEmpty())
        return ctCompany;
    if (!ANew.ContactPerson.isEmpty())
        return ctContactPerson;
    if (!ANew.AgencyName.isEmpty())
        return ctAgency;
    if (!ANew.AgentName.isEmpty())
        return ctAgent;
    return ctGuest;
}

void TCustomerCreate::CreateCustomer(const TSearchDialogNewCustomer& ANew, int& ACustomerNumberSelected,
                                     int& AModalResult)
{
    // Cleared first, so that every early return below leaves 0.
    ACustomerNumberSelected = 0;
    const TSequence done = Run(ANew.ParentForm, PresetType(ANew), [&ANew](TNewCustomerCard& ACard) {
        for (const QString* name :
             {&ANew.CompanyName, &ANew.ContactPerson, &ANew.AgencyName, &ANew.GuestLastName, &ANew.AgentName})
            if (!name->isEmpty()) {
                ACard.Name = *name;
                break;
            }
        ACard.Phone = ANew.PhoneNumber;
        ACard.SENo = ANew.SENo;
        ACard.IATANo = ANew.IATANo;
        ACard.EANNo = ANew.EANNo;
        ACard.MemberCardNumber = ANew.MemberCardNumber;
        ACard.Email = ANew.Email;
        // Tests the kind chosen in the dialog, which may differ from the preset one.
        if (PersonKind(ACard.Type)) {
            ACard.FirstName = ANew.GuestFirstName.trimmed();
            ACard.AutomaticLinkNumber = ANew.AutomaticLinkNumber;
        }
    });
    if (done.Choice.ModalResult != mrOk) {
        AModalResult = ChoiceResult(done.Choice.ModalResult);
        return;
    }
    // Access was refused and the user already told; the caller's modal result stays as it was
    // passed in.
    if (!done.CardShown)
        return;
    AModalResult = mrYes;
    // Any result but mrCancel counts as saved and hands over the card's number.
    if (done.Card.ModalResult == mrCancel)
        AModalResult = mrCancel;
    else
        ACustomerNumberSelected = done.Card.CustomerNumber;
}

// The number is written only after a card that was not cancelled, so the caller sets its starting
// value.
void TCustomerCreate::CreateCustomer(TChosenType ASearchType, QObject* AParentForm, int AAutomaticLinkNumber,
                                     const QString& APhoneNumber, const QString& ACellPhone, const QString& AFirstName,
                                     const QString& ALastName, int& ACustomerNumberSelected, int& AModalResult)
{
    const TSequence done = Run(AParentForm, ASearchType, [&](TNewCustomerCard& ACard) {
        ACard.Name = ALastName;
        ACard.Phone = APhoneNumber;
        ACard.Mobile = ACellPhone;
        ACard.FirstName = AFirstName;
        if (PersonKind(ACard.Type)) {
            // Other kinds keep the first name as typed; persons get it trimmed, together with the
            // link number.
            ACard.FirstName = AFirstName.trimmed();
            ACard.AutomaticLinkNumber = AAutomaticLinkNumber;
        }
    });
    if (done.Choice.ModalResult != mrOk) {
        AModalResult = ChoiceResult(done.Choice.ModalResult);
        return;
    }
    if (!done.CardShown)
        return;
    AModalResult = mrOk;
    if (done.Card.ModalResult == mrCancel)
        AModalResult = mrCancel;
    else
        ACustomerNumberSelected = done.Card.CustomerNumber;
}

void TCustomerCreate::CreateCustomer(const TFoundCustomerAddress& AAddress, int& ACustomerNumberSelected,
                                     int& AModalResult, TChosenType& ACustomerType)
{
    const TSequence done = Run(AAddress.ParentForm, ctGuest, [&AAddress](TNewCustomerCard& ACard) {
        ACard.Name = AAddress.Name;
        ACard.FirstName = AAddress.FirstName;
        ACard.Address1 = AAddress.Address1;
        ACard.ZipCode = AAddress.ZipCode;
        ACard.City = AAddress.City;
        ACard.Phone = AAddress.Phone;
        ACard.Mobile = AAddress.Mobile;
        ACard.MemberCardNumber = AAddress.MemberCardNumber;
        ACard.Email = AAddress.Email;
        ACard.WWWAddress = AAddress.WWWAddress;
        ACard.CountryCode = AAddress.CountryCode;
    });
    // Written on every path, also when the choice was closed or access refused, so the caller must
    // look at AModalResult before relying on it.
    ACustomerType = done.Choice.Type;
    if (done.CardShown && done.Card.ModalResult != mrCancel) {
        ACustomerNumberSelected = done.Card.CustomerNumber;
        AModalResult = mrOk;
    }
}

} // namespace vendrix
