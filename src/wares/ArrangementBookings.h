#pragma once
// The booked pieces of wares per day, as the arrangement lines of the bookings say.
// The arrangements area owns those lines and installs the source; the ware pickers
// read through it. Without a source nothing is known to be booked.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

class IArrangementBookings {
public:
    virtual ~IArrangementBookings() = default;
    // Reads the arrangement lines from AStart to AEnd of the wares of the ware
    // groups (a comma list) in the hotels (a comma list; empty: every hotel),
    // tentative bookings included when asked.
    virtual void OpenBetweenDates(const QDateTime& AStart, const QDateTime& AEnd, bool AIncludeTentative,
                                  const QString& AWareGroupNumbers, const QString& AHotelNumbersCSV) = 0;
    // The pieces of the read lines of the ware on the day.
    virtual double Pieces(int AWareNumber, const QDate& ADay) = 0;
};

namespace TArrangementBookings {
using TFactory = std::function<std::unique_ptr<IArrangementBookings>()>;
// Installs the source (an empty factory removes it); gives the one it replaces.
TFactory SetFactory(TFactory AFactory);
// A new reader; none when no source is installed.
std::unique_ptr<IArrangementBookings> Create();
} // namespace TArrangementBookings

} // namespace vendrix
