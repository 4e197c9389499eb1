#pragma once
// The folder picker: the file dialog in folder mode over the active window, titled
// with the caption and opened on the given folder. A test installs a runner that
// answers the dialog in place of the user.

#include <QString>
#include <functional>

class QFileDialog;

namespace vendrix {

namespace TSystemCL {

// Lets the user pick a folder. True, with AFolder set to the chosen folder's path,
// when the user confirms a folder of the file system; otherwise False and AFolder
// unchanged.
bool FolderBrowseFor(const QString& ACaption, QString& AFolder);

// Shows the prepared dialog and gives its result (QDialog::Accepted or Rejected);
// by default the dialog's own exec(). Empty restores the default.
using TFolderDialogRunner = std::function<int(QFileDialog&)>;
void SetFolderDialogRunner(TFolderDialogRunner ARunner);

} // namespace TSystemCL

} // namespace vendrix
