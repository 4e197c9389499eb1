// Name lists: a head's room line made into persons, one per guest or one per
// room, with their own rows, addresses and links to new room lines of one room,
// and the counts that tell whether a head still waits for its name list.

#include "reservations/model/ReservationPerson.h"

#include <QCoreApplication>

#include "core/Decimal.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/sets/BasicClient.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/model/ReservationFollowUps.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// What a creation copies from the head before it changes anything.
struct TNameListTemplate {
    // The head's row.
    QDateTime Project;
    TSmokerStatus GuestIsSmoker{};
    TAddressType DiscountCustomerType = atNone;
    int MarketSegment = 0;
    int PointOfSale = 0;
    int GuestType = 0;
    int PurposeCode = 0;
    int MethodOfPayment = 0;
    int SplitBill = 0;
    TCurrency CancellationPercent;
    QString AltResNo;
    TCurrency CreditMax;
    QString PassPortNumber;
    int CurrencyNumber = 0;
    TCurrency LastCurrencyRate;
    int CampaignCode = 0;
    QString GroupName;
    // Page 1 is at index 0, page 3 at index 2.
    std::array<QString, 3> Notes;
    // The head's line.
    int LineNumber = 0;
    TReservationStatus Status = rsConfirmed;
    int BookedTypeNumber = 0;
    // The number of rooms on the head's line, and so the number of new lines that replace it.
    int Rooms = 0;
    int RoomNumber = 0;
    QDate ArrivalDate;
    QTime ArrivalTime;
    QDate DepartureDate;
    QTime DepartureTime;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    // The arrays of four hold period 1 at index 0 up to period 4 at index 3.
    std::array<int, 4> Product{};
    // Index 0 is also true for a line without a product, whose price can come from nowhere but the
    // line itself.
    std::array<bool, 4> Overwritten{};
    std::array<TCurrency, 4> FirstPrice{};
    std::array<TCurrency, 4> PeriodTotal{};
    std::array<int, 4> SplitBillNumber{};
    std::array<int, 4> Day{}; // Day[0] unused
    bool AutoPlusProduct = false;
    TCurrency Price;
    TCurrency TotalPrice;
    // Stays 0 unless the hsEnableReservationGroup setting is on; it is written back under the same
    // condition.
    int ReservationGroup = 0;
    TOverbookedAcceptedType OverbookAccepted = oatNotAsked;
    QString KeyPinCode;
    // The head's addresses.
    QString Phone;
    QString Cell;
    // While false, GuestAddress, Phone and Cell hold nothing and must not be copied to the
    // persons.
    bool HasGuestAddress = false;
    TAddressInfo GuestAddress;
    QList<TAddressInfo> Others; // company, agency, agent
    // The guest address's country or, when its code is blank, that of the first entry in Others
    // that has one. Code and number are taken from the same address.
    QString CountryCode;
    int CountryNumber = 0;
};

// Takes a percentage off an amount by computing the share that is left: 200 with a discount of 10
// becomes 90 percent of 200, which is 180. A zero discount returns the amount untouched, without
// any arithmetic.
TCurrency Reduced(const TCurrency& AAmount, const TCurrency& ADiscount)
{
    if (ADiscount == TCurrency())
        return AAmount;
    // Units() counts ten-thousandths, so 100 - 12.5 = 87.5 gives 875000 units, and FromParts with
    // 4 decimals turns these back into 87.5000 without rounding.
    return AAmount.Percent(TDecimal::FromParts((TCurrency::FromInt(100) - ADiscount).Units(), 4));
}

// Customer number of a hotel, or 0 when the lookup finds none, so callers can pass the result on
// without a check.
int HotelCustomerOf(int AHotelNumber)
{
    int customer = 0;
    return TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer) ? customer : 0;
}

// Runs a step on every head line (guest 0) and puts the lines back on the link they were on.
template <typename F>
void ForEachHeadLine(TRoomBookingLine& ALines, F AStep)
{
    // Closed room lines count as no lines: the step does not run, and callers keep their starting
    // values.
    if (!ALines.Active())
        return;
    // Guest and line number are kept besides the bookmark because the loop below moves the cursor
    // and several guests can be linked to one line.
    const QByteArray place = ALines.GetBookmark();
    const int guest = ALines.GuestNumber();
    const int line = ALines.LineNumber();
    // A step returns false to end the walk. It must leave the cursor where it is, as Next() goes
    // on from there.
    for (ALines.First(); !ALines.IsEOF(); ALines.Next())
        if (ALines.GuestNumber() == 0 && !AStep())
            break;
    // A line number alone can land on another guest's link to the same line, so the guest is
    // checked too and looked up when it differs.
    if (!ALines.GotoScreenLine(line) || ALines.GuestNumber() != guest)
        ALines.GotoGuest(guest);
    ALines.GotoBookmark(place);
}

} // namespace

// Copies the first company, agency and agent address of a guest, in that order; a type the guest
// lacks is skipped, so the list holds zero to three entries. CreateNameListPersons gives these to
// the persons it makes.
QList<TAddressInfo> TReservationPerson::NameListOtherAddresses(int AGuestNumber)
{
    TReservationAddress& address = Address();
    QList<TAddressInfo> others;
    for (TAddressType type : {atCompany, atAgency, atAgent}) {
        if (!address.GotoFirstAddress(type, AGuestNumber))
            continue;
        TAddressInfo info = address.AddressInfo();
        // A provision on account is not passed on: the copy gets no provision and a zero rate,
        // while the address row it was read from keeps its own.
        if (info.ProvisionType == ptAccount) {
            info.ProvisionType = ptNone;
            info.ProvisionRate = TCurrency();
        }
        others << info;
    }
    // Lifts the filter on the addresses whether or not one was found, so the caller goes on with
    // the unfiltered set.
    address.SetFiltered(false);
    return others;
}

