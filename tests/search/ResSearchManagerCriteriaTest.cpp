// The reservation search's criteria without a database: a new object, which
// criteria count as given, and what the setters keep of a typed text.

#include "reservations/selections/ReservationSearchTL.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Declared const, so Exist() and PK_Card() have to stay callable on an object that may not be
// changed.
TEST(ResSearchManagerCriteria, ANewObjectHoldsNoCriterion)
{
    const TSearchReservationCriteria criteria;
    // The table in the next test builds on this: if a default already counted as a criterion, its
    // rows that expect false could not pass.
    EXPECT_FALSE(criteria.Exist());
    EXPECT_EQ(criteria.PK_Card(), -1);
    EXPECT_EQ(criteria.GDPRIsGeneralApprovementSet, ynUndefined);
    EXPECT_EQ(criteria.GDPRApproveType, TGDPRatUnknown);
    EXPECT_EQ(criteria.BooleanFunction, bfAND);
    // Both 0 and -1 mean that no cancellation number was given. The next test sets -1 and still
    // expects no criterion, while 12 counts.
    EXPECT_EQ(criteria.CancellationNumber, 0);
    EXPECT_EQ(criteria.ResultMode, 0);
}

// Each row makes one setting on a new object and asks whether Exist() counts it. Settings that
// only shape or narrow another search do not count alone, and neither do -1 or a name of blanks.
// The two blank texts differ because of the setters: "   " as a last name is trimmed to nothing,
// while " " as a card number is kept and therefore counts.
TEST(ResSearchManagerCriteria, OnlyCriteriaThatSelectRowsCount)
{
    using C = TSearchReservationCriteria;
    const struct {
        const char* Name;
        std::function<void(C&)> Set;
        bool Exist;
    } cases[] = {
        {"whole group alone", [](C& c) { c.WholeGroup = true; }, false},
        {"loyalty tier alone", [](C& c) { c.SetBWRTier("Gold"); }, false},
        {"loyalty member alone", [](C& c) { c.SetBWRCustomerId("77"); }, false},
        {"room-line columns alone", [](C& c) { c.ReturnSpec = true; }, false},
        {"exact room alone", [](C& c) { c.ExactRoomOnly = true; }, false},
        {"central confirmation alone", [](C& c) { c.SetCRSConfirmation("C-1"); }, false},
        {"anonymised only", [](C& c) { c.AddressAnonymized = rorOnly; }, false},
        {"serials", [](C& c) { c.ResultMode = 1; }, false},
        {"no cancellation number", [](C& c) { c.CancellationNumber = -1; }, false},
        {"no country", [](C& c) { c.CountryID = -1; }, false},
        {"a blank last name", [](C& c) { c.SetLastName("   "); }, false},
        {"status", [](C& c) { c.StatusSet.Include(rsInhouse); }, true},
        {"type", [](C& c) { c.TypeSet.Include(rtGroup); }, true},
        {"room", [](C& c) { c.RoomNumber = 101; }, true},
        {"hall", [](C& c) { c.ConfRoomNumber = 3; }, true},
        {"cancellation number", [](C& c) { c.CancellationNumber = 12; }, true},
        {"country", [](C& c) { c.CountryID = 45; }, true},
        {"customer", [](C& c) { c.CustomerNo = 9; }, true},
        {"arrival", [](C& c) { c.ArrivalDate = QDateTime(QDate(2024, 6, 10), QTime()); }, true},
        {"arrival end", [](C& c) { c.ArrivalEndDate = QDateTime(QDate(2024, 6, 10), QTime()); }, true},
        {"reference", [](C& c) { c.SetReferenceNo("5000"); }, true},
        {"alternative number", [](C& c) { c.SetAltReferenceNo("A"); }, true},
        {"last name", [](C& c) { c.SetLastName("Hansen"); }, true},
        {"first name", [](C& c) { c.SetFirstName("Jens"); }, true},
        {"phone", [](C& c) { c.SetGuestPhone("555"); }, true},
        {"mail", [](C& c) { c.SetEMail("a@b"); }, true},
        {"company", [](C& c) { c.SetCompany("Acme"); }, true},
        {"company contact", [](C& c) { c.SetCompanyContact("Ole"); }, true},
        {"agency", [](C& c) { c.SetAgency("Travel"); }, true},
        {"agency contact", [](C& c) { c.SetAgencyContact("Eva"); }, true},
        {"agent", [](C& c) { c.SetAgent("Bo"); }, true},
        {"agent contact", [](C& c) { c.SetAgentContact("Kim"); }, true},
        {"address", [](C& c) { c.SetAddress1("Street"); }, true},
        {"from zip", [](C& c) { c.SetFromZipCode("1000"); }, true},
        {"to zip", [](C& c) { c.SetToZipCode("2000"); }, true},
        {"group", [](C& c) { c.SetGroupName("Serial"); }, true},
        {"card", [](C& c) { c.SetCardNumber("4711"); }, true},
        {"a blank card number", [](C& c) { c.SetCardNumber(" "); }, true},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps the settings apart. With a shared one, the status row
        // would make Exist() true for the rows after it, whatever they set.
        C criteria;
        c.Set(criteria);
        // EXPECT lets the loop go on after a mismatch, so one run names each row that disagrees.
        EXPECT_EQ(criteria.Exist(), c.Exist) << c.Name;
    }
}

