/*
 * Reads availability figures through stored procedures and folds them into vacant or taken rooms.
 * The open methods turn a parameter set into an argument list, SelectProcedure makes the statement
 * of it, and OpenRetried runs it when DoOpen is set. The static period and night methods open a
 * query object of their own with OpenBetweenDates, walk its rows and add up the counts, so several
 * procedure rows may end in one result. Regenerate goes another way and executes the procedure
 * directly on the caller's state.
 */
#include "rooms/availability/RoomBookingStatusFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "data/sets/BaseQuery.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QSet>
#include <limits>
#include <map>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRoomBookingStatusFX");

QString Checked(const QString& AList, const QString& AMethod)
{
    return CheckedNumberList(AList, kClass, AMethod);
}

// Drops the time of day: any time on 9 March 2024 gives "20240309".
QString DateKey(const QDateTime& ADate)
{
    return ADate.date().toString(QStringLiteral("yyyyMMdd"));
}

// The room types whose units are beds.
QSet<int> SubRoomTypes()
{
    TBaseQuery query;
    // A room type whose parent is null or 0 does not meet the condition and so counts as a room,
    // not a bed.
    query.SetCommand(QStringLiteral("/*TRoomBookingStatusFX.GetVacantRoomsPeriod*/SELECT RoomTypeNumber FROM RoomTypes "
                                    "WHERE ParentRoomTypeNumber >= 1"));
    query.Open();
    QSet<int> types;
    for (query.First(); !query.Eof(); query.Next())
        types.insert(query.FieldValue(0).toInt());
    return types;
}

// The room types of a hotel, in number order.
QList<int> HotelRoomTypes(int AHotelNumber)
{
    TBaseQuery query;
    query.SetCommand(QStringLiteral("/*TRoomBookingStatusFX.GetSoldRoomsPeriod*/SELECT RoomTypeNumber FROM RoomTypes"
                                    " WHERE HotelNumber = :HotelNumber ORDER BY RoomTypeNumber"));
    query.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    query.Open();
    QList<int> types;
    for (query.First(); !query.Eof(); query.Next())
        types << query.FieldValue(0).toInt();
    return types;
}

} // namespace

// A derived class can pass its own name, which then labels the statements built by
// SelectProcedure; the list checks and exceptions here keep using kClass.
TRoomBookingStatusFX::TRoomBookingStatusFX(TDbState* AState, const QString& AClassName)
    : TBaseRoomBookingStatusFX(AState, AClassName)
{
}

// The statement has the form "EXEC Name :A, :B". The arguments reach the procedure by position, so
// AArguments must follow the procedure's own parameter order; the names only tie each marker to
// its value.
void TRoomBookingStatusFX::SelectProcedure(const QString& AMethod, const QString& AProcedure,
                                           const QList<QPair<QString, QVariant>>& AArguments)
{
    // The object may still hold the rows and statement of an earlier call, so it is closed and
    // reset before the new statement is set up.
    Close();
    Reset();
    SetSelectMode({smCustom});
    QStringList names;
    for (const auto& [name, value] : AArguments)
        names << QLatin1Char(':') + name;
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("EXEC %1 %2").arg(AProcedure, names.join(QStringLiteral(", "))));
    // Cleared so that no value of an earlier statement stays among the new ones.
    Params().Clear();
    for (const auto& [name, value] : AArguments)
        Params().Set(name, value);
}

// Without AClient the query is closed inside the attempt, so each retry starts from a closed query
// even if the one before broke off halfway.
void TRoomBookingStatusFX::OpenRetried(bool AClient)
{
    RunWithLockRetry([&] {
        if (AClient)
            Client().Open();
        else {
            Close();
            Open();
        }
    });
}

