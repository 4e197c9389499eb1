// The store of per-user arrangements on the engine under test: one row per name
// and user, copying and deleting kinds between users, copying everything, and
// the hotel's default-settings user.

#include "schema/SchemaFixture.h"
#include "session/PersonnelFX.h"
#include "uisettings/UISettingFX.h"
#include "uisettings/UISettingMX.h"

namespace vendrix {

namespace {

// Runs the settings store on real tables and compares the whole UISetting table afterwards, so a
// row touched by mistake shows up as well as one that was missed. Rows enter either by plain SQL
// or through TUISettingMX; copies and deletions are followed by ApplyData and by the commit of the
// TXStateGuard that owns the state. The last two tests add people and departments, because the
// editor's user list and the default-settings user depend on them.
const QString kGui = QString::fromLatin1(UISettingRecord(uiskVendrixGuiOptions).DbName);
const QString kInvoices = QString::fromLatin1(UISettingRecord(uiskVendrixInvoices).DbName);

class UISettingDb : public TSchemaTest {
protected:
    void SetUp() override
    {
        TSchemaTest::SetUp();
        CreateTables({"UISetting", "Personel", "Departments", "PersonelDepartmentsXtab"});
    }

    // Builds the named parameters for a statement; the names are given without the colon that
    // marks them in the SQL.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
    // Writes a row past TUISettingMX, so a test's starting rows do not depend on the code it
    // checks. The text is stored as UTF-8 bytes, which Rows() decodes the same way.
    void Store(const QString& AName, int AUser, const QString& AText, int AType = uistRosiIniFile)
    {
        db.Exec("INSERT INTO UISetting (Name, UserIdNumber, Setting, Type) VALUES (:n, :u, :s, :t)",
                P({{"n", AName}, {"u", AUser}, {"s", AText.toUtf8()}, {"t", AType}}));
    }
    // "name:user=text" of every row, by name and user.
    QStringList Rows()
    {
        QSqlQuery q = db.Exec("SELECT Name, UserIdNumber, Setting FROM UISetting ORDER BY Name, UserIdNumber");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1:%2=%3")
                        .arg(q.value(0).toString())
                        .arg(q.value(1).toInt())
                        .arg(QString::fromUtf8(q.value(2).toByteArray()));
        return rows;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return; a failed save
    // therefore does not reach Commit.
    void Save(const QString& AName, int AUser, const QString& AText, TUISettingType AType = uistRosiIniFile)
    {
        TXStateGuard work(QStringLiteral("UISettingDb.Save"));
        ASSERT_TRUE(TUISettingMX::SaveSetting(work.State(), AName, AUser, AText, AType));
        work.Commit();
    }
    // Hands back what CopySetting answered. ApplyData and Commit run after a refusal too, so the
    // refusal tests also prove that nothing was queued for writing.
    bool Copy(TUISettingKindSet AKinds, int ASource, const QString& ADest)
    {
        TXStateGuard work(QStringLiteral("UISettingDb.Copy"));
        TUISettingMX mx(work.State());
        const bool result = mx.CopySetting(AKinds, ASource, ADest);
        EXPECT_TRUE(mx.ApplyData());
        work.Commit();
        return result;
    }
};

TEST_F(UISettingDb, TwoSavesLeaveOneRowWithTheLastTextAndType)
{
    // The first save uses another type on purpose: name and user alone decide which row is
    // replaced, and the second save must overwrite the type along with the text.
    Save("TFolioForm", 5, "[a]\nx=1\n", uistHallScheduler);
    Save("TFolioForm", 5, "[a]\nx=2\n");
    Save("TFolioForm", 6, "[a]\nx=3\n");
    EXPECT_EQ(Rows(), QStringList({"TFolioForm:5=[a]\nx=2\n", "TFolioForm:6=[a]\nx=3\n"}));
    EXPECT_EQ(Scalar("SELECT Type FROM UISetting WHERE UserIdNumber = 5"), int(uistRosiIniFile));

    QString text;
    EXPECT_TRUE(TUISettingMX::LoadIniFile("TFolioForm", 5, text, uistRosiIniFile));
    EXPECT_EQ(text, "[a]\nx=2\n");
    EXPECT_FALSE(TUISettingMX::LoadIniFile("TFolioForm", 5, text, uistHallScheduler)) << "reading matches the type";
    EXPECT_FALSE(TUISettingMX::LoadIniFile("TFolioForm", 7, text, uistRosiIniFile));
}

TEST_F(UISettingDb, CopyingAKindReplacesOnlyThatKindOfTheDestinations)
{
    Store(kGui, 5, "gui of 5");
    Store(kInvoices, 5, "invoices of 5");
    Store(kGui, 7, "old gui of 7");
    Store(kInvoices, 7, "invoices of 7");
    Store(kGui, 8, "gui of 8");

    // User 7 has an old row to replace, user 9 has none and gains one, and user 8 is not in the
    // list and must stay as it was.
    EXPECT_TRUE(Copy({uiskVendrixGuiOptions}, 5, "7,9"));
    EXPECT_EQ(Rows(), QStringList({kGui + ":5=gui of 5", kGui + ":7=gui of 5", kGui + ":8=gui of 8",
                                   kGui + ":9=gui of 5", kInvoices + ":5=invoices of 5",
                                   kInvoices + ":7=invoices of 7"}));
}

TEST_F(UISettingDb, CopyingAKindTheSourceLacksRemovesItFromTheDestinations)
{
    Store(kInvoices, 5, "invoices of 5");
    Store(kGui, 7, "gui of 7");
    Store(kGui, 9, "gui of 9");
    // The copy still answers true: the destinations are made equal to the source, which here means
    // losing the kind.
    EXPECT_TRUE(Copy({uiskVendrixGuiOptions}, 5, "7,9"));
    EXPECT_EQ(Rows(), QStringList({kInvoices + ":5=invoices of 5"}));
}

TEST_F(UISettingDb, CopyRefusesAMissingSourceOrDestinationAndAListThatIsNoNumbers)
{
    Store(kGui, 5, "gui of 5");
    // A user of 0 and an empty list are refused with false, while text that is not a list of
    // numbers raises an exception. The last check shows that the stored row survives all three.
    EXPECT_FALSE(Copy({uiskVendrixGuiOptions}, 0, "7"));
    EXPECT_FALSE(Copy({uiskVendrixGuiOptions}, 5, ""));
    EXPECT_THROW(Copy({uiskVendrixGuiOptions}, 5, "7) OR (1=1"), std::exception);
    EXPECT_EQ(Rows(), QStringList({kGui + ":5=gui of 5"}));
}

TEST_F(UISettingDb, CopyingEverythingReplacesAllOfTheDestinationsAndKeepsTheSource)
{
    Store(kGui, 5, "gui of 5");
    Store("TFolioForm", 5, "folio of 5");
    Store("TOther", 7, "other of 7");
    Store("TOther", 8, "other of 8");
    // The source in its own destination list keeps its rows.
    EXPECT_TRUE(Copy({}, 5, "7,5"));
    // User 7 loses TOther because user 5 has no such row; user 8 was not named and keeps it. An
    // empty kind set stands for everything here, unlike in DeleteSetting.
    EXPECT_EQ(Rows(), QStringList({"TFolioForm:5=folio of 5", "TFolioForm:7=folio of 5", "TOther:8=other of 8",
                                   kGui + ":5=gui of 5", kGui + ":7=gui of 5"}));
}

TEST_F(UISettingDb, DeletingAKindRemovesOnlyThatKindOfThatUser)
{
    Store(kGui, 5, "gui of 5");
    Store(kInvoices, 5, "invoices of 5");
    Store(kGui, 6, "gui of 6");
    TXStateGuard work(QStringLiteral("UISettingDb.Delete"));
    TUISettingMX mx(work.State());
    // An empty kind set is refused rather than read as "delete everything", and so is user 0. Both
    // refusals come before the valid call on the same object, so they must not disturb it.
    EXPECT_FALSE(mx.DeleteSetting({}, 5));
    EXPECT_FALSE(mx.DeleteSetting({uiskVendrixGuiOptions}, 0));
    EXPECT_TRUE(mx.DeleteSetting({uiskVendrixGuiOptions}, 5));
    EXPECT_TRUE(mx.ApplyData());
    work.Commit();
    EXPECT_EQ(Rows(), QStringList({kGui + ":6=gui of 6", kInvoices + ":5=invoices of 5"}));
}

TEST_F(UISettingDb, TheEditorListsNameTheKnownKindsAndTheUsersThatKeepSettings)
{
    // Three people who all keep settings: ANN is ordinary and active, AUTO has user type 3, and
    // OLD is marked as deleted. Just ANN is expected in the user list.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserTypeNumber,"
            " ActivePerson, MarkAsDeleted) VALUES (5, 'ANN', 'Ann', 'B', '', 1, 1, 0),"
            " (6, 'AUTO', 'Auto', 'Day', '', 3, 1, 0), (7, 'OLD', 'Old', 'C', '', 1, 1, 1)");
    Store(kGui, 5, "a");
    Store(kGui, 6, "b");
    Store(kGui, 7, "c");
    Store("TSomethingElse", 5, "d");

