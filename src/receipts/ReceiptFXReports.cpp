// The selections of the bill report forms on the receipt store.

#include "folio/store/TaxAmountFX.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptReportSQL.h"

#include <QStringList>

namespace vendrix {

namespace {

// A comma list reduced to its numbers; "-1" alone counts as no list when
// AMinusOneIsAll.
QString NumberList(const QString& ACsv, bool AMinusOneIsAll)
{
    // Rebuilding the list from parsed integers means only digits, signs and commas reach the SQL
    // text: "3, x,07" becomes "3,7". Empty parts and parts that are not numbers are dropped
    // without an error.
    QStringList numbers;
    for (const QString& part : ACsv.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong value = part.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    // The test is on the whole list, so "-1" gives an empty result while "-1,4" stays "-1,4" and
    // is used as it stands.
    if (AMinusOneIsAll && numbers == QStringList{QStringLiteral("-1")})
        return {};
    return numbers.join(QLatin1Char(','));
}

// An order without a key of its own gives an empty string, which LinesOfReceipts takes as sorting
// by the line's time and number alone.
QString OrderKey(TBillReportOrderBy AOrder)
{
    switch (AOrder) {
    case brobBill:
        return QStringLiteral("I.PkInvoice");
    case brobUser:
        return QStringLiteral("P.UserIDCode");
    case brobPayment:
        return QStringLiteral("W.SortNumber");
    case brobDate:
    case brobDateTime:
        return QStringLiteral("I.CreatedDate");
    default:
        return {};
    }
}

// What both selections share: the receipts of the period and the lists.
QString LinesOfReceipts(const TBillReportRec& ARec, const QString& ALineKind)
{
    // The period is half open: with midnights of 1 and 2 March as its ends, a receipt of 1 March
    // 23:59 is in and one of 2 March 00:00 is out. Personel is the one left join, so a line whose
    // user has no row there still shows, with a NULL UserIDCode.
    QString sql = QStringLiteral(" FROM Invoice I INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                                 " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                                 " INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                                 " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                 " LEFT JOIN Personel P ON P.UserIDNumber = T.UserIDNumber"
                                 " WHERE I.CreatedDate >= :StartDate AND I.CreatedDate < :EndDate"
                                 " AND T.ShowOnBillFlag = 1 AND ")
                  + ALineKind;
    // Users are mandatory: without a usable number the select returns no row, and "-1" is looked
    // for as a staff number. Departments and hotels work the other way round, as an empty list or
    // "-1" sets no limit.
    const QString users = NumberList(ARec.UserCSV, false);
    sql += users.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND I.FkStaff IN (%1)").arg(users);
    if (const QString departments = NumberList(ARec.DepartmentCsv, true); !departments.isEmpty())
        sql += QStringLiteral(" AND I.FkDepartment IN (%1)").arg(departments);
    if (const QString hotels = NumberList(ARec.HotelCsv, true); !hotels.isEmpty())
        sql += QStringLiteral(" AND I.FkCustomerHotel IN (%1)").arg(hotels);
    const QString key = OrderKey(ARec.OrderBy);
    // The line's number makes the order total on both engines.
    sql += QStringLiteral(" ORDER BY ") + (key.isEmpty() ? QString() : key + QStringLiteral(", "))
           + QStringLiteral("T.DateStamp, T.TransactionNumber");
    return sql;
}

// A line with Debit 1 keeps its sign and the others are turned: 10 stays 10 with Debit 1 and
// becomes -10 with Debit 0. The brackets keep the product whole when it is placed before a
// division.
const QString signedPrice = QStringLiteral("(T.PriceOverwrite * (CASE T.Debit WHEN 1 THEN 1 ELSE -1 END))");

} // namespace

// Selects the payment lines of the bills. It only prepares the query and its two parameters;
// opening it is left to the caller.
void TReceiptFX::SelectForBillReportPayment(const TBillReportRec& ABillReportRec)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    // The placeholders are filled in the column list before the shared part is appended. Payment 5
    // turns the signed price once more, so a price of 10 with Debit 0 shows as 10 instead of -10.
    // Price is per piece, with the division skipped for 0 pieces.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForBillReportPayment"),
                    QStringLiteral("SELECT I.PkInvoice, P.UserIDCode, T.TextOverwrite, W.SortNumber,"
                                   " %2 AS TransDate, T.DateStamp, T.GlobalTransactionNumber AS Gtn,"
                                   " %1 * (CASE T.Payment WHEN 5 THEN -1 ELSE 1 END) AS PriceOverwrite,"
                                   " CASE WHEN T.Pieces = 0 THEN %1 ELSE %1 / T.Pieces END AS Price, T.Pieces,"
                                   " WG.Payment, WG.Text AS Waregroup, T.Payment AS PaymentType")
                            .arg(signedPrice, ReceiptReportSQL::DayOf(Dialect(), QStringLiteral("T.DateStamp")))
                        + LinesOfReceipts(ABillReportRec, QStringLiteral("(WG.Payment = 1 OR COALESCE(W.Type, 0) = 4)")));
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(ABillReportRec.StartDate));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(ABillReportRec.EndDate));
}

// The counterpart for wares: its line condition excludes what the payment selection takes, so no
// line appears in both.
void TReceiptFX::SelectForBillReportWare(const TBillReportRec& ABillReportRec)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    // PriceOverwrite is given here as stored, without the sign, while Price carries it: 20 for 4
    // pieces with Debit 0 gives PriceOverwrite 20 and Price -5.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForBillReportWare"),
                    QStringLiteral("SELECT I.PkInvoice, P.UserIDCode, T.TextOverwrite, W.SortNumber, W.WareNumber,"
                                   " %3 AS TransDate, T.DateStamp, T.VatValue AS TaxPercent,"
                                   " T.PriceOverwrite, T.Pieces, T.GlobalTransactionNumber AS Gtn, T.HotelCustomerNumber,"
                                   " WG.Payment, WG.Text AS Waregroup,"
                                   " CASE WHEN T.Pieces = 0 THEN %1 ELSE %1 / T.Pieces END AS Price, %2 AS Tax")
                            .arg(signedPrice, TaxAmountSQL(Dialect(), QStringLiteral("T")), ReceiptReportSQL::DayOf(Dialect(), QStringLiteral("T.DateStamp")))
                        + LinesOfReceipts(ABillReportRec, QStringLiteral("WG.Payment <> 1 AND COALESCE(W.Type, 0) <> 4")));
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(ABillReportRec.StartDate));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(ABillReportRec.EndDate));
}

} // namespace vendrix
