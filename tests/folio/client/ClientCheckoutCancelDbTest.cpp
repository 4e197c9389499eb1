// The bill cancel of the folio client controller on a stored bill: what the user
// answers decides which of the bill's lines are countered, and a failure after the
// posting leaves the bill, the folio and the store as they were, with one message.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "cashbox/CashBoxFX.h"
#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "folio/manager/FolioHooks.h"
#include "receipts/ReceiptMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlRecord>
#include <functional>
#include <stdexcept>

namespace vendrix {

namespace {

// Answers each box with the next scripted result (OK when none is left) and keeps
// what was asked.
class TAnswerScript : public TDialogPrompter {
public:
    // The prompter is one slot shared by all dialogs: the constructor takes it and the destructor
    // empties it instead of putting back an earlier one, so two scripts must not be alive at the
    // same time.
    TAnswerScript() { TDialog::SetPrompter(this); }
    ~TAnswerScript() override { TDialog::SetPrompter(nullptr); }
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons AButtons, int) override
    {
        // Messages and Buttons grow together, so the same index in both describes the same box.
        // Answers shrinks from the front: with {mrOk, mrNo} the first box gets OK, the second No,
        // and a third falls back to mrOk.
        Messages << AMsg;
        Buttons << AButtons;
        return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
    }
    QList<int> Answers;
    QStringList Messages;
    QList<TMsgDlgButtons> Buttons;
};

// Stands in for the bill picked in the folio window. Invoice 0, the default, reports that no bill
// is selected; the out parameters are filled in either case, so the return value alone tells
// whether they mean something.
class TBillHost : public TFakeFolioClientHost {
public:
    bool SelectedBill(QObject*, int& APkInvoice, QDate& ABillDate) override
    {
        APkInvoice = Invoice;
        ABillDate = BillDate;
        return Invoice > 0;
    }
    int Invoice = 0;
    QDate BillDate;
};

// The text goes on with one line for each choice on offer, which depends on the bill's date, so
// the tests either compare this as a prefix or build the full text from it.
const char* const kQuestion = "You are about to Cancel Bill. How do you wish to proceed?";

// Gives each test a sales folio with one billed sale and its cash payment, a host that names that
// bill as the selected one, and scripted answers. A test opens the folio, sets Answers, calls
// CancelBill and then compares the messages, the controller and the store.
class ClientCheckoutCancelDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, true, 0));
        // Cash is made a fiscal payment type so that the bill has one line a fiscal unit excludes
        // from a credit note. With any other type here, the cases with and without a fiscal unit
        // would counter the same lines.
        FiscalPaymentTypes() = {ptCash};
        // Bill 9 of sales folio 1: a beer paid in cash.
        const TPosted sale = Posting(1, 1, 100, 1);
        const TPosted cash = Posting(1, 1, 100, 2);
        Bill(9, {sale.Line, cash.Line});
        // Kept as the text of an SQL list, because the first test deletes every posting that is
        // not in it. That removes the counter-postings of a case and leaves the bill's own two
        // lines in place.
        BilledPostings = QStringLiteral("%1, %2").arg(sale.GTN).arg(cash.GTN);
        Host = std::make_shared<TBillHost>();
        Host->Invoice = 9;
        // The bill carries the hotel's system date, not the computer's clock, because the tests
        // set "today" and "yesterday" against that date.
        Host->BillDate = THotelSetupMX::SystemDate();
        Client = std::make_unique<TFolioCX>(Host);
    }
    void TearDown() override
    {
        // The client shares ownership of the host, so it is released first and the host
        // afterwards; both are gone before the base fixture takes down what they work on.
        Client.reset();
        Host.reset();
        TFolioManagerTest::TearDown();
    }

    // Opens folio 1 and returns its window once the folio is usable, or null when opening failed;
    // callers assert on that before going on. The scripted answers are not touched, so a test sets
    // them after this call, where a box shown while opening cannot use them up.
    QObject* OpenSalesFolio()
    {
        QObject* form = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 1, 0, -1, false, false);
        EXPECT_TRUE(form) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
        if (form) {
            // The window holds its folio once the lease probe answered.
            TFolioMX& manager = Host->FolioXXOf(form)->FolioMX();
            // The probe is waited for by running the event loop, in slices of at most 20 ms. The
            // 15 second limit keeps a probe that is never answered from hanging the test.
            QDeadlineTimer deadline(15000);
            while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_FALSE(manager.FolioLocked());
        }
        // What was shown while opening is dropped, so index 0 is the first box of the cancel
        // itself.
        Prompts.Messages.clear();
        Prompts.Buttons.clear();
        return form;
    }

    // The payment types of the counter-postings' shown lines, in order.
    QList<int> CounteredTypes()
    {
        // Gives one entry per relation row, so a line countered twice would show up twice. Sorting
        // by payment type makes the list independent of the order of posting, and the expected
        // lists are written in that same order.
        QList<int> types;
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT T.Payment FROM TransactionTransactionXtab X JOIN Transactions T"
                           " ON T.TransactionNumber = X.FK_TransactionNumber2 WHERE X.RelationType = 5"
                           " ORDER BY T.Payment"));
        while (q.next())
            types << q.value(0).toInt();
        return types;
    }

    // What a cancel may change in the store, one text.
    QString Store()
    {
        // The text is taken before and after a cancel and compared as a whole. The posting query
        // needs both its values: a count alone misses changed pieces, and a sum alone misses added
        // lines whose pieces add up to zero. Columns are joined by commas and queries by bars, so
        // a difference can be traced to its query.
        QStringList rows;
        for (const char* sql : {"SELECT COUNT(*), COALESCE(SUM(Pieces), 0) FROM Transactions",
                                "SELECT COUNT(*) FROM TransactionTransactionXtab",
                                "SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL AND FkStaffCancel IS NULL",
                                "SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = 9",
                                "SELECT OpenFolio FROM Folios WHERE FolioNumber = 1",
                                "SELECT COUNT(*) FROM Audit_Log_Data WHERE Col_Name = 'Event'"}) {
            QSqlQuery q = db.Exec(QString::fromLatin1(sql));
            QStringList values;
            // A query without a row adds an empty text and not nothing, so the parts after it keep
            // their places. Should folio 1 vanish, its part would turn from a value into an empty
            // one and the comparison would fail.
            if (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i).toString();
            rows << values.join(QLatin1Char(','));
        }
        return rows.join(QLatin1Char('|'));
    }

    // The cash box journal's events of a bill cancelled as it stands: the bill of each.
    QList<int> CancellationEvents()
    {
        // The event number is stored as text in New_Value, hence the quotes around the enum's
        // value. Key1 holds the bill, and ordering by the journal's own id gives the events in the
        // order of their numbering.
        QList<int> bills;
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Key1 FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value = '%1'"
                           " ORDER BY Audit_Log_Data_Id")
                .arg(int(cbeBillCancellation)));
        while (q.next())
            bills << q.value(0).toInt();
        return bills;
    }

    // As a fixture member this is installed before SetUp runs and removed after TearDown, so a box
    // shown while the fixture is built or taken down is answered too.
    TAnswerScript Prompts;
    QString BilledPostings;
    std::shared_ptr<TBillHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

