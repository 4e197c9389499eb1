// The online picture store against the FTP server of the tests with TLS: a hotel's
// folder of pictures becomes thumbnails sorted by name with the files that are no
// pictures listed as errors, loading stops after the fourth missing file, a hotel
// without a folder reads the root, and the folder names a hotel's name gives are
// safe on the server.

#include "PictureStore.h"
#include "channel/online/MoveOnlineImages.h"
#include "channel/online/OnlineImageLinks.h"
#include "channel/online/OnlineImageStore.h"
#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "customers/CustomerFX.h"
#include "messaging/MailCL.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/FtpTestServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Each test gets its own temporary folder, a server on it and a hotel 1 whose name decides the
// folder of its pictures. Put writes straight to the disk below FFolder, while the code under test
// reaches the same files through the server, so a test compares what it laid down with what came
// over FTP.
class OnlineImages : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("store"));
        // The folder name is made from this text: the DEMO_ prefix falls away and the space
        // becomes an underscore, which gives the Strand_Hotel that the tests expect in their
        // paths.
        db.Exec("UPDATE Customer SET LASTNAME = 'DEMO_Strand Hotel' WHERE HotelNumber = 1");
        FFolder = PictureStoreHotelFolder(FRoot);
        ASSERT_TRUE(QDir(FFolder).exists());
        StartServer();
    }
    // The store's server (again) on the store's folder.
    void StartServer()
    {
        // The old server is destroyed before the new one is made. With the assignment alone the
        // new server would start while the old one was still running on the same folder.
        FServer.reset();
        FServer = StartPictureStore(FRoot);
    }
    void TearDown() override
    {
        StopPictureStore();
        TSettingsTest::TearDown();
    }

    // A 40 × 20 picture, left half red and right half blue, in the format.
    static QByteArray Picture(const char* AFormat)
    {
        // Qt has no GIF writer, so this format must branch off before image.save is reached.
        if (qstrcmp(AFormat, "gif") == 0)
            return Gif();
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x)
                image.setPixelColor(x, y, Qt::blue);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        image.save(&out, AFormat);
        return out.data();
    }

    // The same picture as a GIF file (Qt reads GIF but does not write it): its
    // pixels as 3-bit codes with a clear code before every second pixel, so the
    // code table never grows past the code size.
    static QByteArray Gif()
    {
        // The file is put together byte by byte: header and palette, the image's frame, then the
        // pixel codes in blocks. Numbers of two bytes go low byte first, so 40 becomes 0x28 0x00.
        QByteArray gif("GIF89a");
        const auto word = [&gif](int AValue) {
            gif += char(AValue & 0xff);
            gif += char(AValue >> 8);
        };
        word(40);
        word(20);
        gif += char(0x81); // a global palette of 4 colours
        gif += char(0);
        gif += char(0);
        // The length is given because the bytes contain zeros; without it the text would end at
        // the first of them.
        gif += QByteArray("\xff\x00\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff", 12);
        gif += char(0x2c);
        word(0);
        word(0);
        word(40);
        word(20);
        gif += char(0);
        gif += char(2); // the smallest code size
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        // Packs 3-bit codes with the lowest bit first and hands out a byte once eight bits are
        // there. The first codes 4, 0, 0 make nine bits: the byte 0x04 goes out and one bit waits
        // in bits for the next code.
        const auto code = [&](int ACode) {
            bits |= quint32(ACode) << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xff);
                bits >>= 8;
                count -= 8;
            }
        };
        // 800 pixel codes, 400 clear codes and the end code make 1201 codes, or 3603 bits. That is
        // 450 full bytes and three bits left over.
        for (int i = 0; i < 40 * 20; ++i) {
            if (i % 2 == 0)
                code(4);
            // i % 40 is the column, so columns 0 to 19 take the first palette entry and 20 to 39
            // the second, as in the picture Picture paints.
            code(i % 40 < 20 ? 0 : 1);
        }
        code(5);
        // Without this the last three bits, the end of the closing code, would be lost; they make
        // the 451st byte.
        if (count > 0)
            data += char(bits & 0xff);
        // A block's length has to fit in one byte, so the 451 bytes go out as blocks of 255 and
        // 196.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif += char(block.size());
            gif += block;
        }
        // A block of length zero tells the reader that no more pixel data follows.
        gif += char(0);
        gif += char(0x3b);
        return gif;
    }

    // The file is closed when out leaves scope, so its content is on the disk before a test starts
    // loading. A failed ASSERT here returns from Put only, not from the test that called it.
    void Put(const QString& AName, const QByteArray& AContent)
    {
        QFile out(FFolder + QLatin1Char('/') + AName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(AContent);
    }

    // Members are destroyed in reverse order: FServer, declared last, stops before FDir deletes
    // the folder it serves.
    QTemporaryDir FDir;
    QString FRoot, FFolder;
    std::unique_ptr<TFtpTestServer> FServer;
};

} // namespace

