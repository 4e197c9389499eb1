// Receipt writing through the folio controller headless: a sold and cash-paid
// sales folio billed with the fake fiscal unit and a recording printer, the bill
// committed before its output, approved and finished; a refused approval; the
// bill checks as a table; the one-copy rule of a fiscal receipt; the unattended
// billing of a guest; what a failure after the commit does to the bill's number;
// and a till killed while it writes bills.

#include "ReceiptWritingFixture.h"
#include "data/Observer.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StatementRecording.h"
#include "folio/LeasePeer.h"

#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>

namespace vendrix {

namespace {

// Keeps the silent reports instead of storing them.
class TRecordingReportStore : public IErrorReportStore {
public:
    bool SaveReport(const QString& ANote, const QByteArray&, const QByteArray&) override
    {
        Notes << ANote;
        return true;
    }
    QStringList Notes;
};

class ReceiptWriting : public TReceiptWritingTest {
protected:
    // A sale sold and paid in cash on the fiscal unit, its bill put out through
    // the receipt output.
    std::unique_ptr<TFolioXX> PaidSale()
    {
        Fiscal();
        std::unique_ptr<TFolioXX> controller = SalesFolio();
        if (!controller)
            return controller;
        SoldAndPaidInCash(*controller);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        return controller;
    }

    // Bills the sale through both steps, recording the statements it sends into
    // ASent; gives them counted by the name each carries.
    static QMap<QString, int> BilledCountingStatements(TFolioXX& AController, QStringList& ASent)
    {
        RecordStatementsOnThisThread(&ASent);
        AController.FolioMX().SetFolioAction(faBill);
        AController.ExecuteFolioAction();
        AController.ExecuteFolioAction();
        RecordStatementsOnThisThread(nullptr);
        return Named(ASent);
    }

    // The fixture numbered its folios itself; the server's numbering starts after them.
    void NewFoliosAfterTheFixtures()
    {
        if (TTestDatabase::UsePostgres())
            db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM "
                    "Folios))");
    }

    // The statements counted by the name each carries.
    static QMap<QString, int> Named(const QStringList& ASent)
    {
        QMap<QString, int> named;
        for (const QString& sql : ASent)
            if (sql.startsWith(QLatin1String("/*")))
                ++named[sql.mid(2, sql.indexOf(QLatin1String("*/")) - 2)];
        return named;
    }
};

// The statements billing a cash-paid sale sends, both steps. PostgreSQL sends
// one more to lock the cash box's row for its grand total, and one less for the
// bill's numbers, which the draw of the bill series writes.
qsizetype BillStatements()
{
    return 30;
}

} // namespace

TEST_F(ReceiptWriting, ACashPaidSaleIsBilledCommittedBeforeItsOutputApprovedAndFinished)
{
    Fiscal();
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    SoldAndPaidInCash(*controller);
    ASSERT_NE(controller->GetPaymentState(), nullptr) << "the fiscal payment waits for the bill";

    QString beforeOutput;
    controller->OnReceiptWrite = [&](TFolioXX* sender, bool& result) {
        beforeOutput = Bills();
        result = Output.DoReceiptWrite(*sender->ReceiptMX());
    };
    // The bill export (and the mail it sends) belongs to the bill once.
    int exports = 0;
    TReceiptMX::SetOnBillExport([&exports](TReceiptMX*) { ++exports; });
    manager.SetFolioAction(faBill);
    controller->ExecuteFolioAction();
    EXPECT_EQ(beforeOutput, QStringLiteral("500 cancelled 5")) << "numbered, linked and committed before the output";
    EXPECT_EQ(manager.FolioActionOngoing(), faBillFinal) << "approved";
    EXPECT_EQ(manager.FolioAction(), faBill);
    ASSERT_EQ(Spooler.Jobs.size(), 1u);
    EXPECT_EQ(Unit->Bills.size(), 1u);

    // The final step announces the committed bill, which is not printed again.
    int notices = 0;
    const std::unique_ptr<TqxObserver> committed = GetBroadcaster()->CreateAttached(
        TqxUpdateNotifyEvent([&](TqxObserver*, int AMsg, void* AData) {
            notices += AMsg == bmReceiptCommitted && AData == controller->ReceiptMX() ? 1 : 0;
        }));
    controller->ExecuteFolioAction();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Spooler.Jobs.size(), 1u) << "printed once";
    EXPECT_EQ(manager.FolioActionOngoing(), faNone) << "finished";
    EXPECT_EQ(manager.FolioAction(), faNone);
    EXPECT_EQ(manager.StatusCode(), rcfNone);
    EXPECT_EQ(Bills(), QStringLiteral("500 valid 5 fiscal 41"));
    EXPECT_EQ(exports, 1) << "finished by the output, not exported again by the final step";
    EXPECT_EQ(controller->GetPaymentState(), nullptr) << "the payment belongs to the bill now";
    EXPECT_EQ(Balance(1), TCurrency());
    EXPECT_EQ(NextBillNumber(), 501);
}

