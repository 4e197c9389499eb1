// The "Charge product" window's logic on the posting call's till: a product by
// name or from the picker, the enabling of "Charge product", the price of the
// day kinds and of packages, the default post-as ware by the bookkeeping kind,
// the hotel choice, an overwritten price, and the posting in one short unit of
// work (a correction keeps a positive price, a failing procedure leaves the
// folio as it was and tells the user), and the reservation's day products
// charged through the procedure PostDays.

#include "ChargeProductFixture.h"

#include "core/OrvantaException.h"
#include "products/PostProductXX.h"
#include "products/ProductFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Each test drives one TPostProductXX against the fixture's database: it types a name, lets the
// object choose the product, changes pieces, persons or price, and posts. SetUp wires the
// callbacks to plain lists, so the tests read what the object told the user, asked the picker and
// reported after a charge, next to the folio's lines. Tests that need to watch or break a stored
// procedure swap its entry in the process-wide registry through Replace. TearDown has to put those
// entries back, because the substitutes hold references to locals of the test that has ended.
class ChargeProduct : public TChargeProductTest {
protected:
    void SetUp() override
    {
        // The products, prices and business date have to be in the tables before the object is
        // built and reset.
        TChargeProductTest::SetUp();
        xx = std::make_unique<TPostProductXX>();
        xx->OnMessage = [this](const QString& AText, bool) { Messages << AText; };
        // The request is recorded and PickerAnswer returned as the chosen product number; 0 acts
        // as a cancelled picker.
        xx->OnPickProduct = [this](const TProductPickRequest& ARequest) {
            Picked << ARequest;
            return PickerAnswer;
        };
        // The first half of the pair is the error flag: false after a charge that went through,
        // true after a failed one.
        xx->onAfterCharge = [this](bool AError, TProductType AKind) { AfterCharge << qMakePair(AError, AKind); };
        xx->SetHotelCustomerNumber(1);
        xx->SetDefaultDate(Day());
        xx->UserIDNumber = 301;
        xx->FolioNumber = 1;
        // Comes after the hotel, date, user and folio are set; OneHotelShowsNoHotelChoice reads
        // Hotels and HotelVisible right after this with no further call.
        xx->ResetForShowing();
    }

    void TearDown() override
    {
        // Atomic is handed back too, otherwise a restored procedure could run under another
        // transaction rule in later tests.
        for (auto& [name, entry] : FKept)
            TStoredProcRegistry::Register(entry.Name, entry.Params, entry.Body, entry.Atomic);
        // The object is released before the base fixture takes the database down.
        xx.reset();
        TChargeProductTest::TearDown();
    }

    // Puts ABody in place of a procedure for the test; the real one comes back.
    void Replace(const QString& AName, std::vector<TProcParam> AParams, TStoredProcFunction ABody)
    {
        // Just the first entry under a name is kept. On a second Replace of the same name Find
        // would return the substitute, and TearDown would then restore that.
        if (const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(AName); entry && !FKept.count(AName))
            FKept[AName] = *entry;
        TStoredProcRegistry::Register(AName, std::move(AParams), std::move(ABody));
    }

    // The price of one day of the grid as the price procedure gives it.
    static TCurrency Period(int AProduct, int ARoomType, int AAdults, const QDate& ARa, const QDate& ARd,
                            const QDate& ACa, const QDate& ACd, bool AOnlyAddon, bool AInclAddon)
    {
        TCurrency price;
        // The first pair of dates bounds the stay, the second the days to price: a stay of d to
        // d+3 with d+1 twice prices one middle day. The result comes back through the reference
        // price.
        TProductFX::CalculatePricesPeriod(ARa.startOfDay(), ARd.startOfDay(), AAdults, 0, 0, AProduct, ARoomType,
                                          ACa.startOfDay(), ACd.startOfDay(), AOnlyAddon, -1, -1, -1, price,
                                          AInclAddon);
        return price;
    }

