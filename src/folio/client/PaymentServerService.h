#pragma once
// The card service that issues or charges a ticket card when a ticket ware is
// sold and cancels it when its line is deleted. The till speaks SOAP 1.1 to it at
// the address of hsNTreeHTTPAddress; the devices area may install a client of its
// own, and tests install fakes.

#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

// A call's answer: Res 0 when done, else the service's code and text.
struct ResultStruct {
    int Res = 0;
    QString Message_;
};

class PaymentServerService {
public:
    virtual ~PaymentServerService() = default;
    // Puts ticket ABillet on card ACardId. Raises EOrvantaException when the
    // service cannot be reached or answers no result.
    virtual ResultStruct SellBillet(int ASystemId, const QString& ACardId, int ABillet) = 0;
    // Cancels the card's ticket.
    virtual ResultStruct CancelBillet(int ASystemId, const QString& ACardId) = 0;
};

// The client for a service address: the SOAP client over HTTP(S) unless another
// maker is installed. Raises EOrvantaException for an address that is not an
// http or https URL.
std::unique_ptr<PaymentServerService> GetPaymentServerService(const QString& AAddress);

class TPaymentServerServices {
public:
    using TMaker = std::function<std::unique_ptr<PaymentServerService>(const QString&)>;
    static void Install(TMaker AMaker);
    static TMaker Get();
};

} // namespace vendrix
