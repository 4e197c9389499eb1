#pragma once
// The instructor hall of a customer (table CustomerConferenceRoomXtab): a
// customer who teaches courses is bound to at most one hall of resource type
// htrtInstructor, whose bookings stand for the instructor's time. A hall may be
// bound to several customers; the lookups by hall take the first row. Writes join
// the caller's unit of work.

#include "schema/fx/BaseCustomerConferenceRoomXtabFX.h"

namespace vendrix {

class TCustomerConferenceRoomXtabFX : public TBaseCustomerConferenceRoomXtabFX {
public:
    explicit TCustomerConferenceRoomXtabFX(TDbState* AState = nullptr);

    // The customer's rows go, then the one row is written.
    static void Add(TDbState* AState, int ACustomerNumber, int AConferenceRoomNumber);
    static void Remove(TDbState* AState, int ACustomerNumber);
    // 0 when none.
    static int GetConferenceRoomNumber(TDbState* AState, int ACustomerNumber);
    static int GetCustomerNumber(TDbState* AState, int AConferenceRoomNumber);
    // First name, a space and last name of the hall's customer; "" when none.
    static QString GetCustomerFullName(int AConferenceRoomNumber);
    static bool IsUsed();
};

} // namespace vendrix
