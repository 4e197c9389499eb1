// The RTF of the calendar notes: what the editor offers written and read back
// unchanged, other writers' RTF read with the parts the editor does not offer kept
// as their text, and a text that is no RTF refused.

#include "core/RtfBridge.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "support/GoldenFile.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vendrix {

namespace {

// One line per fragment: the block's alignment, the text and every format the
// editor offers.
QStringList Described(const QTextDocument& ADocument)
{
    QStringList lines;
    int number = 0;
    // An empty paragraph yields its block line and no fragment line, so a lost or added blank
    // paragraph still shows up as a difference in the list.
    for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next(), ++number) {
        // The mask drops any vertical bits, so the printed number is the plain horizontal flag: 1
        // left, 2 right, 4 centred, 8 justified.
        const int align = int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        lines << QStringLiteral("block %1 align %2").arg(number).arg(align);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt merges neighbouring text of equal format into one fragment, so the list depends
            // on the formatting and not on how many inserts built the text.
            const QTextCharFormat f = it.fragment().charFormat();
            // Flags print as 1 or 0, and a missing colour as "-", which keeps "no colour set"
            // apart from an explicit black or white. Underline and double underline are listed
            // separately because the latter is a property of the bridge and not a Qt font
            // attribute.
            lines << QStringLiteral("  [%1] b%2 i%3 u%4 uu%5 s%6 %7 %8 fg%9 bg%10")
                         .arg(it.fragment().text())
                         .arg(f.fontWeight() >= QFont::Bold)
                         .arg(f.fontItalic())
                         .arg(f.fontUnderline())
                         .arg(f.boolProperty(TRtfBridge::DoubleUnderlineProperty))
                         .arg(f.fontStrikeOut())
                         .arg(f.fontFamilies().toStringList().join(QLatin1Char(',')))
                         .arg(f.fontPointSize())
                         .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("-")
                                                                    : f.foreground().color().name())
                         .arg(f.background().style() == Qt::NoBrush ? QStringLiteral("-")
                                                                    : f.background().color().name());
        }
    }
    return lines;
}

// The format is built from nothing for each call, so a run never inherits bold or a colour from
// the text before the cursor. Without AFormat the run has no character properties at all.
void Add(QTextCursor& ACursor, const QString& AText, const std::function<void(QTextCharFormat&)>& AFormat = {})
{
    QTextCharFormat format;
    if (AFormat)
        AFormat(format);
    ACursor.insertText(AText, format);
}

// Builds a document with the cursor, writes it, compares the RTF with the stored file, then reads
// it back. Both the described formats and a second writing must match, so a loss on either the
// reading or the writing side is caught.
TEST(CalendarNoteRtf, WhatTheEditorOffersIsWrittenAndReadBackUnchanged)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already has one block, so the first paragraph is formatted in place;
    // insertBlock here would leave an empty block 0 in front.
    c.setBlockFormat(centred);
    Add(c, QStringLiteral("Nytår"), [](QTextCharFormat& f) {
        f.setFontWeight(QFont::Bold);
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(16);
    });
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    // Braces and the backslash are RTF syntax and must be escaped by the writer. The tab and the
    // trailing space have to survive as text too.
    Add(c, QStringLiteral("plain {braces} and \\ back\tslash "));
    Add(c, QStringLiteral("italic"), [](QTextCharFormat& f) { f.setFontItalic(true); });
    Add(c, QStringLiteral(" under"), [](QTextCharFormat& f) { f.setFontUnderline(true); });
    // Both settings are needed for the description to read u1 uu1; the property alone would leave
    // Qt's own underline off.
    Add(c, QStringLiteral(" double"), [](QTextCharFormat& f) {
        f.setFontUnderline(true);
        f.setProperty(TRtfBridge::DoubleUnderlineProperty, true);
    });
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    c.insertBlock(justified);
    Add(c, QStringLiteral("struck"), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    // A run with everything at once: a character outside Latin-1, both colours, a font and a half
    // size. RTF counts font sizes in half points, so 10.5 becomes 21 and must not be rounded to 10
    // or 11.
    Add(c, QStringLiteral(" 20 € red on yellow"), [](QTextCharFormat& f) {
        f.setForeground(QColor(200, 0, 0));
        f.setBackground(QColor(255, 255, 0));
        f.setFontFamilies({QStringLiteral("Calibri")});
        f.setFontPointSize(10.5);
    });
    // Two blocks in a row leave block 3 empty and put the last text in block 4, so an empty
    // paragraph has to survive the round trip.
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat());
    // The line separator breaks the line inside the same block. Read back as a paragraph it would
    // give a sixth block and fail the comparison.
    Add(c, QStringLiteral("line") + QChar(QChar::LineSeparator) + QStringLiteral("break Ğğİı"));

    const QString written = TRtfBridge::Write(doc);
    EXPECT_TRUE(TGoldenCase(QStringLiteral("customers/calendar"), QStringLiteral("formatted"))
                    .Matches(written.toUtf8(), QStringLiteral("expected.rtf")));
    QTextDocument back;
    const TRtfReadResult read = TRtfBridge::Read(written, back);
    ASSERT_TRUE(read.Ok) << read.Error.toStdString();
    // Nothing the bridge writes itself may come back as a part it does not know.
    EXPECT_EQ(read.KeptParts, 0);
    EXPECT_EQ(Described(back), Described(doc));
    // Writing what was read gives the same text again, so a note opened and saved without a change
    // stays identical.
    EXPECT_EQ(TRtfBridge::Write(back), written);
}

