#pragma once
// The till's shared lists, one set per process: the ware buttons of one ware group
// and all wares sold at the login department, wares per kitchen note, the discount
// set-ups by customer category and by the customer of a folio, and a guest's
// city-tax lines. Each list is made or opened only when first read.

#include <memory>

namespace vendrix {

class TTransactionFX;
class TWareCategoryDiscountXTabFX;
class TWareFX;

class TVendrixDataModule {
public:
    TVendrixDataModule();
    ~TVendrixDataModule();
    TVendrixDataModule(const TVendrixDataModule&) = delete;
    TVendrixDataModule& operator=(const TVendrixDataModule&) = delete;

    // The process's module.
    static TVendrixDataModule& Shared();

    // The wares of one group at the department; opened when closed.
    TWareFX& MainWareList();
    // Every ware sold at the department; opened only once a department is set,
    // so it may come back closed.
    TWareFX& DepartmentWareList();
    // Wares counted per kitchen note; opened when closed.
    TWareFX& WareCountGroupByKitchenNote();
    // Prepared on first use; the caller sets the parameters and opens them.
    TWareCategoryDiscountXTabFX& WareDiscountSetup();
    TWareCategoryDiscountXTabFX& FolioCustomerDiscountSetup();
    TTransactionFX& CityTaxContent();
    // The rows of the customer-category discount table, counted once.
    int DiscountCount();

    // Re-targets the lists at a ware group (above 0) and a department; unchanged
    // values close nothing. The lists open again at their next read.
    void InitWareList(int AWaregroupId, int ADepartmentId);

private:
    std::unique_ptr<TWareFX> FMainWareList;
    std::unique_ptr<TWareFX> FDepartmentWareList;
    std::unique_ptr<TWareFX> FWareCountGroupByKitchenNote;
    std::unique_ptr<TWareCategoryDiscountXTabFX> FWareDiscountSetup;
    std::unique_ptr<TWareCategoryDiscountXTabFX> FFolioCustomerDiscountSetup;
    std::unique_ptr<TTransactionFX> FCityTaxContent;
    int FDiscountCount = -1;
};

} // namespace vendrix
