// The PLU number picker on a small ware fixture: which arrangement wares each
// mode lists for a search text and the hotel, table department and user
// restrictions, the grid's columns, and the chosen ware's values; then the dialog
// itself, its title per mode and OK and Cancel by keys.

#include "RestaurantFixture.h"
#include "core/Dialog.h"
#include "restaurant/PluSearchXX.h"
#include "restaurant/ui/PluSearchForm.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

// The fixture sells nothing. It lays down ten wares in group 60, most of them there to prove one
// rule of the list, and ties three of them to departments, so that each restriction leaves a
// different set of names.
class PluSearch : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        // Department 21 (the login user's, hotel 1) sells; 22 sells in hotel 2; 23
        // books tables in hotel 1.
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (22, '2', 'Bar 2', 2, 2, 0, 0), (23, '3', 'Tables', 1, 3, 0, 0)");
        // Sort number 4 is what the chosen ware later gives as its group sort number, while 60 is
        // the group's key.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (60, 'Kitchen', 4, 0)");
        // A null Plu and a Type of -1 are both stored as NULL. Banana therefore has no PLU number
        // to be listed by, and Zander has no type at all, which must not shut it out.
        struct {
            int Number;
            const char* Name;
            const char* Plu;
            int Arrangement;
            int Payment;
            int Type;
            bool Deleted;
        } const wares[] = {
            {61, "Bacon roll", "10", 1, 0, 0, false},    {62, "Ba'con", "1'0", 1, 0, 0, false},
            {63, "Banana", nullptr, 1, 0, 0, false},     {64, "5% beer", "5%", 1, 0, 0, false},
            {65, "50 cl", "50", 1, 0, 0, false},         {66, "Bar tab", "11", 1, 1, 0, false},
            {67, "Bank transfer", "12", 1, 0, 4, false}, {68, "Basil", "13", 1, 0, 0, true},
            {69, "Basket", "14", 0, 0, 0, false},        {70, "Zander", "70", 1, 0, -1, false},
        };
        // Sort number and price follow from the ware number: 61 gets sort number 61 - 60 = 1 and
        // price 40 + 61 - 60 = 41, which the test of the chosen values expects. Deletion is stored
        // as a time stamp, so NULL means the ware is in use. Bacon roll alone has an arrangement
        // time, of which the clock part 18:30 is read back.
        for (const auto& w : wares)
            db.Exec("INSERT INTO Ware (WareNumber, WareName, PluNumber, WareGroupNumber, SortNumber, Arrangement,"
                    " Payment, Type, Price, MarkAsDeleted, DefaultArrangementTime)"
                    " VALUES (:n, :name, :plu, 60, :sort, :arr, :pay, :type, :price, :deleted, :time)",
                    P({{"n", w.Number},
                       {"name", QString::fromUtf8(w.Name)},
                       {"plu", w.Plu ? QVariant(QString::fromUtf8(w.Plu)) : QVariant()},
                       {"sort", w.Number - 60},
                       {"arr", w.Arrangement},
                       {"pay", w.Payment},
                       {"type", w.Type >= 0 ? QVariant(w.Type) : QVariant()},
                       {"price", 40 + w.Number - 60},
                       {"deleted", w.Deleted ? QVariant(Stamp(QDate(2026, 1, 1), QTime(0, 0))) : QVariant()},
                       {"time", w.Number == 61 ? QVariant(Stamp(QDate(2000, 1, 1), QTime(18, 30))) : QVariant()}}));
        // Sold at: 61 and 63 in department 21, 62 in 22; 61 delivered by 21 as a
        // service; 63 booked at the tables of 23.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (61, 21, 1), (63, 21, 1),"
                " (62, 22, 1), (61, 21, 2), (63, 23, 3)");
    }
    void TearDown() override
    {
        // The column test ends on a case with this setting on, so it is put back before the base
        // fixture is torn down.
        THotelSetupTX::SetSettingBool(hsUsealphaNumericInPluNumber, false, 0);
        TRestaurantTest::TearDown();
    }

    // The names come in row order, so comparing them checks the sorting as well as the selection.
    static QStringList Names(const TPluSearchXX& ASearch)
    {
        QStringList names;
        for (int r = 0; r < ASearch.RowCount(); ++r)
            names << ASearch.Value(r, QStringLiteral("WareName")).toString();
        return names;
    }
    // Null means the column is absent, which the column test keeps apart from a column that exists
    // but is hidden. Upper and lower case in the field name do not matter.
    static const TPluSearchXX::TColumn* Column(const TPluSearchXX& ASearch, const char* AField)
    {
        for (const TPluSearchXX::TColumn& column : ASearch.Columns())
            if (column.Field.compare(QLatin1String(AField), Qt::CaseInsensitive) == 0)
                return &column;
        return nullptr;
    }
};

} // namespace

