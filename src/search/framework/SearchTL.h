#pragma once
// The types every search shares: what the user asked the criteria form for and
// the groups of criteria toggles of My Search. The purpose a reservation search
// was opened for (TFindFunction) is the folio client's (TableRoomSearch.h).

#include "core/EnumSet.h"

namespace vendrix {

enum TSearchMode { smSearch, smCopy, smNew, smDelete };

enum TSlideGroup { sgNone, sgCharacter, sgNumeric, sgMySearch1, sgMySearch2 };
using TSlideGroups = TEnumSet<TSlideGroup>;

} // namespace vendrix
