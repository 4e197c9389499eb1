#pragma once
// A check-list box drawn by itself: an optional picture per item (picture i for
// item i), selection and hot-track colours, a click anywhere on an item's text
// (x 20 and beyond) toggling its tick, and a handler that may refuse wheel
// scrolling.

#include <QColor>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <functional>

namespace vendrix {

class TOrvantaCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TOrvantaCheckListBox(QWidget* AParent = nullptr);

    static constexpr int CheckBoxWidth = 16; // the item's check box, from its left edge
    static constexpr int TextClickX = 20;    // a press from here on toggles the tick

    QList<QPixmap> ImageList() const { return FImageList; }
    void SetImageList(const QList<QPixmap>& AValue);
    bool FillSelection() const { return FFillSelection; }
    void SetFillSelection(bool AValue);
    QColor SelectionFillColor() const { return FSelectionFillColor; }
    void SetSelectionFillColor(const QColor& AValue);
    QColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(const QColor& AValue);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool AValue);
    QColor HotColor() const { return FHotColor; }
    void SetHotColor(const QColor& AValue);

    // Adds an unticked item.
    QListWidgetItem* AddItem(const QString& AText);
    bool Checked(int AIndex) const;
    void SetChecked(int AIndex, bool AValue);
    // The hot item (-1 when none) and whether the mouse is inside.
    int LastItem() const { return FLastItem; }
    bool ColorsOn() const { return FColorsOn; }
    // The text colour item AIndex is drawn in now.
    QColor ItemTextColor(int AIndex) const;

    std::function<void(TOrvantaCheckListBox*)> OnMouseLeave;
    // Scroll starts True; a handler that sets it False stops the wheel.
    std::function<void(TOrvantaCheckListBox*, bool& Scroll)> OnMouseWheel;

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    friend class TOrvantaCheckListDelegate;
    void RepaintItem(int AIndex);

    QList<QPixmap> FImageList;
    bool FFillSelection = false;
    QColor FSelectionFillColor = Qt::black;
    QColor FSelectionColor = Qt::white;
    bool FHotTrack = false;
    QColor FHotColor = Qt::black;
    int FLastItem = -1;
    bool FColorsOn = false;
};

} // namespace vendrix
