#pragma once
// Sending text messages through the hotel's SMS gateway. A provider class turns a
// receiver and a text into one gateway's request; the classes are registered at
// start-up and the hotel's hsInterface_ShortMessageServices_ProviderName picks one
// (letter case aside). A factory builds the provider with its logger: the provider
// connects when it is made and disconnects when it goes, and every step (connect,
// each message tried, disconnect) is announced to the logger, which writes one
// SMSLog row in a short unit of work of its own after the step.
//
// Sends never run inside a unit of work. A logged text never carries the request
// address, and the configured password and user values are masked in it whatever
// the parameter that carried them.

#include "core/EnumSet.h"
#include "core/OrvantaException.h"
#include "messaging/SMSTags.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

enum TSMSServiceRequiredInfo {
    ssriID,
    ssriUserName,
    ssriPassword,
    ssriHost,
    ssriPort,
    ssriSSL,
    ssriPlatformId,
    ssriPartnerId,
    ssriGateId,
    ssriStatusURL,
    ssriCallbackId
};
using TSMSServiceRequiredInfos = TEnumSet<TSMSServiceRequiredInfo>;

// smssOutcomeUnknown: the gateway did not answer for a message of the list, so
// whether that one went is not known; it is told as neither sent nor failed.
enum TSMSMultipleSendState { smssAllOK, smssAllBad, smssSomeBad, smssOutcomeUnknown };

// The states a log row records.
enum TSMSLogState : qint8 {
    slsNothing = -1,
    slsSent = 0,
    slsConnected = 1,
    slsDisconnected = 2,
    slsLibraryNotReleased = -2,
    slsLibraryNotLoaded = -3,
    slsSendFailed = -4,
    // The request went and no answer came: whether the gateway sent the message is
    // not known, so it is neither counted as sent nor sent again by itself.
    slsOutcomeUnknown = -5
};

// A failure a provider raises while sending (a transport error, a refused
// receiver); the send records it and answers false.
class ESMSServiceError : public EOrvantaException {
public:
    using EOrvantaException::EOrvantaException;
};

// The request may have reached the gateway, but its answer never came.
class ESMSOutcomeUnknown : public ESMSServiceError {
public:
    using ESMSServiceError::ESMSServiceError;
};

class TCustomSMSServiceMX;

// The state of the current send of one provider object, reused for each message.
class TSMSServiceResult {
public:
    QString CountryCode;
    QString PhoneNumber;
    QString Text;
    qint8 LogState = slsNothing;
    QString MessageID;
    QString Message;
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;

    void Clear();
    int GuestNumber() const { return FGuestNumber; }
    int ReferenceNumber() const { return FReferenceNumber; }
    // The receiver's reservation and guest; the hotel whose settings apply follows
    // them (the reservation's, or with hsBookMixedResourcesEnabled the guest's room's).
    // The reference number is set first.
    void SetReferenceNumber(int AValue);
    void SetGuestNumber(int AValue);

    // The billed parts: the provider's count, else 140 characters for the first
    // part and 136 for each further one; 0 for an empty text.
    int NumberOfSMSSend() const;
    void SetNumberOfSMSSend(int AValue) { FNumberOfSMSSend = AValue; }

    // The gateway settings of HotelCustomerNumber.
    QString ID() const;
    QString UserName() const;
    // Deciphered when it was stored enciphered.
    QString Password() const;
    QString RemoteHost() const;
    int RemotePort() const;
    bool SSL() const;
    bool AllowPlainHTTP() const;
    QString Identification() const;
    QString PlatformId() const;
    QString PartnerId() const;
    QString GateId() const;
    QString StatusURL() const;
    QString CallbackId() const;

    // AText with the configured password and user name (as typed and URL-encoded)
    // put out of sight.
    QString Masked(const QString& AText) const;

private:
    int FNumberOfSMSSend = -1;
    int FGuestNumber = 0;
    int FReferenceNumber = 0;
};

// Writes each announced step of a provider.
class TCustomSMSLogger {
public:
    virtual ~TCustomSMSLogger() = default;
    virtual void LogResult(const TSMSServiceResult& AResult) = 0;
};

// One SMSLog row per step, each in its own unit of work.
class TOrvantaSMSLogger : public TCustomSMSLogger {
public:
    void LogResult(const TSMSServiceResult& AResult) override;
};

