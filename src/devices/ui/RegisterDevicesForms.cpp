#include "devices/ui/RegisterDevicesForms.h"

#include "devices/cards/SwipeCardMX.h"
#include "folio/screens/FolioSwipeCards.h"

namespace vendrix {

namespace {

// The card strings of the controller's owners' active links, each once.
QStringList OwnersCards(const TSwipeCardXX& AController)
{
    std::unique_ptr<TSwipeCardMX> manager;
    if (AController.MemberOf() == scmFolio)
        manager = std::make_unique<TSwipeCardFolioMX>();
    else
        manager = std::make_unique<TSwipeCardReservationMX>();
    for (const auto& key : AController.Keys())
        manager->AddPrimaryKey(key.First, key.Second, key.HotelCustomerNumber);
    manager->RefreshData();
    QStringList cards;
    for (const TSwipeCardLink& link : manager->Links())
        if (!cards.contains(link.CardString))
            cards << link.CardString;
    return cards;
}

} // namespace

void RegisterDevicesForms()
{
    TSwipeCardXX::InstallCardReader(&OwnersCards);
}

} // namespace vendrix
