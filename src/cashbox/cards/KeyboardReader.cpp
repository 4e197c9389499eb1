/*
 * Picks card swipes out of the application's key stream and collects barcode characters. A key
 * passes from eventFilter through TranslateKey to HandleKey, which feeds the swipe parser and acts
 * on the step it returns: start, collect, cancel or done. The state, the timer and the recorded
 * keys change together, and the state must be set before keys are typed back or listeners are
 * told. The barcode collector is separate and gets its characters from its caller.
 */
#include "cashbox/cards/KeyboardReader.h"

#include "core/CardNumberMask.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "session/Notification.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace vendrix {

namespace {

// Lets SetState get past the no-change check in SetEnabled, so that a disable put off during a
// read can still remove the filter.
const QString kDisabledWhileNotIdle = QStringLiteral("DisabledWhileNotIdle");
constexpr char16_t kEscape = 27;
constexpr char16_t kEnter = 13;

// The characters of a US keyboard by X keycode (evdev code + 8): unshifted, shifted.
struct TUsKey {
    quint32 Code;
    char Plain;
    char Shifted;
};
// Code 11 gives '2', or '@' with Shift. Return (36) and the number pad's Enter (104) both give
// '\r', the same value as kEnter.
constexpr TUsKey kUsKeys[] = {
    {10, '1', '!'},   {11, '2', '@'},    {12, '3', '#'}, {13, '4', '$'}, {14, '5', '%'}, {15, '6', '^'},
    {16, '7', '&'},   {17, '8', '*'},    {18, '9', '('}, {19, '0', ')'}, {20, '-', '_'}, {21, '=', '+'},
    {24, 'q', 'Q'},   {25, 'w', 'W'},    {26, 'e', 'E'}, {27, 'r', 'R'}, {28, 't', 'T'}, {29, 'y', 'Y'},
    {30, 'u', 'U'},   {31, 'i', 'I'},    {32, 'o', 'O'}, {33, 'p', 'P'}, {34, '[', '{'}, {35, ']', '}'},
    {36, '\r', '\r'}, {38, 'a', 'A'},    {39, 's', 'S'}, {40, 'd', 'D'}, {41, 'f', 'F'}, {42, 'g', 'G'},
    {43, 'h', 'H'},   {44, 'j', 'J'},    {45, 'k', 'K'}, {46, 'l', 'L'}, {47, ';', ':'}, {48, '\'', '"'},
    {49, '`', '~'},   {51, '\\', '|'},   {52, 'z', 'Z'}, {53, 'x', 'X'}, {54, 'c', 'C'}, {55, 'v', 'V'},
    {56, 'b', 'B'},   {57, 'n', 'N'},    {58, 'm', 'M'}, {59, ',', '<'}, {60, '.', '>'}, {61, '/', '?'},
    {65, ' ', ' '},   {104, '\r', '\r'},
};

// The key table holds X keycodes, so scan codes are compared with it on these platforms only;
// under another numbering they would match the wrong keys.
bool NativeKeysAreXKeycodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

bool IsKeypadDigit(const QKeyEvent& AEvent)
{
    return AEvent.modifiers().testFlag(Qt::KeypadModifier) && AEvent.key() >= Qt::Key_0 && AEvent.key() <= Qt::Key_9;
}

// Copies the values out because the event does not outlive its delivery; Replay builds new events
// from them.
TKeyPress Record(const QKeyEvent& AEvent)
{
    return TKeyPress{AEvent.key(),
                     AEvent.modifiers(),
                     AEvent.text(),
                     AEvent.nativeScanCode(),
                     AEvent.nativeVirtualKey(),
                     AEvent.nativeModifiers()};
}

// The search starts at the parent, so an object is not its own ancestor and a further key at the
// same widget is still read.
bool IsAncestorOf(const QObject* AAncestor, const QObject* AObject)
{
    for (const QObject* parent = AObject->parent(); parent; parent = parent->parent())
        if (parent == AAncestor)
            return true;
    return false;
}

void Notify(void* ASender, TNotificationType AType, const QString& AData)
{
    QString data = AData;
    GetNotificationSMX()->DoNotify(ASender, AType, &data);
}

} // namespace

