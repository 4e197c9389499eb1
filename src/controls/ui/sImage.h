#pragma once
// A picture control that shows one picture of a picture list, chosen by index.

#include <QLabel>

namespace vendrix {

class TPictureList;

class TsImage : public QLabel {
    Q_OBJECT
public:
    explicit TsImage(QWidget* AParent = nullptr);

    const TPictureList* Images() const { return FImages; }
    void SetImages(const TPictureList* AValue);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int AValue);

private:
    void ShowPicture();
    const TPictureList* FImages = nullptr;
    int FImageIndex = -1;
};

} // namespace vendrix
