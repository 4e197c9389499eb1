/*
 * Lists, downloads, renames and deletes files and makes folders on an FTP or SFTP server, and
 * uploads local files, all through libcurl. The store functions each build a TStoreTransfer, which
 * checks the names and sets the URL, login and server check; they then add their own options and
 * run it. A refusal found while building is kept in its Result and handed back by Run without any
 * connection. UploadFile stands apart: it sets up its own TCurl for one of three modes and reports
 * through an error text. Both ways read the known-hosts and certificate settings while setting up,
 * so a change applies to later transfers only.
 */
#include "core/net/FTPCL.h"

#include "core/net/Curl.h"
#include "core/FileCL.h"
#include "core/Folders.h"
#include "core/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUrl>

namespace vendrix {

namespace {

// Guards the two overrides below, which may be set on one thread while a transfer is set up on
// another. An empty override means the default.
QMutex settingsLock;
QString knownHostsOverride;
QString caFileOverride;

// libcurl takes a return of 0 as the end of the upload, so a read error (-1 from QFile) has to
// become the abort code; otherwise a failed read could not be told from the end of the file.
size_t ReadFromFile(char* ABuffer, size_t ASize, size_t ACount, void* AFile)
{
    const qint64 read = static_cast<QFile*>(AFile)->read(ABuffer, static_cast<qint64>(ASize * ACount));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}

// A name that goes into an FTP command must not carry a line break, which would
// end the command and start another of the sender's choosing.
bool SafeForCommand(const QString& AName)
{
    // Refuses every code below 0x20 (tab included) and 0x7F. An empty name passes, which callers
    // without a folder or file name rely on.
    for (const QChar c : AName)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// Each part is percent-encoded by itself, so the slashes between parts stay separators while "#"
// or "?" in a name cannot end the path. "/var/in box" with "a#b.txt" gives
// "%2Fvar/in%20box/a%23b.txt"; "in" with an empty file name gives "in/".
QByteArray EncodedPath(const QString& AFolder, const QString& AFileName)
{
    QByteArray path;
    QString rest = AFolder;
    // An absolute folder keeps its leading "/" (libcurl reads the path relative to
    // the login folder otherwise).
    if (rest.startsWith(u'/')) {
        path += "%2F";
        rest.remove(0, 1);
    }
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts))
        path += QUrl::toPercentEncoding(part) + '/';
    return path + QUrl::toPercentEncoding(AFileName);
}

// The result ends in "/", so callers append a path without a leading slash. That path is joined as
// bytes after QUrl has done its encoding, which keeps its percent signs from being encoded again.
// A port of -1 leaves the port out, and libcurl takes the scheme's default.
QByteArray ServerUrl(const char* AScheme, const QString& AHost, int APort)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(AScheme));
    url.setHost(AHost);
    url.setPort(APort);
    return url.toEncoded() + '/';
}

// libcurl keeps only the pointer to AFile, so the file must be open already and stay alive until
// Perform returns. The size announced is the one the file has at this moment.
void CommonOptions(TCurl& ACurl, QFile& AFile, const QString& AUser, const QString& APassword, bool ACreateFolders)
{
    // With the retry variant libcurl tries to enter a missing folder again after its creation
    // failed, which covers another client having created it in between.
    if (ACreateFolders)
        ACurl.SetOption(CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    ACurl.SetOption(CURLOPT_USERNAME, AUser.toUtf8());
    ACurl.SetOption(CURLOPT_PASSWORD, APassword.toUtf8());
    ACurl.SetOption(CURLOPT_UPLOAD, 1L);
    ACurl.SetOption(CURLOPT_READFUNCTION, reinterpret_cast<void*>(&ReadFromFile));
    ACurl.SetOption(CURLOPT_READDATA, static_cast<void*>(&AFile));
    ACurl.SetLargeOption(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(AFile.size()));
}

// Whether the failure happened before the server accepted us (connecting or
// logging in) rather than during the transfer.
bool IsConnectFailure(CURLcode ACode)
{
    // Only the unencrypted upload asks this, to choose between its two error texts. Codes not
    // listed, a timeout among them, count as transfer failures.
    switch (ACode) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return true;
    default:
        return false;
    }
}

