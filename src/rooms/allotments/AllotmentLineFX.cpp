/*
 * Builds and runs the statements on the rooms an allotment holds per room type and date. The
 * Select, Update and Delete members only prepare a statement on this object; Open or ExecSQL must
 * follow to run it. The counting methods prepare a selection and let SumHeld open, add up and
 * close it. The static methods do all of this on an object of their own, the writing ones on the
 * caller's state so that they take part in its transaction.
 */
#include "rooms/allotments/AllotmentLineFX.h"

#include "core/NumberList.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Texts of this form sort like the dates they stand for, "20240131" before "20240201", which is
// why the statements can compare them with < and >. An invalid date gives an empty text.
QString DateText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The held rooms of a line.
const QString kHeld = QStringLiteral("(COALESCE(InitialCount, 0) + COALESCE(TotalChange, 0))");

// The lines of the allotment outside the period that still have free rooms.
QString OutsidePeriod(int AAllotmentNumber)
{
    // The comparisons are strict, so lines on the first and the last day of the period are not
    // touched. A line with 10 held and 10 booked rooms has nothing free and is left out, and so is
    // an overbooked one. Both parameters appear in the text, so the caller has to set both.
    return QStringLiteral("WHERE AllotmentNumber = %1 AND (DateStamp < :PeriodStart OR DateStamp > :PeriodEnd)"
                          " AND %2 - GetCurrentCount(AllotmentNumber, RoomTypeNumber, DateStamp) > 0")
        .arg(AAllotmentNumber)
        .arg(kHeld);
}

} // namespace

TAllotmentLineFX::TAllotmentLineFX(TDbState* AState, const QString& AClassName)
    : TBaseAllotmentLinesFX(AState, AClassName)
{
}

// Without open rows the answer is false; the method does not open the set itself.
bool TAllotmentLineFX::Find(int ARoomTypeNumber, const QDate& ADate)
{
    return Active() && Locate(QStringLiteral("RoomTypeNumber;DateStamp"), {ARoomTypeNumber, DateText(ADate)}, true);
}

// Both bounds are inclusive. A condition and its parameter are added together, so a statement
// without a bound carries no parameter for it either.
void TAllotmentLineFX::AddPeriod(const QString& AColumn, const QDate& AStartDate, const QDate& AEndDate)
{
    if (AStartDate.isValid()) {
        WhereSQL().Add(QStringLiteral("AND %1 >= :PeriodStart").arg(AColumn));
        Params().Set(QStringLiteral("PeriodStart"), DateText(AStartDate));
    }
    if (AEndDate.isValid()) {
        WhereSQL().Add(QStringLiteral("AND %1 <= :PeriodEnd").arg(AColumn));
        Params().Set(QStringLiteral("PeriodEnd"), DateText(AEndDate));
    }
}

void TAllotmentLineFX::SelectRoomtype(int AAllotmentNumber, int ARoomtypeNumber, const QDate& AStartDate,
                                      const QDate& AEndDate)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRoomtype"),
                    QStringLiteral("SELECT * FROM AllotmentLines") + GetTableHintSQL());
    // Conditions left from an earlier selection on the same object would otherwise narrow this
    // one.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE AllotmentNumber = %1 AND RoomTypeNumber = %2")
                       .arg(AAllotmentNumber)
                       .arg(ARoomtypeNumber));
    AddPeriod(QStringLiteral("DateStamp"), AStartDate, AEndDate);
}

void TAllotmentLineFX::SelectWithAllotmentNumber(int AAllotmentNumber, int AHotelCustomerNumber,
                                                 const QDate& ASystemDate, const QDate& AStartDate,
                                                 const QDate& AEndDate)
{
    SetSelectMode({smCustom});
    // The join serves as the test of the link: an allotment not linked to the hotel customer gives
    // no rows. It does not look at room types, so an allotment linked to two hotels returns the
    // lines of both. DISTINCT keeps a line from appearing twice should its link be stored twice.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithAllotmentNumber"),
                    QStringLiteral("SELECT DISTINCT AllotmentLines.* FROM AllotmentLines") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN AllotmentHotelXTAB") + GetTableHintSQL()
                        + QStringLiteral(" ON AllotmentLines.AllotmentNumber = AllotmentHotelXTAB.AllotmentNumber"
                                         " AND AllotmentHotelXTAB.HotelCustomerNumber = %1"
                                         " AND AllotmentLines.AllotmentNumber = %2")
                              .arg(AHotelCustomerNumber)
                              .arg(AAllotmentNumber));
    WhereSQL().Clear();
    // The later of the system date and the start bounds the period.
    QDate first = AStartDate;
    // With a system date of 10 March, a start of 1 March becomes 10 March and a start of 20 March
    // stays. An invalid start takes the system date, and with both invalid there is no lower
    // bound.
    if (ASystemDate.isValid() && (!first.isValid() || ASystemDate > first))
        first = ASystemDate;
    AddPeriod(QStringLiteral("AllotmentLines.DateStamp"), first, AEndDate);
}

