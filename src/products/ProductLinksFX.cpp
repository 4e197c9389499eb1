/*
 * Maintains the links between a rate product and its hotels, points of sale, colours and other
 * products. Static writers build a short-lived row object on the caller's TDbState, fill in the
 * key values and execute one statement per object. Hotel and relation writers then report the
 * table to TSharedProductLists, under the same name that Shared() passes to FreshSharedList.
 * Colours can also be edited as client rows: SetColorIDsFromList empties and refills them, and the
 * caller applies the changes later.
 */
#include "products/ProductLinksFX.h"

#include "core/Log.h"
#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "products/SharedProductLists.h"

namespace vendrix {

namespace {

// Both the writers and Shared() use this constant, because a write is matched to its shared list
// by table name.
const QString kHotelLinks = QStringLiteral("ProductHotelXTAB");
const QString kRelations = QStringLiteral("ProductsProductsXTab");

const QString kSelectHotels = QStringLiteral(
    "/*TProductHotelXtabFX.SelectHotels*/SELECT PH.ProductNumber, C.CustomerNumber, C.HotelNumber, C.LASTNAME"
    " FROM ProductHotelXTAB PH INNER JOIN Customer C ON PH.HotelCustomerNumber = C.CustomerNumber"
    " WHERE PH.ProductNumber = :ProductNumber");
const QString kFirstPOS = QStringLiteral("/*TProductPOSXTabFX.Get*/SELECT PointOfSaleNumber FROM ProductPOSXtab"
                                         " WHERE ProductNumber = :ProductNumber");
// There is no WHERE, so it covers all products. The inner joins leave out a product without points
// of sale, while one with three gives three rows.
const QString kConditionReport = QStringLiteral(
    "/*TProductPOSXTabFX.SelectForConditionReport*/SELECT Products.ProductNumber AS PNO, PointOfSales.Text"
    " FROM Products INNER JOIN ProductPOSXtab ON ProductPOSXtab.ProductNumber = Products.ProductNumber"
    " INNER JOIN PointOfSales ON PointOfSales.Number = ProductPOSXtab.PointOfSaleNumber");
const QString kUsedColors = QStringLiteral(
    "/*TProductColorXTABFX.ColorIDsAsList*/SELECT DISTINCT ColorID FROM ProductColorXTAB ORDER BY ColorID");
const QString kFirstRelation = QStringLiteral(
    "/*TProductsProductsXTabFX.Get*/SELECT FK_OtherProductNumber FROM ProductsProductsXTab"
    " WHERE FK_ProductNumber = :ProductNumber AND Type = :Type");

// Rewinds the set before reading, so the caller's position does not matter, and leaves it at the
// end. The column is looked up once, ahead of the loop.
QList<int> Numbers(TDataSet& ARows, const QString& AColumn)
{
    QList<int> out;
    const int field = ARows.FieldIndex(AColumn);
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        out << ARows.FieldValue(field).toInt();
    return out;
}

} // namespace

// Hotel links

TProductHotelXtabFX::TProductHotelXtabFX(TDbState* AState)
    : TBaseProductHotelXTABFX(AState, QStringLiteral("TProductHotelXtabFX"))
{
}

void TProductHotelXtabFX::SelectHotels(int AProductNumber)
{
    ClearSQL(true);
    SelectSQL().Add(kSelectHotels);
    Params().Set(QStringLiteral("ProductNumber"), AProductNumber);
}

// Only the product number is set, so the delete takes the links to all its hotels.
void TProductHotelXtabFX::DeleteHotels(TDbState* AState, int AProductNumber)
{
    TProductHotelXtabFX links(AState);
    links.Properties().SetProductNumber(AProductNumber);
    links.Delete();
    links.ExecSQL();
    // Comes after ExecSQL, so a statement that throws reports no write.
    TSharedProductLists::Written(kHotelLinks);
}

// Does not look for existing links, so replacing a product's hotels takes a DeleteHotels first.
// The list "5,12,9" runs three inserts.
void TProductHotelXtabFX::InsertHotels(TDbState* AState, int AProductNumber, const QString& AHotelCustomerNumbers)
{
    const QString hotels = CheckedNumberList(AHotelCustomerNumbers, QStringLiteral("TProductHotelXtabFX"),
                                             QStringLiteral("InsertHotels"));
    // Splitting an empty string still yields one empty piece, which toInt would turn into a link
    // to customer 0.
    if (hotels.isEmpty())
        return;
    for (const QString& hotel : hotels.split(QLatin1Char(','))) {
        TProductHotelXtabFX link(AState);
        link.Insert();
        link.Properties().SetProductNumber(AProductNumber);
        link.Properties().SetHotelCustomerNumber(hotel.toInt());
        link.ExecSQL();
    }
    // One report after the loop covers the whole list.
    TSharedProductLists::Written(kHotelLinks);
}

bool TProductHotelXtabFX::NewHotelFromRoomType(TDbState* AState, int ARoomTypeNumber, int AHotelCustomerNumber)
{
    try {
        // The procedure writes in one statement: where a failure would abort the
        // caller's transaction, it runs under a savepoint of its own.
        TRecoverableStatement statement(AState);
        TExtStoredProc proc(QStringLiteral("InsertProductHotelsFromRoomType"), AState);
        proc.ParamByName(QStringLiteral("RoomTypeNumber")).Value = ARoomTypeNumber;
        proc.ParamByName(QStringLiteral("HotelCustomerNumber")).Value = AHotelCustomerNumber;
        proc.ExecProc();
        // Reached only when ExecProc returns. If it throws, the statement object is destroyed
        // without Done before the handler below runs.
        statement.Done();
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TProductHotelXtabFX.NewHotelFromRoomType"),
                  QStringLiteral("Room type %1, hotel customer %2: %3")
                      .arg(ARoomTypeNumber)
                      .arg(AHotelCustomerNumber)
                      .arg(QString::fromUtf8(e.what())));
        return false;
    }
    // Stands outside the try block, so only a failure of the procedure's own work is answered with
    // false.
    TSharedProductLists::Written(kHotelLinks);
    return true;
}

