/*
 * Sends one hotel's availability, rates, reservations, profiles and loyalty redemptions to a SOAP
 * service and turns the answers into a bool, a text or output parameters. An operation method
 * usually looks at its switch in FKeys, writes its arguments as text and hands them to Call, which
 * builds the envelope, posts it, logs both directions when asked and checks that the answer
 * belongs to the operation. A refusal by the service comes back as a return value, while a call
 * that got no usable answer throws EOrvantaException, so callers must handle both. The constructor
 * fixes the address, timeouts and certificate authorities for the object's life, so process-wide
 * authorities have to be set before it is built.
 */
#include "channel/link/OTAOrvantaDirectWS.h"

#include "channel/link/AmountText.h"
#include "channel/link/ChannelLogRetention.h"
#include "channel/link/DKStatSubmitLogFX.h"
#include "core/OrvantaException.h"
#include "core/net/SoapTransport.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QXmlStreamWriter>
#include <cmath>
#include <mutex>

namespace vendrix {

namespace {

// Names the class in the exceptions thrown here and in the transport, so an error text shows which
// service client failed.
const QString kClass = QStringLiteral("TOTAOrvantaDirectWS");

// Guards gAuthorities, which objects on several threads may read in their constructors while
// another thread sets it.
std::mutex gAuthoritiesLock;
QString gAuthorities;

// Returns a copy that is made before the guard unlocks, so the caller works on its own string and
// holds no lock while it sets up a transport.
QString DefaultAuthorities()
{
    std::lock_guard lock(gAuthoritiesLock);
    return gAuthorities;
}

// Plain digits without group separators or locale: 12345 gives "12345" and -1 gives "-1".
QString Text(int AValue)
{
    return QString::number(AValue);
}

// Lower case, the spelling of an XML Boolean and the same one CallBool compares the results with.
QString Text(bool AValue)
{
    return AValue ? QStringLiteral("true") : QStringLiteral("false");
}

// The clock value as given, written as UTC.
QString Text(const QDateTime& AValue)
{
    // Date and time are taken apart and put together again as UTC, so the clock is relabelled and
    // not shifted: 14:30 local time goes out as 14:30:00Z, whatever the offset of the machine.
    // toUTC() would move it, and near midnight change the day. An invalid value gives an empty
    // text, so its element is sent empty.
    return QDateTime(AValue.date(), AValue.time(), Qt::UTC).toString(Qt::ISODate);
}

} // namespace

// Looks up the keys of the hotel and lets the other constructor do the set-up. The lambda is
// called on the spot, so its reference to AHotelCode does not outlive the argument.
TOTAOrvantaDirectWS::TOTAOrvantaDirectWS(const QString& AHotelCode, bool ABatch)
    : TOTAOrvantaDirectWS(
        [&AHotelCode] {
            // A lambda is needed because SharedOTAKeys fills an output parameter, while a
            // delegating constructor takes a finished value.
            TCustomerOTAKeys keys;
            TCustomerOTAFX::SharedOTAKeys(AHotelCode, keys);
            return keys;
        }(),
        ABatch)
{
    // Runs after the other constructor has taken the code from the keys, and replaces it: the
    // operations name the hotel the caller asked for, even when the keys found for it carry
    // another code.
    FHotelCode = AHotelCode;
}

// Sets up everything a call needs without contacting the service. The address is judged here, but
// a bad one is only remembered, so an object can be built for an account whose operations are all
// switched off.
TOTAOrvantaDirectWS::TOTAOrvantaDirectWS(const TCustomerOTAKeys& AKeys, bool ABatch)
    : FHotelCode(AKeys.HotelCode), FBatch(ABatch), FKeys(AKeys)
{
    // The settings are read once for each object; a change of them reaches the objects built
    // afterwards.
    FNamespace = THotelSetupTX::Setting(hsDirectServiceNamespace, 0);
    FDoLog = THotelSetupTX::SettingBool(hsDirectServiceDoLog, 0);
    const long connect = THotelSetupTX::SettingInt(hsDirectServiceConnectTimeOut, 0);
    const long receive = THotelSetupTX::SettingInt(hsDirectServiceReceiveTimeout, 0);
    const QString endpoint = Endpoint(FKeys.OrvantaDirectServiceURL);
    // An account without an address, or with a plain one, fails at its first
    // call, not here.
    FPlainRefused = IsPlainAddress(FKeys.OrvantaDirectServiceURL);
    // FPlainRefused has to be set before this test. When the test fails FTransport stays null, and
    // Call turns that state into an exception that names the address.
    if (TSoapTransport::IsServiceAddress(endpoint) && !FPlainRefused) {
        // The receive time is added to the connect time for the second limit, so a slow connect
        // does not eat into the wait for the answer: settings of 10 and 60 are passed as 10 and
        // 70. The last argument caps the size of an answer.
        FTransport = std::make_unique<TSoapTransport>(kClass, endpoint, connect, connect + receive,
                                                      TSoapClient::MaxAnswerBytes);
        // Without a default file the transport keeps its own authorities; an empty name is not
        // passed on.
        const QString authorities = DefaultAuthorities();
        if (!authorities.isEmpty())
            FTransport->SetCertificateAuthorities(authorities);
    }
}

// Affects the objects built after this call. One that already exists took its copy in the
// constructor and is changed through SetCertificateAuthorities.
void TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(const QString& AFile)
{
    std::lock_guard lock(gAuthoritiesLock);
    gAuthorities = AFile;
}

// Defined here, where TSoapTransport is a complete type, which the owning pointer needs to delete
// it.
TOTAOrvantaDirectWS::~TOTAOrvantaDirectWS() = default;

// Adds the service's path to the account's address. An empty address still gives a text that is
// not empty, so whether an endpoint is usable is decided by IsServiceAddress and not by a test for
// emptiness.
QString TOTAOrvantaDirectWS::Endpoint(const QString& AURL)
{
    QString base = AURL;
    if (base.endsWith(QLatin1Char('\\')))
        base.chop(1);
    return base + QStringLiteral("/OrvantaDirect");
}

// True for an address that is a service address but neither secure nor on the own machine. A text
// that is no service address gives false: it is not plain but unusable, and Call reports it with a
// different message.
bool TOTAOrvantaDirectWS::IsPlainAddress(const QString& AURL)
{
    // Trimmed, so that blanks around a plain address do not keep it from being recognised as one.
    const QString endpoint = Endpoint(AURL.trimmed());
    return TSoapTransport::IsServiceAddress(endpoint) && !TSoapTransport::IsSecureOrLoopback(endpoint);
}

void TOTAOrvantaDirectWS::SetCertificateAuthorities(const QString& AFile)
{
    // Without a transport the file name is dropped and not kept for later; such an object fails at
    // its first call anyway.
    if (FTransport)
        FTransport->SetCertificateAuthorities(AFile);
}

// The operation's SOAP action: with the namespace "urn:x", OTA_UserPing becomes
// "urn:x/IOrvantaDirect/OTA_UserPing". The slash is added here, so the namespace setting has to
// come without one at its end.
QString TOTAOrvantaDirectWS::Action(const QString& AOperation) const
{
    return FNamespace + QStringLiteral("/IOrvantaDirect/") + AOperation;
}

// The body of one operation, with an element for each argument in the order AArguments yields
// them. The names are written exactly as the operation methods give them.
QByteArray TOTAOrvantaDirectWS::Envelope(const QString& AOperation, const TArguments& AArguments) const
{
    return TSoapClient::Envelope(FNamespace, AOperation, [&](QXmlStreamWriter& AXml) {
        // writeTextElement escapes the value, so an argument that is XML itself travels as text
        // inside its element: "<a/>" is written as "&lt;a/&gt;" and cannot break the envelope.
        for (const auto& [name, value] : AArguments)
            AXml.writeTextElement(name, value);
    });
}

// Writes one request or answer to the submit log. The row is filled completely before the work is
// queued and captured by value, because the lambda may run after this method has returned; it uses
// no member of the object for the same reason.
void TOTAOrvantaDirectWS::SaveToLog(int ALogType, const QString& AOperation, const QByteArray& ASoap) const
{
    TDKStatSubmitLogRow row;
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user, as in a background job, the row keeps its own defaults for user
    // and hotel.
    if (login && login->SignedIn()) {
        row.UserIdNumber = login->UserIDNumber();
        row.HotelCustomerNumber = login->HotelCustomerNumber();
    }
    row.LogType = TDKStatLogType(ALogType);
    // Masked before the row is queued, so the unmasked text neither waits in memory with it nor
    // reaches the table. An answer is masked by operation, a request by the general rule.
    row.XML = ALogType == DKsltDirectServiceAfter ? TDKStatSubmitLogFX::MaskAnswer(AOperation, QString::fromUtf8(ASoap))
                                                  : TDKStatSubmitLogFX::MaskSecrets(QString::fromUtf8(ASoap));
    // A unit of work of its own: at once, or as soon as the caller's own unit of
    // work lets go of the one writer of the engine.
    TXState::WhenThreadWriterFree([row] {
        try {
            // A failed Add leaves before Commit; the exception ends in the handler below and the
            // call goes on without its log row.
            TXStateGuard work(QStringLiteral("TOTAOrvantaDirectWS.SaveToLog"));
            TDKStatSubmitLogFX::Add(work.State(), row);
            work.Commit();
        } catch (const std::exception&) {
            // The log never disturbs the call.
        }
        // Stands after the handler, so a row that could not be written does not hold back the
        // purge of old ones.
        TChannelLogRetention::PurgeOnceADay();
    });
}

// The one way to the service for the operations of this class. It returns only an answer that
// carries the result element of AOperation; every other ending is an exception. Refusals come
// before the log and the post, so a refused call leaves no log row and sends nothing.
TSoapAnswer TOTAOrvantaDirectWS::Call(const QString& AOperation, const TArguments& AArguments)
{
    const QByteArray body = Envelope(AOperation, AArguments);
    // Logins, civil-registry numbers and guests' profiles never travel in the clear.
    if (FPlainRefused)
        throw EOrvantaException(kClass, AOperation,
                                QStringLiteral("the channel service is reached over https only: '%1'")
                                    .arg(Endpoint(FKeys.OrvantaDirectServiceURL)));
    // Comes after the test for a plain address, because FTransport is null in that case too and
    // this message would then give the wrong reason.
    if (!FTransport)
        throw EOrvantaException(
            kClass, AOperation,
            QStringLiteral("Not an http or https service address: '%1'").arg(Endpoint(FKeys.OrvantaDirectServiceURL)));
    // Logged before the post, so a call whose answer is lost still leaves its request. A request
    // row with no answer row after it means that the post threw.
    if (FDoLog)
        SaveToLog(DKsltDirectServiceBefore, AOperation, body);
    // The action stands in double quotes, as SOAP 1.1 asks for this header.
    const QByteArray answer = FTransport->Post(
        AOperation, body,
        {QByteArrayLiteral("Content-Type: text/xml; charset=utf-8"),
         QByteArrayLiteral("SOAPAction: \"") + Action(AOperation).toUtf8() + '"'});
    // Logged before it is read, so an answer that ReadAnswer rejects can still be looked up.
    if (FDoLog)
        SaveToLog(DKsltDirectServiceAfter, AOperation, answer);
    TSoapAnswer read;
    try {
        read = TSoapClient::ReadAnswer(answer);
    } catch (EOrvantaException& e) {
        // The operation the answer belongs to is named first.
        e.SetMessage(QStringLiteral("%1.%2: %3").arg(kClass, AOperation, e.Message()));
        // Rethrows the same exception object with its new text, so its type is kept. The three
        // parts were filled in by one arg call, which leaves a "%1" inside the service's own
        // message untouched.
        throw;
    }
    // Only the operation's own response with its result is an answer: an empty
    // body, another operation's response or one without its result says nothing
    // of this call (the service may never have applied it), so it is a transport
    // failure, never an empty text read as success or a missing Boolean as false.
    const QString result = AOperation + QStringLiteral("Result");
    // For OTA_UserPing this asks for OTA_UserPingResponse with an OTA_UserPingResult in it. The
    // test is for presence, not content: a result element that is there but empty passes, because
    // CallText reads it as success.
    if (read.Response != AOperation + QStringLiteral("Response") || !read.ResponseParts.contains(result))
        throw EOrvantaException(kClass, AOperation,
                                QStringLiteral("answer without %1 (%2)")
                                    .arg(result, read.Response.isEmpty()
                                                     ? QStringLiteral("the body is empty")
                                                     : QStringLiteral("the body holds %1").arg(read.Response)));
    return read;
}

// For operations whose result is an error text: empty means done, anything else is the reason for
// the refusal. A success does not clear FLastErrorText, so it describes this call only after a
// false.
bool TOTAOrvantaDirectWS::CallText(const QString& AOperation, const TArguments& AArguments)
{
    const QString text = Call(AOperation, AArguments).Value(AOperation + QStringLiteral("Result"));
    if (text.isEmpty())
        return true;
    FLastErrorText = text;
    return false;
}

// For operations whose result is a Boolean. Only the exact text "true" counts, so an empty result
// is false. There is no reason to keep, and FLastErrorText still holds the text of an earlier
// call.
bool TOTAOrvantaDirectWS::CallBool(const QString& AOperation, const TArguments& AArguments)
{
    return Call(AOperation, AArguments).Value(AOperation + QStringLiteral("Result")) == QLatin1String("true");
}

bool TOTAOrvantaDirectWS::OTA_HotelAvailNotif(const QString& ADeltas, int ASpecificRateLevelId, int ASyncRequestId,
                                              bool ASpecified, const QString& AEchoToken)
{
    // With the switch off the call still goes out when SyncAllowed accepts the request, which is
    // asked only in that case. Otherwise true is returned without sending, so a caller can't tell
    // "switched off" from "accepted" and does not treat it as a failure.
    if (!FKeys.HotelAvailNotifSend && !SyncAllowed(ASyncRequestId))
        return true;
    // The element names differ in detail from those of OTA_HotelInvCountNotif, where the prefix A
    // stands on the rate level and not on the sync request. They are part of the call and must not
    // be made uniform.
    return CallText(QStringLiteral("OTA_HotelAvailNotif"),
                    {{QStringLiteral("AHotelCode"), FHotelCode},
                     {QStringLiteral("ADeltas"), ADeltas},
                     {QStringLiteral("SpecificRateLevelId"), Text(ASpecificRateLevelId)},
                     {QStringLiteral("ASyncRequestId"), Text(ASyncRequestId)},
                     {QStringLiteral("ASpecified"), Text(ASpecified)},
                     {QStringLiteral("Batch"), Text(FBatch)},
                     {QStringLiteral("echoToken"), AEchoToken}});
}

namespace {

// The argument list shared by the booking rule, rate amount and rate plan operations. A change
// here changes all three requests.
TOTAOrvantaDirectWS::TArguments RateArguments(const QString& AHotelCode, const QString& ADeltas, bool AGroup,
                                              int ASyncRequestId, bool ABatch, const QString& AEchoToken)
{
    return {{QStringLiteral("AHotelCode"), AHotelCode}, {QStringLiteral("ADeltas"), ADeltas},
            {QStringLiteral("AGroup"), Text(AGroup)},   {QStringLiteral("ASyncRequestId"), Text(ASyncRequestId)},
            {QStringLiteral("Batch"), Text(ABatch)},    {QStringLiteral("echoToken"), AEchoToken}};
}

} // namespace

bool TOTAOrvantaDirectWS::OTA_HotelBookingRuleNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId,
                                                    const QString& AEchoToken)
{
    if (!FKeys.HotelBookingRuleSend && !SyncAllowed(ASyncRequestId))
        return true;
    return CallText(QStringLiteral("OTA_HotelBookingRuleNotif"),
                    RateArguments(FHotelCode, ADeltas, AGroup, ASyncRequestId, FBatch, AEchoToken));
}