QString Fill(const char* AFormat, const QString& AHost, const QString& AMessage)
{
    return FormatText(QString::fromLatin1(AFormat), {AHost, AMessage});
}

// The return value must equal the bytes offered; libcurl ends the transfer with a write error on
// any other count.
size_t AppendToBytes(char* ABuffer, size_t ASize, size_t ACount, void* ABytes)
{
    static_cast<QByteArray*>(ABytes)->append(ABuffer, static_cast<qsizetype>(ASize * ACount));
    return ASize * ACount;
}

// The SFTP status "no such file" (SSH_FX_NO_SUCH_FILE).
constexpr long kSftpNoSuchFile = 2;

// A transfer on AServer at AFileName in AFolder (relative to the login folder),
// its login and the check of the server set; a name with a control character, or
// an SFTP server without a known-hosts file, is refused (Error set) before
// anything is sent.
struct TStoreTransfer {
    TCurl Curl;
    TFTPCL::TResult Result;
    // A reference, not a copy: the caller's TServer has to outlive this object, since Run and
    // AtLoginFolder still read it.
    const TFTPCL::TServer& Server;

    TStoreTransfer(const TFTPCL::TServer& AServer, const QString& AFolder, const QString& AFileName,
                   bool AFolderListing = false)
        : Curl(AServer.Protocol == TFTPCL::TServer::psSFTP ? "sftp" : "ftp"), Server(AServer)
    {
        // Returning here leaves the transfer without a URL. Callers may go on setting options,
        // because Run and Commands look at Refused before they perform anything.
        if (!SafeForCommand(AFolder) || !SafeForCommand(AFileName)) {
            Result.Error = QStringLiteral("A file or folder name holds a control character");
            return;
        }
        if (AServer.Protocol == TFTPCL::TServer::psSFTP) {
            const QString knownHosts = TFTPCL::KnownHostsFile();
            if (!QFileInfo(knownHosts).isFile()) {
                Result.Error = QStringLiteral(
                                   "The known-hosts file %1 does not exist; the server's key cannot be checked")
                                   .arg(knownHosts);
                return;
            }
            QByteArray path = "~/";
            for (const QString& part : AFolder.split(u'/', Qt::SkipEmptyParts))
                path += QUrl::toPercentEncoding(part) + '/';
            path += QUrl::toPercentEncoding(AFileName);
            Curl.SetOption(CURLOPT_URL, ServerUrl("sftp", AServer.Host, AServer.Port) + path);
            Curl.SetOption(CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(knownHosts));
            // Limits the login to the password, given directly or through the keyboard-interactive
            // dialogue; key files and agents are not tried.
            Curl.SetOption(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        } else {
            QByteArray path = EncodedPath(AFolder, AFileName);
            // Matters for the root folder: "/" with no file name is encoded as "%2F", which
            // libcurl would take for a file to fetch. With the slash added, "%2F/" is a folder to
            // list. An empty path needs nothing, as the server URL already ends in "/".
            if (AFolderListing && !path.isEmpty() && !path.endsWith('/'))
                path += '/';
            Curl.SetOption(CURLOPT_URL, ServerUrl("ftp", AServer.Host, AServer.Port) + path);
            // The whole session, login included, runs under TLS or not at all.
            Curl.SetOption(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            if (const QString authorities = TFTPCL::CertificateAuthorities(); !authorities.isEmpty())
                Curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(authorities));
        }
        Curl.SetOption(CURLOPT_USERNAME, AServer.UserName.toUtf8());
        Curl.SetOption(CURLOPT_PASSWORD, AServer.Password.toUtf8());
    }

    // A failed Run stores its error text in the same field, so an object whose transfer failed
    // counts as refused from then on; use a new one for each attempt.
    bool Refused() const { return !Result.Error.isEmpty(); }

    // For commands that name their own paths: the transfer stays in the login folder.
    void AtLoginFolder()
    {
        // Replaces the URL the constructor built from the command's own path. If that stayed,
        // libcurl would also try to enter the path as a folder, which fails for a file that was
        // just deleted or renamed.
        Curl.SetOption(CURLOPT_URL,
                       ServerUrl(Server.Protocol == TFTPCL::TServer::psSFTP ? "sftp" : "ftp", Server.Host, Server.Port)
                           + (Server.Protocol == TFTPCL::TServer::psSFTP ? "~/" : ""));
    }

    TFTPCL::TResult Run()
    {
        if (Refused())
            return Result;
        const CURLcode code = Curl.Perform();
        Result.Ok = code == CURLE_OK;
        Result.Reply = Curl.ResponseCode();
        if (!Result.Ok) {
            Result.Error = Curl.ErrorText();
            const bool sftp = Server.Protocol == TFTPCL::TServer::psSFTP;
            // A missing file shows up in different ways: a download can have its own code, while a
            // failed command or refused folder is told apart by the server's reply. A DELE
            // answered with 550 sets NotFound; the same command answered with 450 is a plain
            // failure.
            Result.NotFound = code == CURLE_REMOTE_FILE_NOT_FOUND
                              || ((code == CURLE_QUOTE_ERROR || code == CURLE_REMOTE_ACCESS_DENIED)
                                  && Result.Reply == (sftp ? kSftpNoSuchFile : 550));
        }
        return Result;
    }

    // Runs the commands alone (no transfer): FTP's as they are, SFTP's by the
    // client's names.
    TFTPCL::TResult Commands(const QList<QByteArray>& AFtp, const QList<QByteArray>& ASftp)
    {
        if (Refused())
            return Result;
        // libcurl stops at the first command that fails, so an RNFR the server refuses is not
        // followed by its RNTO.
        Curl.SetList(CURLOPT_QUOTE, Server.Protocol == TFTPCL::TServer::psSFTP ? ASftp : AFtp);
        Curl.SetOption(CURLOPT_NOBODY, 1L);
        return Run();
    }
};

// A path as an SFTP command's quoted argument.
QByteArray SftpArgument(const QString& APath)
{
    QByteArray quoted = APath.toUtf8();
    // Backslashes go first; in the other order the ones added before quotes would be doubled too.
    // The name a"b\c becomes "a\"b\\c" with its outer quotes.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

} // namespace

namespace TFTPCL {

TResult ListNames(const TServer& AServer, const QString& AFolder, QStringList& ANames)
{
    ANames.clear();
    // The last argument marks a folder listing, so the URL ends in a slash even for the root
    // folder.
    TStoreTransfer transfer(AServer, AFolder, QString(), true);
    QByteArray listing;
    transfer.Curl.SetOption(CURLOPT_DIRLISTONLY, 1L);
    transfer.Curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&AppendToBytes));
    transfer.Curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&listing));
    const TResult result = transfer.Run();
    if (result.Ok)
        for (const QByteArray& line : listing.split('\n')) {
            // FTP servers end lines with CR LF, and the split removes only the LF. The text after
            // the last line break is empty and is dropped by the test below.
            const QString name = QString::fromUtf8(line).remove(u'\r');
            if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
                ANames << name;
        }
    return result;
}

