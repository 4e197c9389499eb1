// The search result window base and the reservation search's result window: the
// column table's faults stop the set-up, the layout name of a second instance,
// a shown column whose field was not selected runs the search again; the CRS,
// loyalty and course columns by the hotel's settings, the loyalty status names,
// the colours of room cells and locked rows, the serial search's own layout and
// the anonymisation box with its note, the row's "Print tickets".

#include "data/PoolFixture.h"
#include "support/MouseDoubleClick.h"
#include "support/RecordingPrompter.h"

#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "data/framework/RoomInterfaces.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "search/ReservationKL.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "search/ui/SearchResultReservation.h"
#include "session/LoginSMX.h"
#include "session/output/PrintCX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace vendrix {

namespace {

// A result window over rows of its own.
class TRowsResult : public TfrmBaseSearchResult {
public:
    // One field and no rows: the column checks are about the column table, so the data set merely
    // has to exist.
    TRowSet Rows{{TFieldDef{QStringLiteral("Name"), ftString, 20}}};
    // The columns a test wants set up. SetupColumns passes them to FormatColumn in this order,
    // each with its index as position.
    QList<TColumnProperty> Table;
    using TfrmBaseSearchResult::Columns;

protected:
    // The base class asks for a changeable data set from a const method, so the const that the
    // method puts on its own member has to be cast away.
    TDataSet* ResultDataSet() const override { return const_cast<TRowSet*>(&Rows); }
    void SetupColumns(bool AKeepLayout) override
    {
        for (int i = 0; i < Table.size(); ++i)
            FormatColumn(Table[i], true, false, i, AKeepLayout);
    }
};

// Gives the tests one known result: room key 1 with number 101, and reservation 4711 with guest 1,
// Anne Smith, out of house in that room. Key and number differ on purpose of the checks that tell
// them apart, and tests add to or change these rows before they search.
class TResultDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A',"
                               " 'B', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        // If the sign-in fails, GoogleTest skips the test but still calls TearDown, which
        // therefore checks SignedIn() before logging out.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber, UseType)"
                " VALUES (1, 'DBL', 'Double room', 1, 2, 1, 0)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, CleanStatus)"
                " VALUES (1, 101, 1, 1, 'Room 101', 0)");
        // The room was inserted by plain SQL, past the shared room data, which has to be reloaded
        // to turn key 1 into "101" and its type into "DBL".
        TRoomFX::ReloadShared();
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel,"
                " CancellationNumber) VALUES (4711, 0, 1, 101, 0)");
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                               " VALUES (4711, 1, %1, '20240101', '14:00', '20240105', '11:00', 1, 0, 0)")
                    .arg(int(rsOutOfHouse)));
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                " RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (1, '20240101', '15:00', '20240105', '10:00', 1, 1, 1, 1, 0, 0)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (4711, 1, 1)");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, AddressAnonymized,"
                " LINK, CountryNumber) VALUES (1, 1, 'Smith', 'Anne', 0, 0, 0)");
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (1, 1, 1, 4711)");
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture and must be cleared before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The tables window's search, run for the reservation's number, and its grid.
    std::unique_ptr<TfrmSearchCriteriaResVendrix> Searched()
    {
        auto search = std::make_unique<TfrmSearchCriteriaResVendrix>(nullptr, ffTableAdd);
        // Both statuses are searched for, since one test moves the guest from out of house to in
        // house and refreshes. With rsOutOfHouse alone the row would vanish from that second
        // result.
        search->Criteria()->StatusSet = TReservationStatusSet{rsOutOfHouse, rsInhouse};
        search->Criteria()->SetReferenceNo(QStringLiteral("4711"));
        search->ResXX()->RefreshData();
        return search;
    }

    TRecordingPrompter prompter;
};

class SearchResultBase : public TResultDb {};
class ReservationResultForm : public TResultDb {};

} // namespace