// What billing a sale reads, by the name each statement carries: a read that
// comes back twice within the bill, or a bill that sends more, fails here.
TEST_F(ReceiptWriting, ABillOfASaleSendsNoStatementTwiceThatItNeedsOnce)
{
    std::unique_ptr<TFolioXX> controller = PaidSale();
    ASSERT_TRUE(controller);
    // The payment types the bill's output works with are those a read of the
    // folio's lines on no bill gives, with the same columns and types.
    const auto rows = [](TDataSet& ASet) {
        QStringList rows;
        for (ASet.First(); !ASet.Eof(); ASet.Next()) {
            QStringList row;
            for (int i = 0; i < ASet.FieldCount(); ++i)
                row << ASet.FieldDefs(i).Name + QLatin1Char('=') + ASet.FieldValue(i).toString() + QLatin1Char(':')
                           + QLatin1String(ASet.FieldValue(i).metaType().name());
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    };
    TTransactionFX read;
    read.SelectPaymentTypes();
    read.Params().Set(QStringLiteral("FolioNumber"), controller->FolioMX().FolioId());
    read.Params().Set(QStringLiteral("PkInvoice"), 0);
    read.Open();
    const QStringList before = rows(read);
    QStringList used;
    controller->OnReceiptWrite = [&](TFolioXX* sender, bool& result) {
        used = rows(sender->ReceiptMX()->ReceiptPaymentCds());
        result = Output.DoReceiptWrite(*sender->ReceiptMX());
    };
    QStringList sent;
    const QMap<QString, int> named = BilledCountingStatements(*controller, sent);
    ASSERT_EQ(Bills(), QStringLiteral("500 valid 5 fiscal 41"));
    ASSERT_FALSE(before.isEmpty()) << "the cash payment";
    EXPECT_EQ(used, before);
    EXPECT_EQ(named.value(QStringLiteral("TFolioFX.BalanceWithPaymentTypes")), 1)
        << "the balance and the payment types read together";
    EXPECT_EQ(named.value(QStringLiteral("TFolioFX.SelectTotalFolio")), 0);
    EXPECT_EQ(named.value(QStringLiteral("TTransactionFX.SelectPaymentTypes")), 0);
    EXPECT_EQ(named.value(QStringLiteral("TFolioFX.SelectTotalFolioCheck")), 1)
        << "the bill's own sums only: a sale is billed whatever the folio's say";
    EXPECT_EQ(named.value(QStringLiteral("TTransactionFX.SelectFolio")), 1) << "the lines read again once, billed";
    EXPECT_EQ(named.value(QStringLiteral("TTransactionFX.SelectForReceiptContent")), 1)
        << "the bill's lines read once in its unit, and put out as read";
    EXPECT_EQ(named.value(QStringLiteral("TFolioReservationFX.CustomerDevice")), 0)
        << "a sale has no reservation address whose customer would choose its device";
    EXPECT_EQ(named.value(QStringLiteral("TFolioFX.CreateSQL")), 1)
        << "the folio's row read once for the bill; each save keeps the lease it holds without reading it again";
    EXPECT_EQ(named.value(QStringLiteral("TReceiptFX.SetNumbers")), TTestDatabase::UsePostgres() ? 0 : 1)
        << "on a server the bill's numbers are written by the draw that holds the series' row";
    EXPECT_EQ(named.value(QStringLiteral("TPersonnelFX.UserIDCodeById")), 0)
        << "the signed-in maker's code was read at the login";
    EXPECT_LE(sent.size(), BillStatements()) << sent.join('\n').toStdString();
}

// The window's lease on the sale's folio is taken without reading the folio's
// row again: the window read it as it opened the folio.
TEST_F(ReceiptWriting, ASalesFolioIsLeasedWithoutReadingItsRowAgain)
{
    QStringList sent;
    RecordStatementsOnThisThread(&sent);
    std::unique_ptr<TFolioXX> controller = SalesFolio();
    RecordStatementsOnThisThread(nullptr);
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    EXPECT_FALSE(manager.FolioLocked()) << "the window holds its folio";
    EXPECT_FALSE(manager.FolioLockUnchecked());
    EXPECT_EQ(Named(sent).value(QStringLiteral("TFolioFX.CreateSQL")), 0) << sent.join('\n').toStdString();
    // Another holder finds the folio held.
    TFolioFX other;
    EXPECT_FALSE(other.TakeLease(manager.FolioId(), TLeaseOwner::Current()));
}

// A new sale's folio row comes back from its insert: the window shows it as a
// read of it gives it (every column, the database's defaults included, with the
// same types), and once the connection knows that read's columns the row is not
// read again. The window's use of the sale is written in the insert's unit, not
// in a unit of its own.
TEST_F(ReceiptWriting, ANewSalesFolioOpensOnTheRowItsInsertGaveBackAndRecordsItsUseInThatUnit)
{
    NewFoliosAfterTheFixtures();
    for (int sale = 0; sale < 2; ++sale) {
        SCOPED_TRACE(sale);
        std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, 0));
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        TDbState* state = controller->State();
        ASSERT_NE(state, nullptr);
        state->RecordStatements = true;
        state->SentStatements.clear();
        QStringList sent;
        RecordStatementsOnThisThread(&sent);
        controller->LoadData();
        RecordStatementsOnThisThread(nullptr);
        state->RecordStatements = false;
        const int folio = manager.FolioId();
        ASSERT_GT(folio, 0) << controller->ErrorMessage.toStdString();
        if (sale == 1) {
            EXPECT_EQ(Named(sent).value(QStringLiteral("TFolioFX.SelectForFolioType")), 0)
                << sent.join('\n').toStdString();
        }
        for (const QString& alone : std::as_const(state->SentStatements))
            EXPECT_FALSE(alone.contains(QLatin1String("TRecentlyUsedObjectFX")))
                << "a unit of its own: " << alone.toStdString();

        TBasicClient& shown = manager.Folio().Client();
        TFolioFX read;
        read.SelectForFolioType(ftSales, true);
        read.Properties().SetFolioNumber(folio);
        read.Client().Open();
        const TBasicClient& stored = read.Client();
        ASSERT_EQ(shown.RecordCount(), 1);
        ASSERT_EQ(stored.RecordCount(), 1);
        ASSERT_EQ(shown.FieldCount(), stored.FieldCount());
        for (int i = 0; i < stored.FieldCount(); ++i) {
            const std::string name = stored.FieldDefs(i).Name.toStdString();
            EXPECT_EQ(shown.FieldDefs(i).Name, stored.FieldDefs(i).Name) << name;
            EXPECT_EQ(shown.FieldDefs(i).DataType, stored.FieldDefs(i).DataType) << name;
            EXPECT_EQ(shown.FieldValue(i).metaType(), stored.FieldValue(i).metaType())
                << name << " " << shown.FieldValue(i).metaType().name() << " "
                << stored.FieldValue(i).metaType().name();
            EXPECT_EQ(shown.FieldValue(i), stored.FieldValue(i)) << name;
        }
        EXPECT_EQ(shown.FieldByName(QStringLiteral("OpenFolio")).toInt(), 1);

        QSqlQuery uses = db.Exec(QStringLiteral("SELECT ObjectString FROM RecentlyUsedObjects"
                                                " WHERE ObjectTypeNumber = %1 AND ObjectNumber = %2")
                                     .arg(int(recentFolio))
                                     .arg(folio));
        ASSERT_TRUE(uses.next()) << "the window's use of the sale is recorded";
        EXPECT_EQ(uses.value(0).toString(), QStringLiteral("Sales (Folio : %1)").arg(folio));
        EXPECT_FALSE(uses.next()) << "one use a day";
    }
}

