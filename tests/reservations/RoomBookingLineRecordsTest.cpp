// The cleared price requests, note set-up and send states a reservation row
// starts from: the cleared values are what the pricing receives.

#include "reservations/model/BaseReservation.h"
#include "reservations/model/ProductPriceRecords.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(RoomBookingLineRecords, ClearedRequestsCarryTheirDefaults)
{
    // The fields get values that differ from the cleared ones, so the checks below pass only if
    // Clear() writes them. An ExcludeAddonType of 1, for instance, has to come back as 255, not 0.
    TProductCalcPriceRecord price;
    price.HotelNumber = 3;
    price.NumberOfRooms = 2;
    price.ExcludeAddonType = 1;
    price.Clear();
    EXPECT_EQ(price.HotelNumber, -1);
    EXPECT_EQ(price.ExcludeAddonType, 255);
    EXPECT_EQ(price.NumberOfRooms, 0);
    EXPECT_EQ(price.ExternalProductNumber, 0);

    // Clearing sets the period count to 4, not to 0.
    TPlusProductParams periods;
    periods.NumberOfPeriods = 2;
    periods.Clear();
    EXPECT_EQ(periods.NumberOfPeriods, 4);

    TProductSearchParams search;
    search.Clear();
    EXPECT_TRUE(search.IncludeOwnerProduct);
    EXPECT_EQ(search.VacantRooms, 999999);
    EXPECT_EQ(search.MinimumDays, -1);

    // Clear() keeps the addresses it is given, and the checks compare pointers, not contents. The
    // lists are therefore declared before the record and outlive it.
    QList<int> types;
    QList<int> colours;
    TProductSelectRatesParams rates;
    rates.Clear(&types, &colours);
    EXPECT_EQ(rates.RoomTypeNumberList, &types);
    EXPECT_EQ(rates.ColorIDList, &colours);
    EXPECT_EQ(rates.GridsColorIDList, nullptr);
    EXPECT_EQ(rates.CustomerNumber, -1);
}

TEST(RoomBookingLineRecords, ThePeriodsTotalIsTheSumOfTheirTotals)
{
    // The other periods are left at their starting value and must add nothing: 100 + 200.5 =
    // 300.5.
    TPlusProductRec rec;
    rec.PlusProductData[0].TotalPrice = TCurrency::FromInt(100);
    rec.PlusProductData[1].TotalPrice = TCurrency::FromDouble(200.5);
    EXPECT_EQ(rec.TotalPrice(), TCurrency::FromDouble(300.5));
    rec.Clear();
    EXPECT_EQ(rec.TotalPrice(), TCurrency());
}

TEST(RoomBookingLineRecords, ClearedNotesCopyEveryNoteAndOnlyTheFirstCopiedNote)
{
    TNoteSetup notes;
    notes.HotelCustomerNumber = 10;
    notes.Clear();
    for (const TNoteSetting* setting : {&notes.AdultNotes, &notes.Children1Notes, &notes.Children2Notes})
        for (bool note : *setting)
            EXPECT_TRUE(note);
    EXPECT_TRUE(notes.CopyNote1);
    EXPECT_FALSE(notes.CopyNote2);
    EXPECT_FALSE(notes.CopyNote3);
    EXPECT_EQ(notes.HotelCustomerNumber, 0);
}

TEST(RoomBookingLineRecords, ASendStateIsReplacedAndAnUnknownRowReadsView)
{
    // Add answers the index at which the row ends up. Row 7 goes in at 0; row 3 sorts before it
    // and takes 0, which moves row 7 to 1; adding row 7 again answers 1 and leaves the count at 2.
    TSendStateList states;
    EXPECT_EQ(states.GetSendState(7), rView);
    EXPECT_EQ(states.Add(7, rInsert), 0);
    EXPECT_EQ(states.Add(3, rEdit), 0) << "kept sorted by id";
    EXPECT_EQ(states.Add(7, rEdit), 1) << "replaced in place";
    EXPECT_EQ(states.Count(), 2);
    EXPECT_EQ(states.GetSendState(7), rEdit);
    states.Clear();
    EXPECT_EQ(states.GetSendState(3), rView);
}

} // namespace

} // namespace vendrix
