/*
 * Runs small SQL statements for copying and changing reservations: counts, number lookups, key
 * lists and a time stamp. The counts go through FirstInt and the two hotel lookups through
 * NumberWithCount, so the handling of empty results sits in one place for each. RowsOfReservations
 * and PersonsOfLines return (reference, guest) keys in the form TouchLastUpdate takes, so a caller
 * can collect keys from both and stamp them in one call. The reads that take a state fall back to
 * the default one on null; the stamping needs a real state.
 */
#include "reservations/manager/ReservationCopyFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

TDbState* ReadState(TDbState* AState)
{
    // Reading on the caller's state matters inside a unit of work, where its own uncommitted rows
    // have to be counted; null means the default state.
    return AState ? AState : TXState::GetDefaultState();
}

// The integer in the first column of the first row; 0 without a row.
int FirstInt(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    // No row and a NULL value both give 0, so callers can't tell them apart.
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

TSqlParams ReservationParams(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    return params;
}

// The first row's number and whether its count is above 0.
bool NumberWithCount(const QString& ASql, int AReferenceNumber, int AGuestNumber, int& ANumber)
{
    // These lookups take no state from the caller and read on the default one.
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams() = ReservationParams(AReferenceNumber, AGuestNumber);
    q.Open();
    // Cleared before the row test, so the caller gets 0 and not its old value when nothing is
    // found.
    ANumber = 0;
    if (q.IsEmpty())
        return false;
    ANumber = q.FieldValue(0).toInt();
    // The second column is the COUNT(*) of the group, which makes the result true for a group with
    // at least one joined line.
    return q.FieldValue(1).toInt() > 0;
}

} // namespace

int TReservationCopyFX::AddressLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // A guest number of 0 or below switches the guest condition off: with guest 0 the links of the
    // whole reservation are counted, with guest 2 just those of guest 2. The head (guest 0) can
    // therefore not be counted alone.
    return FirstInt(AState,
                    QStringLiteral("/*TReservationCopyFX.AddressLinkCount*/SELECT COUNT(*) FROM ReservationAddressXTab"
                                   " WHERE ReferenceNumber = :ReferenceNumber"
                                   " AND (:GuestNumber <= 0 OR GuestNumber = :GuestNumber)"),
                    ReservationParams(AReferenceNumber, AGuestNumber));
}

int TReservationCopyFX::HallLineCount(TDbState* AState, int AReferenceNumber)
{
    return FirstInt(AState,
                    QStringLiteral("/*TReservationCopyFX.HallLineCount*/SELECT COUNT(*) FROM ReservationConferenceline"
                                   " WHERE ReferenceNumber = :ReferenceNumber"),
                    ReservationParams(AReferenceNumber, 0));
}

int TReservationCopyFX::RoomLineLinkCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // The guest number works as in AddressLinkCount: 0 or below counts the links of the whole
    // reservation.
    return FirstInt(
        AState,
        QStringLiteral("/*TReservationCopyFX.RoomLineLinkCount*/SELECT COUNT(*) FROM ReservationRoomLineXTab"
                       " WHERE ReferenceNumber = :ReferenceNumber"
                       " AND (:GuestNumber <= 0 OR GuestNumber = :GuestNumber)"),
        ReservationParams(AReferenceNumber, AGuestNumber));
}

bool TReservationCopyFX::HotelNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& AHotelNumber)
{
    // The joins go from the person over the link and the line to the booked room type, whose hotel
    // is the result. They are inner joins, so a missing link, line or type leaves no row and the
    // answer is false with 0. Here guest 0 means the head itself, not the whole reservation.
    return NumberWithCount(
        QStringLiteral("/*TReservationCopyFX.HotelNumberFromRoom*/SELECT rt.HotelNumber, COUNT(*)"
                       " FROM Reservations r"
                       " INNER JOIN ReservationRoomLineXtab rrx ON rrx.ReferenceNumber = r.ReferenceNumber"
                       " AND rrx.GuestNumber = r.GuestNumber"
                       " INNER JOIN ReservationRoomLine rrl ON rrl.LineNumber = rrx.LineNumber"
                       " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber"
                       " WHERE r.ReferenceNumber = :ReferenceNumber AND r.GuestNumber = :GuestNumber"
                       " GROUP BY rt.HotelNumber"),
        AReferenceNumber, AGuestNumber, AHotelNumber);
}

