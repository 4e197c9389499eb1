/*
 * Converts rich text between RTF source and a QTextDocument, in both directions. Reading collects
 * characters of equal formatting into a run and inserts it at a cursor; braces save and restore
 * the formatting, and table words steer the cursor from cell to cell. Writing visits paragraphs
 * and tables first and puts the font and colour tables in front afterwards, since their numbers
 * arise on the way. Table measures travel as custom properties of the table format, so a table
 * that was read can be written with its own column boundaries.
 */
#include "core/RtfBridge.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace vendrix {

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the rest reads as Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Turns the byte of a \'hh escape into its character. Only 0x80 to 0x9F need the table: 0x93 picks
// entry 0x13, U+201C, while 0xE9 is already U+00E9. Entries equal to their own byte, such as 0x81,
// are codes that Windows-1252 leaves undefined.
QChar Cp1252(int AByte)
{
    if (AByte >= 0x80 && AByte <= 0x9F)
        return QChar(kCp1252High[AByte - 0x80]);
    return QChar(AByte);
}

// Groups that hold only document or font metadata.
const QSet<QString>& MetadataDestinations()
{
    static const QSet<QString> names{QStringLiteral("stylesheet"),
                                     QStringLiteral("info"),
                                     QStringLiteral("generator"),
                                     QStringLiteral("listtable"),
                                     QStringLiteral("listoverridetable"),
                                     QStringLiteral("rsidtbl"),
                                     QStringLiteral("themedata"),
                                     QStringLiteral("colorschememapping"),
                                     QStringLiteral("latentstyles"),
                                     QStringLiteral("datastore"),
                                     QStringLiteral("xmlnstbl"),
                                     QStringLiteral("mmathPr"),
                                     QStringLiteral("pgdsctbl"),
                                     QStringLiteral("filetbl"),
                                     QStringLiteral("revtbl"),
                                     QStringLiteral("defchp"),
                                     QStringLiteral("defpap"),
                                     QStringLiteral("pnseclvl"),
                                     QStringLiteral("panose"),
                                     QStringLiteral("falt"),
                                     QStringLiteral("fontemb"),
                                     QStringLiteral("fontfile"),
                                     QStringLiteral("wgrffmtfilter"),
                                     QStringLiteral("bkmkstart"),
                                     QStringLiteral("bkmkend"),
                                     QStringLiteral("lsdlockedexcept"),
                                     QStringLiteral("userprops"),
                                     QStringLiteral("xmlopen"),
                                     QStringLiteral("xmlclose"),
                                     QStringLiteral("fldtype")};
    return names;
}

// Groups with content the editors do not offer.
const QSet<QString>& KeptDestinations()
{
    // Matched by a group's first word. Such a group is not entered: OpenGroup copies its source
    // into the text and counts it in KeptParts.
    static const QSet<QString> names{
        QStringLiteral("pict"),    QStringLiteral("object"),  QStringLiteral("header"),   QStringLiteral("headerl"),
        QStringLiteral("headerr"), QStringLiteral("headerf"), QStringLiteral("footer"),   QStringLiteral("footerl"),
        QStringLiteral("footerr"), QStringLiteral("footerf"), QStringLiteral("footnote"), QStringLiteral("annotation"),
        QStringLiteral("shp"),     QStringLiteral("txe"),     QStringLiteral("xe"),       QStringLiteral("tc")};
    return names;
}

enum TDestination { dText, dFontTable, dColorTable };

struct TCharState {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool DoubleUnderline = false;
    bool Strike = false;
    int Font = -1;
    // Twice the size in points, as \fs gives it; 0 leaves the size unset.
    int HalfPoints = 0;
    // Index into FColors; 0, the automatic colour, leaves the brush unset. Back works the same
    // way.
    int Fore = 0;
    int Back = 0;

    bool operator==(const TCharState&) const = default;
};

// What an opening brace saves and the closing one brings back. Table state is not part of it, so
// an \intbl inside a group stays in force after the group.
struct TGroupState {
    TCharState Char;
    Qt::Alignment Align = Qt::AlignLeft;
    TDestination Destination = dText;
    int UnicodeSkip = 1;
};

// Reads one document and is then used up, as Run does not reset the members. Source and document
// are held by reference and have to outlive the reader.
class TRtfReader {
public:
    TRtfReader(const QString& AText, QTextDocument& ADocument) : FText(AText), FDocument(ADocument), FCursor(&ADocument)
    {
    }

