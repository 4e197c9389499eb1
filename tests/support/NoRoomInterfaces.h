#pragma once
// Room interfaces for tests of a hotel without room devices: nothing is called
// or read. A test derives from it and overrides only the calls it records.

#include "data/framework/RoomInterfaces.h"

namespace vendrix {

class TNoRoomInterfaces : public IRoomInterfaces {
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
    bool MakeKeyFromParams(TMakeKeyParams&) override { return false; }
    int ReadRoomKey(int) override { return 0; }
    bool CardAuthorized(int, int) override { return false; }
};

} // namespace vendrix
