/*
 * Looks up a person's name and address by civil registration number at one of several outside
 * services. TCprNrSettings::Read gathers the settings, and TCprNrInterface builds the
 * implementation for kind 0, 1 or 2 when its settings are filled in, then passes calls on to it. A
 * lookup normalises and validates the number, talks to its service and stores the answer through
 * SetPerson, where the getters read it; so LookUp has to come before the getters. Failures of
 * connection or service come back as error codes, with the details in the log.
 */
#include "customers/lookup/CPRInterface.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/net/SoapClient.h"
#include "customers/lookup/CprLineReply.h"
#include "settings/HotelSetupTX.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QUrl>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

QString Trimmed(TSetting ASetting)
{
    return THotelSetupTX::Setting(ASetting, 0).trimmed();
}

// A port setting that is unreadable counts as not set.
int Port(TSetting ASetting)
{
    try {
        return THotelSetupTX::SettingInt(ASetting, 0);
    } catch (const std::exception&) {
        return 0;
    }
}

// Logged on every lookup that goes unencrypted. AWhere is the service's address and does not hold
// the number looked up.
void WarnPlain(const QString& AWhere)
{
    Log().Add(letWarning, QStringLiteral("TCprNrInterface.LookUp"),
              QStringLiteral("The civil registry at %1 is reached unencrypted, as its setting allows").arg(AWhere));
}

} // namespace

TCprNrSettings TCprNrSettings::Read()
{
    TCprNrSettings s;
    // Unlike the ports, the kind is read outside any try: an exception here leaves Read, and no
    // settings are returned.
    s.Kind = THotelSetupTX::SettingInt(hsCprNrInterfaceType, 0);
    // The date is needed to validate a number, so the computer's own date stands in when the
    // system date cannot be read.
    try {
        s.SystemDate = THotelSetupTX::SystemDateGet();
    } catch (const std::exception&) {
        s.SystemDate = QDate::currentDate();
    }
    s.LineHost = Trimmed(hsSkejbyCprInterface_Host);
    s.LinePort = Port(hsSkejbyCprInterface_Port);
    s.LineClientCode = Trimmed(hsSkejbyCprInterface_ClientCode);
    s.LineAllowPlain = THotelSetupTX::SettingBool(hsSkejbyCprInterface_AllowPlain, 0);
    s.CountyAddress = Trimmed(hsOdenseCPRNrAddress);
    s.CountyUserId = Trimmed(hsOdenseCPRNrUserId);
    s.CountyPassword = Trimmed(hsOdenseCPRNrPassword);
    s.CountyAllowPlain = THotelSetupTX::SettingBool(hsOdenseCPRNrAllowPlain, 0);
    s.HospitalHost = Trimmed(hsRigshospitaletCprInterface_Host);
    // Kept as text, unlike the other ports, because it is pasted into the service's address as it
    // stands.
    s.HospitalPort = Trimmed(hsRigshospitaletCprInterface_Port);
    s.HospitalPath = Trimmed(hsRigshospitaletCprInterface_Path);
    s.HospitalAllowPlain = THotelSetupTX::SettingBool(hsRigshospitaletCprInterface_AllowPlain, 0);
    s.ViborgHost = Trimmed(hsViborgCprNrInterface_Host);
    s.ViborgPort = Port(hsViborgCprNrInterface_Port);
    s.ViborgAccessCode = Trimmed(hsViborgCprNrInterface_AccessCode);
    return s;
}

// ------------------------------------------------------------ the base

QString TCprNrInterfaceBase::NormaliseCprNr(const QString& ACprNr)
{
    return ACprNr.trimmed().remove(QLatin1Char('-'));
}

// Expects a normalised number. For "0102031234" the part "010203" must be a date that QualifyDate
// accepts and "1234" must read as a number. No check digit is computed.
bool TCprNrInterfaceBase::ValidateCprNr(const QString& ACprNr, const QDate& ASystemDate) const
{
    if (ACprNr.size() != 10)
        return false;
    // Six digits are read as day, month and the year 2000 plus the last two.
    if (TString::QualifyDate(ASystemDate, ACprNr.left(6)).isEmpty())
        return false;
    bool number = false;
    ACprNr.mid(6).toInt(&number);
    return number;
}

void TCprNrInterfaceBase::SetPerson(const QString& AFirstName, const QString& ALastName, const QString& AAddress,
                                    const QString& AZipCode, const QString& ACity, const QString& AHomePhone)
{
    FFirstName = AFirstName;
    FLastName = ALastName;
    FAddress = AAddress;
    FZipCode = AZipCode;
    FCity = ACity;
    FHomePhone = AHomePhone;
}

