// The product picker's logic: without a booking context every product shows and
// the options are off; a typed name is searched with a star and the product of
// exactly that name becomes current; apostrophes are dropped; OK without exactly
// one row is Cancel; a change of option drops the typed name; the colour blocks
// of a row.

#include "ChargeProductFixture.h"

#include "products/ProductPickerXX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ProductPicker : public TChargeProductTest {
protected:
    void SetUp() override
    {
        TChargeProductTest::SetUp();
        for (const auto& [number, name] :
             std::initializer_list<std::pair<int, const char*>>{{3, "Spa"}, {4, "Spa deluxe"}, {5, "Golf"}})
            db.Exec(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice,"
                                   " MarkAsDeleted, PriceOverWrite, ProductDate, ProductEndDate) VALUES (%1, '%2', 0,"
                                   " 0, 0, 0, '20260101', '20261231')")
                        .arg(number)
                        .arg(QLatin1String(name)));
        for (int product : {3, 4, 5})
            LinkToHotel(product);
        owned = std::make_unique<TProductPickerXX>();
        owned->HotelNumber = 1;
        owned->StartDate = owned->EndDate = QStringLiteral("20260517");
    }

    QStringList Names()
    {
        QStringList names;
        TProductFX& rows = owned->Products();
        const int current = rows.RecNo();
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.FieldByName(QStringLiteral("ProductName")).toString();
        rows.SetRecNo(current);
        return names;
    }

    void TearDown() override
    {
        owned.reset();
        TChargeProductTest::TearDown();
    }

    std::unique_ptr<TProductPickerXX> owned;
};

TEST_F(ProductPicker, WithoutABookingEveryProductShowsAndTheOptionsAreOff)
{
    owned->ChangeShowOption(TProductPickerXX::soSegmentPOS);
    EXPECT_EQ(owned->ShowOption(), TProductPickerXX::soAll);
    EXPECT_FALSE(owned->ShowOptionsEnabled());
    EXPECT_EQ(owned->LastSearch().SegmentNumber, 0);
    EXPECT_TRUE(owned->LastSearch().IncludeOwnerProduct);
    EXPECT_EQ(owned->SelectedProductNumber(), -1);
    EXPECT_TRUE(Names().contains(QStringLiteral("Golf")));
    // With a segment the options narrow the search.
    owned->SegmentNumber = 3;
    owned->ChangeShowOption(TProductPickerXX::soSegmentPOS);
    EXPECT_TRUE(owned->ShowOptionsEnabled());
    EXPECT_EQ(owned->LastSearch().SegmentNumber, 3);
    EXPECT_FALSE(owned->LastSearch().IncludeOwnerProduct);
}

TEST_F(ProductPicker, ATypedNameIsSearchedWithAStarAndBecomesCurrent)
{
    owned->SetSelectedProduct(QStringLiteral("Spa"));
    owned->LoadProducts();
    EXPECT_EQ(owned->LastSearch().ProductName, QStringLiteral("Spa*"));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Spa"), QStringLiteral("Spa deluxe")}));
    EXPECT_EQ(owned->Products().FieldByName(QStringLiteral("ProductName")).toString(), QStringLiteral("Spa"));
    ASSERT_TRUE(owned->Choose(1));
    EXPECT_EQ(owned->SelectedProductNumber(), 3);
    EXPECT_EQ(owned->SelectedProduct(), QStringLiteral("Spa"));
    EXPECT_EQ(owned->SelectedDate(), QStringLiteral("20260101"));
    // A change of the option drops the typed name before the list is read again.
    owned->ChangeShowOption(TProductPickerXX::soAll);
    EXPECT_TRUE(owned->SelectedProduct().isEmpty());
    EXPECT_TRUE(owned->LastSearch().ProductName.isEmpty());
}

TEST_F(ProductPicker, AnApostropheIsDropped)
{
    owned->SetSelectedProduct(QStringLiteral("O'Neil"));
    EXPECT_EQ(owned->SelectedProduct(), QStringLiteral("ONeil"));
}

TEST_F(ProductPicker, OKWithoutOneRowIsCancel)
{
    owned->LoadProducts();
    EXPECT_FALSE(owned->Choose(0));
    EXPECT_EQ(owned->SelectedProductNumber(), -1);
    EXPECT_FALSE(owned->Choose(2));
    EXPECT_EQ(owned->SelectedProductNumber(), -1);
}

TEST_F(ProductPicker, ColoursAreBlocksOfOneSlotFromTheLeft)
{
    EXPECT_EQ(TProductPickerXX::ColourSlots(), 4);
    THotelSetupTX::SetSettingBool(hsYieldEnabled, true, 0);
    EXPECT_EQ(TProductPickerXX::ColourSlots(), 8);
    // A cell of 90 pixels: (90 - 4) / 8 = 10 a block.
    const QList<QRect> blocks = TProductPickerXX::ColourBlocks(QRect(100, 20, 90, 18), 3, 8);
    ASSERT_EQ(blocks.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i], QRect(102 + i * 10, 22, 10, 14));
    }
    EXPECT_EQ(TProductPickerXX::ColourBlocks(QRect(0, 0, 48, 18), 6, 4).size(), 4);
}

} // namespace

} // namespace vendrix
