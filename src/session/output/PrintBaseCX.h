#pragma once
// Text printing on the program's current printer (the one AssignPrinter chose):
// a slip's lines as one text job, directly or with the lines indented for
// printers that take plain text.

#include <QString>
#include <QStringList>

namespace vendrix {

class TPrintBaseCX {
public:
    // The printer the text jobs go to.
    static QString CurrentPrinter();
    static void SetCurrentPrinter(const QString& APrinterName);

    // The lines as one job named ADocumentName; false with AMessage otherwise.
    static bool PrintReceipt(const QStringList& ALines, QString& AMessage, const QString& ADocumentName = QString());
    // The lines, each after two blanks, as one job.
    static bool PrintReceiptCC(const QStringList& ALines, QString& AMessage, const QString& ADocumentName = QString());
    // The command-line options "FileName" and "PrinterName" ("/" or "-", the name,
    // ":" and the value).
    static void ExtractCommandLineParams(QString& AFileName, QString& APrinterName);
};

} // namespace vendrix
