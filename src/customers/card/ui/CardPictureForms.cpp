/*
 * Lets the user pick a customer picture from a folder, cut it to a visible part, see it full size,
 * and see it on the card's page and in the card's header. The import dialog runs modally twice,
 * first over the file list and then over the picture, and gives the cut image back to the frame.
 * The frame passes it to the TCardPictureXX model, and the card's page sets that model's OnChange
 * to redraw both frame and header. Zoom and pan live in a TPictureCut owned by the dialog; the
 * view holds a plain pointer to it, which is cleared whenever the cut is dropped. The smoker icon
 * in the header keeps its state in the page until IntoInput hands it over.
 */
#include "customers/card/ui/CardPictureForms.h"

#include "controls/ui/sImage.h"
#include "customers/card/CustomerCardXX.h"
#include "core/Dialog.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "data/XState.h"
#include "forms/DMStyleRepository.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The size of the import view in pixels, which the dialog also passes to TPictureCut as the size
// to cut for.
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 400;

// Gives the widget back with its own type, so that making, naming and storing it fit in one
// expression.
template <class T>
T* Named(T* AWidget, const char* AName)
{
    AWidget->setObjectName(QString::fromLatin1(AName));
    return AWidget;
}

// The smoker icon of a status: a cigarette, crossed out for a non-smoker, a
// question mark when unknown.
QPixmap SmokerPixmap(int AStatus)
{
    QPixmap pixmap(24, 24);
    // A new pixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(3, 11, 15, 4), Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(QRect(3, 11, 15, 4));
    // The tip starts where the paper ends: 3 + 15 = 18.
    p.fillRect(QRect(18, 11, 3, 4), QColor(0xE0, 0x70, 0x20));
    // A status that is neither of the two tested here leaves the plain cigarette.
    if (AStatus == ssNotSmoker) {
        p.setPen(QPen(Qt::red, 2));
        // One pixel is left free on each side so that the pen, two pixels wide, is not cut off at
        // the edge.
        p.drawEllipse(QRect(1, 1, 22, 22));
        p.drawLine(5, 19, 19, 5);
    } else if (AStatus == ssUnknown) {
        p.setPen(QPen(Qt::blue, 2));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        // Keeps to the upper half of the icon, above the cigarette, which starts at y 11.
        p.drawText(QRect(0, 0, 24, 12), Qt::AlignCenter, QStringLiteral("?"));
    }
    return pixmap;
}

} // namespace

