#pragma once
// What the customer register asks the folio store: how many folios bill to an
// address or a reservation guest, how many of a folio's transactions are printed,
// whether anything of an address is left to bill, and who pays a ware group under
// a split bill, and the billed sale lines the order book is built from. The folio
// area installs it.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "types/SplitBill.h"

#include <QDate>
#include <QList>

namespace vendrix {

class TDbState;

// A live shown sale line on a live bill, with the net its posting gives it (the
// net counter-lines in its folio, credit positive): who the folio's address links
// to and names as contact person, the reservation guest, folio, bill and day, the
// ware group's type (TWareGroupType) and MIS type, and whether the line is of a
// day-meeting product.
struct TBilledSaleLine {
    int CustomerNumber = 0;
    int ContactpersonCustomerNumber = 0;
    int HotelCustomerNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int FolioNumber = 0;
    int InvoiceNumber = 0;
    QDate Day;
    int WareGroupType = 0;
    int MisType = 0;
    bool DayMeeting = false;
    TCurrency Net;
};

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
    // The billed sale lines of the folios whose address links to the customer or
    // names it as contact person, from AFromDay on (an invalid day: all), read on
    // AState, ordered by folio and line.
    virtual QList<TBilledSaleLine> BilledSaleLines(TDbState& AState, int ACustomerNumber, const QDate& AFromDay) = 0;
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
    QList<TBilledSaleLine> BilledSaleLines(TDbState&, int, const QDate&) override { return {}; }
};

using TFolioStoreService = TServiceInterface<IFolioStoreService, TNoFolioStoreService>;

} // namespace vendrix
