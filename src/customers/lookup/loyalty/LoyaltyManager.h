#pragma once
// The loyalty manager: the one object through which the system talks to the
// loyalty programme. It looks members up (by number, e-mail address or name and
// city), reads a member's details, looks corporate accounts up, enrols a new
// member and lists the special offers open to one, turns every answer into the
// datasets of LoyaltyDatasets.h and keeps each member's or account's figures in
// BestWestern.
//
// Every call carries the hotel's profile id and a sequence number. A service that
// could not answer in time echoes "<number>;TIMEOUT": the call fails with TimeOut
// true, the next request continues that number and waits 30 instead of 6. Without
// a profile id (no channel account of the loyalty chain) a lookup fails with code
// "999" and sends nothing.
//
// Each service call runs on a worker thread of its own while the calling thread
// waits (with the wait window RunLoyaltyCall shows, when one is installed); the
// caller stays synchronous. No unit of work is open while a call waits: the rows
// are stored after the answer, each in a unit of work of its own.

#include "customers/lookup/loyalty/LoyaltyDatasets.h"
#include "customers/lookup/loyalty/BwrWebServices.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace vendrix {
namespace loyalty {

// How the calling thread waits for a call on its worker thread: until ADone()
// says it is over. Unset (or on a thread without windows) the thread just waits.
using TLoyaltyWaitWindow = std::function<void(const std::function<bool()>& ADone)>;
void SetLoyaltyWaitWindow(TLoyaltyWaitWindow AWindow);
// Runs ACall on a worker thread of its own and hands its answer (or its
// exception) back on the calling thread.
TSoapAnswerPtr RunLoyaltyCall(const std::function<TSoapAnswerPtr()>& ACall);

enum TLookupType { ltMemberId, ltEmail, ltAddress };

// The criteria of one lookup and the service calls that send it.
class TbwrBaseLookup {
public:
    TbwrBaseLookup() = default;
    virtual ~TbwrBaseLookup() = default;
    QString PropertyId;
    int SequenceNumber = 0;

protected:
    // The answer a lookup without a profile id gives (one error "999"), or null
    // when the id is there.
    TSoapAnswerPtr NoProfileId(const QString& AResponseType) const;
    TBwrWebServices FServices;
};

class TbwrMemberLookup : public TbwrBaseLookup {
public:
    QString MemberShipId, EmailAddress, GivenName, Surname, CityName, StateCode, PostalCode, CountryNameCode, ClubCode;
    bool Exact = false;
    int TimeoutPeriod = 6;
    // A BWI_MemberLookupGetRS.
    TSoapAnswerPtr DoTheLookup(TLookupType ALookupType) const;
};

class TbwrCorporateLookup : public TbwrBaseLookup {
public:
    QString CorporateNumber, CompanyName;
    // A BWI_CorpIDLookupGetRS.
    TSoapAnswerPtr DoTheLookup() const;
};

// What an enrolment sends, as the enrolment window collected it. PartnerCode is
// the miles partner's code ("AA", "AAA/CAA"), never its shown text.
struct TbwrEnrollParams {
    QString NamePrefix, GivenName, MiddleName, SurName, NameSuffix;
    int EmailType = 1;
    QString EmailAddress, Password;
    int PhoneLocationType = 6;
    QString PhoneNumber;
    int Address_Type = 1;
    QString BusinessTitle, CompanyName, AddressLine1, AddressLine2, AddressLine3, AddressLine4, CountryName_Code,
        CityName, StateCode, PostalCode;
    QDateTime BirthDate;
    QString FrontDeskIncentiveId, Language;
    bool Email = false, Mail = false, Point = true;
    QString AffinityProgram, PartnerCode, PartnerAccountNumber;
};

// The miles partner whose points are CAA dollars.
inline const QString kCaaPartnerCode = QStringLiteral("AAA/CAA");

class TbwrManager {
public:
    // Gets the new member's session token, answers the chosen offers' ids joined
    // by ",".
    using TPromotion = std::function<QString(const QString& ASessionToken)>;

    TbwrManager();
    ~TbwrManager();
    TbwrManager(const TbwrManager&) = delete;
    TbwrManager& operator=(const TbwrManager&) = delete;

    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    // Loads the hotel's profile id at the loyalty chain (empty without one).
    void SetHotelCustomerNumber(int AValue);
    QString PropertyId() const { return FPropertyId; }
    int RequestorId() const { return FRequestorId; }
    int SequenceNumber() const { return FSequenceNumber; }
    bool TimeOut() const { return FTimeOut; }
    int TimeoutPeriod() const { return FTimeoutPeriod; }
    QString ErrorCode() const { return FErrorCode; }
    QString ErrorText() const { return FErrorText; }

