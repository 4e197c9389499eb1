#pragma once
// The rows of the order book frame without its widgets: the columns with their
// captions, hints and header colours, the texts the code columns show (ware-group
// type, reservation status, MIS type), the rows of disabled segments drawn grey,
// the sums of the footer and of the groups when the rows are grouped by a column.
// The rows are a customer's order book rows of one year (the detail view of
// TCustomerOrderBookFX) with its bonus rows.

#include "customers/orderbook/CustomerOrderBookFX.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vendrix {

class TOrdreBookRows {
public:
    // The header colour groups.
    enum TColumnGroup { cgDefault, cgRooms, cgDaymeetings, cgHalls, cgRestaurant, cgOther, cgReservation, cgOrigin };
    struct TColumn {
        QString Caption;
        QString Field;
        QString Hint;
        TColumnGroup Group = cgDefault;
        bool Visible = true;
    };
    struct TGroup {
        QString Text;
        bool Disabled = false;
        QList<int> Rows;
    };

    // The disabled segments are those marked as deleted; "Segment" shows only
    // when the card forces segments (hsForceOnSegment).
    TOrdreBookRows();
    // Empty rows, the given disabled segments and the "Segment" column as asked.
    TOrdreBookRows(const QStringList& ADisabledSegments, bool AShowSegment);
    ~TOrdreBookRows();

    // Reads the customer's rows of the year (text, e.g. "2024") with the filter;
    // the columns get hidden ones for the fields the designed columns do not show.
    void GetOrdreBookData(int ACustomerNumber, const QString& AYear, const TOrderBookFilterRec& AFilter);
    TCustomerOrderBookFX& Query() { return *FQuery; }

    const QList<TColumn>& Columns() const { return FColumns; }
    int ColumnOfField(const QString& AField) const;
    static QColor HeaderColor(TColumnGroup AGroup);
    static QColor HeaderTextColor(TColumnGroup AGroup);
    // Whether a column holds a figure the footer and the groups sum.
    bool IsFigure(int AColumn) const;

    int RowCount() const { return int(FRows.size()); }
    QVariant Value(int ARow, int AColumn) const;
    // The cell as shown: code columns as their texts, figures as numbers, yes/no
    // columns empty (drawn as check boxes).
    QString Text(int ARow, int AColumn) const;
    // The row belongs to a disabled segment and is drawn grey.
    bool Grey(int ARow) const;
    // The sum of a figure column over all rows, or over the rows given.
    QString Sum(int AColumn) const;
    QString Sum(int AColumn, const QList<int>& ARows) const;

    // The rows grouped by a column (-1: not grouped, one group of all rows), in
    // the order the groups' first rows come.
    void SetGroupColumn(int AColumn) { FGroupColumn = AColumn; }
    int GroupColumn() const { return FGroupColumn; }
    QList<TGroup> Groups() const;

    // The reservation a double click on a cell opens: the row's reference when
    // the cell lies in the "Ref. No." column; 0 otherwise.
    int ReservationToOpen(int ARow, int AColumn) const;

    const QStringList& DisabledSegments() const { return FDisabledSegments; }
    bool ShowSegment() const { return FShowSegment; }

    static QString WareGroupText(const QVariant& AValue);
    static QString StatusText(const QVariant& AValue);
    static QString MisTypeText(const QVariant& AValue);

private:
    void DesignColumns();
    QString CodeText(int AColumn, const QVariant& AValue) const;

    std::unique_ptr<TCustomerOrderBookFX> FQuery;
    QStringList FDisabledSegments;
    bool FShowSegment = false;
    QList<TColumn> FColumns;
    int FDesignedColumns = 0;
    QStringList FFields;
    std::vector<QVariantList> FRows;
    int FGroupColumn = -1;
};

} // namespace vendrix
