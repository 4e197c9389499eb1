// The room section of a letter: one Room row per group of equal room lines, with
// the rooms' details, the owning hotel of a chain, the sub-types and the rate
// products of the group's lines.

#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "customers/notes/NoteStoresFX.h"
#include "customers/services/MailAddressService.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSectionValues.h"
#include "documents/letters/LetterSections.h"
#include "products/ProductFX.h"
#include "reservations/roomlines/RoomLineFX.h"
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace vendrix {

using namespace LetterValues;

namespace {

// Turns a reservation's grouped room lines into Room rows, with RoomSubtype and Product rows tied
// to them by the group's number. Two queries run side by side: groups gives the rows, singles the
// separate booking lines, and GroupRoomProductLines maps the second onto the first by position.
// InitRoomData walks the groups, opens the detail lines of the group's booked type and writes
// hotel, persons, prices, VAT and products into one open Room row that is posted last. The sums
// gathered on the way feed the Master row and, after the loop, the discount and subtotal rows.
QVariant Column(const TDataSet& AData, const QString& AName)
{
    return AData.FieldByName(AName);
}

// The values that make room lines equal.
struct TStay {
    // StayOf fills these members by position. Adults and the two children counts share a type, so
    // reordering them here would still compile and silently mix the values.
    int BookedType = 0;
    QDate Arrival;
    QDate Departure;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    TCurrency Price;
    bool operator==(const TStay&) const = default;
};

TStay StayOf(const TDataSet& AData)
{
    return {AData.FieldByName(QStringLiteral("BookedTypeNumber")).toInt(),
            Day(AData.FieldByName(QStringLiteral("ArrivalDate"))),
            Day(AData.FieldByName(QStringLiteral("DepartureDate"))),
            AData.FieldByName(QStringLiteral("Adults")).toInt(),
            AData.FieldByName(QStringLiteral("Children1")).toInt(),
            AData.FieldByName(QStringLiteral("Children2")).toInt(),
            Field(AData, QStringLiteral("Price"))};
}

// The number of the grouped row each single line belongs to (by its position in
// the single lines): the k-th group takes the first line not yet taken and every
// later line equal to it, rooms count included.
std::vector<int> GroupRoomProductLines(TDataSet& ASingles, int AGroups)
{
    struct TSingle {
        TStay Stay;
        int Rooms;
    };
    std::vector<TSingle> singles;
    for (ASingles.First(); !ASingles.Eof(); ASingles.Next())
        singles.push_back({StayOf(ASingles), ASingles.FieldByName(QStringLiteral("NumberOfRooms")).toInt()});
    // 0 means not yet taken, as group numbers start at 1. A line that no group takes keeps 0 and
    // is passed over by the caller.
    std::vector<int> ids(singles.size(), 0);
    size_t from = 0;
    // Singles A, B, A, C with three groups give 1, 2, 1, 3: group 1 takes rows 0 and 2, group 2
    // row 1, and group 3 skips the taken row 2 and starts at row 3. This holds as long as the
    // groups come in the order in which their first lines appear among the singles.
    for (int k = 1; k <= AGroups; ++k) {
        while (from < ids.size() && ids[from] != 0)
            ++from;
        if (from >= ids.size())
            break;
        ids[from] = k;
        for (size_t i = from + 1; i < ids.size(); ++i)
            if (ids[i] == 0 && singles[i].Stay == singles[from].Stay && singles[i].Rooms == singles[from].Rooms)
                ids[i] = k;
    }
    return ids;
}

// The product row's days and prices from the single line's period ASlot (1-4).
void SetRoomProductPeriod(TRowSet& AProduct, const TDataSet& ALine, int ASlot, int AProductNumber)
{
    // Reads the line's current row, so the caller positions ALine first. AProduct must be open for
    // editing; posting it is left to the caller.
    const auto column = [&ALine](const QString& AName) { return ALine.FieldByName(AName); };
    const QString productColumn = ASlot == 1 ? QStringLiteral("ProductNumber")
                                             : QStringLiteral("ProductNumber%1").arg(ASlot);
    // The product number comes from the detail line, the period from the single line. When the two
    // disagree for this slot, the product row gets no days or prices.
    if (column(productColumn).toInt() != AProductNumber)
        return;
    const QDate arrival = Day(column(QStringLiteral("ArrivalDate")));
    QDate from = arrival;
    // DayN is the day of the stay, counted from 1, on which period N starts, hence the minus 1:
    // arrival on 10 June and Day2 = 4 give 13 June. A null DayN lets the period start at arrival.
    if (ASlot >= 2 && !column(QStringLiteral("Day%1").arg(ASlot)).isNull())
        from = arrival.addDays(column(QStringLiteral("Day%1").arg(ASlot)).toInt() - 1);
    QDate to = Day(column(QStringLiteral("DepartureDate")));
    // A period ends where the next one starts, or at departure when no next start is given. A stay
    // from 10 to 17 June with Day2 = 4 has 3 nights in slot 1 (to 13 June) and 4 nights in slot 2.
    if (ASlot <= 3 && !column(QStringLiteral("Day%1").arg(ASlot + 1)).isNull())
        to = arrival.addDays(column(QStringLiteral("Day%1").arg(ASlot + 1)).toInt() - 1);
    AProduct.SetFieldByName(QStringLiteral("ArrivalDate"), from);
    AProduct.SetFieldByName(QStringLiteral("DepartureDate"), to);
    const int nights = from.isValid() && to.isValid() ? int(from.daysTo(to)) : 0;
    const int adults = column(QStringLiteral("Adults")).toInt();
    const int rooms = column(QStringLiteral("NumberOfRooms")).toInt();
    const TCurrency firstPrice = Money(column(QStringLiteral("FirstPrice%1").arg(ASlot)));
    const TCurrency periodTotal = Money(column(QStringLiteral("TotalPrice%1").arg(ASlot)));
    // Slot 1 falls back to the line's own price and total when both of its period amounts are
    // zero. Later slots have no fallback, since the line's total would then show under several
    // products.
    if (ASlot >= 2 || firstPrice != TCurrency() || periodTotal != TCurrency()) {
        AProduct.SetFieldByName(QStringLiteral("Price"), Amount(firstPrice));
        // The period total is handled as the amount of one room: multiplied by the rooms here, not
        // divided by them below. 300 for 3 nights, 2 adults and 2 rooms gives a total of 600 and
        // 300 / 6 = 50 per person and night.
        AProduct.SetFieldByName(QStringLiteral("TotalPrice"), Amount(periodTotal * rooms));
        AProduct.SetFieldByName(QStringLiteral("PersonPrice"),
                                Amount(periodTotal.Div(TDecimal(std::max(1, nights * adults)))));
    } else {
        const TCurrency total = Money(column(QStringLiteral("TotalPrice")));
        AProduct.SetFieldByName(QStringLiteral("Price"), Amount(Money(column(QStringLiteral("Price")))));
        // The line's total already covers its rooms, so the rooms go into the divisor instead: 600
        // / (3 nights * 2 adults * 2 rooms) = 50. The max avoids a division by zero when a date,
        // the adults or the rooms are missing.
        AProduct.SetFieldByName(QStringLiteral("TotalPrice"), Amount(total));
        AProduct.SetFieldByName(QStringLiteral("PersonPrice"),
                                Amount(total.Div(TDecimal(std::max(1, nights * adults * rooms)))));
    }
}

// Joins AText to the list of texts AList unless it is in it already.
QString Joined(const QString& AList, const QString& AText)
{
    // Further texts follow as "A / B". An empty AText leaves a filled list unchanged, because a
    // string contains the empty string, so no dangling separator appears.
    if (AList.isEmpty())
        return AText;
    return AList.contains(AText) ? AList : AList + QStringLiteral(" / ") + AText;
}

// Writes into the open Room row. An unknown hotel number returns early and leaves the fields
// unset, HotelFirst included. AHotels collects the names met so far and has to live across the
// rows of one run.
void HotelBlock(TRowSet& ARoom, int AHotelNumber, QStringList& AHotels)
{
    // The dataset is shared and Locate moves its current row, so nothing that moves it may come
    // between Locate and the reads below.
    TCustomerFX& hotels = TCustomerFX::SharedHotels();
    if (!hotels.Locate(QStringLiteral("HotelNumber"), {AHotelNumber}))
        return;
    const QString name = hotels.FieldByName(QStringLiteral("LASTNAME")).toString();
    const int customer = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
    ARoom.SetFieldByName(QStringLiteral("RoomlineHotel"), name);
    ARoom.SetFieldByName(QStringLiteral("HotelName"), name);
    const struct {
        const char* Field;
        const char* Column;
    } copies[] = {{"HotelAddress", "ADDRESS1"},         {"HotelAddress2", "ADDRESS2"},  {"HotelAddress3", "ADDRESS3"},
                  {"HotelZipcode", "ZipCodeOverwrite"}, {"HotelCity", "CityOverWrite"}, {"HotelPhone", "PHONENUMBER"},
                  {"HotelWeb", "WWWADDRESS"},           {"HotelDigicode", "Digicode"}};
    for (const auto& c : copies)
        ARoom.SetFieldByName(QLatin1String(c.Field), hotels.FieldByName(QLatin1String(c.Column)));
    ARoom.SetFieldByName(QStringLiteral("HotelCountryCode"),
                         TCountryFX::CountryCode(hotels.FieldByName(QStringLiteral("CountryNumber")).toInt()));
    ARoom.SetFieldByName(QStringLiteral("HotelMail"),
                         TMailAddressService::Get()->GetMailAddress(customer, maDefaultMail));
    ARoom.SetFieldByName(QStringLiteral("HotelCreditorNumber"),
                         hotels.FieldByName(QStringLiteral("ExternDebitorNumber")).toString());
    for (int page = 1; page <= 3; ++page)
        ARoom.SetFieldByName(QStringLiteral("HotelNote%1").arg(page), TNoteContentsFX::Get(customer, page));
    // Compares whole names without regard to case: after "Park", a later row for "PARK" gets
    // false.
    const bool first = !AHotels.contains(name, Qt::CaseInsensitive);
    ARoom.SetFieldByName(QStringLiteral("HotelFirst"), first);
    if (first)
        AHotels << name;
}

} // namespace

// Called by Fill between the hall and the arrangement sections. The Room row stays open from
// Append to Post while sub-type and product rows are posted beside it. A group without detail
// lines gives no row.
void TLetterSections::InitRoomData()
{
    TRowSet& room = Emptied(QStringLiteral("Room"));
    TRowSet& discount = Emptied(QStringLiteral("RoomDiscount"));
    TRowSet& subtotal = Emptied(QStringLiteral("RoomSubtotal"));
    TRowSet& subtypes = Emptied(QStringLiteral("RoomSubtype"));
    TRowSet& products = Emptied(QStringLiteral("Product"));
    const int reference = FReservation.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = FReservation.FieldByName(QStringLiteral("GuestNumber")).toInt();
    const bool vatSpecified = FLetter.VatSpecified;
    // With this setting on, the discount row still gets its percentage, but CalculateRoomDiscount
    // becomes false and DiscountAndSubtotal works out no amount.
    const bool netto = THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, FLetter.HotelCustomerNumber);

    TRoomLinesFX groups;
    groups.SelectJoined(reference, guest, vatSpecified);
    groups.Open();
    TRoomLinesFX singles;
    singles.SelectForProduct(reference, guest);
    singles.Open();
    // Both datasets must be open by now. The result is indexed by row position in singles, so
    // singles must keep its row order until the end of the method.
    const std::vector<int> ids = GroupRoomProductLines(singles, groups.RecordCount());
    TRoomLineFX vat;
    if (vatSpecified) {
        vat.RoomLinesVATSpec(reference, guest);
        vat.Open();
    }
    QStringList hotels;
    TCurrency percent;
    int k = 0;
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const TCurrency groupTotal = Field(groups, QStringLiteral("TotalPrice"));
        const int groupRooms = groups.FieldByName(QStringLiteral("NumberOfRooms")).toInt();
        const TCurrency rate = MasterValue(QStringLiteral("ChosenRoomDiscountRate"));
        // The first group with a non-zero total makes the one discount row, and percent keeps its
        // rate for the later groups. The groups before it have a zero total, so there is nothing
        // to reduce in them.
        if (rate > TCurrency() && discount.IsEmpty() && groupTotal != TCurrency()) {
            discount.Append();
            discount.SetFieldByName(QStringLiteral("Percent"), Amount(rate));
            discount.Post();
            percent = rate;
            CalculateRoomDiscount = !netto;
        }
        // Counted before the check for empty lines, so that a skipped group still uses up its
        // number and k stays in step with ids.
        ++k;
        TRoomLineFX lines;
        // The selection is by booked type, not by group, so two groups of one type open the same
        // lines. Values read directly come from the first row; the group's own lines are located
        // further down by line number.
        lines.SelectLetterExtended(reference, guest, Country,
                                   groups.FieldByName(QStringLiteral("BookedTypeNumber")).toInt());
        lines.Open();
        if (lines.IsEmpty())
            continue;
        if (k == 1)
            SetMaster(QStringLiteral("LocationNumber"),
                      TCustomerFX::GetStayLocationNumber(lines.FieldByName(QStringLiteral("HotelNumber")).toInt()));
        room.Append();
        room.SetFieldByName(QStringLiteral("RoomLineId"), k);
        room.SetFieldByName(QStringLiteral("TypeName"), Column(lines, QStringLiteral("BookedTypeName")));
        room.SetFieldByName(QStringLiteral("RoomType"), Column(lines, QStringLiteral("BookedType")));
        const QDate arrival = Day(Column(groups, QStringLiteral("ArrivalDate")));
        const QDate departure = Day(Column(groups, QStringLiteral("DepartureDate")));
        room.SetFieldByName(QStringLiteral("ArrivalDate"), arrival);
        room.SetFieldByName(QStringLiteral("DepartureDate"), departure);
        room.SetFieldByName(QStringLiteral("ArrivalTime"), TimeOfDay(Column(groups, QStringLiteral("ArrivalTime"))));
        room.SetFieldByName(QStringLiteral("DepartureTime"),
                            TimeOfDay(Column(groups, QStringLiteral("DepartureTime"))));
        if (arrival.isValid() && departure.isValid())
            room.SetFieldByName(QStringLiteral("NumberOfDays"), int(arrival.daysTo(departure)));
        room.SetFieldByName(QStringLiteral("KeyPinCode"), Column(lines, QStringLiteral("KeyPinCode")));
        if (!Column(lines, QStringLiteral("HotelNumber")).isNull())
            HotelBlock(room, lines.FieldByName(QStringLiteral("HotelNumber")).toInt(), hotels);

        // The persons and prices: the group's, or for a person of a name list booked
        // per person the person's own.
        const TDataSet& stay = !vatSpecified && lines.FieldByName(QStringLiteral("NameListSetting")).toInt() == 1
                                       && guest > 0
                                   ? FReservation
                                   : static_cast<const TDataSet&>(groups);
        // From here on price and total follow stay, while groupTotal keeps the group's amount.
        // They can differ when stay is the reservation, so they are not interchangeable in the
        // formulas below.
        const int adults = stay.FieldByName(QStringLiteral("Adults")).toInt();
        const int children1 = stay.FieldByName(QStringLiteral("Children1")).toInt();
        const int children2 = stay.FieldByName(QStringLiteral("Children2")).toInt();
        const int pax = adults + children1 + children2;
        const TCurrency price = Field(stay, QStringLiteral("Price"));
        const TCurrency total = Field(stay, QStringLiteral("TotalPrice"));
        room.SetFieldByName(QStringLiteral("Pcs"), groupRooms);
        room.SetFieldByName(QStringLiteral("Adults"), adults);
        room.SetFieldByName(QStringLiteral("Children1"), children1);
        room.SetFieldByName(QStringLiteral("Children2"), children2);
        room.SetFieldByName(QStringLiteral("Pax"), pax);
        room.SetFieldByName(QStringLiteral("Price"), Amount(price));
        room.SetFieldByName(QStringLiteral("TotalPrice"), Amount(total));

        const bool discounted = CalculateRoomDiscount && !discount.IsEmpty();
        TCurrency totalNoVat;
        if (vatSpecified) {
            // The VAT of the group's own lines, shared out over the group's total;
            // the first line's rate gives the VAT of the night's price.
            TCurrency lineVat;
            TCurrency lineTotal;
            TCurrency vatRate;
            // Tells a group without VAT rows from one whose VAT is zero. In the first case the VAT
            // fields stay unset and nothing goes to the Master row.
            bool found = false;
            for (size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] != k)
                    continue;
                // i is a row position in singles, and the line number found there is the key into
                // the VAT rows. A line without a VAT row is left out of both sums, so their ratio
                // stays consistent.
                const int number = singles.ValueInRow(int(i), singles.FieldIndex(QStringLiteral("LineNumber"))).toInt();
                if (!vat.Locate(QStringLiteral("LineNumber"), {number}))
                    continue;
                if (!found)
                    vatRate = Field(vat, QStringLiteral("VatPercent"));
                found = true;
                lineVat += Field(vat, QStringLiteral("VatAmount"));
                lineTotal += Field(vat, QStringLiteral("TotalPrice"));
            }
            if (found) {
                // Lines of 200 with VAT 20 and a shown total of 100 give 20 * 100 / 200 = 10.
                // Units count ten-thousandths, so FromParts with 4 yields the plain amount. A line
                // total of zero gives zero VAT instead of a division by zero.
                TCurrency vatTotal = lineTotal == TCurrency() ? TCurrency()
                                                              : lineVat.Mul(TDecimal::FromParts(total.Units(), 4))
                                                                    .Div(TDecimal::FromParts(lineTotal.Units(), 4));
                const TCurrency vatArrival = vatRate == TCurrency() ? TCurrency() : SplitGross2(price, vatRate).VAT;
                const TLineVat written = WriteVat(room, {vatArrival, vatTotal, price - vatArrival, total - vatTotal},
                                                  discounted, percent);
                // WriteVat returns the amounts after a discount. Master gets these and not the
                // ones passed in, so its sums agree with the room rows.
                totalNoVat = written.PriceTotalNoVat;
                vatTotal = written.VatTotal;
                AddToMaster(QStringLiteral("Vat"), vatTotal);
                AddToMaster(QStringLiteral("ResultPriceNoVat"), totalNoVat);
            }
        }
        RoomsResultPrice += total;
        RoomsResultPriceNoVat += totalNoVat;
        if (discounted) {
            const TDecimal left = LeftAfter(percent);
            AddAmount(room, QStringLiteral("TotalPriceWithDiscount"), groupTotal.Mul(left));
            AddAmount(room, QStringLiteral("RoomPriceDayWithDiscount"), price.Mul(left));
        }
        if (groupTotal > TCurrency() && groupRooms > 0) {
            // 400 for 2 rooms gives 200. While there is no discount row percent is 0, LeftAfter
            // gives 1, and both room prices are equal.
            const TCurrency roomPrice = total.Div(TDecimal(groupRooms));
            room.SetFieldByName(QStringLiteral("RoomPrice"), Amount(roomPrice));
            room.SetFieldByName(QStringLiteral("RoomPriceWithDiscount"), Amount(roomPrice.Mul(LeftAfter(percent))));
        }
        if (pax > 0 && groupRooms > 0) {
            // The divisor treats pax as the persons of one room: 600 for 2 rooms of 3 persons
            // gives 600 / 6 = 100.
            const TCurrency personPrice = groupTotal.Div(TDecimal(pax * groupRooms));
            room.SetFieldByName(QStringLiteral("PersonPrice"), Amount(personPrice));
            AddToMaster(QStringLiteral("PersonPrice"), personPrice);
            // The field is null when no VAT row matched the group; totalNoVat is then zero and not
            // a price to show.
            if (vatSpecified && !room.FieldByName(QStringLiteral("PriceTotalNoVat")).isNull()) {
                const TCurrency personNoVat = totalNoVat.Div(TDecimal(pax));
                room.SetFieldByName(QStringLiteral("PersonPriceNoVat"), Amount(personNoVat));
                AddToMaster(QStringLiteral("PersonPriceNoVat"), personNoVat);
            }
        }
        if (groupRooms == 1 && !Column(lines, QStringLiteral("RoomLink")).toString().trimmed().isEmpty()) {
            room.SetFieldByName(QStringLiteral("CustomerNumber"), Column(lines, QStringLiteral("RoomLink")).toInt());
            const struct {
                const char* Field;
                const char* Column;
            } owner[] = {{"CustomerFirstName", "FIRSTNAME"}, {"CustomerLastName", "LASTNAME"},
                         {"CustomerAddress1", "ADDRESS1"},   {"CustomerAddress2", "ADDRESS2"},
                         {"CustomerAddress3", "ADDRESS3"},   {"CustomerZipCode", "ZipCodeOverwrite"},
                         {"CustomerCity", "CityOverWrite"},  {"CustomerPhone", "PHONENUMBER"}};
            for (const auto& o : owner)
                room.SetFieldByName(QLatin1String(o.Field), Column(lines, QLatin1String(o.Column)));
            room.SetFieldByName(QStringLiteral("ID"), Column(lines, QStringLiteral("RoomNumber")));
        }
        // The sub-types of the group's first room, tied to the room row by its id.
        if (lines.FieldByName(QStringLiteral("RoomNumber")).toInt() > 0) {
            // This and the RoomLink block above must run before the loop over ids, because Locate
            // there moves lines off the first row that both read.
            TRoomSubTypeXTabFX features;
            features.SelectForLetter(lines.FieldByName(QStringLiteral("RoomNumber")).toInt(), Country);
            features.Open();
            for (; !features.Eof(); features.Next()) {
                subtypes.Append();
                subtypes.SetFieldByName(QStringLiteral("ID"), k);
                subtypes.SetFieldByName(QStringLiteral("Name"), features.FieldByName(QStringLiteral("Text")));
                subtypes.SetFieldByName(QStringLiteral("Description"),
                                        features.FieldByName(QStringLiteral("Description")));
                subtypes.Post();
            }
        }
        // The rooms' details and the rate products of the group's lines.
        TProductFX& shared = TProductFX::Shared();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != k)
                continue;
            // Puts singles on the line for SetRoomProductPeriod, and Locate puts lines on the same
            // booking line. Both must agree before the reads below.
            singles.SetRecNo(int(i));
            if (!lines.Locate(QStringLiteral("LINENUMBER"), {singles.FieldByName(QStringLiteral("LineNumber"))}))
                continue;
            // Plain overwrites: in a group of several lines the last one found stays in the row,
            // while PrName and PrDescription collect the texts of the lines.
            room.SetFieldByName(QStringLiteral("Name"), Column(lines, QStringLiteral("RoomName")));
            room.SetFieldByName(QStringLiteral("Description"), Column(lines, QStringLiteral("RoomDescription")));
            room.SetFieldByName(QStringLiteral("NOTES"), Column(lines, QStringLiteral("RoomNotes")));
            room.SetFieldByName(QStringLiteral("KeyCode"), Column(lines, QStringLiteral("KeyCode")));
            room.SetFieldByName(QStringLiteral("Parking"), Column(lines, QStringLiteral("Parking")));
            room.SetFieldByName(QStringLiteral("Number"), Column(lines, QStringLiteral("Number")));
            // Restarts for every line, so ID numbers the products within a line. Products in slots
            // 1 and 3 get the IDs 1 and 2, with ProductLineNumber 1 and 3.
            int counter = 0;
            for (int slot = 1; slot <= 4; ++slot) {
                const QString column = slot == 1 ? QStringLiteral("ProductNumber")
                                                 : QStringLiteral("ProductNumber%1").arg(slot);
                const int product = lines.FieldByName(column).toInt();
                if (product <= 0 || !shared.FindNumber(product))
                    continue;
                QString name = shared.FieldByName(QStringLiteral("ProductName")).toString();
                QString description = shared.FieldByName(QStringLiteral("Description")).toString();
                if (Country >= 1)
                    TProductFX::GetTranslations(product, Country, name, description);
                products.Append();
                products.SetFieldByName(QStringLiteral("ID"), ++counter);
                products.SetFieldByName(QStringLiteral("RoomLineId"), k);
                products.SetFieldByName(QStringLiteral("Name"), name);
                products.SetFieldByName(QStringLiteral("Description"), description);
                room.SetFieldByName(QStringLiteral("PrName"),
                                    Joined(room.FieldByName(QStringLiteral("PrName")).toString(), name));
                room.SetFieldByName(QStringLiteral("PrDescription"),
                                    Joined(room.FieldByName(QStringLiteral("PrDescription")).toString(), description));
                products.SetFieldByName(QStringLiteral("ProductLineNumber"), slot);
                products.SetFieldByName(QStringLiteral("ProductNumber"), product);
                SetRoomProductPeriod(products, singles, slot, product);
                products.Post();
            }
        }
        // Posted this late because the product loop still writes PrName and PrDescription into the
        // row.
        room.Post();
    }
    // Rooms get their subtotal here, while halls and meetings wait for PutTotals. Without VAT the
    // null pointer leaves SubTotalNoVat unset.
    DiscountAndSubtotal(discount, subtotal, room, RoomsResultPrice, vatSpecified ? &RoomsResultPriceNoVat : nullptr,
                        CalculateRoomDiscount);
    room.First();
    discount.First();
    subtotal.First();
    subtypes.First();
}

} // namespace vendrix
