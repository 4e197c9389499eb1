#pragma once
// The invoice search: folios, and through them bills and reservations, found by
// any mix of numbers, names, address and customer data, dates and amounts, as one
// statement for both engines. Up to three branches joined by UNION, each only
// when the criteria leave it something to find: invoice and sales folios (no
// reservation), room and hall folios (driven by the reservations unless a
// folio, bill or invoice number or a posting date picks the folios), and
// table-booking folios. A branch joins only the tables its criteria and columns
// need; the bills are collected once in a common table expression. Found by a
// bill's or invoice's number alone, with one of them among the columns, the
// three branches' rows come from one branch that starts at the bills.
//
// Every criterion reaches the statement as a bound parameter; only the hotel and
// ware lists, whole numbers parsed here, are written into its text. The text
// depends only on which criteria are given (the shape), never on their values,
// so it is composed once per shape and kept.

#include "core/Currency.h"
#include "core/EnumSet.h"
#include "data/SqlParams.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace vendrix {

class TSqlDialect;

// Which dates the begin and end dates bound.
enum TSearchDateType { sdtInvoice, sdtReservation, sdtArrival, sdtDeparture, sdtTransaction };
using TSearchDateTypeSet = TEnumSet<TSearchDateType>;

// Which amounts lie between the minimum and maximum amount.
enum TSearchAmountType { satPayment, satInvoice, satReservation, satFolios };
using TSearchAmountTypeSet = TEnumSet<TSearchAmountType>;

// The criteria; a number counts as given above 0 (the guest at 0 or more), a
// text when not empty, a date when valid, an amount when not 0.
struct TInvoiceSearchCriteria {
    int FolioNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = -1;
    int BillNumber = 0;
    int InvoiceNumber = 0;
    int AddressTypeNumber = 0;
    int Link = 0;
    int OwnerHouseNo = 0;
    int DebtorNo = 0;
    QString LastName, FirstName, City, Zipcode, CprNo, EanNo, DebtorAccount, AltResId;
    QDateTime BeginDate, EndDate;
    TCurrency AmountMin, AmountMax;
    std::vector<int> HotelNumbers;
    std::vector<int> WareNumbers;

    TSearchDateTypeSet DateTypes;
    TSearchAmountTypeSet AmountTypes;
    // The chosen optional columns (";"-separated result names).
    QString VisibleFields;
    // Above 0: a department with an economy of its own; its login sees only its
    // bills, every other login only the bills of the other departments.
    int SepEcoDepartment = 0;
    int LoginDepartment = 0;
    // Above 0: at most that many rows, the newest folios.
    int RowLimit = 0;
};

// The statement of a search: its text (the same for every search of one shape)
// and its values.
struct TInvoiceSearchSQL {
    QString Text;
    TSqlParams Params;
};

namespace TInvoiceSearch {

// The statement for the criteria on the engine; the text comes from the shape's
// copy when one was composed before. AOrigin is the statement's origin comment.
TInvoiceSearchSQL Statement(const TInvoiceSearchCriteria& ACriteria, const TSqlDialect& ADialect,
                            const QString& AOrigin);

// The shapes composed so far in this process.
int ComposedShapes();

} // namespace TInvoiceSearch

} // namespace vendrix
