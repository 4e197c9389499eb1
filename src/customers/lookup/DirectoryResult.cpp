/*
 * Turns directory hits into list rows, and a row or the search's own words into a pre-filled
 * customer card. Load runs the directories one after another; each loader fetches hits through
 * TDirectoryQuery, appends rows to the caller's list and raises the caller's flag when a hit's
 * kind does not fit, and the list is sorted once at the end. Create takes over afterwards: it
 * settles the customer kind, checks the user's rights for that kind, fills the card with CardFor
 * and hands it to the registered opener. Nothing is kept between calls; results travel in the
 * reference parameters.
 */
#include "customers/lookup/DirectoryResult.h"

#include "core/Dialog.h"
#include "customers/geography/CountryFX.h"
#include "customers/lookup/HostelSearch.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

TLookupRow RowOf(const TNorwegian& AHit, const QString& ANationality, bool AContacts)
{
    TLookupRow row;
    // Trimming drops the joining blank when one half is missing: an empty first name and "Hansen"
    // give "Hansen", which also keeps such rows in their place when sorted by name.
    row.Name = (AHit.Fornavn() + QLatin1Char(' ') + AHit.Efternavn()).trimmed();
    row.Address = (AHit.Vejnavn() + QLatin1Char(' ') + AHit.Husnr()).trimmed();
    row.ZipCode = AHit.Postnr();
    row.City = AHit.Poststed();
    row.Phone = AHit.Telefon;
    row.Mobile = AHit.Mobil;
    row.FirstName = AHit.Fornavn();
    row.LastName = AHit.Efternavn();
    row.Nationality = ANationality;
    // The Norwegian directory's mail, web and company number are not taken.
    if (AContacts) {
        row.Email = AHit.Mail;
        row.Web = AHit.Web;
        row.CVR = AHit.CVR;
    }
    return row;
}

// Only ever raises ATypeUndefined, so one misfit in an earlier pass or directory stays noted; the
// caller sets it to false before the first load. A misfit hit still becomes a row.
void AddRows(const QList<TNorwegian>& AHits, const TEniroSearch& ASearch, const QString& ANationality, bool AContacts,
             QList<TLookupRow>& ARows, bool& ATypeUndefined)
{
    for (const TNorwegian& hit : AHits) {
        if (!TDirectoryLoader::KindFits(ASearch.SearchType(), hit.AbonnementsType()))
            ATypeUndefined = true;
        ARows << RowOf(hit, ANationality, AContacts);
    }
}

} // namespace

// For example " s" with Sweden and Norway licensed becomes "S" and gives "se", "no". A code
// outside the five leaves the order empty, so the result is empty whatever the licences.
QStringList TDirectoryLoader::Directories(const QString& ACountryCode, bool ADenmark, bool ASweden, bool ANorway)
{
    const QString code = ACountryCode.trimmed().toUpper();
    QStringList order;
    if (code == QLatin1String("N"))
        order = {QStringLiteral("no"), QStringLiteral("dk"), QStringLiteral("se")};
    else if (code == QLatin1String("DK") || code == QLatin1String("FO") || code == QLatin1String("GL"))
        order = {QStringLiteral("dk"), QStringLiteral("se"), QStringLiteral("no")};
    else if (code == QLatin1String("S"))
        order = {QStringLiteral("se"), QStringLiteral("dk"), QStringLiteral("no")};
    QStringList licensed;
    for (const QString& d : order)
        if ((d == QLatin1String("dk") && ADenmark) || (d == QLatin1String("se") && ASweden)
            || (d == QLatin1String("no") && ANorway))
            licensed << d;
    return licensed;
}

QString TDirectoryLoader::HotelCountryCode()
{
    return TCountryFX::CountryCode(THotelSetupTX::SettingInt(hsCountryCode, 0)).trimmed().toUpper();
}

QStringList TDirectoryLoader::HotelDirectories()
{
    return Directories(HotelCountryCode(), THotelSetupTX::SettingBool(hsEniroDenmark, 0),
                       THotelSetupTX::SettingBool(hsEniroSweden, 0), THotelSetupTX::SettingBool(hsEniroNorway, 0));
}

bool TDirectoryLoader::KindFits(TChosenType AType, const QString& AKind)
{
    const bool person = AType == ctGuest || AType == ctContactPerson;
    // Compares two yes/no answers, so both must be persons or neither: ctGuest fits "P", a kind
    // that is not a person fits any other text, the empty one included.
    return person == (AKind == QLatin1String("P"));
}

