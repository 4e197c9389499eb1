// The till's reservation list over rows a search gave: the top-row label, guest
// numbers shown with three digits and handed over by their own value, the cursor
// on the best match of the search, the purpose handed back (a transfer's followed
// by a close), Escape and Enter; and the in-house room plan of a room number: none,
// the login hotel's only, or several guests to pick from.

#include "data/PoolFixture.h"
#include "support/RecordingPrompter.h"

#include "core/Dialog.h"
#include "core/Passwords.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "folio/screens/FolioClientHost.h"
#include "search/ui/RegisterSearchForms.h"
#include "search/ui/ReservationList.h"
#include "search/ui/RoomInhouseXP.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

// Shared ground for both suites below: a current schema, a signed-in clerk with user number 300
// and a recording prompter in place of real dialogs. Rooms are left to the tests, because the
// window tests over hand-made rows need none.
class TSearchUiDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Settings are cached beyond the database they were read from, so the cache is emptied
        // both here and in TearDown. Without it a test could see a limit or a per-hotel switch
        // that an earlier test had stored.
        THotelSetupTX::CacheClear(true);
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // The hash comes from the same password that Login is given below. The user and the
        // department link are both written before the sign-in, which names this user and this
        // department.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A',"
                               " 'B', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown. That is
        // why TearDown asks SignedIn() before it logs out.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture and dies with it, so the global pointer to it
        // must be taken back first.
        TDialog::SetPrompter(nullptr);
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // A reservation guest in house in a room of the hotel (its room key ARoomKey).
    void AddGuest(int AReference, int AGuest, int ARoomKey, const char* ALastName, int AHotelCustomer,
                  int AStatus = int(rsInhouse))
    {
        // The reservation's HOTELNUMBER is 1 for all guests made here. What sets the guests of two
        // hotels apart is AHotelCustomer, stored as FkCustomerHotel, together with the room key
        // they are given.
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                               " FkCustomerHotel, CancellationNumber) VALUES (%1, 0, 1, %2, 0)")
                    .arg(AReference)
                    .arg(AHotelCustomer));
        // The stay runs from 2024 to the last day of 2099, so today's date falls inside it and the
        // guest's presence depends on AStatus rather than on the day the test runs.
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                               " VALUES (%1, %2, %3, '20240101', '14:00', '20991231', '11:00', 1, 0, 0)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(AStatus));
        // One number serves as the key of both the room line and the address: reservation 20,
        // guest 1 gives 201. It stays unique while guest numbers are below 10; guest 10 of
        // reservation 1 would give 20, the same as guest 0 of reservation 2.
        const int line = AReference * 10 + AGuest;
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                               " DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1,"
                               " Children2) VALUES (%1, '20240101', '15:00', '20991231', '10:00', %2, 1, 1, 1, 0, 0)")
                    .arg(line)
                    .arg(ARoomKey));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                               " VALUES (%1, %2, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(line));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                               " AddressAnonymized, LINK, CountryNumber) VALUES (%1, 1, '%2', 'Anne', 0, 0, 0)")
                    .arg(line)
                    .arg(QString::fromLatin1(ALastName)));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (%1, 1, %2, %3)")
                    .arg(line)
                    .arg(AGuest)
                    .arg(AReference));
    }

    // Saves a picture of the form in a folder per database engine, so that a run on PostgreSQL
    // does not overwrite the pictures of a run on SQLite. No expectation depends on the picture.
    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

    TRecordingPrompter prompter;
};

// Rows as the search gives them.
TRowSet Rows(const QList<QVariantList>& ARows)
{
    // LoadRow takes the values by position, so each QVariantList in the tests must follow this
    // field order. The room appears twice: SpecRoomNumber is the number as text, SpecRoomNumberID
    // an integer of its own, as in "101" and 1.
    TRowSet set({TFieldDef{QStringLiteral("ReferenceNumber"), ftInteger},
                 TFieldDef{QStringLiteral("GuestNumber"), ftInteger}, TFieldDef{QStringLiteral("Status"), ftInteger},
                 TFieldDef{QStringLiteral("LastName"), ftString, 40},
                 TFieldDef{QStringLiteral("FirstName"), ftString, 40},
                 TFieldDef{QStringLiteral("SpecRoomNumber"), ftString, 10},
                 TFieldDef{QStringLiteral("SpecRoomNumberID"), ftInteger}});
    for (const QVariantList& row : ARows)
        set.LoadRow(row);
    return set;
}

