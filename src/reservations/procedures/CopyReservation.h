#pragma once
// Copies of reservations into another database of the chain (a training or
// archive database), read on the caller's state and written on a connection of
// their own to the copy target, in one unit of work of that connection that is
// committed when the whole copy is written.
//
// Only a database the connection settings name as a copy target is written:
// section [CopyTargets], entry DatabaseNames, the names separated by commas. A
// target is on the server of [Database] with its login; an embedded target's
// relative file name is taken from the settings file's folder and stays inside
// it. The name is a connection parameter, never part of a statement.
//
// What a copy holds: the head, the rows with their extensions, notes and
// addresses with their links, and the room booking lines with their links to the
// rows. The copy is a new reservation of the user who copied it (the head's
// StaffID, the rows' creation date); its numbers are the target's.

#include "reservations/ReservationTL.h"

#include <QString>
#include <QStringList>

namespace vendrix {

class TDbState;
class TUserIdFile;

// The copy targets the settings name; none without a settings file.
QStringList CopyTargetNames(const TUserIdFile* ASettings);

// The connection parameters of the copy target ADatabaseName: the current
// connection's with the target's database. Raises when the settings do not name
// it as a copy target (an empty name included).
QStringList CopyTargetParams(const TUserIdFile* ASettings, const QStringList& ACurrentParams,
                             const QString& ADatabaseName);

// One row: the reservation row of AGuestNumber becomes the first row (guest 0) of
// a new reservation of the target, with its head, extension, notes, addresses
// and room lines; the new reference number and 0.
TReservationNumber CopyReservationRowToDB(TDbState& ASource, const QStringList& ATargetParams, int AReferenceNumber,
                                          int AGuestNumber, int AUserIdNumber);

// The whole reservation, its guest numbers kept. Its addresses are numbered from
// AFirstAddressNumber and its room lines from AFirstRoomLineNumber, in the order
// of their numbers in the source (drawn from the target's series for 0 or less);
// the reference number is ANewReferenceNumberOverwrite when it is above 0, else
// drawn. The new reference number and guest 0.
TReservationNumber CopyWholeReservationToDB(TDbState& ASource, const QStringList& ATargetParams, int AReferenceNumber,
                                            int AFirstAddressNumber, int AFirstRoomLineNumber, int AUserIdNumber,
                                            int ANewReferenceNumberOverwrite);

// The procedures CopyReservation (OldReferenceNumber, OldGuestNumber,
// UserIDNumber, FirstAddressNumber, FirstRoomLineNumber,
// NewReferenceNumberOverwrite; out NewReferenceNumber, NewGuestNumber) and
// CopyReservationGroup (the same without the guest numbers): a copy within the
// database, on the caller's state and in its unit of work. CopyReservation with
// a guest above 0 copies that row as row 0 of the new reservation, with guest 0
// (and CopyReservationGroup always) the whole reservation, its guest numbers
// kept. The copy holds the head, the rows with their extensions and notes, the
// addresses and their links, the room lines with their links and the hall
// lines; addresses are numbered from FirstAddressNumber, room lines and after
// them hall lines from FirstRoomLineNumber, the reference number is
// NewReferenceNumberOverwrite when above 0, else drawn. A reservation whose head
// is cancelled or a no-show is not copied: NewReferenceNumber is then -1.
void RegisterCopyReservationProcedures();

} // namespace vendrix
