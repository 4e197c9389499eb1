// The reservation search window's rules without a window: the statuses given as
// letters, the room check's decision, when a search may run, what My Search puts
// into the criteria, which classic edits a typed edit closes, and the row a chosen
// reservation is handed over in.

#include "search/ReservationSearchCL.h"
#include "core/OrvantaException.h"
#include "search/SearchResultDS.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using namespace TReservationSearchCL;

TEST(SearchCriteriaBase, StatusLettersBecomeDefaultStatusesAndOtherLettersNone)
{
    EXPECT_EQ(DefaultStatusSet(StatusesOfLetters("cpgx")),
              (TReservationStatusSet{rsConfirmed, rsProvisional, rsGuaranteed, rsCancelled}));
    EXPECT_EQ(StatusesOfLetters("D"), QList<TReservationStatus>{rsNone});
    EXPECT_TRUE(DefaultStatusSet(StatusesOfLetters("D")).IsEmpty());
    EXPECT_EQ(DefaultStatusSet(StatusesOfLetters("wtION")),
              (TReservationStatusSet{rsWaitinglist, rsTentative, rsInhouse, rsOutOfHouse, rsNoShow}));
    EXPECT_FALSE(InitialDefaultStatus().Contains(rsOutOfHouse));
    EXPECT_EQ(InitialDefaultStatus().Bits(), 447u);
    EXPECT_EQ(AllTypes().Bits(), 255u);
}

TEST(SearchCriteriaBase, TheNameSeparatorFollowsTheNameOrderWhenNotSet)
{
    EXPECT_EQ(NameSeparator(" ; ", 0), ";");
    EXPECT_EQ(NameSeparator("", 1), ",");
    EXPECT_EQ(NameSeparator("  ", 0), "+");
}

TEST(SearchCriteriaBase, ARoomNumberIsAcceptedByNumberOrSideHouseElseAsked)
{
    const auto visible = [](int ANumber) { return ANumber == 101; };
    const auto side = [](int ANumber) { return ANumber == 5001; };
    const struct {
        int Number;
        TNumberCheck Check;
    } cases[] = {{0, ncEmpty}, {-3, ncEmpty}, {101, ncAccepted}, {5001, ncAccepted}, {102, ncAsk}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckNumber(c.Number, visible, side), c.Check) << c.Number;
    // A side-house number above the side houses' range is asked for.
    EXPECT_EQ(CheckNumber(40000, visible, [](int) { return true; }), ncAsk);
    // Halls have no side houses.
    EXPECT_EQ(CheckNumber(5001, visible, nullptr), ncAsk);
    EXPECT_EQ(NormalisedNumberText(" 12 "), "12");
    EXPECT_EQ(NormalisedNumberText("12a"), "");
    EXPECT_EQ(NormalisedNumberText("0"), "");
}

TEST(SearchCriteriaBase, ClassicModeDisablesMySearchAndTheModesButtonFallsBackToFilters)
{
    TCanSearchInput in;
    in.ClassicMode = true;
    in.TextEmpty = false;
    in.SimpleToggleChecked = true;
    EXPECT_FALSE(CanSearch(in)) << "My Search in classic mode";
    in.AClassic = true;
    in.CriteriaExistSet = true;
    in.CriteriaExist = true;
    EXPECT_TRUE(CanSearch(in));
    in.CriteriaExist = false;
    EXPECT_FALSE(CanSearch(in));
    in.SearchWithoutCriteria = true;
    EXPECT_TRUE(CanSearch(in)) << "statuses or types on";

    TCanSearchInput my;
    my.TextEmpty = false;
    my.SimpleToggleChecked = true;
    EXPECT_TRUE(CanSearch(my));
    my.HelpOrVideoShown = true;
    EXPECT_FALSE(CanSearch(my));
    my.SearchWithoutCriteria = true;
    EXPECT_FALSE(CanSearch(my)) << "not even without criteria while the help shows";
    my.SearchWithoutCriteria = false;
    my.HelpOrVideoShown = false;
    my.SimpleToggleChecked = false;
    my.MoreToggleChecked = true;
    EXPECT_FALSE(CanSearch(my)) << "more options hidden";
    my.MoreShown = true;
    EXPECT_TRUE(CanSearch(my));
    my.TextEmpty = true;
    EXPECT_FALSE(CanSearch(my));
}