void TAllotmentLineFX::SelectWithAllotmentNumber(int AAllotmentNumber, int AHotelCustomerNumber,
                                                 const QDate& AStartDate, const QDate& AEndDate)
{
    // The invalid system date leaves the start as the caller gave it, so past lines are included.
    SelectWithAllotmentNumber(AAllotmentNumber, AHotelCustomerNumber, QDate(), AStartDate, AEndDate);
}

void TAllotmentLineFX::SelectWithHotelNumberStr(const QString& AHotelNumberStr, const QDate& AStartDate,
                                                const QDate& AEndDate, const QString& ARoomTypeNumberStr)
{
    // Both lists become part of the SQL text instead of being bound as parameters, hence the check
    // before either is used.
    const QString hotels = CheckedNumberList(AHotelNumberStr, ClassName(), QStringLiteral("SelectWithHotelNumberStr"),
                                             true);
    const QString types = CheckedNumberList(ARoomTypeNumberStr, ClassName(), QStringLiteral("SelectWithHotelNumberStr"),
                                            true);
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelNumberStr"),
                    QStringLiteral("SELECT AllotmentLines.DateStamp, SUM(COALESCE(AllotmentLines.InitialCount, 0)"
                                   " + COALESCE(AllotmentLines.TotalChange, 0)) AS count FROM AllotmentLines")
                        + GetTableHintSQL());
    if (!hotels.isEmpty())
        SelectSQL().Add(QStringLiteral("INNER JOIN Allotments a ON a.AllotmentNumber = AllotmentLines.AllotmentNumber"
                                       " INNER JOIN AllotmentHotelXTAB ON a.AllotmentNumber ="
                                       " AllotmentHotelXTAB.AllotmentNumber AND AllotmentHotelXTAB.HotelCustomerNumber"
                                       " IN (%1)")
                            .arg(hotels));
    WhereSQL().Clear();
    AddPeriod(QStringLiteral("AllotmentLines.DateStamp"), AStartDate, AEndDate);
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND AllotmentLines.RoomTypeNumber IN (%1)").arg(types));
    // GROUP BY travels with the order text because it has to stand after the WHERE conditions and
    // before ORDER BY.
    SetOrderBySQL(QStringLiteral("GROUP BY AllotmentLines.DateStamp ORDER BY AllotmentLines.DateStamp"));
}

void TAllotmentLineFX::SelectForGroupCancel(int AAllotmentNumber)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    // Gives one row per room type the allotment has lines of, whatever the number of dates, with
    // the allotment's FK_ProductNumber repeated in each row.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForGroupCancel"),
                    QStringLiteral("SELECT DISTINCT AllotmentLines.RoomTypeNumber, Allotments.FK_ProductNumber"
                                   " FROM AllotmentLines INNER JOIN Allotments ON Allotments.AllotmentNumber ="
                                   " AllotmentLines.AllotmentNumber AND Allotments.AllotmentNumber = %1")
                        .arg(AAllotmentNumber));
}

void TAllotmentLineFX::SelectOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate)
{
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOutsidePeriod"),
                    QStringLiteral("SELECT * FROM AllotmentLines") + GetTableHintSQL());
    WhereSQL().Clear();
    // The condition refers to both bounds, unlike AddPeriod, so this selection needs two valid
    // dates.
    WhereSQL().Add(OutsidePeriod(AAllotmentNumber));
    Params().Set(QStringLiteral("PeriodStart"), DateText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DateText(AEndDate));
}

