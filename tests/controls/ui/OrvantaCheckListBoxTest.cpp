// The check list box: which clicks toggle a tick, the wheel handler and the
// colours of the selected and hot items.

#include "controls/ui/OrvantaCheckListBox.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
void Fill(TOrvantaCheckListBox& ABox, int AN)
{
    for (int i = 0; i < AN; ++i)
        ABox.AddItem(QStringLiteral("Status %1").arg(i));
}
} // namespace

TEST(OrvantaCheckListBox, AClickOnTheTextTogglesButNotInTheGapBeforeIt)
{
    struct Case {
        int x;
        bool toggles;
    };
    const std::vector<Case> cases = {{40, true}, {20, true}, {18, false}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        TOrvantaCheckListBox box;
        Fill(box, 3);
        box.resize(200, 120);
        box.show();
        const QRect item = box.visualItemRect(box.item(1));
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(item.left() + c.x, item.center().y()));
        EXPECT_EQ(box.Checked(1), c.toggles);
        EXPECT_FALSE(box.Checked(0));
    }
}

TEST(OrvantaCheckListBox, AWheelHandlerMayRefuseScrolling)
{
    for (bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        TOrvantaCheckListBox box;
        Fill(box, 40);
        box.resize(200, 100);
        box.show();
        int asked = 0;
        box.OnMouseWheel = [&](TOrvantaCheckListBox*, bool& scroll) {
            ++asked;
            scroll = allow;
        };
        QWheelEvent down(QPointF(50, 50), box.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box.viewport(), &down);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(box.verticalScrollBar()->value(), allow ? 1 : 0);
    }
}

TEST(OrvantaCheckListBox, TheSelectedItemIsWhiteWithAFocusFrameOrFilledBlack)
{
    TOrvantaCheckListBox box;
    Fill(box, 3);
    box.resize(200, 100);
    box.show();
    box.setCurrentRow(1);
    EXPECT_EQ(box.ItemTextColor(1), QColor(Qt::white));
    EXPECT_EQ(box.ItemTextColor(0), box.palette().color(QPalette::Text));
    const QRect item = box.visualItemRect(box.item(1));
    QImage framed = box.viewport()->grab().toImage();
    EXPECT_NE(framed.pixelColor(item.center().x() + 40, item.center().y()), QColor(Qt::black))
        << "without FillSelection the item is not filled";
    box.SetFillSelection(true);
    QImage filled = box.viewport()->grab().toImage();
    filled.save(QDir::temp().filePath(QStringLiteral("vendrix-checklist-filled.png")));
    EXPECT_EQ(filled.pixelColor(item.right() - 2, item.center().y()), QColor(Qt::black));
}

} // namespace vendrix
