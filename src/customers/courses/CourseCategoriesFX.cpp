/*
 * Stores and reads a customer's category roles in a product, the categories a product requires and
 * a customer's own price for a product. The Select methods load one of the statements below into
 * the object for the caller to open, while the other calls mostly build a short-lived query, set
 * its key numbers and run it. The adding calls look for the key first, so a repeated call does not
 * insert a second row; for required categories and prices it updates the row found. Values are
 * bound by name, so the names in the code and in the statements must stay the same.
 */
#include "customers/courses/CourseCategoriesFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "settings/HotelSetupTX.h"

#include <QSet>
#include <QStandardItemModel>

namespace vendrix {

namespace {

// These names appear in the statements with a leading colon; renaming one here means renaming it
// in each statement that uses it.
const QString pCustomer = QStringLiteral("pCustomer");
const QString pProduct = QStringLiteral("pProduct");
const QString pCategory = QStringLiteral("pCategory");
constexpr int kMarker = -1; // group, category and kind of the passed-and-printed marker row

// If the customer has several roles in the product, the one with the lowest group number decides,
// then the lowest category number. A group without a type counts as 0.
const QString kQualification = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.GetCustomerProductQualification*/SELECT COALESCE(G.Type, 0)"
    " FROM CustomerProductCatGroupXtab X JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber"
    " WHERE X.FK_CustomerNumber = :pCustomer AND X.FK_ProductNumber = :pProduct"
    " ORDER BY X.FK_CategoryGroupNumber, X.FK_CategoryNumber LIMIT 1");

// Roles whose category or group is marked as deleted are left out. A category held in two groups
// is listed once for each of them.
const QString kSelectedNames = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.GetSelectedCategoryNamesForCustomer*/SELECT C.Text"
    " FROM CustomerProductCatGroupXtab X"
    " JOIN Category C ON C.CategoryNumber = X.FK_CategoryNumber AND COALESCE(C.MarkAsDeleted, 0) = 0"
    " JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber AND COALESCE(G.MarkAsDeleted, 0) = 0"
    " WHERE X.FK_CustomerNumber = :pCustomer AND X.FK_ProductNumber = :pProduct"
    " ORDER BY X.FK_CategoryGroupNumber, C.Text");

// Selected and MinRequired are constant 0 columns and not stored values; the rows themselves are
// the roles the customer already holds.
const QString kCustomerCategoryRole = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.SelectCustomerCategoryRole*/SELECT 0 AS Selected, G.GroupNumber,"
    " C.CategoryNumber, C.Text, 0 AS MinRequired FROM CustomerProductCatGroupXtab X"
    " JOIN Category C ON C.CategoryNumber = X.FK_CategoryNumber AND COALESCE(C.MarkAsDeleted, 0) = 0"
    " JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber AND COALESCE(G.MarkAsDeleted, 0) = 0"
    " WHERE X.FK_CustomerNumber = :pCustomer AND X.FK_ProductNumber = :pProduct"
    " ORDER BY G.GroupNumber, C.Text");

