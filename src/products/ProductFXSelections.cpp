// The product lists: the picker's search, the product search's result, the
// filter switches the other lists combine and the channel's upload list. A
// condition is one line of the WHERE list ("AND ..."); the composer opens the
// WHERE with the first of them. Texts and numbers a user typed are bound; comma
// lists are written anew from the numbers they hold.

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "products/ProductFX.h"
#include "products/colours/ColorMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TProductFX");

// An invalid date gives an empty text, so callers with optional dates test isValid() first.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// A text searched by its beginning as a LIKE pattern: its own wildcards and the
// escape character stand for themselves.
QString BeginsWithPattern(const QString& AText)
{
    QString pattern = AText;
    // The backslash has to be doubled before the other two are escaped; done later, it would also
    // double the backslashes just put in front of "%" and "_". The text "50%" becomes "50\%%": an
    // escaped percent sign, then the wildcard for the rest.
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return pattern + QLatin1Char('%');
}

// A search text with "*" and "?" as wildcards as a LIKE pattern; a text without
// them is searched by its beginning. The text's own "%" and "_" stand for
// themselves.
QString WildcardPattern(const QString& AText)
{
    const QString text = AText.trimmed();
    // Only a text without wildcards gets an open end. As soon as one is typed, the pattern has to
    // cover the whole value: "*suite" finds names that end in "suite", while "suite" finds names
    // that begin with it.
    if (!text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char('?')))
        return BeginsWithPattern(text);
    QString pattern;
    // Translated character by character, so that a "%" made from "*" is not escaped again as if it
    // had been typed. "A*_1?" becomes "A%\_1_": the typed underscore is escaped, the one made from
    // "?" is a wildcard.
    for (const QChar c : text) {
        if (c == QLatin1Char('*'))
            pattern += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('_');
        else if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\') + c;
        else
            pattern += c;
    }
    return pattern;
}

// A LIKE without regard to case on both engines over a bound pattern.
QString LikeSQL(const QString& AColumn, const QString& AParam)
{
    // ESCAPE has to name the same character the two pattern functions above put in front of
    // literal wildcards. AColumn is written into the statement as it stands, so it must be a
    // column name from the code; AParam is the parameter's name without the colon, and the caller
    // binds the pattern under it.
    return QStringLiteral("CAST(%1 AS CITEXT) LIKE CAST(:%2 AS CITEXT) ESCAPE '\\'").arg(AColumn, AParam);
}

// The hotels of a search count only in a database of more than one hotel.
bool SeveralHotels()
{
    return THotelList::Hotels().size() > 1;
}

// The order is Monday to Sunday, because the search takes the entry at QDate::dayOfWeek() - 1. The
// spelling is that of the table's columns.
const char* const kArrivalColumns[] = {"ArrivalMonday", "ArrivalTuesDay",  "ArrivalWednesDay", "ArrivalThursday",
                                       "ArrivalFriday", "ArrivalSaturday", "ArrivalSunday"};

} // namespace

// Like the other methods here that begin a statement, this one empties the WHERE list. The filter
// switches, which only append a line, therefore have to be called after it; set earlier, they
// would be lost.
void TProductFX::SelectProductsAll()
{
    SelectSQL().Add(kClass, QStringLiteral("SelectProductsAll"),
                    QStringLiteral("SELECT Products.* FROM Products") + GetTableHintSQL());
    WhereSQL().Clear();
}

void TProductFX::SelectProductsForMIS()
{
    SelectSQL().Add(kClass, QStringLiteral("SelectProductsForMIS"),
                    QStringLiteral("SELECT ProductNumber, ProductName FROM Products") + GetTableHintSQL());
    WhereSQL().Clear();
    OrderByName();
}

void TProductFX::SelectOnlyOvernightProducts()
{
    SelectSQL().Add(kClass, QStringLiteral("SelectOnlyOvernightProducts"),
                    QStringLiteral("SELECT ProductNumber, ProductName, Description FROM Products") + GetTableHintSQL());
    WhereSQL().Clear();
    // COALESCE lets a NULL in either flag count as 0, so a product whose flags were never filled
    // in is listed as an undeleted overnight product.
    WhereSQL().Add(
        QStringLiteral("AND COALESCE(Products.DayProduct, 0) = 0 AND COALESCE(Products.MarkAsDeleted, 0) = 0"));
}

// Lists the undeleted day products. ATTENDED, PASSED, FAILED and BLANK are constant zeros in each
// row; the statement counts nothing for them, it only makes the fields exist in the result.
void TProductFX::SelectPossibleCourses()
{
    SelectSQL().Add(kClass, QStringLiteral("SelectPossibleCourses"),
                    QStringLiteral("SELECT ProductNumber, ProductName, Description, 0 AS ATTENDED, 0 AS PASSED,"
                                   " 0 AS FAILED, 0 AS BLANK FROM Products")
                        + GetTableHintSQL());
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Products.DayProduct = 1 AND COALESCE(Products.MarkAsDeleted, 0) = 0"));
}

void TProductFX::SelectForProductChangeSetup(int AProductNumber)
{
    // This call sets the SELECT and empties the WHERE list, so the line that leaves out the
    // product itself can only be added afterwards.
    SelectOnlyOvernightProducts();
    WhereSQL().Add(QStringLiteral("AND Products.ProductNumber <> :pOtherThan"));
    Params().Set(QStringLiteral("pOtherThan"), AProductNumber);
}

