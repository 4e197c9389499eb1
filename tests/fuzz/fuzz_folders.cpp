// The data folder for the readers that name files below it: the fuzz targets
// pass their files by full path, so no program folder is needed.
#include "core/Folders.h"

namespace vendrix {

QString VendrixDataFolder()
{
    return QStringLiteral("/tmp");
}

} // namespace vendrix
