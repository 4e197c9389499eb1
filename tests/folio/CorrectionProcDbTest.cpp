// The transaction store's posting and correction procedures on both engines:
// what the wrappers send (through fake procedures), bill cancellation by
// counter-postings, online payments, the repair of postings that lack
// counter-lines and the move of a posting to another hotel.

#include "PostingFixture.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/Nexus.h"
#include "folio/store/TransactionFX.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/TransactionOnlinePaymentXtabDef.h"
#include "support/RecordingLog.h"

#include <functional>
#include <optional>

namespace vendrix {

namespace {

// A procedure replaced for one test by a body that records the values it was
// given; the registration before it is restored afterwards.
class TFakeProcedure {
public:
    using TBody = std::function<void(TDbState&, TProcParams&)>;
    // An atomic fake runs without a savepoint of its own, as a procedure that
    // keeps its work whole by itself: what it wrote before failing stays in
    // the caller's transaction.
    TFakeProcedure(const QString& AName, const QStringList& AParams, TBody ABody = {}, bool AAtomic = false)
        : FName(AName)
    {
        // Find returns a pointer into the registry, so the entry is copied by value before
        // Register below puts the fake under the same name. The destructor needs that copy.
        // FBefore stays empty when the name was not registered, which tells the destructor to
        // unregister instead.
        if (const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(AName))
            FBefore = *entry;
        std::vector<TProcParam> params;
        for (const QString& p : AParams) {
            // "Name:type" with i(nteger), s(tring), b(oolean), m(oney), t(ime); "out " for an output.
            const bool output = p.startsWith(QLatin1String("out "));
            // "out ARecordFixed:b" loses its first four characters and becomes "ARecordFixed:b".
            // The part after the colon must have at least one letter, since at(0) below reads it
            // unchecked.
            const QString spec = output ? p.mid(4) : p;
            const QChar kind = spec.section(QLatin1Char(':'), 1).at(0);
            // A letter other than s, b, m or t falls through to ftInteger, so "i" has no test of
            // its own.
            const TFieldType type = kind == QLatin1Char('s')   ? ftString
                                    : kind == QLatin1Char('b') ? ftBoolean
                                    : kind == QLatin1Char('m') ? ftBCD
                                    : kind == QLatin1Char('t') ? ftTimeStamp
                                                               : ftInteger;
            params.push_back({spec.section(QLatin1Char(':'), 0, 0), type, output ? ptOutput : ptInput, {}});
        }
        // The registered body captures this, so the fake has to stay at one address and outlive
        // its registration. That is why it cannot be copied and why the destructor takes the body
        // out of the registry.
        TStoredProcRegistry::Register(
            AName, params,
            [this, ABody](TDbState& AState, TProcParams& AValues) {
                ++Calls;
                // Clearing first keeps Sent to one call. A null input is left out, so
                // Sent.contains tells whether a wrapper set a parameter, while Sent.value on a
                // missing name gives an invalid QVariant that converts to 0. The values are
                // recorded before ABody runs, so what the body writes into the parameters does not
                // show up as sent.
                Sent.clear();
                for (int i = 0; i < AValues.Count(); ++i)
                    if (AValues.Items(i).ParamType != ptOutput && !AValues.Items(i).IsNull())
                        Sent.insert(AValues.Items(i).Name, AValues.Items(i).Value);
                // A fake without a body just records. Calling an empty std::function would throw
                // std::bad_function_call.
                if (ABody)
                    ABody(AState, AValues);
                return 0;
            },
            AAtomic);
    }
    // Puts the registry back as the constructor found it, also when a failed ASSERT leaves the
    // test early. Later tests depend on this: one of them asserts that PostDays and PostProduct,
    // faked elsewhere, are not registered.
    ~TFakeProcedure()
    {
        if (FBefore)
            TStoredProcRegistry::Register(FBefore->Name, FBefore->Params, FBefore->Body, FBefore->Atomic);
        else
            TStoredProcRegistry::Unregister(FName);
    }
    // A copy would restore the registration a second time when destroyed, and the registered body
    // would still point at the first object.
    TFakeProcedure(const TFakeProcedure&) = delete;
    TFakeProcedure& operator=(const TFakeProcedure&) = delete;