// Collects what the list hands over: handed holds the purposes in the order they came, chosen the
// rows that came with them. Both go on growing over all lists made in one test, so a test that
// loops has to clear what it compares.
class ReservationListWindow : public TSearchUiDb {
protected:
    // Builds a list over ARows and loads it without showing it. The list keeps a pointer to ARows,
    // so the row set must outlive the returned window. ASet runs before LoadData because the load
    // places the cursor by the search values set there.
    std::unique_ptr<TReservationList> Loaded(TRowSet& ARows, const std::function<void(TReservationList&)>& ASet = {})
    {
        auto list = std::make_unique<TReservationList>();
        // The unique_ptr owns the window. If closing also deleted it, as Escape would then do in
        // one of the tests, the pointer would be left dangling and the window deleted twice.
        list->setAttribute(Qt::WA_DeleteOnClose, false);
        list->Dataset = &ARows;
        // ARow can be null, so a purpose may arrive without a row; chosen can therefore be shorter
        // than handed. The row is turned into a value with ToRow() so that it can be checked after
        // the call.
        list->SearchResult = [this](QObject*, void*, const TSearchResultDS* ARow, TFindFunction AFunction) {
            handed << AFunction;
            if (ARow)
                chosen << ARow->ToRow();
        };
        if (ASet)
            ASet(*list);
        list->LoadData(false);
        return list;
    }
    QList<TFindFunction> handed;
    QList<TSearchResultRow> chosen;
};

class InhouseRoomSearch : public TSearchUiDb {};

} // namespace

TEST_F(ReservationListWindow, ReservationListWindowShowsTheTopLabelOnlyForExactlyTheLimit)
{
    // The limit is 3. Three rows mean that the search may have been cut off there, so the label
    // shows; two rows or none are below the limit, so the result is complete and the label stays
    // away.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsSearchResultTopRowLimit, 3, 0));
    THotelSetupTX::CacheClear(true);
    const struct {
        int Count;
        bool Shown;
    } cases[] = {{3, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        QList<QVariantList> rows;
        // The references start at 101 because a row with reference number 0 would be left out of
        // the list and spoil the row count.
        for (int i = 1; i <= c.Count; ++i)
            rows << QVariantList{100 + i, 0, 0, QStringLiteral("Guest"), QString(), QString(), 0};
        TRowSet set = Rows(rows);
        auto list = Loaded(set);
        // The list is never shown here, so isVisible() would be false in all cases. isVisibleTo()
        // tells whether the label would be seen once its window is.
        EXPECT_EQ(list->lblTopXXXReservations()->isVisibleTo(list.get()), c.Shown) << c.Count;
        if (c.Shown) {
            EXPECT_EQ(list->lblTopXXXReservations()->text(),
                      QStringLiteral("Showing the first 3 reservations. Please narrow search if no match!"));
        }
        EXPECT_EQ(list->StringGrid1()->rowCount(), c.Count);
    }
}

TEST_F(ReservationListWindow, ReservationListWindowHandsGuestNumbersOverByTheirOwnValue)
{
    // The three rows cover a short guest number, one with more than three digits and a row with
    // reference 0. The first also has room text "101" beside room ID 1, to tell which of them is
    // handed over.
    TRowSet set = Rows({{4711, 7, 5, QStringLiteral("Berg"), QStringLiteral("Bo"), QStringLiteral("101"), 1},
                        {4711, 1234, 5, QStringLiteral("Dahl"), QString(), QString(), 0},
                        {0, 1, 5, QStringLiteral("Skipped"), QString(), QString(), 0}});
    auto list = Loaded(set);
    ASSERT_EQ(list->Items().size(), 2u) << "a row without reservation number is left out";
    // The grid counts rows from 0, while SetCurrentRow and CurrentRow count from 1. Guest 7 is
    // thus grid row 0 here and row 1 below.
    EXPECT_EQ(list->StringGrid1()->item(0, 2)->text(), QStringLiteral("007"));
    EXPECT_EQ(list->StringGrid1()->item(1, 2)->text(), QStringLiteral("1234"));

    list->SetCurrentRow(1);
    list->OpenReservation();
    list->SetCurrentRow(2);
    list->OpenReservation();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].ReferenceNumber, 4711);
    EXPECT_EQ(chosen[0].GuestNumber, 7);
    // The room handed over is the number from the text "101", not the ID 1.
    EXPECT_EQ(chosen[0].RoomNumber, 101);
    EXPECT_EQ(chosen[0].GuestName, QStringLiteral("Berg, Bo"));
    EXPECT_EQ(chosen[0].Status, rsInhouse);
    EXPECT_EQ(chosen[1].GuestNumber, 1234) << "never read back from the three shown digits";
    EXPECT_EQ(chosen[1].GuestName, QStringLiteral("Dahl"));
    EXPECT_EQ(list->SelectedRoomNumber(), -1) << "no room";
    // No FindFunction was set on this list, so both rows go out with ffChange, the purpose it has
    // by default.
    EXPECT_EQ(handed, (QList<TFindFunction>{ffChange, ffChange}));
}

