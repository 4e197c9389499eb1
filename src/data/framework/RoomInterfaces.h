#pragma once
// The room devices and outside interfaces the front-desk commands and the
// searches reach beside the key-card routines: the interface hub, the heat
// system's file, pay-TV, telephones, the interface library's dialog, internet
// access, camping cards, Roger key cards, keys from a request, key reading and
// card authorisations. The devices area installs them; until then none is
// installed, and each call answers as a hotel without that device does.

#include "core/InterfaceParams.h"
#include "data/framework/FirstSpotCommand.h"

#include <QList>
#include <QPair>
#include <QString>

class QObject;

namespace vendrix {

class TDbState;
struct TRogerKey;

class IRoomInterfaces {
public:
    virtual ~IRoomInterfaces();
    // Sends a reservation event (check-in, check-out, room move, new period) to the
    // room interfaces and key systems.
    virtual void SetInterface(TInterfaceParams& AParams) = 0;
    // True when the heat system is off or its input file exists.
    virtual bool HeatFileExists() = 0;
    virtual bool PayTVMessagePossible() = 0;
    virtual void PayTVMessageForReservation(int AReferenceNumber, int AGuestNumber) = 0;
    // AKind 0 telephone, 1 pay-TV; true when done or there is nothing to call.
    virtual bool OpenCloseRoomInterface(int ARoomNumber, bool AOpen, int AKind, int AHotelNumber) = 0;
    virtual bool OpenClosePossible(int AKind, int AHotelNumber) = 0;
    virtual bool InterfaceChoicePossible() = 0;
    // True when there is no library or room.
    virtual bool InterfaceChoiceDialog(int ARoomNumber) = 0;
    virtual bool InternetAccessExists() = 0;
    // The internet-access executer fires the command for the person it presents.
    virtual void FireInternetAccess(TCustomFirstSpotCommand& ACommand, TFirstSpotAction AAction);
    virtual void CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber) = 0;
    // With the Roger key system: its queue flushed; true on success.
    virtual bool FlushRogerKeyQueue(int AHotelCustomerNumber) = 0;
    virtual bool RemoveRogerCardsFromReservation(int AReferenceNumber, int AGuestNumber) = 0;
    // Encodes the read Roger card ACardString for the stay of AKey, writing what
    // the lock system keeps on AState inside its unit of work; true when the card
    // was assigned. Without a Roger lock system no card is assigned.
    virtual bool AssignRogerCard(TDbState* AState, const QString& ACardString, const TRogerKey& AKey);
    // A key card made from a filled request; true when made.
    virtual bool MakeKeyFromParams(TMakeKeyParams& AParams) = 0;
    // The room number read from a key card; 0 or less when none.
    virtual int ReadRoomKey(int AHotelNumber) = 0;
    // A card authorisation exists on the reservation (guest -1: any).
    virtual bool CardAuthorized(int AReferenceNumber, int AGuestNumber) = 0;

    // ---- Roger cards of a reservation, card management and swipe cards
    // The Roger cards of the reservation blocked (AActivate false) or opened again;
    // true when done or there is nothing to call.
    virtual bool DeactivateRogerCardsFromReservation(int AReferenceNumber, int AGuestNumber, bool AActivate);
    // The card templates read ACardCode as a Roger card.
    virtual bool IsRogerCard(const QString& ACardCode);
    // The reservation person the Roger card is assigned to and the card's key;
    // false when it is assigned to nobody.
    virtual bool RogerCardAssigned(const QString& ACardCode, int& AReferenceNumber, int& AGuestNumber,
                                   QString& ACardKey);
    // Takes one card back from the reservation on AState (inside its unit of
    // work), and with AFromKeySystem from the lock system too; true when done.
    virtual bool RemoveSingleRogerCard(TDbState* AState, const QString& ACardString, const QString& ACardKey,
                                       const TRogerKey& AKey, bool AFromKeySystem);
    // The Roger key list of one reservation person, modal over AOwner.
    virtual void ShowRogerKeyList(QObject* AOwner, int AReferenceNumber, int AGuestNumber);
    // An enabled card type exists (card management).
    virtual bool CardTypeEnabled();
    // The card management window over the reservation persons (AInHouse: the
    // cards go to the key puncher); false when no such window is installed.
    virtual bool ShowCardManagement(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AInHouse);
    // The swipe-card window over the reservation persons; false when none is installed.
    virtual bool ShowSwipeCards(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AAllowCardReuse);

    // ---- pin codes on the guest's cards
    enum TPinCodeResult { pcrStored, pcrReadError, pcrWriteError, pcrCardTypeDisabled };
    // ACode becomes the pin code (card type VIA Payment Adult) of the reservation
    // guest's cards, written on AState inside its unit of work; with
    // AOnlyWhenEmpty an existing code stays, with AConvertToHex the code is
    // stored as hexadecimal. Without a card manager nothing is stored and the
    // answer is pcrStored.
    virtual TPinCodeResult StorePinCode(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ACode,
                                        bool AOnlyWhenEmpty, bool AConvertToHex);
};

// A hotel without room devices: nothing to call, nothing read. The stand-in
// until a device area installs its own; a fake derives from it and overrides
// only what it records.
class TNoRoomInterfaces : public IRoomInterfaces {
public:
    // No room device to tell: only the key part runs, by the key-card routines.
    void SetInterface(TInterfaceParams& AParams) override;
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

// The routines stay the caller's; nullptr goes back to "none installed".
void SetRoomInterfaces(IRoomInterfaces* AInterfaces);
IRoomInterfaces& RoomInterfaces();

} // namespace vendrix
