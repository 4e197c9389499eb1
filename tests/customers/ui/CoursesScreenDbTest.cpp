// The customer's courses screen on a database of the engine under test: the course
// rows with their prices, passes, roles and certificates, the writes of a save (in
// copy mode prices only), the right that guards passes and the deletion of
// certificates, and the deletion itself (confirmed, all in one unit, reloaded once).

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/courses/CustomerEventsXX.h"
#include "customers/ui/CustomerEventsForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "data/XState.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/FormOrvanta.h"
#include "forms/PictureChecks.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Answers every question with Answer and records the texts.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        // Just the confirmations get the chosen answer; a plain message, such as a reported
        // failure, is acknowledged with mrOk.
        return AType == mtConfirmation ? Answer : mrOk;
    }
    int Answer = mrYes;
    QStringList Messages;
};

constexpr int kCustomer = 500;

// Sets up one customer and two courses that are opposites: First aid (7) has no price, pass, role
// or certificate, while Climbing (8) has all of them. The helpers find rows by course name, read
// the grid or the tables, and sign in with a chosen right.
class CoursesScreen : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // Questions are answered by the prompter member, so a deletion can run without a window
        // waiting for a user.
        TDialog::SetPrompter(&prompter);
        // The cached hotel set-up is static and could still hold values from an earlier test's
        // database.
        THotelSetupTX::CacheClear(true);
        RegisterCustomersForms();
        // Both courses differ just in number and texts, so differences between their rows come
        // from the customer's own records inserted below.
        for (const auto& [number, name, description] :
             {std::tuple{7, "First aid", "Two days"}, std::tuple{8, "Climbing", "Indoor wall"}})
            db.Exec(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted,"
                                   " DayProduct, FixedPrice, PriceOverWrite, UseMaxPax) VALUES (%1, '%2', '%3', 0, 0,"
                                   " 0, 0, 1)")
                        .arg(number)
                        .arg(QLatin1String(name), QLatin1String(description)));
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME,"
                               " MARKASDELETED) VALUES (%1, 1, 'Eva', 'Berg', 0)")
                    .arg(kCustomer));
        // Her own price of the climbing course and her pass of it, dated.
        db.Exec(QStringLiteral("INSERT INTO CustomerProductPrice (FK_CustomerNumber, FK_ProductNumber, ProductPrice)"
                               " VALUES (%1, 8, 250)")
                    .arg(kCustomer));
        // The date is bound as a parameter, so the statement needs no date literal in the notation
        // of either database engine.
        TSqlParams at;
        at.Set(QStringLiteral("d"), kPassedAt);
        db.Exec(QStringLiteral("INSERT INTO CustomerProductPassed (FK_CustomerNumber, FK_ProductNumber,"
                               " IsProductPassed, IsProductPassedDate) VALUES (%1, 8, 1, :d)")
                    .arg(kCustomer),
                at);
        // An instructor role of the climbing course that she holds.
        db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type, MarkAsDeleted) VALUES (4, 'Instructors', 4, 0)");
        db.Exec("INSERT INTO Category (CategoryNumber, Text, MarkAsDeleted) VALUES (10, 'Belayer', 0)");
        // As a category of the guests in general and not of one customer, the link carries
        // customer number -1.
        db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, CustomerNumber, GroupNumber, SortNumber)"
                " VALUES (10, -1, 4, 0)");
        db.Exec("INSERT INTO ProductsCategoryXtab (FK_ProductNumber, FK_CategoryNumber, CategoryType, MinRequired)"
                " VALUES (8, 10, 4, 0)");
        db.Exec("INSERT INTO ProductsCategoryGroupXtab (FK_ProductNumber, FK_CategoryGroupNumber, CategoryType) VALUES "
                "(8, 4, 4)");
        db.Exec(QStringLiteral("INSERT INTO CustomerProductCatGroupXtab (FK_CustomerNumber, FK_ProductNumber,"
                               " FK_CategoryGroupNumber, FK_CategoryNumber) VALUES (%1, 8, 4, 10)")
                    .arg(kCustomer));
        // Three printed certificates of her pass.
        db.Exec("INSERT INTO Templates (Name) VALUES ('Diploma')");
        // The template's number is given by the database, so it is read back and not assumed.
        db.Exec(QStringLiteral("INSERT INTO TemplateProductXtab (FK_PrintTemplateNumber, FK_ProductNumber)"
                               " VALUES (%1, 8)")
                    .arg(Scalar("SELECT MAX(TemplateNumber) FROM Templates")));
        // One pass and one template link exist at this point, so these keys are unambiguous. The
        // three certificates share both.
        const int pass = Scalar("SELECT PK_CustomerProductPassedID FROM CustomerProductPassed");
        const int tpl = Scalar("SELECT MAX(PK_TemplateProductXtabId) FROM TemplateProductXtab");
        for (int i = 1; i <= 3; ++i) {
            TSqlParams params;
            params.Set(QStringLiteral("d"), kPassedAt);
            // One bound value fills both places of :d, so the printing date and the expiry date
            // are the same.
            db.Exec(QStringLiteral("INSERT INTO ProductCertificate (CertificateNumber, FK_TemplateProductXtabId,"
                                   " IsProductCertificatePrinted, IsProductCertificatePrintedDate, ExpireDate)"
                                   " VALUES ('C-%1', %2, 1, :d, :d)")
                        .arg(i)
                        .arg(tpl),
                    params);
            // The highest key is the certificate inserted just above; the link must follow its
            // insert directly, or it would point to another certificate.
            db.Exec(QStringLiteral("INSERT INTO CustomerProductPassedProductCertificateXtab"
                                   " (FK_CustomerProductPassedID, FK_ProductCertificateID) VALUES (%1, %2)")
                        .arg(pass)
                        .arg(Scalar("SELECT MAX(PK_ProductCertificateId) FROM ProductCertificate")));
        }
    }
    void TearDown() override
    {
        // TDialog holds a plain pointer to the prompter member, so it is cleared before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        // The rights are cached in a shared object and must not reach the next test.
        TPersonelAccessFX::Shared().Invalidate();
        TChainDatabaseTest::TearDown();
    }
    // Signs in the desk clerk with "Delete course certificate" at AAccess.
    void SignIn(TAccessLevel AAccess)
    {
        // Creates and signs in user 310 with full access to the customer card, so what a test sees
        // refused comes from the certificate right alone.
        SignInWithGuestCardAccess(db, int(alReadWrite));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (310, %1, %2, %3)")
                    .arg(int(ppMarketing))
                    .arg(kDeleteCourseCertificateFunction)
                    .arg(int(AAccess)));
        // Signing in may already have cached the rights without the row just inserted, so they are
        // dropped and read again.
        TPersonelAccessFX::Shared().Invalidate();
    }
    // The course form over a loaded controller of the customer.
    std::unique_ptr<TCustomerEventsForm> CourseForm(bool ACopyMode = false)
    {
        auto form = std::make_unique<TCustomerEventsForm>();
        auto* xx = new TCustomerEventsXX;
        xx->SetCustomerNumber(kCustomer);
        // The customer number must be set before the load, and the load done before the form gets
        // the controller, so the grid starts with its rows.
        xx->LoadData();
        xx->MX().SetCopyMode(ACopyMode);
        form->SetXX(xx);
        return form;
    }
    // Finds a course's row by name, so the tests do not depend on the sort order. Rows count from
    // 0, and -1 means the course is not listed. The search moves the row set's current record.
    static int Row(const TCustomerEventsForm& AForm, const char* AProduct)
    {
        TRowSet* rows = AForm.dsCustomerEvents()->Rows();
        for (int row = 0; row < rows->RecordCount(); ++row) {
            rows->SetRecNo(row);
            if (rows->FieldByName(QStringLiteral("ProductName")).toString() == QLatin1String(AProduct))
                return row;
        }
        return -1;
    }
    // An unknown course or field gives -1 and so an invalid index; the callers use names that
    // exist.
    static QModelIndex Cell(const TCustomerEventsForm& AForm, const char* AProduct, const char* AField)
    {
        const int column = TcxGridDBTableViewCL::ColumnOfField(AForm.grdCustomerEvents, QLatin1String(AField));
        return AForm.dsCustomerEvents()->index(Row(AForm, AProduct), column);
    }
    // What the grid displays in the cell, already formatted. Use Field for the value stored in the
    // row.
    static QString Text(const TCustomerEventsForm& AForm, const char* AProduct, const char* AField)
    {
        return Cell(AForm, AProduct, AField).data().toString();
    }
    // Reads the row set directly, so it also works for a field whose column is hidden. The row set
    // is moved to the course first because FieldByName reads the current record.
    static int Field(const TCustomerEventsForm& AForm, const char* AProduct, const char* AField)
    {
        TRowSet* rows = AForm.dsCustomerEvents()->Rows();
        rows->SetRecNo(Row(AForm, AProduct));
        return rows->FieldByName(QLatin1String(AField)).toInt();
    }
    // Own prices as stored, in the form number:price, for example "8:250". The price goes through
    // a double, so 250.00 from one engine and 250 from another read the same.
    QStringList Prices()
    {
        QStringList prices;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FK_ProductNumber, ProductPrice FROM CustomerProductPrice"
                                             " WHERE FK_CustomerNumber = %1 ORDER BY FK_ProductNumber")
                                  .arg(kCustomer));
        while (q.next())
            prices << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toDouble());
        return prices;
    }
    // Gives an invalid date both when there is no record and when the record has no date.
    QDateTime PassedAt(int AProduct)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT IsProductPassedDate FROM CustomerProductPassed WHERE"
                                             " FK_CustomerNumber = %1 AND FK_ProductNumber = %2")
                                  .arg(kCustomer)
                                  .arg(AProduct));
        return q.next() ? q.value(0).toDateTime() : QDateTime();
    }
    // The texts of the customer's follow-ups, which is where a deleted certificate leaves its
    // trace.
    QStringList Notes()
    {
        QStringList notes;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT F.Note FROM FollowUp F JOIN CustomerXTABFollowUP X ON"
                                             " X.FollowupNumber = F.FollowUpNumber WHERE X.CustomerNumber = %1")
                                  .arg(kCustomer));
        while (q.next())
            notes << q.value(0).toString();
        return notes;
    }
    // Counts the whole table, so certificates that belong to nobody are included.
    int Certificates() { return Scalar("SELECT COUNT(*) FROM ProductCertificate"); }

    // A fixed moment with a time of day, so a pass whose date was rewritten with the system date
    // can be told from one left alone.
    const QDateTime kPassedAt{QDate(2026, 1, 5), QTime(9, 30)};
    TAnsweringPrompter prompter;
};

} // namespace

