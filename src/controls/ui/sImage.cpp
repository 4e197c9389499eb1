#include "controls/ui/sImage.h"

#include "controls/ui/PictureList.h"

namespace vendrix {

TsImage::TsImage(QWidget* AParent) : QLabel(AParent)
{
    setAlignment(Qt::AlignCenter);
}

void TsImage::SetImages(const TPictureList* Value)
{
    FImages = Value;
    ShowPicture();
}

void TsImage::SetImageIndex(int Value)
{
    FImageIndex = Value;
    ShowPicture();
}

void TsImage::ShowPicture()
{
    setPixmap(FImages ? FImages->Picture(FImageIndex) : QPixmap());
}

} // namespace vendrix
