/*
 * Builds the SELECT statements of two product reports and answers a few direct questions about
 * hall lines and sub-reservations. Both report methods put their columns and joins into the
 * object's SelectSQL() and then hand over to AddReportFilter, which refills the shared WHERE list,
 * adds the parameters and sets the order. The reservation lookups leave that statement alone: they
 * run a short query of their own through Column, on the state passed in. One further report is
 * produced by a stored procedure and comes back as a row set.
 */
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TProductFX");

// A list of numbers as the statement's text: written from the numbers alone.
QString Numbers(const QList<int>& ANumbers)
{
    // The numbers 3 and 7 become "3,7". An empty list gives an empty text, and "IN ()" is no valid
    // condition, so callers test for emptiness before they use the result.
    QStringList parts;
    for (int number : ANumbers)
        parts << QString::number(number);
    return parts.join(QLatin1Char(','));
}

} // namespace

// Works on any statement that has Products under its own name. An empty list or an invalid date
// adds no condition.
void TProductFX::AddReportFilter(const TProductReportFilter& AFilter)
{
    // The clear has to come first: SelectOnlyActive below appends to the same list, and the
    // conditions of an earlier report would otherwise still apply.
    WhereSQL().Clear();
    if (!AFilter.ProductNumbers.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Products.ProductNumber IN (%1)").arg(Numbers(AFilter.ProductNumbers)));
    if (!AFilter.ProductTypeNumbers.isEmpty())
        WhereSQL().Add(
            QStringLiteral("AND Products.ProductTypeNumber IN (%1)").arg(Numbers(AFilter.ProductTypeNumbers)));
    // Any value other than 0 and 1 means both kinds. A NULL in DayProduct counts as 0.
    if (AFilter.DayProduct == 0 || AFilter.DayProduct == 1) {
        WhereSQL().Add(QStringLiteral("AND COALESCE(Products.DayProduct, 0) = :pReportDay"));
        Params().Set(QStringLiteral("pReportDay"), AFilter.DayProduct);
    }
    if (AFilter.OnlyActive)
        SelectOnlyActive();
    // The price rows are asked for, never joined: a product stays one row.
    QString prices;
    // The price criteria are gathered into one EXISTS, so that a single price row has to meet them
    // all. With one EXISTS for each, a product could pass with one row of the right room type and
    // a different row inside the period.
    if (AFilter.PriceFrom.isValid()) {
        prices += QStringLiteral(" AND RP.DateStamp >= :pReportFrom");
        Params().Set(QStringLiteral("pReportFrom"), AFilter.PriceFrom.toString(QStringLiteral("yyyyMMdd")));
    }
    if (AFilter.PriceTo.isValid()) {
        prices += QStringLiteral(" AND RP.DateStamp <= :pReportTo");
        Params().Set(QStringLiteral("pReportTo"), AFilter.PriceTo.toString(QStringLiteral("yyyyMMdd")));
    }
    if (!AFilter.RoomTypeNumbers.isEmpty())
        prices += QStringLiteral(" AND RP.RoomtypeNumber IN (%1)").arg(Numbers(AFilter.RoomTypeNumbers));
    if (!prices.isEmpty())
        WhereSQL().Add(QStringLiteral("AND EXISTS (SELECT 1 FROM ProductPrice RP WHERE RP.ProductNumber ="
                                      " Products.ProductNumber%1)")
                           .arg(prices));
    // The name is qualified because the setup report joins Products a second time as pOwner, where
    // a bare ProductName would be ambiguous. The number settles the order of equal names.
    SetOrderBySQL(QStringLiteral("ORDER BY Products.ProductName, Products.ProductNumber"));
}

void TProductFX::SelectForConditionReport(const TProductReportFilter& AFilter)
{
    const TSqlDialect& dialect = Dialect();
    auto time = [&](const char* AColumn) {
        const QString column = QStringLiteral("Products.") + QLatin1String(AColumn);
        return QStringLiteral("SUBSTR(%1, 1, 5) AS %2").arg(dialect.TimeTextSQL(column), QLatin1String(AColumn));
    };
    // The code lists are LEFT joined, so a product without a type or currency keeps its row.
    // COALESCE keeps one missing currency part from turning the whole text into NULL: the code EUR
    // without a name gives "EUR ", no currency at all a single blank.
    SelectSQL().Add(
        kClass, QStringLiteral("SelectForConditionReport"),
        QStringLiteral(
            "SELECT Products.ProductNumber AS PNO, PensionTypes.Text AS PensionTypeName, ProductTypes.Text AS"
            " ProductTypeName, ProductSubTypes.Text AS ProductSubTypeName, Products.CustomerRate,"
            " Products.CancellationFee, Products.MiniMumDays AS MinimumDays, Products.MaximumDays,"
            " Products.UseMinMaxDaysOnlyOnline, COALESCE(Countries.CurrencyCode, '') || ' ' ||"
            " COALESCE(Countries.CurrencyName, '') AS CurrencyCodeName, Products.ChangeOfBedSheets,"
            " Products.EnvironmentFee, Products.EnvironmentFeeType, Products.OwnerSettlement,"
            " Products.NameListSetting AS NamelistSetting, Products.DayProduct, Products.FixedPrice, ")
            + QStringList{time("StartTime"), time("EndTime"), time("MinimumTime"), time("MaximumTime")}.join(
                QStringLiteral(", "))
            + QStringLiteral(
                ", Products.ArrivalMonday, Products.ArrivalTuesDay, Products.ArrivalWednesDay,"
                " Products.ArrivalThursday, Products.ArrivalFriday, Products.ArrivalSaturday, Products.ArrivalSunday,"
                " Products.OnlyOnlineValidArrivalDays FROM Products")
            + GetTableHintSQL()
            + QStringLiteral(
                " LEFT JOIN ProductTypes ON ProductTypes.ProductTypeNumber = Products.ProductTypeNumber"
                " LEFT JOIN ProductSubTypes ON ProductSubTypes.ProductSubTypeNumber = Products.ProductSubtypeNumber"
                " LEFT JOIN PensionTypes ON PensionTypes.PensionTypeNumber = Products.PensionTypeNumber"
                " LEFT JOIN Countries ON Countries.CountryNumber = Products.CurrencyNumber"));
    AddReportFilter(AFilter);
}

void TProductFX::SelectForSetup2Report(const TProductReportFilter& AFilter)
{
    SelectSQL().Add(
        kClass, QStringLiteral("SelectForSetup2Report"),
        QStringLiteral("SELECT Products.ProductNumber AS PNO, Products.BillTextProduct, Products.BillTextArrival,"
                       " Products.BillTextStay, Products.BillTextDeparture, Products.IsOwnerProduct,"
                       " pOwner.ProductName AS OwnerProductName, ProductExtended.ShowOnSalesNote,"
                       " ProductExtended.SumAdultChild1, ProductExtended.NoChildren, BillTypes.Text AS BillTypeText,"
                       " GovermentWareType.Name AS HallGovermentWareType FROM Products")
            + GetTableHintSQL()
            + QStringLiteral(" LEFT JOIN Products pOwner ON pOwner.ProductNumber = Products.FK_ProductsOwnerProduct"
                             " LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber = Products.ProductNumber"
                             " LEFT JOIN BillTypes ON BillTypes.BillTypeNumber = Products.BillTypeNumber"
                             " LEFT JOIN GovermentWareType ON GovermentWareType.Id = Products.FK_GovermentWareTypeId"));
    AddReportFilter(AFilter);
}

namespace {

// Shared reader for the lookups below: ASql must select the wanted value as its first column and
// take its one number as :pNumber. No rows give an empty list.
QList<int> Column(TDbState* AState, const QString& ASql, int ANumber)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("pNumber"), ANumber);
    QList<int> values;
    // A NULL is kept as 0, so the list is as long as the result: NULL and 7 give 0 and 7.
    for (q.Open(); !q.Eof(); q.Next())
        values << (q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt());
    return values;
}

} // namespace