bool TDirectoryLoader::LoadIntouchItems(const TEniroSearch& AEniroSearch, const QString& ACountryCode,
                                        bool ADoAnotherPass, QList<TLookupRow>& ARows, bool& ATypeUndefined)
{
    // The Danish credentials serve the Swedish requests too.
    const QString user = THotelSetupTX::Setting(hsEniroDenmarkUsername, 0);
    const QString password = THotelSetupTX::Setting(hsEniroDenmarkPassword, 0);
    const QString nationality = ACountryCode == QLatin1String("se") ? QStringLiteral("S") : QStringLiteral("DK");
    const bool number = TDirectoryQuery::IsNumberSearch(AEniroSearch);
    // The first pass asks with 0, the listings that are not private.
    const QString query = TDirectoryQuery::IntouchQuery(AEniroSearch, ACountryCode, 0);
    // Without search words there is nothing to ask.
    if (query.isEmpty())
        return true;
    QList<TNorwegian> hits;
    QString error;
    if (!TDirectoryQuery::DirectoryQuery(query, user, password, hits, error))
        return false;
    AddRows(hits, AEniroSearch, nationality, true, ARows, ATypeUndefined);
    // A number query ignores the private switch, so a second pass would send the same request and
    // list its hits twice.
    if (number || !ADoAnotherPass)
        return true;
    // DirectoryQuery appends to the list it is given; without this the first pass's hits would
    // become rows again.
    hits.clear();
    // A failure here does not change the result: the rows of the first pass stay and the load
    // counts as done.
    if (TDirectoryQuery::DirectoryQuery(TDirectoryQuery::IntouchQuery(AEniroSearch, ACountryCode, 1), user, password,
                                        hits, error))
        AddRows(hits, AEniroSearch, nationality, true, ARows, ATypeUndefined);
    return true;
}

// One request covers both names and number, so there is no second pass. On failure ARows is left
// as it was.
bool TDirectoryLoader::LoadEniroItemsN(const TEniroSearch& AEniroSearch, QList<TLookupRow>& ARows, bool& ATypeUndefined)
{
    QList<TNorwegian> hits;
    QString error;
    if (!TDirectoryQuery::DirectoryQuery(TDirectoryQuery::NorwayQuery(AEniroSearch),
                                         THotelSetupTX::Setting(hsEniroNorwayUsername, 0),
                                         THotelSetupTX::Setting(hsEniroNorwayPassword, 0), hits, error))
        return false;
    AddRows(hits, AEniroSearch, QStringLiteral("N"), false, ARows, ATypeUndefined);
    return true;
}

void TDirectoryLoader::Load(const TEniroSearch& AEniroSearch, const QStringList& ADirectories, QList<TLookupRow>& ARows,
                            bool& ATypeUndefined)
{
    // The loaders' results are dropped on purpose of the loop's order: a directory that fails does
    // not keep the next from being asked. A name other than "no" is passed on as the country code.
    for (const QString& directory : ADirectories) {
        if (directory == QLatin1String("no"))
            LoadEniroItemsN(AEniroSearch, ARows, ATypeUndefined);
        else
            LoadIntouchItems(AEniroSearch, directory, true, ARows, ATypeUndefined);
    }
    Sort(ARows);
}

// Nationality compares as text, so the list shows DK, N, S even when a Norwegian hotel asked "no"
// first. Names compare by character code, upper case before lower, and rows equal in both keep the
// order they were loaded in.
void TDirectoryLoader::Sort(QList<TLookupRow>& ARows)
{
    std::stable_sort(ARows.begin(), ARows.end(), [](const TLookupRow& A, const TLookupRow& B) {
        if (A.Nationality != B.Nationality)
            return A.Nationality < B.Nationality;
        return A.Name < B.Name;
    });
}

