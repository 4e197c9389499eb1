#include "core/DomainCheck.h"

#include "core/StringTokens.h"

#include <QDnsLookup>
#include <QEventLoop>
#include <QHostInfo>
#include <QMutex>
#include <QTimer>

namespace {

QMutex settingsLock;
TDomainCheck::TSettings settings;
TDomainCheck::TMxLookup mxLookup;

bool SettingBool(const QString& name, int hotel)
{
    QMutexLocker lock(&settingsLock);
    return settings.Bool ? settings.Bool(name, hotel) : false;
}

QString SettingText(const QString& name, int hotel)
{
    QMutexLocker lock(&settingsLock);
    return settings.Text ? settings.Text(name, hotel) : QString();
}

int LoginHotel()
{
    QMutexLocker lock(&settingsLock);
    return settings.LoginHotelCustomerNumber ? settings.LoginHotelCustomerNumber() : 0;
}

void ReplaceAll(QString& text, const QString& from, const QString& to)
{
    while (text.contains(from))
        text.replace(from, to);
}

} // namespace

namespace TDomainCheck {

void SetSettings(TSettings ASettings)
{
    QMutexLocker lock(&settingsLock);
    settings = std::move(ASettings);
}

void SetMxLookup(TMxLookup ALookup)
{
    QMutexLocker lock(&settingsLock);
    mxLookup = std::move(ALookup);
}

bool QueryMailExchangers(const QString& ADomain, const QString& ADnsServer, int ATimeoutMs)
{
    QHostAddress server;
    if (!ADnsServer.trimmed().isEmpty() && !server.setAddress(ADnsServer.trimmed())) {
        const QHostInfo info = QHostInfo::fromName(ADnsServer.trimmed());
        if (info.addresses().isEmpty())
            return false;
        server = info.addresses().constFirst();
    }
    QDnsLookup lookup(QDnsLookup::MX, ADomain, server);
    QEventLoop loop;
    QObject::connect(&lookup, &QDnsLookup::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    lookup.lookup();
    timer.start(ATimeoutMs);
    if (!lookup.isFinished())
        loop.exec();
    if (!lookup.isFinished())
        lookup.abort();
    // A failed or unfinished query leaves what was received so far: normally nothing.
    return !lookup.mailExchangeRecords().isEmpty();
}

bool MailDomainIsValid(const QString& AMailAddress)
{
    const QString server = SettingText(QStringLiteral("hsDefaultDNSServer"), LoginHotel());
    TMxLookup lookup;
    {
        QMutexLocker lock(&settingsLock);
        lookup = mxLookup;
    }
    constexpr int timeoutMs = 5000;
    return lookup ? lookup(AMailAddress, server, timeoutMs) : QueryMailExchangers(AMailAddress, server, timeoutMs);
}

bool DomainIsValid(const QString& aMailAddress)
{
    if (!SettingBool(QStringLiteral("hsValidateDomain"), LoginHotel()))
        return true;
    if (aMailAddress.isEmpty())
        return false;
    QString list = aMailAddress.trimmed();
    ReplaceAll(list, QStringLiteral(" ;"), QStringLiteral(";"));
    ReplaceAll(list, QStringLiteral("; "), QStringLiteral(";"));
    ReplaceAll(list, QStringLiteral(";;"), QStringLiteral(";"));
    bool any = false;
    for (QString address = TString::ResolveNextToken(list, u';'); !address.isEmpty();
         address = TString::ResolveNextToken(list, u';')) {
        any = true;
        const qsizetype at = address.indexOf(u'@');
        if (at < 0)
            return false;
        const QString domain = address.mid(at + 1);
        if (!domain.contains(u'.') || !MailDomainIsValid(domain))
            return false;
    }
    return any;
}

QString SecurityMail(TDocumentType aDocumentType, int AHotelCustomerNumber)
{
    const char* switchName = nullptr;
    const char* addressName = nullptr;
    switch (aDocumentType) {
    case dtLetter: switchName = "hsCopyNewsLetters"; addressName = "hsCopyNewsLettersAddress"; break;
    case dtConfirmation: switchName = "hsCopyConfirmations"; addressName = "hsCopyConfirmationsAddress"; break;
    case dtOwnerSettlement:
        switchName = "hsCopyOwnerSettlements";
        addressName = "hsCopyOwnerSettlementsAddress";
        break;
    case dtInvoice:
    case dtRoom: switchName = "hsCopyInvoices"; addressName = "hsCopyInvoicesAddress"; break;
    case dtConfirmationOnline:
        switchName = "hsOnlineCopyConfirmations";
        addressName = "hsOnlineCopyConfirmationsAddress";
        break;
    default: return {};
    }
    if (!SettingBool(QString::fromLatin1(switchName), AHotelCustomerNumber))
        return {};
    const QString address = SettingText(QString::fromLatin1(addressName), AHotelCustomerNumber);
    return DomainIsValid(address) ? address : QString();
}

} // namespace TDomainCheck
