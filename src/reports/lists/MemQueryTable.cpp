/*
 * Fills an in-memory dataset with the rows of room, hall and name lists and of a list of new,
 * changed and cancelled reservations. DoIt picks the list from BookingType, QueryType and
 * NCCReport, and each branch keeps one order: create the fields, turn the properties into criteria
 * for a new QReservations, open it, then walk its staged rows and load the wanted ones. Staged
 * reads a column of the current staged row, and Put writes either to the buffer FRow or, while
 * FBuilding is off, to the dataset itself. Values costly to look up are kept in caches between
 * rows.
 */
#include "reports/lists/MemQueryTable.h"

#include "core/CodeTexts.h"
#include "core/Decimal.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/StringLists.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "customers/CustomerFX.h"
#include "customers/kinds/CustomerKinds.h"
#include "data/XState.h"
#include "numbers/CentralOfficeSMX.h"
#include "conference/halls/HallTypeFX.h"
#include "reports/engine/ListFieldDefs.h"
#include "restaurant/Table.h"
#include "reports/lists/ListSql.h"
#include "reports/lists/MemQueryTableFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"

#include <QCoreApplication>
#include <cmath>
#include <tuple>
#include <utility>

namespace vendrix {

namespace {

// A null of a column as no value at all: PostgreSQL's driver gives a null of the
// column's type, whose text is "0" for a number (a row without a room read "0"
// there and "" on SQLite), and the lists must read alike on both engines.
QVariant NullAsNone(const QVariant& AValue)
{
    // An invalid QVariant still converts to 0 and to empty text, so callers chain toInt() or
    // toString() without a check of their own.
    return AValue.isNull() ? QVariant() : AValue;
}

const QString kClass = QStringLiteral("TMemQueryTable");

QList<int> NumberList(const QString& AProperty, const QString& AValue)
{
    // The property's name travels with the text, so that a list that cannot be read is reported
    // under the property it was typed in.
    return ListNumbers(kClass, AProperty, AValue);
}

// "-1" and the number of each switch that is on.
QString SwitchList(std::initializer_list<bool> ASwitches)
{
    // The leading "-1" keeps the list from ever being empty. Switches on, off, on give "-1, 0, 2,
    // " and, once the last two characters are cut, "-1, 0, 2".
    QString list = QStringLiteral("-1, ");
    int number = 0;
    for (bool on : ASwitches) {
        if (on)
            list += QString::number(number) + QStringLiteral(", ");
        // Counted for a switch that is off as well, since a number is the switch's position in the
        // call and not its rank among those that are on.
        ++number;
    }
    list.chop(2);
    return list;
}

// The inverse of SwitchList, also used on other lists of numbers: "-1, 0, 2" gives -1, 0 and 2,
// and an empty text gives an empty list. The items must be numbers already, as toInt() makes 0 of
// anything else.
QList<int> SwitchNumbers(const QString& AList)
{
    QList<int> numbers;
    for (const QString& item : AList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << item.trimmed().toInt();
    return numbers;
}

// A typed time limit: invalid (no limit) for the cleared value, empty or
// unreadable text and midnight.
QTime TimeLimit(const QString& AValue, const QString& ACleared, const TFormatSettings& AFs)
{
    // The cleared value is compared as text before any parsing, because it is a real time of day
    // ("23:59" for the latest arrival) that would otherwise become a limit.
    if (AValue.trimmed() == ACleared)
        return {};
    QTime time = TString::ToTime(AValue, AFs);
    // A time typed the workstation's way ("2:30 PM").
    if (!time.isValid())
        time = QTime::fromString(AValue.trimmed(), AFs.ShortTimeFormat);
    // The strict comparison drops midnight, so an invalid QTime is the one form of "no limit" that
    // the rest of the class has to test for.
    return time.isValid() && time > QTime(0, 0) ? time : QTime();
}

// Whether the price of each period is set by hand: a head's line's, a person's own.
const char* const kLineOverwritten[] = {"SpecPriceOverwritten", "SpecPriceOverwritten2", "SpecPriceOverwritten3",
                                        "SpecPriceOverwritten4"};
// Both arrays are indexed by the period minus one and must keep the same order. FillRoomListRow
// asks all four entries, SetDayProduct just the one of the period it applies.
const char* const kOverwritten[] = {"PriceOverwritten", "PriceOverwritten2", "PriceOverwritten3", "PriceOverwritten4"};

// A stored "yyyyMMdd" date; invalid for anything else. Read digit by digit:
// a list reads several for every row.
QDate StoredDate(const QString& AText)
{
    // The length must be exact, so callers trim first: a stored "20240315 " with its blank would
    // be refused.
    if (AText.size() != 8)
        return {};
    int parts[3] = {0, 0, 0};
    // The widths of year, month and day: "20240315" is read as 2024, 3 and 15. A text of eight
    // digits that is no calendar day, such as "20240230", comes out invalid through QDate itself.
    const int widths[3] = {4, 2, 2};
    int at = 0;
    for (int part = 0; part < 3; ++part)
        for (int i = 0; i < widths[part]; ++i, ++at) {
            const QChar c = AText.at(at);
            if (!c.isDigit())
                return {};
            parts[part] = parts[part] * 10 + c.digitValue();
        }
    return QDate(parts[0], parts[1], parts[2]);
}

// A stored "yyyyMMdd" date and "HH:mm" time; the date at midnight when the time
// is empty or unreadable; invalid without a date.
QDateTime StoredDateTime(const QString& ADate, const QString& ATime)
{
    const QDate date = StoredDate(ADate.trimmed());
    if (!date.isValid())
        return {};
    const QString hhmm = ATime.trimmed();
    // The common "HH:mm" shape is cut by position, "14:30" into 14 and 30, which spares a format
    // parse for each row. Hours or minutes out of range give an invalid QTime and so end at
    // midnight in the return below.
    const QTime time = hhmm.size() == 5 && hhmm.at(2) == QLatin1Char(':')
                           ? QTime(hhmm.left(2).toInt(), hhmm.mid(3).toInt())
                           : QTime::fromString(hhmm, QStringLiteral("HH:mm"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

} // namespace

// QReservations is never null, as a dataset is made here and each InitializeQuery method replaces
// it. The settings in the body are read once for the life of the object, whereas UsePayAdults is
// read again by each DoIt.
TMemQueryTable::TMemQueryTable() : QReservations(std::make_unique<TMemQueryTableFX>())
{
    IncludeHallNameList = THotelSetupTX::SettingBool(hsNameListMeetingEnabled, 0);
    FDayRoomLaterThan = THotelSetupTX::SettingTime(hsDayroomsLaterThanTime, 0);
    EnableSubRooms = THotelSetupTX::SettingBool(hsEnableRoomInRoom, GetLoginSMX()->HotelCustomerNumber());
    FAmountIn1000 = THotelSetupTX::SettingBool(hsShowPricesInThousands, 0);
}

TMemQueryTable::~TMemQueryTable() = default;

void TMemQueryTable::SetArrivalTime(const QString& AValue)
{
    // "23:59" as the latest arrival time means no limit, as do empty text and midnight; "14:00" is
    // kept as a limit.
    FArrivalTime = TimeLimit(AValue, QStringLiteral("23:59"), FormatSettings);
}

void TMemQueryTable::SetArrivalTimeAfter(const QString& AValue)
{
    // "00:00" as the earliest arrival time means no limit. The two setters differ just in this
    // cleared value.
    FArrivalTimeAfter = TimeLimit(AValue, QStringLiteral("00:00"), FormatSettings);
}

QString TMemQueryTable::ArrivalTimeLimit() const
{
    // Empty text stands for no limit in the criteria. The time is written as "HH:mm" whatever way
    // it was typed.
    return FArrivalTime.isValid() ? FArrivalTime.toString(QStringLiteral("HH:mm")) : QString();
}

QString TMemQueryTable::ArrivalTimeAfterLimit() const
{
    return FArrivalTimeAfter.isValid() ? FArrivalTimeAfter.toString(QStringLiteral("HH:mm")) : QString();
}

void TMemQueryTable::SetIncludeReservationWith(TIncludeReservationWithSet AValue)
{
    FIncludeReservationWith = AValue;
    // The empty set and the full set mean the same, no restriction. NewChangedCriteria then adds
    // no WithKinds, and FillNewChangedRow relies on the same flag when it looks for a hall's
    // product.
    FFullInclude = AValue == TIncludeReservationWithSet{}
                   || AValue == TIncludeReservationWithSet{irwRooms, irwHalls, irwTables};
}

// Writes to the dataset itself through SetFieldByName. AddHallRow uses the same pairs but puts
// them into its row buffer and passes over names that the dataset has no field for.
void TMemQueryTable::SetWareLinkGroupTimes(int AReferenceNumber, int /*AGuestNumber*/, const QDateTime& ADate)
{
    for (const auto& [field, time] : WareLinkTimes(AReferenceNumber, ADate.date()))
        SetFieldByName(field, time);
}

// Gives the field names and times of one reservation and day, read from the arrangement lines at
// the first request and from FWareLinkTimes after that. The reference points into the hash, where
// a later insert can move the entries, so use it before the next call.
const QList<std::pair<QString, QVariant>>& TMemQueryTable::WareLinkTimes(int AReferenceNumber, const QDate& ADate)
{
    const auto known = FWareLinkTimes.constFind({AReferenceNumber, ADate});
    if (known != FWareLinkTimes.constEnd())
        return *known;
    // The reservation's own number always leads the list. The sub-reservations join it just when
    // the internal course production setting is on and the reservation is a main one, so their
    // lines count for the main reservation too.
    QStringList references{QString::number(AReferenceNumber)};
    if (THotelSetupTX::SettingBool(hsInternalCourseProduction, GetLoginSMX()->HotelCustomerNumber())
        && TReservationReservationXtabFX::IsMainReservation(AReferenceNumber))
        for (int sub : TMemQueryTableFX::SubReservations(AReferenceNumber))
            references << QString::number(sub);
    TArrangementLineFX times;
    times.SelectForWareLinkGroupTime(references.join(QLatin1Char(',')), -1, ADate,
                                     ShowTimeForWareLinkSL.join(QLatin1Char(',')));
    times.Open();
    const QString kTime = QStringLiteral("WareLinkGroupTime");
    QList<std::pair<QString, QVariant>> fields;
    for (times.First(); !times.Eof(); times.Next()) {
        const QVariant time = times.FieldByName(QStringLiteral("Time"));
        // Each line fills two fields: with a WareLinkNumber of 3 these are "WareLinkGroupTime3"
        // and the plain "WareLinkGroupTime". The pairs are written in order, so the plain field
        // ends with the time of the last line read.
        fields.append({kTime + times.FieldByName(QStringLiteral("WareLinkNumber")).toString(), time});
        fields.append({kTime, time});
    }
    // An empty result is stored as well, which saves a reservation without such lines from being
    // queried again for its next row on that day.
    return *FWareLinkTimes.insert({AReferenceNumber, ADate}, fields);
}

QString TMemQueryTable::BuildStatusesList() const
{
    // The order of the switches is their meaning: the position, from 0 for IncludeConfirmed to 8
    // for IncludeNoShow, is the status number the query gets. Confirmed and guaranteed alone give
    // "-1, 0, 2". A new switch put in the middle would renumber those after it.
    return SwitchList({IncludeConfirmed, IncludeProvisional, IncludeGuaranteed, IncludeWaitinglist, IncludeTentativ,
                       IncludeInHouse, IncludeOutOfHouse, IncludeXCancelled, IncludeNoShow});
}

QString TMemQueryTable::BuildTypesList() const
{
    // Numbered by position like the statuses, from 0 for IncludeSingle to 7 for IncludeOther2, so
    // the order must stay as it is.
    return SwitchList({IncludeSingle, IncludeGroups, IncludeWalkin, IncludeConference, IncludeMeetings, IncludeDayroom,
                       IncludeOther1, IncludeOther2});
}

// Activating runs the whole list. False does nothing here and leaves the rows of the last run in
// place.
void TMemQueryTable::GoActive(bool AValue)
{
    if (AValue)
        DoIt();
}

void TMemQueryTable::DoIt()
{
    // Cleared before any work, so that a run stopped by an exception, for instance by a list of
    // numbers that cannot be read, does not leave the answer of an earlier run.
    FAnyData = false;
    // Read at each run and not in the constructor. PaysForNobody depends on it, and through that
    // the products and prices of the room lists.
    UsePayAdults = THotelSetupTX::SettingBool(hsNameListReservationPerPerson, 0);
    // The list of new, changed and cancelled reservations has no period of stay.
    if (BookingType == btRooms && NCCReport && QueryType == qtNone) {
        // The order of the steps matters: the fields must exist before rows are built by field
        // index, and the criteria are read into a new QReservations before it is opened.
        CreateFields(true);
        InitializeQueryRooms();
        OpenQueryData();
        ReadDataNewChanged();
        FAnyData = Active() && RecordCount() > 0;
        return;
    }
    if (BookingType == btRooms && (QueryType == qtArrivalDate || QueryType == qtDepartureDate || QueryType == qtInHouse)
        && !NCCReport) {
        CreateFields(true);
        InitializeQueryRooms();
        OpenQueryData();
        ReadDataRooms();
        // Blank registration cards are printed without any reservation, so asking for them counts
        // as data even when no row was loaded.
        FAnyData = Active() && (RecordCount() > 0 || NumberOfBlankRegistrationCards > 0);
        return;
    }
    if (BookingType == btHalls
        && (QueryType == qtArrivalDate || QueryType == qtDepartureDate || QueryType == qtInHouse)) {
        FStatuses = BuildStatusesList();
        FTypes = BuildTypesList();
        CreateFields(false, true);
        InitializeQueryHalls();
        OpenQueryData();
        ReadDataHalls();
        FAnyData = Active() && RecordCount() > 0;
        return;
    }
    // What is left must be a name list. A room list asked for with NCCReport and, say,
    // qtArrivalDate matches none of the branches above and is refused here too.
    if (QueryType != qtNameList)
        throw EOrvantaException(kClass, QStringLiteral("DoIt"),
                                BookingType == btRooms ? QStringLiteral("The room list is not available.")
                                                       : QStringLiteral("The hall list is not available."));
    CreateFields(false);
    InitializeQuery();
    OpenQueryData();
    ReadDataNameList();
    FAnyData = Active() && (RecordCount() > 0 || NumberOfBlankRegistrationCards > 0);
}

// The fields are defined just while the dataset has none, and a later run merely empties the rows.
// So the field set follows the switches of the first run, such as IncludeBravikaInfo or
// ShowTimeForWareLinkSL. AHalls goes before ARooms, and neither means the name list.
void TMemQueryTable::CreateFields(bool ARooms, bool AHalls)
{
    if (FieldCount() == 0) {
        QList<TFieldDef> fields;
        if (AHalls)
            DefineHallListFields(fields, IncludeOfficeHotelInfo, ShowTimeForWareLinkSL);
        else if (ARooms)
            DefineRoomListFields(fields, IncludeBravikaInfo);
        else
            DefineNameListFields(fields);
        SetFields(fields);
    } else if (Active()) {
        EmptyDataSet();
    }
}

// Written as "HH:mm" with leading zeros, so that FillHallRow can compare it with the stored times
// as plain text: "05:30" sorts before "06:00".
QString TMemQueryTable::DayStartText() const
{
    // A list without a start time begins its days at midnight.
    return DateStart.time().isValid() ? DateStart.time().toString(QStringLiteral("HH:mm")) : QStringLiteral("00:00");
}

bool TMemQueryTable::ArrangementTextsOfStay() const
{
    // True when one row stands for several days. ReadDataHalls fills FArrangementTexts and
    // AddHallRow reads from it under this same test, so both must go on asking here; else the
    // texts would be looked up in a map that was never filled.
    return IncludeArrangementText && QueryType == qtInHouse && !PagePerDay && FromDate.date() != ToDate.date();
}

void TMemQueryTable::InitializeQueryHalls()
{
    THallListCriteria criteria;
    // The "-1" is written back into the property, because ReadDataHalls looks at it again when it
    // selects the halls without a booking.
    if (HotelNumbers.trimmed().isEmpty())
        HotelNumbers = QStringLiteral("-1");
    // With "-1" the criteria's list of hotels stays empty, which sets no condition on the hotel.
    if (HotelNumbers.trimmed() != QStringLiteral("-1"))
        criteria.HotelNumbers = NumberList(QStringLiteral("HotelNumbers"), HotelNumbers);
    criteria.ReferenceNumbers = NumberList(QStringLiteral("ReferenceNumberStr"), ReferenceNumberStr);
    criteria.Customers = NumberList(QStringLiteral("CustomerNumbers"), CustomerNumbers);
    criteria.Products = NumberList(QStringLiteral("Products"), Products);
    criteria.PointsOfSale = NumberList(QStringLiteral("PointOfSaleCSV"), PointOfSaleCSV);
    // Hall numbers as shown, "3-5" a range; a text with anything else sets no condition.
    criteria.HallNumbers = SwitchNumbers(TTStrings::GetNumbers(FilterHallNumbers));
    if (!FilterHallTypes.trimmed().isEmpty())
        criteria.HallTypes = SwitchNumbers(TConferenceRoomTypeFX::TypeToConferenceRoomTypeNumber(FilterHallTypes));
    // HallResourceTypeSet is a mask of 64 bits whose bit positions are the kinds: a value of 5 has
    // bits 0 and 2 set and gives the kinds 0 and 2. The shifted 1 must be a quint64, since an int
    // could not reach bits 32 to 63.
    for (int kind = 0; kind < 64; ++kind)
        if (HallResourceTypeSet & (quint64(1) << kind))
            criteria.ResourceKinds << kind;
    SelectBy(criteria);
    // Arrival is the default, taken for whatever is neither in house nor departure.
    criteria.Period = QueryType == qtInHouse ? rlpInHouse : QueryType == qtDepartureDate ? rlpDeparture : rlpArrival;
    criteria.DayStart = DayStartText();
    criteria.OnlyTables = OnlyTables;
    criteria.IncludeTables = IncludeTables;
    criteria.IncludeUnAllocated = IncludeUnAllocated;
    criteria.OnlyPlenum = OnlyPlenum;
    criteria.ShowRoomName = ShowRoomName;
    criteria.ShowRoomNumber = ShowRoomNumber;
    criteria.IncludeNotes = IncludeNotes;
    criteria.TableSetupNote = IncludeTableSetupNote;
    criteria.IncludeDeposit = includeDeposit;
    criteria.GroupSeparator = IncludeGroupSeperator;
    // Neither of the two is set when the product comes from the line itself. FillHallRow chooses
    // among ProductRoom, ProductHall and ProductName by the same property, so a new source has to
    // be added in both methods.
    criteria.ProductRoom = ShowProductFrom == sprodfRooms;
    criteria.ProductHall = ShowProductFrom == sprodfHalls;
    criteria.ScreenHall = IncludeScreenHallNumber;
    criteria.CourseMainRule = int(ReportCourseMainReservation);
    criteria.NameList = IncludeHallNameList;
    criteria.HallRoomNameList = IncludeHallNameList && HallRoomNameList;
    criteria.NoteFromMain = NoteFromMain;
    // Only a box that is plainly unchecked limits the list to rows with the number; any other
    // state of the box leaves the list as it is, and so does a list without names.
    criteria.OnlyWithIATA = IncludeHallNameList && IncludeEmptyIATA == cbUnchecked;
    criteria.Linked = IncludeLinked;
    criteria.Office = IncludeOfficeHotelInfo;
    criteria.Certificates = IsOPITOReport;
    criteria.BookedPax = ShowBookedPax;
    // A new dataset for each run, so nothing of an earlier statement is left in it. It is not
    // opened here; DoIt does that through OpenQueryData.
    QReservations = std::make_unique<TMemQueryTableFX>();
    QReservations->InitializeQueryHalls(criteria);
}

void TMemQueryTable::ReadDataHalls()
{
    if (FromDate > ToDate)
        std::swap(FromDate, ToDate);
    EmptyDataSet();
    // The positions and the hotel numbers kept here belong to one run. They are looked up again on
    // first use, so changed settings show in the next run.
    FRowFields.Indexes.clear();
    FRowsMade.clear();
    FHotelIds.clear();
    FHallTotals.clear();
    TMemQueryTableFX& staged = *QReservations;
    if (staged.RecordCount() == 0)
        return;
    FDeposits.clear();
    FWareLinkTimes.clear();
    FArrangementTexts.clear();
    FDayArrangementTexts.clear();
    // StagedReferences walks the staged rows to their end, so these reads come before the main
    // loop, which starts over with First(). Asking for all reservations at once spares a query for
    // each row.
    if (IncludeOfficeHotelInfo)
        FDeposits = TMemQueryTableFX::ReceivedDeposits(StagedReferences());
    // An in-house row of several days shows its person's lines of them all.
    if (ArrangementTextsOfStay())
        FArrangementTexts = TMemQueryTableFX::ArrangementTexts(StagedReferences(), FromDate.date(), ToDate.date(),
                                                               FormatSettings.ShortDateFormat);
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto date = [&](const char* AName) { return StoredDate(Staged(AName).toString().trimmed()); };
    const QDate from = FromDate.date(), to = ToDate.date();
    // The shown day and week of each day of the list, made once.
    FHallDays.clear();
    // The index in FHallDays is the day's distance from FromDate, and AddHallRow finds its entry
    // by that distance. For a list from the 10th to the 12th, the 11th is at 1.
    for (QDate day = from; day <= to; day = day.addDays(1))
        FHallDays.push_back({day.toString(QStringLiteral("yyyyMMdd")), day.weekNumber()});
    // The days made of each line (reservation and line, with
    // IncludeScreenHallNumber the screen hall, with IncludeLinked the hall
    // collecting it, in a name list the participant and with IsOPITOReport
    // its certificate), as spans of days (0 to 0 when not per day): a line
    // staged again gives no second row of a day.
    using TLineKey = std::pair<std::pair<int, int>, std::pair<std::pair<int, int>, std::pair<int, int>>>;
    // Only then does the certificate become part of the line's key. A participant with two
    // certificates gets two rows in such a report and one row in any other name list.
    const bool certificates = IncludeHallNameList && IsOPITOReport;
    QHash<TLineKey, QList<std::pair<qint64, qint64>>> made;
    TLineKey line;
    const QList<std::pair<qint64, qint64>>* madeOfLine = nullptr;
    // Tells whether the line has no row yet on the day, by looking through the spans of its
    // earlier staged rows. An invalid day becomes 0 and so matches the span 0 to 0 of a list that
    // is not per day.
    const auto once = [&](const QDate& ADay) {
        const qint64 day = ADay.isValid() ? ADay.toJulianDay() : 0;
        if (madeOfLine)
            for (const auto& [first, last] : *madeOfLine)
                if (first <= day && day <= last)
                    return false;
        return true;
    };
    // Halls with a row on a day (0: at all).
    QSet<std::pair<int, qint64>> hallsUsed;
    // Each staged row moves FStagedRow on by one, even one that is skipped below. AddHallRow
    // compares that number with FTemplateRow to see whether it is still working on the same row.
    const int count = staged.RecordCount();
    int row = 0;
    FTemplateRow = -1;
    FStagedRow = -1;
    for (staged.First(); !staged.Eof(); staged.Next()) {
        ++FStagedRow;
        TellProgress(++row, count);
        // A part that does not matter for this list is 0, so that two staged rows differing just
        // in that part are seen as the same line.
        line = {{number("ReferenceNumber"), number("ReservationConfLineNumber")},
                {{IncludeScreenHallNumber ? number("ScreenHall") : 0, IncludeLinked ? number("Number") : 0},
                 {IncludeHallNameList ? number("rmxtGuestNumber") : 0, certificates ? number("CertificateId") : 0}}};
        const auto earlier = made.constFind(line);
        // The pointer leads into the hash, where adding to made can move the entries. It is
        // therefore set anew for each staged row and not used after made[line] has been changed.
        madeOfLine = earlier == made.constEnd() ? nullptr : &*earlier;
        // A row outside the seating periods is left out before its days are noted in made, so
        // another staged row of the same line can still get its rows.
        if (!SeatingCSV.trimmed().isEmpty()) {
            const QDateTime start = StoredDateTime(Staged("ArrivalDate").toString(), Staged("ArrivalTime").toString());
            const QDateTime end = StoredDateTime(Staged("DepartureDate").toString(),
                                                 Staged("DepartureTime").toString());
            if (!TTable::CurrentBookingIsWithinSeatingPeriods(start, end, QDateTime(start.date(), QTime(0, 0)),
                                                              SeatingCSV))
                continue;
        }
        // The days run from the later of list start and arrival to the earlier of list end and
        // departure, the departure day included. A list from the 10th to the 12th and a stay from
        // the 8th to the 11th give rows on the 10th and the 11th.
        if (QueryType == qtInHouse && PagePerDay) {
            const QDate arrival = date("ArrivalDate"), departure = date("DepartureDate");
            const QDate first = std::max(from, arrival);
            const int hall = number("Number");
            QDate day = first;
            for (; day <= to && day <= departure; day = day.addDays(1))
                if (once(day) && AddHallRow(day) && IncludeEmptyHalls)
                    hallsUsed.insert({hall, day.toJulianDay()});
            // After the loop day is one past the last day handled, hence the step back: stopping
            // at the 12th notes the span 10 to 11. Without a common day the loop never ran, day
            // equals first, and nothing is noted. The span is kept even when AddHallRow refused
            // the rows for their pax.
            if (day > first)
                made[line].append({first.toJulianDay(), day.addDays(-1).toJulianDay()});
        } else {
            if (once(QDate()) && AddHallRow(QDate()))
                hallsUsed.insert({number("Number"), 0});
            // Noted whether or not a row was added. A refusal depends on the line's pax, and
            // trying the same line again from another staged row is not wanted.
            made[line].append({0, 0});
        }
    }
    if (IncludeEmptyHalls) {
        QList<int> hotels;
        // The hotels narrow the empty halls just in a multi-property installation with named
        // hotels. Otherwise the list passed on is empty.
        if (HotelNumbers.trimmed() != QStringLiteral("-1") && !HotelNumbers.trimmed().isEmpty()
            && TCentralOfficeSMX::CentralBookingType() == cotMPMS)
            hotels = NumberList(QStringLiteral("HotelNumbers"), HotelNumbers);
        TMemQueryTableFX halls;
        halls.SelectEmptyHalls(hotels);
        halls.Open();
        const auto field = [&](const char* AName) { return halls.FieldByName(QLatin1String(AName)); };
        // A list that is not per day makes one round, for the from date. SelectEmptyHalls is
        // opened once, and its rows are walked again from First() for each day.
        for (QDate day = from; day <= (PagePerDay ? to : from); day = day.addDays(1))
            for (halls.First(); !halls.Eof(); halls.Next()) {
                const int hall = field("Number").toInt();
                if (!hallsUsed.contains({hall, PagePerDay ? day.toJulianDay() : 0}))
                    AddEmptyHallRow(day, hall, field("Name").toString().trimmed(), field("Type").toString().trimmed());
            }
    }
    First();
}

// Loads one hall row for the staged row at hand and tells whether it did. An invalid ADay asks for
// a single row for the whole booking; a valid one stamps that day. The answer is false when the
// pax lie outside MinPax to MaxPax.
bool TMemQueryTable::AddHallRow(const QDate& ADay)
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    // The row is filled in a buffer and loaded whole. The values that do not
    // change from day to day are made once for the staged row.
    FBuilding = true;
    if (FTemplateRow != FStagedRow) {
        FTemplateRow = FStagedRow;
        // A participant of a name list counts its own pax, the line its own.
        const bool participant = IncludeHallNameList && number("rmxtGuestNumber") >= 1;
        // The first term is widened to 64 bits and carries the others with it, so the sum of three
        // int columns cannot overflow.
        const qint64 pax = participant ? qint64(number("mnlAdults")) + number("mnlChildren1") + number("mnlChildren2")
                                       : qint64(number("Adults")) + number("Children1") + number("Children2");
        // Both limits are included and a MaxPax of 0 means no upper one: with 10 and 20, a pax of
        // 20 is listed and 21 is not. The result is kept with the template, so the following days
        // of the row need no new count.
        FTemplateWanted = pax >= MinPax && (MaxPax == 0 || pax <= MaxPax);
        if (FTemplateWanted) {
            // Sized by the fields and filled with invalid values, as Put stores by field index.
            // What stays invalid is left out of the template by KeepTemplate.
            FRow = QVariantList(FieldCount());
            FillHallRow(participant);
            KeepTemplate();
        }
    }
    if (!FTemplateWanted) {
        // Buffering must be off before leaving, or a later Put meant for the dataset, as in
        // AddEmptyHallRow, would end in the buffer and be lost.
        FBuilding = false;
        return false;
    }
    // Starts from the values common to all days and drops what the day before has set. All that
    // depends on the day is put below this line.
    RowFromTemplate();
    // The -1 marks a row without a day of its own. Together with the check against the size of
    // FHallDays it sends such a row, or a day outside the list, to the branch that works out stamp
    // and week itself.
    const qint64 offset = ADay.isValid() ? FromDate.date().daysTo(ADay) : -1;
    if (offset >= 0 && offset < qint64(FHallDays.size())) {
        set("DateStamp", FHallDays[size_t(offset)].first);
        set("WeekNumber", FHallDays[size_t(offset)].second);
    } else {
        // Without a day, the week is the arrival's, while the stamp is the departure's in a
        // departure list and the arrival's in the others.
        const QString arrival = text("ArrivalDate");
        const QDate day = ADay.isValid() ? ADay : StoredDate(arrival);
        set("WeekNumber", day.isValid() ? day.weekNumber() : 0);
        set("DateStamp",
            (ADay.isValid() ? ADay : StoredDate(QueryType == qtDepartureDate ? text("DepartureDate") : arrival))
                .toString(QStringLiteral("yyyyMMdd")));
    }
    // The ware link groups' times of the row's day: a list of one day that
    // day's, a list of several days a row without one its arrival's. Read once
    // per reservation and day.
    if (!ShowTimeForWareLinkSL.isEmpty()) {
        const QDate day = ADay.isValid()                     ? ADay
                          : FromDate.date() == ToDate.date() ? FromDate.date()
                                                             : StoredDate(text("ArrivalDate"));
        // The names are built at run time and may have no field, so they are checked here and
        // written into the buffer directly; Put would raise for an unknown name.
        for (const auto& [field, time] : WareLinkTimes(number("ReferenceNumber"), day))
            if (const int index = FieldIndex(field); index >= 0)
                FRow[index] = time;
    }
    // The arrangement lines of the row's person on its day (a list of one day
    // in house: that day; else its arrival's, a departure list its
    // departure's), read once per reservation, person and day.
    if (IncludeArrangementText) {
        const QDate day = ADay.isValid()                 ? ADay
                          : QueryType == qtInHouse       ? FromDate.date()
                          : QueryType == qtDepartureDate ? StoredDate(text("DepartureDate"))
                                                         : StoredDate(text("ArrivalDate"));
        // In a name list the person is the participant when there is one, else the person named on
        // the line. The pair must be built the same way for both maps below.
        const int participant = IncludeHallNameList ? number("rmxtGuestNumber") : 0;
        const std::pair<int, int> person{number("ReferenceNumber"),
                                         participant >= 1 ? participant : number("GuestNumber")};
        if (ArrangementTextsOfStay()) {
            set("ArrangementLineText", FArrangementTexts.value(person));
        } else {
            const std::pair<std::pair<int, int>, QDate> key{person, day};
            // Kept by person and day together: the same person can have other lines on the next
            // day, while a second hall line of the person on one day reuses the text. An empty
            // text is kept too.
            auto known = FDayArrangementTexts.constFind(key);
            if (known == FDayArrangementTexts.constEnd())
                known = FDayArrangementTexts.insert(
                    key, TArrangementLineFX::GetArrangementLineText(person.first, person.second,
                                                                    day.toString(QStringLiteral("yyyyMMdd")))
                             .trimmed());
            set("ArrangementLineText", *known);
        }
    }
    // A name list signed in per day groups each day's course on its own.
    if (IncludeHallNameList && SignInBrazil)
        set("ProductGroup", FRow.at(FRowFields.Index(*this, "DateStamp")).toString() + CourseGroup());
    // From here on Put addresses the dataset again. LoadRow takes the buffer as one finished row,
    // with its values in the order of the fields.
    FBuilding = false;
    LoadRow(FRow);
    return true;
}

// Fills in the values of a hall row that are the same on each of its days. It runs once per staged
// row with buffering on, and its result becomes the template. A value that changes with the day
// belongs in AddHallRow, after RowFromTemplate. AParticipant takes pax and names from the
// participant's columns and not from the line's.
void TMemQueryTable::FillHallRow(bool AParticipant)
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    const auto amount = [&](const char* AName, bool AThousands) {
        return QVariant::fromValue(ListAmount(Staged(AName), VATFactor, AThousands));
    };
    // The participant's own numbers are read from the columns that start with "mnl". AddHallRow
    // applies the pax limits to the same columns, so the choice must be the same in both.
    const int adults = number(AParticipant ? "mnlAdults" : "Adults");
    const int children1 = number(AParticipant ? "mnlChildren1" : "Children1");
    const int children2 = number(AParticipant ? "mnlChildren2" : "Children2");
    const int pax = adults + children1 + children2;
    const QString dayStart = DayStartText();
    set("ReservationConfLineNumber", number("ReservationConfLineNumber"));
    set("ReferenceNumber", number("ReferenceNumber"));
    set("GuestNumber", number(IncludeHallNameList ? "rmxtGuestNumber" : "GuestNumber"));
    if (AParticipant) {
        // The participant's row also carries its line's pax.
        set("PaxTotal", number("Adults") + number("Children1") + number("Children2"));
        for (const auto& [field, column] :
             {std::pair{"AdultsTotal", "Adults"}, std::pair{"Children1Total", "Children1"},
              std::pair{"Children2Total", "Children2"}})
            set(field, number(column));
        for (const auto& [field, column] : {std::pair{"CPRNo", "mnlMemberCardNumber"}, std::pair{"WINDAId", "WINDAId"},
                                            std::pair{"IATANumber", "IATANumber"}})
            set(field, text(column));
    }
    // Staged raises when the query has no such column. The switches tested here are therefore the
    // ones InitializeQueryHalls hands over as NameList and Certificates.
    if (IncludeHallNameList && IsOPITOReport) {
        set("CertificateNumber", text("CertificateNumber"));
        const QVariant expires = Staged("ExpireDate");
        if (!expires.isNull())
            set("ExpireDate", expires.toDateTime());
        set("CourseCode", text("CourseCode"));
        set("IsOPITOCourse", Staged("IsOPITOCourse").toBool());
        set("IsGWOCourse", Staged("IsGWOCourse").toBool());
    }
    if (IncludeHallNameList) {
        set("IsMedicalsDelivered", Staged("IsMedicalsDelivered").toBool());
        set("IsProductPassed", Staged("IsProductPassed").toBool());
        // A null date is not put at all, which leaves the field without a value instead of giving
        // it an invalid date-time.
        const QVariant expiry = Staged("GWOExpiryDate");
        if (!expiry.isNull())
            set("GWOExpiryDate", expiry.toDateTime());
        set("MainReferenceNumber", number("MainReferenceNumber"));
        for (const char* field : {"GuestCustomerNumber", "CompanyCustomerNumber", "AddressNumber"})
            set(field, number(field));
        for (const char* field : {"GuestEmail", "GuestCell", "GuestTitle", "SalesPersonUserIdCode"})
            set(field, text(field));
        // The company's order number goes first, and the guest's stands in for it when it is
        // empty.
        const QString order = text("CompanyBuyersOrderID");
        set("CompanyBuyersOrderID", order.isEmpty() ? text("GuestBuyersOrderID") : order);
    }
    set("NumberOfRooms", number("NumberOfRooms"));
    set("BookingStatus", QString::number(number("Status")));
    set("TableStatus", number("TableStatus"));
    // A course may show the persons booked on it instead.
    set("Pax", ShowBookedPax ? number("BookedPax") : pax);
    set("Adults", adults);
    set("Children1", children1);
    set("Children2", children2);
    set("MaxPax", number("MaxPax"));
    set("Company", text("CompanyName"));
    set("Agency", text("AgencyName"));
    const QString first = text(AParticipant ? "mnlFirstName" : "FirstName");
    const QString last = text(AParticipant ? "mnlLastName" : "LastName");
    // The last name comes first here whatever SwitchFullName says, as FullNameOf is not used for
    // halls. Without a first name there is no comma either.
    const QString fullName = first.isEmpty() ? last : last + QStringLiteral(", ") + first;
    set("Fullname", fullName);
    set("NameToPrint", fullName);
    set("FirstName", first);
    set("LastName", last);
    const QString arrival = text("ArrivalDate"), departure = text("DepartureDate");
    const QString arrivalTime = text("ArrivalTime"), departureTime = text("DepartureTime");
    set("ArrivalDate", arrival);
    set("Date", arrival);
    set("DepartureDate", departure);
    // A line before the day's start belongs to the day before.
    const auto shown = [&](const QString& ADate, const QString& ATime) {
        // The comparison is one of texts, which works because both sides are "HH:mm". With a day
        // starting at "06:00", a line at "02:30" on 20240315 is shown under 20240314.
        return ATime < dayStart ? StoredDate(ADate).addDays(-1).toString(QStringLiteral("yyyyMMdd")) : ADate;
    };
    set("ShownArrivalDate", shown(arrival, arrivalTime));
    set("ShownDepartureDate", shown(departure, departureTime));
    set("ConferenceRoomType", text("Type"));
    set("ArrivalTime", arrivalTime);
    set("DepartureTime", departureTime);
    // The four texts must be in this order: arrival date, arrival time, departure date, departure
    // time. StayDateTimes reads them by position.
    const auto [arrivalAt, departureAt] = StayDateTimes({arrival, arrivalTime, departure, departureTime});
    if (!arrival.isEmpty())
        set("ArrivalDateTime", arrivalAt);
    if (!departure.isEmpty())
        set("DepartureDateTime", departureAt);
    // Departure lists sort by the departure, others by the arrival. Noon becomes 0.5; with a day
    // starting at 06:00 a line at 02:00 becomes about 1.083 and so sorts after one at 23:00, which
    // is about 0.958.
    const QDateTime sortAt = QueryType == qtDepartureDate ? departureAt : arrivalAt;
    const QString sortTime = QueryType == qtDepartureDate ? departureTime : arrivalTime;
    // The fraction of the day, a day more before the day's start.
    const double sort = (sortAt.isValid() ? sortAt.time().msecsSinceStartOfDay() / 86400000.0 : 0.0)
                        + (sortTime < dayStart ? 1.0 : 0.0);
    set("SortTime", sort);
    const QString product = text(ShowProductFrom == sprodfRooms   ? "ProductRoom"
                                 : ShowProductFrom == sprodfHalls ? "ProductHall"
                                                                  : "ProductName");
    // With course main reservations only, a line without a product shows that
    // of the reservation's first main-reservation hall line.
    const bool mainProduct = ReportCourseMainReservation == rorOnly && product.isEmpty();
    set("Product", mainProduct ? text("MainCourseProductName") : product);
    set("Plenum", Staged("Plenum").toBool());
    // Taken from the same source as the product's name, so that name and description always belong
    // together.
    const QString description = text(mainProduct ? "MainCourseProductDescription" : "ProductDescription");
    set("ProductDescription", description);
    // A name list groups by product and the course it belongs to.
    if (IncludeHallNameList)
        set("ProductGroup", CourseGroup());
    else if (mainProduct)
        set("ProductGroup", description);
    set("ProductDescriptionTIME", description + QString::number(sort));
    // The hotel's number as its customer's setting states it.
    const int hotel = number("HotelNumber");
    // Kept by the staged hotel number, as many rows share one hotel and each lookup takes a
    // customer and a setting.
    auto known = FHotelIds.constFind(hotel);
    if (known == FHotelIds.constEnd()) {
        int customer = -1;
        // After a failed lookup the customer is set to -1 again, whatever the call left in it, so
        // the setting is then read without a particular customer.
        if (hotel < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
            customer = -1;
        bool isNumber = false;
        const int hotelId = THotelSetupTX::Setting(hsHotelIdentificationNumber, customer).trimmed().toInt(&isNumber);
        // A setting that is empty or no number shows as -1, which is kept like any other answer.
        known = FHotelIds.insert(hotel, isNumber ? hotelId : -1);
    }
    set("HotelNumber", *known);
    set("TableSetup", text("Text"));
    set("ReservationType", QString::number(number("ReservationType")));
    set("MethodOfPayment", number("MethodOfPayment"));
    set("ConferenceRoomNumber", number(IncludeScreenHallNumber ? "ScreenHall" : "Number"));
    if (IncludeScreenHallNumber)
        set("ConferenceRoomNameScreen", text("ScreenHallName"));
    set("ConferenceRoomName", text("Name"));
    // A plenum line may show its reservation's stay total, read once per
    // reservation and never charging anything.
    if (ShowTotalPriceFromRes && Staged("Plenum").toBool()) {
        // The total is kept as read, without the factor and the division by a thousand, which are
        // applied when it is put. Several plenum lines of one reservation thus cost one
        // calculation.
        const int reference = number("ReferenceNumber");
        auto total = FHallTotals.constFind(reference);
        if (total == FHallTotals.constEnd())
            total = FHallTotals.insert(reference, TCurrency::FromDouble(TReservationFX::GetTotalPriceFromReservation(
                                                      TXState::GetDefaultState(), reference, 0, 0, 1, 0)));
        set("TotalPrice", QVariant::fromValue(ListAmount(QVariant::fromValue(*total), VATFactor, FAmountIn1000)));
    } else {
        set("TotalPrice", amount("TotalPrice", FAmountIn1000));
    }
    set("CreditMax", QVariant::fromValue(TCurrency::VarToCurrencyDef(Staged("CreditMax"), TCurrency())));
    set("ProductPrice", amount("Price", FAmountIn1000));
    set("SegmentsNumber", number("SegmentsNumber"));
    set("RealConferenceRoomNumber", number("RealConferenceRoomNumber"));
    // Room name and number belong to table lists alone here. They are read under the same
    // properties that ask the query for them.
    if (OnlyTables && ShowRoomName)
        set("RoomName", text("RoomName"));
    if (OnlyTables && ShowRoomNumber)
        set("RoomNumber", number("RoomNumber"));
    set("AltResNo", text("AltResNo"));
    set("PassportNumber", text("PassportNumber"));
    set("PointOfSaleNumber", number("PointOfSaleNumber"));
    set("GuestTypeNumber", number("GuestTypeNumber"));
    set("SeletedFromDateTime", FromDate);
    set("SeletedToDateTime", ToDate);
    if (IncludeNotes)
        for (const char* note : {"ReceptionNote", "ArrangementNote", "SalesNote"})
            set(note, text(note));
    if (IncludeTableSetupNote)
        set("TableSetupNote", text("TableSetupNote"));
    // The hall's office figures, and what the row's folios hold as received
    // deposits (a participant's own, else the head's).
    if (IncludeOfficeHotelInfo) {
        set("SquareMeter", text("SquareMeter").toInt());
        set("WorkStation", number("WorkStation"));
        // Guest 0 is the head's entry in the map. The sum is taken from zero, which turns its
        // sign: a stored -500 shows as 500. A row without an entry shows zero.
        const int guest = IncludeHallNameList ? number("rmxtGuestNumber") : 0;
        set("Retainer", QVariant::fromValue(TCurrency() - FDeposits.value({number("ReferenceNumber"), guest})));
    }
    // Not scaled: a deposit is what was asked, not a price.
    if (includeDeposit)
        set("DepositDiff", QVariant::fromValue(ListAmount(Staged("DepDiff"), TCurrency::FromInt(1), FAmountIn1000)));
    // The arrival's minutes of the day in groups of GroupInterval minutes.
    if (GroupInterval > 0) {
        // An arrival at 10:45 is minute 645 and falls, with an interval of 30, into group 21. A
        // time that cannot be read counts as minute 0 and falls into group 0. The test for an
        // interval above zero also guards the division.
        const QTime at = QTime::fromString(arrivalTime, QStringLiteral("HH:mm"));
        set("GroupInterval", (at.isValid() ? at.msecsSinceStartOfDay() / 60000 : 0) / GroupInterval);
    }
}

// The text by which a name list groups its rows: the product's name followed by the main
// reservation's number, so the same product under the reservations 120 and 121 makes two groups.
// AddHallRow puts the day in front when the list is signed in per day.
QString TMemQueryTable::CourseGroup()
{
    // A line without a course has no main reservation, the same on both engines.
    const int main = Staged("MainReferenceNumber").toInt();
    return Staged("ProductName").toString().trimmed() + (main > 0 ? QString::number(main) : QString());
}

// Adds a row for a hall without a booking, with the hall, the day and the list's period alone; the
// other fields keep no value. It writes to the appended record directly and so needs buffering to
// be off, as AddHallRow leaves it.
void TMemQueryTable::AddEmptyHallRow(const QDate& ADay, int ANumber, const QString& AName, const QString& AType)
{
    Append();
    const QString day = ADay.toString(QStringLiteral("yyyyMMdd"));
    Put("ConferenceRoomNumber", ANumber);
    Put("ConferenceRoomName", AName);
    Put("ConferenceRoomType", AType);
    Put("DateStamp", day);
    Put("ArrivalDate", day);
    Put("Date", day);
    Put("WeekNumber", ADay.weekNumber());
    Put("SeletedFromDateTime", FromDate);
    Put("SeletedToDateTime", ToDate);
    Post();
}

// Sets the conditions that room, hall and name lists share, on the common base of their criteria.
// Each InitializeQuery method calls it once.
void TMemQueryTable::SelectBy(TListSelection& ASelection)
{
    FStatuses = BuildStatusesList();
    FTypes = BuildTypesList();
    // The texts are turned back into numbers for the query, the leading -1 included. The list of
    // statuses or types thus has at least one entry even with all switches off.
    ASelection.Statuses = SwitchNumbers(FStatuses);
    ASelection.Types = SwitchNumbers(FTypes);
    // The dates go over as "yyyyMMdd", the stored form, in which the order of the texts is the
    // order of the days.
    ASelection.FromDate = FromDate.date().toString(QStringLiteral("yyyyMMdd"));
    ASelection.ToDate = ToDate.date().toString(QStringLiteral("yyyyMMdd"));
    ASelection.ArrivalTimeBefore = ArrivalTimeLimit();
    ASelection.ArrivalTimeAfter = ArrivalTimeAfterLimit();
    ASelection.IncludeOutOfOrder = IncludeOutOfOrder;
}

void TMemQueryTable::InitializeQueryRooms()
{
    TRoomListCriteria criteria;
    // Every list is read before anything runs: a bad one stops the list here;
    // "-1" names no hotel.
    if (HotelNumbers.trimmed() != QStringLiteral("-1"))
        criteria.HotelNumbers = NumberList(QStringLiteral("HotelNumbers"), HotelNumbers);
    criteria.ReferenceNumbers = NumberList(QStringLiteral("ReferenceNumberStr"), ReferenceNumberStr);
    // Each entry ties a list of the criteria to a property's name and text. The name is used when
    // the text cannot be read, so it must be that of the property the user filled in.
    for (const auto& [list, property, value] :
         {std::tuple{&criteria.Customers, "CustomerNumbers", &CustomerNumbers},
          std::tuple{&criteria.Products, "Products", &Products},
          std::tuple{&criteria.GuestNumbers, "GuestNumberCSV", &GuestNumberCSV},
          std::tuple{&criteria.Segments, "SegmentCSV", &SegmentCSV},
          std::tuple{&criteria.GuestTypes, "GuestTypeCSV", &GuestTypeCSV},
          std::tuple{&criteria.PointsOfSale, "PointOfSaleCSV", &PointOfSaleCSV},
          std::tuple{&criteria.CampaignCodes, "CampaignCodeCSV", &CampaignCodeCSV},
          std::tuple{&criteria.ProjectCodes, "ProjectCodeCSV", &ProjectCodeCSV},
          std::tuple{&criteria.RoomTypes, "RoomTypeCSV", &RoomTypeCSV},
          std::tuple{&criteria.PaymentTypes, "PaymentTypeCSV", &PaymentTypeCSV},
          std::tuple{&criteria.Allotments, "AllotmentCSV", &AllotmentCSV}})
        *list = NumberList(QLatin1String(property), *value);
    // Shown room numbers; the word "NONE" (its first one) stands for lines
    // without a room and is kept in the property as "-1". Rooms that do not
    // exist set no condition.
    if (!SpecifyRoomNumbers.trimmed().isEmpty()) {
        // "101, none, 205" is kept as "101, -1, 205". The loop below then sets NoRoom for the -1
        // and passes 101 and 205 on as shown numbers.
        const qsizetype none = SpecifyRoomNumbers.indexOf(QStringLiteral("NONE"), 0, Qt::CaseInsensitive);
        if (none >= 0)
            SpecifyRoomNumbers.replace(none, 4, QStringLiteral("-1"));
        QStringList shown;
        for (const QString& item : SpecifyRoomNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (item.trimmed() == QStringLiteral("-1"))
                criteria.NoRoom = true;
            else
                shown << item.trimmed();
        }
        // What the user types are the numbers shown, whereas the query selects by the ids of the
        // rooms.
        criteria.RoomIds = TMemQueryTableFX::RoomIds(shown);
    }
    // Blank parts are skipped, so "A, ,B" gives the two names A and B and no condition on an empty
    // name.
    for (const QString& name : SerialNumbers.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            criteria.GroupNames << name.trimmed();
    SelectBy(criteria);
    criteria.Period = QueryType == qtInHouse ? rlpInHouse : QueryType == qtDepartureDate ? rlpDeparture : rlpArrival;
    criteria.IncludeDayReservations = IncludeDayReservations;
    criteria.IncludeDepartureOnInhouse = IncludeDepartureOnInhouse;
    criteria.DayRoomLaterThan = FDayRoomLaterThan.isValid() ? FDayRoomLaterThan.toString(QStringLiteral("HH:mm"))
                                                            : QString();
    // A name list of no reservation lists none.
    criteria.BlankCards = NumberOfBlankRegistrationCards > 0 || (NameList && criteria.ReferenceNumbers.isEmpty());
    // An optimized list leaves out the names, the deposits and the group separator.
    criteria.Optimized = Optimized;
    criteria.AllPurposes = UseAllPurpose;
    criteria.GroupSeparator = IncludeGroupSeperator && !Optimized;
    // The same three properties decide in SetDayProduct whether a price of the day is worked out.
    // Should they part, DayPrice would run on rows staged for something else.
    criteria.DayPrices = ShowPrices && PagePerDay && CalcProductPrice;
    if (IncludeHallNameList)
        criteria.CourseMainRule = int(ReportCourseMainReservation);
    criteria.GroupList = GroupList;
    // AddRoomListRow reads the deposit columns under this same condition. Change both together.
    criteria.IncludeDeposit = QueryType == qtArrivalDate && includeDeposit && !Optimized;
    criteria.IncludeNotes = IncludeNotes;
    criteria.NotesPerHotel = IncludeNotes && THotelSetupTX::SettingBool(hsNotesPerHotel, 0);
    criteria.MinRooms = MinRooms;
    criteria.OwnerRule = int(ReportOwnerReservation);
    criteria.IncludeOwnerReservations = IncludeOwnerReservations;
    // An empty set of exclusions asks for nothing. The button and guest exclusions are left to the
    // query, while products are handled here, through FOwnerProducts.
    criteria.OwnerRoomsOnly = ExcludeOwnerTypeSet != TExcludeOwnerTypeSet{};
    criteria.ExcludeButton = ExcludeOwnerTypeSet.Contains(eotButton);
    criteria.ExcludeGuest = ExcludeOwnerTypeSet.Contains(eotGuest);
    criteria.AdditionalInfo = IncludeAdditionalResInfo;
    criteria.FlagText = IncludeAdditionalResInfo && IncludeFlagText;
    criteria.MemberInfo = IncludeBravikaInfo;
    criteria.Loyalty = IncludeBWRInfo;
    criteria.LoyaltyTier = BWRTier.trimmed();
    for (const QString& member : BWRMemberIdCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!member.trimmed().isEmpty())
            criteria.LoyaltyMemberIds << member.trimmed();
    if (NCCReport)
        NewChangedCriteria(criteria);
    FOwnerProducts.clear();
    // Filled just for this exclusion. An empty set makes RoomRowInputs treat no row as one on an
    // owner product, and AddRoomListRow then leaves none out for that reason.
    if (ExcludeOwnerTypeSet.Contains(eotProduct))
        FOwnerProducts = TMemQueryTableFX::OwnerProducts();
    QReservations = std::make_unique<TMemQueryTableFX>();
    QReservations->InitializeQueryRooms(criteria);
}

// Adds the conditions of the list of new, changed and cancelled reservations to those of a room
// list. It is called while the criteria are still being built, before they are handed to the
// query.
void TMemQueryTable::NewChangedCriteria(TRoomListCriteria& ACriteria)
{
    ACriteria.NewChanged = true;
    // The kinds of log entry: a reservation made, changed (a check-in or out
    // is a change), cancelled, and a name list made.
    for (const auto& [on, kinds] : {std::pair{IncludeNew, QList<int>{fustCreated}},
                                    std::pair{IncludeChanged, QList<int>{fustChanged, fustCheckInOut}},
                                    std::pair{IncludeDestroyed, QList<int>{fustDestroyed}},
                                    std::pair{IncludeNamelistCreatedLogs, QList<int>{fustNamelistCreated}}})
        if (on)
            ACriteria.LogKinds << kinds;
    // No kind asked for lists nothing.
    if (ACriteria.LogKinds.isEmpty())
        ACriteria.BlankCards = true;
    ACriteria.LoggedBy = NumberList(QStringLiteral("UserIDCSV"), UserIDCSV);
    ACriteria.WithPersons = IncludeNLSubs;
    ACriteria.CurrentStatus = ShowCurrectResStatus;
    // Without a from date no arrival period is set, even if there is a to date. A from date alone
    // means that one day: the 1st of March 2024 gives 20240301 for both ends.
    if (FromArrivalDate.isValid()) {
        ACriteria.ArrivalFrom = FromArrivalDate.toString(QStringLiteral("yyyyMMdd"));
        ACriteria.ArrivalTo = (ToArrivalDate.isValid() ? ToArrivalDate : FromArrivalDate)
                                  .toString(QStringLiteral("yyyyMMdd"));
    }
    ACriteria.MinTotalRooms = MinNrOfRooms;
    // With these on, ReadDataNewChanged reads the pax columns of halls and tables from the staged
    // rows, so both places must follow ShowPaxFrom.
    ACriteria.HallPax = ShowPaxFrom.Contains(spfHalls);
    ACriteria.TablePax = ShowPaxFrom.Contains(spfTables);
    // The numbers 0, 1 and 2 stand for rooms, halls and tables. Nothing is added when the set is
    // empty or full, which leaves the reservations unrestricted.
    if (!FFullInclude)
        for (const auto& [kind, number] : {std::pair{irwRooms, 0}, std::pair{irwHalls, 1}, std::pair{irwTables, 2}})
            if (FIncludeReservationWith.Contains(kind))
                ACriteria.WithKinds << number;
}

// Tells whether the staged row counts as in house on a day of the list. The caller passes the
// dates to go by; columns of the row are read just for the day-room rule and for the persons it
// pays for.
bool TMemQueryTable::InHouseOn(const QDate& ADay, const QDate& AArrival, const QDate& ADeparture)
{
    const bool head = Staged("GuestNumber").toInt() <= 0;
    bool in = false;
    if (IncludeDepartureOnInhouse) {
        in = AArrival <= ADay && ADay <= ADeparture;
    } else {
        in = AArrival <= ADay && ADay < ADeparture;
        // A stay from the 10th to the 12th is in house on the 10th and 11th. One from the 10th to
        // the 10th has no night and would never match, so it counts on its day just when day
        // reservations are included.
        if (!in && IncludeDayReservations)
            in = AArrival == ADeparture && AArrival == ADay;
        if (!in && IncludeDayReservations && FDayRoomsSold) {
            // A day room: left on the day, before the system date, later than the day-room time.
            const QDate left = StoredDate(Staged(head ? "DepartureDate" : "SpecDepartureDate").toString().trimmed());
            in = left == ADay && left < FSystemDate
                 && FDayRoomLaterThanText < Staged(head ? "DepartureTime" : "SpecDepartureTime").toString().trimmed();
        }
    }
    // With one of the child groups left out, the row must pay for an adult or for a child of a
    // group still included. A row paying for Children2 alone is dropped while IncludeChildren2 is
    // off. With both groups on, the payment is not looked at.
    if (in && !(IncludeChildren1 && IncludeChildren2)) {
        const auto pays = [&](const char* AName) { return Staged(AName).toInt() >= 1; };
        in = pays("PaysAdults") || (IncludeChildren1 && pays("PaysChildren1"))
             || (IncludeChildren2 && pays("PaysChildren2"));
    }
    return in;
}

// Makes the rows of arrival, departure and in-house lists. What is the same for the whole run is
// read before the loop. Then each staged row gives one row, or in an in-house list per day one for
// each day it is in house.
void TMemQueryTable::ReadDataRooms()
{
    if (FromDate > ToDate)
        std::swap(FromDate, ToDate);
    // The sort order is taken off while rows are loaded and set again after the loop, so that the
    // rows are sorted once.
    const QString index = IndexName();
    SetIndexName(QString());
    EmptyDataSet();
    FCountedLines.clear();
    FRowsMade.clear();
    FGuestsOfDay.clear();
    FBalances.clear();
    FDayPrices.clear();
    FDayNotes.clear();
    FRowFields.Indexes.clear();
    // Date, user and settings are read once for the run, so all rows are judged by the same system
    // date even if it moves on meanwhile.
    FSystemDate = THotelSetupTX::SystemDateGet();
    FUserIdCode = GetLoginSMX()->UserName();
    FDayRoomLaterThanText = FDayRoomLaterThan.toString(QStringLiteral("HH:mm"));
    FDayRoomsSold = THotelSetupTX::SettingBool(hsIncludeDayroomsInSoldRooms, 0);
    TMemQueryTableFX& staged = *QReservations;
    // FillRoomListRowInFull shows the balance under the same condition. It is not called for an
    // optimized list, which is why none are read then.
    if (QueryType == qtDepartureDate && !includeDeposit && CalcProductPrice && !Optimized)
        ReadBalances();
    FExtras.clear();
    if (IncludeBravikaInfo)
        FExtras = TMemQueryTableFX::Extras(StagedReferences());
    if (IncludeYield && !Optimized)
        FDayNotes = TMemQueryTableFX::DayNotes(FromDate.date(), ToDate.date());
    const int count = staged.RecordCount();
    const QDate from = FromDate.date(), to = ToDate.date();
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto date = [&](const char* AName) { return StoredDate(Staged(AName).toString().trimmed()); };
    // The key is reservation, guest, day and line, built just as AddRoomListRow stores it. A
    // reservation row staged twice for one line is thus added once a day.
    const auto made = [&](int ADay) {
        const TRoomRowInputs& in = RoomRowInputs();
        return FRowsMade.contains({{in.Reference, in.Guest}, {ADay, in.Line}});
    };
    int row = 0;
    // No staged row has the number -1. Without the reset, the first row of this run could be taken
    // for the last one of an earlier run and start from its template or inputs.
    FTemplateRow = -1;
    FInputsRow = -1;
    FStagedRow = 0;
    FRoomDays.clear();
    // One day more than the list has, because lists of one day stamp their rows with index 1, the
    // day after the from date.
    for (QDate day = from; day <= to.addDays(1); day = day.addDays(1))
        FRoomDays.emplace_back(day.toString(QStringLiteral("yyyyMMdd")));
    for (staged.First(); !staged.Eof(); staged.Next(), ++FStagedRow) {
        if (QueryType != qtInHouse) {
            // Arrival and departure lists have one day: the rows carry the day after the from date.
            AddRoomListRow(1);
        } else if (PagePerDay) {
            // A person by its own dates, a head by its line's.
            const bool head = number("GuestNumber") <= 0;
            const QDate arrival = date(head ? "SpecArrivalDate" : "ArrivalDate");
            const QDate departure = date(head ? "SpecDepartureDate" : "DepartureDate");
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                if (!InHouseOn(day, arrival, departure))
                    continue;
                // SetDayProduct takes the day from here to find the price period, so it must be
                // set before the row is added.
                FCurrentDate = day;
                const int offset = int(from.daysTo(day));
                if (!made(offset))
                    AddRoomListRow(offset);
            }
        } else {
            // The row is stamped through index 1 but stored under day 0, because AddRoomListRow
            // files the rows of such a list so. That is why the check asks for 0.
            FCurrentDate = from == to ? from : date("ArrivalDate").addDays(1);
            if (!made(0))
                AddRoomListRow(1);
        }
        TellProgress(++row, count);
    }
    SetIndexName(index);
    First();
}

namespace {

// A staged date-time column (a time stamp, or its text on an engine that keeps one).
QDateTime StagedDateTime(const QVariant& AValue)
{
    // A null gives an invalid date-time, which the callers turn into an empty text.
    if (AValue.isNull())
        return {};
    QDateTime stamp = AValue.toDateTime();
    if (!stamp.isValid())
        stamp = QDateTime::fromString(AValue.toString().trimmed(), Qt::ISODateWithMs);
    return stamp;
}

// A signed sum of rooms, persons, days and amount.
struct TContribution {
    // The figures can fall below zero, as a cancellation is added with a minus sign.
    int Rooms = 0, Adults = 0, Children1 = 0, Children2 = 0, Days = 0;
    TCurrency Total;
};

} // namespace

// Makes the list of logged changes in two passes. The first walks the log entries and merges them
// by reservation and kind of entry, collecting head and person figures apart; the second puts the
// sums into the merged rows and loads them. No row is loaded earlier, since a later entry can
// still change it.
void TMemQueryTable::ReadDataNewChanged()
{
    if (FromDate > ToDate)
        std::swap(FromDate, ToDate);
    const QString index = IndexName();
    SetIndexName(QString());
    EmptyDataSet();
    FRowFields.Indexes.clear();
    // Without a current date SetDayProduct works with day 1 and shows the first period.
    FCurrentDate = QDate();
    FSystemDate = THotelSetupTX::SystemDateGet();
    FUserIdCode = GetLoginSMX()->UserName();
    FDayRoomLaterThanText = FDayRoomLaterThan.toString(QStringLiteral("HH:mm"));
    TMemQueryTableFX& staged = *QReservations;
    // This moves the staged cursor to its end, so it is done before the loop. The list serves both
    // the extras and the totals.
    const QList<int> references = StagedReferences();
    FExtras.clear();
    if (IncludeBravikaInfo)
        FExtras = TMemQueryTableFX::Extras(references);
    // Every row's stay total, read once; a head's row counts the whole reservation.
    const QHash<std::pair<int, int>, TCurrency> totals = TMemQueryTableFX::StayTotals(references);
    QHash<int, TCurrency> reservationTotals;
    // The totals come by reservation and guest. Summed by reservation they give the amount for a
    // head's row: 100 for guest 0 and 50 for guest 1 make 150.
    for (auto it = totals.constBegin(); it != totals.constEnd(); ++it)
        reservationTotals[it.key().first] += it.value();
    // One row per reservation and kind of log entry. A head's entries stand for
    // the whole reservation: with one, the persons' own entries of the row add
    // nothing more. Each room line, person and stay counts once in a row,
    // however many entries it has.
    struct TMerged {
        // Head and Persons are filled side by side because it is not known, until the last entry
        // is read, whether a head's entry will come. HeadIn then decides which of the two is
        // shown.
        QVariantList Row;
        bool HeadIn = false;
        TContribution Head, Persons;
        QVariant Guest, CreatedStatus;
    };
    std::vector<TMerged> merged;
    // Holds positions in merged and not pointers, since a growing vector moves its elements.
    QHash<std::pair<int, int>, int> mergedAt;
    // Under the row's key stands either 0 with a room line's number or a guest with -1. Line
    // numbers counted here are above 0, so the two kinds never meet, not even for a head with
    // guest 0.
    QSet<std::pair<std::pair<int, int>, std::pair<int, int>>> counted;
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const bool roomPax = ShowPaxFrom.Contains(spfRooms);
    const bool hallPax = ShowPaxFrom.Contains(spfHalls);
    const bool tablePax = ShowPaxFrom.Contains(spfTables);
    const int count = staged.RecordCount();
    int row = 0;
    FTemplateRow = -1;
    FStagedRow = 0;
    for (staged.First(); !staged.Eof(); staged.Next(), ++FStagedRow) {
        const int reference = number("ReferenceNumber");
        const int guest = number("GuestNumber");
        const int logType = number("LogType");
        const int status = number("Status");
        const bool head = guest <= 0;
        TellProgress(++row, count);
        // A cancellation of a cancelled reservation takes its figures out.
        const int sign = (status == rsCancelled || status == rsNoShow) && logType == fustDestroyed ? -1 : 1;
        FBuilding = true;
        FRow = QVariantList(FieldCount());
        FillRoomListRow();
        // Must follow FillRoomListRow: it replaces dates, times, days and price in the same buffer
        // with those this list shows.
        FillNewChangedRow();
        FBuilding = false;
        const std::pair<int, int> key{reference, logType};
        auto at = mergedAt.constFind(key);
        // The first entry of a reservation and kind fixes the guest and the created status, which
        // later entries do not change.
        if (at == mergedAt.constEnd()) {
            at = mergedAt.insert(key, int(merged.size()));
            TMerged added;
            added.Guest = guest;
            added.CreatedStatus = Staged("CreatedStatus");
            merged.push_back(added);
        }
        TMerged& target = merged[size_t(*at)];
        // The other values are the last entry's; the status a later entry
        // shows only while it is not yet in house.
        const QVariant shownStatus = target.Row.isEmpty() || status < rsInhouse
                                         ? FRow.at(FRowFields.Index(*this, "BookingStatus"))
                                         : target.Row.at(FRowFields.Index(*this, "BookingStatus"));
        // The whole row is taken over from the later entry, and then the three values that do not
        // follow it are put back.
        target.Row = FRow;
        target.Row[FRowFields.Index(*this, "BookingStatus")] = shownStatus;
        target.Row[FRowFields.Index(*this, "GuestNumber")] = target.Guest;
        target.Row[FRowFields.Index(*this, "CreatedStatus")] = target.CreatedStatus;
        TContribution& sum = head ? target.Head : target.Persons;
        target.HeadIn = target.HeadIn || head;
        const int line = number("LineNumber");
        // The room line (a head's) once; the stay, its amount and its halls once.
        if (head && line > 0 && !counted.contains({key, {0, line}})) {
            // Noted per line, as a reservation with two room lines counts both, while a second log
            // entry of the same line adds nothing.
            counted.insert({key, {0, line}});
            const int rooms = number("SpecNumberOfRooms");
            sum.Rooms += sign * rooms;
            if (roomPax) {
                // A line states its persons per room: 3 rooms with 2 adults add 3 rooms and 6
                // adults, and as a cancellation -3 and -6.
                sum.Adults += sign * rooms * number("SpecAdults");
                sum.Children1 += sign * rooms * number("SpecChildren1");
                sum.Children2 += sign * rooms * number("SpecChildren2");
            }
        }
        // A further entry of the same guest has already updated the row's values above; its stay
        // must not be summed again.
        if (counted.contains({key, {guest, -1}}))
            continue;
        counted.insert({key, {guest, -1}});
        // A person adds one room and its own pax. For a head, rooms and pax have been counted by
        // line above.
        if (!head) {
            sum.Rooms += sign;
            if (roomPax) {
                sum.Adults += sign * number("Adults");
                sum.Children1 += sign * number("Children1");
                sum.Children2 += sign * number("Children2");
            }
        }
        for (const auto& [on, kind] : {std::pair{hallPax, "Halls"}, std::pair{tablePax, "Tables"}}) {
            if (!on)
                continue;
            // The columns are named by a common part and the kind, such as "AdultsHalls" or
            // "Children1Tables". They are read once per guest, unlike the room pax of a head,
            // which come per line.
            const QString name = QLatin1String(kind);
            sum.Adults += sign * staged.FieldByName(QStringLiteral("Adults") + name).toInt();
            sum.Children1 += sign * staged.FieldByName(QStringLiteral("Children1") + name).toInt();
            sum.Children2 += sign * staged.FieldByName(QStringLiteral("Children2") + name).toInt();
        }
        const QDate arrival = StoredDate(Staged("ArrivalDate").toString().trimmed());
        const QDate departure = StoredDate(Staged("DepartureDate").toString().trimmed());
        if (arrival.isValid() && departure.isValid())
            sum.Days += int(arrival.daysTo(departure));
        // A head's entry brings the sum of the whole reservation, a person's just its own total. A
        // guest without an entry in the map adds zero.
        sum.Total += (head ? reservationTotals.value(reference) : totals.value({reference, guest})) * sign;
    }
    // With one entry of a head, the head's figures stand for the reservation. Adding the persons'
    // figures would count the same rooms and amounts twice.
    for (TMerged& one : merged) {
        const TContribution& sum = one.HeadIn ? one.Head : one.Persons;
        const auto put = [&](const char* AName, const QVariant& AValue) {
            one.Row[FRowFields.Index(*this, AName)] = AValue;
        };
        put("NumberOfRooms", sum.Rooms);
        put("Adults", sum.Adults);
        put("Children1", sum.Children1);
        put("Children2", sum.Children2);
        put("NumberOfDay", sum.Days);
        // The factor and the division by a thousand are applied to the finished sum, so rounding
        // cannot add up over the entries.
        put("TotalPrice", QVariant::fromValue(ListAmount(QVariant::fromValue(sum.Total), VATFactor, FAmountIn1000)));
        LoadRow(one.Row);
    }
    SetIndexName(index);
    First();
}

// Puts the log entry's values into the buffer and replaces what FillRoomListRow has set for a
// plain room list. It needs that method to have run on the same staged row, as it goes on from the
// product and price found there.
void TMemQueryTable::FillNewChangedRow()
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    const bool head = Staged("GuestNumber").toInt() <= 0;
    // The rows carry the day after the from date, as the other lists of one day.
    set("DateStamp", FromDate.date().addDays(1).toString(QStringLiteral("yyyyMMdd")));
    // The two stamps serve different fields: LogStamp gives the date shown and LogCreated the
    // time.
    const QDateTime logged = StagedDateTime(Staged("LogStamp"));
    const QDateTime made = StagedDateTime(Staged("LogCreated"));
    set("LogNote", text("LogNote"));
    set("LoggedBy", text("LoggedBy"));
    set("LogDate", logged.isValid() ? logged.date().toString(QStringLiteral("yyyyMMdd")) : QString());
    set("LogTime", made.isValid() ? made.time().toString(QStringLiteral("HH:mm")) : QString());
    const QDateTime created = StagedDateTime(Staged("ResCreated"));
    set("Created", created.isValid() ? created.date().toString(QStringLiteral("yyyyMMdd")) : QString());
    set("LogType", Staged("LogType").toInt());
    set("MaxFollowPage", text("MaxFollowPage"));
    // The whole reservation's stay, with the row's own times.
    const QString arrival = text("TotalArrivalDate"), departure = text("TotalDepartureDate");
    const QString arrivalTime = text("ArrivalTime"), departureTime = text("DepartureTime");
    set("ArrivalDate", arrival);
    set("DepartureDate", departure);
    set("ArrivalTime", arrivalTime);
    set("DepartureTime", departureTime);
    // Built directly and not through StayDateTimes, so the pair kept there for the row's own stay
    // is left as it is.
    const QDateTime from = StoredDateTime(arrival, arrivalTime), to = StoredDateTime(departure, departureTime);
    set("ArrivalDateTime", from.isValid() ? QVariant(from) : QVariant());
    set("DepartureDateTime", to.isValid() ? QVariant(to) : QVariant());
    set("Days", from.isValid() && to.isValid() ? int(from.date().daysTo(to.date())) : 0);
    // The first price period's product; a reservation without rooms shows its hall's.
    SetDayProduct(from.date());
    // The product of a reservation that has no room line is empty at this point. The hall's is
    // asked for just when halls or tables play a part in the list.
    if (FRow.at(FRowFields.Index(*this, "Product")).toString().isEmpty()
        && (ShowPaxFrom.Contains(spfHalls) || ShowPaxFrom.Contains(spfTables) || !FFullInclude))
        set("Product", text("ConferenceProduct"));
    // A head's price is taken anew from its line and so needs the VAT factor. A person's price in
    // the buffer already has it, hence the factor of 1, which leaves just the division by a
    // thousand to do.
    if (head) {
        if (!PaysForNobody())
            set("Price", QVariant::fromValue(ListAmount(Staged("SpecPrice"), VATFactor, FAmountIn1000)));
    } else if (ShowPrices)
        set("Price", QVariant::fromValue(
                         ListAmount(FRow.at(FRowFields.Index(*this, "Price")), TCurrency::FromInt(1), FAmountIn1000)));
}

// Gives each reservation number once, in no particular order. The staged cursor is at its end
// afterwards, so a caller must go to First() before reading rows.
QList<int> TMemQueryTable::StagedReferences()
{
    QSet<int> references;
    TMemQueryTableFX& staged = *QReservations;
    for (staged.First(); !staged.Eof(); staged.Next())
        references.insert(staged.FieldByName(QStringLiteral("ReferenceNumber")).toInt());
    return references.values();
}

void TMemQueryTable::ReadBalances()
{
    FBalances = TMemQueryTableFX::Balances(StagedReferences());
}

// Chooses the product and price of the period in force on the row's day. It goes through the
// periods in order, each one that has begun overwriting the one before. Arriving on the 10th, with
// period 2 from day 3 and period 3 from day 6, the 13th is day 4 and shows period 2. DayPrice
// reads the row's dates from the buffer, so they must be there already.
void TMemQueryTable::SetDayProduct(const QDate& AArrival)
{
    // The columns of periods 1 to 4.
    static const char* const kProducts[] = {"SpecProduct", "SpecProduct2", "SpecProduct3", "SpecProduct4"};
    static const char* const kLinePrices[] = {"SpecPrice1", "SpecPrice2", "SpecPrice3", "SpecPrice4"};
    static const char* const kPrices[] = {"Price1", "Price2", "Price3", "Price4"};
    // Period 1 has no start day of its own. The empty first entry is never read, as the loop over
    // these arrays begins with period 2.
    static const char* const kLineDays[] = {nullptr, "SpecDay2", "SpecDay3", "SpecDay4"};
    static const char* const kDays[] = {nullptr, "Day2", "Day3", "Day4"};
    static const char* const kProductNumbers[] = {"SpecProductNumber", "SpecProductNumber2", "SpecProductNumber3",
                                                  "SpecProductNumber4"};
    const bool head = Staged("GuestNumber").toInt() <= 0;
    // A person paying for nobody shows the line's product and no price of a period.
    if (!head && PaysForNobody()) {
        Put("Product", Staged("SpecProduct").toString().trimmed());
        return;
    }
    // When the period's price is neither overwritten nor worked out per day, just the product
    // changes and the price already in the row stays. Prices put here carry the VAT factor but are
    // not yet in thousands.
    const auto apply = [&](int APeriod) {
        const int k = APeriod - 1;
        Put("Product", Staged(kProducts[k]).toString().trimmed());
        if (!ShowPrices)
            return;
        // An overwritten price of the period is shown as it stands; in a list
        // per day another is the product's price of the day.
        if (Staged(head ? kLineOverwritten[k] : kOverwritten[k]).toBool())
            Put("Price", QVariant::fromValue(ListAmount(Staged(head ? kLinePrices[k] : kPrices[k]), VATFactor, false)));
        else if (PagePerDay && CalcProductPrice)
            Put("Price", QVariant::fromValue(ListAmount(
                             QVariant::fromValue(DayPrice(APeriod == 1 && !head ? Staged("ProductNumber").toInt()
                                                                                : Staged(kProductNumbers[k]).toInt())),
                             VATFactor, false)));
    };
    // Day 1 is the arrival day; a list not per day shows the first period.
    const int dayNumber = FCurrentDate.isValid() && AArrival.isValid() ? int(AArrival.daysTo(FCurrentDate)) + 1 : 1;
    // Period 1 is the ground on which later periods write, so the row has a product even when no
    // other period is in use.
    apply(1);
    for (int period = 2; period <= 4; ++period) {
        // A start day of 0 means that the period is not used. A person goes on to the next period
        // all the same, so a gap between its periods does no harm.
        const int start = Staged(head ? kLineDays[period - 1] : kDays[period - 1]).toInt();
        if (start <= 0 || dayNumber < start) {
            // Without period 2 begun a head looks no further.
            if (head && period == 2)
                break;
            continue;
        }
        apply(period);
    }
    // On the arrival day, or without a day at all, period 1 is applied last and so has the final
    // word over the others.
    if (!FCurrentDate.isValid() || FCurrentDate == AArrival)
        apply(1);
}

bool TMemQueryTable::PaysForNobody()
{
    // Counts only with the setting for payment per person on. A null in the columns reads as 0 and
    // so means that the person does not pay.
    return UsePayAdults && Staged("PaysAdults").toInt() < 1 && Staged("PaysChildren1").toInt() < 1
           && Staged("PaysChildren2").toInt() < 1;
}

// Gives the hotel's identification number and name for a staged hotel number and keeps the pair
// for the next rows of that hotel. The number is -1 when the setting holds none, and the name is
// empty when no hotel customer was found.
std::pair<int, QString> TMemQueryTable::RoomListHotel(int AStagedHotel)
{
    auto known = FRoomHotels.constFind(AStagedHotel);
    if (known != FRoomHotels.constEnd())
        return *known;
    // Only a multi-property installation names the row's hotel customer.
    int customer = -1;
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS && AStagedHotel >= 0
        && !TCustomerFX::GetCustomerNumberFromHotelNumber(AStagedHotel, customer))
        customer = -1;
    bool isNumber = false;
    const int hotelId = THotelSetupTX::Setting(hsHotelIdentificationNumber, customer).trimmed().toInt(&isNumber);
    const QString name = customer >= 0 ? TCustomerFX::GetHotelNameFromHotelNumber(AStagedHotel) : QString();
    return *FRoomHotels.insert(AStagedHotel, {isNumber ? hotelId : -1, name});
}

// Gives the product's price on the row's day, or zero where that price does not apply. The day and
// the stay are read from the buffer and not from the staged row, so DateStamp and the row's dates
// must have been put before SetDayProduct is called.
TCurrency TMemQueryTable::DayPrice(int AProductNumber)
{
    // Only a price not set by hand is the product's, and a person's only on a
    // day of its stay.
    const int guest = Staged("GuestNumber").toInt();
    // Kept as texts of the form "yyyyMMdd", which compare in the order of the days; the check
    // below needs no conversion.
    const QString day = FRow.at(FRowFields.Index(*this, "DateStamp")).toString();
    const QString arrival = FRow.at(FRowFields.Index(*this, "ArrivalDate")).toString();
    const QString departure = FRow.at(FRowFields.Index(*this, "DepartureDate")).toString();
    if (guest == 0 ? Staged("SpecPriceOverwritten").toBool()
                   : Staged("PriceOverwritten").toBool() || day < arrival || day > departure)
        return TCurrency();
    TDayPriceKey key;
    key.Product = AProductNumber;
    key.RoomType = Staged("BookedTypeNumber").toInt();
    key.Arrival = StoredDate(arrival);
    key.Departure = StoredDate(departure);
    // A person is priced by what it pays for, a head by the persons of its row.
    key.Adults = Staged(guest != 0 ? "PaysAdults" : "Adults").toInt();
    key.Children1 = Staged(guest != 0 ? "PaysChildren1" : "Children1").toInt();
    key.Children2 = Staged(guest != 0 ? "PaysChildren2" : "Children2").toInt();
    // The days of one stay, product, room type and persons are read at once.
    auto found = FDayPrices.find(key);
    if (found == FDayPrices.end())
        found = FDayPrices.insert(key, TMemQueryTableFX::ProductDayPrices(key.Product, key.Arrival, key.Departure,
                                                                          key.RoomType, key.Adults, key.Children1,
                                                                          key.Children2));
    // A day without an entry gives a default amount, which is zero.
    return found->value(StoredDate(day));
}

// Finds a field's position by name once and then from the map, as the row code asks for the same
// names again and again. Positions hold for one set of fields, so the map must be emptied when
// another set can be in place. A negative answer for an unknown name is kept too.
int TMemQueryTable::TLiteralIndexes::Index(const TDataSet& ADataSet, const char* AName)
{
    const auto found = Indexes.constFind(AName);
    if (found != Indexes.constEnd())
        return *found;
    const int index = ADataSet.FieldIndex(QLatin1String(AName));
    Indexes.insert(AName, index);
    return index;
}

// Reads a column of the staged row the cursor is on, with a null turned into no value. The
// positions are those of the open statement, which is why OpenQueryData empties their map.
QVariant TMemQueryTable::Staged(const char* AName)
{
    const int index = FStagedColumns.Index(*QReservations, AName);
    if (index < 0)
        return QReservations->FieldByName(QLatin1String(AName)); // raises, naming the column
    return NullAsNone(QReservations->FieldValue(index));
}

// One way of writing for two targets: while FBuilding is on, the value goes into the buffer at the
// field's index, else into the dataset's current record. SetRowDates depends on this, as both the
// buffered lists and the name list call it.
void TMemQueryTable::Put(const char* AName, const QVariant& AValue)
{
    const int index = FRowFields.Index(*this, AName);
    if (index < 0)
        SetFieldByName(QLatin1String(AName), AValue); // raises, naming the field
    else if (FBuilding)
        FRow[index] = AValue;
    else
        SetFieldValue(index, AValue);
}

const TMemQueryTable::TRoomRowInputs& TMemQueryTable::RoomRowInputs()
{
    // Asked for several times per day of a row, by the check for a row already made and by
    // AddRoomListRow, so the columns are read once per staged row. The reference shows the next
    // row's values after the next staged row's first call.
    if (FInputsRow == FStagedRow)
        return FInputs;
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    TRoomRowInputs& in = FInputs;
    in.Guest = number("GuestNumber");
    const bool head = in.Guest <= 0;
    in.Line = number("LineNumber");
    in.Rooms = number("SpecNumberOfRooms");
    in.Reference = number("ReferenceNumber");
    // A head is judged by its line's product, a person by its own. The test for an empty set
    // spares the column read when no owner products are left out.
    in.OwnerProduct = !FOwnerProducts.isEmpty()
                      && FOwnerProducts.contains(number(head ? "SpecProductNumber" : "ProductNumber"));
    in.DayroomArrival = StoredDate(text(head ? "ArrivalDate" : "SpecArrivalDate"));
    in.DayroomDeparture = StoredDate(text(head ? "DepartureDate" : "SpecDepartureDate"));
    in.DayroomDepartureTime = text(head ? "DepartureTime" : "SpecDepartureTime");
    // Set after all values are in. If a column read raises, the half-filled inputs are not taken
    // for those of this row.
    FInputsRow = FStagedRow;
    return in;
}

// Loads one row of a room list. ADayIndex is the distance from FromDate and decides the stamp, the
// day's notes, the count of rooms and the key of the row; arrival and departure lists always pass
// 1. A stay on an owner product is left out before anything is noted for it.
void TMemQueryTable::AddRoomListRow(int ADayIndex)
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    const TRoomRowInputs& in = RoomRowInputs();
    const int guest = in.Guest;
    const bool head = guest <= 0;
    const int line = in.Line;
    const int rooms = in.Rooms;
    const int reference = in.Reference;
    // A stay booked on an owner product is left out.
    if (in.OwnerProduct)
        return;
    // An in-house list not per day has one row per reservation row and line.
    FRowsMade.insert({{reference, guest}, {QueryType == qtInHouse && !PagePerDay ? 0 : ADayIndex, line}});
    // The row is filled in a buffer and loaded whole. The values of the staged
    // row that do not change from day to day are made once: the next day's row
    // of the same staged row starts from them.
    FBuilding = true;
    // Runs for the first day of a staged row. A stay of ten nights in a list per day is read once
    // in full, and nine more rows start from the template.
    if (FTemplateRow != FStagedRow) {
        FRow = QVariantList(FieldCount());
        FillRoomListRow();
        KeepTemplate();
        FTemplateRow = FStagedRow;
    }
    RowFromTemplate();
    // An arrival list's deposit: on the first row of the day of a head (its
    // other lines show none), on every row of a person.
    // Under a group separator a head with a name list shows none: the
    // separator shows the reservation's.
    if (QueryType == qtArrivalDate && includeDeposit && !Optimized) {
        // FGuestsOfDay needs no day in its key, as an arrival list has just one. A head with two
        // room lines shows the deposit on the first row and zero on the second, so a sum over the
        // column counts it once.
        const bool firstOfDay = !FGuestsOfDay.contains({reference, guest});
        const bool separated = head && IncludeGroupSeperator && number("MaxGuestNumber") > 0;
        set("DepositAmount", QVariant::fromValue((!firstOfDay && head) || separated
                                                     ? TCurrency()
                                                     : TCurrency::VarToCurrencyDef(Staged("DepDiff"), TCurrency())));
        if (IncludeGroupSeperator)
            set("MainDepositAmount",
                QVariant::fromValue(ListAmount(Staged("MainDepDiff"), TCurrency::FromInt(1), FAmountIn1000)));
        FGuestsOfDay.insert({reference, guest});
    }
    if (IncludeYield && !Optimized) {
        // A day without notes puts nothing, and the fields then stay empty, because the row was
        // started afresh from the template.
        const auto notes = FDayNotes.constFind(FromDate.date().addDays(ADayIndex));
        if (notes != FDayNotes.constEnd()) {
            set("DaySalesNote", notes->first);
            set("DayActivityNote", notes->second);
        }
    }
    // A room line's rooms count once on the day.
    set("NumberOfRooms", FCountedLines.contains({ADayIndex, line}) ? 0 : rooms);
    // A line of 3 rooms with several rows on one day shows 3 on the first and 0 on the others. The
    // day's sum over the column is then right, and the next day counts the line anew.
    FCountedLines.insert({ADayIndex, line});
    set("DateStamp", size_t(ADayIndex) < FRoomDays.size()
                         ? FRoomDays[size_t(ADayIndex)]
                         : QVariant(FromDate.date().addDays(ADayIndex).toString(QStringLiteral("yyyyMMdd"))));
    // A day room: left on its day after the day-room time, before the system date.
    const QDate dayOut = in.DayroomArrival.addDays(ADayIndex);
    set("Dayroom", dayOut.isValid() && dayOut == in.DayroomDeparture && dayOut < FSystemDate
                       && FDayRoomLaterThanText < in.DayroomDepartureTime);
    // FLastDates holds the stay that SetRowDates worked out when the template of this staged row
    // was filled. No other stay is asked for between the days of one row, so its arrival is still
    // the right one.
    SetDayProduct(FLastDates.first.date());
    // A person paying for nobody keeps no price at all.
    if (ShowPrices && (head || !PaysForNobody()))
        set("Price", QVariant::fromValue(
                         ListAmount(FRow.at(FRowFields.Index(*this, "Price")), TCurrency::FromInt(1), FAmountIn1000)));
    // Comes after SetDayProduct, which has put the product of a period: a departure list shows its
    // own column in that place.
    if (QueryType == qtDepartureDate)
        set("Product", text("DepartureProduct"));
    FBuilding = false;
    LoadRow(FRow);
}

// Fills in the values of a room row that do not depend on the day, for AddRoomListRow as part of
// the template and for ReadDataNewChanged as the ground of a merged row. Buffering must be on. The
// optional groups follow the same switches as the criteria, since Staged raises on a column that
// the query lacks.
void TMemQueryTable::FillRoomListRow()
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    const int guest = number("GuestNumber");
    const bool head = guest <= 0;
    const int reference = number("ReferenceNumber");
    const int rooms = number("SpecNumberOfRooms");
    set("LineNumber", number("LineNumber"));
    set("ReferenceNumber", reference);
    set("GuestNumber", guest);
    // For a head these are its room line's dates where the line has them, so Days counts the
    // nights of the line. NumberOfDay further down counts those of the row's own stay.
    const auto [arrival, departure] = SetRowDates(head);
    set("Days", arrival.isValid() && departure.isValid() ? int(arrival.date().daysTo(departure.date())) : 0);
    set("Adults", number("Adults"));
    set("Children1", number("Children1"));
    set("Children2", number("Children2"));
    set("BookingStatus", QString::number(number("Status")));
    // A head states its persons per room, so a line of 3 rooms for 2 adults and 1 child shows a
    // pax of 9.
    const int pax = head ? number("SpecAdults") + number("SpecChildren1") + number("SpecChildren2")
                         : number("Adults") + number("Children1") + number("Children2");
    set("Pax", pax * rooms);
    set("SplitBill", number("SplitBill"));
    set("SegmentsNumber", number("SegmentsNumber"));
    set("GuestTypeNumber", number("GuestTypeNumber"));
    set("PointOfSaleNumber", number("PointOfSaleNumber"));
    set("DepositAmount", QVariant::fromValue(TCurrency()));
    if (IncludeNotes)
        for (const char* note : {"ReceptionNote", "ArrangementNote", "SalesNote"})
            set(note, text(note));
    // An optimized list shows the room types alone (with GetTheRoomTypes).
    if (!Optimized || GetTheRoomTypes) {
        set("RoomTypeBooked", text(head ? "SpecBookedType" : "BookedType"));
        // The allocated room's type, else the booked one.
        const bool allocated = !text("AllocatedType").isEmpty();
        set("RoomType", text(allocated ? "AllocatedType" : head ? "SpecBookedType" : "BookedType"));
        set("RoomTypeId", number(allocated ? "AllocatedRoomTypeNumber" : "SpecBookedRoomTypeNumber"));
        set("RoomTypeText", text(allocated ? "AllocatedTypeText" : "BookedTypeText"));
        set("RoomTypeMaxPax", number(allocated ? "AllocatedMaxPax" : "BookedMaxPax"));
        set("RoomTypeDefaultPax", number(allocated ? "AllocatedDefaultPax" : "BookedDefaultPax"));
    }
    // These columns have the same name in the query and in the row, so one name serves for reading
    // and writing.
    for (const char* column :
         {"MethodOfPaymentText", "GuestTitle", "SalesPersonUserIdCode", "CountryName", "ISO2", "CountryCode1",
          "CurrencyCode", "PurposeText", "MarketSegment", "ExternalAccommodationType", "PointOfSale"})
        set(column, text(column));
    for (const char* column : {"ParentRoomTypeNumber", "CountryNumber", "GuestCustomerNumber", "ChangeOfBedSheets",
                               "GroupNumber", "GroupNumber2", "PurposeCodeNumber"})
        set(column, number(column));
    for (const auto& [on, column] :
         {std::pair{IncludeGroupName, "GroupName"}, std::pair{IncludeGroupCode, "GroupCode"}})
        if (on)
            set(column, text(column));
    if (IncludeGroupSortNumber)
        set("GroupSortNumber", number("GroupSortNumber"));
    set("CampaignCodeId", number("FK_CampaignCode"));
    set("GuestRoomDiscountValue",
        QVariant::fromValue(TCurrency::VarToCurrencyDef(Staged("GuestRoomDiscountValue"), TCurrency())));
    set("UserIdCode", FUserIdCode);
    set("OnlinePaymentId", text("OnlinePaymentId"));
    set("OnlineTransactionId", text("OnlineTransactionId"));
    const auto [hotelId, hotelName] = RoomListHotel(number("HotelNumber"));
    set("HotelNumber", hotelId);
    set("HotelName", hotelName);
    // The days of the row's own stay; a price of any period set by hand.
    const QDate ownArrival = StoredDate(text("ArrivalDate")), ownDeparture = StoredDate(text("DepartureDate"));
    set("NumberOfDay", ownArrival.isValid() && ownDeparture.isValid() ? int(ownArrival.daysTo(ownDeparture)) : 0);
    // One flag for all four periods: a price set by hand in the third alone is enough.
    bool overwritten = false;
    for (int period = 0; period < 4; ++period)
        overwritten = overwritten || Staged(head ? kLineOverwritten[period] : kOverwritten[period]).toBool();
    set("PriceOverwritten", overwritten);
    // A room and its sub-rooms (setting hsEnableRoomInRoom): the room on top
    // by its shown number, a sub-room's own number; else 0 and -1.
    if (!NCCReport) {
        // A sub-room shown as 12 inside room 10 gets 10 as master and 12 as its own number; room
        // 10 itself gets 10 and -1. Both thus group under 10, with the room ahead of its parts.
        const bool sub = EnableSubRooms && number("SpecParentRoomNumber") > 0;
        set("MasterRoomNumber", !EnableSubRooms ? 0 : sub ? number("SpecParentShownNumber") : number("SpecRoomNumber"));
        set("SubRoomNumber", sub ? number("SpecRoomNumber") : -1);
    }
    if (!Optimized)
        FillRoomListRowInFull(reference, guest);
    // Follows the full part on purpose, as it may replace the price put there with zero.
    if (IncludeAdditionalResInfo)
        FillAdditionalInfo();
    if (IncludeBravikaInfo)
        FillMemberInfo(reference, guest);
    if (IncludeBWRInfo) {
        for (const char* column : {"BWR_CustomerID", "BWR_Program", "BWR_Tier"})
            set(column, text(column));
        set("BWR_Points", number("BWR_Points"));
        // A null status shows as empty text. Without the check it would read as 0 and show the
        // text of that status.
        const QVariant status = Staged("BWR_Status");
        set("BWR_Status", status.isNull() ? QString() : TCustomerTexts::LoyaltyMemberStatus(status.toInt()));
        for (const auto& [field, column] :
             {std::pair{"CRSConfirmationNumber", "CRSConfNumber"}, std::pair{"CRSLegNumber", "CRSLegNo"},
              std::pair{"CRSCancellationNumber", "CRSCancellationNo"}})
            set(field, text(column));
    }
}

