// The small tables of the customer card: the customer's picture, the spoken
// languages, the locations a customer is linked to and the newsletters.

#include "CustomerDbFixture.h"
#include "customers/profile/CustomerPictureFX.h"
#include "customers/geography/LocationFX.h"
#include "customers/newsletters/NewsletterFX.h"
#include "customers/profile/SpokenLanguageFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Each test writes rows for one or more small tables, then reads them back through the matching FX
// class and compares order, count and content. Writes through the FX classes run inside a
// TXStateGuard and are committed before the result is read elsewhere, while setup rows go straight
// through db. Tables whose full content matters are emptied first, so the expected counts depend
// on the inserted rows alone.
class CustomerSideTables : public TCustomerDbTest {};

TEST_F(CustomerSideTables, APictureIsReadSavedOverAndDeleted)
{
    // The 300 zero bytes in the middle would expose a save or read that treats the picture as
    // zero-terminated text and cuts it short.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a4649460001") + QByteArray(300, '\0') + "\xff\xd9";
    // Both outputs start with a marker, so the checks after the failed Get can tell an untouched
    // value from an emptied one.
    QString type = QStringLiteral("before");
    QByteArray bytes = "before";
    EXPECT_FALSE(TCustomerPictureFX::Get(TXState::GetDefaultState(), 500, type, bytes));
    EXPECT_EQ(type, QStringLiteral("before")) << "no row leaves the outputs alone";
    EXPECT_EQ(bytes, QByteArray("before"));

    // The cases build on each other: all save to customer 500, so from the second on Save must
    // replace the row. With empty bytes the row still exists and its type is returned, yet Get
    // answers false.
    const struct {
        const char* Case;
        QString Type;
        QByteArray Bytes;
        bool Answer;
    } cases[] = {
        {"a picture", "JPEG", jpeg, true},
        {"saved over: still one row", "PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), true},
        {"empty bytes", "JPEG", QByteArray(""), false},
    };
    for (const auto& c : cases) {
        TXStateGuard work(QStringLiteral("CustomerSideTables.Picture"));
        TCustomerPictureFX::Save(work.State(), 500, c.Type, c.Bytes);
        // Get reads through the default state, not through this guard's, so the save is committed
        // before the checks.
        work.Commit();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerPicture"), 1) << c.Case;
        EXPECT_EQ(TCustomerPictureFX::Get(TXState::GetDefaultState(), 500, type, bytes), c.Answer) << c.Case;
        EXPECT_EQ(type, c.Type) << c.Case;
        EXPECT_EQ(bytes, c.Bytes) << c.Case << ": the bytes unchanged";
    }
    TXStateGuard work(QStringLiteral("CustomerSideTables.Picture"));
    TCustomerPictureFX::Delete(work.State(), 500);
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerPicture"), 0);
}

TEST_F(CustomerSideTables, LanguagesByIsoNameAndTheActiveOnes)
{
    db.Exec("DELETE FROM SpokenLanguage");
    db.Exec("INSERT INTO SpokenLanguage (ISO_639_1, ISO_Name, Active) VALUES ('sv', 'Swedish', 1), ('da', 'Danish', 0),"
            " ('en', 'English', 1)");
    // German gets no Active value. It therefore appears in neither case below, not even with
    // OnlyActive false, but still counts among the four rows of Shared().
    db.Exec("INSERT INTO SpokenLanguage (ISO_639_1, ISO_Name) VALUES ('de', 'German')");
    const struct {
        const char* Case;
        bool OnlyActive;
        QStringList Names;
    } cases[] = {
        {"only active", true, {"English", "Swedish"}},
        {"active or not, but set", false, {"Danish", "English", "Swedish"}},
    };
    for (const auto& c : cases) {
        TSpokenLanguageFX q;
        q.SelectLanguages();
        q.SelectActive(c.OnlyActive);
        q.Open();
        QStringList names;
        for (q.First(); !q.Eof(); q.Next())
            names << q.Properties().ISO_Name();
        EXPECT_EQ(names, c.Names) << c.Case;
    }
    EXPECT_EQ(TSpokenLanguageFX::Shared().RecordCount(), 4);
    // Two calls must return the very same object, not equal copies.
    EXPECT_EQ(&TSpokenLanguageFX::Shared(), &TSpokenLanguageFX::Shared());

    // A language added through the client shows its new key once written.
    TXStateGuard work(QStringLiteral("CustomerSideTables.Language"));
    TSpokenLanguageFX added(work.State());
    added.SelectLanguages();
    added.Client().Open();
    added.Client().Append();
    added.Client().SetFieldByName(QStringLiteral("ISO_639_1"), QStringLiteral("no"));
    added.Client().SetFieldByName(QStringLiteral("ISO_Name"), QStringLiteral("Norwegian"));
    added.Client().Post();
    // Post only completes the row in the client. ExtApplyUpdates writes it to the database, and
    // after that the client's ID field must equal the key stored there.
    added.Client().ExtApplyUpdates();
    work.Commit();
    EXPECT_EQ(added.Client().FieldByName(QStringLiteral("ID")).toInt(),
              Scalar("SELECT ID FROM SpokenLanguage WHERE ISO_639_1 = 'no'"));
}

TEST_F(CustomerSideTables, EachLocationOnceWithWhetherTheCustomerHasIt)
{
    db.Exec("DELETE FROM Location");
    db.Exec("INSERT INTO Location (Id, LocationName, LocationType, SortNumber) VALUES (1, 'Coast', 4, 3),"
            " (2, 'Lake Cabin', 3, 1), (3, 'Town Hotel', 2, 2), (4, 'Square', 0, 4), (5, 'Dunes', 5, 5)");
    // Location 3 is linked to both 500 and 501. A join that did not restrict the links to the
    // asked customer would list Town Hotel twice.
    db.Exec("INSERT INTO LocationCustomerXTab (FKCustomerNumber, FKLocationID) VALUES (500, 3), (500, 1), (501, 3)");
    TLocationFX q;
    q.SelectCustomerLocations(500);
    q.Open();
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << QStringLiteral("%1:%2")
                    .arg(q.FieldByName(QStringLiteral("LOCATIONNAME")).toString())
                    .arg(q.FieldByName(QStringLiteral("CHOSEN")).toInt());
    // The order follows SortNumber, not Id or name: Lake Cabin has 1, Town Hotel 2 and Coast 3.
    // Unlinked locations stay in the list with CHOSEN 0.
    EXPECT_EQ(rows, (QStringList{"Lake Cabin:0", "Town Hotel:1", "Coast:1", "Square:0", "Dunes:0"}));

    TLocationFX allotments;
    // Of the five rows, types 3, 2 and 5 remain. Coast with type 4 and Square with type 0 are left
    // out.
    allotments.SelectAllomentLocations();
    allotments.Open();
    QStringList names;
    for (allotments.First(); !allotments.Eof(); allotments.Next())
        names << allotments.Properties().LocationName();
    EXPECT_EQ(names, (QStringList{"Lake Cabin", "Town Hotel", "Dunes"})) << "no region, no plain place";
    EXPECT_EQ(TLocationFX::Shared().RecordCount(), 5);

    db.Exec("DELETE FROM Newsletter");
    db.Exec("INSERT INTO Newsletter (Name, SortNumber) VALUES ('Spring', 2), ('Autumn', 1)");
    TNewsletterFX letters;
    letters.SelectForSetup();
    letters.Open();
    EXPECT_EQ(letters.RecordCount(), 2);
}

} // namespace

} // namespace vendrix
