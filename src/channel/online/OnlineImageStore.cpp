/*
 * Reaches the picture store over FTP and turns its files into thumbnails of one fixed size.
 * TOnlineImageFTP holds the server and a current folder: SetPath chooses the folder, and ListNames
 * and Download work in it, so SetPath has to come first. TonlineImageList loads a hotel's folder
 * for one kind through it, converts each file with the handler and keeps the results sorted by
 * name. A file that cannot be fetched is counted as missing, one that cannot be read is noted in
 * FErrors, and neither ends the run by itself. Callbacks report progress and, at the end, the
 * totals.
 */
#include "channel/online/OnlineImageStore.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "customers/CustomerFX.h"
#include "messaging/MailCL.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOnlineImageFTP");

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TOnlineImageFTP", AText);
}

// Marked noreturn because it always throws: code after a call in InitConnection is reached only
// when the check before it passed.
[[noreturn]] void CannotConnect(const QString& AWhy)
{
    throw EOrvantaException(kClass, QStringLiteral("InitConnection"),
                            Tr("Cannot connect to Image server") + QStringLiteral("#13") + AWhy);
}

// The one order of the item list. AddImage inserts by it and ImageExists searches by it, and a
// binary search goes wrong if the two ever differ. Letter case counts.
bool ByName(const std::unique_ptr<TOnlineImageFile>& AItem, const QString& AName)
{
    return AItem->Filename < AName;
}

} // namespace

TOnlineImageFileType OnlineImageFileTypeOf(const QString& AFileName)
{
    // The cast holds only while OnlineImageFileType returns numbers that match
    // TOnlineImageFileType.
    return static_cast<TOnlineImageFileType>(OnlineImageFileType(AFileName));
}

TOnlineImageFTP::TOnlineImageFTP()
{
    InitConnection();
}

// Takes the server as given; no setting is read and no check is made until InitConnection is
// called, which replaces it.
TOnlineImageFTP::TOnlineImageFTP(const TFTPCL::TServer& AServer) : FServer(AServer) {}

void TOnlineImageFTP::InitConnection()
{
    const TPictureStore store = TMailCL::PictureStore();
    FServer = store;
    // The host in the hotel setup goes before the store's own. The test for an empty host comes
    // after this, so a store without a host will do when the setup names one.
    const QString host = THotelSetupTX::Setting(hsOnlineImagesServer, 0).trimmed();
    if (!host.isEmpty())
        FServer.Host = host;
    if (FServer.Host.isEmpty())
        CannotConnect(QCoreApplication::translate("TMailCL", "No picture store is configured"));
    // The store's password is kept enciphered; a plain one is not sent anywhere.
    if (!store.Password.isEmpty() && !IsEncryptedText(store.Password))
        CannotConnect(QCoreApplication::translate("TMailCL", "The picture store's password is not stored enciphered"));
    // FServer still holds the password in its stored form from the copy above, so it is replaced
    // here. A store without a password keeps an empty one.
    FServer.Password = store.Password.isEmpty() ? QString() : MailSecret(store.Password);
}

QString TOnlineImageFTP::RootPath()
{
    return RootPath(THotelSetupTX::Setting(hsOnlineImagesPath, 0));
}

