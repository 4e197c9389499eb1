#pragma once
// The bill sum window: the period with Today and Yesterday, the hotels and the
// payment wares, "Show Cost center" and the sort by bill or by payment.

#include "reports/ReportBillSumXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TReportBillSum : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TReportBillSum(QWidget* AOwner);
    ~TReportBillSum() override;

    TReportBillSumXX& XX() const { return static_cast<TReportBillSumXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    TOrvantaCheckListBox* rzclPayment = nullptr;
    QCheckBox* cbShowCostCenter = nullptr;
    QRadioButton* rbBill = nullptr;
    QRadioButton* rbPayment = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();

    TReportCheckSections FSections;
};

} // namespace vendrix
