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

    static QDateTime At(int ADay, int AHour, int AMinute = 0)
    {
        return QDateTime(QDate(2024, 3, ADay), QTime(AHour, AMinute));
    }

    void AddUser(int AUser, const QString& ALastName = QStringLiteral("Staff"))
    {
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (:u, :c, 'A', :n, '')",
                P({{"u", AUser}, {"c", QStringLiteral("U%1").arg(AUser)}, {"n", ALastName}}));
    }

    // A row written directly; the table numbers it in order of writing.
    void Store(int AKind, int AUser, int AObject, const QString& AText = QString(), int AStatus = 0,
               const QDateTime& AStamp = QDateTime(QDate(2024, 3, 1), QTime(9, 0)), int AObject2 = 0,
               const QString& AText2 = QString())
    {
        db.Exec("INSERT INTO RecentlyUsedObjects (ObjectTypeNumber, UserIDNumber, ObjectNumber, ObjectNumber2,"
                " ObjectString, ObjectString2, Status, DateTimeStamp) VALUES (:k, :u, :o, :o2, :t, :t2, :s, :d)",
                P({{"k", AKind}, {"u", AUser}, {"o", AObject}, {"o2", AObject2}, {"t", AText}, {"t2", AText2},
                   {"s", AStatus}, {"d", db.Dialect().DateTimeParam(AStamp)}}));
    }

    // The stored rows that the condition selects, oldest first.
    QList<TRecentRow> Rows(const QString& AWhere = QStringLiteral("1=1"))
    {
        QSqlQuery q = db.Exec("SELECT RecentlyUsedObjectNumber, ObjectTypeNumber, UserIDNumber, ObjectNumber,"
                              " ObjectNumber2, ObjectString, ObjectString2, DateTimeStamp, Status"
                              " FROM RecentlyUsedObjects WHERE " + AWhere + " ORDER BY RecentlyUsedObjectNumber");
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
    static QStringList Column(TRecentlyUsedObjectFX& AList, const QString& AField)
    {
        QStringList values;
        for (AList.First(); !AList.Eof(); AList.Next())
            values << AList.GetAsString(AField);
        return values;
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
};

} // namespace vendrix
