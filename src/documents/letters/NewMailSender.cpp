/*
 * Mails a reservation document to a list of addresses and takes its stored copy back when the mail
 * does not go. SendDocuments drives the work: it resets the object's state, checks the mail route,
 * finds the hotel, composes subject and body for a confirmation, stores the document, has a PDF
 * made where the settings ask for it and passes the result to HandOff or SendToComposer. Those
 * helpers read HotelNumber, FMailAddresses, MailFile and the default texts from the object, so
 * these must be set before they run.
 */
#include "documents/letters/NewMailSender.h"

#include "core/ErrorReport.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/platform/ModuleComCL.h"
#include "customers/CustomerFX.h"
#include "customers/ReservationAddressFX.h"
#include "customers/services/AttachmentKinds.h"
#include "data/XState.h"
#include "documents/AttachmentMX.h"
#include "documents/letters/LetterPdf.h"
#include "messaging/MailCL.h"
#include "messaging/MailSend.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TNewMailSender", AText);
}

int LoginHotel()
{
    // The result 0 covers both a missing login object and one where nobody is signed in.
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

QString Date(const QDateTime& ADate)
{
    return ADate.toString(QStringLiteral("dd-MM-yyyy"));
}

// A date "after zero": one given at all.
bool Given(const QDateTime& ADate)
{
    // 30-12-1899 is day zero of the classic Windows date count, which an unset date falls on. That
    // day itself counts as not given, 31-12-1899 already does.
    return ADate.isValid() && ADate.date() > QDate(1899, 12, 30);
}

// The PDF of the document by the hotel's converter; an unknown converter leaves the file.
QString Converted(const QString& AFileName)
{
    // The values 0, 1 and 2 lead to the same ConvertFile call. Any other value returns the name
    // unchanged, and SendDocuments compares the names to see whether a new file was made.
    const int handling = THotelSetupTX::SettingInt(hsDocumentHandling, 0);
    if (handling < 0 || handling > 2)
        return AFileName;
    QString error;
    const QString pdf = TLetterPdf::ConvertFile(AFileName, error);
    // The throw leaves SendDocuments' try block before its Commit, so a document that cannot be
    // converted is not mailed; its caller gets this text in AErrorMsg.
    if (pdf.isEmpty())
        throw EOrvantaException(QStringLiteral("TNewMailSender"), QStringLiteral("ConvertRtfToPdf"),
                                Tr("Cannot convert document to PDF") + QLatin1Char('\n') + error);
    return pdf;
}

} // namespace

QString TNewMailSender::ConfirmationSubject(int AHotelCustomerNumber, bool AEnglish, const QString& ASubjectLine,
                                            int ARefNumber, int AGuestNumber, const QDateTime& AArrivalDate,
                                            const QDateTime& ADepartureDate)
{
    const int h = AHotelCustomerNumber;
    QString subject = ASubjectLine;
    // The first filled text wins: the caller's line, then for an English reader the English
    // setting, then the general one. An empty English setting thus falls through to the general
    // subject.
    if (subject.isEmpty() && AEnglish)
        subject = THotelSetupTX::Setting(hsEmailConfirmationSubjectEnglish, h);
    if (subject.isEmpty())
        subject = THotelSetupTX::Setting(hsEmailConfirmationSubject, h);
    // The three details are switched separately and follow whichever subject was chosen, as in
    // "Your booking - Arrival 05-03-2024 - Departure 07-03-2024" with the reference switched off.
    if (THotelSetupTX::SettingBool(hsEmailConfirmationDetails, h))
        subject += QStringLiteral(" - Reference ") + TString::FormatCompleteNumber(ARefNumber, AGuestNumber, false);
    if (THotelSetupTX::SettingBool(hsEmailConfirmationDetails2, h) && Given(AArrivalDate))
        subject += QStringLiteral(" - Arrival ") + Date(AArrivalDate);
    if (THotelSetupTX::SettingBool(hsEmailConfirmationDetails3, h) && Given(ADepartureDate))
        subject += QStringLiteral(" - Departure ") + Date(ADepartureDate);
    return subject;
}

