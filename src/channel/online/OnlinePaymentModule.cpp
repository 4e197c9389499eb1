/*
 * Sends captures, refunds, cancellations, gift card claims and payment queries to a payment
 * gateway as JSON over HTTP, and turns the answers into one result record. The public calls funnel
 * into DoCallExternal, which builds the address and body from the module's fields, runs one
 * transfer and passes the body to ParseResult; the fields a call uses must therefore be set first.
 * Certificate file and timeouts are shared by the whole process behind a lock. On top of this,
 * TGatewayPayments reads the payment before moving money and, when the answer is not conclusive,
 * again afterwards, and decides from the difference between the totals.
 */
#include "channel/online/OnlinePaymentModule.h"

#include "channel/link/AmountText.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/net/Curl.h"
#include "core/net/SoapClient.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>
#include <atomic>
#include <mutex>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOnlinePaymentModule");
const QString kMask = QStringLiteral("*****");

// CaFile and the two timeouts are read and written with Lock held. An empty file or a zero timeout
// means not set, and the call then keeps its default.
struct TTransport {
    std::mutex Lock;
    QString CaFile;
    long ConnectMs = 0;
    long CallMs = 0;
};

// A function-local static is built on first use, and the language makes that safe between threads.
TTransport& Transport()
{
    static TTransport transport;
    return transport;
}

// libcurl hands over the answer in pieces. A body of exactly MaxAnswerBytes is still accepted; the
// piece that would pass it is refused whole, Perform then fails and DoCallExternal throws instead
// of parsing half an answer.
size_t Collect(char* AData, size_t ASize, size_t ACount, void* ATarget)
{
    auto* body = static_cast<QByteArray*>(ATarget);
    const size_t bytes = ASize * ACount;
    // Returning less than was handed ends the transfer with an error.
    if (body->size() + qsizetype(bytes) > TOnlinePaymentModule::MaxAnswerBytes)
        return 0;
    body->append(AData, qsizetype(bytes));
    return bytes;
}

