#pragma once
// Card numbers hidden in any text that a card terminal or reader hands back
// (receipt texts, card type texts, answers, read buffers) before it is stored,
// shown or logged: the terminal decides what it puts where, so every text is
// searched, not only the fields meant for the number.

#include <QString>

namespace vendrix {

// AText with every run of 13 to 19 digits that passes the Luhn check masked: its
// first six and last four digits stay, the others become "*". A run may hold
// single blanks or dashes between its digits ("4571 2345 6789 0123" is one run),
// which stay as they are. The text keeps its length; masking a masked text changes
// nothing, and no run that passes the check is left.
QString MaskCardNumbers(const QString& AText);

// Whether AText holds a run that MaskCardNumbers would mask.
bool HoldsCardNumber(const QString& AText);

} // namespace vendrix
