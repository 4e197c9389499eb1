// The main window's status bar on a source of the test's own: one panel per item
// however the item set changes between logins, the texts of the items, messages
// that give the replaced text back, the timers stopping while the program is idle
// and starting again at the next input, and the blinking colours.

#include "controls/ColorCL.h"
#include "core/FormatSettings.h"
#include "data/Observer.h"
#include "shell/IdleAwareModule.h"
#include "shell/MainStatusBar.h"
#include "support/RecordingPrompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vendrix {

namespace {

// The getters hand out the public fields as they stand at the moment of the call, so a test
// changes a field and then lets the bar rebuild or refresh to see the effect. The two methods with
// a body of their own work the other way: they keep what the bar asked for.
class TStatusBarTestSource : public IStatusBarSource {
public:
    bool Signed = true;
    QDate Date = QDate(2026, 3, 14);
    QString VersionText = QStringLiteral("9.1.0.7");
    QString User = QStringLiteral("ANNA");
    QString Department = QStringLiteral("Bar");
    QString Hotel = QStringLiteral("Harbour Hotel");
    int HotelNo = 1;
    QString TerminalName = QStringLiteral("TILL1");
    QString Server = QStringLiteral("rds7");
    QString OsUser = QStringLiteral("anna.k");
    // A negative number means no cash box. 0 already counts as one: the last case of the rebuild
    // test expects the cash box panels for it.
    int Box = -1;
    QString BoxName = QStringLiteral("Front");
    QString Marking = QStringLiteral("M-17");
    bool Support = false;
    int PoolCount = 3;
    QString PoolNames = QStringLiteral("Default,Writer");
    // In milliseconds, as QTimer takes it: 300000 is five minutes, and the follow-up timer is
    // expected to carry exactly this number.
    int Interval = 300000;
    bool Flash = true;
    bool Fcu = false;
    bool FcuActive = false;
    // Left empty, the text of the cash box panel depends on FcuActive alone (On or Off). A value
    // here takes precedence over that flag.
    std::optional<TCashDrawerState> Drawer;
    int CashDeskChoices = 0;
    bool LastAskPettyCash = false;
    // A rebuild while signed in sets either the fiscal types or an empty set. Neither is
    // {ptLedger}, so finding this value unchanged proves that SetCashPaymentTypes was not called.
    TSetOfPaymentTypes CashTypes{ptLedger};

    bool SignedIn() override { return Signed; }
    QDate SystemDate() override { return Date; }
    QString Version() override { return VersionText; }
    QString UserName() override { return User; }
    QString DepartmentName() override { return Department; }
    QString HotelName() override { return Hotel; }
    int HotelNumber() override { return HotelNo; }
    QString Terminal() override { return TerminalName; }
    QString TerminalServer() override { return Server; }
    QString WindowsUser() override { return OsUser; }
    int CashBox() override { return Box; }
    QString CashBoxName() override { return BoxName; }
    QString CashRegisterMarking() override { return Marking; }
    bool IsSupportLogin() override { return Support; }
    int StatePoolItemCount() override { return PoolCount; }
    QString StatePoolItemNames() override { return PoolNames; }
    int FollowUpCountInterval() override { return Interval; }
    bool FlashNumberOfTodos() override { return Flash; }
    bool FiscalControlUnitExists() override { return Fcu; }
    bool FiscalControlUnitActive() override { return FcuActive; }
    std::optional<TCashDrawerState> DrawerState() override { return Drawer; }
    void ChooseCashDesk(bool AAskPettyCash) override
    {
        ++CashDeskChoices;
        LastAskPettyCash = AAskPettyCash;
    }
    void SetCashPaymentTypes(const TSetOfPaymentTypes& ATypes) override { CashTypes = ATypes; }
};

class StatusBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The idle detector is static and shared by the tests of the process, so it is reset
        // before each test as well as after it.
        TIdleAwareModule::ResetForTests();
        // The clock reads the fixture's field, so a test makes time pass by assigning to now and
        // never has to wait.
        TIdleAwareModule::SetClock([this] { return now; });
        bar.SetNow([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 5)); });
        bar.OnTaskFlash = [this](bool AFlash) { flashes << AFlash; };
        // Attached last, so that whatever the bar does from here on already sees the fixed time
        // and reports its flashes to the list.
        bar.Attach(&window);
    }
    // TearDown runs while the fixture still exists, so the detector is reset before the field its
    // clock reads is gone.
    void TearDown() override { TIdleAwareModule::ResetForTests(); }

    QStringList Texts() const
    {
        QStringList result;
        for (int n = 0; n < bar.PanelCount(); ++n)
            result << bar.PanelText(n);
        return result;
    }

    qint64 now = 0;
    // Each value the bar passed to OnTaskFlash, oldest first; the tests look at the last one.
    QList<bool> flashes;
    TStatusBarTestSource source;
    QMainWindow window;
    // Declared last on purpose: members are destroyed in reverse order, so the bar goes before the
    // source it points to, the window it is attached to and the list its callback appends to.
    TMainStatusBar bar{&source};
};

} // namespace

