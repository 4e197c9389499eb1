// The Roger key card batch on both engines: the keys a guest gets by the persons
// of the stay under each pax setting, a guest who holds all keys already is left
// out, and a card that is no Roger card is not taken.

#include "data/PoolFixture.h"
#include "data/XState.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/ui/RogerKeyForms.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

namespace vendrix {

namespace {

// Runs the key batch dialog and the single guest's card dialog against a seeded database, and
// reads back their rows, grid cells and hidden widgets. SetUp enables the card type, seeds two
// reservations with a room line each and commits one card template, so that the cards registered
// later have a template to be read by. Guest builds the key request in memory while Card writes
// the database side; the two meet in the reference number, with guest number 1 in both. The
// settings cache is static, so it is cleared at both ends of a test.
class RogerKeyForms : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // An UPDATE that finds no row changes nothing and raises no error, so the row of this type
        // has to be in the table by now.
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type = 13");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (501, 1, 2)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (502, 1, 2)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (81, '20270105', '15:00', '20270109', '10:00', 0, 0, 1, 1, 0, 0)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (82, '20270105', '15:00', '20270109', '10:00', 0, 0, 1, 1, 0, 0)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (501, 1, 81)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (502, 1, 82)");
        TXStateGuard unit(QStringLiteral("RogerKeyForms"));
        // The template is an R followed by digits, with the digits captured as the card number:
        // R300 fits and gives 300, X55 does not fit.
        const int key = TCardTemplateFX::AddTemplate(unit.State(), QStringLiteral("<<template>>R<<CardNumber>>(\\d+)"),
                                                     QString());
        int type = 0;
        TCardTypeFX::GetPK_CardType(ctRoger, type, unit.State());
        TCardTemplateFX::AttachTemplate(unit.State(), key, type, -1);
        unit.Commit();
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // The room follows from the reference, 501 giving "101" and 502 giving "102", so the order by
    // room is known whatever order the guests are added in. The null QTime becomes midnight in the
    // QDateTime.
    static TRogerKey Guest(int AReference, int AAdults, int AChild1, int AChild2)
    {
        TRogerKey key;
        key.ReferenceNumber = AReference;
        key.GuestNumber = 1;
        key.RoomNumber = QString::number(AReference - 400);
        key.Adults = AAdults;
        key.Child1 = AChild1;
        key.Child2 = AChild2;
        key.DepartureDate = QDateTime(QDate(2027, 1, 9), QTime());
        return key;
    }
    // The guest's Roger card, open.
    static void Card(const QString& ACard, int AReference)
    {
        // The link needs the key that RegisterCard returns, so the card comes first; both share
        // one unit, so neither is committed without the other.
        TXStateGuard unit(QStringLiteral("RogerKeyForms.Card"));
        const int card = TCardTypeXTabFX::RegisterCard(unit.State(), ACard, ctRoger, 0, QDateTime::currentDateTime());
        TCardLinks::Open(unit.State(), {cxReservation,
                                        {AReference, 1},
                                        card,
                                        0,
                                        QDateTime::currentDateTime(),
                                        QStringLiteral("Card created - Roger card")});
        unit.Commit();
    }
};

} // namespace

TEST_F(RogerKeyForms, TheBatchCountsTheKeysOfEachGuestByThePaxSetting)
{
    // For 2 adults, 1 first child and 2 second children: 2, 2 + 1 = 3, 2 + 2 = 4, 2 + 1 + 2 = 5,
    // then a single key whatever the persons. The bare 9 has to give no key.
    const struct {
        int Pax;
        int Keys;
    } cases[] = {
        {mkpAdults, 2}, {mkpAdultsChildren1, 3}, {mkpAdultsChildren2, 4}, {mkpAdultsChildren12, 5}, {mkpOne, 1},
        {9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pax);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsMakeKeyPax, c.Pax, 0));
        // The dialog is made anew after the setting is written, so no row or count carries over
        // from the case before.
        TRogerKeyBatchFrm batch;
        batch.RogerKeyAdd(Guest(501, 2, 1, 2));
        ASSERT_EQ(batch.Rows().size(), 1);
        EXPECT_EQ(batch.Rows().first().NumberOfKeys, c.Keys);
        EXPECT_EQ(batch.cxgRogerKeys->item(0, 5)->text(), QString::number(c.Keys));
        EXPECT_EQ(batch.AnyToShow(), c.Keys > 0) << "a guest who needs no key is not shown";
    }

    // 2 adults and 1 child under adults and first children: 3 keys; the guest of
    // 502 holds 3 already and is left out, the guest of 501 holds 1 of them.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsMakeKeyPax, mkpAdultsChildren1, 0));
    for (const char* card : {"R100", "R101", "R102"})
        Card(QString::fromLatin1(card), 502);
    Card(QStringLiteral("R200"), 501);
    TRogerKeyBatchFrm batch;
    // Added against the expected order: 502 has room 102 and 501 room 101, so finding 501 first
    // shows sorting, not the order of adding.
    batch.RogerKeyAdd(Guest(502, 2, 1, 0));
    batch.RogerKeyAdd(Guest(501, 2, 1, 0));
    ASSERT_EQ(batch.Rows().size(), 2);
    EXPECT_EQ(batch.Rows().at(0).Key.ReferenceNumber, 501) << "ordered by room";
    EXPECT_EQ(batch.Rows().at(0).NumberOfKeysCreated, 1);
    EXPECT_EQ(batch.Rows().at(1).NumberOfKeysCreated, 3);
    // AnyToShow does more than answer: Rows() falls from 2 to 1 across the call, as 502 has 3 of 3
    // keys and 501 has 1 of 3. Order and created counts are therefore checked before it.
    ASSERT_TRUE(batch.AnyToShow());
    ASSERT_EQ(batch.Rows().size(), 1);
    EXPECT_EQ(batch.Rows().first().Key.ReferenceNumber, 501);
    EXPECT_EQ(batch.cxgRogerKeys->rowCount(), 1);
    // A card that is no Roger card is not taken.
    EXPECT_FALSE(batch.CardSwiped(QStringLiteral("X55")));
    EXPECT_EQ(batch.Rows().first().NumberOfKeysCreated, 1);
}

TEST_F(RogerKeyForms, TheCardDialogListsTheGuestsRogerCards)
{
    Card(QStringLiteral("R300"), 501);
    Card(QStringLiteral("R301"), 501);
    TRogerKeyFrm form;
    form.SetFunctionMode(rfmRes);
    form.SetReferenceNumber(501);
    form.SetGuestNumber(1);
    // The list is filled for the reference and guest set above, so both have to be given first.
    form.ListCards(false);
    ASSERT_EQ(form.cxgCardList->rowCount(), 2);
    // The cell shows the number captured by the template, not the whole card string.
    EXPECT_EQ(form.cxgCardList->item(0, 4)->text(), QStringLiteral("300"));
    EXPECT_EQ(form.cxgCardList->item(1, 4)->text(), QStringLiteral("301"));
    // The form is not shown, so isVisible would be false for its children in either mode; isHidden
    // tells what the mode itself has hidden.
    EXPECT_FALSE(form.rgMain->isHidden());
    EXPECT_FALSE(form.bbtnOK->isHidden());
    form.SetFunctionMode(rfmCheckout);
    EXPECT_TRUE(form.rgMain->isHidden());
    EXPECT_EQ(form.Action(), TRogerKeyFrm::kaDelete);
}

} // namespace vendrix
