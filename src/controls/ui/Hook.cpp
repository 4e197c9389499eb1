#include "controls/ui/Hook.h"

#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QInputEvent>
#include <QWidget>

namespace vendrix {

THook::THook(QObject* AOwner) : QObject(AOwner), FThread(QThread::currentThread()) {}

THook::~THook()
{
    if (FActive && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void THook::SetActive(bool AValue)
{
    if (AValue == FActive)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (AValue) {
        if (!app)
            throw Exception(QString::fromLatin1(ClassName()) + QStringLiteral(" CREATION FAILED!"));
        app->installEventFilter(this);
    } else if (app) {
        app->removeEventFilter(this);
    }
    FActive = AValue;
}

void THook::SetThreadID(QThread* AValue)
{
    const bool was = FActive;
    SetActive(false);
    FThread = AValue;
    SetActive(was);
}

void THook::PreExecute(THookMsg& AMsg, bool& AHandled)
{
    if (OnPreExecute)
        OnPreExecute(this, AMsg);
    AHandled = AMsg.Result != 0;
}

void THook::PostExecute(THookMsg& AMsg)
{
    if (OnPostExecute)
        OnPostExecute(this, AMsg);
}

namespace {
bool IsAncestor(QObject* AAncestor, QObject* AChild)
{
    for (QObject* o = AChild ? AChild->parent() : nullptr; o; o = o->parent())
        if (o == AAncestor)
            return true;
    return false;
}
} // namespace

bool THook::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (!FActive || QThread::currentThread() != FThread || !Watches(AEvent->type()) ||
        !qobject_cast<QWidget*>(AWatched))
        return false;
    // A widget that ignores an input event passes the same event to its parent.
    // (Qt hands a mouse event's parent a copy with the same time stamp.)
    const auto* input = dynamic_cast<QInputEvent*>(AEvent);
    const quint64 stamp = input ? input->timestamp() : 0;
    if (AEvent->type() == FLastType && (AEvent == FLastEvent || stamp == FLastStamp) &&
        IsAncestor(AWatched, FLastReceiver))
        return false;
    FLastStamp = stamp;
    FLastEvent = AEvent;
    FLastType = AEvent->type();
    FLastReceiver = AWatched;
    THookMsg msg;
    msg.Code = int(AEvent->type());
    msg.Event = AEvent;
    if (auto* key = dynamic_cast<QKeyEvent*>(AEvent)) {
        msg.WParam = key->key();
        msg.LParam = qintptr(key->modifiers().toInt());
    } else if (auto* mouse = dynamic_cast<QMouseEvent*>(AEvent)) {
        msg.WParam = qintptr(mouse->button());
        msg.LParam = qintptr(mouse->modifiers().toInt());
    }
    bool handled = false;
    PreExecute(msg, handled);
    if (handled)
        return true;
    PostExecute(msg);
    return false;
}

bool TKeyboardHook::Watches(QEvent::Type AType) const
{
    return AType == QEvent::KeyPress || AType == QEvent::KeyRelease;
}

bool TMouseHook::Watches(QEvent::Type AType) const
{
    switch (AType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace vendrix
