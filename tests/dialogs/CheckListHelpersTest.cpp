// The filter panels' check-list and check-combo helpers: ticked keys as comma
// lists both ways, one-letter keys, summaries for report headers, short texts,
// filling from rows with pseudo entries.

#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"
#include "dialogs/CheckListBoxCL.h"
#include "dialogs/cxCheckComboBoxCL.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A check list of (text, key) items, the ones named in ATicked ticked.
void Fill(QListWidget& AList, const QList<std::pair<QString, int>>& AItems, const QList<int>& ATicked = {})
{
    // Emptying the list first lets one widget serve every case of a loop; clear() also deletes the
    // old items, which the list owns.
    AList.clear();
    for (int i = 0; i < AItems.size(); ++i) {
        // Passing the list as parent appends the item and hands it over, so nothing here deletes
        // it.
        auto* item = new QListWidgetItem(AItems[i].first, &AList);
        item->setData(Qt::UserRole, AItems[i].second);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // ATicked holds row positions, not keys: with Statuses, {0, 2, 4} ticks Monday, Wednesday
        // and Friday, whose keys are 2, 5 and 8. Positions past the last row are not looked at, so
        // {0, 1, 2, 3, 4} also ticks the whole of a three-item list.
        item->setCheckState(ATicked.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
}

// Gives one flag per row in row order, so comparing it with an expected list checks the number of
// rows as well as the ticks.
QList<bool> Ticks(const QListWidget& AList)
{
    QList<bool> ticks;
    for (int i = 0; i < AList.count(); ++i)
        ticks << (AList.item(i)->checkState() == Qt::Checked);
    return ticks;
}

// No key equals its row position (rows 0 to 4 have the keys 2, 3, 5, 7, 8), so a helper that mixed
// up the two would give a different answer.
const QList<std::pair<QString, int>> Statuses = {
    {"Monday", 2}, {"Tuesday", 3}, {"Wednesday", 5}, {"Thursday", 7}, {"Friday", 8}};

} // namespace

TEST(CheckListHelpers, SummariesCountsAndCommaListsFollowTheTicks)
{
    struct TCase {
        const char* name;
        QList<int> ticked;
        bool allChecked;
        bool anyChecked;
        QString objects;
        QString criteria;
        QString shortText;
    };
    // No tick at all counts as all checked for GetAllChecked, just as five ticks do, while the
    // criteria text still tells them apart: "Several" for none, "All" for five. Exactly one tick
    // gives that item's own text.
    const QList<TCase> cases = {
        {"nothing", {}, true, false, "", "Several", ""},
        {"one", {2}, false, true, "5", "Wednesday", "Wed"},
        {"several", {0, 2, 4}, false, true, "2,5,8", "Several", "Mon, Wed, Fri"},
        {"every", {0, 1, 2, 3, 4}, true, true, "2,3,5,7,8", "All", "Mon, Tue, Wed, Thu, Fri"},
    };
    QListWidget list;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(list, Statuses, c.ticked);
        EXPECT_EQ(TCheckListBoxCL::GetAllChecked(&list), c.allChecked);
        EXPECT_EQ(TCheckListBoxCL::GetAnyChecked(&list), c.anyChecked);
        // With false the count is of the unticked rows: one tick among the five items of Statuses
        // gives 4.
        EXPECT_EQ(TCheckListBoxCL::GetCheckedCount(&list, false), 5 - c.ticked.size());
        // Unlike GetAllChecked, this one wants every row really ticked, so the "nothing" case is
        // true above and false here.
        EXPECT_EQ(TCheckListBoxCL::IsAllItemsChecked(&list), c.ticked.size() == 5);
        EXPECT_EQ(TCheckListBoxCL::GetCheckedObjects(&list, true), c.objects);
        EXPECT_EQ(TCheckListBoxCL::GetStatusCriteria(&list), c.criteria);
        // The 3 is the number of letters kept of each text: Wednesday becomes "Wed".
        EXPECT_EQ(TCheckListBoxCL::MakeShortText(&list, 3), c.shortText);
    }
    Fill(list, Statuses, {0, 4});
    // A length of -1 keeps the texts whole.
    EXPECT_EQ(TCheckListBoxCL::MakeShortText(&list, -1), QStringLiteral("Monday, Friday"));
    EXPECT_EQ(TCheckListBoxCL::GetCheckedString(&list, false), QStringLiteral("Tuesday, Wednesday, Thursday"));
    // Wednesday is unticked and now disabled. The third argument below leaves disabled rows out,
    // so the list shrinks from three names to Tuesday and Thursday.
    list.item(2)->setFlags(list.item(2)->flags() & ~Qt::ItemIsEnabled);
    EXPECT_EQ(TCheckListBoxCL::GetCheckedString(&list, false, true), QStringLiteral("Tuesday, Thursday"));
    EXPECT_EQ(TCheckListBoxCL::GetCheckedItems(&list),
              (QList<TCheckListBoxCL::TItem>{{"Monday", 2}, {"Friday", 8}}));

    QListWidget empty;
    // An empty list and a null one differ: the empty list reads as "All", the null pointer gives
    // an empty text. For the null pointer IsAllItemsChecked is true although HasCheckedItems is
    // false.
    EXPECT_EQ(TCheckListBoxCL::GetStatusCriteria(&empty), QStringLiteral("All"));
    EXPECT_EQ(TCheckListBoxCL::GetStatusCriteria(nullptr), QString());
    EXPECT_FALSE(TCheckListBoxCL::HasCheckedItems(nullptr, true));
    EXPECT_TRUE(TCheckListBoxCL::IsAllItemsChecked(nullptr));
}

