#pragma once
// The order book frame: a customer's order book rows of one year in a read-only
// grid, with a footer of sums, rows groupable by a column (the header's context
// menu) with the sums on each group row, rows of disabled segments drawn grey and
// the code columns shown as their texts. The rows come from its presenter
// (TOrdreBookRows), given by SetXX; the customer card fills it by
// GetOrdreBookData.

#include "customers/orderbook/OrdreBookRows.h"

#include <QWidget>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace vendrix {

class TFrameOrdreBook : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOrdreBook(QWidget* AOwner = nullptr);
    ~TFrameOrdreBook() override;

    // Takes the presenter (the frame keeps it) and shows its rows.
    void SetXX(TOrdreBookRows* AValue);
    TOrdreBookRows* XX() const { return FRows.get(); }

    // Reads and shows the customer's rows of the year with the filter.
    void GetOrdreBookData(int ACustomerNumber, const QString& AYear, const TOrderBookFilterRec& AFilter);
    // The same for a window that knows the frame only by its registered name: the
    // filter's fields one by one.
    Q_INVOKABLE void ShowOrderBook(int ACustomerNumber, const QString& AYear, const QString& AReservationStatuses,
                                   bool ACorrection, bool AUseSegments, bool ADisabledSegments, const QString& AHotels);
    // Groups the rows by a column (-1: no groups).
    void GroupBy(int AColumn);

    // Opens the reservation of a "Ref. No." cell in the reception. Not bound to
    // the grid's double click.
    void cxGrid1DBTableView1CellDblClick(int ARow, int AColumn);

    QTreeWidget* cxGrid1;
    QTreeWidget* cxGridFooter;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Fill();
    void HeaderMenu(const QPoint& APos);
    void ShowRow(QTreeWidgetItem* AItem, int ARow);
    std::unique_ptr<TOrdreBookRows> FRows;
};

} // namespace vendrix
