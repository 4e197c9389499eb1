// Settling a folio on a guest account of an external PMS, headless with a fake
// library: which hotels are served (and what is kept of the answers), the guest
// look-up by reservation or room, the posting and its error codes, and which
// window the library's dialogs get.
//
// The manager is one per process and keeps the hotels it found served, so every
// case asks about hotel numbers of its own.

#include "FakeExternalPmsLibrary.h"
#include "folio/manager/XpmSystem.h"
#include "folio/manager/XpmsSMX.h"
#include "support/RecordingLog.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

using TFake = TFakeExternalPmsLibrary;

// The returned pointer is the same object the library holder was given, so a case can change the
// answers and read the recorded calls after installing. Each call makes a new fake with an empty
// call list and default answers, which is why the cases below install one per round before
// counting calls.
std::shared_ptr<TFake> InstallFake()
{
    auto fake = std::make_shared<TFake>();
    TExternalPmsLibrary::Install(fake);
    return fake;
}

// Expected text for error code 3, which GetGuest sets when neither number is above zero.
const QString kNumberNeeded = QStringLiteral("Reference or Room No needed by transfer to external system.");
// Expected text after a Post that finds no guest held, whether the last one was already posted to
// or the last look-up failed.
const QString kNoGuest = QStringLiteral("No guest of the external system has been looked up for this transfer.");

// A guest found by reservation 5001 of hotel 2 through the fake.
void FindGuest(TXpmsSMX& AXpms)
{
    // The arguments are window, reservation, room, folio, terminal, waiter and hotel. A failed
    // ASSERT leaves only this helper, so the calling test runs on without a guest.
    ASSERT_TRUE(AXpms.GetGuest(0, 5001, 0, 900, 3, 17, 2));
}

