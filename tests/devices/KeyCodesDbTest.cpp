// Card codes on both engines over the whole schema: the stored "%"-hexadecimal form
// and its digits, random codes of the asked number of digits from the strong
// source, a generated code that no active card of its type carries (a forced clash
// draws again, and a source that only clashes fails clearly), and a guest's code
// as the SMS merge reads it through the program's registrations.

#include "data/PoolFixture.h"
#include "data/XState.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/keys/CardCodes.h"
#include "messaging/SMSTags.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

class KeyCodes : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type IN (5, 6)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1001, 1, 2)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1001, 2, 2)");
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // Links the code as the guest's card of the type.
    static void Link(const QString& ACode, TCardType AType, int AGuest)
    {
        TXStateGuard unit(QStringLiteral("KeyCodes"));
        const int card = TCardTypeXTabFX::RegisterCard(unit.State(), ACode, AType, 0, QDateTime::currentDateTime());
        TCardLinks::Open(
            unit.State(),
            {cxReservation, {1001, AGuest}, card, 0, QDateTime::currentDateTime(), QStringLiteral("Card added")});
        unit.Commit();
    }
};

} // namespace

TEST_F(KeyCodes, CodesAreHexadecimalWithTheirDigitsAndRandomOnesHaveTheirLength)
{
    struct Case {
        const char* Digits;
        const char* Hex;
    };
    const Case cases[] = {{"1000", "%03E8"}, {"9998", "%270E"}, {"255", "%0FF"}, {"12", "%0C"}, {"0042", "%002A"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TCardCodes::CodeToHex(QString::fromLatin1(c.Digits)), QString::fromLatin1(c.Hex)) << c.Digits;
        EXPECT_EQ(TCardCodes::CodeToDigits(QString::fromLatin1(c.Hex)),
                  QString::number(QString::fromLatin1(c.Digits).toInt()))
            << c.Hex;
    }
    EXPECT_EQ(TCardCodes::CodeToDigits(QStringLiteral("%3E8")), QStringLiteral("1000"));
    EXPECT_EQ(TCardCodes::CodeToHex(QStringLiteral("12a")), QString());
    EXPECT_EQ(TCardCodes::CodeToDigits(QString()), QString());
    EXPECT_THROW(TCardCodes::CodeToDigits(QStringLiteral("%XYZ")), EOrvantaException);

    static const QRegularExpression four(QStringLiteral("^%[0-9A-F]{4}$"));
    for (int i = 0; i < 200; ++i) {
        const QString code = TCardCodes::RandomCode(4);
        ASSERT_TRUE(four.match(code).hasMatch()) << code.toStdString();
        const int value = TCardCodes::CodeToDigits(code).toInt();
        ASSERT_GE(value, 1000) << code.toStdString();
        ASSERT_LE(value, 9998) << code.toStdString();
    }
    EXPECT_EQ(TCardCodes::RandomCode(0), QString());
}

TEST_F(KeyCodes, AGeneratedCodeIsUniqueAmongTheActiveCardsOfItsType)
{
    Link(QStringLiteral("%03E8"), ctVIApaymentAdult, 1);
    // The source draws the code guest 1 holds, then a free one.
    QStringList draws{QStringLiteral("%03E8"), QStringLiteral("%03E9")};
    int drawn = 0;
    const auto scripted = [&](int) { return draws.value(drawn++); };
    EXPECT_EQ(TCardCodes::UniqueRandomCode(ctVIApaymentAdult, 4, nullptr, scripted), QStringLiteral("%03E9"));
    EXPECT_EQ(drawn, 2);
    // Another type's card may carry the same code.
    drawn = 0;
    EXPECT_EQ(TCardCodes::UniqueRandomCode(ctVIApaymentChild, 4, nullptr, scripted), QStringLiteral("%03E8"));
    // A source that only clashes fails after its bounded draws.
    drawn = 0;
    EXPECT_THROW(TCardCodes::UniqueRandomCode(ctVIApaymentAdult, 4, nullptr,
                                              [&](int) {
                                                  ++drawn;
                                                  return QStringLiteral("%03e8");
                                              }),
                 EOrvantaException);
    EXPECT_EQ(drawn, TCardCodes::MaxDraws);

    // The SMS merge reads guest 1's code as digits; guest 2 has none.
    ASSERT_TRUE(SMSCardCodePoint().Installed());
    EXPECT_EQ(SMSCardCodePoint().Get()(1001, 1), QStringLiteral("1000"));
    EXPECT_EQ(SMSCardCodePoint().Get()(1001, 2), QString());
}

} // namespace vendrix
