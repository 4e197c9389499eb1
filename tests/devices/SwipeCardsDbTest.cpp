// Swipe cards on both engines over the whole schema: a card swiped at the
// simulator's card reader (switched on through the program's card reader switch)
// is linked to a reservation guest and then finds that guest from a folio
// payment; it is removed, and a card used before is refused for another owner.
// The finder's order (a guest in house, an open invoice folio, another open folio)
// and the statuses of an append are tables.

#include "DeviceSimProcess.h"
#include "cashbox/cards/CardReaderSwitch.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/cards/CardReaderDevice.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/SwipeCardMX.h"
#include "schema/DatabaseSchema.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class SwipeCards : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type IN (9, 10)");
        Guest(1001, 1, 2);
        Guest(1002, 1, 6);
        Folio(70, 1, 0, 0);   // an open sales folio
        Folio(71, 1, 0, 500); // an open invoice folio
        Folio(72, 0, 0, 500); // a closed invoice folio
    }
    void TearDown() override
    {
        qunsetenv("ORVANTA_HOME");
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    void Guest(int AReference, int AGuest, int AStatus)
    {
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, %2, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(AStatus));
    }
    void Folio(int AFolio, int AOpen, int AReference, int AAddress)
    {
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                               " ReservationAddressNumber) VALUES (%1, %2, %3, 0, %4)")
                    .arg(AFolio)
                    .arg(AOpen)
                    .arg(AReference)
                    .arg(AAddress));
    }
    static std::unique_ptr<TSwipeCardMX> Owner(TSwipeCardMember AMember, int AKey1, int AKey2 = -1)
    {
        std::unique_ptr<TSwipeCardMX> manager;
        if (AMember == scmFolio)
            manager = std::make_unique<TSwipeCardFolioMX>();
        else
            manager = std::make_unique<TSwipeCardReservationMX>();
        manager->AddPrimaryKey(AKey1, AKey2, 1);
        manager->RefreshData();
        manager->SetPrimaryKey(pkFirst, AKey1);
        manager->SetPrimaryKey(pkSecond, AKey2);
        return manager;
    }
    // Appends the card to the owner in a unit of its own; the status.
    static TSwipeCardStatus Append(TSwipeCardMX& AOwner, const QString& ACard, TCardType AType,
                                   bool AAllowReuse = false)
    {
        AOwner.CardString = ACard;
        AOwner.CardType = AType;
        AOwner.AllowReuse = AAllowReuse;
        TXStateGuard unit(QStringLiteral("SwipeCards"));
        const TSwipeCardStatus status = AOwner.Append(unit.State(), false);
        unit.Commit();
        return status;
    }
    // "reservation <ref>/<guest>", "folio <n>" or "none".
    static QString Found(const QString& ACard)
    {
        const std::shared_ptr<ISwipeCardMX> found = TSwipeCardManager::Find(ACard);
        if (!found)
            return QStringLiteral("none");
        if (found->MemberOf() == scmFolio)
            return QStringLiteral("folio %1").arg(found->GetPrimaryKey(pkFirst));
        return QStringLiteral("reservation %1/%2")
            .arg(found->GetPrimaryKey(pkFirst))
            .arg(found->GetPrimaryKey(pkSecond));
    }
    int ActiveLinks(const QString& ATable)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE COALESCE(LogNumberDelete, 0) = 0").arg(ATable));
    }
};

// The card strings read while it listens.
class TCardReads : public TNotifySubscriberBase {
public:
    TCardReads() { GetNotificationSMX()->Add(this, {ntCardReadDone}); }
    ~TCardReads() override { GetNotificationSMX()->Remove(this); }
    QString ClassName() const override { return QStringLiteral("TCardReads"); }
    void NotifyHandler(void*, TNotificationType, void* AData, bool&) override
    {
        Reads << *static_cast<const QString*>(AData);
    }
    QStringList Reads;
};

} // namespace

