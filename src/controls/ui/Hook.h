#pragma once
// Watches the keyboard or mouse input of one thread (the GUI thread) before any
// widget sees it: an application event filter per hook. A pre-execute handler that
// leaves a non-zero Result swallows the event; otherwise the event goes on and the
// post-execute handler hears of it.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>

namespace vendrix {

struct THookMsg {
    int Code = 0;            // the event type (QEvent::Type)
    QEvent* Event = nullptr; // the event itself, valid during the call
    qintptr WParam = 0;      // the key, or the mouse button
    qintptr LParam = 0;      // the modifiers
    qintptr Result = 0;      // non-zero from the pre-execute handler: swallowed
};

class THook : public QObject {
    Q_OBJECT
public:
    using THookNotify = std::function<void(THook* Hook, THookMsg& Hookmsg)>;

    explicit THook(QObject* AOwner = nullptr);
    ~THook() override;

    bool Active() const { return FActive; }
    // Raises "<class> CREATION FAILED!" when the hook cannot be placed (no
    // application object); Active stays False then.
    void SetActive(bool AValue);
    QThread* ThreadID() const { return FThread; }
    // Switches the hook off, changes the thread and restores the previous state.
    void SetThreadID(QThread* AValue);

    THookNotify OnPreExecute;
    THookNotify OnPostExecute;

protected:
    virtual void PreExecute(THookMsg& AMsg, bool& AHandled);
    virtual void PostExecute(THookMsg& AMsg);
    // Whether this hook watches events of that kind.
    virtual bool Watches(QEvent::Type AType) const = 0;
    virtual const char* ClassName() const = 0;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    bool FActive = false;
    QThread* FThread;
    // The last event seen, so that its propagation to parent widgets counts once.
    const QEvent* FLastEvent = nullptr;
    QEvent::Type FLastType = QEvent::None;
    // Guarded: the receiver may be gone by the next event (a dialog that a key
    // closed), and a gone receiver is nobody's child.
    QPointer<QObject> FLastReceiver;
    quint64 FLastStamp = 0;
};

class TKeyboardHook : public THook {
    Q_OBJECT
public:
    using THook::THook;

protected:
    bool Watches(QEvent::Type AType) const override;
    const char* ClassName() const override { return "TKeyboardHook"; }
};

class TMouseHook : public THook {
    Q_OBJECT
public:
    using THook::THook;

protected:
    bool Watches(QEvent::Type AType) const override;
    const char* ClassName() const override { return "TMouseHook"; }
};

} // namespace vendrix
