#pragma once
// The bill journal window: the period with Today and Yesterday, the staff,
// payment and hotel lists and one customer number; "Specified", "Today payments",
// the bill types, the extra columns and "Expedia format"; the sort.

#include "reports/BillReportXX.h"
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

class TBillReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TBillReportForm(QWidget* AOwner);
    ~TBillReportForm() override;

    // The right of the till's functions that opens the window.
    static constexpr int kRight = 10;

    TBillReportXX& XX() const { return static_cast<TBillReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclUser = nullptr;
    TOrvantaCheckListBox* rzclPayment = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    QToolButton* spedIncludeDeletedUser = nullptr;
    QToolButton* spedIncludeDeletedPayment = nullptr;
    QLabel* lblCustomerNumber = nullptr;
    QLineEdit* eCustomerNumber = nullptr;
    QPushButton* bbCustomerNumberClear = nullptr;
    QToolButton* sbSpecified = nullptr;
    QToolButton* sbPagePrDay = nullptr;
    QToolButton* sbTodayPayments = nullptr;
    QCheckBox* cbAproved = nullptr;
    QCheckBox* cbCancelled = nullptr;
    QCheckBox* cbCorrections = nullptr;
    QCheckBox* cbRefNo = nullptr;
    QCheckBox* cbRefMain = nullptr;
    QCheckBox* cbRefGuests = nullptr;
    // Shown where invoice numbers are in use; "Settled" is shown while it is on.
    QCheckBox* cbInvoiceNo = nullptr;
    QCheckBox* cbSettled = nullptr;
    QPushButton* btAll = nullptr;
    QPushButton* btNone = nullptr;
    QCheckBox* cbShowHotelName = nullptr;
    QCheckBox* cbShowDueDate = nullptr;
    QCheckBox* cbShowOwnerRoomInfo = nullptr;
    QCheckBox* cbShowAltResNo = nullptr;
    QCheckBox* cbShowContactName = nullptr;
    QCheckBox* cbExpedia = nullptr;
    QLabel* lblExternalEntityId = nullptr;
    QLineEdit* eExternalEntityId = nullptr;
    QRadioButton* rbBill = nullptr;
    QRadioButton* rbReference = nullptr;
    QRadioButton* rbUser = nullptr;
    QRadioButton* rbPayment = nullptr;
    QRadioButton* rbDate = nullptr;
    QRadioButton* rbDueDate = nullptr;
    QRadioButton* rbOwnerHouseNumber = nullptr;
    QRadioButton* rbOwnerHouseType = nullptr;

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
    // The toggles as the controller holds them, enabled as "Specified" allows.
    void ShowTypes();
    QList<QPair<QRadioButton*, TBillReportOrderBy>> Sorts() const;

    TReportCheckSections FSections;
    bool FShowing = false;
};

} // namespace vendrix