    TRtfReadResult Run();

private:
    bool ReadControl();
    void OpenGroup();
    // The index after the brace that closes the group opened at AOpen; -1 when none.
    int GroupEnd(int AOpen) const;
    // The name of the first control word of the group opened at AOpen and whether
    // it is marked ignorable ("\*").
    QString FirstWord(int AOpen, bool& AIgnorable) const;
    void ControlWord(const QString& AName, bool AHasParam, int AParam);
    void AddChar(QChar AChar);
    void Flush();
    void EndParagraph();
    QTextCharFormat CharFormat(const TCharState& AState) const;
    // A table paragraph's content goes into its row's cell: the row is opened on
    // the first content after its definition, as a row of the table just ended
    // when it is laid out alike, else as a new table.
    void EnterCell();
    void StartRow();
    void EndCell();
    void EndRow();

    const QString& FText;
    QTextDocument& FDocument;
    QTextCursor FCursor;
    int FPos = 0;
    QList<TGroupState> FStack;
    TGroupState FState;
    // Characters collected but not yet inserted; they share the formatting in FPendingState. Flush
    // has to run before anything that moves the cursor or changes FInTable, or the text lands in
    // the wrong place.
    QString FPending;
    TCharState FPendingState;
    int FSkipChars = 0;
    QHash<int, QString> FFonts;
    int FFontNumber = -1;
    QString FFontName;
    QList<QColor> FColors;
    // -1 marks a component that the current colour entry has not given, which tells an empty entry
    // from black.
    int FRed = -1, FGreen = -1, FBlue = -1;
    TRtfReadResult FResult;
    // The row being defined (\trowd ... \cellx), in twips from the left margin.
    struct TRowDefinition {
        int Left = 0;
        int Gap = 0;
        Qt::Alignment Align = Qt::AlignLeft;
        QList<int> Boundaries;
    };
    TRowDefinition FRowDefinition;
    bool FInTable = false; // \intbl until \pard
    // Owned by the document; null until the first row. It still points at the last table after a
    // row has ended, because the next row may continue that table.
    QTextTable* FTable = nullptr;
    bool FRowOpen = false;
    bool FTableEnded = false; // a row ended and nothing came after it yet
    int FRow = 0;
    // The cell that new content belongs to, counted up by \cell. FCursorCell is the one the cursor
    // really stands in, -1 for none.
    int FCell = 0;
    int FCursorCell = -1;
};

// The geometry of a table as its RTF gives it.
struct TTableGeometry {
    int Left = 0;
    int Gap = 0;
    QList<int> Boundaries;
};

// Reads back the properties that StartRow stored. A table without them gives empty boundaries and
// zeros, because value() past the end of a list returns an invalid QVariant.
TTableGeometry GeometryOf(const QTextTableFormat& AFormat)
{
    TTableGeometry geometry;
    const QList<QVariant> boundaries = AFormat.property(TRtfBridge::CellBoundariesProperty).toList();
    for (const QVariant& boundary : boundaries)
        geometry.Boundaries << boundary.toInt();
    const QList<QVariant> left = AFormat.property(TRtfBridge::RowLeftProperty).toList();
    geometry.Left = left.value(0).toInt();
    geometry.Gap = left.value(1).toInt();
    return geometry;
}

