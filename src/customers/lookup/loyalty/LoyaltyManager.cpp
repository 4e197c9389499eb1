/*
 * Runs the loyalty conversations and keeps their results as row sets and database rows. A request
 * goes out through RunLoyaltyCall on a worker thread while a wait window may be shown, and Check
 * or a similar test then judges the answer. Lookup results are copied into a new dataset that
 * replaces the old one, and most failures leave FErrorCode and FErrorText for the caller.
 * SetHotelCustomerNumber must come first, since it fetches the property ID the requests carry.
 * Enroll strings several services together and remembers its progress in FEnrolment, so a repeated
 * call resumes.
 */
#include "customers/lookup/loyalty/LoyaltyManager.h"

#include "core/OrvantaException.h"
#include "customers/loyalty/BestWesternFX.h"
#include "customers/lookup/loyalty/LoyaltyMessages.h"
#include "customers/services/ChannelAccountService.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace vendrix {
namespace loyalty {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TbwrManager", AText);
}

std::mutex& WaitLock()
{
    static std::mutex lock;
    return lock;
}
TLoyaltyWaitWindow& WaitWindow()
{
    static TLoyaltyWaitWindow window;
    return window;
}

const QString kYes = QStringLiteral("Y");
const QString kNo = QStringLiteral("N");

// A message member's text, empty when the member (or its holder) is absent.
QString TextOf(const TSoapMessage* AMessage, const QString& AName)
{
    return AMessage ? AMessage->Text(AName) : QString();
}
// A null holder gives a null child, so lookups can be nested through several levels and a gap
// anywhere ends as empty text in TextOf.
const TSoapMessage* ChildOf(const TSoapMessage* AMessage, const QString& AName)
{
    return AMessage ? AMessage->Child(AName) : nullptr;
}

} // namespace

void SetLoyaltyWaitWindow(TLoyaltyWaitWindow AWindow)
{
    std::lock_guard lock(WaitLock());
    WaitWindow() = std::move(AWindow);
}

// Runs ACall on its own thread and blocks until it has ended, so ACall may capture the caller's
// locals by reference. The window, when one is set, runs on the calling thread and gets a function
// that tells whether the call is done. An exception from ACall is carried over and thrown here; an
// exception from the window takes precedence, and the answer is dropped.
TSoapAnswerPtr RunLoyaltyCall(const std::function<TSoapAnswerPtr()>& ACall)
{
    struct TShared {
        std::atomic<bool> Done{false};
        TSoapAnswerPtr Answer;
        std::exception_ptr Error;
    };
    // Held by shared_ptr because the window receives a copy of the done test and could keep it
    // after this function has returned.
    auto shared = std::make_shared<TShared>();
    std::thread worker([shared, ACall] {
        try {
            shared->Answer = ACall();
        } catch (...) {
            shared->Error = std::current_exception();
        }
        shared->Done = true;
    });
    TLoyaltyWaitWindow window;
    {
        // The window is copied out so the lock is not held for the length of the call, which would
        // block SetLoyaltyWaitWindow.
        std::lock_guard lock(WaitLock());
        window = WaitWindow();
    }
    if (window) {
        try {
            window([shared] { return shared->Done.load(); });
        } catch (...) {
            // Destroying a joinable std::thread ends the program, so the worker has to be joined
            // before the exception goes on.
            worker.join();
            throw;
        }
    }
    // The window may return before the call is done, so the wait happens here in any case. After
    // the join, Answer and Error can be read without a lock.
    worker.join();
    if (shared->Error)
        std::rethrow_exception(shared->Error);
    return std::move(shared->Answer);
}

// A null result means a property ID is set and the lookup may go on. Otherwise it builds an answer
// of the expected response type with one error, code "999", so Check and TakeFirstError handle it
// like a refusal from the service and nothing is sent.
TSoapAnswerPtr TbwrBaseLookup::NoProfileId(const QString& AResponseType) const
{
    if (!PropertyId.isEmpty())
        return nullptr;
    auto answer = std::make_unique<TSoapMessage>(LoyaltyMessageType(AResponseType));
    TSoapMessage& error = answer->AddItem(QStringLiteral("Errors"));
    error.Set(QStringLiteral("Code"), QStringLiteral("999"));
    error.Set(QStringLiteral("ShortText"), Tr("No profile ID defined") + QLatin1Char('\n')
                                               + Tr("Go to Marketing -> Sales Channels to set a profile ID"));
    return answer;
}

// Which fields must be filled depends on ALookupType: the member number, the email address, or the
// name and address set. A value outside these three sends nothing and gives a null answer, which
// Check counts as failed.
TSoapAnswerPtr TbwrMemberLookup::DoTheLookup(TLookupType ALookupType) const
{
    if (auto none = NoProfileId(QStringLiteral("BWI_MemberLookupGetRS")))
        return none;
    switch (ALookupType) {
    case ltMemberId:
        return RunLoyaltyCall(
            [&] { return FServices.MemberLookupFromID(PropertyId, MemberShipId, SequenceNumber, TimeoutPeriod); });
    case ltEmail:
        return RunLoyaltyCall(
            [&] { return FServices.MemberLookupFromEmail(PropertyId, EmailAddress, SequenceNumber, TimeoutPeriod); });
    case ltAddress:
        return RunLoyaltyCall([&] {
            return FServices.MemberLookupFromName(PropertyId, GivenName, Surname, CityName, StateCode, PostalCode,
                                                  CountryNameCode, ClubCode, Exact, SequenceNumber, TimeoutPeriod);
        });
    }
    return nullptr;
}