// The hotel's data a bill prints (its country, EAN, currency and mail address) is
// read with the hotel's row once a session: the next sale's bill reads none of it
// and prints the same.
TEST_F(ReceiptWriting, TheNextBillReadsNoneOfTheHotelsDataAndPrintsTheSame)
{
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (1, 0, '7350000000002')");
    QList<QMap<QString, QVariant>> headers;
    QList<QMap<QString, int>> reads;
    for (int sale = 0; sale < 2; ++sale) {
        std::unique_ptr<TFolioXX> controller = PaidSale();
        ASSERT_TRUE(controller);
        QMap<QString, QVariant> header;
        controller->OnReceiptWrite = [&](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
            TBasicClient& bill = sender->ReceiptMX()->BillCD();
            for (const char* field : {"HotelEntityID", "HotelCountryCode", "CurrencyCode", "HotelEmail", "UserIDCode"})
                header.insert(QLatin1String(field), bill.FieldByName(QLatin1String(field)));
        };
        QStringList sent;
        reads << BilledCountingStatements(*controller, sent);
        headers << header;
    }
    ASSERT_FALSE(headers.at(0).isEmpty()) << "the first bill was put out";
    EXPECT_EQ(headers.at(1), headers.at(0));
    EXPECT_EQ(headers.at(0).value(QStringLiteral("HotelEntityID")).toString(), QStringLiteral("7350000000002"));
    EXPECT_EQ(headers.at(0).value(QStringLiteral("UserIDCode")).toString(), GetLoginSMX()->UserName());
    for (const char* read :
         {"TCustomerFX.CreateSQL", "TEANFX.CreateSQL", "TCountryFX.CreateSQL", "TMailAddressesFX.CreateSQL"})
        EXPECT_EQ(reads.at(1).value(QLatin1String(read)), 0) << read;
}

// A bill's output opens on the row its insert gave back with the numbers its
// draw wrote (on a server in the message that commits the unit, in process by
// its own write): the row is the one a read of the stored bill gives (every
// column, with the same types), and once the connection knows that read's
// columns the bill is not read again. The ware's PLU number, note and external
// number come with the bill's lines, not from a read of the folio's wares.
TEST_F(ReceiptWriting, ABillIsPutOutOnTheRowItsInsertAndNumbersGaveWithItsWaresTextsReadWithItsLines)
{
    db.Exec("UPDATE Ware SET PLUNumber = '4711', Note = 'Pale ale, 33 cl', ExternalWareNumber = 'EXT-9'"
            " WHERE WareNumber = 1");
    QList<QMap<QString, QVariant>> headers;
    for (int sale = 0; sale < 2; ++sale) {
        SCOPED_TRACE(sale);
        std::unique_ptr<TFolioXX> controller = PaidSale();
        ASSERT_TRUE(controller);
        std::unique_ptr<TBaseQuery> stored;
        QMap<QString, QVariant> ware;
        QMap<QString, QVariant> header;
        controller->OnReceiptWrite = [&](TFolioXX* sender, bool& result) {
            TReceiptMX& receipt = *sender->ReceiptMX();
            // The committed row as a read gives it, before the output changes it.
            stored = std::make_unique<TBaseQuery>(sender->State());
            stored->SetCommand(QStringLiteral("/*ReceiptWriting.StoredBill*/SELECT I.* FROM Invoice I"
                                              " WHERE I.PkInvoice = :PkInvoice"));
            stored->CommandParams().Set(QStringLiteral("PkInvoice"), receipt.Receipt().CurrentPkInvoice());
            stored->Open();
            result = Output.DoReceiptWrite(receipt);
            TBasicClient& wares = receipt.WareCD();
            for (wares.First(); !wares.Eof(); wares.Next()) {
                if (wares.FieldByName(QStringLiteral("WareNumber")).toInt() != kBeer)
                    continue;
                for (const char* field : {"PluNumber", "Description", "ExternalWareNumber"})
                    ware.insert(QLatin1String(field), wares.FieldByName(QLatin1String(field)));
            }
        };
        // The bill's export sees the header the output printed from the row.
        TReceiptMX::SetOnBillExport([&](TReceiptMX* ASender) {
            TBasicClient& bill = ASender->BillCD();
            for (int i = 0; i < bill.FieldCount(); ++i)
                header.insert(bill.FieldDefs(i).Name, bill.FieldValue(i));
        });
        QStringList sent;
        const QMap<QString, int> named = BilledCountingStatements(*controller, sent);
        ASSERT_EQ(Bills().split('\n').value(sale),
                  QStringLiteral("%1 valid 5 fiscal %2").arg(500 + sale).arg(41 + sale));
        ASSERT_TRUE(stored && stored->Active() && !stored->IsEmpty()) << "the bill was put out";
        // The header names the stored bill.
        EXPECT_EQ(header.value(QStringLiteral("Bill")).toInt(),
                  stored->FieldByName(QStringLiteral("BillNumber")).toInt());
        EXPECT_EQ(header.value(QStringLiteral("ReceiptNumber")).toInt(),
                  stored->FieldByName(QStringLiteral("ReceiptNumber")).toInt());
        EXPECT_EQ(header.value(QStringLiteral("PkInvoice")).toInt(),
                  stored->FieldByName(QStringLiteral("PkInvoice")).toInt());
        headers << header;
        EXPECT_EQ(stored->FieldByName(QStringLiteral("BillNumber")).toInt(), 500 + sale);
        EXPECT_TRUE(stored->IsNull(QStringLiteral("InvoiceNumber")));
        if (sale == 1) {
            EXPECT_EQ(named.value(QStringLiteral("TReceiptFX.Select4Receipt")), 0) << sent.join('\n').toStdString();
        }
        EXPECT_EQ(named.value(QStringLiteral("TWareFX.SelectOnFolio")), 0);
        EXPECT_EQ(ware.value(QStringLiteral("PluNumber")).toString(), QStringLiteral("4711"));
        EXPECT_EQ(ware.value(QStringLiteral("Description")).toString(), QStringLiteral("Pale ale, 33 cl"));
        EXPECT_EQ(ware.value(QStringLiteral("ExternalWareNumber")).toString(), QStringLiteral("EXT-9"));
        controller->CloseFinally();
    }
    // The bill put out on the known row prints as the one put out on a read,
    // but for what names each sale.
    ASSERT_EQ(headers.size(), 2);
    const QStringList ofEachSale{QStringLiteral("Bill"),        QStringLiteral("ReceiptNumber"),
                                 QStringLiteral("PkInvoice"),   QStringLiteral("CashId"),
                                 QStringLiteral("CashPayment"), QStringLiteral("MailFileName"),
                                 QStringLiteral("MailSubject"), QStringLiteral("Now")};
    EXPECT_EQ(headers.at(1).keys(), headers.at(0).keys());
    for (auto field = headers.at(0).cbegin(); field != headers.at(0).cend(); ++field) {
        if (ofEachSale.contains(field.key()))
            continue;
        const QVariant second = headers.at(1).value(field.key());
        EXPECT_EQ(second, field.value()) << field.key().toStdString();
        EXPECT_EQ(second.metaType(), field.value().metaType()) << field.key().toStdString();
    }
}

