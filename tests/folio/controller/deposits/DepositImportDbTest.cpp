// The automatic deposit import on both engines, run as the main window runs it,
// with the follow-ups and the front desk's status change of the program's own
// registrations. Each case of tests/golden/folio/bank_deposit_files/ holds the
// bank files it chooses (one run each) and the golden text of what the runs left:
// the messages, the day's log, the files in the folder, the deposit lines, the
// follow-ups and the guests' statuses. The clock is the test's. A message shown
// while the run's unit of work is open fails the test (the test main's watch).
//
// The till: reservation 6 (confirmed, folio 4), 7 (in house, folio 5), 8
// (confirmed, folio 6, a deposit of 500 asked by an open follow-up and posted as
// wanted), all of hotel 1, where user 301 of department 21 is signed in.

#include "PostingCallFixture.h"
#include "core/Dialog.h"
#include "core/platform/ModuleComCL.h"
#include "folio/controller/AutoDepositImport.h"
#include "folio/store/AccountKL.h"
#include "folio/store/FolioFX.h"
#include "support/GoldenFile.h"
#include "support/Registration.h"
#include "types/ReservationStatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

namespace vendrix {

namespace {

const QDateTime kNow(QDate(2026, 5, 17), QTime(10, 30, 0));

// Answers the rerun question as told and everything else with OK; keeps each
// message with its type.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int) override
    {
        const char* type = AType == mtError ? "error" : AType == mtWarning ? "warning" : "information";
        Messages << QStringLiteral("%1: %2").arg(QLatin1String(type), AMsg);
        return AButtons.Contains(mbYes) ? (Rerun ? mrYes : mrNo) : mrOk;
    }
    QStringList Messages;
    bool Rerun = true;
};

class TRecordingProgress : public IModuleProgress {
public:
    void Start(QObject*, const QString& ACaption, int AMax) override
    {
        Steps << QStringLiteral("start %1 %2").arg(ACaption).arg(AMax);
    }
    void SetCurrentItem(const QString& AText) override { Steps << AText; }
    void Step() override { Steps << QStringLiteral("step"); }
    void Close() override {}
    QStringList Steps;
};

// One run: the file of the case chosen (none: the dialog cancelled; "*" the
// file the run before renamed it to), and the answer to the rerun question.
struct TRun {
    QString File;
    bool Rerun = true;
};

struct TCase {
    const char* Name;
    QList<TRun> Runs;
    // What the case's till has beyond the fixture's.
    std::function<void(TTestDatabase&)> Setup;
};

// The case by its name in a test's report.
void PrintTo(const TCase& ACase, std::ostream* AOut)
{
    *AOut << ACase.Name;
}

} // namespace

