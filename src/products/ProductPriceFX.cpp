/*
 * Reads, rescales, overwrites and derives the day prices of products. The selections build on the
 * record set's own SQL parts, while the writers run whole-set statements on the caller's AState
 * and contain no commit, so several of them can form one unit of work. Column names are pasted
 * into the statement text from the price column list, and days and amounts are bound as
 * parameters. A rate change depends on order: rescaling divides by the rate stored with the
 * product, so the new rate may be stored only after the prices have been changed.
 */
#include "products/ProductPriceFX.h"

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "products/procedures/DateRange.h"
#include "products/PriceColumns.h"
#include "products/ProductExtendedFX.h"
#include "products/procedures/DifferentialProcedures.h"
#include "customers/geography/CountryFX.h"
#include "core/OrvantaException.h"
#include "products/ProductLogFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>

#include <array>

namespace vendrix {

namespace {

// Year, month and day in fixed width sort as text just as the dates do, which is what lets the
// conditions on DateStamp use >= and <=. An invalid date gives an empty text.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// Whether an extension row (alias E) lets its product follow a rate change.
const char* const kFollows = "COALESCE(E.RecalcPricesOnCurrRateChg, 1) = 1";

// The rows from :FromDate on of the products the condition chooses, every money
// column rescaled to :NewCurrency over the product's stored rate.
int Rescale(TDbState* AState, const QDate& AFromDate, const QString& AProducts, const char* AParam, int AValue,
            const TCurrency& ANewCurrency)
{
    // NULLIF turns a stored rate of 0 into NULL, and COALESCE then gives 100, as it does for a
    // missing extension row, so the division never meets 0. With a stored rate of 200 and a new
    // one of 250 a price of 80 becomes 80 * 250 / 200 = 100; without a stored rate it becomes 80 *
    // 250 / 100 = 200.
    const QString rate = QStringLiteral("COALESCE((SELECT NULLIF(E.ProductCurrencyRate, 0) FROM ProductExtended E"
                                        " WHERE E.FK_ProductNumber = ProductPrice.ProductNumber), 100)");
    // All money columns change in one statement. The rate comes from ProductExtended, which this
    // update does not write, so each column of a row is divided by the same rate. An empty price
    // stays empty.
    QStringList sets;
    for (const QString& column : PriceColumns())
        sets << QStringLiteral("%1 = %1 * :NewCurrency / %2").arg(column, rate);
    TBaseQuery update(AState);
    update.SetCommand(
        QStringLiteral("/*TProductPriceFX.UpdatePrices*/UPDATE ProductPrice SET %1 WHERE DateStamp >= :FromDate"
                       " AND %2")
            .arg(sets.join(QStringLiteral(", ")), AProducts));
    update.CommandParams().Set(QStringLiteral("NewCurrency"), ANewCurrency.ToDouble());
    update.CommandParams().Set(QStringLiteral("FromDate"), DayText(AFromDate));
    // AParam has to be the name of the placeholder inside AProducts, without its colon; the two
    // are passed separately and must be changed together.
    update.CommandParams().Set(QString::fromLatin1(AParam), AValue);
    return update.ExecSQL();
}

// When on, this setting overrides the flag of the single product: the statement by country leaves
// out the kFollows condition and FollowsRateChanges answers true without a read.
bool RateChangesApplyToAll()
{
    return THotelSetupTX::SettingBool(hsCurrencyRateChangesAppliesToProducts, 0);
}

} // namespace

TProductPriceFX::TProductPriceFX(TDbState* AState) : TBaseProductPriceFX(AState, QStringLiteral("TProductPriceFX")) {}

void TProductPriceFX::SelectByDatePeriod(const QDate& AStartDate, const QDate& AEndDate)
{
    // The text starts with AND because it is appended to the conditions the criteria make; it
    // narrows the selection and does not replace it.
    WhereSQL().Add(
        QStringLiteral("AND ProductPrice.DateStamp >= :PeriodStart AND ProductPrice.DateStamp <= :PeriodEnd"));
    Params().Set(QStringLiteral("PeriodStart"), DayText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DayText(AEndDate));
    SetOrderBySQL(QStringLiteral("ORDER BY ProductPrice.DateStamp"));
}

void TProductPriceFX::SelectExpireDate(int AProductNumber)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectExpireDate"),
                    QStringLiteral("SELECT MAX(DateStamp) AS DateStamp FROM ProductPrice"
                                   " WHERE ProductNumber = :ExpireProduct"));
    Params().Set(QStringLiteral("ExpireProduct"), AProductNumber);
}

