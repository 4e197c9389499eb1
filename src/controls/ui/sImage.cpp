/*
 * Shows one picture of a list it does not own, refreshed when list or index is set; without a list
 * the label is blank.
 */
#include "controls/ui/sImage.h"

#include "controls/ui/PictureList.h"

namespace vendrix {

TsImage::TsImage(QWidget* AParent) : QLabel(AParent)
{
    setAlignment(Qt::AlignCenter);
}

void TsImage::SetImages(const TPictureList* AValue)
{
    FImages = AValue;
    ShowPicture();
}

void TsImage::SetImageIndex(int AValue)
{
    FImageIndex = AValue;
    ShowPicture();
}

void TsImage::ShowPicture()
{
    setPixmap(FImages ? FImages->Picture(FImageIndex) : QPixmap());
}

} // namespace vendrix