TKeyboardReader* TKeyboardReader::Instance()
{
    // The application object owns the reader and deletes it; the QPointer then turns null instead
    // of dangling.
    static QPointer<TKeyboardReader> instance;
    if (!instance && QCoreApplication::instance())
        instance = new TKeyboardReader(QCoreApplication::instance());
    return instance.data();
}

TKeyboardReader::TKeyboardReader(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("TKeyboardReader_Instance"));
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TKeyboardReader::CancelRead);
}

void TKeyboardReader::SetEnabled(bool AValue, const QString& ASource)
{
    // The wanted value may already be set while the filter is still installed, which is the case
    // SetState calls for.
    if (AValue == FEnabled && ASource != kDisabledWhileNotIdle)
        return;
    if (AValue) {
        if (!FHook && QCoreApplication::instance()) {
            QCoreApplication::instance()->installEventFilter(this);
            FHook = true;
        }
    } else if (FState == hstIdle && FHook) {
        // During a read the filter stays installed and only FEnabled changes; SetState comes back
        // here once the state is idle.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        FHook = false;
    }
    FEnabled = AValue;
}

void TKeyboardReader::SetOnOff(bool AValue, const QString& ASource)
{
    if (AValue == FOnOff)
        return;
    FOnOff = AValue;
    if (!AValue) {
        // Saved before SetEnabled overwrites it. Calls are not counted: after two switches off,
        // the first switch on restores the saved value.
        FSavedEnabled = FEnabled;
        SetEnabled(false, ASource);
    } else {
        SetEnabled(FSavedEnabled, ASource);
    }
}

void TKeyboardReader::SetState(THookState AValue)
{
    // The state must be stored first, since SetEnabled removes the filter only when it finds
    // hstIdle.
    FState = AValue;
    if (AValue == hstIdle && !FEnabled)
        SetEnabled(false, kDisabledWhileNotIdle);
}

QChar TKeyboardReader::TranslateKey(const QKeyEvent& AEvent)
{
    const bool shift = AEvent.modifiers().testFlag(Qt::ShiftModifier);
    if (AEvent.nativeScanCode() != 0 && NativeKeysAreXKeycodes()) {
        // The physical key decides, not the layout: code 47 gives ';' even where a German layout
        // types an umlaut. Keys not in the table fall through to the steps below.
        for (const TUsKey& key : kUsKeys)
            if (key.Code == AEvent.nativeScanCode())
                return QLatin1Char(shift ? key.Shifted : key.Plain);
    }
    switch (AEvent.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Escape:
        return QChar(kEscape);
    default:
        break;
    }
    const QString text = AEvent.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F)
        return text.at(0);
    // Qt's letter key codes are the capitals, so Key_A (0x41) without Shift becomes 'a'.
    const int key = AEvent.key();
    if (key >= 0x20 && key <= 0x7E) {
        const QChar c(static_cast<char16_t>(key));
        return shift ? c : c.toLower();
    }
    return {};
}

