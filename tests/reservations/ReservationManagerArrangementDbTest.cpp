// The arrangement update after a stay change on reservation 500, against a fake
// that records each period's request: what the periods before and now were and
// which products they send.

#include "ReservationManagerFixture.h"
#include "reservations/ReservationArrangements.h"

#include <array>

namespace vendrix {

namespace {

// Stands in for the arrangement service and only records, so the tests can check what
// TReservationMX::UpdateArrangement asks for without anything being generated. A test installs it,
// changes a stored stay, loads the manager and passes the earlier stay as a TOldStay. The manager
// combines that with the loaded rows into requests, which end up here both as short texts and as
// full parameters.
class TRecordingArrangements : public TNoReservationArrangements {
public:
    // One text per request, as day:old>new. Period 2 going from product 12 to none reads "2:12>0".
    QStringList Requests;
    // Whole copies of the parameters, since the reference passed in belongs to the caller and may
    // not outlive the call.
    QList<TGenerateArrangementParams> Params;
    void GenerateArrangement(TGenerateArrangementParams& AParams) override
    {
        Requests << QStringLiteral("%1:%2>%3")
                        .arg(AParams.WhichDay)
                        .arg(AParams.Old_ProductNumber)
                        .arg(AParams.New_ProductNumber);
        Params << AParams;
    }
};

QString Moment(const QDateTime& AValue)
{
    return AValue.toString(QStringLiteral("MMdd HH:mm"));
}

} // namespace

class ReservationManagerArrangement : public TReservationManagerTest {};

TEST_F(ReservationManagerArrangement, EachPeriodIsSentWithItsStayBeforeAndNow)
{
    auto recording = std::make_shared<TRecordingArrangements>();
    // The test keeps its own shared pointer to the installed object, which is how it reads the
    // records later.
    TReservationArrangements::Install(recording);
    const QDateTime oldStart(QDate(2024, 5, 1), QTime(14, 0));
    const QDateTime oldEnd(QDate(2024, 5, 6), QTime(11, 0));
    const struct {
        const char* Name;
        const char* Setup; // on line 2 (guest 0) or guest 1's row
        int Guest;
        int Line;
        // Cases that give four values leave Day2 at zero. Day2 decides how a lost second product
        // is sent: with 0 before, product 12 becomes 0 in period 2 alone; with 3 before, periods 2
        // to 4 are each sent with -2, even where the old product was 0.
        std::array<int, 5> Old; // products 1 to 4 and Day2 before
        int NewProduct;
        QStringList Requests;
        int RoomType;
    } cases[] = {
        {"a single period shortened from 5 to 3 nights",
         "UPDATE ReservationRoomline SET DepartureDate = '20240504', ProductNumber2 = NULL, ProductNumber3 = NULL,"
         " ProductNumber4 = NULL WHERE LINENUMBER = 2",
         0,
         2,
         {1, 0, 0, 0},
         1,
         {"1:1>1"},
         12},
        {"a person without a second product",
         "UPDATE Reservations SET ProductNumber2 = NULL WHERE ReferenceNumber = 500 AND GuestNumber = 1",
         1,
         4,
         {11, 0, 0, 0},
         11,
         {"1:11>11"},
         12},
        {"a line's emptied second product",
         "UPDATE ReservationRoomline SET ProductNumber2 = NULL, ProductNumber3 = NULL, ProductNumber4 = NULL"
         " WHERE LINENUMBER = 2",
         0,
         2,
         {1, 12, 0, 0, 0},
         1,
         {"1:1>1", "2:12>0"},
         12},
        {"a second period that is gone",
         "UPDATE ReservationRoomline SET ProductNumber2 = NULL, ProductNumber3 = NULL, ProductNumber4 = NULL"
         " WHERE LINENUMBER = 2",
         0,
         2,
         {1, 12, 0, 0, 3},
         1,
         {"1:1>1", "2:12>-2", "3:0>-2", "4:0>-2"},
         12},
        {"-2 on a line is sent for every period",
         "",
         0,
         2,
         {1, 2, 3, 4},
         -2,
         {"1:1>-2", "2:2>-2", "3:3>-2", "4:4>-2"},
         12},
        {"an allocated room sends its own type",
         "UPDATE ReservationRoomline SET BookedTypeNumber = 12, ProductNumber2 ="
         " NULL, ProductNumber3 = NULL, ProductNumber4 = NULL WHERE LINENUMBER = 1",
         0,
         1,
         {1, 0, 0, 0},
         1,
         {"1:1>1"},
         11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One recorder serves all the cases, so the requests of the case before have to go first.
        recording->Requests.clear();
        recording->Params.clear();
        if (*c.Setup)
            db.Exec(QLatin1String(c.Setup));
        // Loaded after the setup statement, so that the manager works on the changed row and not
        // on the fixture's original one.
        TReservationMX& manager = Load();
        TReservationMX::TOldStay old;
        old.ProductNumber = c.Old[0];
        old.ProductNumber2 = c.Old[1];
        old.ProductNumber3 = c.Old[2];
        old.ProductNumber4 = c.Old[3];
        old.Day2 = c.Old[4];
        old.StartDate = oldStart;
        old.EndDate = oldEnd;
        old.Adults = 2;
        manager.UpdateArrangement(500, c.Guest, old, c.NewProduct, 2, c.Line, {}, 1);
        unit->Rollback();
        EXPECT_EQ(recording->Requests, c.Requests);
        // An ASSERT because first() on an empty list is undefined. A failure here ends the test
        // and skips the remaining cases.
        ASSERT_FALSE(recording->Params.isEmpty());
        EXPECT_EQ(recording->Params.first().RoomTypeNumber, c.RoomType);
        EXPECT_EQ(Moment(recording->Params.first().MainResArrival), QStringLiteral("0501 14:00"));
    }
}

TEST_F(ReservationManagerArrangement, TheShortenedStaysDatesAndAnUnknownGuest)
{
    auto recording = std::make_shared<TRecordingArrangements>();
    TReservationArrangements::Install(recording);
    db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240504', ProductNumber2 = NULL, ProductNumber3 = NULL,"
            " ProductNumber4 = NULL WHERE LINENUMBER = 2");
    TReservationMX& manager = Load();
    TReservationMX::TOldStay old;
    old.ProductNumber = 1;
    old.Adults = 2;
    old.StartDate = QDateTime(QDate(2024, 5, 1), QTime(14, 0));
    old.EndDate = QDateTime(QDate(2024, 5, 6), QTime(11, 0));
    manager.UpdateArrangement(500, 0, old, 1, 2, 2, {}, 1);
    ASSERT_EQ(recording->Params.size(), 1);
    // A reference into the recorder's list. It stays valid because only Requests is cleared
    // further down, not Params.
    const TGenerateArrangementParams& p = recording->Params.first();
    EXPECT_EQ(Moment(p.Old_StartDate) + " - " + Moment(p.Old_EndDate), QStringLiteral("0501 14:00 - 0506 11:00"));
    // The new period comes from the stored line, whose departure was moved to 4 May, while the old
    // one repeats the TOldStay passed in.
    EXPECT_EQ(Moment(p.New_StartDate) + " - " + Moment(p.New_Enddate), QStringLiteral("0501 14:00 - 0504 11:00"));
    EXPECT_EQ(p.New_Pieces, 1);
    EXPECT_FALSE(p.FromNamelist);

    recording->Requests.clear();
    // Written as try and catch because the message is checked too. ADD_FAILURE covers the case
    // that the call returns normally.
    try {
        manager.UpdateArrangement(500, 9, old, 1, 2, 2, {}, 1);
        ADD_FAILURE() << "an unknown guest must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error, Guest: 9 NOT FOUND IN DataSet"));
    }
    // The guest has to be looked up before the first request goes out, otherwise an error would
    // leave part of the periods sent.
    EXPECT_TRUE(recording->Requests.isEmpty()) << "nothing is sent";
    unit->Rollback();
}

} // namespace vendrix
