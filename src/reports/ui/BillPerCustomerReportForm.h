#pragma once
// The bills per customer window: the period with Today and Yesterday, the hotel,
// staff and payment lists, one customer number, the bill types and the order
// within a point of sale.

#include "reports/BillPerCustomerReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TBillPerCustomerReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TBillPerCustomerReportForm(QWidget* AOwner);
    ~TBillPerCustomerReportForm() override;

    TBillPerCustomerReportXX& XX() const { return static_cast<TBillPerCustomerReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    TOrvantaCheckListBox* rzclUser = nullptr;
    TOrvantaCheckListBox* rzclPayment = nullptr;
    QToolButton* spedIncludeDeletedUser = nullptr;
    QLabel* lblCustomerNumber = nullptr;
    QLineEdit* eCustomerNumber = nullptr;
    QPushButton* bbCustomerNumberClear = nullptr;
    QCheckBox* cbAproved = nullptr;
    QCheckBox* cbCorrections = nullptr;
    QCheckBox* cbRefNo = nullptr;
    QCheckBox* cbRefMain = nullptr;
    QCheckBox* cbRefGuests = nullptr;
    QCheckBox* cbInvoiceNo = nullptr;
    QPushButton* btAll = nullptr;
    QPushButton* btNone = nullptr;
    QRadioButton* rbCustomer = nullptr;
    QRadioButton* rbAmount = nullptr;
    QRadioButton* rbPieces = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowLists();
    void ReadLists();
    // The toggles as the controller holds them.
    void ShowTypes();

    TReportCheckSections FSections;
    bool FShowing = false;
};

} // namespace vendrix