bool TReservationCopyFX::HotelCustomerNumberFromRoom(int AReferenceNumber, int AGuestNumber, int& ACustomerNumber)
{
    // Same path as HotelNumberFromRoom with one more join, to the customer that carries the room
    // type's hotel number. A hotel without such a customer gives no row, so this can be false
    // where HotelNumberFromRoom is true.
    return NumberWithCount(
        QStringLiteral("/*TReservationCopyFX.HotelCustomerNumberFromRoom*/SELECT c.CustomerNumber, COUNT(*)"
                       " FROM Reservations r"
                       " INNER JOIN ReservationRoomLineXtab rrx ON rrx.ReferenceNumber = r.ReferenceNumber"
                       " AND rrx.GuestNumber = r.GuestNumber"
                       " INNER JOIN ReservationRoomLine rrl ON rrl.LineNumber = rrx.LineNumber"
                       " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = rrl.BookedTypeNumber"
                       " INNER JOIN Customer c ON rt.HotelNumber = c.HotelNumber"
                       " WHERE r.ReferenceNumber = :ReferenceNumber AND r.GuestNumber = :GuestNumber"
                       " GROUP BY c.CustomerNumber"),
        AReferenceNumber, AGuestNumber, ACustomerNumber);
}

QStringList TReservationCopyFX::MailAddressesOfLine(int ALineNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    // DISTINCT lets guests who share an address appear once, and the order by address keeps the
    // result the same from call to call.
    q.SetCommand(QStringLiteral(
        "/*TReservationCopyFX.MailAddressesOfLine*/SELECT DISTINCT ra.EMAIL FROM ReservationRoomLineXTab "
        "rlx"
        " INNER JOIN ReservationAddressXTab rax ON rlx.ReferenceNumber = rax.REFERENCENUMBER"
        " AND rlx.GuestNumber = rax.GUESTNUMBER"
        " INNER JOIN ReservationAddress ra ON rax.ADDRESSNUMBER = ra.AddressNumber AND rax.AddressTypeNumber = 1"
        " WHERE rlx.LINENUMBER = :LineNumber ORDER BY ra.EMAIL"));
    q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    q.Open();
    QStringList mails;
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldValue(0).isNull())
            mails << q.FieldValue(0).toString();
    return mails;
}

int TReservationCopyFX::SubResWithRoomType(int AReferenceNumber, int ARoomTypeNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("RoomTypeNumber"), ARoomTypeNumber);
    // The condition GuestNumber > 0 leaves out the head, and Status < 5 the persons already in
    // house. The count is of joined link rows on lines that book the type; the state is null, so
    // the default one is read.
    return FirstInt(nullptr,
                    QStringLiteral("/*TReservationCopyFX.SubResWithRoomType*/SELECT COUNT(*) FROM Reservations r"
                                   " INNER JOIN ReservationRoomLineXTab rlx ON r.ReferenceNumber = rlx.ReferenceNumber"
                                   " AND r.GuestNumber = rlx.GuestNumber AND rlx.GuestNumber > 0 AND r.Status < 5"
                                   " INNER JOIN ReservationRoomline rl ON rl.LINENUMBER = rlx.LINENUMBER"
                                   " AND rl.BookedTypeNumber = :RoomTypeNumber"
                                   " WHERE r.ReferenceNumber = :ReferenceNumber"),
                    params);
}

