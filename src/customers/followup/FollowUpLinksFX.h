#pragma once
// The links of a follow-up: to reservation guests, customers, users and rooms.

#include "schema/fx/BaseCustomerXTABFollowUPFX.h"
#include "schema/fx/BaseFollowupRoomsXtabFX.h"
#include "schema/fx/BasePersonalFollowUpXTabFX.h"
#include "schema/fx/BaseReservationFollowUpXTabFX.h"
#include "types/FollowUpTypes.h"

#include <QDateTime>
#include <QSet>

namespace vendrix {

class TBaseQuery;
class TDbState;
class TRowSet;

class TReservationFollowUpXTabFX : public TBaseReservationFollowUpXTabFX {
public:
    explicit TReservationFollowUpXTabFX(TDbState* AState = nullptr);

    // Sets AQuery to the guest's follow-ups of the types (any type for an empty
    // set) that are not withdrawn deposits: DepositAmount, Date, RuleNumber, Note,
    // State and SortOrder (the rule number, 99 without one), by date, rule and
    // number. The caller opens it.
    static void SelectWithFollowup(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                   TFollowUpTypeSet AFollowUpTypeSet);
    // Appends the guest's open wanted deposits (reservation and deposit
    // follow-ups with an amount) to ADeposits as Date, Text and Amount. With a
    // master row, its fields Task<n>Date, Task<n>Text and Task<n>Amount take the
    // first three: n is the deposit's rule number 1 to 3, else the running index.
    static void ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet* ADeposits,
                                      TRowSet* AMaster = nullptr);
    // When the reservation was made: the date of its first creation log entry
    // (any guest); invalid when it has none.
    static QDateTime ReservationCreatedDate(int AReferenceNumber);
    // Links the follow-up to the guest on AState.
    static void ReservationLogAdd(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFollowUpNumber);
};

class TCustomerXTABFollowUpFX : public TBaseCustomerXTABFollowUPFX {
public:
    explicit TCustomerXTABFollowUpFX(TDbState* AState = nullptr);

    static bool Exists(TDbState* AState, int ACustomerNumber, int AFollowUpNumber);
    // Inserts the link on AState unless it is there.
    static void Add(TDbState* AState, int ACustomerNumber, int AFollowUpNumber);
    static void Remove(TDbState* AState, int ACustomerNumber, int AFollowUpNumber);
    // The whole table, opened on first use and kept for the program's life.
    static TCustomerXTABFollowUpFX& Shared();
};

// The customer links as an open list that is searched where it stands.
class TCustomerFollowUpXTab : public TBaseCustomerXTABFollowUPFX {
public:
    explicit TCustomerFollowUpXTab(TDbState* AState = nullptr);

    // Moves to the first row of the customer or the follow-up; false when the
    // list is closed or has no such row.
    bool SelectCustomerSpecific(int ACustNumber);
    bool SelectFollowUpSpecific(int AFollowUpNumber);

private:
    bool MoveTo(const QString& AField, int ANumber);
};

class TPersonelFollowUpXTabFX : public TBasePersonalFollowUpXTabFX {
public:
    explicit TPersonelFollowUpXTabFX(TDbState* AState = nullptr);

    // Whether the user may still be linked to the follow-up: false for a user or
    // follow-up number below 1 and for a user linked already. The follow-up's
    // links are read on the first call and kept.
    bool UserAllowedThisFollowUp(int AUserID, int AFollowUpNumber);

private:
    int FReadFollowUp = 0;
    QSet<int> FLinkedUsers;
};

class TFollowupRoomsXtabFX : public TBaseFollowupRoomsXtabFX {
public:
    explicit TFollowupRoomsXtabFX(TDbState* AState = nullptr);

    // Every room link of the follow-up (a number of 1 or more) on AState.
    static void DeleteExisting(TDbState* AState, int AFollowupNumber);
};

} // namespace vendrix
