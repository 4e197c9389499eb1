/*
 * Joins folder and name onto a compile-time root, without checking existence.
 */
#include "support/SchemaFiles.h"

namespace vendrix {

QString SchemaFile(const QString& AFolder, const QString& AName)
{
    return QStringLiteral(VENDRIX_SCHEMA_DIR) + QLatin1Char('/') + AFolder + QLatin1Char('/') + AName;
}

} // namespace vendrix