class TCustomSMSServiceMX {
public:
    virtual ~TCustomSMSServiceMX();
    TCustomSMSServiceMX(const TCustomSMSServiceMX&) = delete;
    TCustomSMSServiceMX& operator=(const TCustomSMSServiceMX&) = delete;

    // Connects (and announces the step); called by the factory right after the
    // object is made. Raises what the provider's connection raises, after the
    // step was announced.
    void Open();
    // Disconnects and announces it once; the destructor does it when not done.
    void Close();

    bool AllowChainedSMS = false;
    int GuestNumber = 0;
    int ReferenceNumber = 0;

    // One message; false when it was not sent (the reason in Result().Message).
    // Raises nothing but programming faults.
    bool Send(const QString& ACountryCode, const QString& APhoneNumber, const QString& AText);
    // Every message of the list; each failed item gets strisSendError, one whose
    // outcome is not known strisOutcomeUnknown. AProgress
    // (when given) hears of each item as it is done.
    TSMSMultipleSendState Send(TCustomSMSTagResolverResults& AResolverResults,
                               const std::function<void(int ADone, int ACount)>& AProgress = {});
    // The sender identification for the receiver's hotel.
    QString Identification() const;

    const TSMSServiceResult& Result() const { return FResult; }

    virtual QString ProviderName() const = 0;
    virtual TSMSServiceRequiredInfos RequiredInfos() const = 0;
    virtual QString Description() const = 0;

    // ALogger (not owned) hears of every step; none for a provider only asked
    // for its name.
    explicit TCustomSMSServiceMX(TCustomSMSLogger* ALogger);

protected:
    virtual bool CanSend() { return true; }
    // The transmission of one message; the base only prepares the result.
    virtual bool DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                        const QString& AText);
    // Connected (state 1) and disconnected (state 2) unless a provider has more to do.
    virtual void Connect(TSMSServiceResult& AResult) { AResult.LogState = slsConnected; }
    virtual void Disconnect(TSMSServiceResult& AResult) { AResult.LogState = slsDisconnected; }
    // Blanks out of the country code, only digits of the phone number; the Swedish
    // trunk zero goes after +46.
    virtual void NormalizeNumber(QString& ACountryCode, QString& APhoneNumber);
    // The receiver as the gateways take it: the country code and the number without
    // a separator; refuses anything but digits after an optional "+".
    static QString Receiver(const TSMSServiceResult& AResult);
    // The gateway's address: RemoteHost when set (its scheme decides), else ADefault.
    static QString BaseAddress(const TSMSServiceResult& AResult, const QString& ADefault);
    // What a log keeps of a reply that is no answer the gateway's rules read (an
    // error page): its first 200 characters on one line.
    static QString ReplyExcerpt(const QString& ABody);

private:
    void Notify();

    TCustomSMSLogger* FLogger;
    TSMSServiceResult FResult;
    bool FOpen = false;
    bool FClosed = false;
};

// The gateways reached by an HTTPS GET whose reply is URL-encoded.
class TCustomHTTPSMSServiceMX : public TCustomSMSServiceMX {
public:
    // The connection (TLS counted with it) has this long, and then the answer as long again.
    static constexpr int kTimeOutMs = 1500;
    // RFC 3986: unreserved characters stay, every other UTF-8 byte becomes %XX.
    static QString EncodeParam(const QString& AText);
    using TCustomSMSServiceMX::TCustomSMSServiceMX;

protected:
    bool DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                const QString& AText) override;
    virtual QString BuildRequestURL(const TSMSServiceResult& AResult) = 0;
    virtual void ParseResponse(const QString& ABody, bool& ASuccess, QString& AMessage, QString& AMessageID) = 0;
    // The value of AKey in a URL-encoded answer ('+' read as a blank); empty when
    // the key is missing.
    static QString ReplyValue(const QString& ABody, const QString& AKey);
};

// The gateways reached by a POST of a JSON body with Basic authentication.
class TCustomRestSMSServiceMX : public TCustomSMSServiceMX {
public:
    // For the connection, and then for the answer.
    static constexpr int kTimeOutMs = 30000;
    using TCustomSMSServiceMX::TCustomSMSServiceMX;

protected:
    bool DoSend(const QString& ACountryCode, const QString& APhoneNumber, TSMSServiceResult& AResult,
                const QString& AText) override;
    virtual QString BuildRequestURL(const TSMSServiceResult& AResult) = 0;
    virtual QByteArray BuildRequestBody(const TSMSServiceResult& AResult) = 0;
    // AReply: the members of the answer's JSON object, texts without their quotes.
    virtual void ParseResponse(int AStatusCode, const QList<std::pair<QString, QString>>& AReply, int& AParts,
                               QString& AMessageID, QString& AMessage, bool& ASuccess) = 0;
};

