/*
 * Backs the follow-up of invoices on account: payments are typed into an editable invoice set and
 * become DebtorAccounting rows. RefreshData has to run first; it opens the invoices and their
 * recorded payments, and until then the dataset getters return null and there is nothing to
 * validate or apply. ValidateData and ValidateRowData check the ware chosen for a typed payment.
 * ApplyData writes the invoice columns and then a payment row for each typed amount that finds its
 * ware.
 */
#include "reports/DebtorAccountingMX.h"

#include "data/DbState.h"
#include "reports/DebtorAccountingFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

const QString kPayment = QStringLiteral("Payment");
const QString kPaymentWare = QStringLiteral("PaymentWare");

struct TReceivableWare {
    int WareNumber = 0;
    int PaymentAccountNumber = 0;
    int BalanceAccountNumber = 0;
};

// The account-receivable ware a payment is booked on: the only one when there is
// one, else the row's choice; none when the choice is not among them.
bool WareOf(int AChosen, TReceivableWare& AWare)
{
    // First or Locate moves the current row of the shared set, and the fields are read from there.
    // With a single ware the row's choice is ignored, so 0 will do; with no wares Locate finds
    // nothing and AWare stays untouched.
    TBasicClient& wares = TWareFX::SharedAccountReceivable().Client();
    if (wares.RecordCount() == 1)
        wares.First();
    else if (!wares.Locate(QStringLiteral("WareNumber"), {AChosen}))
        return false;
    AWare.WareNumber = wares.FieldByName(QStringLiteral("WareNumber")).toInt();
    AWare.PaymentAccountNumber = wares.FieldByName(QStringLiteral("PaymentBalanceAccountNumber")).toInt();
    AWare.BalanceAccountNumber = wares.FieldByName(QStringLiteral("BalanceAccountNumber")).toInt();
    return true;
}

TCurrency PaymentOf(const TDataSet& ARow)
{
    // A value that cannot be read as an amount counts as zero, which throughout this code means no
    // payment.
    return TCurrency::VarToCurrencyDef(ARow.FieldByName(kPayment), {});
}

// The typed columns: the amount is money, both may be typed into.
void MakeTypable(TBasicClient& AInvoices)
{
    // Looks its columns up by name, so RefreshData calls it after the set is open. DebtCollection
    // is made editable as well.
    TFieldDef& payment = AInvoices.FieldDefs(AInvoices.FieldIndex(kPayment));
    payment.DataType = ftCurrency;
    payment.Currency = true;
    payment.Precision = 2;
    payment.CanEdit = true;
    AInvoices.FieldDefs(AInvoices.FieldIndex(kPaymentWare)).CanEdit = true;
    AInvoices.FieldDefs(AInvoices.FieldIndex(QStringLiteral("DebtCollection"))).CanEdit = true;
}

} // namespace

TDebtorAccountingMX::TDebtorAccountingMX(TDbState* AState) : TBaseMX(AState) {}

TDebtorAccountingMX::~TDebtorAccountingMX() = default;

bool TDebtorAccountingMX::RefreshData(TDbState* AState, const QDateTime& AFromDate,
                                      const QString& AHotelCustomerNumberCSV, bool ADue, TDateSearchMode AShowDateType,
                                      bool AIncludeDebtCollections)
{
    FMyState = AState;
    if (!FInvoiceFX)
        FInvoiceFX = std::make_unique<TReceiptFX>(AState);
    else
        FInvoiceFX->Client().Close();
    FInvoiceFX->SelectForAccountReceivable(AFromDate, AHotelCustomerNumberCSV, ADue, AShowDateType, AFromDate,
                                           QString(), AIncludeDebtCollections, QString(), QString(), QString(),
                                           QString());
    FInvoiceFX->Client().Open();
    MakeTypable(FInvoiceFX->Client());
    if (!FDebtorAccountingFX)
        FDebtorAccountingFX = std::make_unique<TReceiptFX>(AState);
    else
        FDebtorAccountingFX->Client().Close();
    // Takes the same date, hotels, due flag and date type as the invoices above, so that the two
    // sets stay in step.
    FDebtorAccountingFX->SelectForAccountReceivablePayment(AFromDate, AHotelCustomerNumberCSV, ADue, AShowDateType);
    FDebtorAccountingFX->Client().Open();
    return true;
}

TBasicClient* TDebtorAccountingMX::GetMasterDataset()
{
    return FInvoiceFX && FInvoiceFX->HasClient() ? &FInvoiceFX->Client() : nullptr;
}