TEST_F(SearchResultBase, SearchResultBaseColumnTableFaultsStopTheSetUp)
{
    TRowsResult form;
    // Two faulty columns: one with a caption but no field name, one marked as a lookup without the
    // foreign key it needs. The caption is given in both because the message uses it to name the
    // column.
    TColumnProperty noField;
    noField.Caption = QStringLiteral("Cap");
    TColumnProperty noKey;
    noKey.FieldName = QStringLiteral("Hotel");
    noKey.Caption = QStringLiteral("Hotel");
    noKey.LookUp = true;
    const struct {
        TColumnProperty Column;
        const char* Text;
    } cases[] = {
        {noField, ".FormatColumn: Developer forgot to specify FieldName in KL for column (Cap)!"},
        {noKey, ".FormatColumn: Developer forgot to specify LookUpForreignKey in KL for column (Hotel)!"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this call means that no exception came, which counts as a
            // failure. Otherwise the set-up would go on with a column that has nothing to show.
            form.FormatColumn(c.Column, true, false, 0, false);
            ADD_FAILURE() << c.Text;
        } catch (const EOrvantaException& AError) {
            // Just the end of the message is compared, so whatever stands before ".FormatColumn"
            // is left open.
            EXPECT_TRUE(AError.Message().endsWith(QString::fromLatin1(c.Text))) << AError.Message().toStdString();
        }
    }
    // A second instance of a form gets a number after its name, and the layout is shared by
    // dropping it: "_1" goes. "_Old" below is no number and remains part of the name.
    EXPECT_EQ(TfrmBaseSearchResult::LayoutName(QStringLiteral("TformSearchResultReservation_1")),
              QStringLiteral("TformSearchResultReservation"));
    EXPECT_EQ(TfrmBaseSearchResult::LayoutName(QStringLiteral("TformSearchResult_Old")),
              QStringLiteral("TformSearchResult_Old"));
}

TEST_F(SearchResultBase, SearchResultBaseShowingAColumnWhoseFieldWasNotSelectedRunsTheSearchAgain)
{
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    ASSERT_TRUE(form.Column(QStringLiteral("CompanyName")));
    EXPECT_FALSE(form.Column(QStringLiteral("CompanyName"))->Visible);
    // The list of names begins with a semicolon as well as being separated by them, so a search
    // for ";Name;" finds whole names, the first one included.
    EXPECT_TRUE(form.VisibleFieldNames().startsWith(QStringLiteral(";Hotel;ReferenceNumber;GuestNumber;")));
    TReservationFX* rows = search->ResXX()->MX()->ReservationDataSet();
    ASSERT_TRUE(rows);
    // Whether the field was already selected is not asserted; the value is kept for the failure
    // text of the check below.
    const bool selectedBefore = rows->FieldExists(QStringLiteral("CompanyName"));
    form.ShowColumn(QStringLiteral("CompanyName"), true);
    EXPECT_TRUE(form.Column(QStringLiteral("CompanyName"))->Visible);
    // Showing the column can run the search again, so the data set is asked for anew instead of
    // using the earlier pointer.
    rows = search->ResXX()->MX()->ReservationDataSet();
    EXPECT_TRUE(rows->FieldExists(QStringLiteral("CompanyName"))) << "selected before: " << selectedBefore;
    // The repeated search keeps its criteria: still the one row of reservation 4711, now with the
    // extra field.
    EXPECT_EQ(rows->RecordCount(), 1);

    // The layout is kept under the form's name and read back.
    TIniText ini;
    // Saved under the name of a second instance, "_2", but stored in the section without the
    // number, so all instances read one layout.
    form.SaveLayout(ini, QStringLiteral("TformSearchResultReservation_2"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("TformSearchResultReservation")));
    // The column is hidden again after saving. When ReadLayout makes it visible, that can come
    // only from the stored layout and not from the state the form was already in.
    form.ShowColumn(QStringLiteral("CompanyName"), false);
    form.ReadLayout(ini, QStringLiteral("TformSearchResultReservation"));
    EXPECT_TRUE(form.Column(QStringLiteral("CompanyName"))->Visible);
}