// The table's widths, in the document's lengths (pixels at 96 dots an inch, which
// the layout scales to its device): the box starts where its first cell's text
// does (its left offset and gap), each column is as wide as its boundaries are
// apart and keeps the gap on either side of its text, so every cell's text
// starts a gap right of its left boundary as in the RTF.
void ApplyGeometry(QTextTable& ATable)
{
    constexpr qreal dotsPerInch = 96;
    QTextTableFormat format = ATable.format();
    const TTableGeometry geometry = GeometryOf(format);
    if (geometry.Boundaries.isEmpty())
        return;
    // 15 twips make a pixel: 2880 twips, two inches, give 192.
    const auto pixels = [](int ATwips) { return ATwips * dotsPerInch / 1440.0; };
    QList<QTextLength> widths;
    int left = geometry.Left;
    for (const int boundary : geometry.Boundaries) {
        // Boundaries are measured from the margin, not from each other. With Left 0 and boundaries
        // 2880 and 7200 the columns are 2880 and 4320 twips wide, 192 and 288 pixels. A boundary
        // to the left of its predecessor gives width 0 and not a negative one.
        widths << QTextLength(QTextLength::FixedLength, pixels(std::max(boundary - left, 0)));
        left = boundary;
    }
    while (widths.size() < ATable.columns())
        widths << QTextLength(QTextLength::VariableLength, 0);
    format.setColumnWidthConstraints(widths);
    format.setLeftMargin(std::max(0.0, pixels(geometry.Left + geometry.Gap)));
    // A row on the right ends at the text's right edge: the layout places such a
    // table against the document's edge, inside its margin.
    format.setRightMargin(
        (format.alignment() & Qt::AlignRight) && ATable.document() ? ATable.document()->documentMargin() : 0);
    format.setWidth(QTextLength(QTextLength::VariableLength, 0));
    ATable.setFormat(format);
    for (int row = 0; row < ATable.rows(); ++row)
        for (int column = 0; column < ATable.columns(); ++column) {
            QTextTableCell cell = ATable.cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setLeftPadding(0);
            // The box already starts one gap in, so the left side needs no padding and the right
            // side takes two gaps. With gap 70 a column of 2880 twips leaves 2740 for text.
            cellFormat.setRightPadding(pixels(2 * geometry.Gap));
            cellFormat.setTopPadding(0);
            cellFormat.setBottomPadding(0);
            cell.setFormat(cellFormat);
        }
}

// Fails, with Ok left false and Error set, on text that does not start with an {\rtf group or
// whose group is not closed, both before anything is inserted. Words the reader does not know are
// passed over and do not make it fail.
TRtfReadResult TRtfReader::Run()
{
    FDocument.clear();
    const int start = int(FText.indexOf(QLatin1Char('{')));
    if (start < 0 || !FText.left(start).trimmed().isEmpty() || !FText.mid(start).startsWith(QLatin1String("{\\rtf"))) {
        FResult.Error = QStringLiteral("the text is no RTF document");
        return FResult;
    }
    // Checked up front so that each inner group has an end as well; OpenGroup relies on that and
    // does not test for -1. Text after the closing brace is not read.
    const int end = GroupEnd(start);
    if (end < 0) {
        FResult.Error = QStringLiteral("the RTF document's groups are not closed");
        return FResult;
    }
    FPos = start;
    int depth = 0;
    while (FPos < end) {
        const QChar c = FText.at(FPos);
        if (c == QLatin1Char('{')) {
            // Inserted first, because a kept group overwrites FPendingState and would give the
            // waiting run its own formatting.
            Flush();
            ++depth;
            OpenGroup();
        } else if (c == QLatin1Char('}')) {
            Flush();
            // The last paragraph takes the alignment in force at the document's end.
            if (--depth == 0) {
                QTextBlockFormat format;
                format.setAlignment(FState.Align);
                FCursor.setBlockFormat(format);
            }
            // This also ends a font or colour table, as the destination is part of the saved
            // state.
            if (!FStack.isEmpty())
                FState = FStack.takeLast();
            ++FPos;
        } else if (c == QLatin1Char('\\')) {
            if (!ReadControl())
                break;
        } else {
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                AddChar(c);
            ++FPos;
        }
    }
    Flush();
    FResult.Ok = true;
    return FResult;
}

// Passes over the character after each backslash, so that \{ and \} do not count. For "{a{b}c}"
// from 0 the depth goes 1, 2, 1, 0 and the result is 7, one past the last brace.
int TRtfReader::GroupEnd(int AOpen) const
{
    int depth = 0;
    for (int i = AOpen; i < FText.size(); ++i) {
        const QChar c = FText.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth == 0)
            return i + 1;
    }
    return -1;
}

// Looks ahead without moving FPos. A group starting "{\*\fldinst" gives "fldinst" and sets
// AIgnorable; one that starts with text or an inner group gives an empty name, which is in neither
// destination list.
QString TRtfReader::FirstWord(int AOpen, bool& AIgnorable) const
{
    AIgnorable = false;
    int i = AOpen + 1;
    auto skipSpace = [&] {
        while (i < FText.size() && FText.at(i).isSpace())
            ++i;
    };
    skipSpace();
    if (FText.mid(i, 2) == QLatin1String("\\*")) {
        AIgnorable = true;
        i += 2;
        skipSpace();
    }
    if (i >= FText.size() || FText.at(i) != QLatin1Char('\\'))
        return {};
    ++i;
    QString name;
    while (i < FText.size() && FText.at(i).isLetter() && FText.at(i).unicode() < 128)
        name += FText.at(i++);
    return name;
}

