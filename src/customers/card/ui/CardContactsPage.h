#pragma once
// The card's "&Contacts" page: the to-do list with its "New", "Cancel" and
// "Done" buttons, the customer's reservations (a double-click opens one in
// reception) and the customer log; the zoom button lifts the shown grid over the
// card and back, and the main window's File action writes the shown grid.

#include "core/ServicePoint.h"
#include "customers/card/CardContacts.h"
#include "customers/card/CardJournal.h"

#include <QObject>
#include <functional>

class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace vendrix {

class TKunde;
class TRowSetModel;

class TCardContactsPage : public QObject {
    Q_OBJECT
public:
    static TServicePoint<TCardJournalMaker>& JournalMaker();

    // The sub-pages of pcVarious.
    enum TSubPage { spToDo, spReservations, spLog };

    explicit TCardContactsPage(TKunde& ACard);

    TCardContacts& Contacts() { return FContacts; }
    // Loads the sub-page that became active.
    void pcVariousChange();
    void bbFollowUpCompleteClick();
    void bbCancelFollowUpClick();
    void cxGridToDoDBTableViewFocusedRecordChanged();
    void cxGridReservationsDBTableViewDblClick();
    void bbtnZoomClick();
    bool Zoomed() const { return FZoomed != nullptr; }
    // Writes the grid of the shown sub-page (the to-do list or the reservations)
    // to AFileName: AKind 0 text and 4 CSV (every value quoted, separated by
    // ","), 1 and 8 Excel, 2 HTML, 3 XML. The log and other kinds write nothing
    // and answer false. Raises EOrvantaException when the file cannot be written.
    bool Save2File(const QString& AFileName, int AKind);
    // Refreshes the journal's attachment list once it was made.
    void RefreshJournal();
    // Writes back what the journal holds edited on the desk; the card calls it before it closes.
    void SaveJournal();
    // The journal's list, made on the first showing of the page (none without
    // the letters).
    QWidget* frmAttachments() const { return FJournal.List; }

    QTabWidget* pcVarious;
    QWidget* pnlToDoButtons;
    QTableView* cxGridToDo;
    QPushButton* bbNewFollowUp;
    QPushButton* bbCancelFollowUp;
    QPushButton* bbFollowUpComplete;
    QTableView* cxGridReservations;
    QTableView* grdLog;
    QPushButton* bbtnZoom;

private:
    void ShowFollowUps();
    void ShowCustomerReservations();
    void ShowCustomerLog();
    void SetFollowUpState(TFollowUpState AState);
    QTableView* CurrentGrid() const;
    void ShowJournal();
    TKunde& FCard;
    TCardContacts FContacts;
    TRowSetModel* FToDoRows = nullptr;
    TRowSetModel* FReservationRows = nullptr;
    TRowSetModel* FLogRows = nullptr;
    // The grid lifted over the card and the layout it came from.
    QWidget* FZoomed = nullptr;
    TCardJournal FJournal;
    // The card's page was shown: its sub-pages load when chosen.
    bool FShown = false;
};

} // namespace vendrix