// A sale's window leases the folio it made without a probe's read first (only
// it knows the number): on a server in the unit that made the folio, with the
// window editable after its lock step as ever. Closing it lets go of the lease
// with its uses: on a server in their transaction, not in a unit of its own.
// Another till can then take the folio, and the close's use is recorded.
TEST_F(ReceiptWriting, ASalesWindowLeasesItsNewFolioWithoutAProbeAndLetsGoWithItsUsesOnClosing)
{
    NewFoliosAfterTheFixtures();
    Fiscal();
    QStringList sent;
    QList<std::pair<quint64, QString>> units;
    RecordStatementsOnThisThread(&sent);
    RecordUnitsOnThisThread(&units);
    std::unique_ptr<TFolioXX> controller = Controller(Item(ftSales, 0, -1, 0));
    RecordUnitsOnThisThread(nullptr);
    RecordStatementsOnThisThread(nullptr);
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    ASSERT_GT(folio, 1) << "a new folio";
    const auto unitOf = [&units](const char* AName) {
        for (const auto& [unit, sql] : std::as_const(units))
            if (sql.contains(QLatin1String(AName)))
                return unit;
        return quint64(0);
    };
    if (TTestDatabase::UsePostgres()) {
        EXPECT_NE(unitOf("TObjectLockFX.Insert"), quint64(0)) << sent.join('\n').toStdString();
        QStringList listed;
        for (const auto& [unit, sql] : std::as_const(units))
            listed << QString::number(unit) + QLatin1Char(' ') + sql.left(90);
        EXPECT_EQ(unitOf("TObjectLockFX.Insert"), unitOf("INSERT INTO Folios")) << listed.join('\n').toStdString();
    }
    EXPECT_EQ(manager.PendingLockProbes(), 0);
    EXPECT_EQ(manager.LockedFolio(), folio) << "the lock step ran";
    SoldAndPaidInCash(*controller);
    controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
        result = Output.DoReceiptWrite(*sender->ReceiptMX());
    };
    EXPECT_EQ(Named(sent).value(QStringLiteral("TObjectLockFX.SelectLease")), 0) << sent.join('\n').toStdString();
    EXPECT_FALSE(manager.FolioLocked()) << "the window holds its folio";
    TFolioFX other;
    EXPECT_FALSE(other.TakeLease(folio, TLeaseOwner::Current())) << "held";
    // Billed as a till does it: the bill, then its final step, and the window closes.
    manager.SetFolioAction(faBill);
    controller->ExecuteFolioAction();
    ASSERT_EQ(manager.FolioActionOngoing(), faBillFinal);
    ASSERT_TRUE(controller->BillWriteFinal(false));
    ASSERT_EQ(Bills().split('\n').last(), QStringLiteral("500 valid 5 fiscal 41"));
    const auto uses = [&] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM RecentlyUsedObjects WHERE ObjectNumber = %1 AND"
                                     " ObjectTypeNumber = %2")
                          .arg(folio)
                          .arg(int(RecentInvoice)));
    };
    const int usesBefore = uses();

    TDbState* state = controller->State();
    ASSERT_NE(state, nullptr);
    state->RecordStatements = true;
    state->SentStatements.clear();
    controller->CloseFinally();
    state->RecordStatements = false;
    for (const QString& alone : std::as_const(state->SentStatements))
        EXPECT_FALSE(TTestDatabase::UsePostgres() && alone.contains(QLatin1String("TObjectLockFX")))
            << "a unit of its own: " << alone.toStdString();
    EXPECT_GT(uses(), usesBefore) << "the close's use is recorded";
    EXPECT_TRUE(other.TakeLease(folio, TLeaseOwner::Current())) << "let go";
    other.Unlock(folio);
}