    TUISettingFX names;
    names.Select4DslSettingEditor();
    names.Client().Open();
    names.UpdateDisplayName();
    // Four rows are stored, but three share one name and "TSomethingElse" is no known kind, so a
    // single record remains.
    ASSERT_EQ(names.Client().RecordCount(), 1);
    EXPECT_EQ(names.Client().FieldByName("DisplayName").toString(), "Vendrix GUI Options");

    TUISettingFX users;
    users.Select4UserIdList();
    users.Open();
    QStringList codes;
    for (; !users.Eof(); users.Next())
        codes << users.FieldByName("UserIDCode").toString();
    EXPECT_EQ(codes, QStringList({"ANN"}));

    // A display name that is not known is skipped without spoiling the rest of the list.
    EXPECT_EQ(TUISettingFX::CSV2Set("Vendrix Invoices,Nothing,Vendrix GUI Options"),
              TUISettingKindSet({uiskVendrixInvoices, uiskVendrixGuiOptions}));
    // Selecting by type counts all four rows, including the unknown name and the row of the
    // deleted user.
    EXPECT_EQ(TUISettingMX::LoadSettingByType(uistRosiIniFile).RecordCount(), 4);
}

TEST_F(UISettingDb, TheDefaultSettingsUserIsAnActiveHotelUserOfTheHotel)
{
    db.Exec("INSERT INTO Departments (PK_Department, Name, HotelNumber, MarkAsDeleted) VALUES"
            " (1, 'Bar', 1, 0), (2, 'Gone', 1, 1), (3, 'Other', 2, 0)");
    // Type 7 is the hotel user. User 11 belongs to a deleted department, 12 to hotel 2, 13 has
    // another type, and 14 is not active, which leaves 10 as the match for hotel 1.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserTypeNumber,"
            " ActivePerson, MarkAsDeleted) VALUES (10, 'H1', 'F', 'L', '', 7, 1, 0), (11, 'H1GONE', 'F', 'L', '', 7, 1, 0),"
            " (12, 'H2', 'F', 'L', '', 7, 1, 0), (13, 'CLERK', 'F', 'L', '', 1, 1, 0), (14, 'H1OFF', 'F', 'L', '', 7, 0, 0)");
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES"
            " (10, 1), (11, 2), (12, 3), (13, 1), (14, 1)");
    EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(13, 1), 10);
    EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(13, 2), 12);
    // No department belongs to hotel 3, so the answer is -1.
    EXPECT_EQ(TPersonnelFX::GetDefaultUISettingUserId(13, 3), -1);
    // Selecting by type alone looks at neither the active flag nor the department, so 11 and 14
    // are back in the list.
    EXPECT_EQ(TPersonnelFX::SelectByPersonelTypeSet({utHotel}), QList<int>({10, 11, 12, 14}));
}

} // namespace

} // namespace vendrix