TSearchReservationCriteria Filled(const QString& AText, TResSearchToggles AOn, int AOrder = 1,
                                  const QString& ASeparator = "+", bool AMore = false)
{
    TMySearchInput in;
    in.Text = AText;
    in.On = AOn;
    in.SearchOrderOnCustomer = AOrder;
    in.Separator = ASeparator;
    in.MoreOptions = AMore;
    in.CountryNumber = [](const QString& AName) {
        return AName.compare("denmark", Qt::CaseInsensitive) == 0 ? 45 : -1;
    };
    TSearchReservationCriteria criteria;
    FillMySearch(in, criteria);
    return criteria;
}

TEST(SearchCriteriaBase, BothNameTogglesSplitThreeWordsByTheNameOrder)
{
    const TResSearchToggles names{rtgLastName, rtgFirstName};
    const struct {
        int Order;
        const char* Last;
        const char* First;
    } cases[] = {{0, "Smith", "Anne Marie"}, {1, "Anne", "Marie Smith"}};
    for (const auto& c : cases) {
        const TSearchReservationCriteria criteria = Filled("Anne Marie Smith", names, c.Order);
        EXPECT_EQ(criteria.LastName, c.Last) << c.Order;
        EXPECT_EQ(criteria.FirstName, c.First) << c.Order;
    }
    const TSearchReservationCriteria one = Filled("Smith", {rtgLastName});
    EXPECT_EQ(one.LastName, "Smith");
    EXPECT_EQ(one.FirstName, "");
}

TEST(SearchCriteriaBase, ACompanyOfTwoWordsIsJoinedByABlankUnlessTheSeparatorIsAComma)
{
    const TResSearchToggles on{rtgLastName, rtgFirstName, rtgCompany, rtgContact};
    const TSearchReservationCriteria plus = Filled("Hotel+Nord", on);
    EXPECT_EQ(plus.Company, "Hotel Nord");
    EXPECT_EQ(plus.CompanyContact, "Hotel Nord");
    EXPECT_EQ(Filled("Hotel,Nord", on, 1, ",").Company, "Hotel,Nord");
    EXPECT_EQ(Filled("Hotel+Nord", {rtgCompany}).Company, "Hotel+Nord") << "without the name split";
    EXPECT_EQ(Filled("Hotel+Nord", {rtgCompany}).CompanyContact, "");
}

TEST(SearchCriteriaBase, MySearchNumbersDatesAndMoreOptions)
{
    const TSearchReservationCriteria room = Filled("204", {rtgRoom, rtgReference});
    EXPECT_EQ(room.RoomNumber, 204);
    EXPECT_EQ(room.ReferenceNo, "204");
    EXPECT_FALSE(room.ArrivalDate.isValid());
    EXPECT_FALSE(room.ExactRoomOnly);
    EXPECT_EQ(Filled("Smith", {rtgRoom}).RoomNumber, 0);

    const TResSearchToggles more{rtgCountry, rtgCustomerNo, rtgCancellationNo};
    const TSearchReservationCriteria basic = Filled("Denmark", more);
    EXPECT_EQ(basic.CountryID, -1);
    EXPECT_EQ(basic.CancellationNumber, -1);
    EXPECT_EQ(Filled("Denmark", more, 1, "+", true).CountryID, 45);
    const TSearchReservationCriteria number = Filled("77", more, 1, "+", true);
    EXPECT_EQ(number.CustomerNo, 77);
    EXPECT_EQ(number.CancellationNumber, 77);
    EXPECT_EQ(number.CountryID, -1);
}