TBasicClient* TDebtorAccountingMX::GetDetailDataset()
{
    return FDebtorAccountingFX && FDebtorAccountingFX->HasClient() ? &FDebtorAccountingFX->Client() : nullptr;
}

std::vector<TBasicClient*> TDebtorAccountingMX::Clients()
{
    std::vector<TBasicClient*> clients;
    if (TBasicClient* invoices = GetMasterDataset())
        clients.push_back(invoices);
    return clients;
}

bool TDebtorAccountingMX::PaymentsPending()
{
    TBasicClient* invoices = GetMasterDataset();
    if (!invoices || !invoices->Active())
        return false;
    // Posts the edit in progress, so that an amount still being typed counts. The rows are then
    // read by index, which leaves the cursor alone; an amount typed and set back to 0 is not
    // pending.
    invoices->Post();
    for (int r : invoices->ChangedRows())
        if (TCurrency::VarToCurrencyDef(
                invoices->AllRows()[static_cast<size_t>(r)].Current.at(invoices->FieldIndex(kPayment)), {})
            != TCurrency())
            return true;
    return false;
}

bool TDebtorAccountingMX::ApplyData()
{
    TBasicClient* invoices = GetMasterDataset();
    if (!invoices || !invoices->Active())
        return false;
    invoices->Post();
    // The rows keep their typed payments after the invoices' own columns are written.
    const bool applied = invoices->ApplyUpdates(0) == 0;
    // The state given to the last RefreshData is preferred; the object's own steps in when that
    // was null.
    TDbState* state = FMyState ? FMyState : State();
    // The loop below moves the cursor, so the current row is remembered and restored afterwards.
    const int bookmark = invoices->RecNo();
    for (invoices->First(); !invoices->Eof(); invoices->Next()) {
        // Only zero is passed over: a typed -50.00 is booked just like a positive amount.
        const TCurrency amount = PaymentOf(*invoices);
        if ((amount == TCurrency()))
            continue;
        TReceivableWare ware;
        if (!WareOf(invoices->FieldByName(kPaymentWare).toInt(), ware))
            continue;
        TDebtorAccountingPayment payment;
        payment.Invoice = invoices->FieldByName(QStringLiteral("PkInvoice")).toInt();
        payment.UserIdNumber = GetLoginSMX()->UserIDNumber();
        payment.DateStamp = THotelSetupTX::SystemDateTimeGet();
        payment.Amount = amount;
        payment.WareNumber = ware.WareNumber;
        payment.PaymentAccountNumber = ware.PaymentAccountNumber;
        payment.BalanceAccountNumber = ware.BalanceAccountNumber;
        TDebtorAccountingFX::InsertPayment(state, payment);
    }
    if (bookmark >= 0)
        invoices->SetRecNo(bookmark);
    return applied;
}

void TDebtorAccountingMX::ValidateRowData(TDataSet* ADataSet)
{
    TBasicClient* invoices = GetMasterDataset();
    if (!ADataSet || ADataSet != invoices)
        return;
    TValidateDataSet& errors = ValidateDataSet();
    const QString table = QStringLiteral("Invoice");
    const int record = ADataSet->RecNo();
    // The record's old errors go first, so that checking a row twice does not report it twice.
    errors.ErrorDeleteAll(table, record);
    if ((PaymentOf(*ADataSet) == TCurrency()))
        return;
    // A choice is demanded only where there is one to make: 100.00 typed with two wares and ware 0
    // gives an error, with a single ware none, because WareOf takes that one by itself.
    if (TWareFX::SharedAccountReceivable().Client().RecordCount() >= 2
        && ADataSet->FieldByName(kPaymentWare).toInt() <= 0)
        errors.ErrorAdd(table, record, kPaymentWareRequired, kPaymentWare);
}

bool TDebtorAccountingMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // The first item is taken until none is left, since deleting shortens the list; the loop
    // relies on ErrorDeleteAll removing at least that item.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    TBasicClient* invoices = GetMasterDataset();
    if (!invoices || !invoices->Active())
        return true;
    invoices->Post();
    // An unmodified set is not walked. After a walk the cursor stands on the first row, not on the
    // row it came from.
    if (invoices->Modified()) {
        for (invoices->Last(); !invoices->Bof(); invoices->Prior())
            ValidateRowData(invoices);
        invoices->First();
    }
    return errors.Count() == 0;
}

} // namespace vendrix