TSoapAnswerPtr TbwrCorporateLookup::DoTheLookup() const
{
    if (auto none = NoProfileId(QStringLiteral("BWI_CorpIDLookupGetRS")))
        return none;
    return RunLoyaltyCall([&] {
        // The arrival date is left empty, and the timeout is the fixed text "30" rather than the
        // manager's FTimeoutPeriod.
        return FServices.CorporateLookUp(PropertyId, SequenceNumber, CorporateNumber, CompanyName, QString(),
                                         QStringLiteral("30"));
    });
}

TbwrManager::TbwrManager()
{
    RegisterLoyaltyPorts();
}

TbwrManager::~TbwrManager() = default;

void TbwrManager::SetHotelCustomerNumber(int AValue)
{
    FHotelCustomerNumber = AValue;
    FRequestorId = -1;
    FPropertyId = TChannelAccountService::Get()->GetPropertyId(AValue, FRequestorId);
}

void TbwrManager::TakeFirstError(const TSoapMessage& AAnswer)
{
    // The message type is asked before the count, so a type without an Errors member is not
    // queried for one. Without an error entry both fields keep their former values; with several,
    // the first one counts.
    if (AAnswer.Type().IndexOf(QStringLiteral("Errors")) < 0 || AAnswer.Count(QStringLiteral("Errors")) == 0)
        return;
    const TSoapMessage* error = AAnswer.Item(QStringLiteral("Errors"), 0);
    FErrorCode = error->Text(QStringLiteral("Code"));
    FErrorText = error->Text(QStringLiteral("ShortText"));
}

// Sorts an answer into timed out, good or failed and updates the state the next call depends on. A
// null answer is failed and changes nothing. AClearsTimeOut is true for the member lookups, the
// offer list and the enrolment request, and false for the others, which do not clear FTimeOut.
TbwrManager::TCheck TbwrManager::Check(const TSoapMessage* AAnswer, bool AClearsTimeOut)
{
    if (!AAnswer)
        return TCheck::Failed;
    const QString echoed = AAnswer->Type().IndexOf(QStringLiteral("SequenceNmbr")) >= 0
                               ? AAnswer->Text(QStringLiteral("SequenceNmbr"))
                               : QString();
    const qsizetype semicolon = echoed.indexOf(QLatin1Char(';'));
    // A timeout is told through the echoed sequence number: "7;TIMEOUT" sets FSequenceNumber to 7
    // and the timeout period to 30, so a repeat of the call goes out with that number. A plain "7"
    // has no semicolon and falls through to the Success test.
    if (semicolon >= 0 && echoed.mid(semicolon + 1) == QLatin1String("TIMEOUT")) {
        FSequenceNumber = LoyaltyInt(echoed.left(semicolon), 0);
        FTimeOut = true;
        FTimeoutPeriod = 30;
        return TCheck::TimedOut;
    }
    if (AClearsTimeOut)
        FTimeOut = false;
    if (AAnswer->Type().IndexOf(QStringLiteral("Success")) >= 0 && AAnswer->Child(QStringLiteral("Success")))
        return TCheck::Ok;
    TakeFirstError(*AAnswer);
    return TCheck::Failed;
}