    // Takes the window's two steps, typing and choosing. A name that is found sets the product
    // directly; an unknown one goes to OnPickProduct.
    void Choose(const QString& AName)
    {
        xx->ProductNameTyped(AName);
        xx->ChooseProduct();
    }

    std::unique_ptr<TPostProductXX> xx;
    QStringList Messages;
    QList<TProductPickRequest> Picked;
    int PickerAnswer = 0;
    QList<QPair<bool, TProductType>> AfterCharge;

private:
    std::map<QString, TStoredProcRegistry::Entry> FKept;
};

// The wrapper notes what PostProduct receives and then runs the real body, so both the arguments
// and the resulting folio lines can be checked. The minus sign has to travel in Pieces while Price
// stays positive.
TEST_F(ChargeProduct, ACorrectionPostsMinusOnePieceAtAPositivePrice)
{
    QList<QPair<int, TCurrency>> sent;
    // A copy, because Replace overwrites the registry entry that Find points to.
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("PostProduct"));
    Replace(real.Name, real.Params, [&sent, body = real.Body](TDbState& AState, TProcParams& AParams) {
        sent << qMakePair(AParams.ParamByName(QStringLiteral("Pieces")).AsInteger(),
                          AParams.ParamByName(QStringLiteral("Price")).AsCurrency());
        return body(AState, AParams);
    });
    Choose(QStringLiteral("Meeting"));
    ASSERT_EQ(xx->ProductNumber(), 1);
    xx->NegatePieces();
    EXPECT_EQ(xx->Pieces(), -1);
    EXPECT_GT(xx->ArrivalPrice, TCurrency());
    const TCurrency total = xx->ProductPrice();
    EXPECT_LT(total, TCurrency());
    // Turning the sign changes the total but does not count as a price typed by the user.
    EXPECT_FALSE(xx->PriceOverWritten());
    ASSERT_TRUE(xx->Post()) << Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().first, -1);
    EXPECT_GT(sent.first().second, TCurrency());
    // The balance is debit positive, so the correction shows as a negative amount equal to the
    // total.
    EXPECT_EQ(Balance(1), total);
    // This sum takes in the lines not shown on the bill as well; zero means the posting's debit
    // and credit lines cancel out.
    EXPECT_EQ(Unbalanced(1), TCurrency());
    ASSERT_EQ(AfterCharge.size(), 1);
    EXPECT_FALSE(AfterCharge.first().first);
    EXPECT_EQ(AfterCharge.first().second, ptDayProduct);
}

TEST_F(ChargeProduct, AnUnknownNameOpensThePickerAndItsCancelKeepsChargeOff)
{
    Choose(QStringLiteral("Nothing like it"));
    ASSERT_EQ(Picked.size(), 1);
    EXPECT_EQ(Picked.first().StartDate, QStringLiteral("20260517"));
    EXPECT_EQ(Picked.first().Kind, dfDayProduct);
    EXPECT_EQ(xx->ProductNumber(), 0);
    EXPECT_FALSE(xx->ChargeEnabled);
    EXPECT_FALSE(xx->CalcEnabled);
    // The picker's choice is taken.
    PickerAnswer = 1;
    // The typed name still matches nothing, so the picker is asked again and this time answers 1.
    // The product's own name then replaces the typed text.
    xx->ChooseProduct();
    EXPECT_EQ(xx->ProductNumber(), 1);
    EXPECT_EQ(xx->ProductName, QStringLiteral("Meeting"));
    EXPECT_TRUE(xx->ChargeEnabled);
}

