#pragma once
// What a receipt reads of the areas built above it: a reservation guest's
// booking data, a room's number and type, a product, the gift certificate a
// line sold. Those areas install their own readers; until then the stand-in
// reads the catalogue's Reservations (with the guest address of
// ReservationAddressXTab), Rooms, RoomTypes, Products, GiftToken
// and ReservationMeetingXTab rows directly and knows no booked guests (the
// catalogue does not tie room lines to a reservation).
// The room and hall name lists a group's main bill prints are a point of their
// own, filled by the list datasets of reports/lists; its stand-in knows none.

#include "core/ServicePoint.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace vendrix {

class TRowSet;

struct TReceiptReservation {
    bool Found = false;
    QString Voucher;
    QString AltResNumber;
    QDate ArrivalDate;
    QDate DepartureDate;
    int Currency = 0; // the country of the reservation's currency
    int PurposeCode = 0;
    // The key of the guest's room (its first room line's with a room); 0 without.
    int PkRoom = 0;
    // The guest's address (type 1 when it is a guest address).
    int AddressType = 0;
    QString Initial, Title, Cell, LastName, FirstName, Fax, Email, Address1, AttentionName;
};

struct TReceiptGiftToken {
    bool Found = false;
    QString Number;
    QDateTime ExpireDate;
    int TypeId = 0;
    QString TypeText;
    // The chain's issuer of a chain-wide type; 0 for a type of this hotel.
    int ChainId = 0;
};

struct TReceiptProduct {
    bool Found = false;
    QString Name;
    QString Description;
    QString CourseNumber;
};

struct TReceiptRoom {
    bool Found = false;
    int Number = 0;
    QString Type;
};

// Who gets a reservation's deposit e-invoice: the reservation's hotel, the
// address (its EAN in CompanyForm) and the customer the address links to.
struct TReceiptEInvoiceRecipient {
    bool Found = false; // the reservation guest exists
    int HotelCustomerNumber = 0;
    bool AddressFound = false; // the address belongs to the reservation guest
    QString CompanyForm;
    QString AttentionName;
    bool CustomerFound = false;
    int ExternDebitorNumber = 0;
    QString CompanyNumber;
    int DeviceType = 0;
};

// A guest booked on a reservation's room line, as a company's bill export lists it.
struct TReceiptBookedGuest {
    QString FirstName;
    QString LastName;
    int RoomNumber = 0;
    int NumberOfDays = 0;
};

class IReceiptReaders {
public:
    virtual ~IReceiptReaders() = default;
    virtual TReceiptReservation Select4Receipt(int AReferenceNumber, int AGuestNumber) = 0;
    // The room by its key (RoomNumber).
    virtual TReceiptRoom Room(int ARoomKey) = 0;
    // A product's name, description and course number.
    virtual TReceiptProduct Product(int AProductNumber) = 0;
    // The gift certificate sold with the line (its first when several).
    virtual TReceiptGiftToken GiftTokenSold(int ATransactionNumber) = 0;
    // The reservation's room lines and meeting lines.
    virtual int RoomLineCount(int AReferenceNumber) = 0;
    virtual int MeetingLineCount(int AReferenceNumber) = 0;
    // The recipient of a deposit e-invoice of the reservation guest's address.
    virtual TReceiptEInvoiceRecipient EInvoiceRecipient(int AReferenceNumber, int AGuestNumber, int AAddressNumber) = 0;
    // The print template of a gift token type; 0 when none.
    virtual int GiftTokenTypeTemplate(int ATypeId) = 0;
    // The guests booked on the reservation's room lines.
    virtual std::vector<TReceiptBookedGuest> BookedGuestList(int AReferenceNumber) = 0;
};

class TCatalogueReceiptReaders : public IReceiptReaders {
public:
    static constexpr const char* kServiceName = "receipts: reservations and rooms of a receipt";
    static constexpr const char* kServiceOwner = "reservations";
    TReceiptReservation Select4Receipt(int AReferenceNumber, int AGuestNumber) override;
    TReceiptRoom Room(int ARoomKey) override;
    TReceiptProduct Product(int AProductNumber) override;
    TReceiptGiftToken GiftTokenSold(int ATransactionNumber) override;
    int RoomLineCount(int) override { return 0; }
    int MeetingLineCount(int AReferenceNumber) override;
    TReceiptEInvoiceRecipient EInvoiceRecipient(int AReferenceNumber, int AGuestNumber, int AAddressNumber) override;
    int GiftTokenTypeTemplate(int ATypeId) override;
    // The reservations area knows who is booked on which room line; none until
    // it installs its reader.
    std::vector<TReceiptBookedGuest> BookedGuestList(int) override { return {}; }
};

using TReceiptReaders = TServiceInterface<IReceiptReaders, TCatalogueReceiptReaders>;

class IReceiptNameLists {
public:
    virtual ~IReceiptNameLists() = default;
    // The name-list persons of a reservation head staying from AFromDate to
    // AToDate, a row per person and room line, ordered by NameToPrint; nullptr
    // for none. The list may be kept and refilled for the next receipt.
    virtual std::shared_ptr<TRowSet> RoomNameList(int AReferenceNumber, const QDate& AFromDate,
                                                  const QDate& AToDate) = 0;
    // The participants of the reservation's meetings and courses, ordered by
    // NameToPrint (the hotel's hsInternalCourseProduction decides the periods);
    // nullptr for none.
    virtual std::shared_ptr<TRowSet> HallNameList(int AReferenceNumber, int AHotelCustomerNumber) = 0;
};

class TNoReceiptNameLists : public IReceiptNameLists {
public:
    static constexpr const char* kServiceName = "receipts: name lists of a receipt";
    static constexpr const char* kServiceOwner = "reports/lists";
    std::shared_ptr<TRowSet> RoomNameList(int, const QDate&, const QDate&) override { return nullptr; }
    std::shared_ptr<TRowSet> HallNameList(int, int) override { return nullptr; }
};

using TReceiptNameLists = TServiceInterface<IReceiptNameLists, TNoReceiptNameLists>;

} // namespace vendrix
