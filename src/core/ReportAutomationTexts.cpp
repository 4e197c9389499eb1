/*
 * Turns the ordinals of the report automation enums into names in the user's language and answers
 * which report types belong to a group. The name functions pass their table to one template, which
 * looks each text up in the installed translations, so only the position in a table ties a text to
 * its enumerator. The set functions each build a constant set on their first call and return that
 * same object afterwards. A new report type needs its text at the enumerator's position and an
 * entry in the set of its module.
 */
#include "core/ReportAutomationTexts.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The entries stand in the order of TReportAutomationExportType: raetPrint is 1 and finds "Print".
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools; the
// lookup happens later, in Translated.
const char* const ExportTypeTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Unknown"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Print"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Mail"), QT_TRANSLATE_NOOP("ReportAutomationTL", "File"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "FTP")};
// The RTF file type has always been shown as "RFT".
const char* const MailTypeTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Unknown"), QT_TRANSLATE_NOOP("ReportAutomationTL", "HTML"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "PDF"), QT_TRANSLATE_NOOP("ReportAutomationTL", "RFT"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Excel"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Text"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "XML"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Xlsx Data File")};
// In the order of TReportAutomationRecurringType: rarptFirewarningList is 3 and finds "Fire
// warning". No assertion compares the lengths here, so a new enumerator needs its text added by
// hand at the same position.
const char* const RecurringTypeTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Pattern"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Before NightAudit"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "After NightAudit"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Fire warning"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Security")};
// The header declares no enum for these two, so the positions 0 and 1 are the key to them.
const char* const ProgramPartTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Digital Report"), QT_TRANSLATE_NOOP("ReportAutomationTL", "Digital Export")};

// In the order of TReportAutomationReportType, and the wording can differ from the enumerator:
// rartCleanRooms is 8 and shows "Housekeeping - Rooms detail", while rartCleanRoomsX is 28 and
// shows "Housekeeping - Rooms". Likewise rartCashBox reads "X/Z" and rartMISDeleted "CXL Value".
// Check a change by position, not by likeness of names. The source text is also the key of its
// translation, so a reworded entry loses the existing translations until they are updated.
const char* const ReportTypeTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Debtor"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Owner balance"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Customer segment"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Price your room"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Accounts"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Allotment"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "SMS"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Turnaway"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Housekeeping - Rooms detail"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Total rooms"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrival rooms spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Inhouse rooms spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Departure rooms spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "New / Changed / Cancelled"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrival halls spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Inhouse halls spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Departure halls spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Departure Early Payout"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Itinerary"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Bill sum"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arr. Waregrp/Time"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arr. Arr/time"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arr. Res/firm/time"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arr. Firm/day"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Housekeeping - Status-Room"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Housekeeping - Simple"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "CRS Error log"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "CRS No confirmation"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Housekeeping - Rooms"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Reg. Card"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Room Service"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Occupancy"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Gift Certificate"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Hotel Manager"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Budget"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Status Change"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Stat Pro - Turnover"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Deposit"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Groups"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Namelist"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Shared"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Private"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Reservation"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Customer"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Schedule"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - Maintenance"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Todo - All"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Statistic - Stat"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Occupancy - Hall"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Revenue"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Sold rooms"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Settlement"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Turnover"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Transactions"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Orderbook Company"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Orderbook Contact"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrival - Table spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Inhouse - Table spec"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Delete note"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arr. Wareplan"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Stock Export"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Guest Review Pro"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Turnover per hour"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Turnover per Time Interval"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "MIS per day"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "MIS"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "X/Z"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "HQ Plus"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Xelo Bookings"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "DK Stat. auto"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Customer data"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "MIS Reports"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Product turnover"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Meeting manager"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Orderbook Sale"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Key figure"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Booking status"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Occupancy percent"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Maintenace log"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Leads"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Loyalty Insight"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Tarnix"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Ware stat"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "CXL Value"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "MIS Month"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Lead Time"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Hall/Arrangement overview"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrangement list"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Cleaning Assistant"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "PaymentAuthorize"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "F&B Plan"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Bill Journal"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Week plan"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Tarnix ver. 2"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "OTA Insight"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "ArrInhDep"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Hall availability"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrival Hall"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Inhouse Hall"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Dep. hall"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Arrival - Group"),
};