// The three member lookups end up here. Property ID, sequence number and timeout are copied in
// from the manager just before sending, so a retry picks up what Check stored after a timeout.
// FMemberSearchResult changes only on success; a failed lookup leaves the previous rows in place.
bool TbwrManager::MemberLookup(TbwrMemberLookup& ALookup, TLookupType AType)
{
    ALookup.PropertyId = FPropertyId;
    ALookup.SequenceNumber = FSequenceNumber;
    ALookup.TimeoutPeriod = FTimeoutPeriod;
    const TSoapAnswerPtr answer = ALookup.DoTheLookup(AType);
    const TCheck check = Check(answer.get(), true);
    if (check == TCheck::TimedOut || !answer)
        return false;
    // Reached for good and bad answers alike as long as they did not time out, so the period of 30
    // ends with the first such answer.
    FTimeoutPeriod = 6;
    if (check != TCheck::Ok)
        return false;
    auto rows = std::make_unique<TbwrSearchResultDataset>();
    for (const auto& info : answer->Items(QStringLiteral("Profiles"))) {
        const TSoapMessage* customer = ChildOf(info->Child(QStringLiteral("Profile")), QStringLiteral("Customer"));
        const TSoapMessage* name = ChildOf(customer, QStringLiteral("PersonName"));
        const TSoapMessage* loyalty = ChildOf(customer, QStringLiteral("CustLoyalty"));
        const TSoapMessage* address = ChildOf(customer, QStringLiteral("Address"));
        rows->Append();
        for (const char* field : {"NamePrefix", "GivenName", "MiddleName", "Surname", "NameSuffix"})
            rows->Put(QString::fromLatin1(field), TextOf(name, QString::fromLatin1(field)));
        rows->Put(QStringLiteral("MemberShipID"), TextOf(loyalty, QStringLiteral("MemberShipID")));
        rows->Put(QStringLiteral("LoyalLevel"), LoyaltyLevel(TextOf(loyalty, QStringLiteral("LoyalLevel"))));
        for (const char* field :
             {"CompanyName", "AddressLine1", "AddressLine2", "AddressLine3", "AddressLine4", "CityName", "PostalCode"})
            rows->Put(QString::fromLatin1(field), TextOf(address, QString::fromLatin1(field)));
        rows->Put(QStringLiteral("Country"),
                  TextOf(ChildOf(address, QStringLiteral("CountryName")), QStringLiteral("Code")));
        rows->Put(QStringLiteral("State"),
                  TextOf(ChildOf(address, QStringLiteral("StateProv")), QStringLiteral("State")));
        rows->Put(QStringLiteral("ClubCode"), TextOf(customer, QStringLiteral("ClubCode")));
        rows->Put(QStringLiteral("PhoneNumber"),
                  TextOf(ChildOf(customer, QStringLiteral("Telephone")), QStringLiteral("PhoneNumber")));
        rows->Put(QStringLiteral("EmailAddress"),
                  TextOf(ChildOf(customer, QStringLiteral("Email")), QStringLiteral("EmailAddress")));
        rows->Post();
    }
    // After the loop the cursor is on the last appended row; First puts the list at its start. An
    // answer with no profiles still counts as success and gives an empty set.
    rows->First();
    FMemberSearchResult = std::move(rows);
    return true;
}

bool TbwrManager::MemberLookupFromID(const QString& AMemberShipId)
{
    TbwrMemberLookup lookup;
    lookup.MemberShipId = AMemberShipId;
    return MemberLookup(lookup, ltMemberId);
}

bool TbwrManager::MemberLookupFromEmail(const QString& AEmailAddress)
{
    TbwrMemberLookup lookup;
    lookup.EmailAddress = AEmailAddress;
    return MemberLookup(lookup, ltEmail);
}

bool TbwrManager::MemberLookupFromName(const QString& AGivenName, const QString& ASurname, const QString& ACityName,
                                       const QString& AStateCode, const QString& APostalCode,
                                       const QString& ACountryNameCode, const QString& AClubCode, bool AExact)
{
    TbwrMemberLookup lookup;
    lookup.GivenName = AGivenName;
    lookup.Surname = ASurname;
    lookup.CityName = ACityName;
    lookup.StateCode = AStateCode;
    lookup.PostalCode = APostalCode;
    lookup.CountryNameCode = ACountryNameCode;
    lookup.ClubCode = AClubCode;
    lookup.Exact = AExact;
    return MemberLookup(lookup, ltAddress);
}

QString TbwrManager::MemberSSOGet(const QString& AMemberShipId)
{
    TBwrWebServices services;
    const TSoapAnswerPtr answer = RunLoyaltyCall(
        [&] { return services.MemberSSOGet(FPropertyId, AMemberShipId, FSequenceNumber); });
    // Check is not used, so this call leaves the error fields and the timeout state alone; a null
    // answer and one without a token both give empty text.
    return TextOf(answer.get(), QStringLiteral("SessionToken"));
}

