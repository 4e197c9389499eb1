#pragma once
// One arrangement ticket through the report engine: the layout of the ticket's
// template (a stored layout of that name, else the built-in ticket "ppTicket")
// over the ticket's detail row, bound as "ppdbplBill".

#include "devices/tickets/TicketWalk.h"

#include <QString>

#include <memory>

namespace vendrix {

class TReport;
class TRowSet;
class TTicketML;

struct TTicketReport {
    std::shared_ptr<TRowSet> Rows;
    std::shared_ptr<TReport> Report;
};

// The report of the ticket ASpan of AModel's lines.
TTicketReport MakeTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan);

// Prints the ticket on APrinter; empty when the spooler took it, else why not.
QString PrintTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan, const QString& APrinter);

} // namespace vendrix