TEST_F(ReservationListWindow, ReservationListWindowStartsOnTheBestMatchOfTheSearch)
{
    // Makes one row per name, with references counted up from 1 so that none is left out. The
    // names keep the order given, which decides which of two equal matches comes first.
    const auto names = [](const QStringList& ANames) {
        QList<QVariantList> rows;
        int reference = 1;
        for (const QString& name : ANames)
            rows << QVariantList{reference++, 1, 0, name, QString(), QString(), 0};
        return Rows(rows);
    };
    // The search is for "Hans". Hansen and Hanson both begin with it and the first wins, row 2. In
    // the second case no name does, but "hannah" shares "Han" regardless of case, again row 2. In
    // the third nothing fits and the cursor stays on row 1.
    const struct {
        QStringList Names;
        int Row;
    } cases[] = {
        {{QStringLiteral("Anders"), QStringLiteral("Hansen"), QStringLiteral("Hanson"), QStringLiteral("Zed")}, 2},
        {{QStringLiteral("Anders"), QStringLiteral("hannah"), QStringLiteral("Zed")}, 2},
        {{QStringLiteral("Anders"), QStringLiteral("Berg")}, 1},
    };
    for (const auto& c : cases) {
        TRowSet set = names(c.Names);
        auto list = Loaded(set, [](TReservationList& AList) { AList.SearchLastName = QStringLiteral("Hans"); });
        EXPECT_EQ(list->CurrentRow(), c.Row) << c.Names.join(u',').toStdString();
    }

    // A room matches only its own number.
    TRowSet rooms = Rows({{1, 1, 5, QStringLiteral("A"), QString(), QStringLiteral("120"), 0},
                          {2, 1, 5, QStringLiteral("B"), QString(), QStringLiteral("12"), 0}});
    // Room 120 stands before room 12, so a search by leading digits would stop at row 1. Row 2
    // shows that the whole number is compared.
    auto list = Loaded(rooms, [](TReservationList& AList) { AList.SearchRoomNo = QStringLiteral("12"); });
    EXPECT_EQ(list->CurrentRow(), 2);
    TRowSet only120 = Rows({{1, 1, 5, QStringLiteral("A"), QString(), QStringLiteral("120"), 0},
                            {2, 1, 5, QStringLiteral("B"), QString(), QStringLiteral("121"), 0}});
    list = Loaded(only120);
    // With rooms 120 and 121 alone, "12" has no match: the call returns false and leaves the
    // cursor on row 1 instead of moving it to a near miss.
    EXPECT_FALSE(list->LocateRowByPrefix(8, QStringLiteral("12")));
    EXPECT_EQ(list->CurrentRow(), 1);

    // A reference with a guest: the guest among that reservation's rows.
    TRowSet guests = Rows({{5, 0, 5, QStringLiteral("A"), QString(), QString(), 0},
                           {5, 1, 5, QStringLiteral("A"), QString(), QString(), 0},
                           {5, 2, 5, QStringLiteral("A"), QString(), QString(), 0}});
    // Reference 5 fits all three rows, so the guest number decides: guests 0, 1 and 2 are rows 1,
    // 2 and 3, and guest 2 gives row 3. Both values must be set before the load, as Loaded does.
    list = Loaded(guests, [](TReservationList& AList) {
        AList.SearchReferenceNo = 5;
        AList.SetSearchGuestNo(2);
    });
    EXPECT_EQ(list->CurrentRow(), 3);
    EXPECT_EQ(list->SelectedGuestNumber(), 2);
}

