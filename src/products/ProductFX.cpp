/*
 * Answers lookups on rate products in two ways: from rows already open in memory, and by small
 * bound statements that fetch one value. The in-memory finds work on whatever ActiveDataset
 * returns, and FindNumber goes through IndexedRow, which keeps a number-to-row index until the row
 * set or its generation changes. Lookup uses the same path on the shared list and puts the cursor
 * back, whereas the Find methods leave it on the row found. The static getters go through ByNumber
 * and ReadOne, or through Loaded for a whole product, and touch no shared cursor. The last methods
 * add lookup columns and a hotel name column to a product query.
 */
#include "products/ProductFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/SharedRoomLists.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"

namespace vendrix {

namespace {

// The parameter must stay spelled pProductNumber in these statements, since ByNumber binds by that
// name. The SQL comment in front names the calling method, so a statement seen on the server can
// be traced back here.
const QString kName = QStringLiteral("/*TProductFX.GetProductName*/SELECT ProductName FROM Products"
                                     " WHERE ProductNumber = :pProductNumber");
const QString kDescription = QStringLiteral("/*TProductFX.GetProductDescription*/SELECT Description FROM Products"
                                            " WHERE ProductNumber = :pProductNumber");
const QString kPensionType = QStringLiteral("/*TProductFX.GetPensionTypeNumber*/SELECT PensionTypeNumber FROM Products"
                                            " WHERE ProductNumber = :pProductNumber");
const QString kDefaultDays = QStringLiteral("/*TProductFX.GetProductDefaultNumberOfDays*/SELECT DefaultNumberOfDays"
                                            " FROM Products WHERE ProductNumber = :pProductNumber");
const QString kDefaultPax = QStringLiteral("/*TProductFX.GetProductDefaultPax*/SELECT DefaultPax FROM Products"
                                           " WHERE ProductNumber = :pProductNumber");
const QString kDefaultRoomType = QStringLiteral("/*TProductFX.GetProductDefaultRoomTypeNumber*/SELECT RoomTypeNumber"
                                                " FROM Products WHERE ProductNumber = :pProductNumber");
const QString kStartWeekDay = QStringLiteral("/*TProductFX.GetProductStartWeekDay*/SELECT StartWeekDay FROM Products"
                                             " WHERE ProductNumber = :pProductNumber");
const QString kTypeNumber = QStringLiteral("/*TProductFX.GetProductTypeNumber*/SELECT ProductTypeNumber FROM Products"
                                           " WHERE ProductNumber = :pProductNumber");
const QString kSubTypeNumber = QStringLiteral("/*TProductFX.GetProductSubTypeNumber*/SELECT ProductSubtypeNumber"
                                              " FROM Products WHERE ProductNumber = :pProductNumber");
// The order makes the result repeatable: when products 12 and 40 share a name, the first row is
// 12.
const QString kNumberByName = QStringLiteral("/*TProductFX.GetProductNumber*/SELECT ProductNumber FROM Products"
                                             " WHERE ProductName = :pProductName ORDER BY ProductNumber");
// The hotel number lives on Customer, not on the link table, so the link's HotelCustomerNumber has
// to be resolved through Customer first.
const QString kNumberByNameInHotel = QStringLiteral(
    "/*TProductFX.SelectProductNumber*/SELECT Products.ProductNumber FROM Products"
    " INNER JOIN ProductHotelXTAB ON ProductHotelXTAB.ProductNumber = Products.ProductNumber"
    " INNER JOIN Customer ON Customer.CustomerNumber = ProductHotelXTAB.HotelCustomerNumber"
    " WHERE Customer.HotelNumber = :pHotelNumber AND Products.ProductName = :pProductName"
    " ORDER BY Products.ProductNumber");

// The first column of the first row of the statement; an invalid value when none.
QVariant ReadOne(const QString& ASql, const QString& AParam, const QVariant& AValue)
{
    // The query is local to the call, so a getter never moves the cursor of a list a caller is
    // reading.
    TBaseQuery query;
    query.SetCommand(ASql);
    query.CommandParams().Set(AParam, AValue);
    query.Open();
    // An invalid value converts to 0 or an empty text, which is how the getters answer for a
    // missing product. They therefore cannot tell a missing product from one whose column holds 0.
    return query.Eof() ? QVariant() : query.FieldValue(0);
}

QVariant ByNumber(const QString& ASql, int AProductNumber)
{
    return ReadOne(ASql, QStringLiteral("pProductNumber"), AProductNumber);
}

// A product loaded by number through a query of its own; ADefault when none.
template <typename T, typename F>
T Loaded(int AProductNumber, T ADefault, F ARead)
{
    TProductFX product;
    product.Properties().SetProductNumber(AProductNumber);
    product.Open();
    // ARead runs only when a row was found, so the lambdas passed in may read Properties() without
    // a check of their own.
    return product.Eof() ? ADefault : ARead(product);
}

// The fixed width with the year first makes text order equal date order. An invalid date gives an
// empty text, which sorts before every real one.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

TProductFX::TProductFX(TDbState* AState) : TBaseProductsFX(AState, QStringLiteral("TProductFX")) {}

TProductFX& TProductFX::Shared()
{
    return SharedOpenQuery<TProductFX>(SharedListName(QStringLiteral("TProductFX.Shared")), [](TProductFX&) {});
}

// Unlike Shared, this list has ProductName as its sort column. It is a separate list, which
// RefreshShared does not reopen.
TProductFX& TProductFX::SharedOvernight()
{
    return SharedOpenQuery<TProductFX>(
        SharedListName(QStringLiteral("TProductFX_SharedOvernight")),
        [](TProductFX& AQuery) { AQuery.TableDef()->GetItem(QStringLiteral("ProductName")).SortNumber = 1; });
}

// The list is closed and reopened in place, so references obtained from Shared earlier still name
// the same object. The cursor position is not carried over.
void TProductFX::RefreshShared()
{
    TProductFX& shared = Shared();
    shared.Close();
    shared.Open();
}

int TProductFX::IndexedRow(int AProductNumber)
{
    TDataSet& data = ActiveDataset();
    if (!data.Active())
        return -1;
    // The active rows are either this query's own result or those of its client; the index must be
    // built on the one in use.
    const TRowSet* rows = &data == this ? &Result() : static_cast<const TRowSet*>(&Client());
    // The index stores positions in AllRows, which match record numbers only while no filter or
    // other order applies.
    if (rows->Filtered() || !rows->IndexName().isEmpty()) {
        // Another order or a filter: the rows are walked.
        const int keep = data.RecNo();
        const int row = data.Locate(QStringLiteral("ProductNumber"), {AProductNumber}) ? data.RecNo() : -1;
        // Locate moves the cursor, so it is put back here; moving to the row is left to
        // FindNumber.
        data.SetRecNo(keep);
        return row;
    }
    // Both tests are needed: the pointer tells a switch between own rows and client, the
    // generation a change within the same row set.
    if (FIndexedRows != rows || FIndexedGeneration != rows->Generation()) {
        FRowOfNumber.clear();
        const int field = data.FieldIndex(QStringLiteral("ProductNumber"));
        const std::vector<TRowSetRow>& all = rows->AllRows();
        // Walking backwards lets the first of several equal numbers win, because a later insert
        // replaces the earlier one. With the numbers 7, 9, 7 the entry for 7 is set to row 2, then
        // to row 0. Without a ProductNumber column the index stays empty and each search gives -1.
        for (int i = static_cast<int>(all.size()) - 1; field >= 0 && i >= 0; --i)
            FRowOfNumber.insert(all[static_cast<size_t>(i)].Current.at(field).toInt(), i);
        FIndexedRows = rows;
        FIndexedGeneration = rows->Generation();
    }
    return FRowOfNumber.value(AProductNumber, -1);
}

// When the number is not found the cursor stays where it was.
bool TProductFX::FindNumber(int AProductNumber)
{
    const int row = IndexedRow(AProductNumber);
    if (row >= 0)
        ActiveDataset().SetRecNo(row);
    return row >= 0;
}

bool TProductFX::Find(const QString& AProductName)
{
    return ActiveDataset().Locate(QStringLiteral("ProductName"), {AProductName}, true);
}

bool TProductFX::Find(const QString& AProductName, bool ADayProduct)
{
    // DayProduct compares as a flag, whatever type the engine reads it as.
    TDataSet& data = ActiveDataset();
    const int name = data.FieldIndex(QStringLiteral("ProductName"));
    const int dayProduct = data.FieldIndex(QStringLiteral("DayProduct"));
    const int keep = data.RecNo();
    for (int row = 0; data.Active() && name >= 0 && row < data.RecordCount(); ++row)
        if (data.ValueInRow(row, dayProduct).toBool() == ADayProduct
            && SameValue(data.ValueInRow(row, name), AProductName, true)) {
            data.SetRecNo(row);
            return true;
        }
    // A negative position means there was no current row to return to.
    if (keep >= 0)
        data.SetRecNo(keep);
    return false;
}

bool TProductFX::InPeriod(const QDate& AStartDate, const QDate& AEndDate) const
{
    const QString start = DayText(AStartDate);
    const QString end = DayText(AEndDate);
    const QString first = Properties().ProductDate();
    const QString last = Properties().ProductEndDate();
    // Both ends must lie within the validity. For a product from 20240101 to 20241231, a stay from
    // 20241230 to 20250102 fails because its end is greater than the last day. An empty
    // ProductEndDate sorts before any real start, so no stay fits such a product.
    return !(start < first || start > last || end > last || end < first);
}

// The period is tested only on the row the name search stopped at; another product of the same
// name is not tried. When the period fails, the cursor still rests on that row.
bool TProductFX::Find(const QString& AProductName, const QDate& AStartDate, const QDate& AEndDate)
{
    return Find(AProductName) && InPeriod(AStartDate, AEndDate);
}

bool TProductFX::Find(const QString& AProductName, const QDate& AStartDate, const QDate& AEndDate, bool ADayProduct)
{
    return Find(AProductName, ADayProduct) && InPeriod(AStartDate, AEndDate);
}

bool TProductFX::Lookup(int AProductNumber, bool ADayProduct)
{
    TProductFX& shared = Shared();
    TDataSet& data = shared.ActiveDataset();
    const int keep = data.RecNo();
    if (!shared.FindNumber(AProductNumber))
        return false;
    // The flag has to be read before the cursor goes back, since Properties() reads the current
    // row.
    const bool dayProduct = shared.Properties().DayProduct();
    data.SetRecNo(keep);
    return dayProduct == ADayProduct;
}

QString TProductFX::GetProductName(int AProductNumber)
{
    return ByNumber(kName, AProductNumber).toString();
}

QString TProductFX::GetProductDescription(int AProductNumber)
{
    return ByNumber(kDescription, AProductNumber).toString();
}

int TProductFX::GetPensionTypeNumber(int AProductNumber)
{
    return ByNumber(kPensionType, AProductNumber).toInt();
}

int TProductFX::GetProductDefaultNumberOfDays(int AProductNumber)
{
    return ByNumber(kDefaultDays, AProductNumber).toInt();
}

int TProductFX::GetProductDefaultPax(int AProductNumber)
{
    return ByNumber(kDefaultPax, AProductNumber).toInt();
}

int TProductFX::GetProductDefaultRoomTypeNumber(int AProductNumber)
{
    return ByNumber(kDefaultRoomType, AProductNumber).toInt();
}

int TProductFX::GetProductStartWeekDay(int AProductNumber)
{
    return ByNumber(kStartWeekDay, AProductNumber).toInt();
}

int TProductFX::GetProductTypeNumber(int AProductNumber)
{
    return ByNumber(kTypeNumber, AProductNumber).toInt();
}

int TProductFX::GetProductSubTypeNumber(int AProductNumber)
{
    return ByNumber(kSubTypeNumber, AProductNumber).toInt();
}

int TProductFX::GetProductMaxPax(int AProductNumber)
{
    return Loaded(AProductNumber, 0, [](TProductFX& p) { return p.Properties().MaxPax(); });
}

TNameListSetting TProductFX::GetNamelistSetting(int AProductNumber)
{
    // A product that does not exist answers nlsFollowHotelSetup.
    return Loaded(AProductNumber, nlsFollowHotelSetup,
                  [](TProductFX& p) { return static_cast<TNameListSetting>(p.Properties().NameListSetting()); });
}

bool TProductFX::GetPriceOverwrite(int AProductNumber)
{
    return Loaded(AProductNumber, false, [](TProductFX& p) { return p.Properties().PriceOverWrite(); });
}

int TProductFX::GetProductNumber(const QString& AProductName)
{
    return ReadOne(kNumberByName, QStringLiteral("pProductName"), AProductName).toInt();
}

int TProductFX::GetProductNumber(const QString& AName, int AHotelNumber)
{
    TBaseQuery query;
    query.SetCommand(kNumberByNameInHotel);
    query.CommandParams().Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    query.CommandParams().Set(QStringLiteral("pProductName"), AName);
    query.Open();
    return query.Eof() ? -1 : query.FieldValue(0).toInt();
}

void TProductFX::AddLookupField(const QString& AName, const QString& AOwnKey, TDataSet* ADataSet,
                                const QString& ARelatedKey)
{
    // Include is applied to a copy of the present modes, so those already set are kept.
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(AName, ftString, TBasicClient::kLookupResultSize, AOwnKey, ADataSet, ARelatedKey,
                            QStringLiteral("Text"));
}

void TProductFX::AddPensionTypeLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("PensionType"), QStringLiteral("PensionTypeNumber"), ADataSet,
                   QStringLiteral("PensionTypeNumber"));
}

