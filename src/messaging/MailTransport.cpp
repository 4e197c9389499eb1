/*
 * Carries out the sends. The SMTP route copies message and server settings into a fresh
 * TOrvantaEmailerCL on each call, the desktop route turns the message into a command line for a
 * launcher that all its instances share, and the Exchange route gives its refusal. A false result
 * comes with a text for the person in AError, while the SMTP route keeps the technical cause apart
 * in FDetail, which describes the latest call.
 */
#include "messaging/MailTransport.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QProcess>

namespace vendrix {

namespace {

// Blocks the calling thread until xdg-email ends. A program that never started has no exit code,
// so that case is told apart first and reports the launcher's own error string.
bool RunXdgEmail(const QStringList& AArguments, QString& AError)
{
    QProcess launcher;
    launcher.start(QStringLiteral("xdg-email"), AArguments);
    if (!launcher.waitForStarted()) {
        AError = QCoreApplication::translate("TMailSender", "The mail program could not be started: %1")
                     .arg(launcher.errorString());
        return false;
    }
    launcher.closeWriteChannel();
    // -1 switches off QProcess's default limit of 30 seconds; with that limit the exit code below
    // could be read while the program is still running.
    launcher.waitForFinished(-1);
    if (launcher.exitStatus() != QProcess::NormalExit || launcher.exitCode() != 0) {
        AError = QCoreApplication::translate("TMailSender", "The mail program ended with error %1")
                     .arg(launcher.exitCode());
        return false;
    }
    return true;
}

TServicePoint<TMailClientTransport::TLauncher> launcher("messaging: mail client launcher",
                                                        TServicePoints::kStandInAnswers, RunXdgEmail);

// Only 2 and 3 force a mode; 0, 1 and any number outside the known range end as automatic.
TEmailTlsMode TlsModeOf(int AMode)
{
    switch (AMode) {
    case 2:
        return etmImplicit;
    case 3:
        return etmExplicit;
    default:
        // "None" too: a mail never goes over a connection without TLS.
        return etmAutomatic;
    }
}

} // namespace

bool TSmtpTransport::Send(const TMailMessage& AMessage, QString& AError)
{
    TOrvantaEmailerCL mail;
    mail.From = {FRoute.EnvelopeFrom.isEmpty() ? AMessage.FromAddress : FRoute.EnvelopeFrom, AMessage.FromName};
    for (const QString& to : AMessage.To)
        mail.Recipients << TOrvantaEmailerCL::MailboxOf(to);
    mail.CcRecipients = AMessage.Cc;
    mail.BccRecipients = AMessage.Bcc;
    mail.ReplyTo = AMessage.ReplyTo;
    mail.Subject = AMessage.Subject;
    mail.Body = AMessage.Body;
    mail.BodyFormat = AMessage.BodyFormat;
    mail.Host = FRoute.Host;
    mail.Port = FRoute.Port;
    mail.TlsMode = TlsModeOf(FRoute.TlsMode);
    mail.UseAuthentication = FRoute.UseAuthentication;
    mail.UserName = FRoute.UserName;
    mail.Password = FRoute.Password;
    mail.UseSASL = FRoute.UseSASL;
    mail.CAFile = FRoute.CAFile;
    mail.TimeOutSeconds = FRoute.TimeOutSeconds;
    // Cleared before each attempt, so that a mail that went does not show the detail of an earlier
    // failure.
    FDetail.clear();
    try {
        // Attaching stands inside the try, so an exception from a file ends in the same false
        // result and FailureText as one from the transfer.
        for (const QString& file : AMessage.Attachments)
            mail.AttachFile(file);
        if (mail.Send())
            return true;
        FDetail = QStringLiteral("The server's last reply: %1").arg(mail.LastServerReply());
    } catch (const Exception& e) {
        FDetail = e.Message();
    }
    AError = mail.FailureText();
    return false;
}

QString TExchangeWSTransport::NotAvailableText()
{
    return QCoreApplication::translate("TMailSender", "Exchange Web Services: not available on this platform");
}

bool TExchangeWSTransport::Send(const TMailMessage& AMessage, QString& AError)
{
    Q_UNUSED(AMessage);
    AError = NotAvailableText();
    return false;
}

void TMailClientTransport::SetLauncher(TLauncher ALauncher)
{
    launcher.Install(std::move(ALauncher));
}

// Every value is a list element of its own and no shell reads it, so spaces and quotes in a
// subject need no escaping. Two copies give "--cc", first, "--cc", second.
QStringList TMailClientTransport::Arguments(const TMailMessage& AMessage)
{
    QStringList args{QStringLiteral("--utf8")};
    for (const QString& cc : AMessage.Cc)
        args << QStringLiteral("--cc") << cc;
    for (const QString& bcc : AMessage.Bcc)
        args << QStringLiteral("--bcc") << bcc;
    args << QStringLiteral("--subject") << AMessage.Subject;
    args << QStringLiteral("--body")
         << (AMessage.BodyFormat == ebfHTML ? TOrvantaEmailerCL::PlainTextOfHtml(AMessage.Body) : AMessage.Body);
    for (const QString& file : AMessage.Attachments)
        args << QStringLiteral("--attach") << file;
    // The recipients have no option of their own: xdg-email takes them as plain arguments after
    // the options.
    args << AMessage.To;
    return args;
}

bool TMailClientTransport::Send(const TMailMessage& AMessage, QString& AError)
{
    return launcher.Get()(Arguments(AMessage), AError);
}

} // namespace vendrix
