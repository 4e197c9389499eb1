#pragma once
// The names of the rooms area's process-wide lists: the GUI thread's under the
// name itself, any other thread's under the name and its default state, so no
// thread moves the cursor of another's list.

#include <QString>

namespace vendrix {

QString SharedListName(const QString& AName);

} // namespace vendrix
