// Named values stored as "<type code>:<text>" read back with their type.

#include "uisettings/IniText.h"
#include "uisettings/VariantText.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the typed text form of a value in both directions, and then the ini text that carries
// such values inside its sections.
TEST(VariantText, StoredValuesComeBackWithTheirType)
{
    struct Case {
        const char* stored;
        QVariant expected;
    } cases[] = {
        {"3:3", 3},
        {"11:TRUE", true},
        {"11:yes", false},
        {"5:2.5", 2.5},
        {"2:x", 0},
        {"258:abc", QStringLiteral("abc")},
        {"abc", QStringLiteral("abc")},
        {":abc", QStringLiteral(":abc")},
        {"x:abc", QStringLiteral("abc")},
        {"", QVariant()},
        {"3:", QVariant()},
    };
    // The type is compared on its own because QVariant can call values of different numeric types
    // equal.
    for (const Case& c : cases) {
        const QVariant value = TVariantTextCL::Decode(QString::fromLatin1(c.stored));
        EXPECT_EQ(value.typeId(), c.expected.typeId()) << c.stored;
        EXPECT_EQ(value, c.expected) << c.stored;
    }
    // "a:b" proves that just the first colon separates the code from the text.
    for (const QVariant& value : {QVariant(3), QVariant(true), QVariant(2.5), QVariant(QStringLiteral("a:b"))})
        EXPECT_EQ(TVariantTextCL::Decode(TVariantTextCL::Encode(value)), value) << value.toString().toStdString();
    EXPECT_EQ(TVariantTextCL::Encode(3), "3:3");
    EXPECT_EQ(TVariantTextCL::Encode(QStringLiteral("abc")), "258:abc");
}

// The text is parsed again by a second object, so what is compared has really passed through the
// written form. Lookup ignores case, line breaks and backslashes come back unchanged, and in
// "Name=258:a=b" the second equals sign belongs to the value.
TEST(IniText, MultiLineValuesAndSectionsSurviveTheText)
{
    TIniText ini;
    ini.WriteString("Form", "memo.Text", "line 1\nline 2 \\ end");
    ini.WriteInteger("Form", "Left", 10);
    ini.WriteSectionValues("Values", {"Zoom=3:3", "Name=258:a=b"});
    const TIniText back(ini.Text());
    EXPECT_EQ(back.ReadString("form", "MEMO.TEXT"), "line 1\nline 2 \\ end");
    EXPECT_EQ(back.ReadInteger("Form", "Left", 0), 10);
    EXPECT_EQ(back.ReadSectionValues("Values"), QStringList({"Zoom=3:3", "Name=258:a=b"}));
    EXPECT_FALSE(back.SectionExists("Other"));
}

} // namespace

} // namespace vendrix
