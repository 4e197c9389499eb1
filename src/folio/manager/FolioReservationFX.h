#pragma once
// What the folio manager needs to know of the reservation a folio belongs to,
// read in one go: the guest's status, room, credit and name, the head's hotel,
// project and guest count, and whether the reservation has room lines, hall
// lines and table bookings. A missing reservation reads as none (status
// rsNone, no room, no lines).

#include "core/Currency.h"
#include "types/ReservationStatus.h"

#include <QList>
#include <QString>
#include <map>

namespace vendrix {

class TDbState;

struct TFolioReservation {
    bool Exists = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    TReservationStatus Status = rsNone;
    int RoomNumber = 0; // the room's key (Rooms.RoomNumber); 0 without a room
    // The number the room is known by (Rooms.Number), as guests and staff see it.
    int RoomShownNumber = 0;
    int RoomTypeNumber = 0;
    TCurrency CreditMax;
    int HotelCustomerNumber = 0; // of the head; 0 when unknown
    int ProjectCode = 0;
    int ResCount = 0;  // the head's guests
    QString GuestName; // first and last name of the guest address
    QString GuestLastName;
    bool HasRoomLines = false;
    bool HasHallLines = false;      // hall lines that are no table bookings
    bool HasTableLines = false;     // table bookings
    QString ArrivalDate;            // yyyymmdd
    QString DepartureDate;          // yyyymmdd
    int InhouseSubReservations = 0; // guests of the reservation in house
    int CurrencyCountryNumber = 0;  // the country whose currency the guest pays in; 0 none
    int MethodOfPayment = 0;        // the guest's payment ware; 0 none
    int ReservationType = -1;       // the head's (rtSingle 0 to rtNone 8); -1 unknown
    // A reservation of table bookings only.
    bool OnlyTableBooking() const { return HasTableLines && !HasRoomLines; }
};

class TFolioReservationFX {
public:
    // On AState, the read state without one.
    static TFolioReservation Read(int AReferenceNumber, int AGuestNumber, TDbState* AState = nullptr);
    // The reservation guest of a folio; false when the folio has none.
    static bool FolioReservation(int AFolioNumber, int& AReferenceNumber, int& AGuestNumber);
    // The full names ("First Last") of the reservation guest's addresses by
    // address type (guest 0: the reservation head's).
    static std::map<int, QString> AddressNames(int AReferenceNumber, int AGuestNumber);
    // The guest numbers of the reservation's rows, the head's first.
    static QList<int> Guests(int AReferenceNumber);
    // What an e-invoice needs of a folio's address: its EAN ("CompanyForm"),
    // attention name, and its customer's company number and outside debtor number.
    struct TInvoiceAddress {
        bool Exists = false;
        QString CompanyForm;
        QString AttentionName;
        QString CompanyNumber;
        QString ExternDebitorNumber;
    };
    static TInvoiceAddress InvoiceAddress(int AFolioNumber);
    // The hotel's own EAN ("CompanyForm" of its customer row) and whether it has a
    // bank account ("FLAGA" or "FLAGB").
    static void HotelInvoiceData(int AHotelCustomerNumber, QString& ACompanyForm, bool& AHasBankAccount);
    // The reservation guest of a table booking line; false when the number names
    // no table booking.
    static bool TableBooking(int ALineNumber, int& AReferenceNumber, int& AGuestNumber);
    // Whether a ware of the kind (Ware.Type) exists.
    static bool WareOfTypeExists(int AWareType);
    // The owner customer of a room (Rooms.CustomerNumber); 0 when none.
    static int RoomOwner(int ARoomNumber);
    // The receipt device the customer of the folio's address prefers
    // (Customer.DeviceType); -1 when the folio has no address or the address no
    // customer.
    static int CustomerDevice(int AFolioNumber);
    // The customer the folio's address is linked to; 0 when none.
    static int AddressCustomer(int AFolioNumber);
    // Whether the folio's address is linked to a customer.
    static bool AddressLinked(int AFolioNumber);
    // The total of the live shown transfer lines on the reservation guest's folios.
    static TCurrency TransferTotal(int AReferenceNumber, int AGuestNumber);
    // The credit a payment may use: unlimited, but none for a credit given as
    // yes/no (ACreditMaxType 2) that is not given while credit is checked at
    // transfers. True when there is credit.
    static bool HasCredit(TCurrency& AMaxAmount, bool ACheckCreditAtTransfer, int ACreditMaxType, bool AHavingCredit);
    // The reservation guest's next open deposit follow-up (new or changed): its
    // number and amount; false, 0 and 0 when there is none. Read from the
    // catalogue's FollowUp table until the follow-up area installs its reader.
    static bool NextDepositFollowUp(int AReferenceNumber, int AGuestNumber, TCurrency& AAmount, int& AFollowUpNumber);
    // The gift token a posting (GTN) made; 0 when none.
    static int GiftTokenOfPosting(int AGlobalTransactionNumber);
};

} // namespace vendrix