// The first source present wins: the row, then the hostel search, then the directory search; they
// are never mixed. With none of them only the kind is set. AFromSearch matters only together with
// a row.
TNewCustomerCard TLookupResultCreate::CardFor(TChosenType AType, const TLookupRow* ARow,
                                              const TEniroSearch* AEniroSearch, const THostelSearch* AHostelSearch,
                                              bool AFromSearch)
{
    TNewCustomerCard card;
    card.Type = AType;
    if (ARow) {
        // A hostel member is named as a person whatever the kind; a chosen row
        // names a company by its whole name.
        const bool person = (AFromSearch && AHostelSearch) || AType == ctGuest || AType == ctContactPerson;
        // For "Ole Hansen" a person's card gets "Hansen" and "Ole" apart; a company's gets the
        // whole "Ole Hansen" as name and no first name.
        card.Name = person ? ARow->LastName : ARow->Name;
        card.FirstName = person ? ARow->FirstName : QString();
        card.Address1 = ARow->Address;
        card.ZipCode = ARow->ZipCode;
        card.City = ARow->City;
        card.Phone = ARow->Phone;
        card.Mobile = ARow->Mobile;
        card.Email = ARow->Email;
        // The company number is taken only from a row the user chose, not from one that merely
        // stood current at "New".
        if (!AFromSearch)
            card.SENo = ARow->CVR;
        card.WWWAddress = ARow->Web;
        card.CountryCode = ARow->Nationality;
        card.HostelSite = ARow->HostelSite;
        card.HostelID = ARow->HostelId;
        card.CustomerCard = ARow->Card;
        card.RewardCard = ARow->RewardCard;
    } else if (AHostelSearch) {
        card.Name = AHostelSearch->LastName;
        card.FirstName = AHostelSearch->FirstName;
        card.Phone = AHostelSearch->Landline;
        card.Mobile = AHostelSearch->Mobile;
        card.SwipeCard = AHostelSearch->SwipeCard;
        // The search holds a single card number, and the card type decides its field. With both
        // types set the first test wins; with neither the number is not carried over.
        if (AHostelSearch->CardTypeSet.Contains(ctRidizavud))
            card.CustomerCard = AHostelSearch->Card;
        else if (AHostelSearch->CardTypeSet.Contains(ctRidizavudReward))
            card.RewardCard = AHostelSearch->Card;
    } else if (AEniroSearch) {
        card.Name = AEniroSearch->SearchLastName();
        card.FirstName = AEniroSearch->SearchFirstName();
        card.Address1 = AEniroSearch->SearchAddress();
        card.ZipCode = AEniroSearch->SearchZipCode();
        card.City = AEniroSearch->SearchCity();
        card.Phone = AEniroSearch->SearchPhone();
        card.Mobile = AEniroSearch->SearchMobilePhone();
    }
    return card;
}

// The order matters: access is checked per kind, so the kind must be settled first, and the card
// is opened only with an access level found. ACustomerNumber is written only when mrOk is
// returned.
int TLookupResultCreate::Create(QObject* AOver, TChosenType& AType, const TLookupRow* ARow,
                                const TEniroSearch* AEniroSearch, const THostelSearch* AHostelSearch,
                                int& ACustomerNumber, bool AFromSearch)
{
    if (AType == ctNotDefined) {
        const TChooseCustomerType choose = TLookupServices::CustomerTypeChoice.Get();
        const TCustomerTypeChoice choice = choose ? choose(AOver, ctNotDefined) : TCustomerTypeChoice{};
        if (choice.ModalResult != mrOk || choice.Type == ctNotDefined)
            return mrNone;
        // Written back before the access check, so the caller keeps the chosen kind even when
        // access is then refused.
        AType = choice.Type;
    }
    TLoginSMX* login = GetLoginSMX();
    // Starting from no access means that a missing or signed-out login is refused just like a user
    // without rights.
    TAccessLevel access = alNoAccess;
    if (login && login->SignedIn()) {
        TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
        // The rights object is shared, so the signed-in user's rights are loaded before it is
        // asked.
        rights.LoadAccessForUser(login->UserIDNumber());
        access = rights.CheckAccessCustomerForm(AType);
    }
    if (access == alNoAccess) {
        TDialog::MessageDLGCenter(
            AOver,
            QCoreApplication::translate("vendrix::TFormEniroSearchResult",
                                        "Current user have restricted access rights to perform chosen function"),
            mtInformation, {mbOK});
        return mrNone;
    }
    TNewCustomerCard card = CardFor(AType, ARow, AEniroSearch, AHostelSearch, AFromSearch);
    // CardFor leaves the access level and the parent unset; they must be filled in before the card
    // is opened.
    card.AccessLevel = access;
    card.Parent = AOver;
    const TOpenNewCustomerCard open = TLookupServices::CustomerCard.Get();
    // With no opener registered the answer is a cancel, so the caller sees a card closed unsaved.
    // Any result other than mrCancel is taken as saved.
    const TNewCustomerCardAnswer answer = open ? open(card) : TNewCustomerCardAnswer{mrCancel, 0};
    if (answer.ModalResult == mrCancel)
        return mrCancel;
    ACustomerNumber = answer.CustomerNumber;
    return mrOk;
}

} // namespace vendrix
