#pragma once
// The customer's order book (CustomerOrdreBook): rows per customer and day, each
// naming its origin (reservation guest, folio, bill, ware-group type, MIS type)
// and carrying the turnover and volume figures it contributes. The rows are made
// by the procedure MadeOrderBook (procedures/OrderBookProcedures.h); this class
// reads them for the customer card, the order book frame, the top list, the sales
// report and last year's key figures, and moves a customer's turnover to another.
//
// Lists of numbers are whole numbers, written anew into the statements; an empty
// status list selects no rows. Days are bound, as half-open ranges. Bonus points
// are the gift area's, asked through customers/services/OrderBookBonusPoints.h.

#include "core/Currency.h"
#include "schema/fx/BaseCustomerOrdreBookFX.h"
#include "types/SortOrder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace vendrix {

class TDbState;

// The filter of the order book's detail view (the frame and the customer card).
struct TOrderBookFilterRec {
    QString ReservationStatusList; // comma-separated status numbers to include
    QString SegmentList;           // comma-separated segment numbers (empty: no list)
    bool Correction = false;       // include correction rows
    bool UseSegments = false;      // apply the segment conditions at all
    bool DisabledSegments = false; // include rows of segments marked as deleted
    QString HotelsList;            // comma-separated hotel customer numbers (empty: all)
};

enum TReportPeriod { sbtYear, sbtMonth, sbtWeek, sbtDetail };

// Last year's key figures per month (January first), five blocks of twelve: room
// turnover, total turnover, room nights, room persons, room stays.
using TEssentials = std::array<TCurrency, 60>;

// A bound on the sum of a top-list column (0: no bound).
struct TOrderBookRange {
    QString Column;
    TCurrency From;
    TCurrency To;
};

// The top list's filter: ranges on the result columns, the customer type (0: all),
// and the segments, statuses and hotels (empty segments and hotels: all; empty
// statuses: none).
struct TOrderBookTopListFilter {
    int CustomerTypeNumber = 0;
    QList<TOrderBookRange> Ranges;
    QList<int> Segments;
    QList<int> ReservationStatuses;
    QList<int> Hotels;
};

struct TOrderBookOrder {
    QString Column;
    TSortOrder Order = sortAscending;
};

class TCustomerOrderBookFX : public TBaseCustomerOrdreBookFX {
public:
    explicit TCustomerOrderBookFX(TDbState* AState = nullptr);

    // The result columns of the top list, the only ones a range or an order names.
    static QStringList TopListColumns();

    // The customers whose order book counts for the customer (its links), in the
    // order the procedure gives; true.
    static bool GetOrderBookCustomerLinks(int ACustomerNumber, QStringList& AList);
    // The same joined by "," (empty when there are none).
    static bool GetOrderBookCustomerLinks(int ACustomerNumber, QString& ACommaStr);
    // Rebuilds the customer's rows from the day (invalid: all) in AState; false
    // without a state. Commit or roll-back is the caller's.
    static bool MadeOrderBook(TDbState* AState, const QDate& ACalcOrderBookFromDate, int ACustomerNumber);
    // Moves every row of customer AOld (as customer or contact person) to ANew.
    static void MoveTurnover(TDbState& AState, int AOld, int ANew);
    // Whether a row names one of the customers as customer or contact person.
    static bool CustomersExistsInOrderBook(const QList<int>& ACustomerNumbers);
    // Whether the customer or its links have rows from ADateFrom to ADateTo (both
    // included) at the segments and hotels (empty: all), leaving out the waiting
    // list and, unless AIncludeTentative, tentative rows.
    static bool CustomerHasOrderBook(int ACustomerNumber, const QDate& ADateFrom, const QDate& ADateTo,
                                     const QList<int>& ASegments, const QList<int>& AHotels, bool AIncludeTentative);
    // The read-only points of the customer at the hotel dated after the expiry day
    // ('yyyymmdd'); 0 when none.
    static TCurrency GetManualBonusPoints(int ACustomerNumber, int AHotelNumber, const QString& ABonusPointExpiredDate);
    // The first day of a row that is not read-only; invalid when none.
    static QDate GetFirstDateRecordedInCustomerOrderTable();
    // Last year's key figures of the customer at the logged-in hotel, read without
    // a unit of work.
    static TEssentials GetEssentials(int ACustomerNumber);

    // The customer's bonus points still counting.
    TCurrency CustomerTotalBonusPoints(int ACustomerNumber);
    // Sets the summed rows of the customer (procedure SelectCustomerOrderBook);
    // does not open.
    void SelectCustomerOrderBook(int ACustomerNumber, const QDate& ADateFrom, const QDate& ADateTo,
                                 TReportPeriod ASpecBy, TSortOrder AYearSort, const QList<int>& ASegments,
                                 const QList<int>& AHotels, const QList<int>& AReservationStatuses, bool ACorrection);
    // Opens the rows of the customer and its links of the year AByYear (else of the
    // days from ADateFrom to ADateTo) with the customer's bonus rows, by date.
    void SelectCustomerOrderBookDetailView(int ACustomerNumber, const QString& AByYear, const QDate& ADateFrom,
                                           const QDate& ADateTo, const TOrderBookFilterRec& AFilter);
    // Sets the top list (procedure SelectCustomerOrderBookTopList); does not open.
    // A range or an order naming a column outside TopListColumns() is refused.
    void SelectCustomerOrderBookTopList(const TOrderBookTopListFilter& AFilter, const QDate& ADateFrom,
                                        const QDate& ADateTo, const QList<TOrderBookOrder>& AOrder, int ATopList,
                                        bool AIncludeBonusPoints, int AIncludeDownLinks, bool ACorrections,
                                        bool AIncludeExpiredBonusPoints, const TCurrency& AVATParam,
                                        bool AAmountsInThousands);
    // Opens the sales report: per customer and year, customer and month, year, or
    // year and month, the main figures of the statuses AResStatus2 and the
    // tentative ones of AResStatus1 (each empty: status -1), turnovers times the
    // VAT factor (0: none), in thousands when asked.
    void SelectForSalesReport(const QDate& AFromDate, const QDate& AToDate, const QList<int>& AHotelCustomerNumbers,
                              const QList<int>& ACustomerNumbers, bool AGroupByCustomer, bool AGroupByYear,
                              bool AGroupByMonth, const TCurrency& AVATParam, const QList<int>& AResStatus1,
                              const QList<int>& AResStatus2, bool AGroupBySalesMan, bool APricesInThousands);
    // Sets the customer's initial bonus points (read-only rows of segment 0 dated
    // after the expiry day), at the hotel AHotelNumber unless it is -1; does not
    // open.
    void SelectCustomerInitBonusPoints(int ACustomerNumber, bool AIncludeTentative,
                                       const QString& ABonusPointExpiredDate, int AHotelNumber);

private:
    // Sets a statement of its own, parameters in Params().
    void Custom(const QString& ASql);
};

} // namespace vendrix
