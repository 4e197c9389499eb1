#pragma once
// The GDPR consent mail: a mail inviting a guest or contact person to the consent
// page, where each use of his or her contact data is approved or rejected. Every
// mail carries a new GUID in its link; the GUID, the address and the time are
// recorded in GDPRMail and the customer's log gets a "GDPR mail sent" entry. The
// mail goes by the background SMTP route of TMailSender, and the rows are written
// only once it went out, in a short unit of work after the send (or in the
// caller's state), so no row is held while the server is talked to. Nothing
// raises: every outcome is a Boolean and a text.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vendrix {

class TDbState;

// The consent texts and link data of one hotel.
struct TGDPRMailHotelSettings {
    int HotelNumber = 0;
    int OnlineHotelID = 0;
    int HotelCustomerNumber = 0;
    int HotelCountryNumber = 0;
    QString HotelLanguage;
    QString Subject;
    QString Address; // the greeting word
    QString Body;
    QString Notice;
    QString Sender; // the closing line
    QString SubjectE;
    QString AddressE;
    QString BodyE;
    QString NoticeE;
    QString SenderE;
    QDateTime PeriodEnd; // the last day the consent link is valid
    bool AdvancedBody = false;
    bool ForceEnglish = false;
};

class TMailMX {
public:
    // A confirmation with its ready body and attachments (","-separated files) by
    // the background SMTP route, from the hotel AHotelCustomerNumber's default mail
    // address. To is AMailList joined by ";" with ABCC as blind copy; with
    // ANotification the mail goes to ABCC alone. On success AErrMsg holds the trace
    // of the send, else the reason.
    static bool SendConfirmation(int AHotelCustomerNumber, const QStringList& AMailList, const QString& ABCC,
                                 const QString& ASubject, const QString& ABody, const QString& AAttachment,
                                 QString& AErrMsg, bool ANotification);
    // The consent mail to a guest or contact person of the customer register, for
    // the hotel AHotelNumber. AState: the caller's state the rows are written in
    // (nullptr: a unit of work of its own, committed once the mail went out).
    // AValidateLock: a customer locked by another user gets no mail. On success
    // AErrMsg holds the trace of the send.
    static bool SendGDPRMail(TDbState* AState, bool AValidateLock, int ACustomerNumber, int AHotelNumber,
                             int AOnlineHotelID, QString& AErrMsg);
    // The consent mail to the guest AGuestNumber of the reservation AReferenceNumber
    // (0: none), with the hotel's texts read beforehand (GetGDPRMailHotelSettings).
    // The rows (GDPRMail and, for a reservation, its follow-up) go in AState, or in
    // a unit of work of its own when it is nullptr. A hotel without a language
    // sends nothing.
    static bool SendGDPRMail(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACountryNumber,
                             const QString& AFirstName, const QString& ALastName, const QString& AMailAddress,
                             const QString& ALanguage, int ACustomerNumber, const TGDPRMailHotelSettings& ASettings,
                             QString& AErrMsg);
    // The hotel's consent texts, its language and country and the link's period.
    static bool GetGDPRMailHotelSettings(int AHotelCustomerNumber, int AHotelNumber, int AOnlineHotelID,
                                         TGDPRMailHotelSettings& ASettings, QString& AErrMsg);
    // The consent page's address with the language and the GUID (braces removed).
    static QString BuildConsentLink(int AHotelCustomerNumber, int AOnlineHotelID, const QString& AGUID,
                                    const QString& ALanguage);
};

} // namespace vendrix
