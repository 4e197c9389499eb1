// Product certificates issued to reservation guests: issuing, issuing again,
// expiry, removal, the count of printed certificates and the lists that join the
// certificates with their print templates.

#include "data/PoolFixture.h"
#include "documents/ReservationTemplateProductXtabFX.h"
#include "schema/DatabaseSchema.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace vendrix {

namespace {

// Checks, against a database, the rows that tie a template product to a reservation guest. SetUp
// creates the tables, two print templates and three product links, the last of them pointing at a
// template number that no row has. The tests write through TReservationTemplateProductXtabFX
// inside a unit of work and read back through its static look-ups or an opened selection. A
// certificate takes two steps in a fixed order: Issue makes the guest's row, then Certificate adds
// a certificate and ties it to that row.
class TemplateProducts : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("TemplateProducts.SetUp"));
        // The tables are committed before any row goes in, because the inserts below run through
        // db, which is not given this unit's state.
        TDatabaseSchema::CreateTables(
            work.State(), {"Templates", "TemplateProductXtab", "ProductCertificate", "ReservationTemplateProductXtab"});
        work.Commit();
        db.Exec("INSERT INTO Templates (Name, TemplateGroup) VALUES ('Spa voucher', 6), ('Dinner voucher', 6)");
        // The insert names no template numbers, so they are read back by name instead of being
        // assumed.
        const int spaTemplate = Scalar("SELECT TemplateNumber FROM Templates WHERE Name = 'Spa voucher'");
        const int dinnerTemplate = Scalar("SELECT TemplateNumber FROM Templates WHERE Name = 'Dinner voucher'");
        spa = Link(10, spaTemplate);
        dinner = Link(11, dinnerTemplate);
        orphan = Link(12, 99999); // its print template is gone
    }

    // Gives the key of the link row, which is what the class under test takes, not the product or
    // template number.
    int Link(int AProduct, int APrintTemplate)
    {
        db.Exec(QStringLiteral("INSERT INTO TemplateProductXtab (FK_ProductNumber, FK_PrintTemplateNumber)"
                               " VALUES (%1, %2)")
                    .arg(AProduct)
                    .arg(APrintTemplate));
        // Finds the new row by product number alone, so a product may be linked only once; SetUp
        // uses 10, 11 and 12.
        return Scalar(QStringLiteral("SELECT PK_TemplateProductXtabId FROM TemplateProductXtab"
                                     " WHERE FK_ProductNumber = %1")
                          .arg(AProduct));
    }

    // A certificate row of the link, printed or not, tied to the guest's issued link.
    int Certificate(int ALink, bool APrinted, int AReference, int AGuest)
    {
        // The first arg call fills both places of %1: link 1 and reference 1000 give the number
        // 'C1-1000', the form the guest list is compared with below.
        db.Exec(QStringLiteral("INSERT INTO ProductCertificate (FK_TemplateProductXtabId, CertificateNumber,"
                               " IsProductCertificatePrinted) VALUES (%1, 'C%1-%2', %3)")
                    .arg(ALink)
                    .arg(AReference)
                    .arg(APrinted ? 1 : 0));
        // Takes the highest key for the row just inserted, which holds as long as keys rise and
        // nothing else inserts in between.
        const int id = Scalar(QStringLiteral("SELECT MAX(PK_ProductCertificateId) FROM ProductCertificate"));
        // Matches link, reference and guest together. Without an earlier Issue for the same three
        // values this updates no row, and the certificate stays tied to no guest.
        db.Exec(QStringLiteral("UPDATE ReservationTemplateProductXtab SET FK_ProductCertificateId = %1"
                               " WHERE FK_TemplateProductXtabId = %2 AND ReferenceNumber = %3 AND GuestNumber = %4")
                    .arg(id)
                    .arg(ALink)
                    .arg(AReference)
                    .arg(AGuest));
        return id;
    }

    // Commits on each call, so a second Issue for the same key meets a stored row. Two calls
    // within one unit are a separate case, written out in the first test.
    static void Issue(int ALink, int AReference, int AGuest, const QDateTime& AExpiry)
    {
        TXStateGuard work(QStringLiteral("TemplateProducts.Issue"));
        TReservationTemplateProductXtabFX::Add(work.State(), ALink, AReference, AGuest, AExpiry);
        work.Commit();
    }

    // Counts the whole table, so an expected number includes the rows from earlier steps of the
    // same test.
    int Rows() { return Scalar("SELECT COUNT(*) FROM ReservationTemplateProductXtab"); }

    // The two dates differ in time as well as day, so a comparison with july also fails if the
    // 12:00 is lost in storage.
    const QDateTime june{QDate(2027, 6, 30), QTime(0, 0)};
    const QDateTime july{QDate(2027, 7, 31), QTime(12, 0)};
    // Link keys, not product numbers; 0 until SetUp has run.
    int spa = 0;
    int dinner = 0;
    int orphan = 0;
};