    int Calls = 0;
    QMap<QString, QVariant> Sent; // the non-empty inputs of the last call

private:
    QString FName;
    std::optional<TStoredProcRegistry::Entry> FBefore;
};

// Adds to the posting fixture the invoice and online-payment tables and the helpers that the tests
// below share. Tests post with numbers they choose themselves, such as 901 and 902, so that later
// SQL can tell their lines from those a procedure adds.
class TCorrectionProcTest : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Invoice(), &c.InvoiceTransactionXTab(), &c.OnlinePayment(), &c.TransactionOnlinePaymentXtab()})
            db.CreateTable(*def);
    }

    // A plain posting of a ware; gives its shown line.
    int PostWare(int AFolio, int AWare, int APayment, const QString& APrice, int AGTN)
    {
        // The price is passed on as text, so "99.99" reaches the procedure without going through a
        // floating-point value. The result is the line number the procedure hands back in
        // TransNrShowOnBillOnAdd, which tests use to put the line on a bill or to look up its
        // links.
        return Output(Post({QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(AWare),
                            QStringLiteral("Payment=%1").arg(APayment), QStringLiteral("Pieces=1"),
                            QStringLiteral("Price=") + APrice, QStringLiteral("UserIDNumber=1"),
                            QStringLiteral("GlobalTransactionNumber=%1").arg(AGTN)}),
                      QStringLiteral("TransNrShowOnBillOnAdd"));
    }

    // Runs AWork in one unit of work, committed when it returns.
    void InUnit(const std::function<void(TDbState*)>& AWork)
    {
        // When AWork throws, Commit is not reached and the guard drops the work as it goes out of
        // scope. Tests that expect an exception and then an unchanged row count rely on this.
        TXStateGuard work(QStringLiteral("CorrectionProcTest"));
        AWork(work.State());
        work.Commit();
    }

    // The lines as a sorted list, without their numbers and times: folio, hotel,
    // account, debit, amount, pieces, payment, shown, moved, VAT, user, text.
    QStringList Lines(const QString& AWhere = QStringLiteral("1 = 1"))
    {
        // The column order is a contract with the loop below, which picks columns by position: 4
        // and 9 are money, 3, 7 and 8 are flags. It also fixes the literal lines the tests compare
        // with. For example "2 1000 1000 1 5.0000 1 0 1 0 25.0000 4 Card fee" is folio 2, hotel
        // 1000, account 1000, debit, amount 5, one piece, payment 0, shown, not moved, VAT 25,
        // user 4 and the text.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FolioNumber, HotelCustomerNumber, AccountNumber, Debit,"
                                             " PriceOverwrite, Pieces, Payment, ShowOnBillFlag, MovedDeleted, VATValue,"
                                             " UserIDNumber, TextOverwrite FROM Transactions WHERE ")
                              + AWhere);
        QStringList out;
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < 12; ++i) {
                const QVariant v = q.value(i);
                // Money is printed through TCurrency so that it has four decimals however the
                // driver delivers it. A null becomes "-", which keeps a missing amount apart from
                // 0.0000.
                if (i == 4 || i == 9)
                    f << (v.isNull() ? QStringLiteral("-") : TCurrency::VarToCurrencyDef(v, {}).ToString());
                else if (i == 3 || i == 7 || i == 8)
                    f << QString::number(v.toInt());
                else
                    f << v.toString();
            }
            out << f.join(QLatin1Char(' '));
        }
        // The query has no ORDER BY, so the rows may come in any order. Sorting the texts makes
        // two calls comparable as collections of lines. The order is that of strings, not of
        // numbers.
        out.sort();
        return out;
    }

    // Every posting balances and has at most one live shown line in each folio.
    void ExpectBalanced()
    {
        // The check is made for each pair of posting and folio, because one posting number can
        // span two folios: a transfer from folio 1 to folio 3 has lines in both, and each side has
        // to balance by itself.
        QSqlQuery postings = db.Exec(
            QStringLiteral("SELECT DISTINCT GlobalTransactionNumber, FolioNumber FROM Transactions"));
        while (postings.next()) {
            const int gtn = postings.value(0).toInt(), folio = postings.value(1).toInt();
            // The sums are read through the default state, not through a unit of work, so the
            // tests call this after their InUnit has committed.
            const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(*TXState::GetDefaultState(), gtn,
                                                                                  folio);
            EXPECT_EQ(sums.Debit, sums.Credit) << "posting " << gtn << " balances in folio " << folio;
            // None is allowed as well as one: a posting that was moved or reversed may have no
            // live shown line left in the folio.
            EXPECT_LE(sums.LiveShown, 1) << "posting " << gtn << " in folio " << folio;
        }
    }
};

// The empty classes give each group of tests a suite name of its own on the same fixture, so that
// a group can be run with a name filter.
class CorrectionProcWrappers : public TCorrectionProcTest {};
class CorrectionProcCancelBill : public TCorrectionProcTest {};
class CorrectionProcOnline : public TCorrectionProcTest {};
class CorrectionProcRepair : public TCorrectionProcTest {};
class CorrectionProcHotelMove : public TCorrectionProcTest {};

} // namespace

