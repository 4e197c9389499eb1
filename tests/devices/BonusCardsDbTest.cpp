// Bonus cards on both engines over the whole schema: the track made of the hotel's
// bonus-card name and the card number, a card linked to its customer and to a
// folio whose sales earn the customer points (against the test's own count), a
// bonus ware refused for too few points (10001) and for a folio without a card
// (10002), the expiry date moved forward, and an expiry increase of no months
// refused when it is saved. The program's registrations answer for the folio
// windows and the customer card.

#include "customers/card/CardIdentity.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "devices/cards/BonusCardMX.h"
#include "devices/cards/CardRegisterFX.h"
#include "folio/controller/BonusCardSystem.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

constexpr int kCustomer = 600;
constexpr int kFolio = 80;

class BonusCards : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type = 2");
        db.Exec("INSERT INTO Customer (CustomerNumber, FirstName, LastName) VALUES (600, 'Berit', 'Bonus')");
        db.Exec("INSERT INTO Folios (FolioNumber, OpenFolio, ReferenceNumber, GuestNumber) VALUES (80, 1, 0, 0)");
        db.Exec("INSERT INTO Folios (FolioNumber, OpenFolio, ReferenceNumber, GuestNumber) VALUES (81, 1, 0, 0)");
        // A spa ware earning 10 points a piece.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BonusPointsPlus, BonusPointsMinus) VALUES (61, 1, 0, 2000, 'Spa', 61, 0, 10, 0)");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusPointSystem2019, false, 0));
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    static void Work(const std::function<void(TDbState*)>& AWork)
    {
        TXStateGuard unit(QStringLiteral("BonusCards"));
        AWork(unit.State());
        unit.Commit();
    }
    void Sell(int AFolio, int APieces)
    {
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                               " HotelCustomerNumber) VALUES (2000, 1, '2027-01-05 12:00:00', 1, 1, %1, 1, 0, 1, 0,"
                               " %2, %3, '2027-01-05 12:00:00', 1, 'Spa', 7, 61, 1)")
                    .arg(AFolio)
                    .arg(APieces)
                    .arg(APieces * 100));
    }
};

} // namespace

TEST_F(BonusCards, TheTrackIsMadeOfTheHotelsNameAndTheCardNumber)
{
    EXPECT_EQ(TBonusCardMX::CardCodeGenerate(QStringLiteral("Hotel$Nord"), QStringLiteral(" 12345 ")),
              QStringLiteral("%ZRMK^Hotel$Nord^12345  ?"));
    EXPECT_EQ(TBonusCardMX::CardCodeGenerate(QStringLiteral(" "), QStringLiteral("12345")), QString());
    EXPECT_EQ(TBonusCardMX::CardCodeGenerate(QStringLiteral("Hotel$Nord"), QString()), QString());
    EXPECT_EQ(TBonusCardMX::CreateValidBonusCardHotelName(QStringLiteral(" Hotel Nord ")),
              QStringLiteral("Hotel$Nord"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsBonusCardHotelName, QStringLiteral("Hotel Nord"), 0));
    EXPECT_EQ(TBonusCardMX::GetBonusCardHotelNameHS(), QStringLiteral("Hotel$Nord"));
    EXPECT_EQ(TBonusCardSystem::Get()->GetBonusCardHotelNameHS(), QStringLiteral("Hotel$Nord"));
    // A string without the bonus tag stays as it is.
    EXPECT_EQ(TBonusCardMX::ReformatCard(QStringLiteral(";12345?"), -1), QStringLiteral(";12345?"));
}

