#pragma once
// The parameter records that front-desk commands hand to the key-card, room
// interface and internet access components. A caller clears a record, fills what
// its action needs and passes it on; Clear gives each field its starting value
// (several numbers start at -1, meaning "not chosen", and a key is wanted unless
// said otherwise).

#include "core/CodeTexts.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace vendrix {

class TDbState;

enum TMakeKeyPax { mkpAdults, mkpAdultsChildren1, mkpAdultsChildren2, mkpAdultsChildren12, mkpOne };
enum TSetInterfaceAction { iaCheckIn, iaCheckOut, iaMoveRoom, iaChangePeriod, iaCheckInNoKey };

struct TInternetAccessInfo {
    QString Password;
    qint16 Status;
    QDateTime CheckOutDateTime;

    TInternetAccessInfo() { Clear(); }
    void Clear();
};

struct TMakeKeyParams {
    QString Name;
    TReservationStatus Status;
    int KeyType;
    QString RoomNumber;
    int GuestNumber;
    TMakeKeyPax PaxSetting;
    int ExtraParam;
    int HotelNumber;
    bool Silent;
    int Adults;
    int ReferenceNumber;
    QString RogerKeyCode;
    bool AddToQueue;
    QDateTime Expires;
    bool RemoveKey;
    QDateTime ArrivalDateTime;
    void* LibHandle; // a loaded driver library; Clear forgets it without unloading
    int Children2;
    int Children1;
    bool KeyNeeded;
    bool KeyGenerated;
    // Out: why no key was made (empty when one was).
    QString ErrorMessage;

    TMakeKeyParams() { Clear(); }
    void Clear();
};

struct TMakeTimeloxKeyParams {
    int RoomID;
    QString RoomNumber;
    int ReferenceNumber;
    int GuestNumber;
    QString FirstName;
    QString LastName;
    QString KeyCode;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    int KeyType;
    QString UserIDPath;
    QString AddOns;
    bool NoGUI;
    int HotelNumber;
    int HotelCustomerNumber;
    // The result fields report a failure until a driver fills them.
    int ErrorCode;
    QString ErrorMessage;
    QString PinCode;
    bool KeyGenerated;
    bool Success;
    QString TerminalName;

    TMakeTimeloxKeyParams() { Clear(); }
    void Clear();
};

struct TInterfaceParams {
    QObject* Form; // the calling window; not owned
    bool IsCopy;
    TReservationStatus Status;
    QString OldRoomNumber;
    QString NewRoomNumber;
    QString FirstName;
    QString Lastname;
    QDateTime ToBeExecuted;
    QDateTime Expires;
    int ReferenceNumber;
    int GuestNumber;
    int LineNumber;
    int Adults;
    int Children1;
    int Children2;
    TMakeKeyPax PaxSetting;
    TSetInterfaceAction SetInterfaceAction;
    QString Description;
    TDbState* State; // the connection state to work in; not owned
    int HotelNumber;
    int ExtraParam;
    bool KeyCreated;
    bool KeyNeeded;
    bool CreateKey;
    // Out: why no key was made (empty when one was).
    QString KeyError;

    TInterfaceParams() { Clear(); }
    void Clear();
};

} // namespace vendrix
