#pragma once
// The client of the central channel service (IOrvantaDirect, SOAP 1.1,
// document/literal): one object per use and thread, for one channel hotel code.
// It reads the hotel's channel account (address and send switches) from the
// shared account cache, applies the switches (a switched-off notification is
// success without a call), calls the service and turns its answers into results:
// a text answer is empty on success and otherwise the service's error text, which
// LastErrorText() keeps for the caller; ping, open and close agree only with
// "true". Transport failures, time-outs and SOAP faults are raised
// (EOrvantaException, ESoapFault), and so is an answer that is not the
// operation's response with its result ("answer without <Operation>Result": an
// empty body, another operation's response, a response without its result):
// it tells nothing of the call. There is no retry.
//
// The SOAP action of an operation is the service namespace (the setting
// hsDirectServiceNamespace) + "/IOrvantaDirect/" + the operation; the endpoint is
// the account's base address, one trailing backslash removed, + "/OrvantaDirect".
// The service is reached over https only, plain http only to a loopback host:
// the calls of an account with another http address fail with "the channel
// service is reached over https only" before anything is sent or logged.
// With hsDirectServiceDoLog each request and answer is written to the submit log,
// masked (the answers of the profile and civil-registry operations by their
// element names only), in a unit of work of its own that never disturbs the call.

#include "channel/accounts/CustomerOTAFX.h"
#include "core/Currency.h"
#include "core/net/SoapClient.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TSoapTransport;

class TOTAOrvantaDirectWS {
public:
    using TArguments = QList<std::pair<QString, QString>>;

    TOTAOrvantaDirectWS(const QString& AHotelCode, bool ABatch);
    // A client for an account as given (the account dialog tests an address not
    // saved yet).
    TOTAOrvantaDirectWS(const TCustomerOTAKeys& AKeys, bool ABatch);
    ~TOTAOrvantaDirectWS();
    TOTAOrvantaDirectWS(const TOTAOrvantaDirectWS&) = delete;
    TOTAOrvantaDirectWS& operator=(const TOTAOrvantaDirectWS&) = delete;

    // The endpoint of a base address.
    static QString Endpoint(const QString& AURL);
    // Whether a base address is an http address of a host that is no loopback
    // host, which the service is never called at.
    static bool IsPlainAddress(const QString& AURL);
    const TCustomerOTAKeys& Keys() const { return FKeys; }
    QString HotelCode() const { return FHotelCode; }
    // A PEM file of the authorities the service's certificate is checked against;
    // empty: the system's.
    void SetCertificateAuthorities(const QString& AFile);
    // The PEM file of the authorities every client made afterwards checks the
    // service's certificate against (an installation's own authority); empty: the
    // system's.
    static void SetDefaultCertificateAuthorities(const QString& AFile);
    // The service's error text of the last text answer that was not empty.
    QString LastErrorText() const { return FLastErrorText; }

