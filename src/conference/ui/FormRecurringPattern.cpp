/*
 * Builds the recurrence dialog's widgets in code and keeps them in step with a controller that
 * holds the values and takes the decisions. A user's change runs one cycle: Collect copies the
 * widgets into the controller, a step lets the controller react, and Show writes the whole state
 * back. FShowing is set while widgets are being filled, so that the signals this causes do not
 * start the cycle again. SetupPattern prepares the dialog before it opens, the first show event
 * settles schedule mode, and btnSaveCloseClick ends with the controller's Confirm.
 */
#include "conference/ui/FormRecurringPattern.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The pages that have seven weekday boxes; Collect and Show loop over these to pack and unpack the
// day bits.
constexpr int kDayPages[3] = {rpgMinutes, rpgHourly, rpgWeekly};

// Turns a page index into a row of FDays, which has no rows for the other pages: rpgMinutes 0
// gives 0, rpgHourly 1 gives 1, rpgWeekly 3 gives 2. Any other page also gives 2, the weekly row.
int DayRow(int APage)
{
    return APage == rpgMinutes ? 0 : APage == rpgHourly ? 1 : 2;
}

// The lowest value is 1, so a count or day read from these boxes is never zero.
QSpinBox* Spin(QWidget* AParent, const char* AName, int AMaximum)
{
    auto* spin = new QSpinBox(AParent);
    spin->setObjectName(QLatin1String(AName));
    spin->setRange(1, AMaximum);
    return spin;
}

QComboBox* Combo(QWidget* AParent, const char* AName, const QStringList& AItems)
{
    auto* combo = new QComboBox(AParent);
    combo->setObjectName(QLatin1String(AName));
    combo->addItems(AItems);
    return combo;
}

QStringList Ordinals()
{
    QStringList items;
    for (int i = 0; i < 5; ++i)
        items << OrdinalCaption(i);
    return items;
}

QStringList Weekdays()
{
    QStringList items;
    for (int i = 0; i < 7; ++i)
        items << WeekdayName(i);
    return items;
}

// QLocale counts months from 1 but the combo box from 0, so January is index 0 in YearlyMonth and
// YearlyMonth1.
QStringList Months()
{
    QStringList items;
    for (int i = 1; i <= 12; ++i)
        items << QLocale().monthName(i, QLocale::LongFormat);
    return items;
}

// The widgets are moved to a new parent, the row. That gives the labels made by Text their owner,
// and it also means that radio buttons in different rows no longer exclude each other by
// themselves.
QWidget* Row(QWidget* AParent, std::initializer_list<QWidget*> AWidgets)
{
    auto* row = new QWidget(AParent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : AWidgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    layout->addStretch();
    return row;
}

// Has no parent yet, so the result must go into Row, which takes it over; otherwise nobody would
// delete it.
QLabel* Text(const QString& ACaption)
{
    return new QLabel(ACaption);
}

} // namespace

// The order matters: FillRules and Show work on widgets that Build creates, and Show ticks the
// list items that FillRules has added.
TFormRecurringPattern::TFormRecurringPattern(QWidget* AOwner)
    : TFormOrvanta(AOwner), FController(std::make_unique<TRecurringPatternXX>(THotelSetupTX::SystemDateGet()))
{
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("Rules"));
    Build();
    FillRules();
    Show();
    ApplyModuleColors();
}

