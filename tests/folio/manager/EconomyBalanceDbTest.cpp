// The hotel's economy balances and the deposit repair on both engines, on a hotel
// posted through the transaction manager: an in-house guest with sales, a payment
// and a check-in deposit; two guests not yet arrived with wanted and received
// deposits (one asked for more than it paid, one paid more than asked); a
// departed guest billed, with a deposit, and paid; a walk-in folio settled; and a
// folio of a second hotel. Each figure is checked against the sum this test makes
// from the rows of Transactions itself.

#include "PostingCallFixture.h"
#include "folio/store/AccountKL.h"
#include "support/RecordingLog.h"
#include "types/ReservationStatus.h"

#include <map>
#include <optional>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);

// The fixture's folios and the status of their reservation guests (none: no
// reservation), and the types of its accounts.
const std::map<int, int> kFolioStatus = {
    {2, rsInhouse}, {4, rsConfirmed}, {5, rsOutOfHouse}, {6, rsInhouse}, {7, rsTentative}};
const std::map<int, int> kAccountType = {
    {1000, atDebitor}, {1100, atPackageDebitor}, {3100, atWantedDeposit}, {3200, atReceivedDeposit}};

constexpr int kHotel = 1;
constexpr int kOtherHotel = 1002;

struct TFigures {
    TCurrency Inhouse, Due, Wanted, DebtorAll, DebtorDeposit;
    QString Text(bool AAll = true) const
    {
        QString text = QStringLiteral("Inhouse=%1 Due=%2 Wanted=%3")
                           .arg(Inhouse.ToString(), Due.ToString(), Wanted.ToString());
        if (AAll)
            text += QStringLiteral(" DebtorAll=%1 DebtorDeposit=%2")
                        .arg(DebtorAll.ToString(), DebtorDeposit.ToString());
        return text;
    }
};