// Accepts a value whether it is sent as a string, number or boolean, so 250 and "250" both give
// "250". A missing member, null, an array or an object gives an empty string. Seventeen
// significant digits are enough to identify any double exactly.
QString Text(const QJsonObject& AObject, const char* AName)
{
    const QJsonValue value = AObject.value(QLatin1String(AName));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// Goes through Text, so 7 and " 7 " both give 7, while 1.5, an empty text or a number beyond int
// gives ADefault.
int Integer(const QJsonObject& AObject, const char* AName, int ADefault)
{
    bool ok = false;
    const int value = Text(AObject, AName).trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

// An amount that is missing or unreadable becomes a default TCurrency, so the caller cannot tell
// it from one sent with that value.
TCurrency Money(const QJsonObject& AObject, const char* AName)
{
    return TCurrency::FromString(Text(AObject, AName).trimmed()).value_or(TCurrency());
}

} // namespace

// One switch picks both the address and the access code, so a demo code is not paired with the
// live address. The call name is appended directly to the base address, which must therefore end
// in "/".
TOnlinePaymentModule::TOnlinePaymentModule()
{
    const bool demo = THotelSetupTX::SettingBool(hsOnlinePaymentUseDemo, 0);
    FBaseAddress = THotelSetupTX::Setting(demo ? hsOnlinePaymentURLDemo : hsOnlinePaymentURL, 0).trimmed();
    FAccessToken = THotelSetupTX::Setting(demo ? hsOnlinePaymentAccessCodeDemo : hsOnlinePaymentAccessCode, 0);
}

TOnlinePaymentModule::TOnlinePaymentModule(QString ABaseAddress, QString AAccessToken)
    : FBaseAddress(std::move(ABaseAddress).trimmed()), FAccessToken(std::move(AAccessToken))
{
}

void TOnlinePaymentModule::SetCertificateAuthorities(const QString& AFile)
{
    std::lock_guard lock(Transport().Lock);
    Transport().CaFile = AFile;
}

// Takes effect for later calls of every module in the process; a call already under way keeps the
// values it copied. Zero or less goes back to the module's own default.
void TOnlinePaymentModule::SetTimeouts(long AConnectTimeoutMs, long ACallTimeoutMs)
{
    std::lock_guard lock(Transport().Lock);
    Transport().ConnectMs = AConnectTimeoutMs;
    Transport().CallMs = ACallTimeoutMs;
}

QString TOnlinePaymentModule::FormatAmount(TCurrency AAmount)
{
    return ChannelAmountText(AAmount);
}

// Keeps the first six and last four characters: 1234567890123456 becomes 123456******3456. With
// ten or fewer those two parts would show the whole number, so it becomes all stars.
QString TOnlinePaymentModule::MaskedCardNumber(const QString& ANumber)
{
    const QString number = ANumber.trimmed();
    if (number.size() <= 10)
        return QString(number.size(), QLatin1Char('*'));
    return number.left(6) + QString(number.size() - 10, QLatin1Char('*')) + number.right(4);
}

// Hides the access token, the API key and the gift card number wherever they occur in a text meant
// for the log or an exception. The card number keeps its partly readable form, the other two
// become kMask. FApiKey is filled by GiftCardClaim, so it is empty and skipped before that.
QString TOnlinePaymentModule::Masked(const QString& AText) const
{
    QString text = AText;
    for (const QString& secret : {FAccessToken, FApiKey, GiftCardNumber.trimmed()})
        if (!secret.isEmpty())
            text.replace(secret, secret == GiftCardNumber.trimmed() ? MaskedCardNumber(secret) : kMask);
    return text;
}

// Builds the body from the module's fields; a query carries its data in the address and gets an
// empty body. A cancel of payment P1 gives
// {"AccessToken":"...","Function":"CANCEL","PaymentId":"P1"}. Every value goes out as a JSON
// string, amounts and "true" included.
QByteArray TOnlinePaymentModule::Request(TCall ACall) const
{
    // Written by hand: QJsonObject would sort the members, and the gateway reads
    // them in its own order.
    QList<std::pair<QString, QString>> members{{QStringLiteral("AccessToken"), FAccessToken}};
    const auto add = [&](const char* AName, const QString& AValue) {
        members.append({QString::fromLatin1(AName), AValue});
    };
    switch (ACall) {
    case ocInformation:
        return {};
    case ocCapture:
        add("Amount", FormatAmount(Amount));
        add("Function", QStringLiteral("CAPTURE"));
        add("CaptureInsufficientAmount", QStringLiteral("true"));
        // The member is left out when the flag is off; it is not sent as "false".
        if (CancelRemainingAmountOnCapture)
            add("CancelRemainingAmountOnCapture", QStringLiteral("true"));
        add("PaymentId", PaymentId);
        break;
    case ocRefund:
        add("Amount", FormatAmount(Amount));
        add("Function", QStringLiteral("REFUND"));
        add("PaymentId", PaymentId);
        break;
    case ocCancel:
        add("Function", QStringLiteral("CANCEL"));
        add("PaymentId", PaymentId);
        break;
    case ocGiftCardClaim:
        add("ApiToken", FApiKey);
        add("GiftCardNumber", GiftCardNumber);
        add("Amount", FormatAmount(Amount));
        break;
    }
    QByteArray body = "{";
    for (const auto& [name, value] : members) {
        if (body.size() > 1)
            body += ',';
        // A one-member array gives the value's JSON string with its escapes.
        const QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // For P1 the array text is ["P1"], six bytes; taking four from position 1 leaves "P1" with
        // its quotes. The names are written without escaping, so they must stay plain literals.
        body += '"' + name.toUtf8() + "\":" + quoted.mid(1, quoted.size() - 2);
    }
    return body + '}';
}

TOnlinePaymentInfo TOnlinePaymentModule::PaymentInformation()
{
    return DoCallExternal(ocInformation);
}
TOnlinePaymentInfo TOnlinePaymentModule::Capture()
{
    return DoCallExternal(ocCapture);
}
TOnlinePaymentInfo TOnlinePaymentModule::Refund()
{
    return DoCallExternal(ocRefund);
}
TOnlinePaymentInfo TOnlinePaymentModule::Cancel()
{
    return DoCallExternal(ocCancel);
}

TOnlinePaymentInfo TOnlinePaymentModule::GiftCardClaim()
{
    // Must come before DoCallExternal, which puts the key into the body and masks it in what it
    // logs. It is read again on each claim because it depends on HotelCustomerNumber.
    FApiKey = THotelSetupTX::Setting(hsLifePeaksAPIKey, HotelCustomerNumber);
    Log().Add(letInfo, kClass + QStringLiteral(".DoCallExternalGiftCardClaim"), QString(),
              QStringLiteral("GiftCardNumber"), TConstArray{MaskedCardNumber(GiftCardNumber)}, ppsBasic);
    return DoCallExternal(ocGiftCardClaim);
}

// Throws when the address is refused, the transfer fails or the answer is not a JSON object. In
// the other cases it returns a record, and a refusal by the gateway shows there as a ResultCode
// other than 0, so callers have to check both.
TOnlinePaymentInfo TOnlinePaymentModule::DoCallExternal(TCall ACall)
{
    QString address = FBaseAddress;
    switch (ACall) {
    // Percent-encoding keeps a character such as "&" in an id from ending the parameter early: A&1
    // is sent as A%261.
    case ocInformation:
        address += QStringLiteral("GetPaymentInformation?AccessToken=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(FAccessToken)) + QStringLiteral("&PaymentId=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(PaymentId));
        break;
    case ocGiftCardClaim:
        address += QStringLiteral("GiftCardClaim");
        break;
    default:
        address += QStringLiteral("PaymentFunction");
    }
    // Masked looks for the token as it is stored, but a query address holds it encoded: a+b
    // appears as a%2Bb. The second replacement covers that form. Logs and exceptions use this
    // text, not address.
    const QString shown = Masked(address).replace(QString::fromLatin1(QUrl::toPercentEncoding(FAccessToken)), kMask);
    const QString source = kClass + QStringLiteral(".DoCallExternal");
    Log().Add(letInfo, source, QString(), QStringLiteral("Amount;PaymentId;Address"),
              TConstArray{Amount, PaymentId, shown}, ppsBasic);
    // Logs the reason and returns the exception without throwing it, so the throw stays visible at
    // the place of use.
    const auto fail = [&](const QString& AReason) {
        Log().Add(letInfo, source, QStringLiteral("Error calling Online Payment module. Error: ") + AReason);
        return EOrvantaException(kClass, QStringLiteral("DoCallExternal"),
                                 QStringLiteral("%1 (%2)").arg(AReason, shown));
    };
    // Checked before the request is built, so a refused address receives neither the token nor a
    // card number.
    if (!TSoapClient::IsSecureOrLoopback(address))
        throw fail(QStringLiteral("the gateway is reached over https only"));

    QString caFile;
    long connectMs = ConnectTimeoutMs;
    long callMs = CallTimeoutMs;
    {
        // The values are copied so that the lock is not held during the transfer, which would make
        // other calls wait for a slow gateway. With SetTimeouts(0, 5000) the connect timeout stays
        // at its default and the whole call, connecting included, is limited to 5000 ms.
        std::lock_guard lock(Transport().Lock);
        caFile = Transport().CaFile;
        if (Transport().ConnectMs > 0)
            connectMs = Transport().ConnectMs;
        if (Transport().CallMs > 0)
            callMs = Transport().CallMs;
    }
    // Declared outside the block because curl writes into body through a pointer, so body must
    // outlive the handle.
    QByteArray body;
    long status = 0;
    {
        TCurl curl("https,http");
        curl.SetOption(CURLOPT_URL, address.toUtf8());
        curl.SetOption(CURLOPT_CONNECTTIMEOUT_MS, connectMs);
        curl.SetOption(CURLOPT_TIMEOUT_MS, callMs);
        // A redirect is not followed, so token and payment data go to the configured address
        // alone. The 3xx status falls outside 200 to 299 and counts as a failure below.
        curl.SetOption(CURLOPT_FOLLOWLOCATION, 0L);
        if (!caFile.isEmpty())
            curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(caFile));
        const QByteArray request = Request(ACall);
        if (ACall == ocInformation) {
            curl.SetOption(CURLOPT_HTTPGET, 1L);
            curl.SetList(CURLOPT_HTTPHEADER, {"Accept: application/json"});
        } else {
            // The size has to be set before CURLOPT_COPYPOSTFIELDS, because libcurl copies the
            // data at that call and would otherwise measure it up to the first zero byte.
            curl.SetOption(CURLOPT_POSTFIELDSIZE, long(request.size()));
            curl.SetOption(CURLOPT_COPYPOSTFIELDS, request);
            curl.SetList(CURLOPT_HTTPHEADER,
                         {"Content-Type: application/json; charset=utf-8", "Accept: application/json"});
        }
        curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&Collect));
        curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&body));
        if (curl.Perform() != CURLE_OK)
            throw fail(Masked(curl.ErrorText()));
        status = curl.ResponseCode();
    }
    // Parsed before the status is looked at, so an error page in HTML ends in an exception and not
    // in a status code. A JSON answer with code 0 under status 503 comes back as ResultCode 503.
    TOnlinePaymentInfo info = ParseResult(body, shown, [this](const QString& AText) { return Masked(AText); });
    // An error status is never a done call, whatever its body says.
    if ((status < 200 || status > 299) && info.ResultCode == 0)
        info.ResultCode = int(status);
    if (info.ResultCode != 0 && info.ResultText.isEmpty())
        info.ResultText = QStringLiteral("HTTP %1").arg(status);
    return info;
}

