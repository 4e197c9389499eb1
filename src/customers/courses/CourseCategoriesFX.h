#pragma once
// Categories of course products and of customers per product: the categories a
// product requires (per kind, with a minimum), the categories a customer holds for
// a product (those of instructor groups are the customer's instructor roles; one
// marker row says the certificate was passed and printed), and the customer's own
// price of a product.

#include "core/Currency.h"
#include "customers/categories/CategoryGroupTL.h"
#include "schema/fx/BaseCustomerProductCatGroupXtabFX.h"
#include "schema/fx/BaseCustomerProductPriceFX.h"
#include "schema/fx/BaseProductsCategoryXtabFX.h"

class QStandardItemModel;

namespace vendrix {

class TDataSet;

class TCustomerProductCatGroupXtabFX : public TBaseCustomerProductCatGroupXtabFX {
public:
    explicit TCustomerProductCatGroupXtabFX(TDbState* AState = nullptr);

    // Unless the row exists; the kind and document stay empty.
    static void Add(TDbState* AState, int ACustomerNumber, int AProductNumber, int ACategoryGroupNumber,
                    int ACategoryNumber);
    // Read on AState when given, else on the default state.
    static bool Exists(int ACustomerNumber, int AProductNumber, int ACategoryGroupNumber, int ACategoryNumber,
                       TDbState* AState = nullptr);
    static void Remove(TDbState* AState, int ACustomerNumber, int AProductNumber, int ACategoryGroupNumber,
                       int ACategoryNumber);
    // The marker row (group, category and kind -1) of a passed and printed certificate.
    static bool ExistsPassedAndPrintedProduct(int ACustomerNumber, int AProductNumber);
    // A row of group number 4 for the customer and product.
    static bool IsCustomerFirstInstructor(int ACustomerNumber, int AProductNumber);
    // The kind of the group of the customer's first row for the product; unknown without one.
    static TCategoryGroupType GetCustomerProductQualification(int ACustomerNumber, int AProductNumber);
    // The texts of the customer's categories for the product whose category and
    // group are not deleted, joined by ";"; empty for none.
    static QString GetSelectedCategoryNamesForCustomer(TDbState* AState, int ACustomerNumber, int AProductNumber);

    // Selected, GroupNumber, CategoryNumber, Text, MinRequired of the customer's
    // categories for the product.
    void SelectCustomerCategoryRole(int ACustomerNumber, int AProductNumber);
    // The instructors of a course product; an entered text other than empty or "*"
    // keeps those whose first name (AFirstName) or last name starts with it.
    void SelectForInstructorList(int AProductNumber, const QString& AEnteredText, bool ASearchFirstname);
    // The customer's course products with pass and own price (-1 without one).
    void SelectProducts(int ACustomerNumber);
    // The guests not marked as deleted.
    void SelectWithCustomers();
};

class TProductsCategoryXtabFX : public TBaseProductsCategoryXtabFX {
public:
    explicit TProductsCategoryXtabFX(TDbState* AState = nullptr);

    // An existing row gets the new minimum; otherwise the row is inserted.
    static void AddCategory(TDbState* AState, int AProductNumber, int ACategoryNumber, int ACategoryType,
                            int AMinRequired);
    static void DeleteCategory(TDbState* AState, int AProductNumber, int ACategoryNumber, int ACategoryType);
    static bool ExistsCategory(int AProductNumber, int ACategoryNumber, int ACategoryType, TDbState* AState = nullptr);
    // The minimum of the first row of the product and category, whatever its kind; 0 without one.
    static int GetMinRequired(TDbState* AState, int AProductNumber, int ACategoryNumber);
    // Checks each item of a check list (its Qt::UserRole the category number) that
    // the product requires in the kind, and unchecks the others.
    static void LoadSelectedCategories(int AProductNumber, QStandardItemModel& AItems, int ACategoryType);
    // For each row (Selected, CategoryNumber, Type): a selected one is added with
    // minimum 0, another deleted.
    static void SaveSelectedCategories(TDbState* AState, int AProductNumber, TDataSet& ADataset);

    // The course product's name; empty for an unknown product.
    static QString GetProductName(int AProductNumber);

    void SelectForCoursePlan();
    void SelectForCustomerInstructorRole(int AProductNumber);
    void SelectForProductRequiredCategories(int AProductNumber);
    void SelectForOnlineCategories(int AProductNumber);
};

class TCustomerProductPriceFX : public TBaseCustomerProductPriceFX {
public:
    explicit TCustomerProductPriceFX(TDbState* AState = nullptr);

    static void Add(TDbState* AState, int ACustomerNumber, int AProductNumber, const TCurrency& AProductPrice);
    static bool Exists(TDbState* AState, int ACustomerNumber, int AProductNumber);
    // 0 without a row.
    static TCurrency GetCustomerProductPrice(int ACustomerNumber, int AProductNumber);
    static void Remove(TDbState* AState, int ACustomerNumber, int AProductNumber);
};

namespace TCustomerProductsCategoryMX {
QString GetSelectedCategoryNames(TDbState* AState, int ACustomerNumber, int AProductNumber);
} // namespace TCustomerProductsCategoryMX

} // namespace vendrix
