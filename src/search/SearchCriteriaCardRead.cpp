/*
 * Handles a finished card read in steps that each record an outcome, ending with the reservation
 * being opened through the window's callback.
 */
#include "search/SearchCriteriaCardRead.h"

#include "core/Dialog.h"
#include "data/framework/RoomInterfaces.h"
#include "wares/CardTemplates.h"

namespace vendrix {

void TSearchCriteriaCardRead::NotifyHandler(TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    if (!FCursor.Follow(ANotifyEvent))
        return;
    FLastOutcome = crNone;
    if (!IsActiveWindow || !IsActiveWindow())
        return;
    // Set before the card is examined, so an unsuitable card is also taken as handled while this
    // window is active.
    AStop = true;
    const auto* card = static_cast<const QString*>(ACustomData);
    if (!card || card->isEmpty() || !TCardTemplates::Get()->SuggestCardType(*card, -1).Contains(ctRoger)) {
        FLastOutcome = crNotRoger;
        return;
    }
    int reference = 0;
    int guest = 0;
    QString cardKey;
    // The lookup fills reference, guest and cardKey; a reference of 0 or below counts as not
    // assigned.
    if (!RoomInterfaces().RogerCardAssigned(*card, reference, guest, cardKey) || reference <= 0) {
        FLastOutcome = crNotAssigned;
        TDialog::MessageDLGCenter(MessageParent, tr("Key not assigned to any reservation"), mtInformation, {mbOK});
        return;
    }
    FLastOutcome = crOpened;
    if (OpenReservation)
        OpenReservation(reference, guest);
}

} // namespace vendrix