TEST_F(ChargeProduct, ChargeNeedsPiecesAndAPerson)
{
    Choose(QStringLiteral("Meeting"));
    struct TCase {
        const char* Pieces;
        const char* Adults;
        const char* Children1;
        const char* Children2;
        bool Enabled;
    };
    // Pieces must be a number other than 0, and adults and children together at least 1. So
    // 1/0/0/2 is enabled by two children alone and -1/1/0/0 as a correction, while 0/2/0/0 and the
    // unreadable x stay off.
    const TCase cases[] = {{"1", "1", "0", "0", true}, {"1", "0", "0", "0", false}, {"1", "0", "1", "0", true},
                           {"1", "0", "0", "2", true}, {"0", "2", "0", "0", false}, {"-1", "1", "0", "0", true},
                           {"x", "1", "0", "0", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Pieces) + "/" + c.Adults + "/" + c.Children1 + "/" + c.Children2);
        xx->PiecesText = QString::fromLatin1(c.Pieces);
        xx->AdultsText = QString::fromLatin1(c.Adults);
        xx->Children1Text = QString::fromLatin1(c.Children1);
        xx->Children2Text = QString::fromLatin1(c.Children2);
        // Assigning the texts does not recompute anything by itself; this handler sets
        // ChargeEnabled from them.
        xx->PersonsOrPiecesChanged();
        EXPECT_EQ(xx->ChargeEnabled, c.Enabled);
    }
}

TEST_F(ChargeProduct, TheDayKindsPriceTheDayAsPartOfAStay)
{
    xx->ChooseKind(true);
    int type = 4;
    // Stands for the room type dialog: it fills in number and text, and true means a type was
    // taken. Room has prices for type 4 alone, so the type is chosen before any price is compared.
    xx->OnSelectRoomType = [&type](int, int& AType, QString& AText) {
        AType = type;
        AText = QStringLiteral("DBL");
        return true;
    };
    xx->ChooseType();
    // Without the packages the date type prices the day.
    xx->PackagesVisible = false;
    Choose(QStringLiteral("Room"));
    ASSERT_EQ(xx->ProductNumber(), 2);
    // The ware text comes from the product's BillTextProduct, not from its name Room.
    EXPECT_EQ(xx->WareText(), QStringLiteral("Room night"));
    const QDate d = Day();
    const TCurrency arrival = Period(2, 4, 1, d, d, d, d, false, true);
    EXPECT_EQ(xx->ProductPrice(), arrival);
    xx->SetDateType(TPostProductXX::dtStay);
    // A middle day: the arrival add-on out, the stay add-on in.
    const TCurrency stay = arrival - Period(2, 4, 1, d, d, d, d, true, true)
                           + Period(2, 4, 1, d, d.addDays(3), d.addDays(1), d.addDays(1), true, true);
    // With the fixture's grid this is 110 - 10 + 5 = 105.
    EXPECT_EQ(xx->ProductPrice(), stay);
    EXPECT_NE(stay, arrival);
    // The departure day: the day's price with its departure add-on, 100 and 7.
    xx->SetDateType(TPostProductXX::dtDeparture);
    EXPECT_EQ(xx->ProductPrice(), TCurrency::FromInt(100 + 7));
    // Pins the arrival price to a plain number. The comparisons above use the price procedure on
    // both sides and would not notice an error in it.
    EXPECT_EQ(arrival, TCurrency::FromInt(100 + 10));
}

TEST_F(ChargeProduct, PackagesAreOfferedWhenThePostingTakesThem)
{
    db.Exec("INSERT INTO ProductPricePacket (FK_ProductNumber, FK_PacketNumber, PacketType, StartDate, EndDate)"
            " VALUES (2, 70, 0, '2026-01-01', '2026-12-31')");
    xx->ChooseKind(true);
    // For the overnight kind the package boxes take the place of the date type, so one of the two
    // is visible and the other hidden.
    EXPECT_TRUE(xx->PackagesVisible);
    EXPECT_FALSE(xx->DateTypeVisible);
    EXPECT_TRUE(xx->PackageChecked[0]);
    Choose(QStringLiteral("Room"));
    EXPECT_EQ(xx->PackageNumberArrival(), 70);
    // The packet stays linked to the product; unchecking its position just makes the object answer
    // 0 for it.
    xx->SetPackageChecked(0, false);
    EXPECT_EQ(xx->PackageNumberArrival(), 0);
    // The base price plus the add-on of each checked package position.
    const QDate d = Day();
    // No room type was chosen in this test, so the expected price is asked for type 0 as well. The
    // two false flags leave the add-on out.
    EXPECT_EQ(xx->ProductPrice(), Period(2, 0, 1, d, d, d, d, false, false));
    xx->SetPackageChecked(0, true);
    EXPECT_EQ(xx->ProductPrice(), Period(2, 0, 1, d, d, d, d, false, false) + Period(2, 0, 1, d, d, d, d, true, true));
    // The day product has no packages.
    xx->ChooseKind(false);
    EXPECT_FALSE(xx->PackagesVisible);
    EXPECT_TRUE(xx->DateTypeVisible);
    EXPECT_FALSE(xx->DateTypeEnabled);
}

