#pragma once
// A letter or a stored document as PDF: an RTF document is read through the
// program's RTF bridge (core/RtfBridge.h) into a text document and laid out on
// A4 pages; a plain text file likewise, line by line. Only our own PDF leaves
// the program for a printer or a mail: a stored file is never handed to another
// program to print.

#include <QByteArray>
#include <QString>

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
// The PDF of the file AFileName (RTF or text; a PDF as it is); empty with AError
// when the file cannot be read or is of another kind.
QByteArray FromFile(const QString& AFileName, QString& AError);
// The PDF of AFileName written beside it under the same name ending in ".pdf"
// (a PDF is its own); the path, or empty with AError.
QString ConvertFile(const QString& AFileName, QString& AError);
// The PDF of AFileName as one job on the workstation's first printer (the
// installed spooler's); false with AError when it cannot be made or printed.
bool PrintFile(const QString& AFileName, QString& AError);
bool PrintPdf(const QByteArray& APdf, const QString& ADocumentName, QString& AError);

} // namespace TLetterPdf

} // namespace vendrix
