// The print datasets of one receipt from the folio's receipt content: the ware
// and payment lines, the bill's flags and totals, the mail subject and file
// name, foreign-currency payments, the owner settlement and the giro line.

#include "receipts/ReceiptMX.h"

#include "core/Decimal.h"
#include "core/Folders.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "data/sets/ExtQuery.h"
#include "customers/services/MailAddressService.h"
#include "folio/store/FolioFX.h"
#include "folio/store/ReceiptContentSP.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptDatasets.h"
#include "receipts/ReceiptLayoutFX.h"
#include "receipts/ReceiptReadersFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QDir>
#include <QRegularExpression>

namespace vendrix {

namespace {

// Reads a money column, with zero as the fallback for a value that gives no amount, so the sums
// below need no null checks.
TCurrency Money(const TDataSet& ADataset, const QString& AField)
{
    return TCurrency::VarToCurrencyDef(ADataset.FieldByName(AField), TCurrency());
}

// Wraps the TCurrency itself in the variant rather than a double, so the amount does not pass
// through binary floating point on its way into the dataset.
QVariant AsMoney(TCurrency AValue)
{
    return QVariant::fromValue(AValue);
}

// Sets a field from a content column; a null column leaves the field null.
void Put(TBasicClient& ALines, const QString& AField, const TDataSet& ARow, const QString& AColumn)
{
    if (!ARow.IsNull(AColumn))
        ALines.SetFieldByName(AField, ARow.FieldByName(AColumn));
}

// Content columns differ between reads, so optional ones such as ProductNumber are tested here
// before FieldByName asks for them.
bool Has(const TDataSet& ADataset, const char* AField)
{
    return ADataset.FieldExists(QLatin1String(AField));
}

// Closes the receipt content whatever way the builder leaves.
struct TContentCloser {
    // Holds a reference only, so the content must outlive the closer. In InitReceipt it belongs to
    // the transaction object, and the closer is a local.
    TReceiptContentSP& Content;
    ~TContentCloser() { Content.Close(); }
};

} // namespace

// Decides whether a ware line needs itemising: it has no single VAT rate, its VAT does not fit its
// rate, or it belongs to a product. The tests run in that order and the first hit wins.
bool TReceiptMX::IsSpecifiedLine(const TDataSet& ARow)
{
    if (ARow.IsNull(QStringLiteral("VatPercent")))
        return true;
    // Both sides are kept at 100 times the VAT, which avoids a division. Net 80 with VAT 20 at 25
    // percent gives 2000 against 80 x 25 = 2000, so the line fits its rate. VAT 15 on the same net
    // gives 1500 against 2000, which makes the line specified.
    const TCurrency vat = Money(ARow, QStringLiteral("Vat")) * 100;
    const TCurrency net = Money(ARow, QStringLiteral("PriceExclVat"));
    const TCurrency rate = Money(ARow, QStringLiteral("VatPercent"));
    // Units() is the rate as a whole number with four implied decimals, hence the 4 in FromParts.
    // The same conversion is used for exchange rates and for scaling payments.
    const TCurrency netAtRate = net.Mul(TDecimal::FromParts(rate.Units(), 4));
    if (TCurrency::TruncateDecimals(vat, 1) != TCurrency::TruncateDecimals(netAtRate, 1))
        return true;
    if (ARow.FieldByName(QStringLiteral("ProductWareLinkNumber")).toInt() > 0)
        return true;
    return Has(ARow, "ProductNumber") && ARow.FieldByName(QStringLiteral("ProductNumber")).toInt() != 0;
}

// Negative numbers mean not set, while 0 is printed as a number. Table 5 with chair -1 gives 5_NA,
// and table -1 with chair 3 gives NA_3.
QString TReceiptMX::TableChairText(int ATable, int AChair)
{
    const QString table = ATable < 0 ? QStringLiteral("NA") : QString::number(ATable);
    const QString chair = AChair < 0 ? QStringLiteral("NA") : QString::number(AChair);
    return table + QLatin1Char('_') + chair;
}

// The choice rests on the wording of the bill text alone, and the match is case-sensitive. A
// transfer whose text contains "to room" becomes a payment line, and one with none of the three
// phrases becomes a ware line. Changing those texts where they are written moves lines between the
// two datasets.
bool TReceiptMX::IsTransferShownAsWare(const QString& ABillText)
{
    return !ABillText.contains(QLatin1String("to folio")) && !ABillText.contains(QLatin1String("to room"))
           && !ABillText.contains(QLatin1String("to ref."));
}

// Builds all datasets in one pass over the content rows, then derives totals, mail data and
// settlement from them. The first two failures return before anything is emptied, so the datasets
// keep their former rows and ResultCode stays rcfNone. A later false comes after the lines are
// filled, so callers must look at the result before using them.
bool TReceiptMX::InitReceipt(TReceiptFX* AReceipt, const TCardTextHook& ACardText)
{
    ResultCode = rcfNone;
    const TBillPrintType printType = OutputReceipt().PrintType();
    const bool statement = printType == bptStatement;
    // Statements and pre-bills are views of the folio rather than of a made receipt, so they take
    // their language from the output settings and always select by folio below.
    const bool ownView = statement || printType == bptPreBill;
    // -1 means that no receipt row selects the content. A statement gets it even when a receipt is
    // passed in.
    const int invoiceKey = AReceipt && !statement ? AReceipt->Properties().PkInvoice() : -1;
    const int language = AReceipt && !ownView ? AReceipt->Properties().FkCountry()
                                              : OutputReceipt().LanguageCountryPk();
    TBasicClient& bill = BillCD();
    TBasicClient& wares = WareCD();
    TBasicClient& payments = PaymentCD();
    TBasicClient& vat = VatCD();
    const int folioId = Folio && Folio->HasFolioRow() ? Folio->FolioId() : 0;
    // A bill to print reads its receipt row when the query holds none yet.
    if (AReceipt && printType == bptBill && OutputDevice() != pdIgnore && AReceipt->ActiveDataset().IsEmpty()) {
        // The key is read before Close and Reset because it has to be handed back to the query
        // once the new select is in place.
        const int key = AReceipt->Properties().PkInvoice();
        const bool annex = InvoiceWithAnnex();
        AReceipt->Close();
        AReceipt->Reset();
        AReceipt->Select4Receipt(annex);
        if (annex) {
            AReceipt->Params().Set(QStringLiteral("FolioNumber"), folioId);
            AReceipt->Params().Set(QStringLiteral("PkInvoice"), std::max(key, 0));
        } else if (key > 0) {
            // The remembered row is handed over once: std::exchange puts a fresh TMadeRow in its
            // place, so the same row is not passed on again by a later call.
            AReceipt->Properties().SetPkInvoice(key);
            // The bill made last opens on the row its insert and its numbers gave.
            if (AReceipt == FReceipt.get() && FMadeRow->Numbered && FMadeRow->Key == key)
                AReceipt->SetKnownRow(std::exchange(FMadeRow, std::make_shared<TMadeRow>())->Row);
        }
        AReceipt->Open();
    }
    // The four datasets are filled here but not opened, so the caller must have them active
    // already.
    if (!bill.Active() || !wares.Active() || !payments.Active() || !vat.Active()) {
        Log().Add(letError, ClassName() + QStringLiteral(".InitReceipt Outer 1 Result = False"), QString(),
                  QStringLiteral("FolioId;BillCDActive;WareCDActive;PaymentCDActive;VatCDActive;PrintType"),
                  TConstArray{0, bill.Active(), wares.Active(), payments.Active(), vat.Active(),
                              BillPrintTypeNames[printType]},
                  ppsBasic);
        return false;
    }
    // With a valid invoice key the content is selected by that key and the folio key is 0. Without
    // one, or for a statement or pre-bill, the folio selects it. Invoice key 812 on a bill gives
    // folio key 0, while a statement gives key -1 and the folio's id.
    int folioKey = invoiceKey < 1 || ownView ? folioId : 0;
    // InitLayout must run before InvoiceLayoutPk is read, because the layout key is part of what
    // identifies the content. With no receipt or no folio, 0 is passed for its layout or bill
    // type.
    OutputReceipt().InitLayout(AReceipt ? AReceipt->Properties().FkBillLayout() : 0,
                               folioId > 0 ? Folio->Properties().BillTypeNumber() : 0);
    const int layout = OutputReceipt().InvoiceLayoutPk();
    TTransactionFX& transactions = TransactionReceipt();
    TReceiptContentSP& content = transactions.ReceiptContentSP();
    // The bill's own lines, read in its unit by MakeReceipt, are taken as read.
    if (!transactions.ReceiptContentHolds(folioKey, invoiceKey, layout, language, printType)
        && !transactions.GetReceiptContent_(folioKey, invoiceKey, layout, language, printType)) {
        Log().Add(letError, ClassName() + QStringLiteral(".InitReceipt Outer 2 Result = False"), QString(),
                  QStringLiteral("FolioId;LayoutId;PkInvoice;PrintType"),
                  TConstArray{folioKey, layout, invoiceKey, BillPrintTypeNames[printType]}, ppsBasic);
        return false;
    }
    // From here each way out closes the content. The rows and Saldo() are still needed near the
    // end, so it must not be closed sooner.
    TContentCloser closer{content};
    // The selection is done, so the variable now takes the folio's own id, which the itemisation
    // and the last log entry use even when an invoice key selected the content.
    folioKey = folioId;
    // Emptied only now, after the content read has succeeded.
    for (TBasicClient* dataset : {&bill, &wares, &payments, &vat})
        dataset->EmptyDataSet();
    // Reset for each receipt, so that the state of an earlier one does not make
    // AdjustForeignPayments rescale this one's payments.
    FExchangeActive = ynUndefined;
    // The header selects the summary of this receipt, if any.
    FTaxQuery.reset();

    // The header must be filled before the loop, which reads HotelCustomerNumber from the bill
    // row, and before SetMailSubject, which reads the names and room from it.
    FillBillHeader(AReceipt, folioId > 0 ? Folio->Properties().ReferenceNumber() : 0,
                   folioId > 0 ? Folio->Properties().Note() : QString(), statement,
                   folioId > 0 ? Folio->Properties().ReservationAddressNumber() : 0,
                   folioId > 0 ? Folio->Properties().GuestNumber() : 0);
    TRowSet& rows = content.Rows();
    rows.First();
    // The loop below calls First itself, so it does not depend on where this step leaves the row
    // position.
    BuildVatLines();

    // The wares give their PLU number, note and external number: read with the
    // lines where the content has them, else from the folio's wares.
    const bool wareTexts = Has(rows, "PLUNumber") && Has(rows, "WareNote") && Has(rows, "ExternalWareNumber");
    TWareFX& folioWares = TWareFX::GetOnFolio();
    if (!wareTexts) {
        folioWares.Close();
        folioWares.SetAsInteger(QStringLiteral("FolioNumber"), folioId);
        folioWares.Open();
    }
    TDataSet& paymentWares = TWareFX::SharedPaymentInclDeleted().ActiveDataset();
    TReceiptLayoutFX& layouts = TReceiptLayoutFX::Shared();
    // Product lines are added to specifiedTotal only under a layout of Kind 1. Under other layouts
    // FinishTotals receives zero.
    const bool specifiedLayout = layouts.FindById(layout) && layouts.FieldByName(QStringLiteral("Kind")).toInt() == 1;
    TCurrency specifiedTotal, ledgerSum, voucherSum, cardSum, transferSum, paymentsTotal, waresTotal;
    // Bit 1 marks a specified line and bit 4 a transfer. After the loop only zero or non-zero
    // matters, and it decides whether the itemisation is built.
    int flags = 0;
    // Holds a transaction number, not an amount: that of the last payment line whose type is in
    // FiscalPaymentTypes. It stays 0 when there is none.
    int cashPayment = 0;
    int orderId = 0;
    const bool hasNote = Has(rows, "Note");
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto payment = static_cast<TPaymentType>(rows.FieldByName(QStringLiteral("Payment")).toInt());
        const QString text = rows.FieldByName(QStringLiteral("BillText")).toString();
        const TCurrency total = Money(rows, QStringLiteral("TotalPrice"));
        const int receiptNumber = rows.FieldByName(QStringLiteral("ReceiptNumber")).toInt();
        const int wareNumber = rows.FieldByName(QStringLiteral("WareNumber")).toInt();
        const int transaction = rows.FieldByName(QStringLiteral("TransactionNumber")).toInt();
        // Rows with no payment type, issued gift certificates and transfers shown as wares go to
        // the ware lines, and the rest to the payment lines. The fields up to Note exist in both
        // datasets and are set once through the chosen one.
        const bool transferAsWare = payment == ptTransfer && IsTransferShownAsWare(text);
        const bool wareLine = payment == ptNotDefined || payment == ptGiftCertificateIssue || transferAsWare;
        TBasicClient& lines = wareLine ? wares : payments;
        lines.Append();
        if (receiptNumber > 0) {
            // Stored as text, since a requested deposit puts a reference with a leading letter in
            // the same field. A number of 0 or less leaves it null.
            lines.SetFieldByName(QStringLiteral("ReceiptNumber"), QString::number(receiptNumber));
            Put(lines, QStringLiteral("ReceiptType"), rows, QStringLiteral("ReceiptType"));
        }
        lines.SetFieldByName(QStringLiteral("TransactionNumber"), transaction);
        lines.SetFieldByName(QStringLiteral("WareNumber"), wareNumber);
        Put(lines, QStringLiteral("OriginalDate"), rows, QStringLiteral("OriginalDate"));
        Put(lines, QStringLiteral("Date"), rows, QStringLiteral("DateStamp"));
        if (hasNote && !rows.IsNull(QStringLiteral("Note")))
            lines.SetFieldByName(QStringLiteral("Note"), rows.FieldByName(QStringLiteral("Note")));
        if (!wareLine) {
            // Payments are stored negative and printed positive.
            const bool masked = ACardText && payment == ptCreditCard
                                && (printType == bptCopy || printType == bptStatement || printType == bptPreBill);
            // Card texts go through the hook only for copies, statements and pre-bills. The bill
            // itself prints the stored text, as does any output when no hook is given.
            payments.SetFieldByName(QStringLiteral("Text"), masked ? ACardText(transaction, text) : text);
            payments.SetFieldByName(QStringLiteral("Total"), AsMoney(-total));
            payments.SetFieldByName(QStringLiteral("PaymentType"), int(payment));
            if (FiscalPaymentTypes().Contains(payment))
                cashPayment = transaction;
            const TCurrency rate = Money(rows, QStringLiteral("ExchangeRate"));
            // Rates are quoted per 100 units of the foreign currency (100: the
            // hotel's own), so the foreign amount is the total x 100 / rate.
            if (rate != TCurrency() && rate != TCurrency::FromInt(1) && rate != TCurrency::FromInt(100)) {
                // Rates of 0, 1 and 100 count as the hotel's own currency. With a stored total of
                // -745 and a rate of 745, the foreign amount is 745 x 100 / 745 = 100.
                payments.SetFieldByName(QStringLiteral("ExchangeRate"), AsMoney(rate));
                Put(payments, QStringLiteral("CurrencyCode"), rows, QStringLiteral("CurrencyCode"));
                // Lines without this amount keep it null, which AdjustForeignPayments reads as
                // zero and takes as the sign that it may rescale the line.
                payments.SetFieldByName(QStringLiteral("ExchangeAmount"),
                                        AsMoney((-total * 100).Div(TDecimal::FromParts(rate.Units(), 4))));
            }
            // Keeps the stored sign, unlike the line's Total: one payment of 100 gives a line
            // Total of 100 and a PaymentResultPrice of -100. The sums per payment type below are
            // turned positive instead.
            paymentsTotal = paymentsTotal + total;
            payments.Post();
            if (payment == ptLedger)
                ledgerSum = ledgerSum - total;
            else if (payment == ptVoucher)
                voucherSum = voucherSum - total;
            else if (payment == ptCreditCard)
                cardSum = cardSum - total;
        } else {
            // Counts ware lines only, from 1, so the order of the content rows survives a later
            // sort.
            wares.SetFieldByName(QStringLiteral("OrderId"), ++orderId);
            wares.SetFieldByName(QStringLiteral("Payment"), int(payment));
            Put(wares, QStringLiteral("Department"), rows, QStringLiteral("Department"));
            wares.SetFieldByName(QStringLiteral("Text"), text);
            if (wareTexts) {
                // Put leaves a field null when its column is null. In the fallback below, a ware
                // not found on the folio leaves all three fields null.
                Put(wares, QStringLiteral("PluNumber"), rows, QStringLiteral("PLUNumber"));
                Put(wares, QStringLiteral("Description"), rows, QStringLiteral("WareNote"));
                Put(wares, QStringLiteral("ExternalWareNumber"), rows, QStringLiteral("ExternalWareNumber"));
            } else if (TDataSet& onFolio = folioWares.ActiveDataset();
                       onFolio.Locate(QStringLiteral("WareNumber"), {wareNumber})) {
                Put(wares, QStringLiteral("PluNumber"), onFolio, QStringLiteral("PLUNumber"));
                Put(wares, QStringLiteral("Description"), onFolio, QStringLiteral("Note"));
                Put(wares, QStringLiteral("ExternalWareNumber"), onFolio, QStringLiteral("ExternalWareNumber"));
            }
            wares.SetFieldByName(QStringLiteral("Price"), AsMoney(Money(rows, QStringLiteral("Price"))));
            Put(wares, QStringLiteral("Pcs"), rows, QStringLiteral("Pieces"));
            wares.SetFieldByName(QStringLiteral("Total"), AsMoney(total));
            // For a transfer shown as a ware, this value is replaced further down by Price less
            // Vat.
            wares.SetFieldByName(QStringLiteral("PriceExclVat"), AsMoney(Money(rows, QStringLiteral("PriceExclVat"))));
            if (!rows.IsNull(QStringLiteral("VatPercent")))
                wares.SetFieldByName(QStringLiteral("VatPercent"), AsMoney(Money(rows, QStringLiteral("VatPercent"))));
            wares.SetFieldByName(QStringLiteral("VatResult"), Money(rows, QStringLiteral("Vat")).ToDouble());
            if (transferAsWare)
                wares.SetFieldByName(QStringLiteral("PriceExclVat"), AsMoney(Money(rows, QStringLiteral("Price"))
                                                                             - Money(rows, QStringLiteral("Vat"))));
            // Narrower than the specified test, since a VAT mismatch alone does not make a line a
            // product. Only such lines count towards specifiedTotal.
            const bool product = rows.FieldByName(QStringLiteral("ProductWareLinkNumber")).toInt() > 0
                                 || (Has(rows, "ProductNumber")
                                     && rows.FieldByName(QStringLiteral("ProductNumber")).toInt() != 0);
            bool specified = IsSpecifiedLine(rows);
            // The flag is set from the first verdict, before the steps below may change it. A line
            // with uneven VAT and ProductNumber 0 therefore still asks for an itemisation,
            // although its own Specified field ends up false.
            if (specified) {
                flags |= 1;
                if (specifiedLayout && product)
                    specifiedTotal = specifiedTotal + total;
            }
            waresTotal = waresTotal + total;
            // Where the content has a ProductNumber and the line has no product link, the product
            // number alone decides, and it replaces the verdict of IsSpecifiedLine.
            if (Has(rows, "ProductNumber") && rows.FieldByName(QStringLiteral("ProductWareLinkNumber")).toInt() < 1)
                specified = rows.FieldByName(QStringLiteral("ProductNumber")).toInt() > 0;
            // Locate also moves the shared payment-ware dataset to the found row. The Type reads
            // here and after the Post rely on that position, so no other Locate on this dataset
            // may come between them.
            const bool paymentWare = paymentWares.Locate(QStringLiteral("WareNumber"), {wareNumber});
            if (payment != ptNotDefined && paymentWare
                && paymentWares.FieldByName(QStringLiteral("Type")).toInt() == 4) {
                specified = true;
                flags |= 4;
            }
            if (TWareFX::SharedGiftCertificate().ActiveDataset().Locate(QStringLiteral("WareNumber"), {wareNumber})) {
                // The token is looked up by the transaction that sold it. When none is found, the
                // token fields stay null and the line prints as a plain ware.
                const TReceiptGiftToken token = TReceiptReaders::Get()->GiftTokenSold(transaction);
                if (token.Found) {
                    wares.SetFieldByName(QStringLiteral("GiftTokenNumber"), token.Number);
                    if (token.ExpireDate.isValid())
                        wares.SetFieldByName(QStringLiteral("GiftTokenExpireDate"), token.ExpireDate);
                    wares.SetFieldByName(QStringLiteral("GiftTokenType"), token.TypeId);
                    wares.SetFieldByName(QStringLiteral("GiftTokenTypeText"), token.TypeText);
                    if (token.ChainId > 0)
                        wares.SetFieldByName(QStringLiteral("GiftTokenChainId"), token.ChainId);
                }
            }
            // A content without the column counts as product 0, which skips the product lookup.
            const int productNumber = Has(rows, "ProductNumber")
                                          ? rows.FieldByName(QStringLiteral("ProductNumber")).toInt()
                                          : 0;
            // The setting is asked for the hotel on the bill header, so hotels in one installation
            // can differ.
            if (productNumber > 0
                && THotelSetupTX::SettingBool(hsInternalCourseProduction,
                                              bill.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt())) {
                const TReceiptProduct product = TReceiptReaders::Get()->Product(productNumber);
                if (product.Found) {
                    wares.SetFieldByName(QStringLiteral("CourseNumber"), product.CourseNumber);
                    wares.SetFieldByName(QStringLiteral("ProductName"), product.Name);
                    wares.SetFieldByName(QStringLiteral("ProductDescription"), product.Description);
                }
            }
            // Written last, because three steps above can change the value.
            wares.SetFieldByName(QStringLiteral("Specified"), specified);
            wares.Post();
            // Ordinary sales all reach the VAT step. Lines with a payment type reach it only when
            // their ware is a payment ware of a type other than 4.
            if (payment == ptNotDefined
                || (paymentWare && paymentWares.FieldByName(QStringLiteral("Type")).toInt() != 4))
                AddPaymentWareVatLine(rows);
        }
        // A sale of a payment ware of Type 4 counts in the transfer sum like a transfer, but does
        // not set the transfer bit.
        const bool transferSale = payment == ptNotDefined
                                  && paymentWares.Locate(QStringLiteral("WareNumber"), {wareNumber})
                                  && paymentWares.FieldByName(QStringLiteral("Type")).toInt() == 4;
        if (payment == ptTransfer || transferSale) {
            transferSum = transferSum - total;
            if (payment == ptTransfer)
                flags |= 4;
        }
    }
    // The itemisation: only of a specified invoice or room folio, where it
    // always has at least its lines.
    const TFolioType folioType = folioId > 0 ? Folio->FolioType() : ftNotDefined;
    if (folioId <= 0 || !Folio->InvoiceSpecified() || (folioType != ftInvoice && folioType != ftRoom))
        flags = 0;
    else if (flags == 0)
        flags = 1;
    // Creates the dataset and its fields on first use and reuses it afterwards, so it is emptied
    // before each fill. It captures by reference and therefore sees folioKey as the folio's id.
    const auto fillItemisation = [&](std::unique_ptr<TBasicClient>& ADataset, int AKind) {
        if (!ADataset) {
            ADataset = std::make_unique<TBasicClient>(nullptr);
            QList<TFieldDef> fields;
            CreateReceiptSpecFieldDefs(fields);
            ADataset->SetFields(fields);
        }
        ADataset->EmptyDataSet();
        TTransactionFX::GetReceiptContent(*ADataset, AKind, folioKey, invoiceKey, layout, language);
        ADataset->First();
    };
    // A null FSpecCD means there is no itemisation, so one left from an earlier receipt is dropped
    // rather than just emptied.
    if (flags != 0)
        fillItemisation(FSpecCD, LayoutBasedDataKind);
    else
        FSpecCD.reset();
    // An e-invoice gets its own itemisation of a fixed kind, whatever the flags say.
    if (OutputDevice() == pdEInvoice)
        fillItemisation(FEInvoiceSpecCD, 1);
    else
        FEInvoiceSpecCD.reset();