QString TOnlineImageFTP::RootPath(const QString& ASetting)
{
    // Brings the setting into the form "/images/", whether it was "images", "/images" or
    // "images/"; a lone "/" stays as it is. An empty setting stays empty, which both SetPath
    // methods take as no path defined.
    QString root = ASetting.trimmed();
    if (root.isEmpty())
        return root;
    if (!root.startsWith(QLatin1Char('/')))
        root.prepend(QLatin1Char('/'));
    if (!root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    return root;
}

QString TOnlineImageFTP::GetSubFolderPath(int AHotelNumber)
{
    return OnlineImageHotelFolder(TCustomerFX::GetHotelNameFromHotelNumber(AHotelNumber));
}

QString TOnlineImageFTP::GetSubFolderPath(int AHotelNumber, TOnlineImageType AOnlineImageType)
{
    // Both parts go into one arg call, so a "%2" inside a hotel's folder name is not taken for a
    // placeholder.
    return QStringLiteral("%1/%2").arg(GetSubFolderPath(AHotelNumber), OnlineImageFolderName(AOnlineImageType));
}

QString TOnlineImageFTP::RemoteFolder() const
{
    // The root is "/images/"; the server names it relative to the login folder.
    return FCurrent.mid(1);
}

void TOnlineImageFTP::SetPath(const QString& APath)
{
    const QString root = RootPath();
    if (root.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("SetPath"), Tr("No image path defined in HotelSetup"));
    // The root ends in a slash, so one leading slash of APath is dropped: "/h/k/" and "h/k/" both
    // give "/images/h/k/".
    const QString target = root + (APath.startsWith(QLatin1Char('/')) ? APath.mid(1) : APath);
    QStringList names;
    const TFTPCL::TResult result = TFTPCL::ListNames(FServer, target.mid(1), names);
    if (!result.Ok)
        throw EOrvantaException(kClass, QStringLiteral("SetPath"),
                                Tr("Change directory failed: ") + QStringLiteral("#13") + result.Error);
    // The folder becomes current only after it could be listed; a call that throws leaves the
    // former folder and names in place.
    FCurrent = target;
    FCurrentNames = names;
    FCurrentNamesRead = true;
}

void TOnlineImageFTP::SetPath(int AHotelNumber, TOnlineImageType AOnlineImageType)
{
    const QString root = RootPath();
    if (root.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("SetPath"), Tr("No image path defined in HotelSetup"));
    FSubFolder = GetSubFolderPath(AHotelNumber, AOnlineImageType);
    QStringList names;
    // Unlike the other SetPath, a folder that cannot be listed is no error here: the root becomes
    // current instead. The names then count as unread, and LoadImages lists the root itself.
    FCurrentNamesRead = TFTPCL::ListNames(FServer, (root + FSubFolder).mid(1), names).Ok;
    FCurrentNames = FCurrentNamesRead ? names : QStringList();
    if (FCurrentNamesRead) {
        FCurrent = root + FSubFolder;
    } else {
        FCurrent = root;
        // With the subfolder empty, names from the root are not given a folder they do not lie in.
        FSubFolder.clear();
    }
}

bool TOnlineImageFTP::NamesOfCurrentFolder(QStringList& ANames) const
{
    // ANames is left untouched when the folder's names were not read.
    if (FCurrentNamesRead)
        ANames = FCurrentNames;
    return FCurrentNamesRead;
}

QString TOnlineImageFTP::ExtractImageName(const QString& AFullFilename)
{
    // Without a slash lastIndexOf gives -1, so the name starts at 0 and is the whole text.
    // "h/k/a.jpg" gives "a.jpg", and ExtractImagePath gives "h/k/".
    return AFullFilename.mid(AFullFilename.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TOnlineImageFTP::ExtractImagePath(const QString& AFullFilename)
{
    return AFullFilename.left(AFullFilename.lastIndexOf(QLatin1Char('/')) + 1);
}

bool TOnlineImageFTP::ImageExists(const QString& AFullFilename)
{
    try {
        // This changes the current folder for later calls too. The test is a full download whose
        // content is dropped, so it costs as much as fetching the picture, and any failure on the
        // way counts as not there.
        SetPath(QLatin1Char('/') + ExtractImagePath(AFullFilename));
        QByteArray scratch;
        return Download(ExtractImageName(AFullFilename), scratch).Ok;
    } catch (const Exception&) {
        return false;
    }
}

TFTPCL::TResult TOnlineImageFTP::ListNames(QStringList& ANames) const
{
    return TFTPCL::ListNames(FServer, RemoteFolder(), ANames);
}

TFTPCL::TResult TOnlineImageFTP::Download(const QString& AFileName, QByteArray& AContent) const
{
    return TFTPCL::Download(FServer, RemoteFolder(), AFileName, AContent);
}

QImage TOnlineImageConverter::ConvertToBMP(const QByteArray& AContent, int AWidth, int AHeight, QString& AError) const
{
    QBuffer in;
    in.setData(AContent);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in, FFormat);
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        AError = reader.errorString();
        return QImage();
    }
    // The result has exactly the size asked for. Sizes below 1 become 1, as an image without width
    // or height is a null image and could not be painted on.
    QImage thumbnail(std::max(AWidth, 1), std::max(AHeight, 1), QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    // The picture is fitted and centred, the rest staying transparent: 400 by 200 in a 100 by 100
    // thumbnail becomes 100 by 50, drawn 25 down from the top. Smaller pictures are enlarged.
    const QImage scaled = picture.scaled(thumbnail.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&thumbnail);
    painter.drawImage((thumbnail.width() - scaled.width()) / 2, (thumbnail.height() - scaled.height()) / 2, scaled);
    return thumbnail;
}

QImage TOnlineImageHandler::ConvertImageToBMP(TOnlineImageFileType AFileType, const QByteArray& AContent, int AWidth,
                                              int AHeight, QString& AError) const
{
    switch (AFileType) {
    case oiJpg:
        return FJpg.ConvertToBMP(AContent, AWidth, AHeight, AError);
    case oiPng:
        return FPng.ConvertToBMP(AContent, AWidth, AHeight, AError);
    case oiGif:
        return FGif.ConvertToBMP(AContent, AWidth, AHeight, AError);
    case oiOther:
        // Other kinds give a null image and leave AError as it was.
        break;
    }
    return QImage();
}

TonlineImageList::TonlineImageList() : FFTP(std::make_unique<TOnlineImageFTP>()) {}

TonlineImageList::TonlineImageList(std::unique_ptr<TOnlineImageFTP> AFTP) : FFTP(std::move(AFTP)) {}

QImage TonlineImageList::Thumbnail(const QString& AName, TOnlineImageFileType AType, const QByteArray& AContent,
                                   int AWidth, int AHeight)
{
    QString error;
    // A null image is the one sign of failure; the reason goes into FErrors with the picture's
    // name, so callers need not report it again.
    QImage image = FHandler.ConvertImageToBMP(AType, AContent, AWidth, AHeight, error);
    // Not a picture, or one that cannot be read: listed as an error.
    if (image.isNull())
        FErrors << QStringLiteral("%1: %2").arg(AName, error);
    return image;
}

bool TonlineImageList::AddImage(const QString& AName, int AWidth, int AHeight, QByteArray& ABuffer)
{
    // True means "not missing", not "added": names with a space and files of other types are
    // passed over without a download. False comes only from a failed download, which LoadImages
    // counts.
    if (AName.contains(QLatin1Char(' ')))
        return true;
    const TOnlineImageFileType type = OnlineImageFileTypeOf(AName);
    if (type == oiOther)
        return true;
    const TFTPCL::TResult got = FFTP->Download(AName, ABuffer);
    if (!got.Ok) {
        if (OnMissingImage)
            OnMissingImage(AName);
        return false;
    }
    QImage image = Thumbnail(AName, type, ABuffer, AWidth, AHeight);
    if (image.isNull())
        return true; // listed as an error; the list goes on
    auto item = std::make_unique<TOnlineImageFile>(TOnlineImageFile{AName, type, std::move(image)});
    // Inserting at the lower bound keeps the list sorted whatever order the server lists its files
    // in.
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), AName, ByName);
    FItems.insert(at, std::move(item));
    return true;
}