void TNewMailSender::ComposeConfirmation(int ARefNumber, int AGuestNumber, const QString& ASubjectLine,
                                         const QDateTime& AArrivalDate, const QDateTime& ADepartureDate)
{
    // The guest reads the hotel's language or English: by the language codes, else
    // by the countries when either has none.
    int hotelCountry = 0;
    int guestCountry = 0;
    const QString hotelLanguage = TCustomerFX::GetLanguage(HotelNumber, hotelCountry);
    const QString guestLanguage = TReservationAddressFX::GetLanguageCode(ARefNumber, AGuestNumber, atGuest,
                                                                         guestCountry);
    // Codes "NL" and "nl" count as equal, so the hotel's language is kept; "NL" against "DE" gives
    // English. If either code is empty, only the two country numbers that the lookups filled in
    // are compared.
    UseEnglish = !hotelLanguage.isEmpty() && !guestLanguage.isEmpty()
                     ? hotelLanguage.compare(guestLanguage, Qt::CaseInsensitive) != 0
                     : hotelCountry != guestCountry;
    DefaultSubject = ConfirmationSubject(HotelNumber, UseEnglish, ASubjectLine, ARefNumber, AGuestNumber, AArrivalDate,
                                         ADepartureDate);
    // With the switch on, the body comes from the hotel's settings, the general text replacing an
    // empty English one. With it off, the login hotel's body text is used for a route other than
    // 0, and route 0 leaves DefaultBody untouched.
    if (THotelSetupTX::SettingBool(hsEmailConfirmationAssignBodyText, HotelNumber)) {
        DefaultBody = UseEnglish ? THotelSetupTX::Setting(hsEmailConfirmationBodyEnglish, HotelNumber) : QString();
        if (DefaultBody.isEmpty())
            DefaultBody = THotelSetupTX::Setting(hsEmailConfirmationBody, HotelNumber);
    } else if (THotelSetupTX::SettingInt(hsMAPIType, 0) != 0) {
        DefaultBody = TAttachmentMX::GetBodyText(LoginHotel());
    }
}

bool TNewMailSender::SendToComposer(QString& AErrorMsg)
{
    TMailSender mail;
    mail.HotelCustomerNumber = HotelNumber;
    // Blank entries are dropped here, so the joined list has no empty places. When Straight is
    // false the whole list goes into the blind copy and the recipients do not see one another.
    QStringList to;
    for (const QString& address : FMailAddresses)
        if (!address.trimmed().isEmpty())
            to << address.trimmed();
    (Straight ? mail.ToAddress : mail.BccToAddress) = to.join(QLatin1Char(';'));
    // The extra address is appended, not assigned, because the blind copy may already hold the
    // recipients. The semicolon is added only in that case.
    if (!DefaultBCC.trimmed().isEmpty())
        mail.BccToAddress += (mail.BccToAddress.isEmpty() ? QString() : QStringLiteral(";")) + DefaultBCC.trimmed();
    mail.Subject = DefaultSubject;
    mail.Body = DefaultBody;
    mail.AttachmentFileName = MailFile;
    const int format = THotelSetupTX::SettingInt(hsMAPIFormat, 0);
    // 1 selects HTML and 2 rich text; every other value falls back to plain text.
    mail.TextFormat = format == 1 ? bfHTML : format == 2 ? bfRichText : bfPlainText;
    QString error;
    if (mail.SendEmail(error, mltConfirmation))
        return true;
    EMailAborted = true;
    AErrorMsg = error;
    return false;
}

bool TNewMailSender::HandOff(int ARefNumber, QString& AErrorMsg)
{
    // The mail program reads the files from the mail's rows; the copies it is
    // handed lie in a folder of this user's alone, removed after the hand-off.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Orvantamail-XXXXXX"));
    // The directory object deletes its folder when it goes out of scope, on the error returns as
    // well, so it has to live until OpenOrvantaEmail has returned.
    if (!folder.isValid()) {
        AErrorMsg = folder.errorString();
        return false;
    }
    QStringList copies;
    for (const QString& file : TMailSender::AttachmentList(MailFile)) {
        const QString copy = folder.filePath(QFileInfo(file).fileName());
        QFile::remove(copy);
        if (!QFile::copy(file, copy)) {
            AErrorMsg = QCoreApplication::translate("TMailSender",
                                                    "Error sending mail. The attachment %1 does not exist.")
                            .arg(file);
            return false;
        }
        copies << copy;
    }
    TOrvantaMailCommunicationParams p;
    p.MailType = QString::number(int(mltConfirmation));
    p.UseEnglishForConfirmationBody = UseEnglish;
    // Looked up from the reservation, whereas the sender's name and address below go by the
    // object's HotelNumber, which is a hotel's customer number.
    p.HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(ARefNumber);
    p.FromName = TMailCL::GetMailFromName(HotelNumber);
    p.FromAddress = TMailCL::GetMailFromAddress(HotelNumber);
    p.ToAddress = FMailAddresses.join(QLatin1Char(','));
    p.BCCAddress = DefaultBCC;
    p.ExeFilename = QCoreApplication::applicationFilePath();
    p.LoginHotelCustomerNumber = LoginHotel();
    p.Subject = DefaultSubject;
    p.Body = DefaultBody;
    // Only the copies are listed, so DeleteAttachmentFiles does not concern the files named in
    // MailFile.
    p.AttachmentFilenames = TMailSender::AttachmentListText(copies);
    p.DeleteAttachmentFiles = 1;
    return TModuleComCL::OpenOrvantaEmail(nullptr, p);
}