// A cash bill's payment line is read in the unit of work that puts the bill's
// send on record, not in one of its own. When the payment's box needs a repair
// the user is asked about, that unit is left before asking, and the record
// goes in a unit of its own.
TEST_F(ReceiptWriting, ACashBillsPaymentIsReadInTheUnitThatPutsItsSendOnRecordUnlessTheUserIsAsked)
{
    const QString read = QStringLiteral("/*TCashBoxFX.PaymentAtBox*/");
    const QString record = QStringLiteral("/*TReceiptFiscalPendingFX.RemoveOfInvoice*/");
    NewFoliosAfterTheFixtures();
    Fiscal();
    for (const bool boxless : {false, true}) {
        SCOPED_TRACE(boxless ? "the payment on no box" : "the payment on its box");
        std::unique_ptr<TFolioXX> controller = Controller(Item(ftSales, 0, -1, 0));
        ASSERT_TRUE(controller);
        SoldAndPaidInCash(*controller);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        QList<std::pair<quint64, QString>> units;
        qsizetype askedAt = -1;
        if (boxless)
            db.Exec("DELETE FROM TransactionsRelation");
        TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
            askedAt = units.size();
            AManager.SetResponseSuccessFCU(true);
        };
        RecordUnitsOnThisThread(&units);
        controller->FolioMX().SetFolioAction(faBill);
        controller->ExecuteFolioAction();
        controller->ExecuteFolioAction();
        RecordUnitsOnThisThread(nullptr);
        TCashBoxMX::Shared().OnRecoverOption = nullptr;
        EXPECT_TRUE(Bills().split('\n').last().contains(QLatin1String(" valid "))) << Bills().toStdString();
        const auto unitOf = [&](const QString& AName) -> std::pair<qsizetype, quint64> {
            for (qsizetype i = 0; i < units.size(); ++i)
                if (units.at(i).second.startsWith(AName))
                    return {i, units.at(i).first};
            return {-1, 0};
        };
        const auto [readAt, readUnit] = unitOf(read);
        const auto [recordAt, recordUnit] = unitOf(record);
        ASSERT_GE(readAt, 0);
        ASSERT_GT(recordAt, readAt);
        EXPECT_NE(recordUnit, 0u) << "the record is committed in a unit";
        if (!boxless) {
            EXPECT_EQ(askedAt, -1);
            EXPECT_EQ(readUnit, recordUnit) << "the read goes in the record's unit";
        } else {
            ASSERT_GT(askedAt, readAt) << "the user was asked";
            EXPECT_NE(readUnit, recordUnit) << "the read's unit was left before the user was asked";
            for (qsizetype i = askedAt; i < units.size(); ++i)
                EXPECT_TRUE(readUnit == 0 || units.at(i).first != readUnit) << units.at(i).second.toStdString();
        }
        controller->CloseFinally();
    }
}

// Before a bill the folio's pending sends are looked for, unless the window
// made the folio and this till started no send of it: nobody else could have
// billed it. A folio opened from the list, or one whose bill the unit refused,
// is looked at.
TEST_F(ReceiptWriting, ABillLooksForItsFoliosPendingSendsUnlessTheWindowMadeTheFolioAndSentNothingOfIt)
{
    NewFoliosAfterTheFixtures();
    struct Case {
        const char* Why;
        int Folio; // -1: a new one
        bool RefusedFirst;
        int Looks;
    };
    const Case cases[] = {
        {"opened from the list", 1, false, 1},
        {"made by the window", -1, false, 0},
        {"made by the window, its first bill refused by the unit", -1, true, 1},
    };
    Fiscal();
    int bills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        std::unique_ptr<TFolioXX> controller = Controller(Item(ftSales, 0, -1, c.Folio < 0 ? 0 : c.Folio));
        ASSERT_TRUE(controller);
        SoldAndPaidInCash(*controller);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        if (c.RefusedFirst) {
            Unit->Refusals = {CallSupport};
            TCashBoxMX::Shared().OnRecoverOption = [](TCashBoxMX& manager) { manager.SetResponseSuccessFCU(false); };
            TResultCodeFolio code = rcfNone;
            ASSERT_FALSE(controller->ReceiptWriteNew(code));
            ++bills;
            TCashBoxMX::Shared().OnRecoverOption = nullptr;
            // Paid again: the refused bill's payment was reversed.
            TPaymentData& entry = controller->FolioMX().PaymentDataFolio();
            entry.Clear();
            entry.Ware.WareNumber = kCash;
            ASSERT_TRUE(controller->CreatePaymentXX(false));
        }
        QStringList sent;
        const QMap<QString, int> named = BilledCountingStatements(*controller, sent);
        ++bills;
        const QStringList stored = Bills().split('\n');
        ASSERT_EQ(stored.size(), bills);
        EXPECT_TRUE(stored.last().contains(QLatin1String(" valid "))) << stored.last().toStdString();
        EXPECT_EQ(named.value(QStringLiteral("TReceiptFiscalPendingFX.SelectOfFolio")), c.Looks)
            << sent.join('\n').toStdString();
        controller->CloseFinally();
    }
}

TEST_F(ReceiptWriting, ARefusedApprovalLeavesTheBillCancelledAndTheBalanceAsBeforeThePayment)
{
    Fiscal();
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    SoldAndPaidInCash(*controller);
    // The window shows the bill for approval: the output is pending.
    controller->OnReceiptWrite = [](TFolioXX* sender, bool& result) {
        sender->ReceiptMX()->ReportItemList << QStringLiteral("approval");
        result = true;
    };
    manager.SetFolioAction(faBill);
    controller->ExecuteFolioAction();
    EXPECT_EQ(manager.FolioActionOngoing(), faBill) << "waits for the approval";
    controller->ExecuteFolioAction();
    EXPECT_EQ(manager.FolioActionOngoing(), faBill) << "nothing runs while it waits";

    TReceiptMX& receipt = *controller->ReceiptMX();
    receipt.Tag = 0;
    controller->DoReceiptAprovalEnd(&receipt);
    EXPECT_EQ(manager.FolioActionOngoing(), faNone);
    EXPECT_EQ(manager.FolioAction(), faNone);
    EXPECT_EQ(Bills(), QStringLiteral("500 cancelled 5"));
    EXPECT_EQ(Balance(1), TCurrency::FromInt(40)) << "the cash payment is reversed";
    EXPECT_EQ(controller->GetPaymentState(), nullptr);
    EXPECT_TRUE(Unit->Bills.empty()) << "the unit never saw the refused bill";
}

