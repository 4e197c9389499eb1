#pragma once
// The reservation list dataset: an in-memory row set that holds the rows of one
// reservation list. The caller sets the public properties (period, filters, what
// to include), calls DoIt and reads or prints the rows. DoIt works in three
// stages: define the fields (once for the life of the dataset) or empty the rows,
// stage the whole result of one statement in memory (TMemQueryTableFX), then walk
// the staged rows and append rows of its own.
//
// Built: the name list of one or more reservations (QueryType qtNameList), the
// arrival, departure and in-house lists of rooms (BookingType btRooms) and the
// hall lists, and the list of new, changed and cancelled reservations
// (NCCReport, QueryType qtNone).

#include "core/Currency.h"
#include "core/EnumSet.h"
#include "core/FormatSettings.h"
#include "data/sets/DataSet.h"
#include "types/ReportOwnerReservation.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vendrix {

class TMemQueryTableFX;
struct TListSelection;
struct TRoomListCriteria;

enum TQueryType { qtNone, qtArrivalDate, qtDepartureDate, qtInHouse, qtNameList };
enum TBookingType { btRooms, btHalls };
enum TShowPaxFrom { spfRooms, spfHalls, spfTables };
using TSetShowPaxFrom = TEnumSet<TShowPaxFrom>;
enum TShowProductFrom { sprodffTables, sprodfRooms, sprodfHalls };
enum TIncludeReservationWith { irwRooms, irwHalls, irwTables };
using TIncludeReservationWithSet = TEnumSet<TIncludeReservationWith>;
enum TExcludeOwnerType { eotButton, eotProduct, eotGuest };
using TExcludeOwnerTypeSet = TEnumSet<TExcludeOwnerType>;
// A three-state check box's state.
enum TListCheckState { cbUnchecked, cbChecked, cbGrayed };

class TMemQueryTable : public TRowSet {
public:
    TMemQueryTable();
    ~TMemQueryTable() override;
    TMemQueryTable(const TMemQueryTable&) = delete;
    TMemQueryTable& operator=(const TMemQueryTable&) = delete;

    // Builds, stages and fills the list for the current properties; afterwards
    // the dataset is open and AnyData tells whether there is anything to print.
    // Raises for a list property that is not a list of whole numbers (before any
    // statement runs) and for a failing statement.
    void DoIt();
    // DoIt when AValue.
    void GoActive(bool AValue);
    bool AnyData() const { return FAnyData; }

    // "23:59" (and "00:00", empty or unreadable text) sets no latest arrival time.
    void SetArrivalTime(const QString& AValue);
    // "00:00" (and empty or unreadable text) sets no earliest arrival time.
    void SetArrivalTimeAfter(const QString& AValue);
    // The limits as the statement binds them ("HH:mm"); empty for none.
    QString ArrivalTimeLimit() const;
    QString ArrivalTimeAfterLimit() const;
    void SetIncludeReservationWith(TIncludeReservationWithSet AValue);
    TIncludeReservationWithSet IncludeReservationWith() const { return FIncludeReservationWith; }
    // All three kinds, or none: every reservation counts.
    bool FullInclude() const { return FFullInclude; }

    // The arrangement times of the ware link groups of ShowTimeForWareLinkSL on
    // ADate into the current row (hall layout): "WareLinkGroupTime<group>" each,
    // and "WareLinkGroupTime" the last one read. The reservation's lines of every
    // guest count, and with the hotel's own course production a main course
    // reservation's sub reservations too; AGuestNumber does not narrow them.
    void SetWareLinkGroupTimes(int AReferenceNumber, int AGuestNumber, const QDateTime& ADate);

    // The status and reservation-type lists: "-1" and the number of every
    // switch that is on ("-1, 0, 5").
    QString BuildStatusesList() const;
    QString BuildTypesList() const;

    // How typed times are read (the workstation's settings unless set).
    TFormatSettings FormatSettings = TFormatSettings::Current();
    // Told how far the walk of the staged rows is, in per cent, after each row.
    std::function<void(int)> Progress;

    // --- Selection and period
    TQueryType QueryType = qtNone;
    TBookingType BookingType = btRooms;
    QDateTime FromDate, ToDate;
    QDate FromArrivalDate, ToArrivalDate;
    QDateTime DateStart;
    bool PerDay = false;
    int GroupInterval = 0;