// Writes both prices to the room line the cursor is on, so the caller must have placed it.
// CreateNameListPersons relies on the line of the room it is filling still being current.
void TReservationPerson::SetRoomLinePrices(const TCurrency& APrice, const TCurrency& ATotalPrice)
{
    TRoomBookingLine& lines = RoomLine();
    lines.Edit();
    lines.SetPrice(APrice);
    lines.SetTotalPrice(ATotalPrice);
    // The changed-stay flag is cleared before the post and again after it, so that a mere price
    // write does not leave the line marked as a changed stay.
    lines.SetRoomLineStayChanged(false);
    lines.Post();
    lines.SetRoomLineStayChanged(false);
}

// Writes one creation entry per guest number, all under the current reference number; an empty
// list writes nothing. It runs after the updates are applied, so no entry is written for persons
// whose rows failed to apply.
void TReservationPerson::LogPersonsMade(const QList<int>& AGuests)
{
    const auto followUps = TReservationFollowUps::Get();
    for (int guest : AGuests) {
        TReservationFollowUpEntry entry;
        entry.ReferenceNumber = SearchReferenceNumber();
        entry.GuestNumber = guest;
        entry.ReservationAction = raCreate;
        entry.Type = futLogReservation;
        entry.SubType = fustCreated;
        followUps->Create(XState(), entry);
    }
}

QList<TReservationPerson::TNameListTrackerItem>
TReservationPerson::TNameListTracker::GetProcessedItems(int AProcessedLineNumber) const
{
    QList<TNameListTrackerItem> items;
    for (const TNameListTrackerItem& item : FItems)
        if (item.FProcessedLineNumber == AProcessedLineNumber)
            items << item;
    return items;
}

// Tells whether the current room line gets one person per guest or one per room. It reads the line
// under the cursor without moving it, which lets the walks over head lines call it for each line.
TNameListSetting TReservationPerson::NamelistType()
{
    TRoomBookingLine& line = RoomLine();
    // A Day(2) other than 0 means a second period. With several products on the line no single one
    // decides, so the setting stored on the line does, unless the periods come from an automatic
    // plus product.
    if (line.Day(2) != 0 && !line.AutoPlusProduct())
        return line.NameListSetting();
    if (line.ProductNumber() > 0)
        return TRatePricing::Get()->GetNamelistSetting(line.ProductNumber());
    // A line without a product falls back on the hotel's setting for such lines, and that is per
    // room when nothing is set.
    return THotelSetupTX::SettingBool(hsNULLProductNameListReservationPerPerson, 0) ? nlsNameListPerPerson
                                                                                    : nlsNameListPerRoomHall;
}

// On a person this gives the rooms of that person's own line, on the head (guest 0) the sum over
// the head lines. It returns -1 when the rows are closed, which callers must tell apart from 0
// rooms.
int TReservationPerson::NumberOfRooms(bool AStopIfMoreThanOne)
{
    if (!RowsOpen())
        return -1;
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    // The guest number is compared because the cursor may stand on someone else's line when this
    // person has none; the answer is then 0.
    if (GuestNumber() != 0)
        return lines.Active() && lines.Count() > 0 && lines.GuestNumber() == GuestNumber() ? lines.NumberOfRooms() : 0;
    int rooms = 0;
    ForEachHeadLine(lines, [&] {
        rooms += lines.NumberOfRooms();
        // With the early stop the result says "more than one" and is not a total: lines of 1, 3
        // and 5 rooms give 4 instead of 9, as the walk ends after the second line.
        return !(AStopIfMoreThanOne && rooms > 1);
    });
    return rooms;
}

// True when the hotel demands a name list per person and some head line has at least two guests
// and a per-person type. Off the head, or with closed rows, the answer is false.
bool TReservationPerson::NamelistPerPersonNeeded()
{
    if (!THotelSetupTX::SettingBool(hsNamelistPerPersonMandatory, 0) || !RowsOpen() || GuestNumber() != 0)
        return false;
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    bool needed = false;
    ForEachHeadLine(lines, [&] {
        // Adults and both child groups count alike, so one adult with one child already needs the
        // list and a single guest does not. NamelistType() judges the line this walk is on.
        needed = lines.Adults() + lines.Children1() + lines.Children2() >= 2 && NamelistType() == nlsNameListPerPerson;
        return !needed;
    });
    return needed;
}

// Combines the rooms left on the head with whether persons already have lines. One head room
// without any person lines is no open name list unless the per-person rule demands it.
bool TReservationPerson::NameListUncreated()
{
    if (!RowsOpen())
        return false;
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    bool personLines = false;
    if (lines.Active()) {
        const QByteArray place = lines.GetBookmark();
        // One line of a guest other than 0 is enough to show that a name list was begun, so the
        // search ends there.
        for (lines.First(); !lines.IsEOF() && !personLines; lines.Next())
            personLines = lines.GuestNumber() != 0;
        // The cursor goes back before NumberOfRooms() and NamelistPerPersonNeeded() set off from
        // the current guest again.
        lines.GotoBookmark(place);
    }
    // The test below compares with 0 and 1 at most, so the count may stop as soon as it passes 1.
    const int rooms = NumberOfRooms(true);
    // Once persons have lines, even one room left on the head is unfinished: 1 room gives true
    // with person lines and false without them. The per-person check runs just when the room count
    // gives false.
    return (personLines ? rooms > 0 : rooms > 1) || NamelistPerPersonNeeded();
}

