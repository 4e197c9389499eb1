// The About box's hidden word: only with Ctrl alone, restarted by a wrong letter,
// and the credits it brings in place of the content.

#include "controls/ui/FadingCredits.h"
#include "forms/AboutBox.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

void Type(TAboutBox& ABox, const char* ALetters, Qt::KeyboardModifiers AModifiers = Qt::ControlModifier)
{
    for (const char* c = ALetters; *c; ++c)
        QTest::keyClick(&ABox, Qt::Key(Qt::Key_A + (*c - 'A')), AModifiers);
}

} // namespace

TEST(AboutBox, TheHiddenWordWithCtrlReplacesTheContentByTheCredits)
{
    TAboutBox box;
    Type(box, "VENDRI");
    EXPECT_EQ(box.TypedLetter(), 7);
    EXPECT_EQ(box.Credits(), nullptr);
    Type(box, "X");
    ASSERT_NE(box.Credits(), nullptr);
    EXPECT_EQ(box.TypedLetter(), 1);
    TFadingCredits* credits = box.Credits();
    EXPECT_TRUE(credits->Active());
    EXPECT_EQ(credits->geometry(), QRect(0, 0, 433, 385));
    EXPECT_EQ(credits->TextColor(), 0x00FFFFu);
    EXPECT_EQ(credits->BgColor(), 128u);
    EXPECT_TRUE(credits->CenterText());
    EXPECT_EQ(credits->font().pointSize(), 20);
    EXPECT_TRUE(box.findChild<QPushButton*>()->isHidden()) << "the content is hidden";
    EXPECT_TRUE(box.CreditLines().contains(QString())) << "the credits have gaps";
}

TEST(AboutBox, TheHiddenWordWithoutCtrlOrWithAnotherModifierDoesNothing)
{
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        TAboutBox box;
        Type(box, "VENDRIX", modifiers);
        EXPECT_EQ(box.Credits(), nullptr) << modifiers;
        EXPECT_EQ(box.TypedLetter(), 1) << modifiers;
    }
}

TEST(AboutBox, AWrongLetterWithCtrlRestartsTheWord)
{
    TAboutBox box;
    Type(box, "VEN");
    EXPECT_EQ(box.TypedLetter(), 4);
    Type(box, "V"); // wrong here, and not the start of a new word either
    EXPECT_EQ(box.TypedLetter(), 1);
    Type(box, "ENDRIX");
    EXPECT_EQ(box.Credits(), nullptr);

    // Pressing Ctrl again between letters is no wrong letter.
    Type(box, "VEN");
    QTest::keyClick(&box, Qt::Key_Control, Qt::ControlModifier);
    Type(box, "DRIX");
    EXPECT_NE(box.Credits(), nullptr);
}

} // namespace vendrix
