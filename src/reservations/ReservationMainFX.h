#pragma once
// The reservations (table ReservationMain): one row per reservation with its
// hotel, type, allotment, cancellation number and booking source. The lookups of a
// reservation's hotel, the reservations with their row count, the source-of-business
// counts, the automatic confirmation and the emptying of a reservation's name list.

#include "customers/services/ReservationHeadService.h"
#include "reservations/ReservationTL.h"
#include "schema/fx/BaseReservationMainFX.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vendrix {

class TReservationMainFX : public TBaseReservationMainFX {
public:
    explicit TReservationMainFX(TDbState* AState = nullptr);

    // The reservation's hotel number (hotel customer number); false (-1) when the
    // reservation does not exist.
    static bool GetHotelNumberFromReferenceNumber(int AReferenceNumber, int& AHotelNumber);
    static int GetHotelNumberFromReferenceNumber(int AReferenceNumber);
    static bool GetHotelCustomerNumberFromReferenceNumber(int AReferenceNumber, int& AHotelCustomerNumber);
    static int GetHotelCustomerNumberFromReferenceNumber(int AReferenceNumber);
    // The reservation's number, hotel customer and hotel, as the customer register
    // and the posting call ask them; none when the reservation does not exist.
    static std::optional<TReservationHead> Head(int AReferenceNumber);

    // Only that reservation; every other part of the statement is cleared, the
    // sort order kept.
    void SelectReferenceNumber(int AReferenceNumber);
    // Each reservation with its number of rows (ResCount) and its head's split bill.
    void SelectWithResCount();
    // The pieces (rooms of a head's lines, line links of a person) of the rows
    // arriving from AFromDate to AEndDate, summed per channel, primary and secondary
    // source; empty lists of hotels and statuses filter nothing.
    void SelectForSOBReport(const QDate& AFromDate, const QDate& AEndDate, const QString& AHotelNumberCSV,
                            const QString& AReservationStatusCSV);

    // In the caller's unit of work.
    static void SetAutoConfirmed(TDbState* AState, TAutoConfirmed AAutoConfirmed, int AReferenceNumber);
    // Removes the name-list persons' addresses and follow-ups, and with
    // AIncludeReservation the reservation's room lines and person rows; the head
    // row, its addresses and follow-ups stay. In the caller's unit of work.
    static void EmptyReservation(TDbState* AState, int AReferenceNumber, bool AIncludeReservation);
};

} // namespace vendrix
