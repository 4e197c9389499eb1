/*
 * Looks pictures up by position or name: an index outside the list, negative included, gives a
 * null pixmap or string, and names are searched in insertion order.
 */
#include "controls/ui/PictureList.h"

namespace vendrix {

QPixmap TPictureList::Picture(int AIndex) const
{
    return AIndex >= 0 && AIndex < FItems.size() ? FItems[AIndex].Picture : QPixmap();
}

QString TPictureList::PictureName(int AIndex) const
{
    return AIndex >= 0 && AIndex < FItems.size() ? FItems[AIndex].Name : QString();
}

int TPictureList::IndexOf(const QString& AName) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace vendrix
