// Cards read on the classic folio window, with the card templates and the gift
// certificate rules faked: a gift certificate card issues or redeems its
// certificate through the payment step and links it in a unit of work of its own;
// a bonus card is registered on the folio and the read goes on to the others.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "data/StatePool.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioCardReads.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

namespace vendrix {

namespace {

// A card code enters through DoCardReadFinish, or through NotifyHandler as a notification, and the
// fake templates sort it by its prefix. For a gift card the window asks the fake card store for
// its state, runs the payment step and then writes the card's link; the result is nrProcessed.
// Bonus, charge and unknown cards end in nrPassOn. The fixture's OnPayment plays the payment step
// and creates the token row that the link depends on, so the token in the recorded writes comes
// from there. The fakes are installed before the window is opened.
constexpr int kGiftTemplate = 31;
constexpr int kBonusTemplate = 32;
constexpr int kIssueWare = 1;
constexpr int kRedeemWare = 2; // cash
constexpr int kToken = 77;
constexpr int kKnownCard = 500;

// "GC…" cards are gift certificate cards, "BO…" bonus cards (the number after
// the prefix), "CH…" charge cards.
class TFakeCardTemplates : public ICardTemplates {
public:
    // The prefix alone decides the kind. An unknown prefix gives an empty set, which is how "XX-1"
    // becomes a card that nobody here handles.
    TCardTypeSet SuggestCardType(const QString& ACard, int) override
    {
        if (ACard.startsWith(QLatin1String("GC")))
            return {ctGiftCertificate};
        if (ACard.startsWith(QLatin1String("BO")))
            return {ctBonus};
        if (ACard.startsWith(QLatin1String("CH")))
            return {ctChargeCard};
        return {};
    }
    int SuggestPK_CardTemplate(const QString& ACard, int, TCardType AType) override
    {
        // Zero stands for no template; a "GC" card gets one only when it is asked for as a gift
        // certificate.
        return AType == ctGiftCertificate && ACard.startsWith(QLatin1String("GC")) ? kGiftTemplate : 0;
    }
    int GetTemplate(const QString& ACard, int, TCardType, bool, TCardTypeSet& AKinds,
                    QHash<QString, QString>& ATags) override
    {
        // Kinds and tags are filled for every card, even when the returned template is 0. The card
        // number is the code without its two-letter prefix, so "BO4711" gives "4711".
        AKinds = SuggestCardType(ACard, 0);
        ATags = {{QStringLiteral("CardNumber"), ACard.mid(2)}};
        return AKinds.Contains(ctBonus) ? kBonusTemplate : 0;
    }
};

// "GC-NEW" is no card yet; any other gift card is card kKnownCard with the
// certificate Certificate.
class TFakeGiftCards : public IGiftCertificateCards {
public:
    bool CardAssigned(const QString& ACard, int ATemplate, int& ACardKey, int& AWare) override
    {
        EXPECT_EQ(ATemplate, kGiftTemplate);
        // The issue ware is set for an unassigned card too, because that is the card a certificate
        // is about to be issued for.
        AWare = kIssueWare;
        ACardKey = ACard == QLatin1String("GC-NEW") ? 0 : kKnownCard;
        return ACardKey > 0;
    }
    bool CanRedeem(int ACardKey, TGiftCertificateOnCard& ACertificate) override
    {
        EXPECT_EQ(ACardKey, kKnownCard);
        // The certificate is handed out even when the answer is no, so that the window can decide
        // by its status.
        ACertificate = Certificate;
        return Redeemable;
    }
    int GetGiftTokenWare(int ATemplate, TPaymentType APayment) override
    {
        // A redeem ware exists only for the gift template together with the redeem payment type;
        // other combinations give 0.
        return ATemplate == kGiftTemplate && APayment == ptGiftCertificateRedeem ? kRedeemWare : 0;
    }
    void AssignCard(TDbState*, const QString& ACard, int AToken) override
    {
        Written(QStringLiteral("assign %1 %2").arg(ACard).arg(AToken));
    }
    void LinkCard(TDbState*, int AToken, int ACardKey) override
    {
        Written(QStringLiteral("link %1 %2").arg(AToken).arg(ACardKey));
    }
    // Both card writes end here. The entry gets " outside" when the calling thread has no writer
    // in a transaction, so a plain "assign GC-NEW 77" also proves that the write ran inside a unit
    // of work.
    void Written(const QString& AWhat)
    {
        TStateCollection* states = GetStateCollection();
        Writes << AWhat + (states && states->ThreadWriterInTransaction() ? QString() : QStringLiteral(" outside"));
        // Thrown after the entry is recorded, and inside the caller's unit of work, which then has
        // to roll back.
        if (Fail)
            throw std::runtime_error("the card store refused");
    }

