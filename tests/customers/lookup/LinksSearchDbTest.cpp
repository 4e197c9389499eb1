// The links search's controller on a register: the kinds offered per kind of
// customer, typing that empties the other criteria (an IATA number greys the
// list for good), the search kind the criteria make and a search without hits.

#include "LookupFixture.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "customers/lookup/SearchForLinksXX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class LinksSearchDb : public TLookupTest {
protected:
    // Keeps the order of Entries(), so the comparisons below check the order in which the kinds
    // are offered as well as which ones are there.
    static std::vector<TChosenType> Kinds(const TSearchForLinksXX& ASearch)
    {
        std::vector<TChosenType> kinds;
        for (const TLinkSearchEntry& entry : ASearch.Entries())
            kinds.push_back(entry.Type);
        return kinds;
    }
};

TEST_F(LinksSearchDb, OffersTheKindsACustomerMayBeLinkedTo)
{
    // One row: the kind of the edited customer, the hotel's guest-links setting, the kind of
    // search, and the kinds that must be offered for them.
    struct Case {
        TChosenType Edited;
        bool GuestLinks;
        TCustomerSearchType Search;
        std::vector<TChosenType> Kinds;
    };
    // In the link rows a kind is not offered to itself, with one exception: guests, once the
    // setting allows it. The first two rows differ in nothing else: with the setting off ctGuest
    // is missing, with it on ctGuest leads the list. The setting does not touch guests offered to
    // other kinds, as ctAgency still gets ctGuest with it off. The last row shows that the search
    // type decides before the customer's kind does.
    const Case cases[] = {
        {ctGuest, false, csLinks, {ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp, ctSalesChannel}},
        {ctGuest, true, csLinks, {ctGuest, ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp, ctSalesChannel}},
        {ctCompany, true, csLinks, {ctGuest, ctCompanyCorp, ctAgent, ctAgency, ctSalesChannel}},
        {ctAgency, false, csLinks, {ctGuest, ctCompany, ctAgent, ctAgencyCorp, ctSalesChannel}},
        {ctCompanyCorp, false, csLinks, {ctCompany, ctAgent, ctSalesChannel}},
        {ctAgencyCorp, false, csLinks, {ctAgency, ctSalesChannel}},
        {ctAgent, false, csLinks, {ctCompany, ctAgency, ctSalesChannel}},
        {ctSalesChannel, true, csLinks, {ctGuest, ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp}},
        {ctContactPerson, false, csLinks, {ctCompany, ctCompanyCorp, ctAgent, ctAgency, ctAgencyCorp, ctSalesChannel}},
        {ctDummy, false, csLinks, {ctSalesChannel}},
        {ctCompany, false, csContactPerson, {ctContactPerson}},
    };
    for (const Case& c : cases) {
        // Written for every row, because the value stays in the database and the row before may
        // have left the opposite one.
        THotelSetupTX::SetSettingBool(hsAllowLinksBetweenGuests, c.GuestLinks, Hotel());
        TSearchForLinksXX search;
        search.CustomerType = c.Edited;
        search.SearchType = c.Search;
        EXPECT_EQ(Kinds(search), c.Kinds) << int(c.Edited) << "/" << c.GuestLinks;
    }
    // CustomerType stays at its default here: the search type alone gives the caption and the
    // first entry's header.
    TSearchForLinksXX contact;
    contact.SearchType = csContactPerson;
    EXPECT_EQ(contact.Caption(), QStringLiteral("Searching for Contactperson"));
    EXPECT_EQ(contact.Entries()[0].Header, QStringLiteral("Contact Person"));
    EXPECT_EQ(TSearchForLinksXX().Caption(), QStringLiteral("Searching for link"));
}

