// Card payments on the sales folio through the folio's own card road and the card
// terminal the workstation's settings name: vendrix-devicesim's terminal, over TCP
// and over a pseudo-terminal, that does what it is asked and then stays silent,
// drops the line or answers after the call's time-out. A charge, a refund and a
// check-out whose answer the till did not hear are asked for: what the terminal
// holds is posted once, what it cancelled or never made is a failure, and what
// cannot be learned is told to the cashier, whose next charge of the folio waits
// for a confirmation. The terminal's payments always equal the folio's, unless
// the terminal could not be asked, and the cashier's retry never charges again
// unasked.

#include "DeviceSimProcess.h"
#include "FolioManagerFixture.h"
#include "SalesFolioController.h"
#include "cashbox/cards/CreditCardMX.h"
#include "core/Dialog.h"
#include "devices/RegisterDevices.h"
#include "devices/libraries/CreditCardLibrary.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/Charge.h"
#include "folio/store/SelectedProperties.h"
#include "settings/HotelSetupTX.h"
#include "support/ScriptedPrompter.h"
#include "types/ChosenType.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <algorithm>

namespace vendrix {

namespace {

constexpr int kBeer = 1;  // 40 a piece
constexpr int kCard = 12; // the card payment ware, no fee

enum class TOp { Charge, Refund, CheckOut };
enum class TOutcome { Posted, Failed, Unknown };

const char* const kUnknownText = "The terminal may have charged the card; check the terminal before you charge again";
const char* const kConfirmText = "The terminal did not tell whether it charged the card of the last payment here.\r\r"
                                 "Have you checked on the terminal that the card was not charged? Charge it now?";

class CardTerminalUnknownOutcome : public TFolioManagerTest,
                                   public testing::WithParamInterface<TDeviceSimProcess::TLine> {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, Price, PriceInPercent) VALUES (12, 2, 4, 3000, 'Card', 12, 0, 0, 0)");
        // The terminal's card type 01 is Visa, paid with the card ware; a tips ware
        // makes the card system run.
        db.Exec("INSERT INTO CreditCardType (CreditCardTypeID, Number, Text) VALUES (1, 1, 'Visa')");
        db.Exec("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (1, 12)");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (71, 2, 9, 3000, 'Tips', 71, 0)");
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (12, 21, 1), (71, 21, 1),"
                " (71, 0, 1)");
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, 1, 0));
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // The main window hands its window tokens to the card terminal after login.
        DllWindows::Set(1, 2);
        TDialog::SetPrompter(&Prompter);
    }

    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        DllWindows::Set(0, 0);
        Wares.reset();
        TCreditCardDLL::Install(nullptr);
        TCreditCardMX::ResetProcessState();
        qunsetenv("ORVANTA_HOME");
        TFolioManagerTest::TearDown();
    }

    // The terminal (its card number printed whole, so that the log is seen to mask
    // it) with AFaults, named in the workstation's settings with the call time-out
    // ATimeOut (empty: none, the kind's default); the program registers it.
    std::unique_ptr<TDeviceSimProcess> Terminal(const QJsonArray& AFaults, bool AQuestions = true,
                                                const QString& ATimeOut = QStringLiteral("1"))
    {
        const QJsonObject terminal{{QStringLiteral("terminalBased"), true},
                                   {QStringLiteral("connected"), true},
                                   {QStringLiteral("questions"), AQuestions},
                                   {QStringLiteral("cardNumber"), QStringLiteral("4571000000001234")},
                                   {QStringLiteral("printsWholeNumber"), true},
                                   {QStringLiteral("cardTypeNo"), QStringLiteral("01")}};
        auto sim = std::make_unique<TDeviceSimProcess>(
            GetParam(), QJsonObject{{QStringLiteral("cardTerminal"), terminal}}, AFaults);
        QString settings = QStringLiteral("CardTerminal=%1\n").arg(sim->Setting());
        if (!ATimeOut.isEmpty())
            settings += QStringLiteral("[DeviceTimeOuts]\nCardTerminal=%1\n").arg(ATimeOut);
        UseDeviceSettings(Home, settings);
        RegisterDevices();
        TCreditCardMX::ResetProcessState();
        TCreditCardMX::Initialize(false);
        return sim;
    }

    // The sales folio's controller; a deletion takes the lines selected.
    std::unique_ptr<TFolioXX> Controller()
    {
        auto controller = LoadedFolioController(Item(ftSales, 0, -1, 1), Wares.get());
        if (controller)
            controller->Multiple = false;
        return controller;
    }

    // The cashier pays 40 by card; whether it was posted.
    static bool PayByCard(TFolioXX& AController)
    {
        TFolioMX& manager = AController.FolioMX();
        manager.SetStatusCode(rcfNone);
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kCard;
        entry.Total = TCurrency::FromInt(40);
        return AController.CreatePaymentXX(false);
    }

    // The cashier deletes the beer and its card payment: the payment is refunded first.
    void DeleteThePayment(TFolioXX& AController)
    {
        TFolioMX& manager = AController.FolioMX();
        manager.RefreshTransaction();
        manager.SetStatusCode(rcfNone);
        TSelectedProperties& selection = TFolioMX::Selection();
        selection = TSelectedProperties();
        selection.Items << QString::number(
            Scalar("SELECT MAX(TransactionNumber) FROM Transactions WHERE WareNumber = 1 AND ShowOnBillFlag = 1"));
        selection.Items << QString::number(
            Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE WareNumber = 12 AND ShowOnBillFlag = 1"));
        selection.TraverseMode = tmDelete;
        AController.DoDeleteTransaction(&manager);
    }

    // What the cashier reads of the folio's last refusal; empty when none.
    static QString Told(TFolioXX& AController)
    {
        QString text;
        AController.BuildResultCodeMsg(text, AController.FolioMX().StatusCode());
        return text;
    }

    // The card payments the terminal holds (charged or checked out), in units, a refund negative.
    static QList<qint64> TerminalPayments(const TDeviceSimProcess& ASim)
    {
        QList<qint64> payments;
        for (const QJsonValue& charge :
             ASim.State().value(QStringLiteral("cardTerminal")).toObject().value(QStringLiteral("charges")).toArray()) {
            const QString status = charge.toObject().value(QStringLiteral("status")).toString();
            if (status == QLatin1String("charged") || status == QLatin1String("checkedOut"))
                payments << charge.toObject().value(QStringLiteral("amount")).toInteger();
        }
        std::sort(payments.begin(), payments.end());
        return payments;
    }

    // The card payment lines of the sales folio, in units.
    QList<qint64> FolioPayments()
    {
        QList<qint64> payments;
        QSqlQuery q = db.Exec("SELECT Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber = 1 AND"
                              " WareNumber = 12 AND MovedDeleted = 0 AND ShowOnBillFlag = 1");
        while (q.next())
            payments << (TCurrency::FromDouble(q.value(1).toDouble()) * q.value(0).toInt()).Units();
        std::sort(payments.begin(), payments.end());
        return payments;
    }

    static int Calls(const TDeviceSimProcess& ASim, const QString& AOp)
    {
        int n = 0;
        for (const QJsonValue& call : ASim.State().value(QStringLiteral("calls")).toArray())
            n += call.toString() == AOp ? 1 : 0;
        return n;
    }

    static QList<qint64> Units(std::initializer_list<int> AAmounts)
    {
        QList<qint64> units;
        for (const int amount : AAmounts)
            units << TCurrency::FromInt(amount).Units();
        std::sort(units.begin(), units.end());
        return units;
    }

    QTemporaryDir Home;
    TScriptedPrompter Prompter;
    std::unique_ptr<TWareFX> Wares;
};

