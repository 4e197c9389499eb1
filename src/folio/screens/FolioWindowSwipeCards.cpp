/*
 * Opens the swipe card window for the current folio, passing on the keys read from the folio's
 * record, and does nothing when the button is disabled or no card keys exist.
 */
#include "data/sets/BasicClient.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioSwipeCards.h"
#include "folio/screens/FolioWindow.h"
#include "folio/store/FolioFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TMDIfolio::SwipeCardButtonClick()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !SwipeCardButton->isEnabled())
        return;
    TFolioMX& manager = controller->FolioMX();
    TDataSet& folio = manager.Folio().ActiveDataset();
    // An inactive or empty dataset has no fields to read, so the reference falls back to 0 and the
    // guest to -1.
    const bool row = folio.Active() && !folio.IsEmpty();
    const int reference = row ? folio.FieldByName(QStringLiteral("ReferenceNumber")).toInt() : 0;
    const int guest = row ? folio.FieldByName(QStringLiteral("GuestNumber")).toInt() : -1;
    std::unique_ptr<TSwipeCardXX> cards = TSwipeCardXX::ForFolio(GetFolioType(), manager.FolioId(), reference, guest,
                                                                 manager.HotelCustomerNumber());
    if (!cards || !cards->HasKeys())
        return;
    // Set before the window is shown, so that it opens with the hotel's rule.
    cards->AllowCardReuse = THotelSetupTX::SettingBool(hsSwipeCardAllowCardReuse, 0);
    cards->ShowWindow(this);
}

} // namespace vendrix