// The name search: all for an empty text or "*", else the first or the last name
// starting with the text, bound as a pattern whose wildcards are escaped.
const QString kInstructorList = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.SelectForInstructorList*/SELECT 0 AS Selected,"
    " COALESCE(C.FIRSTNAME, '') || ' ' || COALESCE(C.LASTNAME, '') AS NAME, C.LASTNAME AS Lastname,"
    " C.FIRSTNAME AS FirstName, G.GText, CA.Text, X.FK_ProductNumber, X.FK_CustomerNumber, PR.ProductName,"
    " G.GroupNumber, CA.CategoryNumber, CCR.FK_ConferenceRoomNumber"
    " FROM CustomerProductCatGroupXtab X"
    " JOIN Customer C ON C.CustomerNumber = X.FK_CustomerNumber"
    " JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber AND G.Type = 4"
    " AND COALESCE(G.MarkAsDeleted, 0) = 0"
    " JOIN Category CA ON CA.CategoryNumber = X.FK_CategoryNumber AND COALESCE(CA.MarkAsDeleted, 0) = 0"
    " JOIN Products PR ON PR.ProductNumber = X.FK_ProductNumber"
    " JOIN ProductsCategoryGroupXtab PG ON PG.FK_ProductNumber = X.FK_ProductNumber"
    " AND PG.FK_CategoryGroupNumber = X.FK_CategoryGroupNumber"
    " JOIN ProductsCategoryXtab PC ON PC.FK_ProductNumber = X.FK_ProductNumber"
    " AND PC.FK_CategoryNumber = X.FK_CategoryNumber"
    " LEFT JOIN CustomerConferenceRoomXtab CCR ON CCR.FK_CustomerNumber = X.FK_CustomerNumber"
    " WHERE X.FK_ProductNumber = :pProduct AND (CAST(:pAll AS INTEGER) = 1"
    " OR (CAST(:pFirst AS INTEGER) = 1 AND C.FIRSTNAME LIKE CAST(:pPattern AS CITEXT) ESCAPE '\\')"
    " OR (CAST(:pFirst AS INTEGER) = 0 AND C.LASTNAME LIKE CAST(:pPattern AS CITEXT) ESCAPE '\\'))"
    " ORDER BY C.LASTNAME, C.FIRSTNAME, G.GroupNumber, CA.CategoryNumber");

// The customer's first pass record of a product counts (as Add writes it).
const QString kProducts = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.SelectProducts*/SELECT PR.ProductNumber, PR.ProductName, PR.Description,"
    " COALESCE(P.IsProductPassed, 0) AS IsProductPassed, P.IsProductPassedDate, 0 AS NumberOfCertificates,"
    " CAST('' AS VARCHAR(2)) AS CategoryGroupNames, CAST('' AS VARCHAR(8000)) AS SelectedItems,"
    " 0 AS ProductPriceChanged, COALESCE(CPP.ProductPrice, -1) AS ProductPrice,"
    " COALESCE(CPP.ProductPrice, -1) AS ProductPriceOriginal"
    " FROM Products PR"
    " LEFT JOIN CustomerProductPrice CPP ON CPP.FK_ProductNumber = PR.ProductNumber"
    " AND CPP.FK_CustomerNumber = :pCustomer"
    " LEFT JOIN CustomerProductPassed P ON P.PK_CustomerProductPassedID = (SELECT MIN(F.PK_CustomerProductPassedID)"
    " FROM CustomerProductPassed F WHERE F.FK_ProductNumber = PR.ProductNumber AND F.FK_CustomerNumber = :pCustomer)"
    " WHERE COALESCE(PR.MarkAsDeleted, 0) = 0 AND (CAST(:pOnlyMaxPax AS INTEGER) = 0 OR PR.UseMaxPax = 1)"
    " ORDER BY PR.ProductName, PR.ProductNumber");

const QString kWithCustomers = QStringLiteral(
    "/*TCustomerProductCatGroupXtabFX.SelectWithCustomers*/SELECT Customer.CustomerNumber, Customer.FIRSTNAME,"
    " Customer.LASTNAME FROM Customer WHERE COALESCE(Customer.MARKASDELETED, 0) = 0 AND Customer.CustomerTypeNumber = "
    "1");

// A product can hold the same category under several types; the row with the lowest type counts.
// With minimum 2 under type 1 and 5 under type 3 the result is 2.
const QString kMinRequired = QStringLiteral(
    "/*TProductsCategoryXtabFX.GetMinRequired*/SELECT COALESCE(MinRequired, 0) FROM ProductsCategoryXtab"
    " WHERE FK_ProductNumber = :pProduct AND FK_CategoryNumber = :pCategory ORDER BY CategoryType LIMIT 1");

const QString kProductName = QStringLiteral(
    "/*TProductsCategoryXtabFX.GetProductName*/SELECT ProductName FROM Products WHERE ProductNumber = :pProduct");

