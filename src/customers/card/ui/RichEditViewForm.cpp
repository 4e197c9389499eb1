/*
 * Shows a file in a read-only text box, reducing rich text to plain text first. SetFileName drives
 * it: it keeps the path, shows the bare file name below the text, reads the whole file and passes
 * it through RtfText only when it starts as rich text. RtfText scans once from left to right and
 * touches no widget; the constructor builds the controls that SetFileName fills.
 */
#include "customers/card/ui/RichEditViewForm.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

namespace vendrix {

namespace {

// The text of a rich-text document: paragraphs and line breaks as new lines,
// "\\'hh" as its Latin-1 character, control words and the groups of fonts,
// colours, styles and other destinations left out.
QString RtfText(const QString& ARtf)
{
    QString text;
    // One flag per open group, the innermost last; true drops that group's text. In "{\rtf1
    // {\fonttbl Arial;}Hi\par}" the font group sets its own flag, its closing brace removes it,
    // and the result is "Hi" and a new line.
    std::vector<bool> skipping{false};
    for (qsizetype i = 0; i < ARtf.size(); ++i) {
        const QChar c = ARtf.at(i);
        if (c == QLatin1Char('{')) {
            skipping.push_back(skipping.back());
            continue;
        }
        if (c == QLatin1Char('}')) {
            // The base entry stays even when closing braces outnumber opening ones, so back() has
            // an element to read.
            if (skipping.size() > 1)
                skipping.pop_back();
            continue;
        }
        if (c != QLatin1Char('\\')) {
            // Raw line ends only wrap the RTF source; new lines in the text come from \par and
            // \line.
            if (!skipping.back() && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                text += c;
            continue;
        }
        const QChar next = i + 1 < ARtf.size() ? ARtf.at(i + 1) : QChar();
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            if (!skipping.back())
                text += next;
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            bool ok = false;
            const int code = ARtf.mid(i + 2, 2).toInt(&ok, 16);
            if (ok && !skipping.back())
                text += QChar(code);
            // Three here and one from the loop pass the four characters of "\'e9", which yields
            // character 233. Invalid hex digits are passed over too, without adding text.
            i += 3;
            continue;
        }
        if (next == QLatin1Char('*')) {
            skipping.back() = true;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < ARtf.size() && ARtf.at(end).isLetter())
            ++end;
        const QString word = ARtf.mid(i + 1, end - i - 1);
        while (end < ARtf.size() && (ARtf.at(end).isDigit() || ARtf.at(end) == QLatin1Char('-')))
            ++end;
        // A single space ends a control word and belongs to it; a second one is text.
        if (end < ARtf.size() && ARtf.at(end) == QLatin1Char(' '))
            ++end;
        // The loop's own increment then lands on the first character after the control word.
        i = end - 1;
        static const QStringList destinations = {QStringLiteral("fonttbl"), QStringLiteral("colortbl"),
                                                 QStringLiteral("stylesheet"), QStringLiteral("info"),
                                                 QStringLiteral("pict")};
        if (destinations.contains(word))
            skipping.back() = true;
        else if (!skipping.back() && (word == QLatin1String("par") || word == QLatin1String("line")))
            text += QLatin1Char('\n');
        else if (!skipping.back() && word == QLatin1String("tab"))
            text += QLatin1Char('\t');
    }
    return text;
}

} // namespace

TRichEditViewForm::TRichEditViewForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("RichEditViewForm"));
    setWindowTitle(tr("Viewer"));
    FName = new QLabel(this);
    FName->setObjectName(QStringLiteral("lblFileName"));
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("RichEdit1"));
    FText->setReadOnly(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FName, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText, 1);
    layout->addLayout(bottom);
    resize(640, 480);
    ApplyModuleColors();
}

void TRichEditViewForm::SetFileName(const QString& AFileName)
{
    FFileName = AFileName;
    FName->setText(QFileInfo(AFileName).fileName());
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FText->setPlainText(tr("The file %1 was not found").arg(AFileName));
        return;
    }
    const QString text = QString::fromLatin1(file.readAll());
    // Leading blanks are ignored for the test only; a plain file is shown with them.
    FText->setPlainText(text.trimmed().startsWith(QLatin1String("{\\rtf")) ? RtfText(text) : text);
}

} // namespace vendrix
