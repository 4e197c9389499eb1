#pragma once
// CRC-32 of files and of data held in memory: the standard checksum of IEEE 802.3
// (reflected polynomial 0xEDB88320, register preset to all ones, the final value
// complemented), as zlib computes it. The language switch compares a language
// file with the translation the program carries by these checksums.

#include <QByteArrayView>
#include <QString>

namespace vendrix {

// Bytes a file is read in.
constexpr qint64 CRC32BlockSize = 32768;

// Folds ACount bytes of ABuffer into the running register ACrc (not complemented:
// start with 0xFFFFFFFF, complement when done). ACount of 0 or less leaves it.
void CRC32Update(const void* ABuffer, qint64 ACount, quint32& ACrc);

// The CRC of data held in memory. AErrorCode is always 0; ATotal is left as it is
// (the file variant counts bytes, this one has nothing to count).
void CRC32OfStream(QByteArrayView AStream, quint32& ACrc, qint64& ATotal, int& AErrorCode);

// The CRC of a file, read in blocks of CRC32BlockSize bytes. AErrorCode is the
// system's error number of opening (ACrc 0 and ATotal untouched then) or of the
// first failing read (the blocks before it are counted); ATotal is the number of
// bytes folded in. A file that cannot be closed raises EOrvantaException.
void CRC32OfFile(const QString& AFileName, quint32& ACrc, qint64& ATotal, int& AErrorCode);

// The SHA-256 of the bytes as 64 lower-case hex digits: how an imported file's
// content is recognised when it comes again.
QString Sha256Hex(QByteArrayView AContent);

} // namespace vendrix
