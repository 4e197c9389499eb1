#include "data/DbState.h"

#include "data/BytesStatement.h"
#include "data/CaselessText.h"
#include "data/DbStatePrivate.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <libpq-fe.h>
#include <sys/socket.h>
#include <unordered_map>
#include <unordered_set>

// The PostgreSQL connection: its session's set-up, and the statements it sends
// itself in one round trip with a unit's begin or commit.

namespace vendrix {

namespace {

class TPostgresConnection final : public TDbState {
public:
    TPostgresConnection() : TDbState(TSqlDialect::PostgreSQL()) {}
    QString ClassName() const override { return QStringLiteral("TPostgresConnection"); }

protected:
    void ApplySessionSettings() override
    {
        // A new session holds none of the statements made its own before.
        FAlone = {};
        // Names program, process and machine, so that a session waiting for a lock
        // can tell the user who holds it.
        ExecSession(QStringLiteral("SET application_name = '%1'").arg(PostgresApplicationName()));
        // Statements are prepared once and run with bound values again and again. By
        // default the server plans each run anew while it estimates a plan for the
        // values cheaper than one for any value: for a search joining a dozen look-up
        // tables that planning costs 15-20 ms a run against 1-2 ms of work, at every
        // table size. Searches by a beginning are key ranges written out, which a
        // plan for any value uses as well.
        ExecSession(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
        // A plan for any value is costed on guessed row counts: the receipt's
        // summary comes out above the server's jit_above_cost and every bill would
        // compile it again (over a second of server time) for a few milliseconds
        // of work. The till's statements are short; none gains from compiling.
        ExecSession(QStringLiteral("SET jit = off"));
        if (!Writeable())
            ExecSession(QStringLiteral("SET default_transaction_read_only = on"));
        CheckTextRules();
    }
    // Text columns (CITEXT) compare through lower() under the database's
    // character type and sort by its collation. A type that lowers otherwise than
    // the embedded engine (a cluster made with --locale=C lowers only A-Z; a
    // Turkish one lowers I to ı) would let one search find other rows on each
    // engine, and its case-blind indexes hold keys folded its way: such a database
    // is refused, never searched wrongly. Sorting may be national; prefix
    // searches are then no key ranges (TextInCodePointOrder).
    void CheckTextRules()
    {
        QSqlQuery q(Database());
        q.prepare(QStringLiteral(
            "/*TPostgresConnection.CheckTextRules*/SELECT datctype, datcollate, datlocprovider, daticulocale, "
            "(SELECT string_agg(lower(c), E'\\n' ORDER BY n) FROM unnest(string_to_array(CAST(? AS TEXT), NULL)) "
            "WITH ORDINALITY AS u(c, n)) FROM pg_database WHERE datname = current_database()"));
        const QString probe = TCaselessText::FoldProbe();
        q.addBindValue(probe);
        if (!q.exec() || !q.next())
            throw EDbError(QStringLiteral("%1.CheckTextRules: cannot read the text rules of the database %2: %3")
                               .arg(ClassName(), Database().databaseName(), q.lastError().text()),
                           q.lastError().nativeErrorCode());
        const QString ctype = q.value(0).toString();
        const QString collate = q.value(1).toString();
        const bool icu = q.value(2).toString() == QLatin1String("i");
        static const QStringList codePointCollations = {QStringLiteral("C"), QStringLiteral("POSIX"),
                                                        QStringLiteral("C.UTF-8"), QStringLiteral("C.utf8")};
        FTextInCodePointOrder = !icu && codePointCollations.contains(collate);
        if (!FCheckTextRules)
            return;
        const QStringList lowered = q.value(4).toString().split(QLatin1Char('\n'));
        const QList<uint> letters = probe.toUcs4();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString letter = QString::fromUcs4(reinterpret_cast<const char32_t*>(&letters[i]), 1);
            const QString server = i < lowered.size() ? lowered[i] : QString();
            if (server == TCaselessText::Fold(letter))
                continue;
            const QString setting = icu ? QStringLiteral("ICU_LOCALE '%1'").arg(q.value(3).toString())
                                        : QStringLiteral("LC_CTYPE '%1'").arg(ctype);
            throw EDbError(QCoreApplication::translate(
                               "TDbState",
                               "The database %1 lowers letters by its setting %2, otherwise than Vendrix compares "
                               "text (it lowers \"%3\" to \"%4\"), so searches would miss rows. Create the database "
                               "with LC_CTYPE 'C.UTF-8' (vendrix --create-database does) and move the data into it "
                               "with pg_dump and pg_restore.")
                               .arg(Database().databaseName(), setting, letter, server),
                           QString());
        }
    }
    QString LockTimeOutSQL(int AMs) const override { return QStringLiteral("SET lock_timeout = %1").arg(AMs); }
    QString BeginSQL() const override { return QStringLiteral("BEGIN"); }
    QString UnflushedCommitSQL() const override { return QStringLiteral("SET LOCAL synchronous_commit = off"); }
    QString TransactionLockTimeOutSQL(int AMs) const override
    {
        return QStringLiteral("SET LOCAL lock_timeout = %1").arg(AMs);
    }
    // As the two SET LOCAL statements do, in one statement for the server.
    QString UnflushedCommitAndLockTimeOutSQL(int AMs) const override
    {
        return QStringLiteral("SELECT set_config('synchronous_commit', 'off', true), set_config('lock_timeout', '%1', "
                              "true)")
            .arg(AMs);
    }
    // Reads what the server sent without waiting: a terminated backend has closed
    // the socket, which marks the connection bad.
    bool ConnectionIsBroken() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!known)
            return false;
        if (!conn)
            return true;
        if (PQstatus(conn) != CONNECTION_OK)
            return true;
        // A server that ends the session (a restart) sends its reason, then closes:
        // a peek costs one system call while nothing came, and what came is read
        // until the close shows.
        const int fd = PQsocket(conn);
        if (fd < 0)
            return true;
        for (int round = 0; round < 3; ++round) {
            char byte = 0;
            const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (n == 0)
                return true;
            if (n < 0)
                return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            PQconsumeInput(conn);
            if (PQstatus(conn) != CONNECTION_OK)
                return true;
        }
        return false;
    }
    bool FailedCommitEndsTransaction() const override { return true; }
    bool TransactionAborted() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!conn)
            return false;
        // The driver may not have read the end of a failed statement yet; the
        // next statement would discard it anyway.
        if (PQtransactionStatus(conn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(conn))
                PQclear(rest);
        return PQtransactionStatus(conn) == PQTRANS_INERROR;
    }
    bool TransactionEndedByEngine() override
    {
        bool known = false;
        PGconn* conn = Handle(known);
        return conn && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE;
    }
    // What the server answered to the statements of one message, in turn.
    struct TAnswers {
        struct TOne {
            int Rows = 0;
            QVariantList FirstRow;
        };
        std::vector<TOne> Each;
        QString Failure;
        QString Code;
        bool Gone = false;
    };
    // Sends AMessage in the simple protocol, which runs its statements one after
    // the other and skips the rest after a failure (the transaction then stays
    // aborted), and reads every answer.
    static TAnswers SendMessage(PGconn* AConn, const QByteArray& AMessage)
    {
        TAnswers answers;
        // A query of the driver's still reading its rows one by one is done with:
        // the driver's own next statement would drop what is left of it too.
        if (PQtransactionStatus(AConn) == PQTRANS_ACTIVE)
            while (PGresult* rest = PQgetResult(AConn))
                PQclear(rest);
        const bool broken = !PQsendQuery(AConn, AMessage.constData());
        if (broken)
            answers.Failure = QString::fromUtf8(PQerrorMessage(AConn));
        while (PGresult* result = broken ? nullptr : PQgetResult(AConn)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
                TAnswers::TOne answer;
                answer.Rows = QByteArray(PQcmdTuples(result)).toInt();
                if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
                    for (int column = 0; column < PQnfields(result); ++column)
                        answer.FirstRow << (PQgetisnull(result, 0, column)
                                                ? QVariant()
                                                : QVariant(QString::fromUtf8(PQgetvalue(result, 0, column))));
                answers.Each.push_back(std::move(answer));
            } else if (answers.Failure.isEmpty()) {
                answers.Failure = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
                answers.Code = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
            }
            PQclear(result);
        }
        answers.Gone = broken || PQstatus(AConn) != CONNECTION_OK;
        return answers;
    }
    PGconn* LiveHandle(const QString& AMethod, const QString& ASql)
    {
        bool known = false;
        PGconn* conn = Handle(known);
        if (!conn || PQstatus(conn) != CONNECTION_OK)
            RaiseDbError(
                AMethod,
                QSqlError(QStringLiteral("No connection to the server"), QString(), QSqlError::ConnectionError), ASql);
        return conn;
    }
    // A message of several statements goes in the simple protocol, whose
    // statements the server plans on every send: a statement sent that way is
    // made a statement of the session once (PREPARE, which no rollback undoes) and
    // run by its name, its values as literals, planned once a session.
    struct TAloneStatement {
        QString Name;
        QStringList Params; // by position ($1, $2, ...)
    };
    // Of the session open now: every open clears them (ApplySessionSettings).
    struct TAloneStatements {
        std::unordered_map<QString, TAloneStatement> Made;
        // Those the server could not make on their own (a value whose type only
        // its literal tells): they go as their text.
        std::unordered_set<QString> AsText;
        int Named = 0;
    };
    TAloneStatements FAlone;
    // Statements of a text made anew each time would fill the session: past this
    // many, a statement goes as its text.
    static constexpr size_t kMostAloneStatements = 64;

    struct TMessage {
        QByteArray Text;
        // The statement made the session's by this message: kept once the
        // PREPARE answered (the answer of that number).
        QString Making;
        TAloneStatement Made;
        // The PREPARE goes behind a savepoint (inside a unit): SAVEPOINT,
        // PREPARE, RELEASE answer ahead of ABefore's statements; alone it is the
        // one answer ahead of them.
        bool BehindSavepoint = false;
        size_t MadeBy() const { return BehindSavepoint ? 2 : 1; }
        size_t Leading() const { return Making.isEmpty() ? 0 : BehindSavepoint ? 3 : 1; }
    };
    enum class TMaking { Not, Alone, InUnit };
    static constexpr QLatin1String kMakingSavepoint{"vendrix_make_alone"};
    // ABefore, ASql run with its :names' values as literals, and AAfter, as one
    // message. The statement's PREPARE goes first: before the BEGIN of a message
    // that begins a transaction of its own (Alone), or inside a unit behind a
    // savepoint (InUnit), so that the server's failing to make it never leaves a
    // transaction of the caller's aborted.
    TMessage Message(PGconn* AConn, const QString& ABefore, const QString& ASql,
                     const QList<std::pair<QString, QVariant>>& AParams, const QString& AAfter, TMaking AMaking)
    {
        TMessage message;
        QString make;
        const auto found = FAlone.Made.find(ASql);
        const TAloneStatement* statement = found != FAlone.Made.end() ? &found->second : nullptr;
        if (!statement && AMaking != TMaking::Not && FAlone.Made.size() < kMostAloneStatements
            && !FAlone.AsText.count(ASql)) {
            message.Made.Name = QStringLiteral("vendrix_alone_%1").arg(++FAlone.Named);
            const QString body = PositionalSQL(ASql, message.Made.Params);
            make = QStringLiteral("/*TPostgresConnection.MakeAlone*/PREPARE ") + message.Made.Name
                   + QStringLiteral(" AS ") + body + QStringLiteral(";\n");
            message.Making = ASql;
            message.BehindSavepoint = AMaking == TMaking::InUnit;
            if (message.BehindSavepoint)
                make = QStringLiteral("SAVEPOINT %1;\n%2RELEASE SAVEPOINT %1;\n").arg(kMakingSavepoint, make);
            statement = &message.Made;
        }
        if (!statement) {
            message.Text = (ABefore
                            + ReplacePlaceholders(ASql,
                                                  [&](const QString& AName) { return Literal(AConn, AName, AParams); })
                            + AAfter)
                               .toUtf8();
            return message;
        }
        // The server's list of sessions shows whose statement runs.
        const qsizetype originEnd = ASql.startsWith(QLatin1String("/*")) ? ASql.indexOf(QLatin1String("*/")) : -1;
        const QString origin = originEnd > 0 ? ASql.left(originEnd + 2) : QString();
        QStringList values;
        for (const QString& name : statement->Params)
            values << Literal(AConn, name, AParams);
        message.Text = (make + ABefore + origin + QStringLiteral("EXECUTE ") + statement->Name
                        + (values.isEmpty() ? QString()
                                            : QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')'))
                        + AAfter)
                           .toUtf8();
        return message;
    }
    // Sends AMessage and keeps the statement it made the session's. When the
    // server could not make it (a value whose type only its literal tells), the
    // statement goes as its text from then on, this message too: the PREPARE's
    // failure skipped the rest of it, and inside a unit the savepoint before it
    // is rolled back to.
    TAnswers Send(PGconn* AConn, TMessage& AMessage, const std::function<TMessage()>& AAsText)
    {
        TAnswers answers = SendMessage(AConn, AMessage.Text);
        if (AMessage.Making.isEmpty())
            return answers;
        if (answers.Each.size() >= AMessage.MadeBy()) {
            FAlone.Made.emplace(AMessage.Making, std::move(AMessage.Made));
            return answers;
        }
        const bool savepoint = AMessage.BehindSavepoint;
        if (answers.Gone || (savepoint && answers.Each.empty()))
            return answers;
        if (savepoint
            && !SendMessage(
                    AConn,
                    QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(kMakingSavepoint).toUtf8())
                    .Failure.isEmpty())
            return answers;
        FAlone.AsText.insert(AMessage.Making);
        AMessage = AAsText();
        return SendMessage(AConn, AMessage.Text);
    }
    [[noreturn]] void RaiseAnswers(const QString& AMethod, const QString& AWhat, const TAnswers& AAnswers,
                                   const QString& ASql) const
    {
        RaiseDbError(AMethod,
                     QSqlError(AWhat, AAnswers.Failure,
                               AAnswers.Gone ? QSqlError::ConnectionError : QSqlError::StatementError, AAnswers.Code),
                     ASql);
    }
    QVariantList ExecWithCommit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams) override
    {
        PGconn* conn = LiveHandle(QStringLiteral("Commit"), ASql);
        const QString commit = QStringLiteral(";\n/*TPostgresConnection.Commit*/COMMIT");
        TMessage message = Message(conn, QString(), ASql, AParams, commit, TMaking::InUnit);
        TAnswers answers = Send(conn, message,
                                [&] { return Message(conn, QString(), ASql, AParams, commit, TMaking::Not); });
        if (answers.Failure.isEmpty() && PQtransactionStatus(conn) != PQTRANS_IDLE)
            answers.Failure = QStringLiteral("the commit did not end the transaction");
        if (!answers.Failure.isEmpty())
            RaiseAnswers(QStringLiteral("Commit"), QStringLiteral("Unable to commit"), answers, ASql);
        for (const TAnswers::TOne& answer : answers.Each)
            if (!answer.FirstRow.isEmpty())
                return answer.FirstRow;
        return {};
    }
    TAnswer ExecAfterBegin(const QString& ABegin, const QString& ASql,
                           const QList<std::pair<QString, QVariant>>& AParams, const QString& AEnd) override
    {
        PGconn* conn = LiveHandle(QStringLiteral("ExecAfterBegin"), ASql);
        const QString end = AEnd.isEmpty() ? QString() : QStringLiteral(";\n") + AEnd;
        const QString begin = ABegin + QStringLiteral(";\n");
        TMessage message = Message(conn, begin, ASql, AParams, end, TMaking::Alone);
        TAnswers answers = Send(conn, message, [&] { return Message(conn, begin, ASql, AParams, end, TMaking::Not); });
        // The end's statements answer after the statement's.
        const size_t after = AEnd.isEmpty() ? 0 : size_t(AEnd.count(QLatin1Char(';')) + 1);
        if (answers.Failure.isEmpty() && answers.Each.size() <= after + message.Leading())
            answers.Failure = QStringLiteral("the statement gave no answer");
        if (!answers.Failure.isEmpty())
            RaiseAnswers(QStringLiteral("ExecAfterBegin"), QStringLiteral("Unable to run the statement"), answers,
                         ASql);
        const TAnswers::TOne& answer = answers.Each[answers.Each.size() - 1 - after];
        return {answer.Rows, answer.FirstRow};
    }
    // A value as a literal of the statement's text.
    static QString Literal(PGconn* AConn, const QString& AName, const QList<std::pair<QString, QVariant>>& AParams)
    {
        // Compared in place: every value of every run is looked for here.
        const auto found = std::find_if(AParams.cbegin(), AParams.cend(), [&](const auto& AParam) {
            const QString& held = AParam.first;
            return held.size() == AName.size() + 1 && held.startsWith(QLatin1Char(':'))
                   && QStringView(held).sliced(1).compare(AName, Qt::CaseInsensitive) == 0;
        });
        if (found == AParams.cend())
            throw EOrvantaException(QStringLiteral("TPostgresConnection"), QStringLiteral("ExecWithCommit"),
                                    QStringLiteral("No value for :%1").arg(AName));
        const QVariant& value = found->second;
        if (value.isNull())
            return QStringLiteral("NULL");
        const QByteArray text = PostgresText(value);
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return QString::fromLatin1(text);
        default: {
            char* quoted = PQescapeLiteral(AConn, text.constData(), size_t(text.size()));
            if (!quoted)
                throw EOrvantaException(QStringLiteral("TPostgresConnection"), QStringLiteral("ExecWithCommit"),
                                        QString::fromUtf8(PQerrorMessage(AConn)));
            const QString literal = QString::fromUtf8(quoted);
            PQfreemem(quoted);
            return literal;
        }
        }
    }
    // The driver's libpq connection; the driver names its type after libpq's
    // struct ("pg_conn*").
    PGconn* Handle(bool& AKnown)
    {
        const QVariant handle = Connection().driver()->handle();
        AKnown = qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0;
        return AKnown ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
    }
    QString ServerDateTimeSQL() const override { return QStringLiteral("SELECT LOCALTIMESTAMP"); }
    int QuerySPID() override
    {
        QSqlQuery q(Database());
        if (q.exec(QStringLiteral("/*TPostgresConnection.SetSPID*/SELECT pg_backend_pid()")) && q.next())
            return q.value(0).toInt();
        return 0;
    }
};

// ";" parts the name: letters, digits, "-", "_" and "." stay, anything else is "_".
QString Clean(const QString& AText)
{
    QString out;
    for (const QChar c : AText)
        out += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' ? c : u'_';
    return out;
}

} // namespace

QString PostgresApplicationName()
{
    const QString program = Clean(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Vendrix")
                                                                                : QCoreApplication::applicationName());
    // The server keeps 63 bytes of it.
    return QStringLiteral("%1;%2;%3")
        .arg(program.left(24))
        .arg(QCoreApplication::applicationPid())
        .arg(Clean(QSysInfo::machineHostName()))
        .left(63);
}

std::unique_ptr<TDbState> CreatePostgresConnection()
{
    return std::make_unique<TPostgresConnection>();
}

} // namespace vendrix