// The header's chooser lists the offered columns only, ticked while shown; a
// tick shows its column, the search run again for its field.
TEST_F(SearchResultBase, SearchResultBaseTheColumnChooserListsTheOfferedColumnsAndATickShowsOne)
{
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    QMenu chooser;
    form.FillColumnChooser(chooser);
    QStringList offered;
    QStringList ticked;
    QAction* company = nullptr;
    // Builds the expected lists from the column table and the form. Hidden means that the column
    // is not offered at all; Visible means that it is shown at the moment. A column may be offered
    // without being visible, as CompanyName is here.
    for (int i = 0; i < ReservationKL::kReservationResultColumnCount; ++i) {
        const TColumnProperty property = ReservationKL::ReservationResultColumn(i);
        const auto* column = form.Column(property.FieldName);
        if (!column || column->Hidden)
            continue;
        offered << property.FieldName;
        if (column->Visible)
            ticked << property.FieldName;
    }
    ASSERT_EQ(chooser.actions().size(), offered.size());
    QStringList tickedInMenu;
    for (QAction* action : chooser.actions()) {
        if (action->isChecked())
            tickedInMenu << action->text();
        // The menu actions carry captions, not field names, so the entry is found by the caption
        // that the form gives the column.
        if (action->text() == form.Column(QStringLiteral("CompanyName"))->Property.Caption)
            company = action;
    }
    // Captions stand on one side and field names on the other, so the two lists are compared by
    // size.
    EXPECT_EQ(tickedInMenu.size(), ticked.size());
    EXPECT_FALSE(offered.contains(QStringLiteral("BWR_Status"))) << "a loyalty column without the loyalty hotel";
    ASSERT_TRUE(company);
    EXPECT_FALSE(company->isChecked());
    // trigger() does what a click would: it ticks the entry and sends its signal, and the form
    // answers by showing the column.
    company->trigger();
    EXPECT_TRUE(form.Column(QStringLiteral("CompanyName"))->Visible);
    EXPECT_TRUE(search->ResXX()->MX()->ReservationDataSet()->FieldExists(QStringLiteral("CompanyName")));
}

TEST_F(ReservationResultForm, ReservationResultFormOffersLoyaltyAndCourseColumnsByTheHotelsSettings)
{
    auto search = Searched();
    const QStringList loyalty{QStringLiteral("CRSConfirmation"), QStringLiteral("CRSLegNo"),
                              QStringLiteral("BWR_Status"),      QStringLiteral("BWR_Tier"),
                              QStringLiteral("BWR_Program"),     QStringLiteral("BWR_Points"),
                              QStringLiteral("BWR_CustomerId")};
    // Each setting gets a form of its own, made after the cache is cleared, because which columns
    // are offered is settled when the form sets up its columns. A form made earlier would still
    // follow the old setting.
    for (bool bestWestern : {false, true}) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsBestWestern, bestWestern, 0));
        THotelSetupTX::CacheClear(true);
        TformSearchResultReservation form(search.get());
        form.SetXX(search->ResXX());
        for (const QString& name : loyalty) {
            const auto* column = form.Column(name);
            ASSERT_TRUE(column) << name.toStdString();
            // With the setting off, all seven columns are withheld and none is visible. With it
            // on, all seven are offered, but of these just BWR_Status is checked to be visible
            // from the start.
            EXPECT_EQ(column->Hidden, !bestWestern) << name.toStdString();
            if (!bestWestern) {
                EXPECT_FALSE(column->Visible) << name.toStdString();
            }
        }
        EXPECT_EQ(form.Column(QStringLiteral("BWR_Status"))->Visible, bestWestern);
        EXPECT_TRUE(form.Column(QStringLiteral("GroupName"))->Hidden) << "never offered";
    }
    // Switched off again so that the second half varies the course setting alone. The cache is
    // cleared inside the loop, before the next form reads the settings.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsBestWestern, false, 0));
    for (bool course : {false, true}) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, course, 0));
        THotelSetupTX::CacheClear(true);
        TformSearchResultReservation form(search.get());
        form.SetXX(search->ResXX());
        // Course production decides whether the column is offered, not whether it is shown: with
        // the setting on it is in the chooser but still has to be ticked.
        EXPECT_EQ(form.Column(QStringLiteral("IsMedicalsDelivered"))->Hidden, !course);
        EXPECT_FALSE(form.Column(QStringLiteral("IsMedicalsDelivered"))->Visible) << "never shown by default";
    }
}

