#pragma once
// What the customer searches ask of areas above them or not built yet: the
// customer card that makes a new customer, the choice of its kind, the telephone
// directory and hostel-member searches (filled by the searches' windows) and the
// loyalty programme's lookups, which answer "not available" until its area fills
// them.

#include "core/ServicePoint.h"
#include "types/ChosenType.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>

namespace vendrix {

// A new customer's card: its kind, the user's access to it and what the search
// fills in.
struct TNewCustomerCard {
    TChosenType Type = ctGuest;
    int AccessLevel = 0; // a TAccessLevel
    QString Name;
    QString FirstName;
    QString Phone;
    QString Mobile;
    QString SENo;
    QString IATANo;
    QString EANNo;
    QString MemberCardNumber;
    QString Email;
    QString Address1;
    QString ZipCode;
    QString City;
    QString WWWAddress;
    QString CountryCode;
    // A hostel member's site and id at the hostel organisation, his family (hostel)
    // card and reward card numbers, and the swiped string of his family card.
    QString HostelSite;
    QString HostelID;
    QString CustomerCard;
    QString RewardCard;
    QString SwipeCard;
    // A new guest or contact person is linked to this customer when saved.
    int AutomaticLinkNumber = 0;
    QObject* Parent = nullptr;
};
// How the card closed: mrCancel when nothing was saved, else the new number.
struct TNewCustomerCardAnswer {
    int ModalResult = 0;
    int CustomerNumber = 0;
};
using TOpenNewCustomerCard = std::function<TNewCustomerCardAnswer(const TNewCustomerCard&)>;

// The choice of the new customer's kind: mrOk with the kind, mrCancel ("Close")
// or mrAbort ("New res.").
struct TCustomerTypeChoice {
    int ModalResult = 0;
    TChosenType Type = ctNotDefined;
};
using TChooseCustomerType = std::function<TCustomerTypeChoice(QObject* AOver, TChosenType APreset)>;

// What an outside search (telephone directory, hostel members) is given.
struct TOutsideSearchRequest {
    TChosenType Type = ctGuest;
    QString FirstName;
    QString LastName;
    QString Name;
    QString Phone;
    QString Mobile;
    QString Email;
    QString BonusCard;
    QString SwipeCard;
    TCardType SwipeCardType = ctUnknown;
    TCardTypeSet CardTypes;
    bool DirectoryFallBack = false;
    QObject* Owner = nullptr;
};
// mrOk with the customer found or made there; mrCancel or mrAbort when left.
struct TOutsideSearchAnswer {
    int ModalResult = 0;
    int CustomerNumber = 0;
};
using TOutsideSearch = std::function<TOutsideSearchAnswer(const TOutsideSearchRequest&)>;

// The loyalty programme's lookups: each answers the customer linked to the member
// or corporate account chosen, or 0 when the user left without one.
class ILoyaltyLookup {
public:
    virtual ~ILoyaltyLookup() = default;
    virtual int LookupMember(QObject* AOwner, const QString& AEmail, const QString& AFirstName,
                             const QString& ALastName, int AHotelCustomerNumber) = 0;
    virtual int LookupCorporate(QObject* AOwner, const QString& ACompanyName, int AHotelCustomerNumber) = 0;
    virtual int Enroll(QObject* AOwner, int AHotelCustomerNumber) = 0;
};

class TNoLoyaltyLookup : public ILoyaltyLookup {
public:
    static constexpr const char* kServiceName = "customers/lookup: loyalty";
    static constexpr const char* kServiceOwner = "customers/lookup";
    int LookupMember(QObject* AOwner, const QString&, const QString&, const QString&, int) override;
    int LookupCorporate(QObject* AOwner, const QString&, int) override;
    int Enroll(QObject* AOwner, int) override;
};
using TLoyaltyLookup = TServiceInterface<ILoyaltyLookup, TNoLoyaltyLookup>;

class TLookupServices {
    // A search that reports AWhat as not available and finds nobody.
    static TOutsideSearch NotAvailable(const char* AWhat);

public:
    // The customer card; until the card is there, the search's own quick form.
    static inline TServicePoint<TOpenNewCustomerCard> CustomerCard{"customers/lookup: customer card", "customers/card"};
    static inline TServicePoint<TChooseCustomerType> CustomerTypeChoice{"customers/lookup: customer type choice",
                                                                        "customers/card"};
    static inline TServicePoint<TOutsideSearch> DirectorySearch{
        "customers/lookup: directory search", "customers/lookup",
        NotAvailable(QT_TRANSLATE_NOOP("vendrix::TLookupServices", "The telephone directory search"))};
    static inline TServicePoint<TOutsideSearch> HostelSearch{
        "customers/lookup: hostel search", "customers/lookup",
        NotAvailable(QT_TRANSLATE_NOOP("vendrix::TLookupServices", "The hostel member search"))};
    // "... is not available.", over AOwner.
    static void ReportNotAvailable(QObject* AOwner, const QString& AWhat);
};

} // namespace vendrix
