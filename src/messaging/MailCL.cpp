/*
 * Works out who a mail comes from and which SMTP login it uses by trying several sources in turn:
 * the signed-in staff member, the hotel's own data, the settings. Two pieces of state are shared
 * by the whole process, the mail window subscribers and an optional picture store override, each
 * behind its own mutex. An upload takes the store from the override or the key file, refuses it if
 * it has no host or an unenciphered password, and turns folder and file name into a public address
 * once the transfer has succeeded. The capture notice logs its failures, as its callers get no
 * result.
 */
#include "messaging/MailCL.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "core/net/FTPCL.h"
#include "customers/CustomerFX.h"
#include "messaging/MailAddressesFX.h"
#include "messaging/MailSend.h"
#include "messaging/PersonnelSignatureMX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <map>
#include <mutex>
#include <optional>

namespace vendrix {

namespace {

// A signed-in user who is not the master login: the staff member a mail may come from.
int StaffMember()
{
    // 0 stands for "no staff member"; the callers test for a number above 0 before they read
    // personnel data.
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() && !login->IsMasterLogin() ? login->UserIDNumber() : 0;
}

// Unlike StaffMember this counts the master login too, so its personnel login is looked up as
// well; 0 when nobody is signed in.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->UserIDNumber() : 0;
}

// The subscribers by number. Next only grows, so a number given up by one subscriber is not handed
// to another, and a late second removal cannot hit a stranger. Lock guards both Next and Items.
struct TSubscribers {
    std::mutex Lock;
    int Next = 1;
    std::map<int, std::function<void(TOrvantamailAppMessageSet)>> Items;
};

// Built on first use, which C++ makes thread-safe, so subscribing does not depend on the order in
// which static objects are initialised.
TSubscribers& Subscribers()
{
    static TSubscribers subscribers;
    return subscribers;
}

// Guards storeOverride. While that is unset, the key file supplies the store.
std::mutex storeLock;
std::optional<TPictureStore> storeOverride;

// The result of SendSMTPMail is not used here: a non-empty error text marks the failure.
// Exceptions end in the log together with whatever error text had been set by then, which is why
// error is declared outside the try.
void SendNotificationMail(int AHotelCustomerNumber, const QString& ABody, const QString& ARecipient)
{
    const QString source = QStringLiteral("TCommonSchedulerTask.SendCaptureFailMail");
    QString error;
    try {
        TMailSender sender;
        sender.Subject = QStringLiteral("Digital capture payment notification");
        sender.Body = ABody;
        sender.ToAddress = ARecipient;
        sender.FromAddress = TMailCL::GetMailFromAddress(AHotelCustomerNumber);
        sender.HotelCustomerNumber = AHotelCustomerNumber;
        sender.SendSMTPMail(error, mltCapturePaymentError, false, bfPlainText);
        if (!error.isEmpty())
            Log().Add(letError, source, error);
    } catch (const Exception& e) {
        Log().Add(letError, source, QStringLiteral("Sending the notice failed"), QStringLiteral("ErrorMsg;ExcMsg"),
                  {error, e.Message()}, ppsBasic2);
    } catch (const std::exception& e) {
        Log().Add(letError, source, QStringLiteral("Sending the notice failed"), QStringLiteral("ErrorMsg;ExcMsg"),
                  {error, QString::fromUtf8(e.what())}, ppsBasic2);
    }
}

} // namespace

// The entries are looked up by lower-case names, so this relies on LoadEntries giving its keys in
// lower case. Every protocol entry but "sftp" (in whatever case), a missing one included, means
// FTPS.
TPictureStore TPictureStore::FromKeyFile(const QString& AFileName)
{
    const QHash<QString, QString> entries = TCipherKeys::LoadEntries(AFileName);
    TPictureStore store;
    store.Protocol = entries.value(QStringLiteral("picturestoreprotocol"))
                                 .trimmed()
                                 .compare(QStringLiteral("sftp"), Qt::CaseInsensitive)
                             == 0
                         ? psSFTP
                         : psFTPS;
    store.Host = entries.value(QStringLiteral("picturestorehost")).trimmed();
    bool ok = false;
    // A missing entry, text, 0 or 70000 fails the test below and leaves the constructor's port
    // 2121 in place; "22" gives 22.
    const int port = entries.value(QStringLiteral("picturestoreport")).trimmed().toInt(&ok);
    if (ok && port > 0 && port <= 65535)
        store.Port = port;
    store.UserName = entries.value(QStringLiteral("picturestoreuser")).trimmed();
    store.Password = entries.value(QStringLiteral("picturestorepassword")).trimmed();
    store.BaseURL = entries.value(QStringLiteral("picturestoreurl")).trimmed();
    return store;
}