// The join leaves out products without any category, and DISTINCT keeps a product with several
// categories from appearing more than once.
const QString kCoursePlan = QStringLiteral(
    "/*TProductsCategoryXtabFX.SelectForCoursePlan*/SELECT DISTINCT PR.ProductNumber, PR.ProductName, PR.Description"
    " FROM Products PR JOIN ProductsCategoryXtab X ON X.FK_ProductNumber = PR.ProductNumber"
    " WHERE COALESCE(PR.MarkAsDeleted, 0) = 0 ORDER BY PR.ProductName, PR.ProductNumber");

// The product's categories that are common members of an instructor group linked
// to the same product.
const QString kCustomerInstructorRole = QStringLiteral(
    "/*TProductsCategoryXtabFX.SelectForCustomerInstructorRole*/SELECT 0 AS Selected, C.Text, G.GroupNumber,"
    " C.CategoryNumber FROM ProductsCategoryXtab X"
    " JOIN Category C ON C.CategoryNumber = X.FK_CategoryNumber AND COALESCE(C.MarkAsDeleted, 0) = 0"
    " JOIN CategoryXTabCategoryGroup M ON M.CategoryNumber = C.CategoryNumber AND M.CustomerNumber = -1"
    " JOIN CategoryGroup G ON G.GroupNumber = M.GroupNumber AND G.Type = 4 AND COALESCE(G.MarkAsDeleted, 0) = 0"
    " JOIN ProductsCategoryGroupXtab PG ON PG.FK_CategoryGroupNumber = G.GroupNumber"
    " AND PG.FK_ProductNumber = X.FK_ProductNumber"
    " WHERE X.FK_ProductNumber = :pProduct ORDER BY G.GroupNumber, C.Text");

// Lists the common members of the instructor groups without looking at any product, in contrast to
// the statement above, which needs both category and group linked to the product.
const QString kRequiredCategories = QStringLiteral(
    "/*TProductsCategoryXtabFX.SelectForProductRequiredCategories*/SELECT 0 AS Selected, G.GText, C.Text,"
    " G.GroupNumber, C.CategoryNumber, 0 AS MinRequired FROM CategoryXTabCategoryGroup M"
    " JOIN Category C ON C.CategoryNumber = M.CategoryNumber AND COALESCE(C.MarkAsDeleted, 0) = 0"
    " JOIN CategoryGroup G ON G.GroupNumber = M.GroupNumber AND G.Type = 4 AND COALESCE(G.MarkAsDeleted, 0) = 0"
    " WHERE M.CustomerNumber = -1 ORDER BY G.GText, C.Text");

// Has no test for the deletion mark, so marked categories and groups are listed as well.
const QString kOnlineCategories = QStringLiteral(
    "/*TProductsCategoryXtabFX.SelectForOnlineCategories*/SELECT 0 AS Selected, G.GText, C.Text,"
    " G.GroupNumber, C.CategoryNumber FROM CategoryXTabCategoryGroup M"
    " JOIN Category C ON C.CategoryNumber = M.CategoryNumber"
    " JOIN CategoryGroup G ON G.GroupNumber = M.GroupNumber AND G.Type = 16"
    " WHERE M.CustomerNumber = -1 ORDER BY G.GText, C.Text");

