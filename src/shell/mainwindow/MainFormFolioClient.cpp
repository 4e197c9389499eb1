// The main window's folio client controller: its keys and its idle step.

#include "core/ClassNameKey.h"
#include "folio/client/FolioCX.h"
#include "shell/mainwindow/MainForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace vendrix {

namespace {

// Often enough that a closed folio window's follow-up seems immediate.
constexpr int kFolioIdleIntervalMs = 250;

// Hands the keys that reach the main window (no child window took them) to the
// folio client controller's barcode buffer; the key goes on as before.
class TFolioKeyFilter : public QObject {
public:
    TFolioKeyFilter(std::weak_ptr<TFolioCX> AClient, QObject* AOwner) : QObject(AOwner), FClient(std::move(AClient)) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QString text = key->text();
        if (const std::shared_ptr<TFolioCX> client = FClient.lock(); client && (enter || !text.isEmpty()))
            client->FolioFormKeyPress(AWatched, enter ? QChar(u'\r') : text.at(0));
        return false;
    }

private:
    std::weak_ptr<TFolioCX> FClient;
};

} // namespace

std::shared_ptr<TFolioCX> TMainForm::MakeFolioClient()
{
    auto client = std::make_shared<TFolioCX>(this);
    installEventFilter(new TFolioKeyFilter(client, this));
    auto* idle = new QTimer(this);
    idle->setInterval(kFolioIdleIntervalMs);
    connect(idle, &QTimer::timeout, this, &TMainForm::FolioClientIdleUpdate);
    idle->start();
    return client;
}

void TMainForm::FolioClientIdleUpdate()
{
    if (FFolioCX)
        FFolioCX->MainWindowIdleUpdate(ClassNameKey(metaObject()));
}

} // namespace vendrix