TEST_F(OnlineImages, AFolderOfPicturesGivesSortedThumbnailsAndOneErrorPerBrokenFile)
{
    Put(QStringLiteral("c.gif"), Picture("gif"));
    Put(QStringLiteral("a.jpg"), Picture("jpeg"));
    Put(QStringLiteral("b.png"), Picture("png"));
    // Extension and leading bytes are those of a PNG, so the file is fetched and fails only when
    // it is decoded.
    Put(QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\n not really a picture"));
    Put(QStringLiteral("a b.jpg"), Picture("jpeg"));
    Put(QStringLiteral("logo.bmp"), Picture("bmp"));
    TonlineImageList list;
    // Starting at -1 tells a callback that never came from one that reported zero names.
    int listed = -1, loaded = 0;
    QString loadError;
    list.OnImageListLoaded = [&](int ACount) { listed = ACount; };
    list.OnImageLoaded = [&] { ++loaded; };
    list.OnLoadError = [&](const QString& AText) { loadError = AText; };
    list.LoadImages(1, oitHotel, 16, 16);

    EXPECT_EQ(FServer->Commands().filter(QRegularExpression(QStringLiteral("^NLST"))).size(), 1)
        << "the folder is listed once";
    // The count covers the names as listed, before unsuitable ones are dropped, hence 6 here
    // against 3 thumbnails.
    EXPECT_EQ(listed, 6);
    EXPECT_EQ(loaded, 6) << "once per name handled";
    ASSERT_EQ(list.Count(), 3) << list.ErrorText().toStdString();
    EXPECT_EQ(list.GetFilename(0), QStringLiteral("a.jpg"));
    EXPECT_EQ(list.GetFilename(1), QStringLiteral("b.png"));
    EXPECT_EQ(list.GetFilename(2), QStringLiteral("c.gif"));
    EXPECT_EQ(list.GetFileType(2), oiGif);
    EXPECT_EQ(list.SubFolder(), QStringLiteral("Strand_Hotel/Hotelpictures"));
    EXPECT_EQ(list.GetFullFilename(0), QStringLiteral("Strand_Hotel/Hotelpictures/a.jpg"));
    ASSERT_EQ(list.Errors().size(), 1) << list.ErrorText().toStdString();
    EXPECT_TRUE(list.Errors().first().startsWith(QStringLiteral("broken.png: ")));
    EXPECT_EQ(loadError, list.ErrorText());
    // A thumbnail of the size asked for, the picture's aspect kept: a band above
    // and below stays clear, the halves keep their colours.
    for (int i = 0; i < list.Count(); ++i) {
        SCOPED_TRACE(list.GetFilename(i).toStdString());
        const QImage& thumb = list.Item(i).Image;
        // 40 × 20 scaled to a width of 16 is 16 × 8, which leaves four clear rows above and four
        // below. Row 1 lies in the upper band; row 8 lies in the picture, with x = 3 in the red
        // half and x = 12 in the blue one.
        EXPECT_EQ(thumb.size(), QSize(16, 16));
        EXPECT_EQ(qAlpha(thumb.pixel(8, 1)), 0);
        // A threshold rather than an exact colour, since JPEG and scaling may shift the values a
        // little.
        EXPECT_GT(qRed(thumb.pixel(3, 8)), 200);
        EXPECT_GT(qBlue(thumb.pixel(12, 8)), 200);
    }
    int at = -1;
    // The name may carry the hotel's folder, as here, or stand bare, as after the removal below;
    // at receives the place in the list.
    EXPECT_TRUE(list.ImageExists(QStringLiteral("Strand_Hotel/Hotelpictures/b.png"), at));
    EXPECT_EQ(at, 1);
    list.RemoveImageFromList(QStringLiteral("b.png"));
    EXPECT_FALSE(list.ImageExists(QStringLiteral("b.png"), at));
    // Two entries are left after the removal, so index 2, valid before, is now out of range.
    EXPECT_THROW(list.GetFilename(2), EOrvantaException);

    // One picture by its name below the root, and whether the store has it.
    const std::unique_ptr<TOnlineImageFile> one = list.GetImageItem(QStringLiteral("Strand_Hotel/Hotelpictures/c.gif"),
                                                                    8, 4);
    // Must stop the test on null, because the next line reads through the pointer.
    ASSERT_TRUE(one);
    // 8 × 4 has the picture's own proportions, so it fills the whole size without a band.
    EXPECT_EQ(one->Image.size(), QSize(8, 4));
    EXPECT_TRUE(list.FTP().ImageExists(QStringLiteral("Strand_Hotel/Hotelpictures/a.jpg")));
    EXPECT_FALSE(list.FTP().ImageExists(QStringLiteral("Strand_Hotel/Hotelpictures/gone.jpg")));
    // A folder that does not exist gives the same plain false as a missing file, not an exception.
    EXPECT_FALSE(list.FTP().ImageExists(QStringLiteral("Nowhere/x.jpg")));
    EXPECT_TRUE(FServer->PlainCommands().filter(QStringLiteral("PASS")).isEmpty());
}

// Five names are listed, but only four are tried: m5.jpg is in no report. The names arrive in
// sorted order, and a missing file still counts as a name handled, so loaded reaches 4 while the
// list stays empty.
TEST_F(OnlineImages, LoadingStopsAfterTheFourthMissingFile)
{
    // Names the server lists but cannot send.
    for (const char* name : {"m1.jpg", "m2.jpg", "m3.jpg", "m4.jpg", "m5.jpg"})
        ASSERT_TRUE(QFile::link(FDir.filePath(QStringLiteral("nothing")), FFolder + QLatin1Char('/') + name));
    TonlineImageList list;
    QStringList missing;
    int reported = 0, loaded = 0;
    list.OnMissingImage = [&](const QString& AName) { missing << AName; };
    list.OnMissingImages = [&](int ACount) { reported = ACount; };
    list.OnImageLoaded = [&] { ++loaded; };
    list.LoadImages(1, oitHotel, 16, 16);
    EXPECT_EQ(missing, QStringList({"m1.jpg", "m2.jpg", "m3.jpg", "m4.jpg"}));
    EXPECT_EQ(reported, 4);
    EXPECT_EQ(loaded, 4);
    EXPECT_EQ(list.Count(), 0);
}

// Hotel 2 has no folder of its own, so the path falls back to the root and full names carry no
// folder. The root does hold hotel 1's folder, yet that is not counted as a name: the list
// callback comes with 0.
TEST_F(OnlineImages, AHotelWithoutAFolderReadsTheRootAndNamesStayBare)
{
    TonlineImageList list;
    int listed = -1;
    list.OnImageListLoaded = [&](int ACount) { listed = ACount; };
    list.LoadImages(2, oitRoomType, 16, 16);
    EXPECT_EQ(list.SubFolder(), QString());
    EXPECT_EQ(list.FTP().CurrentPath(), QStringLiteral("/images/"));
    EXPECT_EQ(list.GetFullImageName(QStringLiteral("a.jpg")), QStringLiteral("a.jpg"));
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(list.Errors().isEmpty()) << list.ErrorText().toStdString();
}

TEST_F(OnlineImages, TheRootAndTheHotelsFolderAreSafePaths)
{
    // A root gets one slash at each end, and slashes already there are not doubled. Empty stays
    // empty instead of turning into "/", so a missing setting remains recognisable.
    const std::pair<const char*, const char*> roots[] = {
        {"images", "/images/"}, {"/images/", "/images/"}, {"a/b", "/a/b/"}, {"", ""}};
    for (const auto& [setting, root] : roots)
        EXPECT_EQ(TOnlineImageFTP::RootPath(QString::fromUtf8(setting)), QString::fromUtf8(root)) << setting;
    // Dots, slashes, blanks and line breaks each become one underscore, so "../../etc" gives six
    // of them and cannot climb out of the root. A line break would otherwise end the FTP command
    // and start another. Letters outside ASCII stay.
    const std::pair<const char*, const char*> hotels[] = {
        {"DEMO_Strand Hotel", "Strand_Hotel"}, {"Ærø Kro", "Ærø_Kro"},           {"../../etc", "______etc"},
        {"North/South", "North_South"},        {"Bad\r\nDELE x", "Bad__DELE_x"}, {"Hotel.com", "Hotel_com"},
    };
    for (const auto& [name, folder] : hotels)
        EXPECT_EQ(OnlineImageHotelFolder(QString::fromUtf8(name)), QString::fromUtf8(folder)) << name;
    EXPECT_EQ(TOnlineImageFTP::GetSubFolderPath(1, oitWare), QStringLiteral("Strand_Hotel/WarePictures"));

    // Without a root the store is not asked; a password kept in the clear is sent
    // nowhere.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnlineImagesPath, QString(), 0));
    // Creating the object works without a root; the refusal comes from SetPath.
    TOnlineImageFTP ftp;
    try {
        ftp.SetPath(1, oitHotel);
        ADD_FAILURE() << "no root, yet a folder was set";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("No image path defined in HotelSetup")))
            << e.Message().toStdString();
    }
    // Only the password differs from the store that worked so far, so the exception below can come
    // from nothing else.
    TPictureStore plain = TMailCL::PictureStore();
    plain.Password = QStringLiteral("Pic-Secret-1");
    TMailCL::SetPictureStore(plain);
    EXPECT_THROW(TOnlineImageFTP(), EOrvantaException);
    // Covers both refusals above: neither reached the server with any command.
    EXPECT_TRUE(FServer->Commands().isEmpty());
}

