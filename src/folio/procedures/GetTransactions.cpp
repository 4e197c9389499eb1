/*
 * Reads the lines a bill prints, signs each amount as the folio balance counts it and adds them up
 * to Saldo. The query is selected, given its parameters and opened first; then the column
 * positions are looked up, and one pass over the lines does both the sum and, when a dataset is
 * wanted, the result rows. The row pointer doubles as the switch: while it is null, lines are only
 * summed and ResultRows is left as it was.
 */
#include "folio/procedures/GetTransactions.h"

#include "folio/procedures/ProcedureRows.h"
#include "folio/store/TransactionFX.h"
#include "types/PaymentType.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GetTransactions");

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

// A transfer line on the folio it came to is what the guest bought elsewhere: it
// says where it came from, not where it went ("Transfer to room 107, ..." is the
// sending folio's text), and so the bill shows it among the sold lines.
QVariant BillText(const QVariant& AStored, int ATransferredFrom)
{
    // A NULL origin reads as 0, so lines that did not come from another folio keep their stored
    // text.
    if (ATransferredFrom <= 0)
        return AStored;
    // The text is made on reading and the stored one stays as it is, so the wording follows the
    // translation loaded at that moment. An origin of 12 gives "Transfer from folio 12" when there
    // is no translation.
    return QCoreApplication::translate("GetTransactions", "Transfer from folio %1").arg(ATransferredFrom);
}

} // namespace

