#pragma once
// BonusPointReport, the statement of the bonus points report: one row per shown
// sale line on a folio carrying a customer's bonus card (CustomerCardXTab and
// FolioCardXTab, links not deleted) and one per manual bonus points row, with
// DateStamp, FolioNumber, Pieces, WareName, WarePrice, CustomerNumber,
// CustomerFullName, PriceTotal and BonusPointsMinusTotal (the points the row
// earned less those it spent). A manual row has folio 0, no pieces and its
// description as the ware name.
//
// A sale line earns the ware's own BonusPointsPlus per piece, or its amount times
// :Ratio when the ware has none, and spends the ware's
// BonusPointsMinus per piece. Parameters: :Customers and :Hotels (checked number
// lists; :AllCustomers, :AllHotels 1 for no condition), :AllDays 1 or the period
// :DayStart to before :DayEnd, :ManualWaresOnly 1 for the lines of wares with
// points of their own, :WithExpired 1 or only rows from :FirstDay on (the day
// after the bonus expiry date).

#include <QString>

namespace vendrix {

// The statement ordered by customer, then by AOrderField ("DateStamp",
// "BonusPointsMinusTotal"; anything else: by the date), then by the date and folio.
QString BonusPointReport(const QString& AOrderField);

} // namespace vendrix