TEST_F(StatusBar, ThePanelsFollowTheItemSetAtEachRebuild)
{
    EXPECT_EQ(bar.PanelCount(), 13) << "the designed panels until the first rebuild";
    EXPECT_EQ(bar.PanelText(0), QStringLiteral("Date"));

    struct Case {
        const char* Login;
        int CashBox;
        bool Support;
        QList<TStatusBarItem> Tail; // the items after sbiWindowsLogin
    };
    // The order matters, because each case starts from the panels of the one before. With the nine
    // fixed items in front, the bar goes through 10, 12, 13, 10, 11 and 12 panels, so it has to
    // shrink as well as grow.
    const Case cases[] = {
        {"without a cash box", -1, false, {sbiMsg}},
        {"with a cash box", 4, false, {sbiCashRegisterMark, sbiCashBoxState, sbiMsg}},
        {"support login with a cash box",
         4,
         true,
         {sbiCashRegisterMark, sbiCashBoxState, sbiStatePoolItemCount, sbiMsg}},
        {"without a cash box again", -1, false, {sbiMsg}},
        {"support login without a cash box", -1, true, {sbiStatePoolItemCount, sbiMsg}},
        {"with a cash box again", 0, false, {sbiCashRegisterMark, sbiCashBoxState, sbiMsg}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Login);
        source.Box = c.CashBox;
        source.Support = c.Support;
        // From the second case on, the panel still shows "Printing" from the round before. This
        // message replaces it and the restore brings it back, so the rebuild has a real text to
        // clear.
        bar.ShowStatusMessage(QStringLiteral("left over"));
        bar.RestoreStatusMessage();
        bar.RebuildStatusBar();
        QVector<TStatusBarItem> expected;
        // Counting through int relies on the enumerators from sbiDate to sbiWindowsLogin being
        // consecutive and in panel order.
        for (int item = sbiDate; item <= sbiWindowsLogin; ++item)
            expected << TStatusBarItem(item);
        for (TStatusBarItem item : c.Tail)
            expected << item;
        EXPECT_EQ(bar.StatusBarArray(), expected);
        // Fatal, unlike its neighbours, because the checks below use positions that mean nothing
        // if the number of panels is wrong.
        ASSERT_EQ(bar.PanelCount(), expected.size());
        // findChildren counts what is still a child of the bar, so a replaced label that was only
        // hidden, or only marked by deleteLater, would show up here.
        EXPECT_EQ(bar.StatusBar()->findChildren<QLabel*>().size(), expected.size()) << "no panel left behind";
        EXPECT_EQ(bar.PanelOf(sbiMsg), expected.size() - 1);
        EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiMsg)), QString()) << "a rebuild clears the message";

        bar.ShowStatusMessage(QStringLiteral("Printing"));
        EXPECT_EQ(Texts().last(), QStringLiteral("Printing")) << "the message has its panel";
        if (c.CashBox >= 0) {
            EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiCashRegisterMark)), QStringLiteral("CashRM: M-17"));
        }
    }
}

TEST_F(StatusBar, NothingIsRebuiltWhileNobodyIsSignedIn)
{
    source.Signed = false;
    bar.RebuildStatusBar();
    EXPECT_EQ(bar.PanelCount(), 13);
    // The designed panels are not part of the item array: there are 13 panels while the array is
    // still empty.
    EXPECT_TRUE(bar.StatusBarArray().isEmpty());
    EXPECT_EQ(source.CashTypes, TSetOfPaymentTypes{ptLedger}) << "nothing was decided";
}

