#pragma once
// A person's double click: a press and release, then the second press that the
// window system reports as a double click. QTest::mouseDClick alone sends no
// first click, so an item view, which takes a double click only on the row it
// saw pressed and released, ignores it.

#include <QPoint>
#include <QTest>

namespace vendrix {

inline void DoubleClick(QWidget* AWidget, const QPoint& AAt = QPoint())
{
    QTest::mouseClick(AWidget, Qt::LeftButton, Qt::NoModifier, AAt);
    QTest::mouseDClick(AWidget, Qt::LeftButton, Qt::NoModifier, AAt);
}

} // namespace vendrix
