#pragma once
// The number fields of the report windows (bill numbers, customer numbers, room
// numbers): "12, 15-17" lists 12, 15, 16 and 17. A text that is no such list is
// refused as a whole, so that a typing error never lets a filter fall away.

#include <QString>
#include <optional>

namespace vendrix {

namespace ReportNumberFilter {

// The longest range a field may write (to-number minus from-number plus one).
constexpr int kLongestRange = 10000;

// The numbers of AText joined by "," ("" for a blank field); nothing when a
// piece is blank, holds anything but digits and one "-", or is a range that runs
// backwards or is longer than kLongestRange.
std::optional<QString> NumberList(const QString& AText);
// The one whole number of AText (0 for a blank field); nothing for anything else,
// a list or a range too.
std::optional<int> OneNumber(const QString& AText);
// The message that refuses the field captioned ACaption, which takes a list or
// (AOneNumber) one number.
QString RefusalText(const QString& ACaption, bool AOneNumber = false);

} // namespace ReportNumberFilter

} // namespace vendrix
