#pragma once
// What the directory and hostel-member result window lists and how it is loaded,
// without the window: which directories the hotel's country asks and in which
// order, the rows made from the hits of a directory (two passes for a name search
// of Denmark and Sweden), whether a hit's kind fits the kind searched for, and the
// order of the list.

#include "customers/lookup/DirectorySearch.h"
#include "customers/lookup/LookupServices.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

// One row of the result list.
struct TLookupRow {
    QString Name;
    QString Address;
    QString ZipCode;
    QString City;
    QString Nationality;
    QString Phone;
    QString Mobile;
    QString Email;
    QString Web;
    QString CVR;
    QString HostelSite;
    QString HostelId;
    QString Card;
    QString RewardCard;
    QString FirstName;
    QString LastName;
};

// The directories of a load: "dk", "se" and "no".
class TDirectoryLoader {
public:
    // The licensed directories in the order the country code asks them: "N"
    // Norway, Denmark, Sweden; "DK", "FO", "GL" Denmark, Sweden, Norway; "S"
    // Sweden, Denmark, Norway; none for any other code.
    static QStringList Directories(const QString& ACountryCode, bool ADenmark, bool ASweden, bool ANorway);
    // The hotel's country (hsCountryCode in the country list), trimmed and upper case.
    static QString HotelCountryCode();
    // The licensed directories in the hotel's order.
    static QStringList HotelDirectories();

    // Whether a hit of subscriber kind AKind ("P" a private person) fits a search
    // for AType; when it does not the user chooses the kind before creating.
    static bool KindFits(TChosenType AType, const QString& AKind);

    // Denmark ("dk") or Sweden ("se"): the hits become rows; a name search asks the
    // other listings and, when that answered and ADoAnotherPass, the private ones.
    // ATypeUndefined is set when a hit does not fit the search's kind. False when
    // the (first) request failed.
    static bool LoadIntouchItems(const TEniroSearch& AEniroSearch, const QString& ACountryCode, bool ADoAnotherPass,
                                 QList<TLookupRow>& ARows, bool& ATypeUndefined);
    static bool LoadEniroItemsN(const TEniroSearch& AEniroSearch, QList<TLookupRow>& ARows, bool& ATypeUndefined);
    // Every licensed directory in ADirectories, each load's failure reported by it.
    static void Load(const TEniroSearch& AEniroSearch, const QStringList& ADirectories, QList<TLookupRow>& ARows,
                     bool& ATypeUndefined);

    // By nationality, then name.
    static void Sort(QList<TLookupRow>& ARows);
};

class THostelSearch;

// A customer made from the result window: from the chosen row (ARow), or from the
// search's own words (ARow null: "New" of a directory search, or no rows). "New"
// of a hostel search with rows takes the current row's member (AFromSearch).
class TLookupResultCreate {
public:
    // What the card is pre-filled with.
    static TNewCustomerCard CardFor(TChosenType AType, const TLookupRow* ARow, const TEniroSearch* AEniroSearch,
                                    const THostelSearch* AHostelSearch, bool AFromSearch = false);
    // The kind (asked when not defined; AType takes the choice), the user's access
    // to its card, the card. mrOk with ACustomerNumber after a saved card; mrNone
    // when it ended before, mrCancel when the card closed unsaved.
    static int Create(QObject* AOver, TChosenType& AType, const TLookupRow* ARow, const TEniroSearch* AEniroSearch,
                      const THostelSearch* AHostelSearch, int& ACustomerNumber, bool AFromSearch = false);
};

} // namespace vendrix
