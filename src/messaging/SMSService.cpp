/*
 * Carries a text message from a caller to an SMS gateway and records how each attempt went. A
 * factory picks the provider class by the hotel's setting, makes it and opens it; Send then fills
 * one reused TSMSServiceResult, lets the provider's DoSend run the transfer, and passes the result
 * to the logger. The hotel numbers in that result decide whose gateway settings are read, so they
 * are set before a request is built. Failures travel as exceptions up to Send, which turns them
 * into a log state, with a lost answer kept apart from a failed send. The class registry and the
 * CA file name are shared between threads and guarded by mutexes, since a list may be sent on a
 * worker thread.
 */
#include "messaging/SMSService.h"

#include "core/ErrorReport.h"
#include "core/TextCipher.h"
#include "core/net/Curl.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "messaging/SMSLogFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/manager/ReservationMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace vendrix {

namespace {

// Read for customer number 0, not for the hotel of the message.
bool MixedResources()
{
    return THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0);
}

// Gives 0 when nobody is signed in, so a provider can also be made without a login.
int LoggedInHotelNumber()
{
    return GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelNumber() : 0;
}

int LoggedInHotelCustomerNumber()
{
    return GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0;
}

} // namespace

// ---- the result ----

void TSMSServiceResult::Clear()
{
    // HotelNumber and HotelCustomerNumber are left as they are: the provider's constructor sets
    // them before it calls Clear, and the connect and disconnect rows still need them. The part
    // count goes back to -1, which makes NumberOfSMSSend count from the text.
    CountryCode.clear();
    PhoneNumber.clear();
    Text.clear();
    MessageID.clear();
    Message.clear();
    LogState = slsNothing;
    FNumberOfSMSSend = -1;
    FReferenceNumber = 0;
    FGuestNumber = 0;
}

// Settles the hotel from the reservation only when mixed resources are off; when they are on,
// SetGuestNumber does it, since rooms of one reservation may then belong to different hotels. A
// number of 0 or less leaves the hotel fields untouched.
void TSMSServiceResult::SetReferenceNumber(int AValue)
{
    FReferenceNumber = AValue;
    if (AValue > 0 && !MixedResources()) {
        HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(AValue);
        HotelCustomerNumber = TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(AValue);
    }
}

// Relies on FReferenceNumber, so SetReferenceNumber has to come first. With mixed resources on,
// guest 2 of a reservation takes the hotel of that guest's room, while guest 0 falls back to the
// reservation's hotel. With them off it stores the number and leaves the hotel to
// SetReferenceNumber.
void TSMSServiceResult::SetGuestNumber(int AValue)
{
    FGuestNumber = AValue;
    if (FReferenceNumber <= 0 || !MixedResources())
        return;
    if (AValue < 1) {
        HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(FReferenceNumber);
        HotelCustomerNumber = TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(FReferenceNumber);
        return;
    }
    bool any = false;
    HotelNumber = TReservationMX::GetHotelNumberFromRoom(FReferenceNumber, AValue, any);
    HotelCustomerNumber = TReservationMX::GetHotelCustomerNumberFromRoom(FReferenceNumber, AValue, any);
}

// A count reported by the provider wins, including 0; -1 means none was reported.
int TSMSServiceResult::NumberOfSMSSend() const
{
    if (FNumberOfSMSSend != -1)
        return FNumberOfSMSSend;
    const int length = int(Text.size());
    if (length < 1)
        return 0;
    if (length <= 140)
        return 1;
    // The remainder adds one part for a started block: 141 characters leave a rest of 1 and give 1
    // + 0 + 1 = 2 parts, 276 leave 136 and give 1 + 1 + 0 = 2, and 277 leave 137 and give 3.
    const int rest = length - 140;
    return 1 + rest / 136 + (rest % 136 > 0 ? 1 : 0);
}

// Like the other setting readers below, this asks the setup on every call and keeps no copy. The
// answer therefore changes with HotelCustomerNumber, from one message to the next.
QString TSMSServiceResult::ID() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_ID, HotelCustomerNumber);
}