// The controller is a member and is destroyed right after this body, while the child widgets live
// on until the QObject base deletes them. A signal sent in between would run a lambda that uses
// the dead controller.
TFormRecurringPattern::~TFormRecurringPattern()
{
    // The children leave after the controller: what they signal then is not heard.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TFormRecurringPattern::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    FTitle = new TTitleLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->SetTitleCaption(tr("Rules"));
    TColor background = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    FTitle->SetBackGroundColor(background);
    FTitle->SetTextColor(text);
    layout->addWidget(FTitle);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(body);

    FRuleGroup = new QGroupBox(this);
    FRuleGroup->setObjectName(QStringLiteral("gbRule"));
    auto* rules = new QVBoxLayout(FRuleGroup);
    FRules = new QListWidget(FRuleGroup);
    FRules->setObjectName(QStringLiteral("clbRules"));
    rules->addWidget(FRules);
    FValueLabel = new QLabel(tr("Value"), FRuleGroup);
    FValue = new QLineEdit(FRuleGroup);
    FValue->setObjectName(QStringLiteral("edPatternValue"));
    // Digits and the locale's decimal separator only.
    FValue->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9%1]*").arg(QRegularExpression::escape(QLocale().decimalPoint()))),
        FValue));
    FCompareLabel = new QLabel(tr("Compare to"), FRuleGroup);
    FCompare = new QComboBox(FRuleGroup);
    FCompare->setObjectName(QStringLiteral("cbCompareType"));
    // The comparison number is stored as item data because it starts at 1 while the index starts
    // at 0: CompareType 1 is the item at index 0. Collect reads the data and Show searches by it.
    for (int i = 1; i < kCompareCount; ++i)
        FCompare->addItem(CompareCaption(i), i);
    rules->addWidget(FValueLabel);
    rules->addWidget(FValue);
    rules->addWidget(FCompareLabel);
    rules->addWidget(FCompare);
    body->addWidget(FRuleGroup);

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* time = new QGroupBox(this);
    time->setObjectName(QStringLiteral("gbTime"));
    auto* timeGrid = new QGridLayout(time);
    FNameLabel = new QLabel(tr("Name"), time);
    FName = new QLineEdit(time);
    FName->setObjectName(QStringLiteral("edPatternName"));
    FName->setMaxLength(50);
    FStartDate = new QDateEdit(time);
    FStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    FStartDate->setCalendarPopup(true);
    FEndDate = new QDateEdit(time);
    FEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    FEndDate->setCalendarPopup(true);
    FStartTime = new QTimeEdit(time);
    FStartTime->setObjectName(QStringLiteral("teStartTime"));
    FStartTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FEndTime = new QTimeEdit(time);
    FEndTime->setObjectName(QStringLiteral("teEndTime"));
    FEndTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FEndLabel = new QLabel(tr("End time:"), time);
    timeGrid->addWidget(FNameLabel, 0, 0);
    timeGrid->addWidget(FName, 0, 1, 1, 3);
    timeGrid->addWidget(new QLabel(tr("Start time:"), time), 1, 0);
    timeGrid->addWidget(FStartDate, 1, 1);
    timeGrid->addWidget(FStartTime, 1, 2);
    timeGrid->addWidget(FEndLabel, 2, 0);
    timeGrid->addWidget(FEndDate, 2, 1);
    timeGrid->addWidget(FEndTime, 2, 2);
    right->addWidget(time);

    FRecurring = new QCheckBox(tr("Recurring"), this);
    FRecurring->setObjectName(QStringLiteral("cbRecurring"));
    right->addWidget(FRecurring);
    FRecurringGroup = new QGroupBox(this);
    FRecurringGroup->setObjectName(QStringLiteral("gbRecurring"));
    auto* recurring = new QGridLayout(FRecurringGroup);
    auto* periods = new QVBoxLayout;
    FPeriods = new QButtonGroup(this);
    // The page number serves as button id, so idClicked delivers the page directly and
    // button(Page) finds the way back.
    for (int page = rpgMinutes; page <= rpgYearly; ++page) {
        auto* button = new QRadioButton(TRecurringPatternXX::PageCaption(page), FRecurringGroup);
        button->setObjectName(QStringLiteral("rgRecurringPeriod%1").arg(page));
        FPeriods->addButton(button, page);
        periods->addWidget(button);
    }
    periods->addStretch();
    recurring->addLayout(periods, 0, 0);

    FPages = new QStackedWidget(FRecurringGroup);
    FPages->setObjectName(QStringLiteral("pcRecurringPattern"));
    // Builds the page for minutes, hours or weeks; they differ in the spin box limit, the text and
    // the box names. AEach is a reference to the member pointer, so the call also fills
    // FMinuteEach, FHourEach or FWeekCount. The limits are 1440 minutes (one day), 24 hours and 52
    // weeks.
    const auto dayPage = [this](int APage, QSpinBox*& AEach, const char* ASpinName, const QString& AAfter) {
        auto* page = new QWidget(FPages);
        auto* grid = new QGridLayout(page);
        AEach = Spin(page, ASpinName, APage == rpgMinutes ? 1440 : APage == rpgHourly ? 24 : 52);
        grid->addWidget(Row(page, {Text(tr("Recur every ")), AEach, Text(AAfter)}), 0, 0, 1, 4);
        const QLocale locale;
        static const char* const prefixes[] = {"cbMinute", "cbHourly", "cb"};
        for (int day = 0; day < 7; ++day) {
            auto* box = new QCheckBox(locale.dayName(day + 1, QLocale::LongFormat), page);
            // The object name uses the C locale and so stays the same in every language, such as
            // cbMinuteMonday or, on the weekly page, cbMonday. The caption follows the user's
            // locale. QLocale counts Monday as 1, hence day + 1 with day 0 as Monday.
            box->setObjectName(QLatin1String(prefixes[DayRow(APage)])
                               + QLocale::c().dayName(day + 1, QLocale::LongFormat));
            FDays[std::size_t(DayRow(APage))][std::size_t(day)] = box;
            // Four boxes to a line below the spin box: days 0 to 3 go to grid row 1, days 4 to 6
            // to row 2. Saturday, day 5, lands in row 2, column 1.
            grid->addWidget(box, 1 + day / 4, day % 4);
        }
        return page;
    };
    // Pages must be added in the order of TRecurrencePage, because Show uses c.Page as the index
    // into this stack. A page put in between would shift the ones behind it.
    FPages->addWidget(dayPage(rpgMinutes, FMinuteEach, "spedMinute", tr("minute(s) on:")));
    FPages->addWidget(dayPage(rpgHourly, FHourEach, "spedHourly", tr("hour(s) on:")));
    {
        auto* page = new QWidget(FPages);
        page->setObjectName(QStringLiteral("TabSheetDaily"));
        auto* v = new QVBoxLayout(page);
        FDailyDay = new QRadioButton(tr("Every"), page);
        FDailyDay->setObjectName(QStringLiteral("rbDailyday"));
        FDailyDays = Spin(page, "spedDailyDays", 365);
        FDailyWeekday = new QRadioButton(tr("Every Weekday"), page);
        FDailyWeekday->setObjectName(QStringLiteral("rbDailyWeekday"));
        v->addWidget(Row(page, {FDailyDay, FDailyDays, Text(tr("day(s)."))}));
        v->addWidget(FDailyWeekday);
        v->addStretch();
        FPages->addWidget(page);
    }
    FPages->addWidget(dayPage(rpgWeekly, FWeekCount, "spedDailyWeekCount", tr("week(s) on:")));
    {
        auto* page = new QWidget(FPages);
        page->setObjectName(QStringLiteral("TabSheetMonthly"));
        auto* v = new QVBoxLayout(page);
        FMonthlyByDay = new QRadioButton(tr("Day"), page);
        FMonthlyByDay->setObjectName(QStringLiteral("rbMonthlyDay"));
        FMonthlyDay = Spin(page, "spedMonthlyDayCount", 31);
        FMonthlyMonths = Spin(page, "spMonthlyMonthCount", 120);
        v->addWidget(
            Row(page, {FMonthlyByDay, FMonthlyDay, Text(tr("of every")), FMonthlyMonths, Text(tr("month(s)"))}));
        FMonthlyByWeekday = new QRadioButton(tr("The"), page);
        FMonthlyByWeekday->setObjectName(QStringLiteral("rbMonthlyPattern2"));
        FMonthlyOrdinal = Combo(page, "cbMonthlyWeekText", Ordinals());
        FMonthlyWeekday = Combo(page, "cbMonthlyWeekdayText", Weekdays());
        FMonthlyMonths2 = Spin(page, "spedMonthlyMonthCount2", 120);
        v->addWidget(Row(page, {FMonthlyByWeekday, FMonthlyOrdinal, FMonthlyWeekday, Text(tr("of every")),
                                FMonthlyMonths2, Text(tr("month(s)"))}));
        v->addStretch();
        FPages->addWidget(page);
    }
    {
        auto* page = new QWidget(FPages);
        page->setObjectName(QStringLiteral("TabSheetYearly"));
        auto* v = new QVBoxLayout(page);
        FYearByDay = new QRadioButton(tr("Every"), page);
        FYearByDay->setObjectName(QStringLiteral("rbYearDay"));
        FYearlyMonth = Combo(page, "cbYearlyMonth", Months());
        FYearlyDay = Spin(page, "spedYearlyDayCount", 31);
        v->addWidget(Row(page, {FYearByDay, FYearlyMonth, FYearlyDay}));
        FYearByWeekday = new QRadioButton(tr("The"), page);
        FYearByWeekday->setObjectName(QStringLiteral("rbYearlyPattern2"));
        FYearlyOrdinal = Combo(page, "cbYearlyWeekText", Ordinals());
        FYearlyWeekday = Combo(page, "cbYearlyWeekdayText", Weekdays());
        FYearlyMonth1 = Combo(page, "cbYearlyMonth1", Months());
        v->addWidget(Row(page, {FYearByWeekday, FYearlyOrdinal, FYearlyWeekday, Text(tr("of")), FYearlyMonth1}));
        v->addStretch();
        FPages->addWidget(page);
    }
    recurring->addWidget(FPages, 0, 1);

    auto* range = new QGroupBox(tr("Recurring range"), FRecurringGroup);
    range->setObjectName(QStringLiteral("gbRecurringRange"));
    auto* rangeGrid = new QGridLayout(range);
    FRangeStart = new QDateEdit(range);
    FRangeStart->setObjectName(QStringLiteral("dtpStartDateRecurring"));
    FRangeStart->setCalendarPopup(true);
    // The three range choices stay direct children of the range box, so Qt makes them exclude each
    // other without a button group. Wrapping one of them in Row would break that.
    FNoEnd = new QRadioButton(tr("No end date"), range);
    FNoEnd->setObjectName(QStringLiteral("rbNoEndDate"));
    FNoEnd->setToolTip(tr("No enddate means that pattern is created for %s years")
                           .replace(QStringLiteral("%s"), QString::number(TRecurringPatternXX::kOpenEndYears)));
    FEndAfter = new QRadioButton(tr("End after:"), range);
    FEndAfter->setObjectName(QStringLiteral("rbEndAfterXOccurce"));
    FOccurrences = Spin(range, "spedOccurences", 9999);
    FEndBy = new QRadioButton(tr("End by:"), range);
    FEndBy->setObjectName(QStringLiteral("rbEndByDate"));
    FRangeEnd = new QDateEdit(range);
    FRangeEnd->setObjectName(QStringLiteral("dtpEndDateRecurring"));
    FRangeEnd->setCalendarPopup(true);
    rangeGrid->addWidget(new QLabel(tr("Start:"), range), 0, 0);
    rangeGrid->addWidget(FRangeStart, 0, 1);
    rangeGrid->addWidget(FNoEnd, 0, 2);
    rangeGrid->addWidget(FEndAfter, 1, 2);
    rangeGrid->addWidget(Row(range, {FOccurrences, Text(tr("occurences"))}), 1, 3);
    rangeGrid->addWidget(FEndBy, 2, 2);
    rangeGrid->addWidget(FRangeEnd, 2, 3);
    recurring->addWidget(range, 1, 0, 1, 2);
    right->addWidget(FRecurringGroup);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->addStretch();
    FSaveClose = new QPushButton(tr("Save/Cl&ose"), this);
    FSaveClose->setObjectName(QStringLiteral("btnSaveClose"));
    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(FSaveClose);
    buttons->addWidget(FClose);
    layout->addLayout(buttons);

    // The choices of a page lie in rows of their own: each pair is one choice.
    for (const auto& [first, second] : {std::pair<QRadioButton*, QRadioButton*>{FDailyDay, FDailyWeekday},
                                        {FMonthlyByDay, FMonthlyByWeekday},
                                        {FYearByDay, FYearByWeekday}}) {
        // Show checks just one button of each pair and relies on this group to uncheck the other.
        auto* choice = new QButtonGroup(this);
        choice->addButton(first);
        choice->addButton(second);
    }

    // Every change goes to the controller; the handlers that decide more run after.
    const auto changed = [this] { Handle({}); };
    // Connected by type, so this has to come after all the widgets are built: a spin box added
    // later would change without the controller hearing of it.
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    // id gives -1 for a button outside the group, so the period buttons are left out here. Collect
    // does not read the page; a plain cycle on their toggled signal would make Show check the old
    // page's button again in the middle of the click. They go through idClicked instead.
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        if (FPeriods->id(radio) < 0)
            connect(radio, &QRadioButton::toggled, this, changed);
    for (const auto& row : FDays)
        for (QCheckBox* box : row)
            connect(box, &QCheckBox::toggled, this, changed);
    connect(FStartTime, &QTimeEdit::timeChanged, this, changed);
    connect(FEndTime, &QTimeEdit::timeChanged, this, changed);
    connect(FName, &QLineEdit::textEdited, this, changed);
    connect(FEndDate, &QDateEdit::dateChanged, this, changed);
    connect(FRangeEnd, &QDateEdit::dateChanged, this, changed);
    // Collect alone only copies the text into ValueText; ValueExit then gives it to the row of the
    // selected kind. Leaving the box or pressing Enter triggers this.
    connect(FValue, &QLineEdit::editingFinished, this, [this] { Handle([this] { FController->ValueExit(); }); });
    // activated comes only from a choice by the user, whereas currentIndexChanged also fires when
    // Show sets the index.
    connect(FCompare, &QComboBox::activated, this, [this] { Handle([this] { FController->ValueExit(); }); });
    connect(FStartDate, &QDateEdit::dateChanged, this, [this] { Handle([this] { FController->StartDateChanged(); }); });
    connect(FRangeStart, &QDateEdit::dateChanged, this,
            [this] { Handle([this] { FController->RangeStartChanged(); }); });
    connect(FRecurring, &QCheckBox::toggled, this,
            [this](bool AOn) { Handle([this, AOn] { FController->SetRecurring(AOn); }); });
    connect(FPeriods, &QButtonGroup::idClicked, this, [this](int APage) { PeriodClicked(APage); });
    connect(FRules, &QListWidget::currentRowChanged, this, [this](int ARow) { RuleClicked(ARow); });
    // itemChanged also fires when FillRules or Show sets a check state, so it counts as a pick
    // only while FShowing is off.
    connect(FRules, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        if (!FShowing)
            Handle([this, AItem] {
                FController->PickRule(AItem->data(Qt::UserRole).toInt(), AItem->checkState() == Qt::Checked);
            });
    });
    connect(FClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    connect(FSaveClose, &QPushButton::clicked, this, [this] { btnSaveCloseClick(); });
}