void TCprNrInterfaceBase::LogInfo(const QString& AText)
{
    Log().Add(letInfo, AText);
}

QString TCprNrInterfaceBase::Masked(const QString& AText, const QString& ACprNr)
{
    QString text = AText;
    // Replacing an empty string would put the asterisks between all the characters of the text, so
    // an empty number leaves the text as it is.
    if (!ACprNr.isEmpty())
        text.replace(ACprNr, QStringLiteral("**********"));
    return text;
}

// ------------------------------------------------------------ the line protocol

TCprNrInterfaceErrorCode TAarhusAmtCprNrInterface::LookUp(const QString& ACprNr, const QDate& ASystemDate)
{
    const QString cpr = NormaliseCprNr(ACprNr);
    const QString host = FSettings.LineHost.trimmed();
    const int port = FSettings.LinePort;
    LogInfo(QStringLiteral("Lookup Host: %1\r\nPort: %2").arg(host).arg(port));
    if (host.isEmpty() || port == 0)
        return cieNoService;
    if (!ValidateCprNr(cpr, ASystemDate))
        return cieInvalidCprNr;
    if (FSettings.LineClientCode.isEmpty()) {
        LogInfo(QStringLiteral("\r\nNo client code is set"));
        return cieNoService;
    }
    QSslSocket socket;
    // Zero means no limit on Qt's own buffer; the length of the reply is checked below instead.
    socket.setReadBufferSize(0);
    const bool plain = FSettings.LineAllowPlain;
    try {
        if (plain) {
            WarnPlain(QStringLiteral("%1:%2").arg(host).arg(port));
            socket.connectToHost(host, quint16(port));
            if (!socket.waitForConnected(TimeoutMs))
                throw EOrvantaException(QStringLiteral("TAarhusAmtCprNrInterface"), QStringLiteral("LookUp"),
                                        socket.errorString());
        } else {
            // The server's certificate is checked against the trusted authorities,
            // and its name against the host: nothing is sent before that holds.
            socket.setPeerVerifyMode(QSslSocket::VerifyPeer);
            socket.connectToHostEncrypted(host, quint16(port));
            if (!socket.waitForEncrypted(TimeoutMs)) {
                // The handshake errors say what is wrong with the certificate. When there are
                // none, as with a refused connection or a timeout, the socket's own error is
                // reported.
                QStringList reasons;
                for (const QSslError& e : socket.sslHandshakeErrors())
                    reasons << e.errorString();
                if (reasons.isEmpty())
                    reasons << socket.errorString();
                throw EOrvantaException(QStringLiteral("TAarhusAmtCprNrInterface"), QStringLiteral("LookUp"),
                                        reasons.join(QStringLiteral("; ")));
            }
        }
        LogInfo(QStringLiteral("\r\nConnected to service"));
        // The client code and the number follow each other without a separator, and the line end
        // closes the request.
        socket.write((FSettings.LineClientCode + cpr).toLatin1() + "\r\n");
        // waitForBytesWritten also returns false when nothing is left to write, so it counts as a
        // failure only while bytes are still waiting.
        if (!socket.waitForBytesWritten(TimeoutMs) && socket.bytesToWrite() > 0)
            throw EOrvantaException(QStringLiteral("TAarhusAmtCprNrInterface"), QStringLiteral("LookUp"),
                                    socket.errorString());
        // One deadline covers the wait for the first bytes and the reading of the rest, so a
        // server that sends slowly cannot stretch the time with each piece.
        QDeadlineTimer deadline(TimeoutMs);
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime()))) {
            socket.abort();
            return cieUnknownError;
        }
        QByteArray reply = socket.readAll();
        // Until the server closes, within the reply's time.
        while (reply.size() <= MaxReplyBytes && socket.state() == QAbstractSocket::ConnectedState
               && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
            reply += socket.readAll();
        // Takes what arrived together with the closing of the connection, after which the loop no
        // longer runs. The loop may pass MaxReplyBytes by its last piece; the check below then
        // refuses the whole reply.
        reply += socket.readAll();
        socket.abort();
        if (reply.size() > MaxReplyBytes) {
            LogInfo(QStringLiteral("\r\nThe reply is too long"));
            return cieUnknownError;
        }
        const QStringList fields = CprLineReplyFields(reply);
        // A silent, empty or short reply.
        if (fields.size() < 8)
            return cieUnknownError;
        // Field 2 is the last name and field 3 the first name, so they change places for
        // SetPerson. Fields 4 to 7 are address, zip code, city and phone; index 7 is why at least
        // 8 fields are required.
        SetPerson(fields.at(3).trimmed(), fields.at(2).trimmed(), fields.at(4).trimmed(), fields.at(5).trimmed(),
                  fields.at(6).trimmed(), fields.at(7).trimmed());
        // Both names are required here. The person is already stored at this point, so the getters
        // return the fields even with cieInvalidName.
        return !LastName().isEmpty() && !FirstName().isEmpty() ? cieSuccess : cieInvalidName;
    } catch (const std::exception& e) {
        socket.abort();
        // The program's own exceptions carry their text in Message; others have only what(), which
        // is read as UTF-8.
        const QString text = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                : QString::fromUtf8(e.what());
        LogInfo(QStringLiteral("\r\nException occurred: ") + Masked(text, cpr));
        return cieNoService;
    }
}

