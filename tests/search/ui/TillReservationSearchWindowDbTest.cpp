// The till's reservation search window on a small reservation database: its first
// filters, default statuses given as letters, Select All and the classic mode, the
// "&Invoice" button and the recent tiles by the window's purpose, the room check
// and the key-card search, and what each hands to the folio client.

#include "data/PoolFixture.h"
#include "support/RecordingPrompter.h"

#include "controls/ui/CheckedComboBox.h"
#include "controls/ui/SlideToggle.h"
#include "customers/CustomerFX.h"
#include "data/framework/RoomInterfaces.h"
#include "core/Passwords.h"
#include "numbers/CentralOfficeSMX.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "session/LoginSMX.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace vendrix {

namespace {

// The room key reader of a hotel with key cards; the devices area is not built.
class TKeyReader : public TNoRoomInterfaces {
public:
    // The room number the next key reading returns; the tests set it directly. At 0 the window
    // treats the card as unread and does not search.
    int Room = 0;
    int ReadRoomKey(int) override { return Room; }
};

// A window whose saved settings were read.
class TLoadedSearch : public TfrmSearchCriteriaResVendrix {
public:
    using TfrmSearchCriteriaResVendrix::TfrmSearchCriteriaResVendrix;
    // Writes one saved value into an ini text and reads it back through ReadProperties with the
    // same section name. That is enough to make PropertiesLoaded() true, which is the state the
    // status test needs.
    void ReadSaved()
    {
        TIniText ini;
        ini.WriteInteger(QStringLiteral("Saved"), QStringLiteral("SelectedGroup"), int(sgCharacter));
        ReadProperties(ini, QStringLiteral("Saved"));
    }
};

// Signs in a clerk and sets up one reservation with its room, guest address and recent entry. The
// windows made by Shown report to the members handed and rows, which the tests read.
class TillReservationSearchWindow : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // Any existing department will do; the clerk is linked to it below, and the login names
        // the same one.
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // The table holds the hash while Login takes the plain password, so both must start from
        // the same text, "Secret-1".
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK', 'A',"
                               " 'B', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        // The login needs the clerk and the department link written above. If it fails, the
        // assertion leaves SetUp at once, but TearDown still runs, which is why it asks SignedIn()
        // before logging out.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
        // Reservation 4711: a provisional guest in room 101, whose side house is 901,
        // opened by the clerk before.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber, UseType)"
                " VALUES (1, 'DBL', 'Double room', 1, 2, 1, 0)");
        // RoomNumber 1 is the room's key and Number 101 is what the guest sees. The room line
        // below refers to the key, while the room check and the key card use 101 or the side house
        // 901.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name, CleanStatus,"
                " SideHouseNumber) VALUES (1, 101, 1, 1, 'Room 101', 0, 901)");
        // Has to follow the insert, so that the shared room list holds room 101 and its side
        // house.
        TRoomFX::ReloadShared();
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel,"
                " CancellationNumber) VALUES (4711, 0, 1, 101, 0)");
        // The reservation has guests 0 and 1, both provisional. The stay runs from 2024 to the end
        // of 2099, so it covers the day the tests run.
        for (int guest : {0, 1})
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                                   " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                                   " VALUES (4711, %1, %2, '20240101', '14:00', '20991231', '11:00', 1, 0, 0)")
                        .arg(guest)
                        .arg(int(rsProvisional)));
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                " RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (1, '20240101', '15:00', '20991231', '10:00', 1, 1, 1, 1, 0, 0)");
        for (int guest : {0, 1})
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                   " VALUES (4711, %1, 1)")
                        .arg(guest));
        // The name Smith is linked to guest 1 only; guest 0 has no address here.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, AddressAnonymized,"
                " LINK, CountryNumber) VALUES (1, 1, 'Smith', 'Anne', 0, 0, 0)");
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (1, 1, 1, 4711)");
        // A recent entry for user 300, the clerk signed in above, pointing at guest 1 of
        // reservation 4711. It gives the windows the single recent tile that the tests open.
        db.Exec(QStringLiteral("INSERT INTO RecentlyUsedObjects (DateTimeStamp, ObjectNumber, ObjectNumber2,"
                               " ObjectString, ObjectString2, ObjectTypeNumber, Status, UserIDNumber)"
                               " VALUES ('2024-06-10 10:00:00', 4711, 1, '4711/1', 'Smith', %1, 1, 300)")
                    .arg(int(recentReservations)));
        SetRoomInterfaces(&keys);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The key reader and the prompter are members of this fixture, so both registrations must
        // end before it is destroyed.
        SetRoomInterfaces(nullptr);
        TDialog::SetPrompter(nullptr);
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Builds a window for the given purpose, connects its results to the fixture and shows it. The
    // caller owns the window, and since the handler refers to the fixture, the window must not
    // outlive the test body.
    std::unique_ptr<TfrmSearchCriteriaResVendrix> Shown(TFindFunction AFunction)
    {
        auto form = std::make_unique<TfrmSearchCriteriaResVendrix>(nullptr, AFunction);
        form->SearchResult = [this](QObject*, void*, const QList<TSearchResultRow>* ARows, TFindFunction AFunction) {
            // The purpose is recorded on every call, but rows is replaced only when rows came
            // along. After a call without rows it still holds those of the call before.
            handed << AFunction;
            if (ARows)
                rows = *ARows;
        };
        form->show();
        QApplication::processEvents();
        return form;
    }

    TKeyReader keys;
    TRecordingPrompter prompter;
    // The purposes handed over, in order and from all windows of a test together. A test with
    // several windows clears the list before it looks at the next one.
    QList<TFindFunction> handed;
    // The rows handed over last, not a running total.
    QList<TSearchResultRow> rows;
};

} // namespace

