/*
 * Builds the column definitions (name, type and size) of four lists of hotel data. Two small
 * helpers append runs of columns that share a type, so the order of the calls is the order of the
 * columns. The room, name and hall lists empty the caller's list first, while the arrangement list
 * appends to it. The room and hall lists also take switches that put extra columns in the middle.
 * The same column name can have another type or size in another list, so a change in one does not
 * carry over to the rest.
 */
#include "reports/engine/ListFieldDefs.h"

#include <initializer_list>

namespace vendrix {

namespace {

// Columns of one type (and, for text, one size) in their order.
void Add(QList<TFieldDef>& ADefs, std::initializer_list<const char*> ANames, TFieldType AType, int ASize = 0)
{
    // The size is used for ftString alone: {"Company", "Agency"} with 60 gives two text columns of
    // 60, while an ftInteger column gets 0 whatever is passed.
    for (const char* name : ANames)
        ADefs << TFieldDef{QLatin1String(name), AType, AType == ftString ? ASize : 0};
}

// ASize has no default here, so a text column cannot be declared through this helper with its size
// forgotten.
void Text(QList<TFieldDef>& ADefs, std::initializer_list<const char*> ANames, int ASize)
{
    Add(ADefs, ANames, ftString, ASize);
}

} // namespace

// AIncludeBravikaInfo adds 15 columns before "NumberOfDay", not at the end. From there on a
// column's position depends on the switch, so columns are better found by name than by index.
void DefineRoomListFields(QList<TFieldDef>& ADefs, bool AIncludeBravikaInfo)
{
    // Makes a repeated call give the same list instead of every column twice.
    ADefs.clear();
    Add(ADefs,
        {"LineNumber", "GroupNumber", "GroupNumber2", "ReferenceNumber", "CountryNumber", "GuestNumber",
         "GuestNumberMax", "NumberOfRooms"},
        ftInteger);
    // One character of text; the next line declares "BookingStatusInt" as an integer column of its
    // own. "ReservationType" and "ReservationTypeInteger" are paired in the same way.
    Text(ADefs, {"BookingStatus"}, 1);
    Add(ADefs, {"BookingStatusInt", "CreatedStatus"}, ftInteger);
    Text(ADefs, {"ReservationType"}, 1);
    Add(ADefs, {"ReservationTypeInteger", "Pax", "Adults", "Children1", "Children2"}, ftInteger);
    Text(ADefs, {"Company", "Agency"}, 60);
    Add(ADefs, {"ReceptionNote", "ArrangementNote", "SalesNote", "DaySalesNote", "DayActivityNote"}, ftMemo);
    Text(ADefs, {"FullName", "ArrName", "UnikArrName"}, 200);
    Add(ADefs, {"SortTime"}, ftFloat);
    Add(ADefs, {"TagNumber"}, ftInteger);
    Text(ADefs, {"DateStamp"}, 12);
    // Dates as text of 8 characters: "31-12-25" fits, "31-12-2025" with its 10 does not. As text
    // they also compare by character, so "01-02-25" comes before "31-01-25".
    Text(ADefs, {"ShownArrivalDate", "ShownDepartureDate"}, 8);
    Text(ADefs, {"NameToPrint", "SortNameToPrint"}, 125);
    Text(ADefs, {"MethodOfPaymentText"}, 50);
    Text(ADefs, {"Date", "ArrivalDate", "DepartureDate", "ArrivalTime"}, 8);
    Text(ADefs, {"CountryCode"}, 10);
    Text(ADefs, {"GroupCode"}, 5);
    Text(ADefs, {"GroupName"}, 20);
    Add(ADefs, {"GroupSortNumber", "PurposeCodeNumber"}, ftInteger);
    Text(ADefs, {"PurposeText", "GuestType"}, 20);
    Add(ADefs, {"GuestTypeNumber"}, ftInteger);
    Text(ADefs, {"PointOfSale"}, 20);
    Add(ADefs, {"PointOfSaleNumber"}, ftInteger);
    Text(ADefs, {"MarketSegment"}, 20);
    Add(ADefs, {"SegmentsNumber"}, ftInteger);
    Text(ADefs, {"DepartureTime"}, 8);
    Text(ADefs, {"Product"}, 30);
    Text(ADefs, {"RoomType"}, 8);
    // Text here, so "10" sorts before "9"; the integer column "RoomNumberSort" is declared a few
    // lines down. The hall list has "RoomNumber" as an integer, so a value taken from here needs
    // converting there.
    Text(ADefs, {"RoomNumber"}, 50);
    Add(ADefs, {"RoomNumberId"}, ftInteger);
    Text(ADefs, {"RoomName"}, 100);
    Add(ADefs, {"RoomNumberSort", "RoomTypeMaxPax", "RoomTypeDefaultPax", "RoomTypeAvailablePax"}, ftInteger);
    Text(ADefs, {"RoomTypeBooked"}, 8);
    Add(ADefs, {"RoomTypeId", "GroupByRoomNumber"}, ftInteger);
    Text(ADefs, {"AllotmentName"}, 30);
    Add(ADefs, {"Saldo", "TotalPrice", "Price", "CreditMax"}, ftCurrency);
    Text(ADefs, {"AltResNo"}, 15);
    // "MethodOfPayment" is an integer here, beside the text column "MethodOfPaymentText"; in the
    // name list the same name is a text of 50.
    Add(ADefs, {"Sort", "yy", "mm", "dd", "MethodOfPayment"}, ftInteger);
    Add(ADefs, {"Dayroom", "NameList"}, ftBoolean);
    Add(ADefs, {"DepositAmount", "MainDepositAmount"}, ftCurrency);
    Text(ADefs, {"LogNote", "LoggedBy"}, 255);
    Text(ADefs, {"Created", "LogDate", "LogTime"}, 8);
    Add(ADefs, {"LogType", "Days", "SplitBill"}, ftInteger);
    Text(ADefs, {"CountryCode1"}, 10);
    Text(ADefs, {"ISO2"}, 2);
    Text(ADefs, {"ExternalAccommodationType"}, 10);
    Text(ADefs, {"PassportNumber"}, 25);
    Text(ADefs, {"CountryName"}, 30);
    Add(ADefs, {"GuestCustomerNumber"}, ftInteger);
    Add(ADefs, {"GuestFlagText"}, ftMemo);
    Text(ADefs, {"GuestFlagA", "GuestFlagB", "GuestFlagC", "GuestFlagD"}, 300);
    Text(ADefs, {"GuestFirstName"}, 50);
    Text(ADefs, {"GuestLastName"}, 60);
    Text(ADefs, {"GuestAddress", "GuestAddress1", "GuestAddress2", "GuestAddress3"}, 100);
    // Large enough for the four address columns above together: 4 x 100 is 400, which leaves 100
    // for separators or more text.
    Text(ADefs, {"GuestAddressComplete"}, 500);
    Text(ADefs, {"GuestZip"}, 10);
    Text(ADefs, {"GuestCity"}, 50);
    Text(ADefs, {"GuestPhone"}, 25);
    Text(ADefs, {"GuestCell"}, 30);
    Text(ADefs, {"GuestEmail"}, 100);
    Add(ADefs, {"MethodOfPaymentTypeNumber"}, ftInteger);
    Text(ADefs, {"CompanyAddress", "CompanyAddress1", "CompanyAddress2", "CompanyAddress3"}, 100);
    Text(ADefs, {"CompanyZip"}, 10);
    Text(ADefs, {"CompanyCity"}, 50);
    Text(ADefs, {"CompanyPhone"}, 25);
    Text(ADefs, {"CompanyEmail", "CompanyFax"}, 100);
    Text(ADefs, {"CompanyAttentionName"}, 50);
    // Real date and time values, unlike the 8-character "ArrivalDate" and "DepartureDate" above,
    // so these can be ordered and calculated with across months and years.
    Add(ADefs, {"ArrivalDateTime", "DepartureDateTime"}, ftDateTime);
    Text(ADefs, {"RoomTypeText"}, 50);
    Text(ADefs, {"CurrencyCode"}, 3);
    Text(ADefs, {"GuestTitle"}, 30);
    Text(ADefs, {"SalesPersonUserIdCode"}, 20);
    Add(ADefs, {"HotelNumber"}, ftInteger);
    Text(ADefs, {"HotelName"}, 50);
    // Without the switch these columns do not exist at all, rather than being empty, so code that
    // reads one has to know how the list was defined.
    if (AIncludeBravikaInfo) {
        Text(ADefs, {"MemberCardNumber"}, 128);
        Add(ADefs, {"TotalPriceInclExtras"}, ftCurrency);
        Text(ADefs, {"ProductTypeText", "ProductSubTypeText"}, 50);
        Text(ADefs, {"AgentDebtorNumber"}, 20);
        Text(ADefs, {"AgentMemberCardNumber"}, 128);
        Add(ADefs, {"ReservationCreateDate"}, ftDateTime);
        Add(ADefs, {"CancellationPercent"}, ftCurrency);
        // "CompanyCustomerNumber" depends on the switch in this list, while the hall list has it
        // unconditionally.
        Add(ADefs, {"CompanyCustomerNumber", "AgencyCustomerNumber", "AgentCustomerNumber"}, ftInteger);
        Text(ADefs, {"Agent"}, 60);
        Text(ADefs, {"AgentPhone"}, 25);
        Text(ADefs, {"AgentAttentionName"}, 50);
        Text(ADefs, {"RealCompany"}, 25);
    }
    Add(ADefs,
        {"NumberOfDay", "InvoiceBillNumber", "RoomFloorNumber", "MasterRoomNumber", "SubRoomNumber",
         "ParentRoomTypeNumber"},
        ftInteger);
    Text(ADefs, {"BWR_CustomerID"}, 20);
    Text(ADefs, {"BWR_Program", "BWR_Tier", "BWR_Status"}, 50);
    Add(ADefs, {"BWR_Points"}, ftInteger);
    // Text in spite of the "Number" in their names, so letters and leading zeros are kept: "00123"
    // stays "00123".
    Text(ADefs, {"CRSConfirmationNumber", "CRSLegNumber", "CRSCancellationNumber"}, 255);
    Add(ADefs, {"PriceOverwritten"}, ftBoolean);
    Text(ADefs, {"UserIdCode"}, 20);
    Text(ADefs, {"MaxFollowPage"}, 32);
    // Text of 50 here and in the name and hall lists; widen all three together if values pass
    // between them.
    Text(ADefs, {"ProjectCodeNumber"}, 50);
    Text(ADefs, {"OnlinePaymentId", "OnlineTransactionId"}, 100);
    Add(ADefs, {"ChangeOfBedSheets", "CampaignCodeId"}, ftInteger);
    Add(ADefs, {"GuestRoomDiscountValue"}, ftCurrency);
}

// Shares many names with the room list but not their sizes: "CountryCode" is 4 against 10,
// "RoomNumber" 10 against 50, "RoomName" 50 against 100 and "ArrName" 50 against 200, while
// "HotelName" is wider with 60 against 50. A value that fits one list can therefore be too long
// for the other.
void DefineNameListFields(QList<TFieldDef>& ADefs)
{
    ADefs.clear();
    Add(ADefs, {"ReferenceNumber", "GuestNumber", "LineNumber", "NumberOfRooms"}, ftInteger);
    Text(ADefs, {"BookingStatus"}, 1);
    Add(ADefs, {"CreatedStatus"}, ftInteger);
    Text(ADefs, {"ReservationType"}, 1);
    Add(ADefs, {"Pax", "Days"}, ftInteger);
    Text(ADefs, {"Company", "Agency"}, 60);
    Add(ADefs, {"ReceptionNote", "ArrangementNote", "SalesNote"}, ftMemo);
    // 200 for the first and last name too; the hall list has 50 and 60 for them, the arrangement
    // list 50 each.
    Text(ADefs, {"FullName", "FirstName", "LastName"}, 200);
    Text(ADefs, {"ArrName"}, 50);
    Text(ADefs, {"UnikArrName"}, 200);
    Add(ADefs, {"SortTime"}, ftFloat);
    Add(ADefs, {"SplitBill", "TagNumber"}, ftInteger);
    Text(ADefs, {"DateStamp"}, 12);
    Text(ADefs, {"ShownArrivalDate", "ShownDepartureDate"}, 8);
    Text(ADefs, {"NameToPrint"}, 125);
    Text(ADefs, {"Date"}, 8);
    Text(ADefs, {"CountryCode"}, 4);
    Text(ADefs, {"ArrivalDate", "DepartureDate", "ArrivalTime", "DepartureTime"}, 8);
    Text(ADefs, {"Product"}, 30);
    Text(ADefs, {"RoomType"}, 8);
    Text(ADefs, {"RoomNumber"}, 10);
    Text(ADefs, {"RoomName"}, 50);
    Add(ADefs, {"RoomNumberSort"}, ftInteger);
    Text(ADefs, {"AllotmentName"}, 30);
    Add(ADefs, {"TotalPrice", "CreditMax", "Price"}, ftCurrency);
    // The only list here with this column as text; the room and hall lists hold an integer under
    // the same name.
    Text(ADefs, {"MethodOfPayment"}, 50);
    Add(ADefs, {"NameList"}, ftBoolean);
    Add(ADefs, {"DepositAmount"}, ftCurrency);
    Add(ADefs, {"ArrivalDateTime", "DepartureDateTime"}, ftDateTime);
    Add(ADefs, {"AddressNumber", "Sector", "HotelNumber"}, ftInteger);
    Text(ADefs, {"HotelName"}, 60);
    Text(ADefs, {"ProjectCodeNumber"}, 50);
    Add(ADefs, {"CampaignCodeId"}, ftInteger);
    Add(ADefs, {"GuestRoomDiscountValue"}, ftCurrency);
}

// Two parts vary: AIncludeOfficeHotelInfo adds three columns after "TableSetupNote", and
// AWareLinkGroups adds one for each entry near the end. With the switch on and two groups the list
// is five columns longer than the plain one.
void DefineHallListFields(QList<TFieldDef>& ADefs, bool AIncludeOfficeHotelInfo, const QStringList& AWareLinkGroups)
{
    ADefs.clear();
    Add(ADefs, {"LineNumber"}, ftInteger);
    Add(ADefs, {"ReceptionNote", "ArrangementNote", "SalesNote", "ArrangementLineText"}, ftMemo);
    Add(ADefs, {"ReservationConfLineNumber", "ReferenceNumber", "GuestNumber", "NumberOfRooms"}, ftInteger);
    Text(ADefs, {"BookingStatus"}, 1);
    Add(ADefs, {"TableStatus", "Pax", "Adults", "Children1", "Children2", "MaxPax"}, ftInteger);
    Text(ADefs, {"Company", "Agency"}, 60);
    // Spelled "Fullname" here and "FullName" in the room and name lists, which matters wherever
    // names are compared by case. Its 110 is the sum of the 50 and 60 of the next two columns.
    Text(ADefs, {"Fullname"}, 110);
    Text(ADefs, {"FirstName"}, 50);
    Text(ADefs, {"LastName"}, 60);
    Text(ADefs, {"NameToPrint"}, 50);
    Add(ADefs, {"SegmentsNumber"}, ftInteger);
    Text(ADefs, {"CPRNo"}, 15);
    Text(ADefs, {"WINDAId"}, 50);
    Add(ADefs, {"IsProductPassed"}, ftBoolean);
    Text(ADefs, {"IATANumber"}, 30);
    Text(ADefs, {"ArrivalDate", "DepartureDate"}, 8);
    Add(ADefs, {"SortTime"}, ftFloat);
    // "DateStamp" has 8 characters here but 12 in the room and name lists.
    Text(ADefs, {"DateStamp", "ShownArrivalDate", "ShownDepartureDate", "Date", "ArrivalTime", "DepartureTime"}, 8);
    Text(ADefs, {"Product"}, 30);
    Text(ADefs, {"ProductGroup"}, 80);
    Text(ADefs, {"ProductDescription"}, 128);
    Text(ADefs, {"ProductDescriptionTIME"}, 200);
    Text(ADefs, {"TableSetup"}, 10);
    Text(ADefs, {"ReservationType"}, 1);
    Add(ADefs, {"MethodOfPayment"}, ftInteger);
    Add(ADefs, {"NameList"}, ftBoolean);
    Add(ADefs, {"ConferenceRoomNumber", "RealConferenceRoomNumber"}, ftInteger);
    Text(ADefs, {"ConferenceRoomName", "ConferenceRoomNameScreen"}, 30);
    Text(ADefs, {"ConferenceRoomType"}, 10);
    Add(ADefs, {"IsMedicalsDelivered"}, ftBoolean);
    Add(ADefs, {"TotalPrice", "CreditMax", "ProductPrice", "Saldo", "DepositAmount", "DepositDiff"}, ftCurrency);
    Add(ADefs, {"TableSetupNote"}, ftMemo);
    if (AIncludeOfficeHotelInfo) {
        Add(ADefs, {"SquareMeter", "WorkStation"}, ftInteger);
        Add(ADefs, {"Retainer"}, ftCurrency);
    }
    Add(ADefs, {"WeekNumber", "GuestCustomerNumber"}, ftInteger);
    Text(ADefs, {"GuestTitle"}, 30);
    Text(ADefs, {"GuestEmail"}, 100);
    Text(ADefs, {"GuestCell"}, 30);
    Text(ADefs, {"GuestAddress1", "GuestAddress2", "GuestAddress3"}, 100);
    Text(ADefs, {"GuestZip"}, 10);
    Text(ADefs, {"GuestCity"}, 50);
    Text(ADefs, {"GuestPhone"}, 25);
    Add(ADefs, {"CompanyCustomerNumber"}, ftInteger);
    Text(ADefs, {"CourseCode"}, 50);
    Text(ADefs, {"CertificateNumber"}, 100);
    Add(ADefs, {"IsOPITOCourse", "IsGWOCourse"}, ftBoolean);
    Add(ADefs, {"ExpireDate", "GWOExpiryDate"}, ftDateTime);
    // An integer in this list, so a room number with letters such as "12A" cannot be held here,
    // though the text column of the other two lists takes it.
    Add(ADefs, {"RoomNumber"}, ftInteger);
    Text(ADefs, {"RoomName"}, 50);
    Add(ADefs, {"PaxTotal", "AdultsTotal", "Children1Total", "Children2Total", "MainReferenceNumber"}, ftInteger);
    Add(ADefs, {"ArrivalDateTime", "DepartureDateTime"}, ftDateTime);
    Text(ADefs, {"SalesPersonUserIdCode", "CompanyBuyersOrderID"}, 20);
    Add(ADefs, {"AddressNumber"}, ftInteger);
    Text(ADefs, {"AltResNo"}, 15);
    Add(ADefs, {"PurposeCodeNumber"}, ftInteger);
    Text(ADefs, {"PurposeText"}, 20);
    Text(ADefs, {"MethodOfPaymentText"}, 50);
    Add(ADefs, {"Plenum"}, ftBoolean);
    Text(ADefs, {"PassportNumber"}, 25);
    Add(ADefs, {"GroupRooms"}, ftInteger);
    Text(ADefs, {"GuestCompanyForm"}, 20);
    Add(ADefs, {"GuestCompanyFormPax", "PassPortNumberPax", "PointOfSaleNumber"}, ftInteger);
    Text(ADefs, {"PointOfSaleName"}, 30);
    Add(ADefs, {"GuestTypeNumber"}, ftInteger);
    Text(ADefs, {"GuestTypeName"}, 30);
    Add(ADefs, {"HotelNumber"}, ftInteger);
    Text(ADefs, {"HotelName"}, 50);
    Add(ADefs, {"GroupInterval"}, ftInteger);
    Text(ADefs, {"WareLinkGroupTime"}, 5);
    // The groups {"A", "B"} give "WareLinkGroupTimeA" and "WareLinkGroupTimeB" after the plain
    // "WareLinkGroupTime"; an empty list adds nothing. Each text is appended as it is and repeats
    // are not filtered, so the caller must pass distinct groups to get distinct column names. Five
    // characters hold a time such as "12:30".
    for (const QString& group : AWareLinkGroups)
        ADefs << TFieldDef{QStringLiteral("WareLinkGroupTime") + group, ftString, 5};
    Add(ADefs, {"SeletedFromDateTime", "SeletedToDateTime"}, ftDateTime);
    Text(ADefs, {"ProjectCodeNumber", "CompanyAttentionName"}, 50);
}

// Does not clear ADefs: definitions already in it stay in front, and these follow. Pass an empty
// list to get these columns alone; a second call on the same list would add every name again.
void DefineArrangementListFields(QList<TFieldDef>& ADefs)
{
    Add(ADefs, {"ReferenceNumber", "GuestNumber"}, ftInteger);
    Text(ADefs, {"OrderCol"}, 16);
    // Date and time texts have 20 characters here against 8 in the other lists, so "31-12-2025
    // 10:30" with its 16 fits.
    Text(ADefs, {"Day", "Date", "ArrivalDate", "DepartureDate", "TimeRef", "Time", "DepartureTime"}, 20);
    Add(ADefs, {"Pieces", "Pax"}, ftInteger);
    Text(ADefs, {"Status"}, 1);
    Text(ADefs, {"ExDepartment"}, 50);
    Add(ADefs, {"Arrangementlinenumber", "WareSortNumber", "WareGroupSortNumber", "WareNumber"}, ftInteger);
    Text(ADefs, {"HallName", "HallType", "TableSetup", "WareText"}, 50);
    Add(ADefs, {"WareGroupNumber"}, ftInteger);
    Text(ADefs, {"WareGroupText"}, 50);
    Add(ADefs, {"PacketItemNumber"}, ftInteger);
    Text(ADefs, {"FirstName", "LastName"}, 50);
    Text(ADefs, {"Phone"}, 30);
    Text(ADefs, {"CompanyName", "AgencyName", "AgentName", "ShownName"}, 50);
    Text(ADefs, {"ShownName_Reference"}, 500);
    Add(ADefs, {"TotalInpackage", "TotalManual"}, ftFloat);
    Add(ADefs, {"NoteLineCount"}, ftInteger);
    Add(ADefs, {"Note", "Note1", "Note2", "Note3"}, ftMemo);
    Text(ADefs, {"PlaceText"}, 50);
    Add(ADefs, {"HallNumber"}, ftInteger);
    // Floats, where the other lists have "TotalPrice" as ftCurrency. Binary fractions are inexact
    // (0.1 + 0.2 is not exactly 0.3), so round before comparing these amounts with currency ones.
    Add(ADefs, {"ManualPrice", "ManualTotalPrice", "Price", "TotalPrice"}, ftFloat);
    Text(ADefs, {"PluNumber"}, 15);
    Add(ADefs, {"AdultsConf", "Children1Conf", "Children2Conf", "Priority", "StaffHall"}, ftInteger);
    Text(ADefs, {"StaffHallName"}, 50);
    // "AltResNo" has 20 characters here and 15 in the room and hall lists, so a value from there
    // fits here but not always the other way round.
    Text(ADefs, {"UserIdCode", "AltResNo"}, 20);
    Text(ADefs, {"ProductDescription"}, 128);
    Text(ADefs, {"GuestAddress1"}, 100);
    // The one real date and time column of this list; the others are text.
    Add(ADefs, {"FirstArrlineTime"}, ftDateTime);
    Text(ADefs, {"ArrName"}, 50);
    Add(ADefs, {"TableSetupNote"}, ftMemo);
    Text(ADefs, {"ShownAttentionName"}, 50);
    Add(ADefs, {"ReservationConfLineNumber"}, ftInteger);
}

} // namespace vendrix
