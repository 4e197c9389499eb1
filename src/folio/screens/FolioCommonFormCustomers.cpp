// The window's customer look-ups, apart from the form: the customers' header
// cannot be read beside the dialog header the form needs.
#include "customers/addresses/AddressML.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "folio/manager/FolioMX.h"
#include "wares/PaymentData.h"
#include "folio/screens/FolioCommonForm.h"

namespace vendrix {

TColor TFolioCommonForm::HotelColorOf(int AHotelCustomerNumber)
{
    const int hotel = TCustomerFX().HotelNumberByCustomerNumber(AHotelCustomerNumber);
    return TColor(TCustomerFX::CustomerColor(hotel, ccnHotelNumber));
}

void TFolioCommonForm::CustomerEdit()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    controller->FolioMX().PaymentDataFolio().CustomerNumber =
        controller->AddressML().Address().ActiveDataset().Active()
            ? controller->AddressML().Address().ActiveDataset().FieldByName(QStringLiteral("LINK")).toInt()
            : 0;
    controller->CustomerEdit();
}

} // namespace vendrix
