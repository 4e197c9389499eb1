// The channel's lists on a database: the stays the channel has not confirmed
// (also through another person on the same room line), the persons for whom it
// sent a cancellation, and the reservations never passed to it.

#include "SelectionsFixture.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/procedures/ReservationExternalReference.h"

#include <gtest/gtest.h>

#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

class ChannelSelections : public TSelectionsTest {
protected:
    static void SetUpTestSuite()
    {
        TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
        TSelectionsTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.ExternalReference(), &c.ReservationExternalRefXtab()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            db.Exec(GetReservationExternalReferenceFunction().PostgreSQLCreate);
    }

    // A row on the room line (line arrival and departure), with its guest address.
    void Person(int AReference, int AGuest, int ALine, const QString& AArrival, const QString& ADeparture,
                int AStatus = 0)
    {
        if (AGuest == 0)
            Main(AReference);
        AddRow({AReference, AGuest, AArrival, "", ADeparture, "", 0, 0, 0, AStatus});
        if (!Ints(QStringLiteral("SELECT LINENUMBER FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine)).size())
            Line({ALine, AArrival, ADeparture});
        Link(AReference, AGuest, ALine);
        Address({AReference * 10 + AGuest, AReference, AGuest, 1, 1, AGuest == 0 ? "Anna" : "", "Berg"});
    }
    // A tree of the person: root, group, and a value of the qualifier.
    void Reference(int ARoot, int AReference, int AGuest, const QString& AQualifier, const QString& AValue)
    {
        const std::tuple<int, int, QString, QString> nodes[] = {
            {ARoot, 0, QStringLiteral("ROOT"), QStringLiteral("")},
            {ARoot + 1, ARoot, QStringLiteral("HOTELRESID"), QStringLiteral("")},
            {ARoot + 2, ARoot + 1, AQualifier, AValue}};
        for (const auto& [id, parent, qualifier, value] : nodes)
            db.Exec("INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (:i, :p, :q, :v)",
                    P({{"i", id}, {"p", parent}, {"q", qualifier}, {"v", value}}));
        db.Exec("INSERT INTO ReservationExternalRefXtab (FK_ExternalRefID, FK_ReferenceNumber, FK_GuestNumber)"
                " VALUES (:i, :r, :g)",
                P({{"i", ARoot}, {"r", AReference}, {"g", AGuest}}));
    }
    static TKeys Keys(TReservationFX& AQuery)
    {
        AQuery.Open();
        TKeys keys;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys.insert({AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                         AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt()});
        AQuery.Close();
        return keys;
    }
};

TEST_F(ChannelSelections, UnconfirmedStaysLackTheReferenceOnTheirWholeRoomLine)
{
    // 500 staying the 12th to 15th; 501's head shares its line with person 1,
    // who holds the confirmation; 502 left on the 10th, arriving the 5th; 503
    // holds only a cancellation; 504 holds the confirmation on its own line.
    Person(500, 0, 1, "20240612", "20240615");
    Person(501, 0, 2, "20240612", "20240615");
    Person(501, 1, 2, "20240612", "20240615");
    Reference(10, 501, 1, QStringLiteral("CONFIRMATION"), QStringLiteral("C-1"));
    Person(502, 0, 3, "20240605", "20240610");
    Person(503, 0, 4, "20240612", "20240614", 1);
    Reference(20, 503, 0, QStringLiteral("CANCEL"), QStringLiteral("X-1"));
    Person(504, 0, 5, "20240612", "20240614");
    Reference(30, 504, 0, QStringLiteral("CONFIRMATION"), QStringLiteral("C-2"));

    struct Case {
        const char* Name;
        QDate From, To;
        const char* Statuses;
        bool Ignore;
        TKeys Listed;
    };
    const QDate from(2024, 6, 10), to(2024, 6, 20);
    const Case cases[] = {
        {"the period: a stay leaving on its first day does not overlap", from, to, "0,1", false, {{500, 0}, {503, 0}}},
        {"no start: arrivals up to the end", QDate(), QDate(2024, 6, 11), "0,1", false, {{502, 0}}},
        {"no end: arrivals from the start", QDate(2024, 6, 12), QDate(), "0", false, {{500, 0}}},
        {"references ignored", from, to, "0,1", true, {{500, 0}, {501, 0}, {501, 1}, {503, 0}, {504, 0}}},
        {"no status", from, to, "", true, {}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.SelectForNoCRSConfirmation(c.From, c.To, QString(), QString::fromLatin1(c.Statuses), QStringLiteral("1"),
                                     QStringLiteral("ReferenceNumber, GuestNumber"), QStringLiteral("CONFIRMATION"),
                                     c.Ignore);
        EXPECT_EQ(Keys(q), c.Listed) << c.Name;
    }

    TReservationFX named;
    named.SelectForNoCRSConfirmation(from, to, QStringLiteral("0"), QStringLiteral("0,1"), QString(),
                                     QStringLiteral("ReferenceNumber DESC"), QStringLiteral("CONFIRMATION"), true);
    named.Open();
    ASSERT_TRUE(named.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {501, 1}));
    EXPECT_EQ(named.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Berg"));
    ASSERT_TRUE(named.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {501, 0}));
    EXPECT_EQ(named.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Berg, Anna"));
    named.Close();

    TReservationFX typed;
    EXPECT_ANY_THROW(typed.SelectForNoCRSConfirmation(from, to, QString(), QStringLiteral("0"), QString(),
                                                      QStringLiteral("1; DROP TABLE Reservations"),
                                                      QStringLiteral("CONFIRMATION"), true));
}

TEST_F(ChannelSelections, CancelledByTheChannelAndNeverPassedToIt)
{
    // 510 and 511 hold a cancellation, 511 in house; 512 none; 513 arrives later.
    Person(510, 0, 1, "20240612", "20240615");
    Person(511, 0, 2, "20240612", "20240615", 5);
    Person(512, 0, 3, "20240612", "20240615");
    Person(513, 0, 4, "20240622", "20240625");
    Person(513, 1, 4, "20240622", "20240625");
    Reference(10, 510, 0, QStringLiteral("CANCEL"), QStringLiteral("X-10"));
    Reference(20, 511, 0, QStringLiteral("CANCEL"), QStringLiteral("X-11"));
    Reference(30, 513, 0, QStringLiteral("CANCEL"), QStringLiteral("X-13"));
    TReservationFX cancelled;
    cancelled.SelectForRebookCRSCancelledRes(QDate(2024, 6, 20), QString());
    EXPECT_EQ(Keys(cancelled), (TKeys{{510, 0}}));

    Set("UPDATE Reservations SET AltResNo = 'CH-1' WHERE ReferenceNumber = 510");
    Set("UPDATE Reservations SET AltResNo = '' WHERE ReferenceNumber = 512");
    struct Case {
        const char* Name;
        TReservationStatusSet Statuses;
        std::set<int> Listed;
    };
    const Case cases[] = {
        {"not arrived yet", {}, {512, 513}},
        {"in house", TReservationStatusSet{rsInhouse}, {511}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.SelectNontransferedReservations(c.Statuses);
        q.Open();
        std::set<int> listed;
        for (q.First(); !q.Eof(); q.Next()) {
            listed.insert(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt());
            EXPECT_EQ(q.FieldByName(QStringLiteral("SubReservations")).toInt(),
                      q.FieldByName(QStringLiteral("ReferenceNumber")).toInt() == 513 ? 1 : 0);
        }
        EXPECT_EQ(listed, c.Listed) << c.Name;
    }
}

} // namespace

} // namespace vendrix
