#pragma once
// The channel accounts as the customer register asks for them.

#include "customers/services/ChannelAccountService.h"

namespace vendrix {

class TChannelAccounts : public IChannelAccountService {
public:
    int GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind AOTAFunction) override;
    QString GetPropertyId(int AHotelCustomerNumber, int& ARequestorId) override;
    int OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int AReference, int ARequestorID) override;
};

} // namespace vendrix