// Decides at the brace what becomes of the whole group: skipped, kept as source, or entered. In
// the first two cases FPos jumps past the closing brace; only entering pushes FState, to be taken
// back at the matching brace.
void TRtfReader::OpenGroup()
{
    bool ignorable = false;
    const QString word = FirstWord(FPos, ignorable);
    const int end = GroupEnd(FPos);
    const bool header = FState.Destination != dText;
    if (MetadataDestinations().contains(word) || (header && ignorable)) {
        FPos = end;
        return;
    }
    if ((ignorable && word != QLatin1String("fonttbl") && word != QLatin1String("colortbl"))
        || KeptDestinations().contains(word)) {
        // Kept as its own source text, so that nothing of the note is lost.
        const QString source = FText.mid(FPos, end - FPos);
        for (const QChar c : source)
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                FPending += c;
        FPendingState = FState.Char;
        ++FResult.KeptParts;
        Flush();
        FPos = end;
        return;
    }
    FStack.append(FState);
    ++FPos;
}

// Reads one control symbol or control word from the backslash at FPos and leaves FPos behind it.
// False only when the backslash is the last character.
bool TRtfReader::ReadControl()
{
    ++FPos;
    if (FPos >= FText.size())
        return false;
    const QChar c = FText.at(FPos);
    if (!(c.isLetter() && c.unicode() < 128)) {
        ++FPos;
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            AddChar(c);
            break;
        case '~':
            AddChar(QChar(0x00A0));
            break;
        case '_':
            AddChar(QLatin1Char('-'));
            break;
        case '\'': {
            bool ok = false;
            // Two hex digits: \'e9 gives 233, the letter é. With anything else the two characters
            // are passed over and nothing is added.
            const int byte = FText.mid(FPos, 2).toInt(&ok, 16);
            FPos += 2;
            if (ok)
                AddChar(Cp1252(byte));
            break;
        }
        case '\r':
        case '\n':
            // A backslash before a line end means the same as \par. In a CR LF pair the CR is used
            // up here and Run ignores the LF.
            Flush();
            ControlWord(QStringLiteral("par"), false, 0);
            break;
        default:
            break;
        }
        return true;
    }
    QString name;
    while (FPos < FText.size() && FText.at(FPos).isLetter() && FText.at(FPos).unicode() < 128)
        name += FText.at(FPos++);
    bool hasParam = false;
    int param = 0;
    int numberStart = FPos;
    if (FPos < FText.size() && FText.at(FPos) == QLatin1Char('-'))
        ++FPos;
    while (FPos < FText.size() && FText.at(FPos).isDigit())
        ++FPos;
    // A lone '-' is no number, so FPos goes back and the hyphen counts as text: "\b-x" turns bold
    // on and yields "-x", while "\trleft-70" has the parameter -70.
    if (FPos > numberStart && FText.mid(numberStart, FPos - numberStart) != QLatin1String("-")) {
        hasParam = true;
        param = FText.mid(numberStart, FPos - numberStart).toInt();
    } else {
        FPos = numberStart;
    }
    // One space ends the word and is not text; of the two in "\b  x" one remains.
    if (FPos < FText.size() && FText.at(FPos) == QLatin1Char(' '))
        ++FPos;
    ControlWord(name, hasParam, param);
    return true;
}