bool TOTAOrvantaDirectWS::OTA_HotelRateAmountNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId,
                                                   const QString& AEchoToken)
{
    if (!FKeys.HotelRateAmountNotifSend && !SyncAllowed(ASyncRequestId))
        return true;
    return CallText(QStringLiteral("OTA_HotelRateAmountNotif"),
                    RateArguments(FHotelCode, ADeltas, AGroup, ASyncRequestId, FBatch, AEchoToken));
}

bool TOTAOrvantaDirectWS::OTA_HotelRatePlanNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId,
                                                 const QString& AEchoToken)
{
    // Rate plans have no switch of their own here: they go with the rate amounts, so turning that
    // switch off stops both.
    if (!FKeys.HotelRateAmountNotifSend && !SyncAllowed(ASyncRequestId))
        return true;
    return CallText(QStringLiteral("OTA_HotelRatePlanNotif"),
                    RateArguments(FHotelCode, ADeltas, AGroup, ASyncRequestId, FBatch, AEchoToken));
}

bool TOTAOrvantaDirectWS::OTA_HotelInvCountNotif(const QString& ADeltas, int ASpecificRateLevelId, int ASyncRequestId,
                                                 bool ASpecified, bool AGroup, int AGroupAction,
                                                 const QString& AEchoToken)
{
    if (!FKeys.HotelInvCountNotifSend && !SyncAllowed(ASyncRequestId))
        return true;
    // Has its own list instead of RateArguments, because it adds the rate level, ASpecified and
    // the group action and names the sync request differently.
    return CallText(QStringLiteral("OTA_HotelInvCountNotif"),
                    {{QStringLiteral("AHotelCode"), FHotelCode},
                     {QStringLiteral("ADeltas"), ADeltas},
                     {QStringLiteral("ASpecificRateLevelId"), Text(ASpecificRateLevelId)},
                     {QStringLiteral("SyncRequestId"), Text(ASyncRequestId)},
                     {QStringLiteral("ASpecified"), Text(ASpecified)},
                     {QStringLiteral("AGroup"), Text(AGroup)},
                     {QStringLiteral("AGroupAction"), Text(AGroupAction)},
                     {QStringLiteral("Batch"), Text(FBatch)},
                     {QStringLiteral("echoToken"), AEchoToken}});
}

