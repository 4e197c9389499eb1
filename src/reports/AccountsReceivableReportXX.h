#pragma once
// The accounts receivable report, without widgets: per invoice sent on account
// its bill and invoice number, creation and due date, folio, name, invoice
// amount, paid amount and balance; or ("List deposit") one line per recorded
// payment with its payment date and project, the balance being the invoice's
// whole balance. A customer, bill or invoice number field that is no number list
// is refused by its caption, never dropped.

#include "receipts/ReceiptFX.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

// The sort toggles, in the window's order.
enum TAccountsReceivableSort {
    arsBill,
    arsInvoice,
    arsFolio,
    arsCreateDate,
    arsDueDate,
    arsInvoiceAmount,
    arsPaidAmount,
    arsBalanceAmount
};
constexpr int kAccountsReceivableSortCount = 8;

class TAccountsReceivableReportXX : public TReportFormXX {
public:
    explicit TAccountsReceivableReportXX(const QString& AReportName = QString());
    ~TAccountsReceivableReportXX() override;

    QString ClassName() const override { return QStringLiteral("TAcccountsReceivableReport"); }
    static QString SettingsName() { return QStringLiteral("AccountReceivableReport"); }

    TReportHotelList HotelList;
    // The account-receivable payment wares, all unticked at first.
    TReportCheckList Payments;
    QString CustomerNumbers;
    QString BillNumbers;
    QString InvoiceNumbers;
    QString AltResNumbers;
    bool Due = true;
    bool ShowFolioNote = false;
    bool ListDeposit = false;
    bool IncludeDebtCollections = false;
    TAccountsReceivableSort Sort = arsBill;
    // dsmUntil, dsmDate or dsmAll.
    TDateSearchMode DateMode = dsmUntil;

    void LoadPayments();
    // "List deposit" on: a sort by invoice amount, invoice or due date becomes the
    // sort by bill.
    void SetListDeposit(bool AValue);
    // Whether a sort toggle may be chosen now.
    bool SortEnabled(TAccountsReceivableSort ASort) const;
    static QString SortCaption(TAccountsReceivableSort ASort, bool AListDeposit);

    // Runs the selection; nothing when a number field is refused (the user is told).
    std::optional<bool> OpenReportData();
    TDataSet* Rows() const;
    QString Subject() const;
    void Bind(TReport& AReport);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;

protected:
    QString SplashCaption() const override;

private:
    std::shared_ptr<TReceiptFX> FQuery;
};

} // namespace vendrix
