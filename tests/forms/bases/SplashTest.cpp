// The progress window and the plain splash: the bar's maximum, the Cancel button,
// the caption, the cursor of their creation, and the module hand-over showing the
// progress window and closing it also when the hand-over fails.

#include "FormsTestSupport.h"
#include "core/platform/ModuleComCL.h"
#include "diagnostics/ScriptedPrompter.h"
#include "forms/FormSplash.h"
#include "forms/OrvantaSplash.h"
#include "forms/RegisterForms.h"
#include "forms/ScreenCursor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Hidden windows also appear among the top-level widgets, so visibility is checked as well. A
// splash that was closed but not yet freed does not count as open.
QList<TOrvantaSplash*> OpenSplashes()
{
    QList<TOrvantaSplash*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<TOrvantaSplash*>(w); splash && splash->isVisible())
            found << splash;
    return found;
}

// Override cursors form a stack and each restore takes off one, hence the loop. It leaves the
// tests that compare cursors with an empty stack to start from.
void ClearCursors()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Empty when the variable is not set, and then the test below saves no pictures.
QString PicturesDir()
{
    return qEnvironmentVariable("VENDRIX_PICTURES_DIR");
}

} // namespace

TEST(Splash, MaxPositionOfZeroOrLessKeepsTheMaximumAndTheBar)
{
    for (bool gauge : {true, false}) {
        for (int ignored : {0, -3}) {
            TOrvantaSplash splash;
            splash.SetMaxPosition(7);
            // The bar is switched after the real maximum is set, because a maximum above zero
            // shows the bar by itself and would undo a false set earlier.
            splash.SetShowGauge(gauge);
            // Neither 0 nor -3 may touch the 7 or the bar, whether the bar is on or off.
            splash.SetMaxPosition(ignored);
            EXPECT_EQ(splash.MaxPosition(), 7) << ignored;
            EXPECT_EQ(splash.ShowGauge(), gauge) << ignored;
        }
    }
    TOrvantaSplash splash;
    splash.SetShowGauge(false);
    splash.SetMaxPosition(5);
    EXPECT_EQ(splash.MaxPosition(), 5);
    EXPECT_TRUE(splash.ShowGauge()) << "a real maximum shows the bar";
    splash.SetCurrentPosition(0);
    // Seven steps of 1 against a maximum of 5: the position has to stop at 5 rather than run to 7.
    for (int i = 0; i < 7; ++i)
        splash.StepIt(1);
    EXPECT_EQ(splash.Pos(), 5) << "steps beyond the maximum leave a full bar";
}

TEST(Splash, TheCancelButtonShowsExactlyWhileAHandlerIsSet)
{
    TOrvantaSplash splash;
    auto* button = splash.findChild<QPushButton*>(QStringLiteral("SplashCancelButton"));
    ASSERT_NE(button, nullptr);
    // Asks isHidden() because the splash is never shown in this test. isVisible() would be false
    // for the button whatever its own state.
    EXPECT_TRUE(button->isHidden());

    QObject* sender = nullptr;
    splash.SetOnCancel([&](QObject* ASender) { sender = ASender; });
    EXPECT_FALSE(button->isHidden());
    QTest::mouseClick(button, Qt::LeftButton);
    // The handler is given the button that was clicked, not the splash.
    EXPECT_EQ(sender, button);

    splash.SetOnCancel(nullptr);
    EXPECT_TRUE(button->isHidden());

    // Sets a handler, an item and a position first, so that Clear has something to reset in each
    // of them.
    splash.SetOnCancel([](QObject*) {});
    splash.SetCurrentItem(QStringLiteral("Copying"));
    splash.StepIt(3);
    splash.Clear();
    EXPECT_TRUE(button->isHidden());
    // An unset handler converts to false, which is how Clear is seen to drop the function as well
    // as hide the button.
    EXPECT_FALSE(splash.OnCancel());
    EXPECT_EQ(splash.CurrentItem(), QString());
    EXPECT_EQ(splash.CurrentPosition(), 0);
}

// The progress window's title is what its caption tells the user, never the
// class's name; before a caption it shows nothing of its own.
TEST(Splash, TheTitleIsTheCaptionNotTheClassName)
{
    TOrvantaSplash splash;
    EXPECT_FALSE(splash.windowTitle().contains(QStringLiteral("Splash"))) << splash.windowTitle().toStdString();
    EXPECT_TRUE(splash.Caption().isEmpty()) << splash.Caption().toStdString();
    splash.SetCaption(QStringLiteral("Udskriver rapport"));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Udskriver rapport"));
}

TEST(Splash, CaptionReadsBackWithoutTheLeadingBlank)
{
    TOrvantaSplash splash;
    splash.SetCaption(QStringLiteral("Loading wares"));
    EXPECT_EQ(splash.Caption(), QStringLiteral("Loading wares"));
    // The label shows the caption with one blank in front, while Caption() gives the text as it
    // was set. Code that compares captions should use Caption() and not the label.
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("SplashPanelCaption"))->text(),
              QStringLiteral(" Loading wares"));
}

