/*
 * Works out one day's cash box figures (sales, discounts, VAT, payments, grand totals and other
 * counters) into six row sets keyed by CashBoxNumber. Fill empties and seeds them through
 * SetupDataSet, then runs one filler per subject, each reading a query for FromDate and adding to
 * the row of the box. Row finds or appends that row and leaves the cursor on it; Add, Count and
 * AddTo then change whatever row is current, so the two steps belong together. VAT takes a detour:
 * lines are gathered per receipt in FReceiptVat and rounded and posted only once all sales are
 * read. Afterwards SetDataFilter can narrow all six sets to one box.
 */
#include "cashbox/fiscal/CashBoxComponent.h"

#include "cashbox/fiscal/AuditLogFX.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCashBoxComponent");

TFieldDef Field(const char* AName, TFieldType AType, int ASize = 0)
{
    TFieldDef def;
    def.Name = QLatin1String(AName);
    def.DataType = AType;
    def.Size = ASize;
    // Only the money type is flagged as currency; AppendZeroed relies on the same type test to
    // tell amounts from counters.
    def.Currency = AType == ftBCD;
    return def;
}

// Size 4 matches the four decimals TCurrency works with, so sums are not cut when stored.
TFieldDef Money(const char* AName)
{
    return Field(AName, ftBCD, 4);
}

// Every row set starts with these two fields: Row, the Locate calls and SetDataFilter all look for
// CashBoxNumber by name.
QList<TFieldDef> BoxFields()
{
    return {Field("CashBoxNumber", ftInteger), Field("CashBoxName", ftString, 50)};
}

// The names must stay those VatColumn builds, VAT0 for no known rate and VAT1 to VAT5 for the five
// settings. Only the sales and discount sets carry these columns; FVAT holds a row per rate
// instead.
QList<TFieldDef> VatFields()
{
    QList<TFieldDef> fields;
    for (const char* name : {"VAT0", "VAT1", "VAT2", "VAT3", "VAT4", "VAT5"})
        fields << Money(name);
    return fields;
}

// A new row's counters and amounts start at 0.
void AppendZeroed(TRowSet& ARows)
{
    // Leaves the new row open, so the caller sets its key fields and must Post.
    ARows.Append();
    // Text and floating-point fields are left unset. The zeros matter because AddTo reads the old
    // value before adding to it.
    for (int i = 0; i < ARows.FieldCount(); ++i) {
        const TFieldDef& def = ARows.FieldDefs(i);
        if (def.DataType == ftBCD)
            ARows.SetFieldValue(i, QVariant::fromValue(TCurrency()));
        else if (def.DataType == ftInteger)
            ARows.SetFieldValue(i, 0);
    }
}

TCurrency Amount(const TDataSet& ARows, const QString& AField)
{
    // A null or unreadable value counts as 0.
    return TCurrency::VarToCurrencyDef(ARows.FieldByName(AField), TCurrency());
}

// The current row of a statement's result, its fields found by name once and
// read by their place after: a day's thousands of rows are read without a
// search per value.
class TSourceRow {
public:
    explicit TSourceRow(const TDataSet& ARows) : FRows(ARows) {}
    QVariant operator[](const char* AField) const
    {
        for (const auto& [name, index] : FIndexes)
            if (name == AField)
                return index < 0 ? QVariant() : FRows.FieldValue(index);
        const int index = FRows.FieldIndex(QLatin1String(AField));
        // A missing field is remembered too, with index -1, so it is searched for once and then
        // reads as an invalid value, which Int and Money turn into 0.
        FIndexes.push_back({AField, index});
        return index < 0 ? QVariant() : FRows.FieldValue(index);
    }
    int Int(const char* AField) const { return (*this)[AField].toInt(); }
    TCurrency Money(const char* AField) const { return TCurrency::VarToCurrencyDef((*this)[AField], TCurrency()); }

private:
    const TDataSet& FRows;
    mutable std::vector<std::pair<const char*, int>> FIndexes;
};

} // namespace

TCashBoxComponent::TCashBoxComponent()
{
    // The rate of each slot as a number, whichever decimal sign the setting was
    // written with ("25,00" as the hotel's set-up keeps it, "12.5"); 0 for none.
    for (TSetting setting : {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5}) {
        bool number = false;
        const double rate =
            THotelSetupTX::Setting(setting, 0).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        // An empty or unreadable setting still takes its place as 0.0: the position in FVatRates
        // is the slot number less one, and leaving one out would shift every later rate to the
        // wrong column.
        FVatRates << (number ? rate : 0.0);
    }
}

TCashBoxComponent::~TCashBoxComponent() = default;

// A negative number means no particular hotel: SetupDataSet then puts no hotel condition on the
// boxes, and the Norwegian setting is read for 0. The flag decides between incomplete sales and
// proforma receipts and whether payments are split by user, so this has to be called before Fill.
void TCashBoxComponent::SetHotelCustomerNumber(int AValue)
{
    FHotelCustomerNumber = AValue;
    FNorwegian = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, std::max(AValue, 0));
}

// Compares with a tolerance because both rates are floating-point. With settings 25 and 12.5, a
// line at 12.499 gives VAT2 (difference 0.001), while 0 or an unknown 7 falls through to VAT0. If
// two slots hold the same rate the first one takes all its lines.
QString TCashBoxComponent::VatColumn(double ARate) const
{
    // The slot's column, which the layout captions by that slot's setting.
    for (int i = 0; i < FVatRates.size(); ++i)
        if (FVatRates[i] != 0 && qAbs(FVatRates[i] - ARate) < 0.005)
            return QStringLiteral("VAT%1").arg(i + 1);
    return QStringLiteral("VAT0");
}