TEST_F(LinksSearchDb, TypingEmptiesTheOtherCriteriaAndAnIATANumberGreysTheList)
{
    TSearchForLinksXX search;
    search.SetText(lfLastName, QStringLiteral("Nordic"));
    search.SetText(lfFirstName, QStringLiteral("A"));
    EXPECT_FALSE(search.Text(lfLastName).isEmpty()) << "first and last name keep each other";
    EXPECT_FALSE(search.TypeListDisabled());
    // With both names filled the search text is the last and the first name joined by "#".
    EXPECT_EQ(search.SearchKind().Kind, stNameAndType);
    EXPECT_EQ(search.SearchKind().Text, QStringLiteral("Nordic#A"));

    // SetText returns the fields it emptied. Both names held a text, so both come back, last name
    // first.
    const auto emptied = search.SetText(lfIATA, QStringLiteral("7001"));
    EXPECT_EQ(emptied, (std::vector<TLinkSearchField>{lfLastName, lfFirstName}));
    EXPECT_TRUE(search.TypeListDisabled());
    EXPECT_EQ(search.SearchKind().Kind, stIATANumberAndType);
    // Clears the last criterion left. The search is then disabled, but the type list does not come
    // back, so a caller can't derive its state from the IATA text.
    search.SetText(lfIATA, QString());
    EXPECT_TRUE(search.TypeListDisabled()) << "greyed even after the number is gone";
    EXPECT_FALSE(search.SearchEnabled());

    // Typed one after the other into the same search: each field still holds "1" when the next is
    // typed, so the kind has to follow the newest field.
    const std::pair<TLinkSearchField, TCustSearchType> kinds[] = {{lfMail, stMailAddress},
                                                                  {lfPhone, stPhoneNumberAndType},
                                                                  {lfCustNo, stCustomerNumberAndType},
                                                                  {lfCompNo, stCompanyNumberAndType}};
    for (const auto& [field, kind] : kinds) {
        search.SetText(field, QStringLiteral("1"));
        EXPECT_EQ(search.SearchKind().Kind, kind) << int(field);
    }
}

TEST_F(LinksSearchDb, SearchesLinkCandidatesAndSaysWhenThereAreNone)
{
    TSearchForLinksXX search;
    search.CustomerType = ctContactPerson;
    // The number of the customer being edited. The fixture links company 20 to contact 21, and 20
    // is the one company named "Nordic", so nothing remains to be shown.
    search.SelectedCustomerNumber = 21;
    search.SetText(lfLastName, QStringLiteral("Nordic"));
    // Contact 21 is linked to Nordic Foods already: it is left out.
    const TLinkSearchAnswer linked = search.Search(ctCompany, [](TCustomerSearchResultXX& AGrid) {
        // The callback stands for the grid window and must not run without hits. If it does, the
        // failure is recorded and mrOk makes the check of the modal result fail as well.
        ADD_FAILURE() << "the grid shows " << AGrid.Rows().size() << " rows";
        return int(mrOk);
    });
    EXPECT_EQ(linked.ModalResult, mrNone);
    // Compares the whole list, so a second box would fail the test too.
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Customer not found")});

    // Contact 22 has no link yet. With the same typed name, company 20 is now a candidate and the
    // grid is opened.
    search.SelectedCustomerNumber = 22;
    const TLinkSearchAnswer chosen = search.Search(ctCompany, [](TCustomerSearchResultXX& AGrid) {
        QString refusal;
        // Choosing row 0 is what fills the answer's number, name and type. A refused choice would
        // give mrNone and fail the next check.
        return AGrid.Choose(0, refusal) ? int(mrOk) : int(mrNone);
    });
    EXPECT_EQ(chosen.ModalResult, mrOk);
    EXPECT_EQ(chosen.CustomerNumber, 20);
    EXPECT_EQ(chosen.CustomerName, QStringLiteral("Nordic Foods"));
    EXPECT_EQ(chosen.CustomerType, ctCompany);
    // A callback that chooses no row: its result still reaches the caller unchanged.
    const TLinkSearchAnswer fresh = search.Search(ctCompany, [](TCustomerSearchResultXX&) { return int(mrYes); });
    EXPECT_EQ(fresh.ModalResult, mrYes);
}

} // namespace

} // namespace vendrix
