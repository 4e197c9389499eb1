// The card terminal library over the card terminal of vendrix-devicesim: charges,
// refunds, check-outs, cancels and heaps as the simulator's state file shows them,
// the question whether a system is there asked once until Reset, the failures
// that must never pass for success, the card number in the log, and the questions
// answered from the card system's table on both engines.

#include "DeviceSimProcess.h"
#include "core/LibraryCall.h"
#include "devices/libraries/CardAuthorizationsFX.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "support/RecordingLog.h"
#include "schema/defs/IntCreditCardsOnReservationsDef.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

constexpr int kHotel = 10;
constexpr int kUser = 7;

// Joins the card terminal library to a simulator process and a settings database. Tests drive the
// library and then read the simulator's state, so they check what reached the terminal and not
// only what the library returned.
class CardTerminalLibrary : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        db.CreateTable(OrvantaDef().IntCreditCardsOnReservations());
        // With this setting at 0 the hotel has no card system and every charge fails, as the last
        // row of the refusal test shows.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, 1, 0));
        DllWindows::Set(1, 2);
    }
    void TearDown() override
    {
        // The window handles and the hooks are static state that outlives the fixture, so both are
        // put back here.
        DllWindows::Set(0, 0);
        // A test's hooks hold references to its local variables; left in place, they would be run
        // by the next test's library calls after those variables are gone.
        LibraryCall::SetHooks({}, {});
        TSettingsTest::TearDown();
    }

    // Builds the simulator's start state. The two flags are inserted after AMore has been copied
    // and so win over the same names in it.
    static QJsonObject Terminal(bool ATerminalBased, bool AConnected = true, const QJsonObject& AMore = {})
    {
        QJsonObject terminal = AMore;
        terminal.insert(QStringLiteral("terminalBased"), ATerminalBased);
        terminal.insert(QStringLiteral("connected"), AConnected);
        return {{QStringLiteral("cardTerminal"), terminal}};
    }
    static TCreditCardLibrary Library(const TDeviceSimProcess& ASim)
    {
        return TCreditCardLibrary(TDeviceSetting::Parse(ASim.Setting()));
    }
    // Gives the charge at that place, counted from 0 in the order the charges were made. The state
    // is read anew at each call, and an index without a charge gives an empty object, whose values
    // then fail the comparison.
    static QJsonObject Charge(const TDeviceSimProcess& ASim, int AIndex)
    {
        return ASim.State()
            .value(QStringLiteral("cardTerminal"))
            .toObject()
            .value(QStringLiteral("charges"))
            .toArray()
            .at(AIndex)
            .toObject();
    }
    // A snapshot of the moment it is called, so it has to be taken after the calls whose effect is
    // checked.
    static QJsonObject TerminalState(const TDeviceSimProcess& ASim)
    {
        return ASim.State().value(QStringLiteral("cardTerminal")).toObject();
    }

    // Adds one row to the card system's table. The identifier is "reference/guest" for a guest or
    // "F" and the number for a folio; card and expiry are the same in all rows, as only the
    // identifier, the amount and the three marks decide the answers.
    void AddAuthorisation(const QString& AIdentifier, double AAmount, bool AOpen, bool AClosed, bool ACharged)
    {
        db.Exec("INSERT INTO IntCreditCardsOnReservations (CardExpiryDate, CardNumber, HotReservationIdentifier,"
                " AuthorizationAmount, OpenTransaction, RecordClosed, OTCharged) VALUES ('3105', '457100******0001',"
                " :i, :a, :o, :c, :g)",
                P({{"i", AIdentifier},
                   {"a", AAmount},
                   {"o", AOpen ? 1 : 0},
                   {"c", AClosed ? 1 : 0},
                   {"g", ACharged ? 1 : 0}}));
    }
};

TCurrency Money(double AValue)
{
    return TCurrency::FromDouble(AValue);
}

} // namespace

