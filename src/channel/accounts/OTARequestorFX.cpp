/*
 * Numbers new requestors and translates between a requestor's number, its code and its position in
 * a built-in list of known requestors. The list is constant and reached through Known, which
 * checks the position; the other look-ups read OTARequestor, and for the property id also
 * CustomerOTA, on the default state. A record added through an instance gets its RequestorID from
 * an observer attached in the constructor. The position in the list and the RequestorID in the
 * table are separate numbers, linked only by the code or the company name.
 */
#include "channel/accounts/OTARequestorFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"

#include <array>

namespace vendrix {

namespace {

// Rows must stay in the order of their numbers, -1 to 33 without a gap, because Known computes the
// index from the position. The size of 35 is fixed: a surplus row fails to compile, but a missing
// one would leave an empty entry at the end unnoticed.
constexpr std::array<TKnownRequestor, 35> kKnown{{
    {-1, "?", "<None>"},
    {0, "Sabre", "Sabre"},
    {1, "BWI", "Zavu Vizidiv"},
    {2, "TravelClick", "TravelClick"},
    {3, "YP", "Yield Planet"},
    {4, "EVO", "Evolution"},
    {5, "Revinate", "Revinate"},
    {6, "Ridizavud", "Ridizavud"},
    {7, "BookingSuite", "Booking Suite"},
    {8, "Kelvantor", "Kelvantor"},
    {9, "KVB", "KVB"},
    {10, "Upsell", "Upsell"},
    {11, "Tarvik", "Tarvik"},
    {12, "Xelo", "Xelo"},
    {13, "Loopon", "Loopon"},
    {14, "SmartHotel", "Smart Hotel"},
    {15, "GoogleHotelAds", "Google Hotel Ads"},
    {16, "WIHP", "WIHP"},
    {17, "Newsletter", "Newsletter"},
    {18, "Apcoa", "Apcoa"},
    {19, "Bonus", "Bonus"},
    {20, "Hestvang", "Hestvang"},
    {21, "BonusKVB", "BonusKVB"},
    {22, "Feratel", "Feratel"},
    {23, "Goodiepack", "Goodiepack"},
    {24, "SurveyXact", "SurveyXact"},
    {25, "EasyGuest", "EasyGuest"},
    {26, "Nemtilmeld", "Nemtilmeld"},
    {27, "TallyKey", "TallyKey"},
    {28, "Guestbox", "Guestbox"},
    {29, "Feline", "Feline"},
    {30, "Loyall", "Loyall"},
    {31, "pubQ", "pubQ"},
    {32, "Dinnerbooking", "Dinnerbooking"},
    {33, "Planday", "Planday"},
}};

} // namespace

TOTARequestorFX::TOTARequestorFX(TDbState* AState) : TBaseOTARequestorFX(AState, QStringLiteral("TOTARequestorFX"))
{
    FClientObserver = Client().EventSubject().CreateAttached(
        TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
            // The number is assigned as soon as the record is added, so it is drawn from the
            // series even if the record is never saved.
            if (AMsg == reNewRecord)
                Client().SetFieldByName(QStringLiteral("RequestorID"), NextRequestorID());
        }));
}

TOTARequestorFX::~TOTARequestorFX() = default;

// Draws numbers until one is free: if the series yields 41 and 42 and both are in the table, 43 is
// returned and the first two are not offered again.
int TOTARequestorFX::NextRequestorID()
{
    // Requestors written by other modules of the suite or by an import do not
    // move the series: a number already in use is passed over, never written twice.
    TBaseQuery used(TXState::GetDefaultState());
    used.SetCommand(QStringLiteral(
        "/*TOTARequestorFX.NextRequestorID*/SELECT COUNT(*) FROM OTARequestor WHERE RequestorID = :RequestorID"));
    for (;;) {
        const int id = TIdentityFX::GetNextAutoCreate(idtOTARequestor, -1, nullptr);
        // The same query object serves every turn, so the previous result is closed before the
        // next number is bound.
        used.Close();
        used.CommandParams().Set(QStringLiteral("RequestorID"), id);
        used.Open();
        // COUNT(*) always yields exactly one row, which is why there is no test for Eof.
        if (used.FieldValue(0).toInt() == 0)
            return id;
    }
}

