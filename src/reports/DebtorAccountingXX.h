#pragma once
// The controller of the account receivable follow-up window: the invoices of one
// hotel (or all), due on the from date, until it or at any time, optionally only
// the open ones and with those handed to debt collection. A save writes the debt
// collection marks and books the typed payments in one unit of work; when it
// fails nothing of it stays. After a save the invoices are read again, so a
// typed payment is booked once.

#include "data/framework/BaseXX.h"
#include "reports/DebtorAccountingMX.h"

#include <memory>

namespace vendrix {

class TDebtorAccountingXX : public TBaseXX {
public:
    TDebtorAccountingXX();
    ~TDebtorAccountingXX() override;
    QString ClassName() const override { return QStringLiteral("TDebtorAccountingXX"); }
    TDebtorAccountingMX* MX() const { return FMX.get(); }

    QDateTime FromDate;
    // One hotel customer number, or empty for every hotel.
    QString HotelCustomerNumber;
    bool Due = true;
    TDateSearchMode ShowDateType = dsmDate;
    bool IncludeDebtCollections = false;

    void LoadData(const QDateTime& AFromDate, const QString& AHotelCustomerNumber, bool ADue,
                  TDateSearchMode AShowDateType, bool AIncludeDebtCollections);
    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool RefreshData() override;
    bool ApplyData() override;
    bool ValidateData() override;
    void DiscardData() override {}
    bool GetModified() override;
    bool SaveData(bool AIsDeleting = false) override;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    std::unique_ptr<TDebtorAccountingMX> FMX;
};

} // namespace vendrix
