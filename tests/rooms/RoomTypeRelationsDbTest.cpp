// The tables that relate room types to other things: the alternative room types
// by priority, the chain room types, the wares of a room type and the room types
// a rate product books.

#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/roomtypes/ChainRoomTypeFX.h"
#include "rooms/roomtypes/ProductRoomtypesXtabFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeRoomTypeXTABFX.h"
#include "rooms/roomtypes/WareRoomTypeXtabFX.h"
#include "schema/defs/ChainRoomTypesDef.h"
#include "schema/defs/ProductRoomtypesXtabDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/RoomtypeRoomTypeXTABDef.h"
#include "schema/defs/WareRoomTypeXTabDef.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the query classes over these relation tables against a small seeded database. SetUp
// creates the tables and stores three room types and three alternatives before each test. Rows
// then arrive by plain SQL or through a TXStateGuard that has to be committed, and the query
// classes read them back. Several reads go through shared query objects, so the tests also check
// that a later call does not keep the condition or the rows of an earlier one.
class RoomTypeRelations : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RoomTypes(), &c.Rooms(), &c.RoomtypeRoomTypeXTAB(), &c.ChainRoomTypes(), &c.WareRoomTypeXTab(),
                 &c.ProductRoomtypesXtab()})
            db.CreateTable(*def);
        for (const char* type : {"DBL", "SGL", "SUI"})
            db.Exec("INSERT INTO RoomTypes (Type, Text, HotelNumber) VALUES (:t, :t, 1)", P({{"t", type}}));
        // DBL (1) is covered by SUI (3) first, then SGL (2); SGL by DBL.
        for (auto [primary, priority, secondary] : {std::tuple{1, 2, 2}, {1, 1, 3}, {2, 1, 1}})
            db.Exec("INSERT INTO RoomtypeRoomTypeXTAB (PrimaryRoomTypeNumber, Priority, SecondayRoomTypeNumber)"
                    " VALUES (:p, :o, :s)",
                    P({{"p", primary}, {"o", priority}, {"s", secondary}}));
    }

    // Walks the query in its own order and does not sort, so a comparison with the result also
    // checks the ordering. It moves the cursor of the query it is given to the end.
    static QList<std::pair<int, int>> Pairs(TRoomTypeRoomTypeXTABFX& AQuery)
    {
        QList<std::pair<int, int>> pairs;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            pairs << std::pair{AQuery.Properties().PrimaryRoomTypeNumber(),
                               AQuery.Properties().SecondayRoomTypeNumber()};
        return pairs;
    }
};

TEST_F(RoomTypeRelations, AlternativesAreReadAgainAtEveryCall)
{
    // Priority comes first, then the primary room type: both rows of priority 1 (1 to 3, 2 to 1)
    // stand before the row of priority 2 (1 to 2).
    EXPECT_EQ(Pairs(TRoomTypeRoomTypeXTABFX::SharedByPriority()), (QList<std::pair<int, int>>{{1, 3}, {2, 1}, {1, 2}}));
    EXPECT_EQ(Pairs(TRoomTypeRoomTypeXTABFX::ByRoomType(1)), (QList<std::pair<int, int>>{{1, 3}, {1, 2}}));
    EXPECT_EQ(Pairs(TRoomTypeRoomTypeXTABFX::ByRoomType(2)), (QList<std::pair<int, int>>{{2, 1}}))
        << "the earlier room type's condition is replaced";
    db.Exec("DELETE FROM RoomtypeRoomTypeXTAB WHERE PrimaryRoomTypeNumber = 2");
    EXPECT_TRUE(Pairs(TRoomTypeRoomTypeXTABFX::ByRoomType(2)).isEmpty());
    EXPECT_EQ(Pairs(TRoomTypeRoomTypeXTABFX::SharedByPriority()), (QList<std::pair<int, int>>{{1, 3}, {1, 2}}));
}

// Type 3 occurs only as a secondary type and gives no deletes, so just the primary type counts.
// Type 1 has two rows, of priority 1 and 2, and both must go although the filter shows only the
// first.
TEST_F(RoomTypeRelations, DeleteByRoomTypeLeavesTheFilterAsItWas)
{
    struct Case {
        int RoomType;
        int PendingDeletes;
    } cases[] = {{3, 0}, {1, 2}};
    for (const Case& c : cases) {
        TRoomTypeRoomTypeXTABFX q;
        q.OrderByPriority();
        q.Client().Open();
        TBasicClient& rows = q.Client();
        const int priority = rows.FieldIndex(QStringLiteral("Priority"));
        rows.SetFilter([priority](const QVariantList& AValues) { return AValues.at(priority).toInt() == 1; });
        rows.SetFiltered(true);
        // The filter shows two of the three rows, 1 to 3 and 2 to 1. Deleting type 1 leaves one of
        // them in view, deleting type 3 leaves both.
        const int shown = rows.RecordCount();
        q.DeleteByRoomType(c.RoomType);
        EXPECT_TRUE(rows.Filtered()) << c.RoomType;
        EXPECT_EQ(static_cast<int>(rows.DeletedRows().size()), c.PendingDeletes) << c.RoomType;
        EXPECT_EQ(rows.RecordCount(), shown - (c.RoomType == 1 ? 1 : 0)) << c.RoomType;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomtypeRoomTypeXTAB"), 3) << "nothing written before the apply";
    }
}

