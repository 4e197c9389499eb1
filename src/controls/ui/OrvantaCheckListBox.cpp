/*
 * Paints check-list rows through its own delegate and handles ticking, hot tracking and the wheel
 * in the list's event handlers. The delegate asks the list for pictures and colours while
 * painting, so a setter only has to store its value and request a repaint. Mouse movement keeps
 * FLastItem and FColorsOn up to date, and the text colour is worked out from them at paint time.
 * Ticks live in the items' check state, which both the painting and the press handler use.
 */
#include "controls/ui/OrvantaCheckListBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vendrix {

// Draws a row in two parts, the check box and the item area, split at CheckBoxWidth. The list is
// its parent, so Qt deletes it along with the list.
class TOrvantaCheckListDelegate : public QStyledItemDelegate {
public:
    explicit TOrvantaCheckListDelegate(TOrvantaCheckListBox* ABox) : QStyledItemDelegate(ABox), FBox(ABox) {}

    void paint(QPainter* AP, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QRect whole = AOption.rect;
        // The check box, then the item's area right of it.
        QStyleOptionButton check;
        // A 13 pixel square, centred vertically: in a row 17 high it starts 2 pixels down. It ends
        // at x 15, inside the 16 pixels kept for it.
        check.rect = QRect(whole.left() + 2, whole.top() + (whole.height() - 13) / 2, 13, 13);
        check.state = QStyle::State_Enabled |
                      (AIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        FBox->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, AP, FBox);
        const QRect rect(whole.left() + TOrvantaCheckListBox::CheckBoxWidth, whole.top(),
                         whole.width() - TOrvantaCheckListBox::CheckBoxWidth, whole.height());
        const bool selected = AOption.state.testFlag(QStyle::State_Selected);
        AP->fillRect(rect, FBox->palette().color(QPalette::Base));
        if (selected && FBox->FillSelection())
            AP->fillRect(rect, FBox->SelectionFillColor());
        AP->setPen(FBox->ItemTextColor(AIndex.row()));
        const QString text = AIndex.data(Qt::DisplayRole).toString();
        const int row = AIndex.row();
        // Any picture in the list indents the text of all rows by 20, including rows past the end
        // of the list, so the texts stay aligned.
        if (!FBox->ImageList().isEmpty()) {
            if (row < FBox->ImageList().size())
                AP->drawPixmap(rect.left() + 1, rect.top(), FBox->ImageList().at(row));
            AP->drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            AP->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        if (selected && !FBox->FillSelection()) {
            QStyleOptionFocusRect focus;
            focus.rect = rect;
            focus.state = QStyle::State_Enabled;
            FBox->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, AP, FBox);
        }
    }
    // The box handles the mouse itself.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        // The base version toggles a checkable item itself, on the mouse and on the Space key.
        // Returning false leaves mousePressEvent as the one place here where a click changes the
        // tick.
        return false;
    }

private:
    TOrvantaCheckListBox* FBox;
};

