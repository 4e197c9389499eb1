#pragma once
// Colours as the suite stores them (TColor: 24 bits, blue high, red low) turned
// into Qt colours, with the two special values the forms use: "no colour of its
// own" (clDefault) and the desktop's caption colour (clActiveCaption).

#include "core/SystemCL.h"

#include <QColor>

constexpr TColor clDefault = 0x20000000;
constexpr TColor clActiveCaption = 0xFF000002;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

namespace TColorCL {
// clDefault gives an invalid colour; system colours come from the palette.
QColor ToQColor(TColor AColor);
TColor FromQColor(const QColor& AColor);
// Each channel moved APercent percent of the way to white.
TColor Lighter(TColor AColor, int APercent);
} // namespace TColorCL
