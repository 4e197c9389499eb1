/*
 * Turns a folio into the owner key for its swipe cards and passes the controller to whatever
 * window is installed. ForFolio picks the member kind and the key; ShowWindow fetches the window
 * at each call, so it may be installed after the controller was made.
 */
#include "folio/screens/FolioSwipeCards.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {

// The key-card area's window that reads swiped cards onto the owners; without it
// the folio window opens nothing.
TServicePoint<TSwipeCardXX::TWindow> swipeCardWindow("folio/screens: swipe card reader", "devices");

} // namespace

TSwipeCardXX::TSwipeCardXX(TSwipeCardMember AMember) : FMember(AMember) {}

bool TSwipeCardXX::SupportedFolio(TFolioType AFolioType)
{
    return AFolioType == ftInvoice || AFolioType == ftRoom || AFolioType == ftHall;
}

std::unique_ptr<TSwipeCardXX> TSwipeCardXX::ForFolio(TFolioType AFolioType, int AFolioNumber, int AReferenceNumber,
                                                     int AGuestNumber, int AHotelCustomerNumber)
{
    if (!SupportedFolio(AFolioType))
        return nullptr;
    if (AFolioType == ftInvoice) {
        auto controller = std::make_unique<TSwipeCardXX>(scmFolio);
        // A number of 0 or less adds no key, yet the controller is still returned; HasKeys tells
        // the two cases apart.
        if (AFolioNumber > 0)
            controller->AddKey({AFolioNumber, -1, AHotelCustomerNumber});
        return controller;
    }
    auto controller = std::make_unique<TSwipeCardXX>(scmReservation);
    if (AReferenceNumber > 0)
        controller->AddKey({AReferenceNumber, AGuestNumber, AHotelCustomerNumber});
    return controller;
}

QString TSwipeCardXX::ManagerClassName() const
{
    return FMember == scmFolio ? QStringLiteral("TSwipeCardFolioMX") : QStringLiteral("TSwipeCardReservationMX");
}

bool TSwipeCardXX::ShowWindow(QWidget* AParent)
{
    // Held as a copy, so the function stays alive during the call even if the window is replaced
    // meanwhile.
    const TWindow window = swipeCardWindow.Get();
    if (!window)
        return false;
    window(AParent, *this);
    return true;
}

void TSwipeCardXX::InstallWindow(TWindow AWindow)
{
    swipeCardWindow.Install(std::move(AWindow));
}

} // namespace vendrix