TEST_F(ReservationResultForm, ReservationResultFormTextsColoursAndTheSerialLayout)
{
    // Of the stored values tried here, "4" and "9" have a name. The others, among them the
    // two-digit "12" and "x", which is no number, give an empty text instead of an error or the
    // raw value.
    const struct {
        const char* Stored;
        const char* Shown;
    } statuses[] = {{"4", "Active"}, {"9", "Temporary"}, {"3", ""}, {"12", ""}, {"x", ""}};
    for (const auto& s : statuses)
        EXPECT_EQ(ReservationKL::BWRStatusText(QString::fromLatin1(s.Stored)), QString::fromLatin1(s.Shown))
            << s.Stored;

    // The lock has to be there before the search runs, because the form reads it from the Locked
    // field of the result.
    db.Exec("INSERT INTO LockedReservations (ReferenceNumber, GuestNumber, LockedByFunction, UserIDNumber) VALUES "
            "(4711, 1, 1, 300)");
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    // Columns made by hand with nothing but a field name are enough here, as both cells are in the
    // same row and differ only in that name.
    TfrmBaseSearchResult::TResultColumn room;
    room.Property.FieldName = QStringLiteral("Room");
    TfrmBaseSearchResult::TResultColumn name;
    name.Property.FieldName = QStringLiteral("LASTNAME");
    // Row 0 is locked, yet its room cell is full red and not the pale red of the other cells: the
    // room's own colour takes precedence over the lock's.
    EXPECT_EQ(form.CellTextColor(0, room), QColor(0xFF, 0, 0));
    TReservationFX* rows = search->ResXX()->MX()->ReservationDataSet();
    ASSERT_TRUE(rows->FieldExists(QStringLiteral("Locked")));
    EXPECT_EQ(form.CellTextColor(0, name), QColor(0xFF, 0xBB, 0xBB)) << "a locked row in pale red";
    form.resize(900, 300);
    form.show();
    QApplication::processEvents();
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    form.grab().save(folder + QStringLiteral("/TformSearchResultReservation.png"));

    EXPECT_FALSE(form.GroupedBySerial());
    // The mode is changed without a new search, and a second form is made to read it. The check on
    // the first form comes before this line, while the mode is still the plain one.
    search->Criteria()->ResultMode = 1;
    TformSearchResultReservation serials(search.get());
    serials.SetXX(search->ResXX());
    EXPECT_TRUE(serials.GroupedBySerial());
    // In a serial result the serial names the heading, so it is not repeated as a column.
    EXPECT_FALSE(serials.Column(QStringLiteral("GroupName"))->Visible);
    TIniText ini;
    // The serial view stores its layout in a section ending in "group". Sharing the plain section
    // would let each view overwrite the other's columns.
    serials.SaveLayout(ini, QStringLiteral("TformSearchResultReservation"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("TformSearchResultReservationgroup")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("TformSearchResultReservation")));
}

