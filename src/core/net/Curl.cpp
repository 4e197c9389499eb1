/*
 * Wraps one libcurl easy handle: the constructor sets the defaults, callers add options, and
 * Perform or PerformInPhases runs the transfer. Both end in Finished, which keeps the error text
 * in step with the returned code. A refused option throws, while a failed transfer is reported
 * through its CURLcode. Lists and mime structures are recorded in the object and live until its
 * destructor, because the handle keeps pointing at them.
 */
#include "core/net/Curl.h"

#include "core/OrvantaException.h"

#include <algorithm>
#include <mutex>

namespace vendrix {

namespace {

// Threads may create their first TCurl at the same moment; call_once runs the global set-up once
// and makes the others wait for it.
void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

[[noreturn]] void OptionRefused(CURLoption AOption, CURLcode ACode)
{
    throw EOrvantaException(QStringLiteral("TCurl"), QStringLiteral("SetOption"),
                            QStringLiteral("Option %1 refused: %2")
                                .arg(static_cast<int>(AOption))
                                .arg(QString::fromUtf8(curl_easy_strerror(ACode))));
}

// libcurl calls it once the connection stands (TLS included), before the request.
int MarkConnected(void* AConnectedAt, char*, char*, int, int)
{
    *static_cast<std::optional<std::chrono::steady_clock::time_point>*>(
        AConnectedAt) = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

} // namespace

TCurl::TCurl(const char* AProtocols)
{
    GlobalInit();
    FHandle = curl_easy_init();
    if (!FHandle)
        throw EOrvantaException(QStringLiteral("TCurl"), QStringLiteral("Create"),
                                QStringLiteral("libcurl could not make a transfer"));
    // libcurl writes into this member for as long as the handle exists, so the buffer must live as
    // long as the handle.
    curl_easy_setopt(FHandle, CURLOPT_ERRORBUFFER, FErrorBuffer);
    // Signals cannot interrupt a transfer on a worker thread safely.
    curl_easy_setopt(FHandle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(FHandle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutS);
    // Together with the next line this ends a transfer that stays below 1 byte a second for
    // StallTimeoutS seconds. A long transfer that keeps moving is not cut off.
    curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_TIME, StallTimeoutS);
    curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being contacted.
    curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(FHandle, CURLOPT_PROTOCOLS_STR, AProtocols);
    // Redirects get the same limit, so a server cannot send the transfer on to a protocol outside
    // AProtocols.
    curl_easy_setopt(FHandle, CURLOPT_REDIR_PROTOCOLS_STR, AProtocols);
}

TCurl::~TCurl()
{
    // The handle goes first, since it still refers to the lists and mime structures freed after
    // it.
    curl_easy_cleanup(FHandle);
    for (curl_mime* mime : FMimes)
        curl_mime_free(mime);
    for (curl_slist* list : FLists)
        curl_slist_free_all(list);
}

void TCurl::SetOption(CURLoption AOption, long AValue)
{
    if (const CURLcode code = curl_easy_setopt(FHandle, AOption, AValue); code != CURLE_OK)
        OptionRefused(AOption, code);
}

// curl_easy_setopt is variadic and reads its argument in the type the option expects, so options
// that take a curl_off_t must come through here and not through the long overload.
void TCurl::SetLargeOption(CURLoption AOption, curl_off_t AValue)
{
    if (const CURLcode code = curl_easy_setopt(FHandle, AOption, AValue); code != CURLE_OK)
        OptionRefused(AOption, code);
}

void TCurl::SetOption(CURLoption AOption, const QByteArray& AValue)
{
    // libcurl copies string options.
    if (const CURLcode code = curl_easy_setopt(FHandle, AOption, AValue.constData()); code != CURLE_OK)
        OptionRefused(AOption, code);
}

// The pointer itself is stored, so what it points to must outlive its use by the handle.
void TCurl::SetOption(CURLoption AOption, void* AValue)
{
    if (const CURLcode code = curl_easy_setopt(FHandle, AOption, AValue); code != CURLE_OK)
        OptionRefused(AOption, code);
}

void TCurl::SetList(CURLoption AOption, const QList<QByteArray>& AItems)
{
    curl_slist* list = nullptr;
    for (const QByteArray& item : AItems) {
        // A failed append returns null and leaves the old list intact, so the result goes into a
        // second variable and the old list can still be freed.
        curl_slist* longer = curl_slist_append(list, item.constData());
        if (!longer) {
            curl_slist_free_all(list);
            throw EOrvantaException(QStringLiteral("TCurl"), QStringLiteral("SetList"),
                                    QStringLiteral("Out of memory"));
        }
        list = longer;
    }
    // Recorded before the option is set, so the destructor frees the list even if libcurl refuses
    // it. libcurl does not copy lists.
    FLists << list;
    if (const CURLcode code = curl_easy_setopt(FHandle, AOption, list); code != CURLE_OK)
        OptionRefused(AOption, code);
}

// The structure stays owned by this object; callers fill it but must not free it.
curl_mime* TCurl::NewMime()
{
    curl_mime* mime = curl_mime_init(FHandle);
    if (!mime)
        throw EOrvantaException(QStringLiteral("TCurl"), QStringLiteral("NewMime"), QStringLiteral("Out of memory"));
    FMimes << mime;
    return mime;
}

long TCurl::ResponseCode() const
{
    long reply = 0;
    curl_easy_getinfo(FHandle, CURLINFO_RESPONSE_CODE, &reply);
    return reply;
}

CURLcode TCurl::Perform()
{
    // Some failures leave the buffer unwritten; without this, Finished would report the message of
    // an earlier transfer.
    FErrorBuffer[0] = '\0';
    return Finished(curl_easy_perform(FHandle));
}

// Picks the error text by precedence: the caller's own message, then libcurl's detailed one, then
// the general text for the code. Success clears it.
CURLcode TCurl::Finished(CURLcode ACode, const QString& AOwnError)
{
    if (ACode == CURLE_OK)
        FErrorText.clear();
    else if (!AOwnError.isEmpty())
        FErrorText = AOwnError;
    else
        FErrorText = QString::fromUtf8(FErrorBuffer[0] ? FErrorBuffer : curl_easy_strerror(ACode)).trimmed();
    return ACode;
}

// Gives connecting and answering separate limits. With 5000 and 20000 ms and a connection after
// 300 ms, the answer must be complete by 20300 ms, though libcurl's own limit is 25000. The
// options set here stay on the handle afterwards.
CURLcode TCurl::PerformInPhases(long AConnectMs, long AAnswerMs)
{
    using namespace std::chrono;
    // A time left from an earlier run would start the answer's clock before this connection
    // stands.
    FConnectedAt.reset();
    SetOption(CURLOPT_CONNECTTIMEOUT_MS, AConnectMs);
    // libcurl bounds only the connection and the whole transfer; the answer's own
    // bound is kept by the loop below, the sum is libcurl's last guard.
    SetOption(CURLOPT_TIMEOUT_MS, AConnectMs + AAnswerMs);
    SetOption(CURLOPT_PREREQFUNCTION, reinterpret_cast<void*>(&MarkConnected));
    SetOption(CURLOPT_PREREQDATA, static_cast<void*>(&FConnectedAt));
    FErrorBuffer[0] = '\0';
    CURLM* multi = curl_multi_init();
    if (!multi)
        throw EOrvantaException(QStringLiteral("TCurl"), QStringLiteral("PerformInPhases"),
                                QStringLiteral("libcurl could not make a transfer"));
    curl_multi_add_handle(multi, FHandle);
    CURLcode code = CURLE_OK;
    QString ownError;
    for (bool done = false; !done;) {
        int running = 0;
        if (const CURLMcode step = curl_multi_perform(multi, &running); step != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            ownError = QString::fromUtf8(curl_multi_strerror(step));
            break;
        }
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) {
                // The result is copied at once, because the message is no longer valid after the
                // handle is removed.
                code = message->data.result;
                done = true;
            }
        // Checked before the time limit, so a transfer that finished in this round counts even if
        // it was late.
        if (done)
            break;
        long waitMs = 100;
        if (FConnectedAt) {
            const long spent = long(duration_cast<milliseconds>(steady_clock::now() - *FConnectedAt).count());
            if (spent >= AAnswerMs) {
                code = CURLE_OPERATION_TIMEDOUT;
                ownError = QStringLiteral("No answer within %1 ms").arg(AAnswerMs);
                break;
            }
            // Shortens the last wait: with 30 ms left it sleeps at most 30, not 100. Network
            // activity ends the wait earlier.
            waitMs = std::min(waitMs, AAnswerMs - spent);
        }
        curl_multi_poll(multi, nullptr, 0, int(waitMs), nullptr);
    }
    // The easy handle must leave the multi handle before that is destroyed; it remains usable for
    // further transfers. Every exit from the loop is a break, so this clean-up also runs after
    // errors.
    curl_multi_remove_handle(multi, FHandle);
    curl_multi_cleanup(multi);
    return Finished(code, ownError);
}

} // namespace vendrix
