// The operations on the stored rows of a reservation that do not load it into the
// manager: the stored deallocation, the swap of two guests' room lines, the
// no-credit payment of a customer's reservations and the room-line questions.

#include "reservations/manager/ReservationMX.h"

#include "customers/addresses/ReservationAddressFX.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ClonedCursor.h"
#include "folio/store/TransactionFX.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/manager/OccupancyRecalculation.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "types/YesNo.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationMX");

// Gives 0 when there is no login object or nobody is signed in. Deallocate passes the number on
// both for the lock and for the stored deallocation.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// The mover's paying adults go to another guest of its line (one less when the
// mover stays and its partner is cancelled).
bool HandOverPayingAdults(TDbState* AState, int AReferenceNumber, int AMover, int APartner, int ALine)
{
    // With fewer than two paying adults there is nothing to hand over, which counts as success.
    int adults = TReservationFX::GetPayingAdults(AReferenceNumber, AMover);
    if (adults < 2)
        return true;
    // With 3 paying adults, a mover that is not cancelled and a cancelled partner, the other guest
    // is given 2 and the mover 0. Without the cancelled partner the other guest is given all 3.
    if (TReservationFX::GetStatus(AReferenceNumber, AMover) != rsCancelled
        && TReservationFX::GetStatus(AReferenceNumber, APartner) == rsCancelled)
        --adults;
    // A negative number means that nobody else is on the line to take over the adults. The swap is
    // then refused before this mover's rows are written.
    const int other = TReservationRoomLineXTabFX::GetAnotherGuestOnSameRoomLine(ALine, AMover);
    if (other < 0)
        return false;
    // An exception becomes false, possibly after the first of the two updates. The unit of work
    // belongs to the caller, who has to discard it on false.
    try {
        TReservationFX::UpdatePayingAdults(AState, AReferenceNumber, other, adults);
        TReservationFX::UpdatePayingAdults(AState, AReferenceNumber, AMover, 0);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The numbers are copied into a list, so the callers can ask for each guest's status after the
// query is gone. The callers allow for the asking guest being in the list too.
QList<int> LinkedGuests(int AReferenceNumber, int AGuestNumber)
{
    QList<int> guests;
    const auto linked = TReservationRoomLineXTabFX::Linked(AReferenceNumber, AGuestNumber);
    for (linked->First(); !linked->Eof(); linked->Next())
        guests << linked->FieldByName(QStringLiteral("GuestNumber")).toInt();
    return guests;
}

} // namespace

TDeallocateStatus TReservationMX::Deallocate(int AReferenceNumber, int AGuestNumber, int ALineNumber)
{
    const int user = SignedInUser();
    // The lock goes when this scope ends, after the unit below.
    TReservationLocks locks;
    int holder = 0;
    TLockedByFunction holderFunction = lbfDeallocate;
    if (TLockedReservationFX::ReservationInsert(AReferenceNumber, AGuestNumber, lbfDeallocate, &locks, holder,
                                                holderFunction, user, true)
        != ecUnlocked)
        return deReservationLocked;
    // When an exception leaves this block, the unit of work is destroyed before the handler runs,
    // while the lock, declared outside, is still held.
    try {
        TXStateGuard work(kClass + QStringLiteral(".Deallocate"));
        int room = 0;
        QDateTime arrival;
        QDateTime departure;
        {
            // The room and its dates are read before the deallocation, because the recalculation
            // needs the room that the line is about to give up. The inner scope ends the query
            // before the line is changed.
            TReservationRoomLineFX line(work.State());
            line.Properties().SetLINENUMBER(ALineNumber);
            line.Open();
            if (!line.Eof()) {
                room = line.FieldByName(QStringLiteral("RoomNumber")).toInt();
                TReservationRoomLineFX::FindExistingArrivalAndDeparture(ALineNumber, arrival, departure);
            }
        }
        TDeallocateStatus status = TReservationFX::Deallocate(work.State(), AReferenceNumber, ALineNumber, user);
        // The recalculation runs only after a successful deallocation. If it fails, the status
        // changes to deOccupiedFailed, which also keeps the commit below from running.
        if (status == deNoErrors
            && !TOccupancyRecalculation::Get()->Recalculate(work.State(), room, arrival, departure))
            status = deOccupiedFailed;
        // Nothing stands unless the room left the line and its family's blocks
        // were recomputed.
        if (status == deNoErrors)
            work.Commit();
        return status;
    } catch (const std::exception& e) {
        // A database error about a lock request is reported with the same status as a reservation
        // held by someone else. Other exceptions go on to the caller.
        if (QString::fromUtf8(e.what()).contains(QStringLiteral("Lock request")))
            return deReservationLocked;
        throw;
    }
}

bool TReservationMX::SwapLineNumbers(TDbState* AState, int AReferenceNumber, int AGuestNumber1, int AGuestNumber2)
{
    const int line1 = TReservationRoomLineXTabFX::GetLineNumber(AReferenceNumber, AGuestNumber1);
    const int line2 = TReservationRoomLineXTabFX::GetLineNumber(AReferenceNumber, AGuestNumber2);
    // The paying adults are handed over while both guests are still on their old lines, since the
    // search for another guest goes by the line being left. False may come after the first guest's
    // handover was written, so the caller must not commit then.
    if (!HandOverPayingAdults(AState, AReferenceNumber, AGuestNumber1, AGuestNumber2, line1)
        || !HandOverPayingAdults(AState, AReferenceNumber, AGuestNumber2, AGuestNumber1, line2))
        return false;
    TReservationRoomLineXTabFX::UpdateLineNumber(AState, AReferenceNumber, AGuestNumber1, line2);
    TReservationRoomLineXTabFX::UpdateLineNumber(AState, AReferenceNumber, AGuestNumber2, line1);
    return true;
}

// Returns the number of address rows changed. 0 stands for an invalid customer, no usable
// no-credit ware, no matching rows or a failed write, so the caller cannot tell these apart.
int TReservationMX::SetNoCredit(TDbState* AState, int ACustomerPk, bool AValue)
{
    if (ACustomerPk < 1)
        return 0;
    QVariant ware;
    if (AValue) {
        // The payment wares are shared, so the search walks a cursor of its own and leaves the
        // position of the shared dataset alone.
        TClonedCursor payments(TWareFX::SharedPayment().Client());
        for (payments.First(); !payments.Eof(); payments.Next())
            if (payments.FieldByName(QStringLiteral("Payment")).toInt() == ptNoCredit) {
                ware = payments.FieldByName(QStringLiteral("WareNumber"));
                break;
            }
        if (!ware.isValid() || ware.isNull() || ware.toInt() < 1)
            return 0;
    }
    TReservationAddressFX addresses(AState);
    addresses.SelectByCustomerRelInhouseAndFuture();
    // The customer has to be set after the statement is selected and before the rows are opened,
    // because the opening runs the query with this parameter.
    addresses.Params().Set(QStringLiteral("CustomerNumber"), ACustomerPk);
    TBasicClient& rows = addresses.Client();
    rows.Open();
    int changed = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        // Turning no-credit off writes a null, which removes whatever payment ware the row had,
        // not only the no-credit one.
        rows.SetFieldByName(QStringLiteral("PaymentTypeWareNumber"), AValue ? ware : QVariant());
        rows.Post();
        ++changed;
    }
    if (changed == 0)
        return 0;
    try {
        int errors = 0;
        // The posts above changed only the client rows; this call sends them to the database. A
        // reported error counts as failure even if the call itself returns true.
        if (!rows.ExtApplyUpdates(errors) || errors > 0)
            return 0;
    } catch (const std::exception&) {
        return 0;
    }
    return changed;
}

