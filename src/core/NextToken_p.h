#pragma once
// Private to the core helpers: takes the leading token off a text, the way the
// separated-list readings of the e-mail and number-list checks need it. No quoting;
// an empty token (two separators in a row) comes back like the end of the text.

#include <QChar>
#include <QString>

namespace CoreDetail {

inline QString NextToken(QString& s, QChar separator)
{
    const qsizetype at = s.indexOf(separator);
    if (at < 0) {
        QString token = s;
        s.clear();
        return token;
    }
    QString token = s.left(at);
    s.remove(0, at + 1);
    return token;
}

} // namespace CoreDetail
