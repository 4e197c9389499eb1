#pragma once
// A push button at the top right of a form, in the strip where the title bar's
// own buttons would sit (the window manager owns the title bar itself): it shows
// a sign letter or a picture, a hint, optionally stays down (AllowPress) and opens
// a pop-up menu under itself after a click.
//
// The buttons of one form are laid out right to left by BtnOrder (0 = rightmost):
// an offset starts at 2 and grows by SeparatorWidth + 34 for each visible button,
// which sits that far from the form's right edge. A form without a title bar
// (frameless) shows no strip; renaming the form redraws it. A press released away
// from the button raises nothing.

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <functional>

#include <QMenu>

namespace vendrix {

class TCaptionButton : public QToolButton {
    Q_OBJECT
public:
    // AOwner is the form; the button joins the end of its strip.
    explicit TCaptionButton(QWidget* AOwner);
    ~TCaptionButton() override;

    static constexpr int ButtonSpan = 34;
    static constexpr int ButtonWidth = ButtonSpan - 2;
    static constexpr int ButtonHeight = 22;

    QChar Sign() const { return FSign; }
    void SetSign(QChar AValue);
    QFont SignFont() const { return FSignFont; }
    void SetSignFont(const QFont& AValue);
    QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap& AValue);
    QPixmap GlyphDown() const { return FGlyphDown; }
    void SetGlyphDown(const QPixmap& AValue);

    bool AllowPress() const { return FAllowPress; }
    void SetAllowPress(bool AValue);
    // Always false without AllowPress.
    bool Down() const { return FDown; }
    void SetDown(bool AValue);

    // Visible in the strip (the button shows when its form does).
    bool ButtonVisible() const { return FVisible; }
    void SetButtonVisible(bool AValue);
    QString Hint() const { return FHint; }
    void SetHint(const QString& AValue);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool AValue);

    int BtnOrder() const;
    // Moves the button to that place in its form's strip (clamped to the strip).
    void SetBtnOrder(int AValue);
    int SeparatorWidth() const { return FSeparatorWidth; }
    void SetSeparatorWidth(int AValue);
    // The mouse cursor over the button, normal and while down.
    Qt::CursorShape Cursor() const { return FCursor; }
    void SetCursor(Qt::CursorShape AValue);
    Qt::CursorShape CursorDown() const { return FCursorDown; }
    void SetCursorDown(Qt::CursorShape AValue);
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* AValue) { FPopupMenu = AValue; }

    // The distance of the button's right part from the form's right edge; 0 for a
    // hidden button.
    int LayoutOffset() const { return FLayoutOffset; }
    QWidget* ParentForm() const { return FForm; }

    // Redraws the button; FormRecreate lays the strip out again.
    void RefreshButton() { update(); }
    void FormRecreate();

    // The buttons of a form in strip order.
    static QList<TCaptionButton*> ButtonsOf(QWidget* AForm);

    std::function<void(TCaptionButton*)> OnButtonClick;
    std::function<void(TCaptionButton*)> OnClick;
    std::function<void(TCaptionButton*)> OnPressed;
    std::function<void(TCaptionButton*)> OnReleased;
    // A double click on the form's caption band beside the buttons.
    std::function<void(TCaptionButton*)> OnCaptionDblClick;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Clicked();
    void UpdateToolTip();
    void UpdateCursor();
    static bool HasCaption(QWidget* AForm);
    static void Layout(QWidget* AForm);

    QPointer<QWidget> FForm;
    QChar FSign = QLatin1Char('A');
    QFont FSignFont;
    QPixmap FGlyph;
    QPixmap FGlyphDown;
    bool FAllowPress = false;
    bool FDown = false;
    bool FVisible = true;
    QString FHint;
    bool FShowHint = true;
    int FSeparatorWidth = 0;
    int FLayoutOffset = 0;
    Qt::CursorShape FCursor = Qt::ArrowCursor;
    Qt::CursorShape FCursorDown = Qt::ArrowCursor;
    QPointer<QMenu> FPopupMenu;
};

} // namespace vendrix
