#include "core/FileViewer.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vendrix {

namespace {

TServicePoint<TFileViewer::TDesktopOpener>
    desktopOpener("core: desktop file viewer", TServicePoints::kStandInAnswers,
                  [](const QString& AFileName) { return QDesktopServices::openUrl(QUrl::fromLocalFile(AFileName)); });

} // namespace

namespace TFileViewer {

QString SavedNotShownText(const QString& AFileName)
{
    return QCoreApplication::translate("vendrix::TFileViewer",
                                       "The file was saved as\r%1\rNo program on this workstation can show it.")
        .arg(QDir::toNativeSeparators(AFileName));
}

bool Open(const QString& AFileName)
{
    const TDesktopOpener opener = desktopOpener.Get();
    if (opener && opener(AFileName))
        return true;
    Log().Add(letWarning, QStringLiteral("TFileViewer.Open"),
              QStringLiteral("No viewer on this workstation opens %1").arg(AFileName));
    TDialog::MessageDLGCenter(nullptr, SavedNotShownText(AFileName), mtInformation, TMsgDlgButtons{mbOK});
    return false;
}

void SetDesktopOpener(TDesktopOpener AOpener)
{
    desktopOpener.Install(std::move(AOpener));
}

} // namespace TFileViewer

} // namespace vendrix
