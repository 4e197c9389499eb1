#pragma once
// The bills per customer report, without widgets: for the bills made in a period,
// the amount and pieces of the checked payment wares' lines per customer (the
// folio address's customer number and name), grouped by the reservation's point
// of sale ("Unknown" for a folio without reservation), with a total per point of
// sale and a grand total.

#include "receipts/ReceiptFX.h"
#include "reports/BillReportFilter.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"
#include "types/YesNo.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

// What the report prints beside its rows.
struct TBillPerCustomerTexts {
    QString Title;
    QString TypesLine;
    QString DetailLine;
    QString HotelNames;
    QString SysInfo;
};

class TBillPerCustomerReportXX : public TReportFormXX {
public:
    explicit TBillPerCustomerReportXX(const QString& AReportName = QString());
    ~TBillPerCustomerReportXX() override;

    QString ClassName() const override { return QStringLiteral("TBillPerCustomerReportForm"); }
    static QString SettingsName() { return QStringLiteral("VendrixBillPerCustomerReport"); }
    static QString LayoutName() { return QStringLiteral("pprBillPerCustomer"); }

    // ------------------------------------------------------------ the filters
    TReportHotelList HotelList;
    TReportCheckList Users;
    // "No payment" (key 0) first, then the payment wares.
    TReportCheckList Payments;
    bool IncludeDeletedUsers = true;
    // One customer number, or blank for every customer.
    QString CustomerNumber;
    // The department list of the record; no window fills it.
    QString DepartmentCSV;

    // ------------------------------------------------------------ the toggles
    bool Aproved = true;
    // ynYes: corrections only; ynNo: no corrections; ynUndefined: included.
    TYesNo Corrections = ynUndefined;
    // "Reference Number" turns "Out of house" on; "Main" and "Guests" never both off.
    bool Reference() const { return FReferences.On; }
    bool ReferenceMain() const { return FReferences.Main; }
    bool ReferenceGuests() const { return FReferences.Guests; }
    void SetReference(bool AValue);
    void SetReferenceMain(bool AValue) { FReferences.SetMain(AValue); }
    void SetReferenceGuests(bool AValue) { FReferences.SetGuests(AValue); }
    bool InvoiceNumber = false;
    // brobCustomer, brobAmount or brobPieces.
    TBillReportOrderBy Order = brobCustomer;

    void LoadUsers(bool ASelectLoginUser);
    void LoadPayments();

    // The selection's record as the filters and toggles stand; nothing, with a
    // message naming the field, when the customer number is not one whole number.
    std::optional<TBillReportRec> Record() const;
    // "Types criteria: …." and "Detail criteria: …." as the layout prints them.
    QString TypesLine() const;
    QString DetailLine() const;
    QString Title() const;
    TBillPerCustomerTexts Texts() const;

    // The rows as the last PrepareNew selected them.
    TDataSet* Rows() const;

    // Binds the layout to report rows with the texts.
    static void Bind(TReport& AReport, TDataSet& ARows, const TBillPerCustomerTexts& ATexts);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    TBillReferenceChoice FReferences;
    std::shared_ptr<TReceiptFX> FBillMaster;
};

} // namespace vendrix
