/*
 * Sells and cancels ticket cards by turning each call into one SOAP request and its answer into a
 * ResultStruct. Both operations only write their own arguments; the private Result sends them and
 * reads the answer, so errors are handled in one place. Callers get a client through the maker
 * held in the service point, which can be replaced at run time.
 */
#include "folio/client/PaymentServerService.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "core/net/SoapClient.h"

#include <QXmlStreamWriter>

namespace vendrix {

namespace {

// The service's own namespace and actions, as its published description names them.
const QString kNamespace = QStringLiteral("urn:PaymentServerService");

class TSoapPaymentServerService : public PaymentServerService {
public:
    explicit TSoapPaymentServerService(const QString& AAddress) : FClient(AAddress) {}

    ResultStruct SellBillet(int ASystemId, const QString& ACardId, int ABillet) override
    {
        // The arguments are captured by reference, so the writer has to run before this call
        // returns.
        return Result(QStringLiteral("SellBillet"), [&](QXmlStreamWriter& xml) {
            xml.writeTextElement(kNamespace, QStringLiteral("SystemId"), QString::number(ASystemId));
            xml.writeTextElement(kNamespace, QStringLiteral("CardId"), ACardId);
            xml.writeTextElement(kNamespace, QStringLiteral("Billet"), QString::number(ABillet));
        });
    }

    ResultStruct CancelBillet(int ASystemId, const QString& ACardId) override
    {
        return Result(QStringLiteral("CancelBillet"), [&](QXmlStreamWriter& xml) {
            xml.writeTextElement(kNamespace, QStringLiteral("SystemId"), QString::number(ASystemId));
            xml.writeTextElement(kNamespace, QStringLiteral("CardId"), ACardId);
        });
    }

private:
    ResultStruct Result(const QString& AOperation, const std::function<void(QXmlStreamWriter&)>& AArguments)
    {
        // The action is namespace, '#' and operation: SellBillet gives
        // "urn:PaymentServerService#SellBillet".
        const TSoapAnswer answer = FClient.Call(kNamespace, AOperation, kNamespace + QLatin1Char('#') + AOperation,
                                                AArguments);
        bool ok = false;
        ResultStruct result;
        // Blank or non-numeric text fails the conversion and raises below. Without the ok flag it
        // would read as 0, which callers take for a completed sale or cancellation. A non-zero
        // code is no exception: it goes back with its text.
        result.Res = answer.Value(QStringLiteral("Res")).trimmed().toInt(&ok);
        if (!ok)
            throw EOrvantaException(QStringLiteral("PaymentServerService"), AOperation,
                                    QStringLiteral("The card service's answer has no result code"));
        // The service's field is "Message"; older answers spell it as the client does.
        result.Message_ = answer.Values.contains(QStringLiteral("Message")) ? answer.Value(QStringLiteral("Message"))
                                                                            : answer.Value(QStringLiteral("Message_"));
        return result;
    }

    TSoapClient FClient;
};

TServicePoint<TPaymentServerServices::TMaker>
    makers("folio/client: ticket card service", TServicePoints::kStandInAnswers,
           [](const QString& address) -> std::unique_ptr<PaymentServerService> {
               return std::make_unique<TSoapPaymentServerService>(address);
           });

} // namespace

void TPaymentServerServices::Install(TMaker AMaker)
{
    makers.Install(std::move(AMaker));
}

TPaymentServerServices::TMaker TPaymentServerServices::Get()
{
    return makers.Get();
}

std::unique_ptr<PaymentServerService> GetPaymentServerService(const QString& AAddress)
{
    // The maker is looked up on each call, so an Install affects clients fetched afterwards and
    // not those already handed out.
    return TPaymentServerServices::Get()(AAddress);
}

} // namespace vendrix
