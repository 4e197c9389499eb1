#pragma once
// The card's "Set bonus": the gift-certificate area shows the customer's manual
// bonus points at the hotel chosen on the card, lets the user give (or take) points
// with a description and writes the row after the dialog has closed. Without the
// area nothing is given.

#include "core/ServicePoint.h"

#include <QString>
#include <functional>

class QWidget;

namespace vendrix {

struct TManualBonusPointsCall {
    QWidget* Owner = nullptr;
    int CustomerNumber = 0;
    QString CustomerName;
    // The hotel chosen on the card: its hotel number and its customer number.
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;
};

// True when a row was written.
using TManualBonusPoints = std::function<bool(const TManualBonusPointsCall& ACall)>;

TServicePoint<TManualBonusPoints>& ManualBonusPoints();

} // namespace vendrix