TEST_F(RoomTypeRelations, ProductRoomTypes)
{
    TXStateGuard work(QStringLiteral("test"));
    TDbState* s = work.State();
    TProductRoomtypesXtabFX::Add(s, 7, 2, 1);
    // A second Add for the same product and room type replaces the number of rooms: one row stays,
    // with 3 and not 1 + 3 = 4.
    TProductRoomtypesXtabFX::Add(s, 7, 2, 3);
    TProductRoomtypesXtabFX::Add(s, 8, 1, 2);
    // The reads below pass no state, so the rows must be committed before them.
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ProductRoomtypesXtab WHERE FK_ProductNumber = 7"), 1);
    struct Case {
        int Product;
        int RoomType, Rooms;
        bool Exists12;
    } cases[] = {{7, 2, 3, false}, {8, 1, 2, false}, {9, 0, 0, false}};
    for (const Case& c : cases) {
        // Starting at -1 shows that the call writes both values even when it finds nothing:
        // product 9 must come back as 0 and 0.
        int type = -1, rooms = -1;
        TProductRoomtypesXtabFX::GetProductRoomtypeAndNbrOfRooms(nullptr, c.Product, type, rooms);
        EXPECT_EQ(std::pair(type, rooms), std::pair(c.RoomType, c.Rooms)) << c.Product;
        EXPECT_EQ(TProductRoomtypesXtabFX::GetRoomTypeNumber(nullptr, c.Product), c.RoomType) << c.Product;
    }
    EXPECT_TRUE(TProductRoomtypesXtabFX::Exists(nullptr, 7, 2));
    EXPECT_FALSE(TProductRoomtypesXtabFX::Exists(nullptr, 7, 1));

    // The setup list starts from the room types, not from the product's rows. Types the product
    // does not book stay in it with a NULL number. Type 1 is NULL here although product 8 books
    // it, so rows of other products must not leak in.
    TProductRoomtypesXtabFX setup;
    setup.SelectForProductRoomtypesSetup(7);
    setup.Open();
    std::map<int, QVariant> rooms;
    for (setup.First(); !setup.Eof(); setup.Next())
        rooms[setup.FieldByName(QStringLiteral("RoomTypeNumber")).toInt()] = setup.FieldByName(
            QStringLiteral("DefaultNumberOfRooms"));
    ASSERT_EQ(rooms.size(), 3u) << "every room type once";
    EXPECT_TRUE(rooms[1].isNull());
    EXPECT_EQ(rooms[2].toInt(), 3);
    EXPECT_TRUE(rooms[3].isNull());

    TXStateGuard removal(QStringLiteral("test"));
    TProductRoomtypesXtabFX::Remove(removal.State(), 7, 2);
    removal.Commit();
    EXPECT_FALSE(TProductRoomtypesXtabFX::Exists(nullptr, 7, 2));
    // Removing 7/2 leaves the row of product 8 alone.
    EXPECT_TRUE(TProductRoomtypesXtabFX::Exists(nullptr, 8, 1));
}

TEST_F(RoomTypeRelations, WaresAndChainRoomTypes)
{
    db.Exec("INSERT INTO WareRoomTypeXTab (FK_RoomTypeNumber, FK_WareNumber) VALUES (2, 500)");
    EXPECT_TRUE(TWareRoomTypeXtabFX::Exists(2, 500));
    // Each miss changes one half of the stored pair, so both the room type and the ware have to
    // match.
    EXPECT_FALSE(TWareRoomTypeXtabFX::Exists(1, 500));
    EXPECT_FALSE(TWareRoomTypeXtabFX::Exists(2, 501));

    for (auto [type, order, product] : {std::tuple{"KING", 2, 1}, {"TWIN", 1, 2}, {"ALPHA", 2, 3}})
        db.Exec("INSERT INTO ChainRoomTypes (ProductRoomTypeNumber, SortOrder, Type) VALUES (:p, :o, :t)",
                P({{"p", product}, {"o", order}, {"t", type}}));
    TChainRoomTypeFX& chain = TChainRoomTypeFX::Shared();
    QStringList order;
    for (chain.First(); !chain.Eof(); chain.Next())
        order << chain.Properties().Type_();
    // Sort order first, then the type's name: TWIN has 1, while ALPHA and KING share 2. KING was
    // inserted before ALPHA, so the order of insertion does not settle the tie.
    EXPECT_EQ(order, (QStringList{"TWIN", "ALPHA", "KING"}));

    // The shared room type list keeps the rows it once read, and the lookup field below takes its
    // text from it, so it is read again to hold this test's types.
    TRoomTypeFX::ReloadShared();
    TChainRoomTypeFX lookup;
    lookup.Client().Open();
    lookup.AddProductRoomTypeLookupField(&TRoomTypeFX::Shared());
    // The lookup is read from the current row, so a failed Locate must end the test. TWIN has
    // product room type 2, which is SGL.
    ASSERT_TRUE(lookup.Client().Locate(QStringLiteral("Type"), {QStringLiteral("TWIN")}));
    EXPECT_EQ(lookup.Client().FieldByName(QStringLiteral("ProductRoomTypeStr")).toString(), QStringLiteral("SGL"));
}

} // namespace

} // namespace vendrix