// AMask is applied to the raw answer before it is logged; without one the answer is logged as
// received, so a caller whose answers may repeat secrets must pass it.
TOnlinePaymentInfo TOnlinePaymentModule::ParseResult(const QByteArray& ABody, const QString& AAddress,
                                                     const std::function<QString(const QString&)>& AMask)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ABody, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw EOrvantaException(kClass, QStringLiteral("ParseResult"),
                                QStringLiteral("The answer of %1 is not a JSON object: %2")
                                    .arg(AAddress, error.error != QJsonParseError::NoError
                                                       ? error.errorString()
                                                       : QStringLiteral("another JSON value")));
    const QString raw = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    Log().Add(letInfo, kClass + QStringLiteral(".ParseResult. Raw: ") + (AMask ? AMask(raw) : raw));
    const QJsonObject answer = document.object();
    TOnlinePaymentInfo info;
    // A missing or unreadable code becomes -1, so an answer that does not state its result is not
    // taken for a success.
    info.ResultCode = Integer(answer, "apiResultCode", -1);
    info.ResultText = Text(answer, "apiResultText");
    info.PaymentId = Text(answer, "paymentId");
    info.TransactionId = Text(answer, "transactionId");
    info.PaymentProvider = Text(answer, "paymentProvider");
    const QJsonValue amountsValue = answer.value(QLatin1String("amounts"));
    // An answer without amounts, such as a bare refusal, is still valid; the figures then keep the
    // record's defaults.
    if (!amountsValue.isObject())
        return info;
    const QJsonObject amounts = amountsValue.toObject();
    info.AuthorizedAmount = Money(amounts, "authorizedAmount");
    info.TotalAuthorizedAmount = Money(amounts, "totalAuthorizedAmount");
    info.CapturedAmount = Money(amounts, "capturedAmount");
    info.TotalCapturedAmount = Money(amounts, "totalCapturedAmount");
    info.CancelledAmount = Money(amounts, "cancelledAmount");
    info.TotalCancelledAmount = Money(amounts, "totalCancelledAmount");
    info.RefundedAmount = Money(amounts, "refundedAmount");
    info.TotalRefundedAmount = Money(amounts, "totalRefundedAmount");
    info.Currency = Integer(amounts, "currency", 0);
    info.AvailableAmountForCapture = Money(amounts, "availableAmountForCapture");
    info.AvailableAmountForRefunding = Money(amounts, "availableAmountForRefunding");
    // Text turns a JSON true into "true", so the boolean and the strings "true" and "True" all
    // count.
    info.Calculated = Text(amounts, "calculated").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    info.PaymentProviderResultCode = Integer(amounts, "paymentProviderResultCode", -1);
    info.PaymentProviderResultText = Text(amounts, "paymentProviderResultText");
    return info;
}

