#pragma once
// The text of the connection settings file (UserID.sys): "[Section]" lines and
// "Name=Value" lines below them. A value is the whole text after the first "=",
// blanks around it removed; a value in double quotes is the text between them, so
// it may begin or end with blanks. ";" and "," inside a value are part of it (a
// password may hold either). Lines beginning with ";" or "#" are comments. Section
// and entry names are matched without regard to case.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace vendrix {

class TUserIdFile {
public:
    // The entries of a file's text; never raises (an unreadable line is skipped).
    static TUserIdFile Parse(const QByteArray& AText);
    // Reads and parses the file. Raises EOrvantaException "cannot read <file>:
    // <reason>" when it cannot be read, and refuses a file that is not a regular
    // file, that is owned by another user than the program's (or root), or that
    // group or others may change.
    static TUserIdFile Read(const QString& AFileName);

    // The value of "Section/Name", or ADefault when there is none.
    QString Value(const QString& AKey, const QString& ADefault = QString()) const;
    bool Contains(const QString& AKey) const;
    QString FileName() const { return FFileName; }

private:
    QHash<QString, QString> FValues; // "section/name" in lower case
    QString FFileName;
};

} // namespace vendrix
