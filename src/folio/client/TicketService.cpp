/*
 * Registers an order with the ticket service as one SOAP call and reduces the answer to a Boolean.
 * The order is streamed element by element into the request while the call is made, and the answer
 * is then read strictly. Callers obtain the client through the installed maker, as with the card
 * service.
 */
#include "folio/client/TicketService.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "core/net/SoapClient.h"

#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("http://tempuri.org/");
const QString kTypes = QStringLiteral("http://schemas.datacontract.org/2004/07/TicketService");

class TSoapTicketService : public ITicketService {
public:
    explicit TSoapTicketService(const QString& AAddress) : FClient(AAddress) {}

    bool RegisterOrder(const OrvantaOrder2& AOrder) override
    {
        const TSoapAnswer answer = FClient.Call(
            kNamespace, QStringLiteral("RegisterOrder"),
            QStringLiteral("http://tempuri.org/ITicketService/RegisterOrder"), [&](QXmlStreamWriter& xml) {
                // The order element belongs to the service's namespace but its members to that of
                // the data types, so the two constants cannot be swapped.
                xml.writeStartElement(kNamespace, QStringLiteral("order"));
                // Declared right after the start element, so the members below share the prefix t
                // instead of getting a generated one.
                xml.writeNamespace(kTypes, QStringLiteral("t"));
                // Members go out in alphabetical order, ClientID, ID, OrderLines and below Country
                // to Sku, which is the order data contracts expect by default. Put a new field in
                // its alphabetical place.
                xml.writeTextElement(kTypes, QStringLiteral("ClientID"), AOrder.ClientID);
                xml.writeTextElement(kTypes, QStringLiteral("ID"), AOrder.ID);
                xml.writeStartElement(kTypes, QStringLiteral("OrderLines"));
                for (const OrvantaOrderline2& line : AOrder.OrderLines) {
                    xml.writeStartElement(kTypes, QStringLiteral("OrvantaOrderline2"));
                    xml.writeTextElement(kTypes, QStringLiteral("Country"), line.Country);
                    xml.writeTextElement(kTypes, QStringLiteral("Description"), line.Description);
                    xml.writeTextElement(kTypes, QStringLiteral("Quantity"), QString::number(line.Quantity));
                    xml.writeTextElement(kTypes, QStringLiteral("Sku"), line.Sku);
                    xml.writeEndElement();
                }
                // Closes OrderLines, then the order. An order without lines still sends an empty
                // OrderLines element.
                xml.writeEndElement();
                xml.writeEndElement();
            });
        // Both XML spellings of a Boolean are accepted, whatever their case or surrounding blanks.
        // Anything else, blank text included, raises instead of passing for a refusal.
        const QString result = answer.Value(QStringLiteral("RegisterOrderResult")).trimmed().toLower();
        if (result == QLatin1String("true") || result == QLatin1String("1"))
            return true;
        if (result == QLatin1String("false") || result == QLatin1String("0"))
            return false;
        throw EOrvantaException(QStringLiteral("ITicketService"), QStringLiteral("RegisterOrder"),
                                QStringLiteral("The ticket service's answer is not a Boolean: '%1'").arg(result));
    }

private:
    TSoapClient FClient;
};

TServicePoint<TTicketServices::TMaker> makers("folio/client: ticket order service", TServicePoints::kStandInAnswers,
                                              [](const QString& address) -> std::unique_ptr<ITicketService> {
                                                  return std::make_unique<TSoapTicketService>(address);
                                              });

} // namespace

void TTicketServices::Install(TMaker AMaker)
{
    makers.Install(std::move(AMaker));
}

TTicketServices::TMaker TTicketServices::Get()
{
    return makers.Get();
}

std::unique_ptr<ITicketService> GetITicketService(const QString& AAddress)
{
    return TTicketServices::Get()(AAddress);
}

} // namespace vendrix
