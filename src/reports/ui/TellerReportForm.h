#pragma once
// The card settlement report window ("Teller report"): the period with Today and
// Yesterday, the hotels and the card terminals with "All" and "None", "Import" of a
// settlement file, and the order.

#include "reports/TellerReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TTellerReport : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TTellerReport(QWidget* AOwner);
    ~TTellerReport() override;

    TTellerReportXX& XX() const { return static_cast<TTellerReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rzclHotel = nullptr;
    TOrvantaCheckListBox* rzclTerminal = nullptr;
    QPushButton* btnImport = nullptr;
    // In the order of TTellerSortOrder.
    QList<QRadioButton*> SortButtons;

    // Asks for a settlement file and imports it.
    void ImportFile();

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

    TReportCheckSections FSections;
};

} // namespace vendrix
