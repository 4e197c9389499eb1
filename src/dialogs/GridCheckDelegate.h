#pragma once
// A yes/no column of a grid drawn as a check box (an empty value unchecked),
// toggled by a click where the grid may edit the cell.

#include <QStyledItemDelegate>

namespace vendrix {

class TGridCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                     const QModelIndex& AIndex) override;

    static bool Checked(const QModelIndex& AIndex);
};

} // namespace vendrix
