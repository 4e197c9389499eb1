#pragma once
// Reading and writing the text of an error report. A report is a block of
// "label : value" lines (ErrorReport.h) or, from older installations, an HTML table
// with partly other labels; the exception dialog and the error-log viewer find their
// values by these labels. Secret values never reach a report: MaskSecrets replaces
// them wherever they are written as "name=value" or "name: value".

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TErrorReportText {

// What stands in a report in place of a secret value.
inline QString MaskText() { return QStringLiteral("xxxx"); }

// AText with the value of every "name=value", "name: value" or "/name:value" whose
// name marks a secret (IsSecretValueName) replaced by the mask; a quoted value is
// masked whole.
QString MaskSecrets(const QString& AText);
// The program's arguments (after the program itself) as the report's parameter line
// shows them: each followed by one blank; a password option becomes "/Password:xxxx",
// other secret options keep their name and lose their value, and a value given as
// the argument after a secret option is masked too.
QString ParametersText(const QStringList& AArguments);

// Lines of a text broken at CR LF, LF or CR.
QStringList Lines(const QString& AText);
// The report in the HTML form (it holds "<HTML>").
bool IsHtml(const QString& AText);

// Plain form: the text after the first ":" of the first line whose trimmed text
// contains ALabel, trimmed; "" when no line does.
QString PlainValue(const QStringList& ALines, const QString& ALabel);
// HTML form turned into text lines: every cell, row and paragraph on a line of its
// own, tags removed, entities decoded, empty lines dropped.
QStringList HtmlTextLines(const QString& AHtml);
// HTML form: the line after the first line that, trimmed and without double quotes,
// starts with ALabel (ignoring case), trimmed; "" when none.
QString HtmlValue(const QStringList& ATextLines, const QString& ALabel);

// The short message the exception dialog shows at its top: the exception's message
// lines of a plain report (from "2.6 Message" up to the "User:" heading), or the
// "2.6" row of an HTML report; "" when the report has none.
QString ShortMessage(const QString& AText);
// An HTML report's lines without the row of the program's parameters (the command
// line is not shown).
QStringList HtmlLinesWithoutParameters(const QString& AText);

} // namespace TErrorReportText

} // namespace vendrix
