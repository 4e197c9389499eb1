/*
 * Stores, replaces, loads and removes the photo of a follow-up, using one table for the picture
 * bytes and one for the link. TImageXTabFX and TImageFX each run single statements on the state
 * they are given and never commit. TFollowUpPictures combines them into complete actions, each
 * opening its own TXStateGuard and committing as its last database step, so link and picture
 * change together.
 */
#include "customers/followup/FollowUpPicturesFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// Ordered so that the lowest picture id is the one found if a follow-up has more than one link.
const QString kLinkOf = QStringLiteral(
    "/*TImageXTabFX.Exists*/SELECT FKImageId FROM ImageXTab WHERE FKFollowupNumber = :Followup ORDER BY FKImageId");
const QString kRepoint = QStringLiteral(
    "/*TImageXTabFX.Add*/UPDATE ImageXTab SET FKImageId = :Image WHERE FKFollowupNumber = :Followup");
const QString kLink = QStringLiteral(
    "/*TImageXTabFX.Add*/INSERT INTO ImageXTab (FKFollowupNumber, FKImageId) VALUES (:Followup, :Image)");
const QString kUnlinkAll = QStringLiteral(
    "/*TImageXTabFX.Remove*/DELETE FROM ImageXTab WHERE FKFollowupNumber = :Followup");
const QString kUnlinkOne = QStringLiteral(
    "/*TImageXTabFX.Remove*/DELETE FROM ImageXTab WHERE FKFollowupNumber = :Followup AND FKImageId = :Image");
const QString kLoad = QStringLiteral(
    "/*TImageFX.LoadFollowupImage*/SELECT Image.Picture FROM Image"
    " INNER JOIN ImageXTab ON ImageXTab.FKImageId = Image.Id WHERE ImageXTab.FKFollowupNumber = :Followup");
const QString kAppend = QStringLiteral("/*TImageFX.Append*/INSERT INTO Image (Picture) VALUES (:Picture) RETURNING Id");
const QString kOverwrite = QStringLiteral("/*TImageFX.Overwrite*/UPDATE Image SET Picture = :Picture WHERE Id = :Id");
const QString kRemove = QStringLiteral("/*TImageFX.Remove*/DELETE FROM Image WHERE Id = :Id");
const QString kCount = QStringLiteral("/*TImageFX.Count*/SELECT COUNT(*) FROM Image");

} // namespace

TImageXTabFX::TImageXTabFX(TDbState* AState) : TBaseImageXTabFX(AState, QStringLiteral("TImageXTabFX")) {}

bool TImageXTabFX::Exists(int AFollowupNumber, int& AImageId, TDbState* AState)
{
    // Cleared before the query, so a caller's variable never keeps an old id when there is no
    // link.
    AImageId = 0;
    TBaseQuery q(AState);
    q.SetCommand(kLinkOf);
    q.CommandParams().Set(QStringLiteral("Followup"), AFollowupNumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    AImageId = q.FieldValue(0).toInt();
    return true;
}

void TImageXTabFX::Add(TDbState* AState, int AFollowupNumber, int AImageNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kRepoint);
    q.CommandParams().Set(QStringLiteral("Followup"), AFollowupNumber);
    q.CommandParams().Set(QStringLiteral("Image"), AImageNumber);
    // The number of updated rows tells whether a link existed. The insert runs only when there was
    // none, which keeps a follow-up from gaining a second link here.
    if (q.ExecSQL() > 0)
        return;
    TBaseQuery insert(AState);
    insert.SetCommand(kLink);
    insert.CommandParams().Set(QStringLiteral("Followup"), AFollowupNumber);
    insert.CommandParams().Set(QStringLiteral("Image"), AImageNumber);
    insert.ExecSQL();
}

void TImageXTabFX::Remove(TDbState* AState, int AFollowupNumber, int AImageNumber)
{
    TBaseQuery q(AState);
    // The two statements differ in their parameters, so Image is bound below under the same
    // condition that selects the statement naming it.
    q.SetCommand(AImageNumber > 0 ? kUnlinkOne : kUnlinkAll);
    q.CommandParams().Set(QStringLiteral("Followup"), AFollowupNumber);
    if (AImageNumber > 0)
        q.CommandParams().Set(QStringLiteral("Image"), AImageNumber);
    q.ExecSQL();
}

