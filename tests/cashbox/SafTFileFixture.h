#pragma once
// The SAF-T cash register file of the day made in CashDayFixture.h, with the
// schema's verdict on a file: the writer reads the electronic journal's datasets
// (TJournalDatasets) of the day as the journal window opens them for the file.

#include "CashDayFixture.h"
#include "cashbox/fiscal/EFiscalAudit_NO.h"
#include "reports/JournalDatasets.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationsDef.h"
#include "support/SchemaFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

// The journal's filter of the period as the journal window gives it for the
// SAF-T file: every hotel and department, all staff checked, grouped by cash box.
inline TJournalFilter SaftJournalFilter(const QDate& AFrom, const QDate& ATo)
{
    TJournalFilter filter;
    filter.FromDate = AFrom;
    filter.ToDate = ATo;
    TBaseQuery staff;
    staff.SetCommand(QStringLiteral("SELECT UserIDNumber FROM Personel ORDER BY UserIDNumber"));
    staff.Open();
    QStringList users;
    for (staff.First(); !staff.Eof(); staff.Next())
        users << staff.FieldValue(0).toString();
    filter.UserCSV = users.join(QLatin1Char(','));
    filter.GroupType = rgtCashBox;
    filter.EJournalFile = true;
    return filter;
}

// The tables the bill report's selections join that the day leaves out (on
// PostgreSQL the whole catalogue is there).
inline void MakeJournalTables(TTestDatabase& ADb)
{
    const QStringList tables = ADb.Db().tables();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&OrvantaDef().Reservations(), &OrvantaDef().ReservationAddress()})
        if (!tables.contains(def->TableName, Qt::CaseInsensitive))
            ADb.CreateTable(*def);
}

class SafTFile : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        MakeJournalTables(db);
        MakeDay();
        THotelSetupTX::SetSetting(hsSEVersionNumber, QStringLiteral("5.1"), 0);
        Open(day, day);
        writer.Now = [] { return QDateTime(QDate(2026, 5, 18), QTime(8, 0, 5)); };
        writer.UserIdNumber = 7;
        writer.SignedInHotelCustomerNumber = kHotel;
        writer.SignedInHotelName = QStringLiteral("Fjordhotel");
    }

    // The journal's datasets of the period, and the writer's period.
    void Open(const QDate& AFrom, const QDate& ATo)
    {
        datasets = std::make_unique<TJournalDatasets>();
        datasets->Open(SaftJournalFilter(AFrom, ATo));
        writer.StartDate = AFrom;
        writer.EndDate = ATo;
    }

    // The published schema, and the copy of it whose key rules name the namespace.
    static QString PublishedSchema()
    {
        return SchemaFile(QStringLiteral("saft-cash-register-no"),
                          QStringLiteral("Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd"));
    }
    static QString StrictSchema()
    {
        return QStringLiteral(VENDRIX_PROJECT_DIR
                              "/tests/cashbox/saft/Norwegian_SAF-T_Cash_Register_Schema_v_1.00_strict.xsd");
    }

    // The schema's verdict on the file (by default the published schema's); empty
    // when it is valid.
    static QString SchemaErrors(const QByteArray& AText, const QString& ASchema = PublishedSchema())
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file.xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(AText) != AText.size())
            return QStringLiteral("the file could not be written");
        file.close();
        QProcess lint;
        lint.start(QStringLiteral("xmllint"),
                   {QStringLiteral("--noout"), QStringLiteral("--schema"), ASchema, file.fileName()});
        if (!lint.waitForFinished(60000))
            return QStringLiteral("xmllint did not run");
        return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
    }

    const QDate day{2026, 5, 17};
    // Opened once the pool is set up.
    std::unique_ptr<TJournalDatasets> datasets;
    TEFiscalAudit_NO writer;

    QByteArray File(QString* AName = nullptr)
    {
        return writer.FileText(kHotel, datasets->Journal(), datasets->Receipts(), datasets->Payments(),
                               datasets->Wares(), AName);
    }
    bool Generate()
    {
        return writer.GenerateFile(datasets->Journal(), datasets->Receipts(), datasets->Payments(), datasets->Wares());
    }
};

} // namespace vendrix
