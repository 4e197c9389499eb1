// The fields of the letters' merge datasets, every dataset in a golden with and
// without VAT specified; the VAT fields exist only with it, and defining a
// dataset again gives the same list.

#include "reports/engine/MergeDataSets.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

using namespace vendrix;

namespace {

// Gives one line per field: two blanks, the name, the type and, for a size above 0, a blank and
// the size. A size of 0 adds nothing, not even the blank. The three texts go in by one arg call,
// so a percent sign in a name is not taken for a place marker.
QString FieldList(const QList<TFieldDef>& AFields)
{
    QString out;
    for (const TFieldDef& f : AFields)
        out += QStringLiteral("  %1 %2%3\n")
                   .arg(f.Name, FieldTypeName(f.DataType), f.Size > 0 ? QStringLiteral(" %1").arg(f.Size) : QString());
    return out;
}

QStringList Names(const QList<TFieldDef>& AFields)
{
    QStringList names;
    for (const TFieldDef& f : AFields)
        names << f.Name;
    return names;
}

TEST(ReportEngineMerge, EveryDatasetHasTheFieldsOfItsGoldenWithAndWithoutVat)
{
    const TGoldenCase golden(QStringLiteral("reports/engine"), QStringLiteral("merge_datasets"));
    for (bool vat : {false, true}) {
        QString out;
        for (const TMergeDataSet& set : MergeDataSets()) {
            // The list starts with a field of no dataset. A Define that appended instead of
            // replacing would put "Left over" into the golden text, and its names would differ
            // from those of the list defined from empty below.
            QList<TFieldDef> fields{TFieldDef{QStringLiteral("Left over"), ftString, 1}};
            set.Define(fields, vat);
            out += (set.Name.isEmpty() ? QStringLiteral("(arrangement lines)") : set.Name) + QLatin1Char('\n')
                   + FieldList(fields);
            QList<TFieldDef> again;
            set.Define(again, vat);
            EXPECT_EQ(Names(again), Names(fields)) << set.Name.toStdString();
            // removeDuplicates works on the temporary list Names returns and gives the number of
            // entries it removed, so 0 means that no two names are equal.
            EXPECT_EQ(Names(fields).removeDuplicates(), 0) << set.Name.toStdString() << " names a field twice";
        }
        EXPECT_TRUE(
            golden.Matches(out.toUtf8(), vat ? QStringLiteral("with_vat.txt") : QStringLiteral("without_vat.txt")));
    }
}

TEST(ReportEngineMerge, TheVatFieldsExistOnlyWhenTheLetterSpecifiesVat)
{
    QList<TFieldDef> master, room;
    CreateMasterFieldDefs(master, false);
    CreateRoomFieldDefs(room, false);
    for (const char* name : {"Vat", "PersonPriceNoVat", "ResultPriceNoVat", "ExtrasResultPriceNoVat"})
        EXPECT_FALSE(Names(master).contains(QLatin1String(name))) << name;
    for (const char* name : {"VatArrival", "VatTotal", "PriceArrivalNoVat", "PriceTotalNoVat", "PersonPriceNoVat"})
        EXPECT_FALSE(Names(room).contains(QLatin1String(name))) << name;
    // The same list is defined again, now with VAT. The checks below therefore read the new
    // fields, not those the first call left.
    CreateMasterFieldDefs(master, true);
    EXPECT_TRUE(Names(master).contains(QStringLiteral("ExtrasResultPriceNoVat")));
    // The address blocks: only the chosen one has the language; the company its number.
    EXPECT_TRUE(Names(master).contains(QStringLiteral("ChosenLanguage")));
    EXPECT_FALSE(Names(master).contains(QStringLiteral("GuestLanguage")));
    EXPECT_TRUE(Names(master).contains(QStringLiteral("GuestCell")));
    EXPECT_FALSE(Names(master).contains(QStringLiteral("AgentCell")));
    EXPECT_TRUE(Names(master).contains(QStringLiteral("CompanyNumber")));
}

} // namespace
