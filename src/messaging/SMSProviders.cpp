#include "messaging/SMSProviders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vendrix {

namespace {

const QString kLinkMobilityBase = QStringLiteral("https://n-eu.linkmobility.io");
const QString kCopycatBase = QStringLiteral("https://sms.linkmobility.dk");
const QString kCoolSMSHost = QStringLiteral("sms.coolsmsc.dk");
const QString kSMSTeknikBase = QStringLiteral("https://api.smsteknik.se");

template <typename TProvider>
TSMSServiceClass ClassOf()
{
    const TProvider probe(nullptr);
    return {probe.ProviderName(), probe.RequiredInfos(), [] { return TProvider(nullptr).Description(); },
            [](TCustomSMSLogger* ALogger) { return std::make_unique<TProvider>(ALogger); }};
}

} // namespace

// ---- the gateway library ----

TSmsLibraryProvider::TSmsLibraryProvider(TCustomSMSLogger* ALogger) : TCustomSMSServiceMX(ALogger)
{
    if (const TSMSLibraryFunction make = SMSLibraryPoint().Get())
        FLibrary = make();
}

TSmsLibraryProvider::~TSmsLibraryProvider()
{
    Close();
}

TSMSServiceRequiredInfos TSmsLibraryProvider::RequiredInfos() const
{
    return {ssriUserName, ssriPassword, ssriHost, ssriPort, ssriSSL};
}

QString TSmsLibraryProvider::Description() const
{
    return QCoreApplication::translate(
        "TSMSService",
        "Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.");
}

bool TSmsLibraryProvider::CanSend()
{
    return FLibrary && FLibrary->IsLoaded();
}

void TSmsLibraryProvider::Connect(TSMSServiceResult& AResult)
{
    bool loaded = false;
    QString reason;
    try {
        loaded = FLibrary && FLibrary->Load();
    } catch (const Exception& e) {
        reason = e.Message();
    }
    if (loaded || (FLibrary && FLibrary->IsLoaded())) {
        AResult.LogState = slsConnected;
        return;
    }
    AResult.LogState = slsLibraryNotLoaded;
    AResult.Message = QCoreApplication::translate("TSMSService", "Unable to load ShortTextMessage.dll");
    if (!reason.isEmpty())
        AResult.Message += QStringLiteral(": ") + reason;
    throw ESMSServiceError(QString(), QString(), AResult.Message);
}

void TSmsLibraryProvider::Disconnect(TSMSServiceResult& AResult)
{
    AResult.LogState = FLibrary && FLibrary->IsLoaded() && FLibrary->Release() ? slsDisconnected
                                                                               : slsLibraryNotReleased;
}

bool TSmsLibraryProvider::DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                                 const QString& AText)
{
    TCustomSMSServiceMX::DoSend(ACountryCode, APhoneNumber, AResult, AText);
    Receiver(AResult);
    QString message;
    QString id;
    const bool sent = FLibrary->SendSMS(AResult.CountryCode, AResult.PhoneNumber, AText, message, id,
                                        AResult.HotelNumber, AllowChainedSMS);
    AResult.LogState = sent ? slsSent : slsSendFailed;
    AResult.MessageID = id;
    AResult.Message = message;
    return sent;
}

// ---- LINK Mobility REST ----

TSMSServiceRequiredInfos TLinkMobilitySMSServiceMX::RequiredInfos() const
{
    return {ssriUserName, ssriPassword, ssriHost, ssriPlatformId, ssriPartnerId, ssriGateId, ssriCallbackId};
}

QString TLinkMobilitySMSServiceMX::Description() const
{
    return QCoreApplication::translate("TSMSService",
                                       "Built into the system, needs no library. See www.linkmobility.com.");
}

QString TLinkMobilitySMSServiceMX::BuildRequestURL(const TSMSServiceResult& AResult)
{
    return QStringLiteral("%1/sms/send").arg(BaseAddress(AResult, kLinkMobilityBase));
}

