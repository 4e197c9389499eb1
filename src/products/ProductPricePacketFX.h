#pragma once
// Which packet a rate product uses on a day for the arrival, the stay and the
// departure (table ProductPricePacket). Rows whose periods overlap are decided by
// the newest row (the highest Id); a row without a packet (0 or NULL) never
// decides. Days are compared as whole days: a row counts from its first day to
// its last, whatever times of day they carry.

#include "schema/fx/BaseProductPricePacketFX.h"

#include <QDate>

namespace vendrix {

// The part of a stay a packet serves.
enum TPacketType { ptArrival = 0, ptStay = 1, ptDeparture = 2 };

class TProductPricePacketFX : public TBaseProductPricePacketFX {
public:
    explicit TProductPricePacketFX(TDbState* AState = nullptr);

    // The packet of that part of the stay on the day; 0 when none. Read on AState
    // (the default state when none).
    static int GetPacketNumberByType(TPacketType APacketType, int AProductNumber, const QDate& ADate,
                                     TDbState* AState = nullptr);
    // The three packets of the day in one read; each 0 when that part has none.
    // Always true.
    static bool GetPacketNumberByType(int AProductNumber, const QDate& ADate, int& APackageNumberArrival,
                                      int& APackageNumberStay, int& APackageNumberDeparture);
    // Whether any row of the product names a packet.
    static bool HasPacketsAssigned(int AProductNumber);
    // The product of every row naming the packet, in row order, joined by ",".
    static QString GetProductNumberCSV(int APackageNumber);
};

} // namespace vendrix
