#pragma once
// A grid's texts as it is shown, for the file exports: the captions of its shown
// columns in their order, then each row's texts in those columns (a moment as
// "yyyy-MM-dd hh:mm").

#include <QList>
#include <QStringList>

class QTableView;

namespace vendrix {

QList<QStringList> GridTexts(const QTableView& AGrid);

} // namespace vendrix