// Compares the row with everything and the row with nothing against the records of SetUp. The
// certificates count as "0" and not as blank for First aid, while its price, roles and date stay
// empty.
TEST_F(CoursesScreen, TheRowsShowOwnPricesRolesAndPrintedCertificates)
{
    SignIn(alReadWrite);
    auto form = CourseForm();
    const struct {
        const char* Product;
        const char* Price;
        const char* Roles;
        const char* Certificates;
        bool Dated;
    } rows[] = {
        {"First aid", "", "", "0", false}, // no own price: an empty price, no pass date
        {"Climbing", "250", "Belayer", "3", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Product);
        // Compared as numbers, so the way the grid formats 250 does not matter.
        EXPECT_EQ(Text(*form, r.Product, "ProductPrice").toDouble(), QString::fromLatin1(r.Price).toDouble());
        // An empty text also converts to 0, so this second check is what tells "no own price" from
        // a price of 0.
        EXPECT_EQ(Text(*form, r.Product, "ProductPrice").isEmpty(), QLatin1String(r.Price).isEmpty());
        EXPECT_EQ(Text(*form, r.Product, "SelectedItems"), QLatin1String(r.Roles));
        EXPECT_EQ(Text(*form, r.Product, "NumberOfCertificates"), QLatin1String(r.Certificates));
        EXPECT_EQ(!Text(*form, r.Product, "IsProductPassedDate").isEmpty(), r.Dated);
    }
    EXPECT_FALSE(form->XX()->Modified()) << "loading is no change";
}

