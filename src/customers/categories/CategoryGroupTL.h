#pragma once
// The kinds of category groups and collections: their captions, read in the
// current language each time, and sets of kinds.

#include "core/EnumSet.h"
#include "customers/categories/CategoryFX.h"

#include <QVariant>

namespace vendrix {

using TCategoryGroupTypeSet = TEnumSet<TCategoryGroupType>;

namespace TCategoryGroupTypes {

constexpr int Count = cgtMaintenance + 1;

// The kind's caption in the current language; empty for a number outside the kinds.
QString Caption(TCategoryGroupType AType);
// A stored kind: empty reads as unknown, and so does a number outside the kinds.
TCategoryGroupType FromValue(const QVariant& AValue);
// The set's ordinals ascending, joined by ","; empty for the empty set.
QString Ordinals(TCategoryGroupTypeSet ASet);

} // namespace TCategoryGroupTypes

} // namespace vendrix
