/*
 * Turns picture kinds and picture file types into folder names, captions and extensions through
 * two constant tables indexed by number. Kind checks the range for folder and caption, so an
 * unknown kind behaves like oitNone. The hotel folder uses no table: it is built from the hotel's
 * name. Nothing here keeps state.
 */
#include "messaging/OnlineImageTL.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vendrix {

namespace {

struct TImageKind {
    const char* Folder;
    const char* Caption;
};

// The enum value is the index, so the rows must stay in the order of TOnlineImageType. The macro
// only marks a caption for translation; OnlineImageCaption looks it up later under the same
// context name.
constexpr TImageKind kKinds[] = {
    {"", ""},
    {"Hotelpictures", QT_TRANSLATE_NOOP("TOnlineImageType", "Hotel")},
    {"RoomtypePictures", QT_TRANSLATE_NOOP("TOnlineImageType", "Room")},
    {"HallTypePictures", QT_TRANSLATE_NOOP("TOnlineImageType", "Hall")},
    {"ProductPictures", QT_TRANSLATE_NOOP("TOnlineImageType", "Product")},
    {"WarePictures", QT_TRANSLATE_NOOP("TOnlineImageType", "Ware")},
    {"SMTPMailPictures", QT_TRANSLATE_NOOP("TOnlineImageType", "SMTP Mail")},
    {"SMTPMailSignatures", QT_TRANSLATE_NOOP("TOnlineImageType", "SMTP Signature")},
};

constexpr const char* kExtensions[kOnlineImageFileTypeCount] = {".jpg", ".png", ".gif", "*"};

const TImageKind& Kind(TOnlineImageType AType)
{
    const int index = int(AType);
    return index >= 0 && index < int(std::size(kKinds)) ? kKinds[index] : kKinds[0];
}

} // namespace

QString OnlineImageFolderName(TOnlineImageType AType)
{
    return QString::fromLatin1(Kind(AType).Folder);
}

QString OnlineImageHotelFolder(const QString& AHotelName)
{
    QString folder = AHotelName;
    folder.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Comes after the blanks are replaced, so "DEMO Strand" loses its mark as well: first
    // "DEMO_Strand", then "Strand".
    folder.remove(QStringLiteral("DEMO_"));
    for (QChar& c : folder)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return folder;
}

QString OnlineImageCaption(TOnlineImageType AType)
{
    const char* caption = Kind(AType).Caption;
    return *caption ? QCoreApplication::translate("TOnlineImageType", caption) : QString();
}

QString OnlineImageFileExtension(int AIndex)
{
    return AIndex >= 0 && AIndex < kOnlineImageFileTypeCount ? QString::fromLatin1(kExtensions[AIndex]) : QString();
}

int OnlineImageFileType(const QString& AFileName)
{
    const QString suffix = QFileInfo(AFileName).suffix().toLower();
    // The last entry "*" is left out of the comparison and serves as the answer when nothing
    // matches: "Photo.PNG" gives 1, "photo.jpeg" gives 3.
    for (int i = 0; i < kOnlineImageFileTypeCount - 1; ++i)
        if (QLatin1Char('.') + suffix == QLatin1String(kExtensions[i]))
            return i;
    return kOnlineImageFileTypeCount - 1;
}

} // namespace vendrix