// The mark compares with the loaded price and not with the previous entry. Climbing loads with
// 250: typing 300 sets the mark, and typing 250 again takes it back. A cleared price removes the
// row, so nothing is stored in the last case.
TEST_F(CoursesScreen, ATypedPriceMarksTheRowAndIsWrittenOnlyWhenItDiffersFromTheLoadedOne)
{
    SignIn(alReadWrite);
    const struct {
        const char* Why;
        const char* Product;
        QStringList Typed;
        int Mark;
        QStringList Stored;
    } cases[] = {
        {"a first own price", "First aid", {"120"}, 1, {"7:120", "8:250"}},
        {"the loaded price again", "Climbing", {"300", "250"}, 0, {"8:250"}},
        {"a changed price", "Climbing", {"300"}, 1, {"8:300"}},
        {"a cleared price", "Climbing", {""}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Back to the single price of 250, since the case before has saved its own.
        db.Exec(QStringLiteral("DELETE FROM CustomerProductPrice"));
        db.Exec(QStringLiteral("INSERT INTO CustomerProductPrice (FK_CustomerNumber, FK_ProductNumber, ProductPrice)"
                               " VALUES (%1, 8, 250)")
                    .arg(kCustomer));
        // In copy mode, where the column of the change mark is visible.
        auto form = CourseForm(true);
        EXPECT_FALSE(form->grdCustomerEvents->isColumnHidden(
            TcxGridDBTableViewCL::ColumnOfField(form->grdCustomerEvents, QStringLiteral("ProductPriceChanged"))))
            << "the mark shows in copy mode";
        // The entries go through the model's setData, as an edit in the grid does, and the cell is
        // looked up again for each one.
        for (const QString& typed : c.Typed)
            ASSERT_TRUE(form->dsCustomerEvents()->setData(Cell(*form, c.Product, "ProductPrice"), typed, Qt::EditRole));
        EXPECT_EQ(Field(*form, c.Product, "ProductPriceChanged"), c.Mark);
        ASSERT_TRUE(form->XX()->SaveData());
        EXPECT_EQ(Prices(), c.Stored);
        // Asked after the save: a changed price is still reported then, so the caller can learn
        // that there are prices to pass on.
        EXPECT_EQ(form->EventsXX()->MX().PriceModified(), c.Mark == 1);
    }
}

// Each case ticks First aid as passed and types 99 as its price. A normal save stores both, copy
// mode just the price, and Climbing's untouched pass keeps its date in either.
TEST_F(CoursesScreen, AKeptPassKeepsItsDateANewOneGetsTheSystemDateAndCopyModeWritesPricesOnly)
{
    SignIn(alReadWrite);
    const struct {
        const char* Why;
        bool CopyMode;
        bool FirstAidPassed;
        bool ClimbingPassed;
        QStringList Stored;
    } cases[] = {
        {"save", false, true, true, {"7:99", "8:250"}},
        {"copy mode", true, false, true, {"7:99", "8:250"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Takes away what the previous case saved for First aid. Without it the second case would
        // find the pass of the first and could not show that copy mode writes none.
        db.Exec("DELETE FROM CustomerProductPrice WHERE FK_ProductNumber = 7");
        db.Exec("DELETE FROM CustomerProductPassed WHERE FK_ProductNumber = 7");
        auto form = CourseForm(c.CopyMode);
        ASSERT_TRUE(form->dsCustomerEvents()->setData(Cell(*form, "First aid", "IsProductPassed"), true, Qt::EditRole));
        ASSERT_TRUE(form->dsCustomerEvents()->setData(Cell(*form, "First aid", "ProductPrice"), QStringLiteral("99"),
                                                      Qt::EditRole));
        ASSERT_TRUE(form->XX()->SaveData());
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerProductPassed WHERE FK_ProductNumber = 7"
                                        " AND IsProductPassed = 1")),
                  c.FirstAidPassed ? 1 : 0);
        if (c.FirstAidPassed) {
            // The day alone is compared; the time of the save is not fixed.
            EXPECT_EQ(PassedAt(7).date(), THotelSetupTX::SystemDateGet());
        }
        EXPECT_EQ(PassedAt(8), kPassedAt) << "an unchanged pass keeps its date";
        EXPECT_EQ(Prices(), c.Stored);
    }
    // A cleared pass is removed; the record stays without a date.
    auto form = CourseForm();
    ASSERT_TRUE(form->dsCustomerEvents()->setData(Cell(*form, "Climbing", "IsProductPassed"), false, Qt::EditRole));
    ASSERT_TRUE(form->XX()->SaveData());
    // Counts rows marked as passed, so a record that remains with the mark taken off does not
    // count.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed WHERE FK_ProductNumber = 8 AND IsProductPassed = 1"),
              0);
}