TResult Download(const TServer& AServer, const QString& AFolder, const QString& AFileName, QByteArray& AContent)
{
    AContent.clear();
    TStoreTransfer transfer(AServer, AFolder, AFileName);
    // Asks for a binary transfer, so line ends arrive unchanged.
    transfer.Curl.SetOption(CURLOPT_TRANSFERTEXT, 0L);
    transfer.Curl.SetOption(CURLOPT_WRITEFUNCTION, reinterpret_cast<void*>(&AppendToBytes));
    transfer.Curl.SetOption(CURLOPT_WRITEDATA, static_cast<void*>(&AContent));
    const TResult result = transfer.Run();
    // The callback writes straight into AContent, so a transfer that breaks off leaves the first
    // part there; clearing it keeps a caller from taking that for the whole file.
    if (!result.Ok)
        AContent.clear();
    return result;
}

TResult Rename(const TServer& AServer, const QString& AFrom, const QString& ATo)
{
    // The two paths are passed as folder and file name only to have both checked for control
    // characters; the URL made from them is replaced on the next line.
    TStoreTransfer transfer(AServer, AFrom, ATo);
    transfer.AtLoginFolder();
    // FTP takes the rest of the line as the name, so spaces need no quoting there; libcurl's SFTP
    // commands split at spaces and need the quoted form.
    return transfer.Commands({"RNFR " + AFrom.toUtf8(), "RNTO " + ATo.toUtf8()},
                             {"rename " + SftpArgument(AFrom) + ' ' + SftpArgument(ATo)});
}