bool TOTAOrvantaDirectWS::OTA_HotelInvAdjust(const QString& ADeltas, bool AGroup, const QString& AAdjustReason,
                                             const QString& APromotionCode, bool AOneRecordPerDay, int AGroupAction,
                                             const QString& AEchoToken)
{
    // No sync request is passed to this operation, so the switch alone decides.
    if (!FKeys.HotelInvAdjustSend)
        return true;
    return CallText(QStringLiteral("OTA_HotelInvAdjust"), {{QStringLiteral("AHotelCode"), FHotelCode},
                                                           {QStringLiteral("ADeltas"), ADeltas},
                                                           {QStringLiteral("AGroup"), Text(AGroup)},
                                                           {QStringLiteral("AAdjustReason"), AAdjustReason},
                                                           {QStringLiteral("APromotionCode"), APromotionCode},
                                                           {QStringLiteral("AOneRecordPerDay"), Text(AOneRecordPerDay)},
                                                           {QStringLiteral("AGroupAction"), Text(AGroupAction)},
                                                           {QStringLiteral("Batch"), Text(FBatch)},
                                                           {QStringLiteral("echoToken"), AEchoToken}});
}

bool TOTAOrvantaDirectWS::OTA_HotelResNotif(int AReferenceNumber, int AGuestNumber, int AAction,
                                            const QDateTime& ACancellationDate, const QDateTime& AFromDate,
                                            int ACancellationNumber, const QString& AEchoToken)
{
    if (!FKeys.HotelResNotifSend)
        return true;
    // Both dates go out as clock values marked as UTC; a reservation that has no cancellation date
    // can be passed with an invalid one, which gives an empty element.
    return CallText(QStringLiteral("OTA_HotelResNotif"),
                    {{QStringLiteral("AHotelCode"), FHotelCode},
                     {QStringLiteral("AReferenceNumber"), Text(AReferenceNumber)},
                     {QStringLiteral("AGuestNumber"), Text(AGuestNumber)},
                     {QStringLiteral("AAction"), Text(AAction)},
                     {QStringLiteral("CancellationDate"), Text(ACancellationDate)},
                     {QStringLiteral("FromDate"), Text(AFromDate)},
                     {QStringLiteral("CancellationCodeNumber"), Text(ACancellationNumber)},
                     {QStringLiteral("Batch"), Text(FBatch)},
                     {QStringLiteral("echoToken"), AEchoToken}});
}