QJsonObject Fault(const char* AOp, const char* AAction, int AAfter = 0)
{
    QJsonObject fault{{QStringLiteral("op"), QString::fromLatin1(AOp)},
                      {QStringLiteral("action"), QString::fromLatin1(AAction)}};
    if (AAfter > 0)
        fault.insert(QStringLiteral("after"), AAfter);
    // A late answer comes well after the call's time-out of 1 s.
    if (QByteArray(AAction) == "act-late")
        fault.insert(QStringLiteral("ms"), 2500);
    return fault;
}

} // namespace

TEST_P(CardTerminalUnknownOutcome, WhatTheTerminalDidUnheardIsPostedOnceRefusedOrToldAndNeverChargedAgainUnasked)
{
    const struct {
        const char* Name;
        TOp Op;
        const char* Action; // on the operation's first call
        bool Questions;     // the terminal can be asked for a transaction
        bool QuestionSilent;
        TOutcome Outcome;
    } cases[] = {
        {"a charge, then silence", TOp::Charge, "act-silence", true, false, TOutcome::Posted},
        {"a charge, then the line drops", TOp::Charge, "act-disconnect", true, false, TOutcome::Posted},
        {"a charge answered late", TOp::Charge, "act-late", true, false, TOutcome::Posted},
        {"a refund, then silence", TOp::Refund, "act-silence", true, false, TOutcome::Posted},
        {"a refund, then the line drops", TOp::Refund, "act-disconnect", true, false, TOutcome::Posted},
        {"a refund answered late", TOp::Refund, "act-late", true, false, TOutcome::Posted},
        {"a check-out, then silence", TOp::CheckOut, "act-silence", true, false, TOutcome::Posted},
        {"a check-out, then the line drops", TOp::CheckOut, "act-disconnect", true, false, TOutcome::Posted},
        {"a check-out answered late", TOp::CheckOut, "act-late", true, false, TOutcome::Posted},
        {"no question: the charge is cancelled", TOp::Charge, "act-silence", false, false, TOutcome::Failed},
        {"no question: the refund is cancelled", TOp::Refund, "act-disconnect", false, false, TOutcome::Failed},
        {"no question: a check-out never made, its charge cancelled", TOp::CheckOut, "silence", false, false,
         TOutcome::Failed},
        {"no question: a check-out the cancel cannot find", TOp::CheckOut, "act-silence", false, false,
         TOutcome::Unknown},
        {"the question goes unanswered: a charge", TOp::Charge, "act-late", true, true, TOutcome::Unknown},
        {"the question goes unanswered: a refund", TOp::Refund, "act-silence", true, true, TOutcome::Unknown},
        {"the question goes unanswered: a check-out", TOp::CheckOut, "act-disconnect", true, true, TOutcome::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A refund is the second charge on the terminal; the payment before it is answered.
        QJsonArray faults{c.Op == TOp::CheckOut ? Fault("CheckOutCardWithFinalBillReturnedTID", c.Action)
                                                : Fault("ChargeCardTID", c.Action, c.Op == TOp::Refund ? 1 : 0)};
        if (c.QuestionSilent)
            faults.append(Fault("TransactionStatus", "silence"));
        const auto sim = Terminal(faults, c.Questions);
        ASSERT_FALSE(sim->Address().isEmpty());
        Prompter.Messages.clear();
        Prompter.Answers = {mrNo};
        TLogCapture log;
        auto controller = Controller();
        ASSERT_TRUE(controller);
        ASSERT_NE(controller->CreditCardOnFolio(), nullptr);
        TFolioMX& manager = controller->FolioMX();
        manager.CreateWare(kBeer, true);
        const bool paid = PayByCard(*controller);
        if (c.Op == TOp::Refund) {
            ASSERT_TRUE(paid);
            DeleteThePayment(*controller);
        }
        // The folio's payments; the terminal's are these unless it could not be asked.
        QList<qint64> posted;
        if (c.Op == TOp::Refund)
            posted = c.Outcome == TOutcome::Posted ? Units({40, -40}) : Units({40});
        else if (c.Outcome == TOutcome::Posted)
            posted = Units({40});
        EXPECT_EQ(FolioPayments(), posted);
        switch (c.Outcome) {
        case TOutcome::Posted:
            EXPECT_TRUE(c.Op == TOp::Refund || paid);
            EXPECT_EQ(manager.StatusCode(), rcfNone) << Told(*controller).toStdString();
            EXPECT_EQ(TerminalPayments(*sim), posted);
            EXPECT_EQ(Calls(*sim, QStringLiteral("TransactionStatus")), 1) << "the terminal was asked";
            break;
        case TOutcome::Failed:
            EXPECT_FALSE(paid && c.Op != TOp::Refund);
            EXPECT_EQ(TerminalPayments(*sim), posted) << "what the till did not post is cancelled";
            if (c.Op == TOp::CheckOut) {
                EXPECT_EQ(manager.FolioCharge().ResultCode, rcfPaymentCheckoutCardFailed);
            } else {
                EXPECT_EQ(Told(*controller), QStringLiteral("Unable to Charge Credit Card."));
            }
            break;
        case TOutcome::Unknown:
            EXPECT_FALSE(paid && c.Op != TOp::Refund);
            EXPECT_EQ(Told(*controller), QString::fromLatin1(kUnknownText));
            EXPECT_EQ(log.Count(QStringLiteral("asking it told nothing")), 1);
            break;
        }
        for (const auto& entry : log.Log.Posted) {
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get())) {
                EXPECT_FALSE(
                    values->ParseConstArray().join(QLatin1Char(' ')).contains(QStringLiteral("4571000000001234")));
            }
        }
        if (c.Op == TOp::CheckOut && c.Outcome == TOutcome::Unknown) {
            EXPECT_TRUE(log.Values(QStringLiteral("asking it told nothing"))
                            .join(QLatin1Char(' '))
                            .contains(QStringLiteral("457100******1234")))
                << "the charged card, masked";
        }

        // The cashier tries again what was not posted.
        const int charges = Calls(*sim, QStringLiteral("ChargeCardTID"));
        if (c.Outcome != TOutcome::Posted) {
            if (c.Op == TOp::Refund)
                DeleteThePayment(*controller);
            else
                PayByCard(*controller);
        }
        switch (c.Outcome) {
        case TOutcome::Posted:
            EXPECT_TRUE(Prompter.Messages.isEmpty());
            break;
        case TOutcome::Failed:
            // A plain new charge, the only one the terminal keeps.
            EXPECT_TRUE(Prompter.Messages.isEmpty());
            EXPECT_EQ(Calls(*sim, QStringLiteral("ChargeCardTID")), charges + 1);
            EXPECT_EQ(FolioPayments(), c.Op == TOp::Refund ? Units({40, -40}) : Units({40}));
            EXPECT_EQ(TerminalPayments(*sim), FolioPayments());
            break;
        case TOutcome::Unknown:
            // The cashier is asked first, answers No, and nothing is charged.
            EXPECT_EQ(Prompter.Messages, QStringList{QString::fromLatin1(kConfirmText)});
            EXPECT_EQ(Calls(*sim, QStringLiteral("ChargeCardTID")), charges);
            EXPECT_EQ(FolioPayments(), posted);
            EXPECT_EQ(Told(*controller), QString::fromLatin1(kUnknownText));
            break;
        }
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM BillCardInfo");
    }
}

