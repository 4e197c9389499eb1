#pragma once
// A ware button of the till: a push button that shows its Color as a strip left of
// the caption, with the till's fixed colour set (white face, pressed and hot faces
// in the module's magenta with white text). With background painting a coloured
// button's face takes the colour and the contrasting text colour.

#include "controls/ColorCL.h"

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QStaticText>

namespace vendrix {

class TColorSpeedButton : public QPushButton {
    Q_OBJECT
public:
    explicit TColorSpeedButton(QWidget* AParent = nullptr);

    // The strip's colour; black is none.
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue);
    int Tag = 0;

    // The face and text colours of each state.
    struct TColorSet {
        TColor Normal = clWhite;
        TColor NormalText = clBlack;
        TColor Disabled = clBtnFace;
        TColor Hot = RGBColor(192, 0, 121);
        TColor HotText = clWhite;
    };
    const TColorSet& Colors() const { return FColors; }
    void SetColors(const TColorSet& AValue);
    // A button whose colour is not 0 gets it as its face, and the contrasting text.
    void PaintBackground(TColor AColor);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void ApplyColors();
    TColor FColor = clBlack;
    bool FColorChanged = false;
    TColorSet FColors;
    QPixmap FStrip;
    qint64 FStripKey = 0;
    QStaticText FCaption;
    QString FCaptionText;
    QFont FCaptionFont;
    // The plain caption broken into lines at its spaces, for the width it was
    // broken for, when it is wider than the button.
    QStaticText FWrapped;
    int FWrappedWidth = -1;
};

} // namespace vendrix
