// CRC-32 of files and of data in memory: the published values, zlib's values, the
// block boundary of file reads and what a missing file reports.

#include "core/Checksum.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace vendrix {

namespace {

// Checks the CRC-32 functions against fixed values and against zlib, which ZlibCrc wraps as an
// independent reference. RandomBytes makes repeatable data, the fixture writes it to a temporary
// file, and OfFile collects the checksum, total and error code. The same bytes then go through the
// stream and file variants, and the results have to agree.
quint32 ZlibCrc(const QByteArray& AData)
{
    // The inner call with Z_NULL returns zlib's starting value, which the outer call continues
    // over the data.
    return static_cast<quint32>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(AData.constData()), uInt(AData.size())));
}

QByteArray RandomBytes(qsizetype ASize)
{
    QByteArray data(ASize, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(4711);
    for (char& c : data)
        c = char(generator.bounded(256));
    return data;
}

// The starting values are ones a successful read would not leave behind, so a field that was not
// written shows up.
struct FileCrc {
    quint32 Crc = 0xDEADBEEF;
    qint64 Total = -7;
    int Error = -1;
};

FileCrc OfFile(const QString& APath)
{
    FileCrc result;
    CRC32OfFile(APath, result.Crc, result.Total, result.Error);
    return result;
}

class Checksum : public ::testing::Test {
protected:
    QString Write(const QByteArray& AData)
    {
        // The counter gives each file its own name, so one test can write several. The file is
        // closed when Write returns, which puts the data on disk before it is read back.
        const QString path = FDir.filePath(QStringLiteral("f%1.bin").arg(++FCount));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AData);
        return path;
    }
    QTemporaryDir FDir;
    int FCount = 0;
};

} // namespace

TEST_F(Checksum, FileAndStreamGiveThePublishedAndZlibCrcOfTheSameBytes)
{
    struct Case {
        QByteArray Data;
        quint32 Expected;
    };
    // Three whole blocks and a short one of 5 bytes, so the last read of the file is partial.
    const QByteArray big = RandomBytes(3 * CRC32BlockSize + 5);
    const Case cases[] = {
        {"123456789", 0xCBF43926u}, // the published check value
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {"", 0u},
        {QByteArray(1, '\0'), 0xD202EF8Du},
        {big, ZlibCrc(big)},
    };
    for (const Case& c : cases) {
        // Started on wrong values on purpose: the CRC and error must be overwritten, and 99 must
        // survive.
        quint32 streamCrc = 1;
        qint64 total = 99;
        int error = -1;
        CRC32OfStream(c.Data, streamCrc, total, error);
        EXPECT_EQ(streamCrc, c.Expected) << c.Data.size();
        EXPECT_EQ(error, 0);
        EXPECT_EQ(total, 99) << "the stream variant leaves the total as it was";

        const FileCrc file = OfFile(Write(c.Data));
        EXPECT_EQ(file.Crc, c.Expected) << c.Data.size();
        EXPECT_EQ(file.Error, 0);
        EXPECT_EQ(file.Total, c.Data.size());
    }
}

TEST_F(Checksum, AFileOneByteLongerThanABlockIsReadInTwoBlocksAndEqualsTheStream)
{
    const QByteArray data = RandomBytes(CRC32BlockSize + 1);
    // Pins the block size at 32768, so that the data really is one byte over it.
    ASSERT_EQ(data.size(), 32769);
    quint32 streamCrc = 0;
    qint64 total = 0;
    int error = 0;
    CRC32OfStream(data, streamCrc, total, error);
    const FileCrc file = OfFile(Write(data));
    EXPECT_EQ(file.Crc, streamCrc);
    EXPECT_EQ(file.Crc, ZlibCrc(data));
    EXPECT_EQ(file.Total, 32769);
}

TEST_F(Checksum, UpdatingInPiecesEqualsOnePass)
{
    const QByteArray data = RandomBytes(1000);
    // CRC32Update works on the raw register: the caller starts it with all bits set and inverts it
    // at the end. The pieces of 1, 0, 998 and 1 bytes add up to 1000, and the empty one must leave
    // the register unchanged.
    quint32 reg = 0xFFFFFFFFu;
    CRC32Update(data.constData(), 1, reg);
    CRC32Update(data.constData() + 1, 0, reg);
    CRC32Update(data.constData() + 1, 998, reg);
    CRC32Update(data.constData() + 999, 1, reg);
    EXPECT_EQ(~reg, ZlibCrc(data));
}

TEST_F(Checksum, AMissingFileGivesAnErrorCodeCrcZeroAndLeavesTheTotal)
{
    const FileCrc missing = OfFile(FDir.filePath(QStringLiteral("nowhere.bin")));
    EXPECT_NE(missing.Error, 0);
    EXPECT_EQ(missing.Crc, 0u);
    EXPECT_EQ(missing.Total, -7) << "untouched";

    // The total tells the two failures apart: it becomes 0 for the folder, but keeps its -7 for
    // the file that does not exist.
    const FileCrc folder = OfFile(FDir.path());
    EXPECT_NE(folder.Error, 0) << "a folder opens but cannot be read";
    EXPECT_EQ(folder.Total, 0);
}

} // namespace vendrix
