/*
 * Shows the stored photo of one follow-up and lets the user replace or remove it.
 * SetFollowupNumber has to come first: it looks the photo up, shows it and sets which buttons
 * work. A newly chosen file is held in FChosen with FNewChosen set and reaches the store when
 * bbSaveCloseClick runs, while bbCloseClick leaves it unstored. Removal takes effect at once. Both
 * closing methods set the modal result first and close the window themselves when it is not modal.
 */
#include "customers/followup/ui/ImageViewForm.h"

#include "core/Dialog.h"
#include "customers/followup/FollowUpPicturesFX.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFrmImageView::TFrmImageView(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FrmImageView"));
    setWindowTitle(tr("Photo"));
    resize(640, 480);
    ChoosePhotoFile = [](QWidget* AParent) {
        return QFileDialog::getOpenFileName(AParent, tr("Open Image"), QString(), QStringLiteral("jpeg (*.jpg)"));
    };
    auto* layout = new QVBoxLayout(this);
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignCenter);
    Image->setMinimumSize(200, 150);
    Image->setFrameShape(QFrame::StyledPanel);
    // A photo stands on a dark ground; without one the ground says so.
    Image->setAutoFillBackground(true);
    QPalette ground = Image->palette();
    ground.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    ground.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    Image->setPalette(ground);
    Image->setText(tr("No photo"));
    layout->addWidget(Image, 1);
    auto* buttons = new QHBoxLayout;
    btnLoad = new QPushButton(tr("Add"), this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setToolTip(tr("Add Photo"));
    BitBtn1 = new QPushButton(tr("Remove"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(tr("Remove Photo"));
    bbSaveClose = new QPushButton(tr("Save/Close"), this);
    bbSaveClose->setObjectName(QStringLiteral("bbSaveClose"));
    bbClose = new QPushButton(tr("&Close"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    buttons->addWidget(btnLoad);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(bbSaveClose);
    buttons->addWidget(bbClose);
    layout->addLayout(buttons);
    connect(btnLoad, &QPushButton::clicked, this, &TFrmImageView::btnLoadClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmImageView::BitBtn1Click);
    connect(bbSaveClose, &QPushButton::clicked, this, &TFrmImageView::bbSaveCloseClick);
    connect(bbClose, &QPushButton::clicked, this, &TFrmImageView::bbCloseClick);
    ApplyModuleColors();
}

// Empty bytes and bytes that QPixmap cannot decode both end in the text. A QLabel holds one
// content at a time, so setting the text drops an earlier picture and the reverse. Scaling keeps
// the proportions: a photo of 1600 by 1200 in a label of 600 by 400 becomes 533 by 400.
void TFrmImageView::Show(const QByteArray& ABytes)
{
    QPixmap picture;
    if (!ABytes.isEmpty() && picture.loadFromData(ABytes))
        Image->setPixmap(picture.scaled(Image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Image->setText(tr("No photo"));
}

// Drops a chosen but unstored photo together with the old number. A number below 1 skips the
// lookup and leaves no photo and both buttons off, which is the state BitBtn1Click wants after a
// removal.
void TFrmImageView::SetFollowupNumber(int AValue)
{
    FFollowupNumber = AValue;
    FNewChosen = false;
    FChosen.clear();
    FImageId = 0;
    FExists = AValue > 0 && TImageXTabFX::Exists(AValue, FImageId);
    Show(FExists ? TImageFX::LoadFollowupImage(AValue) : QByteArray());
    btnLoad->setEnabled(AValue > 0);
    BitBtn1->setEnabled(FExists);
}

void TFrmImageView::btnLoadClick()
{
    if (FFollowupNumber < 1)
        return;
    // FExists tells of a stored photo, so a photo that was chosen but not yet stored is replaced
    // without this question.
    if (FExists
        && TDialog::MessageDLGCenter(this, tr("Do you want to replace existing Picture?"), mtConfirmation,
                                     {mbYes, mbNo})
               != mrYes)
        return;
    const QString file = ChoosePhotoFile ? ChoosePhotoFile(this) : QString();
    if (file.isEmpty())
        return;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        TDialog::MessageDLGCenter(this, input.errorString(), mtError, {mbOK});
        return;
    }
    FChosen = input.readAll();
    FNewChosen = true;
    Show(FChosen);
}

void TFrmImageView::BitBtn1Click()
{
    if (FFollowupNumber < 1 || !FExists)
        return;
    TFollowUpPictures::Delete(FFollowupNumber, FImageId);
    SetFollowupNumber(-1);
}

void TFrmImageView::bbSaveCloseClick()
{
    if (FNewChosen && !FChosen.isEmpty()) {
        // The flags then describe a stored photo with nothing pending, so a second click does not
        // store the same bytes again.
        FImageId = TFollowUpPictures::ReplaceFromViewer(FFollowupNumber, FChosen);
        FExists = true;
        FNewChosen = false;
    }
    SetModalResult(mrOk);
    if (!IsModal())
        close();
}

void TFrmImageView::bbCloseClick()
{
    SetModalResult(mrCancel);
    if (!IsModal())
        close();
}

} // namespace vendrix