// Adds names, prices, room, allotment and balance, which an optimized list goes without. It is
// called from FillRoomListRow and writes to the same buffer.
void TMemQueryTable::FillRoomListRowInFull(int AReference, int AGuest)
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto number = [&](const char* AName) { return Staged(AName).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    const auto amount = [&](const char* AName, const TCurrency& AFactor, bool AThousands) {
        return QVariant::fromValue(ListAmount(Staged(AName), AFactor, AThousands));
    };
    const bool head = AGuest <= 0;
    const int reference = AReference;
    if (ShowPrices) {
        // In thousands once the day's product and price are chosen; a person
        // paying for nobody has none.
        if (head || !PaysForNobody())
            set("Price", amount(head ? "SpecPrice" : "Price", VATFactor, false));
        set("TotalPrice", amount(head ? "SpecTotalPrice" : "TotalPrice", VATFactor, FAmountIn1000));
    }
    set("TagNumber", head ? 1 : 2);
    // The agency stands in for a missing company here; FillMemberInfo puts the company's name
    // alone into a field of its own.
    const QString company = text("CompanyName");
    set("Company", company.isEmpty() ? text("AgencyName") : company);
    set("Agency", text("AgencyName"));
    const QString first = text("FirstName");
    const QString last = text("LastName");
    QString fullName = FullNameOf(first, last);
    // Under a group separator the rows of a reservation with a name list are
    // marked and carry the head's name (and the reservation, to keep two
    // groups of one name apart).
    if (IncludeGroupSeperator) {
        const QString arrName = text("ArrName");
        set("ArrName", arrName);
        set("UnikArrName", (arrName + QString::number(reference)).trimmed());
        // The mark is added to the printed name just before it is put. The name to sort by is
        // built from first and last name and stays without it.
        if (number("MaxGuestNumber") > 0)
            fullName = QStringLiteral("- ") + fullName;
    }
    set("FullName", fullName);
    set("NameToPrint", fullName);
    // Only what stands before the first slash is used for sorting, so "A/B" sorts as "A". With
    // SwitchFullName the last name is used whole, after the first name.
    const QString sortLast = last.section(QLatin1Char('/'), 0, 0);
    set("SortNameToPrint", first.isEmpty()  ? sortLast
                           : SwitchFullName ? first + QLatin1Char(' ') + last
                                            : sortLast + QStringLiteral(", ") + first);
    set("NameList", number("MaxGuestNumber") > 0);
    const QString roomName = text("SpecRoomName");
    const QString roomNumber = text("SpecRoomNumber");
    set("RoomNumber", ShowRoomName && !roomName.isEmpty() ? roomName : roomNumber);
    set("RoomName", roomName);
    set("RoomNumberSort", roomNumber.toInt());
    set("RoomNumberId", number("SpecRoomNumberID"));
    set("CountryCode", text("CountryCode"));
    // The floor is the room number without its last two digits: 312 gives 3 and 1204 gives 12. A
    // room number that is no number gives 0.
    if (GroupByRoomFloorNumber)
        set("RoomFloorNumber", roomNumber.toInt() / 100);
    if (AddCreatedDate) {
        const QDateTime created = StagedDateTime(Staged("ResCreateDate"));
        set("Created", created.isValid() ? created.date().toString(QStringLiteral("yyyyMMdd")) : QString());
    }
    // The alternative number's day, month and year ("ddmmyy..."); its year
    // sorts this year's and earlier (999) before later ones (888).
    const QString altResNo = text("AltResNo");
    // Reads two digits at a position and gives -1 unless both are there: "150324" gives 15, 3 and
    // 24. With a system date in 2024 the year 24 sorts as 999 and 25 as 888; without a year the
    // sort value is -1.
    const auto part = [&](int AFrom) {
        const QString two = altResNo.mid(AFrom, 2);
        return two.size() == 2 && two.at(0).isDigit() && two.at(1).isDigit() ? two.toInt() : -1;
    };
    set("dd", part(0));
    set("mm", part(2));
    set("yy", part(4));
    set("Sort", part(4) < 0 ? -1 : part(4) <= FSystemDate.year() % 100 ? 999 : 888);
    set("AltResNo", altResNo);
    set("CreditMax", QVariant::fromValue(TCurrency::VarToCurrencyDef(Staged("CreditMax"), TCurrency())));
    set("AllotmentName", text("AllotmentName"));
    set("ReservationType", QString::number(number("ReservationType")));
    set("MethodOfPayment", number("MethodOfPayment"));
    set("GuestType", text("GuestType"));
    // Set just when rooms were asked for by number. "NONE" has become "-1" in the property by now
    // and counts as such a request.
    if (!SpecifyRoomNumbers.trimmed().isEmpty())
        set("GroupByRoomNumber", roomNumber);
    // The map is filled under the same condition in ReadDataRooms. A guest without an entry shows
    // zero.
    if (QueryType == qtDepartureDate && !includeDeposit && CalcProductPrice)
        set("Saldo", QVariant::fromValue(ListAmount(QVariant::fromValue(FBalances.value({reference, AGuest})),
                                                    VATFactor, FAmountIn1000)));
}

