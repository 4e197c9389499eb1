#pragma once
// Statistic leads (StatisticLeads): a guest who left early or a reservation that
// was prolonged, each with the hotel's system date of the change (and the time
// of day it was written) and the computer's moment. The lead lists and the leads
// plan read them; a lead's day is the day of its SystemDateTime.

#include "reports/StatisticLeadsTL.h"
#include "schema/fx/BaseStatisticLeadsFX.h"

#include <QDate>
#include <memory>

namespace vendrix {

class TRowSet;

class TStatisticLeadsFX : public TBaseStatisticLeadsFX {
public:
    explicit TStatisticLeadsFX(TDbState* AState = nullptr,
                               const QString& AClassName = QStringLiteral("TStatisticLeadsFX"));
    ~TStatisticLeadsFX() override;

    // Inserts one lead on the state (inside the caller's unit of work): the
    // system date's day with the time of day now, and now.
    static void WriteToDB(TDbState* AXState, TStatisticLeadsType AType, const QDate& ASystemDate, int AReferenceNumber,
                          int AGuestNumber, int ANumberOfRooms, int APax);
    // The leads of the days (both included), of the type (slUndefined: both) and
    // hotel (below 0: all), of rooms of the room types (empty: any). An early
    // departure counts only once its reservation is past in house.
    void OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, TStatisticLeadsType AType, int AHotelNumber,
                          const QString& ARoomTypeCSV);
    // The leads plan of a day, or with AToDate valid of the days up to it (then
    // also RoomType, Status, GroupDate and FullName); AOrderBy is one of the
    // caller's own fixed ORDER BY clauses.
    void SetupForLeadsPlan(const QDate& ADate, TStatisticLeadsType AType, int AHotelNumber, const QDate& AToDate,
                           const QString& AStatusCSV, const QString& ATypeCSV, const QString& AOrderBy);
    // Does nothing.
    void FillInTempDataSet(TDbState* /*AXState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/) {}
    // An empty, open set of GuestNumber, ArrivalDate, OrgDepartureDate,
    // NewDepartureDate and Pax, made at the first read.
    TRowSet& StatisticLeadsRc();

private:
    std::unique_ptr<TRowSet> FStatisticLeadsRc;
};

} // namespace vendrix
