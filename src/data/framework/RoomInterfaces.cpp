#include "data/framework/RoomInterfaces.h"

#include "core/ServicePoint.h"

namespace vendrix {

IRoomInterfaces::~IRoomInterfaces() = default;

bool IRoomInterfaces::AssignRogerCard(TDbState*, const QString&, const TRogerKey&)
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
