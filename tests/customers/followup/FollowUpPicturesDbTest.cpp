// A follow-up's photo: the bytes kept as they were read, replaced from the box
// (the same row) and from the viewer (a new row, the old one gone), removed.

#include "FollowUpFixture.h"
#include "customers/followup/FollowUpPicturesFX.h"

namespace vendrix {

namespace {

class FollowUpPictures : public TFollowUpTest {
protected:
    // Bytes a JPEG file starts and ends with, with every byte value between.
    static QByteArray Jpeg(char AFill)
    {
        QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        bytes.append(32, AFill);
        bytes.append("\xFF\xD9", 2);
        return bytes;
    }
    QList<int> ImageIds() { return Ints(QStringLiteral("SELECT Id FROM Image ORDER BY Id")); }
    int Linked(int AFollowUp)
    {
        int id = 0;
        TImageXTabFX::Exists(AFollowUp, id);
        return id;
    }
};

TEST_F(FollowUpPictures, ThePhotoIsKeptByteForByteAndReplacedAsEachWindowDoes)
{
    const int followUp = Add({});
    const int first = TFollowUpPictures::StoreFromBox(followUp, Jpeg('a'));
    EXPECT_EQ(TImageFX::LoadFollowupImage(followUp), Jpeg('a'));
    EXPECT_EQ(Linked(followUp), first);

    // From the box: the same row written over.
    EXPECT_EQ(TFollowUpPictures::StoreFromBox(followUp, Jpeg('b')), first);
    EXPECT_EQ(ImageIds(), QList<int>{first});
    EXPECT_EQ(TImageFX::LoadFollowupImage(followUp), Jpeg('b'));

    // From the viewer: a new row, the link re-pointed and the old row gone.
    const int second = TFollowUpPictures::ReplaceFromViewer(followUp, Jpeg('c'));
    EXPECT_NE(second, first);
    EXPECT_EQ(ImageIds(), QList<int>{second});
    EXPECT_EQ(Linked(followUp), second);
    EXPECT_EQ(Rows(QStringLiteral("ImageXTab"), QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(TImageFX::LoadFollowupImage(followUp), Jpeg('c'));

    // Removed: neither the link nor the row stay.
    TFollowUpPictures::Delete(followUp, second);
    EXPECT_EQ(Linked(followUp), 0);
    EXPECT_TRUE(ImageIds().isEmpty());
    EXPECT_TRUE(TImageFX::LoadFollowupImage(followUp).isEmpty());
}

TEST_F(FollowUpPictures, AnotherFollowUpsPhotoIsNotTouched)
{
    const int mine = Add({});
    const int other = Add({});
    TFollowUpPictures::StoreFromBox(other, Jpeg('o'));
    TFollowUpPictures::ReplaceFromViewer(mine, Jpeg('m'));
    TFollowUpPictures::Delete(mine, Linked(mine));
    EXPECT_EQ(TImageFX::LoadFollowupImage(other), Jpeg('o'));
    EXPECT_EQ(ImageIds().size(), 1);
}

} // namespace

} // namespace vendrix
