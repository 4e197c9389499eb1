#pragma once
// A panel painted as a flat button of the command column: a background per state
// (a picture, or a colour), an optional glyph at the left, the caption and an
// "active" marker. A click pushes it down; with AllowUp a second click raises it.

#include "controls/ColorCL.h"

#include <QFrame>
#include <QPixmap>
#include <functional>

namespace vendrix {

class TPictureList;

class TCanvasPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCanvasPanel(QWidget* AOwner = nullptr);

    // Only normal and down are kept; the two hover states exist while painting.
    enum TButtonState { bsNormal, bsMouseOver, bsDown, bsMouseOverDown };

    bool Down() const { return FState == bsDown; }
    void SetDown(bool AValue);
    bool AllowUp = false;
    bool Active() const { return FActive; }
    void SetActive(bool AValue);
    void SetEnabled(bool AValue);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);

    const TPictureList* ImageList = nullptr;
    int GlyphIndex = -1;
    // Backgrounds per state, not owned; stretched over the button.
    const QPixmap* BitmapNormal = nullptr;
    const QPixmap* BitmapOver = nullptr;
    const QPixmap* BitmapDown = nullptr;
    const QPixmap* BitmapOverDown = nullptr;
    const QPixmap* BitmapDisabled = nullptr;
    const QPixmap* ActiveIndicator = nullptr;
    TColor TextColorNormal = clBlack;
    TColor TextColorDown = clBlack;
    TColor TextColorDisabled = clWhite;
    TColor BackGroundNormal;
    TColor BackGroundOver;
    TColor BackGroundDown;
    TColor BackGroundOverDown;
    TColor BackGroundDisabled = clBtnFace;
    // Bits per pixel of the screen, read at creation: at 8 or fewer the button
    // shows flat colours.
    int ColorDepth;

    // Called after the panel's own handling.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnMouseEnter;

    // The picture of the last paint.
    const QPixmap& Buffer() const { return FBuffer; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    void PaintState(TButtonState AState);
    void InternalClick();
    TButtonState FState = bsNormal;
    bool FActive = false;
    QString FCaption;
    QPixmap FBuffer;
};

} // namespace vendrix
