// The tables overview's rules without its window: the status letters, the
// choices, the day's reload with its tree state, the refresh that waits for the
// idle moment, and the row actions (new booking, check-in, folio) with the
// messages they give, on the restaurant's fixture day.

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "restaurant/Table.h"
#include "restaurant/TableChairXX.h"
#include "restaurant/TablesXX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QTimer>

namespace vendrix {

namespace {

class TablesOverview : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        Tables = std::make_unique<TTable>();
        XX.SetTableController(Tables.get());
        XX.SetDay(QDate(2026, 3, 1));
        XX.SetStatusText(QStringLiteral("CGPTWI"));
        // A walk-in books at the clock's time: before the day start it would fall on the next day.
        XX.Now = [] { return QTime(19, 30); };
        XX.OnShowReservation = [this](const TTableReservationRequest& ARequest) { Requests << ARequest; };
        XX.OnOpenFolio = [this] { Opened << XX.Selection(); };
    }

    // The row of the upper list of that table and chair; -1 when none.
    int RowOf(int ATable, int AChair = 0)
    {
        TRowSet& list = Table().List();
        for (int row = 0; row < list.RecordCount(); ++row)
            if (list.ValueInRow(row, list.FieldIndex(QStringLiteral("ConferenceRoomNumber"))).toInt() == ATable
                && list.ValueInRow(row, list.FieldIndex(QStringLiteral("ChairNumber"))).toInt() == AChair)
                return row;
        return -1;
    }
    QVariant ListValue(int ARow, const char* AField)
    {
        return Table().List().ValueInRow(ARow, Table().List().FieldIndex(QLatin1String(AField)));
    }
    void SetLineStatus(int ALine, int AStatus)
    {
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET TableStatus = %1 WHERE ReservationConfLineNumber "
                               "= %2")
                    .arg(AStatus)
                    .arg(ALine));
    }

    TMessageRecorder Prompter;
    // Made once the database is there: it reads its settings.
    std::unique_ptr<TTable> Tables;
    TTable& Table() { return *Tables; }
    TTablesXX XX;
    QList<TTableReservationRequest> Requests;
    QList<TTablesSelection> Opened;
};

} // namespace

TEST_F(TablesOverview, TablesOverviewStatusLettersAreTypedParsedAndAddedByTheSearchStatus)
{
    EXPECT_EQ(TTablesXX::StatusLetters(), QStringLiteral("CPGWTIOXNN"));
    struct TKey {
        const char* Text;
        char Key;
        char Result; // 0: swallowed
    };
    const TKey keys[] = {{"", 'c', 'C'}, {"G", 'c', 'C'}, {"C", 'c', 0},   {"C", 'C', 0},
                         {"", '5', 0},   {"", 'z', 0},    {"", 'o', 'O'},  {"", 'x', 'X'},
                         {"", 'n', 'N'}, {"CGP", 'p', 0}, {"", '\b', '\b'}};
    for (const TKey& k : keys) {
        SCOPED_TRACE(std::string(k.Text) + " + " + k.Key);
        const QChar result = TTablesXX::StatusKey(QLatin1String(k.Text), QLatin1Char(k.Key));
        EXPECT_EQ(result, k.Result ? QChar(QLatin1Char(k.Result)) : QChar());
    }
    struct TParse {
        const char* Text;
        TReservationStatusSet Statuses;
    };
    const TParse parses[] = {{"CGPTW", {rsConfirmed, rsGuaranteed, rsProvisional, rsTentative, rsWaitinglist}},
                             {"N", {rsNoShow}},
                             {"x1 i", {rsCancelled, rsInhouse}},
                             {"", {}}};
    for (const TParse& p : parses) {
        SCOPED_TRACE(p.Text);
        EXPECT_EQ(TTablesXX::ParseStatusLetters(QLatin1String(p.Text)), p.Statuses);
    }

    TTablesXX fresh;
    EXPECT_EQ(fresh.StatusText(), QStringLiteral("CGPTW"));
    fresh.SetSearchStatus({rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse});
    EXPECT_EQ(fresh.StatusText(), QStringLiteral("CGPTWI"));
    fresh.SetSearchStatus({rsConfirmed});
    EXPECT_EQ(fresh.StatusText(), QStringLiteral("CGPTWI")) << "no letter is removed";
    EXPECT_TRUE(fresh.StatusSet().Contains(rsInhouse));
}

