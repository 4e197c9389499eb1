// The open-invoices window offscreen, on the engine under test: its arrangement
// kept per user (the status letters, the buttons and the columns), the status
// picker and the hotel box of a user of several hotels.

#include "core/Dialog.h"
#include "core/Passwords.h"
#include "dialogs/ResSelectStatusForm.h"
#include "numbers/CentralOfficeSMX.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/RecordingPrompter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace vendrix {

namespace {

// Answers the hotel list from fixed rows. Hotels() returns two properties, while LoginHotels()
// returns the changeable Login field, so a test can turn a user of one hotel into a user of
// several without replacing the provider.
class THotels : public IHotelListProvider {
public:
    // AColour falls back to 0, so of the two hotels only Harbour Hotel has a colour that a test
    // can recognise in a window caption.
    static THotelRow Row(int ACustomer, int AHotel, const char* AName, int AColour = 0)
    {
        THotelRow row;
        row.CustomerNumber = ACustomer;
        row.HotelNumber = AHotel;
        row.Name = QLatin1String(AName);
        row.ColourSetting = AColour;
        return row;
    }
    QList<THotelRow> Hotels() override { return {Row(1, 1, "Hotel"), Row(1002, 2, "Harbour Hotel", 0x3366CC)}; }
    QList<THotelRow> LoginHotels() override { return Login; }
    void Reset() override {}
    QString CountryCode(int) override { return {}; }
    QString CurrencyCode(int) override { return {}; }
    QList<THotelRow> Login = {Row(1, 1, "Hotel")};
};

// Surrounds each test with its own hotel list, a recording prompter and an empty settings cache.
// All three are reached through static calls, so whatever SetUp installs has to be taken back in
// TearDown or it would reach into the next test.
class InvoiceListWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // SetProvider hands back the provider it replaces, which is kept so that TearDown can put
        // it in again.
        previousHotels = THotelList::SetProvider(hotels);
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // Logging out and resetting come before the base class is torn down, so they still run
        // with its database fixture in place.
        GetLoginSMX()->Logout(false, false);
        // This number is static and outlives the window. The hotel box test leaves it at 2, and
        // without the reset the next test's window would open on that hotel.
        TInvoiceViewXX::InvoiceViewHotelNumber = -1;
        THotelList::SetProvider(previousHotels);
        // The prompter is a member of the fixture, so the dialogs must let go of its address
        // before the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }
    // Writes the three rows a login needs: the person, the link to a department and the link to
    // hotel customer 1. The password and the choice of the lowest department must stay the same as
    // in SignIn, which relies on both.
    void AddUser(int AId, const char* ACode)
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // The first arg fills %1. The call with two strings then fills %2 and %3 together, and %2
        // occurs twice, so "ANNA" becomes both the user code and the last name. That leaves %4 and
        // %5 for the group and the type.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'F', '%2',"
                               " '%3', %4, %5, 1, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode), TString::MakePasswordHash(QStringLiteral("Secret-1")))
                    .arg(int(ugSupervisor))
                    .arg(int(utOrdinary)));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(department));
        db.Exec(QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (%1, 1)")
                    .arg(AId));
    }
    // Logs out whoever is signed in before logging in, so one test can switch from ANNA to BO. The
    // user must have been added with AddUser first.
    void SignIn(const char* ACode)
    {
        GetLoginSMX()->Logout(false, false);
        // AddUser linked the user to this same lowest department. The hotel is read from the
        // department's own row, so the login gets two numbers that belong together.
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        const int hotel = Scalar("SELECT HotelNumber FROM Departments WHERE PK_Department = "
                                 + QString::number(department));
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"),
                                       department, hotel),
                  erNone)
            << ACode;
    }
    // Gives the user both hotels and sets the booking type. It has to run before the window is
    // opened, because the window is expected to have its hotel box filled as soon as Opened
    // returns.
    void UseHotels()
    {
        // The installed provider is this same object, so changing its Login is enough and nothing
        // has to be installed again.
        hotels->Login = hotels->Hotels();
        THotelSetupTX::SetSettingInt(hsCentralBookingType, cotMPMS, 0);
        // Cleared after the write, so that a value cached by a window opened earlier in the test
        // is not used again.
        THotelSetupTX::CacheClear(true);
    }
    // The captions of the shown columns, in the order shown.
    static QStringList Shown(QTableView* AGrid)
    {
        QStringList captions;
        QHeaderView* header = AGrid->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            // Moving a section changes its visual position but not its logical index, and the
            // model knows only the latter. After moveSection(0, 3), visual position 0 maps to
            // logical column 1, so "Folio" comes first. Hidden sections are counted in the loop
            // too and have to be skipped.
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                captions << AGrid->model()->headerData(column, Qt::Horizontal).toString();
        }
        return captions;
    }
    // Creates the window and loads its list without calling show(). Both ends of the date range
    // are set to one fixed day before loading, so the result does not depend on the day the test
    // runs.
    static std::unique_ptr<TInvoiceViewForm> Opened()
    {
        auto form = std::make_unique<TInvoiceViewForm>();
        form->XX().ShowStartDate = form->XX().ShowEndDate = QDate(2026, 6, 1).startOfDay();
        form->LoadData();
        return form;
    }

    TRecordingPrompter prompter;
    std::shared_ptr<THotels> hotels = std::make_shared<THotels>();
    std::shared_ptr<IHotelListProvider> previousHotels;
};

} // namespace