TEST_F(CorrectionProcWrappers, WithoutAStateEveryWrapperAnswersFalseAndSendsNothing)
{
    // Each row pairs a procedure's registered name with the wrapper meant to reach it. The two can
    // differ: OnlinePost goes with OnlinePostering, and OnlinePostExt with OnlinePosteringExt.
    const struct {
        const char* Procedure;
        std::function<bool()> Call;
    } cases[] = {
        {"PostMissingTransactionTotal", [] { return TTransactionFX::PostMissingTransactionTotal(nullptr, 1); }},
        {"PostMissingTransaction", [] { return TTransactionFX::PostMissingTransaction(nullptr, 1); }},
        {"MoveTransactionsToOtherHotel", [] { return TTransactionFX::MoveTransactionsToOtherHotel(nullptr, 1, 2); }},
        {"OnlinePostering",
         [] {
             int shown = 0;
             return TTransactionFX::OnlinePost(nullptr, 500, 0, {}, {}, TCurrency::FromInt(1), {}, false, 1, {}, {},
                                               shown);
         }},
        {"OnlinePosteringExt",
         [] { return TTransactionFX::OnlinePostExt(nullptr, 1, 0, 1, 1, TCurrency::FromInt(1), {}, 1); }},
        {"PostCancelBill", [] { return TTransactionFX::PostCancelBill(nullptr, 1, 1, 1, {ptCash}); }},
        {"PostDays",
         [] {
             return TTransactionFX::PostDays(nullptr, 500, 0, true, QDate(2026, 5, 1), QDate(2026, 5, 2), 1, 1, false,
                                             false, false);
         }},
        {"PostDepositDiff", [] { return TTransactionFX::PostDepositDiff(nullptr, 1); }},
        {"PostDepositDiffAll", [] { return TTransactionFX::PostDepositDiffAll(nullptr); }},
        {"PostProduct", [] { return TTransactionFX::PostProduct(nullptr, {}); }},
        {"ChargeDeparturePackageWhenErlyCheckout",
         [] { return TTransactionFX::ChargeDeparturePackageWhenErlyCheckout(nullptr, 500, 0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Procedure);
        // The fake stands in for the procedure so that a call slipping through would be counted.
        // The statement counter covers the other way out, a wrapper that runs SQL before it looks
        // at its state. It is read right before the call so that nothing else is counted.
        TFakeProcedure fake(QString::fromLatin1(c.Procedure), {});
        const quint64 before = TBaseQuery::StatementsRun();
        EXPECT_FALSE(c.Call());
        EXPECT_EQ(TBaseQuery::StatementsRun(), before);
        EXPECT_EQ(fake.Calls, 0);
    }
}

TEST_F(CorrectionProcWrappers, SendTheirParametersByName)
{
    // One unit of work serves all the blocks and is not committed, as the fakes here write
    // nothing. Each block has its own scope, so its fake is gone before the next one registers.
    TXStateGuard work(QStringLiteral("CorrectionProcTest"));
    TDbState* state = work.State();
    {
        // Payment types go as their ordinals, ascending, "," between them.
        TFakeProcedure fake(QStringLiteral("PostCancelBill"),
                            {"FkInvoice:i", "AUserIdNumber:i", "ACashBox:i", "APaymentTypeCSV:s"});
        // The third row gives its types out of order, so it shows that the list is sorted by
        // ordinal: ptNotDefined is 0, ptTransfer 5 and ptBonus 21. The order matters as numbers,
        // with 5 before 21, where a sort as text would put 21 first.
        const struct {
            TSetOfPaymentTypes Types;
            const char* Sent;
        } cases[] = {{{ptCash, ptCreditCard}, "3,4"}, {{}, ""}, {{ptBonus, ptNotDefined, ptTransfer}, "0,5,21"}};
        for (const auto& c : cases) {
            ASSERT_TRUE(TTransactionFX::PostCancelBill(state, 11, 3, 7, c.Types));
            EXPECT_EQ(fake.Sent.value(QStringLiteral("APaymentTypeCSV")).toString(), QLatin1String(c.Sent));
        }
        // Sent holds the last call of the loop. The invoice, user and cash box were the same in
        // each, so checking them once is enough.
        EXPECT_EQ(fake.Sent.value(QStringLiteral("FkInvoice")).toInt(), 11);
        EXPECT_EQ(fake.Sent.value(QStringLiteral("ACashBox")).toInt(), 7);
    }
    {
        // The extra packages only when they exist.
        TFakeProcedure fake(QStringLiteral("PostProduct"), {"Note:s",
                                                            "DayProduct:b",
                                                            "ProductNumber:i",
                                                            "ProductWareNumber:i",
                                                            "PackageNumber:i",
                                                            "ReferenceNumber:i",
                                                            "GuestNumber:i",
                                                            "FolioNumber:i",
                                                            "ProductPriceDate:t",
                                                            "DateType:i",
                                                            "Pieces:i",
                                                            "PriceOverWritten:b",
                                                            "Price:m",
                                                            "Adults:i",
                                                            "Child1:i",
                                                            "Child2:i",
                                                            "RoomTypeNumber:i",
                                                            "BillText:s",
                                                            "UserIdNumber:i",
                                                            "FK_TurnoverDepartment:i",
                                                            "CountryNumber:i",
                                                            "HotelCustomerNumber:i",
                                                            "DiscountRate:m",
                                                            "ACashDesk:i",
                                                            "AChargeOnSystemDate:b",
                                                            "PackageNumber2:i",
                                                            "PackageNumber3:i"});
        // Both package numbers are filled in on both rounds, so AExtraPackageExists alone decides
        // whether they are sent. On the first round the wrapper has to leave them null, and the
        // fake then keeps them out of Sent.
        for (const bool extra : {false, true}) {
            TTransactionFX::TPostProductArgs args;
            args.AProductNumber = 4;
            args.APrice = TCurrency::FromInt(120);
            args.ADiscountRate = 12.5f;
            args.APackageNumber2 = 8;
            args.APackageNumber3 = 9;
            args.AExtraPackageExists = extra;
            ASSERT_TRUE(TTransactionFX::PostProduct(state, args));
            EXPECT_EQ(fake.Sent.contains(QStringLiteral("PackageNumber2")), extra);
            EXPECT_EQ(fake.Sent.contains(QStringLiteral("PackageNumber3")), extra);
            EXPECT_EQ(fake.Sent.value(QStringLiteral("ProductNumber")).toInt(), 4);
            // The rate starts as a float and arrives as a TCurrency, which prints 12.5 as 12.5000.
            EXPECT_EQ(fake.Sent.value(QStringLiteral("DiscountRate")).value<TCurrency>().ToString(), "12.5000");
        }
        EXPECT_EQ(fake.Sent.value(QStringLiteral("PackageNumber3")).toInt(), 9);
    }
    {
        // Day products: the dates as eight digits, year first; ChargeTables always.
        TFakeProcedure fake(QStringLiteral("PostDays"),
                            {"ReferenceNumber:i", "GuestNumber:i", "DayProduct:b", "PostFromDateStr:s",
                             "PostToDateStr:s", "UserIDNumber:i", "FK_TurnoverDepartment:i", "ChargeAllDayProducts:b",
                             "ChargeCancellationFee:b", "ChargeTables:b"});
        // The range crosses a year end and has a one-digit month and day, so that a missing zero
        // would show: 2 January 2027 has to become 20270102.
        ASSERT_TRUE(TTransactionFX::PostDays(state, 500, 1, true, QDate(2026, 12, 31), QDate(2027, 1, 2), 3, 4, false,
                                             true, true));
        EXPECT_EQ(fake.Sent.value(QStringLiteral("PostFromDateStr")).toString(), "20261231");
        EXPECT_EQ(fake.Sent.value(QStringLiteral("PostToDateStr")).toString(), "20270102");
        EXPECT_TRUE(fake.Sent.value(QStringLiteral("ChargeTables")).toBool());
    }
    {
        // The fee unless the total is asked for.
        TFakeProcedure fake(
            QStringLiteral("ChargeAndCalcCancellationFee"),
            {"ReferenceNumber:i", "GuestNumber:i", "FK_Department:i", "UserIDNumber:i", "CountryNumber:i",
             "AllGuestNumbers:b", "FirstAddressNumber:i", "IgnoreReservationStatuses:b", "IncludeOutOfHouse:b",
             "TotalAmount:m", "CancellationFeeAmount:m"},
            [](TDbState&, TProcParams& AValues) {
                // The two amounts differ so that the wrapper's result tells which one it read
                // back: 75 when the total is not asked for, 250 when it is.
                AValues.ParamByName(QStringLiteral("TotalAmount")).Value = QVariant::fromValue(TCurrency::FromInt(250));
                AValues.ParamByName(QStringLiteral("CancellationFeeAmount")).Value = QVariant::fromValue(
                    TCurrency::FromInt(75));
            });
        for (const auto& [total, expected] : {std::pair{false, 75}, std::pair{true, 250}})
            EXPECT_EQ(
                TTransactionFX::ChargeAndCalcCancellationFee(state, 500, 0, 1, 1, 0, false, 0, false, false, total),
                TCurrency::FromInt(expected));
    }
}

TEST_F(CorrectionProcWrappers, ProceduresOfOtherAreasRaiseUntilTheyAreRegistered)
{
    TXStateGuard work(QStringLiteral("CorrectionProcTest"));
    TDbState* state = work.State();
    const struct {
        const char* Procedure;
        std::function<void()> Call;
    } cases[] = {
        {"PostDays",
         [&] {
             TTransactionFX::PostDays(state, 500, 0, true, QDate(2026, 5, 1), QDate(2026, 5, 2), 1, 1, false, false,
                                      false);
         }},
        {"PostProduct", [&] { TTransactionFX::PostProduct(state, {}); }},
        {"ChargeAndCalcCancellationFee",
         [&] { TTransactionFX::ChargeAndCalcCancellationFee(state, 500, 0, 1, 1, 0, false, 0, false, false, false); }},
        {"ChargeDeparturePackageWhenErlyCheckout",
         [&] { TTransactionFX::ChargeDeparturePackageWhenErlyCheckout(state, 500, 0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Procedure);
        // A precondition of the test: were the procedure registered, the call below would run it
        // and prove nothing about a missing one. ASSERT ends the test here in that case.
        ASSERT_EQ(TStoredProcRegistry::Find(QString::fromLatin1(c.Procedure)), nullptr);
        try {
            c.Call();
            // Reached when the call returns normally. ADD_FAILURE records the failure and lets the
            // loop go on to the next procedure.
            ADD_FAILURE() << "no error";
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("'%1' does not exist").arg(QLatin1String(c.Procedure))))
                << e.Message().toStdString();
        }
    }
    // Without its procedure (a database that has none) the package check
    // answers false and logs nothing.
    const TStoredProcRegistry::Entry* package = TStoredProcRegistry::Find(
        QStringLiteral("PostMissingPackageTransaction"));
    ASSERT_NE(package, nullptr);
    // The entry is copied because the pointer must not be used once the name has been
    // unregistered. Its name, parameters, body and atomic flag are all needed to register it again
    // below.
    const TStoredProcRegistry::Entry registered = *package;
    TStoredProcRegistry::Unregister(registered.Name);
    TRecordingLog log;
    // The global log now points at a local object, so it is set back to nullptr before log goes
    // out of scope. The checks in between are EXPECTs, which carry on after a failure, so a failed
    // one does not skip the restoring lines.
    SetGlobalLog(&log);
    EXPECT_FALSE(TTransactionFX::PostMissingPackage(state, 2));
    EXPECT_FALSE(TTransactionFX::PostMissingPackage(nullptr, 2));
    SetGlobalLog(nullptr);
    TStoredProcRegistry::Register(registered.Name, registered.Params, registered.Body, registered.Atomic);
    EXPECT_TRUE(log.Posted.empty());
    // Until the products area registers its own, a product has no city tax.
    int ware = -1;
    // The starting values -1 and 9 differ from the expected zeros, so the checks below show that
    // both outputs were written and not just left alone.
    TCurrency amount = TCurrency::FromInt(9);
    TTransactionFX::CityTaxGetAmount(12, ware, amount);
    EXPECT_EQ(ware, 0);
    EXPECT_EQ(amount, TCurrency());
}

TEST_F(CorrectionProcWrappers, PostMissingPackageOnItsOwnStateKeepsOnlyASuccessAndLogsEither)
{
    // FoliosKept is the rise in the number of folios after the call. The fake inserts one folio
    // each time, so 1 means that its work was committed and 0 that it was rolled back, by the
    // wrapper in the second row and by the test's own guard in the third.
    const struct {
        const char* Why;
        bool GivenState;
        bool Raises;
        int FoliosKept; // new folios the procedure made that are kept
    } cases[] = {
        {"own state, success: committed", false, false, 1},
        {"own state, failure: rolled back", false, true, 0},
        {"given state: the caller rolls back", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const int folios = Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios"));
        // Registered as atomic, the fake gets no savepoint of its own. The folio it inserts before
        // raising therefore stays in the transaction, and it disappears only if PostMissingPackage
        // rolls its own state back.
        TFakeProcedure fake(
            QStringLiteral("PostMissingPackageTransaction"), {"FolioNumber:i", "out ARecordFixed:b"},
            [&](TDbState& AState, TProcParams& AValues) {
                // The insert runs on the state the procedure was given, which ties the new folio
                // to the transaction whose end is being tested.
                TBaseQuery insert(&AState);
                insert.SetCommand(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio)"
                                                 " VALUES (1000, 1)"));
                insert.ExecSQL();
                // Raised after the insert, so that there is something to roll back.
                if (c.Raises)
                    throw EOrvantaException(QStringLiteral("Fake"), QString(), QStringLiteral("no"));
                AValues.ParamByName(QStringLiteral("ARecordFixed")).Value = true;
            },
            true);
        TRecordingLog log;
        SetGlobalLog(&log);
        bool result = false;
        bool raised = false;
        try {
            if (c.GivenState) {
                // The guard ends without a Commit, so the new folio goes although the wrapper
                // answered true. A wrapper that committed a state it was given would leave the
                // folio behind and fail the count.
                TXStateGuard work(QStringLiteral("CorrectionProcTest"));
                result = TTransactionFX::PostMissingPackage(work.State(), 2);
            } else {
                result = TTransactionFX::PostMissingPackage(nullptr, 2);
            }
        } catch (const Exception&) {
            // Caught here so that the log is reset and the checks run for the failing row too. In
            // that row result keeps its initial false.
            raised = true;
        }
        SetGlobalLog(nullptr);
        EXPECT_EQ(raised, c.Raises);
        EXPECT_EQ(result, !c.Raises);
        EXPECT_EQ(fake.Sent.value(QStringLiteral("FolioNumber")).toInt(), 2);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios")), folios + c.FoliosKept);
        std::vector<const TParameterList*> entries;
        for (const auto& entry : log.Posted)
            if (entry->MethodName == QLatin1String("TTransactionFX.PostMissingPackage"))
                entries.push_back(dynamic_cast<const TParameterList*>(entry.get()));
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_NE(entries[0], nullptr);
        EXPECT_EQ(entries[0]->EntryType, letDebug);
        EXPECT_EQ(entries[0]->ParamNameArray, QStringList{QStringLiteral("Result")});
        // The entry is there for the raising row as well and then says False, so the wrapper has
        // to log on its way out through the exception too.
        EXPECT_EQ(entries[0]->ConstArray.at(0).Render(false),
                  c.Raises ? QStringLiteral("False") : QStringLiteral("True"));
    }
}

TEST_F(CorrectionProcCancelBill, CountersTheBillsLinesOfThePaymentTypesAskedFor)
{
    // The bill holds a sale of 100 and a cash payment of 100, so the folio starts at 0. Countering
    // both leaves it at 0 with two new postings. Countering the sale alone takes 100 off and
    // leaves the cash standing, which gives -100.
    const struct {
        const char* Why;
        TSetOfPaymentTypes Types;
        const char* Balance;
        int Countered; // counter-postings written
    } cases[] = {
        {"credit note: sale and cash", {ptNotDefined, ptCash}, "0.0000", 2},
        {"counter-posts of the sales only", {ptNotDefined}, "-100.0000", 1},
        {"nothing asked", {}, "0.0000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The rows share one database and reuse the posting numbers 901 and 902 and invoice 11. As
        // a bill can be countered just once, the lines and their links from the row before have to
        // go first.
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM TransactionTransactionXtab");
        db.Exec("DELETE FROM TransactionsRelation");
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        const int sale = PostWare(1, 1, 0, QStringLiteral("100"), 901);
        const int cash = PostWare(1, 2, 3, QStringLiteral("100"), 902);
        for (int line : {sale, cash})
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (11, %1)")
                        .arg(line));
        // Taken before the cancellation, to show afterwards that the billed lines were not
        // altered: the cancellation adds postings and does not mark the old ones as moved.
        const QStringList billed = Lines();

        InUnit([&](TDbState* AState) { EXPECT_TRUE(TTransactionFX::PostCancelBill(AState, 11, 3, 7, c.Types)); });

        EXPECT_EQ(ShownBalance(1).ToString(), QLatin1String(c.Balance));
        EXPECT_EQ(Lines(QStringLiteral("GlobalTransactionNumber IN (901, 902)")), billed)
            << "the bill's lines stay as they were";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = 11"), 2);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions T WHERE GlobalTransactionNumber NOT IN (901, 902)"
                         " AND (MovedDeleted = 1 OR EXISTS (SELECT 1 FROM InvoiceTransactionXTab X"
                         " WHERE X.FkTransaction = T.TransactionNumber))"),
                  0)
            << "the counter-lines are live and on no bill";
        EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT GlobalTransactionNumber) FROM Transactions"
                         " WHERE GlobalTransactionNumber NOT IN (901, 902)"),
                  c.Countered);
        // Each counter-posting has one shown line with pieces -1, booked under user 3, the user
        // passed to PostCancelBill and not the user 1 who made the sale.
        EXPECT_EQ(
            Scalar("SELECT COUNT(*) FROM Transactions WHERE ShowOnBillFlag = 1 AND Pieces = -1 AND UserIDNumber = 3"),
            c.Countered);
        // RelationType 5 leads from the billed line, as the first number, to the shown line of its
        // counter-posting, as the second.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionTransactionXtab X JOIN Transactions T"
                         " ON T.TransactionNumber = X.FK_TransactionNumber2 WHERE X.RelationType = 5"
                         " AND X.FK_TransactionNumber1 IN ("
                         + QString::number(sale) + QLatin1Char(',') + QString::number(cash)
                         + ") AND T.ShowOnBillFlag = 1"),
                  c.Countered);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionsRelation WHERE FK_CashBox = 7"), c.Countered);
        ExpectBalanced();
        // Skipped for the row that asks for nothing, since no line has been countered there and a
        // second call has nothing to refuse.
        if (c.Countered > 0) {
            const int rows = Rows();
            EXPECT_THROW(InUnit([&](TDbState* AState) { TTransactionFX::PostCancelBill(AState, 11, 3, 7, c.Types); }),
                         Exception)
                << "a bill is countered once";
            EXPECT_EQ(Rows(), rows);
        }
    }
}

