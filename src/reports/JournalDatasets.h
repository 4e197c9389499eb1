#pragma once
// The four datasets of the electronic journal: the journal lines of the cash
// boxes (TCashBoxFX::SelectForJournalReport) and the period's receipts with their
// payment and ware lines (the bill report's selections, set for the journal).
// The journal's printed layout and the SAF-T cash register file both read them
// as they are.

#include "cashbox/CashBoxFX.h"
#include "receipts/ReceiptFX.h"

#include <QDate>
#include <QString>
#include <memory>

namespace vendrix {

struct TJournalFilter {
    QDate FromDate, ToDate;
    // Comma lists; empty filters nothing.
    QString HotelCustomerCSV, DepartmentCSV, WareGroupCSV, WareCSV;
    // The checked staff. None checked (empty) the journal lines read as every
    // user's and the receipts as nobody's ("-1"), as the journal window gives them.
    QString UserCSV;
    TReportGroupType GroupType = rgtNone;
    // The SAF-T file's journal (hsFiscalPrinterNorway): no single sale lines.
    bool EJournalFile = false;
};

class TJournalDatasets {
public:
    TJournalDatasets();
    ~TJournalDatasets();
    TJournalDatasets(const TJournalDatasets&) = delete;
    TJournalDatasets& operator=(const TJournalDatasets&) = delete;

    // The bill report's record as the journal sets it: the checked staff (or
    // all), departments, the hotels only on a multi-property database, the period
    // up to the day after the to-date, every receipt with its corrections and
    // amounts, transfers as wares.
    static TBillReportRec BillReportRec(const TJournalFilter& AFilter);
    // Opens all four on the read-only state.
    void Open(const TJournalFilter& AFilter);

    TCashBoxFX& Journal() { return *FJournal; }
    TReceiptFX& Receipts() { return *FReceipts; }
    TReceiptFX& Payments() { return *FPayments; }
    TReceiptFX& Wares() { return *FWares; }

private:
    std::unique_ptr<TCashBoxFX> FJournal;
    std::unique_ptr<TReceiptFX> FReceipts, FPayments, FWares;
};

} // namespace vendrix
