// Slide toggles: radio groups, the clickable part, disabled toggles, grayed states,
// the shortened caption and what a screen reader meets.

#include "controls/ui/SlideToggle.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// Exercises TSlideToggle with simulated clicks, keys, direct setters and the accessibility
// interface. TEvents writes the change and click handlers of several toggles into one list, so
// their order across toggles can be checked too. A toggle's parent has to be shown before events
// are expected, and most tests therefore prepare the state first, show the form and then act. The
// later tests cover caption text, copying with Assign and the painted result.
struct TEvents {
    QStringList seen;
    void Watch(TSlideToggle& AT, const QString& AName)
    {
        // The name is copied into both handlers, but the list is reached through this object,
        // which must exist for as long as events can arrive.
        AT.OnChange = [this, AName](TSlideToggle*) { seen << AName + QStringLiteral(".change"); };
        AT.OnClick = [this, AName](TSlideToggle*) { seen << AName + QStringLiteral(".click"); };
    }
};
} // namespace

TEST(SlideToggle, AGroupWithoutAllFalseKeepsOneCheckedAndMovesTheCheckOnClick)
{
    // The parent is declared before its toggles, so they are destroyed first and leave it; a
    // parent going first would delete children that live on the stack.
    QWidget parent;
    parent.resize(300, 200);
    TSlideToggle a(&parent), b(&parent), c(&parent);
    TEvents events;
    for (TSlideToggle* t : {&a, &b, &c}) {
        t->GroupIndex = 7;
        t->AllowAllFalse = false;
    }
    // Checked before the parent is shown and before Watch, so the list starts empty.
    a.SetChecked(true);
    parent.show();
    events.Watch(a, "a");
    events.Watch(b, "b");

    // A click on the checked toggle would leave the group with none checked. AllowAllFalse forbids
    // that, so the click changes nothing and raises nothing.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(a.Checked()) << "the only checked toggle of its group stays checked";
    EXPECT_TRUE(events.seen.isEmpty());

    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
    EXPECT_FALSE(c.Checked());
    // The toggle that loses the check reports first, with both its events, and then the one that
    // gains it.
    EXPECT_EQ(events.seen, (QStringList{"a.change", "a.click", "b.change", "b.click"}));
}

TEST(SlideToggle, OnlyTheTrackFlipsWhenTheCaptionIsNotClickable)
{
    QWidget parent;
    TSlideToggle t(&parent);
    t.resize(187, 22);
    t.CaptionClickable = false;
    // The caption takes the first 135 pixels. The click at x 100 falls on it and is ignored, the
    // one at x 140 falls on the track and flips the toggle.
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
    // The toggle keeps its own enabled flag. Qt still delivers mouse and key events to it, so the
    // toggle itself has to drop them, and SetChecked is refused as well.
    t.SetEnabled(false);
    EXPECT_TRUE(t.isEnabled()) << "the widget itself stays enabled";
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::keyClick(&t, Qt::Key_Space);
    t.SetChecked(true);
    EXPECT_FALSE(t.Checked());
}

