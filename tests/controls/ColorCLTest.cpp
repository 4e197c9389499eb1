// The colour arithmetic rounds like the desktop's multiply-divide, the contrast
// switch sits at 384 and the hexadecimal form is strict about its text.

#include "controls/ColorCL.h"

#include <gtest/gtest.h>

namespace vendrix {

using namespace TColorCL;

TEST(ColorCL, ArithmeticOnChannelsRoundsToTheNearestAndSwitchesAtItsThresholds)
{
    struct Case {
        TColor got;
        const char* hex;
        const char* rule;
    };
    const Case cases[] = {
        {Lighter(0x000000, 50), "808080", "black 50 % lighter: 127.5 rounds up to 128"},
        {Lighter(HexToTColor(QStringLiteral("FF0000")), 50), "FF8080", "a full channel stays full"},
        {Lighter(0x000000, 0), "000000", "0 % changes nothing"},
        {Darker(0xFFFFFF, 50), "7F7F7F", "white 50 % darker: 255 - 128"},
        {Darker(HexToTColor(QStringLiteral("0A1428")), 100), "000000", "100 % darker is black"},
        {GetContrastingColor(HexToTColor(QStringLiteral("808080"))), "000000", "sum 384: black text"},
        {GetContrastingColor(HexToTColor(QStringLiteral("7F7F7F"))), "FFFFFF", "sum 381: white text"},
        {GetContrastingColor(HexToTColor(QStringLiteral("FFFF00"))), "000000", "yellow: black text"},
        {InverseColor(HexToTColor(QStringLiteral("808080"))), "FFFFFF", "128 is below 129"},
        {InverseColor(HexToTColor(QStringLiteral("818181"))), "000000", "129 is not"},
        {InverseColor(HexToTColor(QStringLiteral("00FF80"))), "FF00FF", "each channel on its own"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TColorToHex(c.got), QLatin1String(c.hex)) << c.rule;
}

TEST(ColorCL, HexTextIsRedGreenBlueInSixUpperCaseDigits)
{
    EXPECT_EQ(TColorToHex(RGBColor(1, 2, 3)), QStringLiteral("010203"));
    EXPECT_EQ(HexToTColor(QStringLiteral("010203")), RGBColor(1, 2, 3));
    EXPECT_EQ(HexToTColor(TColorToHex(RGBColor(200, 17, 90))), RGBColor(200, 17, 90));
    struct Case {
        const char* text;
        bool convertable;
    };
    const Case cases[] = {{"01020A", true}, {"01020a", false}, {"0102", false}, {"0102030", false},
                          {"", false},      {"GG0000", false}, {"FFFFFF", true}, {"0 0000", false}};
    for (const Case& c : cases)
        EXPECT_EQ(HexToTColorConvertable(QLatin1String(c.text)), c.convertable) << c.text;
}

TEST(ColorCL, CentringAPictureNeverGivesANegativeCorner)
{
    EXPECT_EQ(CenterBitmap(QSize(20, 20), QRect(0, 0, 10, 10)), QPoint(0, 0));
    EXPECT_EQ(CenterBitmap(QSize(4, 6), QRect(10, 20, 10, 10)), QPoint(13, 22));
    EXPECT_EQ(CenterIcon(QSize(16, 16), QRect(0, 0, 40, 20)), QPoint(12, 2));
}

TEST(ColorCL, StateColoursFollowTheFixedCode)
{
    EXPECT_EQ(TColorToHex(ResCol(dotDeparture)), QStringLiteral("FF8C00"));
    EXPECT_EQ(ResColFG(dotDeparture), clBlack);
    EXPECT_EQ(TColorToHex(ResCol(dotInhouse)), QStringLiteral("EC3838"));
    EXPECT_EQ(ResColFG(dotInhouse), clWhite);
    EXPECT_EQ(TColorToHex(ResCol(dotOccupied)), QStringLiteral("967649"));
    EXPECT_EQ(DotToString(dotMarkingOOO), QStringLiteral("dotMarking/OOO"));
    EXPECT_EQ(DotToString(dotFree), QStringLiteral("dotUnknown!?"));
    EXPECT_EQ(DotToString(dotOutForService), QStringLiteral("dotUnknown!?"));
    EXPECT_EQ(TColorToHex(ReservationStatusToColor(rsNoShow)), QStringLiteral("233DFE"));
    EXPECT_EQ(ReservationStatusToColorFG(rsCancelled), clWhite);
    EXPECT_EQ(ReservationStatusToColorFG(rsNone), clBlack);
    EXPECT_EQ(ReservationStatusToColor(rsConfirmed), ResCol(dotConfirmed));
}

} // namespace vendrix
