#pragma once
// The database function LeaseTime(OffsetMs): the database's clock in UTC, moved by
// OffsetMs milliseconds, as a time stamp. Leases are taken, renewed and judged
// expired by it, so every workstation counts with one clock and a change of the
// local time (summer time) moves no lease. On SQLite, whose clock is this
// machine's, it is text in the form the time stamp columns hold
// ("2026-12-18 08:30:00.000"), which compares in order.
//
// Registered with the SQL function registry: every SQLite connection gets it when
// it opens, the schema maintenance creates it on PostgreSQL.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& LeaseTimeFunction();

} // namespace vendrix
