#pragma once
// Pre-charges a reservation guest's room charges ahead of the real check-out,
// for the days the guest is going to stay and pay: the front desk's check-out form
// (PreChargeForm.h) does the posting, shown to the user or run silently with the
// answers given; with hsPreChargeMainReservation the reservation head is
// pre-charged too. A batch asks the user once and runs its later guests with the
// same answers (PreChargeReservation).

#include "folio/controller/PreChargeForm.h"

#include <functional>

class QObject;

namespace vendrix {

class TDbState;

class TPreCharge {
public:
    // AXState: the state the forms work on. A shown form must find no unit of
    // work open on it: its charge runs in a unit of its own.
    TPreCharge(QObject* AOwner, TDbState* AXState);

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    // The form whose child area the dialog is centred over; none: not placed.
    QObject* CenterOverForm = nullptr;
    bool ShowPreChargeForm = false;
    TCheckoutOptions GuestLeave = coNotDefined;
    TCheckoutOptions GuestPay = coNotDefined;
    TUseCheckoutFormAs UseFormAs = ufaPreCharge;
    // Told, instead of a pre-charge, when a reservation head has no name list yet.
    std::function<void(TPreCharge*)> OnMessage;
    // The caller's rows that belong with the guest's charge (a follow-up, a
    // statistics row), written in the charge's unit of work; false, or an error,
    // writes nothing of either.
    std::function<bool(TDbState*)> OnCharged;

    // The number of persons the form worked with.
    int Pax() const { return FPax; }
    QObject* Owner() const { return FOwner; }

    // True when done: pre-charged, nothing to pre-charge (the form found no such
    // reservation) or a head without name list told to OnMessage. False when the
    // user cancelled the form.
    bool PreCharge();
    // With hsPreChargeMainReservation, a guest's pre-charge runs silently for the
    // reservation head too, with the guest's answers.
    void PreChargeMainReservation();

    // Pre-charges one guest of a batch: the first (APrevGuestLeave coNotDefined)
    // shows the form starting at coWholeStay, later ones run silently with the
    // previous answers. A done pre-charge hands its answers back for the next; a
    // cancelled one leaves them as they were. AOnCharged: the rows that go with
    // the guest's charge (OnCharged).
    static void PreChargeReservation(int AReferenceNumber, int AGuestNumber, TDbState* AXState,
                                     TCheckoutOptions& APrevPreChargeGuestLeave,
                                     TCheckoutOptions& APrevPreChargeGuestPay, TUseCheckoutFormAs AUseFormAs,
                                     std::function<bool(TDbState*)> AOnCharged = {});

private:
    // A form for the reservation guest on the component's state.
    std::unique_ptr<IPreChargeForm> MakeForm(int AGuestNumber) const;

    QObject* FOwner = nullptr;
    TDbState* FState = nullptr;
    int FPax = 0;
    // The last PreCharge took its answers from a form that was run.
    bool FAnswered = false;
};

} // namespace vendrix
