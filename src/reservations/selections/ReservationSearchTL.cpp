/*
 * Supplies the parts of the reservation search criteria that need more than a plain field: the
 * test for a usable criterion, the consent setter that fills two fields at once, and the table of
 * starting groups for the criteria controls.
 */
#include "reservations/selections/ReservationSearchTL.h"

#include "customers/consents/GDPRMX.h"

namespace vendrix {

bool TSearchReservationCriteria::Exist() const
{
    // The texts are tested as stored, so they rely on the setters having trimmed them. A new text
    // criterion counts only once it is listed here.
    const QString* const texts[] = {&ReferenceNo, &AltReferenceNo, &LastName,       &FirstName,   &GuestPhone,
                                    &EMail,       &Company,        &CompanyContact, &Agency,      &AgencyContact,
                                    &Agent,       &AgentContact,   &Address1,       &FromZipCode, &ToZipCode,
                                    &GroupName,   &CardNumber};
    for (const QString* text : texts)
        if (!text->isEmpty())
            return true;
    return !StatusSet.IsEmpty() || !TypeSet.IsEmpty() || RoomNumber > 0 || ConfRoomNumber > 0 || CancellationNumber > 0
           || CountryID > 0 || CustomerNo > 0 || ArrivalDate.isValid() || ArrivalEndDate.isValid();
}

const std::vector<TSlideGroupDefault>& ReservationSlideGroupDefaults()
{
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const std::vector<TSlideGroupDefault> defaults = [] {
        // An empty set, which is not the same as the set holding sgNone that cbCancellationNumber
        // gets.
        const TSlideGroups none;
        const TSlideGroups numeric{sgNone, sgNumeric};
        const TSlideGroups names{sgCharacter, sgMySearch1};
        const TSlideGroups parties{sgCharacter, sgMySearch2};
        const std::pair<const char*, TSlideGroups> items[] = {
            {"cbGroupName", none},    {"cbReferenceNo", numeric},
            {"cbAltResNo", numeric},  {"cbArrivalDate", none},
            {"cbRoomNo", numeric},    {"cbConfRoomNo", none},
            {"cbCompany", parties},   {"cbAgency", parties},
            {"cbAgent", parties},     {"cbContactPerson", names},
            {"cbLastName", names},    {"cbFirstName", names},
            {"cbPhone", {sgNumeric}}, {"cbEmail", none},
            {"cbAddress", none},      {"cbCountry", none},
            {"cbZipcode", none},      {"cbAddressAnonymized", none},
            {"cbCustNo", none},       {"cbCancellationNumber", {sgNone}},
            {"cbCardNumber", none},
        };
        std::vector<TSlideGroupDefault> list;
        for (const auto& [name, groups] : items)
            list.push_back({QString::fromLatin1(name), groups});
        return list;
    }();
    return defaults;
}

void TSearchReservationCriteria::SetGDPRApproveType(TGDPRApproveType AValue)
{
    GDPRApproveType = AValue;
    // Worked out anew with each type, so assigning GDPRApproveType directly would leave the answer
    // of the earlier type. After this call the field is ynYes or ynNo, no longer ynUndefined.
    GDPRIsGeneralApprovementSet = TGDPRMX::IsGeneralApprovementSet(AValue, true) ? ynYes : ynNo;
}

} // namespace vendrix
