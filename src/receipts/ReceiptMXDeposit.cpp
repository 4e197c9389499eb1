// The receipt datasets of a requested deposit, sent as an e-invoice before
// anything is posted: one ware line, one ledger payment line, one VAT line.

#include "receipts/ReceiptMX.h"

#include "core/StringFormat.h"
#include "data/sets/ExtQuery.h"
#include "data/XState.h"
#include "folio/procedures/PostingModel.h"
#include "folio/store/AccountVatGroupFX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// The ware a deposit is requested with: the deposit row's own, else the first
// received-deposit payment ware.
int DepositWare(const TDataSet& ADeposit)
{
    // A missing column and a number of 0 or less both lead to the fallback.
    if (ADeposit.FieldExists(QStringLiteral("WareNumber")) && ADeposit.FieldByName(QStringLiteral("WareNumber")).toInt() > 0)
        return ADeposit.FieldByName(QStringLiteral("WareNumber")).toInt();
    TDataSet& payments = TWareFX::SharedPaymentInclDeleted().ActiveDataset();
    // Returns 0 when there is no such ware, which the caller takes as no rate and no tax group of
    // its own. The search moves the row of the shared dataset.
    return payments.Locate(QStringLiteral("Payment"), {int(ptReceivedDeposit)})
               ? payments.FieldByName(QStringLiteral("WareNumber")).toInt()
               : 0;
}

} // namespace

