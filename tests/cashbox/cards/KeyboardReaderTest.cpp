// The keyboard-wedge card reader on an offscreen application: synthetic keys typed
// into a focused line edit are read as a swipe (start character to Enter) and kept
// away from the editor; an interrupted one is dropped (only a lone start character
// is typed back, as a person typing it expects); the
// corrections of the end and start sentinels, the error form, a disable during a
// read, the on/off switch, Alt + number pad codes, and a log without card digits.

#include "cashbox/cards/KeyboardReader.h"
#include "session/Notification.h"
#include "support/RecordingLog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Keeps the reader's notifications in the order they arrive. Types and Data grow together, so the
// same index in both belongs to one notification unless a test clears one of them.
class TCardReads : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TCardReads"); }
    void NotifyHandler(void*, TNotificationType AType, void* AData, bool&) override
    {
        Types << AType;
        // The payload is taken to be a QString, which holds for the card read types SetUp
        // subscribes to. A null payload is stored as an empty string, so that Data still gains an
        // entry.
        Data << (AData ? *static_cast<const QString*>(AData) : QString());
    }
    QList<TNotificationType> Types;
    QStringList Data;
};

class KeyboardReader : public ::testing::Test {
protected:
    // The reader is a shared instance that outlives each test, so the settings a previous test
    // changed are set again here. The sentinel test, for one, ends with error checking on.
    void SetUp() override
    {
        reader = TKeyboardReader::Instance();
        ASSERT_NE(reader, nullptr);
        reader->SetErrorChecking(false);
        reader->SetIncludeEndChar(false);
        reader->SetEnabled(true, QStringLiteral("KeyboardReader.SetUp"));
        // Subscribing after the reader is enabled leaves the recorded lists to what the test
        // itself types.
        GetNotificationSMX()->Add(&reads,
                                  TNotificationSet{ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
        edit.show();
        QApplication::setActiveWindow(&edit);
        edit.setFocus();
        // The window has to be active and the pending events handled before the first key, so that
        // focus changes do not fall into a read.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
        QCoreApplication::processEvents();
    }
    // The order matters: a disable during a read takes effect only when the read ends, so the
    // reader must be idle first. Switching on then undoes a switch-off left by a test that stopped
    // halfway, and the subscriber is removed before the fixture that owns it is destroyed.
    void TearDown() override
    {
        WaitIdle();
        reader->SetOnOff(true, QStringLiteral("KeyboardReader.TearDown"));
        reader->SetEnabled(false, QStringLiteral("KeyboardReader.TearDown"));
        GetNotificationSMX()->Remove(&reads);
    }

    // The keys go to the line edit itself, so text missing from it shows that the reader took them
    // first.
    void Type(const QString& AText) { QTest::keyClicks(&edit, AText); }
    void Enter() { QTest::keyClick(&edit, Qt::Key_Return); }
    // Waits for a time-out to end a read.
    void WaitIdle() { QTRY_COMPARE_WITH_TIMEOUT(reader->State(), hstIdle, 3000); }

    TKeyboardReader* reader = nullptr;
    TCardReads reads;
    QLineEdit edit;
};

} // namespace

TEST_F(KeyboardReader, ASwipeEndedByEnterIsReadAndKeptFromTheEditor)
{
    Type(QStringLiteral(";4571000000001234=27121010000?"));
    EXPECT_EQ(reader->State(), hstReading);
    Enter();
    EXPECT_EQ(reader->State(), hstIdle);
    // The start character alone gives the first notification and Enter the second; the keys
    // between them give none.
    EXPECT_EQ(reads.Types, (QList<TNotificationType>{ntCardReadStart, ntCardReadDone}));
    EXPECT_EQ(reads.Data.last(), QStringLiteral(";4571000000001234=27121010000?"))
        << "the start character is included, Enter is not";
    EXPECT_TRUE(edit.text().isEmpty()) << "no key of the swipe reached the editor";

    Type(QStringLiteral("ab"));
    EXPECT_EQ(edit.text(), QStringLiteral("ab")) << "ordinary typing goes through";
}

TEST_F(KeyboardReader, AStartCharacterFollowedBySilenceIsTypedBack)
{
    Type(QStringLiteral(";"));
    EXPECT_TRUE(edit.text().isEmpty());
    WaitIdle();
    EXPECT_EQ(edit.text(), QStringLiteral(";")) << "typed back after the time-out";
    EXPECT_EQ(reads.Types, (QList<TNotificationType>{ntCardReadStart, ntCardReadCancel}));
    EXPECT_EQ(reads.Data.last(), QString()) << "a cancel tells no card data";

    // The editor still holds the ";" from the first half. Finding it unchanged shows that neither
    // "%" nor "12" was typed back.
    Type(QStringLiteral("%12"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(reader->State(), hstIdle) << "Escape cancels at once";
    EXPECT_EQ(edit.text(), QStringLiteral(";")) << "a swipe begun is dropped";
    EXPECT_EQ(reads.Types.last(), ntCardReadCancel);
}

TEST_F(KeyboardReader, TheSentinelsAreCorrectedAndTheErrorFormIsReported)
{
    // Typed leaves out the closing Enter; Read is the text the last notification must carry.
    struct Case {
        const char* Typed;
        bool ErrorChecking;
        TNotificationType Type;
        const char* Read;
    };
    // A "/" at the end is read as "?", and a "?" at the start as "%". With error checking on, a
    // read ending in "E?" is reported as an error, but ";1E?2" goes on after it and counts as an
    // ordinary read.
    const Case cases[] = {
        {";123=45/", false, ntCardReadDone, ";123=45?"}, {"?ABC", false, ntCardReadDone, "%ABC"},
        {";E?", true, ntCardReadError, ";E?"},           {";123E?", true, ntCardReadError, ";123E?"},
        {";E?", false, ntCardReadDone, ";E?"},           {";1E?2", true, ntCardReadDone, ";1E?2"},
    };
    for (const Case& c : cases) {
        reader->SetErrorChecking(c.ErrorChecking);
        // Data is not cleared and keeps growing over the cases, which is why only its last entry
        // is compared.
        reads.Types.clear();
        Type(QString::fromLatin1(c.Typed));
        Enter();
        EXPECT_EQ(reads.Types, (QList<TNotificationType>{ntCardReadStart, c.Type})) << c.Typed;
        EXPECT_EQ(reads.Data.last(), QString::fromLatin1(c.Read)) << c.Typed;
    }
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(KeyboardReader, ADisableDuringAReadWaitsForItsEnd)
{
    Type(QStringLiteral(";45"));
    // Enabled changes at once, while Listening follows only when the read is over. No Enter is
    // typed here, so the time-out has to end it.
    reader->SetEnabled(false, QStringLiteral("KeyboardReader.Test"));
    EXPECT_FALSE(reader->Enabled());
    EXPECT_TRUE(reader->Listening()) << "still listening while reading";
    EXPECT_EQ(reader->State(), hstReading);
    WaitIdle();
    EXPECT_FALSE(reader->Listening()) << "the read's end completes the disable";
    EXPECT_EQ(edit.text(), QString()) << "the interrupted swipe is dropped";
    Type(QStringLiteral(";9"));
    EXPECT_EQ(edit.text(), QStringLiteral(";9")) << "a disabled reader reads nothing";
    // The list still holds just the one cancelled read: the ";" typed after the disable started no
    // second one.
    EXPECT_EQ(reads.Types, (QList<TNotificationType>{ntCardReadStart, ntCardReadCancel}));
}

TEST_F(KeyboardReader, SwitchingOnGivesBackTheEnabledStateSwitchingOffRemembered)
{
    reader->SetOnOff(false, QStringLiteral("TCreditCardMX.Charge"));
    EXPECT_FALSE(reader->Enabled());
    EXPECT_FALSE(reader->Listening());
    // The second switch-off finds the reader already disabled and must not overwrite the
    // remembered "enabled" with that. Calls are not counted: the first switch-on already restores
    // the state, and the outer one leaves it as it is.
    reader->SetOnOff(false, QStringLiteral("TCreditCardDLL.Charge")); // a nested call
    reader->SetOnOff(true, QStringLiteral("TCreditCardDLL.Charge"));
    EXPECT_TRUE(reader->Enabled()) << "a nested switch-off does not lose the remembered state";
    EXPECT_TRUE(reader->Listening());
    reader->SetOnOff(true, QStringLiteral("TCreditCardMX.Charge"));
    EXPECT_TRUE(reader->Enabled());

    reader->SetEnabled(false, QStringLiteral("KeyboardReader.Test"));
    reader->SetOnOff(false, QStringLiteral("TCreditCardMX.Charge"));
    reader->SetOnOff(true, QStringLiteral("TCreditCardMX.Charge"));
    EXPECT_FALSE(reader->Enabled()) << "a reader that was off stays off";
}

TEST_F(KeyboardReader, AnAltNumberPadCodeCountsAsItsCharacter)
{
    // Alt has to stay down across several digits, so the presses and releases are sent one by one.
    // sendEvent delivers before it returns, which allows an event on the stack.
    const auto send = [this](QEvent::Type AType, int AKey, Qt::KeyboardModifiers AModifiers) {
        QKeyEvent event(AType, AKey, AModifiers);
        QApplication::sendEvent(&edit, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    for (const Qt::Key digit : {Qt::Key_0, Qt::Key_5, Qt::Key_9}) {
        send(QEvent::KeyPress, digit, Qt::AltModifier | Qt::KeypadModifier);
        send(QEvent::KeyRelease, digit, Qt::AltModifier | Qt::KeypadModifier);
    }
    // Releasing Alt ends the code: the digits 0, 5 and 9 make 059, the character with code 59.
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(reader->State(), hstReading) << "code 59 is ';', a start character";
    Type(QStringLiteral("77"));
    Enter();
    EXPECT_EQ(reads.Data.last(), QStringLiteral(";77"));
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(KeyboardReader, TheLogHoldsNoCardDigits)
{
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    Type(QStringLiteral(";4571000000001234=2712?"));
    Enter();
    // The previous log is put back before the first ASSERT that could leave the test, so the
    // global pointer never outlives the local log.
    SetGlobalLog(previous);
    ASSERT_EQ(reads.Types.last(), ntCardReadDone);
    ASSERT_FALSE(log.Posted.empty()) << "the read is logged";
    for (const auto& entry : log.Posted) {
        // Digits could sit in the message or in its arguments, so both are joined into the text
        // that is searched.
        QString text;
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            text = values->Text + QLatin1Char('\n') + values->ParseConstArray().join(QLatin1Char('\n'));
        else if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            text = lines->StringList.join(QLatin1Char('\n'));
        // "4571" begins the part before the "=" and "2712" is the whole part after it, so a leak
        // of either side is noticed.
        EXPECT_FALSE(text.contains(QStringLiteral("4571"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("2712"))) << text.toStdString();
    }
}

} // namespace vendrix