class DepositImport : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        RegisterAreasUnderTest();
        // The received deposits' account is a balance account, as the deposit
        // balance reads it.
        db.Exec("UPDATE Accounts SET Balance = 2 WHERE AccountNumber = 3200");
        for (const auto& [reference, folio, status] : std::initializer_list<std::tuple<int, int, int>>{
                 {6, 4, rsConfirmed}, {7, 5, rsInhouse}, {8, 6, rsConfirmed}}) {
            db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, ReservationType)"
                                   " VALUES (%1, 1, 0)")
                        .arg(reference));
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 0, %2)")
                        .arg(reference)
                        .arg(status));
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                   " GuestNumber) VALUES (%1, 1, 1, %2, 0)")
                        .arg(folio)
                        .arg(reference));
        }
        // Guest 8/0 was asked for 500: its follow-up and the wanted deposit posted.
        db.Exec("INSERT INTO FollowUp (Type, State, DepositAmount, Note, HotelNumber, Shownname, Priority, Date)"
                " VALUES (15, 1, 500, 'Deposit 1', 1, 1, 17, '2026-05-20 00:00:00')");
        const int followUp = Scalar("SELECT MAX(FollowUpNumber) FROM FollowUp");
        db.Exec(QStringLiteral("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, 8, 0)")
                    .arg(followUp));
        TPaymentTransaction wanted;
        TPostingCallTest::Sale(wanted, 6, 1, 500, 4);
        wanted.ChargeDepositType = dctWantedDeposit;
        wanted.DepositFollowupNumber = followUp;
        wanted.WareTextOverwrite = QStringLiteral("Deposit 1");
        wanted.PostForDatetime = QDateTime(QDate(2026, 5, 1), QTime(9, 0));
        ASSERT_TRUE(Post(wanted)) << wanted.ErrorMsg.toStdString();

        ASSERT_TRUE(FFolder.isValid());
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDepositFileLocation, FFolder.path(), 1));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFollowUpDefaultDepartmentsDeposits, QStringLiteral("21"), 1));
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&FPrompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TPostingCallTest::TearDown();
    }

    // Runs the case and writes what it left, as the golden file has it.
    QString RunCase(const TCase& ACase)
    {
        const TGoldenCase golden(QStringLiteral("folio/bank_deposit_files"), QString::fromLatin1(ACase.Name));
        if (ACase.Setup)
            ACase.Setup(db);
        QString text;
        QString renamed;
        int number = 0;
        for (const TRun& run : ACase.Runs) {
            QStringList chosen;
            if (run.File == QStringLiteral("*")) {
                chosen << renamed;
            } else if (!run.File.isEmpty()) {
                const QString target = QDir(FFolder.path()).filePath(run.File);
                QFile file(target);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(golden.Read(run.File));
                chosen << target;
            }
            FPrompter.Messages.clear();
            FPrompter.Rerun = run.Rerun;
            TRecordingProgress progress;
            TAutoDepositImport import;
            import.Now = [] { return kNow;
        };
        import.Progress = &progress;
        FLogFile = import.Run(chosen);
        if (!import.RenamedTo().isEmpty())
            renamed = import.RenamedTo();
        text += QStringLiteral("run %1 (%2)\n").arg(++number).arg(run.File);
        for (const QString& message : FPrompter.Messages)
            text += QStringLiteral("  ") + message + u'\n';
        for (const QString& step : progress.Steps)
            text += QStringLiteral("  progress: ") + step + u'\n';
    }
    text += QStringLiteral("log\n");
    QFile log(FLogFile);
    EXPECT_TRUE(log.open(QIODevice::ReadOnly)) << FLogFile.toStdString();
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts))
        text += QStringLiteral("  ") + line + u'\n';
    text += QStringLiteral("files\n");
    for (const QString& file : QDir(FFolder.path()).entryList(QDir::Files, QDir::Name))
        text += QStringLiteral("  ") + file + u'\n';
    text += QStringLiteral("deposit lines (folio payment debit pieces price followup auto text)\n");
    TBaseQuery lines(nullptr);
    lines.SetCommand(
        QStringLiteral("SELECT FolioNumber, Payment, Debit, PriceOverwrite, DepositfollowupNumber, AutoReceivedPayment,"
                       " TextOverwrite, Pieces FROM Transactions WHERE Payment IN (10, 11, 12) AND Debit = 1"
                       " ORDER BY TransactionNumber"));
    lines.Open();
    for (lines.First(); !lines.Eof(); lines.Next())
        text += QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8\n")
                    .arg(lines.FieldValue(0).toInt())
                    .arg(lines.FieldValue(1).toInt())
                    .arg(lines.FieldValue(2).toInt())
                    .arg(lines.FieldValue(7).toInt())
                    .arg(TCurrency::VarToCurrencyDef(lines.FieldValue(3), TCurrency()).ToString())
                    .arg(lines.FieldValue(4).toInt())
                    .arg(lines.FieldValue(5).toInt())
                    .arg(lines.FieldValue(6).toString());
    text += QStringLiteral("follow-ups (number type state amount note guest users)\n");
    TBaseQuery followUps(nullptr);
    followUps.SetCommand(QStringLiteral(
        "SELECT F.FollowUpNumber, F.Type, F.State, F.DepositAmount, F.Note, R.ReferenceNumber, R.GuestNumber,"
        " (SELECT COUNT(*) FROM PersonalFollowUpXTab P WHERE P.FollowUpNumber = F.FollowUpNumber)"
        " FROM FollowUp F LEFT JOIN ReservationFollowUpXTab R ON R.FollowUpNumber = F.FollowUpNumber"
        " ORDER BY F.FollowUpNumber"));
    followUps.Open();
    for (followUps.First(); !followUps.Eof(); followUps.Next())
        text += QStringLiteral("  %1 %2 %3 %4 %5 %6/%7 %8\n")
                    .arg(followUps.FieldValue(0).toInt())
                    .arg(followUps.FieldValue(1).toInt())
                    .arg(followUps.FieldValue(2).toInt())
                    .arg(TCurrency::VarToCurrencyDef(followUps.FieldValue(3), TCurrency()).ToString(),
                         followUps.FieldValue(4).toString())
                    .arg(followUps.FieldValue(5).toInt())
                    .arg(followUps.FieldValue(6).toInt())
                    .arg(followUps.FieldValue(7).toInt());
    text += QStringLiteral("statuses\n");
    TBaseQuery statuses(nullptr);
    statuses.SetCommand(
        QStringLiteral("SELECT ReferenceNumber, GuestNumber, Status FROM Reservations WHERE ReferenceNumber > 0"
                       " ORDER BY ReferenceNumber, GuestNumber"));
    statuses.Open();
    for (statuses.First(); !statuses.Eof(); statuses.Next())
        text += QStringLiteral("  %1/%2 %3\n")
                    .arg(statuses.FieldValue(0).toInt())
                    .arg(statuses.FieldValue(1).toInt())
                    .arg(statuses.FieldValue(2).toInt());
    text.replace(FFolder.path(), QStringLiteral("<folder>"));
    EXPECT_TRUE(golden.Matches(text.toUtf8(), QStringLiteral("expected.txt"))) << ACase.Name;
    return text;
}

