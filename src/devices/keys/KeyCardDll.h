#pragma once
// The key encoder (key puncher) of the workstation: the key-card library
// "DllKeyCard.dll" over the driver of the setting Devices/KeyEncoder (none, the
// device line protocol of vendrix-devicesim, or a shared library with the
// library's entries). One operation per entry; each is announced, and the caller
// asks first whether the entry is exported.
//
// A library's entries on this platform: texts zero-terminated 8-bit strings,
// date-times days since 1899-12-30 as a double, booleans one byte, the message
// of MakeKeyWithRetMsg_Addon a 256-byte length-prefixed buffer.

#include "devices/libraries/DeviceDll.h"

#include <QDateTime>
#include <QStringList>

namespace vendrix {

// One request to the encoder; each entry reads the fields it takes.
struct TKeyEncoderCall {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QString Room;
    QString Name;
    QString FirstName;
    QString LastName;
    QString KeyCode; // Roger: the card's digits; Tesa: the guests' mail addresses
    QDateTime ValidFrom;
    QDateTime ValidTo;
    int KeyPuncher = -1;
    int Persons = 1;
    int KeyType = 0;
    int HotelNumber = 0;
    bool Silent = true;
    int ExtraParam = -1;
    bool AddToQueue = false;
    QString Folder;
    QString AddOns;
    bool NoGUI = true;
};

// The answer of MakeKeyWithRetMsg_Addon.
struct TKeyEncoderAnswer {
    int ResultCode = 0;
    QString Message;
};

class TKeyCardDll : public TDeviceDll {
public:
    explicit TKeyCardDll(const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TKeyCardDll"); }

    // The library's entries that this encoder has (the simulated library says
    // which it plays, asked once per link).
    bool HasEntry(const QString& AEntry);

    // The plain key systems: true when the key was made.
    bool MakeKeyRN(const TKeyEncoderCall& ACall);
    bool MakeKey(const TKeyEncoderCall& ACall);
    bool MakeKeyHN(const TKeyEncoderCall& ACall);
    // Roger: a card added to (or, with a negative room, taken from) a room.
    bool MakeRogerQueuedKey(const TKeyEncoderCall& ACall);
    bool RogerFlushQueued();
    // Tesa (negative key puncher) and TimeLox.
    TKeyEncoderAnswer MakeKeyWithRetMsgAddon(const TKeyEncoderCall& ACall);

private:
    bool CallBool(const QString& AEntry, const TKeyEncoderCall& ACall);
    QJsonObject Simulate(const QString& AEntry, const TKeyEncoderCall& ACall);

    QStringList FSimulatedEntries;
    bool FEntriesAsked = false;
};

namespace KeyEncoder {
// The process-wide encoder made from the workstation's settings on first use.
TKeyCardDll& Encoder();
// Whether the workstation names a key encoder.
bool Configured();
// The settings are read again on next use (tests, a changed settings file).
void Forget();
} // namespace KeyEncoder

} // namespace vendrix
