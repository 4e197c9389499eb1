#pragma once
// The management statistics (MISTable, one row per revenue item, reservation
// guest and day with its booked and actual figures) and the report selections
// over them. Rows are read through the view MISTableView, which adds the amounts
// with and without package and VAT (reports/procedures/MISProcedures.h).
//
// Shared rules: days are the rows' 'yyyymmdd' texts, bound, and a period holds
// both its ends; a list of numbers is checked to hold whole numbers only before
// it enters a statement, and a list a statement needs is never written as an
// empty IN list (the selection then has no rows); provisions (ware kinds 10-18)
// are left out unless asked for; owner reservations are left out (rorExcluded),
// alone (rorOnly) or among the others (rorIncluded). The sums of turnover, rooms
// and persons (accommodation, turnover groups, Horesta, RevPAR, hall persons,
// price your room) leave out what is booked on the waiting list; the rows of the
// period, the cross table and the product turnover keep it under its status. The
// selections set the statement only; OpenBetweenDates opens itself.

#include "reports/MISReportTL.h"
#include "schema/fx/BaseMISTableFX.h"
#include "types/ReportOwnerReservation.h"

#include "core/CodeTexts.h"
#include "core/Currency.h"

#include <QDate>

namespace vendrix {

class TMISTableFX : public TBaseMISTableFX {
public:
    explicit TMISTableFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TMISTableFX"));