QDate TProductPriceFX::GetExpireDate(int AProductNumber)
{
    TProductPriceFX prices;
    prices.SelectExpireDate(AProductNumber);
    prices.Open();
    // MAX without GROUP BY returns one row even for a product without prices. Its value is then
    // NULL, the text empty and the parsed date null, so an unpriced product gets its null date
    // from the parse and not from the Eof test.
    return prices.Eof() ? QDate() : QDate::fromString(prices.FieldValue(0).toString(), QStringLiteral("yyyyMMdd"));
}

TCurrency TProductPriceFX::GetProductAdult1Price(TDbState* AState, int AProductNumber, const QDate& AFromDate,
                                                 const QDate& AToDate)
{
    TProductPriceFX prices(AState);
    prices.Properties().SetProductNumber(AProductNumber);
    // The period also brings the order by day, so the row read below belongs to the earliest
    // priced day; it is not the lowest price of the period.
    prices.SelectByDatePeriod(AFromDate, AToDate);
    prices.Open();
    return prices.Eof() ? TCurrency() : prices.Properties().AdultPrice1();
}

void TProductPriceFX::SelectRoomTypesForCurrencyPlan(int AProductNumber, const QDate& ADate)
{
    ClearSQL(true);
    // The inner join leaves out price rows whose room type has no row in RoomTypes.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectRoomTypesForCurrencyPlan"),
        QStringLiteral("SELECT ProductPrice.RoomtypeNumber AS RoomTypeNumber, RoomTypes.Type, RoomTypes.Text"
                       " FROM ProductPrice INNER JOIN RoomTypes"
                       " ON RoomTypes.RoomTypeNumber = ProductPrice.RoomtypeNumber"
                       " WHERE ProductPrice.ProductNumber = :PlanProduct"
                       " AND ProductPrice.DateStamp = :PlanDay"));
    Params().Set(QStringLiteral("PlanProduct"), AProductNumber);
    Params().Set(QStringLiteral("PlanDay"), DayText(ADate));
    // The room type number as second key keeps the order stable among room types with the same
    // SortNumber.
    SetOrderBySQL(QStringLiteral("ORDER BY RoomTypes.SortNumber, ProductPrice.RoomtypeNumber"));
}

