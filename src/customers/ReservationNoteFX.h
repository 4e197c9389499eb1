#pragma once
// The notes of a reservation guest (table ReservationNotes), one text per note
// page and hotel, as the folio window shows and edits the reception note (page 1).
// A note is read without a lock and written back only while its stored text is
// still the one read, so a window never holds the row while the user reads it.

#include "schema/fx/BaseReservationNotesFX.h"

#include <QString>
#include <optional>

namespace vendrix {

class TReservationNoteFX : public TBaseReservationNotesFX {
public:
    explicit TReservationNoteFX(TDbState* AState = nullptr);

    static constexpr int kReceptionNotePage = 1;

    // The text of the note page of the guest in the hotel (empty for a NULL
    // text); none when there is no such row.
    static std::optional<QString> ReadText(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                           int AHotelCustomerNumber);
    // Writes ANewText over the note page in the caller's unit of work, only while
    // its stored text is AReadText; false (nothing written) when another writer
    // changed or removed it meanwhile.
    static bool WriteTextIfUnchanged(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANotePage,
                                     int AHotelCustomerNumber, const QString& AReadText, const QString& ANewText);
};

} // namespace vendrix