    bill.Edit();
    bill.SetFieldByName(QStringLiteral("WaresResultPrice"), AsMoney(waresTotal));
    bill.SetFieldByName(QStringLiteral("PaymentResultPrice"), AsMoney(paymentsTotal));
    if (cashPayment > 0)
        bill.SetFieldByName(QStringLiteral("CashPayment"), cashPayment);
    // The flags follow net sums, not the presence of lines: a ledger payment of 500 and its
    // reversal add up to zero and leave Ledger false.
    bill.SetFieldByName(QStringLiteral("Ledger"), ledgerSum != TCurrency());
    bill.SetFieldByName(QStringLiteral("Voucher"), voucherSum != TCurrency());
    bill.SetFieldByName(QStringLiteral("Transfer"), transferSum != TCurrency());
    // Without a card-text hook the field is left as the header made it.
    if (ACardText)
        bill.SetFieldByName(QStringLiteral("CreditCard"), cardSum != TCurrency());
    bill.SetFieldByName(QStringLiteral("PrintType"), int(printType));
    bill.SetFieldByName(QStringLiteral("DeviceType"), int(OutputDevice()));
    if (AReceipt)
        bill.SetFieldByName(QStringLiteral("CopyPrinted"), AReceipt->Properties().CopyPrinted());
    bill.Post();
    const bool ledgerOrVoucher = ledgerSum != TCurrency() || voucherSum != TCurrency();
    OutputReceipt().SetPaymentFlags(ledgerOrVoucher, cashPayment > 0);

