// Copies of reservations into another database of the chain: only a database the
// connection settings name as a copy target is written, the copy gets the
// target's numbers and the rows it belongs with, and a copy that cannot be
// finished leaves nothing behind in the target.

#include "ReservationUpdatesFixture.h"
#include "data/UserIdFile.h"
#include "reservations/ReservationFX.h"
#include "reservations/procedures/CopyReservation.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/ReservationsExtDef.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Stores one reservation of two guests in the fixture's database, builds a second database holding
// the tables a copy writes, and runs the copy functions from the first to the second. SetUp also
// names the second database in parsed settings, TargetParams turns those settings and the source
// connection into the target's parameters, and InTarget reads the outcome back. Source and target
// share their table names, so an assertion picks its database by its reader: InTarget for the
// target, the fixture's Int for the source.
class ReservationMaintenanceCopy : public TReservationUpdatesTest {
protected:
    void SetUp() override
    {
        TReservationUpdatesTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The tables start empty and no test inserts into the target directly, so a row found
        // there later was written by a copy.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Reservations(), &c.ReservationMain(), &c.ReservationNotes(), &c.ReservationRoomline(),
                 &c.ReservationRoomLineXTab(), &c.ReservationAddress(), &c.ReservationAddressXTab(),
                 &c.ReservationsExt(), &c.IdentityFields()})
            target.CreateTable(*def);
        // Reservation 7 of hotel 2: guests 0 and 1, each with an address, guest 1
        // with a note and an extension; line 30 is guest 0's, line 31 both guests'.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType, StaffID, "
                "ChannelInformation) VALUES (7, 2, 0, 3, 'phone')");
        AddRow({7, 0, "20260610", "14:00", "20260612", "11:00"});
        // Guest 1 differs from guest 0 in arrival time, departure date and status, so a copy that
        // took the wrong row shows up in the compared values.
        AddRow({7, 1, "20260610", "15:00", "20260613", "10:00", 0, 0, 0, rsConfirmed});
        db.Exec("INSERT INTO ReservationsExt (FK_ReferenceNumber, FK_GuestNumber) VALUES (7, 1)");
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (7, 1, 1, 1, 'late arrival')");
        // The address row is written before its link, and the names tell the two apart after the
        // copy has given the addresses new numbers.
        for (const auto& [address, guest, name] : {std::tuple{40, 0, "Berg"}, std::tuple{41, 1, "Dahl"}}) {
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, LastName) VALUES (%1, '%2')")
                        .arg(address)
                        .arg(QLatin1String(name)));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                   " REFERENCENUMBER) VALUES (%1, 1, %2, 7)")
                        .arg(address)
                        .arg(guest));
        }
        AddLine(30, 11, "20260610", "20260612", {{7, 0}});
        // The shared line is the hard case: copying guest 1 alone has to take this line but drop
        // guest 0's link to it.
        AddLine(31, 12, "20260610", "20260613", {{7, 0}, {7, 1}});
        // The target is the second name of the list, after a comma and a blank, so the copies also
        // depend on the names being split and trimmed.
        settings = TUserIdFile::Parse(
            QStringLiteral("[CopyTargets]\nDatabaseNames=training, %1\n").arg(TargetName()).toUtf8());
    }

    // The target as the settings name it: its database on the same server, or
    // the embedded file.
    QString TargetName() { return target.Db().databaseName(); }
    // Starts from the source's parameters, split at the semicolons, and exchanges the database for
    // the target's. It throws if the settings do not name the target.
    QStringList TargetParams()
    {
        return CopyTargetParams(&settings, db.ConnectionString().split(QLatin1Char(';')), TargetName());
    }
    // Gives one string per row with its columns joined by a blank, so expected values follow the
    // column order of the SELECT. No rows give an empty list, and a NULL reads as an empty text.
    QStringList InTarget(const QString& ASql)
    {
        QStringList values;
        for (QSqlQuery q = target.Exec(ASql); q.next();) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            values << row.join(QLatin1Char(' '));
        }
        return values;
    }

    TTestDatabase target;
    // Kept as a member because CopyTargetParams takes the settings by pointer.
    TUserIdFile settings;
};

