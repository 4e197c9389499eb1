// The follow-up box and its photo viewer as the running program opens them: the
// Action menu's "New task", and the photo buttons of a stored follow-up through
// the real windows (the file dialog answered by the test).

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/followup/FollowUpPicturesFX.h"
#include "customers/followup/ui/FollowUpBoxForm.h"
#include "customers/followup/ui/ImageViewForm.h"
#include "customers/followup/ui/RegisterFollowupForms.h"
#include "folio/screens/RegisterScreensForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

namespace vendrix {

namespace {

// Says Yes to every question and keeps what was asked.
class TYesPrompter : public TDialogPrompter {
public:
    // Answers mrYes whatever the kind of message or the buttons offered, so no question holds up a
    // test; the texts are kept in the order they came.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrYes;
    }
    QStringList Messages;
};

class FollowUpBoxForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // Settings cached by an earlier test in the same process could otherwise be read in place
        // of this database's.
        THotelSetupTX::CacheClear(true);
        RegisterScreensForms();
        RegisterFollowupForms();
        TDialog::SetPrompter(&prompter);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture, so the pointer is taken back before the fixture
        // goes.
        TDialog::SetPrompter(nullptr);
        // A viewer is a window of its own and can still be there when the test ends.
        // topLevelWidgets returns a list by value, so deleting does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmImageView*>(w))
                delete w;
        TChainDatabaseTest::TearDown();
    }
    // A small JPEG file of one colour; its name. Its bytes in ABytes.
    QString File(const char* AName, Qt::GlobalColor AColour, QByteArray& ABytes)
    {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(AColour);
        // The picture is encoded once and the same bytes go to the file, so what the database
        // gives back can be compared byte for byte.
        QBuffer buffer(&ABytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        const QString name = folder.filePath(QLatin1String(AName));
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write(ABytes);
        return name;
    }
    int AddFollowUp()
    {
        db.Exec("INSERT INTO FollowUp (Type, State, Date, Note, Priority, HotelNumber) VALUES (3, 1, '2026-06-10', "
                "'Water the plants', 5, 1)");
        // The insert leaves the number to the database; the highest one is taken as the new row's.
        return Scalar(QStringLiteral("SELECT MAX(FollowUpNumber) FROM FollowUp"));
    }
    QList<int> ImageIds()
    {
        QSqlQuery q = db.Exec("SELECT Id FROM Image ORDER BY Id");
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    TFrmImageView* Viewer()
    {
        // A closed viewer may still be among the top-level widgets, so hidden ones are passed
        // over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<TFrmImageView*>(w); viewer && viewer->isVisible())
                return viewer;
        return nullptr;
    }
    QTemporaryDir folder;
    TYesPrompter prompter;
};

TEST_F(FollowUpBoxForm, NewTaskOnTheActionMenuIsANewPrivateTask)
{
    bool onMenu = false;
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        if (entry.ClassName == QLatin1String("TFollowUpBoxDBX"))
            onMenu = QLatin1String(entry.MenuPlace) == QLatin1String("&Action");
    EXPECT_TRUE(onMenu);
    std::unique_ptr<QWidget> widget(TFormRegistry::Create(QStringLiteral("TFollowUpBoxDBX")));
    auto* box = qobject_cast<TFollowUpBoxDBX*>(widget.get());
    ASSERT_NE(box, nullptr);
    // isVisible is false for every child of a window not shown, so without this the checks on the
    // two hidden buttons would prove nothing.
    box->show();
    QStringList types;
    for (int i = 0; i < box->TypeDataField->count(); ++i)
        types << box->TypeDataField->itemText(i);
    EXPECT_EQ(types, (QStringList{"Shared", "Private", "Cleaning"}));
    EXPECT_EQ(box->TypeDataField->currentText(), "Private");
    EXPECT_FALSE(box->DoneButton->isVisible());
    EXPECT_FALSE(box->bbReservation->isVisible());
    EXPECT_FALSE(box->bbtnAddPicture->isEnabled()) << "a task not stored yet has no photo";
}

TEST_F(FollowUpBoxForm, PhotosAreReplacedInTheBoxInTheViewerAndRemoved)
{
    const int number = AddFollowUp();
    TFollowUpBoxDBX box;
    ASSERT_TRUE(box.SetFollowUPNumber(number));
    box.SetFollowUpBoxStyle(fubsUpdateInternal);
    box.show();
    QByteArray a, b, c;
    QString next = File("first.jpg", Qt::red, a);
    // The name is captured by reference: each click gets whatever next holds at that moment. The
    // viewer is given no chooser of its own for the third photo, yet must get it through this one.
    box.ChoosePhotoFile = [&next](QWidget*) { return next; };

    box.bbtnAddPicture->click();
    const QList<int> first = ImageIds();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(box.bbtnShowPicture->isEnabled());

    // In the box: asked, then the same row written over.
    next = File("second.jpg", Qt::green, b);
    box.bbtnAddPicture->click();
    EXPECT_EQ(prompter.Messages.value(0), "Do you want to replace existing Photo?");
    // The same id with other bytes means the row was written over; a new id would mean it was
    // replaced.
    EXPECT_EQ(ImageIds(), first);
    EXPECT_EQ(TImageFX::LoadFollowupImage(number), b);

    // In the viewer: a new row, the old one gone.
    box.bbtnShowPicture->click();
    TFrmImageView* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->PictureExists());
    next = File("third.jpg", Qt::blue, c);
    viewer->btnLoad->click();
    viewer->bbSaveClose->click();
    const QList<int> replaced = ImageIds();
    // One row with another id: the viewer stored the third photo as a new row and left nothing of
    // the old one.
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(TImageFX::LoadFollowupImage(number), c);

    // Removed in the viewer: "Add" then does nothing.
    box.bbtnShowPicture->click();
    viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->BitBtn1->click();
    // The row is gone as soon as the button is clicked, before Save is.
    EXPECT_TRUE(ImageIds().isEmpty());
    int chosen = 0;
    // Counts the calls and returns no name, as a cancelled file dialog would. A count of 0 shows
    // that the load button never came as far as asking.
    viewer->ChoosePhotoFile = [&chosen](QWidget*) {
        ++chosen;
        return QString();
    };
    viewer->btnLoad->click();
    viewer->bbSaveClose->click();
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(ImageIds().isEmpty());
}

} // namespace

} // namespace vendrix