// Both numbers restrict the query, so one row is enough for a yes. It takes no state and runs on
// the default one, not on a caller's unit of work.
bool TProductHotelXtabFX::DoesProductBelongsToHotel(int AProductNumber, int AHotelCustomerNumber)
{
    TProductHotelXtabFX links;
    links.Properties().SetProductNumber(AProductNumber);
    links.Properties().SetHotelCustomerNumber(AHotelCustomerNumber);
    links.Open();
    return !links.Eof();
}

TProductHotelXtabFX& TProductHotelXtabFX::Shared()
{
    // The empty callback adds no restriction, so the list holds the links of all products.
    return FreshSharedList<TProductHotelXtabFX>(QStringLiteral("TProductHotelXtabFX.Shared"), kHotelLinks,
                                                [](TProductHotelXtabFX&) {});
}

// Point-of-sale links

TProductPOSXTabFX::TProductPOSXTabFX(TDbState* AState)
    : TBaseProductPOSXtabFX(AState, QStringLiteral("TProductPOSXTabFX"))
{
}

// Asks on the state passed in, so links written earlier in the caller's unit of work are seen.
bool TProductPOSXTabFX::Exists(TDbState* AState, int AProductNumber, int APOSNumber)
{
    TProductPOSXTabFX link(AState);
    link.Properties().SetProductNumber(AProductNumber);
    link.Properties().SetPointOfSaleNumber(APOSNumber);
    link.Open();
    return !link.Eof();
}

int TProductPOSXTabFX::Get(int AProductNumber)
{
    TBaseQuery first;
    first.SetCommand(kFirstPOS);
    first.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    first.Open();
    return first.Eof() ? 0 : first.FieldValue(0).toInt();
}

// Nothing is shared between calls: each opens its own query and hands over ownership, so moving
// through the rows affects no other caller.
std::unique_ptr<TProductPOSXTabFX> TProductPOSXTabFX::SharedProduct(int AProductNumber)
{
    auto links = std::make_unique<TProductPOSXTabFX>();
    links->Properties().SetProductNumber(AProductNumber);
    links->Open();
    return links;
}

void TProductPOSXTabFX::SelectForConditionReport()
{
    ClearSQL(true);
    SelectSQL().Add(kConditionReport);
}

// Colour links

TProductColorXTABFX::TProductColorXTABFX(TDbState* AState)
    : TBaseProductColorXTABFX(AState, QStringLiteral("TProductColorXTABFX"))
{
}

// Only sets the filter value; the rows follow at the next Open.
void TProductColorXTABFX::SelectColor(int AProductID)
{
    Properties().SetProductNumber(AProductID);
}

QList<int> TProductColorXTABFX::GetColorIDsAsList(int AProductID, bool AUseInternalList)
{
    // Closed first so that Open reads again for this product instead of keeping the rows of an
    // earlier one.
    Close();
    SelectColor(AProductID);
    Open();
    QList<int> colors = Numbers(*this, QStringLiteral("ColorID"));
    // The list is replaced, not extended. Without the flag it keeps its old content, which may
    // belong to another product.
    if (AUseInternalList)
        FList = colors;
    return colors;
}

QList<int> TProductColorXTABFX::ColorIDsAsList(int AProductID)
{
    TProductColorXTABFX links;
    // Passes false because the instance, and its internal list with it, ends with this call.
    return links.GetColorIDsAsList(AProductID, false);
}