TEST(SearchCriteriaBase, ATypedClassicEditClosesTheEditsOfItsRow)
{
    const auto all = [] {
        TClassicEdits edits;
        for (int e = ceReference; e <= ceArrivalDate; ++e)
            edits.Include(TClassicEdit(e));
        return edits;
    }();
    const auto except = [&](std::initializer_list<TClassicEdit> AOpen) {
        TClassicEdits edits = all;
        for (TClassicEdit e : AOpen)
            edits.Exclude(e);
        return edits;
    };
    const struct {
        TClassicEdit Changed;
        TClassicEdit Typed;
        const char* Text;
        TClassicEdits Closed;
    } cases[] = {
        {ceReference, ceReference, "1234/1", except({ceReference})},
        {ceReference, ceReference, "/1", {}},
        {ceAltResNo, ceAltResNo, "A1", except({ceAltResNo})},
        {ceRoom, ceRoom, "101", except({ceRoom, ceArrivalDate})},
        {ceHall, ceHall, "3", except({ceHall, ceArrivalDate})},
        {ceCompanyContact, ceCompany, "Nord",
         except({ceCompany, ceCompanyContact, ceLastName, ceFirstName, ceArrivalDate})},
        {ceAgency, ceAgency, "Go", except({ceAgency, ceAgencyContact, ceArrivalDate})},
        {ceAgent, ceAgent, "Bo", except({ceAgent, ceAgentContact, ceArrivalDate})},
        {ceAddress, ceLastName, "Smith", except({ceLastName, ceFirstName, ceCompany, ceCompanyContact, ceArrivalDate})},
        {ceToZip, ceFirstName, "Ann", except({ceLastName, ceFirstName, ceCompany, ceCompanyContact, ceArrivalDate})},
        {cePhone, cePhone, "555", except({cePhone, ceArrivalDate})},
        {ceEMail, ceEMail, "a@b", except({ceEMail, ceCancellationNo, ceArrivalDate})},
        {ceCustomerNo, ceCustomerNo, "12", except({ceCustomerNo, ceCancellationNo, ceArrivalDate})},
        {ceCardNumber, ceCancellationNo, "9", except({ceCancellationNo, ceArrivalDate})},
        {ceCardNumber, ceCardNumber, "4111", {}},
        {ceRoom, ceRoom, "", {}},
    };
    for (const auto& c : cases) {
        const auto text = [&](TClassicEdit AEdit) { return AEdit == c.Typed ? QString(c.Text) : QString(); };
        const TClassicEdits closed = ClosedClassicEdits(c.Changed, text);
        EXPECT_EQ(closed, c.Closed) << int(c.Changed) << " " << c.Text;
        EXPECT_FALSE(closed.Contains(ceAddress) || closed.Contains(ceFromZip) || closed.Contains(ceToZip));
    }
}

TEST(SearchCriteriaBase, TheHandedOverRowHasItsFourteenFieldsAndOneRow)
{
    TSearchResultDS row;
    const char* const names[] = {"ReferenceNumber", "GuestNumber",   "RoomNumber",  "RoomNumberKey",
                                 "TableNumber",     "ChairNumber",   "CardSwiped",  "Status",
                                 "GuestName",       "StartDateTime", "EndDateTime", "CreateArrangementLine",
                                 "WareNumber",      "HallNumber"};
    ASSERT_EQ(row.FieldCount(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(row.FieldDefs(i).Name, names[i]);
    row.Set("ReferenceNumber", 4711);
    row.Set("GuestNumber", 2);
    row.Set("CardSwiped", true);
    row.Set("Status", int(rsInhouse));
    row.PostRow();
    EXPECT_EQ(row.RecordCount(), 1);
    const TSearchResultRow out = row.ToRow();
    EXPECT_EQ(out.ReferenceNumber, 4711);
    EXPECT_EQ(out.GuestNumber, 2);
    EXPECT_TRUE(out.CardSwiped);
    EXPECT_EQ(out.Status, rsInhouse);
    EXPECT_EQ(out.RoomNumber, 0) << "unset fields read as 0";
    EXPECT_EQ(out.GuestName, "");
    EXPECT_THROW(row.Set("Nope", 1), EOrvantaException);
}

} // namespace

} // namespace vendrix
