#pragma once
// The product search window: My Search over the product name, pension type,
// product type and sub-type and packet name, one product kind (overnight or day
// product) always chosen, which products besides those still sold to include,
// the recently used products with their dates as tiles, and the recalculation
// of the prices of every stay still to arrive (Recalculate, behind the bulk
// price right and a question). A search opens the result window it owns; while
// that is open the criteria it refreshes with stay as they were searched.

#include "products/ProductMX.h"
#include "search/SearchProductXX.h"
#include "search/ui/BaseSearchCriteriaForm.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QListWidget;
class QRadioButton;

namespace vendrix {

class TformSearchResultProduct;

class TfrmSearchCriteriaProduct : public TformBaseSearchCriteria {
    Q_OBJECT
public:
    // Names and numbers of the chosen products, "," between them.
    using TOpenMultiSelEvent = std::function<void(const QString& ANames, const QString& ANumbers)>;

    TfrmSearchCriteriaProduct(QWidget* AOwner,
                              const QString& APropSaverName = QStringLiteral("TformSearchResultProduct"),
                              bool ASpecOwner = true);
    ~TfrmSearchCriteriaProduct() override;

    // The product criteria window AOwner owns, brought to the front; none when there is none.
    static TfrmSearchCriteriaProduct* FocusExisting(QObject* AOwner);

    TSearchProductXX* ProductXX() const { return FProductXX.get(); }
    TSearchCriteriaProductIncludes ProductIncludes() const;
    void SetProductIncludes(TSearchCriteriaProductIncludes AValue);
    // Shows "Onl. Priority" only while set.
    void SetOnlinePriorityEvent(std::function<void(TfrmSearchCriteriaProduct*)> AEvent);

    TOpenMultiSelEvent OpenMultiSelEvent;

    TSlideToggle* cbProductName() const { return FProductName; }
    TSlideToggle* cbOvernightProduct() const { return FOvernight; }
    TSlideToggle* cbDayProduct() const { return FDayProduct; }
    TSlideToggle* IncludeToggle(TSearchCriteriaProductInclude AInclude) const { return FIncludes[AInclude]; }
    QPushButton* sbRecalcProducts() const { return FRecalc; }
    QPushButton* sbOnlinePriority() const { return FOnlinePriority; }
    // The result window of the last search; none while none is open.
    TformSearchResultProduct* ResultForm() const;

    // "Recalculate": the question, then the run in a unit of its own; false when
    // not run (no right, or not Yes).
    bool actRecalcProductsExecute();
    // The criteria as the window states them (unchanged while a result is open).
    void FillCriteria(TBaseCriteria* ACriteria) override;
    void ClearCriteria() override;

protected:
    QString ObjectName() const override;
    QString RecentLabelText(int ATag) const override;
    void RecentObjectSelected() override;
    void RetranslateTexts() override;
    void SetFormComponents() override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void ShowResult(const QDateTime& ATimeSpent);
    void KindToggled(TSlideToggle* AToggle);
    void UpdateRecalcButton();

    std::unique_ptr<TSearchProductXX> FProductXX;
    TSlideToggle* FProductName = nullptr;
    TSlideToggle* FOvernight = nullptr;
    TSlideToggle* FDayProduct = nullptr;
    TSlideToggle* FIncludes[4] = {};
    TSlideToggle* FPensionType = nullptr;
    TSlideToggle* FProductType = nullptr;
    TSlideToggle* FProductSubType = nullptr;
    TSlideToggle* FPacketName = nullptr;
    QLineEdit* FClassicName = nullptr;
    QButtonGroup* FClassicKind = nullptr;
    QListWidget* FClassicIncludes = nullptr;
    QPushButton* FRecalc = nullptr;
    QPushButton* FOnlinePriority = nullptr;
    std::function<void(TfrmSearchCriteriaProduct*)> FOnlinePriorityEvent;
    bool FShown = false;
};

} // namespace vendrix