void TRtfReader::ControlWord(const QString& AName, bool AHasParam, int AParam)
{
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !AHasParam || AParam != 0;
    if (FState.Destination == dFontTable) {
        if (AName == QLatin1String("f")) {
            // \fN opens an entry; the name follows as plain characters, which AddChar stores at
            // the semicolon. Other words in the table, such as \fnil, are ignored.
            FFontNumber = AParam;
            FFontName.clear();
        }
        return;
    }
    if (FState.Destination == dColorTable) {
        if (AName == QLatin1String("red"))
            FRed = AParam;
        else if (AName == QLatin1String("green"))
            FGreen = AParam;
        else if (AName == QLatin1String("blue"))
            FBlue = AParam;
        return;
    }
    if (AName == QLatin1String("fonttbl")) {
        FState.Destination = dFontTable;
        return;
    }
    if (AName == QLatin1String("colortbl")) {
        FState.Destination = dColorTable;
        return;
    }
    if (AName == QLatin1String("u")) {
        AddChar(QChar(char16_t(AParam < 0 ? AParam + 65536 : AParam)));
        FSkipChars = FState.UnicodeSkip;
        return;
    }
    Flush();
    TCharState& ch = FState.Char;
    if (AName == QLatin1String("par") || AName == QLatin1String("sect"))
        EndParagraph();
    else if (AName == QLatin1String("pard")) {
        // Only paragraph state is reset; bold, font and the like last until \plain or the end of
        // the group.
        FState.Align = Qt::AlignLeft;
        FInTable = false;
    } else if (AName == QLatin1String("intbl"))
        FInTable = true;
    else if (AName == QLatin1String("cell"))
        EndCell();
    else if (AName == QLatin1String("row"))
        EndRow();
    else if (AName == QLatin1String("trowd"))
        FRowDefinition = TRowDefinition();
    else if (AName == QLatin1String("trleft"))
        FRowDefinition.Left = AParam;
    else if (AName == QLatin1String("trgaph"))
        FRowDefinition.Gap = std::max(0, AParam);
    else if (AName == QLatin1String("trql"))
        FRowDefinition.Align = Qt::AlignLeft;
    else if (AName == QLatin1String("trqc"))
        FRowDefinition.Align = Qt::AlignHCenter;
    else if (AName == QLatin1String("trqr"))
        FRowDefinition.Align = Qt::AlignRight;
    else if (AName == QLatin1String("cellx"))
        FRowDefinition.Boundaries << AParam;
    else if (AName == QLatin1String("ql"))
        FState.Align = Qt::AlignLeft;
    else if (AName == QLatin1String("qc"))
        FState.Align = Qt::AlignHCenter;
    else if (AName == QLatin1String("qr"))
        FState.Align = Qt::AlignRight;
    else if (AName == QLatin1String("qj"))
        FState.Align = Qt::AlignJustify;
    else if (AName == QLatin1String("plain"))
        ch = TCharState();
    else if (AName == QLatin1String("b"))
        ch.Bold = on;
    else if (AName == QLatin1String("i"))
        ch.Italic = on;
    else if (AName == QLatin1String("ul")) {
        ch.Underline = on;
        ch.DoubleUnderline = false;
    } else if (AName == QLatin1String("uldb")) {
        ch.Underline = false;
        ch.DoubleUnderline = on;
    } else if (AName == QLatin1String("ulnone")) {
        ch.Underline = false;
        ch.DoubleUnderline = false;
    } else if (AName.startsWith(QLatin1String("ul")) && AName.size() > 2) {
        // Word, dotted, dashed and wave underlines read as underline.
        ch.Underline = on;
        ch.DoubleUnderline = false;
    } else if (AName == QLatin1String("strike") || AName == QLatin1String("striked"))
        ch.Strike = on;
    else if (AName == QLatin1String("f"))
        ch.Font = AParam;
    else if (AName == QLatin1String("fs"))
        ch.HalfPoints = AHasParam ? AParam : 24;
    else if (AName == QLatin1String("cf"))
        ch.Fore = AParam;
    else if (AName == QLatin1String("cb") || AName == QLatin1String("highlight"))
        ch.Back = AParam;
    else if (AName == QLatin1String("uc"))
        FState.UnicodeSkip = std::max(0, AParam);
    else if (AName == QLatin1String("tab"))
        AddChar(QLatin1Char('\t'));
    else if (AName == QLatin1String("line"))
        AddChar(QChar::LineSeparator);
    else if (AName == QLatin1String("emdash"))
        AddChar(QChar(0x2014));
    else if (AName == QLatin1String("endash"))
        AddChar(QChar(0x2013));
    else if (AName == QLatin1String("bullet"))
        AddChar(QChar(0x2022));
    else if (AName == QLatin1String("lquote"))
        AddChar(QChar(0x2018));
    else if (AName == QLatin1String("rquote"))
        AddChar(QChar(0x2019));
    else if (AName == QLatin1String("ldblquote"))
        AddChar(QChar(0x201C));
    else if (AName == QLatin1String("rdblquote"))
        AddChar(QChar(0x201D));
    // Other words set layout the editors do not offer (margins, spacing, tabs).
}

