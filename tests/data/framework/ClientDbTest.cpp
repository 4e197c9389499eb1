// Client datasets, managers, controllers and list managers writing back through
// one transaction on the engine under test.

#include "data/framework/BaseML.h"
#include "data/framework/BaseXX.h"
#include "data/Catalogue.h"
#include "data/framework/ComponentPool.h"
#include "data/DbState.h"
#include "data/sets/RowSetModel.h"
#include "data/PoolFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace vendrix {

namespace {

// Built once, on the first call, and not changed afterwards. MakeFX passes on the address of the
// returned table, so it has to outlive the datasets made from it, which a function static does.
// The column order matters to the tests: Name is field 1 of a dataset but column 0 of the grid
// model, which leaves the hidden key out.
const TTableDef& FoliosDef()
{
    static const TTableDef def = [] {
        TTableDef d(QStringLiteral("Folios"));
        d.Add(QStringLiteral("FolioId"), ftAutoInc, 4, false, false, true, 0, 0);
        d.Add(QStringLiteral("Name"), ftString, 40, true, true, false, 0, 0);
        d.Add(QStringLiteral("Total"), ftCurrency, 0, false, true, false, 0, 0);
        return d;
    }();
    return def;
}

// FolioId points at the owning folio, and LineId is in turn what LineNotes refers to, so this
// table is detail and master at once.
const TTableDef& LinesDef()
{
    static const TTableDef def = [] {
        TTableDef d(QStringLiteral("FolioLines"));
        d.Add(QStringLiteral("LineId"), ftAutoInc, 4, false, false, true, 0, 0);
        d.Add(QStringLiteral("FolioId"), ftInteger, 4, true, false, false, 0, 0);
        d.Add(QStringLiteral("Text"), ftString, 40, true, true, false, 0, 0);
        d.Add(QStringLiteral("SortNo"), ftInteger, 4, false, true, false, 0, 0);
        return d;
    }();
    return def;
}

// The lowest level. A note knows only its line and reaches its folio through FolioLines.
const TTableDef& NotesDef()
{
    static const TTableDef def = [] {
        TTableDef d(QStringLiteral("LineNotes"));
        d.Add(QStringLiteral("NoteId"), ftAutoInc, 4, false, false, true, 0, 0);
        d.Add(QStringLiteral("LineId"), ftInteger, 4, true, false, false, 0, 0);
        d.Add(QStringLiteral("Note"), ftString, 40, true, true, false, 0, 0);
        return d;
    }();
    return def;
}

// The table definition is a template argument and not a parameter, so a factory lambda such as the
// ones in Build() can name it without capturing anything.
template <const TTableDef& (*Def)()>
std::unique_ptr<TExtQuery> MakeFX(TDbState* AState, const char* ACls)
{
    return std::make_unique<TExtQuery>(AState, QString::fromLatin1(ACls), &Def());
}

// A folio with its lines and the lines' notes.
class TFolioMX : public TImplementedBaseMX {
public:
    using TImplementedBaseMX::TImplementedBaseMX;
    QString ClassName() const override { return QStringLiteral("TFolioMX"); }
    TExtQuery* Lines = nullptr;
    TExtQuery* Notes = nullptr;
    // Counts over the whole life of the manager and is not set back between saves, so a test has
    // to read it before it saves a second time.
    int RowsValidated = 0;