// The key is link, reference and guest together, and the expiry is a value of that row, so issuing
// again overwrites it.
TEST_F(TemplateProducts, IssuingAgainChangesTheExpiryOfTheOneRow)
{
    Issue(spa, 1000, 1, june);
    EXPECT_TRUE(TReservationTemplateProductXtabFX::Exists(spa, 1000, 1));
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetExpiryDateFXx(spa, 1000, 1), june);
    Issue(spa, 1000, 1, july);
    EXPECT_EQ(Rows(), 1) << "updated, not duplicated";
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetExpiryDateFXx(spa, 1000, 1), july);

    // Each part of the key makes another row.
    Issue(spa, 1000, 2, june);
    // With the line above, each of these three calls changes exactly one part of the key, so one
    // row grows to 1 + 3 = 4.
    Issue(dinner, 1000, 1, june);
    Issue(spa, 1001, 1, june);
    EXPECT_EQ(Rows(), 4);
    // The three issues with june must not touch the first row's july.
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetExpiryDateFXx(spa, 1000, 1), july);
    // Dinner, reference 1000 and guest 2 each occur in some row, but never together, so a look-up
    // that ignores one part of the key would wrongly find a row.
    EXPECT_FALSE(TReservationTemplateProductXtabFX::Exists(dinner, 1000, 2));
    EXPECT_FALSE(TReservationTemplateProductXtabFX::GetExpiryDateFXx(dinner, 1000, 2).isValid()) << "none: no date";

    // Within one unit, the second issue sees the first, not yet committed.
    {
        TXStateGuard work(QStringLiteral("TemplateProducts.Twice"));
        TReservationTemplateProductXtabFX::Add(work.State(), dinner, 1002, 0, june);
        TReservationTemplateProductXtabFX::Add(work.State(), dinner, 1002, 0, july);
        work.Commit();
    }
    // Counts only reference 1002, since the four earlier rows are still in the table.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationTemplateProductXtab WHERE ReferenceNumber = 1002"), 1);
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetExpiryDateFXx(dinner, 1002, 0), july);

    // A rolled-back issue leaves nothing.
    {
        TXStateGuard work(QStringLiteral("TemplateProducts.Undone"));
        TReservationTemplateProductXtabFX::Add(work.State(), spa, 1003, 0, june);
        work.Rollback();
    }
    EXPECT_FALSE(TReservationTemplateProductXtabFX::Exists(spa, 1003, 0));
}

// Starts from four rows: the single removal leaves 3, and removing all of guest 1 in reservation
// 1000 leaves 2.
TEST_F(TemplateProducts, RemovingTakesTheOneLinkOrAllOfTheGuest)
{
    Issue(spa, 1000, 1, june);
    Issue(dinner, 1000, 1, june);
    Issue(spa, 1000, 2, june);
    Issue(dinner, 1001, 1, june);
    {
        TXStateGuard work(QStringLiteral("TemplateProducts.Remove"));
        TReservationTemplateProductXtabFX::Remove(work.State(), spa, 1000, 1);
        // The orphan link exists as a product link but was not issued here, so the call must
        // neither fail nor take another row.
        TReservationTemplateProductXtabFX::Remove(work.State(), orphan, 1000, 1); // none: nothing happens
        work.Commit();
    }
    EXPECT_FALSE(TReservationTemplateProductXtabFX::Exists(spa, 1000, 1));
    EXPECT_TRUE(TReservationTemplateProductXtabFX::Exists(dinner, 1000, 1));
    EXPECT_EQ(Rows(), 3);
    {
        TXStateGuard work(QStringLiteral("TemplateProducts.RemoveAll"));
        // Names no link: reference and guest alone decide, and both must match for a row to go.
        TReservationTemplateProductXtabFX::RemoveAll(work.State(), 1000, 1);
        work.Commit();
    }
    EXPECT_FALSE(TReservationTemplateProductXtabFX::Exists(dinner, 1000, 1));
    EXPECT_TRUE(TReservationTemplateProductXtabFX::Exists(spa, 1000, 2)) << "another guest of the reservation";
    EXPECT_TRUE(TReservationTemplateProductXtabFX::Exists(dinner, 1001, 1)) << "another reservation";
    EXPECT_EQ(Rows(), 2);
}

