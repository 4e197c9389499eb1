#pragma once
// A four-part version number (major.minor.build.revision) with the text it was
// read from: a program file's version or the database server's.

#include <QString>
#include <QtGlobal>

namespace vendrix {

struct TVersionNumber {
    quint16 V1 = 0; // major
    quint16 V2 = 0; // minor
    quint16 V3 = 0; // build
    quint16 V4 = 0; // revision
    QString Comments; // the whole version text
    QString SubVersionRevision;
};

} // namespace vendrix
