#pragma once
// The customer card's pages, the header controls whose showing depends on the
// customer, and the values of the header as the card shows them.

#include "types/ChosenType.h"

#include <QString>
#include <array>

namespace vendrix {

// The card's pages, in the order of the page control.
enum TCardTab : int {
    ctbAgreementsGuest,
    ctbAgreements,
    ctbProducts,
    ctbLinks,
    ctbContacts,
    ctbOrderBook,
    ctbVarious,
    ctbNotes,
    ctbJournal,
    ctbPreferences,
    ctbGDPR,
    ctbEvents,
    ctbCategories,
    ctbRooms,
    ctbOnline,
    ctbOTA,
    ctbBestWestern,
    ctbVeskLongstay,
    ctbPicture,
};
constexpr int CardTabCount = ctbPicture + 1;

// The header controls (with their labels) shown for some customers only.
enum TCardControl : int {
    ccoPDFConversion,
    ccoProtectAddress,
    ccoDoAnonymize,
    ccoBlockGDPRMails,
    // Gender title, first name, job title and mobile.
    ccoPersonNames,
    // Middle name and suffix.
    ccoMiddleNames,
    ccoSmoker,
    ccoPassPort,
    ccoEAN,
    ccoHotelNumber,
    ccoIsLocalHotel,
    ccoCVRSE,
    ccoIATANumber,
    ccoDIBSHotelID,
    ccoNotWanted,
    ccoWindaId,
    ccoColour,
    ccoBillDevice,
    ccoHotelCombo,
    ccoOnlineLogin,
};
constexpr int CardControlCount = ccoOnlineLogin + 1;

struct TCardControlState {
    bool Visible = false;
    bool Enabled = true;
};

// What the visibility rules decide for one showing of the card.
struct TCardVisibility {
    std::array<bool, CardTabCount> Tabs{};
    std::array<TCardControlState, CardControlCount> Controls{};
    // The label of the last name edit ("Last Name:", "Name:", the company header).
    QString LastNameLabel;
    bool Tab(TCardTab ATab) const { return Tabs[ATab]; }
    bool Shown(TCardControl AControl) const { return Controls[AControl].Visible; }
    bool Enabled(TCardControl AControl) const { return Controls[AControl].Enabled; }
};

// The header's values as the card shows them after loading.
struct TCardHeader {
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Suffix;
    QString JobTitle;
    // Index into the gender titles; -1 for none.
    int GenderTitle = -1;
    QString Address1;
    QString Address2;
    QString Address3;
    QString ZipCode;
    QString City;
    int CountryNumber = 0;
    // A new customer's salesman, point of sale, segment, purpose and guest type
    // (a loaded one's are the row's).
    int Salesman = 0;
    int PointOfSale = 0;
    int Segment = 0;
    int Purpose = 0;
    int GuestType = 0;
    QString Phone;
    QString Mobile;
    QString Fax;
    QString Web;
    QString OnlineLogin;
    // Whether an online password is set; the password itself is never read.
    bool OnlinePasswordSet = false;
    QString HotelNumber;
    bool LocalHotel = false;
    QString DIBSHotelID;
    QString PassPort;
    QString WindaId;
    QString CVRSE;
    QString IATANumber;
    QString MemberCard;
    // The stored NB date completed against the hotel's date (a stored text that
    // gives no date is shown as it is, so that a save does not lose it).
    QString NBDate;
    QString ExternDebitor;
    bool NotWanted = false;
    bool PDFConversion = false;
    bool DoAnonymize = false;
    bool BlockGDPRMails = false;
    // A TSmokerStatus.
    int IsSmoker = 0;
    QString Created;
    QString Updated;
};

// The values a caller hands to a new customer's card.
struct TCardPresets {
    QString FirstName;
    QString LastName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString ZipCode;
    QString City;
    QString Phone;
    QString Mobile;
    QString Web;
    QString IATANumber;
    QString CVR;
    QString MemberCard;
    QString PassPort;
    // The country's code; empty for the installation's default country.
    QString CountryCode;
    int PointOfSale = 0;
    int Segment = 0;
    int Purpose = 0;
    int GuestType = 0;
};

} // namespace vendrix
