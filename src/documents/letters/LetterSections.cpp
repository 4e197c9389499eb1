// The shared part of the booking sections and the hall section.

#include "documents/letters/LetterSections.h"

#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallSubTypeFX.h"
#include "conference/halls/ReservationMeetingXTabFX.h"
#include "data/sets/BaseQuery.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSectionValues.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>
#include <memory>

namespace vendrix {

using namespace LetterValues;

// Fills the booking sections of a letter and reads the day and time columns they share. Fill runs
// halls, rooms and arrangements in turn, ties the datasets and then puts them on their first rows;
// PutTotals works on the sums this leaves and adds the hall and meeting subtotals. The hall part
// keeps its run in a THallSection, whose methods read the current hall line and write the open
// Hall or Meeting row. Running sums and discount flags live in TLetterSections, and amounts for
// the whole letter are added to the Master row.
QDate LetterValues::Day(const QVariant& AValue)
{
    if (AValue.isNull())
        return {};
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return {};
    // The first eight characters cover "20240610", also with more text behind it. "2024-06-10
    // 00:00" fails here, as its first eight are "2024-06-", and is read below from its first ten
    // as an ISO date. Text that fits neither gives an invalid date.
    QDate day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    if (!day.isValid())
        day = QDate::fromString(text.left(10), Qt::ISODate);
    return day;
}

QTime LetterValues::TimeOfDay(const QVariant& AValue)
{
    if (AValue.isNull())
        return {};
    if (AValue.typeId() == QMetaType::QTime)
        return AValue.toTime();
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().time();
    const QString text = AValue.toString().trimmed();
    // A pattern must fit the whole text, so they are tried in turn: "14:30" lacks the seconds and
    // fits the second, "9:30" needs h:mm and "1430" needs hhmm.
    for (const char* pattern : {"hh:mm:ss", "hh:mm", "h:mm", "hhmm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(pattern));
        if (time.isValid())
            return time;
    }
    return {};
}

namespace {

// The text of a hall type's resource kind, by its kind without the high bit.
QString ResourceText(int AResourceType)
{
    // The position in the list is the kind, so a new text belongs at the end; inserting one in the
    // middle would rename the kinds after it.
    static const QStringList texts = {
        QStringLiteral("Not defined"),
        QStringLiteral("Hall"),
        QStringLiteral("Table"),
        QStringLiteral("Bowling"),
        QStringLiteral("Wellness"),
        QStringLiteral("Shooting"),
        QStringLiteral("Climbing"),
        QStringLiteral("Hall Schedule"),
        QStringLiteral("Table Schedule"),
        QStringLiteral("Bowling Schedule"),
        QStringLiteral("Wellness Schedule"),
        QStringLiteral("Shooting Schedule"),
        QStringLiteral("Climbing Schedule"),
        QStringLiteral("Staff Schedule"),
        QStringLiteral("Stand"),
        QStringLiteral("Stand Schedule"),
        QStringLiteral("Hall main reservation"),
        QStringLiteral("Hall Instructor"),
        QStringLiteral("Family"),
        QStringLiteral("Golf"),
        QStringLiteral("Activ"),
        QStringLiteral("Explore"),
        QStringLiteral("Plus"),
        QStringLiteral("Business"),
        QStringLiteral("Honey"),
        QStringLiteral("Shopping"),
        QStringLiteral("Happy"),
    };
    // 130 % 128 = 2 gives "Table", the same as kind 2. value() returns an empty text for a
    // position outside the list, such as 27.
    return texts.value(AResourceType % 128);
}

} // namespace

// ------------------------------------------------------------------ shared

TLetterSections::TLetterSections(TLetterBase& ALetter, TDataSet& AReservation)
    : FLetter(ALetter), FReservation(AReservation)
{
}

void TLetterSections::Fill()
{
    // Stays false while rows are appended and the datasets are tied, and is true before the scroll
    // handlers run below, so a handler that asks for it there finds the sections filled.
    FLetter.ArrangementReady = false;
    InitHallData();
    InitRoomData();
    InitArrangementData();
    TieDataSets(FLetter);
    FLetter.ArrangementReady = true;
    for (const char* name : {"Room", "Arrangement", "ArrangementNoExtras", "ArrangementWellness",
                             "ArrangementNoTechnic", "Technic", "Extras", "ExtrasNoTechnic"}) {
        // The handler is called by hand once the first row is current, so that what depends on
        // that row is set up from the start. A name added to the list must exist in the letter, as
        // the pointer is used at once.
        TLetterDataSet* data = FLetter.DataSet(QLatin1String(name));
        data->First();
        if (data->AfterScroll)
            data->AfterScroll(*data);
    }
}

// Needs the sums and flags left by Fill. Rooms have no call here because InitRoomData has already
// made their subtotal. Run it once per Fill, since DiscountAndSubtotal appends a new subtotal row
// whenever its conditions are met.
void TLetterSections::PutTotals()
{
    DiscountAndSubtotal(*FLetter.DataSet(QStringLiteral("HallDiscount")),
                        *FLetter.DataSet(QStringLiteral("HallSubtotal")), *FLetter.DataSet(QStringLiteral("Hall")),
                        HallsResultPrice, nullptr, CalculateHallDiscount);
    DiscountAndSubtotal(
        *FLetter.DataSet(QStringLiteral("MeetingDiscount")), *FLetter.DataSet(QStringLiteral("MeetingSubtotal")),
        *FLetter.DataSet(QStringLiteral("Meeting")), MeetingsResultPrice, nullptr, CalculateMeetingDiscount);
    SetMaster(QStringLiteral("HallsResultPrice"), Amount(HallsResultPrice));
    SetMaster(QStringLiteral("MeetingsResultPrice"), Amount(MeetingsResultPrice));
    SetMaster(QStringLiteral("RoomResultPrice"), Amount(RoomsResultPrice));
}

// Shared by rooms, halls and meetings. The discount row arrives with its percentage and gets its
// amount here. ASumNoVat may be null, and SubTotalNoVat is then left unset.
void TLetterSections::DiscountAndSubtotal(TRowSet& ADiscount, TRowSet& ASubtotal, TRowSet& ALines, TCurrency ASum,
                                          const TCurrency* ASumNoVat, bool ACalculate)
{
    if (ACalculate && !ADiscount.IsEmpty()) {
        ADiscount.First();
        const TCurrency percent = Money(ADiscount.FieldByName(QStringLiteral("Percent")));
        // The discount is stored as a negative amount: a sum of 200 at 10 percent gives -20 and a
        // subtotal of 180.
        const TCurrency off = -ASum.Percent(TDecimal::FromParts(percent.Units(), 4));
        ADiscount.Edit();
        ADiscount.SetFieldByName(QStringLiteral("Discount"), Amount(off));
        ADiscount.Post();
        ASubtotal.Append();
        ASubtotal.SetFieldByName(QStringLiteral("SubTotal"), Amount(off + ASum));
        if (ASumNoVat)
            ASubtotal.SetFieldByName(QStringLiteral("SubTotalNoVat"), Amount(off + *ASumNoVat));
        ASubtotal.Post();
    } else if (ASum > TCurrency() && ALines.RecordCount() > 1) {
        // Without a discount to work out, a subtotal appears from two lines on; for a single line
        // it would repeat that line's total.
        ASubtotal.Append();
        ASubtotal.SetFieldByName(QStringLiteral("SubTotal"), Amount(ASum));
        if (ASumNoVat)
            ASubtotal.SetFieldByName(QStringLiteral("SubTotalNoVat"), Amount(*ASumNoVat));
        ASubtotal.Post();
    }
    ADiscount.First();
    ASubtotal.First();
}

// Returns the letter's own dataset, not a copy. ShowRowsOf leaves a filter switched on, so it is
// taken off first and the section is emptied and refilled without it.
TRowSet& TLetterSections::Emptied(const QString& AName)
{
    TRowSet* data = FLetter.DataSet(AName);
    data->SetFiltered(false);
    data->EmptyDataSet();
    return *data;
}

// Without a Master row or the field the amount is dropped silently, so callers need no check of
// their own. Halls and rooms add to the same fields, which makes Vat a sum over both. An edit
// already open on Master is continued, and Post ends it.
void TLetterSections::AddToMaster(const QString& AField, TCurrency AValue)
{
    TRowSet* master = FLetter.DataSet(QStringLiteral("Master"));
    if (master->IsEmpty() || !master->FieldExists(AField))
        return;
    if (master->State() == dsBrowse)
        master->Edit();
    AddAmount(*master, AField, AValue);
    master->Post();
}

// A missing Master row or field reads as zero, which the callers take as no discount rate chosen.
TCurrency TLetterSections::MasterValue(const QString& AField) const
{
    TRowSet* master = FLetter.DataSet(QStringLiteral("Master"));
    return master->IsEmpty() || !master->FieldExists(AField) ? TCurrency() : Field(*master, AField);
}

void TLetterSections::SetMaster(const QString& AField, const QVariant& AValue)
{
    TRowSet* master = FLetter.DataSet(QStringLiteral("Master"));
    if (master->IsEmpty() || !master->FieldExists(AField))
        return;
    master->Edit();
    master->SetFieldByName(AField, AValue);
    master->Post();
}

// ------------------------------------------------------------------ halls

// One run of the hall section: its datasets, settings and the line being read.
struct TLetterSections::THallSection {
    // InitHallData makes one of these per run and sets the dataset pointers before the first line
    // is read. The datasets belong to the letter, not to this struct.
    TLetterSections& Owner;
    THallLineFX Lines;
    TRowSet* Hall = nullptr;
    TRowSet* Meeting = nullptr;
    TRowSet* HallDiscount = nullptr;
    TRowSet* MeetingDiscount = nullptr;
    // Opened just when the letter specifies VAT, so Prices asks Active() before it looks up a
    // line.
    TBaseQuery Vat;
    std::unique_ptr<THallSubTypeXtabFX> SubTypes;
    int Decimals = 0;
    bool CourseProduction = false;

    explicit THallSection(TLetterSections& AOwner) : Owner(AOwner) {}

    QVariant Line(const char* AName) const { return Lines.FieldByName(QLatin1String(AName)); }
    int LineInt(const char* AName) const { return Line(AName).toInt(); }

    // The common fields of the Hall or Meeting row being edited.
    void FillHallLineRow(TRowSet& ARow, bool AMeeting)
    {
        // Reads the current row of Lines into a row the caller has appended. Posting is left to
        // the caller, because Prices still writes into the row and needs the Pax set here.
        const bool fixed = LineInt("FixedPrice") != 0;
        const int product = LineInt("ProductNumber");
        ARow.SetFieldByName(QStringLiteral("TableBooking"), LineInt("TableBooking") != 0);
        ARow.SetFieldByName(QStringLiteral("FixedPrice"), fixed);
        ARow.SetFieldByName(QStringLiteral("ShowTime"),
                            !Line("ConferenceRoomNumber").isNull() && !Line("BookedConferenceRoomTypeNumber").isNull());
        const int adults = LineInt("Adults");
        const int children1 = LineInt("Children1");
        const int children2 = LineInt("Children2");
        const int pax = adults + children1 + children2;
        // Meeting rows hold Pax as text and Hall rows as a number; Prices reads both back with
        // toInt.
        ARow.SetFieldByName(QStringLiteral("Pax"), AMeeting ? QVariant(QString::number(pax)) : QVariant(pax));
        if (children1 > 0)
            ARow.SetFieldByName(QStringLiteral("Children1"), children1);
        if (children2 > 0)
            ARow.SetFieldByName(QStringLiteral("Children2"), children2);
        const QDate arrival = Day(Line("ArrivalDate"));
        if (arrival.isValid()) {
            ARow.SetFieldByName(QStringLiteral("ArrivalDate"), arrival);
            ARow.SetFieldByName(QStringLiteral("ArrivalTime"), TimeOfDay(Line("ArrivalTime")));
        }
        const QDate departure = Day(Line("DepartureDate"));
        if (departure.isValid()) {
            // A booking ending a minute before the day starts belongs to the day before.
            const QTime time = TimeOfDay(Line("DepartureTime"));
            // With a day change at 06:00, a departure on 11 June at 05:59 is written as 10 June,
            // and DepartureTime stays unset.
            const QTime dayChange = Owner.FLetter.ArrDayChange;
            if (dayChange.isValid() && time.isValid() && time == dayChange.addSecs(-60)) {
                ARow.SetFieldByName(QStringLiteral("DepartureDate"), departure.addDays(-1));
            } else {
                ARow.SetFieldByName(QStringLiteral("DepartureDate"), departure);
                ARow.SetFieldByName(QStringLiteral("DepartureTime"), time);
            }
        }
        const TCurrency price = Money(Line("Price"));
        // Splits the unit price between the two kinds of row: a product at a fixed price shows it
        // on the Hall row, even when it is 0, and a product without one shows it on the Meeting
        // row when it is above 0.
        const bool priced = AMeeting ? (!fixed || product == 0) && price > TCurrency() : product > 0 && fixed;
        if (priced)
            ARow.SetFieldByName(QStringLiteral("Price"), Amount(price));
        const QString hallName = Line("HallName").toString();
        const int rooms = LineInt("NumberOfRooms");
        // One room gives "Blue"; three of booked type "Seminar" give "3 Seminar Blue". The last
        // two texts go into one arg call, so a "%3" inside the type's text is not taken for a
        // placeholder.
        ARow.SetFieldByName(
            QStringLiteral("Hall"),
            rooms < 2 ? hallName : QStringLiteral("%1 %2 %3").arg(rooms).arg(Line("BookedType").toString(), hallName));
        ARow.SetFieldByName(QStringLiteral("Number"), Line("Number"));
        ARow.SetFieldByName(QStringLiteral("TableSetup"), Line("HallTableName"));
        ARow.SetFieldByName(QStringLiteral("Name"), hallName);
        ARow.SetFieldByName(QStringLiteral("NumberOfDays"), rooms);
        // Once a hall type is present it describes the row, otherwise the booked type does. The
        // type, its name, the resource kind and its text follow this one choice, so they do not
        // mix the two.
        const bool hasHall = LineInt("HallTypeNumber") != 0;
        const int resource = hasHall ? LineInt("ResourceType") : LineInt("BookedResourceType");
        ARow.SetFieldByName(QStringLiteral("Type"), hasHall ? Line("HallType") : Line("BookedType"));
        ARow.SetFieldByName(QStringLiteral("ResourceType"), resource);
        ARow.SetFieldByName(QStringLiteral("TypeName"), hasHall ? Line("HallTypeName") : Line("BookedTypeName"));
        ARow.SetFieldByName(QStringLiteral("ResourceText"), ResourceText(resource));
        const QString productName = Line("ProductName").toString();
        if (!productName.isEmpty()) {
            ARow.SetFieldByName(QStringLiteral("ProductName"), productName);
            ARow.SetFieldByName(QStringLiteral("ProductDescription"), Line("ProductDescription"));
            TRowSet* master = Owner.FLetter.DataSet(QStringLiteral("Master"));
            // The null check lets the first line with a description set it on Master; later
            // products do not replace it.
            if (CourseProduction && !master->IsEmpty()
                && master->FieldByName(QStringLiteral("ProductDescription")).isNull())
                Owner.SetMaster(QStringLiteral("ProductDescription"), Line("ProductDescription"));
        }
        const int hall = LineInt("ConferenceRoomNumber");
        if (hall > 0) {
            if (!SubTypes)
                SubTypes = std::make_unique<THallSubTypeXtabFX>();
            // The object is reused from hall to hall, so the last query is closed before the next
            // hall number is set.
            SubTypes->Close();
            SubTypes->OpenWithHallNumber(hall);
            SubTypes->Open();
            ARow.SetFieldByName(QStringLiteral("SubTypes"), SubTypes->NameAsCSV());
        }
    }

    // The line's prices into the row being edited (Hall or Meeting).
    void Prices(TRowSet& ARow, TRowSet& ADiscount, TCurrency& ASum, bool ACalculate)
    {
        // Run this after Discount and FillHallLineRow: the percentage is read from ADiscount and
        // Pax from ARow.
        const TCurrency total = Money(Line("TotalPrice"));
        const bool discounted = ACalculate && !ADiscount.IsEmpty();
        const TCurrency percent = discounted ? Field(ADiscount, QStringLiteral("Percent")) : TCurrency();
        if (total > TCurrency()) {
            // The row and the section's sum take the same shortened amount, so the lines shown add
            // up to the sum shown. The person price and the discounted total below start from the
            // full amount.
            const TCurrency shown = TCurrency::TruncateDecimals(total, Decimals);
            ARow.SetFieldByName(QStringLiteral("TotalPrice"), Amount(shown));
            ASum += shown;
            const bool vatSpecified = Owner.FLetter.VatSpecified;
            TCurrency totalNoVat;
            if (vatSpecified && Vat.Active()
                && Vat.Locate(QStringLiteral("LineNumber"), {LineInt("ReservationConfLineNumber")})) {
                // The line's VAT at its product's rate; a line the procedure does not
                // know shows no VAT rather than a guessed one.
                const TCurrency vatArrival = Field(Vat, QStringLiteral("VatArrival"));
                const TCurrency vatLine = Field(Vat, QStringLiteral("VatTotal"));
                // The net total is the shown amount less the line's VAT: 119 - 19 = 100, which a
                // discount of 10 percent turns into 90. Master takes the returned values, so its
                // sums agree with the rows.
                const TLineVat written = WriteVat(
                    ARow,
                    {vatArrival, vatLine, Field(Vat, QStringLiteral("PriceArrival")) - vatArrival, shown - vatLine},
                    discounted, percent);
                const TCurrency vatTotal = written.VatTotal;
                totalNoVat = written.PriceTotalNoVat;
                Owner.AddToMaster(QStringLiteral("Vat"), vatTotal);
                Owner.AddToMaster(QStringLiteral("ResultPriceNoVat"), totalNoVat);
            }
            const int pax = ARow.FieldByName(QStringLiteral("Pax")).toInt();
            if (pax > 0) {
                const TCurrency personPrice = total.Div(TDecimal(pax));
                ARow.SetFieldByName(QStringLiteral("PersonPrice"), Amount(personPrice));
                Owner.AddToMaster(QStringLiteral("PersonPrice"), personPrice);
                // Null means that the VAT query had no row for the line; totalNoVat is then zero
                // and not a price to show.
                if (vatSpecified && !ARow.FieldByName(QStringLiteral("PriceTotalNoVat")).isNull()) {
                    const TCurrency personNoVat = totalNoVat.Div(TDecimal(pax));
                    ARow.SetFieldByName(QStringLiteral("PersonPriceNoVat"), Amount(personNoVat));
                    Owner.AddToMaster(QStringLiteral("PersonPriceNoVat"), personNoVat);
                }
            }
        }
        // Stands outside the check for a positive total, so in a discounted section a line of zero
        // gets the field too, as 0.
        if (discounted)
            AddAmount(ARow, QStringLiteral("TotalPriceWithDiscount"), total.Mul(LeftAfter(percent)));
    }

    // The section's discount row, made by the first priced line when a rate is chosen.
    bool Discount(TRowSet& ADiscount, const QString& ARateField)
    {
        // Gives true only in the call that makes the row, so the caller sets its flag once. It
        // must run before Prices, or the first priced line would miss its discount. Lines of zero
        // before it have nothing to reduce.
        const TCurrency rate = Owner.MasterValue(ARateField);
        if (rate > TCurrency() && ADiscount.IsEmpty() && Money(Line("TotalPrice")) != TCurrency()) {
            ADiscount.Append();
            ADiscount.SetFieldByName(QStringLiteral("Percent"), Amount(rate));
            ADiscount.Post();
            return true;
        }
        return false;
    }
};

void TLetterSections::InitHallData()
{
    THallSection s(*this);
    const int reference = FReservation.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = FReservation.FieldByName(QStringLiteral("GuestNumber")).toInt();
    const int hotel = FLetter.HotelCustomerNumber;
    if (FLetter.VatSpecified) {
        s.Vat.SetCommand(QStringLiteral("EXEC GetHalls :ReferenceNumber, :GuestNumber"));
        s.Vat.CommandParams().Set(QStringLiteral("ReferenceNumber"), reference);
        s.Vat.CommandParams().Set(QStringLiteral("GuestNumber"), guest);
        s.Vat.Open();
    }
    s.Hall = &Emptied(QStringLiteral("Hall"));
    s.HallDiscount = &Emptied(QStringLiteral("HallDiscount"));
    // Emptied without keeping the reference, as its row comes later from PutTotals.
    Emptied(QStringLiteral("HallSubtotal"));
    s.Meeting = &Emptied(QStringLiteral("Meeting"));
    s.MeetingDiscount = &Emptied(QStringLiteral("MeetingDiscount"));
    Emptied(QStringLiteral("MeetingSubtotal"));
    TRowSet& names = Emptied(QStringLiteral("NLHalls"));
    // An empty or unreadable setting gives 0 decimals, since toInt returns 0 for it.
    s.Decimals = THotelSetupTX::Setting(hsNumberOfDecimalsInPrices, hotel).trimmed().toInt();
    s.CourseProduction = THotelSetupTX::SettingBool(hsInternalCourseProduction, hotel);
    const bool netto = THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, hotel);

    s.Lines.SelectLetterExtended(Country, FLetter.VatSpecified,
                                 THotelSetupTX::SettingBool(hsLetterSortHallsByScreenLine, hotel));
    s.Lines.Properties().SetReferenceNumber(reference);
    s.Lines.Properties().SetGuestNo(guest);
    if (guest > 0) {
        // A participant's letter shows the participant's own line.
        const int line = TReservationMeetingXTabFX::GetConferenceLineNumber(reference, guest);
        if (line > 0)
            s.Lines.Properties().SetReservationConfLineNumber(line);
    }
    s.Lines.Open();
    for (; !s.Lines.Eof(); s.Lines.Next()) {
        const int product = s.LineInt("ProductNumber");
        const bool fixed = s.LineInt("FixedPrice") != 0;
        // A booked type with a product not at a fixed price gives a Hall and a Meeting row; such a
        // product without a booked type gives a Meeting row alone. A booked type without a
        // product, or a product at a fixed price, gives a Hall row, and a line with neither gets
        // one further down.
        const bool hallRow = s.LineInt("BookedConferenceRoomTypeNumber") >= 1 || (product >= 1 && fixed);
        if (hallRow) {
            if (s.Discount(*s.HallDiscount, QStringLiteral("ChosenHallDiscountRate")))
                CalculateHallDiscount = !netto;
            s.Hall->Append();
            s.FillHallLineRow(*s.Hall, false);
            const QString note = s.Line("TableSetupNote").toString();
            if (!note.isEmpty())
                s.Hall->SetFieldByName(QStringLiteral("TableSetupNote"), note);
            if (s.LineInt("Adults") > 0)
                s.Hall->SetFieldByName(QStringLiteral("Adults"), s.LineInt("Adults"));
        }
        if (!fixed && product > 0) {
            // The Hall row ends here without a TotalPrice. The line's total goes to the Meeting
            // row, and the continue below keeps it from being counted in HallsResultPrice as well.
            if (hallRow)
                s.Hall->Post();
            if (s.Discount(*s.MeetingDiscount, QStringLiteral("ChosenMeetingDiscountRate")))
                CalculateMeetingDiscount = !netto;
            s.Meeting->Append();
            s.FillHallLineRow(*s.Meeting, true);
            if (s.LineInt("Adults") > 0)
                s.Meeting->SetFieldByName(QStringLiteral("Adults"), s.LineInt("Adults"));
            s.Prices(*s.Meeting, *s.MeetingDiscount, MeetingsResultPrice, CalculateMeetingDiscount);
            s.Meeting->Post();
            continue;
        }
        if (!hallRow) {
            // A line without a hall type or a product shows its prices on a row of its
            // own, never on another line's row.
            s.Hall->Append();
            s.FillHallLineRow(*s.Hall, false);
        }
        s.Prices(*s.Hall, *s.HallDiscount, HallsResultPrice, CalculateHallDiscount);
        s.Hall->Post();
    }

    TNLCriteria criteria;
    criteria.NLCReferenceNumber = reference;
    criteria.NLCGuestNumber = guest;
    criteria.NLCCountryNumber = Country;
    TReservationMeetingXTabFX participants;
    participants.SelectForHallNameList(criteria);
    participants.Open();
    for (; !participants.Eof(); participants.Next()) {
        if (participants.FieldByName(QStringLiteral("Status")).toInt() == 7)
            continue;
        names.Append();
        names.SetFieldByName(QStringLiteral("CustNumber"), participants.FieldByName(QStringLiteral("Link")).toInt());
        for (const char* field : {"FirstName", "LastName", "ProductName"})
            names.SetFieldByName(QLatin1String(field), participants.FieldByName(QLatin1String(field)));
        names.SetFieldByName(QStringLiteral("ArrivalDate"),
                             Day(participants.FieldByName(QStringLiteral("ArrivalDate"))));
        names.SetFieldByName(QStringLiteral("ArrivalTime"),
                             TimeOfDay(participants.FieldByName(QStringLiteral("ArrivalTime"))));
        names.SetFieldByName(QStringLiteral("DepartureDate"),
                             Day(participants.FieldByName(QStringLiteral("DepartureDate"))));
        names.SetFieldByName(QStringLiteral("DepartureTime"),
                             TimeOfDay(participants.FieldByName(QStringLiteral("DepartureTime"))));
        names.Post();
    }
    // Leaves these datasets on their first rows for the next reader; the loop in Fill does not
    // cover them.
    s.Hall->First();
    s.Meeting->First();
    names.First();
}

} // namespace vendrix
