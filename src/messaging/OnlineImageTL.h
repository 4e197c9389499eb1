#pragma once
// The kinds of pictures kept in the online picture store, each in a folder of its
// own below the hotel's folder, and the picture file types.

#include <QString>

namespace vendrix {

enum TOnlineImageType {
    oitNone,
    oitHotel,
    oitRoomType,
    oitHallType,
    oitProduct,
    oitWare,
    oitSMTPMails,
    oitSMPTSignature,
};

// The kind's folder in the store ("Hotelpictures", ...); empty for oitNone.
QString OnlineImageFolderName(TOnlineImageType AType);
// A hotel's folder in the store from its name: blanks as "_", "DEMO_" taken out,
// and every character but letters, digits, "_" and "-" as "_", so that no "/",
// ".." or control character reaches the server.
QString OnlineImageHotelFolder(const QString& AHotelName);
// The kind's caption, translated ("Hotel", "Room", ...); empty for oitNone.
QString OnlineImageCaption(TOnlineImageType AType);

// The picture file extensions ".jpg", ".png", ".gif" and "*", which stands for
// any other one.
inline constexpr int kOnlineImageFileTypeCount = 4;
QString OnlineImageFileExtension(int AIndex);
// The index of a file's extension in that list (compared in lower case); the
// last index when none matches.
int OnlineImageFileType(const QString& AFileName);

} // namespace vendrix