QString TSMSServiceResult::UserName() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_UserName, HotelCustomerNumber);
}

QString TSMSServiceResult::Password() const
{
    return MailSecret(THotelSetupTX::Setting(hsInterface_ShortMessageServices_Password, HotelCustomerNumber));
}

QString TSMSServiceResult::RemoteHost() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_RemoteHost, HotelCustomerNumber);
}

int TSMSServiceResult::RemotePort() const
{
    return THotelSetupTX::SettingInt(hsInterface_ShortMessageServices_RemotePort, HotelCustomerNumber);
}

bool TSMSServiceResult::SSL() const
{
    return THotelSetupTX::SettingBool(hsInterface_ShortMessageServices_SSL, HotelCustomerNumber);
}

// Both settings must agree: while SSL is on, the permission for plain HTTP has no effect.
bool TSMSServiceResult::AllowPlainHTTP() const
{
    return !SSL() && THotelSetupTX::SettingBool(hsInterface_ShortMessageServices_AllowPlainHTTP, HotelCustomerNumber);
}

QString TSMSServiceResult::Identification() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_Identification, HotelCustomerNumber);
}

QString TSMSServiceResult::PlatformId() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_PlatformId, HotelCustomerNumber);
}

QString TSMSServiceResult::PartnerId() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_PartnerId, HotelCustomerNumber);
}

QString TSMSServiceResult::GateId() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_GateId, HotelCustomerNumber);
}

QString TSMSServiceResult::StatusURL() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_StatusURL, HotelCustomerNumber);
}

QString TSMSServiceResult::CallbackId() const
{
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_CallbackId, HotelCustomerNumber);
}

// Replaces the two values in each spelling a request may give them: as typed, percent-encoded for
// a URL, and escaped for a JSON string.
QString TSMSServiceResult::Masked(const QString& AText) const
{
    QString masked = AText;
    // An empty value is skipped because replacing an empty string would put the stars between all
    // characters of the text.
    for (const QString& secret : {Password(), UserName()}) {
        if (secret.isEmpty())
            continue;
        // The JSON form comes from writing a tiny object and cutting its frame off: mid(6) drops
        // the six characters {"v":" and chopped(2) drops the closing quote and brace. A value a"b
        // thus yields a\"b, as it would stand in a request body. Changing the key's length means
        // changing the 6.
        for (const QString& form :
             {secret, TCustomHTTPSMSServiceMX::EncodeParam(secret),
              QString::fromUtf8(
                  QJsonDocument(QJsonObject{{QStringLiteral("v"), secret}}).toJson(QJsonDocument::Compact))
                  .mid(6)
                  .chopped(2)})
            if (!form.isEmpty())
                masked.replace(form, QStringLiteral("***"));
    }
    return masked;
}

// ---- the logger ----

void TOrvantaSMSLogger::LogResult(const TSMSServiceResult& AResult)
{
    // The row is committed on its own, so it does not depend on how later messages of the same
    // list turn out.
    TXStateGuard work(QStringLiteral("TOrvantaSMSLogger.Receive"));
    TSMSLogFX::InsertResult(work.State(), AResult);
    work.Commit();
}

// ---- the provider frame ----

TCustomSMSServiceMX::TCustomSMSServiceMX(TCustomSMSLogger* ALogger) : FLogger(ALogger)
{
    // The signed-in hotel is the starting point; it serves the connect row and messages that carry
    // no reservation.
    FResult.HotelNumber = LoggedInHotelNumber();
    FResult.HotelCustomerNumber = LoggedInHotelCustomerNumber();
    FResult.Clear();
}

// Sets the state directly and does not call Disconnect: in a base destructor a virtual call
// reaches only the frame's own version, not the provider's.
TCustomSMSServiceMX::~TCustomSMSServiceMX()
{
    // The provider's own members are gone by now: a provider closes in its own
    // destructor; this is the frame's last word for one that did not.
    if (FOpen && !FClosed) {
        FClosed = true;
        FResult.Clear();
        FResult.LogState = slsDisconnected;
        Notify();
    }
}