// Positions start below zero, so the first one is subtracted to get the array index: position 0 is
// the second row. Out of range raises an exception that names the position.
const TKnownRequestor& TOTARequestorFX::Known(int APosition)
{
    if (APosition < kKnownFirst || APosition > kKnownLast)
        throw EOrvantaException(QStringLiteral("TOTARequestorFX"), QStringLiteral("Known"),
                                QStringLiteral("No known requestor at position %1").arg(APosition));
    return kKnown.at(std::size_t(APosition - kKnownFirst));
}

// Returns -1 for an unknown code. If several requestors share a code, the lowest RequestorID wins.
int TOTARequestorFX::IDByCode(const QString& ARequestorCode)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TOTARequestorFX.IDByCode*/SELECT RequestorID FROM OTARequestor WHERE ID = :ID"
                                " ORDER BY RequestorID"));
    q.CommandParams().Set(QStringLiteral("ID"), ARequestorCode);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

QString TOTARequestorFX::CodeOf(int ARequestorID)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(
        QStringLiteral("/*TOTARequestorFX.CodeOf*/SELECT ID FROM OTARequestor WHERE RequestorID = :RequestorID"));
    q.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorID);
    q.Open();
    // Trimmed so that padding in the stored code does not defeat the exact comparison in
    // GetOTARequestorName.
    return q.Eof() ? QString() : q.FieldValue(0).toString().trimmed();
}

// The result is a position for Known, not a text. The comparison respects case, and a requestor
// that is missing or has an empty code ends at -1, since no entry of the list has an empty code.
int TOTARequestorFX::GetOTARequestorName(int ARequestorID)
{
    const QString code = CodeOf(ARequestorID);
    // "?" stands for no requestor: the search starts after it.
    for (int position = kKnownFirst + 1; position <= kKnownLast; ++position)
        if (code == QLatin1String(Known(position).Code))
            return position;
    return -1;
}

// Works in two steps: the requestor is found by the company name of the kLoyaltyChain entry, then
// the hotel customer's account with that requestor supplies the hotel code. With several accounts
// the lowest CustomerID decides; without one the result is empty.
QString TOTARequestorFX::GetPropertyId(int AHotelCustomerNumber, int& ARequestorId)
{
    TDbState* state = TXState::GetDefaultState();
    TBaseQuery requestor(state);
    requestor.SetCommand(QStringLiteral("/*TOTARequestorFX.GetPropertyId*/SELECT RequestorID FROM OTARequestor"
                                        " WHERE CompanyName = :CompanyName ORDER BY RequestorID"));
    requestor.CommandParams().Set(QStringLiteral("CompanyName"), QString::fromUtf8(Known(kLoyaltyChain).CompanyName));
    requestor.Open();
    // The caller's variable is overwritten in every case, with 0 when no requestor carries the
    // name, and is then used to select the account.
    ARequestorId = requestor.Eof() ? 0 : requestor.FieldValue(0).toInt();
    TBaseQuery account(state);
    account.SetCommand(QStringLiteral("/*TOTARequestorFX.GetPropertyIdAccount*/SELECT HotelCode FROM CustomerOTA"
                                      " WHERE CustomerNumber = :CustomerNumber AND RequestorID = :RequestorID"
                                      " ORDER BY CustomerID"));
    account.CommandParams().Set(QStringLiteral("CustomerNumber"), AHotelCustomerNumber);
    account.CommandParams().Set(QStringLiteral("RequestorID"), ARequestorId);
    account.Open();
    return account.Eof() ? QString() : account.FieldValue(0).toString();
}

} // namespace vendrix
