// A new table booking starts without a guest's last name, whichever table or
// tables it is made for: the booking cannot be saved until somebody types the
// name, and then the name typed is the one stored. (A table number in the name's
// place would pass the name check and be stored as the guest's name.)

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "restaurant/TableBookXX.h"
#include "session/LeaseTables.h"

namespace vendrix {

namespace {

class TableBookingNew : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        CreateLeaseTables({QStringLiteral("LockedReservations")});
        AddHall(312, 12, 3, 1, 0);
        AddHall(399, 1204, 3, 1, 0);
        // The register holds guests and a company of the hotel beside it.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES"
                " (60, 1, 1, 'Nilsen'), (61, 1, 1, 'Berg'), (62, 2, 1, 'Nordlys AS')");
    }

    std::unique_ptr<TTableBookXX> New(int AReference, int ATable, int AScreen, const QString& ATables)
    {
        auto b = std::make_unique<TTableBookXX>();
        b->Today = [] { return QDate(2026, 3, 1); };
        b->Referencenumber = AReference;
        b->HotelNumber = 1;
        b->FormState = rInsert;
        b->SetReservationStatus(rsTentative);
        b->TableTypeNumber = 3;
        b->TableNumber = ATable;
        b->ScrTableNumber = AScreen;
        b->TableNumbers = ATables;
        b->StartDate = QDate(2026, 3, 1);
        b->Create();
        b->Open();
        return b;
    }

    QStringList StoredNames(int AReference)
    {
        return Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationAddress A INNER JOIN ReservationAddressXTab X"
                                    " ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = %1")
                         .arg(AReference));
    }

    TMessageRecorder Prompter;
};

} // namespace

TEST_F(TableBookingNew, ANewBookingHasNoLastNameUntilOneIsTyped)
{
    const struct {
        const char* Case;
        int Table;
        int Screen;
        const char* Tables;
        QStringList Rows; // the tables' numbers in the rows
    } cases[] = {
        {"table 2", 302, 2, "", {"2"}},
        {"table 12", 312, 12, "", {"12"}},
        {"table 1204", 399, 1204, "", {"1204"}},
        {"table 1 with its chair", 304, 1, "", {"1"}},
    };
    int reference = 2100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ++reference;
        std::unique_ptr<TTableBookXX> b = New(reference, c.Table, c.Screen, QLatin1String(c.Tables));
        EXPECT_TRUE(b->LastName.isEmpty()) << b->LastName.toStdString();
        QStringList rows;
        for (int row = 1; !b->Rows.Cell(TTableRows::colNumber, row).trimmed().isEmpty(); ++row)
            rows << b->Rows.Cell(TTableRows::colNumber, row).trimmed();
        EXPECT_EQ(rows, c.Rows);

        Prompter.Messages.clear();
        TTableBookXX::TFocus focus = TTableBookXX::fcNone;
        EXPECT_FALSE(b->ValidateInput(focus));
        EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Please enter a lastname")});
        EXPECT_EQ(focus, TTableBookXX::fcLastName);
        EXPECT_FALSE(b->Save());
        EXPECT_EQ(StoredNames(reference), QStringList());

        b->LastName = QStringLiteral("Jensen");
        ASSERT_TRUE(b->Save()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(StoredNames(reference), QStringList{QStringLiteral("Jensen")});
        b->Close();
    }
}

} // namespace vendrix