class EconomyBalance : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (1100, 6, 'Package debtor')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                "MarkAsDeleted)"
                " VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
        TCustomerFX::ResetSharedHotels();
        // Folio, hotel, reservation (the folio's guest is guest 0 of it).
        for (const auto& [folio, hotel, reference] : std::initializer_list<std::tuple<int, int, int>>{
                 {4, kHotel, 6}, {5, kHotel, 7}, {6, kOtherHotel, 8}, {7, kHotel, 9}})
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                   " GuestNumber) VALUES (%1, %2, 1, %3, 0)")
                        .arg(folio)
                        .arg(hotel)
                        .arg(reference));
        for (const auto& [reference, status] : std::initializer_list<std::pair<int, int>>{
                 {5, rsInhouse}, {6, rsConfirmed}, {7, rsOutOfHouse}, {8, rsInhouse}, {9, rsTentative}})
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 0, %2)")
                        .arg(reference)
                        .arg(status));

        const QDateTime day(kDay, QTime(10, 0));
        Sale(1, 50, 1, day); // a walk-in, settled
        Pay(1, 50, day);
        Sale(2, 1000, 1, day); // in house: sales, a payment, a check-in deposit
        Pay(2, 400, day);
        Deposit(2, dctDeposit, 100, day);
        FDeleted = Sale(2, 80, 1, day);         // deleted two days later
        Deposit(4, dctWantedDeposit, 500, day); // due: asked 500, paid 300
        FReceived = Deposit(4, dctReceivedDeposit, 300, day);
        Sale(5, 300, 1, day); // departed: a deposit, billed and paid
        Deposit(5, dctReceivedDeposit, 100, day);
        Pay(5, 200, day);
        Deposit(7, dctWantedDeposit, 100, day); // due: asked 100, paid 150
        Deposit(7, dctReceivedDeposit, 150, day);
        Sale(6, 999, kOtherHotel, day); // the second hotel
        Deposit(6, dctReceivedDeposit, 333, day, kOtherHotel);
        // The day after: a sale in house and a further payment of the due guest.
        Sale(2, 70, 1, day.addDays(1));
        Deposit(4, dctReceivedDeposit, 40, day.addDays(1));
        TWareTransaction deletion;
        TPostingCallTest::Sale(deletion, 2, -1, 80);
        deletion.Correction = true;
        deletion.MovedTransactionNumber = FDeleted;
        deletion.PostForDatetime = day.addDays(2);
        ASSERT_TRUE(Post(deletion)) << deletion.ErrorMsg.toStdString();
    }

    int Sale(int AFolio, double APrice, int AHotel, const QDateTime& AWhen)
    {
        TWareTransaction sale;
        TPostingCallTest::Sale(sale, AFolio, 1, APrice);
        sale.PostForDatetime = AWhen;
        EXPECT_TRUE(Post(sale, AHotel)) << sale.ErrorMsg.toStdString();
        return sale.TransNrShowOnBillOnAdd;
    }
    void Pay(int AFolio, double AAmount, const QDateTime& AWhen)
    {
        TPaymentTransaction cash;
        TPostingCallTest::Sale(cash, AFolio, 1, AAmount, 2);
        cash.Payment = ptCash;
        cash.PostForDatetime = AWhen;
        EXPECT_TRUE(Post(cash)) << cash.ErrorMsg.toStdString();
    }
    int Deposit(int AFolio, TDepositChargeType AKind, double AAmount, const QDateTime& AWhen, int AHotel = kHotel)
    {
        const int ware = AKind == dctDeposit ? 3 : AKind == dctWantedDeposit ? 4 : 5;
        TPaymentTransaction deposit;
        // A received deposit is entered as money coming in: a negative price.
        TPostingCallTest::Sale(deposit, AFolio, 1, AKind == dctReceivedDeposit ? -AAmount : AAmount, ware);
        deposit.ChargeDepositType = AKind;
        deposit.PostForDatetime = AWhen;
        EXPECT_TRUE(Post(deposit, AHotel)) << deposit.ErrorMsg.toStdString();
        return deposit.TransNrShowOnBillOnAdd;
    }

    static TFigures Figures(TDbState* AState = nullptr, int AHotel = kHotel)
    {
        TFigures f;
        EXPECT_TRUE(
            TTransactionFX::BalanceEconomy(AState, AHotel, f.Inhouse, f.Due, f.Wanted, f.DebtorAll, f.DebtorDeposit));
        return f;
    }
    static TFigures AsOf(const QDate& ADay, int AHotel = kHotel)
    {
        TFigures f;
        EXPECT_TRUE(TTransactionFX::BalanceEconomyGetAccountBalance(nullptr, AHotel, f.Inhouse, f.Due, f.Wanted,
                                                                    QDateTime(ADay, QTime(23, 59))));
        return f;
    }

    // The figures as this test adds them from the rows: the live lines, or with a
    // day every line stamped before the next one.
    static TFigures Direct(TDbState* AState, int AHotel, std::optional<QDate> AUntil = std::nullopt)
    {
        TBaseQuery q(AState ? AState : TXState::GetDefaultState());
        q.SetCommand(QStringLiteral("SELECT HotelCustomerNumber, FolioNumber, AccountNumber, Debit, PriceOverwrite,"
                                    " Payment, MovedDeleted, DateStamp FROM Transactions"));
        TFigures f;
        std::map<int, TCurrency> wanted, received;
        for (q.Open(); !q.Eof(); q.Next()) {
            if (q.FieldValue(0).toInt() != AHotel)
                continue;
            if (AUntil ? q.FieldValue(7).toDateTime().date() > *AUntil : q.FieldValue(6).toBool())
                continue;
            const int folio = q.FieldValue(1).toInt();
            const auto type = kAccountType.find(q.FieldValue(2).toInt());
            const auto status = kFolioStatus.find(folio);
            const TCurrency amount = TCurrency::VarToCurrencyDef(q.FieldValue(4), {});
            const TCurrency signedAmount = q.FieldValue(3).toBool() ? amount : -amount;
            const bool inHouse = status != kFolioStatus.end() && status->second == rsInhouse;
            const bool due = status != kFolioStatus.end() && status->second <= rsTentative;
            const int payment = q.FieldValue(5).toInt();
            if (type == kAccountType.end())
                continue;
            if (type->second == atDebitor || type->second == atPackageDebitor) {
                f.DebtorAll += signedAmount;
                if (inHouse)
                    f.Inhouse += signedAmount;
                if (due && (payment == ptCheckInDeposit || payment == ptReceivedDeposit))
                    f.DebtorDeposit += signedAmount;
            } else if (due && type->second == atReceivedDeposit) {
                f.Due += signedAmount;
                received[folio] += signedAmount;
            } else if (due && type->second == atWantedDeposit) {
                wanted[folio] += signedAmount;
            }
        }
        for (const auto& [folio, asked] : wanted)
            if (asked > received[folio])
                f.Wanted += asked - received[folio];
        return f;
    }

    // The balance panel's in-house difference: |all - deposit| - |in house|.
    static TCurrency InhouseDifference(const TFigures& AFigures)
    {
        const TCurrency debtor = AFigures.DebtorAll - AFigures.DebtorDeposit;
        const TCurrency inHouse = AFigures.Inhouse;
        return (debtor < TCurrency() ? -debtor : debtor) - (inHouse < TCurrency() ? -inHouse : inHouse);
    }

    int FDeleted = 0;
    int FReceived = 0;
};

} // namespace

