#pragma once
// The customer search: what a user types in the search panes (names, phones,
// numbers, cards, IATA, organisation number, debtor account, mail, EAN, owned
// room) turned into one statement that lists the result grid's columns. Every
// typed value reaches the statement as a bound parameter; only numbers parsed
// here are written into its text. Matching is without regard to case on both
// engines; "%" and "_" are the only wildcards of a pattern.
//
// Two builders share the columns: the search-result query's (criteria as typed,
// every given criterion must match) and the business object's
// SelectSearchResult (criteria from a criteria object, optionally matching any).

#include "data/SqlParams.h"
#include "types/ChosenType.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vendrix {

class TExtQuery;

enum TCustomerSearchType {
    csGuest,
    csCompany,
    csAgency,
    csAgent,
    sSalesChannel,
    sAgencyCorp,
    csCompanyCorp,
    csPhoneNumber,
    csCustomerNumber,
    csIATANumber,
    csCompanyNumber,
    csMembercardNumber,
    csLinks,
    csCustomer,
    csContactPerson,
    csLinkTree,
};

enum TSearchOperator { soEqual, soNotEqual, soLess, soLessOrEqual, soGreater, soGreaterOrEqual, soLike };

// A condition a caller adds in code: a column (an identifier, optionally with its
// table: "Customer.SegmentNumber"), an operator and a value that is bound.
struct TSearchCondition {
    QString Field;
    TSearchOperator Operator = soEqual;
    QVariant Value;
};

// The criteria of the search-result query.
struct TCustomerSearchQueryCriteria {
    bool IncludeDeleted = false;
    bool CorrectMatch = true;
    bool ExcludeSalesChannels = false;
    TCustomerSearchType CustomerSearchType = csGuest;
    int BaseLink = 0;
    std::vector<TSearchCondition> Criteria;
    int CustomerTypeNumber = 0; // 0 and 9: any kind
    QString FirstName;
    QString LastName;
    QString PhoneNumber;
    QString CellPhoneNumber;
    int CustomerNumber = 0;
    QString MemberCardNumber;
    // The card number as stored enciphered; enciphered here with the current key
    // when empty.
    QString MemberCardEncrypted;
    QString IATANumber;
    QString CompanyNumber;
    QString DebtorAccount;
    QString RoomNumber;
    QString MailAddress;
    QString EAN;
    QString CardString;
};

// The criteria object of SelectSearchResult.
struct TCustomerSearchCriteria {
    bool MatchAny = false;
    TChosenType CustomerType = ctDummy; // ctDummy and ctNotDefined: any kind
    bool IncludeDeleted = false;
    bool IncludeNotes = true;
    bool IncludeLinkColumn = false;
    bool IncludeSalesman = true;
    bool IncludeAnonymized = false;
    bool ExcludeSalesChannels = false;
    bool ExactCustomerNumber = true;
    std::vector<TSearchCondition> Criteria;
    QString CompanyName;
    QString LastName;
    QString FirstName;
    QString Phone;
    QString Mobile;
    QString CustomerNumber;
    QString MemberCard;
    QString CompanyNumber;
    QString IATANumber;
    QString EAN;
    QString DebtorAccount;
    QString MailAddress;
    QString RoomNumber;
    // The kinds a company name and a person name apply to (empty: any kind).
    TChosenTypeSet CompanyKinds;
    TChosenTypeSet PersonKinds;
};

// What the result's columns hold.
struct TCustomerSearchColumns {
    bool IncludeNotes = true;
    bool IncludeSalesman = true;
    bool IncludeLinkColumn = false;
    bool IncludeHotelName = false;
    bool LastNameFirst = false; // the full name of persons: last name first
    int OwnerRoomNumber = 0;    // above 0: the searched room, else the first room the customer owns
    bool AnyEANType = false;    // the EAN join keeps every EAN type (an EAN criterion chooses)
    QString CardString;         // not empty: only customers with a matching card, once per card
    // A search by a beginning walks the column's index as a key range; only where the
    // database sorts text by code point, as the range is made (else the LIKE alone).
    bool KeyRanges = true;
};

// A statement: its SELECT with joins, its conditions (ANDed) and their values.
struct TCustomerSearchSQL {
    QString Select;
    QStringList Conditions;
    TSqlParams Params;
    // SELECT, then "WHERE" and the conditions joined by "AND".
    QString Text() const;
    // Sets the statement as AQuery's custom select with its conditions and values
    // (the origin comment names AQuery's class and AMethod).
    void Apply(TExtQuery& AQuery, const QString& AMethod) const;
};

namespace TCustomerSearch {

// A phone number as the customer register's compact copies keep it (and a search
// finds it): without blanks.
QString CompactPhone(const QString& APhoneNumber);

// The search-result query's statement.
TCustomerSearchSQL QueryStatement(const TCustomerSearchQueryCriteria& ACriteria, const TCustomerSearchColumns& AColumns);
// SelectSearchResult's statement; the room number of the criteria decides the
// owned-room column.
TCustomerSearchSQL ResultStatement(const TCustomerSearchCriteria& ACriteria, TCustomerSearchColumns AColumns);
// The card number as stored enciphered under the current key; empty when it
// cannot be enciphered.
QString EncipheredCard(const QString& ACardNumber);
// The search's origin comment.
QString OriginComment(const QString& AClassName, const QString& AMethod);

} // namespace TCustomerSearch

} // namespace vendrix