    TGiftCertificateOnCard Certificate;
    bool Redeemable = false;
    bool Fail = false;
    QStringList Writes;
};

// Overrides just the two calls needed here: every card belongs to customer 1, and each
// registration is kept as "folio card", for example "4 4711".
class TFakeBonusCards : public TNoBonusCardSystem {
public:
    bool CustomerCardAssigned(const QString&, int& ACustomer) override
    {
        ACustomer = 1;
        return true;
    }
    bool AssignCardToFolio(TDbState*, int AFolio, const QString& ACard, TCardType) override
    {
        Registered << QStringLiteral("%1 %2").arg(AFolio).arg(ACard);
        return true;
    }
    QStringList Registered;
};

class FolioPanelCardReads : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        TCardTemplates::Install(std::make_shared<TFakeCardTemplates>());
        // The fixture keeps its share of this fake, so tests can change the certificate or make
        // the writes fail while the window is open.
        TGiftCertificateCards::Install(Gifts);
        Main = std::make_unique<QWidget>();
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
        Window = Open(Item(ftInvoice, 0, -1, 4));
        // A fatal failure in SetUp keeps the test body from running, so the tests use Window
        // without checking it again.
        ASSERT_TRUE(Window);
        // The payment step posts the certificate's ware; its posting made token kToken.
        Window->OnPayment = [this](TFolioCommonForm* AWindow) {
            TFolioXX* controller = AWindow->FolioXX();
            // Noted before the PaymentPosts check, so a cancelled payment step is counted as well.
            PaidWares << controller->GiftCertificateWareNumber;
            if (!PaymentPosts)
                return;
            ASSERT_TRUE(controller->FolioMX().CreateTransaction(controller->GiftCertificateWareNumber,
                                                                TCurrency::FromInt(100), 1, QStringLiteral("Gift")));
            // The highest global number belongs to the posting made just above. This row ties it
            // to token 77, the number the card is assigned or linked to afterwards.
            db.Exec(QStringLiteral("INSERT INTO GiftTokenTransactionsXTab (FK_GiftTokenId,"
                                   " FK_OriginalGlobalTransactionNumber) VALUES (%1, %2)")
                        .arg(kToken)
                        .arg(Scalar("SELECT MAX(GlobalTransactionNumber) FROM Transactions")));
        };
    }

    void TearDown() override
    {
        // Window is among these, so the member must not be used from here on. The windows go
        // before the main widget and the base fixture.
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        TFolioManagerTest::TearDown();
    }

    // Hands back a window owned by Area, or null after a recorded failure; the controller passes
    // to the window only once it is loaded and its lock probes are done or 15 seconds are over.
    TMDIfolio* Open(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* window = new TMDIfolio();
        window->SetXX(controller.release());
        Area->addSubWindow(window)->show();
        return window;
    }

    // Created with the fixture object, so it exists before SetUp installs it.
    std::shared_ptr<TFakeGiftCards> Gifts = std::make_shared<TFakeGiftCards>();
    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
    TMDIfolio* Window = nullptr;
    QList<int> PaidWares;
    bool PaymentPosts = true;
};

