/*
 * Drives a check-out form through search, answers and a shown or silent run, then copies the
 * form's answers back into the component. Those answers feed two later runs: the silent one for
 * the reservation head and, through the caller's two reference arguments, the next guest of a
 * batch. Each run makes a new form and sets the answers only after InitSearch has succeeded.
 */
#include "folio/controller/PreCharge.h"

#include "folio/controller/ReservationNameList.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TPreCharge::TPreCharge(QObject* AOwner, TDbState* AXState) : FOwner(AOwner), FState(AXState) {}

std::unique_ptr<IPreChargeForm> TPreCharge::MakeForm(int AGuestNumber) const
{
    std::unique_ptr<IPreChargeForm> form = TPreChargeForms::Get()->Create(FState);
    form->SetReferenceNumber(ReferenceNumber);
    form->SetGuestNumber(AGuestNumber);
    form->SetUseFormAs(UseFormAs);
    form->SetUsedBy(ppVendrix);
    return form;
}

bool TPreCharge::PreCharge()
{
    FAnswered = false;
    // Guest 0 stands for the reservation head. Without an OnMessage handler the name list is not
    // asked for and the pre-charge goes on.
    if (GuestNumber == 0 && ReferenceNumber > 0 && OnMessage
        && TReservationNameList::Get()->NameListMissing(ReferenceNumber)) {
        OnMessage(this);
        return true;
    }
    std::unique_ptr<IPreChargeForm> form = MakeForm(GuestNumber);
    if (!form->InitSearch())
        return true;
    form->SetGuestLeave(GuestLeave);
    form->SetGuestPay(GuestPay);
    if (CenterOverForm)
        form->CenterOverMDIArea(CenterOverForm);
    // FPax is set before OnCharged runs, so the callback can already read Pax(). The raw form
    // pointer holds because the form lives until this call returns.
    if (OnCharged)
        form->SetOnWritten([this, shown = form.get()](TDbState* AUnit) {
            FPax = shown->Pax();
            return OnCharged(AUnit);
        });
    bool ok = false;
    if (ShowPreChargeForm) {
        ok = form->ShowModal();
    } else {
        form->InitPreChargeData();
        form->Continue();
        ok = form->ModalResultOk();
    }
    if (!ok)
        return false;
    FAnswered = true;
    // The user may have changed the answers on the form, so they are read back before the head's
    // run uses them.
    GuestLeave = form->GuestLeave();
    GuestPay = form->GuestPay();
    FPax = form->Pax();
    PreChargeMainReservation();
    return true;
}

void TPreCharge::PreChargeMainReservation()
{
    if (GuestNumber <= 0 || !THotelSetupTX::SettingBool(hsPreChargeMainReservation, 0))
        return;
    // The head's form gets no OnWritten callback, so the caller's rows go with the guest's charge
    // alone.
    std::unique_ptr<IPreChargeForm> head = MakeForm(0);
    if (!head->InitSearch())
        return;
    head->SetGuestLeave(GuestLeave);
    head->SetGuestPay(GuestPay);
    head->InitPreChargeData();
    head->Continue();
}

void TPreCharge::PreChargeReservation(int AReferenceNumber, int AGuestNumber, TDbState* AXState,
                                      TCheckoutOptions& APrevPreChargeGuestLeave,
                                      TCheckoutOptions& APrevPreChargeGuestPay, TUseCheckoutFormAs AUseFormAs,
                                      std::function<bool(TDbState*)> AOnCharged)
{
    TPreCharge component(nullptr, AXState);
    component.OnCharged = std::move(AOnCharged);
    component.ReferenceNumber = AReferenceNumber;
    component.GuestNumber = AGuestNumber;
    component.UseFormAs = AUseFormAs;
    // The batch asks its first guest; the others follow that answer.
    if (APrevPreChargeGuestLeave != coNotDefined) {
        component.ShowPreChargeForm = false;
        component.GuestLeave = APrevPreChargeGuestLeave;
        component.GuestPay = APrevPreChargeGuestPay;
    } else {
        component.ShowPreChargeForm = true;
        component.GuestLeave = coWholeStay;
        component.GuestPay = coWholeStay;
    }
    component.CenterOverForm = TPreChargeForms::Get()->MainForm();
    // Only answers given on a form go on to the batch: a first guest with
    // nothing to pre-charge must not let the others run unasked.
    if (component.PreCharge() && component.FAnswered) {
        // If the first form ends with coToday and coTomorrow, the next call finds coToday instead
        // of coNotDefined and runs silently with both.
        APrevPreChargeGuestLeave = component.GuestLeave;
        APrevPreChargeGuestPay = component.GuestPay;
    }
}

} // namespace vendrix
