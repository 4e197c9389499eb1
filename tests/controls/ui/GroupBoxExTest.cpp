// Group boxes with their caption on any side, and the enabled state a group box
// passes on to its children.

#include "controls/ui/AutoCompleteEdit.h"
#include "controls/ui/GroupBoxEx.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace vendrix {

TEST(GroupBoxEx, SideCaptionsTurnAndSitWhereTheirPositionSays)
{
    TGroupBoxEx box;
    box.resize(200, 160);
    box.SetCaption(QStringLiteral("Billing"));
    const QFontMetrics fm(box.Advanced().CaptionFont());
    const int tw = fm.horizontalAdvance(QStringLiteral(" Billing "));
    const int th = fm.height();
    struct Case {
        TGroupBoxCaptionPos pos;
        int angle;
        QPointF start;
    };
    const std::vector<Case> cases = {
        {gbRightMiddle, 270, QPointF(200, (160 - tw) / 2)},
        {gbRightTop, 270, QPointF(200, 8)},
        {gbLeftMiddle, 90, QPointF(0, (160 - tw) / 2 + tw)},
        {gbLeftBottom, 90, QPointF(0, 160 - 16)},
    };
    if (!TGroupBoxPainter::CanRotate(box.Advanced().CaptionFont()))
        GTEST_SKIP() << "no outline font on this machine";
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.pos));
        box.Advanced().SetCaptionPos(c.pos);
        const TGroupBoxCaption caption = TGroupBoxPainter::CaptionLayout(&box, box.Advanced(), box.Caption());
        ASSERT_TRUE(caption.Drawn);
        EXPECT_EQ(caption.Angle, c.angle);
        EXPECT_EQ(caption.Start, c.start);
        EXPECT_EQ(caption.TextRect.width(), th);
        EXPECT_EQ(caption.TextRect.left(), c.angle == 270 ? 200 - th : 0);
    }
    box.Advanced().SetCaptionPos(gbBottomRight);
    const TGroupBoxCaption bottom = TGroupBoxPainter::CaptionLayout(&box, box.Advanced(), box.Caption());
    EXPECT_EQ(bottom.Angle, 0);
    EXPECT_EQ(bottom.TextRect.top(), 160 - th);
    EXPECT_EQ(bottom.Alignment, Qt::AlignRight);
    EXPECT_EQ(TGroupBoxPainter::CaptionLayout(&box, box.Advanced(), QString()).Drawn, false);

    box.Advanced().SetCaptionPos(gbRightMiddle);
    box.Advanced().SetCaptionColor(Qt::blue);
    const QImage picture = box.grab().toImage();
    picture.save(QDir::temp().filePath(QStringLiteral("vendrix-groupbox-right.png")));
    // Blue text only along the right edge.
    int blueRight = 0, blueElsewhere = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            if (p.blue() > 150 && p.red() < 100 && p.green() < 100)
                (x >= 200 - th ? blueRight : blueElsewhere)++;
        }
    EXPECT_GT(blueRight, 10);
    EXPECT_EQ(blueElsewhere, 0);
}

TEST(GroupBoxEx, DisablingGreysOnlyTheExactEditClassesAndAHandlerKeepsAChild)
{
    TGroupBoxEx box;
    auto* edit = new QLineEdit(&box);
    auto* derived = new TcxTextEdit(&box);
    auto* kept = new QLineEdit(&box);
    auto* radios = new TRadioGroup(&box);
    radios->SetItems({QStringLiteral("In arrears"), QStringLiteral("Pre-billing")});
    const QColor window = QApplication::palette().color(QPalette::Base);
    box.OnEnableDisableQuery = [&](TGroupBoxEx*, QWidget* control, bool, bool& handled) { handled = control == kept; };

    box.SetEnabled(false);
    EXPECT_FALSE(box.Enabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(derived->isEnabled());
    EXPECT_TRUE(kept->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Base), TGroupBoxEx::DisabledEditColor());
    EXPECT_EQ(derived->palette().color(QPalette::Active, QPalette::Base), window) << "a class derived from the edit keeps its colour";
    EXPECT_EQ(kept->palette().color(QPalette::Base), window);
    EXPECT_EQ(radios->palette().color(QPalette::WindowText), TGroupBoxEx::DisabledRadioGroupTextColor());

    box.SetEnabled(true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(derived->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Base), window);
    EXPECT_EQ(radios->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

TEST(GroupBoxEx, ARadioGroupChoosesOneItem)
{
    TRadioGroupEx group;
    group.SetCaption(QStringLiteral("When to create invoice"));
    group.SetItems({QStringLiteral("Compared to the arrival date"), QStringLiteral("Recurring")});
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.Button(2), nullptr);
    EXPECT_EQ(TRadioGroupEx::About(), QStringLiteral("1.07"));
}

} // namespace vendrix