    // Runs after construction and not from a constructor, because GetMasterFXClass() is virtual
    // and its override is out of reach while a base constructor runs. CreateFXs() comes first,
    // since the links below need MasterFX(). Lines and Notes are plain pointers that this class
    // does not delete.
    void Build()
    {
        CreateFXs();
        Lines = CreateFX([](TDbState* s) { return MakeFX<LinesDef>(s, "TFolioLineFX"); });
        Notes = CreateFX([](TDbState* s) { return MakeFX<NotesDef>(s, "TLineNoteFX"); });
        // The two links form a chain: lines follow the current folio and notes follow the current
        // line. Moving in the folios therefore changes what both details show, and a new detail
        // row takes its key from the current row one level up.
        LinkFX(MasterFX(), Lines, "FolioId", "FolioId");
        LinkFX(Lines, Notes, "LineId", "LineId");
    }

protected:
    TExtQueryClass GetMasterFXClass() override
    {
        return [](TDbState* s) { return MakeFX<FoliosDef>(s, "TFolioFX"); };
    }
    // Reports a row without a name as an entry in ValidateDataSet() and does not throw. toString()
    // turns Null into an empty text, so a Null name and a cleared one are both reported.
    void ValidateRowData(TDataSet* ADataSet) override
    {
        ++RowsValidated;
        if (ADataSet->FieldByName("Name").toString().isEmpty())
            ValidateDataSet().ErrorAdd(QStringLiteral("Folios"), ADataSet->RecNo(), 1, QStringLiteral("Name"));
    }
};

class TFolioXX : public TImplementedBaseXX {
public:
    // The base class is constructed first, so State() can be used here to make the manager.
    // Build() has to run before the first load, since Lines and Notes are null until then.
    TFolioXX() : TImplementedBaseXX(false, QStringLiteral("TFolioXX"))
    {
        auto mx = std::make_unique<TFolioMX>(State());
        mx->Build();
        // Taken before the move, after which mx is empty. The pointer does not own the manager and
        // is good only as long as the manager given to SetMX() lives.
        Manager = mx.get();
        SetMX(std::move(mx));
    }
    QString ClassName() const override { return QStringLiteral("TFolioXX"); }
    TFolioMX* Manager;
};

class Client : public TPoolTest {
protected:
    // The base SetUp() comes first because db is used right after it. The tests count on the keys
    // that the fresh tables hand out from 1: folio 1 has the lines Dinner (1) and Wine (2), the
    // note Red belongs to Wine, and folio 2 has no lines.
    void SetUp() override
    {
        TPoolTest::SetUp();
        for (const TTableDef* def : {&FoliosDef(), &LinesDef(), &NotesDef()})
            db.CreateTable(*def);
        db.Exec("INSERT INTO Folios (Name, Total) VALUES ('Room 101', 100)");
        db.Exec("INSERT INTO Folios (Name, Total) VALUES ('Room 102', 50)");
        db.Exec("INSERT INTO FolioLines (FolioId, Text, SortNo) VALUES (1, 'Dinner', 1)");
        db.Exec("INSERT INTO FolioLines (FolioId, Text, SortNo) VALUES (1, 'Wine', 2)");
        db.Exec("INSERT INTO LineNotes (LineId, Note) VALUES (2, 'Red')");
    }
    // Gives the first column of the result as texts, with Null as an empty text. It reads through
    // db and not through the state under test, so what it shows has been committed. Callers turn
    // amounts back into numbers, as their text form may differ per engine.
    QStringList Column(const QString& ASql)
    {
        QStringList values;
        QSqlQuery q = db.Exec(ASql);
        while (q.next())
            values << q.value(0).toString();
        return values;
    }
};

} // namespace

// Follows the temporary keys through a save. New rows count down from -1 in each dataset
// separately: the folio is -1, Coffee -1 and Cake -2. Once saved, the folio is 3, Coffee 3 and
// Cake 4, and the references go along: both lines change from folio -1 to 3, and the note from
// line -2 to 4.
TEST_F(Client, MasterWithTwoDetailLevelsIsWrittenInOneStepWithRealKeys)
{
    TFolioXX xx;
    TFolioMX& mx = *xx.Manager;
    ASSERT_TRUE(xx.ReloadData());
    TBasicClient& folios = mx.MasterFX()->Client();
    TBasicClient& lines = mx.Lines->Client();
    TBasicClient& notes = mx.Notes->Client();
    ASSERT_EQ(folios.RecordCount(), 2);
    EXPECT_EQ(lines.RecordCount(), 2) << "lines of the first folio";

    // Change folio 1, delete its wine line (with the note), add a folio with two lines and a note.
    folios.Edit();
    folios.SetFieldByName("Name", "Room 101 (paid)");
    folios.Post();
    ASSERT_TRUE(lines.Locate("Text", {"Wine"}));
    // The note goes while Wine is still the current line. After lines.Delete() another line would
    // be current, and notes would show the rows of that one.
    notes.DeleteAll();
    lines.Delete();
    folios.Append();
    folios.SetFieldByName("Name", "Walk-in");
    // The folio is posted before its lines are added, so it already has the temporary key that
    // they copy.
    folios.Post();
    EXPECT_EQ(folios.FieldByName("FolioId").toInt(), -1);
    lines.Append();
    lines.SetFieldByName("Text", "Coffee");
    lines.Post();
    lines.Append();
    lines.SetFieldByName("Text", "Cake");
    lines.Post();
    EXPECT_EQ(lines.FieldByName("LineId").toInt(), -2);
    EXPECT_EQ(lines.FieldByName("FolioId").toInt(), -1) << "a new detail row belongs to the current master row";
    // Cake is the current line, so the note belongs to its temporary key, -2.
    notes.Append();
    notes.SetFieldByName("Note", "No sugar");
    notes.Post();

    ASSERT_TRUE(xx.SaveData());
    // Committed at once: another connection sees it while the screen is still open.
    EXPECT_EQ(Column("SELECT Name FROM Folios ORDER BY FolioId"),
              (QStringList{"Room 101 (paid)", "Room 102", "Walk-in"}));
    // Text and reference joined in one value show that each line found its folio. A temporary key
    // left behind would read Coffee:-1.
    EXPECT_EQ(Column("SELECT Text || ':' || FolioId FROM FolioLines ORDER BY LineId"),
              (QStringList{"Dinner:1", "Coffee:3", "Cake:3"}));
    EXPECT_EQ(Column("SELECT Note || ':' || LineId FROM LineNotes"), (QStringList{"No sugar:4"}));
    EXPECT_EQ(folios.FieldByName("FolioId").toInt(), 3) << "the temporary key became the identity";
    // Cake is looked up again to see that the row in memory, and not just the one in the table,
    // went from -2 to 4.
    ASSERT_TRUE(lines.Locate("Text", {"Cake"}));
    EXPECT_EQ(lines.FieldByName("LineId").toInt(), 4);
    EXPECT_FALSE(xx.Modified());
    EXPECT_FALSE(xx.State()->InTransaction()) << "no transaction waits on the user";
    EXPECT_EQ(xx.State()->Title(), QStringLiteral("TFolioXX.Create")) << "the controller's state is named after it";
}

