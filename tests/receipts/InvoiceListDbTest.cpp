// The open-invoices list without its window, on both engines: the status letters,
// the question on out-of-house rows, which folios each status loads, and what a
// selection does (check-out of totals of 0 over a group, pre-charge only of hall
// rows, the folio items of the rows). The reservation rows and the folio actions
// come from fakes in the place of the reservations area and the folio client.
//
//   folio  open  address
//   1      yes   company "Acme" (type 2)
//   2      yes   none (a sale)
//   3      no    guest "Berg", "Eva" (type 1)

#include "core/Dialog.h"
#include "data/PoolFixture.h"
#include "receipts/InvoiceViewXX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "numbers/CentralOfficeSMX.h"
#include "settings/HotelList.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

// Runs TInvoiceViewXX against a small database with the parts around it replaced. The InvoiceList
// fixture makes the tables and three folios, then installs a prompter with a preset answer and
// fakes for the reservations and the folio actions. A test sets StatusText, calls LoadData, and
// reads the rows through Listed() or passes them on as one group with All(). What the view asked
// for or did is read back from the lists the fakes keep. InvoiceListHotel adds a hotel list of its
// own and afterwards puts back the provider that was there before.
class TAnswering : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Questions << AMsg;
        return Answer;
    }
    int Answer = mrYes;
    QStringList Questions;
};

// Hands back the prepared rows whatever statuses the query names, so the test alone decides what
// the list holds beside the folios. Asked grows with each HallAndTable call and not with Main, so
// its size tells whether a load reached its sources.
class TFakeReservations : public IInvoiceViewReservations {
public:
    QList<TInvoiceViewRow> HallAndTable(const TInvoiceViewQuery& AQuery, bool) override
    {
        Asked << AQuery.Statuses;
        return Halls;
    }
    QList<TInvoiceViewRow> Main(const TInvoiceViewQuery&) override { return Rooms; }
    QList<TInvoiceViewRow> Halls, Rooms;
    QList<TReservationStatusSet> Asked;
};

class TFakeActions : public IInvoiceViewActions {
public:
    bool Total0(QObject*, const TInvoiceViewRow& ARow) override
    {
        Closed << QStringLiteral("%1/%2").arg(ARow.ReferenceNumber).arg(ARow.GuestNumber);
        return true;
    }
    bool PreCharge(int AReferenceNumber, int AGuestNumber, bool AFirst) override
    {
        Charged << QStringLiteral("%1/%2%3").arg(AReferenceNumber).arg(AGuestNumber).arg(AFirst ? "*" : "");
        return true;
    }
    bool ChangeStatus(int, int, TReservationStatus) override { return true; }
    QStringList Closed, Charged;
};

TInvoiceViewRow Reservation(int ALineType, int AReference, int AGuest, TReservationStatus AStatus)
{
    TInvoiceViewRow row;
    row.LineType = ALineType;
    row.ReferenceNumber = AReference;
    row.GuestNumber = AGuest;
    row.Status = AStatus;
    row.LastName = QStringLiteral("Group");
    return row;
}

class InvoiceList : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Transactions(), &c.Folios(), &c.Invoice(), &c.InvoiceTransactionXTab(), &c.ReservationAddress(),
                 &c.Customer(), &c.Rooms(), &c.FolioRestResTableChairsXTab()})
            db.CreateTable(*def);
        // Settings are cached outside the database, so a value read in an earlier test could
        // otherwise outlive its tables.
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME) VALUES"
                " (1, 2, 'Acme', NULL), (3, 1, 'Berg', 'Eva')");
        // FolioNumber is not given: the rows get 1, 2 and 3 in the order inserted, and the tests
        // count on that. 11 is the customer number of the hotel, not its hotel number.
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReservationAddressNumber) VALUES"
                " (11, 1, 1), (11, 1, NULL), (11, 0, 3)");
        // The dialog gets a plain pointer to a member of the fixture, so TearDown has to take it
        // away before the fixture is destroyed.
        TDialog::SetPrompter(&prompter);
        TInvoiceViewReservations::Install(reservations);
        TInvoiceViewActions::Install(actions);
        view.ShowStartDate = view.ShowEndDate = QDate(2026, 6, 1).startOfDay();
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // "line type letter:folio:status" of every row, in the list's order.
    QStringList Listed()
    {
        // The walk leaves the cursor at the end, so a test that reads fields afterwards moves to a
        // row first. Reservation rows show folio 0.
        QStringList rows;
        TRowSet& r = view.Rows();
        for (r.First(); !r.Eof(); r.Next())
            rows << QStringLiteral("%1:%2:%3")
                        .arg(r.FieldByName(QStringLiteral("LineTypeText")).toString())
                        .arg(r.FieldByName(QStringLiteral("FolioNumber")).toInt())
                        .arg(r.FieldByName(QStringLiteral("Status")).toInt());
        return rows;
    }
    // The whole list as one group.
    TInvoiceViewXX::TSelection All()
    {
        TInvoiceViewXX::TSelected group{{}, true};
        TRowSet& r = view.Rows();
        for (r.First(); !r.Eof(); r.Next())
            group.Indexes << r.FieldByName(QStringLiteral("Index")).toInt();
        return {group};
    }

    TAnswering prompter;
    std::shared_ptr<TFakeReservations> reservations = std::make_shared<TFakeReservations>();
    std::shared_ptr<TFakeActions> actions = std::make_shared<TFakeActions>();
    TInvoiceViewXX view;
};

} // namespace

