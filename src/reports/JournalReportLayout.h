#pragma once
// The electronic journal's printed layout ("ppJournalReport", built in): every
// journal line of the cash boxes with the content of its receipt (fiscal ids, the
// hotel, the ware and payment lines), a group per cash register marking, the list
// of the event abbreviations at the end; and the one PDF file that holds the
// journal followed by the day's archived X/Z reports.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace vendrix {

class TDataSet;
class TJournalDatasets;
class TReport;

struct TJournalReportTexts {
    QString Subject;    // "Electronic journal on …"
    QString SysInfo;    // the program's system information line
    QString HotelNames; // the checked hotels' names, first part of a receipt's hotel line
    bool GroupByCashBox = false;
};

class TJournalReportLayout {
public:
    static QString LayoutName() { return QStringLiteral("ppJournalReport"); }
    // "Electronic journal on <day>", or "… on <from> to <to>" for a longer period,
    // in the short date format.
    static QString Subject(const QDate& AFrom, const QDate& ATo);
    // The hotel line of a receipt: the hotel names, the address, country, zip code
    // and city and "Org.No: …" of the hotel customer, the empty parts left out.
    static QString HotelLine(const QString& AHotelNames, int AHotelCustomerNumber);

    // Loads the layout into AReport and binds it to the journal's datasets.
    static void Bind(TReport& AReport, TJournalDatasets& AData, const TJournalReportTexts& ATexts);
    // The same on any datasets of the journal's columns: the journal lines, the
    // receipts, their payment lines and their ware lines.
    static void Bind(TReport& AReport, TDataSet& AJournal, TDataSet& AReceipts, TDataSet& APayments, TDataSet& AWares,
                     const TJournalReportTexts& ATexts);

    // The journal's pages and then each archived page list's pages in one PDF
    // file, drawn page by page; APagesHeld gets the most journal pages alive at
    // once. Raises EOrvantaException when the file cannot be written or a page
    // list cannot be read.
    static void WritePdf(const QString& AFileName, TJournalDatasets& AData, const TJournalReportTexts& ATexts,
                         const QList<QByteArray>& AArchivedPageLists, int* APagesHeld = nullptr);
    // The same for a bound report.
    static void WritePdf(const QString& AFileName, TReport& AReport, const QList<QByteArray>& AArchivedPageLists);
};

} // namespace vendrix
