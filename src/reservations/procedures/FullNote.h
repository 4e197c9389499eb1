#pragma once
// The SQL function FullNote (three note pages): the pages that hold text, in
// order, joined by line breaks; an empty text when none does. On both engines.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& FullNoteFunction();

} // namespace vendrix
