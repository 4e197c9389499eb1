#pragma once
// The result window of a telephone directory or hostel-member search: the list of
// what the outside source found, the kind of the customer to make and the making
// of it through the customer card ("&New" from the search's words, "C&reate",
// a double click or Enter from the chosen row).

#include "customers/lookup/DirectoryResult.h"
#include "customers/lookup/HostelSearch.h"
#include "forms/FormOrvanta.h"

#include <optional>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TFormEniroSearchResult : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormEniroSearchResult(QWidget* AOwner = nullptr);

    // ctDummy and the current kind are ignored; otherwise the box selects it.
    void SetCustomerType(TChosenType AType);
    TChosenType CustomerType() const { return fCustomerType; }
    int CustomerNumber() const { return fCustomerNumber; }

    // Denmark ("dk") or Sweden ("se"), Norway, and the hostel members (with the
    // directories when none is found and the search allows it).
    void LoadIntouchItems(const TEniroSearch& AEniroSearch, const QString& ACountryCode, bool ADoAnotherPass);
    void LoadEniroItemsN(const TEniroSearch& AEniroSearch);
    void LoadHostelItems(const THostelSearch& AHostelSearch);
    // The rows shown, in their order.
    const QList<TLookupRow>& Rows() const { return FRows; }
    void SetRows(const QList<TLookupRow>& ARows);

    // Makes the customer: from the focused row, or from the search's words with
    // AFromSearch or without rows; closes with OK after a saved card.
    void CreateCustomer(bool AFromSearch);

    // The column customising window over the grid (the grid's "Customize...").
    void CustomizeColumns();
    // The columns it offers: all but the hostel columns outside hostel mode.
    QList<int> CustomizableColumns() const;

    QTableWidget* Grid() const { return FGrid; }
    QMenu* pmGrid() const { return FPopup; }
    QComboBox* cbCustomerType() const { return FType; }
    QPushButton* btnClose() const { return FClose; }
    QPushButton* btnNew() const { return FNew; }
    QPushButton* btnCreate() const { return FCreate; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void AddRows(const QList<TLookupRow>& ARows, bool ATypeUndefined);
    void ShowRows();

    TChosenType fCustomerType = ctDummy;
    int fCustomerNumber = 0;
    std::optional<TEniroSearch> fEniroSearch;
    std::optional<THostelSearch> fHostelSearch;
    QList<TLookupRow> FRows;
    QTableWidget* FGrid;
    QMenu* FPopup;
    QComboBox* FType;
    QPushButton* FClose;
    QPushButton* FNew;
    QPushButton* FCreate;
};

// The directory search's window: the hotel's directories in its country's order,
// maximised and modal; mrOk with the customer made in ASearch.
int ShowEniroSearchResult(TEniroSearch& ASearch, QWidget* AOwnerForm);
// The hostel-member search's window; mrOk with the customer in ACustomerNumber.
int ShowHostelSearchResult(const THostelSearch& ASearch, QWidget* AOwnerForm, int& ACustomerNumber);

} // namespace vendrix