TEST_F(PluSearch, PluSearchListsTheArrangementWaresOfTheModeNarrowedByHotelTableDepartmentAndUser)
{
    // Hotel and Department at -1 set no restriction. The PLU mode lists by PLU number and leaves
    // out Banana, which has none; the name mode lists by name. Special characters must be taken
    // literally: as a wildcard "5%" would also find "50 cl", and "b_" would find Bacon roll. In
    // "all three", Banana alone satisfies hotel 1, department 23 and the user's departments, but
    // it has no PLU number, so the PLU list is empty.
    const struct {
        const char* Case;
        TWareFunctionMode Mode;
        const char* Search;
        int Hotel;
        int Department;
        bool UserDepartments;
        QStringList Names;
    } cases[] = {
        // Payment, transfer, deleted and non-arrangement wares never show; one
        // without a type (Zander) is no transfer.
        {"every PLU", wfmPlu, "", -1, -1, false, {"Ba'con", "Bacon roll", "5% beer", "50 cl", "Zander"}},
        {"every name",
         wfmWareText,
         "",
         -1,
         -1,
         false,
         {"5% beer", "50 cl", "Ba'con", "Bacon roll", "Banana", "Zander"}},
        {"names beginning so", wfmWareText, "ba", -1, -1, false, {"Ba'con", "Bacon roll", "Banana"}},
        {"a quote", wfmWareText, "ba'", -1, -1, false, {"Ba'con"}},
        {"a quoted PLU", wfmPlu, "1'", -1, -1, false, {"Ba'con"}},
        {"a percent", wfmPlu, "5%", -1, -1, false, {"5% beer"}},
        {"a percent in a name", wfmWareText, "5%", -1, -1, false, {"5% beer"}},
        {"an underscore", wfmWareText, "b_", -1, -1, false, {}},
        {"hotel 1", wfmWareText, "", 1, -1, false, {"Bacon roll", "Banana"}},
        {"hotel 2", wfmPlu, "", 2, -1, false, {"Ba'con"}},
        {"the table department", wfmWareText, "", -1, 23, false, {"Banana"}},
        {"the user's departments", wfmWareText, "", -1, -1, true, {"Bacon roll", "Banana"}},
        {"all three", wfmPlu, "", 1, 23, true, {}},
    };
    // Each case gets a new search object, so no restriction carries over from the one before.
    for (const auto& c : cases) {
        TPluSearchXX search;
        search.FunctionMode = c.Mode;
        search.SearchStr = QString::fromUtf8(c.Search);
        search.HotelNumber = c.Hotel;
        search.DepartmentNumber = c.Department;
        search.SelectWithUserDepartments = c.UserDepartments;
        // Open reads the mode, text and restrictions, so they have to be set before it.
        search.Open();
        EXPECT_EQ(Names(search), c.Names) << c.Case;
        // The first row is current straight after Open; an empty list has no current row and gives
        // -1.
        EXPECT_EQ(search.CurrentRow(), c.Names.isEmpty() ? -1 : 0) << c.Case;
    }
}