// The transfer of the HTTP gateways: TLS with the certificate and host checked,
// only https (http only when the caller allows it). Certificates trusted besides
// the system's are named by SetCertificateAuthorities (the installation's CA file).
namespace SMSHttp {
struct TReply {
    long Status = 0;
    QByteArray Body;
};
// ATimeOutMs bounds the connection and then the answer. Raises ESMSServiceError
// with the transport's error (never the address) when the request cannot have gone,
// ESMSOutcomeUnknown when the connection stood and no whole answer came.
TReply Request(const QString& AURL, bool AAllowPlain, int ATimeOutMs, const QByteArray& APostJson = {},
               const QString& AUser = {}, const QString& APassword = {});
void SetCertificateAuthorities(const QString& AFile);
QString CertificateAuthorities();
} // namespace SMSHttp

// The provider classes by name.
using TSMSServiceMaker = std::function<std::unique_ptr<TCustomSMSServiceMX>(TCustomSMSLogger*)>;
struct TSMSServiceClass {
    QString ProviderName;
    TSMSServiceRequiredInfos RequiredInfos;
    // Translated when asked.
    std::function<QString()> Description;
    TSMSServiceMaker Make;
};

// Appends a class (a class of the same name is replaced where it stands).
void RegisterSMSService(const TSMSServiceClass& AClass);
QList<TSMSServiceClass> GetSMSServiceClasses();
// The class the hotel's provider setting names (letter case aside); null when none.
std::shared_ptr<const TSMSServiceClass> FindServiceClass(int ACustomerNumber);

// A provider with its logger, connected; the provider goes first, then the logger.
class TSMSServiceFactory {
public:
    // AServiceClass empty: the hotel's; ALogger null: the SMS log. Raises
    // ESMSServiceError "No SMS Service class found" (after a silent report) when
    // there is none, and what connecting raises.
    explicit TSMSServiceFactory(int AHotelCustomerNumber, std::shared_ptr<const TSMSServiceClass> AServiceClass = {},
                                std::unique_ptr<TCustomSMSLogger> ALogger = {});
    ~TSMSServiceFactory();
    TCustomSMSServiceMX& Service() { return *FService; }

private:
    std::unique_ptr<TCustomSMSLogger> FLogger;
    std::unique_ptr<TCustomSMSServiceMX> FService;
};

// Sends a list on a worker thread: Progress after each message, Finished at the
// end, both queued to the receiver's thread. Each result is logged as it comes.
class TSMSSendJob : public QObject {
    Q_OBJECT
public:
    TSMSSendJob(int AHotelCustomerNumber, TCustomSMSTagResolverResults& AResults, QObject* AParent = nullptr);
    ~TSMSSendJob() override;
    // Starts the thread; the list must live until Finished.
    void Start();
    bool Running() const;

signals:
    void Progress(int ADone, int ACount);
    void Finished(int AState, const QString& AError);

private:
    int FHotelCustomerNumber;
    TCustomSMSTagResolverResults& FResults;
    struct TThread;
    std::unique_ptr<TThread> FThread;
};

// Writes a reservation follow-up for each message of a list sent to a reservation
// guest; the list send calls it after each item.
void SMSFollowUp(const TCustomSMSTagResolverResultItem& AItem);

// Stores a gateway password enciphered for the hotel.
bool StoreSMSPassword(const QString& APlain, int AHotelCustomerNumber);

// The library provider's library (the gateway's ShortTextMessage library), which
// the device layer answers; none until it does.
class ISMSLibrary {
public:
    virtual ~ISMSLibrary() = default;
    virtual bool Load() = 0;
    virtual bool IsLoaded() const = 0;
    // True when the library was loaded and is released.
    virtual bool Release() = 0;
    virtual bool SendSMS(const QString& ACountryCode, const QString& APhoneNumber, const QString& ASMSMessage,
                         QString& AMsg, QString& AMsgId, int AHotelNumber, bool AAllowChainedSMS) = 0;
};
using TSMSLibraryFunction = std::function<std::shared_ptr<ISMSLibrary>()>;
TServicePoint<TSMSLibraryFunction>& SMSLibraryPoint();

// The start-up registration of the provider classes.
void RegisterSMSServices();

} // namespace vendrix
