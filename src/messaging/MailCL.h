#pragma once
// TMailCL: the helpers of the mail code. It decides the sender of a hotel's mails
// (the signed-in staff member, the hotel's default mail address or the hotel's
// settings), the SMTP login of mails a user sends from a screen, a user's
// signature, the line break of a body format and the valid mail domains; it sends
// the payment-capture failure notice and tells the process when the suite's mail
// window opens or closes; and it uploads a picture for mails to the picture store,
// over FTPS with the server's certificate checked or SFTP with its host key checked,
// never over plain FTP.
//
// Staff mail passwords are read deciphered only for the send that needs them and
// are never logged.

#include "core/net/FTPCL.h"
#include "messaging/OnlineImageTL.h"
#include "reports/engine/ReportMail.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

enum TOrvantamailAppMessageSet { pmMailCreate, pmMailClose };

// Where the pictures for mails are kept: a server reached over FTPS or SFTP and the
// public address its pictures are served from (a path ending in "/pictures/").
// The password is the enciphered stored form (core/TextCipher.h).
struct TPictureStore : TFTPCL::TServer {
    TPictureStore() { Port = 2121; }
    QString BaseURL;

    // The entries "PictureStoreProtocol" (ftps or sftp), "PictureStoreHost",
    // "PictureStorePort", "PictureStoreUser", "PictureStorePassword" (enciphered)
    // and "PictureStoreURL" of the installation's key file (TCipherKeys).
    static TPictureStore FromKeyFile(const QString& AFileName);
};

namespace TMailCL {

QString GetMailFromAddress(int AHotelCustomerNumber);
QString GetMailFromName(int AHotelCustomerNumber);
void SetMailFromNameAndAddress(int AHotelCustomerNumber, QString& AFromName, QString& AFromAddress);
// The SMTP login of a mail sent from a screen; always of the signed-in user,
// whatever number is passed.
QString GetMailLoginUsername(int AUserIDNumber);
QString GetMailLoginPassword(int AUserIDNumber);
// The user's signature for a mail of that type in the hotel's body format.
QString GetMailSignature(int AUserIDNumber, TMailType AMailtype);
// CR LF for plain text (0) and rich text (2), "<br>" for HTML (1), else empty.
QString GetMailLinebreakCharacters(int ABodyFormat);
// The distinct mail domains of the chain's hotels' default mail addresses.
void GetValidMailDomains(QStringList& ADomainList);
// Mails hsMailToCheckout of the hotel that a payment capture failed; nothing
// without a recipient. Never raises: a failure ends in the log.
void SendCaptureFailMail(int AReferenceNumber, int AGuestNumber, int AHcn, int AErrorCode, const QString& AErrorText);
// Tells the process's subscribers that the suite's mail window opened or closed.
void SendCreateDestroyFormMessage(TOrvantamailAppMessageSet AValue);
// A subscriber of those messages until it is removed; its number.
int SubscribeMailWindowMessages(std::function<void(TOrvantamailAppMessageSet)> ASubscriber);
void UnsubscribeMailWindowMessages(int ASubscription);
// The hotel's folder in the picture store for a kind of picture: the hotel's
// folder (OnlineImageHotelFolder), "/" and the kind's folder.
QString GetImageFolder(int AHotelNumber, TOnlineImageType AImageType);
// Uploads ASrcFilename as the file-name part of ATargetFilename into the logged-in
// hotel's folder of that kind; its public address, or empty with AErrMessage.
QString UploadImageGetURL(const QString& ASrcFilename, const QString& ATargetFilename, TOnlineImageType AMailImageType,
                          QString& AErrMessage);
// The picture store in use: the key file's until one is set.
TPictureStore PictureStore();
void SetPictureStore(const TPictureStore& AStore);

} // namespace TMailCL

} // namespace vendrix