TEST_F(EconomyBalance, EachFigureIsTheExactSumOfTheHotelsLines)
{
    const TFigures f = Figures();
    EXPECT_EQ(f.Text(), Direct(nullptr, kHotel).Text());
    // In house 1000 + 70 - 400 - 100 (the deleted 80 gone); the due guests hold 340
    // and 150; of the 500 asked the first has 160 open, the second none.
    EXPECT_EQ(f.Text(), QStringLiteral("Inhouse=570.0000 Due=490.0000 Wanted=160.0000 DebtorAll=80.0000"
                                       " DebtorDeposit=-490.0000"));
    EXPECT_EQ(InhouseDifference(f), TCurrency()) << "with nothing damaged the debtor is in house or a deposit";
    EXPECT_EQ(f.Due, -f.DebtorDeposit);

    // The second hotel's lines count only for it.
    const TFigures other = Figures(nullptr, kOtherHotel);
    EXPECT_EQ(other.Text(), Direct(nullptr, kOtherHotel).Text());
    EXPECT_EQ(other.Text(), QStringLiteral("Inhouse=666.0000 Due=0.0000 Wanted=0.0000 DebtorAll=666.0000"
                                           " DebtorDeposit=0.0000"));
}

TEST_F(EconomyBalance, AsOfADayCountsWhatWasPostedByItsEnd)
{
    const struct {
        int Days;
        const char* Figures;
    } cases[] = {
        {-1, "Inhouse=0.0000 Due=0.0000 Wanted=0.0000"},
        // The deleted sale still counts; the day after's lines do not.
        {0, "Inhouse=580.0000 Due=450.0000 Wanted=200.0000"},
        {1, "Inhouse=650.0000 Due=490.0000 Wanted=160.0000"},
        {2, "Inhouse=570.0000 Due=490.0000 Wanted=160.0000"},
    };
    for (const auto& c : cases) {
        const QDate day = kDay.addDays(c.Days);
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const TFigures f = AsOf(day);
        EXPECT_EQ(f.Text(false), QLatin1String(c.Figures));
        EXPECT_EQ(f.Text(false), Direct(nullptr, kHotel, day).Text(false));
    }
    EXPECT_EQ(AsOf(kDay.addDays(2)).Text(false), Figures().Text(false)) << "after the last line: today's figures";

    // The day goes as eight digits; anything else is refused.
    TExtStoredProc proc(QStringLiteral("BalanceEconomyGetAccountBalance"));
    proc.ParamByName(QStringLiteral("AHotelCustomerNumber")).Value = kHotel;
    for (const char* text : {"2026-05-17", "20260230", "", "2026051"}) {
        proc.ParamByName(QStringLiteral("ADateStamp")).Value = QString::fromLatin1(text);
        EXPECT_THROW(proc.ExecProc(), Exception) << text;
    }
}

