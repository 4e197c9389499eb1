// The hotel picker on a chain of three hotels: the order the set-up asks for, one
// hotel ticked at a time, the hotels last chosen ticked at the start, and what OK,
// Cancel and closing leave as the chosen hotel.

#include "core/Dialog.h"
#include "core/Passwords.h"
#include "session/HotelSelect.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "session/SystemConstants.h"
#include "session/ui/HotelCheckListBox.h"
#include "session/ui/SelectHotelForm.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "HotelPickerAnswer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace vendrix {

namespace {

// Gives each test a chain of three hotels and a picker that starts with nothing ticked. The base
// class brings hotels 1 and 2 and SetUp adds hotel 3. The sort order, the selected hotels and the
// master login are set through static calls and would outlast a test, so TearDown puts them back.
// Tests that need a hotel last chosen call SignIn first; Names and Ticked then read the picker's
// list from top to bottom.
class SelectHotelForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // A third hotel whose name sorts first.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                "MarkAsDeleted) VALUES (1003, 7, 3, 'Alpine Lodge', 0, 0)");
        // Comes after the insert, so that a hotel list read earlier cannot stand in for one that
        // holds hotel 3.
        THotelList::Reset();
        TSystemConstants::SetSelectedHotels(QString());
    }
    void TearDown() override
    {
        TSystemConstants::SetSelectedHotels(QString());
        TMasterLogin::Configure(QString(), QString());
        // Stores order 0 again before the base class takes its set-up down, since this writes a
        // setting.
        SortHotelsBy(0);
        TChainDatabaseTest::TearDown();
    }

    // A failed ASSERT leaves only this helper: the cache is then not cleared and the calling test
    // runs on.
    static void SortHotelsBy(int AOrder)
    {
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsSortHotelList, AOrder, 0));
        // Without this the next picker could still be sorted by the order read before the write.
        THotelSetupTX::CacheClear(true);
    }
    // Signed in at a department of hotel 1.
    void SignIn()
    {
        db.Exec("INSERT INTO Departments (DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
                " VALUES ('A', 'Reception', 1, 1, 0)");
        // The insert names no key, so the department's key is read back for the link row and the
        // login below.
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', 'Una', 'Berg', '', 4, 1, 1, 0)");
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, %1)")
                    .arg(department));
        // The login below gives the same password in clear, so the two literals have to change
        // together. The person's own PasswordHash stays empty.
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"),
                                               department, 1),
                  erNone);
    }

    static QStringList Names(const TformSelectHotel& AForm)
    {
        QStringList names;
        for (int i = 0; i < AForm.rzclHotel->count(); ++i)
            names << AForm.rzclHotel->item(i)->text();
        return names;
    }
    // The numbers come in list order, not in the order of ticking: with hotels 2 and 3 ticked,
    // sorting by name gives 3, 2.
    static QList<int> Ticked(const TformSelectHotel& AForm)
    {
        QList<int> hotels;
        for (int i = 0; i < AForm.rzclHotel->count(); ++i)
            if (AForm.rzclHotel->Checked(i))
                hotels << AForm.rzclHotel->HotelNumber(i);
        return hotels;
    }
};

} // namespace

TEST_F(SelectHotelForm, TheHotelsComeInTheOrderTheSetUpAsks)
{
    const struct {
        int Order;
        QStringList Names;
        QList<int> Hotels;
    } cases[] = {
        {0, {"Hotel", "Harbour Hotel", "Alpine Lodge"}, {1, 2, 3}}, // by hotel number
        {1, {"Alpine Lodge", "Harbour Hotel", "Hotel"}, {3, 2, 1}}, // by name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Order);
        // Has to precede the form: the list is read without showing the form, so it is filled
        // during construction.
        SortHotelsBy(c.Order);
        TformSelectHotel form;
        EXPECT_EQ(form.windowTitle(), "Hotels");
        EXPECT_EQ(Names(form), c.Names);
        QList<int> hotels;
        // Checks the numbers apart from the texts, as a sort that moved the names alone would tie
        // a name to the wrong hotel.
        for (int i = 0; i < form.rzclHotel->count(); ++i)
            hotels << form.rzclHotel->HotelNumber(i);
        EXPECT_EQ(hotels, c.Hotels);
        EXPECT_EQ(Ticked(form), QList<int>()) << "nobody signed in: no hotel last chosen";
    }
}

