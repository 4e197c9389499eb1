/*
 * Holds the state and rules of the links search without any widgets. Entries offers the kinds that
 * may be searched, SetText keeps the criteria exclusive, and SearchKind turns the remaining
 * criterion into a search kind and string. Search passes these to a fresh result grid, lets the
 * caller's function show it, and copies the choice into the answer. SearchKind relies on SetText
 * having emptied the competing fields.
 */
#include "customers/lookup/SearchForLinksXX.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TSearchForLinksXX", AText);
}

// Covers each kind that Entries can list. A kind added there needs a case here too, or its entry
// shows an empty text.
QString Header(TChosenType AType)
{
    switch (AType) {
    case ctGuest:
        return THeader::GetHeaderGuest();
    case ctCompany:
        return THeader::GetHeaderCompany();
    case ctAgency:
        return THeader::GetHeaderAgency();
    case ctCompanyCorp:
        return THeader::GetHeaderCompanyConcern();
    case ctAgencyCorp:
        return THeader::GetHeaderAgencyConcern();
    case ctAgent:
        return THeader::GetHeaderAgent();
    case ctSalesChannel:
        return THeader::GetHeaderSalesChannel();
    case ctContactPerson:
        return THeader::GetHeaderContactPerson();
    default:
        return QString();
    }
}

} // namespace

std::vector<TLinkSearchEntry> TSearchForLinksXX::Entries() const
{
    std::vector<TChosenType> kinds;
    // Any search other than csLinks offers contact persons alone, whatever CustomerType is.
    if (SearchType != csLinks) {
        kinds = {ctContactPerson};
    } else {
        switch (CustomerType) {
        case ctGuest: {
            TLoginSMX* login = GetLoginSMX();
            const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
            // Guest to guest is the one pairing that depends on a hotel setting; when allowed, it
            // heads the list. The other lists are fixed.
            if (THotelSetupTX::SettingBool(hsAllowLinksBetweenGuests, hotel))
                kinds.push_back(ctGuest);
            for (TChosenType kind : {ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp, ctSalesChannel})
                kinds.push_back(kind);
            break;
        }
        case ctCompany:
            kinds = {ctGuest, ctCompanyCorp, ctAgent, ctAgency, ctSalesChannel};
            break;
        case ctAgency:
            kinds = {ctGuest, ctCompany, ctAgent, ctAgencyCorp, ctSalesChannel};
            break;
        case ctCompanyCorp:
            kinds = {ctCompany, ctAgent, ctSalesChannel};
            break;
        case ctAgencyCorp:
            kinds = {ctAgency, ctSalesChannel};
            break;
        case ctAgent:
            kinds = {ctCompany, ctAgency, ctSalesChannel};
            break;
        case ctSalesChannel:
            kinds = {ctGuest, ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp};
            break;
        case ctContactPerson:
            kinds = {ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp, ctSalesChannel};
            break;
        default:
            kinds = {ctSalesChannel};
            break;
        }
    }
    std::vector<TLinkSearchEntry> entries;
    for (TChosenType kind : kinds)
        entries.push_back({kind, Header(kind)});
    return entries;
}

QString TSearchForLinksXX::Caption() const
{
    return SearchType == csLinks ? Tr("Searching for link") : Tr("Searching for Contactperson");
}

// With a phone number present, setting the last name "Berg" empties the phone field and returns
// lfPhone. Setting the first name "Anna" next empties nothing, as the two names belong together.
std::vector<TLinkSearchField> TSearchForLinksXX::SetText(TLinkSearchField AField, const QString& AValue)
{
    FTexts[AField] = AValue;
    std::vector<TLinkSearchField> emptied;
    // Clearing a field leaves the others alone, and leaves FTypeListDisabled as it was.
    if (AValue.isEmpty())
        return emptied;
    if (AField == lfIATA)
        FTypeListDisabled = true;
    const bool name = AField == lfFirstName || AField == lfLastName;
    for (int i = 0; i < kLinkSearchFieldCount; ++i) {
        const auto field = static_cast<TLinkSearchField>(i);
        // Fields that are already empty are skipped too, so the returned list names just those
        // whose text really changed.
        if (field == AField || FTexts[field].isEmpty() || (name && (field == lfFirstName || field == lfLastName)))
            continue;
        FTexts[field].clear();
        emptied.push_back(field);
    }
    return emptied;
}

bool TSearchForLinksXX::SearchEnabled() const
{
    // Blanks alone do not enable the search, although SetText treats them as text and empties the
    // other fields for them.
    return std::any_of(FTexts.begin(), FTexts.end(), [](const QString& AText) { return !AText.trimmed().isEmpty(); });
}

TSearchForLinksXX::TSearchKind TSearchForLinksXX::SearchKind() const
{
    // Either name is enough, and the separator is there regardless: "Berg" and "Anna" give
    // "Berg#Anna", a first name alone gives "#Anna".
    if (!FTexts[lfFirstName].isEmpty() || !FTexts[lfLastName].isEmpty())
        return {stNameAndType, FTexts[lfLastName] + QLatin1Char('#') + FTexts[lfFirstName]};
    if (!FTexts[lfMail].isEmpty())
        return {stMailAddress, FTexts[lfMail]};
    if (!FTexts[lfIATA].isEmpty())
        return {stIATANumberAndType, FTexts[lfIATA]};
    if (!FTexts[lfPhone].isEmpty())
        return {stPhoneNumberAndType, FTexts[lfPhone]};
    if (!FTexts[lfCustNo].isEmpty())
        return {stCustomerNumberAndType, FTexts[lfCustNo]};
    // Also the result when every field is empty, then with an empty string; SearchEnabled tells
    // beforehand whether there is anything to search for.
    return {stCompanyNumberAndType, FTexts[lfCompNo]};
}

TLinkSearchAnswer TSearchForLinksXX::Search(TChosenType AType,
                                            const std::function<int(TCustomerSearchResultXX&)>& AShowGrid,
                                            QObject* AOver) const
{
    TLinkSearchAnswer answer;
    TCustomerSearchResultXX grid;
    grid.SearchMode = stCustomerLinks;
    // This member serves both ways: going in it is the customer whose links are searched, and
    // after mrOk it is the customer chosen. It must therefore be set before the search and read
    // back only on mrOk.
    grid.SelectedCustomerNumber = SelectedCustomerNumber;
    grid.SearchType = AType;
    grid.SetIncludeCustomerLinkNumber(AType == ctContactPerson);
    const TSearchKind kind = SearchKind();
    grid.SearchTypeCustomer = static_cast<TCustSearchType>(kind.Kind);
    grid.SetSearchString(kind.Text);
    if (!grid.UpdateSearch()) {
        TDialog::MessageDLGCenter(AOver, Tr("Customer not found"), mtInformation, {mbOK});
        answer.NotFound = true;
        return answer;
    }
    // With no function given the grid is not shown, and the answer keeps its defaults although
    // customers were found.
    const int result = AShowGrid ? AShowGrid(grid) : mrNone;
    if (result == mrOk) {
        answer.ModalResult = mrOk;
        answer.CustomerNumber = grid.SelectedCustomerNumber;
        answer.CustomerName = grid.SelectedCustomerName;
        answer.CustomerType = grid.SelectedCustomerType;
    } else if (result == mrYes) {
        // mrYes is passed on without a customer. Any other result leaves ModalResult at 0.
        answer.ModalResult = mrYes;
    }
    return answer;
}

} // namespace vendrix
