#pragma once
// The photo of a follow-up, larger: "Add" chooses a new file shown at once and
// stored by "Save/Close" in place of the old photo; "Remove" removes the photo.

#include "forms/FormOrvanta.h"

#include <QByteArray>
#include <functional>

class QLabel;
class QPushButton;

namespace vendrix {

class TFrmImageView : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFrmImageView(QWidget* AOwner = nullptr);

    int FollowupNumber() const { return FFollowupNumber; }
    void SetFollowupNumber(int AValue);
    bool PictureExists() const { return FExists; }
    // The file "Add" reads ("" when none is chosen); a file dialog by default.
    std::function<QString(QWidget*)> ChoosePhotoFile;

    void btnLoadClick();
    void BitBtn1Click();
    void bbSaveCloseClick();
    void bbCloseClick();

    QLabel* Image = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* bbSaveClose = nullptr;
    QPushButton* bbClose = nullptr;

private:
    void Show(const QByteArray& ABytes);

    int FFollowupNumber = 0;
    int FImageId = 0;
    bool FExists = false;
    bool FNewChosen = false;
    QByteArray FChosen;
};

} // namespace vendrix