void TCustomSMSServiceMX::Open()
{
    // Set before connecting, so that a provider whose Connect raised is still closed and gets its
    // closing row.
    FOpen = true;
    try {
        Connect(FResult);
    } catch (...) {
        // The failed step is logged before the exception goes on, with whatever state Connect left
        // in the result.
        Notify();
        throw;
    }
    Notify();
}

// Does nothing for a provider that was never opened, and nothing on a second call. That lets the
// factory and the provider's own destructor both call it while only one closing row is written. A
// provider's destructor has to call it itself, while its Disconnect can still be reached.
void TCustomSMSServiceMX::Close()
{
    if (!FOpen || FClosed)
        return;
    FClosed = true;
    FResult.Clear();
    try {
        Disconnect(FResult);
    } catch (const Exception& e) {
        // Close runs from destructors, so the error is kept as the row's message and not passed
        // on.
        FResult.Message = e.Message();
    }
    Notify();
}

void TCustomSMSServiceMX::Notify()
{
    if (!FLogger)
        return;
    // A failing log row never stops the send; it goes to the program's log.
    try {
        FLogger->LogResult(FResult);
    } catch (const std::exception& e) {
        TMadExceptDebugHandler::InvokeSilently(e, QStringLiteral("TCustomSMSServiceMX.Notify"));
    }
}

// Runs one message through a fixed order: clear the result, ask CanSend, settle the hotel,
// transmit, log. When CanSend refuses, it returns false with the state still slsNothing and writes
// no row.
bool TCustomSMSServiceMX::Send(const QString& ACountryCode, const QString& APhoneNumber, const QString& AText)
{
    FResult.Clear();
    if (!CanSend())
        return false;
    // The reference number goes first because SetGuestNumber reads it to find the hotel.
    FResult.SetReferenceNumber(ReferenceNumber);
    FResult.SetGuestNumber(GuestNumber);
    bool sent = false;
    if (APhoneNumber.isEmpty()) {
        FResult.Text = QCoreApplication::translate("TSMSService", "Phone number is missing") + QLatin1Char(' ');
        FResult.LogState = slsSendFailed;
    } else {
        try {
            sent = DoSend(ACountryCode, APhoneNumber, FResult, AText);
        } catch (const ESMSOutcomeUnknown& e) {
            FResult.Message = e.Message();
            FResult.LogState = slsOutcomeUnknown;
        } catch (const Exception& e) {
            FResult.Message = e.Message();
            FResult.LogState = slsSendFailed;
            // DoSend may raise before it stored the text; the row then still shows what was to be
            // sent.
            if (FResult.Text.isEmpty())
                FResult.Text = AText;
        }
    }
    Notify();
    return sent;
}

// Sends the items one after another through the single Send; a failed item does not end the list.
// Its answer puts an unknown outcome above everything else: one sent, one failed and one unknown
// give smssOutcomeUnknown, one sent and one failed give smssSomeBad. An empty list gives
// smssAllBad, because nothing was sent.
TSMSMultipleSendState TCustomSMSServiceMX::Send(TCustomSMSTagResolverResults& AResolverResults,
                                                const std::function<void(int, int)>& AProgress)
{
    bool anySent = false;
    bool anyFailed = false;
    bool anyUnknown = false;
    // An item without a reservation goes out as the caller set the provider, never
    // under the guest of the item before it.
    const int callerReference = ReferenceNumber;
    const int callerGuest = GuestNumber;
    for (int i = 0; i < AResolverResults.Count(); ++i) {
        TCustomSMSTagResolverResultItem& item = AResolverResults.Items(i);
        const bool booking = item.ReferenceNumber > 0;
        ReferenceNumber = booking ? item.ReferenceNumber : callerReference;
        GuestNumber = booking ? item.GuestNumber : callerGuest;
        if (Send(item.CountryCode, item.PhoneNumber, item.Text)) {
            anySent = true;
        } else {
            // The state must be read here, before the next item clears the shared result. The flag
            // put on the item is also what SMSFollowUp reads below for its status text.
            const bool unknown = FResult.LogState == slsOutcomeUnknown;
            item.States.Include(unknown ? strisOutcomeUnknown : strisSendError);
            anyUnknown = anyUnknown || unknown;
            anyFailed = anyFailed || !unknown;
        }
        if (item.ReferenceNumber > 0) {
            // The message has already been tried at this point, so a failing follow-up is reported
            // silently and the list goes on.
            try {
                SMSFollowUp(item);
            } catch (const std::exception& e) {
                TMadExceptDebugHandler::InvokeSilently(e, QStringLiteral("TFollowUpObserver.Receive"));
            }
        }
        if (AProgress)
            AProgress(i + 1, AResolverResults.Count());
    }
    // A message the gateway did not answer for may have gone: the list is then
    // neither all sent nor wholly failed.
    if (anyUnknown)
        return smssOutcomeUnknown;
    if (!anySent)
        return smssAllBad;
    return anyFailed ? smssSomeBad : smssAllOK;
}

