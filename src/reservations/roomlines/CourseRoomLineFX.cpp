/*
 * Recomputes how many rooms a course line still holds after the rooms of its attendees are taken
 * off. The work is three statements in the caller's unit of work: lock the line, update it from a
 * subquery that counts the attendees' rooms, and read the result back. The count is made inside
 * the database, so it must come after the lock.
 */
#include "reservations/roomlines/CourseRoomLineFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The rooms of the attendees of the course that still come and whose guest has a
// meeting link, as the group's cross table ties them to the course (:Main 1: the
// course is the group's main reservation).
#define VENDRIX_ATTENDEE_ROOMS                                                                                         \
    "(SELECT COALESCE(SUM(RL.NumberOfRooms), 0) FROM ReservationReservationXtab RRX"                                   \
    " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = RRX.FK_ReferenceNumberSub"                           \
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"                                              \
    " AND R.GuestNumber = X.GuestNumber AND R.Status < 6"                                                              \
    " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = X.LINENUMBER"                                               \
    " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"                                \
    " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"                                               \
    " INNER JOIN ReservationAddressXTab RAO ON RAO.ADDRESSNUMBER = RAX.ADDRESSNUMBER"                                  \
    " AND RAO.AddressTypeNumber = 1 AND RAO.GUESTNUMBER <> RAX.GUESTNUMBER"                                            \
    " INNER JOIN ReservationMeetingXTab RMX ON RMX.ReferenceNumber = RAO.REFERENCENUMBER"                              \
    " AND RMX.GuestNumber = RAO.GUESTNUMBER"                                                                           \
    " WHERE RRX.FK_ReferenceNumber <> RRX.FK_ReferenceNumberSub"                                                       \
    " AND ((CAST(:Main AS INTEGER) = 1 AND RRX.FK_ReferenceNumber = :Course)"                                          \
    " OR (CAST(:Main AS INTEGER) = 0 AND RRX.FK_ReferenceNumberSub = :Course)))"

// Starts from InitialNumberOfRooms and not from the current number, so running it again does not
// take the same rooms off twice. With 10 rooms at first and 4 taken the line gets 6; with 12 taken
// it gets 0. The subquery stands twice, once for the test and once for the value, and a missing
// initial number counts as 0.
const QString kUpdate = QStringLiteral(
    "/*TCourseRoomLineFX.UpdateNumberOfRooms*/UPDATE ReservationRoomline SET NumberOfRooms ="
    " CASE WHEN COALESCE(InitialNumberOfRooms, 0) - " VENDRIX_ATTENDEE_ROOMS " < 0 THEN 0"
    " ELSE COALESCE(InitialNumberOfRooms, 0) - " VENDRIX_ATTENDEE_ROOMS " END WHERE LINENUMBER = :Line");

#undef VENDRIX_ATTENDEE_ROOMS

} // namespace

int TCourseRoomLineFX::UpdateNumberOfRooms(TDbState* AState, int ALineNumber, int ACourseReference, bool ACourseIsMain)
{
    // Without the lock, two callers could both count before either has finished, and the later
    // update could store a number that misses an attendee.
    TBaseQuery lock(AState);
    lock.SetCommand(QStringLiteral("/*TCourseRoomLineFX.UpdateNumberOfRooms.Lock*/SELECT LINENUMBER"
                                   " FROM ReservationRoomline WHERE LINENUMBER = :Line ")
                    + AState->Dialect().RowLockSQL(TSQLTableHintSet{sthRowLock}));
    lock.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    lock.Open();
    // No such line: the method ends here, before anything is updated.
    if (lock.Eof())
        return -1;
    lock.Close();

    TBaseQuery update(AState);
    update.SetCommand(kUpdate);
    update.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    // The statement casts :Main to an integer and compares it with 1 and 0, so the flag is passed
    // as a number. It chooses which side of the group's cross table is matched with :Course.
    update.CommandParams().Set(QStringLiteral("Main"), ACourseIsMain ? 1 : 0);
    update.CommandParams().Set(QStringLiteral("Course"), ACourseReference);
    update.ExecSQL();

    // The new number is worked out in SQL, so it has to be read back to be returned; a null is
    // reported as 0, which keeps it apart from the -1 for a missing line.
    TBaseQuery stored(AState);
    stored.SetCommand(QStringLiteral("/*TCourseRoomLineFX.UpdateNumberOfRooms.Stored*/SELECT"
                                     " COALESCE(NumberOfRooms, 0) FROM ReservationRoomline WHERE LINENUMBER = :Line"));
    stored.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    stored.Open();
    return stored.Eof() ? -1 : stored.FieldValue(0).toInt();
}

} // namespace vendrix