bool TOTAOrvantaDirectWS::OTA_HotelGetMsg(const QString& ACRSConfirmationNumber, const QString& ACRSLegNumber,
                                          const QString& ARequestorCode, int AMsgAction, const QDateTime& AFromDate,
                                          const QDateTime& AToDate)
{
    if (!FKeys.HotelGetMsgSend)
        return true;
    // Sent without an echo token, unlike the notifications above, so the request carries nothing
    // that ties a repeated call to the first.
    return CallText(QStringLiteral("OTA_HotelGetMsg"),
                    {{QStringLiteral("AHotelCode"), FHotelCode},
                     {QStringLiteral("ACRSConfirmationNumber"), ACRSConfirmationNumber},
                     {QStringLiteral("ACRSLegNumber"), ACRSLegNumber},
                     {QStringLiteral("ARequestorCode"), ARequestorCode},
                     {QStringLiteral("AMsgAction"), Text(AMsgAction)},
                     {QStringLiteral("fromDate"), Text(AFromDate)},
                     {QStringLiteral("toDate"), Text(AToDate)},
                     {QStringLiteral("Batch"), Text(FBatch)}});
}

bool TOTAOrvantaDirectWS::OTA_SummerHousePortal(const QString& AEchoToken, int AAction, const QString& ADeltas)
{
    if (!FKeys.SummerHousePortalSend)
        return true;
    return CallText(QStringLiteral("OTA_SummerHousePortal"), {{QStringLiteral("hotelCode"), FHotelCode},
                                                              {QStringLiteral("action"), Text(AAction)},
                                                              {QStringLiteral("deltas"), ADeltas},
                                                              {QStringLiteral("echoToken"), AEchoToken},
                                                              {QStringLiteral("batch"), Text(FBatch)}});
}

