// The card calls of a reservation guest outside a payment, on both engines:
// a card typed in by hand handed to the card system, a check-in's authorisation
// and a card check, through vendrix-devicesim's card terminal and through a
// shared library with the terminal library's entries. Every code the system
// answers for a card is told apart; a refused, a silent or an absent terminal is
// never a success, a call whose answer did not come is asked for before it is
// taken for done or failed, and the log never shows a whole card number.

#include "DeviceSimProcess.h"
#include "core/LibraryCall.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "schema/defs/IntCreditCardsOnReservationsDef.h"
#include "settings/SettingsFixture.h"
#include "support/RecordingLog.h"

#include <QLibrary>

namespace vendrix {

namespace {

constexpr int kHotel = 10;
constexpr int kUser = 7;
// A card number whose check digit is right, and one whose is not.
const QString kCard = QStringLiteral("4571234567890120");
const QString kWrongCard = QStringLiteral("4571234567890127");

using CC_Types::TAddCardError;

class CardTerminalCards : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, 1, 0));
        DllWindows::Set(1, 2);
    }
    void TearDown() override
    {
        DllWindows::Set(0, 0);
        TSettingsTest::TearDown();
    }

    static std::unique_ptr<TDeviceSimProcess> Terminal(const QJsonObject& ATerminal = {},
                                                       const QJsonArray& AFaults = {})
    {
        QJsonObject terminal = ATerminal;
        terminal.insert(QStringLiteral("terminalBased"), false);
        return std::make_unique<TDeviceSimProcess>(TDeviceSimProcess::Tcp,
                                                   QJsonObject{{QStringLiteral("cardTerminal"), terminal}}, AFaults);
    }
    static TCreditCardLibrary Library(const QString& ASetting)
    {
        return TCreditCardLibrary(TDeviceSetting::Parse(ASetting));
    }
    static QJsonObject TerminalState(const TDeviceSimProcess& ASim)
    {
        return ASim.State().value(QStringLiteral("cardTerminal")).toObject();
    }
    static QJsonArray Kept(const TDeviceSimProcess& ASim, const char* AName)
    {
        return TerminalState(ASim).value(QLatin1String(AName)).toArray();
    }
    static QDate Expiry(int AYear, int AMonth) { return QDate(AYear, AMonth, 1); }
};

// The test library's own entries for the test.
struct TTestLibrary {
    QLibrary Library{QStringLiteral(DEVICE_TEST_LIBRARY)};
    void SetAnswers(int AAddCardCode, bool AAnswer)
    {
        using TSet = void (*)(std::int32_t, bool);
        const auto set = reinterpret_cast<TSet>(Library.resolve("TestLibrarySetCardAnswers"));
        ASSERT_NE(set, nullptr) << Library.errorString().toStdString();
        set(AAddCardCode, AAnswer);
    }
    // "entry ref card year month", the amount and the window handle of the last card call.
    QString LastCall(qint64* AAmount = nullptr, quintptr* AHandle = nullptr)
    {
        using TLast = int (*)(char*, std::int64_t*, std::uintptr_t*);
        char text[256] = {};
        std::int64_t amount = 0;
        std::uintptr_t handle = 0;
        reinterpret_cast<TLast>(Library.resolve("TestLibraryLastCardCall"))(text, &amount, &handle);
        if (AAmount)
            *AAmount = amount;
        if (AHandle)
            *AHandle = handle;
        return QString::fromLatin1(text);
    }
    ~TTestLibrary() { SetAnswers(1, true); }
};

} // namespace

