// The search criteria window's rules without a window: the name read out of the
// search text, the numeric text, the automatic group switch and the slide groups
// as the saved settings keep them.

#include "search/SearchCriteriaCL.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using namespace TSearchCriteriaCL;

TEST(SearchCriteriaBase, TheSearchTextIsSplitAtTheSeparatorElseAtABlank)
{
    const struct {
        const char* Text;
        const char* Separator;
        int Part;
        bool Greedy;
        const char* Result;
    } cases[] = {
        {"Smith+John", "+", 1, false, "Smith John"},
        {"Smith+John", "+", 2, false, "Smith"},
        {"Smith+John", "+", 3, false, "John"},
        {"Smith , John", ",", 1, false, "Smith , John"},
        {"Smith , John", ",", 2, false, "Smith"},
        {"Smith , John", ",", 3, true, "John"},
        {"Anne-Marie Smith", "-", 1, false, "Anne-Marie Smith"},
        {"Anne-Marie Smith", "-", 2, true, "Anne-Marie"},
        {"Anne-Marie Smith", "-", 3, false, "Smith"},
        {"Anne Marie Smith", "+", 2, true, "Anne Marie"},
        {"Anne Marie Smith", "+", 3, false, "Smith"},
        {"Anne Marie Smith", "+", 2, false, "Anne"},
        {"Anne Marie Smith", "+", 3, true, "Marie Smith"},
        {"Smith", "+", 2, true, "Smith"},
        {"Smith", "+", 3, false, "Smith"},
        {"Smith+John", "+", 0, false, "Smith+John"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitSearchName(c.Text, c.Separator, c.Part, c.Greedy), c.Result)
            << c.Text << " " << c.Separator << " part " << c.Part << (c.Greedy ? " greedy" : "");
}

TEST(SearchCriteriaBase, ANumericTextHoldsOnlyDigitsAndSlashes)
{
    const struct {
        const char* Text;
        bool Numeric;
    } cases[] = {{"12/3", true}, {" 5000 ", true}, {"12a", false}, {"", false}, {"  ", false}, {"12 3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsNumericSearchText(c.Text), c.Numeric) << c.Text;
}

TEST(SearchCriteriaBase, TheGroupSwitchesByTheTextAndTheSetting)
{
    const struct {
        TSlideGroup Selected;
        const char* Text;
        int Setting;
        TSlideGroup Runs;
    } cases[] = {
        {sgCharacter, "1234", 2, sgNumeric},   {sgCharacter, "1234", 3, sgNumeric},
        {sgCharacter, "1234", 1, sgCharacter}, {sgCharacter, "1234", 0, sgCharacter},
        {sgNumeric, "Smith", 1, sgCharacter},  {sgNumeric, "Smith", 3, sgCharacter},
        {sgNumeric, "Smith", 2, sgNumeric},    {sgNumeric, "1234", 3, sgNumeric},
        {sgMySearch1, "1234", 3, sgMySearch1}, {sgCharacter, "Smith", 3, sgCharacter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoSwitchedGroup(c.Selected, c.Text, c.Setting), c.Runs)
            << int(c.Selected) << " " << c.Text << " " << c.Setting;
}

TEST(SearchCriteriaBase, SlideGroupsAreKeptAsTheirNumbers)
{
    EXPECT_EQ(SlideGroupsToText({sgNumeric, sgNone}), "0,2");
    EXPECT_EQ(SlideGroupsToText({}), "");
    EXPECT_EQ(TextToSlideGroups("0,2"), (TSlideGroups{sgNone, sgNumeric}));
    EXPECT_EQ(TextToSlideGroups("4;1"), (TSlideGroups{sgCharacter, sgMySearch2}));
    EXPECT_EQ(TextToSlideGroups("7,9"), TSlideGroups{});
    for (const TSlideGroups groups : {TSlideGroups{}, TSlideGroups{sgMySearch1}, TSlideGroups{sgNone, sgCharacter}})
        EXPECT_EQ(TextToSlideGroups(SlideGroupsToText(groups)), groups);
}

} // namespace

} // namespace vendrix