void TProductPriceFX::SelectForMonthTabPrice(const QDate& AStartDate, const QDate& AEndDate)
{
    ClearSQL(true);
    // A day's own differential of each show-room option (0 rooms, 1 beds); the
    // default room differential on a day without its own.
    const QString dayDifferentials =
        QStringLiteral("DayDifferential (DateStamp, ShowRoomOption, Id) AS (SELECT %1, ShowRoomOption,"
                       " MAX(FK_RoomTypeDifferentialId) FROM RoomTypeDifferentialPerDate"
                       " WHERE DateStamp >= :MonthFrom AND DateStamp < :MonthTo GROUP BY %1, ShowRoomOption),"
                       " DefaultRoom (Id) AS (SELECT MIN(Id) FROM RoomTypeDifferential"
                       " WHERE DifferentialType = 0 AND IsDefault = 1)")
            .arg(Dialect().DayTextSQL(QStringLiteral("DateStamp")));
    // The day list drives the query and the stored data is left joined, so a day with nothing
    // stored still gets its row. DefaultRoom is an aggregate without GROUP BY and so has exactly
    // one row, with a NULL Id if no default exists; the cross join can therefore neither drop nor
    // double a day. The MAX per day and option in DayDifferential likewise keeps several
    // differentials of one day from multiplying it.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForMonthTabPrice"),
        QStringLiteral("WITH RECURSIVE %1, %2, %3"
                       " SELECT 0 AS Changed, R.DateStamp AS IndvDate, R.DateStamp AS IndvDayName,"
                       " COALESCE(CAST(R.IsoWeek AS VARCHAR(2)), '') AS IndvWeekNo, 0 AS IndvColor,"
                       " 0 AS IsAutoDayColor, 0 AS BasePrice, COALESCE(Room.Id, DefaultRoom.Id) AS rtdDateRoomID,"
                       " Bed.Id AS rtdDateBedID, COALESCE(RoomDiff.Name, DefaultDiff.Name) AS rtdRoomName,"
                       " BedDiff.Name AS rtdBedName, RoomLog.BasePrice AS LastBasePriceRoom,"
                       " RoomLog.LogDay AS LastBasePriceDateRoom, BedLog.BasePrice AS LastBasePriceBed,"
                       " BedLog.LogDay AS LastBasePriceDateBed"
                       " FROM DateRange R CROSS JOIN DefaultRoom"
                       " LEFT JOIN RoomTypeDifferential DefaultDiff ON DefaultDiff.Id = DefaultRoom.Id"
                       " LEFT JOIN DayDifferential Room ON Room.DateStamp = R.DateStamp AND Room.ShowRoomOption = 0"
                       " LEFT JOIN RoomTypeDifferential RoomDiff ON RoomDiff.Id = Room.Id"
                       " LEFT JOIN DayDifferential Bed ON Bed.DateStamp = R.DateStamp AND Bed.ShowRoomOption = 1"
                       " LEFT JOIN RoomTypeDifferential BedDiff ON BedDiff.Id = Bed.Id"
                       " LEFT JOIN UpdateLogInfo RoomLog ON RoomLog.DateStamp = R.DateStamp"
                       " AND RoomLog.ShowRoomOption = 0 AND COALESCE(RoomLog.DifferentialType, 0) = 0"
                       " LEFT JOIN UpdateLogInfo BedLog ON BedLog.DateStamp = R.DateStamp"
                       " AND BedLog.ShowRoomOption = 1")
            .arg(DateRangeSQL(), UpdateLogInfoSQL(Dialect()), dayDifferentials));
    BindDateRange(Params(), AStartDate, AEndDate);
    Params().Set(QStringLiteral("MonthFrom"), Dialect().DateParam(AStartDate));
    // The upper bound is exclusive, hence the extra day: for a grid from 1 to 31 March it is 1
    // April, which takes in the whole of the 31st even if the stored value carries a time. These
    // two bounds go through the dialect, unlike the text days of ProductPrice.
    Params().Set(QStringLiteral("MonthTo"), Dialect().DateParam(AEndDate.addDays(1)));
    SetOrderBySQL(QStringLiteral("ORDER BY R.DateStamp"));
}

// The count of adults selects the column that goes into the text, so it has to be in range before
// this is called; ZeroPriceInPeriod checks that. The end day is exclusive: a stay from the 10th to
// the 12th tests the nights of the 10th and 11th, and equal dates test none.
QString TProductPriceFX::ZeroPriceSQL(int AAdults)
{
    return QStringLiteral("/*TProductPriceFX.ZeroPriceInPeriod*/SELECT 1 FROM ProductPrice"
                          " WHERE ProductNumber = :ProductNumber AND RoomtypeNumber = :RoomType"
                          " AND DateStamp >= :FirstDay AND DateStamp < :EndDay AND %1 = 0")
        .arg(PriceColumn(pckPrice, ppkAdult, AAdults));
}

bool TProductPriceFX::ZeroPriceInPeriod(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    if (AAdults < 1 || AAdults > kMaxPricedPersons)
        return false;
    TBaseQuery zero;
    zero.SetCommand(ZeroPriceSQL(AAdults));
    zero.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    zero.CommandParams().Set(QStringLiteral("RoomType"), ARoomType);
    zero.CommandParams().Set(QStringLiteral("FirstDay"), AStartDate.toString(QStringLiteral("yyyyMMdd")));
    zero.CommandParams().Set(QStringLiteral("EndDay"), AEndDate.toString(QStringLiteral("yyyyMMdd")));
    zero.Open();
    return !zero.Eof();
}

