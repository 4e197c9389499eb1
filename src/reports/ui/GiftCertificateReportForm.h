#pragma once
// The gift certificate report window ("Gift Certificate Report"): the period with
// Today and Yesterday, the hotels, staff (with "Del" for deactivated and deleted
// staff), the certificate number and the types; the state toggles, "Only with
// different hotel", "Only with balance" and "Prolonged"; and the order.

#include "reports/GiftCertificateReportXX.h"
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

class TGiftCertificateReportForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    // The right of the Reports menu's entry.
    static constexpr int kRight = 29;

    explicit TGiftCertificateReportForm(QWidget* AOwner);
    ~TGiftCertificateReportForm() override;

    TGiftCertificateReportXX& XX() const { return static_cast<TGiftCertificateReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    TOrvantaCheckListBox* rzclStaff = nullptr;
    QToolButton* tbtnDeleted = nullptr;
    QLineEdit* edtNumber = nullptr;
    QPushButton* btnClear = nullptr;
    TOrvantaCheckListBox* rzclType = nullptr;
    // In the order of TGiftReportToggle.
    QList<QCheckBox*> ToggleBoxes;
    QCheckBox* cbOtherHotel = nullptr;
    QCheckBox* cbOnlyWithBalance = nullptr;
    // In the order of TGiftReportSort.
    QList<QRadioButton*> SortButtons;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowControls();
    void ToggleClicked(int AToggle, bool AOn);

    TReportCheckSections FSections;
    QLabel* FNumberTitle = nullptr;
};

} // namespace vendrix