// Returns false with rcfNone when a dataset is closed or there is no deposit row, before anything
// is emptied. Otherwise it returns true, and AResultCode carries what the later steps reported, so
// callers need both. The deposit dataset must stand on the row to be sent.
bool TReceiptMX::InitDeposit(TResultCodeFolio& AResultCode, TDataSet* ADeposit, int AReferenceNumber, int AGuestNumber,
                             int AAddressNumber)
{
    ResultCode = rcfNone;
    AResultCode = rcfNone;
    TBasicClient& bill = BillCD();
    TBasicClient& wares = WareCD();
    TBasicClient& payments = PaymentCD();
    TBasicClient& vat = VatCD();
    if (!bill.Active() || !wares.Active() || !payments.Active() || !vat.Active() || !ADeposit || !ADeposit->Active()
        || ADeposit->IsEmpty())
        return false;
    for (TBasicClient* dataset : {&bill, &wares, &payments, &vat})
        dataset->EmptyDataSet();
    FExchangeActive = ynUndefined;
    // Fills the bill row first, as the ware line reads LoginDepartment from it and the closing
    // steps edit it.
    FillBillHeader(nullptr, AReferenceNumber, QString(), false, AAddressNumber, AGuestNumber);

    // The deposit is taxed as a sale of its ware: the rate of the ware's result
    // account in the hotel, net and VAT split once at two decimals.
    const TCurrency amount = TCurrency::VarToCurrencyDef(ADeposit->FieldByName(QStringLiteral("Amount")), TCurrency());
    const int ware = DepositWare(*ADeposit);
    // Stays zero when there is no ware or the ware has no result account.
    TCurrency rate;
    int group = 0;
    if (ware > 0) {
        TDbState* state = FState ? FState : TXState::GetDefaultState();
        PostingModel::TPostingModel model(*state, QStringLiteral("TReceiptMX.InitDeposit"));
        const PostingModel::TWare deposit = model.Ware(ware);
        if (deposit.ResultAccount > 0)
            rate = PostingModel::SaleVatRate(model.Account(deposit.ResultAccount, deposit), HotelCustomerNumber());
        TDataSet& taxGroups = TWareFX::SharedTaxGroup().ActiveDataset();
        if (taxGroups.Locate(QStringLiteral("WareNumber"), {ware}))
            group = taxGroups.FieldByName(QStringLiteral("FkAccountVatGroup")).toInt();
    }
    // A ware without a tax group falls back to the default one, so the VAT line gets a group
    // either way.
    if (group <= 0)
        group = TAccountVatGroupFX::Shared().GetDefaultProfileTaxGroupPk();
    const TGrossSplit split = SplitGross2(amount, rate);
    const TCurrency net = split.Net;
    // Taken as the remainder rather than computed, so net and VAT add up to the amount exactly.
    // 99.99 at 25 percent gives net 79.99 and VAT 20.00.
    const TCurrency tax = amount - net;
    // Opens the row that the next three fields complete, so the Post must stay after them.
    AppendVatLine(rate, group);
    vat.SetFieldByName(QStringLiteral("PriceExclVat"), net.ToDouble());
    vat.SetFieldByName(QStringLiteral("PriceXTax"), QVariant::fromValue(net));
    vat.SetFieldByName(QStringLiteral("VatResult"), tax.ToDouble());
    vat.Post();

    // No receipt number exists yet, so both lines carry the booking reference with a G in front.
    const QString reference = QLatin1Char('G') + TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false);
    // One date serves as the line's date, its original date and the bill's payment due date.
    const QVariant due = ADeposit->FieldByName(QStringLiteral("Date"));
    wares.Append();
    wares.SetFieldByName(QStringLiteral("OrderId"), 1);
    wares.SetFieldByName(QStringLiteral("ReceiptNumber"), reference);
    wares.SetFieldByName(QStringLiteral("Department"), bill.FieldByName(QStringLiteral("LoginDepartment")));
    wares.SetFieldByName(QStringLiteral("Date"), due);
    wares.SetFieldByName(QStringLiteral("OriginalDate"), due);
    wares.SetFieldByName(QStringLiteral("Text"), QStringLiteral("%1 vedr. bookingnr. %2")
                                                     .arg(ADeposit->FieldByName(QStringLiteral("Text")).toString(), reference));
    wares.SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(amount));
    wares.SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(amount));
    wares.SetFieldByName(QStringLiteral("Pcs"), 1);
    wares.SetFieldByName(QStringLiteral("PriceExclVat"), QVariant::fromValue(net));
    wares.SetFieldByName(QStringLiteral("VatResult"), tax.ToDouble());
    wares.SetFieldByName(QStringLiteral("VatPercent"), QVariant::fromValue(rate));
    wares.Post();

    payments.Append();
    payments.SetFieldByName(QStringLiteral("ReceiptNumber"), reference);
    // The ledger type agrees with the Ledger flag set on the bill below.
    payments.SetFieldByName(QStringLiteral("PaymentType"), int(ptLedger));
    payments.Post();

    bill.Edit();
    // The number is built from the position of the deposit row, so several deposits of one booking
    // get different numbers. Row number 1 with reference G123 gives G2_G123.
    bill.SetFieldByName(QStringLiteral("ReceiptNumber"),
                        QStringLiteral("G%1_%2").arg(ADeposit->RecNo() + 1).arg(reference));
    bill.SetFieldByName(QStringLiteral("WaresResultPrice"), QVariant::fromValue(amount));
    // Must be posted before SetPayerMail, which leaves the address alone unless Ledger or Voucher
    // is set.
    bill.SetFieldByName(QStringLiteral("Ledger"), true);
    bill.SetFieldByName(QStringLiteral("PaymentDueDate"), due);
    bill.SetFieldByName(QStringLiteral("MailSubject"), QString());
    bill.Post();
    SetPayerMail();

    // Drops the itemisation of a receipt built earlier with this object.
    FSpecCD.reset();
    // There are no product lines, so the specified total is zero. The returned value is not used;
    // ResultCode is passed on below instead.
    FinishTotals(TCurrency());
    // InitReceipt passes true here only for e-invoice output, which a deposit always is.
    BuildGiroIdentification(true);
    BuildNameLists();
    for (TBasicClient* dataset : {&wares, &payments, &vat})
        dataset->First();
    AResultCode = ResultCode;
    return true;
}

} // namespace vendrix