TEST_F(SwipeCards, ACardSwipedAtTheReaderIsLinkedToAGuestAndFoundFromAFolioPayment)
{
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp,
                          {{QStringLiteral("cardReader"),
                            QJsonObject{{QStringLiteral("swipes"), QJsonArray{QStringLiteral("%WB-2001?")}}}}});
    QTemporaryDir home;
    UseDeviceSettings(home, QStringLiteral("CardReader=%1\n").arg(sim.Setting()));
    const TCardReaderSwitch reader = CardReaderSwitch();
    ASSERT_TRUE(reader.SetEnabled) << "the program's registrations fill the card reader switch";
    TCardReads reads;
    reader.SetEnabled(true, QStringLiteral("SwipeCards"));
    EXPECT_TRUE(reader.Enabled());
    for (QDeadlineTimer limit(10000); reads.Reads.isEmpty() && !limit.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    reader.SetEnabled(false, QStringLiteral("SwipeCards"));
    EXPECT_FALSE(reader.Enabled());
    ASSERT_EQ(reads.Reads, QStringList{QStringLiteral("%WB-2001?")});
    const QString card = reads.Reads.first();

    std::unique_ptr<TSwipeCardMX> guest = Owner(scmReservation, 1001, 1);
    ASSERT_EQ(Append(*guest, card, ctChargeCard), scsSuccess);
    EXPECT_TRUE(guest->Modified());
    ASSERT_EQ(guest->Links().size(), 1);
    EXPECT_EQ(guest->Links().first().CardString, QStringLiteral("%WB-2001?"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LogOrvanta WHERE Text IN ('Card created', 'Card added')")),
              2);

    // The till's payment finds the guest of the card.
    TPaymentData payment;
    payment.SetSwipedCardCode(QStringLiteral("%wb-2001?"));
    EXPECT_EQ(payment.ReferenceNumber, 1001);
    EXPECT_EQ(payment.GuestNumber, 1);
    EXPECT_EQ(payment.FolioNumberDest, 0);

    // Another owner is refused while the guest holds it, the holder named.
    std::unique_ptr<TSwipeCardMX> folio = Owner(scmFolio, 71);
    folio->CardString = card;
    folio->CardType = ctChargeCard;
    folio->AllowReuse = true;
    {
        TXStateGuard unit(QStringLiteral("SwipeCards"));
        try {
            folio->Append(unit.State(), true);
            ADD_FAILURE() << "a card on a guest was linked to a folio";
        } catch (const ESwipeCard& e) {
            EXPECT_EQ(e.Status, scsUsed);
            EXPECT_EQ(e.Message(), QStringLiteral("Card used by reservation 1001, guest 1."));
        }
    }
    EXPECT_EQ(ActiveLinks(QStringLiteral("FolioCardXTab")), 0);

    // Removed from the guest, it is found nowhere; a card used before is refused
    // for another owner unless reuse is allowed.
    guest->RefreshData();
    guest->CardString = card;
    ASSERT_TRUE(guest->Locate());
    {
        TXStateGuard unit(QStringLiteral("SwipeCards"));
        guest->Delete(unit.State());
        unit.Commit();
    }
    EXPECT_EQ(ActiveLinks(QStringLiteral("ReservationCardXTab")), 0);
    EXPECT_EQ(Found(card), QStringLiteral("none"));
    EXPECT_EQ(Append(*Owner(scmReservation, 1001, 1), card, ctChargeCard), scsReuse);
    EXPECT_EQ(ActiveLinks(QStringLiteral("ReservationCardXTab")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Card WHERE CardString = '%WB-2001?'")), 1);
}

TEST_F(SwipeCards, TheFinderPrefersAGuestInHouseThenAnOpenInvoiceFolioThenAnOpenFolio)
{
    struct Case {
        const char* Why;
        QList<std::pair<TSwipeCardMember, int>> Owners; // folio or reservation 100x/1
        const char* Found;
    };
    const Case cases[] = {
        {"a guest in house", {{scmReservation, 1001}}, "reservation 1001/1"},
        {"a guest out of house and no folio", {{scmReservation, 1002}}, "none"},
        {"the guest before a folio", {{scmFolio, 71}, {scmReservation, 1001}}, "reservation 1001/1"},
        {"an invoice folio before a sales folio", {{scmFolio, 70}, {scmFolio, 71}}, "folio 71"},
        {"an open sales folio", {{scmFolio, 70}}, "folio 70"},
        {"a closed folio", {{scmFolio, 72}}, "none"},
        {"out of house, then an open folio", {{scmReservation, 1002}, {scmFolio, 70}}, "folio 70"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString card = QStringLiteral(";CASE-%1?").arg(++n);
        for (const auto& [member, key] : c.Owners) {
            // The links are written as an earlier day's would be: the finder's own
            // refusal of a second owner is the other test's.
            int pk = 0;
            TXStateGuard unit(QStringLiteral("SwipeCards"));
            if (!TCardFX::CardExist(card, pk))
                pk = TCardTypeXTabFX::RegisterCard(unit.State(), card, ctChargeCard, 0, QDateTime::currentDateTime());
            TCardLinks::Open(unit.State(), {member == scmFolio ? cxFolio : cxReservation,
                                            {key, member == scmFolio ? -1 : 1},
                                            pk,
                                            0,
                                            QDateTime::currentDateTime(),
                                            QStringLiteral("Card added")});
            unit.Commit();
        }
        EXPECT_EQ(Found(card), QString::fromUtf8(c.Found)) << c.Why;
        EXPECT_EQ(Found(card.toLower()), QString::fromUtf8(c.Found)) << c.Why << ", in lower case";
    }
    EXPECT_EQ(Found(QString()), QStringLiteral("none"));
    EXPECT_EQ(Found(QStringLiteral(";NOWHERE?")), QStringLiteral("none"));
}

TEST_F(SwipeCards, AnAppendLinksANewCardOrSaysWhyNot)
{
    // The front desk offers the card windows while a card type is enabled.
    EXPECT_TRUE(RoomInterfaces().CardTypeEnabled());
    db.Exec("UPDATE CardType SET Enabled = 0");
    EXPECT_FALSE(RoomInterfaces().CardTypeEnabled());
    db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type = 9");
    int pk = 0;
    {
        TXStateGuard unit(QStringLiteral("SwipeCards"));
        pk = TCardTypeXTabFX::RegisterCard(unit.State(), QStringLiteral(";OLD-1?"), ctChargeCard, 0,
                                           QDateTime::currentDateTime());
        unit.Commit();
    }
    ASSERT_GT(pk, 0);
    struct Case {
        const char* Why;
        TSwipeCardMember Member;
        int Key;
        const char* Card;
        TCardType Type;
        bool AllowReuse;
        TSwipeCardStatus Status;
    };
    const Case cases[] = {
        {"a new card on a guest", scmReservation, 1001, ";NEW-1?", ctChargeCard, false, scsSuccess},
        {"the same card again", scmReservation, 1001, ";NEW-1?", ctChargeCard, true, scsUsed},
        {"the same card on a folio", scmFolio, 70, ";new-1?", ctChargeCard, true, scsUsed},
        {"a card used before", scmFolio, 70, ";OLD-1?", ctChargeCard, false, scsReuse},
        {"a card used before, reuse allowed", scmFolio, 70, ";OLD-1?", ctChargeCard, true, scsSuccess},
        {"a disabled card type", scmFolio, 71, ";NEW-2?", ctCustomerCard, false, scsUnknownType},
        {"no card type", scmFolio, 71, ";NEW-3?", ctUnknown, false, scsUnknownType},
        {"a new card on a folio", scmFolio, 71, ";NEW-4?", ctChargeCard, false, scsSuccess},
    };
    for (const Case& c : cases) {
        const int before = ActiveLinks(QStringLiteral("ReservationCardXTab"))
                           + ActiveLinks(QStringLiteral("FolioCardXTab"));
        std::unique_ptr<TSwipeCardMX> owner = Owner(c.Member, c.Key, c.Member == scmFolio ? -1 : 1);
        const TSwipeCardStatus status = Append(*owner, QString::fromUtf8(c.Card), c.Type, c.AllowReuse);
        EXPECT_EQ(status, c.Status) << c.Why;
        const int after = ActiveLinks(QStringLiteral("ReservationCardXTab"))
                          + ActiveLinks(QStringLiteral("FolioCardXTab"));
        EXPECT_EQ(after - before, c.Status == scsSuccess ? 1 : 0) << c.Why;
        EXPECT_EQ(owner->Modified(), c.Status == scsSuccess) << c.Why;
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Card WHERE CardString IN (';NEW-2?', ';NEW-3?')"), 0)
        << "a refused type leaves no card row";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioCardXTab WHERE FolioNumber = 70 AND FK_Card = %1").arg(pk)), 1)
        << "reuse links the existing card row";
    std::unique_ptr<TSwipeCardMX> folios = Owner(scmFolio, 70);
    folios->AddPrimaryKey({{71, -1}}, false);
    folios->RefreshData();
    EXPECT_EQ(folios->Links().size(), 2);
    EXPECT_EQ(folios->GetPrimaryKey(pkSecond), -1);
    folios->AddPrimaryKey({{71, -1}}, true);
    folios->RefreshData();
    ASSERT_EQ(folios->Links().size(), 1);
    EXPECT_EQ(folios->Links().first().CardString, QStringLiteral(";NEW-4?"));
}

} // namespace vendrix
