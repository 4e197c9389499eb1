#pragma once
// The in-house debtors report window ("Inhouse debtors"): one hotel (or all),
// "Folios with diff" for the master login, the three movement lines, and the
// order by folio or last name.

#include "reports/EconomyInBalanceReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QRadioButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TEconomyInBalanceReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TEconomyInBalanceReportForm(QWidget* AOwner);
    ~TEconomyInBalanceReportForm() override;

    TEconomyInBalanceReportXX& XX() const { return static_cast<TEconomyInBalanceReportXX&>(Controller()); }

    TOrvantaCheckListBox* rzclHotel = nullptr;
    QRadioButton* rbInhouseDebtors = nullptr;
    QRadioButton* rbFoliosWithDiff = nullptr;
    QCheckBox* cbShowDueDeposit = nullptr;
    QCheckBox* cbShowWantedDeposit = nullptr;
    QCheckBox* cbShowDebtor = nullptr;
    QRadioButton* rbFolio = nullptr;
    QRadioButton* rbLastName = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowControls();

    TReportCheckSections FSections;
};

} // namespace vendrix