TEST(CalendarNoteRtf, TheHolidayTemplateReadsAsACentredBoldHeading)
{
    // The braces in the holiday's name check that the template escapes what it inserts; unescaped
    // they would open a group and vanish from the text.
    const QString note = TCalendarNoteFX::HolidayNote(QStringLiteral("Store {Bede}dag"));
    QTextDocument doc;
    const TRtfReadResult read = TRtfBridge::Read(note, doc);
    ASSERT_TRUE(read.Ok) << read.Error.toStdString();
    EXPECT_EQ(read.KeptParts, 0) << "the style sheet is metadata";
    // Alignment 4 is centred and 1 is left. The two blocks after the heading are empty, hence no
    // fragment lines under them.
    EXPECT_EQ(Described(doc), (QStringList{QStringLiteral("block 0 align 4"),
                                           QStringLiteral("  [Store {Bede}dag] b1 i0 u0 uu0 s0 Arial 16 fg- bg-"),
                                           QStringLiteral("block 1 align 1"), QStringLiteral("block 2 align 1")}));
    EXPECT_TRUE(TGoldenCase(QStringLiteral("customers/calendar"), QStringLiteral("holiday"))
                    .Matches(TRtfBridge::Write(doc).toUtf8(), QStringLiteral("expected.rtf")));
}

TEST(CalendarNoteRtf, OtherWritersPartsTheEditorDoesNotOfferAreKeptAsText)
{
    // Text is the expected plain text with a newline between paragraphs, and Kept the number of
    // groups taken over as literal source. In the field case the count is 1, since the instruction
    // is kept while the result "3" is read as ordinary text.
    const struct {
        const char* Why;
        const char* Rtf;
        const char* Text;
        int Kept;
    } cases[] = {
        {"hex and unicode escapes", "{\\rtf1\\ansi\\uc1 K\\'f8ge \\u8364? 5\\~kr\\par next}",
         "K\u00f8ge \u20ac 5 kr\nnext", 0}, // plain text shows the no-break space as a space
        {"metadata is left out", "{\\rtf1{\\info{\\title T}}{\\*\\generator Riched20;}{\\stylesheet{Normal;}}Text}",
         "Text", 0},
        {"a picture is kept", "{\\rtf1 Before {\\pict\\pngblip 89504e47} after}",
         "Before {\\pict\\pngblip 89504e47} after", 1},
        {"a field's instruction is kept, its result read",
         "{\\rtf1 {\\field{\\*\\fldinst PAGE \\* MERGEFORMAT}{\\fldrslt 3}}}", "{\\*\\fldinst PAGE \\* MERGEFORMAT}3",
         1},
        {"unknown formatting words lose only their formatting", "{\\rtf1\\sa200\\sl276\\slmult1 Spaced}", "Spaced", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        QTextDocument doc;
        const TRtfReadResult read = TRtfBridge::Read(QString::fromUtf8(c.Rtf), doc);
        ASSERT_TRUE(read.Ok) << read.Error.toStdString();
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.Text));
        EXPECT_EQ(read.KeptParts, c.Kept);
        // Written back, the kept part is the note's text and reads back as such.
        QTextDocument again;
        ASSERT_TRUE(TRtfBridge::Read(TRtfBridge::Write(doc), again).Ok);
        EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    }
}