TEST(Splash, ClosingOrFreeingPutsBackTheCursorOfCreation)
{
    struct Case {
        const char* name;
        bool callerCursor; // the caller had a cursor of its own when the window was made
        bool close;        // closed before freed, or only freed
    };
    const Case cases[] = {{"arrow, closed", false, true},
                          {"arrow, freed", false, false},
                          {"caller's cursor, closed", true, true},
                          {"caller's cursor, freed", true, false}};
    // Takes a factory because the two windows are of different types. The generic lambda runs the
    // same four cases for each of them.
    auto check = [&](auto makeForm) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ClearCursors();
            if (c.callerCursor)
                QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
            // Read after the caller's cursor is set and before the window exists, so it is the
            // shape that has to come back.
            const Qt::CursorShape before = TScreenCursor::Get();
            {
                // The form is freed at the end of this block. In the closed cases it is therefore
                // closed and then freed, and the cursor must be put back only once, or the
                // caller's own would be lost too.
                auto form = makeForm();
                form->show();
                EXPECT_EQ(TScreenCursor::Get(), Qt::WaitCursor);
                // The window must return to the cursor from its creation and not to the one in
                // force when it closes.
                TScreenCursor::Set(Qt::IBeamCursor); // the caller changes it meanwhile
                if (c.close)
                    form->close();
            }
            EXPECT_EQ(TScreenCursor::Get(), before);
            // Takes off the caller's own cursor. If the window had left one of its own on the
            // stack, the next check would still find it.
            if (c.callerCursor)
                QGuiApplication::restoreOverrideCursor();
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no cursor is left behind";
        }
    };
    check([] { return std::make_unique<TOrvantaSplash>(); });
    check([] { return std::make_unique<TFormSplash>(); });
    ClearCursors();
}

TEST(Splash, ShownOverTheCallingFormAndPictured)
{
    TTestMainWindow main(QRect(100, 80, 700, 500));
    TOrvantaSplash splash;
    splash.SetCenterOver(main.window.get());
    splash.SetCurrentPosition(0);
    splash.SetCaption(QStringLiteral("Communicating with Reception..."));
    splash.SetMaxPosition(5);
    splash.show();
    splash.SetCurrentItem(QStringLiteral("Start up Reception if not started..."));
    splash.StepIt(2);
    // Both frames are measured with the same center(), and two pixels are allowed for rounding.
    EXPECT_LE((splash.frameGeometry().center() - main.window->frameGeometry().center()).manhattanLength(), 2);

    TFormSplash other;
    other.SetSplashCaption(QStringLiteral("Loading other module"));
    other.SetCenterOver(main.window.get());
    other.show();
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("pnlLabel"))->text(), QStringLiteral("Loading other module"));
    if (!PicturesDir().isEmpty()) {
        splash.grab().save(PicturesDir() + QStringLiteral("/TOrvantaSplash.png"));
        other.grab().save(PicturesDir() + QStringLiteral("/TFormSplash.png"));
    }
    splash.close();
    other.close();
    ClearCursors();
}

TEST(SplashModuleProgress, TheHandOverShowsTheProgressWindowAndClosesItAlsoOnFailure)
{
    RegisterForms(); // installs the progress window
    ClearCursors();
    // Shortens the wait between polls for the test. The step is a static setting shared by later
    // tests, so the last line sets it to 200 again.
    TModuleComCL::SetPollStepMs(1);
    QStringList shownAtMessage;
    // Notes which progress windows are open at the moment the message is asked, since they are
    // closed by the time OpenOtherModule returns. The base class then records the message and
    // gives the answer.
    struct TAskingPrompter : TScriptedPrompter {
        QStringList* shown;
        int MessageDLG(QObject* AO, const QString& AM, TMsgDlgType AT, TMsgDlgButtons AB, int AH) override
        {
            for (TOrvantaSplash* s : OpenSplashes())
                *shown << s->Caption() + QStringLiteral(" / ") + s->CurrentItem();
            return TScriptedPrompter::MessageDLG(AO, AM, AT, AB, AH);
        }
    } asking;
    // Must be set before the hand-over, because MessageDLG writes through this pointer without
    // checking it.
    asking.shown = &shownAtMessage;

    // Nobody signed in: the module is not started, the user hears of the failure
    // while the window still says how far it came, and the window goes afterwards.
    TModuleComCL::OpenOtherModule(caOpenReservation, 1, 1, 0, {}, {}, {}, ppReception,
                                  QStringLiteral("/nonexistent/Vendrix"), nullptr, nullptr, {});
    // Comparing whole lists also proves that one message was asked and that one progress window
    // was open at that moment.
    EXPECT_EQ(asking.Messages, QStringList{QStringLiteral("Communication with Reception failed.")});
    EXPECT_EQ(shownAtMessage, QStringList{QStringLiteral("Communicating with Reception... / Activate Reception "
                                                         "restore if minimized...")});
    EXPECT_TRUE(OpenSplashes().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A mail store that fails: the error reaches the caller, the window is gone.
    TModuleComCL::SetMailStore([](const TOrvantaMailParams&) -> int { throw std::runtime_error("disk full"); });
    TOrvantaMailCommunicationParams mail;
    mail.ExeFilename = QStringLiteral("/nonexistent/OrvantaMail");
    // Here the failure is an exception, so the window and its cursor have to be cleaned up while
    // the stack unwinds.
    EXPECT_THROW(TModuleComCL::OpenOrvantaEmail(nullptr, mail), std::runtime_error);
    EXPECT_TRUE(OpenSplashes().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    TModuleComCL::SetPollStepMs(200);
}

} // namespace vendrix
