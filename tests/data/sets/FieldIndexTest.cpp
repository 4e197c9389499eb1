// A field found by name: the first field whose name matches without case, in
// ASCII and beyond it, and none for a name that only looks alike.

#include "data/sets/DataSet.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(FieldIndex, FindsTheFirstFieldWhoseNameMatchesWithoutCase)
{
    const QString kelvin = QString(QChar(0x212A)) + QStringLiteral("elvin");
    TRowSet rows({{QStringLiteral("Number"), ftInteger},
                  {QStringLiteral("NAME"), ftString, 20},
                  {QStringLiteral("Name"), ftString, 20},
                  {QStringLiteral("Sum_"), ftInteger},
                  {QStringLiteral("\u00c6rme"), ftString, 20},
                  {kelvin, ftInteger},
                  {QStringLiteral("@Tag"), ftInteger}});
    struct Case {
        const char* Why;
        QString Name;
        int Index;
    } cases[] = {
        {"spelt as the field", QStringLiteral("Number"), 0},
        {"in other case", QStringLiteral("nUMBEr"), 0},
        {"two fields alike without case: the first, even spelt as the second", QStringLiteral("Name"), 1},
        {"a last character that is no letter", QStringLiteral("sum_"), 3},
        {"a first letter beyond ASCII", QStringLiteral("\u00e6RME"), 4},
        {"an ASCII letter that folds to the field's sign", QStringLiteral("KELVIN"), 5},
        {"characters one case bit apart that are no letters", QStringLiteral("`Tag"), -1},
        {"the same first and last letters", QStringLiteral("Nimber"), -1},
        {"another length", QStringLiteral("Numbers"), -1},
        {"no name", QString(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(rows.FieldIndex(c.Name), c.Index);
    }
}

} // namespace vendrix