// Finds the hotel from the provider's current ReferenceNumber and GuestNumber rather than from the
// last result, so it can be asked before anything is sent. Without a reservation it uses the
// signed-in hotel, or 0 when nobody is signed in.
QString TCustomSMSServiceMX::Identification() const
{
    int hotel = LoggedInHotelCustomerNumber();
    if (ReferenceNumber >= 1) {
        if (MixedResources() && GuestNumber > 0) {
            bool any = false;
            hotel = TReservationMX::GetHotelCustomerNumberFromRoom(ReferenceNumber, GuestNumber, any);
        } else {
            hotel = TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(ReferenceNumber);
        }
    }
    return THotelSetupTX::Setting(hsInterface_ShortMessageServices_Identification, hotel);
}

// Providers call this first and then transmit. It starts from slsSendFailed, so an early return or
// a refusal stays a failure until the provider itself sets slsSent. The request builders read the
// normalized number and the text from AResult, which is why it has to run before them.
bool TCustomSMSServiceMX::DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                                 const QString& AText)
{
    AResult.LogState = slsSendFailed;
    QString country = ACountryCode;
    QString phone = APhoneNumber;
    NormalizeNumber(country, phone);
    AResult.CountryCode = country;
    AResult.PhoneNumber = phone;
    AResult.Text = AText;
    return false;
}

// With country code +46, the number "070-12 34" becomes "0701234" and then "701234". One leading
// zero is taken off, and only for the three spellings of the Swedish code compared here; numbers
// of other countries keep theirs. A "+" in the country code stays.
void TCustomSMSServiceMX::NormalizeNumber(QString& ACountryCode, QString& APhoneNumber)
{
    ACountryCode.remove(QLatin1Char(' '));
    QString digits;
    for (const QChar c : APhoneNumber)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    APhoneNumber = digits;
    if ((ACountryCode == QLatin1String("+46") || ACountryCode == QLatin1String("0046")
         || ACountryCode == QLatin1String("46"))
        && APhoneNumber.startsWith(QLatin1Char('0')))
        APhoneNumber.remove(0, 1);
}

// "+46" and "701234" give "+46701234". The check covers the country code too, which
// NormalizeNumber frees only of blanks, and an empty receiver is refused as well. The exception
// raised here ends as slsSendFailed in Send.
QString TCustomSMSServiceMX::Receiver(const TSMSServiceResult& AResult)
{
    const QString receiver = AResult.CountryCode + AResult.PhoneNumber;
    static const QRegularExpression valid(QStringLiteral("^\\+?[0-9]+$"));
    if (!valid.match(receiver).hasMatch())
        throw ESMSServiceError(
            QString(), QString(),
            QCoreApplication::translate("TSMSService",
                                        "The receiver's number \"%1\" may hold only digits after an optional \"+\"")
                .arg(receiver));
    return receiver;
}

// ---- HTTP ----

