#pragma once
// The links of a course's main reservation to its attendees' reservations (table
// ReservationReservationXtab): one row per (main, attendee) pair and one linking
// the main reservation to itself, which marks it as main. Links are only added
// for reservations being inserted in a hotel that produces its courses itself
// (hsInternalCourseProduction); reads run on the shared read-only state unless a
// state is given, writes on the caller's state inside its transaction.

#include "reservations/ReservationTL.h"
#include "schema/fx/BaseReservationReservationXtabFX.h"

namespace vendrix {

class TReservationReservationXtabFX : public TBaseReservationReservationXtabFX {
public:
    explicit TReservationReservationXtabFX(TDbState* AState = nullptr);

    static void Add(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber,
                    TReservationState AReservationState);
    // The self-link of a reservation being inserted that is no course's attendee.
    static void AddMainReservation(TDbState* AState, int AReferenceNumber, TReservationState AReservationState);
    static bool Exists(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber);
    static bool Exists(int AMainReferenceNumber, int ASubReferenceNumber);
    // Some row names the reservation as attendee (its own self-link included).
    static bool ExistsMainReservation(int AReferenceNumber);
    // The reservation's main reservation has an attendee besides itself.
    static bool ExistsSubReservations(TDbState* AState, int AReferenceNumber);
    // The main reservation of an attendee (the main one's own for itself); 0 when none.
    static int GetMainReservation(int ASubReferenceNumber);
    static bool IsMainReservation(int AMainReferenceNumber);
    static bool IsAttendeeReservation(int AReferenceNumber);
    // The rooms of the course's attendees still on it whose guest has a meeting link.
    static int GetNumberOfAttendeesWithRoom(int AReferenceNumber);
    // The attendee reservation of the same course whose address has that e-mail; 0 when none.
    static int GetSubReferenceNumber(int AReferenceNumber, const QString& AEmailAddress);
    static void Remove(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber);
    // The sibling attendee reservations of an attendee, each marked as selected.
    void SelectForMultiArrLine(int AReferenceNumber);
};

} // namespace vendrix