// Fixed, untranslated names for PaymentTypeStr, found by using the type's number as index: the
// order of the list is its meaning, and a new name may only go at the end. A number outside the
// list gives an empty string.
QString TCashBoxComponent::PaymentTypeName(int APaymentType)
{
    static const char* const names[] = {"NotDefined",
                                        "Ledger",
                                        "Voucher",
                                        "Cash",
                                        "CreditCard",
                                        "Transfer",
                                        "Currency",
                                        "Other",
                                        "SMS",
                                        "Cash+",
                                        "Checkin deposit",
                                        "Wanted deposit",
                                        "Received deposit",
                                        "Expenses",
                                        "Creditor",
                                        "Gift Cert. Redeem",
                                        "Gift Cert. Cancel",
                                        "Gift Cert. Issue",
                                        "Orvanta Payment Card",
                                        "Acc. Receivable",
                                        "No credit",
                                        "Bonus"};
    return APaymentType >= 0 && APaymentType < int(std::size(names)) ? QLatin1String(names[APaymentType]) : QString();
}

// The wording for the user, translated at each call and indexed like PaymentTypeName, so both
// lists must keep the same order and length. Here a number outside the list is shown as the number
// itself, so 40 gives "40".
QString TCashBoxComponent::PaymentTypeText(int APaymentType)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("TCashBoxComponent", "Not defined"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Ledger"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Voucher"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Cash"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Card"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Transfer"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Currency"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Other"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "SMS"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Tips"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Check-in deposit"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Wanted deposit"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Received deposit"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Expenses"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Creditor"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Gift certificate redeemed"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Gift certificate cancelled"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Gift certificate issued"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Payment card"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Accounts receivable"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "No credit"),
                                        QT_TRANSLATE_NOOP("TCashBoxComponent", "Bonus")};
    return APaymentType >= 0 && APaymentType < int(std::size(names))
               ? QCoreApplication::translate("TCashBoxComponent", names[APaymentType])
               : QString::number(APaymentType);
}

// Prepares everything the fillers rely on: the boxes that may appear, empty row sets, and a zero
// row per box where the report needs one even on a day without movement. It can be called again
// for another day or hotel.
void TCashBoxComponent::SetupDataSet()
{
    if (!FBoxes)
        FBoxes = std::make_unique<TCashBoxFX>();
    FBoxes->Close();
    FBoxes->ClearValues(true);
    // Forces DayPayments to read again: its own check only sees a change of day, not payments
    // booked since the last Fill.
    FPayments.reset();
    FBoxes->WhereSQL().Clear();
    FBoxes->ExcludeSystem();
    if (!IncludeDeleted)
        FBoxes->SelectOnlyActive();
    if (FHotelCustomerNumber >= 0)
        FBoxes->Properties().SetFK_CustomerHotel(FHotelCustomerNumber);
    FBoxes->OrderById();
    FBoxes->Open();
    // The fields are defined once per component; later calls only empty the rows.
    if (!FCreated) {
        QList<TFieldDef> sales = BoxFields();
        sales << Field("WareGroupNumber", ftInteger) << Field("WareGroupName", ftString, 30) << Money("GoodsAmount")
              << Field("GoodsPieces", ftInteger) << Money("ServicesAmount") << Field("ServicesPieces", ftInteger)
              << VatFields() << Money("ReturnsAmount") << Field("ReturnsPieces", ftInteger)
              << Field("ExternalCashBoxCode", ftString, 50);
        FSales.SetFields(sales);
        QList<TFieldDef> discounts = BoxFields();
        discounts << Money("Amount") << Field("Pieces", ftInteger) << VatFields() << Money("ReturnsAmount")
                  << Field("ReturnsPieces", ftInteger);
        FDiscounts.SetFields(discounts);
        QList<TFieldDef> payment = BoxFields();
        payment << Field("PaymentTypeId", ftInteger) << Field("PaymentTypeStr", ftString, 100)
                << Field("PaymentPieces", ftInteger) << Money("PaymentAmount")
                << Field("PaymentReturnPieces", ftInteger) << Money("PaymentReturnAmount")
                << Money("PaymentAmountTotal") << Field("UserIdNumber", ftInteger) << Field("UserIdCode", ftString, 20)
                << Field("PaymentTypeText", ftString, 100);
        FPayment.SetFields(payment);
        QList<TFieldDef> other = BoxFields();
        other << Field("CashReceipt", ftInteger) << Field("CashBoxOpening", ftInteger)
              << Field("IncompleteSales", ftInteger) << Money("IncompleteSalesAmount")
              << Field("ReceiptCopiesNumber", ftInteger) << Money("ReceiptCopiesAmount") << Money("PettyCash")
              << Field("ProformaReceiptsNumber", ftInteger) << Money("ProformaReceiptsAmount")
              << Field("Tips", ftInteger) << Money("TipsAmount") << Field("CreditSales", ftInteger)
              << Money("CreditSalesAmount") << Field("ReturnReceipts", ftInteger) << Money("ReturnReceiptsAmount")
              << Field("LineDeletions", ftInteger) << Money("LineDeletionsAmount") << Field("VoidReceipts", ftInteger)
              << Money("VoidReceiptsAmount") << Field("BillCancellations", ftInteger)
              << Money("BillCancellationsAmount") << Field("CreditNotes", ftInteger) << Money("CreditNotesAmount");
        FOther.SetFields(other);
        QList<TFieldDef> grand = BoxFields();
        grand << Money("SaleAmount") << Money("ReturnAmount");
        FGrandTotal.SetFields(grand);
        QList<TFieldDef> vat = BoxFields();
        vat << Field("VATCode", ftString, 20) << Field("VATPercent", ftFloat) << Money("AmountExtVAT")
            << Money("VATAmount");
        FVAT.SetFields(vat);
        FCreated = true;
    }
    for (TRowSet* rows : {&FSales, &FPayment, &FDiscounts, &FOther, &FGrandTotal, &FVAT}) {
        // A filter left from the last report would hide the other boxes' rows from the Locate
        // calls of the fillers.
        rows->SetFiltered(false);
        rows->EmptyDataSet();
    }
    FFilterBox = -1;
    FBoxNames.clear();
    FReceiptVat.clear();
    for (FBoxes->First(); !FBoxes->Eof(); FBoxes->Next()) {
        const int box = FBoxes->FieldByName(QStringLiteral("PK_CashBox")).toInt();
        const QString name = FBoxes->FieldByName(QStringLiteral("Name")).toString();
        // From here on this map is the list of boxes in the report: Listed and Row test against
        // it, and new rows take their box name from it. It must be filled before the Row calls
        // below.
        FBoxNames.insert(box, name);
        // Sales and payments get no rows here, since their keys also need a ware group or payment
        // type, known only from the day's lines.
        for (TRowSet* rows : {&FDiscounts, &FOther, &FGrandTotal}) {
            AppendZeroed(*rows);
            rows->SetFieldByName(QStringLiteral("CashBoxNumber"), box);
            rows->SetFieldByName(QStringLiteral("CashBoxName"), name);
            rows->Post();
        }
        // Every rate of the hotel has its VAT row, 0 on a day without sales.
        for (int i = 0; i < FVatRates.size(); ++i)
            if (FVatRates[i] != 0)
                Row(FVAT, box, {QStringLiteral("VATCode"), QStringLiteral("VATPercent")},
                    {QStringLiteral("VAT%1").arg(i + 1), FVatRates[i]});
    }
    // Row writes the box name into each row it appends, but the VAT set carries none, so it is
    // blanked again; PostReceiptVat does the same for rows it adds later.
    for (FVAT.First(); !FVAT.Eof(); FVAT.Next()) {
        FVAT.Edit();
        FVAT.SetFieldByName(QStringLiteral("CashBoxName"), QString());
        FVAT.Post();
    }
}