// Every code of a card added is told apart, on the simulator (which answers 1,
// -2 for a guest that has a card already and 0 for a wrong check digit itself,
// and the other codes when its state names them) and through the library.
TEST_F(CardTerminalCards, EveryCodeOfACardAddedIsToldApart)
{
    struct TCase {
        int Code;
        TAddCardError Outcome;
    };
    const TCase cases[] = {{1, CC_Types::aceNone},
                           {0, CC_Types::aceCheckSumError},
                           {-1, CC_Types::aceProcessingErrorSeeLog},
                           {-2, CC_Types::aceUniqueIDAlreadyUsed},
                           {-3, CC_Types::aceCCSystemDoesNotExist},
                           {-4, CC_Types::aceCardTypeNotsupported},
                           {7, CC_Types::aceUnknown},
                           {-5, CC_Types::aceUnknown}};
    // One wrapper holds the library loaded for the whole case.
    TCreditCardLibrary library = Library(QStringLiteral("library ") + QStringLiteral(DEVICE_TEST_LIBRARY));
    ASSERT_TRUE(library.SystemExists(kHotel));
    EXPECT_FALSE(library.TerminalBased());
    TTestLibrary testLibrary;
    ASSERT_TRUE(testLibrary.Library.load()) << testLibrary.Library.errorString().toStdString();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const auto sim = Terminal({{QStringLiteral("addCardCode"), c.Code}});
        TCreditCardLibrary simulated = Library(sim->Setting());
        EXPECT_EQ(simulated.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser), c.Outcome);
        EXPECT_FALSE(simulated.LastOutcomeUnknown());
        testLibrary.SetAnswers(c.Code, true);
        EXPECT_EQ(library.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser), c.Outcome);
    }
    // The simulator on its own: a card taken, a second for the guest, a wrong check digit.
    const auto sim = Terminal();
    TCreditCardLibrary terminal = Library(sim->Setting());
    EXPECT_EQ(terminal.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser), CC_Types::aceNone);
    EXPECT_EQ(terminal.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser),
              CC_Types::aceUniqueIDAlreadyUsed);
    EXPECT_EQ(terminal.AddCardToReservation(5, 4711, 2, kWrongCard, Expiry(2031, 5), kHotel, kUser),
              CC_Types::aceCheckSumError);
    const QJsonArray cards = Kept(*sim, "cards");
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.at(0).toObject().value(QStringLiteral("hotRefId")).toString(), QStringLiteral("4711/1"));
}

// The card's guest is "<reference>/<guest>" also below 0, its expiry two-digit
// year and month; a check-in authorises the amount to 2 decimals and a card check
// asks the terminal; the library gets the window handle it was given.
TEST_F(CardTerminalCards, TheCallsNameTheGuestTheExpiryAndTheAmountAsTheSystemTakesThem)
{
    const auto sim = Terminal();
    TCreditCardLibrary terminal = Library(sim->Setting());
    ASSERT_EQ(terminal.AddCardToReservation(5, 88, -1, kCard, Expiry(2031, 5), kHotel, kUser), CC_Types::aceNone);
    const QJsonObject card = Kept(*sim, "cards").at(0).toObject();
    EXPECT_EQ(card.value(QStringLiteral("hotRefId")).toString(), QStringLiteral("88/-1")) << "never F<folio> here";
    EXPECT_EQ(card.value(QStringLiteral("year")).toString(), QStringLiteral("31"));
    EXPECT_EQ(card.value(QStringLiteral("month")).toString(), QStringLiteral("05"));
    EXPECT_EQ(card.value(QStringLiteral("masked")).toString(), QStringLiteral("457123******0120"));
    ASSERT_TRUE(terminal.CheckInCreditCard(4711, 2, 301, TCurrency::FromDouble(123.4567), 5, 6, kHotel, kUser));
    const QJsonObject checkIn = Kept(*sim, "checkIns").at(0).toObject();
    EXPECT_EQ(checkIn.value(QStringLiteral("hotRefId")).toString(), QStringLiteral("4711/2"));
    EXPECT_EQ(checkIn.value(QStringLiteral("amount")).toInteger(), TCurrency::FromDouble(123.46).Units());
    EXPECT_EQ(checkIn.value(QStringLiteral("customer")).toString(), QStringLiteral("301"));
    ASSERT_TRUE(terminal.VerifyCreditCard(4711, 2, 301, 5, 6, kHotel, kUser));
    EXPECT_EQ(TerminalState(*sim).value(QStringLiteral("validations")).toInt(), 1);

    TCreditCardLibrary library = Library(QStringLiteral("library ") + QStringLiteral(DEVICE_TEST_LIBRARY));
    ASSERT_TRUE(library.SystemExists(kHotel));
    TTestLibrary testLibrary;
    ASSERT_TRUE(testLibrary.Library.load());
    quintptr handle = 0;
    qint64 amount = 0;
    ASSERT_EQ(library.AddCardToReservation(55, 88, -1, kCard, Expiry(2131, 12), kHotel, kUser), CC_Types::aceNone);
    EXPECT_EQ(testLibrary.LastCall(nullptr, &handle), QStringLiteral("AddXternalCardData 88/-1 %1 31 12").arg(kCard));
    EXPECT_EQ(handle, 55u);
    ASSERT_TRUE(library.CheckInCreditCard(4711, 2, 301, TCurrency::FromDouble(99.995), 56, 6, kHotel, kUser));
    EXPECT_EQ(testLibrary.LastCall(&amount, &handle), QStringLiteral("CheckInCard 4711/2   "));
    EXPECT_EQ(amount, TCurrency::FromInt(100).Units());
    EXPECT_EQ(handle, 56u);
    ASSERT_TRUE(library.VerifyCreditCard(4711, 2, 301, 57, 6, kHotel, kUser));
    EXPECT_EQ(testLibrary.LastCall(nullptr, &handle), QStringLiteral("ValidateCard 4711/2   "));
    EXPECT_EQ(handle, 57u);
    testLibrary.SetAnswers(1, false);
    EXPECT_FALSE(library.CheckInCreditCard(4711, 2, 301, TCurrency::FromInt(10), 56, 6, kHotel, kUser));
    EXPECT_FALSE(library.VerifyCreditCard(4711, 2, 301, 57, 6, kHotel, kUser));
}