// A hyperlink field reads as its result text linked to the address, and a
// paragraph's shading as the block's background; both are written back so.
TEST(CalendarNoteRtf, AHyperlinkAndAParagraphsShadingAreReadAndWrittenBack)
{
    // The colour table opens with an empty entry, which is index 0, so \cbpat1 picks the yellow
    // 255, 255, 0. The second \pard resets the paragraph, and the link's text carries an underline
    // of its own.
    const QString rtf = QStringLiteral("{\\rtf1{\\colortbl ;\\red255\\green255\\blue0;}\\pard\\cbpat1 See "
                                       "{\\field{\\*\\fldinst{HYPERLINK \"https://fjord.example/rooms?a=1\"}}"
                                       "{\\fldrslt{\\ul our rooms}}} now\\par\\pard plain}");
    QTextDocument doc;
    const TRtfReadResult read = TRtfBridge::Read(rtf, doc);
    ASSERT_TRUE(read.Ok) << read.Error.toStdString();
    EXPECT_EQ(read.KeptParts, 0);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("See our rooms now\nplain"));
    const QTextBlock first = doc.begin();
    EXPECT_EQ(first.blockFormat().background().color(), QColor(255, 255, 0));
    EXPECT_EQ(first.next().blockFormat().background().style(), Qt::NoBrush) << "\\pard ends the shading";
    // One entry per fragment, empty where there is no link: "See ", "our rooms" and " now" give
    // three entries with the address in the middle. A link spreading over its neighbours would
    // change the list.
    QStringList links;
    for (auto it = first.begin(); !it.atEnd(); ++it)
        links << (it.fragment().charFormat().isAnchor() ? it.fragment().charFormat().anchorHref() : QString());
    EXPECT_EQ(links, (QStringList{QString(), QStringLiteral("https://fjord.example/rooms?a=1"), QString()}));
    const QString written = TRtfBridge::Write(doc);
    EXPECT_TRUE(
        written.contains(QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"https://fjord.example/rooms?a=1\"}}")))
        << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("\\cbpat1"))) << written.toStdString();
    QTextDocument back;
    ASSERT_TRUE(TRtfBridge::Read(written, back).Ok);
    EXPECT_EQ(TRtfBridge::Write(back), written);
    // A group passed over whole (metadata, a link's instruction) leaves the last
    // paragraph its own alignment.
    QTextDocument centred;
    // The metadata group comes before \qc in the same paragraph, so the state restored at the end
    // of that group must not undo the alignment that follows.
    ASSERT_TRUE(TRtfBridge::Read(QStringLiteral("{\\rtf1{\\info{\\title T}}\\qc Centred}"), centred).Ok);
    EXPECT_EQ(centred.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(CalendarNoteRtf, ATextThatIsNoRtfIsRefusedAndLeavesTheDocumentEmpty)
{
    // In turn: nothing at all, plain text, text in front of the group, a group left unclosed, and
    // a well-formed group without the \rtf header.
    for (const char* text : {"", "Call the florist", "x{\\rtf1 a}", "{\\rtf1 {\\b open}", "{\\b not rtf}"}) {
        SCOPED_TRACE(text);
        QTextDocument doc;
        // Old content is put in first, so the empty document at the end is the work of Read and
        // not just its starting state.
        doc.setPlainText(QStringLiteral("old"));
        const TRtfReadResult read = TRtfBridge::Read(QString::fromLatin1(text), doc);
        EXPECT_FALSE(read.Ok);
        EXPECT_FALSE(read.Error.isEmpty());
        EXPECT_TRUE(doc.isEmpty());
    }
}

} // namespace

} // namespace vendrix
