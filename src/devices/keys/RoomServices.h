#pragma once
// The room devices of the front desk's events and list items (RoomDevices.h for
// the devices themselves).
//
// SetInterface tells every room device of a reservation event (check-in,
// check-out, room move, new period), in this order and each only when it is on:
// the heat system, the energy meters, the consumption meters, the check-in/out
// interface, and last the key part (InterfaceRoutines.h). A demonstration
// database reaches only the key part. Every step is tried even when one before
// it failed; each outcome is logged, and the first failure is raised to the
// caller once all were tried. The busy announcement ends in any case.
//
// The list items' checks (pay-TV messages, telephone and pay-TV open/close, the
// interface's own dialog) keep their answer until the workstation's device
// settings change; open and close find their device and interface again before
// they call, so a kept answer never makes them silently do nothing. Room number
// 0 or below, or no device, is "nothing was called": false, never success.
// Neither a password nor a phone number is written to the log.

#include "core/CodeTexts.h"
#include "core/InterfaceParams.h"
#include "data/framework/FirstSpotCommand.h"

#include <QHash>
#include <QString>

class QObject;

namespace vendrix {

enum TBooleanCachType { bctUnknown, bctFalse, bctTrue };

// Answers by name: "_" unknown, "0" false, "1" true.
class TBooleanCach {
public:
    bool Active = true;
    bool IsUnknown(const QString& APropName) const;
    TBooleanCachType GetAsValue(const QString& APropName) const;
    void SetAsValue(const QString& APropName, TBooleanCachType AValue);
    bool GetAsBoolean(const QString& APropName) const { return GetAsValue(APropName) == bctTrue; }
    void SetAsBoolean(const QString& APropName, bool AValue) { SetAsValue(APropName, AValue ? bctTrue : bctFalse); }
    void Clear() { FValues.clear(); }

private:
    QHash<QString, QChar> FValues;
};

// The same by name and hotel (the key is the name followed by the hotel number).
class TInterfaceBooleanCach : public TBooleanCach {
public:
    bool IsUnknown(const QString& APropName, int AHotelNumber) const
    {
        return TBooleanCach::IsUnknown(Key(APropName, AHotelNumber));
    }
    TBooleanCachType GetAsValue(const QString& APropName, int AHotelNumber) const
    {
        return TBooleanCach::GetAsValue(Key(APropName, AHotelNumber));
    }
    void SetAsValue(const QString& APropName, int AHotelNumber, TBooleanCachType AValue)
    {
        TBooleanCach::SetAsValue(Key(APropName, AHotelNumber), AValue);
    }
    bool GetAsBoolean(const QString& APropName, int AHotelNumber) const
    {
        return TBooleanCach::GetAsBoolean(Key(APropName, AHotelNumber));
    }
    void SetAsBoolean(const QString& APropName, int AHotelNumber, bool AValue)
    {
        TBooleanCach::SetAsBoolean(Key(APropName, AHotelNumber), AValue);
    }

private:
    static QString Key(const QString& APropName, int AHotelNumber) { return APropName + QString::number(AHotelNumber); }
};

namespace InterfaceRoutines {
// The reservation event to every room device; raises the first failure after
// every step was tried.
void SetInterface(TInterfaceParams& AParams);

// True on a demonstration database, with the heat system off, or when its input file exists.
bool HeatFileExists();

bool PayTVMessagePossible();
// The library's message editor for the in-house guest's room; another status or
// no room is told over ACenterOver. Raises when the library refuses.
void PayTVMessage(QObject* ACenterOver, TReservationStatus AStatus, const QString& ARoomNumber,
                  const QString& AReservationText, const QString& AGuestName, int AHotelNumber);
void PayTVMessage(QObject* ACenterOver, int AReferenceNumber, int AGuestNumber);

// AKind 0 telephone, 1 pay-TV.
bool OpenClosePossible(int AKind, int AHotelNumber);
// True when the device opened or closed the room; false when nothing was called
// or the device refused (told to the user).
bool OpenCloseRoomInterface(int ARoomNumber, bool AOpen, int AKind, int AHotelNumber);
bool TCPCheckIOByChoicePossible();
// The interface's own dialog for the room; false when nothing was called.
bool TCPCheckIOByChoice(int ARoomNumber);

bool InternetAccessDLLExists();
// Opens, modifies or closes the internet access of the command's guest, when
// the room has internet; the password comes back as the command's phone overwrite.
void FireInternetAccess(TCustomFirstSpotCommand& ACommand, TFirstSpotAction AAction);

// The kept answers (tests look at them).
TInterfaceBooleanCach& Answers();
} // namespace InterfaceRoutines

} // namespace vendrix