// A null Entered means that the key is refused: its letter is already in the field, in either
// case, or it stands for no status. X is a status letter too, so oxCI? comes back as CIOX with
// only the question mark dropped.
TEST_F(InvoiceList, TypedStatusLettersAreCapitalsOfStatusesEachOnce)
{
    struct Case {
        const char* Field;
        QChar Key;
        QChar Entered; // null: refused
    };
    const Case cases[] = {
        {"", QLatin1Char('i'), QLatin1Char('I')}, {"C", QLatin1Char('o'), QLatin1Char('O')},
        {"CI", QLatin1Char('i'), QChar()},        {"CI", QLatin1Char('C'), QChar()},
        {"", QLatin1Char('a'), QChar()},          {"", QLatin1Char('1'), QChar()},
        {"", QLatin1Char('n'), QLatin1Char('N')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TInvoiceViewXX::TypedStatusKey(QLatin1String(c.Field), c.Key), c.Entered)
            << c.Field << " + " << QString(c.Key).toStdString();
    EXPECT_EQ(TInvoiceViewXX::LettersOf(TInvoiceViewXX::StatusesOf(QStringLiteral("oxCI?"))), "CIOX")
        << "status order, other letters ignored";
}

TEST_F(InvoiceList, EachStatusLoadsItsFoliosAndOutOfHouseIsAskedForOverLongPeriods)
{
    struct Case {
        const char* Why;
        const char* Status;
        TInvoiceViewXX::TDateMode Mode;
        int Answer;
        QStringList Expected;
        const char* StatusAfter;
        int Questions;
    };
    // Open folios show status 5 and closed ones 6. Folio 3 is closed and has no row in Invoice, so
    // O on a single day lists nothing, while dmAll brings it up.
    const Case cases[] = {
        {"in-house: open folios, a company by its name",
         "I",
         TInvoiceViewXX::dmDate,
         mrYes,
         {"I:1:5", "S:2:5"},
         "I",
         0},
        {"out of house on one day: no question, only billed folios", "O", TInvoiceViewXX::dmDate, mrYes, {}, "O", 0},
        {"all, out of house agreed: every folio",
         "IO",
         TInvoiceViewXX::dmAll,
         mrYes,
         {"I:1:5", "S:2:5", "I:3:6"},
         "IO",
         1},
        {"all, out of house refused: it drops out", "IO", TInvoiceViewXX::dmAll, mrNo, {"I:1:5", "S:2:5"}, "I", 1},
        {"until, only out of house refused: in-house instead",
         "O",
         TInvoiceViewXX::dmUntil,
         mrNo,
         {"I:1:5", "S:2:5"},
         "I",
         1},
        {"neither: no folios", "C", TInvoiceViewXX::dmDate, mrYes, {}, "C", 0},
    };
    for (const Case& c : cases) {
        prompter.Questions.clear();
        prompter.Answer = c.Answer;
        view.StatusText = QLatin1String(c.Status);
        view.DateMode = c.Mode;
        ASSERT_TRUE(view.LoadData()) << c.Why;
        EXPECT_EQ(Listed(), c.Expected) << c.Why;
        EXPECT_EQ(view.StatusText, QLatin1String(c.StatusAfter)) << c.Why;
        EXPECT_EQ(prompter.Questions.size(), c.Questions) << c.Why;
        EXPECT_EQ(reservations->Asked.last(), TInvoiceViewXX::StatusesOf(view.StatusText)) << c.Why;
    }
    // DateMode is still dmDate from the last case. The company's name is stored in LASTNAME, but
    // for an address of type 2 the list shows it under CompanyName and leaves LastName empty.
    view.StatusText = QStringLiteral("I");
    ASSERT_TRUE(view.LoadData());
    view.Rows().First();
    EXPECT_EQ(view.Rows().FieldByName(QStringLiteral("CompanyName")).toString(), "Acme");
    EXPECT_TRUE(view.Rows().FieldByName(QStringLiteral("LastName")).toString().isEmpty());
}

// A status text without one known letter makes LoadData return false and leave the loaded rows
// alone. The first load provides those rows and the single entry in Asked, which must not become
// two.
TEST_F(InvoiceList, AnEmptyStatusLoadsNothingAndTheRowsStay)
{
    view.StatusText = QStringLiteral("I");
    ASSERT_TRUE(view.LoadData());
    const QStringList before = Listed();
    view.StatusText = QStringLiteral("?");
    EXPECT_FALSE(view.LoadData());
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(reservations->Asked.size(), 1) << "no source was asked";
}

// Status C brings no folios, so the list holds just the four room rows. The two in-house rows and
// the no-show are closed, 3 in all, and the one already out of house is passed over. One question
// covers the whole group.
TEST_F(InvoiceList, TotalZeroOnAGroupChecksOutEveryInHouseReservationInIt)
{
    reservations->Rooms = {Reservation(TInvoiceViewLine::Room, 100, 0, rsInhouse),
                           Reservation(TInvoiceViewLine::Room, 100, 1, rsInhouse),
                           Reservation(TInvoiceViewLine::Room, 100, 2, rsNoShow),
                           Reservation(TInvoiceViewLine::Room, 100, 3, rsOutOfHouse)};
    view.StatusText = QStringLiteral("C");
    ASSERT_TRUE(view.LoadData());
    EXPECT_EQ(view.TotalZero(All()), 3);
    EXPECT_EQ(prompter.Questions.size(), 1) << "a group asks first";
    EXPECT_EQ(actions->Closed, (QStringList{"100/0", "100/1", "100/2"}));
    EXPECT_EQ(Listed(), QStringList{"M:0:6"}) << "the checked-out rows leave the list";
    // The fake still holds all four rows, so the next load brings the closed ones back and the
    // refusal has something to stop.
    prompter.Answer = mrNo;
    actions->Closed.clear();
    ASSERT_TRUE(view.LoadData());
    EXPECT_EQ(view.TotalZero(All()), 0);
    EXPECT_TRUE(actions->Closed.isEmpty()) << "No stops";
}

// The question is asked even when no row qualifies: with folio and room rows alone it comes once,
// nothing is charged and the result is 0.
TEST_F(InvoiceList, APreChargeTakesOnlyHallRowsNotYetGone)
{
    reservations->Rooms = {Reservation(TInvoiceViewLine::Room, 100, 0, rsInhouse),
                           Reservation(TInvoiceViewLine::Room, 101, 0, rsConfirmed)};
    view.StatusText = QStringLiteral("CI");
    view.DateMode = TInvoiceViewXX::dmDate;
    ASSERT_TRUE(view.LoadData());
    EXPECT_EQ(view.PrechargeSelectedReservations(All()), 0);
    EXPECT_EQ(prompter.Questions.size(), 1);
    EXPECT_TRUE(actions->Charged.isEmpty()) << "no hall rows: nothing charged";
    // Hall 201 is already out of house and is left out, so 2 are charged. The star shows that
    // AFirst was set for 200 alone.
    reservations->Halls = {Reservation(TInvoiceViewLine::Hall, 200, 0, rsConfirmed),
                           Reservation(TInvoiceViewLine::Hall, 201, 0, rsOutOfHouse),
                           Reservation(TInvoiceViewLine::Hall, 202, 0, rsInhouse)};
    ASSERT_TRUE(view.LoadData());
    EXPECT_EQ(view.PrechargeSelectedReservations(All()), 2);
    EXPECT_EQ(actions->Charged, (QStringList{"200/0*", "202/0"})) << "the first asks, the next reuse its answers";
}

// A folio row gives its folio number with reference 0 and guest -1; a hall row gives folio 0 with
// its own reference and guest. The leading number is the folio type: 2 for the company's folio, 1
// for the sale, 4 for the hall.
TEST_F(InvoiceList, TheSelectedRowsGiveTheirFolioItems)
{
    reservations->Halls = {Reservation(TInvoiceViewLine::Hall, 200, 1, rsInhouse)};
    view.StatusText = QStringLiteral("I");
    ASSERT_TRUE(view.LoadData());
    const TFolioItemArray items = view.GetSelectedFolioItemArray(All());
    QStringList got;
    for (const TFolioItem& item : items)
        got << QStringLiteral("%1:%2:%3/%4")
                   .arg(item.FolioType)
                   .arg(item.FolioNumber)
                   .arg(item.ReferenceNumber)
                   .arg(item.GuestNumber);
    EXPECT_EQ(got, (QStringList{"2:1:0/-1", "1:2:0/-1", "4:0:200/1"}));
    EXPECT_EQ(prompter.Questions.size(), 0) << "collecting asks nothing";
    EXPECT_TRUE(view.LocateInSelected(All(), 200));
    EXPECT_FALSE(view.LocateInSelected(All(), 201));
}

} // namespace vendrix

