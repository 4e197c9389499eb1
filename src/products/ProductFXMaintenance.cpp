/*
 * Changes stored products and looks up their texts and numbers. Price copying and the removal of
 * old products are left to stored procedures, while end dates and rate levels are changed by the
 * statements kept as constants at the top. ChangeEndDate is the one method with several dependent
 * steps: it checks bookings, removes prices and packet periods, then derives the stored end from
 * the prices that remain. The methods that change data run on the state they are handed, whereas
 * the lookups open queries of their own.
 */
#include "products/ProductFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/DeleteProcedure.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/procedures/MaintenanceProcedures.h"
#include "schema/fx/BaseProductPricePacketFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// A room line can carry four products, and a match in any of them counts. MAX yields one row even
// when no line matches, with NULL in it, so the reader has to test for an empty value as well as
// for Eof.
const QString kLastDeparture = QStringLiteral(
    "/*TProductFX.ChangeEndDate*/SELECT MAX(Line.DepartureDate) FROM ReservationRoomline Line"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = Line.LINENUMBER"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " WHERE R.Status <= 6 AND :pProductNumber IN (Line.ProductNumber, Line.ProductNumber2, Line.ProductNumber3,"
    " Line.ProductNumber4)");
// The end day itself loses its price too: the end date is the first day on which the product is no
// longer sold.
const QString kDropPrices = QStringLiteral("/*TProductFX.ChangeEndDate*/DELETE FROM ProductPrice"
                                           " WHERE ProductNumber = :pProductNumber AND DateStamp >= :pEndDate");
const QString kLastPriceDay = QStringLiteral("/*TProductFX.ChangeEndDate*/SELECT MAX(DateStamp) FROM ProductPrice"
                                             " WHERE ProductNumber = :pProductNumber");
const QString kSetEndDate = QStringLiteral("/*TProductFX.ChangeEndDate*/UPDATE Products SET ProductEndDate = :pEndDate"
                                           " WHERE ProductNumber = :pProductNumber");
// If the master product does not exist, the inner SELECT yields NULL and the sub product loses its
// rate level.
const QString kRateLevel = QStringLiteral(
    "/*TProductFX.UpdateRateLevel*/UPDATE Products SET FKRateLevelId = (SELECT Master.FKRateLevelId"
    " FROM Products Master WHERE Master.ProductNumber = :pMaster) WHERE ProductNumber = :pSub");
const QString kRateLevelOnDiscounted = QStringLiteral(
    "/*TProductFX.UpdateRateLevelOnDiscounted*/UPDATE Products SET FKRateLevelId = :pRateLevel"
    " WHERE ProductNumber IN (SELECT FK_ProductNumberDiscounted FROM ProductProductDiscountXTab"
    " WHERE FK_ProductNumber = :pMain)");
// The type and country tests belong to the join. In the WHERE they would drop products without a
// translation, and the fallback to the product's own name and description would never apply. Each
// text falls back separately.
const QString kTranslations = QStringLiteral(
    "/*TProductFX.GetTranslations*/\n"
    "SELECT COALESCE(T.Name, P.ProductName) AS ProductName, COALESCE(T.Description1, P.Description)"
    " AS ProductDescription FROM Products P LEFT JOIN Translation T ON T.ObjectNumber = P.ProductNumber"
    " AND T.Type = 2 AND T.CountryNumber = :pCountry WHERE P.ProductNumber = :pProduct");

// ChangeEndDate compares these texts directly as strings, which works only because year, month and
// day stand in that order with leading zeros.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The names in the list must be the procedure's own parameter names. They differ between the three
// copy procedures, so a list cannot be carried over from one to another.
void RunCopy(TDbState* AState, const QString& AProcedure, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    TExtStoredProc proc(AProcedure, AState);
    for (const auto& [name, value] : AParams)
        proc.ParamByName(name).Value = value;
    proc.ExecProc();
}

// The copy procedures get a date with time, set to the start of the day.
QVariant Moment(const QDate& ADate)
{
    return ADate.startOfDay();
}

} // namespace

