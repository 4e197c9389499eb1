/*
 * Collects folio kinds from a text one character at a time, so separators are optional and
 * repeated digits add nothing new.
 */
#include "types/FolioType.h"

namespace vendrix {

TFolioTypeSet StrToFolioTypeSet(const QString& AText, bool ATableFlag)
{
    TFolioTypeSet result;
    for (const QChar c : AText) {
        switch (c.unicode()) {
        case u'0':
            result.Include(ftSales);
            break;
        case u'1':
            result.Include(ftInvoice);
            break;
        case u'2':
            result.Include(ftRoom);
            break;
        case u'3':
            // With the flag set, "34" yields only ftTable; without it, ftHall and ftTable.
            result.Include(ATableFlag ? ftTable : ftHall);
            break;
        case u'4':
            result.Include(ftTable);
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace vendrix
