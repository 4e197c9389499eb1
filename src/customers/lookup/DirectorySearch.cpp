/*
 * Builds the query texts of a directory search, sends one HTTPS request per query and passes the
 * answer to ReadReply. A query text comes from IntouchQuery or NorwayQuery with its values already
 * encoded; DirectoryQuery then adds address, path and credentials, fetches with a size and time
 * limit, and rejects what is not a usable answer. Failures inside it go through one local function
 * that records, logs and shows the reason. Hits are appended to the caller's list, which is not
 * cleared here.
 */
#include "customers/lookup/DirectorySearch.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/net/Curl.h"
#include "core/net/SoapClient.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TDirectoryQuery", AText);
}

// Keeps a value from breaking the query: "Bo & Co" becomes "Bo%20%26%20Co", so its ampersand does
// not start a new parameter. The encoded bytes are plain ASCII, so reading them as Latin-1 loses
// nothing.
QString Encoded(const QString& AValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(AValue));
}

QString Digits(const QString& AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c.isDigit())
            digits += c;
    return digits;
}

// The write callback of curl. Returning fewer bytes than were offered makes curl abort the
// transfer, so an oversized answer ends as a failed Perform instead of a cut-off reply.
size_t Collect(char* AData, size_t ASize, size_t ACount, void* ABuffer)
{
    auto* buffer = static_cast<QByteArray*>(ABuffer);
    // Tested before appending, so the buffer never passes the cap; an answer of exactly
    // MaxReplyBytes is still accepted.
    if (buffer->size() + qsizetype(ASize * ACount) > TDirectoryQuery::MaxReplyBytes)
        return 0;
    buffer->append(AData, qsizetype(ASize * ACount));
    return ASize * ACount;
}

} // namespace

// Values not given here, such as address and city, stay empty until SetValue fills them.
TEniroSearch::TEniroSearch(TChosenType ASearchType, const QString& AFirstName, const QString& ALastName,
                           const QString& APhoneNo, const QString& AMobilePhoneNo)
    : fSearchType(ASearchType)
{
    fSearchValues[espFirstName] = AFirstName;
    fSearchValues[espLastName] = ALastName;
    fSearchValues[espPhone] = APhoneNo;
    fSearchValues[espMobilePhone] = AMobilePhoneNo;
}

bool TEniroSearch::IsEnabled()
{
    return THotelSetupTX::SettingBool(hsEniroDenmark, 0) || THotelSetupTX::SettingBool(hsEniroSweden, 0)
           || THotelSetupTX::SettingBool(hsEniroNorway, 0);
}

QString TDirectoryQuery::FailureText()
{
    // The seconds are written out in the text, so a change of TimeoutMs needs a change here and in
    // its translations.
    return Tr("No certified connection to Link Mobility or no response within 15 seconds");
}

QString TDirectoryQuery::SearchNumber(const TEniroSearch& ASearch)
{
    const QString phone = ASearch.SearchPhone().trimmed();
    // A phone of blanks only counts as empty and lets the mobile number in.
    QString digits = Digits(phone.isEmpty() ? ASearch.SearchMobilePhone().trimmed() : phone);
    // Drops a country prefix: "+45 12 34 56 78" gives the digits 4512345678 and then 12345678. A
    // shorter number is kept whole.
    if (digits.size() > 8)
        digits = digits.right(8);
    return digits;
}

bool TDirectoryQuery::IsNumberSearch(const TEniroSearch& ASearch)
{
    return !ASearch.SearchPhone().trimmed().isEmpty() || !ASearch.SearchMobilePhone().trimmed().isEmpty();
}

QString TDirectoryQuery::IntouchQuery(const TEniroSearch& ASearch, const QString& ACountryCode, int APrivate)
{
    // A number takes precedence: the names and APrivate are then ignored. With "dk" and 12345678
    // the query is "qry=004512345678&maxpass=1".
    if (IsNumberSearch(ASearch)) {
        const QString prefix = ACountryCode == QLatin1String("se") ? QStringLiteral("0046") : QStringLiteral("0045");
        return QStringLiteral("qry=") + Encoded(prefix + SearchNumber(ASearch)) + QStringLiteral("&maxpass=1");
    }
    const QString last = ASearch.SearchLastName().trimmed();
    // Only one name is sent; the first name is used just when the last name is blank.
    const QString name = last.isEmpty() ? ASearch.SearchFirstName().trimmed() : last;
    if (name.isEmpty())
        return {};
    return QStringLiteral("Qnavn=") + Encoded(name) + QStringLiteral("&Qland=") + Encoded(ACountryCode)
           + QStringLiteral("&to=100&style=document&charset=utf-8&format=xml&Qpriv=") + QString::number(APrivate);
}

