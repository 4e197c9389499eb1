// The reservation guests' card links the Roger key cards read, on both engines:
// the removal lists narrowed to open links and to active or inactive cards, and
// the Roger cards to delete on a day, a guest out of house departing then, the
// head by its room line's departure and a name-list person by its own.

#include "data/PoolFixture.h"
#include "devices/cards/CardLinksFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

class CardLinksOfGuests : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type IN (1, 13)");
        FRoger = Scalar(QStringLiteral("SELECT MIN(PK_CardType) FROM CardType WHERE Type = 13"));
        FVing = Scalar(QStringLiteral("SELECT MIN(PK_CardType) FROM CardType WHERE Type = 1"));
        // Hotel 2's customer, and its room 301 (key 44).
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, HotelNumber, MarkAsDeleted)"
                " VALUES (900, 7, 'Fjord Hotel', 2, 0)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (44, 301, 2)");
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // A card of the kind AType with its link to the guest (closed when AClosed).
    // AInactive: "0", "1" or "NULL".
    int Card(int AReference, int AGuest, const QString& AString, int AType, const char* AInactive = "0",
             bool AClosed = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Card (CardString, Inactive, LogNumber) VALUES ('%1', %2, 1)")
                    .arg(AString, QLatin1String(AInactive)));
        const int card = Scalar(QStringLiteral("SELECT MAX(PK_Card) FROM Card"));
        db.Exec(QStringLiteral("INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (%1, %2)").arg(card).arg(AType));
        Link(AReference, AGuest, card, AClosed);
        return card;
    }
    void Link(int AReference, int AGuest, int ACard, bool AClosed = false)
    {
        const int created = ++FLog;
        const QString closed = AClosed ? QString::number(++FLog) : QStringLiteral("NULL");
        db.Exec(
            QStringLiteral("INSERT INTO ReservationCardXTab (ReferenceNumber, GuestNumber, FK_Card, LogNumberCreate,"
                           " LogNumberDelete) VALUES (%1, %2, %3, %4, %5)")
                .arg(AReference)
                .arg(AGuest)
                .arg(ACard)
                .arg(created)
                .arg(closed));
    }
    // A reservation row with its own dates, and a room line of room 44 with the
    // line's dates that the guest books.
    void Guest(int AReference, int AGuest, int AStatus, const char* AArrival, const char* ADeparture,
               const char* ALineArrival, const char* ALineDeparture)
    {
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1,"
                               " Children2, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime) VALUES"
                               " (%1, %2, %3, 2, 1, 0, '%4', '14:00', '%5', '11:00')")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(AStatus)
                    .arg(QLatin1String(AArrival), QLatin1String(ADeparture)));
        const int line = AReference * 10 + AGuest;
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                               " DepartureTime, NumberOfRooms, RoomNumber) VALUES (%1, '%2', '15:00', '%3', '10:00',"
                               " 1, 44)")
                    .arg(line)
                    .arg(QLatin1String(ALineArrival), QLatin1String(ALineDeparture)));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                               " VALUES (%1, %2, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(line));
    }
    void Address(int AReference, int AGuest, const char* AFirst, const char* ALast)
    {
        const int address = AReference * 10 + AGuest;
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, FIRSTNAME, LASTNAME) VALUES (%1, '%2',"
                               " '%3')")
                    .arg(address)
                    .arg(QLatin1String(AFirst), QLatin1String(ALast)));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber,"
                               " ADDRESSNUMBER) VALUES (%1, %2, 1, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(address));
    }
    static QStringList Strings(const QList<TReservationRemoveRow>& ARows)
    {
        QStringList strings;
        for (const TReservationRemoveRow& row : ARows)
            strings << QStringLiteral("%1@%2/%3").arg(row.CardString).arg(row.ReferenceNumber).arg(row.GuestNumber);
        strings.sort();
        return strings;
    }

    int FRoger = 0;
    int FVing = 0;
    int FLog = 100;
};

} // namespace

