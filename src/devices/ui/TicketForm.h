#pragma once
// The ticket dialog ("Ticket"): a reservation guest's ticket lines, under each
// line its arrangement-line log rows and under each of those the print jobs
// logged for it; "Print" prints the tickets as the request would have, then the
// dialog closes. The dialog takes over the request's controller and frees it.

#include "forms/FormChild.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace vendrix {

class TTicketXX;

class TTicketForm : public TFormChild {
    Q_OBJECT
public:
    explicit TTicketForm(QWidget* AOwner = nullptr);
    ~TTicketForm() override;

    TTicketXX* TicketXX() const { return FTicketXX.get(); }
    // Takes over AValue (freed with the form) and shows its lines.
    void SetTicketXX(TTicketXX* AValue);
    // "Print": the tickets printed, then the form closes.
    void TicketPrint();

    QAction* aliTicketPrint;
    QMenu* pmTicket;
    QLabel* lblTicket;
    QTableWidget* grdTicket;
    QLabel* lblLogArrangement;
    QTableWidget* grdLogArrangement;
    QLabel* lblLogPrintJob;
    QTableWidget* grdLogPrintJob;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Retranslate();
    void FillTickets();
    void FillArrangementLog();
    void FillPrintJobs();

    std::unique_ptr<TTicketXX> FTicketXX;
};

} // namespace vendrix