void TRoomBookingStatusFX::OpenBetweenDates(const TRoomBookingStatusParams& AParams)
{
    const QString method = QStringLiteral("OpenBetweenDates");
    // NightAudit 0 makes the procedure compute the figures without rewriting the stored rows. The
    // order of the list counts, as the arguments are passed by position. Flags go as 1 or 0.
    SelectProcedure(method, QStringLiteral("GenerateAvailability"),
                    {{QStringLiteral("StartDate"), AParams.FirstDate()},
                     {QStringLiteral("EndDate"), AParams.LastDate()},
                     {QStringLiteral("OnlyAllotment"), 0},
                     {QStringLiteral("TheHotelNumber"), Checked(AParams.HotelText(), method)},
                     {QStringLiteral("RealSystemDateStr"), QString()},
                     {QStringLiteral("SpecifyOnRoomTypeSegPos"), 1},
                     {QStringLiteral("NightAudit"), 0},
                     {QStringLiteral("RoomTypeNumberStr"), Checked(AParams.RoomTypeNumberStr, method)},
                     {QStringLiteral("AProductNumber"), Checked(AParams.ProductNumberStr, method)},
                     {QStringLiteral("ASoldRoomType"), int(AParams.SoldRoomType)},
                     {QStringLiteral("OccupiedInOutForService"), AParams.IncludeOccupiedInOFS ? 1 : 0},
                     {QStringLiteral("CalculateOccupied"), AParams.CalculateOccupied ? 1 : 0}});
    // With DoOpen off the statement is only prepared, and the caller opens it.
    if (AParams.DoOpen)
        OpenRetried(false);
}

// Unlike OpenBetweenDates, this leaves the allotments to the procedure through IncludeAllotment
// and passes no product list. Whether rooms out of service lower the vacant ones comes from the
// hotel setup, not from AParams.
void TRoomBookingStatusFX::OpenVacantBetweenDates(const TRoomBookingStatusParams& AParams)
{
    const QString method = QStringLiteral("OpenVacantBetweenDates");
    SelectProcedure(
        method, QStringLiteral("GetVacantRooms"),
        {{QStringLiteral("StartDate"), AParams.FirstDate()},
         {QStringLiteral("EndDate"), AParams.LastDate()},
         {QStringLiteral("HotelNumberStr"), Checked(AParams.HotelText(), method)},
         {QStringLiteral("RoomTypeNumberStr"), Checked(AParams.RoomTypeNumberStr, method)},
         {QStringLiteral("OOSDecreaseVacantRooms"), THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0) ? 1 : 0},
         {QStringLiteral("IncludeAllotment"), AParams.IncludeAllotment ? 1 : 0},
         {QStringLiteral("CalculateOccupied"), AParams.CalculateOccupied ? 1 : 0},
         {QStringLiteral("SoldRoomType"), int(AParams.SoldRoomType)}});
    if (AParams.DoOpen)
        OpenRetried(false);
}

// Passes the dates as date-times and the hotel number as it is; a negative number is not turned
// into an empty list as it is in Regenerate.
void TRoomBookingStatusFX::OTAGetInventoryByCountType(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                      int AHotelNumber)
{
    SelectProcedure(QStringLiteral("OTAGetInventoryByCountType"), QStringLiteral("OTAGetInventoryByCountType"),
                    {{QStringLiteral("AStartDate"), AStartDate},
                     {QStringLiteral("AEndDate"), AEndDate},
                     {QStringLiteral("AHotelNumber"), AHotelNumber}});
}

bool TRoomBookingStatusFX::Regenerate(TDbState* AState, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                      int AHotelNumber, bool ANightAudit, TReportOwnerReservation ASoldRoomType)
{
    TExtStoredProc proc(QStringLiteral("GenerateAvailability"), AState);
    // The period never ends before it starts: a start of 10 May with an end of 8 May runs for 10
    // May alone.
    const QDateTime end = AStartDate > AEndDate ? AStartDate : AEndDate;
    proc.ParamByName(QStringLiteral("StartDate")).Value = AStartDate;
    proc.ParamByName(QStringLiteral("EndDate")).Value = end;
    proc.ParamByName(QStringLiteral("OnlyAllotment")).Value = 0;
    // A negative hotel number becomes an empty text, the form that stands for all hotels.
    proc.ParamByName(QStringLiteral("TheHotelNumber")).Value = AHotelNumber >= 0 ? QString::number(AHotelNumber)
                                                                                 : QString();
    // For the night audit the system date passed is the day after the start: a start of 28
    // February 2024 gives "20240229".
    proc.ParamByName(QStringLiteral("RealSystemDateStr")).Value = ANightAudit ? DateKey(AStartDate.addDays(1))
                                                                              : QString();
    proc.ParamByName(QStringLiteral("SpecifyOnRoomTypeSegPos")).Value = 1;
    proc.ParamByName(QStringLiteral("NightAudit")).Value = ANightAudit ? 1 : 0;
    proc.ParamByName(QStringLiteral("AProductNumber")).Value = QString();
    proc.ParamByName(QStringLiteral("ASoldRoomType")).Value = int(ASoldRoomType);
    proc.ParamByName(QStringLiteral("CalculateOccupied")).Value = 1;
    // The parameters are set once, outside the attempt, so a retry executes the same call again.
    RunWithLockRetry([&] { proc.ExecProc(); });
    // Reached only when the procedure has run; a failure leaves as an exception, so false is never
    // returned.
    return true;
}

