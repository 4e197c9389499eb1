/*
 * Turns a number into padded text and the text into cell numbers of a glyph strip, which are
 * painted from the right edge inwards. Setters that affect the text go through Reformat, the one
 * place that fills FText; the others only resize or repaint. The cell constants tie
 * GlyphCellsRightToLeft to the layout that DefaultNumbers draws, so both must change together.
 */
#include "controls/ui/RCADigital.h"

#include "core/FormatSettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vendrix {

namespace {
constexpr int kBlankCell = 10;
constexpr int kMinusCell = 11;
// A shift is added to a glyph's plain cell for the separator that follows it: 7 is cell 7, "7," is
// 19 and "7." is 31.
constexpr int kCommaShift = 12;
constexpr int kPointShift = 24;
constexpr int kNoSymbolCell = 36;

// Groups the digits of the integer part of a formatted number.
QString Grouped(const QString& AText, QChar ADecimalSeparator, QChar AThousandSeparator)
{
    // The sign is set aside so that it does not count as a digit: "-123456" would otherwise become
    // "-,123,456".
    const bool negative = AText.startsWith(QLatin1Char('-'));
    QString digits = negative ? AText.mid(1) : AText;
    const int dot = digits.indexOf(ADecimalSeparator);
    QString whole = dot < 0 ? digits : digits.left(dot);
    const QString rest = dot < 0 ? QString() : digits.mid(dot);
    // Works from the right, so an insertion does not move the positions still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, AThousandSeparator);
    return (negative ? QStringLiteral("-") : QString()) + whole + rest;
}

// The decimals of a floating display: as many as the fraction needs, at most 9.
int FloatingDecimals(double AValue)
{
    double whole = 0;
    const double fraction = std::modf(std::fabs(AValue), &whole);
    // Takes the leading "0." off the length: "0.25" gives 2. A whole number leaves just "0", which
    // gives -1 and is raised to 0.
    const int d = int(QString::number(fraction, 'g', 15).size()) - 2;
    return qBound(0, d, 9);
}
} // namespace

TRCADigital::TRCADigital(QWidget* AOwner) : QFrame(AOwner)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setFocusPolicy(Qt::ClickFocus);
    Reformat();
}

int TRCADigital::Inset() const
{
    // The lowered inner bevel, no outer bevel and no border, then the margin.
    return lineWidth() + FMargin;
}

void TRCADigital::DoAutoSize()
{
    // Without a strip there is no glyph height to follow, so the height stays as it is.
    if (FAutoSize && !FNumbers.isNull())
        setFixedHeight(FNumbers.height() + 2 * Inset());
}

void TRCADigital::SetNumbers(const QPixmap& AValue)
{
    FNumbers = AValue;
    DoAutoSize();
    update();
}

void TRCADigital::SetNumberWidth(int AValue)
{
    FNumberWidth = AValue;
    update();
}

void TRCADigital::SetMargin(int AValue)
{
    FMargin = AValue;
    DoAutoSize();
    update();
}

void TRCADigital::SetAutoSize(bool AValue)
{
    FAutoSize = AValue;
    DoAutoSize();
    update();
}

void TRCADigital::SetGap(int AValue)
{
    FGap = AValue;
    update();
}

void TRCADigital::SetUseCalculatorSymbols(bool AValue)
{
    FUseCalculatorSymbols = AValue;
    update();
}

void TRCADigital::SetCalculatorSymbol(QChar AValue)
{
    // A null character clears the symbol; one outside the four is ignored and the earlier symbol
    // stays.
    if (AValue.isNull() || QStringLiteral("*+-/").contains(AValue)) {
        FCalculatorSymbol = AValue;
        update();
    }
}

void TRCADigital::FitCharacters(int ACharacters)
{
    SetFormatWidth(ACharacters);
    // The strip must be set first, as a null one counts as zero wide. With a strip 779 wide, 8
    // characters and margin 2 the width is 19 * 8 + 4 + 4 = 160.
    setFixedWidth(Numbers().width() / GlyphCells * ACharacters + 2 * Margin() + 4);
}

void TRCADigital::SetFormatWidth(int AValue)
{
    FFormatWidth = AValue;
    Reformat();
}

void TRCADigital::SetDecimals(TDecimals AValue)
{
    FDecimals = AValue;
    Reformat();
}

void TRCADigital::SetUseThousandSeparator(bool AValue)
{
    FUseThousandSeparator = AValue;
    Reformat();
}

void TRCADigital::SetFloatValue(double AValue)
{
    FFloatValue = AValue;
    Reformat();
}

QString TRCADigital::FormatValue(double AValue, TDecimals ADecimals, bool AUseThousandSeparator, int AFormatWidth,
                                 QChar ADecimalSeparator, QChar AThousandSeparator)
{
    // The enumerators dNone to dNine equal their number of decimals, so the cast is enough.
    const int decimals = ADecimals == dFloating ? FloatingDecimals(AValue) : int(ADecimals);
    QString text = QString::number(AValue, 'f', decimals);
    // Comes before the grouping, which looks for the final decimal separator and may itself insert
    // points: 1234.5 becomes "1234,50", then "1.234,50".
    text.replace(QLatin1Char('.'), ADecimalSeparator);
    // "f" (no groups) when the property is set, "n" (groups) when it is not.
    if (!AUseThousandSeparator)
        text = Grouped(text, ADecimalSeparator, AThousandSeparator);
    // Text that is too long keeps its left part: "1234.56" in 6 characters is "1234.5".
    if (text.size() > AFormatWidth)
        return text.left(AFormatWidth);
    return text.rightJustified(AFormatWidth, QLatin1Char(' '));
}

