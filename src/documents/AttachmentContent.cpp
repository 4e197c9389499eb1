/*
 * Packs documents into zlib streams and unpacks them again, and gives stored names a path in a
 * work folder. Both Compress forms set up a z_stream and feed it through DeflatePiece, which grows
 * the output as needed; both Inflate forms run their own loop and accept a blob only when its
 * stream ends exactly at the last byte. Failures of zlib's start or of a device raise through
 * Fail, while bad content in a blob is a false result. WorkFile joins the folder, made once and
 * shared by later calls, with the cleaned base name.
 */
#include "documents/AttachmentContent.h"

#include "core/OrvantaException.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>
#include <memory>
#include <zlib.h>

namespace vendrix {

namespace TAttachmentContent {

namespace {

// 262144 bytes: the size of one read or write step, and the least amount by which a full output
// buffer grows.
constexpr qint64 kPiece = 256 * 1024;

[[noreturn]] void Fail(const QString& AMethod, const QString& AMessage)
{
    throw EOrvantaException(QStringLiteral("TAttachmentContent"), AMethod, AMessage);
}

// Runs deflate over one piece of input; the output grows only where the bound
// reserved at the start was too small (a device of unknown size).
void DeflatePiece(z_stream& AZ, QByteArray& AOut, int AFlush)
{
    // One call of deflate may not take all input or give all output, so the loop goes on until the
    // input is used up, or, with Z_FINISH, until zlib reports the end of the stream. An output
    // that starts without a reserve first gets 0 * 2 + 262144 bytes, and later grows to more than
    // double.
    do {
        if (AOut.capacity() - AOut.size() < 64)
            AOut.reserve(AOut.capacity() * 2 + kPiece);
        const qsizetype before = AOut.size();
        const qsizetype room = AOut.capacity() - before;
        // The array is stretched over its whole capacity so that deflate can write into it, and
        // cut back below to the bytes really made. Between the two resizes its tail holds no valid
        // data.
        AOut.resize(AOut.capacity());
        AZ.next_out = reinterpret_cast<Bytef*>(AOut.data() + before);
        // avail_out is narrower than qsizetype, so a very large room is offered in parts.
        AZ.avail_out = uInt(std::min<qsizetype>(room, std::numeric_limits<uInt>::max()));
        const uInt offered = AZ.avail_out;
        const int rc = deflate(&AZ, AFlush);
        AOut.resize(before + qsizetype(offered - AZ.avail_out));
        if (rc == Z_STREAM_ERROR)
            Fail(QStringLiteral("Compress"), QStringLiteral("zlib refused the document"));
        // Without Z_FINISH zlib may still hold output back when the input is used up; the later
        // call with Z_FINISH brings it out.
        if (AFlush == Z_FINISH ? rc == Z_STREAM_END : AZ.avail_in == 0)
            return;
    } while (true);
}

} // namespace

QByteArray Compress(QIODevice& AIn)
{
    if (!AIn.isOpen() || !AIn.isReadable())
        Fail(QStringLiteral("Compress"), QStringLiteral("the document is not open for reading"));
    // A device that can seek is read from its start wherever it stood; a sequential one is read
    // from where it is.
    if (!AIn.isSequential() && !AIn.seek(0))
        Fail(QStringLiteral("Compress"), AIn.errorString());
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
        Fail(QStringLiteral("Compress"), QStringLiteral("zlib could not start"));
    // Declared after z, so deflateEnd runs before z goes, on the normal return and when Fail
    // throws.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, &deflateEnd);
    QByteArray out;
    if (!AIn.isSequential())
        out.reserve(qsizetype(deflateBound(&z, uLong(AIn.size()))));
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 got = AIn.read(piece.data(), kPiece);
        if (got < 0)
            Fail(QStringLiteral("Compress"), AIn.errorString());
        z.next_in = reinterpret_cast<Bytef*>(piece.data());
        z.avail_in = uInt(got);
        // An empty document gives got == 0 at once and still passes through Z_FINISH, so the
        // result is a whole stream of no content.
        const bool last = got == 0 || AIn.atEnd();
        DeflatePiece(z, out, last ? Z_FINISH : Z_NO_FLUSH);
        if (last)
            break;
    }
    return out;
}

QByteArray Compress(const QByteArray& ADocument)
{
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
        Fail(QStringLiteral("Compress"), QStringLiteral("zlib could not start"));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, &deflateEnd);
    QByteArray out;
    // The bound covers the whole document in one Z_FINISH call, so DeflatePiece rarely has to grow
    // the output. It needs the stream already started by deflateInit.
    out.reserve(qsizetype(deflateBound(&z, uLong(ADocument.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ADocument.constData()));
    z.avail_in = uInt(ADocument.size());
    DeflatePiece(z, out, Z_FINISH);
    return out;
}

bool Inflate(const QByteArray& ABlob, QIODevice& AOut)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        Fail(QStringLiteral("Inflate"), QStringLiteral("zlib could not start"));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, &inflateEnd);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ABlob.constData()));
    z.avail_in = uInt(ABlob.size());
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(piece.data());
        z.avail_out = uInt(kPiece);
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            return false; // damaged data, or no progress (cut short)
        // Example: with 1000 bytes of room left in the piece, made is 262144 - 1000 = 261144.
        const qint64 made = kPiece - qint64(z.avail_out);
        if (made > 0 && AOut.write(piece.constData(), made) != made)
            Fail(QStringLiteral("Inflate"), AOut.errorString());
        if (rc == Z_STREAM_END)
            return z.avail_in == 0; // other bytes after the stream: not a stored document
        // Used-up input alone is no failure, since zlib may still hold output for a next round;
        // only no input and no output together mean a stream that was cut short.
        if (z.avail_in == 0 && made == 0)
            return false;
    }
}

