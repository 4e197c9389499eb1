#pragma once
// The arrangement tickets of one reservation guest over the database: the ticket
// lines (arrangement lines whose ware's output kind is a ticket, in the guest's
// language), walked by template and start, and the print-job log. A ticket
// gets its TicketLog row only once it is printed, each in a short unit of its
// own; a ticket that is refused or fails to print leaves no row, and the walk goes
// on with the next one.

#include "data/FieldTypes.h"
#include "devices/tickets/TicketWalk.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace vendrix {

class TDbState;
class TRowSet;

// What a ticket line carries beside what the walk needs.
struct TTicketLineData {
    int WareGroupSort = 0;
    int WareSort = 0;
    QString Note;
    int Pieces = 0;
};

class TTicketML {
public:
    // Reads and writes on AState (the default state when none).
    explicit TTicketML(TDbState* AState = nullptr);

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    // The earliest start of a ticket; an invalid moment for every ticket line.
    QDateTime DateStamp;

    // Reads the guest's language and ticket lines; false (and no lines) when
    // they cannot be read.
    bool RefreshData();
    // The guest's language country; 0 when the guest has no address of type 1.
    int LocaleId() const { return FLocaleId; }
    // The ticket lines, by template and then by start.
    const QList<TTicketLine>& Lines() const { return FLines; }
    // The rest of each line, in the order of Lines().
    const QList<TTicketLineData>& LineData() const { return FData; }

    // The detail row a ticket's report prints: its first line with the ticket's
    // start and end, the print time, the guest's country code and the complete
    // reservation number ("Reference").
    std::shared_ptr<TRowSet> TicketRows(const TTicketSpan& ASpan) const;
    // The fields of that row, and the row appended to ARows (of those fields).
    static QList<TFieldDef> TicketFields();
    void CopyTicket(TRowSet& ARows, const TTicketSpan& ASpan) const;

    // Every ticket of the lines given to APrint once, a refused one (no template)
    // without asking APrint; each printed one logged for AStaff.
    QList<TTicketOutcome> PrintTicket(const TTicketPrinter& APrint, int AStaff);
    // The refusal of the last ticket not printed; empty when all were.
    QString ErrorMessage;

    // The print jobs logged for the guest (pieces per ticket, oldest first).
    QList<int> LoggedPieces() const;
    TDbState* State() const { return FState; }

private:
    void LogPrinted(const TTicketSpan& ASpan, int AStaff);

    TDbState* FState;
    int FLocaleId = 0;
    QList<TTicketLine> FLines;
    QList<TTicketLineData> FData;
};

} // namespace vendrix
