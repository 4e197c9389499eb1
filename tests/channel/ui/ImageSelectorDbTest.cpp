// The image selector over the picture store on a local FTPS server, on both
// engines: the move runs before it opens, all pictures of the hotel are listed
// sorted, the picks stop at the hotel's maximum and are written with the web
// address by "&Save"; on coming up again a link whose picture the server does not
// have (550) is removed, while a server out of reach keeps every link. Pictures
// dragged between the lists are picked and given back, the move and the loading
// show their progress, and the customer card's image entry answers with the
// selector.

#include "../PictureStore.h"
#include "channel/online/OnlineImageStore.h"
#include "channel/ui/ChannelCardAccounts.h"
#include "channel/ui/FrmImageSelector.h"
#include "channel/ui/RegisterChannelForms.h"
#include "core/TextCipher.h"
#include "data/XState.h"
#include "customers/CustomerFX.h"
#include "forms/OrvantaSplash.h"
#include "messaging/MailCL.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/FtpTestServer.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Runs the image selector against a picture store in a temporary directory, served by a local FTPS
// server, and compares its two lists with the image links in the database. SetUp lays out the
// pictures and one old link before the server starts; a test then constructs the selector, calls
// Prepare, which moves and loads the pictures, and FormActivate, which leaves the lists filled.
// Picks stay in the window until bbApplyClick writes them as links. The dialog's prompter and the
// picture store are shared by the process and are released in TearDown.
class ImageSelector : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("store"));
        // The hotel's name shows up in the stored paths: "Strand Hotel" becomes the folder
        // Strand_Hotel in the links that the tests expect. It is therefore set before the folder
        // is worked out.
        db.Exec("UPDATE Customer SET LASTNAME = 'Strand Hotel' WHERE HotelNumber = 1");
        FFolder = PictureStoreHotelFolder(FRoot);
        ASSERT_TRUE(QDir(FFolder).exists());
        // A maximum of two leaves one free place beside the picture linked at the start, so the
        // limit is reached after a single pick.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMaxImagesResort, QStringLiteral("2"), 0));
        {
            // The tables are created in a unit of work of their own and committed, so that the
            // link inserted further down finds CustomerImagesXTAB.
            TXStateGuard work(QStringLiteral("ImageSelector.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"CustomerImagesXTAB", "OnlineImageURL", "OnlineRoomTypesImagesXTab",
                                           "ProductsImagesXTab", "OnlineRoomTypes", "RoomTypes", "ProductHotelXTAB"});
            work.Commit();
        }
        QSqlQuery hotel = db.Exec("SELECT CustomerNumber FROM Customer WHERE HotelNumber = 1");
        ASSERT_TRUE(hotel.next());
        FCustomer = hotel.value(0).toInt();
        // Ends the open result set before the connection goes on to other statements.
        hotel.finish();
        // Written out of order on purpose: the tests expect a, b, c in the list, which shows that
        // the selector sorts.
        for (const char* name : {"c.png", "a.png", "b.png"})
            Put(FFolder, QLatin1String(name));
        // A root picture of the hotel that the move puts into its folder.
        Put(FRoot + QStringLiteral("/images"), QStringLiteral("d.png"));
        // The old link carries the bare name "d.png". After the move the tests read it as
        // "Strand_Hotel/Hotelpictures/d.png", so the move rewrites the link along with the file.
        db.Exec(QStringLiteral("INSERT INTO CustomerImagesXTAB (CustomerNumber, ImageName) VALUES (%1, 'd.png')")
                    .arg(FCustomer));
        FServer = StartPictureStore(FRoot);
        TDialog::SetPrompter(&FPrompter);
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture and must be unhooked before it is destroyed.
        TDialog::SetPrompter(nullptr);
        StopPictureStore();
        TSettingsTest::TearDown();
    }

    // Writes a small but real PNG, so that the loading has an image to decode. A failed ASSERT
    // leaves this helper alone and the calling test goes on, though it is marked as failed.
    static void Put(const QString& AFolder, const QString& AName)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QFile out(AFolder + QLatin1Char('/') + AName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&out, "png"));
    }

    // Sorted by name in the query, so the expected lists do not depend on the order of picking: d
    // picked before a still reads a, d.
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

    // Keeps the order of the view, unlike Links, so comparing with it also checks sorting and the
    // place of a new pick.
    static QStringList Captions(QListWidget* AView)
    {
        QStringList captions;
        for (int i = 0; i < AView->count(); ++i)
            captions << AView->item(i)->text();
        return captions;
    }

    // The items of AView whose captions are given, marked alone.
    static void Mark(QListWidget* AView, const QStringList& ACaptions)
    {
        AView->clearSelection();
        for (int i = 0; i < AView->count(); ++i)
            AView->item(i)->setSelected(ACaptions.contains(AView->item(i)->text()));
    }
    // A drag that left the list ASource over ATarget, and its drop: true when the
    // target took it.
    static bool Drop(QListWidget* ATarget, const QString& ASource)
    {
        // The drag carries just the object name of its source list. Which pictures move depends on
        // what is marked there, so a test calls Mark before Drop.
        QMimeData data;
        data.setData(QString::fromLatin1(TFrmImageSelector::kDragFormat), ASource.toUtf8());
        const QPoint at = ATarget->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        // Item views receive drag events on their viewport, so both events go there and not to the
        // list itself. A target that refuses the entering drag gets no drop, as with a real mouse.
        QApplication::sendEvent(ATarget->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(ATarget->viewport(), &drop);
        return drop.isAccepted();
    }

    // Members are destroyed in reverse order, so with the directory declared first the server is
    // gone before its files are deleted.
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
        // The constructor can already fail, hence the check of ErrorOccurred before Prepare. The
        // block destroys this selector before the next one opens, so the second reads its state
        // from the database.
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
        // d holds the first of the two places, so of the marked a, b and c only a still fits; b
        // and c are left behind without failing the click.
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
        // Nothing is applied in this block, so the link of a.png that is gone afterwards was
        // removed by the opening itself. The address and its description come back from the
        // earlier save.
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
    // The server is destroyed after the constructor and before Prepare, so the selector starts
    // with a store set up and then finds nobody answering.
    FServer.reset();
    ASSERT_TRUE(selector.Prepare(FCustomer, 1));
    selector.FormActivate();
    // The list is empty although the link exists: a picture that could not be loaded is not shown,
    // and its link must not be taken for a dead one.
    EXPECT_EQ(selector.SelectedImageListView->count(), 0);
    EXPECT_EQ(Links(), QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/d.png")});
}

TEST_F(ImageSelector, DraggedPicturesArePickedAndGivenBackAndTheLoadingShowsItsProgress)
{
    TFrmImageSelector selector(nullptr, 1, oitHotel);
    ASSERT_TRUE(selector.Prepare(FCustomer, 1)) << FPrompter.Messages.join('\n').toStdString();
    // Read before FormActivate, so the window and its counts come from Prepare alone.
    TOrvantaSplash* progress = selector.ProgressWindow();
    ASSERT_TRUE(progress) << "the move and the loading showed their progress";
    EXPECT_FALSE(progress->isVisible()) << "closed once the pictures are loaded";
    EXPECT_EQ(progress->Caption(), QStringLiteral("Loading images from webserver..."));
    // Three pictures lay in the hotel's folder and d.png joined them through the move, which makes
    // four.
    EXPECT_EQ(progress->MaxPosition(), 4) << "the hotel's four pictures";
    EXPECT_EQ(progress->Pos(), 4) << "one step for each picture loaded";
    selector.FormActivate();
    QListWidget* all = selector.AllImageListView;
    QListWidget* picked = selector.SelectedImageListView;
    const QString fromAll = all->objectName();
    const QString fromPicked = picked->objectName();

    Mark(all, {QStringLiteral("b.png")});
    EXPECT_FALSE(Drop(all, fromAll)) << "a list takes no drop of its own";
    EXPECT_TRUE(Drop(picked, fromAll));
    // A pick goes to the end of the selected list, so b stands after d. The full list closes up
    // and keeps its order.
    EXPECT_EQ(Captions(picked), (QStringList{QStringLiteral("d.png"), QStringLiteral("b.png")}));
    EXPECT_EQ(Captions(all), (QStringList{QStringLiteral("a.png"), QStringLiteral("c.png")}));
    Mark(all, {QStringLiteral("a.png")});
    EXPECT_FALSE(Drop(picked, fromAll)) << "the maximum of two is reached";
    EXPECT_EQ(picked->count(), 2);

    Mark(picked, {QStringLiteral("d.png")});
    EXPECT_FALSE(Drop(picked, fromPicked));
    EXPECT_TRUE(Drop(all, fromPicked));
    EXPECT_EQ(Captions(picked), QStringList{QStringLiteral("b.png")});
    // A picture given back returns to its sorted place, here after c.
    EXPECT_EQ(Captions(all), (QStringList{QStringLiteral("a.png"), QStringLiteral("c.png"), QStringLiteral("d.png")}));
    selector.bbApplyClick();
    // Saving makes the links match the selected list: b is added and the link of d, there since
    // SetUp, is deleted.
    EXPECT_EQ(Links(), QStringList{QStringLiteral("Strand_Hotel/Hotelpictures/b.png")});
}

TEST_F(ImageSelector, TheCardsImageEntryAnswersWithTheSelector)
{
    RegisterChannelForms();
    EXPECT_NE(TCardChannelAccounts::Get()->HotelImageSelector(nullptr, 1), nullptr);
    // An empty store replaces the one from SetUp. It has to be set before the selector is
    // constructed, as the error is expected right from the constructor.
    TMailCL::SetPictureStore(TPictureStore{});
    // Without a store the selector says why and shows nothing.
    TFrmImageSelector selector(nullptr, 1, oitHotel);
    EXPECT_TRUE(selector.ErrorOccurred());
    EXPECT_FALSE(selector.Prepare(FCustomer, 1));
    // Counted over the whole test: the card's entry, the constructor and Prepare together leave
    // one message.
    EXPECT_EQ(FPrompter.Messages.size(), 1);
}

} // namespace vendrix
