#pragma once
// The kinds of a report that one report window or list serves: the firm/day kind
// of the arrangement list and the two kinds of the per-hour turnover report.

namespace vendrix {

enum TSubReportType { artFirm_Day = 5, srtTurnoverPerHour = 37, srtTurnoverPerTimeInterval = 38 };

} // namespace vendrix