void TProductFX::SelectByOTARequestorId(int AOTARequestorId, bool ARateIncludeRelated)
{
    // Goes from the requestor's channels over their rate levels to the products of those levels.
    // DISTINCT is needed because two channels of one requestor may share a rate level, which would
    // bring its products twice.
    SelectSQL().Add(kClass, QStringLiteral("SelectByOTARequestorId"),
                    QStringLiteral("SELECT DISTINCT Products.ProductNumber, RateLevel.Name FROM RateLevelChannel C"
                                   " INNER JOIN RateLevelChannelRateLevelXTab X ON X.FKRateLevelChannelId ="
                                   " C.RateLevelChannelId INNER JOIN Products ON Products.FKRateLevelId ="
                                   " X.FKRateLevelId INNER JOIN RateLevel ON RateLevel.RateLevelId = X.FKRateLevelId"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND C.FK_OTARequestorId = :pRequestor"));
    // Without the related rates, a product that appears as the discounted side of any link in
    // ProductProductDiscountXTab is left out. NOT EXISTS is used instead of a join, so several
    // links of one product cannot multiply its row.
    if (!ARateIncludeRelated)
        WhereSQL().Add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ProductProductDiscountXTab D"
                                      " WHERE D.FK_ProductNumberDiscounted = Products.ProductNumber)"));
    Params().Set(QStringLiteral("pRequestor"), AOTARequestorId);
}

// Offers the products that may be discounted from AMainProductNumber, including those already
// linked to it. With main product 10, product 20 linked to 10 is listed, and so is 22 without a
// link; 21 linked only to 11 is not, and neither is 11, because it is a main product itself. That
// last rule keeps a discount from being built on another discount.
void TProductFX::SelectProductListForDiscount(int AMainProductNumber, bool ADayProduct)
{
    SelectSQL().Add(kClass, QStringLiteral("SelectProductListForDiscount"),
                    QStringLiteral("SELECT DISTINCT Products.ProductName, Products.ProductNumber FROM Products")
                        + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN ProductProductDiscountXTab D ON D.FK_ProductNumberDiscounted ="
                                         " Products.ProductNumber"));
    WhereSQL().Clear();
    // D.FK_ProductNumber is NULL for a product the LEFT JOIN found no link for, which is how
    // unlinked products pass. The parameter :pMainProduct stands in two places of this line but is
    // bound once.
    WhereSQL().Add(QStringLiteral("AND Products.ProductNumber <> :pMainProduct")
                   + (ADayProduct ? QStringLiteral(" AND Products.DayProduct = 1")
                                  : QStringLiteral(" AND COALESCE(Products.DayProduct, 0) = 0"))
                   + QStringLiteral(" AND COALESCE(Products.MarkAsDeleted, 0) = 0 AND COALESCE(Products.IsOwnerProduct,"
                                    " 0) = 0 AND (D.FK_ProductNumber IS NULL OR D.FK_ProductNumber = :pMainProduct)"
                                    " AND NOT EXISTS (SELECT 1 FROM ProductProductDiscountXTab M WHERE"
                                    " M.FK_ProductNumber = Products.ProductNumber)"));
    Params().Set(QStringLiteral("pMainProduct"), AMainProductNumber);
    OrderByName();
}

void TProductFX::SelectAllOtherProducts(int AProductNumber)
{
    // ProductExtended gives no column here, but the join makes switches such as OnlySendRatesToCRS
    // usable on this list. It is a LEFT JOIN, so products without an extension row stay in.
    // Selected is a constant 0.
    SelectSQL().Add(kClass, QStringLiteral("SelectAllOtherProducts"),
                    QStringLiteral("SELECT 0 AS Selected, Products.ProductNumber, Products.ProductName,"
                                   " Products.Description, ProductTypes.Text FROM Products")
                        + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber ="
                                         " Products.ProductNumber LEFT JOIN ProductTypes ON"
                                         " ProductTypes.ProductTypeNumber = Products.ProductTypeNumber"));
    WhereSQL().Clear();
    WhereSQL().Add(
        QStringLiteral("AND Products.ProductNumber <> :pOtherThan AND COALESCE(Products.MarkAsDeleted, 0) = 0"));
    Params().Set(QStringLiteral("pOtherThan"), AProductNumber);
}

void TProductFX::SelectWithProductExtended(const QString& AHotelNumberCSV, bool AOnlyGroupProduct)
{
    SelectSQL().Add(kClass, QStringLiteral("SelectWithProductExtended"),
                    QStringLiteral("SELECT Products.ProductNumber, Products.ProductName FROM Products")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ProductExtended ON ProductExtended.FK_ProductNumber ="
                                         " Products.ProductNumber"));
    WhereSQL().Clear();
    if (AOnlyGroupProduct)
        WhereSQL().Add(QStringLiteral("AND ProductExtended.IsGroupRateCode = 1"));
    // Adds its hotel condition to the WHERE list emptied above, so it has to follow the clear. An
    // empty hotel list leaves the products of all hotels in.
    SelectForHotels(AHotelNumberCSV, bfOR);
}

void TProductFX::SelectProductsToViewOnSalesnote(const QString& AHotelNumberList)
{
    SelectSQL().Add(kClass, QStringLiteral("SelectProductsToViewOnSalesnote"),
                    QStringLiteral("SELECT Products.ProductNumber, Products.ProductName FROM Products")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ProductExtended ON ProductExtended.FK_ProductNumber ="
                                         " Products.ProductNumber AND ProductExtended.ShowOnSalesNote = 1 AND"
                                         " COALESCE(Products.MarkAsDeleted, 0) = 0"));
    WhereSQL().Clear();
    SelectForHotels(AHotelNumberList, bfOR);
    OrderByName();
}

// Gives one row for each link between a product and a hotel: a product linked to three hotels
// comes three times, one linked to none not at all. Both hotel tables are already joined here
// without an alias, so SelectForHotels with bfOR, which joins them again under the same names,
// cannot be added.
void TProductFX::SelectProductsWithHotelNumber()
{
    SelectSQL().Add(kClass, QStringLiteral("SelectProductsWithHotelNumber"),
                    QStringLiteral("SELECT Products.*, Customer.HotelNumber FROM Products") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ProductHotelXTAB ON ProductHotelXTAB.ProductNumber ="
                                         " Products.ProductNumber INNER JOIN Customer ON Customer.CustomerNumber ="
                                         " ProductHotelXTAB.HotelCustomerNumber"));
    WhereSQL().Clear();
}

