#pragma once
// The one row a reservation search hands over when a reservation is chosen (from
// the result list, a recent tile or a key card): fourteen fields in a fixed
// order. A producer makes the row, sets what it knows and fires its result event
// with it; fields left unset read as 0, false or empty. A consumer must not keep
// the set after the event.

#include "data/sets/DataSet.h"
#include "folio/client/TableRoomSearch.h"
#include "types/ReservationStatus.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TSearchResultDS : public TRowSet {
public:
    // Declares the fields and opens the set with one empty row in edit.
    TSearchResultDS();

    int ReferenceNumber() const { return FieldByName(QStringLiteral("ReferenceNumber")).toInt(); }
    int GuestNumber() const { return FieldByName(QStringLiteral("GuestNumber")).toInt(); }
    int RoomNumber() const { return FieldByName(QStringLiteral("RoomNumber")).toInt(); }
    int RoomNumberKey() const { return FieldByName(QStringLiteral("RoomNumberKey")).toInt(); }
    int TableNumber() const { return FieldByName(QStringLiteral("TableNumber")).toInt(); }
    int ChairNumber() const { return FieldByName(QStringLiteral("ChairNumber")).toInt(); }
    bool CardSwiped() const { return FieldByName(QStringLiteral("CardSwiped")).toBool(); }
    // rsConfirmed when unset, as the stored integer 0 reads.
    TReservationStatus Status() const;
    QString GuestName() const { return FieldByName(QStringLiteral("GuestName")).toString(); }
    QDateTime StartDateTime() const { return FieldByName(QStringLiteral("StartDateTime")).toDateTime(); }
    QDateTime EndDateTime() const { return FieldByName(QStringLiteral("EndDateTime")).toDateTime(); }
    bool CreateArrangementLine() const { return FieldByName(QStringLiteral("CreateArrangementLine")).toBool(); }
    int WareNumber() const { return FieldByName(QStringLiteral("WareNumber")).toInt(); }
    int HallNumber() const { return FieldByName(QStringLiteral("HallNumber")).toInt(); }

    // Writes a field of the row in edit (the name must be one of the fourteen).
    void Set(const QString& AFieldName, const QVariant& AValue);
    // Keeps the row; the set then holds exactly one row.
    void PostRow();

    // The row as the folio client reads it.
    TSearchResultRow ToRow() const;
};

} // namespace vendrix
