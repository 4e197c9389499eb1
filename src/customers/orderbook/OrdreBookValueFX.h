#pragma once
// The order book as a dataset whose statement is made from its settings: the rows
// of one customer (detail mode, read year by year and month by month by the
// customer card) or one row of sums per customer with bounds on those sums
// (totals mode, a customer search by turnover, volumes and bonus points). Bonus
// points come from the bonus points service (customers/services/
// OrderBookBonusPoints.h) and are appended to the rows: in detail mode one row
// per bonus row, in totals mode one row per customer whose points lie within the
// bonus bounds.
//
// Bounds are bound as whole numbers (truncated); 0 is no bound. The two averages
// divide the sums (a customer without nights or persons has no average and fails
// an average bound). Lists of segments are whole numbers. Opening is tried twice;
// the second failure is logged and shown, and the dataset stays closed.

#include "core/CodeTexts.h"
#include "customers/orderbook/CustomerOrderBookFX.h"
#include "types/ChosenType.h"

#include <array>

namespace vendrix {

// The sums a totals search bounds, in the order their conditions are written.
enum TOrderBookSearch {
    obsRoomsTurnover,
    obsRoomsNo,
    obsRoomsAVG,
    obsRoomsPax,
    obsRoomsStay,
    obsRoomsCXL,
    obsRoomsNoshow,
    obsDaymeetingTurnover,
    obsDaymeetingPax,
    obsDaymeetingAVG,
    obsDaymeetingStay,
    obsHallTurnover,
    obsHallNo,
    obsHallPax,
    obsRestTurnover,
    obsOtherTurnover,
    obsTotalTurnOver,
    obsBonusPoints,
    obsCount
};

// The ways range conditions are joined: "And", "Or", "AND Not".
enum TOrderBookSearchJoin : quint8 { osjAnd, osjOr, osjAndNot };

class TOrdreBookValue : public TCustomerOrderBookFX {
public:
    explicit TOrdreBookValue(TDbState* AState = nullptr);

    // Opening makes the statement from the settings and reads; closing drops the
    // rows.
    void SetActive(bool AValue) override;

    bool FullMatch() const { return FFullMatch; }
    void SetFullMatch(bool AValue) { FFullMatch = AValue; }
    // The current row's customer (0 when closed); setting it sets the criterion
    // and, while a row is edited or inserted, the row's customer.
    uint CustomerNumber() const;
    void SetCustomerNumber(uint AValue);
    // The current row's segment; the criterion below 1 is every segment.
    int SegmentNumber() const;
    void SetSegmentNumber(int AValue);
    // Filter positions: bit p selects the reservation status p - 1 (bit 0: no
    // status, -1).
    quint16 ReservationStatusFilter() const { return FReservationStatusFilter; }
    void SetReservationStatusFilter(quint16 AValue);
    // Statuses that, when any are given, win over the filter.
    TReservationStatusSet ReservationStatusSet() const { return FReservationStatusSet; }
    void SetReservationStatusSet(TReservationStatusSet AValue) { FReservationStatusSet = AValue; }
    bool OrderBookCorrectionFilter() const { return FOrderBookCorrectionFilter; }
    void SetOrderBookCorrectionFilter(bool AValue) { FOrderBookCorrectionFilter = AValue; }
    bool OrderBookIncDisabledSegments() const { return FOrderBookIncDisabledSegments; }
    void SetOrderBookIncDisabledSegments(bool AValue) { FOrderBookIncDisabledSegments = AValue; }
    // The month of the current row (0 when closed or unreadable), also kept as
    // the month criterion.
    quint8 PeriodMonth();
    // While a row is edited or inserted, its day becomes the year criterion, the
    // month and the day criterion; the month is kept.
    void SetPeriodMonth(quint8 AValue);
    // The year of the current row (kept as the criterion); 0 when closed.
    quint16 PeriodYear();
    void SetPeriodYear(quint16 AValue) { FPeriodYear = AValue; }
    quint8 Day() const { return FDay; }
    void SetDay(quint8 AValue) { FDay = AValue; }
    QDate PeriodDaysStart() const { return FPeriodDaysStart; }
    void SetPeriodDaysStart(const QDate& AValue) { FPeriodDaysStart = AValue; }
    QDate PeriodDaysEnd() const { return FPeriodDaysEnd; }
    void SetPeriodDaysEnd(const QDate& AValue) { FPeriodDaysEnd = AValue; }
    bool SelectTotals() const { return FSelectTotals; }
    void SetSelectTotals(bool AValue) { FSelectTotals = AValue; }