TEST_F(TillReservationSearchWindow, ANewWindowOffersMoreOptionsAndAllStatusesButOutOfHouse)
{
    auto form = Shown(ffChange);
    EXPECT_EQ(form->GetCriteriaMode(), 1);
    // The expected sets come from the search class itself, so the test follows its defaults
    // instead of repeating the statuses.
    EXPECT_EQ(form->StatusSet(), TReservationSearchCL::InitialDefaultStatus());
    EXPECT_EQ(form->TypeSet(), TReservationSearchCL::AllTypes());
    EXPECT_TRUE(form->sbStatusDefault()->isHidden());
    EXPECT_FALSE(form->sbNew()->isHidden()) << "the &Invoice button";
    EXPECT_EQ(form->sbNew()->text(), QStringLiteral("&Invoice"));
}

// The reservation types whose names the hotel left as they came speak the
// user's language; a name of the hotel's own stands as the hotel wrote it.
TEST_F(TillReservationSearchWindow, TheTypesLeftAsTheyCameAreInTheUsersLanguage)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHeaderRatesOnConferenceRes, "Seminar reservation", 0));
    // The setting was written directly, so the cache is emptied before the window asks for the
    // names of the types.
    THotelSetupTX::CacheClear(true);
    QTranslator danish;
    ASSERT_TRUE(danish.load(QStringLiteral(":/i18n/vendrix_da.qm")));
    // Installed before the window is built and removed only after the captions have been copied,
    // so that the window gets its texts while the translation is active. The translation would
    // otherwise also reach the tests that follow.
    QCoreApplication::installTranslator(&danish);
    auto form = Shown(ffChange);
    QStringList captions;
    // The toggles are named cbType0 to cbType7. A missing one adds a question mark, which keeps
    // the list at eight entries and shows in the failure message which position is wrong.
    for (int t = 0; t < 8; ++t) {
        auto* toggle = form->findChild<TSlideToggle*>(QStringLiteral("cbType%1").arg(t));
        captions << (toggle ? toggle->Caption() : QStringLiteral("?"));
    }
    QCoreApplication::removeTranslator(&danish);
    EXPECT_EQ(captions,
              (QStringList{"Enkelt", "Grupper", "Uanmeldt", "Seminar", "Møder", "Dagværelse", "Andet 1", "Andet 2"}))
        << captions.join(u'|').toStdString();
}

TEST_F(TillReservationSearchWindow, StatusLettersSetTheDefaultUnlessSavedSettingsWereRead)
{
    auto form = Shown(ffChange);
    // The letters are accepted in lower case: c is confirmed, p provisional, g guaranteed and x
    // cancelled. With a default given this way, the button that restores it appears.
    form->SetStatusAsText(QStringLiteral("cpgx"));
    EXPECT_EQ(form->StatusSet(), (TReservationStatusSet{rsConfirmed, rsProvisional, rsGuaranteed, rsCancelled}));
    EXPECT_FALSE(form->sbStatusDefault()->isHidden());
    // The letter D selects no status at all, and the button for the default goes away again.
    form->SetStatusAsText(QStringLiteral("D"));
    EXPECT_TRUE(form->StatusSet().IsEmpty());
    EXPECT_TRUE(form->sbStatusDefault()->isHidden());

    TLoadedSearch loaded(nullptr, ffChange);
    loaded.ReadSaved();
    ASSERT_TRUE(loaded.PropertiesLoaded());
    // The letter x would set the cancelled status in a new window. Here the set must stay the
    // same, because saved settings take precedence over a default given by the caller.
    const TReservationStatusSet before = loaded.StatusSet();
    loaded.SetStatusAsText(QStringLiteral("x"));
    EXPECT_EQ(loaded.StatusSet(), before);
    EXPECT_EQ(loaded.SelectedSlideGroup(), sgCharacter);
}

