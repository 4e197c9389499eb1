/*
 * Turns the criteria typed in a search dialog into one tagged search string, runs it in the own
 * register and hands back the chosen customer. SetText keeps the criteria exclusive, and the
 * string, the customer type and the enabling checks are all derived from the same stored texts.
 * Search passes them to a result grid that lives for one call, then takes a sole hit itself or
 * leaves the choice to a callback. Apart from this, LoadLastUsed fills a list whose selected index
 * the move methods keep in range, and static helpers answer from the login hotel's settings and
 * the user's rights.
 */
#include "customers/lookup/CustomerSearchXX.h"

#include "core/CodeTexts.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "core/StringTokens.h"
#include "customers/CustomerFX.h"
#include "customers/notes/NoteStoresFX.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

namespace vendrix {

namespace {

// Gives 0 when nobody is signed in, so the settings lookups below run without a login too.
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

// The name fields, in the order the search string takes its last name from.
const TSearchField kLastNameFields[] = {sfCompanyName, sfContactPerson, sfAgencyName,      sfAgentName,
                                        sfAll,         sfMisc,          sfCompanyCorpName, sfGuestLastName};

} // namespace

TCustomerSearchXX::TCustomerSearchXX() = default;

std::vector<TSearchField> TCustomerSearchXX::SetText(TSearchField AField, const QString& AValue)
{
    FTexts[AField] = AValue;
    std::vector<TSearchField> emptied;
    // Emptying a field leaves the others alone; only a field that now holds text pushes them out.
    if (AValue.isEmpty())
        return emptied;
    const bool guestName = AField == sfGuestFirstName || AField == sfGuestLastName;
    for (int i = 0; i < kSearchFieldCount; ++i) {
        const auto field = static_cast<TSearchField>(i);
        if (field == AField || FTexts[field].isEmpty())
            continue;
        // First and last name narrow the same guest search, so typing one must not wipe the other.
        if (guestName && (field == sfGuestFirstName || field == sfGuestLastName))
            continue;
        FTexts[field].clear();
        emptied.push_back(field);
    }
    return emptied;
}

// Empties the criteria only; the last used list and its index stay.
void TCustomerSearchXX::Clear()
{
    for (QString& text : FTexts)
        text.clear();
}

// The tags are matched against the start-focus setting. Several fields share 999, so that tag does
// not identify one field.
int TCustomerSearchXX::Tag(TSearchField AField)
{
    switch (AField) {
    case sfCompanyName:
        return 0;
    case sfContactPerson:
        return 1;
    case sfAgencyName:
        return 2;
    case sfCard:
        return 3;
    case sfGuestLastName:
        return 4;
    case sfGuestFirstName:
        return 5;
    case sfAgentName:
        return 6;
    case sfCompanyCorpName:
        return 7;
    case sfPhoneNumber:
        return 8;
    case sfCustomerNo:
        return 9;
    case sfIATAno:
        return 10;
    case sfSEno:
        return 11;
    case sfOwnerRoom:
        return -1;
    default:
        return 999;
    }
}

bool TCustomerSearchXX::DigitsOnly(TSearchField AField)
{
    return AField == sfCard || AField == sfCustomerNo || AField == sfOwnerRoom;
}

// Digits-only fields are passed over even when their tag matches: tag 3 belongs to sfCard and
// therefore ends at sfCompanyName. The fallback is returned whether or not AVisible contains it.
TSearchField TCustomerSearchXX::StartFocus(int ATag, const std::vector<TSearchField>& AVisible)
{
    for (TSearchField field : AVisible)
        if (!DigitsOnly(field) && Tag(field) == ATag)
            return field;
    return sfCompanyName;
}

QString TCustomerSearchXX::BuildCriteria() const
{
    QString criteria;
    const auto line = [&criteria](const char* ATag, const QString& AValue) {
        criteria += TString::TagAdd(QLatin1String(ATag), AValue) + QLatin1Char('\n');
    };
    // Only the first filled name field becomes LASTNAME, and the line is left out when none is
    // filled. The lines below are written even with an empty value.
    for (TSearchField field : kLastNameFields)
        if (!FTexts[field].isEmpty()) {
            line("LASTNAME", FTexts[field]);
            break;
        }
    line("FIRSTNAME", FTexts[sfGuestFirstName]);
    line("PHONENUMBER", FTexts[sfPhoneNumber].trimmed());
    line("CELLPHONENUMBER", FTexts[sfMobileNumber]);
    line("MailAddress", FTexts[sfEmail]);
    line("MemberCardNumber", FTexts[sfCard]);
    line("COMPANYNUMBER", FTexts[sfSEno].trimmed());
    line("IATANumber", FTexts[sfIATAno]);
    line("EAN", FTexts[sfEANno]);
    line("CardString", FTexts[sfBonusCard].trimmed());
    line("CustomerNumber", FTexts[sfCustomerNo]);
    line("OwnerRoomNumber", FTexts[sfOwnerRoom]);
    return criteria;
}

// Follows the name fields only. Text in sfAll or sfMisc still goes out as LASTNAME but leaves the
// type undefined, so such a search is not narrowed to one kind.
TChosenType TCustomerSearchXX::CriteriaCustomerType() const
{
    if (!FTexts[sfCompanyName].isEmpty())
        return ctCompany;
    if (!FTexts[sfContactPerson].isEmpty())
        return ctContactPerson;
    if (!FTexts[sfAgencyName].isEmpty())
        return ctAgency;
    if (!FTexts[sfAgentName].isEmpty())
        return ctAgent;
    if (!FTexts[sfCompanyCorpName].isEmpty())
        return ctCompanyCorp;
    if (!FTexts[sfGuestLastName].isEmpty() || !FTexts[sfGuestFirstName].isEmpty())
        return ctGuest;
    return ctNotDefined;
}

bool TCustomerSearchXX::AnyCriterion() const
{
    return std::any_of(FTexts.begin(), FTexts.end(), [](const QString& AText) { return !AText.trimmed().isEmpty(); });
}

// Decides whether Search may take a single hit without showing the grid. Phone, mail and company
// number are not in the list, so one hit on those is still shown.
bool TCustomerSearchXX::UniqueKeyGiven() const
{
    for (TSearchField field : {sfBonusCard, sfCustomerNo, sfIATAno, sfEANno, sfCard})
        if (!FTexts[field].trimmed().isEmpty())
            return true;
    return false;
}

// Card, IATA, company number, mail, bonus card and EAN do not count here: with only a mail address
// typed, this is false although AnyCriterion is true.
bool TCustomerSearchXX::CanSearchDirectory(bool ADirectoryEnabled) const
{
    if (!ADirectoryEnabled)
        return false;
    for (TSearchField field :
         {sfOwnerRoom, sfPhoneNumber, sfMobileNumber, sfCompanyName, sfContactPerson, sfAgencyName, sfAgentName, sfAll,
          sfMisc, sfCustomerNo, sfCompanyCorpName, sfGuestLastName, sfGuestFirstName})
        if (!FTexts[field].trimmed().isEmpty())
            return true;
    return false;
}

bool TCustomerSearchXX::CanSearchHostel(bool AHostelHotel) const
{
    // Passing true skips the directory's own switch, so only its field list is borrowed, widened
    // by mail and bonus card.
    return AHostelHotel
           && (CanSearchDirectory(true) || !FTexts[sfEmail].trimmed().isEmpty()
               || !FTexts[sfBonusCard].trimmed().isEmpty());
}

bool TCustomerSearchXX::SearchEnabled(TCustomerSearchMode AMode, bool ADirectoryEnabled, bool AHostelHotel) const
{
    switch (AMode) {
    case csmEniro:
        return CanSearchDirectory(ADirectoryEnabled);
    case csmBWR:
    case csmBWCorp:
        return true;
    case csmRidIzavud:
        return CanSearchHostel(AHostelHotel);
    default:
        return AnyCriterion();
    }
}

// The position in this list is what StartModeIndex refers to, not the enum value: with only the
// hsIsRidIzavud setting on, csmRidIzavud is at index 1.
std::vector<TCustomerSearchMode> TCustomerSearchXX::OfferedModes(bool ABestWesternEnabled)
{
    const int hotel = LoginHotel();
    std::vector<TCustomerSearchMode> modes{csmOrvanta};
    if (THotelSetupTX::SettingBool(hsEniroDenmark, hotel) || THotelSetupTX::SettingBool(hsEniroSweden, hotel)
        || THotelSetupTX::SettingBool(hsEniroNorway, hotel))
        modes.push_back(csmEniro);
    if (ABestWesternEnabled && THotelSetupTX::SettingBool(hsIsBestWestern, hotel)) {
        modes.push_back(csmBWR);
        modes.push_back(csmBWCorp);
    }
    if (THotelSetupTX::SettingBool(hsIsRidIzavud, hotel))
        modes.push_back(csmRidIzavud);
    return modes;
}

int TCustomerSearchXX::StartModeIndex(int ACount)
{
    const int index = THotelSetupTX::SettingInt(hsCustomerSearchOptions, LoginHotel());
    return index >= 0 && index < ACount ? index : 0;
}

QString TCustomerSearchXX::SwipedBonusCard(const QString& ACode)
{
    // The last character is a check character; the card number is the 11 before it.
    if (ACode.isEmpty())
        return QString();
    const int end = static_cast<int>(ACode.size()) - 1;
    // A 14-character code gives end 13 and start 2, so characters 2 to 12 are kept. With 5
    // characters start stops at 0 and the first four remain; a single character gives an empty
    // text.
    const int start = std::max(0, end - 11);
    return ACode.mid(start, end - start);
}

int TCustomerSearchXX::InitialStatus(int AStatus, int AHotelDefault)
{
    // The hotel default runs through the same switch: -1 with a default of 2 gives rsGuaranteed,
    // and a default that is itself -1 gives rsConfirmed.
    const int status = AStatus == -1 ? AHotelDefault : AStatus;
    switch (status) {
    case 1:
        return rsProvisional;
    case 2:
        return rsGuaranteed;
    case 3:
        return rsWaitinglist;
    case 4:
        return rsTentative;
    default:
        return rsConfirmed;
    }
}

void TCustomerSearchXX::LoadLastUsed(int AUserIdNumber, bool AIncludeDeletedCustomers)
{
    FLastUsed.clear();
    TRecentlyUsedObjectFX recent;
    recent.OpenCustomers(AUserIdNumber, AIncludeDeletedCustomers, ctNotDefined);
    recent.Open();
    // Must come before the loop, which copies every remaining row and does not look for repeats.
    recent.DeleteDublicateObjects();
    for (recent.First(); !recent.Eof(); recent.Next()) {
        TLastUsedCustomer used;
        used.CustomerNumber = recent.FieldByName(QStringLiteral("ObjectNumber")).toInt();
        used.Number = TString::FormatCompleteNumber(used.CustomerNumber, 0, false);
        used.Name = recent.FieldByName(QStringLiteral("ObjectString")).toString();
        used.TimeStamp = recent.FieldByName(QStringLiteral("DateTimeStamp")).toDateTime();
        FLastUsed.push_back(used);
    }
    recent.Close();
    // The first entry is selected after each load; -1 marks an empty list.
    FLastUsedIndex = FLastUsed.empty() ? -1 : 0;
}

void TCustomerSearchXX::MoveLastUsed(int ADelta)
{
    // An empty list would give std::clamp an upper bound of -1 below its lower bound of 0, which
    // is undefined.
    if (FLastUsed.empty())
        return;
    SetLastUsedIndex(std::clamp(FLastUsedIndex + ADelta, 0, static_cast<int>(FLastUsed.size()) - 1));
}

// An index outside the list is ignored and the current selection stays.
void TCustomerSearchXX::SetLastUsedIndex(int AIndex)
{
    if (AIndex >= 0 && AIndex < static_cast<int>(FLastUsed.size()))
        FLastUsedIndex = AIndex;
}

bool TCustomerSearchXX::MayWrite(int AFunction)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return false;
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    // The rights object is shared, so the signed-in user's rights are loaded before it is asked.
    // Any level other than alReadWrite counts as no.
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.HasAccess(AFunction, ppMarketing) == alReadWrite;
}