// Takes two payments through their whole life, the first charged and then checked out, the second
// refunded and then cancelled, and looks at the simulator's records only at the end.
TEST_F(CardTerminalLibrary, TerminalPaymentsReachTheTerminalAsCharged)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, Terminal(true));
    TCreditCardLibrary terminal = Library(sim);
    ASSERT_TRUE(terminal.SystemExists(kHotel));
    EXPECT_TRUE(terminal.TerminalBased());
    EXPECT_TRUE(terminal.Active(kHotel));

    TBillCardInfo card;
    TCurrency amount = Money(250);
    TCurrency fee;
    ASSERT_TRUE(terminal.ChargeCreditCardTId(4711, 0, 301, amount, 9001, fee, card, false, kHotel, kUser));
    EXPECT_EQ(card.Card_Number_HotCopy.Text(), QStringLiteral("457100******0001"));
    EXPECT_EQ(card.Consumed(), Money(250));
    TCurrency refund = Money(40);
    // The refund is passed as a positive 40 with the credit flag set; the sign is turned on the
    // way, and the terminal holds -40.
    ASSERT_TRUE(terminal.ChargeCreditCardTId(4711, 0, 301, refund, 9002, fee, card, true, kHotel, kUser));
    // Starts at a value other than cceNone, so the check below shows that the call itself set it.
    CC_Types::TCreditCardError error = CC_Types::cceUnspecified;
    // Names the payment by the number it was charged with, 9001, and adds 12.50 as tips. The
    // charged amount stays 250, since the tips are kept beside it.
    ASSERT_TRUE(terminal.CheckoutId(error, 4711, 0, 301, Money(12.5), fee, 9001, card, kHotel, kUser));
    EXPECT_EQ(error, CC_Types::cceNone);
    ASSERT_TRUE(terminal.CancelCreditCard(error, 4711, 0, 301, 9002, kHotel, kUser));
    ASSERT_TRUE(terminal.OpenHeap(1, kHotel, kUser));
    ASSERT_TRUE(terminal.CloseHeap(1, kHotel, kUser));
    ASSERT_TRUE(terminal.FlushAllTerminals(kHotel, kUser));

    const QJsonObject charged = Charge(sim, 0);
    EXPECT_EQ(charged.value(QStringLiteral("hotRefId")).toString(), QStringLiteral("4711/0"));
    EXPECT_EQ(charged.value(QStringLiteral("amount")).toInteger(), Money(250).Units());
    EXPECT_EQ(charged.value(QStringLiteral("status")).toString(), QStringLiteral("checkedOut"));
    EXPECT_EQ(charged.value(QStringLiteral("tips")).toInteger(), Money(12.5).Units());
    const QJsonObject refunded = Charge(sim, 1);
    EXPECT_EQ(refunded.value(QStringLiteral("amount")).toInteger(), -Money(40).Units());
    EXPECT_TRUE(refunded.value(QStringLiteral("credit")).toBool());
    EXPECT_EQ(refunded.value(QStringLiteral("status")).toString(), QStringLiteral("cancelled"));
    const QJsonObject heaps = TerminalState(sim).value(QStringLiteral("heaps")).toObject();
    EXPECT_EQ(heaps.value(QStringLiteral("opened")).toInt(), 1);
    // Compared as a whole array, so closing another heap, or the same one twice, would show.
    EXPECT_EQ(heaps.value(QStringLiteral("closed")).toArray(), QJsonArray{1});
    EXPECT_EQ(TerminalState(sim).value(QStringLiteral("flushes")).toInt(), 1);
}

// Without a terminal the library gives out the transaction's name itself, and the later calls
// refer to that name and not to a number of the caller's.
TEST_F(CardTerminalLibrary, AuthorisationsOfAFolioAreCheckedOutAndTheUnusedReleased)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Pty, Terminal(false));
    TCreditCardLibrary terminal = Library(sim);
    ASSERT_TRUE(terminal.SystemExists(kHotel));
    EXPECT_FALSE(terminal.TerminalBased());
    TBillCardInfo card;
    QString first, second;
    // Guest -1 means the folio as a whole: the simulator records "F88", where guest 0 of 4711
    // above is "4711/0".
    ASSERT_TRUE(terminal.ChargeCreditCard(88, -1, 301, Money(100), first, card, false, kHotel, kUser));
    ASSERT_TRUE(terminal.ChargeCreditCard(88, -1, 301, Money(60), second, card, false, kHotel, kUser));
    EXPECT_EQ(first, QStringLiteral("OT1"));
    CC_Types::TCreditCardError error = CC_Types::cceUnspecified;
    ASSERT_TRUE(terminal.CheckOut(error, 88, -1, 301, Money(5), Money(0), first, kHotel, kUser));
    // Releases what is still open on the folio. The 100 was checked out just before and must keep
    // that status; only the 60 is released.
    ASSERT_TRUE(terminal.CancelUnusedCreditCards(88, -1, kHotel, kUser));
    EXPECT_EQ(Charge(sim, 0).value(QStringLiteral("hotRefId")).toString(), QStringLiteral("F88"));
    EXPECT_EQ(Charge(sim, 0).value(QStringLiteral("status")).toString(), QStringLiteral("checkedOut"));
    EXPECT_EQ(Charge(sim, 1).value(QStringLiteral("status")).toString(), QStringLiteral("released"));
    // A transaction the terminal does not hold is not checked out.
    EXPECT_FALSE(terminal.CheckOut(error, 88, -1, 301, Money(0), Money(0), QStringLiteral("OT9"), kHotel, kUser));
    // The code tells a transaction that isn't there from other failures, so the return value alone
    // is not enough here.
    EXPECT_EQ(error, CC_Types::cceRecNotFound);
}