// A save that fails half way has to leave three things as they were: the rows in the database, the
// record of what was changed, and the temporary keys. The new line needs the real key of its
// folio, so the folio has been inserted by the time the line is refused.
TEST_F(Client, ARefusedRowLeavesTheDatabaseAndTheEditsAsTheyWere)
{
    TFolioXX xx;
    TFolioMX& mx = *xx.Manager;
    xx.ReloadData();
    TBasicClient& folios = mx.MasterFX()->Client();
    TBasicClient& lines = mx.Lines->Client();
    folios.Edit();
    folios.SetFieldByName("Total", 999);
    folios.Post();
    folios.Append();
    folios.SetFieldByName("Name", "New");
    folios.Post();
    lines.Append(); // no text: the database refuses the row
    lines.Post();
    EXPECT_THROW(xx.SaveData(), EDbError);
    EXPECT_EQ(Column("SELECT COUNT(*) FROM Folios"), QStringList{"2"});
    // Compared as a number, so 100 and 100.00 count as the same.
    EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 1").value(0).toDouble(), 100);
    EXPECT_EQ(folios.ChangeCount(), 2) << "the edits wait for the user to correct them";
    // An identity handed out during the failed save belongs to a row that was rolled back. Folio
    // and line both have to be at -1 again, or the line would point at a folio that does not
    // exist.
    EXPECT_EQ(folios.FieldByName("FolioId").toInt(), -1) << "and keep their temporary keys";
    EXPECT_EQ(lines.FieldByName("FolioId").toInt(), -1);

    // The dataset still stands on the refused row, so this corrects that row, and the second save
    // writes it with the rest.
    lines.Edit();
    lines.SetFieldByName("Text", "Fixed");
    lines.Post();
    ASSERT_TRUE(xx.SaveData());
    // (PostgreSQL does not hand out an identity twice, so the number itself differs per engine.)
    EXPECT_EQ(Column("SELECT COUNT(*) FROM FolioLines l JOIN Folios f ON f.FolioId = l.FolioId "
                     "WHERE l.Text = 'Fixed' AND f.Name = 'New'"),
              QStringList{"1"});

    // A posted edit is only pending until it is saved, so DiscardData() can still drop it.
    folios.Edit();
    folios.SetFieldByName("Name", "Discarded");
    folios.Post();
    xx.DiscardData();
    EXPECT_FALSE(xx.Modified());
    EXPECT_TRUE(xx.SaveData()) << "nothing to save";
    EXPECT_EQ(Column("SELECT COUNT(*) FROM Folios WHERE Name = 'Discarded'"), QStringList{"0"});
}

// An invalid row makes SaveData() return false, where a refusal by the database throws. Both
// folios are validated, the unchanged one too, so RowsValidated is 2 although there is one change
// and one error.
TEST_F(Client, ValidationNamesTheFailingRowsAndStopsTheSave)
{
    TFolioXX xx;
    xx.ReloadData();
    TBasicClient& folios = xx.Manager->MasterFX()->Client();
    folios.Edit();
    folios.SetFieldByName("Name", "");
    folios.Post();
    EXPECT_FALSE(xx.SaveData());
    ASSERT_EQ(xx.Manager->ValidateDataSet().Count(), 1);
    EXPECT_EQ(xx.Manager->ValidateDataSet().Items(0).DataSetName, QStringLiteral("Folios"));
    EXPECT_EQ(xx.Manager->ValidateDataSet().Items(0).Fields, QStringLiteral("Name"));
    EXPECT_EQ(xx.Manager->RowsValidated, 2);
    EXPECT_EQ(folios.ChangeCount(), 1);
    // With a handler set, its answer decides: true lets the save go on in spite of the error. The
    // write then succeeds because the name is an empty text and not Null.
    bool asked = false;
    xx.SetHandleInvalidData([&](TDataSet*, TValidateDataSet*) {
        asked = true;
        return true;
    });
    EXPECT_TRUE(xx.SaveData()) << "the handler accepted the data";
    EXPECT_TRUE(asked);
}

