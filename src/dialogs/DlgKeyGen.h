#pragma once
// The base of the number-pad dialogs: a modal form with the continue pad on top
// that types into one active display at a time. Keys from the pad and from the
// physical keyboard go through one handler (HandleKey): digits, backspace and
// delete edit the buffer, Enter closes with OK and Escape with Cancel. A
// descendant shows the buffer in the active display (UpdateActiveCtrl) and may bind
// its displays to bounds and values (TKeyGenProperty): then the first key typed on
// a freshly shown value replaces it, and later keys append.

#include "forms/FormOrvanta.h"

#include <functional>
#include <memory>

class QKeyEvent;

namespace vendrix {

class TFrameNoPadContinue;
class TKeyGenCollection;
class TKeyGenProperty;

enum TNavigateDirection { ndUp, ndDown, ndLeft, ndRight };

class TDlgKeyGen : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TDlgKeyGen(QWidget* AOwner = nullptr);
    ~TDlgKeyGen() override;

    TFrameNoPadContinue* frmNoPad() const { return FNoPad; }
    QWidget* ActiveCtrl() const { return FActiveCtrl; }
    // Ignores none; the control's "Tag" property names its binding.
    virtual void SetActiveCtrl(QWidget* AValue);
    int CurrentControlIndex() const { return FCurrentControlIndex; }
    std::function<void(QObject*)> OnNavigate;
    // The pad's buffer.
    QString FHelperBuffer() const;
    void SetFHelperBuffer(const QString& AValue);

    // Shows the buffer in the active control (and stores it in its binding).
    virtual void UpdateActiveCtrl(QObject* ASender) = 0;
    // The base only raises OnNavigate.
    virtual void Navigate(TNavigateDirection ADirection);
    // The one key handler of the pad (Sender a pad button) and the keyboard
    // (Sender the dialog).
    virtual void HandleKey(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift);
    void FormKeyDown(QKeyEvent* AEvent);

    // The bindings, none when the dialog uses none.
    TKeyGenCollection* WinControlCollection() const { return FWinControlCollection.get(); }
    // The binding of the active control; none without bindings.
    TKeyGenProperty* ActiveBinding() const;

    // The code of the Windows virtual key a key event stands for (the keypad's
    // digits 96 … 105, the main digits 48 … 57, backspace 8, delete 46, Enter 13,
    // Escape 27, the arrows 37 … 40); 0 for other keys.
    static int VirtualKey(const QKeyEvent* AEvent);
    static constexpr int VkUp = 38;
    static constexpr int VkDown = 40;

protected:
    // Creates the bindings (a descendant that binds its displays calls it first).
    TKeyGenCollection* CreateWinControlCollection();
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // The first key typed on a value that is not yet modified replaces it.
    void FirstKeyReplaces();
    TFrameNoPadContinue* FNoPad;
    QWidget* FActiveCtrl = nullptr;
    int FCurrentControlIndex = 0;
    std::unique_ptr<TKeyGenCollection> FWinControlCollection;
};

} // namespace vendrix
