// What the folio manager tells of a folio's addresses: the address kinds offered
// for new folios with their names, existing folios and split bill, and whether an
// address may get an e-invoice.

#include "FolioManagerFixture.h"

namespace vendrix {

namespace {

// The tests change reservation, address and customer rows, then compare what TFolioMX answers
// about address kinds and e-invoice addresses with literal expectations. Two of them open a
// manager for a folio item, while the table of e-invoice cases calls the static ValidateEANClass.
// The order of steps matters: rows and settings are written before the call that reads them, and a
// manager keeps its first e-invoice answer even when the row changes later.
class FolioManagerAddress : public TFolioManagerTest {};

TEST_F(FolioManagerAddress, TheAddressKindsNameTheGuestsAndTheHeadsAddresses)
{
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
            " (503, 2, '', 'Firm')");
    // The link names guest 0, so Firm must show up in the head's list and leave the Company row of
    // guest 1 blank.
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (503, 2, 0, 5)");
    // The plain pass has to run first, because the split bill written in the second pass stays on
    // the reservation.
    for (bool split : {false, true}) {
        if (split) {
            db.Exec("INSERT INTO SplitBill (Name, SortNumber, MarkAsDeleted) VALUES ('Firm pays', 1, 0)");
            // The highest SplitBillNumber picks up the row just inserted, so the test need not
            // assume its key.
            db.Exec("UPDATE Reservations SET SPLITBILL = (SELECT MAX(SplitBillNumber) FROM SplitBill)"
                    " WHERE ReferenceNumber = 5");
        }
        const auto manager = Open(Item(ftRoom, 5, 1, 0));
        int asked = 0;
        // The counter is read only after both lists have been fetched, and two notices are
        // expected in total.
        manager->OnUpdateAddressTypeSets = [&asked](TFolioMX*) { ++asked; };
        TRowSet& guest = manager->GetAddressType();
        EXPECT_EQ(guest.FieldExists(QStringLiteral("Split")), split);
        QStringList rows;
        // Each row is flattened into one string. The Split field is read only in the split pass
        // because it does not exist in the other; an empty full name leaves two spaces, as in "2
        // Company  none".
        for (guest.First(); !guest.Eof(); guest.Next())
            rows << QStringLiteral("%1 %2 %3 %4%5")
                        .arg(guest.FieldByName(QStringLiteral("Type")).toInt())
                        .arg(guest.FieldByName(QStringLiteral("Name")).toString(),
                             guest.FieldByName(QStringLiteral("FullName")).toString())
                        .arg(guest.FieldByName(QStringLiteral("FC")).toBool() ? QStringLiteral("folio")
                                                                               : QStringLiteral("none"))
                        .arg(split && guest.FieldByName(QStringLiteral("Split")).toBool() ? QStringLiteral(" split")
                                                                                           : QString());
        EXPECT_EQ(rows, (QStringList{QStringLiteral("1 Guest Bo Lund folio") + (split ? QStringLiteral(" split") : QString()),
                                     QStringLiteral("2 Company  none"), QStringLiteral("3 Agency  none"),
                                     QStringLiteral("4 Agent  none")}));
        TRowSet& head = manager->GetAddressTypeMain();
        // The head's list lacks both flag columns in either pass, even when the reservation has a
        // split bill.
        EXPECT_FALSE(head.FieldExists(QStringLiteral("FC")));
        EXPECT_FALSE(head.FieldExists(QStringLiteral("Split")));
        QStringList names;
        for (head.First(); !head.Eof(); head.Next())
            names << head.FieldByName(QStringLiteral("FullName")).toString();
        EXPECT_EQ(names, (QStringList{QStringLiteral("Ada Lund"), QStringLiteral("Firm"), QString(), QString()}));
        EXPECT_EQ(asked, 2);
    }
}

TEST_F(FolioManagerAddress, AnEInvoiceAddressNeedsANumberOfItsCountrysLengthAPersonAndAPaymentReference)
{
    // Without customer 1 the updates below would change no row, and the cases would answer for the
    // wrong reason.
    ASSERT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 1")), 1);
    struct Case {
        const char* Why;
        int Country;
        const char* Number;
        const char* HotelNumber;
        const char* Attention;
        const char* OrgNo;
        const char* Debtor;
        bool Bank;
        TResultCodeFolio Code;
    };
    // Some rows lack two things and so pin the order of the checks: eight digits with no debtor
    // number answers the format code, not the missing payment reference. Adding debtor 77 to the
    // otherwise good country 1 row turns rcfUblNoKidOrCreditor into rcfNone.
    const Case cases[] = {
        {"country 0, thirteen digits", 0, "5790000123456", "", "Eva", "", "", true, rcfNone},
        {"country 0 without a bank account", 0, "5790000123456", "", "Eva", "", "", false, rcfUblNoBankAccount},
        {"country 0, twelve digits", 0, "579000012345", "", "Eva", "", "", true, rcfAddressEanFormat},
        {"country 1, eight digits", 1, "12345678", "987654321", "Eva", "", "", true, rcfAddressEanFormat},
        {"country 1, eleven digits are not cut to nine", 1, "00123456789", "987654321", "Eva", "", "", true,
         rcfAddressEanFormat},
        {"country 1 without the hotel's number", 1, "123456789", "", "Eva", "", "", true, rcfAddressEanFormat},
        {"country 1 without an attention person", 1, "123456789", "987654321", "", "", "", true,
         rcfeInvoiceRqAttentionPerson},
        {"country 1 without a payment reference", 1, "123456789", "987654321", "Eva", "", "", true,
         rcfUblNoKidOrCreditor},
        {"country 1 with a debtor number but no bank account", 1, "123456789", "987654321", "Eva", "", "77", false,
         rcfUblNoBankAccount},
        {"country 1 with a debtor number", 1, "123456789", "987654321", "Eva", "", "77", true, rcfNone},
        {"country 2 without a company number", 2, "123456789", "9876543210", "Eva", "", "", true,
         rcfAddressEanFormatPeriod},
        {"country 2 with a company number", 2, "123456789", "9876543210", "Eva", "DK1", "", true, rcfAddressEanFormat},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, c.Country, 0));
        // Both columns are rewritten for each case, so no hotel number or bank account carries
        // over from the one before.
        db.Exec(QStringLiteral("UPDATE Customer SET CompanyForm = '%1', FLAGA = '%2' WHERE CustomerNumber = 1")
                    .arg(QLatin1String(c.HotelNumber), c.Bank ? QStringLiteral("DK12 3456") : QString()));
        // No row expects rcfAccess, so a match proves that the call wrote the code, on success
        // too.
        TResultCodeFolio code = rcfAccess;
        EXPECT_EQ(TFolioMX::ValidateEANClass(code, QLatin1String(c.Number), QLatin1String(c.Attention), 1,
                                             QLatin1String(c.OrgNo), QLatin1String(c.Debtor)),
                  c.Code == rcfNone)
            << c.Why;
        EXPECT_EQ(code, c.Code) << c.Why;
    }
}

