// The columns stored report layouts bind to by name: every layout's names, types
// and sizes in their order against tests/golden/reports/lists/layouts.txt, and how
// each builder treats a list that already holds columns.

#include "reports/AccountReceivableReminder.h"
#include "reports/engine/ListFieldDefs.h"
#include "support/GoldenFile.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Renders one layout as a block of text: a heading with the column count, then a line per column
// in list order. A size is printed when it is above 0, so kHeld would show its name and type
// alone. The closing newline lets the blocks be joined without a separator.
QString Layout(const QString& ATitle, const QList<TFieldDef>& ADefs)
{
    QStringList lines{QStringLiteral("== %1: %2 columns").arg(ATitle).arg(ADefs.size())};
    for (const TFieldDef& def : ADefs)
        lines << QStringLiteral("%1 %2%3").arg(def.Name, FieldTypeName(def.DataType),
                                               def.Size > 0 ? QStringLiteral(" %1").arg(def.Size) : QString())
                     + (def.Required ? QStringLiteral(" required") : QString());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Keeps the list's order, since the tests compare positions as well as membership.
QStringList Names(const QList<TFieldDef>& ADefs)
{
    QStringList names;
    for (const TFieldDef& def : ADefs)
        names << def.Name;
    return names;
}

// Stands for a column the caller already holds before a builder runs.
const TFieldDef kHeld{QStringLiteral("Held"), ftInteger, 0};

} // namespace

TEST(ListLayouts, EveryLayoutsColumnsAreTheGoldenOnes)
{
    QString text;
    QList<TFieldDef> defs;
    // The same list goes to the clearing builders one after another without being emptied; were
    // one of them to append, its block would repeat the columns of the block before it.
    DefineRoomListFields(defs, false);
    text += Layout(QStringLiteral("room list"), defs);
    DefineRoomListFields(defs, true);
    text += Layout(QStringLiteral("room list with the chain's columns"), defs);
    DefineNameListFields(defs);
    text += Layout(QStringLiteral("name list"), defs);
    DefineHallListFields(defs, false);
    text += Layout(QStringLiteral("hall list"), defs);
    DefineHallListFields(defs, true, {QStringLiteral("1"), QStringLiteral("7")});
    text += Layout(QStringLiteral("hall list with the office columns and ware link groups 1, 7"), defs);
    // This builder appends, so the list must be emptied first or the hall list's columns would be
    // printed again under this heading. The arrangement list below needs the same.
    defs.clear();
    AddAccountReceivableReminderFieldDefs(defs);
    text += Layout(QStringLiteral("receivable reminder"), defs);
    defs.clear();
    DefineArrangementListFields(defs);
    text += Layout(QStringLiteral("arrangement list"), defs);
    EXPECT_TRUE(TGoldenCase(QStringLiteral("reports"), QStringLiteral("lists"))
                    .Matches(text.toUtf8(), QStringLiteral("layouts.txt")));
}

TEST(ListLayouts, TheClearingBuildersStartAnewAndTheOthersAppend)
{
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing; each one fixes
        // the builder's extra arguments so that all share this signature.
        void (*Build)(QList<TFieldDef>&);
        bool Clears;
    } const cases[] = {
        {"room list", [](QList<TFieldDef>& A) { DefineRoomListFields(A, false); }, true},
        {"name list", [](QList<TFieldDef>& A) { DefineNameListFields(A); }, true},
        {"hall list", [](QList<TFieldDef>& A) { DefineHallListFields(A, true); }, true},
        {"receivable reminder", [](QList<TFieldDef>& A) { AddAccountReceivableReminderFieldDefs(A); }, false},
        {"arrangement list", [](QList<TFieldDef>& A) { DefineArrangementListFields(A); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QList<TFieldDef> once;
        c.Build(once);
        QList<TFieldDef> defs{kHeld};
        c.Build(defs);
        if (c.Clears) {
            // Built a second time on the list that started with kHeld: an appending builder would
            // now leave the held column and two copies of the layout.
            c.Build(defs);
            EXPECT_EQ(Names(defs), Names(once)) << "twice gives the layout once, without the column held";
        } else {
            EXPECT_EQ(Names(defs), QStringList{kHeld.Name} + Names(once)) << "the column held stays first";
        }
    }
}

TEST(ListLayouts, TheChainsAndWareLinkColumnsStandWhereTheLayoutsBindThem)
{
    QList<TFieldDef> defs;
    DefineRoomListFields(defs, false);
    QStringList names = Names(defs);
    // The chain's columns are a block of 15 put straight after HotelName: 152 + 15 = 167, and
    // NumberOfDay moves from HotelName + 1 to HotelName + 16.
    EXPECT_EQ(names.size(), 152);
    EXPECT_EQ(names.indexOf(QStringLiteral("NumberOfDay")), names.indexOf(QStringLiteral("HotelName")) + 1);
    EXPECT_FALSE(names.contains(QStringLiteral("MemberCardNumber")));
    DefineRoomListFields(defs, true);
    names = Names(defs);
    EXPECT_EQ(names.size(), 167);
    EXPECT_EQ(names.indexOf(QStringLiteral("MemberCardNumber")), names.indexOf(QStringLiteral("HotelName")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("NumberOfDay")), names.indexOf(QStringLiteral("HotelName")) + 16);
    DefineHallListFields(defs, false, {QStringLiteral("1"), QStringLiteral("7")});
    names = Names(defs);
    EXPECT_EQ(names.size(), 111);
    const int at = names.indexOf(QStringLiteral("WareLinkGroupTime"));
    // Each ware link group adds its own column, named with the group's number, directly behind the
    // plain one and in the order the groups were passed.
    EXPECT_EQ(names.mid(at, 4),
              (QStringList{QStringLiteral("WareLinkGroupTime"), QStringLiteral("WareLinkGroupTime1"),
                           QStringLiteral("WareLinkGroupTime7"), QStringLiteral("SeletedFromDateTime")}));
}

} // namespace vendrix