    TbwrSearchResultDataset* MemberSearchResult() const { return FMemberSearchResult.get(); }
    TbwrDetailDataset* MemberDetail() const { return FMemberDetail.get(); }
    TbwrCorporateDataset* CorporateLookResult() const { return FCorporateLookResult.get(); }
    TbwrDetailDataset* EnrollResult() const { return FEnrollResult.get(); }
    TPromotion OnPromotion;

    bool MemberLookupFromID(const QString& AMemberShipId);
    bool MemberLookupFromEmail(const QString& AEmailAddress);
    bool MemberLookupFromName(const QString& AGivenName, const QString& ASurname, const QString& ACityName,
                              const QString& AStateCode, const QString& APostalCode, const QString& ACountryNameCode,
                              const QString& AClubCode, bool AExact);
    // Fills MemberDetail and stores the member's figures.
    bool ProfileDetailsGet(const QString& AMemberShipId);
    bool CorporateIdLookup(const QString& ACorporateNumber, const QString& ACompanyName);
    // Stores the current corporate account in BestWestern; its row id goes into
    // "PKBestWesternId".
    void UpdateBestWesternCorp();
    // Enrols a member: the profile, then the session token, the earning and the
    // communication preferences and the chosen offers. The member counts as
    // enrolled (EnrollResult, stored) once the profile is made; a later step that
    // fails makes Enroll false with the member's number in ErrorText, and calling
    // Enroll again runs only the steps still missing, never the profile again.
    bool Enroll(const TbwrEnrollParams& AParams);
    // Whether a member was made by the last enrolment (even when a later step failed).
    bool Enrolled() const { return !FEnrolment.MemberShipId.isEmpty(); }
    QString MemberSSOGet(const QString& AMemberShipId);
    // The special offers open to the member (the caller's), null on failure.
    std::unique_ptr<TRowSet> GetListOfPromotion(const QString& ASessionToken);
    // Empty when accepted, else the first warning's or error's text.
    QString BwrProfileSpecialOfferRegistration(const QString& ASessionToken, const QString& APromoId);
    // Empty on success, else the error's text.
    QString BwrProfileEarningPrefSet(const QString& ASessionToken, const QString& APartnerCode,
                                     const QString& APartnerAccountNumber);

private:
    enum class TCheck { Ok, TimedOut, Failed };
    // The time-out test and the first error of an answer.
    TCheck Check(const TSoapMessage* AAnswer, bool AClearsTimeOut);
    void TakeFirstError(const TSoapMessage& AAnswer);
    bool MemberLookup(TbwrMemberLookup& ALookup, TLookupType AType);
    TSoapAnswerPtr EarningPrefSet(const QString& ASessionToken, bool APoints, const QString& APartnerCode,
                                  const QString& APartnerAccountNumber);
    // Stores a member's figures; the row id is answered.
    int UpdateBestWestern(const QString& AMemberShipId, int AStatus, const QString& AProgram, const QString& ATier,
                          int ANightsToMaintain, int ANightsToNextTier, int APoints, const QDateTime& APointsExpiryDate,
                          const QDateTime& ABirthDate);
    bool StepFailed(const QString& AStep);

    int FHotelCustomerNumber = 0;
    QString FPropertyId;
    int FRequestorId = -1;
    int FSequenceNumber = 0;
    bool FTimeOut = false;
    int FTimeoutPeriod = 6;
    QString FErrorCode;
    QString FErrorText;
    std::unique_ptr<TbwrSearchResultDataset> FMemberSearchResult;
    std::unique_ptr<TbwrDetailDataset> FMemberDetail;
    std::unique_ptr<TbwrCorporateDataset> FCorporateLookResult;
    std::unique_ptr<TbwrDetailDataset> FEnrollResult;
    // The steps of the last enrolment already done.
    struct TEnrolment {
        QString MemberShipId;
        QString SessionToken;
        bool Earning = false;
        bool Communication = false;
        bool OffersChosen = false;
        QStringList OffersLeft;
        bool Done = false;
    } FEnrolment;
};

} // namespace loyalty
} // namespace vendrix