TEST(SlideToggle, AScreenReaderMeetsACheckBoxNamedByItsCaptionAndTogglesItAsSpaceDoes)
{
    // Each case: how the toggle is set up, what it is before the screen reader's
    // toggle, and after it.
    struct TCase {
        const char* Name;
        // Receives the toggle under test and then its neighbour, which just the group case uses.
        std::function<void(TSlideToggle&, TSlideToggle&)> Setup;
        bool CheckedBefore, CheckedAfter, MixedAfter, Disabled;
    };
    const QList<TCase> cases{
        {"off to on", [](TSlideToggle&, TSlideToggle&) {}, false, true, false, false},
        {"on to off", [](TSlideToggle& t, TSlideToggle&) { t.SetChecked(true); }, true, false, false, false},
        {"a disabled toggle stays off", [](TSlideToggle& t, TSlideToggle&) { t.SetEnabled(false); }, false, false,
         false, true},
        {"the only checked one of a group that keeps one",
         [](TSlideToggle& t, TSlideToggle& AOther) {
             // Both toggles need the same group and AllowAllFalse off before the check is set; the
             // reader's toggle then fails to uncheck the last one, just as a click would.
             for (TSlideToggle* each : {&t, &AOther}) {
                 each->GroupIndex = 3;
                 each->AllowAllFalse = false;
             }
             t.SetChecked(true);
         },
         true, true, false, false},
        {"off to grayed", [](TSlideToggle& t, TSlideToggle&) { t.SetAllowGrayed(true); }, false, false, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget parent;
        TSlideToggle t(&parent), other(&parent);
        t.SetCaption(QStringLiteral("Overnight"));
        // Runs before the parent is shown, so the reader meets the finished state.
        c.Setup(t, other);
        parent.show();
        // The interface belongs to Qt's accessibility cache and is not deleted here.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&t);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::CheckBox);
        EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Overnight"));
        EXPECT_TRUE(reader->state().checkable);
        EXPECT_EQ(reader->state().checked, c.CheckedBefore);
        EXPECT_EQ(bool(reader->state().disabled), c.Disabled);
        QAccessibleActionInterface* actions = reader->actionInterface();
        // An assertion, not an expectation, because the next lines use the pointer.
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(t.Checked(), c.CheckedAfter);
        // The interface is asked again after the action and has to report the new state, not one
        // stored when it was obtained. A grayed toggle reads as mixed and not as checked.
        EXPECT_EQ(bool(reader->state().checked), c.CheckedAfter);
        EXPECT_EQ(bool(reader->state().checkStateMixed), c.MixedAfter);
        EXPECT_FALSE(other.Checked());
    }
}

TEST(SlideToggle, StatesCycleThroughGrayedAndReadAsReportStates)
{
    QWidget parent;
    TSlideToggle t(&parent);
    parent.show();
    // The three states map to report states: checked is rorOnly and grayed is rorIncluded. Asking
    // for rorIncluded while graying is not allowed leaves the old state standing.
    t.SetOwnerState(rorOnly);
    EXPECT_EQ(t.OwnerState(), rorOnly);
    EXPECT_TRUE(t.Checked());
    t.SetOwnerState(rorIncluded);
    EXPECT_EQ(t.OwnerState(), rorOnly) << "graying needs AllowGrayed";

    t.SetAllowGrayed(true);
    t.CaptionGrayed = QStringLiteral("Included");
    struct Step {
        Qt::CheckState after;
    };
    // checked -> unchecked -> grayed -> checked
    for (Qt::CheckState expected : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        QTest::keyClick(&t, Qt::Key_Space);
        EXPECT_EQ(t.State(), expected);
    }
    // The loop ended on checked; with AllowGrayed on, the same assignment that was refused above
    // now works, and the caption switches to CaptionGrayed.
    t.SetOwnerState(rorIncluded);
    EXPECT_EQ(t.OwnerState(), rorIncluded);
    EXPECT_EQ(t.ShownCaption(), QStringLiteral("Included"));
    // Taking the permission away also ends the grayed state, so a toggle cannot stay in a state it
    // no longer allows.
    t.SetAllowGrayed(false);
    EXPECT_FALSE(t.Grayed());

    // A width of 5 is not taken over; it reads back as 1.
    t.SetFocusRectWidth(5);
    EXPECT_EQ(t.FocusRectWidth(), 1);
}

TEST(SlideToggle, ACaptionWiderThanItsAreaEndsInDots)
{
    const QFont font(QStringLiteral("Segoe UI"), 8);
    const QFontMetrics fm(font);
    const QString text = QStringLiteral("Show reservations of every hotel in the chain");
    const QString shown = TSlideToggle::ShortenCaption(text, fm, 100);
    // The ending is four characters, three dots and a blank, and it counts towards the 100 pixels.
    // Chopping those four leaves the part that must be an unchanged start of the text.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("... ")));
    EXPECT_LE(fm.horizontalAdvance(shown), 100);
    EXPECT_TRUE(text.startsWith(shown.chopped(4)));
    EXPECT_EQ(TSlideToggle::ShortenCaption(QStringLiteral("Short"), fm, 100), QStringLiteral("Short"));

    // The limit counts characters. No two neighbours fit into 10, as "Include cancelled" has 17,
    // so each word gets a line. With a limit of 4, "a b" has 3 and fits, while "a b c" has 5 and
    // does not.
    EXPECT_EQ(TSlideToggle::WrapCaption(QStringLiteral("Include cancelled bookings"), 10),
              (QStringList{"Include", "cancelled", "bookings"}));
    EXPECT_EQ(TSlideToggle::WrapCaption(QStringLiteral("a b c d"), 4), (QStringList{"a b", "c d"}))
        << "short neighbours are joined again";
}

TEST(SlideToggle, ChangesWhileItsFormIsBuiltRaiseNoEvents)
{
    QWidget form;
    TSlideToggle t(&form);
    TEvents events;
    events.Watch(t, "t");
    t.SetChecked(true);
    t.SetAllowGrayed(true);
    t.SetGrayed(true);
    EXPECT_TRUE(events.seen.isEmpty()) << "the form has not been shown yet";
    EXPECT_EQ(t.State(), Qt::PartiallyChecked);
    form.show();
    // The same setter that was silent before now raises both events, although no click took place;
    // going from grayed to checked counts as a change.
    t.SetChecked(true);
    EXPECT_EQ(events.seen, (QStringList{"t.change", "t.click"}));
}

TEST(SlideToggle, AHiddenToggleIgnoresInputAndPaintsItsBackground)
{
    QWidget form;
    TSlideToggle t(&form);
    t.BackGroundColor = RGBColor(10, 20, 30);
    form.show();
    // SetVisible keeps a flag of its own besides hiding the widget. The plain show() below brings
    // the widget back but not the flag, so input is ignored and the background is painted where
    // the track would be.
    t.SetVisible(false);
    EXPECT_TRUE(t.isHidden());
    // Shown by its parent's code without the flag: it stays blank and deaf.
    t.show();
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::keyClick(&t, Qt::Key_Space);
    EXPECT_FALSE(t.Checked());
    EXPECT_EQ(t.grab().toImage().pixelColor(150, 10), QColor(10, 20, 30));
    t.SetVisible(true);
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_TRUE(t.Checked());
}

TEST(SlideToggle, AssignTakesTheTemplatesLookStateGroupAndSize)
{
    // The copy starts on another form, so its parent afterwards shows that Assign moved it to the
    // source's form.
    QWidget form, other;
    form.show();
    TSlideToggle source(&form), sibling(&form), copy(&other);
    source.resize(187, 22);
    source.CaptionClickable = false;
    source.CheckedColor = RGBColor(192, 0, 121);
    source.ButtonSize = 25;
    source.CaptionFont = QFont(QStringLiteral("Segoe UI"), 9, QFont::Bold);
    source.CaptionFontColor = RGBColor(0, 0, 128);
    source.ToggleTextFontColor = RGBColor(1, 2, 3);
    source.GroupIndex = 4;
    source.ButtonAirGab = 6;
    source.ThreeDotDebugTest = true;
    source.SetAllowGrayed(true);
    source.SetChecked(true);
    source.setFocusPolicy(Qt::NoFocus);
    sibling.GroupIndex = 4;

    // Assign carries over the group and the checked state, and the copy joins the source on the
    // same parent. Two checked toggles in group 4 are not allowed there, so the source loses its
    // check.
    copy.Assign(source);
    EXPECT_EQ(copy.parentWidget(), &form);
    EXPECT_EQ(copy.size(), QSize(187, 22));
    EXPECT_EQ(copy.CaptionXSpace(), 135);
    EXPECT_FALSE(copy.CaptionClickable);
    EXPECT_EQ(copy.CheckedColor, source.CheckedColor);
    EXPECT_EQ(copy.ButtonSize, 25);
    EXPECT_EQ(copy.CaptionFont, source.CaptionFont);
    EXPECT_EQ(copy.CaptionFontColor, source.CaptionFontColor);
    EXPECT_EQ(copy.ToggleTextFontColor, source.ToggleTextFontColor);
    EXPECT_EQ(copy.ButtonAirGab, 6);
    EXPECT_TRUE(copy.ThreeDotDebugTest);
    EXPECT_TRUE(copy.AllowGrayed());
    EXPECT_EQ(copy.OwnerState(), rorOnly);
    EXPECT_EQ(copy.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(source.Checked()) << "one checked toggle per group on the parent";

    // The source was unchecked by the first Assign. Graying it works since AllowGrayed was set
    // above, and a second copy shows that the third state is carried over too.
    source.SetState(Qt::PartiallyChecked);
    TSlideToggle grayed(&form);
    grayed.Assign(source);
    EXPECT_EQ(grayed.OwnerState(), rorIncluded);
}

TEST(SlideToggle, PictureOfTheStates)
{
    QWidget form;
    form.setStyleSheet(QStringLiteral("background: white"));
    form.resize(200, 140);
    const QStringList captions = {"Off", "On", "Grayed", "Disabled", "A caption far too long for its area"};
    QList<TSlideToggle*> toggles;
    for (int i = 0; i < captions.size(); ++i) {
        auto* t = new TSlideToggle(&form);
        // The rows are 26 apart and 22 high, so the toggles start at y 4, 30, 56 and so on.
        t->setGeometry(4, 4 + 26 * i, 187, 22);
        t->SetCaptionXSpace(135);
        t->ButtonSize = 25;
        t->WordWrap = false;
        t->SetCaption(captions[i]);
        toggles << t;
    }
    form.show();
    // States are set after the form is shown, as they would be in use.
    toggles[1]->SetChecked(true);
    toggles[2]->SetAllowGrayed(true);
    toggles[2]->SetGrayed(true);
    toggles[3]->SetEnabled(false);
    const QImage picture = form.grab().toImage();
    picture.save(QDir::temp().filePath(QStringLiteral("SlideToggles.png")));
    // The knob sits left when off and right when on.
    const int y = 4 + 26 + 11;
    // Both points lie on the track, which starts at x 4 + 135 = 139, and 11 down is the middle of
    // a toggle. Off, the knob is on the left and the point near the right end shows the gray
    // track; on, the knob has moved right and the point near the left end shows the green one.
    EXPECT_EQ(picture.pixelColor(180, 4 + 11), QColor(170, 170, 170));
    EXPECT_EQ(picture.pixelColor(145, y), QColor(82, 180, 78));
}

} // namespace vendrix