TEST(CheckListHelpers, AStoredCommaListTicksItsKeysOrEverythingElse)
{
    struct TCase {
        const char* name;
        QList<std::pair<QString, int>> items;
        QString list;
        bool state;
        bool skinned;
        QList<bool> ticks;
    };
    // Two rows share the key 2, which is where the plain and the skinned helper part ways.
    const QList<std::pair<QString, int>> twice = {{"Double", 2}, {"Twin", 2}, {"Single", 1}};
    // The keys in the list get the given state and the other rows the opposite one. Keys are split
    // at commas or blanks, so "3 8" ticks rows 1 and 4. A piece that is no number becomes the key
    // 0, which no row of Statuses has, so "x,5" ticks row 2 alone. "23" is compared as a whole and
    // matches neither 2 nor 3.
    const QList<TCase> cases = {
        {"checked", Statuses, "2,7", true, false, {true, false, false, true, false}},
        {"unchecked", Statuses, "2,7", false, false, {false, true, true, false, true}},
        {"blanks separate", Statuses, "3 8", true, false, {false, true, false, false, true}},
        {"not a number is 0", Statuses, "x,5", true, false, {false, false, true, false, false}},
        {"first item of a key", twice, "2", true, false, {true, false, false}},
        {"skinned: every item of a key", twice, "2", true, true, {true, true, false}},
        {"skinned: unchecked", Statuses, "3,8", false, true, {true, false, true, true, false}},
        {"skinned: whole keys", Statuses, "23,5", true, true, {false, false, true, false, false}},
    };
    QListWidget list;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts ticked, so each false in the expected ticks shows that the call took a
        // tick away.
        Fill(list, c.items, {0, 1, 2, 3, 4});
        // Both helpers get the same arguments. For the key "2" over the doubled items the plain
        // one stops at the first row with that key, giving true, false, false; the skinned one
        // goes on and gives true, true, false.
        if (c.skinned)
            TsCheckListBoxCL::SetCheckedObjects(&list, c.list, c.state);
        else
            TCheckListBoxCL::SetCheckedObjects(&list, c.list, c.state);
        EXPECT_EQ(Ticks(list), c.ticks);
    }
}