TEST_F(TillReservationSearchWindow, SelectAllLeavesTheCalendarToggleAndClassicModeDisablesMySearch)
{
    auto form = Shown(ffChange);
    // The button ticks the toggles of the fields shown, including the card number among the extra
    // options, but leaves the arrival date alone.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("sbSelectAllSimple")), Qt::LeftButton);
    EXPECT_TRUE(form->Toggle(rtgLastName)->Checked());
    EXPECT_TRUE(form->Toggle(rtgCardNumber)->Checked()) << "more options are shown";
    EXPECT_FALSE(form->Toggle(rtgArrivalDate)->Checked());
    // Text alongside the ticked toggles makes the search button available. This is checked first,
    // so that the disabled state below can be put down to the classic mode.
    form->edSearchValue()->setText(QStringLiteral("Smith"));
    EXPECT_TRUE(form->sbMySearch()->isEnabled());
    form->SetCriteriaMode(2);
    EXPECT_FALSE(form->sbMySearch()->isEnabled());
    EXPECT_FALSE(form->edSearchValue()->isEnabled());
    // On a new window -1 is simply the value read back. Once hotel 2 has been selected, the same
    // call changes nothing and 2 remains.
    form->SetHotelNumber(-1);
    EXPECT_EQ(form->HotelNumber(), -1);
    form->SetHotelNumber(2);
    form->SetHotelNumber(-1);
    EXPECT_EQ(form->HotelNumber(), 2) << "a negative hotel keeps the selection";
}

TEST_F(TillReservationSearchWindow, InvoiceAndRecentTilesActByThePurpose)
{
    // With the copy purpose the invoice button hands over nothing, whereas a change window turns
    // it into ffInvoice and a transfer window into ffTransfer2Invoice.
    auto copy = Shown(ffCopy);
    copy->InvoiceClicked();
    EXPECT_TRUE(handed.isEmpty());
    auto change = Shown(ffChange);
    change->InvoiceClicked();
    EXPECT_EQ(handed, QList<TFindFunction>{ffInvoice});

    // The list is shared by all windows, and the change window has just added to it. Without
    // clearing, the check that the transfer window hands over nothing would fail.
    handed.clear();
    auto transfer = Shown(ffTransfer);
    ASSERT_EQ(transfer->RecentTiles().size(), 1);
    transfer->OpenRecentTile(0);
    EXPECT_TRUE(handed.isEmpty()) << "a transfer never goes to a recent tile";
    transfer->InvoiceClicked();
    EXPECT_EQ(handed, QList<TFindFunction>{ffTransfer2Invoice});

    handed.clear();
    ASSERT_EQ(change->RecentTiles().size(), 1);
    // The change window from above is still open, and a double click on its tile hands over
    // ffChange with the one row of the recent entry, 4711 and guest 1.
    QTest::mouseDClick(change->RecentTiles().first(), Qt::LeftButton);
    ASSERT_EQ(handed, QList<TFindFunction>{ffChange});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().ReferenceNumber, 4711);
    EXPECT_EQ(rows.first().GuestNumber, 1);
    EXPECT_FALSE(rows.first().CardSwiped);
    // The database still says provisional, so the in-house status in the row comes from opening
    // the tile, not from the reservation.
    EXPECT_EQ(rows.first().Status, rsInhouse);
}

