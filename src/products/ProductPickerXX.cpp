/*
 * Turns a booking context into a product search, holds the list it returns and hands back the one
 * row the user picks. The caller fills the public context fields first; LoadProducts copies them
 * into a fresh search, runs it and voids the earlier choice, and Choose then reads the current
 * row. Typed and chosen names share one field, so a choice also becomes the name filter of the
 * next load unless ChangeShowOption clears it.
 */
#include "products/ProductPickerXX.h"

#include "data/XState.h"
#include "products/ProductMX.h"
#include "rooms/RoomFX.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TProductPickerXX::TProductPickerXX() : FProducts(std::make_unique<TProductFX>(TXState::GetDefaultState()))
{
    InitShowOptions();
}

void TProductPickerXX::InitShowOptions()
{
    RestoreShowOption(THotelSetupTX::SettingInt(hsProductSelectShow, 0));
}

void TProductPickerXX::RestoreShowOption(int AOption)
{
    // A stored number outside the enum falls back to the first option: 3 gives soAll, while 4 or
    // -1 gives soSegmentPOS.
    FShowOption = AOption >= soSegmentPOS && AOption <= soAll ? TShowOption(AOption) : soSegmentPOS;
}

TProductPickerXX::~TProductPickerXX() = default;

void TProductPickerXX::SetSelectYieldFilterType(TYieldFilter AValue)
{
    FYieldFilter = AValue;
    // The flag tells a filter the caller chose from the initial yfAvailability, which would
    // otherwise look the same to the search.
    FYieldFilterSet = true;
}

void TProductPickerXX::SetSelectedProduct(const QString& AValue)
{
    FSelectedProduct = AValue;
    FSelectedProduct.remove(QLatin1Char('\''));
}

void TProductPickerXX::ChangeShowOption(TShowOption AOption)
{
    FShowOption = AOption;
    FSelectedProduct.clear();
    LoadProducts();
}

void TProductPickerXX::LoadProducts()
{
    TProductSearchParams p;
    p.Clear();
    p.HotelNumber = HotelNumber;
    p.StartDate = StartDate;
    p.ArrivalDate = QDate::fromString(StartDate, QStringLiteral("yyyyMMdd")).startOfDay();
    p.EndDate = EndDate;
    p.ReservationCreateDate = ReservationCreateDate;
    if (!FSelectedProduct.isEmpty())
        p.ProductName = FSelectedProduct + QLatin1Char('*');
    p.MinimumDays = MinimumDays;
    p.MaximumDays = MaximumDays;
    p.Currency = Currency;
    // The vacancy of the day colour needs a hotel.
    if (SelectProductKind == dfDayProduct)
        p.ProductKind = dfDayProduct;
    else if (HotelNumber >= 0 && THotelSetupTX::SettingBool(hsProductMatchDayColor, 0)
             && THotelSetupTX::SettingInt(hsChainPlanAvailability, 0) != 1)
        p.VacantRooms = TRoomBookingStatusFX::GetVacantRooms(HotelNumber, TRoomFX::NumberOfRooms(HotelNumber, sroBoth),
                                                             p.ArrivalDate,
                                                             THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0));
    p.YieldFilterSet = FYieldFilterSet;
    p.YieldFilter = FYieldFilter;
    p.NumberOfRooms = NumberOfRooms;
    p.RoomTypeNumber = RoomTypeNumber;
    // Without a segment, point of sale or customer there is nothing to narrow by.
    FShowOptionsEnabled = !(SegmentNumber == 0 && PointOfSaleNumber == 0 && CustomerNumber == -1);
    // This overwrites the option itself, so it outlasts the load: a later one with a segment still
    // lists all until the option is set again.
    if (!FShowOptionsEnabled)
        FShowOption = soAll;
    // With soAll the segment, point of sale, customer and adults keep what Clear gave them.
    if (FShowOption != soAll) {
        p.SegmentNumber = SegmentNumber;
        p.POSNumber = PointOfSaleNumber;
        p.IncludeOwnerProduct = false;
        if (FShowOption == soCustomer)
            p.CustomerNumber = CustomerNumber;
        if (FShowOption == soOnlyWithPrices) {
            p.OnlyWithPrices = true;
            p.NumberOfAdults = NumberOfAdults;
        }
    }
    FLastSearch = p;
    TProductMX::SelectAndFilterByRateLevel(*FProducts, p);
    FSelectedProductNumber = -1;
    FMessage.clear();
    // The row is looked up by the plain name, so a typed "AB*" is located as "AB".
    QString typed = FSelectedProduct;
    typed.remove(QLatin1Char('*'));
    if (!typed.isEmpty() && FProducts->Active())
        FProducts->Locate(QStringLiteral("ProductName"), {typed});
    else if (FProducts->Active())
        FProducts->First();
}

bool TProductPickerXX::Choose(int ASelectedRows)
{
    // Only the count of selected rows comes in; the values are read from the list's current row,
    // so the caller must keep that on the selected one.
    if (ASelectedRows != 1 || !FProducts->Active() || FProducts->RecordCount() == 0 || FProducts->RecNo() < 0)
        return false;
    FSelectedProduct = FProducts->FieldByName(QStringLiteral("ProductName")).toString();
    FSelectedProductNumber = FProducts->FieldByName(QStringLiteral("ProductNumber")).toInt();
    FSelectedDate = FProducts->FieldByName(QStringLiteral("ProductDate")).toString();
    return true;
}

int TProductPickerXX::ColourSlots()
{
    return THotelSetupTX::SettingBool(hsYieldEnabled, 0) ? 8 : 4;
}

QList<QRect> TProductPickerXX::ColourBlocks(const QRect& ACell, int AColours, int ASlots)
{
    QList<QRect> blocks;
    if (ASlots <= 0)
        return blocks;
    // Whole pixels only: a cell 103 wide with 8 slots gives 99 / 8 = 12, so blocks start at left +
    // 2, + 14, + 26 and the 3 left over stay blank.
    const int width = (ACell.width() - 4) / ASlots;
    for (int i = 0; i < AColours && i < ASlots; ++i)
        blocks << QRect(ACell.left() + 2 + i * width, ACell.top() + 2, width, ACell.height() - 4);
    return blocks;
}

} // namespace vendrix