// Reads the separators at the time of the call, so changed settings show only after the next
// setter that reformats.
void TRCADigital::Reformat()
{
    const TFormatSettings& fs = TFormatSettings::Current();
    FText = FormatValue(FFloatValue, FDecimals, FUseThousandSeparator, FFormatWidth, fs.DecimalSeparator,
                        fs.ThousandSeparator);
    // A screen reader reads the figure shown; the caption beside the display
    // (its buddy label) names it.
    setAccessibleDescription(FText.trimmed());
    update();
}

QList<int> TRCADigital::GlyphCellsRightToLeft() const
{
    QList<int> cells;
    if (FUseCalculatorSymbols) {
        const int symbol = QStringLiteral("+-*/").indexOf(FCalculatorSymbol);
        // The symbols follow the strip's order, so "-" at index 1 is cell 38. Without a symbol the
        // empty cell 36 still takes its place, and the digits do not move when one appears.
        cells << (FCalculatorSymbol.isNull() || symbol < 0 ? kNoSymbolCell : kNoSymbolCell + 1 + symbol);
    }
    for (int i = int(FText.size()) - 1; i >= 0; --i) {
        const QChar c = FText.at(i);
        // Separators take no position of their own; the character before them carries the mark.
        // "1,5" gives the cells 5 and 13.
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            continue;
        int cell = 0;
        if (c == QLatin1Char(' '))
            cell = kBlankCell;
        else if (c == QLatin1Char('-'))
            cell = kMinusCell;
        else if (c.isDigit())
            cell = c.digitValue();
        if (i + 1 < FText.size() && FText.at(i + 1) == QLatin1Char(','))
            cell += kCommaShift;
        else if (i + 1 < FText.size() && FText.at(i + 1) == QLatin1Char('.'))
            cell += kPointShift;
        cells << cell;
    }
    return cells;
}

void TRCADigital::paintEvent(QPaintEvent* AEvent)
{
    QFrame::paintEvent(AEvent);
    if (FNumbers.isNull())
        return;
    // Derived from the strip at each paint: 779 pixels over 41 cells make 19.
    FNumberWidth = FNumbers.width() / GlyphCells;
    DoAutoSize();
    const int inset = Inset();
    const int left = inset;
    int x = width() - inset - FNumberWidth;
    QPainter painter(this);
    for (int cell : GlyphCellsRightToLeft()) {
        // Characters beyond the left edge are left out, so a narrow display loses its leading
        // positions first.
        if (x <= left)
            break;
        painter.drawPixmap(x, inset, FNumbers, cell * FNumberWidth, 0, FNumberWidth, FNumbers.height());
        x -= FNumberWidth + FGap;
    }
}

void TRCADigital::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QFrame::mouseReleaseEvent(AEvent);
    // Letting go outside the display cancels the click.
    if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()))
        emit clicked();
}

void TRCADigital::resizeEvent(QResizeEvent* AEvent)
{
    QFrame::resizeEvent(AEvent);
    // Settles at once, because setting the same fixed height again causes no further resize.
    DoAutoSize();
}

QPixmap TRCADigital::DefaultNumbers(int AHeight)
{
    // The default height of 32 gives cells 19 wide and a strip of 779.
    const int w = qMax(8, AHeight * 3 / 5);
    QPixmap strip(w * GlyphCells, AHeight);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    font.setPixelSize(AHeight * 4 / 5);
    painter.setFont(font);
    painter.setPen(QColor(255, 96, 32));
    // The order is that of cells 0 to 11, so the index in this string is the plain cell number.
    const QString glyphs = QStringLiteral("0123456789 -");
    const auto draw = [&](int cell, const QString& text, int ARoomRight = 0) {
        painter.drawText(QRect(cell * w, 0, w - ARoomRight, AHeight), Qt::AlignCenter, text);
    };
    // The separator is read from a step away: a square as wide as a digit's
    // stroke, the digit moved aside to make room for it.
    const int dot = qMax(3, w / 5);
    for (int i = 0; i < glyphs.size(); ++i) {
        draw(i, glyphs.mid(i, 1));
        draw(kCommaShift + i, glyphs.mid(i, 1), dot);
        draw(kPointShift + i, glyphs.mid(i, 1), dot);
        // The comma is drawn twice as tall as the point so the two can be told apart: at height 32
        // they are 3 by 6 and 3 by 3 pixels.
        painter.fillRect((kCommaShift + i + 1) * w - dot, AHeight - dot * 2 - 2, dot, dot * 2, painter.pen().color());
        painter.fillRect((kPointShift + i + 1) * w - dot, AHeight - dot - 2, dot, dot, painter.pen().color());
    }
    const QString symbols = QStringLiteral("+-*/");
    // Starts one past the empty symbol cell, which stays black.
    for (int i = 0; i < symbols.size(); ++i)
        draw(kNoSymbolCell + 1 + i, symbols.mid(i, 1));
    return strip;
}

} // namespace vendrix