TEST_F(TillReservationSearchWindow, TheRoomCheckAcceptsRoomsAndSideHousesWithoutADialog)
{
    auto form = Shown(ffChange);
    // Room 0 means no room and gives an empty text. An accepted number comes back as text, and a
    // side house comes back as itself: 901 stays 901 and is not turned into 101.
    EXPECT_EQ(form->ValidateRoom(0), QString());
    EXPECT_EQ(form->ValidateRoom(101), QStringLiteral("101"));
    EXPECT_EQ(form->ValidateRoom(901), QStringLiteral("901"));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

TEST_F(TillReservationSearchWindow, AKeyCardHandsTheRoomsGuestOverAsSwipedAndInHouse)
{
    auto form = Shown(ffChange);
    // Remembered because a key-card search may change the mode while it runs; it must be the same
    // afterwards, whether a room was read or not.
    const int mode = form->GetCriteriaMode();
    keys.Room = 0;
    form->actKeycardExecute();
    EXPECT_TRUE(handed.isEmpty()) << "no room read: no search";
    EXPECT_EQ(form->GetCriteriaMode(), mode);
    // Names no reservation, so both guests of 4711 change their status.
    db.Exec("UPDATE Reservations SET Status = 5");
    // The card gives the visible number 101, not the room's key 1. Two guests share that room, yet
    // a single row is expected.
    keys.Room = 101;
    form->actKeycardExecute();
    ASSERT_EQ(handed, QList<TFindFunction>{ffChange}) << prompter.Messages.join(u'|').toStdString();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().ReferenceNumber, 4711);
    EXPECT_TRUE(rows.first().CardSwiped);
    EXPECT_EQ(rows.first().Status, rsInhouse);
    EXPECT_EQ(form->GetCriteriaMode(), mode) << "the mode comes back";
    // The key-card search must not leave its own statuses behind in the window either, or the
    // clerk's next search would use them.
    EXPECT_EQ(form->StatusSet(), TReservationSearchCL::InitialDefaultStatus());
}

} // namespace vendrix