QList<int> TProductColorXTABFX::ColorIDsAsList()
{
    TBaseQuery used;
    used.SetCommand(kUsedColors);
    used.Open();
    return Numbers(used, QStringLiteral("ColorID"));
}

void TProductColorXTABFX::SetColorIDsFromList(int AProductID, const QList<int>& AList)
{
    // A client that is already open is used as it stands, so it must hold this product's rows:
    // DeleteAll clears whatever is there.
    if (!Client().Active()) {
        SelectColor(AProductID);
        Client().Open();
    }
    // Must precede the appends. With colours 2 and 5 present and a list of 5 and 7, both old rows
    // go and two new ones are added; an empty list leaves none.
    DeleteAll();
    TBasicClient& rows = Client();
    for (const int color : AList) {
        rows.Append();
        rows.SetFieldByName(QStringLiteral("ProductNumber"), AProductID);
        rows.SetFieldByName(QStringLiteral("ColorID"), color);
        rows.Post();
    }
}

void TProductColorXTABFX::DeleteAll()
{
    if (!Client().Active())
        return;
    TBasicClient& rows = Client();
    // Moves to the last row again after each delete and stops at a count of zero.
    for (rows.Last(); rows.RecordCount() > 0; rows.Last())
        rows.Delete();
}

// Only the colour is set, so it is removed from all products. Unlike DeleteAll, this executes
// directly on AState and touches no client rows.
void TProductColorXTABFX::DeleteColor(TDbState* AState, int AColorID)
{
    TProductColorXTABFX links(AState);
    links.Properties().SetColorID(AColorID);
    links.Delete();
    links.ExecSQL();
}

// Product relations

TProductsProductsXTabFX::TProductsProductsXTabFX(TDbState* AState)
    : TBaseProductsProductsXTabFX(AState, QStringLiteral("TProductsProductsXTabFX"))
{
}

// The type is part of the key: the same two products related under another type do not count.
bool TProductsProductsXTabFX::Exists(int AProductNumber, int AOtherProductNumber, TProductsRelationType AType,
                                     TDbState* AState)
{
    TProductsProductsXTabFX relation(AState);
    relation.Properties().SetFK_ProductNumber(AProductNumber);
    relation.Properties().SetFK_OtherProductNumber(AOtherProductNumber);
    relation.Properties().SetType_(AType);
    relation.Open();
    return !relation.Eof();
}

void TProductsProductsXTabFX::Add(TDbState* AState, int AProductNumber, int AOtherProductNumber,
                                  TProductsRelationType AType)
{
    // Removing first keeps the overnight product single. If product 10 has 20 and 30 is added,
    // 10-20 is deleted and 10-30 inserted. The 0 is a filler, since Remove ignores the other
    // product for this type.
    if (AType == prtOvernightProduct)
        Remove(AState, AProductNumber, 0, prtOvernightProduct);
    // Asked on the writing state, so that a relation added earlier in the same
    // unit of work counts.
    else if (Exists(AProductNumber, AOtherProductNumber, AType, AState))
        return;
    TProductsProductsXTabFX relation(AState);
    relation.Insert();
    relation.Properties().SetFK_ProductNumber(AProductNumber);
    relation.Properties().SetFK_OtherProductNumber(AOtherProductNumber);
    relation.Properties().SetType_(AType);
    relation.ExecSQL();
    TSharedProductLists::Written(kRelations);
}

void TProductsProductsXTabFX::Remove(TDbState* AState, int AProductNumber, int AOtherProductNumber,
                                     TProductsRelationType AType)
{
    TProductsProductsXTabFX relation(AState);
    relation.Properties().SetFK_ProductNumber(AProductNumber);
    relation.Properties().SetType_(AType);
    // Without the other number the delete matches all the product's relations of the type. That
    // suits the single overnight product, but would drop every required product at once.
    if (AType == prtRequiredProduct)
        relation.Properties().SetFK_OtherProductNumber(AOtherProductNumber);
    relation.Delete();
    relation.ExecSQL();
    TSharedProductLists::Written(kRelations);
}

// Reads one row only, which is the full answer for the overnight type; a product may have several
// required products.
int TProductsProductsXTabFX::Get(int AProductNumber, TProductsRelationType AType)
{
    TBaseQuery first;
    first.SetCommand(kFirstRelation);
    first.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    first.CommandParams().Set(QStringLiteral("Type"), static_cast<int>(AType));
    first.Open();
    return first.Eof() ? 0 : first.FieldValue(0).toInt();
}

TProductsProductsXTabFX& TProductsProductsXTabFX::Shared()
{
    // Add and Remove report their writes under kRelations, the name given here.
    return FreshSharedList<TProductsProductsXTabFX>(QStringLiteral("TProductsProductsXTabFX.Shared"), kRelations,
                                                    [](TProductsProductsXTabFX&) {});
}

} // namespace vendrix
