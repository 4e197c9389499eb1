#pragma once
// The kinds of a report that one report window or list serves: the arrangement
// list by arrival time (the arrangement export's) and its firm/day kind, and the
// two kinds of the per-hour turnover report.

namespace vendrix {

enum TSubReportType { artArr_Time = 1, artFirm_Day = 5, srtTurnoverPerHour = 37, srtTurnoverPerTimeInterval = 38 };

} // namespace vendrix
