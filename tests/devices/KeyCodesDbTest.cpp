// Card codes on both engines over the whole schema: the stored "%"-hexadecimal form
// and its digits, random codes of the asked number of digits from the strong
// source, a generated code that no active card of its type carries (a forced clash
// draws again, and a source that only clashes fails clearly), and a guest's code
// as the SMS merge reads it through the program's registrations. The key-code
// grid: a save writes the changed codes as links in one unit and mirrors the PIN
// on the guest's room line, and a reservation leased by another workstation makes
// the grid read only naming its holder, until the lease ends.

#include "data/PoolFixture.h"
#include "data/XState.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/keys/CardCodes.h"
#include "devices/keys/CardMX.h"
#include "reservations/LockedReservationFX.h"
#include "session/LeaseService.h"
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
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (71, '20270105', '15:00', '20270109', '10:00', 0, 0, 1, 1, 0, 0)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (72, '20270105', '15:00', '20270109', '10:00', 0, 0, 1, 1, 0, 0)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (1001, 1, 71)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (1001, 2, 72)");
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
    // The guest's active cards of the type, as the links hold them.
    QStringList ActiveCards(int AGuest, TCardType AType)
    {
        QStringList cards;
        for (const TReservationLinkRow& row : TReservationCardXTabFX::OpenByPrimaryKey({{1001, AGuest}}))
            if (!row.FK_Card.isNull() && row.Type.toInt() == int(AType))
                cards << row.CardString;
        return cards;
    }
    QString Pin(int ALine)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT KeyPinCode FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
        return q.next() ? q.value(0).toString() : QStringLiteral("(no line)");
    }
    int ClosedLinks()
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationCardXTab WHERE LogNumberDelete IS NOT NULL"));
    }
    static void Guests(TCardXX& AGrid, bool ALock)
    {
        AGrid.MX().Add(ALock, 1001, 1, 0);
        AGrid.MX().Add(ALock, 1001, 2, 0);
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

TEST_F(KeyCodes, ASaveMergesTheGridIntoTheLinksAndMirrorsThePin)
{
    Link(QStringLiteral("%03E8"), ctVIApaymentAdult, 1);
    {
        TCardXX grid;
        Guests(grid, false);
        ASSERT_TRUE(grid.LoadData(cxReservation));
        TCardMX& mx = grid.MX();
        ASSERT_EQ(mx.Rows().size(), 2);
        EXPECT_EQ(mx.CodeValueByType(ctVIApaymentAdult), QStringLiteral("1000"));
        EXPECT_TRUE(mx.CardTypeSet().Contains(ctVIApaymentAdult));
        EXPECT_EQ(TCardMX::CardTypeFromSet({}), ctUnknown);
        // An empty code changes nothing.
        mx.AddCode(ctVIApaymentAdult, QString(), true);
        EXPECT_FALSE(mx.Modified());
        // Fresh codes for both guests: unique within the grid and among the active cards.
        mx.GenerateRandomCodes(ctVIApaymentAdult);
        const QString first = mx.Rows().at(0).Cards.value(ctVIApaymentAdult);
        const QString second = mx.Rows().at(1).Cards.value(ctVIApaymentAdult);
        EXPECT_NE(first, second);
        EXPECT_NE(first.toUpper(), QStringLiteral("%03E8"));
        ASSERT_TRUE(grid.SaveData());
        EXPECT_FALSE(mx.Modified());
        EXPECT_EQ(ActiveCards(1, ctVIApaymentAdult), QStringList{first});
        EXPECT_EQ(ActiveCards(2, ctVIApaymentAdult), QStringList{second});
        EXPECT_EQ(ClosedLinks(), 1) << "the old code's link is closed, not deleted";
        EXPECT_EQ(Pin(71), TCardCodes::CodeToDigits(first));
        EXPECT_EQ(Pin(72), TCardCodes::CodeToDigits(second));

        // A typed code for guest 2 only, and guest 1's removed.
        mx.SetCurrent(1);
        ASSERT_TRUE(mx.CardAdd(ctVIApaymentAdult, TCardCodes::CodeToHex(QStringLiteral("4321"))));
        mx.SetCurrent(0);
        mx.CardRemove(ctVIApaymentAdult);
        ASSERT_TRUE(grid.SaveData());
    }
    EXPECT_EQ(ActiveCards(1, ctVIApaymentAdult), QStringList());
    EXPECT_EQ(ActiveCards(2, ctVIApaymentAdult), QStringList{QStringLiteral("%10E1")});
    EXPECT_EQ(Pin(71), QString());
    EXPECT_EQ(Pin(72), QStringLiteral("4321"));
    EXPECT_EQ(ClosedLinks(), 3);
    EXPECT_EQ(TCardXX::GetCardCode(ctVIApaymentAdult, 1001, 2), QStringLiteral("4321"));

    // A save whose unit fails writes nothing and keeps the grid's change.
    TCardXX grid;
    Guests(grid, false);
    ASSERT_TRUE(grid.LoadData(cxReservation));
    ASSERT_TRUE(grid.MX().CardAdd(ctVIApaymentAdult, QStringLiteral("%0001")));
    db.Exec("UPDATE CardType SET Enabled = 0 WHERE Type = 5");
    THotelSetupTX::CacheClear(true);
    EXPECT_THROW(grid.SaveData(), EOrvantaException);
    EXPECT_TRUE(grid.MX().Modified());
    EXPECT_EQ(ActiveCards(1, ctVIApaymentAdult), QStringList());
}

TEST_F(KeyCodes, AReservationLeasedElsewhereMakesTheGridReadOnlyUntilTheLeaseEnds)
{
    // Another workstation holds guest 2.
    const QString kind = TReservationLocks::LeaseKind();
    const QString key = TReservationLocks::LeaseKey(1001, 2);
    TLeaseOwner other;
    other.UserIDNumber = 77;
    other.UserName = QStringLiteral("Eve");
    other.TerminalName = QStringLiteral("DESK2");
    const TLeaseTake taken = TLeaseService::Take(kind, key, other);
    ASSERT_TRUE(taken.Taken);

    TCardXX grid;
    Guests(grid, true);
    EXPECT_FALSE(grid.LoadData(cxReservation));
    EXPECT_FALSE(grid.Editable());
    EXPECT_TRUE(grid.MX().ReadOnly());
    EXPECT_TRUE(grid.MX().LockHolder().contains(QStringLiteral("Eve"))) << grid.MX().LockHolder().toStdString();
    EXPECT_TRUE(grid.MX().LockHolder().contains(QStringLiteral("DESK2")));
    EXPECT_EQ(grid.MX().Rows().size(), 2) << "the rows are shown, read only";
    // Guest 1 is this grid's meanwhile.
    EXPECT_TRUE(TLeaseService::Holder(kind, TReservationLocks::LeaseKey(1001, 1), nullptr).Held);

    TLeaseService::Release(kind, key, taken.Token);
    EXPECT_TRUE(grid.RefreshData());
    EXPECT_TRUE(grid.Editable());
    EXPECT_TRUE(TLeaseService::Holder(kind, key, nullptr).Held);
    grid.DiscardData();
    EXPECT_FALSE(TLeaseService::Holder(kind, key, nullptr).Held);
    EXPECT_FALSE(TLeaseService::Holder(kind, TReservationLocks::LeaseKey(1001, 1), nullptr).Held);
}

} // namespace vendrix
