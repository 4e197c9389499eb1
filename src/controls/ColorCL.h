#pragma once
// The system's colour arithmetic on colours as the suite stores them (TColor: 24
// bits, red in the low byte, then green, then blue), their Qt form, and the fixed
// colour code of reservation and room states that the plans, number displays and
// ware buttons share. Three special values stand for colours the desktop decides:
// "no colour of its own" (clDefault), the caption colour and the button face.

#include "core/SystemCL.h"
#include "types/ReservationStatus.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace vendrix {

constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor cl3DLight = 0xFF000016;
constexpr TColor clInfoBk = 0xFF000018;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

// The state of a cell in the room and hall plans.
enum TDot {
    dotFree,
    dotDeparture,
    dotTentative,
    dotWaitinglist,
    dotProvisional,
    dotDayroom,
    dotConfirmed,
    dotGuaranteed,
    dotInhouse,
    dotOutOfOrder,
    dotMarking,
    dotLinkedHall,
    dotOutOfHouse,
    dotMarkingOOO,
    dotOutForService,
    dotOccupied
};

namespace TColorCL {

// clDefault gives an invalid colour; system colours come from the palette.
QColor ToQColor(TColor AColor);
TColor FromQColor(const QColor& AColor);
// The RGB value of a colour; system colours resolved through the palette.
TColor ToRGB(TColor AColor);

// Each channel moved APercent percent of the way to white (Lighter) or to black
// (Darker), rounded to the nearest whole number.
TColor Lighter(TColor AColor, int APercent);
TColor Darker(TColor AColor, int APercent);
// White on a colour whose channels add up to less than 384, else black.
TColor GetContrastingColor(TColor AColor);
// Each channel 255 when it is below 129, else 0.
TColor InverseColor(TColor AColor);
// Six upper-case hexadecimal digits: red, green, blue.
QString TColorToHex(TColor AColor);
// Exactly six characters, each 0-9 or A-F (upper case only).
bool HexToTColorConvertable(const QString& AText);
TColor HexToTColor(const QString& AText);
// The top-left point that centres a picture of that size in the rectangle; a
// coordinate that would be negative is 0.
QPoint CenterBitmap(const QSize& APicture, const QRect& ARect);
inline QPoint CenterIcon(const QSize& AIcon, const QRect& ARect)
{
    return CenterBitmap(AIcon, ARect);
}

// The plans' state colours: fill, text and name.
TColor ResCol(TDot ADot);
TColor ResColFG(TDot ADot);
QString DotToString(TDot ADot);
TColor ReservationStatusToColor(TReservationStatus AStatus);
TColor ReservationStatusToColorFG(TReservationStatus AStatus);

} // namespace TColorCL

} // namespace vendrix
