// The rows list's grouping over a small list of five rows: flat without a
// column, one group row per value in the order of the values when grouped, every
// row reached through its group and back, and a changed value moving its row.

#include "frontdesk/ui/MultiPurposeGroupModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Rows: room, name. Row 3 has no room.
std::unique_ptr<QStandardItemModel> FiveRows()
{
    auto model = std::make_unique<QStandardItemModel>(0, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Room"), QStringLiteral("Name")});
    const struct {
        int Room;
        const char* Name;
    } rows[] = {{102, "Jones"}, {11, "Smith"}, {102, "Brown"}, {0, "Walker"}, {11, "Olsen"}};
    for (const auto& row : rows) {
        auto* room = new QStandardItem;
        if (row.Room)
            room->setData(row.Room, Qt::DisplayRole);
        model->appendRow({room, new QStandardItem(QString::fromLatin1(row.Name))});
    }
    return model;
}

QStringList TopTexts(const TMultiPurposeGroupModel& AModel, int AColumn)
{
    QStringList texts;
    for (int row = 0; row < AModel.rowCount(); ++row)
        texts << AModel.index(row, AColumn).data().toString();
    return texts;
}

} // namespace

TEST(RoomsListWindowGroups, WithoutAColumnTheRowsAreShownAsTheyAre)
{
    auto rows = FiveRows();
    TMultiPurposeGroupModel model(rows.get());
    EXPECT_FALSE(model.Grouped());
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(TopTexts(model, 1), (QStringList{"Jones", "Smith", "Brown", "Walker", "Olsen"}));
    for (int row = 0; row < 5; ++row) {
        const QModelIndex at = model.index(row, 1);
        EXPECT_FALSE(model.IsGroup(at));
        EXPECT_FALSE(model.hasChildren(at));
        EXPECT_EQ(model.RecordOf(at), row);
        EXPECT_EQ(model.IndexOfRecord(row, 1), at);
    }
    // A column the list lacks groups nothing.
    model.SetGroupColumn(7);
    EXPECT_FALSE(model.Grouped());
}

TEST(RoomsListWindowGroups, EachValueIsAGroupInTheOrderOfTheValuesAndItsRowsKeepTheListsOrder)
{
    auto rows = FiveRows();
    TMultiPurposeGroupModel model(rows.get());
    model.SetGroupColumn(0);
    ASSERT_TRUE(model.Grouped());
    // By number: 11 before 102; the row without a room first.
    EXPECT_EQ(TopTexts(model, 0), (QStringList{"Room:  (1)", "Room: 11 (2)", "Room: 102 (2)"}));
    EXPECT_EQ(TopTexts(model, 1), TopTexts(model, 0)) << "a group row shows its text in every column";
    const struct {
        int Group;
        QList<int> Records;
        QStringList Names;
    } groups[] = {{0, {3}, {"Walker"}}, {1, {1, 4}, {"Smith", "Olsen"}}, {2, {0, 2}, {"Jones", "Brown"}}};
    for (const auto& group : groups) {
        SCOPED_TRACE(group.Group);
        const QModelIndex head = model.index(group.Group, 0);
        EXPECT_TRUE(model.IsGroup(head));
        EXPECT_EQ(model.RecordOf(head), -1);
        EXPECT_EQ(model.RecordsOf(head), group.Records);
        ASSERT_EQ(model.rowCount(head), group.Records.size());
        for (int child = 0; child < group.Records.size(); ++child) {
            const QModelIndex at = model.index(child, 1, head);
            EXPECT_FALSE(model.IsGroup(at));
            EXPECT_EQ(at.parent(), head);
            EXPECT_EQ(at.data().toString(), group.Names[child]);
            EXPECT_EQ(model.RecordOf(at), group.Records[child]);
            EXPECT_EQ(model.IndexOfRecord(group.Records[child], 1), at);
        }
    }
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    model.SetGroupColumn(-1);
    EXPECT_EQ(model.rowCount(), 5);
}

TEST(RoomsListWindowGroups, AChangedValueMovesItsRowAndOtherChangesReachTheShownRow)
{
    auto rows = FiveRows();
    TMultiPurposeGroupModel model(rows.get());
    model.SetGroupColumn(0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Brown (row 2) changes her name: her row under 102 is told, nothing regrouped.
    rows->item(2, 1)->setText(QStringLiteral("Browne"));
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>(), model.IndexOfRecord(2, 1));
    EXPECT_EQ(model.IndexOfRecord(2, 1).data().toString(), QStringLiteral("Browne"));

    // Walker gets room 11: the group without a room goes, 11 holds three rows.
    rows->item(3, 0)->setData(11, Qt::DisplayRole);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(TopTexts(model, 0), (QStringList{"Room: 11 (3)", "Room: 102 (2)"}));
    EXPECT_EQ(model.RecordsOf(model.index(0, 0)), (QList<int>{1, 3, 4}));

    // A row removed from the list: the groups are made again.
    rows->removeRow(0);
    EXPECT_EQ(TopTexts(model, 0), (QStringList{"Room: 11 (3)", "Room: 102 (1)"}));
    EXPECT_EQ(model.index(0, 1, model.index(1, 0)).data().toString(), QStringLiteral("Browne"));
}

} // namespace vendrix