bool TOTAOrvantaDirectWS::OTA_ProfileModify(int ACustomerNumber, const QString& AOldMailAddress,
                                            const QString& AEchoToken)
{
    if (!FKeys.ProfileModifyNotifSend)
        return true;
    return CallText(QStringLiteral("OTA_ProfileModify"), {{QStringLiteral("hotelCode"), FHotelCode},
                                                          {QStringLiteral("customerNumber"), Text(ACustomerNumber)},
                                                          {QStringLiteral("oldMailAddress"), AOldMailAddress},
                                                          {QStringLiteral("Batch"), Text(FBatch)},
                                                          {QStringLiteral("echoToken"), AEchoToken}});
}

bool TOTAOrvantaDirectWS::OTA_HotelStatsNotif(const QString& ADeltas, const QString& AEchoToken)
{
    if (!FKeys.StatsNotifSend)
        return true;
    // The result is a Boolean, so a false comes without a text: LastErrorText must not be shown as
    // its reason.
    return CallBool(QStringLiteral("OTA_HotelStatsNotif"), {{QStringLiteral("hotelCode"), FHotelCode},
                                                            {QStringLiteral("deltas"), ADeltas},
                                                            {QStringLiteral("echoToken"), AEchoToken},
                                                            {QStringLiteral("batch"), Text(FBatch)}});
}