// Only price rows change here; ProductCurrencyRate keeps its old value until the caller stores the
// new one. Run twice in between, with 200 stored and 250 as the new rate, a price of 80 would
// become 100 and then 125.
int TProductPriceFX::UpdatePrices(TDbState* AState, const QDate& AFromDate, int ACountryNumber,
                                  const TCurrency& AOldCurrency, const TCurrency& ANewCurrency)
{
    Q_UNUSED(AOldCurrency);
    return Rescale(AState, AFromDate,
                   QStringLiteral("ProductNumber IN (SELECT E.FK_ProductNumber FROM ProductExtended E"
                                  " WHERE E.ProductCurrencyCode = :Country%1)")
                       .arg(RateChangesApplyToAll() ? QString() : QStringLiteral(" AND ") + QLatin1String(kFollows)),
                   "Country", ACountryNumber, ANewCurrency);
}

// With the setting off the product needs an extension row to follow: an empty flag in that row
// counts as 1, but without the row the query finds nothing and the answer is false.
bool TProductPriceFX::FollowsRateChanges(TDbState* AState, int AProductNumber)
{
    if (RateChangesApplyToAll())
        return true;
    TBaseQuery follows(AState);
    follows.SetCommand(QStringLiteral("/*TProductPriceFX.FollowsRateChanges*/SELECT 1 FROM ProductExtended E"
                                      " WHERE E.FK_ProductNumber = :Product AND %1")
                           .arg(QLatin1String(kFollows)));
    follows.CommandParams().Set(QStringLiteral("Product"), AProductNumber);
    follows.Open();
    return !follows.Eof();
}

int TProductPriceFX::UpdatePrices(TDbState* AState, const QDate& AFromDate, int AProductNumber,
                                  const TCurrency& ANewCurrency)
{
    // A product held back returns 0, the same as one without price rows from AFromDate on, so a
    // caller that must tell them apart has to ask FollowsRateChanges itself.
    if (!FollowsRateChanges(AState, AProductNumber))
        return 0;
    return Rescale(AState, AFromDate, QStringLiteral("ProductNumber = :Product"), "Product", AProductNumber,
                   ANewCurrency);
}

bool TProductPriceFX::UpdatePrices(TDbState* AState, const QDate& AFromDate, const QDate& AEndDate, int AProductNumber,
                                   int ARoomTypeNumber, const TCurrency& AAmount, const QString& AFieldName,
                                   int ANumberOfDecimals)
{
    const QStringList columns = PriceColumns();
    // A column name cannot be bound as a parameter. It must match an entry of the list exactly,
    // case included, and the statement then uses the list's entry, so no text from the argument
    // reaches the SQL.
    const int index = columns.indexOf(AFieldName, 0);
    if (index < 0)
        throw EOrvantaException(QStringLiteral("TProductPriceFX"), QStringLiteral("UpdatePrices"),
                                QStringLiteral("%1 is no price column").arg(AFieldName));
    TBaseQuery update(AState);
    // The decimals are clamped, so 6 works as 4 and -1 as 0; with 2 decimals 12.3456 is stored as
    // 12.35. Only existing rows are updated: a day without a price row does not get one, and the
    // result is true all the same.
    update.SetCommand(QStringLiteral("/*TProductPriceFX.UpdatePrices1*/UPDATE ProductPrice SET %1 ="
                                     " ROUND(CAST(:Amount AS NUMERIC(19,4)), %2) WHERE ProductNumber = :Product"
                                     " AND RoomtypeNumber = :RoomType AND DateStamp >= :FromDate"
                                     " AND DateStamp <= :EndDate")
                          .arg(columns.at(index))
                          .arg(qBound(0, ANumberOfDecimals, 4)));
    update.CommandParams().Set(QStringLiteral("Amount"), AAmount.ToDouble());
    update.CommandParams().Set(QStringLiteral("Product"), AProductNumber);
    update.CommandParams().Set(QStringLiteral("RoomType"), ARoomTypeNumber);
    update.CommandParams().Set(QStringLiteral("FromDate"), DayText(AFromDate));
    update.CommandParams().Set(QStringLiteral("EndDate"), DayText(AEndDate));
    update.ExecSQL();
    return true;
}

