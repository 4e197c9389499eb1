#pragma once
// The e-mail-marketing vendor's recipient import: one SOAP 1.1 operation, Save,
// document/literal wrapped, its action in the SOAPAction header. The request
// carries the circular, the sending company's account, the send date and the
// recipients with their numbered extra values; the answer says how many were
// saved and which were refused. The service's own fault raises ParameterFault;
// other faults and transport errors raise the SOAP client's EOrvantaException
// with the fault's text.

#include "core/OrvantaException.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

namespace vendrix {

namespace recipientimport {

// The port type's target namespace; Save's action is this followed by
// "IRecipientImportService/Save".
inline const QString kServiceNamespace = QStringLiteral("http://efm.vendrix-mail.net/");
inline const QString kContractNamespace = QStringLiteral(
    "http://schemas.datacontract.org/2004/07/QS.EfmEngine.WebDistributionServiceMVC4.Contracts."
    "RecipientImportService_2013_01");
inline const QString kSerializationNamespace = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/");
inline const QString kArraysNamespace = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
inline const QString kSaveAction = kServiceNamespace + QStringLiteral("IRecipientImportService/Save");
inline const QString kServiceName = QStringLiteral("RecipientImportService");
inline const QString kPortName = QStringLiteral("BasicHttpBinding_IRecipientImportService");
// The path of the service at the vendor's host.
inline const QString kServicePath = QStringLiteral("/efm/RecipientImportService.svc");

} // namespace recipientimport

// One numbered extra field of a recipient.
struct TExtraValue2 {
    int Key = 0;
    QString Value;
};

// A recipient: only the members that were set travel, in the service's order.
struct TRecipient2 {
    // The service's member names in the order they travel ("ExtraValues" is
    // written at its place from ExtraValues).
    static const QStringList& MemberNames();
    // Sets a member by its name; an unknown name raises EOrvantaException.
    void Set(const QString& AName, const QString& AValue);
    std::optional<QString> Value(const QString& AName) const;

    QList<std::pair<QString, QString>> Members;
    QList<TExtraValue2> ExtraValues;
};

struct TImportSaveRequest2 {
    QString CircularId;
    QString CompanyId;
    QList<TRecipient2> Recipients;
    QDateTime SendDate;
};

struct TImportSaveResponse2 {
    // -1: the answer carried no count (read as 0 saved).
    int NumberOfSavedRecipients = -1;
    bool NumberSpecified = false;
    QList<QStringList> ErrorRecipients;
    int Saved() const { return NumberSpecified ? NumberOfSavedRecipients : 0; }
};

// The service's fault: which parameter it refused and why.
class ParameterFault : public EOrvantaException {
public:
    ParameterFault(const QString& AMessage, const QString& AParameterName)
        : EOrvantaException(QStringLiteral("IRecipientImportService"), QStringLiteral("Save"),
                            QStringLiteral("%1 (%2)").arg(AMessage, AParameterName)),
          Message_(AMessage), ParameterName(AParameterName)
    {
    }
    QString Message_;
    QString ParameterName;
};

// The port type bound to one address.
class IRecipientImportService {
public:
    virtual ~IRecipientImportService() = default;
    // The answer; none when the service's reply holds no result element.
    virtual std::optional<TImportSaveResponse2> Save(const TImportSaveRequest2& ARequest) = 0;
};

// The request element as it travels inside the body (ACompanyId false: the
// company's account left out, as the request is kept in logs).
QByteArray RecipientImportRequestXml(const TImportSaveRequest2& ARequest, bool ACompanyId = true);

// Binds the port type to AAddress (never through the service description:
// AUseWSDL raises). AHttpsOnly: a plain http address is refused unless it is
// this machine's loopback.
std::unique_ptr<IRecipientImportService> GetIRecipientImportService(bool AUseWSDL, const QString& AAddress,
                                                                    bool AHttpsOnly = true);

} // namespace vendrix
