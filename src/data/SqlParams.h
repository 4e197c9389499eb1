#pragma once
// The named parameter values of one statement, in the order they were first set.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace vendrix {

// Whether the statement refers to the parameter :name (the whole name).
bool SqlUsesParam(const QString& ASql, const QString& AName);

// ASql with each ":name" outside quotes and comments replaced by what AReplace
// gives for the name (without its colon). A "::" cast is no placeholder.
QString ReplacePlaceholders(const QString& ASql, const std::function<QString(const QString&)>& AReplace);

// ASql with each ":name" replaced by "$n" as PostgreSQL numbers its values, the
// same name (without case) by the same number; ANames receives the names in the
// order of n.
QString PositionalSQL(const QString& ASql, QStringList& ANames);

// Raises EOrvantaException for a text value holding a NUL character: PostgreSQL
// cannot store one and SQLite would keep it where other programs cut the text, so
// both engines refuse it alike before the statement runs.
void CheckBindableValue(const QString& AName, const QVariant& AValue);

// Whose rules read a statement's quotes and comments; Both for a text not yet bound
// to an engine (refused when either engine would find a second statement).
enum class TStatementSyntax { SQLite, PostgreSQL, Both };

// Raises EOrvantaException when ASql holds a second statement after a ";" (outside
// quotes, comments and dollar-quoted bodies, read as the engine reads them: E''
// strings with backslash escapes and nested comments on PostgreSQL): a fragment
// set from outside must never add a statement of its own. AMethod names the setter.
void CheckSingleStatement(const QString& AMethod, const QString& ASql,
                          TStatementSyntax ASyntax = TStatementSyntax::Both);

// Which parameter names a statement refers to, learnt one name at a time (a
// statement has few parameters: a short list beats hashing the names).
class TParamUse {
public:
    bool Uses(const QString& ASql, const QString& AName) { return Placeholder(ASql, AName) != nullptr; }
    // The placeholder (":name") of a parameter the statement refers to, nullptr
    // when it does not refer to it.
    const QString* Placeholder(const QString& ASql, const QString& AName);
    void Clear()
    {
        FNames.clear();
        FNext = 0;
    }

private:
    struct TEntry {
        QString Name;
        bool Used = false;
        QString Placeholder;
    };
    std::vector<TEntry> FNames;
    // The entry after the one asked for last: a statement run again asks in the
    // same order.
    size_t FNext = 0;
};

class TSqlParams {
public:
    void Set(const QString& AName, const QVariant& AValue);
    bool Contains(const QString& AName) const { return IndexOf(AName) >= 0; }
    QVariant Value(const QString& AName) const;
    void Remove(const QString& AName);
    void Clear()
    {
        FItems.clear();
        FNext = 0;
        std::fill(std::begin(FSeen), std::end(FSeen), 0);
        FSeenAnyName = false;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    using Item = std::pair<QString, QVariant>;
    std::vector<Item>::const_iterator begin() const { return FItems.begin(); }
    std::vector<Item>::const_iterator end() const { return FItems.end(); }

private:
    int IndexOf(const QString& AName) const;
    int IndexOf(const QString& AName, std::optional<quint32> AHash) const;
    void NoteName(const QString& AName);
    void NoteHash(std::optional<quint32> AHash);
    // The names set, by two bits of their letters taken without case: a
    // statement's first values are all new names, and nearly all of them are found
    // absent without comparing them with every name before. A name with a letter
    // outside ASCII may match ASCII letters without case: once one is set, or
    // when one is asked for, the names are compared.
    quint64 FSeen[4] = {0, 0, 0, 0};
    bool FSeenAnyName = false;
    std::vector<Item> FItems;
    // The item after the one set last: a statement run again sets its values in
    // the order it set them first.
    size_t FNext = 0;
};

} // namespace vendrix