// The four issues below cover the combinations that matter: printed, unprinted, without a template
// and without a certificate.
TEST_F(TemplateProducts, OnlyPrintedCertificatesCountAndTheListsJoinTheirTemplates)
{
    Issue(spa, 1000, 1, june);    // printed
    Issue(dinner, 1000, 1, june); // not printed
    Issue(orphan, 1000, 1, june); // printed, but its print template is gone
    Issue(spa, 1000, 2, july);    // no certificate row
    Certificate(spa, true, 1000, 1);
    Certificate(dinner, false, 1000, 1);
    Certificate(orphan, true, 1000, 1);
    // Opened after the helpers have committed their rows; it only reads, so there is no commit.
    TXStateGuard work(QStringLiteral("TemplateProducts.Count"));
    // Spa and orphan make 2. The count does not need the print template, unlike the lists below,
    // which drop the orphan.
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetNumberOfPrintedCertificates(work.State(), 1000, 1), 2);
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetNumberOfPrintedCertificates(work.State(), 1000, 2), 0);
    // The count can also be asked without a unit of work and must agree.
    EXPECT_EQ(TReservationTemplateProductXtabFX::GetNumberOfPrintedCertificates(nullptr, 1000, 1), 2);

    using TRow = std::tuple<int, int, QString, int>; // reference, guest, print template, printed
    TReservationTemplateProductXtabFX all;
    all.SelectForCertificatePrinted();
    all.Open();
    std::vector<TRow> rows;
    for (all.First(); !all.Eof(); all.Next())
        rows.emplace_back(all.Properties().ReferenceNumber(), all.Properties().GuestNumber(),
                          all.FieldByName(QStringLiteral("Name")).toString(),
                          all.FieldByName(QStringLiteral("IsProductCertificatePrinted")).toInt());
    // Sorted so that the check does not depend on row order; tuples compare by reference, guest,
    // then name, which puts Dinner before Spa.
    std::sort(rows.begin(), rows.end());
    // Four issued rows give three: the orphan is dropped, and guest 2 stays although the printed
    // field has no certificate to come from.
    EXPECT_EQ(rows, (std::vector<TRow>{{1000, 1, QStringLiteral("Dinner voucher"), 0},
                                       {1000, 1, QStringLiteral("Spa voucher"), 1},
                                       {1000, 2, QStringLiteral("Spa voucher"), 0}}))
        << "no certificate row: not printed; no print template: left out";

    TReservationTemplateProductXtabFX guest;
    guest.SelectForRefGuestCertificatesPrinted(1000, 1);
    guest.Open();
    std::set<QString> names;
    for (guest.First(); !guest.Eof(); guest.Next())
        names.insert(guest.FieldByName(QStringLiteral("CertificateNumber")).toString() + QLatin1Char(' ')
                     + guest.FieldByName(QStringLiteral("Name")).toString());
    // The unprinted dinner certificate is listed too, so despite its name this selection does not
    // filter on the printed flag.
    EXPECT_EQ(names, (std::set<QString>{QStringLiteral("C%1-1000 Spa voucher").arg(spa),
                                        QStringLiteral("C%1-1000 Dinner voucher").arg(dinner)}));

    // Lists what was issued, whether or not a certificate exists: guest 2 has none and still gives
    // one row.
    TReservationTemplateProductXtabFX issued;
    issued.SelectRefGuest(1000, 2);
    issued.Open();
    // Stops here if the count is wrong, so the fields below are not read from a missing row.
    ASSERT_EQ(issued.RecordCount(), 1);
    EXPECT_EQ(issued.Properties().FK_TemplateProductXtabId(), spa);
    EXPECT_EQ(issued.Properties().CertificateExpiryDate(), july);
}

} // namespace

} // namespace vendrix
