#pragma once
// What the invoice view asks the reservation selections for, and the rows it
// gets, in plain values: the receipts' row types and the reservations' own
// status type live in headers that do not meet in one source file.

#include <QDate>
#include <QList>
#include <QVariantMap>
#include <cstdint>

namespace vendrix {

struct TInvoiceViewSelection {
    enum TKind { ivkMain, ivkHall, ivkTable };
    TKind Kind = ivkMain;
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;
    int DateMode = 0;
    QDate StartDate, EndDate;
    // The statuses' bits (bit n: the status of ordinal n).
    std::uint64_t Statuses = 0;
    bool Balance = false;
};

// The rows of the selection by their column names in lower case (as engines
// differ in the case they give); membercardnumber holds the
// text to show (the alternative number or the masked card number).
QList<QVariantMap> InvoiceViewReservationRows(const TInvoiceViewSelection& ASelection);

} // namespace vendrix