bool TOTAOrvantaDirectWS::OTA_ResRetrieve(const QString& AEchoToken, const QString& AId, const QString& AId_Context,
                                          const QDateTime& AFromDate)
{
    if (!FKeys.PullReservationSend)
        return true;
    return CallBool(QStringLiteral("OTA_ResRetrieve"), {{QStringLiteral("hotelCode"), FHotelCode},
                                                        {QStringLiteral("id"), AId},
                                                        {QStringLiteral("id_Context"), AId_Context},
                                                        {QStringLiteral("fromDate"), Text(AFromDate)},
                                                        {QStringLiteral("echoToken"), AEchoToken},
                                                        {QStringLiteral("batch"), Text(FBatch)}});
}

bool TOTAOrvantaDirectWS::OTA_PurchaseItem(const QString& AEchoToken, int AFolioType, int AFolioNumber, int APkInvoice,
                                           int AAddressNumber)
{
    if (!FKeys.PurchaseItemSend)
        return true;
    // Calls directly, because the answer holds both a Boolean result and an error text, which
    // neither CallText nor CallBool reads together. The element "adressNumber" is spelled with one
    // d on the wire; correcting it would send a different element.
    const TSoapAnswer answer = Call(QStringLiteral("OTA_PurchaseItem"),
                                    {{QStringLiteral("hotelCode"), FHotelCode},
                                     {QStringLiteral("folioType"), Text(AFolioType)},
                                     {QStringLiteral("folioNumber"), Text(AFolioNumber)},
                                     {QStringLiteral("pkInvoice"), Text(APkInvoice)},
                                     {QStringLiteral("adressNumber"), Text(AAddressNumber)},
                                     {QStringLiteral("echoToken"), AEchoToken},
                                     {QStringLiteral("batch"), Text(FBatch)}});
    // Stored whatever the result, so unlike after CallText the text of an earlier call does not
    // remain after a success.
    FLastErrorText = answer.Value(QStringLiteral("errorText"));
    return answer.Value(QStringLiteral("OTA_PurchaseItemResult")) == QLatin1String("true");
}

namespace {

// The outputs every profile and lookup operation answers with.
bool ProfileOutputs(const TSoapAnswer& AAnswer, const QString& AOperation, QString& AProfileInfo, int& AErrorCode,
                    QString& AErrorText)
{
    // The three outputs are filled on a refusal as well, since that is when code and text matter.
    AProfileInfo = AAnswer.Value(QStringLiteral("profileInfo"));
    // A text that is not a number reads as 0, so code 0 alone does not prove success; the returned
    // result does.
    AErrorCode = AAnswer.Value(QStringLiteral("errorCode")).toInt();
    AErrorText = AAnswer.Value(QStringLiteral("errorText"));
    return AAnswer.Value(AOperation + QStringLiteral("Result")) == QLatin1String("true");
}

// Run before the switch is tested and before the call, so neither a skipped operation nor an
// exception leaves the caller with values of an earlier one.
void ClearOutputs(QString& AProfileInfo, int& AErrorCode, QString& AErrorText)
{
    AProfileInfo.clear();
    AErrorCode = 0;
    AErrorText.clear();
}

} // namespace

