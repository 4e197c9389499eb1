#include "restaurant/SeatingFX.h"

#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"
#include "restaurant/RestaurantDay.h"

#include <algorithm>

namespace vendrix {

namespace {

const QString kEndTime = QStringLiteral(
    "/*TSeatingFX.GEtSeatingEndTime*/SELECT SeatingEndTime FROM Seating WHERE SeatingNumber = :Seating");
const QString kSpans = QStringLiteral(
    "/*TSeatingFX.Spans*/SELECT SeatingNumber, SeatingStartTime, SeatingEndTime FROM Seating"
    " WHERE SeatingNumber IN (%1)");
// A line overlaps the seating when it arrives before the seating ends and departs
// after it starts (both strict), by day then time.
const QString kPax = QStringLiteral(
    "/*TSeatingFX.GetTotalPaxWithinSeating*/SELECT SUM(HL.Adults) AS TotalAdults,"
    " SUM(HL.Children1) AS TotalChildren1, SUM(HL.Children2) AS TotalChildren2"
    " FROM ReservationConferenceLine HL"
    " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = HL.ReferenceNumber"
    " WHERE HL.TableBooking = 1 AND HL.TableStatus < 7 AND (:Hotel < 0 OR RM.HotelNumber = :Hotel)"
    " AND (HL.ArrivalDate < :EndDay OR (HL.ArrivalDate = :EndDay AND HL.ArrivalTime < :EndTime))"
    " AND (HL.DepartureDate > :StartDay OR (HL.DepartureDate = :StartDay AND HL.DepartureTime > :StartTime))");

QString DayText(const QDateTime& AMoment)
{
    return AMoment.date().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

TSeatingFX::TSeatingFX(TDbState* AState) : TBaseSeatingFX(AState, QStringLiteral("TSeatingFX")) {}

TSeatingFX& TSeatingFX::Shared()
{
    return SharedOpenQuery<TSeatingFX>(QStringLiteral("TSeatingFX.Shared"),
                                       [](TSeatingFX& ASeatings) { ASeatings.SelectForSeatingSetup(); });
}

void TSeatingFX::SelectForSeatingSetup()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForSeatingSetup"),
                    QStringLiteral("SELECT Seating.*, CAST('' AS VARCHAR(255)) AS TableTypes FROM Seating%1")
                        .arg(GetTableHintSQL()));
}

void TSeatingFX::SelectSeatingID(int AConferenceRoomTypeNumber)
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSeatingID"),
                    QStringLiteral("SELECT DISTINCT Seating.SeatingNumber, Seating.SeatingStartTime FROM Seating%1"
                                   " INNER JOIN SeatingConferenceRoomTypesXtab X"
                                   " ON X.FK_SeatingNumber = Seating.SeatingNumber")
                        .arg(GetTableHintSQL()));
    if (AConferenceRoomTypeNumber > 0)
        WhereSQL().Add(QStringLiteral("AND X.FK_ConferenceRoomTypeNumber = %1").arg(AConferenceRoomTypeNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY Seating.SeatingNumber"));
}

QDateTime TSeatingFX::GEtSeatingEndTime(TDbState* AState, int ASeatingNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kEndTime);
    q.CommandParams().Set(QStringLiteral("Seating"), ASeatingNumber);
    q.Open();
    return q.Eof() ? QDateTime() : q.FieldValue(0).toDateTime();
}

int TSeatingFX::GetSeatingID(TDbState* AState, int AConferenceRoomTypeNumber, const QDateTime& AStartDatetime)
{
    TSeatingFX seatings(AState);
    seatings.SelectSeatingID(AConferenceRoomTypeNumber);
    seatings.Open();
    const QString dayStart = RestaurantDayStart();
    const int asked = MinutesIntoRestaurantDay(AStartDatetime.time(), dayStart);
    int best = 0;
    int bestStart = -1;
    for (; !seatings.Eof(); seatings.Next()) {
        const int start = MinutesIntoRestaurantDay(
            seatings.FieldByName(QStringLiteral("SeatingStartTime")).toDateTime().time(), dayStart);
        if (start <= asked && start > bestStart) {
            bestStart = start;
            best = seatings.FieldByName(QStringLiteral("SeatingNumber")).toInt();
        }
    }
    return best;
}

QList<TSeatingSpan> TSeatingFX::Spans(const QString& ASeatingCSV)
{
    QList<int> asked;
    for (const QString& token : ASeatingCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        const int seating = token.trimmed().toInt(&number);
        if (number && seating > 0 && !asked.contains(seating))
            asked << seating;
    }
    if (asked.isEmpty())
        return {};
    QStringList numbers;
    for (int seating : asked)
        numbers << QString::number(seating);
    TBaseQuery q;
    q.SetCommand(kSpans.arg(CheckedNumberList(numbers.join(QLatin1Char(',')), QStringLiteral("TSeatingFX"),
                                              QStringLiteral("Spans"), false)));
    q.Open();
    QList<TSeatingSpan> stored;
    for (; !q.Eof(); q.Next())
        stored << TSeatingSpan{q.FieldValue(0).toInt(), q.FieldValue(1).toDateTime().time(),
                               q.FieldValue(2).toDateTime().time()};
    QList<TSeatingSpan> spans;
    for (int seating : asked)
        for (const TSeatingSpan& span : stored)
            if (span.Number == seating)
                spans << span;
    return spans;
}

void TSeatingFX::Period(const TSeatingSpan& ASeating, const QDate& ADay, const QString& ADayStart, QDateTime& AStart,
                        QDateTime& AEnd)
{
    AStart = RestaurantMoment(ADay, ASeating.Start, ADayStart, false);
    AEnd = RestaurantMoment(ADay, ASeating.End, ADayStart, true);
}

void TSeatingFX::GetTotalPaxWithinSeating(const QDateTime& ADate, const QDateTime& AConferenceDayStarts,
                                          int AHotelNumber, int& AAdultCount, int& AChildren1Count,
                                          int& AChildren2Count)
{
    AAdultCount = AChildren1Count = AChildren2Count = 0;
    if (!Active() || Eof())
        return;
    const TSeatingSpan span{Properties().SeatingNumber(), Properties().SeatingStartTime().time(),
                            Properties().SeatingEndTime().time()};
    QDateTime start, end;
    Period(span, ADate.date(), RestaurantTimeText(AConferenceDayStarts.time()), start, end);
    TBaseQuery q(State());
    q.SetCommand(kPax);
    TSqlParams& params = q.CommandParams();
    params.Set(QStringLiteral("Hotel"), AHotelNumber);
    params.Set(QStringLiteral("EndDay"), DayText(end));
    params.Set(QStringLiteral("EndTime"), RestaurantTimeText(end.time()));
    params.Set(QStringLiteral("StartDay"), DayText(start));
    params.Set(QStringLiteral("StartTime"), RestaurantTimeText(start.time()));
    q.Open();
    if (q.Eof())
        return;
    AAdultCount = q.FieldValue(0).toInt();
    AChildren1Count = q.FieldValue(1).toInt();
    AChildren2Count = q.FieldValue(2).toInt();
}

} // namespace vendrix