void TProductFX::CopyMonthToPeriod(TDbState* AState, int AProductNumber, const QDate& ASourceday,
                                   const QDate& ADestStartDate, const QDate& ADestEndDate)
{
    RunCopy(AState, QStringLiteral("CopyMonthToPeriod"),
            {{QStringLiteral("ProductNumber"), AProductNumber},
             {QStringLiteral("SourceDay"), Moment(ASourceday)},
             {QStringLiteral("DestStartDate"), Moment(ADestStartDate)},
             {QStringLiteral("DestEndDate"), Moment(ADestEndDate)}});
}

// The day pattern is handed on unchanged under the procedure's name ADayType.
void TProductFX::CopyWeekdaytoWeekdays(TDbState* AState, int AProductNumber, const QDate& ASourceDay, int ADayPattern,
                                       const QDate& ADestStartDate, const QDate& ADestEndDate)
{
    RunCopy(AState, QStringLiteral("CopyWeekdayToWeekdays"),
            {{QStringLiteral("AProductNumber"), AProductNumber},
             {QStringLiteral("ASourceDay"), Moment(ASourceDay)},
             {QStringLiteral("ADayType"), ADayPattern},
             {QStringLiteral("ADestStartDate"), Moment(ADestStartDate)},
             {QStringLiteral("ADestEndDate"), Moment(ADestEndDate)}});
}

void TProductFX::CopyWeekToPeriod(TDbState* AState, int AProductNumber, const QDate& ASourceMonday,
                                  const QDate& ADestStartDate, const QDate& ADestEndDate)
{
    RunCopy(AState, QStringLiteral("CopyWeekToPeriod"),
            {{QStringLiteral("OldProductNumber"), AProductNumber},
             {QStringLiteral("SourceMonday"), Moment(ASourceMonday)},
             {QStringLiteral("DestStartDate"), Moment(ADestStartDate)},
             {QStringLiteral("DestEndDate"), Moment(ADestEndDate)}});
}

// Returns false before anything is changed, and true once the removals and the update have run,
// even if there was nothing to remove. The stored end may be earlier than the one asked for: with
// 20240610 requested and the last remaining price on 20240605, the product ends on 20240606.
bool TProductFX::ChangeEndDate(TDbState* AState, int AProductNumber, const QDate& AEndDate)
{
    // The system date itself is still accepted as an end; only earlier days are refused.
    if (AProductNumber <= 0 || !AEndDate.isValid() || AEndDate < THotelSetupTX::SystemDateGet())
        return false;
    const QString endDay = DayText(AEndDate);
    {
        TBaseQuery departure(AState);
        departure.SetCommand(kLastDeparture);
        departure.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
        departure.Open();
        const QString last = departure.Eof() ? QString() : departure.FieldValue(0).toString();
        // The end must lie after the last departure. If that is 20240610, an end of 20240610 is
        // refused and 20240611 accepted. Without any booking the text is empty and there is no
        // limit.
        if (!last.isEmpty() && endDay <= last)
            return false;
    }
    // Changes begin here, so every reason to refuse has to be tested above. The prices must go
    // before kLastPriceDay runs, or the old last day would be found again.
    TBaseQuery prices(AState);
    prices.SetCommand(kDropPrices);
    prices.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
    prices.CommandParams().Set(QStringLiteral("pEndDate"), endDay);
    prices.ExecSQL();

    // The packets of the product ending on or after the new end, through their
    // owner's query.
    TBaseProductPricePacketFX packets(AState);
    packets.Delete();
    packets.Properties().SetFK_ProductNumber(AProductNumber);
    // The two operators together mean on or after, so periods that end before the new end stay.
    packets.SetOperator(QStringLiteral("EndDate"), {oiwGreaterThan, oiwEquals});
    packets.Properties().SetEndDate(AEndDate.startOfDay());
    packets.ExecSQL();

    // Starts as a null of string type and remains so when the product has no prices left, which
    // clears ProductEndDate.
    QVariant newEnd{QMetaType::fromType<QString>()};
    {
        TBaseQuery last(AState);
        last.SetCommand(kLastPriceDay);
        last.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
        last.Open();
        // With no prices left MAX returns NULL, whose text does not parse, so lastDay is invalid.
        const QDate lastDay = last.Eof() ? QDate()
                                         : QDate::fromString(last.FieldValue(0).toString(), QStringLiteral("yyyyMMdd"));
        // The end is the day after the last price. Adding to the date and not to the text carries
        // over months: 20240630 becomes 20240701.
        if (lastDay.isValid())
            newEnd = DayText(lastDay.addDays(1));
    }
    TBaseQuery product(AState);
    product.SetCommand(kSetEndDate);
    product.CommandParams().Set(QStringLiteral("pEndDate"), newEnd);
    product.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
    product.ExecSQL();
    return true;
}