void TProductFX::SelectAllProductsForHotels(const QString& AHotelNumberList, TBooleanFunction ABooleanFunction)
{
    SelectProductsAll();
    SelectForHotels(AHotelNumberList, ABooleanFunction);
}

// The rows are hotels, not products. The statement has no Products table, so the switches that
// test Products columns cannot be combined with it.
void TProductFX::SelectWithHotelsChecked(int AProductNumber)
{
    // The product condition belongs to the ON part of the LEFT JOIN. In the WHERE list it would
    // drop each hotel without a link to the product, and these are the rows that have to show
    // Checked = 0.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelsChecked"),
                    QStringLiteral("SELECT C.HotelNumber, C.LASTNAME AS Name, CASE WHEN X.ProductNumber IS NULL THEN"
                                   " 0 ELSE 1 END AS Checked FROM Customer C")
                        + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN ProductHotelXTAB X ON X.HotelCustomerNumber = C.CustomerNumber"
                                         " AND X.ProductNumber = :pCheckedProduct"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND (C.HotelNumber > 0 OR C.LocalHotel = 1) AND COALESCE(C.MarkAsDeleted, 0) = 0"
                                  " AND C.CustomerTypeNumber = 7"));
    Params().Set(QStringLiteral("pCheckedProduct"), AProductNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY C.HotelNumber"));
}

void TProductFX::SelectOnlyActive()
{
    // The outer brackets keep the OR inside this one condition. Without them AND would bind
    // tighter, and a row with MarkasDeleted = 0 would pass whatever the lines before it demand.
    WhereSQL().Add(QStringLiteral("AND ((Products.MarkasDeleted is NULL) OR (Products.MarkasDeleted = 0))"));
}

// Any kind other than ptOvernight is treated as a day product. A NULL in DayProduct counts as
// overnight, so a product falls under at most one of the two conditions.
void TProductFX::SelectProductKind(TProductType AProductKind, bool AOnlineOnly)
{
    WhereSQL().Add(AProductKind == ptOvernight ? QStringLiteral("AND COALESCE(Products.DayProduct, 0) = 0")
                                               : QStringLiteral("AND Products.DayProduct = 1"));
    if (AOnlineOnly)
        WhereSQL().Add(QStringLiteral("AND Products.AllowFilterOrvantaOnline = 1"));
}

void TProductFX::SelectOnlyUseMaxPaxAndActive()
{
    SelectOnlyActive();
    WhereSQL().Add(QStringLiteral("AND Products.UseMaxPax = 1"));
}

// Needs ProductExtended in the statement, joined for instance by SelectProductExtended or
// SelectWithProductExtended. The switch does not add the join itself, and the same holds for
// OnlySendRatesToCRS.
void TProductFX::OnlySendGTDToCRS()
{
    WhereSQL().Add(QStringLiteral("AND ProductExtended.SendGTDToCRS = 1"));
}

void TProductFX::OnlySendRatesToCRS()
{
    WhereSQL().Add(QStringLiteral("AND ProductExtended.SendRateToCRS = 1"));
}

// Joins the extension and tests the flag in one step. The inner join also drops products without
// an extension row; a row with a NULL flag is kept. Since the table comes in under its own name,
// this cannot be combined with another method that joins ProductExtended.
void TProductFX::ExcludeGroupProduct()
{
    SelectSQL().Add(QStringLiteral("INNER JOIN ProductExtended ON ProductExtended.FK_ProductNumber ="
                                   " Products.ProductNumber AND COALESCE(ProductExtended.IsGroupRateCode, 0) = 0"));
}

// An empty AViewFields adds only the join, which is enough for the switches that test the
// extension's columns. Products without an extension row fall out through the inner join.
void TProductFX::SelectProductExtended(const QString& AViewFields)
{
    // Only column names of the product extension reach the select list.
    static const QRegularExpression fields(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*(, *[A-Za-z_][A-Za-z0-9_.]*)*$"));
    if (!AViewFields.isEmpty()) {
        // The names become part of the statement's text and cannot be bound, so the whole list has
        // to match. "ProductExtended.IsGroupRateCode, ProductExtended.SendRateToCRS" passes;
        // "COUNT(*)" and "A AS B" do not. The exception is thrown before the statement is touched.
        if (!fields.match(AViewFields).hasMatch())
            throw EOrvantaException(kClass, QStringLiteral("SelectProductExtended"),
                                    QStringLiteral("Not a list of columns: %1").arg(AViewFields));
        SelectSQL().InsertField(AViewFields);
    }
    SelectSQL().Add(QStringLiteral("INNER JOIN ProductExtended ON Products.ProductNumber ="
                                   " ProductExtended.FK_ProductNumber"));
}

void TProductFX::SelectOnlyOwner()
{
    WhereSQL().Add(QStringLiteral("AND Products.IsOwnerProduct = 1"));
}

void TProductFX::ExcludeOwner()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(Products.IsOwnerProduct, 0) = 0"));
}

// Only links with a positive FK_ProductNumber count, so a product whose link has no main product
// number is not excluded.
void TProductFX::ExcludeDiscountedProduct()
{
    WhereSQL().Add(QStringLiteral("AND Products.ProductNumber NOT IN (SELECT X.FK_ProductNumberDiscounted FROM"
                                  " ProductProductDiscountXTab X WHERE X.FK_ProductNumber > 0)"));
}

void TProductFX::SelectByRateLevelId(const QString& ARateLevelIdCSV)
{
    const QString levels = CheckedNumberList(ARateLevelIdCSV, kClass, QStringLiteral("SelectByRateLevelId"), true);
    // An empty list of levels matches nothing, where SelectForHotels takes an empty list as no
    // restriction. The impossible condition also avoids "IN ()", which is not valid SQL.
    WhereSQL().Add(levels.isEmpty() ? QStringLiteral("AND 1 = 0")
                                    : QStringLiteral("AND Products.FKRateLevelId IN (%1)").arg(levels));
}

