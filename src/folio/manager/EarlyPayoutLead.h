#pragma once
// What the folio's early pay-out (an early check-out) leaves for the management
// statistics: one early-departure lead of the reservation guest, written in the
// pay-out's own unit of work after its pre-charge. The statistics (reports) fill
// it; until then nothing is written.

#include "core/ServicePoint.h"

#include <QDate>
#include <functional>

namespace vendrix {

class TDbState;

namespace TEarlyPayoutLead {

// Writes the lead on the state: the guest, the persons of the pre-charge and the
// hotel's system date.
using TWrite =
    std::function<void(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APax, const QDate& ASystemDate)>;

TServicePoint<TWrite>& Write();

} // namespace TEarlyPayoutLead

} // namespace vendrix
