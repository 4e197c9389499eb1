#pragma once
// The photo of a follow-up: a row of Image holding the file's bytes as they were
// read (no conversion, no compression), linked to the follow-up by a row of
// ImageXTab. A follow-up has one link; adding a picture to a follow-up that has
// one re-points it. Lists of follow-ups only ask whether a link exists and never
// read Picture.

#include "schema/fx/BaseImageFX.h"
#include "schema/fx/BaseImageXTabFX.h"

#include <QByteArray>

namespace vendrix {

class TDbState;

class TImageXTabFX : public TBaseImageXTabFX {
public:
    explicit TImageXTabFX(TDbState* AState = nullptr);

    // True when the follow-up has a link; AImageId its picture (0 when none).
    static bool Exists(int AFollowupNumber, int& AImageId, TDbState* AState = nullptr);
    // In AState: the follow-up's link re-pointed to AImageNumber, or a link added.
    static void Add(TDbState* AState, int AFollowupNumber, int AImageNumber);
    // In AState: the follow-up's links go (only the one to AImageNumber when that
    // is above 0).
    static void Remove(TDbState* AState, int AFollowupNumber, int AImageNumber);
};

class TImageFX : public TBaseImageFX {
public:
    explicit TImageFX(TDbState* AState = nullptr);

    // The follow-up's picture bytes; empty when it has none.
    static QByteArray LoadFollowupImage(int AFollowupNumber, TDbState* AState = nullptr);
    // In AState: a new Image row with the bytes; its id.
    static int Append(TDbState* AState, const QByteArray& APicture);
    // In AState: the bytes written over the row AImageId.
    static void Overwrite(TDbState* AState, int AImageId, const QByteArray& APicture);
    // In AState: that Image row goes.
    static void Remove(TDbState* AState, int AImageId);
    static int Count(TDbState* AState = nullptr);
};

// What the follow-up box and the viewer do with a follow-up's photo, each in one
// short unit of work of its own.
struct TFollowUpPictures {
    // The box's "Add Photo": the follow-up's picture row written over when it has
    // one, else a new row linked. The picture's id.
    static int StoreFromBox(int AFollowupNumber, const QByteArray& APicture);
    // The viewer's "Save/Close": a new row linked in place of the old one, and the
    // old row removed in the same unit. The new picture's id.
    static int ReplaceFromViewer(int AFollowupNumber, const QByteArray& APicture);
    // The link and the picture row go.
    static void Delete(int AFollowupNumber, int AImageId);
};

} // namespace vendrix