// A bill whose approval window stays open after its output: the folio is not
// closed, billed again or checked out meanwhile; the choice that comes later
// ends the bill's action at once, approved through its final step, refused
// with the bill the output made valid, and the folio's lines read again.
TEST_F(ReceiptWriting, AnApprovalGivenAfterTheOutputEndsTheBillsActionWhateverTheChoice)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsBillAproval, QStringLiteral("0"), 0));
    TFolioFX::ForgetBillApprovalFolioTypes();
    const auto forget = qScopeGuard([] { TFolioFX::ForgetBillApprovalFolioTypes(); });
    for (const bool approved : {true, false}) {
        SCOPED_TRACE(approved ? "Yes" : "No");
        auto controller = SalesFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        SoldAndPaidInCash(*controller);
        TReceiptMX& receipt = *controller->ReceiptMX();
        int asked = 0;
        controller->OnReceiptWrite = [&](TFolioXX* sender, bool& result) {
            // The window asks and returns at once; the choice comes later.
            sender->ReceiptMX()->OnReceiptAprovalStart = [&asked](TReceiptMX*) { ++asked; };
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        manager.SetFolioAction(faBill);
        controller->ExecuteFolioAction();
        ASSERT_EQ(asked, 1);
        EXPECT_EQ(Bills(), QStringLiteral("500 valid 5")) << "valid and printed before the approval";
        EXPECT_EQ(manager.FolioActionOngoing(), faBill) << "the bill waits for its approval";
        controller->ExecuteFolioAction();
        EXPECT_EQ(manager.FolioActionOngoing(), faBill) << "nothing runs while it waits";
        TResultCodeFolioSet codes;
        EXPECT_FALSE(controller->CloseXX(nullptr, codes));
        EXPECT_TRUE(codes.Contains(rcfReceiptOngoing)) << "the folio does not close while the bill waits";
        manager.SetFolioAction(faBill);

        receipt.DoReceiptAprovalEnd(&receipt, approved);
        EXPECT_EQ(manager.FolioActionOngoing(), faNone);
        EXPECT_EQ(manager.FolioAction(), faNone);
        EXPECT_EQ(Bills(), QStringLiteral("500 valid 5")) << "one bill, valid";
        EXPECT_EQ(Balance(1), TCurrency()) << "the payment belongs to the bill";
        EXPECT_EQ(controller->GetPaymentState(), nullptr);
        EXPECT_TRUE(manager.TransactionAllPrinted(false)) << "the lines read again, on the bill";
        EXPECT_TRUE(controller->CloseXX(nullptr, codes)) << "the billed sale closes";
        controller.reset();
        ForgetBills();
        db.Exec("UPDATE Folios SET OpenFolio = 1 WHERE FolioNumber = 1");
    }
}

TEST_F(ReceiptWriting, TheBillChecksDecideWhetherAndWhatIsWritten)
{
    // Folio 6 is guest 1's room folio of reservation 5.
    struct Case {
        const char* Why;
        TFolioItem Item;
        std::function<void(TFolioXX&)> Arrange;
        bool Answer;
        TResultCodeFolio Code;
        const char* Bills;
        int Reports;                // silent crash reports
        bool HeldElsewhere = false; // another till holds the folio when it is opened again
    };
    const auto sold = [](TFolioXX& folio) { SoldAndPaidInCash(folio); };
    const Case cases[] = {
        {"every line is on a bill and no card is open", Item(ftSales, 0, -1, 1),
         [this](TFolioXX& folio) {
             SoldAndPaidInCash(folio);
             db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                     " FkStaff, ReceiptNumber, ReceiptType) VALUES (90, 190, '2026-05-17 12:00:00.000', 1, 21,"
                     " 301, 190, 1)");
             db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 90, TransactionNumber"
                     " FROM Transactions WHERE FolioNumber = 1 AND ShowOnBillFlag = 1");
             folio.FolioMX().RefreshTransaction();
         },
         true, rcfNone, "190 valid 2", 0},
        {"a folio another till holds", Item(ftSales, 0, -1, 1), sold, false, rcfFolioLocked, "", 0, true},
        {"a sales folio whose accounts do not balance", Item(ftSales, 0, -1, 1),
         [this](TFolioXX& folio) {
             SoldAndPaidInCash(folio);
             BreakAccountCheck(1);
         },
         true, rcfNone, "500 cancelled 3", 0},
        {"a room folio whose accounts do not balance", Item(ftRoom, 5, 1, 6),
         [this](TFolioXX& folio) {
             SoldAndPaidInCash(folio);
             BreakAccountCheck(6);
         },
         false, rcfBalanceReceipt, "", 1},
        {"a room folio in balance", Item(ftRoom, 5, 1, 6), sold, true, rcfNone, "500 cancelled 5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto store = std::make_shared<TRecordingReportStore>();
        TMadExceptDebugHandler::SetStore(store);
        auto controller = Controller(c.Item);
        ASSERT_TRUE(controller);
        c.Arrange(*controller);
        std::unique_ptr<TPeer> other;
        if (c.HeldElsewhere) {
            controller.reset();
            other = std::make_unique<TPeer>(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
            ASSERT_EQ(other->Ask(QStringLiteral("lock %1").arg(c.Item.FolioNumber)), QStringLiteral("locked"));
            controller = Controller(c.Item);
            ASSERT_TRUE(controller->FolioMX().FolioLocked()) << "opened read only";
        }
        int outputs = 0;
        controller->OnReceiptWrite = [&](TFolioXX*, bool&) { ++outputs; };
        TResultCodeFolio code = rcfGeneral;
        EXPECT_EQ(controller->ReceiptWriteNew(code), c.Answer);
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(Bills(), QLatin1String(c.Bills));
        EXPECT_EQ(outputs, QLatin1String(c.Bills).startsWith(QLatin1String("500")) ? 1 : 0);
        EXPECT_EQ(controller->FolioMX().FolioActionOngoing(), faNone);
        EXPECT_EQ(int(store->Notes.size()), c.Reports) << "reported to the crash-report handler, not to the user";
        controller.reset();
        ForgetBills();
    }
}

