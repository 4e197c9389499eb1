#pragma once
// The popup menu of the front desk's working list: its fifty-one entries (texts,
// the booking function each needs and the rule of its own each may have), the
// entries of each mode in their order, and which of them a user sees. An entry
// shows only when the user has its right and its own rule holds; its action
// checks the right again. Separators never open the menu, follow one another or
// close it.
//
// The texts are read once and again after a change of language
// (TMultiPurposeRAH in the process-wide handler list).

#include "core/Translation.h"
#include "reservations/selections/ReservationSearchTL.h"
#include "session/LoginInfo.h"

#include <QList>
#include <QString>

#include <functional>

namespace vendrix {

enum TMultiPurposeMenuEntry : int {
    mpmTodo = 1,
    mpmAllocate = 2,
    mpmChange = 3,
    mpmCheckIn = 4,
    mpmCheckOut = 5,
    mpmCancel = 6,
    mpmRemoveAllocation = 7,
    mpmEditNote = 8,
    mpmCustomizeColumns = 9,
    mpmFullExpand = 10,
    mpmSeparator = 11,
    mpmFiltering = 12,
    mpmLetter = 13,
    mpmNewPinCode = 14,
    mpmMakeNewKey = 15,
    mpmCopyOfKey = 16,
    mpmRemoveKey = 17,
    mpmDeactivateKey = 18,
    mpmActivateKey = 19,
    mpmFlushRogerQueue = 20,
    mpmListKey = 21,
    mpmPayTVMessages = 22,
    mpmChangeMainRes = 23,
    mpmCopy = 24,
    mpmOpenTelephone = 25,
    mpmCloseTelephone = 26,
    mpmOpenPayTV = 27,
    mpmClosePayTV = 28,
    mpmOpenClose = 29,
    mpmUndoCheckIn = 30,
    mpmBookTable = 31,
    mpmManageCards = 32,
    mpmRoomsPrice = 33,
    mpmRooms = 34,
    mpmLabels = 35,
    mpmNameTags = 36,
    mpmRegistrationCard = 37,
    mpmOpenReservation = 38,
    mpmOpenInternet = 39,
    mpmModifyInternet = 40,
    mpmCloseInternet = 41,
    mpmCampingCard = 42,
    mpmSetLock = 43,
    mpmRemoveLock = 44,
    mpmSwipeCard = 45,
    mpmCourseCertificate = 46,
    mpmFilterOnRef = 47,
    mpmTabletRegistration = 48,
    mpmPrecharge = 49,
    mpmPrintTickets = 50,
};

namespace TMultiPurposeKL {

constexpr int kMenuTextCount = 51;
// The entry's text in the language now in use (index 0 and unknown ones: empty).
QString MenuText(int AIndex);
void ReloadTexts();
// The booking function (area afExecBooking) whose right the entry needs.
int MenuFunction(int AIndex);
// The entries of the mode in menu order (an empty list for a mode without menu).
QList<int> MenuEntries(TMultiPurposeFunctionMode AMode);

} // namespace TMultiPurposeKL

class TMultiPurposeRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TMultiPurposeKL::ReloadTexts(); }
};

// What decides the entries when the menu is built.
struct TMultiPurposeMenuConditions {
    // The user's right to a booking function.
    std::function<TAccessLevel(int AFunction)> Access;
    bool VendrixDisabled = false;
    int KeySystem = 0;
    bool KeyCardLibrary = false;
    bool PayTVMessages = false;
    bool AdvancedInterfaceDialog = false;
    // The telephone interface opens and closes rooms.
    bool TelephoneOpenClose = false;
    // The interface library offers its choice dialog.
    bool InterfaceChoice = false;
    bool TableBooking = false;
    bool CardTypeEnabled = false;
    bool InternetAccess = false;
    bool TabletRegistration = false;

    // The signed-in user's rights, the hotel's settings (of AHotelCustomerNumber)
    // and the room interfaces installed.
    static TMultiPurposeMenuConditions Current(int AHotelCustomerNumber);
};

// The user may run the entry: read-write, or read-only on a function that does
// not change a stay (every function but 2, 7, 11 and 14).
bool MultiPurposeMenuRight(int AIndex, const std::function<TAccessLevel(int)>& AAccess);
// The entries shown, in order.
QList<int> BuildPopupMenu(TMultiPurposeFunctionMode AMode, const TMultiPurposeMenuConditions& AConditions);

} // namespace vendrix