    // Notifications: True when sent and answered with an empty text, or when the
    // account's switch is off.
    bool OTA_HotelAvailNotif(const QString& ADeltas, int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified,
                             const QString& AEchoToken);
    bool OTA_HotelBookingRuleNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId, const QString& AEchoToken);
    bool OTA_HotelRateAmountNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId, const QString& AEchoToken);
    // Under the rate amount switch: rate plans have none of their own.
    bool OTA_HotelRatePlanNotif(const QString& ADeltas, bool AGroup, int ASyncRequestId, const QString& AEchoToken);
    bool OTA_HotelInvCountNotif(const QString& ADeltas, int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified,
                                bool AGroup, int AGroupAction, const QString& AEchoToken);
    bool OTA_HotelInvAdjust(const QString& ADeltas, bool AGroup, const QString& AAdjustReason,
                            const QString& APromotionCode, bool AOneRecordPerDay, int AGroupAction,
                            const QString& AEchoToken);
    bool OTA_HotelResNotif(int AReferenceNumber, int AGuestNumber, int AAction, const QDateTime& ACancellationDate,
                           const QDateTime& AFromDate, int ACancellationNumber, const QString& AEchoToken);
    bool OTA_HotelGetMsg(const QString& ACRSConfirmationNumber, const QString& ACRSLegNumber,
                         const QString& ARequestorCode, int AMsgAction, const QDateTime& AFromDate,
                         const QDateTime& AToDate);
    bool OTA_SummerHousePortal(const QString& AEchoToken, int AAction, const QString& ADeltas);
    bool OTA_ProfileModify(int ACustomerNumber, const QString& AOldMailAddress, const QString& AEchoToken);
    // The service's Boolean.
    bool OTA_HotelStatsNotif(const QString& ADeltas, const QString& AEchoToken);
    bool OTA_ResRetrieve(const QString& AEchoToken, const QString& AId, const QString& AId_Context,
                         const QDateTime& AFromDate);
    bool OTA_PurchaseItem(const QString& AEchoToken, int AFolioType, int AFolioNumber, int APkInvoice,
                          int AAddressNumber);
    // Profile calls: False with empty outputs when switched off.
    bool OTA_ProfileCreate(int ACustomerNumber, bool ACardCreate, const QString& AEchoToken, bool ABatch,
                           bool ASynchronous, QString& AProfileInfo, int& AErrorCode, QString& AErrorText);
    struct TProfileSearch {
        int CustomerNumber = 0;
        QString ExternalCustomerNumber, CardNumber, CardType, PhoneNumber, MailAddress, FirstName, LastName, Address1,
            Address2, CityName, ZipCode, CountryCode;
        int SegmentNumber = 0;
        bool CardSearch = false;
    };
    bool OTA_ProfileRead2(const TProfileSearch& ASearch, const QString& AEchoToken, bool ABatch, QString& AProfileInfo,
                          int& AErrorCode, QString& AErrorText);
    bool OTA_CPRLookup(const QString& ACPRNumber, const QString& AEchoToken, QString& AProfile, int& AErrorCode,
                       QString& AErrorText);
    // The amount goes with its decimals and a point ("19.99"), from the money value.
    bool OTA_LoyaltyCertificateRedemption(bool AGetBalance, int ABonusPointsAmount, const TCurrency& AAmount,
                                          const QString& AEmail, const QString& ACardNumber, const QString& AExternalId,
                                          const QString& AEchoToken, TCurrency& AAmountBalance, int& AErrorCode,
                                          QString& AErrorText, QString& AOutExternalId);
    QString PullExecute(const QString& AHotelCode, const QString& AChannelName, bool AProduction,
                        const QString& AFunction, const QString& AXML);
    bool ResendXMLOutBound(const QString& AXML);
    QString OTA_BlockHotel(const QString& AUniqueID, const QString& AReason);
    bool OTA_Ping();
    bool OTA_OpenInterface();
    bool OTA_CloseInterface();
    // Not sent by this system.
    bool OTA_HotelEvent(int AReferenceNumber, int AGuestNumber, int AAction);
    bool OTA_Profile(int ACustomerNumber, const QString& AAction);
    bool OTA_ProfileRead(const QString& AEmailAddress);

    // The request envelope of an operation, as sent (tests compare it).
    QByteArray Envelope(const QString& AOperation, const TArguments& AArguments) const;
    QString Action(const QString& AOperation) const;

private:
    TSoapAnswer Call(const QString& AOperation, const TArguments& AArguments);
    // A text operation: True when the answer is empty; the text is kept otherwise.
    bool CallText(const QString& AOperation, const TArguments& AArguments);
    bool CallBool(const QString& AOperation, const TArguments& AArguments);
    void SaveToLog(int ALogType, const QString& AOperation, const QByteArray& ASoap) const;
    bool SyncAllowed(int ASyncRequestId) const { return FKeys.AllowSyncMessage && ASyncRequestId > 0; }

    QString FHotelCode;
    bool FBatch;
    TCustomerOTAKeys FKeys;
    QString FNamespace;
    bool FDoLog = false;
    bool FPlainRefused = false;
    std::unique_ptr<TSoapTransport> FTransport;
    QString FLastErrorText;
};

} // namespace vendrix