// Changes every kind of arrangement in a first window, expects all of it back in a second one of
// the same user, then signs in somebody else and expects the built-in state.
TEST_F(InvoiceListWindow, TheArrangementIsKeptPerUserAndOthersGetTheBuiltInOne)
{
    AddUser(601, "ANNA");
    AddUser(602, "BO");
    SignIn("ANNA");
    {
        // The block destroys this window before the next one is opened, so what the second window
        // shows must come from what was stored and not from a window still alive.
        const auto form = Opened();
        EXPECT_EQ(form->eStatus()->text(), "I") << "nothing kept yet: in-house";
        EXPECT_TRUE(form->sbDate()->isChecked());
        EXPECT_FALSE(form->sbNotes()->isChecked());
        EXPECT_FALSE(Shown(form->Grid()).contains("Note"));
        EXPECT_TRUE(Shown(form->Grid()).contains("Arrival (H)"));
        form->eStatus()->setText(QStringLiteral("CI"));
        // The two date buttons exclude each other: after this click the next window must come up
        // with sbUntil checked and sbDate unchecked.
        form->sbUntil()->click();
        form->sbNotes()->click();
        // Exchanges the "Arrival (H)" column for "Arrival", which the second window is checked
        // for.
        form->sbHallDatesSwitch()->click();
        form->sbTable()->click();
        QHeaderView* header = form->Grid()->horizontalHeader();
        // Pins down the starting order, as the order expected later is worked out from it. Taking
        // "Type" from position 0 to 3 shifts the other three one place left: Folio, Inv. Date,
        // Balance, Type.
        EXPECT_EQ(Shown(form->Grid()).mid(0, 4), (QStringList{"Type", "Folio", "Inv. Date", "Balance"}));
        header->moveSection(0, 3); // "Type" after "Balance"
        // resizeSection takes a logical index, unlike moveSection, so this is the model's last
        // column wherever it happens to be shown.
        header->resizeSection(form->Grid()->model()->columnCount() - 1, 133);
        form->close();
    }
    {
        const auto form = Opened();
        EXPECT_EQ(form->eStatus()->text(), "CI");
        EXPECT_TRUE(form->sbUntil()->isChecked());
        EXPECT_FALSE(form->sbDate()->isChecked());
        EXPECT_TRUE(form->sbNotes()->isChecked() && form->sbHallDatesSwitch()->isChecked()
                    && form->sbTable()->isChecked());
        const QStringList shown = Shown(form->Grid());
        EXPECT_TRUE(shown.contains("Note")) << "the notes are shown again";
        EXPECT_TRUE(shown.contains("Arrival") && !shown.contains("Arrival (H)")) << "and the reservation dates";
        EXPECT_EQ(shown.mid(0, 4), (QStringList{"Folio", "Inv. Date", "Balance", "Type"}))
            << shown.join('|').toStdString();
        QHeaderView* header = form->Grid()->horizontalHeader();
        EXPECT_EQ(header->sectionSize(form->Grid()->model()->columnCount() - 1), 133);
        form->LoadData();
        EXPECT_EQ(Shown(form->Grid()), shown) << "a reload keeps the arrangement";
    }
    // BO signs in only after ANNA's arrangement has been stored, so one shared between users would
    // show up here as "CI" instead of "I".
    SignIn("BO");
    const auto form = Opened();
    EXPECT_EQ(form->eStatus()->text(), "I") << "another user's arrangement is his own";
    EXPECT_TRUE(form->sbDate()->isChecked());
}

