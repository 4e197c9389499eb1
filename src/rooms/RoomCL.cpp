/*
 * Turns the setting for locked allocations into an answer code, asking or informing the user where
 * the setting calls for it, and derives the permission to move from that code alone.
 */
#include "rooms/RoomCL.h"

#include "core/Dialog.h"
#include "rooms/RoomKL.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

namespace vendrix {

bool TRoomCL::DoMoveRoomWhenLocked(QObject* ACallingForm, bool AMultiSelect, int& AAnswer)
{
    // Set before the switch because the default branch assigns nothing; an unknown setting thus
    // leaves a defined answer that the final test accepts.
    AAnswer = mrNone;
    switch (THotelSetupTX::SettingInt(hsAllocationLockHandling, 0)) {
    case 0:
        AAnswer = mrYesToAll;
        break;
    case 1: {
        TMsgDlgButtons buttons{mbYes, mbNo};
        if (AMultiSelect)
            buttons.Include(mbNoToAll).Include(mbYesToAll);
        AAnswer = TDialog::MessageDLGCenter(ACallingForm, TRoomKL::AllocationLockedQuestion(), mtConfirmation, buttons,
                                            0);
        break;
    }
    case 2:
        TDialog::MessageDLGCenter(ACallingForm, TRoomKL::AllocationLockedNotice(), mtInformation, TMsgDlgButtons{mbOK},
                                  0);
        AAnswer = mrNoToAll;
        break;
    default:
        break;
    }
    return AAnswer == mrNone || AAnswer == mrYes || AAnswer == mrYesToAll;
}

} // namespace vendrix
