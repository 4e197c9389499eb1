#pragma once
// Formatted notes are stored as RTF, which the suite's other modules read and
// write; the program's editors hold a QTextDocument. The bridge reads and writes
// the part of RTF those editors offer: paragraphs and their alignment, bold,
// italic, underline, double underline, strike-through, font name and size, text
// and background colours, and tables (a row's cells as wide as their \cellx
// boundaries say, from the left margin plus \trleft, the row aligned by \trql,
// \trqc or \trqr, each cell's paragraphs aligned by their own words).
//
// Reading never drops a part silently: a group it does not edit (a picture, an
// object, a field's instruction, an unknown destination) is put into the document
// as its RTF source text and counted in KeptParts, so the person sees it and it
// is written back with the note. Document and font metadata (style sheet, info,
// generator, list tables, ...) carry nothing of the note and are left out.

#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace vendrix {

struct TRtfReadResult {
    // False when the text is no RTF document (no "{\rtf" head, unbalanced groups);
    // the document is then left empty.
    bool Ok = false;
    QString Error;
    // Groups put into the document as their source text.
    int KeptParts = 0;
};

class TRtfBridge {
public:
    // The character property that marks double underline (shown as underline).
    static constexpr int DoubleUnderlineProperty = QTextFormat::UserProperty + 1;

    // The table format properties that keep a table's RTF geometry in twips: its
    // cells' right boundaries (a list of ints) and its left offset.
    static constexpr int CellBoundariesProperty = QTextFormat::UserProperty + 2;
    static constexpr int RowLeftProperty = QTextFormat::UserProperty + 3;

    static TRtfReadResult Read(const QString& ARtf, QTextDocument& ADocument);
    static QString Write(const QTextDocument& ADocument);
    static bool LooksLikeRtf(const QString& AText);
    // AText as RTF text: braces and backslashes escaped, other than ASCII as \u.
    static QString EscapeText(const QString& AText);
};

} // namespace vendrix