TEST_F(ReservationMaintenanceCopy, OnlyACopyTargetOfTheSettingsIsWritten)
{
    const QStringList current = db.ConnectionString().split(QLatin1Char(';'));
    const struct {
        const char* What;
        const TUserIdFile* Settings;
        QString Name;
    } refused[] = {
        {"an unnamed target", &settings, QString()},
        {"a blank name", &settings, QStringLiteral("  ")},
        {"a database the settings do not name", &settings, QStringLiteral("production")},
        {"a name that only begins like a target", &settings, QStringLiteral("train")},
        {"a statement in the name", &settings, QStringLiteral("training]; DROP TABLE Reservations; --")},
        {"no settings file", nullptr, QStringLiteral("training")},
    };
    // The connection is the same for each case, so only the settings or the name can cause the
    // refusal. The name "train" shows that whole names are compared and not beginnings.
    for (const auto& r : refused)
        EXPECT_THROW(CopyTargetParams(r.Settings, current, r.Name), EOrvantaException) << r.What;
    TReservationNumber number;
    // This entry point takes no settings argument, so the ones parsed in SetUp do not help it. The
    // target does exist and could be written, which is why the row count is checked afterwards.
    EXPECT_THROW(TReservationFX::CopyReservationToDB(nullptr, TargetName(), 7, 1, 9, number), EOrvantaException)
        << "the test's connection settings name no copy target";
    EXPECT_EQ(InTarget("SELECT COUNT(*) FROM Reservations"), QStringList{"0"});
    const QStringList params = TargetParams();
    EXPECT_EQ(ParamValue(params, QStringLiteral("Database")), TargetName());
    EXPECT_EQ(ParamValue(params, QStringLiteral("Provider")), ParamValue(current, QStringLiteral("Provider")))
        << "the target is on the connection's server with its login";

    if (TTestDatabase::UsePostgres())
        return;
    // An embedded target's relative name is a file beside the settings file, never outside its folder.
    QTemporaryDir folder;
    TUserIdFile inFolder;
    {
        // The inner block ends the QFile's life, which flushes and closes it, before the settings
        // are read back from disk. Without it the read could find an empty file.
        QFile file(folder.filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[CopyTargets]\nDatabaseNames=training.db, ../outside.db\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Read from a file and not parsed from text, because the folder of the file is what a relative
    // target name is resolved against.
    inFolder = TUserIdFile::Read(folder.filePath(QStringLiteral("UserID.sys")));
    EXPECT_EQ(
        ParamValue(CopyTargetParams(&inFolder, current, QStringLiteral("training.db")), QStringLiteral("Database")),
        QDir::cleanPath(folder.filePath(QStringLiteral("training.db"))));
    // Being listed in the settings is not enough: this name is listed, but it resolves to the
    // parent of the settings folder.
    EXPECT_THROW(CopyTargetParams(&inFolder, current, QStringLiteral("../outside.db")), EOrvantaException);
}

TEST_F(ReservationMaintenanceCopy, OneRowBecomesTheFirstRowOfANewReservationInTheTarget)
{
    // Copies guest 1 of reservation 7 for user 9. The row becomes guest 0 of the new reservation,
    // so its extension, note, address link and line link have to change from guest 1 to guest 0 as
    // well.
    const TReservationNumber copy = CopyReservationRowToDB(*TXState::GetDefaultState(), TargetParams(), 7, 1, 9);
    EXPECT_EQ(copy.ReferenceNumber, TReservationFX::ReservationRangeStart(2))
        << "the first number of hotel 2's series in the target";
    EXPECT_EQ(copy.GuestNumber, 0);
    const QString ref = QString::number(copy.ReferenceNumber);
    // Hotel 2 and the channel text come from the source, while the source's StaffID 3 is replaced
    // by the copying user's 9.
    EXPECT_EQ(InTarget("SELECT REFERENCENUMBER, HOTELNUMBER, StaffID, ChannelInformation FROM ReservationMain"),
              QStringList{ref + " 2 9 phone"})
        << "the head, as the copying user's";
    EXPECT_EQ(InTarget("SELECT ReferenceNumber, GuestNumber, ArrivalTime, DepartureDate, Status FROM Reservations"),
              QStringList{ref + " 0 15:00 20260613 " + QString::number(rsConfirmed)});
    EXPECT_EQ(InTarget("SELECT FK_ReferenceNumber, FK_GuestNumber FROM ReservationsExt"), QStringList{ref + " 0"});
    EXPECT_EQ(InTarget("SELECT ReferenceNumber, GuestNumber, NotePage, Text FROM ReservationNotes"),
              QStringList{ref + " 0 1 late arrival"});
    // The join drops a link whose address is missing, so this checks that the address row was
    // copied and that the link carries its new number.
    EXPECT_EQ(InTarget("SELECT A.LastName, X.GUESTNUMBER FROM ReservationAddressXTab X JOIN ReservationAddress A"
                       " ON A.AddressNumber = X.ADDRESSNUMBER"),
              QStringList{"Dahl 0"})
        << "only the row's own address";
    EXPECT_EQ(InTarget("SELECT L.RoomNumber, X.GuestNumber FROM ReservationRoomLineXTab X JOIN ReservationRoomline L"
                       " ON L.LINENUMBER = X.LINENUMBER"),
              QStringList{"12 0"})
        << "only the row's own line, linked to the new row alone";
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 7"), 2) << "the source is unchanged";
}

TEST_F(ReservationMaintenanceCopy, TheWholeReservationGetsTheNumbersTheCallerGives)
{
    // The arguments after reservation 7 are the first address number 500, the first line number
    // 900, the user 9 and the new reservation number 4242.
    TReservationNumber copy = CopyWholeReservationToDB(*TXState::GetDefaultState(), TargetParams(), 7, 500, 900, 9,
                                                       4242);
    EXPECT_EQ(copy.ReferenceNumber, 4242);
    EXPECT_EQ(copy.GuestNumber, 0);
    EXPECT_EQ(InTarget("SELECT GuestNumber, ArrivalTime FROM Reservations WHERE ReferenceNumber = 4242"
                       " ORDER BY GuestNumber"),
              (QStringList{"0 14:00", "1 15:00"}));
    // New numbers count up from the given start in the order of the old ones: address 40 becomes
    // 500 and 41 becomes 501. Guest numbers stay as they are when the whole reservation is copied.
    EXPECT_EQ(InTarget("SELECT X.ADDRESSNUMBER, A.LastName, X.GUESTNUMBER FROM ReservationAddressXTab X"
                       " JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER ORDER BY X.ADDRESSNUMBER"),
              (QStringList{"500 Berg 0", "501 Dahl 1"}));
    EXPECT_EQ(
        InTarget("SELECT X.LINENUMBER, L.RoomNumber, X.GuestNumber FROM ReservationRoomLineXTab X"
                 " JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER ORDER BY X.LINENUMBER, X.GuestNumber"),
        (QStringList{"900 11 0", "901 12 0", "901 12 1"}));

    // A second copy onto the same number is refused, and nothing of it is written.
    EXPECT_THROW(CopyWholeReservationToDB(*TXState::GetDefaultState(), TargetParams(), 7, 600, 950, 9, 4242),
                 EOrvantaException);
    // The refused copy asked for the free starts 600 and 950, so a line or address it left behind
    // would raise these counts above the first copy's two.
    EXPECT_EQ(InTarget("SELECT COUNT(*) FROM ReservationRoomline"), QStringList{"2"});
    EXPECT_EQ(InTarget("SELECT COUNT(*) FROM ReservationAddress"), QStringList{"2"});
    // Without numbers given they come from the target's series.
    copy = CopyWholeReservationToDB(*TXState::GetDefaultState(), TargetParams(), 7, 0, 0, 9, 0);
    // The existing 4242 lies outside hotel 2's range, so it does not move the series and the
    // range's first number is still free.
    EXPECT_EQ(copy.ReferenceNumber, TReservationFX::ReservationRangeStart(2));
    EXPECT_EQ(InTarget(QStringLiteral("SELECT COUNT(DISTINCT LINENUMBER) FROM ReservationRoomLineXTab WHERE"
                                      " ReferenceNumber = %1 AND LINENUMBER NOT IN (900, 901)")
                           .arg(copy.ReferenceNumber)),
              QStringList{"2"});
}

} // namespace

} // namespace vendrix
