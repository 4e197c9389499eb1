// The department alphabet and the checks of department characters and lists.

#include "wares/DepartmentFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(DepartmentCharacters, ValidateTakesExactlyOneCharacterOfTheListOrTheAlphabet)
{
    struct Case {
        const char* value;
        const char* valid;
        bool expected;
    } cases[] = {
        {"", "", false},  {"12", "", false}, {"0", "", false}, {"A", "", true},
        {"a", "", false}, {"Z", "", true},   {"B", "AC", false}, {"C", "AC", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDepartmentFX::Validate(QString::fromLatin1(c.value), QString::fromLatin1(c.valid)), c.expected)
            << c.value << " in '" << c.valid << "'";
}

TEST(DepartmentCharacters, ValidateStrCleansAndGivesTheStatusOfTheLastCharacter)
{
    struct Case {
        const char* text;
        const char* valid;
        const char* cleaned;
        int status;
    } cases[] = {
        {"a0b", "", "AB", 0},  // 0 is no department character; the last one was kept
        {"ab", "A", "A", 2},   // b is not in the valid list
        {"a0", "", "A", 1},    // the last one was no department character
        {"", "", "", -1},
        {"zz", "z", "ZZ", 0},  // the valid list is upper-cased too
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(TDepartmentFX::ValidateStr(text, QString::fromLatin1(c.valid)), c.status) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.cleaned)) << c.text;
    }
}

TEST(DepartmentCharacters, PositionsGiveAlphabetCharactersAndHotelListsOnlyNumbers)
{
    EXPECT_EQ(TDepartmentFX::DepartmentStr().size(), 35);
    EXPECT_EQ(TDepartmentFX::DepartmentStrList("1,10,35"), "1AZ");
    EXPECT_EQ(TDepartmentFX::DepartmentStrList("0,36,x"), "");
    EXPECT_EQ(TDepartmentFX::HotelListSQL("1, 2,x"), "1,2,-1");
    EXPECT_EQ(TDepartmentFX::HotelListSQL("1) OR (1=1"), "-1");
    EXPECT_EQ(TDepartmentFX::HotelListSQL("3,1) OR (1=1"), "3,-1");
    EXPECT_EQ(TDepartmentFX::HotelListSQL(""), "");
}

} // namespace

} // namespace vendrix