TEST_F(FolioPanelCardReads, ANewGiftCardIssuesItsCertificateAndIsLinkedOnlyWhenOneWasPosted)
{
    // The store reports no key for this card but names ware 1, so the window goes straight to the
    // payment step without a question.
    EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("GC-NEW")), nrProcessed);
    EXPECT_EQ(PaidWares, QList<int>{kIssueWare}) << "the payment step posts the template's issue ware";
    EXPECT_EQ(Gifts->Writes, QStringList{"assign GC-NEW 77"}) << "in a unit of work of its own";

    // The user cancels the payment step: the certificate posted before is not
    // taken for this card.
    PaymentPosts = false;
    Gifts->Writes.clear();
    EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("GC-NEW")), nrProcessed);
    // The list is not cleared in between: one entry from the issued certificate and one from the
    // cancelled step.
    EXPECT_EQ(PaidWares.size(), 2);
    EXPECT_TRUE(Gifts->Writes.isEmpty());

    // A refused link is rolled back quietly; the posted certificate stays.
    PaymentPosts = true;
    Gifts->Fail = true;
    // Counted before the read, so the later comparison shows that the payment's lines outlive the
    // failed link.
    const int lines = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 4");
    EXPECT_NO_THROW(Window->DoCardReadFinish(QStringLiteral("GC-NEW")));
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 4"), lines);
}

TEST_F(FolioPanelCardReads, ARegisteredCardRedeemsOrIsReusedByItsCertificatesStateAndTheSettings)
{
    enum TDone { dNothing, dIssued, dRedeemed };
    struct TCase {
        const char* Name;
        TGiftCertificateStatus Status;
        bool Redeemable;
        bool Reuse;          // hsGiftCertificateAllowReuseMagneticCard
        bool RedeemExpired;  // hsGiftCertificateAllowRedeemOfExpired
        int Answer;          // to a question
        const char* Message; // asked or told; empty: nothing
        TDone Done;
    };
    const char* const asked =
        "Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?";
    // Two rows are easy to misread. "expired, allowed" redeems although the store says the
    // certificate is not redeemable, because the setting overrides it. "expired, not allowed" does
    // nothing although reuse is on, so reuse is offered for redeemed and cancelled certificates
    // but not for expired ones.
    const TCase cases[] = {
        {"redeemable", gcsIssue, true, false, false, 0, "", dRedeemed},
        {"redeemed, reuse, yes", gcsRedeem, false, true, false, TScriptedPrompts::saYes, asked, dIssued},
        {"redeemed, reuse, no", gcsRedeem, false, true, false, TScriptedPrompts::saNo, asked, dNothing},
        {"redeemed, no reuse", gcsRedeem, false, false, false, 0, "The Gift Certificate has already been redeemed.",
         dNothing},
        {"expired, allowed", gcsExpire, false, false, true, 0, "", dRedeemed},
        {"expired, not allowed", gcsExpire, false, true, false, 0, "", dNothing},
        {"cancelled, no reuse", gcsCancel, false, false, false, 0, "", dNothing},
        {"cancelled, reuse, yes", gcsCancel, false, true, false, TScriptedPrompts::saYes,
         "Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?", dIssued},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsGiftCertificateAllowReuseMagneticCard, c.Reuse, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsGiftCertificateAllowRedeemOfExpired, c.RedeemExpired, 0));
        // All cases run on the one window, so the certificate, the recorded writes and the paid
        // wares are set afresh each time.
        Gifts->Certificate = {QStringLiteral("T-1"), 3, c.Status, QStringLiteral("SW-9")};
        Gifts->Redeemable = c.Redeemable;
        Gifts->Writes.clear();
        PaidWares.clear();
        TScriptedPrompts prompts;
        if (c.Answer)
            prompts.Answers << c.Answer;

        // Any gift card other than "GC-NEW" has key 500 in the fake store, so this read goes by
        // the certificate's state.
        EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("GC-OLD")), nrProcessed);
        EXPECT_EQ(prompts.Messages, *c.Message ? QStringList{QLatin1String(c.Message)} : QStringList());
        switch (c.Done) {
        case dNothing:
            EXPECT_TRUE(PaidWares.isEmpty());
            EXPECT_TRUE(Gifts->Writes.isEmpty());
            break;
        case dIssued:
            EXPECT_EQ(PaidWares, QList<int>{kIssueWare});
            // Reuse assigns the same card to the new token, just as for a new card; no link to the
            // old card key is written.
            EXPECT_EQ(Gifts->Writes, QStringList{"assign GC-OLD 77"});
            break;
        case dRedeemed:
            EXPECT_EQ(PaidWares, QList<int>{kRedeemWare}) << "the redeem ware of the template's token type";
            // Redeeming links token 77 to the existing card key 500 instead of assigning the card
            // again.
            EXPECT_EQ(Gifts->Writes, QStringList{"link 77 500"});
            // The certificate's own number and swipe card number have to reach the controller as
            // well.
            EXPECT_EQ(Window->FolioXX()->GiftTokenNumber, QStringLiteral("T-1"));
            EXPECT_EQ(Window->FolioXX()->GiftTokenSwipeCardNo, QStringLiteral("SW-9"));
            break;
        }
    }
}