bool TCashBoxComponent::Listed(int ABox) const
{
    return FBoxNames.contains(ABox);
}

// Puts the cursor on the row with this box and these key values, appending a zeroed one if there
// is none. False means the box is not in the report and the cursor has not been moved, so callers
// must not go on to Add or Count. AKeys and AValues run in parallel, for example PaymentTypeId and
// UserIdNumber with the type and the user.
bool TCashBoxComponent::Row(TRowSet& ADataSet, int ABox, const QStringList& AKeys, const QVariantList& AValues)
{
    if (!Listed(ABox))
        return false;
    const QString keys = (QStringList{QStringLiteral("CashBoxNumber")} + AKeys).join(QLatin1Char(';'));
    const QVariantList values = QVariantList{ABox} + AValues;
    if (ADataSet.Locate(keys, values))
        return true;
    AppendZeroed(ADataSet);
    ADataSet.SetFieldByName(QStringLiteral("CashBoxNumber"), ABox);
    ADataSet.SetFieldByName(QStringLiteral("CashBoxName"), FBoxNames.value(ABox));
    for (int i = 0; i < AKeys.size(); ++i)
        ADataSet.SetFieldByName(AKeys[i], AValues[i]);
    ADataSet.Post();
    return true;
}

// Adds all given amounts and pieces to the current row in one edit, so they are posted together or
// not at all. The caller must have placed the cursor with Row or Locate.
void TCashBoxComponent::AddTo(TRowSet& ADataSet, std::initializer_list<std::pair<QString, TCurrency>> AAmounts,
                              std::initializer_list<std::pair<QString, qint64>> APieces)
{
    ADataSet.Edit();
    for (const auto& [field, amount] : AAmounts)
        ADataSet.SetFieldByName(field, QVariant::fromValue(Amount(ADataSet, field) + amount));
    for (const auto& [field, pieces] : APieces) {
        int sum = 0;
        // The second test catches a count that does not fit an int before adding: 4294967297
        // becomes 1 when narrowed, which adds without overflow, yet differs from the original.
        if (qAddOverflow(ADataSet.FieldByName(field).toInt(), int(pieces), &sum) || pieces != qint64(int(pieces))) {
            // Drops the amounts already set in this edit too, so the row keeps its former figures
            // when the exception leaves.
            ADataSet.Cancel();
            throw EOrvantaException(kClass, QStringLiteral("Count"),
                                    QStringLiteral("Integer overflow in %1").arg(field));
        }
        ADataSet.SetFieldByName(field, sum);
    }
    ADataSet.Post();
}

void TCashBoxComponent::Add(TRowSet& ADataSet, const QString& AField, const TCurrency& AAmount)
{
    AddTo(ADataSet, {{AField, AAmount}});
}

void TCashBoxComponent::Count(TRowSet& ADataSet, const QString& AField, qint64 APieces)
{
    AddTo(ADataSet, {}, {{AField, APieces}});
}