// Runs the whole cancel for each answer to the second box and checks four results: the countered
// lines, the bill recorded as replaced, the cash box journal and the bill's own cancel date.
TEST_F(ClientCheckoutCancelDb, ClientCheckoutCancelYesCountersTheSameMeansLessFiscalOnesAndNoTheSalesOnly)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillToday, true, 0));
    const struct {
        const char* Why;
        int Answer;
        bool FiscalUnit;
        // In the order CounteredTypes returns; ptNotDefined is the sale line. Yes without a fiscal
        // unit counters both lines, {ptNotDefined, ptCash}. With the unit, cash is fiscal and
        // drops out, leaving {ptNotDefined}. No gives {ptNotDefined} either way, since it never
        // takes the payments.
        QList<int> Countered;
        int Replaced = 9;              // the bill the next one is recorded to replace
        QList<int> Cancellations = {}; // the bills the cash box journal says were cancelled
    } cases[] = {
        {"credit note", mrYes, false, {ptNotDefined, ptCash}},
        {"credit note of a folio holding fiscal payments", mrYes, true, {ptNotDefined}},
        {"counter posts only", mrNo, false, {ptNotDefined}},
        {"counter posts only with a fiscal unit", mrNo, true, {ptNotDefined}},
        // Today's bill is cancelled as it stands: nothing is countered, nothing
        // replaces it, and the journal says so.
        {"today's bill cancelled", mrIgnore, false, {}, 0, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // All cases share one store, so each starts by undoing the one before: first the rows that
        // link postings, then the journal, the bill's cancel date and last the counter-postings.
        // Without this CounteredTypes would add up the lines of earlier cases.
        db.Exec(QStringLiteral("DELETE FROM TransactionTransactionXtab"));
        db.Exec(QStringLiteral("DELETE FROM TransactionsRelation"));
        db.Exec(QStringLiteral("DELETE FROM Audit_Log_Data"));
        db.Exec(QStringLiteral("UPDATE Invoice SET CancelDate = NULL WHERE PkInvoice = 9"));
        db.Exec(
            QStringLiteral("DELETE FROM Transactions WHERE GlobalTransactionNumber NOT IN (%1)").arg(BilledPostings));
        // The cash box area's fiscal unit: a Swedish hotel has one.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, c.FiscalUnit, 1));
        // Confirms that the hook sees the setting just written. If it still answered with the
        // previous case's value, the case would run under the wrong conditions and its result
        // would say nothing.
        ASSERT_EQ(TFolioHooks::HasFiscalUnit(1), c.FiscalUnit);
        QObject* form = OpenSalesFolio();
        ASSERT_TRUE(form);
        // The first answer confirms the cancellation, the second says how to proceed.
        Prompts.Answers = {mrOk, c.Answer};
        Client->CancelBill(form);
        // At least two messages are required before index 1 is read. The exact count is checked
        // further down, where a third box, such as a report of a failure, makes the case fail.
        ASSERT_GE(Prompts.Messages.size(), 2) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Prompts.Messages[0], QStringLiteral("Please confirm the cancellation."));
        EXPECT_TRUE(Prompts.Messages[1].startsWith(QLatin1String(kQuestion))) << Prompts.Messages[1].toStdString();
        EXPECT_EQ(Prompts.Messages.size(), 2) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(CounteredTypes(), c.Countered);
        TFolioXX* controller = Host->FolioXXOf(form);
        ASSERT_TRUE(controller);
        // The replaced bill is compared where the controller has a receipt manager; 9 links the
        // next bill to the one corrected, and 0 is expected when the bill was simply cancelled.
        EXPECT_EQ(controller->ReceiptMX() ? controller->ReceiptMX()->FkInvoiceCancelled : c.Replaced, c.Replaced);
        EXPECT_EQ(CancellationEvents(), c.Cancellations);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PkInvoice = 9 AND CancelDate IS NULL")),
                  c.Answer == mrIgnore ? 0 : 1)
            << "only a bill cancelled as it stands leaves the bill cancelled; a credit note corrects a valid one";
        Host->Close(form);
    }
}

