/*
 * Maps the ordinal of a document kind to its translated text and tells which kinds keep their
 * content in the row.
 */
#include "documents/AttachmentTL.h"

#include <QCoreApplication>

namespace vendrix {

namespace TAttachmentTL {

QString FileGroupText(int AFileGroup)
{
    // Indexed by ordinal, so the order must follow TFileGroup. The macro only marks the texts;
    // translation happens at the call, in the language then set.
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("AttachmentTL", "None"),      QT_TRANSLATE_NOOP("AttachmentTL", "Confirmation"),
        QT_TRANSLATE_NOOP("AttachmentTL", "File"),      QT_TRANSLATE_NOOP("AttachmentTL", "Fax"),
        QT_TRANSLATE_NOOP("AttachmentTL", "Email"),     QT_TRANSLATE_NOOP("AttachmentTL", "Printed"),
        QT_TRANSLATE_NOOP("AttachmentTL", "File-link"), QT_TRANSLATE_NOOP("AttachmentTL", "Signature"),
        QT_TRANSLATE_NOOP("AttachmentTL", "Mail Body"),
    };
    // Stops the build when a kind is added without a text, but does not notice a wrong order.
    static_assert(std::size(kTexts) == FileGroupLast + 1);
    if (AFileGroup < 0 || AFileGroup > FileGroupLast)
        return QString();
    return QCoreApplication::translate("AttachmentTL", kTexts[AFileGroup]);
}

QStringList FileGroupTexts()
{
    QStringList out;
    for (int group = 0; group <= FileGroupLast; ++group)
        out << FileGroupText(group);
    return out;
}

bool FileGroupHasContent(int AFileGroup)
{
    return AFileGroup >= 0 && AFileGroup <= FileGroupLast && AFileGroup != fgConfirmation && AFileGroup != fgFileLink;
}

} // namespace TAttachmentTL

} // namespace vendrix