TOrvantaCheckListBox::TOrvantaCheckListBox(QWidget* AParent) : QListWidget(AParent)
{
    setItemDelegate(new TOrvantaCheckListDelegate(this));
    setUniformItemSizes(true);
    // Without tracking, move events arrive only while a button is held and the hot item would not
    // follow the mouse.
    setMouseTracking(true);
    // Makes one scroll bar unit one row, which the steps of 1 in wheelEvent rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TOrvantaCheckListBox::SetImageList(const QList<QPixmap>& AValue)
{
    FImageList = AValue;
    // The rows are painted on the viewport, so that is the widget to update.
    viewport()->update();
}

void TOrvantaCheckListBox::SetFillSelection(bool AValue)
{
    FFillSelection = AValue;
    viewport()->update();
}

void TOrvantaCheckListBox::SetSelectionFillColor(const QColor& AValue)
{
    FSelectionFillColor = AValue;
    viewport()->update();
}

void TOrvantaCheckListBox::SetSelectionColor(const QColor& AValue)
{
    FSelectionColor = AValue;
    viewport()->update();
}

void TOrvantaCheckListBox::SetHotTrack(bool AValue)
{
    FHotTrack = AValue;
    viewport()->update();
}

void TOrvantaCheckListBox::SetHotColor(const QColor& AValue)
{
    FHotColor = AValue;
    viewport()->update();
}

QListWidgetItem* TOrvantaCheckListBox::AddItem(const QString& AText)
{
    auto* item = new QListWidgetItem(AText, this);
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// An index out of range finds no item and counts as unticked; SetChecked ignores it in the same
// way.
bool TOrvantaCheckListBox::Checked(int AIndex) const
{
    const QListWidgetItem* it = item(AIndex);
    return it && it->checkState() == Qt::Checked;
}

void TOrvantaCheckListBox::SetChecked(int AIndex, bool AValue)
{
    if (QListWidgetItem* it = item(AIndex))
        it->setCheckState(AValue ? Qt::Checked : Qt::Unchecked);
}

// Selection wins over the hot colour, and the hot colour over the palette.
QColor TOrvantaCheckListBox::ItemTextColor(int AIndex) const
{
    const QListWidgetItem* it = item(AIndex);
    if (it && it->isSelected())
        return FSelectionColor;
    if (FHotTrack && FColorsOn && AIndex == FLastItem)
        return FHotColor;
    return palette().color(QPalette::Text);
}

// Accepts -1, the value for no hot item, and then does nothing.
void TOrvantaCheckListBox::RepaintItem(int AIndex)
{
    if (QListWidgetItem* it = item(AIndex))
        viewport()->update(visualItemRect(it));
}

void TOrvantaCheckListBox::mousePressEvent(QMouseEvent* AEvent)
{
    QListWidget::mousePressEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton)
        return;
    QListWidgetItem* it = itemAt(AEvent->position().toPoint());
    if (!it)
        return;
    // Measured from the item's own left edge, so horizontal scrolling does not matter: with the
    // row shifted to -30, a press at 5 counts as x 35.
    const int x = AEvent->position().toPoint().x() - visualItemRect(it).left();
    // On the check box, as any check list does; on the text from x 20 on. The gap
    // between them does nothing.
    if (x < CheckBoxWidth || x >= TextClickX)
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TOrvantaCheckListBox::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    // A double click is a second press.
    mousePressEvent(AEvent);
}

void TOrvantaCheckListBox::mouseMoveEvent(QMouseEvent* AEvent)
{
    QListWidget::mouseMoveEvent(AEvent);
    if (!FHotTrack)
        return;
    // Over empty space there is no item and row gives -1.
    const int now = row(itemAt(AEvent->position().toPoint()));
    if (now != FLastItem) {
        const int old = FLastItem;
        FLastItem = now;
        // Both rows are repainted: the old one loses the hot colour and the new one gains it.
        RepaintItem(old);
        RepaintItem(now);
    }
}

void TOrvantaCheckListBox::enterEvent(QEnterEvent* AEvent)
{
    QListWidget::enterEvent(AEvent);
    FColorsOn = true;
    // Goes through the global position because itemAt expects viewport coordinates.
    FLastItem = row(itemAt(viewport()->mapFromGlobal(AEvent->globalPosition().toPoint())));
    RepaintItem(FLastItem);
}

void TOrvantaCheckListBox::leaveEvent(QEvent* AEvent)
{
    QListWidget::leaveEvent(AEvent);
    FColorsOn = false;
    // Must come before FLastItem is cleared, or the row to repaint would be lost. The painting
    // itself happens later and sees FColorsOn already off.
    RepaintItem(FLastItem);
    FLastItem = -1;
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TOrvantaCheckListBox::wheelEvent(QWheelEvent* AEvent)
{
    bool scroll = true;
    if (OnMouseWheel)
        OnMouseWheel(this, scroll);
    // Accepted even when the handler refuses scrolling, so the wheel does not pass on to a parent.
    AEvent->accept();
    if (!scroll)
        return;
    QScrollBar* bar = verticalScrollBar();
    // Only the sign counts: a delta of 120 or 360 moves one row, and a purely horizontal wheel
    // moves none. The scroll bar keeps the value within its range.
    const int delta = AEvent->angleDelta().y();
    if (delta > 0)
        bar->setValue(bar->value() - 1);
    else if (delta < 0)
        bar->setValue(bar->value() + 1);
}

} // namespace vendrix
