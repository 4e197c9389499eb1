#pragma once
// The in-memory results of an availability count: the occupancy percentages per
// key (date, month, year or period) with those of the whole period, and the counts
// per key, which an extended dataset breaks down per room type (RT<n>), channel
// (C<n>, closed), allotment (A<n>, ART<n> per room type), segment (S<n>) and point
// of sale (P<n>), with the day's colour and notes. An extended dataset keeps 0 as
// NULL in its columns; the properties read NULL as 0.

#include "data/sets/DataSet.h"

#include <QDate>

namespace vendrix {

class TOccupancyPercentClient : public TRowSet {
public:
    TOccupancyPercentClient();

    int Number() const { return FieldByName(QStringLiteral("Number")).toInt(); }
    double Percent() const { return FieldByName(QStringLiteral("Percent")).toDouble(); }
    double PercentMinusProvinsional() const
    {
        return FieldByName(QStringLiteral("PercentMinusProvinsional")).toDouble();
    }
    double PercentMinusTentative() const { return FieldByName(QStringLiteral("PercentMinusTentative")).toDouble(); }
    double PercentMinusOutOfOrder() const { return FieldByName(QStringLiteral("PercentMinusOutOfOrder")).toDouble(); }
    int NumberOfOutOfOrder() const { return FieldByName(QStringLiteral("NumberOfOutOfOrder")).toInt(); }
    int NumberOfSoldAndOccupied() const { return FieldByName(QStringLiteral("NumberOfSoldAndOccupied")).toInt(); }
    int TotalUnits() const { return FieldByName(QStringLiteral("TotalUnits")).toInt(); }

    // The percentages over the whole calculated period, to 4 decimals.
    double PercentWholePeriod = 0;
    double PercentMinusProvinsionalWholePeriod = 0;
    double PercentMinusTentativeWholePeriod = 0;
    double PercentMinusOutOfOrderWholePeriod = 0;
    QString Formula;
};

// How many breakdown columns an extended total dataset gets; none of a kind with 0.
struct TOccupancyColumns {
    int RoomTypes = 0;
    int Channels = 0;
    int Allotments = 0;
    // ART<n> besides the allotments' columns (one per room type).
    bool AllotmentRoomTypes = false;
    // The columns S0 to S<Segments - 1> and P0 to P<PointsOfSale - 1>.
    int Segments = 0;
    int PointsOfSale = 0;
};

class TOccupancyTotalClient : public TRowSet {
public:
    explicit TOccupancyTotalClient(bool AExtendedDataSet, const TOccupancyColumns& AColumns = {});

    bool ExtendedDataSet() const { return FExtended; }

    int Number() const { return FieldByName(QStringLiteral("Number")).toInt(); }
    void SetNumber(int AValue) { SetFieldByName(QStringLiteral("Number"), AValue); }
    int DayColor() const { return FieldByName(QStringLiteral("DayColor")).toInt(); }
    void SetDayColor(int AValue) { SetFieldByName(QStringLiteral("DayColor"), AValue); }
    int Vacant() const { return FieldByName(QStringLiteral("Vacant")).toInt(); }
    void SetVacant(int AValue) { SetCount(QStringLiteral("Vacant"), AValue); }
    int Sold() const { return FieldByName(QStringLiteral("Sold")).toInt(); }
    void SetSold(int AValue) { SetCount(QStringLiteral("Sold"), AValue); }
    int FreeAllotments() const { return FieldByName(QStringLiteral("FreeAllotments")).toInt(); }
    void SetFreeAllotments(int AValue) { SetCount(QStringLiteral("FreeAllotments"), AValue); }

    // The columns of extended datasets only: 0, empty or an invalid date otherwise,
    // and writing does nothing. DateStamp, Day and WeekNo are written as they are,
    // the others as NULL for 0 or empty text.
    QDate DateStamp() const;
    void SetDateStamp(const QDate& AValue);
    int Day() const { return Int(QStringLiteral("Day")); }
    void SetDay(int AValue) { SetAsIs(QStringLiteral("Day"), AValue); }
    int WeekNo() const { return Int(QStringLiteral("WeekNo")); }
    void SetWeekNo(int AValue) { SetAsIs(QStringLiteral("WeekNo"), AValue); }
    double InsalePrice() const;
    void SetInsalePrice(double AValue);
    QString SalesNote() const { return Text(QStringLiteral("SalesNote")); }
    void SetSalesNote(const QString& AValue) { SetText(QStringLiteral("SalesNote"), AValue); }
    QString ActivityNote() const { return Text(QStringLiteral("ActivityNote")); }
    void SetActivityNote(const QString& AValue) { SetText(QStringLiteral("ActivityNote"), AValue); }
    // Insale, DayProfile, Occupied, SubVacant, SubSold, SubOccupied, AllotmentPAX,
    // AllotmentOccPct, PAX, OccupancyPercent, OutOfOrder, SubOutOfOrder,
    // OutForService, SubOutForService, Confirmed, Guaranteed, Provisional,
    // Waitinglist, Tentative and Dayrooms by their column names.
    int Int(const QString& AColumn) const;
    void SetInt(const QString& AColumn, int AValue);

    // The breakdowns by index: "RT" room type, "A" allotment, "ART" allotment per
    // room type, "S" segment, "P" point of sale; 0 and nothing written outside an
    // extended dataset. An index without its column reads 0; writing to it raises.
    int Indexed(const QString& APrefix, int AIndex) const;
    void SetIndexed(const QString& APrefix, int AIndex, int AValue);
    bool IsClosed(int AIndex) const { return Indexed(QStringLiteral("C"), AIndex) > 0; }
    void SetIsClosed(int AIndex, bool AValue) { SetIndexed(QStringLiteral("C"), AIndex, AValue ? 1 : 0); }

    // Sets DayColor of the row whose Number is ANumber; nothing when there is none.
    void AddColor(int ANumber, int AColor);

private:
    void SetCount(const QString& AColumn, int AValue);
    void SetAsIs(const QString& AColumn, const QVariant& AValue);
    QString Text(const QString& AColumn) const;
    void SetText(const QString& AColumn, const QString& AValue);

    bool FExtended;
};

} // namespace vendrix