// The items of this manager are not linked to each other as those of TFolioMX are, but they share
// one state. The folio and the line can be written and the note is refused, so the error has to
// name the item notes.
TEST_F(Client, AListManagerWritesAllItsItemsOrNone)
{
    // Declared before ml and therefore destroyed after it, so the guard outlives the items that
    // use its state.
    TXStateGuard work("Client.List");
    TBaseML ml(work.State());
    TExtQuery* first = ml.AddFXClass("folios", [](TDbState* s) { return MakeFX<FoliosDef>(s, "TFolioFX"); });
    TExtQuery* second = ml.AddFXClass("lines", [](TDbState* s) { return MakeFX<LinesDef>(s, "TFolioLineFX"); });
    TExtQuery* third = ml.AddFXClass("notes", [](TDbState* s) { return MakeFX<NotesDef>(s, "TLineNoteFX"); });
    // Item names are found without regard to case.
    EXPECT_EQ(ml.GetItemFX("FOLIOS"), first);
    for (TExtQuery* fx : {first, second, third})
        fx->Client().Open();
    first->Client().Append();
    first->Client().SetFieldByName("Name", "Group");
    first->Client().Post();
    second->Client().Append();
    // No link supplies the folio here, so the key is set by hand.
    second->Client().SetFieldByName("FolioId", 1);
    second->Client().SetFieldByName("Text", "Tea");
    second->Client().Post();
    third->Client().Append(); // no note: refused
    third->Client().SetFieldByName("LineId", 1);
    third->Client().Post();
    EXPECT_TRUE(ml.Modified());
    try {
        ml.ApplyData();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().startsWith("TBaseML.ApplyData: by item notes\r")) << e.what();
    }
    // The transaction belongs to the owner of the state and not to ApplyData(). The rollback takes
    // back whatever the items before notes had written.
    work.Rollback();
    EXPECT_EQ(Column("SELECT COUNT(*) FROM Folios"), QStringList{"2"});
    EXPECT_EQ(first->Client().ChangeCount(), 1) << "every item keeps its changes";
    EXPECT_EQ(second->Client().ChangeCount(), 1);
    // Master and detail are here the first and the second item added.
    EXPECT_EQ(ml.GetMasterDataset(), &first->Client());
    EXPECT_EQ(ml.GetDetailDataset(), &second->Client());
}

// Works on rows in memory: the dataset has no state, and SetFields() and LoadRow() take the place
// of a select.
TEST_F(Client, NewRowsTakeTemporaryKeysAndSortNumbersFollowDragAndDrop)
{
    TExtQuery fx(nullptr, "TFolioLineFX", &LinesDef());
    TBasicClient& c = fx.Client();
    EXPECT_EQ(c.AutoIncFieldName, QStringLiteral("LineId"));
    c.SortNumberFieldName = "SortNo";
    c.SetFields(
        {{"LineId", ftAutoInc, 4}, {"FolioId", ftInteger, 4}, {"Text", ftString, 40}, {"SortNo", ftInteger, 4}});
    for (int n = 1; n <= 5; ++n)
        c.LoadRow({n, 1, QStringLiteral("L%1").arg(n), n});
    // Lists the texts by looking up SortNo 1, 2, 3 and so on up to the row count, so a gap in the
    // numbers shows as a missing text. A successful Locate() moves the current row, which is why
    // the fields of the inserted row are checked before order() is called again.
    auto order = [&] {
        QStringList texts;
        for (int n = 1; n <= c.RecordCount(); ++n)
            if (c.Locate("SortNo", {n}))
                texts << c.FieldByName("Text").toString();
        return texts.join(',');
    };
    // Moves the row numbered 2 to 4: L2 gets 4, while L3 and L4 step down by one to 2 and 3. L1
    // and L5 lie outside the range and stay.
    c.UpdateSortNumber(2, 4);
    EXPECT_EQ(order(), QStringLiteral("L1,L3,L4,L2,L5"));
    // Towards the front it works the other way round: L2 goes from 4 to 2, and L3 and L4, now at 2
    // and 3, step up by one.
    c.UpdateSortNumber(4, 2);
    EXPECT_EQ(order(), QStringLiteral("L1,L2,L3,L4,L5"));
    // Equal numbers do not mean that nothing happens: the row changes places with the one after
    // it, so L3 becomes 4 and L4 becomes 3.
    c.UpdateSortNumber(3, 3);
    EXPECT_EQ(order(), QStringLiteral("L1,L2,L4,L3,L5"));
    c.UpdateSortNumber(4, 3); // back
    ASSERT_TRUE(c.Locate("SortNo", {3}));
    // The new row takes the number of the row it is inserted at, 3, and the rows from there on
    // move up by one: L3 to 4, L4 to 5 and L5 to 6.
    c.Insert();
    c.SetFieldByName("Text", "New");
    c.Post();
    EXPECT_EQ(c.FieldByName("SortNo").toInt(), 3);
    EXPECT_EQ(c.FieldByName("LineId").toInt(), -1);
    EXPECT_EQ(order(), QStringLiteral("L1,L2,New,L3,L4,L5"));
    // An appended row gets the highest number plus one, 6 + 1 = 7, and the next temporary key, -2.
    c.Append();
    c.Post();
    EXPECT_EQ(c.FieldByName("LineId").toInt(), -2);
    EXPECT_EQ(c.FieldByName("SortNo").toInt(), 7);
}