TEST_F(StatusBar, EachItemShowsItsPrefixAndValue)
{
    // A cash box together with a support login brings out all the optional items, so the one
    // comparison below covers all 13 texts.
    source.Box = 2;
    source.Support = true;
    bar.RebuildStatusBar();
    // Formatted with the current settings instead of a fixed string, so the test does not depend
    // on the date and time formats of the machine.
    const QString date = QDate(2026, 3, 14).toString(TFormatSettings::Current().ShortDateFormat);
    const QString time = QTime(9, 5).toString(TFormatSettings::Current().ShortTimeFormat);
    EXPECT_EQ(Texts(), (QStringList{date, time, QStringLiteral("9.1.0.7"), QStringLiteral("User: ANNA"),
                                    QStringLiteral("Dep: Bar"), QStringLiteral("Harbour Hotel"),
                                    QStringLiteral("PC: TILL1"), QStringLiteral("Session: rds7"),
                                    QStringLiteral("OS user: anna.k"), QStringLiteral("CashRM: M-17"),
                                    QStringLiteral("CB: Front - Off"), QStringLiteral("StatePool: 3"), QString()}));
    const QFontMetrics metrics(bar.StatusBar()->font());
    // Panel 3 is the user. A filled panel is as wide as its text in the bar's font, plus 10
    // pixels.
    EXPECT_EQ(bar.Panel(3)->width(), metrics.horizontalAdvance(QStringLiteral("User: ANNA")) + 10);

    struct Case {
        bool FcuActive;
        std::optional<TCashDrawerState> Drawer;
        const char* Expected;
    };
    // The first two rows have no drawer state, so the active flag decides. The third keeps the
    // flag on and still expects "Error", which shows that the drawer state wins.
    const Case cases[] = {
        {true, std::nullopt, "CB: Front - On"},
        {false, std::nullopt, "CB: Front - Off"},
        {true, cdsError, "CB: Front - Error"},
        {false, cdsStatus, "CB: Front - Unknown"},
        {false, cdsEmergencyModeOn, "CB: Front - Emergency Mode"},
    };
    for (const Case& c : cases) {
        source.FcuActive = c.FcuActive;
        source.Drawer = c.Drawer;
        // A refresh is enough here: it renews the texts of the existing panels without choosing
        // the items again.
        bar.RefreshStatusBar();
        EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiCashBoxState)), QString::fromLatin1(c.Expected));
    }

    // Signed out, the items of the login give empty texts; the others stay.
    source.Signed = false;
    bar.RefreshStatusBar();
    for (TStatusBarItem item : {sbiUser, sbiDepartment, sbiHotel, sbiTerminal, sbiCashBoxState})
        EXPECT_EQ(bar.PanelText(bar.PanelOf(item)), QString()) << int(item);
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiRdsName)), QStringLiteral("Session: rds7"));
}

TEST_F(StatusBar, AMessageRemembersTheTextItReplacedUntilItIsRestored)
{
    bar.RebuildStatusBar();
    const int msg = bar.PanelOf(sbiMsg);
    bar.ShowStatusMessage(QStringLiteral("Drawer open"));
    // An empty remembered text also stands for "nothing remembered", which is why the next message
    // may store the text it replaces.
    EXPECT_EQ(bar.RememberedMessage(), QString()) << "the panel was empty";
    bar.ShowStatusMessage(QStringLiteral("Exec: Fiscal.Print"));
    // "Exec: Fiscal.Print" stored "Drawer open". This message finds something stored and leaves
    // it, so a run of messages leads back to the text before the run, not to the previous message.
    bar.ShowStatusMessage(QStringLiteral("Exec: Fiscal.Close"));
    EXPECT_EQ(bar.PanelText(msg), QStringLiteral("Exec: Fiscal.Close"));
    EXPECT_EQ(bar.RememberedMessage(), QStringLiteral("Drawer open")) << "the first replaced text is kept";

    bar.RefreshStatusBar();
    EXPECT_EQ(bar.PanelText(msg), QStringLiteral("Exec: Fiscal.Close")) << "a refresh never empties the messages";

    bar.RestoreStatusMessage();
    EXPECT_EQ(bar.PanelText(msg), QStringLiteral("Drawer open"));
    EXPECT_EQ(bar.RememberedMessage(), QString());
    // The restore above emptied the memory, so this message stores "Drawer open" anew and the next
    // restore finds it again.
    bar.ShowStatusMessage(QStringLiteral("Exec: Drawer.Open"));
    bar.RestoreStatusMessage();
    EXPECT_EQ(bar.PanelText(msg), QStringLiteral("Drawer open"));
    // Nothing is remembered any more, so this second restore in a row empties the panel.
    bar.RestoreStatusMessage();
    EXPECT_EQ(bar.PanelText(msg), QString()) << "the text the first message replaced was none";
    EXPECT_GE(bar.Panel(msg)->width(), TMainStatusBar::DesignedWidth(sbiMsg)) << "an empty panel keeps its size";
}

