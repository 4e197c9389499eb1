#pragma once
// The accounts receivable report window ("Acccounts Receivable Report"): the
// number filters, the hotels, "Due", "Show folio note", "List deposit", the
// eight sorts with "Incl. debt collect", and the date mode "Until", "Date" or
// "All" with the dates it uses.

#include "reports/AccountsReceivableReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TAcccountsReceivableReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TAcccountsReceivableReportForm(QWidget* AOwner);
    ~TAcccountsReceivableReportForm() override;

    TAccountsReceivableReportXX& XX() const { return static_cast<TAccountsReceivableReportXX&>(Controller()); }

    std::array<QLabel*, 4> lblNumbers{};
    QLineEdit* eCustomerNumber = nullptr;
    QLineEdit* eBillNumber = nullptr;
    QLineEdit* eInvoiceNumber = nullptr;
    QLineEdit* eAltResNo = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    QToolButton* spbtnDue = nullptr;
    QCheckBox* cbShowFolioNote = nullptr;
    QCheckBox* cbListDeposit = nullptr;
    std::array<QRadioButton*, kAccountsReceivableSortCount> rbSort{};
    QCheckBox* cbIncludeDebtCollections = nullptr;
    QToolButton* spbtnUntil = nullptr;
    QToolButton* spbtnDate = nullptr;
    QToolButton* spbtnAll = nullptr;
    QLabel* lblFromCaption = nullptr;
    QLabel* lblFromDate = nullptr;
    QLabel* lblToCaption = nullptr;
    QLabel* lblToDate = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowControls();

    TReportCheckSections FSections;
};

} // namespace vendrix