// A serial search of reservation 4711 whose three guests are in serials "B",
// "A" and "B": a closed heading per serial, "A" first; a heading stands for its
// guests, a double click opens it and a guest under it is read as that guest's
// row; the footer counts the guests, not the headings.
TEST_F(ReservationResultForm, ReservationResultFormSerialSearchShowsEachSerialClosedUnderItsHeading)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableGroupingOfReservations, true, 0));
    // Guests 2 and 3 join guest 1 from the fixture. The update below puts guest 2 in serial "A"
    // and guests 1 and 3 in "B", so one serial has a single guest and the other two that are not
    // neighbours.
    for (const int guest : {2, 3})
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                               " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                               " VALUES (4711, %1, %2, '20240101', '14:00', '20240105', '11:00', 1, 0, 0)")
                    .arg(guest)
                    .arg(int(rsOutOfHouse)));
    db.Exec("UPDATE Reservations SET GroupName = CASE GuestNumber WHEN 2 THEN 'A' ELSE 'B' END"
            " WHERE ReferenceNumber = 4711");
    auto search = Searched();
    search->Criteria()->ResultMode = 1;
    // Searched() has already run the search in plain mode, so it has to run again once the serial
    // mode is set.
    search->ResXX()->RefreshData();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    // With several rows selectable, choosing a heading can select all the guests under it.
    form.SetMultiSelect(true);
    TDataSet* rows = search->ResXX()->MX()->ReservationDataSet();
    ASSERT_EQ(rows->RecordCount(), 3);
    // Reads a guest number by record, counted from 0. It moves the data set's current record as a
    // side effect, so nothing after it may count on the earlier position.
    const auto guestOf = [rows](int ARecord) {
        rows->SetRecNo(ARecord);
        return rows->FieldByName(QStringLiteral("GuestNumber")).toInt();
    };
    // Sorted, because the test is about which guests are selected and not about the order in which
    // the form lists them.
    const auto guestsOf = [&guestOf](const QList<int>& ARecords) {
        QList<int> guests;
        for (const int record : ARecords)
            guests << guestOf(record);
        std::sort(guests.begin(), guests.end());
        return guests;
    };
    QTableView* grid = form.cxGridResult();
    QAbstractItemModel* model = grid->model();
    // The model's rows are what the grid displays, not the records: three guests in two closed
    // serials make two rows.
    ASSERT_EQ(model->rowCount(), 2) << "both serials closed";
    EXPECT_TRUE(model->index(0, 0).data().toString().endsWith(QStringLiteral("Serial no.: A (1)")))
        << model->index(0, 0).data().toString().toStdString();
    EXPECT_TRUE(model->index(1, 0).data().toString().endsWith(QStringLiteral("Serial no.: B (2)")));
    // A heading fills the whole width of the grid as one cell, so its text is not cut at the first
    // column.
    EXPECT_EQ(grid->columnSpan(1, 0), model->columnCount());
    EXPECT_EQ(form.lblRowCount()->text(), QStringLiteral("3"));

    // Heading "B" chosen: no row is focused, the selection is guests 1 and 3.
    form.resize(900, 300);
    form.show();
    QApplication::processEvents();
    // A point in the viewport at the height of heading "B". The heading spans all columns, so a
    // third of the way across still hits it. The form was shown first because the positions need a
    // finished layout.
    const QPoint b(grid->viewport()->width() / 3, grid->visualRect(model->index(1, 0)).center().y());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, b);
    // A heading is no record, hence -1. SelectedRows() still answers with the records it stands
    // for, so code that uses the focused row must cope with -1 while rows are selected.
    EXPECT_EQ(form.FocusedRow(), -1);
    EXPECT_EQ(guestsOf(form.SelectedRows()), (QList<int>{1, 3}));

    // Its double click opens it: its guests under it, the second of them guest 3.
    DoubleClick(grid->viewport(), b);
    // The grid now has heading "A" at 0, heading "B" at 1, and the guests of "B" at 2 and 3. Model
    // row 3 is therefore the second guest, number 3.
    ASSERT_EQ(model->rowCount(), 4);
    const int name = form.GridColumnOf(QStringLiteral("LASTNAME"));
    ASSERT_GE(name, 0);
    grid->setCurrentIndex(model->index(3, name));
    EXPECT_EQ(guestOf(form.FocusedRow()), 3);
    // Once a single guest is chosen the selection shrinks to that guest; the rest of the serial is
    // no longer included.
    EXPECT_EQ(guestsOf(form.SelectedRows()), (QList<int>{3}));
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    form.grab().save(folder + QStringLiteral("/TformSearchResultReservation-serials.png"));
    // Enter on the heading closes it again.
    grid->setCurrentIndex(model->index(1, 0));
    grid->setFocus();
    // The heading is the current cell and the grid has the focus, so Enter acts on the heading.
    // Two rows remain, both serials closed.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(model->rowCount(), 2);
    // Focused from the program: a guest of the closed serial "A" focuses its heading.
    for (int record = 0; record < 3; ++record)
        if (guestOf(record) == 2)
            form.SetFocusedRow(record);
    // The loop found guest 2 by number, since the order of the records is not assumed. "A" is
    // closed, so the guest has no row of its own and heading "A", row 0, becomes the current one
    // instead.
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