TImageFX::TImageFX(TDbState* AState) : TBaseImageFX(AState, QStringLiteral("TImageFX")) {}

QByteArray TImageFX::LoadFollowupImage(int AFollowupNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kLoad);
    q.CommandParams().Set(QStringLiteral("Followup"), AFollowupNumber);
    q.Open();
    // An empty result can mean that there is no link or that the stored picture has no bytes; the
    // caller cannot tell these apart.
    return q.IsEmpty() ? QByteArray() : q.FieldValue(0).toByteArray();
}

int TImageFX::Append(TDbState* AState, const QByteArray& APicture)
{
    TBaseQuery q(AState);
    q.SetCommand(kAppend);
    q.CommandParams().Set(QStringLiteral("Picture"), APicture);
    // Opened like a select, although it inserts, because RETURNING hands back the new id as a row.
    q.Open();
    const int id = q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
    // An id below 1 must not get out, because callers write it straight into the link and
    // elsewhere treat 0 as no picture.
    if (id < 1)
        throw EOrvantaException(QStringLiteral("TImageFX"), QStringLiteral("Append"),
                                QStringLiteral("The new picture's id was not returned"));
    return id;
}

void TImageFX::Overwrite(TDbState* AState, int AImageId, const QByteArray& APicture)
{
    TBaseQuery q(AState);
    q.SetCommand(kOverwrite);
    q.CommandParams().Set(QStringLiteral("Id"), AImageId);
    q.CommandParams().Set(QStringLiteral("Picture"), APicture);
    q.ExecSQL();
}

void TImageFX::Remove(TDbState* AState, int AImageId)
{
    TBaseQuery q(AState);
    q.SetCommand(kRemove);
    q.CommandParams().Set(QStringLiteral("Id"), AImageId);
    q.ExecSQL();
}

int TImageFX::Count(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(kCount);
    q.Open();
    // COUNT(*) without grouping gives one row even for an empty table, so no check for an empty
    // result is needed.
    return q.FieldValue(0).toInt();
}

int TFollowUpPictures::StoreFromBox(int AFollowupNumber, const QByteArray& APicture)
{
    TXStateGuard work(QStringLiteral("TFollowUpBoxDBX.bbtnAddPictureClick"));
    int id = 0;
    // A link whose picture id reads as 0 is treated as having no picture: a new row is appended,
    // and Add re-points that link to it. Otherwise the bytes are replaced in place and the id
    // stays the same.
    if (TImageXTabFX::Exists(AFollowupNumber, id, work.State()) && id > 0) {
        TImageFX::Overwrite(work.State(), id, APicture);
    } else {
        id = TImageFX::Append(work.State(), APicture);
        TImageXTabFX::Add(work.State(), AFollowupNumber, id);
    }
    work.Commit();
    return id;
}

// Unlike StoreFromBox, this gives the photo a new id each time. With picture 12 linked and 13 as
// the next id, 13 is appended, the link moves to 13, row 12 is deleted and 13 is returned.
int TFollowUpPictures::ReplaceFromViewer(int AFollowupNumber, const QByteArray& APicture)
{
    TXStateGuard work(QStringLiteral("TFrmImageView.SavePicture"));
    int old = 0;
    // The old id must be read before Add, which overwrites it in the link. The result is not
    // needed, since old stays 0 when there is no link.
    TImageXTabFX::Exists(AFollowupNumber, old, work.State());
    const int id = TImageFX::Append(work.State(), APicture);
    TImageXTabFX::Add(work.State(), AFollowupNumber, id);
    // The row the link pointed at is nobody's picture any more.
    if (old > 0)
        TImageFX::Remove(work.State(), old);
    work.Commit();
    return id;
}

void TFollowUpPictures::Delete(int AFollowupNumber, int AImageId)
{
    TXStateGuard work(QStringLiteral("TFollowUpBoxDBX.bbtnDeletePictureClick"));
    // The link goes before the picture row it refers to. With an AImageId of 0 or less, all links
    // of the follow-up are removed and no Image row is touched.
    TImageXTabFX::Remove(work.State(), AFollowupNumber, AImageId);
    if (AImageId > 0)
        TImageFX::Remove(work.State(), AImageId);
    work.Commit();
}

} // namespace vendrix
