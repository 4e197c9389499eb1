// A ware button's face in each of its states, as painted: the face colour, the
// grey line round it, the colour strip and the caption's colour.

#include "controls/ui/ColorSpeedButton.h"

#include <QImage>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

constexpr TColor StripColor = RGBColor(0x20, 0xA0, 0x40);

QRgb Rgb(TColor AColor)
{
    return TColorCL::ToQColor(AColor).rgb();
}

int Distance(QRgb AA, QRgb AB)
{
    return std::abs(qRed(AA) - qRed(AB)) + std::abs(qGreen(AA) - qGreen(AB)) + std::abs(qBlue(AA) - qBlue(AB));
}

// How many pixels inside the line, right of the strip, are nearer the caption's
// colour than the face's: the caption's glyphs, smoothed at their edges.
int CaptionPixels(const QImage& AImage, QRgb ACaption, QRgb AFace)
{
    int found = 0;
    for (int y = 2; y < AImage.height() - 2; ++y)
        for (int x = AImage.width() / 3; x < AImage.width() - 2; ++x)
            found += Distance(AImage.pixel(x, y), ACaption) < Distance(AImage.pixel(x, y), AFace) ? 1 : 0;
    return found;
}

} // namespace

TEST(ColorSpeedButton, EachStatePaintsItsFaceAndCaptionInsideTheLineBesideTheStrip)
{
    const TColorSpeedButton::TColorSet colors;
    const struct {
        const char* state;
        void (*set)(TColorSpeedButton&);
        TColor face;
        TColor caption;
        bool stripInColour;
    } cases[] = {
        {"normal", [](TColorSpeedButton&) {}, colors.Normal, colors.NormalText, true},
        {"pressed", [](TColorSpeedButton& b) { b.setDown(true); }, colors.Hot, colors.HotText, true},
        {"checked",
         [](TColorSpeedButton& b) {
             b.setCheckable(true);
             b.setChecked(true);
         },
         colors.Hot, colors.HotText, true},
        // A disabled button greys its strip, as a disabled icon is drawn.
        {"disabled", [](TColorSpeedButton& b) { b.setEnabled(false); }, colors.Disabled, colors.NormalText, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        TColorSpeedButton button;
        button.resize(160, 44);
        button.SetColor(StripColor);
        button.setText(QStringLiteral("Espresso"));
        c.set(button);
        const QImage image = button.grab().toImage();
        ASSERT_EQ(image.size(), QSize(160, 44));
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xA0A0A0u) << "the line round the face";
        EXPECT_EQ(image.pixel(159, 43) & 0xFFFFFF, 0xA0A0A0u);
        EXPECT_EQ(image.pixel(3, 22), Rgb(c.face)) << "the face inside the line";
        EXPECT_EQ(image.pixel(157, 22), Rgb(c.face));
        // The strip: a quarter of the height wide, four pixels shorter, centred
        // with the caption.
        int strip = 0;
        for (int x = 0; x < 80; ++x)
            strip += image.pixel(x, 22) == Rgb(StripColor) ? 1 : 0;
        EXPECT_EQ(strip, c.stripInColour ? 44 / 4 - 1 : 0) << "the strip's colour left of the caption";
        EXPECT_GT(CaptionPixels(image, Rgb(c.caption), Rgb(c.face)), 40) << "the caption in its state's colour";
    }
}

TEST(ColorSpeedButton, ACaptionTooWideForTheButtonStaysInsideTheLine)
{
    TColorSpeedButton button;
    button.resize(60, 30);
    button.setText(QStringLiteral("A very long ware name that cannot fit"));
    const QImage image = button.grab().toImage();
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(image.pixel(59, y) & 0xFFFFFF, 0xA0A0A0u) << "row " << y;
    EXPECT_GT(CaptionPixels(image, Rgb(clBlack), Rgb(clWhite)), 20) << "the caption's beginning shows";
}

} // namespace vendrix
