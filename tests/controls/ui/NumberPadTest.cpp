// The number pads' buffer rules and the key each button reports, the bounds and
// the modified mark of a pad binding, and the LED display's formatting.

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/FrameNoPadDyn.h"
#include "controls/ui/KeyGenProperty.h"
#include "controls/ui/RCADigital.h"
#include "core/FormatSettings.h"
#include "core/OrvantaException.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// The keys a pad reported, in order.
struct TKeyLog {
    QList<int> Keys;
    QList<QObject*> Senders;
    TNoPadKeyEvent Handler()
    {
        return [this](QObject* Sender, int& Key, Qt::KeyboardModifiers) {
            Keys << Key;
            Senders << Sender;
        };
    }
};
} // namespace

TEST(NumberPad, EachButtonEditsTheBufferAsItsRuleSaysAndReportsItsKey)
{
    struct Case {
        const char* name;
        QString before;
        const char* button;
        QString after;
        QList<int> reported;
    };
    const QList<Case> cases = {
        {"digit appends its digit", "12", "sb7", "127", {103}},
        {"zero appends 0", "", "sb0", "0", {96}},
        {"00 appends two zeros and reports 48 twice", "5", "sb00", "500", {48, 48}},
        {"comma appends a comma and reports nothing", "5", "sbDecSep", "5,", {}},
        {"sign on 12", "12", "sbSign", "-12", {11}},
        {"sign on -12", "-12", "sbSign", "12", {11}},
        {"sign on empty", "", "sbSign", "-", {11}},
        {"sign on a text that is no number", "ab", "sbSign", "-ab", {11}},
        {"back on two characters", "12", "sbBack", "1", {8}},
        {"back on one character", "7", "sbBack", "", {8}},
        {"back on empty", "", "sbBack", "", {8}},
        {"clear", "123", "sbClear", "", {46}},
        {"enter only reports", "12", "btnEnter", "12", {13}},
        {"cancel only reports", "12", "btnCancel", "12", {27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameNoPad pad;
        TKeyLog log;
        int before = 0;
        pad.OnKeyDown = log.Handler();
        pad.BeforeKeyDown = [&](QObject*) { ++before; };
        pad.SetBuffer(c.before);
        auto* button = pad.findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(pad.Buffer(), c.after);
        EXPECT_EQ(log.Keys, c.reported);
        for (QObject* sender : log.Senders)
            EXPECT_EQ(sender, button) << "the button is the sender";
        const bool announces = QByteArray(c.button) != "sbClear" && QByteArray(c.button) != "btnEnter"
                               && QByteArray(c.button) != "btnCancel";
        EXPECT_EQ(before, announces ? 1 : 0) << "BeforeKeyDown comes before every editing key but C";
    }
}

// The decimal key shows the sign the amounts beside it are written with.
TEST(NumberPad, TheDecimalKeyShowsTheLocalesDecimalSignAsTheAmounts)
{
    TFrameNoPad pad;
    pad.show();
    TRCADigital amount;
    amount.SetDecimals(dTwo);
    amount.SetFloatValue(1.5);
    const QString shown = amount.Text().trimmed();
    ASSERT_EQ(shown.size(), 4) << shown.toStdString();
    EXPECT_EQ(pad.sbDecSep()->text(), QString(shown.at(1))) << shown.toStdString();
    EXPECT_EQ(pad.sbDecSep()->text(), QString(TFormatSettings::Current().DecimalSeparator));
}

TEST(NumberPad, TheContinuePadAddsAToggleAndTheSimplePadTypesDigitsClearsAndGoesBack)
{
    TFrameNoPadContinue continuePad;
    ASSERT_NE(continuePad.sbContinue(), nullptr);
    EXPECT_TRUE(continuePad.sbContinue()->isCheckable());
    continuePad.sbContinue()->click();
    EXPECT_TRUE(continuePad.sbContinue()->isChecked());
    continuePad.sbContinue()->click();
    EXPECT_FALSE(continuePad.sbContinue()->isChecked()) << "all up is allowed";

    TFrameNoPadDyn pad;
    TKeyLog log;
    pad.OnKeyDown = log.Handler();
    for (int d : {4, 0, 2})
        pad.Digit(d)->click();
    EXPECT_EQ(pad.Buffer(), QStringLiteral("402"));
    pad.sbBack()->click();
    EXPECT_EQ(pad.Buffer(), QStringLiteral("40"));
    pad.sbClear()->click();
    EXPECT_EQ(pad.Buffer(), QString());
    EXPECT_EQ(log.Keys, (QList<int>{100, 96, 98, 8, 46}));
    EXPECT_EQ(pad.sbBack()->text(), QStringLiteral("Back"));
    EXPECT_EQ(pad.sbClear()->text(), QStringLiteral("Clear"));

    // A click on the pad between the buttons reports the pad's own (empty) key.
    pad.resize(300, 300);
    QTest::mouseClick(&pad, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(pad.Buffer(), QString());
    EXPECT_EQ(log.Senders.last(), &pad);
}

TEST(KeyGenProperty, BoundsRefuseOutsideValuesAndOnlyAReplacedNonZeroValueIsAChange)
{
    QWidget display;
    TKeyGenCollection bindings;
    TKeyGenProperty* binding = bindings.Add();
    EXPECT_EQ(binding->Value().toInt(), 0);
    EXPECT_FALSE(binding->Modified());
    try {
        binding->SetValue(5);
        ADD_FAILURE() << "a value without a bound control";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TKeyGenProperty.SetValue: Assigned WinContol property required."));
    }
    binding->SetWinControl(&display);
    EXPECT_EQ(binding->FindByWinControl(&display), binding);
    EXPECT_EQ(binding->FindByWinControl(nullptr), nullptr);

    struct Case {
        const char* name;
        int min, max, value;
        bool accepted;
    };
    const QList<Case> cases = {
        {"within 1..20", 1, 20, 12, true},    {"above 1..20", 1, 20, 25, false},
        {"below 1..20", 1, 20, -3, false},    {"no bounds, negative", 0, 0, -40, true},
        {"only a maximum", 0, 20, -40, true}, {"above the maximum", 0, 20, 21, false},
        {"only a minimum", 5, 0, 1000, true}, {"below the minimum", 5, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKeyGenCollection own;
        TKeyGenProperty* b = own.Add();
        b->SetWinControl(&display);
        b->SetMin(c.min);
        b->SetMax(c.max);
        QWidget* refusedFor = nullptr;
        b->OnOutOfBounds = [&](QWidget* control) { refusedFor = control; };
        b->SetValue(c.min ? c.min : 7); // an accepted start value
        const QVariant old = b->Value();
        b->SetValue(c.value);
        EXPECT_EQ(b->Value().toInt(), c.accepted ? c.value : old.toInt());
        EXPECT_EQ(refusedFor, c.accepted ? nullptr : &display);
    }

    // 0 → 1 → 2 → 23: the start value and the first value typed over 0 are no change.
    TKeyGenProperty* counter = bindings.Add();
    counter->SetWinControl(&display);
    int changes = 0;
    counter->OnChange = [&](TKeyGenProperty* sender) {
        EXPECT_EQ(sender, counter);
        ++changes;
    };
    counter->SetValue(0);
    EXPECT_FALSE(counter->Modified());
    EXPECT_EQ(changes, 0) << "an unchanged value raises nothing";
    counter->SetValue(1);
    EXPECT_FALSE(counter->Modified());
    counter->SetValue(2);
    EXPECT_TRUE(counter->Modified());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(counter->Index(), 1);
}

TEST(RCADigital, FormatsToItsWidthWithTheRightSeparatorsAndGlyphCells)
{
    struct Case {
        const char* name;
        double value;
        TDecimals decimals;
        bool thousandSeparatorProperty;
        int width;
        QString text;
    };
    const QChar comma(QLatin1Char(',')), point(QLatin1Char('.'));
    const QList<Case> cases = {
        {"two decimals, no groups", 1234.5, dTwo, true, 10, QStringLiteral("   1234,50")},
        {"the property off shows groups", 1234.5, dTwo, false, 10, QStringLiteral("  1.234,50")},
        {"floating shows what the fraction needs", 2.125, dFloating, true, 6, QStringLiteral(" 2,125")},
        {"floating whole value", 2, dFloating, true, 3, QStringLiteral("  2")},
        {"no decimals", 12, dNone, true, 4, QStringLiteral("  12")},
        {"a narrow width keeps the left part", 123456, dNone, true, 3, QStringLiteral("123")},
        {"negative with groups", -1234567, dNone, false, 10, QStringLiteral("-1.234.567")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRCADigital::FormatValue(c.value, c.decimals, c.thousandSeparatorProperty, c.width, comma, point),
                  c.text);
    }

    TRCADigital display;
    display.SetFormatWidth(6);
    display.SetDecimals(dOne);
    display.SetFloatValue(-4.5);
    // "  -4.5" or "  -4,5": right to left 5, 4 with its separator, minus, blanks.
    const QList<int> cells = display.GlyphCellsRightToLeft();
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], 5);
    EXPECT_TRUE(cells[1] == 4 + 12 || cells[1] == 4 + 24) << "the separator is drawn with the 4";
    EXPECT_EQ(cells[2], 11);
    EXPECT_EQ(cells[3], 10);
    display.SetUseCalculatorSymbols(true);
    display.SetCalculatorSymbol(QLatin1Char('x'));
    EXPECT_EQ(display.CalculatorSymbol(), QChar()) << "only + - * / are taken";
    display.SetCalculatorSymbol(QLatin1Char('*'));
    EXPECT_EQ(display.GlyphCellsRightToLeft().first(), 39);

    display.SetNumbers(TRCADigital::DefaultNumbers(20));
    EXPECT_EQ(display.height(), 20 + 2 * (1 + display.Margin())) << "auto size: the strip and the insets";
}

} // namespace vendrix
