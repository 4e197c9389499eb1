// Fields a business object makes from its table definition when its client opens:
// lookup fields that show a related table's text, and plain fields only where the
// select mode and the server allow them.

#include "SchemaFixture.h"

#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "schema/fx/BaseAccountDailyFX.h"

namespace vendrix {

namespace {

// Checks which fields a business object's client makes when it opens and what a lookup field then
// shows. SetUp stores three daily account rows that point at departments; the tests open
// TBaseAccountDailyFX over them and read the result through a grid model or the client's field
// list. Select mode, Visible flags and the statement have to be set before Open, because that is
// when the fields are made.
class LookupFields : public TSchemaTest {
protected:
    void SetUp() override
    {
        TSchemaTest::SetUp();
        CreateTables({"Departments", "AccountDaily"});
        db.Exec("INSERT INTO Departments (Name) VALUES ('Bar')");
        db.Exec("INSERT INTO Departments (Name) VALUES ('Restaurant')");
        // The keys are handed out by the database, so they are read back and not assumed.
        const int bar = Scalar("SELECT PK_Department FROM Departments WHERE Name = 'Bar'");
        const int restaurant = Scalar("SELECT PK_Department FROM Departments WHERE Name = 'Restaurant'");
        // Account 1 gets the department inserted second and account 2 the one inserted first, so
        // pairing rows by position instead of by key would show the wrong names.
        AddDay(1, restaurant);
        AddDay(2, bar);
        AddDay(3, 99); // a department that is gone
    }

    void AddDay(int AAccount, int ADepartment)
    {
        db.Exec(QStringLiteral("INSERT INTO AccountDaily (AccountNumber, Date, FK_DepartmentNumber, "
                               "HotelCustomerNumber) VALUES (%1, '20240501', %2, 1)")
                    .arg(AAccount)
                    .arg(ADepartment));
    }

    // The texts a grid over the client shows in the named column, row by row.
    static QStringList Column(TBasicClient& AClient, const QString& ACaption)
    {
        TRowSetModel model(&AClient);
        int column = -1;
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.headerData(c, Qt::Horizontal).toString() == ACaption)
                column = c;
        // A missing column gives one telling text and not an empty list, so a failed comparison
        // cannot be mistaken for a client without rows.
        if (column < 0)
            return {QStringLiteral("<no column %1>").arg(ACaption)};
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r)
            texts << model.data(model.index(r, column)).toString();
        return texts;
    }
};

TEST_F(LookupFields, AGridOverTheDailyAccountsShowsTheDepartmentsName)
{
    TBaseAccountDailyFX days;
    days.SetSelectMode(days.SelectMode().Include(smAuto));
    // A lookup entry becomes a field if it is visible; hidden, it stays a mere relation and the
    // grid has no such column.
    days.TableDef()->GetItem(QStringLiteral("DEPARTMENTS")).Visible = true;
    // The texts are compared row by row, so the order has to be fixed.
    days.SetOrderBySQL(QStringLiteral("ORDER BY AccountNumber"));
    int fieldsCreated = 0;
    auto observer = days.Client().EventSubject().CreateAttached(
        TqxUpdateNotifyEvent([&](TqxObserver*, int message, void*) {
            if (message == reFieldsCreated)
                ++fieldsCreated;
        }));
    days.Client().Open();
    // Account 3 points at department 99, which has no row: its text is empty, but the row itself
    // stays.
    EXPECT_EQ(Column(days.Client(), QStringLiteral("DEPARTMENTS")), (QStringList{"Restaurant", "Bar", ""}));
    EXPECT_EQ(fieldsCreated, 1);

    // Opened again, the client keeps one lookup field that still shows the names.
    days.Client().Open();
    // The filter matches parts of names, so a second field made under a longer name containing
    // DEPARTMENTS would be counted as well.
    EXPECT_EQ(days.Client().FieldNames().filter(QStringLiteral("DEPARTMENTS")).size(), 1);
    EXPECT_EQ(Column(days.Client(), QStringLiteral("DEPARTMENTS")), (QStringList{"Restaurant", "Bar", ""}));
}

TEST_F(LookupFields, OnlyTheSelectModeAndTheServerDecideWhichDefinitionColumnsBecomeFields)
{
    struct Case {
        const char* name;
        TSelectModeSet mode;
        bool hiddenLookup;
        bool lookupField;
        bool ghostField;
    };
    // The last two cases each add one mode to the second: the lookup field stays and Ghost goes.
    const Case cases[] = {
        {"without smAuto nothing is made", TSelectModeSet{smParam}, false, false, false},
        {"smAuto: the lookup and a column the statement lacks", TSelectModeSet{smParam, smAuto}, false, true, true},
        {"an invisible lookup column stays a relation", TSelectModeSet{smParam, smAuto}, true, false, true},
        {"smCustom: lookup fields only", TSelectModeSet{smParam, smAuto, smCustom}, false, true, false},
        {"smAutoFlex: not a column the server lacks", TSelectModeSet{smParam, smAuto, smAutoFlex}, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBaseAccountDailyFX days;
        days.SetSelectMode(c.mode);
        // Set both ways in every round, so that no case leans on what the definition held before.
        days.TableDef()->GetItem(QStringLiteral("DEPARTMENTS")).Visible = !c.hiddenLookup;
        // A column of the table's own that this server does not have.
        const int ghost = days.TableDef()->Add(QStringLiteral("Ghost"), ftInteger, 4, false, true, false, 0, 0);
        days.TableDef()->Items(ghost).Original = true;
        // The statement names neither DEPARTMENTS nor Ghost, so either can come from the
        // definition alone. It does select FK_DepartmentNumber, the column the lookup finds its
        // department by.
        days.SelectSQL().SetLines({QStringLiteral("SELECT AccountNumber, FK_DepartmentNumber FROM AccountDaily")});
        days.Client().Open();
        EXPECT_EQ(days.Client().FieldExists(QStringLiteral("DEPARTMENTS")), c.lookupField);
        EXPECT_EQ(days.Client().FieldExists(QStringLiteral("Ghost")), c.ghostField);
        // Added fields leave the rows alone: the one with the missing department is counted too.
        EXPECT_EQ(days.Client().RecordCount(), 3);
    }
}

} // namespace

} // namespace vendrix
