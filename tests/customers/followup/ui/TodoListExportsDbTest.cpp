// The to-do list's file exports: both grids as shown, in every kind the File
// action writes, against the files kept in tests/golden/customers/followup/; the
// Excel sheet read back (xlsx2csv) gives the cells of the CSV file.

#include "FollowUpFixture.h"
#include "core/Dialog.h"
#include "support/RecordingPrompter.h"
#include "types/AddressType.h"
#include "customers/followup/NewFollowupXX.h"
#include "customers/followup/ui/NewFollowupForm.h"
#include "support/GoldenFile.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTableView>

namespace vendrix {

namespace {

// Puts follow-ups in a database, shows the to-do list form on them and checks what leaves it:
// export files, mail addresses and message receivers. The fixture adds the tables the list needs
// and a temporary folder that Save2File writes into and Read reads back. The contacts fixture
// builds on it and puts a recording prompter in place after the base set-up. Each test stores its
// rows first, then shows the list, sets the day and lets the events run, and only then looks at
// the grids.
class TodoListExports : public TFollowUpTest {
protected:
    void SetUp() override
    {
        TFollowUpTest::SetUp();
        {
            // The guard has a block of its own, so the tables are committed and the guard is gone
            // before the first row is inserted.
            TXStateGuard work(QStringLiteral("TodoListExports.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("ReservationMain"), QStringLiteral("Segments"),
                                           QStringLiteral("Personel"), QStringLiteral("ReservationAddress"),
                                           QStringLiteral("ReservationAddressXTab")});
            work.Commit();
        }
        // User 12 is the one the export test enters as CompletedBy on its finished follow-up.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (12, 'BO', 'F', 'L', 'x')");
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The open list is set on the class, not on a form, so it would last into the next test.
        TNewFollowupXX::SetOpenList(nullptr);
        TFollowUpTest::TearDown();
    }
    QByteArray Read(const QString& AName)
    {
        QFile file(folder.filePath(AName));
        // A file that was not written reads as "missing" and its name, so the comparison fails
        // with the reason in its output.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing ") + AName.toUtf8();
    }
    QTemporaryDir folder;
};

TEST_F(TodoListExports, BothGridsAreWrittenInEveryKindAsShown)
{
    // Texts a format must quote or escape: a comma, quotes, a tag, a line break.
    const int first = Add({.Type = int(futInternal), .Note = QStringLiteral("Call \"Hansen\", <today>")});
    // Due nine hours into the day (9 * 3600 seconds), so this row has a time of its own beside the
    // others.
    const int second = Add(
        {.Type = int(futInternal), .Due = kDay.addSecs(9 * 3600), .Note = QStringLiteral("Two\nlines")});
    const int done = Add({.Type = int(futInternal), .State = int(fusDone), .Note = QStringLiteral("Done & dusted")});
    for (int number : {first, second, done})
        LinkUser(number, kSignedIn);
    // Add does not set who finished the follow-up or when; the completion is given the follow-up's
    // own date and user 12.
    db.Exec(QStringLiteral("UPDATE FollowUp SET CompletedDate = Date, CompletedBy = 12 WHERE FollowUpNumber = %1")
                .arg(done));
    TNewFollowupForm list;
    list.resize(1000, 600);
    list.show();
    list.SetShowDate(kDay.date());
    QApplication::processEvents();

    const TGoldenCase golden(QStringLiteral("customers/followup"), QStringLiteral("exports"));
    const struct {
        int Kind;
        const char* Extension;
    } kinds[] = {{0, "txt"}, {2, "html"}, {3, "xml"}, {4, "csv"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Extension);
        const QString name = QStringLiteral("list.") + QLatin1String(k.Extension);
        ASSERT_TRUE(list.Save2File(folder.filePath(name), k.Kind));
        for (const char* grid : {"TODO_", "DONE_"})
            EXPECT_TRUE(golden.Matches(Read(QLatin1String(grid) + name), QLatin1String(grid) + name));
    }
    // Excel, in both of its kinds, holds the cells the CSV file does.
    for (int kind : {1, 8}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(list.Save2File(folder.filePath(QStringLiteral("list.xlsx")), kind));
        for (const char* grid : {"TODO_", "DONE_"}) {
            QProcess xlsx2csv;
            xlsx2csv.start(QStringLiteral("xlsx2csv"),
                           {folder.filePath(QLatin1String(grid) + QStringLiteral("list.xlsx"))});
            // False also when xlsx2csv cannot be started, so the test stops here when the tool is
            // not installed.
            ASSERT_TRUE(xlsx2csv.waitForFinished(30000)) << "xlsx2csv";
            // Carriage returns are dropped on both sides, so the two may end their lines
            // differently and still match.
            const QString cells = QString::fromUtf8(xlsx2csv.readAllStandardOutput()).remove(QLatin1Char('\r'));
            const QString csv = QString::fromUtf8(golden.Read(QLatin1String(grid) + QStringLiteral("list.csv")))
                                    .remove(QLatin1Char('\r'));
            EXPECT_EQ(cells.toStdString(), csv.toStdString());
        }
    }
    EXPECT_FALSE(list.Save2File(folder.filePath(QStringLiteral("list.pdf")), 5)) << "another kind writes nothing";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("TODO_list.pdf"))));
}

