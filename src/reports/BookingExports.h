#pragma once
// The booking exports of the outside revenue services, completed from the rows
// of their database procedures (reservations/procedures/PartnerExports.h):
//
// - TXelo (Xelo): per reservation guest and night of the stay the date, the room
//   revenue (a hand-set price times the rooms, else the day price of the rate
//   product through ProductPricesDay) and the additional revenue (the guest's
//   paid arrangement extras of that day), and their totals.
// - TTarnix (Tarnix): per reservation guest and day of the stay, its departure
//   day included, the date, the rate product's name and the day's management
//   statistics amounts by kind (rooms, day meetings, halls with and without
//   package, restaurant, other), and their totals; GetTarnixDataSet2 takes the
//   rows of TarnixVer2 as they are.
//
// Each fills the client dataset of the reservation query it is given and names
// the columns to export (FieldsListCSV, "," separated, dataset order; empty: all):
// the columns before the marker column num, and of those after it only the day
// columns. A night or day without its columns, or a failing procedure, raises.

#include <QDate>
#include <QString>
#include <QStringList>

namespace vendrix {

class TDataSet;
class TReservationFX;

// The index of an exported column; raises "<dataset>: Field '<name>' not found".
int ExportColumn(const TDataSet& ADataSet, const QString& AName);
// The export list of a procedure's rows: every column before "num", and after it
// those whose names begin with one of ADayPrefixes.
QString ExportFieldsBeforeMarker(const TDataSet& ADataSet, const QStringList& ADayPrefixes);

class TXelo {
public:
    void GetXeloDataSet(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                        const QDate& AToDate);
    const QString& FieldsListCSV() const { return FFieldsListCSV; }

private:
    QString FFieldsListCSV;
};

class TTarnix {
public:
    void GetTarnixDataSet(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                          const QDate& AToDate);
    void GetTarnixDataSet2(TReservationFX& AExtQuery, int AHotelCustomerNumber, const QDate& AFromDate,
                           const QDate& AToDate);
    const QString& FieldsListCSV() const { return FFieldsListCSV; }

private:
    QString FFieldsListCSV;
};

} // namespace vendrix
