#pragma once
// The card's "O&rderbook" page: the customer's turnover and volumes per year over
// ten years (the system date's year less 7 to plus 2), summed from the order book
// dataset (TOrdreBookValue) one year at a time, averaged and rounded to whole
// numbers: the total grid ("Total all segments") and one page per segment met in
// the rows (hidden for a segment no longer listed). The month view drills one
// year of the grid shown down to its months, again per segment; the detail view
// is the registered order book frame ("TFrameOrdreBook") with the rows of the year
// selected in the total grid. "Filter" sets the reservation statuses, corrections
// and disabled segments read; another hotel chosen on the card reads both views
// again. Nothing is read before the page is first shown, and nothing for a
// customer not yet stored.

#include "core/Currency.h"
#include "customers/orderbook/OrdreBookValueFX.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDate;
class QLabel;
class QToolButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace vendrix {

class TKunde;

// The seven captions over the grid's column groups ("Rooms" .. "Bonus") on a strip
// above the grid, laid over the columns each covers as they scroll and change width.
class TOrderBookHeaderPanels : public QObject {
    Q_OBJECT
public:
    TOrderBookHeaderPanels(QWidget* AParent, QTableWidget* AGrid, bool AMonth);
    void AlignOrderBookHeaderPanels();
    QWidget* Strip() const { return FStrip; }
    QLabel* Panel(int AIndex) const { return FPanels[size_t(AIndex)]; }

private:
    QWidget* FStrip;
    QTableWidget* FGrid;
    std::array<QLabel*, 7> FPanels{};
};

class TCardOrderBookPage : public QObject {
public:
    enum TOrderBookView { obvYear, obvMonth, obvDetail };
    static constexpr int kYears = 10;
    static constexpr int kMonthRows = 13;

    explicit TCardOrderBookPage(TKunde& ACard);
    ~TCardOrderBookPage() override;

    // Writes the ten year labels into column 0 of the total grid.
    void FillOrdreBookYearOnTotalGrid();
    // Reads the ten years into the total grid and the segment pages, then
    // averages and rounds every grid.
    void MadeOrderBookYear();
    // The years read again once the page was built (the bonus points changed).
    void FillOrdreBookTotalGrid();
    // The month view of AYear for ASegment (0: every segment): the all-segments
    // month grid first, then one per segment met. False when nothing was drilled.
    bool MadeOrderBookMonth(int ASegment, int AYear);
    // The drill-down from a year grid at its current row.
    bool XStringGridTotalOrdreBookDblClick(QTableWidget* AGrid);
    void DestroyPageControlOrderbookPerMonth();
    // Shows the view the selector names; a year grid as ASender (its double
    // click) turns the year view into the month view.
    void ComboBoxOrderBookViewChange(QTableWidget* ASender = nullptr);
    // "Filter": the registered status filter dialog over the button; OK reads the
    // views again with its values.
    void cxBtnOrdrebookFilterClick();
    // "?": the order book definitions in the user's language in the viewer.
    void cxBtnOrderbookHelpClick();
    // The help file of a two-letter language code under AFolder; empty for any
    // other code.
    static QString HelpFileName(const QString& AFolder, const QString& ALanguageCode);
    // Another hotel chosen on the card: both views read again (the month view
    // for the same year and segment).
    void HotelChanged();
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

    // The quotient to four decimals, a half to the even neighbour; 0 for a divisor of 0.
    static TCurrency AverageHalfEven(const TCurrency& ATurnover, const TCurrency& ACount);

    TOrdreBookValue* OrdreBookValue() const { return FOrdreBookValue.get(); }
    QWidget* FrameOrdreBook() const { return fFrameOrdreBook; }

    QComboBox* ComboBoxOrderBookView;
    QToolButton* cxBtnUpdateOrderBook;
    QToolButton* cxBtnOrdrebookFilter;
    QToolButton* cxBtnOrderbookHelp;
    QAction* Normal1;
    QAction* Fromdate1;
    QAction* Fromdate2;
    QTabWidget* PageControlOrdreBook;
    QWidget* TabSheetTotalFiveYears;
    QTableWidget* XStringGridTotalOrdreBook;
    TOrderBookHeaderPanels* FHeaderPanels;
    // The segment pages of the year view, in the order of ArrayOfSegmentNumber.
    std::vector<QTableWidget*> OrdreBookYearArrayOfStringGrids;
    QList<int> ArrayOfSegmentNumber;
    // The month view while it exists: index 0 the all-segments grid.
    QPointer<QTabWidget> PageControlOrderBookPerMonth;
    std::vector<QTableWidget*> OrdreBookMonthArrayOfStringGrids;

    // Filter positions: bit p selects the reservation status p - 1.
    quint16 FOrderBookReservationStatusFilter = 0;
    bool fOrderBookCorrectionFilter = false;
    bool fOrderBookIncDisabledSegments = false;

private:
    using TRowSums = std::array<TCurrency, 19>;
    void Load();
    void ReadYear(int AYear, int ASegment, const std::function<void(TOrdreBookValue&)>& ARow);
    void AddRow(TRowSums& ASums, TOrdreBookValue& AValue) const;
    void WriteSums(QTableWidget* AGrid, const std::vector<TRowSums>& ARows, int AFirstRow) const;
    QTableWidget* MakeGrid(QWidget* AParent, int ARows, bool AMonth) const;
    QWidget* MakeSegmentPage(QTabWidget* APages, int ASegment, bool AMonth, QTableWidget*& AGrid);
    // The index among AGrids and ASums of ASegment's grid; a segment met first gets
    // its page, grid and sums.
    size_t SegmentAt(QList<int>& AMet, int ASegment, QTabWidget* APages, bool AMonth,
                     std::vector<QTableWidget*>& AGrids, std::vector<std::vector<TRowSums>>& ASums);
    void FreeOrdreBookYearArrayOfTabs();
    void ShowDetail();
    bool BonusColumn() const;
    quint16 DefaultStatusFilter() const;

    QDate FFromDate;
    int FMonthYear = 0;
    int FMonthSegment = 0;
    int FTurnOverTarget = 0;
    TKunde& FCard;
    QStackedWidget* FViews = nullptr;
    QPointer<QWidget> fFrameOrdreBook;
    std::unique_ptr<TOrdreBookValue> FOrdreBookValue;
};

} // namespace vendrix
