// The category tree in memory: links kept on both sides, removal that leaves no
// list holding a freed item, the display order and the kinds' captions.

#include "customers/categories/CategoryManager.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Returned as an owning pointer because AddCategory() of the tree takes the item over and gives
// back the plain pointer the tests go on using. ATempValue is the position SortForDisplay() sorts
// by, with 0 for unplaced.
std::unique_ptr<TCategoryItem> Category(const char* AText, int ATempValue = 0)
{
    auto item = std::make_unique<TCategoryItem>();
    item->Text = QString::fromUtf8(AText);
    item->TempValue = ATempValue;
    return item;
}

std::unique_ptr<TCategoryGroupItem> Group(const char* AText)
{
    auto item = std::make_unique<TCategoryGroupItem>();
    item->Text = QString::fromUtf8(AText);
    return item;
}

QStringList Texts(const QList<TCategoryItem*>& AItems)
{
    QStringList texts;
    for (const TCategoryItem* item : AItems)
        texts << item->Text;
    return texts;
}

// Reads the link from the category's side, in the order the groups were added; CategoryCount() and
// GetCategory() show the group's side.
QStringList Owners(const TCategoryItem& AItem)
{
    QStringList texts;
    for (const TCategoryGroupItem* group : AItem.GroupOwners)
        texts << group->Text;
    return texts;
}

} // namespace

// The steps build on one another, and after each both sides of the link are compared, since a
// repeated add could leave one side with a double entry.
TEST(CategoryTree, AddingACategoryTwiceKeepsOneLinkAndASecondGroupBecomesASecondOwner)
{
    TCategoryManager tree;
    TCategoryItem* golf = tree.AddCategory(Category("Golf"));
    TCategoryGroupItem* sports = tree.AddGroup(Group("Sports"));
    TCategoryGroupItem* courses = tree.AddGroup(Group("Courses"));

    struct Step {
        TCategoryGroupItem* Group;
        TCategoryItem* Category;
        int SportsCount;
        int CoursesCount;
        QStringList Owners;
    } steps[] = {
        {sports, golf, 1, 0, {"Sports"}},
        {sports, golf, 1, 0, {"Sports"}},    // a second add changes nothing
        {sports, nullptr, 1, 0, {"Sports"}}, // none adds nothing
        {courses, golf, 1, 1, {"Sports", "Courses"}},
    };
    for (const Step& s : steps) {
        s.Group->AddCategory(s.Category);
        EXPECT_EQ(sports->CategoryCount(), s.SportsCount);
        EXPECT_EQ(courses->CategoryCount(), s.CoursesCount);
        EXPECT_EQ(Owners(*golf), s.Owners);
    }
    EXPECT_EQ(sports->GetCategory(0), golf);
    // An index outside the list gives null rather than failing, at either end.
    EXPECT_EQ(sports->GetCategory(1), nullptr);
    EXPECT_EQ(sports->GetCategory(-1), nullptr);
    EXPECT_EQ(golf->Level(), 0);
    EXPECT_EQ(sports->Level(), 1);
    EXPECT_EQ(TCategoryCollectionItem().Level(), 2);
}

// Groups are linked both downwards to categories and upwards to collections, so removing Sports
// has to clear it from three categories and from Leisure, while Kept stays in all of them.
TEST(CategoryTree, RemovingAnItemUnlinksItFromEveryListThatHeldIt)
{
    TCategoryManager tree;
    QList<TCategoryItem*> categories;
    for (const char* text : {"Golf", "Tennis", "Chess"})
        categories << tree.AddCategory(Category(text));
    TCategoryGroupItem* sports = tree.AddGroup(Group("Sports"));
    TCategoryGroupItem* kept = tree.AddGroup(Group("Kept"));
    auto owned = std::make_unique<TCategoryCollectionItem>();
    owned->Text = QStringLiteral("Leisure");
    TCategoryCollectionItem* leisure = tree.AddCollection(std::move(owned));
    for (TCategoryItem* category : categories) {
        sports->AddCategory(category);
        kept->AddCategory(category);
    }
    leisure->AddGroup(sports);
    leisure->AddGroup(kept);
    QList<TCategoryViewHandle> droppedRows;
    tree.OnRowRemoved = [&](TCategoryViewHandle AHandle) { droppedRows << AHandle; };
    // The tree only hands the handle back, so the address of any variable can stand for a list
    // row. Sports alone gets one.
    int row = 0;
    sports->ListItem = &row;

    tree.RemoveGroup(sports);
    EXPECT_EQ(tree.GroupCount(), 1);
    for (TCategoryItem* category : categories)
        EXPECT_EQ(Owners(*category), QStringList{"Kept"}) << category->Text.toStdString();
    EXPECT_EQ(leisure->GroupCount(), 1);
    EXPECT_EQ(leisure->GetGroup(0), kept);
    // The row is reported once, with the handle the item held, so a view can drop it without
    // looking at the removed item.
    EXPECT_EQ(droppedRows, QList<TCategoryViewHandle>{&row});

    // Tennis is gone after this call and categories[1] must not be used any more. The members of
    // Kept close up, and Chess moves to index 1.
    tree.RemoveCategory(categories[1]);
    EXPECT_EQ(tree.CategoryCount(), 2);
    EXPECT_EQ(kept->CategoryCount(), 2);
    EXPECT_EQ(Texts({kept->GetCategory(0), kept->GetCategory(1)}), (QStringList{"Golf", "Chess"}));
    EXPECT_EQ(droppedRows.size(), 1) << "an item without a row drops none";

    // Kept survives its collection and only loses the owner.
    tree.RemoveCollection(leisure);
    EXPECT_TRUE(kept->CollectionOwners.isEmpty());

    // Items that were never added to this tree, and null, are ignored: the counts stay as they
    // were.
    TCategoryItem stranger;
    TCategoryGroupItem strangeGroup;
    tree.RemoveCategory(&stranger);
    tree.RemoveGroup(&strangeGroup);
    tree.RemoveCategory(nullptr);
    EXPECT_EQ(tree.CategoryCount(), 2);
    EXPECT_EQ(tree.GroupCount(), 1);
}

