#pragma once
// A kept SQLite statement run by the engine's own calls instead of the driver's
// run. On every run the driver describes the result anew (each column's name,
// table and declared type, lower-cased, into a field list), which costs a wide
// row more than reading it, and it copies its bound values twice. A run here
// binds the values as the driver binds them, steps the statement and leaves it
// reset when it ends; the driver's query is not run and stays as it was.

#include <QHash>
#include <QString>
#include <QVariant>

class QSqlQuery;
struct sqlite3_stmt;

namespace vendrix {

// The SQLite statement behind a query, nullptr on another engine.
sqlite3_stmt* SQLiteStatementOf(const QSqlQuery& AQuery);

class TLiteRun {
public:
    // The statement is reset for the run. APlaceholders, kept with the
    // statement, holds its placeholders' indexes by name (read here when empty).
    explicit TLiteRun(sqlite3_stmt* AStatement, QHash<QString, int>* APlaceholders = nullptr);
    ~TLiteRun();
    TLiteRun(const TLiteRun&) = delete;
    TLiteRun& operator=(const TLiteRun&) = delete;

    sqlite3_stmt* Statement() const { return FStatement; }
    // Binds the value to the named placeholder (":name") as the driver does;
    // false when the statement has no placeholder of that name.
    bool Bind(const QString& APlaceholder, const QVariant& AValue);
    // Steps the statement: true with a row to read, false when it is done or
    // failed (Failed() then holds, with the engine's text and code).
    bool Step();
    bool Failed() const { return FFailed; }
    // The whole number in a column of the row stepped to.
    qint64 Int64(int AColumn) const;
    // The driver's text of a failed step ("<engine's message> Unable to fetch
    // row") and the engine's (extended) code.
    const QString& ErrorText() const { return FErrorText; }
    const QString& ErrorCode() const { return FErrorCode; }
    // The rows the last changing statement of the connection changed, as the
    // driver answers.
    int Changes() const;
    // Ends the run early: the statement is reset (and is so only once).
    void Reset();

private:
    int IndexOf(const QString& APlaceholder);

    sqlite3_stmt* FStatement;
    QHash<QString, int>* FPlaceholders;
    bool FFailed = false;
    bool FReset = false;
    QString FErrorText;
    QString FErrorCode;
};

} // namespace vendrix