void TCashBoxComponent::SetDataFilter(int ACashBoxNumber)
{
    FFilterBox = ACashBoxNumber;
    for (TRowSet* rows : {&FSales, &FDiscounts, &FOther, &FPayment, &FGrandTotal, &FVAT}) {
        // The position is looked up for each set and captured by value, as the filter runs later,
        // whenever rows are read.
        const int field = rows->FieldIndex(QStringLiteral("CashBoxNumber"));
        rows->SetFilter([field, ACashBoxNumber](const QVariantList& AValues) {
            return AValues.value(field).toInt() == ACashBoxNumber;
        });
        rows->SetFiltered(true);
    }
}

void TCashBoxComponent::ClearDataFilter()
{
    FFilterBox = -1;
    for (TRowSet* rows : {&FSales, &FDiscounts, &FOther, &FPayment, &FGrandTotal, &FVAT}) {
        rows->SetFiltered(false);
        rows->SetFilter({});
    }
}

// The order matters at three places. SetupDataSet comes first, as every filler needs its box list
// and empty sets. GrandTotalData must precede SalesDiscountData, because it overwrites the totals
// that the sales are then added to. SetIndex comes last, when all rows are in.
void TCashBoxComponent::Fill()
{
    SetupDataSet();
    GrandTotalData();
    SalesDiscountData();
    CashReceiptsData();
    CashBoxOpening();
    IncompleteSales();
    LineDeletions();
    Corrections();
    ReceiptsCopyAmount();
    PettyCash();
    Proforma();
    PaymentData();
    SetIndex();
}

void TCashBoxComponent::SetIndex()
{
    FSales.AddIndex(QStringLiteral("Report"), QStringLiteral("CashBoxNumber;WareGroupNumber"));
    FSales.SetIndexName(QStringLiteral("Report"));
    for (TRowSet* rows : {&FDiscounts, &FOther, &FPayment, &FVAT}) {
        rows->AddIndex(QStringLiteral("Report"), QStringLiteral("CashBoxNumber"));
        rows->SetIndexName(QStringLiteral("Report"));
    }
    // The fillers leave the cursors on whatever row they touched last; a reader should start at
    // the first row in report order.
    for (TRowSet* rows : {&FSales, &FDiscounts, &FOther, &FPayment, &FVAT})
        rows->First();
}

void TCashBoxComponent::GrandTotalData()
{
    // Everything before the day; the sales filler adds the day.
    TCashBoxGrandTotalFX totals;
    // Asks for the totals up to the day before: for 10 March, up to and including 9 March.
    // Including the day itself would count its sales twice.
    totals.SelectForCashBoxReport(FromDate.addDays(-1), -1);
    totals.Open();
    for (totals.First(); !totals.Eof(); totals.Next()) {
        FAnyData = true;
        const int box = totals.FieldByName(QStringLiteral("FK_CashBoxId")).toInt();
        // Does not go through Row, so a box with earlier totals that is not in the box list still
        // gets a row here, named from the totals.
        if (!FGrandTotal.Locate(QStringLiteral("CashBoxNumber"), {box})) {
            AppendZeroed(FGrandTotal);
            FGrandTotal.SetFieldByName(QStringLiteral("CashBoxNumber"), box);
            FGrandTotal.SetFieldByName(QStringLiteral("CashBoxName"), totals.FieldByName(QStringLiteral("Name")));
            FGrandTotal.Post();
        }
        FGrandTotal.Edit();
        // Set, not added: these are the opening figures, on which AddSale and the discounts build.
        for (const char* field : {"SaleAmount", "ReturnAmount"})
            FGrandTotal.SetFieldByName(QLatin1String(field), QVariant::fromValue(Amount(totals, QLatin1String(field))));
        FGrandTotal.Post();
    }
}

// Sorts the day's lines into tips, discounts and sales. Amounts arrive signed as sold: a sale line
// of 100 is 100, its return -100, a discount of 10 on the sale -10 and on the return 10. After the
// lines come the package sales, and then the VAT of both.
void TCashBoxComponent::SalesDiscountData()
{
    TAuditLogFX sales;
    sales.SelectForSales(-1, FromDate);
    sales.Open();
    const TSourceRow row(sales);
    QSet<QPair<int, int>> discounted; // box and receipt
    for (sales.First(); !sales.Eof(); sales.Next()) {
        // Set before the box is tested, so rows of a box outside the report count as data as well.
        FAnyData = true;
        const int box = row.Int("PK_CashBox");
        if (!Listed(box))
            continue;
        const bool isReturn = row.Int("IsReturn") == 1;
        const TCurrency price = row.Money("Price");
        const TCurrency vat = row.Money("VAT");
        // Pieces may be fractional in the query; each line is rounded to a whole number before
        // adding, so 1.5 counts as 2.
        const qint64 pieces = qRound64(row["Pieces"].toDouble());
        const double rate = row["VatValue"].toDouble();
        const QString vatColumn = VatColumn(rate);
        const int receipt = row.Int("FkInvoice");
        // A tip is the staff's, not a sale: PaymentData counts it.
        if (row.Int("Payment") == ptTips)
            continue;
        if (row.Int("WGPayment") == 5) {
            // A discount lowers the receipt's sale (or its refund) and its VAT;
            // a receipt with discounts on several rates is one discount.
            Row(FDiscounts, box);
            Add(FDiscounts, vatColumn, vat);
            if (isReturn) {
                // Discounts are shown as positive figures. For a sale's discount of 10 the price
                // is -10: Amount rises by 10 and SaleAmount falls by 10. For a return's the price
                // is 10: ReturnsAmount rises by 10 and ReturnAmount falls by 10.
                Add(FDiscounts, QStringLiteral("ReturnsAmount"), price);
                if (!discounted.contains({box, receipt}))
                    Count(FDiscounts, QStringLiteral("ReturnsPieces"), 1);
            } else {
                Add(FDiscounts, QStringLiteral("Amount"), -price);
                if (!discounted.contains({box, receipt}))
                    Count(FDiscounts, QStringLiteral("Pieces"), 1);
            }
            // Noted only after the tests above, so the first discount line of a receipt is counted
            // and its later ones only add their amounts.
            discounted.insert({box, receipt});
            Row(FGrandTotal, box);
            Add(FGrandTotal, isReturn ? QStringLiteral("ReturnAmount") : QStringLiteral("SaleAmount"),
                isReturn ? -price : price);
            // The discount is passed under its own group mark, since it belongs to no ware group;
            // SplitOverGroups later spreads its VAT over the groups of the receipt.
            AddReceiptVat(box, receipt, rate, price, vat, kDiscountGroup);
            continue;
        }
        AddSale(sales, box, isReturn, price, pieces);
        AddReceiptVat(box, receipt, rate, price, vat, row.Int("WareGroupNumber"));
    }
    // Must come before PostReceiptVat: packages feed the same receipt sums, and a receipt holding
    // both kinds of line has to be rounded as one.
    PackageSales();
    PostReceiptVat();
}

