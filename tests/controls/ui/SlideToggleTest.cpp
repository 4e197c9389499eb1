// Slide toggles: radio groups, the clickable part, disabled toggles, grayed states
// and the shortened caption.

#include "controls/ui/SlideToggle.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
struct TEvents {
    QStringList seen;
    void Watch(TSlideToggle& t, const QString& name)
    {
        t.OnChange = [this, name](TSlideToggle*) { seen << name + QStringLiteral(".change"); };
        t.OnClick = [this, name](TSlideToggle*) { seen << name + QStringLiteral(".click"); };
    }
};
} // namespace

TEST(SlideToggle, AGroupWithoutAllFalseKeepsOneCheckedAndMovesTheCheckOnClick)
{
    QWidget parent;
    parent.resize(300, 200);
    TSlideToggle a(&parent), b(&parent), c(&parent);
    TEvents events;
    for (TSlideToggle* t : {&a, &b, &c}) {
        t->GroupIndex = 7;
        t->AllowAllFalse = false;
    }
    a.SetChecked(true);
    parent.show();
    events.Watch(a, "a");
    events.Watch(b, "b");

    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(a.Checked()) << "the only checked toggle of its group stays checked";
    EXPECT_TRUE(events.seen.isEmpty());

    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
    EXPECT_FALSE(c.Checked());
    EXPECT_EQ(events.seen, (QStringList{"a.change", "a.click", "b.change", "b.click"}));
}

TEST(SlideToggle, OnlyTheTrackFlipsWhenTheCaptionIsNotClickable)
{
    QWidget parent;
    TSlideToggle t(&parent);
    t.resize(187, 22);
    t.CaptionClickable = false;
    t.SetCaptionXSpace(135);
    parent.show();
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_FALSE(t.Checked());
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(140, 10));
    EXPECT_TRUE(t.Checked());
}

TEST(SlideToggle, ADisabledToggleIgnoresClicksKeysAndAssignments)
{
    QWidget parent;
    TSlideToggle t(&parent);
    parent.show();
    t.SetEnabled(false);
    EXPECT_TRUE(t.isEnabled()) << "the widget itself stays enabled";
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::keyClick(&t, Qt::Key_Space);
    t.SetChecked(true);
    EXPECT_FALSE(t.Checked());
}

TEST(SlideToggle, StatesCycleThroughGrayedAndReadAsReportStates)
{
    QWidget parent;
    TSlideToggle t(&parent);
    parent.show();
    t.SetOwnerState(rorOnly);
    EXPECT_EQ(t.OwnerState(), rorOnly);
    EXPECT_TRUE(t.Checked());
    t.SetOwnerState(rorIncluded);
    EXPECT_EQ(t.OwnerState(), rorOnly) << "graying needs AllowGrayed";

    t.SetAllowGrayed(true);
    t.CaptionGrayed = QStringLiteral("Included");
    struct Step { Qt::CheckState after; };
    // checked -> unchecked -> grayed -> checked
    for (Qt::CheckState expected : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        QTest::keyClick(&t, Qt::Key_Space);
        EXPECT_EQ(t.State(), expected);
    }
    t.SetOwnerState(rorIncluded);
    EXPECT_EQ(t.OwnerState(), rorIncluded);
    EXPECT_EQ(t.ShownCaption(), QStringLiteral("Included"));
    t.SetAllowGrayed(false);
    EXPECT_FALSE(t.Grayed());

    t.SetFocusRectWidth(5);
    EXPECT_EQ(t.FocusRectWidth(), 1);
}

TEST(SlideToggle, ACaptionWiderThanItsAreaEndsInDots)
{
    const QFont font(QStringLiteral("Segoe UI"), 8);
    const QFontMetrics fm(font);
    const QString text = QStringLiteral("Show reservations of every hotel in the chain");
    const QString shown = TSlideToggle::ShortenCaption(text, fm, 100);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("... ")));
    EXPECT_LE(fm.horizontalAdvance(shown), 100);
    EXPECT_TRUE(text.startsWith(shown.chopped(4)));
    EXPECT_EQ(TSlideToggle::ShortenCaption(QStringLiteral("Short"), fm, 100), QStringLiteral("Short"));

    EXPECT_EQ(TSlideToggle::WrapCaption(QStringLiteral("Include cancelled bookings"), 10),
              (QStringList{"Include", "cancelled", "bookings"}));
    EXPECT_EQ(TSlideToggle::WrapCaption(QStringLiteral("a b c d"), 4), (QStringList{"a b", "c d"}))
        << "short neighbours are joined again";
}
