#pragma once
// A very small in-memory list of ID/Value pairs, always ordered by ID, that a form
// uses to feed a pick list. Value holds at most 100 characters.

#include <QString>
#include <vector>

namespace vendrix {

class TQXSimpleDataSet {
public:
    static constexpr int ValueSize = 100;

    // Appends a row and keeps the rows ordered by ID; the new row becomes current.
    void InsertRecord(int AID, const QString& AValue);

    int RecordCount() const { return static_cast<int>(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }

    // Cursor over the rows in ID order.
    void First() { FCurrent = 0; }
    void Next() { if (FCurrent < RecordCount()) ++FCurrent; }
    bool Eof() const { return FCurrent >= RecordCount(); }
    int RecNo() const { return FCurrent; }

    int ID() const;
    QString Value() const;
    void SetID(int AValue);
    void SetValue(const QString& AValue);

private:
    struct Row {
        int ID;
        QString Value;
    };
    const Row& Current() const;
    void Reorder(int AId);

    std::vector<Row> FRows;
    int FCurrent = 0;
};

} // namespace vendrix
