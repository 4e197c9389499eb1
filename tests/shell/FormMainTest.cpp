// The main window base without a database: child windows found, counted and
// restored; the environment's swap; a language wanted while child windows are open
// switched when the last one closes; the night-audit count-down's three tries; the
// window's placement on small and large work areas; the card terminal's pin pad.

#include "FormMainTestFrame.h"
#include "core/ApplicationEnd.h"
#include "core/Translation.h"
#include "core/ui/RegisterCoreForms.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "shell/NightAuditTimerForm.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

// Drives a main window whose work area, watcher interval and end of program are replaced by values
// a test can set or count. Small window classes supply an ancestor, a descendant and an unrelated
// form, so that a search by meta-object and a count by class name give different answers. Each
// test builds its window anew, but the current language and the night-audit warnings left are
// reached through static calls and outlive it.
class TChildBase : public TFormOrvanta {
    Q_OBJECT
public:
    using TFormOrvanta::TFormOrvanta;
};

// Q_OBJECT is needed although the class adds nothing: without it the class would report
// TChildBase's meta-object and name, and a count by name could not tell the two apart.
class TChildDerived : public TChildBase {
    Q_OBJECT
public:
    using TChildBase::TChildBase;
};

// Shares only TFormOrvanta with TChildBase, so a search for TChildBase has to pass it by while a
// count by TFormOrvanta includes it.
class TOtherChild : public TFormOrvanta {
    Q_OBJECT
public:
    using TFormOrvanta::TFormOrvanta;
};

namespace {

// Wraps the form in a sub-window that the MDI area takes over together with the form, so the tests
// create forms with new and leave their deletion to the area.
QMdiSubWindow* AddChild(TFormMain& AMain, QWidget* AForm)
{
    QMdiSubWindow* sub = AMain.MdiArea()->addSubWindow(AForm);
    // Without this attribute a closed sub-window is only hidden and stays in the area's list of
    // windows.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    return sub;
}

} // namespace

TEST(FormMain, LocateSingleInstanceRestoresAMinimisedMatchAndGivesNoneWithoutOne)
{
    TFormMainTestFrame main;
    main.show();
    EXPECT_EQ(main.LocateSingleInstance<TChildBase>(), nullptr) << "no child windows";
    AddChild(main, new TOtherChild);
    EXPECT_EQ(main.LocateSingleInstance<TChildBase>(), nullptr) << "only a window of another class";

    auto* derived = new TChildDerived;
    QMdiSubWindow* sub = AddChild(main, derived);
    // An exact match is added after the derived one, so the search below shows that creation order
    // decides and not the closer class.
    AddChild(main, new TChildBase);
    sub->showMinimized();
    // Asserted first, because the check that the window is no longer minimised would prove nothing
    // if it had never been.
    ASSERT_TRUE(sub->isMinimized());
    EXPECT_EQ(main.LocateSingleInstance<TChildBase>(), derived) << "the first in creation order, a descendant too";
    EXPECT_FALSE(sub->isMinimized());
    // Three children are open: TChildDerived and TChildBase match, TOtherChild does not.
    EXPECT_EQ(main.LocateAllInstances(TChildBase::staticMetaObject).size(), 2);
}

TEST(FormMain, ChildCountByNameIgnoresDescendantsAndByClassCountsThem)
{
    TFormMainTestFrame main;
    main.show();
    AddChild(main, new TChildBase);
    AddChild(main, new TChildDerived);
    AddChild(main, new TChildDerived);
    AddChild(main, new TOtherChild);
    EXPECT_EQ(main.ChildCount(QStringLiteral("TChildBase")), 1);
    EXPECT_EQ(main.ChildCount(QStringLiteral("TChildDerived")), 2);
    // One TChildBase and two TChildDerived make 3; the common ancestor on the next line adds
    // TOtherChild for 4.
    EXPECT_EQ(main.ChildCount(TChildBase::staticMetaObject), 3);
    EXPECT_EQ(main.ChildCount(TFormOrvanta::staticMetaObject), 4);
    main.MinimizeAllChildren();
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
        EXPECT_TRUE(sub->isMinimized());
    main.CloseAllChildren();
    // Lets the window work off what the closing has posted before the children are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.MdiChildCount(), 0);
}

