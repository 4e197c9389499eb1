// The control helpers: filtering and capitalising typed text, amounts formatted
// half to even, rectangles with their edges, and the masker.

#include "controls/ui/ControlCL.h"
#include "controls/ui/GroupBoxEx.h"
#include "core/FormatSettings.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace vendrix {

TEST(ControlCL, ValidateEditKeepsTheValidCharactersAndPutsTheCaretAtTheEnd)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("12a3"));
    edit.setCursorPosition(0);
    TControlCL::ValidateEdit(&edit, TControlCL::Digits());
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    edit.setText(QStringLiteral("1\u20AC2\u0663")); // the euro sign and an Arabic three
    TControlCL::ValidateEdit(&edit, TControlCL::Digits());
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(ControlCL, CapitalizeLettersStartsEveryWordAfterABlank)
{
    struct Case {
        QString text;
        int selStart;
        int selLength;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("øster alle"), -1, 0, QStringLiteral("Øster Alle")},
        {QStringLiteral("jens-peter hansen"), -1, 0, QStringLiteral("Jens-peter Hansen")},
        {QStringLiteral("åbo ärlig æble ölund"), -1, 0, QStringLiteral("Åbo Ärlig Æble Ölund")},
        {QStringLiteral("élan 3rd"), -1, 0, QStringLiteral("élan 3rd")},
        {QStringLiteral("anna berg kro"), 5, 4, QStringLiteral("anna Berg kro")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit edit(c.text);
        if (c.selStart >= 0)
            edit.setSelection(c.selStart, c.selLength);
        TControlCL::CapitalizeLetters(&edit);
        EXPECT_EQ(edit.text(), c.expected);
    }
}

TEST(ControlCL, CurrencyEditsRoundHalfToEvenAndNeverRaise)
{
    // Written "1,234.5" here; the screen's own separators in the edit.
    const TFormatSettings& fs = TFormatSettings::Current();
    auto local = [&](QString text) {
        for (QChar& c : text)
            c = c == QLatin1Char('.') ? fs.DecimalSeparator : c == QLatin1Char(',') ? fs.ThousandSeparator : c;
        return text;
    };
    struct Case {
        QString text;
        int decimals;
        QString format;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1.005"), 2, QStringLiteral("0.00"), QStringLiteral("1.00")},
        {QStringLiteral("1.015"), 2, QStringLiteral("0.00"), QStringLiteral("1.02")},
        {QStringLiteral("2.5"), 0, QStringLiteral("0"), QStringLiteral("2")},
        {QStringLiteral("3.5"), -1, QStringLiteral("0"), QStringLiteral("4")},
        {QStringLiteral("1234567.891"), 2, QStringLiteral("#,##0.00"), QStringLiteral("1,234,567.89")},
        {QStringLiteral("abc"), 2, QStringLiteral("0.00"), QStringLiteral("0.00")},
        {QString(), 2, QStringLiteral("0.00"), QStringLiteral("0.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit edit(local(c.text));
        TControlCL::FormatCurrencyEditBoxOnExit(&edit, c.decimals, c.format);
        EXPECT_EQ(edit.text(), local(c.expected));
    }
    QLineEdit enter(QStringLiteral("7"));
    TControlCL::FormatCurrencyEditBoxOnEnter(&enter, 2);
    EXPECT_EQ(enter.text(), local(QStringLiteral("7.00")));
    EXPECT_EQ(enter.selectedText(), enter.text());
}

TEST(ControlCL, PtInRectCountsAllFourEdges)
{
    const QRect r(QPoint(10, 10), QSize(20, 10)); // Left 10, Top 10, Right 30, Bottom 20
    EXPECT_TRUE(TControlCL::PtInRect(r, QPoint(30, 20)));
    EXPECT_TRUE(TControlCL::PtInRect(r, QPoint(10, 10)));
    EXPECT_FALSE(TControlCL::PtInRect(r, QPoint(31, 15)));
    EXPECT_FALSE(TControlCL::PtInRect(r, QPoint(15, 21)));
}

TEST(ControlCL, OnOffControlsSkipsPanelsAndExcludedControlsButNotTheirChildren)
{
    QWidget form;
    auto* panel = new QFrame(&form);
    auto* inPanel = new QLineEdit(panel);
    auto* excluded = new QLineEdit(&form);
    auto* plain = new QLineEdit(&form);
    TControlCL::OnOffControls(&form, true, {excluded});
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_FALSE(inPanel->isEnabled());
    EXPECT_TRUE(excluded->isEnabled());
    EXPECT_FALSE(plain->isEnabled());

    TRadioGroup group;
    group.SetItems({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(TControlCL::RadioGroupButton(1, &group), group.Button(1));
    EXPECT_EQ(TControlCL::RadioGroupButton(-1, &group), nullptr);
    EXPECT_EQ(TControlCL::RadioGroupButton(QStringLiteral("A"), &group), group.Button(0));
    EXPECT_EQ(TControlCL::RadioGroupButton(QStringLiteral("C"), &group), nullptr);
}

TEST(ControlCL, TheMaskerHidesAndRevealsItsEditsAndCallsBack)
{
    QLineEdit street(QStringLiteral("Strandvejen 1"));
    QLineEdit city(QStringLiteral("Aarhus"));
    QStringList calls;
    TCharMasker masker([&] { calls << "mask"; }, [&](bool remove) { calls << (remove ? "unmask remove" : "unmask"); });
    masker.Add(&street);
    masker.Add(&city);
    masker.Mask();
    EXPECT_EQ(street.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(city.isReadOnly());
    EXPECT_NE(street.displayText(), street.text());
    masker.UnMask(true);
    EXPECT_EQ(city.echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(street.isReadOnly());
    EXPECT_EQ(calls, (QStringList{"mask", "unmask remove"}));
}

} // namespace vendrix
