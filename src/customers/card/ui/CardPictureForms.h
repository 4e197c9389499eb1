#pragma once
// The card's picture windows: the "Picture" page's frame (the picture, "Load..",
// "Delete", "Show full size"), the "Import picture" dialog (a file of the
// import folder, zoomed, panned and cut) and the "Picture" full-size view.

#include "customers/card/CardPicture.h"
#include "forms/FormOrvanta.h"

#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QLineEdit;
class QToolButton;

namespace vendrix {

class TCustomerCardXX;
class TKunde;
class TsImage;
struct TCardInput;

class TPictureView;

class TLoadPictureFrm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TLoadPictureFrm(QWidget* AOwner = nullptr);
    ~TLoadPictureFrm() override;

    // Lets the user choose a file of the import folder and cut it: true with
    // the cut picture in APicture.
    bool Load(QImage& APicture);
    // The file step alone (the form test shows it): the folder's files or its message.
    void ShowFiles();
    // The cut step for a chosen file: false ("Invalid image type" shown) when
    // it is no picture of a known type.
    bool ShowImage(const QString& AFileName);

    QWidget* PanelFiles;
    QLineEdit* edtFileLocation;
    QListWidget* lbFiles;
    QPlainTextEdit* MemoMessage;
    QPushButton* BitBtnOK;
    QPushButton* BitBtn2;
    QPlainTextEdit* memoUploadUrl;
    QToolButton* spbtCopyUploadUrl;
    QWidget* PanelImage;
    TPictureView* PaintBox1;
    QScrollBar* ScrollBarZoom;
    QLabel* LabelZoomPercentage;
    QLabel* LabelMinZoom;
    QLabel* LabelMaxZoom;
    QLabel* LabelZoom;
    QScrollBar* ScrollBarLeft;
    QScrollBar* ScrollBarTop;
    QPushButton* btnSave;
    QPushButton* btnClose;

    const TPictureCut* Cut() const { return FCut.get(); }

private:
    void ShowCut();
    TPictureImportFolder FFolder;
    std::unique_ptr<TPictureCut> FCut;
    bool FShowing = false;
};

class TShowPictureForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TShowPictureForm(QWidget* AOwner = nullptr, const QImage& APicture = {});
    static void ShowPicture(QWidget* AOwner, const QImage& APicture);
    QLabel* Image1;
    QPushButton* btnClose;
};

class TFrmPictureImport : public QWidget {
    Q_OBJECT
public:
    // Without a card's picture (opened by name) the frame shows a picture of its own.
    explicit TFrmPictureImport(QWidget* AParent = nullptr, TCardPictureXX* APicture = nullptr);
    ~TFrmPictureImport() override;

    void UpdatePictureView();
    void ButtonLoadPictureClick();
    void ButtonDeletePictureClick();
    void BitBtnShowPictureClick();

    QLabel* ImagePictureLarge;
    QLabel* LabelErrorText;
    QPushButton* ButtonLoadPicture;
    QPushButton* ButtonDeletePicture;
    QPushButton* BitBtnShowPicture;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    std::unique_ptr<TCustomerCardXX> FOwnCard;
    std::unique_ptr<TCardPictureXX> FOwnPicture;
    TCardPictureXX& FPicture;
};

// The card window's picture page, its header image (the picture, else the
// customer type's icon; a click opens the page) and the smoker icon.
class TCardPicturePage : public QObject {
    Q_OBJECT
public:
    explicit TCardPicturePage(TKunde& ACard);

    TCardPictureXX& Picture() { return FPicture; }
    // The card was opened: the stored picture and the smoker status are shown.
    void Shown();
    void IntoInput(TCardInput& AInput) const;
    void imgSmokerClick();

    TFrmPictureImport* FrmPictureImport1;
    TsImage* Image52;
    QLabel* imgSmoker;
    QLabel* imgTitleChanged;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ShowPicture();
    void ShowDefaultCustomerTypeIcon();
    void ShowSmoker();

    TKunde& FCard;
    TCardPictureXX FPicture;
    int FIsSmoker = 0;
};

} // namespace vendrix
