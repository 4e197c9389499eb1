#pragma once
// The product picker's logic, without widgets: the booking context a caller
// fills in, the four show options, the list read through the product manager's
// search narrowed by the rate-level allocation, the colour blocks of a row and
// the choice of a row. The form (products/ui/ProductPickerForm.h) shows it.

#include "products/ProductFX.h"
#include "reservations/model/ProductPriceRecords.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <memory>

namespace vendrix {

class TProductPickerXX {
public:
    // The show options, in their order.
    enum TShowOption { soSegmentPOS, soCustomer, soOnlyWithPrices, soAll };

    TProductPickerXX();
    ~TProductPickerXX();

    int HotelNumber = -1;
    QString StartDate; // yyyymmdd
    QString EndDate;
    QDateTime ReservationCreateDate;
    QDateTime Arrival;
    TDayProductsFields SelectProductKind = dfNormProduct;
    int MinimumDays = -1;
    int MaximumDays = -1;
    int SegmentNumber = 0;
    int PointOfSaleNumber = 0;
    int CustomerNumber = -1;
    int RoomTypeNumber = 0;
    int NumberOfRooms = 0;
    int NumberOfAdults = 0;
    int Currency = -1;
    QString SelectedPackage;

    void SetSelectYieldFilterType(TYieldFilter AValue);
    // In: a typed name; out: the chosen product's name. Single quotes are dropped.
    QString SelectedProduct() const { return FSelectedProduct; }
    void SetSelectedProduct(const QString& AValue);
    int SelectedProductNumber() const { return FSelectedProductNumber; }
    QString SelectedDate() const { return FSelectedDate; }
    QString Message() const { return FMessage; }
    void SetMessage(const QString& AValue) { FMessage = QStringLiteral(" - ") + AValue; }

    TShowOption ShowOption() const { return FShowOption; }
    bool ShowOptionsEnabled() const { return FShowOptionsEnabled; }
    // A change of the option by the user: the typed name goes and the list is read
    // again.
    void ChangeShowOption(TShowOption AOption);
    // The option the hotel starts the picker with (hsProductSelectShow, hotel 0).
    void InitShowOptions();
    // The option the user's stored arrangement restores; the list is not read.
    void RestoreShowOption(int AOption);

    // Reads the list; the current row is the product named exactly as typed
    // (without its stars), else the first.
    void LoadProducts();
    // The search the last LoadProducts sent.
    const TProductSearchParams& LastSearch() const { return FLastSearch; }
    TProductFX& Products() { return *FProducts; }

    // OK with exactly one selected row (the current one): its name, number and
    // first day; otherwise the choice is Cancel and SelectedProductNumber stays -1.
    bool Choose(int ASelectedRows);

    // The colour column: 4 slots, 8 with the yield on.
    static int ColourSlots();
    // One block per colour from the cell's left, each (width - 4) / slots wide.
    static QList<QRect> ColourBlocks(const QRect& ACell, int AColours, int ASlots);

private:
    std::unique_ptr<TProductFX> FProducts;
    TProductSearchParams FLastSearch;
    QString FSelectedProduct;
    int FSelectedProductNumber = 0;
    QString FSelectedDate;
    QString FMessage;
    TShowOption FShowOption = soSegmentPOS;
    bool FShowOptionsEnabled = true;
    bool FYieldFilterSet = false;
    TYieldFilter FYieldFilter = yfAvailability;
};

} // namespace vendrix