// Takes two calls: MemberSSOGet for a session token, then the details under that token. The parsed
// row replaces FMemberDetail and is saved with UpdateBestWestern, whose row number is then written
// back into it. When either call fails, the result is false and FMemberDetail is unchanged.
bool TbwrManager::ProfileDetailsGet(const QString& AMemberShipId)
{
    const QString token = MemberSSOGet(AMemberShipId);
    if (token.isEmpty()) {
        FErrorCode = QStringLiteral("0");
        FErrorText = QStringLiteral("Error MemberSSOGet");
        return false;
    }
    TBwrWebServices services;
    const TSoapAnswerPtr answer = RunLoyaltyCall(
        [&] { return services.ProfileDetailsGet(FPropertyId, AMemberShipId, token, 0); });
    if (Check(answer.get(), false) != TCheck::Ok)
        return false;
    const TSoapMessage* profile = ChildOf(
        ChildOf(answer->Child(QStringLiteral("Profiles")), QStringLiteral("ProfileInfo")), QStringLiteral("Profile"));
    const TSoapMessage* customer = ChildOf(profile, QStringLiteral("Customer"));
    const TSoapMessage* name = ChildOf(customer, QStringLiteral("PersonName"));
    const TSoapMessage* loyalty = ChildOf(customer, QStringLiteral("CustLoyalty"));
    auto row = std::make_unique<TbwrDetailDataset>();
    row->Append();
    const auto put = [&](const char* AField, const QVariant& AValue) { row->Put(QString::fromLatin1(AField), AValue); };
    const auto yes = [](const QString& AText) { return AText == QLatin1String("Y"); };
    put("StatusCode", LoyaltyInt(TextOf(profile, QStringLiteral("StatusCode"))));
    put("BirthDate", LoyaltyDate(TextOf(customer, QStringLiteral("BirthDate"))));
    put("Gender", TextOf(customer, QStringLiteral("Gender")));
    put("EnrollDate", LoyaltyDate(TextOf(customer, QStringLiteral("EnrollDate"))));
    put("EnrollSource", TextOf(customer, QStringLiteral("EnrollSource")));
    put("ClubCode", TextOf(customer, QStringLiteral("ClubCode")));
    put("VIP_Indicator", yes(TextOf(customer, QStringLiteral("VIP_Indicator"))));
    put("TextAccountFlag", yes(TextOf(customer, QStringLiteral("TestAccountFlag"))));
    for (const char* field : {"ClubNextTierNightsReqd", "ClubNextTierPointsReqd", "ClubNextTierStaysReqd"})
        put(field, LoyaltyInt(TextOf(customer, QString::fromLatin1(field))));
    for (const char* field : {"NamePrefix", "GivenName", "MiddleName", "Surname", "NameSuffix"})
        put(field, TextOf(name, QString::fromLatin1(field)));
    put("MemberShipID", TextOf(loyalty, QStringLiteral("MemberShipID")));
    put("LoyalLevel", LoyaltyLevel(TextOf(loyalty, QStringLiteral("LoyalLevel"))));
    put("NightsToNextTier", LoyaltyInt(TextOf(loyalty, QStringLiteral("NightsToNextTier"))));
    put("PointBalance", LoyaltyInt(TextOf(loyalty, QStringLiteral("PointsBalance"))));
    put("ProgramCode", TextOf(loyalty, QStringLiteral("ProgramCode")));
    for (const char* field : {"TierSinceDate", "TierExpiryDate", "PointsExpiryDate"})
        put(field, LoyaltyDate(TextOf(loyalty, QString::fromLatin1(field))));
    for (const char* field : {"NightsToMaintainStatus", "NightsStayed_InYear", "PointsToMaintainStatus",
                              "StaysToMaintainStatus", "PointsToNextTier", "StaysToNextTier"})
        put(field, LoyaltyInt(TextOf(loyalty, QString::fromLatin1(field))));
    put("NextLoyalLevel", LoyaltyLevel(TextOf(loyalty, QStringLiteral("NextLoyalLevel"))));
    if (const TSoapMessage* address = ChildOf(customer, QStringLiteral("Address"))) {
        // -1 marks a missing or unreadable type, so it can be told from a real type 0.
        put("Type", LoyaltyInt(address->Text(QStringLiteral("Type_")), -1));
        put("DefaultInd", yes(address->Text(QStringLiteral("DefaultInd"))));
        put("AddressId", address->Int(QStringLiteral("AddressID")));
        put("BadAddress", yes(address->Text(QStringLiteral("BadAddress"))));
        for (const char* field : {"BusinessTitle", "CompanyName", "AddressLine1", "AddressLine2", "AddressLine3",
                                  "AddressLine4", "CityName", "PostalCode"})
            put(field, address->Text(QString::fromLatin1(field)));
        put("Country", TextOf(address->Child(QStringLiteral("CountryName")), QStringLiteral("Code")));
        put("State", TextOf(address->Child(QStringLiteral("StateProv")), QStringLiteral("StateCode")));
    }
    if (const TSoapMessage* email = ChildOf(customer, QStringLiteral("Email"))) {
        put("EmailType", LoyaltyInt(email->Text(QStringLiteral("EmailType"))));
        put("EmailAddress", email->Text(QStringLiteral("EmailAddress")));
        put("PrimaryEmail", yes(email->Text(QStringLiteral("PrimaryEmail"))));
        put("BadEmail", yes(email->Text(QStringLiteral("BadEmail"))));
        put("EmailId", email->Int(QStringLiteral("EmailID")));
    }
    row->Post();
    // Stored before the database write, so the details are kept even when UpdateBestWestern
    // throws; the row then has no PKBestWesternId.
    FMemberDetail = std::move(row);
    const TbwrDetailDataset& d = *FMemberDetail;
    const int id = UpdateBestWestern(d.MemberShipID(), d.StatusCode(), d.ProgramCode(), d.LoyalLevel(),
                                     d.NightsToMaintainStatus(), d.NightsToNextTier(), d.PointBalance(),
                                     d.PointsExpiryDate(), d.BirthDate());
    FMemberDetail->Edit();
    FMemberDetail->SetPKBestWesternId(id);
    FMemberDetail->Post();
    return true;
}