void TonlineImageList::LoadImages(int AHotelNumber, TOnlineImageType AOnlineImageType, int AWidth, int AHeight)
{
    QByteArray buffer; // one buffer for every file of the run
    FItems.clear();
    FErrors.clear();
    FMissing = 0;
    try {
        FFTP->SetPath(AHotelNumber, AOnlineImageType);
        QStringList names;
        TFTPCL::TResult listed;
        listed.Ok = true;
        // SetPath has usually listed the folder already, which saves a second listing; the server
        // is asked again only after the fall back to the root.
        if (!FFTP->NamesOfCurrentFolder(names))
            listed = FFTP->ListNames(names);
        if (listed.Ok)
            FFileNames = names;
        else
            FErrors << listed.Error;
        if (OnImageListLoaded)
            OnImageListLoaded(int(FFileNames.size()));
        if (listed.Ok)
            for (const QString& name : FFileNames) {
                if (!AddImage(name, AWidth, AHeight, buffer))
                    ++FMissing;
                // Called for skipped and missing files as well, so a progress display can reach
                // the count given to OnImageListLoaded.
                if (OnImageLoaded)
                    OnImageLoaded();
                // A run with more than kMissingLimit failed downloads is given up instead of
                // trying each remaining file. What was loaded so far stays in the list.
                if (FMissing > kMissingLimit)
                    break;
            }
    } catch (const Exception& e) {
        FErrors << e.Message();
    }
    // The totals are reported after the catch, so they also arrive when the run ended in an
    // exception.
    if (FMissing > 0 && OnMissingImages)
        OnMissingImages(FMissing);
    if (!FErrors.isEmpty() && OnLoadError)
        OnLoadError(ErrorText());
}