namespace vendrix {

// Every classic edit goes into the criteria as typed; a cancellation number that
// is no number searches no cancellation, and the country list gives its number.
TEST_F(TillReservationSearchWindow, TheClassicEditsFillTheirCriteria)
{
    // Inserted before the window is created, so that its country list contains Norway.
    db.Exec("INSERT INTO Countries (CountryNumber, CountryName, CountryCode, CountryGroupNumber) VALUES (9047, "
            "'Norway', 'NO', 1)");
    auto form = Shown(ffChange);
    form->SetCriteriaMode(2);
    QApplication::processEvents();
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    form->grab().save(folder + QStringLiteral("/TfrmSearchCriteriaResVendrixClassic.png"));
    ASSERT_GT(form->cbCountry()->count(), 1);
    const int norway = form->cbCountry()->findText(QStringLiteral("Norway"));
    // The first entry, index 0, stands for no country, so a real country must be found at a later
    // index. A name that is not found gives -1 and fails here too.
    ASSERT_GT(norway, 0);
    using C = TSearchReservationCriteria;
    // Each case types one text into one edit, and Read picks the criteria field it must end up in.
    // The text is taken as it stands: " 4571 " keeps its blanks. Only the cancellation number is
    // converted, so "77" becomes 77 and "x7", being no number, becomes -1.
    const struct {
        TClassicEdit Edit;
        const char* Text;
        std::function<QString(const C&)> Read;
        const char* Expected;
    } cases[] = {
        {ceCompanyContact, "Kim", [](const C& c) { return c.CompanyContact; }, "Kim"},
        {ceAgency, "Travel Co", [](const C& c) { return c.Agency; }, "Travel Co"},
        {ceAgencyContact, "Ola", [](const C& c) { return c.AgencyContact; }, "Ola"},
        {ceAgent, "Nordic", [](const C& c) { return c.Agent; }, "Nordic"},
        {ceAgentContact, "Per", [](const C& c) { return c.AgentContact; }, "Per"},
        {ceAddress, "Main Street", [](const C& c) { return c.Address1; }, "Main Street"},
        {ceFromZip, "2000", [](const C& c) { return c.FromZipCode; }, "2000"},
        {ceToZip, "2999", [](const C& c) { return c.ToZipCode; }, "2999"},
        {ceCardNumber, " 4571 ", [](const C& c) { return c.CardNumber; }, " 4571 "},
        {ceCancellationNo, "77", [](const C& c) { return QString::number(c.CancellationNumber); }, "77"},
        {ceCancellationNo, "x7", [](const C& c) { return QString::number(c.CancellationNumber); }, "-1"},
    };
    auto* clear = form->findChild<QPushButton*>(QStringLiteral("sbClearClassicCriteria"));
    ASSERT_TRUE(clear);
    for (const auto& c : cases) {
        // Clearing must come before the country is chosen, as it sets the country list back to
        // index 0. It also removes the text of the previous case, so each search holds one edit
        // and the country.
        QTest::mouseClick(clear, Qt::LeftButton);
        form->cbCountry()->setCurrentIndex(norway);
        form->ClassicEdit(c.Edit)->setText(QString::fromLatin1(c.Text));
        // The criteria are read after this click because the search is what fills them from the
        // edits.
        QTest::mouseClick(form->sbSearch(), Qt::LeftButton);
        EXPECT_EQ(c.Read(*form->Criteria()), QString::fromLatin1(c.Expected)) << c.Text;
        EXPECT_EQ(form->Criteria()->CountryID, 9047) << c.Text;
    }
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(form->cbCountry()->currentIndex(), 0);
    form->ClassicEdit(ceLastName)->setText(QStringLiteral("Smith"));
    QTest::mouseClick(form->sbSearch(), Qt::LeftButton);
    // Index 0 becomes the number -1 in the criteria, so an unchosen country is not mistaken for a
    // country's number.
    EXPECT_EQ(form->Criteria()->CountryID, -1) << "no country chosen";
}

// The clerk works at hotels 1 and 2: the box offers both, the login hotel
// ticked; a tick empties the room and hall typed; in a chain of hotels in one
// database the search asks for the hotels ticked, and only there; the next window starts with the same ticks; a hotel
// handed over is searched alone; with hsFindReservationAllHotelsChecked all are.
TEST_F(TillReservationSearchWindow, TheHotelBoxOffersTheClerksHotelsAndAChainSearchesTheTickedOnes)
{
    // Hotels are customers of type 7 here. Hotel 1 already has such a customer in the test
    // database, and the next insert adds number 1002 for hotel 2.
    const int own = Scalar("SELECT MIN(CustomerNumber) FROM Customer WHERE HotelNumber = 1 AND CustomerTypeNumber = 7");
    ASSERT_GT(own, 0);
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
            " MarkAsDeleted) VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
    // The clerk is linked to the hotels' customer numbers, not their hotel numbers. The box later
    // answers with hotel numbers, so customer 1002 appears there as 2.
    for (const int hotel : {own, 1002})
        db.Exec(
            QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (300, %1)")
                .arg(hotel));
    // Drops the shared hotel list after the rows are in place, so that the window sees the second
    // hotel.
    TCustomerFX::ResetSharedHotels();
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCentralBookingType, cotMPMS, 0));

    auto form = Shown(ffChange);
    TCheckedComboBox* box = form->HotelBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->Items().size(), 2);
    EXPECT_EQ(form->HotelNumbersSelected(), QStringLiteral("1"));
    // The clerk ticks the second hotel in the drop-down: the room and hall typed go.
    form->ClassicEdit(ceRoom)->setText(QStringLiteral("101"));
    form->ClassicEdit(ceHall)->setText(QStringLiteral("7"));
    // Item 1 is the second hotel, as the list counts from 0. Changing the item's check state
    // stands in for the clerk's click in the drop-down.
    box->CheckListBox()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(form->HotelNumbersSelected(), QStringLiteral("1,2"));
    EXPECT_TRUE(form->ClassicEdit(ceRoom)->text().isEmpty());
    EXPECT_TRUE(form->ClassicEdit(ceHall)->text().isEmpty());
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    form->grab().save(folder + QStringLiteral("/TfrmSearchCriteriaResVendrix-hotels.png"));
    form->SetCriteriaMode(2);
    form->ClassicEdit(ceLastName)->setText(QStringLiteral("Smith"));
    QTest::mouseClick(form->sbSearch(), Qt::LeftButton);
    EXPECT_EQ(form->Criteria()->HotelNumbersSelected, QStringLiteral("1,2"));

    // Outside a chain of hotels the ticks filter nothing.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCentralBookingType, cotNone, 0));
    QTest::mouseClick(form->sbSearch(), Qt::LeftButton);
    EXPECT_TRUE(form->Criteria()->HotelNumbersSelected.isEmpty());

    // The first window is still open at this point, so its ticks must have been kept without
    // waiting for it to close.
    auto next = Shown(ffChange);
    EXPECT_EQ(next->HotelNumbersSelected(), QStringLiteral("1,2")) << "as the last box was left";
    // A hotel handed over replaces the ticks, "1,2" becoming "2", and a negative number afterwards
    // leaves that choice alone.
    next->SetHotelNumber(2);
    EXPECT_EQ(next->HotelNumbersSelected(), QStringLiteral("2"));
    next->SetHotelNumber(-1);
    EXPECT_EQ(next->HotelNumbersSelected(), QStringLiteral("2"));

    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFindReservationAllHotelsChecked, true, 0));
    // The second hotel is unticked first, so the ticks left behind no longer cover both hotels.
    // The "1,2" of the new window can then only come from the setting.
    box->CheckListBox()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Shown(ffChange)->HotelNumbersSelected(), QStringLiteral("1,2"));
}

} // namespace vendrix