    // Must follow the Post above, since SetPayerMail reads Ledger and Voucher from the bill row.
    // It must also come before ApplyOwnerSettlement, which rewrites the subject.
    SetMailSubject(AReceipt);

    bool result = true;
    // When the hotel demands a customer number for amounts paid later, a ledger or voucher bill
    // without one is refused here. The totals, settlement, giro line and name lists are then
    // skipped, though the lines and mail subject are already set.
    if (THotelSetupTX::SettingBool(hsForceClientNoOnSent, 0)
        && bill.FieldByName(QStringLiteral("CustomerNumber")).toInt() < 1 && ledgerOrVoucher) {
        ResultCode = rcfPaymentLedger;
        result = false;
    } else {
        // A false result does not stop the steps after it; they still run and the value is
        // returned at the end.
        result = FinishTotals(specifiedTotal);
        AdjustForeignPayments(content.Saldo(), waresTotal);
        ApplyOwnerSettlement();
        BuildGiroIdentification(OutputDevice() == pdEInvoice);
        BuildNameLists();
        // Leaves each line dataset on its first row for whoever reads it next.
        for (TBasicClient* dataset : {&wares, &payments, &vat})
            dataset->First();
    }
    if (!result)
        Log().Add(letWarning, ClassName() + QStringLiteral(".InitReceipt Inner Result = False"), QString(),
                  QStringLiteral("FolioId;ResultCode"), TConstArray{folioKey, int(ResultCode)}, ppsBasic);
    return result;
}