// Counts how often the simulator is asked whether it is there, which shows that the library keeps
// the answer, a negative one too.
TEST_F(CardTerminalLibrary, TheSystemIsAskedForOnceUntilReset)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, Terminal(true, false));
    TCreditCardLibrary terminal = Library(sim);
    // Reads the counter from the simulator's current state at each call, so it can be compared
    // before and after Reset.
    const auto questions = [&sim] {
        return sim.State()
            .value(QStringLiteral("cardTerminal"))
            .toObject()
            .value(QStringLiteral("presentQuestions"))
            .toInt();
    };
    // A terminal system with no terminal attached: neither there nor active.
    EXPECT_FALSE(terminal.SystemExists(kHotel));
    // Another hotel number brings no new question either: after four calls that depend on the
    // answer, the counter is still 1.
    EXPECT_FALSE(terminal.SystemExists(0));
    EXPECT_FALSE(terminal.Active(kHotel));
    EXPECT_FALSE(terminal.Connected());
    EXPECT_EQ(questions(), 1);
    // Drops the kept answer. TerminalBased then says false, and the two calls after it bring just
    // one more question, which takes the counter to 2.
    terminal.Reset();
    EXPECT_FALSE(terminal.TerminalBased());
    EXPECT_FALSE(terminal.SystemExists(kHotel));
    EXPECT_EQ(questions(), 2);
}

// Runs the six payment calls against each kind of failure. Each must return false and leave no
// charge at the terminal.
TEST_F(CardTerminalLibrary, ARefusedSilentOrAbsentSystemIsNeverASuccess)
{
    struct TCase {
        const char* Name;
        QJsonArray Faults;
        bool Configured;
    };
    const QList<TCase> cases{
        {"the terminal does not answer", {QJsonObject{{"op", "*"}, {"action", "silence"}, {"times", 9}}}, true},
        {"the terminal refuses", {QJsonObject{{"op", "*"}, {"action", "refuse"}, {"times", 9}}}, true},
        {"the line drops", {QJsonObject{{"op", "*"}, {"action", "disconnect"}, {"times", 9}}}, true},
        {"no card system for the hotel", {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set in every round, because the value is stored and the last row switches it off.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, c.Configured ? 1 : 0, 0));
        // The question whether the system is there is answered; the calls after it fail.
        QJsonArray faults{QJsonObject{{"op", "CreditCardSystemPresent"}, {"action", "none"}}};
        // Added behind the entry for the presence question, as the "*" faults name every call and
        // would otherwise take in that question too.
        for (const QJsonValue& fault : c.Faults)
            faults.append(fault);
        TDeviceSimProcess sim(TDeviceSimProcess::Tcp, Terminal(true), faults);
        TCreditCardLibrary terminal = Library(sim);
        // Kept short, because in the silent row the calls wait until their time runs out.
        terminal.Link().SetCallTimeOut(300);
        // Asked ahead so that the six calls meet the fault itself. The result is left unchecked
        // because it differs by row: the last one has no system.
        terminal.SystemExists(kHotel);
        TBillCardInfo card;
        TCurrency amount = Money(10);
        TCurrency fee;
        // A text no terminal gives out, so any write to it by the failed charge would show. A
        // caller must not be left with a transaction that never took place.
        QString transaction = QStringLiteral("unchanged");
        CC_Types::TCreditCardError error;
        EXPECT_FALSE(terminal.ChargeCreditCardTId(1, 0, 1, amount, 1, fee, card, false, kHotel, kUser));
        EXPECT_FALSE(terminal.ChargeCreditCard(1, 0, 1, Money(10), transaction, card, false, kHotel, kUser));
        EXPECT_EQ(transaction, QStringLiteral("unchanged"));
        EXPECT_FALSE(terminal.CheckoutId(error, 1, 0, 1, Money(0), fee, 1, card, kHotel, kUser));
        EXPECT_FALSE(terminal.CheckOut(error, 1, 0, 1, Money(0), Money(0), QStringLiteral("OT1"), kHotel, kUser));
        EXPECT_FALSE(terminal.CancelCreditCard(error, 1, 0, 1, 1, kHotel, kUser));
        EXPECT_FALSE(terminal.CancelUnusedCreditCards(1, 0, kHotel, kUser));
        // The faults used here stop the terminal before it acts, so an empty list is the right end
        // state and no charge can be hiding behind the false results.
        EXPECT_TRUE(TerminalState(sim).value(QStringLiteral("charges")).toArray().isEmpty());
    }
}