bool TOTAOrvantaDirectWS::OTA_ProfileCreate(int ACustomerNumber, bool ACardCreate, const QString& AEchoToken,
                                            bool ABatch, bool ASynchronous, QString& AProfileInfo, int& AErrorCode,
                                            QString& AErrorText)
{
    ClearOutputs(AProfileInfo, AErrorCode, AErrorText);
    // False here, where a switched-off notification gives true: the caller expects a profile and
    // gets none. It comes with code 0 and an empty text, because nothing was asked.
    if (!FKeys.ProfileCreateNotifSend)
        return false;
    const QString operation = QStringLiteral("OTA_ProfileCreate");
    // The call is made while the arguments of ProfileOutputs are built; if it throws, the outputs
    // stay as ClearOutputs left them. The batch flag is the parameter and not FBatch, so one
    // object can serve both kinds of request.
    return ProfileOutputs(Call(operation, {{QStringLiteral("hotelCode"), FHotelCode},
                                           {QStringLiteral("customerNumber"), Text(ACustomerNumber)},
                                           {QStringLiteral("cardCreate"), Text(ACardCreate)},
                                           {QStringLiteral("synchronous"), Text(ASynchronous)},
                                           {QStringLiteral("echoToken"), AEchoToken},
                                           {QStringLiteral("batch"), Text(ABatch)}}),
                          operation, AProfileInfo, AErrorCode, AErrorText);
}

bool TOTAOrvantaDirectWS::OTA_ProfileRead2(const TProfileSearch& ASearch, const QString& AEchoToken, bool ABatch,
                                           QString& AProfileInfo, int& AErrorCode, QString& AErrorText)
{
    ClearOutputs(AProfileInfo, AErrorCode, AErrorText);
    if (!FKeys.ProfileReadNotifSend)
        return false;
    const QString operation = QStringLiteral("OTA_ProfileRead2");
    // The search fields are all sent, also the empty ones; nothing here demands that at least one
    // is filled.
    return ProfileOutputs(Call(operation, {{QStringLiteral("hotelCode"), FHotelCode},
                                           {QStringLiteral("customerNumber"), Text(ASearch.CustomerNumber)},
                                           {QStringLiteral("externalCustomerNumber"), ASearch.ExternalCustomerNumber},
                                           {QStringLiteral("cardNumber"), ASearch.CardNumber},
                                           {QStringLiteral("cardType"), ASearch.CardType},
                                           {QStringLiteral("phoneNumber"), ASearch.PhoneNumber},
                                           {QStringLiteral("mailAddress"), ASearch.MailAddress},
                                           {QStringLiteral("firstName"), ASearch.FirstName},
                                           {QStringLiteral("lastName"), ASearch.LastName},
                                           {QStringLiteral("address1"), ASearch.Address1},
                                           {QStringLiteral("address2"), ASearch.Address2},
                                           {QStringLiteral("cityName"), ASearch.CityName},
                                           {QStringLiteral("zipCode"), ASearch.ZipCode},
                                           {QStringLiteral("countryCode"), ASearch.CountryCode},
                                           {QStringLiteral("segmentNumber"), Text(ASearch.SegmentNumber)},
                                           {QStringLiteral("cardSearch"), Text(ASearch.CardSearch)},
                                           {QStringLiteral("echoToken"), AEchoToken},
                                           {QStringLiteral("batch"), Text(ABatch)}}),
                          operation, AProfileInfo, AErrorCode, AErrorText);
}

// Has no switch in the keys, so each use of it is a call. It is marked as not batch even on an
// object built for batch work.
bool TOTAOrvantaDirectWS::OTA_CPRLookup(const QString& ACPRNumber, const QString& AEchoToken, QString& AProfile,
                                        int& AErrorCode, QString& AErrorText)
{
    ClearOutputs(AProfile, AErrorCode, AErrorText);
    const QString operation = QStringLiteral("OTA_CPRLookup");
    return ProfileOutputs(Call(operation, {{QStringLiteral("hotelCode"), FHotelCode},
                                           {QStringLiteral("cprNumber"), ACPRNumber},
                                           {QStringLiteral("echoToken"), AEchoToken},
                                           {QStringLiteral("batch"), Text(false)}}),
                          operation, AProfile, AErrorCode, AErrorText);
}