TEST_F(ReceiptWriting, ASaveTheDatabaseRefusesBeforeTheBillIsAFailureWithItsMessage)
{
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    SoldAndPaidInCash(*controller);
    // Opened while the lease was still being taken, the controller reads the folio
    // again to be editable. A change of the folio row that the database refuses to store.
    ASSERT_TRUE(controller->RefreshData());
    if (TTestDatabase::UsePostgres()) {
        db.Exec("CREATE FUNCTION RefuseFolioUpdate() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'folio row refused';"
                " END $$ LANGUAGE plpgsql");
        db.Exec("CREATE TRIGGER RefuseFolioUpdate BEFORE UPDATE ON Folios FOR EACH ROW EXECUTE FUNCTION"
                " RefuseFolioUpdate()");
    } else {
        db.Exec("CREATE TRIGGER RefuseFolioUpdate BEFORE UPDATE ON Folios BEGIN SELECT RAISE(ABORT,"
                " 'folio row refused'); END");
    }
    TBasicClient& folio = manager.Folio().Client();
    folio.Edit();
    folio.SetFieldByName(QStringLiteral("Note"), QStringLiteral("window seat"));
    folio.Post();
    ASSERT_TRUE(controller->GetModified());
    int outputs = 0;
    controller->OnReceiptWrite = [&](TFolioXX*, bool&) { ++outputs; };
    TResultCodeFolio code = rcfNone;
    EXPECT_FALSE(controller->ReceiptWriteNew(code)) << "nothing was written, so it is no success";
    EXPECT_EQ(code, rcfGeneral);
    EXPECT_EQ(manager.StatusCode(), rcfGeneral);
    EXPECT_TRUE(controller->ErrorMessage.contains(QLatin1String("folio row refused")))
        << controller->ErrorMessage.toStdString();
    EXPECT_EQ(outputs, 0);
    EXPECT_EQ(Bills(), QString());
    EXPECT_EQ(NextBillNumber(), 500) << "no number used";
    db.Exec(TTestDatabase::UsePostgres() ? QStringLiteral("DROP TRIGGER RefuseFolioUpdate ON Folios")
                                         : QStringLiteral("DROP TRIGGER RefuseFolioUpdate"));
}

TEST_F(ReceiptWriting, AFiscalReceiptGetsOneCopyAndIsReprintedOnlyToAnEInvoice)
{
    Fiscal();
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    SoldAndPaidInCash(*controller);
    db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
            " ReceiptNumber, ReceiptType, CopyPrinted) VALUES (90, 190, '2026-05-17 12:00:00.000', 1, 21, 301, 190, 1,"
            " 0)");
    db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 90, TransactionNumber FROM"
            " Transactions WHERE FolioNumber = 1 AND ShowOnBillFlag = 1");
    db.Exec("INSERT INTO ReceiptFiscal (FkInvoice, CashId, ExternalNumber, ManufactIdFCU, CashRegisterMarking,"
            " Terminal) VALUES (90, 41, 'CC1', 'DMI-42', '5566778899000501', 'TILL-1')");
    controller->FolioMX().RefreshTransaction();
    struct Case {
        const char* Why;
        TBillPrintType PrintType;
        TOutputDevice Device;
        bool CopyPrinted;
        bool Passes;
        TResultCodeFolio Code;
    };
    const Case cases[] = {
        {"the first copy", bptCopy, pdPrinter, false, true, rcfNone},
        {"a second copy", bptCopy, pdPrinter, true, false, rcfFiscalCopyPrinted},
        {"a second copy on screen", bptCopy, pdScreen, true, true, rcfNone},
        {"a reprint", bptReprint, pdPrinter, false, false, rcfNone},
        {"a reprint to an e-invoice", bptReprint, pdEInvoice, false, true, rcfNone},
        {"the bill itself", bptBill, pdPrinter, true, true, rcfNone},
    };
    TReceiptMX& receipt = *controller->ReceiptMX();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Invoice SET CopyPrinted = %1 WHERE PkInvoice = 90").arg(c.CopyPrinted ? 1 : 0));
        ASSERT_TRUE(receipt.FindReceipt(1, 90));
        receipt.OutputReceipt().SetPrintType(c.PrintType);
        receipt.OutputReceipt().SetOutputDevice(c.Device);
        receipt.ResultCode = rcfNone;
        EXPECT_EQ(controller->DoBeforeGenerateReceipt(&receipt), c.Passes);
        EXPECT_EQ(receipt.ResultCode, c.Code);
    }
    EXPECT_FALSE(controller->CanReprint(90)) << "a receipt with a fiscal payment is never reprinted";
    FiscalPaymentTypes() = {};
    EXPECT_TRUE(controller->CanReprint(90)) << "without a fiscal payment it is";
}

TEST_F(ReceiptWriting, UnattendedBillingPaysAndBillsAGuestsFolioOrSkipsItWhenNotInBalance)
{
    struct Case {
        const char* Why;
        double Sold;
        bool Paid; // the balance is paid in cash first
        bool Answer;
        const char* Text;
        TResultCodeFolio Code;
        const char* Bills;
    };
    const Case cases[] = {
        {"half a beer, no payment", 0.5, false, false, "Skipped (%s): Folio not in balance.", rcfBalanceReceipt, ""},
        {"a beer paid in cash", 40, true, true, "", rcfNone, "500 valid 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto controller = Controller(Item(ftRoom, 5, 1, 6));
        ASSERT_TRUE(controller);
        TWareTransaction charge;
        Charge(charge, 6, 1, c.Sold, kBeer);
        ASSERT_TRUE(Post(charge));
        controller->FolioMX().RefreshTransaction();
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        TPaymentData cash;
        cash.Ware.WareNumber = kCash;
        cash.PaymentType = ptCash;
        TResultCodeFolio code = rcfGeneral;
        QString text;
        EXPECT_EQ(controller->SendReceipt(code, text, c.Paid ? &cash : nullptr), c.Answer);
        EXPECT_EQ(text, QLatin1String(c.Text));
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(Bills(), QLatin1String(c.Bills));
        EXPECT_EQ(Balance(6), c.Paid ? TCurrency() : TCurrency::FromDouble(c.Sold));
        controller.reset();
        ForgetBills();
    }
}

TEST_F(ReceiptWriting, AReceiptTheUnitRefusesHasItsPaymentReversedOnce)
{
    Fiscal();
    Unit->Refusals = {CallSupport};
    TCashBoxMX::Shared().OnRecoverOption = [](TCashBoxMX& manager) { manager.SetResponseSuccessFCU(false); };
    auto controller = SalesFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    SoldAndPaidInCash(*controller);
    controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
        result = Output.DoReceiptWrite(*sender->ReceiptMX());
    };
    TResultCodeFolio code = rcfNone;
    EXPECT_FALSE(controller->ReceiptWriteNew(code));
    EXPECT_EQ(controller->ReceiptMX()->ResultCode, rcfFcuRequired);
    EXPECT_EQ(Bills(), QStringLiteral("500 cancelled 5"));
    EXPECT_EQ(Balance(1), TCurrency::FromInt(40))
        << "the receipt output reversed the payment; nothing reverses it again";
    EXPECT_EQ(controller->GetPaymentState(), nullptr);
    EXPECT_EQ(manager.FolioActionOngoing(), faNone);
    EXPECT_TRUE(Spooler.Jobs.empty());
}

