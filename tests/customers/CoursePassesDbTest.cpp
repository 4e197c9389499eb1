// Course passes and certificates on a database made by the schema code: a pass
// written once and updated, a removed pass, printed certificates, removing a
// certificate with its document (all or nothing) and the certificates to mail.

#include "CustomerDbFixture.h"
#include "customers/courses/CoursePassesFX.h"
#include "support/TestDatabase.h"

namespace vendrix {

namespace {

// Follows a course pass from its first record to its certificates, their documents and the list of
// certificates to mail. Pass goes through the tested Add and commits; Certificate and Document
// write their rows directly, including the link rows that tie a certificate to its pass and a
// document to its customer. The numbers they return connect the pieces, so a pass has to exist
// before its certificate and a document before the certificate that refers to it. Removal is
// judged by counting rows in all four tables involved, before and after.
class CoursePassesDb : public TCustomerDbTest {
protected:
    // Returns the number Add gives for the record, whether it was inserted or updated. The commit
    // makes the record visible to the direct statements that follow.
    int Pass(int ACustomer, int AProduct)
    {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Pass"));
        const int id = TCustomerProductPassedFX::Add(work.State(), ACustomer, AProduct, true);
        work.Commit();
        return id;
    }
    // A certificate of the pass; ADocument 0 for none.
    int Certificate(int APass, bool APrinted, bool AMailed = false, int ADocument = 0)
    {
        // The document number is filled in as plain SQL text, so 0 becomes a real NULL. The
        // template link is 1 for each certificate, which need not exist; a test that reads the
        // template name has to set it afterwards.
        db.Exec(QStringLiteral("INSERT INTO ProductCertificate (CertificateNumber, FK_CertificateAttachmentID,"
                               " FK_TemplateProductXtabId, IsProductCertificatePrinted, IsProductCertificateMailed)"
                               " VALUES ('C-%1', %2, 1, %3, %4)")
                    .arg(++FCertificates)
                    .arg(ADocument > 0 ? QString::number(ADocument) : QStringLiteral("NULL"))
                    .arg(APrinted ? 1 : 0)
                    .arg(AMailed ? 1 : 0));
        const int id = Scalar("SELECT MAX(PK_ProductCertificateId) FROM ProductCertificate");
        // A certificate has no customer or product of its own here. It gets them through this link
        // to the pass.
        db.Exec(QStringLiteral("INSERT INTO CustomerProductPassedProductCertificateXtab (FK_CustomerProductPassedID,"
                               " FK_ProductCertificateID) VALUES (%1, %2)")
                    .arg(APass)
                    .arg(id));
        return id;
    }
    int Document(int ACustomer)
    {
        TSqlParams params;
        // The time stamp is bound as a parameter, which leaves its format to the database driver.
        params.Set(QStringLiteral("d"), QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        db.Exec(QStringLiteral("INSERT INTO Attachment (Name, DateStamp, FileGroup) VALUES ('cert.pdf', :d, 1)"),
                params);
        const int id = Scalar("SELECT MAX(AttachmentNumber) FROM Attachment");
        // Makes the document the customer's. This row is one of the four that removing a
        // certificate must take along.
        db.Exec(QStringLiteral("INSERT INTO CustomerAttachmentXTab (AttachmentNumber, CustomerNumber) VALUES (%1, %2)")
                    .arg(id)
                    .arg(ACustomer));
        return id;
    }
    // Raised before use, so the first certificate of a test is "C-1". Each test has a fixture
    // object of its own and starts again from 0.
    int FCertificates = 0;
};

} // namespace

TEST_F(CoursePassesDb, AddInsertsOnceThenUpdatesTheFirstRecordAndKeepsItsNumber)
{
    const int first = Pass(1, 7);
    ASSERT_GT(first, 0);
    // Rows is the total after the step. The pair of customer and product decides between update
    // and insert, so a change of either one gives a new record.
    struct Step {
        int Customer;
        int Product;
        bool Passed;
        bool SameAsFirst;
        int Rows;
    } steps[] = {
        {1, 7, false, true, 1}, // updated, not added
        {1, 7, true, true, 1},
        {1, 8, true, false, 2}, // another product: a record of its own
        {2, 7, true, false, 3},
    };
    for (const Step& s : steps) {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Add"));
        const int id = TCustomerProductPassedFX::Add(work.State(), s.Customer, s.Product, s.Passed);
        // Passes the open state, so the record must be found before it is committed.
        EXPECT_TRUE(TCustomerProductPassedFX::Exists(s.Customer, s.Product, work.State()));
        work.Commit();
        EXPECT_EQ(id == first, s.SameAsFirst) << s.Customer << "/" << s.Product;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed"), s.Rows);
        EXPECT_EQ(TCustomerProductPassedFX::IsProductPassed(nullptr, s.Customer, s.Product), s.Passed);
        // The date is valid after the first step too, although that one stores "not passed". Add
        // leaves a date in both cases, unlike RemoveCustomerIsPassed, which clears it.
        EXPECT_TRUE(TCustomerProductPassedFX::GetProductPassedDate(nullptr, s.Customer, s.Product).isValid());
    }
    // A second record stored for the pair: the first one is updated, no third comes.
    db.Exec(
        "INSERT INTO CustomerProductPassed (FK_CustomerNumber, FK_ProductNumber, IsProductPassed) VALUES (1, 7, 0)");
    TXStateGuard work(QStringLiteral("CoursePassesDb.Add"));
    // Two records now fit customer 1 and product 7. Add must return the number of the older one,
    // and the count below stays at 2.
    EXPECT_EQ(TCustomerProductPassedFX::Add(work.State(), 1, 7, true), first);
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed WHERE FK_CustomerNumber = 1 AND FK_ProductNumber = 7"),
              2);
    EXPECT_FALSE(TCustomerProductPassedFX::Exists(3, 7));
}

TEST_F(CoursePassesDb, ARemovedPassKeepsItsRecordNotPassedWithoutADate)
{
    Pass(1, 7);
    Pass(1, 8);
    // The steps build on each other, and the three flags give the state after each one. AnyPassed
    // stays true as long as one of the two products is passed.
    struct Step {
        const char* What;
        std::function<void(TDbState*)> Do;
        bool Passed7;
        bool Passed8;
        bool AnyPassed;
    } steps[] = {
        {"remove 7", [](TDbState* s) { TCustomerProductPassedFX::RemoveCustomerIsPassed(s, 1, 7); }, false, true, true},
        {"remove 8", [](TDbState* s) { TCustomerProductPassedFX::RemoveCustomerIsPassed(s, 1, 8); }, false, false,
         false},
        {"remove a pass never set", [](TDbState* s) { TCustomerProductPassedFX::RemoveCustomerIsPassed(s, 1, 9); },
         false, false, false},
        {"set 8 again", [](TDbState* s) { TCustomerProductPassedFX::SetCustomerProductPassed(s, 1, 8); }, false, true,
         true},
    };
    for (const Step& s : steps) {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Remove"));
        s.Do(work.State());
        work.Commit();
        // Removing a pass changes its record and does not delete it. Removing one for product 9,
        // which has no record, must not create one either, so the count is 2 throughout.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed"), 2) << s.What;
        EXPECT_EQ(TCustomerProductPassedFX::IsProductPassed(nullptr, 1, 7), s.Passed7) << s.What;
        EXPECT_EQ(TCustomerProductPassedFX::IsProductPassed(nullptr, 1, 8), s.Passed8) << s.What;
        // The date comes and goes with the flag: a product that is not passed has no valid date.
        EXPECT_EQ(TCustomerProductPassedFX::GetProductPassedDate(nullptr, 1, 7).isValid(), s.Passed7) << s.What;
        EXPECT_EQ(TCustomerProductPassedFX::GetProductPassedDate(nullptr, 1, 8).isValid(), s.Passed8) << s.What;
        EXPECT_EQ(TCustomerProductPassedFX::Passed(1), s.AnyPassed) << s.What;
    }
    // With no record at all the date is invalid as well, so the date alone does not tell a removed
    // pass from one that was never set.
    EXPECT_FALSE(TCustomerProductPassedFX::GetProductPassedDate(nullptr, 1, 9).isValid());
}

TEST_F(CoursePassesDb, OnlyPrintedCertificatesAreCounted)
{
    const int seven = Pass(1, 7);
    const int eight = Pass(1, 8);
    // Two of the three certificates for product 7 are printed, so the expected count of 2 differs
    // from both "all" and "at least one".
    Certificate(seven, true);
    Certificate(seven, false);
    Certificate(seven, true);
    Certificate(eight, false);
    // Zero is expected for three different reasons: a pass whose certificate is not printed, no
    // pass for the product, and a customer with no passes.
    struct Case {
        int Customer;
        int Product;
        int Printed;
    } cases[] = {{1, 7, 2}, {1, 8, 0}, {1, 9, 0}, {2, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Product);
        EXPECT_EQ(
            TCustomerProductPassedProductCertificateXtabFX::CustomerNbrOfCertificatesPrinted(c.Customer, c.Product),
            c.Printed);
        EXPECT_EQ(TCustomerProductPassedProductCertificateXtabFX::IsOneOrMoreProductCertificatesPrinted(
                      nullptr, c.Customer, c.Product),
                  c.Printed > 0);
        // The pass class answers the same question as the link class and must agree with the
        // count.
        EXPECT_EQ(TCustomerProductPassedFX::IsProductCertificatePrinted(nullptr, c.Customer, c.Product), c.Printed > 0);
    }
}

TEST_F(CoursePassesDb, RemovingACertificateTakesItsLinkAndDocumentAlongOrNothing)
{
    db.Exec("INSERT INTO Templates (Name) VALUES ('Diploma')");
    const int tpl = Scalar("SELECT MAX(TemplateNumber) FROM Templates");
    // The template name is found in two steps, from the certificate to this link row and from
    // there to the template.
    db.Exec(QStringLiteral("INSERT INTO TemplateProductXtab (FK_PrintTemplateNumber, FK_ProductNumber) VALUES (%1, 7)")
                .arg(tpl));
    const int pass = Pass(1, 7);
    const int document = Document(1);
    const int certificate = Certificate(pass, true, false, document);
    // Replaces the fixed link 1 that Certificate wrote. There is no WHERE because the table holds
    // only this one certificate.
    db.Exec(QStringLiteral("UPDATE ProductCertificate SET FK_TemplateProductXtabId = %1")
                .arg(Scalar("SELECT MAX(PK_TemplateProductXtabId) FROM TemplateProductXtab")));
    EXPECT_EQ(TProductCertificateFX::GetProductCertificateAttachmentID(nullptr, certificate), document);
    EXPECT_EQ(TProductCertificateFX::GetProductCertificateTemplateName(nullptr, certificate),
              QStringLiteral("Diploma"));
    {
        TCustomerProductPassedProductCertificateXtabFX list;
        // The product comes first here and the customer second, the reverse of the order used by
        // Add and Exists.
        list.SelectForCustomerCertificates(7, 1);
        list.Open();
        ASSERT_EQ(list.RecordCount(), 1);
        EXPECT_EQ(list.GetAsString(QStringLiteral("Name")), QStringLiteral("Diploma"));
        EXPECT_EQ(list.GetAsString(QStringLiteral("CertificateNumber")), QStringLiteral("C-1"));
    }
    // Counts certificates, links to passes, links to customers and documents, in this order. A
    // removal has to change all four together or none.
    const auto counts = [&] {
        return QList<int>{Scalar("SELECT COUNT(*) FROM ProductCertificate"),
                          Scalar("SELECT COUNT(*) FROM CustomerProductPassedProductCertificateXtab"),
                          Scalar("SELECT COUNT(*) FROM CustomerAttachmentXTab"),
                          Scalar("SELECT COUNT(*) FROM Attachment")};
    };
    const QList<int> all{1, 1, 1, 1};

    {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Remove"));
        // For a customer who does not own the certificate the answer is false, not an exception.
        // The commit that follows shows that nothing was deleted on the way.
        EXPECT_FALSE(TProductCertificateMX::RemoveCertificateFromCustomer(work.State(), certificate, 2))
            << "another customer's certificate";
        work.Commit();
    }
    EXPECT_EQ(counts(), all);

    // The document cannot be deleted: the whole removal fails and the caller's
    // roll-back keeps all four.
    if (TTestDatabase::UsePostgres()) {
        // PostgreSQL needs a function for the trigger to call. The exception it raises makes the
        // delete on Attachment fail.
        db.Exec("CREATE FUNCTION keep_attachment() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kept'; END $$"
                " LANGUAGE plpgsql");
        db.Exec("CREATE TRIGGER keep_attachment BEFORE DELETE ON Attachment FOR EACH ROW EXECUTE FUNCTION"
                " keep_attachment()");
    } else {
        // In SQLite, ABORT undoes only the failing statement and leaves the transaction open.
        // Deletes made earlier in the removal would survive a commit, so it is the roll-back that
        // restores them.
        db.Exec("CREATE TRIGGER keep_attachment BEFORE DELETE ON Attachment BEGIN SELECT RAISE(ABORT, 'kept'); END");
    }
    {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Remove"));
        // The error has to reach the caller. If it were swallowed, the caller would not know that
        // it must roll back.
        EXPECT_ANY_THROW(TProductCertificateMX::RemoveCertificateFromCustomer(work.State(), certificate, 1));
        work.Rollback();
    }
    EXPECT_EQ(counts(), all);
    // PostgreSQL wants the table named when a trigger is dropped, SQLite does not accept it. The
    // trigger must be gone before the removal that is meant to succeed.
    db.Exec("DROP TRIGGER keep_attachment" + QString(TTestDatabase::UsePostgres() ? " ON Attachment" : ""));

    {
        TXStateGuard work(QStringLiteral("CoursePassesDb.Remove"));
        // The same call as the one that failed, now without the trigger, so the earlier failure
        // left everything in a state that can still be removed.
        EXPECT_TRUE(TProductCertificateMX::RemoveCertificateFromCustomer(work.State(), certificate, 1));
        work.Commit();
    }
    EXPECT_EQ(counts(), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerProductPassed"), 1) << "the pass stays";
}

TEST_F(CoursePassesDb, TheMailingListsPassedUnmailedCertificatesWithADocumentAndTheCompanysMailRuleFirst)
{
    db.Exec(
        "INSERT INTO Customer (CustomerNumber, FIRSTNAME, LASTNAME, CustomerTypeNumber) VALUES (21, 'Ann', 'Berg', 1)");
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (22, 'Firm', 2)");
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (21, 'ann@x.dk', 6)");
    // Ann has two addresses, and the one of type 6 is expected in the list. This one, of type 0,
    // must be passed over and must not double the row.
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (21, 'plain@x.dk', 0)");
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (22, 'firm@x.dk', 6)");
    // Customer 23 has no row in Customer, only this address. It is reached through the contact
    // person number on the company's reservation address.
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (23, 'boss@x.dk', 6)");
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted, DayProduct, FixedPrice,"
            " PriceOverWrite) VALUES (7, 'First aid', 'Two days', 0, 0, 0, 0)");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (100, 1, 1)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate)"
            " VALUES (100, 1, '20260301', '20260303')");
    // The course must be marked as passed on the reservation too. The end of the test clears this
    // flag to show that it counts.
    db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
            " IsProductPassed) VALUES (100, 1, 1, 1)");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (10, 1, 'Ann', "
            "'Berg')");
    // LINK ties the address to the company's customer record 22, from which its mail address and
    // mail rule are taken.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, LINK, ContactpersonCustomerNumber)"
            " VALUES (11, 2, 'Firm', 22, 23)");
    db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
            " VALUES (100, 1, 1, 10)");
    // The company's address is stored under guest number 0 and Ann's under guest 1, so the list
    // has to combine two levels of the same reservation.
    db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
            " VALUES (100, 0, 2, 11)");
    const int pass = Pass(21, 7);
    // The three certificates are alike except for one point each: the second has been mailed and
    // the third has no document. Only the first may be listed. Documents 50 and 51 are mere
    // numbers without rows in Attachment.
    const int listed = Certificate(pass, true, false, 50);
    const int mailed = Certificate(pass, true, true, 51);
    const int noDocument = Certificate(pass, true, false, 0);
    int template_ = 0;
    // Links each certificate to the same guest with a template number of its own, 1 to 3.
    for (int certificate : {listed, mailed, noDocument})
        db.Exec(QStringLiteral("INSERT INTO ReservationTemplateProductXtab (ReferenceNumber, GuestNumber,"
                               " FK_TemplateProductXtabId, FK_ProductCertificateId) VALUES (100, 1, %1, %2)")
                    .arg(++template_)
                    .arg(certificate));

    // The rules are SQL text, so NULL can be written as well as a number. The company's rule wins
    // if it has one, 0 counts as none, and 2 is the result when neither the company nor the
    // customer has a rule.
    struct Case {
        const char* Why;
        const char* CompanyRule;
        const char* CustomerRule;
        int MailRule;
    } cases[] = {
        {"the company's rule", "4", "3", 4},
        {"the company has none: the customer's", "0", "3", 3},
        {"neither has one", "NULL", "NULL", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Customer SET MailRule = %1 WHERE CustomerNumber = 22").arg(c.CompanyRule));
        db.Exec(QStringLiteral("UPDATE Customer SET MailRule = %1 WHERE CustomerNumber = 21").arg(c.CustomerRule));
        TCustomerProductPassedFX q;
        q.SelectForAutoMail();
        q.Open();
        // Stops the test if the row is missing or doubled, since the field checks below need
        // exactly this one row.
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.GetAsInteger(QStringLiteral("PK_ProductCertificateId")), listed);
        EXPECT_EQ(q.GetAsInteger(QStringLiteral("MailRule")), c.MailRule);
        EXPECT_EQ(q.GetAsString(QStringLiteral("MailAddress")), QStringLiteral("ann@x.dk"));
        EXPECT_EQ(q.GetAsString(QStringLiteral("CompMailAddress")), QStringLiteral("firm@x.dk"));
        EXPECT_EQ(q.GetAsString(QStringLiteral("ContactMailAddress")), QStringLiteral("boss@x.dk"));
        EXPECT_EQ(q.GetAsString(QStringLiteral("FullName")), QStringLiteral("Ann Berg"));
        EXPECT_EQ(q.GetAsInteger(QStringLiteral("CompCustomerNumber")), 22);
        EXPECT_EQ(q.GetAsInteger(QStringLiteral("FK_CertificateAttachmentID")), 50);
        EXPECT_EQ(q.GetAsString(QStringLiteral("ProductName")), QStringLiteral("First aid"));
        EXPECT_EQ(q.GetAsInteger(QStringLiteral("HotelNumber")), 1);
    }
    // The pass of customer 21 is still stored as passed. Clearing the flag on the reservation
    // alone is enough to empty the list.
    db.Exec("UPDATE ReservationMeetingXTab SET IsProductPassed = 0");
    TCustomerProductPassedFX q;
    q.SelectForAutoMail();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0) << "a course not passed mails nothing";
}

} // namespace vendrix
