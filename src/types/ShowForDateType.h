#pragma once
// Which date of a booking a week plan's period is about; the in-house,
// departure and statistics dates add no date condition.

namespace vendrix {

enum TShowForDateType {
    sfdtArrivalDate,
    sfdtInhouseDate,
    sfdtDepartureDate,
    sfdtMISDate,
    sfdtCreateDate,
    sfdtCancelDate
};

} // namespace vendrix
