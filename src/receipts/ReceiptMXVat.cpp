// The VAT lines of a receipt and the bill's net and VAT totals. Every amount is
// summed as TCurrency; the dataset's float fields receive the exact value of the
// sum (never a sum of floats).

#include "receipts/ReceiptMX.h"

#include "core/Log.h"
#include "data/sets/ExtQuery.h"
#include "folio/store/AccountVatGroupFX.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const QString kVatValue = QStringLiteral("VatValue");
const QString kPkTaxGroup = QStringLiteral("PkTaxGroup");
const QString kPriceExclVat = QStringLiteral("PriceExclVat");
const QString kVatResult = QStringLiteral("VatResult");
const QString kResultPrice = QStringLiteral("ResultPrice");
const QString kVatIndex = QStringLiteral("VatValueOrder");

TCurrency Money(const TDataSet& ADataset, const QString& AField)
{
    return TCurrency::VarToCurrencyDef(ADataset.FieldByName(AField), TCurrency());
}

QVariant AsMoney(TCurrency AValue) { return QVariant::fromValue(AValue); }
// A float field holds the exact value of a money amount.
QVariant AsFloat(TCurrency AValue) { return AValue.ToDouble(); }

TDataSet& Groups() { return TAccountVatGroupFX::Shared().ActiveDataset(); }

// The account VAT group's row in the shared list; false when it is unknown.
bool LocateGroup(int APkGroup) { return Groups().Locate(QStringLiteral("PkAccountVatGroup"), {APkGroup}); }

void FillVatLine(TBasicClient& AVatCD, const QVariant& ARate, int APkGroup)
{
    AVatCD.SetFieldByName(kVatValue, ARate);
    AVatCD.SetFieldByName(kPkTaxGroup, APkGroup);
    if (LocateGroup(APkGroup)) {
        const TDataSet& groups = Groups();
        const int profile = groups.FieldByName(QStringLiteral("Profile")).toInt();
        AVatCD.SetFieldByName(QStringLiteral("OrderNumber"), groups.FieldByName(QStringLiteral("OrderNumber")));
        AVatCD.SetFieldByName(QStringLiteral("Profile"), profile);
        AVatCD.SetFieldByName(QStringLiteral("Description"), groups.FieldByName(QStringLiteral("Description")));
        AVatCD.SetFieldByName(QStringLiteral("Split"), profile == 2 ? 1 : 0);
    }
}

void OrderVatLines(TBasicClient& AVatCD)
{
    if (!AVatCD.IndexExists(kVatIndex))
        AVatCD.AddIndex(kVatIndex, QStringLiteral("VatValue;OrderNumber"));
    AVatCD.SetIndexName(kVatIndex);
}

QString Fixed(TCurrency AValue, int ADecimals) { return QString::number(AValue.Round(ADecimals).ToDouble(), 'f', ADecimals); }

// The cents of an amount at two decimals, as a number 0 to 99.
int Cents(TCurrency AAmount)
{
    const std::int64_t units = AAmount.Round(2).Units();
    return static_cast<int>(((units < 0 ? -units : units) / 100) % 100);
}

} // namespace

void TReceiptMX::AppendVatLine(TCurrency ARate, int APkGroup)
{
    TBasicClient& vat = VatCD();
    vat.Append();
    FillVatLine(vat, AsFloat(ARate), APkGroup);
}

TTransactionFX& TReceiptMX::TaxQuery()
{
    if (!FTaxQuery)
        FTaxQuery = std::make_unique<TTransactionFX>(FState);
    return *FTaxQuery;
}

void TReceiptMX::SelectTaxLines(int AFolioId, int ACurrency, int AInvoiceKey)
{
    TTransactionFX& query = TaxQuery();
    query.Close();
    query.SelectTax(AFolioId, ACurrency, AInvoiceKey);
}

void TReceiptMX::BuildVatLines()
{
    // Without a receipt no summary was selected: no VAT lines.
    if (!FTaxQuery)
        return;
    TTransactionFX& tax = TaxQuery();
    TBasicClient& vat = VatCD();
    if (!tax.Active())
        tax.Open();
    TDataSet& query = tax.ActiveDataset();
    // Amount is the exact (four-decimal) net or VAT of the rate and group, in the
    // hotel's currency; PriceXTax and Tax keep the same exact amounts for the
    // e-invoice builders where the summary offers raw amounts.
    const bool hasRaw = query.FieldExists(QStringLiteral("AmountRaw"));
    for (query.First(); !query.Eof(); query.Next()) {
        const TCurrency rate = Money(query, QStringLiteral("TaxPercent"));
        const int group = query.FieldByName(QStringLiteral("FkAccountTaxGroup")).toInt();
        const bool tax = query.FieldByName(QStringLiteral("Tax")).toBool();
        const TCurrency amount = Money(query, QStringLiteral("Amount"));
        bool found = false;
        for (vat.First(); !vat.Eof(); vat.Next())
            if (!vat.IsNull(kVatValue) && Money(vat, kVatValue) == rate && vat.FieldByName(kPkTaxGroup).toInt() == group) {
                found = true;
                break;
            }
        if (found)
            vat.Edit();
        else
            AppendVatLine(rate, group);
        const QString amountField = tax ? kVatResult : kPriceExclVat;
        vat.SetFieldByName(amountField, AsFloat(Money(vat, amountField) + amount));
        if (hasRaw) {
            const QString rawField = tax ? QStringLiteral("Tax") : QStringLiteral("PriceXTax");
            vat.SetFieldByName(rawField, AsMoney(Money(vat, rawField) + amount));
        }
        vat.Post();
    }
    OrderVatLines(vat);
}