namespace SMSHttp {

namespace {
// Guards caFile, which a worker thread may read while another thread sets it.
QMutex caLock;
QString caFile;

// libcurl's write callback, which may run several times for one reply, so the data is appended. It
// has to return the full byte count; any other number makes libcurl abort the transfer.
size_t Collect(char* AData, size_t ASize, size_t ACount, void* ABody)
{
    static_cast<QByteArray*>(ABody)->append(AData, qsizetype(ASize * ACount));
    return ASize * ACount;
}
} // namespace

void SetCertificateAuthorities(const QString& AFile)
{
    QMutexLocker guard(&caLock);
    caFile = AFile;
}

QString CertificateAuthorities()
{
    QMutexLocker guard(&caLock);
    return caFile;
}

// Makes one blocking request and hands back status and body without judging the status; that is
// left to the two DoSend methods. A null APostJson makes it a GET, anything else a POST.
TReply Request(const QString& AURL, bool AAllowPlain, int ATimeOutMs, const QByteArray& APostJson, const QString& AUser,
               const QString& APassword)
{
    const QUrl url(AURL);
    // The scheme is compared without regard to case, so "HTTP" is refused like "http". The refusal
    // comes before any connection is made and therefore counts as a plain failure.
    const bool plain = url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if (plain && !AAllowPlain)
        throw ESMSServiceError(
            QString(), QString(),
            QCoreApplication::translate("TSMSService",
                                        "The SMS gateway is refused: plain HTTP is not allowed for this hotel"));
    TCurl curl(AAllowPlain ? "https,http" : "https");
    curl.SetOption(CURLOPT_URL, url.toEncoded());
    // In libcurl this value names the lowest version accepted; newer TLS versions stay possible.
    curl.SetOption(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (const QString ca = CertificateAuthorities(); !ca.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(ca));
    TReply reply;
    curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&Collect));
    // libcurl writes straight into reply.Body, so reply must stay in place until the transfer has
    // ended.
    curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&reply.Body));
    if (!APostJson.isNull()) {
        // The size has to be set before CURLOPT_COPYPOSTFIELDS: libcurl copies the body at that
        // call and, without a size, would stop at the first zero byte.
        curl.SetOption(CURLOPT_POSTFIELDSIZE, long(APostJson.size()));
        curl.SetOption(CURLOPT_COPYPOSTFIELDS, APostJson);
        curl.SetList(CURLOPT_HTTPHEADER, {QByteArrayLiteral("Content-Type: application/json"),
                                          QByteArrayLiteral("Accept: application/json")});
    }
    // One of the two values is enough to switch Basic authentication on; the GET gateways pass
    // neither.
    if (!AUser.isEmpty() || !APassword.isEmpty()) {
        curl.SetOption(CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl.SetOption(CURLOPT_USERNAME, AUser.toUtf8());
        curl.SetOption(CURLOPT_PASSWORD, APassword.toUtf8());
    }
    // The transport's own text names the host; the log gets the kind of failure only.
    if (const CURLcode code = curl.PerformInPhases(ATimeOutMs, ATimeOutMs); code != CURLE_OK) {
        const QString kind = QString::fromUtf8(curl_easy_strerror(code));
        // Once the connection stood the request may have reached the gateway: a lost
        // answer is no failed send, and sending again could send it twice.
        if (curl.Connected())
            throw ESMSOutcomeUnknown(QString(), QString(),
                                     QCoreApplication::translate("TSMSService",
                                                                 "The SMS gateway gave no answer (%1): whether it "
                                                                 "sent the message is not known")
                                         .arg(kind));
        throw ESMSServiceError(
            QString(), QString(),
            QCoreApplication::translate("TSMSService", "The SMS gateway could not be reached: %1").arg(kind));
    }
    reply.Status = curl.ResponseCode();
    return reply;
}

} // namespace SMSHttp

// Text is encoded by its UTF-8 bytes: "a b+c" becomes "a%20b%2Bc" and "å" becomes "%C3%A5". A
// literal plus must be encoded because it reads as a blank in a query. The result is pure ASCII,
// so the Latin-1 conversion loses nothing.
QString TCustomHTTPSMSServiceMX::EncodeParam(const QString& AText)
{
    return QString::fromLatin1(AText.toUtf8().toPercentEncoding());
}