TEST_F(TablesOverview, TablesOverviewChoicesGiveTheHotelTypeAndSeatingFilters)
{
    XX.Hotels = {{QStringLiteral("Main"), 1, false}, {QStringLiteral("Annex"), 2, false}};
    XX.TableTypes = {{QStringLiteral("T"), 3, false}, {QStringLiteral("B"), 5, false}};
    XX.Seatings = {{QStringLiteral("Early"), 1, false}, {QStringLiteral("Late"), 2, false}};
    EXPECT_EQ(XX.HotelNumberCSV(), QStringLiteral("-1"));
    EXPECT_EQ(XX.TypeNumbersCSV(), QString());
    EXPECT_TRUE(XX.TypeMatch(3) && XX.TypeMatch(99)) << "no type ticked: every type matches";
    EXPECT_EQ(XX.SeatingCSV(), QString()) << "no seating ticked";
    XX.Seatings[1].Checked = true;
    EXPECT_EQ(XX.SeatingCSV(), QStringLiteral("2"));
    XX.Seatings[0].Checked = true;
    EXPECT_EQ(XX.SeatingCSV(), QString()) << "every seating ticked";
    XX.TableTypes[1].Checked = true;
    EXPECT_EQ(XX.TypeNumbersCSV(), QStringLiteral("5"));
    EXPECT_TRUE(XX.TypeMatch(5));
    EXPECT_FALSE(XX.TypeMatch(3));
    XX.Hotels[0].Checked = XX.Hotels[1].Checked = true;
    EXPECT_EQ(XX.HotelNumberCSV(), QStringLiteral("1,2"));
    EXPECT_EQ(XX.GetHotelNumber(QStringLiteral("Annex")), 2);
    EXPECT_EQ(XX.GetHotelNumber(QStringLiteral("Main")), -1) << "the search starts at the second hotel";
    XX.Hotels.removeLast();
    EXPECT_EQ(XX.GetHotelNumber(QStringLiteral("Main")), -1) << "fewer than two hotels";
}

TEST_F(TablesOverview, TablesOverviewAPastDayShowsItsOutOfHouseBookings)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "12:00", "20260301", "13:00");
    SetLineStatus(40, rsInhouse);
    SetLineStatus(41, rsOutOfHouse);
    struct TCase {
        const char* What;
        QDate Today;
        bool OutOfHouse;
    };
    const TCase cases[] = {{"the day is today", QDate(2026, 3, 1), false},
                           {"the day is past", QDate(2026, 3, 2), true},
                           {"the day is ahead", QDate(2026, 2, 28), false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        XX.Today = [c] { return c.Today; };
        EXPECT_EQ(XX.LoadStatuses(XX.Day()).Contains(rsOutOfHouse), c.OutOfHouse);
        XX.LoadData();
        EXPECT_EQ(ListValue(RowOf(301), "ReservationConfLineNumber").toInt(), 40);
        EXPECT_EQ(ListValue(RowOf(302), "ReservationConfLineNumber").toInt(), c.OutOfHouse ? 41 : 0);
    }
}