TEST_F(StatusBar, ALogoutLeavesOnlyTheCaptionsOfUserAndDepartment)
{
    bar.RebuildStatusBar();
    // While the user is still signed in the call changes nothing, so the source has to report the
    // logout before ShowLoggedOut is called.
    bar.ShowLoggedOut();
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiUser)), QStringLiteral("User: ANNA")) << "still signed in";
    source.Signed = false;
    bar.ShowLoggedOut();
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiUser)), QStringLiteral("User: "));
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiDepartment)), QStringLiteral("Dept: "));
}

TEST_F(StatusBar, OnlyAFiscalControlUnitInTheLoginHotelLetsTheCashBoxCountPayments)
{
    const TSetOfPaymentTypes fiscal{ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
    struct Case {
        int Hotel;
        bool Fcu;
        TSetOfPaymentTypes Expected;
        int Choices;
    };
    // The hotel number must be above 0 and the unit must exist. The row that yields the fiscal
    // types comes first, so the empty sets after it prove that a rebuild withdraws them and does
    // not just leave them unset.
    const Case cases[] = {{1, true, fiscal, 1}, {1, false, {}, 0}, {0, true, {}, 0}, {-1, true, {}, 0}};
    for (const Case& c : cases) {
        source.HotelNo = c.Hotel;
        source.Fcu = c.Fcu;
        // Set back in each round, so the count belongs to this rebuild alone.
        source.CashDeskChoices = 0;
        bar.RebuildStatusBar(true);
        EXPECT_EQ(source.CashTypes, c.Expected) << c.Hotel << c.Fcu;
        EXPECT_EQ(source.CashDeskChoices, c.Choices);
    }
    // Only the first case reached ChooseCashDesk, so this is the true given to RebuildStatusBar,
    // passed on to the source.
    EXPECT_TRUE(source.LastAskPettyCash);
}

TEST_F(StatusBar, IdleStopsTheTimersAndTheNextInputStartsThemAgain)
{
    bar.RebuildStatusBar();
    QLineEdit edit(&window);
    window.show();
    EXPECT_TRUE(bar.SysClock()->isActive());
    EXPECT_EQ(bar.SysClock()->interval(), TMainStatusBar::ClockInterval);
    EXPECT_TRUE(bar.FollowupCountTimer()->isActive());
    EXPECT_EQ(bar.FollowupCountTimer()->interval(), 300000);
    // A card problem blinks the bar and shows its text.
    bar.TimerScrollText()->setInterval(TMainStatusBar::BlinkInterval);
    // Waking restarts this timer only if its interval is not 0, so the test sets an interval
    // before starting it.
    bar.TimerScrollText()->start();
    bar.ShowStatusMessage(QStringLiteral("Attention!"));

    // This key press is the last input from which the idle time is measured.
    now = 5000;
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive) << "the key reached the idle detector";
    now = 5000 + 119000;
    TIdleAwareModule::CheckIdle();
    EXPECT_TRUE(bar.SysClock()->isActive()) << "119 seconds are not idle yet";

    // The limit is inclusive: 119000 ms after the key at 5000 the program is still active, at
    // exactly 120000 ms it sleeps.
    now = 5000 + 120000;
    TIdleAwareModule::CheckIdle();
    EXPECT_FALSE(bar.SysClock()->isActive());
    EXPECT_FALSE(bar.FollowupCountTimer()->isActive());
    EXPECT_FALSE(bar.TimerScrollText()->isActive());
    EXPECT_EQ(bar.PanelText(1), QStringLiteral("Zzz.."));
    // The message panel gets its marker because the blinker was running; without one it stays
    // empty, as the next test shows.
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiMsg)), QStringLiteral("Zzzz...Zzzz..."));
    EXPECT_EQ(flashes.last(), false);

    now += 600000;
    TIdleAwareModule::CheckIdle();
    EXPECT_FALSE(bar.SysClock()->isActive()) << "only input wakes the program";

    // The key event alone wakes the bar; CheckIdle is not called again before the checks.
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(bar.PanelText(1), QTime(9, 5).toString(TFormatSettings::Current().ShortTimeFormat))
        << "the time is back at once";
    EXPECT_TRUE(bar.SysClock()->isActive());
    EXPECT_TRUE(bar.FollowupCountTimer()->isActive());
    EXPECT_TRUE(bar.TimerScrollText()->isActive());
    // The panel ends up empty: "Attention!", which stood there before the sleep, does not come
    // back.
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiMsg)), QString()) << "the sleep marker goes";
    EXPECT_EQ(flashes.last(), true) << "the to-do count flashes again as set";
}