QByteArray TLinkMobilitySMSServiceMX::BuildRequestBody(const TSMSServiceResult& AResult)
{
    QString text = AResult.Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QJsonObject body{
        {QStringLiteral("source"), Identification()},
        {QStringLiteral("destination"), Receiver(AResult)},
        {QStringLiteral("userData"), text},
        {QStringLiteral("platformId"), AResult.PlatformId()},
        {QStringLiteral("platformPartnerId"), AResult.PartnerId()},
        {QStringLiteral("useDeliveryReport"), !AResult.GateId().isEmpty()},
        {QStringLiteral("customParameters"), QJsonObject{{QStringLiteral("replySmsCount"), QStringLiteral("true")}}}};
    if (!AResult.GateId().isEmpty()) {
        body.insert(QStringLiteral("deliveryReportGates"), QJsonArray{AResult.GateId()});
        body.insert(QStringLiteral("refId"), AResult.CallbackId());
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void TLinkMobilitySMSServiceMX::ParseResponse(int AStatusCode, const QList<std::pair<QString, QString>>& AReply,
                                              int& AParts, QString& AMessageID, QString& AMessage, bool& ASuccess)
{
    const auto value = [&](const char* AName) {
        for (const auto& [name, text] : AReply)
            if (name == QLatin1String(AName))
                return text;
        return QString();
    };
    ASuccess = AStatusCode == 200;
    if (ASuccess) {
        AMessage = QStringLiteral("%1/%2").arg(value("resultCode"), value("description"));
        AMessageID = value("messageId");
        bool number = false;
        AParts = value("smsCount").toInt(&number);
        if (!number)
            AParts = 1;
    } else {
        AMessage = QStringLiteral("%1: %2/%3").arg(AStatusCode).arg(value("status"), value("description"));
    }
}

// ---- Copycat and Cool SMS ----

void TUrlReplySMSServiceMX::NormalizeNumber(QString& ACountryCode, QString& APhoneNumber)
{
    TCustomHTTPSMSServiceMX::NormalizeNumber(ACountryCode, APhoneNumber);
    while (ACountryCode.startsWith(QLatin1Char('+')) || ACountryCode.startsWith(QLatin1Char('0')))
        ACountryCode.remove(0, 1);
}

void TUrlReplySMSServiceMX::ParseResponse(const QString& ABody, bool& ASuccess, QString& AMessage, QString& AMessageID)
{
    ASuccess = ReplyValue(ABody, QStringLiteral("status=")).compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
    AMessage = ReplyValue(ABody, QStringLiteral("result="));
    AMessageID = ReplyValue(ABody, QStringLiteral("msgid="));
    // A reply without a status is no answer of the gateway's form (a login page, a
    // proxy's text): the log keeps what came instead.
    if (!ABody.contains(QLatin1String("status=")))
        AMessage = (AMessage.isEmpty() ? ReplyExcerpt(ABody) : AMessage)
                   + QStringLiteral(" (no \"status=\" in the reply)");
}

QString TUrlReplySMSServiceMX::Query(const TSMSServiceResult& AResult)
{
    return QStringLiteral("?username=%1&password=%2&to=%3&from=%4&message=%5&resulttype=urlencoded&lang=en")
        .arg(EncodeParam(AResult.UserName()), EncodeParam(AResult.Password()), EncodeParam(Receiver(AResult)),
             EncodeParam(Identification()), EncodeParam(AResult.Text));
}

TSMSServiceRequiredInfos TCopycatSMSServiceMX::RequiredInfos() const
{
    return {ssriUserName, ssriPassword, ssriStatusURL, ssriCallbackId};
}

QString TCopycatSMSServiceMX::Description() const
{
    return QCoreApplication::translate("TSMSService",
                                       "Built into the system, needs no library. See www.linkmobility.dk.");
}

QString TCopycatSMSServiceMX::BuildRequestURL(const TSMSServiceResult& AResult)
{
    QString url = BaseAddress(AResult, kCopycatBase) + QStringLiteral("/linkdk/") + Query(AResult);
    if (const QString status = AResult.StatusURL(); !status.isEmpty())
        url += QStringLiteral("&status=on&statusurl=%1&returndata=%2")
                   .arg(EncodeParam(status), EncodeParam(AResult.CallbackId()));
    return url;
}

TSMSServiceRequiredInfos TCoolSMSServiceMX::RequiredInfos() const
{
    return {ssriUserName, ssriPassword, ssriPort};
}

QString TCoolSMSServiceMX::Description() const
{
    return QCoreApplication::translate(
        "TSMSService",
        "Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. "
        "See www.coolsms.dk.");
}

QString TCoolSMSServiceMX::BuildRequestURL(const TSMSServiceResult& AResult)
{
    const int port = AResult.RemotePort();
    const QString host = (AResult.AllowPlainHTTP() ? QStringLiteral("http://") : QStringLiteral("https://"))
                         + kCoolSMSHost + (port > 0 ? QStringLiteral(":%1").arg(port) : QString());
    return BaseAddress(AResult, host) + QStringLiteral("/") + Query(AResult);
}

// ---- SMSTeknik ----

TSMSServiceRequiredInfos TSMSTeknikServiceMX::RequiredInfos() const
{
    return {ssriID, ssriUserName, ssriPassword};
}

QString TSMSTeknikServiceMX::Description() const
{
    return QCoreApplication::translate("TSMSService", "Built into the system, needs no library. See www.smsteknik.se.");
}

QString TSMSTeknikServiceMX::BuildRequestURL(const TSMSServiceResult& AResult)
{
    return BaseAddress(AResult, kSMSTeknikBase)
           + QStringLiteral("/send/?id=%1&user=%2&pass=%3&nr=%4&sender=%5&msg=%6&multisms=1&multismscount=6")
                 .arg(EncodeParam(AResult.ID()), EncodeParam(AResult.UserName()), EncodeParam(AResult.Password()),
                      EncodeParam(Receiver(AResult)), EncodeParam(Identification()), EncodeParam(AResult.Text));
}

void TSMSTeknikServiceMX::ParseResponse(const QString& ABody, bool& ASuccess, QString& AMessage, QString& AMessageID)
{
    ASuccess = !ABody.contains(QLatin1String("0:"));
    if (ASuccess) {
        AMessageID = ABody;
        AMessage = QStringLiteral("Success");
    } else {
        AMessageID = QStringLiteral("0");
        AMessage = ABody.mid(2, 1000);
    }
}

// ---- the dummy ----

QString TDummySMSServiceMX::Description() const
{
    return QCoreApplication::translate(
        "TSMSService",
        "Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup "
        "required for obvious reasons. No actual provider is involved.");
}

bool TDummySMSServiceMX::DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                                const QString& AText)
{
    TCustomSMSServiceMX::DoSend(ACountryCode, APhoneNumber, AResult, AText);
    AResult.LogState = slsSent;
    AResult.MessageID = QStringLiteral("<IDOK - Dummy SMS>");
    AResult.Message = QStringLiteral("<SUCCESS - Dummy SMS> id=%1&user=%2&pass=%3&sender=%4")
                          .arg(AResult.ID(), AResult.UserName(), QStringLiteral("***"), Identification());
    return true;
}

void RegisterSMSServices()
{
    RegisterSMSService(ClassOf<TSmsLibraryProvider>());
    RegisterSMSService(ClassOf<TLinkMobilitySMSServiceMX>());
    RegisterSMSService(ClassOf<TCopycatSMSServiceMX>());
    RegisterSMSService(ClassOf<TCoolSMSServiceMX>());
    RegisterSMSService(ClassOf<TSMSTeknikServiceMX>());
    RegisterSMSService(ClassOf<TDummySMSServiceMX>());
}

} // namespace vendrix