    // --- Key and code lists (comma-separated whole numbers unless stated)
    QString ReferenceNumberStr, GuestNumberCSV, HotelNumbers, CustomerNumbers, Products;
    QString SpecifyRoomNumbers; // visible room numbers; "NONE" stands for no room
    QString SerialNumbers;      // group names
    QString SegmentCSV, GuestTypeCSV, PointOfSaleCSV, RoomTypeCSV, CampaignCodeCSV, AllotmentCSV, ProjectCodeCSV,
        PaymentTypeCSV, UserIDCSV, SeatingCSV;
    QString BWRTier, BWRMemberIdCSV;
    QString FilterHallTypes, FilterHallNumbers;
    quint64 HallResourceTypeSet = 0; // bit per hall resource kind

    // --- Status and kind switches
    bool IncludeConfirmed = false, IncludeProvisional = false, IncludeGuaranteed = false, IncludeWaitinglist = false,
         IncludeTentativ = false, IncludeInHouse = false, IncludeOutOfHouse = false, IncludeXCancelled = false,
         IncludeNoShow = false;
    bool IncludeSingle = false, IncludeGroups = false, IncludeWalkin = false, IncludeConference = false,
         IncludeMeetings = false, IncludeDayroom = false, IncludeOther1 = false, IncludeOther2 = false;

    // --- Row selection
    bool IncludeDayReservations = false, IncludeDepartureOnInhouse = false, GroupList = false, NameList = false,
         IncludeNLSubs = false, GroupByMainCourseReservation = false;
    bool IncludeOutOfOrder = false;
    bool IncludeOwnerReservations = true;
    TReportOwnerReservation ReportOwnerReservation = rorIncluded;
    TExcludeOwnerTypeSet ExcludeOwnerTypeSet;
    TReportOwnerReservation ReportCourseMainReservation = rorIncluded;
    bool IncludeNameAutoGenerated = true;
    bool ShowWithOutNameList = true;
    int MinRooms = 0, MaxRooms = 0, MinNrOfRooms = 0, MinPax = 0, MaxPax = 0;
    bool IncludeEmptyHalls = false, IncludeTables = false, OnlyTables = false, OnlyPlenum = false,
         IncludeLinked = false, IncludeUnAllocated = true;
    TListCheckState IncludeEmptyIATA = cbGrayed;
    bool IncludeChildren1 = true, IncludeChildren2 = true;

    // --- New, changed and cancelled reservations
    bool NCCReport = false, IncludeNew = false, IncludeChanged = false, IncludeDestroyed = false,
         IncludeNamelistCreatedLogs = false, ShowCurrectResStatus = false;
    bool IncludeNameList = false;
    int NCCSypType = 0;