TEST_F(TablesOverview, TablesOverviewTheTreeStateAndTheGroupSumsSurviveAReload)
{
    db.Exec(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber,"
                           " ResourceType, SortNumber) VALUES (5, 'B', 'Bar', 1, %1, 3)")
                .arg(int(htrtTable)));
    AddHall(305, 5, 5, 1, 0);
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00", 1, 2);
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00", 1, 3);
    XX.LoadData();
    ASSERT_EQ(XX.Groups().size(), 2);
    EXPECT_EQ(XX.Groups()[0].Type, QStringLiteral("B"));
    EXPECT_EQ(XX.Groups()[1].Type, QStringLiteral("T"));
    // Recounted: 2 + 1 and 3 + 1 guests at the T tables, no open folio, no balance.
    EXPECT_EQ(XX.GroupCaption(1), QStringLiteral("T. Balance: 0. Pax: 7. Open: 0"));
    EXPECT_EQ(XX.GroupCaption(1, true), QStringLiteral("T. Pax: 7. Open: 0"));
    EXPECT_EQ(XX.GroupCaption(1, false, true), QStringLiteral("T. Balance: 0"));

    XX.SetExpanded(1, true);
    const int row = RowOf(302);
    XX.SetFocusedNode({1, row});
    XX.SetTopNode(2); // B, T, then table 1's rows; 302 lies below
    const int distance = XX.NodeIndex(XX.FocusedNode()) - XX.TopNode();
    const QVariant index = ListValue(row, "Index");
    AddLine(42, 982, 303, "20260301", "19:00", "20260301", "21:00");
    const int loads = XX.LoadCount();
    XX.LoadData();
    EXPECT_EQ(XX.LoadCount(), loads + 1);
    EXPECT_FALSE(XX.IsExpanded(0));
    EXPECT_TRUE(XX.IsExpanded(1));
    ASSERT_EQ(XX.FocusedNode().Row, XX.RowOfIndex(index));
    EXPECT_EQ(ListValue(XX.FocusedNode().Row, "ConferenceRoomNumber").toInt(), 302);
    EXPECT_EQ(XX.NodeIndex(XX.FocusedNode()) - XX.TopNode(), distance);
    EXPECT_EQ(XX.GroupCaption(1), QStringLiteral("T. Balance: 0. Pax: 10. Open: 0"));
}

TEST_F(TablesOverview, TablesOverviewTheTimerOnlyMarksAReloadForTheIdleMoment)
{
    XX.SetTimerRefreshInterval(0);
    XX.HandleTimers(true);
    EXPECT_FALSE(XX.TimerRefresh()->isActive());
    EXPECT_FALSE(XX.RefreshDataNeeded()) << "without an interval HandleTimers does nothing";

    XX.SetTimerRefreshInterval(5);
    EXPECT_EQ(XX.TimerRefresh()->interval(), 5 * 60000);
    XX.HandleTimers(false);
    EXPECT_FALSE(XX.TimerRefresh()->isActive());
    XX.HandleTimers(true);
    EXPECT_TRUE(XX.TimerRefresh()->isActive());
    EXPECT_TRUE(XX.RefreshDataNeeded());
    EXPECT_EQ(XX.LoadCount(), 0) << "the timer never reloads by itself";
    XX.ActionUpdate();
    EXPECT_EQ(XX.LoadCount(), 1);
    EXPECT_FALSE(XX.RefreshDataNeeded());
    EXPECT_TRUE(XX.TimerRefresh()->isActive());
    XX.ActionUpdate();
    EXPECT_EQ(XX.LoadCount(), 1) << "one reload per mark";
}