// Gathers the unrounded gross and VAT per box, receipt and VAT column. Rounding waits until the
// receipt is complete, because rounding every line would let the sum drift from the receipt's own
// VAT.
void TCashBoxComponent::AddReceiptVat(int ABox, int AReceipt, double ARate, const TCurrency& AAmount,
                                      const TCurrency& AVat, int AGroup)
{
    TReceiptVat& sum = FReceiptVat[{ABox, AReceipt, VatColumn(ARate)}];
    sum.Rate = ARate;
    sum.Gross += AAmount;
    sum.Vat += AVat;
    if (AGroup == kDiscountGroup) {
        // Already part of sum.Vat above; kept apart as well so that SplitOverGroups knows how much
        // to spread.
        sum.DiscountVat += AVat;
        return;
    }
    TGroupVat& group = sum.Groups[AGroup];
    group.Gross += AAmount;
    group.Vat += AVat;
}

namespace {

// APart / AWhole of AAmount, rounded half away from zero to the currency's 4 decimals.
TCurrency Share(const TCurrency& AAmount, const TCurrency& APart, const TCurrency& AWhole)
{
    qint64 product = 0;
    // If the product does not fit 64 bits the share is worked out in floating point, which may
    // lose the last digits of very large amounts but cannot overflow in the multiplication.
    if (__builtin_mul_overflow(AAmount.Units(), APart.Units(), &product))
        return TCurrency::FromUnits(qRound64(double(AAmount.Units()) * double(APart.Units()) / double(AWhole.Units())));
    qint64 whole = AWhole.Units();
    // Makes the divisor positive so the sign sits in the product alone. Integer division cuts
    // towards zero, so the return line adds half to the absolute value and puts the sign back.
    if (whole < 0) {
        whole = -whole;
        product = -product;
    }
    const qint64 half = whole / 2;
    return TCurrency::FromUnits(product >= 0 ? (product + half) / whole : -((-product + half) / whole));
}

} // namespace

// Spreads one receipt's VAT at one rate over its ware groups so that the parts add up to AVat
// exactly. With groups of gross 30 and 60, VAT 6 and 12, and a discount VAT of -1, the shares
// before rounding are 5.6667 and 11.3333, together 17.
void TCashBoxComponent::SplitOverGroups(int ABox, const QString& AColumn, const TReceiptVat& AReceipt,
                                        const TCurrency& AVat)
{
    // A receipt with only discounts at this rate has no group to carry the VAT; it then appears in
    // FVAT but in no sales row.
    if (AReceipt.Groups.isEmpty())
        return;
    TCurrency weight;
    for (const TGroupVat& group : AReceipt.Groups)
        weight += group.Gross;
    QMap<int, TCurrency> shares;
    TCurrency spread;
    for (auto it = AReceipt.Groups.cbegin(); it != AReceipt.Groups.cend(); ++it) {
        TCurrency own = it->Vat;
        // The weight can be 0 when a receipt's lines cancel out; the discount then cannot be
        // shared by gross, and the correction below gives it to the largest share.
        if (AReceipt.DiscountVat != TCurrency() && weight != TCurrency())
            own += Share(AReceipt.DiscountVat, it->Gross, weight);
        shares[it.key()] = own.RoundFiscal();
        spread += shares[it.key()];
    }
    // Shares rounded one by one need not add up to the rounded whole. If they come to 0.01 less
    // than AVat, the largest share takes the 0.01, where it shows least. Size is compared without
    // sign, so returns work alike, and among equals the lowest group number is chosen.
    if (spread != AVat) {
        auto largest = shares.begin();
        for (auto it = shares.begin(); it != shares.end(); ++it)
            if (qAbs(it->Units()) > qAbs(largest->Units()))
                largest = it;
        *largest += AVat - spread;
    }
    // AddSale has made a row for every group gathered here, so its VAT columns are completed in
    // place.
    for (auto it = shares.cbegin(); it != shares.cend(); ++it)
        if (FSales.Locate(QStringLiteral("CashBoxNumber;WareGroupNumber"), {ABox, it.key()}))
            Add(FSales, AColumn, it.value());
}