// The status column shows the status dot beside its name, other cells none; the
// room and type columns their names; the footer counts the rows under the
// reference numbers.
TEST_F(ReservationResultForm, ReservationResultFormShowsTheStatusDotAndCountsTheRows)
{
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    QAbstractItemModel* model = form.cxGridResult()->model();
    ASSERT_EQ(model->rowCount(), 1);
    // The model's columns are looked up by field name. A negative answer means that the grid has
    // no such column, so the asserts stop the test before an invalid index is read.
    const int status = form.GridColumnOf(QStringLiteral("Status"));
    const int name = form.GridColumnOf(QStringLiteral("LASTNAME"));
    ASSERT_GE(status, 0);
    ASSERT_GE(name, 0);
    EXPECT_EQ(model->index(0, status).data().toString(), QStringLiteral("Out of house"));
    EXPECT_FALSE(model->index(0, status).data(Qt::DecorationRole).value<QIcon>().isNull());
    // No decoration at all, not even an empty icon, so the name cell keeps no space for a dot.
    EXPECT_FALSE(model->index(0, name).data(Qt::DecorationRole).isValid());
    // The room and type columns show the room's own number and the type's name, not their keys.
    const int room = form.GridColumnOf(QStringLiteral("Room"));
    const int type = form.GridColumnOf(QStringLiteral("RoomType"));
    ASSERT_GE(room, 0);
    ASSERT_GE(type, 0);
    EXPECT_EQ(model->index(0, room).data().toString(), QStringLiteral("101"));
    EXPECT_EQ(model->index(0, type).data().toString(), QStringLiteral("DBL"));
    // The expected count is read from the table instead of being written here, so the check still
    // holds if the fixture gets more guests for 4711.
    EXPECT_EQ(form.lblRowCount()->text(),
              QString::number(Scalar("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 4711")));
}

// The key actions take the room's own number from the row: a new key names room
// 101 (not its key 1), and "Remove key" reaches the key system for a row with a
// room and stops for a row without one.
TEST_F(ReservationResultForm, ReservationResultFormKeyActionsTakeTheRoomOfTheRow)
{
    // Stands in for the key system and writes down each call as text, so one list shows both which
    // calls came and in what order.
    struct TRecordingKeys : TNoRoomInterfaces {
        QStringList Calls;
        bool RemoveRogerCardsFromReservation(int AReference, int AGuest) override
        {
            Calls << QStringLiteral("remove %1/%2").arg(AReference).arg(AGuest);
            return true;
        }
        bool MakeKeyFromParams(TMakeKeyParams& AParams) override
        {
            Calls << QStringLiteral("key %1 room %2").arg(AParams.KeyType).arg(AParams.RoomNumber);
            // After noting the call it leaves the answer to the base class, so the form meets the
            // same result as with no key system attached.
            return TNoRoomInterfaces::MakeKeyFromParams(AParams);
        }
    } keys;
    // The form reaches the key system through a global pointer, which now refers to a local
    // object. It is set back to null at the end, before that object goes.
    SetRoomInterfaces(&keys);
    // Room key 1 is turned into number 101 and both actions get through. Room key 0 means no room:
    // the new key is still asked for, with room 0, but the removal stops before the key system, so
    // the second list has one entry.
    const struct {
        int RoomKey;
        QStringList Calls;
    } cases[] = {
        {1, {"key 0 room 101", "remove 4711/1"}},
        {0, {"key 0 room 0"}},
    };
    for (const auto& c : cases) {
        // The room line is changed in the database first and searched afterwards, because the
        // actions take the room from the result row.
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET RoomNumber = %1 WHERE LINENUMBER = 1").arg(c.RoomKey));
        keys.Calls.clear();
        auto search = Searched();
        TformSearchResultReservation form(search.get());
        form.SetXX(search->ResXX());
        // RemoveKey() takes no row and works on the focused one, so the focus must be set before
        // it is called.
        form.SetFocusedRow(0);
        form.MakeRowKey(0);
        form.RemoveKey();
        EXPECT_EQ(keys.Calls, c.Calls) << "room key " << c.RoomKey;
    }
    SetRoomInterfaces(nullptr);
}

