#pragma once
// TNewMailSender: mails a reservation document, typically a confirmation letter,
// to the guest. The document is stored as an attachment of the guest (committed
// before the mail leaves, and removed again when the mail does not), converted to
// PDF when the hotel wants that, and the subject and body come from the hotel's
// confirmation settings. By hsMAPIType the mail then goes to the desktop's mail
// composer (0 and 1, through TMailSender) or to the suite's mail program through
// the mail hand-off (2); any other value sends nothing and is refused before
// anything is stored.

#include "core/DomainCheck.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vendrix {

class TNewMailSender {
public:
    TDocumentType DocumentType = dtNone;
    // Recipients go in To (true) or in Bcc (false: a letter without a customer).
    bool Straight = true;
    QString DefaultSubject;
    QString DefaultNotification; // carried for callers
    QString DefaultBody;
    QString DefaultBCC;
    // The customer number of the reservation's hotel, whose settings apply.
    int HotelNumber = 0;
    QString TmpFile;  // the document file given by the caller
    QString MailFile; // the files attached, ","-separated
    bool EMailAborted = false;
    bool UserAbortion = false;
    bool WithGUI = false;
    bool ShowDialog = false;
    // Whether the last confirmation took the texts for a guest of another language.
    bool UseEnglish = false;

    // Mails the document AFileName (stored under the name AFullname) of the
    // reservation guest to AMailAddresses, AExtraAddress as blind copy. AConvert:
    // make the PDF of the document when the hotel converts (else APDFFileName, when
    // given, is mailed in its place). AAttachmentCommaList: further files. False
    // with the reason in AErrorMsg when the mail did not go; the stored document is
    // then removed again. AAddressNumber, ATemplateNumber and AInvoice do not
    // influence the send.
    bool SendDocuments(const QStringList& AMailAddresses, const QString& AFullname, const QString& AFileName,
                       const QString& APDFFileName, const QString& AExtraAddress, const QString& ASubjectLine,
                       TDocumentType ADocumentType, int ARefNumber, int AGuestNumber, int ACustomerNumber,
                       int AAddressNumber, int ATemplateNumber, const QDateTime& AArrivalDate,
                       const QDateTime& ADepartureDate, QString& AErrorMsg, bool AConvert, bool AInvoice,
                       const QString& AAttachmentCommaList);

    // The confirmation's subject for the hotel's settings: ASubjectLine, else the
    // (English) setting, with the reference and the dates the settings ask for.
    static QString ConfirmationSubject(int AHotelCustomerNumber, bool AEnglish, const QString& ASubjectLine,
                                       int ARefNumber, int AGuestNumber, const QDateTime& AArrivalDate,
                                       const QDateTime& ADepartureDate);

private:
    void ComposeConfirmation(int ARefNumber, int AGuestNumber, const QString& ASubjectLine,
                             const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);
    bool SendToComposer(QString& AErrorMsg);
    bool HandOff(int ARefNumber, QString& AErrorMsg);

    QStringList FMailAddresses;
};

} // namespace vendrix
