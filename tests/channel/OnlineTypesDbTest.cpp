// The online booking engine's room and booking types on both engines: online
// room types with their whole-room texts in two languages, a type added for a
// hotel's first room type, new rows in the client; booking types with the
// names and keys of the types they are linked to, checked rows of a list, and
// the booking types of halls and wares.

#include "ChannelFixture.h"
#include "channel/online/OnlineTypesFX.h"
#include "channel/procedures/OnlineBookTypeLinks.h"
#include "data/sets/BasicClient.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Each test starts from the rows SetUp writes: three room types in two hotels with one online type
// each, three booking types with their links, and two wares. The numbers in the expectations come
// from those rows, so changing a row here means going through the tests.
class OnlineTypes : public TChannelTest {
protected:
    // The order counts: the tables are created and committed in a unit of their own, then
    // PostgreSQL gets its function, then the rows go in through db.
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("OnlineTypes.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"RoomTypes", "OnlineRoomTypes", "OnlineRoomTypesTranslated",
                                                         "OnlineBookType", "OnlineBookTypeXTab",
                                                         "OnlineBookTypeHallXTab", "OnlineBookTypeWareXTab"});
            work.Commit();
        }
        // Only PostgreSQL has the function for the link lists created here; the other engine runs
        // the same tests without this step.
        if (TTestDatabase::UsePostgres())
            db.Exec(OnlineBookTypeLinksFunction().PostgreSQLCreate);
        // Hotel 1 sorts room type 12 before 11; hotel 2 has room type 21. The
        // online types are numbered apart from those the table numbers itself.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, SortNumber) VALUES"
                " (11, 1, 'DBL', 2), (12, 1, 'SGL', 1), (21, 2, 'DBL', 1)");
        // Hotel 1 owns 101 and 102 through room types 11 and 12, hotel 2 owns only 103 through 21.
        // Hotel 7, asked for in the tests, has no room type at all.
        db.Exec("INSERT INTO OnlineRoomTypes (OnlineRoomTypeNumber, RoomTypeNumber, MaxAdultPax, MaxPaxTotal) VALUES"
                " (101, 11, 2, 3), (102, 12, 1, 1), (103, 21, 2, 2)");
        // Danish and Swedish texts of type 1, a Danish one of type 2, and a
        // Danish text for two guests that is no whole-room text.
        db.Exec("INSERT INTO OnlineRoomTypesTranslated (CountryNumber, OnlineRoomTypeNumber, PAX, Text, Description)"
                " VALUES (45, 101, 0, 'Dobbeltværelse', 'Med udsigt'), (46, 101, 0, 'Dubbelrum', 'Med utsikt'),"
                " (45, 101, 2, 'To personer', 'Ikke vist'), (45, 102, 0, 'Enkeltværelse', '')");
        // The names are not in alphabetical order, so a result in key order (3, 5, 9: Meeting,
        // Wedding, Party) can be told from one sorted by name.
        db.Exec("INSERT INTO OnlineBookType (OnLineBookTypeNumber, Name, Number) VALUES"
                " (3, 'Meeting', 1), (5, 'Wedding', 2), (9, 'Party', 3)");
        // Meeting offers parties and weddings; weddings offer parties.
        db.Exec("INSERT INTO OnlineBookTypeXTab (OnlineBookTypeNumber, OnlineBookTypeLinkNumber) VALUES"
                " (3, 9), (3, 5), (5, 9)");
        // Ware 77 has two booking types and ware 78 one; ware 79, asked for in the last test, has
        // none.
        db.Exec(
            "INSERT INTO OnlineBookTypeWareXTab (OnlineBookTypeNumber, WareNumber) VALUES (5, 77), (9, 77), (3, 78)");
    }

    // Gives the first column of the first row, or -1 when the select has no row. A NULL comes out
    // as 0 through toInt, so it looks like a real zero.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Online room type number -> "Text|Description" of a translation select.
    QMap<int, QString> Texts(int ACountry, int AHotel)
    {
        TOnlineRoomTypesFX types;
        // A hotel number of -1 takes the types of every hotel.
        types.SelectWithTranslation(ACountry, AHotel);
        types.Open();
        QMap<int, QString> texts;
        for (; !types.Eof(); types.Next()) {
            // The map would swallow a second row for a type, so this check comes before the
            // assignment. Type 101 has two Danish rows, PAX 0 and PAX 2, and a select that took
            // both would fail here.
            EXPECT_FALSE(texts.contains(types.Properties().OnlineRoomTypeNumber())) << "each type once";
            texts[types.Properties().OnlineRoomTypeNumber()] = types.GetAsString(QStringLiteral("Text"))
                                                               + QLatin1Char('|')
                                                               + types.GetAsString(QStringLiteral("Description"));
        }
        return texts;
    }
};

} // namespace