TEST_F(TablesOverview, TablesOverviewDoubleClickBooksOpensOrRefusesByTheRowAndTheDay)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    SetLineStatus(40, rsInhouse);
    SetLineStatus(41, rsTentative);
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (81, 1, 1, 980, 0)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (81, 40, 301, 0)");
    struct TCase {
        const char* What;
        int Table;
        QDate Today;
        const char* Message;
        int Requests; // booking forms asked for
        bool NewRes;
        int Opened; // folios opened
    };
    const TCase cases[] = {
        {"a free table today", 303, QDate(2026, 3, 1), "", 1, true, 0},
        {"a free table on a past day", 303, QDate(2026, 3, 2), "You can not book in the past!", 0, false, 0},
        {"a tentative table", 302, QDate(2026, 3, 1), "", 1, false, 0},
        {"an in-house table", 301, QDate(2026, 3, 1), "", 0, false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        XX.Today = [c] { return c.Today; };
        XX.LoadData();
        Requests.clear();
        Opened.clear();
        Prompter.Messages.clear();
        XX.DblClick(RowOf(c.Table));
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')), QLatin1String(c.Message));
        ASSERT_EQ(Requests.size(), c.Requests);
        if (c.Requests) {
            EXPECT_EQ(Requests[0].NewRes, c.NewRes);
            EXPECT_EQ(Requests[0].Grid, TTablesXX::kAllocatedGrid);
            EXPECT_EQ(Requests[0].TableNumber, c.Table);
            if (c.NewRes) {
                EXPECT_EQ(Requests[0].Status, rsConfirmed);
                EXPECT_EQ(Requests[0].HotelNumber, 1);
            } else {
                EXPECT_EQ(Requests[0].ReferenceNumber, 981);
            }
        }
        ASSERT_EQ(Opened.size(), c.Opened);
        if (c.Opened) {
            EXPECT_EQ(Opened[0].ReservationNumber, 980);
            EXPECT_EQ(Opened[0].TableLineNumber, 40);
            EXPECT_EQ(Opened[0].TableNumber, 301);
            EXPECT_EQ(Opened[0].ScrTableNumber, 1);
            EXPECT_EQ(Opened[0].ChairNumber, 0);
        }
    }
}

TEST_F(TablesOverview, TablesOverviewAFreeChairsStatusCellChecksItInWithItsFollowUp)
{
    XX.LoadData();
    const int chair = RowOf(304, 1);
    ASSERT_GE(chair, 0);
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine");
    const int before = Scalar(lines);
    XX.DblClick(chair);
    EXPECT_EQ(Scalar(lines), before) << "a double-click on a free chair books nothing";

    XX.StatusCellClick(chair, false);
    const int reference = XX.Selection().ReservationNumber;
    ASSERT_GT(reference, 0);
    EXPECT_TRUE(XX.RefreshDataNeeded());
    EXPECT_TRUE(Opened.isEmpty()) << "the status cell opens no folio";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine WHERE ReferenceNumber = %1")
                         .arg(reference)),
              int(rsInhouse));
    EXPECT_EQ(Notes(reference), (QStringList{"Created (Table 1)", "Checkin (Table 1)"}));

    // The table cell opens the folio as well; no other day checks in.
    XX.Today = [] { return QDate(2026, 2, 28); };
    Prompter.Messages.clear();
    XX.StatusCellClick(chair, true);
    EXPECT_EQ(Prompter.Messages, QStringList{"Check in only allowed today!"});
    XX.Today = [] { return QDate(2026, 3, 2); };
    Prompter.Messages.clear();
    XX.StatusCellClick(chair, true);
    EXPECT_EQ(Prompter.Messages, QStringList{"You can not book in the past!"});
}

TEST_F(TablesOverview, TablesOverviewTheCheckInButtonChecksOneBookedTableIn)
{
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    SetLineStatus(41, rsTentative);
    XX.LoadData();
    const int row = RowOf(302);
    XX.Today = [] { return QDate(2026, 2, 28); };
    XX.CheckIn(row, false, 1);
    EXPECT_EQ(Prompter.Messages, QStringList{"Check in only allowed today!"});
    XX.Today = {};
    XX.CheckIn(RowOf(303), false, 1); // a free table: nothing
    XX.CheckIn(row, false, 1);
    EXPECT_EQ(ListValue(row, "TableStatus").toInt(), int(rsInhouse));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine WHERE "
                                    "ReservationConfLineNumber = 41")),
              int(rsInhouse));
    EXPECT_EQ(Notes(981), QStringList{"Checkin (Table 2)"});
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioRestResTableChairsXTab WHERE "
                                    "RestaurantReservationNumber = 41")),
              0);
    XX.CheckIn(row, false, 1); // already in house: nothing more
    EXPECT_EQ(Notes(981), QStringList{"Checkin (Table 2)"});
}

