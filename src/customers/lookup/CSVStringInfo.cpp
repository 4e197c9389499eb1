/*
 * Holds delimited text as a list of lines and keeps the fields of one current line. A load from a
 * file, a stream or a string fills the buffer, then reads the field names and moves to the first
 * record. The navigation methods change position through SetCurrentLine, which splits the line it
 * lands on. A changed delimiter splits the held lines anew.
 */
#include "customers/lookup/CSVStringInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace vendrix {

namespace {

QStringList LinesOf(const QString& AText)
{
    // Splitting an empty text would give one empty line, which would count as a record.
    if (AText.isEmpty())
        return {};
    // "\r\n" stands first so that a Windows line break is taken as one break, not two with an
    // empty line between.
    QStringList lines = AText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A text ending with a line break has no empty line after it.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool TCSVFile::LoadFromFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LoadFromStream(file);
    return true;
}

void TCSVFile::LoadFromStream(QIODevice& AStream)
{
    QTextStream text(&AStream);
    FBuffer = LinesOf(text.readAll());
    Loaded();
}

QString TCSVFile::RawData() const
{
    return FBuffer.isEmpty() ? QString() : FBuffer.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TCSVFile::SetRawData(const QString& AText)
{
    FBuffer = LinesOf(AText);
    Loaded();
}

void TCSVFile::Loaded()
{
    ReadFieldNames();
    First();
}

void TCSVFile::First()
{
    SetCurrentLine(FirstRecordIndex());
}

void TCSVFile::Last()
{
    SetCurrentLine(int(FBuffer.size()) - 1);
}

void TCSVFile::Next()
{
    if (!Eof())
        SetCurrentLine(FCurrentLine + 1);
}

void TCSVFile::Prior()
{
    if (!Bof())
        SetCurrentLine(FCurrentLine - 1);
}

bool TCSVFile::Bof() const
{
    return FCurrentLine == FirstRecordIndex();
}

bool TCSVFile::Eof() const
{
    const int lines = int(FBuffer.size());
    // With three lines held, the end is index 3 (past the last record) with a header, but index 2
    // (the last record itself) without one.
    return FCurrentLine == (fFieldNamesInFirstLine ? lines : lines - 1);
}

int TCSVFile::RecordCount() const
{
    // An empty text holds no record, with a header line or without.
    return qMax(0, int(FBuffer.size()) - FirstRecordIndex());
}

void TCSVFile::SetCurrentLine(int ALine)
{
    // The upper bound is one past the last line; there the field list keeps its former content.
    FCurrentLine = qBound(0, ALine, int(FBuffer.size()));
    if (FCurrentLine < FBuffer.size())
        SplitLine(FBuffer.at(FCurrentLine));
}

void TCSVFile::SetColumnDelemiter(QChar AChar)
{
    FColumnDelemiter = AChar;
    Refresh();
}

void TCSVFile::SetFieldDelemiter(QChar AChar)
{
    FFieldDelemiter = AChar;
    Refresh();
}

void TCSVFile::Refresh()
{
    if (FBuffer.isEmpty())
        return;
    // This splits the first line into the field list, so the current line has to be split again
    // after it.
    ReadFieldNames();
    SetCurrentLine(FCurrentLine);
}

void TCSVFile::ReadFieldNames()
{
    FFieldDef.clear();
    if (FBuffer.isEmpty())
        return;
    SplitLine(FBuffer.first());
    QStringList names = FFieldList;
    if (fFieldNamesInFirstLine)
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).trimmed().isEmpty())
                names[i] = QStringLiteral("<< Field %1 >>").arg(i);
    FFieldDef = names;
}

void TCSVFile::SplitLine(const QString& ALine)
{
    FFieldList.clear();
    if (ALine.isEmpty()) {
        FError = true;
        return;
    }
    const qsizetype length = ALine.size();
    qsizetype at = 0;
    while (at < length) {
        if (ALine.at(at) == FColumnDelemiter) {
            const qsizetype start = at + 1;
            qsizetype end = start;
            // A quote inside the field is kept unless the separator or the line end follows; an
            // unclosed field runs to the line end.
            while (
                end < length
                && !(ALine.at(end) == FColumnDelemiter && (end + 1 == length || ALine.at(end + 1) == FFieldDelemiter)))
                ++end;
            FFieldList << ALine.mid(start, end - start);
            at = end + 1;
            if (at < length && ALine.at(at) == FFieldDelemiter)
                ++at;
        } else {
            qsizetype end = ALine.indexOf(FFieldDelemiter, at);
            if (end < 0)
                end = length;
            FFieldList << ALine.mid(at, end - at);
            at = end + 1;
        }
    }
    if (!fFieldNamesInFirstLine)
        FFieldDef = FFieldList;
    FError = false;
}

} // namespace vendrix
