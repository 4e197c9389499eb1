#pragma once
// Split bills: named rules that say, per ware group, who pays (TSplitBillGuestType,
// types/SplitBill.h). TSplitBillFX holds the rules, TSplitBillWaregroupXTabFX the
// payer kind of each ware group in a rule. The shared lists are read once per
// process: a split bill changed elsewhere is seen after a restart.

#include "schema/fx/BaseSplitBillWaregroupXTabFX.h"
#include "schema/fx/BaseSplitbillFX.h"
#include "types/SplitBill.h"

namespace vendrix {

class TSplitBillFX : public TBaseSplitbillFX {
public:
    explicit TSplitBillFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TSplitBillFX"));

    // The active split bills, opened on first use.
    static TSplitBillFX& Shared();
    // Only split bills not marked as deleted.
    void SelectActive();
    // Positions on the split bill among the loaded rows.
    bool Find(int ASplitBillNumber);
    // The split bill a reservation row names, with the reservation's columns.
    void SelectByReservation(int AReferenceNumber, int AGuestNumber);

    // The split bill of the reservation row when it names an existing one; false
    // and 0 otherwise.
    static bool GetInfo(int& ASplitBillNumber, int AReference, int AGuest);
    // Reservations.SPLITBILL of the reservation row, through the same join; 0 when none.
    static int GetSplitBillNumber(int AReferenceNumber, int AGuestNumber);
    // "Name (Text)", or the name alone when the text is empty, of an active split
    // bill; false and an empty text for a deleted or unknown one.
    static bool GetSplitFormatted(QString& ASplitStr, int ASplitBillNumber);
    // Whether a reservation names the split bill in SplitBillNumber1 to 4.
    static bool UsedByReservation(int ASplitBillNumber);
    // Whether an active split bill has an empty name or the placeholder "<INSERT>".
    static bool BlankNames();
    // Whether two active split bills share a name.
    static bool DuplicateNames();
};

class TSplitBillWaregroupXTabFX : public TBaseSplitBillWaregroupXTabFX {
public:
    explicit TSplitBillWaregroupXTabFX(TDbState* AState = nullptr,
                                       const QString& AClassName = QStringLiteral("TSplitBillWaregroupXTabFX"));

    // Every row, opened on first use.
    static TSplitBillWaregroupXTabFX& Shared();
    // The payer kind the split bill gives the ware group; false (GuestType
    // unchanged) when the split bill does not list the group.
    static bool GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill);
    // The payer kind the split bill gives the ware's group, read on AState (the
    // placement of a posting reads it inside its own transaction).
    static bool GuestTypeOfWare(TDbState* AState, TSplitBillGuestType& AGuestType, int AWareNumber, int ASplitBill);
    // The rows of the split bill whose payer kind is in the comma list (read as
    // TSplitbillCL::ConvertCSVToSplitBillGuestType reads it).
    void SelectByGuestType(int ASplitBillNumber, const QString& AGuestTypeCSV);
    // Whether the split bill gives some ware group a payer kind of the list; false
    // for an empty list.
    static bool HasSplitBillGuestType(int ASplitBillNumber, const QString& AGuestTypeCSV);
    // The ware groups, other than payment groups, that no split bill lists.
    void SelectWareGroupsNotIncludedInSplitBill();
    static bool WaregroupsNotIncludedInSplitbill();
};

} // namespace vendrix