bool Inflate(const QByteArray& ABlob, QByteArray& ADocument)
{
    ADocument.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        Fail(QStringLiteral("Inflate"), QStringLiteral("zlib could not start"));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, &inflateEnd);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ABlob.constData()));
    z.avail_in = uInt(ABlob.size());
    // The same loop as above, but inflating straight into the document's own tail: it grows by one
    // piece, then shrinks to what was made. On a false result ADocument keeps the part inflated so
    // far.
    for (;;) {
        const qsizetype before = ADocument.size();
        ADocument.resize(before + kPiece);
        z.next_out = reinterpret_cast<Bytef*>(ADocument.data() + before);
        z.avail_out = uInt(kPiece);
        const int rc = inflate(&z, Z_NO_FLUSH);
        ADocument.resize(before + qsizetype(kPiece - z.avail_out));
        if (rc != Z_OK && rc != Z_STREAM_END)
            return false;
        if (rc == Z_STREAM_END)
            return z.avail_in == 0;
        if (z.avail_in == 0 && ADocument.size() == before)
            return false;
    }
}

QString SafeBaseName(const QString& AName)
{
    QString name;
    name.reserve(AName.size());
    // Example: "C:\docs\a.pdf" loses the colon, is cleared at each backslash and ends as "a.pdf".
    for (const QChar c : AName) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QLatin1Char(':'))
            continue;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            name.clear(); // only the last part names the file
        else
            name += c;
    }
    name = name.trimmed();
    // Stays true for an empty name too, so "docs/" and ".." both give "attachment" and never the
    // folder itself or its parent.
    bool dotsOnly = true;
    for (const QChar c : std::as_const(name))
        dotsOnly = dotsOnly && c == QLatin1Char('.');
    return dotsOnly ? QStringLiteral("attachment") : name;
}

QString WorkFolder()
{
    // The lambda runs once. If it throws, the static stays unset and the next call tries again.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vendrix-documents-XXXXXX"));
        if (!made->isValid())
            Fail(QStringLiteral("WorkFolder"), made->errorString());
        return made;
    }();
    return folder->path() + QLatin1Char('/');
}

QString WorkFile(const QString& AName)
{
    // Names that differ only in their folder part, such as "a/x.pdf" and "b/x.pdf", share one work
    // file.
    return WorkFolder() + SafeBaseName(AName);
}

} // namespace TAttachmentContent

} // namespace vendrix