bool TProductPriceFX::UpdateDiscountProducts(TDbState* AState, int AProductNumber)
{
    struct TDiscount {
        int Type = 0;
        double Value = 0;
        // Tells a person kind with a discount row from one without, whose default values would
        // otherwise read as a percentage of 0.
        bool Set = false;
    };
    // The discounts of each discounted product by person kind.
    QMap<int, std::array<TDiscount, 3>> discounted;
    {
        TBaseQuery discounts(AState);
        // The product itself is excluded as its own discounted product. Otherwise the delete
        // further down would remove the very rows that the insert reads.
        discounts.SetCommand(QStringLiteral(
            "/*TProductPriceFX.UpdateDiscountProducts*/SELECT FK_ProductNumberDiscounted, PaxType, DiscountType,"
            " Discountvalue FROM ProductProductDiscountXTab WHERE FK_ProductNumber = :Main"
            " AND FK_ProductNumberDiscounted <> :Main ORDER BY FK_ProductNumberDiscounted, PaxType"));
        discounts.CommandParams().Set(QStringLiteral("Main"), AProductNumber);
        discounts.Open();
        for (; !discounts.Eof(); discounts.Next()) {
            // The entry is created before PaxType is checked. A product whose rows all have a
            // PaxType outside 0 to 2 therefore still gets its prices replaced, by undiscounted
            // copies. A second row of the same PaxType overwrites the first.
            std::array<TDiscount, 3>& kinds = discounted[discounts.FieldValue(0).toInt()];
            const int pax = discounts.FieldValue(1).toInt();
            if (pax >= 0 && pax < 3)
                kinds[static_cast<size_t>(pax)] = {discounts.FieldValue(2).toInt(), discounts.FieldValue(3).toDouble(),
                                                   true};
        }
    }
    // Taken once for all products, so that each delete and the insert after it cover the same days
    // even if the system date moves on meanwhile.
    const QString today = DayText(THotelSetupTX::SystemDateGet());
    for (auto it = discounted.cbegin(); it != discounted.cend(); ++it) {
        // The old rows go first because the insert writes the same product and days again. Days
        // the main product has no prices for are deleted as well and do not come back.
        TBaseQuery old(AState);
        old.SetCommand(QStringLiteral("/*TProductPriceFX.UpdateDiscountProducts*/DELETE FROM ProductPrice"
                                      " WHERE ProductNumber = :Discounted AND DateStamp >= :FromDate"));
        old.CommandParams().Set(QStringLiteral("Discounted"), it.key());
        old.CommandParams().Set(QStringLiteral("FromDate"), today);
        old.ExecSQL();

        QStringList targets{QStringLiteral("ArrivalPacketNumber"), QStringLiteral("StayPacketNumber"),
                            QStringLiteral("DeparturePacketNumber")};
        // Targets and values are parallel lists: the insert pairs them by position, so each name
        // added to one needs its expression in the other. The packet numbers stand for themselves
        // and are copied unchanged.
        QStringList values = targets;
        TBaseQuery derived(AState);
        // Four price kinds, three person kinds and nine persons make up the 108 money columns; a
        // column left out here would not be carried over to the new rows.
        for (const TPriceColumnKind kind : {pckPrice, pckArrivalAddon, pckStayAddon, pckDepartureAddon})
            for (const TPricePersonKind person : {ppkAdult, ppkChild1, ppkChild2})
                for (int persons = 1; persons <= kMaxPricedPersons; ++persons) {
                    const QString column = PriceColumn(kind, person, persons);
                    // The person kind serves as the array index, so its numbering has to agree
                    // with PaxType: adults 0, the child categories 1 and 2.
                    const TDiscount& discount = it.value()[static_cast<size_t>(person)];
                    targets << column;
                    if (!discount.Set) {
                        values << column;
                        continue;
                    }
                    const QString value = QStringLiteral("CAST(:D%1 AS NUMERIC(19,4))").arg(person);
                    // Type 1 takes off an amount: with 30, a price of 100 becomes 70 and one of 20
                    // becomes 0. The branch for NULL is needed because a comparison with NULL is
                    // not true, and an empty price would otherwise fall through to 0. Any other
                    // type counts as a percentage: 10 turns 200 into 200 * 90 / 100.0 = 180, and
                    // NULL stays NULL by itself.
                    values << (discount.Type == 1 ? QStringLiteral("CASE WHEN %1 > %2 THEN %1 - %2"
                                                                   " WHEN %1 IS NULL THEN NULL ELSE 0 END")
                                                        .arg(column, value)
                                                  : QStringLiteral("%1 * (100 - %2) / 100.0").arg(column, value));
                    // All columns of a person kind share one parameter, :D0 for adults, so the
                    // repeated setting only writes the same value again. It is set only when a
                    // discount exists, as the placeholder is not in the text otherwise.
                    derived.CommandParams().Set(QStringLiteral("D%1").arg(person), discount.Value);
                }
        derived.SetCommand(QStringLiteral("/*TProductPriceFX.UpdateDiscountProducts*/INSERT INTO ProductPrice"
                                          " (ProductNumber, RoomtypeNumber, DateStamp, %1) SELECT"
                                          " CAST(:Discounted AS INTEGER), RoomtypeNumber, DateStamp, %2"
                                          " FROM ProductPrice WHERE ProductNumber = :Main AND DateStamp >= :FromDate")
                               .arg(targets.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
        derived.CommandParams().Set(QStringLiteral("Discounted"), it.key());
        derived.CommandParams().Set(QStringLiteral("Main"), AProductNumber);
        derived.CommandParams().Set(QStringLiteral("FromDate"), today);
        derived.ExecSQL();
    }
    return true;
}

bool TProductPriceMX::CheckForZeroPrice(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    // The setting is tested first, so with it off neither the product's extension nor its prices
    // are read.
    if (!THotelSetupTX::SettingBool(hsNoDaysWithZeroPrice, 0) || TProductExtendedFX::GetAllowZeroPrice(AProductNumber))
        return false;
    return TProductPriceFX::ZeroPriceInPeriod(AProductNumber, AStartDate, AEndDate, ARoomType, AAdults);
}

void TProductPriceMX::UpdatePrices(TDbState* AState, const QDate& AFromDate, int ACountryNumber,
                                   const TCurrency& ANewCurrency)
{
    TProductExtendedFX products;
    products.Properties().SetProductCurrencyCode(ACountryNumber);
    products.Open();
    // The old rates are collected before the first write, because the loop below replaces them in
    // ProductExtended and the log entry still has to show the former one.
    QList<std::pair<int, TCurrency>> rates;
    for (; !products.Eof(); products.Next())
        rates.append({products.Properties().FK_ProductNumber(), products.Properties().ProductCurrencyRate()});
    products.Close();
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the entries are logged under user number 0.
    const int user = login && login->SignedIn() ? login->UserIDNumber() : 0;
    QLocale locale;
    // Clears number options inherited from the default locale, so thousands are grouped in the log
    // text: 1234.5 reads 1,234.5000 in an English locale.
    locale.setNumberOptions({});
    for (const auto& [product, oldRate] : rates) {
        // UpdatePrices makes the same test, but there it only ends in a 0. Without the test here a
        // product held back would still store the new rate and get a log entry, and its prices
        // would no longer match its rate.
        if (!TProductPriceFX::FollowsRateChanges(AState, product))
            continue;
        const QString code = TCountryFX::GetCurrencyCodeById(ACountryNumber);
        // The prices have to come before the rate. With the new rate of 250 already stored, the
        // factor would be 250 / 250 and a price of 80 would stay 80, where the old rate of 200
        // gives 100.
        TProductPriceFX::UpdatePrices(AState, AFromDate, product, ANewCurrency);
        TProductExtendedFX::SetProductCurrencyRate(AState, product, ANewCurrency);
        TProductLogFX::Add(AState, product, user, pltExchangeRate,
                           QStringLiteral("Updated prices from %1 currencyrate: %2 to currencyrate: %3")
                               .arg(code, locale.toString(oldRate.ToDouble(), 'f', 4),
                                    locale.toString(ANewCurrency.ToDouble(), 'f', 4)));
    }
}

} // namespace vendrix
