/*
 * Chooses the letter template of a reservation guest and queues the letter only if that template
 * is active. The facts are gathered from the reservation, its address and its room, then handed
 * with hotel and mode to the template finder. Queueing repeats this choice first, and only the
 * final queueing call receives the caller's state.
 */
#include "messaging/LetterTemplates.h"

#include "customers/addresses/ReservationAddressFX.h"
#include "documents/TemplateFX.h"
#include "messaging/SendScheduleFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomFX.h"

namespace vendrix {

TTemplateFacts TLetterTemplateCL::ReadFacts(int AReferenceNumber, int AGuestNumber)
{
    TTemplateFacts facts;
    facts.LanguageNumber = TReservationAddressFX::GetLanguageNumber(AReferenceNumber, AGuestNumber, atGuest);
    facts.CountryNumber = TReservationAddressFX::GetCountryNumber(AReferenceNumber, AGuestNumber, atGuest);
    facts.PaymentMethod = TReservationFX::GetMethodOfPayment(AReferenceNumber, AGuestNumber);
    facts.ReservationStatus = int(TReservationFX::GetStatus(AReferenceNumber, AGuestNumber));
    facts.ProductNumber = TReservationMX::GetFirstProductNumber(AReferenceNumber, AGuestNumber);
    facts.KeySystem = TReservationRoomLineFX::GetKeySystemFromRoom(AReferenceNumber, AGuestNumber);
    // A key system of 0 is ambiguous, so the room decides: an allocated room without key puncher
    // turns 0 into -1, while a guest without a room keeps 0. Any other value is left as read.
    if (facts.KeySystem == 0) {
        const int room = TReservationRoomLineFX::GetRoomNumber(AReferenceNumber, AGuestNumber);
        if (room > 0 && !TRoomFX::HasKeyPuncher(room))
            facts.KeySystem = -1;
    }
    return facts;
}

int TLetterTemplateCL::GetTemplateNumber(TTemplateMode ATemplateMode, int AHotelNumber, int AReferenceNumber,
                                         int AGuestNumber)
{
    // No facts are read for this mode; the number stored with the reservation is the answer.
    if (ATemplateMode == temNone)
        return TReservationFX::GetTemplateNumber(AReferenceNumber, AGuestNumber);
    return TFindTemplate(ReadFacts(AReferenceNumber, AGuestNumber), AHotelNumber, ATemplateMode).GetTemplateNumber();
}

bool TReservationSendLetterMX::SetDoSend(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                         TTemplateMode ADefaultTemplate, bool AForceSend)
{
    const int templateNumber = TLetterTemplateCL::GetTemplateNumber(
        ADefaultTemplate, TReservationMX::GetHotelNumber(AReferenceNumber, AGuestNumber), AReferenceNumber,
        AGuestNumber);
    // The test covers both 0 from the finder and -1 from a missing reservation row. Having nothing
    // to send counts as success, so a caller can't tell from true alone that a letter was queued.
    if (templateNumber <= 0 || !TTemplateFX::IsTemplateActive(templateNumber))
        return true;
    return TReservationSendLetterFX::SetDoSend(AState, AReferenceNumber, AGuestNumber, ADefaultTemplate, AForceSend);
}

} // namespace vendrix