QCheckBox* TFormRecurringPattern::DayBox(int APage, int ADay) const
{
    return FDays[std::size_t(DayRow(APage))][std::size_t(ADay)];
}

// Collect comes first because Show rewrites every field from the controller, and values still only
// in the widgets would be lost. FillRules then makes new unticked items, and Show ticks those
// still picked.
void TFormRecurringPattern::SetRecurringRuleSet(const TRecurringRuleSet& ASet)
{
    Collect();
    FController->SetRecurringRuleSet(ASet);
    FillRules();
    Show();
}

// No widget displays this set, so neither Collect nor Show is needed.
void TFormRecurringPattern::SetRecurringPeriodSet(TRecurringPeriodSet ASet)
{
    FController->RecurringPeriodSet = ASet;
}

// Clearing and adding items changes the current row and the check states, so FShowing is held on
// meanwhile. It is switched off at the end whatever it was before, so this must not be called from
// within Show.
void TFormRecurringPattern::FillRules()
{
    FShowing = true;
    FRules->clear();
    for (int rule : FController->OfferedRules()) {
        auto* item = new QListWidgetItem(RecurringRuleCaption(rule), FRules);
        // The row says nothing about the kind, since only the offered kinds are listed. The kind
        // therefore travels with the item, and the click, tick and Show code read it from there.
        item->setData(Qt::UserRole, rule);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Wide enough for the longest caption of the language in use, beside the scroll bar.
    FRules->setMinimumWidth(FRules->sizeHintForColumn(0) + 2 * FRules->frameWidth()
                            + FRules->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    FShowing = false;
}

// Meant to run before the dialog is shown, since ApplyMode looks at the offered kinds just once.
// The rule set goes in before the pattern is loaded. A period set of 0 leaves the present one
// unchanged.
void TFormRecurringPattern::SetupPattern(const QString& ACaption, int APatternId, int AWareNumber,
                                         const TRecurringRuleSet& ARuleSet, TRecurringPeriodSet APeriodSet)
{
    setWindowTitle(ACaption);
    FTitle->SetTitleCaption(ACaption);
    RecurrencePatternId = APatternId;
    WareNumber = AWareNumber;
    SetRecurringRuleSet(ARuleSet);
    if (APeriodSet != 0)
        SetRecurringPeriodSet(APeriodSet);
    LoadSettings();
}

bool TFormRecurringPattern::LoadSettings()
{
    QString wareName;
    // The ware's name is only looked up for a new pattern, whose id is below 1, and a ware number
    // of 0 or more. Otherwise an empty name is passed to Load.
    if (RecurrencePatternId < 1 && WareNumber >= 0)
        wareName = TWareFX::GetWarename(nullptr, WareNumber);
    bool found = false;
    // Handle runs the step before it returns, so capturing the locals by reference is sound. Its
    // Collect hands the controller what is on the screen first, so a Load that finds nothing
    // leaves those values standing.
    Handle([&] { found = FController->Load(nullptr, RecurrencePatternId, wareName); });
    return found;
}

// Runs its work once. The flag is set even when the dialog is not in schedule mode, so kinds
// offered after the first showing no longer switch it over. As elsewhere, Collect precedes the
// controller's step and Show follows it.
void TFormRecurringPattern::ApplyMode()
{
    if (FModeApplied)
        return;
    FModeApplied = true;
    if (!FController->ScheduleMode())
        return;
    Collect();
    FController->StartScheduleMode();
    FRuleGroup->setVisible(false);
    FEndDate->setVisible(false);
    FSaveClose->setText(tr("OK"));
    FClose->setText(tr("Cancel"));
    Show();
}

// Show events can come several times in a window's life, for instance after it was minimized;
// FModeApplied keeps the later ones from changing the mode.
void TFormRecurringPattern::showEvent(QShowEvent* AEvent)
{
    ApplyMode();
    TFormOrvanta::showEvent(AEvent);
}

// The cycle behind nearly every signal: take over the widgets, run the step on current values,
// show the outcome. An empty step just does the taking over and showing. While FShowing is on, the
// call is dropped together with its step.
void TFormRecurringPattern::Handle(const std::function<void()>& AStep)
{
    if (FShowing)
        return;
    Collect();
    if (AStep)
        AStep();
    Show();
}

// Clearing the list reports row -1, which the range check drops. It is connected to the current
// row, so moving with the arrow keys selects a kind as a click does.
void TFormRecurringPattern::RuleClicked(int ARow)
{
    if (FShowing || ARow < 0 || ARow >= FRules->count())
        return;
    Handle([this, ARow] { FController->SelectRule(FRules->item(ARow)->data(Qt::UserRole).toInt()); });
    // Tested after Handle, because SelectRule decides which boxes show. The comparison box is
    // preferred when both are visible. Before the window is on screen isVisible is false, and the
    // focus stays where it is.
    if (FValue->isVisible() || FCompare->isVisible())
        (FCompare->isVisible() ? static_cast<QWidget*>(FCompare) : FValue)->setFocus();
}

void TFormRecurringPattern::PeriodClicked(int APage)
{
    Handle([this, APage] { FController->SetPage(APage); });
}

// Collects once more, so that Confirm judges what is on the screen. Show follows even after a
// refusal, in case Confirm changed a field. When refused, the dialog stays open without a modal
// result.
void TFormRecurringPattern::btnSaveCloseClick()
{
    Collect();
    const TRecurringPatternXX::TConfirmation answer = FController->Confirm();
    Show();
    if (!answer.Accepted) {
        TDialog::MessageDLGCenter(this, answer.Error, mtError, TMsgDlgButtons{mbOK});
        // The focus is set after the message has been closed, as a modal box would otherwise take
        // it away again.
        switch (answer.Focus) {
        case TRecurrenceFocus::Value:
            FValue->setFocus();
            break;
        case TRecurrenceFocus::StartTime:
            FStartTime->setFocus();
            break;
        case TRecurrenceFocus::Rules:
            FRules->setFocus();
            break;
        case TRecurrenceFocus::Period:
            if (QAbstractButton* button = FPeriods->button(FController->Page))
                button->setFocus();
            break;
        case TRecurrenceFocus::MondayBox:
            // Box 0 is Monday on the current page. DayBox maps a page without weekday boxes to the
            // weekly ones.
            DayBox(FController->Page, 0)->setFocus();
            break;
        case TRecurrenceFocus::None:
            break;
        }
        return;
    }
    if (!answer.Information.isEmpty())
        TDialog::MessageDLGCenter(this, answer.Information, mtInformation, TMsgDlgButtons{mbOK});
    SetModalResult(mrOk);
    close();
}

// Does nothing while FShowing is on: the widgets are then partly old and partly new, and reading
// them would overwrite values not yet shown. Page is left out, because it changes through SetPage
// and not by reading the buttons.
void TFormRecurringPattern::Collect()
{
    if (FShowing)
        return;
    TRecurringPatternXX& c = *FController;
    c.ValueText = FValue->text();
    c.CompareType = FCompare->currentData().toInt();
    c.StartTime = FStartTime->time();
    c.EndTime = FEndTime->time();
    c.StartDate = FStartDate->date();
    c.EndDate = FEndDate->date();
    c.Name = FName->text();
    c.Recurring = FRecurring->isChecked();
    c.MinuteEach = FMinuteEach->value();
    c.HourEach = FHourEach->value();
    // Packs the boxes into bits with Monday as bit 0: Monday and Wednesday ticked give 1 + 4 = 5,
    // and no box ticked gives 0.
    for (int page : kDayPages) {
        int bits = 0;
        for (int day = 0; day < 7; ++day)
            if (DayBox(page, day)->isChecked())
                bits |= 1 << day;
        c.DaysOf(page) = bits;
    }
    c.DailyDays = FDailyDays->value();
    c.DailyEveryWeekday = FDailyWeekday->isChecked();
    c.WeekCount = FWeekCount->value();
    c.MonthlyByDay = FMonthlyByDay->isChecked();
    c.MonthlyDay = FMonthlyDay->value();
    c.MonthlyMonths = FMonthlyMonths->value();
    c.MonthlyOrdinal = FMonthlyOrdinal->currentIndex();
    c.MonthlyWeekday = FMonthlyWeekday->currentIndex();
    c.MonthlyMonths2 = FMonthlyMonths2->value();
    c.YearlyByDay = FYearByDay->isChecked();
    c.YearlyMonth = FYearlyMonth->currentIndex();
    c.YearlyDay = FYearlyDay->value();
    c.YearlyOrdinal = FYearlyOrdinal->currentIndex();
    c.YearlyWeekday = FYearlyWeekday->currentIndex();
    c.YearlyMonth1 = FYearlyMonth1->currentIndex();
    c.RangeStart = FRangeStart->date();
    // With neither of the other two buttons checked the range counts as having no end.
    c.RangeEnd = FEndBy->isChecked()      ? TRecurrenceRangeEnd::ByDate
                 : FEndAfter->isChecked() ? TRecurrenceRangeEnd::AfterOccurrences
                                          : TRecurrenceRangeEnd::NoEnd;
    c.Occurrences = FOccurrences->value();
    c.RangeEndDate = FRangeEnd->date();
}

// Writes the controller's state into the widgets; unlike QWidget's show, it does not open the
// window. Setting values fires the same signals as a user's edit, so FShowing must be on from the
// first setter to the last.
void TFormRecurringPattern::Show()
{
    FShowing = true;
    const TRecurringPatternXX& c = *FController;
    FValue->setText(c.ValueText);
    // findData gives -1 for a comparison that is not in the list; the first entry is shown then.
    FCompare->setCurrentIndex(std::max(0, FCompare->findData(c.CompareType)));
    FValueLabel->setVisible(c.ValueVisible());
    FValue->setVisible(c.ValueVisible());
    FCompareLabel->setVisible(c.CompareVisible());
    FCompare->setVisible(c.CompareVisible());
    for (int row = 0; row < FRules->count(); ++row) {
        QListWidgetItem* item = FRules->item(row);
        const int rule = item->data(Qt::UserRole).toInt();
        item->setCheckState(c.RulePicked(rule) ? Qt::Checked : Qt::Unchecked);
        if (rule == c.SelectedRule())
            FRules->setCurrentRow(row);
    }
    FStartTime->setTime(c.StartTime);
    FEndTime->setTime(c.EndTime);
    FStartDate->setDate(c.StartDate);
    // The minimum must be set before the date, because the box forces dates into its limits. If
    // the start moves from 10 to 1 June with the end on 3 June, the old minimum would turn the end
    // into 10 June.
    FEndDate->setMinimumDate(c.StartDate);
    FEndDate->setDate(c.EndDate);
    FName->setText(c.Name);
    FNameLabel->setVisible(c.NameVisible());
    FName->setVisible(c.NameVisible());
    FEndLabel->setVisible(c.EndTimeVisible());
    FEndTime->setVisible(c.EndTimeVisible());
    FRecurring->setChecked(c.Recurring);
    // Disabling the direct children also disables what lies inside them, so the pages and the
    // range need no calls of their own.
    for (QWidget* child : FRecurringGroup->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(c.Recurring);
    // The single dates apply without recurrence and the range with it, so just one of the two can
    // be edited at a time. The times stay open in both cases.
    FStartDate->setEnabled(!c.Recurring);
    FEndDate->setEnabled(!c.Recurring);
    // setChecked does not emit idClicked, so PeriodClicked is not entered from here.
    if (QAbstractButton* button = FPeriods->button(c.Page))
        button->setChecked(true);
    FPages->setCurrentIndex(c.Page);
    FMinuteEach->setValue(c.MinuteEach);
    FHourEach->setValue(c.HourEach);
    // Takes the bits apart again: 5 ticks Monday and Wednesday. It goes through FController
    // because DaysOf returns a writable reference and cannot be called on the const c.
    for (int page : kDayPages)
        for (int day = 0; day < 7; ++day)
            DayBox(page, day)->setChecked(FController->DaysOf(page) & (1 << day));
    FDailyDays->setValue(c.DailyDays);
    (c.DailyEveryWeekday ? FDailyWeekday : FDailyDay)->setChecked(true);
    FWeekCount->setValue(c.WeekCount);
    (c.MonthlyByDay ? FMonthlyByDay : FMonthlyByWeekday)->setChecked(true);
    FMonthlyDay->setValue(c.MonthlyDay);
    FMonthlyMonths->setValue(c.MonthlyMonths);
    FMonthlyOrdinal->setCurrentIndex(c.MonthlyOrdinal);
    FMonthlyWeekday->setCurrentIndex(c.MonthlyWeekday);
    FMonthlyMonths2->setValue(c.MonthlyMonths2);
    (c.YearlyByDay ? FYearByDay : FYearByWeekday)->setChecked(true);
    FYearlyMonth->setCurrentIndex(c.YearlyMonth);
    FYearlyDay->setValue(c.YearlyDay);
    FYearlyOrdinal->setCurrentIndex(c.YearlyOrdinal);
    FYearlyWeekday->setCurrentIndex(c.YearlyWeekday);
    FYearlyMonth1->setCurrentIndex(c.YearlyMonth1);
    FRangeStart->setDate(c.RangeStart);
    // The range ends one day after its start at the earliest: a start on 10 June allows 11 June
    // onwards. An earlier end date in the controller appears as that minimum, and the next Collect
    // takes the shown date over.
    FRangeEnd->setMinimumDate(c.RangeStart.addDays(1));
    FRangeEnd->setDate(c.RangeEndDate);
    (c.RangeEnd == TRecurrenceRangeEnd::ByDate             ? FEndBy
     : c.RangeEnd == TRecurrenceRangeEnd::AfterOccurrences ? FEndAfter
                                                           : FNoEnd)
        ->setChecked(true);
    FOccurrences->setValue(c.Occurrences);
    // Must stay last, since a setter placed after it would start a new cycle from inside this one.
    FShowing = false;
}

} // namespace vendrix
