#pragma once
// What the reservation search and the front desk's multi-purpose list are asked
// for: plain records that the search forms and the list form fill. The hotels of
// a search are the picker's two comma lists as the picker gives them (hotel
// numbers, hotel customer numbers); only their numbers reach a statement.

#include "core/CodeTexts.h"
#include "types/BooleanFunction.h"
#include "reservations/ReservationTL.h"
#include "rooms/roomtypes/RoomTypeTL.h"
#include "session/SystemConstants.h"
#include "types/ReportOwnerReservation.h"
#include "types/YesNo.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

// The reservation search's criteria. A number counts as given above 0, a text
// when not empty.
struct TSearchReservationCriteria {
    QString HotelNumbersSelected;
    QString HotelCustomerNumbersSelected;
    TBooleanFunction BooleanFunction = bfAND;

    int RoomNumber = 0;     // the visible room number
    int ConfRoomNumber = 0; // the visible hall number
    bool WholeGroup = false;
    bool ReturnSpec = false;
    bool ExactRoomOnly = false;
    TReservationStatusSet StatusSet;
    TReservationTypeSet TypeSet;
    // A reference number, a reference number "/" a guest number, or a comma list
    // of such pairs.
    QString ReferenceNo;
    QDateTime ArrivalDate;
    QDateTime ArrivalEndDate;
    QString AltReferenceNo, LastName, FirstName, GuestPhone, EMail, Company, CompanyContact, Agency, AgencyContact,
        Agent, AgentContact, Address1, FromZipCode, ToZipCode;
    // An empty edit box is kept as -1.
    int CancellationNumber = -1;
    int CountryID = 0;
    int CustomerNo = 0;
    TReportOwnerReservation AddressAnonymized = rorIncluded;
    QString BWRTier, BWRCustomerId, GroupName, CardNumber;
    // 0 reservations, 1 serials: how a reference number is matched.
    quint8 ResultMode = 0;
    TGDPRApproveType GDPRApproveType = TGDPRatUnknown;
    TYesNo GDPRIsGeneralApprovementSet = ynUndefined;
};

enum TMultiPurposeFunctionMode {
    mpfmNotAssigned,
    mpfmArrival,
    mpfmInhouse,
    mpfmDeparture,
    mpfmAllocate,
    mpfmCheckIn,
    mpfmCheckOut,
    mpfmGroup,
    mpfmUnhandledArrivals,
};

// What the multi-purpose list shows. A number below 0 means all, a date that is
// not valid none; an hour below 24 only arrival times before it.
struct TSelectMultiPurposeParams {
    TMultiPurposeFunctionMode FunctionMode = mpfmNotAssigned;
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;
    int ReferenceNumber = -1;
    int GuestNumber = -1;
    TReservationStatusSet ReservationStatusSet;
    QDateTime ArrivalDate, ArrivalDateEnd;
    qint16 ArrivalTime = 24;
    QDateTime DepartureDate, DepartureDateEnd;
    QDateTime InhouseDate, InhouseDateEnd;
    QDateTime ShowDate, ShowDateEnd;
    TDateSearchType DateType = dstDate;
    int MinimumNumberOfRooms = 0;
    TRoomTypeResources ExcludeResourceTypes;
    bool AddBWRInfo = false;
    bool ShowBedAndBreakFast = false;
    bool IncludeAddress1 = false;
    bool IncludeHallReservations = false;
    bool OnlyNonAllocated = false;
    bool IncludeBalance = false;

    void Clear() { *this = TSelectMultiPurposeParams(); }
};

} // namespace vendrix