    // The current row's figures (0 when closed); a write changes the row only
    // while it is edited or inserted.
    TCurrency Money(const QString& AField) const;
    int Count(const QString& AField) const;
    void SetFigure(const QString& AField, const QVariant& AValue);
    TCurrency TurnOverRooms() const { return Money(QStringLiteral("TurnOverRooms")); }
    TCurrency TurnOverDaymeetings() const { return Money(QStringLiteral("TurnOverDaymeetings")); }
    TCurrency TurnOverHalls() const { return Money(QStringLiteral("TurnOverHalls")); }
    TCurrency TurnOverRestaurant() const { return Money(QStringLiteral("TurnOverRestaurant")); }
    TCurrency TurnOverOther() const { return Money(QStringLiteral("TurnOverOther")); }
    int NumberOfNightRooms() const { return Count(QStringLiteral("NumberOfNightRooms")); }
    int NumberOfPaxRooms() const { return Count(QStringLiteral("NumberOfPaxRooms")); }
    int NumberOfStaysRooms() const { return Count(QStringLiteral("NumberOfStaysRooms")); }
    int NumberOfCXLRooms() const { return Count(QStringLiteral("NumberOfCXLRooms")); }
    int NumberOfNoShowRooms() const { return Count(QStringLiteral("NumberOfNoShowRooms")); }
    int NumberOfPaxDaymeetings() const { return Count(QStringLiteral("NumberOfPaxDaymeetings")); }
    int NumberOfStaysDaymeetings() const { return Count(QStringLiteral("NumberOfStaysDaymeetings")); }
    int NumberOfHalls() const { return Count(QStringLiteral("NumberOfHalls")); }
    int NumberOfPaxHalls() const { return Count(QStringLiteral("NumberOfPaxHalls")); }
    TCurrency OB_BonusPoints() const { return Money(QStringLiteral("BonusPoints")); }
    bool ReadOnly() const;