// The mail addresses and message receivers of the selected to-do rows' guests.
class TodoListContacts : public TodoListExports {
protected:
    void SetUp() override
    {
        TodoListExports::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // Taken back before the base tear-down, in the reverse order of SetUp, while the prompter
        // still exists.
        TDialog::SetPrompter(nullptr);
        TodoListExports::TearDown();
    }
    TRecordingPrompter prompter;
};

TEST_F(TodoListContacts, TheSelectedRowsGiveTheirGuestsValidAddressesNameTheOthersAndListTheReceivers)
{
    struct TGuest {
        int Reference, Guest;
        const char* Mail;
        bool Done;
    };
    // 100/0 has a good address but its to-do is done, so it is not in the to-do grid.
    const QList<TGuest> guests = {{100, 1, " Anna@Example.com ", false},
                                  {100, 2, "anna at example", false},
                                  {200, 0, "bo@hotel.dk", false},
                                  {100, 0, "head@hotel.dk", true}};
    // Counts from 1 and is used in both inserts below, which is what ties the address to its
    // guest.
    int address = 0;
    for (const TGuest& g : guests) {
        const int number = Add({.Type = int(futInternal), .State = g.Done ? int(fusDone) : int(fusNew)});
        LinkUser(number, kSignedIn);
        LinkGuest(number, g.Reference, g.Guest);
        ++address;
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, EMAIL) VALUES (:a, 1, 'G', :m)",
                P({{"a", address}, {"m", QString::fromLatin1(g.Mail)}}));
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER, AddressTypeNumber)"
                " VALUES (:r, :g, :a, :t)",
                P({{"r", g.Reference}, {"g", g.Guest}, {"a", address}, {"t", int(atGuest)}}));
    }
    // A guest without any address.
    const int bare = Add({.Type = int(futInternal)});
    // Guest 100/3 has a to-do but no address row: a message receiver, yet no mail address and
    // nothing to complain about.
    LinkUser(bare, kSignedIn);
    LinkGuest(bare, 100, 3);

    TNewFollowupForm list;
    list.resize(1000, 600);
    list.show();
    list.SetShowDate(kDay.date());
    QApplication::processEvents();
    // Five follow-ups were stored and one is done, which leaves four rows.
    ASSERT_EQ(list.TodoGrid->model()->rowCount(), 4);

    list.TodoGrid->selectAll();
    QStringList mails;
    list.CollectMailAddresses(mails);
    mails.sort();
    // The first guest's address was stored with blanks around it and capitals, and comes back
    // trimmed and in lower case. The list is sorted because the order of the rows is not what is
    // tested.
    EXPECT_EQ(mails, (QStringList{QStringLiteral("anna@example.com"), QStringLiteral("bo@hotel.dk")}));
    EXPECT_EQ(prompter.Messages,
              QStringList{QStringLiteral("The following email-addresses are not valid and cannot be used:\n\n"
                                         "anna at example")});
    EXPECT_EQ(prompter.Types, QList<TMsgDlgType>{mtInformation});
    TSMSResolverDataList receivers;
    list.CollectSMSData(receivers);
    QList<std::pair<int, int>> pairs;
    for (const TSMSResolverData& r : receivers.Items)
        pairs << std::pair{r.ReferenceNumber, r.GuestNumber};
    std::sort(pairs.begin(), pairs.end());
    // A receiver needs no usable mail address: 100/2 with the invalid one and 100/3 with none are
    // both here. 100/0 is not, as its to-do is done.
    EXPECT_EQ(pairs, (QList<std::pair<int, int>>{{100, 1}, {100, 2}, {100, 3}, {200, 0}}));

    // Nothing selected: no addresses, no message, no receivers.
    prompter.Messages.clear();
    prompter.Types.clear();
    list.TodoGrid->clearSelection();
    // The list still holds the two addresses from before, so this also shows that it is emptied
    // first.
    list.CollectMailAddresses(mails);
    EXPECT_TRUE(mails.isEmpty());
    EXPECT_TRUE(prompter.Messages.isEmpty());
    TSMSResolverDataList none;
    list.CollectSMSData(none);
    EXPECT_TRUE(none.Items.isEmpty());
}

} // namespace

} // namespace vendrix
