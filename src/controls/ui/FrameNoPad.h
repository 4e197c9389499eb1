#pragma once
// The till's on-screen number pad for touch screens: buttons that collect the
// typed text in Buffer and report each key to the owner as the code of the key it
// stands for (the numeric keypad's digits, backspace, delete, Enter, Escape; 11 for
// the sign key). The pad only edits its buffer; what a key means is the owner's.

#include <QFrame>
#include <functional>

class QAbstractButton;
class QGridLayout;
class QPushButton;

namespace vendrix {

// The key codes the pad's buttons carry (as their "Tag" property).
namespace TNoPadKey {
constexpr int Back = 8;
constexpr int Sign = 11;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Delete = 46;
constexpr int Zero = 48;    // the main keyboard's "0": the "00" key reports it twice
constexpr int Numpad0 = 96; // the numeric keypad's digits 96 … 105
constexpr int DecimalSep = 108;
} // namespace TNoPadKey

// Sender, the key code (the receiver may change it) and the shift state.
using TNoPadKeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
using TNoPadNotifyEvent = std::function<void(QObject* Sender)>;

class TFrameNoPad : public QFrame {
    Q_OBJECT
public:
    explicit TFrameNoPad(QWidget* AOwner = nullptr);

    const QString& Buffer() const { return FBuffer; }
    void SetBuffer(const QString& AValue) { FBuffer = AValue; }
    TNoPadKeyEvent OnKeyDown;
    // Before a key changes the buffer (not for "C", Enter and Cancel).
    TNoPadNotifyEvent BeforeKeyDown;

    void NumberClick(QObject* ASender);
    void sb00Click();
    void sbDecSepClick();
    void sbSignClick();
    void sbBackClick();
    void sbClearClick();
    void btnFunctionClick(QObject* ASender);

    QPushButton* Digit(int ADigit) const;
    QPushButton* sb00() const { return F00; }
    QPushButton* sbDecSep() const { return FDecSep; }
    QPushButton* sbSign() const { return FSign; }
    QPushButton* sbBack() const { return FBack; }
    QPushButton* sbClear() const { return FClear; }
    QPushButton* btnEnter() const { return FEnter; }
    QPushButton* btnCancel() const { return FCancel; }

    // The key code a button or panel carries; 0 for none.
    static int KeyCode(const QObject* AButton);
    // The text a digit key types: its digit for the keypad's digit keys, else
    // nothing.
    static QString DigitText(int AKeyCode);
    // The buffer after "<---": empty below two characters, else without its last.
    static QString WithoutLastChar(const QString& ABuffer);
    // The buffer after "+/-": read as a number (0 when it is none), a minus sign is
    // put in front of 0 or more, and the first character dropped from a negative.
    static QString ToggledSign(const QString& ABuffer);
    // A pad button: object name, caption and key code; it never takes the focus,
    // so the keyboard stays with the owner.
    static QPushButton* MakeButton(QWidget* AParent, const char* AName, const QString& ACaption, int AKeyCode);

protected:
    // Calls OnKeyDown with the sender, the key code and no shift state.
    void ReportKey(QObject* ASender, int AKey);
    // The bottom row ("+/-" and "CANCEL"), which the continue pad divides anew.
    QGridLayout* BottomRow() const { return FBottom; }
    // The decimal key shows the locale's decimal sign, as the amounts beside it.
    void showEvent(QShowEvent* AEvent) override;

private:
    void RaiseBefore(QObject* ASender);
    QString FBuffer;
    QPushButton* FDigits[10];
    QPushButton* F00;
    QPushButton* FDecSep;
    QPushButton* FSign;
    QPushButton* FBack;
    QPushButton* FClear;
    QPushButton* FEnter;
    QPushButton* FCancel;
    QGridLayout* FBottom;
};

} // namespace vendrix
