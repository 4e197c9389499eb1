// The reservation search through its controller and manager on the engine under
// test: external references resolved into the reference or nothing searched,
// the cursor on the reference searched, the room search's status, the neighbours
// of a reference, typed texts taken literally, and the consent criterion.

#include "ReservationSearchFixture.h"
#include "customers/CustomerFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/GDPRApproveDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/SegmentsDef.h"
#include "search/SearchReservationXX.h"

namespace vendrix {

namespace {

// The layout name handed to the managers and controllers here. The last test expects to read it
// back as PropSaverName().
const QString kGrid = QStringLiteral("TformSearchResultReservation");

class ResSearchManagerDb : public TReservationSearchTest {
protected:
    // Adds the tables that the external reference and consent tests write to. Tables needed by a
    // single test, such as Segments, are created in that test.
    void SetUp() override
    {
        TReservationSearchTest::SetUp();
        db.CreateTable(OrvantaDef().ExternalReference());
        db.CreateTable(OrvantaDef().ReservationExternalRefXtab());
        db.CreateTable(OrvantaDef().GDPRApprove());
    }
    // A head with its guest, and persons 1..APersons on the head's line.
    void Booking(int AReference, const QString& ALastName, int APersons = 0, int AStatus = rsConfirmed)
    {
        Head(AReference, AStatus);
        Address({AReference, 0, ALastName});
        // Guest 0 is the head's own guest and is written above, so the persons start at 1 and the
        // default of 0 persons leaves the head alone.
        for (int g = 1; g <= APersons; ++g) {
            Res({AReference, g, AStatus});
            // Person 2 of "Group" is named "Group 2". The two arg calls run one after the other,
            // so a last name used with persons must not contain a marker such as %1 itself.
            Address({AReference, g, QStringLiteral("%1 %2").arg(ALastName).arg(g)});
            Link(AReference, g, AReference);
        }
    }
    // Stores one external reference for a person of a booking, with guest 0 for the head. It is
    // committed before the method returns, so that a search with its own transaction can find it.
    void Reference(int AReference, int AGuest, const char* AValue, const char* AQualifier)
    {
        TXStateGuard work(QStringLiteral("ResSearchManagerDb.Reference"));
        TReservationExternalRefXtabMX::Add(work.State(), AReference, AGuest, efgHotelResID, QString::fromLatin1(AValue),
                                           QString::fromLatin1(AQualifier));
        work.Commit();
    }
    // The rows found, each once, sorted.
    static QStringList Found(TReservationMX& AMX) { return Distinct(Rows(*AMX.ReservationDataSet())); }
    // Gives the row under the cursor as "reference/guest", for example "5000/2", without moving
    // the cursor. This is the same form in which a resolved external reference is written into the
    // criteria.
    static QString Current(TReservationMX& AMX)
    {
        TReservationFX& q = *AMX.ReservationDataSet();
        return QStringLiteral("%1/%2").arg(q.GetAsInteger("ReferenceNumber")).arg(q.GetAsInteger("GuestNumber"));
    }
};

// A known confirmation, leg or cancellation is turned into a ReferenceNo before the search: CONF-1
// becomes "1234/1" and CXL-9 becomes "1234/0". One unknown text among several is enough to stop
// the search, even when another one is known.
TEST_F(ResSearchManagerDb, AnUnknownExternalReferenceSearchesNothing)
{
    // The one person gives the booking two rows, 1234/0 and 1234/1, so the cursor check can tell
    // the person referred to from the head.
    Booking(1234, "Known", 1);
    Reference(1234, 1, "CONF-1", "CONFIRMATION");
    Reference(1234, 1, "LEG-1", "LEG");
    Reference(1234, 0, "CXL-9", "CANCEL");
    using C = TSearchReservationCriteria;
    const struct {
        const char* Name;
        std::function<void(C&)> Set;
        bool Found;
        // Serves as the expected ReferenceNo and, when something is found, as the expected cursor
        // row. It is empty for the failing cases.
        QString Reference;
    } cases[] = {
        {"confirmation", [](C& c) { c.SetCRSConfirmation("CONF-1"); }, true, "1234/1"},
        {"confirmation and leg",
         [](C& c) {
             c.SetCRSConfirmation("CONF-1");
             c.SetCRSLegNo("LEG-1");
         },
         true, "1234/1"},
        {"leg", [](C& c) { c.SetCRSLegNo("LEG-1"); }, true, "1234/1"},
        {"cancellation", [](C& c) { c.SetCRSCancellation("CXL-9"); }, true, "1234/0"},
        {"unknown confirmation", [](C& c) { c.SetCRSConfirmation("NONE"); }, false, ""},
        {"known confirmation, unknown cancellation",
         [](C& c) {
             // CONF-1 alone would resolve to "1234/1". Together with an unknown cancellation
             // ReferenceNo has to stay empty, so no half result is left in the criteria.
             c.SetCRSConfirmation("CONF-1");
             c.SetCRSCancellation("NONE");
         },
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSearchReservationXX xx(false, kGrid, RecentReservationFind);
        // Switched on before the reload, so that the check for false below shows that the failed
        // reload switched it off.
        xx.SetEditable(true);
        c.Set(*xx.MX()->Criteria());
        // The criteria have to be set on the controller's manager before this call, which resolves
        // them and runs the search. Its result and CRSNotFound are opposites in these cases.
        EXPECT_EQ(xx.ReloadData(), c.Found);
        EXPECT_EQ(xx.MX()->CRSNotFound, !c.Found);
        EXPECT_EQ(xx.MX()->Criteria()->ReferenceNo, c.Reference);
        if (c.Found) {
            EXPECT_EQ(Current(*xx.MX()), c.Reference) << "the cursor on the person referred to";
            EXPECT_TRUE(xx.Editable());
        } else {
            EXPECT_FALSE(xx.Editable()) << "nothing found";
            EXPECT_FALSE(xx.MX()->ReservationDataSet()->Active()) << "no search was run";
            // An inactive data set alone could also mean a statement that was prepared but not
            // opened. The empty SQL shows that none was built.
            EXPECT_EQ(xx.MX()->ReservationDataSet()->SelectSQL().Count(), 0) << "no search was run";
        }
    }
}

// The counterpart of the test above: with ReturnSpec set, the same unknown confirmation "NONE"
// neither stops the search nor fills ReferenceNo. The last name alone decides, so 1300 is found
// and 1234 is not.
TEST_F(ResSearchManagerDb, WithRoomLineColumnsTheExternalReferencesAreNotResolved)
{
    Booking(1234, "Known");
    Booking(1300, "Other");
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    mx.Criteria()->ReturnSpec = true;
    mx.Criteria()->SetCRSConfirmation("NONE");
    mx.Criteria()->SetLastName("Other");
    EXPECT_TRUE(mx.RefreshData());
    EXPECT_FALSE(mx.CRSNotFound);
    EXPECT_EQ(mx.Criteria()->ReferenceNo, "");
    EXPECT_EQ(Found(mx), QStringList{"1300/0"});
    // ReturnSpec adds the room-line columns to the result; SpecArrivalDate stands for them here.
    EXPECT_TRUE(mx.ReservationDataSet()->FieldExists("SpecArrivalDate"));
}

// A search for 5000 also returns its neighbour 5001, so where the cursor stands is a result of its
// own. On a first search it goes to the reference typed, and on a reload the row that was current
// wins.
TEST_F(ResSearchManagerDb, TheCursorGoesToTheReferenceSearchedAndStaysOnTheCurrentRow)
{
    Booking(5000, "Group", 3);
    Booking(5001, "Next", 1);
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    const struct {
        const char* Text;
        QString Current;
    } cases[] = {{"5000/2", "5000/2"}, {" 5001 / 1 ", "5001/1"}, {"5001", "5001/0"}, {"5000", "5000/0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new manager has no current row to keep, so the cursor can only follow the typed
        // reference. The manager declared above is left for the reload part.
        TReservationMX fresh(nullptr, kGrid, recentReservations, -1);
        fresh.Criteria()->SetReferenceNo(QString::fromLatin1(c.Text));
        ASSERT_TRUE(fresh.RefreshData());
        EXPECT_EQ(Current(fresh), c.Current);
    }
    mx.Criteria()->SetReferenceNo("5000/2");
    ASSERT_TRUE(mx.RefreshData());
    // Moves to a row other than the one searched; the values follow the order of the field names.
    // It can be located because 5001 is within the neighbours shown for 5000.
    ASSERT_TRUE(mx.ReservationDataSet()->LocateX("ReferenceNumber;GuestNumber", {5001, 1}));
    // The new text would lead to 5000/0 on a first search. The cursor stays on 5001/1 instead,
    // because that row is in the new result too.
    mx.Criteria()->SetReferenceNo("5000");
    ASSERT_TRUE(mx.RefreshData());
    EXPECT_EQ(Current(mx), "5001/1") << "the row current before the reload";
}

// The test sets no status itself: the refresh puts rsInhouse into StatusSet because a room is
// searched.
TEST_F(ResSearchManagerDb, ARoomSearchAsksForInHouseGuests)
{
    // 11 is the room's key and 101 its number. The line stores the key, while the criterion takes
    // the number.
    Room(11, 101);
    Booking(1001, "Inside", 0, rsInhouse);
    Booking(1002, "Booked", 0, rsConfirmed);
    // Without a WHERE clause both bookings are put into the same room. The room alone would
    // therefore find 1001 and 1002, and only the status leaves 1002 out.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 11");
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    mx.Criteria()->RoomNumber = 101;
    EXPECT_TRUE(mx.RefreshData());
    EXPECT_EQ(mx.Criteria()->StatusSet, TReservationStatusSet{rsInhouse});
    EXPECT_EQ(Found(mx), QStringList{"1001/0"});
}

// A search for 5000 shows the references from 25 below to 25 above it. ResultMode 1 leaves the
// reference alone.
TEST_F(ResSearchManagerDb, AReferenceShowsItsNeighboursUnlessSerialsAreSearched)
{
    // The bookings lie on and just outside both ends of the range: 4975 and 5025 are still shown,
    // 4974 and 5026 are not.
    for (int reference : {4974, 4975, 5000, 5025, 5026})
        Booking(reference, QStringLiteral("Guest%1").arg(reference));
    const struct {
        quint8 Mode;
        QStringList Found;
    } cases[] = {{0, {"4975/0", "5000/0", "5025/0"}}, {1, {"5000/0"}}};
    for (const auto& c : cases) {
        TReservationMX mx(nullptr, kGrid, recentReservations, -1);
        mx.Criteria()->SetReferenceNo("5000");
        mx.Criteria()->ResultMode = c.Mode;
        EXPECT_TRUE(mx.RefreshData());
        // Read before the rows are collected, so the check does not depend on where Found() leaves
        // the cursor.
        EXPECT_EQ(Current(mx), "5000/0") << "on the reference searched";
        EXPECT_EQ(Found(mx), c.Found) << int(c.Mode);
    }
}

// The names are chosen so that a character wrongly taken as a pattern would find a row too many.
// As an SQL wildcard the percent sign in "O'Br%en" would also match "O'Brien", and the underscore
// in "Br_wn" would also match "Brown". Only the star and the question mark work as wildcards for
// the user.
TEST_F(ResSearchManagerDb, TypedTextsAreTakenLiterallyAndEmptyNumbersFilterNothing)
{
    Booking(701, "O'Br%en");
    Booking(702, "O'Brien");
    Booking(703, "OXBrXen");
    Booking(704, "Br_wn");
    Booking(705, "Brown");
    using C = TSearchReservationCriteria;
    const struct {
        const char* Name;
        std::function<void(C&)> Set;
        QStringList Found;
    } cases[] = {
        {"quote and percent", [](C& c) { c.SetLastName("O'Br%en"); }, {"701/0"}},
        {"quote", [](C& c) { c.SetLastName("O'Brien"); }, {"702/0"}},
        {"underscore", [](C& c) { c.SetLastName("Br_wn"); }, {"704/0"}},
        {"a star is any run", [](C& c) { c.SetLastName("O*en"); }, {"701/0", "702/0", "703/0"}},
        {"a question mark is one character", [](C& c) { c.SetLastName("Br?wn"); }, {"704/0", "705/0"}},
        {"no cancellation number, no country",
         [](C& c) {
             c.SetLastName("Br?wn");
             // -1 in both numbers must filter nothing, so this row expects the same two bookings
             // as "Br?wn" alone.
             c.CancellationNumber = -1;
             c.CountryID = -1;
         },
         {"704/0", "705/0"}},
    };
    for (const auto& c : cases) {
        TReservationMX mx(nullptr, kGrid, recentReservations, -1);
        c.Set(*mx.Criteria());
        // RefreshData() returns whether rows were found, so the expected result follows from the
        // list.
        EXPECT_EQ(mx.RefreshData(), !c.Found.isEmpty()) << c.Name;
        EXPECT_EQ(Found(mx), c.Found) << c.Name;
    }
}

// No search is run here: the manager is only asked for its column list, first the default one and
// then the one set by the test.
TEST_F(ResSearchManagerDb, WithoutASavedLayoutTheDefaultColumnsAreSelected)
{
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    const QString list = mx.VisibleFieldNames(kGrid);
    // The list has a semicolon at both ends as well as between the names. That is why the checks
    // search for ";GroupName;", which cannot match a part of a longer column name.
    EXPECT_TRUE(list.startsWith(";Hotel;ReferenceNumber;GuestNumber;")) << list.toStdString();
    EXPECT_TRUE(list.endsWith(";DoAnonymize;")) << list.toStdString();
    EXPECT_FALSE(list.contains(";AltResNo;")) << "not shown at first";
    EXPECT_FALSE(list.contains(";GroupName;")) << "not shown at first";
    mx.SetVisibleFieldNames(";Room;");
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), ";Room;");
}

// HotelNumber is selected when the Hotel column is shown and a hotel is chosen; either one alone
// is not enough. The place of Hotel in the list makes no difference, and a selection of one blank
// counts as none.
TEST_F(ResSearchManagerDb, TheHotelColumnComesOnlyWithAHotelSelected)
{
    Booking(1234, "Known");
    const struct {
        const char* Visible;
        const char* Hotels;
        bool Column;
    } cases[] = {
        {";Hotel;ReferenceNumber;", "", false},
        {";ReferenceNumber;Hotel;", " ", false},
        {";Hotel;ReferenceNumber;", "1", true},
        {";ReferenceNumber;", "1", false},
    };
    for (const auto& c : cases) {
        TReservationMX mx(nullptr, kGrid, recentReservations, -1);
        mx.SetVisibleFieldNames(QString::fromLatin1(c.Visible));
        mx.Criteria()->HotelNumbersSelected = QString::fromLatin1(c.Hotels);
        mx.Criteria()->SetLastName("Known");
        // The result is not checked, because only the columns selected matter here and not whether
        // a row matches the hotel.
        mx.RefreshData();
        EXPECT_EQ(mx.ReservationDataSet()->FieldExists("HotelNumber"), c.Column)
            << c.Visible << " [" << c.Hotels << "]";
    }
}

// The hotel column names each row's hotel: the room's hotel, the booked type's
// for a line without a room. The same manager searched with other columns keeps
// the name on the hotel number, and drops the column once no hotel is selected.
TEST_F(ResSearchManagerDb, TheHotelColumnNamesEachRowsHotel)
{
    // Hotels are customers of the kind ctHotelKind, so each name is stored as LastName beside its
    // hotel number: 101 is hotel 1 and 102 is hotel 2.
    for (const auto& [customer, hotel, name] : {std::tuple{101, 1, "Harbour Hotel"}, std::tuple{102, 2, "Fjord Hotel"}})
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
                " MarkAsDeleted) VALUES (:c, :k, :h, :n, 0, 0)",
                P({{"c", customer}, {"k", int(ctHotelKind)}, {"h", hotel}, {"n", QString::fromLatin1(name)}}));
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type) VALUES (7, 2, 'DBL')");
    // Done after the inserts and before the first search, so that hotels shared from earlier do
    // not stand in for the two names just written.
    TCustomerFX::ResetSharedHotels();
    Booking(1234, "Known");
    // This line gets no room, only type 7, which belongs to hotel 2. Its hotel can therefore only
    // come from the booked type, giving "Fjord Hotel".
    db.Exec("UPDATE ReservationRoomline SET BookedTypeNumber = 7 WHERE LINENUMBER = 1234");
    Room(11, 101, 1);
    Booking(1240, "Known");
    // Room 11 was created in hotel 1, so this booking takes "Harbour Hotel" from its room.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 11 WHERE LINENUMBER = 1240");
    // The order of the steps matters, since one manager runs through them. The second moves the
    // Hotel column to another place, the third has to drop it again, and the fourth has to bring
    // it back. Selecting hotel 2 alone also filters the rows, so 1240 disappears.
    const struct {
        const char* Visible;
        const char* Hotels;
        QStringList Rows; // reference=hotel, by reference
    } steps[] = {
        {";Hotel;ReferenceNumber;", "1,2", {"1234=Fjord Hotel", "1240=Harbour Hotel"}},
        {";CompanyName;AgencyName;Hotel;", "1,2", {"1234=Fjord Hotel", "1240=Harbour Hotel"}},
        {";Hotel;ReferenceNumber;", "", {"1234=-", "1240=-"}},
        {";ReferenceNumber;Hotel;", "2", {"1234=Fjord Hotel"}},
    };
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    for (const auto& step : steps) {
        mx.SetVisibleFieldNames(QString::fromLatin1(step.Visible));
        mx.Criteria()->HotelNumbersSelected = QString::fromLatin1(step.Hotels);
        mx.Criteria()->SetLastName("Known");
        ASSERT_TRUE(mx.RefreshData()) << step.Visible;
        TReservationFX& q = *mx.ReservationDataSet();
        QStringList rows;
        // A missing column is written as "-", which keeps it apart from a column that is there but
        // holds no name.
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1=%2")
                        .arg(q.GetAsInteger("ReferenceNumber"))
                        .arg(q.FieldExists("Hotel") ? q.FieldByName("Hotel").toString() : QStringLiteral("-"));
        // Sorting as text gives the order of the references here, because they all have four
        // digits.
        rows.sort();
        EXPECT_EQ(rows, step.Rows) << step.Visible << " [" << step.Hotels << "]";
    }
}