// Takes lines out of the WHERE list by how they begin, whichever method added them. A match
// removes the whole line, with any further condition standing on it, so rewording the start of a
// kind or online line elsewhere means changing this list too.
void TProductFX::ClearAllSelected()
{
    // The kind and online lines; the not-deleted line of SelectOnlyActive stays.
    static const QStringList added{
        QStringLiteral("AND COALESCE(Products.DayProduct"), QStringLiteral("AND Products.DayProduct ="),
        QStringLiteral("AND (Products.MarkasDeleted is NULL) OR (Products.MarkasDeleted = 0)"),
        QStringLiteral("AND Products.AllowFilterOrvantaOnline")};
    QStringList lines = WhereSQL().Lines();
    // Runs from the end, so that removing a line does not move the ones still to be looked at. The
    // inner loop must stop after a removal, because lines[i] is then another line or lies past the
    // end.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        for (const QString& start : added)
            if (lines[i].trimmed().startsWith(start, Qt::CaseInsensitive)) {
                lines.removeAt(i);
                break;
            }
    WhereSQL().SetLines(lines);
}

// With both dates given, a product has to be valid over the whole span. An invalid date leaves out
// its half of the test, and two invalid dates add nothing.
void TProductFX::SelectWithinPeriod(const QDate& AStartDate, const QDate& AEndDate)
{
    // The validity days are texts yyyymmdd and compare as texts.
    if (AStartDate.isValid()) {
        // The bounds differ on purpose between the two ends. For a product valid from day 10 to
        // day 15, a start on day 15 fails, as 15 > 15 is false, while an end on day 15 passes the
        // test below. An end on day 10 fails there, because 10 < 10 is false.
        WhereSQL().Add(QStringLiteral("AND Products.ProductDate <= :pWithinStart AND Products.ProductEndDate > "
                                      ":pWithinStart"));
        Params().Set(QStringLiteral("pWithinStart"), DayText(AStartDate));
    }
    if (AEndDate.isValid()) {
        WhereSQL().Add(
            QStringLiteral("AND Products.ProductDate < :pWithinEnd AND Products.ProductEndDate >= :pWithinEnd"));
        Params().Set(QStringLiteral("pWithinEnd"), DayText(AEndDate));
    }
}

void TProductFX::OrderByName()
{
    // The name is unqualified, so the statement may have only one ProductName in reach. A
    // statement that joins Products twice needs an order of its own.
    SetOrderBySQL(QStringLiteral("ORDER BY ProductName"));
}

// Restricts a list to products of the given hotels. It appends to both the SELECT and the WHERE,
// so it has to run after the method that begins the statement. AAlias is the name under which the
// statement knows the table that holds ProductNumber.
void TProductFX::SelectForHotels(const QString& AHotelNumberList, TBooleanFunction ABooleanFunction,
                                 const QString& AAlias)
{
    const QString hotels = CheckedNumberList(AHotelNumberList, kClass, QStringLiteral("SelectForHotels"), true);
    // No hotels means no restriction. Returning here also leaves out the joins, so the number of
    // rows stays as it was.
    if (hotels.isEmpty())
        return;
    static const QRegularExpression alias(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The alias goes into the statement as text, so only a plain name is accepted; unlike the
    // column list of SelectProductExtended, not even a dot is allowed.
    if (!alias.match(AAlias).hasMatch())
        throw EOrvantaException(kClass, QStringLiteral("SelectForHotels"),
                                QStringLiteral("Not a table alias: %1").arg(AAlias));
    // bfAND leaves the test to the database function ProductHotelNumber and adds no join, so each
    // product keeps its single row. A value other than bfAND and bfOR adds nothing.
    if (ABooleanFunction == bfAND) {
        WhereSQL().Add(QStringLiteral("AND ProductHotelNumber(%1.ProductNumber, '%2', 0) = 1").arg(AAlias, hotels));
    } else if (ABooleanFunction == bfOR) {
        // The join gives one row for each matching hotel: a product linked to hotels 2 and 5 comes
        // twice for the list "2,5" unless the statement selects DISTINCT.
        SelectSQL().Add(
            QStringLiteral("INNER JOIN ProductHotelXTAB ON ProductHotelXTAB.ProductNumber = %1.ProductNumber"
                           " INNER JOIN Customer ON Customer.CustomerNumber ="
                           " ProductHotelXTAB.HotelCustomerNumber")
                .arg(AAlias));
        WhereSQL().Add(QStringLiteral("AND Customer.HotelNumber IN (%1)").arg(hotels));
    }
}

// Keeps the products entered in one of the customer's eight overnight product fields. The test
// stands in the ON part of an inner join, where it filters like a WHERE line, so Products has to
// be in the statement already. It survives a later clear of the WHERE list.
void TProductFX::SelectCustomerProducts(int ACustomerNumber, int AHotelNumber)
{
    QStringList products;
    for (int i = 1; i <= 8; ++i)
        products << QStringLiteral("CustomerFieldsPerHotel.OvernightProductNumber%1").arg(i);
    SelectSQL().Add(
        QStringLiteral("INNER JOIN CustomerFieldsPerHotel ON CustomerFieldsPerHotel.CustomerNumber ="
                       " :pAgreementCustomer")
        + (AHotelNumber >= 0 ? QStringLiteral(" AND CustomerFieldsPerHotel.HotelNumber = :pAgreementHotel") : QString())
        + QStringLiteral(" AND Products.ProductNumber IN (%1)").arg(products.join(QStringLiteral(", "))));
    Params().Set(QStringLiteral("pAgreementCustomer"), ACustomerNumber);
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("pAgreementHotel"), AHotelNumber);
}

