#pragma once
// How a report counts owner stays: left out, only they, or as any stay (a
// report's toggle shows it as off, on and grayed).

namespace vendrix {

enum TReportOwnerReservation { rorExcluded, rorOnly, rorIncluded };

} // namespace vendrix
