#pragma once
// The PayTV group of a guest's agreements page: "SP" or "VIP", and the grid of
// the PayTV types with their "Watchable" and "Charge" ticks (hidden for a VIP).

#include "customers/card/CardPayTV.h"

#include <QObject>

class QGroupBox;
class QRadioButton;
class QTableWidget;

namespace vendrix {

class TKunde;

class TCardPayTVGroup : public QObject {
    Q_OBJECT
public:
    explicit TCardPayTVGroup(TKunde& ACard);

    // The card was opened: the group shows for a guest with advanced PayTV.
    void Shown();
    TCardPayTVXX& PayTV() { return FPayTV; }

    QGroupBox* gbPayTV;
    QRadioButton* rbSP;
    QRadioButton* rbVIP;
    QTableWidget* cxPayTV;

private:
    void Fill();

    TKunde& FCard;
    TCardPayTVXX FPayTV;
    bool FFilling = false;
};

} // namespace vendrix