QString TCustomSMSServiceMX::BaseAddress(const TSMSServiceResult& AResult, const QString& ADefault)
{
    QString base = AResult.RemoteHost().trimmed();
    if (base.isEmpty())
        base = ADefault;
    // Trailing slashes go, so a path beginning with "/" can be appended without doubling it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Cuts first and tidies afterwards, so runs of blanks and line breaks within the 200 characters
// make the excerpt shorter.
QString TCustomSMSServiceMX::ReplyExcerpt(const QString& ABody)
{
    return ABody.left(200).simplified();
}

QString TCustomHTTPSMSServiceMX::ReplyValue(const QString& ABody, const QString& AKey)
{
    // AKey is searched as plain text and brings its own "=": in "result=1&message=ok" the key
    // "message=" gives "ok". Percent codes are left as they are.
    const qsizetype at = ABody.indexOf(AKey);
    if (at < 0)
        return {};
    const qsizetype from = at + AKey.size();
    const qsizetype end = ABody.indexOf(QLatin1Char('&'), from);
    // A value with no "&" after it runs to the end of the reply and is capped at 1000 characters.
    return end < 0 ? ABody.mid(from, 1000) : ABody.mid(from, end - from);
}

// Builds the URL from the prepared result, fetches it and lets ParseResponse decide on success. A
// status outside 200 to 299 ends the send before ParseResponse is asked.
bool TCustomHTTPSMSServiceMX::DoSend(const QString& ACountryCode, const QString& APhoneNumber,
                                     TSMSServiceResult& AResult, const QString& AText)
{
    TCustomSMSServiceMX::DoSend(ACountryCode, APhoneNumber, AResult, AText);
    const QString url = BuildRequestURL(AResult);
    const SMSHttp::TReply reply = SMSHttp::Request(url, AResult.AllowPlainHTTP(), kTimeOutMs);
    const QString raw = QString::fromUtf8(reply.Body);
    QString body = raw;
    // Plus signs turn into blanks while the percent codes are still in place, so an encoded plus
    // (%2B) survives. The untouched text is kept in raw for the excerpt of an error page.
    body.replace(QLatin1Char('+'), QLatin1Char(' '));
    // A gateway that refuses (or a server in front of it that fails) says so by its
    // status; its page is no reply the gateway's rules may read as a sent message.
    if (reply.Status < 200 || reply.Status > 299) {
        const QString result = ReplyValue(body, QStringLiteral("result="));
        AResult.Message =
            QStringLiteral("HTTP %1: %2").arg(reply.Status).arg(result.isEmpty() ? ReplyExcerpt(raw) : result);
        return false;
    }
    bool success = false;
    QString message;
    QString id;
    ParseResponse(body, success, message, id);
    AResult.MessageID = id;
    AResult.Message = message;
    if (success)
        AResult.LogState = slsSent;
    return success;
}

// Posts the JSON body and flattens the answer into name and text pairs for ParseResponse. Unlike
// the GET gateways, an HTTP error status does not end the send here: it is passed to ParseResponse
// together with the pairs, so a JSON error answer can still supply its message.
bool TCustomRestSMSServiceMX::DoSend(const QString& ACountryCode, const QString& APhoneNumber,
                                     TSMSServiceResult& AResult, const QString& AText)
{
    TCustomSMSServiceMX::DoSend(ACountryCode, APhoneNumber, AResult, AText);
    const QByteArray body = BuildRequestBody(AResult);
    const SMSHttp::TReply reply = SMSHttp::Request(BuildRequestURL(AResult), AResult.AllowPlainHTTP(), kTimeOutMs, body,
                                                   AResult.UserName(), AResult.Password());
    QList<std::pair<QString, QString>> pairs;
    const QJsonDocument json = QJsonDocument::fromJson(reply.Body);
    // Whatever status came with it, a reply that is no JSON object is not the
    // gateway's answer (a proxy's or a web server's page): the message did not go.
    if (!json.isObject()) {
        AResult.Message = QStringLiteral("%1: %2").arg(reply.Status).arg(ReplyExcerpt(QString::fromUtf8(reply.Body)))
                          + QStringLiteral(": ") + QString::fromUtf8(body);
        return false;
    }
    const QJsonObject object = json.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Each member becomes text: true gives "true", null gives an empty text, and a nested
        // object or array gives its compact JSON. With 15 significant digits a whole number of up
        // to 15 digits is written without an exponent, which matters for numeric ids.
        const QJsonValue value = it.value();
        QString text;
        if (value.isString())
            text = value.toString();
        else if (value.isDouble())
            text = QString::number(value.toDouble(), 'g', 15);
        else if (value.isBool())
            text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (!value.isNull())
            text = QString::fromUtf8(
                QJsonDocument(value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray()))
                    .toJson(QJsonDocument::Compact));
        pairs.append({it.key(), text});
    }
    // If ParseResponse leaves this at -1, NumberOfSMSSend works the parts out from the text's
    // length.
    int parts = -1;
    QString id;
    QString message;
    bool success = false;
    ParseResponse(int(reply.Status), pairs, parts, id, message, success);
    AResult.MessageID = id;
    // The request body is appended to the gateway's message, so the result shows what was asked as
    // well as what was answered.
    AResult.Message = message + QStringLiteral(": ") + QString::fromUtf8(body);
    if (success) {
        AResult.SetNumberOfSMSSend(parts);
        AResult.LogState = slsSent;
    }
    return success;
}