void TMemQueryTable::FillAdditionalInfo()
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    // Puts a zero where no price is shown, so the field holds an amount and not an empty value.
    if (!ShowPrices && !IncludeBravikaInfo)
        set("Price", QVariant::fromValue(TCurrency()));
    set("PassportNumber", text("PassportNumber"));
    if (IncludeFlagText) {
        // The flags that are set, each once, between commas.
        QStringList flags;
        // The flags go into their own fields too, empty or not. With the first and third set, the
        // joined text holds those two and one comma.
        for (const char* flag : {"GuestFlagA", "GuestFlagB", "GuestFlagC", "GuestFlagD"}) {
            const QString value = text(flag);
            set(flag, value);
            if (!value.isEmpty())
                flags << value;
        }
        set("GuestFlagText", flags.join(QStringLiteral(", ")));
    }
    // An address's lines joined by blanks, the empty ones left out.
    const auto lines = [&](const char* const(&ALines)[3]) {
        QString joined = text(ALines[0]);
        for (int i = 1; i < 3; ++i)
            if (!text(ALines[i]).isEmpty())
                joined += QLatin1Char(' ') + text(ALines[i]);
        return joined;
    };
    static const char* const kGuestLines[3] = {"GuestAddress1", "GuestAddress2", "GuestAddress3"};
    static const char* const kCompanyLines[3] = {"CompanyAddress1", "CompanyAddress2", "CompanyAddress3"};
    const QString address = lines(kGuestLines);
    set("GuestAddress", address);
    // The address, then the zip code and city, each part only when there is one.
    QStringList complete;
    // The trimming allows for a zip code without a city and the reverse. An address "Road 1" with
    // "1000" and "Town" gives "Road 1, 1000 Town", and with neither just "Road 1".
    for (const QString& part : {address, (text("GuestZip") + QLatin1Char(' ') + text("GuestCity")).trimmed()})
        if (!part.isEmpty())
            complete << part;
    set("GuestAddressComplete", complete.join(QStringLiteral(", ")));
    set("CompanyAddress", lines(kCompanyLines));
    for (const char* column :
         {"GuestFirstName", "GuestLastName", "GuestAddress1", "GuestAddress2", "GuestAddress3", "GuestZip", "GuestCity",
          "GuestPhone", "GuestCell", "GuestEmail", "CompanyAddress1", "CompanyAddress2", "CompanyAddress3",
          "CompanyZip", "CompanyCity", "CompanyPhone", "CompanyEmail", "CompanyFax"})
        set(column, text(column));
    set("MethodOfPaymentTypeNumber", Staged("MethodOfPaymentTypeNumber").toInt());
    set("InvoiceBillNumber", Staged("InvoiceBillNumber").toInt());
}