void TProductFX::AddProductTypeLookupField(TDataSet* ADataSet)
{
    AddLookupField(QStringLiteral("ProductType"), QStringLiteral("ProductTypeNumber"), ADataSet,
                   QStringLiteral("ProductTypeNumber"));
}

void TProductFX::AddProductSubTypeLookupField(TDataSet* ADataSet)
{
    // The two key names differ in letter case: the first is the column of the product rows, the
    // second that of the code list.
    AddLookupField(QStringLiteral("ProductSubType"), QStringLiteral("ProductSubtypeNumber"), ADataSet,
                   QStringLiteral("ProductSubTypeNumber"));
}

void TProductFX::AddTableDefLastName(TDataSet* ADataSet)
{
    // The null test comes first, so the count is read only from an existing list.
    if (!ADataSet || ADataSet->RecordCount() < 2)
        return;
    const int field = ADataSet->FieldIndex(QStringLiteral("LASTNAME"));
    int size = field >= 0 ? ADataSet->FieldDefs(field).Size : 0;
    // The column takes the width of the hotel list's own LASTNAME; when that field is absent or
    // has no size, the width comes from the customer table's definition.
    if (size <= 0)
        size = OrvantaDef().Customer().GetItem(TCustomerDef::LASTNAME()).FieldSize;
    TableDef()->Add(QStringLiteral("LASTNAME"), ftString, size, false, false, false, 0, 0);
}

} // namespace vendrix
