#include "reports/lists/MemQueryTable.h"

#include "core/Decimal.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/StringLists.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "customers/CustomerFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "reports/engine/ListFieldDefs.h"
#include "reports/lists/ListSql.h"
#include "reports/lists/MemQueryTableFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TMemQueryTable");

QList<int> NumberList(const QString& AProperty, const QString& AValue)
{
    return ListNumbers(kClass, AProperty, AValue);
}

// "-1" and the number of each switch that is on.
QString SwitchList(std::initializer_list<bool> ASwitches)
{
    QString list = QStringLiteral("-1, ");
    int number = 0;
    for (bool on : ASwitches) {
        if (on)
            list += QString::number(number) + QStringLiteral(", ");
        ++number;
    }
    list.chop(2);
    return list;
}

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
    if (AValue.trimmed() == ACleared)
        return {};
    QTime time = TString::ToTime(AValue, AFs);
    // A time typed the workstation's way ("2:30 PM").
    if (!time.isValid())
        time = QTime::fromString(AValue.trimmed(), AFs.ShortTimeFormat);
    return time.isValid() && time > QTime(0, 0) ? time : QTime();
}

// A stored "yyyyMMdd" date and "HH:mm" time; the date at midnight when the time
// is empty or unreadable; invalid without a date.
QDateTime StoredDateTime(const QString& ADate, const QString& ATime)
{
    const QDate date = QDate::fromString(ADate.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return {};
    const QTime time = QTime::fromString(ATime.trimmed(), QStringLiteral("HH:mm"));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

} // namespace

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
    FArrivalTime = TimeLimit(AValue, QStringLiteral("23:59"), FormatSettings);
}

void TMemQueryTable::SetArrivalTimeAfter(const QString& AValue)
{
    FArrivalTimeAfter = TimeLimit(AValue, QStringLiteral("00:00"), FormatSettings);
}

QString TMemQueryTable::ArrivalTimeLimit() const
{
    return FArrivalTime.isValid() ? FArrivalTime.toString(QStringLiteral("HH:mm")) : QString();
}

QString TMemQueryTable::ArrivalTimeAfterLimit() const
{
    return FArrivalTimeAfter.isValid() ? FArrivalTimeAfter.toString(QStringLiteral("HH:mm")) : QString();
}

void TMemQueryTable::SetIncludeReservationWith(TIncludeReservationWithSet AValue)
{
    FIncludeReservationWith = AValue;
    FFullInclude = AValue == TIncludeReservationWithSet{}
                   || AValue == TIncludeReservationWithSet{irwRooms, irwHalls, irwTables};
}

void TMemQueryTable::SetWareLinkGroupTimes(int AReferenceNumber, int /*AGuestNumber*/, const QDateTime& ADate)
{
    QStringList references{QString::number(AReferenceNumber)};
    if (THotelSetupTX::SettingBool(hsInternalCourseProduction, GetLoginSMX()->HotelCustomerNumber())
        && TReservationReservationXtabFX::IsMainReservation(AReferenceNumber))
        for (int sub : TMemQueryTableFX::SubReservations(AReferenceNumber))
            references << QString::number(sub);
    TArrangementLineFX times;
    times.SelectForWareLinkGroupTime(references.join(QLatin1Char(',')), -1, ADate.date(),
                                     ShowTimeForWareLinkSL.join(QLatin1Char(',')));
    times.Open();
    const QString kTime = QStringLiteral("WareLinkGroupTime");
    for (times.First(); !times.Eof(); times.Next()) {
        const QVariant time = times.FieldByName(QStringLiteral("Time"));
        SetFieldByName(kTime + times.FieldByName(QStringLiteral("WareLinkNumber")).toString(), time);
        SetFieldByName(kTime, time);
    }
}

QString TMemQueryTable::BuildStatusesList() const
{
    return SwitchList({IncludeConfirmed, IncludeProvisional, IncludeGuaranteed, IncludeWaitinglist, IncludeTentativ,
                       IncludeInHouse, IncludeOutOfHouse, IncludeXCancelled, IncludeNoShow});
}

QString TMemQueryTable::BuildTypesList() const
{
    return SwitchList({IncludeSingle, IncludeGroups, IncludeWalkin, IncludeConference, IncludeMeetings, IncludeDayroom,
                       IncludeOther1, IncludeOther2});
}

