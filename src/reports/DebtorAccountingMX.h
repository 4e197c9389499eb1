#pragma once
// The follow-up of invoices sent on account: the invoices with their invoice
// amount, paid amount and balance (the master rows), the payments recorded under
// each (the detail rows), and the payments typed into the invoices' "Payment"
// column, which a save books as DebtorAccounting rows on an account-receivable
// payment ware. With two or more such wares a typed payment needs its ware
// (error 20001 on "PaymentWare"); with none at all nothing is booked.

#include "data/framework/BaseMX.h"
#include "receipts/ReceiptFX.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TDebtorAccountingMX : public TBaseMX {
public:
    static constexpr int kPaymentWareRequired = 20001;

    explicit TDebtorAccountingMX(TDbState* AState = nullptr);
    ~TDebtorAccountingMX() override;
    QString ClassName() const override { return QStringLiteral("TDebtorAccountingMX"); }

    // Selects the invoices and their payments afresh on AState.
    bool RefreshData(TDbState* AState, const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV, bool ADue,
                     TDateSearchMode AShowDateType, bool AIncludeDebtCollections);
    bool ApplyData() override;
    void DiscardData() override {}
    bool ValidateData() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    std::vector<TBasicClient*> Clients() override;
    // Whether a payment was typed and not saved yet.
    bool PaymentsPending();

private:
    std::unique_ptr<TReceiptFX> FInvoiceFX;
    std::unique_ptr<TReceiptFX> FDebtorAccountingFX;
    TDbState* FMyState = nullptr;
};

} // namespace vendrix
