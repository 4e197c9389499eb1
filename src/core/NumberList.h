#pragma once
// Comma lists of numbers that come from outside (hotels, groups, countries …) on
// their way into a statement: written anew from the parsed numbers, so nothing
// else can reach the SQL text.

#include <QString>

namespace vendrix {

// The list written anew ("1, 3" gives "1,3"; empty gives empty). A piece that is no
// number raises EOrvantaException named after AClassName.AMethod; blank pieces
// ("1,,3") are skipped when ASkipBlankPieces, refused otherwise.
QString CheckedNumberList(const QString& AList, const QString& AClassName, const QString& AMethod,
                          bool ASkipBlankPieces = false);

} // namespace vendrix
