// The pictures linked to their owners on both engines: a room type's pictures
// and web address saved in one unit of work and read back, a duplicate picture
// refusing the whole save, names given their folder, and the hotel each kind of
// owner belongs to.

#include "ChannelFixture.h"
#include "channel/online/OnlineImageLinks.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Seeds tables that tie picture owners to hotels, then drives the picture classes through load,
// edit and save, checking the outcome with plain SQL. Edits gather in a picture object and reach
// the tables only at SaveData, so the tests count rows on both sides of a save. An object works
// for one owner after SetKey and LoadData, or over the whole table after OpenAll. The seeded rows
// lead room type 101, product 7 and ware 5 to hotel 2, which the last test relies on.
class OnlineImageLinks : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("OnlineImageLinks.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"OnlineImageURL", "OnlineRoomTypesImagesXTab", "ProductsImagesXTab",
                                           "CustomerImagesXTAB", "WareImagesXTAB", "OnlineRoomTypes", "RoomTypes",
                                           "ProductHotelXTAB", "WareDepartmentsXtab", "Departments"});
            // The tables must be committed here, because the inserts below go through db and not
            // through this unit of work.
            work.Commit();
        }
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type) VALUES (11, 2, 'DBL')");
        db.Exec("INSERT INTO OnlineRoomTypes (OnlineRoomTypeNumber, RoomTypeNumber) VALUES (101, 11)");
        // This link holds a hotel's customer number, not its hotel number: customer 20 has to
        // resolve to hotel 2 for the product case in the last test.
        db.Exec("INSERT INTO ProductHotelXTAB (ProductNumber, HotelCustomerNumber) VALUES (7, 20)");
        db.Exec("INSERT INTO Departments (PK_Department, Name, HotelNumber) VALUES (90, 'Bar', 2)");
        // Ware 5 is sold at the bar; ware 6 only served there.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (5, 90, 1), (6, 90, 2)");
    }

    // Gives the first column of the first row, or -1 when the query yields no row, so a missing
    // result is not mistaken for a count of 0.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }
};

} // namespace

TEST_F(OnlineImageLinks, ARoomTypesPicturesAndAddressAreSavedTogether)
{
    {
        // This object lives only in the inner block; the read-back below uses a fresh one, so what
        // it finds must come from the tables and not from leftover edits.
        TOnlineRoomTypesImagesXX pictures;
        pictures.SetKey(101);
        ASSERT_TRUE(pictures.LoadData());
        EXPECT_EQ(pictures.GetRecordCount(), 0);
        pictures.SaveImage(QStringLiteral("Strand_Hotel/Roomtypes/a.jpg"));
        pictures.SaveImage(QStringLiteral("b.jpg"));
        pictures.SaveURL(QStringLiteral("https://example.test/rooms"), QStringLiteral("Our rooms"));
        // The second address replaces the first instead of adding a row, so one OnlineImageURL row
        // is expected after the save.
        pictures.SaveURL(QStringLiteral("https://example.test/double"), QStringLiteral("The double room"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypesImagesXTab")), 0) << "not before the save";
        ASSERT_TRUE(pictures.SaveData());
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypesImagesXTab WHERE OnlineRoomTypeNumber = 101")),
              2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineImageURL")), 1) << "one address per owner and kind";

    TOnlineRoomTypesImagesXX pictures;
    pictures.SetKey(101);
    ASSERT_TRUE(pictures.LoadData());
    EXPECT_EQ(pictures.GetRecordCount(), 2);
    EXPECT_EQ(pictures.URL(), QStringLiteral("https://example.test/double"));
    EXPECT_EQ(pictures.URLDescription(), QStringLiteral("The double room"));
    // Names match without regard to case: the stored b.jpg is found as B.JPG.
    EXPECT_TRUE(pictures.ImageExists(QStringLiteral("B.JPG")));
    EXPECT_FALSE(pictures.ImageExists(QStringLiteral("c.jpg")));
    // Rows are numbered from 1, so with two rows 3 is the first number out of range, and it yields
    // an empty name.
    EXPECT_EQ(pictures.GetImageName(3), QString()) << "beyond the rows";
    EXPECT_EQ(pictures.MX().ImageType(), oitRoomType);

    // The same picture twice refuses the whole save; nothing of it is written.
    pictures.SaveImage(QStringLiteral("c.jpg"));
    // Adding the duplicate raises nothing here; the refusal comes from SaveData, and the count
    // stays at 2 because neither c.jpg is written.
    pictures.SaveImage(QStringLiteral("c.jpg"));
    EXPECT_FALSE(pictures.SaveData());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypesImagesXTab")), 2);
    // Drops the refused c.jpg edits and reloads the two stored pictures, so the next save carries
    // only the deletion.
    pictures.DiscardData();
    ASSERT_TRUE(pictures.LoadData());

    pictures.DeleteImage(QStringLiteral("b.jpg"));
    ASSERT_TRUE(pictures.SaveData());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypesImagesXTab")), 1);

    // No key is set on this object. Although a.jpg is among its loaded rows, DeleteImage leaves
    // them unmodified.
    TOnlineRoomTypesImagesXX nobody;
    ASSERT_TRUE(nobody.OpenAll());
    EXPECT_EQ(nobody.GetRecordCount(), 1) << "every row of the table";
    nobody.DeleteImage(QStringLiteral("Strand_Hotel/Roomtypes/a.jpg"));
    EXPECT_FALSE(nobody.Modified()) << "no owner deletes nothing";

    // A second owner's row makes two in the table, so the final count of 1 shows that the deletion
    // was limited to room type 101.
    db.Exec("INSERT INTO OnlineRoomTypesImagesXTab (OnlineRoomTypeNumber, ImageName) VALUES (102, 'd.jpg')");
    TXStateGuard work(QStringLiteral("OnlineImageLinks.RoomTypeGone"));
    TOnlineRoomTypesImagesXTabFX links(work.State());
    // The rows are opened first, the deletion is made on them, ApplyClientUpdates sends it to the
    // database and Commit makes it last.
    links.Client().Open();
    links.DeleteImagesForRoomtype(101);
    ASSERT_TRUE(links.ApplyClientUpdates());
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OnlineRoomTypesImagesXTab")), 1) << "room type 102's stays";
}

TEST_F(OnlineImageLinks, ABareNameGetsItsFolderOnce)
{
    db.Exec("INSERT INTO WareImagesXTAB (WareNumber, ImageName) VALUES (5, 'a.jpg'), (5, 'Strand_Hotel/Wares/b.jpg'),"
            " (5, 'c.jpg')");
    TWareImagesXX pictures;
    ASSERT_TRUE(pictures.OpenAll());
    QStringList names;
    for (int i = 1; i <= pictures.GetRecordCount(); ++i)
        names << pictures.GetImageName(i);
    // The position is looked up because the row order is not assumed; adding 1 turns the list's
    // index from 0 into a row number from 1.
    const int bare = int(names.indexOf(QStringLiteral("a.jpg"))) + 1;
    const int moved = int(names.indexOf(QStringLiteral("Strand_Hotel/Wares/b.jpg"))) + 1;
    EXPECT_FALSE(pictures.IsImageInSubFolder(bare));
    EXPECT_TRUE(pictures.IsImageInSubFolder(moved));
    pictures.AddSubFolderToImagename(bare, QStringLiteral("Strand_Hotel/Wares"));
    // A name already in a folder keeps it as it is, and the empty folder on the next line changes
    // nothing, so a.jpg gets its prefix exactly once. The untouched c.jpg stays bare.
    pictures.AddSubFolderToImagename(moved, QStringLiteral("Strand_Hotel/Wares"));
    pictures.AddSubFolderToImagename(bare, QString());
    ASSERT_TRUE(pictures.SaveData());
    QSqlQuery rows = db.Exec("SELECT ImageName FROM WareImagesXTAB");
    QStringList stored;
    while (rows.next())
        stored << rows.value(0).toString();
    // The query sets no order, so the names are sorted before the comparison.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("Strand_Hotel/Wares/a.jpg"),
                                   QStringLiteral("Strand_Hotel/Wares/b.jpg"), QStringLiteral("c.jpg")}));
}

