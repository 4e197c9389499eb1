#pragma once
// One outbound transfer through libcurl with the system's safe defaults: bounded
// connect and stall times, TLS certificates and host names verified, SSH host keys
// checked against a known-hosts file, only the protocols the caller names. Every
// FTP, SFTP, HTTP and mail client of the program goes through this class.

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <curl/curl.h>
#include <optional>

namespace vendrix {

class TCurl {
public:
    static constexpr long ConnectTimeoutS = 30;
    // A transfer that moves less than 1 byte a second for this long is given up.
    static constexpr long StallTimeoutS = 60;

    // AProtocols: the protocols the transfer may use ("ftp,ftps").
    explicit TCurl(const char* AProtocols);
    ~TCurl();
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;

    CURL* Handle() const { return FHandle; }
    // Sets an option; a refused option raises EOrvantaException (a programming fault).
    void SetOption(CURLoption AOption, long AValue);
    void SetLargeOption(CURLoption AOption, curl_off_t AValue);
    void SetOption(CURLoption AOption, const QByteArray& AValue);
    void SetOption(CURLoption AOption, void* AValue);
    // The list stays valid until the object goes.
    void SetList(CURLoption AOption, const QList<QByteArray>& AItems);
    // A MIME message on this transfer (for CURLOPT_MIMEPOST), freed when the object
    // goes.
    curl_mime* NewMime();

    // The server's last reply code (SMTP, FTP, HTTP); 0 before any reply.
    long ResponseCode() const;

    // Runs the transfer: CURLE_OK, or the code with ErrorText() describing it.
    CURLcode Perform();
    // Runs the transfer with a bound on each of its two phases: AConnectMs for the
    // connection (name, TCP and TLS handshake), then AAnswerMs from the moment the
    // connection stands for sending the request and receiving the whole answer.
    // A slow handshake thus does not eat into the time the server has to answer.
    CURLcode PerformInPhases(long AConnectMs, long AAnswerMs);
    // Whether the last transfer's connection stood: a transfer that failed after
    // it may have delivered its request.
    bool Connected() const { return FConnectedAt.has_value(); }
    QString ErrorText() const { return FErrorText; }

private:
    // Keeps the error text of a transfer that ended with ACode (AOwnError when the
    // transfer was ended here rather than by libcurl).
    CURLcode Finished(CURLcode ACode, const QString& AOwnError = {});

    CURL* FHandle = nullptr;
    char FErrorBuffer[CURL_ERROR_SIZE] = {};
    QString FErrorText;
    std::optional<std::chrono::steady_clock::time_point> FConnectedAt;
    QList<curl_slist*> FLists;
    QList<curl_mime*> FMimes;
};

} // namespace vendrix