TEST_F(ChargeProduct, TheBookkeepingKindPicksThePostAsWare)
{
    // Links Meeting to ware 12, which differs from 11, the first manual hall ware, so kinds 3 and
    // 0 give different answers.
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (1, 12)");
    struct TCase {
        const char* Name;
        int Kind;
        bool ExcludeVAT;
        int Ware;
    };
    // The last two rows differ in ExcludeVAT alone, so the flag by itself moves the ware from 11
    // to 12.
    const TCase cases[] = {{"the product's ware", 3, false, 12},
                           {"the segment's first manual hall ware", 0, false, 11},
                           {"by ExcludeVAT: the first", 5, true, 11},
                           {"by ExcludeVAT: the second", 5, false, 12}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec(
            QStringLiteral("UPDATE Products SET ExcludeVAT = %1 WHERE ProductNumber = 1").arg(c.ExcludeVAT ? 1 : 0));
        xx->BookkeepingReportType = c.Kind;
        // Kind and product are chosen again in every round so that the ware is worked out from the
        // changed product row and bookkeeping kind.
        xx->ChooseKind(false);
        Choose(QStringLiteral("Meeting"));
        EXPECT_EQ(xx->PostAsWareNumber(), c.Ware);
    }
    // A room type's own ware for an overnight product.
    xx->BookkeepingReportType = 2;
    xx->ChooseKind(true);
    xx->OnSelectRoomType = [](int, int& AType, QString& AText) {
        AType = 4;
        AText = QStringLiteral("DBL");
        return true;
    };
    xx->ChooseType();
    Choose(QStringLiteral("Room"));
    // Ware 13 is the owner ware on the row of room type 4, not a ware linked to the product.
    EXPECT_EQ(xx->PostAsWareNumber(), 13);
}

TEST_F(ChargeProduct, OneHotelShowsNoHotelChoice)
{
    EXPECT_LT(xx->Hotels.size(), 2);
    EXPECT_FALSE(xx->HotelVisible);
}

TEST_F(ChargeProduct, OnlyAChangedPriceIsOverwritten)
{
    Choose(QStringLiteral("Meeting"));
    xx->AdultsText = QStringLiteral("2");
    xx->PersonsOrPiecesChanged();
    // A new number of adults recalculates the price, which is not the same as overwriting it.
    EXPECT_FALSE(xx->PriceOverWritten());
    xx->TotalPriceEdited(Money("123.45"));
    EXPECT_TRUE(xx->PriceOverWritten());
    ASSERT_TRUE(xx->Post()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Balance(1), Money("123.45"));
    // "Calc" takes the calculated price again.
    xx->Calc();
    EXPECT_FALSE(xx->PriceOverWritten());
}

TEST_F(ChargeProduct, ADiscountedChargePostsTheTotalShown)
{
    xx->AllDiscount = 10;
    xx->HallDiscount = 5;
    Choose(QStringLiteral("Meeting"));
    xx->PiecesText = QStringLiteral("3");
    xx->PersonsOrPiecesChanged();
    // The fixed-price product takes the hall discount beside the discount for all.
    EXPECT_DOUBLE_EQ(xx->TotalDiscount(), 15);
    const TCurrency unit = Period(1, 0, 1, Day(), Day(), Day(), Day(), false, true);
    // The total is rounded once, after multiplying by the pieces, and the unit price is rounded
    // separately. With a unit of 100 that is 255.00 and 85.00.
    EXPECT_EQ(xx->ProductPrice(), TCurrency::FromDouble(unit.ToDouble() * 3 * 0.85));
    EXPECT_EQ(xx->ArrivalPrice, TCurrency::FromDouble(unit.ToDouble() * 0.85));
    ASSERT_TRUE(xx->Post()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Balance(1), xx->ProductPrice());
}

