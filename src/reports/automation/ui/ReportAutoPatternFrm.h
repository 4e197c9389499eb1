#pragma once
// "Digital Reports": the report automations of the login's hotel for the modules
// checked in the module filter, with the hotels each covers and the run log of the
// current one. New, Edit and Delete need right 34 of this module read-write (or
// the master login); Run starts the report generator for every row marked in the
// column "Run" and writes "Report %s manually generated" for each that succeeds.
// Over a controller of the work list only, the window is the "Worklist": Run is
// "Print" (the print dialog's printer), "Preview" shows each report as a PDF file,
// "Custom Period" runs them for the window's FromDate to ToDate instead of their
// own periods, and the bottom buttons are hidden. No window of this program opens
// the work list yet: the main window's "Digital Reports" shows the whole list.

#include "core/ReportAutomationTexts.h"
#include "forms/FormChild.h"
#include "reports/automation/ReportGenerator.h"

#include <QDate>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vendrix {

class TReportAutomationXX;

class TReportAutoPatternFrm : public TFormChild_W10 {
    Q_OBJECT
public:
    enum TListColumn {
        colName,
        colBasedOn,
        colUser,
        colOverwrite,
        colExportType,
        colFileType,
        colSchedule,
        colDateType,
        colExportName,
        colActive,
        colHotels,
        colRun,
        colListCount
    };

    explicit TReportAutoPatternFrm(QWidget* AOwner = nullptr);
    ~TReportAutoPatternFrm() override;

    // Takes the controller (loaded by the caller) and shows its list.
    void SetReportAutomationXX(TReportAutomationXX* AValue);
    TReportAutomationXX* ReportAutomationXX() const { return FController; }
    // The report types of the checked modules (all types when none is checked).
    TReportAutomationReportTypeSet CheckedReportTypes() const;
    bool MayEdit() const { return FMayEdit; }

    // The period of "Custom Period" in the work-list mode.
    QDate FromDate;
    QDate ToDate;
    bool WorkListMode() const;

    // The handlers, also for tests.
    void btnRunClick();
    void btnPreviewClick();
    void NewClick();
    void EditClick();
    void DeleteClick();

    QToolButton* cxccbProgramPart = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnPreview = nullptr;
    QCheckBox* chkCustomPeriod = nullptr;
    QTableWidget* grdList = nullptr;
    QTableWidget* grdLog = nullptr;

protected:
    void ScreenBinder() override;

private:
    void ShowList();
    void ShowLog();
    int CurrentId() const;
    void OpenSetup(int AId);
    void Run(TDigitalReportType AType);

    TReportAutomationXX* FController = nullptr;
    bool FMayEdit = false;
};

} // namespace vendrix
