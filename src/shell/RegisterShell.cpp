#include "shell/RegisterShell.h"

#include "folio/screens/FolioCommonForm.h"
#include "session/ui/SelectHotelForm.h"

namespace vendrix {

void RegisterShell()
{
    // The folio screens may not include another area's forms; the shell, which
    // brings the forms together, hands them the session's picker.
    TFolioCommonForm::InstallHotelChooser(
        [](QWidget* AParent) { return TformSelectHotel::ChooseHotelCustomerNumber(AParent); });
}

} // namespace vendrix
