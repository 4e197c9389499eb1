// The automatic deposit import in the running program: the cashier, who has the
// till's right 23, chooses Action, Auto Deposit; the file chooser (scripted) hands
// over a bank file with one payment for a confirmed reservation guest; the
// payment is booked as the guest's wanted and received deposit, the file is
// renamed to the day's ".DEP" name, the cashier is told it went through, and the
// day's log is opened.

#include "SaleRoadPay.h"

#include "folio/controller/AutoDepositImport.h"
#include "shell/mainwindow/MainForm.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// A one-payment bank file is carried from the menu entry to the booked transactions, with the file
// chooser and the file opener replaced by hooks. The numbers have to agree across three places:
// BeforeTheTillStarts() stores reservation 700, guest 0 and folio 7000, BankFile() writes the same
// reservation into its line, and the closing queries look on folio 7000. The rows go in before the
// till starts, while the bank file is written by the test itself. The hook that receives the log's
// path also serves as the signal that the import has come to its end.
constexpr int kAutoDepositRight = 23;

// The fixture owns the deposit folder, so the folder outlasts the test body and is removed with
// its files when the fixture goes.
class DepositImportRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDepositFileLocation, folder.path(), sample.HotelCustomerNumber));
        // Whatever access the sample cashier already has for this right is dropped first, so the
        // row inserted next is the only one and its level is certain.
        db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2 AND"
                               " AreaFunctionNumber = %3")
                    .arg(sample.UserIDNumber)
                    .arg(int(ppVendrix))
                    .arg(kAutoDepositRight));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(sample.UserIDNumber)
                    .arg(int(ppVendrix))
                    .arg(kAutoDepositRight)
                    .arg(int(alReadWrite)));
        // The deposit accounts and wares the bar lacks: wanted against a
        // receivable, received as money in.
        for (const auto& [number, type] : std::initializer_list<std::pair<int, int>>{{9100, 8}, {9200, 9}, {9300, 12}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, Balance, AccountText)"
                                   " VALUES (%1, %2, 2, 'Deposit %1')")
                        .arg(number)
                        .arg(type));
        const int group = Scalar("SELECT MIN(WareGroupNumber) FROM Waregroups WHERE Payment = 1");
        // Each tuple is ware, payment kind, result account and balance account. Kinds 11 and 12
        // are what the transactions are counted by at the end: ware 9001 carries 11 and links
        // accounts 9100 and 9300, ware 9002 carries 12 and has only 9200.
        for (const auto& [ware, payment, account, balance] :
             std::initializer_list<std::tuple<int, int, int, int>>{{9001, 11, 9100, 9300}, {9002, 12, 9200, 0}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " BalanceAccountNumber, WareName, SortNumber, Arrangement)"
                                   " VALUES (%1, %2, %3, %4, %5, 'Deposit %1', %1, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(balance));
        // Reservation 700, guest 0, confirmed, with its folio.
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, ReservationType)"
                               " VALUES (700, %1, 0)")
                    .arg(sample.HotelCustomerNumber));
        // Reservation and folio are tied by the pair 700 and 0, so both inserts must keep the same
        // two numbers.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (700, 0, 0)");
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (7000, %1, 1, 700, 0)")
                    .arg(sample.HotelCustomerNumber));
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    QTemporaryDir folder;
};

// The line has fixed columns, so every field must keep its width. Hotel 7 becomes "07" at offset
// 19, followed by "000000700" at 21 and "000" at 30. Padding to 64 characters puts the amount at
// offset 64 whatever stands before it, and its 25000 is the 250 booked later, counted in
// hundredths. Two lines stand before the payment and two after it.
QByteArray BankFile(int AHotelNumber)
{
    QString line = QStringLiteral("00001") + QStringLiteral("15052026") + QStringLiteral("000000")
                   + QStringLiteral("%1").arg(AHotelNumber, 2, 10, QLatin1Char('0')) + QStringLiteral("000000700")
                   + QStringLiteral("000");
    line = line.leftJustified(64, u' ') + QStringLiteral("000000000025000");
    return QStringLiteral("H1\r\nH2\r\n%1\r\nT1\r\nT2\r\n").arg(line).toLatin1();
}

} // namespace

TEST_P(DepositImportRoad, AutoDepositBooksTheBankFile)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("bank.DAT"));
    {
        // The inner block closes the file, which flushes it to disk before the import reads and
        // renames it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(BankFile(sample.HotelNumber));
    }
    QString askedTitle, askedFolder;
    // The hook holds references to this test's locals, so it must not stay installed once the test
    // returns.
    TMainForm::SetFileChooser([&](QWidget*, const QString& ATitle, const QString& AFolder, const QString&) {
        askedTitle = ATitle;
        askedFolder = AFolder;
        return QStringList{path};
    });
    QStringList opened;
    TMainForm::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    // Runs on a failed ASSERT's early return too, and being declared after the locals the hooks
    // refer to, it clears the hooks before those locals are destroyed.
    const auto reset = qScopeGuard([] {
        TMainForm::SetFileChooser(nullptr);
        TMainForm::SetFileOpener(nullptr);
    });

    auto* entry = Till()->findChild<QAction*>(QStringLiteral("aliActionAutoDeposit"));
    ASSERT_TRUE(entry && QTest::qWaitFor([entry] { return entry->isVisible() && entry->isEnabled(); }, 5000))
        << "the Action menu offers no Auto Deposit";
    auto* menu = Till()->findChild<QMenu*>(QStringLiteral("miAction"));
    ASSERT_TRUE(menu && menu->actions().contains(entry)) << "Auto Deposit is not on the Action menu";
    EXPECT_EQ(entry->text(), QStringLiteral("Auto Deposit"));
    // Drops what was said during start and login, since the message list is later compared as a
    // whole.
    prompter.Messages.clear();
    ChooseMenuItem(entry, GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000))
        << "no log opened: " << prompter.Messages.join(u'|').toStdString();

    EXPECT_EQ(askedTitle, TAutoDepositImport::DialogTitle());
    EXPECT_EQ(askedFolder, folder.path());
    // Equality with a one-element list also rules out any further message, such as a warning shown
    // beside the success.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Deposit autocharge has completed successfully")});
    // The name follows the hotel's system date, not the computer's clock.
    const QString day = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(day + QStringLiteral(".DEP"))));
    // Together with the check above this shows a rename: a copy would leave the bank file in
    // place.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(opened.size(), 1);
    // Only the end of the path is compared, so the folder the log is written to stays open.
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral("AutoDeposit") + day + QStringLiteral(".Log")))
        << opened.first().toStdString();
    // Wanted and received, 250 each, on the guest's folio.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 7000 AND Payment = 11 AND Debit = 1"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 7000 AND Payment = 12 AND Debit = 1"
                     " AND AutoReceivedPayment = 1"),
              1);
    // This count is not limited to the guest or the folio, so it relies on no other entry of this
    // type being in the table.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FollowUp WHERE Type = 15"), 1);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, DepositImportRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
