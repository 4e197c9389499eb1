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
    if (QueryType != qtNameList)
        throw EOrvantaException(kClass, QStringLiteral("DoIt"),
                                BookingType == btRooms ? QStringLiteral("The room list is not available.")
                                                       : QStringLiteral("The hall list is not available."));
    CreateFieldsNameList();
    InitializeQuery();
    OpenQueryData();
    ReadDataNameList();
    FAnyData = Active() && (RecordCount() > 0 || NumberOfBlankRegistrationCards > 0);
}

void TMemQueryTable::CreateFieldsNameList()
{
    if (FieldCount() == 0) {
        QList<TFieldDef> fields;
        DefineNameListFields(fields);
        SetFields(fields);
    } else if (Active()) {
        EmptyDataSet();
    }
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
    FStatuses = BuildStatusesList();
    FTypes = BuildTypesList();
    criteria.Statuses = SwitchNumbers(FStatuses);
    criteria.Types = SwitchNumbers(FTypes);
    criteria.FromDate = FromDate.date().toString(QStringLiteral("yyyyMMdd"));
    criteria.ToDate = ToDate.date().toString(QStringLiteral("yyyyMMdd"));
    criteria.PerDay = PerDay;
    criteria.GroupByHotel = GroupByHotel;
    criteria.ArrivalTimeBefore = ArrivalTimeLimit();
    criteria.ArrivalTimeAfter = ArrivalTimeAfterLimit();
    criteria.DayRoomLaterThan = FDayRoomLaterThan.isValid() ? FDayRoomLaterThan.toString(QStringLiteral("HH:mm"))
                                                            : QString();
    criteria.IncludeNotes = IncludeNotes;
    criteria.IncludeNameAutoGenerated = IncludeNameAutoGenerated;
    criteria.IncludeOutOfOrder = IncludeOutOfOrder;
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
    const QString fullName = first.isEmpty()  ? last
                             : SwitchFullName ? first + QLatin1Char(' ') + last
                                              : last + QStringLiteral(", ") + first;
    SetFieldByName(QStringLiteral("FullName"), fullName);
    for (const char* note : {"ReceptionNote", "ArrangementNote", "SalesNote"})
        if (s.FieldExists(QLatin1String(note)))
            SetFieldByName(QLatin1String(note), s.FieldByName(QLatin1String(note)));
    // A head's dates and times are its room line's where the line has them.
    const auto dated = [&](const char* AOwn, const char* ALine) {
        const QString line = text(ALine);
        return head && !line.isEmpty() ? line : text(AOwn);
    };
    const QString arrivalDate = dated("ArrivalDate", "SpecArrivalDate");
    const QString arrivalTime = dated("ArrivalTime", "SpecArrivalTime");
    const QString departureDate = dated("DepartureDate", "SpecDepartureDate");
    const QString departureTime = dated("DepartureTime", "SpecDepartureTime");
    SetFieldByName(QStringLiteral("ArrivalDate"), arrivalDate);
    SetFieldByName(QStringLiteral("ArrivalTime"), arrivalTime);
    SetFieldByName(QStringLiteral("DepartureDate"), departureDate);
    SetFieldByName(QStringLiteral("DepartureTime"), departureTime);
    const QDateTime arrival = StoredDateTime(arrivalDate, arrivalTime);
    const QDateTime departure = StoredDateTime(departureDate, departureTime);
    SetFieldByName(QStringLiteral("ArrivalDateTime"), arrival.isValid() ? QVariant(arrival) : QVariant());
    SetFieldByName(QStringLiteral("DepartureDateTime"), departure.isValid() ? QVariant(departure) : QVariant());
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
