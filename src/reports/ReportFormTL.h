#pragma once
// The types of the report windows: what a run produces and which option panels a
// window shows.

namespace vendrix {

enum TReportOutputType { rotNone, rotPreview, rotPrint, rotFile, rotExcel, rotMail, rotExcelData };

enum TUsageType { utAll, utFilters, utStatus, utDisplay, utSortBy, utPeriod };

// The two kinds of hotel check list: the plain one and the skinned one.
enum THotelListKind { hlkPlain, hlkSkinned };

} // namespace vendrix