TEST_F(OnlineTypes, OnlineRoomTypesComeOnceWithTheirTextInTheLanguage)
{
    using M = QMap<int, QString>;
    // The text for two guests, 'To personer', must not take the place of 'Dobbeltværelse'. Type
    // 102 has an empty description, which leaves nothing after the bar.
    EXPECT_EQ(Texts(45, 1),
              (M{{101, QStringLiteral("Dobbeltværelse|Med udsigt")}, {102, QStringLiteral("Enkeltværelse|")}}));
    // Type 102 has no Swedish text but must still come, with both parts empty: a missing
    // translation never removes a type.
    EXPECT_EQ(Texts(46, 1), (M{{101, QStringLiteral("Dubbelrum|Med utsikt")}, {102, QStringLiteral("|")}}));
    EXPECT_EQ(Texts(208, 1), (M{{101, QStringLiteral("|")}, {102, QStringLiteral("|")}})) << "a language without texts";
    EXPECT_EQ(Texts(46, 2), (M{{103, QStringLiteral("|")}}));
    // A QMap gives its keys in ascending order, so this checks which types come and not the order
    // of the rows.
    EXPECT_EQ(Texts(45, -1).keys(), (QList<int>{101, 102, 103})) << "every hotel";
    EXPECT_EQ(Texts(45, 7), M{}) << "a hotel without room types";

    // The shared set is handed out already open and holds the types of both hotels. The last check
    // compares addresses, so a second call must give the same object.
    TOnlineRoomTypesFX& shared = TOnlineRoomTypesFX::Shared();
    EXPECT_TRUE(shared.Active());
    EXPECT_EQ(shared.RecordCount(), 3);
    EXPECT_EQ(&TOnlineRoomTypesFX::Shared(), &shared);
}

TEST_F(OnlineTypes, ATypeIsAddedForTheHotelsFirstRoomType)
{
    TXStateGuard work(QStringLiteral("OnlineTypes.AddType"));
    TOnlineRoomTypesFX types(work.State());
    // Room type 12 is the one to expect: its SortNumber 1 comes before the 2 of room type 11,
    // although 11 is the lower number.
    const int added = types.AddType(1);
    EXPECT_GT(added, 0);
    // The table numbers the new type itself, so the test only asks that the number is positive and
    // none of the three from SetUp.
    EXPECT_TRUE(added < 101 || added > 103) << added;
    // The -1 also means that no row was written: the count at the end is 4, the three types of
    // SetUp and the one added for hotel 1.
    EXPECT_EQ(types.AddType(7), -1) << "a hotel without room types";
    // The selects below go through db and not through this unit, so the commit has to come first.
    work.Commit();
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT RoomTypeNumber FROM OnlineRoomTypes WHERE OnlineRoomTypeNumber = %1").arg(added)),
        12)
        << "by sort number";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypes")), 4);
}