    // The bounds of the totals search (0: no bound).
    TCurrency SearchFrom(TOrderBookSearch ASearch) const { return FRanges[ASearch].From; }
    TCurrency SearchTo(TOrderBookSearch ASearch) const { return FRanges[ASearch].To; }
    TCurrency SearchRoomsTurnoverFrom() const { return FRanges[obsRoomsTurnover].From; }
    void SetSearchRoomsTurnoverFrom(const TCurrency& AValue) { FRanges[obsRoomsTurnover].From = AValue; }
    TCurrency SearchRoomsTurnoverTo() const { return FRanges[obsRoomsTurnover].To; }
    void SetSearchRoomsTurnoverTo(const TCurrency& AValue) { FRanges[obsRoomsTurnover].To = AValue; }
    TCurrency SearchRoomsNoFrom() const { return FRanges[obsRoomsNo].From; }
    void SetSearchRoomsNoFrom(const TCurrency& AValue) { FRanges[obsRoomsNo].From = AValue; }
    TCurrency SearchRoomsNoTo() const { return FRanges[obsRoomsNo].To; }
    void SetSearchRoomsNoTo(const TCurrency& AValue) { FRanges[obsRoomsNo].To = AValue; }
    TCurrency SearchRoomsAVGFrom() const { return FRanges[obsRoomsAVG].From; }
    void SetSearchRoomsAVGFrom(const TCurrency& AValue) { FRanges[obsRoomsAVG].From = AValue; }
    TCurrency SearchRoomsAVGTo() const { return FRanges[obsRoomsAVG].To; }
    void SetSearchRoomsAVGTo(const TCurrency& AValue) { FRanges[obsRoomsAVG].To = AValue; }
    TCurrency SearchRoomsPaxFrom() const { return FRanges[obsRoomsPax].From; }
    void SetSearchRoomsPaxFrom(const TCurrency& AValue) { FRanges[obsRoomsPax].From = AValue; }
    TCurrency SearchRoomsPaxTo() const { return FRanges[obsRoomsPax].To; }
    void SetSearchRoomsPaxTo(const TCurrency& AValue) { FRanges[obsRoomsPax].To = AValue; }
    TCurrency SearchRoomsStayFrom() const { return FRanges[obsRoomsStay].From; }
    void SetSearchRoomsStayFrom(const TCurrency& AValue) { FRanges[obsRoomsStay].From = AValue; }
    TCurrency SearchRoomsStayTo() const { return FRanges[obsRoomsStay].To; }
    void SetSearchRoomsStayTo(const TCurrency& AValue) { FRanges[obsRoomsStay].To = AValue; }
    TCurrency SearchRoomsCXLFrom() const { return FRanges[obsRoomsCXL].From; }
    void SetSearchRoomsCXLFrom(const TCurrency& AValue) { FRanges[obsRoomsCXL].From = AValue; }
    TCurrency SearchRoomsCXLTo() const { return FRanges[obsRoomsCXL].To; }
    void SetSearchRoomsCXLTo(const TCurrency& AValue) { FRanges[obsRoomsCXL].To = AValue; }
    TCurrency SearchRoomsNoshowFrom() const { return FRanges[obsRoomsNoshow].From; }
    void SetSearchRoomsNoshowFrom(const TCurrency& AValue) { FRanges[obsRoomsNoshow].From = AValue; }
    TCurrency SearchRoomsNoshowTo() const { return FRanges[obsRoomsNoshow].To; }
    void SetSearchRoomsNoshowTo(const TCurrency& AValue) { FRanges[obsRoomsNoshow].To = AValue; }
    TCurrency SearchDaymeetingTurnoverFrom() const { return FRanges[obsDaymeetingTurnover].From; }
    void SetSearchDaymeetingTurnoverFrom(const TCurrency& AValue) { FRanges[obsDaymeetingTurnover].From = AValue; }
    TCurrency SearchDaymeetingTurnoverTo() const { return FRanges[obsDaymeetingTurnover].To; }
    void SetSearchDaymeetingTurnoverTo(const TCurrency& AValue) { FRanges[obsDaymeetingTurnover].To = AValue; }
    TCurrency SearchDaymeetingPaxFrom() const { return FRanges[obsDaymeetingPax].From; }
    void SetSearchDaymeetingPaxFrom(const TCurrency& AValue) { FRanges[obsDaymeetingPax].From = AValue; }
    TCurrency SearchDaymeetingPaxTo() const { return FRanges[obsDaymeetingPax].To; }
    void SetSearchDaymeetingPaxTo(const TCurrency& AValue) { FRanges[obsDaymeetingPax].To = AValue; }
    TCurrency SearchDaymeetingAVGFrom() const { return FRanges[obsDaymeetingAVG].From; }
    void SetSearchDaymeetingAVGFrom(const TCurrency& AValue) { FRanges[obsDaymeetingAVG].From = AValue; }
    TCurrency SearchDaymeetingAVGTo() const { return FRanges[obsDaymeetingAVG].To; }
    void SetSearchDaymeetingAVGTo(const TCurrency& AValue) { FRanges[obsDaymeetingAVG].To = AValue; }
    TCurrency SearchDaymeetingStayFrom() const { return FRanges[obsDaymeetingStay].From; }
    void SetSearchDaymeetingStayFrom(const TCurrency& AValue) { FRanges[obsDaymeetingStay].From = AValue; }
    TCurrency SearchDaymeetingStayTo() const { return FRanges[obsDaymeetingStay].To; }
    void SetSearchDaymeetingStayTo(const TCurrency& AValue) { FRanges[obsDaymeetingStay].To = AValue; }
    TCurrency SearchHallTurnoverFrom() const { return FRanges[obsHallTurnover].From; }
    void SetSearchHallTurnoverFrom(const TCurrency& AValue) { FRanges[obsHallTurnover].From = AValue; }
    TCurrency SearchHallTurnoverTo() const { return FRanges[obsHallTurnover].To; }
    void SetSearchHallTurnoverTo(const TCurrency& AValue) { FRanges[obsHallTurnover].To = AValue; }
    TCurrency SearchHallNoFrom() const { return FRanges[obsHallNo].From; }
    void SetSearchHallNoFrom(const TCurrency& AValue) { FRanges[obsHallNo].From = AValue; }
    TCurrency SearchHallNoTo() const { return FRanges[obsHallNo].To; }
    void SetSearchHallNoTo(const TCurrency& AValue) { FRanges[obsHallNo].To = AValue; }
    TCurrency SearchHallPaxFrom() const { return FRanges[obsHallPax].From; }
    void SetSearchHallPaxFrom(const TCurrency& AValue) { FRanges[obsHallPax].From = AValue; }
    TCurrency SearchHallPaxTo() const { return FRanges[obsHallPax].To; }
    void SetSearchHallPaxTo(const TCurrency& AValue) { FRanges[obsHallPax].To = AValue; }
    TCurrency SearchRestTurnoverFrom() const { return FRanges[obsRestTurnover].From; }
    void SetSearchRestTurnoverFrom(const TCurrency& AValue) { FRanges[obsRestTurnover].From = AValue; }
    TCurrency SearchRestTurnoverTo() const { return FRanges[obsRestTurnover].To; }
    void SetSearchRestTurnoverTo(const TCurrency& AValue) { FRanges[obsRestTurnover].To = AValue; }
    TCurrency SearchOtherTurnoverFrom() const { return FRanges[obsOtherTurnover].From; }
    void SetSearchOtherTurnoverFrom(const TCurrency& AValue) { FRanges[obsOtherTurnover].From = AValue; }
    TCurrency SearchOtherTurnoverTo() const { return FRanges[obsOtherTurnover].To; }
    void SetSearchOtherTurnoverTo(const TCurrency& AValue) { FRanges[obsOtherTurnover].To = AValue; }
    TCurrency SearchTotalTurnOverFrom() const { return FRanges[obsTotalTurnOver].From; }
    void SetSearchTotalTurnOverFrom(const TCurrency& AValue) { FRanges[obsTotalTurnOver].From = AValue; }
    TCurrency SearchTotalTurnOverTo() const { return FRanges[obsTotalTurnOver].To; }
    void SetSearchTotalTurnOverTo(const TCurrency& AValue) { FRanges[obsTotalTurnOver].To = AValue; }
    TCurrency SearchBonusPointsFrom() const { return FRanges[obsBonusPoints].From; }
    void SetSearchBonusPointsFrom(const TCurrency& AValue) { FRanges[obsBonusPoints].From = AValue; }
    TCurrency SearchBonusPointsTo() const { return FRanges[obsBonusPoints].To; }
    void SetSearchBonusPointsTo(const TCurrency& AValue) { FRanges[obsBonusPoints].To = AValue; }

