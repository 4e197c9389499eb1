#include "controls/ui/ClipBrdReader.h"

#include "session/Notification.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vendrix {

TClipBrdReader::TClipBrdReader(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("TClipBrdReader_Instance"));
}

TClipBrdReader* TClipBrdReader::Create()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown())
        return nullptr;
    if (auto* reader = app->findChild<TClipBrdReader*>(QStringLiteral("TClipBrdReader_Instance"),
                                                       Qt::FindDirectChildrenOnly))
        return reader;
    return new TClipBrdReader(app);
}

void TClipBrdReader::SetActive(bool AValue)
{
    if (AValue == FActive)
        return;
    FActive = AValue;
    if (!AValue) {
        disconnect(FConnection);
        return;
    }
    ++FListeners;
    FClipBrdValue.clear();
    FConnection = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                          &TClipBrdReader::ClipboardChanged);
    ClipboardChanged();
}

void TClipBrdReader::ClipboardChanged()
{
    const QString previous = FClipBrdValue;
    FClipBrdValue = QGuiApplication::clipboard()->text();
    if (!FClipBrdValue.isEmpty() && FClipBrdValue != previous)
        CardRead();
}

void TClipBrdReader::CardRead()
{
    TNotificationSMX* notify = GetNotificationSMX();
    notify->DoNotify(this, ntCardReadStart);
    try {
        QString text = QGuiApplication::clipboard()->text();
        notify->DoNotify(this, ntCardReadDone, &text);
    } catch (const std::exception&) {
        notify->DoNotify(this, ntCardReadCancel);
    }
}

} // namespace vendrix