TEST_F(ChargeProduct, AFailingProcedureLeavesTheFolioAsItWasAndSaysWhy)
{
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("PostProduct"));
    Replace(real.Name, real.Params, [body = real.Body](TDbState& AState, TProcParams& AParams) -> int {
        // The real body runs before the throw, so lines have already been written and Post has to
        // roll them back.
        body(AState, AParams);
        throw EOrvantaException(QStringLiteral("PostProduct"), QString(), QStringLiteral("the till is closed"));
    });
    Choose(QStringLiteral("Meeting"));
    // Post catches the exception and answers false; the text reaches the user through OnMessage.
    EXPECT_FALSE(xx->Post());
    // The condition holds for every row, so no line at all may be left.
    EXPECT_EQ(Count(QStringLiteral("1 = 1")), 0);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().contains(QStringLiteral("the till is closed")));
    ASSERT_EQ(AfterCharge.size(), 1);
    EXPECT_TRUE(AfterCharge.first().first);
    // A price of 0 posts nothing and says so.
    Messages.clear();
    xx->TotalPriceEdited(TCurrency());
    // The throwing substitute is still registered. Its text would turn up in Messages if the zero
    // price got as far as the procedure.
    EXPECT_FALSE(xx->Post());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Product charge with Total price = 0 not possible!")});
}

TEST_F(ChargeProduct, TheReservationsDayProductsAreChargedByPostDays)
{
    QList<QMap<QString, QVariant>> calls;
    // The substitute writes nothing to the database; it keeps the parameter values by name, so the
    // checks do not depend on their order.
    Replace(QStringLiteral("PostDays"),
            {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, {}},
             TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, {}},
             TProcParam{QStringLiteral("DayProduct"), ftBoolean, ptInput, {}},
             TProcParam{QStringLiteral("PostFromDateStr"), ftString, ptInput, {}},
             TProcParam{QStringLiteral("PostToDateStr"), ftString, ptInput, {}},
             TProcParam{QStringLiteral("UserIDNumber"), ftInteger, ptInput, {}},
             TProcParam{QStringLiteral("FK_TurnoverDepartment"), ftInteger, ptInput, {}},
             TProcParam{QStringLiteral("ChargeAllDayProducts"), ftBoolean, ptInput, {}},
             TProcParam{QStringLiteral("ChargeCancellationFee"), ftBoolean, ptInput, {}},
             TProcParam{QStringLiteral("ChargeTables"), ftBoolean, ptInput, {}}},
            [&calls](TDbState&, TProcParams& AParams) {
                QMap<QString, QVariant> values;
                for (int i = 0; i < AParams.Count(); ++i)
                    values.insert(AParams.Items(i).Name, AParams.Items(i).Value);
                calls << values;
                return 0;
            });
    xx->ChargeDayProductFromReservationNumber = 5;
    xx->ChargeDayProductFromReservationGuestNumber = 0;
    EXPECT_TRUE(xx->ChargeDayProducts());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().value(QStringLiteral("ReferenceNumber")).toInt(), 5);
    // From and to are both the default date, so a single day is charged.
    EXPECT_EQ(calls.first().value(QStringLiteral("PostFromDateStr")).toString(), QStringLiteral("20260517"));
    EXPECT_EQ(calls.first().value(QStringLiteral("PostToDateStr")).toString(), QStringLiteral("20260517"));
    EXPECT_TRUE(calls.first().value(QStringLiteral("ChargeAllDayProducts")).toBool());
    EXPECT_FALSE(calls.first().value(QStringLiteral("ChargeTables")).toBool());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Dayproduct(s) is now charged")});
    ASSERT_EQ(AfterCharge.size(), 1);
    EXPECT_FALSE(AfterCharge.first().first);
}

} // namespace

} // namespace vendrix
