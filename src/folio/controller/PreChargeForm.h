#pragma once
// The front desk's check-out form as a pre-charge drives it: found for a
// reservation guest, given until when the guest stays and pays, then shown to the
// user or filled and continued without being shown. What the form posts for those
// answers is the front desk's, in a unit of work of its own (a savepoint when the
// caller has one open), so that the form is shown with no unit open. The
// front-desk area installs the maker; until then the form finds no reservation,
// so a pre-charge has nothing to do.

#include "core/ServicePoint.h"
#include "core/SystemCL.h"

#include <functional>
#include <memory>

class QObject;

namespace vendrix {

class TDbState;

// Until when a guest stays, or pays.
enum TCheckoutOptions { coNotDefined, coToday, coTomorrow, coUntildate, coWholeStay };
// What the check-out form is used for.
enum TUseCheckoutFormAs { ufaCheckout, ufaPreCharge };

class IPreChargeForm {
public:
    virtual ~IPreChargeForm() = default;

    virtual void SetReferenceNumber(int AValue) = 0;
    virtual void SetGuestNumber(int AValue) = 0;
    virtual void SetUseFormAs(TUseCheckoutFormAs AValue) = 0;
    // The program part that uses the form.
    virtual void SetUsedBy(TProgramPart AValue) = 0;
    // True when the reservation guest was found and can be handled.
    virtual bool InitSearch() = 0;
    virtual TCheckoutOptions GuestLeave() = 0;
    virtual void SetGuestLeave(TCheckoutOptions AValue) = 0;
    virtual TCheckoutOptions GuestPay() = 0;
    virtual void SetGuestPay(TCheckoutOptions AValue) = 0;
    // The number of persons the form worked with.
    virtual int Pax() = 0;
    // Maximised and centred over the child area of AForm.
    virtual void CenterOverMDIArea(QObject* AForm) = 0;
    // Shows the form to the user; true when it was ended with OK (mrOk).
    virtual bool ShowModal() = 0;
    // The silent run: prepares the answers and clicks "&Continue".
    virtual void InitPreChargeData() = 0;
    virtual void Continue() = 0;
    // The silent run's modal result was mrOk.
    virtual bool ModalResultOk() = 0;
    // Run at the end of the form's own unit of work, after its charge: the
    // caller's rows that belong with it. False writes nothing at all.
    virtual void SetOnWritten(std::function<bool(TDbState*)> AOnWritten) = 0;
};

class IPreChargeForms {
public:
    virtual ~IPreChargeForms() = default;
    // A check-out form on the caller's state.
    virtual std::unique_ptr<IPreChargeForm> Create(TDbState* AState) = 0;
    // The application's main form, which a batch's dialog is centred over; none
    // without a main window.
    virtual QObject* MainForm() = 0;
};

// The form of no front desk: it finds no reservation.
class TNoPreChargeForm : public IPreChargeForm {
public:
    void SetReferenceNumber(int) override {}
    void SetGuestNumber(int) override {}
    void SetUseFormAs(TUseCheckoutFormAs) override {}
    void SetUsedBy(TProgramPart) override {}
    bool InitSearch() override { return false; }
    TCheckoutOptions GuestLeave() override { return coNotDefined; }
    void SetGuestLeave(TCheckoutOptions) override {}
    TCheckoutOptions GuestPay() override { return coNotDefined; }
    void SetGuestPay(TCheckoutOptions) override {}
    int Pax() override { return 0; }
    void CenterOverMDIArea(QObject*) override {}
    bool ShowModal() override { return false; }
    void InitPreChargeData() override {}
    void Continue() override {}
    bool ModalResultOk() override { return false; }
    void SetOnWritten(std::function<bool(TDbState*)>) override {}
};

class TNoPreChargeForms : public IPreChargeForms {
public:
    static constexpr const char* kServiceName = "folio/controller: pre-charge form";
    static constexpr const char* kServiceOwner = "frontdesk";
    std::unique_ptr<IPreChargeForm> Create(TDbState*) override { return std::make_unique<TNoPreChargeForm>(); }
    QObject* MainForm() override { return nullptr; }
};

using TPreChargeForms = TServiceInterface<IPreChargeForms, TNoPreChargeForms>;

} // namespace vendrix