// Returns the condition without a leading AND and adds nothing to the WHERE list, but it does set
// its parameters on this object. The caller therefore has to clear Params() before this call, not
// after it. The prefix keeps the parameter names apart from others in the statement; "p" gives
// :pMinimumDays.
QString TProductFX::StayLengthSQL(int AMinimumDays, int AMaximumDays, const QString& AParamPrefix)
{
    // Negative means not asked for. With neither limit given the text is empty, and the caller
    // must not put an AND in front of it.
    if (AMinimumDays < 0 && AMaximumDays < 0)
        return QString();
    QStringList limits;
    if (AMinimumDays >= 0) {
        limits << QStringLiteral("Products.MinimumDays <= :%1MinimumDays").arg(AParamPrefix);
        Params().Set(AParamPrefix + QStringLiteral("MinimumDays"), AMinimumDays);
    }
    if (AMaximumDays >= 0) {
        limits << QStringLiteral("Products.MaximumDays >= :%1MaximumDays").arg(AParamPrefix);
        Params().Set(AParamPrefix + QStringLiteral("MaximumDays"), AMaximumDays);
    }
    // A stay of 3 to 5 days needs a product minimum of at most 3 and a maximum of at least 5.
    // Products with both limits 0 or NULL pass as unlimited, and so do those whose limits count
    // only online. The inner brackets hold the limits together against the OR.
    return QStringLiteral("((%1) OR (COALESCE(Products.MinimumDays, 0) = 0 AND COALESCE(Products.MaximumDays, 0) = 0)"
                          " OR Products.UseMinMaxDaysOnlyOnline = 1)")
        .arg(limits.join(QStringLiteral(" AND ")));
}