// Starts each day with the totals passed in and takes off the taken rooms of each procedure row
// for that day. A day without rows therefore keeps the full totals. Nothing stops at 0, so an
// overbooked day gives a negative number. The caller owns the row set, which stands on its first
// row.
std::unique_ptr<TRowSet>
TRoomBookingStatusFX::GetVacantRoomsPeriod(const QDateTime& AStartDate, const QDateTime& AEndDate, int AHotelNumber,
                                           int AGrandTotalRooms, bool AVacantRoomsInclAllotment,
                                           bool AVacantRoomsInclRoomOutForService, bool ARoomBedNumberOfRooms,
                                           int ATotalRooms, int ATotalBeds)
{
    auto days = std::make_unique<TRowSet>();
    QList<TFieldDef> fields{{QStringLiteral("DateStamp"), ftDateTime, 0},
                            {QStringLiteral("NumberOfVacantRooms"), ftInteger, 0}};
    if (ARoomBedNumberOfRooms)
        fields << TFieldDef{QStringLiteral("NumberOfVacantRoomType"), ftInteger, 0}
               << TFieldDef{QStringLiteral("NumberOfVacantBedType"), ftInteger, 0};
    days->SetFields(fields);
    // One entry per day, at the number of days since the first: with a start of 1 March, 4 March
    // is entry 3. Within a day, 0 is the grand total, 1 the rooms and 2 the beds. An end before
    // the start gives no entries and an empty result.
    std::vector<std::vector<int>> vacant;
    const QDate first = AStartDate.date();
    for (QDate d = first; d <= AEndDate.date(); d = d.addDays(1))
        vacant.push_back(ARoomBedNumberOfRooms ? std::vector<int>{AGrandTotalRooms, ATotalRooms, ATotalBeds}
                                               : std::vector<int>{AGrandTotalRooms});

    TRoomBookingStatusParams params;
    params.StartDate = AStartDate;
    params.EndDate = AEndDate;
    params.HotelNumber = AHotelNumber;
    TRoomBookingStatusFX query;
    query.OpenBetweenDates(params);
    // The room types are read only when rooms and beds are split, which saves a query otherwise.
    const QSet<int> beds = ARoomBedNumberOfRooms ? SubRoomTypes() : QSet<int>();
    for (query.First(); !query.Eof(); query.Next()) {
        const QDate day = QDate::fromString(query.Properties().DateStamp(), QStringLiteral("yyyyMMdd"));
        const qint64 index = first.daysTo(day);
        // A date that cannot be read or lies outside the period has no entry, and its row is
        // passed over.
        if (!day.isValid() || index < 0 || index >= static_cast<qint64>(vacant.size()))
            continue;
        const TRoomBookingStatusAccess& row = query.Properties();
        // With a grand total of 50, a row of 12 sold, 2 out of order and 3 occupied takes 17 and
        // leaves 33 for the next row of that day.
        int taken = row.SoldRooms() + row.NumberOfOutOfOrder() + row.NumberOfOccupied();
        if (AVacantRoomsInclAllotment)
            taken += row.FreeRoomsAllotment();
        // When the flag is true, the rooms out for service count as taken and lower the vacant
        // number.
        if (AVacantRoomsInclRoomOutForService)
            taken += row.NumberOfOutForService();
        std::vector<int>& v = vacant[static_cast<size_t>(index)];
        v[0] -= taken;
        if (ARoomBedNumberOfRooms) {
            // The same count comes off the grand total and off just one of the two parts, chosen
            // by the row's room type.
            v[beds.contains(row.RoomTypeNumber()) ? 2 : 1] -= taken;
        }
    }
    // The entries were built day by day from the first, so counting the date up along with them
    // gives each its own day.
    QDate d = first;
    for (const std::vector<int>& v : vacant) {
        QVariantList row{QDateTime(d, QTime(0, 0))};
        for (int value : v)
            row << value;
        days->LoadRow(row);
        d = d.addDays(1);
    }
    days->First();
    return days;
}