    // --- Content and presentation
    bool IncludeNotes = false;
    bool NoteFromMain = false, IncludeArrangementText = false, ShowTotalPriceFromRes = false,
         IncludeTableSetupNote = false, IncludeScreenHallNumber = false, ShowBookedPax = false, ShowRoomNumber = false,
         IsOPITOReport = false, SignInBrazil = false, HallRoomNameList = false;
    TShowProductFrom ShowProductFrom = sprodffTables;
    bool IncludeHallNameList = false; // setting hsNameListMeetingEnabled
    bool IncludeOfficeHotelInfo = false;
    bool includeDeposit = false;
    bool ShowRoomName = false;
    bool SwitchFullName = false;
    // Every amount taken into a row is multiplied by it.
    TCurrency VATFactor = TCurrency::FromInt(1);
    QStringList ShowTimeForWareLinkSL;
    bool IncludeYield = false, IncludeGroupName = false, IncludeGroupCode = false, IncludeGroupSortNumber = false,
         IncludeAdditionalResInfo = false, IncludeFlagText = false, IncludeBWRInfo = false, AddCreatedDate = false,
         GetTheRoomTypes = false, Optimized = false;
    bool IncludeBravikaInfo = false;
    bool UseAllPurpose = false;
    bool EnableSubRooms = false; // setting hsEnableRoomInRoom of the login hotel
    TSetShowPaxFrom ShowPaxFrom;
    bool CalcProductPrice = true;
    bool ShowPrices = false, GroupByRoomFloorNumber = false;
    bool PagePerDay = false, IncludeGroupSeperator = false;
    bool GroupByHotel = false;
    int NumberOfBlankRegistrationCards = 0;
    // Name-list persons pay per person (setting hsNameListReservationPerPerson,
    // set by DoIt): a person paying for nobody shows no price of its own.
    bool UsePayAdults = false;

private:
    // The room or the name list's fields, once for the dataset's life.
    void CreateFields(bool ARooms, bool AHalls = false);
    void InitializeQuery();
    void InitializeQueryRooms();
    // An in-house hall list of several days, not per day, with the arrangement text.
    bool ArrangementTextsOfStay() const;
    // The time of DateStart as "HH:mm".
    QString DayStartText() const;
    void InitializeQueryHalls();
    void ReadDataHalls();
    // Adds the staged hall line as a row of the list day ADay (invalid: the
    // line's own date) when its pax are in the range; whether it did.
    bool AddHallRow(const QDate& ADay);
    // The values of the hall row that are the same on every day of the staged
    // line; AParticipant: a name list's participant, with its own name and pax.
    void FillHallRow(bool AParticipant);
    // The fields and times SetWareLinkGroupTimes writes for the reservation
    // on the day, read once per reservation and day.
    const QList<std::pair<QString, QVariant>>& WareLinkTimes(int AReferenceNumber, const QDate& ADate);
    // A name list's product group: the line's product and its course's main
    // reservation.
    QString CourseGroup();
    // The row of a hall without a booking on ADay.
    void AddEmptyHallRow(const QDate& ADay, int ANumber, const QString& AName, const QString& AType);
    // The statuses, kinds, period, arrival times and out-of-order rule.
    void SelectBy(TListSelection& ASelection);
    void ReadDataRooms();
    // The properties of the list of new, changed and cancelled reservations.
    void NewChangedCriteria(TRoomListCriteria& ACriteria);
    // The list of new, changed and cancelled reservations: a row per
    // reservation and kind of log entry, its rooms, persons and stay total
    // summed (a cancelled reservation's entry of its cancellation subtracts).
    void ReadDataNewChanged();
    // The log entry's and the whole stay's values of the row.
    void FillNewChangedRow();
    // Whether the staged row, there from AArrival to ADeparture, is in house on ADay.
    bool InHouseOn(const QDate& ADay, const QDate& AArrival, const QDate& ADeparture);
    void AddRoomListRow(int ADayIndex);
    // The values of the room row that are the same on every day of the staged row.
    void FillRoomListRow();
    // Its names, prices, room, codes and balance (what an optimized list leaves out).
    void FillRoomListRowInFull(int AReference, int AGuest);
    // The product (and with ShowPrices an overwritten price) of the row's
    // price period on FCurrentDate.
    void SetDayProduct(const QDate& AArrival);
    // With UsePayAdults, whether the staged row pays for no adult and no child.
    bool PaysForNobody();
    // The staged hotel's number as its hotel customer's setting states it and the
    // hotel's name (of the hotel customer in a multi-property installation only).
    std::pair<int, QString> RoomListHotel(int AStagedHotel);
    // The balances of the staged reservations' folios, read at once.
    void ReadBalances();
    // The reservations of the staged rows, each once.
    QList<int> StagedReferences();
    // The guest's and its company's address and contact columns.
    void FillAdditionalInfo();
    // The member, product, agent and contact columns, and the total with extras.
    void FillMemberInfo(int AReference, int AGuest);
    // The product's price on the row's day for the staged row's stay, persons
    // and booked room type; 0 for a price set by hand.
    TCurrency DayPrice(int AProductNumber);
    struct TDayPriceKey {
        int Product = 0, RoomType = 0, Adults = 0, Children1 = 0, Children2 = 0;
        QDate Arrival, Departure;
        bool operator==(const TDayPriceKey&) const = default;
        friend size_t qHash(const TDayPriceKey& AKey, size_t ASeed = 0)
        {
            return qHashMulti(ASeed, AKey.Product, AKey.RoomType, AKey.Adults, AKey.Children1, AKey.Children2,
                              AKey.Arrival, AKey.Departure);
        }
    };
    // Column and field indexes by the address of a literal name (every name
    // the room row code passes is one).
    struct TLiteralIndexes {
        QHash<const char*, int> Indexes;
        int Index(const TDataSet& ADataSet, const char* AName);
    };
    QVariant Staged(const char* AName);
    // Sets a field of the row being built (or of the current row).
    void Put(const char* AName, const QVariant& AValue);
    QString FullNameOf(const QString& AFirst, const QString& ALast) const;
    // The current row's dates and times from the staged row; returns the
    // arrival and departure (invalid without a date).
    std::pair<QDateTime, QDateTime> SetRowDates(bool AHead);
    // The arrival's and departure's local date-times of the texts arrival
    // date, time, departure date and time (invalid without a date).
    const std::pair<QDateTime, QDateTime>& StayDateTimes(const QStringList& ATexts);
    // Keeps the filled row FRow as the staged row's day-independent values.
    void KeepTemplate();
    // Starts FRow as a row of its own holding those values. Only the fields
    // they fill are copied: a hall row fills about half of its hundred fields,
    // and a copy of the whole template would copy and later free the rest for
    // every day's row.
    void RowFromTemplate();
    void OpenQueryData();
    void ReadDataNameList();
    void AddNameListRow();
    void TellProgress(int ARow, int ACount) const;