TEST_F(PluSearch, PluSearchSetsUpTheColumnsOfEachMode)
{
    const struct {
        TWareFunctionMode Mode;
        bool AlphaNumeric;
        int NameWidth;
        // The value -2 is no width but stands for a hidden column, so one number can express both
        // width and visibility. The check below maps a hidden column to -2 in the same way.
        int PluWidth; // -2: hidden
        bool MinutesShown;
    } cases[] = {
        {wfmPlu, false, 150, 30, false},
        {wfmPlu, true, 150, 85, false},
        {wfmWareText, false, 235, -2, false},
        {wfmWareText, true, 235, -2, false},
    };
    for (const auto& c : cases) {
        // The setting is stored before Open, which sets up the columns by it. It widens the PLU
        // column from 30 to 85 and makes no difference in the name mode, where that column is
        // hidden.
        THotelSetupTX::SetSettingBool(hsUsealphaNumericInPluNumber, c.AlphaNumeric, 0);
        TPluSearchXX search;
        search.FunctionMode = c.Mode;
        search.Open();
        const std::string label = (c.Mode == wfmPlu ? "PLU" : "name") + std::string(c.AlphaNumeric ? " alpha" : "");
        ASSERT_NE(Column(search, "WareName"), nullptr) << label;
        EXPECT_EQ(Column(search, "WareName")->Width, c.NameWidth) << label;
        const TPluSearchXX::TColumn* plu = Column(search, "PluNumber");
        ASSERT_NE(plu, nullptr) << label;
        EXPECT_EQ(plu->Visible ? plu->Width : -2, c.PluWidth) << label;
        const TPluSearchXX::TColumn* minutes = Column(search, "BookTimeInMinutes");
        // The booking time in minutes is not shown in either mode, but for different reasons: the
        // PLU list lacks the column, while the name list has it hidden. The next check tells the
        // two apart.
        EXPECT_EQ(minutes != nullptr && minutes->Visible, c.MinutesShown) << label;
        EXPECT_EQ(minutes != nullptr, c.Mode == wfmWareText) << label << ": the name list has the booking time";
        for (const char* hidden :
             {"WareNumber", "WareGroupNumber", "WareGroupName", "Note", "DefaultArrangementTime"}) {
            ASSERT_NE(Column(search, hidden), nullptr) << hidden;
            EXPECT_FALSE(Column(search, hidden)->Visible) << label << " " << hidden;
        }
        for (const auto& [field, caption] :
             {std::pair{"GroupSortNumber", "Gr."}, std::pair{"WareSortNumber", "No."}, std::pair{"Price", "Price"}}) {
            ASSERT_NE(Column(search, field), nullptr) << field;
            EXPECT_EQ(Column(search, field)->Caption, QLatin1String(caption)) << label;
            // Comparing with a std::string compares the text; two plain char pointers would
            // compare addresses. Price is 50 wide, the two sort numbers 45.
            EXPECT_EQ(Column(search, field)->Width, field == std::string("Price") ? 50 : 45) << label;
        }
    }
}