// Gives the first column of the first row, or an invalid QVariant when there is no row. Callers
// rely on that turning into 0 through toInt and into an empty text through toString.
QVariant FirstValue(TDbState* AState, const QString& AStatement, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

// The pairs are bound by name, so their order does not matter; each name has to occur in the
// statement it is meant for.
TSqlParams Params2(const QString& AFirst, int AFirstValue, const QString& ASecond, int ASecondValue)
{
    TSqlParams params;
    params.Set(AFirst, AFirstValue);
    params.Set(ASecond, ASecondValue);
    return params;
}

// Clears the earlier text before adding the new one, so an object can change from one list to
// another. The callers set their parameters after this call, and that order should stay.
void SetCustom(TExtQuery& AQuery, const QString& AStatement)
{
    AQuery.SetSelectMode({smCustom});
    AQuery.ClearSQL(true);
    AQuery.SelectSQL().Add(AStatement);
}

// Serves two purposes, depending on when it is called. Before Open or Delete the four numbers
// select rows; after Insert they are the values of the new row.
void SetRoleCriteria(TCustomerProductCatGroupXtabFX& AQuery, int ACustomerNumber, int AProductNumber,
                     int ACategoryGroupNumber, int ACategoryNumber)
{
    AQuery.Properties().SetFK_CustomerNumber(ACustomerNumber);
    AQuery.Properties().SetFK_ProductNumber(AProductNumber);
    AQuery.Properties().SetFK_CategoryGroupNumber(ACategoryGroupNumber);
    AQuery.Properties().SetFK_CategoryNumber(ACategoryNumber);
}

// The type belongs to the key, so one category can be required under several types. The minimum is
// left out on purpose of the key: it can change without the row becoming another one.
void SetProductCategoryCriteria(TProductsCategoryXtabFX& AQuery, int AProductNumber, int ACategoryNumber,
                                int ACategoryType)
{
    AQuery.Properties().SetFK_ProductNumber(AProductNumber);
    AQuery.Properties().SetFK_CategoryNumber(ACategoryNumber);
    AQuery.Properties().SetCategoryType(ACategoryType);
}

// Customer and product alone are the key, so there is one price for the pair; the price itself
// must not be used for finding the row.
void SetPriceCriteria(TCustomerProductPriceFX& AQuery, int ACustomerNumber, int AProductNumber)
{
    AQuery.Properties().SetFK_CustomerNumber(ACustomerNumber);
    AQuery.Properties().SetFK_ProductNumber(AProductNumber);
}

// A LIKE pattern of the text's beginning; "\", "%" and "_" stand for themselves.
QString BeginningPattern(QString AText)
{
    // The backslash must be doubled first, otherwise the ones put before "%" and "_" would be
    // doubled as well. The text "5%_a" becomes "5\%\_a%", where only the last "%" is a wildcard.
    // This depends on the ESCAPE clause in the instructor statement.
    AText.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    AText.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    AText.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return AText + QLatin1Char('%');
}

} // namespace

// ---------------------------------------------------------------- customers' categories of products

TCustomerProductCatGroupXtabFX::TCustomerProductCatGroupXtabFX(TDbState* AState)
    : TBaseCustomerProductCatGroupXtabFX(AState, QStringLiteral("TCustomerProductCatGroupXtabFX"))
{
}

// A role that exists is left as it is, because the four key numbers are all that this call writes.
// The test runs in the same state as the insert, so it also sees what that state has already
// written.
void TCustomerProductCatGroupXtabFX::Add(TDbState* AState, int ACustomerNumber, int AProductNumber,
                                         int ACategoryGroupNumber, int ACategoryNumber)
{
    if (Exists(ACustomerNumber, AProductNumber, ACategoryGroupNumber, ACategoryNumber, AState))
        return;
    TCustomerProductCatGroupXtabFX q(AState);
    q.Insert();
    // Comes after Insert, so the numbers become column values and not search values.
    SetRoleCriteria(q, ACustomerNumber, AProductNumber, ACategoryGroupNumber, ACategoryNumber);
    q.ExecSQL();
}

// Takes the state as the last argument, whereas Add and Remove take it first.
bool TCustomerProductCatGroupXtabFX::Exists(int ACustomerNumber, int AProductNumber, int ACategoryGroupNumber,
                                            int ACategoryNumber, TDbState* AState)
{
    TCustomerProductCatGroupXtabFX q(AState);
    SetRoleCriteria(q, ACustomerNumber, AProductNumber, ACategoryGroupNumber, ACategoryNumber);
    q.Open();
    return !q.IsEmpty();
}

void TCustomerProductCatGroupXtabFX::Remove(TDbState* AState, int ACustomerNumber, int AProductNumber,
                                            int ACategoryGroupNumber, int ACategoryNumber)
{
    TCustomerProductCatGroupXtabFX q(AState);
    // The keys are set before Delete and limit it to this one role. Dropping one of them would
    // widen the deletion to other roles of the customer.
    SetRoleCriteria(q, ACustomerNumber, AProductNumber, ACategoryGroupNumber, ACategoryNumber);
    q.Delete();
    q.ExecSQL();
}

