#pragma once
// The palette of project colours: seven colours a project code may take, stored as
// Windows colour values (red + 256 × green + 65536 × blue).

#include "core/SystemCL.h"

#include <array>

class QComboBox;

namespace vendrix {

class TProjectCodeCL {
public:
    // Black, green, purple, grey, red, yellow, blue.
    static const std::array<TColor, 7>& Colors();
    // Empties the colour combo and adds the palette in order: a swatch per colour,
    // the colour value as the item's data and its index as its description.
    static void AssignColors(QComboBox* AColorCombo);
    // The combo's item holding the colour; -1 when none does.
    static int IndexOfColor(const QComboBox* AColorCombo, TColor AColor);
};

} // namespace vendrix
