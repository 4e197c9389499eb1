// A field found by name: the first field whose name matches without case, in
// ASCII and beyond it, and none for a name that only looks alike.

#include "data/sets/ClonedCursor.h"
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

// A name asked for again is answered from what was found before: only while the
// fields stay as they were, whatever changed them, and never for another name
// whose text came to lie where the first one's lay.
TEST(FieldIndex, AnswersAgainOnlyWhileTheFieldsStayAsTheyWere)
{
    TRowSet rows({{QStringLiteral("Number"), ftInteger}, {QStringLiteral("Pieces"), ftInteger}});
    const TClonedCursor clone(rows);
    const QString pieces = QStringLiteral("Pieces");
    const QString text = QStringLiteral("Text");
    ASSERT_EQ(rows.FieldIndex(pieces), 1);
    ASSERT_EQ(rows.FieldIndex(text), -1);
    ASSERT_EQ(clone.FieldIndex(pieces), 1);

    rows.SetFields({{QStringLiteral("Pieces"), ftInteger}, {QStringLiteral("Number"), ftInteger}});
    EXPECT_EQ(rows.FieldIndex(pieces), 0) << "other fields";
    EXPECT_EQ(clone.FieldIndex(pieces), 0) << "a clone of the changed set";

    rows.AddField({QStringLiteral("Text"), ftString, 20});
    EXPECT_EQ(rows.FieldIndex(text), 2) << "a field added";

    rows.FieldDefs(0).Name = QStringLiteral("Count");
    EXPECT_EQ(rows.FieldIndex(pieces), -1) << "a field renamed";
    EXPECT_EQ(rows.FieldIndex(QStringLiteral("count")), 0);

    const TRowSet copy = rows;
    rows.SetFields({{QStringLiteral("Text"), ftString, 20}});
    EXPECT_EQ(copy.FieldIndex(text), 2) << "a copy keeps its own fields";
    EXPECT_EQ(rows.FieldIndex(text), 0);

    // More names than are kept, each built anew for every question: a new text
    // may come to lie where an earlier one lay.
    QList<TFieldDef> wide;
    for (int i = 0; i < 150; ++i)
        wide.append({QStringLiteral("F%1").arg(i), ftInteger});
    rows.SetFields(wide);
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 160; ++i) {
            const QString name = QStringLiteral("f%1").arg(i);
            ASSERT_EQ(rows.FieldIndex(name), i < 150 ? i : -1) << name.toStdString() << " round " << round;
        }
}

} // namespace vendrix
