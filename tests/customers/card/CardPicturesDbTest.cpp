// The customer's picture: its stored forms, the import folder's list, the zoom
// and cut of the import dialog, the page's state written by the card's save, and
// the smoker icon's cycle.

#include "CardPageFixture.h"
#include "CustomerDbFixture.h"
#include "core/OrvantaException.h"
#include "customers/profile/CustomerPictureFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardPicture.h"
#include "customers/card/CustomerCardXX.h"
#include "data/XState.h"
#include "session/LeaseService.h"
#include "support/ScriptedPrompter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <zlib.h>

namespace vendrix {

namespace {

// Four coloured quarters, so that a cut shows where it came from.
QImage Quarters(int AWidth, int AHeight)
{
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, AWidth / 2, AHeight / 2, Qt::red);
    // The left and top halves round down and the right and bottom ones take the rest: a width of 5
    // gives 2 and 3. The four rectangles must cover the whole image, because QImage's constructor
    // leaves the pixels uninitialised.
    p.fillRect(AWidth / 2, 0, AWidth - AWidth / 2, AHeight / 2, Qt::green);
    p.fillRect(0, AHeight / 2, AWidth / 2, AHeight - AHeight / 2, Qt::blue);
    p.fillRect(AWidth / 2, AHeight / 2, AWidth - AWidth / 2, AHeight - AHeight / 2, Qt::yellow);
    return image;
}

// compressBound gives the worst-case length to allocate. compress2 then overwrites size with the
// length it really wrote, so the result is cut down to that before it is returned.
QByteArray Zlib(const QByteArray& AData)
{
    uLongf size = compressBound(uLong(AData.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(AData.constData()),
              uLong(AData.size()), Z_DEFAULT_COMPRESSION);
    out.resize(qsizetype(size));
    return out;
}

// Gives the message of the Exception that reading the bytes throws, or an empty string when they
// read well. An empty result cannot start with an expected message, so bytes wrongly accepted fail
// the caller's check.
QString Failure(const QString& AType, const QByteArray& ABytes)
{
    try {
        CardPictureFromBytes(AType, ABytes);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(CardPicturesCut, ZoomAndCutFollowTheViewAndTheMaximumSize)
{
    struct TCase {
        const char* Name;
        QSize Source;
        int Zoom; // 0: as the dialog opens
        QPoint Pan;
        bool ZoomVisible;
        int MinZoom;
        QSize Cut;
    };
    const QSize view(400, 400);
    // The minimum zoom is the percentage at which the whole picture fits the view: for 1000 x 500
    // in 400 x 400 the width decides, 400 / 1000 = 40 %. The picture then measures 400 x 200 and
    // is brought within the maximum of 200, which gives 200 x 100. A picture that already fits,
    // such as 150 x 100, has no zoom and reports a minimum of 0.
    const TCase cases[] = {
        {"wide at minimum zoom", {1000, 500}, 0, {}, true, 40, {200, 100}},
        {"high at minimum zoom", {500, 1000}, 0, {}, true, 40, {100, 200}},
        {"small stays as it is", {150, 100}, 0, {}, false, 0, {150, 100}},
        // At 100 % the view shows 400 x 400 source pixels, cut to the maximum.
        {"full zoom, panned", {1000, 500}, 100, {300, 50}, true, 40, {200, 200}},
        {"square at its maximum", {200, 200}, 0, {}, false, 0, {200, 200}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPictureCut cut(Quarters(c.Source.width(), c.Source.height()), view, 200);
        EXPECT_EQ(cut.ZoomVisible(), c.ZoomVisible);
        EXPECT_EQ(cut.MinZoom(), c.MinZoom);
        // The pan is set after the zoom because SetZoom moves the pan itself to keep the centre;
        // in the other order the wanted position would be lost.
        if (c.Zoom) {
            cut.SetZoom(c.Zoom);
            cut.SetPan(c.Pan.x(), c.Pan.y());
        }
        // At the minimum zoom nothing lies outside the view, so neither scroll bar may show. For
        // the panned case the zoom is 100 against a minimum of 40, and the check holds without
        // looking at the bars.
        EXPECT_FALSE(cut.Zoom() == cut.MinZoom() && (cut.Horizontal().Visible || cut.Vertical().Visible));
        EXPECT_EQ(cut.Cut().size(), c.Cut);
    }
}

TEST(CardPicturesCut, ThePanKeepsTheCentreWhenTheZoomChanges)
{
    // The maximum of 1000 is larger than the view, so the cut is not scaled down and its pixels
    // can be compared one for one with the source.
    TPictureCut cut(Quarters(1000, 1000), QSize(400, 400), 1000);
    cut.SetZoom(50); // 500 x 500: 100 to pan each way
    EXPECT_TRUE(cut.Horizontal().Visible);
    // Maximum is the zoomed picture's full width, not the last position. The last position is
    // Maximum - Page = 500 - 400 = 100, so the vertical pan of 100 below is as far as it goes.
    EXPECT_EQ(cut.Horizontal().Maximum, 500);
    EXPECT_EQ(cut.Horizontal().Page, 400);
    cut.SetPan(50, 100);
    cut.SetZoom(100);
    // ((400 / 2 + 50) / 50) x 100 - 400 / 2 = 300, and (200 + 100) / 50 x 100 - 200 = 400.
    EXPECT_EQ(cut.Horizontal().Position, 300);
    EXPECT_EQ(cut.Vertical().Position, 400);
    // The cut is the source's bottom-right area under the view: green over yellow.
    const QImage piece = cut.Cut();
    // At 100 % the cut covers source columns 300 to 699 and rows 400 to 799, and the quarters meet
    // at 500. Its pixel (399, 0) is source (699, 400), green; (399, 399) is (699, 799), yellow;
    // (0, 399) is (300, 799), blue.
    EXPECT_EQ(piece.size(), QSize(400, 400));
    EXPECT_EQ(piece.pixelColor(399, 0), QColor(Qt::green));
    EXPECT_EQ(piece.pixelColor(399, 399), QColor(Qt::yellow));
    EXPECT_EQ(piece.pixelColor(0, 399), QColor(Qt::blue));
}

TEST(CardPicturesCodec, BothStoredFormsReadBackAndBadBytesSayWhy)
{
    const QImage fixture = Quarters(64, 32);
    const QByteArray jpeg = CardPictureToBytes(fixture, QStringLiteral("JPEG"));
    const QImage fromJpeg = CardPictureFromBytes(QStringLiteral("JPEG"), jpeg);
    // JPEG loses detail, so against the fixture only the size can be compared. The exact
    // comparison below starts from the decoded JPEG instead.
    ASSERT_EQ(fromJpeg.size(), fixture.size());
    // The decoded JPEG stored as a zlib bitmap comes back pixel for pixel.
    const QByteArray zbmp = CardPictureToBytes(fromJpeg, QStringLiteral("Z-BMP"));
    // Both sides are brought to one format, since QImage's comparison also takes the format into
    // account and the two decoders may choose different ones.
    EXPECT_EQ(CardPictureFromBytes(QStringLiteral("Z-BMP"), zbmp).convertToFormat(QImage::Format_RGB32),
              fromJpeg.convertToFormat(QImage::Format_RGB32));
    // The stream is a plain zlib stream of a bitmap file.
    uLongf size = 1 << 20;
    QByteArray bitmap(qsizetype(size), Qt::Uninitialized);
    // size goes in as the buffer's capacity and comes out as the inflated length. A megabyte is
    // ample for 64 x 32 pixels, which take about 8 KB even at 32 bits each; Z_OK means that the
    // stream was complete and fitted.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(bitmap.data()), &size,
                         reinterpret_cast<const Bytef*>(zbmp.constData()), uLong(zbmp.size())),
              Z_OK);
    EXPECT_TRUE(bitmap.startsWith("BM"));

    // A null image gives empty bytes and no exception, unlike an unknown type.
    EXPECT_TRUE(CardPictureToBytes(QImage(), QStringLiteral("JPEG")).isEmpty());
    struct TCase {
        const char* Type;
        QByteArray Bytes;
        const char* Message;
    };
    // The PNG case carries good JPEG bytes, so it is the type name alone that gets refused. The
    // halved stream begins correctly and fails only because its end is missing.
    const TCase cases[] = {
        {"PNG", jpeg, "Invalid image type PNG"},
        {"JPEG", QByteArray("not a picture"), "The picture could not be read"},
        {"Z-BMP", QByteArray("not a stream"), "The picture could not be read"},
        {"Z-BMP", zbmp.left(zbmp.size() / 2), "The picture could not be read"},
        // A stream that inflates past the cap is refused before it is all in memory.
        {"Z-BMP", Zlib(QByteArray(kMaxPictureBytes + 1024, '\0')), "The picture is too large."},
        // A GIF whose header claims 11530 x 300 pixels and whose frame makes 65317 x 300.
        {"JPEG", QByteArray::fromBase64("R0lGODdhJf8sAQAAACwsLCws3gAAAAAAAAAA"), "The picture could not be read"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_TRUE(Failure(QLatin1String(c.Type), c.Bytes).startsWith(QLatin1String(c.Message)))
            << Failure(QLatin1String(c.Type), c.Bytes).toStdString();
    }
    try {
        CardPictureToBytes(fixture, QStringLiteral("GIF"));
        // Without this line a call that threw nothing would let the test pass, as the only
        // expectation stands in the catch block.
        ADD_FAILURE() << "an unknown type was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(), "Invalid image type GIF");
    }
}

TEST(CardPicturesFolder, OnlyPicturesOfTheFolderAreOffered)
{
    QTemporaryDir dir;
    // The files are created empty, so the list can only go by name and kind, not by content.
    const auto touch = [&dir](const char* AName) {
        QFile f(dir.filePath(QLatin1String(AName)));
        f.open(QIODevice::WriteOnly);
    };
    touch("b.png");
    touch("a.png");
    // Two PNG files count as no pictures at all, and an upload link of blanks counts as not
    // configured.
    const TPictureImportFolder pngOnly = TPictureImportFolder::Read(dir.path(), QStringLiteral("  "));
    EXPECT_TRUE(pngOnly.Files.isEmpty());
    EXPECT_EQ(pngOnly.Message, QStringLiteral("No image files found in file location: ") + dir.path());
    EXPECT_EQ(pngOnly.UploadText.toStdString(),
              "Link to Orvanta Upload has not been configured.\r\n\r\nContact Lumivert Support.");
    touch("Zeta.JPG");
    touch("alpha.jpeg");
    touch("guest.BMP");
    touch("notes.txt");
    QDir(dir.path()).mkdir(QStringLiteral("sub.jpg"));
    // The PNG files from above are still there and must stay out, as must the text file and the
    // directory named like a picture. Extensions match in either case, but the order is
    // case-sensitive: Zeta.JPG comes before alpha.jpeg because capitals sort first. The link loses
    // its surrounding blanks.
    const TPictureImportFolder some = TPictureImportFolder::Read(dir.path(), QStringLiteral(" https://up "));
    EXPECT_EQ(some.Files,
              (QStringList{QStringLiteral("Zeta.JPG"), QStringLiteral("alpha.jpeg"), QStringLiteral("guest.BMP")}));
    EXPECT_TRUE(some.Message.isEmpty());
    EXPECT_EQ(some.UploadText, QStringLiteral("https://up"));
    EXPECT_EQ(TPictureImportFolder::Read(QString(), QString()).Message.toStdString(),
              "File location for import folder has not been set.\r\n\r\nContact Lumivert Support.");
    EXPECT_EQ(TPictureImportFolder::Read(dir.filePath(QStringLiteral("gone")), QString()).Message,
              QStringLiteral("File location for import folder not found: ") + dir.filePath(QStringLiteral("gone")));
}

class CardPictures : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted, IsSmoker) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0, 0)");
    }
    void TearDown() override
    {
        // The lease and the prompter are reached through static calls and so outlast the test.
        // Both are given up here, also after a failed assertion; the prompter is a member of the
        // fixture and would otherwise leave a dangling pointer behind.
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    QString StoredType()
    {
        QString type;
        QByteArray bytes;
        return TCustomerPictureFX::Get(TXState::GetDefaultState(), 500, type, bytes) ? type : QString();
    }
    TScriptedPrompter Prompter;
};

TEST_F(CardPictures, TheSaveWritesALoadedPictureAndDeletesARemovedOne)
{
    {
        // The block ends this card before the next one opens: while it held customer 500, a second
        // card would come up read-only. The picture is built on the card and has to be alive when
        // the card saves, since that is how its state gets written.
        auto card = OpenPageCard(500, ctGuest);
        TCardPictureXX picture(*card);
        picture.DisplayPicture(TXState::GetDefaultState(), 500);
        EXPECT_FALSE(picture.HasPicture());
        int changes = 0;
        picture.OnChange = [&changes] { ++changes; };
        picture.Loaded(Quarters(120, 80));
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(picture.PictureChanged());
        EXPECT_TRUE(card->SomethingChange());
        EXPECT_TRUE(StoredType().isEmpty()) << "nothing is written before the save";
        ASSERT_TRUE(SavePageCard(*card)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(StoredType(), QStringLiteral("JPEG"));
    {
        auto card = OpenPageCard(500, ctGuest);
        TCardPictureXX picture(*card);
        // Displaying the stored picture is not a change, so PictureChanged stays false until
        // Delete.
        picture.DisplayPicture(TXState::GetDefaultState(), 500);
        ASSERT_TRUE(picture.HasPicture());
        EXPECT_EQ(picture.Picture().size(), QSize(120, 80));
        EXPECT_FALSE(picture.PictureChanged());
        picture.Delete();
        ASSERT_TRUE(SavePageCard(*card));
    }
    EXPECT_TRUE(StoredType().isEmpty());
    // The count shows that the row itself is gone, and not just that its type was blanked.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerPicture")), 0);
}

TEST_F(CardPictures, AStoredPictureThatDoesNotDecodeIsToldAndKept)
{
    {
        // The bytes are stored directly, past CardPictureToBytes, which would not produce such a
        // row. They are committed before the card opens.
        TXStateGuard work(QStringLiteral("Picture"));
        TCustomerPictureFX::Save(work.State(), 500, QStringLiteral("Z-BMP"), QByteArray("garbage"));
        work.Commit();
    }
    auto card = OpenPageCard(500, ctGuest);
    TCardPictureXX picture(*card);
    picture.DisplayPicture(TXState::GetDefaultState(), 500);
    // A row exists here although HasPicture is false. The save must not take that for a removed
    // picture and delete the row; it acts on a change, and there was none.
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_TRUE(picture.ErrorText().startsWith(QLatin1String("The picture could not be read")));
    ASSERT_TRUE(SavePageCard(*card));
    EXPECT_EQ(StoredType(), QStringLiteral("Z-BMP"));
}

TEST_F(CardPictures, ThreeSmokerClicksComeRoundAndTheSaveWritesTheStatus)
{
    auto card = OpenPageCard(500, ctGuest);
    // The caller keeps the status and SmokerClicked moves it on by reference: not smoker, smoker,
    // unknown, and round again. Its return value says whether the title's marker shows, which is
    // false while a single customer is edited.
    int status = card->Header().IsSmoker;
    ASSERT_EQ(status, int(ssNotSmoker));
    EXPECT_FALSE(card->SmokerClicked(status));
    EXPECT_EQ(status, int(ssSmoker));
    EXPECT_TRUE(card->SomethingChange());
    card->SmokerClicked(status);
    EXPECT_EQ(status, int(ssUnknown));
    card->SmokerClicked(status);
    EXPECT_EQ(status, int(ssNotSmoker));
    // Editing several customers, the title's marker shows while the status differs.
    card->MultiSelect = true;
    // The fourth click takes the status from not smoker to smoker, so it differs from the loaded
    // one again.
    EXPECT_TRUE(card->SmokerClicked(status));
    EXPECT_TRUE(card->SmokerChanged());
    card->MultiSelect = false;
    // The input holds the loaded values, so the clicked status must be put in by hand.
    // SavePageCard builds its own input and would save the old status.
    TCardInput in = card->InputAsLoaded();
    in.IsSmoker = status;
    in.CountryText = QStringLiteral("DK");
    in.CountryNumber = 45;
    in.Salesman = 301;
    ASSERT_TRUE(card->Save(in, cscOkSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT IsSmoker FROM Customer WHERE CustomerNumber = 500")), int(ssSmoker));
}

} // namespace vendrix
