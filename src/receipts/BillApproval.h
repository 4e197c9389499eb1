#pragma once
// The bill approval window between printing and final acceptance of a receipt, as
// the receipt controllers ask for it: the question goes out and the call returns at
// once; the choice comes back later through OnChoice, so the till stays usable and
// no transaction waits on the person. The receipts' forms install the window;
// without one the approval is taken as given at once.

#include "core/ServicePoint.h"

#include <QString>
#include <functional>

namespace vendrix {

// The window's buttons: "&Yes", "&No", "&Extra".
enum TBillApprovalChoice { bacYes, bacNo, bacExtra };

struct TBillApprovalRequest {
    // Makes the window's message line in the language in use, again after a
    // language switch while the window is open; none: the window's own "Message".
    std::function<QString()> Message;
    // A fiscal receipt cannot be refused: without No only Yes (and Extra) remain.
    bool NoVisible = true;
    // Told of the pressed button, once.
    std::function<void(TBillApprovalChoice AChoice)> OnChoice;
};

class IBillApproval {
public:
    virtual ~IBillApproval() = default;
    // Shows the question and returns at once what closes the window unanswered
    // (OnChoice is then never told).
    virtual std::function<void()> Ask(TBillApprovalRequest ARequest) = 0;
};

class TNoBillApproval : public IBillApproval {
public:
    static constexpr const char* kServiceName = "receipts: bill approval window";
    static constexpr const char* kServiceOwner = "receipts";
    std::function<void()> Ask(TBillApprovalRequest ARequest) override
    {
        if (ARequest.OnChoice)
            ARequest.OnChoice(bacYes);
        return {};
    }
};

using TBillApproval = TServiceInterface<IBillApproval, TNoBillApproval>;

} // namespace vendrix
