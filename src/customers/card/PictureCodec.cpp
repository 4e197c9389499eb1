/*
 * Turns a customer's picture from its stored bytes into a QImage and back. JPEG goes straight
 * through Qt's reader and writer, while Z-BMP has a zlib layer around a bitmap file: reading
 * inflates and then decodes, writing encodes and then deflates. Both reading steps are held to
 * kMaxPictureBytes, and failures leave as an Exception with a translated message.
 */
#include "customers/card/PictureCodec.h"

#include "core/OrvantaException.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <zlib.h>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFrmPictureImport", AText);
}

[[noreturn]] void InvalidType(const QString& AImageType)
{
    throw Exception(Tr("Invalid image type ") + AImageType);
}

QImage Decode(const QByteArray& ABytes, const char* AFormat)
{
    QBuffer buffer;
    buffer.setData(ABytes);
    QImageReader reader(&buffer, AFormat);
    // A file's header may claim any size: refuse what would not fit the cap.
    if (reader.canRead()) {
        const QSize size = reader.size();
        // The sides are multiplied in 64 bits because two ints could overflow. At four bytes a
        // pixel, 4096 by 4096 makes exactly 67108864 bytes and passes, 4097 by 4096 is refused.
        if (size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxPictureBytes)
            throw Exception(Tr("The picture is too large."));
    }
    // The size a header claims is not always the size its reader then makes
    // (a GIF's screen against its frame): the reader may not make a larger one,
    // and what it made is measured again.
    reader.setAllocationLimit(int(kMaxPictureBytes / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull())
        throw Exception(Tr("The picture could not be read: %1").arg(reader.errorString()));
    if (image.sizeInBytes() > kMaxPictureBytes)
        throw Exception(Tr("The picture is too large."));
    return image;
}

QByteArray Encode(const QImage& APicture, const char* AFormat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, AFormat);
    if (!writer.write(APicture))
        throw Exception(Tr("The picture could not be written: %1").arg(writer.errorString()));
    return bytes;
}

// Collects the output 64 KB at a time, since the stream does not tell its full size beforehand.
// The cap is checked after each piece, so the output passes it by one piece at most. Each throw
// inside the loop is preceded by inflateEnd, which frees zlib's state.
QByteArray Inflate(const QByteArray& AStream)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw Exception(Tr("The picture could not be read: %1").arg(QStringLiteral("zlib")));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AStream.constData()));
    z.avail_in = static_cast<uInt>(AStream.size());
    QByteArray out;
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof(chunk);
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            throw Exception(Tr("The picture could not be read: %1").arg(QStringLiteral("zlib")));
        }
        out.append(chunk, qsizetype(sizeof(chunk) - z.avail_out));
        if (out.size() > kMaxPictureBytes) {
            inflateEnd(&z);
            throw Exception(Tr("The picture is too large."));
        }
        // A chunk with room left and no input left means nothing more can come. A full chunk may
        // still have output waiting inside zlib, so then the loop goes round again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            // The stream ends before its end mark.
            inflateEnd(&z);
            throw Exception(Tr("The picture could not be read: %1").arg(QStringLiteral("zlib")));
        }
    }
    inflateEnd(&z);
    return out;
}

QByteArray Deflate(const QByteArray& AData)
{
    // compressBound gives the worst case for this length, so the buffer cannot be too small;
    // compress2 then puts the real length into size, and the array is cut to it.
    uLongf size = compressBound(static_cast<uLong>(AData.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(AData.constData()),
                  static_cast<uLong>(AData.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw Exception(Tr("The picture could not be written: %1").arg(QStringLiteral("zlib")));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace

QImage CardPictureFromBytes(const QString& AImageType, const QByteArray& ABytes)
{
    if (AImageType == QLatin1String("JPEG"))
        return Decode(ABytes, "JPEG");
    if (AImageType == QLatin1String("Z-BMP"))
        return Decode(Inflate(ABytes), "BMP");
    InvalidType(AImageType);
}

QByteArray CardPictureToBytes(const QImage& APicture, const QString& AImageType)
{
    // The type is checked before the picture, so an unknown type throws even when there is no
    // picture to store.
    if (AImageType != QLatin1String("JPEG") && AImageType != QLatin1String("Z-BMP"))
        InvalidType(AImageType);
    if (APicture.isNull())
        return {};
    if (AImageType == QLatin1String("JPEG"))
        return Encode(APicture, "JPEG");
    return Deflate(Encode(APicture, "BMP"));
}

} // namespace vendrix
