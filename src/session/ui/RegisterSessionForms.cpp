#include "session/ui/RegisterSessionForms.h"

#include "core/ui/FormRegistry.h"
#include "session/ui/SelectHotelForm.h"

namespace vendrix {

void RegisterSessionForms()
{
    // The hotel picker over the chain's hotels, as the folio windows open it.
    TFormRegistry::Register(
        QStringLiteral("TformSelectHotel"),
        {{"TFolioSaleTableForm", "aMoveTransToOtherHotel", false, "a master login, on a chosen line"}},
        [](QWidget* parent) { return new TformSelectHotel(parent); });
}

} // namespace vendrix