// Relies on FExtras, which the reading methods fill before their loops under the same switch. A
// guest without extras adds zero to its total.
void TMemQueryTable::FillMemberInfo(int AReference, int AGuest)
{
    const auto text = [&](const char* AName) { return Staged(AName).toString().trimmed(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { Put(AName, AValue); };
    set("MemberCardNumber", text("MemberCardNumber"));
    // The row's own total, not scaled, and its extras times the factor.
    const TCurrency extras = TCurrency::VarToCurrencyDef(Staged("TotalPrice"), TCurrency())
                             + ListAmount(QVariant::fromValue(FExtras.value({AReference, AGuest})), VATFactor, false);
    set("TotalPriceInclExtras",
        QVariant::fromValue(ListAmount(QVariant::fromValue(extras), TCurrency::FromInt(1), FAmountIn1000)));
    set("ProductTypeText", text("ProductTypeText"));
    set("ProductSubTypeText", text("ProductSubTypeText"));
    set("AgentDebtorNumber", QString::number(Staged("AgentExternDebitorNumber").toInt()));
    set("Agent", text("AgentName"));
    set("RealCompany", text("CompanyName"));
    set("AgentMemberCardNumber", text("AgentMemberCardNumber"));
    const QVariant created = Staged("ReservationCreateDate");
    // A null date leaves the field without a value.
    if (!created.isNull())
        set("ReservationCreateDate", created.toDateTime());
    set("CancellationPercent",
        QVariant::fromValue(TCurrency::VarToCurrencyDef(Staged("CancellationPercent"), TCurrency())));
    for (const char* column : {"CompanyCustomerNumber", "AgencyCustomerNumber", "AgentCustomerNumber"})
        set(column, Staged(column).toInt());
    for (const char* column : {"AgentPhone", "AgentAttentionName", "CompanyAttentionName"})
        set(column, text(column));
}

// Turns the properties into the criteria of a name list. Unlike the other lists it takes the
// products, hotels and reservations alone as lists of numbers.
void TMemQueryTable::InitializeQuery()
{
    TNameListCriteria criteria;
    // Every list is read before anything runs: a bad one stops the list here.
    criteria.ReferenceNumbers = NumberList(QStringLiteral("ReferenceNumberStr"), ReferenceNumberStr);
    criteria.Products = NumberList(QStringLiteral("Products"), Products);
    // In a multi-property installation a list with neither reservation nor hotel given asks for
    // "-1". The property itself is changed, so it reads "-1" after the run.
    if (ReferenceNumberStr.trimmed().isEmpty() && HotelNumbers.trimmed().isEmpty()
        && TCentralOfficeSMX::CentralBookingType() == cotMPMS)
        HotelNumbers = QStringLiteral("-1");
    criteria.HotelNumbers = NumberList(QStringLiteral("HotelNumbers"), HotelNumbers);
    SelectBy(criteria);
    criteria.PerDay = PerDay;
    criteria.GroupByHotel = GroupByHotel;
    criteria.DayRoomLaterThan = FDayRoomLaterThan.isValid() ? FDayRoomLaterThan.toString(QStringLiteral("HH:mm"))
                                                            : QString();
    criteria.IncludeNotes = IncludeNotes;
    criteria.IncludeNameAutoGenerated = IncludeNameAutoGenerated;
    criteria.OwnerRule = int(ReportOwnerReservation);
    criteria.MixedResources = THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0);
    // Made anew for each run, on the read state of the moment: a dataset kept
    // from receipt to receipt holds no state of an earlier connection.
    QReservations = std::make_unique<TMemQueryTableFX>();
    QReservations->InitializeQuery(criteria);
}

void TMemQueryTable::OpenQueryData()
{
    // Opening runs the statement and holds every result row in memory; the row
    // code reads only those.
    QReservations->Close();
    QReservations->Open();
    // The column positions belong to the statement opened before. Left in place, they could make
    // Staged read a wrong column of the new one.
    FStagedColumns.Indexes.clear();
}

void TMemQueryTable::TellProgress(int ARow, int ACount) const
{
    // Reported in rounded percent: row 2 of 3 gives 67. Nothing is called without a handler, and
    // the check of the count guards the division.
    if (Progress && ACount > 0)
        Progress(int(std::lround(100.0 * ARow / ACount)));
}

// Goes through the staged rows and adds those that the room limits and the name list rules let
// through. This method writes each row straight to the dataset, without the buffer and template of
// the other lists.
void TMemQueryTable::ReadDataNameList()
{
    // The caller's order is set again once the rows are in: kept while
    // appending, it would sort the rows again after every row.
    const QString index = IndexName();
    SetIndexName(QString());
    EmptyDataSet();
    // AddNameListRow compares each line with the one before it, so a new run must not start from
    // the last line of an earlier one.
    fLastLineNumber = 0;
    TMemQueryTableFX& staged = *QReservations;
    const int count = staged.RecordCount();
    int row = 0;
    for (staged.First(); !staged.Eof(); staged.Next()) {
        const int guest = staged.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const int groupRooms = staged.FieldByName(QStringLiteral("GroupRooms")).toInt();
        const int maxGuest = staged.FieldByName(QStringLiteral("MaxGuestNumber")).toInt();
        bool wanted = false;
        // For named reservations just the persons are listed, and the room limits do not count.
        // Otherwise MaxRooms is the first size left out: 5 and 10 let groups of 5 to 9 rooms
        // through. With that limit set, rows of heads and reservations without a name list are
        // dropped; without it, ShowWithOutNameList decides on the latter.
        if (!ReferenceNumberStr.trimmed().isEmpty())
            wanted = guest > 0;
        else if (MaxRooms <= 0)
            wanted = groupRooms >= MinRooms && (maxGuest != 0 || ShowWithOutNameList);
        else
            wanted = groupRooms >= MinRooms && groupRooms < MaxRooms && groupRooms != 0 && guest != 0 && maxGuest != 0;
        if (wanted)
            AddNameListRow();
        TellProgress(++row, count);
    }
    SetIndexName(index);
    First();
}

QString TMemQueryTable::FullNameOf(const QString& AFirst, const QString& ALast) const
{
    // An empty first name gives the last name alone, with no stray comma or blank.
    return AFirst.isEmpty() ? ALast
           : SwitchFullName ? AFirst + QLatin1Char(' ') + ALast
                            : ALast + QStringLiteral(", ") + AFirst;
}

// Takes arrival date, arrival time, departure date and departure time, in this order, and must get
// all four. The reference shows the stay of the latest call, so a caller that needs it longer
// copies it.
const std::pair<QDateTime, QDateTime>& TMemQueryTable::StayDateTimes(const QStringList& ATexts)
{
    // A local date-time costs a look at the time zone: the texts of the last
    // call (a staged row day after day, the next line of the same stay) are
    // not made again.
    if (ATexts != FLastDateTexts) {
        FLastDateTexts = ATexts;
        FLastDates = {StoredDateTime(ATexts[0], ATexts[1]), StoredDateTime(ATexts[2], ATexts[3])};
    }
    return FLastDates;
}

void TMemQueryTable::KeepTemplate()
{
    // Keeps the row together with the positions that have a value. A wide row has many empty
    // fields, and RowFromTemplate then copies just the filled ones.
    FTemplate = FRow;
    FTemplateFilled.clear();
    for (qsizetype i = 0; i < FTemplate.size(); ++i)
        if (FTemplate.at(i).isValid())
            FTemplateFilled.push_back(int(i));
}

void TMemQueryTable::RowFromTemplate()
{
    // A fresh row and not the last one changed, so a value set on one day alone, such as a day's
    // sales note, cannot appear on the next.
    QVariantList row(FTemplate.size());
    QVariant* values = row.data();
    // A QVariant() holds nothing to free: a filled field is made in its place
    // (an assignment would first clear it, as costly as the copy).
    for (const int index : FTemplateFilled)
        std::construct_at(values + index, FTemplate.at(index));
    FRow = std::move(row);
}

// Puts the row's dates and times and gives them back as date-times. It serves the buffered room
// lists as well as the name list, as Put chooses the target.
std::pair<QDateTime, QDateTime> TMemQueryTable::SetRowDates(bool AHead)
{
    // A head's dates and times are its room line's where the line has them.
    QStringList values;
    for (const auto& [name, lineName] :
         {std::pair{"ArrivalDate", "SpecArrivalDate"}, std::pair{"ArrivalTime", "SpecArrivalTime"},
          std::pair{"DepartureDate", "SpecDepartureDate"}, std::pair{"DepartureTime", "SpecDepartureTime"}}) {
        const QString lineValue = Staged(lineName).toString().trimmed();
        // Decided for each of the four values on its own: a head's line with dates but no times
        // shows its dates with the times of the reservation.
        values << (AHead && !lineValue.isEmpty() ? lineValue : Staged(name).toString().trimmed());
        Put(name, values.last());
    }
    const auto& [arrival, departure] = StayDateTimes(values);
    // A date-time that is not valid is put as no value, while the text fields above keep whatever
    // was stored.
    Put("ArrivalDateTime", arrival.isValid() ? QVariant(arrival) : QVariant());
    Put("DepartureDateTime", departure.isValid() ? QVariant(departure) : QVariant());
    return {arrival, departure};
}

// Adds one name list row between Append and Post. Buffering must be off, because SetRowDates
// writes through Put and would otherwise miss the appended record.
void TMemQueryTable::AddNameListRow()
{
    TMemQueryTableFX& s = *QReservations;
    const auto text = [&](const char* AName) {
        return NullAsNone(s.FieldByName(QLatin1String(AName))).toString().trimmed();
    };
    const auto number = [&](const char* AName) { return s.FieldByName(QLatin1String(AName)).toInt(); };
    const int guest = number("GuestNumber");
    const bool head = guest == 0;
    Append();
    SetFieldByName(QStringLiteral("SplitBill"), number("SplitBill"));
    SetFieldByName(QStringLiteral("ReferenceNumber"), number("ReferenceNumber"));
    SetFieldByName(QStringLiteral("GuestNumber"), guest);
    SetFieldByName(QStringLiteral("CountryCode"), text("CountryCode"));
    const QString arrName = text("ArrName");
    SetFieldByName(QStringLiteral("ArrName"), arrName);
    // The reservation's number makes the group's name unique, so two groups of the same name are
    // not taken for one.
    SetFieldByName(QStringLiteral("UnikArrName"), arrName + QString::number(number("ReferenceNumber")));
    const QString company = text("CompanyName");
    SetFieldByName(QStringLiteral("Company"), company.isEmpty() ? text("AgencyName") : company);
    const QString first = text("FirstName");
    const QString last = text("LastName");
    const QString fullName = FullNameOf(first, last);
    SetFieldByName(QStringLiteral("FullName"), fullName);
    // The notes are asked for by a switch, so a column may be absent. It is looked for first, and
    // a missing one leaves the field empty.
    for (const char* note : {"ReceptionNote", "ArrangementNote", "SalesNote"})
        if (s.FieldExists(QLatin1String(note)))
            SetFieldByName(QLatin1String(note), s.FieldByName(QLatin1String(note)));
    SetRowDates(head);
    SetFieldByName(QStringLiteral("BookingStatus"), QString::number(number("Status")));
    const int line = number("LineNumber");
    SetFieldByName(QStringLiteral("LineNumber"), line);
    // The days are those of the row's own stay, even for a head whose dates shown above come from
    // its room line.
    const QDate ownArrival = QDate::fromString(text("ArrivalDate"), QStringLiteral("yyyyMMdd"));
    const QDate ownDeparture = QDate::fromString(text("DepartureDate"), QStringLiteral("yyyyMMdd"));
    SetFieldByName(QStringLiteral("Days"),
                   ownArrival.isValid() && ownDeparture.isValid() ? int(ownArrival.daysTo(ownDeparture)) : 0);
    SetFieldByName(QStringLiteral("Product"), text("SpecProduct"));
    // A room line's rooms count once, on its first row.
    const int rooms = number("SpecNumberOfRooms");
    // Works because the rows of one line follow each other: a line of 3 rooms shows 3 on its first
    // row and 0 on the next. The starting value is 0, so a first row without a line number shows 0
    // rooms.
    SetFieldByName(QStringLiteral("NumberOfRooms"), line == fLastLineNumber ? 0 : rooms);
    fLastLineNumber = line;
    const QString allocated = text("AllocatedType");
    // The type of the room given goes first. Without one it is the type booked, a head's from its
    // line and a person's from its own booking.
    SetFieldByName(QStringLiteral("RoomType"), !allocated.isEmpty() ? allocated
                                               : head               ? text("SpecBookedType")
                                                                    : text("BookedType"));
    const QString roomName = text("SpecRoomName");
    const QString roomNumber = text("SpecRoomNumber");
    SetFieldByName(QStringLiteral("RoomNumber"), ShowRoomName && !roomName.isEmpty() ? roomName : roomNumber);
    SetFieldByName(QStringLiteral("RoomName"), roomName);
    SetFieldByName(QStringLiteral("RoomNumberSort"), roomNumber.toInt());
    SetFieldByName(QStringLiteral("Sector"), number("SpecSectorRoomNumber"));
    // A head shows its line's total and a person its own, both with the VAT factor and, if so set,
    // in thousands.
    SetFieldByName(QStringLiteral("TotalPrice"),
                   QVariant::fromValue(
                       ListAmount(s.FieldByName(head ? QStringLiteral("SpecTotalPrice") : QStringLiteral("TotalPrice")),
                                  VATFactor, FAmountIn1000)));
    SetFieldByName(QStringLiteral("Price"),
                   QVariant::fromValue(ListAmount(s.FieldByName(QStringLiteral("Price")), VATFactor, FAmountIn1000)));
    SetFieldByName(QStringLiteral("CreditMax"), QVariant::fromValue(TCurrency::VarToCurrencyDef(
                                                    s.FieldByName(QStringLiteral("CreditMax")), TCurrency())));
    SetFieldByName(QStringLiteral("ReservationType"), QString::number(number("ReservationType")));
    // A head whose line is its alone counts the line's persons; every other row its own.
    const bool lineCounts = head && number("LinkedRes") < 2;
    const int pax = lineCounts ? number("SpecAdults") + number("SpecChildren1") + number("SpecChildren2")
                               : number("Adults") + number("Children1") + number("Children2");
    // The persons are per room, so a line of 2 rooms with 2 adults each shows 4.
    SetFieldByName(QStringLiteral("Pax"), pax * rooms);
    SetFieldByName(QStringLiteral("MethodOfPayment"), text("MethodOfPayment"));
    SetFieldByName(QStringLiteral("NameToPrint"), fullName);
    SetFieldByName(QStringLiteral("AddressNumber"), number("AddressNumber"));
    SetFieldByName(QStringLiteral("FirstName"), first);
    SetFieldByName(QStringLiteral("LastName"), last);
    const int hotel = number("HotelNumber");
    SetFieldByName(QStringLiteral("HotelNumber"), hotel);
    SetFieldByName(QStringLiteral("HotelName"), TCustomerFX::GetHotelNameFromHotelNumber(hotel));
    SetFieldByName(QStringLiteral("ProjectCodeNumber"), text("ProjectCodeNumber"));
    SetFieldByName(QStringLiteral("CampaignCodeId"), number("FK_CampaignCode"));
    SetFieldByName(QStringLiteral("GuestRoomDiscountValue"),
                   QVariant::fromValue(TCurrency::VarToCurrencyDef(
                       s.FieldByName(QStringLiteral("GuestRoomDiscountValue")), TCurrency())));
    Post();
}

} // namespace vendrix
