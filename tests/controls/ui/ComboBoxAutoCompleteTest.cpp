// The auto-complete combo box: completion in the editable style, the typed filter
// of the list style that starts again after a pause, and Backspace.

#include "controls/ui/ComboBoxAutoComplete.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
void Fill(TvzqComboBoxAutoComplete& ABox)
{
    ABox.addItems({QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("SEK")});
    ABox.setCurrentIndex(-1);
}
} // namespace

TEST(ComboBoxAutoComplete, TypingCompletesTheFirstMatchAndSelectsTheRest)
{
    TvzqComboBoxAutoComplete box;
    box.setEditable(true);
    Fill(box);
    box.show();
    QTest::keyClick(&box, Qt::Key_E, {}); // a small e
    EXPECT_EQ(box.currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(box.lineEdit()->selectedText(), QStringLiteral("UR"));
    EXPECT_EQ(box.currentIndex(), 0);

    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.currentText(), QStringLiteral("E")) << "only the completed rest goes";
    EXPECT_EQ(box.currentIndex(), -1);

    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.currentText(), QStringLiteral("EX")) << "no item: the key is typed";
}

TEST(ComboBoxAutoComplete, AListBoxForgetsTheFilterAfterHalfASecond)
{
    struct Case {
        const char* what;
        int pauseMSec;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"U then S at once searches US", 0, QStringLiteral("USD")},
        {"U, a pause, then S searches S", 1000, QStringLiteral("SEK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TvzqComboBoxAutoComplete box;
        box.SetAutoDropDown(false);
        Fill(box);
        box.show();
        QTest::keyClick(&box, Qt::Key_U);
        EXPECT_EQ(box.currentText(), QStringLiteral("USD"));
        if (c.pauseMSec)
            QTest::qWait(c.pauseMSec);
        QTest::keyClick(&box, Qt::Key_S);
        EXPECT_EQ(box.currentText(), c.expected);
    }
}

TEST(ComboBoxAutoComplete, AutoUpperOffKeepsTheTypedLetterAndMatchesWithoutCase)
{
    TvzqComboBoxAutoComplete box;
    box.setEditable(true);
    box.SetAutoUpper(false);
    Fill(box);
    box.show();
    QTest::keyClick(&box, Qt::Key_S);
    EXPECT_EQ(box.currentText(), QStringLiteral("sEK"));
    EXPECT_EQ(box.currentIndex(), 2);
}

} // namespace vendrix