TResult MakeFolder(const TServer& AServer, const QString& APath)
{
    TStoreTransfer transfer(AServer, APath, QString());
    transfer.AtLoginFolder();
    return transfer.Commands({"MKD " + APath.toUtf8()}, {"mkdir " + SftpArgument(APath)});
}

TResult Delete(const TServer& AServer, const QString& APath)
{
    TStoreTransfer transfer(AServer, APath, QString());
    transfer.AtLoginFolder();
    return transfer.Commands({"DELE " + APath.toUtf8()}, {"rm " + SftpArgument(APath)});
}

QString KnownHostsFile()
{
    QMutexLocker lock(&settingsLock);
    // An empty override falls back to known_hosts in the data folder, so setting an empty name
    // restores the default.
    return knownHostsOverride.isEmpty() ? VendrixDataFolder() + QStringLiteral("/known_hosts") : knownHostsOverride;
}

void SetKnownHostsFile(const QString& AFileName)
{
    QMutexLocker lock(&settingsLock);
    knownHostsOverride = AFileName;
}

QString CertificateAuthorities()
{
    QMutexLocker lock(&settingsLock);
    return caFileOverride;
}

void SetCertificateAuthorities(const QString& AFileName)
{
    QMutexLocker lock(&settingsLock);
    caFileOverride = AFileName;
}