TEST_P(CardTerminalUnknownOutcome, TheCashierWhoCheckedTheTerminalChargesOnceAfterAnOutcomeNobodyCouldLearn)
{
    // The terminal did nothing and could not be asked.
    const auto sim = Terminal({Fault("ChargeCardTID", "silence"), Fault("TransactionStatus", "silence")});
    auto controller = Controller();
    ASSERT_TRUE(controller);
    controller->FolioMX().CreateWare(kBeer, true);
    EXPECT_FALSE(PayByCard(*controller));
    EXPECT_EQ(Told(*controller), QString::fromLatin1(kUnknownText));
    EXPECT_TRUE(TerminalPayments(*sim).isEmpty());

    Prompter.Answers = {mrYes};
    EXPECT_TRUE(PayByCard(*controller));
    EXPECT_EQ(Prompter.Messages, QStringList{QString::fromLatin1(kConfirmText)});
    EXPECT_EQ(FolioPayments(), Units({40}));
    EXPECT_EQ(TerminalPayments(*sim), FolioPayments());
    // Confirmed once: the folio's next payment goes to the terminal unasked.
    Prompter.Messages.clear();
    controller->FolioMX().CreateWare(kBeer, true);
    EXPECT_TRUE(PayByCard(*controller));
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    EXPECT_EQ(TerminalPayments(*sim), Units({40, 40}));
}

