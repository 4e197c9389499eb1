/*
 * Replaces the marked picture address in a merged mail body with an HTML image by plain text
 * search, one marker pair per call.
 */
#include "messaging/MailBodyMerge.h"

namespace vendrix {

QString ReplaceImageMarker(const QString& AHtml)
{
    static const QString first = QStringLiteral("Mark1");
    static const QString last = QStringLiteral("Mark2");
    const qsizetype start = AHtml.indexOf(first);
    if (start < 0)
        return AHtml;
    const qsizetype end = AHtml.indexOf(last, start + first.size());
    if (end < 0)
        return AHtml;
    const qsizetype from = start + first.size() + 1;
    // With "Mark1(a)Mark2" at position 0, from is 6 and end is 8, so "a" is taken; fewer than
    // three characters between the markers give an empty address.
    const QString address = end - 1 > from ? AHtml.mid(from, end - 1 - from) : QString();
    return AHtml.left(start) + QStringLiteral("<img src=\"") + address + QStringLiteral("\">")
           + AHtml.mid(end + last.size());
}

} // namespace vendrix