void TProductFX::SelectProductBySearchParams(const TProductSearchParams& AParams)
{
    const QString method = QStringLiteral("SelectProductBySearchParams");
    const TProductSearchParams& p = AParams;
    // Decided once, because the joins further down and the hotel condition near the end have to
    // agree: the condition names Customer, which is only there when the joins are.
    const bool hotelJoins = p.HotelNumber >= 0 && SeveralHotels();
    // Parameters and order are emptied before anything is added, since the helpers called below
    // set parameters as they go. An order left from an earlier search would otherwise stay for a
    // search by name, which sets none.
    Params().Clear();
    SetOrderBySQL(QString());
    // DISTINCT folds the rows the segment, point of sale and customer joins can multiply. It also
    // binds the order: ProductName, by which the list is sorted, has to stay in the select list.
    // MatchDayColor is a constant 0 here.
    SelectSQL().Add(kClass, method,
                    QStringLiteral("SELECT DISTINCT Products.ProductNumber, Products.ProductName, Products.Description,"
                                   " Products.ProductDate, Products.ProductEndDate, ProductTypes.Text AS"
                                   " ProductTypesName, ProductSubTypes.Text AS ProductSubTypesName,"
                                   " Products.MinimumDays, Products.MaximumDays, Countries.CurrencyName,"
                                   " 0 AS MatchDayColor FROM Products")
                        + GetTableHintSQL());
    if (hotelJoins)
        SelectSQL().Add(QStringLiteral("INNER JOIN ProductHotelXTAB ON ProductHotelXTAB.ProductNumber ="
                                       " Products.ProductNumber INNER JOIN Customer ON Customer.CustomerNumber ="
                                       " ProductHotelXTAB.HotelCustomerNumber"));
    if (p.SegmentNumber > 0)
        SelectSQL().Add(QStringLiteral("LEFT JOIN ProductSegmentsXTab ON ProductSegmentsXTab.ProductNumber ="
                                       " Products.ProductNumber"));
    if (p.POSNumber > 0)
        SelectSQL().Add(
            QStringLiteral("LEFT JOIN ProductPOSXtab ON ProductPOSXtab.ProductNumber = Products.ProductNumber"));
    SelectSQL().Add(
        QStringLiteral("LEFT JOIN ProductTypes ON ProductTypes.ProductTypeNumber = Products.ProductTypeNumber"
                       " LEFT JOIN ProductSubTypes ON ProductSubTypes.ProductSubTypeNumber ="
                       " Products.ProductSubtypeNumber"
                       " LEFT JOIN Countries ON Countries.CountryNumber = Products.CurrencyNumber"));
    if (p.HotelNumber >= 0 && p.CustomerNumber >= 0)
        SelectCustomerProducts(p.CustomerNumber, p.HotelNumber);
    WhereSQL().Clear();
    // A product number overrides the WHERE criteria: the method returns before deletion mark,
    // dates, name and hotel are looked at. The joins are already in place, so a customer's
    // agreement still limits the result.
    if (p.ProductNumber != 0) {
        WhereSQL().Add(QStringLiteral("AND Products.ProductNumber = :pProductNumber"));
        Params().Set(QStringLiteral("pProductNumber"), p.ProductNumber);
        return;
    }
    // A price for the adults on a day of the stay (of the room type when given).
    if (p.OnlyWithPrices && p.NumberOfAdults > 0 && p.NumberOfAdults <= 9) {
        WhereSQL().Add(
            QStringLiteral("AND EXISTS (SELECT 1 FROM ProductPrice PP WHERE PP.ProductNumber ="
                           " Products.ProductNumber AND PP.DateStamp >= :pPriceFrom AND PP.DateStamp <="
                           " :pPriceTo AND PP.AdultPrice%1 > 0%2)")
                .arg(p.NumberOfAdults)
                .arg(p.RoomTypeNumber > 0 ? QStringLiteral(" AND PP.RoomtypeNumber = :pPriceRoomType") : QString()));
        Params().Set(QStringLiteral("pPriceFrom"), p.StartDate);
        Params().Set(QStringLiteral("pPriceTo"), p.EndDate);
        if (p.RoomTypeNumber > 0)
            Params().Set(QStringLiteral("pPriceRoomType"), p.RoomTypeNumber);
    }
    WhereSQL().Add(p.MarkedAsDeleted ? QStringLiteral("AND Products.MarkAsDeleted = 1")
                                     : QStringLiteral("AND COALESCE(Products.MarkAsDeleted, 0) = 0"));
    // Three ways to pass: the arrival days count only online, no arrival day is set at all, or the
    // flag of this weekday is set. A Wednesday has dayOfWeek() 3, so index 2 picks
    // ArrivalWednesDay.
    if (p.ArrivalDate.isValid()) {
        QStringList unset;
        for (const char* column : kArrivalColumns)
            unset << QStringLiteral("COALESCE(Products.%1, 0) = 0").arg(QLatin1String(column));
        WhereSQL().Add(QStringLiteral("AND (Products.OnlyOnlineValidArrivalDays = 1 OR (%1) OR Products.%2 = 1)")
                           .arg(unset.join(QStringLiteral(" AND ")),
                                QLatin1String(kArrivalColumns[p.ArrivalDate.date().dayOfWeek() - 1])));
    }
    const QString name = p.ProductName;
    if (!name.isEmpty() && name != QStringLiteral("*")) {
        // A star anywhere turns the search into one by the beginning, and all stars are taken out:
        // "Sum*mer" looks for names that begin with "Summer". Without a star the name has to be
        // equal.
        if (name.contains(QLatin1Char('*'))) {
            WhereSQL().Add(QStringLiteral("AND ")
                           + LikeSQL(QStringLiteral("Products.ProductName"), QStringLiteral("pProductName")));
            Params().Set(QStringLiteral("pProductName"), BeginsWithPattern(QString(name).remove(QLatin1Char('*'))));
        } else {
            WhereSQL().Add(QStringLiteral("AND Products.ProductName = :pProductName"));
            Params().Set(QStringLiteral("pProductName"), name);
        }
    }
    const QString types = CheckedNumberList(p.ProductTypes, kClass, method, true);
    // Products without a type pass any list of types, and the sub-type condition below does the
    // same. An empty list adds no condition.
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND (Products.ProductTypeNumber IS NULL OR Products.ProductTypeNumber IN (%1))")
                           .arg(types));
    const QString subTypes = CheckedNumberList(p.ProductSubTypes, kClass, method, true);
    if (!subTypes.isEmpty())
        WhereSQL().Add(QStringLiteral("AND (Products.ProductSubtypeNumber IS NULL OR Products.ProductSubtypeNumber IN"
                                      " (%1))")
                           .arg(subTypes));
    if (p.ProductKind == dfDayProduct)
        WhereSQL().Add(QStringLiteral("AND Products.DayProduct = 1"));
    else if (p.ProductKind == dfNormProduct)
        WhereSQL().Add(QStringLiteral("AND COALESCE(Products.DayProduct, 0) = 0"));
    if (!p.StartDate.isEmpty()) {
        WhereSQL().Add(QStringLiteral("AND Products.ProductDate <= :pStartDate"));
        Params().Set(QStringLiteral("pStartDate"), p.StartDate);
    }
    if (!p.EndDate.isEmpty()) {
        WhereSQL().Add(QStringLiteral("AND Products.ProductEndDate >= :pEndDate"));
        Params().Set(QStringLiteral("pEndDate"), p.EndDate);
    }
    if (const QString stay = StayLengthSQL(p.MinimumDays, p.MaximumDays, QStringLiteral("p")); !stay.isEmpty())
        WhereSQL().Add(QStringLiteral("AND ") + stay);
    // The day colour of the arrival at the vacancy given must be one of the
    // product's colours; a day without a colour matches no product.
    if (!p.StartDate.isEmpty() && p.VacantRooms < 999999 && THotelSetupTX::SettingBool(hsProductMatchDayColor, 0)) {
        const QDate day = QDate::fromString(p.StartDate, QStringLiteral("yyyyMMdd"));
        const int customer = THotelList::ByHotelNumber(p.HotelNumber).CustomerNumber;
        bool automatic = false;
        const int color = TColorMX::GetDayColor(customer, day, p.VacantRooms, automatic);
        if (color == 0) {
            WhereSQL().Add(QStringLiteral("AND 1 = 0"));
        } else {
            WhereSQL().Add(QStringLiteral("AND ")
                           + DayColorMatchesSQL(QStringLiteral("Products.ProductNumber"), QStringLiteral("pDayColor")));
            Params().Set(QStringLiteral("pDayColor"), color);
        }
    }
    if (hotelJoins) {
        WhereSQL().Add(QStringLiteral("AND Customer.HotelNumber = :pHotelNumber"));
        Params().Set(QStringLiteral("pHotelNumber"), p.HotelNumber);
    }
    // The yield filters of a sale: availability is the one this system sells by.
    if (p.YieldFilterSet && p.YieldFilter == yfAvailability)
        WhereSQL().Add(QStringLiteral("AND Products.AllowFilterAvailability = 1"));
    if (p.SegmentNumber > 0) {
        // Together with the LEFT JOIN, the IS NULL part lets products without any segment pass.
        // One that has segments, but not this one, is dropped. The point of sale below follows the
        // same pattern.
        WhereSQL().Add(QStringLiteral("AND (ProductSegmentsXTab.SegmentNumber = :pSegmentNumber OR"
                                      " ProductSegmentsXTab.SegmentNumber IS NULL)"));
        Params().Set(QStringLiteral("pSegmentNumber"), p.SegmentNumber);
    }
    if (p.POSNumber > 0) {
        WhereSQL().Add(QStringLiteral("AND (ProductPOSXtab.PointOfSaleNumber = :pPOSNumber OR"
                                      " ProductPOSXtab.PointOfSaleNumber IS NULL)"));
        Params().Set(QStringLiteral("pPOSNumber"), p.POSNumber);
    }
    if (!p.IncludeOwnerProduct)
        WhereSQL().Add(QStringLiteral("AND COALESCE(Products.IsOwnerProduct, 0) = 0"));
    // Currency 0 is a value of its own and a negative one means any. Products without a currency
    // pass in each case; asked for 0, they are the only ones that do.
    if (p.Currency >= 0) {
        WhereSQL().Add(QStringLiteral("AND (COALESCE(Products.CurrencyNumber, 0) = :pCurrency OR"
                                      " COALESCE(Products.CurrencyNumber, 0) = 0)"));
        Params().Set(QStringLiteral("pCurrency"), p.Currency);
    }
    // Sorted only when the name does not narrow the list. "**" is named separately because it went
    // through the star branch above, where it became the pattern "%".
    if (name.isEmpty() || name == QStringLiteral("*") || name == QStringLiteral("**"))
        OrderByName();
}