TEST(CheckListHelpers, OneLetterKeysComeFromTheKeyStringWithOrWithoutQuotes)
{
    QListWidget list;
    const QString keys = QStringLiteral("ABCD");
    // The key of each item is the character code of its letter, stored as an int in the user role
    // like the numeric keys; the string "ABCD" lists the letters in the same order as the rows.
    Fill(list, {{"Arrived", 'A'}, {"Booked", 'B'}, {"Cancelled", 'C'}, {"Departed", 'D'}}, {0, 1, 2});

    QString text;
    // The result tells whether anything was ticked, and the text comes back through the third
    // argument.
    EXPECT_TRUE(TCheckListBoxCL::GetCheckedItemsCharKeyWithQuote(&list, keys, text, true));
    EXPECT_EQ(text, QStringLiteral("'A','B','C'"));
    EXPECT_TRUE(TCheckListBoxCL::GetCheckedItemsCharKey(&list, keys, text));
    EXPECT_EQ(text, QStringLiteral("ABC"));
    // The stale entry shows that the list is replaced and not added to.
    QStringList entries{"stale"};
    EXPECT_TRUE(TCheckListBoxCL::GetCheckedItemsCharKeyWithQuote(&list, keys, entries, true));
    // Each entry but the last carries its own comma, so the lines put one after another form a
    // complete list of quoted letters.
    EXPECT_EQ(entries, (QStringList{"'A',", "'B',", "'C'"}));
    EXPECT_EQ(TCheckListBoxCL::GetStatusCriteriaCharKey(&list, keys), QStringLiteral("Several"));

    // With the last argument true the pieces are matched as letters. Their order does not matter
    // and the empty piece between the two commas ticks nothing: "D,,B" ticks rows 1 and 3.
    TCheckListBoxCL::SetCheckedObjects(&list, QStringLiteral("D,,B"), true, true);
    EXPECT_EQ(Ticks(list), (QList<bool>{false, true, false, true}));
    // A piece may also be the item's full text. With that single tick the criteria text becomes
    // the item's own.
    TCheckListBoxCL::SetCheckedObjects(&list, QStringLiteral("Cancelled"), true, true);
    EXPECT_EQ(TCheckListBoxCL::GetStatusCriteriaCharKey(&list, keys), QStringLiteral("Cancelled"));

    TCheckListBoxCL::SetAllChecked(&list, false);
    // With no tick left both forms return false and empty their output, which still held the
    // letters of the earlier calls.
    EXPECT_FALSE(TCheckListBoxCL::GetCheckedItemsCharKeyWithQuote(&list, keys, text, true));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(TCheckListBoxCL::GetCheckedItemsCharKey(&list, keys, entries));
    EXPECT_TRUE(entries.isEmpty());
}

TEST(CheckComboHelpers, TagsTicksAndIndexesReadAndSetBothWays)
{
    QComboBox combo;
    // The short description is the first two letters of the day, so row 1 carries "Tu" in its own
    // role beside the full text.
    for (const auto& [text, tag] : Statuses)
        TcxCheckComboBoxCL::AddItem(&combo, text, text.left(2), tag, Qt::Unchecked);
    // As with the check lists, a combo without any tick counts as all checked.
    EXPECT_TRUE(TcxCheckComboBoxCL::GetAllChecked(&combo));
    EXPECT_EQ(combo.itemData(1, TcxCheckComboBoxCL::ShortDescriptionRole).toString(), QStringLiteral("Tu"));

    // No item has the tag 99, and it is passed over without an error; 3 and 8 tick the rows 1 and
    // 4.
    TcxCheckComboBoxCL::SetCheckedObjects(&combo, QStringLiteral("3,8,99"), Qt::Checked);
    // Three views of the same ticks follow: row positions "1,4", texts, and tags "3,8".
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedIdx(&combo), QStringLiteral("1,4"));
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItems(&combo, Qt::Checked, QStringLiteral(", ")),
              QStringLiteral("Tuesday, Friday"));
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItemObjectString(&combo), QStringLiteral("3,8"));
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItemObjectList(&combo, Qt::Unchecked), (QStringList{"2", "5", "7"}));
    EXPECT_FALSE(TcxCheckComboBoxCL::GetAllChecked(&combo));

    // Setting a list to unchecked also ticks the rest: the ticks go from 3 and 8 to 2, 5, 7 and 8.
    TcxCheckComboBoxCL::SetCheckedObjects(&combo, QStringLiteral("3"), Qt::Unchecked);
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItemObjectString(&combo), QStringLiteral("2,5,7,8"));
    // A piece that is no number raises here, whereas the check lists turn it into the key 0.
    EXPECT_THROW(TcxCheckComboBoxCL::SetCheckedObjects(&combo, QStringLiteral("3,x"), Qt::Checked),
                 EOrvantaException);

    EXPECT_EQ(TcxCheckComboBoxCL::IndexOfObject(&combo, 7), 3);
    EXPECT_EQ(TcxCheckComboBoxCL::IndexOfObject(&combo, 4), -1);
    // Both indexes lie outside the rows 0 to 4, one below and one above, and then all five items
    // take the state.
    for (int index : {-1, 5}) {
        TcxCheckComboBoxCL::SetAllCheckedStatus(&combo, Qt::PartiallyChecked, index);
        EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedCount(&combo, Qt::PartiallyChecked), 5) << index;
    }
    // An index within the rows makes an exception of that item: the others are unticked and row 2
    // ends up ticked.
    TcxCheckComboBoxCL::SetAllCheckedStatus(&combo, Qt::Unchecked, 2);
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedIdx(&combo), QStringLiteral("2"));

    // A null combo is accepted and answers like one without items: count 0, empty text, index -1.
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedCount(nullptr, Qt::Checked), 0);
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItems(nullptr), QString());
    EXPECT_EQ(TcxCheckComboBoxCL::IndexOfObject(nullptr, 2), -1);
}

