// The rates plan: the products of a period with their prices by date, day
// products with a day price and overnight products with a price column per room
// type (RTn), per day or summed over the period, with the product's day colours
// (Cn) and the main product of a discounted one. One statement over nested
// derived tables; the room-type and colour columns are conditional sums.

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "products/PriceColumns.h"
#include "products/ProductFX.h"
#include "settings/HotelList.h"

namespace vendrix {

namespace {

// Both names go into the list checks, the exception and SelectSQL().Add, so a message or statement
// can be traced to this method.
const QString kClass = QStringLiteral("TProductFX");
const QString kMethod = QStringLiteral("SelectForRatesPlan");

// Monday comes first to match QDate::dayOfWeek(), which runs from 1 for Monday to 7 for Sunday;
// the index is that number less 1. The strings are column names, so their uneven spelling must
// stay.
const char* const kArrivalDays[] = {"ArrivalMonday", "ArrivalTuesDay",  "ArrivalWednesDay", "ArrivalThursday",
                                    "ArrivalFriday", "ArrivalSaturday", "ArrivalSunday"};

// The type list rule: a list whose first number is -2 stands for "none, or one
// of the rest"; any other list for "one of the list".
QString TypeListSQL(const QString& AColumn, const QString& AList)
{
    // The numbers become part of the SQL text instead of parameters, so the list goes through
    // CheckedNumberList first. An empty list adds no condition.
    QStringList numbers = CheckedNumberList(AList, kClass, kMethod, true).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (numbers.isEmpty())
        return QString();
    // Only the first position counts. For a column X, "3,5" gives " AND X IN (3,5)", while "-2,3"
    // gives " AND (COALESCE(X, -2) = -2 OR X IN (3))", which also finds products whose X is NULL.
    if (numbers.first() != QLatin1String("-2"))
        return QStringLiteral(" AND %1 IN (%2)").arg(AColumn, numbers.join(QLatin1Char(',')));
    numbers.removeFirst();
    QString test = QStringLiteral("COALESCE(%1, -2) = -2").arg(AColumn);
    if (!numbers.isEmpty())
        test += QStringLiteral(" OR %1 IN (%2)").arg(AColumn, numbers.join(QLatin1Char(',')));
    // The parentheses keep the OR from escaping into the conditions joined with AND around it.
    return QStringLiteral(" AND (%1)").arg(test);
}

QString Money(const QString& AColumn)
{
    // A NULL price counts as 0; otherwise one unfilled column would turn the whole sum into NULL.
    return QStringLiteral("COALESCE(ProductPrice.%1, 0)").arg(AColumn);
}

// The add-ons of a day of the kind for the persons: the count columns with
// APerPerson, else the one-person column times the count (AMultiplied) or once.
QString AddonSQL(TPriceColumnKind AKind, const int (&ACounts)[3], bool APerPerson, bool AMultiplied)
{
    // For 2 adults and 1 first-kind child, APerPerson adds the adult column for 2 and the child
    // column for 1. AMultiplied takes the one-person adult column times 2 plus the child column,
    // and with neither flag each one-person column is added once.
    QStringList terms;
    for (const TPricePersonKind person : {ppkAdult, ppkChild1, ppkChild2}) {
        // The person kind is the index into the counts, so callers must fill the array in the
        // order adult, child 1, child 2.
        const int count = ACounts[person];
        if (count <= 0)
            continue;
        if (APerPerson)
            terms << Money(PriceColumn(AKind, person, count));
        else if (AMultiplied && count > 1)
            terms << QStringLiteral("%1 * %2").arg(Money(PriceColumn(AKind, person, 1))).arg(count);
        else
            terms << Money(PriceColumn(AKind, person, 1));
    }
    // Without persons the text is "0", which keeps the surrounding CASE valid SQL.
    return terms.isEmpty() ? QStringLiteral("0") : QStringLiteral("(%1)").arg(terms.join(QStringLiteral(" + ")));
}

// The add-ons by the product's add-on type: type 0 multiplies the one-person
// columns by the counts; with per-person columns both take the count columns.
QString AddonByTypeSQL(TPriceColumnKind AKind, const int (&ACounts)[3], bool APerPerson)
{
    if (APerPerson)
        return AddonSQL(AKind, ACounts, true, false);
    // The add-on type is a column, so the choice is made per row in the database. NULL counts as
    // type 0.
    return QStringLiteral("CASE WHEN COALESCE(Products.AddonType, 0) = 0 THEN %1 ELSE %2 END")
        .arg(AddonSQL(AKind, ACounts, false, true), AddonSQL(AKind, ACounts, false, false));
}

QString Times(const QString& AExpression, int APieces)
{
    // The parentheses are needed because * binds tighter than +: 3 pieces of "A + B" must give "(A
    // + B) * 3". One piece or fewer leaves the expression unchanged.
    return APieces > 1 ? QStringLiteral("(%1) * %2").arg(AExpression).arg(APieces) : AExpression;
}

QString Numbers(const QList<int>* AList)
{
    // A null list gives empty text, just as an empty list does.
    QStringList numbers;
    if (AList)
        for (int n : *AList)
            numbers << QString::number(n);
    return numbers.join(QLatin1Char(','));
}

} // namespace

// Builds the statement from the inside out: rows becomes j or j1 inside priced, priced becomes jd
// inside withMaster, and that becomes je in the final SELECT. A column needed further out has to
// be carried through each level under the same name.
void TProductFX::SelectForRatesPlan(const TProductSelectRatesParams& AParams)
{
    const TProductSelectRatesParams& p = AParams;
    // Whatever is not ptOvernight takes the day-product shape, including a type that filters on
    // neither kind further down.
    const bool dayProducts = p.ProductType != ptOvernight;
    // With a single hotel the link tables are not joined and the hotel does not restrict the
    // products. Hotel number 0 counts as given.
    const bool hotelJoins = p.HotelNumber >= 0 && THotelList::Hotels().size() > 1;
    const QString segments = CheckedNumberList(p.SegmentNumberCSV, kClass, kMethod, true);
    const QString points = CheckedNumberList(p.POSNumberCSV, kClass, kMethod, true);
    const int counts[3] = {p.AdultPAX, p.Child1PAX, p.Child2PAX};
    // Counts become part of a column name in PriceColumn, so a count above the limit is refused.
    // This happens before ClearSQL, which leaves the previous statement in place when it throws.
    for (int count : counts)
        if (count > kMaxPricedPersons)
            throw EOrvantaException(kClass, kMethod, QStringLiteral("No prices for %1 persons of one kind").arg(count));
    // Statement and parameters are cleared together, so no value of an earlier selection stays
    // behind; several parameters below are set only in some cases.
    ClearSQL(true);
    Params().Clear();

    // The price of a row.
    QString price;
    if (dayProducts) {
        // Day products use just the one-person columns, multiplied by the count.
        QStringList terms;
        for (const TPricePersonKind person : {ppkAdult, ppkChild1, ppkChild2}) {
            const int count = counts[person];
            const QString column = Money(PriceColumn(pckPrice, person, 1));
            if (person == ppkAdult && count <= 0)
                continue;
            if (count > 0)
                terms << (count > 1 ? QStringLiteral("%1 * %2").arg(column).arg(count) : column);
        }
        // A fixed price takes each kind once, and the adult price even without adults. At 20 per
        // adult and 10 per child, 2 adults and 1 child cost 30 when fixed and 50 otherwise; 2
        // pieces double that.
        QStringList fixed{Money(PriceColumn(pckPrice, ppkAdult, 1))};
        if (p.Child1PAX > 0)
            fixed << Money(PriceColumn(pckPrice, ppkChild1, 1));
        if (p.Child2PAX > 0)
            fixed << Money(PriceColumn(pckPrice, ppkChild2, 1));
        // The last date is the day of leaving and costs nothing, so a period from the 1st to the
        // 4th charges three days.
        price = QStringLiteral("CASE WHEN ProductPrice.DateStamp = :RatesEnd THEN 0 WHEN Products.FixedPrice = 1"
                               " THEN %1 ELSE %2 END")
                    .arg(Times(fixed.join(QStringLiteral(" + ")), p.Pieces),
                         Times(terms.isEmpty() ? QStringLiteral("0") : terms.join(QStringLiteral(" + ")), p.Pieces));
    } else {
        QStringList persons;
        // Overnight prices come from the column for the whole count, so 2 adults read the
        // two-adult column and nothing is multiplied.
        for (const TPricePersonKind person : {ppkAdult, ppkChild1, ppkChild2})
            if (counts[person] > 0)
                persons << Money(PriceColumn(pckPrice, person, counts[person]));
        const QString personPrice = persons.isEmpty() ? QStringLiteral("0") : persons.join(QStringLiteral(" + "));
        // The end date is tested first and carries only the departure add-on; the other days carry
        // the person price plus the arrival or stay add-on. With 80 per night and add-ons of 10, 5
        // and 3 for arrival, stay and departure, three nights give 90 + 85 + 85 + 3 = 263. A
        // period that starts and ends on one date counts as departure only.
        price = Times(QStringLiteral("CASE WHEN ProductPrice.DateStamp = :RatesEnd THEN %1"
                                     " WHEN ProductPrice.DateStamp = :RatesStart THEN %2 + %3 ELSE %2 + %4 END")
                          .arg(AddonByTypeSQL(pckDepartureAddon, counts, p.AddOnFieldsPerPerson), personPrice,
                               AddonByTypeSQL(pckArrivalAddon, counts, p.AddOnFieldsPerPerson),
                               AddonByTypeSQL(pckStayAddon, counts, p.AddOnFieldsPerPerson)),
                      p.Pieces);
    }

    // 1. The price rows.
    QString rows = QStringLiteral(
        "/*TProductFX.SelectForRatesPlan*/SELECT Products.ProductNumber, Products.ProductName, Products.Description,"
        " Products.ProductDate, Products.ProductEndDate, ProductPrice.DateStamp, ");
    // Overnight rows keep their room type, because the next level turns these rows into columns.
    rows += dayProducts ? QStringLiteral("%1 AS DayPrice").arg(price)
                        : QStringLiteral("COALESCE(Products.AddonType, 0) AS AddonType, ProductPrice.RoomtypeNumber,"
                                         " %1 AS RoomtypePrice")
                              .arg(price);
    rows += QStringLiteral(" FROM Products") + GetTableHintSQL();
    if (hotelJoins)
        rows += QStringLiteral(
            " INNER JOIN ProductHotelXTAB ON ProductHotelXTAB.ProductNumber = Products.ProductNumber"
            " INNER JOIN Customer ON Customer.CustomerNumber = ProductHotelXTAB.HotelCustomerNumber");
    // Joined only when a room type is given, and as a LEFT JOIN so that products without a segment
    // remain. The condition must match the one in links, which names this table directly in that
    // case.
    if (!segments.isEmpty() && p.RoomTypeNumber > 0)
        rows += QStringLiteral(" LEFT JOIN ProductSegmentsXTab ON ProductSegmentsXTab.ProductNumber ="
                               " Products.ProductNumber");
    if (!points.isEmpty() && p.RoomTypeNumber > 0)
        rows += QStringLiteral(" LEFT JOIN ProductPOSXtab ON ProductPOSXtab.ProductNumber = Products.ProductNumber");
    rows += QStringLiteral(" INNER JOIN ProductPrice ON ProductPrice.ProductNumber = Products.ProductNumber");
    // The selection shows either deleted or current products, not a mix; NULL counts as not
    // deleted.
    rows += p.MarkedAsDeleted ? QStringLiteral(" WHERE Products.MarkAsDeleted = 1")
                              : QStringLiteral(" WHERE COALESCE(Products.MarkAsDeleted, 0) = 0");
    // An invalid date, or one up to 30 December 1899, counts as no arrival date and adds no
    // condition. Otherwise a product passes when its arrival weekday is set or when it has no
    // weekday set at all. A Wednesday has day number 3 and so reads index 2, ArrivalWednesDay.
    if (p.ArrivalDate.isValid() && p.ArrivalDate.date() > QDate(1899, 12, 30)) {
        QStringList unset;
        for (const char* column : kArrivalDays)
            unset << QStringLiteral("COALESCE(Products.%1, 0) = 0").arg(QLatin1String(column));
        rows += QStringLiteral(" AND ((%1) OR Products.%2 = 1)")
                    .arg(unset.join(QStringLiteral(" AND ")),
                         QLatin1String(kArrivalDays[p.ArrivalDate.date().dayOfWeek() - 1]));
    }
    rows += QStringLiteral(" AND COALESCE(Products.IsOwnerProduct, 0) = 0");
    rows += TypeListSQL(QStringLiteral("Products.ProductTypeNumber"), p.ProductTypes);
    rows += TypeListSQL(QStringLiteral("Products.ProductSubtypeNumber"), p.ProductSubTypes);
    rows += TypeListSQL(QStringLiteral("Products.PensionTypeNumber"), p.PensionTypes);
    if (p.ProductType == ptDayProduct)
        rows += QStringLiteral(" AND Products.DayProduct = 1");
    else if (p.ProductType == ptOvernight)
        rows += QStringLiteral(" AND COALESCE(Products.DayProduct, 0) = 0");
    // The product must be valid for the entire period, not just part of it. The price rows include
    // both ends, since the end date supplies the departure add-on.
    rows += QStringLiteral(" AND Products.ProductDate <= :RatesStart AND Products.ProductEndDate >= :RatesEnd"
                           " AND ProductPrice.DateStamp >= :RatesStart AND ProductPrice.DateStamp <= :RatesEnd");
    // The dates are yyyyMMdd text, whose order as text is also their order in time.
    Params().Set(QStringLiteral("RatesStart"), p.StartDate);
    Params().Set(QStringLiteral("RatesEnd"), p.EndDate);
    // StayLengthSQL can return empty text, and then no dangling AND may be added.
    if (const QString stay = StayLengthSQL(p.MinimumDays, p.MaximumDays, QStringLiteral("Rates")); !stay.isEmpty())
        rows += QStringLiteral(" AND ") + stay;
    if (hotelJoins) {
        rows += QStringLiteral(" AND Customer.HotelNumber = :RatesHotel");
        Params().Set(QStringLiteral("RatesHotel"), p.HotelNumber);
    }
    // Limits the products to those in the customer's eight overnight product fields for this
    // hotel. The hotel has its own parameter here because :RatesHotel is set only with hotelJoins,
    // while this condition also applies with a single hotel.
    if (p.HotelNumber >= 0 && p.CustomerNumber >= 0) {
        QStringList agreed;
        for (int i = 1; i <= 8; ++i)
            agreed << QStringLiteral("Agreement.OvernightProductNumber%1").arg(i);
        rows += QStringLiteral(
                    " AND EXISTS (SELECT 1 FROM CustomerFieldsPerHotel Agreement WHERE"
                    " Agreement.CustomerNumber = :RatesCustomer AND Agreement.HotelNumber = :RatesHotelOfCustomer"
                    " AND Products.ProductNumber IN (%1))")
                    .arg(agreed.join(QStringLiteral(", ")));
        Params().Set(QStringLiteral("RatesCustomer"), p.CustomerNumber);
        Params().Set(QStringLiteral("RatesHotelOfCustomer"), p.HotelNumber);
    }
    // Adds a filter on a link table in one of two forms. With a room type it tests the table
    // joined above and lets products without a link pass; without one it uses EXISTS, which
    // demands a matching link and cannot repeat price rows.
    const auto links = [&](const QString& ATable, const QString& AColumn, const QString& AList) {
        if (AList.isEmpty())
            return;
        if (p.RoomTypeNumber > 0)
            rows += QStringLiteral(" AND (%1.%2 IN (%3) OR %1.%2 IS NULL)").arg(ATable, AColumn, AList);
        else
            rows += QStringLiteral(
                        " AND EXISTS (SELECT 1 FROM %1 Link WHERE Link.ProductNumber = Products.ProductNumber"
                        " AND Link.%2 IN (%3))")
                        .arg(ATable, AColumn, AList);
    };
    links(QStringLiteral("ProductSegmentsXTab"), QStringLiteral("SegmentNumber"), segments);
    links(QStringLiteral("ProductPOSXtab"), QStringLiteral("PointOfSaleNumber"), points);
    // Keeps products used in a room type differential of one of the colours whose date range
    // overlaps the period; an open start or end matches any date.
    if (p.GridsColorIDList && !p.GridsColorIDList->isEmpty()) {
        const QString colours = Numbers(p.GridsColorIDList);
        rows += QStringLiteral(
                    " AND Products.ProductNumber IN (SELECT rtdi.FK_ProductNumber FROM RoomTypeDifferentialItem"
                    " rtdi INNER JOIN RoomTypeDifferential rtd ON rtdi.FK_RoomTypeDifferentialId = rtd.Id"
                    " WHERE rtd.Color %1%2 AND (rtd.FromDate IS NULL OR rtd.FromDate <= :RatesGridFrom)"
                    " AND (rtd.ToDate IS NULL OR rtd.ToDate >= :RatesGridTo))")
                    .arg(p.GridsColorIDList->size() == 1 ? QStringLiteral("= %1").arg(colours)
                                                         : QStringLiteral("IN (%1)").arg(colours),
                         p.MarkedAsDeleted ? QString() : QStringLiteral(" AND COALESCE(rtd.MarkAsDeleted, 0) = 0"));
        const QDate start = QDate::fromString(p.StartDate, QStringLiteral("yyyyMMdd"));
        const QDate end = QDate::fromString(p.EndDate, QStringLiteral("yyyyMMdd"));
        // An overlap test compares crosswise: the range must begin by the last night and end no
        // earlier than the start. For a period from the 10th to the 15th, a range from the 14th to
        // the 20th fits and one from the 15th does not.
        Params().Set(QStringLiteral("RatesGridFrom"), Dialect().DateTimeParam(end.addDays(-1).startOfDay()));
        Params().Set(QStringLiteral("RatesGridTo"), Dialect().DateTimeParam(start.startOfDay()));
    }

    // 2./3. Per day or summed over the period; the room types as columns.
    const QString product = QStringLiteral("ProductNumber, ProductName, Description, ProductDate, ProductEndDate");
    // Summed rows all carry the start date, so DateStamp exists in both shapes and the final ORDER
    // BY can rely on it. Being constant, it needs no place in GROUP BY.
    const QString day = p.SpecifyPerDay ? QStringLiteral("DateStamp")
                                        : QStringLiteral("CAST(:RatesStart AS VARCHAR(8))");
    QString priced;
    QStringList roomTypes;
    if (dayProducts) {
        // Zero prices are dropped before grouping, which removes the row of the end date and
        // leaves out products that have no priced day.
        priced = QStringLiteral("/*TProductFX.SelectForRatesPlan*/SELECT %1, %2 AS DateStamp, SUM(DayPrice) AS "
                                "DayPrice FROM (%3) j WHERE DayPrice > 0"
                                " GROUP BY %1%4")
                     .arg(product, day, rows, p.SpecifyPerDay ? QStringLiteral(", DateStamp") : QString());
    } else {
        QStringList sums;
        // Turns rows into columns: room types 4 and 7 give RT4 and RT7. The CASE has no ELSE, so a
        // room type without price rows ends up NULL and not 0. Without a list there are no such
        // columns.
        if (p.RoomTypeNumberList)
            for (int roomType : *p.RoomTypeNumberList) {
                // The names are remembered because the price filter at the end may only mention
                // columns that exist.
                roomTypes << QStringLiteral("RT%1").arg(roomType);
                sums << QStringLiteral(", SUM(CASE WHEN RoomtypeNumber = %1 THEN RoomtypePrice END) AS RT%1")
                            .arg(roomType);
            }
        priced = QStringLiteral("/*TProductFX.SelectForRatesPlan*/SELECT %1, %2 AS DateStamp, AddonType%3 FROM (%4) j1 "
                                "WHERE RoomtypePrice > 0"
                                " GROUP BY %1, AddonType%5")
                     .arg(product, day, sums.join(QString()), rows,
                          p.SpecifyPerDay ? QStringLiteral(", DateStamp") : QString());
    }

    // 4. The main product of a discounted product, or the product itself when it
    // is a main product.
    QString master;
    // If product 12 is a discount of 5, both rows get 5 as main product, so they can be grouped by
    // it. A product in neither role gets NULL, as the CASE has no ELSE. The aliases dx and
    // MasterProduct come from the joins added below under the same flag.
    if (p.GroupDiscounted) {
        master = QStringLiteral(
            ", CASE WHEN dx.FK_ProductNumber IS NOT NULL THEN dx.FK_ProductNumber WHEN EXISTS (SELECT 1 FROM"
            " ProductProductDiscountXTab mx WHERE mx.FK_ProductNumber = jd.ProductNumber) THEN jd.ProductNumber END"
            " AS MasterProductNumber, CASE WHEN dx.FK_ProductNumber IS NOT NULL THEN MasterProduct.ProductName"
            " WHEN EXISTS (SELECT 1 FROM ProductProductDiscountXTab mx WHERE mx.FK_ProductNumber = jd.ProductNumber)"
            " THEN jd.ProductName END AS MasterProductName, dx.DiscountType, dx.Discountvalue AS DiscountValue");
    }
    // 5. The colours.
    QString colours;
    // One column per listed colour: C3 holds 3 when the product has colour 3 and NULL otherwise.
    // MAX makes the subquery return a single value even if the link occurs twice.
    if (p.ColorIDList)
        for (int colour : *p.ColorIDList)
            colours += QStringLiteral(", (SELECT MAX(pc.ColorID) FROM ProductColorXTAB pc WHERE pc.ProductNumber ="
                                      " jd.ProductNumber AND pc.ColorID = %1) AS C%1")
                           .arg(colour);
    QString withMaster = QStringLiteral("/*TProductFX.SelectForRatesPlan*/SELECT jd.*%1%2 FROM (%3) jd")
                             .arg(master, colours, priced);
    // Only the discount rows with the lowest PaxType are joined, so a product with rows for types
    // 1 and 2 is not listed once for each. LEFT JOIN keeps products without a discount.
    if (p.GroupDiscounted)
        withMaster += QStringLiteral(
            " LEFT JOIN ProductProductDiscountXTab dx ON dx.FK_ProductNumberDiscounted = jd.ProductNumber AND"
            " dx.PaxType = (SELECT MIN(d2.PaxType) FROM ProductProductDiscountXTab d2 WHERE"
            " d2.FK_ProductNumberDiscounted = jd.ProductNumber) LEFT JOIN Products MasterProduct ON"
            " MasterProduct.ProductNumber = dx.FK_ProductNumber");

    // 6. The product's facts; 7. only rows with a price.
    QString only;
    // This filter sits on the outermost level because the RT columns exist only after the rows
    // have been summed.
    if (p.OnlyWithPrices) {
        if (dayProducts) {
            only = QStringLiteral(" WHERE je.DayPrice > 0");
        } else if (p.RoomTypeNumber > 0) {
            // A room type missing from the list has no RT column, and naming it would make the
            // statement fail, so the condition 1 = 0 returns no rows instead.
            only = roomTypes.contains(QStringLiteral("RT%1").arg(p.RoomTypeNumber))
                       ? QStringLiteral(" WHERE je.RT%1 > 0").arg(p.RoomTypeNumber)
                       : QStringLiteral(" WHERE 1 = 0");
        } else {
            // Without a single room type, one priced column is enough to keep the row. NULL > 0 is
            // not true, so a row whose columns are all NULL drops out; without columns nothing is
            // returned.
            QStringList any;
            for (const QString& column : roomTypes)
                any << QStringLiteral("je.%1 > 0").arg(column);
            only = any.isEmpty() ? QStringLiteral(" WHERE 1 = 0")
                                 : QStringLiteral(" WHERE (%1)").arg(any.join(QStringLiteral(" OR ")));
        }
    }
    // Descriptive columns are added last, after the summing, so they need no place in the GROUP BY
    // lists. The lookups are LEFT JOINs, so a product without a pension type or template still
    // appears, and DISTINCT folds identical rows that the joins produce. MatchDayColor and
    // ValidArrivalDays are constants here, 0 and empty text.
    SelectSQL().Add(
        kClass, kMethod,
        QStringLiteral("SELECT DISTINCT je.*, CASE WHEN EXISTS (SELECT 1 FROM OnlineBookTypeProductXTab Online"
                       " WHERE Online.ProductNumber = je.ProductNumber) THEN 1 ELSE 0 END AS IsOnlineProduct,"
                       " ProductTypes.Text AS ProductType, ProductSubTypes.Text AS ProductSubType, PensionTypes.Text AS"
                       " PensionType, RateLevel.Name AS RateLevel, Splitbill.Name AS SplitBill, Templates.Name AS"
                       " AutoConfirmation, 0 AS MatchDayColor, P.MinimumDays, P.MaximumDays, P.ChangeOfBedSheets,"
                       " P.ArrivalMonday, P.ArrivalTuesDay, P.ArrivalWednesDay, P.ArrivalThursday, P.ArrivalFriday,"
                       " P.ArrivalSaturday, P.ArrivalSunday, '' AS ValidArrivalDays FROM (%1) je"
                       " INNER JOIN Products P ON P.ProductNumber = je.ProductNumber"
                       " LEFT JOIN ProductTypes ON ProductTypes.ProductTypeNumber = P.ProductTypeNumber"
                       " LEFT JOIN ProductSubTypes ON ProductSubTypes.ProductSubTypeNumber = P.ProductSubtypeNumber"
                       " LEFT JOIN PensionTypes ON PensionTypes.PensionTypeNumber = P.PensionTypeNumber"
                       " LEFT JOIN RateLevel ON RateLevel.RateLevelId = P.FKRateLevelId"
                       " LEFT JOIN ProductExtended Extended ON Extended.FK_ProductNumber = P.ProductNumber"
                       " LEFT JOIN Splitbill ON Splitbill.SplitBillNumber = Extended.FK_SplitBillNumber"
                       " LEFT JOIN ProductTemplateXtab Confirmation ON Confirmation.FK_ProductNumber = P.ProductNumber"
                       " LEFT JOIN Templates ON Templates.TemplateNumber = Confirmation.FK_TemplateNumber%2")
            .arg(withMaster, only));
    // The product number separates products of the same name, so the dates of one product stay
    // together. All three columns come from je.*, as a SELECT DISTINCT requires of its sort
    // columns.
    SetOrderBySQL(QStringLiteral("ORDER BY je.ProductName, je.ProductNumber, je.DateStamp"));
}

} // namespace vendrix