bool TKeyboardReader::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    const QEvent::Type type = AEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(AWatched, AEvent);
    // A widget's window hands the key on to the focused widget, where it is read.
    if (AWatched->isWindowType() && AWatched->inherits("QWidgetWindow"))
        return false;
    // The same key on its way from a widget that ignored it to a parent: read already.
    if (AEvent == FLastEvent && FLastWatched && IsAncestorOf(AWatched, FLastWatched))
        return false;
    // The event pointer is kept only to be compared and is never dereferenced, as the event may be
    // gone by the next call.
    FLastEvent = AEvent;
    FLastWatched = AWatched;
    const auto& key = *static_cast<QKeyEvent*>(AEvent);

    // Alt + number pad digits: the code typed becomes one character at the Alt release.
    if (key.key() == Qt::Key_Alt) {
        if (type == QEvent::KeyPress) {
            // Auto-repeat of a held Alt must not clear the digits typed so far.
            if (!key.isAutoRepeat()) {
                FAltHeld = true;
                FTmpBuffer.clear();
            }
            return true;
        }
        FAltHeld = false;
        const QString digits = FTmpBuffer;
        FTmpBuffer.clear();
        bool ok = false;
        const int code = digits.toInt(&ok);
        // Alt pressed alone leaves no digits, so toInt fails and the release passes on. Digits 3
        // and 7 make code 37, which is '%' and can start a swipe; 256 and above are refused.
        if (!ok || code < 0 || code > 255 || FState == hstCancel || !FEnabled)
            return false;
        const QChar c(static_cast<char16_t>(code));
        // For ASCII the upper-case code equals the Qt key code, so 'a' (97) is recorded as 65;
        // from 0x80 on, the key is 0 and only the text carries the character.
        const TKeyPress record{
            c.unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : 0, Qt::NoModifier, QString(c), 0, 0, 0};
        return HandleKey(c, record);
    }
    if (FAltHeld && IsKeypadDigit(key)) {
        // A digit counts once, at its release, but press and release are both swallowed so that
        // neither reaches the focused control.
        if (type == QEvent::KeyRelease)
            FTmpBuffer += QChar(static_cast<char16_t>(u'0' + (key.key() - Qt::Key_0)));
        return true;
    }
    // Keys typed back by Replay come through this filter again; hstCancel lets them pass to the
    // control unread.
    if (type != QEvent::KeyPress || FState == hstCancel || !FEnabled)
        return false;
    const QChar c = TranslateKey(key);
    if (c.isNull())
        return false;
    return HandleKey(c, Record(key));
}

bool TKeyboardReader::HandleKey(QChar AC, const TKeyPress& AKey)
{
    // Outside a swipe nothing is kept, so the recorded keys begin with the start character.
    if (FState == hstIdle && !TSwipeRead::IsStartChar(AC))
        FKeyPress.clear();
    const TSwipeRead::TStep step = FState == hstIdle || FState == hstReading ? FSwipe.Add(AC) : TSwipeRead::srOutside;
    if (step != TSwipeRead::srOutside)
        FKeyPress.push_back(AKey);
    bool handled = false;
    switch (step) {
    case TSwipeRead::srStarted:
        FTimer.stop();
        SetState(hstReading);
        Notify(this, ntCardReadStart, QString());
        // Started after the listeners have run, so their time does not count against the swipe.
        // Each later key restarts the timer with FTimeOut.
        FTimer.start(FInitialTimeout);
        break;
    case TSwipeRead::srCollected:
        FTimer.start(FTimeOut);
        break;
    case TSwipeRead::srCancelled:
        EndInterrupted();
        handled = true;
        break;
    case TSwipeRead::srDone:
        ReadDone();
        handled = true;
        break;
    case TSwipeRead::srOutside:
        break;
    }
    // ReadDone and EndInterrupted have already set the state back to idle, so handled is what
    // marks the closing key as part of the swipe.
    return FBlockMode == hbmBlockAll || (FBlockMode == hbmBlockWhileReading && (handled || FState == hstReading));
}