// The setters are stored as pointers to member functions, which std::function calls on the object
// passed first. Adding an overload to one of them would make its address ambiguous here, and the
// row would then need a lambda.
TEST(ResSearchManagerCriteria, SettersTrimTextsButTheCardNumberIsKeptAsTyped)
{
    using C = TSearchReservationCriteria;
    const struct {
        const char* Name;
        std::function<void(C&, const QString&)> Set;
        std::function<QString(const C&)> Get;
    } cases[] = {
        {"reference", &C::SetReferenceNo, [](const C& c) { return c.ReferenceNo; }},
        {"last name", &C::SetLastName, [](const C& c) { return c.LastName; }},
        {"first name", &C::SetFirstName, [](const C& c) { return c.FirstName; }},
        {"phone", &C::SetGuestPhone, [](const C& c) { return c.GuestPhone; }},
        {"agent contact", &C::SetAgentContact, [](const C& c) { return c.AgentContact; }},
        {"zip", &C::SetToZipCode, [](const C& c) { return c.ToZipCode; }},
        {"group", &C::SetGroupName, [](const C& c) { return c.GroupName; }},
        {"leg", &C::SetCRSLegNo, [](const C& c) { return c.CRSLegNo; }},
    };
    for (const auto& c : cases) {
        C criteria;
        // Blanks and the tab go at both ends, but the space inside stays: "  Han sen \t" becomes
        // "Han sen".
        c.Set(criteria, QStringLiteral("  Han sen \t"));
        EXPECT_EQ(c.Get(criteria), "Han sen") << c.Name;
    }
    C criteria;
    criteria.SetCardNumber(QStringLiteral(" 4711 "));
    EXPECT_EQ(criteria.CardNumber, " 4711 ");
    // Typing a card number does not set the card's key: PK_Card() keeps the -1 of a new object.
    EXPECT_EQ(criteria.PK_Card(), -1);
}

TEST(ResSearchManagerCriteria, EachCriteriaControlStartsInItsSlideGroups)
{
    const std::vector<TSlideGroupDefault>& defaults = ReservationSlideGroupDefaults();
    // ASSERT stops the test here on a wrong count, because front() and back() must not be called
    // on an empty vector. A control added to the defaults has to be counted here too.
    ASSERT_EQ(defaults.size(), 21u);
    EXPECT_EQ(defaults.front().ControlName, "cbGroupName");
    EXPECT_EQ(defaults.back().ControlName, "cbCardNumber");
    // Ten of the 21 controls are compared in full; the others are covered by the count alone. An
    // empty set differs from {sgNone}: cbGroupName starts with no group selected,
    // cbCancellationNumber with sgNone selected.
    const struct {
        const char* Control;
        TSlideGroups Groups;
    } cases[] = {
        {"cbGroupName", {}},
        {"cbReferenceNo", {sgNone, sgNumeric}},
        {"cbRoomNo", {sgNone, sgNumeric}},
        {"cbCompany", {sgCharacter, sgMySearch2}},
        {"cbAgent", {sgCharacter, sgMySearch2}},
        {"cbLastName", {sgCharacter, sgMySearch1}},
        {"cbContactPerson", {sgCharacter, sgMySearch1}},
        {"cbPhone", {sgNumeric}},
        {"cbCancellationNumber", {sgNone}},
        {"cbCardNumber", {}},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(defaults.begin(), defaults.end(),
                                        [&](const TSlideGroupDefault& d) { return d.ControlName == c.Control; });
        // Has to stop the test when the control is missing, since the next line reads through the
        // iterator.
        ASSERT_NE(found, defaults.end()) << c.Control;
        EXPECT_EQ(found->Selected, c.Groups) << c.Control;
    }
}

TEST(ResSearchManagerCriteria, ATemplateFieldIsCleared)
{
    // Starts with a name and two numbers other than zero, so each check below fails if Clear()
    // leaves its field alone.
    TTemplateField field{QStringLiteral("GuestName"), 3, 7};
    field.Clear();
    EXPECT_EQ(field.FieldName, "");
    EXPECT_EQ(field.Value, 0);
    EXPECT_EQ(field.UseCount, 0);
}

} // namespace

} // namespace vendrix