// Turns the gathered receipt sums into VAT rows and the VAT columns of the sales. It needs the
// rows AddSale made and empties FReceiptVat at the end, so it runs once per Fill, after all lines
// are read.
void TCashBoxComponent::PostReceiptVat()
{
    for (auto it = FReceiptVat.cbegin(); it != FReceiptVat.cend(); ++it) {
        const auto& [box, receipt, column] = it.key();
        Q_UNUSED(receipt);
        // Looks by code without the percentage, so a line at 24.998 finds the row seeded for 25;
        // with the percentage in the key it would get a row of its own. Each configured rate has
        // its row from SetupDataSet, so in effect only VAT0 is added here.
        if (!FVAT.Locate(QStringLiteral("CashBoxNumber;VATCode"), {box, column})) {
            if (!Row(FVAT, box, {QStringLiteral("VATCode"), QStringLiteral("VATPercent")}, {column, it->Rate}))
                continue;
            FVAT.Edit();
            FVAT.SetFieldByName(QStringLiteral("CashBoxName"), QString());
            FVAT.Post();
        }
        // Signed as sold: a return's and a discount's lines are negative.
        const TCurrency gross = it->Gross.RoundFiscal();
        const TCurrency vat = it->Vat.RoundFiscal();
        // The net amount is taken as the difference of the two rounded figures rather than rounded
        // itself, so net plus VAT always gives the gross again.
        AddTo(FVAT, {{QStringLiteral("AmountExtVAT"), gross - vat}, {QStringLiteral("VATAmount"), vat}});
        SplitOverGroups(box, column, it.value(), vat);
    }
    FReceiptVat.clear();
}

// Adds one line to its ware group's row and to the box's grand total. The VAT columns are left
// alone here; SplitOverGroups fills them per receipt. The box must be listed: otherwise Row
// appends nothing and the edit would land on whatever row is current. Both callers test that
// first.
void TCashBoxComponent::AddSale(const TDataSet& ALine, int ABox, bool AIsReturn, const TCurrency& AAmount,
                                qint64 APieces)
{
    const int group = ALine.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
    if (!FSales.Locate(QStringLiteral("CashBoxNumber;WareGroupNumber"), {ABox, group})) {
        Row(FSales, ABox, {QStringLiteral("WareGroupNumber")}, {group});
        FSales.Edit();
        // Taken from the first line of the group; later lines only add amounts and pieces.
        FSales.SetFieldByName(QStringLiteral("WareGroupName"), ALine.FieldByName(QStringLiteral("WareGroupName")));
        FSales.SetFieldByName(QStringLiteral("ExternalCashBoxCode"),
                              ALine.FieldByName(QStringLiteral("ExternalCashBoxCode")));
        FSales.Post();
    }
    Row(FGrandTotal, ABox);
    if (AIsReturn) {
        // Returns come in negative and are kept as positive figures in columns of their own: a
        // line of -50 with -1 piece adds 50 and 1.
        AddTo(FSales, {{QStringLiteral("ReturnsAmount"), -AAmount}}, {{QStringLiteral("ReturnsPieces"), -APieces}});
        Add(FGrandTotal, QStringLiteral("ReturnAmount"), -AAmount);
    } else {
        AddTo(FSales, {{QStringLiteral("GoodsAmount"), AAmount}}, {{QStringLiteral("GoodsPieces"), APieces}});
        Add(FGrandTotal, QStringLiteral("SaleAmount"), AAmount);
    }
}

// Adds the package lines, which come from the transactions instead of the audit log. That query
// does not say whether a line is a sale or a return, so the directions are read first and looked
// up by receipt and folio.
void TCashBoxComponent::PackageSales()
{
    QHash<QPair<int, int>, bool> returns; // receipt and folio
    {
        TAuditLogFX directions;
        directions.SelectForPackageDirections(FromDate);
        directions.Open();
        for (directions.First(); !directions.Eof(); directions.Next())
            returns.insert({directions.FieldByName(QStringLiteral("FkInvoice")).toInt(),
                            directions.FieldByName(QStringLiteral("FolioNumber")).toInt()},
                           directions.FieldByName(QStringLiteral("IsReturn")).toInt() == 1);
    }
    TTransactionFX packages(TXState::GetDefaultState());
    packages.SelectForBillSpecProduct(false, FromDate, -1);
    packages.Open();
    const TSourceRow row(packages);
    for (packages.First(); !packages.Eof(); packages.Next()) {
        FAnyData = true;
        const int box = row.Int("PK_CashBox");
        if (!Listed(box))
            continue;
        // A pair without a known direction gives false and is booked as a sale.
        const bool isReturn = returns.value({row.Int("FkInvoice"), row.Int("FolioNumber")});
        const TCurrency net = row.Money("PriceXVAT");
        const TCurrency vat = row.Money("PriceVat");
        // This query gives net and VAT apart, while AddSale and AddReceiptVat expect the gross.
        const TCurrency amount = net + vat;
        const qint64 pieces = qRound64(row["Pieces"].toDouble());
        const double rate = row["VatValue"].toDouble();
        AddSale(packages, box, isReturn, amount, pieces);
        AddReceiptVat(box, row.Int("FkInvoice"), rate, amount, vat, row.Int("WareGroupNumber"));
    }
}

// The day's payments are read once and shared by CashReceiptsData and PaymentData. The cursor is
// shared too, so each user starts again with First and they must not be nested.
TAuditLogFX& TCashBoxComponent::DayPayments()
{
    if (!FPayments || FPaymentsDay != FromDate) {
        FPayments = std::make_unique<TAuditLogFX>();
        FPayments->SelectForPayment(-1, FromDate);
        FPayments->Open();
        FPaymentsDay = FromDate;
    }
    return *FPayments;
}

