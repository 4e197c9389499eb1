#pragma once
// The window that shows the change to give after a cash payment, large, above
// its owner: the folio, the cash given and the change. Half a second after it
// appears, any key or mouse click closes it.

#include "core/Currency.h"

#include <QWidget>

class QLabel;
class QLCDNumber;
class QTimer;

namespace vendrix {

class TKeyboardHook;
class TMouseHook;

class TFormChange : public QWidget {
    Q_OBJECT
public:
    explicit TFormChange(QWidget* AOwner = nullptr);
    ~TFormChange() override;

    void SetChange(const QString& AFolioNumber, TCurrency AGiven, TCurrency AChange);
    // Whether a key or click now closes the window.
    bool HooksActive() const;

    void EnableTimerTimer();

    QLabel* lbChange;
    QLabel* lbFolio;
    QLabel* lbFolioNumber;
    QLabel* lbGiven;
    QLabel* lbGivenAmount;
    QLCDNumber* ChangeAmount;
    QTimer* EnableTimer;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    TMouseHook* FMouseHook;
    TKeyboardHook* FKeyboardHook;
};

} // namespace vendrix