TEST_F(TablesOverview, TablesOverviewANewBookingWithoutATableNeedsExactlyOneHotel)
{
    XX.LoadData();
    XX.Hotels = {{QStringLiteral("Main"), 1, false}, {QStringLiteral("Annex"), 2, false}};
    struct TCase {
        bool Main;
        bool Annex;
        bool Opens;
    };
    for (const TCase& c : {TCase{false, false, false}, TCase{true, true, false}, TCase{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.Main) + std::to_string(c.Annex));
        XX.Hotels[0].Checked = c.Main;
        XX.Hotels[1].Checked = c.Annex;
        Requests.clear();
        Prompter.Messages.clear();
        XX.NewReservationNotAllocated(-1);
        EXPECT_EQ(Requests.size(), c.Opens ? 1 : 0);
        EXPECT_EQ(Prompter.Messages, c.Opens ? QStringList() : QStringList{"Please choose one hotel"});
        if (c.Opens) {
            EXPECT_EQ(Requests[0].Grid, TTablesXX::kNotAllocatedGrid);
            EXPECT_EQ(Requests[0].HotelNumber, 2);
            EXPECT_TRUE(Requests[0].NewRes);
        }
    }
}

TEST_F(TablesOverview, TablesOverviewTheSearchKeepsTheTablesFreeInThePeriodForTheParty)
{
    // Table 1 (4 seats) booked 19:00-21:00, table 2 (2 seats) booked 23:00-01:00,
    // table 3 and chair 1 of table 1 free with unknown seats.
    AddLine(170, 1990, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(171, 1991, 302, "20260301", "23:00", "20260302", "01:00");
    db.Exec("UPDATE ConferenceRooms SET Pax = 4 WHERE ConferenceRoomNumber = 301");
    db.Exec("UPDATE ConferenceRooms SET Pax = 2 WHERE ConferenceRoomNumber = 302");
    struct TCase {
        const char* What;
        QTime From;
        QTime To;
        int Pax;
        QList<int> Tables; // ids shown, in list order
    };
    const TCase cases[] = {
        {"early evening", QTime(17, 0), QTime(19, 0), 0, {301, 304, 302, 303}},
        {"over the first booking", QTime(20, 0), QTime(22, 0), 0, {304, 302, 303}},
        {"past midnight", QTime(0, 0), QTime(2, 0), 0, {301, 304, 303}},
        {"the end before the start runs past midnight", QTime(22, 30), QTime(0, 30), 0, {301, 304, 303}},
        {"a party of three", QTime(17, 0), QTime(19, 0), 3, {301, 304, 303}},
        {"a party of five", QTime(17, 0), QTime(19, 0), 5, {304, 303}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        XX.SearchFromTime = c.From;
        XX.SearchToTime = c.To;
        XX.SearchPax = c.Pax;
        XX.LoadData(true);
        QList<int> shown;
        TRowSet& list = Table().List();
        for (list.First(); !list.Eof(); list.Next()) {
            shown << list.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
            EXPECT_EQ(list.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt(), 0) << "shown free";
        }
        EXPECT_EQ(shown, c.Tables);
    }
    // Without the search every table shows with its bookings again.
    XX.LoadData(false);
    EXPECT_EQ(ListValue(RowOf(301), "ReservationConfLineNumber").toInt(), 170);
    EXPECT_GE(RowOf(302), 0);
}

TEST_F(TablesOverview, TablesOverviewTheTableDialogChecksItsFieldsAndOffersTheDaysTablesToLink)
{
    // One hotel: no hotel box, its number is the dialog's.
    TCustomerFX::ResetSharedHotels();
    TTableChairXX dialog;
    dialog.TableDate = QDate(2026, 3, 1);
    dialog.Load(3);
    EXPECT_FALSE(dialog.HotelBoxVisible());
    EXPECT_EQ(dialog.HotelNumber(), 1);
    EXPECT_EQ(dialog.TableTypeNumber(), 3) << "the default type";
    QStringList links;
    for (const TTableChairLink& link : dialog.Links)
        links << link.Caption + QLatin1Char('=') + QString::number(link.Id);
    EXPECT_EQ(links, (QStringList{" 1=301", " 1,1=304", " 2=302", " 3=303"}));
    struct TCase {
        const char* Table;
        const char* Chair;
        bool Enabled;
        const char* Message; // "" passes
    };
    const TCase cases[] = {
        {"", "", false, "TableNumber or chairnumber should bee greater then 0"},
        {"12a", "0", true, "TableNumber or chairnumber should bee greater then 0"},
        {"0", "2", true, ""},
        {"7", "", true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + "/" + c.Chair);
        dialog.TableNumberText = QLatin1String(c.Table);
        dialog.ChairNumberText = QLatin1String(c.Chair);
        EXPECT_EQ(dialog.SaveEnabled(), c.Enabled);
        Prompter.Messages.clear();
        EXPECT_EQ(dialog.Validate(nullptr), QLatin1String(c.Message).isEmpty());
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')), QLatin1String(c.Message));
    }
}

TEST_F(TablesOverview, TablesOverviewANewTableIsWrittenWithItsLinksAndAChangeKeepsItsNumbers)
{
    XX.LoadData();
    TTableChairXX dialog;
    dialog.TableDate = QDate(2026, 3, 1);
    dialog.Load(3);
    dialog.TableNumberText = QStringLiteral("1");
    Prompter.Messages.clear();
    EXPECT_TRUE(XX.TableChairTaken(dialog));
    EXPECT_EQ(Prompter.Messages,
              QStringList{"The typed TableNumber or Chairnumber already exists.\rPlease type another."});
    dialog.TableNumberText = QStringLiteral("5");
    dialog.TableName = QStringLiteral("Window");
    dialog.PaxText = QStringLiteral("6");
    dialog.TableColor = TTableChairXX::HallColors()[3];
    dialog.Links[2].Checked = true; // table 2
    EXPECT_FALSE(XX.TableChairTaken(dialog));
    XX.SaveTableChair(dialog);
    const int id = Scalar(QStringLiteral("SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE Istable = 1"
                                         " AND Number = 5"));
    ASSERT_GT(id, 0);
    EXPECT_GE(RowOf(id), 0) << "the overview reloaded";
    EXPECT_EQ(ListValue(RowOf(id), "TableName").toString(), QStringLiteral("Window"));
    EXPECT_EQ(ListValue(RowOf(id), "TablePax").toInt(), 6);
    EXPECT_EQ(ListValue(RowOf(id), "Color").toInt(), TTableChairXX::HallColors()[3]);
    const auto collected = [this](int AId) {
        return Texts(QStringLiteral("SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab"
                                    " WHERE ConferenceRoomNumber = %1 ORDER BY 1")
                         .arg(AId));
    };
    QStringList expected{"302", QString::number(id)};
    std::sort(expected.begin(), expected.end(),
              [](const QString& A, const QString& B) { return A.toInt() < B.toInt(); });
    EXPECT_EQ(collected(id), expected);

    // A change reads the table back, keeps its numbers and rewrites its links.
    TTableChairXX change;
    change.TableDate = QDate(2026, 3, 1);
    change.Editing = true;
    change.TableNumberID = id;
    change.Load(0);
    EXPECT_EQ(change.TableNumberText, QStringLiteral("5"));
    EXPECT_EQ(change.TableName, QStringLiteral("Window"));
    EXPECT_EQ(change.PaxText, QStringLiteral("6"));
    EXPECT_EQ(change.LinksText(), QStringLiteral(" 2, 5"));
    for (TTableChairLink& link : change.Links)
        link.Checked = false;
    change.TableName = QStringLiteral("Terrace");
    XX.SaveTableChair(change);
    EXPECT_EQ(collected(id), QStringList{QString::number(id)}) << "no links: the table collects itself only";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE Number = 5")), 1);
    EXPECT_EQ(ListValue(RowOf(id), "TableName").toString(), QStringLiteral("Terrace"));
}

TEST_F(TablesOverview, TablesOverviewDeletingATableRefusesABookedOneAndAsksFirst)
{
    AddLine(172, 1992, 302, "20260301", "19:00", "20260301", "21:00");
    XX.LoadData();
    Prompter.Messages.clear();
    EXPECT_FALSE(XX.DeleteTableChair(RowOf(302)));
    EXPECT_EQ(Prompter.Messages, QStringList{"Deleting a booked table is not allowed."});
    Prompter.Messages.clear();
    Prompter.Answers = {mrNo};
    EXPECT_FALSE(XX.DeleteTableChair(RowOf(303)));
    EXPECT_EQ(Prompter.Messages, QStringList{"Are you sure you wish to delete table 3?"});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = 303")), 1);
    Prompter.Answers = {mrYes};
    EXPECT_TRUE(XX.DeleteTableChair(RowOf(303)));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = 303")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = 303")), 0);
    EXPECT_EQ(RowOf(303), -1) << "the row left the list";
}

