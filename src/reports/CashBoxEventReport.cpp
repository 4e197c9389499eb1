/*
 * Turns the cash box figures into one XML text per box and stores it under the report's number.
 * Store reads the company once, then filters the figures to each box in turn, skips a box whose
 * report is already stored, and has Build make the text. Build walks the filtered row sets in the
 * order of the output and passes the values through TWriter, which keeps writing after a bad value
 * and remembers the first error, so that Build decides once at the end whether to return the text.
 * Build moves the row sets' cursors; Store's guards put the filter and the box position back.
 */
#include "reports/CashBoxEventReport.h"

#include "cashbox/fiscal/CashBoxComponent.h"
#include "cashbox/fiscal/EFiscalAuditFX.h"
#include "core/Currency.h"
#include "settings/HotelSetupTX.h"

#include <QList>
#include <QPair>
#include <QScopeGuard>
#include <QXmlStreamWriter>

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("urn:StandardAuditFile-Taxation-CashRegister:NO");

// A field that holds no amount falls back to the default TCurrency, so callers need no null test.
TCurrency Amount(const TDataSet& ARows, const char* AField)
{
    return TCurrency::VarToCurrencyDef(ARows.FieldByName(QLatin1String(AField)), {});
}

// A null field counts as 0. The 64 bits leave room for the ten digits that Number allows.
qint64 Count(const TDataSet& ARows, const char* AField)
{
    return ARows.FieldByName(QLatin1String(AField)).toLongLong();
}

// Writes the elements and checks each value against its schema type; the first
// value that does not fit is kept as the error.
class TWriter {
public:
    // The writer appends straight to the caller's string, which must therefore outlive it.
    explicit TWriter(QString& AText) : FXml(&AText) {}

    void Start(const char* AName) { FXml.writeStartElement(QLatin1String(AName)); }
    void End() { FXml.writeEndElement(); }
    // No XML declaration is written, because the element gets embedded in a larger file. The
    // namespace is declared as the default before the element starts; otherwise the stream writer
    // would make up a prefix for it.
    void Root()
    {
        FXml.writeDefaultNamespace(kNamespace);
        FXml.writeStartElement(kNamespace, QStringLiteral("eventReport"));
    }

    // A text of at most AMaxLength characters.
    void Text(const char* AName, const QString& AValue, int AMaxLength)
    {
        // The element is written even when the value is too long, which keeps the calls in Build
        // free of error checks; the text is thrown away at the end. The length is counted in
        // UTF-16 units.
        if (AValue.size() > AMaxLength)
            Fail(AName, AValue, QStringLiteral("longer than %1 characters").arg(AMaxLength));
        FXml.writeTextElement(QLatin1String(AName), AValue);
    }
    // A count: not negative, at most ten digits.
    void Number(const char* AName, qint64 AValue)
    {
        if (AValue < 0 || AValue > 9999999999LL)
            Fail(AName, QString::number(AValue), QStringLiteral("not a count of at most ten digits"));
        FXml.writeTextElement(QLatin1String(AName), QString::number(AValue));
    }
    // An amount with two decimals and a point, whatever the locale.
    void Money(const char* AName, TCurrency AValue)
    {
        // The invariant text of four decimals, of which the last two are 0 once rounded.
        FXml.writeTextElement(QLatin1String(AName), AValue.Round(2).ToString().chopped(2));
    }

    bool Failed() const { return !FError.isEmpty(); }
    const QString& Error() const { return FError; }
    void Finish() { FXml.writeEndDocument(); }

private:
    // Later errors are dropped, so the message names the first value in output order, for example:
    // artGroupNum "-1" is not a count of at most ten digits.
    void Fail(const char* AName, const QString& AValue, const QString& AWhy)
    {
        if (FError.isEmpty())
            FError = QStringLiteral("%1 \"%2\" is %3").arg(QLatin1String(AName), AValue, AWhy);
    }

    QXmlStreamWriter FXml;
    QString FError;
};

} // namespace