namespace {

// A payment ware printed among the wares whose amount goes to a 0 % VAT line:
// received deposits, expenses and tips when the hotel shows them as wares, and
// gift certificates sold.
bool ShownWithZeroRate(int AWareNumber, int AHotel)
{
    TDataSet& payments = TWareFX::SharedPaymentInclDeleted().ActiveDataset();
    if (!payments.Locate(QStringLiteral("WareNumber"), {AWareNumber}))
        return false;
    const int payment = payments.FieldByName(QStringLiteral("Payment")).toInt();
    return (payment == ptReceivedDeposit && THotelSetupTX::SettingBool(hsShowDepositAsWare, AHotel))
           || (payment == ptExpenses && THotelSetupTX::SettingBool(hsShowExpensesAsWare, AHotel))
           || (payment == ptTips && THotelSetupTX::SettingBool(hsShowTipsAsWare, AHotel))
           || payment == ptGiftCertificateIssue;
}

} // namespace

void TReceiptMX::AddPaymentWareVatLine(const TDataSet& AContentRow)
{
    const int wareNumber = AContentRow.FieldByName(QStringLiteral("WareNumber")).toInt();
    if (!ShownWithZeroRate(wareNumber, HotelCustomerNumber()))
        return;
    TDataSet& taxGroups = TWareFX::SharedTaxGroup().ActiveDataset();
    int group = 0;
    if (taxGroups.Locate(QStringLiteral("WareNumber"), {wareNumber}))
        group = taxGroups.FieldByName(QStringLiteral("FkAccountVatGroup")).toInt();
    if (group <= 0)
        group = TAccountVatGroupFX::Shared().GetDefaultProfileTaxGroupPk();
    TBasicClient& vat = VatCD();
    bool found = false;
    for (vat.First(); !vat.Eof(); vat.Next())
        if (!vat.IsNull(kVatValue) && Money(vat, kVatValue) == TCurrency()
            && vat.FieldByName(kPkTaxGroup).toInt() == group) {
            found = true;
            break;
        }
    if (found)
        vat.Edit();
    else
        AppendVatLine(TCurrency(), group);
    vat.SetFieldByName(kPriceExclVat, AsFloat(Money(vat, kPriceExclVat) + Money(AContentRow, QStringLiteral("TotalPrice"))));
    vat.Post();
}

