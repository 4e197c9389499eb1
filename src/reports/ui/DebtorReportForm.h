#pragma once
// The debtor report window ("Debtor") and the owner balance report window
// ("Owner Balance"): the statuses with All, Default and None; the folio kinds;
// the three payment toggles; "Total no zero", the future transactions and today;
// "Night" and "Deposit"; the hotels; and the order.

#include "reports/DebtorReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TDebtorReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    // The right both reports need.
    static constexpr int kRight = 12;

    TDebtorReportForm(QWidget* AOwner, TDebtorReportType AType);
    ~TDebtorReportForm() override;

    TDebtorReportXX& XX() const { return static_cast<TDebtorReportXX&>(Controller()); }

    // In the order of TDebtorStatusToggle, TDebtorKindToggle, TDebtorSort and
    // TDebtorPaymentToggle.
    QList<QCheckBox*> StatusBoxes;
    QList<QCheckBox*> KindBoxes;
    QList<QRadioButton*> SortButtons;
    QList<QCheckBox*> PaymentBoxes;
    QPushButton* btnStatusAll = nullptr;
    QPushButton* btnStatusDefault = nullptr;
    QPushButton* btnStatusNone = nullptr;
    QPushButton* btnKindsAll = nullptr;
    QPushButton* btnKindsNone = nullptr;
    QCheckBox* cbNoZero = nullptr;
    QCheckBox* cbIncludeFuture = nullptr;
    QCheckBox* cbIncludeToday = nullptr;
    QCheckBox* cbShowOnlyRecDep = nullptr;
    QCheckBox* cbShowOnlyOwnerFolio = nullptr;
    QToolButton* sbNight = nullptr;
    QToolButton* sbDeposit = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;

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
    // The window's toggles into the controller before one of its rules runs.
    void ReadToggles();

    TReportCheckSections FSections;
    bool FShown = false;
};

// The debtor report, from the main window's "Debtor".
class TDebtorBalanceReportForm : public TDebtorReportForm {
    Q_OBJECT
public:
    explicit TDebtorBalanceReportForm(QWidget* AOwner) : TDebtorReportForm(AOwner, drtDebtor) {}
};

// The owner balance report, from the main window's "Owner Balance".
class TOwnerBalanceReportForm : public TDebtorReportForm {
    Q_OBJECT
public:
    explicit TOwnerBalanceReportForm(QWidget* AOwner) : TDebtorReportForm(AOwner, drtOwnerBalance) {}
};

} // namespace vendrix