void TMemQueryTable::GoActive(bool AValue)
{
    if (AValue)
        DoIt();
}

void TMemQueryTable::DoIt()
{
    FAnyData = false;
    if (BookingType == btRooms && QueryType == qtArrivalDate && !NCCReport && !RoomFiltersUnbuilt()) {
        CreateFields(true);
        InitializeQueryRooms();
        OpenQueryData();
        ReadDataRooms();
        FAnyData = Active() && (RecordCount() > 0 || NumberOfBlankRegistrationCards > 0);
        return;
    }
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

void TMemQueryTable::CreateFields(bool ARooms)
{
    if (FieldCount() == 0) {
        QList<TFieldDef> fields;
        if (ARooms)
            DefineRoomListFields(fields, IncludeBravikaInfo);
        else
            DefineNameListFields(fields);
        SetFields(fields);
    } else if (Active()) {
        EmptyDataSet();
    }
}

bool TMemQueryTable::RoomFiltersUnbuilt() const
{
    // A filter the arrival list does not apply yet refuses the list rather than
    // listing rows it would leave out.
    for (const QString* list :
         {&ReferenceNumberStr, &GuestNumberCSV, &CustomerNumbers, &Products, &SpecifyRoomNumbers, &SerialNumbers,
          &SegmentCSV, &GuestTypeCSV, &PointOfSaleCSV, &RoomTypeCSV, &CampaignCodeCSV, &AllotmentCSV, &ProjectCodeCSV,
          &PaymentTypeCSV, &BWRTier, &BWRMemberIdCSV})
        if (!list->trimmed().isEmpty())
            return true;
    return NameList || GroupList || includeDeposit || IncludeYield || IncludeNotes || IncludeBWRInfo
           || (IncludeHallNameList && ReportCourseMainReservation != rorIncluded) || !IncludeOwnerReservations
           || ReportOwnerReservation != rorIncluded || ExcludeOwnerTypeSet != TExcludeOwnerTypeSet{};
}

void TMemQueryTable::SelectBy(TListSelection& ASelection)
{
    FStatuses = BuildStatusesList();
    FTypes = BuildTypesList();
    ASelection.Statuses = SwitchNumbers(FStatuses);
    ASelection.Types = SwitchNumbers(FTypes);
    ASelection.FromDate = FromDate.date().toString(QStringLiteral("yyyyMMdd"));
    ASelection.ToDate = ToDate.date().toString(QStringLiteral("yyyyMMdd"));
    ASelection.ArrivalTimeBefore = ArrivalTimeLimit();
    ASelection.ArrivalTimeAfter = ArrivalTimeAfterLimit();
    ASelection.IncludeOutOfOrder = IncludeOutOfOrder;
}

void TMemQueryTable::InitializeQueryRooms()
{
    TRoomListCriteria criteria;
    // A bad list stops the list before anything runs; "-1" names no hotel.
    if (HotelNumbers.trimmed() != QStringLiteral("-1"))
        criteria.HotelNumbers = NumberList(QStringLiteral("HotelNumbers"), HotelNumbers);
    SelectBy(criteria);
    criteria.IncludeDayReservations = IncludeDayReservations;
    criteria.BlankCards = NumberOfBlankRegistrationCards > 0;
    QReservations = std::make_unique<TMemQueryTableFX>();
    QReservations->InitializeQueryRooms(criteria);
}

void TMemQueryTable::ReadDataRooms()
{
    if (FromDate > ToDate)
        std::swap(FromDate, ToDate);
    const QString index = IndexName();
    SetIndexName(QString());
    EmptyDataSet();
    FCountedLines.clear();
    TMemQueryTableFX& staged = *QReservations;
    const int count = staged.RecordCount();
    int row = 0;
    // An arrival list has one day: the rows carry the day after the from date.
    for (staged.First(); !staged.Eof(); staged.Next()) {
        AddRoomListRow(1);
        TellProgress(++row, count);
    }
    SetIndexName(index);
    First();
}

void TMemQueryTable::AddRoomListRow(int ADayIndex)
{
    TMemQueryTableFX& s = *QReservations;
    const auto text = [&](const char* AName) { return s.FieldByName(QLatin1String(AName)).toString().trimmed(); };
    const auto number = [&](const char* AName) { return s.FieldByName(QLatin1String(AName)).toInt(); };
    const auto set = [&](const char* AName, const QVariant& AValue) { SetFieldByName(QLatin1String(AName), AValue); };
    const auto amount = [&](const char* AName) {
        return QVariant::fromValue(ListAmount(s.FieldByName(QLatin1String(AName)), VATFactor, FAmountIn1000));
    };
    const int guest = number("GuestNumber");
    const bool head = guest <= 0;
    const int line = number("LineNumber");
    const int rooms = number("SpecNumberOfRooms");
    Append();
    // A room line's rooms count once on the day.
    set("NumberOfRooms", FCountedLines.contains(line) ? 0 : rooms);
    FCountedLines.insert(line);
    set("LineNumber", line);
    set("ReferenceNumber", number("ReferenceNumber"));
    set("GuestNumber", guest);
    set("DateStamp", FromDate.date().addDays(ADayIndex).toString(QStringLiteral("yyyyMMdd")));
    if (ShowPrices) {
        set("Price", amount(head ? "SpecPrice" : "Price"));
        set("TotalPrice", amount(head ? "SpecTotalPrice" : "TotalPrice"));
    }
    set("TagNumber", head ? 1 : 2);
    const QString company = text("CompanyName");
    set("Company", company.isEmpty() ? text("AgencyName") : company);
    set("Agency", text("AgencyName"));
    const QString first = text("FirstName");
    const QString last = text("LastName");
    const QString fullName = FullNameOf(first, last);
    set("FullName", fullName);
    set("NameToPrint", fullName);
    const QString sortLast = last.section(QLatin1Char('/'), 0, 0);
    set("SortNameToPrint", first.isEmpty()  ? sortLast
                           : SwitchFullName ? first + QLatin1Char(' ') + last
                                            : sortLast + QStringLiteral(", ") + first);
    set("NameList", number("MaxGuestNumber") > 0);
    const auto [arrival, departure] = SetRowDates(head);
    set("Days", arrival.isValid() && departure.isValid() ? int(arrival.date().daysTo(departure.date())) : 0);
    set("Adults", number("Adults"));
    set("Children1", number("Children1"));
    set("Children2", number("Children2"));
    set("BookingStatus", QString::number(number("Status")));
    set("RoomTypeBooked", text(head ? "SpecBookedType" : "BookedType"));
    const QString allocated = text("AllocatedType");
    set("RoomType", !allocated.isEmpty() ? allocated : text(head ? "SpecBookedType" : "BookedType"));
    set("RoomTypeId", number(!allocated.isEmpty() ? "AllocatedRoomTypeNumber" : "SpecBookedRoomTypeNumber"));
    const QString roomName = text("SpecRoomName");
    const QString roomNumber = text("SpecRoomNumber");
    set("RoomNumber", ShowRoomName && !roomName.isEmpty() ? roomName : roomNumber);
    set("RoomName", roomName);
    set("RoomNumberSort", roomNumber.toInt());
    set("RoomNumberId", number("SpecRoomNumberID"));
    set("AltResNo", text("AltResNo"));
    set("CreditMax",
        QVariant::fromValue(TCurrency::VarToCurrencyDef(s.FieldByName(QStringLiteral("CreditMax")), TCurrency())));
    set("AllotmentName", text("AllotmentName"));
    set("ReservationType", QString::number(number("ReservationType")));
    const int pax = head ? number("SpecAdults") + number("SpecChildren1") + number("SpecChildren2")
                         : number("Adults") + number("Children1") + number("Children2");
    set("Pax", pax * rooms);
    set("MethodOfPayment", number("MethodOfPayment"));
    set("SplitBill", number("SplitBill"));
    Post();
}

void TMemQueryTable::InitializeQuery()
{
    TNameListCriteria criteria;
    // Every list is read before anything runs: a bad one stops the list here.
    criteria.ReferenceNumbers = NumberList(QStringLiteral("ReferenceNumberStr"), ReferenceNumberStr);
    criteria.Products = NumberList(QStringLiteral("Products"), Products);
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
}

void TMemQueryTable::TellProgress(int ARow, int ACount) const
{
    if (Progress && ACount > 0)
        Progress(int(std::lround(100.0 * ARow / ACount)));
}

void TMemQueryTable::ReadDataNameList()
{
    // The caller's order is set again once the rows are in: kept while
    // appending, it would sort the rows again after every row.
    const QString index = IndexName();
    SetIndexName(QString());
    EmptyDataSet();
    fLastLineNumber = 0;
    TMemQueryTableFX& staged = *QReservations;
    const int count = staged.RecordCount();
    int row = 0;
    for (staged.First(); !staged.Eof(); staged.Next()) {
        const int guest = staged.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const int groupRooms = staged.FieldByName(QStringLiteral("GroupRooms")).toInt();
        const int maxGuest = staged.FieldByName(QStringLiteral("MaxGuestNumber")).toInt();
        bool wanted = false;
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
    return AFirst.isEmpty() ? ALast
           : SwitchFullName ? AFirst + QLatin1Char(' ') + ALast
                            : ALast + QStringLiteral(", ") + AFirst;
}

std::pair<QDateTime, QDateTime> TMemQueryTable::SetRowDates(bool AHead)
{
    TMemQueryTableFX& s = *QReservations;
    const auto text = [&](const QString& AName) { return s.FieldByName(AName).toString().trimmed(); };
    // A head's dates and times are its room line's where the line has them.
    QStringList values;
    for (const QString& name : {QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"),
                                QStringLiteral("DepartureDate"), QStringLiteral("DepartureTime")}) {
        const QString lineValue = text(QStringLiteral("Spec") + name);
        values << (AHead && !lineValue.isEmpty() ? lineValue : text(name));
        SetFieldByName(name, values.last());
    }
    const QDateTime arrival = StoredDateTime(values[0], values[1]);
    const QDateTime departure = StoredDateTime(values[2], values[3]);
    SetFieldByName(QStringLiteral("ArrivalDateTime"), arrival.isValid() ? QVariant(arrival) : QVariant());
    SetFieldByName(QStringLiteral("DepartureDateTime"), departure.isValid() ? QVariant(departure) : QVariant());
    return {arrival, departure};
}

void TMemQueryTable::AddNameListRow()
{
    TMemQueryTableFX& s = *QReservations;
    const auto text = [&](const char* AName) { return s.FieldByName(QLatin1String(AName)).toString().trimmed(); };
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
    SetFieldByName(QStringLiteral("UnikArrName"), arrName + QString::number(number("ReferenceNumber")));
    const QString company = text("CompanyName");
    SetFieldByName(QStringLiteral("Company"), company.isEmpty() ? text("AgencyName") : company);
    const QString first = text("FirstName");
    const QString last = text("LastName");
    const QString fullName = FullNameOf(first, last);
    SetFieldByName(QStringLiteral("FullName"), fullName);
    for (const char* note : {"ReceptionNote", "ArrangementNote", "SalesNote"})
        if (s.FieldExists(QLatin1String(note)))
            SetFieldByName(QLatin1String(note), s.FieldByName(QLatin1String(note)));
    SetRowDates(head);
    SetFieldByName(QStringLiteral("BookingStatus"), QString::number(number("Status")));
    const int line = number("LineNumber");
    SetFieldByName(QStringLiteral("LineNumber"), line);
    const QDate ownArrival = QDate::fromString(text("ArrivalDate"), QStringLiteral("yyyyMMdd"));
    const QDate ownDeparture = QDate::fromString(text("DepartureDate"), QStringLiteral("yyyyMMdd"));
    SetFieldByName(QStringLiteral("Days"),
                   ownArrival.isValid() && ownDeparture.isValid() ? int(ownArrival.daysTo(ownDeparture)) : 0);
    SetFieldByName(QStringLiteral("Product"), text("SpecProduct"));
    // A room line's rooms count once, on its first row.
    const int rooms = number("SpecNumberOfRooms");
    SetFieldByName(QStringLiteral("NumberOfRooms"), line == fLastLineNumber ? 0 : rooms);
    fLastLineNumber = line;
    const QString allocated = text("AllocatedType");
    SetFieldByName(QStringLiteral("RoomType"), !allocated.isEmpty() ? allocated
                                               : head               ? text("SpecBookedType")
                                                                    : text("BookedType"));
    const QString roomName = text("SpecRoomName");
    const QString roomNumber = text("SpecRoomNumber");
    SetFieldByName(QStringLiteral("RoomNumber"), ShowRoomName && !roomName.isEmpty() ? roomName : roomNumber);
    SetFieldByName(QStringLiteral("RoomName"), roomName);
    SetFieldByName(QStringLiteral("RoomNumberSort"), roomNumber.toInt());
    SetFieldByName(QStringLiteral("Sector"), number("SpecSectorRoomNumber"));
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
