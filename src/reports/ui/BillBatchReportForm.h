#pragma once
// The bill batch window: the period with Today and Yesterday, the bill, customer
// and room numbers, the payment and staff lists, the folio kinds, "Owner House
// Only", the reprint and copy counts and the order of reprinting. Print reprints
// the batch; Preview and Email say that there is nothing to show or send.

#include "reports/BillBatchReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TBillBatchReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TBillBatchReportForm(QWidget* AOwner);
    ~TBillBatchReportForm() override;

    // The right of the till's functions that opens the window.
    static constexpr int kRight = 13;

    TBillBatchReportXX& XX() const { return static_cast<TBillBatchReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    QLabel* lblBillNumber = nullptr;
    QLineEdit* eFilterBillNumber = nullptr;
    QPushButton* bbtnBillNumberClear = nullptr;
    QLabel* lblCustomerNumber = nullptr;
    QLineEdit* eFilterCustomerNumber = nullptr;
    QPushButton* bbtnCustomerNumberClear = nullptr;
    QLabel* lblOwnerHouseNumber = nullptr;
    QLineEdit* eFilterOwnerHouseNumber = nullptr;
    QPushButton* bbtnOwnerHouseNumberClear = nullptr;
    TOrvantaCheckListBox* rzclPayment = nullptr;
    TOrvantaCheckListBox* rzclUser = nullptr;
    QToolButton* spedIncludeDeletedUser = nullptr;
    QCheckBox* cbSales = nullptr;
    QCheckBox* cbMain = nullptr;
    QCheckBox* cbHalls = nullptr;
    QCheckBox* cbInvoices = nullptr;
    QCheckBox* cbRooms = nullptr;
    QCheckBox* cbTables = nullptr;
    QPushButton* btAll = nullptr;
    QPushButton* btNone = nullptr;
    QCheckBox* cbOwnerHouse = nullptr;
    QLabel* lblReprint = nullptr;
    QSpinBox* cxSpinEditReprint = nullptr;
    QLabel* lblCopy = nullptr;
    QSpinBox* cxSpinEditCopy = nullptr;
    QRadioButton* rbBill = nullptr;
    QRadioButton* rbCustomer = nullptr;
    QRadioButton* rbUser = nullptr;
    QRadioButton* rbDate = nullptr;
    QRadioButton* rbOwnerHouseNumber = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowLists();
    void ReadLists();
    QList<QPair<QCheckBox*, TFolioType>> FolioKinds() const;

    TReportCheckSections FSections;
};

} // namespace vendrix