TEST_F(PluSearch, PluSearchGivesTheChosenWaresValuesAndItsServiceDepartments)
{
    TPluSearchXX search;
    search.FunctionMode = wfmWareText;
    search.SearchStr = QStringLiteral("ba");
    search.Open();
    ASSERT_EQ(Names(search),
              (QStringList{QStringLiteral("Ba'con"), QStringLiteral("Bacon roll"), QStringLiteral("Banana")}));
    // Rows count from 0, so row 1 of the three names is Bacon roll, ware 61.
    search.SetCurrentRow(1);
    EXPECT_EQ(search.SelectedWareNumber(), 61);
    EXPECT_EQ(search.SelectedWareName(), QStringLiteral("Bacon roll"));
    EXPECT_EQ(search.SelectedPluNumber(), QStringLiteral("10"));
    EXPECT_EQ(search.SelectedWareSortNumber(), 1);
    EXPECT_EQ(search.SelectedGroupSortNumber(), 4);
    EXPECT_EQ(search.SelectedWareGroupNumber(), 60);
    EXPECT_EQ(search.SelectedGroupName(), QStringLiteral("Kitchen"));
    EXPECT_DOUBLE_EQ(search.SelectedPrice().toDouble(), 41);
    EXPECT_EQ(search.SelectedArrangementTime(), QStringLiteral("18:30"));
    // Both values come from the one row that has 61 delivered by department 21: first the
    // department's number as a person sees it, then its key.
    EXPECT_EQ(search.SelectedDeps(), QStringLiteral("1"));
    EXPECT_EQ(search.SelectedPKDeps(), QStringLiteral("21"));
    // Banana is sold and booked at tables, but delivered by no service department.
    search.SetCurrentRow(2);
    EXPECT_EQ(search.SelectedWareNumber(), 63);
    EXPECT_EQ(search.SelectedDeps(), QString());
    EXPECT_EQ(search.SelectedPKDeps(), QString());
    EXPECT_EQ(search.SelectedArrangementTime(), QString());
    // Another hotel's departments do not count.
    search.HotelNumber = 2;
    // The changed hotel works only through a new Open. The text "ba" still applies, and of its
    // three names Ba'con is the one sold in hotel 2.
    search.Open();
    EXPECT_EQ(Names(search), QStringList{QStringLiteral("Ba'con")});
    // Without a current row the values fall back to 0 and empty text instead of keeping those of
    // the last ware.
    search.SetCurrentRow(-1);
    EXPECT_EQ(search.SelectedWareNumber(), 0);
    EXPECT_EQ(search.SelectedDeps(), QString());
}

TEST_F(PluSearch, PluSearchTheDialogTitlesItsModeAndOkOrCancelEndIt)
{
    for (const TWareFunctionMode mode : {wfmPlu, wfmWareText}) {
        for (const bool ok : {true, false}) {
            TFormPluSearch form;
            // Mode and search text are handed over as Qt properties, the mode as an int, and the
            // chosen name is read back the same way after the dialog has ended.
            form.setProperty("FunctionMode", static_cast<int>(mode));
            form.setProperty("SearchStr", mode == wfmPlu ? QStringLiteral("5") : QStringLiteral("ba"));
            int result = -1;
            // ShowModal blocks until the dialog ends, so the checks and keys are queued beforehand
            // and run inside its event loop. With the form as context the call is dropped if the
            // form is gone.
            QTimer::singleShot(0, &form, [&] {
                QTRY_VERIFY(form.isVisible());
                EXPECT_EQ(form.pnlTitle()->text(),
                          mode == wfmPlu ? QStringLiteral("PLU NUMBERS") : QStringLiteral("WARES"));
                EXPECT_EQ(form.focusWidget(), form.cxGrid());
                // The text "5" finds the PLU numbers "5%" and "50", two rows; "ba" finds three
                // names.
                EXPECT_EQ(form.cxGrid()->rowCount(), mode == wfmPlu ? 2 : 3);
                EXPECT_EQ(form.cxGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
                EXPECT_EQ(form.cxGrid()->selectionBehavior(), QAbstractItemView::SelectRows);
                // Down moves from the first row to the second, so OK must return 50 cl or Bacon
                // roll. Had the key not reached the grid, the first row's name would come back.
                QTest::keyClick(form.cxGrid(), Qt::Key_Down);
                if (ok)
                    QTest::keyClick(form.cxGrid(), Qt::Key_Return);
                else
                    QTest::mouseClick(form.bbCancel(), Qt::LeftButton);
            });
            result = form.ShowModal();
            EXPECT_EQ(result, ok ? mrOk : mrCancel);
            if (ok) {
                EXPECT_EQ(form.property("SelectedWareName").toString(),
                          mode == wfmPlu ? QStringLiteral("50 cl") : QStringLiteral("Bacon roll"));
            }
        }
    }
}

} // namespace vendrix
