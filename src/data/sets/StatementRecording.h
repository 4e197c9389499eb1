#pragma once

// The statements a thread sends, one by one, for a look at what a step of work
// reads (TBaseQuery::StatementsRunOnThisThread counts them only).

#include <QList>
#include <QStringList>

#include <utility>

namespace vendrix {

// While set, each statement the calling thread's queries run is added to the
// list; nullptr stops it.
void RecordStatementsOnThisThread(QStringList* AInto);

// While set, each statement the calling thread's queries run is added to the
// list with the unit of work it went in (its state's TransactionSerial; 0 for
// none); nullptr stops it.
void RecordUnitsOnThisThread(QList<std::pair<quint64, QString>>* AInto);

} // namespace vendrix
