#pragma once
// The automatic follow-ups and the deposit rules over the follow-up fixture: the
// hall lines, addresses, room lines, folios and postings the engine reads, the
// rule settings written as the hotel set-up writes them, a scripted deposit
// dialog, a posting path that records each posting, and a number series that
// records each draw.

#include "FollowUpFixture.h"
#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpMX.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

// A new object is built for each test, so the recorded postings, the draws, the dialog count and
// the number counter start afresh every time.
class TFollowUpRulesTest : public TFollowUpTest {
protected:
    // TRecorder::Post fills this by position, so the order of the fields must match the order of
    // the values there. Two swapped int fields would still compile and would put wrong numbers in
    // the record.
    struct TPosting {
        TDepositChargeType Kind = dctNotDefined;
        int FollowUp = 0;
        int Folio = 0;
        double Price = 0;
        int Global = 0;
        QString Text;
        int Reference = 0;
        int Guest = 0;
    };
    struct TRecorder : IWantedDepositPosting {
        std::vector<TPosting>* Out = nullptr;
        // Reports success without writing to Transactions. A test that needs a posting in the
        // table itself calls Posted.
        bool Post(TDbState*, int, TCharge& ACharge, QString&) override
        {
            Out->push_back({ACharge.ChargeDepositType, ACharge.DepositFollowupNumber, ACharge.FolioNumber,
                            ACharge.Price.ToDouble(), ACharge.GlobalTransactionNumber, ACharge.WareTextOverwrite,
                            ACharge.PostOnReferenceNumber, ACharge.PostOnGuestNumber});
            return true;
        }
    };
    struct TScript : IFollowUpDepositDialog {
        std::function<bool(TDepositProposal&)> Answer;
        int* Shown = nullptr;
        bool Show(TDepositProposal& AProposal) override
        {
            // Counted before the answer is asked for, so a dialog that the script declines counts
            // as shown too. Without an answer the proposal is accepted unchanged.
            ++*Shown;
            return Answer ? Answer(AProposal) : true;
        }
    };

    std::vector<TPosting> Postings;
    // The increase of each draw of the global transaction series.
    std::vector<int> Draws;
    int DialogShown = 0;
    // May be set at any time in a test: it is looked up each time the dialog is shown.
    std::function<bool(TDepositProposal&)> Answer;

    void SetUp() override
    {
        TFollowUpTest::SetUp();
        {
            // The inner block ends this unit of work before the statements that go through db.
            TXStateGuard work(QStringLiteral("FollowUpRulesTest.Create"));
            TDatabaseSchema::CreateTables(
                work.State(),
                {QStringLiteral("ReservationConferenceLine"), QStringLiteral("ReservationAddressXTab"),
                 QStringLiteral("ReservationRoomline"), QStringLiteral("Folios"), QStringLiteral("Transactions"),
                 QStringLiteral("Personel"), QStringLiteral("PersonelDepartmentsXtab"), QStringLiteral("Departments"),
                 QStringLiteral("ReservationMain"), QStringLiteral("Countries")});
            work.Commit();
        }
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HOTELNUMBER, ReservationType) VALUES (100, 1, 0)");
        // There is no WHERE, so every reservation the base fixture made gets the same stay, 1 to 5
        // September, and segment 7.
        db.Exec("UPDATE Reservations SET ArrivalDate = '20260901', DepartureDate = '20260905', MARKETSEGMENT = 7");
        auto recorder = std::make_shared<TRecorder>();
        recorder->Out = &Postings;
        TWantedDepositPosting::Install(recorder);
        auto script = std::make_shared<TScript>();
        script->Shown = &DialogShown;
        // Goes through this instead of copying Answer, since SetUp runs before the test body and a
        // copy taken now would stay empty.
        script->Answer = [this](TDepositProposal& AProposal) { return Answer ? Answer(AProposal) : true; };
        TFollowUpDepositDialog::Install(script);

