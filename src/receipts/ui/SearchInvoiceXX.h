#pragma once
// The invoice search window's controller: it owns the search manager the window
// fills with what the user typed, runs the search and times it, and reads the
// folio and receipt of a result row for whoever opens it. Widget-free, so the
// windows stay a thin layer over it.
//
// It searches the hotels the signed-in user may work in, all of them ticked: an
// empty hotel list would search every hotel of the chain.

#include "receipts/InvoiceMX.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vendrix {

class TRecentlyUsedObjectFX;
class TRowSet;

class TSearchInvoiceXX : public QObject {
    Q_OBJECT
public:
    // ARecentKind: the recently-used list the search belongs to; APropSaverName:
    // the settings name of the result grid's columns.
    TSearchInvoiceXX(QObject* AOwner, const QString& ARecentKind, const QString& APropSaverName);
    ~TSearchInvoiceXX() override;

    TInvoiceMX& MX() { return FMX; }
    TCriteriaInvoice& Criteria() { return FMX.Criteria(); }
    const QString& RecentKind() const { return FRecentKind; }
    const QString& PropSaverName() const { return FPropSaverName; }

    // Runs the search; true when rows were found. The milliseconds it took in
    // ATimeSpentMs.
    bool Search(qint64& ATimeSpentMs);
    // The folio and receipt of result row ARow (0-based); false when there is no
    // such row.
    bool ResultRow(int ARow, int& AFolioNumber, int& APkInvoice, int& AHallLineNumber);

    // The result columns shown besides the folio's own.
    static QString DefaultVisibleFields();

    // Ticks the login's hotels in the criteria, once.
    void TickLoginHotels();
    // The login's hotels the criteria search (HotelNumber, Name, Checked).
    TRowSet& Hotels();

    // The signed-in user's recently opened folios (newest first, one row a folio
    // still stored), read on first use.
    TRecentlyUsedObjectFX* Recent();
    // Reads them again; nothing before Recent.
    void RefreshRecent();

private:
    std::unique_ptr<TRecentlyUsedObjectFX> FRecent;
    std::unique_ptr<TRowSet> FHotels;
    TInvoiceMX FMX;
    QString FRecentKind;
    QString FPropSaverName;
};

} // namespace vendrix
