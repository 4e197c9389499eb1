#include "customers/lookup/export/RecipientImportService.h"

#include "core/OrvantaException.h"
#include "core/net/SoapClient.h"

#include <QXmlStreamWriter>

namespace vendrix {

using namespace recipientimport;

namespace {

const QString kClass = QStringLiteral("TRecipientImportService");

void WriteRequest(QXmlStreamWriter& AXml, const TImportSaveRequest2& ARequest, bool ACompanyId)
{
    const QString& c = kContractNamespace;
    AXml.writeNamespace(c, QStringLiteral("a"));
    AXml.writeStartElement(c, QStringLiteral("request"));
    if (!ARequest.CircularId.isEmpty())
        AXml.writeTextElement(c, QStringLiteral("CircularId"), ARequest.CircularId);
    if (ACompanyId)
        AXml.writeTextElement(c, QStringLiteral("CompanyId"), ARequest.CompanyId);
    if (!ARequest.Recipients.isEmpty()) {
        AXml.writeStartElement(c, QStringLiteral("Recipients"));
        for (const TRecipient2& recipient : ARequest.Recipients) {
            AXml.writeStartElement(c, QStringLiteral("Recipient"));
            for (const QString& name : TRecipient2::MemberNames()) {
                if (name == QLatin1String("ExtraValues")) {
                    if (recipient.ExtraValues.isEmpty())
                        continue;
                    AXml.writeStartElement(c, name);
                    for (const TExtraValue2& extra : recipient.ExtraValues) {
                        AXml.writeStartElement(c, QStringLiteral("ExtraValue"));
                        AXml.writeTextElement(c, QStringLiteral("Key"), QString::number(extra.Key));
                        AXml.writeTextElement(c, QStringLiteral("Value"), extra.Value);
                        AXml.writeEndElement();
                    }
                    AXml.writeEndElement();
                } else if (const auto value = recipient.Value(name)) {
                    AXml.writeTextElement(c, name, *value);
                }
            }
            AXml.writeEndElement();
        }
        AXml.writeEndElement();
    }
    AXml.writeTextElement(c, QStringLiteral("SendDate"), ARequest.SendDate.toString(Qt::ISODate));
    AXml.writeEndElement();
}

class TRecipientImportPort : public IRecipientImportService {
public:
    TRecipientImportPort(const QString& AAddress, bool AHttpsOnly) : FClient(AAddress, AHttpsOnly, QString()) {}

    std::optional<TImportSaveResponse2> Save(const TImportSaveRequest2& ARequest) override
    {
        TSoapAnswer answer;
        try {
            answer = FClient.Call(kServiceNamespace, QStringLiteral("Save"), kSaveAction,
                                  [&ARequest](QXmlStreamWriter& AXml) { WriteRequest(AXml, ARequest, true); });
        } catch (const ESoapFault& fault) {
            // The detail names the service's own fault by its members.
            std::optional<QString> message;
            std::optional<QString> parameter;
            for (const auto& [name, text] : fault.Detail) {
                if (name == QLatin1String("Message"))
                    message = text;
                else if (name == QLatin1String("ParameterName"))
                    parameter = text;
            }
            if (message || parameter)
                throw ParameterFault(message.value_or(QString()), parameter.value_or(QString()));
            throw;
        }
        bool result = false;
        TImportSaveResponse2 response;
        for (const auto& [name, text] : answer.Elements) {
            if (name == QLatin1String("NumberOfSavedRecipients")) {
                result = true;
                response.NumberOfSavedRecipients = text.trimmed().toInt(&response.NumberSpecified);
            } else if (name == QLatin1String("SaveResult") || name == QLatin1String("ErrorRecipients")) {
                result = true;
            } else if (name == QLatin1String("string")) {
                result = true;
                if (response.ErrorRecipients.isEmpty())
                    response.ErrorRecipients.append(QStringList());
                response.ErrorRecipients.last() << text;
            }
        }
        if (!result && answer.Values.isEmpty())
            return std::nullopt;
        return response;
    }

private:
    TSoapClient FClient;
};

} // namespace

const QStringList& TRecipient2::MemberNames()
{
    static const QStringList names{QStringLiteral("Age"),          QStringLiteral("BirthNumber"),
                                   QStringLiteral("Branch"),       QStringLiteral("BusinessArea"),
                                   QStringLiteral("City"),         QStringLiteral("Company"),
                                   QStringLiteral("Country"),      QStringLiteral("CustomerNumber"),
                                   QStringLiteral("Date1"),        QStringLiteral("District"),
                                   QStringLiteral("District2"),    QStringLiteral("Division"),
                                   QStringLiteral("Email"),        QStringLiteral("Email2"),
                                   QStringLiteral("ExtraValues"),  QStringLiteral("FirstName"),
                                   QStringLiteral("HomePage"),     QStringLiteral("HomePhone"),
                                   QStringLiteral("Income"),       QStringLiteral("LastName"),
                                   QStringLiteral("MobilePhone"),  QStringLiteral("Occupy"),
                                   QStringLiteral("Office"),       QStringLiteral("PersonalImage"),
                                   QStringLiteral("PostCode"),     QStringLiteral("Priority"),
                                   QStringLiteral("Region"),       QStringLiteral("Responsibility"),
                                   QStringLiteral("Sex"),          QStringLiteral("Street"),
                                   QStringLiteral("SubDividsion"), QStringLiteral("Title"),
                                   QStringLiteral("Turnover"),     QStringLiteral("TypeOfPerson"),
                                   QStringLiteral("WorkPhone")};
    return names;
}

void TRecipient2::Set(const QString& AName, const QString& AValue)
{
    if (!MemberNames().contains(AName) || AName == QLatin1String("ExtraValues"))
        throw EOrvantaException(QStringLiteral("TRecipient2"), QStringLiteral("Set"),
                                QStringLiteral("No recipient member '%1'").arg(AName));
    for (auto& member : Members)
        if (member.first == AName) {
            member.second = AValue;
            return;
        }
    Members.append({AName, AValue});
}

std::optional<QString> TRecipient2::Value(const QString& AName) const
{
    for (const auto& member : Members)
        if (member.first == AName)
            return member.second;
    return std::nullopt;
}

QByteArray RecipientImportRequestXml(const TImportSaveRequest2& ARequest, bool ACompanyId)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    WriteRequest(xml, ARequest, ACompanyId);
    return out;
}

std::unique_ptr<IRecipientImportService> GetIRecipientImportService(bool AUseWSDL, const QString& AAddress,
                                                                    bool AHttpsOnly)
{
    if (AUseWSDL)
        throw EOrvantaException(kClass, QStringLiteral("GetIRecipientImportService"),
                                QStringLiteral("Binding through the service description is not supported"));
    const QString address = AAddress.trimmed().isEmpty() ? QStringLiteral("http://efm.vendrix-mail.net") + kServicePath
                                                         : AAddress;
    return std::make_unique<TRecipientImportPort>(address, AHttpsOnly);
}

} // namespace vendrix