// The one-night form of GetVacantRoomsPeriod: start and end are the same date, and the rows of all
// room types come off one total. Rooms out for service are not taken off here. The result can be
// negative.
int TRoomBookingStatusFX::GetVacantRooms(int AHotelNumber, int AGrandTotalRooms, const QDateTime& ADate,
                                         bool AVacantRoomsInclAllotment)
{
    TRoomBookingStatusParams params;
    params.StartDate = params.EndDate = ADate;
    params.HotelNumber = AHotelNumber;
    TRoomBookingStatusFX query;
    query.OpenBetweenDates(params);
    qint64 vacant = AGrandTotalRooms;
    for (query.First(); !query.Eof(); query.Next()) {
        const TRoomBookingStatusAccess& row = query.Properties();
        vacant -= row.SoldRooms() + row.NumberOfOutOfOrder() + row.NumberOfOccupied();
        if (AVacantRoomsInclAllotment)
            vacant -= row.FreeRoomsAllotment();
    }
    return static_cast<int>(vacant);
}

void TRoomBookingStatusFX::GetSoldRoomsPeriod(TRoomBookingStatusFX& ATarget, int AHotelNumber,
                                              const QDateTime& AStartDate, const QDateTime& AEndDate,
                                              bool AVacantRoomsInclAllotment, TRoomBookingStatusFilter AFilter)
{
    TBasicClient& target = ATarget.Client();
    // A target that is already open keeps its rows, and the new figures are added to them.
    if (!target.Active()) {
        ATarget.SetSelectMode({smNone});
        target.Open();
    }
    TRoomBookingStatusParams params;
    params.StartDate = AStartDate;
    params.EndDate = AEndDate;
    params.HotelNumber = AHotelNumber;
    TRoomBookingStatusFX query;
    query.OpenBetweenDates(params);
    // The hotel is not part of the key, so a second call for another hotel adds to the rows of the
    // first. With rbsfNone a night has a single row, whose room type and product are those of the
    // first source row met.
    QString keys = TRoomBookingStatusDef::DateStamp();
    if (AFilter == rbsfRoomType)
        keys += QLatin1Char(';') + TRoomBookingStatusDef::RoomTypeNumber();
    else if (AFilter == rbsfProduct)
        keys += QLatin1Char(';') + TRoomBookingStatusDef::ProductNumber();
    const QStringList keyFields = keys.split(QLatin1Char(';'));
    // Adds in 64 bits and checks before narrowing: 2147483647 plus 1 raises the exception instead
    // of wrapping to a negative count. Rows posted before that keep their new sums.
    const auto add = [&](const QString& AField, qint64 AValue) {
        const qint64 sum = target.FieldByName(AField).toLongLong() + AValue;
        if (sum > std::numeric_limits<int>::max())
            throw EOrvantaException(kClass, QStringLiteral("GetSoldRoomsPeriod"), QStringLiteral("Integer overflow"));
        target.SetFieldByName(AField, static_cast<int>(sum));
    };
    for (query.First(); !query.Eof(); query.Next()) {
        const TRoomBookingStatusAccess& row = query.Properties();
        QVariantList values;
        for (const QString& field : keyFields)
            values << query.FieldByName(field);
        if (target.Locate(keys, values)) {
            target.Edit();
        } else {
            target.Append();
            // Every key column is required: the row carries the source row's key (the
            // procedure breaks down by no requestor or reservation group).
            for (const QString& field :
                 {TRoomBookingStatusDef::DateStamp(), TRoomBookingStatusDef::HotelNumber(),
                  TRoomBookingStatusDef::RoomTypeNumber(), TRoomBookingStatusDef::ProductNumber(),
                  TRoomBookingStatusDef::SegmentNumber(), TRoomBookingStatusDef::PointOfSaleNumber(),
                  TRoomBookingStatusDef::SoldRoomType()})
                target.SetFieldByName(field, query.FieldByName(field));
            target.SetFieldByName(TRoomBookingStatusDef::RequestorID(), 0);
            target.SetFieldByName(TRoomBookingStatusDef::ReservationGroup(), 0);
            // The two counts start at 0 so that the additions below serve new and found rows
            // alike.
            target.SetFieldByName(TRoomBookingStatusDef::NumberOfOutOfOrder(), 0);
            target.SetFieldByName(TRoomBookingStatusDef::SoldRooms(), 0);
        }
        // Occupied rooms are not added here, unlike in the overload that fills a TRowSet.
        add(TRoomBookingStatusDef::NumberOfOutOfOrder(), row.NumberOfOutOfOrder());
        // Widened before the addition, so the sum itself cannot overflow: 10 sold and 3 free
        // allotment rooms add 13.
        add(TRoomBookingStatusDef::SoldRooms(),
            qint64(row.SoldRooms()) + (AVacantRoomsInclAllotment ? row.FreeRoomsAllotment() : 0));
        // Posted before the next source row is looked up, so a further row with the same key finds
        // this one and adds to it.
        target.Post();
    }
    target.First();
}