// The shown number columns carry their names: the room's own number (not its
// key), the type's short name, the allotment's, segment's and point of sale's
// names. A row without them shows no name (no room: 0); a search showing none of
// them selects none.
TEST_F(ResSearchManagerDb, TheShownNumberColumnsCarryTheirNames)
{
    const TOrvantaDef& c = OrvantaDef();
    // The tables have to exist before the inserts below. Pointers are listed because an
    // initializer list cannot hold references.
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&c.Segments(), &c.Allotments(), &c.PointOfSales()})
        db.CreateTable(*def);
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type) VALUES (7, 1, 'DBL')");
    db.Exec("INSERT INTO Segments (Number, Text) VALUES (4, 'Leisure')");
    db.Exec("INSERT INTO Allotments (AllotmentNumber, Name) VALUES (9, 'Spring fair')");
    db.Exec("INSERT INTO PointOfSales (Number, Text) VALUES (3, 'Web')");
    // The key 11 and the number 305 differ on purpose: a result of "11" in the Room column would
    // mean that the key is shown instead of the number.
    Room(11, 305, 1, 7);
    Booking(1234, "Known");
    // The five values sit in three tables: room and type on the room line, segment and point of
    // sale in Reservations, and the allotment in ReservationMain. Booking 1240 gets none of them,
    // so it shows whether a row without these values stays in the result.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 11, BookedTypeNumber = 7 WHERE LINENUMBER = 1234");
    db.Exec("UPDATE Reservations SET MARKETSEGMENT = 4, POINTOFSALE = 3 WHERE ReferenceNumber = 1234");
    db.Exec("UPDATE ReservationMain SET AllotmentNumber = 9 WHERE REFERENCENUMBER = 1234");
    Booking(1240, "Known");
    const QString visible = QStringLiteral(";ReferenceNumber;Room;RoomType;Allotment;Segment;POS;");
    TReservationMX mx(nullptr, kGrid, recentReservations, -1);
    mx.SetVisibleFieldNames(visible);
    mx.Criteria()->SetLastName("Known");
    // Reads the manager's data set anew on each call and leaves its cursor behind the last row.
    // Each row becomes "reference/guest=" and the five names joined by "|", with "-" for a column
    // that was not selected.
    const auto rows = [&] {
        TReservationFX& q = *mx.ReservationDataSet();
        QStringList found;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList names;
            for (const char* name : {"Room", "RoomType", "Allotment", "Segment", "POS"})
                names << (q.FieldExists(name) ? q.FieldByName(name).toString() : QStringLiteral("-"));
            found << QStringLiteral("%1/%2=").arg(q.GetAsInteger("ReferenceNumber")).arg(q.GetAsInteger("GuestNumber"))
                         + names.join(QLatin1Char('|'));
        }
        found.sort();
        return found;
    };
    ASSERT_TRUE(mx.RefreshData());
    // In "1240/0=0||||" the room is 0 and the four names after it are empty. There is no "-", so
    // the columns are present although the row has nothing to show in them.
    EXPECT_EQ(rows(), (QStringList{"1234/0=305|DBL|Spring fair|Leisure|Web", "1240/0=0||||"}));
    mx.SetVisibleFieldNames(";ReferenceNumber;");
    ASSERT_TRUE(mx.RefreshData());
    // The second search shows the reference alone, so the name columns of the first one must be
    // gone from the same manager. Room is not checked here.
    for (const char* name : {"RoomType", "Allotment", "Segment", "POS"})
        EXPECT_FALSE(mx.ReservationDataSet()->FieldExists(name)) << name;
}