// The guest's received deposits as this test adds them from the rows: the
// received-deposit lines on its folios, debit positive.
TCurrency
ReceivedRecount(int AReferenceNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral(
        "SELECT T.PriceOverwrite, T.Debit FROM Transactions T JOIN Folios F ON F.FolioNumber = T.FolioNumber"
        " JOIN Accounts A ON A.AccountNumber = T.AccountNumber WHERE F.ReferenceNumber = :pReference"
        " AND A.AccountType = 9"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Open();
    TCurrency sum;
    for (q.First(); !q.Eof(); q.Next()) {
        const TCurrency price = TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
        sum = q.FieldValue(1).toInt() == 1 ? sum + price : sum - price;
    }
    return sum;
}

QTemporaryDir FFolder;
TAnsweringPrompter FPrompter;
QString FLogFile;
}; // namespace vendrix

class DepositImportCases : public DepositImport, public ::testing::WithParamInterface<TCase> {};

TEST_P(DepositImportCases, LeavesWhatTheGoldenFileSays)
{
    RunCase(GetParam());
}

const TCase kCases[] = {
    {"four_lines", {{"bank.DAT"}}, {}},
    {"new_payment", {{"bank.DAT"}}, {}},
    {"negative_amount", {{"bank.DAT"}}, {}},
    {"hotel_codes", {{"bank.DAT"}}, {}},
    {"followup_same_amount", {{"bank.DAT"}}, {}},
    {"inhouse", {{"plain.DAT"}, {"converted.DAT"}}, {}},
    {"two_lines_one_guest", {{"bank.DAT"}}, {}},
    {"rerun", {{"first.DAT"}, {"second.DAT", false}, {"second.DAT", true}}, {}},
    {"renamed_file_again", {{"bank.DAT"}, {"*"}}, {}},
    {"short_line", {{"bank.DAT"}}, {}},
    {"not_found", {{"bank.DAT"}}, {}},
    {"no_file_chosen", {{""}}, {}},
    {"refused",
     {{"bank.DAT"}},
     [](TTestDatabase& ADb) { ADb.Exec("UPDATE Ware SET BalanceAccountNumber = 0 WHERE WareNumber = 4"); }},
};

INSTANTIATE_TEST_SUITE_P(BankFiles, DepositImportCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& AInfo) { return std::string(AInfo.param.Name); });

// After importing P the guest's received deposits are P and the folio's balance
// fell by P, as the rows say, and the hotel's due deposits (BalanceEconomy) moved
// by the same rows; money paid back (a negative P) the other way.
struct TPayment {
    const char* Case;
    TCurrency Paid; // the case's one payment, to guest 6/0
};

void PrintTo(const TPayment& APayment, std::ostream* AOut)
{
    *AOut << APayment.Case;
}

class DepositImportBalance : public DepositImport, public ::testing::WithParamInterface<TPayment> {};

TEST_P(DepositImportBalance, FallsByThePayment)
{
    const TPayment& c = GetParam();
    TCurrency inhouse, due, wanted, debtorAll, debtorDeposit;
    ASSERT_TRUE(TTransactionFX::BalanceEconomy(nullptr, 1, inhouse, due, wanted, debtorAll, debtorDeposit));
    const TCurrency dueBefore = due;
    TCurrency before;
    ASSERT_TRUE(TFolioFX::GetBalance(before, 4));
    RunCase({c.Case, {{"bank.DAT"}}, {}});
    EXPECT_EQ(ReceivedRecount(6), c.Paid) << ReceivedRecount(6).ToString().toStdString();
    EXPECT_EQ(TTransactionFX::GetDepositBalance(6, 0, atReceivedDeposit), c.Paid);
    TCurrency after;
    ASSERT_TRUE(TFolioFX::GetBalance(after, 4));
    EXPECT_EQ(after, before - c.Paid) << after.ToString().toStdString();
    ASSERT_TRUE(TTransactionFX::BalanceEconomy(nullptr, 1, inhouse, due, wanted, debtorAll, debtorDeposit));
    EXPECT_EQ(due - dueBefore, ReceivedRecount(6)) << due.ToString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Payments, DepositImportBalance,
                         ::testing::Values(TPayment{"new_payment", TCurrency::FromInt(750)},
                                           TPayment{"negative_amount", -TCurrency::FromUnits(1234500)}),
                         [](const ::testing::TestParamInfo<TPayment>& AInfo) { return std::string(AInfo.param.Case); });

} // namespace vendrix