namespace {

// The (reference, guest) keys the statement gives for each number bound as :Number.
QList<QPair<int, int>> KeysFor(TDbState* AState, const QString& ASql, const QList<int>& ANumbers)
{
    // The statement runs once per number, so the rows follow the order of ANumbers and, within a
    // number, the order of the statement. For numbers 12 and 9, where 12 has guests 0 and 1 and 9
    // has guest 0, the result is (12,0), (12,1), (9,0). A number given twice brings its rows
    // twice; an empty list runs nothing.
    QList<QPair<int, int>> rows;
    for (int number : ANumbers) {
        TBaseQuery q(ReadState(AState));
        q.SetCommand(ASql);
        q.CommandParams().Set(QStringLiteral("Number"), number);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rows << qMakePair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    }
    return rows;
}

} // namespace

QList<QPair<int, int>> TReservationCopyFX::RowsOfReservations(TDbState* AState, const QList<int>& AReferenceNumbers)
{
    return KeysFor(AState,
                   QStringLiteral("/*TReservationCopyFX.RowsOfReservations*/SELECT ReferenceNumber, GuestNumber"
                                  " FROM Reservations WHERE ReferenceNumber = :Number ORDER BY GuestNumber"),
                   AReferenceNumbers);
}

QList<QPair<int, int>> TReservationCopyFX::PersonsOfLines(TDbState* AState, const QList<int>& ALineNumbers)
{
    // A person linked to two of the lines appears twice in the result; TouchLastUpdate skips such
    // repeats.
    return KeysFor(AState,
                   QStringLiteral("/*TReservationCopyFX.PersonsOfLines*/SELECT ReferenceNumber, GuestNumber"
                                  " FROM ReservationRoomLineXTab WHERE LINENUMBER = :Number"
                                  " ORDER BY ReferenceNumber, GuestNumber"),
                   ALineNumbers);
}

void TReservationCopyFX::TouchLastUpdate(TDbState* AState, const QList<QPair<int, int>>& ARows, const QDateTime& ANow)
{
    // Converted once by the state's dialect, so the rows of one call carry the same stamp. AState
    // is used directly here and must not be null.
    const QVariant now = AState->Dialect().DateTimeParam(ANow);
    QList<QPair<int, int>> done;
    for (const QPair<int, int>& row : ARows) {
        // Keys gathered from several lines or reservations may repeat; each pair is written once.
        if (done.contains(row))
            continue;
        done << row;
        TBaseQuery stamp(AState);
        stamp.SetCommand(QStringLiteral("/*TReservationCopyFX.TouchLastUpdate*/UPDATE ReservationsExt"
                                        " SET LastUpdDateStamp = :Now WHERE FK_ReferenceNumber = :ReferenceNumber"
                                        " AND FK_GuestNumber = :GuestNumber"));
        stamp.CommandParams().Set(QStringLiteral("Now"), now);
        stamp.CommandParams().Set(QStringLiteral("ReferenceNumber"), row.first);
        stamp.CommandParams().Set(QStringLiteral("GuestNumber"), row.second);
        // The number of changed rows decides: above 0 the extension row existed and is stamped, at
        // 0 it is missing and gets inserted below. Updating first saves a separate read to find
        // out.
        if (stamp.ExecSQL() > 0)
            continue;
        TBaseQuery insert(AState);
        insert.SetCommand(QStringLiteral("/*TReservationCopyFX.TouchLastUpdate*/INSERT INTO ReservationsExt"
                                         " (FK_ReferenceNumber, FK_GuestNumber, LastUpdDateStamp)"
                                         " VALUES (:ReferenceNumber, :GuestNumber, :Now)"));
        insert.CommandParams().Set(QStringLiteral("Now"), now);
        insert.CommandParams().Set(QStringLiteral("ReferenceNumber"), row.first);
        insert.CommandParams().Set(QStringLiteral("GuestNumber"), row.second);
        insert.ExecSQL();
    }
}

} // namespace vendrix