TEST_P(CardTerminalUnknownOutcome, ACardTerminalWaitsLongEnoughForAPinByDefaultAndAnAnswerInTimeIsTheAnswer)
{
    // Without a time-out in the settings a card payment waits 120 s, so that an
    // answer after 30 s (a guest typing a PIN) is in time; the other kinds keep the
    // line's own 10 s.
    {
        const auto sim = Terminal({}, true, QString());
        auto* terminal = dynamic_cast<TCreditCardLibrary*>(TCreditCardDLL::Get());
        ASSERT_NE(terminal, nullptr);
        EXPECT_EQ(terminal->Link().CallTimeOut(), 120000);
        EXPECT_GT(terminal->Link().CallTimeOut(), 30000);
        EXPECT_EQ(TDeviceSetting::Configured(QStringLiteral("ExternalPms")).CallTimeOut, 0);
        EXPECT_EQ(TDeviceLink(QStringLiteral("external PMS"), sim->Address()).CallTimeOut(), 10000);
    }
    // The setting's time-out holds: an answer within it is the answer, nothing asked.
    const auto sim = Terminal({QJsonObject{{"op", "ChargeCardTID"}, {"action", "act-late"}, {"ms", 1500}}}, true,
                              QStringLiteral("6"));
    auto controller = Controller();
    ASSERT_TRUE(controller);
    controller->FolioMX().CreateWare(kBeer, true);
    EXPECT_TRUE(PayByCard(*controller));
    EXPECT_EQ(Calls(*sim, QStringLiteral("TransactionStatus")), 0);
    EXPECT_EQ(FolioPayments(), Units({40}));
    EXPECT_EQ(TerminalPayments(*sim), FolioPayments());
}

INSTANTIATE_TEST_SUITE_P(Lines, CardTerminalUnknownOutcome,
                         testing::Values(TDeviceSimProcess::Tcp, TDeviceSimProcess::Pty),
                         [](const testing::TestParamInfo<TDeviceSimProcess::TLine>& AInfo) {
                             return std::string(AInfo.param == TDeviceSimProcess::Tcp ? "Tcp" : "Pty");
                         });

} // namespace vendrix
