#pragma once
// The reservations' vocabulary: the enumerations the reservation tables store by
// their ordinal, their sets, the small records components pass between rows, the
// orderings of those records and the reading of setting texts that list statuses
// or reservation types. TReservationStatus, TReservationType and TSmokerStatus
// come from the fixed vocabularies of core, TAddressType, TAddressInfo and
// THotelInfo from types.

#include "core/CodeTexts.h"
#include "types/AddressType.h"
#include "types/HotelInfo.h"

#include <QDateTime>
#include <QString>

#include <bitset>

namespace vendrix {

// A status filter value stands for the status one below it; rsfNone for no status.
enum TReservationStatusFilter {
    rsfNone,
    rsfConfirmed,
    rsfProvisional,
    rsfGuaranteed,
    rsfWaitinglist,
    rsfTentative,
    rsfInhouse,
    rsfOutOfHouse,
    rsfCancelled,
    rsfNoShow,
};
using TReservationStatusFilterSet = TEnumSet<TReservationStatusFilter>;

enum TReservationAction { raUnknown, raCreate, raChange, raCancel, raChangeHotelFrom, raChangeHotelTo };
enum TReservationState { rInsert, rEdit, rView };
enum TDiscountType { dtAll, dtRooms, dtMeeting, dtHalls, dtPhone, dtPayTV };
enum TNameListSetting { nlsFollowHotelSetup, nlsNameListPerPerson, nlsNameListPerRoomHall };
// A letter for one reservation, or an automatic mail to the heads or to the
// name-list persons.
enum TAutoMailMode { ammNone, ammMain, ammSub };
enum TNameListFillAction {
    nlfNone,
    nlfCompanyName,
    nlfAgencyName,
    nlfArrangementName,
    nlfReferenceNumber,
    nlfCancelReservations,
    nlfImportExcel,
};
enum TNamelistFromHallOption { nlfhAll, nlfhSelected, nlfhVirtualRoom };
using TNamelistFromHallOptions = TEnumSet<TNamelistFromHallOption>;
enum TPatientErrorCode { pecNone, pecNoService, pecWrongCPRNR, pecInvalidName, pecUnknownError };
enum TDateSearchType { dstUntil, dstDate, dstAll };
enum TSchemePattern {
    spNotDefined,
    spDaily,
    spOtherDay,
    spWeekly,
    spOtherWeek,
    spMonthly,
    spYearly,
    spException,
    spCancellation,
};
enum TReservationBasicKind { rbkSegment, rbkPOS };
enum TEarlyCheckOutStatus { ecsNo, ecsYes, ecsArrivalEquelDepartureDate };
// Which extra columns a hall-guest list shows.
enum TReservationMeetingXTabExtraField { rmaxefShowHallType, rmaxefShowHall, rmaxefShowGuestType, rmaxefShowProvision };
using TReservationMeetingXTabExtraFieldsSet = TEnumSet<TReservationMeetingXTabExtraField>;
// Whether the confirmation of a reservation went out by itself.
enum TAutoConfirmed { acNotConfirmed, acConfirmed, acConfirmationError };

// The key triple of one person's room booking line.
struct TReservationNumber {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int LineNumber = 0;
};

struct TReservationInfo {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;
};

struct TRoomlineInfo {
    int LineNumber = 0;
    int RoomNumber = 0;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
};

// One change of a logged value.
struct THistoryRecord {
    QString OldValue;
    QString NewValue;
    QString Reason;
};

// A person found by a civil-registry lookup.
struct TPatientInfo {
    QString LastName;
    QString FirstName;
    QString Address;
    QString ZipCode;
    QString City;
    QString HomePhone;
};

// The columns of the reservation search list (TReservationKL::ReservationColumns),
// by their index: those that exist, those shown at first, and those shown only
// to a hotel chain's central reservation and loyalty users.
constexpr int kReservationColumnCount = 39;
using TReservationColumnSet = std::bitset<kReservationColumnCount>;
TReservationColumnSet ReservationColumnsAvailable();
TReservationColumnSet ReservationColumnsDefault();
TReservationColumnSet ReservationColumnsChainOnly();

// -1, 0 or 1: by reference number, then guest number (the hotel is not compared).
int CompareReservationInfo(const TReservationInfo& ALeft, const TReservationInfo& ARight);
// By line number.
int CompareRoomlineInfo(const TRoomlineInfo& ALeft, const TRoomlineInfo& ARight);
// By old value, then new value, case-sensitive.
int CompareHistoryRecord(const THistoryRecord& ALeft, const THistoryRecord& ARight);

// A setting's comma list of statuses: "" and "-1" give the empty set; an item that
// is no number, or no status from rsConfirmed to rsTentative, is skipped.
TReservationStatusSet CSVToReservationStatusSet(const QString& AText);
// The same for reservation types, rtSingle to rtNone.
TReservationTypeSet CSVToReservationTypeSet(const QString& AText);

} // namespace vendrix
