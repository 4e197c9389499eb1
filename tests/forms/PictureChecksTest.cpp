// The picture checks count a word-wrapped text whose lines do not fit its label's
// height, or that its window's edge cuts, as cut off; a wrapped text given its
// lines' height is whole.

#include "PictureChecks.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace vendrix {

TEST(PictureChecks, AWrappedTextIsCutWhereItsLabelOrItsWindowHasNoRoomForItsLines)
{
    const QString note = QStringLiteral("SUPERVISOR has no password yet: press OK and choose the first one.");
    struct TCase {
        const char* Name;
        int LabelHeight; // 0: the height the lines need
        int WindowHeight;
        bool Cut;
    };
    const TCase cases[] = {
        {"the lines' height", 0, 200, false},
        {"one line's height for several", 1, 200, true},
        {"the window's edge through the lines", 0, 20, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        window.setFixedSize(120, c.WindowHeight);
        auto* label = new QLabel(note, &window);
        label->setObjectName(QStringLiteral("lbNote"));
        label->setWordWrap(true);
        const int lines = label->heightForWidth(110);
        ASSERT_GT(lines, label->fontMetrics().height()) << "the note takes more than one line at this width";
        label->setGeometry(5, 5, 110, c.LabelHeight == 0 ? lines : label->fontMetrics().height());
        window.show();
        QApplication::processEvents();
        const QStringList found = PictureChecks::CutOffTexts(&window);
        EXPECT_EQ(!found.isEmpty(), c.Cut) << found.join(u'|').toStdString();
    }
}

} // namespace vendrix
