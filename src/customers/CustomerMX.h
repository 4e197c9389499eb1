#pragma once
// The customer managers. TCustomerMX keeps the rooms a customer owns in a hotel
// (owner settlement) and offers the class operations other areas call on
// customers: the check-out check for a missing e-mail or EAN number, removing a
// link between two customers, saving a loyalty member or corporate account into a
// customer, the no-credit switch, removing the signature file, a done follow-up
// and the country-zip-city line. TCustomer2MX holds one customer with its channel
// accounts and per-hotel terms, for the channel page of the customer card.
//
// Operations given a state work in the caller's unit of work and never commit it;
// those without one take a named unit of work of their own and commit or roll it
// back whole.

#include "customers/CustomerFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/services/LoyaltyRows.h"
#include "data/framework/BaseMX.h"
#include "schema/fx/BaseCustomerOTAFX.h"
#include "schema/fx/BaseOTARequestorFX.h"

#include <memory>

namespace vendrix {

// The input of the check-out check.
struct TCustomerMissingDataRecord {
    int CustomerNumber = 0;       // the bill's address's customer; below 1 without one
    int SplitBillNumber = 0;      // 0 for the main bill
    int HotelCustomerNumber = 0;  // whose settings apply
    bool MainReservation = false; // the bill belongs to a group's main reservation
    int ReservationMethodOfPayment = 0;
    QString ReservationEmail;
    void Clear() { *this = TCustomerMissingDataRecord(); }
};

enum TCustomerMissingDataType { cmdtNone, cmdtEmail, cmdtEAN };

class TCustomerMX : public TBaseMX {
public:
    explicit TCustomerMX(TDbState* AState = nullptr);
    ~TCustomerMX() override;
    QString ClassName() const override { return QStringLiteral("TCustomerMX"); }

    int CustomerNumber() const { return FCustomerNumber; }
    // A different customer or hotel frees the room list.
    void SetCustomerNumber(int AValue);
    int HotelNumber() const { return FHotelNumber; }
    void SetHotelNumber(int AValue);

    // The rooms with their owners (RoomNumber, CustomerNumber, HotelNumber,
    // OwnerSettlementType, OwnerSettlementPercent, Number: the room number
    // shown), made on first read and
    // filtered to the customer's rooms. Assigning a room to the customer is
    // setting its CustomerNumber.
    TRowSet& CustomerRooms();
    // The client-side filter text the room list shows.
    QString CustomerRoomsFilter() const { return FRoomFilterText; }
    bool Changed() const;
    void ApplyAssignedCustomerRoomsFilter();
    void ApplyAvailableCustomerRoomsFilter();

    void DiscardData() override;
    // Writes the room list's changes in one transaction on the manager's state;
    // false when there were none. A failure rolls back and is raised; the list
    // keeps its changes.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }

    static TCustomerMissingDataType CheckForMissingDataForCheckout(const TCustomerMissingDataRecord& AParams);
    // Removes the links between the two customers (either direction, any type)
    // and clears the company, agency and agent link columns of both that hold
    // either number, in aState. A failure is raised and the caller's unit of work
    // rolls back (nothing half-removed is kept); a lock another user holds is
    // raised as "Could not remove link / Another user is working on <aOpposite>".
    static void DeleteLink(TDbState* AState, const QString& AUpper, const QString& ALower, const QString& AOpposite);
    // Each in a unit of work of its own, rolled back whole on failure. The
    // customer's number is written back into the row, which is then posted.
    static int SaveBWRMemberToCustomer(TbwrMemberRow& ABWRMember, int ACustomerNumber);
    static int SaveBWCorporateToCustomer(TbwrCorporateRow& ABWCorporate, int ACustomerNumber, int AHotelCustomerNumber);
    // The customer's payment ware becomes the first no-credit payment ware (false,
    // and nothing changes, without one), or is cleared. False for a number below 1.
    static bool SetNoCredit(TDbState* AState, int ACustomerPk, bool AValue);
    static void CustomerDeleteSignatureFile(TDbState* AState, int ACustomerNumber);
    static void AddCustomerFollowUp(int ACustomerNumber, const QString& AMessage);
    // The same done note in the caller's unit of work.
    static void AddCustomerFollowUp(TDbState* AState, int ACustomerNumber, const QString& AMessage);
    // "<country code>-<zip> <city>" of the current row; empty for a closed query.
    static QString GetCountryZipCodeCityFMT(const TCustomerFX& ACustomer);

private:
    void FreeRooms();
    void ApplyRoomsFilter(const QString& AText, int ACustomerNumber, bool AAvailable);

    int FCustomerNumber = -1;
    int FHotelNumber = -1;
    std::unique_ptr<TRowSet> FRooms;
    QString FRoomFilterText;
};

class TCustomer2MX : public TImplementedBaseMX {
public:
    TCustomer2MX(TDbState* AState, int ACustomerNumber);
    QString ClassName() const override { return QStringLiteral("TCustomer2MX"); }

    int CustomerNumber() const { return FCustomerNumber; }
    // The master, its customer criterion set to the manager's customer each time.
    TCustomerFX* MasterFX();
    TBaseCustomerOTAFX* CustomerOTA() const { return FCustomerOTA; }
    TBaseOTARequestorFX* OTARequestorLookup() const { return FRequestors; }
    TCustomerFieldsPerHotelFX* CustomerFieldsPerHotel() const { return FFieldsPerHotel; }

    static constexpr int ProductCount() { return 8; }
    // The current per-hotel row's OvernightProductNumber<Idx + 1>; raises when the
    // column is missing.
    int GetProductNumber(int AIdx);
    // The products above 0, joined by ", ".
    QString ProductNumbers();

protected:
    TExtQueryClass GetMasterFXClass() override;
    void ClientUpdate(TqxObserver* ASender, int AMsg, void* AData) override;

private:
    void FillCustomerNames();

    int FCustomerNumber;
    TBaseCustomerOTAFX* FCustomerOTA = nullptr;
    TBaseOTARequestorFX* FRequestors = nullptr;
    TCustomerFieldsPerHotelFX* FFieldsPerHotel = nullptr;
    // The names of the channel accounts' customers, behind CustomerFullNameCalc.
    TRowSet FCustomerNames;
};

} // namespace vendrix