TEST_F(ReservationListWindow, ReservationListWindowATransferIsFollowedByAClose)
{
    TRowSet set = Rows({{4711, 1, 5, QStringLiteral("Berg"), QString(), QStringLiteral("101"), 1}});
    // The same row set serves three lists in turn. For ffTransfer the caller gets ffTransfer and
    // then ffClose, in that order; ffChange comes alone, as that list stays open for further
    // choices.
    for (TFindFunction function : {ffTransfer, ffTransfer2Invoice, ffChange}) {
        handed.clear();
        auto list = Loaded(set, [function](TReservationList& AList) { AList.FindFunction = function; });
        list->OpenReservation();
        if (function == ffChange)
            EXPECT_EQ(handed, QList<TFindFunction>{ffChange});
        else
            EXPECT_EQ(handed, (QList<TFindFunction>{function, ffClose}));
    }
}

TEST_F(ReservationListWindow, ReservationListWindowEnterOpensAndEscapeCloses)
{
    TRowSet set = Rows({{4711, 1, 5, QStringLiteral("Berg"), QString(), QStringLiteral("101"), 1}});
    auto list = Loaded(set, [](TReservationList& AList) { AList.SetFunctionName(QStringLiteral("Change")); });
    list->show();
    // Lets the pending show and paint events run before the picture is taken and the keys are
    // sent.
    QApplication::processEvents();
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Searchresult for Reservations - Change"));
    Keep(*list, QStringLiteral("TReservationList"));
    // The keys go to the grid rather than to the window, since the grid must pass them on or act
    // on them itself. Enter comes first because Escape ends the window.
    QTest::keyClick(list->StringGrid1(), Qt::Key_Return);
    EXPECT_EQ(handed, QList<TFindFunction>{ffChange});
    QTest::keyClick(list->StringGrid1(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ReservationListWindow, ReservationListWindowOpensFromTheTillSearchAndHandsTheRowToItsPurpose)
{
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber, UseType)"
            " VALUES (1, 'DBL', 'Double room', 1, 2, 1, 0)");
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, CleanStatus)"
            " VALUES (1, 101, 1, 1, 'Room 101', 0)");
    // The rooms were written straight to the tables, so the shared room data has to be read again
    // before the search can know room 101.
    TRoomFX::ReloadShared();
    // The guest is put in the room by its key 1, while the search below asks for its number 101.
    // The row handed over must name 101 as well.
    AddGuest(4711, 1, 1, "Smith", 101);
    auto search = std::make_unique<TfrmSearchCriteriaResVendrix>(nullptr, ffChange);
    QList<TSearchResultRow> rows;
    // ARows is a pointer that may be null and is not relied on after the call, so its list is
    // copied for the checks below.
    search->SearchResult = [&](QObject*, void*, const QList<TSearchResultRow>* ARows, TFindFunction AFunction) {
        handed << AFunction;
        if (ARows)
            rows = *ARows;
    };
    search->show();
    search->SetSearchRoomNumber(101);
    search->actSearchExecute();
    // The search first reports that it has opened a list, before any row is chosen. If it stopped
    // with a message instead, the recorded messages explain the failure.
    ASSERT_EQ(handed, QList<TFindFunction>{ffReservationListOpen}) << prompter.Messages.join(u'|').toStdString();
    TReservationList* list = search->ReservationListOpen();
    list->LoadData(false);
    ASSERT_FALSE(list->Items().empty());
    EXPECT_EQ(list->CurrentRow(), 1);
    // Emits the grid's signal directly, with row and column counted from 0, so no mouse position
    // is needed. Cell (0, 1) lies in the row that CurrentRow() calls 1.
    list->StringGrid1()->cellDoubleClicked(0, 1);
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed[1], ffChange) << "the search's purpose";
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].ReferenceNumber, 4711);
    EXPECT_EQ(rows[0].RoomNumber, 101);
    // Locals are destroyed in reverse order, so rows would go before search although the window's
    // callback writes to it. Resetting here ends the window first; list must not be used after
    // this.
    search.reset();
    QApplication::processEvents();
}

