/*
 * Paints a cell in two passes, first the item without its text and then a centred check box, and
 * toggles the value straight in the model, so no editor widget is involved.
 */
#include "dialogs/GridCheckDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vendrix {

void TGridCheckDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    QStyleOptionViewItem item = AOption;
    initStyleOption(&item, AIndex);
    item.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &item, APainter);
    QStyleOptionButton box;
    // The style supplies the indicator's size at its own position; only afterwards is it moved to
    // the middle of the cell.
    box.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box);
    box.rect.moveCenter(AOption.rect.center());
    box.state = QStyle::State_Enabled | (Checked(AIndex) ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, APainter);
}

bool TGridCheckDelegate::editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem&,
                                     const QModelIndex& AIndex)
{
    // Reacting to the release alone makes one click toggle once, since the press arrives here too.
    if (AEvent->type() != QEvent::MouseButtonRelease || !(AModel->flags(AIndex) & Qt::ItemIsEditable))
        return false;
    // An empty value counts as unchecked, so its first click writes true.
    return AModel->setData(AIndex, !Checked(AIndex));
}

bool TGridCheckDelegate::Checked(const QModelIndex& AIndex)
{
    const QVariant value = AIndex.data(Qt::EditRole);
    return !value.isNull() && value.toBool();
}

} // namespace vendrix
