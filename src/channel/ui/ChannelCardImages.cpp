#include "channel/ui/ChannelCardAccounts.h"
#include "channel/ui/FrmImageSelector.h"

#include <QPointer>

namespace vendrix {

namespace {

// The card's hotel images in the image selector of the hotel pictures, made once
// for the card.
class TCardHotelImageSelector : public ICardImageSelector {
public:
    TCardHotelImageSelector(QWidget* AOwner, int AHotelNumber)
        : FForm(new TFrmImageSelector(AOwner, AHotelNumber, oitHotel))
    {
    }
    ~TCardHotelImageSelector() override { delete FForm.data(); }
    void Execute(int AObjectNumber, int AHotelNumber) override
    {
        if (FForm)
            FForm->Execute(AObjectNumber, AHotelNumber);
    }

private:
    QPointer<TFrmImageSelector> FForm;
};

} // namespace

std::unique_ptr<ICardImageSelector> TChannelCardAccounts::HotelImageSelector(QWidget* AOwner, int AHotelNumber)
{
    return std::make_unique<TCardHotelImageSelector>(AOwner, AHotelNumber);
}

} // namespace vendrix