TEST_F(OnlineImageLinks, EachKindOfOwnerBelongsToAHotel)
{
    db.Exec("INSERT INTO OnlineRoomTypesImagesXTab (OnlineRoomTypeNumber, ImageName) VALUES (101, 'a.jpg'),"
            " (102, 'b.jpg')");
    db.Exec("INSERT INTO ProductsImagesXTab (ProductNumber, ImageName) VALUES (7, 'a.jpg'), (8, 'b.jpg')");
    db.Exec("INSERT INTO CustomerImagesXTAB (CustomerNumber, ImageName) VALUES (10, 'a.jpg'), (500, 'b.jpg')");
    db.Exec("INSERT INTO WareImagesXTAB (WareNumber, ImageName) VALUES (5, 'a.jpg'), (6, 'b.jpg')");
    // First is the hotel expected for a.jpg, whose owner leads to one, and Second the answer for
    // b.jpg, whose owner does not.
    struct Case {
        const char* Kind;
        std::unique_ptr<TOnlineImageXX> Pictures;
        int First, Second;
    };
    // An owner without a hotel gives 0 for three kinds but -1 for a ware. Ware 6 does have a
    // department row, yet its Type is 2 where ware 5 has 1, so that row does not count.
    Case cases[] = {
        {"room type (second: no online room type)", std::make_unique<TOnlineRoomTypesImagesXX>(), 2, 0},
        {"product (second: no hotel link)", std::make_unique<TProductsImagesXX>(), 2, 0},
        {"hotel (second: no hotel's customer)", std::make_unique<TCustomerImagesXX>(), 1, 0},
        {"ware (second: not sold at a department)", std::make_unique<TWareImagesXX>(), 2, -1},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        ASSERT_TRUE(c.Pictures->OpenAll());
        ASSERT_EQ(c.Pictures->GetRecordCount(), 2);
        // Either picture may come first. With exactly two rows, asserted above, 3 - first is the
        // other one: 1 gives 2 and 2 gives 1.
        const int first = c.Pictures->GetImageName(1) == QLatin1String("a.jpg") ? 1 : 2;
        EXPECT_EQ(c.Pictures->GetHotelNumber(first), c.First);
        EXPECT_EQ(c.Pictures->GetHotelNumber(3 - first), c.Second);
    }
}

} // namespace vendrix
