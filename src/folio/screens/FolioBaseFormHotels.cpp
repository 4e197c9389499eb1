// Kept apart: the customer queries' header and the dialogs' header both name a
// clean-up report.

#include "folio/screens/FolioBaseForm.h"

#include "customers/CustomerFX.h"

namespace vendrix {

bool TFolioBaseForm::SingleHotel()
{
    TDataSet& hotels = TCustomerFX::SharedHotels().ActiveDataset();
    return hotels.Active() && hotels.RecordCount() == 1;
}

} // namespace vendrix
