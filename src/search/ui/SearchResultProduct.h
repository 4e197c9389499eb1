#pragma once
// The result grid of a product search: the product columns (the hotel's name only
// in a chain booked centrally, cotMPMS), "Show deleted" that includes expired
// products at the next refresh, "Online priority", and several rows chosen at
// once whose names and numbers go out as lists.

#include "search/SearchProductXX.h"
#include "search/ui/BaseSearchResultForm.h"

#include <functional>

class QCheckBox;
class QPushButton;

namespace vendrix {

class TformSearchResultProduct : public TfrmBaseSearchResult {
    Q_OBJECT
public:
    explicit TformSearchResultProduct(QWidget* AOwner = nullptr);

    void SetXX(TBaseXX* AValue) override;
    // Several chosen rows: their names and numbers, "," between them.
    std::function<void(const QString& ANames, const QString& ANumbers)> OpenMultiSelEvent;
    void OpenFocusedObject() override;
    // The selected rows' names and numbers as the event gets them.
    void SelectedLists(QString& ANames, QString& ANumbers) const;

    QCheckBox* cxShowDeleted() const { return FShowDeleted; }
    QPushButton* cxButtonOnlinePriority() const { return FOnlinePriority; }

protected:
    TDataSet* ResultDataSet() const override;
    void SetupColumns(bool AKeepLayout) override;
    void ScreenBinder() override;
    void changeEvent(QEvent* AEvent) override;

private:
    TSearchProductXX* ProductXX() const;

    QCheckBox* FShowDeleted = nullptr;
    QPushButton* FOnlinePriority = nullptr;
};

} // namespace vendrix