// The fact is stored as a role row whose group, category and kind are all the marker value, so it
// needs no table of its own. The query is made without a caller's state.
bool TCustomerProductCatGroupXtabFX::ExistsPassedAndPrintedProduct(int ACustomerNumber, int AProductNumber)
{
    TCustomerProductCatGroupXtabFX q;
    SetRoleCriteria(q, ACustomerNumber, AProductNumber, kMarker, kMarker);
    q.Properties().SetFK_CategoryType(kMarker);
    q.Open();
    return !q.IsEmpty();
}

bool TCustomerProductCatGroupXtabFX::IsCustomerFirstInstructor(int ACustomerNumber, int AProductNumber)
{
    TCustomerProductCatGroupXtabFX q;
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetFK_ProductNumber(AProductNumber);
    q.Properties().SetFK_CategoryGroupNumber(int(cgtInstructor));
    q.Open();
    return !q.IsEmpty();
}

// Without any role in the product the statement gives no row, and FromValue is handed an invalid
// QVariant.
TCategoryGroupType TCustomerProductCatGroupXtabFX::GetCustomerProductQualification(int ACustomerNumber,
                                                                                   int AProductNumber)
{
    return TCategoryGroupTypes::FromValue(
        FirstValue(nullptr, kQualification, Params2(pCustomer, ACustomerNumber, pProduct, AProductNumber)));
}

// Joins the names with ";", ordered by group and then by name, for example "Lead;Assistant". No
// roles give an empty text. A name containing ";" is not marked in any way, so the result cannot
// be split again with certainty.
QString TCustomerProductCatGroupXtabFX::GetSelectedCategoryNamesForCustomer(TDbState* AState, int ACustomerNumber,
                                                                            int AProductNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kSelectedNames);
    q.CommandParams() = Params2(pCustomer, ACustomerNumber, pProduct, AProductNumber);
    q.Open();
    QStringList names;
    for (q.First(); !q.Eof(); q.Next())
        names << q.FieldValue(0).toString();
    return names.join(QLatin1Char(';'));
}

// Only prepares the list; the caller opens the query on this object.
void TCustomerProductCatGroupXtabFX::SelectCustomerCategoryRole(int ACustomerNumber, int AProductNumber)
{
    SetCustom(*this, kCustomerCategoryRole);
    Params().Set(pCustomer, ACustomerNumber);
    Params().Set(pProduct, AProductNumber);
}

// The text " Mei " with ASearchFirstname gives pAll 0, pFirst 1 and the pattern "Mei%". Blanks
// alone or a single "*" list every instructor of the product.
void TCustomerProductCatGroupXtabFX::SelectForInstructorList(int AProductNumber, const QString& AEnteredText,
                                                             bool ASearchFirstname)
{
    const QString text = AEnteredText.trimmed();
    // The star has this meaning only when it is the whole text. In "Me*" it is an ordinary
    // character, and the pattern becomes "Me*%".
    const bool all = text.isEmpty() || text == QLatin1String("*");
    SetCustom(*this, kInstructorList);
    Params().Set(pProduct, AProductNumber);
    Params().Set(QStringLiteral("pAll"), all ? 1 : 0);
    Params().Set(QStringLiteral("pFirst"), ASearchFirstname ? 1 : 0);
    // Bound even when all are listed, because the statement names the parameter in any case.
    Params().Set(QStringLiteral("pPattern"), all ? QStringLiteral("%") : BeginningPattern(text));
}

// Lists every product not marked as deleted, with the customer's pass record and own price. A
// price of -1 means that the customer has none, which keeps it apart from a price of 0.
void TCustomerProductCatGroupXtabFX::SelectProducts(int ACustomerNumber)
{
    SetCustom(*this, kProducts);
    // The name occurs twice in the statement, for the price and for the pass record, and is set
    // once.
    Params().Set(pCustomer, ACustomerNumber);
    // The hotel setting narrows the list to products with UseMaxPax = 1; when the value is 0 the
    // condition holds for every product.
    Params().Set(QStringLiteral("pOnlyMaxPax"),
                 THotelSetupTX::SettingBool(hsEventsShowOnlyUseMaxPaxProductsOnCustomer, 0) ? 1 : 0);
}

