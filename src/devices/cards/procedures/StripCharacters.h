#pragma once
// The SQL function StripCharacters(text, class): the text without the characters
// of the bracket expression's class ("^0-9": all but the digits), which the card
// lists show of a card string.

#include "data/SqlFunctions.h"

namespace vendrix {

TSqlFunction StripCharactersFunction();

} // namespace vendrix