// Gathers the head lines' counts in one walk and hands the result to the caller, who owns it. With
// closed room lines the result comes back as constructed.
std::unique_ptr<TRoomlineCount> TReservationPerson::GetRoomlineCount(const QDate& AArivalDate, bool ACountAll)
{
    auto count = std::make_unique<TRoomlineCount>();
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    const bool mandatory = THotelSetupTX::SettingBool(hsNamelistPerPersonMandatory, 0);
    ForEachHeadLine(lines, [&] {
        // The line count and the list of line numbers take in every head line, whatever its
        // arrival date; the counts further down depend on the date.
        ++count->NumberOfLinesOnMainRes;
        count->RoomlinesToNameList() << lines.LineNumber();
        const QDate arrival = lines.ArrivalDate();
        // A line without a valid arrival date counts when ACountAll is set and not otherwise. The
        // date limit is inclusive: arriving on AArivalDate itself counts.
        if (lines.LineNumber() > 0 && (ACountAll || (arrival.isValid() && arrival <= AArivalDate))) {
            // The product's own setting is used here, not NamelistType(), and it matters just when
            // the hotel makes lists per person mandatory.
            const bool perPerson = mandatory
                                   && TRatePricing::Get()->GetNamelistSetting(lines.ProductNumber())
                                          == nlsNameListPerPerson;
            // A per-person line with 2 adults and 1 child adds 3, other lines add 1. The number of
            // rooms does not multiply either figure.
            count->NumberOfLinesArrivingOnMainRes += perPerson ? lines.Adults() + lines.Children1() + lines.Children2()
                                                               : 1;
            if (lines.NumberOfRooms() > 1)
                ++count->NumberOfLinesWithMultibleRooms;
            if (lines.RoomNumber() > 0)
                count->FoundOneAllocatedLine = true;
        }
        // No early stop, since the totals need every head line.
        return true;
    });
    return count;
}

// Works on the whole reservation through the database state, so CreateNameListPersons calls it
// after the new persons and lines have been applied.
void TReservationPerson::LinkArrangementLinesToGuests()
{
    TReservationArrangements::Get()->LinkArrangementLinesToGuests(XState(), SearchReferenceNumber());
}

// Prices the current person's stay into the two output amounts. A room type of -1 stands for the
// type booked on the current line; another value prices the same stay as if in that type.
void TReservationPerson::CalculatePrices(TCurrency& ADayPrice, TCurrency& ATotalPrice, int ARoomTypeNumber)
{
    // Must come first: the booked type below is read from the line the cursor is on.
    RoomLinesOnCurrentGuest();
    // With this setting the guests a person pays for are priced, otherwise the guests counted on
    // the row. A person who pays for 2 adults but is 1 adult is priced for 2 or for 1 accordingly.
    const bool paying = THotelSetupTX::SettingBool(hsNameListReservationPerPerson, 0);
    TLinePriceRequest request;
    request.ArrivalDate = ArrivalDate();
    request.DepartureDate = DepartureDate();
    request.RoomTypeNumber = ARoomTypeNumber == -1 ? RoomLine().BookedTypeNumber() : ARoomTypeNumber;
    request.NumberOfRooms = NumberOfRooms(false);
    request.Adults = paying ? PaysAdults() : Adults();
    request.Children1 = paying ? PaysChildren1() : Children1();
    request.Children2 = paying ? PaysChildren2() : Children2();
    FillPricePeriods(request);
    request.HotelNumber = HotelNumber();
    // When no price can be worked out the person's present prices are returned, so the caller gets
    // usable amounts and needs no failure flag.
    if (!TRatePricing::Get()->CalculatePricesExt(XState(), request, ADayPrice, ATotalPrice)) {
        ADayPrice = Price();
        ATotalPrice = TotalPrice();
    }
}

