#pragma once
// Credits that scroll upwards over a star field: lines of text, each at the left
// indent or centred, an empty line leaving a gap one text line high. The stars and
// the text are drawn into a picture of the control's size at every tick, which then
// goes on the screen. Once the last line has left the top by 100 pixels the credits
// start again from the bottom. The mouse over the credits pauses them.

#include "core/SystemCL.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace vendrix {

class TLightSpeed;

class TFadingCredits : public QWidget {
    Q_OBJECT
public:
    explicit TFadingCredits(QWidget* AOwner = nullptr);
    ~TFadingCredits() override;

    // How far the last line leaves the top before the credits start again.
    static constexpr int RestartDistance = 100;

    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& AValue);
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor AValue) { FTextColor = AValue; }
    TColor BgColor() const { return FBgColor; }
    void SetBgColor(TColor AValue);
    int Margin() const { return FMargin; }
    void SetMargin(int AValue);
    int Indent() const { return FIndent; }
    void SetIndent(int AValue);
    int Interval() const { return FInterval; }
    void SetInterval(int AValue);
    bool Active() const { return FActive; }
    // Starting puts the first line at the bottom edge.
    void SetActive(bool AValue);
    bool CenterText() const { return FCenterText; }
    void SetCenterText(bool AValue) { FCenterText = AValue; }
    int OffsetY() const { return FOffsetY; }
    void SetOffsetY(int AValue);

    // Whether the credits move now (active and not paused under the mouse).
    bool Scrolling() const;
    // One scroll step: the credits move up one pixel and the picture is drawn.
    void Tick();
    // The height and width of all lines at the last drawing.
    int TextHeight() const { return FTextHeight; }
    int TextWidth() const { return FTextWidth; }
    TLightSpeed* Stars() const { return FStars; }
    const QImage& Picture() const { return FBuffer; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    void Draw();
    void DrawLines(QImage& ATarget);

    QStringList FLines;
    TColor FTextColor = 0xFFFFFF;
    TColor FBgColor = 0;
    int FMargin = 50;
    int FIndent = 10;
    int FInterval = 10;
    bool FActive = false;
    bool FCenterText = false;
    int FOffsetY = 0;
    int FTextHeight = 0;
    int FTextWidth = 0;
    QImage FBuffer;
    QTimer* FTimer;
    TLightSpeed* FStars;
};

} // namespace vendrix
