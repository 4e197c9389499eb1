/*
 * Sends reservation confirmations and GDPR consent mails, and answers failures with false and a
 * text in AErrMsg rather than an exception. A consent mail is prepared in a TConsentMail:
 * FillTexts chooses the language and builds the link, SendMail makes the body and sends it, and
 * only then does Record write the rows. The GUID in the link is the one stored with the sent mail,
 * which ties the two together. Hotel settings come from GetGDPRMailHotelSettings, which the
 * customer variant calls itself and the reservation variant expects to have been called.
 * Confirmations go straight to the mail sender and store nothing here.
 */
#include "messaging/MailMX.h"

#include <QCoreApplication>

#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/log/UniversalLogMX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "messaging/GDPRMailFX.h"
#include "messaging/MailAddressesFX.h"
#include "messaging/MailBodyMerge.h"
#include "messaging/MailCL.h"
#include "messaging/MailSend.h"
#include "reservations/ReservationTL.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"
#include "types/ChosenType.h"

#include <QUuid>

namespace vendrix {

namespace {

// The lock time-out for recording a sent mail, also used as the lower limit for a state handed in
// by the caller.
constexpr int kLockTimeOut = 5000;
const QString kCrLf = QStringLiteral("\r\n");
const QString kTwoLines = QStringLiteral("\r\n\r\n");

// What one consent mail says and where it goes.
struct TConsentMail {
    int HotelCustomerNumber = 0;
    int HotelNumber = 0;
    // Handed to the template merge only; the built-in texts have had their language chosen by
    // FillTexts.
    bool ForceEnglish = false;
    // True takes the body from the template merge; Text, Greeting, Notice and Closing are then not
    // used, while Subject still is.
    bool Template = false;
    QDateTime LinkDate;
    int GuestCountry = 0;
    // The customer number for a mail to a customer, the reference number for a mail from a
    // reservation.
    QString ExtID;
    QString Closing;
    QString Link;
    QString Notice;
    QString Text;
    QString Greeting;
    QString Subject;
    QString Address;
    QString Name;
};

// The server and login for the trace; the send itself reads them from the settings.
QString Trace(const char* AFormat, const TMailSender& AMail)
{
    const TMailServerAuth server = THotelSetupTX::GetMailServer().NoGui();
    // This text reaches the caller through AErrMsg; it names the host and the user id but leaves
    // the password out.
    return QStringLiteral("Calling SendSMTPMail with parameters: Body text format: %1, Host: %2, UseAuthentication: %3,"
                          " UserId: %4, FromName: %5, FromAddress: %6, ToAddress: %7")
        .arg(QLatin1String(AFormat), server.Host, server.UseAuthentication ? QStringLiteral("-1") : QStringLiteral("0"),
             server.UserId, AMail.FromName, AMail.FromAddress, AMail.ToAddress);
}

// Sends the consent mail; false with the reason in AErrMsg.
bool SendMail(const TConsentMail& AMail, QString& AErrMsg)
{
    // Declared outside the try so that the handler below can still report what the SMTP send had
    // said before the exception.
    QString smtpError;
    try {
        TMailSender sender;
        sender.HotelCustomerNumber = AMail.HotelCustomerNumber;
        // Name and address come from TMailCL, so the signed-in staff member can be the sender
        // here, depending on the hotel's settings.
        sender.FromName = TMailCL::GetMailFromName(AMail.HotelCustomerNumber);
        sender.FromAddress = TMailCL::GetMailFromAddress(AMail.HotelCustomerNumber);
        sender.ToAddress = AMail.Address;
        sender.Subject = AMail.Subject;
        TRwMAPIBodyFormat format = bfPlainText;
        const char* formatName = "PlainText";
        if (AMail.Template) {
            TMailBodyRequest request;
            request.HotelCustomerNumber = AMail.HotelCustomerNumber;
            request.HotelNumber = AMail.HotelNumber;
            request.ForceEnglish = AMail.ForceEnglish;
            request.GuestCountry = AMail.GuestCountry;
            request.ExtID = AMail.ExtID;
            request.Receiver = AMail.Name;
            request.Sender = sender.FromName;
            request.Link = AMail.Link;
            request.LinkDate = AMail.LinkDate;
            // A failed merge ends before the trace is set, so AErrMsg then holds only the merge's
            // own reason.
            if (!TMailBodyMerge::Get()->Merge(request, sender.Body, AErrMsg))
                return false;
            format = bfHTML;
            formatName = "HTML";
        } else if (THotelSetupTX::SettingInt(hsMAPIFormat, 0) == 1) {
            // The text is encoded piece by piece around the link; encoding the whole body at once
            // would turn the anchor's own tags into visible text.
            sender.Body = TMailSender::HTMLEncode(AMail.Greeting + QLatin1Char(' ') + AMail.Name + kTwoLines
                                                  + AMail.Text + kTwoLines)
                          + QStringLiteral("<a href=\"") + AMail.Link + QStringLiteral("\">")
                          + TMailSender::HTMLEncode(AMail.Link) + QStringLiteral("</a>")
                          + TMailSender::HTMLEncode(kTwoLines + AMail.Notice + kTwoLines + AMail.Closing + kTwoLines
                                                    + sender.FromName);
            format = bfHTML;
        } else {
            // Paragraphs are parted by a blank line: greeting and name, text, link, notice with
            // the date, closing, sender's name. The HTML branch above keeps the same order.
            sender.Body = AMail.Greeting + QLatin1Char(' ') + AMail.Name + kTwoLines + AMail.Text + kTwoLines
                          + AMail.Link + kTwoLines + AMail.Notice + kTwoLines + AMail.Closing + kTwoLines
                          + sender.FromName;
        }
        // Set before the send so that both a refused send and an exception can add their reason to
        // it. It also stays in AErrMsg after a successful send, so a caller has to go by the
        // result and not by an empty text.
        AErrMsg = Trace(formatName, sender);
        if (sender.SendSMTPMail(smtpError, mltGDPR, false, format))
            return true;
        AErrMsg += QStringLiteral(" - ") + smtpError;
        return false;
    } catch (const std::exception& e) {
        AErrMsg = QStringLiteral(" Procedure TMailMX.SendMail failed - ") + AErrMsg + QStringLiteral(" - ") + smtpError
                  + QStringLiteral(" - ") + QString::fromUtf8(e.what());
        return false;
    }
}

// The texts, the link and the notice of the hotel's settings, in English or in the hotel's language.
void FillTexts(TConsentMail& AMail, const TGDPRMailHotelSettings& ASettings, bool AEnglish, const QString& AGUID)
{
    // AEnglish switches the five texts and the language in the link together, so the mail and the
    // page it leads to agree.
    AMail.HotelCustomerNumber = ASettings.HotelCustomerNumber;
    AMail.HotelNumber = ASettings.HotelNumber;
    // This is the hotel's setting and not AEnglish: the template merge gets the setting and the
    // guest's country to go by instead.
    AMail.ForceEnglish = ASettings.ForceEnglish;
    AMail.Template = ASettings.AdvancedBody;
    AMail.LinkDate = ASettings.PeriodEnd;
    AMail.Link = TMailMX::BuildConsentLink(ASettings.HotelCustomerNumber, ASettings.OnlineHotelID, AGUID,
                                           AEnglish ? QStringLiteral("en") : ASettings.HotelLanguage);
    AMail.Closing = AEnglish ? ASettings.SenderE : ASettings.Sender;
    // The setting's text has to lead up to the date, which follows after a space, day first with
    // leading zeros, and is closed by a full stop. It is the same date the template gets as
    // LinkDate.
    AMail.Notice = (AEnglish ? ASettings.NoticeE : ASettings.Notice) + QLatin1Char(' ')
                   + ASettings.PeriodEnd.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
    AMail.Text = AEnglish ? ASettings.BodyE : ASettings.Body;
    AMail.Greeting = AEnglish ? ASettings.AddressE : ASettings.Address;
    AMail.Subject = AEnglish ? ASettings.SubjectE : ASettings.Subject;
}

// Serves as the trace of the mail in the error texts and, for a reservation, as the note of the
// follow-up. AGUID is shown with its braces.
QString Note(const QString& AUser, const QString& AAddress, const QString& ALanguage, const QString& AGUID)
{
    return QStringLiteral("Sending GDPR mail by %1 to %2. The language was '%3', the GUID was: %4")
        .arg(AUser, AAddress, ALanguage, AGUID);
}

// The rows of a sent mail in the caller's state, or in a short unit of work of its own.
template <typename TWrite>
void Record(TDbState* AState, const QString& AUnitName, TWrite AWrite)
{
    // With a caller's state nothing is committed here: the rows stand or fall with the caller's
    // unit of work. Without one, the rows written by AWrite are committed together, or not at all
    // if it raises.
    if (AState) {
        AWrite(AState);
        return;
    }
    TXStateGuard work(AUnitName);
    work.State()->SetLockTimeOut(kLockTimeOut);
    AWrite(work.State());
    work.Commit();
}

// Empty when nobody is signed in, as can be the case for a mail sent in the background.
QString UserName()
{
    return GetLoginSMX()->SignedIn() ? GetLoginSMX()->UserName() : QString();
}

} // namespace

// Works like SendMail for a plain-text body made by the caller. After a success AErrMsg still
// holds the trace, so only the result tells whether the mail went out.
bool TMailMX::SendConfirmation(int AHotelCustomerNumber, const QStringList& AMailList, const QString& ABCC,
                               const QString& ASubject, const QString& ABody, const QString& AAttachment,
                               QString& AErrMsg, bool ANotification)
{
    QString smtpError;
    try {
        // The background server when one is set, else the interactive one.
        const bool background = !THotelSetupTX::Setting(hsHostNonGUI, 0).trimmed().isEmpty();
        TMailSender sender;
        sender.HotelCustomerNumber = AHotelCustomerNumber;
        // The sender's name is read from the setting that belongs to the chosen server; if that is
        // blank, the hotel's last name stands in.
        sender.FromName = THotelSetupTX::Setting(background ? hsEmailFromNonGUI : hsEmailFrom, 0).trimmed();
        if (sender.FromName.isEmpty())
            sender.FromName = TCustomerFX::GetLastName(AHotelCustomerNumber);
        // Read directly and not through TMailCL, so a signed-in staff member does not become the
        // sender of a confirmation.
        sender.FromAddress = TMailAddressesFX::GetMailAddress(AHotelCustomerNumber, maDefaultMail).trimmed();
        // A notification goes to ABCC alone and leaves AMailList out. Otherwise the list becomes
        // one text, two addresses "a" and "b" giving "a;b", and ABCC gets a blind copy.
        if (ANotification) {
            sender.ToAddress = ABCC;
        } else {
            sender.ToAddress = AMailList.join(QLatin1Char(';'));
            sender.BccToAddress = ABCC;
        }
        sender.Subject = ASubject;
        sender.Body = ABody;
        sender.AttachmentFileName = AAttachment;
        // Read for the trace only; nothing of it is handed to the sender.
        const TMailServerAuth server = THotelSetupTX::GetMailServer().NoGui();
        AErrMsg = QStringLiteral("Calling SendSMTPMail from TMailMX.SendConfirmationMail with parameters: ") + kCrLf
                  + QStringLiteral("Body text format: PlainText, Notification: %1, Host: %2, UseAuthentication: %3,"
                                   " UserId: %4, FromName: %5, FromAddress: %6, ToAddress: %7")
                        .arg(ANotification ? QStringLiteral("True") : QStringLiteral("False"), server.Host,
                             server.UseAuthentication ? QStringLiteral("True") : QStringLiteral("False"), server.UserId,
                             sender.FromName, sender.FromAddress, sender.ToAddress);
        if (sender.SendSMTPMail(smtpError, mltConfirmation, false, bfPlainText))
            return true;
        AErrMsg += QStringLiteral(" - ") + smtpError;
        return false;
    } catch (const std::exception& e) {
        // AErrMsg is empty here if the exception came before the trace was built; otherwise the
        // trace is kept in the middle of the new text.
        AErrMsg = QStringLiteral(" Procedure TMailMX.SendConfirmationMail failed - ") + AErrMsg + QStringLiteral(" - ")
                  + smtpError + QStringLiteral(" - ") + QString::fromUtf8(e.what());
        return false;
    }
}

QString TMailMX::BuildConsentLink(int AHotelCustomerNumber, int AOnlineHotelID, const QString& AGUID,
                                  const QString& ALanguage)
{
    QString guid = AGUID;
    // Callers pass the GUID in braces, which are dropped for the link: "{AB-1}" becomes "AB-1".
    guid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // A hotel's own consent list address wins. The fallback puts "ConsentList" directly behind the
    // trimmed setting, so that setting has to end with its own "/".
    QString link = THotelSetupTX::Setting(hsOnlineURL_ConsentList, AHotelCustomerNumber).trimmed();
    if (link.isEmpty())
        link = THotelSetupTX::Setting(hsEmailConsentLink, AHotelCustomerNumber).trimmed()
               + QStringLiteral("ConsentList?hotelid=") + QString::number(AOnlineHotelID);
    // The fallback already has a "?" and goes on with "&":
    // "ConsentList?hotelid=7&lang=en&gdpr=AB-1". An address of the hotel without a query gets
    // "?lang=en&gdpr=AB-1".
    link += link.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return link + QStringLiteral("lang=") + ALanguage + QStringLiteral("&gdpr=") + guid;
}

// Reads what a consent mail needs from the hotel once, so that the result can serve several
// guests. If a read raises, the answer is false and ASettings is left partly filled, so it must
// not be used then.
bool TMailMX::GetGDPRMailHotelSettings(int AHotelCustomerNumber, int AHotelNumber, int AOnlineHotelID,
                                       TGDPRMailHotelSettings& ASettings, QString& AErrMsg)
{
    try {
        const int h = AHotelCustomerNumber;
        ASettings.HotelNumber = AHotelNumber;
        ASettings.OnlineHotelID = AOnlineHotelID;
        ASettings.HotelCustomerNumber = h;
        int country = -1;
        // A customer number of 0 or below gives an empty language and still the result true; both
        // SendGDPRMail variants refuse to send with an empty hotel language.
        ASettings.HotelLanguage = h > 0 ? TCustomerFX::GetLanguage(h, country) : QString();
        // Numbers of 0 and below are brought to the one value -1 for "no country".
        ASettings.HotelCountryNumber = country > 0 ? country : -1;
        ASettings.ForceEnglish = THotelSetupTX::SettingBool(hsGDPRLanguageAlwaysEnglish, h);
        // With 14 days the period ends 14 days from today. Qt takes midnight for the null time, so
        // it is the start of that day.
        ASettings.PeriodEnd = QDateTime(QDate::currentDate().addDays(THotelSetupTX::SettingInt(hsGDPRMailDays, h)),
                                        QTime());
        ASettings.AdvancedBody = THotelSetupTX::SettingBool(hsUseGDPRMailTemplateEditor, h);
        // Both language versions are read, as the choice between them is made for each guest in
        // FillTexts.
        ASettings.Subject = THotelSetupTX::Setting(hsEmailConsentSubject, h);
        ASettings.Address = THotelSetupTX::Setting(hsEmailConsentAddress, h);
        ASettings.Body = THotelSetupTX::Setting(hsEmailConsentBody, h);
        ASettings.Notice = THotelSetupTX::Setting(hsEmailConsentNotice, h);
        ASettings.Sender = THotelSetupTX::Setting(hsEmailConsentSender, h);
        ASettings.SubjectE = THotelSetupTX::Setting(hsEmailConsentSubjectE, h);
        ASettings.AddressE = THotelSetupTX::Setting(hsEmailConsentAddressE, h);
        ASettings.BodyE = THotelSetupTX::Setting(hsEmailConsentBodyE, h);
        ASettings.NoticeE = THotelSetupTX::Setting(hsEmailConsentNoticeE, h);
        ASettings.SenderE = THotelSetupTX::Setting(hsEmailConsentSenderE, h);
        return true;
    } catch (const std::exception& e) {
        AErrMsg = QCoreApplication::translate(
                      "TMailMX", "Could not send GDPR mail based on reservation /, the external exception was:")
                  + kCrLf + QString::fromUtf8(e.what());
        return false;
    }
}

// The checks run from the customer to the hotel, and the first one that fails ends the call before
// a mail is sent. The name, address and language come from the customer's own data.
bool TMailMX::SendGDPRMail(TDbState* AState, bool AValidateLock, int ACustomerNumber, int AHotelNumber,
                           int AOnlineHotelID, QString& AErrMsg)
{
    AErrMsg.clear();
    const QString number = QString::number(ACustomerNumber);
    // Keeps a reason that is already there, so the text of the database failure below, or of the
    // settings, is not covered by the more general one of a later check.
    auto fail = [&](const char* AText) {
        if (AErrMsg.isEmpty())
            AErrMsg = QCoreApplication::translate("TMailMX", AText).arg(number);
        return false;
    };
    QString note;
    try {
        // Stays at -1 unless the look-up sets it, and anything below 1 is refused further down.
        int hotelCustomer = -1;
        // A failure here does not end the call: its text is kept in AErrMsg, and the next check
        // that fails returns it through the lambda above.
        try {
            TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, hotelCustomer);
        } catch (const std::exception&) {
            AErrMsg = QCoreApplication::translate(
                "TMailMX", "Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a "
                           "connection to the database at all?");
        }
        // A caller's time-out is only ever raised: 2000 becomes 5000, 8000 stays. It is not set
        // back afterwards.
        if (AState && AState->LockTimeOut() < kLockTimeOut)
            AState->SetLockTimeOut(kLockTimeOut);

        if (TCustomerFX::IsAnonymized(ACustomerNumber))
            return fail(
                QT_TRANSLATE_NOOP("TMailMX", "Could not send GDPR mail to customernumber %1, who is anonymized"));
        // The lock table is asked only when AValidateLock is set.
        if (AValidateLock && TLockedCustomersFX::Exists(ACustomerNumber))
            return fail(QT_TRANSLATE_NOOP(
                "TMailMX", "Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user"));
        const TChosenType type = TCustomerFX::GetChosenType(ACustomerNumber);
        QString name;
        TCustomerFX::GetCustomerFullName(ACustomerNumber, name, false);
        if (type != ctGuest && type != ctContactPerson)
            return fail(QT_TRANSLATE_NOOP(
                "TMailMX", "Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons"));
        // Trimmed before the test, so an address of blanks counts as none.
        const QString address = TMailAddressesFX::GetMailAddress(ACustomerNumber, maDefaultMail).trimmed();
        if (address.isEmpty())
            return fail(QT_TRANSLATE_NOOP(
                "TMailMX",
                "Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta"));
        int country = 0;
        const QString language = TCustomerFX::GetLanguage(ACustomerNumber, country);
        TGDPRMailHotelSettings p;
        // The order matters: the settings are read only for a valid hotel, and p.HotelLanguage is
        // looked at only after they have been filled.
        if (hotelCustomer < 1 || !GetGDPRMailHotelSettings(hotelCustomer, AHotelNumber, AOnlineHotelID, p, AErrMsg)
            || language.isEmpty() || p.HotelLanguage.isEmpty())
            return fail(QT_TRANSLATE_NOOP(
                "TMailMX", "Could not send GDPR mail to customernumber %1 due to Orvanta problems on language "
                           "definitions or hotel settings"));
        const QUuid guid = QUuid::createUuid();
        if (guid.isNull())
            return fail(QT_TRANSLATE_NOOP(
                "TMailMX", "Could not send GDPR mail to customernumber %1, could not create external Guid"));
        // Last stop before the send: a reason noted earlier prevents the mail even if each check
        // since then has passed.
        if (!AErrMsg.isEmpty())
            return false;
        // This form is for the link and the note; the stored row gets the GUID itself.
        const QString guidText = guid.toString(QUuid::WithBraces).toUpper();

        TConsentMail mail;
        // The hotel's own texts are used only for a guest who shares its language. For a hotel
        // with "de", a guest with "de" gets the hotel's texts and one with "fr" gets English;
        // ForceEnglish gives English to both.
        FillTexts(mail, p, language != p.HotelLanguage || p.ForceEnglish, guidText);
        mail.GuestCountry = country;
        mail.ExtID = number;
        mail.Address = address;
        mail.Name = name;

        const QString user = UserName();
        // Built before the send so that the error texts of a refused send and of an exception can
        // include it.
        note = Note(user, address, language, guidText);
        if (!SendMail(mail, AErrMsg)) {
            AErrMsg += QStringLiteral(" - ")
                       + QCoreApplication::translate(
                             "TMailMX", "Could not send GDPR mail to customernumber %1, unspecified mail error")
                             .arg(number)
                       + QStringLiteral(" - ") + note;
            return false;
        }
        // Runs only after the mail has been accepted, so a refused send leaves no row. The two
        // zeros stand in the places of the reference and guest number, as no reservation is
        // involved. Both rows are written in the same state.
        Record(AState, QStringLiteral("TMailMX.SendGDPRMail"), [&](TDbState* AInState) {
            TGDPRMailFX::GDPRMailSent(AInState, address, ACustomerNumber, 0, 0, guid);
            TUniversalLogMX::GDPRMailSend(AInState, user, address, ACustomerNumber);
        });
        return true;
    } catch (const std::exception& e) {
        // The note is empty if the exception came before it was built, which leaves a blank line
        // in the text.
        AErrMsg = QCoreApplication::translate(
                      "TMailMX", "Could not send GDPR mail to customernumber %1, the external exception was:")
                      .arg(number)
                  + kCrLf + note + kCrLf + QString::fromUtf8(e.what());
        return false;
    }
}

