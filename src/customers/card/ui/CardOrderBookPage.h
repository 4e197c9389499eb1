#pragma once
// The card's "O&rderbook" page: the customer's turnover and volumes per year over
// ten years (the system date's year less 7 to plus 2) in the total grid, summed
// from the order book dataset (TOrdreBookValue) one year at a time, averaged and
// rounded to whole numbers; and the detail view, the registered order book frame
// ("TFrameOrdreBook") placed on the page, filled with the rows of the year
// selected in the total grid. Nothing is read before the page is first shown, and
// nothing for a customer not yet stored.

#include "customers/OrdreBookValueFX.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QDate;
class QToolButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace vendrix {

class TKunde;

class TCardOrderBookPage : public QObject {
public:
    enum TOrderBookView { obvYear, obvDetail };
    static constexpr int kYears = 10;

    explicit TCardOrderBookPage(TKunde& ACard);
    ~TCardOrderBookPage() override;

    // Writes the ten year labels into column 0 of the total grid.
    void FillOrdreBookYearOnTotalGrid();
    // Reads the ten years into the total grid, then averages and rounds it.
    void MadeOrderBookYear();
    // Shows the view the selector names.
    void ComboBoxOrderBookViewChange();
    // "Upd. Orderbook": the customer's order book rebuilt from ADay (null: all of
    // it) by the procedure in a short unit of its own, then the year view read
    // again. Nothing for a customer not yet stored.
    void UpdateOrderBook(const QDate& ADay);
    // The menu's dated items name their days as they open.
    void UpdateOrderBookPopupMenuPopup();
    // The filter of the detail view, from the card's status filter, corrections
    // and disabled-segments flags, the segment setting and the chosen hotel.
    TOrderBookFilterRec OrderBookFilter() const;

    // Deactivate: a customer with order book rows is asked whether its turnover
    // goes to another customer, chosen in the customer search; the save of the
    // deactivated customer moves it (and logs it on both) in its unit of work.
    void TransferTurnOver();
    // The customer the next save moves the turnover to; 0: none.
    int TurnOverTarget() const { return FTurnOverTarget; }

    TOrdreBookValue* OrdreBookValue() const { return FOrdreBookValue.get(); }
    QWidget* FrameOrdreBook() const { return fFrameOrdreBook; }

    QComboBox* ComboBoxOrderBookView;
    QToolButton* cxBtnUpdateOrderBook;
    QAction* Normal1;
    QAction* Fromdate1;
    QAction* Fromdate2;
    QTableWidget* XStringGridTotalOrdreBook;

    // Filter positions: bit p selects the reservation status p - 1.
    quint16 FOrderBookReservationStatusFilter = 0;
    bool fOrderBookCorrectionFilter = false;
    bool fOrderBookIncDisabledSegments = false;

private:
    void Load();
    QDate FFromDate;
    void ShowDetail();
    bool BonusColumn() const;

    int FTurnOverTarget = 0;
    TKunde& FCard;
    QStackedWidget* FViews = nullptr;
    QPointer<QWidget> fFrameOrdreBook;
    std::unique_ptr<TOrdreBookValue> FOrdreBookValue;
};

} // namespace vendrix
