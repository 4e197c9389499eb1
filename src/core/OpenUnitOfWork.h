#pragma once
// Whether the calling thread holds a unit of work open, as the dialogs ask it
// (core/Dialog.h, CheckOutsideUnit): for a wait that would show a window and
// shows none inside a unit.

#include <QString>

namespace vendrix {
namespace TDialog {

// The name of the unit of work the calling thread holds open, empty when none.
QString OpenUnitOfWorkName();

} // namespace TDialog
} // namespace vendrix