// Unlike the customer variant it takes name, address and language from the caller, and does not
// look up here whether the customer is anonymised, locked or of a certain type.
bool TMailMX::SendGDPRMail(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACountryNumber,
                           const QString& AFirstName, const QString& ALastName, const QString& AMailAddress,
                           const QString& ALanguage, int ACustomerNumber, const TGDPRMailHotelSettings& ASettings,
                           QString& AErrMsg)
{
    // Fills the translated text with reference and guest number, in that order: 1200 and 1 give
    // "reservation 1200/1". A text passed in therefore needs both placeholders.
    auto text = [&](const char* AText) {
        return QCoreApplication::translate("TMailMX", AText).arg(AReferenceNumber).arg(AGuestNumber);
    };
    // A hotel without a language stops here, with its reason.
    if (ASettings.HotelLanguage.isEmpty()) {
        AErrMsg = text(QT_TRANSLATE_NOOP(
            "TMailMX", "Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language "
                       "definitions or hotel settings"));
        return false;
    }
    AErrMsg.clear();
    QString note;
    try {
        const QString name = AFirstName.trimmed() + QLatin1Char(' ') + ALastName.trimmed();
        // A guest without a language counts as "en". That gives the English texts, except at a
        // hotel whose own language is "en", where its own texts are used.
        const QString language = ALanguage.isEmpty() ? QStringLiteral("en") : ALanguage;
        const QUuid guid = QUuid::createUuid();
        if (guid.isNull()) {
            AErrMsg = text(QT_TRANSLATE_NOOP(
                "TMailMX", "Could not send GDPR mail based on reservation %1/%2, could not create external Guid"));
            return false;
        }
        const QString guidText = guid.toString(QUuid::WithBraces).toUpper();
        TConsentMail mail;
        FillTexts(mail, ASettings, language != ASettings.HotelLanguage || ASettings.ForceEnglish, guidText);
        mail.GuestCountry = ACountryNumber;
        mail.ExtID = QString::number(AReferenceNumber);
        mail.Address = AMailAddress.trimmed();
        mail.Name = name;
        const QString user = UserName();
        // Records the language as it was passed, so a missing one shows as '' although the mail
        // was made for "en".
        note = Note(user, mail.Address, ALanguage, guidText);
        if (!SendMail(mail, AErrMsg)) {
            // The general text is added behind what SendMail reported, so the trace and the SMTP
            // reason stay readable in front of it.
            AErrMsg += QStringLiteral(" - ")
                       + text(QT_TRANSLATE_NOOP("TMailMX",
                                                "Could not send GDPR mail based on reservation %1/%2 unspecified "
                                                "mail error"));
            return false;
        }
        Record(AState, QStringLiteral("TMailMX.SendGDPRMail"), [&](TDbState* AInState) {
            TGDPRMailFX::GDPRMailSent(AInState, mail.Address, ACustomerNumber, AReferenceNumber, AGuestNumber, guid);
            // Without a reservation (reference 0 or below) only the sent mail is recorded.
            // Otherwise the follow-up is written in the same state as that row, so in a unit of
            // work of its own the two are committed together.
            if (AReferenceNumber > 0) {
                TCreateResFollowupParams follow;
                follow.AState = AInState;
                follow.AReferenceNumber = AReferenceNumber;
                follow.AGuestNumber = AGuestNumber;
                follow.AReservationAction = raChange;
                // The follow-up carries the GUID and the address through the note, so the
                // reservation's log can be matched with the mail.
                follow.ANote = note;
                follow.AFollowupType = futLogReservation;
                follow.AFollowupSubType = fustChanged;
                follow.AAddDetailedLog = true;
                follow.AAllLinked = true;
                follow.AFollowupSubType2 = fst2GDPRMailSend;
                TFollowUpMX::CreateReservationFollowUp(follow);
            }
        });
        return true;
    } catch (const std::exception& e) {
        AErrMsg = text(QT_TRANSLATE_NOOP(
                      "TMailMX", "Could not send GDPR mail based on reservation %1/%2, the external exception was:"))
                  + kCrLf + note + kCrLf + QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace vendrix