void TKeyboardReader::ReadDone()
{
    FTimer.stop();
    // Idle before the broadcast: a disable that was waiting takes effect here, and a listener that
    // disables the reader removes the filter at once.
    SetState(hstIdle);
    const QString buffer = FSwipe.Card();
    FKeyPress.clear();
    if (FSwipe.Failed()) {
        Notify(this, ntCardReadError, buffer);
        return;
    }
    if (buffer.isEmpty())
        return;
    Log().Add(letInfo, QStringLiteral("TKeyboardReader.HandleKey ReadDone"), QString(),
              QStringLiteral("Length;StartChar;IncludeEndChar"),
              TConstArray{static_cast<int>(buffer.size()), QString(FSwipe.StartChar()), FSwipe.IncludeEndChar},
              ppsBasic);
    // A listener's exception stops here, because Qt does not support exceptions passing through
    // its event delivery.
    try {
        Notify(this, ntCardReadDone, buffer);
    } catch (const std::exception& e) {
        // The message may quote the card string, so it is masked before it goes into the log and
        // the report.
        const QString reason = MaskCardNumbers(QString::fromUtf8(e.what()));
        Log().Add(letError, QStringLiteral("TKeyboardReader.HandleKey Error"), QString(),
                  QStringLiteral("Length;Exception"), TConstArray{static_cast<int>(buffer.size()), reason}, ppsBasic);
        EOrvantaException report(QStringLiteral("TKeyboardReader"), QStringLiteral("HandleKey"),
                                 QStringLiteral("Notifier.DoNotify(card read of %1 characters) => raised exception: %2")
                                     .arg(buffer.size())
                                     .arg(reason));
        TMadExceptDebugHandler::InvokeSilently(&report);
    }
}

void TKeyboardReader::CancelRead()
{
    // The parser is cancelled first because EndInterrupted asks it how many keys to type back; on
    // Escape its Add has already reported the cancel.
    FSwipe.Cancel();
    EndInterrupted();
}

void TKeyboardReader::EndInterrupted()
{
    FTimer.stop();
    SetState(hstCancel);
    // Only in this mode were the swipe's keys alone held back. With hbmDontBlock the control
    // already has them and would get them twice; with hbmBlockAll it is to get none.
    if (FBlockMode == hbmBlockWhileReading && FSwipe.KeysToTypeBack() > 0)
        Replay(FSwipe.KeysToTypeBack());
    FKeyPress.clear();
    // Idle only after the replay, otherwise the start character typed back would begin a new
    // swipe.
    SetState(hstIdle);
    Notify(this, ntCardReadCancel, QString());
}

void TKeyboardReader::Replay(int ACount)
{
    QObject* target = QGuiApplication::focusObject();
    if (!target)
        return;
    for (size_t i = 0; i < FKeyPress.size() && int(i) < ACount; ++i) {
        // Each key becomes a press and a release; postEvent takes ownership of the new events.
        const TKeyPress& key = FKeyPress[i];
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(target, new QKeyEvent(type, key.Key, key.Modifiers, key.NativeScanCode,
                                                              key.NativeVirtualKey, key.NativeModifiers, key.Text));
    }
    // Delivers the keys now, while the state is still hstCancel; left in the queue they would
    // arrive after the return to idle and be read as a swipe.
    QCoreApplication::sendPostedEvents(target);
}

int TBarcodeReader::AddChar(QChar AKey)
{
    if (AKey.unicode() == kEnter) {
        // Trimming serves the test only; a code keeps its blanks. After "40" and Enter the buffer
        // is "40", and a further Enter alone returns -1 and leaves it so.
        if (FReadBuffer.trimmed().isEmpty())
            return -1;
        FBuffer = FReadBuffer;
        FReadBuffer.clear();
        return 1;
    }
    FReadBuffer += AKey;
    return 0;
}

QChar TBarcodeReader::CodeChar(const QKeyEvent& AKey, bool AOnButton)
{
    if (AKey.key() == Qt::Key_Return || AKey.key() == Qt::Key_Enter)
        return QChar(kEnter);
    const QString text = AKey.text();
    if (text.isEmpty())
        return {};
    const QChar c = text.at(0);
    // Control characters are the keys that move around (Tab, Escape, Backspace).
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || AKey.key() == Qt::Key_Backtab)
        return {};
    // On a focused button Space presses it, so it is not taken as part of a code.
    if (AOnButton && AKey.key() == Qt::Key_Space)
        return {};
    return c;
}

void TBarcodeReader::SetBuffer(const QString& AValue)
{
    FBuffer = AValue;
    // Characters typed later continue the value: after setting "12", typing 3 and Enter gives
    // "123".
    FReadBuffer = AValue;
}

} // namespace vendrix
