#pragma once
// The report automation vocabulary: the names of its choices (export, mail file,
// recurrence, date and report types) and the sets that group the report types by
// the suite module that runs them, mark the digital exports, and mark the types
// that the automation set-up treats in a special way. The first five sets are
// disjoint and hold every report type but rartDepartureEarlyPayout.
// Names come in the user's language at the time of the call.

#include <QStringList>
#include <bitset>
#include <initializer_list>

namespace vendrix {

enum TReportAutomationExportType { raetUnknown, raetPrint, raetMail, raetFile, raetFTP };
enum TReportAutomationMailType { ramtUnknown, ramtHTML, ramtPDF, ramtRTF, ramtExcel, ramtTxt, ramtXML, ramtXLSData };
enum TReportAutomationRecurringType {
    rarptPattern, rarptBeforeNightAudit, rarptAfterNightAudit, rarptFirewarningList, rarptSecurity
};

enum TReportAutomationReportType {
    rartDebtor, rartDebtorOwnerBalance, rartCustomerSegment, rartPriceYourRoom, rartAccounts, rartAllotment,
    rartSMS, rartTurnAway, rartCleanRooms, rartTotalRooms, rartArrivalsRooms, rartInhouseRooms,
    rartDepartureRooms, rartNewChanged, rartArrivalsHalls, rartInhouseHalls, rartDepartureHalls,
    rartDepartureEarlyPayout, rartItinerary, rartBillSum, rartArrWareGrpTime, rartArrArrTime,
    rartArrResFirmTime, rartArrFirmDay, rartCleanRoomStatus, rartCleanRoomSimple, rartCRSErrorLog,
    rartCRSNoConfirmation, rartCleanRoomsX, rartRegistrationCard, rartRoomService, rartOccupancy,
    rartGiftCertificate, rartHotelManager, rartBudget, rartStatusChange, rartStatProTurnover, rartDeposit,
    rartTodoGroups, rartTodoNameList, rartTodoShared, rartTodoPrivate, rartTodoReservation, rartTodoCustomer,
    rartTodoSchedule, rartTodoMaintenance, rartTodoAll, rartNationalStatistic, rartOccupancyHall,
    rartRevenue, rartSoldRooms, rartSettlement, rartTurnover, rartTransactions, rartOrderBookCompany,
    rartOrderBookContact, rartArrivalsTableSpec, rartInhouseTableSpec, rartDeleteNote, rartWareplan,
    rartStockExport, rartGuestReviewPro, rartTurnoverPerHour, rartTurnoverPerTimeInterval, rartMISPerDay,
    rartMIS, rartCashBox, rartHQPlus, rartXeloBookings, rartDKStatSubmit, rartReportCustomers, rartReportMIS,
    rartProductTurnover, rartMeetingManager, rartOrderBookSale, rartKeyFigure, rartBookingStatus,
    rartOccPercent, rartMaintenanceLog, rartReportLeads, rartLoyaltyInsight, rartTarnix, rartWareStat,
    rartMISDeleted, rartMISMonth, rartLeadTime, rartHallArrangementOverview, rartArrangementList,
    rartCleaningAssistant, rartPaymentAuthorize, rartFB, rartBillJournal, rartWeekPlan, rartTarnix2,
    rartOTAInsight, rartArrInhDep, rartHallAvail, rartArrivalHallBox, rartInhouseHallBox,
    rartDepartureHallBox, rartArrivalsGroups,
};

enum TReportAutomationDateType {
    radtAll, radtToday, radtYesterDay, radtTomorrow, radtThisWeek, radtLastWeek, radtNextWeek, radtThisMonth,
    radtLastMonth, radtNextMonth, radtThisYear, radtLastYear, radtNextYear, radtThisQuater, radtLastQuater,
    radtNextQuater, radtPre2, radtPre3, radtPre4, radtPre5, radtPre6, radtPre7, radtPre30, radtPre40,
    radtPre90, radtPre180, radtPre365, radtPre730, radtNext2, radtNext3, radtNext4, radtNext5, radtNext6,
    radtNext7, radtNext30, radtNext40, radtNext90, radtNext180, radtNext365, radtNext730, radtPre60,
    radtNext60, radtPre8, radtNext8, radtPre14, radtNext14, radtCustom,
};

constexpr int ReportAutomationReportTypeCount = rartArrivalsGroups + 1;
constexpr int ReportAutomationDateTypeCount = radtCustom + 1;

// A set of report types (more members than a 32-bit set holds).
class TReportAutomationReportTypeSet {
public:
    TReportAutomationReportTypeSet() = default;
    TReportAutomationReportTypeSet(std::initializer_list<TReportAutomationReportType> AMembers)
    {
        for (TReportAutomationReportType m : AMembers)
            FBits.set(m);
    }

    bool Contains(TReportAutomationReportType AM) const { return FBits.test(AM); }
    TReportAutomationReportTypeSet& Include(TReportAutomationReportType AM) { FBits.set(AM); return *this; }
    bool IsEmpty() const { return FBits.none(); }
    int Count() const { return static_cast<int>(FBits.count()); }
    TReportAutomationReportTypeSet operator+(const TReportAutomationReportTypeSet& AO) const { return Bits(FBits | AO.FBits); }
    TReportAutomationReportTypeSet operator*(const TReportAutomationReportTypeSet& AO) const { return Bits(FBits & AO.FBits); }
    bool operator==(const TReportAutomationReportTypeSet&) const = default;

private:
    static TReportAutomationReportTypeSet Bits(const std::bitset<ReportAutomationReportTypeCount>& ABits)
    {
        TReportAutomationReportTypeSet s;
        s.FBits = ABits;
        return s;
    }
    std::bitset<ReportAutomationReportTypeCount> FBits;
};

// Names by ordinal.
QStringList ReportAutomationExportTypeNames();
QStringList ReportAutomationMailTypeNames();
QStringList ReportAutomationRecurringTypeNames();
QStringList ReportAutomationProgramPartNames();
QStringList ReportAutomationDateTypeNames();
QStringList ReportAutomationReportTypeNames();

// Report types by the module that runs them, and the digital exports.
const TReportAutomationReportTypeSet& ReportAutomationVendrixReportTypes();
const TReportAutomationReportTypeSet& ReportAutomationMarketingReportTypes();
const TReportAutomationReportTypeSet& ReportAutomationManagementReportTypes();
const TReportAutomationReportTypeSet& ReportAutomationReportsReportTypes();
const TReportAutomationReportTypeSet& ReportAutomationDigitalExportReportTypes();
// May be delivered as ramtXLSData.
const TReportAutomationReportTypeSet& ReportAutomationXLSDataReportTypes();
// Take a second period.
const TReportAutomationReportTypeSet& ReportAutomationSecondPeriodReportTypes();
// Always run for today.
const TReportAutomationReportTypeSet& ReportAutomationTodayOnlyReportTypes();

} // namespace vendrix
