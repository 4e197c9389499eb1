#include "data/framework/RoomInterfaces.h"

#include "core/ServicePoint.h"

namespace vendrix {

IRoomInterfaces::~IRoomInterfaces() = default;

bool IRoomInterfaces::AssignRogerCard(TDbState*, const QString&, const TRogerKey&)
{
    return false;
}

TCustomFirstSpotCommand::~TCustomFirstSpotCommand() = default;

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

// A hotel without room devices: nothing to call, nothing read.
class TNoRoomInterfaces final : public IRoomInterfaces {
public:
    void SetInterface(TInterfaceParams&) override {}
    bool HeatFileExists() override { return true; }
    bool PayTVMessagePossible() override { return false; }
    void PayTVMessageForReservation(int, int) override {}
    bool OpenCloseRoomInterface(int, bool, int, int) override { return true; }
    bool OpenClosePossible(int, int) override { return false; }
    bool InterfaceChoicePossible() override { return false; }
    bool InterfaceChoiceDialog(int) override { return true; }
    bool InternetAccessExists() override { return false; }
    void CheckInCampingCard(int, int, int, int) override {}
    bool FlushRogerKeyQueue(int) override { return true; }
    bool RemoveRogerCardsFromReservation(int, int) override { return true; }
    bool MakeKeyFromParams(TMakeKeyParams& AParams) override
    {
        AParams.KeyGenerated = false;
        return false;
    }
    int ReadRoomKey(int) override { return 0; }
    bool CardAuthorized(int, int) override { return false; }
};

TServicePoint<IRoomInterfaces*> installed("data: room interfaces", "devices");

} // namespace

void SetRoomInterfaces(IRoomInterfaces* AInterfaces)
{
    installed.Install(AInterfaces);
}

IRoomInterfaces& RoomInterfaces()
{
    static TNoRoomInterfaces none;
    IRoomInterfaces* interfaces = installed.Get();
    return interfaces ? *interfaces : none;
}

} // namespace vendrix