// Names the mail and its file after the receipt when it has a number and is of type 1 or 2, else
// after the folio. With neither, the bill row stays unchanged and the payer's address is not
// looked up.
void TReceiptMX::SetMailSubject(TReceiptFX* AReceipt)
{
    TBasicClient& bill = BillCD();
    const bool numbered = AReceipt && !AReceipt->ActiveDataset().IsEmpty()
                          && AReceipt->Properties().ReceiptNumber() > 0;
    const int receiptType = numbered ? AReceipt->Properties().ReceiptType() : 0;
    const int folioId = Folio && Folio->HasFolioRow() ? Folio->FolioId() : 0;
    const TFolioType folioType = folioId > 0 ? Folio->FolioType() : ftNotDefined;
    const QString hotel = bill.FieldByName(QStringLiteral("HotelName")).toString();
    const QString day = THotelSetupMX::SystemDate().toString(TFormatSettings::Current().ShortDateFormat);
    QString subject, fileBase;
    if (receiptType == 1 || receiptType == 2) {
        const int number = AReceipt->Properties().ReceiptNumber();
        const QString start = QStringLiteral("%1 %2")
                                  .arg(receiptType == 1 ? QStringLiteral("BillNo.") : QStringLiteral("Invoice"))
                                  .arg(number);
        const TDataSet& receipt = AReceipt->ActiveDataset();
        // An annex changes only the word in the file name. The subject still starts with BillNo.
        // or Invoice and the number.
        const bool annex = receipt.FieldExists(QStringLiteral("IsAnnex"))
                           && receipt.FieldByName(QStringLiteral("IsAnnex")).toBool();
        const QString word = annex              ? QStringLiteral("Annex")
                             : receiptType == 1 ? QStringLiteral("Bill")
                                                : QStringLiteral("Invoice");
        fileBase = QStringLiteral("%1_%2_%3").arg(word).arg(number).arg(day);
        const QString fullName = bill.FieldByName(QStringLiteral("FullName")).toString();
        const int room = bill.FieldByName(QStringLiteral("RoomNumber")).toInt();
        const QString reference = folioId > 0 ? TString::FormatCompleteNumber(Folio->Properties().ReferenceNumber(),
                                                                              Folio->Properties().GuestNumber(), false)
                                              : QString();
        // The calls that pass several strings to arg() fill all places in one pass, so a percent
        // sign followed by a digit in a guest or hotel name stays as text. That is why the room
        // number is turned into a string first.
        switch (folioType) {
        case ftSales:
            subject = QStringLiteral("%1 from %2").arg(start, hotel);
            break;
        case ftInvoice:
            subject = fullName.isEmpty() ? QStringLiteral("%1 from %2").arg(start, hotel)
                                         : QStringLiteral("%1 for %2 from %3").arg(start, fullName, hotel);
            break;
        case ftRoom:
        case ftHall:
            // Name and room are each optional, which gives four wordings. A room below 1 is left
            // out.
            if (!fullName.isEmpty())
                subject = room < 1
                              ? QStringLiteral("%1 for %2 on Ref: %3 from %4").arg(start, fullName, reference, hotel)
                              : QStringLiteral("%1 for %2 on Ref: %3 Room: %4 from %5")
                                    .arg(start, fullName, reference, QString::number(room), hotel);
            else
                subject = room < 1 ? QStringLiteral("%1 on Ref: %2 from %3").arg(start, reference, hotel)
                                   : QStringLiteral("%1 on Ref: %2 Room: %3 from %4")
                                         .arg(start, reference, QString::number(room), hotel);
            break;
        // Table folios use the restaurant reference rather than the one formatted above.
        case ftTable:
            subject = QStringLiteral("%1 for Ref: %2 Table/Chair: %3 from %4")
                          .arg(start, TString::FormatReferenceNumber(Folio->RestReferenceNumber()),
                               TableChairText(Folio->TableNumber(), Folio->ChairNumber()), hotel);
            break;
        default:
            subject = start;
        }
    } else if (folioId > 0) {
        const QString word = folioType == ftSales ? QStringLiteral("Sales")
                             : folioType == ftInvoice || folioType == ftRoom || folioType == ftHall
                                     || folioType == ftTable
                                 ? QStringLiteral("Invoice")
                                 : QString();
        // The hotel name goes in last, so nothing in it can be taken for a place still to be
        // filled.
        subject = QStringLiteral("%1 %2 from %3").arg(word).arg(folioId).arg(hotel);
        fileBase = QStringLiteral("%1_%2_%3").arg(word).arg(folioId).arg(day);
    } else {
        return;
    }
    // These characters are not allowed in Windows file names. The slash matters most, since the
    // short date format may contain it and would otherwise split the name into folders.
    static const QRegularExpression invalid(QStringLiteral("[\\\\/:*?\"<>|]"));
    // Does its own Edit and Post, so it is called before the Edit below.
    SetPayerMail();
    bill.Edit();
    // The bill's PDF lives in a folder of the program's user only: a name others can
    // guess in the shared temporary folder could be a link planted beforehand.
    const QString folder = PrivateTemporaryFolder(QStringLiteral("bills"));
    // Only the file name is cleaned, on a copy, so the separators in the folder path survive.
    // Without a folder the field is set to an empty text.
    bill.SetFieldByName(QStringLiteral("MailFileName"),
                        folder.isEmpty()
                            ? QString()
                            : folder + QLatin1Char('/') + QString(fileBase).replace(invalid, QStringLiteral("_")));
    bill.SetFieldByName(QStringLiteral("MailSubject"), subject);
    bill.Post();
}