// ------------------------------------------------------------ the county's services

namespace {

// The service's address from the county's one: https unless plain is allowed.
QString CountyService(const TCprNrSettings& ASettings, const char* APath, bool& APlain)
{
    const QUrl base(ASettings.CountyAddress.trimmed());
    APlain = base.scheme().toLower() == QLatin1String("http");
    return ASettings.CountyAddress.trimmed().chopped(ASettings.CountyAddress.trimmed().endsWith(QLatin1Char('/')) ? 1
                                                                                                                  : 0)
           + QLatin1String(APath);
}

// Both services take the same request body and differ in address, namespace and operation. The
// user, the password and the number travel in that body.
TSoapAnswer CountyCall(const QString& AAddress, bool AHttpsOnly, const char* ANamespace, const QString& AOperation,
                       const QString& AUser, const QString& APassword, const QString& ACpr)
{
    const TSoapClient client(AAddress, AHttpsOnly, QString());
    return client.Call(QLatin1String(ANamespace), AOperation, QString(), [&](QXmlStreamWriter& AXml) {
        AXml.writeStartElement(QStringLiteral("cprRequest"));
        AXml.writeTextElement(QStringLiteral("brugerId"), AUser);
        AXml.writeTextElement(QStringLiteral("kodeOrd"), APassword);
        AXml.writeTextElement(QStringLiteral("cprnr"), ACpr);
        AXml.writeEndElement();
    });
}

// A missing or unreadable code gives -1, which matches none of the codes handled in LookUp.
// Returning 0 instead would pass such an answer off as a success.
int ErrorCodeOf(const TSoapAnswer& AAnswer)
{
    bool ok = false;
    const int code = AAnswer.Value(QStringLiteral("fejlKode")).trimmed().toInt(&ok);
    return ok ? code : -1;
}

} // namespace

// Only the length counts here; neither the date nor the digits are examined before the service is
// asked.
bool TOdenseAmtCprNrInterface::ValidateCprNr(const QString& ACprNr, const QDate&) const
{
    return ACprNr.size() == 10;
}

