#pragma once
// "Digital Reports Setup": one report automation with its report type, user,
// output, file type, schedule, periods, flags and hotels. The decisions are
// TReportAutomationSetupXX's; this window shows its fields and calls its handlers.
// "Save/Cl&ose" writes everything in one short unit of work; the schedule and FTP
// buttons write theirs at their OK. The recurrence dialog is opened by name.

#include "forms/FormOrvanta.h"
#include "reports/automation/ReportAutomationSetupXX.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace vendrix {

class TTitleLabel;

class TReportAutomationSetupFrm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TReportAutomationSetupFrm(QWidget* AOwner = nullptr);
    ~TReportAutomationSetupFrm() override;

    // Set in this order: the report types offered, then the automation (-1 new).
    void SetReportAutomationTypeSet(const TReportAutomationReportTypeSet& ASet);
    void SetReportAutomationId(int AId);
    int ReportAutomationId() const { return FController.Record.Id; }
    TReportAutomationSetupXX& Controller() { return FController; }

    // The handlers, also for tests.
    void btnSaveCloseClick();
    void spbtnScheduleClick();
    void spbtnDeleteScheduleClick();
    void spbtnFTPClick();
    void spbtnFTPDeleteClick();

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Build();
    void Show();
    void Collect();
    void Handle(const std::function<void()>& AStep);
    void Refuse(const QString& AMessage, TReportAutomationSetupXX::TField AFocus);

    TReportAutomationSetupXX FController;
    bool FShowing = false;
    TTitleLabel* FTitle = nullptr;
    QComboBox* cmbBasedOnReport = nullptr;
    QComboBox* cbUserIdCode = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edConfMailAddress = nullptr;
    QGroupBox* rgExportType = nullptr;
    QButtonGroup* FExportTypes = nullptr;
    QWidget* FExportPanels[4] = {};
    QComboBox* cbPrinterName = nullptr;
    QLineEdit* edEmailAddress = nullptr;
    QLineEdit* edFolderName = nullptr;
    QToolButton* spbtnFileBackupPath = nullptr;
    QComboBox* cbFTPSetting = nullptr;
    QToolButton* spbtnFTP = nullptr;
    QToolButton* spbtnFTPDelete = nullptr;
    QComboBox* cbFileFormat = nullptr;
    QGroupBox* rgSchedule = nullptr;
    QButtonGroup* FSchedules = nullptr;
    QGroupBox* gbPattern = nullptr;
    QComboBox* cbSchedule = nullptr;
    QToolButton* spbtnSchedule = nullptr;
    QToolButton* spbtnDeleteSchedule = nullptr;
    QComboBox* cbDateType = nullptr;
    QSpinBox* spedDaysBackward = nullptr;
    QSpinBox* spedDaysForward = nullptr;
    QComboBox* cbDateType2 = nullptr;
    QSpinBox* spedDaysBackward2 = nullptr;
    QSpinBox* spedDaysForward2 = nullptr;
    QCheckBox* cbActive = nullptr;
    QCheckBox* cbWorklist = nullptr;
    QCheckBox* cbAllowOverwriteExistingFile = nullptr;
    QGroupBox* gbHotel = nullptr;
    QListWidget* clbHotel = nullptr;
    QPushButton* btnHotelsAll = nullptr;
    QPushButton* btnHotelsNone = nullptr;
    QPushButton* btnSaveClose = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vendrix