TEST_F(TablesOverview, TableHotelRightsFollowTheMasterLoginNotTheUsersName)
{
    // A second hotel with table 8 (id 320) of the day.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
            "MarkAsDeleted) VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
    TCustomerFX::ResetSharedHotels();
    AddHall(320, 8, 3, 1, 0);
    AddHall(321, 9, 3, 1, 0);
    db.Exec("UPDATE ConferenceRooms SET HotelNumber = 2 WHERE ConferenceRoomNumber IN (320, 321)");
    // An ordinary user named as the service user once was gets no right by it.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (302, 'LUMIVERT', '', 'LUMIVERT', '', 2, 3, 1, 0)");
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (302, 21)");
    TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
    const QString editRefused = QStringLiteral(
        "Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one ");
    const QString deleteRefused = QStringLiteral("Only LUMIVERT user can delete tables across hotels. Please logon "
                                                 "table owner hotel to perform the operation.");
    enum TWho { User, NamedLumivert, Master };
    enum TWhat { Create, Change, Delete };
    struct TCase {
        TWho Who;
        TWhat What;
        int Hotel;
        bool Allowed;
    };
    const TCase cases[] = {
        {User, Create, 1, true},           {User, Change, 1, true},           {User, Delete, 1, true},
        {User, Create, 2, false},          {User, Change, 2, false},          {User, Delete, 2, false},
        {NamedLumivert, Create, 2, false}, {NamedLumivert, Change, 2, false}, {NamedLumivert, Delete, 2, false},
        {Master, Create, 1, true},         {Master, Change, 1, true},         {Master, Delete, 1, true},
        {Master, Create, 2, true},         {Master, Change, 2, true},         {Master, Delete, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "who " << c.Who << " what " << c.What << " hotel " << c.Hotel);
        GetLoginSMX()->Logout(false, false);
        if (c.Who == Master)
            ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"),
                                                   21, 1),
                      erNone);
        else
            ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(c.Who == User ? 301 : 302, 1), erNone);
        ASSERT_EQ(GetLoginSMX()->IsMasterLogin(), c.Who == Master);
        ASSERT_EQ(GetLoginSMX()->HotelNumber(), 1);
        Prompter.Messages.clear();
        if (c.What == Delete) {
            XX.LoadData();
            const int id = c.Hotel == 1 ? 303 : 321;
            ASSERT_GE(RowOf(id), 0);
            Prompter.Answers = {mrYes};
            EXPECT_EQ(XX.DeleteTableChair(RowOf(id)), c.Allowed);
            EXPECT_EQ(
                Prompter.Messages,
                c.Allowed
                    ? QStringList{QStringLiteral("Are you sure you wish to delete table %1?").arg(c.Hotel == 1 ? 3 : 9)}
                    : QStringList{deleteRefused});
            EXPECT_EQ(
                Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = %1").arg(id)),
                c.Allowed ? 0 : 1);
            if (c.Allowed)
                AddHall(id, c.Hotel == 1 ? 3 : 9, 3, 1, 0);
            db.Exec(QStringLiteral("UPDATE ConferenceRooms SET HotelNumber = %1 WHERE ConferenceRoomNumber = %2")
                        .arg(c.Hotel)
                        .arg(id));
            continue;
        }
        TTableChairXX dialog;
        dialog.TableDate = QDate(2026, 3, 1);
        dialog.Editing = c.What == Change;
        dialog.TableNumberID = c.Hotel == 1 ? 302 : 320;
        dialog.Load(3);
        ASSERT_TRUE(dialog.HotelBoxVisible());
        if (c.What == Create) {
            dialog.SetHotelNumber(c.Hotel);
            dialog.TableNumberText = QStringLiteral("7");
        }
        ASSERT_EQ(dialog.HotelNumber(), c.Hotel);
        EXPECT_EQ(dialog.Validate(nullptr), c.Allowed);
        EXPECT_EQ(Prompter.Messages, c.Allowed ? QStringList() : QStringList{editRefused});
    }
}

