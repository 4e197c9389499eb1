#pragma once
// "Open invoices": the till's working list of what may still need a bill, over
// TInvoiceViewXX. The main window opens one at a time, sets the dates, what a
// double click opens (DblClickProcedure) and what "&New Inv." starts
// (OnNewInvoice), and reloads it.

#include "forms/FormOrvanta.h"
#include "receipts/InvoiceViewXX.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace vendrix {

class TRowSetModel;
class TUIsetting;
class TIniText;

class TInvoiceViewForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TInvoiceViewForm(QWidget* AOwner = nullptr);
    ~TInvoiceViewForm() override;

    TInvoiceViewXX& XX() { return FXX; }
    void LoadData();
    // The selected rows (the focused one when none is selected).
    TInvoiceViewXX::TSelection Selection() const;
    TFolioItemArray GetSelectedFolioItemArray() { return FXX.GetSelectedFolioItemArray(Selection()); }
    void PrechargeSelectedReservations();

    std::function<void()> DblClickProcedure;
    std::function<void()> OnNewInvoice;
    int SelectedFolioNumber = -1;
    int SeledtedReferencenumber = -1;
    int SeledtedGuestnumber = -1;
    int SelectedHallNumber = -1;
    int SelectedLineType = 0;
    QDate SelectedDepartureDate;

    QLineEdit* eStatus() const { return FStatus; }
    QTableView* Grid() const { return FGrid; }

    // ---- Settings, hotel box, status picker and the reception (InvoiceViewFormSettings.cpp)
    // The user's saved arrangement, else the built-in one; stored when the window closes.
    void ReadSettings(const TIniText& AIni, const QString& AKey);
    void SaveSettings(TIniText& AIni, const QString& AKey) const;
    void SetFormComponents();
    TUIsetting* Setting() const { return FSetting; }
    QToolButton* sbUntil() const { return FUntil; }
    QToolButton* sbDate() const { return FDate; }
    QToolButton* sbAll() const { return FAll; }
    QToolButton* sbNotes() const { return FNotes; }
    QToolButton* sbHallDatesSwitch() const { return FHallDates; }
    QToolButton* sbTable() const { return FTable; }
    QToolButton* sbSelectStatuses() const { return FSelectStatuses; }
    QComboBox* HotelBox() const { return FHotelBox; }
    // Opens the status picker over the window (its picker is replaceable for the
    // tests: it gets the ticked statuses and answers the chosen ones, or none).
    std::function<std::optional<TReservationStatusSet>(TReservationStatusSet)> PickStatuses;
    void SelectStatusesClick();
    void OpenReservationClick();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void DoubleClick();
    void SaldoNulClick();
    void MarkAllClick();
    void RemoveHouseOwnerClick();
    void ChangeResStatusClick(TReservationStatus AStatus);
    void UpdateButtons();
    int FocusedIndex() const;
    // Settings, hotel box and columns (InvoiceViewFormSettings.cpp).
    void BuildExtras();
    void FillHotelBox();
    void HotelBoxChanged();
    // The grid's rows again, its columns as the user arranged them.
    void ReloadGrid();
    void CaptureColumns();
    void ApplyColumns();
    std::optional<TReservationStatusSet> PickInDialog(TReservationStatusSet AStatuses);

    TInvoiceViewXX FXX;
    std::unique_ptr<TRowSetModel> FModel;
    QLineEdit* FStatus = nullptr;
    QToolButton* FUntil = nullptr;
    QToolButton* FDate = nullptr;
    QToolButton* FAll = nullptr;
    QToolButton* FTable = nullptr;
    QToolButton* FBalance = nullptr;
    QPushButton* FNewInvoice = nullptr;
    QPushButton* FSaldoNul = nullptr;
    QPushButton* FMarkAll = nullptr;
    QTableView* FGrid = nullptr;
    QToolButton* FNotes = nullptr;
    QToolButton* FHallDates = nullptr;
    QToolButton* FSelectStatuses = nullptr;
    QComboBox* FHotelBox = nullptr;
    TUIsetting* FSetting = nullptr;
    // The columns' order (field names) and widths as last arranged.
    QStringList FColumnOrder;
    QHash<QString, int> FColumnWidths;
};

} // namespace vendrix