int TProductFX::HallLineReferenceNumber(TDbState* AState, int AHallLineNumber)
{
    const QList<int> found = Column(AState,
                                    QStringLiteral("/*TProductFX.HallLineReferenceNumber*/SELECT ReferenceNumber"
                                                   " FROM ReservationConferenceLine WHERE ReservationConfLineNumber ="
                                                   " :pNumber"),
                                    AHallLineNumber);
    // 0 stands both for a line that was not found and for one whose reference number is NULL.
    return found.isEmpty() ? 0 : found.first();
}

QList<int> TProductFX::SubReservations(TDbState* AState, int AMainReferenceNumber)
{
    return Column(AState,
                  QStringLiteral("/*TProductFX.SubReservations*/SELECT FK_ReferenceNumberSub FROM"
                                 " ReservationReservationXtab WHERE FK_ReferenceNumber = :pNumber"
                                 " ORDER BY FK_ReferenceNumberSub"),
                  AMainReferenceNumber);
}

// One entry for each hall line, in line order and with repeats: two lines of product 12 give 12
// twice.
QList<int> TProductFX::HallLineProducts(TDbState* AState, int AReferenceNumber)
{
    return Column(AState,
                  QStringLiteral("/*TProductFX.HallLineProducts*/SELECT ProductNumber FROM ReservationConferenceLine"
                                 " WHERE ReferenceNumber = :pNumber ORDER BY ReservationConfLineNumber"),
                  AReferenceNumber);
}

std::shared_ptr<TRowSet> TProductFX::SelectForReportProWithPackInfo(const QDate& AFromDate, const QDate& AToDate,
                                                                    const QString& AProductNumberCSV, bool ADayProduct)
{
    TExtStoredProc proc(QStringLiteral("ProductReportWithPackInfo"), TXState::GetDefaultState());
    // Both days are passed as the start of the day, so AToDate arrives as the first moment of that
    // day, not its last.
    proc.ParamByName(QStringLiteral("AFromDate")).Value = AFromDate.startOfDay();
    proc.ParamByName(QStringLiteral("AToDate")).Value = AToDate.startOfDay();
    proc.ParamByName(QStringLiteral("AProductNumberCSV")).Value = AProductNumberCSV;
    proc.ParamByName(QStringLiteral("ADayProduct")).Value = ADayProduct;
    proc.ExecProc();
    return proc.ResultRows();
}

} // namespace vendrix
