/*
 * Holds a card's picture in memory between reading and the card's save, lists the image files of
 * an import folder, and works out which part of a zoomed picture is visible and cut. The page
 * registers its writer with the card, so what the user loads or deletes reaches the database when
 * that writer runs, and FPictureChanged with FPictureExisted decides what it does. In the cut,
 * zooming and panning both end in UpdateViewRect, whose rectangle Cut maps back to source pixels.
 */
#include "customers/card/CardPicture.h"

#include "core/OrvantaException.h"
#include "customers/profile/CustomerPictureFX.h"
#include "customers/card/CustomerCardXX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFrmPictureImport", AText);
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double AValue)
{
    return static_cast<int>(std::lround(AValue));
}

} // namespace

// ---------------------------------------------------------------- the page

TCardPictureXX::TCardPictureXX(TCustomerCardXX& ACard) : FCard(ACard)
{
    // The writer captures this, so the page has to stay alive and at the same address for as long
    // as the card may call it.
    FCard.SetSaveWriter(cwsPicture,
                        [this](TCardSaveContext& AContext) { Save(AContext.State, AContext.CustomerNumber); });
}

QString TCardPictureXX::NotSupportedText()
{
    return Tr("Customer pictures are not supported by the current version of the database. Please update.");
}

void TCardPictureXX::DisplayPicture(TDbState* AState, int ACustomerNumber)
{
    QString type;
    QByteArray bytes;
    try {
        // A customer number of 0 or less skips the read and counts as no stored picture.
        FPictureExisted = ACustomerNumber > 0 && TCustomerPictureFX::Get(AState, ACustomerNumber, type, bytes);
    } catch (const std::exception&) {
        SetErrorText(NotSupportedText());
        return;
    }
    try {
        SetPictureAsBytes(type, FPictureExisted ? bytes : QByteArray());
    } catch (const Exception& e) {
        // A stored picture that does not decode stays stored until the user
        // loads or deletes one.
        FPicture = QImage();
        // Save acts on a raised flag, so lowering it here is what leaves the undecoded bytes
        // alone.
        FPictureChanged = false;
        FErrorText = e.Message();
        Changed();
    }
}

int TCardPictureXX::DisplaySide() const
{
    // A setting of 0 or less means no limit. With 200 set, a picture 600 high shows at 200 and one
    // 150 high at 150; without a picture the side is 0.
    const int maximum = THotelSetupTX::SettingInt(hsCustomerMaxPictureSize, 0);
    return maximum > 0 ? std::min(maximum, FPicture.height()) : FPicture.height();
}

void TCardPictureXX::SetPicture(const QImage& APicture)
{
    FPicture = APicture;
    // A picture set this way stands for the stored state, so unlike Loaded it lowers the flag and
    // does not mark the card as changed.
    FPictureChanged = false;
    Changed();
}

void TCardPictureXX::SetPictureAsBytes(const QString& AImageType, const QByteArray& ABytes)
{
    SetPicture(ABytes.isEmpty() ? QImage() : CardPictureFromBytes(AImageType, ABytes));
}

void TCardPictureXX::SetErrorText(const QString& AText)
{
    FErrorText = AText;
    if (!AText.isEmpty())
        FPicture = QImage();
    Changed();
}

void TCardPictureXX::Loaded(const QImage& APicture)
{
    // A null picture is turned away because Save would take it, with the flag raised, for a
    // deletion.
    if (APicture.isNull() || !LoadEnabled())
        return;
    FPicture = APicture;
    FPictureChanged = true;
    FErrorText.clear();
    FCard.SetSomethingChange(true);
    Changed();
}

void TCardPictureXX::Delete()
{
    FPicture = QImage();
    FPictureChanged = true;
    FCard.SetSomethingChange(true);
    Changed();
}

void TCardPictureXX::Changed()
{
    // Calling an empty std::function throws, so a page without a listener is tested for first.
    if (OnChange)
        OnChange();
}

void TCardPictureXX::Save(TDbState* AState, int ACustomerNumber)
{
    // A changed picture is encoded as JPEG whatever format it was loaded from. A change that
    // leaves no picture deletes the stored one if there was one; otherwise nothing is written.
    if (FPictureChanged && HasPicture())
        TCustomerPictureFX::Save(AState, ACustomerNumber, QStringLiteral("JPEG"),
                                 GetPictureAsBytes(QStringLiteral("JPEG")));
    else if (FPictureChanged && FPictureExisted)
        TCustomerPictureFX::Delete(AState, ACustomerNumber);
}

// ---------------------------------------------------------------- the import folder

TPictureImportFolder TPictureImportFolder::Read(const QString& AFolder, const QString& AUploadUrl)
{
    TPictureImportFolder f;
    f.Folder = AFolder;
    const QString url = AUploadUrl.trimmed();
    // Filled before the folder is looked at, so the early returns below carry the upload text too.
    f.UploadText = url.isEmpty()
                       ? Tr("Link to Orvanta Upload has not been configured.\r\n\r\nContact Lumivert Support.")
                       : url;
    if (AFolder.trimmed().isEmpty()) {
        f.Message = Tr("File location for import folder has not been set.\r\n\r\nContact Lumivert Support.");
        return f;
    }
    const QDir dir(AFolder);
    if (!dir.exists()) {
        f.Message = Tr("File location for import folder not found: ") + AFolder;
        return f;
    }
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // QString compares by code unit here, so upper case comes before lower: "B.jpg" stands before
    // "a.jpg".
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp"))
            f.Files << name;
    }
    if (f.Files.isEmpty())
        f.Message = Tr("No image files found in file location: ") + AFolder;
    return f;
}

