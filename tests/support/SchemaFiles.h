#pragma once
// The official schemas, code lists and example files that tests check the
// program's files against. They are kept unchanged in tests/data/schemas/<folder>/
// (each folder's README names its publisher, version, source and licence), so a
// clone of the repository checks its files with nothing beside it.

#include <QString>

namespace vendrix {

// The path of one published file, e.g. SchemaFile("saft-cash-register-no",
// "Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd").
QString SchemaFile(const QString& AFolder, const QString& AName);

} // namespace vendrix