// Unlike IntouchQuery this combines what was entered: last name "Hansen" and phone "22 33 44 55"
// give "Qetternavn=Hansen&Qnumber=22334455" before the fixed parameters.
QString TDirectoryQuery::NorwayQuery(const TEniroSearch& ASearch)
{
    QStringList parts;
    const QString first = ASearch.SearchFirstName().trimmed();
    const QString last = ASearch.SearchLastName().trimmed();
    const QString number = SearchNumber(ASearch);
    if (!first.isEmpty())
        parts << QStringLiteral("Qfornavn=") + Encoded(first);
    if (!last.isEmpty())
        parts << QStringLiteral("Qetternavn=") + Encoded(last);
    if (!number.isEmpty())
        parts << QStringLiteral("Qnumber=") + Encoded(number);
    return parts.join(QLatin1Char('&'))
           + QStringLiteral("&style=document&maxpass=6&loadparents=1&killduplicates=0&to=100&charset=utf-8&format=xml");
}

bool TDirectoryQuery::DirectoryQuery(const QString& AQuery, const QString& AUserName, const QString& APassword,
                                     QList<TNorwegian>& AHits, QString& AError)
{
    return DirectoryQuery(THotelSetupTX::Setting(hsEniroSearch_BaseURL, 0), AQuery, AUserName, APassword, AHits,
                          AError);
}

bool TDirectoryQuery::DirectoryQuery(const QString& ABaseUrl, const QString& AQuery, const QString& AUserName,
                                     const QString& APassword, QList<TNorwegian>& AHits, QString& AError)
{
    AError.clear();
    const QString base = ABaseUrl.trimmed();
    const QString host = QUrl(base).host();
    // Returns false so that each check can report and leave in one statement. The reasons passed
    // in must not contain the full URL, since they are both logged and shown.
    const auto fail = [&AError](const QString& AWhy) {
        AError = AWhy;
        Log().Add(letWarning, QStringLiteral("TDirectoryQuery.DirectoryQuery"), AWhy);
        TDialog::MessageDLGCenter(nullptr, FailureText() + QLatin1Char('\n') + AWhy, mtError, {mbOK});
        return false;
    };
    // Comes before the URL is put together, so the credentials are not sent to an address that
    // fails the test. An address without a readable host is shown as it was entered.
    if (!TSoapClient::IsSecureOrLoopback(base))
        return fail(Tr("The directory address is not an https address: %1").arg(host.isEmpty() ? base : host));
    // One trailing slash is dropped because kSearchPath begins with one.
    const QString chopped = base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
    const QString url = chopped + QLatin1String(kSearchPath) + QLatin1Char('?') + AQuery + QStringLiteral("&username=")
                        + Encoded(AUserName) + QStringLiteral("&password=") + Encoded(APassword);
    // Declared outside the block so that it outlives the curl object that writes into it.
    QByteArray reply;
    {
        TCurl curl("http,https");
        curl.SetOption(CURLOPT_URL, url.toUtf8());
        curl.SetOption(CURLOPT_HTTPGET, 1L);
        curl.SetOption(CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs);
        // This limit spans the whole transfer, connecting included, so the two limits do not add
        // up to 30 seconds.
        curl.SetOption(CURLOPT_TIMEOUT_MS, TimeoutMs);
        curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&Collect));
        curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&reply));
        if (curl.Perform() != CURLE_OK)
            return fail(QStringLiteral("%1: %2").arg(host, curl.ErrorText()));
        const long status = curl.ResponseCode();
        if (status != 200)
            return fail(Tr("%1 answered HTTP %2").arg(host).arg(status));
    }
    // Must come before the parsing: a well-formed HTML page would read as XML without a result
    // element and pass for a search with no hits.
    if (reply.toUpper().contains("<HTML>"))
        return fail(host);
    // ReadReply adds hits only after the whole answer has parsed, so a failure here leaves AHits
    // unchanged.
    if (!ReadReply(reply, AHits, AError))
        return fail(QStringLiteral("%1: %2").arg(host, AError));
    return true;
}

} // namespace vendrix
