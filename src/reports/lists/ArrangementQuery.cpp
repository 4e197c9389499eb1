/*
 * Builds an in-memory list of arrangement lines from one main statement per run. Criteria checks
 * the caller's properties and packs them for TArrangementQueryFX, which writes the statement;
 * PrepareDataSet empties the row set, and Run opens the statement and passes control to ReadData.
 * That loop walks the staged rows once, drops the unwanted ones and either builds a new row in
 * FRow or, when sorting by main course, merges into a row already loaded. Col and HasCol read the
 * staged query and work only while Run holds it; Own and Put reach the row being made or edited.
 */
#include "reports/lists/ArrangementQuery.h"

#include "core/OrvantaException.h"
#include "customers/notes/ReservationNoteFX.h"
#include "reports/engine/ListFieldDefs.h"
#include "reports/lists/ArrangementQueryFX.h"
#include "reports/lists/ListSql.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QSet>
#include <limits>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementQuery");

// A typed time of day as "HH:mm" (empty stays empty); raises, naming the
// property, for anything else, so that it never reaches a statement.
QString TimeOfDay(const QString& AProperty, const QString& AValue)
{
    const QString value = AValue.trimmed();
    // Empty means no limit: TimeWindow then adds no condition, and FillRow leaves OrderCol unset.
    if (value.isEmpty())
        return {};
    QTime time = QTime::fromString(value, QStringLiteral("H:mm"));
    if (!time.isValid())
        time = QTime::fromString(value, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        throw EOrvantaException(
            kClass, QStringLiteral("DoIt"),
            QCoreApplication::translate("TArrangementQuery", "%1 must be a time of day (hh:mm), not \"%2\".")
                .arg(AProperty, AValue));
    // Padding to two digits lets times be compared as text, as FillRow does with the day's start.
    // "7:05" becomes "07:05" and "7:05:30" loses its seconds; unpadded, "7:05" would sort after
    // "10:00".
    return time.toString(QStringLiteral("HH:mm"));
}

// ",-1" after a value, "-1" for none.
QString WithMinusOne(const QString& AValue)
{
    // The result is never empty, which is how Criteria tells a list set to nothing from one never
    // set.
    return AValue.trimmed().isEmpty() ? QStringLiteral("-1") : AValue + QStringLiteral(",-1");
}

// The numbers of a list its setter ended with "-1" (never set: "-1" alone).
QList<int> MinusOneList(const QString& AProperty, const QString& AValue)
{
    QStringList items = AValue.split(QLatin1Char(','));
    // Each "-1" is taken out and a single one put back at the end, so "5,-1,7,-1" gives 5, 7, -1.
    // The firm/day condition of BuildExtraCriteria needs that closing -1 to match lines without a
    // ware group.
    items.removeIf([](const QString& AItem) { return AItem.trimmed() == QLatin1String("-1"); });
    QList<int> numbers = ListNumbers(kClass, AProperty, items.join(QLatin1Char(',')));
    numbers << -1;
    return numbers;
}

// A whole number of a text column; 0 when it is none.
int WholeNumber(const QVariant& AValue)
{
    bool ok = false;
    // The whole text must be a number: "12a" gives 0, not 12.
    const int number = AValue.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

// A sum of pieces or pax; raises when it leaves the 32-bit range.
int CheckedSum(const QString& AField, qint64 AA, qint64 AB)
{
    // The operands are 64 bits wide, so adding two 32-bit values cannot wrap before the check:
    // 2147483647 + 1 gives 2147483648 here and raises.
    const qint64 sum = AA + AB;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
        throw EOrvantaException(
            kClass, QStringLiteral("ReadData"),
            QCoreApplication::translate("TArrangementQuery", "The sum of %1 is too large: %2.").arg(AField).arg(sum));
    return int(sum);
}

} // namespace

// Reads the thousands setting once, so a later change of it does not reach an object that already
// exists.
TArrangementQuery::TArrangementQuery()
{
    FAmountIn1000 = THotelSetupTX::SettingBool(hsShowPricesInThousands, 0);
}

TArrangementQuery::~TArrangementQuery() = default;

// TimeWindow asks for times up to the end and from the start on, so a window from "18:00" to
// "00:00" would match no line; with "23:59" it matches the evening.
void TArrangementQuery::SetToTime(const QString& AValue)
{
    FToTime = AValue.trimmed() == QLatin1String("00:00") ? QStringLiteral("23:59") : AValue;
}

// Calling this, even with an empty value, switches the group condition of the period statement on,
// because the stored text is then not empty.
void TArrangementQuery::SetWareGroupStr(const QString& AValue)
{
    FWareGroupStr = WithMinusOne(AValue);
}

// These wares are left out of the list, not selected, so an empty value ("-1") excludes no ware
// with another number.
void TArrangementQuery::SetWareStr(const QString& AValue)
{
    FWareStr = WithMinusOne(AValue);
}

// Runs a statement on each call to turn the shown numbers into keys. With no matching hall the
// result is "-1".
QString TArrangementQuery::HallNumbers() const
{
    QStringList keys;
    for (int key :
         TArrangementQueryFX::GetHallNumbers(ListNumbers(kClass, QStringLiteral("HallNumbers"), FHallNumbers)))
        keys << QString::number(key);
    return keys.join(QLatin1Char(','));
}

// Besides filling the criteria this sets FDayStarts, which FillRow reads, so it has to run before
// the rows are read. It raises on a bad property while the rows of the last run are still in
// place.
TArrangementCriteria TArrangementQuery::Criteria()
{
    TArrangementCriteria c;
    // Every list and time is read before anything runs: a bad one stops here.
    c.FromTime = TimeOfDay(QStringLiteral("FromTime"), FromTime);
    c.ToTime = TimeOfDay(QStringLiteral("ToTime"), FToTime);
    FDayStarts = TimeOfDay(QStringLiteral("ArrDayStarts"), ArrDayStarts);
    c.Statuses = ListNumbers(kClass, QStringLiteral("IncludeReservationStatusCSV"), IncludeReservationStatusCSV);
    c.Priority = ListNumbers(kClass, QStringLiteral("Priority"), Priority);
    // Only parsed here. The look-up of the hall keys below runs a statement, so it waits until the
    // remaining lists have been checked.
    const QList<int> halls = ListNumbers(kClass, QStringLiteral("HallNumbers"), FHallNumbers);
    c.HotelNumbers = ListNumbers(kClass, QStringLiteral("HotelNumbers"), HotelNumbers);
    c.WareTypes = ListNumbers(kClass, QStringLiteral("WareTypes"), WareTypes);
    // Tests the stored text, not the parsed list, which holds at least -1 in either case and could
    // not show the difference.
    c.WareGroupsSet = !FWareGroupStr.isEmpty();
    c.WaresSet = !FWareStr.isEmpty();
    // Never set, a list counts as set to nothing ("-1"), as its setter makes it.
    c.WareGroups = MinusOneList(QStringLiteral("WareGroupStr"), FWareGroupStr);
    c.Wares = MinusOneList(QStringLiteral("WareStr"), FWareStr);
    c.Departments = ListNumbers(kClass, QStringLiteral("DepartmentList"), DepartmentList);
    c.UserIds = ListNumbers(kClass, QStringLiteral("UserIdNumberCSV"), UserIdNumberCSV);
    c.SpecialSeries = ListNumbers(kClass, QStringLiteral("SpecialSeriesOfReferenceNumbers"),
                                  SpecialSeriesOfReferenceNumbers);
    if (!halls.isEmpty()) {
        c.HallFilter = true;
        c.HallKeys = TArrangementQueryFX::GetHallNumbers(halls);
    }
    // Year, month and day in this order make the text sort like the date itself, and ReadData
    // compares Date1 with the same form.
    c.FromDate = FromDate.date().toString(QStringLiteral("yyyyMMdd"));
    c.ToDate = ToDate.date().toString(QStringLiteral("yyyyMMdd"));
    c.LimitBetweenDays = LimitBetweenDays;
    c.IncludeNameListRes = IncludeNameListRes;
    c.SortByMainCourseRef = SortByMainCourseRef;
    c.ShowAdultsFromConf = ShowAdultsFromConf;
    c.OnlyManualLines = OnlyManualLines;
    c.IncludeLinesWithOutDepartment = IncludeLinesWithOutDepartment;
    c.ReferenceNumber = ReferenceNumber;
    c.GuestNumber = GuestNumber;
    // Taken from ReportType, not from DoIt's AFirmDayReport. This flag chooses the form of the
    // extra condition and the note columns, the parameter chooses how the period statement picks
    // its lines.
    c.FirmDay = ReportType == artFirm_Day;
    c.IncludeNotes = IncludeNotes;
    c.NoteHotelKey = TReservationNoteFX::HotelKey(GetLoginSMX()->HotelCustomerNumber());
    c.ReservationTypes = ReservationTypes;
    if (FSpecificDate)
        c.SpecificDate = FDate.date().toString(QStringLiteral("yyyyMMdd"));
    c.UseDepartureTimes = THotelSetupTX::SettingBool(hsUseDepTimeInArrangement, 0);
    c.MainCourseNotInOrderBook = THotelSetupTX::SettingBool(hsMainCourceResNotInclMIS_OrderBook, 0);
    return c;
}

// The fields are defined on the first run only; later runs just empty the rows. Indexes cached in
// FFields belong to one field list and are therefore dropped when the fields are set.
void TArrangementQuery::PrepareDataSet()
{
    if (FieldCount() == 0) {
        QList<TFieldDef> fields;
        DefineArrangementListFields(fields);
        SetFields(fields);
        FFields.Indexes.clear();
    } else if (Active()) {
        EmptyDataSet();
    }
}

// Criteria comes first, so that a bad property raises before the old rows are emptied. The extra
// condition built here only serves SQLExtraCriteria; its parameters are dropped with the local
// set, as the statement binds its own.
void TArrangementQuery::DoIt(bool AFirmDayReport)
{
    const TArrangementCriteria criteria = Criteria();
    PrepareDataSet();
    TSqlParams extra;
    FSQLExtraCriteria = TArrangementQueryFX::BuildExtraCriteria(criteria, extra);
    Query = std::make_unique<TArrangementQueryFX>();
    Query->CreateQuery(criteria, AFirmDayReport);
    Run();
}

// The reference is stored before the checks, so UsedReferenceNumber shows it even when the run
// raises.
void TArrangementQuery::DoItRef(int AReferenceNumber, int AGuestNumber)
{
    FUsedReferenceNumber = AReferenceNumber;
    const TArrangementCriteria criteria = Criteria();
    PrepareDataSet();
    TSqlParams extra;
    FSQLExtraCriteria = TArrangementQueryFX::BuildExtraCriteria(criteria, extra);
    Query = std::make_unique<TArrangementQueryFX>();
    Query->CreateQueryRef(criteria, AReferenceNumber, AGuestNumber);
    Run();
}

// The day set here is not reset by any method of this class. ReadData checks it in each run, so a
// later DoIt on the same object also keeps only lines of that day.
void TArrangementQuery::DoItRefAndDate(int AReferenceNumber, int AGuestNumber, const QDateTime& ADate)
{
    FSpecificDate = true;
    FDate = ADate;
    DoItRef(AReferenceNumber, AGuestNumber);
}

// The key is the address of the name's characters, not its text. That is sound for literals, whose
// data stays put; a name built at run time could be freed and its address reused for another,
// which would then return the wrong index. A missing field is cached too, as a negative index.
int TArrangementQuery::TLiteralFields::Index(const TDataSet& ADataSet, const QString& AName)
{
    const auto found = Indexes.constFind(AName.constData());
    if (found != Indexes.constEnd())
        return *found;
    const int index = ADataSet.FieldIndex(AName);
    Indexes.insert(AName.constData(), index);
    return index;
}

// Reads the current row of the staged statement, so values needed from it must be fetched before
// Next.
QVariant TArrangementQuery::Col(const QString& AName)
{
    const int index = FColumns.Index(*Query, AName);
    if (index < 0)
        return Query->FieldByName(AName); // raises, naming the column
    return Query->FieldValue(index);
}

bool TArrangementQuery::HasCol(const QString& AName)
{
    return FColumns.Index(*Query, AName) >= 0;
}

// While a row is being built it exists only in FRow, so reading the row set would return some
// other row's value.
QVariant TArrangementQuery::Own(const QString& AName)
{
    const int index = FFields.Index(*this, AName);
    if (index < 0)
        return FieldByName(AName); // raises, naming the field
    return FBuilding ? FRow.at(index) : FieldValue(index);
}

// Outside building, the value goes to the current record, which ReadData has put into edit mode
// first.
void TArrangementQuery::Put(const QString& AName, const QVariant& AValue)
{
    const int index = FFields.Index(*this, AName);
    if (index < 0)
        SetFieldByName(AName, AValue); // raises, naming the field
    else if (FBuilding)
        FRow[index] = AValue;
    else
        SetFieldValue(index, AValue);
}

void TArrangementQuery::Run()
{
    // The query exists only while the rows are read, also when reading fails.
    struct TDrop {
        // A reference to the member, so the destructor frees the query itself. The guard is made
        // before Open and thus also covers a failing Open.
        std::unique_ptr<TArrangementQueryFX>& Query;
        ~TDrop() { Query.reset(); }
    } drop{Query};
    Query->Open();
    Query->First();
    // The columns differ from one statement to the next, for example with or without names, so
    // indexes of the last run would point to wrong ones.
    FColumns.Indexes.clear();
    ReadData();
}

void TArrangementQuery::ReadData()
{
    const int hallPlanNames = THotelSetupTX::SettingInt(hsNameAtHallPlan, 0);
    // Running totals over the rows taken. A packet line of 10, a manual line of 5 and a packet
    // line of 20 write 10/0, 10/5 and 30/5 into their rows, so the last one written holds the
    // totals of the run.
    FTotalInPackage = FTotalManual = 0;
    TArrangementQueryFX& q = *Query;
    const QString kLine = QStringLiteral("ArrangementLineNumber");
    const QString specificDate = FDate.date().toString(QStringLiteral("yyyyMMdd"));
    QList<int> statuses;
    // The statuses are tested again here because the period statement has them on an outer join,
    // which blanks the reservation but keeps the row, and the statement for one reservation does
    // not test them at all.
    for (const QString& item : IncludeReservationStatusCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        statuses << item.trimmed().toInt();
    // The lines that have a row, and the merged rows by reservation, ware, day,
    // time and place.
    QSet<int> listed;
    QHash<QString, int> merged;
    int previousReference = -1;
    while (!q.Eof()) {
        const int line = Col(kLine).toInt();
        const int reference = Col(QStringLiteral("ReferenceNumber")).toInt();
        const QString date = Col(QStringLiteral("Date1")).toString().trimmed();
        const QVariant statusValue = Col(QStringLiteral("Status"));
        bool take = !date.isEmpty();
        // A row whose reservation the status condition left out has no status.
        if (take) {
            const int status = statusValue.toInt();
            take = !statusValue.isNull()
                   && (statuses.isEmpty() ? status < 7 && status != 4 : statuses.contains(status));
        }
        if (take && FSpecificDate)
            take = date == specificDate;
        if (take) {
            if (!IncludeNameListRes)
                take = !listed.contains(line);
            else if (Col(QStringLiteral("GuestNumber")).toInt() < 1 && reference == previousReference)
                take = !listed.contains(line);
        }
        if (take) {
            // A new row is made in a buffer of its own and loaded whole: appended
            // row by row, the row set would show all its rows again after each.
            const auto found = SortByMainCourseRef ? merged.constFind(MergeKey(reference, date)) : merged.constEnd();
            if (found != merged.constEnd()) {
                SetRecNo(*found);
                Edit();
                MergeRow();
            } else {
                // Starts with one null per field, so whatever FillRow does not put stays null.
                FRow = QVariantList(FieldCount());
                FBuilding = true;
                FillRow(!SortByMainCourseRef, hallPlanNames);
            }
            if (SortByMainCourseRef) {
                // This column is in the statement only when sorting by main course, so reading it
                // in the other mode would raise.
                Put(QStringLiteral("ProductDescription"), Col(QStringLiteral("ProductDescription")));
            } else {
                const QTime first = QTime::fromString(Col(QStringLiteral("FirstArrlineTime")).toString().trimmed(),
                                                      QStringLiteral("HH:mm"));
                // The time is stored on a fixed day so that values compare by time alone; an
                // unreadable time gives null.
                Put(QStringLiteral("FirstArrlineTime"),
                    first.isValid() ? QVariant(QDateTime(QDate(1900, 1, 1), first)) : QVariant());
            }
            Put(QStringLiteral("TableSetupNote"), Col(QStringLiteral("TableSetupNote")));
            Put(QStringLiteral("ReservationConfLineNumber"), Col(QStringLiteral("ResConfLineNumber")));
            Put(QStringLiteral("TotalInpackage"), FTotalInPackage);
            Put(QStringLiteral("TotalManual"), FTotalManual);
            if (FBuilding) {
                FBuilding = false;
                if (SortByMainCourseRef)
                    merged.insert(MergeKey(reference, date), RecordCount());
                LoadRow(FRow);
            } else {
                Post();
            }
            listed.insert(line);
        }
        // Name lists: every row counts. Otherwise a line is handled once, by its
        // first row, whether or not that row was taken.
        previousReference = reference;
        q.Next();
        // Works only because rows of one line are adjacent: without name lists both statements
        // sort by line number.
        if (!IncludeNameListRes)
            while (!q.Eof() && Col(kLine).toInt() == line)
                q.Next();
    }
    First();
}

// Built from the current staged row. Without name lists the reference is the main reservation's,
// so equal lines of a course's sub reservations share a key. The slashes keep numbers apart: 1 and
// 23 do not read like 12 and 3.
QString TArrangementQuery::MergeKey(int AReferenceNumber, const QString& ADate)
{
    return QString::number(AReferenceNumber) + QLatin1Char('/') + Col(QStringLiteral("WareNumber")).toString()
           + QLatin1Char('/') + ADate + QLatin1Char('/') + Col(QStringLiteral("Time1")).toString() + QLatin1Char('/')
           + Col(QStringLiteral("PlaceText")).toString();
}

// Adds the staged line's prices to the row and to the run's totals. Either the manual or the
// packet pair of columns is written, never both, and PacketItemNumber must already be in the row,
// since it decides which.
void TArrangementQuery::AddPrices(bool AMerge)
{
    const auto scaled = [&](const QString& AField) {
        TCurrency amount = ListAmount(Col(AField), VATFactor, false);
        // Each amount is rounded before it is added, half to even: 2500 becomes 2 and 3500 becomes
        // 4, and two lines of 1400 add up to 2, not 3.
        if (FAmountIn1000)
            amount = amount.Div(TDecimal(1000), rmHalfEven).Round(0, rmHalfEven);
        return amount.ToDouble();
    };
    // A line not made from a packet is a manual line.
    const bool manual = Own(QStringLiteral("PacketItemNumber")).toInt() < 1;
    const QString price = manual ? QStringLiteral("ManualPrice") : QStringLiteral("Price");
    const QString total = manual ? QStringLiteral("ManualTotalPrice") : QStringLiteral("TotalPrice");
    const double add = scaled(QStringLiteral("TotalPrice"));
    Put(price, (AMerge ? Own(price).toDouble() : 0.0) + scaled(QStringLiteral("Price")));
    Put(total, (AMerge ? Own(total).toDouble() : 0.0) + add);
    (manual ? FTotalManual : FTotalInPackage) += add;
}

// Only pax, pieces, prices and the line note are combined; the other fields set by FillRow keep
// the values of the first line. Pax is tested for because the statement for one reservation has no
// such column.
void TArrangementQuery::MergeRow()
{
    if (HasCol(QStringLiteral("Pax")))
        Put(QStringLiteral("Pax"), CheckedSum(QStringLiteral("Pax"), Own(QStringLiteral("Pax")).toLongLong(),
                                              Col(QStringLiteral("Pax")).toLongLong()));
    Put(QStringLiteral("Pieces"), CheckedSum(QStringLiteral("Pieces"), Own(QStringLiteral("Pieces")).toLongLong(),
                                             Col(QStringLiteral("Pieces")).toLongLong()));
    AddPrices(true);
    const QString note = Col(QStringLiteral("LineNote")).toString();
    if (IncludeNotes && !note.isEmpty()) {
        const QString before = Own(QStringLiteral("Note")).toString();
        Put(QStringLiteral("Note"), before.isEmpty() ? note : before + QStringLiteral("\r\n") + note);
    }
}

// Copies one staged row into FRow. AAppended is false when sorting by main course, and the line's
// own ware text is then used whatever WareTextFromWare says.
void TArrangementQuery::FillRow(bool AAppended, int AHallPlanNames)
{
    // Field names are literals throughout: the datasets find a literal's field by
    // its address after the first look-up.
    const auto value = [&](const QString& AField) { return Col(AField); };
    const auto text = [&](const QString& AField) { return value(AField).toString().trimmed(); };
    const auto copy = [&](const QString& AField, const QString& AFrom) { Put(AField, value(AFrom)); };
    const auto copyIfPresent = [&](const QString& AField) {
        if (HasCol(AField))
            copy(AField, AField);
    };
    const bool firmDay = ReportType == artFirm_Day;
    // The reservation statement has no name, address, pax or hall columns.
    const bool names = !firmDay && HasCol(QStringLiteral("CompanyName"));
    const int reference = value(QStringLiteral("ReferenceNumber")).toInt();
    copy(QStringLiteral("ReferenceNumber"), QStringLiteral("ReferenceNumber"));
    copy(QStringLiteral("AltResNo"), QStringLiteral("AltResNo"));
    if (IncludeNameListRes)
        copy(QStringLiteral("GuestNumber"), QStringLiteral("GuestNumber"));
    if (names) {
        for (const QString& field :
             {QStringLiteral("CompanyName"), QStringLiteral("FirstName"), QStringLiteral("LastName"),
              QStringLiteral("AgencyName"), QStringLiteral("AgentName"), QStringLiteral("Phone"),
              QStringLiteral("GuestAddress1"), QStringLiteral("ArrName")})
            copy(field, field);
        // Some of these depend on options: the three "Conf" counts are selected only with
        // ShowAdultsFromConf.
        for (const QString& field :
             {QStringLiteral("ArrivalDate"), QStringLiteral("Pax"), QStringLiteral("DepartureDate"),
              QStringLiteral("HallName"), QStringLiteral("Status"), QStringLiteral("HallType"),
              QStringLiteral("TableSetup"), QStringLiteral("AdultsConf"), QStringLiteral("Children1Conf"),
              QStringLiteral("Children2Conf")})
            copyIfPresent(field);
        // The names the hall plan shows.
        const QString first = text(QStringLiteral("FirstName"));
        const QString last = text(QStringLiteral("LastName"));
        const QString person = first.isEmpty()  ? last
                               : SortByLastName ? last + QStringLiteral(", ") + first
                                                : first + QLatin1Char(' ') + last;
        // The attention name and ShownName_Reference stay null in this mode.
        if (HallAsShownName) {
            Put(QStringLiteral("ShownName"), text(QStringLiteral("HallName")));
        } else {
            const QString company = text(QStringLiteral("CompanyName"));
            const QString agency = text(QStringLiteral("AgencyName"));
            const QString agent = text(QStringLiteral("AgentName"));
            const QString companyAttention = text(QStringLiteral("CompanyAttention"));
            const QString agencyAttention = text(QStringLiteral("AgencyAttention"));
            const QString agentAttention = text(QStringLiteral("AgentAttention"));
            const auto firstOf = [](std::initializer_list<QString> AChain) {
                for (const QString& name : AChain)
                    if (!name.isEmpty())
                        return name;
                return QString();
            };
            QString shown, attention;
            // Each setting names who comes first, and the next non-empty name stands in: with 2, a
            // reservation without a company shows its agency. Other values leave both texts empty,
            // and the person is shown below.
            switch (AHallPlanNames) {
            case 1:
                shown = firstOf({person, company, agency, agent});
                if (ShowExtendedNameInfo)
                    shown += QStringLiteral(" - ") + company;
                attention = firstOf({companyAttention, agencyAttention, agentAttention});
                break;
            case 2:
                shown = firstOf({company, agency, agent, person});
                attention = firstOf({companyAttention, agencyAttention, agentAttention});
                break;
            case 3:
                shown = firstOf({agency, agent, person, company});
                attention = firstOf({agencyAttention, agentAttention, companyAttention});
                break;
            case 4:
                shown = firstOf({agent, person, company, agency});
                attention = firstOf({agentAttention, companyAttention, agencyAttention});
                break;
            default:
                break;
            }
            if (shown.isEmpty())
                shown = person;
            Put(QStringLiteral("ShownName"), shown);
            Put(QStringLiteral("ShownAttentionName"), attention);
            Put(QStringLiteral("ShownName_Reference"), shown + QString::number(reference));
        }
    }
    const QString date = text(QStringLiteral("Date1"));
    const QString time = text(QStringLiteral("Time1"));
    const QDate day = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    Put(QStringLiteral("Day"), day.isValid() ? Locale.toString(day, QStringLiteral("dddd")) : QString());
    Put(QStringLiteral("Date"), date);
    Put(QStringLiteral("Time"), time);
    copy(QStringLiteral("DepartureTime"), QStringLiteral("DepartureTime"));
    Put(QStringLiteral("TimeRef"), time + QString::number(reference));
    for (const QString& field :
         {QStringLiteral("Pieces"), QStringLiteral("ExDepartment"), QStringLiteral("WareSortNumber"),
          QStringLiteral("WareNumber"), QStringLiteral("WareGroupNumber"), QStringLiteral("PluNumber"),
          QStringLiteral("PacketItemNumber"), QStringLiteral("PlaceText"), QStringLiteral("UserIdCode"),
          QStringLiteral("Priority")})
        copyIfPresent(field);
    copy(QStringLiteral("Arrangementlinenumber"), QStringLiteral("ArrangementLineNumber"));
    copy(QStringLiteral("WareGroupSortNumber"), QStringLiteral("WgrpSortNumber"));
    Put(QStringLiteral("WareText"),
        AAppended && WareTextFromWare ? text(QStringLiteral("RealWareName")) : text(QStringLiteral("WareText")));
    Put(QStringLiteral("WareGroupText"), text(QStringLiteral("WareGroupText")));
    if (IncludeNotes) {
        Put(QStringLiteral("Note"), value(QStringLiteral("LineNote")));
        // The statement leaves the reservation's note columns out for firm/day reports, so reading
        // them there would raise.
        if (!firmDay) {
            static const QString kPages[][2] = {{QStringLiteral("ReservationNote1"), QStringLiteral("Note1")},
                                                {QStringLiteral("ReservationNote2"), QStringLiteral("Note2")},
                                                {QStringLiteral("ReservationNote3"), QStringLiteral("Note3")}};
            for (const auto& page : kPages) {
                const QString note = text(page[0]);
                if (!note.isEmpty())
                    Put(page[1], note);
            }
        }
    }
    // Lines before the day's start sort after the rest of the day.
    if (!FDayStarts.isEmpty()) {
        const QTime at = QTime::fromString(time, QStringLiteral("HH:mm"));
        QDateTime order(QDate(1900, 1, 1), at.isValid() ? at : QTime(0, 0));
        // Both are "HH:mm", so comparing text compares times. With a start of "06:00" a line at
        // "02:00" gets 01:59 on the second day and sorts after one at "23:30".
        if (time < FDayStarts)
            order = order.addSecs(23 * 3600 + 59 * 60);
        Put(QStringLiteral("OrderCol"), order.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    }
    // This is the number shown for the hall, while StaffHall below is a hall key.
    Put(QStringLiteral("HallNumber"), WholeNumber(value(QStringLiteral("Number"))));
    Put(QStringLiteral("StaffHall"), WholeNumber(value(QStringLiteral("StaffHall"))));
    copyIfPresent(QStringLiteral("StaffHallName"));
    // Comes after the copying above, as AddPrices reads PacketItemNumber from the row.
    AddPrices(false);
}

} // namespace vendrix
