// Ordered views of a row set: several fields, each ascending or descending, kept
// while rows are loaded, posted and deleted, and the unique check.

#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds five unordered rows whose Name letter identifies each one in the expected lists. Guest 0
// occurs twice (b with Type 2, c with Type 1) and n has a NULL guest, so ties, NULL and duplicates
// all come from this one set.
TRowSet Rows()
{
    TRowSet rows({{QStringLiteral("Guest"), ftInteger}, {QStringLiteral("Type"), ftInteger},
                  {QStringLiteral("Name"), ftString, 20}});
    for (const QVariantList& r : {QVariantList{0, 2, "b"}, QVariantList{3, 1, "a"}, QVariantList{QVariant(), 1, "n"},
                                  QVariantList{0, 1, "c"}, QVariantList{5, 3, "d"}})
        rows.LoadRow(r);
    return rows;
}

QStringList Names(TRowSet& ARows)
{
    QStringList out;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        out << ARows.FieldByName(QStringLiteral("Name")).toString();
    return out;
}

TEST(RowSetIndex, OrdersByEachFieldInItsOwnDirectionAndKeepsTheOrderAsRowsChange)
{
    TRowSet rows = Rows();
    // The third argument names the fields that descend, so Guest runs downwards and Type, left out
    // of it, upwards. The two rows of guest 0 therefore come as c (Type 1) before b (Type 2).
    rows.AddIndex(QStringLiteral("ByGuest"), QStringLiteral("Guest;Type"), QStringLiteral("Guest"));
    EXPECT_EQ(Names(rows), (QStringList{"b", "a", "n", "c", "d"})) << "not chosen yet: loading order";
    rows.SetIndexName(QStringLiteral("ByGuest"));
    EXPECT_EQ(Names(rows), (QStringList{"d", "a", "c", "b", "n"})) << "NULL after every value when descending";

    // Guest 4 belongs between d (5) and a (3), so a row loaded while the view is active must be
    // placed, not appended.
    rows.LoadRow({4, 1, "e"});
    EXPECT_EQ(Names(rows), (QStringList{"d", "e", "a", "c", "b", "n"}));
    ASSERT_TRUE(rows.Locate(QStringLiteral("Name"), {"b"}));
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("Guest"), 9);
    rows.Post();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Name")).toString(), "b") << "the cursor follows the posted row";
    EXPECT_EQ(rows.RecNo(), 0);
    rows.Append();
    // The key 3/0 sorts right before a, which has 3/1, because Type ascends within the same guest.
    rows.SetFieldByName(QStringLiteral("Guest"), 3);
    rows.SetFieldByName(QStringLiteral("Type"), 0);
    rows.SetFieldByName(QStringLiteral("Name"), QStringLiteral("f"));
    rows.Post();
    EXPECT_EQ(Names(rows), (QStringList{"b", "d", "e", "f", "a", "c", "n"}));

    rows.SetIndexName(QString());
    EXPECT_EQ(Names(rows).size(), 7);
    EXPECT_THROW(rows.SetIndexName(QStringLiteral("Missing")), EOrvantaException);
}

TEST(RowSetIndex, AUniqueViewRefusesEqualRowsWhenMadeAndAtPost)
{
    TRowSet rows = Rows();
    EXPECT_THROW(rows.AddIndex(QStringLiteral("Guests"), QStringLiteral("Guest"), QString(), true), EOrvantaException)
        << "guest 0 twice";
    // A refused view must not stay registered under its name.
    EXPECT_FALSE(rows.IndexExists(QStringLiteral("Guests")));

    rows.AddIndex(QStringLiteral("Pair"), QStringLiteral("Guest;Type"), QString(), true);
    rows.SetIndexName(QStringLiteral("Pair"));
    rows.Append();
    rows.SetFieldByName(QStringLiteral("Guest"), 3);
    // The pair 3/1 already belongs to row a, while 3/2 below is free, so the same pending row can
    // be posted after the correction.
    rows.SetFieldByName(QStringLiteral("Type"), 1);
    EXPECT_THROW(rows.Post(), EOrvantaException);
    EXPECT_EQ(rows.State(), dsInsert) << "the row stays to be corrected";
    rows.SetFieldByName(QStringLiteral("Type"), 2);
    rows.Post();
    EXPECT_EQ(rows.RecordCount(), 6);

    ASSERT_TRUE(rows.Locate(QStringLiteral("Name"), {"a"}));
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("Name"), QStringLiteral("a2"));
    rows.Post(); // its own key does not collide with itself
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Name")).toString(), "a2");
}

} // namespace

} // namespace vendrix
