#include "core/InterfaceParams.h"

namespace vendrix {

void TInternetAccessInfo::Clear()
{
    Password.clear();
    Status = 1;
    CheckOutDateTime = QDateTime();
}

void TMakeKeyParams::Clear()
{
    Name.clear();
    Status = rsNone;
    KeyType = 0;
    RoomNumber.clear();
    GuestNumber = 0;
    PaxSetting = mkpAdults;
    ExtraParam = -1;
    HotelNumber = -1;
    Silent = true;
    Adults = 0;
    ReferenceNumber = 0;
    RogerKeyCode.clear();
    AddToQueue = false;
    Expires = QDateTime();
    RemoveKey = false;
    ArrivalDateTime = QDateTime();
    LibHandle = nullptr;
    Children2 = 0;
    Children1 = 0;
    KeyNeeded = true;
    KeyGenerated = false;
    ErrorMessage.clear();
}

void TMakeTimeloxKeyParams::Clear()
{
    RoomID = 0;
    RoomNumber.clear();
    ReferenceNumber = -1;
    GuestNumber = -1;
    FirstName.clear();
    LastName.clear();
    KeyCode.clear();
    ArrivalDate = QDateTime();
    DepartureDate = QDateTime();
    KeyType = -1;
    UserIDPath.clear();
    AddOns.clear();
    NoGUI = false;
    HotelNumber = -1;
    HotelCustomerNumber = 0;
    ErrorCode = 1;
    ErrorMessage.clear();
    PinCode.clear();
    KeyGenerated = false;
    Success = false;
    TerminalName.clear();
}

void TInterfaceParams::Clear()
{
    Form = nullptr;
    IsCopy = false;
    Status = rsNone;
    OldRoomNumber.clear();
    NewRoomNumber.clear();
    FirstName.clear();
    Lastname.clear();
    ToBeExecuted = QDateTime();
    Expires = QDateTime();
    ReferenceNumber = -1;
    GuestNumber = -1;
    LineNumber = 0;
    Adults = 0;
    Children1 = 0;
    Children2 = 0;
    PaxSetting = mkpAdults;
    SetInterfaceAction = iaCheckIn;
    Description.clear();
    State = nullptr;
    HotelNumber = -1;
    ExtraParam = -1;
    KeyCreated = false;
    KeyNeeded = true;
    CreateKey = true;
    KeyError.clear();
}

} // namespace vendrix
