#pragma once
// A statement prepared once on a connection and kept for reuse
// (TDbState::PreparedStatement), with what the query layer learnt about it on
// earlier runs, so that a statement run again costs the engine's work only.

#include "data/FieldTypes.h"
#include "data/SqlParams.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <memory>

namespace vendrix {

struct TDbPreparedStatement {
    std::unique_ptr<QSqlQuery> Query;
    quint64 Uses = 0;
    // Which parameters the statement refers to.
    TParamUse ParamUse;
    // The result's fields as the query layer named and typed them, where the
    // engine describes a prepared statement's result once for all its runs:
    // PostgreSQL; SQLite when every column has a declared type (a computed one
    // is typed by the row met first). Empty until the first run.
    QList<TFieldDef> ResultFields;
    bool ResultFieldsKnown = false;
    // SQLite with a computed column: the names above hold for every run, the
    // types are those of the run's first row.
    bool ResultNamesKnown = false;
    // SQLite prepares a statement again by itself when the schema changed: the
    // count of those at the time the fields were read.
    int ResultFieldsStamp = 0;
    // SQLite: the engine's index of each placeholder name, read on the first run
    // that binds one (TLiteRun); the engine itself finds a name by comparing it
    // with every placeholder, which made a many-row insert's binding cost the
    // square of its placeholders.
    QHash<QString, int> LitePlaceholders;
    // PostgreSQL: the name under which the session holds the statement for reads
    // sent several in one message (TBaseQuery::OpenTogether), and its parameters'
    // names by position; empty until it was first sent so.
    QByteArray SessionName;
    QStringList SessionParams;
};

} // namespace vendrix