TEST(FormMain, EnviromentKeepsThePreviousKindAndPreviousSwapsThem)
{
    TFormMainTestFrame main;
    EXPECT_EQ(main.Enviroment(), ccftNotDefined);
    main.SetEnviroment(ccftFolio);
    main.SetEnviroment(ccftFolio);
    EXPECT_EQ(main.EnviromentPrev(), ccftNotDefined) << "the same kind again changes nothing";
    main.SetEnviroment(ccftPlan);
    // ccftPrevious is a request and not a kind to be stored: with ccftPlan current and ccftFolio
    // previous, the two change places.
    main.SetEnviroment(ccftPrevious);
    EXPECT_EQ(main.Enviroment(), ccftFolio);
    EXPECT_EQ(main.EnviromentPrev(), ccftPlan);
    // Only ntLogin is asked for, yet ntNightAuditStarted is found in the set afterwards: the
    // window keeps the notice it needs for its own count-down.
    main.SetNotifications(TNotificationSet{ntLogin});
    EXPECT_TRUE(main.Notifications().Contains(ntNightAuditStarted));
}

TEST(FormMain, ALanguageSwitchWithAChildOpenReachesTheChildAtOnce)
{
    // As the program's start registers the core's windows, with the reader of
    // open windows.
    RegisterCoreForms();
    // Declared outside the window's block, so that the directory outlives the window.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TLocalization::SetSetup({QString(), dir.filePath("Languages"), QStringLiteral("vendrix")});
    {
        TFormMainTestFrame main;
        main.show();
        EXPECT_EQ(main.LanguageIdCurrent(), 9) << "nobody signed in: English";
        // False is the answer both for the language already current, 9, and for 0, the value that
        // LanguageIdPending gives when nothing waits.
        EXPECT_FALSE(main.SwitchLanguage(9));
        EXPECT_FALSE(main.SwitchLanguage(0));

        auto* child = new TChildBase;
        // The caption is set here in English and not touched again by the test, so a changed text
        // can only come from the switch reaching a widget inside the open form.
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), child);
        QMdiSubWindow* sub = AddChild(main, child);
        EXPECT_TRUE(main.SwitchLanguage(TLocalization::LanguageDanish));
        EXPECT_EQ(main.LanguageIdCurrent(), int(TLocalization::LanguageDanish));
        EXPECT_EQ(TLocalization::CurrentLanguage(), TLocalization::LanguageDanish);
        EXPECT_EQ(main.LanguageIdPending(), 0);
        EXPECT_EQ(cancel->text(), QStringLiteral("&Annuller")) << "the open child speaks Danish at once";
        EXPECT_EQ(child->locale().language(), QLocale::Danish) << "and writes its dates in Danish";
        EXPECT_TRUE(main.SwitchLanguage(9));
        EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel")) << "and English again";
        EXPECT_EQ(child->locale(), QLocale()) << "in the locale the program started with";
        EXPECT_TRUE(main.SwitchLanguage(TLocalization::LanguageDanish));
        // Closed while Danish is current, so that the next switch to 9 is a real change made
        // without a child.
        sub->close();

        // No child: switched at once, and every subscriber hears of it.
        struct TListener : TNotifySubscriberBase {
            QString ClassName() const override { return QStringLiteral("TListener"); }
            void NotifyHandler(void*, TNotificationType AEvent, void*, bool&) override
            {
                // The comparison adds 0 or 1, so Heard counts language notices alone.
                Heard += AEvent == ntLanguageChanged;
            }
            int Heard = 0;
        } listener;
        GetNotificationSMX()->Add(&listener, TNotificationSet{ntLanguageChanged});
        EXPECT_TRUE(main.SwitchLanguage(9));
        // The listener is a local object and the notification centre lives on, so it is taken out
        // before the block ends.
        GetNotificationSMX()->Remove(&listener);
        EXPECT_EQ(TLocalization::CurrentLanguage(), 9);
        EXPECT_EQ(listener.Heard, 1);
    }
}

TEST(FormMain, AFourthNightAuditNoticeEndsTheProgram)
{
    // The number of warnings is static, so the test sets its own start value instead of relying on
    // what ran before.
    TNightAuditTimerForm::SetWarningsLeft(3);
    TFormMainTestFrame main;
    // WatcherInterval is still 0 here; the notice is then passed over without using up a warning.
    GetNotificationSMX()->DoNotify(nullptr, ntNightAuditStarted);
    EXPECT_EQ(main.CountDowns, 0) << "no watcher, no count-down";
    EXPECT_EQ(TNightAuditTimerForm::WarningsLeft(), 3);

    main.WatcherInterval = 30;
    // Each notice takes one warning and starts one count-down of WatcherInterval seconds: 3
    // warnings become 0, with no end of the program yet.
    for (int i = 0; i < 3; ++i)
        GetNotificationSMX()->DoNotify(nullptr, ntNightAuditStarted);
    EXPECT_EQ(main.CountDowns, 3);
    EXPECT_EQ(main.LastCountDownSeconds, 30);
    EXPECT_EQ(main.Ends, 0);
    EXPECT_EQ(TNightAuditTimerForm::WarningsLeft(), 0);

    // With 0 warnings left the notice leads to EndProgram, which the test frame only counts.
    GetNotificationSMX()->DoNotify(nullptr, ntNightAuditStarted);
    EXPECT_EQ(main.CountDowns, 3);
    EXPECT_EQ(main.Ends, 1);
    TNightAuditTimerForm::SetWarningsLeft(3);
}

