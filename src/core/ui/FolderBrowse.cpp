/*
 * Lets the user pick an existing local folder and returns it through the caller's string, which is
 * both the starting point and the result. An installed runner receives the fully configured dialog
 * and its result code stands in for that of exec().
 */
#include "core/ui/FolderBrowse.h"

#include "core/ServicePoint.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace vendrix {

namespace TSystemCL {

namespace {

TServicePoint<TFolderDialogRunner> runner("core/ui: folder dialog runner", TServicePoints::kStandInAnswers);

} // namespace

void SetFolderDialogRunner(TFolderDialogRunner ARunner)
{
    runner.Install(std::move(ARunner));
}

bool FolderBrowseFor(const QString& ACaption, QString& AFolder)
{
    QFileDialog dialog(QApplication::activeWindow(), ACaption);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Opened on the given folder, with it selected; every folder can be confirmed.
    const QFileInfo given(AFolder);
    if (!AFolder.isEmpty() && given.isDir()) {
        dialog.setDirectory(given.absoluteFilePath());
        dialog.selectFile(given.absoluteFilePath());
    } else {
        dialog.setDirectory(QDir::rootPath());
    }
    const TFolderDialogRunner installed = runner.Get();
    const int result = installed ? installed(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return false;
    // Accepted alone is not enough: an empty selection, a URL that is not local or a path that is
    // no folder ends like a cancel, with AFolder unchanged.
    const QList<QUrl> chosen = dialog.selectedUrls();
    if (chosen.isEmpty() || !chosen.first().isLocalFile())
        return false;
    const QString path = chosen.first().toLocalFile();
    if (!QFileInfo(path).isDir())
        return false;
    // "/data/bills/" is stored as "/data/bills".
    AFolder = QDir::cleanPath(path);
    return true;
}

} // namespace TSystemCL

} // namespace vendrix
