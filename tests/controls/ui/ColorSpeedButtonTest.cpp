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

TEST(ColorSpeedButton, ACaptionTooWideBesideItsStripGoesOnTwoLinesWithTheStripWhole)
{
    TColorSpeedButton button;
    button.resize(120, 44);
    button.SetColor(StripColor);
    button.setText(QStringLiteral("Gift certificate redeem"));
    const QImage image = button.grab().toImage();
    // The strip whole inside the line, at the button's left.
    int strip = 0;
    int first = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 22) == Rgb(StripColor)) {
            ++strip;
            if (first < 0)
                first = x;
        }
    EXPECT_EQ(strip, 44 / 4 - 1) << "the strip is cut";
    EXPECT_GE(first, 2) << "the strip starts outside the line";
    // The caption on two lines: rows of glyphs, a row without any between them.
    const QRgb ink = Rgb(TColorSpeedButton::TColorSet().NormalText);
    const QRgb face = Rgb(TColorSpeedButton::TColorSet().Normal);
    QList<bool> inked;
    for (int y = 2; y < image.height() - 2; ++y) {
        bool any = false;
        for (int x = first + strip + 2; x < image.width() - 2; ++x)
            any = any || Distance(image.pixel(x, y), ink) < Distance(image.pixel(x, y), face);
        inked << any;
    }
    int runs = 0;
    for (int i = 0; i < inked.size(); ++i)
        runs += inked.at(i) && (i == 0 || !inked.at(i - 1)) ? 1 : 0;
    EXPECT_EQ(runs, 2) << "the caption is not on two lines";
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(image.pixel(0, y) & 0xFFFFFF, 0xA0A0A0u) << "row " << y;
        EXPECT_EQ(image.pixel(119, y) & 0xFFFFFF, 0xA0A0A0u) << "row " << y;
    }
}

} // namespace vendrix
