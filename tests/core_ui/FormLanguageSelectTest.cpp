/*
 * Checks the form that picks a language and the switch of a running program from one language to
 * another. The form is run modally with a queued click standing in for the user, and its result
 * code carries the choice. The language is state shared by the whole process, so a switch takes
 * three steps in order: change the language, let the shared handler list follow, then deliver the
 * posted events before any text is read.
 */
#include "core/ui/FormLanguageSelect.h"

#include "core/NumberDate.h"
#include "core/Translation.h"

#include "support/QtPrinters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Each test works in its own Languages folder and leaves English behind.
class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        TLocalization::SetSetup({QString(), FDir.filePath("Languages"), QStringLiteral("vendrix")});
    }
    void TearDown() override
    {
        // A Danish left in force would break a later test in the same process, such as the one
        // that expects English as the language in use.
        TLocalization::LanguageChange(TLocalization::LanguageEnglish, true);
        TRessourceHandlerList::Shared().ChangeLanguage();
    }
    QTemporaryDir FDir;
};

// The click is queued first because exec() blocks until the form closes; the timer fires once the
// form's own event loop runs. Returns the form's result code.
int ExecAndClick(TFormLanguageSelect& AForm, QPushButton* AButton)
{
    QTimer::singleShot(0, AButton, &QPushButton::click);
    return AForm.exec();
}

} // namespace

TEST(FormLanguageSelect, OffersEveryLanguageOfTheProgramAndReturnsTheChosenId)
{
    TFormLanguageSelect form;
    EXPECT_EQ(form.windowTitle(), QString("Please select language"));
    ASSERT_EQ(form.cbLanguageSelect()->count(), 5);
    EXPECT_EQ(form.cbLanguageSelect()->currentText(), QString("English")) << "the language in use";
    EXPECT_EQ(form.cbLanguageSelect()->itemText(1), QString("Danish"));
    EXPECT_EQ(form.cbLanguageSelect()->itemText(2), QString("Norwegian"));
    EXPECT_EQ(form.cbLanguageSelect()->itemText(3), QString("Swedish"));
    EXPECT_EQ(form.cbLanguageSelect()->itemText(4), QString("Turkish"));
    EXPECT_EQ(form.cbLanguageSelect()->itemData(4).toInt(), TLocalization::LanguageTurkish);
    EXPECT_EQ(form.btOK()->text(), QString("&OK"));
    EXPECT_TRUE(form.btOK()->isDefault());

    // OK ends the form with the id of the selected entry in place of QDialog::Accepted. Cancel
    // gives Rejected even though Danish is still selected by then.
    EXPECT_EQ(ExecAndClick(form, form.btOK()), TLocalization::LanguageEnglish);
    form.cbLanguageSelect()->setCurrentIndex(1);
    EXPECT_EQ(ExecAndClick(form, form.btOK()), TLocalization::LanguageDanish);
    EXPECT_EQ(ExecAndClick(form, form.btCancel()), int(QDialog::Rejected));
}

TEST_F(LanguageSwitch, OpenWindowsAndCachedTextsFollowTheLanguage)
{
    TFormLanguageSelect form;
    form.show();
    form.cbLanguageSelect()->setCurrentIndex(1);
    // Reading the names before the switch brings the English ones into use, so a copy kept from
    // here would show up as "Monday" in the check after it.
    ASSERT_EQ(DayNamesLong().first(), QString("Monday"));

    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageDanish, true), TLocalization::lcDone);
    TRessourceHandlerList::Shared().ChangeLanguage();
    // No event loop runs in this test, so the language change events posted to open windows are
    // delivered by hand; until then the form keeps its old texts.
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Vælg venligst sprog"));
    EXPECT_EQ(form.cbLanguageSelect()->itemText(1), QString("Dansk"));
    EXPECT_EQ(form.cbLanguageSelect()->currentIndex(), 1) << "retranslating keeps the choice";
    EXPECT_EQ(form.findChild<QGroupBox*>()->title(), QString("Valg af sprog"));
    EXPECT_EQ(DayNamesLong().first(), QString("mandag"));
    EXPECT_EQ(MonthNamesLong().at(4), QString("maj"));

    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish, true), TLocalization::lcDone);
    TRessourceHandlerList::Shared().ChangeLanguage();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form.windowTitle(), QString("Please select language"));
    EXPECT_EQ(DayNamesLong().first(), QString("Monday"));
}

} // namespace vendrix
