#pragma once
// The client side of the online picture store: the pictures the online booking
// engine shows live as files on the picture store's server, one folder per hotel and
// picture kind below the store's root path (hsOnlineImagesPath). TOnlineImageFTP
// resolves those folders and asks the server, TonlineImageList downloads a
// folder's pictures as thumbnails kept sorted by file name, TOnlineImageHandler
// turns a downloaded JPEG, PNG or GIF file into a thumbnail.
//
// The server is the picture store of the key file (messaging/MailCL.h: FTP with TLS
// or SFTP, the password enciphered), at the host hsOnlineImagesServer names when
// set; there is no plain FTP. Each operation is one transfer of its own, so there is
// no connection to keep open or close.

#include "core/net/FTPCL.h"
#include "messaging/OnlineImageTL.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

enum TOnlineImageFileType { oiJpg, oiPng, oiGif, oiOther };

// The kind of a file from its extension, compared in lower case.
TOnlineImageFileType OnlineImageFileTypeOf(const QString& AFileName);

// One downloaded picture.
struct TOnlineImageFile {
    QString Filename; // without its folder
    TOnlineImageFileType Filetype = oiOther;
    QImage Image;
};

class TOnlineImageFTP {
public:
    // The store's server and login; raises "Cannot connect to Image server" when
    // no store is set up or its password is not stored enciphered.
    TOnlineImageFTP();
    // The same on a server given outright (its password in the clear).
    explicit TOnlineImageFTP(const TFTPCL::TServer& AServer);

    void InitConnection();
    // hsOnlineImagesPath with a "/" in front and at the end; empty when unset.
    static QString RootPath();
    static QString RootPath(const QString& ASetting);
    // The hotel's folder, and the hotel's folder of a kind ("%s/%s").
    static QString GetSubFolderPath(int AHotelNumber);
    static QString GetSubFolderPath(int AHotelNumber, TOnlineImageType AOnlineImageType);
    // Makes root + APath the current folder; raises "No image path defined in
    // HotelSetup" without a root and "Change directory failed: #13..." when the
    // server has no such folder.
    void SetPath(const QString& APath);
    // Makes the hotel's folder of the kind current (SubFolder), or the root with an
    // empty SubFolder when the server has no such folder.
    void SetPath(int AHotelNumber, TOnlineImageType AOnlineImageType);
    static QString ExtractImageName(const QString& AFullFilename);
    static QString ExtractImagePath(const QString& AFullFilename);
    // Whether the file (a path below the root) is on the server; any failure is
    // false.
    bool ImageExists(const QString& AFullFilename);

    // The names of the current folder's files; the content of one of them.
    TFTPCL::TResult ListNames(QStringList& ANames) const;
    // The names SetPath read when it made the current folder current, which
    // saves listing it again; false when it read none (the root taken for a
    // missing hotel folder).
    bool NamesOfCurrentFolder(QStringList& ANames) const;
    TFTPCL::TResult Download(const QString& AFileName, QByteArray& AContent) const;

    const TFTPCL::TServer& Server() const { return FServer; }
    const QString& SubFolder() const { return FSubFolder; }
    const QString& CurrentPath() const { return FCurrent; }

private:
    // The current folder as the server names it (relative to the login folder).
    QString RemoteFolder() const;

    TFTPCL::TServer FServer;
    QString FSubFolder;
    QString FCurrent;
    QStringList FCurrentNames;
    bool FCurrentNamesRead = false;
};

class TOnlineImageConverter {
public:
    explicit TOnlineImageConverter(const char* AFormat) : FFormat(AFormat) {}
    virtual ~TOnlineImageConverter() = default;
    // The picture in AContent drawn into a bitmap of exactly AWidth × AHeight, its
    // aspect kept and the rest transparent; a null image when it cannot be read
    // (AError says why).
    QImage ConvertToBMP(const QByteArray& AContent, int AWidth, int AHeight, QString& AError) const;

private:
    const char* FFormat;
};

class TOnlineJpgConverter : public TOnlineImageConverter {
public:
    TOnlineJpgConverter() : TOnlineImageConverter("jpeg") {}
};

class TOnlinePngConverter : public TOnlineImageConverter {
public:
    TOnlinePngConverter() : TOnlineImageConverter("png") {}
};

class TOnlineGifConverter : public TOnlineImageConverter {
public:
    TOnlineGifConverter() : TOnlineImageConverter("gif") {}
};

class TOnlineImageHandler {
public:
    // The converter of the type's format; a null image for oiOther.
    QImage ConvertImageToBMP(TOnlineImageFileType AFileType, const QByteArray& AContent, int AWidth, int AHeight,
                             QString& AError) const;

private:
    TOnlineJpgConverter FJpg;
    TOnlinePngConverter FPng;
    TOnlineGifConverter FGif;
};

class TonlineImageList {
public:
    // Loading stops once more files than this were missing.
    static constexpr int kMissingLimit = 3;

    TonlineImageList();
    explicit TonlineImageList(std::unique_ptr<TOnlineImageFTP> AFTP);

    // The hotel's pictures of the kind as thumbnails of AWidth × AHeight.
    void LoadImages(int AHotelNumber, TOnlineImageType AOnlineImageType, int AWidth, int AHeight);
    // One picture by its name below the root (folder part and file part), or
    // nothing.
    std::unique_ptr<TOnlineImageFile> GetImageItem(const QString& AImagename, int AWidth, int AHeight);
    // Whether the file part of AFilename is in the list, and where.
    bool ImageExists(const QString& AFilename, int& AIndex) const;
    void RemoveImageFromList(const QString& AFullFilename);
    QString GetFullImageName(const QString& AFilename) const;
    // The item's file name, kind and name with the folder; an index outside the
    // list raises.
    QString GetFilename(int AIndex) const;
    TOnlineImageFileType GetFileType(int AIndex) const;
    QString GetFullFilename(int AIndex) const;
    const TOnlineImageFile& Item(int AIndex) const;
    int Count() const { return int(FItems.size()); }

    QString SubFolder() const { return FFTP->SubFolder(); }
    QString ErrorText() const { return FErrors.join(QLatin1Char('\n')); }
    const QStringList& Errors() const { return FErrors; }
    const QStringList& FileNames() const { return FFileNames; }
    TOnlineImageFTP& FTP() { return *FFTP; }

    std::function<void()> OnImageLoaded;
    std::function<void(int)> OnImageListLoaded;
    std::function<void(int)> OnMissingImages;
    std::function<void(const QString&)> OnMissingImage;
    std::function<void(const QString&)> OnLoadError;

private:
    // Adds one picture of the current folder; False when its file was missing.
    bool AddImage(const QString& AName, int AWidth, int AHeight, QByteArray& ABuffer);
    // The file's thumbnail, or a null image with the reason in the error list.
    QImage Thumbnail(const QString& AName, TOnlineImageFileType AType, const QByteArray& AContent, int AWidth,
                     int AHeight);
    const TOnlineImageFile* CheckedItem(int AIndex) const;

    std::vector<std::unique_ptr<TOnlineImageFile>> FItems;
    QStringList FFileNames;
    QStringList FErrors;
    std::unique_ptr<TOnlineImageFTP> FFTP;
    TOnlineImageHandler FHandler;
    int FMissing = 0;
};

} // namespace vendrix
