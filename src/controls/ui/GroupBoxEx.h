#pragma once
// A group box and a radio group whose caption may sit on any of the four sides
// (read upwards on the left, downwards on the right), in a font of its own, with a
// chosen border colour and an embossed look while disabled. Neither shrinks its
// client area for the caption.
//
// Enabling or disabling a TGroupBoxEx passes the state on to its children one by
// one: a handler of OnEnableDisableQuery may keep a child as it is. The box
// itself stays a live widget (Qt would otherwise disable every child with it).

#include <QButtonGroup>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <functional>

class QPainter;
class QRadioButton;

namespace vendrix {

enum TGroupBoxCaptionPos {
    gbTopLeft, gbTopMiddle, gbTopRight, gbBottomLeft, gbBottomMiddle, gbBottomRight,
    gbLeftTop, gbLeftMiddle, gbLeftBottom, gbRightTop, gbRightMiddle, gbRightBottom
};

// The caption options both controls share; any change repaints the control.
class TGroupBoxOptions {
public:
    explicit TGroupBoxOptions(QWidget* AControl);

    TGroupBoxCaptionPos CaptionPos() const { return FCaptionPos; }
    void SetCaptionPos(TGroupBoxCaptionPos AValue);
    bool CaptionSpaces() const { return FCaptionSpaces; }
    void SetCaptionSpaces(bool AValue);
    QFont CaptionFont() const { return FCaptionFont; }
    void SetCaptionFont(const QFont& AValue);
    // The caption's colour (the caption font's colour).
    QColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(const QColor& AValue);
    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool AValue);
    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& AValue);

private:
    QWidget* FControl;
    TGroupBoxCaptionPos FCaptionPos = gbTopLeft;
    bool FCaptionSpaces = true;
    QFont FCaptionFont;
    QColor FCaptionColor;
    bool FShowBorder = true;
    QColor FBorderColor;
};

// Where the caption goes: the text, its rectangle, the rotation (0, 90 reading
// upwards, 270 reading downwards) and the point the rotated text starts at.
struct TGroupBoxCaption {
    bool Drawn = false; // False when there is no caption or the font cannot turn
    QString Text;
    QRect TextRect;
    int Angle = 0;
    QPointF Start;
    Qt::Alignment Alignment = Qt::AlignLeft;
};

// Painting shared by both controls.
namespace TGroupBoxPainter {
TGroupBoxCaption CaptionLayout(const QWidget* AControl, const TGroupBoxOptions& AOptions, const QString& ACaption);
QRect FrameRect(const QWidget* AControl, const TGroupBoxOptions& AOptions);
// Whether the font can be drawn turned (an outline font).
bool CanRotate(const QFont& AFont);
using TPaintBackground = std::function<void(QPainter& Canvas, const QRect& Rect, bool& Handled)>;
void Paint(QWidget* AControl, const TGroupBoxOptions& AOptions, const QString& ACaption, bool AEnabled,
           const TPaintBackground& APaintBackground);
} // namespace TGroupBoxPainter

class TGroupBoxEx : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBoxEx(QWidget* AParent = nullptr);

    static QString About() { return QStringLiteral("1.07"); }
    TGroupBoxOptions& Advanced() { return FAdvanced; }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);
    // The box's own enabled state (see above).
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValue);

    // Asked for each child in order; Handled keeps the child as it is.
    std::function<void(TGroupBoxEx* Sender, QWidget* Control, bool Enabled, bool& Handled)> OnEnableDisableQuery;
    std::function<void(TGroupBoxEx* Sender, QPainter& Canvas, const QRect& Rect, bool& Handled)>
        OnGroupBoxPaintCaptionBackground;

    // The colours a child takes: the window colour when enabled, silver when not.
    static QColor DisabledEditColor() { return QColor(192, 192, 192); }
    static QColor DisabledRadioGroupTextColor() { return QColor(0, 128, 128); }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TGroupBoxOptions FAdvanced;
    QString FCaption;
    bool FEnabled = true;
};

// The class library's radio group: a column of radio buttons made from Items, one
// of them chosen (ItemIndex, -1 for none).
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* AParent = nullptr);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& AValue);
    int ItemIndex() const;
    void SetItemIndex(int AValue);
    // The radio button of item AIndex; nullptr outside the items.
    QRadioButton* Button(int AIndex) const;
    int ButtonCount() const { return int(FButtons.size()); }

signals:
    void ItemIndexChanged(int AIndex);

private:
    QStringList FItems;
    QList<QRadioButton*> FButtons;
    QButtonGroup FGroup;
};

class TRadioGroupEx : public TRadioGroup {
    Q_OBJECT
public:
    explicit TRadioGroupEx(QWidget* AParent = nullptr);

    static QString About() { return QStringLiteral("1.07"); }
    TGroupBoxOptions& Advanced() { return FAdvanced; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValue);

    std::function<void(TRadioGroupEx* Sender, QPainter& Canvas, const QRect& Rect, bool& Handled)>
        OnGroupBoxPaintCaptionBackground;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TGroupBoxOptions FAdvanced;
    QString FCaption;
};

} // namespace vendrix