// A guest's and a card's removal lists: every link, only the open ones, only the
// cards to be activated or only the active ones (an empty Inactive counts as
// active), and both criteria at once.
TEST_F(CardLinksOfGuests, TheRemovalListsKeepTheOpenLinksAndTheActiveOrInactiveCardsAsAsked)
{
    Card(600, 0, QStringLiteral("A-open-active"), FRoger, "0");
    Card(600, 0, QStringLiteral("B-open-inactive"), FRoger, "1");
    Card(600, 0, QStringLiteral("C-closed-active"), FRoger, "0", true);
    Card(600, 0, QStringLiteral("D-open-empty"), FRoger, "NULL");
    const int shared = Card(601, 1, QStringLiteral("E-shared"), FRoger, "0", true);
    Link(602, 0, shared);
    struct TCase {
        const char* Name;
        bool EmptyLogDelete;
        int OnlyActive; // -1 not set, 1 SelectOnlyActive(true), 0 SelectOnlyActive(false)
        QStringList Guest;
        QStringList OfCard;
    };
    const TCase cases[] = {
        {"every link",
         false,
         -1,
         {"A-open-active@600/0", "B-open-inactive@600/0", "C-closed-active@600/0", "D-open-empty@600/0"},
         {"E-shared@601/1", "E-shared@602/0"}},
        {"the open links",
         true,
         -1,
         {"A-open-active@600/0", "B-open-inactive@600/0", "D-open-empty@600/0"},
         {"E-shared@602/0"}},
        {"the cards to activate", false, 1, {"B-open-inactive@600/0"}, {}},
        {"the active cards",
         false,
         0,
         {"A-open-active@600/0", "C-closed-active@600/0", "D-open-empty@600/0"},
         {"E-shared@601/1", "E-shared@602/0"}},
        {"the active cards of open links", true, 0, {"A-open-active@600/0", "D-open-empty@600/0"}, {"E-shared@602/0"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TReservationCardXtabRealFX links;
        if (c.EmptyLogDelete)
            links.SelectEmptyLogDelete();
        if (c.OnlyActive >= 0)
            links.SelectOnlyActive(c.OnlyActive == 1);
        EXPECT_EQ(Strings(links.SelectForRemove(600, 0)), c.Guest);
        EXPECT_EQ(Strings(links.SelectForRemove(shared)), c.OfCard);
    }
}

// The Roger cards to delete on 10 March: the head departing by its room line and
// the name-list person by its own departure, out of house, with their stay, room,
// names and hotel; every other guest or card is left out.
TEST_F(CardLinksOfGuests, TheRogerCardsToDeleteAreThoseOfGuestsOutOfHouseDepartingOnTheDay)
{
    // The head departs by its room line on the 10th, its own row says the 12th.
    Guest(500, 0, 6, "20260301", "20260312", "20260305", "20260310");
    Address(500, 0, "Ida", "Hansen");
    Card(500, 0, QStringLiteral("12-34 56"), FRoger);
    // A name-list person departing on the 10th by its own row.
    Guest(500, 1, 6, "20260306", "20260310", "20260301", "20260320");
    Card(500, 1, QStringLiteral("R-777"), FRoger);
    struct TLeftOut {
        int Reference, Guest, Status;
        const char *Departure, *LineDeparture;
        bool Ving, Closed;
    };
    const TLeftOut leftOut[] = {
        {501, 0, 6, "20260311", "20260311", false, false}, // departs on another day
        {502, 1, 5, "20260310", "20260310", false, false}, // still in house
        {503, 0, 6, "20260310", "20260310", true, false},  // no Roger card
        {504, 0, 6, "20260310", "20260310", false, true},  // its link is closed
        {505, 0, 6, "20260310", "20260311", false, false}, // a head: its room line departs later
        {506, 1, 6, "20260311", "20260310", false, false}, // a person: its own row departs later
    };
    for (const TLeftOut& l : leftOut) {
        Guest(l.Reference, l.Guest, l.Status, "20260301", l.Departure, "20260301", l.LineDeparture);
        Card(l.Reference, l.Guest, QStringLiteral("X%1").arg(l.Reference), l.Ving ? FVing : FRoger, "0", l.Closed);
    }
    const QList<TRogerDeleteRow> rows = TReservationCardXtabRealFX::SelectForDeleteRoger(QDate(2026, 3, 10));
    ASSERT_EQ(rows.size(), 2);
    const TRogerDeleteRow& head = rows.at(0);
    EXPECT_EQ(head.ReferenceNumber, 500);
    EXPECT_EQ(head.GuestNumber, 0);
    EXPECT_EQ(head.CardString, QStringLiteral("123456")) << "the digits only";
    EXPECT_EQ(head.Status, 6);
    EXPECT_EQ(head.RoomNumber, 301);
    EXPECT_EQ(head.RoomID, 44);
    EXPECT_EQ(head.HotelNumber, 2);
    EXPECT_EQ(head.HotelCustomerNumber, 900);
    EXPECT_EQ(head.FirstName, QStringLiteral("Ida"));
    EXPECT_EQ(head.LastName, QStringLiteral("Hansen"));
    EXPECT_EQ((QList<int>{head.Adults, head.Children1, head.Children2}), (QList<int>{2, 1, 0}));
    // The head's stay is its room line's.
    EXPECT_EQ((QStringList{head.ArrivalDate, head.ArrivalTime, head.DepartureDate, head.DepartureTime}),
              (QStringList{"20260305", "15:00", "20260310", "10:00"}));
    const TRogerDeleteRow& person = rows.at(1);
    EXPECT_EQ(person.ReferenceNumber, 500);
    EXPECT_EQ(person.GuestNumber, 1);
    EXPECT_EQ(person.CardString, QStringLiteral("777"));
    EXPECT_TRUE(person.LastName.isEmpty()) << "the person has no address of its own";
    // A name-list person's stay is its own row's.
    EXPECT_EQ((QStringList{person.ArrivalDate, person.ArrivalTime, person.DepartureDate, person.DepartureTime}),
              (QStringList{"20260306", "14:00", "20260310", "11:00"}));
    EXPECT_TRUE(TReservationCardXtabRealFX::SelectForDeleteRoger(QDate(2026, 3, 9)).isEmpty());
}

} // namespace vendrix