TEST(CheckComboHelpers, RowsFillTheComboAfterThePseudoEntriesAndTheTicksFillOtherLists)
{
    TRowSet rows(QList<TFieldDef>{{"Id", ftInteger, 4}, {"Name", ftString, 20}, {"Sort", ftInteger, 4},
                                  {"Code", ftString, 4}});
    rows.LoadRow({11, "Lobby", 7, "LB"});
    rows.LoadRow({12, "Restaurant", 12, "RS"});
    QComboBox combo;
    // This entry must vanish: AddItems empties the combo unless Clear is switched off, and the
    // count of 4 below leaves room for just two pseudo entries and two rows.
    TcxCheckComboBoxCL::AddItem(&combo, QStringLiteral("old"), QString(), 1, Qt::Unchecked);
    TcxCheckComboBoxCL::TAddItemsParams params;
    params.DataSet = &rows;
    params.KeyField = QStringLiteral("Id");
    params.ResultField = QStringLiteral("Name");
    params.SortField = QStringLiteral("Sort");
    params.ResultField2 = QStringLiteral("Code");
    params.State = Qt::Checked;
    // The pseudo entries end up in the reverse of this order, <None> before <All>, both ahead of
    // the rows.
    params.Types = {eqastAll, eqastNone};
    TcxCheckComboBoxCL::AddItems(&combo, params);
    ASSERT_EQ(combo.count(), 4);
    // A row's text is the sort number padded to three places, a dot, the name and the second
    // result field: 7 gives "  7. Lobby LB" and 12 gives " 12. Restaurant RS".
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItems(&combo, Qt::Checked, QStringLiteral("|")),
              QStringLiteral("<None>|<All>|  7. Lobby LB| 12. Restaurant RS"));
    // Both pseudo entries have the tag 0, so tags alone cannot tell <None> from <All>.
    EXPECT_EQ(TcxCheckComboBoxCL::GetCheckedItemObjectString(&combo), QStringLiteral("0,0,11,12"));

    // With Clear off and no pseudo entries the two rows are appended to the four items as rows 4
    // and 5. Their keys are now taken as letters, so reading the tag of row 5 gives 0 and not 12.
    params.CharKey = true;
    params.Clear = false;
    params.Types = {};
    TcxCheckComboBoxCL::AddItems(&combo, params);
    EXPECT_EQ(TcxCheckComboBoxCL::Tag(&combo, 5), 0) << "letters are no tags";

    TcxCheckComboBoxCL::SetAllCheckedStatus(&combo, Qt::Unchecked);
    // The keys are given in reverse on purpose: the target below follows the order of the combo,
    // so 12 is still its second item. The appended letter rows have no number to match and stay
    // unticked.
    TcxCheckComboBoxCL::SetCheckedObjects(&combo, QStringLiteral("12,11"), Qt::Checked);
    QComboBox target;
    target.addItem(QStringLiteral("stale"));
    // The target loses its stale item and takes over the text and the tag of each ticked item.
    TcxCheckComboBoxCL::FillComboBoxBasedOnCheckedItems(&combo, &target);
    ASSERT_EQ(target.count(), 2);
    EXPECT_EQ(target.itemText(1), QStringLiteral(" 12. Restaurant RS"));
    EXPECT_EQ(target.itemData(1).toInt(), 12);

    QListWidget list;
    // The last argument is the number of items in one column. Two items at one per column need two
    // columns; with room for five in a column, one is enough.
    TcxCheckComboBoxCL::FillListBoxBasedOnCheckedItems(&combo, &list, 1);
    ASSERT_EQ(list.count(), 2);
    // The width is measured with the list's own font, so the expected sizes hold whatever font the
    // platform supplies.
    const int textWidth = list.fontMetrics().horizontalAdvance(QStringLiteral(" 12. Restaurant RS"));
    EXPECT_EQ(list.width(), 2 * (textWidth + 30)) << "two columns of one item";
    TcxCheckComboBoxCL::FillListBoxBasedOnCheckedItems(&combo, &list, 5);
    EXPECT_EQ(list.width(), textWidth + 30);
}

} // namespace vendrix