        const TStoredProcRegistry::Entry* next = TStoredProcRegistry::Find(QStringLiteral("GetNextNumber"));
        ASSERT_NE(next, nullptr);
        // A copy, because registering under the same name below replaces the entry that the
        // pointer refers to. TearDown needs the old body.
        FNext = *next;
        TStoredProcRegistry::Register(
            FNext.Name, FNext.Params,
            [this](TDbState&, TProcParams& AParams) {
                const int increase = AParams.ParamByName(QStringLiteral("Increase")).AsInteger();
                // All series share one counter, but only draws for a table with GLOBAL in its name
                // are recorded.
                if (AParams.ParamByName(QStringLiteral("TableName"))
                        .AsString()
                        .contains(QStringLiteral("GLOBAL"), Qt::CaseInsensitive))
                    Draws.push_back(increase);
                // Hands out the first number of the block and then moves past it: a draw of 1
                // gives 1000, a following draw of 3 gives 1001, and the next one starts at 1004.
                AParams.ParamByName(QStringLiteral("Identity")).Value = FCounter;
                FCounter += increase;
                return 0;
            },
            FNext.Atomic);
        // The department lists start empty, and a test that wants users linked through a
        // department sets its own list afterwards.
        Set(hsFollowUpDefaultDepartmentsProvisional, QString());
        Set(hsFollowUpDefaultDepartmentsGroups, QString());
        Set(hsFollowUpDefaultDepartmentsTentative, QString());
    }
    void TearDown() override
    {
        // The registry outlives the test and the replacement body captures this, so it has to be
        // taken out before the fixture object goes away.
        TStoredProcRegistry::Register(FNext.Name, FNext.Params, FNext.Body, FNext.Atomic);
        TFollowUpTest::TearDown();
    }

    void Set(TSetting ASetting, const QString& AValue) { THotelSetupTX::SetSetting(ASetting, AValue, 0); }
    void Set(TSetting ASetting, int AValue) { THotelSetupTX::SetSettingInt(ASetting, AValue, 0); }

    // The defaults describe a to-do rule for a new reservation with status list "0" and no hall or
    // segment filter. Tests name just the fields they change, and such named initialisers must
    // follow the order of declaration, so moving a field can break them.
    struct TRule {
        bool Deposit = false;
        QString Status = QStringLiteral("0");
        int Type = furtCreate;
        QString Text = QStringLiteral("Rule");
        int Day = 0;
        int ComparedTo = 0;
        int Amount = 0;
        bool Procent = false;
        int StatusNew = 0;
        bool DeleteOld = false;
        bool MakeNew = false;
        QString Halls = QString();
        QString Segments = QString();
    };
    // Writes the rule's settings and switches it on.
    void Rule(int ANumber, const TRule& ARule)
    {
        // The settings of each rule lie 15 after those of the rule before, in the same order. For
        // rule 3 the text is at hsDeposit1Text + 30; for rule 1 the offset is 0.
        const auto of = [ANumber](TSetting AOfRuleOne) {
            return static_cast<TSetting>(int(AOfRuleOne) + (ANumber - 1) * 15);
        };
        // Every field is written, defaults included, so a second call for the same number leaves
        // nothing of the first.
        Set(of(hsDeposit1Active), 1);
        Set(of(hsDeposit1DepositType), ARule.Deposit ? 1 : 0);
        Set(of(hsDeposit1Status), ARule.Status);
        Set(of(hsDeposit1Type), ARule.Type);
        Set(of(hsDeposit1Text), ARule.Text);
        Set(of(hsDeposit1Day), ARule.Day);
        Set(of(hsDeposit1ComparedTo), ARule.ComparedTo);
        Set(of(hsDeposit1Amount), ARule.Amount);
        Set(of(hsDeposit1Procent), ARule.Procent ? 1 : 0);
        Set(of(hsDeposit1StatusNew), ARule.StatusNew);
        Set(of(hsDeposit1DeleteOldTodo), ARule.DeleteOld ? 1 : 0);
        Set(of(hsDeposit1MakeNewFollowup), ARule.MakeNew ? 1 : 0);
        Set(of(hsDeposit1HallTypeCSV), ARule.Halls);
        Set(of(hsDeposit1SegmentCSV), ARule.Segments);
    }

    // A wanted deposit of guest (100, 1) as a status change made it.
    int Deposit(int ARule, double AAmount, const QDateTime& ADue, int AType = futDeposit)
    {
        TRow row;
        row.Type = AType;
        row.State = fusNone;
        row.Due = ADue;
        row.Note = QStringLiteral("Deposit %1").arg(ARule);
        row.Rule = ARule;
        row.Deposit = AAmount;
        const int number = Add(row);
        // Made finds follow-ups through this link, so an unlinked row would be missing from its
        // list.
        LinkGuest(number, 100, 1);
        return number;
    }
    void OpenFolio(int AFolio)
    {
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, OpenFolio)"
                               " VALUES (%1, 100, 1, 1)")
                    .arg(AFolio));
    }
    // The wanted-deposit posting of a follow-up.
    void Posted(int AFolio, int AFollowUp, double APrice)
    {
        // Goes straight into the table, past the recorder, so it does not appear in Postings. Both
        // date columns take kDay through the one parameter :d.
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                               " DepositfollowupNumber) VALUES (0, 0, :d, 1, 1, %1, 1, 0, 0, 11, 1, :p, :d, 1, '',"
                               " 11, 4, %2)")
                    .arg(AFolio)
                    .arg(AFollowUp),
                P({{"d", db.Dialect().DateTimeParam(kDay)}, {"p", APrice}}));
    }
    int State(int AFollowUp)
    {
        return Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(AFollowUp));
    }
    // The guest's follow-ups of the type, "rule:amount:state:overwritten" by number.
    QStringList Made(int AType, int AGuest = 1)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT F.RuleNumber, F.DepositAmount, F.State, F.OverWritten, F.Note"
                                             " FROM FollowUp F JOIN ReservationFollowUpXTab X"
                                             " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 100"
                                             " AND X.GuestNumber = %1 AND F.Type = %2 ORDER BY F.FollowUpNumber")
                                  .arg(AGuest)
                                  .arg(AType));
        QStringList out;
        // The note follows as a fifth part, as in "2:100:1:0:Deposit 2". A null rule number reads
        // as 0. The note is filled in last because a "%1" inside it would be taken for a place
        // marker by a later arg.
        while (q.next())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toDouble())
                       .arg(q.value(2).toInt())
                       .arg(q.value(3).toInt())
                       .arg(q.value(4).toString());
        return out;
    }
    // The kinds of the recorded postings with their follow-up and price.
    QStringList PostingKinds() const
    {
        QStringList out;
        // A wanted deposit of 100 for follow-up 7 reads "wanted:7:100", in the order in which the
        // postings came.
        for (const TPosting& p : Postings)
            out << QStringLiteral("%1:%2:%3")
                       .arg(p.Kind == dctWantedDeposit         ? QStringLiteral("wanted")
                            : p.Kind == dctCancelWantedDeposit ? QStringLiteral("cancel")
                                                               : QStringLiteral("other"))
                       .arg(p.FollowUp)
                       .arg(p.Price);
        return out;
    }

private:
    TStoredProcRegistry::Entry FNext;
    int FCounter = 1000;
};

} // namespace vendrix