TEST_F(OnlineTypes, NewRowsAndTextsInTheClient)
{
    TOnlineRoomTypesFX types;
    // Before Open the answer is 0, which cannot be taken for a new row's number, since those are
    // negative.
    EXPECT_EQ(types.InsertTypeInClient(), 0) << "not open";
    types.SelectWithTranslation(45, 1);
    types.Open();
    EXPECT_TRUE(types.CheckForDuplicateEntries());
    EXPECT_EQ(types.InsertTypeInClient(), -1);
    EXPECT_EQ(types.InsertTypeInClient(), -2);
    TBasicClient& client = types.Client();
    EXPECT_EQ(client.RecordCount(), 4);
    // The client stands on the row inserted last, and that row's RoomTypeNumber gets the same
    // negative number as its online type. PAX is 0, as for the whole-room texts in SetUp.
    EXPECT_EQ(client.FieldByName(QStringLiteral("RoomTypeNumber")).toInt(), -2);
    EXPECT_EQ(client.FieldByName(QStringLiteral("PAX")).toInt(), 0);
    // Renumbers the row the client stands on, the one inserted as -2. Its RoomTypeNumber stays -2,
    // and from here on the row is found by -20.
    types.UpdateOnlineRoomTypeNumber(-20);
    types.UpdateTypeAndDescription(-20, QStringLiteral("Suite"), QStringLiteral("Stor"));
    types.UpdateTypeAndDescription(102, QStringLiteral("Lille"), QStringLiteral("Ved trappen"));
    // No row has the number 99, so nothing may change; the rows compared below show neither
    // 'Ingen' nor a fifth row.
    types.UpdateTypeAndDescription(99, QStringLiteral("Ingen"), QString());
    QStringList rows;
    for (client.First(); !client.Eof(); client.Next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(client.FieldByName(QStringLiteral("OnlineRoomTypeNumber")).toInt())
                    .arg(client.FieldByName(QStringLiteral("RoomTypeNumber")).toInt())
                    .arg(client.FieldByName(QStringLiteral("Text")).toString());
    // Sorted as text, so the comparison does not depend on where the client places new rows.
    rows.sort();
    // The client numbers its new rows -1, -2, ... as well.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("-1 -1 "), QStringLiteral("-20 -2 Suite"),
                                 QStringLiteral("101 11 Dobbeltværelse"), QStringLiteral("102 12 Lille")}));
    // True means no duplicates: the four rows have room types -1, -2, 11 and 12.
    EXPECT_TRUE(types.CheckForDuplicateEntries());
    // Giving the row with -1 room type 12 makes it clash with online type 102, which already has
    // it.
    client.Locate(QStringLiteral("RoomTypeNumber"), {-1});
    client.Edit();
    client.SetFieldByName(QStringLiteral("RoomTypeNumber"), 12);
    client.Post();
    EXPECT_FALSE(types.CheckForDuplicateEntries()) << "room type 12 twice";
}

TEST_F(OnlineTypes, BookingTypesWithTheirLinksAndCheckedRows)
{
    TOnlineBookTypeFX linked;
    linked.SelectWithLink();
    // The order is set between the select and Open. The rows are compared as a list, so they need
    // a fixed order.
    linked.SetOrderBySQL(QStringLiteral("ORDER BY OnLineBookTypeNumber"));
    linked.Open();
    QStringList rows;
    for (; !linked.Eof(); linked.Next())
        rows << QStringLiteral("%1 [%2] [%3] [%4]")
                    .arg(linked.Properties().Name(), linked.GetAsString(QStringLiteral("OnlineLinkTypes")),
                         linked.GetAsString(QStringLiteral("OnlineLinkTypeKeys")),
                         linked.GetAsString(QStringLiteral("OnlineLinkTypeSaveKeys")));
    // The links come in key order and not in the order they were added: SetUp writes 9 before 5
    // for Meeting, yet the lists read 5,9 and Wedding,Party. Party has no links and still gets its
    // row, with empty lists.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Meeting [Wedding,Party] [5,9] [5,9]"),
                                 QStringLiteral("Wedding [Party] [9] [9]"), QStringLiteral("Party [] [] []")}));

    // Blanks around the numbers are ignored and the answer follows the ordered rows, so ' 9 , 5'
    // gives '5,9' and 'Wedding,Party'. A number no type has, such as 4, or text that is not a list
    // of numbers checks nothing.
    struct Case {
        const char* CSV;
        const char* Keys;
        const char* Names;
    } const cases[] = {
        {"3,9", "3,9", "Meeting,Party"},
        {" 9 , 5", "5,9", "Wedding,Party"},
        {"", "", ""},
        {"3) OR (1=1", "", ""},
        {"4", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CSV);
        TOnlineBookTypeFX types;
        types.SelectWithCSV(QString::fromUtf8(c.CSV));
        types.SetOrderBySQL(QStringLiteral("ORDER BY OnLineBookTypeNumber"));
        types.Open();
        // The CSV marks rows and does not filter them: all three come in every case.
        EXPECT_EQ(types.RecordCount(), 3);
        EXPECT_EQ(types.GetCheckedItemKeys(), QString::fromUtf8(c.Keys));
        EXPECT_EQ(types.GetCheckedItems(), QString::fromUtf8(c.Names));
    }

    TOnlineBookTypeFX hallSetup;
    hallSetup.SelectForHallSetup();
    hallSetup.Open();
    // Counted because the loop alone would also pass on an empty set.
    int rowsSeen = 0;
    for (; !hallSetup.Eof(); hallSetup.Next(), ++rowsSeen)
        EXPECT_FALSE(hallSetup.FieldByName(QStringLiteral("Selected")).toBool());
    EXPECT_EQ(rowsSeen, 3);
}

