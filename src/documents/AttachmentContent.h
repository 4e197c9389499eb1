#pragma once
// The stored form of a document: one zlib stream (RFC 1950) at the default
// level, as every module of the suite writes and reads the Attachment blob, made
// and read piece by piece so that a document is never held twice. And the work
// files that documents are written to: a folder of the session's own, under a
// base name that a stored name cannot turn into another path.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace vendrix {

namespace TAttachmentContent {

// Compresses all that AIn holds from its start. Raises when AIn cannot be read.
QByteArray Compress(QIODevice& AIn);
QByteArray Compress(const QByteArray& ADocument);

// Inflates a stored blob into AOut. False when the blob is no whole zlib stream
// (damaged, cut short, or followed by other bytes); AOut may then hold a part,
// so a caller writes to a file only through a save that it can abandon.
// Raises when AOut refuses a write.
bool Inflate(const QByteArray& ABlob, QIODevice& AOut);
bool Inflate(const QByteArray& ABlob, QByteArray& ADocument);

// A stored name as a plain file name: control characters and ":" are dropped,
// only the part after the last "/" or "\" is kept, and a name of dots alone
// (or nothing) becomes "attachment".
QString SafeBaseName(const QString& AName);

// The folder of this session's work files (mode 0700, removed when the program
// ends), made at the first call; ends in "/".
QString WorkFolder();
// WorkFolder() + SafeBaseName(AName).
QString WorkFile(const QString& AName);

} // namespace TAttachmentContent

} // namespace vendrix
