#pragma once
// A letter or a stored document as PDF: an RTF document is read through the
// program's RTF bridge (core/RtfBridge.h) into a text document and laid out on
// A4 pages; a plain text file likewise, line by line. Only our own PDF leaves
// the program for a printer or a mail: a stored file is never handed to another
// program to print.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace vendrix {

namespace TLetterPdf {

// The kinds of document (lower-case extension, without the dot) this converter reads.
bool Converts(const QString& AFileName);
// ARtf laid out as PDF pages; empty with AError when the text is no RTF document.
QByteArray FromRtf(const QString& ARtf, const QString& ATitle, QString& AError);
QByteArray FromText(const QString& AText, const QString& ATitle);
// A document as it stands in an editor (the editor's document is left as it is).
QByteArray FromDocument(const QTextDocument& ADocument, const QString& ATitle);
// Its pages AFromPage to AToPage (from 0; -1 the last), and how many it has.
QByteArray FromDocumentPages(const QTextDocument& ADocument, const QString& ATitle, int AFromPage, int AToPage);
int PageCount(const QTextDocument& ADocument);
// The PDF of the file AFileName (RTF or text; a PDF as it is); empty with AError
// when the file cannot be read or is of another kind.
QByteArray FromFile(const QString& AFileName, QString& AError);
// The PDF of AFileName written beside it under the same name ending in ".pdf"
// (a PDF is its own), encrypted with printing and copying allowed, as it is
// mailed; the path, or empty with AError.
QString ConvertFile(const QString& AFileName, QString& AError);
// The PDF of AFileName as one job on the workstation's first printer (the
// installed spooler's); false with AError when it cannot be made or printed.
bool PrintFile(const QString& AFileName, QString& AError);
bool PrintPdf(const QByteArray& APdf, const QString& ADocumentName, QString& AError);
// A letter as it stands in an editor printed on the trays this terminal sets up
// for the printer type of ADocumentType (table PaperTraySetup): the whole letter on the tray of part
// 2; else the first page on the tray of part 1 and, when that printer has a part
// 3, the other pages on its tray, as a job of their own. Without a set-up (or
// with a printer that is the screen or not installed) one job on the first
// printer. A tray is the printer's media source at the set-up's position (1 the
// first), the printer's default beyond its list.
// ATrays, when given and empty, gets the media sources of the printer of the
// set-up (its trays in order), as it reported them.
bool PrintOnTrays(const QTextDocument& ADocument, const QString& ADocumentName, int ADocumentType, QString& AError,
                  QStringList* ATrays = nullptr);

} // namespace TLetterPdf

} // namespace vendrix
