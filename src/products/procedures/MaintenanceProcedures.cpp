/*
 * Copies price rows from day to day and removes products that are no longer used, each as a stored
 * procedure. The three copy procedures differ in how they choose source day and weekdays; all of
 * them end in CopyDay, which clears the destination days and then fills them from the source day
 * in two statements. DeleteOldProducts first collects the product numbers, then deletes their
 * dependent rows table by table and the products last. Everything runs on the state passed in, and
 * nothing here commits, so the steps hold together only through the caller's transaction.
 */
#include "products/procedures/MaintenanceProcedures.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/PriceColumns.h"
#include "products/procedures/DateRange.h"
#include "schema/fx/BaseProductPricePacketFX.h"
#include "schema/fx/BaseProductSegmentsXTabFX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace vendrix {

namespace {

// The form in which ProductPrice.DateStamp is compared and stored by the statements below.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// An empty parameter gives an invalid date, which CopyDay answers by doing nothing.
QDate DayParam(TProcParams& AParams, const QString& AName)
{
    return AParams.ParamByName(AName).Value.toDateTime().date();
}

// The columns of a price row besides its product, room type and day.
QString CopiedColumns(const QString& AAlias)
{
    // The INSERT's column list and its SELECT list are both built from this one list, so their
    // columns line up. A price column added to PriceColumns is then copied without a change here.
    QStringList columns{QStringLiteral("ArrivalPacketNumber"), QStringLiteral("StayPacketNumber"),
                        QStringLiteral("DeparturePacketNumber")};
    columns << PriceColumns();
    // Without an alias the names stay bare, as an INSERT's column list needs them; with "Source"
    // they become "Source.ArrivalPacketNumber" and so on.
    if (AAlias.isEmpty())
        return columns.join(QStringLiteral(", "));
    QStringList aliased;
    for (const QString& column : columns)
        aliased << AAlias + QLatin1Char('.') + column;
    return aliased.join(QStringLiteral(", "));
}

// The rows of ASourceDay written over the days from AFirst to ALast whose weekday
// (1 Monday to 7 Sunday) is listed, the source day left out.
void CopyDay(TDbState& AState, int AProductNumber, const QDate& ASourceDay, const QDate& AFirst, const QDate& ALast,
             const QList<int>& AWeekDays)
{
    // An empty weekday list would leave "IN ()" in the SQL, and invalid dates would bind
    // meaningless numbers. A first day after the last passes this check, but DateRange then has no
    // rows and nothing changes.
    if (AWeekDays.isEmpty() || !ASourceDay.isValid() || !AFirst.isValid() || !ALast.isValid())
        return;
    QStringList days;
    for (int day : AWeekDays)
        days << QString::number(day);
    // The weekdays are whole numbers turned to text here, so they can stand in the statement
    // without being bound.
    const QString weekDays = QStringLiteral("R.WeekDay IN (%1)").arg(days.join(QLatin1Char(',')));
    // Both statements use the same parameters, and the days deleted must be the days filled, so
    // they are bound in one place.
    const auto bind = [&](TBaseQuery& AQuery) {
        AQuery.CommandParams().Set(QStringLiteral("CopyProduct"), AProductNumber);
        AQuery.CommandParams().Set(QStringLiteral("CopySource"), DayText(ASourceDay));
        BindDateRange(AQuery.CommandParams(), AFirst, ALast);
    };
    // The delete has to run before the insert, or it would remove the fresh copies as well. Its
    // EXISTS test keeps the destination rows when the source day has none; otherwise the days
    // would be emptied with nothing to put in their place.
    TBaseQuery replaced(&AState);
    replaced.SetCommand(
        QStringLiteral("/*CopyMonthToPeriod.Replaced*/DELETE FROM ProductPrice WHERE ProductNumber = :CopyProduct"
                       " AND DateStamp <> :CopySource AND DateStamp IN (WITH RECURSIVE %1 SELECT R.DateStamp"
                       " FROM DateRange R WHERE %2) AND EXISTS (SELECT 1 FROM ProductPrice Source"
                       " WHERE Source.ProductNumber = :CopyProduct AND Source.DateStamp = :CopySource)")
            .arg(DateRangeSQL(), weekDays));
    bind(replaced);
    replaced.ExecSQL();
    // Each listed day is paired with each of the source day's rows: 3 room types copied over 30
    // other days give 90 rows. Leaving out the source day matches the delete, which kept that
    // day's rows, so they are not inserted a second time.
    TBaseQuery copies(&AState);
    copies.SetCommand(
        QStringLiteral("/*CopyMonthToPeriod.Copies*/INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber,"
                       " DateStamp, %1) WITH RECURSIVE %2 SELECT Source.ProductNumber,"
                       " Source.RoomtypeNumber, R.DateStamp, %3 FROM DateRange R"
                       " INNER JOIN ProductPrice Source ON Source.ProductNumber = :CopyProduct"
                       " AND Source.DateStamp = :CopySource WHERE R.DateStamp <> :CopySource AND %4")
            .arg(CopiedColumns(QString()), DateRangeSQL(), CopiedColumns(QStringLiteral("Source")), weekDays));
    bind(copies);
    copies.ExecSQL();
}

// With all seven weekdays listed, the weekday condition lets each day of the range through.
const QList<int> kEveryDay{1, 2, 3, 4, 5, 6, 7};

int CopyMonthToPeriod(TDbState& AState, TProcParams& AParams)
{
    CopyDay(AState, AParams.ParamByName(QStringLiteral("ProductNumber")).AsInteger(),
            DayParam(AParams, QStringLiteral("SourceDay")), DayParam(AParams, QStringLiteral("DestStartDate")),
            DayParam(AParams, QStringLiteral("DestEndDate")), kEveryDay);
    return 0;
}

int CopyWeekdayToWeekdays(TDbState& AState, TProcParams& AParams)
{
    // Bit 0 is Monday, so day n is tested with 1 << (n - 1). A pattern of 96 is 32 + 64, bits 5
    // and 6, and gives days 6 and 7, Saturday and Sunday. Higher bits are ignored, and a pattern
    // without any of the seven bits leaves the list empty.
    const int pattern = AParams.ParamByName(QStringLiteral("ADayType")).AsInteger();
    QList<int> weekDays;
    for (int day = 1; day <= 7; ++day)
        if (pattern & (1 << (day - 1)))
            weekDays << day;
    CopyDay(AState, AParams.ParamByName(QStringLiteral("AProductNumber")).AsInteger(),
            DayParam(AParams, QStringLiteral("ASourceDay")), DayParam(AParams, QStringLiteral("ADestStartDate")),
            DayParam(AParams, QStringLiteral("ADestEndDate")), weekDays);
    return 0;
}

int CopyWeekToPeriod(TDbState& AState, TProcParams& AParams)
{
    // Any day of the source week will do: for a Wednesday (3), day 1 is two days back and day 7
    // four days on. Each pass writes only its own weekday, and in the source week that is the
    // source day itself, which CopyDay skips. So a destination that overlaps the source week does
    // not change what later passes read.
    const QDate monday = DayParam(AParams, QStringLiteral("SourceMonday"));
    for (int day = 1; day <= 7; ++day)
        CopyDay(AState, AParams.ParamByName(QStringLiteral("OldProductNumber")).AsInteger(),
                monday.addDays(day - monday.dayOfWeek()), DayParam(AParams, QStringLiteral("DestStartDate")),
                DayParam(AParams, QStringLiteral("DestEndDate")), {day});
    return 0;
}

// The product tables a removed product's rows are deleted from, each with the
// columns that name it; the product itself last. The packets and the segment
// links go first, through their owners' queries.
struct TProductRows {
    // Both names are put into the DELETE text as they are, so they must be plain SQL names.
    const char* Table;
    const char* Column;
};
// A table that links two products is listed once for each of its columns, so a link goes whichever
// side the removed product stands on.
const TProductRows kProductRows[] = {
    {"ProductPrice", "ProductNumber"},
    {"ProductExtended", "FK_ProductNumber"},
    {"ProductHotelXTAB", "ProductNumber"},
    {"ProductPOSXtab", "ProductNumber"},
    {"ProductColorXTAB", "ProductNumber"},
    {"ProductTemplateXtab", "FK_ProductNumber"},
    {"ProductsProductsXTab", "FK_ProductNumber"},
    {"ProductsProductsXTab", "FK_OtherProductNumber"},
    {"ProductProductDiscountXTab", "FK_ProductNumber"},
    {"ProductProductDiscountXTab", "FK_ProductNumberDiscounted"},
    {"ProductProductChangeXtab", "FK_ProductNumber"},
    {"ProductProductChangeXtab", "FK_NewProductNumber"},
    {"Products", "ProductNumber"},
};

// A price on the system date itself still keeps the product. An empty slot does no harm: 5 IN (7,
// NULL) is unknown and finds no row, while 5 IN (NULL, 5) is true and counts as a use. The order
// by number makes a limited batch take the lowest numbers first.
const char* const kOldProducts =
    "/*DeleteOldProducts.Old*/SELECT P.ProductNumber FROM Products P WHERE P.MarkAsDeleted = 1"
    " AND NOT EXISTS (SELECT 1 FROM ProductPrice Priced WHERE Priced.ProductNumber = P.ProductNumber"
    " AND Priced.DateStamp >= :OldFrom)"
    " AND NOT EXISTS (SELECT 1 FROM ReservationRoomline Line WHERE P.ProductNumber IN (Line.ProductNumber,"
    " Line.ProductNumber2, Line.ProductNumber3, Line.ProductNumber4))"
    " AND NOT EXISTS (SELECT 1 FROM Reservations Booked WHERE P.ProductNumber IN (Booked.ProductNumber,"
    " Booked.ProductNumber2, Booked.ProductNumber3, Booked.ProductNumber4))"
    " AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine Hall WHERE Hall.ProductNumber = P.ProductNumber)"
    " ORDER BY P.ProductNumber";

int DeleteOldProducts(TDbState& AState, TProcParams& AParams)
{
    // Started before the search, so TimeSpent covers the selection as well as the deletes.
    QElapsedTimer spent;
    spent.start();
    const int batch = AParams.ParamByName(QStringLiteral("BatchSize")).AsInteger();
    TBaseQuery old(&AState);
    old.SetCommand(QString::fromLatin1(kOldProducts));
    old.CommandParams().Set(QStringLiteral("OldFrom"), DayText(THotelSetupTX::SystemDateGet()));
    old.Open();
    QStringList numbers;
    // The batch limit is kept by ending the loop, not in the SQL; zero or a negative size reads to
    // the end.
    for (; !old.Eof() && (batch <= 0 || numbers.size() < batch); old.Next())
        numbers << QString::number(old.FieldValue(0).toInt());
    // The read is closed before the first delete, since the deletes touch the same tables the
    // query selects from.
    old.Close();
    int rows = 0;
    // Without numbers the lists would be empty and the deletes would read "IN ()".
    if (!numbers.isEmpty()) {
        const QString list = numbers.join(QLatin1Char(','));
        TBaseProductPricePacketFX packets(&AState);
        packets.Delete();
        packets.SetAsCSV(QStringLiteral("FK_ProductNumber"), list);
        rows += packets.ExecSQL();
        TBaseProductSegmentsXTabFX segments(&AState);
        segments.Delete();
        segments.SetAsCSV(QStringLiteral("ProductNumber"), list);
        rows += segments.ExecSQL();
    }
    if (!numbers.isEmpty())
        for (const TProductRows& table : kProductRows) {
            // The text is built from the constant table above and from numbers converted from int,
            // so nothing in it comes from a caller's text.
            TBaseQuery removed(&AState);
            removed.SetCommand(
                QStringLiteral("/*DeleteOldProducts.Rows*/DELETE FROM %1 WHERE %2 IN (%3)")
                    .arg(QLatin1String(table.Table), QLatin1String(table.Column), numbers.join(QLatin1Char(','))));
            rows += removed.ExecSQL();
        }
    // Counts products, while rows counts each deleted row: one product with 30 price rows and 2
    // links gives Deleted 1 and TotalRowsAffected 33.
    AParams.ParamByName(QStringLiteral("Deleted")).Value = int(numbers.size());
    AParams.ParamByName(QStringLiteral("TotalRowsAffected")).Value = rows;
    AParams.ParamByName(QStringLiteral("TimeSpent")).Value = spent.elapsed();
    return 0;
}

TProcParam Param(const char* AName, TFieldType AType)
{
    return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
}

} // namespace

void RegisterMaintenanceProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("CopyMonthToPeriod"),
                                  {Param("ProductNumber", ftInteger), Param("SourceDay", ftDateTime),
                                   Param("DestStartDate", ftDateTime), Param("DestEndDate", ftDateTime)},
                                  &CopyMonthToPeriod);
    TStoredProcRegistry::Register(QStringLiteral("CopyWeekdayToWeekdays"),
                                  {Param("AProductNumber", ftInteger), Param("ASourceDay", ftDateTime),
                                   Param("ADayType", ftInteger), Param("ADestStartDate", ftDateTime),
                                   Param("ADestEndDate", ftDateTime)},
                                  &CopyWeekdayToWeekdays);
    TStoredProcRegistry::Register(QStringLiteral("CopyWeekToPeriod"),
                                  {Param("OldProductNumber", ftInteger), Param("SourceMonday", ftDateTime),
                                   Param("DestStartDate", ftDateTime), Param("DestEndDate", ftDateTime)},
                                  &CopyWeekToPeriod);
    // BatchSize starts out as 0, which the loop reads as no limit. TimeSpent is a large integer
    // because the timer answers in 64 bits.
    TStoredProcRegistry::Register(QStringLiteral("DeleteOldProducts"),
                                  {Param("DeletedFrom", ftInteger),
                                   TProcParam{QStringLiteral("BatchSize"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("Deleted"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TotalRowsAffected"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TimeSpent"), ftLargeint, ptOutput, {}}},
                                  &DeleteOldProducts);
}

} // namespace vendrix