TEST_F(InhouseRoomSearch, InhouseRoomSearchFindsNobodyTheLoginHotelOnlyOrSeveralGuests)
{
    const int login = GetLoginSMX()->HotelCustomerNumber();
    const int other = login + 50;
    db.Exec(QStringLiteral("UPDATE Customer SET CustomerTypeNumber = 7, HotelNumber = 1, LASTNAME = 'Home hotel'"
                           " WHERE CustomerNumber = %1")
                .arg(login));
    db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, HotelNumber)"
                           " VALUES (%1, 7, 'Other hotel', 2)")
                .arg(other));
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, CleanStatus)"
            " VALUES (1, 101, 1, 1, 'Room 101', 0), (2, 101, 2, 1, 'Room 101', 0), (3, 102, 1, 1, 'Room 102', 0)");
    // Room number 101 exists twice, as key 1 in hotel 1 and key 2 in hotel 2. The other hotel's
    // guest has the lower reference and is inserted first, so finding 20 at the top later cannot
    // come from either order.
    AddGuest(10, 1, 2, "Other", other);
    AddGuest(20, 1, 1, "Home", login);
    AddGuest(30, 1, 3, "Left", login, int(rsOutOfHouse));

    TFormRoomInhouseXP plan;
    plan.SearchRoomNumber = 102;
    plan.InitSearch();
    EXPECT_EQ(plan.NumberofReservations(), 0) << "an out-of-house guest is not in house";

    // The same plan is searched again: a new room number takes effect with the next InitSearch.
    // Number 101 matches room keys 1 and 2, hence two guests and a column to tell their hotels
    // apart.
    plan.SearchRoomNumber = 101;
    plan.InitSearch();
    EXPECT_EQ(plan.NumberofReservations(), 2);
    EXPECT_TRUE(plan.HotelColumnShown());
    TInhouseGuest guest;
    ASSERT_TRUE(plan.FocusedGuest(guest));
    EXPECT_EQ(guest.ReferenceNumber, 20) << "the login hotel's row first";
    plan.SetZoomed(true);
    plan.show();
    QApplication::processEvents();
    Keep(plan, QStringLiteral("TFormRoomInhouseXP"));

    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, true, 0));
    THotelSetupTX::CacheClear(true);
    // With bookkeeping per hotel the other hotel's guest 10 drops out. One hotel is left, so the
    // hotel column is hidden too.
    plan.InitSearch();
    EXPECT_EQ(plan.NumberofReservations(), 1);
    EXPECT_FALSE(plan.HotelColumnShown());
    ASSERT_TRUE(plan.FocusedGuest(guest));
    EXPECT_EQ(guest.ReferenceNumber, 20);

    // A double click on the plan ends it with OK.
    QTimer::singleShot(0, &plan, [&plan] { plan.dxgRoomInhouseXP()->cellDoubleClicked(0, 0); });
    // ShowModal blocks until the plan is ended, so the double click was queued beforehand and runs
    // inside the modal event loop.
    EXPECT_EQ(plan.ShowModal(), int(mrOk));

    // The folio client's table/room entry reaches the plan through the search's calls.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, false, 0));
    // Back to bookkeeping for all hotels, so that room 101 again has two guests to choose between.
    THotelSetupTX::CacheClear(true);
    // The host reaches the plan through calls registered here, so this has to come before its
    // first question about a room.
    RegisterSearchForms();
    TFolioClientHost host(nullptr);
    EXPECT_TRUE(host.InhouseGuestsOfRoom(102).isEmpty());
    const QList<TInhouseGuest> guests = host.InhouseGuestsOfRoom(101);
    ASSERT_EQ(guests.size(), 2);
    // ChooseInhouseGuest makes its own plan and blocks, so the timer has to look for that form
    // among the top-level widgets. The visibility check matters because the local plan is a form
    // of the same type.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TFormRoomInhouseXP*>(window); shown && shown->isVisible()) {
                // Rows count from 0 here. The login hotel's guest 20 is row 0, so row 1 is guest
                // 10, which shows that the user's choice is returned and not simply the first row.
                shown->SetFocusedRow(1);
                shown->bbSaveClose->click();
            }
    });
    TInhouseGuest picked;
    ASSERT_TRUE(host.ChooseInhouseGuest(guests, picked));
    EXPECT_EQ(picked.ReferenceNumber, 10) << "the guest the user chose";
}

} // namespace vendrix