TEST_F(StatusBar, AStoppedBlinkerStaysStoppedAfterWakingAndAnEmptyMessageStaysEmpty)
{
    bar.RebuildStatusBar();
    // Switches the timers directly, without the idle detector. The blinker was never given an
    // interval here, and that 0 is what keeps it stopped on waking.
    bar.SetTimersActive(false);
    EXPECT_EQ(bar.PanelText(bar.PanelOf(sbiMsg)), QString()) << "no blinker ran";
    bar.SetTimersActive(true);
    EXPECT_FALSE(bar.TimerScrollText()->isActive()) << "an interval of 0 never blinks";
    EXPECT_TRUE(bar.SysClock()->isActive());
}

TEST_F(StatusBar, TheFollowUpTimerRunsAgainAfterAFailedUpdate)
{
    int updates = 0;
    bar.OnUpdateFollowUpCounts = [&] {
        ++updates;
        throw std::runtime_error("database gone");
    };
    // The exception must reach the caller, and the timer must still be running on the way out;
    // otherwise a single failed update would end the later ones too.
    EXPECT_THROW(bar.FollowupCountTimerTimer(), std::runtime_error);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(bar.FollowupCountTimer()->isActive());
}

TEST_F(StatusBar, BothBlinkersSwapTheColourBetweenButtonFaceAndSilver)
{
    // The checks for a changed colour can hold only while the button face differs from silver.
    const QColor face = TColorCL::ToQColor(clBtnFace);
    const QColor silver(192, 192, 192);
    EXPECT_EQ(bar.TimerScrollTextBWStatus()->interval(), TMainStatusBar::BlinkInterval);
    EXPECT_FALSE(bar.TimerScrollTextBWStatus()->isActive());
    EXPECT_FALSE(bar.TimerScrollText()->isActive());
    // The handlers are called directly, so no time has to pass. The starting colour is left open:
    // the first call may give either of the two.
    bar.TimerScrollTextTimer();
    const QColor first = bar.Color();
    EXPECT_TRUE(first == face || first == silver);
    bar.TimerScrollTextTimer();
    EXPECT_NE(bar.Color(), first);
    EXPECT_TRUE(bar.Color() == face || bar.Color() == silver);
    // Both blinkers swap the same colour, so their calls add up: after first and other, this third
    // swap leads back to first and the fourth to other.
    bar.TimerScrollTextBWStatusTimer();
    EXPECT_EQ(bar.Color(), first);
    bar.TimerScrollTextBWStatusTimer();
    EXPECT_NE(bar.Color(), first);
}

TEST_F(StatusBar, TheRightButtonListsThePooledStates)
{
    TRecordingPrompter prompter;
    // The prompter is static and gets a pointer to a local object, so it is set back to null
    // before the test ends.
    TDialog::SetPrompter(&prompter);
    bar.RebuildStatusBar();
    window.show();
    QTest::mouseClick(bar.StatusBar(), Qt::LeftButton);
    EXPECT_TRUE(prompter.Messages.isEmpty());
    // The click goes to a panel, not to the bar itself, so a panel must not swallow the right
    // button.
    QTest::mouseClick(bar.Panel(2), Qt::RightButton);
    TDialog::SetPrompter(nullptr);
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("StatePool list (CSV): Default,Writer")});
}

} // namespace vendrix