std::unique_ptr<TOnlineImageFile> TonlineImageList::GetImageItem(const QString& AImagename, int AWidth, int AHeight)
{
    try {
        // The picture's folder stays the current one afterwards. The item goes to the caller alone
        // and is not put into the list.
        FFTP->SetPath(TOnlineImageFTP::ExtractImagePath(AImagename));
    } catch (const Exception& e) {
        FErrors << e.Message();
        return nullptr;
    }
    const QString name = TOnlineImageFTP::ExtractImageName(AImagename);
    const TOnlineImageFileType type = OnlineImageFileTypeOf(name);
    QByteArray content;
    // Gives null without an entry in FErrors, whereas a folder that cannot be opened or a picture
    // that cannot be read leaves one.
    if (type == oiOther || !FFTP->Download(name, content).Ok)
        return nullptr;
    QImage image = Thumbnail(name, type, content, AWidth, AHeight);
    if (image.isNull())
        return nullptr;
    if (OnImageLoaded)
        OnImageLoaded();
    return std::make_unique<TOnlineImageFile>(TOnlineImageFile{name, type, std::move(image)});
}

bool TonlineImageList::ImageExists(const QString& AFilename, int& AIndex) const
{
    const QString name = TOnlineImageFTP::ExtractImageName(AFilename);
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), name, ByName);
    // AIndex is set even when the name is absent, and is then the place where it would be
    // inserted: with "a.jpg" and "c.jpg" listed, "b.jpg" gives 1 and false. The folder part of
    // AFilename plays no part.
    AIndex = int(at - FItems.begin());
    return at != FItems.end() && (*at)->Filename == name;
}

void TonlineImageList::RemoveImageFromList(const QString& AFullFilename)
{
    int index = 0;
    // Takes the item out of memory only; the file on the server stays. The items behind it move
    // down by one index.
    if (ImageExists(AFullFilename, index))
        FItems.erase(FItems.begin() + index);
}

QString TonlineImageList::GetFullImageName(const QString& AFilename) const
{
    // Gives the name in the form the link rows hold, "h/k/a.jpg", or the bare name when the root
    // is current.
    const QString sub = SubFolder();
    return sub.isEmpty() ? AFilename : sub + QLatin1Char('/') + AFilename;
}

const TOnlineImageFile* TonlineImageList::CheckedItem(int AIndex) const
{
    // A negative index has to be refused before the cast to size_t, which would turn it into a
    // huge number.
    if (AIndex < 0 || AIndex >= Count())
        throw EOrvantaException(QStringLiteral("TonlineImageList"), QStringLiteral("Item"),
                                QStringLiteral("Index %1 is outside the list of %2").arg(AIndex).arg(Count()));
    return FItems[size_t(AIndex)].get();
}

QString TonlineImageList::GetFilename(int AIndex) const
{
    return CheckedItem(AIndex)->Filename;
}

TOnlineImageFileType TonlineImageList::GetFileType(int AIndex) const
{
    return CheckedItem(AIndex)->Filetype;
}

QString TonlineImageList::GetFullFilename(int AIndex) const
{
    return GetFullImageName(GetFilename(AIndex));
}

const TOnlineImageFile& TonlineImageList::Item(int AIndex) const
{
    // The reference lasts until the item is removed or LoadImages clears the list. Inserting other
    // items does not disturb it, as the list holds pointers.
    return *CheckedItem(AIndex);
}

} // namespace vendrix