// In the order of TReportAutomationDateType, which is not sorted by length: the periods of 60, 8
// and 14 days follow "Next 730 days", so "Previous 60 days" is 40 and "Next 14 days" is 45. Moving
// them beside their neighbours here would give other ordinals a wrong name.
const char* const DateTypeTexts[] = {
    QT_TRANSLATE_NOOP("ReportAutomationTL", "All"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Today"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Yesterday"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Tomorrow"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "This Week"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Last Week"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next Week"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "This month"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Last month"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next month"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "This year"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Last year"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next year"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "This quater"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Last quater"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next quater"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 2 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 3 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 4 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 5 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 6 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 7 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 30 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 40 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 90 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 180 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 365 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 730 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 2 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 3 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 4 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 5 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 6 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 7 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 30 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 40 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 90 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 180 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 365 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 730 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 60 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 60 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 8 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 8 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Previous 14 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Next 14 days"),
    QT_TRANSLATE_NOOP("ReportAutomationTL", "Custom"),
};

// Stops the build when a report type is added without its text, or a text without its type. Only
// the lengths are compared, so two swapped texts pass.
static_assert(std::size(ReportTypeTexts) == ReportAutomationReportTypeCount);
// The count is radtCustom + 1, that is 46 + 1 = 47. radtCustom has to stay the last enumerator:
// with a period added behind it the count would remain 47 and not match a table of 48 texts.
static_assert(std::size(DateTypeTexts) == ReportAutomationDateTypeCount);

// N is deduced from the array's type, so a table needs neither a terminator nor a length argument.
// The context has to be the one used in QT_TRANSLATE_NOOP above, because Qt finds a translation by
// context and source text together.
template <size_t N>
QStringList Translated(const char* const (&ATexts)[N])
{
    // Built anew on each call and not cached, so a change of language shows at the next call.
    QStringList list;
    // Appending in table order keeps index and ordinal equal. A text without a translation comes
    // back as its source text, so the list has N entries in either case.
    for (const char* text : ATexts)
        list << QCoreApplication::translate("ReportAutomationTL", text);
    return list;
}

} // namespace

// The index in the result is the ordinal: entry 4 is the name of raetFTP. The strings change with
// the language, so a choice has to be stored and compared by ordinal, not by name.
QStringList ReportAutomationExportTypeNames() { return Translated(ExportTypeTexts); }
// Entry 7 belongs to ramtXLSData, the file type meant for the types in
// ReportAutomationXLSDataReportTypes.
QStringList ReportAutomationMailTypeNames() { return Translated(MailTypeTexts); }
QStringList ReportAutomationRecurringTypeNames() { return Translated(RecurringTypeTexts); }
QStringList ReportAutomationProgramPartNames() { return Translated(ProgramPartTexts); }
// The texts only name the periods; no dates are worked out here.
QStringList ReportAutomationDateTypeNames() { return Translated(DateTypeTexts); }
// One entry for each report type, including rartDepartureEarlyPayout at 17, which none of the sets
// below contains.
QStringList ReportAutomationReportTypeNames() { return Translated(ReportTypeTexts); }

// The function-local static is built once, on the first call, even when threads race for it, and
// lives until the program ends, so callers may keep the reference. The same holds for the set
// functions below.
const TReportAutomationReportTypeSet& ReportAutomationVendrixReportTypes()
{
    // The order of the members does not matter, since each one just sets the bit of its ordinal,
    // and naming a type twice would change nothing. None of these ten may also appear in the next
    // four sets, which share the report types out between them.
    static const TReportAutomationReportTypeSet set = {
        rartDebtor, rartDebtorOwnerBalance, rartGiftCertificate, rartSettlement, rartTurnover, rartTransactions,
        rartTurnoverPerHour, rartTurnoverPerTimeInterval, rartCashBox, rartBillJournal,
    };
    return set;
}

// Of the types with MIS in their name only rartMIS and rartReportMIS belong here; rartMISPerDay is
// a digital export, and rartMISDeleted and rartMISMonth are in the Reports set.
const TReportAutomationReportTypeSet& ReportAutomationMarketingReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartCustomerSegment, rartPriceYourRoom, rartMIS, rartReportCustomers, rartReportMIS,
    };
    return set;
}