// Inserts or updates the loyalty row of one member or company number and returns its id. Reading
// and writing share one TXStateGuard, and Commit comes last, so an exception on the way leaves
// before the commit. Apart from the creation date, an update writes the same fields as an insert,
// so a caller passing 0 or a null date overwrites what was stored.
int TbwrManager::UpdateBestWestern(const QString& AMemberShipId, int AStatus, const QString& AProgram,
                                   const QString& ATier, int ANightsToMaintain, int ANightsToNextTier, int APoints,
                                   const QDateTime& APointsExpiryDate, const QDateTime& ABirthDate)
{
    TXStateGuard work(QStringLiteral("TbwrManager.UpdateBestWestern"));
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    int id = -1;
    {
        TBestWesternFX find(work.State());
        find.Properties().SetBWR_CustomerID(AMemberShipId);
        find.Open();
        if (!find.IsEmpty())
            id = find.Properties().BWR_ID();
    }
    TBestWesternFX write(work.State());
    if (id < 0) {
        write.Insert();
        write.Properties().SetBWR_CreationDate(now);
        write.Properties().SetBWR_CustomerID(AMemberShipId);
    } else {
        write.Properties().SetBWR_CustomerID(AMemberShipId);
        write.Edit();
    }
    write.Properties().SetBWR_UpdateDate(now);
    write.Properties().SetBWR_BirthDate(ABirthDate);
    write.Properties().SetBWR_PointsExpiryDate(APointsExpiryDate);
    write.Properties().SetBWR_Status(AStatus);
    write.Properties().SetBWR_Tier(LoyaltyLevel(ATier));
    write.Properties().SetBWR_Program(AProgram);
    write.Properties().SetBWR_Points(APoints);
    write.Properties().SetBWR_NightsToNextTier(ANightsToNextTier);
    write.Properties().SetBWR_NightsToMaintainTier(ANightsToMaintain);
    write.ExecSQL();
    if (id < 0) {
        // The new number is fetched before Commit; without a positive one the exception leaves
        // before the insert is committed.
        qint64 identity = 0;
        if (!write.GetIdentity(identity) || identity <= 0)
            throw EOrvantaException(QStringLiteral("TbwrManager"), QStringLiteral("UpdateBestWestern"),
                                    QStringLiteral("The new loyalty row has no id"));
        id = int(identity);
    }
    work.Commit();
    return id;
}

// Finds corporate accounts by number or name and keeps them in FCorporateLookResult, which is
// replaced only on success. A good answer does not clear FTimeOut or put FTimeoutPeriod back,
// though a timeout still sets both through Check. An answer without ProfileInfo gives an empty set
// and true.
bool TbwrManager::CorporateIdLookup(const QString& ACorporateNumber, const QString& ACompanyName)
{
    TbwrCorporateLookup lookup;
    lookup.PropertyId = FPropertyId;
    lookup.SequenceNumber = FSequenceNumber;
    lookup.CorporateNumber = ACorporateNumber;
    lookup.CompanyName = ACompanyName;
    const TSoapAnswerPtr answer = lookup.DoTheLookup();
    if (Check(answer.get(), false) != TCheck::Ok)
        return false;
    auto rows = std::make_unique<TbwrCorporateDataset>();
    const TSoapMessage* info = ChildOf(answer->Child(QStringLiteral("Profiles")), QStringLiteral("ProfileInfo"));
    if (info)
        for (const auto& account : info->Items(QStringLiteral("Profile"))) {
            rows->Append();
            for (const char* field : {"CorpNumber", "CorpName", "CRSRateCode", "LRAIndicator", "SearchResults",
                                      "AddressLine1", "AddressLine2", "PostalCode", "Country"})
                rows->Put(QString::fromLatin1(field), account->Text(QString::fromLatin1(field)));
            rows->Put(QStringLiteral("Discount"), LoyaltyDecimal(account->Text(QStringLiteral("Discount"))));
            rows->Put(QStringLiteral("DiscountEndDate"), LoyaltyDate(account->Text(QStringLiteral("DiscountEndDate"))));
            rows->Put(QStringLiteral("RateCap1"), LoyaltyInt(account->Text(QStringLiteral("RateCap1"))));
            rows->Put(QStringLiteral("RateCap2"), LoyaltyInt(account->Text(QStringLiteral("RateCap2"))));
            rows->Put(QStringLiteral("CityName"), account->Text(QStringLiteral("City")));
            rows->Put(QStringLiteral("State"), account->Text(QStringLiteral("State")));
            rows->Post();
        }
    rows->First();
    FCorporateLookResult = std::move(rows);
    return true;
}

// Saves the account under the cursor, with its CorpNumber in the place of a member number. Status,
// nights and points are stored as 0, the program and level as empty text and the dates as null.
// Without a result or a current row nothing happens.
void TbwrManager::UpdateBestWesternCorp()
{
    if (!FCorporateLookResult || FCorporateLookResult->RecNo() < 0)
        return;
    const int id = UpdateBestWestern(FCorporateLookResult->CorpNumber(), 0, QString(), QString(), 0, 0, 0, QDateTime(),
                                     QDateTime());
    FCorporateLookResult->Edit();
    FCorporateLookResult->SetPKBestWesternId(id);
    FCorporateLookResult->Post();
}