    std::unique_ptr<TMemQueryTableFX> QReservations;
    QString FStatuses, FTypes;
    QTime FArrivalTime, FArrivalTimeAfter; // invalid: no limit
    TIncludeReservationWithSet FIncludeReservationWith;
    bool FFullInclude = true;
    bool FAnyData = false;
    int fLastLineNumber = 0;
    // The room lines already counted on a day of the list (day offset, line).
    QSet<std::pair<int, int>> FCountedLines;
    // The rows made: reservation, guest, day offset (0 when not per day), line.
    QSet<std::pair<std::pair<int, int>, std::pair<int, int>>> FRowsMade;
    // The reservation guests that have a row on an arrival list's day.
    QSet<std::pair<int, int>> FGuestsOfDay;
    // The products owners book (eotProduct).
    QSet<int> FOwnerProducts;
    // Folio balances by reservation and guest.
    QHash<std::pair<int, int>, TCurrency> FBalances;
    // Extras by reservation and guest (IncludeBravikaInfo).
    QHash<std::pair<int, int>, TCurrency> FExtras;
    // Received deposits by reservation and folio guest (IncludeOfficeHotelInfo).
    QHash<std::pair<int, int>, TCurrency> FDeposits;
    // The ware link groups' times by reservation and day.
    QHash<std::pair<int, QDate>, QList<std::pair<QString, QVariant>>> FWareLinkTimes;
    // The arrangement texts by reservation, person and day.
    QHash<std::pair<std::pair<int, int>, QDate>, QString> FDayArrangementTexts;
    // The arrangement texts of the list's days by reservation and person.
    QHash<std::pair<int, int>, QString> FArrangementTexts;
    // The day prices of each stay read, by day.
    QHash<TDayPriceKey, QHash<QDate, TCurrency>> FDayPrices;
    // The sales and activity notes of the list's days.
    QHash<QDate, std::pair<QString, QString>> FDayNotes;
    // The day a row is made for; invalid before an in-house list.
    QDate FCurrentDate;
    TLiteralIndexes FStagedColumns, FRowFields;
    // The room row being filled, loaded whole once complete.
    QVariantList FRow;
    bool FBuilding = false;
    // The day-independent values of the staged row FTemplateRow (counted from 0
    // in the walk); FStagedRow is the walk's current one.
    QVariantList FTemplate;
    int FTemplateRow = -1, FStagedRow = 0;
    // The field indexes of FTemplate that hold a value.
    std::vector<int> FTemplateFilled;
    // The dates and times of the last StayDateTimes and what they were made from.
    QStringList FLastDateTexts;
    std::pair<QDateTime, QDateTime> FLastDates;
    // Read once per list.
    QDate FSystemDate;
    QString FUserIdCode;
    QString FDayRoomLaterThanText;
    bool FDayRoomsSold = false;
    QTime FDayRoomLaterThan;
    bool FAmountIn1000 = false;
    // The hall rows' hotel numbers by the reservations' hotel.
    QHash<int, int> FHotelIds;
    // The room rows' hotel numbers and names by the staged hotel.
    QHash<int, std::pair<int, QString>> FRoomHotels;
    // The stay totals of the reservations of plenum lines (ShowTotalPriceFromRes).
    QHash<int, TCurrency> FHallTotals;
    // Whether the staged hall line FTemplateRow is in the pax range.
    bool FTemplateWanted = false;
    // DateStamp and WeekNumber of each day of a hall list from its from date.
    std::vector<std::pair<QVariant, QVariant>> FHallDays;
    // What a room row takes from its staged row whatever its day, read once for
    // the staged row FInputsRow: a month's list makes a row a day of each.
    struct TRoomRowInputs {
        int Guest = 0, Line = 0, Rooms = 0, Reference = 0;
        bool OwnerProduct = false;
        QDate DayroomArrival, DayroomDeparture;
        QString DayroomDepartureTime;
    };
    TRoomRowInputs FInputs;
    int FInputsRow = -1;
    // DateStamp of each day of a room list from its from date.
    std::vector<QVariant> FRoomDays;
    const TRoomRowInputs& RoomRowInputs();
};

} // namespace vendrix