namespace {

// The in-house debtors report's rows as "folio:name:debtor:in house".
QStringList ReportRows(int AHotel, int AType)
{
    TTransactionFX report(TXState::GetDefaultState());
    report.SelectForEcoInBalanceReport(AHotel, AType);
    report.Open();
    QStringList rows;
    for (report.First(); !report.Eof(); report.Next())
        rows << QStringLiteral("%1:%2:%3:%4")
                    .arg(report.FieldByName(QStringLiteral("FolioNumber")).toInt())
                    .arg(report.FieldByName(QStringLiteral("FullName")).toString(),
                         TCurrency::VarToCurrencyDef(report.FieldByName(QStringLiteral("DebtorAmount")), {}).ToString(),
                         TCurrency::VarToCurrencyDef(report.FieldByName(QStringLiteral("InhouseAmount")), {})
                             .ToString());
    return rows;
}

TCurrency Column(int AHotel, int AType, int AColumn)
{
    TCurrency sum;
    for (const QString& row : ReportRows(AHotel, AType))
        sum += TCurrency::VarToCurrencyDef(row.section(QLatin1Char(':'), AColumn, AColumn), {});
    return sum;
}

} // namespace

TEST_F(EconomyBalance, TheInhouseDebtorsReportListsEachFolioWithItsDebtorAndInhouseAmounts)
{
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, FIRSTNAME, LASTNAME) VALUES (900, 'Ida', 'Hansen')");
    db.Exec("UPDATE Folios SET ReservationAddressNumber = 900 WHERE FolioNumber = 2");
    // A departed guest who left owing: folio 5 gets a sale after its payment.
    Sale(5, 25, kHotel, QDateTime(kDay.addDays(1), QTime(9, 0)));

    const struct {
        int Hotel, Type;
        const char* Rows;
    } cases[] = {
        // The in-house guest's folio; the second hotel's in-house folio is not the hotel's.
        {kHotel, 0, "2:Hansen, Ida:570.0000:570.0000"},
        // The departed, unpaid folio and the due guests' deposits; the settled walk-in
        // (folio 1) owes nothing and is not listed.
        {kHotel, 1, "4::-340.0000:0.0000 5::25.0000:0.0000 7::-150.0000:0.0000"},
        {kOtherHotel, 0, "6::666.0000:666.0000"},
        {kOtherHotel, 1, ""},
        // Every hotel.
        {-1, 0, "2:Hansen, Ida:570.0000:570.0000 6::666.0000:666.0000"},
        {-1, 1, "4::-340.0000:0.0000 5::25.0000:0.0000 7::-150.0000:0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("hotel %1 type %2").arg(c.Hotel).arg(c.Type).toStdString());
        EXPECT_EQ(ReportRows(c.Hotel, c.Type).join(QLatin1Char(' ')), QLatin1String(c.Rows));
    }

    // The in-house rows add up to the in-house balance, as this test adds it from the lines.
    for (const int hotel : {kHotel, kOtherHotel}) {
        SCOPED_TRACE(hotel);
        EXPECT_EQ(Column(hotel, 0, 2), Direct(nullptr, hotel).Inhouse);
        EXPECT_EQ(Column(hotel, 0, 2), Figures(nullptr, hotel).Inhouse);
    }
    const TCurrency bothInhouse = Direct(nullptr, kHotel).Inhouse + Direct(nullptr, kOtherHotel).Inhouse;
    EXPECT_EQ(Column(-1, 0, 2), bothInhouse);

    TTransactionFX unknown(TXState::GetDefaultState());
    unknown.SelectForEcoInBalanceReport(kHotel, 2);
    EXPECT_THROW(unknown.Open(), Exception);
}

TEST_F(EconomyBalance, EveryHotelCountsTheLinesOfBothHotels)
{
    const auto added = [](const TFigures& A, const TFigures& B) {
        return TFigures{A.Inhouse + B.Inhouse, A.Due + B.Due, A.Wanted + B.Wanted, A.DebtorAll + B.DebtorAll,
                        A.DebtorDeposit + B.DebtorDeposit};
    };
    EXPECT_EQ(Figures(nullptr, -1).Text(), added(Direct(nullptr, kHotel), Direct(nullptr, kOtherHotel)).Text());
    for (const int days : {0, 2}) {
        const QDate day = kDay.addDays(days);
        SCOPED_TRACE(days);
        EXPECT_EQ(AsOf(day, -1).Text(false),
                  added(Direct(nullptr, kHotel, day), Direct(nullptr, kOtherHotel, day)).Text(false));
    }
}