// Replaces the picker dialog with a callback that records the set it is given and returns a
// prepared answer. An empty optional stands for a cancelled picker.
TEST_F(InvoiceListWindow, TheStatusPickerWritesTheChosenLettersInStatusOrder)
{
    const auto form = Opened();
    int asked = 0;
    TReservationStatusSet given;
    // The statuses are included as no-show, confirmed, in-house, so the expected "CIN" cannot
    // simply follow the order in which they were added.
    std::optional<TReservationStatusSet> answer =
        TReservationStatusSet{}.Include(rsNoShow).Include(rsConfirmed).Include(rsInhouse);
    form->PickStatuses = [&](TReservationStatusSet statuses) {
        ++asked;
        given = statuses;
        return answer;
    };
    // The letters are typed out of order on purpose. The set handed to the picker must equal the
    // one made from "CI", as a set has no order of its own.
    form->eStatus()->setText(QStringLiteral("IC"));
    form->sbSelectStatuses()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(given, TInvoiceViewXX::StatusesOf(QStringLiteral("CI")));
    EXPECT_EQ(form->eStatus()->text(), "CIN");
    EXPECT_EQ(form->eStatus()->selectedText(), "CIN") << "the whole field is selected";
    EXPECT_EQ(form->XX().StatusText, "CIN") << "and the list reloaded with them";
    // The callback captured answer by reference, so emptying it here makes the next click behave
    // as cancelled without installing another callback.
    answer.reset();
    form->sbSelectStatuses()->click();
    EXPECT_EQ(form->eStatus()->text(), "CIN") << "a cancelled picker changes nothing";
}

// Drives the dialog through its buttons without running it modally, so the same object can be
// closed, changed and confirmed in turn.
TEST_F(InvoiceListWindow, TheStatusDialogTicksOnlyWhatMayBeTickedAndCancelKeepsTheCallersSet)
{
    TResSelectStatusForm picker;
    // Both sets are filled in before ShowButtons, which brings them into the list.
    picker.EnabledButtons = TInvoiceViewXX::StatusesOf(QStringLiteral("CPGWTIOXN"));
    picker.CheckedButtons = TReservationStatusSet{}.Include(rsInhouse);
    picker.ShowButtons();
    EXPECT_FALSE(picker.bbDefault()->isEnabled());
    picker.SetDefaultCheckedButtons({});
    EXPECT_FALSE(picker.bbDefault()->isEnabled()) << "an empty default set leaves it off";
    picker.SetDefaultCheckedButtons(TReservationStatusSet{}.Include(rsConfirmed));
    picker.SetDefaultCheckedButtons({});
    EXPECT_TRUE(picker.bbDefault()->isEnabled()) << "once on it stays on";

    // List rows are addressed by the value of the status. rsNone is ticked by hand although it is
    // not among the enabled ones, so bbAll must clear this row as well as tick the enabled rows.
    picker.RzCheckList1()->item(rsNone)->setCheckState(Qt::Checked);
    picker.bbAll()->click();
    EXPECT_EQ(picker.RzCheckList1()->item(rsNone)->checkState(), Qt::Unchecked) << "not enabled: shown unticked";
    EXPECT_EQ(picker.RzCheckList1()->item(rsNoShow)->checkState(), Qt::Checked);
    // At this point all enabled rows are ticked, yet CheckedButtons still holds only in-house: the
    // ticks reach it through bbOK alone.
    picker.bbClose()->click();
    EXPECT_EQ(picker.CheckedButtons, TReservationStatusSet{}.Include(rsInhouse)) << "Close keeps the caller's set";

    // Removes the ticks bbAll left behind. Without this the set taken over by OK would hold more
    // than the two statuses ticked next.
    picker.bbNone()->click();
    picker.RzCheckList1()->item(rsGuaranteed)->setCheckState(Qt::Checked);
    picker.RzCheckList1()->item(rsCancelled)->setCheckState(Qt::Checked);
    picker.bbOK()->click();
    EXPECT_EQ(picker.ModalResult(), mrOk);
    EXPECT_EQ(picker.CheckedButtons, TReservationStatusSet{}.Include(rsGuaranteed).Include(rsCancelled));
}