TEST(ExternalPmsGuest, IsLookedUpByTheReservationElseTheRoomAndNeedsOneOfThem)
{
    const struct {
        const char* Why;
        int RefNo;
        int RoomNo;
        // Serves as the expected return value too, since the fake finds a guest by default.
        bool Asked;         // the library was asked
        QString Number;     // what it was asked for
        bool NumberIsRefNo;
    } cases[] = {
        {"neither given", 0, 0, false, {}, false},
        {"negative numbers give neither", -4, -1, false, {}, false},
        {"a reservation", 5001, 0, true, QStringLiteral("5001"), true},
        {"a room", 0, 214, true, QStringLiteral("214"), false},
        {"both: the reservation is used", 5001, 214, true, QStringLiteral("5001"), true},
        {"a negative reservation leaves the room", -3, 214, true, QStringLiteral("214"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto fake = InstallFake();
        TXpmsSMX& xpms = TXpmsSMX::Singleton();
        TRecordingLog log;
        // The log is local to the round, so the global pointer is set just for the one call and
        // taken back before the checks. Left in place, it would point to a destroyed object in the
        // next round.
        SetGlobalLog(&log);
        const bool found = xpms.GetGuest(0, c.RefNo, c.RoomNo, 900, 3, 17, 2);
        SetGlobalLog(nullptr);
        EXPECT_EQ(found, c.Asked);
        // The refusal comes before the library is reached and before the log entry is written, so
        // there is no recorded call to inspect and the round ends here.
        if (!c.Asked) {
            EXPECT_TRUE(fake->Calls.empty());
            EXPECT_EQ(xpms.GuestXpmsInfo().ErrorCode, 3);
            EXPECT_EQ(xpms.GetMsgByErrorCode(), kNumberNeeded);
            EXPECT_TRUE(log.Posted.empty());
            continue;
        }
        ASSERT_EQ(fake->Calls.size(), 1u);
        // The fake copies the record on entry, before it fills in its answer, so this shows what
        // the manager sent and not what came back.
        const TXpmsGuestInfo& asked = fake->Calls[0].Record;
        EXPECT_EQ(asked.Number, c.Number);
        EXPECT_EQ(asked.NumberIsRefNo, c.NumberIsRefNo);
        EXPECT_EQ(asked.FolioNumber, 900);
        EXPECT_EQ(asked.TerminalNumber, 3);
        EXPECT_EQ(asked.WaiterNumber, 17);
        EXPECT_EQ(asked.HotelNo, 2);
        EXPECT_EQ(xpms.GuestXpmsInfo().GuestName, QStringLiteral("Ada Berg")) << "the library's answer is kept";
        ASSERT_EQ(log.Posted.size(), 1u);
        const TParameterList& entry = log.Values(0);
        EXPECT_EQ(entry.EntryType, letInfo);
        EXPECT_EQ(entry.MethodName, QStringLiteral("TXpmsSMX.GetGuest"));
        EXPECT_EQ(entry.ParamNameArray.join(QLatin1Char(';')), QStringLiteral("Reference;Room;Folio;Terminal;Waiter;Hotel"));
    }
}

TEST(ExternalPmsGuest, ANewLookUpForgetsTheGuestAndTheCodeOfTheLastOne)
{
    const auto fake = InstallFake();
    TXpmsSMX& xpms = TXpmsSMX::Singleton();
    FindGuest(xpms);
    // The first look-up left Ada Berg and 4711 in the manager's record. The second goes by room
    // 214 and fails, so leftovers of the first would show up in the record it hands over.
    fake->GuestFound = false;
    EXPECT_FALSE(xpms.GetGuest(0, 0, 214, 900, 3, 17, 2));
    EXPECT_TRUE(fake->Calls.back().Record.GuestName.isEmpty()) << "the record goes out cleared";
    EXPECT_EQ(fake->Calls.back().Record.GuestNumber, 0);
    // The 12 comes from the fake's GuestErrorCode. It has no text of its own and falls into the
    // general message with the number filled in.
    EXPECT_EQ(xpms.GetMsgByErrorCode(), QStringLiteral("Unknown error reported (ErrorCode = 12)."));
    fake->GuestFound = true;
    FindGuest(xpms);
    // The fake leaves ErrorCode alone when it finds a guest, so the 0 can only come from the
    // manager clearing the 12 before it asked.
    EXPECT_EQ(xpms.GuestXpmsInfo().ErrorCode, 0);
    EXPECT_EQ(xpms.GetMsgByErrorCode(), QStringLiteral("Unknown error reported (ErrorCode = 0)."));
}

TEST(ExternalPmsHotels, APositiveAnswerIsKeptForTheProcessAndANegativeOneIsAskedAgain)
{
    const struct {
        const char* Why;
        int HotelNo;
        bool RefNoSupp;
    } served[] = {
        {"takes reservation numbers", 7101, true},
        {"takes room numbers only", 7102, false},
    };
    for (const auto& c : served) {
        SCOPED_TRACE(c.Why);
        const auto fake = InstallFake();
        fake->RefNoSupp = c.RefNoSupp;
        TXpmsSMX& xpms = TXpmsSMX::Singleton();
        for (int ask = 0; ask < 2; ++ask) {
            // Starts as the opposite of the expected value, so the check below fails unless Exists
            // writes the flag, both on the fresh answer and on the kept one.
            bool refNoSupp = !c.RefNoSupp;
            QString name;
            EXPECT_TRUE(xpms.Exists(0, c.HotelNo, refNoSupp, name));
            EXPECT_EQ(refNoSupp, c.RefNoSupp);
            EXPECT_EQ(name, QStringLiteral("Fjord PMS"));
        }
        // The short form shares the kept answer with the long one: three questions in this round,
        // one call to the library.
        EXPECT_TRUE(xpms.Exists(0, c.HotelNo));
        EXPECT_EQ(fake->Count(TFake::kExists), 1) << "asked once, then answered from what was kept";
        EXPECT_EQ(fake->Calls[0].HotelNo, c.HotelNo);
    }

    const auto fake = InstallFake();
    fake->Serves = false;
    TXpmsSMX& xpms = TXpmsSMX::Singleton();
    EXPECT_FALSE(xpms.Exists(0, 7103));
    EXPECT_FALSE(xpms.Exists(0, 7103));
    // Two refusals make two calls. The first yes is the third call, and the question after it is
    // answered from what was kept, so the count ends at 3.
    EXPECT_EQ(fake->Count(TFake::kExists), 2) << "a hotel not served is asked about again";
    fake->Serves = true;
    EXPECT_TRUE(xpms.Exists(0, 7103)) << "and is served once the external system says so";
    EXPECT_TRUE(xpms.Exists(0, 7103));
    EXPECT_EQ(fake->Count(TFake::kExists), 3);
}

TEST(ExternalPmsHotels, TheSystemsNameIsCutToTheCallersLength)
{
    const auto fake = InstallFake();
    // Longer than each limit used below. The first question cuts the name to 10, yet the second
    // still gets 255 characters, so the cut applies to the caller's copy and not to the kept name.
    fake->Name = QString(300, QLatin1Char('N'));
    TXpmsSMX& xpms = TXpmsSMX::Singleton();
    bool refNoSupp = false;
    QString name;
    ASSERT_TRUE(xpms.Exists(0, 7201, refNoSupp, name, 10));
    EXPECT_EQ(name, QString(10, QLatin1Char('N')));
    ASSERT_TRUE(xpms.Exists(0, 7201, refNoSupp, name));
    EXPECT_EQ(name.size(), 255) << "the short form's length, also from what was kept";
    ASSERT_TRUE(xpms.Exists(0, 7201, refNoSupp, name, 4));
    EXPECT_EQ(name, QStringLiteral("NNNN"));
}

TEST(ExternalPmsHotels, WithoutALibraryNoHotelIsServedAndNoGuestFound)
{
    // Nothing is installed here, so the case depends on no library being in place when it starts.
    // Post fails as well, because the failed look-up leaves no guest to post to.
    TXpmsSMX& xpms = TXpmsSMX::Singleton();
    EXPECT_FALSE(xpms.Exists(0, 7301));
    EXPECT_FALSE(xpms.GetGuest(0, 5001, 0, 900, 3, 17, 2));
    EXPECT_FALSE(xpms.Post(0, TCurrency::FromInt(10)));
}

TEST(ExternalPmsPost, SucceedsWhenAcceptedOrRefusedWithCode99AndThenForgetsTheGuest)
{
    const struct {
        const char* Why;
        bool Accepted;
        // Signed, so that a negative code keeps its sign all the way into the message, as in the
        // -2 case.
        qint8 Code;
        bool Posted;
        QString Message; // after a refusal
    } cases[] = {
        {"accepted", true, 0, true, {}},
        {"refused with 99: taken all the same", false, 99, true, {}},
        {"accepted with 99", true, 99, true, {}},
        {"refused", false, 7, false, QStringLiteral("Unknown error reported (ErrorCode = 7).")},
        {"refused with a negative code", false, -2, false, QStringLiteral("Unknown error reported (ErrorCode = -2).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto fake = InstallFake();
        fake->PostAccepted = c.Accepted;
        fake->PostErrorCode = c.Code;
        TXpmsSMX& xpms = TXpmsSMX::Singleton();
        FindGuest(xpms);
        // One unit is a ten-thousandth, so this is 1234.5678. All four decimals must reach the
        // library unrounded.
        const TCurrency amount = TCurrency::FromUnits(1234'5678);
        EXPECT_EQ(xpms.Post(0, amount), c.Posted);
        ASSERT_EQ(fake->Count(TFake::kPost), 1);
        // Refers to an element of the fake's call list. A further call that reaches the library
        // may move the list's storage, so read it before the second posting below.
        const TXpmsGuestInfo& sent = fake->Calls.back().Record;
        EXPECT_EQ(sent.Amount, amount);
        EXPECT_EQ(sent.Number, QStringLiteral("5001"));
        EXPECT_EQ(sent.GuestNumber, 4711) << "the guest the look-up found";
        if (c.Posted) {
            EXPECT_EQ(xpms.GuestXpmsInfo(), TXpmsGuestInfo()) << "the record is cleared";
            // Stopped in the manager, since the cleared record holds no guest. The library's count
            // therefore stays at 1.
            EXPECT_FALSE(xpms.Post(0, amount)) << "the guest is posted to once";
            EXPECT_EQ(fake->Count(TFake::kPost), 1);
            EXPECT_EQ(xpms.GetMsgByErrorCode(), kNoGuest);
        } else {
            EXPECT_EQ(xpms.GuestXpmsInfo().GuestNumber, 4711) << "the guest stays for another try";
            EXPECT_EQ(xpms.GetMsgByErrorCode(), c.Message);
            // Only the fake's answer changes. The second Post goes out without a new look-up,
            // which works because the refusal left the guest in the record.
            fake->PostAccepted = true;
            fake->PostErrorCode = 0;
            EXPECT_TRUE(xpms.Post(0, amount)) << "a refused posting may be tried again";
            EXPECT_EQ(fake->Count(TFake::kPost), 2);
        }
    }
}

TEST(ExternalPmsPost, AfterAFailedLookUpNothingIsSent)
{
    const struct {
        const char* Why;
        int RefNo;
        // Without effect in the second case: with reservation and room both 0, the library is not
        // asked.
        bool GuestFound;
    } cases[] = {
        {"the guest was not found", 5001, false},
        {"no reservation or room was given", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto fake = InstallFake();
        TXpmsSMX& xpms = TXpmsSMX::Singleton();
        FindGuest(xpms);
        // The good posting of 10 uses up the first guest. The later attempt with 50 must then find
        // nobody, and the count of 1 shows it never left the manager.
        EXPECT_TRUE(xpms.Post(0, TCurrency::FromInt(10)));
        fake->GuestFound = c.GuestFound;
        EXPECT_FALSE(xpms.GetGuest(0, c.RefNo, 0, 900, 3, 17, 2));
        TRecordingLog log;
        SetGlobalLog(&log);
        EXPECT_FALSE(xpms.Post(0, TCurrency::FromInt(50)));
        SetGlobalLog(nullptr);
        EXPECT_EQ(fake->Count(TFake::kPost), 1) << "only the first guest's posting";
        // Post puts its own message in place of the look-up's code, which was 12 or 3 depending on
        // the case.
        EXPECT_EQ(xpms.GetMsgByErrorCode(), kNoGuest);
        ASSERT_EQ(log.Posted.size(), 1u);
        EXPECT_EQ(log.Posted[0]->EntryType, letWarning);
    }
}

TEST(ExternalPmsPost, IsLoggedWithTheAmountInPointDecimalsWhateverTheLocale)
{
    const auto fake = InstallFake();
    TXpmsSMX& xpms = TXpmsSMX::Singleton();
    FindGuest(xpms);
    // A default-constructed QLocale is a copy of the current default, kept here to be restored.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    TRecordingLog log;
    SetGlobalLog(&log);
    // The result is stored and asserted after the log and the locale are restored. An ASSERT
    // returning in between would leave both changed for the tests that follow.
    const bool posted = xpms.Post(0, TCurrency::FromUnits(1234'5000));
    SetGlobalLog(nullptr);
    QLocale::setDefault(previous);
    ASSERT_TRUE(posted);
    ASSERT_EQ(log.Posted.size(), 1u);
    const TParameterList& entry = log.Values(0);
    EXPECT_EQ(entry.EntryType, letInfo);
    EXPECT_EQ(entry.MethodName, QStringLiteral("TXpmsSMX.Post"));
    EXPECT_EQ(entry.ParamNameArray.join(QLatin1Char(';')), QStringLiteral("Amount;NoIsRef;Number;Terminal;Waiter;Hotel"));
    // Danish writes a decimal comma, yet 1234.5000 must appear as 1234.5. True says that the
    // number is a reservation, and the number is quoted because it is text.
    EXPECT_EQ(entry.ParseConstArray().join(QLatin1Char('\n')).toStdString(), "(1234.5; True; \"5001\"; 3; 17; 2);");
}

TEST(ExternalPmsSystem, TheLibraryGetsTheGivenWindowElseTheMainOne)
{
    const struct {
        const char* Why;
        TWindowToken Main;
        TWindowToken Given;
        TWindowToken Handed;
    } cases[] = {
        {"a given window", 0x51, 0x77, 0x77},
        {"none given: the main window", 0x51, 0, 0x51},
        {"none given and no main window yet", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto fake = InstallFake();
        // The main window is process-wide state. It is set back to 0 below, before the first
        // ASSERT can leave the test.
        TXpmSystem::SetMainWindow(c.Main);
        TXpmsGuestInfo record;
        bool refNoSupp = false;
        QString name;
        // Hotel 7401 reaches the library in each of the three rounds, because answers are kept by
        // the manager and not at this level.
        TXpmSystem::Exists(c.Given, 7401, refNoSupp, name);
        TXpmSystem::GetGuest(c.Given, record);
        TXpmSystem::Post(c.Given, record);
        TXpmsSMX& xpms = TXpmsSMX::Singleton();
        xpms.GetGuest(c.Given, 5001, 0, 900, 3, 17, 2);
        // Reaches the library only because the look-up just before found a guest. With the three
        // direct calls that makes the five counted below.
        xpms.Post(c.Given, TCurrency::FromInt(10));
        TXpmSystem::SetMainWindow(0);
        ASSERT_EQ(fake->Calls.size(), 5u);
        for (const auto& call : fake->Calls)
            EXPECT_EQ(call.Handle, c.Handed);
    }
}

} // namespace

} // namespace vendrix
