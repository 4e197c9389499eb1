// The main window's folio client controller and its idle step.

#include "core/ClassNameKey.h"
#include "folio/client/FolioCX.h"
#include "shell/MainForm.h"

#include <QTimer>

namespace vendrix {

namespace {

// Often enough that a closed folio window's follow-up seems immediate.
constexpr int kFolioIdleIntervalMs = 250;

} // namespace

TFolioCX& TMainForm::FolioCX()
{
    if (!FFolioCX) {
        FFolioCX = std::make_shared<TFolioCX>(this);
        FFolioIdleTimer = new QTimer(this);
        FFolioIdleTimer->setInterval(kFolioIdleIntervalMs);
        connect(FFolioIdleTimer, &QTimer::timeout, this, &TMainForm::FolioClientIdleUpdate);
        FFolioIdleTimer->start();
    }
    return *FFolioCX;
}

void TMainForm::FolioClientIdleUpdate()
{
    if (FFolioCX)
        FFolioCX->MainWindowIdleUpdate(ClassNameKey(metaObject()));
}

} // namespace vendrix