// Asks the first service and, for some of its codes, a second one with the same number. Missing
// settings give cieUnknownError here, not cieNoService as in the line protocol.
TCprNrInterfaceErrorCode TOdenseAmtCprNrInterface::LookUp(const QString& ACprNr, const QDate& ASystemDate)
{
    const QString cpr = NormaliseCprNr(ACprNr);
    if (FSettings.CountyAddress.trimmed().isEmpty() || FSettings.CountyUserId.isEmpty()
        || FSettings.CountyPassword.isEmpty())
        return cieUnknownError;
    if (!ValidateCprNr(cpr, ASystemDate))
        return cieInvalidCprNr;
    bool plain = false;
    const QString first = CountyService(FSettings, kServicePath, plain);
    // Both addresses come from the same setting, so plain has the same value after either call.
    const QString second = CountyService(FSettings, kExtServicePath, plain);
    if (plain && !FSettings.CountyAllowPlain) {
        LogInfo(QStringLiteral("The county's services are reached over https only: %1").arg(first));
        return cieNoService;
    }
    if (plain)
        WarnPlain(first);
    // One name is enough for success; cieInvalidName is returned only when both are empty. The
    // answer's phone is not read, so the home phone is left empty.
    const auto take = [this](const TSoapAnswer& AAnswer) {
        SetPerson(AAnswer.Value(QStringLiteral("fornavne")), AAnswer.Value(QStringLiteral("efternavn")),
                  AAnswer.Value(QStringLiteral("gade")), AAnswer.Value(QStringLiteral("postnr")),
                  AAnswer.Value(QStringLiteral("byNavn")), QString());
        return FirstName().isEmpty() && LastName().isEmpty() ? cieInvalidName : cieSuccess;
    };
    try {
        const TSoapAnswer answer = CountyCall(first, !plain, kNamespace, QStringLiteral("getCprnr"),
                                              FSettings.CountyUserId, FSettings.CountyPassword, cpr);
        const int code = ErrorCodeOf(answer);
        if (code == 0)
            return take(answer);
        // Codes 20 and 100 lead on to the second service, any other code but 0 ends the lookup.
        // First 20 and then 0 gives the person from the second answer; 100 from both gives
        // cieInvalidCprNr; 20 from the second falls under default and gives cieNoService.
        if (code != 20 && code != 100)
            return cieNoService;
        const TSoapAnswer extended = CountyCall(second, !plain, kExtNamespace, QStringLiteral("getCprnrExt"),
                                                FSettings.CountyUserId, FSettings.CountyPassword, cpr);
        switch (ErrorCodeOf(extended)) {
        case 0:
            return take(extended);
        case 100:
            return cieInvalidCprNr;
        default:
            return cieNoService;
        }
    } catch (const Exception& e) {
        LogInfo(QStringLiteral("Exception occurred: ") + Masked(e.Message(), cpr));
        return cieNoService;
    }
}

// ------------------------------------------------------------ the hospital's service

QString TRigshospitaletCprNrInterface::ServiceAddress() const
{
    return (FSettings.HospitalAllowPlain ? QStringLiteral("http://") : QStringLiteral("https://"))
           + FSettings.HospitalHost.trimmed() + QLatin1Char(':') + FSettings.HospitalPort.trimmed()
           + FSettings.HospitalPath.trimmed();
}

// The host and port are not checked here; the facade builds this class only when IsEnabled has
// found both.
TCprNrInterfaceErrorCode TRigshospitaletCprNrInterface::LookUp(const QString& ACprNr, const QDate& ASystemDate)
{
    LogInfo(QString());
    const QString cpr = NormaliseCprNr(ACprNr);
    if (!ValidateCprNr(cpr, ASystemDate)) {
        LogInfo(QStringLiteral("Invalid CPR"));
        return cieInvalidCprNr;
    }
    LogInfo(QStringLiteral("CPR Validated"));
    try {
        const QString address = ServiceAddress();
        LogInfo(QStringLiteral("SAOP URL: ") + address);
        if (FSettings.HospitalAllowPlain)
            WarnPlain(address);
        TSoapClient client(address, !FSettings.HospitalAllowPlain, QString());
        client.SetTimeouts(TimeoutMs, 2 * TimeoutMs);
        LogInfo(QStringLiteral("Requesting info"));
        const QString person = QLatin1String(kPersonNamespace);
        const TSoapAnswer answer = client.Call(QLatin1String(kNamespace), QStringLiteral("GetAllPersonInformation"),
                                               QString(), [&](QXmlStreamWriter& AXml) {
                                                   AXml.writeStartElement(QStringLiteral("request"));
                                                   // Declares the prefix p for the person namespace, so
                                                   // that the number is written as p:CPRNumber inside
                                                   // the request.
                                                   AXml.writeNamespace(person, QStringLiteral("p"));
                                                   AXml.writeTextElement(person, QStringLiteral("CPRNumber"), cpr);
                                                   AXml.writeEndElement();
                                               });
        // Whether a person was found is told by the presence of a name element, not by its text.
        // An answer with neither element gives cieUnknownError and leaves the person unset.
        const bool named = answer.Values.contains(QStringLiteral("FirstName"))
                           || answer.Values.contains(QStringLiteral("SurName"));
        if (!named) {
            LogInfo(QStringLiteral("Invalid CPR, no result"));
            return cieUnknownError;
        }
        LogInfo(QStringLiteral("Info returned"));
        SetPerson(answer.Value(QStringLiteral("FirstName")), answer.Value(QStringLiteral("SurName")),
                  answer.Value(QStringLiteral("StreetAddress")), answer.Value(QStringLiteral("PostalCode")),
                  answer.Value(QStringLiteral("PostalDistrictName")), QString());
        return cieSuccess;
    } catch (const std::exception& e) {
        const QString text = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                : QString::fromUtf8(e.what());
        LogInfo(QStringLiteral("Exception occurred: ") + Masked(text, cpr));
        return cieNoService;
    }
}