// ---- the registry ----

namespace {
QMutex registryLock;
// The list is created on first use, so registering does not depend on the order in which static
// objects are set up. Callers hold registryLock while they use the reference.
QList<std::shared_ptr<const TSMSServiceClass>>& Registry()
{
    static QList<std::shared_ptr<const TSMSServiceClass>> classes;
    return classes;
}
} // namespace

void RegisterSMSService(const TSMSServiceClass& AClass)
{
    QMutexLocker guard(&registryLock);
    // A replacement is a new object put in the old one's place; the old one is not altered, so
    // whoever still holds it through a shared pointer can go on using it.
    auto made = std::make_shared<const TSMSServiceClass>(AClass);
    for (auto& existing : Registry())
        if (existing->ProviderName == AClass.ProviderName) {
            existing = made;
            return;
        }
    Registry().append(made);
}

// Copies the classes under the lock, so the caller can walk the list while others register.
QList<TSMSServiceClass> GetSMSServiceClasses()
{
    QMutexLocker guard(&registryLock);
    QList<TSMSServiceClass> copy;
    for (const auto& one : Registry())
        copy << *one;
    return copy;
}

std::shared_ptr<const TSMSServiceClass> FindServiceClass(int ACustomerNumber)
{
    // The setting is read before the lock is taken, so the registry is not blocked while the setup
    // is asked.
    const QString name = THotelSetupTX::Setting(hsInterface_ShortMessageServices_ProviderName, ACustomerNumber);
    if (name.isEmpty())
        return {};
    QMutexLocker guard(&registryLock);
    // Registration compares names exactly but this search ignores case; of two names differing
    // only in case, the one standing first is found.
    for (const auto& one : Registry())
        if (one->ProviderName.compare(name, Qt::CaseInsensitive) == 0)
            return one;
    return {};
}

// Fills in the defaults, makes the provider and connects it, so a factory that was built holds an
// open provider.
TSMSServiceFactory::TSMSServiceFactory(int AHotelCustomerNumber, std::shared_ptr<const TSMSServiceClass> AServiceClass,
                                       std::unique_ptr<TCustomSMSLogger> ALogger)
    : FLogger(ALogger ? std::move(ALogger) : std::make_unique<TOrvantaSMSLogger>())
{
    if (!AServiceClass)
        AServiceClass = FindServiceClass(AHotelCustomerNumber);
    if (!AServiceClass) {
        const ESMSServiceError error(QString(), QString(),
                                     QCoreApplication::translate("TSMSService", "No SMS Service class found"));
        TMadExceptDebugHandler::InvokeSilently(error, QStringLiteral("No SMS configuration found"));
        throw error;
    }
    // The provider keeps only a plain pointer to the logger. If Open raises, the members already
    // built are destroyed in reverse order of declaration, provider before logger, so the closing
    // row still finds its logger.
    FService = AServiceClass->Make(FLogger.get());
    FService->Open();
}