TCashBoxEventReport::TCompany TCashBoxEventReport::Company(int AHotelCustomerNumber)
{
    const QVariantMap row = TEFiscalAuditFX::Company(AHotelCustomerNumber);
    TCompany company;
    // The keys are compared one by one because a lookup in a QVariantMap is case-sensitive.
    // Keeping only the digits turns "NO 123 456 789 MVA" into "123456789". An empty row leaves
    // both texts empty.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (it.key().compare(QLatin1String("COMPANYNUMBER"), Qt::CaseInsensitive) == 0) {
            for (const QChar c : it.value().toString())
                if (c.isDigit())
                    company.Ident += c;
        } else if (it.key().compare(QLatin1String("LastName"), Qt::CaseInsensitive) == 0) {
            company.Name = it.value().toString().trimmed();
        }
    }
    return company;
}

// The figures must already be filtered to the box, since nothing here selects one. The order of
// the calls is the order of the elements, so a line moved here moves in the output. Success clears
// AError.
QString TCashBoxEventReport::Build(TCashBoxComponent& AFigures, const QString& ARegisterId, int AReportId,
                                   const QDateTime& ATime, TCashBoxReportType AType, const TCompany& ACompany,
                                   QString& AError)
{
    QString text;
    TWriter xml(text);
    xml.Root();
    xml.Text("reportID", QString::number(AReportId), 35);
    // Any type other than cbrtXReport is named a Z report; Store turns reprints away before they
    // get here.
    xml.Text("reportType", AType == cbrtXReport ? QStringLiteral("X report") : QStringLiteral("Z report"), 35);
    xml.Text("companyIdent", ACompany.Ident, 35);
    xml.Text("companyName", ACompany.Name, 100);
    xml.Text("reportDate", ATime.date().toString(QStringLiteral("yyyy-MM-dd")), 10);
    xml.Text("reportTime", ATime.time().toString(QStringLiteral("hh:mm:ss")), 8);
    xml.Text("registerID", ARegisterId, 100);

    TRowSet& sales = AFigures.clSales();
    TCurrency salesTotal;
    // The total comes before the article groups in the output, so the sales are walked twice: once
    // for the sum and once for the lines.
    for (sales.First(); !sales.Eof(); sales.Next())
        salesTotal += Amount(sales, "GoodsAmount");
    xml.Start("reportTotalCashSales");
    xml.Money("totalCashSaleAmnt", salesTotal);
    xml.End();
    xml.Start("reportArtGroups");
    if (sales.IsEmpty()) {
        xml.Start("reportArtGroup");
        xml.Text("artGroupID", QStringLiteral("NONE"), 35);
        xml.Number("artGroupNum", 0);
        xml.Money("artGroupAmnt", {});
        xml.End();
    }
    for (sales.First(); !sales.Eof(); sales.Next()) {
        xml.Start("reportArtGroup");
        xml.Text("artGroupID", sales.FieldByName(QStringLiteral("ExternalCashBoxCode")).toString().trimmed(), 35);
        xml.Number("artGroupNum", Count(sales, "GoodsPieces"));
        xml.Money("artGroupAmnt", Amount(sales, "GoodsAmount"));
        xml.End();
    }
    xml.End();

    // Per payment type in the order the types first come, over every user: what
    // the type took less what it paid back, counting each payment line.
    const auto paymentCount = [](const TDataSet& ARows) {
        return Count(ARows, "PaymentPieces") + Count(ARows, "PaymentReturnPieces");
    };
    TRowSet& payments = AFigures.clPayment();
    // A list instead of a map, because the types have to keep the order in which they first come.
    // Example: cash rows of two users, with 3 + 1 pieces and 400.00, and 2 + 0 pieces and 150.00,
    // become one line with 6 and 550.00.
    QList<QPair<QString, QPair<qint64, TCurrency>>> byType;
    for (payments.First(); !payments.Eof(); payments.Next()) {
        const QString type = payments.FieldByName(QStringLiteral("PaymentTypeStr")).toString().trimmed();
        auto it = std::find_if(byType.begin(), byType.end(),
                               [&type](const auto& AEntry) { return AEntry.first == type; });
        // The iterator is taken from insert, since growing the list makes the old one invalid.
        if (it == byType.end())
            it = byType.insert(byType.end(), {type, {0, TCurrency()}});
        it->second.first += paymentCount(payments);
        it->second.second += Amount(payments, "PaymentAmountTotal");
    }
    xml.Start("reportPayments");
    // Added only after the gathering, so "NONE" never stands beside a real type.
    if (byType.isEmpty())
        byType.append({QStringLiteral("NONE"), {0, TCurrency()}});
    for (const auto& [type, figures] : byType) {
        xml.Start("reportPayment");
        xml.Text("paymentType", type, 35);
        xml.Number("paymentNum", figures.first);
        xml.Money("paymentAmnt", figures.second);
        xml.End();
    }
    xml.End();
    // Per employee when the figures are kept per user; a row of no user names no
    // employee of the file.
    bool byEmployee = false;
    // One row with a user is enough to write the container, and that row then gives it at least
    // one line. Without any, the container is left out altogether instead of getting a "NONE"
    // line.
    for (payments.First(); !payments.Eof(); payments.Next())
        byEmployee = byEmployee || Count(payments, "UserIdNumber") > 0;
    if (byEmployee) {
        xml.Start("reportEmpPayments");
        // These lines are not merged as above: each payment row with a user makes its own line,
        // with the count and amount worked out the same way.
        for (payments.First(); !payments.Eof(); payments.Next()) {
            if (Count(payments, "UserIdNumber") <= 0)
                continue;
            xml.Start("reportEmpPayment");
            // The employee's id, as the file's employees name him.
            xml.Text("empID", QString::number(Count(payments, "UserIdNumber")), 35);
            xml.Text("paymentType", payments.FieldByName(QStringLiteral("PaymentTypeStr")).toString().trimmed(), 35);
            xml.Number("paymentNum", paymentCount(payments));
            xml.Money("paymentAmnt", Amount(payments, "PaymentAmountTotal"));
            xml.End();
        }
        xml.End();
    }

    TRowSet& other = AFigures.clOther();
    // The single values from here down to the credit sales are read from this row, so nothing in
    // between may move the cursor of this set.
    other.First();
    xml.Start("reportTip");
    xml.Number("tipNum", Count(other, "Tips"));
    xml.Money("tipAmnt", Amount(other, "TipsAmount"));
    xml.End();

    TRowSet& vat = AFigures.clVAT();
    xml.Start("reportCashSalesVat");
    if (vat.IsEmpty()) {
        xml.Start("reportCashSaleVat");
        xml.Text("vatCode", QStringLiteral("NONE"), 20);
        xml.Money("vatPerc", {});
        xml.Money("cashSaleAmnt", {});
        xml.Money("vatAmnt", {});
        xml.Text("vatAmntTp", QStringLiteral("D"), 1);
        xml.End();
    }
    for (vat.First(); !vat.Eof(); vat.Next()) {
        const TCurrency amount = Amount(vat, "VATAmount");
        xml.Start("reportCashSaleVat");
        xml.Text("vatCode", vat.FieldByName(QStringLiteral("VATCode")).toString().trimmed(), 20);
        xml.Money("vatPerc", Amount(vat, "VATPercent"));
        xml.Money("cashSaleAmnt", Amount(vat, "AmountExtVAT"));
        xml.Money("vatAmnt", amount);
        // The code follows the sign of the tax: 25.00 gives "C", while zero or -25.00 gives "D",
        // as in the "NONE" line above. The amount itself is written with its sign.
        xml.Text("vatAmntTp", amount > TCurrency() ? QStringLiteral("C") : QStringLiteral("D"), 1);
        xml.End();
    }
    xml.End();

    xml.Money("reportOpeningChangeFloat", Amount(other, "PettyCash"));
    xml.Number("reportReceiptNum", Count(other, "CashReceipt"));
    xml.Number("reportOpenCashBoxNum", Count(other, "CashBoxOpening"));
    xml.Number("reportReceiptCopyNum", Count(other, "ReceiptCopiesNumber"));
    xml.Money("reportReceiptCopyAmnt", Amount(other, "ReceiptCopiesAmount"));
    xml.Number("reportReceiptProformaNum", Count(other, "ProformaReceiptsNumber"));
    xml.Money("reportReceiptProformaAmnt", Amount(other, "ProformaReceiptsAmount"));
    // Every refund receipt of the day: the return receipts with what they paid
    // back and the credit notes with the sale each took back (see the head).
    xml.Number("reportReturnNum", Count(other, "ReturnReceipts") + Count(other, "CreditNotes"));
    xml.Money("reportReturnAmnt", Amount(other, "ReturnReceiptsAmount") + Amount(other, "CreditNotesAmount"));
    TRowSet& discounts = AFigures.clDiscounts();
    discounts.First();
    // Discounts taken back with returns are subtracted: 5 given and 2 returned make 3. The result
    // must not fall below zero, because Number refuses a negative count and the report is then not
    // built.
    xml.Number("reportDiscountNum", Count(discounts, "Pieces") - Count(discounts, "ReturnsPieces"));
    xml.Money("reportDiscountAmnt", Amount(discounts, "Amount") - Amount(discounts, "ReturnsAmount"));
    xml.Number("reportVoidTransNum", Count(other, "IncompleteSales"));
    xml.Money("reportVoidTransAmnt", Amount(other, "IncompleteSalesAmount"));
    // Writes a container holding exactly one line, for the two kinds below that have no figures to
    // walk.
    const auto oneLine = [&xml](const char* AList, const char* ALine, const char* AType, const QString& ATypeText,
                                const char* ANum, qint64 ACount, const char* AAmount, const TCurrency& AValue) {
        xml.Start(AList);
        xml.Start(ALine);
        xml.Text(AType, ATypeText, 35);
        xml.Number(ANum, ACount);
        xml.Money(AAmount, AValue);
        xml.End();
        xml.End();
    };
    // The lines corrected before their receipt was made, one line per kind the
    // day had, named as the tax office's example file names it; "NONE" when the
    // day had none (the schema wants a line).
    struct TCorrectionKind {
        const char* Type;
        const char* Field;
    };
    // A new kind needs a row here and two fields in the figures: the count under Field and the
    // amount under the same name with "Amount" added.
    static constexpr TCorrectionKind kCorrections[] = {
        {"Delete line", "LineDeletions"}, // a sale line rung up by mistake and deleted
    };
    xml.Start("reportCorrLines");
    bool corrected = false;
    for (const TCorrectionKind& kind : kCorrections) {
        // The count alone decides: a kind with 0 lines is left out whatever its amount.
        const qint64 lines = Count(other, kind.Field);
        if (lines == 0)
            continue;
        corrected = true;
        xml.Start("reportCorrLine");
        xml.Text("corrLineType", QLatin1String(kind.Type), 35);
        xml.Number("corrLineNum", lines);
        // For LineDeletions this reads LineDeletionsAmount. The temporary QByteArray lives until
        // the whole call is done, so the pointer stays valid while Amount uses it.
        xml.Money("corrLineAmnt", Amount(other, (QByteArray(kind.Field) + "Amount").constData()));
        xml.End();
    }
    if (!corrected) {
        xml.Start("reportCorrLine");
        xml.Text("corrLineType", QStringLiteral("NONE"), 35);
        xml.Number("corrLineNum", 0);
        xml.Money("corrLineAmnt", {});
        xml.End();
    }
    xml.End();
    // Price inquiries, other corrections and, further down, training are written with fixed zeros;
    // no figure is read for them.
    oneLine("reportPriceInquiries", "reportPriceInquiry", "priceInquiryGroup", QStringLiteral("NONE"),
            "priceInquiryNum", 0, "priceInquiryAmnt", {});
    oneLine("reportOtherCorrs", "reportOtherCorr", "otherCorrType", QStringLiteral("NONE"), "otherCorrNum", 0,
            "otherCorrAmnt", {});
    // A sale charged to a room, the ledger or an invoice is delivered on credit.
    xml.Number("reportReceiptDeliveryNum", Count(other, "CreditSales"));
    xml.Money("reportReceiptDeliveryAmnt", Amount(other, "CreditSalesAmount"));
    xml.Number("reportTrainingNum", 0);
    xml.Money("reportTrainingAmnt", {});

    // ReturnAmount is taken as a positive figure, since the net subtracts it: 10000.00 sold and
    // 250.00 returned give 9750.00.
    TRowSet& grand = AFigures.clGrandTotal();
    grand.First();
    const TCurrency sold = Amount(grand, "SaleAmount");
    const TCurrency returned = Amount(grand, "ReturnAmount");
    xml.Money("reportGrandTotalSales", sold);
    xml.Money("reportGrandTotalReturn", returned);
    xml.Money("reportGrandTotalSalesNet", sold - returned);
    xml.End();
    xml.Finish();
    // Checked only after the whole element is written. The empty text is the sign of failure that
    // Store tests for, and AError carries the reason.
    if (xml.Failed()) {
        AError = xml.Error();
        return {};
    }
    AError.clear();
    return text;
}

