/*
 * Reads a settings file of sections and name=value lines into a map and looks values up in it.
 * Read opens the file, checks the open descriptor, loads the text and hands it to Parse, which can
 * also be used alone on text in memory. Keys have the form "section/name" in lower case, and Value
 * and Contains lower the key they are given to match. Lines that Parse cannot use are skipped,
 * while a file that cannot be read or is refused raises an exception.
 */
#include "data/UserIdFile.h"

#include "core/OrvantaException.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TUserIdFile");

// Strips spaces and tabs only, so a carriage return stays and is handled in Parse. For a text of
// blanks begin meets end and the result is empty.
QString Blanks(const QString& AText)
{
    qsizetype begin = 0;
    qsizetype end = AText.size();
    while (begin < end && (AText[begin] == QLatin1Char(' ') || AText[begin] == QLatin1Char('\t')))
        ++begin;
    while (end > begin && (AText[end - 1] == QLatin1Char(' ') || AText[end - 1] == QLatin1Char('\t')))
        --end;
    return AText.mid(begin, end - begin);
}

[[noreturn]] void CannotRead(const QString& AFileName, const QString& AReason)
{
    throw EOrvantaException(kClass, QStringLiteral("Read"), QStringLiteral("cannot read %1: %2").arg(AFileName, AReason));
}

} // namespace

TUserIdFile TUserIdFile::Parse(const QByteArray& AText)
{
    TUserIdFile file;
    QByteArray text = AText;
    // A UTF-8 byte order mark would otherwise stick to the first line and hide a '[' or a comment
    // sign there.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QString section;
    for (const QByteArray& raw : text.split('\n')) {
        QString line = Blanks(QString::fromUtf8(raw));
        // Blanks may stand before the carriage return, so the line is stripped again: "a=1 \r"
        // becomes "a=1".
        if (line.endsWith(QLatin1Char('\r')))
            line = Blanks(line.chopped(1));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close > 0)
                section = Blanks(line.mid(1, close - 1)).toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The first '=' divides the line, so "a=b=c" gives a the value "b=c"; a line without a
        // name is skipped.
        if (eq <= 0)
            continue;
        const QString name = Blanks(line.left(eq)).toLower();
        if (name.isEmpty())
            continue;
        QString value = Blanks(line.mid(eq + 1));
        // One pair of quotes is removed after the stripping, which lets a value keep blanks at its
        // ends. The size test keeps a lone quote as it is.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // "User = x" under "[Login]" is stored as "login/user"; an entry before the first section
        // gets "/user".
        file.FValues.insert(section + QLatin1Char('/') + name, value);
    }
    return file;
}

TUserIdFile TUserIdFile::Read(const QString& AFileName)
{
    const QByteArray path = QFile::encodeName(AFileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        CannotRead(AFileName, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may change errno, so the reason is saved first.
        const int error = errno;
        ::close(fd);
        CannotRead(AFileName, QString::fromLocal8Bit(std::strerror(error)));
    }
    // The checks use the open descriptor, not the path, so they hold for the very file that is
    // read below even if the path is replaced meanwhile. The first rule that fails gives the
    // reason.
    QString refusal;
    if (!S_ISREG(st.st_mode))
        refusal = QStringLiteral("not a regular file");
    else if (st.st_uid != ::geteuid() && st.st_uid != 0)
        refusal = QStringLiteral("owned by another user (uid %1)").arg(st.st_uid);
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        refusal = QStringLiteral("other users may change it (mode %1); chmod go-w").arg(st.st_mode & 0777, 4, 8, QLatin1Char('0'));
    else if (st.st_size > 1024 * 1024)
        refusal = QStringLiteral("larger than 1 MB");
    if (!refusal.isEmpty()) {
        ::close(fd);
        CannotRead(AFileName, refusal);
    }
    QFile file;
    // Once opened, the QFile owns the descriptor and closes it when it goes out of scope, also
    // when the read below raises.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        CannotRead(AFileName, file.errorString());
    const QByteArray text = file.readAll();
    // readAll reports no failure itself; without this test a failed read would pass for an empty
    // or shorter file.
    if (file.error() != QFileDevice::NoError)
        CannotRead(AFileName, file.errorString());
    TUserIdFile result = Parse(text);
    result.FFileName = AFileName;
    return result;
}

QString TUserIdFile::Value(const QString& AKey, const QString& ADefault) const
{
    const auto it = FValues.constFind(AKey.toLower());
    // The default serves only a missing key: an entry "name=" gives its empty value.
    return it == FValues.constEnd() ? ADefault : *it;
}

bool TUserIdFile::Contains(const QString& AKey) const
{
    return FValues.contains(AKey.toLower());
}

} // namespace vendrix
