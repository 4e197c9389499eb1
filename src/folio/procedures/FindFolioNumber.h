#pragma once
// The one placement rule of a posting: which folio a line goes to when the caller
// names none (Postering's folio 0 and transfer destination, the procedure
// FindFolioNumber that TFolioFX::FindFolioNumberSP runs).
//
//   1. A table reservation: the lowest folio linked to it
//      (FolioRestResTableChairsXTab); such a folio is never made here, the
//      restaurant links it.
//   2. A reservation guest (reference above 0, guest 0 or more). The payer: the
//      address type asked for (AddressType above 0), else, with a split bill and a
//      ware, the payer kind the split bill gives the ware's group: a main-part kind
//      (sbgCompanyMain ...) places on the reservation head (guest 0), a plain kind
//      on the guest itself, each on the folio billed to an address of the kind's
//      type (guest, company, agency, agent). Without a payer: the guest's lowest
//      folio.
//   3. No folio found and making one allowed: a new open folio of the guest (or of
//      the head, for a main-part kind) billed to the guest's reservation address of
//      the payer's type, else to FirstAddressNumber. Without either address no
//      folio is made.
// The answer is 0 when no folio is found or made. With Unique several folios of
// the payer count as none (the caller names the destination then).

#include "data/sets/StoredProc.h"

namespace vendrix {

struct TFolioPlace {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int UserIDNumber = 0;
    int WareNumber = 0;
    int SplitbillNumber = 0;
    bool CreateNewFolioIfNotExists = false;
    int FirstAddressNumber = 0;
    int TableReservationNumber = 0;
    // The payer's address type (TAddressType); 0: by the split bill, else any.
    int AddressType = 0;
    bool Unique = false;
    // The hotel of a new folio; none when 0.
    int HotelCustomerNumber = 0;
};

int FindFolioNumber(TDbState& AState, const TFolioPlace& APlace);

// Registers the procedure FindFolioNumber (ReferenceNumber, GuestNumber,
// UserIDNumber, WareNumber, SplitbillNumber, CreateNewFolioIfNotExists,
// FirstAddressNumber, TableReservationNumber; output FolioNumber).
void RegisterFolioPlacementProcedures();

} // namespace vendrix
