#pragma once
// The number series: every record that needs a number of its own which the
// database does not generate takes it from a series, drawn with GetNext.
//
// With a caller's state the draw runs on that state and inside its transaction:
// the caller's commit or roll-back decides it. Without one the draw is committed
// at once on a reserved state of its own (lock time-out 5,000 ms) and survives
// whatever the caller later rolls back. SQLite lets only one connection write:
// when the calling thread is inside a write transaction already, the reserved
// state could never write, so the number is drawn on the caller's writing state
// instead and becomes part of its transaction. On a server, when the calling
// thread's unit of work has sent nothing yet (TDbState::BeginOwed), the draw runs
// ahead of that unit on its connection, committed at once all the same.

#include "data/DbState.h"
#include "data/sets/ExtQuery.h"
#include "data/sets/StoredProc.h"
#include "numbers/IdentityType.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TIdentityFX : public TExtQuery {
public:
    // The query of table IdentityFields on the state (the read-only default state
    // when none), with its procedure object for GetNextNumber on the same state.
    explicit TIdentityFX(TDbState* AState = nullptr);

    // Moves the query and its procedure object to the state.
    void SetState(TDbState* AValue) override;
    TExtStoredProc& NextSP() { return *FNextSP; }

    // The first number of a block of AIncrease consecutive numbers of the series
    // for the hotel (-1 chain-wide) and department (-1 none). AChangeDate is sent
    // as "yyyymmdd" (an invalid date as "19000101"). Bills, invoices, pre-bills
    // and cash ids return what the procedure gave, unchecked; every other series
    // raises when the number is below 1.
    // A draw ahead of the thread's unit of work on a server ends as AAheadEnd
    // says: BeginUnit, for a unit whose own statements always follow (a
    // posting's number), also begins that unit with the draw's commit.
    static int GetNext(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
                       const QDateTime& AChangeDate, TDbState* AState,
                       TAheadOfUnit::TEnd AAheadEnd = TAheadOfUnit::TEnd::UnitStillOwed);
    // The next number; the series row of that hotel is created at 1 when missing.
    static int GetNextAutoCreate(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState);
    static bool IdentityExists(TIdentityType AIdentityType, int AHotelCustomerNumber);
    // Whether a row of the series serves a draw for the hotel (-1 the chain's)
    // without a department, as GetNext chooses: before a missing series is made
    // at 1 by the draw.
    static bool SeriesServes(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState = nullptr);
    // Creates the hotel's series row at AStartFrom; a row that exists by then is
    // left as it is. Without a state it runs on a reserved one, committed at once.
    static void CreateIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, int AStartFrom, TDbState* AState);
    // Creates the hotel's series row at AStartFrom, or raises its counters to it;
    // a counter is never lowered.
    static void CreateOrUpdateIdentity(TIdentityType AIdentityType, int AStartFrom, int AHotelCustomerNumber,
                                       TDbState* AState);
    // The stored counter of the hotel's series row; 0 when it has none.
    static int GetIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState);
    // The night audit's draw: on AState, unchecked, without the reserved state.
    static int NightAuditGetNextNumber(TDbState* AState, TIdentityType ATheTable, int AIncrease,
                                       int AHotelCustomerNumber);
    // The departments that keep a bill series of their own, e.g. "3,12"; empty
    // under cotMPMS or when hsSeparateEconomyByStaffDep is off. Read once per
    // process: departments added later are seen after a restart.
    static QString SeriesCSV(TIdentityType AIdentityType);
    // Sets the query to the set-up's list: the hotels' rows of the bill, invoice,
    // reservation, cancellation and gift certificate series (no department's),
    // with the hotel's name and number; the chain's own rows have no name.
    static void SelectIdentity(TExtQuery& AQuery);

    // How long a draw on the reserved state waits for a locked series before it
    // gives up with a lock error: 5,000 ms unless a test shortened it (0 puts the
    // 5,000 ms back).
    static int ReservedLockTimeOut();
    static void SetReservedLockTimeOut(int AMilliseconds);

private:
    int DrawByProcedure(const QString& ASeries, int AIncrease, int AHotelCustomerNumber, int ADepartment,
                        const QString& ADate);
    int DrawByQuery(const QString& ASeries, int AIncrease, int AHotelCustomerNumber, int ADepartment,
                    const QString& ADate);
    std::unique_ptr<TExtStoredProc> FNextSP;
};

} // namespace vendrix