// The move runs three times: broken off after one picture, resumed to the end, and once more when
// there is nothing to do. After each run the table rows and the files must tell the same story.
TEST_F(OnlineImages, TheRootsPicturesMoveIntoTheirFoldersAndAStoppedMoveGoesOn)
{
    {
        TXStateGuard work(QStringLiteral("OnlineImages.Move"));
        TDatabaseSchema::CreateTables(work.State(),
                                      {"CustomerImagesXTAB", "OnlineRoomTypesImagesXTab", "ProductsImagesXTab",
                                       "OnlineRoomTypes", "RoomTypes", "ProductHotelXTAB"});
        work.Commit();
    }
    QSqlQuery hotel = db.Exec("SELECT CustomerNumber FROM Customer WHERE HotelNumber = 1");
    ASSERT_TRUE(hotel.next());
    const int customer = hotel.value(0).toInt();
    // The result is released before the inserts below write to the same database.
    hotel.finish();
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type) VALUES (11, 1, 'DBL')");
    db.Exec("INSERT INTO OnlineRoomTypes (OnlineRoomTypeNumber, RoomTypeNumber) VALUES (101, 11)");
    // One bare name that has to move and one already below the hotel's folder, which must come
    // through unchanged.
    db.Exec(QStringLiteral("INSERT INTO CustomerImagesXTAB (CustomerNumber, ImageName) VALUES (%1, 'front.jpg'),"
                           " (%1, 'Strand_Hotel/Hotelpictures/old.jpg')")
                .arg(customer));
    // gone.jpg is linked but not on the server.
    db.Exec("INSERT INTO OnlineRoomTypesImagesXTab (OnlineRoomTypeNumber, ImageName) VALUES (101, 'room1.jpg'),"
            " (101, 'room2.jpg'), (101, 'gone.jpg')");
    for (const char* name : {"front.jpg", "room1.jpg", "room2.jpg"}) {
        QFile out(FRoot + QStringLiteral("/images/") + QLatin1String(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Picture("jpeg"));
    }
    // The query has no ORDER BY, so the names are sorted here to make the comparisons independent
    // of the engine's order.
    const auto names = [&](const char* ATable) {
        QSqlQuery rows = db.Exec(QStringLiteral("SELECT ImageName FROM %1").arg(QLatin1String(ATable)));
        QStringList list;
        while (rows.next())
            list << rows.value(0).toString();
        list.sort();
        return list;
    };

    // The server goes away after the first picture has moved.
    {
        TMoveOnlineImages move;
        int movedFirst = 0;
        // The server is dropped from inside the callback, so the first picture is complete, file
        // and row, and the next one meets a dead connection.
        move.OnImageMoved = [&](const QString&, const QString&, const QString&) {
            if (++movedFirst == 1)
                FServer.reset();
        };
        move.DoIt();
        EXPECT_TRUE(move.Failed());
        EXPECT_EQ(movedFirst, 1);
    }
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsMoveOnlineImagesCompleted, 0)) << "tried again next time";
    EXPECT_EQ(names("CustomerImagesXTAB"), (QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/front.jpg"),
                                                        QStringLiteral("Strand_Hotel/Hotelpictures/old.jpg")}));
    EXPECT_EQ(names("OnlineRoomTypesImagesXTab"),
              (QStringList{QStringLiteral("gone.jpg"), QStringLiteral("room1.jpg"), QStringLiteral("room2.jpg")}))
        << "nothing of the failed pictures rewritten";

    // Same folder on disk, so front.jpg is already in its new place when the second run begins.
    StartServer();
    QStringList moved;
    {
        TMoveOnlineImages move;
        move.OnImageMoved = [&](const QString&, const QString& AFolder, const QString& AName) {
            moved << AFolder + QLatin1Char('/') + AName;
        };
        move.DoIt();
        // gone.jpg is missing on the server, but that is no failure: its row keeps the bare name
        // and the move still counts as completed. Otherwise one lost file would bring the move
        // back at every start.
        EXPECT_FALSE(move.Failed());
    }
    moved.sort();
    EXPECT_EQ(moved, (QStringList{QStringLiteral("Strand_Hotel/RoomtypePictures/room1.jpg"),
                                  QStringLiteral("Strand_Hotel/RoomtypePictures/room2.jpg")}))
        << "each picture once";
    EXPECT_TRUE(THotelSetupTX::SettingBool(hsMoveOnlineImagesCompleted, 0));
    // The sort is by character code, so the capital S comes before the small g.
    EXPECT_EQ(names("OnlineRoomTypesImagesXTab"),
              (QStringList{QStringLiteral("Strand_Hotel/RoomtypePictures/room1.jpg"),
                           QStringLiteral("Strand_Hotel/RoomtypePictures/room2.jpg"), QStringLiteral("gone.jpg")}));
    for (const char* file : {"Strand_Hotel/Hotelpictures/front.jpg", "Strand_Hotel/RoomtypePictures/room1.jpg",
                             "Strand_Hotel/RoomtypePictures/room2.jpg"})
        EXPECT_TRUE(QFile::exists(FRoot + QStringLiteral("/images/") + QLatin1String(file))) << file;
    // The pictures are moved, not copied: nothing stays behind in the root.
    EXPECT_FALSE(QFile::exists(FRoot + QStringLiteral("/images/room1.jpg")));
    // The folder is made although this test links no product picture.
    EXPECT_TRUE(QDir(FRoot + QStringLiteral("/images/Strand_Hotel/ProductPictures")).exists());

    // Done once: a later run asks the server nothing.
    const qsizetype asked = FServer->Commands().size();
    // The completed setting stored by the second run ends this one before it connects.
    TMoveOnlineImages().DoIt();
    EXPECT_EQ(FServer->Commands().size(), asked);
}

} // namespace vendrix
