#pragma once
// The channel accounts (CustomerOTA): one row per hotel and channel. The channel
// link works from TCustomerOTAKeys, a record built from a row and enriched with the
// hotel's number and currency, the channel's code and rate-level channel and the
// allotment of the channel's customer. SharedOTAKeys keeps the records of all
// accounts for the life of the process (the sender threads read it too); saving or
// deleting an account empties it, so the next reader sees the change.
//
// The password of an account is stored sealed (core/SealedText.h: a secretbox
// with a random nonce under a key derived from the installation's key file) and
// is opened only to be sent (PlainPassword). Rows written before hold it in the
// installation's deterministic cipher (core/TextCipher.h): still read, and sealed
// anew at their next save.

#include "core/Currency.h"
#include "customers/services/ChannelAccountService.h"
#include "schema/fx/BaseCustomerOTAFX.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"

#include <QList>
#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

enum TOTACommissionKind { ockOrvanta, ockXML, ockBoth };
enum TOTAAvailabilityType { oatRoomType, oatAllotment, oatFilter, oatAllowOverbooking, oatPrioritized };
// The message groups of the channel link.
enum TOTARootGroup {
    orgNone,
    orgHotelResNotif,
    orgHotelBookingRule,
    orgHotelInvAdjust,
    orgHotelInvCountNotif,
    orgHotelRateAmountNotif,
    orgHotelAvailNotif,
    orgHotelGetMsg,
    orgSync,
    orgProfileModifyNotif,
    orgPullReservation,
    orgSummerHousePortal,
    orgPurchaseItem,
    orgPullRate,
    orgStatsNotif,
};

// One channel account in memory. Start every record zeroed: the builders fill
// only what they know.
struct TCustomerOTAKeys {
    int HotelCustomerNumber = 0;
    int RequestorID = 0;
    QString RequestorChannelID;
    int CustomerID = 0;
    TChosenType CustomerType = ctDummy;
    TOTAAvailabilityType AvailabilityType = oatRoomType;
    int HotelNumber = 0;
    int AvailabilityID = 0;
    QString HotelName;
    QString UserName;
    // Enciphered as stored; PlainPassword() gives the text to send.
    QString Password;
    bool HTNGHeaderActive = false;
    QString PostingURL;
    bool UpdateRealTime = false;
    QString HotelCode;
    QString HTNGFromSystemID;
    QString HTNGToSystemID;
    int AttentionLinkID = 0;
    QString AttentionName;
    TChosenType AttentionType = ctDummy;
    TOTACommissionKind CommissionKind = ockOrvanta;
    int RateLevelChannelId = 0;
    bool RateChildRelativeToAdult = false;
    int RateNumberOfAdult = 0;
    int RateNumberOfChild1 = 0;
    int RateNumberOfChild2 = 0;
    bool RateElementPerPax = false;
    bool InventoryAllocated = false;
    bool OverBooking = false;
    TOTAFunctionKind OTAFunctionKind = ofkNone;
    QString OrvantaDirectServiceURL;
    QString XMLTargetNameSpace;
    int FK_DefaultProductNumber = 0;
    int FK_DefaultDayProductNumber = 0;
    int FK_DefaultRoomType = 0;
    int FK_DefaultTurnawayCode = 0;
    int FK_DefaultExtra = 0;
    bool HotelResNotifSend = false;
    bool HotelBookingRuleSend = false;
    bool HotelInvAdjustSend = false;
    bool HotelInvCountNotifSend = false;
    bool HotelRateAmountNotifSend = false;
    bool HotelAvailNotifSend = false;
    bool HotelGetMsgSend = false;
    bool AllowSyncMessage = false;
    bool AdultChildSynchronous = false;
    bool CentralizedAllotment = false;
    int AdultRateToSend = 0;
    bool InventoryPerCountType = false;
    int FK_RoomTypeDifferential = 0;
    int YPSingleRateNumberOfRooms = 0;
    bool SendRoomTypeAvailability = false;
    bool AlwaysPostInvCountNotif = false;
    int DaysToSend = 0;
    bool RateAmountAsRatePlanNotif = false;
    int OTA_HotelResNotifBeforeArrDays = 0;
    bool OutboundPerDay = false;
    bool OrvantaDirectCheckoutSMS = false;
    bool ProfileModifyNotifSend = false;
    bool OutboundOverbookData = false;
    int FK_Payment = 0;
    int FK_PaymentInhouse = 0;
    double BonusPointRatio = 0;
    bool LoyaltyCertificateRedemptionSend = false;
    bool ReadRQCPRSend = false;
    bool ProfileCreateNotifSend = false;
    bool ProfileReadNotifSend = false;
    bool PullReservationSend = false;
    bool RateIncludeRelated = false;
    bool LoyaltyCertificateRedemptionNoNegativ = false;
    bool HotelResNotifAddHalls = false;
    bool SummerHousePortalSend = false;
    bool PurchaseItemSend = false;
    bool PullRateSend = false;
    bool StatsNotifSend = false;
    TCurrency HotelCurrencyRate;
    int HotelCurrencyID = 0;
    QString HotelCurrencyCode;
    int HotelCountryID = 0;
    QString AltResNoPostfix;

