// The pre-charge of a reservation's rows: the days of a stay posted ahead on the
// guest's folio by the automatic day user.

#include "reservations/model/ReservationPerson.h"

#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ReservationFollowUps.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"

namespace vendrix {

namespace {

// The first user of type utAutoDay wins. Where there is none, the signed-in user stands in, and
// with nobody signed in the result is 0.
int AutoDayUser()
{
    const QList<int> users = TPersonnelFX::SelectByPersonelTypeSet({utAutoDay});
    if (!users.isEmpty())
        return users.first();
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// Gives 0 when there is no login object or nobody has signed in.
int LoginDepartment()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->PK_Department() : 0;
}

} // namespace

bool TReservationPerson::PreCharge(TDbState* AState)
{
    QDate from = ArrivalDate();
    QDate to = DepartureDate();
    // Guest 0 takes the dates of its room line, so the lines are first moved to the current guest.
    if (GuestNumber() == 0) {
        RoomLinesOnCurrentGuest();
        from = RoomLine().ArrivalDate();
        to = RoomLine().DepartureDate();
    }
    // The follow-up is written once the days are posted, and on the same state, so a rollback by
    // the caller takes both back.
    if (!TTransactionFX::PostDays(AState, SearchReferenceNumber(), GuestNumber(), false, from, to, AutoDayUser(),
                                  LoginDepartment(), true, true, true))
        return false;
    TReservationFollowUpEntry entry;
    entry.ReferenceNumber = SearchReferenceNumber();
    entry.GuestNumber = GuestNumber();
    entry.ReservationAction = raChange;
    entry.Note = QStringLiteral("Precharge.");
    entry.Type = futLogReservation;
    entry.SubType = fustChanged;
    entry.SubType2 = fst2Precharge;
    return TReservationFollowUps::Get()->Create(AState, entry);
}

bool TReservationPerson::PreChargeAll()
{
    const int guest = GuestNumber();
    bool charged = true;
    {
        // Leaving the scope without a commit rolls the run back, also on a raise.
        TXStateGuard unit(QStringLiteral("Reservation.Precharge"));
        try {
            // Rows at rsOutOfHouse or above are passed over. The first guest that fails ends the
            // walk, and without the commit the guests charged before it are undone too.
            for (First(); charged && !IsEOF(); Next())
                if (Status() < rsOutOfHouse)
                    charged = PreCharge(unit.State());
        } catch (...) {
            GotoGuest(guest);
            throw;
        }
        if (charged)
            unit.Commit();
    }
    GotoGuest(guest);
    return charged;
}

} // namespace vendrix
