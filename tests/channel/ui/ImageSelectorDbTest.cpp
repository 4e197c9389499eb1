// The image selector over the picture store on a local FTPS server, on both
// engines: the move runs before it opens, all pictures of the hotel are listed
// sorted, the picks stop at the hotel's maximum and are written with the web
// address by "&Save"; on coming up again a link whose picture the server does not
// have (550) is removed, while a server out of reach keeps every link. The
// customer card's image entry answers with the selector.

#include "../PictureStore.h"
#include "channel/online/OnlineImageStore.h"
#include "channel/ui/ChannelCardAccounts.h"
#include "channel/ui/FrmImageSelector.h"
#include "channel/ui/RegisterChannelForms.h"
#include "core/TextCipher.h"
#include "data/XState.h"
#include "customers/CustomerFX.h"
#include "messaging/MailCL.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/FtpTestServer.h"
#include "support/ScriptedPrompter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class ImageSelector : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("store"));
        db.Exec("UPDATE Customer SET LASTNAME = 'Strand Hotel' WHERE HotelNumber = 1");
        FFolder = PictureStoreHotelFolder(FRoot);
        ASSERT_TRUE(QDir(FFolder).exists());
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMaxImagesResort, QStringLiteral("2"), 0));
        {
            TXStateGuard work(QStringLiteral("ImageSelector.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"CustomerImagesXTAB", "OnlineImageURL", "OnlineRoomTypesImagesXTab",
                                           "ProductsImagesXTab", "OnlineRoomTypes", "RoomTypes", "ProductHotelXTAB"});
            work.Commit();
        }
        QSqlQuery hotel = db.Exec("SELECT CustomerNumber FROM Customer WHERE HotelNumber = 1");
        ASSERT_TRUE(hotel.next());
        FCustomer = hotel.value(0).toInt();
        hotel.finish();
        for (const char* name : {"c.png", "a.png", "b.png"})
            Put(FFolder, QLatin1String(name));
        // A root picture of the hotel that the move puts into its folder.
        Put(FRoot + QStringLiteral("/images"), QStringLiteral("d.png"));
        db.Exec(QStringLiteral("INSERT INTO CustomerImagesXTAB (CustomerNumber, ImageName) VALUES (%1, 'd.png')")
                    .arg(FCustomer));
        FServer = StartPictureStore(FRoot);
        TDialog::SetPrompter(&FPrompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        StopPictureStore();
        TSettingsTest::TearDown();
    }

    static void Put(const QString& AFolder, const QString& AName)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QFile out(AFolder + QLatin1Char('/') + AName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&out, "png"));
    }

    QStringList Links()
    {
        QSqlQuery rows = db.Exec(
            QStringLiteral("SELECT ImageName FROM CustomerImagesXTAB WHERE CustomerNumber = %1 ORDER BY ImageName")
                .arg(FCustomer));
        QStringList names;
        while (rows.next())
            names << rows.value(0).toString();
        return names;
    }

    static QStringList Captions(QListWidget* AView)
    {
        QStringList captions;
        for (int i = 0; i < AView->count(); ++i)
            captions << AView->item(i)->text();
        return captions;
    }

    QTemporaryDir FDir;
    QString FRoot, FFolder;
    int FCustomer = 0;
    std::unique_ptr<TFtpTestServer> FServer;
    TScriptedPrompter FPrompter;
};

} // namespace

TEST_F(ImageSelector, PicksUpToTheMaximumAndALinkGoesOnlyWhenTheServerLacksItsPicture)
{
    {
        TFrmImageSelector selector(nullptr, 1, oitHotel);
        ASSERT_FALSE(selector.ErrorOccurred()) << selector.ErrorText().toStdString();
        ASSERT_TRUE(selector.Prepare(FCustomer, 1));
        EXPECT_TRUE(THotelSetupTX::SettingBool(hsMoveOnlineImagesCompleted, 0))
            << FPrompter.Messages.join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(FFolder + QStringLiteral("/d.png"))) << "moved before the selector opened";
        EXPECT_EQ(selector.lblSelectedImages->text(), QStringLiteral("Selected images (Max 2)"));
        selector.FormActivate();
        EXPECT_EQ(Captions(selector.SelectedImageListView), QStringList{QStringLiteral("d.png")});
        EXPECT_EQ(Captions(selector.AllImageListView),
                  (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")}));
        // All three marked: the second pick fills the maximum.
        selector.bbLeftClick();
        EXPECT_EQ(Captions(selector.SelectedImageListView),
                  (QStringList{QStringLiteral("d.png"), QStringLiteral("a.png")}));
        EXPECT_EQ(Links(), QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/d.png")}) << "not before the save";
        selector.edURL->setText(QStringLiteral("https://strand.example/pictures"));
        selector.edURLDescription->setText(QStringLiteral("The hotel"));
        selector.bbApplyClick();
    }
    EXPECT_EQ(Links(), (QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/a.png"),
                                    QStringLiteral("Strand_Hotel/Hotelpictures/d.png")}));

    // A picture deleted on the server: its link goes when the selector comes up.
    ASSERT_TRUE(QFile::remove(FFolder + QStringLiteral("/a.png")));
    {
        TFrmImageSelector selector(nullptr, 1, oitHotel);
        ASSERT_TRUE(selector.Prepare(FCustomer, 1));
        selector.FormActivate();
        EXPECT_EQ(Captions(selector.SelectedImageListView), QStringList{QStringLiteral("d.png")});
        EXPECT_EQ(selector.edURL->text(), QStringLiteral("https://strand.example/pictures"));
        EXPECT_EQ(selector.edURLDescription->text(), QStringLiteral("The hotel"));
    }
    EXPECT_EQ(Links(), QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/d.png")});

    // The server gone: every link stays.
    TFrmImageSelector selector(nullptr, 1, oitHotel);
    FServer.reset();
    ASSERT_TRUE(selector.Prepare(FCustomer, 1));
    selector.FormActivate();
    EXPECT_EQ(selector.SelectedImageListView->count(), 0);
    EXPECT_EQ(Links(), QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/d.png")});
}

TEST_F(ImageSelector, TheCardsImageEntryAnswersWithTheSelector)
{
    RegisterChannelForms();
    EXPECT_NE(TCardChannelAccounts::Get()->HotelImageSelector(nullptr, 1), nullptr);
    TMailCL::SetPictureStore(TPictureStore{});
    // Without a store the selector says why and shows nothing.
    TFrmImageSelector selector(nullptr, 1, oitHotel);
    EXPECT_TRUE(selector.ErrorOccurred());
    EXPECT_FALSE(selector.Prepare(FCustomer, 1));
    EXPECT_EQ(FPrompter.Messages.size(), 1);
}

} // namespace vendrix