    quint8 BooleanOnSearchForTotals() const { return FBooleanOnSearchForTotals; }
    void SetBooleanOnSearchForTotals(quint8 AValue) { FBooleanOnSearchForTotals = AValue; }
    // Segment numbers of the totals search's segment condition (none: no
    // condition).
    const QStringList& SelectTotalWithSegments() const { return FSelectTotalWithSegments; }
    void SetSelectTotalWithSegments(const QStringList& AValue) { FSelectTotalWithSegments = AValue; }
    int SearchHotelCustomerNumber() const { return FSearchHotelCustomerNumber; }
    void SetSearchHotelCustomerNumber(int AValue) { FSearchHotelCustomerNumber = AValue; }
    int SearchHotelNumber() const { return FSearchHotelNumber; }
    void SetSearchHotelNumber(int AValue) { FSearchHotelNumber = AValue; }
    // Kept for the caller; the statement does not use it.
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    void SetHotelCustomerNumber(int AValue) { FHotelCustomerNumber = AValue; }
    TChosenType SearchCustomerType() const { return FSearchCustomerType; }
    void SetSearchCustomerType(TChosenType AValue) { FSearchCustomerType = AValue; }
    // True also when a bonus bound is above 0.
    bool SelectBonusPoints() const;
    void SetSelectBonusPoints(bool AValue) { FSelectBonusPoints = AValue; }

    // The distinct customers of the rows as text, in row order; the rows are left
    // at the first.
    QStringList ExtractCustomerNumberFromDataset();

    // The statement the settings make (its parameters bound when it runs).
    QString Statement() const;

    // The texts of the segments marked as deleted.
    static QStringList DisabledSegmentTexts();

private:
    struct TRange {
        TCurrency From;
        TCurrency To;
    };
    // Reads the rows the settings select, the bonus rows appended.
    void Load();
    QString Statement(TSqlParams& AParams, QList<TFieldDef>& AFields, QDate& ABonusFrom, QDate& ABonusTo) const;
    QString RangeConditions(QList<qint64>& ABounds) const;
    QString StatusList() const;
    QString PeriodText() const;
    int Column(const QString& AField) const;

    bool FFullMatch = false;
    uint FCustomerNumber = 0;
    int FSegmentNumber = 0;
    quint16 FReservationStatusFilter = 0;
    QString FReservationStatusFilterSQL;
    TReservationStatusSet FReservationStatusSet;
    bool FOrderBookCorrectionFilter = false;
    bool FOrderBookIncDisabledSegments = false;
    quint8 FPeriodMonth = 0;
    quint16 FPeriodYear = 0;
    quint8 FDay = 1;
    QDate FPeriodDaysStart;
    QDate FPeriodDaysEnd;
    bool FSelectTotals = false;
    std::array<TRange, obsCount> FRanges{};
    quint8 FBooleanOnSearchForTotals = osjAnd;
    QStringList FSelectTotalWithSegments;
    int FSearchHotelCustomerNumber = -1;
    int FSearchHotelNumber = -1;
    int FHotelCustomerNumber = 0;
    TChosenType FSearchCustomerType = ctNotDefined;
    bool FSelectBonusPoints = false;
};

} // namespace vendrix
