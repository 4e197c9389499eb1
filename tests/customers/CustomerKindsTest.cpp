// Customer kinds as sets and lists, the mail-rule switches and the fixed texts.

#include "customers/CustomerFX.h"
#include "customers/kinds/CustomerKinds.h"

#include <gtest/gtest.h>

namespace vendrix {

// Runs both directions: comma lists read into a set, and a bit set written out as a comma list.
TEST(CustomerKinds, KindListsBecomeSetsAndSetsBecomeInLists)
{
    const struct {
        // An empty text gives the empty set, and a blank after the comma, as in "0, 9", does no
        // harm.
        const char* Text;
        TChosenTypeSet Set;
    } fromText[] = {{"1,8", {ctGuest, ctContactPerson}}, {"", {}}, {"7", {ctSalesChannel}}, {"0, 9", {ctDummy, ctNotDefined}}};
    for (const auto& c : fromText)
        EXPECT_EQ(TCustomerFX::CSV2CustomerTypeSet(QString::fromLatin1(c.Text)), c.Set) << c.Text;

    const struct {
        // Bit n stands for kind number n: bits 1, 2 and 8 (2 + 4 + 256 = 262) come out as "1,2,8",
        // lowest first.
        std::uint16_t Set;
        // The numbers are appended to what the text holds. "3" gets a comma before the 7, blanks
        // alone get none, and an empty set leaves "5" untouched.
        const char* Before;
        const char* After;
    } toText[] = {{(1 << 1) | (1 << 2) | (1 << 8), "", "1,2,8"},
                  {(1 << 7), "3", "3,7"},
                  {(1 << 15) | 1, "  ", "  0,15"},
                  {0, "5", "5"}};
    for (const auto& c : toText) {
        QString text = QString::fromLatin1(c.Before);
        ChosenTypeSetToCSV(c.Set, text);
        EXPECT_EQ(text, QString::fromLatin1(c.After)) << c.After;
    }
}

// The mask has one place per copyable kind: guest is the first, company the second, agent the
// sixth. A kind without a place gives six zeros.
TEST(CustomerKinds, CopyMaskMarksOnlyTheSixCopyableKinds)
{
    const struct {
        TChosenType Type;
        const char* Mask;
    } cases[] = {{ctCompany, "010000"}, {ctGuest, "100000"}, {ctAgent, "000001"},   {ctDummy, "000000"},
                 {ctSalesChannel, "000000"}, {ctContactPerson, "000000"}, {ctNotDefined, "000000"}};
    for (const auto& c : cases) {
        // Starts with other text to show that the mask replaces it, where ChosenTypeSetToCSV
        // appends.
        QString mask = QStringLiteral("xyz");
        CustomerTypeCopyMask(c.Type, mask);
        EXPECT_EQ(mask, QString::fromLatin1(c.Mask)) << int(c.Type);
    }
}

// Company counts 1, participant 2 and contact 4, so 5 = 1 + 4 means company and contact. A
// negative value turns the three off.
TEST(CustomerKinds, MailRulesPackAndUnpackTheThreeSwitches)
{
    const struct {
        int Value;
        bool Company, Participant, Contact;
    } cases[] = {{5, true, false, true}, {0, false, false, false}, {-3, false, false, false},
                 {3, true, true, false}, {4, false, false, true},  {7, true, true, true}};
    for (const auto& c : cases) {
        // They start as true so that a switch the call left unset would show up in the cases
        // expecting false.
        bool company = true, participant = true, contact = true;
        MailRuleToFlags(c.Value, company, participant, contact);
        EXPECT_EQ(company, c.Company) << c.Value;
        EXPECT_EQ(participant, c.Participant) << c.Value;
        EXPECT_EQ(contact, c.Contact) << c.Value;
        // A negative value cannot come back: -3 unpacks to three times false, which packs to 0.
        if (c.Value >= 0) {
            EXPECT_EQ(MailRuleFromFlags(c.Company, c.Participant, c.Contact), c.Value);
        }
    }
}

// Indexes without a text, such as 3 and 10 for the member status, give an empty text and no error.
TEST(CustomerKinds, FixedTextsByTheirIndex)
{
    EXPECT_EQ(TCustomerTexts::KindCaption(ctSalesChannel), "Sales channel");
    EXPECT_EQ(TCustomerTexts::KindKey(ctContactPerson), "CustomerContact");
    EXPECT_EQ(TCustomerTexts::KindKey(ctNotDefined), "");
    EXPECT_EQ(TCustomerTexts::GenderTitle("3"), "Mr.");
    EXPECT_EQ(TCustomerTexts::GenderTitle("Herr"), "Fru") << "a title that is no number reads as 1";
    EXPECT_EQ(TCustomerTexts::AddressColumnCaption(15), "[Blank]");
    EXPECT_EQ(TCustomerTexts::LoyaltyMemberStatus(3), "");
    EXPECT_EQ(TCustomerTexts::LoyaltyMemberStatus(9), "Temporary");
    EXPECT_EQ(TCustomerTexts::LoyaltyMemberStatus(10), "");
}

} // namespace vendrix
