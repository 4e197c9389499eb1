// The picture checks count a word-wrapped text whose lines do not fit its label's
// height, or that its window's edge cuts, as cut off; a wrapped text given its
// lines' height is whole; a check box's text that its mark pushes out is cut. A
// screen reader's check finds the shown controls named by nothing (a caption, a
// buddy label or a name of their own), and a window it does not name by its
// caption.

#include "PictureChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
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

// A check box or a radio button as wide as its text alone shows the text cut:
// its mark and the gap after it take their room first.
TEST(PictureChecks, ACheckBoxOrRadioButtonIsCutWhenItsMarkLeavesTooLittleRoomForItsText)
{
    const QString text = QStringLiteral("Just Save to XML file");
    struct TCase {
        const char* Name;
        bool Radio;
        int Width; // 0: the text's width alone, -1: the width the button asks for
        bool Cut;
    };
    const TCase cases[] = {
        {"a check box as wide as it asks", false, -1, false},
        {"a check box as wide as its text", false, 0, true},
        {"a radio button as wide as it asks", true, -1, false},
        {"a radio button as wide as its text", true, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        window.setFixedSize(400, 60);
        QAbstractButton* button = c.Radio ? static_cast<QAbstractButton*>(new QRadioButton(text, &window))
                                          : new QCheckBox(text, &window);
        button->setObjectName(QStringLiteral("cbXmlFile"));
        const int width = c.Width < 0 ? button->sizeHint().width() : button->fontMetrics().horizontalAdvance(text);
        button->setGeometry(5, 5, width, button->sizeHint().height());
        window.show();
        QApplication::processEvents();
        const QStringList found = PictureChecks::CutOffTexts(&window);
        EXPECT_EQ(!found.isEmpty(), c.Cut) << found.join(u'|').toStdString();
    }
}

TEST(PictureChecks, AScreenReaderFindsTheControlsNamedByNothingAndAWindowNotNamedByItsCaption)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Folio"));
    auto* layout = new QVBoxLayout(&window);
    const auto add = [&](QWidget* AControl, const char* AName) {
        AControl->setObjectName(QLatin1String(AName));
        layout->addWidget(AControl);
        return AControl;
    };
    // Named: by a caption, by a buddy label, by a name of its own.
    add(new QPushButton(QStringLiteral("Sales")), "sbSales");
    auto* caption = static_cast<QLabel*>(add(new QLabel(QStringLiteral("Room")), "lbRoom"));
    caption->setBuddy(add(new QLineEdit, "edRoom"));
    add(new QTableView, "gtvNamed")->setAccessibleName(QStringLiteral("Folio lines"));
    // Named by nothing: an image alone, a field without a caption, a grid.
    auto* image = static_cast<QToolButton*>(add(new QToolButton, "imgClose"));
    image->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    image->setToolTip(QStringLiteral("Close all windows"));
    add(new QLineEdit, "edSearch");
    add(new QTableView, "gtvLines");
    // Hidden, it is no control a person reaches.
    add(new QPushButton, "sbHidden")->hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(PictureChecks::UnnamedControls(&window), (QStringList{QStringLiteral("Button imgClose (QToolButton)"),
                                                                    QStringLiteral("EditableText edSearch (QLineEdit)"),
                                                                    QStringLiteral("Table gtvLines (QTableView)")}));
    // A window named otherwise than its caption.
    window.setAccessibleName(QStringLiteral("Main"));
    EXPECT_EQ(PictureChecks::UnnamedControls(&window).value(0),
              QStringLiteral("the window is named \"Main\", its caption is \"Folio\""));
}

} // namespace vendrix