void TProductFX::UpdateRateLevel(TDbState* AState, int AMasterProductNumber, int ASubProductNumber)
{
    TBaseQuery update(AState);
    update.SetCommand(kRateLevel);
    update.CommandParams().Set(QStringLiteral("pMaster"), AMasterProductNumber);
    update.CommandParams().Set(QStringLiteral("pSub"), ASubProductNumber);
    update.ExecSQL();
}

// Touches the products linked as discounted by the main product. The main product's own row
// changes only if it is linked to itself.
void TProductFX::UpdateRateLevelOnDiscounted(TDbState* AState, int AMainProductNumber, int AFKRateLevelId)
{
    TBaseQuery update(AState);
    update.SetCommand(kRateLevelOnDiscounted);
    update.CommandParams().Set(QStringLiteral("pRateLevel"), AFKRateLevelId);
    update.CommandParams().Set(QStringLiteral("pMain"), AMainProductNumber);
    update.ExecSQL();
}

// With a state, a single procedure call does the whole job there, without a batch size. Without
// one, DeleteInUnits supplies the state and the batch size for each call.
TDeleteInfo TProductFX::DeleteOldProducts(TDbState* AState, TProgramPart ADeletedBy)
{
    if (AState)
        return ExecDeleteProcedure(QStringLiteral("DeleteOldProducts"), AState, int(ADeletedBy));
    return DeleteInUnits(QStringLiteral("TProductFX.DeleteOldProducts"), kOldProductsBatch, -1,
                         [&](TDbState* AOn, int ABatch) {
                             return ExecDeleteProcedure(QStringLiteral("DeleteOldProducts"), AOn, int(ADeletedBy),
                                                        QStringLiteral("BatchSize"), ABatch);
                         });
}

// A missing translation still returns true, with the product's own texts. False means the product
// does not exist, and both output arguments are then left alone.
bool TProductFX::GetTranslations(int AProduct, int ACountry, QString& AName, QString& ADescription)
{
    TBaseQuery query;
    query.SetCommand(kTranslations);
    query.CommandParams().Set(QStringLiteral("pCountry"), ACountry);
    query.CommandParams().Set(QStringLiteral("pProduct"), AProduct);
    query.Open();
    if (query.Eof())
        return false;
    AName = query.FieldValue(0).toString();
    ADescription = query.FieldValue(1).toString();
    return true;
}

// The currency has to be set before Open, since it selects the rows that are counted.
int TProductFX::CountWithCurrency(int ACountryNumber)
{
    TProductFX products;
    products.Properties().SetCurrencyNumber(ACountryNumber);
    products.Open();
    return products.RecordCount();
}

// Turns comma-separated names into numbers, one for each piece and in the same order, so names
// must not contain a comma. NUL and EMPTY, in upper or lower case, become -1 and -3, and a name
// that is not found becomes -2. If Breakfast has number 12, "NUL,Breakfast,Unknown" gives
// "-1,12,-2".
QString TProductFX::GetProductNumbers(const QString& AProductNames)
{
    if (AProductNames.isEmpty())
        return QString();
    QStringList numbers;
    for (const QString& piece : AProductNames.split(QLatin1Char(','))) {
        if (piece.toUpper() == QLatin1String("NUL")) {
            numbers << QStringLiteral("-1");
        } else if (piece.toUpper() == QLatin1String("EMPTY")) {
            numbers << QStringLiteral("-3");
        } else {
            // A new object for each name keeps the previous name's condition and row out of the
            // search.
            TProductFX product;
            product.Properties().SetProductName(piece.trimmed());
            product.Open();
            numbers << QString::number(product.Eof() ? -2 : product.Properties().ProductNumber());
        }
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace vendrix