TEST_F(FolioPanelCardReads, ABonusCardIsRegisteredAndTheReadGoesOnToTheOthers)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, true, 0));
    auto bonus = std::make_shared<TFakeBonusCards>();
    TBonusCardSystem::Install(bonus);
    // nrPassOn although the card was registered: a bonus card does not use up the read.
    EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("BO4711")), nrPassOn);
    EXPECT_EQ(bonus->Registered, QStringList{"4 4711"}) << "the template's card number on this folio";

    // A charge card goes to the controller and on as well; an unknown card only on.
    QStringList charged;
    // Collects the card code the controller holds when it reports a charge card, so the list shows
    // which reads got that far.
    Window->FolioXX()->OnChargeCard = [&charged](TFolioXX* AController) { charged << AController->CardCode; };
    EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("CH-1")), nrPassOn);
    EXPECT_EQ(Window->DoCardReadFinish(QStringLiteral("XX-1")), nrPassOn);
    EXPECT_EQ(charged, QStringList{"CH-1"});
    // Still the one registration from "BO4711"; neither the charge card nor the unknown card added
    // another.
    EXPECT_EQ(bonus->Registered.size(), 1);
    EXPECT_TRUE(PaidWares.isEmpty());
}

TEST_F(FolioPanelCardReads, TheActiveWindowKeepsOnlyAGiftCertificatesCardRead)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, true, 0));
    auto bonus = std::make_shared<TFakeBonusCards>();
    TBonusCardSystem::Install(bonus);
    // Sends the read as a notification and returns the stop flag, which starts as false: true
    // means that the window kept the read to itself. The handler gets a pointer to a local copy,
    // which lives only for this call.
    const auto read = [this](const QString& ACard) {
        QString card = ACard;
        bool stop = false;
        Window->NotifyHandler(nullptr, ntCardReadDone, &card, stop);
        return stop;
    };
    Main->activateWindow();
    QDeadlineTimer deadline(5000);
    // Activation arrives through the event loop, so events are processed for up to 5 seconds until
    // the window is active.
    while (!Window->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Without an active window the test's precondition cannot be met, so it is skipped and not
    // failed.
    if (!Window->isActiveWindow())
        GTEST_SKIP() << "the platform activates no window";
    EXPECT_TRUE(read(QStringLiteral("GC-NEW")));
    EXPECT_EQ(PaidWares, QList<int>{kIssueWare});
    // The flag stays false, yet the card is registered on folio 4: handling a read and stopping it
    // are separate things.
    EXPECT_FALSE(read(QStringLiteral("BO4711")));
    EXPECT_EQ(bonus->Registered, QStringList{"4 4711"});
}

} // namespace

} // namespace vendrix