namespace TMailCL {

// The first source with something left after trimming wins: the staff member's address if the
// hotel's setting allows it, the hotel's default mail address, then hsEMail. The result is empty
// when all three are.
QString GetMailFromAddress(int AHotelCustomerNumber)
{
    QString address;
    const int staff = StaffMember();
    if (staff > 0 && THotelSetupTX::SettingBool(hsEmailUseStaffFromAddressIfExists, AHotelCustomerNumber))
        address = TPersonnelFX::GetPersonnelHotelEmailAddress(staff).trimmed();
    if (address.isEmpty())
        address = TMailAddressesFX::GetMailAddress(AHotelCustomerNumber, maDefaultMail).trimmed();
    if (address.isEmpty())
        address = THotelSetupTX::Setting(hsEMail, AHotelCustomerNumber).trimmed();
    return address;
}

// Follows the same pattern as the address, but the staff name hangs on a setting of its own. A
// mail can therefore carry the staff member's name with the hotel's address, or the other way
// round.
QString GetMailFromName(int AHotelCustomerNumber)
{
    QString name;
    const int staff = StaffMember();
    if (staff > 0 && THotelSetupTX::SettingBool(hsEmailUseStaffFirstLastNameAsFromName, AHotelCustomerNumber))
        name = TPersonnelFX::GetPersonnelFullNameFromLogin(staff).trimmed();
    if (name.isEmpty())
        name = TCustomerFX::GetLastName(AHotelCustomerNumber).trimmed();
    if (name.isEmpty())
        name = THotelSetupTX::Setting(hsHotelName, AHotelCustomerNumber).trimmed();
    return name;
}

void SetMailFromNameAndAddress(int AHotelCustomerNumber, QString& AFromName, QString& AFromAddress)
{
    AFromName = GetMailFromName(AHotelCustomerNumber);
    AFromAddress = GetMailFromAddress(AHotelCustomerNumber);
}

namespace {

// The user name (APassword false) or the password of the interactive SMTP login.
QString Login(bool APassword)
{
    const int user = SignedInUser();
    // The settings of the login are read with 0 as the customer number, not for a particular
    // hotel. When staff addresses are in use, the Office 365 login is tried before the personal
    // one; with neither, the answer is empty and the shared login below is not used in its place.
    if (THotelSetupTX::SettingBool(hsEmailUseStaffFromAddressIfExists, 0)) {
        if (user > 0 && THotelSetupTX::SettingBool(hsEmailServerIsOffice365, 0))
            return APassword ? MailSecret(TPersonnelFX::GetPersonnelEmailOffice365LoginPassword(user))
                             : TPersonnelFX::GetPersonnelEmailOffice365Loginusername(user).trimmed();
        if (user > 0 && THotelSetupTX::SettingBool(hsAuthentication, 0))
            return APassword ? MailSecret(TPersonnelFX::GetPersonnelHotelEmailPassword(user))
                             : TPersonnelFX::GetPersonnelHotelEmailAddress(user).trimmed();
        return QString();
    }
    // The shared login does not depend on the user, so it is also given when nobody is signed in.
    // User name and password take the same path through this function and so belong to the same
    // account.
    if (THotelSetupTX::SettingBool(hsAuthentication, 0))
        return APassword ? MailSecret(THotelSetupTX::Setting(hsPassword, 0)) : THotelSetupTX::Setting(hsUserId, 0);
    return QString();
}

} // namespace

QString GetMailLoginUsername(int AUserIDNumber)
{
    Q_UNUSED(AUserIDNumber) // the signed-in user's login, whoever is asked about
    return Login(false);
}

QString GetMailLoginPassword(int AUserIDNumber)
{
    Q_UNUSED(AUserIDNumber)
    return Login(true);
}

QString GetMailSignature(int AUserIDNumber, TMailType AMailtype)
{
    // The body format comes from the setting hsMAPIFormat read with 0, not from the mail at hand.
    return TPersonnelSignatureMX::GetSignature(AUserIDNumber, THotelSetupTX::SettingInt(hsMAPIFormat, 0), AMailtype);
}

QString GetMailLinebreakCharacters(int ABodyFormat)
{
    switch (ABodyFormat) {
    case 0:
    case 2:
        return QStringLiteral("\r\n");
    case 1:
        return QStringLiteral("<br>");
    default:
        return QString();
    }
}

void GetValidMailDomains(QStringList& ADomainList)
{
    // The empty set of customer kinds is what makes the query answer for the chain's hotels.
    ADomainList = TMailAddressesFX::SelectForValidMailDomains({});
}

void SendCaptureFailMail(int AReferenceNumber, int AGuestNumber, int AHcn, int AErrorCode, const QString& AErrorText)
{
    // SendNotificationMail deals with a failing send itself; this try is for the reads of the
    // settings and the hotel's name before it.
    try {
        const QString recipient = THotelSetupTX::Setting(hsMailToCheckout, AHcn).trimmed();
        if (recipient.isEmpty())
            return;
        // Reference 1200, guest 1, code 5 and text "Timeout" give "reference 1200/1" in the first
        // paragraph and "5 - Timeout" at the end of the second.
        const QString body = QStringLiteral("On hotel %1 at capture payment of reservation with reference %2/%3 "
                                            "\r\n\r\nfollowing problem occured: %4 - %5")
                                 .arg(TCustomerFX::GetLastName(AHcn))
                                 .arg(AReferenceNumber)
                                 .arg(AGuestNumber)
                                 .arg(AErrorCode)
                                 .arg(AErrorText);
        SendNotificationMail(AHcn, body, recipient);
    } catch (const Exception& e) {
        Log().Add(letError, QStringLiteral("TCommonSchedulerTask.SendCaptureFailMail"), e.Message());
    }
}

void SendCreateDestroyFormMessage(TOrvantamailAppMessageSet AValue)
{
    // The subscribers are copied under the lock and called after it is released. A subscriber may
    // thus subscribe or unsubscribe from within its call without a deadlock. The price is that one
    // removed in the meantime can still get this message. They are called in the order of their
    // numbers.
    std::vector<std::function<void(TOrvantamailAppMessageSet)>> targets;
    {
        std::lock_guard lock(Subscribers().Lock);
        for (const auto& [id, subscriber] : Subscribers().Items)
            targets.push_back(subscriber);
    }
    for (const auto& subscriber : targets)
        subscriber(AValue);
}

int SubscribeMailWindowMessages(std::function<void(TOrvantamailAppMessageSet)> ASubscriber)
{
    std::lock_guard lock(Subscribers().Lock);
    const int id = Subscribers().Next++;
    Subscribers().Items.emplace(id, std::move(ASubscriber));
    return id;
}

void UnsubscribeMailWindowMessages(int ASubscription)
{
    std::lock_guard lock(Subscribers().Lock);
    // An unknown or already removed number changes nothing. A call already under way in
    // SendCreateDestroyFormMessage is not waited for, so what the subscriber uses must outlive it.
    Subscribers().Items.erase(ASubscription);
}

QString GetImageFolder(int AHotelNumber, TOnlineImageType AImageType)
{
    // Both values go in with one arg call, so a "%2" inside a hotel's name is not taken for a
    // placeholder.
    return QStringLiteral("%1/%2").arg(OnlineImageHotelFolder(TCustomerFX::GetHotelNameFromHotelNumber(AHotelNumber)),
                                       OnlineImageFolderName(AImageType));
}

TPictureStore PictureStore()
{
    {
        // The inner block ends the lock before the key file is read; the caller gets a copy of the
        // override.
        std::lock_guard lock(storeLock);
        if (storeOverride)
            return *storeOverride;
    }
    return TPictureStore::FromKeyFile(TCipherKeys::KeyFilePath());
}

void SetPictureStore(const TPictureStore& AStore)
{
    std::lock_guard lock(storeLock);
    // Once set, the override holds for the process; no function here goes back to the key file.
    storeOverride = AStore;
}

QString UploadImageGetURL(const QString& ASrcFilename, const QString& ATargetFilename, TOnlineImageType AMailImageType,
                          QString& AErrMessage)
{
    AErrMessage.clear();
    const TPictureStore store = PictureStore();
    // Only the last part of the path counts: "C:/tmp/logo.png" gives "logo.png", so the folder is
    // decided by hotel and kind of picture alone.
    const QString target = QFileInfo(ATargetFilename).fileName();
    const QString folder = GetImageFolder(GetLoginSMX()->HotelNumber(), AMailImageType);
    if (store.Host.isEmpty()) {
        AErrMessage = QCoreApplication::translate("TMailCL", "No picture store is configured");
        return QString();
    }
    // The store's password is kept enciphered; a plain one is not sent anywhere.
    if (!store.Password.isEmpty() && !IsEncryptedText(store.Password)) {
        AErrMessage = QCoreApplication::translate("TMailCL", "The picture store's password is not stored enciphered");
        return QString();
    }
    // An empty password is passed on as empty; a non-empty one has been shown to be enciphered by
    // the check above, so MailSecret gets no plain text.
    const QString password = store.Password.isEmpty() ? QString() : MailSecret(store.Password);
    const bool sftp = store.Protocol == TPictureStore::psSFTP;
    // SFTP names the file relative to the login folder, FTPS changes to the folder.
    // The hotel's folder is made on the first upload into it.
    const bool sent = TFTPCL::UploadFile(ASrcFilename, folder, store.Host, store.UserName, password,
                                         sftp ? folder + QLatin1Char('/') + target : target, store.Port, true, sftp,
                                         !sftp, AErrMessage, true);
    if (!sent)
        return QString();
    // The folder keeps its "/" while the file name is encoded throughout: folder "Sea View/mail"
    // and file "a b.png" end in "Sea%20View/mail/a%20b.png". The slash is added to the base only
    // when it is missing.
    QString base = store.BaseURL;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QString::fromUtf8(QUrl::toPercentEncoding(folder, "/")) + QLatin1Char('/')
           + QString::fromUtf8(QUrl::toPercentEncoding(target));
}

} // namespace TMailCL

} // namespace vendrix