TEST_F(TablesOverview, TablesOverviewCopyingTablesToAPeriodCopiesOncePerDay)
{
    const auto tablesOn = [this](const QDate& ADay) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE Istable = 1"
                                     " AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = '%1'")
                          .arg(ADay.toString(QStringLiteral("yyyy-MM-dd"))));
    };
    const QDate day(2026, 3, 1);
    QStringList progress;
    XX.OnProgressShow = [&progress](const QString& ACaption) { progress << QStringLiteral("show ") + ACaption; };
    XX.OnProgressGauge = [&progress](int ASteps) { progress << QStringLiteral("steps %1").arg(ASteps); };
    XX.OnProgressItem = [&progress](const QString& AItem) { progress << AItem; };
    XX.OnProgressStep = [&progress] { progress << QStringLiteral("step"); };
    XX.OnProgressHide = [&progress] { progress << QStringLiteral("hide"); };
    QList<QDate> steps;
    EXPECT_EQ(XX.CopyTables(day, day.addDays(7), false, true, [&steps](const QDate& ADay) { steps << ADay; }), 7);
    ASSERT_EQ(steps.size(), 7);
    EXPECT_EQ(steps.first(), day.addDays(1));
    EXPECT_EQ(steps.last(), day.addDays(7));
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(tablesOn(day.addDays(d)), 4) << d;
    EXPECT_EQ(tablesOn(day.addDays(8)), 0);
    // The progress: a bar of seven steps, each day shown before its step.
    QStringList expected{QStringLiteral("show Copying Tables..."), QStringLiteral("steps 7")};
    for (int d = 1; d <= 7; ++d)
        expected << QStringLiteral("Current date: %1").arg(day.addDays(d).toString(QStringLiteral("yyyy-MM-dd")))
                 << QStringLiteral("step");
    expected << QStringLiteral("hide");
    EXPECT_EQ(progress, expected);
    // To another day: that day alone, without a progress window.
    progress.clear();
    EXPECT_EQ(XX.CopyTables(day, day.addDays(10), false, false), 1);
    EXPECT_TRUE(progress.isEmpty()) << progress.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tablesOn(day.addDays(10)), 4);
    EXPECT_EQ(tablesOn(day.addDays(9)), 0);
}

} // namespace vendrix