TEST_F(FolioManagerAddress, AReceiptByEInvoiceChecksTheFolioAddressOnce)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 0, 0));
    db.Exec("UPDATE Customer SET FLAGA = 'DK12 3456' WHERE CustomerNumber = 1");
    // Ten digits, where country 0 takes thirteen.
    db.Exec("UPDATE ReservationAddress SET CompanyForm = '5790000123', ATTENTIONNAME = 'Eva' WHERE AddressNumber = 40");
    const auto manager = Open(Item(ftInvoice, 0, -1, 4));
    manager->SetOutputDeviceUser(pdEInvoice);
    std::vector<TResultCodeFolio> fired;
    manager->OnStatusCode = [&fired](TFolioMX* ASender) { fired.push_back(ASender->StatusCode()); };
    EXPECT_FALSE(manager->CanMakeReceipt(TCurrency(), true, false));
    EXPECT_EQ(manager->StatusCode(), rcfAddressEanFormat);
    // Mended meanwhile, the answer stays the one worked out for this window.
    db.Exec("UPDATE ReservationAddress SET CompanyForm = '5790000123456' WHERE AddressNumber = 40");
    // The row is valid by now, yet this manager still refuses; the new one opened next reads the
    // mended row and accepts.
    EXPECT_FALSE(manager->ValidateEan());
    EXPECT_TRUE(Open(Item(ftInvoice, 0, -1, 4))->ValidateEan());
    // Two refusals, from CanMakeReceipt and ValidateEan, leave a single entry.
    EXPECT_EQ(fired, (std::vector<TResultCodeFolio>{rcfAddressEanFormat})) << "the same code fires once";
}

} // namespace

} // namespace vendrix
