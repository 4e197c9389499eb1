// The arrangement section of a letter: the reservation's arrangement lines spread
// over the views a template chooses from, the days, the notes, the extras' sums;
// and the ties between the datasets that nested regions follow.

#include "conference/arrangements/ArrangementLineFX.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSectionValues.h"
#include "documents/letters/LetterSections.h"
#include "settings/HotelSetupTX.h"

#include <QSet>

namespace vendrix {

using namespace LetterValues;

namespace {

// Whether a line is an extra: sold by an outside department, not part of a packet.
bool IsExtra(const TDataSet& ALine)
{
    // Both conditions must hold: a department of blanks counts as none, and a line with a
    // department but also a PacketItemNumber belongs to its packet and is no extra.
    return !ALine.FieldByName(QStringLiteral("ExDepartment")).toString().trimmed().isEmpty()
           && ALine.FieldByName(QStringLiteral("PacketItemNumber")).isNull();
}

// The current line into a new row of AData. AGroupSum: the line stands for its
// link group of the day, with that sum. AVat: with the VAT fields (when the letter
// specifies VAT).
void FillArrangementRow(TRowSet& AData, const TDataSet& ALine, const TCurrency* AGroupSum, bool AVat,
                        bool AVatSpecified)
{
    const auto line = [&ALine](const char* AName) { return ALine.FieldByName(QLatin1String(AName)); };
    AData.Append();
    AData.SetFieldByName(QStringLiteral("Note"), line("Note"));
    AData.SetFieldByName(QStringLiteral("ExDepartment"), line("ExDepartment"));
    AData.SetFieldByName(QStringLiteral("Id"), line("ArrangementLineNumber"));
    const QDate day = Day(line("Date"));
    // A group row ends here, so its hall, place, ware and VAT fields stay unset. For a sum of 450
    // it reads 1 piece, price 0, total 450, with the group's name as contents.
    if (AGroupSum) {
        AData.SetFieldByName(QStringLiteral("Date"), day);
        AData.SetFieldByName(QStringLiteral("Time"), QTime(0, 0));
        AData.SetFieldByName(QStringLiteral("Pcs"), 1);
        AData.SetFieldByName(QStringLiteral("Contents"), line("LinkGroupName"));
        AData.SetFieldByName(QStringLiteral("Price"), 0.0);
        AData.SetFieldByName(QStringLiteral("TotalPrice"), Amount(*AGroupSum));
        AData.Post();
        return;
    }
    // A line that is no extra leaves Price and TotalPrice unset whatever the caller passes; AVat
    // governs only the VAT fields further down.
    if (IsExtra(ALine)) {
        AData.SetFieldByName(QStringLiteral("Price"), Amount(Money(line("Price"))));
        AData.SetFieldByName(QStringLiteral("TotalPrice"), Amount(Money(line("TotalPrice"))));
    }
    // Without a valid day the times are left out as well. A departure at 00:00 counts as not
    // given: 14:30 sets ShowTimeDeparture to true, 00:00 to false.
    if (day.isValid()) {
        const QTime departure = TimeOfDay(line("DepartureTime"));
        AData.SetFieldByName(QStringLiteral("Date"), day);
        AData.SetFieldByName(QStringLiteral("Time"), TimeOfDay(line("Time")));
        AData.SetFieldByName(QStringLiteral("TimeDeparture"), departure);
        AData.SetFieldByName(QStringLiteral("ShowTimeDeparture"), departure.isValid() && departure > QTime(0, 0));
    }
    AData.SetFieldByName(QStringLiteral("Pcs"), line("Pieces"));
    AData.SetFieldByName(QStringLiteral("Contents"), line("WareText"));
    if (line("HallNumber").toInt() > 0) {
        AData.SetFieldByName(QStringLiteral("Hall"), line("Number"));
        AData.SetFieldByName(QStringLiteral("HallName"), line("Name"));
    }
    AData.SetFieldByName(QStringLiteral("Place"), line("PlaceText"));
    AData.SetFieldByName(QStringLiteral("WareGrpNo"), line("WGrpNo"));
    AData.SetFieldByName(QStringLiteral("WareNo"), line("WNo"));
    // The amounts without VAT are found by subtraction, so Price and TotalPrice are taken as
    // including it: a total of 125 with VatTotal 25 gives PriceTotalNoVat 100.
    if (AVat && AVatSpecified) {
        const TCurrency vat = Money(line("Vat"));
        const TCurrency vatTotal = Money(line("VatTotal"));
        AData.SetFieldByName(QStringLiteral("PriceTotalNoVat"), Amount(Money(line("TotalPrice")) - vatTotal));
        AData.SetFieldByName(QStringLiteral("Vat"), Amount(vat));
        AData.SetFieldByName(QStringLiteral("VatTotal"), Amount(vatTotal));
        AData.SetFieldByName(QStringLiteral("VatPercent"), line("VatPercent").toDouble());
        AData.SetFieldByName(QStringLiteral("PriceNoVat"), Amount(Money(line("Price")) - vat));
    }
    AData.Post();
}

// The views that InitArrangementData rewinds and TieDataSets ties to the notes. A new view of
// lines has to be added here for both; ArrangementDate is left out because it has a tie of its
// own.
const char* const kLineSets[] = {
    "Arrangement", "ArrangementNoExtras", "ArrangementWellness", "ArrangementNoTechnic", "Technic",
    "Extras",      "ExtrasNoTechnic"};

} // namespace

// Reads the reservation's lines once, sorts each by extra or not and technical or not, and copies
// it into every view that fits. The sums of the extras grow in the same pass and reach the master
// row after the loop.
void TLetterSections::InitArrangementData()
{
    TCurrency extras;
    TCurrency extrasNoTechnic;
    TCurrency technic;
    // Holds one key for each day and link group that already has its row.
    QSet<QString> summedGroups;
    const int hotel = FLetter.HotelCustomerNumber;
    TRowSet& all = Emptied(QStringLiteral("Arrangement"));
    TRowSet& noExtras = Emptied(QStringLiteral("ArrangementNoExtras"));
    TRowSet& wellness = Emptied(QStringLiteral("ArrangementWellness"));
    TRowSet& noTechnic = Emptied(QStringLiteral("ArrangementNoTechnic"));
    TRowSet& technical = Emptied(QStringLiteral("Technic"));
    TRowSet& extraRows = Emptied(QStringLiteral("Extras"));
    TRowSet& extrasNoTechnicRows = Emptied(QStringLiteral("ExtrasNoTechnic"));
    TRowSet& dates = Emptied(QStringLiteral("ArrangementDate"));
    TRowSet& notes = Emptied(QStringLiteral("Notes"));
    const bool showPrices = THotelSetupTX::SettingBool(hsShowPriceInArrangement, hotel);
    // Any text in the setting that is not blank turns the summing on; its content is not looked at
    // here.
    const bool sumGroups = !THotelSetupTX::Setting(hsLetterSumWareLinkGroup, hotel).trimmed().isEmpty();
    const bool vatSpecified = FLetter.VatSpecified;
    const int reference = FReservation.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
    const int guest = FReservation.FieldByName(QStringLiteral("GuestNumber")).toInt();

    TArrangementLineFX lines;
    lines.SelectLetterExtended(hotel, reference, guest, Country);
    lines.Open();
    for (; !lines.Eof(); lines.Next()) {
        const QDate day = Day(lines.FieldByName(QStringLiteral("Date")));
        bool standsForGroup = false;
        if (sumGroups && lines.FieldExists(QStringLiteral("LinkGroupName"))
            && !lines.FieldByName(QStringLiteral("LinkGroupName")).isNull()) {
            // The name is lowered so that "Drinks" and "drinks" of one day share a key. The first
            // such line makes the row and decides which views it enters; later ones are skipped
            // whole. The same group on another day gets a new key and a new row.
            const QString key = day.toString(Qt::ISODate) + QLatin1Char(';')
                                + lines.FieldByName(QStringLiteral("LinkGroupName")).toString().toLower();
            if (summedGroups.contains(key))
                continue;
            summedGroups.insert(key);
            standsForGroup = true;
        }
        // Compares only with the day added last, which is still the current row of the set. A day
        // therefore appears once as long as the query delivers its lines together.
        if (day.isValid() && (dates.IsEmpty() || dates.FieldByName(QStringLiteral("Date")).toDate() != day)) {
            dates.Append();
            dates.SetFieldByName(QStringLiteral("Date"), day);
            dates.Post();
        }
        // NULL reads as 0, so a line without a department flag counts as not technical.
        const bool noTechnicalDepartment = lines.FieldByName(QStringLiteral("Technical")).toInt() < 1;
        TCurrency total;
        if (IsExtra(lines)) {
            // A group row needs the sum over the lines skipped above, hence the separate query for
            // its day. A whole reservation (guest below 1) uses the stored total; a single guest's
            // is worked out, so a price of 40 and 3 pieces give 120.
            if (standsForGroup)
                total = TArrangementLineFX::GetLetterSum(reference,
                                                         lines.FieldByName(QStringLiteral("LinkGroupID")).toInt(), day);
            else if (guest < 1)
                total = Field(lines, QStringLiteral("TotalPrice"));
            else
                total = Field(lines, QStringLiteral("Price")) * lines.FieldByName(QStringLiteral("Pieces")).toInt();
            const TCurrency* group = standsForGroup ? &total : nullptr;
            // An extra enters exactly one of these two views and sums, and Extras in either case.
            // With 120 technical and 80 other, extras ends at 200.
            if (noTechnicalDepartment) {
                FillArrangementRow(extrasNoTechnicRows, lines, group, true, vatSpecified);
                extrasNoTechnic += total;
            } else {
                FillArrangementRow(technical, lines, group, true, vatSpecified);
                technic += total;
            }
            FillArrangementRow(extraRows, lines, group, true, vatSpecified);
            extras += total;
            const TCurrency price = Field(lines, QStringLiteral("Price"));
            // Adds the price of one piece, not the line's total: 3 pieces at 40 and 1 piece at 25
            // add 65.
            AddToMaster(QStringLiteral("PersonPrice"), price);
            if (vatSpecified) {
                const TCurrency lineTotal = Field(lines, QStringLiteral("TotalPrice"));
                const TCurrency lineVat = Field(lines, QStringLiteral("VatTotal"));
                AddToMaster(QStringLiteral("PersonPriceNoVat"), price - Field(lines, QStringLiteral("Vat")));
                AddToMaster(QStringLiteral("Vat"), lineVat);
                AddToMaster(QStringLiteral("ResultPriceNoVat"), lineTotal - lineVat);
                AddToMaster(QStringLiteral("ExtrasResultPriceNoVat"), lineTotal - lineVat);
            }
            if (noTechnicalDepartment)
                FillArrangementRow(noTechnic, lines, group, true, vatSpecified);
            FillArrangementRow(all, lines, group, true, vatSpecified);
        } else {
            // For a line that is no extra, total keeps its initial value; the pointer serves to
            // tell FillArrangementRow that the row stands for a group.
            const TCurrency* group = standsForGroup ? &total : nullptr;
            // Here showPrices decides on the VAT fields in these views, whereas
            // ArrangementWellness gets them whenever the letter specifies VAT.
            FillArrangementRow(noTechnicalDepartment ? noTechnic : technical, lines, group, showPrices, vatSpecified);
            FillArrangementRow(noExtras, lines, group, showPrices, vatSpecified);
            FillArrangementRow(all, lines, group, showPrices, vatSpecified);
            FillArrangementRow(wellness, lines, group, true, vatSpecified);
        }
        const QString note = lines.FieldByName(QStringLiteral("Note")).toString().trimmed();
        if (!note.isEmpty()) {
            notes.Append();
            notes.SetFieldByName(QStringLiteral("Contents"), note);
            // The line's number is the key by which TieDataSets finds the note again, and equals
            // the Id that FillArrangementRow gave the line's rows.
            notes.SetFieldByName(QStringLiteral("Id"), lines.FieldByName(QStringLiteral("ArrangementLineNumber")));
            notes.Post();
        }
    }
    // The sum of all extras may stay negative, but its two parts are held at 0 or above. With a
    // single non-technical extra of -50, ExtrasResultPrice is -50 and written to the master row,
    // while ExtrasNoTechnicResultPrice is 0 and not written.
    ExtrasResultPrice = extras;
    ExtrasNoTechnicResultPrice = extrasNoTechnic > TCurrency() ? extrasNoTechnic : TCurrency();
    TechnicResultPrice = technic > TCurrency() ? technic : TCurrency();
    if (extras != TCurrency())
        SetMaster(QStringLiteral("ExtrasResultPrice"), Amount(extras));
    if (extrasNoTechnic > TCurrency())
        SetMaster(QStringLiteral("ExtrasNoTechnicResultPrice"), Amount(extrasNoTechnic));
    if (technic > TCurrency())
        SetMaster(QStringLiteral("TechnicResultPrice"), Amount(technic));
    // Appending left each set on its last row, and a reader must start on the first.
    for (const char* name : kLineSets)
        FLetter.DataSet(QLatin1String(name))->First();
    dates.First();
    notes.First();
}

// Installs handlers that narrow the dependent datasets whenever a leading one moves. They hold
// plain pointers to the letter and to datasets it owns, so they are valid only during its life.
// DataSet makes a missing set on the spot, with fields chosen by VatSpecified as it stands at this
// call.
void TLetterSections::TieDataSets(TLetterBase& ALetter)
{
    TLetterBase* letter = &ALetter;
    // A room shows its own rate products and sub-types.
    TRowSet* products = ALetter.DataSet(QStringLiteral("Product"));
    TRowSet* subtypes = ALetter.DataSet(QStringLiteral("RoomSubtype"));
    // Does nothing until ArrangementReady is set, so filling the sets does not filter them, and
    // nothing past the end, where there is no room to follow.
    ALetter.DataSet(QStringLiteral("Room"))->AfterScroll = [letter, products, subtypes](TLetterDataSet& ARoom) {
        if (!letter->ArrangementReady || ARoom.Eof())
            return;
        const int id = ARoom.FieldByName(QStringLiteral("RoomLineId")).toInt();
        // A room without a line number passes a null key rather than 0.
        const QVariant key = id > 0 ? QVariant(id) : QVariant();
        ShowRowsOf(*products, QStringLiteral("RoomLineId"), key);
        ShowRowsOf(*subtypes, QStringLiteral("ID"), key);
        // The filter may have hidden the current row, so both sets go to the first one that is
        // left.
        products->First();
        subtypes->First();
    };
    // An arrangement row shows its own note.
    TRowSet* notes = ALetter.DataSet(QStringLiteral("Notes"));
    // The line views share one Notes set, which therefore follows whichever of them moved last.
    for (const char* name : kLineSets)
        ALetter.DataSet(QLatin1String(name))->AfterScroll = [letter, notes](TLetterDataSet& ALine) {
            if (!letter->ArrangementReady || ALine.Eof())
                return;
            ShowRowsOf(*notes, QStringLiteral("Id"), ALine.FieldByName(QStringLiteral("Id")));
            notes->First();
        };
    // A day shows the lines of that day.
    TLetterDataSet* dates = ALetter.DataSet(QStringLiteral("ArrangementDate"));
    dates->AfterScroll = [letter](TLetterDataSet& ADates) {
        if (!letter->ArrangementReady || ADates.Eof())
            return;
        const QDate day = ADates.FieldByName(QStringLiteral("Date")).toDate();
        // Only these three views follow the day; Extras, Technic and the others keep showing the
        // lines of every day.
        for (const char* name : {"Arrangement", "ArrangementWellness", "ArrangementNoTechnic"}) {
            TRowSet* lines = letter->DataSet(QLatin1String(name));
            // The column is looked up once, outside the filter. The filter outlives this loop, so
            // it holds the index and the day by value.
            const int field = lines->FieldIndex(QStringLiteral("Date"));
            lines->SetFiltered(false);
            lines->SetFilter(
                [field, day](const QVariantList& AValues) { return AValues.value(field).toDate() == day; });
            lines->SetFiltered(true);
            // Going to the first line runs that view's own AfterScroll, which in turn brings up
            // the note of the day's first line.
            lines->First();
        }
    };
}

} // namespace vendrix