void TReceiptMX::SetPayerMail()
{
    // A bill paid later goes to the payer's invoice address.
    TBasicClient& bill = BillCD();
    const int customer = bill.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    // Without a customer, or without a ledger or voucher amount, the Email from the header stays.
    // Both flags must be on the bill row before this is called.
    if (customer < 1
        || (!bill.FieldByName(QStringLiteral("Ledger")).toBool()
            && !bill.FieldByName(QStringLiteral("Voucher")).toBool()))
        return;
    const QString mail = TMailAddressService::Get()->GetMailAddress(customer, maInvoiceMail);
    // A customer without an invoice address also keeps the Email already there.
    if (mail.isEmpty())
        return;
    bill.Edit();
    bill.SetFieldByName(QStringLiteral("Email"), mail);
    bill.Post();
}

// Scales payments so that they match the wares in proportion. With lines of 60 and 30, a saldo of
// 10 and wares of 200, the divisor is 100, and the lines become 60 x 200 / 100 = 120 and 60.
void TReceiptMX::AdjustForeignPayments(TCurrency ASaldo, TCurrency AWaresTotal)
{
    if (FExchangeActive != ynYes)
        return;
    TBasicClient& payments = PaymentCD();
    // The sum needs a pass of its own, because the second pass overwrites the Totals it is made
    // from.
    TCurrency sum;
    for (payments.First(); !payments.Eof(); payments.Next())
        sum = sum + Money(payments, QStringLiteral("Total"));
    const TCurrency divisor = sum + ASaldo;
    // Guards the division, and keeps the payments from being scaled to zero when there are no
    // wares.
    if (AWaresTotal == TCurrency() || divisor == TCurrency())
        return;
    for (payments.First(); !payments.Eof(); payments.Next()) {
        // Lines that carry their own foreign amount keep their Total, though it did count in the
        // divisor.
        if (Money(payments, QStringLiteral("ExchangeAmount")) != TCurrency())
            continue;
        const TCurrency total = Money(payments, QStringLiteral("Total"));
        payments.Edit();
        payments.SetFieldByName(
            QStringLiteral("Total"),
            AsMoney(
                total.Mul(TDecimal::FromParts(AWaresTotal.Units(), 4)).Div(TDecimal::FromParts(divisor.Units(), 4))));
        payments.Post();
    }
}

