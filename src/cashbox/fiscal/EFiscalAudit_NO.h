#pragma once
// The electronic journal of the cash boxes as a Norwegian SAF-T Cash Register
// file (schema 1.00, root auditfile in "urn:StandardAuditFile-Taxation-CashRegister:NO"),
// one file per hotel of the journal, each holding that hotel's registers,
// employees and articles only, with every element in the schema's order.
//
// The datasets are the electronic journal's four (reports/JournalDatasets.h), as
// they are opened for the journal's filter with EJournalFile set: the journal lines
// of TCashBoxFX::SelectForJournalReport (ACashBox), the receipts of
// TReceiptFX::SelectForBillReport (AReceipt: PkInvoice, InvoiceNumber and
// BillNumber name a receipt's transaction), its payment lines of
// SelectForBillReportPayment (APayment) and its ware lines of
// SelectForBillReportWare (AWare: PkInvoice, WareNumber and HotelCustomerNumber add
// the articles the hotel's receipts sold). No amount is read from the payment and
// ware lines (their Price is per piece): each receipt's lines, VAT, discounts, tips
// and payments are read from the store as its signature read them
// (TReceiptSignature), all of the file's receipts together
// (TEFiscalAuditFX::Receipts), so APayment is not read. The header's period is the
// journal's (StartDate, EndDate). Every code the file uses is declared in `basics`;
// numbers are written with "." whatever the locale.

#include "data/sets/DataSet.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace vendrix {

class TEFiscalAudit_NO {
public:
    // Asked for each file: the proposed file name and folder (the setting
    // hsExportFileLocation; the journal window lets the user choose, a headless run
    // saves into it) and the file's text (UTF-8); answers whether the file was saved
    // (false: the user cancelled).
    using TSaveFile = std::function<bool(const QString& AFileName, const QString& AFolder, const QByteArray& AText)>;

    TSaveFile SaveFile;
    // The journal's period, the filter's from and to date: the header's startDate
    // and endDate and the file's periods. Not set: the days of the journal's
    // earliest and latest line.
    QDate StartDate, EndDate;
    // The clock of the file's creation time.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    // The signed-in user and hotel (0: nobody signed in) and the hotel's name for
    // the location.
    int UserIdNumber = 0;
    int SignedInHotelCustomerNumber = 0;
    QString SignedInHotelName;

    // Why the last file was not made, for the user; empty when nothing was refused.
    QString Refusal;
    // Writes one file per hotel of the journal into the folder of the setting
    // hsExportFileLocation; true when at least one hotel was processed (also when
    // its file was not saved). Each file SaveFile saved is a journal export event. Without that folder, or with a text the file cannot
    // carry, nothing is saved: the user is told why (Refusal) and the answer is false.
    bool GenerateFile(TDataSet& ACashBox, TDataSet& AReceipt, TDataSet& APayment, TDataSet& AWare);

    // The file of one hotel: empty when the hotel has no customer row, and when a
    // text holds a character XML cannot carry (a lone surrogate, a control
    // character) or the writer failed; Refusal says which then.
    QByteArray FileText(int AHotelCustomerNumber, TDataSet& ACashBox, TDataSet& AReceipt, TDataSet& APayment,
                        TDataSet& AWare, QString* AFileName = nullptr);
};

} // namespace vendrix