namespace vendrix {

namespace {

// All is the list of hotels that exist and Login those the user may work in; a test can change
// either one. Reset does nothing, so such changes are kept.
class TTwoHotels : public IHotelListProvider {
public:
    static THotelRow Row(int ACustomer, int AHotel, const char* AName)
    {
        THotelRow row;
        row.CustomerNumber = ACustomer;
        row.HotelNumber = AHotel;
        row.Name = QLatin1String(AName);
        return row;
    }
    QList<THotelRow> Hotels() override { return All; }
    QList<THotelRow> LoginHotels() override { return Login; }
    void Reset() override {}
    QString CountryCode(int) override { return {}; }
    QString CurrencyCode(int) override { return {}; }
    QList<THotelRow> All = {Row(11, 1, "Fjord"), Row(12, 2, "Harbour")};
    // Copied from All when the object is made, which works because All is declared first. A hotel
    // added to All later does not reach Login, and the test of the hotel box relies on that.
    QList<THotelRow> Login = All;
};

// Answers true to each call, so a false from OpenReservation comes from the view and not from
// here.
class TOpenRecorder : public IInvoiceViewReservationOpen {
public:
    bool Open(QObject*, int AReferenceNumber, int AGuestNumber) override
    {
        Opened << QStringLiteral("%1/%2").arg(AReferenceNumber).arg(AGuestNumber);
        return true;
    }
    QStringList Opened;
};

class InvoiceListHotel : public InvoiceList {
protected:
    void SetUp() override
    {
        InvoiceList::SetUp();
        previous = THotelList::SetProvider(hotels);
    }
    void TearDown() override
    {
        // The chosen hotel is static and would carry over into the tests that follow; -1 means
        // that none is chosen.
        TInvoiceViewXX::InvoiceViewHotelNumber = -1;
        THotelList::SetProvider(previous);
        InvoiceList::TearDown();
    }
    std::shared_ptr<TTwoHotels> hotels = std::make_shared<TTwoHotels>();
    std::shared_ptr<IHotelListProvider> previous;
};

} // namespace

// With cotMPMS and hotel 2 chosen, the view also finds that hotel's customer number, 12. In the
// other two cases both fields are -1, which stands for no limit. One view runs through all cases,
// so the second also shows that the 2 and 12 of the first are replaced by a new load.
TEST_F(InvoiceListHotel, OnlyAChainInOneDatabaseListsTheChosenHotel)
{
    struct Case {
        const char* Why;
        int Central;
        int Chosen;
        int Hotel;
        int Customer;
    };
    const Case cases[] = {
        {"a chain in one database: the chosen hotel and its customer", cotMPMS, 2, 2, 12},
        {"a chain, nothing chosen: every hotel", cotMPMS, -1, -1, -1},
        {"a hotel alone: the choice does not count", cotNone, 2, -1, -1},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingInt(hsCentralBookingType, c.Central, 0);
        // The setting has just been written; without clearing the cache the view could still read
        // the value of the case before.
        THotelSetupTX::CacheClear(true);
        TInvoiceViewXX::InvoiceViewHotelNumber = c.Chosen;
        view.StatusText = QStringLiteral("I");
        ASSERT_TRUE(view.LoadData()) << c.Why;
        EXPECT_EQ(view.HotelNumber, c.Hotel) << c.Why;
        EXPECT_EQ(view.HotelCustomerNumber, c.Customer) << c.Why;
    }
}

// The lambda asks HotelChoices afresh each time, between changes to the provider. All, numbered
// -1, is there while the login covers both existing hotels. A third hotel makes it disappear, and
// a login with a single hotel gives an empty list.
TEST_F(InvoiceListHotel, TheHotelBoxOffersAllOnlyToAUserOfEveryHotel)
{
    const auto texts = [] {
        QStringList got;
        for (const TInvoiceViewXX::THotelChoice& choice : TInvoiceViewXX::HotelChoices())
            got << QStringLiteral("%1=%2").arg(choice.Text).arg(choice.HotelNumber);
        return got;
    };
    EXPECT_EQ(texts(), (QStringList{"All=-1", "Fjord (1)=1", "Harbour (2)=2"}));
    hotels->All << TTwoHotels::Row(13, 3, "Lake");
    EXPECT_EQ(texts(), (QStringList{"Fjord (1)=1", "Harbour (2)=2"})) << "two of three hotels: no All";
    hotels->Login = {TTwoHotels::Row(12, 2, "Harbour")};
    EXPECT_TRUE(texts().isEmpty()) << "one hotel: no box";
}

TEST_F(InvoiceList, OpenReservationOpensOnlyARowWithAReservation)
{
    const auto opener = std::make_shared<TOpenRecorder>();
    TInvoiceViewReservationOpen::Install(opener);
    reservations->Rooms = {Reservation(TInvoiceViewLine::Room, 100, 2, rsInhouse)};
    view.StatusText = QStringLiteral("I");
    ASSERT_TRUE(view.LoadData());
    int folio = -1, room = -1;
    TInvoiceViewRow row;
    // Rows are numbered from 1, and Row returns false past the last one, which ends the loop. The
    // first row that is not a room serves as the folio.
    for (int index = 1; view.Row(index, row); ++index) {
        if (row.LineType == TInvoiceViewLine::Room)
            room = index;
        else if (folio < 0)
            folio = index;
    }
    ASSERT_GT(folio, 0);
    ASSERT_GT(room, 0);
    EXPECT_FALSE(view.OpenReservation(folio)) << "a sale or invoice folio has no reservation";
    EXPECT_TRUE(opener->Opened.isEmpty());
    EXPECT_TRUE(view.OpenReservation(room));
    EXPECT_EQ(opener->Opened, QStringList{"100/2"});
    EXPECT_FALSE(view.OpenReservation(999)) << "no such row";
}

} // namespace vendrix

