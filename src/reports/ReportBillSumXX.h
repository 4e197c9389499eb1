#pragma once
// The bill sum report, without widgets: the sales on the bills made in a period
// per bill and revenue account, without VAT, the VAT and with VAT, grouped by bill
// or by payment text, closed by the totals per account.

#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"

#include <memory>

namespace vendrix {

class TDataSet;
class TReport;

struct TReportBillSumTexts {
    QString HotelNames;
    QString SysInfo;
    QString CostCenterCaption;
    QString OrderIdCaption;
    bool ShowCostCenter = true;
    // "BillNumber" or "PaymentType".
    QString GroupField = QStringLiteral("BillNumber");
};

class TReportBillSumXX : public TReportFormXX {
public:
    explicit TReportBillSumXX(const QString& AReportName = QString());
    ~TReportBillSumXX() override;

    QString ClassName() const override { return QStringLiteral("TReportBillSum"); }
    static QString SettingsName() { return QStringLiteral("ReportBillSum"); }

    TReportHotelList HotelList;
    // The payment wares ("<sort number>. <name>"), all checked at first.
    TReportCheckList Payments;
    bool ShowCostCenter = true;
    bool SortByPayment = false;

    void LoadPayments();
    QString Subject() const;
    TReportBillSumTexts Texts() const;

    // The bill lines and the account totals of the last PrepareNew, each row with
    // its VAT (with VAT less without).
    TDataSet* Lines() const;
    TDataSet* Totals() const;

    static void Bind(TReport& AReport, TDataSet& ALines, TDataSet& ATotals, const TReportBillSumTexts& ATexts);

    std::optional<TReportJob> PrepareNew() override;
    void SetHotelNumberCSV(const QString& AValue) override;
    void SetFormComponents() override;
    void SaveProperties(TIniText& APSFile, const QString& AKey) const override;
    void ReadProperties(const TIniText& APSFile, const QString& AKey) override;

protected:
    QString SplashCaption() const override;

private:
    struct TData;
    std::shared_ptr<TData> FData;
};

} // namespace vendrix