bool TCashBoxEventReport::Store(TCashBoxComponent& AFigures, TDbState* AState, int AReportId, const QDateTime& ATime,
                                TCashBoxReportType AType, QString& AError)
{
    AError.clear();
    // A reprint and figures without cash boxes count as success with nothing stored, so the caller
    // goes on as usual.
    if (AType == cbrtZReportReprint)
        return true;
    TCashBoxFX* boxes = AFigures.CashBoxMainFX();
    if (!boxes)
        return true;
    const TCompany company = Company(AFigures.HotelCustomerNumber());
    // Read once, so that all boxes of the report get the same storing time. It is separate from
    // ATime, the time written inside the element.
    const QDateTime stamp = THotelSetupTX::SystemDateTimeGet();
    // Each box's element reads the figures filtered to it; the figures are left
    // as they were found, whatever happens, so that a report drawn from them
    // after the store still shows every box.
    const int filtered = AFigures.DataFilter();
    const auto restore = qScopeGuard([&AFigures, filtered] {
        if (filtered < 0)
            AFigures.ClearDataFilter();
        else
            AFigures.SetDataFilter(filtered);
    });
    // The loop below moves the dataset's own cursor, so the position is put back on every way out,
    // including the early return. A negative position is left alone.
    const int at = boxes->RecNo();
    const auto back = qScopeGuard([boxes, at] {
        if (at >= 0)
            boxes->SetRecNo(at);
    });
    for (boxes->First(); !boxes->Eof(); boxes->Next()) {
        const int box = boxes->FieldByName(QStringLiteral("PK_CashBox")).toInt();
        // The filter has to be set before Build, which reads whatever the figures show at that
        // moment.
        AFigures.SetDataFilter(box);
        // Skipping stored boxes lets the same report be stored again without a second row per box.
        // The check runs on AState, the same state the inserts use.
        if (TCashBoxReportFX::Exists(box, AReportId, AType, AState))
            continue;
        QString error;
        const QString xml = Build(AFigures,
                                  boxes->FieldByName(QStringLiteral("CashRegisterMarking")).toString().trimmed(),
                                  AReportId, ATime, AType, company, error);
        // The first box that fails ends the loop. Boxes before it have already been inserted on
        // AState, which is why the caller has to roll back. The message gives the box's name and
        // the value that did not fit.
        if (xml.isEmpty()) {
            AError = QStringLiteral("The report of cash box %1 cannot be stored for the cash register file: %2")
                         .arg(boxes->FieldByName(QStringLiteral("Name")).toString(), error);
            return false;
        }
        TCashBoxReportFX::Insert(AState, box, AReportId, AType, stamp, xml);
    }
    return true;
}

} // namespace vendrix