bool TOTAOrvantaDirectWS::OTA_LoyaltyCertificateRedemption(bool AGetBalance, int ABonusPointsAmount,
                                                           const TCurrency& AAmount, const QString& AEmail,
                                                           const QString& ACardNumber, const QString& AExternalId,
                                                           const QString& AEchoToken, TCurrency& AAmountBalance,
                                                           int& AErrorCode, QString& AErrorText,
                                                           QString& AOutExternalId)
{
    // Cleared first, so an exception leaves no old balance or code behind. AOutExternalId must be
    // another variable than AExternalId, which is a reference: with the same one, the external id
    // would be emptied here before it is sent.
    AAmountBalance = TCurrency();
    AErrorCode = 0;
    AErrorText.clear();
    AOutExternalId.clear();
    const QString operation = QStringLiteral("OTA_LoyaltyCertificateRedemption");
    // One try only. An exception from here does not tell whether the service applied the
    // redemption, so whoever repeats it has to pass the same AEchoToken.
    const TSoapAnswer answer = Call(operation, {{QStringLiteral("hotelCode"), FHotelCode},
                                                {QStringLiteral("getBalance"), Text(AGetBalance)},
                                                {QStringLiteral("bonusPointsAmount"), Text(ABonusPointsAmount)},
                                                {QStringLiteral("amount"), ChannelAmountText(AAmount)},
                                                {QStringLiteral("email"), AEmail},
                                                {QStringLiteral("cardNumber"), ACardNumber},
                                                {QStringLiteral("echoToken"), AEchoToken},
                                                {QStringLiteral("externalId"), AExternalId},
                                                {QStringLiteral("batch"), Text(false)}});
    // The balance to the currency's four decimals, an exact half away from zero.
    const double balance = answer.Value(QStringLiteral("amountBalance")).toDouble();
    // The amount is built from whole units of which Scale make one: with four decimals, "12.5"
    // becomes 125000 units and "-3.25" becomes -32500. A text that is no number gives a balance of
    // 0, so a zero means something only together with the result and the error code.
    AAmountBalance = TCurrency::FromUnits(static_cast<std::int64_t>(std::llround(balance * TCurrency::Scale)));
    AErrorCode = answer.Value(QStringLiteral("errorCode")).toInt();
    AErrorText = answer.Value(QStringLiteral("errorText"));
    AOutExternalId = answer.Value(QStringLiteral("outExternalId"));
    return answer.Value(operation + QStringLiteral("Result")) == QLatin1String("true");
}

// Returns the result text as it came, for the caller to interpret. The hotel code is the parameter
// and not FHotelCode, so one object can pull for another hotel, over the address of its own
// account.
QString TOTAOrvantaDirectWS::PullExecute(const QString& AHotelCode, const QString& AChannelName, bool AProduction,
                                         const QString& AFunction, const QString& AXML)
{
    const QString operation = QStringLiteral("PullExecute");
    return Call(operation, {{QStringLiteral("hotelCode"), AHotelCode},
                            {QStringLiteral("Partner"), AChannelName},
                            {QStringLiteral("Prod"), Text(AProduction)},
                            {QStringLiteral("schemaType"), AFunction},
                            {QStringLiteral("xmlMessage"), AXML},
                            {QStringLiteral("Batch"), Text(FBatch)}})
        .Value(operation + QStringLiteral("Result"));
}

bool TOTAOrvantaDirectWS::ResendXMLOutBound(const QString& AXML)
{
    // The XML goes out as one escaped text argument, with no switch, batch flag or echo token
    // around it.
    return CallText(QStringLiteral("OrvantaOutBoundXML"),
                    {{QStringLiteral("AHotelCode"), FHotelCode}, {QStringLiteral("xmlString"), AXML}});
}

// Hands back the service's text without judging it: an empty one is not turned into true as in
// CallText, and FLastErrorText is not touched.
QString TOTAOrvantaDirectWS::OTA_BlockHotel(const QString& AUniqueID, const QString& AReason)
{
    const QString operation = QStringLiteral("OTA_BlockHotel");
    return Call(operation, {{QStringLiteral("hotelCode"), FHotelCode},
                            {QStringLiteral("uniqueID"), AUniqueID},
                            {QStringLiteral("reason"), AReason}})
        .Value(operation + QStringLiteral("Result"));
}

bool TOTAOrvantaDirectWS::OTA_Ping()
{
    // The operation's name differs from the method's, and Call also derives the expected response
    // from it. False means that the service answered no; a service that can't be reached throws,
    // so a check of the connection has to catch that too.
    return CallBool(QStringLiteral("OTA_UserPing"), {{QStringLiteral("hotelCode"), FHotelCode}});
}

bool TOTAOrvantaDirectWS::OTA_OpenInterface()
{
    // Like the closing call below, the operation carries the suffix "For", which is also part of
    // the response and result names that Call looks for.
    return CallBool(QStringLiteral("OTA_OpenInterfaceFor"), {{QStringLiteral("hotelCode"), FHotelCode}});
}

bool TOTAOrvantaDirectWS::OTA_CloseInterface()
{
    return CallBool(QStringLiteral("OTA_CloseInterfaceFor"), {{QStringLiteral("hotelCode"), FHotelCode}});
}

bool TOTAOrvantaDirectWS::OTA_HotelEvent(int, int, int)
{
    return true;
}

bool TOTAOrvantaDirectWS::OTA_Profile(int, const QString&)
{
    return false;
}

bool TOTAOrvantaDirectWS::OTA_ProfileRead(const QString&)
{
    return false;
}

} // namespace vendrix