// ATLSMode is tested first and wins when both flags are set; ASSLMode selects SFTP, and with
// neither the upload is unencrypted FTP. Success is judged by AErrMsg being empty at the end, so a
// new failure path has to fill it.
bool UploadFile(const QString& AFileName, const QString& ARemoteDir, const QString& AHost, const QString& AUserName,
                const QString& APassword, const QString& ARealFileName, int APort, bool APassive, bool ASSLMode,
                bool ATLSMode, QString& AErrMsg, bool ACreateFolders)
{
    AErrMsg.clear();
    if (!TFileCL::FileExists(AFileName)) {
        AErrMsg = QStringLiteral("File does not exists. File name: ") + AFileName;
        return false;
    }
    QFile file(AFileName);
    const QString localName = QFileInfo(AFileName).fileName();
    const QString finalName = ARealFileName.isEmpty() ? localName : ARealFileName;
    const char* connectFormat = ATLSMode   ? "Error connecting to '%0:s' using TLS! The following error occured: %1:s"
                                : ASSLMode ? "Error connecting to '%0:s' using SSL! The following error occured: %1:s"
                                           : "Error connecting to '%0:s'! The following error occured: %1:s";
    if (!SafeForCommand(finalName) || !SafeForCommand(ARemoteDir) || !SafeForCommand(localName)) {
        AErrMsg = Fill(connectFormat, AHost, QStringLiteral("a file or folder name holds a control character"));
        return false;
    }
    // Opened before any connection is made, so an unreadable file is reported without contacting
    // the server.
    if (!file.open(QIODevice::ReadOnly)) {
        AErrMsg = QStringLiteral("File does not exists. File name: ") + AFileName;
        return false;
    }

    try {
        if (ATLSMode) {
            TCurl curl("ftp");
            curl.SetOption(CURLOPT_URL, ServerUrl("ftp", AHost, APort) + EncodedPath(ARemoteDir, finalName));
            // The whole session, login included, runs under TLS or not at all.
            curl.SetOption(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            if (const QString authorities = CertificateAuthorities(); !authorities.isEmpty())
                curl.SetOption(CURLOPT_CAINFO, QFile::encodeName(authorities));
            CommonOptions(curl, file, AUserName, APassword, ACreateFolders);
            if (curl.Perform() != CURLE_OK)
                AErrMsg = Fill(connectFormat, AHost, curl.ErrorText());
        } else if (ASSLMode) {
            const QString knownHosts = KnownHostsFile();
            if (!QFileInfo(knownHosts).isFile()) {
                AErrMsg = Fill(connectFormat, AHost,
                               QStringLiteral("The known-hosts file %1 does not exist; the server's key cannot be "
                                              "checked")
                                   .arg(knownHosts));
                return false;
            }
            TCurl curl("sftp");
            curl.SetOption(CURLOPT_URL, ServerUrl("sftp", AHost, APort) + "~/" + QUrl::toPercentEncoding(finalName));
            curl.SetOption(CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(knownHosts));
            curl.SetOption(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            CommonOptions(curl, file, AUserName, APassword, ACreateFolders);
            if (curl.Perform() != CURLE_OK)
                AErrMsg = Fill(connectFormat, AHost, curl.ErrorText());
        } else {
            // The upload name must differ from the final one, or deleting the old
            // final file would delete the new upload.
            const QString finalPart = QFileInfo(finalName).fileName();
            // With a final name given, the file goes up under its local name and is renamed
            // afterwards. Local "a.csv" and final "b.csv": upload a.csv, delete b.csv, rename
            // a.csv to b.csv. When both are "a.csv", the upload is named "a.csv.upload". Without a
            // final name it stays under the local one.
            QString uploadName = localName;
            if (!ARealFileName.isEmpty() && uploadName == finalPart)
                uploadName += QStringLiteral(".upload");
            TCurl curl("ftp");
            curl.SetOption(CURLOPT_URL, ServerUrl("ftp", AHost, APort) + EncodedPath(ARemoteDir, uploadName));
            curl.SetOption(CURLOPT_TRANSFERTEXT, 0L);
            // Setting this option switches libcurl to active mode, where the server connects back;
            // "-" lets it use the machine's default address. Left unset, the transfer is passive.
            if (!APassive)
                curl.SetOption(CURLOPT_FTPPORT, QByteArray("-"));
            // These commands run only after a transfer that succeeded, so a broken upload leaves
            // the old final file in place.
            if (!ARealFileName.isEmpty())
                // "*" lets the deletion fail (no old file) without failing the upload.
                curl.SetList(CURLOPT_POSTQUOTE, {"*DELE " + finalPart.toUtf8(), "RNFR " + uploadName.toUtf8(),
                                                 "RNTO " + ARealFileName.toUtf8()});
            CommonOptions(curl, file, AUserName, APassword, ACreateFolders);
            if (const CURLcode code = curl.Perform(); code != CURLE_OK)
                AErrMsg = IsConnectFailure(code)
                              ? Fill(connectFormat, AHost, curl.ErrorText())
                              : Fill("Error upload file to '%0:s'! The following error occured: %1:s", AHost,
                                     curl.ErrorText());
        }
    } catch (const Exception& e) {
        // Turns an exception raised during setup or transfer into the same error text as a failed
        // connection, whichever mode was running.
        AErrMsg = Fill(connectFormat, AHost, e.Message());
    }
    return AErrMsg.isEmpty();
}

} // namespace TFTPCL

} // namespace vendrix