TEST(FormMain, PlacementFitsTheWorkAreaCentresTheDesignSizeOnALargerOneAndCanBeMadeSmaller)
{
    // Up to the design size the window with its frame fills the work area; on a
    // larger one it keeps the design size in the middle.
    const QRect works[] = {QRect(0, 0, 1280, 720), QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728),
                           QRect(0, 0, 1920, 1080), QRect(100, 40, 1920, 1040)};
    // The last area starts at (100, 40), so a placement worked out from width and height alone
    // would fail for it.
    for (const QRect& work : works) {
        TFormMainTestFrame main;
        main.Work = work;
        // A size that no case expects, so the checks can pass only if showing the window places
        // it.
        main.resize(400, 300);
        main.show();
        // Both dimensions must exceed the design size by more than 8 pixels; an area larger in one
        // direction only counts as one to be filled.
        const bool larger = work.width() > TFormMain::DesignWidth + 8 && work.height() > TFormMain::DesignHeight + 8;
        EXPECT_EQ(main.minimumSize(), QSize(TFormMain::MinimumWidth, TFormMain::MinimumHeight)) << work.width();
        EXPECT_TRUE(work.contains(main.frameGeometry())) << work.width() << "x" << work.height();
        EXPECT_EQ(main.BoundsRect(), main.geometry()) << work.width();
        if (larger) {
            EXPECT_EQ(main.geometry().size(), QSize(TFormMain::DesignWidth, TFormMain::DesignHeight));
            // manhattanLength adds the horizontal and vertical distances, so a rounding difference
            // of one pixel in each direction still passes.
            EXPECT_LE((main.geometry().center() - work.center()).manhattanLength(), 2) << work.width();
        } else {
            EXPECT_EQ(main.frameGeometry(), work) << work.width() << "x" << work.height();
        }
    }
}

TEST(FormMain, CardTerminalReportsThePinPadAndQueuesReceipts)
{
    TFormMainTestFrame main;
    QStringList hot, cust;
    // One callback takes both kinds of receipt; the empty text is skipped, so each list holds only
    // the slips meant for it.
    TFormMain::SetReceiptQueue([&](const QString& AHot, const QString& ACust) {
        if (!AHot.isEmpty())
            hot << AHot;
        if (!ACust.isEmpty())
            cust << ACust;
        return true;
    });
    // The last argument carries the pin pad's state, 1 for available and 0 for not, and the window
    // passes it on to the login object.
    main.CardTerminalMessage(TFormMain::ctmWifiPinpad, {}, 1);
    EXPECT_TRUE(GetLoginSMX()->WifiPinpadIsAvailable());
    main.CardTerminalMessage(TFormMain::ctmWifiPinpad, {}, 0);
    EXPECT_FALSE(GetLoginSMX()->WifiPinpadIsAvailable());
    // The length 17 covers 9 characters, the zero byte and 7 characters after it. Without it the
    // array would already end at the zero, and the window's own cut would go untested.
    main.CardTerminalMessage(TFormMain::ctmCustomerReceipt, QByteArray("CARD SLIP\0garbage", 17), 0);
    main.CardTerminalMessage(TFormMain::ctmHotelReceipt, QByteArray("HOTEL SLIP"), 0);
    EXPECT_EQ(cust, QStringList{"CARD SLIP"}) << "the text ends at its zero";
    EXPECT_EQ(hot, QStringList{"HOTEL SLIP"});
}

TEST(FormMain, APictureOfTheMainWindow)
{
    TFormMainTestFrame main;
    main.Work = QRect(0, 0, 1280, 720);
    main.show();
    QMdiSubWindow* sub = AddChild(main, new TChildBase);
    sub->setWindowTitle(QStringLiteral("Folio 1"));
    sub->resize(520, 320);
    // Saving a picture does not create missing folders; the path is relative to the working
    // directory.
    QDir().mkpath(QStringLiteral("pictures"));
    EXPECT_TRUE(main.grab().save(QStringLiteral("pictures/TFormMain.png")));
}

} // namespace vendrix

#include "FormMainTest.moc"