TEST_F(ClientCheckoutCancelDb, ClientCheckoutCancelAsksIgnoreOnlyWhereTodaysBillMayBeCancelled)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillToday, true, 0));
    const struct {
        const char* Why;
        int DaysAgo;
        bool Ignore;
    } cases[] = {
        {"printed today", 0, true},
        {"printed yesterday", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Only the date the host reports is moved; the stored bill stays as it is. The choice of
        // buttons is thus expected to follow the date SelectedBill hands over.
        Host->BillDate = THotelSetupMX::SystemDate().addDays(-c.DaysAgo);
        QObject* form = OpenSalesFolio();
        ASSERT_TRUE(form);
        Prompts.Answers = {mrOk, mrCancel};
        // Taken after the folio is open, so that anything written by opening it is not blamed on
        // the cancel.
        const QString before = Store();
        Client->CancelBill(form);
        ASSERT_EQ(Prompts.Messages.size(), 2) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
        QStringList lines{QString::fromLatin1(kQuestion), QString(),
                          QStringLiteral("Yes - Create Credit Nota with same payment mean. (Some payment means are not "
                                         "supported like Transfer, Deposit, GiftCertificate & Fiscal payments)"),
                          QStringLiteral("No - Creates counter posts only. User able to modify content."),
                          QStringLiteral("Cancel - Cancels the action.")};
        TMsgDlgButtons buttons{mbYes, mbNo, mbCancel};
        // The explaining line and the button must appear together: for a bill of today the text
        // ends with the Ignore line and the box has mbIgnore, for one of yesterday both are
        // absent.
        if (c.Ignore) {
            lines << QStringLiteral("Ignore - Cancel Today printed Bill.");
            buttons.Include(mbIgnore);
        }
        EXPECT_EQ(Prompts.Messages[1], lines.join(QLatin1Char('\n')));
        EXPECT_TRUE(Prompts.Buttons[1] == buttons);
        EXPECT_EQ(Store(), before) << "Cancel changes nothing";
        Host->Close(form);
    }
}

