// The hooks the program's own registrations fill, met through the main window
// on the sample hotel's bar: a payment entered without the pad is posted once,
// whether it opens the cash drawer or not; a bonus payment is posted by the
// charge facade's background thread after the chain's loyalty service was asked
// for the card's balance once, and refused before anything is written when it
// exceeds it. Only the chain's loyalty service is a fake.

#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "folio/client/LoyaltyCardUpdate.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/TransactionFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"
#include "support/SampleHotel.h"
#include "wares/PaymentData.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QTest>

namespace vendrix {

namespace {

// Answers every question with Yes and keeps what it was told.
class TYesPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrYes;
    }
    int MessageDLGDefButton(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int, int) override
    {
        Messages << AMsg;
        return mrYes;
    }
    QStringList Messages;
};

// The chain's loyalty service: the card's balance, and every draw on it.
class TChainLoyalty : public TOTALoyaltyCardUpdate {
public:
    void PostAmount(const QString& AEmail, const QString& ACardNumber, const TCurrency& AAmount, int,
                    TLoyaltyCardResult& AResult) override
    {
        Draws << QStringLiteral("%1 %2 %3").arg(AEmail, ACardNumber).arg(AAmount.ToDouble());
        AResult.Clear();
        AResult.AExternalBonusSystem = 1;
        AResult.AAmountSaldo = Balance;
    }
    TCurrency Balance;
    QStringList Draws;
};

class TWiringMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

class ProgramWiringDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        gui = std::make_unique<TVendrixGuiModule>();
        TDialog::SetPrompter(&prompter);
        TMainForm::SetSignInDialog([](QWidget*, bool) { return int(mrOk); });
        QString refusal;
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(GetLoginSMX()->Terminal(), refusal);
        ASSERT_TRUE(written) << refusal.toStdString();
        sample = *written;
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department, sample.HotelNumber),
            erNone);
    }
    void TearDown() override
    {
        window = nullptr;
        form.reset();
        gui.reset();
        TMainForm::SetSignInDialog(nullptr);
        TDialog::SetPrompter(nullptr);
        TFormsDbTest::TearDown();
    }
    // The main window with a sale open in its folio window; the folio's controller.
    TFolioXX* OpenSale()
    {
        form = std::make_unique<TWiringMainForm>();
        form->resize(1366, 768);
        form->show();
        QApplication::processEvents();
        window = qobject_cast<TFolioCommonForm*>(
            form->FolioCX().OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 0, 0, -1, false, false));
        if (!window || !window->FolioXX())
            return nullptr;
        TFolioXX* controller = window->FolioXX();
        if (!QTest::qWaitFor([controller] { return controller->FolioMX().PendingLockProbes() == 0; }))
            return nullptr;
        return controller;
    }
    // Pays AAmount with the payment ware AWare as a card read enters it: no pad.
    static bool Pay(TFolioXX& AController, int AWare, int AAmount, const QString& ACard = QString())
    {
        TPaymentData& entry = AController.FolioMX().PaymentDataFolio();
        entry.Clear();
        entry.PaymentId = ACard;
        entry.Total = TCurrency::FromInt(AAmount);
        return AController.CreatePaymentXX(nullptr, AWare, false);
    }
    // The lines of AWare that the bill and the window show: a posting writes its
    // shown line and, unshown, its counter-entry on the debtors' account.
    int Lines(int AFolio, int AWare)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND WareNumber = %2"
                                     " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                          .arg(AFolio)
                          .arg(AWare));
    }
    // The postings of AWare, each with its own global transaction number.
    int Postings(int AFolio, int AWare)
    {
        return Scalar(QStringLiteral("SELECT COUNT(DISTINCT GlobalTransactionNumber) FROM Transactions"
                                     " WHERE FolioNumber = %1 AND WareNumber = %2 AND MovedDeleted = 0")
                          .arg(AFolio)
                          .arg(AWare));
    }
    int WareNumber(const QString& AName)
    {
        return Scalar(QStringLiteral("SELECT WareNumber FROM Ware WHERE WareName = '%1'").arg(AName));
    }

    TPrivateFolders folders;
    TYesPrompter prompter;
    TSampleHotel::TWritten sample;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::unique_ptr<TWiringMainForm> form;
    TFolioCommonForm* window = nullptr;
};

} // namespace