// Builds the earning preference request in one of two shapes. Points, or the code kCaaPartnerCode
// whatever APoints says, give preference "P" with a point partner entry; anything else gives "M"
// with an airline entry holding the partner code and account. With APoints true and another
// partner code, the code and account are not sent.
TSoapAnswerPtr TbwrManager::EarningPrefSet(const QString& ASessionToken, bool APoints, const QString& APartnerCode,
                                           const QString& APartnerAccountNumber)
{
    TSoapMessage request(LoyaltyMessageType(QStringLiteral("BWI_UpdateEarningPrefRQ")));
    TSoapMessage& earning = request.MakeChild(QStringLiteral("PrefCollections"))
                                .MakeChild(QStringLiteral("EarningPref"));
    if (APoints || APartnerCode == kCaaPartnerCode) {
        earning.Set(QStringLiteral("AwardPreference"), QStringLiteral("P"));
        TSoapMessage& partner = earning.AddItem(QStringLiteral("PointPartner"));
        if (APartnerCode == kCaaPartnerCode) {
            partner.Set(QStringLiteral("CAADollarsInd"), kYes);
            partner.Set(QStringLiteral("AccountID"), APartnerAccountNumber);
            partner.Set(QStringLiteral("PartnerCode"), QStringLiteral("AAA/"));
        } else {
            partner.Set(QStringLiteral("CAADollarsInd"), kNo);
        }
    } else {
        earning.Set(QStringLiteral("AwardPreference"), QStringLiteral("M"));
        TSoapMessage& vendor = earning.AddItem(QStringLiteral("AirlineVendor"));
        vendor.Set(QStringLiteral("Code"), APartnerCode);
        vendor.Set(QStringLiteral("FreqFlyerNumber"), APartnerAccountNumber);
    }
    TBwrWebServices services;
    // The worker thread reads request, a local, by pointer; it stays alive long enough because
    // RunLoyaltyCall joins the thread before it returns.
    return RunLoyaltyCall(
        [&] { return services.BwrProfileEarningPrefSet(FPropertyId, ASessionToken, &request, FSequenceNumber); });
}

QString TbwrManager::BwrProfileEarningPrefSet(const QString& ASessionToken, const QString& APartnerCode,
                                              const QString& APartnerAccountNumber)
{
    // The result is FErrorText itself, so a text left by an earlier call must go first or it would
    // pass for this call's refusal.
    FErrorText.clear();
    const TSoapAnswerPtr answer = EarningPrefSet(ASessionToken, false, APartnerCode, APartnerAccountNumber);
    if (answer && answer->Child(QStringLiteral("Success")))
        return {};
    if (answer)
        TakeFirstError(*answer);
    return FErrorText;
}

// Returns empty text when the offer is registered and otherwise the service's reason, without
// touching the error fields. The order of the tests decides: Success wins over any warning, and a
// warning is reported before an error. An answer with none of the three, like a null answer, gives
// the translated "No answer".
QString TbwrManager::BwrProfileSpecialOfferRegistration(const QString& ASessionToken, const QString& APromoId)
{
    TBwrWebServices services;
    const TSoapAnswerPtr answer = RunLoyaltyCall([&] {
        return services.BwrProfileSpecialOfferRegistration(FPropertyId, FSequenceNumber, ASessionToken, APromoId, kYes);
    });
    if (!answer)
        return Tr("No answer");
    if (answer->Child(QStringLiteral("Success")))
        return {};
    if (answer->Count(QStringLiteral("Warnings")) > 0)
        return answer->Item(QStringLiteral("Warnings"), 0)->Text(QStringLiteral("ShortText"));
    if (answer->Count(QStringLiteral("Errors")) > 0)
        return answer->Item(QStringLiteral("Errors"), 0)->Text(QStringLiteral("ShortText"));
    return Tr("No answer");
}

// A null result means failure or timeout, while a set without rows means the answer listed no
// offers. As in MemberLookup, a timeout keeps the period of 30 for the next try and any other
// answer puts it back to 6. The caller owns the set.
std::unique_ptr<TRowSet> TbwrManager::GetListOfPromotion(const QString& ASessionToken)
{
    TBwrWebServices services;
    const TSoapAnswerPtr answer = RunLoyaltyCall([&] {
        return services.BWIViewSpecialOffers(FPropertyId, FSequenceNumber, ASessionToken, kNo, kNo, kYes, kNo);
    });
    const TCheck check = Check(answer.get(), true);
    if (!answer || check == TCheck::TimedOut)
        return nullptr;
    FTimeoutPeriod = 6;
    if (check != TCheck::Ok)
        return nullptr;
    auto rows = std::make_unique<TRowSet>(PromotionFields());
    for (const auto& promo : answer->Items(QStringLiteral("Promos"))) {
        rows->Append();
        const auto put = [&](const char* AField, const QVariant& AValue) {
            rows->SetFieldByName(QString::fromLatin1(AField), AValue);
        };
        put("Selected", false);
        put("PromoID", LoyaltyInt(TextOf(promo->Child(QStringLiteral("PromoID")), QStringLiteral("ID"))));
        for (const char* field : {"PromoTitle", "PromoCode", "PromoDesc", "ProcessThroughDate", "RegisterCategory",
                                  "EarnCategory", "TermsConditions"})
            put(field, promo->Text(QString::fromLatin1(field)));
        for (const char* field : {"StartDate", "EndDate", "RegisterDate"})
            put(field, LoyaltyDate(promo->Text(QString::fromLatin1(field))));
        put("RegistrationRequired", promo->Text(QStringLiteral("RegistrationRequired")) == kYes);
        rows->Post();
    }
    rows->First();
    return rows;
}

