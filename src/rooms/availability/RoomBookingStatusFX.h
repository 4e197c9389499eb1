#pragma once
// The availability figures per night and room type (table RoomBookingStatus and
// the procedures GenerateAvailability, GetVacantRooms and
// OTAGetInventoryByCountType): the calls that open them, the night audit's
// regeneration of the stored rows and the vacant rooms of a period or a night.
// Every call that meets rows locked by others is tried again (RunWithLockRetry).
// With allotments asked for, the figures take off an allotment's free rooms
// (FreeRoomsAllotment): its booked rooms are sold already, so no room counts twice.

#include "rooms/availability/RoomBookingStatusTL.h"
#include "schema/fx/BaseRoomBookingStatusFX.h"

#include <memory>

namespace vendrix {

class TRowSet;

class TRoomBookingStatusFX : public TBaseRoomBookingStatusFX {
public:
    explicit TRoomBookingStatusFX(TDbState* AState = nullptr,
                                  const QString& AClassName = QStringLiteral("TRoomBookingStatusFX"));

    // GenerateAvailability for the period, hotels, room types and products.
    void OpenBetweenDates(const TRoomBookingStatusParams& AParams);
    // GetVacantRooms without segment and point-of-sale rows.
    virtual void OpenVacantBetweenDates(const TRoomBookingStatusParams& AParams);
    // Prepares OTAGetInventoryByCountType; the caller opens it.
    void OTAGetInventoryByCountType(const QDateTime& AStartDate, const QDateTime& AEndDate, int AHotelNumber);

    // GenerateAvailability on the state: with ANightAudit it rewrites the stored
    // rows of the period (one unit of work), else it only computes them.
    static bool Regenerate(TDbState* AState, const QDateTime& AStartDate, const QDateTime& AEndDate, int AHotelNumber,
                           bool ANightAudit, TReportOwnerReservation ASoldRoomType);
    // Per day DateStamp and NumberOfVacantRooms (with ARoomBedNumberOfRooms also
    // NumberOfVacantRoomType and NumberOfVacantBedType), from the totals given.
    static std::unique_ptr<TRowSet> GetVacantRoomsPeriod(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                         int AHotelNumber, int AGrandTotalRooms,
                                                         bool AVacantRoomsInclAllotment,
                                                         bool AVacantRoomsInclRoomOutForService,
                                                         bool ARoomBedNumberOfRooms, int ATotalRooms, int ATotalBeds);
    static int GetVacantRooms(int AHotelNumber, int AGrandTotalRooms, const QDateTime& ADate,
                              bool AVacantRoomsInclAllotment);
    // Fills ATarget with DateStamp, RoomTypeNumber and SoldRooms: per night and
    // room type every room that is not available (sold, out of order, occupied,
    // out for service when hsOOSDecreaseVacantRooms is on, the allotments' free
    // rooms when asked); with AIncludeEmpty a row for every night and room type of the
    // hotel (of the list when one is given).
    static void GetSoldRoomsPeriod(TRowSet& ATarget, int AHotelNumber, const QDateTime& AStartDate,
                                   const QDateTime& AEndDate, bool AVacantRoomsInclAllotment, bool AIncludeEmpty,
                                   const QString& ARoomTypeNumberCSV);
    // Adds to ATarget's rows, per night (and room type with rbsfRoomType, product
    // with rbsfProduct), the out-of-order rooms and the sold rooms (with the
    // allotments' free rooms when asked) of the hotel in the period; a row of a key
    // it has not yet is appended with that key. A target not open is opened empty.
    static void GetSoldRoomsPeriod(TRoomBookingStatusFX& ATarget, int AHotelNumber, const QDateTime& AStartDate,
                                   const QDateTime& AEndDate, bool AVacantRoomsInclAllotment,
                                   TRoomBookingStatusFilter AFilter);

protected:
    // Builds the EXEC statement of a procedure with its arguments bound in order.
    void SelectProcedure(const QString& AMethod, const QString& AProcedure,
                         const QList<QPair<QString, QVariant>>& AArguments);
    // Opens the query (its client when AClient) under the lock retry.
    void OpenRetried(bool AClient);
};

} // namespace vendrix