// A dataset made without a state can be read, and edited in memory. The refusal comes at
// ApplyUpdates(), once there is something to write.
TEST_F(Client, ApplyWithoutChangesSucceedsAndReadOnlyStatesRefuse)
{
    TExtQuery reader(nullptr, "TFolioFX", &FoliosDef());
    reader.Client().Open();
    // Starts at 7 so that the 0 below must have been set by the call.
    int count = 7;
    EXPECT_TRUE(reader.Client().ExtApplyUpdates(count));
    EXPECT_EQ(count, 0);
    reader.Client().Edit();
    reader.Client().SetFieldByName("Name", "x");
    reader.Client().Post();
    EXPECT_THROW(reader.Client().ApplyUpdates(0), EOrvantaException);
    EXPECT_EQ(reader.Client().GetValuesAsCSV("FolioId"), QStringLiteral("1,2"));
    // There are two rows, so row 7 does not exist, and the call throws.
    EXPECT_THROW(reader.Client().LocateByRecNo(7, "TFolioMX.Refresh"), Exception);
}

// Changes come in two ways, through the model and straight through the dataset, and the model has
// to show both. The tester follows the model's signals and ends the program at the first breach of
// the model rules.
TEST_F(Client, TheGridModelShowsAndEditsTheRows)
{
    TExtQuery fx(nullptr, "TFolioFX", &FoliosDef());
    TXStateGuard work("Client.Model");
    fx.SetState(work.State());
    fx.Client().Open();
    TRowSetModel model(&fx.Client());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2) << "the hidden key is not shown";
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // Row 1 is the second folio, and column 0 is Name because the key has no column.
    EXPECT_TRUE(model.setData(model.index(1, 0), "Renamed"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("Renamed"));
    fx.Client().Append();
    fx.Client().SetFieldByName("Name", "Third");
    fx.Client().Post();
    EXPECT_EQ(model.rowCount(), 3);
    // This writes inside the open transaction of work, so Column() could not see the rows before
    // Commit().
    fx.Client().ApplyUpdates(0);
    work.Commit();
    EXPECT_EQ(Column("SELECT Name FROM Folios ORDER BY FolioId"), (QStringList{"Room 101", "Renamed", "Third"}));
}

