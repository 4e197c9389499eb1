#pragma once
// A chain database (hotel 1 and hotel 2, customers 1 and 1002) with the card
// settlement import's column map and the till's card payments that the sample
// settlement file (tests/golden/reports/teller/settlement.csv) settles:
// references 00001001 and 00001002 paid at hotel 1 on terminals 11110001 and
// 11110002, 00001003 paid at hotel 2; 00001004 has no till payment.

#include "core/Dialog.h"
#include "data/XState.h"
#include "support/ChainDatabase.h"
#include "support/GoldenFile.h"
#include "uisettings/UISettingFX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vendrix {

// Records each message and answers questions with Answer.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        return AType == mtConfirmation ? Answer : mrOk;
    }
    int Answer = mrNo;
    QStringList Messages;
    QList<TMsgDlgType> Types;
};

class TTellerTest : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&prompter);
        WriteMap(Sample("map.ini"));
        // The till's card payments: reference, amount, terminal, hotel, folio, when.
        const struct {
            const char* Reference;
            const char* Amount;
            const char* Terminal;
            int Hotel;
            int Folio;
            const char* Stamp;
        } payments[] = {
            {"00001001", "125.50", "11110001", 1, 10, "2026-05-17 11:40:00"},
            {"00001002", "80.00", "11110002", 1, 11, "2026-05-17 10:05:00"},
            {"00001003", "42.25", "11110001", 1002, 12, "2026-05-17 11:59:00"},
        };
        for (const auto& p : payments) {
            db.Exec(
                QStringLiteral(
                    "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite,"
                    " UserIDNumber, WareNumber, HotelCustomerNumber) VALUES (0, 0, '%1', 0, 1, %2, %2, 0, %2, 2, 1,"
                    " %3, '%1', 1, 'Card', 7, 12, %4)")
                    .arg(QLatin1String(p.Stamp))
                    .arg(p.Folio)
                    .arg(QLatin1String(p.Amount))
                    .arg(p.Hotel));
            const int line = Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
            db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, CardNumberHotCopy, CardNumberCustCopy,"
                                   " ConsumedAmount) VALUES (%1, '%2', '%3', %4)")
                        .arg(line)
                        .arg(QLatin1String(p.Reference), QLatin1String(p.Terminal), QLatin1String(p.Amount)));
        }
    }

    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }

    // The column map row "Teller" of type 4 with the text of a file.
    void WriteMap(const QString& AFile)
    {
        QFile file(AFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TXStateGuard work(QStringLiteral("TTellerTest.WriteMap"));
        TUISettingFX::WriteSetting(work.State(), QStringLiteral("Teller"), 0, file.readAll(), uistTellerImport);
        work.Commit();
    }

    static QString Sample(const QString& AName)
    {
        return TGoldenCase(QStringLiteral("reports"), QStringLiteral("teller")).Folder() + QLatin1Char('/') + AName;
    }

    // A copy of a sample under another path, with AAppended added.
    QString CopyOf(const QString& AName, const QString& ACopy, const QByteArray& AAppended = {})
    {
        QFile source(Sample(AName));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const QString path = folder.filePath(ACopy);
        QFile target(path);
        EXPECT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(source.readAll() + AAppended);
        return path;
    }

    int Rows() { return Scalar("SELECT COUNT(*) FROM Teller"); }

    TAnsweringPrompter prompter;
    QTemporaryDir folder;
};

} // namespace vendrix