// A refusal is the folio manager's code, which the folio window shows in its
// text; nothing is asked or written after the first confirmation.
TEST_F(ClientCheckoutCancelDb, ClientCheckoutCancelRefusedChangesNothingAndSaysWhy)
{
    const struct {
        const char* Why;
        bool CreditNote;
        int DaysAgo;
        // Brings about the reason for the refusal. It runs after the clean-up of the loop, so what
        // it writes is still there when the folio is opened and the cancel is tried.
        std::function<void()> Arrange;
        TResultCodeFolio Code;
        const char* Message;
    } cases[] = {
        {"a bill of yesterday where no credit note is made", false, 1, [] {}, rcfReceiptCancelOnDate,
         "The receipt can only be cancelled at the same day as printed."},
        {"a bill a credit note corrects", true, 0,
         [this] {
             // The last value, FkInvoiceRelated 9, is what matters: it makes bill 10 a related
             // invoice of the bill being cancelled.
             db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                     " ReceiptNumber, ReceiptType, FkInvoiceRelated) VALUES (10, 110, '2026-05-17 12:30:00.000', 1,"
                     " 21, 301, 110, 1, 9)");
         },
         rcfReceiptInvoiceRelated, "Related Invoice found. Action not allowed."},
        {"a user without the right to cancel bills", true, 0, [this] { Deny(27); }, rcfAccess,
         "Current user have restricted access rights to perform chosen function"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, c.CreditNote, 0));
        // Takes back what an earlier Arrange left, the related bill 10 and the denied right. The
        // access rows are deleted directly in the store, so the shared access data and the folio
        // manager's remembered settings have to be dropped as well, or the next case could be
        // refused for the previous reason.
        db.Exec("DELETE FROM Invoice WHERE PkInvoice = 10");
        db.Exec("DELETE FROM PersonelAccess");
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
        c.Arrange();
        Host->BillDate = THotelSetupMX::SystemDate().addDays(-c.DaysAgo);
        QObject* form = OpenSalesFolio();
        ASSERT_TRUE(form);
        TFolioXX* controller = Host->FolioXXOf(form);
        ASSERT_TRUE(controller);
        // Emptied after opening, so a code found later was set by the cancel.
        controller->StatusCodeHandler().ResultCodeSet = {};
        const QString before = Store();
        // The second answer would let the cancel go ahead. If the refusal came too late, the test
        // would notice it by a second message and by a changed store.
        Prompts.Answers = {mrOk, mrYes};
        Client->CancelBill(form);
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Please confirm the cancellation.")})
            << "nothing is asked after a refusal";
        EXPECT_TRUE(controller->StatusCodeHandler().ResultCodeSet.Contains(c.Code)) << "refused for another reason";
        QString text;
        controller->BuildResultCodeMsg(text, c.Code);
        EXPECT_TRUE(text.startsWith(QLatin1String(c.Message))) << text.toStdString();
        EXPECT_EQ(Store(), before);
        Host->Close(form);
    }
}

// Lets each of the three ways to cancel run up to the folio's own update and fail there. By then
// postings and bill record are written, so an unchanged store shows that they were taken back, and
// the controller's memory is compared as well.
TEST_F(ClientCheckoutCancelDb, ClientCheckoutCancelFailingAfterThePostingLeavesBillFolioAndStoreAsBefore)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillToday, true, 0));
    const struct {
        const char* Why;
        int Answer;
    } cases[] = {
        {"credit note", mrYes},
        {"counter posts", mrNo},
        {"cancel of today's bill", mrIgnore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        QObject* form = OpenSalesFolio();
        ASSERT_TRUE(form);
        TFolioXX* controller = Host->FolioXXOf(form);
        ASSERT_TRUE(controller);
        // The item is read, given bill 9 and set again, so the folio holds a bill that the failed
        // cancel could lose. The action is noted after that, as the state to come back to.
        TFolioItem item = controller->FolioMX().FolioItem();
        item.PkInvoice = 9;
        controller->FolioMX().SetFolioItem(item);
        const TFolioAction action = controller->FolioMX().FolioAction();
        bool reached = false;
        // The folio's status is written after the cancel posting and the bill's record.
        controller->BeforeApplyData = [&reached](TBaseXX*) {
            // Without this flag a cancel that stopped early would pass unnoticed, because it
            // leaves the store unchanged too.
            reached = true;
            throw std::runtime_error("the folio's row is locked");
        };
        const QString before = Store();
        // Two answers are scripted; the box that reports the failure is the third and gets the
        // default OK.
        Prompts.Answers = {mrOk, c.Answer};
        Client->CancelBill(form);
        EXPECT_TRUE(reached) << "the failure comes after the posting";
        EXPECT_EQ(Store(), before);
        EXPECT_EQ(controller->FolioMX().FolioItem().PkInvoice, 9) << "the folio still holds its bill";
        EXPECT_EQ(controller->FolioMX().FolioAction(), action);
        if (controller->ReceiptMX()) {
            EXPECT_EQ(controller->ReceiptMX()->FkInvoiceCancelled, 0);
        }
        ASSERT_EQ(Prompts.Messages.size(), 3) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Prompts.Messages[2], QStringLiteral("The bill was not cancelled.")) << "one message";
        // The hook refers to a local variable of this loop pass, so it is removed before the
        // window closes and the variable goes out of scope.
        controller->BeforeApplyData = nullptr;
        Host->Close(form);
    }
}

} // namespace vendrix