// Replaces one head line by a new line per room and the persons on it. The head's values are
// copied first, then rows are built in memory, applied, and followed by the database work that
// needs them. It returns false, with pending updates cancelled, when the line cannot be split; an
// error during building or applying takes the changes back and is thrown on to the caller.
bool TReservationPerson::CreateNameListPersons(int ALine, bool AFirstPersonPaysAll, int& ANewRoomLineNumber,
                                               const TNoteSetup& ANoteSetup, TNameListFillAction AFillIn,
                                               const TCurrency& ADisCountPercent)
{
    Q_UNUSED(AFirstPersonPaysAll)
    const int reference = SearchReferenceNumber();
    TRoomBookingLine& lines = RoomLine();
    RoomLinesOnCurrentGuest();
    // The line must exist and belong to guest 0: a line already linked to a person is not split
    // again. The cursor stays on this line from here until it is deleted below.
    if (!RowsOpen() || !lines.Active() || !lines.GotoScreenLine(ALine) || lines.GuestNumber() != 0) {
        CancelUpdates();
        if (OnProgressClose)
            OnProgressClose(this);
        return false;
    }

    // ------------------------------------------------------------ the template
    TNameListTemplate t;
    // The head's values are read while the head is still the current row; Insert() further down
    // makes the new person current, and the same getters then answer for that person.
    t.Project = Project();
    t.GuestIsSmoker = GuestIsSmoker();
    t.DiscountCustomerType = DiscountCustomerType();
    t.MarketSegment = MarketSegment();
    t.PointOfSale = PointOfSale();
    t.GuestType = GuestType();
    t.PurposeCode = PurposeCode();
    t.MethodOfPayment = MethodOfPayment();
    t.SplitBill = SplitBill();
    t.CancellationPercent = CancellationPercent();
    t.AltResNo = AltResNo();
    t.CreditMax = CreditMax();
    t.PassPortNumber = PassPortNumber();
    t.CurrencyNumber = CurrencyNumber();
    t.LastCurrencyRate = LastCurrencyRate();
    t.CampaignCode = FK_CampaignCode();
    t.GroupName = GroupName();
    for (int page = 1; page <= 3; ++page)
        t.Notes[size_t(page - 1)] = GetNotePage(page, ANoteSetup.HotelCustomerNumber);
    const bool groups = THotelSetupTX::SettingBool(hsEnableReservationGroup, 0);
    t.LineNumber = lines.LineNumber();
    t.Status = lines.StatusRL();
    t.BookedTypeNumber = lines.BookedTypeNumber();
    t.Rooms = lines.NumberOfRooms();
    t.RoomNumber = lines.RoomNumber();
    t.ArrivalDate = lines.ArrivalDate();
    t.ArrivalTime = lines.ArrivalTime();
    t.DepartureDate = lines.DepartureDate();
    t.DepartureTime = lines.DepartureTime();
    t.Adults = lines.Adults();
    t.Children1 = lines.Children1();
    t.Children2 = lines.Children2();
    for (int period = 1; period <= 4; ++period) {
        const size_t k = size_t(period - 1);
        // Period 1 has its own product accessor, periods 2 to 4 go through the numbered one. The
        // same split comes back wherever products are written.
        t.Product[k] = period == 1 ? lines.ProductNumber() : lines.PeriodProductNumber(period);
        t.Overwritten[k] = lines.PeriodPriceOverwritten(period);
        t.FirstPrice[k] = lines.FirstPrice(period);
        t.PeriodTotal[k] = lines.PeriodTotalPrice(period);
        t.SplitBillNumber[k] = lines.SplitBillNumber(period);
        if (period > 1)
            t.Day[k] = lines.Day(period);
    }
    // A line without a product has only the price typed on it.
    t.Overwritten[0] = t.Overwritten[0] || lines.ProductNumber() == 0;
    t.AutoPlusProduct = lines.AutoPlusProduct();
    t.Price = lines.Price();
    t.TotalPrice = lines.TotalPrice();
    if (groups)
        t.ReservationGroup = lines.ReservationGroup();
    t.OverbookAccepted = lines.OverbookAccepted;
    t.KeyPinCode = lines.KeyPinCode();

    TReservationAddress& address = Address();
    const int headGuest = GuestNumber();
    // Without a guest address on the head the persons still get an address row, with just the
    // country and the name fields set.
    if (address.GotoFirstAddress(atGuest, headGuest)) {
        t.HasGuestAddress = true;
        t.GuestAddress = address.AddressInfo();
        t.Phone = address.Phone();
        t.Cell = address.Cell();
        t.CountryCode = t.GuestAddress.CountryCode;
        t.CountryNumber = t.GuestAddress.CountryNumber;
    }
    t.Others = NameListOtherAddresses(headGuest);
    // The search stops taking values once a code is found. With a blank guest country, a company
    // without one and an agency with one, the agency's country is used.
    for (const TAddressInfo& info : t.Others)
        if (t.CountryCode.trimmed().isEmpty()) {
            t.CountryCode = info.CountryCode;
            t.CountryNumber = info.CountryNumber;
        }

    const int rooms = t.Rooms;
    const TNameListSetting type = NamelistType();
    const bool perPerson = type == nlsNameListPerPerson;
    // Persons per room: 2 adults and 1 child make 3 on a per-person list and 1 on a per-room list.
    // With 2 rooms that gives 6 or 2 persons, on 2 new lines either way.
    const int persons = perPerson ? t.Adults + t.Children1 + t.Children2 : 1;
    // A line without rooms or guests would be deleted with nobody in its place: it stays.
    if (rooms < 1 || persons < 1) {
        CancelUpdates();
        if (OnProgressClose)
            OnProgressClose(this);
        return false;
    }
    if (OnProgressInit)
        OnProgressInit(this, QCoreApplication::translate("TReservationPerson", "Creating namelist..."), rooms + 1);
    const bool copyAddressInfo = THotelSetupTX::SettingBool(hsNamelistCopyGuestAddressInfo, 0);
    const bool copyCustomerLink = THotelSetupTX::SettingBool(hsNameListCopyCustomerLink, 0);
    // Decides who pays: with it the first person of a room pays for all its guests, without it
    // each person pays for the guests on their own row.
    const bool onePays = THotelSetupTX::SettingBool(hsOnePersonPaysForAll, 0);
    const bool patientHotel = THotelSetupTX::SettingBool(hsPatientHotel, 0);
    const bool addOn = THotelSetupTX::SettingBool(hsAddOnIfPriceOverwritten, 0);
    const int autoConfirmed = THotelSetupTX::SettingBool(hsAutoConfirmationDefaultValue, 0) ? 1 : 0;
    // The hotel comes from the booked room type, and it is used for pricing, the default status
    // and the provisions of the new persons.
    const int lineHotel = TRoomTypeFX::GetRoomTypeNumberHotelNumber(t.BookedTypeNumber);
    // Arrival and departure on one day give 0 nights, which the price calculation below handles
    // separately.
    const int nights = int(t.ArrivalDate.daysTo(t.DepartureDate));
    // Without a signed-in user the persons get an empty user ID.
    const QString userName = [] {
        TLoginSMX* login = GetLoginSMX();
        return login && login->SignedIn() ? login->UserName() : QString();
    }();
    // Any type other than per person is stored on the new lines as per room.
    const TNameListSetting newLineSetting = perPerson ? nlsNameListPerPerson : nlsNameListPerRoomHall;

    // Pays for the stay priced as one period, from the template.
    const auto onePeriodPrice = [&](const QDate& AArrival, int APaysAdults, int APaysChildren1, int APaysChildren2,
                                    TCurrency& AFirst, TCurrency& ATotal) {
        // A typed price is kept as the first price. The total is the add-on price when the line
        // has a product, the setting is on and a price is found; otherwise it is price times
        // nights, so 80 for 3 nights gives 240 and for 0 nights 80.
        if (t.Overwritten[0]) {
            AFirst = t.Price;
            TCurrency addon;
            if (t.Product[0] > 0 && addOn
                && TRatePricing::Get()->GetAddonPrice(XState(), t.Product[0], t.Price, t.ArrivalDate, nights,
                                                      t.BookedTypeNumber, APaysAdults, APaysChildren1, APaysChildren2,
                                                      addon))
                ATotal = addon;
            else
                ATotal = nights <= 0 ? t.Price : t.Price * nights;
            return;
        }
        TProductCalcPriceRecord request;
        // Cleared first, so that the fields not set below start from a known state.
        request.Clear();
        request.ArrivalDate = AArrival;
        request.NumberOfDays = nights;
        request.RoomTypeNumber = t.BookedTypeNumber;
        // Each new line is a single room, so one room is priced whatever number the head's line
        // had.
        request.NumberOfRooms = 1;
        request.AdultPax = APaysAdults;
        request.Child1Pax = APaysChildren1;
        request.Child2PAX = APaysChildren2;
        request.ExternalProductNumber = t.Product[0];
        request.HotelNumber = lineHotel;
        bool forceOverwrite = false;
        // A stay the products cannot price keeps the template's prices.
        AFirst = t.Price;
        ATotal = t.TotalPrice;
        // The total is passed ahead of the first price, the reverse of this lambda's own parameter
        // order.
        TRatePricing::Get()->CalculatePrices(XState(), request, ATotal, AFirst, forceOverwrite);
    };

    // The rows as they were, to go back to when a step raises; note pages left
    // for their next use are read first, so that they are taken back too.
    if (RowsOpen() && !Notes().Active())
        OpenNotes(FReferenceNumber);
    // Snapshots are taken before the head line is deleted, and of open row sets alone; address
    // sets that have no client yet are left out.
    std::vector<std::pair<TRowSet*, TRowSet::TSnapshot>> before;
    for (TRowSet* rows : std::initializer_list<TRowSet*>{
             &Rows(), &Notes(), &lines.qLineTable().Client(), &lines.qLineCrossTable().Client(),
             address.AddressFX().HasClient() ? &address.AddressFX().Client() : nullptr,
             address.LinkFX().HasClient() ? &address.LinkFX().Client() : nullptr})
        if (rows && rows->Active())
            before.emplace_back(rows, rows->Snapshot());

    // What a change of apply mode writes on the way is taken back with them.
    TDbState* state = XState();
    // A nested transaction is opened just when one is already running. It is committed after the
    // last step or rolled back by undo.
    const bool nested = state && state->InTransaction();
    if (nested)
        state->NestedTran().BeginTran();

    // Database work that cannot be taken back in memory waits for the apply.
    QList<std::pair<int, int>> arrangementMoves; // (from line, to line); the first moves, the others copy
    // Guest numbers in the order they were made. They drive the log entries, and the last one
    // carries the check-in note.
    QList<int> made;
    bool checkIn = false;
    // Nothing of a creation that failed half-way is kept or logged.
    const auto undo = [&] {
        if (nested)
            state->NestedTran().Rollback();
        for (auto& [rows, snapshot] : before) {
            // A row still being edited or inserted when the error came is cancelled first, so that
            // the snapshot is not restored under an open edit.
            if (rows->State() == dsEdit || rows->State() == dsInsert)
                rows->Cancel();
            rows->Restore(snapshot);
        }
        if (OnProgressClose)
            OnProgressClose(this);
    };
    try {
        // From here on the head's line lives in the template alone. The cursor must still be on
        // ALine, since Delete() takes the current row.
        lines.Delete();
        // With a filter on, a person just inserted might fall outside it and stop being the
        // current row.
        Rows().SetFiltered(false);
        for (int room = 1; room <= rooms; ++room) {
            if (OnProgressStepIt)
                OnProgressStepIt(this, 1);
            // Set by the room's first person and reused by the others, who link to that line
            // instead of getting one of their own.
            int roomLine = 0;
            for (int j = 1; j <= persons; ++j) {
                Insert();
                // Insert() gives the person a number, which the room line, the links and the
                // addresses below all refer to.
                const int guest = GuestNumber();
                made << guest;
                if (OnProgressCurrentItem)
                    OnProgressCurrentItem(this, QStringLiteral("Reservation: ")
                                                    + TString::FormatCompleteNumber(reference, guest, false));
                SetUserID(userName);
                // Posted early, so that the person exists before a room line points to it. The
                // flag is off because there is no stay to price yet; the row is edited again
                // further down.
                FPersonStayChanged = false;
                Post();

                if (j == 1) {
                    lines.Insert();
                    lines.SetGuestNumber(guest);
                    lines.SetBookedTypeNumber(t.BookedTypeNumber);
                    lines.SetStatusRL(t.Status);
                    lines.SetNameListSetting(newLineSetting);
                    lines.SetNumberOfRooms(1);
                    lines.SetRoomNumber(t.RoomNumber);
                    lines.SetArrivalDate(t.ArrivalDate);
                    lines.SetArrivalTime(t.ArrivalTime);
                    lines.SetDepartureDate(t.DepartureDate);
                    lines.SetDepartureTime(t.DepartureTime);
                    // The line carries the whole room's guests, while on a per-person list each
                    // person's row counts one of them.
                    lines.SetAdults(t.Adults);
                    lines.SetChildren1(t.Children1);
                    lines.SetChildren2(t.Children2);
                    for (int period = 1; period <= 4; ++period) {
                        const size_t k = size_t(period - 1);
                        if (period == 1)
                            lines.SetProductNumber(t.Product[k]);
                        else
                            lines.SetPeriodProductNumber(period, t.Product[k]);
                        lines.SetPeriodPriceOverwritten(period, t.Overwritten[k]);
                        lines.SetFirstPrice(period, t.FirstPrice[k]);
                        lines.SetPeriodTotalPrice(period, t.PeriodTotal[k]);
                        lines.SetSplitBillNumber(period, t.SplitBillNumber[k]);
                        if (period > 1)
                            lines.SetDay(period, t.Day[k]);
                    }
                    lines.SetAutoPlusProduct(t.AutoPlusProduct);
                    if (groups)
                        lines.SetReservationGroup(t.ReservationGroup);
                    lines.OverbookAccepted = t.OverbookAccepted;
                    lines.SetKeyPinCode(t.KeyPinCode);
                    // Prices start at zero because the persons add theirs or the payer sets them
                    // later; starting from the head's price would count it twice.
                    lines.SetPrice(TCurrency());
                    lines.SetTotalPrice(TCurrency());
                    lines.SetRoomLineStayChanged(false);
                    lines.Post();
                    lines.SetRoomLineStayChanged(false);
                    // Read after the post and shared with the room's other persons, the tracker
                    // and the arrangement moves.
                    roomLine = lines.LineNumber();
                    const int from = room == 1 ? t.LineNumber : arrangementMoves.value(0).second;
                    if (from != roomLine)
                        arrangementMoves << std::pair{from, roomLine};
                } else {
                    lines.CreateNewLink(reference, guest, roomLine);
                }
                // Overwritten for every room, so after the loops the caller holds the number of
                // the last line made.
                ANewRoomLineNumber = roomLine;

                Edit();
                // The range test depends on the order of the enum values: a status placed between
                // rsConfirmed and rsTentative would be carried over to the persons too. The
                // override applies in this branch alone.
                if (t.Status >= rsConfirmed && t.Status <= rsTentative) {
                    SetStatus(CreateNameListOverrideEnabled ? CreateNameListOverrideStatus : t.Status);
                } else if (t.Status == rsInhouse) {
                    // Guests of a head already in house are in house at once; the flag makes the
                    // closing part log that check-in.
                    SetStatus(rsInhouse);
                    checkIn = true;
                } else {
                    // Any other status of the line is not inherited; the persons get the default
                    // set for the line's hotel.
                    SetStatus(
                        TReservationStatus(THotelSetupTX::SettingInt(hsDefaultResStatus, HotelCustomerOf(lineHotel))));
                }
                SetTurnawayNumber(0);
                SetGuestIsSmoker(t.GuestIsSmoker);
                SetProject(t.Project);
                SetGroupName(t.GroupName);
                SetMarketSegment(t.MarketSegment);
                SetPointOfSale(t.PointOfSale);
                SetGuestType(t.GuestType);
                SetPurposeCode(t.PurposeCode);
                SetMethodOfPayment(t.MethodOfPayment);
                SetSplitBill(t.SplitBill);
                SetPassPortNumber(t.PassPortNumber);
                SetAutoConfirmed(autoConfirmed);
                SetDiscountCustomerType(t.DiscountCustomerType);
                // In a patient hotel just the first person of each room gets the alternative
                // number; elsewhere all persons share it.
                if (j == 1 || !patientHotel)
                    SetAltResNo(t.AltResNo);
                SetValue(QStringLiteral("CancellationPercent"), QVariant::fromValue(t.CancellationPercent));
                SetCreditMax(t.CreditMax);
                SetCurrencyNumber(t.CurrencyNumber);
                SetLastCurrencyRate(t.LastCurrencyRate);
                SetFK_CampaignCode(t.CampaignCode);
                OverbookAccepted = t.OverbookAccepted;

                // Counts and notes.
                SetAdults(0);
                SetChildren1(0);
                SetChildren2(0);
                bool notes = false;
                // The note flags cover nine guests per group, counted from 1; a tenth adult gets
                // no notes instead of a read past the array.
                const auto noteOf = [](const TNoteSetting& ASetting, int AIndex) {
                    return AIndex >= 1 && AIndex <= 9 && ASetting[size_t(AIndex - 1)];
                };
                // A per-room person stands for the whole room and takes all its guests, and the
                // notes flagged for copying without a look at the per-guest flags.
                if (!perPerson) {
                    SetAdults(t.Adults);
                    SetChildren1(t.Children1);
                    SetChildren2(t.Children2);
                    notes = true;
                } else if (j <= t.Adults) {
                    // With 2 adults, 1 child of the first group and 1 of the second, persons 1 and
                    // 2 are adults, 3 is the first group's number 1 and 4 the second group's
                    // number 1, which is the index the note flags are asked with.
                    SetAdults(1);
                    notes = noteOf(ANoteSetup.AdultNotes, j);
                } else if (j <= t.Adults + t.Children1) {
                    SetChildren1(1);
                    notes = noteOf(ANoteSetup.Children1Notes, j - t.Adults);
                } else {
                    SetChildren2(1);
                    notes = noteOf(ANoteSetup.Children2Notes, j - t.Adults - t.Children1);
                }
                if (notes) {
                    const std::array<bool, 3> copy{ANoteSetup.CopyNote1, ANoteSetup.CopyNote2, ANoteSetup.CopyNote3};
                    // An empty page is skipped even when its copy flag is set.
                    for (int page = 1; page <= 3; ++page)
                        if (copy[size_t(page - 1)] && !t.Notes[size_t(page - 1)].isEmpty())
                            SetNotePage(page, ANoteSetup.HotelCustomerNumber, t.Notes[size_t(page - 1)]);
                }
                if (onePays) {
                    // With 2 adults and 1 child the room's first person pays for 2 and 1, and the
                    // others pay for nobody, which later sets their prices to zero.
                    SetPaysAdults(j == 1 ? t.Adults : 0);
                    SetPaysChildren1(j == 1 ? t.Children1 : 0);
                    SetPaysChildren2(j == 1 ? t.Children2 : 0);
                } else {
                    // Reads back the counts set just above, so this has to come after them.
                    SetPaysAdults(Adults());
                    SetPaysChildren1(Children1());
                    SetPaysChildren2(Children2());
                }

                TNameListTrackerItem item;
                item.FHotelNumber = lineHotel;
                // The old line's number is kept beside the new one, as GetProcessedItems()
                // searches by it.
                item.FProcessedLineNumber = t.LineNumber;
                item.FLineNumber = roomLine;
                item.FGuestNumber = guest;
                item.FRoomNumberID = t.RoomNumber;
                // Type and clean status can be looked up just for an allocated room; otherwise the
                // item keeps its defaults.
                if (t.RoomNumber > 0) {
                    item.FAllocatedTypeNumber = TRoomFX::GetRoomTypeNumber(t.RoomNumber);
                    item.FCleanStatus = TRoomFX::GetCleanStatus(XState(), t.RoomNumber);
                }
                item.FReferenceNumber = reference;
                item.FStatus = t.Status;
                item.FBookedTypeNumber = t.BookedTypeNumber;
                item.FNameListSetting = newLineSetting;
                item.FPaysChildren2 = PaysChildren2();
                item.FPaysChildren1 = PaysChildren1();
                item.FAdults = Adults();
                item.FPaysAdults = PaysAdults();
                item.FChildren2 = Children2();
                item.FChildren1 = Children1();
                // Added once the guest and payer counts are settled, because the item stores them
                // as values.
                FNameListTracker.Add(item);

                if (groups)
                    SetReservationGroup(t.ReservationGroup);
                SetArrivalDate(t.ArrivalDate);
                SetDepartureDate(t.DepartureDate);
                SetArrivalTime(t.ArrivalTime);
                SetDepartureTime(t.DepartureTime);
                for (int period = 1; period <= 4; ++period) {
                    const size_t k = size_t(period - 1);
                    if (period == 1)
                        SetProductNumber(t.Product[k]);
                    else
                        SetPeriodProductNumber(period, t.Product[k]);
                    SetSplitBillNumber(period, t.SplitBillNumber[k]);
                    if (period > 1)
                        SetDay(period, t.Day[k]);
                }
                SetAutoPlusProduct(t.AutoPlusProduct);

                // Prices.
                const bool onePeriod = t.Day[1] < 1;
                const auto copyPeriods = [&](bool AZero) {
                    for (int period = 1; period <= 4; ++period) {
                        const size_t k = size_t(period - 1);
                        // Called with true, this wipes the period prices of a person who pays
                        // nothing, so that no part of the template's price stays behind on the
                        // row.
                        SetPeriodPriceOverwritten(period, AZero ? false : t.Overwritten[k]);
                        SetFirstPrice(period, AZero ? TCurrency() : t.FirstPrice[k]);
                        SetPeriodTotalPrice(period, AZero ? TCurrency() : t.PeriodTotal[k]);
                    }
                };
                // The room's payer. A per-room person without any guests has nobody to pay for and
                // falls to the next branch, with zero prices.
                if (onePays && PaysAdults() + PaysChildren1() + PaysChildren2() > 0) {
                    SetPrice(t.Price);
                    SetTotalPrice(t.TotalPrice);
                    copyPeriods(false);
                    if (onePeriod) {
                        TCurrency first;
                        TCurrency total;
                        onePeriodPrice(t.ArrivalDate, PaysAdults(), PaysChildren1(), PaysChildren2(), first, total);
                        // A typed price stays as it is on the payer and just the total is
                        // replaced. A calculated price takes the discount on both amounts.
                        if (t.Overwritten[0]) {
                            SetTotalPrice(total);
                        } else {
                            SetPrice(Reduced(first, ADisCountPercent));
                            SetTotalPrice(Reduced(total, ADisCountPercent));
                        }
                    } else {
                        RecalcPlusProduct(PaysAdults(), PaysChildren1(), PaysChildren2(), ADisCountPercent);
                    }
                    // One payer means the line's prices equal this person's, so they are set, not
                    // added up.
                    SetRoomLinePrices(Price(), TotalPrice());
                } else if (onePays) {
                    // The line is left alone here: the room's first person has already put the
                    // price on it.
                    SetPrice(TCurrency());
                    SetTotalPrice(TCurrency());
                    copyPeriods(true);
                } else {
                    copyPeriods(false);
                    TCurrency linePrice;
                    TCurrency lineTotal;
                    if (!onePeriod) {
                        RecalcPlusProduct(PaysAdults(), PaysChildren1(), PaysChildren2(), ADisCountPercent);
                        linePrice = Price();
                        lineTotal = TotalPrice();
                    } else {
                        TCurrency first;
                        TCurrency total;
                        onePeriodPrice(ArrivalDate(), PaysAdults(), PaysChildren1(), PaysChildren2(), first, total);
                        SetPrice(first);
                        SetTotalPrice(total);
                        linePrice = Reduced(first, ADisCountPercent);
                        lineTotal = Reduced(total, ADisCountPercent);
                    }
                    // Adds this person's share to what is on the line, which began at zero: shares
                    // of 50 and 30 without a discount take it from 0 to 50 and then to 80.
                    SetRoomLinePrices(lines.Price() + linePrice, lines.TotalPrice() + lineTotal);
                }

                // Priced here: the post does not price the person again.
                FPersonStayChanged = false;
                Post();

                // The guest's address, then the head's company, agency and agent.
                address.Insert(guest, atGuest);
                if (copyAddressInfo && t.HasGuestAddress) {
                    TAddressInfo info = t.GuestAddress;
                    // Unless the setting allows it, the new guest is not tied to the head guest's
                    // customer, though the other address data is copied.
                    if (!copyCustomerLink)
                        info.CustomerLink = 0;
                    address.SetAddressInfo(info);
                    address.SetPhone(t.Phone);
                    address.SetCell(t.Cell);
                }
                // Set after the copied address, so that a country found on the company, agency or
                // agent replaces a blank one.
                address.SetCountryCode(t.CountryCode);
                address.SetCountryNumber(t.CountryNumber);
                // The guest number is padded to three digits, so guest 7 ends in "/007" and guest
                // 1234 in "/1234". The last variant extends the name already on the row and so has
                // to follow the address copy.
                if (AFillIn == nlfNone)
                    address.SetLastName(QStringLiteral(""));
                else if (AFillIn == nlfReferenceNumber)
                    address.SetLastName(TString::FormatReferenceNumber(reference) + QLatin1Char('/')
                                        + QString::asprintf("%.3d", guest));
                else
                    address.SetLastName(address.LastName() + QLatin1Char('/') + QString::asprintf("%.3d", guest));
                // Cleared even when the address was copied, so that the head guest's first name
                // does not show up on every person.
                address.SetFirstName(QStringLiteral(""));
                address.Post();
                for (const TAddressInfo& other : t.Others) {
                    address.Insert(guest, other.AddressType);
                    address.SetAddressInfo(other);
                    // Worked out before the post, while the address is still open for changes, so
                    // that it is stored with the same row.
                    UpdateProvision(lineHotel);
                    address.Post();
                }
            }
            if (OnProgressStepIt)
                OnProgressStepIt(this, 1);
        }
    } catch (...) {
        undo();
        throw;
    }

    // ------------------------------------------------------------ closing
    try {
        // Persons and lines go to the database first, because the arrangements, links and log
        // entries below refer to their numbers.
        ApplyUpdates();
        if (address.UpdatesPending())
            address.ApplyUpdatesCreateNameList();
        const auto arrangements = TReservationArrangements::Get();
        // The order of the list matters: the first move takes the arrangements to the first new
        // line, and the later entries copy them from there.
        for (qsizetype i = 0; i < arrangementMoves.size(); ++i) {
            if (i == 0 && arrangementMoves[i].first == t.LineNumber)
                arrangements->Replace(XState(), arrangementMoves[i].first, arrangementMoves[i].second);
            else
                arrangements->AddFromLineNumber(XState(), arrangementMoves[i].first, arrangementMoves[i].second);
        }
        if (t.BookedTypeNumber != 0 && !made.isEmpty())
            LinkArrangementLinesToGuests();
        LogPersonsMade(made);
        const auto followUps = TReservationFollowUps::Get();
        followUps->UpdateNameListStatus(XState(), reference, 0);
        // One check-in entry under the last person's number stands for the whole list, not one per
        // person.
        if (checkIn && !made.isEmpty()) {
            TReservationFollowUpEntry entry;
            entry.ReferenceNumber = reference;
            entry.GuestNumber = made.last();
            entry.ReservationAction = raChange;
            entry.Note = QStringLiteral(
                "Checkin when creating namelist because it came from an already inhouse main reservation.");
            entry.Type = futLogReservation;
            entry.SubType = fustChanged;
            entry.DetailedLog = true;
            entry.SubType2 = fst2Checkin;
            followUps->Create(XState(), entry);
        }
        if (nested)
            state->NestedTran().Commit();
    } catch (...) {
        // Takes back the rows in memory and, when a nested transaction was opened, what the
        // closing steps wrote within it.
        undo();
        throw;
    }
    // Closing and reopening loads the rows afresh after the direct database work, so callers
    // should not count on the row they were on before.
    SetActive(false);
    SetActive(true);
    if (OnProgressClose)
        OnProgressClose(this);
    return true;
}

} // namespace vendrix