bool TReceiptMX::FinishTotals(TCurrency ASpecifiedTotal)
{
    TBasicClient& vat = VatCD();
    TBasicClient& bill = BillCD();
    OrderVatLines(vat);
    // The specified amount is printed without a rate; it is taken out of the
    // lines of the highest rate (where the specified packages and products are
    // posted), and what remains of them keeps that rate.
    if (ASpecifiedTotal != TCurrency()) {
        TCurrency rate;
        bool any = false;
        for (vat.First(); !vat.Eof(); vat.Next())
            if (!vat.IsNull(kVatValue) && (!any || Money(vat, kVatValue) > rate)) {
                rate = Money(vat, kVatValue);
                any = true;
            }
        TCurrency total;
        int group = 0;
        QVariant order, description;
        const auto locateSplitLine = [&] {
            for (vat.First(); any && !vat.Eof(); vat.Next())
                if (!vat.IsNull(kVatValue) && Money(vat, kVatValue) == rate)
                    return true;
            return false;
        };
        while (locateSplitLine()) {
            total = total + Money(vat, kPriceExclVat) + Money(vat, kVatResult);
            if (group == 0) {
                group = vat.FieldByName(kPkTaxGroup).toInt();
                order = vat.FieldByName(QStringLiteral("OrderNumber"));
                description = vat.FieldByName(QStringLiteral("Description"));
            }
            vat.Delete();
        }
        vat.Append();
        vat.SetFieldByName(kPkTaxGroup, group);
        vat.SetFieldByName(QStringLiteral("OrderNumber"), order);
        vat.SetFieldByName(QStringLiteral("Description"), description);
        vat.SetFieldByName(kPriceExclVat, AsFloat(ASpecifiedTotal));
        vat.SetFieldByName(kResultPrice, AsMoney(ASpecifiedTotal));
        vat.Post();
        const TCurrency rest = total - ASpecifiedTotal;
        if (rest != TCurrency()) {
            const TGrossSplit split = SplitGross2(rest, rate);
            AppendVatLine(rate, group);
            vat.SetFieldByName(kPriceExclVat, AsFloat(split.Net));
            vat.SetFieldByName(kVatResult, AsFloat(rest - split.Net));
            vat.Post();
        }
    }
    bill.Edit();
    TCurrency billNet, billVat;
    for (vat.First(); !vat.Eof(); vat.Next()) {
        const TCurrency net = Money(vat, kPriceExclVat);
        const TCurrency tax = Money(vat, kVatResult);
        vat.Edit();
        vat.SetFieldByName(kResultPrice, AsMoney(net + tax));
        vat.Post();
        billNet = billNet + net;
        billVat = billVat + tax;
    }
    bill.SetFieldByName(kPriceExclVat, AsMoney(Money(bill, kPriceExclVat) + billNet));
    bill.SetFieldByName(kVatResult, AsMoney(Money(bill, kVatResult) + billVat));
    bill.Post();

    // Rounding match: the ware lines' nets, each at two decimals, may miss the
    // VAT lines' net by the rounding of each line (half a cent per line). That
    // much goes to the largest line whose cents do not end in 0; more than that
    // is a real difference, reported and never hidden.
    TBasicClient& wares = WareCD();
    TCurrency sum;
    int lines = 0;
    int candidate = -1;
    TCurrency candidateNet;
    const int hotel = HotelCustomerNumber();
    for (wares.First(); !wares.Eof(); wares.Next()) {
        // Only lines in the VAT summary: sales and payment wares on a 0 % line
        // (a transfer shown as a ware has no VAT line).
        if (wares.FieldByName(QStringLiteral("Payment")).toInt() != ptNotDefined
            && !ShownWithZeroRate(wares.FieldByName(QStringLiteral("WareNumber")).toInt(), hotel))
            continue;
        const TCurrency net = Money(wares, kPriceExclVat).Round(2);
        sum = sum + net;
        ++lines;
        const TCurrency size = net < TCurrency() ? -net : net;
        if (Cents(net) % 10 != 0 && (candidate < 0 || size > (candidateNet < TCurrency() ? -candidateNet : candidateNet))) {
            candidate = wares.RecNo();
            candidateNet = net;
        }
    }
    const TCurrency billTotalNet = Money(bill, kPriceExclVat);
    const TCurrency difference = billTotalNet.Round(2) - sum;
    const TCurrency tolerance = TCurrency::FromUnits(50) * lines;
    const TCurrency size = difference < TCurrency() ? -difference : difference;
    if (size > tolerance) {
        ResultCode = rcfBalanceFolio;
        Log().Add(letWarning, ClassName() + QStringLiteral(".FinishTotals"), GetReceiptTotalsMismatchMsg());
        return false;
    }
    if (difference != TCurrency() && candidate >= 0) {
        wares.SetRecNo(candidate);
        const TCurrency before = Money(wares, kPriceExclVat);
        wares.Edit();
        wares.SetFieldByName(kPriceExclVat, AsMoney(before + difference));
        wares.Post();
        Log().Add(letInfo, ClassName() + QStringLiteral(".xTaxTurnoverMatchDecimalHack"), QString(),
                  QStringLiteral("Diff;xTaxIn;xTaxOut;Total"),
                  TConstArray{difference, before, before + difference, billTotalNet}, ppsBasic);
    }

    if (OutputDevice() == pdEInvoice && !vat.IsEmpty()) {
        QString text = QStringLiteral("Extended Tax specification:");
        for (vat.First(); !vat.Eof(); vat.Next())
            text += QStringLiteral("\r\nTax Rate Percent: %1%; Taxable Amount: %2; Tax Amount: %3; Kind: %4")
                        .arg(Fixed(Money(vat, kVatValue), 0), Fixed(Money(vat, kPriceExclVat), 2),
                             Fixed(Money(vat, kVatResult), 2),
                             vat.FieldByName(QStringLiteral("Description")).toString());
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("ENote"),
                            bill.FieldByName(QStringLiteral("Note")).toString() + QStringLiteral("\r\n") + text);
        bill.Post();
    }
    vat.First();
    return true;
}

QString TReceiptMX::GetReceiptTotalsMismatchMsg()
{
    TBasicClient& bill = BillCD();
    const QString text = QCoreApplication::translate(
        "TFolioFX", "Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)");
    const bool row = bill.Active() && !bill.IsEmpty();
    const TCurrency total = row ? Money(bill, kPriceExclVat) + Money(bill, kVatResult) : TCurrency();
    const TCurrency wares = row ? Money(bill, QStringLiteral("WaresResultPrice")) : TCurrency();
    return QString::asprintf(text.toUtf8().constData(), total.ToDouble(), wares.ToDouble(),
                             row ? bill.FieldByName(QStringLiteral("FolioNumber")).toInt() : 0,
                             row ? bill.FieldByName(QStringLiteral("Bill")).toInt() : 0);
}

} // namespace vendrix