void TCustomerProductCatGroupXtabFX::SelectWithCustomers()
{
    SetCustom(*this, kWithCustomers);
}

// ---------------------------------------------------------------- categories products require

TProductsCategoryXtabFX::TProductsCategoryXtabFX(TDbState* AState)
    : TBaseProductsCategoryXtabFX(AState, QStringLiteral("TProductsCategoryXtabFX"))
{
}

// Inserts the requirement or changes its minimum, so it can be called again for the same product,
// category and type.
void TProductsCategoryXtabFX::AddCategory(TDbState* AState, int AProductNumber, int ACategoryNumber, int ACategoryType,
                                          int AMinRequired)
{
    TProductsCategoryXtabFX q(AState);
    if (ExistsCategory(AProductNumber, ACategoryNumber, ACategoryType, AState)) {
        // Keys before Edit find the row, and the minimum after Edit is the new value. Setting the
        // minimum earlier would make it part of the search.
        SetProductCategoryCriteria(q, AProductNumber, ACategoryNumber, ACategoryType);
        q.Edit();
        q.Properties().SetMinRequired(AMinRequired);
    } else {
        q.Insert();
        // Here the keys follow Insert, the reverse of the branch above, as they are values of the
        // new row.
        SetProductCategoryCriteria(q, AProductNumber, ACategoryNumber, ACategoryType);
        q.Properties().SetMinRequired(AMinRequired);
    }
    q.ExecSQL();
}

// Removes the requirement of this type only; the same category under another type stays.
void TProductsCategoryXtabFX::DeleteCategory(TDbState* AState, int AProductNumber, int ACategoryNumber,
                                             int ACategoryType)
{
    TProductsCategoryXtabFX q(AState);
    SetProductCategoryCriteria(q, AProductNumber, ACategoryNumber, ACategoryType);
    q.Delete();
    q.ExecSQL();
}

// Compares the type too, so a category stored under type 1 is not found when asked for under type
// 2.
bool TProductsCategoryXtabFX::ExistsCategory(int AProductNumber, int ACategoryNumber, int ACategoryType,
                                             TDbState* AState)
{
    TProductsCategoryXtabFX q(AState);
    SetProductCategoryCriteria(q, AProductNumber, ACategoryNumber, ACategoryType);
    q.Open();
    return !q.IsEmpty();
}

// Returns 0 both when the category is not required and when its minimum is empty, so 0 does not
// tell whether a row exists.
int TProductsCategoryXtabFX::GetMinRequired(TDbState* AState, int AProductNumber, int ACategoryNumber)
{
    return FirstValue(AState, kMinRequired, Params2(pProduct, AProductNumber, pCategory, ACategoryNumber)).toInt();
}