TEST_F(ReceiptWriting, AFailureAfterTheCommitCancelsTheBillsNumberUnlessOnlyTheMailFailed)
{
    struct Case {
        const char* Why;
        TResultCodeFolio Export; // the bill export's answer
        bool Answer;
        const char* Bills;
    };
    const Case cases[] = {
        {"sent", rcfNone, true, "500 valid 5"},
        {"the mail could not be sent", rcfReceiptMailSendErr, false, "500 valid 5"},
        {"the e-invoice is out of balance", rcfBalanceEInvoice, false, "500 cancelled 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TReceiptMX::SetOnBillExport([&c](TReceiptMX* sender) { sender->ResultCode = c.Export; });
        auto controller = SalesFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        SoldAndPaidInCash(*controller);
        // The window previews the bill and it is approved.
        controller->OnReceiptWrite = [](TFolioXX* sender, bool& result) {
            TReceiptMX& receipt = *sender->ReceiptMX();
            result = receipt.InitReceipt(&receipt.Receipt());
            receipt.DoReceiptAprovalEnd(&receipt);
        };
        manager.SetFolioAction(faBill);
        controller->ExecuteFolioAction();
        ASSERT_EQ(manager.FolioActionOngoing(), faBillFinal);
        EXPECT_EQ(controller->BillWriteFinal(false), c.Answer);
        EXPECT_EQ(manager.StatusCode(), c.Export);
        EXPECT_EQ(Bills(), QLatin1String(c.Bills));
        EXPECT_EQ(manager.FolioActionOngoing(), faNone);
        EXPECT_EQ(NextBillNumber(), 501) << "a cancelled number is not given again";
        controller.reset();
        ForgetBills();
    }
}

TEST_F(ReceiptWriting, ATillKilledWhileWritingBillsLeavesWholeBillsAndNoNumberWithoutABill)
{
    // Folios 100 on, each a beer paid in cash.
    constexpr int kFolios = 60;
    for (int folio = 100; folio < 100 + kFolios; ++folio) {
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                    .arg(folio));
        Posting(folio, 1, 40, kBeer);
        Posting(folio, 1, 40, kCash);
    }
    QMap<int, int> reported; // folio -> the key of its bill
    int kills = 0;
    const int trials = 3;
    for (int trial = 0; trial < trials; ++trial) {
        const int first = 100 + trial * kFolios / trials;
        const int last = first + kFolios / trials - 1;
        QProcess child;
        child.start(QStringLiteral(BILLING_CHILD),
                    {db.ConnectionString(), QString::number(first), QString::number(last)});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Killed while billing: after its first bill, at a random instant.
        child.waitForReadyRead(60000);
        QThread::msleep(QRandomGenerator::global()->bounded(300));
        if (child.state() == QProcess::Running) {
            ::kill(pid_t(child.processId()), SIGKILL);
            ++kills;
        }
        child.waitForFinished();
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                reported.insert(parts[0].toInt(), parts[1].toInt());
        }
        EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 0)
            << child.readAllStandardError().toStdString();
    }
    EXPECT_FALSE(reported.isEmpty()) << "the till billed nothing";

    // Each stored bill is numbered and holds both lines of its folio.
    QSqlQuery q = db.Exec("SELECT I.BillNumber, (SELECT COUNT(*) FROM InvoiceTransactionXTab X WHERE X.FkInvoice ="
                          " I.PkInvoice), (SELECT MIN(T.FolioNumber) FROM InvoiceTransactionXTab X INNER JOIN"
                          " Transactions T ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = I.PkInvoice)"
                          ", I.PkInvoice FROM Invoice I ORDER BY I.BillNumber");
    QList<int> numbers;
    QMap<int, int> stored;
    QMap<int, int> links; // folio -> lines on its bill
    while (q.next()) {
        ASSERT_FALSE(q.value(0).isNull()) << "a bill without a number";
        numbers << q.value(0).toInt();
        stored.insert(q.value(2).toInt(), q.value(3).toInt());
        links.insert(q.value(2).toInt(), q.value(1).toInt());
    }
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        EXPECT_EQ(it.value(),
                  Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(it.key())))
            << "the bill of folio " << it.key() << " holds only part of its lines";
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], 500 + i) << "the bill numbers have a gap or a repeat";
    EXPECT_EQ(NextBillNumber(), 500 + int(numbers.size())) << "a number was used without a bill";
    for (auto it = reported.cbegin(); it != reported.cend(); ++it)
        EXPECT_EQ(stored.value(it.key()), it.value()) << "the reported bill of folio " << it.key() << " is gone";
    std::printf("[ figures ] billing: %d trials, %d kills, %d reported, %d stored\n", trials, kills,
                int(reported.size()), int(numbers.size()));
}

} // namespace vendrix