// A refused, a silent and an absent terminal: the card is not added, the check-in
// not authorised and the card not checked. A call whose answer did not come is
// asked for: what the terminal did is taken as done, what it did not is a
// failure, and what it cannot tell is a failure whose outcome is unknown.
TEST_F(CardTerminalCards, ARefusedSilentOrAbsentTerminalIsNeverASuccessAndAnUnansweredCallIsAskedFor)
{
    enum TOutcome { Failed, Unknown, Done };
    struct TCase {
        const char* Name;
        const char* Action;
        bool Questions;
        bool Configured;
        TOutcome Outcome;
    };
    const TCase cases[] = {
        {"the terminal refuses", "refuse", true, true, Failed},
        {"the terminal stays silent and did nothing", "silence", true, true, Failed},
        {"the terminal did it and stayed silent", "act-silence", true, true, Done},
        {"the terminal did it and dropped the line", "act-disconnect", true, true, Done},
        {"silent, and no question to ask", "act-silence", false, true, Unknown},
        {"no card system for the hotel", "none", true, false, Failed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, c.Configured ? 1 : 0, 0));
        QJsonArray faults;
        for (const char* op : {"AddXternalCardData", "CheckInCard", "ValidateCard"})
            faults.append(QJsonObject{{"op", op}, {"action", c.Action}});
        const auto sim = Terminal({{QStringLiteral("questions"), c.Questions}}, faults);
        TCreditCardLibrary terminal = Library(sim->Setting());
        terminal.Link().SetCallTimeOut(300);
        const TAddCardError added = terminal.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser);
        EXPECT_EQ(added, c.Outcome == Done ? CC_Types::aceNone : CC_Types::aceUnknown);
        EXPECT_EQ(terminal.LastOutcomeUnknown(), c.Outcome == Unknown);
        const bool checkedIn = terminal.CheckInCreditCard(4711, 1, 301, TCurrency::FromInt(50), 5, 6, kHotel, kUser);
        EXPECT_EQ(checkedIn, c.Outcome == Done);
        EXPECT_EQ(terminal.LastOutcomeUnknown(), c.Outcome == Unknown);
        // A check whose answer did not come checked nothing the till may rely on.
        EXPECT_FALSE(terminal.VerifyCreditCard(4711, 1, 301, 5, 6, kHotel, kUser));
        EXPECT_EQ(Kept(*sim, "cards").size(), c.Outcome == Failed ? 0 : 1);
        EXPECT_EQ(Kept(*sim, "checkIns").size(), c.Outcome == Failed ? 0 : 1);
        if (!c.Configured) {
            EXPECT_TRUE(TerminalState(*sim).value(QStringLiteral("calls")).toArray().isEmpty()) << "no system, no call";
        }
    }
}

// The log names the card added by its first six and last four digits only, also
// when the card's answer did not come.
TEST_F(CardTerminalCards, TheLogShowsNoWholeCardNumber)
{
    const auto sim = Terminal({{QStringLiteral("questions"), false}},
                              {QJsonObject{{"op", "AddXternalCardData"}, {"action", "act-silence"}}});
    TCreditCardLibrary terminal = Library(sim->Setting());
    terminal.Link().SetCallTimeOut(300);
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    terminal.AddCardToReservation(5, 4711, 1, kCard, Expiry(2031, 5), kHotel, kUser);
    terminal.AddCardToReservation(5, 4711, 2, kCard, Expiry(2031, 5), kHotel, kUser);
    SetGlobalLog(previous);
    const QString text = log.Text();
    EXPECT_FALSE(text.contains(kCard)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("457123******0120"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("AddXternalCardData outcome unknown"))) << text.toStdString();
}

} // namespace vendrix
