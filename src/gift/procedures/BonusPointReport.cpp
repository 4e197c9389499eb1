/*
 * Holds the bonus points statement as one constant and appends the order the caller asks for. Its
 * first half computes points from sale lines, its second half takes manual rows as they stand, and
 * UNION ALL keeps equal rows so that each counts. Both halves must list the same nine columns in
 * the same order, since the ordering refers to them by position.
 */
#include "gift/procedures/BonusPointReport.h"

namespace vendrix {

namespace {

// Commas around both sides make whole numbers match: in the list "12,5" the number 12 is found as
// ",12,", while 2 is not. A blank after a comma in the list would break the match.
#define IN_LIST(list, column) " (',' || :" list " || ',') LIKE ('%,' || CAST(" column " AS VARCHAR(12)) || ',%')"
// A line's amount (the line's total), positive on the debit side.
#define SIGNED "(CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END)"
// A null first or last name would make the whole text null without the COALESCE; TRIM drops the
// blank left by a missing one.
#define FULL_NAME "TRIM(COALESCE(C.FIRSTNAME, '') || ' ' || COALESCE(C.LASTNAME, ''))"
// The end is exclusive, so :DayEnd is the start of the day after the last one wanted. The expiry
// limit applies besides the period, even with :AllDays at 1.
#define PERIOD(stamp)                                                                                                  \
    " AND (:AllDays = 1 OR " stamp " >= :DayStart AND " stamp " < :DayEnd)"                                            \
    " AND (:WithExpired = 1 OR " stamp " >= :FirstDay)"

// One clause a line.
// clang-format off
const QString kReport = QStringLiteral(
    "/*BonusPointReport*/SELECT T.DateStamp, T.FolioNumber, T.Pieces, COALESCE(T.TextOverwrite, W.WareName)"
    " AS WareName, CASE WHEN T.Pieces <> 0 THEN " SIGNED " / T.Pieces ELSE " SIGNED " END AS WarePrice,"
    " CC.CustomerNumber, " FULL_NAME " AS CustomerFullName, " SIGNED " AS PriceTotal,"
    " CASE WHEN COALESCE(W.BonusPointsPlus, 0) > 0 THEN W.BonusPointsPlus * T.Pieces"
    " ELSE " SIGNED " * CAST(:Ratio AS DECIMAL(18, 4)) END - COALESCE(W.BonusPointsMinus, 0) * T.Pieces"
    " AS BonusPointsMinusTotal"
    " FROM Transactions T"
    " INNER JOIN Ware W ON W.WareNumber = T.WareNumber AND W.Payment = 0"
    " INNER JOIN FolioCardXTab FC ON FC.FolioNumber = T.FolioNumber AND COALESCE(FC.LogNumberDelete, 0) = 0"
    " INNER JOIN CustomerCardXTab CC ON CC.FK_Card = FC.FK_Card AND COALESCE(CC.LogNumberDelete, 0) = 0"
    " INNER JOIN Customer C ON C.CustomerNumber = CC.CustomerNumber"
    " WHERE T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
    " AND (:AllCustomers = 1 OR" IN_LIST("Customers", "CC.CustomerNumber") ")"
    " AND (:AllHotels = 1 OR" IN_LIST("Hotels", "T.HotelCustomerNumber") ")"
    " AND (:ManualWaresOnly = 0 OR COALESCE(W.BonusPointsPlus, 0) > 0 OR COALESCE(W.BonusPointsMinus, 0) > 0)"
    PERIOD("T.DateStamp")
    " UNION ALL SELECT B.DateStamp, 0, 0, B.Text, 0, B.CustomerNumber, " FULL_NAME ", 0, B.BonusPoints"
    " FROM BonusPointsManual B"
    " INNER JOIN Customer C ON C.CustomerNumber = B.CustomerNumber"
    " WHERE (:AllCustomers = 1 OR" IN_LIST("Customers", "B.CustomerNumber") ")"
    " AND (:AllHotels = 1 OR" IN_LIST("Hotels", "B.HotelCustomerNumber") ")"
    PERIOD("B.DateStamp"));
// clang-format on

#undef PERIOD
#undef FULL_NAME
#undef SIGNED
#undef IN_LIST

} // namespace

// AOrderField only selects one of the fixed clauses and never becomes part of the statement. The
// positions are 6 for the customer, 1 for the date, 2 for the folio and 9 for the points; they
// must follow any change to the column list.
QString BonusPointReport(const QString& AOrderField)
{
    if (AOrderField.compare(QLatin1String("DateStamp"), Qt::CaseInsensitive) == 0)
        return kReport + QStringLiteral(" ORDER BY 6, 1, 2");
    if (AOrderField.compare(QLatin1String("BonusPointsMinusTotal"), Qt::CaseInsensitive) == 0)
        return kReport + QStringLiteral(" ORDER BY 6, 9, 1, 2");
    return kReport + QStringLiteral(" ORDER BY 6, 1, 2");
}

} // namespace vendrix
