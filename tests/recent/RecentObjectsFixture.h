#pragma once
// A fresh database with the recently used objects, the tables their lists join
// and the migration that indexes them, the state pool pointed at it. Rows are
// written and read back with the test's own connection, behind the queries' back.

#include "recent/RecentlyUsedObjectFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/SchemaFixture.h"

#include <QDateTime>
#include <QSqlQuery>

namespace vendrix {

// One stored row, as the test reads it.
struct TRecentRow {
    int Number = 0;
    int Kind = 0;
    int User = 0;
    int Object = 0;
    int Object2 = 0;
    QString Text;
    QString Text2;
    QDateTime Stamp;
    int Status = 0;
};

class TRecentObjectsTest : public TSchemaTest {
protected:
    void SetUp() override
    {
        TSchemaTest::SetUp();
        TXStateGuard work(QStringLiteral("TRecentObjectsTest.SetUp"));
        TDatabaseSchema::CreateTables(work.State(),
                                      {"RecentlyUsedObjects", "Personel", "Customer", "Reservations", "Products",
                                       "Packet", "Allotments", "Yield", "Folios"});
        for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
            if (migration.Name == QLatin1String("RECENT_OBJECTS_INDEXES"))
                migration.Run(*work.State(), {});
        work.Commit();
    }

    static QDateTime At(int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
    }

    void AddUser(int user, const QString& lastName = QStringLiteral("Staff"))
    {
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (:u, :c, 'A', :n, '')",
                P({{"u", user}, {"c", QStringLiteral("U%1").arg(user)}, {"n", lastName}}));
    }

    // A row written directly; the table numbers it in order of writing.
    void Store(int kind, int user, int object, const QString& text = QString(), int status = 0,
               const QDateTime& stamp = QDateTime(QDate(2024, 3, 1), QTime(9, 0)), int object2 = 0,
               const QString& text2 = QString())
    {
        db.Exec("INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, UserIDNumber, ObjectNumber, ObjectNumber2,"
                " ObjectString, ObjectString2, Status, DateTimeStamp) VALUES (:k, :u, :o, :o2, :t, :t2, :s, :d)",
                P({{"k", kind}, {"u", user}, {"o", object}, {"o2", object2}, {"t", text}, {"t2", text2},
                   {"s", status}, {"d", db.Dialect().DateTimeParam(stamp)}}));
    }

    // The stored rows that the condition selects, oldest first.
    QList<TRecentRow> Rows(const QString& where = QStringLiteral("1=1"))
    {
        QSqlQuery q = db.Exec("SELECT RecentlyUsedObjectNumber, ObjectTypeNumber, UserIDNumber, ObjectNumber,"
                              " ObjectNumber2, ObjectString, ObjectString2, DateTimeStamp, Status"
                              " FROM RecentlyUsedObjects WHERE " + where + " ORDER BY RecentlyUsedObjectNumber");
        QList<TRecentRow> rows;
        while (q.next()) {
            TRecentRow row{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                           q.value(4).toInt(), q.value(5).toString(), q.value(6).toString(), {}, q.value(8).toInt()};
            const QVariant stamp = q.value(7);
            row.Stamp = stamp.typeId() == QMetaType::QDateTime
                            ? stamp.toDateTime()
                            : QDateTime::fromString(stamp.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            rows << row;
        }
        return rows;
    }

    // The values of one column of an opened list, in its order.
    static QStringList Column(TRecentlyUsedObjectFX& list, const QString& field)
    {
        QStringList values;
        for (list.First(); !list.Eof(); list.Next())
            values << list.GetAsString(field);
        return values;
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> values)
    {
        TSqlParams params;
        for (const auto& [name, value] : values)
            params.Set(name, value);
        return params;
    }
};

} // namespace vendrix
