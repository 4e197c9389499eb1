#pragma once
// What the customer register asks the folio store: how many folios bill to an
// address or a reservation guest, how many of a folio's transactions are printed,
// whether anything of an address is left to bill, and who pays a ware group under
// a split bill. The folio area installs it.

#include "core/ServicePoint.h"
#include "types/SplitBill.h"

namespace vendrix {

class TDbState;

class IFolioStoreService {
public:
    virtual ~IFolioStoreService() = default;
    // The folios that match every criterion given: a reference number above 0, a
    // guest number of 0 or more, an address number above 0, and only open folios
    // when AOpenFolio is true. Read on AState (the shared read state when none).
    virtual int FolioCount(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber,
                           bool AOpenFolio) = 0;
    // The folio's transactions whose printed flag is APrinted; 0 for a folio
    // number of 0 or less.
    virtual int TransactionCount(int AFolioNumber, bool APrinted) = 0;
    // True when every transaction on the folios of the reservation address is
    // printed: nothing of the address is left to bill.
    virtual bool AllPrintedForReservationAddress(int AAddressNumber) = 0;
    // The payer kind the split bill gives the ware group; false (GuestType
    // unchanged) when the split bill does not list it.
    virtual bool GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill) = 0;
    // True when some ware group (other than payment groups) is in no split bill.
    virtual bool WaregroupsNotIncludedInSplitbill() = 0;
};

// Without a folio store there are no folios, no transactions and no split bills,
// so nothing is left to bill.
class TNoFolioStoreService : public IFolioStoreService {
public:
    static constexpr const char* kServiceName = "customers: folio store";
    static constexpr const char* kServiceOwner = "folio";
    int FolioCount(TDbState*, int, int, int, bool) override { return 0; }
    int TransactionCount(int, bool) override { return 0; }
    bool AllPrintedForReservationAddress(int) override { return true; }
    bool GetGuestType(TSplitBillGuestType&, int, int) override { return false; }
    bool WaregroupsNotIncludedInSplitbill() override { return false; }
};

using TFolioStoreService = TServiceInterface<IFolioStoreService, TNoFolioStoreService>;

} // namespace vendrix