// rartAccounts is also in the XLS data set further down. That is no conflict, since that set marks
// a property and does not name a module.
const TReportAutomationReportTypeSet& ReportAutomationManagementReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartAccounts, rartAllotment, rartBudget,
    };
    return set;
}

// The largest group, 66 of the 101 report types. With the 10, 5, 3 and 16 of the other four
// disjoint sets that makes 100, and the one left over is rartDepartureEarlyPayout. A new type that
// is put in none of the sets still passes the assertions above, as these look at the texts only.
const TReportAutomationReportTypeSet& ReportAutomationReportsReportTypes()
{
    // The members follow the order of the enum, so a gap is easy to find by reading both side by
    // side.
    static const TReportAutomationReportTypeSet set = {
        rartSMS, rartTurnAway, rartCleanRooms, rartTotalRooms, rartArrivalsRooms, rartInhouseRooms,
        rartDepartureRooms, rartNewChanged, rartArrivalsHalls, rartInhouseHalls, rartDepartureHalls,
        rartItinerary, rartBillSum, rartArrWareGrpTime, rartArrArrTime, rartArrResFirmTime, rartArrFirmDay,
        rartCleanRoomStatus, rartCleanRoomSimple, rartCRSErrorLog, rartCRSNoConfirmation, rartCleanRoomsX,
        rartRegistrationCard, rartRoomService, rartOccupancy, rartHotelManager, rartStatusChange,
        rartStatProTurnover, rartDeposit, rartTodoGroups, rartTodoNameList, rartTodoShared, rartTodoPrivate,
        rartTodoReservation, rartTodoCustomer, rartTodoSchedule, rartTodoMaintenance, rartTodoAll,
        rartNationalStatistic, rartOccupancyHall, rartArrivalsTableSpec, rartInhouseTableSpec, rartDeleteNote,
        rartWareplan, rartDKStatSubmit, rartProductTurnover, rartMeetingManager, rartKeyFigure,
        rartBookingStatus, rartOccPercent, rartMaintenanceLog, rartReportLeads, rartMISDeleted, rartMISMonth,
        rartLeadTime, rartHallArrangementOverview, rartCleaningAssistant, rartPaymentAuthorize, rartFB,
        rartWeekPlan, rartArrInhDep, rartHallAvail, rartArrivalHallBox, rartInhouseHallBox, rartDepartureHallBox,
        rartArrivalsGroups,
    };
    return set;
}

// These sixteen are in none of the four module sets, so membership here is enough to tell an
// export from a module's report.
const TReportAutomationReportTypeSet& ReportAutomationDigitalExportReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartRevenue, rartSoldRooms, rartOrderBookCompany, rartOrderBookContact, rartStockExport,
        rartGuestReviewPro, rartMISPerDay, rartHQPlus, rartXeloBookings, rartOrderBookSale, rartLoyaltyInsight,
        rartTarnix, rartWareStat, rartArrangementList, rartTarnix2, rartOTAInsight,
    };
    return set;
}

// Cuts across the groups: rartAccounts comes from the Management set, the other five from the
// Reports set, and no digital export is among them.
const TReportAutomationReportTypeSet& ReportAutomationXLSDataReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartAccounts, rartKeyFigure, rartMISMonth, rartLeadTime, rartCleaningAssistant, rartPaymentAuthorize,
    };
    return set;
}

// A subset of the Reports set. rartMISMonth is in the XLS data set too, so a type can get more
// than one special treatment and each set has to be asked on its own.
const TReportAutomationReportTypeSet& ReportAutomationSecondPeriodReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartArrFirmDay, rartMISMonth, rartWeekPlan,
    };
    return set;
}

// Both members also belong to the Vendrix set, which still decides their module.
const TReportAutomationReportTypeSet& ReportAutomationTodayOnlyReportTypes()
{
    static const TReportAutomationReportTypeSet set = {
        rartDebtor, rartDebtorOwnerBalance,
    };
    return set;
}

} // namespace vendrix