// The import dialog's view: the visible part of the zoomed picture, white around it.
class TPictureView : public QWidget {
public:
    using QWidget::QWidget;
    // Drops the zoomed copy even if the next picture has the same zoomed size: paintEvent compares
    // sizes alone and would go on drawing the old picture.
    void SetCut(const TPictureCut* ACut)
    {
        FCut = ACut;
        FZoomed = QImage();
        update();
    }
    // Asks for no repaint itself; the caller follows it with ShowCut, which ends in an update.
    void Rezoomed() { FZoomed = QImage(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Not owned. Null means that there is nothing to draw but the white ground.
    const TPictureCut* FCut = nullptr;
    // The whole picture at the current zoom, made in paintEvent when first needed and kept between
    // paints.
    QImage FZoomed;
};

// ---------------------------------------------------------------- the view

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!FCut || FCut->Source().isNull())
        return;
    // Scaling is the slow step, so it is done when the size has changed and not while panning,
    // which just moves SourceRect. IgnoreAspectRatio makes the result exactly ZoomedSize; a result
    // of another size would fail this test and be scaled again at every paint.
    if (FZoomed.size() != FCut->ZoomedSize())
        FZoomed = FCut->Source().scaled(FCut->ZoomedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(FCut->ViewRect(), FZoomed, FCut->SourceRect());
}

// ---------------------------------------------------------------- the import dialog

TLoadPictureFrm::TLoadPictureFrm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("LoadPictureFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Import picture"));

    PanelFiles = Named(new QWidget(this), "PanelFiles");
    edtFileLocation = Named(new QLineEdit(PanelFiles), "edtFileLocation");
    edtFileLocation->setReadOnly(true);
    lbFiles = Named(new QListWidget(PanelFiles), "lbFiles");
    MemoMessage = Named(new QPlainTextEdit(PanelFiles), "MemoMessage");
    MemoMessage->setReadOnly(true);
    BitBtnOK = Named(new QPushButton(tr("OK"), PanelFiles), "BitBtnOK");
    BitBtn2 = Named(new QPushButton(tr("&Cancel"), PanelFiles), "BitBtn2");
    memoUploadUrl = Named(new QPlainTextEdit(PanelFiles), "memoUploadUrl");
    memoUploadUrl->setReadOnly(true);
    memoUploadUrl->setMaximumHeight(60);
    spbtCopyUploadUrl = Named(new QToolButton(PanelFiles), "spbtCopyUploadUrl");
    spbtCopyUploadUrl->setText(tr("Copy"));
    spbtCopyUploadUrl->setToolTip(tr("Copy"));
    auto* files = new QGridLayout(PanelFiles);
    files->addWidget(edtFileLocation, 0, 0, 1, 2);
    files->addWidget(lbFiles, 1, 0, 1, 2);
    files->addWidget(MemoMessage, 2, 0, 1, 2);
    files->addWidget(new QLabel(tr("Link to Orvanta Upload"), PanelFiles), 3, 0, 1, 2);
    files->addWidget(memoUploadUrl, 4, 0);
    files->addWidget(spbtCopyUploadUrl, 4, 1, Qt::AlignTop);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addStretch();
    fileButtons->addWidget(BitBtnOK);
    fileButtons->addWidget(BitBtn2);
    files->addLayout(fileButtons, 5, 0, 1, 2);
    PanelFiles->setFixedWidth(360);

    PanelImage = Named(new QWidget(this), "PanelImage");
    PaintBox1 = Named(new TPictureView(PanelImage), "PaintBox1");
    PaintBox1->setFixedSize(kViewWidth, kViewHeight);
    ScrollBarLeft = Named(new QScrollBar(Qt::Horizontal, PanelImage), "ScrollBarLeft");
    ScrollBarTop = Named(new QScrollBar(Qt::Vertical, PanelImage), "ScrollBarTop");
    ScrollBarZoom = Named(new QScrollBar(Qt::Horizontal, PanelImage), "ScrollBarZoom");
    LabelZoom = Named(new QLabel(tr("Zoom"), PanelImage), "LabelZoom");
    LabelZoomPercentage = Named(new QLabel(PanelImage), "LabelZoomPercentage");
    LabelMinZoom = Named(new QLabel(PanelImage), "LabelMinZoom");
    LabelMaxZoom = Named(new QLabel(QStringLiteral("100%"), PanelImage), "LabelMaxZoom");
    btnSave = Named(new QPushButton(tr("OK"), PanelImage), "btnSave");
    btnClose = Named(new QPushButton(tr("&Cancel"), PanelImage), "btnClose");
    auto* image = new QGridLayout(PanelImage);
    image->addWidget(PaintBox1, 0, 0);
    image->addWidget(ScrollBarTop, 0, 1);
    image->addWidget(ScrollBarLeft, 1, 0);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(LabelZoom);
    zoom->addWidget(LabelMinZoom);
    zoom->addWidget(ScrollBarZoom, 1);
    zoom->addWidget(LabelMaxZoom);
    zoom->addWidget(LabelZoomPercentage);
    image->addLayout(zoom, 2, 0, 1, 2);
    auto* imageButtons = new QHBoxLayout;
    imageButtons->addStretch();
    imageButtons->addWidget(btnSave);
    imageButtons->addWidget(btnClose);
    image->addLayout(imageButtons, 3, 0, 1, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PanelFiles);
    layout->addWidget(PanelImage);

    // The OK buttons of both panels end the modal run with the same result. Load knows from its
    // own position which of the two steps has ended.
    connect(BitBtnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(lbFiles, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    connect(spbtCopyUploadUrl, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(memoUploadUrl->toPlainText()); });
    connect(btnSave, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Moving the range or value in ShowCut sends this signal too; FShowing keeps that from being
    // written back as a user's zoom. The new zoom goes into the cut first, since ShowCut reads the
    // percentage and the pan bars from there.
    connect(ScrollBarZoom, &QScrollBar::valueChanged, this, [this](int AValue) {
        if (FCut && !FShowing) {
            FCut->SetZoom(AValue);
            PaintBox1->Rezoomed();
            ShowCut();
        }
    });
    // One handler serves both bars and passes both positions. Panning changes no range and no
    // label, so a repaint is enough and ShowCut is not needed.
    const auto panned = [this] {
        if (FCut && !FShowing) {
            FCut->SetPan(ScrollBarLeft->value(), ScrollBarTop->value());
            PaintBox1->update();
        }
    };
    connect(ScrollBarLeft, &QScrollBar::valueChanged, this, panned);
    connect(ScrollBarTop, &QScrollBar::valueChanged, this, panned);
    ShowFiles();
    ApplyModuleColors();
}

TLoadPictureFrm::~TLoadPictureFrm() = default;

void TLoadPictureFrm::ShowFiles()
{
    // The cut and the view's pointer to it go together. No paint can come in between, because
    // update() waits for the event loop.
    FCut.reset();
    PaintBox1->SetCut(nullptr);
    PanelImage->hide();
    PanelFiles->show();
    // Read again at every call, so the list shows the folder's files as they are when the dialog
    // is used.
    FFolder = TPictureImportFolder::Read(THotelSetupTX::Setting(hsImportFileLocation, 0),
                                         THotelSetupTX::Setting(hsUploadUrl, 0));
    edtFileLocation->setText(FFolder.Folder);
    memoUploadUrl->setPlainText(FFolder.UploadText);
    // A message takes the place of the file list and its OK button, which leaves Cancel as the way
    // out.
    const bool message = !FFolder.Message.isEmpty();
    MemoMessage->setVisible(message);
    MemoMessage->setPlainText(FFolder.Message);
    lbFiles->setVisible(!message);
    BitBtnOK->setVisible(!message);
    lbFiles->clear();
    lbFiles->addItems(FFolder.Files);
    // With the first file chosen, OK works at once; Load gives up when there is no current entry.
    if (lbFiles->count() > 0)
        lbFiles->setCurrentRow(0);
    adjustSize();
}

bool TLoadPictureFrm::ShowImage(const QString& AFileName)
{
    // The suffix decides the format whatever its case: "PHOTO.JPG" is read as JPEG, while
    // "photo.png" gives no format, is not opened and ends in the message below.
    const QString suffix = QFileInfo(AFileName).suffix().toLower();
    const char* format = suffix == QLatin1String("bmp")                                      ? "BMP"
                         : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPEG"
                                                                                             : nullptr;
    QImage source;
    if (format) {
        // fileName() drops any folder part of the name, so the path is built from the import
        // folder and the bare name.
        QImageReader reader(FFolder.Folder + QLatin1Char('/') + QFileInfo(AFileName).fileName(), format);
        // Asks for the size before decoding, so a picture known to be too large is not loaded at
        // all. It is counted at four bytes a pixel: 4000 x 3000 gives 48,000,000 bytes. The cast
        // comes before the multiplication because 30000 x 30000 x 4 would overflow an int.
        const QSize size = reader.size();
        if (!size.isValid() || qint64(size.width()) * size.height() * 4 <= kMaxPictureBytes)
            source = reader.read();
    }
    // An unknown suffix, a failed read and a picture over the limit all arrive here with a null
    // image and get the same message.
    if (source.isNull()) {
        TDialog::MessageDLGCenter(this, QCoreApplication::translate("vendrix::TFrmPictureImport", "Invalid image type"),
                                  mtError, {mbOK});
        return false;
    }
    PanelFiles->hide();
    PanelImage->show();
    // The view has its fixed size already, even before it is first shown, so the cut can be worked
    // out here.
    FCut = std::make_unique<TPictureCut>(source, PaintBox1->size(),
                                         THotelSetupTX::SettingInt(hsCustomerMaxPictureSize, 0));
    // Needed after each new cut, since the view keeps a plain pointer and must not hold on to the
    // one before.
    PaintBox1->SetCut(FCut.get());
    ShowCut();
    adjustSize();
    return true;
}

// Carries the state of the cut into the bars and labels. It needs a cut, so its callers make one
// or test for one first.
void TLoadPictureFrm::ShowCut()
{
    FShowing = true;
    const bool zoom = FCut->ZoomVisible();
    for (QWidget* w : {static_cast<QWidget*>(ScrollBarZoom), static_cast<QWidget*>(LabelZoom),
                       static_cast<QWidget*>(LabelZoomPercentage), static_cast<QWidget*>(LabelMinZoom),
                       static_cast<QWidget*>(LabelMaxZoom)})
        w->setVisible(zoom);
    // Runs from the smallest zoom to 100, so 40 gives 40 to 100. If the smallest zoom is above
    // 100, say 150, the range shrinks to 150 to 150 instead of turning round.
    ScrollBarZoom->setRange(FCut->MinZoom(), std::max(FCut->MinZoom(), 100));
    ScrollBarZoom->setValue(FCut->Zoom());
    LabelMinZoom->setText(QString::number(FCut->MinZoom()) + QLatin1Char('%'));
    LabelZoomPercentage->setText(QString::number(FCut->Zoom()) + QLatin1Char('%'));
    const auto bar = [](QScrollBar* ABar, const TPictureCut::TPanBar& APan) {
        ABar->setVisible(APan.Visible);
        // The bar's value is where the visible page begins, so its end is the full length less one
        // page: 1000 with a page of 400 gives 0 to 600. A page longer than the picture gives 0 and
        // not a negative end.
        ABar->setRange(0, std::max(0, APan.Maximum - APan.Page));
        ABar->setPageStep(APan.Page);
        // Set after the range, because a scroll bar clips its value to the range it has at that
        // moment.
        ABar->setValue(APan.Position);
    };
    bar(ScrollBarLeft, FCut->Horizontal());
    bar(ScrollBarTop, FCut->Vertical());
    FShowing = false;
    PaintBox1->update();
}

// Runs the two steps one after the other and returns true only when a cut picture was put into
// APicture. A cancel in either step leaves APicture as it was.
bool TLoadPictureFrm::Load(QImage& APicture)
{
    ShowFiles();
    if (!FFolder.Message.isEmpty()) {
        // Shown just for the message to be read; whatever closes the dialog, there is no file to
        // go on with.
        ShowModal();
        return false;
    }
    if (ShowModal() != mrOk || !lbFiles->currentItem())
        return false;
    if (!ShowImage(lbFiles->currentItem()->text()))
        return false;
    // The same form runs a second time, now with the picture panel that ShowImage has put in place
    // of the files.
    const bool ok = ShowModal() == mrOk;
    if (ok)
        APicture = FCut->Cut();
    // Comes after Cut(), which needs the object. The view's pointer is cleared right after it.
    FCut.reset();
    PaintBox1->SetCut(nullptr);
    return ok && !APicture.isNull();
}

// ---------------------------------------------------------------- full size

TShowPictureForm::TShowPictureForm(QWidget* AOwner, const QImage& APicture) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("ShowPictureForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Picture"));
    Image1 = Named(new QLabel(this), "Image1");
    Image1->setPixmap(QPixmap::fromImage(APicture));
    // The picture is shown pixel for pixel. A null image would give the label no size, so a square
    // of 200 stands in for it.
    Image1->setFixedSize(APicture.isNull() ? QSize(200, 200) : APicture.size());
    // No picture: an empty white square where it would be.
    Image1->setAutoFillBackground(true);
    QPalette white = Image1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Image1->setPalette(white);
    btnClose = Named(new QPushButton(tr("&Close"), this), "btnClose");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(Image1);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    ApplyModuleColors();
}

