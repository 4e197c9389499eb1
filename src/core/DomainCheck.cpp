/*
 * Checks the domains of a mail address list by DNS and picks the copy address for a kind of
 * document. SecurityMail reads a hotel's switch and address and passes the address to
 * DomainIsValid, which splits the list and asks MailDomainIsValid about one domain at a time. That
 * calls the installed look-up or, without one, QueryMailExchangers, which waits for the answer.
 * Settings come from functions installed through SetSettings.
 */
#include "core/DomainCheck.h"

#include "core/ServicePoint.h"
#include "core/StringTokens.h"

#include <QDnsLookup>
#include <QEventLoop>
#include <QHostInfo>
#include <QTimer>

namespace vendrix {

namespace {

// The readers below use the pointer untested, so the default is an empty settings object. They
// hold their own shared copy, which outlives a replacement made meanwhile.
TServicePoint<std::shared_ptr<const TDomainCheck::TSettings>>
    settings("core: domain check settings", "session", std::make_shared<const TDomainCheck::TSettings>());
TServicePoint<TDomainCheck::TMxLookup> mxLookup("core: mail exchanger lookup", TServicePoints::kStandInAnswers);

bool SettingBool(const QString& AName, int AHotel)
{
    const auto installed = settings.Get();
    // A missing function reads as false, which leaves the domain check switched off.
    return installed->Bool ? installed->Bool(AName, AHotel) : false;
}

QString SettingText(const QString& AName, int AHotel)
{
    const auto installed = settings.Get();
    return installed->Text ? installed->Text(AName, AHotel) : QString();
}

int LoginHotel()
{
    const auto installed = settings.Get();
    return installed->LoginHotelCustomerNumber ? installed->LoginHotelCustomerNumber() : 0;
}

void ReplaceAll(QString& AText, const QString& AFrom, const QString& ATo)
{
    // Repeats because one pass can leave new matches: ";;;;" becomes ";;" first, then ";". ATo
    // must not contain AFrom, or this wouldn't end.
    while (AText.contains(AFrom))
        AText.replace(AFrom, ATo);
}

} // namespace

namespace TDomainCheck {

void SetSettings(TSettings ASettings)
{
    // Settings without a single function are installed as null, as if there were none.
    const bool any = ASettings.Bool || ASettings.Text || ASettings.LoginHotelCustomerNumber;
    settings.Install(any ? std::make_shared<const TSettings>(std::move(ASettings)) : nullptr);
}

void SetMxLookup(TMxLookup ALookup)
{
    mxLookup.Install(std::move(ALookup));
}

bool QueryMailExchangers(const QString& ADomain, const QString& ADnsServer, int ATimeoutMs)
{
    QHostAddress server;
    // An address is used directly, a host name is resolved first, and an empty text leaves the
    // system's resolver. Resolving blocks, and the timer starts only afterwards.
    if (!ADnsServer.trimmed().isEmpty() && !server.setAddress(ADnsServer.trimmed())) {
        const QHostInfo info = QHostInfo::fromName(ADnsServer.trimmed());
        if (info.addresses().isEmpty())
            return false;
        server = info.addresses().constFirst();
    }
    QDnsLookup lookup(QDnsLookup::MX, ADomain, server);
    // Answer and timeout end the same local loop. Other events of this thread are handled while it
    // runs, so callers can be re-entered.
    QEventLoop loop;
    QObject::connect(&lookup, &QDnsLookup::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    lookup.lookup();
    timer.start(ATimeoutMs);
    // If the query has already finished, its signal is past and the loop would run on until the
    // timeout.
    if (!lookup.isFinished())
        loop.exec();
    if (!lookup.isFinished())
        lookup.abort();
    // A failed or unfinished query leaves what was received so far: normally nothing.
    return !lookup.mailExchangeRecords().isEmpty();
}

bool MailDomainIsValid(const QString& AMailAddress)
{
    // The argument is the bare domain, as DomainIsValid passes it. The DNS server is that of the
    // login hotel.
    const QString server = SettingText(QStringLiteral("hsDefaultDNSServer"), LoginHotel());
    const TMxLookup lookup = mxLookup.Get();
    constexpr int timeoutMs = 5000;
    return lookup ? lookup(AMailAddress, server, timeoutMs) : QueryMailExchangers(AMailAddress, server, timeoutMs);
}

bool DomainIsValid(const QString& AMailAddress)
{
    // While the switch is off even an empty address passes.
    if (!SettingBool(QStringLiteral("hsValidateDomain"), LoginHotel()))
        return true;
    if (AMailAddress.isEmpty())
        return false;
    QString list = AMailAddress.trimmed();
    // Blanks go before doubled separators: "a; ;b" becomes "a;;b" and then "a;b". An empty token
    // left between would end the loop early.
    ReplaceAll(list, QStringLiteral(" ;"), QStringLiteral(";"));
    ReplaceAll(list, QStringLiteral("; "), QStringLiteral(";"));
    ReplaceAll(list, QStringLiteral(";;"), QStringLiteral(";"));
    // Stays false for a list such as ";" that holds no address, so the list fails.
    bool any = false;
    for (QString address = TString::ResolveNextToken(list, u';'); !address.isEmpty();
         address = TString::ResolveNextToken(list, u';')) {
        any = true;
        const qsizetype at = address.indexOf(u'@');
        if (at < 0)
            return false;
        const QString domain = address.mid(at + 1);
        // A domain without a dot, as in "x@localhost", fails without a query. The first failure
        // ends the check, which spares the remaining look-ups.
        if (!domain.contains(u'.') || !MailDomainIsValid(domain))
            return false;
    }
    return any;
}

QString SecurityMail(TDocumentType ADocumentType, int AHotelCustomerNumber)
{
    const char* switchName = nullptr;
    const char* addressName = nullptr;
    switch (ADocumentType) {
    case dtLetter:
        switchName = "hsCopyNewsLetters";
        addressName = "hsCopyNewsLettersAddress";
        break;
    case dtConfirmation:
        switchName = "hsCopyConfirmations";
        addressName = "hsCopyConfirmationsAddress";
        break;
    case dtOwnerSettlement:
        switchName = "hsCopyOwnerSettlements";
        addressName = "hsCopyOwnerSettlementsAddress";
        break;
    case dtInvoice:
    case dtRoom:
        switchName = "hsCopyInvoices";
        addressName = "hsCopyInvoicesAddress";
        break;
    case dtConfirmationOnline:
        switchName = "hsOnlineCopyConfirmations";
        addressName = "hsOnlineCopyConfirmationsAddress";
        break;
    // Other kinds return before any setting is read, so both names are set below.
    default:
        return {};
    }
    if (!SettingBool(QString::fromLatin1(switchName), AHotelCustomerNumber))
        return {};
    const QString address = SettingText(QString::fromLatin1(addressName), AHotelCustomerNumber);
    // The address is this hotel's, but whether and how it is checked follows the login hotel's
    // settings.
    return DomainIsValid(address) ? address : QString();
}

} // namespace TDomainCheck

} // namespace vendrix