// The one right guards two places: the pass in the course grid, and the deletion in the
// certificates window. Both are tried with full and with read access.
TEST_F(CoursesScreen, WithoutTheRightThePassCannotChangeAndCertificatesAreNotDeleted)
{
    const struct {
        const char* Why;
        TAccessLevel Access;
        bool May;
    } cases[] = {{"read and write", alReadWrite, true}, {"read only", alReadOnly, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Removes the user and all rights of the previous case, so SignIn inserts them afresh with
        // the access of this one.
        db.Exec("DELETE FROM PersonelAccess");
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Personel WHERE UserIDNumber = 310");
        SignIn(c.Access);
        auto form = CourseForm();
        const QModelIndex passed = Cell(*form, "First aid", "IsProductPassed");
        EXPECT_EQ(bool(passed.flags() & Qt::ItemIsEditable), c.May);
        EXPECT_EQ(bool(passed.flags() & Qt::ItemIsEnabled), c.May) << "no focus without the right";
        // Written past the flags on purpose: the model itself must turn the value down, as code
        // may call setData on a cell that is not editable.
        EXPECT_EQ(form->dsCustomerEvents()->setData(passed, true, Qt::EditRole), c.May);
        EXPECT_EQ(Field(*form, "First aid", "IsProductPassed"), c.May ? 1 : 0);

        // Course 8 is the one with certificates, so the button's state cannot be explained by an
        // empty list.
        auto* xx = new TCustomerPrintedCertificatesXX(kCustomer, 8, QStringLiteral("Climbing"));
        xx->RefreshData();
        TCustomerPrintedCertificatesForm certificates(nullptr, ppMarketing);
        certificates.SetXX(xx);
        EXPECT_EQ(certificates.bbDelete->isEnabled(), c.May);
        if (!c.May) {
            // Called directly, past the disabled button, to show that the controller checks the
            // right itself. Nothing is removed and no follow-up is written.
            EXPECT_EQ(xx->DeleteCertificates({Scalar("SELECT MIN(PK_ProductCertificateId) FROM ProductCertificate")}),
                      cdRefused);
            EXPECT_EQ(Certificates(), 3);
            EXPECT_TRUE(Notes().isEmpty());
        }
    }
}

// Selects two of three certificates and presses delete with different answers. A certificate that
// stops belonging to her makes the whole deletion fail, so the other selected one must survive as
// well.
TEST_F(CoursesScreen, DeletingSelectedCertificatesAsksHowManyGoAndDeletesAllOrNone)
{
    SignIn(alReadWrite);
    // Another customer's certificate to fail a deletion with.
    db.Exec("INSERT INTO ProductCertificate (CertificateNumber, FK_TemplateProductXtabId) VALUES ('X-1', 1)");
    const int foreign = Scalar("SELECT MAX(PK_ProductCertificateId) FROM ProductCertificate");
    // Left counts the foreign certificate too: 3 + 1 = 4 at the start, and 2 after both selected
    // ones are gone. The confirmed case stands last because it really deletes, and the others need
    // all three rows.
    const struct {
        const char* Why;
        int Answer;
        bool Foreign;
        int Left;
        int Notes;
        int Reloads;
    } cases[] = {
        {"not confirmed", mrNo, false, 4, 0, 0},
        {"one is not hers", mrYes, true, 4, 0, 0},
        {"confirmed", mrYes, false, 2, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        prompter.Answer = c.Answer;
        prompter.Messages.clear();
        auto* xx = new TCustomerPrintedCertificatesXX(kCustomer, 8, QStringLiteral("Climbing"));
        xx->RefreshData();
        int reloads = 0;
        // Set after the first load, so just the reloads caused by the deletion are counted: one
        // for both certificates together, none when nothing was deleted.
        xx->AfterRefreshData = [&](TBaseXX*) { ++reloads; };
        TCustomerPrintedCertificatesForm form(nullptr, ppMarketing);
        form.SetXX(xx);
        // Asserted because rows 0 and 2 are selected below, and because it shows that the previous
        // case left her certificates as they were.
        ASSERT_EQ(form.grdPrintedCertificates->model()->rowCount(), 3);
        QItemSelectionModel* selection = form.grdPrintedCertificates->selectionModel();
        // Two rows that are not neighbours, so the selection has to be read row by row and not as
        // one range.
        for (int row : {0, 2})
            selection->select(form.grdPrintedCertificates->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Done after the grid was loaded, so its last certificate is still listed and selected
        // while the database no longer ties it to her pass.
        if (c.Foreign)
            db.Exec(QStringLiteral("UPDATE CustomerProductPassedProductCertificateXtab SET FK_ProductCertificateID = %1"
                                   " WHERE FK_ProductCertificateID = (SELECT MAX(FK_ProductCertificateID) FROM"
                                   " CustomerProductPassedProductCertificateXtab)")
                        .arg(foreign));
        form.bbDeleteClick();
        ASSERT_FALSE(prompter.Messages.isEmpty());
        // The question names the number of certificates that will go, here 2.
        EXPECT_TRUE(prompter.Messages.first().contains(QLatin1String("2"))) << prompter.Messages.first().toStdString();
        EXPECT_EQ(Certificates(), c.Left);
        EXPECT_EQ(Notes().size(), c.Notes);
        EXPECT_EQ(reloads, c.Reloads);
        if (c.Foreign) {
            // The first message is the question, the second tells of the failure.
            EXPECT_EQ(prompter.Messages.size(), 2) << "the failure is told";
            // Ties C-3 to her pass again, so the next case starts with three certificates of her
            // own.
            db.Exec(QStringLiteral("UPDATE CustomerProductPassedProductCertificateXtab SET FK_ProductCertificateID ="
                                   " (SELECT MAX(PK_ProductCertificateId) FROM ProductCertificate WHERE"
                                   " CertificateNumber = 'C-3') WHERE FK_ProductCertificateID = %1")
                        .arg(foreign));
        }
        if (c.Notes > 0) {
            // One follow-up per certificate, named after the template and not after the
            // certificate's number, hence two equal texts.
            EXPECT_EQ(Notes(), (QStringList{QStringLiteral("Removed certificate Diploma"),
                                            QStringLiteral("Removed certificate Diploma")}));
            // Three less two; the foreign certificate was never in this list.
            EXPECT_EQ(form.grdPrintedCertificates->model()->rowCount(), 1);
        }
    }
}

// Works on the controller without its window: ticks are set in the rows, saved, compared with the
// table and then loaded again. The cases build on one another, from Belayer held at first to Rope
// guide, to both, to none.
TEST_F(CoursesScreen, TheRoleDialogAddsTheTickedRolesAndRemovesTheOthers)
{
    SignIn(alReadWrite);
    // A second instructor role of the climbing course, which she does not hold.
    db.Exec("INSERT INTO Category (CategoryNumber, Text, MarkAsDeleted) VALUES (11, 'Rope guide', 0)");
    // Sort number 1 puts the new role after Belayer, which has 0.
    db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, CustomerNumber, GroupNumber, SortNumber)"
            " VALUES (11, -1, 4, 1)");
    db.Exec("INSERT INTO ProductsCategoryXtab (FK_ProductNumber, FK_CategoryNumber, CategoryType, MinRequired)"
            " VALUES (8, 11, 4, 0)");
    const struct {
        const char* Why;
        bool Belayer;
        bool RopeGuide;
        QStringList Held;
    } cases[] = {
        {"one swapped for the other", false, true, {"11"}},
        {"both", true, true, {"10", "11"}},
        {"none", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A new controller per case, so it starts from the roles the previous case saved.
        TCustomerInstructorRoleXX roles(kCustomer, 8);
        ASSERT_TRUE(roles.RefreshData());
        TBasicClient* rows = roles.MX().GetMasterDataset();
        // Both roles of the course are listed, whether she holds them or not; the tick alone tells
        // them apart.
        ASSERT_EQ(rows->RecordCount(), 2);
        EXPECT_FALSE(roles.Modified()) << "the dialog closed unchanged asks nothing";
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const bool belayer = rows->FieldByName(QStringLiteral("Text")).toString() == QLatin1String("Belayer");
            // A field is changed between Edit and Post, and Post hands the change to the data set.
            // The value is set on both rows, even where it stays the same.
            rows->Edit();
            rows->SetFieldByName(QStringLiteral("Selected"), belayer ? c.Belayer : c.RopeGuide);
            rows->Post();
        }
        // Holds in each case, since the wanted ticks always differ from the roles held before it.
        EXPECT_TRUE(roles.Modified());
        ASSERT_TRUE(roles.SaveData());
        // Read from the table in order of category number, so "both" is 10 and then 11.
        QStringList held;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FK_CategoryNumber FROM CustomerProductCatGroupXtab WHERE"
                                             " FK_CustomerNumber = %1 AND FK_ProductNumber = 8 ORDER BY"
                                             " FK_CategoryNumber")
                                  .arg(kCustomer));
        while (q.next())
            held << q.value(0).toString();
        EXPECT_EQ(held, c.Held);
        // The dialog opened again ticks what was saved.
        ASSERT_TRUE(roles.RefreshData());
        int ticked = 0;
        for (rows->First(); !rows->Eof(); rows->Next())
            ticked += rows->FieldByName(QStringLiteral("Selected")).toBool() ? 1 : 0;
        EXPECT_EQ(ticked, c.Held.size());
        // A new course form loads from the database, so this shows the saved roles and not
        // something kept in memory. The temporary form lives until the end of the statement, and
        // the text is copied out before that.
        const QString names = Text(*CourseForm(), "Climbing", "SelectedItems");
        // Looks for each name by itself, so neither the order nor the separator of the names
        // matters.
        EXPECT_EQ(names.contains(QLatin1String("Belayer")), c.Belayer) << names.toStdString();
        EXPECT_EQ(names.contains(QLatin1String("Rope guide")), c.RopeGuide) << names.toStdString();
    }
}