void TRtfReader::AddChar(QChar AChar)
{
    if (FSkipChars > 0) {
        --FSkipChars;
        return;
    }
    switch (FState.Destination) {
    case dFontTable:
        if (AChar == QLatin1Char(';')) {
            if (FFontNumber >= 0)
                FFonts.insert(FFontNumber, FFontName.trimmed());
            FFontName.clear();
        } else {
            FFontName += AChar;
        }
        return;
    case dColorTable:
        if (AChar == QLatin1Char(';')) {
            // Colours are found by position, so an empty entry has to be appended too, as an
            // invalid colour: in ";\red255\green0\blue0;" index 0 is automatic and 1 is red. Once
            // one component is given, the missing ones count as 0.
            FColors.append(FRed < 0 && FGreen < 0 && FBlue < 0
                               ? QColor()
                               : QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
            FRed = FGreen = FBlue = -1;
        }
        return;
    case dText:
        break;
    }
    if (!FPending.isEmpty() && !(FPendingState == FState.Char))
        Flush();
    FPendingState = FState.Char;
    FPending += AChar;
}

QTextCharFormat TRtfReader::CharFormat(const TCharState& AState) const
{
    QTextCharFormat format;
    format.setFontWeight(AState.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(AState.Italic);
    // Double underline is shown as a single one; the property keeps the difference for Write,
    // which tests it first.
    format.setFontUnderline(AState.Underline || AState.DoubleUnderline);
    if (AState.DoubleUnderline)
        format.setProperty(TRtfBridge::DoubleUnderlineProperty, true);
    format.setFontStrikeOut(AState.Strike);
    if (FFonts.contains(AState.Font))
        format.setFontFamilies(QStringList{FFonts.value(AState.Font)});
    // \fs21 gives 10.5 points.
    if (AState.HalfPoints > 0)
        format.setFontPointSize(AState.HalfPoints / 2.0);
    if (AState.Fore > 0 && AState.Fore < FColors.size() && FColors.at(AState.Fore).isValid())
        format.setForeground(FColors.at(AState.Fore));
    if (AState.Back > 0 && AState.Back < FColors.size() && FColors.at(AState.Back).isValid())
        format.setBackground(FColors.at(AState.Back));
    return format;
}

// With nothing pending it returns before the table code, so that words between two rows neither
// open a row nor clear FTableEnded, which would split the table.
void TRtfReader::Flush()
{
    if (FPending.isEmpty())
        return;
    if (FInTable)
        EnterCell();
    else
        FTableEnded = false;
    FCursor.insertText(FPending, CharFormat(FPendingState));
    FPending.clear();
}

void TRtfReader::EndParagraph()
{
    if (FInTable)
        EnterCell();
    else
        FTableEnded = false;
    // The alignment is set on the paragraph that ends, since its word may come anywhere before the
    // \par. The next paragraph starts with the same format and keeps it until other words change
    // it.
    QTextBlockFormat format;
    format.setAlignment(FState.Align);
    FCursor.setBlockFormat(format);
    FCursor.insertBlock(format, CharFormat(FState.Char));
}

void TRtfReader::EnterCell()
{
    if (!FRowOpen)
        StartRow();
    // The cursor already stands behind the last run of this cell and must not go back to its
    // start, or the runs would come out in reverse order.
    if (FCursorCell == FCell)
        return;
    // A row may have more \cell than \cellx. A column is added only when its cell is entered, so
    // raising FCell after the last \cell adds none.
    if (FCell >= FTable->columns())
        FTable->appendColumns(FCell - FTable->columns() + 1);
    FCursor = FTable->cellAt(FRow, FCell).firstCursorPosition();
    FCursorCell = FCell;
}

// Takes FRowDefinition as it stands at the row's first content. A row without its own \trowd gets
// the definition before it, and a \trowd that comes later in the row counts for the next one.
void TRtfReader::StartRow()
{
    const int columns = std::max<int>(1, int(FRowDefinition.Boundaries.size()));
    QList<QVariant> boundaries;
    for (const int boundary : std::as_const(FRowDefinition.Boundaries))
        boundaries << boundary;
    const QList<QVariant> left{FRowDefinition.Left, FRowDefinition.Gap};
    const auto laidOutAlike = [&] {
        const QTextTableFormat format = FTable->format();
        return FTable->columns() == columns
               && format.property(TRtfBridge::CellBoundariesProperty).toList() == boundaries
               && format.property(TRtfBridge::RowLeftProperty).toList() == left
               && format.alignment() == FRowDefinition.Align;
    };
    // FTable is tested first because the lambda dereferences it. Text or a paragraph between two
    // rows has cleared FTableEnded, and the row then starts a new table.
    if (FTable && FTableEnded && laidOutAlike()) {
        FTable->appendRows(1);
    } else {
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setAlignment(FRowDefinition.Align);
        format.setProperty(TRtfBridge::CellBoundariesProperty, boundaries);
        format.setProperty(TRtfBridge::RowLeftProperty, left);
        FTable = FCursor.insertTable(1, columns, format);
    }
    ApplyGeometry(*FTable);
    FRow = FTable->rows() - 1;
    FCell = 0;
    FCursorCell = -1;
    FRowOpen = true;
    FTableEnded = false;
}

void TRtfReader::EndCell()
{
    // Called even without content, so that an empty cell opens the row and holds the cursor before
    // the block format is set. Raising FCell below leaves FCursorCell behind, and that difference
    // makes the next content move on.
    EnterCell();
    // The cell's last paragraph takes the alignment in force at its end.
    QTextBlockFormat format;
    format.setAlignment(FState.Align);
    FCursor.setBlockFormat(format);
    ++FCell;
}

void TRtfReader::EndRow()
{
    if (!FRowOpen)
        return;
    FRowOpen = false;
    FTableEnded = true;
    // Needed again after StartRow, as columns may have been added while the cells were filled.
    ApplyGeometry(*FTable);
    // From the table's last position the next block is the paragraph behind the table, where
    // following text or a new table goes.
    FCursor = FTable->lastCursorPosition();
    FCursor.movePosition(QTextCursor::NextBlock);
    FCursorCell = -1;
}

// ---------------------------------------------------------------- writing

QString Escaped(const QString& AText)
{
    QString out;
    for (const QChar c : AText) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            // The space ends the word and is swallowed on reading; without it a letter that
            // follows would become part of the word.
            out += QLatin1String("\\tab ");
        } else if (c == QChar::LineSeparator || u == '\n') {
            out += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            out += QLatin1String("\\~");
        } else if (c == QChar::ObjectReplacementCharacter || u < 0x20) {
            // Drops the placeholder of an embedded object and the remaining control characters.
            // Tab and line feed are below 0x20 too, so they have to be tested before this.
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

} // namespace

QString TRtfBridge::EscapeText(const QString& AText)
{
    return Escaped(AText);
}

// Looks at the start only, so true does not promise that Read succeeds: "{\rtf1 abc" passes here
// and fails there, because its group is not closed.
bool TRtfBridge::LooksLikeRtf(const QString& AText)
{
    return AText.trimmed().startsWith(QLatin1String("{\\rtf"));
}

// The earlier content of ADocument is lost in either case, as Run clears it before it checks the
// text. After a failure the document is empty.
TRtfReadResult TRtfBridge::Read(const QString& ARtf, QTextDocument& ADocument)
{
    TRtfReader reader(ARtf, ADocument);
    TRtfReadResult result = reader.Run();
    if (!result.Ok)
        ADocument.clear();
    return result;
}

QString TRtfBridge::Write(const QTextDocument& ADocument)
{
    QStringList fonts;
    QList<QColor> colors;
    auto fontIndex = [&](const QString& AFamily) {
        int index = int(fonts.indexOf(AFamily));
        if (index < 0) {
            fonts.append(AFamily);
            index = int(fonts.size() - 1);
        }
        return index;
    };
    auto colorIndex = [&](const QColor& AColor) {
        const QColor rgb = AColor.toRgb();
        int index = int(colors.indexOf(rgb));
        if (index < 0) {
            colors.append(rgb);
            index = int(colors.size() - 1);
        }
        // Numbers start at 1, because the colour table opens with an empty entry that stands for
        // the automatic colour 0.
        return index + 1;
    };
    // A paragraph's alignment word after its \pard, then its runs.
    const auto blockText = [&](const QTextBlock& ABlock) {
        QString text;
        // Left gets no word of its own, as the \pard written before it has already set it.
        const Qt::Alignment align = ABlock.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            text += QLatin1String("\\qc");
        else if (align & Qt::AlignRight)
            text += QLatin1String("\\qr");
        else if (align & Qt::AlignJustify)
            text += QLatin1String("\\qj");
        for (auto it = ABlock.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            QString codes;
            if (format.fontWeight() >= QFont::Bold)
                codes += QLatin1String("\\b");
            if (format.fontItalic())
                codes += QLatin1String("\\i");
            if (format.boolProperty(DoubleUnderlineProperty))
                codes += QLatin1String("\\uldb");
            else if (format.fontUnderline())
                codes += QLatin1String("\\ul");
            if (format.fontStrikeOut())
                codes += QLatin1String("\\strike");
            const QStringList families = format.fontFamilies().toStringList();
            if (!families.isEmpty() && !families.first().isEmpty())
                codes += QStringLiteral("\\f%1").arg(fontIndex(families.first()));
            if (format.fontPointSize() > 0)
                codes += QStringLiteral("\\fs%1").arg(qRound(format.fontPointSize() * 2));
            if (format.foreground().style() != Qt::NoBrush)
                codes += QStringLiteral("\\cf%1").arg(colorIndex(format.foreground().color()));
            if (format.background().style() != Qt::NoBrush)
                codes += QStringLiteral("\\cb%1").arg(colorIndex(format.background().color()));
            if (!codes.isEmpty())
                codes += QLatin1Char(' ');
            // Each run is a group of its own, so its codes end with it and none has to be switched
            // off: bold "Hi" at 10.5 points without a font family or colours becomes {\b\fs21 Hi}.
            text += QLatin1Char('{') + codes + Escaped(fragment.text()) + QLatin1Char('}');
        }
        return text;
    };
    // A table row by row: its definition as read (or equal columns across the
    // text width of A4 for a table made in an editor), each cell's paragraphs.
    const auto tableText = [&](const QTextTable& ATable) {
        TTableGeometry geometry = GeometryOf(ATable.format());
        if (geometry.Boundaries.size() != ATable.columns()) {
            geometry.Boundaries.clear();
            // Three columns give 3212, 6425 and 9638; multiplying before dividing puts the last
            // boundary exactly on the full width.
            for (int column = 1; column <= ATable.columns(); ++column)
                geometry.Boundaries << 9638 * column / ATable.columns();
        }
        QString definition = QStringLiteral("\\trowd\\trgaph%1\\trleft%2").arg(geometry.Gap).arg(geometry.Left);
        const Qt::Alignment align = ATable.format().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            definition += QLatin1String("\\trqc");
        else if (align & Qt::AlignRight)
            definition += QLatin1String("\\trqr");
        for (const int boundary : std::as_const(geometry.Boundaries))
            definition += QStringLiteral("\\cellx%1").arg(boundary);
        QString text;
        for (int row = 0; row < ATable.rows(); ++row) {
            // RTF describes rows and not tables, so each row repeats the definition.
            text += definition;
            for (int column = 0; column < ATable.columns(); ++column) {
                const QTextTableCell cell = ATable.cellAt(row, column);
                bool firstBlock = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    if (!block.isValid())
                        continue;
                    // \par goes only between the paragraphs of a cell; the last one is ended by
                    // \cell.
                    if (!firstBlock)
                        text += QLatin1String("\\par\n");
                    firstBlock = false;
                    text += QLatin1String("\\pard\\intbl") + blockText(block);
                }
                if (firstBlock)
                    text += QLatin1String("\\pard\\intbl");
                text += QLatin1String("\\cell ");
            }
            text += QLatin1String("\\row\n");
        }
        return text;
    };
    QString body;
    // A paragraph is ended by the \par before the next one; a table row ends its own.
    bool open = false;
    for (auto it = ADocument.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
            if (open)
                body += QLatin1String("\\par\n");
            body += tableText(*table);
            open = false;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        // The last paragraph gets no \par, since reading that back would add an empty one: two
        // paragraphs become \pard{A}\par and \pard{B}.
        if (open)
            body += QLatin1String("\\par\n");
        body += QLatin1String("\\pard") + blockText(block);
        open = true;
    }
    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    head += QLatin1String("{\\fonttbl");
    // The head names font 0 as the default, so the table needs at least one entry.
    if (fonts.isEmpty())
        fonts.append(QStringLiteral("Calibri"));
    for (int i = 0; i < fonts.size(); ++i)
        head += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(Escaped(fonts.at(i)));
    head += QLatin1Char('}');
    if (!colors.isEmpty()) {
        // The semicolon right after the word is the empty entry 0, which colorIndex leaves room
        // for.
        head += QLatin1String("{\\colortbl ;");
        for (const QColor& color : colors)
            head += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());
        head += QLatin1Char('}');
    }
    return head + QLatin1Char('\n') + body + QLatin1String("}\n");
}

} // namespace vendrix
