/*
 * Computes CRC-32 values with zlib and SHA-256 digests with Qt. The stream and file functions
 * start a raw register at all ones, pass it through CRC32Update and complement it at the end.
 * Empty content therefore yields a CRC of 0.
 */
#include "core/Checksum.h"

#include "core/OrvantaException.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zlib.h>

namespace vendrix {

void CRC32Update(const void* ABuffer, qint64 ACount, quint32& ACrc)
{
    // zlib's crc32 presets and complements on its own; the register handed in is
    // the raw one, so complement on the way in and out.
    uLong crc = ~ACrc & 0xFFFFFFFFu;
    const auto* p = static_cast<const Bytef*>(ABuffer);
    while (ACount > 0) {
        // zlib takes the length as uInt.
        const uInt chunk = static_cast<uInt>(std::min<qint64>(ACount, qint64(1) << 30));
        crc = crc32(crc, p, chunk);
        p += chunk;
        ACount -= chunk;
    }
    ACrc = ~static_cast<quint32>(crc);
}

void CRC32OfStream(QByteArrayView AStream, quint32& ACrc, qint64& ATotal, int& AErrorCode)
{
    Q_UNUSED(ATotal)
    AErrorCode = 0;
    quint32 reg = 0xFFFFFFFFu;
    if (!AStream.isEmpty())
        CRC32Update(AStream.data(), AStream.size(), reg);
    ACrc = ~reg;
}

void CRC32OfFile(const QString& AFileName, quint32& ACrc, qint64& ATotal, int& AErrorCode)
{
    quint32 reg = 0xFFFFFFFFu;
    const int fd = ::open(QFile::encodeName(AFileName).constData(), O_RDONLY | O_CLOEXEC);
    // errno is saved at once, before a later call can change it.
    AErrorCode = fd < 0 ? errno : 0;
    if (fd >= 0) {
        ATotal = 0;
        const auto buffer = std::make_unique<char[]>(CRC32BlockSize);
        for (;;) {
            const ssize_t n = ::read(fd, buffer.get(), CRC32BlockSize);
            // A read interrupted by a signal has failed without delivering data and is simply
            // repeated.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                AErrorCode = errno;
                break;
            }
            if (n == 0)
                break;
            CRC32Update(buffer.get(), n, reg);
            ATotal += n;
        }
        // When closing fails, the exception leaves ACrc unassigned, though ATotal is already set.
        if (::close(fd) != 0)
            throw EOrvantaException(QString(), QString(),
                                    QStringLiteral("CRC32OfFile: the file %1 could not be closed: %2")
                                        .arg(AFileName, QString::fromLocal8Bit(std::strerror(errno))));
    }
    ACrc = ~reg;
}

QString Sha256Hex(QByteArrayView AContent)
{
    return QString::fromLatin1(QCryptographicHash::hash(AContent, QCryptographicHash::Sha256).toHex());
}

} // namespace vendrix
