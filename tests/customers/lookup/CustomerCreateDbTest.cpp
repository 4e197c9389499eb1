// A new customer from a search: the kind the choice starts on, what the card is
// filled with, and how the sequence ends (kind closed, "New res.", no access,
// card closed without saving, card saved) for each of the three forms.

#include "LookupFixture.h"
#include "customers/lookup/CustomerCreate.h"
#include "customers/lookup/LookupServices.h"

namespace vendrix {

namespace {

// A search dialog's "New" with one field typed.
TSearchDialogNewCustomer Typed(QString TSearchDialogNewCustomer::*AField, const char* AText)
{
    // Every other field keeps its default, so whatever the code under test derives comes from this
    // one field.
    TSearchDialogNewCustomer typed;
    // The pointer to member lets the caller name the field, so one helper serves all the text
    // fields.
    typed.*AField = QString::fromUtf8(AText);
    return typed;
}

// Replaces the kind choice and the customer card with fakes, so no window opens. ChoiceResult,
// ChoiceType and CardResult steer what the fakes answer, while Preset and Cards record what the
// code under test handed to them.
class CustomerCreateDb : public TLookupTest {
protected:
    void SetUp() override
    {
        TLookupTest::SetUp();
        // The fake captures this and reads the members at each call, so a test can change them
        // between two calls without installing it again. While ChoiceType is ctNotDefined, the
        // fake accepts the kind it was offered, as a user does who presses OK at once.
        TLookupServices::CustomerTypeChoice.Install([this](QObject*, TChosenType APreset) {
            Preset = APreset;
            return TCustomerTypeChoice{ChoiceResult, ChoiceType == ctNotDefined ? APreset : ChoiceType};
        });
        TLookupServices::CustomerCard.Install([this](const TNewCustomerCard& ACard) {
            Cards.push_back(ACard);
            // A cancelled card gives number 0 and any other result gives 777, so 777 in a caller's
            // number shows that it came from the card.
            return TNewCustomerCardAnswer{CardResult, CardResult == mrCancel ? 0 : 777};
        });
    }
    int ChoiceResult = mrOk;
    TChosenType ChoiceType = ctNotDefined;
    int CardResult = mrOk;
    TChosenType Preset = ctNotDefined;
    // One entry is added per opened card, in order, so an empty list means that the sequence ended
    // before the card.
    std::vector<TNewCustomerCard> Cards;
};

TEST_F(CustomerCreateDb, StartsTheChoiceOnTheKindOfTheNameTyped)
{
    // One name field is filled in each row but the last, where an empty search falls back to
    // ctGuest.
    const std::pair<TSearchDialogNewCustomer, TChosenType> cases[] = {
        {Typed(&TSearchDialogNewCustomer::CompanyName, "Nordic"), ctCompany},
        {Typed(&TSearchDialogNewCustomer::ContactPerson, "Karl"), ctContactPerson},
        {Typed(&TSearchDialogNewCustomer::AgencyName, "Travel"), ctAgency},
        {Typed(&TSearchDialogNewCustomer::AgentName, "Agent"), ctAgent},
        {Typed(&TSearchDialogNewCustomer::GuestLastName, "Hansen"), ctGuest},
        {TSearchDialogNewCustomer{}, ctGuest},
    };
    for (const auto& [typed, kind] : cases)
        EXPECT_EQ(TCustomerCreate::PresetType(typed), kind);
}

TEST_F(CustomerCreateDb, FillsTheCardFromTheSearchDialog)
{
    TSearchDialogNewCustomer typed;
    typed.ContactPerson = QStringLiteral("Kontakt");
    // The blanks at both ends are deliberate: the card must get "Karl" without them.
    typed.GuestFirstName = QStringLiteral(" Karl ");
    typed.PhoneNumber = QStringLiteral("1234");
    typed.Email = QStringLiteral("k@x.dk");
    typed.AutomaticLinkNumber = 20;
    // Both start values differ from the expected 777 and mrYes, so the checks below prove that the
    // call wrote them.
    int number = -1;
    int result = mrNone;
    TCustomerCreate::CreateCustomer(typed, number, result);
    EXPECT_EQ(Preset, ctContactPerson);
    // This has to stop the test on failure, because the next lines index Cards[0].
    ASSERT_EQ(Cards.size(), 1u);
    EXPECT_EQ(Cards[0].Type, ctContactPerson);
    EXPECT_EQ(Cards[0].AccessLevel, int(alReadWrite));
    EXPECT_EQ(Cards[0].Name, QStringLiteral("Kontakt"));
    EXPECT_EQ(Cards[0].FirstName, QStringLiteral("Karl"));
    EXPECT_EQ(Cards[0].Phone, QStringLiteral("1234"));
    EXPECT_EQ(Cards[0].Email, QStringLiteral("k@x.dk"));
    EXPECT_EQ(Cards[0].AutomaticLinkNumber, 20);
    EXPECT_EQ(number, 777);
    // The card's mrOk reaches the search dialog as mrYes, not as mrOk.
    EXPECT_EQ(result, mrYes);

    // A company gets neither first name nor link.
    ChoiceType = ctCompany;
    // The same typed values go in again, still with " Karl " and link 20, so the empty first name
    // and the link 0 below come from the kind alone. The preset is still the contact person; the
    // fake choice overrides it.
    TCustomerCreate::CreateCustomer(typed, number, result);
    ASSERT_EQ(Cards.size(), 2u);
    EXPECT_TRUE(Cards[1].FirstName.isEmpty());
    EXPECT_EQ(Cards[1].AutomaticLinkNumber, 0);
}

TEST_F(CustomerCreateDb, EndsEachFormAsTheChoiceAndTheCardSay)
{
    struct Case {
        const char* Name;
        int Choice;
        int Card;
        int DialogResult; // the search dialog's form, from mrOk
        int DialogNumber;
        int GridResult;    // the grid's form, from mrIgnore
        int AddressResult; // the address form, from mrIgnore
    };
    // In the last two rows the card would answer mrOk, but the choice ends the sequence first, so
    // that value must have no effect. The three forms differ for a saved card too: mrYes for the
    // dialog, mrOk for the grid and the address form.
    const Case cases[] = {
        {"card saved", mrOk, mrOk, mrYes, 777, mrOk, mrOk},
        {"card closed without saving", mrOk, mrCancel, mrCancel, 0, mrCancel, mrIgnore},
        {"the kind's Close", mrCancel, mrOk, mrNone, 0, mrNone, mrIgnore},
        {"the kind's New res.", mrAbort, mrOk, mrAbort, 0, mrAbort, mrIgnore},
    };
    for (const Case& c : cases) {
        ChoiceResult = c.Choice;
        CardResult = c.Card;
        // The dialog's form overwrites the caller's number even when no customer is made: 5
        // becomes 0 in the three rows that save nothing.
        int number = 5;
        int result = mrOk;
        TCustomerCreate::CreateCustomer(TSearchDialogNewCustomer{}, number, result);
        EXPECT_EQ(result, c.DialogResult) << c.Name;
        EXPECT_EQ(number, c.DialogNumber) << c.Name;

        // The grid's form leaves the caller's number alone unless a card is saved, so 5 stays 5 in
        // those same three rows.
        int gridNumber = 5;
        int gridResult = mrIgnore;
        TCustomerCreate::CreateCustomer(ctGuest, nullptr, 0, QString(), QString(), QString(), QStringLiteral("Hansen"),
                                        gridNumber, gridResult);
        EXPECT_EQ(gridResult, c.GridResult) << c.Name;
        EXPECT_EQ(gridNumber, c.Card == mrOk && c.Choice == mrOk ? 777 : 5) << c.Name;

        int addressNumber = 5;
        int addressResult = mrIgnore;
        // Starts on a value that no case expects. The kind must come back as ctCompany in all four
        // rows, also when the choice was closed or aborted, because it is handed out whatever the
        // result.
        TChosenType kind = ctDummy;
        // Set for the address call only and put back right after it. Left on ctCompany, it would
        // override the preset for the dialog's and the grid's form in the next row.
        ChoiceType = ctCompany;
        TFoundCustomerAddress found;
        found.Name = QStringLiteral("Found");
        TCustomerCreate::CreateCustomer(found, addressNumber, addressResult, kind);
        ChoiceType = ctNotDefined;
        EXPECT_EQ(addressResult, c.AddressResult) << c.Name;
        EXPECT_EQ(kind, ctCompany) << c.Name;
    }
}

TEST_F(CustomerCreateDb, WithoutAccessToTheKindNoCardOpens)
{
    db.Exec("UPDATE PersonelAccess SET Access = 2 WHERE UserIdNumber = 310");
    // The access row was changed by SQL behind the shared access object, so that object is told to
    // drop what it holds before the call that must see the new value.
    TPersonelAccessFX::Shared().Invalidate();
    int number = 5;
    int result = mrOk;
    // The fake choice answers mrOk with the preset ctGuest, so the sequence gets past the choice
    // and stops at the access check. This end shows as mrOk with number 0, against mrYes with 777
    // for a saved card.
    TCustomerCreate::CreateCustomer(Typed(&TSearchDialogNewCustomer::GuestLastName, "Hansen"), number, result);
    EXPECT_TRUE(Cards.empty());
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("You have no Access to this Customer")});
    EXPECT_EQ(number, 0);
    EXPECT_EQ(result, mrOk) << "the access step leaves the result alone";
}

} // namespace

} // namespace vendrix