void TShowPictureForm::ShowPicture(QWidget* AOwner, const QImage& APicture)
{
    // The form lives on the stack and is gone when the modal run ends.
    TShowPictureForm form(AOwner, APicture);
    form.setWindowFlag(Qt::Dialog);
    form.ShowModal();
}

// ---------------------------------------------------------------- the page's frame

namespace {

// A frame opened by name has a card of its own to hold its picture.
TCardPictureXX& OwnPicture(std::unique_ptr<TCustomerCardXX>& ACard, std::unique_ptr<TCardPictureXX>& APicture)
{
    // The picture is built over the card, so the card must be made first. Both stay with the
    // caller's pointers; the reference returned is good as long as those are.
    ACard = std::make_unique<TCustomerCardXX>();
    APicture = std::make_unique<TCardPictureXX>(*ACard);
    return *APicture;
}

} // namespace

// OwnPicture fills FOwnCard and FOwnPicture while FPicture is being initialised, so both must be
// declared before FPicture in the class; otherwise their own initialisation would come later and
// lose the objects.
TFrmPictureImport::TFrmPictureImport(QWidget* AParent, TCardPictureXX* APicture)
    : QWidget(AParent), FPicture(APicture ? *APicture : OwnPicture(FOwnCard, FOwnPicture))
{
    setObjectName(QStringLiteral("FrmPictureImport1"));
    setWindowTitle(tr("Picture"));
    ImagePictureLarge = Named(new QLabel(this), "ImagePictureLarge");
    ImagePictureLarge->setAlignment(Qt::AlignCenter);
    // The size until a picture is shown; UpdatePictureView then sets it from the model.
    ImagePictureLarge->setFixedSize(256, 256);
    ImagePictureLarge->setFrameShape(QFrame::StyledPanel);
    ImagePictureLarge->setAutoFillBackground(true);
    QPalette white = ImagePictureLarge->palette();
    white.setColor(QPalette::Window, Qt::white);
    ImagePictureLarge->setPalette(white);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    ImagePictureLarge->installEventFilter(this);
    LabelErrorText = Named(new QLabel(this), "LabelErrorText");
    LabelErrorText->setWordWrap(true);
    ButtonLoadPicture = Named(new QPushButton(tr("Load.."), this), "ButtonLoadPicture");
    ButtonDeletePicture = Named(new QPushButton(tr("Delete"), this), "ButtonDeletePicture");
    BitBtnShowPicture = Named(new QPushButton(tr("Show full size"), this), "BitBtnShowPicture");
    BitBtnShowPicture->setToolTip(tr("Show full size"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonLoadPicture);
    buttons->addWidget(ButtonDeletePicture);
    buttons->addWidget(BitBtnShowPicture);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(ImagePictureLarge, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(LabelErrorText, 1, 0, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    connect(ButtonLoadPicture, &QPushButton::clicked, this, [this] { ButtonLoadPictureClick(); });
    connect(ButtonDeletePicture, &QPushButton::clicked, this, [this] { ButtonDeletePictureClick(); });
    connect(BitBtnShowPicture, &QPushButton::clicked, this, [this] { BitBtnShowPictureClick(); });
    // Comes last because it touches the labels and buttons made above.
    UpdatePictureView();
}

TFrmPictureImport::~TFrmPictureImport() = default;

void TFrmPictureImport::UpdatePictureView()
{
    const bool has = FPicture.HasPicture();
    if (has) {
        // At least 16 pixels, whatever the model gives. The picture keeps its proportions inside
        // the square: with a side of 256, one of 800 x 400 becomes 256 x 128 and is centred by the
        // label.
        const int side = std::max(16, FPicture.DisplaySide());
        ImagePictureLarge->setFixedSize(side, side);
        ImagePictureLarge->setPixmap(QPixmap::fromImage(
            FPicture.Picture().scaled(QSize(side, side), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        ImagePictureLarge->clear();
    }
    ButtonDeletePicture->setVisible(has);
    BitBtnShowPicture->setVisible(has);
    LabelErrorText->setText(FPicture.ErrorText());
    LabelErrorText->setVisible(!FPicture.ErrorText().isEmpty());
    ButtonLoadPicture->setEnabled(FPicture.LoadEnabled());
}

void TFrmPictureImport::ButtonLoadPictureClick()
{
    TLoadPictureFrm load(this);
    load.setWindowFlag(Qt::Dialog);
    QImage picture;
    // The model is touched only after a finished import. Redrawing is left to its OnChange.
    if (load.Load(picture))
        FPicture.Loaded(picture);
}

void TFrmPictureImport::ButtonDeletePictureClick()
{
    FPicture.Delete();
}

void TFrmPictureImport::BitBtnShowPictureClick()
{
    // The test is needed although the button is hidden without a picture, because a click on the
    // empty picture label comes here too.
    if (FPicture.HasPicture())
        TShowPictureForm::ShowPicture(this, FPicture.Picture());
}

bool TFrmPictureImport::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == ImagePictureLarge && AEvent->type() == QEvent::MouseButtonRelease)
        BitBtnShowPictureClick();
    // The event is passed on in either case, so the label still handles it as usual.
    return QWidget::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------- the card's page

TCardPicturePage::TCardPicturePage(TKunde& ACard) : QObject(&ACard), FCard(ACard), FPicture(ACard.XX())
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbPicture);
    // The frame gets the page's own model, so a picture loaded or deleted there is the one the
    // header shows.
    FrmPictureImport1 = new TFrmPictureImport(sheet, &FPicture);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(FrmPictureImport1);
    Image52 = new TsImage(FCard.pnlCustomerMain);
    Image52->setObjectName(QStringLiteral("Image52"));
    Image52->setFixedSize(48, 48);
    Image52->setAlignment(Qt::AlignCenter);
    Image52->setCursor(Qt::PointingHandCursor);
    Image52->installEventFilter(this);
    imgSmoker = new QLabel(FCard.pnlCustomerMain);
    imgSmoker->setObjectName(QStringLiteral("imgSmoker"));
    imgSmoker->setFixedSize(24, 24);
    imgSmoker->setToolTip(QCoreApplication::translate("vendrix::TKunde", "Smoker"));
    imgSmoker->installEventFilter(this);
    imgTitleChanged = new QLabel(QStringLiteral("*"), FCard.pnlCustomerMain);
    imgTitleChanged->setObjectName(QStringLiteral("imgTitleChanged"));
    imgTitleChanged->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    imgTitleChanged->hide();
    auto* icons = new QHBoxLayout;
    icons->addWidget(imgSmoker);
    icons->addWidget(imgTitleChanged);
    icons->addStretch();
    icons->addWidget(Image52);
    // rowCount() is the first row after the existing ones, so the icons go below whatever the
    // header already holds.
    FCard.HeaderRight->addLayout(icons, FCard.HeaderRight->rowCount(), 0, 1, 2);
    // Set once the frame and the header image exist, since the callback uses both.
    FPicture.OnChange = [this] {
        FrmPictureImport1->UpdatePictureView();
        ShowPicture();
    };
    ShowDefaultCustomerTypeIcon();
    ShowSmoker();
}

void TCardPicturePage::Shown()
{
    // A new customer is passed as number 0, whatever number the card holds.
    FPicture.DisplayPicture(TXState::GetDefaultState(), FCard.XX().NewCustomer ? 0 : FCard.XX().CustomerNumber);
    // A working copy: clicks on the icon are shown from it, and IntoInput hands it to the card's
    // input.
    FIsSmoker = FCard.XX().Header().IsSmoker;
    imgSmoker->setVisible(FCard.XX().Visibility().Shown(ccoSmoker));
    // Must follow DisplayPicture. UpdatePictureView sets the load button from LoadEnabled alone,
    // so a redraw after this line would undo the read-only test.
    FrmPictureImport1->ButtonLoadPicture->setEnabled(FPicture.LoadEnabled() && !FCard.XX().ReadOnly());
    FrmPictureImport1->ButtonDeletePicture->setEnabled(!FCard.XX().ReadOnly());
    ShowSmoker();
}

void TCardPicturePage::IntoInput(TCardInput& AInput) const
{
    AInput.IsSmoker = FIsSmoker;
}

void TCardPicturePage::ShowPicture()
{
    if (!FPicture.HasPicture()) {
        ShowDefaultCustomerTypeIcon();
        return;
    }
    Image52->SetImages(nullptr);
    // Fits the picture into the 48 x 48 square without distortion: 800 x 400 becomes 48 x 24.
    Image52->setPixmap(
        QPixmap::fromImage(FPicture.Picture().scaled(Image52->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TCardPicturePage::ShowDefaultCustomerTypeIcon()
{
    // Removes a customer's picture before the type's icon is assigned, as after a deletion.
    Image52->clear();
    DMStyleRepository().AssignCustomerTypeImage(Image52, FCard.XX().CustomerType, false);
}

void TCardPicturePage::ShowSmoker()
{
    imgSmoker->setPixmap(SmokerPixmap(FIsSmoker));
    // Keeps the status readable on the label itself, beside the drawn icon.
    imgSmoker->setProperty("SmokerStatus", FIsSmoker);
}

void TCardPicturePage::imgSmokerClick()
{
    if (FCard.XX().ReadOnly())
        return;
    // The answer of SmokerClicked decides whether the red star shows. The icon is drawn
    // afterwards, from the status as it then stands.
    imgTitleChanged->setVisible(FCard.XX().SmokerClicked(FIsSmoker));
    ShowSmoker();
}

bool TCardPicturePage::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonRelease) {
        // A click on the small header picture leads to the picture page, while one on the smoker
        // icon changes the status.
        if (AWatched == Image52)
            FCard.ShowPage(ctbPicture);
        else if (AWatched == imgSmoker)
            imgSmokerClick();
    }
    return QObject::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