TEST_F(EconomyBalance, ADepositWithOneSideMarkedAloneGetsThatSideAgainOnce)
{
    const TFigures undamaged = Figures();
    const int debtorOfCheckIn = Scalar(QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions WHERE "
                                                      "FolioNumber = 2 AND Payment = 10 AND AccountNumber = 1000"));
    const int receivedFolio7 = Scalar(QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions WHERE "
                                                     "FolioNumber = 7 AND Payment = 12 AND AccountNumber = 3200"));
    const int debtorFolio7 = Scalar(QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions WHERE FolioNumber "
                                                   "= 7 AND Payment = 12 AND AccountNumber = 1000"));
    const struct {
        const char* Why;
        QString Damage;
        int Folio;    // 0: every folio
        int Repaired; // -1: refused
    } cases[] = {
        {"the received deposit's deposit line deleted alone",
         QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE TransactionNumber = %1").arg(FReceived), 4, 1},
        {"the check-in deposit's debtor line moved alone, repaired with every folio",
         QStringLiteral("UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = 3 WHERE TransactionNumber = %1")
             .arg(debtorOfCheckIn),
         0, 1},
        {"both sides deleted alone: the sides agree",
         QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE TransactionNumber IN (%1, %2)")
             .arg(receivedFolio7)
             .arg(debtorFolio7),
         7, 0},
        {"an amount changed on a live side: nothing marked alone makes it up",
         QStringLiteral("UPDATE Transactions SET PriceOverwrite = 140 WHERE TransactionNumber = %1").arg(debtorFolio7),
         7, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case in a unit of work that is rolled back at its end.
        TXStateGuard work(QStringLiteral("EconomyBalanceTest"));
        TDbState* state = work.State();
        TBaseQuery damage(state);
        damage.SetCommand(c.Damage);
        damage.ExecSQL();
        EXPECT_EQ(Figures(state).Text(), Direct(state, kHotel).Text()) << "the figures read the live lines";
        const auto rows = [&] {
            TBaseQuery count(state);
            count.SetCommand(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
            count.Open();
            return count.FieldValue(0).toInt();
        };
        const int before = rows();
        const auto repair = [&] {
            return c.Folio > 0 ? TTransactionFX::PostDepositDiff(state, c.Folio)
                               : TTransactionFX::PostDepositDiffAll(state);
        };
        TRecordingLog log;
        SetGlobalLog(&log);
        if (c.Repaired < 0) {
            EXPECT_THROW(repair(), Exception);
            SetGlobalLog(nullptr);
            EXPECT_EQ(rows(), before) << "a refusal writes nothing";
            continue;
        }
        bool done = false;
        EXPECT_NO_THROW(done = repair());
        EXPECT_TRUE(done);
        const int after = rows();
        EXPECT_EQ(after, before + 2 * c.Repaired) << "a mirror and a copy of the line marked alone";
        EXPECT_NO_THROW(repair());
        SetGlobalLog(nullptr);
        EXPECT_EQ(rows(), after) << "a second run repairs nothing";
        QStringList answers;
        for (const auto& entry : log.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get());
                values && values->MethodName.startsWith(QLatin1String("PostDepositDiff")))
                answers << values->ConstArray.back().Render(false);
        EXPECT_EQ(answers, (QStringList{QString::number(c.Repaired), QStringLiteral("0")}));
        if (c.Repaired == 0)
            continue;
        EXPECT_EQ(Figures(state).Text(), undamaged.Text()) << "the figures see both sides again";
        TBaseQuery check(state);
        check.SetCommand(QStringLiteral("SELECT COUNT(*) FROM TransactionTransactionXtab WHERE RelationType = 6"));
        check.Open();
        EXPECT_EQ(check.FieldValue(0).toInt(), 1) << "the line marked alone is linked to its copy";
    }
    EXPECT_EQ(Figures().Text(), undamaged.Text());
}

} // namespace vendrix
