#pragma once
// The statement texts of the sources, found by reading them: the fixed texts that
// can be prepared as they stand, and the origin tag ("TClass.Method") of every
// statement, fixed or composed, so that a count of what is prepared needs no list
// kept by hand and follows a statement that moves to another class by its tag.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace vendrix {

// Which engines a text is for: one engine's catalogue or dialect is that engine's only.
enum class TStatementEngine { Both, PostgreSQL, SQLite };

TStatementEngine EngineOfText(const QString& AText);

struct TFixedStatement {
    QString File;
    QString Text;
    TStatementEngine Engine = TStatementEngine::Both;
};

// Literals (adjacent literals joined) that start with an origin comment and are
// used whole: neither joined with other text, nor completed by arg(), nor put into
// a variable the code goes on to extend.
QList<TFixedStatement> FindFixedStatements(const QString& ASource);

// The origin tags that start a statement text in one source: a literal opening
// with "/*TClass.Method*/" (a method written with %1 stands for every method it is
// completed with), and every custom statement given to the SQL composer with the
// class's own name (SelectSQL().Add(ClassName(), "Method", ...)), named after the
// class whose member function sets it up, or under a class name written out
// (SelectSQL().Add("TClass", "Method", ...)). Each tag maps to the engines of its texts.
QMap<QString, TStatementEngine> FindOriginTags(const QString& ASource);

// The origin tag a statement text starts with ("" when none).
QString OriginTagOf(const QString& AText);

// Whether a tag from the sources (perhaps with %1 in its method) names the tag of
// a prepared text.
bool TagCovers(const QString& ASourceTag, const QString& APreparedTag);

// Whether a statement of the sources counts as prepared: a text carrying its tag
// was prepared. A tag completed by arg() counts through a text of its own, not one
// whose tag another statement writes out whole (AWritten).
bool TagPrepared(const QString& ASourceTag, const QSet<QString>& APrepared, const QSet<QString>& AWritten);

// Every source file under the folder, read once: path relative to it, text.
QList<std::pair<QString, QString>> ReadSources(const QString& ARoot);

} // namespace vendrix