// A model reset would end with the right rows too, but views lose their selection over it. The
// signals are therefore checked as well as the contents: one insert at the right place and no
// reset.
TEST_F(Client, APostedNewRowReachesTheGridModelAsThatRowAlone)
{
    struct Case {
        const char* Why;
        int InsertAt; // -1: appended
        int Row;      // where the model shows it
        QStringList Names;
    };
    const Case cases[] = {
        {"appended", -1, 2, {"Room 101", "Room 102", "New"}},
        {"inserted before the first row", 0, 0, {"New", "Room 101", "Room 102"}},
        {"inserted between two rows", 1, 1, {"Room 101", "New", "Room 102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TExtQuery fx(nullptr, "TFolioFX", &FoliosDef());
        fx.Client().Open();
        TRowSetModel model(&fx.Client());
        // The tester checks that the rows around the new one keep their values
        // while the views are told it comes.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Both spies are connected before the edit, so they miss no signal of it.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        if (c.InsertAt < 0) {
            fx.Client().Append();
        } else {
            // Row numbers count from 0, and Insert() puts the new row ahead of the current one:
            // with row 1 current, New comes between Room 101 and Room 102.
            fx.Client().SetRecNo(c.InsertAt);
            fx.Client().Insert();
        }
        fx.Client().SetFieldByName("Name", "New");
        fx.Client().Post();
        // Ends the test if there was no signal, since at(0) below needs one.
        ASSERT_EQ(inserted.size(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and the last new row. Both equal to Row
        // means exactly one row.
        EXPECT_EQ(inserted.at(0).at(1).toInt(), c.Row);
        EXPECT_EQ(inserted.at(0).at(2).toInt(), c.Row);
        EXPECT_EQ(reset.size(), 0) << "the rows already shown are not read again";
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row, 0)).toString();
        EXPECT_EQ(names, c.Names);
        // The new row is dropped without being applied, so the table keeps its two rows for the
        // next case.
        fx.Client().CancelUpdates();
    }
}

TEST_F(Client, ARelationFollowsItsMastersCurrentRow)
{
    // A copy, because FoliosDef() is shared by the tests and the relations below must not end up
    // in it.
    TTableDef folios;
    folios.Assign(FoliosDef());
    folios.Add("LINES", ftUnknown, 0, false, false, false, 0, 0, "FolioId", "FolioId", "FolioLines");
    // Total can be Null, which the key FolioId cannot, so this relation serves to show what a Null
    // master value does.
    folios.Add("BYTOTAL", ftUnknown, 0, false, false, false, 0, 0, "Total", "SortNo", "FolioLines");
    TDatabaseDef catalogue;
    // The relations name their detail table by text, and the catalogue holds its definition under
    // that same name, FolioLines.
    catalogue.Add(std::make_unique<TTableDef>(QStringLiteral("FolioLines"))).Assign(LinesDef());
    SetCatalogue(&catalogue);
    TExtQuery master(nullptr, "TFolioFX", &folios);
    master.Client().Open();
    TExtQuery* lines = master.Relation("LINES");
    lines->Open();
    EXPECT_EQ(lines->RecordCount(), 2);
    // Moving the master is enough: without any call on lines in between, its rows change from the
    // 2 of folio 1 to none.
    master.Client().Next(); // folio 2 has no lines
    EXPECT_EQ(lines->RecordCount(), 0);
    master.Client().First();
    EXPECT_EQ(lines->RecordCount(), 2);
    TExtQuery* byTotal = master.Relation("BYTOTAL");
    EXPECT_FALSE(byTotal->SelectMode().Contains(smNone));
    master.Client().Edit();
    // An invalid QVariant stands for Null.
    master.Client().SetFieldByName("Total", QVariant());
    master.Client().Post();
    EXPECT_TRUE(byTotal->SelectMode().Contains(smNone)) << "a Null key selects no detail rows";
    master.Client().Next();
    EXPECT_FALSE(byTotal->SelectMode().Contains(smNone)) << "the next non-Null value takes it out again";
    EXPECT_THROW(TExtQuery().Relation("X"), Exception);
}

// Instances are told apart by their address. Both calls on this thread have to give the same one,
// and a call on another thread a different one.
TEST_F(Client, SharedInstancesExistOncePerClassAndState)
{
    struct TFolioFX : TExtQuery {
        explicit TFolioFX(TDbState* AS) : TExtQuery(AS, QStringLiteral("TFolioFX"), &FoliosDef()) {}
    };
    TFolioFX& a = SharedInstance<TFolioFX>("TFolioFX");
    TFolioFX& b = SharedInstance<TFolioFX>("TFolioFX");
    EXPECT_EQ(&a, &b);
    // The test does not call Open(), so the instance has to arrive open.
    EXPECT_TRUE(a.Active());
    EXPECT_THROW(GetComponentCollection().Get<QString>("x", true, nullptr), EOrvantaException);
    TFolioFX* other = nullptr;
    // join() follows at once, so other is set before it is compared. Only its address is used, as
    // the instance belongs to the state of a thread that has ended.
    std::thread([&] { other = &SharedInstance<TFolioFX>("TFolioFX"); }).join();
    EXPECT_NE(other, &a) << "another thread's state has its own instance";
}

// Writes field 1 twice, with a different column behind it each time. If the second apply kept to
// the column of the first, 75 would land in Name and the total of folio 2 would stay 50.
TEST_F(Client, AChangeIsWrittenToItsOwnColumnAfterTheClientsColumnsChanged)
{
    TExtQuery fx(nullptr, "TFolioFX", &FoliosDef());
    TXStateGuard work("Client.Columns");
    fx.SetState(work.State());
    // Addresses the field by position and not by name. Rows count from 0, so row 1 is folio 2.
    const auto setSecond = [&fx](int row, const QVariant& value) {
        TBasicClient& c = fx.Client();
        c.SetRecNo(row);
        c.Edit();
        c.SetFieldValue(1, value);
        c.Post();
        c.ApplyUpdates(0);
    };
    fx.Client().Open(); // FolioId, Name, Total
    setSecond(0, "Room 100");
    fx.Client().Close();
    // Set between Close() and Open(), so that the second opening brings the columns in the order
    // FolioId, Total, Name.
    fx.SelectSQL().Add("TFolioFX", "Reordered", "SELECT FolioId, Total, Name FROM Folios ORDER BY FolioId");
    fx.Client().Open();
    setSecond(1, 75); // the second column is Total now
    work.Commit();
    EXPECT_EQ(Column("SELECT Name FROM Folios ORDER BY FolioId"), (QStringList{"Room 100", "Room 102"}));
    EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 2").value(0).toDouble(), 75);
}

// In both cases the total of 999 and the row without a name are applied together and fail
// together, so folio 1 is back at 100 either way. The cases differ in the row Before, which was
// written earlier in the same unit: it stays in the first case and goes in the second.
TEST_F(Client, AFailedApplyInAUnitThatEndsWithAnyFailureLeavesNothingOfTheUnit)
{
    // Without the unit's flag a failed apply takes back only its own rows (its
    // savepoint), and the unit's earlier work commits; with it the whole unit
    // can only roll back. Either way the rows keep their edits.
    struct Case {
        bool FailureEndsUnit;
        bool CommitStands;
        QStringList Names;
    };
    const Case cases[] = {
        {false, true, {"Room 101", "Room 102", "Before"}},
        {true, false, {"Room 101", "Room 102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FailureEndsUnit);
        // Takes away the row Before that the first case committed, or the second case would find
        // it.
        db.Exec("DELETE FROM Folios WHERE FolioId > 2");
        TExtQuery fx(nullptr, "TFolioFX", &FoliosDef());
        {
            TXStateGuard work("Client.UnitFailure");
            TDbState* state = work.State();
            // Has to be set before the failure, since it decides what a failing apply does to the
            // unit.
            if (c.FailureEndsUnit)
                state->ApplyFailureEndsUnit();
            // Written directly on the state, ahead of the apply and so outside its savepoint.
            state->Execute(QStringLiteral("INSERT INTO Folios (Name, Total) VALUES ('Before', 1)"));
            fx.SetState(state);
            TBasicClient& rows = fx.Client();
            rows.Open();
            ASSERT_TRUE(rows.Locate("FolioId", {1}));
            rows.Edit();
            rows.SetFieldByName("Total", 999);
            rows.Post();
            rows.Append(); // no name: the database refuses the row
            rows.Post();
            EXPECT_THROW(rows.ApplyUpdates(0), EDbError);
            EXPECT_EQ(rows.ChangeCount(), 2) << "the edits wait to be corrected";
            EXPECT_EQ(state->UnitSpoiled(), c.FailureEndsUnit);
            if (c.CommitStands)
                EXPECT_NO_THROW(work.Commit());
            else
                EXPECT_THROW(work.Commit(), EOrvantaException);
            EXPECT_FALSE(state->InTransaction());
            // The dataset lives on and gets another state below, so it is closed while work still
            // holds this one.
            fx.Client().Close();
        }
        EXPECT_EQ(Column("SELECT Name FROM Folios ORDER BY FolioId"), c.Names);
        EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 1").value(0).toDouble(), 100);

        // The next unit on a state starts clean: its apply commits.
        TXStateGuard next("Client.UnitFailure");
        next.State()->ApplyFailureEndsUnit();
        fx.SetState(next.State());
        fx.Client().Open();
        ASSERT_TRUE(fx.Client().Locate("FolioId", {1}));
        fx.Client().Edit();
        fx.Client().SetFieldByName("Total", 150);
        fx.Client().Post();
        fx.Client().ApplyUpdates(0);
        EXPECT_FALSE(next.State()->UnitSpoiled());
        next.Commit();
        EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 1").value(0).toDouble(), 150);
        // Back to 100, which the next case expects after its own failed apply.
        db.Exec("UPDATE Folios SET Total = 100 WHERE FolioId = 1");
        fx.Client().Close();
    }
}

// Outside a unit one changed row is written as a unit of its own (on a server
// with its BEGIN and COMMIT in one message): it commits at once, or a refusal,
// a lock waited on too long or a row gone writes nothing, keeps the edit and
// leaves the state outside a transaction and usable.
TEST_F(Client, OneChangedRowOutsideAUnitCommitsAloneOrLeavesNothingAndTheStateUsable)
{
    // Taken without a guard, so no unit is open around the applies below.
    TDbState* state = TXState::Get("Client.OneRow", nullptr, false);
    TExtQuery fx(state, "TFolioFX", &FoliosDef());
    TBasicClient& rows = fx.Client();
    rows.Open();
    // Leaves one changed row pending, provided that the edit before it was applied or cancelled. A
    // failed ASSERT in here leaves the lambda and not the test.
    const auto change = [&rows](int AFolio, const char* AField, const QVariant& AValue) {
        ASSERT_TRUE(rows.Locate("FolioId", {AFolio}));
        rows.Edit();
        rows.SetFieldByName(AField, AValue);
        rows.Post();
    };
    // The apply fails with ACode (0: any) or a message holding AText, and
    // the second folio is as it was.
    const auto failsWritingNothing = [&](const char* AWhy, int ACode, const char* AText, int AFolios) {
        SCOPED_TRACE(AWhy);
        try {
            rows.ApplyUpdates(0);
            ADD_FAILURE() << "the row was reported written";
        } catch (const EDbError& e) {
            if (ACode) {
                EXPECT_EQ(e.SQLErrorCode(), ACode) << e.what();
            }
            // An empty AText is contained in any message, so passing "" leaves the message open.
            EXPECT_TRUE(e.Message().contains(QLatin1String(AText))) << e.what();
        }
        EXPECT_EQ(rows.ChangeCount(), 1) << "the edit waits to be corrected";
        EXPECT_FALSE(state->InTransaction());
        EXPECT_EQ(state->TransactionCount(), 0) << "nothing is left open on the connection";
        EXPECT_EQ(Column("SELECT COUNT(*) FROM Folios"), QStringList{QString::number(AFolios)});
        EXPECT_EQ(Column("SELECT COUNT(*) FROM Folios WHERE FolioId = 2 AND (Name <> 'Room 102' OR Total <> 50)"),
                  QStringList{"0"});
        rows.CancelUpdates();
    };

    change(1, "Total", 120);
    // Recording is on for the apply alone, so the list holds no statements of other steps.
    state->RecordStatements = true;
    EXPECT_EQ(rows.ApplyUpdates(0), 0);
    state->RecordStatements = false;
    if (TTestDatabase::UsePostgres()) {
        // No BEGIN or COMMIT of their own: they go in the UPDATE's message.
        ASSERT_EQ(state->SentStatements.size(), 1) << state->SentStatements.join('\n').toStdString();
        EXPECT_TRUE(state->SentStatements[0].contains("UPDATE Folios SET Total"))
            << state->SentStatements[0].toStdString();
    }
    EXPECT_EQ(rows.ChangeCount(), 0);
    EXPECT_FALSE(state->InTransaction()) << "committed at once";
    EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 1").value(0).toDouble(), 120);

    change(2, "Name", QVariant()); // no name: the database refuses the row
    failsWritingNothing("refused", 0, "", 2);

    if (TTestDatabase::UsePostgres()) {
        // (SQLite locks the whole database at the writer's begin.)
        TXStateGuard holder("Client.Holder");
        // Writes the total the row already has: this takes the row lock and leaves the values as
        // the checks expect them.
        holder.State()->Execute(QStringLiteral("UPDATE Folios SET Total = 50 WHERE FolioId = 2"));
        state->SetLockTimeOut(200);
        change(2, "Total", 75);
        failsWritingNothing("locked", secLockTimeOut, "", 2);
        holder.Rollback();
        // The edit is made again because failsWritingNothing() cancelled the first one.
        change(2, "Total", 75);
        EXPECT_EQ(rows.ApplyUpdates(0), 0) << "the state writes once the lock is gone";
        EXPECT_EQ(Column("SELECT Total FROM Folios WHERE FolioId = 2").value(0).toDouble(), 75);
        // Back to 50, the total that failsWritingNothing() demands of folio 2.
        change(2, "Total", 50);
        EXPECT_EQ(rows.ApplyUpdates(0), 0);
    }

    // Deleted through db, so the open dataset still holds folio 1 and change() can find it, while
    // the apply no longer meets a row in the table.
    db.Exec("DELETE FROM Folios WHERE FolioId = 1"); // by another user
    change(1, "Total", 60);
    failsWritingNothing("gone", 0, "Record not found or changed by another user", 1);
    // The new name comes after the last call of failsWritingNothing(), which expects the old one.
    change(2, "Name", "Room 102 (paid)");
    EXPECT_EQ(rows.ApplyUpdates(0), 0) << "and the state writes again";
    EXPECT_EQ(Column("SELECT Name FROM Folios"), QStringList{"Room 102 (paid)"});
    // No guard looks after this state, so it is dropped by hand, after the dataset that works on
    // it has been closed.
    rows.Close();
    TXState::Drop(state, false);
}

} // namespace vendrix
