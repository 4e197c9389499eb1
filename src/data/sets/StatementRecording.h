#pragma once

// The statements a thread sends, one by one, for a look at what a step of work
// reads (TBaseQuery::StatementsRunOnThisThread counts them only).

#include <QStringList>

namespace vendrix {

// While set, each statement the calling thread's queries run is added to the
// list; nullptr stops it.
void RecordStatementsOnThisThread(QStringList* AInto);

} // namespace vendrix
