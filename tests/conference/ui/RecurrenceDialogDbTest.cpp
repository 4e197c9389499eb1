// The recurrence dialog as a person uses it, on both engines (business date Friday
// 5 January 2024): today's month and day preset, Weekly checks today's weekday,
// the refusals, the end time of a daily pattern, the day-30 information, a flag
// rule's value and a yearly pattern that comes back unchanged from the store; its
// pictures in Danish, Norwegian, Swedish and Turkish (<build>/tests/conference/pictures/).

#include "conference/recurrence/RecurringPatternMX.h"
#include "conference/ui/FormRecurringPattern.h"
#include "core/Translation.h"
#include "data/XState.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "schema/defs/WareDef.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QListWidget>
#include <QSpinBox>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RecurrenceDialog : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.RecurringPattern(), &c.RecurringPatternSpecified(),
                                                     &c.RecurringRule(), &c.RecurringPatternWareXTab(), &c.Ware()})
            db.CreateTable(*def);
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price) "
                "VALUES (9, 'Sauna', 1, 1, 0, 1, 10)");
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    std::unique_ptr<TFormRecurringPattern> Shown(int APattern = 0)
    {
        auto form = std::make_unique<TFormRecurringPattern>();
        form->RecurrencePatternId = APattern;
        form->WareNumber = 9;
        form->LoadSettings();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // The rule list's row of a kind.
    static QListWidgetItem* RuleItem(TFormRecurringPattern& AForm, int ARule)
    {
        for (int row = 0; row < AForm.clbRules()->count(); ++row)
            if (AForm.clbRules()->item(row)->data(Qt::UserRole).toInt() == ARule)
                return AForm.clbRules()->item(row);
        return nullptr;
    }

    static void Pick(TFormRecurringPattern& AForm, int ARule)
    {
        QListWidgetItem* item = RuleItem(AForm, ARule);
        ASSERT_NE(item, nullptr);
        item->setCheckState(Qt::Checked);
        AForm.clbRules()->setCurrentItem(item);
    }

    TRecordingPrompter prompter;
};

} // namespace

TEST_F(RecurrenceDialog, ANewPatternStartsAtTodayWithTheWaresName)
{
    auto form = Shown();
    EXPECT_EQ(form->cbYearlyMonth()->currentIndex(), 0) << "January";
    EXPECT_EQ(form->spedYearlyDayCount()->value(), 5);
    EXPECT_EQ(form->spedMonthlyDayCount()->value(), 5);
    EXPECT_EQ(form->Controller().Name, QStringLiteral("Sauna"));
    EXPECT_FALSE(form->cbRecurring()->isChecked());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rules"));
}

TEST_F(RecurrenceDialog, TheInputChecksRefuseInTheirOrder)
{
    struct Case {
        const char* Name;
        std::function<void(TFormRecurringPattern&)> Input;
        QString Message;
    };
    const auto recurring = [](TFormRecurringPattern& AForm, int APage) {
        AForm.cbRecurring()->setChecked(true);
        AForm.PeriodClicked(APage);
    };
    for (const Case& c : {
             Case{"no rule", [](TFormRecurringPattern&) {}, QStringLiteral("Please select at least one rule")},
             Case{"a price without value", [](TFormRecurringPattern& F) { Pick(F, rtPricePerTime); },
                  QStringLiteral("Ware price must be a real number")},
             Case{"a number for sale without value", [](TFormRecurringPattern& F) { Pick(F, rtNumberForSale); },
                  QStringLiteral("Number for sale must be a real number")},
             Case{"the end before the start",
                  [](TFormRecurringPattern& F) {
                      Pick(F, rtArrival);
                      F.teEndTime()->setTime(QTime(7, 0));
                      F.findChild<QTimeEdit*>(QStringLiteral("teStartTime"))->setTime(QTime(8, 0));
                  },
                  QStringLiteral("End time before start time is not allowed")},
             Case{"hourly where up to yearly is allowed",
                  [&](TFormRecurringPattern& F) {
                      Pick(F, rtArrival);
                      TRecurringPeriodSet allowed = 0;
                      for (TRecurringPeriod p : {rpNone, rpDaily, rpWeekly, rpMonthly, rpYearly})
                          allowed |= RecurringPeriodBit(p);
                      F.SetRecurringPeriodSet(allowed);
                      recurring(F, rpgHourly);
                  },
                  QStringLiteral("Recurring per Hourly not allowed")},
             Case{"weekly with every day cleared",
                  [&](TFormRecurringPattern& F) {
                      Pick(F, rtArrival);
                      recurring(F, rpgWeekly);
                      EXPECT_TRUE(F.DayBox(rpgWeekly, 4)->isChecked()) << "today is a Friday";
                      EXPECT_FALSE(F.DayBox(rpgWeekly, 0)->isChecked());
                      F.DayBox(rpgWeekly, 4)->setChecked(false);
                  },
                  QStringLiteral("At least one day should be selected")},
         }) {
        prompter.Messages.clear();
        auto form = Shown();
        c.Input(*form);
        form->btnSaveCloseClick();
        EXPECT_EQ(prompter.Messages, QStringList{c.Message}) << c.Name;
        EXPECT_TRUE(form->isVisible()) << c.Name;
        EXPECT_EQ(form->ModalResult(), 0) << c.Name;
    }
}