// Position 0 means unplaced and gives B, a, b, b, as capitals sort before small letters. Alpha
// follows with position 1, then A and Zed, which share position 2 and go by name.
TEST(CategoryTree, UnplacedItemsComeFirstThenByPositionThenByNameCaseSensitive)
{
    TCategoryManager tree;
    struct Item {
        const char* Text;
        int TempValue;
    } items[] = {{"b", 0}, {"Zed", 2}, {"a", 0}, {"B", 0}, {"Alpha", 1}, {"A", 2}, {"b", 0}};
    QList<TCategoryItem*> list;
    for (const Item& i : items)
        list << tree.AddCategory(Category(i.Text, i.TempValue));
    SortForDisplay(list);
    EXPECT_EQ(Texts(list), (QStringList{"B", "a", "b", "b", "Alpha", "A", "Zed"}));
    EXPECT_EQ(tree.CategoryCount(), 7) << "names need not be unique";
}

// The flag is given to the tree and to the group separately, because each keeps its own list in
// order.
TEST(CategoryTree, AutoSortingListsKeepNamesInOrderAndPlainListsTheOrderAdded)
{
    for (bool autoSort : {false, true}) {
        TCategoryManager tree(autoSort);
        // The group is not part of the tree and only points at its categories. Being declared
        // later it is destroyed first, while the categories still exist.
        TCategoryGroupItem group(autoSort);
        for (const char* text : {"b", "C", "a", "b"})
            group.AddCategory(tree.AddCategory(Category(text)));
        QList<TCategoryItem*> inTree;
        QList<TCategoryItem*> inGroup;
        for (int i = 0; i < tree.CategoryCount(); ++i) {
            inTree << tree.GetCategory(i);
            inGroup << group.GetCategory(i);
        }
        // The sorted order compares character codes, so C comes before a. Both entries named b are
        // kept in either kind of list.
        const QStringList expected = autoSort ? QStringList{"C", "a", "b", "b"} : QStringList{"b", "C", "a", "b"};
        EXPECT_EQ(Texts(inTree), expected) << autoSort;
        EXPECT_EQ(Texts(inGroup), expected) << autoSort;
    }
}

// The caption is looked up at the time of the call, so it follows a translator installed later.
TEST(CategoryTree, TheKindsCaptionsAreReadInTheCurrentLanguage)
{
    EXPECT_EQ(TCategoryGroupTypes::Count, 20);
    EXPECT_EQ(TCategoryGroupTypes::Caption(cgtInstructor), QStringLiteral("1st Instructor Qualification"));
    EXPECT_EQ(TCategoryGroupTypes::Caption(cgtMaintenance), QStringLiteral("Maintenance"));
    // The kinds run from 0 to 19; 20 is the first value outside and gives an empty caption.
    EXPECT_EQ(TCategoryGroupTypes::Caption(TCategoryGroupType(20)), QString());
    QTranslator danish;
    ASSERT_TRUE(danish.load(QStringLiteral(":/i18n/vendrix_da.qm")));
    QCoreApplication::installTranslator(&danish);
    // Fetched while the translator is installed and compared after it is removed, so the English
    // captions are back for the checks that follow.
    const QString translated = TCategoryGroupTypes::Caption(cgtCleaning);
    QCoreApplication::removeTranslator(&danish);
    EXPECT_EQ(translated, QStringLiteral("Rengøring")) << "no reload is needed after a language switch";
    EXPECT_EQ(TCategoryGroupTypes::Caption(cgtCleaning), QStringLiteral("Cleaning"));
}

// Anything that is not a number from 0 to 19 becomes cgtUnknown, so a damaged or empty value in
// the database never yields a kind that does not exist.
TEST(CategoryTree, AStoredKindReadsAsUnknownWhenEmptyOrOutsideTheKinds)
{
    struct Case {
        QVariant Value;
        TCategoryGroupType Type;
    } cases[] = {{QVariant(), cgtUnknown},   {QVariant(0), cgtUnknown},  {QVariant(18), cgtDiscount},
                 {QVariant(20), cgtUnknown}, {QVariant(-1), cgtUnknown}, {QVariant(QStringLiteral("x")), cgtUnknown}};
    for (const Case& c : cases)
        EXPECT_EQ(TCategoryGroupTypes::FromValue(c.Value), c.Type) << c.Value.toString().toStdString();
    EXPECT_EQ(TCategoryGroupTypes::Ordinals({}), QString());
    // The ordinals come in ascending order, not in the order the kinds were named: cgtUnknown is
    // given second here, but its 0 stands first.
    EXPECT_EQ(TCategoryGroupTypes::Ordinals({cgtMaintenance, cgtUnknown, cgtStaff}), QStringLiteral("0,3,19"));
}

} // namespace vendrix
