#pragma once
// The ticket service to which a billed folio's ticket lines are registered as one
// order. The till speaks SOAP 1.1 to it at the address of
// hsSilvaplexTicketServiceHTTPAddress; the devices area may install a client of its
// own, and tests install fakes.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

struct OrvantaOrderline2 {
    QString Sku;
    int Quantity = 0;
    QString Country;
    QString Description;
};

struct OrvantaOrder2 {
    QString ID;
    QString ClientID;
    QList<OrvantaOrderline2> OrderLines;
};

class ITicketService {
public:
    virtual ~ITicketService() = default;
    // Whether the service took the order. Raises EOrvantaException when it cannot
    // be reached or answers something else than a Boolean.
    virtual bool RegisterOrder(const OrvantaOrder2& AOrder) = 0;
};

// The client for a service address: the SOAP client over HTTP(S) unless another
// maker is installed. Raises EOrvantaException for an address that is not an
// http or https URL.
std::unique_ptr<ITicketService> GetITicketService(const QString& AAddress);

class TTicketServices {
public:
    using TMaker = std::function<std::unique_ptr<ITicketService>(const QString&)>;
    static void Install(TMaker AMaker);
    static TMaker Get();
};

} // namespace vendrix