// Builds the list of the product search in a fixed order: columns and joins, text criteria, kind,
// expiry, online use and last the hotels. Each part after the clear of the WHERE list appends its
// own line, so the parts combine by AND; only the text criteria can be joined by OR among
// themselves.
void TProductFX::SelectForSearchResult(TProductType AProductKind, const QString& ASearchString,
                                       TSearchCriteriaProductIncludes AProductIncludes, const QString& AHotelNumberList,
                                       TBooleanFunction ABooleanFunctionHotel, const QString& AVisibleFields,
                                       bool AAllowWildcards, const QString& APensionType, const QString& AProductType,
                                       const QString& AProductSubType, const QString& APacketName,
                                       TBooleanFunction ABooleanFunctionJoin)
{
    const QString method = QStringLiteral("SelectForSearchResult");
    // The custom mode is added to the modes already set, not put in their place. A mode that
    // contains smAuto is left as it is.
    if (!SelectMode().Contains(smAuto)) {
        TSelectModeSet mode = SelectMode();
        SetSelectMode(mode.Include(smCustom));
    }
    const bool severalHotels = !AHotelNumberList.trimmed().isEmpty() && SeveralHotels();
    Params().Clear();
    SetOrderBySQL(QString());
    const QStringList visible = AVisibleFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const auto shows = [&visible](const QString& AField) {
        // An empty list of visible fields means that all are shown.
        return visible.isEmpty() || visible.contains(AField, Qt::CaseInsensitive);
    };
    // The grid shows the names of the board, type and sub-type; each code list
    // holds one row per number, so the joins add no rows.
    const QString names = QStringLiteral(", pet.Text AS PensionType, pty.Text AS ProductType, pst.Text AS"
                                         " ProductSubType")
                          + (severalHotels ? QStringLiteral(", Customer.Lastname") : QString());
    // The columns are written out only when a validity day is visible. Products.* would bring the
    // table's own ProductDate and ProductEndDate beside the two computed ones of the same name.
    // With both hidden, the two subqueries on the price rows are saved.
    if (!shows(QStringLiteral("ProductDate")) && !shows(QStringLiteral("ProductEndDate"))) {
        SelectSQL().Add(ClassName(), method,
                        QStringLiteral("SELECT Products.*") + names + QStringLiteral(" FROM Products")
                            + GetTableHintSQL());
    } else {
        QStringList columns;
        // The list comes from the table definition, so a new field flagged Original reaches this
        // search without a change here. Both validity days are skipped because they are added
        // below from ProductPrice; they are NULL for a product without price rows.
        const TTableDef& def = *std::as_const(*this).TableDef();
        for (int i = 0; i < def.Count(); ++i) {
            const TAttribute& a = def.Items(i);
            if (!a.Original || a.DataType == ftUnknown
                || a.FieldName.compare(QStringLiteral("ProductDate"), Qt::CaseInsensitive) == 0
                || a.FieldName.compare(QStringLiteral("ProductEndDate"), Qt::CaseInsensitive) == 0
                || a.FieldName.compare(QStringLiteral("PRODUCTTYPES"), Qt::CaseInsensitive) == 0)
                continue;
            columns << QStringLiteral("Products.") + a.FieldName;
        }
        // The validity shown is that of the price rows.
        columns << QStringLiteral("(SELECT MIN(PD.DateStamp) FROM ProductPrice PD WHERE PD.ProductNumber ="
                                  " Products.ProductNumber) AS ProductDate")
                << QStringLiteral("(SELECT MAX(PD.DateStamp) FROM ProductPrice PD WHERE PD.ProductNumber ="
                                  " Products.ProductNumber) AS ProductEndDate");
        SelectSQL().Add(ClassName(), method,
                        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + names
                            + QStringLiteral(" FROM Products") + GetTableHintSQL());
    }
    SelectSQL().Add(QStringLiteral("LEFT JOIN PensionTypes pet ON pet.PensionTypeNumber = Products.PensionTypeNumber"
                                   " LEFT JOIN ProductTypes pty ON pty.ProductTypeNumber = Products.ProductTypeNumber"
                                   " LEFT JOIN ProductSubTypes pst ON pst.ProductSubTypeNumber ="
                                   " Products.ProductSubtypeNumber"));
    WhereSQL().Clear();
    if (AAllowWildcards) {
        QStringList criteria;
        // An empty value adds neither condition nor parameter, so with OR a field left blank
        // cannot let every product through.
        const auto criterion = [this, &criteria](const QString& AValue, const QString& AColumn, const QString& AParam) {
            if (AValue.isEmpty())
                return;
            criteria << LikeSQL(AColumn, AParam);
            Params().Set(AParam, WildcardPattern(AValue));
        };
        criterion(ASearchString, QStringLiteral("Products.ProductName"), QStringLiteral("pName"));
        criterion(APensionType, QStringLiteral("pet.Text"), QStringLiteral("pPensionType"));
        criterion(AProductType, QStringLiteral("pty.Text"), QStringLiteral("pProductType"));
        criterion(AProductSubType, QStringLiteral("pst.Text"), QStringLiteral("pProductSubType"));
        // Counts the product's packets whose text matches and whose period overlaps its validity:
        // the packet starts no later than the product ends, and ends no earlier than the product
        // starts. The overlap uses the product's own days, not those of the price rows shown in
        // the list.
        if (!APacketName.isEmpty()) {
            // The packet's days are time stamps, the product's validity days texts.
            criteria << QStringLiteral("(SELECT COUNT(*) FROM ProductPricePacket ppp INNER JOIN Packet pa ON"
                                       " pa.PacketNumber = ppp.FK_PacketNumber WHERE ppp.FK_ProductNumber ="
                                       " Products.ProductNumber AND %1 <= Products.ProductEndDate AND"
                                       " %2 >= Products.ProductDate AND ")
                                .arg(Dialect().DayTextSQL(QStringLiteral("ppp.StartDate")),
                                     Dialect().DayTextSQL(QStringLiteral("ppp.EndDate")))
                            + LikeSQL(QStringLiteral("pa.Text"), QStringLiteral("pPacketName"))
                            + QStringLiteral(") > 0");
            Params().Set(QStringLiteral("pPacketName"), WildcardPattern(APacketName));
        }
        // The brackets are needed for the OR form; without them the kind and expiry lines that
        // follow would bind to the last criterion only.
        if (!criteria.isEmpty())
            WhereSQL().Add(
                QStringLiteral("AND (")
                + criteria.join(ABooleanFunctionJoin == bfOR ? QStringLiteral(" OR ") : QStringLiteral(" AND "))
                + QLatin1Char(')'));
    } else {
        // Without wildcards only the name is searched, by its beginning; board, type, sub-type and
        // packet text are not looked at. Stars are dropped, so "*Sum*" searches like "Sum", and a
        // text of stars alone adds no condition.
        const QString text = QString(ASearchString).remove(QLatin1Char('*')).trimmed();
        if (!text.isEmpty()) {
            WhereSQL().Add(QStringLiteral("AND ")
                           + LikeSQL(QStringLiteral("Products.ProductName"), QStringLiteral("pName")));
            Params().Set(QStringLiteral("pName"), BeginsWithPattern(text));
        }
    }
    SelectProductKind(AProductKind, false);
    // Still sold or expired by the last price day against the business day; with
    // scpiEmpty also the products without any price row, under every other
    // criterion.
    const QString lastDay = QStringLiteral("(SELECT MAX(PL.DateStamp) FROM ProductPrice PL WHERE PL.ProductNumber ="
                                           " Products.ProductNumber)");
    // scpiExpired turns the test round and does not widen it: the list holds either expired or
    // current products. A last price day equal to the system date still counts as current. Without
    // price rows MAX gives NULL, both comparisons fail, and the product appears only through
    // scpiEmpty.
    const QString expiry = lastDay
                           + (AProductIncludes.Contains(scpiExpired) ? QStringLiteral(" < :pSystemDate")
                                                                     : QStringLiteral(" >= :pSystemDate"));
    Params().Set(QStringLiteral("pSystemDate"), DayText(THotelSetupTX::SystemDateGet()));
    if (AProductIncludes.Contains(scpiEmpty))
        WhereSQL().Add(QStringLiteral("AND (") + expiry
                       + QStringLiteral(" OR NOT EXISTS (SELECT 1 FROM ProductPrice PE WHERE PE.ProductNumber ="
                                        " Products.ProductNumber))"));
    else
        WhereSQL().Add(QStringLiteral("AND ") + expiry);
    const bool online = AProductIncludes.Contains(scpiOnline);
    const bool other = AProductIncludes.Contains(scpiOrvanta);
    // Both flags or neither leave the online use open. With one flag the two conditions are each
    // other's opposite: online asks for at least one of the two switches, the other case for both
    // to be 0 or NULL.
    if (online && !other)
        WhereSQL().Add(QStringLiteral("AND (Products.AllowFilterOrvantaOnline = 1 OR"
                                      " Products.AllowFilterOrvantaOnlineHall = 1)"));
    else if (other && !online)
        WhereSQL().Add(QStringLiteral("AND COALESCE(Products.AllowFilterOrvantaOnline, 0) = 0 AND"
                                      " COALESCE(Products.AllowFilterOrvantaOnlineHall, 0) = 0"));
    if (severalHotels)
        SelectForHotels(AHotelNumberList, ABooleanFunctionHotel);
}

