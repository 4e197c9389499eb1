// A letter's tables in its PDF stand where its RTF puts them: read back by an
// independent reader (pdftotext -bbox), each cell's text starts a gap right of its
// \cellx boundary measured from the page's left margin plus \trleft, a row is
// placed by \trql, \trqc or \trqr, and each cell's paragraphs take their own
// alignment, a right-aligned cell's leaving the next row's first cell alone.

#include "core/RtfBridge.h"
#include "documents/letters/LetterPdf.h"
#include "support/GoldenFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

double Points(int ATwips)
{
    return ATwips / 20.0;
}

struct TWord {
    QString Text;
    double Left = 0, Right = 0, Top = 0;
};

// The words of the PDF of ARtf as pdftotext places them.
QList<TWord> Words(const QString& ARtf)
{
    QString error;
    const QByteArray pdf = TLetterPdf::FromRtf(ARtf, QStringLiteral("Letter"), error);
    EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("letter.pdf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QList<TWord> words;
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

TWord Find(const QList<TWord>& AWords, const char* AText)
{
    for (const TWord& word : AWords)
        if (word.Text == QLatin1String(AText))
            return word;
    ADD_FAILURE() << "no word " << AText;
    return {};
}

} // namespace

TEST(LetterPdfTables, TheConfirmationsRoomTableStandsWhereItsBoundariesPutIt)
{
    // The merged three-room confirmation: \trgaph70\cellx2500\cellx5000\cellx7500,
    // the price cell right-aligned.
    const QString rtf = QString::fromLatin1(
        TGoldenCase(QStringLiteral("documents"), QStringLiteral("letters")).Read(QStringLiteral("merged.rtf")));
    const QList<TWord> words = Words(rtf);
    // Measured from where the letter's own paragraphs start.
    const double kLeftMargin = Find(words, "Dear").Left;
    const double gap = Points(70);
    const struct {
        const char* Text;
        bool Right; // its right edge, else its left, at the place
        double Place;
    } cells[] = {
        {"Double", false, kLeftMargin + gap},
        {"Single", false, kLeftMargin + gap},
        {"Suite", false, kLeftMargin + gap},
        {"Sea", false, kLeftMargin + Points(2500) + gap},
        {"Garden", false, kLeftMargin + Points(2500) + gap},
        {"1,250.50", true, kLeftMargin + Points(7500) - gap},
        {"890.00", true, kLeftMargin + Points(7500) - gap},
        {"2,400.00", true, kLeftMargin + Points(7500) - gap},
    };
    for (const auto& c : cells) {
        const TWord word = Find(words, c.Text);
        EXPECT_NEAR(c.Right ? word.Right : word.Left, c.Place, 2.0) << c.Text;
    }
}

TEST(LetterPdfTables, ARowIsPlacedByItsLeftOffsetAndAlignment)
{
    enum TEdge { eLeft, eRight, eMiddle };
    const struct {
        const char* Why;
        const char* Row;
        const char* Word;
        TEdge Edge;
    } cases[] = {
        {"a left offset of an inch", "\\trowd\\trleft1440\\cellx4000\\pard\\intbl Offset\\cell\\row", "Offset", eLeft},
        {"a row on the right", "\\trowd\\trqr\\cellx2000\\pard\\intbl\\qr Righted\\cell\\row", "Righted", eRight},
        {"a row in the middle", "\\trowd\\trqc\\cellx2000\\pard\\intbl\\qc Middle\\cell\\row", "Middle", eMiddle},
        {"a right-aligned cell, then a row whose first cell is left-aligned again",
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell\\qr B\\cell\\row"
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Fresh\\cell C\\cell\\row",
         "Fresh", eLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A paragraph on the left, one on the right and one in the middle give the
        // text's edges and middle as the page lays it out.
        const QList<TWord> words = Words(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Before\\par\\qr Edge\\par\\qc "
                           "Centre\\par\\pard ")
            + QLatin1String(c.Row) + QStringLiteral("\\pard After\\par}"));
        const double left = Find(words, "Before").Left;
        const double right = Find(words, "Edge").Right;
        const TWord centre = Find(words, "Centre");
        const TWord word = Find(words, c.Word);
        if (c.Edge == eLeft)
            EXPECT_NEAR(word.Left - left, c.Word == QByteArrayLiteral("Offset") ? 72.0 : 0.0, 2.0);
        else if (c.Edge == eRight)
            EXPECT_NEAR(word.Right, right, 2.0);
        else
            EXPECT_NEAR(word.Left + word.Right, centre.Left + centre.Right, 4.0) << "the row's middle";
        EXPECT_NEAR(Find(words, "After").Left, left, 1.0) << "the paragraph after the table";
    }
}

TEST(LetterPdfTables, ATableIsWrittenBackAsTheRowsItWasRead)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Head\\par\\trowd\\trgaph70\\trleft-70\\cellx2500\\cellx5000"
                                       "\\pard\\intbl One\\cell\\qr 2.00\\cell\\row"
                                       "\\trowd\\trgaph70\\trleft-70\\cellx2500\\cellx5000"
                                       "\\pard\\intbl Three\\cell\\qr 4.00\\cell\\row\\pard Tail\\par}");
    QTextDocument first;
    ASSERT_TRUE(TRtfBridge::Read(rtf, first).Ok);
    const QString written = TRtfBridge::Write(first);
    EXPECT_TRUE(written.contains(QStringLiteral("\\trowd\\trgaph70\\trleft-70\\cellx2500\\cellx5000")))
        << written.toStdString();
    QTextDocument second;
    ASSERT_TRUE(TRtfBridge::Read(written, second).Ok);
    QList<QTextTable*> tables;
    for (QTextFrame* frame : second.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables << table;
    ASSERT_EQ(tables.size(), 1) << "two rows laid out alike make one table";
    ASSERT_EQ(tables[0]->rows(), 2);
    ASSERT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(tables[0]->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("Three"));
    const QTextBlock price = tables[0]->cellAt(1, 1).firstCursorPosition().block();
    EXPECT_EQ(price.text(), QStringLiteral("4.00"));
    EXPECT_EQ(price.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(tables[0]->cellAt(1, 0).firstCursorPosition().block().blockFormat().alignment()
                  & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_TRUE(second.toPlainText().startsWith(QStringLiteral("Head"))) << second.toPlainText().toStdString();
    EXPECT_TRUE(second.toPlainText().trimmed().endsWith(QStringLiteral("Tail")));
}

} // namespace vendrix
