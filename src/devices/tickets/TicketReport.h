#pragma once
// One arrangement ticket through the report engine: the layout of the ticket's
// template (a stored layout of that name, else the built-in ticket "ppTicket")
// over the ticket's detail row, bound as "ppdbplBill". The reports are pooled
// per template: each template's layout is read once and its report taken again
// for the next ticket of that template; an item given back has its device cleared.

#include "data/PoolableCollection.h"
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

// The pooled report of one template with its detail dataset, both made once.
class TTicketReportItem : public TPoolableItem {
public:
    explicit TTicketReportItem(const QString& ATemplateName);
    ~TTicketReportItem() override;

    const QString& TemplateName() const { return FTemplateName; }
    // The printer the ticket goes to; cleared when the item goes back.
    QString DeviceId;
    // How many tickets this item's report has printed (its layout was read once).
    int Prints() const { return FPrints; }

    // Prints the ticket on DeviceId; false when the spooler did not take it, with
    // its words in AError.
    bool Print(const TTicketML& AModel, const TTicketSpan& ASpan, QString& AError);

    QString ClassName() const override { return QStringLiteral("TTicketReportItem"); }

private:
    QString FTemplateName;
    std::unique_ptr<TRowSet> FRows;
    std::unique_ptr<TReport> FReport;
    int FPrints = 0;
};

class TTicketReportCollection : public TPoolableCollection {
public:
    TTicketReportCollection();

    // A free item of the template, else a new one; raises on an empty template
    // or a full collection (20 in use).
    TTicketReportItem* Get(const QString& ATemplateName);
    // Clears the item's device and gives it back.
    void Return(TPoolableItem* AItem) override;

    QString ClassName() const override { return QStringLiteral("TTicketReportCollection"); }
};

// The process-wide ticket reports, made on first use.
TTicketReportCollection& GetTicketReportCollection();

// Prints the ticket on APrinter through the pooled report of its template;
// empty when the spooler took it, else why not.
QString PrintTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan, const QString& APrinter);

} // namespace vendrix