QString TCustomerSearchXX::NotWantedText(int ACustomerNumber)
{
    // Numbers below 1 stand for no customer and end here before any lookup.
    if (ACustomerNumber < 1 || !TCustomerFX::GetNotWanted(ACustomerNumber))
        return QString();
    return THotelSetupTX::Setting(hsNotWantedMessage, LoginHotel()) + QLatin1Char('\n')
           + TNoteContentsFX::Get(ACustomerNumber, 1);
}

TCustomerSearchAnswer TCustomerSearchXX::Search(const std::function<int(TCustomerSearchResultXX&)>& AShowGrid,
                                                int AAutomaticLinkNumber) const
{
    TCustomerSearchAnswer answer;
    // The grid reads this object's fields through the owner pointer and is gone when Search
    // returns, so AShowGrid must not keep its reference.
    TCustomerSearchResultXX grid(this);
    grid.SearchTypeCustomer = stAll;
    grid.SetSearchString(BuildCriteria());
    grid.SearchType = CriteriaCustomerType();
    grid.AutomaticLinkNumber = AAutomaticLinkNumber;
    if (!grid.UpdateSearch()) {
        answer.NotFound = true;
        return answer;
    }
    int result = mrNone;
    // A unique key with two or more hits still goes to the grid. A refused row shows its message
    // and leaves mrNone, so no customer is handed back.
    if (UniqueKeyGiven() && grid.Rows().size() == 1) {
        QString refusal;
        result = grid.Choose(0, refusal) ? mrOk : mrNone;
        if (!refusal.isEmpty())
            TDialog::MessageDLGCenter(nullptr, refusal, mtInformation, {mbOK});
    } else if (AShowGrid) {
        result = AShowGrid(grid);
    }
    // The customer is read from the grid, so AShowGrid has to make the choice there before it
    // answers mrOk. Results other than mrOk and mrCancel become mrNone, as does a missing
    // callback.
    if (result == mrOk) {
        answer.ModalResult = mrOk;
        answer.CustomerNumber = grid.SelectedCustomerNumber;
        answer.CustomerName = grid.SelectedCustomerName;
        answer.OwnerHouseNumber = grid.OwnerHouseNumberSelected();
    } else {
        answer.ModalResult = result == mrCancel ? mrCancel : mrNone;
    }
    return answer;
}

} // namespace vendrix