    // ------------------------------------------------------------ rows and sums
    // The rows of the period: of the listed hotels (empty or "-1": all), value
    // types (empty: all) and room types (empty: all).
    void OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, bool AIncludeProvision,
                          TMISValueTypes AMISValueTypes, const QString& AHotelCustomerNumberCSV,
                          TReportOwnerReservation AOwnerReservationState, const QString& ARoomTypeCSV);
    // The same for one hotel customer number (-1: all).
    void OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, bool AIncludeProvision,
                          TMISValueTypes AMISValueTypes, int AHotelCustomerNumber,
                          TReportOwnerReservation AOwnerReservationState, const QString& ARoomTypeCSV);
    // Runs GenerateTurnoverMIS on the state: false without one. A date that is not
    // valid is not sent; CalcOnlyChangedReservations only when true.
    static bool GenerateTurnoverMIS(TDbState* AState, bool ADayProduct, bool ASameVAT, int AGetVATFrom,
                                    const QDate& ACalcMISFromDate, bool ACalcSystemDateOnly,
                                    bool ACalcOnlyChangedReservations, const QDate& ACalcMISToDate);
    // The accommodation turnover (room rows, with package, booked and actual) of
    // the room types and hotel (-1: the rows without a hotel); 0 without types.
    static TCurrency GetLogiTurnover(const QString& ARoomTypeNumberCSV, const QDate& AFromDate, const QDate& AToDate,
                                     int AHotelCustomerNumber);
    // The turnover without VAT of the turnover groups' accounts; 0 without groups.
    static TCurrency GetTurnoverGroupTurnover(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber,
                                              const QDate& AFromDate, const QDate& AToDate, bool AIncludeProvision);
    // Turnover, as GetTurnoverGroupTurnover, with a leading column by AGroupByType
    // (none: one total row). ALogi has no effect.
    void SelectForHoresta(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber, const QDate& AFromDate,
                          const QDate& AToDate, TGroupByType AGroupByType, bool ALogi, bool AIncludeProvision);
    // One row: NoOfRooms and Turnover.
    void SelectForHorestaSum(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber, const QDate& AFromDate,
                             const QDate& AToDate, bool AIncludeProvision);
    // Per hotel and day: HotelNumber, HotelCustomerNumber, DateStamp, Turnover
    // (with package, without VAT). An empty hotel list means every hotel.
    void SelectForRevParReport(const QString& ATurnoverGroupCSV, const QString& AHotelCustomerNumberCSV,
                               const QDate& AFromDate, const QDate& AToDate, bool AIncludeProvision);
    // Per month and day: MonthIdx, DayIdx, Adult, Children1, Children2.
    void SelectForHallPaxReport(const QDate& AFromDate, const QDate& AToDate, TMISValueTypes AValueTypeSet,
                                const QString& AHotelCustomerNumberCSV, const QString& AHallTypeCSV);
    // Per day and segment (or point of sale): the rooms and six turnovers.
    void SelectForPriceYourRoomReport(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber, bool AUsePOS,
                                      bool AIncludeProvision, TReportOwnerReservation AOwnerReservationState);
    // Per day and value type of one reservation guest, who is set as the
    // parameters "Ref" and "Guest" (SetTarnixGuest) before each Open.
    void SelectForTarnixReport(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate,
                               bool AIncludeProvision);
    void SetTarnixGuest(int AReferenceNumber, int AGuestNumber);

    // ------------------------------------------------------------ cross table
    // The unaggregated rows for a cross table over three axes, of the period and
    // of the same period a year earlier (days clamped to the month's end). Two
    // axes of one kind give no rows.
    void SelectMISReportData(const QDate& AStartDate, const QDate& AEndDate, TSelectValueType AHorzType,
                             TSelectValueType AVertType, TSelectValueType AGroupByType, const QString& AHorzSel,
                             const QString& AVertSel, const QString& AGroupBySel, TTurnType AValueType,
                             const QString& AHotelNumbers, TReportOwnerReservation AOwnerReservationState,
                             bool AIncludeProvision);
    // Turnover and persons per rate product, reservation guest and stay day.
    struct TProductTurnoverArgs {
        QDate FromDate, ToDate;
        TMISValueTypes ValueTypeSet;
        QString HotelCustomerNumberCSV;
        TMISProdTurnoverSort Sort = mptsPensionType;
        bool InclVat = true;
        TReportOwnerReservation OwnerReservationState = rorIncluded;
        TReservationStatusSet StatusSet;
        QString CustomerNumberCSV, ProductNumberCSV;
        bool PerArrivalDate = false, PerCancelDate = false, IncludeAllFolios = false, IncludeProvision = false,
             IncludeHotelName = false;
    };
    void SelectForProductTurnoverReport(const TProductTurnoverArgs& AArgs);

    // ------------------------------------------------------------ report procedures
    void SelectForMISDeletedReport(const QString& AHotelCustomerNumberCSV, const QString& ASegmentNumberCSV,
                                   const QString& ACountryNumberCSV, const QString& ARefNumberCSV,
                                   TReservationStatusSet AResStatusSet, const QDate& AFromDate, const QDate& AToDate,
                                   bool AInclVAT, bool AInclPackage, bool AInclFolioAmount, bool ABasedOnArrival,
                                   bool AIncludeProvision, bool AExcludeRefNumbers);
    void SelectForMISMonthReport(const QString& AHotelCustomerNumberCSV, const QString& AHotelNumberCSV,
                                 const QString& ASegmentNumberCSV, const QDate& AFromDate, const QDate& AToDate,
                                 bool AInclVAT, bool AInclPackage, const QString& AMISValueType, bool AInclCorrection);
    void SelectForMISMonthReportHistory(const QString& AHotelCustomerNumberCSV, const QString& AHotelNumberCSV,
                                        const QString& ASegmentNumberCSV, const QDate& ARunDate, const QDate& AFromDate,
                                        const QDate& AToDate, bool AInclVAT, bool AInclPackage,
                                        const QString& AMISValueType, bool AInclCorrection);
    void SelectForWeeklyReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelCustomerNumberCSV,
                               bool AInclVAT, bool AInclPackage, bool AIncludeProvision, bool AIncludeCorrections,
                               bool ABudget);
    void SelectHotelManagerSegments(const QString& ARunDate, const QString& AHotelNumberStr, bool AOoo,
                                    bool AIncludeDaymeeting, bool AInclVat, bool AInclPackage, bool AInclKorr,
                                    TReportOwnerReservation AReportOwnerReservation, bool AInclNUL, bool AInclEmpty,
                                    bool AIncludeProvision);
    void SelectOfficeHotelManager(int AYear, const QString& AHotelNumberStr, bool AInclVat, bool AInclPackage,
                                  bool AGroupBySegment, const QString& ASegmentCSV, bool AIncludeProvision);
    void SelectRevenue(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    void SelectMISPerDay(const QString& AHotelCustomerNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    void SelectSoldRoom(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate, bool AAsHQPlus);
    void SelectForOTAInsight(const QString& AHotelNumberCSV, const QString& AHotelCustomerNumberCSV,
                             const QDate& AFromDate, const QDate& AToDate);
    void SelectOrderBookSale();
    void SelectOrderBookCompany();
    void SelectOrderBookContact();

private:
    // The whole statement, its origin first.
    void Custom(const QString& ASql);
    QString Checked(const QString& AList, const QString& AMethod) const;
    void SetPeriod(const QDate& AFromDate, const QDate& AToDate);
};

} // namespace vendrix
