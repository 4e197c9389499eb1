#pragma once
// The note window of a reservation guest's note page, as other areas' dialogs open
// it: the caller's text shown larger and given back after OK; with AStore the
// window stores the page itself once it has closed. The customers' forms install
// it; until then the text stays as it was.

#include "core/ServicePoint.h"

#include <QString>
#include <functional>

class QWidget;

namespace vendrix {

struct TNoteWindowCall {
    QWidget* Owner = nullptr;
    QString Caption;
    QString Text;
    bool Store = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int NotePage = 1;
    int HotelCustomerNumber = 0;
};

struct TNoteWindows {
    // True after OK, with ACall.Text the text the user left.
    static inline TServicePoint<std::function<bool(TNoteWindowCall& ACall)>> Window{"customers: note window",
                                                                                    "customers"};
};

} // namespace vendrix