int GetTransactions(TDbState& AState, TProcParams& AParams)
{
    const int folio = AParams.ParamByName(QStringLiteral("FolioNumber")).AsInteger();
    const int bill = BillKeyParam(AParams, QStringLiteral("PkInvoice"));
    const bool receipt = bill >= 1;
    TTransactionFX query(&AState);
    query.SelectForReceiptContent(receipt);
    query.Params().Set(QStringLiteral("FolioNumber"), folio);
    // Keys below -1 are treated as 0, so -5 asks for the lines on no live bill; -1 itself must
    // pass unchanged because it asks for every shown line.
    query.Params().Set(QStringLiteral("PkInvoice"), bill < -1 ? 0 : bill);
    query.Params().Set(QStringLiteral("BillTypeNumber"),
                       AParams.ParamByName(QStringLiteral("BillTypeNumber")).AsInteger());
    query.Params().Set(QStringLiteral("LocaleId"), AParams.ParamByName(QStringLiteral("LocaleId")).AsInteger());
    query.Open();

    const bool dataset = AParams.ParamByName(QStringLiteral("GetDataset")).AsBoolean();
    std::shared_ptr<TRowSet> rows;
    if (dataset) {
        rows = std::make_shared<TRowSet>();
        // The order of these fields is a contract with the LoadRow call in the loop, which passes
        // its 23 values by position. A field added here needs its value at the same place there.
        rows->SetFields({ResultField("Payment", ftInteger),
                         ResultField("ReceiptNumber", ftInteger),
                         ResultField("ReceiptType", ftInteger),
                         ResultField("TransactionNumber", ftInteger),
                         ResultField("WareNumber", ftInteger),
                         ResultField("Department", ftInteger),
                         ResultField("DateStamp", ftDateTime),
                         ResultField("OriginalDate", ftDateTime),
                         ResultField("BillText", ftString, 150),
                         ResultField("Note", ftString, 50),
                         ResultField("Price", ftBCD),
                         ResultField("Pieces", ftInteger),
                         ResultField("TotalPrice", ftBCD),
                         ResultField("PriceExclVat", ftBCD),
                         ResultField("Vat", ftBCD),
                         ResultField("VatPercent", ftBCD),
                         ResultField("ExchangeRate", ftFloat),
                         ResultField("CurrencyCode", ftString, 3),
                         ResultField("ProductWareLinkNumber", ftInteger),
                         ResultField("ProductNumber", ftInteger),
                         ResultField("PLUNumber", ftString, 15),
                         ResultField("WareNote", ftString, 8000),
                         ResultField("ExternalWareNumber", ftString, 50)});
    }
    TCurrency saldo;
    // Each column's position is found once: every line reads some seventeen of
    // them, and a name looked up anew on each line cost more than its value.
    const auto column = [&](const char* AName) {
        const QString name = QLatin1String(AName);
        const int at = query.FieldIndex(name);
        if (at < 0)
            query.FieldByName(name); // raises the set's own "not found"
        return at;
    };
    // These lookups run before the loop and whether or not rows are wanted, so a column dropped
    // from the select shows up even for a folio without lines or a call that asks only for Saldo.
    const int cPayment = column("Payment"), cDebit = column("Debit"), cPrice = column("PriceOverwrite"),
              cTax = column("PriceTax"), cPieces = column("Pieces"), cPercent = column("VatPercent"),
              cReceiptNumber = column("ReceiptNumber"), cReceiptType = column("ReceiptType"),
              cTransaction = column("TransactionNumber"), cWare = column("WareNumber"),
              cDepartment = column("Department"), cText = column("BillText"), cNote = column("Note"),
              cRate = column("ExchangeRate"), cCurrency = column("CurrencyCode"),
              cProductWareLink = column("ProductWareLinkNumber"), cProduct = column("ProductNumber"),
              cTransferredFrom = column("TransferredFrom"), cPlu = column("PLUNumber"), cWareNote = column("WareNote"),
              cExternalWare = column("ExternalWareNumber");
    const auto value = [&](int AColumn) { return query.FieldValue(AColumn); };
    // The two times are read by the query's own conversion, under names made
    // once, which the set then finds at once.
    const QString dateStamp = QStringLiteral("DateStamp"), originalDate = QStringLiteral("OriginalDate");
    // A time that is missing or cannot be read becomes an empty variant, so the row holds NULL and
    // not an invalid QDateTime.
    const auto time = [&](const QString& AName) {
        const QDateTime when = query.GetAsDateTime(AName);
        return when.isValid() ? QVariant(when) : QVariant();
    };
    for (query.First(); !query.Eof(); query.Next()) {
        const int payment = value(cPayment).toInt();
        const bool debit = value(cDebit).toInt() != 0;
        // Sales and transfers sit on the debtor (debit adds); a payment's shown
        // line is on its payment account (debit is money received).
        const bool sale = payment == ptNotDefined || payment == ptTransfer;
        const TCurrency amount = Money(value(cPrice));
        // The amount counts as positive when both flags agree. A sale of 100 on debit gives 100, a
        // discount of 20 on credit gives -20, and a payment of 80 on debit gives -80, so these
        // three lines balance to 0. A payment on credit, money given back, counts as positive.
        const TCurrency total = debit == sale ? amount : -amount;
        // Only a sale or discount carries VAT (its Balance 2 counter-lines).
        const TCurrency vat = payment == ptNotDefined ? Money(value(cTax)) : TCurrency();
        const int pieces = value(cPieces).toInt();
        // The sum is taken before the check for rows, so Saldo is the same with and without a
        // dataset. A wanted deposit is left out of the sum only; it still gets its row.
        if (payment != ptWantedDeposit)
            saldo += total;
        if (!rows)
            continue;
        // Kept as a variant so that a missing rate stays NULL in the row and can be told from a
        // rate of 0, which Money would blur.
        const QVariant percent = value(cPercent);
        // The piece price is worked back from the signed total: -30 for 3 pieces gives -10, and a
        // line with 0 pieces shows its total, which avoids a division by zero. The net price is
        // the total less the VAT, so 125 with 25 VAT gives 100; on lines other than sales and
        // discounts the VAT is zero and the net equals the total.
        rows->LoadRow({payment,
                       value(cReceiptNumber),
                       value(cReceiptType),
                       value(cTransaction),
                       value(cWare),
                       value(cDepartment),
                       time(dateStamp),
                       time(originalDate),
                       BillText(value(cText), value(cTransferredFrom).toInt()),
                       value(cNote),
                       QVariant::fromValue(pieces != 0 ? total.Div(TDecimal(pieces)) : total),
                       pieces,
                       QVariant::fromValue(total),
                       QVariant::fromValue(total - vat),
                       QVariant::fromValue(vat),
                       percent.isNull() ? QVariant() : QVariant::fromValue(Money(percent)),
                       value(cRate),
                       value(cCurrency),
                       value(cProductWareLink),
                       value(cProduct),
                       value(cPlu),
                       value(cWareNote),
                       value(cExternalWare)});
    }
    // Set on every completed run, so a folio without lines reports a zero balance and not an unset
    // output.
    AParams.ParamByName(QStringLiteral("Saldo")).Value = QVariant::fromValue(saldo);
    if (rows) {
        rows->First();
        AParams.ResultRows = rows;
    }
    return 0;
}

void RegisterGetTransactions()
{
    const auto in = [](const char* AName, TFieldType AType, const QVariant& ADefault = QVariant()) {
        return TProcParam{QLatin1String(AName), AType, ptInput, ADefault};
    };
    // PkInvoice has no default value, so leaving it out gives a null variant, whereas the other
    // inputs fall back on 0 or, for GetDataset, on true.
    TStoredProcRegistry::Register(kName,
                                  {in("FolioNumber", ftInteger, 0), in("PkInvoice", ftInteger),
                                   in("BillTypeNumber", ftInteger, 0), in("LocaleId", ftInteger, 0),
                                   in("GetDataset", ftBoolean, true),
                                   TProcParam{QStringLiteral("Saldo"), ftBCD, ptOutput, QVariant()}},
                                  &GetTransactions, true);
}

} // namespace vendrix