bool TNewMailSender::SendDocuments(const QStringList& AMailAddresses, const QString& AFullname,
                                   const QString& AFileName, const QString& APDFFileName, const QString& AExtraAddress,
                                   const QString& ASubjectLine, TDocumentType ADocumentType, int ARefNumber,
                                   int AGuestNumber, int ACustomerNumber, int /*AAddressNumber*/,
                                   int /*ATemplateNumber*/, const QDateTime& AArrivalDate,
                                   const QDateTime& ADepartureDate, QString& AErrorMsg, bool AConvert,
                                   bool /*AInvoice*/, const QString& AAttachmentCommaList)
{
    DocumentType = ADocumentType;
    // Only a letter without a customer is sent blind: dtLetter with customer 0 gives false,
    // dtLetter with customer 812 gives true, and so does any other type with customer 0.
    Straight = !(ADocumentType == dtLetter && ACustomerNumber < 1);
    WithGUI = true;
    ShowDialog = true;
    EMailAborted = false;
    UserAbortion = false;
    TmpFile.clear();
    // The attachment list below is appended to MailFile, so an object used twice would otherwise
    // send the earlier mail's files again.
    MailFile.clear();
    FMailAddresses = AMailAddresses;
    DefaultBCC = AExtraAddress;

    // A route this program does not know sends nothing, and nothing is stored.
    const int route = THotelSetupTX::SettingInt(hsMAPIType, 0);
    if (route < 0 || route > 2) {
        AErrorMsg = Tr("Documents cannot be mailed: the mail route %1 is not known").arg(route);
        EMailAborted = true;
        return false;
    }

    // These three stand outside the try block because the clean-up after it needs them, whether
    // the work finished or threw.
    int stored = 0;
    QString converted;
    bool result = false;
    try {
        int hotelCustomer = -1;
        // -1 marks a reservation that leads to no hotel customer. It is set again after a failed
        // lookup, whatever that left in the variable, and the login's hotel then takes its place.
        const int hotel = TReservationFX::HotelNumberFromReferenceNumber(ARefNumber);
        if (hotel < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, hotelCustomer))
            hotelCustomer = -1;
        HotelNumber = hotelCustomer < 0 ? LoginHotel() : hotelCustomer;
        // HotelNumber has to be known by now, as the language and the settings are read for it.
        // Other document types keep the subject and body the object already holds.
        if (ADocumentType == dtConfirmation)
            ComposeConfirmation(ARefNumber, AGuestNumber, ASubjectLine, AArrivalDate, ADepartureDate);

        // MailFile is a list: a name with a comma stays one name in it.
        if (!AFileName.isEmpty()) {
            TmpFile = AFileName;
            MailFile = TMailSender::AttachmentListText({AFileName});
            // The document is stored, and the PDF made, before the mail leaves: the
            // row is committed first and taken back when the mail does not go.
            TXStateGuard work(QStringLiteral("TNewMailSender.SendDocuments"));
            // The save runs on the guard's state, so it belongs to the work committed below. The
            // returned number is kept to delete the row if the mail fails.
            stored = TAttachmentMX::SaveToDatabase(AFullname, AFileName, atNone, dtConfirmation, ARefNumber,
                                                   AGuestNumber, ACustomerNumber, fgEmail, -1, false, work.State());
            if (THotelSetupTX::SettingBool(hsPDFConversion, HotelNumber)) {
                if (AConvert) {
                    const QString pdf = Converted(AFileName);
                    MailFile = TMailSender::AttachmentListText({pdf});
                    // Only a newly made file is remembered for removal. With an unknown converter
                    // both names are equal, and removing that file would delete the caller's
                    // document.
                    if (pdf != AFileName)
                        converted = pdf;
                } else if (!APDFFileName.isEmpty()) {
                    // A PDF supplied by the caller replaces the document in the mail but is not
                    // noted in converted, so it is left on disk.
                    MailFile = TMailSender::AttachmentListText({APDFFileName});
                }
            }
            work.Commit();
        }
        // The extra list is already comma separated and joins as it is, with or without a main
        // document: one file plus a list of two makes three entries.
        if (!AAttachmentCommaList.isEmpty())
            MailFile += (MailFile.isEmpty() ? QString() : QStringLiteral(",")) + AAttachmentCommaList;

        // Route 2 goes to the mail program through HandOff; 0 and 1, the others let through above,
        // use SendToComposer.
        result = route == 2 ? HandOff(ARefNumber, AErrorMsg) : SendToComposer(AErrorMsg);
    } catch (const std::exception& e) {
        // Text that a helper had already set is kept in front of the exception's own message; the
        // trim removes the space when there was none.
        AErrorMsg = (AErrorMsg + QLatin1Char(' ') + QString::fromUtf8(e.what())).trimmed();
        EOrvantaException report(QStringLiteral("TNewMailSender"), QStringLiteral("SendDocuments"),
                                 QStringLiteral("Exception: %1").arg(AErrorMsg));
        // The exception is reported silently and goes no further, so callers learn of it through
        // the false result and AErrorMsg.
        TMadExceptDebugHandler::InvokeSilentlyNS(&report);
        result = false;
    }
    // Covers a refused mail as well as an exception. stored is still 0 when no file was given or
    // the save itself threw, and then there is nothing to delete.
    if (!result && stored > 0)
        TAttachmentMX::DeleteAttachment(nullptr, stored);
    // Our PDF goes once the mail program has its bytes or the mail failed; a
    // desktop composer may still read it after it was opened.
    if (!converted.isEmpty() && (route == 2 || !result))
        QFile::remove(converted);
    return result;
}

} // namespace vendrix
