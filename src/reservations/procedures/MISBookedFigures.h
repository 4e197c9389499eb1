#pragma once
// The booked figures the statistics add to the posted ones: per stay night and
// reservation guest the rooms, persons and the price of the rate product with its
// VAT. RegisterReservations() installs the reservations' own answer (the nights
// from the system date on, priced as the night posting prices them);
// RegisterProducts() replaces it with one that splits each night's package share
// off into rows of the packet items' wares.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

struct TMISBookedRow {
    QDate Day;
    // The first night of the stay.
    QDate Arrival;
    int HotelCustomerNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int ProductNumber = 0;
    int ValueType = 1;
    int SegmentNumber = 0;
    int PointOfSaleNumber = 0;
    int RoomTypeNumber = 0;
    int ReservationStatus = 0;
    bool OwnerReservation = false;
    // A package row: the share of the night that a packet item's ware sells.
    bool IsPackage = false;
    int WareNumber = 0;
    // The ledger account of the revenue; 0 when the product has no ware.
    int AccountNumber = 0;
    TCurrency Price, VatOfPrice, Package, VatOfPackage;
    int Rooms = 0, Adult = 0, Children1 = 0, Children2 = 0;
};

// The booked rows of the days from AFromDate to AToDate, read on the state.
using TMISBookedFigures =
    std::function<QList<TMISBookedRow>(TDbState* AState, const QDate& AFromDate, const QDate& AToDate)>;

TServicePoint<TMISBookedFigures>& BookedFigures();

// The nights from AFromDate to AToDate, not before the system date, of the
// reservation rows that are confirmed, provisional, guaranteed, on the waiting
// list, tentative or in house: per night the period's product, its price as the night posting splits
// the period's total, the VAT of that price at the rate of the product's first
// ware's account in the reservation's hotel (0 for a product without a ware) and
// that account, the
// rooms of the guest's room lines that cover the night, the row's persons, its
// segment, point of sale and status, the room type of its first room line, and
// whether it is an owner's stay in his own room (OwnerStaySQL).
QList<TMISBookedRow> ReservationBookedFigures(TDbState* AState, const QDate& AFromDate, const QDate& AToDate);

// An owner's stay in a room of his own, as an SQL expression of 1 or 0 over the
// reservation guest the two column expressions name: the guest's main address is
// linked to the customer who owns a room the guest's room lines allocate.
QString OwnerStaySQL(const QString& AReferenceNumber, const QString& AGuestNumber);

// A condition (" AND ...") on the rows of the alias that leaves out the booked
// figures of a waiting-list booking: it holds no room and sells nothing, so the
// turnover, room and person sums must not count it. Its rows stay in the table
// under their status for the reports that choose statuses; what was posted on
// its folio (a row with a folio) is a sale and counts.
QString NotWaitingListSQL(const QString& AAlias);

void InstallMISBookedFigures();

} // namespace vendrix
