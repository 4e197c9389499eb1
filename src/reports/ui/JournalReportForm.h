#pragma once
// The electronic journal window: the period with Today and Yesterday, the hotels
// (their departments follow them), the departments, staff, ware groups and wares
// to list, the grouping by cash box, and "Just Save to XML file", which writes the
// SAF-T cash register file instead of the printed journal.

#include "reports/JournalReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TJournalReportFrm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    explicit TJournalReportFrm(QWidget* AOwner);
    ~TJournalReportFrm() override;

    TJournalReportXX& XX() const { return static_cast<TJournalReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rcblHotel = nullptr;
    TOrvantaCheckListBox* clbDepartment = nullptr;
    TOrvantaCheckListBox* rzclWaregroup = nullptr;
    TOrvantaCheckListBox* rzclWare = nullptr;
    TOrvantaCheckListBox* clbUser = nullptr;
    QToolButton* sbSortWaregroupByName = nullptr;
    QToolButton* sbSortWaregroupBySortNumber = nullptr;
    QToolButton* sbSortWareByName = nullptr;
    QToolButton* sbSortWareBySortNumber = nullptr;
    QToolButton* cbDeletedWare = nullptr;
    QToolButton* spedIncludeDeletedUser = nullptr;
    QRadioButton* rbGroupNone = nullptr;
    QRadioButton* rbGroupCashBox = nullptr;
    QCheckBox* cbXmlFile = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;

private:
    using TSection = TReportCheckSections::TSection;
    TSection MakeSection(QScrollArea* APanel, const char* AName, QList<QToolButton*> AExtra = {});
    void FormCreate();
    void ApplyLanguage();
    void ShowDates();
    void ShowAll();
    void ReadAll();
    void HotelsChanged();
    void WareGroupsChanged();

    TReportCheckSections FSections;
};

} // namespace vendrix
