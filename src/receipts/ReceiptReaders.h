#pragma once
// What a receipt reads of the areas built above it: a reservation guest's
// booking data and a room's number and type. Those areas install their own
// readers; until then the stand-in reads the catalogue's Reservations, Rooms and
// RoomTypes rows directly.

#include "core/ServicePoint.h"

#include <QDate>
#include <QString>

struct TReceiptReservation {
    bool Found = false;
    QString Voucher;
    QString AltResNumber;
    QDate ArrivalDate;
    QDate DepartureDate;
};

struct TReceiptRoom {
    bool Found = false;
    int Number = 0;
    QString Type;
};

class IReceiptReaders {
public:
    virtual ~IReceiptReaders() = default;
    virtual TReceiptReservation Select4Receipt(int AReferenceNumber, int AGuestNumber) = 0;
    // The room by its key (RoomNumber).
    virtual TReceiptRoom Room(int ARoomKey) = 0;
};

class TCatalogueReceiptReaders : public IReceiptReaders {
public:
    static constexpr const char* kServiceName = "receipts: reservations and rooms of a receipt";
    TReceiptReservation Select4Receipt(int AReferenceNumber, int AGuestNumber) override;
    TReceiptRoom Room(int ARoomKey) override;
};

using TReceiptReaders = TServiceInterface<IReceiptReaders, TCatalogueReceiptReaders>;