void TAllotmentLineFX::UpdateOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate)
{
    SetSelectMode({smCustom});
    // TotalChange is chosen so that InitialCount plus TotalChange equals the booked rooms. With
    // InitialCount 10, TotalChange 2 and 7 booked it becomes 7 - 10 = -3, and the line then holds
    // 7. InitialCount itself keeps its value.
    SelectSQL().Add(ClassName(), QStringLiteral("ReleaseAllotment"),
                    QStringLiteral("UPDATE AllotmentLines SET TotalChange = GetCurrentCount(AllotmentNumber,"
                                   " RoomTypeNumber, DateStamp) - COALESCE(InitialCount, 0) ")
                        + OutsidePeriod(AAllotmentNumber));
    // The UPDATE text already carries its own WHERE, so nothing may be left here to follow it.
    WhereSQL().Clear();
    Params().Set(QStringLiteral("PeriodStart"), DateText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DateText(AEndDate));
}

// AHotelNumber is compared with RoomTypes.HotelNumber; it is not the hotel customer number that
// the selections above take. The lines of the allotment's other hotels stay.
void TAllotmentLineFX::DeleteLinesForHotel(int AAllotmentNumber, int AHotelNumber)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("DeleteLinesForHotel"),
                    QStringLiteral("DELETE FROM AllotmentLines WHERE AllotmentNumber = %1 AND RoomTypeNumber IN"
                                   " (SELECT rt.RoomTypeNumber FROM RoomTypes rt WHERE rt.HotelNumber = %2)")
                        .arg(AAllotmentNumber)
                        .arg(AHotelNumber));
    WhereSQL().Clear();
}

// Expects a prepared selection and closes it when done, so the rows are gone afterwards. The sum
// runs over dates as well as room types: 5 rooms held on each of 3 dates give 15.
int TAllotmentLineFX::SumHeld()
{
    Open();
    qint64 sum = 0;
    for (First(); !Eof(); Next())
        sum += GetAsInteger(QStringLiteral("InitialCount")) + GetAsInteger(QStringLiteral("TotalChange"));
    Close();
    return static_cast<int>(sum);
}

int TAllotmentLineFX::GetInitialCount(int AAllotmentNumber, int ARoomTypeNumber, const QDate& AStartDate,
                                      const QDate& AEndDate)
{
    // Prepares the selection that SumHeld opens, so it has to come first. No system date is
    // applied here: past lines within the period count too.
    SelectRoomtype(AAllotmentNumber, ARoomTypeNumber, AStartDate, AEndDate);
    return SumHeld();
}

int TAllotmentLineFX::GetInitialCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber,
                                                     const QDate& AStartDate, const QDate& AEndDate)
{
    SelectWithAllotmentNumber(AAllotmentNumber, AHotelCustomerNumber, THotelSetupTX::SystemDateGet(), AStartDate,
                              AEndDate);
    return SumHeld();
}

int TAllotmentLineFX::InitialCountForRoomtype(int AAllotmentNumber, int ARoomTypeNumber, const QDate& AStartDate,
                                              const QDate& AEndDate)
{
    // A separate object leaves the selection and open rows of other instances alone.
    TAllotmentLineFX lines;
    return lines.GetInitialCount(AAllotmentNumber, ARoomTypeNumber, AStartDate, AEndDate);
}

int TAllotmentLineFX::InitialCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber,
                                                  const QDate& AStartDate, const QDate& AEndDate)
{
    TAllotmentLineFX lines;
    return lines.GetInitialCountForAllRoomtypes(AAllotmentNumber, AHotelCustomerNumber, AStartDate, AEndDate);
}

bool TAllotmentLineFX::ExistsAvailabilityOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate,
                                                       const QDate& AEndDate)
{
    TAllotmentLineFX lines;
    lines.SelectOutsidePeriod(AAllotmentNumber, AStartDate, AEndDate);
    lines.Open();
    // One row is proof enough, so nothing is counted.
    return !lines.Eof();
}

void TAllotmentLineFX::ReleaseAllotmentOutsidePeriod(TDbState* AState, int AAllotmentNumber, const QDate& AStartDate,
                                                     const QDate& AEndDate)
{
    TAllotmentLineFX lines(AState);
    // Only prepares the UPDATE; the lines change with the ExecSQL after it.
    lines.UpdateOutsidePeriod(AAllotmentNumber, AStartDate, AEndDate);
    lines.ExecSQL();
}

void TAllotmentLineFX::DeleteAllotmentLinesForHotel(TDbState* AState, int AAllotmentNumber, int AHotelNumber)
{
    TAllotmentLineFX lines(AState);
    lines.DeleteLinesForHotel(AAllotmentNumber, AHotelNumber);
    lines.ExecSQL();
}

} // namespace vendrix