TEST_F(ProgramWiringDb, ProgramWiringAPaymentEnteredWithoutThePadIsPostedOnceWithOrWithoutTheDrawer)
{
    TFolioXX* controller = OpenSale();
    ASSERT_TRUE(controller) << prompter.Messages.join(u'|').toStdString();
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    const int coffee = WareNumber(QStringLiteral("Coffee"));
    // A transfer is left out: without a destination folio it always asks for one.
    const struct {
        const char* Why;
        const char* Ware;
    } cases[] = {
        {"cash, which opens the drawer", "Cash"},
        {"euro, which opens nothing", "Euro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const int ware = WareNumber(QString::fromLatin1(c.Ware));
        prompter.Messages.clear();
        ASSERT_TRUE(manager.CreateTransaction(coffee, TCurrency::FromInt(10), 1, QString()));
        const int linesBefore = Lines(folio, ware);
        const int postingsBefore = Postings(folio, ware);
        const int shownBefore = manager.Transaction().Client().RecordCount();
        EXPECT_TRUE(Pay(*controller, ware, 10)) << prompter.Messages.join(u'|').toStdString();
        // The line posted and shown; a drawer's answer comes back through the event
        // loop after it, and may post nothing more.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Postings(folio, ware) > postingsBefore && Lines(folio, ware) > linesBefore
                   && manager.Transaction().Client().RecordCount() > shownBefore;
        }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(Postings(folio, ware) - postingsBefore, 1);
        EXPECT_EQ(Lines(folio, ware) - linesBefore, 1);
        EXPECT_EQ(manager.Transaction().Client().RecordCount() - shownBefore, 1) << "the window shows the line";
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }
}

TEST_F(ProgramWiringDb, ProgramWiringABonusPaymentDrawsOnTheCardOnceAndAboveItsBalanceIsRefusedBeforeItPosts)
{
    // The bar's card payment becomes its bonus payment.
    db.Exec(
        QStringLiteral("UPDATE Ware SET Payment = %1, WareName = 'Bonus' WHERE WareName = 'Card'").arg(int(ptBonus)));
    const int bonus = WareNumber(QStringLiteral("Bonus"));
    auto loyalty = std::make_shared<TChainLoyalty>();
    TOTALoyaltyCardUpdate::Install(loyalty);
    TFolioXX* controller = OpenSale();
    ASSERT_TRUE(controller) << prompter.Messages.join(u'|').toStdString();
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    const struct {
        const char* Why;
        int Balance;
        bool Posted;
    } cases[] = {
        {"a balance below the payment: refused", 5, false},
        {"a balance above the payment: posted", 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        loyalty->Balance = TCurrency::FromInt(c.Balance);
        loyalty->Draws.clear();
        prompter.Messages.clear();
        const int before = Lines(folio, bonus);
        const int postingsBefore = Postings(folio, bonus);
        EXPECT_TRUE(Pay(*controller, bonus, 10, QStringLiteral("4711"))) << "handed to the background posting";
        const bool ended = QTest::qWaitFor([&] {
            return !loyalty->Draws.isEmpty() && (!prompter.Messages.isEmpty() || Lines(folio, bonus) > before);
        });
        ASSERT_TRUE(ended) << prompter.Messages.join(u'|').toStdString();
        // The end of the background posting comes back through the event loop.
        QTest::qWait(200);
        EXPECT_EQ(loyalty->Draws, QStringList{QStringLiteral(" 4711 10")}) << "the card is drawn on once";
        EXPECT_EQ(Lines(folio, bonus) - before, c.Posted ? 1 : 0);
        EXPECT_EQ(Postings(folio, bonus) - postingsBefore, c.Posted ? 1 : 0);
        if (c.Posted) {
            EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
            EXPECT_TRUE(manager.Transaction().Client().Locate(QStringLiteral("WareNumber"), {bonus}))
                << "the window shows the line";
        } else {
            EXPECT_TRUE(prompter.Messages.contains(QStringLiteral("Credit limit reached.")))
                << prompter.Messages.join(u'|').toStdString();
        }
    }
}

} // namespace vendrix
