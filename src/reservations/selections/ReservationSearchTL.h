#pragma once
// What the reservation search and the front desk's multi-purpose list are asked
// for: the records that the search forms and the list form fill. The hotels of
// a search are the picker's two comma lists as the picker gives them (hotel
// numbers, hotel customer numbers); only their numbers reach a statement.

#include "core/CodeTexts.h"
#include "data/framework/BaseCriteria.h"
#include "reservations/ReservationTL.h"
#include "rooms/roomtypes/RoomTypeTL.h"
#include "search/framework/SearchTL.h"
#include "session/SystemConstants.h"
#include "types/ReportOwnerReservation.h"
#include "types/YesNo.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace vendrix {

// The reservation search's criteria, as a criteria form fills them. A number
// counts as given above 0, a text when not empty, a date when valid. The forms
// write the texts through the setters, which trim them (the card number is kept
// as typed); the statement reads the fields.
class TSearchReservationCriteria : public TBaseCriteria {
public:
    TSearchReservationCriteria() { BooleanFunction = bfAND; }

    // Any criterion that selects rows is given; the result shape, the external
    // references, the loyalty and consent criteria, the anonymisation choice and
    // the result mode do not count.
    bool Exist() const override;

    QString HotelNumbersSelected;
    QString HotelCustomerNumbersSelected;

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
    // 0 or below: none (the forms write -1 for an empty box).
    int CancellationNumber = 0;
    int CountryID = 0;
    int CustomerNo = 0;
    TReportOwnerReservation AddressAnonymized = rorIncluded;
    QString BWRTier, BWRCustomerId, GroupName;
    // Resolved by the search manager into ReferenceNo; the statement ignores them.
    QString CRSConfirmation, CRSLegNo, CRSCancellation;
    // Set through SetCardNumber.
    QString CardNumber;
    // 0 reservations, 1 serials: how a reference number is matched.
    quint8 ResultMode = 0;
    // Set through SetGDPRApproveType.
    TGDPRApproveType GDPRApproveType = TGDPRatUnknown;
    TYesNo GDPRIsGeneralApprovementSet = ynUndefined;

    void SetReferenceNo(const QString& AValue) { ReferenceNo = AValue.trimmed(); }
    void SetAltReferenceNo(const QString& AValue) { AltReferenceNo = AValue.trimmed(); }
    void SetLastName(const QString& AValue) { LastName = AValue.trimmed(); }
    void SetFirstName(const QString& AValue) { FirstName = AValue.trimmed(); }
    void SetGuestPhone(const QString& AValue) { GuestPhone = AValue.trimmed(); }
    void SetEMail(const QString& AValue) { EMail = AValue.trimmed(); }
    void SetCompany(const QString& AValue) { Company = AValue.trimmed(); }
    void SetCompanyContact(const QString& AValue) { CompanyContact = AValue.trimmed(); }
    void SetAgency(const QString& AValue) { Agency = AValue.trimmed(); }
    void SetAgencyContact(const QString& AValue) { AgencyContact = AValue.trimmed(); }
    void SetAgent(const QString& AValue) { Agent = AValue.trimmed(); }
    void SetAgentContact(const QString& AValue) { AgentContact = AValue.trimmed(); }
    void SetAddress1(const QString& AValue) { Address1 = AValue.trimmed(); }
    void SetFromZipCode(const QString& AValue) { FromZipCode = AValue.trimmed(); }
    void SetToZipCode(const QString& AValue) { ToZipCode = AValue.trimmed(); }
    void SetBWRTier(const QString& AValue) { BWRTier = AValue.trimmed(); }
    void SetBWRCustomerId(const QString& AValue) { BWRCustomerId = AValue.trimmed(); }
    void SetGroupName(const QString& AValue) { GroupName = AValue.trimmed(); }
    void SetCRSConfirmation(const QString& AValue) { CRSConfirmation = AValue.trimmed(); }
    void SetCRSLegNo(const QString& AValue) { CRSLegNo = AValue.trimmed(); }
    void SetCRSCancellation(const QString& AValue) { CRSCancellation = AValue.trimmed(); }
    // Kept as typed; the card found for an earlier number is forgotten.
    void SetCardNumber(const QString& AValue)
    {
        CardNumber = AValue;
        FPK_Card = -1;
    }
    int PK_Card() const { return FPK_Card; }
    // Also tells whether data of the kind needs no personal consent (ynYes) or
    // does (ynNo), from the consent set-up.
    void SetGDPRApproveType(TGDPRApproveType AValue);

private:
    int FPK_Card = -1;
};

// The My Search groups a criteria control of the reservation search belongs to
// until the user chooses others.
struct TSlideGroupDefault {
    QString ControlName;
    TSlideGroups Selected;
};
// The 21 criteria controls in the form's order, from cbGroupName to cbCardNumber.
const std::vector<TSlideGroupDefault>& ReservationSlideGroupDefaults();

// One merge field a template finder counted.
struct TTemplateField {
    QString FieldName;
    int Value = 0;
    int UseCount = 0;
    void Clear() { *this = TTemplateField(); }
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