    TAddressType CustomerAddressType() const { return OwnAddressType(CustomerType); }
    TAddressType AttentionAddressType() const { return OwnAddressType(AttentionType); }
    // The password opened (or, in the earlier form, deciphered) with the
    // installation's key; only the sender asks.
    QString PlainPassword() const;
    // Stores APassword sealed, any Unicode text; empty stays empty. Raises when
    // the sealed form is longer than the column holds.
    void SetPlainPassword(const QString& APassword);
    // A stored password as it is to be written: a sealed or empty one as it is,
    // one of the earlier form sealed anew.
    static QString Resealed(const QString& AStored);
};

class TCustomerOTAFX : public TBaseCustomerOTAFX {
public:
    explicit TCustomerOTAFX(TDbState* AState = nullptr);

    // The account with that hotel code and, when ARequestorCode is not empty, with
    // the requestor of that code; the "not found" record when there is none.
    static TCustomerOTAKeys CustomerByOTAHotelCode(const QString& AHotelCode, const QString& ARequestorCode);
    // The records of all accounts, in key order.
    static QList<TCustomerOTAKeys> GetKeys();
    // The cached record of the first account with exactly that hotel code; AKeys is
    // left as given when there is none. Safe from any thread.
    static void SharedOTAKeys(const QString& AHotelCode, TCustomerOTAKeys& AKeys);
    // Empties the cache; the next SharedOTAKeys reads the table again.
    static void InvalidateSharedKeys();
    // The default room product of the first account of the hotel customer and
    // function; 0 when none.
    static int GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction);
    // The hotel code of the first such account (empty when none); True when the
    // trimmed code is not empty.
    static bool GetHotelCodeByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction, QString& AHotelCode);

    // The accounts of one message group with their channel's company name
    // (OTACompanyName): those whose switch of the group is on, and for inventory
    // counts with AOnlyCentralized also centralized allotment; orgNone and
    // orgProfileModifyNotif list every account.
    static void SelectByOTARootGroup(TBaseQuery& AQuery, TOTARootGroup ARootGroup, bool AOnlyCentralized);
    // The accounts beside the OTA log, with their channel's trimmed code
    // (OTARequestorId); of one hotel customer when AHotelNumber is 0 or more.
    static void SelectForOtaLogList(TBaseQuery& AQuery, int AHotelNumber);

    // The accounts whose send switch of a kind of message is on, by requestor and
    // channel customer; of that hotel customer when 0 or more, of that requestor
    // only (ARequestorId 0 or more) or of all but one (ARequestorIdExclude).
    enum TAccountSwitch {
        asHotelResNotif,
        asLoyaltyRedemption,
        asProfileRead,
        asCPRRead,
        asProfileModify,
        asProfileCreate
    };
    struct TAccountRow {
        QString HotelCode;
        int CustomerNumber = 0;
        int RequestorID = 0;
        int CustomerID = 0;
        bool NoNegativeRedemption = false;
    };
    static QList<TAccountRow> AccountsWith(TAccountSwitch ASwitch, int AHotelCustomerNumber = -1, int ARequestorId = -1,
                                           int ARequestorIdExclude = -1, TDbState* AState = nullptr);

    // Writes the account of AKeys (key: hotel customer, channel customer,
    // requestor), inserting it when it is new, in AState's unit of work; the cache
    // is emptied.
    static void Save(TDbState* AState, const TCustomerOTAKeys& AKeys);
    static void Delete(TDbState* AState, int AHotelCustomerNumber, int ACustomerID, int ARequestorID);

    // The account's drop-down lists, each of number and text, binding :Owner:
    // the hotel's live products without the groups' (owner: the hotel's customer
    // number), the live turn-away codes (no owner), the hotel's room types
    // (owner: the hotel number) and the live contact persons of a customer.
    enum TAccountList { alProducts, alTurnawayCodes, alRoomTypes, alContactPersons };
    static QString ListStatement(TAccountList AList);

private:
    // The "not found" record: the fields every reader tests, set to their
    // neutral values; AKeys' other fields stay.
    static void FillNotFound(TCustomerOTAKeys& AKeys);
    // The record of the current row of AAccounts.
    static TCustomerOTAKeys ToKeys(const TBaseQuery& AAccounts);
};

} // namespace vendrix
