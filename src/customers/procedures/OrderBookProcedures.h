#pragma once
// The order book's procedures, registered by RegisterCustomers(). Lists of numbers
// (customers, segments, hotels, statuses) arrive as comma texts and are written
// anew from their numbers; a piece that is no number is refused. Days are
// 'yyyymmdd' texts compared as half-open ranges (from the first day to before the
// day after the last).
//
// MadeOrderBook (CalcOrderBookFromDate, DebugCustomerNumber, DebugReferenceNumber,
//   DebugGuestNumber): rebuilds the rows of the customer from the day given (empty:
//   all its rows), the rows where it is the customer or the contact person, except
//   read-only and correction rows, which are entered by hand. A row is made per
//   customer, contact person, hotel, reservation guest, folio, bill, ware-group
//   type, MIS type and day from the billed sale lines the folio store gives
//   (customers/services/FolioStoreService.h), their net summed: ware-group types
//   2 and 7 are room turnover, 3 and 8 hall turnover, lines of a day product day
//   meetings, MIS type 2 restaurant, the rest other. Status and segment are the
//   reservation guest's (-1 and 0 without one); a room row counts a night (a
//   cancelled one a cancelled night, a no-show one a no-show night), the guest's
//   persons and, on the arrival day, a stay; a hall row a hall and its persons; a
//   day-meeting row its persons and, on the arrival day, a stay.
// FindOrderBookCustomerLinks (CustomerNumber): the customers linked from it
//   (CustomerLinks, the linked customer not deleted) as column CustomerNumber, in
//   number order.
// SelectCustomerOrderBook (CustomerNumber, DateFrom, DateTo, SpecifyBy, YearSort,
//   Segments, Hotels, ReservationStatuses, Correction): the rows of the customer
//   and its links (as customer or contact person), summed per year, month or ISO
//   week (SpecifyBy 0, 1, 2) or one per row (3), with columns Year, Month, Week,
//   DateForValue and the origin columns (detail only), the figures and
//   TurnOverTotal; years in YearSort's order (TSortOrder), then by period. An empty
//   status list selects no rows; empty segment and hotel lists no condition.
// SelectCustomerOrderBookTopList (CustomerTypeNumber, DateFrom, DateTo, Segments,
//   ReservationStatuses, TopList, Ranges, OrderBy, Hotels, IncludeBonusPoints,
//   IncludeDownLinks, Corrections, IncludeExpiredBonusPoints, VATParam,
//   AmountsInThousands): one row per customer (CustomerNumber, CustomerName, the
//   figures, TurnOverTotal, BonusPoints) whose sums lie in the ranges, in the
//   order given, at most TopList rows (0: all). Ranges is "Column:From:To;..."
//   and OrderBy "Column:Order;..." (TSortOrder 1 or 2), both over the result
//   columns only: another name is refused. With IncludeDownLinks a customer's sums
//   take in those of the customers linked from it. A VAT factor multiplies the
//   turnovers, in thousands they are rounded to thousands and divided by 1000.
// MoveTurnOver (Old, New): every row of the old customer, as customer or contact
//   person, becomes the new one's.

#include "core/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

void RegisterOrderBookProcedures();

namespace OrderBook {

// The summed figures of an order book row, in column order.
const QStringList& Figures();
// Whether a figure is money (a turnover or the bonus points).
bool IsMoney(const QString& AFigure);
// The five turnovers.
const QStringList& Turnovers();
// The result columns of the top list, the only ones a range or an order names.
QStringList TopListColumns();

} // namespace OrderBook

} // namespace vendrix
