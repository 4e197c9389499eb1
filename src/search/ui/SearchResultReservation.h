#pragma once
// The result grid of a reservation search: the reservation columns (the CRS and
// loyalty ones only with hsIsBestWestern, the course one only with internal
// course production), status names, the loyalty status, room cells in red and
// locked reservations in pale red, the serial search's own layout, the
// anonymisation box, the key, pay-TV and Roger key actions of the focused row,
// and a Roger key card swiped while the window is active, assigned to the
// focused row's stay (TSearchResultKeyCardHandler).

#include "search/SearchReservationXX.h"
#include "search/SearchResultKeyCardHandler.h"
#include "search/ui/BaseSearchResultForm.h"
#include "search/ui/ReservationKeyMenu.h"
#include "session/Notification.h"

class QAction;
class QLabel;
class QMenu;

namespace vendrix {

class TformSearchResultReservation : public TfrmBaseSearchResult, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TformSearchResultReservation(QWidget* AOwner = nullptr);
    ~TformSearchResultReservation() override;

    QString ClassName() const override { return QStringLiteral("TformSearchResultReservation"); }
    // The card reads: handed to the key-card handler.
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    TSearchResultKeyCardHandler& KeyCardHandler() { return FCardHandler; }
    // The focused row as a key request; none without a row.
    std::optional<TRogerKey> FocusedRogerKey() const;

    QString DisplayText(const TResultColumn& AColumn, const QVariant& AValue) const override;
    QColor CellTextColor(int ARow, const TResultColumn& AColumn) const override;
    // The status column's dot.
    QVariant CellImage(int ARow, const TResultColumn& AColumn) const override;
    // The footer's count of the rows, under the reference numbers.
    QLabel* lblRowCount() const { return FRowCount; }

    // The serial search (result mode 1) groups its rows by serial.
    bool GroupedBySerial() const;
    // The "A" box of the row changed: allowed addresses store the choice and a
    // note in one unit of work; others are unchecked again. False when refused.
    bool AnonymizeChanged(int ARow, bool AChecked);
    // Key cards (0 new, 1 copy), pay-TV and Roger keys of the focused row.
    void MakeRowKey(int AKeyType);
    void PayTVMessage();
    void RemoveKey();
    // "Print tickets": the arrangement tickets of the focused row's guest.
    void PrintTickets();

    QMenu* pmKeyPTV() const { return FKeyMenu->Menu(); }
    QAction* Newkey1() const { return FKeyMenu->NewKey(); }
    QAction* Copyofkey1() const { return FKeyMenu->CopyKey(); }
    QAction* NewPayTVmessage1() const { return FKeyMenu->PayTV(); }
    QAction* RemoveKey1() const { return FKeyMenu->RemoveKey(); }
    QAction* PrintTickets1() const { return FPrintTickets; }

protected:
    TDataSet* ResultDataSet() const override;
    void SetupColumns(bool AKeepLayout) override;
    void AfterLoadSettings() override;
    QString GroupFieldName() const override;
    void RowsShown() override;
    void ScreenBinder() override;
    QString LayoutSection(const QString& AKey) const override;
    void changeEvent(QEvent* AEvent) override;

private:
    TSearchReservationXX* ResXX() const;
    int ResultMode() const;
    QVariant RowValue(int ARow, const QString& AFieldName) const;

    TReservationKeyMenu* FKeyMenu = nullptr;
    QAction* FPrintTickets = nullptr;
    QLabel* FRowCount = nullptr;
    TSearchResultKeyCardHandler FCardHandler;
};

} // namespace vendrix
