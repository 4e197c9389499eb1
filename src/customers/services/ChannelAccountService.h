#pragma once
// What the customer register asks the channel area: the default product of a
// hotel's channel account, the hotel's code at the loyalty chain's requestor, and
// a channel code mapped to a local key. The channel tables themselves
// (CustomerOTA, OTARequestor) are read through their generated business objects.

#include "core/ServicePoint.h"

#include <QString>

namespace vendrix {

// The function of a channel account, stored by its ordinal (CustomerOTA.OTAFunctionKind);
// ofkBestWestern is the account of the loyalty chain's reservation system.
enum TOTAFunctionKind { ofkNone, ofkDalvor, ofkBestWestern, ofkCommon };
// The kind of a channel code alias, stored by its ordinal (OTAAliases.Kind).
enum TOTAAliasKind {
    oakRoomType,
    oakRate,
    oakCountryCode,
    oakSplitBill,
    oakSegment,
    oakPointOfSale,
    oakBookingChannel,
    oakCurrency,
    oakCancellationCode,
    oakPaymentType,
    oakGuestType,
    oakWare,
    oakCreditCardType,
    oakNewsletter,
    oakCardType,
    oakHallType,
    oakBookStatusType,
    oakRoom,
    oakTable,
    oakNoType,
};

class IChannelAccountService {
public:
    virtual ~IChannelAccountService() = default;
    // The default product of the hotel's channel account of that function; 0 when none.
    virtual int GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction) = 0;
    // The hotel's code at the loyalty chain's requestor and that requestor's id;
    // empty and -1 when the hotel has no such account.
    virtual QString GetPropertyId(int AHotelCustomerNumber, int& ARequestorId) = 0;
    // The local key of a channel code of the kind for the requestor (any reference
    // when AReference is -1); -1 when unmapped.
    virtual int OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int AReference, int ARequestorID) = 0;
};

class TNoChannelAccountService : public IChannelAccountService {
public:
    static constexpr const char* kServiceName = "customers: channel accounts";
    static constexpr const char* kServiceOwner = "channel";
    int GetDefaultProductByCustomerNumber(int, TOTAFunctionKind) override { return 0; }
    QString GetPropertyId(int, int& ARequestorId) override
    {
        ARequestorId = -1;
        return {};
    }
    int OTAToOrvanta(const QString&, TOTAAliasKind, int, int) override { return -1; }
};

using TChannelAccountService = TServiceInterface<IChannelAccountService, TNoChannelAccountService>;

} // namespace vendrix
