#pragma once
// The simple number pad of the PIN and guest-count entries: digits, "Clear" and
// "Back" in a grid of four rows by three, collecting the typed text in Buffer and
// reporting each key to the owner like the full pad does.

#include "controls/ui/FrameNoPad.h"

namespace vendrix {

class TFrameNoPadDyn : public QFrame {
    Q_OBJECT
public:
    explicit TFrameNoPadDyn(QWidget* AOwner = nullptr);

    const QString& Buffer() const { return FBuffer; }
    void SetBuffer(const QString& AValue) { FBuffer = AValue; }
    TNoPadKeyEvent OnKeyDown;

    void NumberClick(QObject* ASender);
    void sbbackClick();
    void sbClearClick();

    QPushButton* Digit(int ADigit) const;
    QPushButton* sbBack() const { return FBack; }
    QPushButton* sbClear() const { return FClear; }

protected:
    // A click on the pad between its buttons counts as a digit key of its own code.
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    void ReportKey(QObject* ASender, int AKey);
    QString FBuffer;
    QPushButton* FDigits[10];
    QPushButton* FBack;
    QPushButton* FClear;
};

} // namespace vendrix
