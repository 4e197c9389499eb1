#pragma once
// The accounts a user ticks in the account selection dialog, without its widgets:
// the active accounts of some types in account number order, each ticked or not,
// the columns the list takes (one per 23 accounts begun) and its width, and the
// ticked accounts as a comma list that the caller hands in and reads back.

#include "folio/store/AccountKL.h"

#include <QString>
#include <vector>

namespace vendrix {

class TDbState;

class TAccountSelection {
public:
    static constexpr int RowsPerColumn = 23;
    static constexpr int ColumnWidth = 250;

    struct TItem {
        int AccountNumber = 0;
        QString Text; // "number text"
        bool Checked = false;
    };

    // Reads the active accounts of the types (every type for the empty set) on
    // AState (the default state without one); nothing is ticked.
    void Load(const TAccountTypes& AAccountTypes, TDbState* AState = nullptr);
    void SetItems(std::vector<TItem> AItems) { FItems = std::move(AItems); }
    const std::vector<TItem>& Items() const { return FItems; }

    // The whole part of count / 23, plus 1; 250 pixels a column.
    static int ColumnsFor(int ACount) { return ACount / RowsPerColumn + 1; }
    int Columns() const { return ColumnsFor(int(FItems.size())); }
    int Width() const { return Columns() * ColumnWidth; }

    void SetChecked(int AIndex, bool AValue);
    void SelectAll();
    void DeselectAll();
    // Ticks the accounts of a comma list and unticks the others; pieces that are
    // no account of the list are passed over.
    void SetCheckedAccountCSV(const QString& ACSV);
    // The ticked account numbers in list order, joined by ",".
    QString CheckedAccountCSV() const;

private:
    std::vector<TItem> FItems;
};

} // namespace vendrix
