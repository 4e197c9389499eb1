#pragma once
// The LED-style number display of the till's pads and folio windows: one floating
// value formatted into a fixed number of characters and painted as glyphs cut from
// one bitmap strip of 41 cells (digits, blank, minus; the same with a decimal comma
// and with a decimal point after the glyph; no symbol and the four calculator
// symbols). It takes no keys; its owner sets FloatValue and handles clicks.

#include <QFrame>
#include <QPixmap>

namespace vendrix {

enum TDecimals { dNone, dOne, dTwo, dThree, dFour, dFive, dSix, dSeven, dEight, dNine, dFloating };

class TRCADigital : public QFrame {
    Q_OBJECT
public:
    static constexpr int GlyphCells = 41;

    explicit TRCADigital(QWidget* AOwner = nullptr);

    const QPixmap& Numbers() const { return FNumbers; }
    void SetNumbers(const QPixmap& AValue);
    int NumberWidth() const { return FNumberWidth; }
    void SetNumberWidth(int AValue);
    int Margin() const { return FMargin; }
    void SetMargin(int AValue);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValue);
    int Gap() const { return FGap; }
    void SetGap(int AValue);
    int FormatWidth() const { return FFormatWidth; }
    void SetFormatWidth(int AValue);
    // Shows ACharacters characters (the format width) and takes the width they
    // need with the current glyphs: the display sizes its height only by itself.
    void FitCharacters(int ACharacters);
    double FloatValue() const { return FFloatValue; }
    void SetFloatValue(double AValue);
    TDecimals Decimals() const { return FDecimals; }
    void SetDecimals(TDecimals AValue);
    bool UseCalculatorSymbols() const { return FUseCalculatorSymbols; }
    void SetUseCalculatorSymbols(bool AValue);
    QChar CalculatorSymbol() const { return FCalculatorSymbol; }
    // Only #0, "+", "-", "*" and "/" are taken.
    void SetCalculatorSymbol(QChar AValue);
    // True formats without group separators ("f"), false with them ("n").
    bool UseThousandSeparator() const { return FUseThousandSeparator; }
    void SetUseThousandSeparator(bool AValue);

    // The formatted text, FormatWidth characters.
    const QString& Text() const { return FText; }
    // The glyph cell of each painted position, right to left (the calculator
    // symbol first when shown).
    QList<int> GlyphCellsRightToLeft() const;
    // A strip drawn in code for displays without a bitmap of their own: light
    // digits on black, AHeight pixels high.
    static QPixmap DefaultNumbers(int AHeight = 32);
    // The formatting of FloatValue under the given separators.
    static QString FormatValue(double AValue, TDecimals ADecimals, bool AUseThousandSeparator, int AFormatWidth,
                               QChar ADecimalSeparator, QChar AThousandSeparator);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    int Inset() const;
    void DoAutoSize();
    void Reformat();
    QPixmap FNumbers;
    int FNumberWidth = 0;
    int FMargin = 2;
    bool FAutoSize = true;
    int FGap = 0;
    int FFormatWidth = 20;
    double FFloatValue = 0;
    TDecimals FDecimals = dTwo;
    bool FUseCalculatorSymbols = false;
    QChar FCalculatorSymbol;
    bool FUseThousandSeparator = true;
    QString FText = QStringLiteral("0");
};

} // namespace vendrix
