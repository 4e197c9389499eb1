#include "data/framework/RoomInterfaces.h"

#include "core/ServicePoint.h"
#include "data/framework/BaseNativeComponent.h"

namespace vendrix {

IRoomInterfaces::~IRoomInterfaces() = default;

bool IRoomInterfaces::AssignRogerCard(TDbState*, const QString&, const TRogerKey&)
{
    return false;
}

TCustomFirstSpotCommand::~TCustomFirstSpotCommand() = default;

void TNoRoomInterfaces::SetInterface(TInterfaceParams& AParams)
{
    // Without CreateKey the event is dropped here, since there is no other device to notify.
    if (AParams.CreateKey)
        KeyCardRoutines().MakeKeyCardForParams(AParams);
}

void IRoomInterfaces::FireInternetAccess(TCustomFirstSpotCommand&, TFirstSpotAction) {}

bool IRoomInterfaces::DeactivateRogerCardsFromReservation(int, int, bool)
{
    return true;
}

bool IRoomInterfaces::IsRogerCard(const QString&)
{
    return false;
}

bool IRoomInterfaces::RogerCardAssigned(const QString&, int&, int&, QString&)
{
    return false;
}

bool IRoomInterfaces::RemoveSingleRogerCard(TDbState*, const QString&, const QString&, const TRogerKey&, bool)
{
    return false;
}

void IRoomInterfaces::ShowRogerKeyList(QObject*, int, int) {}

bool IRoomInterfaces::CardTypeEnabled()
{
    return false;
}

IRoomInterfaces::TPinCodeResult IRoomInterfaces::StorePinCode(TDbState*, int, int, const QString&, bool, bool)
{
    return pcrStored;
}

bool IRoomInterfaces::ShowCardManagement(QObject*, const QList<QPair<int, int>>&, bool)
{
    return false;
}

bool IRoomInterfaces::ShowSwipeCards(QObject*, const QList<QPair<int, int>>&, bool)
{
    return false;
}

namespace {

TServicePoint<IRoomInterfaces*> installed("data: room interfaces", "devices");

} // namespace

void SetRoomInterfaces(IRoomInterfaces* AInterfaces)
{
    installed.Install(AInterfaces);
}

IRoomInterfaces& RoomInterfaces()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static TNoRoomInterfaces none;
    IRoomInterfaces* interfaces = installed.Get();
    // A reference obtained before a later SetRoomInterfaces still points at the earlier object.
    return interfaces ? *interfaces : none;
}

} // namespace vendrix
