#pragma once
// The links of open folios to table bookings (FolioRestResTableChairsXTab): a row
// says the folio belongs to a table booking line (chair 0, the whole table) or to
// a chair's restaurant reservation (RestaurantReservations). A folio with a link
// is a table folio. Numbers reach the statements bound.

#include "core/EnumSet.h"
#include "schema/fx/BaseFolioRestResTableChairsXTabFX.h"
#include "schema/fx/BaseRestaurantReservationsFX.h"
#include "types/ReservationStatus.h"

#include <QDate>

namespace vendrix {

class TFolioRestTableChairXtabFX : public TBaseFolioRestResTableChairsXTabFX {
public:
    explicit TFolioRestTableChairXtabFX(TDbState* AState = nullptr);

    // The folio's link rows, read on the state.
    static int Exists(TDbState* AState, int AFolioNumber);
    // The folio of the booking line (or chair reservation); 0 for ids below 1 and
    // when none is linked.
    static int GetFolioNumber(int ATableLineID, TDbState* AState = nullptr);
    // The booking line (or chair reservation) of the folio; 0 for folios below 1
    // and when the folio has no link.
    static int GetTableLineNumber(int AFolioNumber, TDbState* AState = nullptr);
    // Links the folio to the booking on the state.
    static void Add(TDbState* AState, int AFolioNumber, int ARestaurantReservationNumber, int ATableNumber,
                    int AChairNumber);
    // The folio's links, on the state.
    static void RemoveFolio(TDbState* AState, int AFolioNumber);
    // Every link of the table, on the state.
    static void RemoveTable(TDbState* AState, int ATableNumber);

    // The links of the table and chair whose booking is still open (status below
    // out of house): for a chair above 0 restaurant reservations, otherwise table
    // booking lines. The caller opens.
    void OpenTableWithDate(int ATableNo, int AChairNo);
};

class TRestaurantReservationFx : public TBaseRestaurantReservationsFX {
public:
    explicit TRestaurantReservationFx(TDbState* AState = nullptr);

    // The chairs' reservations starting on or after AStartDate and ending on or
    // after AEndDate in the statuses, with their folio, table and chair, by
    // start; an empty status set finds nothing. The caller opens.
    void OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, TReservationStatusSet ASearchStatus);
};

} // namespace vendrix