TEST_F(CardTerminalLibrary, EveryCallIsAnnouncedAndTheLogShowsNoWholeCardNumber)
{
    // The simulator is told to hand out the whole card number, so the masking seen in the log has
    // to come from the library.
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp,
                          Terminal(true, true,
                                   {{QStringLiteral("cardNumber"), QStringLiteral("4571234567890123")},
                                    {QStringLiteral("printsWholeNumber"), true}}));
    TCreditCardLibrary terminal = Library(sim);
    QStringList announced;
    int after = 0;
    // The first hook runs before each library call, when Current gives the call's name, and the
    // second after it. The test makes one charge but expects two names, since the charge first
    // asks by itself whether the system exists.
    LibraryCall::SetHooks([&announced] { announced << LibraryCall::Current(); }, [&after] { ++after; });
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    TBillCardInfo card;
    TCurrency amount = Money(99);
    TCurrency fee;
    const bool charged = terminal.ChargeCreditCardTId(5, 1, 301, amount, 77, fee, card, false, kHotel, kUser);
    // Has to come before ASSERT_TRUE, which leaves the test at once on failure and would leave the
    // global log pointing at a destroyed local.
    SetGlobalLog(previous);
    ASSERT_TRUE(charged);
    EXPECT_EQ(announced, (QStringList{QStringLiteral("CC_Genidata.dll.SystemExists"),
                                      QStringLiteral("CC_Genidata.dll.ChargeCardTID")}));
    EXPECT_EQ(after, 2);
    // The check that the whole number is absent would also pass on an empty log, so the masked
    // form must be seen at least once: 4571234567890123 is written as 457123******0123.
    bool logged = false;
    for (const auto& entry : log.Posted) {
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get())) {
            const QString text = values->ParseConstArray().join(QLatin1Char(' '));
            EXPECT_FALSE(text.contains(QStringLiteral("4571234567890123"))) << text.toStdString();
            logged = logged || text.contains(QStringLiteral("457123******0123"));
        }
    }
    EXPECT_TRUE(logged);
}

// The three questions read the same rows by different rules, and the rows are picked so that each
// rule changes some answer.
TEST_F(CardTerminalLibrary, TheCardSystemsTableAnswersAuthorisationsAndCharges)
{
    AddAuthorisation(QStringLiteral("500/0"), 300, true, false, false);
    AddAuthorisation(QStringLiteral("500/1"), 200, true, false, true);
    // Not open, so its 50 is left out of the authorised amount, which stays 200, but it is charged
    // and counts as the second charged transaction.
    AddAuthorisation(QStringLiteral("500/1"), 50, false, false, true);
    // Open but closed as a record: it no longer makes the card authorised, yet its 900 still
    // counts in the amount. The number 5000 also begins with 500 and 50, which catches a look-up
    // by a mere prefix.
    AddAuthorisation(QStringLiteral("5000/0"), 900, true, true, false);
    AddAuthorisation(QStringLiteral("F77"), 80, true, false, true);
    struct TCase {
        int Reference, Guest;
        bool Authorized;
        double Amount;
        int ChargedOnly;
    };
    // With guest -1, CardAuthorized is satisfied by any guest of the reservation, while the amount
    // and the count look at the folio's own rows. So 500 is authorised with amount 0, there being
    // no "F500", and 77 is not authorised though "F77" holds 80 and one charge. For 50 nothing is
    // found, in spite of 500 and 5000.
    for (const TCase& c : std::initializer_list<TCase>{{500, 0, true, 300, 0},
                                                       {500, 1, true, 200, 2},
                                                       {500, -1, true, 0, 0},
                                                       {5000, 0, false, 900, 0},
                                                       {50, -1, false, 0, 0},
                                                       {77, -1, false, 80, 1}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Reference).arg(c.Guest).toStdString());
        EXPECT_EQ(TCardAuthorizationsFX::CardAuthorized(c.Reference, c.Guest), c.Authorized);
        EXPECT_EQ(TCardAuthorizationsFX::AutorizedAmount(c.Reference, c.Guest), Money(c.Amount));
        EXPECT_EQ(TCardAuthorizationsFX::ChargedOnlyTransactionCount(c.Reference, c.Guest), c.ChargedOnly);
    }
}

} // namespace vendrix
