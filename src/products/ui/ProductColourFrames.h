#pragma once
// The colour frames: a panel of toggle buttons, one per day colour of a hotel (its
// yield colours when yield is on, else its automatic colours), laid out left to
// right and wrapped into rows of 65-pixel buttons. Each button shows its colour as
// a swatch with the colour's yield text. Every click tells EventSubject (message
// kColourChosenMessage) and marks the frame modified. The single frame holds at
// most one chosen colour value; every button of that value is pressed, and with
// AllowAllUp a second click on it clears the choice.

#include "data/Observer.h"

#include <QList>
#include <QWidget>
#include <memory>

class QGroupBox;
class QToolButton;

namespace vendrix {

class TColorMX;

constexpr int kColourChosenMessage = 50;

class TframeCustomProductColor : public QWidget {
    Q_OBJECT
public:
    explicit TframeCustomProductColor(QWidget* AOwner = nullptr);
    ~TframeCustomProductColor() override;

    TqxSubject& EventSubject() { return *FEventSubject; }
    bool Modified = false;
    int FrameHeight() const { return FFrameHeight; }
    int ColorHotelNumber() const { return FColorHotelNumber; }
    // Shows the colours of that hotel (every colour for 0 or below); the buttons
    // are made again, none pressed.
    void SetColorHotelNumber(int AValue);
    // Sizes the frame to its rows of buttons.
    void SetFrameHeight();
    // The colour value of a colour id; 0 for an id not shown.
    int ColorByID(int AID);

    int ButtonCount() const { return FButtonCount; }
    const QList<QToolButton*>& Buttons() const { return FButtons; }
    // The colour id a button stands for.
    static int ButtonColorID(const QToolButton* AButton);
    int ButtonsPerRow() const;
    int RowCount() const;
    QWidget* ColorFlowPanel() const { return FColorFlowPanel; }

protected:
    virtual void ButtonClick(QToolButton* AButton);
    virtual void RebuildButtons();
    virtual int ButtonWidth() const { return 65; }
    virtual void LoadButtonState() = 0;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void LayOutButtons();

    std::unique_ptr<TqxSubject> FEventSubject;
    std::unique_ptr<TColorMX> FColors;
    QGroupBox* FGroup = nullptr;
    QWidget* FColorFlowPanel = nullptr;
    QList<QToolButton*> FButtons;
    int FColorHotelNumber = 0;
    int FFrameHeight = 0;
    int FButtonCount = 0;
    int FButtonHeight = 25;
};

class TframeSingleProductColor : public TframeCustomProductColor {
    Q_OBJECT
public:
    explicit TframeSingleProductColor(QWidget* AOwner = nullptr);

    int ProductDayColor() const { return FProductDayColor; }
    // Stores the value, presses its buttons and tells EventSubject; Modified stays.
    void SetProductDayColor(int AValue);
    // The colour id of the first pressed button; 0 when none is.
    int ProductDayColorID() const;
    // Presses the first button of that colour id; nothing else changes.
    void SetProductDayColorID(int AValue);
    bool AllowAllUp = false;

protected:
    void ButtonClick(QToolButton* AButton) override;
    void LoadButtonState() override;

private:
    int FProductDayColor = 0;
};

} // namespace vendrix
