// The user's payment that needs the cash drawer's fresh state: it is parked, not
// waited for, so the till keeps working, no unit of work stays open while the
// drawer service answers, and no nested event loop runs the user's other actions
// inside the payment.

#include "core/Log.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QObject>
#include <QPointer>
#include <QScopeGuard>

namespace vendrix {

struct TFolioMX::TDrawerWait {
    // Gone with the manager: an answer still queued for it is dropped.
    QObject Context;
    // The payment running now may be parked; its drawer state is the fresh one.
    bool MayPark = false;
    bool Answered = false;
    // The entry as the caller gave it, before the payment worked on it.
    TPaymentData Given;
    // The parked payment (Ticket 0: none) and the window it was asked from.
    int Ticket = 0;
    int LastTicket = 0;
    TPaymentData Entry;
    QPointer<QObject> Form;
    bool FromForm = false;
};

bool TFolioMX::ChargePaymentAfterDrawer()
{
    if (!FDrawerWait)
        FDrawerWait = std::make_shared<TDrawerWait>();
    TDrawerWait& wait = *FDrawerWait;
    // The user's new payment takes the place of one still waiting.
    wait.Ticket = 0;
    wait.Given.Assign(PaymentDataFolio());
    wait.MayPark = true;
    const auto reset = qScopeGuard([&wait] { wait.MayPark = false; });
    return ChargePayment();
}

bool TFolioMX::PaymentParked() const
{
    return FDrawerWait && FDrawerWait->Ticket != 0;
}

bool TFolioMX::ParkForDrawer(TPaymentType APaymentType)
{
    if (!FDrawerWait || !FDrawerWait->MayPark || FDrawerWait->Answered)
        return false;
    TDrawerWait& wait = *FDrawerWait;
    // Only the payment the user asked for: what it posts on the way does not park.
    wait.MayPark = false;
    const int hotel = HotelCustomerNumber();
    if (!THotelSetupTX::SettingBool(hsFiscalPrinterNorway, hotel) || !TFolioHooks::HasFiscalUnit(hotel)
        || !TTransactionFX::IsFiscalPayment(APaymentType, true))
        return false;
    const int ticket = ++wait.LastTicket;
    if (!TFolioHooks::AskDrawer(&wait.Context, [this, ticket] { ResumeParkedPayment(ticket); }))
        return false;
    wait.Ticket = ticket;
    wait.Entry.Assign(wait.Given);
    wait.FromForm = wait.Given.FormOfTransaction != nullptr;
    wait.Form = wait.Given.FormOfTransaction;
    Log().Add(letDebug, ClassName() + QStringLiteral(".ParkForDrawer"), QStringLiteral("FolioId;PaymentType;Ware"),
              TConstArray{FolioId(), int(APaymentType), wait.Given.Ware.WareNumber}, ppsBasic);
    return true;
}

void TFolioMX::ResumeParkedPayment(int ATicket)
{
    TDrawerWait& wait = *FDrawerWait;
    if (ATicket != wait.Ticket)
        return;
    wait.Ticket = 0;
    // The window the payment was asked from is closed: nobody waits for it.
    if (wait.FromForm && !wait.Form)
        return;
    PaymentDataFolio().Assign(wait.Entry);
    wait.Answered = true;
    bool posted = false;
    try {
        posted = ChargePayment();
    } catch (const std::exception& e) {
        // Runs from the event queue: nothing above it could handle the failure.
        Log().Add(letError, ClassName() + QStringLiteral(".ResumeParkedPayment"), QString::fromUtf8(e.what()));
        StatusMethodName = ClassName() + QStringLiteral(".ResumeParkedPayment");
        SetStatusCode(rcfPaymentGeneral);
    }
    wait.Answered = false;
    if (OnParkedPayment)
        OnParkedPayment(this, posted);
}

} // namespace vendrix