TEST_F(SelectHotelForm, AClickLeavesOnlyTheClickedHotelTicked)
{
    SignIn();
    TformSelectHotel form;
    form.show();
    // The clicks below aim at item rectangles, so the form is shown and its pending events handled
    // first.
    QApplication::processEvents();
    EXPECT_EQ(Ticked(form), QList<int>{1}) << "the first picker after the login starts at the login hotel";
    EXPECT_EQ(TSystemConstants::SelectedHotels(), "1");

    // The rows build on each other, as all clicks go to one form: hotel 1 is ticked at the start,
    // the first click moves the tick to 3, the second hits a box already ticked.
    const struct {
        int Click;
        QList<int> Ticked;
    } clicks[] = {
        {3, {3}},
        {3, {3}}, // clearing the one tick keeps it
        {2, {2}},
        {1, {1}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.Click);
        ClickHotelTick(form.rzclHotel, c.Click);
        EXPECT_EQ(Ticked(form), c.Ticked);
        // Taking first() relies on every row expecting exactly one ticked hotel.
        EXPECT_EQ(form.rzclHotel->Controller().HotelNumbersSelected(), QString::number(c.Ticked.first()))
            << "the hotels behind the list follow it";
    }
    EXPECT_EQ(form.SelectedHotelNumber(), -1) << "nothing is chosen before OK";
    EXPECT_EQ(form.SelectedHotelCustomerNumber(), -1);
}

TEST_F(SelectHotelForm, OkTakesTheFirstTickedHotelAndCancelLeavesNone)
{
    SignIn();
    // Two hotels can be ticked here because the ticks come from the stored text, not from clicks.
    // With "2,3" in name order the list runs 3, 2, 1, so OK takes hotel 3 and customer 1003. Hotel
    // 7 is not in the chain: nothing is ticked, and OK still closes with mrOk but leaves -1 for
    // both numbers.
    const struct {
        int Order;
        const char* LastChosen;
        bool Ok;
        QList<int> Ticked;
        int Hotel, Customer;
    } cases[] = {
        {0, "2,3", true, {2, 3}, 2, 1002}, // the first of the list, not of the text
        {1, "2,3", true, {3, 2}, 3, 1003}, {0, "3", true, {3}, 3, 1003}, {0, "7", true, {}, -1, -1}, // no hotel ticked
        {0, "2", false, {2}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Order).arg(QLatin1String(c.LastChosen)).arg(c.Ok).toStdString());
        SortHotelsBy(c.Order);
        // Replaces the hotel the login left selected, and must be done before the form is built,
        // which takes its ticks from it.
        TSystemConstants::SetSelectedHotels(QString::fromLatin1(c.LastChosen));
        TformSelectHotel form;
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(Ticked(form), c.Ticked);
        QTest::mouseClick(c.Ok ? form.btnOK : form.btnCancel, Qt::LeftButton);
        // The form was opened with show(), not modally, and either button must still hide it.
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), c.Ok ? int(mrOk) : int(mrCancel));
        EXPECT_EQ(form.SelectedHotelNumber(), c.Hotel);
        EXPECT_EQ(form.SelectedHotelCustomerNumber(), c.Customer);
    }
}

TEST_F(SelectHotelForm, TheModalPickerGivesTheCustomerNumberOfTheHotelChosenElseMinusOne)
{
    SignIn();
    const struct {
        const char* Answer;
        // Runs from a timer inside the picker's own event loop, while ChooseHotelCustomerNumber
        // has not yet returned.
        std::function<void(TformSelectHotel*)> Act;
        int Customer;
    } cases[] = {
        {"OK",
         [](TformSelectHotel* APicker) {
             ClickHotelTick(APicker->rzclHotel, 2);
             QTest::mouseClick(APicker->btnOK, Qt::LeftButton);
         },
         1002},
        {"Cancel",
         [](TformSelectHotel* APicker) {
             // Hotel 3 is ticked before Cancel, so a result of -1 shows that a tick alone chooses
             // nothing.
             ClickHotelTick(APicker->rzclHotel, 3);
             QTest::mouseClick(APicker->btnCancel, Qt::LeftButton);
         },
         -1},
        {"closed", [](TformSelectHotel* APicker) { APicker->close(); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Starts at 0, which no row expects, so a call that assigned nothing could not pass for a
        // -1.
        int chosen = 0;
        EXPECT_TRUE(
            AnswerHotelPicker([&chosen] { chosen = TformSelectHotel::ChooseHotelCustomerNumber(nullptr); }, c.Act))
            << "the picker showed, modal";
        EXPECT_EQ(chosen, c.Customer);
    }
}

} // namespace vendrix