// ------------------------------------------------------------ the facade

bool TCprNrInterface::IsEnabled()
{
    return IsEnabled(TCprNrSettings::Read());
}

bool TCprNrInterface::IsEnabled(const TCprNrSettings& ASettings)
{
    // Each kind looks at its own settings alone, and an unknown kind is off. Kind 1 does not test
    // its address here; its LookUp does. The hospital's port is text, so "0" is compared as such
    // to mean not set.
    switch (ASettings.Kind) {
    case 0:
        return !ASettings.LineHost.trimmed().isEmpty() && ASettings.LinePort != 0;
    case 1:
        return !ASettings.CountyUserId.trimmed().isEmpty() && !ASettings.CountyPassword.trimmed().isEmpty();
    case 2:
        return !ASettings.HospitalHost.trimmed().isEmpty() && !ASettings.HospitalPort.trimmed().isEmpty()
               && ASettings.HospitalPort.trimmed() != QLatin1String("0");
    case 3:
        return !ASettings.ViborgHost.trimmed().isEmpty() && ASettings.ViborgPort != 0
               && !ASettings.ViborgAccessCode.trimmed().isEmpty();
    default:
        return false;
    }
}

TCprNrInterface::TCprNrInterface() : TCprNrInterface(TCprNrSettings::Read()) {}

TCprNrInterface::TCprNrInterface(const TCprNrSettings& ASettings)
{
    // Without usable settings the pointer stays empty. LookUp then answers cieUnknownError and the
    // getters return null strings, so callers need no check of their own.
    if (!IsEnabled(ASettings))
        return;
    switch (ASettings.Kind) {
    case 0:
        FCprNrInterface = std::make_unique<TAarhusAmtCprNrInterface>(ASettings);
        break;
    case 1:
        FCprNrInterface = std::make_unique<TOdenseAmtCprNrInterface>(ASettings);
        break;
    case 2:
        FCprNrInterface = std::make_unique<TRigshospitaletCprNrInterface>(ASettings);
        break;
    default:
        break;
    }
}

TCprNrInterface::~TCprNrInterface() = default;

TCprNrInterfaceErrorCode TCprNrInterface::LookUp(const QString& ACprNr, const QDate& ASystemDate)
{
    return FCprNrInterface ? FCprNrInterface->LookUp(ACprNr, ASystemDate) : cieUnknownError;
}

// Makes one lookup with a facade of its own, validated against the date in ASettings. APatientInfo
// is changed on success only, so after any other code it still holds what the caller put in.
TPatientErrorCode TCprNrInterface::GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& APatientInfo,
                                                           const TCprNrSettings& ASettings)
{
    TCprNrInterface facade(ASettings);
    const TCprNrInterfaceErrorCode result = facade.LookUp(ACPR, ASettings.SystemDate);
    if (result == cieSuccess) {
        APatientInfo.LastName = facade.LastName();
        APatientInfo.FirstName = facade.FirstName();
        APatientInfo.Address = facade.Address();
        APatientInfo.ZipCode = facade.ZipCode();
        APatientInfo.City = facade.City();
        APatientInfo.HomePhone = facade.HomePhone();
    }
    // The code is cast by value, so the two enums must keep the same numbers for the same
    // outcomes.
    return static_cast<TPatientErrorCode>(result);
}

// This getter and the ones below read what the last LookUp stored in the implementation.
QString TCprNrInterface::FirstName() const
{
    return FCprNrInterface ? FCprNrInterface->FirstName() : QString();
}

QString TCprNrInterface::LastName() const
{
    return FCprNrInterface ? FCprNrInterface->LastName() : QString();
}

QString TCprNrInterface::Address() const
{
    return FCprNrInterface ? FCprNrInterface->Address() : QString();
}

QString TCprNrInterface::ZipCode() const
{
    return FCprNrInterface ? FCprNrInterface->ZipCode() : QString();
}

QString TCprNrInterface::City() const
{
    return FCprNrInterface ? FCprNrInterface->City() : QString();
}

// Filled by the line protocol only; the county's and the hospital's lookups store an empty phone.
QString TCprNrInterface::HomePhone() const
{
    return FCprNrInterface ? FCprNrInterface->HomePhone() : QString();
}

} // namespace vendrix
