/*
 * Answers the questions that the folio and receipt areas put to the reservations, through one
 * function and two small classes that stay private to this unit. InstallReservationServices hands
 * them to the hooks of those areas, which is how they are reached from outside. Each answer opens
 * its own reservation query and copies the result into plain values, so nothing returned depends
 * on a query that is still open.
 */
#include "reservations/ReservationServices.h"

#include "core/Log.h"
#include "folio/controller/ReservationNameList.h"
#include "folio/manager/FolioHooks.h"
#include "receipts/ReceiptReadersFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/manager/ReservationMX.h"

#include <memory>

namespace vendrix {

namespace {

// An empty or unreadable text gives an invalid QDate, which BookedGuestList tests for before it
// counts days.
QDate StoredDate(const QString& AValue)
{
    return QDate::fromString(AValue.trimmed(), QStringLiteral("yyyyMMdd"));
}

// The check-out answer of the folio's read copy of its reservation, on the loaded
// person's row.
TResultCodeFolio ReservationCheckout(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed, int ALoadedGuest)
{
    TReservationFX reservation;
    reservation.Properties().SetReferenceNumber(AReferenceNumber);
    // The row is selected for the loaded guest; the guest who wants to check out is passed on to
    // CanCheckout further down.
    reservation.Properties().SetGuestNumber(ALoadedGuest);
    reservation.SelectForFolio();
    reservation.Open();
    // The loop leaves the query standing on the loaded guest's row, because the reads below take
    // their values from the current row. Running to the end means that no such row was found.
    for (reservation.First(); !reservation.Eof(); reservation.Next())
        if (reservation.Properties().GuestNumber() == ALoadedGuest)
            break;
    // A row that cannot be found cannot be asked: the check-out is refused.
    if (reservation.IsEmpty() || reservation.Eof()) {
        Log().Add(letWarning, QStringLiteral("TReservationFX.CanCheckout"), QStringLiteral("Reservation row not found"),
                  QStringLiteral("ReferenceNumber;GuestNumber"), {TVarRec(AReferenceNumber), TVarRec(ALoadedGuest)},
                  ppsBasic);
        return rcfReservationCheckoutError;
    }
    TResultCodeFolio code = rcfNone;
    // The stored number is taken as the enumeration's ordinal: 0 is ecsNo, 1 ecsYes and 2
    // ecsArrivalEquelDepartureDate. A NULL reads as 0 and so as ecsNo.
    const auto early = static_cast<TEarlyCheckOutStatus>(
        reservation.FieldByName(QStringLiteral("EarlyCheckoutType")).toInt());
    // A refusal that sets no code would otherwise return rcfNone and look like a permission, so it
    // becomes the general error. A refusal with its own code keeps it.
    if (!reservation.CanCheckout(code, AGuestNumber, ALoadedGuest, early, AEarlyAllowed) && code == rcfNone)
        return rcfReservationCheckoutError;
    return code;
}

class TReservationReceiptReaders final : public TCatalogueReceiptReaders {
public:
    TReceiptReservation Select4Receipt(int AReferenceNumber, int AGuestNumber) override
    {
        TReservationFX q;
        q.Properties().SetReferenceNumber(AReferenceNumber);
        q.Properties().SetGuestNumber(AGuestNumber);
        q.Select4Receipt();
        q.Open();
        TReceiptReservation reservation;
        // Without a row the default record goes back; Found is set to true only once a row has
        // been read.
        if (q.IsEmpty())
            return reservation;
        const auto text = [&](const char* AName) { return q.FieldByName(QLatin1String(AName)).toString(); };
        reservation.Found = true;
        reservation.Voucher = q.Properties().VOUCHER();
        reservation.AltResNumber = q.Properties().AltResNo();
        reservation.ArrivalDate = StoredDate(q.Properties().ArrivalDate());
        reservation.DepartureDate = StoredDate(q.Properties().DepartureDate());
        reservation.Currency = q.Properties().Currency();
        reservation.PurposeCode = q.Properties().PURPOSECODE();
        reservation.AddressType = q.FieldByName(QStringLiteral("AddressType")).toInt();
        reservation.Initial = text("Initial");
        reservation.Title = text("Title");
        reservation.Cell = text("Cell");
        reservation.LastName = text("LastName");
        reservation.FirstName = text("FirstName");
        reservation.Fax = text("Fax");
        reservation.Email = text("Email");
        reservation.Address1 = text("Address1");
        reservation.AttentionName = text("AttentionName");
        reservation.PkRoom = q.FieldByName(QStringLiteral("PkRoom")).toInt();
        return reservation;
    }
    int RoomLineCount(int AReferenceNumber) override { return TReservationFX::RoomLineCount(AReferenceNumber); }
    std::vector<TReceiptBookedGuest> BookedGuestList(int AReferenceNumber) override
    {
        TReservationFX q;
        q.SelectBookedGuestList();
        // The reference number must be set before Open, as the query runs with the values it has
        // by then.
        q.Properties().SetReferenceNumber(AReferenceNumber);
        q.Open();
        std::vector<TReceiptBookedGuest> guests;
        for (q.First(); !q.Eof(); q.Next()) {
            TReceiptBookedGuest guest;
            guest.FirstName = q.FieldByName(QStringLiteral("Firstname")).toString();
            guest.LastName = q.FieldByName(QStringLiteral("LastName")).toString();
            guest.RoomNumber = q.FieldByName(QStringLiteral("RoomNumber")).toInt();
            const QDate arrival = StoredDate(q.FieldByName(QStringLiteral("ArrivalDate")).toString());
            const QDate departure = StoredDate(q.FieldByName(QStringLiteral("DepartureDate")).toString());
            // The nights between the two dates: arrival on the 10th and departure on the 13th give
            // 3, and the same day gives 0. If either date is invalid the count is 0 as well, so 0
            // does not prove a day visit.
            guest.NumberOfDays = arrival.isValid() && departure.isValid() ? int(arrival.daysTo(departure)) : 0;
            guests.push_back(guest);
        }
        return guests;
    }
};

class TReservationNameLists final : public IReservationNameList {
public:
    // The question is asked for guest number 0 of the reservation.
    bool NameListMissing(int AReferenceNumber) override { return TReservationMX::NameListMissing(AReferenceNumber, 0); }
};

} // namespace

// The two readers are passed as shared pointers, so they live for as long as a holder keeps one;
// the check-out hook gets the address of a plain function.
void InstallReservationServices()
{
    TFolioHooks::ReservationCheckout().Install(&ReservationCheckout);
    TReceiptReaders::Install(std::make_shared<TReservationReceiptReaders>());
    TReservationNameList::Install(std::make_shared<TReservationNameLists>());
}

} // namespace vendrix
