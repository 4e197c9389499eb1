#pragma once
// The turnover grid windows: per hour or per time interval (TTurnoverPerHourFrm)
// and per day or per month (TTurnoverPerDay). Both show the period with Today and
// Yesterday, the hotels, departments and staff in Filters, the ware groups and
// wares with "Abc", "No." and "Del" in Sort by, and "Transfer as ware".

#include "reports/TurnoverReportXX.h"
#include "reports/ui/ReportCheckSections.h"
#include "reports/ui/StandardReportForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace vendrix {

class TOrvantaCheckListBox;

class TTurnoverGridForm : public TStandardReportModulForm_W10 {
    Q_OBJECT
public:
    TTurnoverGridForm(QWidget* AOwner, std::unique_ptr<TTurnoverReportXX> AController);
    ~TTurnoverGridForm() override;

    TTurnoverReportXX& Grid() const { return static_cast<TTurnoverReportXX&>(Controller()); }

    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QPushButton* bbtnToday = nullptr;
    QPushButton* bbtnYesterday = nullptr;
    TOrvantaCheckListBox* rcblHotel = nullptr;
    TOrvantaCheckListBox* rzclDepartment = nullptr;
    TOrvantaCheckListBox* rzclWaregroup = nullptr;
    TOrvantaCheckListBox* rzclWare = nullptr;
    TOrvantaCheckListBox* rzclUser = nullptr;
    QToolButton* sbSortWaregroupByName = nullptr;
    QToolButton* sbSortWaregroupBySortNumber = nullptr;
    QToolButton* sbSortWareByName = nullptr;
    QToolButton* sbSortWareBySortNumber = nullptr;
    QToolButton* cbDeletedWare = nullptr;
    QToolButton* cbDeletedUser = nullptr;
    QCheckBox* cbTransferAsWare = nullptr;
    QToolButton* sbPagePerDay = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ReadProperties(TIniText& APSFile, const QString& AKey) override;
    void changeEvent(QEvent* AEvent) override;
    // The window's own texts after a change of language.
    virtual void ApplyLanguage();
    void ShowAll();
    void ReadAll();

private:
    void FormCreate();
    void ShowDates();

    TReportCheckSections FSections;
};

// The hour and the time interval grid: one window in two kinds.
class TTurnoverHourGridForm : public TTurnoverGridForm {
    Q_OBJECT
public:
    TTurnoverHourGridForm(QWidget* AOwner, TSubReportType AReportType);
    ~TTurnoverHourGridForm() override;

    TTurnoverPerHourXX& XX() const { return static_cast<TTurnoverPerHourXX&>(Controller()); }

    QSpinBox* spFromHour = nullptr;
    QSpinBox* spToHour = nullptr;

protected:
    void ControlsToController() override;
    void ApplyLanguage() override;

private:
    QLabel* FFromHourLabel = nullptr;
    QLabel* FToHourLabel = nullptr;
};

// The day and the month grid: one window in two kinds.
class TTurnoverDayGridForm : public TTurnoverGridForm {
    Q_OBJECT
public:
    TTurnoverDayGridForm(QWidget* AOwner, bool APerMonth);
    ~TTurnoverDayGridForm() override;

    TTurnoverPerDayXX& XX() const { return static_cast<TTurnoverPerDayXX&>(Controller()); }

    QCheckBox* cbIncludeEmptryDates = nullptr;
    QRadioButton* cbShowPieces = nullptr;
    QRadioButton* cbShowTurnover = nullptr;
    QRadioButton* cbShowTurnover1000 = nullptr;
    QRadioButton* rbGroupByWare = nullptr;
    QRadioButton* rbGroupByPOS = nullptr;

protected:
    void ControlsToController() override;
    void SetFormComponents() override;
    void ApplyLanguage() override;
};

// "Turnover per hour" ("Turnover - Hour").
class TTurnoverPerHourFrm : public TTurnoverHourGridForm {
    Q_OBJECT
public:
    explicit TTurnoverPerHourFrm(QWidget* AOwner) : TTurnoverHourGridForm(AOwner, srtTurnoverPerHour) {}
};

// "Turnover per Time Interval" ("Turnover - Time Interval").
class TTurnoverPerTimeIntervalFrm : public TTurnoverHourGridForm {
    Q_OBJECT
public:
    explicit TTurnoverPerTimeIntervalFrm(QWidget* AOwner) : TTurnoverHourGridForm(AOwner, srtTurnoverPerTimeInterval) {}
};

// "Turnover per day" ("Turnover - Day").
class TTurnoverPerDay : public TTurnoverDayGridForm {
    Q_OBJECT
public:
    explicit TTurnoverPerDay(QWidget* AOwner) : TTurnoverDayGridForm(AOwner, false) {}
};

// "Turnover per month" ("Turnover - Month").
class TTurnoverPerMonth : public TTurnoverDayGridForm {
    Q_OBJECT
public:
    explicit TTurnoverPerMonth(QWidget* AOwner) : TTurnoverDayGridForm(AOwner, true) {}
};

} // namespace vendrix
