#include "core/net/Emailer.h"

#include "core/net/Curl.h"
#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>
#include <algorithm>

namespace vendrix {

namespace {

const QString ClassName = QStringLiteral("TOrvantaEmailerCL");

// RFC 5322 wants header lines of at most 78 characters.
constexpr qsizetype kLineLength = 78;
// RFC 2047: an encoded word is at most 75 characters.
constexpr qsizetype kEncodedWordLength = 75;

// A header value on one line: a line break in a subject or name would start a header
// of the sender's choosing.
QString OneLine(const QString& AValue)
{
    QString line = AValue;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

bool IsAscii(const QString& AValue)
{
    for (QChar c : AValue)
        if (c.unicode() > 0x7e)
            return false;
    return true;
}

// The text as RFC 2047 words of whole characters (never a UTF-8 sequence cut),
// each at most 75 characters, the first at most AFirstRoom: readers join adjacent
// words whatever blank stands between them.
QByteArray EncodedWords(const QString& AText, qsizetype AFirstRoom)
{
    const QByteArray head = "=?UTF-8?B?";
    const QByteArray tail = "?=";
    const auto length = [&](qsizetype ABytes) { return head.size() + (ABytes + 2) / 3 * 4 + tail.size(); };
    QList<QByteArray> words;
    QByteArray pending;
    qsizetype room = qMin(AFirstRoom, kEncodedWordLength);
    for (qsizetype i = 0; i < AText.size();) {
        const qsizetype units = AText[i].isHighSurrogate() && i + 1 < AText.size() ? 2 : 1;
        const QByteArray character = AText.mid(i, units).toUtf8();
        i += units;
        if (!pending.isEmpty() && length(pending.size() + character.size()) > room) {
            words << head + pending.toBase64() + tail;
            pending.clear();
            room = kEncodedWordLength;
        }
        pending += character;
    }
    if (!pending.isEmpty())
        words << head + pending.toBase64() + tail;
    return words.join(' ');
}

// RFC 5322's specials: an ASCII name holding one is written as a quoted string.
bool HoldsSpecials(const QString& AValue)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    return std::any_of(AValue.begin(), AValue.end(), [](QChar c) { return specials.contains(c); });
}

// An unstructured header value (the subject); AFirstRoom is what is left of its line.
QByteArray HeaderText(const QString& AValue, qsizetype AFirstRoom)
{
    const QString line = OneLine(AValue);
    return IsAscii(line) ? line.toLatin1() : EncodedWords(line, AFirstRoom);
}

// The display name of a mailbox: plain ASCII as it is, with specials as a quoted
// string (quote and backslash escaped), anything else as encoded words.
QByteArray DisplayName(const QString& AName, qsizetype AFirstRoom)
{
    const QString name = OneLine(AName);
    if (!IsAscii(name))
        return EncodedWords(name, AFirstRoom);
    if (!HoldsSpecials(name))
        return name.toLatin1();
    QByteArray quoted = name.toLatin1();
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray Mailbox(const TEmailAddressItem& AItem, qsizetype AFirstRoom = kEncodedWordLength)
{
    const QByteArray address = "<" + OneLine(AItem.Address).toLatin1() + ">";
    if (AItem.Name.trimmed().isEmpty() || AItem.Name.trimmed() == AItem.Address.trimmed())
        return address;
    return DisplayName(AItem.Name, AFirstRoom) + " " + address;
}

// A header line folded (a line break put before a blank it already has) so that no
// line is longer than 78 characters where a blank allows it; unfolding gives the
// line back.
QByteArray Folded(const QByteArray& ALine)
{
    QByteArray folded;
    qsizetype lineStart = 0;
    qsizetype lastBlank = -1;
    for (qsizetype i = 0; i < ALine.size(); ++i) {
        if (ALine[i] == ' ' && i > lineStart && i + 1 < ALine.size() && ALine[i + 1] != ' ')
            lastBlank = i;
        if (i - lineStart >= kLineLength && lastBlank > lineStart) {
            folded += ALine.mid(lineStart, lastBlank - lineStart) + "\r\n";
            lineStart = lastBlank;
            lastBlank = -1;
        }
    }
    return folded + ALine.mid(lineStart);
}

// The header named AName with its value made by AValue from the room its first line has left.
QByteArray Header(const QByteArray& AName, const std::function<QByteArray(qsizetype)>& AValue)
{
    const QByteArray prefix = AName + ": ";
    return Folded(prefix + AValue(kLineLength - prefix.size()));
}

// RFC 5322's date: local time with its numeric zone ("+0100"), never a zone name
// that a receiver cannot read.
QByteArray RfcDate(const QDateTime& AMoment)
{
    const QDateTime local = AMoment.toLocalTime();
    const int offset = local.offsetFromUtc() / 60;
    const int minutes = qAbs(offset);
    return QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1()
           + (offset < 0 ? "-" : "+") + QByteArray::number(minutes / 60).rightJustified(2, '0')
           + QByteArray::number(minutes % 60).rightJustified(2, '0');
}

// A new message's id: a random part and the sender's domain.
QByteArray MessageId(const QString& ASender)
{
    QString domain = ASender.section(QLatin1Char('@'), -1).trimmed();
    domain.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")));
    if (!ASender.contains(QLatin1Char('@')) || domain.isEmpty())
        domain = QStringLiteral("localhost");
    return "<" + QUuid::createUuid().toString(QUuid::Id128).toLatin1() + "@" + domain.toLatin1() + ">";
}

// A quoted MIME parameter value: backslash and quote escaped.
QByteArray Quoted(const QByteArray& AValue)
{
    QByteArray quoted = AValue;
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

// The disposition of an attachment: a short ASCII name as it is, any other as
// RFC 2231's UTF-8 name, in numbered pieces (each on a line of its own, none
// cutting a %XX) when it would not fit one line.
QByteArray Disposition(const QString& AFileName)
{
    const QString name = OneLine(AFileName);
    const QByteArray head = "Content-Disposition: attachment;";
    if (IsAscii(name) && head.size() + 10 + Quoted(name.toLatin1()).size() <= kLineLength)
        return head + " filename=" + Quoted(name.toLatin1());
    const QByteArray encoded = name.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
    if (head.size() + 19 + encoded.size() <= kLineLength)
        return head + " filename*=UTF-8''" + encoded;
    QByteArrayList pieces;
    for (qsizetype at = 0; at < encoded.size();) {
        qsizetype length = qMin<qsizetype>(56, encoded.size() - at);
        // Never between a "%" and its two digits.
        for (qsizetype back = 1; back <= 2 && at + length < encoded.size(); ++back)
            if (encoded[at + length - back] == '%')
                length -= back;
        pieces << " filename*" + QByteArray::number(pieces.size())
                      + "*=" + (pieces.isEmpty() ? QByteArray("UTF-8''") : QByteArray()) + encoded.mid(at, length);
        at += length;
    }
    return head + "\r\n" + pieces.join(";\r\n");
}

// A boundary of a multipart body that no base64 line or header can hold.
QByteArray Boundary()
{
    return "=_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
}

// One body part: its headers, then its data in base64 lines of 76 characters.
QByteArray Part(const QByteArrayList& AHeaders, const QByteArray& AData)
{
    QByteArray part = AHeaders.join("\r\n") + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray base64 = AData.toBase64();
    for (qsizetype at = 0; at < base64.size(); at += 76)
        part += base64.mid(at, 76) + "\r\n";
    return part;
}

QByteArray Multipart(const QByteArray& ABoundary, const QByteArrayList& AParts)
{
    QByteArray body;
    for (const QByteArray& part : AParts)
        body += "--" + ABoundary + "\r\n" + part + "\r\n";
    return body + "--" + ABoundary + "--\r\n";
}

QByteArray MimeTypeOf(const QString& AFileName)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(AFileName, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name().toLatin1() : QByteArray("application/octet-stream");
}

QByteArray Envelope(const QString& AAddress)
{
    return "<" + OneLine(AAddress).toUtf8() + ">";
}

// The message as libcurl reads it for the DATA command.
struct TUpload {
    QByteArray Data;
    qsizetype At = 0;
    static size_t Read(char* ABuffer, size_t ASize, size_t ACount, void* AUpload)
    {
        auto* upload = static_cast<TUpload*>(AUpload);
        const qsizetype length = qMin(qsizetype(ASize * ACount), upload->Data.size() - upload->At);
        memcpy(ABuffer, upload->Data.constData() + upload->At, size_t(length));
        upload->At += length;
        return size_t(length);
    }
};

} // namespace

QString TOrvantaEmailerCL::StatusText(TOrvantaEmailerStatus AStatus)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Beginning transmission"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Resolving host name"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Connecting to Sever"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Connection successfull"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Disconnecting from Server"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Disconnection successfull"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Transfering message"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP Ready"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "FTP Aborted"),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "Ending transmission"),
    };
    return QCoreApplication::translate("TOrvantaEmailerCL", texts[AStatus]);
}