TSMSServiceFactory::~TSMSServiceFactory()
{
    // Closing writes a last row through the logger, which is why the logger is released after the
    // provider.
    if (FService)
        FService->Close();
    FService.reset();
    FLogger.reset();
}

// ---- the follow-up of a message to a reservation guest ----

void SMSFollowUp(const TCustomSMSTagResolverResultItem& AItem)
{
    // Runs in its own unit of work, apart from the one that wrote the message's log row.
    TXStateGuard work(QStringLiteral("TFollowUpObserver.Receive"));
    TCreateResFollowupParams params;
    params.AState = work.State();
    params.AReferenceNumber = AItem.ReferenceNumber;
    params.AGuestNumber = AItem.GuestNumber;
    params.AReservationAction = raChange;
    // The item counts as sent unless a flag says otherwise, so the flags must be set before this
    // is called.
    QString status = QCoreApplication::translate("TSMSService", "OK - Was send");
    if (AItem.States.Contains(strisSendError))
        status = QCoreApplication::translate("TSMSService", "Error - Was not send");
    else if (AItem.States.Contains(strisOutcomeUnknown))
        status = QCoreApplication::translate("TSMSService", "Not known - check at the gateway before sending again");
    // The four texts are filled in by one arg call, so a "%1" inside the guest's message is not
    // taken for a placeholder.
    params.ANote = QCoreApplication::translate("TSMSService", "SMS: Tel: (%1)%2. Msg: %3 Status: %4.")
                       .arg(AItem.CountryCode, AItem.PhoneNumber, AItem.Text, status);
    params.AFollowupType = futLogReservation;
    params.AFollowupSubType = fustChanged;
    params.AAddDetailedLog = true;
    params.AFollowupSubType2 = fst2SMSSend;
    TFollowUpMX::CreateReservationFollowUp(params);
    work.Commit();
}

// An empty password is stored empty and not enciphered, which clears the setting. Anything else is
// enciphered with the current key.
bool StoreSMSPassword(const QString& APlain, int AHotelCustomerNumber)
{
    return THotelSetupTX::SetSetting(
        hsInterface_ShortMessageServices_Password,
        APlain.isEmpty() ? QString() : EncryptText(APlain, TCipherKeys::Installed().Current), AHotelCustomerNumber);
}

// ---- the list on a worker thread ----

struct TSMSSendJob::TThread : QThread {
    TSMSSendJob* Owner = nullptr;
    void run() override
    {
        // Stays smssAllBad if the factory or the send raises, for instance when no provider class
        // is found; the error text then tells why.
        int state = smssAllBad;
        QString error;
        try {
            // The factory lives only inside the try block: connecting, sending and disconnecting
            // all happen on this thread, and the provider is gone before Finished is emitted.
            TSMSServiceFactory factory(Owner->FHotelCustomerNumber);
            state = factory.Service().Send(Owner->FResults,
                                           [this](int ADone, int ACount) { emit Owner->Progress(ADone, ACount); });
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        emit Owner->Finished(state, error);
    }
};

TSMSSendJob::TSMSSendJob(int AHotelCustomerNumber, TCustomSMSTagResolverResults& AResults, QObject* AParent)
    : QObject(AParent), FHotelCustomerNumber(AHotelCustomerNumber), FResults(AResults),
      FThread(std::make_unique<TThread>())
{
    FThread->Owner = this;
}

// Waits until the whole list is done, as the thread uses this object and the caller's list; there
// is no way to stop it early. If the thread was never started, the wait returns at once.
TSMSSendJob::~TSMSSendJob()
{
    FThread->wait();
}

void TSMSSendJob::Start()
{
    // QThread ignores a start while the thread is still running.
    FThread->start();
}

bool TSMSSendJob::Running() const
{
    return FThread->isRunning();
}

// One shared point for the whole program, made at the first call.
TServicePoint<TSMSLibraryFunction>& SMSLibraryPoint()
{
    static TServicePoint<TSMSLibraryFunction> point("messaging: SMS gateway library", "devices");
    return point;
}

} // namespace vendrix
