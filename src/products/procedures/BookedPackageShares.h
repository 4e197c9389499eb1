#pragma once
// The statistics' booked figures with each night's package share, installed by
// RegisterProducts() in place of the reservations' own: a night of a rate product
// carries the packet the product names for that part of the stay on the day (the
// arrival packet on the first night, the stay packet on the others;
// ProductPricePacket), split as a posting of the product splits its charge
// (PostProduct): every item of the packet sells its ware, one piece per person of
// the row (at least one) at the item's price, and the product's ware keeps the
// rest of the night's price. The share goes on a package row of its own per item
// (IsPackage, the item's ware and result account, the amount as package with its
// VAT at that account's rate); the night row keeps the rest with its VAT, so a
// night's price with its package stays what the night is sold at. A departure
// packet is posted on the departure day by itself and is no night's share.

#include "reservations/procedures/MISBookedFigures.h"

namespace vendrix {

QList<TMISBookedRow> ProductBookedFigures(TDbState* AState, const QDate& AFromDate, const QDate& AToDate);

} // namespace vendrix
