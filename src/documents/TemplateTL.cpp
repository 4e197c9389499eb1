#include "documents/TemplateTL.h"

#include <QStringList>

namespace vendrix {

QString TemplateGroupSetAsCSV(TTemplateGroupSet AGroups)
{
    QStringList groups;
    for (int g = tgNone; g <= tgGDPRMailBody; ++g)
        if (AGroups.Contains(TTemplateGroup(g)))
            groups << QString::number(g);
    return groups.join(QLatin1Char(','));
}

} // namespace vendrix
