#pragma once
// A customer's picture on the card without its widgets: the picture
// page's state until the card's save writes it, the import folder's list of
// files and the zoom, pan and cut of the import dialog.

#include "core/CodeTexts.h"
#include "customers/card/PictureCodec.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vendrix {

class TCustomerCardXX;
class TDbState;

// The picture page: one picture or none, and whether it changed since it was set.
class TCardPictureXX {
public:
    // Registers the picture's writer in the card's save.
    explicit TCardPictureXX(TCustomerCardXX& ACard);

    // Reads the customer's stored picture on AState. A database without pictures
    // sets the error text; bytes that do not decode show as no picture with
    // their message as the error text, and nothing is changed.
    void DisplayPicture(TDbState* AState, int ACustomerNumber);

    bool HasPicture() const { return !FPicture.isNull(); }
    const QImage& Picture() const { return FPicture; }
    bool PictureChanged() const { return FPictureChanged; }
    // Whether the customer had a stored picture when the card read it.
    bool PictureExisted() const { return FPictureExisted; }
    // The picture's display: a square of the smaller of the set maximum and its height.
    int DisplaySide() const;

    void SetPicture(const QImage& APicture);
    void SetPictureAsBytes(const QString& AImageType, const QByteArray& ABytes);
    QByteArray GetPictureAsBytes(const QString& AImageType) const { return CardPictureToBytes(FPicture, AImageType); }

    QString ErrorText() const { return FErrorText; }
    // A text takes the picture away and disables loading.
    void SetErrorText(const QString& AText);
    bool LoadEnabled() const { return FErrorText.isEmpty(); }

    // "Load.." brought a cut picture; "Delete" takes it away: both change the card.
    void Loaded(const QImage& APicture);
    void Delete();

    // Called after every change of the shown picture.
    std::function<void()> OnChange;

    static QString NotSupportedText();

private:
    void Changed();
    void Save(TDbState* AState, int ACustomerNumber);

    TCustomerCardXX& FCard;
    QImage FPicture;
    bool FPictureChanged = false;
    bool FPictureExisted = false;
    QString FErrorText;
};

// The files of the import folder the dialog offers, or the message it shows instead.
struct TPictureImportFolder {
    QString Folder;
    QStringList Files;
    QString Message;
    // The upload page's address, or the text that says none is set.
    QString UploadText;
    static TPictureImportFolder Read(const QString& AFolder, const QString& AUploadUrl);
};

// The zoom, pan and cut of a picture in the import dialog's view.
class TPictureCut {
public:
    struct TPanBar {
        bool Visible = false;
        int Position = 0;
        int Maximum = 0;
        int Page = 0;
    };

    TPictureCut(const QImage& ASource, const QSize& AView, int AMaxSize);

    bool ZoomVisible() const { return FZoomVisible; }
    int MinZoom() const { return FMinZoom; }
    int Zoom() const { return FZoom; }
    QSize ZoomedSize() const { return FZoomed; }
    const TPanBar& Horizontal() const { return FHorizontal; }
    const TPanBar& Vertical() const { return FVertical; }
    // The part of the zoomed picture in the view, and where it sits in the view.
    QRect SourceRect() const { return FSourceRect; }
    QRect ViewRect() const { return FViewRect; }
    const QImage& Source() const { return FSource; }

    void SetZoom(int APercent);
    void SetPan(int ALeft, int ATop);
    // The visible part in source pixels, scaled down to the maximum size.
    QImage Cut() const;

private:
    void ZoomPicture();
    void UpdateViewRect();

    QImage FSource;
    QSize FView;
    int FMaxSize;
    bool FZoomVisible = false;
    int FMinZoom = 0;
    int FZoom = 0;
    int FLastZoom = 0;
    QSize FZoomed;
    TPanBar FHorizontal;
    TPanBar FVertical;
    QRect FSourceRect;
    QRect FViewRect;
};

// A click on the smoker icon: not smoker, smoker, unknown, and round again.
inline TSmokerStatus NextSmokerStatus(TSmokerStatus AStatus)
{
    return TSmokerStatus((int(AStatus) + 1) % 3);
}

} // namespace vendrix
