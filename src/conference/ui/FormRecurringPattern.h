#pragma once
// "Recurrence": one recurrence pattern, its times, whether and how it repeats, its
// range and, for ware rules, the rule kinds with their values. The decisions are
// TRecurringPatternXX's; this window shows its fields and calls its handlers. The
// caller sets the properties, loads the pattern (LoadSettings), shows it modally
// and on OK reads RecurringPatternRecord and RecurringValue, then saves through
// TRecurringPatternMX; the window writes nothing.

#include "conference/recurrence/RecurringPatternDialog.h"
#include "conference/recurrence/RecurringPatternXX.h"
#include "forms/FormOrvanta.h"

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;

namespace vendrix {

class TDbState;
class TTitleLabel;

class TFormRecurringPattern : public TFormOrvanta, public IRecurringPatternDialog {
    Q_OBJECT
public:
    explicit TFormRecurringPattern(QWidget* AOwner = nullptr);
    ~TFormRecurringPattern() override;

    int RecurrencePatternId = 0;
    TDbState* XState = nullptr; // held for the caller
    int WareNumber = -1;
    void SetRecurringRuleSet(const TRecurringRuleSet& ASet);
    void SetRecurringPeriodSet(TRecurringPeriodSet ASet);
    // Loads RecurrencePatternId; true when a stored pattern was found.
    bool LoadSettings();
    const TRecurringPatternRecord& RecurringPatternRecord() const { return FController->Record(); }
    // The values of the picked rule kinds.
    QList<TRecurringRuleValue> RecurringValue() const { return FController->RecurringValue(); }
    TRecurringPatternXX& Controller() { return *FController; }

    void SetupPattern(const QString& ACaption, int APatternId, int AWareNumber, const TRecurringRuleSet& ARuleSet,
                      TRecurringPeriodSet APeriodSet) override;
    TRecurringPatternRecord PatternRecord() const override { return RecurringPatternRecord(); }
    QList<TRecurringRuleValue> PatternRuleValues() const override { return RecurringValue(); }

    // The handlers, also for the caller's tests.
    void btnSaveCloseClick();
    void RuleClicked(int ARow);
    void PeriodClicked(int APage);

    QListWidget* clbRules() const { return FRules; }
    QLineEdit* edPatternValue() const { return FValue; }
    QCheckBox* cbRecurring() const { return FRecurring; }
    QCheckBox* DayBox(int APage, int ADay) const;
    QSpinBox* spedMonthlyDayCount() const { return FMonthlyDay; }
    QComboBox* cbYearlyMonth() const { return FYearlyMonth; }
    QSpinBox* spedYearlyDayCount() const { return FYearlyDay; }
    QTimeEdit* teEndTime() const { return FEndTime; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void Build();
    void FillRules();
    void Show();
    void Collect();
    void Handle(const std::function<void()>& AStep);
    void ApplyMode();

    std::unique_ptr<TRecurringPatternXX> FController;
    bool FShowing = false;
    bool FModeApplied = false;
    TTitleLabel* FTitle = nullptr;
    QGroupBox* FRuleGroup = nullptr;
    QListWidget* FRules = nullptr;
    QLabel* FValueLabel = nullptr;
    QLineEdit* FValue = nullptr;
    QLabel* FCompareLabel = nullptr;
    QComboBox* FCompare = nullptr;
    QTimeEdit* FStartTime = nullptr;
    QLabel* FEndLabel = nullptr;
    QTimeEdit* FEndTime = nullptr;
    QDateEdit* FStartDate = nullptr;
    QDateEdit* FEndDate = nullptr;
    QLabel* FNameLabel = nullptr;
    QLineEdit* FName = nullptr;
    QCheckBox* FRecurring = nullptr;
    QGroupBox* FRecurringGroup = nullptr;
    QButtonGroup* FPeriods = nullptr;
    QStackedWidget* FPages = nullptr;
    QSpinBox* FMinuteEach = nullptr;
    QSpinBox* FHourEach = nullptr;
    std::array<std::array<QCheckBox*, 7>, 3> FDays{};
    QRadioButton* FDailyDay = nullptr;
    QRadioButton* FDailyWeekday = nullptr;
    QSpinBox* FDailyDays = nullptr;
    QSpinBox* FWeekCount = nullptr;
    QRadioButton* FMonthlyByDay = nullptr;
    QRadioButton* FMonthlyByWeekday = nullptr;
    QSpinBox* FMonthlyDay = nullptr;
    QSpinBox* FMonthlyMonths = nullptr;
    QComboBox* FMonthlyOrdinal = nullptr;
    QComboBox* FMonthlyWeekday = nullptr;
    QSpinBox* FMonthlyMonths2 = nullptr;
    QRadioButton* FYearByDay = nullptr;
    QRadioButton* FYearByWeekday = nullptr;
    QComboBox* FYearlyMonth = nullptr;
    QSpinBox* FYearlyDay = nullptr;
    QComboBox* FYearlyOrdinal = nullptr;
    QComboBox* FYearlyWeekday = nullptr;
    QComboBox* FYearlyMonth1 = nullptr;
    QDateEdit* FRangeStart = nullptr;
    QRadioButton* FNoEnd = nullptr;
    QRadioButton* FEndAfter = nullptr;
    QRadioButton* FEndBy = nullptr;
    QSpinBox* FOccurrences = nullptr;
    QDateEdit* FRangeEnd = nullptr;
    QPushButton* FClose = nullptr;
    QPushButton* FSaveClose = nullptr;
};

} // namespace vendrix
