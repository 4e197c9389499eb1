/*
 * Connects the device windows to the code that opens them. Some are installed as function pointers
 * or service objects that other modules call, and others are registered by class name with a
 * factory that builds the form under a given parent. The helpers above the registration function
 * adapt each form to the interface its callers expect: they set it up in the right order, show it
 * and pass back the result. Nothing is shown while registering; a window is built when its
 * function or factory is called.
 */
#include "devices/ui/RegisterDevicesForms.h"

#include "devices/cards/SwipeCardMX.h"
#include "folio/screens/FolioSwipeCards.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "devices/keys/CardMX.h"
#include "devices/ui/CardManageForm.h"
#include "devices/ui/PowerMeterForm.h"
#include "devices/ui/SwipeCardForms.h"
#include "devices/ui/RogerKeyForms.h"
#include "devices/tickets/TicketXX.h"
#include "devices/ui/TicketForm.h"
#include "data/framework/BaseNativeComponent.h"
#include "forms/TForm.h"
#include "folio/client/CheckoutServices.h"

#include <QApplication>
#include <memory>

namespace vendrix {

namespace {

// The room's hand-read power meter at check-out, over the active window; the
// folio controller stores and posts after the form has closed.
class TPowerMeterCheckout : public IClientCheckoutServices {
public:
    // AReading is filled only when true is returned. The values are copied while the form still
    // exists, as it goes out of scope on return.
    bool ShowPowerMeter(int ARoomNumber, TPowerMeterReading& AReading) override
    {
        TFormPowerMeter form(QApplication::activeWindow());
        form.setWindowFlag(Qt::Dialog);
        form.SetRoomNumber(ARoomNumber);
        // Without a ware the Charge button stays disabled, so the user can only cancel; the second
        // test makes sure that a reading without a ware is not handed over.
        if (form.ShowModal() != mrOk || form.PowerChargeWare() == 0)
            return false;
        AReading.ArrivalReading = form.ArrivalStatus();
        AReading.DepartureReading = form.DepartureStatus();
        AReading.PowerChargeWare = form.PowerChargeWare();
        AReading.UnitPrice = form.UnitPrice().ToDouble();
        return true;
    }
};

// The batch of Roger cards the check-in and the front-desk list hand their guests to.
class TRogerKeyBatch : public IRogerKeyBatchForm {
public:
    // The form is created at once but ignores card reads until it is visible, so rows can be added
    // beforehand.
    TRogerKeyBatch() : FForm(std::make_unique<TRogerKeyBatchFrm>()) {}
    // With a state set, cards are assigned in the caller's unit of work and the caller must
    // commit; without one the form opens and commits its own for each card.
    void SetState(TDbState* AState) override { FForm->State = AState; }
    void RogerKeyAdd(const TRogerKey& AParams) override { FForm->RogerKeyAdd(AParams); }
    // This does more than ask: the form drops the guests whose keys are complete and starts again
    // at the first row. Call it after the last RogerKeyAdd and before ShowModal.
    bool AnyToShow() const override { return FForm->AnyToShow(); }
    void ShowModal() override
    {
        FForm->setWindowFlag(Qt::Dialog);
        TTForm::CenterOverParent(TTForm::MainWindow(), FForm.get());
        FForm->ShowModal();
    }

private:
    std::unique_ptr<TRogerKeyBatchFrm> FForm;
};

// The mode and both numbers must be set before ShowModal, because the form loads its card list
// while being shown in this mode.
void ShowRogerKeyList(QObject*, int AReferenceNumber, int AGuestNumber)
{
    TRogerKeyFrm form(TTForm::MainWindow());
    form.setWindowFlag(Qt::Dialog);
    form.SetFunctionMode(rfmRes);
    form.SetReferenceNumber(AReferenceNumber);
    form.SetGuestNumber(AGuestNumber);
    form.SetAction(TRogerKeyFrm::kaList);
    form.ShowModal();
}

// The ticket dialog of a window's request, centred over the main window; it
// frees itself and the controller when it closes.
void ShowTicketForm(TTicketXX* AController)
{
    // Allocated on the heap because show() returns at once and the dialog outlives this function;
    // the controller is set before the window appears.
    auto* form = new TTicketForm(TTForm::MainWindow());
    form->setWindowFlag(Qt::Dialog);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetTicketXX(AController);
    TTForm::CenterOverParent(TTForm::MainWindow(), form);
    form->show();
}

bool TicketFormOpen()
{
    // Looks through the live top-level windows instead of keeping a pointer, which would dangle
    // once a dialog has deleted itself. A hidden ticket form does not count as open.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TTicketForm*>(window) && window->isVisible())
            return true;
    return false;
}

} // namespace

void RegisterDevicesForms()
{
    TSwipeCardXX::InstallWindow(&ShowSwipeCardManager);
    SwipeCardWindowPoint().Install(&ShowSwipeCards);
    TClientCheckoutServices::Install(std::make_shared<TPowerMeterCheckout>());
    TFormRegistry::Register(
        QStringLiteral("TFormPowerMeter"),
        {{"TMDIfolio", "aliFolioChargePower", false, "a power ware, the room's meter read by hand"}},
        [](QWidget* AParent) { return new TFormPowerMeter(AParent); });
    // The swipe-card windows on a reservation guest of the sample (the card reads
    // come from the workstation's reader).
    TFormRegistry::Register(QStringLiteral("TSwipeCardManagerForm"),
                            {{"TformMultiPurposeVendrix", "miMultiPurpose45", true}}, [](QWidget* AParent) {
                                auto* form = new TSwipeCardManagerForm(AParent);
                                // Static because the form is given its address and must not
                                // outlive it. All forms built here share the one sample, so a key
                                // is added only when it has none.
                                static TSwipeCardXX sample(scmReservation);
                                if (!sample.HasKeys())
                                    sample.AddKey({1, 1, 0});
                                form->SetXX(&sample);
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TSwipeCardLocateForm"), {{"TSwipeCardManagerForm", "LocateLabel"}},
                            [](QWidget* AParent) { return new TSwipeCardLocateForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmCardTypeSelect"),
                            {{"TSwipeCardManagerForm", "DetailsGrid", false, "a swiped card that fits two card types"}},
                            [](QWidget* AParent) { return new TfrmCardTypeSelect(AParent); });
    TFormRegistry::Register(QStringLiteral("TfrmCardManage"), {{"TformMultiPurposeVendrix", "miMultiPurpose32", true}},
                            [](QWidget* AParent) { return new TfrmCardManage(AParent); });
    CardManagementWindowPoint().Install(&ShowCardManagement);
    TFormRegistry::Register(QStringLiteral("TRogerKeyBatchFrm"),
                            {{"TformMultiPurposeVendrix", "miMultiPurpose15", true,
                              "with the Roger key system, on a guest in a room whose keys are not all made"}},
                            [](QWidget* AParent) { return new TRogerKeyBatchFrm(AParent); });
    TFormRegistry::Register(QStringLiteral("TRogerKeyFrm"),
                            {{"TformMultiPurposeVendrix", "miMultiPurpose21", true, "with the Roger key system"}},
                            [](QWidget* AParent) { return new TRogerKeyFrm(AParent); });
    // Each call makes a new batch with its own form and an empty list of guests; the caller owns
    // it.
    SetRogerKeyBatchFormFactory([] { return std::unique_ptr<IRogerKeyBatchForm>(std::make_unique<TRogerKeyBatch>()); });
    RogerKeyListWindowPoint().Install(&ShowRogerKeyList);
    TFormRegistry::Register(QStringLiteral("TTicketForm"),
                            {{"TReservationList", "PrintTickets1", true,
                              "a guest with tickets, when the hotel shows the ticket print dialog"}},
                            [](QWidget* AParent) { return new TTicketForm(AParent); });
    // The two functions go in together: one shows the dialog, the other tells whether one is
    // already visible.
    TTicketXX::InstallDialog({&ShowTicketForm, &TicketFormOpen});
}

} // namespace vendrix