// ---------------------------------------------------------------- the till's use

TOnlinePaymentInfo TGatewayPayments::PaymentInformation(const QString& APaymentId)
{
    TOnlinePaymentModule module;
    module.PaymentId = APaymentId;
    return module.PaymentInformation();
}

TOnlinePaymentInfo TGatewayPayments::Capture(const QString& APaymentId, TCurrency AAmount)
{
    return MoveMoney(APaymentId, AAmount, true);
}

TOnlinePaymentInfo TGatewayPayments::Refund(const QString& APaymentId, TCurrency AAmount)
{
    return MoveMoney(APaymentId, AAmount, false);
}

// Makes the call and settles what it did. Example: the captured total is 100.00, a capture of
// 50.00 times out, and the second query shows 150.00; the difference of 50.00 is returned as a
// success. Had it still shown 100.00, the result would be -1 with nothing done.
TOnlinePaymentInfo TGatewayPayments::MoveMoney(const QString& APaymentId, TCurrency AAmount, bool ACapture)
{
    // The books before the call, to tell what a call without a confirmed answer did.
    const TOnlinePaymentInfo before = PaymentInformation(APaymentId);
    // Without a starting total no difference could be worked out later, so no money is requested.
    // An exception from this query passes to the caller, also before anything was moved.
    if (before.ResultCode != 0)
        return before;
    // The running total over the payment's life, used for the difference; movedNow below is the
    // amount of a single call.
    const auto moved = [ACapture](const TOnlinePaymentInfo& AInfo) {
        return ACapture ? AInfo.TotalCapturedAmount : AInfo.TotalRefundedAmount;
    };
    const auto movedNow = [ACapture](const TOnlinePaymentInfo& AInfo) {
        return ACapture ? AInfo.CapturedAmount : AInfo.RefundedAmount;
    };
    TOnlinePaymentModule module;
    module.PaymentId = APaymentId;
    module.Amount = AAmount;
    std::optional<TOnlinePaymentInfo> answer;
    QString lost;
    // The exception is kept as text and not passed on, because the request may have reached the
    // gateway before the connection failed.
    try {
        answer = ACapture ? module.Capture() : module.Refund();
    } catch (const std::exception& e) {
        lost = QString::fromUtf8(e.what());
    }
    // Only a success naming what it moved is taken as it stands. A lost answer,
    // an error status (a gateway may fail after it booked) and a success without
    // the amount may each have moved money: the gateway's books decide.
    if (answer && answer->ResultCode == 0 && movedNow(*answer) > TCurrency())
        return *answer;
    const QString source = QStringLiteral("TGatewayPayments.%1").arg(ACapture ? "Capture" : "Refund");
    const QString said = !answer ? QStringLiteral("no answer: ") + lost
                         : answer->ResultCode == 0
                             ? QStringLiteral("a success without the amount moved")
                             : QStringLiteral("result %1: %2").arg(answer->ResultCode).arg(answer->ResultText);
    Log().Add(letError, source, QStringLiteral("Not a confirmed answer (%1); the gateway's books decide").arg(said));
    TOnlinePaymentInfo after;
    // A query that throws is turned into code -1, so it takes the same path below as one the
    // gateway refuses.
    try {
        after = PaymentInformation(APaymentId);
    } catch (const std::exception& e) {
        after = TOnlinePaymentInfo();
        after.ResultText = QString::fromUtf8(e.what());
        after.ResultCode = -1;
    }
    if (after.ResultCode != 0) {
        Log().Add(
            letError, source,
            QStringLiteral("Outcome unknown, to reconcile: payment %1, amount %2").arg(APaymentId, AAmount.ToString()));
        // Starts from an empty record so that no figures of the failed query look like a result.
        // The text warns against trying again, since a second attempt could move the money twice.
        after = TOnlinePaymentInfo();
        after.ResultCode = -1;
        after.ResultText = QCoreApplication::translate(
                               "vendrix::TOnlinePaymentModule",
                               "Whether the payment gateway moved the money is not known; check the payment at the "
                               "gateway before trying again: %1")
                               .arg(answer ? answer->ResultText : lost);
        return after;
    }
    // Replaces the amount reported by the query with what changed between the two queries, so the
    // caller reads the amount of this operation.
    const TCurrency done = moved(after) - moved(before);
    (ACapture ? after.CapturedAmount : after.RefundedAmount) = done;
    // The second query describes the payment, so the id of this operation is taken from its own
    // answer where there was one.
    if (answer)
        after.TransactionId = answer->TransactionId;
    // Compared with zero, not with AAmount: if 80.00 was asked and 50.00 moved, this is a success
    // of 50.00, and the caller must read the amount field. It also overrides an error code in the
    // answer.
    if (done > TCurrency()) {
        Log().Add(letInfo, source, QStringLiteral("Confirmed by the gateway's books: %1").arg(done.ToString()));
        after.ResultCode = 0;
        after.ResultText.clear();
        return after;
    }
    // Nothing moved: the gateway's own refusal where it gave one, with the books'
    // figures.
    if (answer && answer->ResultCode != 0) {
        after.ResultCode = answer->ResultCode;
        after.ResultText = answer->ResultText;
        return after;
    }
    // Reached when there was no answer, or a success that the totals do not bear out; both must
    // come back as failures, although the second query itself ended with code 0.
    after.ResultCode = -1;
    if (!answer)
        after.ResultText = QCoreApplication::translate("vendrix::TOnlinePaymentModule",
                                                       "The payment gateway did not answer and shows nothing done: %1")
                               .arg(lost);
    else
        after.ResultText = ACapture ? QCoreApplication::translate("vendrix::TOnlinePaymentModule",
                                                                  "The payment gateway answered that it captured the "
                                                                  "payment, but its books show nothing was captured")
                                    : QCoreApplication::translate("vendrix::TOnlinePaymentModule",
                                                                  "The payment gateway answered that it refunded the "
                                                                  "payment, but its books show nothing was refunded");
    return after;
}

} // namespace vendrix
