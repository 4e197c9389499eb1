#pragma once
// A reader of delimited text, one line at a time: the text is held as its lines,
// the current line is split into fields, and an optional first line names them.
// A field may be enclosed in the quote character; it ends at the first quote
// followed by the separator (or ending the line). Doubled quotes are no escape.
// Two separators in a row give an empty field; a separator ending the line gives
// none after it.

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace vendrix {

class TCSVFile {
public:
    // Fill the buffer, read the field names and go to the first record.
    bool LoadFromFile(const QString& AFileName);
    void LoadFromStream(QIODevice& AStream);
    QString RawData() const;
    void SetRawData(const QString& AText);

    void First();
    void Last();
    void Next();
    void Prior();
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const;
    int FirstRecordIndex() const { return fFieldNamesInFirstLine ? 1 : 0; }

    int CurrentLine() const { return FCurrentLine; }
    // Limited to the lines held; a line held is split into FieldList.
    void SetCurrentLine(int ALine);

    const QStringList& FieldList() const { return FFieldList; }
    const QStringList& FieldDef() const { return FFieldDef; }
    // Whether the last split met an empty line (also before the first one).
    bool Error() const { return FError; }

    QChar ColumnDelemiter() const { return FColumnDelemiter; }
    void SetColumnDelemiter(QChar AChar);
    QChar FieldDelemiter() const { return FFieldDelemiter; }
    void SetFieldDelemiter(QChar AChar);
    bool FieldNamesInFirstLine() const { return fFieldNamesInFirstLine; }
    // Takes effect with the next load.
    void SetFieldNamesInFirstLine(bool AValue) { fFieldNamesInFirstLine = AValue; }

private:
    void Loaded();
    void Refresh();
    void ReadFieldNames();
    void SplitLine(const QString& ALine);

    QStringList FBuffer;
    QStringList FFieldList;
    QStringList FFieldDef;
    QChar FColumnDelemiter = QLatin1Char('"');
    QChar FFieldDelemiter = QLatin1Char(',');
    int FCurrentLine = 0;
    bool FError = true;
    bool fFieldNamesInFirstLine = false;
};

} // namespace vendrix