TEST_F(CorrectionProcCancelBill, ATransferOnTheBillGoesBackToBothFolios)
{
    PostWare(1, 1, 0, QStringLiteral("100"), 901);
    // A transfer of 40 from folio 1 to folio 3, which leaves 100 - 40 = 60 on folio 1 and 40 on
    // folio 3. Only the one line number it returns goes on the bill, yet the cancellation has to
    // undo both sides.
    const int transfer = Output(
        Post({QStringLiteral("FolioNumber=1"), QStringLiteral("WareNumber=7"), QStringLiteral("Payment=5"),
              QStringLiteral("Pieces=1"), QStringLiteral("Price=40"), QStringLiteral("TransferToFolioNumber=3"),
              QStringLiteral("UserIDNumber=1"), QStringLiteral("GlobalTransactionNumber=902")}),
        QStringLiteral("TransNrShowOnBillOnAdd"));
    db.Exec(
        QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (11, %1)").arg(transfer));
    ASSERT_EQ(ShownBalance(1).ToString() + QLatin1Char(' ') + ShownBalance(3).ToString(), "60.0000 40.0000");

    // The cash box is 0 here, which writes no row to TransactionsRelation, unlike cash box 7 in
    // the test above.
    InUnit([&](TDbState* AState) { TTransactionFX::PostCancelBill(AState, 11, 3, 0, {ptTransfer}); });

    EXPECT_EQ(ShownBalance(1).ToString() + QLatin1Char(' ') + ShownBalance(3).ToString(), "100.0000 0.0000");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionsRelation"), 0) << "no cash box given";
    ExpectBalanced();
}

TEST_F(CorrectionProcCancelBill, APaymentTypeListThatIsNotWholeNumbersIsRefused)
{
    const int sale = PostWare(1, 1, 0, QStringLiteral("100"), 901);
    db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (11, %1)").arg(sale));
    // The lists fail in different ways: a letter, a wrong separator, a number above the accepted
    // range, one below zero, and words after a number. The procedure is called directly because
    // the wrapper builds its list from a set and could not send these.
    for (const char* list : {"0,x", "0;3", "0,22", "-1", "0 OR 1=1"}) {
        SCOPED_TRACE(list);
        EXPECT_THROW(Call(QStringLiteral("PostCancelBill"),
                          {QStringLiteral("FkInvoice=11"), QStringLiteral("APaymentTypeCSV=") + QLatin1String(list)}),
                     Exception);
        // The sale consists of three lines: the shown one, the net amount and the VAT. Still three
        // means that the refusal came before anything was written.
        EXPECT_EQ(Rows(), 3);
    }
    // Blanks around the numbers are accepted. The sale matches the 0 and gets three counter-lines,
    // which makes six. The 3 matches nothing on this bill.
    Call(QStringLiteral("PostCancelBill"), {QStringLiteral("FkInvoice=11"), QStringLiteral("APaymentTypeCSV= 0 , 3")});
    EXPECT_EQ(Rows(), 6);
}

TEST_F(CorrectionProcOnline, AnOnlineTransactionIsPostedOnceUnlessTheCheckIsOverwritten)
{
    // The online-payment ware is the cash ware; the card fee ware is sort 6 of a fee group.
    THotelSetupTX::SetSettingInt(hsOrvantaOnlinePosteringWarenumber, 2, 0);
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 4, 4, 'Fees')");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (11, 4, 0, 2000, 'Card fee', 6, 0, 0, 0)");
    // Posts the same capture each time, with the ids PAY-1 and TX-1, so that the calls differ only
    // in whether the check for an earlier posting is overwritten. It returns the shown line's
    // number once the work is committed.
    const auto post = [&](bool AOverwrite) {
        int shown = 0;
        InUnit([&](TDbState* AState) {
            EXPECT_TRUE(TTransactionFX::OnlinePost(
                AState, 500, 0, QStringLiteral("Online Capture - Pay"), QStringLiteral("web"), TCurrency::FromInt(150),
                TCurrency::FromInt(5), AOverwrite, 4, QStringLiteral("PAY-1"), QStringLiteral("TX-1"), shown));
        });
        return shown;
    };
    const int first = post(false);
    ASSERT_GT(first, 0);
    EXPECT_EQ(Lines(QStringLiteral("ShowOnBillFlag = 1")),
              (QStringList{QStringLiteral("2 1000 1000 1 5.0000 1 0 1 0 25.0000 4 Card fee"),
                           QStringLiteral("2 1000 3000 1 150.0000 1 3 1 0 0.0000 4 Online Capture - Pay")}))
        << "the payment and its fee on the guest's folio";
    // The payment of 150 lowers the balance and the fee of 5 raises it: -150 + 5 = -145. The
    // overwritten second posting below doubles that to -290.
    EXPECT_EQ(ShownBalance(2).ToString(), "-145.0000");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionOnlinePaymentXtab X JOIN OnlinePayment P"
                                    " ON P.Id = X.FK_OnlinePaymentId WHERE X.FK_TransactionNumber = %1"
                                    " AND P.OnlinePaymentId = 'PAY-1' AND P.OnlineTransactionId = 'TX-1'")
                         .arg(first)),
              1);
    QString id;
    EXPECT_TRUE(TTransactionFX::IsOnlinePayment(id, first));
    EXPECT_EQ(id, "PAY-1");

    const int rows = Rows();
    EXPECT_THROW(post(false), Exception) << "the same online transaction a second time";
    EXPECT_EQ(Rows(), rows);
    EXPECT_GT(post(true), first) << "unless the check is overwritten";
    EXPECT_EQ(ShownBalance(2).ToString(), "-290.0000");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OnlinePayment"), 1) << "one row per online payment";

    // Once its postings are reversed, the transaction may be posted again.
    for (const int line : {first, Scalar("SELECT MAX(TransactionNumber) FROM TransactionOnlinePaymentXtab X JOIN"
                                         " Transactions T ON T.TransactionNumber = X.FK_TransactionNumber")})
        Post({QStringLiteral("Correction=1"), QStringLiteral("MovedTransactionNumber=%1").arg(line),
              QStringLiteral("UserIDNumber=1")});
    // The check is not overwritten here, so this passes only because the earlier postings no
    // longer count once reversed.
    EXPECT_GT(post(false), 0);
    ExpectBalanced();
}