void TOrvantaEmailerCL::Publish(TOrvantaEmailerStatus AStatus)
{
    FLastStatus = AStatus;
    if (OnCallback)
        OnCallback(this, AStatus);
}

// libcurl's progress: the connection is made once it has a connect time, the
// message goes once bytes are sent.
int TOrvantaEmailerCL::Progress(void* AMailer, curl_off_t, curl_off_t, curl_off_t, curl_off_t AUploaded)
{
    auto* mailer = static_cast<TOrvantaEmailerCL*>(AMailer);
    curl_off_t connected = 0;
    curl_easy_getinfo(mailer->FTransfer, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected > 0 && mailer->FLastStatus == pesConnecting)
        mailer->Publish(pesConnected);
    if (AUploaded > 0 && mailer->FLastStatus == pesConnected)
        mailer->Publish(pesStatusText);
    return 0;
}

QString TOrvantaEmailerCL::PlainTextOfHtml(const QString& AHtml)
{
    QString text = AHtml;
    text.remove(
        QRegularExpression(QStringLiteral("<(head|style|script)[^>]*>.*?</\\1\\s*>"),
                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("<(br|/p|/div|/tr|/h[1-6]|/li)\\b[^>]*>"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("\n"));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines.join(QStringLiteral("\r\n")).trimmed();
}

void TOrvantaEmailerCL::AddRecipient(const QString& AAddress)
{
    Recipients << TEmailAddressItem{AAddress, QString()};
}

void TOrvantaEmailerCL::AttachText(const QString& AText, const QString& AFileName)
{
    FAttachments << Attachment{AText.toUtf8(), AFileName, true};
}

void TOrvantaEmailerCL::AttachStream(const QByteArray& AData, const QString& AFileName)
{
    FAttachments << Attachment{AData, AFileName, false};
}

void TOrvantaEmailerCL::AttachFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(efUnreadableFile, QStringLiteral("AttachFile"),
             QStringLiteral("Cannot read %1: %2").arg(AFileName, file.errorString()));
    FAttachments << Attachment{file.readAll(), QFileInfo(AFileName).fileName(), false};
}

QStringList TOrvantaEmailerCL::AttachmentNames() const
{
    QStringList names;
    for (const Attachment& a : FAttachments)
        names << a.FileName;
    return names;
}

void TOrvantaEmailerCL::RemoveAttachment(int AIndex)
{
    if (AIndex >= 0 && AIndex < FAttachments.size())
        FAttachments.removeAt(AIndex);
}

bool TOrvantaEmailerCL::Send(const QString& AHost, int APort)
{
    const QString method = QStringLiteral("Send");
    FFailure = efNone;
    FRefusedAddress.clear();
    FLastCommand.clear();
    FLastAddress.clear();
    FServerReply.clear();
    const QString host = AHost.isEmpty() ? Host : AHost;
    const int port = APort == -1 ? Port : APort;
    if (host.trimmed().isEmpty())
        Fail(efNoServer, method, QStringLiteral("No mail server is set up"));
    if (Recipients.isEmpty())
        Fail(efNoRecipient, method, QStringLiteral("The mail has no recipient"));
    if (UseAuthentication && UserName.isEmpty())
        Fail(efNoUserName, method, QStringLiteral("Authentication is switched on but no user name is set up"));

    // Only mail protocols: a host name can never turn the transfer into another one.
    TCurl curl("smtp,smtps");
    const bool implicitTls = TlsMode == etmImplicit || (TlsMode == etmAutomatic && port == 465);
    const QByteArray url = (implicitTls ? "smtps://" : "smtp://") + OneLine(host).toUtf8() + ":"
                           + QByteArray::number(port);
    curl.SetOption(CURLOPT_URL, url);
    // TLS or nothing: STARTTLS is required on the other ports, so a server that
    // offers none is refused before the login or the message.
    curl.SetOption(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl.SetOption(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const long timeOut = TimeOutSeconds > 0 ? TimeOutSeconds : 60;
    curl.SetOption(CURLOPT_CONNECTTIMEOUT, timeOut);
    curl.SetOption(CURLOPT_SERVER_RESPONSE_TIMEOUT, timeOut);
    curl.SetOption(CURLOPT_LOW_SPEED_TIME, timeOut);
    if (!CAFile.isEmpty())
        curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(CAFile));
    if (UseAuthentication) {
        curl.SetOption(CURLOPT_USERNAME, UserName.toUtf8());
        curl.SetOption(CURLOPT_PASSWORD, Password.toUtf8());
        curl.SetOption(CURLOPT_LOGIN_OPTIONS, UseSASL ? QByteArray("AUTH=*") : QByteArray("AUTH=PLAIN;AUTH=LOGIN"));
    }
    curl.SetOption(CURLOPT_MAIL_FROM, Envelope(From.Address));

    QList<QByteArray> rcpt;
    QList<TEmailAddressItem> to;
    for (const TEmailAddressItem& r : Recipients) {
        rcpt << Envelope(r.Address);
        to << r;
    }
    QList<TEmailAddressItem> cc;
    for (const QString& copy : CcRecipients)
        if (const TEmailAddressItem mailbox = MailboxOf(copy); !OneLine(mailbox.Address).isEmpty()) {
            rcpt << Envelope(mailbox.Address);
            cc << mailbox;
        }
    for (const QString& bcc : BccRecipients)
        if (const TEmailAddressItem mailbox = MailboxOf(bcc); !OneLine(mailbox.Address).isEmpty())
            rcpt << Envelope(mailbox.Address);
    curl.SetList(CURLOPT_MAIL_RCPT, rcpt);
    // The first mailbox of a list may use what its header's first line has left.
    const auto mailboxes = [](const QList<TEmailAddressItem>& AList) {
        return [&AList](qsizetype ARoom) {
            QByteArrayList written;
            for (const TEmailAddressItem& mailbox : AList)
                written << Mailbox(mailbox, written.isEmpty() ? ARoom : kEncodedWordLength);
            return written.join(", ");
        };
    };
    QList<QByteArray> headers{"Date: " + RfcDate(Date.isValid() ? Date : QDateTime::currentDateTime()),
                              "Message-ID: " + MessageId(From.Address),
                              Header("From", [this](qsizetype ARoom) { return Mailbox(From, ARoom); }),
                              Header("To", mailboxes(to))};
    if (!cc.isEmpty())
        headers << Header("Cc", mailboxes(cc));
    if (!OneLine(ReplyTo).isEmpty())
        headers << Header("Reply-To", [this](qsizetype ARoom) { return Mailbox(MailboxOf(ReplyTo), ARoom); });
    headers << Header("Subject", [this](qsizetype ARoom) { return HeaderText(Subject, ARoom); });
    // The message is written here whole, so that every header line it has is
    // folded as the standards want (libcurl's own MIME writer puts a longer one).
    const QByteArray boundary = Boundary();
    headers << "MIME-Version: 1.0" << Folded("Content-Type: multipart/mixed; boundary=\"" + boundary + "\"");
    QList<QByteArray> parts;
    if (FAttachments.isEmpty() || !Body.isEmpty()) {
        if (BodyFormat == ebfHTML) {
            // Text and HTML as alternatives of one part.
            const QString text = AlternativeText.isEmpty() ? PlainTextOfHtml(Body) : AlternativeText;
            const QByteArray inner = Boundary();
            parts << Folded("Content-Type: multipart/alternative; boundary=\"" + inner + "\"") + "\r\n\r\n"
                         + Multipart(inner, {Part({"Content-Type: text/plain; charset=utf-8"}, text.toUtf8()),
                                             Part({"Content-Type: text/html; charset=utf-8"}, Body.toUtf8())});
        } else {
            parts << Part({BodyFormat == ebfRichText ? "Content-Type: text/rtf; charset=utf-8"
                                                     : "Content-Type: text/plain; charset=utf-8"},
                          Body.toUtf8());
        }
    }
    for (const Attachment& a : FAttachments)
        parts << Part({"Content-Type: " + (a.Text ? QByteArray("text/plain; charset=utf-8") : MimeTypeOf(a.FileName)),
                       Disposition(a.FileName)},
                      a.Data);
    TUpload upload{headers.join("\r\n") + "\r\n\r\n" + Multipart(boundary, parts), 0};
    curl.SetOption(CURLOPT_UPLOAD, 1L);
    curl.SetOption(CURLOPT_READFUNCTION, reinterpret_cast<void*>(&TUpload::Read));
    curl.SetOption(CURLOPT_READDATA, static_cast<void*>(&upload));
    curl.SetLargeOption(CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.Data.size()));
    FTransfer = curl.Handle();
    curl_easy_setopt(FTransfer, CURLOPT_XFERINFOFUNCTION, &TOrvantaEmailerCL::Progress);
    curl.SetOption(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    curl.SetOption(CURLOPT_NOPROGRESS, 0L);
    // The conversation is watched only for what a failure has to name.
    curl_easy_setopt(FTransfer, CURLOPT_DEBUGFUNCTION, &TOrvantaEmailerCL::Trace);
    curl.SetOption(CURLOPT_DEBUGDATA, static_cast<void*>(this));
    curl.SetOption(CURLOPT_VERBOSE, 1L);

    Publish(pesBegin);
    Publish(pesResolving);
    Publish(pesConnecting);
    const CURLcode code = curl.Perform();
    FTransfer = nullptr;
    if (code != CURLE_OK) {
        const TEmailFailure failure = FailureOf(code);
        if (failure == efSenderRefused || failure == efRecipientRefused)
            FRefusedAddress = FLastAddress;
        Fail(
            failure, method,
            QStringLiteral("Sending to %1:%2 failed: %3%4")
                .arg(host)
                .arg(port)
                .arg(curl.ErrorText(), FServerReply.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(FServerReply)));
    }
    const long reply = curl.ResponseCode();
    if (FLastStatus == pesConnecting)
        Publish(pesConnected);
    if (FLastStatus == pesConnected)
        Publish(pesStatusText);
    Publish(pesDisconnecting);
    Publish(pesDisconnected);
    if (reply < 200 || reply >= 400) {
        FFailure = efMailRefused;
        return false;
    }
    Publish(pesEnd);
    return FLastStatus == pesEnd;
}

void TOrvantaEmailerCL::Fail(TEmailFailure AFailure, const QString& AMethod, const QString& AMessage)
{
    FFailure = AFailure;
    throw EOrvantaException(ClassName, AMethod, AMessage);
}

TEmailFailure TOrvantaEmailerCL::FailureOf(CURLcode ACode) const
{
    switch (ACode) {
    case CURLE_LOGIN_DENIED:
        return efLoginRefused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return efUnreachable;
    case CURLE_OPERATION_TIMEDOUT:
        return efNoAnswer;
    case CURLE_USE_SSL_FAILED:
        return efNoTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return efTlsFailed;
    default:
        break;
    }
    // A command the server answered with a refusal (4xx, 5xx): what it refused.
    const bool refused = FServerReply.startsWith(QLatin1Char('4')) || FServerReply.startsWith(QLatin1Char('5'));
    if (refused && FLastCommand == "RCPT")
        return efRecipientRefused;
    if (refused && FLastCommand == "MAIL")
        return efSenderRefused;
    if (refused && (FLastCommand == "DATA" || FLastStatus == pesStatusText))
        return efMailRefused;
    return efConnectionLost;
}

// libcurl's trace of the conversation: the commands by their word and the replies
// by their last line. A login's data follows AUTH without a command word of its
// own and is never kept.
int TOrvantaEmailerCL::Trace(CURL*, curl_infotype AType, char* AData, size_t ASize, void* AMailer)
{
    auto* mailer = static_cast<TOrvantaEmailerCL*>(AMailer);
    const QByteArray line = QByteArray(AData, qsizetype(ASize)).trimmed();
    // 221 answers the QUIT that follows a failure: the reply that tells is the one before.
    if (AType == CURLINFO_HEADER_IN && !line.isEmpty() && !line.startsWith("221")) {
        mailer->FServerReply = QString::fromUtf8(line.split('\n').last().trimmed());
    } else if (AType == CURLINFO_HEADER_OUT) {
        static const QByteArrayList commands{"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA"};
        const QString text = QString::fromUtf8(line);
        const QByteArray word =
            text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0).toUpper().toLatin1();
        if (commands.contains(word)) {
            mailer->FLastCommand = word;
            if (word == "MAIL" || word == "RCPT")
                mailer->FLastAddress = text.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
        }
    }
    return 0;
}

QString TOrvantaEmailerCL::FailureText() const
{
    static const char* const texts[] = {
        "",
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "No mail server is set up."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail has no recipient."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server's login has no user name in the settings."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "An attachment of the mail could not be read."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server could not be reached."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server did not answer in time."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The connection to the mail server was lost."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL",
                          "The mail server offers no encrypted connection, so nothing was sent to it."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL",
                          "The encrypted connection to the mail server could not be made: its certificate is not "
                          "trusted or it refused the connection."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server refused the login."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server refused the sender %1."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server refused the recipient %1."),
        QT_TRANSLATE_NOOP("TOrvantaEmailerCL", "The mail server did not take the mail."),
    };
    static_assert(std::size(texts) == efMailRefused + 1, "a text for every failure");
    if (FFailure == efNone)
        return {};
    const QString text = QCoreApplication::translate("TOrvantaEmailerCL", texts[FFailure]);
    return FFailure == efSenderRefused || FFailure == efRecipientRefused ? text.arg(FRefusedAddress) : text;
}

QStringList TOrvantaEmailerCL::SplitAddressList(const QString& AList)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool angled = false;
    const auto take = [&] {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
        item.clear();
    };
    for (qsizetype i = 0; i < AList.size(); ++i) {
        const QChar c = AList[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < AList.size()) {
            item += c;
            item += AList[++i];
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('<'))
            angled = true;
        else if (!quoted && c == QLatin1Char('>'))
            angled = false;
        else if (!quoted && !angled && (c == QLatin1Char(',') || c == QLatin1Char(';'))) {
            take();
            continue;
        }
        item += c;
    }
    take();
    return items;
}

TEmailAddressItem TOrvantaEmailerCL::MailboxOf(const QString& AText)
{
    const QString text = AText.trimmed();
    const qsizetype open = text.lastIndexOf(QLatin1Char('<'));
    if (open < 0 || !text.endsWith(QLatin1Char('>')))
        return {text, QString()};
    QString name = text.left(open).trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        QString unquoted;
        for (qsizetype i = 1; i + 1 < name.size(); ++i) {
            if (name[i] == QLatin1Char('\\') && i + 2 < name.size())
                ++i;
            unquoted += name[i];
        }
        name = unquoted;
    }
    return {text.mid(open + 1, text.size() - open - 2).trimmed(), name};
}

} // namespace vendrix