// The pop-up's "Print tickets" asks for the tickets of the focused row's guest,
// as the window that asked, from the first line on.
TEST_F(ReservationResultForm, ReservationResultFormPrintTicketsAsksForTheRowsGuest)
{
    QStringList asked;
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    // Install puts the recorder in place and returns the function that was there. The recorder
    // refers to asked and form, both local, so the earlier function is put back at the end of the
    // test.
    const TArrangementTicketsPrint before = ArrangementTicketsPoint().Install(
        [&](QObject* ACaller, int AReference, const QDateTime& AStart, int AGuest) {
            // An invalid start time stands for printing from the first line. The caller is
            // compared with the form itself, to show that the request comes from this window.
            asked << QStringLiteral("%1/%2 from %3 by %4")
                         .arg(AReference)
                         .arg(AGuest)
                         .arg(AStart.isValid() ? AStart.toString() : QStringLiteral("the first"))
                         .arg(ACaller == &form ? QStringLiteral("the result") : QStringLiteral("another"));
            return true;
        });
    form.SetXX(search->ResXX());
    ASSERT_TRUE(form.pmKeyPTV()->actions().contains(form.PrintTickets1()));
    EXPECT_EQ(form.PrintTickets1()->text(), QStringLiteral("Print tickets"));
    // The action prints for the focused row; row 0 is guest 1 of reservation 4711, which gives
    // "4711/1".
    form.SetFocusedRow(0);
    form.PrintTickets1()->trigger();
    EXPECT_EQ(asked, QStringList{"4711/1 from the first by the result"});
    ArrangementTicketsPoint().Install(before);
}

TEST_F(ReservationResultForm, ReservationResultFormUncheckingAWritesTheResetNoteWithTheNames)
{
    auto search = Searched();
    TformSearchResultReservation form(search.get());
    form.SetXX(search->ResXX());
    TReservationFX* rows = search->ResXX()->MX()->ReservationDataSet();
    ASSERT_EQ(rows->RecordCount(), 1);
    // The second argument is the new state of the box, false for unticked. The result tells
    // whether the change was accepted, and an accepted change is stored at once, as the queries
    // below find it.
    ASSERT_TRUE(form.AnonymizeChanged(0, false)) << "an out-of-house guest may be anonymised";
    // Exactly one note, with first name before last name, although the result holds them in
    // separate fields.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FollowUp WHERE Note = 'Anonymization reset for guest Anne Smith'"), 1);
    EXPECT_EQ(Scalar("SELECT DoAnonymize FROM ReservationAddress WHERE AddressNumber = 1"), 0);
    ASSERT_TRUE(form.AnonymizeChanged(0, true));
    EXPECT_EQ(Scalar("SELECT DoAnonymize FROM ReservationAddress WHERE AddressNumber = 1"), 1);

    // An in-house guest is refused: nothing stored.
    db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1").arg(int(rsInhouse)));
    // The form judges the guest by the status in its row, so the search has to run again before
    // the new status counts.
    search->ResXX()->RefreshData();
    EXPECT_FALSE(form.AnonymizeChanged(0, false));
    // The stored value was 1 and the refused call asked for 0, so finding 1 shows that the refusal
    // came before anything was written.
    EXPECT_EQ(Scalar("SELECT DoAnonymize FROM ReservationAddress WHERE AddressNumber = 1"), 1);
}

} // namespace vendrix