TEST_F(CorrectionProcOnline, AWareOrderedOnlineIsPostedOnItsFolio)
{
    InUnit([&](TDbState* AState) {
        EXPECT_TRUE(
            TTransactionFX::OnlinePostExt(AState, 1, 0, 3, 2, TCurrency::FromInt(40), QStringLiteral("Beer x2"), 4));
    });
    // The amount is for the whole line: 2 pieces at 40 give 80. The VAT column is 25.0000 here and
    // also on the fee of 5 above, so it holds a rate and not an amount.
    EXPECT_EQ(Lines(QStringLiteral("ShowOnBillFlag = 1")),
              QStringList{QStringLiteral("3 1000 1000 1 80.0000 2 0 1 0 25.0000 4 Beer x2")});
    EXPECT_EQ(ShownBalance(3).ToString(), "80.0000");
    ExpectBalanced();
}

TEST_F(CorrectionProcRepair, APostingLackingCounterLinesGetsThemAndABalancedOneIsLeftAlone)
{
    // Deleted is the WHERE clause that damages the postings. The rows on posting 901 alone use the
    // repair of a single posting, the others the repair of the whole folio. The last clause
    // matches no line, so the repair has to leave the folio as it is.
    const struct {
        const char* Why;
        const char* Deleted; // the lines taken away
        bool WholeFolio;     // PostMissingTransactionTotal instead of PostMissingTransaction
    } cases[] = {
        {"the VAT line of a sale", "GlobalTransactionNumber = 901 AND AccountNumber = 2600", false},
        {"the net line of a sale", "GlobalTransactionNumber = 901 AND AccountNumber = 2000", false},
        {"both counter-lines of a sale", "GlobalTransactionNumber = 901 AND ShowOnBillFlag = 0", true},
        {"the debtor line of a payment", "GlobalTransactionNumber = 902 AND ShowOnBillFlag = 0", true},
        {"nothing: balanced postings", "1 = 0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        // Three postings: a sale, a payment and a further sale, 903, that no row damages and that
        // must come through unchanged.
        PostWare(1, 1, 0, QStringLiteral("99.99"), 901);
        PostWare(1, 2, 3, QStringLiteral("60"), 902);
        PostWare(1, 8, 0, QStringLiteral("20"), 903);
        const QStringList whole = Lines();
        db.Exec(QStringLiteral("DELETE FROM Transactions WHERE ") + QLatin1String(c.Deleted));
        InUnit([&](TDbState* AState) {
            if (c.WholeFolio)
                EXPECT_TRUE(TTransactionFX::PostMissingTransactionTotal(AState, 1));
            else
                EXPECT_TRUE(TTransactionFX::PostMissingTransaction(AState, 901));
        });
        // Comparing whole lines means that a restored counter-line has to match the lost one in
        // account, amount, VAT, user and text, and not merely bring the posting back into balance.
        EXPECT_EQ(Lines(), whole);
        // Repaired, the folio has nothing left to repair.
        const int rows = Rows();
        // The second run must add nothing. Without that, each repair of a folio would pile up
        // further counter-lines.
        InUnit([&](TDbState* AState) { TTransactionFX::PostMissingTransactionTotal(AState, 1); });
        EXPECT_EQ(Rows(), rows);
        ExpectBalanced();
    }
}

TEST_F(CorrectionProcRepair, APostingTheModelCannotBalanceIsRefused)
{
    PostWare(1, 1, 0, QStringLiteral("100"), 901);
    // The changes add up: the second row works on the posting already altered by the first. The
    // lines are therefore noted after each change, and the check is that the refused repair wrote
    // nothing on top of it.
    const struct {
        const char* Why;
        const char* Change;
    } cases[] = {
        {"a counter-line too large", "UPDATE Transactions SET PriceOverwrite = 90 WHERE AccountNumber = 2000"},
        {"no shown line", "UPDATE Transactions SET ShowOnBillFlag = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QLatin1String(c.Change));
        const QStringList before = Lines();
        EXPECT_THROW(Call(QStringLiteral("PostMissingTransaction"), {QStringLiteral("AGlobalTransactionNumber=901")}),
                     Exception);
        EXPECT_EQ(Lines(), before);
    }
}

TEST_F(CorrectionProcHotelMove, APostingIsBookedAgainOnTheOtherHotelInItsFolio)
{
    const int sale = PostWare(1, 1, 0, QStringLiteral("100"), 901);
    // The second posting is a transfer, so its move has to carry the lines in folio 1 and in folio
    // 3 along together.
    Post({QStringLiteral("FolioNumber=1"), QStringLiteral("WareNumber=7"), QStringLiteral("Payment=5"),
          QStringLiteral("Pieces=1"), QStringLiteral("Price=30"), QStringLiteral("TransferToFolioNumber=3"),
          QStringLiteral("UserIDNumber=1"), QStringLiteral("GlobalTransactionNumber=902")});
    const QStringList before = Lines();
    const QString balances = ShownBalance(1).ToString() + QLatin1Char(' ') + ShownBalance(3).ToString();

    for (const int gtn : {901, 902})
        InUnit([&](TDbState* AState) { EXPECT_TRUE(TTransactionFX::MoveTransactionsToOtherHotel(AState, gtn, 2000)); });

    EXPECT_EQ(ShownBalance(1).ToString() + QLatin1Char(' ') + ShownBalance(3).ToString(), balances);
    QStringList live = Lines(QStringLiteral("MovedDeleted = 0"));
    QStringList expected = before;
    // The account can be 1000 too, yet only the hotel changes. In "1 1000 1000 1" the first match
    // takes the blank after the hotel with it, so the account has no leading blank left to match
    // and the result is "1 2000 1000 1". All lines change alike, so the list stays sorted.
    expected.replaceInStrings(QStringLiteral(" 1000 "), QStringLiteral(" 2000 "));
    EXPECT_EQ(live, expected) << "the same lines, under the same numbers, on the other hotel";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE MovedDeleted = 1 AND MovedFolioNr <> FolioNumber"), 0)
        << "the old lines are moved within their folio";
    // RelationType 1 leads from the old shown line of the sale to its live replacement on hotel
    // 2000.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionTransactionXtab X JOIN Transactions T"
                                    " ON T.TransactionNumber = X.FK_TransactionNumber2 WHERE X.RelationType = 1"
                                    " AND X.FK_TransactionNumber1 = %1 AND T.HotelCustomerNumber = 2000"
                                    " AND T.MovedDeleted = 0")
                         .arg(sale)),
              1);
    // RelationType 4 links the two sides of a transfer, folio 1 first. The old pair is marked as
    // moved and drops out through MovedDeleted, so the single hit is the pair written by the move.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionTransactionXtab X JOIN Transactions A"
                     " ON A.TransactionNumber = X.FK_TransactionNumber1 JOIN Transactions B"
                     " ON B.TransactionNumber = X.FK_TransactionNumber2 WHERE X.RelationType = 4"
                     " AND A.MovedDeleted = 0 AND B.MovedDeleted = 0 AND A.FolioNumber = 1 AND B.FolioNumber = 3"),
              1)
        << "the transfer's new shown lines are linked";
    ExpectBalanced();

    // Posting 901 is already on hotel 2000 by now, so moving it there again must neither add lines
    // nor mark any as moved.
    const int rows = Rows();
    InUnit([&](TDbState* AState) { TTransactionFX::MoveTransactionsToOtherHotel(AState, 901, 2000); });
    EXPECT_EQ(Rows(), rows) << "a posting on that hotel already stays";
}

} // namespace vendrix