namespace vendrix {

TEST_F(InvoiceList, ANewStartDateMovesOnlyAnInHouseOrOutOfHouseListAcrossTheSystemDate)
{
    const QDate today(2026, 6, 10);
    struct Case {
        const char* Why;
        const char* Status;
        QDate Before;
        QDate After;
        const char* StatusAfter;
    };
    const Case cases[] = {
        {"in-house from today, back in the past: out of house", "I", today, today.addDays(-3), "O"},
        {"in-house in the future, to today: still in-house", "I", today.addDays(2), today, "I"},
        {"out of house in the past, to today: in-house", "O", today.addDays(-1), today, "I"},
        {"out of house in the past, still past: out of house", "O", today.addDays(-5), today.addDays(-1), "O"},
        {"in-house already in the past: left as it is", "I", today.addDays(-2), today.addDays(5), "I"},
        {"out of house from today: left as it is", "O", today, today.addDays(-5), "O"},
        {"more than one status: left as it is", "CI", today, today.addDays(-3), "CI"},
    };
    for (const Case& c : cases) {
        view.StatusText = QLatin1String(c.Status);
        // Written straight into the field, so the old date is in place without the rule running;
        // the setter below then applies it, with the system date passed in rather than read from
        // the clock.
        view.ShowStartDate = c.Before.startOfDay();
        view.SetShowStartDate(c.After.startOfDay(), today);
        EXPECT_EQ(view.StatusText, QLatin1String(c.StatusAfter)) << c.Why;
        EXPECT_EQ(view.ShowStartDate.date(), c.After) << c.Why;
    }
}

} // namespace vendrix