// SetGDPRApproveType() also looks the kind up in GDPRApprove. A kind with IncludedInCommonTerms 1
// is covered by the general approval and gives ynYes, one with 0 gives ynNo.
TEST_F(ResSearchManagerDb, TheConsentKindTellsWhetherAPersonalConsentIsNeeded)
{
    db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, IncludedInCommonTerms,"
                           " EnableForSendDataCheck) VALUES ('News', 'News', %1, 0, 1)")
                .arg(int(TGDPRatNewsLetter)));
    db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, IncludedInCommonTerms,"
                           " EnableForSendDataCheck) VALUES ('Terms', 'Terms', %1, 1, 1)")
                .arg(int(TGDPRatKVB)));
    const struct {
        TGDPRApproveType Type;
        // The third kind has no row in the table and also gives ynNo, not the ynUndefined that a
        // new object starts with.
        TYesNo General;
    } cases[] = {{TGDPRatNewsLetter, ynNo}, {TGDPRatKVB, ynYes}, {TGDPRatLoopon, ynNo}};
    for (const auto& c : cases) {
        TSearchReservationCriteria criteria;
        criteria.SetGDPRApproveType(c.Type);
        EXPECT_EQ(criteria.GDPRApproveType, c.Type);
        EXPECT_EQ(criteria.GDPRIsGeneralApprovementSet, c.General) << int(c.Type);
    }
}

// The constructors without a layout name and object type compile but refuse at run time with a
// fixed message. The full constructor then hands its arguments on to the manager it creates.
TEST_F(ResSearchManagerDb, TheControllersShortConstructorsRaise)
{
    for (bool transaction : {false, true}) {
        try {
            if (transaction)
                TSearchReservationXX refused(true);
            else
                TSearchReservationXX refused;
            // FAIL() ends the whole test function, so the checks of the full constructor are not
            // reached if a short one succeeds.
            FAIL() << "no error";
        } catch (const EOrvantaException& e) {
            // The text is compared in full, so a change to the message has to be made here as
            // well.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "TSearchReservationXX.Create: Use new constructor with transaction parameter!");
        }
    }
    TSearchReservationXX xx(false, kGrid, RecentReservationCopy);
    // The manager works on the controller's own state, so both share one transaction.
    EXPECT_EQ(xx.MX()->State(), xx.State());
    EXPECT_EQ(xx.MX()->PropSaverName(), kGrid);
    EXPECT_EQ(xx.MX()->ObjectType(), RecentReservationCopy);
    // The controller was given no subtype, and the manager reports this as -1.
    EXPECT_EQ(xx.MX()->RecentObjectSubType(), -1);
}

} // namespace

} // namespace vendrix