// Confirms or withdraws the Creditor flag of the header. It stands only when the bill has a
// customer, an owner payment ware is set up and a payment line uses that ware.
void TReceiptMX::ApplyOwnerSettlement()
{
    TBasicClient& bill = BillCD();
    if (!bill.FieldByName(QStringLiteral("Creditor")).toBool())
        return;
    const int ownerWare = bill.FieldByName(QStringLiteral("CustomerNumber")).toInt() > 0
                              ? THotelSetupTX::SettingInt(hsOwnerCreditorPayment, 0)
                              : 0;
    bill.Edit();
    if (ownerWare > 0 && PaymentCD().Locate(QStringLiteral("WareNumber"), {ownerWare})) {
        QString subject = bill.FieldByName(QStringLiteral("MailSubject")).toString();
        // Replaces the first "Bill" only: "BillNo. 12" becomes "Owner Settlement No. 12". A
        // subject without that word is kept.
        const qsizetype at = subject.indexOf(QLatin1String("Bill"));
        if (at >= 0)
            subject = subject.left(at) + QStringLiteral("Owner Settlement ") + subject.mid(at + 4);
        bill.SetFieldByName(QStringLiteral("MailSubject"), subject);
        bool number = false;
        // The second address line counts as a room only when its whole trimmed text is a positive
        // number: " 204 " gives 204, while "Apt 204" gives nothing. A room already on the bill is
        // not replaced.
        const int room = bill.FieldByName(QStringLiteral("Address2")).toString().trimmed().toInt(&number);
        if (bill.FieldByName(QStringLiteral("RoomNumber")).toInt() == 0 && number && room > 0)
            bill.SetFieldByName(QStringLiteral("RoomNumber"), room);
    } else {
        bill.SetFieldByName(QStringLiteral("Creditor"), false);
    }
    bill.Post();
}

} // namespace vendrix
