/*
 * Turns stored colours into Qt colours and back, shifts and contrasts them channel by channel, and
 * looks up the fixed state colours. Channel arithmetic goes through ToRGB first, so a palette
 * colour or clDefault becomes plain red, green and blue before its bytes are split. State lookups
 * go through Dot and Status, which replace an index outside their tables with a fallback row.
 * Palette colours are read at each call, so a result can change with the desktop theme.
 */
#include "controls/ColorCL.h"

#include <QGuiApplication>
#include <QPalette>

namespace vendrix {

namespace {

// Takes red in the highest of the three bytes, as the tables below write it: 0xFF8C00 gives red
// 255, green 140, blue 0.
constexpr TColor Hex(quint32 ARRGGBB)
{
    return RGBColor(int(ARRGGBB >> 16 & 0xFF), int(ARRGGBB >> 8 & 0xFF), int(ARRGGBB & 0xFF));
}

// a × b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int AA, int AB, int AC)
{
    // The product is 64 bits wide so that it cannot overflow; half takes the product's sign
    // because integer division cuts towards zero. 255 × 50 / 100 is (12750 + 50) / 100 = 128. AC
    // must be positive.
    const qint64 product = qint64(AA) * AB;
    const qint64 half = AC / 2;
    return int(product >= 0 ? (product + half) / AC : (product - half) / AC);
}

template <typename F>
TColor EachChannel(TColor AColor, F AChange)
{
    const TColor rgb = TColorCL::ToRGB(AColor);
    return RGBColor(AChange(int(rgb & 0xFF)), AChange(int(rgb >> 8 & 0xFF)), AChange(int(rgb >> 16 & 0xFF)));
}

struct TDotColors {
    TColor Fill;
    TColor Text;
    const char* Name;
};

// Rows follow the order of TDot, since Dot uses the enum value as index; a new state needs its row
// at the same place.
const TDotColors kDots[] = {
    {Hex(0x000000), clBlack, "dotUnknown!?"},   {Hex(0xFF8C00), clBlack, "dotDeparture"},
    {Hex(0x02A956), clWhite, "dotTentative"},   {Hex(0xA5A5A5), clWhite, "dotWaitinglist"},
    {Hex(0xACF951), clBlack, "dotProvisional"}, {Hex(0xA5A5A5), clWhite, "dotDayroom"},
    {Hex(0xFFF26F), clBlack, "dotConfirmed"},   {Hex(0xCA64D9), clWhite, "dotGuaranteed"},
    {Hex(0xEC3838), clWhite, "dotInhouse"},     {Hex(0x6FD5FF), clBlack, "dotOutOfOrder"},
    {Hex(0x000080), clWhite, "dotMarking/OOO"}, {Hex(0x808080), clWhite, "dotLinkedHall"},
    {Hex(0xFF9600), clBlack, "dotOutOfHouse"},  {Hex(0x000080), clWhite, "dotMarking/OOO"},
    {Hex(0x000080), clWhite, "dotUnknown!?"},   {Hex(0x967649), clWhite, "dotUnknown!?"},
};

const TDotColors kStatuses[] = {
    {Hex(0xFFF26F), clBlack, ""},   {Hex(0xACF951), clBlack, ""},
    {Hex(0xCA64D9), clWhite, ""},  {Hex(0xA5A5A5), clWhite, ""},
    {Hex(0x02A956), clWhite, ""},   {Hex(0xEC3838), clWhite, ""},
    {Hex(0xFF9600), clBlack, ""},  {Hex(0x000000), clWhite, ""},
    {Hex(0x233DFE), clWhite, ""},      {Hex(0x000000), clBlack, ""},
};

const TDotColors& Dot(TDot ADot)
{
    const int i = int(ADot);
    return kDots[i >= 0 && i < int(std::size(kDots)) ? i : 0];
}

const TDotColors& Status(TReservationStatus AStatus)
{
    const int i = int(AStatus);
    // rsNone is used as index without a check of its own, so its value must stay within kStatuses.
    return kStatuses[i >= 0 && i < int(std::size(kStatuses)) ? i : int(rsNone)];
}

int HexDigit(QChar AC)
{
    if (AC >= QLatin1Char('0') && AC <= QLatin1Char('9'))
        return AC.unicode() - '0';
    if (AC >= QLatin1Char('A') && AC <= QLatin1Char('F'))
        return AC.unicode() - 'A' + 10;
    return -1;
}

} // namespace

namespace TColorCL {

QColor ToQColor(TColor AColor)
{
    // The special values are matched first, because splitting their bytes would give a near-black:
    // clBtnFace has 0x0F in its red byte and 0 in the other two.
    if (AColor == clDefault)
        return {};
    if (AColor == clActiveCaption)
        return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (AColor == clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    if (AColor == clWindow)
        return QGuiApplication::palette().color(QPalette::Base);
    if (AColor == cl3DLight)
        return QGuiApplication::palette().color(QPalette::Midlight);
    if (AColor == clInfoBk)
        return QGuiApplication::palette().color(QPalette::ToolTipBase);
    return QColor(int(AColor & 0xFF), int(AColor >> 8 & 0xFF), int(AColor >> 16 & 0xFF));
}

TColor FromQColor(const QColor& AColor)
{
    return AColor.isValid() ? RGBColor(AColor.red(), AColor.green(), AColor.blue()) : clDefault;
}

TColor ToRGB(TColor AColor)
{
    if (AColor <= 0xFFFFFF)
        return AColor;
    const QColor c = ToQColor(AColor);
    // clDefault has no RGB value and counts as black, so Lighter(clDefault, 50) gives 128 in each
    // channel.
    return c.isValid() ? FromQColor(c) : clBlack;
}

TColor Lighter(TColor AColor, int APercent)
{
    return EachChannel(AColor, [APercent](int c) { return c + MulDiv(255 - c, APercent, 100); });
}

TColor Darker(TColor AColor, int APercent)
{
    return EachChannel(AColor, [APercent](int c) { return c - MulDiv(c, APercent, 100); });
}

TColor GetContrastingColor(TColor AColor)
{
    const TColor rgb = ToRGB(AColor);
    const int sum = int(rgb & 0xFF) + int(rgb >> 8 & 0xFF) + int(rgb >> 16 & 0xFF);
    return sum < 384 ? clWhite : clBlack;
}

TColor InverseColor(TColor AColor)
{
    return EachChannel(AColor, [](int c) { return c < 129 ? 255 : 0; });
}

QString TColorToHex(TColor AColor)
{
    const TColor rgb = ToRGB(AColor);
    return QStringLiteral("%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(rgb >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(rgb >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool HexToTColorConvertable(const QString& AText)
{
    if (AText.size() != 6)
        return false;
    for (QChar c : AText)
        if (HexDigit(c) < 0)
            return false;
    return true;
}

TColor HexToTColor(const QString& AText)
{
    // A pair that does not parse gives 0 without an error, so test the text with
    // HexToTColorConvertable first.
    auto channel = [&AText](int from) { return AText.mid(from, 2).toInt(nullptr, 16); };
    return RGBColor(channel(0), channel(2), channel(4));
}

QPoint CenterBitmap(const QSize& APicture, const QRect& ARect)
{
    const int x = ARect.left() + ARect.width() / 2 - APicture.width() / 2;
    const int y = ARect.top() + ARect.height() / 2 - APicture.height() / 2;
    // The limit is 0, not the rectangle's edge: a picture 30 wide in a rectangle 20 wide at left
    // 10 starts at 10 + 10 - 15 = 5.
    return {qMax(x, 0), qMax(y, 0)};
}

TColor ResCol(TDot ADot)
{
    return Dot(ADot).Fill;
}

TColor ResColFG(TDot ADot)
{
    return Dot(ADot).Text;
}

QString DotToString(TDot ADot)
{
    return QString::fromLatin1(Dot(ADot).Name);
}

TColor ReservationStatusToColor(TReservationStatus AStatus)
{
    return Status(AStatus).Fill;
}

TColor ReservationStatusToColorFG(TReservationStatus AStatus)
{
    return Status(AStatus).Text;
}

} // namespace TColorCL

} // namespace vendrix
