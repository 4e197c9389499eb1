#pragma once
// The procedures that post a rate product on a folio, registered by
// RegisterProducts(); they run on the caller's state, inside its transaction,
// and write with the folio's posting model (folio/procedures/PostingModel.h), so
// every posting balances in its folio and has one shown line.
//
//   PostProduct: one priced product on a folio (FolioNumber above 0) or on the
//     folio of the reservation guest ReferenceNumber/GuestNumber. The charge is
//     Price x Pieces less DiscountRate percent, rounded once to 4 decimals; Price
//     is the unit price before the discount, never negative (a negative price is
//     refused); the sign of the charge is the sign of Pieces, so -1 piece posts
//     the correction of one. With PriceOverWritten, Price is the typed charge of
//     all the pieces and no discount is taken off it. Pieces 0 and a payment ware are
//     refused. The packages PackageNumber and, when sent, PackageNumber2 and
//     PackageNumber3 (each above 0) are parts of the charge: every item of a
//     package (PacketItem_New, by SortNumber) is a sale of the item's ware,
//     Pieces x the persons (at least one) at the item's price, its text the
//     item's TextOverwrite or the ware's name; the product's ware
//     (ProductWareNumber) takes what is left, with the text BillText (the ware's
//     name when empty), and is not posted when nothing is left. Items worth more
//     than the charge are refused. Each line is a posting of its own under its
//     own GTN; all of them carry the product, their package, the persons and one
//     new ProductWareLinkNumber (series idtProductWareLink), given back in
//     ProductWareLinkNumber. The service day (OriginalDate) is the hotel's
//     business date with AChargeOnSystemDate, else ProductPriceDate. ACashDesk
//     above 0 ties each shown line to that cash box.
//   GetVatValueAndAccountnumbers(DayProduct, GetVatFromNumber, TypeNumber;
//     WareNumber, VatValue): the ware a charge is booked on by the bookkeeping
//     number of TypeNumber and the VAT rate of its result account: 3 the
//     product's first ware (ProductWareXtab), 2 the room type's own ware
//     (RoomTypes.FK_Owner_WareNumber), 0 (segment) and 1 (point of sale) the
//     first ware of a ware group of manual halls (day products) or manual rooms.
//     No ware found answers 0 and 0.
//   CityTaxGetAmount(AProductWareLinkNumber; ACityTaxWareNumber,
//     ACityTaxAmount): the city tax charged with a product: the ware (Ware.Type
//     wtCityTax) of the first live shown line carrying the product-ware link and
//     the sum of those lines, debit positive; 0 and 0 when there is none. It
//     takes the place of the folio's least answer.
//   GetPriceByAccountGroup4Reservation(ReferenceNumber, GuestNumber,
//     DiscountInc): a stay's price and VAT per account group, one row each
//     (OrderNumber, Name, Description, Price, Tax) by the group's number. The
//     stay is what the stay total counts: the four priced periods of the guest's
//     row (for guest 0, of the head's booking lines) and the guest's hall lines;
//     a row priced only as a whole goes to its first product. Each amount is
//     booked on the product's first ware, its result account and that account's
//     group (Name the group's name, Description the account's text; no ware or
//     account gives group 0 without names). With DiscountInc the guest's room
//     discount percent (GetRoomDiscountRate) comes off each amount first. The
//     prices hold their VAT at the account's rate in the reservation's hotel: the
//     net is rounded once to 4 decimals and Tax is the rest, as a posting books it.
//   NeedDayProductDepartureCharge(reference, guest, system date yyyyMMdd), an SQL
//     function in place of the reservations' neutral one: 1 when the guest leaves
//     on that day, the guest's product has a departure-day price that day (a
//     ProductPrice row of the day with a first adult, child 1 or child 2
//     departure add-on other than 0), and no live shown line of that product
//     with that service day is on the guest's folios; else 0.

#include "core/Currency.h"

#include <QString>
#include <vector>

namespace vendrix {

class TDbState;
struct TSqlFunction;

// An item of a packet (PacketItem_New) as a charge takes it: the ware it sells,
// its price for one piece and its text (TextOverwrite).
struct TPacketItem {
    int Ware = 0;
    TCurrency Price;
    QString Text;
};

// The items of the packet, by SortNumber, read on the state.
std::vector<TPacketItem> PacketItemsOf(TDbState& AState, int APacket);

void RegisterPostProductProcedures();
const TSqlFunction& NeedDayProductDepartureChargeFunction();

} // namespace vendrix