TEST_F(OnlineTypes, TheBookingTypesOfHallsAndWares)
{
    {
        TXStateGuard work(QStringLiteral("OnlineTypes.Halls"));
        TOnlineBookTypeHallXTabFX::Add(work.State(), 40, 9);
        // Adding the same pair again must neither raise nor write a second row: hall 40 ends with
        // two rows, for 9 and 3.
        TOnlineBookTypeHallXTabFX::Add(work.State(), 40, 9);
        TOnlineBookTypeHallXTabFX::Add(work.State(), 40, 3);
        TOnlineBookTypeHallXTabFX::Add(work.State(), 41, 5);
        TOnlineBookTypeHallXTabFX::Add(work.State(), 42, 5);
        // The row is not committed yet, so Exists gets the unit's state to look inside it.
        EXPECT_TRUE(TOnlineBookTypeHallXTabFX::Exists(40, 9, work.State())) << "its own unit's row";
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineBookTypeHallXTab WHERE HallNumber = 40")), 2);
    EXPECT_TRUE(TOnlineBookTypeHallXTabFX::Exists(40, 3));
    EXPECT_FALSE(TOnlineBookTypeHallXTabFX::Exists(40, 5));
    // The names come quoted and separated by commas. Meeting stands first although its link was
    // added after Party's.
    EXPECT_EQ(TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(40), QStringLiteral("\"Meeting\",\"Party\""));
    EXPECT_EQ(TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(43), QString()) << "a hall without links";
    {
        TXStateGuard work(QStringLiteral("OnlineTypes.HallsRemoved"));
        // Remove takes one pair and leaves hall 40 with Party; RemoveAll clears the whole hall.
        // Hall 42 has the same booking type as hall 41 and must keep it.
        TOnlineBookTypeHallXTabFX::Remove(work.State(), 40, 3);
        TOnlineBookTypeHallXTabFX::RemoveAll(work.State(), 41);
        work.Commit();
    }
    EXPECT_EQ(TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(40), QStringLiteral("\"Party\""));
    EXPECT_EQ(TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(41), QString());
    EXPECT_EQ(TOnlineBookTypeHallXTabFX::GetOnlineBooktypes(42), QStringLiteral("\"Wedding\""));

    // Lists the booking types for a ware as Name=1 when linked and Name=0 when not. No order is
    // set here, so the expected lists rely on the one SelectWithWareNumber gives: 3, 5, 9.
    const auto checked = [](int AWare) {
        TOnlineBookTypeWareXTabFX types;
        types.SelectWithWareNumber(AWare);
        types.Open();
        QStringList names;
        for (; !types.Eof(); types.Next())
            names << types.FieldByName(QStringLiteral("Name")).toString() + QLatin1Char('=')
                         + QString::number(types.FieldByName(QStringLiteral("Checked")).toInt());
        return names;
    };
    EXPECT_EQ(checked(77),
              (QStringList{QStringLiteral("Meeting=0"), QStringLiteral("Wedding=1"), QStringLiteral("Party=1")}));
    EXPECT_EQ(checked(78),
              (QStringList{QStringLiteral("Meeting=1"), QStringLiteral("Wedding=0"), QStringLiteral("Party=0")}));
    // A ware without links still lists the booking types, each unchecked.
    EXPECT_EQ(checked(79),
              (QStringList{QStringLiteral("Meeting=0"), QStringLiteral("Wedding=0"), QStringLiteral("Party=0")}));
}

} // namespace vendrix