TEST_F(BonusCards, AFolioWithTheCardEarnsItsCustomerPointsAndABonusWareNeedsThem)
{
    const QString track = TBonusCardMX::CardCodeGenerate(QStringLiteral("Hotel$Nord"), QStringLiteral("12345"));
    Work([&](TDbState* AState) {
        ASSERT_TRUE(TCardRegister::Get()->CardExists(kCustomer, ctBonus) < 0);
        TCardRegister::Get()->AssignCustomerCard(AState, track, kCustomer, ctBonus);
    });
    const int card = TCardRegister::Get()->CardExists(kCustomer, ctBonus);
    ASSERT_GT(card, 0);
    int holder = 0;
    EXPECT_TRUE(TCardRegister::Get()->BlockAssignment(700, holder, ctBonus, track));
    EXPECT_EQ(holder, kCustomer);

    // Without the card on the folio a bonus ware is refused: 10002.
    int code = -1;
    EXPECT_FALSE(TBonusCardSystem::Get()->CanPostBonusWareOnFolio(TCurrency(), TCurrency::FromInt(1), kFolio, code));
    EXPECT_EQ(code, IBonusCardSystem::kNoCardOnFolio);

    Work([&](TDbState* AState) {
        ASSERT_TRUE(TBonusCardSystem::Get()->AssignCardToFolio(AState, kFolio, track, ctBonus));
    });
    EXPECT_TRUE(TBonusCardSystem::Get()->FolioCardExists(kFolio));
    int customer = 0;
    ASSERT_TRUE(TBonusCardSystem::Get()->GetCustomerNumber(kFolio, customer));
    EXPECT_EQ(customer, kCustomer);

    // 3 and 2 spa pieces on the card's folio, 4 on a folio without it.
    Sell(kFolio, 3);
    Sell(kFolio, 2);
    Sell(81, 4);
    const double earned = (3 + 2) * 10;
    double points = 0;
    ASSERT_TRUE(TBonusCardSystem::Get()->GetBonusPoints(kCustomer, points));
    EXPECT_DOUBLE_EQ(points, earned);

    struct Case {
        int Plus;
        int Minus;
        bool May;
        int Code;
    };
    const Case cases[] = {
        {0, 50, true, 0},                                   // the whole balance
        {0, 51, false, IBonusCardSystem::kNotEnoughPoints}, // one point too many
        {1, 51, true, 0},                                   // what the ware itself earns counts
        {0, 0, true, 0},
    };
    for (const Case& c : cases) {
        code = -1;
        EXPECT_EQ(TBonusCardSystem::Get()->CanPostBonusWareOnFolio(TCurrency::FromInt(c.Plus),
                                                                   TCurrency::FromInt(c.Minus), kFolio, code),
                  c.May)
            << c.Plus << "/" << c.Minus;
        EXPECT_EQ(code, c.Code) << c.Plus << "/" << c.Minus;
    }
    // With the 2019 points the card system checks nothing.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusPointSystem2019, true, 0));
    EXPECT_TRUE(TBonusCardSystem::Get()->CanPostBonusWareOnFolio(TCurrency(), TCurrency::FromInt(99), 81, code));
    EXPECT_EQ(code, 0);

    // The card taken from the customer with its points leaves the folio too.
    Work([&](TDbState* AState) { TCardRegister::Get()->DeleteCustomerCard(AState, kCustomer, card, true); });
    EXPECT_FALSE(TBonusCardSystem::Get()->FolioCardExists(kFolio));
    EXPECT_LT(TCardRegister::Get()->CardExists(kCustomer, ctBonus), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LogOrvanta WHERE Text = 'Card %1 deleted from customer 600."
                                    " Earned points on card removed.'")
                         .arg(card)),
              1);
    // Once held by customer 600, the card is not given to another.
    EXPECT_TRUE(TCardRegister::Get()->BlockAssignment(700, holder, ctBonus, track));
    EXPECT_FALSE(TCardRegister::Get()->BlockAssignment(kCustomer, holder, ctBonus, track));
}

TEST_F(BonusCards, TheExpiryDateMovesForwardAndAMoveOfNoMonthsIsRefused)
{
    struct Case {
        QDate Expired;
        int Older;
        int Increase;
        QDate Moved;
    };
    const QDate today(2027, 1, 10);
    const Case cases[] = {
        {QDate(2024, 6, 30), 24, 12, QDate(2025, 6, 30)}, // 2024-06-30 + 24 months lies before today
        {QDate(2022, 1, 31), 24, 12, QDate(2025, 1, 31)}, // moved three times
        {QDate(2025, 6, 30), 24, 12, QDate(2025, 6, 30)}, // not passed yet
        {QDate(2020, 1, 1), 0, 6, QDate(2027, 7, 1)},
        {QDate(2024, 6, 30), 24, 0, QDate(2024, 6, 30)}, // no months: nothing moves, nothing loops
        {QDate(2024, 6, 30), 24, -3, QDate(2024, 6, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBonusCardMX::CalcIncreasedBonusPointsExpiredDate(c.Expired, today, c.Older, c.Increase), c.Moved)
            << c.Expired.toString(Qt::ISODate).toStdString() << " +" << c.Increase;

    db.Exec("UPDATE System SET SystemDate = '20270110'");
    THotelSetupMX::SystemDateReload();
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusPointsExpiredAutoIncrement, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsBonusPointsExpiredDate, QStringLiteral("20240630"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBonusPointsExpiredDateOlder, 24, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBonusPointsExpiredDateIncrease, 12, 0));
    bool moved = false;
    Work([&](TDbState* AState) { moved = TBonusCardMX::IncreaseBonusPointExpiredDate(AState); });
    EXPECT_TRUE(moved);
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THotelSetupTX::Setting(hsBonusPointsExpiredDate, 0), QStringLiteral("20250630"));

    for (const char* months : {"0", "-1", "x"}) {
        EXPECT_THROW(THotelSetupTX::SetSetting(hsBonusPointsExpiredDateIncrease, QString::fromLatin1(months), 0),
                     EOrvantaException)
            << months;
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(THotelSetupTX::SettingInt(hsBonusPointsExpiredDateIncrease, 0), 12) << months;
    }
}

} // namespace vendrix