TEST_F(RecurrenceDialog, ConfirmingFillsTheRecord)
{
    {
        auto form = Shown();
        Pick(*form, rtArrival);
        form->cbRecurring()->setChecked(true);
        form->PeriodClicked(rpgDaily);
        form->teEndTime()->setTime(QTime(0, 0));
        form->btnSaveCloseClick();
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(form->RecurringPatternRecord().EndTime, QStringLiteral("23:59")) << "a daily end of 00:00";
        EXPECT_EQ(form->RecurringPatternRecord().RecurringPeriod, rpDaily);
        EXPECT_EQ(form->RecurringValue(), (QList<TRecurringRuleValue>{{rtArrival, QStringLiteral("1"), 0}}))
            << "a flag rule stores 1";
        EXPECT_EQ(form->RecurringPatternRecord().RecurringRuleStr, QStringLiteral("5"));
    }
    {
        auto form = Shown();
        Pick(*form, rtArrival);
        RuleItem(*form, rtArrival)->setCheckState(Qt::Unchecked);
        Pick(*form, rtStay);
        EXPECT_EQ(form->RecurringValue(), (QList<TRecurringRuleValue>{{rtStay, QStringLiteral("1"), 0}}))
            << "an unchecked kind leaves the values";
        form->cbRecurring()->setChecked(true);
        form->PeriodClicked(rpgMonthly);
        form->spedMonthlyDayCount()->setValue(30);
        prompter.Messages.clear();
        form->btnSaveCloseClick();
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages.first().contains(QLatin1String("less days than 30.00 days")))
            << prompter.Messages.first().toStdString();
        EXPECT_EQ(prompter.Types.value(0), mtInformation);
        EXPECT_EQ(form->RecurringPatternRecord().EachDay, 30);
        EXPECT_EQ(form->ModalResult(), int(mrOk));
    }
}

TEST_F(RecurrenceDialog, AYearlyPatternComesBackUnchanged)
{
    TRecurringPatternRecord r;
    r.Name = QStringLiteral("Fourth Thursday");
    r.StartTime = QStringLiteral("10:00");
    r.EndTime = QStringLiteral("12:00");
    r.RecurringPeriod = rpYearly;
    r.Every = 3;
    r.Weekday = 3;
    r.EachMonth = 10;
    r.StartRecurringDateTime = QDate(2024, 1, 1).startOfDay();
    r.EndRecurringOccurence = 3;
    r.RecurringRuleStr = QStringLiteral("6");
    int id = 0;
    {
        TXStateGuard work(QStringLiteral("RecurrenceDialogTest"));
        TRecurringPatternMX::SaveRecurringPattern(work.State(), 9, r, {{rtStay, QStringLiteral("1"), 0}}, id);
        work.Commit();
    }
    auto form = Shown(id);
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("rbYearlyPattern2"))->property("checked").toBool());
    EXPECT_TRUE(RuleItem(*form, rtStay)->checkState() == Qt::Checked);
    form->btnSaveCloseClick();
    const TRecurringPatternRecord& back = form->RecurringPatternRecord();
    EXPECT_EQ(back.RecurringPeriod, rpYearly);
    EXPECT_EQ(back.Every, 3);
    EXPECT_EQ(back.Weekday, 3);
    EXPECT_EQ(back.EachMonth, 10);
    EXPECT_EQ(back.EndRecurringOccurence, 3);
    EXPECT_EQ(back.Name, QStringLiteral("Fourth Thursday"));
    EXPECT_EQ(back.StartTime, QStringLiteral("10:00"));
}

TEST_F(RecurrenceDialog, ScheduleModePicksEveryKindAndHidesTheRules)
{
    auto form = std::make_unique<TFormRecurringPattern>();
    form->SetRecurringRuleSet(TRecurringRuleSet{rtCustomerSyncSchedule});
    form->LoadSettings();
    form->show();
    QApplication::processEvents();
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("gbRule"))->isVisible());
    EXPECT_FALSE(form->teEndTime()->isVisible()) << "the daily page shows no end time";
    form->btnSaveCloseClick();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->RecurringPatternRecord().Name, QStringLiteral("CustomerImportSchedule"));
    EXPECT_EQ(form->RecurringPatternRecord().RecurringRuleStr, QStringLiteral("18"));
}

TEST_F(RecurrenceDialog, ItSpeaksEachLanguageTheProgramCarries)
{
    QTemporaryDir languages;
    const TLocalization::TSetup before = TLocalization::CurrentSetup();
    TLocalization::SetSetup({QString(), languages.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        int Language;
        const char* Code;
        const char* Title;
    } languagesCarried[] = {{6, "da", "Regler"}, {20, "no", "Regler"}, {29, "sv", "Regler"}, {31, "tr", "Kurallar"}};
    for (const auto& l : languagesCarried) {
        ASSERT_EQ(TLocalization::LanguageChange(l.Language), TLocalization::lcDone) << l.Code;
        const std::unique_ptr<TFormRecurringPattern> form = Shown();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(l.Title)) << l.Code;
        EXPECT_NE(form->cbRecurring()->text(), QStringLiteral("Recurring")) << l.Code;
        EXPECT_TRUE(
            form->grab().save(folder + QStringLiteral("/TFormRecurringPattern_%1.png").arg(QLatin1String(l.Code))))
            << l.Code;
    }
    TLocalization::LanguageChange(TLocalization::LanguageEnglish);
    TLocalization::SetSetup(before);
}

} // namespace vendrix
