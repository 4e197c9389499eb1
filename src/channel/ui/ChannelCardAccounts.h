#pragma once
// The customer card's channel accounts as the channel area serves them: the
// requestor dialog over the card's manager, whose "send on" changes the card's
// save writes in its unit of work; a committed save empties the shared account
// cache, so the next channel message uses the new settings. The hotel images
// are picked in the image selector of the hotel pictures.

#include "customers/card/CardChannel.h"

namespace vendrix {

class TChannelCardAccounts : public ICardChannelAccounts {
public:
    bool Available() const override { return true; }
    bool OTARequestorDialog(TCustomer2MX& AMX, bool ANew, TCardAccountWrite& AWrite) override;
    void AccountsSaved() override;
    std::unique_ptr<ICardImageSelector> HotelImageSelector(QWidget* AOwner, int AHotelNumber) override;
};

} // namespace vendrix
