#pragma once
// How the C library finds the machine's time zone.

namespace vendrix {

// Has the C library read the machine's time zone (/etc/localtime) once instead
// of at every conversion. Without TZ set, every conversion of a local time to
// the time since the epoch (mktime, which Qt runs for each local QDateTime it
// makes) looks the file up again to see whether it changed: a year of day rows
// read from PostgreSQL spent two thirds of its time in those look-ups. A change
// of the machine's zone is seen at the next start. Called once at start-up,
// before any thread.
void ReadLocalTimeZoneOnce();

} // namespace vendrix