// Reads the required numbers into a set first and then goes once over the items, so no query is
// run per item. Each item must carry its category number in Qt::UserRole.
void TProductsCategoryXtabFX::LoadSelectedCategories(int AProductNumber, QStandardItemModel& AItems, int ACategoryType)
{
    TProductsCategoryXtabFX q;
    q.Properties().SetFK_ProductNumber(AProductNumber);
    q.Properties().SetCategoryType(ACategoryType);
    q.Open();
    QSet<int> required;
    for (q.First(); !q.Eof(); q.Next())
        required.insert(q.Properties().FK_CategoryNumber());
    // Only the first column of the top level is visited. Items whose number is not in the set are
    // unchecked, so marks left from another product do not remain.
    for (int row = 0; row < AItems.rowCount(); ++row) {
        QStandardItem* item = AItems.item(row);
        if (item)
            item->setCheckState(required.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Makes the stored rows follow the Selected column, row by row in AState, and leaves the dataset's
// cursor at the end. Categories that are not in the dataset keep their rows.
void TProductsCategoryXtabFX::SaveSelectedCategories(TDbState* AState, int AProductNumber, TDataSet& ADataset)
{
    for (ADataset.First(); !ADataset.Eof(); ADataset.Next()) {
        const int category = ADataset.FieldByName(QStringLiteral("CategoryNumber")).toInt();
        const int type = ADataset.FieldByName(QStringLiteral("Type")).toInt();
        // A selected row is written with minimum 0, also when it was already stored. Deleting one
        // that was never stored changes nothing.
        if (ADataset.FieldByName(QStringLiteral("Selected")).toBool())
            AddCategory(AState, AProductNumber, category, type, 0);
        else
            DeleteCategory(AState, AProductNumber, category, type);
    }
}

// An unknown product number gives an empty name; products marked as deleted are still found.
QString TProductsCategoryXtabFX::GetProductName(int AProductNumber)
{
    TSqlParams params;
    params.Set(pProduct, AProductNumber);
    return FirstValue(nullptr, kProductName, params).toString();
}

void TProductsCategoryXtabFX::SelectForCoursePlan()
{
    SetCustom(*this, kCoursePlan);
}

// Offers the roles an instructor could take in this product, while SelectCustomerCategoryRole
// lists those a customer already has.
void TProductsCategoryXtabFX::SelectForCustomerInstructorRole(int AProductNumber)
{
    SetCustom(*this, kCustomerInstructorRole);
    Params().Set(pProduct, AProductNumber);
}

void TProductsCategoryXtabFX::SelectForProductRequiredCategories(int AProductNumber)
{
    Q_UNUSED(AProductNumber) // every instructor category, whatever the product
    SetCustom(*this, kRequiredCategories);
}

void TProductsCategoryXtabFX::SelectForOnlineCategories(int AProductNumber)
{
    // The product has no influence on this list, just as in SelectForProductRequiredCategories.
    Q_UNUSED(AProductNumber)
    SetCustom(*this, kOnlineCategories);
}

// ---------------------------------------------------------------- customers' prices of products

TCustomerProductPriceFX::TCustomerProductPriceFX(TDbState* AState)
    : TBaseCustomerProductPriceFX(AState, QStringLiteral("TCustomerProductPriceFX"))
{
}

// Inserts or replaces the customer's price, so after the call there is a row for the pair holding
// AProductPrice.
void TCustomerProductPriceFX::Add(TDbState* AState, int ACustomerNumber, int AProductNumber,
                                  const TCurrency& AProductPrice)
{
    TCustomerProductPriceFX q(AState);
    if (Exists(AState, ACustomerNumber, AProductNumber)) {
        SetPriceCriteria(q, ACustomerNumber, AProductNumber);
        q.Edit();
    } else {
        q.Insert();
        SetPriceCriteria(q, ACustomerNumber, AProductNumber);
    }
    // Stands after both branches because the price is a new value in either case; set before Edit
    // it would help to select the row.
    q.Properties().SetProductPrice(AProductPrice);
    q.ExecSQL();
}

// Tells whether a price row exists, whatever its amount, so a price of 0 counts as existing.
bool TCustomerProductPriceFX::Exists(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    TCustomerProductPriceFX q(AState);
    SetPriceCriteria(q, ACustomerNumber, AProductNumber);
    q.Open();
    return !q.IsEmpty();
}

// Without a row it returns a default TCurrency. A caller who must know whether the customer has an
// own price should ask Exists.
TCurrency TCustomerProductPriceFX::GetCustomerProductPrice(int ACustomerNumber, int AProductNumber)
{
    TCustomerProductPriceFX q;
    SetPriceCriteria(q, ACustomerNumber, AProductNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : q.Properties().ProductPrice();
}

// Deletes only the customer's own price; the product and the prices of other customers are not
// touched.
void TCustomerProductPriceFX::Remove(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    TCustomerProductPriceFX q(AState);
    SetPriceCriteria(q, ACustomerNumber, AProductNumber);
    q.Delete();
    q.ExecSQL();
}

// Passes the call on unchanged, so order, separator and the treatment of deleted entries are
// decided in GetSelectedCategoryNamesForCustomer.
QString TCustomerProductsCategoryMX::GetSelectedCategoryNames(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    return TCustomerProductCatGroupXtabFX::GetSelectedCategoryNamesForCustomer(AState, ACustomerNumber, AProductNumber);
}

} // namespace vendrix