// Arrival and departure on the same date make a day room whatever the times. Otherwise only the
// time of day of the limit counts: with a limit of 18:00, leaving two days later at 19:00 gives
// drIsDayRoomOnDepartureDate, while leaving at exactly 18:00 does not.
TDayRoom TReservationMX::IsDayRoom(const QDateTime& AArrival, const QDateTime& ADeparture,
                                   const QDateTime& ADayRoomLaterThanTime)
{
    // Dates before 1900 are treated like missing ones.
    if (!AArrival.isValid() || !ADeparture.isValid() || AArrival.date().year() < 1900
        || ADeparture.date().year() < 1900)
        return drNotDayRooom;
    if (AArrival.date() == ADeparture.date())
        return drIsDayRoom;
    if (ADeparture.time() > ADayRoomLaterThanTime.time())
        return drIsDayRoomOnDepartureDate;
    return drNotDayRooom;
}

bool TReservationMX::IsAllSameStatusWithinRoomline(int AReferenceNumber, int AGuestNumber,
                                                   TReservationStatusSet AStatusList)
{
    const QList<int> guests = LinkedGuests(AReferenceNumber, AGuestNumber);
    // No linked guests gives false, but a guest alone on the line gives true without its status
    // being compared with the list.
    if (guests.isEmpty())
        return false;
    if (guests.size() == 1)
        return true;
    for (int guest : guests)
        if (!AStatusList.Contains(TReservationFX::GetStatus(AReferenceNumber, guest)))
            return false;
    return true;
}

bool TReservationMX::IsExistsStatusWithinRoomline(int AReferenceNumber, int AGuestNumber,
                                                  TReservationStatusSet AStatusList, bool AExcludeGuest)
{
    // The question is about sharing a line, so fewer than two guests give false. With
    // AExcludeGuest the asking guest's own status does not count: if only guest 2 is cancelled,
    // asking for guest 2 about cancelled gives false, asking for guest 1 gives true.
    const QList<int> guests = LinkedGuests(AReferenceNumber, AGuestNumber);
    if (guests.size() < 2)
        return false;
    for (int guest : guests)
        if (!(AExcludeGuest && guest == AGuestNumber)
            && AStatusList.Contains(TReservationFX::GetStatus(AReferenceNumber, guest)))
            return true;
    return false;
}

// The checks run in a fixed order and the first obstacle found is the one returned, so a
// reservation with both hall lines and transactions reports mrrHalls. The card interface is asked
// last, when nothing else stands in the way.
TMoveResToHotelPossibleResult TReservationMX::MoveReservationToHotelPossible(TDbState*, int AReferenceNumber,
                                                                             int AGuestNumber, int,
                                                                             TReservationStatus AStatus)
{
    if (AGuestNumber > 0)
        return mrrMainRes;
    // This compares positions in the enumeration: every status declared after rsTentative blocks
    // the move, so the order of the enumerators matters here.
    if (int(AStatus) > int(rsTentative))
        return mrrStatus;
    if (TReservationFX::CountHallLines(AReferenceNumber, 0, false) > 0)
        return mrrHalls;
    // When the hotel setting allows moves with transactions, they are not counted at all.
    if (!THotelSetupTX::SettingBool(hsMoveHotelPossibleWhileTransactionsExists, 0)) {
        TTransactionFX transactions;
        if (transactions.CountOnRes(ynUndefined, AReferenceNumber, -1, true) >= 1)
            return mrrTransactions;
    }
    if (RoomInterfaces().CardAuthorized(AReferenceNumber, -1))
        return mrrCreditCard;
    return mrrPossible;
}

bool TReservationMX::IsReservationPaid(int, int, const QString&)
{
    return true;
}

} // namespace vendrix