void TRoomBookingStatusFX::GetSoldRoomsPeriod(TRowSet& ATarget, int AHotelNumber, const QDateTime& AStartDate,
                                              const QDateTime& AEndDate, bool AVacantRoomsInclAllotment,
                                              bool AIncludeEmpty, const QString& ARoomTypeNumberCSV)
{
    const QString types = Checked(ARoomTypeNumberCSV, QStringLiteral("GetSoldRoomsPeriod"));
    // The map orders the result by night and then by room type, since "yyyyMMdd" texts sort as
    // their dates do.
    std::map<std::pair<QString, int>, qint64> sold;
    // Puts in a 0 for each wanted night and room type beforehand, so those without a procedure row
    // still appear in the result.
    if (AIncludeEmpty) {
        const QStringList listed = types.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int type : HotelRoomTypes(AHotelNumber)) {
            // Whole entries are compared, so a list of "12" does not let type 1 through. An empty
            // list lets every type of the hotel through.
            if (!listed.isEmpty() && !listed.contains(QString::number(type)))
                continue;
            for (QDate d = AStartDate.date(); d <= AEndDate.date(); d = d.addDays(1))
                sold[{d.toString(QStringLiteral("yyyyMMdd")), type}] = 0;
        }
    }
    TRoomBookingStatusParams params;
    params.StartDate = AStartDate;
    params.EndDate = AEndDate;
    params.HotelNumber = AHotelNumber;
    params.RoomTypeNumberStr = types;
    TRoomBookingStatusFX query;
    query.OpenBetweenDates(params);
    const bool outForService = THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0);
    for (query.First(); !query.Eof(); query.Next()) {
        const TRoomBookingStatusAccess& row = query.Properties();
        // A key not seen before starts at 0, so without AIncludeEmpty just the nights and types
        // that the procedure returns get a row. The seeded keys need the same date format as
        // DateStamp, or a night would appear twice.
        qint64& taken = sold[{row.DateStamp(), row.RoomTypeNumber()}];
        taken += row.NumberOfOutOfOrder() + row.NumberOfOccupied() + row.SoldRooms();
        if (outForService)
            taken += row.NumberOfOutForService();
        if (AVacantRoomsInclAllotment)
            taken += row.FreeRoomsAllotment();
    }
    // DateStamp is an eight-character text here, not a date-time as in GetVacantRoomsPeriod.
    ATarget.SetFields({{QStringLiteral("DateStamp"), ftString, 8},
                       {QStringLiteral("RoomTypeNumber"), ftInteger, 0},
                       {QStringLiteral("SoldRooms"), ftInteger, 0}});
    for (const auto& [key, taken] : sold) {
        // Checked before the cast, as the sums are kept in 64 bits but the column holds an int.
        if (taken > std::numeric_limits<int>::max())
            throw EOrvantaException(kClass, QStringLiteral("GetSoldRoomsPeriod"), QStringLiteral("Integer overflow"));
        ATarget.LoadRow({key.first, key.second, static_cast<int>(taken)});
    }
    ATarget.First();
}

} // namespace vendrix
