#pragma once
// The link tables of the rate products: the hotels of a chain that sell a product
// (ProductHotelXTAB, by the hotel's customer number), its points of sale
// (ProductPOSXtab), its day colours (ProductColorXTAB) and its typed relations to
// other products (ProductsProductsXTab: required products, and at most one
// overnight product of a hall or course product).

#include "schema/fx/BaseProductColorXTABFX.h"
#include "schema/fx/BaseProductHotelXTABFX.h"
#include "schema/fx/BaseProductPOSXtabFX.h"
#include "schema/fx/BaseProductsProductsXTabFX.h"

#include <QList>
#include <memory>

namespace vendrix {

// ProductsProductsXTab.Type.
enum TProductsRelationType { prtRequiredProduct = 0, prtOvernightProduct = 1 };

class TProductHotelXtabFX : public TBaseProductHotelXTABFX {
public:
    explicit TProductHotelXtabFX(TDbState* AState = nullptr);

    // The product's hotels: ProductNumber, CustomerNumber, HotelNumber and the
    // hotel's name LASTNAME; the caller opens it.
    void SelectHotels(int AProductNumber);

    static void DeleteHotels(TDbState* AState, int AProductNumber);
    // One link per hotel customer number of the comma list, in its order. A list
    // holding anything but whole numbers is refused before anything is written.
    static void InsertHotels(TDbState* AState, int AProductNumber, const QString& AHotelCustomerNumbers);
    // Links every product priced for the room type to the hotel (procedure
    // InsertProductHotelsFromRoomType). A failure takes back only its own work
    // (the caller's unit of work goes on), is logged and answers false.
    static bool NewHotelFromRoomType(TDbState* AState, int ARoomTypeNumber, int AHotelCustomerNumber);
    static bool DoesProductBelongsToHotel(int AProductNumber, int AHotelCustomerNumber);
    // Every link, read once.
    static TProductHotelXtabFX& Shared();
};

class TProductPOSXTabFX : public TBaseProductPOSXtabFX {
public:
    explicit TProductPOSXTabFX(TDbState* AState = nullptr);

    static bool Exists(TDbState* AState, int AProductNumber, int APOSNumber);
    // The point of sale of the product's first link; 0 when none.
    static int Get(int AProductNumber);
    // A new open query over the product's links.
    static std::unique_ptr<TProductPOSXTabFX> SharedProduct(int AProductNumber);
    // One row per product and linked point of sale: PNO and the code's Text.
    void SelectForConditionReport();
};

class TProductColorXTABFX : public TBaseProductColorXTABFX {
public:
    explicit TProductColorXTABFX(TDbState* AState = nullptr);

    // Limits the rows to the product's.
    void SelectColor(int AProductID);
    // The product's colours in row order, kept in the instance's own list too when
    // AUseInternalList.
    QList<int> GetColorIDsAsList(int AProductID, bool AUseInternalList);
    const QList<int>& InternalList() const { return FList; }
    static QList<int> ColorIDsAsList(int AProductID);
    // Every colour any product uses, once each, ascending.
    static QList<int> ColorIDsAsList();
    // Replaces the product's colour links in the instance's client rows (opened on
    // the product's links when closed); nothing is written until the client's
    // changes are applied.
    void SetColorIDsFromList(int AProductID, const QList<int>& AList);
    // Deletes every client row, last first; nothing when closed.
    void DeleteAll();
    static void DeleteColor(TDbState* AState, int AColorID);

private:
    QList<int> FList;
};

class TProductsProductsXTabFX : public TBaseProductsProductsXTabFX {
public:
    explicit TProductsProductsXTabFX(TDbState* AState = nullptr);

    // On the read-only state, or on AState when given.
    static bool Exists(int AProductNumber, int AOtherProductNumber, TProductsRelationType AType,
                       TDbState* AState = nullptr);
    // A new overnight product takes the place of the old one; a relation is kept
    // once.
    static void Add(TDbState* AState, int AProductNumber, int AOtherProductNumber, TProductsRelationType AType);
    // A required product's relation by all three values; the overnight relation
    // whatever other product is named.
    static void Remove(TDbState* AState, int AProductNumber, int AOtherProductNumber, TProductsRelationType AType);
    // The other product of the product's first relation of the type; 0 when none.
    static int Get(int AProductNumber, TProductsRelationType AType);
    // Every relation, read once.
    static TProductsProductsXTabFX& Shared();
};

} // namespace vendrix
