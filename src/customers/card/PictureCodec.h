#pragma once
// The stored forms of a customer's picture: "JPEG", and "Z-BMP" (a bitmap file in
// a zlib stream). Kept apart from the card so the decoder can be fuzzed alone.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vendrix {

// The picture's bytes as stored under AImageType; a type other than "JPEG" or
// "Z-BMP" throws "Invalid image type <type>", bytes that do not decode (or a
// stream that inflates past kMaxPictureBytes) throw their own message.
QImage CardPictureFromBytes(const QString& AImageType, const QByteArray& ABytes);
// The bytes of APicture stored under AImageType (empty for a null picture).
QByteArray CardPictureToBytes(const QImage& APicture, const QString& AImageType);
// The largest bitmap a "Z-BMP" stream may inflate to.
constexpr qsizetype kMaxPictureBytes = 64 * 1024 * 1024;

} // namespace vendrix