void TCashBoxComponent::CashReceiptsData()
{
    // One count per sale receipt paid at the box, however many payment lines it has.
    TAuditLogFX& payments = DayPayments();
    const TSourceRow row(payments);
    QSet<QPair<int, int>> counted;
    for (payments.First(); !payments.Eof(); payments.Next()) {
        FAnyData = true;
        const int box = row.Int("PK_CashBox");
        const int receipt = row.Int("FkInvoice");
        // A receipt paid by no fiscal payment (a credit sale, a tip alone) is no
        // cash receipt.
        const auto type = TPaymentType(row.Int("Payment"));
        // The type is tested first, so Row moves the cursor only for lines that count, and it also
        // leaves the box's row current for the calls below.
        if (!FiscalPaymentTypes().Contains(type) || !Row(FOther, box))
            continue;
        // A credit note is counted apart (Corrections), a return with what it paid back.
        if (row.Int("CreditNote") == 1)
            continue;
        const bool isReturn = row.Int("IsReturn") == 1;
        // Stands before the test for a receipt already counted, since every payment line adds its
        // amount: a return paid back as 30 cash and 20 by card gives an amount of 50 but one
        // return receipt.
        if (isReturn)
            Add(FOther, QStringLiteral("ReturnReceiptsAmount"), row.Money("Amount"));
        if (counted.contains({box, receipt}))
            continue;
        counted.insert({box, receipt});
        Count(FOther, isReturn ? QStringLiteral("ReturnReceipts") : QStringLiteral("CashReceipt"), 1);
    }
}