// ---------------------------------------------------------------- zoom, pan and cut

TPictureCut::TPictureCut(const QImage& ASource, const QSize& AView, int AMaxSize)
    : FSource(ASource), FView(AView), FMaxSize(AMaxSize)
{
    const int w = FSource.width();
    const int h = FSource.height();
    // The longer side sets the smallest zoom: 2000 x 1000 in a 400 x 400 view gives 20 percent. A
    // picture that fits leaves FMinZoom at 0, and ZoomPicture then shows it at 100.
    if (w > FView.width() || h > FView.height())
        FMinZoom = w > h ? Round(double(FView.width()) / w * 100) : Round(double(FView.height()) / h * 100);
    FZoom = FMinZoom;
    ZoomPicture();
}

void TPictureCut::SetZoom(int APercent)
{
    if (!FZoomVisible)
        return;
    // The smallest zoom can exceed 100: 350 x 310 in a 400 x 300 view gives 114. std::clamp needs
    // its lower bound not above its upper one, hence the inner maximum.
    FZoom = std::clamp(APercent, FMinZoom, std::max(FMinZoom, 100));
    ZoomPicture();
}

void TPictureCut::SetPan(int ALeft, int ATop)
{
    // A hidden bar keeps position 0. A visible one runs up to the zoomed size less the view: 1000
    // in a view of 400 allows 0 to 600.
    if (FHorizontal.Visible)
        FHorizontal.Position = std::clamp(ALeft, 0, FHorizontal.Maximum - FHorizontal.Page);
    if (FVertical.Visible)
        FVertical.Position = std::clamp(ATop, 0, FVertical.Maximum - FVertical.Page);
    UpdateViewRect();
}

void TPictureCut::ZoomPicture()
{
    const int w = FSource.width();
    const int h = FSource.height();
    if (w <= FView.width() && h <= FView.height()) {
        FZoomed = FSource.size();
        FHorizontal = {};
        FVertical = {};
        FZoom = 100;
        FZoomVisible = false;
    } else {
        FZoomVisible = true;
        FZoomed = QSize(Round(w * FZoom / 100.0), Round(h * FZoom / 100.0));
        if (FZoom == FMinZoom) {
            FHorizontal = {};
            FVertical = {};
        } else {
            const auto pan = [this](TPanBar& ABar, int AZoomed, int AView) {
                if (AZoomed <= AView) {
                    ABar = {};
                    return;
                }
                int position = ABar.Position;
                // Keeps the point in the middle of the view in place. With a view of 400 at
                // position 100, going from 50 to 100 percent moves the middle from 300 to 600, so
                // the new position is 400.
                if (FLastZoom > 0)
                    position = Round((AView / 2.0 + ABar.Position) / FLastZoom * FZoom - AView / 2.0);
                ABar.Visible = true;
                ABar.Maximum = AZoomed;
                ABar.Page = AView;
                ABar.Position = std::clamp(position, 0, AZoomed - AView);
            };
            pan(FHorizontal, FZoomed.width(), FView.width());
            pan(FVertical, FZoomed.height(), FView.height());
        }
    }
    // Set after the bars are moved, since they need the zoom their old positions belong to.
    FLastZoom = FZoom;
    UpdateViewRect();
}

void TPictureCut::UpdateViewRect()
{
    const QSize size(std::min(FView.width(), FZoomed.width()), std::min(FView.height(), FZoomed.height()));
    FViewRect = QRect(QPoint(0, 0), size);
    FSourceRect = QRect(QPoint(FHorizontal.Position, FVertical.Position), size);
}

QImage TPictureCut::Cut() const
{
    if (FSource.isNull())
        return {};
    // The ratio comes from the rounded zoomed size, not from FZoom, and from the longer side,
    // where rounding weighs least. At ratio 0.5 a visible part of 400 x 400 at (100, 50) becomes
    // 800 x 800 at (200, 100).
    const bool wide = FSource.width() >= FSource.height();
    const double ratio = wide ? double(FZoomed.width()) / FSource.width() : double(FZoomed.height()) / FSource.height();
    QRect rect(Round(FSourceRect.left() / ratio), Round(FSourceRect.top() / ratio), Round(FSourceRect.width() / ratio),
               Round(FSourceRect.height() / ratio));
    // Rounding can push an edge past the picture, and QImage::copy would fill the pixels outside
    // it with blank ones.
    rect = rect.intersected(FSource.rect());
    if (FMaxSize <= 0 || (rect.width() <= FMaxSize && rect.height() <= FMaxSize))
        return FSource.copy(rect);
    // The longer side becomes exactly FMaxSize and the other follows: with 400, a part of 800 x
    // 600 gives 400 x 300.
    const double scale = double(FMaxSize) / std::max(rect.width(), rect.height());
    const QSize size = rect.width() == rect.height()
                           ? QSize(FMaxSize, FMaxSize)
                           : (rect.width() > rect.height() ? QSize(FMaxSize, Round(rect.height() * scale))
                                                           : QSize(Round(rect.width() * scale), FMaxSize));
    const QImage work = FSource.scaled(Round(FSource.width() * scale), Round(FSource.height() * scale),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return work.copy(QRect(QPoint(Round(rect.left() * scale), Round(rect.top() * scale)), size));
}

} // namespace vendrix
