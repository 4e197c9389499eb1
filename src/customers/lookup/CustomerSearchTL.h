#pragma once
// The kinds of the customer searches: where a search dialog searches, what kind
// of search string a result grid is given, and the fields of a search dialog.

namespace vendrix {

// Where a search dialog searches.
enum TCustomerSearchMode { csmOrvanta, csmEniro, csmBWR, csmBWCorp, csmRidIzavud, csmCprNr };

// The kind of search string a result grid is given.
enum TCustSearchType {
    stAll,
    stNameAndType,
    stLastNameAndType,
    stFirstNameAndType,
    stPhoneNumberAndType,
    stCustomerNumberAndType,
    stIATANumberAndType,
    stCompanyNumberAndType,
    stMailAddress,
    stCustomerLinks,
};

// The criteria fields of a search dialog, in the order the dialog lays them out.
enum TSearchField {
    sfCompanyName,
    sfContactPerson,
    sfAgencyName,
    sfCard,
    sfGuestLastName,
    sfGuestFirstName,
    sfAgentName,
    sfCompanyCorpName,
    sfPhoneNumber,
    sfCustomerNo,
    sfIATAno,
    sfSEno,
    sfMobileNumber,
    sfEmail,
    sfBonusCard,
    sfEANno,
    sfAll,
    sfMisc,
    sfOwnerRoom,
};
constexpr int kSearchFieldCount = sfOwnerRoom + 1;

} // namespace vendrix