void TCashBoxComponent::CashBoxOpening()
{
    TAuditLogFX openings;
    openings.SelectForCashBoxReportOther(cbotCashBoxOpening, FromDate);
    openings.Open();
    for (openings.First(); !openings.Eof(); openings.Next()) {
        FAnyData = true;
        // Value holds a number of openings, so it is added as such instead of counting rows.
        if (Row(FOther, openings.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            Count(FOther, QStringLiteral("CashBoxOpening"), openings.FieldByName(QStringLiteral("Value")).toLongLong());
    }
}

void TCashBoxComponent::IncompleteSales()
{
    // Norwegian tills report proforma receipts instead: of this method and Proforma exactly one
    // does its work, and the other's figures stay 0.
    if (FNorwegian)
        return;
    TAuditLogFX incomplete;
    incomplete.SelectForIncompleteSales(-1, FromDate);
    incomplete.Open();
    for (incomplete.First(); !incomplete.Eof(); incomplete.Next()) {
        FAnyData = true;
        if (!Row(FOther, incomplete.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        // The figures are set, not added, so a second row for the same box would replace the
        // first. LineDeletions, by contrast, adds its rows up.
        FOther.Edit();
        FOther.SetFieldByName(QStringLiteral("IncompleteSales"),
                              qRound(incomplete.FieldByName(QStringLiteral("Pieces")).toDouble()));
        FOther.SetFieldByName(QStringLiteral("IncompleteSalesAmount"),
                              QVariant::fromValue(Amount(incomplete, QStringLiteral("Amount"))));
        FOther.Post();
    }
}

void TCashBoxComponent::LineDeletions()
{
    TAuditLogFX deletions;
    deletions.SelectForLineDeletions(-1, FromDate);
    deletions.Open();
    for (deletions.First(); !deletions.Eof(); deletions.Next()) {
        FAnyData = true;
        if (!Row(FOther, deletions.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        Count(FOther, QStringLiteral("LineDeletions"), deletions.FieldByName(QStringLiteral("Pieces")).toLongLong());
        Add(FOther, QStringLiteral("LineDeletionsAmount"), Amount(deletions, QStringLiteral("Amount")));
    }
}

void TCashBoxComponent::Corrections()
{
    TAuditLogFX corrections;
    corrections.SelectForCorrections(FromDate);
    corrections.Open();
    for (corrections.First(); !corrections.Eof(); corrections.Next()) {
        FAnyData = true;
        if (!Row(FOther, corrections.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        // Holds the name of the counter; the amount's column is found by adding "Amount" to it.
        // The columns defined in SetupDataSet have to keep that pairing, as VoidReceipts with
        // VoidReceiptsAmount.
        QString field;
        switch (corrections.FieldByName(QStringLiteral("Kind")).toInt()) {
        case TAuditLogFX::ckVoid:
            field = QStringLiteral("VoidReceipts");
            break;
        case TAuditLogFX::ckBillCancellation:
            field = QStringLiteral("BillCancellations");
            break;
        // Any kind other than the two above is booked as a credit note, so a new kind needs its
        // own case here.
        default:
            field = QStringLiteral("CreditNotes");
        }
        Count(FOther, field, 1);
        Add(FOther, field + QStringLiteral("Amount"), Amount(corrections, QStringLiteral("Amount")));
    }
}

void TCashBoxComponent::ReceiptsCopyAmount()
{
    TAuditLogFX copies;
    copies.SelectForCashBoxReceiptsCopy(FromDate, -1);
    copies.Open();
    for (copies.First(); !copies.Eof(); copies.Next()) {
        FAnyData = true;
        if (!Row(FOther, copies.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        Count(FOther, QStringLiteral("ReceiptCopiesNumber"), 1);
        // The fiscal total is below 0 for money taken in, so a copied sale of 120 comes as -120
        // and is turned to show 120. A copied return lowers the sum.
        Add(FOther, QStringLiteral("ReceiptCopiesAmount"), -Amount(copies, QStringLiteral("FiscalTotal")));
    }
}

void TCashBoxComponent::PettyCash()
{
    TAuditLogFX petty;
    petty.SelectForCashBoxReportOther(cbotPettyCash, FromDate);
    petty.Open();
    for (petty.First(); !petty.Eof(); petty.Next()) {
        FAnyData = true;
        if (!Row(FOther, petty.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        // The value comes as text; one that cannot be read as an amount counts as 0. It is a
        // balance, not a movement, so it is set and the last row read for a box stands.
        const auto amount = TCurrency::FromString(petty.FieldByName(QStringLiteral("Value")).toString().trimmed());
        FOther.Edit();
        FOther.SetFieldByName(QStringLiteral("PettyCash"), QVariant::fromValue(amount.value_or(TCurrency())));
        FOther.Post();
    }
}

void TCashBoxComponent::Proforma()
{
    if (!FNorwegian)
        return;
    TAuditLogFX proforma;
    proforma.SelectForProforma(FromDate);
    proforma.Open();
    for (proforma.First(); !proforma.Eof(); proforma.Next()) {
        FAnyData = true;
        if (!Row(FOther, proforma.FieldByName(QStringLiteral("PK_CashBox")).toInt()))
            continue;
        Count(FOther, QStringLiteral("ProformaReceiptsNumber"), 1);
        // Turned like the receipt copies, so a proforma sale shows as a positive amount.
        Add(FOther, QStringLiteral("ProformaReceiptsAmount"), -Amount(proforma, QStringLiteral("FiscalTotal")));
    }
}

// Sorts the day's payment lines into tips, credit sales and real payments; only the last get rows
// in FPayment, one per box and type, and for Norway also per user.
void TCashBoxComponent::PaymentData()
{
    TAuditLogFX& payments = DayPayments();
    const TSourceRow row(payments);
    QSet<QPair<int, int>> tipped, credited; // box and receipt
    for (payments.First(); !payments.Eof(); payments.Next()) {
        FAnyData = true;
        const int box = row.Int("PK_CashBox");
        const int type = row.Int("Payment");
        const int user = row.Int("UserIdNumber");
        const int receipt = row.Int("FkInvoice");
        // A tip is posted as money paid out to the staff against the tender that
        // took it: its own positive figure, never a payment.
        if (type == ptTips) {
            if (Row(FOther, box)) {
                Add(FOther, QStringLiteral("TipsAmount"), row.Money("Amount"));
                // Every line adds its amount, but a receipt is counted once, even if its tip was
                // split over several lines.
                if (!tipped.contains({box, receipt}))
                    Count(FOther, QStringLiteral("Tips"), 1);
                tipped.insert({box, receipt});
            }
            continue;
        }
        // Charged to a room, the ledger or an invoice: the sale is owed, not paid.
        // A transfer's shown line is the folio's credit, where a tender's shown
        // line is its debit, so the two read with opposite signs.
        if (type == ptTransfer || type == ptLedger || type == ptAccountReceivable) {
            if (Row(FOther, box)) {
                const TCurrency owed = row.Money("Amount");
                // A transfer of 80 comes as 80 and a ledger charge of 80 as -80; both add 80 to
                // the credit sales.
                Add(FOther, QStringLiteral("CreditSalesAmount"), type == ptTransfer ? owed : -owed);
                if (!credited.contains({box, receipt}))
                    Count(FOther, QStringLiteral("CreditSales"), 1);
                credited.insert({box, receipt});
            }
            continue;
        }
        // The same keys serve the Locate and the Row below and must agree, or a row would be
        // appended again for every line.
        QStringList keys{QStringLiteral("PaymentTypeId")};
        QVariantList values{type};
        if (FNorwegian) {
            keys << QStringLiteral("UserIdNumber");
            values << user;
        }
        // Looked up before Row is called because Row returns true for a found and a new row alike,
        // and only a new one needs its names filled in. When found, the cursor already stands on
        // the row for AddTo.
        const bool known = Listed(box)
                           && FPayment.Locate(
                               (QStringList{QStringLiteral("CashBoxNumber")} + keys).join(QLatin1Char(';')),
                               QVariantList{box} + values);
        if (!known) {
            if (!Row(FPayment, box, keys, values))
                continue;
            FPayment.Edit();
            FPayment.SetFieldByName(QStringLiteral("PaymentTypeStr"),
                                    FNorwegian ? QString::number(TCashBoxFX::PaymentTypeCodes(TPaymentType(type)))
                                               : PaymentTypeName(type));
            FPayment.SetFieldByName(QStringLiteral("PaymentTypeText"), PaymentTypeText(type));
            if (FNorwegian)
                FPayment.SetFieldByName(QStringLiteral("UserIdCode"), row["UserIdCode"]);
            FPayment.Post();
        }
        // The type's own lines of the receipt, counted as the fiscal total counts
        // them (above 0 paid out): paid in for a sale, out for a return.
        const TCurrency amount = row.Money("Amount");
        // What was paid in less what was paid out is the type's total.
        if (row.Int("IsReturn") == 1)
            AddTo(FPayment,
                  {{QStringLiteral("PaymentReturnAmount"), amount}, {QStringLiteral("PaymentAmountTotal"), -amount}},
                  {{QStringLiteral("PaymentReturnPieces"), 1}});
        else
            AddTo(FPayment,
                  {{QStringLiteral("PaymentAmount"), -amount}, {QStringLiteral("PaymentAmountTotal"), -amount}},
                  {{QStringLiteral("PaymentPieces"), 1}});
    }
}

} // namespace vendrix
