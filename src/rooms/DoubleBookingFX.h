#pragma once
// Double booking: rooms that may carry overlapping bookings. It is switched on
// for the whole database by the setting hsEnableDoubleBooking and allowed per
// room by Rooms.DoubleBookingAllowed (NULL is not allowed). The controller is one
// per process (DoubleBookingController()).

#include "rooms/RoomTL.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace vendrix {

enum TDoubleBookingType { dbtSingle = 0, dbtMultiple = 1 };

class TDoubleBookingRoomDetail {
public:
    TDoubleBookingRoomDetail(int ARoomNumber, int AStatus, int AHotelNumber, int AReferenceNumber, int AGuestNumber,
                             const QDateTime& AFromDateTime, const QDateTime& AToDateTime, int APax);
    int RoomNumber() const { return FRoomNumber; }
    int Status() const { return FStatus; }
    int HotelNumber() const { return FHotelNumber; }
    int ReferenceNumber() const { return FReferenceNumber; }
    int GuestNumber() const { return FGuestNumber; }
    const QDateTime& FromDateTime() const { return FFromDateTime; }
    const QDateTime& ToDateTime() const { return FToDateTime; }
    int Pax() const { return FPax; }

private:
    int FRoomNumber;
    int FStatus;
    int FHotelNumber;
    int FReferenceNumber;
    int FGuestNumber;
    QDateTime FFromDateTime;
    QDateTime FToDateTime;
    int FPax;
};

class IDoubleBookingRoomDetails {
public:
    virtual ~IDoubleBookingRoomDetails() = default;
    virtual int GetCount() const = 0;
    virtual const TDoubleBookingRoomDetail& GetItem(int AIndex) const = 0;
};

class TDoubleBookingRoomDetails final : public IDoubleBookingRoomDetails {
public:
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    const TDoubleBookingRoomDetail& GetItem(int AIndex) const override
    {
        return FItems.at(static_cast<size_t>(AIndex));
    }
    void Add(int ARoomNumber, int AStatus, int AHotelNumber, int AReferenceNumber, int AGuestNumber, int APax);

private:
    std::vector<TDoubleBookingRoomDetail> FItems;
};

class TDoubleBookingController {
public:
    bool DoubleBookingEnabled() const;
    bool DoubleBookingAllowed(int ARoomNumber) const;
    bool DoubleBookingAllowed(int ARoomNumber, int AReferenceNumber, int AGuestNumber) const;
    bool DoubleBookingAllowed(int ARoomNumber, const QDateTime& AFromDateTime, const QDateTime& AToDateTime) const;
    TDoubleBookingType BookingType(int ARoomNumber, const QDateTime& AFromDateTime, const QDateTime& AToDateTime) const;
    // One item per booking line on the room that overlaps the period, both ends
    // included: the reservation's status and persons, the hotel of the booked type.
    std::shared_ptr<IDoubleBookingRoomDetails> RoomDetails(int ARoomNumber, const QDateTime& AFromDateTime,
                                                           const QDateTime& AToDateTime) const;
};

TDoubleBookingController& DoubleBookingController();

} // namespace vendrix