TEST_F(InvoiceListWindow, TheHotelBoxOfAUserOfSeveralHotelsChoosesTheListsHotel)
{
    {
        const auto single = Opened();
        // Opened never calls show(), so isVisible() would be false either way. isHidden() on a
        // child widget tells whether it was hidden explicitly, which is what is meant here.
        EXPECT_TRUE(single->HotelBox()->isHidden()) << "a user of one hotel gets no box";
    }
    UseHotels();
    const auto form = Opened();
    QComboBox* box = form->HotelBox();
    ASSERT_FALSE(box->isHidden());
    // "All" plus the two hotels. Index 2 is therefore Harbour Hotel, with hotel number 2, customer
    // number 1002 and the only colour that is not 0.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "All");
    EXPECT_EQ(box->currentIndex(), 0) << "nothing chosen: all";
    box->setCurrentIndex(2);
    // Qt emits activated only when a user makes the choice, not on setCurrentIndex, so the signal
    // is sent by hand after the index is set.
    emit box->activated(2);
    EXPECT_EQ(TInvoiceViewXX::InvoiceViewHotelNumber, 2);
    EXPECT_EQ(form->XX().HotelNumber, 2) << "the list reloaded for the hotel";
    EXPECT_EQ(form->XX().HotelCustomerNumber, 1002);
    EXPECT_EQ(form->CaptionColor(), TColor(0x3366CC)) << "in the hotel's colour";
    // Opened while the first window still exists. The two share the choice through the static
    // InvoiceViewHotelNumber.
    const auto second = Opened();
    EXPECT_EQ(second->HotelBox()->currentIndex(), 2) << "a new window shows the chosen hotel";
    EXPECT_EQ(second->XX().HotelNumber, 2);
}

TEST_F(InvoiceListWindow, TheWindowShowsTheListsRowsAndADoubleClickHandsOnTheRow)
{
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME) VALUES"
            " (71, 1, 'Berg', 'Eva')");
    // Folio 31 points to address 71 and folio 32 has none. This is the only difference between
    // them and decides the line type checked at the end.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReservationAddressNumber) VALUES"
            " (31, 1, 1, 71), (32, 1, 1, NULL)");
    const auto form = Opened();
    ASSERT_EQ(form->Grid()->model()->rowCount(), 2) << "the open folios are listed";
    int opened = 0;
    form->DblClickProcedure = [&opened] { ++opened; };
    // The test does not assume which folio comes first, so the checks below accept either number
    // in row 0.
    const QModelIndex berg = form->Grid()->model()->index(0, 0);
    // Emitting the signal by hand does not move the current row as a real double click would, so
    // the row is made current first.
    form->Grid()->setCurrentIndex(berg);
    emit form->Grid()->doubleClicked(berg);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form->SelectedFolioNumber == 31 || form->SelectedFolioNumber == 32);
    EXPECT_EQ(form->SeledtedReferencenumber, -1) << "a folio without a reservation";
    // The line type follows from the address: 2 for folio 31, which has one, and 1 for folio 32.
    EXPECT_EQ(form->SelectedLineType, form->SelectedFolioNumber == 31 ? 2 : 1);
}

TEST_F(InvoiceListWindow, TheOwnerRoomIsAColumnOnlyWhereOwnerFoliosAreKeptUpToDate)
{
    AddUser(601, "ANNA");
    SignIn("ANNA");
    // The setting is written for the hotel of the signed-in user, so the login has to come first.
    const int hotel = GetLoginSMX()->HotelCustomerNumber();
    for (const bool on : {false, true}) {
        THotelSetupTX::SetSettingBool(hsOwnerFolioUpdateEnabled, on, hotel);
        // Without this the second pass could still read the value cached by the first. Each pass
        // also opens a window of its own after the change.
        THotelSetupTX::CacheClear(true);
        const auto form = Opened();
        EXPECT_EQ(Shown(form->Grid()).contains("Owner RoomNo"), on) << on;
    }
}

} // namespace vendrix
