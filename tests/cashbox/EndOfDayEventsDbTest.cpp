// The till's own events as the journal and its file read them: written where
// they happen, each with its SAF-T event code, the user and cash box of the
// moment, and the receipt it concerns.

#include "CashDayFixture.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "folio/manager/FolioHooks.h"

namespace vendrix {

namespace {

class EndOfDayEvents : public TCashDayTest {
protected:
    // The day's till events as "<code> <abbreviation> user <u> box <b> receipt <r>".
    QStringList Events()
    {
        TCashBoxFX journal;
        journal.SelectForJournalReport(QDate(2026, 5, 17), QDate(2026, 5, 17), {}, {}, {}, {}, {}, rgtNone, true);
        journal.Open();
        QStringList out;
        for (journal.First(); !journal.Eof(); journal.Next()) {
            const int cbe = journal.FieldByName(QStringLiteral("CBE")).toInt();
            if (cbe < cbePosStart)
                continue;
            out << QStringLiteral("%1 %2 user %3 box %4 receipt %5")
                       .arg(TCashBoxFX::Cbe2EventCodes(cbe))
                       .arg(TCashBoxFX::GetCashBoxEventAbb(QString::number(cbe)))
                       .arg(journal.FieldByName(QStringLiteral("UserIDNumber")).toInt())
                       .arg(TCashBoxFX::GetIdByMarking(
                           journal.FieldByName(QStringLiteral("CashRegisterMarking")).toString()))
                       .arg(journal.FieldByName(QStringLiteral("PkInvoice")).toInt());
        }
        return out;
    }
};

} // namespace

TEST_F(EndOfDayEvents, EachIsWrittenWhereItHappensWithItsCodeUserBoxAndReceipt)
{
    // Kari starts the till at Front and logs in; Ola takes over at Bar.
    At(8, 0);
    TCashBoxEventFX::LoggedIn();
    At(9, 0);
    TCashBoxEventFX::LoggedOut();
    user = 8;
    box = bar;
    TCashBoxEventFX::LoggedIn();
    // A bill whose output failed is voided; a pre-bill cancelled so is no receipt
    // of the journal; today's bill is cancelled as it stands.
    At(10, 0);
    Line(1, 1, 1, "10", 100, bar);
    Line(1, 2, 1, "10", 101, bar);
    const int failed = Bill(1, idtBill);
    EXPECT_TRUE(TCashBoxMX::VoidReceipt(failed, user));
    At(10, 5);
    const int prebill = Bill(1, idtPrebill);
    EXPECT_TRUE(TCashBoxMX::VoidReceipt(prebill, user));
    EXPECT_FALSE(TCashBoxMX::VoidReceipt(0, user)) << "no receipt";
    At(10, 10);
    const int printed = Bill(1, idtBill, 1, bar);
    {
        TXStateGuard work(QStringLiteral("EndOfDayEvents.Cancel"));
        EXPECT_TRUE(TCashBoxMX::CancelBillAsItStands(work.State(), printed, user));
        work.Commit();
    }
    {
        // A bill that does not exist is cancelled by nobody, and no event is left.
        TXStateGuard work(QStringLiteral("EndOfDayEvents.Cancel"));
        EXPECT_FALSE(TCashBoxMX::CancelBillAsItStands(work.State(), 99999, user));
        work.Commit();
    }
    // A real delete of a bill's lines cancels the bill as it stands in the
    // folio manager's unit of work: the event goes or stays with that unit.
    At(10, 15);
    const int removed = Bill(1, idtBill, 2, bar);
    ASSERT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(removed)),
              0);
    {
        TXStateGuard work(QStringLiteral("EndOfDayEvents.RealDelete"));
        EXPECT_TRUE(TFolioHooks::CancelBillOf(work.State(), removed, user));
        work.Rollback();
    }
    {
        TXStateGuard work(QStringLiteral("EndOfDayEvents.RealDelete"));
        EXPECT_TRUE(TFolioHooks::CancelBillOf(work.State(), removed, user));
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(removed)),
              0)
        << "the cancelled bill keeps the lines the delete removes";
    // The till is shut down: the last user logs out first.
    At(18, 0);
    TCashBoxEventFX::ShutDown();
    TCashBoxEventFX::ShutDown();

    EXPECT_EQ(Events().join('\n').toStdString(),
              QStringList({
                              QStringLiteral("13001 PST user 7 box %1 receipt 0").arg(front),
                              QStringLiteral("13003 ELI user 7 box %1 receipt 0").arg(front),
                              QStringLiteral("13004 ELO user 7 box %1 receipt 0").arg(front),
                              QStringLiteral("13003 ELI user 8 box %1 receipt 0").arg(bar),
                              QStringLiteral("13028 VRC user 8 box %1 receipt %2").arg(bar).arg(failed),
                              QStringLiteral("13028 BCN user 8 box %1 receipt %2").arg(bar).arg(printed),
                              QStringLiteral("13028 BCN user 8 box %1 receipt %2").arg(bar).arg(removed),
                              QStringLiteral("13004 ELO user 8 box %1 receipt 0").arg(bar),
                              QStringLiteral("13002 PSD user 8 box %1 receipt 0").arg(bar),
                          })
                  .join('\n')
                  .toStdString());
}

} // namespace vendrix