// Narrows the current statement to the given products. An empty list keeps none, so a caller that
// wants no restriction must not call this.
void TProductFX::KeepOnlyProducts(const QString& AProductNumberCSV)
{
    const QString products = CheckedNumberList(AProductNumberCSV, kClass, QStringLiteral("KeepOnlyProducts"), true);
    WhereSQL().Add(products.isEmpty() ? QStringLiteral("AND 1 = 0")
                                      : QStringLiteral("AND Products.ProductNumber IN (%1)").arg(products));
}

QString TProductFX::SelectProductsForOTAUploadCSV(int AHotelNumber)
{
    // Works on an object of its own, so the statement and parameters of a list in use elsewhere
    // are not disturbed.
    TProductFX query;
    query.SelectSQL().Add(kClass, QStringLiteral("SelectProductsForOTAUploadCSV"),
                          QStringLiteral("SELECT Products.ProductNumber FROM Products INNER JOIN ProductExtended ON"
                                         " ProductExtended.FK_ProductNumber = Products.ProductNumber AND"
                                         " ProductExtended.SendRateToCRS = 1"));
    query.WhereSQL().Clear();
    // SelectForHotels takes its hotels as a text, so the single number is turned into one. bfOR
    // brings in the joins to Customer; with just one hotel in the list the products are filtered
    // by HotelNumber there.
    query.SelectForHotels(QString::number(AHotelNumber), bfOR);
    query.SetOrderBySQL(QStringLiteral("ORDER BY Products.ProductNumber"));
    query.Open();
    QStringList numbers;
    for (; !query.Eof(); query.Next())
        numbers << QString::number(query.FieldValue(0).toInt());
    // Returns the numbers in ascending order without blanks, as in "4,9,15", or an empty text when
    // no product matches. Passed on to KeepOnlyProducts, an empty text would keep no product.
    return numbers.join(QLatin1Char(','));
}

} // namespace vendrix