// Words the failure of a step that comes after the member exists, so the text still carries the
// member number. The former FErrorText becomes part of the new text, and an empty code becomes
// "0". The three values go into one arg call, so a "%1" inside the service's text is not taken for
// a placeholder. The result is always false, for use in a return statement.
bool TbwrManager::StepFailed(const QString& AStep)
{
    if (FErrorCode.isEmpty())
        FErrorCode = QStringLiteral("0");
    FErrorText = Tr("Member %1 is enrolled, but %2 failed: %3")
                     .arg(FEnrolment.MemberShipId, AStep, FErrorText.isEmpty() ? Tr("No answer") : FErrorText);
    return false;
}

// Enrols a member in steps: profile, session token, earning preference, communication preferences,
// offers. Finished steps are noted in FEnrolment, and a failure leaves that record standing, so
// calling again goes on at the step that failed. For example, if the earning preference is
// refused, the next call skips the profile and the token and starts with the earning preference.
// The remaining steps use the AParams of the new call, while the member stays the one already
// enrolled.
bool TbwrManager::Enroll(const TbwrEnrollParams& AParams)
{
    // A finished enrolment leaves its member; the next call enrols another.
    if (FEnrolment.Done)
        FEnrolment = TEnrolment();
    // Sending the profile again would ask for a second enrolment, so this block is passed over
    // once a member number is known.
    if (FEnrolment.MemberShipId.isEmpty()) {
        TProfileSetParams profile;
        profile.PropertyID = FPropertyId;
        profile.NamePrefix = AParams.NamePrefix;
        profile.GivenName = AParams.GivenName;
        profile.MiddleName = AParams.MiddleName;
        profile.SurName = AParams.SurName;
        profile.NameSuffix = AParams.NameSuffix;
        profile.EmailType = QString::number(AParams.EmailType);
        profile.EmailAddress = AParams.EmailAddress;
        profile.Password = AParams.Password;
        profile.PhoneLocationType = QString::number(AParams.PhoneLocationType);
        profile.PhoneNumber = AParams.PhoneNumber;
        profile.Address_Type = QString::number(AParams.Address_Type);
        profile.BusinessTitle = AParams.BusinessTitle;
        profile.CompanyName = AParams.CompanyName;
        profile.AddressLine1 = AParams.AddressLine1;
        profile.AddressLine2 = AParams.AddressLine2;
        profile.AddressLine3 = AParams.AddressLine3;
        profile.AddressLine4 = AParams.AddressLine4;
        profile.CountryName_Code = AParams.CountryName_Code;
        // The zip code lookup's answer when it knows no city, in any language.
        const bool noCity = AParams.CityName == QLatin1String("No city found")
                            || AParams.CityName == QCoreApplication::translate("TZipCodeFX", "No city found");
        // The lookup's message must not be sent or stored as a city, so it becomes empty text; the
        // result row below uses the same value.
        profile.CityName = noCity ? QString() : AParams.CityName;
        profile.StateCode = AParams.StateCode;
        profile.PostalCode = AParams.PostalCode;
        profile.ProgramCode = AParams.AffinityProgram;
        profile.EnrollSource = QStringLiteral("PMS");
        profile.FDKID = AParams.FrontDeskIncentiveId;
        profile.HotelCode = FPropertyId;
        profile.SequenceNmbr = FSequenceNumber;
        TBwrWebServices services;
        const TSoapAnswerPtr answer = RunLoyaltyCall([&] { return services.ProfileSet(profile); });
        if (!answer)
            return false;
        // Check has stored the echoed sequence number by now. No member number is kept, so the
        // next call sends the profile again under that sequence number.
        if (Check(answer.get(), true) == TCheck::TimedOut)
            return false;
        const TSoapMessage* customer = answer->Child(QStringLiteral("Customer"));
        const TSoapMessage* loyalty = ChildOf(customer, QStringLiteral("CustLoyalty"));
        const QString member = TextOf(loyalty, QStringLiteral("MemberShipID"));
        // The member number decides, not the Success member. Check has already taken the error of
        // a failed answer; taking it again covers an answer marked Success that has no number.
        if (member.isEmpty()) {
            TakeFirstError(*answer);
            return false;
        }
        auto row = std::make_unique<TbwrDetailDataset>();
        row->Append();
        const auto put = [&](const char* AField, const QVariant& AValue) {
            row->Put(QString::fromLatin1(AField), AValue);
        };
        put("MemberShipID", member);
        put("LoyalLevel", LoyaltyLevel(TextOf(loyalty, QStringLiteral("LoyalLevel"))));
        put("NamePrefix", AParams.NamePrefix);
        put("GivenName", AParams.GivenName);
        put("MiddleName", AParams.MiddleName);
        put("Surname", AParams.SurName);
        put("NameSuffix", AParams.NameSuffix);
        put("EmailAddress", AParams.EmailAddress);
        put("PhoneNumber", AParams.PhoneNumber);
        put("AddressLine1", AParams.AddressLine1);
        put("AddressLine2", AParams.AddressLine2);
        put("AddressLine3", AParams.AddressLine3);
        put("AddressLine4", AParams.AddressLine4);
        put("Country", AParams.CountryName_Code);
        put("CityName", profile.CityName);
        put("State", AParams.StateCode);
        put("PostalCode", AParams.PostalCode);
        put("BirthDate", AParams.BirthDate);
        put("ProgramCode", AParams.AffinityProgram);
        row->Post();
        FEnrollResult = std::move(row);
        FMemberDetail.reset();
        FEnrolment = TEnrolment();
        // Noted before the database write: if UpdateBestWestern throws, the next call does not
        // enrol the guest again.
        FEnrolment.MemberShipId = member;
        const int id = UpdateBestWestern(member, 0, AParams.AffinityProgram, FEnrollResult->LoyalLevel(), 0, 0, 0,
                                         QDateTime(), AParams.BirthDate);
        FEnrollResult->Edit();
        FEnrollResult->SetPKBestWesternId(id);
        FEnrollResult->Post();
    }
    // A Check above, or an earlier attempt, may have left an error; StepFailed would build it into
    // the message of a later step.
    FErrorCode.clear();
    FErrorText.clear();
    if (FEnrolment.SessionToken.isEmpty()) {
        const int sequence = FSequenceNumber;
        // MemberSSOGet sends FSequenceNumber, so it is set to 0 for this one call and then put
        // back for the steps that follow.
        FSequenceNumber = 0;
        FEnrolment.SessionToken = MemberSSOGet(FEnrolment.MemberShipId);
        FSequenceNumber = sequence;
        if (FEnrolment.SessionToken.isEmpty())
            return StepFailed(Tr("the session token"));
    }
    const QString& token = FEnrolment.SessionToken;
    if (!FEnrolment.Earning) {
        const TSoapAnswerPtr answer = EarningPrefSet(token, AParams.Point, AParams.PartnerCode,
                                                     AParams.PartnerAccountNumber);
        if (Check(answer.get(), false) != TCheck::Ok)
            return StepFailed(Tr("the earning preference"));
        FEnrolment.Earning = true;
    }
    if (!FEnrolment.Communication) {
        TCommunicationPrefParams prefs;
        prefs.PropertyID = FPropertyId;
        prefs.SeqNo = FSequenceNumber;
        prefs.SessionToken = token;
        prefs.Language = AParams.Language;
        // The fields state refusals, so the sense is turned round: Email true sends "N" for
        // Do_NOT_BWR_EMAIL. Only this field and the mail one follow the input; the twelve listed
        // below are set to "Y" whatever AParams says.
        prefs.Do_NOT_BWR_EMAIL = AParams.Email ? kNo : kYes;
        prefs.Do_NOT_BWR_MAIL = AParams.Mail ? kNo : kYes;
        prefs.StatementOnly = kNo;
        for (QString* refused :
             {&prefs.Do_NOT_MKT_EMAIL, &prefs.Do_NOT_MKT_MAIL, &prefs.Do_NOT_CALL, &prefs.Do_NOT_STMT_MAIL,
              &prefs.Do_NOT_STMT_EMAIL, &prefs.Do_NOT_BWI_EMAIL, &prefs.Do_NOT_BWI_MAIL, &prefs.Do_NOT_BWR_TXT,
              &prefs.Do_NOT_MKT_TXT, &prefs.Do_NOT_BWI_TXT, &prefs.Do_NOT_STMT_TXT, &prefs.NoMembershipCard})
            *refused = kYes;
        TBwrWebServices services;
        const TSoapAnswerPtr answer = RunLoyaltyCall([&] { return services.BwrProfileCommunicationPrefSet(prefs); });
        if (Check(answer.get(), false) != TCheck::Ok)
            return StepFailed(Tr("the communication preferences"));
        FEnrolment.Communication = true;
    }
    // The flag, not an empty list, records that OnPromotion has been asked, so choosing no offers
    // does not bring the question back on a retry. A reply of "12,15" leaves two offers to
    // register, and without a handler there are none.
    if (!FEnrolment.OffersChosen) {
        if (OnPromotion)
            for (const QString& id : OnPromotion(token).split(QLatin1Char(','), Qt::SkipEmptyParts))
                FEnrolment.OffersLeft << id.trimmed();
        FEnrolment.OffersChosen = true;
    }
    // An offer leaves the list only after it is registered, so a retry starts with the one that
    // failed and does not register earlier ones twice.
    while (!FEnrolment.OffersLeft.isEmpty()) {
        const QString refused = BwrProfileSpecialOfferRegistration(token, FEnrolment.OffersLeft.first());
        if (!refused.isEmpty()) {
            FErrorText = refused;
            return StepFailed(Tr("the special offer %1").arg(FEnrolment.OffersLeft.first()));
        }
        FEnrolment.OffersLeft.removeFirst();
    }
    FEnrolment.Done = true;
    return true;
}

} // namespace loyalty
} // namespace vendrix