// The windows open modally and would stop the test, so a timer notes the class of each and closes
// it. The cases try keys and mouse on the two cells with a button, then the same keys on other
// cells and the bare keys on the button cells, which open nothing.
TEST_F(CoursesScreen, ACellsButtonOpensItsWindowByTheMouseAndByItsKeysOnTheCurrentCell)
{
    SignIn(alReadWrite);
    auto form = CourseForm();
    form->resize(820, 220);
    // Shown and laid out before any press, since focus and the position of a cell need a visible
    // grid.
    form->show();
    QApplication::processEvents();
    QTableView* grid = form->grdCustomerEvents;
    // The window a press opened, closed as soon as it shows.
    QString opened;
    // An interval of 0 fires whenever the event loop is idle, also in the loop of the modal
    // window, which is what lets it close a window that is blocking the test.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // With no modal window open the cast gives null and the timer does nothing.
        if (auto* window = qobject_cast<TFormOrvanta*>(QApplication::activeModalWidget())) {
            // The meta object's name includes the namespace, so the expected names begin with
            // "vendrix::".
            opened = QLatin1String(window->metaObject()->className());
            window->SetModalResult(mrCancel);
        }
    });
    closer.start();
    // The till's own shortcuts of these keys do not take them from a button's cell.
    QAction shortcuts;
    // The same three combinations the cells react to. If the action took one of them, no window
    // would open and the case would fail.
    shortcuts.setShortcuts(
        {QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    // Application-wide, so the action competes for the keys wherever the focus is, the grid
    // included.
    shortcuts.setShortcutContext(Qt::ApplicationShortcut);
    form->addAction(&shortcuts);
    const struct {
        const char* Why;
        const char* Field;
        int Key; // 0: a click on the cell's button
        Qt::KeyboardModifiers Held;
        const char* Opens;
    } cases[] = {
        {"F4 on the roles", "SelectedItems", Qt::Key_F4, {}, "vendrix::TCustomerInstructorRoleForm"},
        {"Alt+Down on the certificates", "NumberOfCertificates", Qt::Key_Down, Qt::AltModifier,
         "vendrix::TCustomerPrintedCertificatesForm"},
        {"Ctrl+Return on the roles", "SelectedItems", Qt::Key_Return, Qt::ControlModifier,
         "vendrix::TCustomerInstructorRoleForm"},
        {"Ctrl+Enter of the keypad on the certificates", "NumberOfCertificates", Qt::Key_Enter,
         Qt::ControlModifier | Qt::KeypadModifier, "vendrix::TCustomerPrintedCertificatesForm"},
        {"the mouse on the roles' button", "SelectedItems", 0, {}, "vendrix::TCustomerInstructorRoleForm"},
        {"the mouse on the certificates' button",
         "NumberOfCertificates",
         0,
         {},
         "vendrix::TCustomerPrintedCertificatesForm"},
        {"F4 on a cell without a button", "Description", Qt::Key_F4, {}, ""},
        {"Ctrl+Return on a cell without a button", "ProductName", Qt::Key_Return, Qt::ControlModifier, ""},
        {"Return alone on the roles", "SelectedItems", Qt::Key_Return, {}, ""},
        {"Down alone on the certificates", "NumberOfCertificates", Qt::Key_Down, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Emptied before the press, so a window from the previous case cannot satisfy this one.
        opened.clear();
        const QModelIndex cell = Cell(*form, "Climbing", c.Field);
        ASSERT_TRUE(cell.isValid());
        // Repeated for each case: the window just closed had the focus, and the keys act on the
        // current cell.
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(cell);
        if (c.Key == 0) {
            const QRect rect = grid->visualRect(cell);
            // The button sits at the right end of the cell, so the click lands 8 pixels inside
            // that edge at half height. visualRect is in viewport coordinates, so the viewport
            // gets the click and not the grid.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 8, rect.center().y()));
        } else {
            // Sent to the grid itself and not to an editor, as when a user has merely moved to the
            // cell.
            QTest::keyClick(grid, Qt::Key(c.Key), c.Held);
        }
        // The press is carried out on the event loop's next pass; a window it
        // opens is waited for, and a key that opens none is given that pass.
        if (*c.Opens)
            (void)QTest::qWaitFor([&] { return !opened.isEmpty(); });
        else
            QApplication::processEvents();
        // An empty expected name means no window may have opened.
        EXPECT_EQ(opened.toStdString(), c.Opens);
    }
}

// Shows the three windows with the data of SetUp, saves a picture of each and runs the picture
// checks on it.
TEST_F(CoursesScreen, TheFormsArePicturedWithTheirRowsAndNothingLooksWrong)
{
    SignIn(alReadWrite);
    // One folder per database engine, so a run on one does not overwrite the pictures of the
    // other.
    const QString folder = QStringLiteral(FORM_PICTURES_DIR "/")
                           + QLatin1String(TTestDatabase::UsePostgres() ? "postgresql" : "sqlite");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Used for all three windows. An ASSERT in here leaves just the lambda, so the windows after a
    // failing one are still pictured.
    const auto picture = [&](QWidget& AForm, const char* AName, int ARows) {
        SCOPED_TRACE(AName);
        AForm.show();
        // Lets the layout and painting finish before the grab.
        QApplication::processEvents();
        const QImage image = AForm.grab().toImage();
        // Saved ahead of the checks, so there is a picture to look at when one of them fails.
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(AName) + QStringLiteral(".png")));
        // The checks return what they found, so an empty text or list means nothing was.
        EXPECT_EQ(PictureChecks::Blank(image), QString());
        EXPECT_EQ(PictureChecks::CutOffHeaders(&AForm), QStringList());
        EXPECT_EQ(PictureChecks::HalfEmptyGrids(&AForm), QStringList());
        EXPECT_EQ(PictureChecks::CutOffTexts(&AForm), QStringList());
        EXPECT_EQ(PictureChecks::IdentifierCaptions(&AForm), QStringList());
        const QList<QTableView*> grids = AForm.findChildren<QTableView*>();
        // Each of these windows has exactly one grid; the row count below would otherwise be taken
        // from an arbitrary one.
        ASSERT_EQ(grids.size(), 1);
        EXPECT_EQ(grids.first()->model()->rowCount(), ARows);
    };

    // In copy mode with a typed price, so the change mark shows.
    auto courses = CourseForm(true);
    ASSERT_TRUE(courses->dsCustomerEvents()->setData(Cell(*courses, "First aid", "ProductPrice"), QStringLiteral("120"),
                                                     Qt::EditRole));
    // The same size as in the test of the buttons.
    courses->resize(820, 220);
    picture(*courses, "TCustomerEventsForm", 2);

    auto* roles = new TCustomerInstructorRoleXX(kCustomer, 8);
    roles->RefreshData();
    TCustomerInstructorRoleForm roleForm;
    roleForm.SetXX(roles);
    // One row, as this test adds no second role and Belayer is the course's only one.
    picture(roleForm, "TCustomerInstructorRoleForm", 1);
    // The controller got just the course number, so the name in the title has been looked up.
    EXPECT_TRUE(roleForm.lblTitle->TitleCaption().endsWith(QLatin1String("Climbing")));

    auto* certificates = new TCustomerPrintedCertificatesXX(kCustomer, 8, QStringLiteral("Climbing"));
    certificates->RefreshData();
    TCustomerPrintedCertificatesForm certificateForm(nullptr, ppMarketing);
    certificateForm.SetXX(certificates);
    // The three certificates of SetUp, none of them deleted in this test.
    picture(certificateForm, "TCustomerPrintedCertificatesForm", 3);
}

} // namespace vendrix
