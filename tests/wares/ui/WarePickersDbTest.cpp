// The ware-group and ware pickers on the engine under test: which groups and wares
// are offered, the discounted prices, the day columns and the booked and free
// pieces read through a fake arrangement source, and what OK hands back.

#include "WaresUiFixture.h"

#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "wares/ArrangementBookings.h"
#include "wares/ui/FormSelectWare.h"
#include "wares/ui/FormSelectWaregr.h"

#include <QPushButton>
#include <QToolButton>

namespace vendrix {

namespace {
// Booked pieces per ware and day, and the last period asked for.
class TFakeBookings : public IArrangementBookings {
public:
    // Takes the pieces by ware number and day, and moves the map in, so each picker has its own
    // copy.
    explicit TFakeBookings(QMap<QPair<int, QDate>, double> APieces) : FPieces(std::move(APieces)) {}
    void OpenBetweenDates(const QDateTime& AStart, const QDateTime& AEnd, bool, const QString& AWareGroupNumbers,
                          const QString& AHotelNumbersCSV) override
    {
        // Nothing is filtered by the period. The arguments are just kept, so that a test can check
        // what the picker asked for.
        Start = AStart;
        End = AEnd;
        Groups = AWareGroupNumbers;
        Hotels = AHotelNumbersCSV;
    }
    // A ware and day that are not in the map give 0 pieces, so tests without bookings can pass an
    // empty map.
    double Pieces(int AWareNumber, const QDate& ADay) override { return FPieces.value({AWareNumber, ADay}); }
    QDateTime Start, End;
    QString Groups, Hotels;

private:
    QMap<QPair<int, QDate>, double> FPieces;
};

const QDate kDay(2026, 6, 15);

// SetUp stores groups and wares that differ in what makes a picker offer them, and WarePicker
// builds the picker for group 10 over a fake booking source. The picker is returned unshown: a
// test first sets its dates and times, and showing it then loads the grid.
class WarePickers : public TWaresUiTest {
protected:
    void Group(int ANumber, int AKind, int ASortNumber, const QString& AText)
    {
        // The kind is stored in the Payment column. The text is put straight into the statement,
        // so it must not contain an apostrophe.
        db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, MarkAsDeleted)"
                               " VALUES (%1, %2, %3, '%4', '0')")
                    .arg(ANumber)
                    .arg(AKind)
                    .arg(ASortNumber)
                    .arg(AText));
    }
    // A ware for arrangements; gives its number.
    int Ware(int AGroup, int ASortNumber, const QString& AName, double APrice, bool ADiscount, int AStock,
             int AType = 0)
    {
        TSqlParams params;
        params.Set(QStringLiteral("g"), AGroup);
        params.Set(QStringLiteral("s"), ASortNumber);
        params.Set(QStringLiteral("n"), AName);
        params.Set(QStringLiteral("p"), APrice);
        params.Set(QStringLiteral("d"), ADiscount ? 1 : 0);
        params.Set(QStringLiteral("c"), AStock);
        params.Set(QStringLiteral("t"), AType);
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Price, ReservationDiscount,"
                               " CurrentStock, Type, Payment, Arrangement, Note, BookTimeInMinutes)"
                               " VALUES (:g, :s, :n, :p, :d, :c, :t, 0, 1, 'Bring towels', 90)"),
                params);
        // Numbers rise with each insert, so the highest one is the ware just added.
        return Scalar(QStringLiteral("SELECT MAX(WareNumber) FROM Ware"));
    }
    void SetUp() override
    {
        TWaresUiTest::SetUp();
        Group(10, 0, 2, QStringLiteral("Meals"));
        Group(11, 1, 1, QStringLiteral("Cards"));   // a payment group
        Group(12, 0, 3, QStringLiteral("Spare"));   // no ware for arrangements
        Group(13, 4, 0, QStringLiteral("Fees"));
        lunch = Ware(10, 1, QStringLiteral("Lunch"), 125, true, 10);
        coffee = Ware(10, 2, QStringLiteral("Coffee"), 125, false, 10);
        // Type 4 makes this ware a transfer, which the ware picker leaves out.
        Ware(10, 3, QStringLiteral("Bus"), 40, false, 10, 4);
        dinner = Ware(10, 4, QStringLiteral("Dinner"), 300, true, 10);
        Ware(13, 1, QStringLiteral("Service fee"), 20, false, 0);
        db.Exec("UPDATE Ware SET Arrangement = 0 WHERE WareGroupNumber = 12");
    }
    static QStringList Column(const TExtendedStringGrid* AGrid, int ACol)
    {
        QStringList cells;
        // Row 0 holds the captions, so the cells start at row 1.
        for (int r = 1; r < AGrid->RowCount(); ++r)
            cells << AGrid->Cells(ACol, r);
        return cells;
    }
    std::unique_ptr<TformSelectWare> WarePicker(TCurrency ADiscount, const QMap<QPair<int, QDate>, double>& APieces)
    {
        auto form = std::make_unique<TformSelectWare>(nullptr, 10, QStringLiteral("Meals"), false, ADiscount);
        form->SetDate(kDay.toString(TFormatSettings::Current().ShortDateFormat));
        auto bookings = std::make_unique<TFakeBookings>(APieces);
        // The address is taken before the source is moved into the form. From then on the form
        // owns it, so the pointer may be used just as long as that picker lives, and the next call
        // points it at another one.
        fake = bookings.get();
        form->SetBookings(std::move(bookings));
        return form;
    }
    int lunch = 0, coffee = 0, dinner = 0;
    TFakeBookings* fake = nullptr;
};
} // namespace

TEST_F(WarePickers, TheGroupPickerOffersSellableGroupsWithArrangementWaresBySortNumber)
{
    // Kind 5 is offered like 0 and 4. By sort number this gives Fees 0, Provisions 1 and Meals 2,
    // while Cards and Spare have no wares and are missing.
    Group(14, 5, 1, QStringLiteral("Provisions"));
    Ware(14, 1, QStringLiteral("Agency"), 0, false, 0);
    TFormSelectWaregr picker;
    EXPECT_EQ(picker.SelectedWareGrNumber, -1);
    EXPECT_EQ(picker.SelectedWareGroup, QStringLiteral("-1"));
    picker.show();
    EXPECT_EQ(Column(picker.Ext1(), 1), (QStringList{"Fees", "Provisions", "Meals"}));
    EXPECT_TRUE(picker.Ext1()->isColumnHidden(2));
    // Row 0 is the caption row, so row 3 is the third group, Meals.
    picker.Ext1()->SetRow(3);
    picker.bbOK()->click();
    EXPECT_EQ(picker.ModalResult(), mrOk);
    EXPECT_EQ(picker.SelectedWareGrNumber, 10);
    EXPECT_EQ(picker.SelectedWareGroup, QStringLiteral("Meals"));
    EXPECT_EQ(picker.SelectedSortNumber, 2);

    TFormSelectWaregr nothing;
    nothing.HotelList = QStringLiteral("77");
    db.Exec("UPDATE Ware SET Arrangement = 0");
    nothing.show();
    EXPECT_EQ(nothing.Ext1()->RowCount(), 2) << "one empty row stays";
    nothing.bbOK()->click();
    // OK on the empty row gives 0 and no name, which differs from the -1 the picker starts with.
    EXPECT_EQ(nothing.SelectedWareGrNumber, 0);
    EXPECT_EQ(nothing.SelectedWareGroup, QString());
}

TEST_F(WarePickers, TheWarePickerLeavesTransfersOutAndDiscountsOnlyWaresThatAllowIt)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseDecimalsInArrangement, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNumberOfDecimalsInPrices, 2, 0));
    auto picker = WarePicker(TCurrency::FromInt(10), {});
    picker->show();
    const TExtendedStringGrid* grid = picker->Ext1();
    EXPECT_EQ(Column(grid, TformSelectWare::colWareName), (QStringList{"Lunch", "Coffee", "Dinner"}));
    // Lunch allows the discount: 125 less 10 percent is 112.50, or 1125000 units at 10000 to one.
    // Coffee does not and stays at 125; dinner goes from 300 to 270.
    EXPECT_EQ(Column(grid, TformSelectWare::colPrice),
              (QStringList{TString::FormatPrice(2, TCurrency::FromUnits(1125000)),
                           TString::FormatPrice(2, TCurrency::FromInt(125)),
                           TString::FormatPrice(2, TCurrency::FromInt(270))}));
    EXPECT_TRUE(Column(grid, TformSelectWare::colPrice).first().startsWith(QStringLiteral("112")));
    for (int c = TformSelectWare::colWareNumber; c <= TformSelectWare::colStock; ++c)
        EXPECT_TRUE(grid->isColumnHidden(c)) << c;
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select Ware  "));
    EXPECT_EQ(picker->SelectedWareNumber(), -1);
    // Setting the number also finds the ware's row and fills in its name.
    picker->SetSelectedWareNumber(coffee);
    EXPECT_EQ(picker->SelectedWare, QStringLiteral("Coffee"));

    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseDecimalsInArrangement, false, 0));
    auto whole = WarePicker(TCurrency(), {});
    whole->show();
    EXPECT_EQ(whole->Ext1()->Cells(TformSelectWare::colPrice, 1), TString::FormatPrice(0, TCurrency::FromInt(125)))
        << "no discount percent, no decimals";
}

TEST_F(WarePickers, TwelveFurtherDaysGiveNineDayColumnsAndNoStartDateOneNamedColumn)
{
    auto days = WarePicker(TCurrency(), {});
    days->StartDate = kDay;
    // The number counts the days after the first. 12 is cut to 8, which gives nine columns from
    // the 15th to the 23rd.
    days->NumberOfDays = 12;
    const int width = days->width();
    days->show();
    EXPECT_EQ(days->NumberOfDays, 8);
    EXPECT_EQ(days->Ext1()->ColCount(), TformSelectWare::colFirstDay + 9);
    const QString sep = TFormatSettings::Current().DateSeparator;
    EXPECT_TRUE(days->Ext1()->Cells(TformSelectWare::colFirstDay, 0).startsWith(QStringLiteral("15") + sep + "06 "));
    EXPECT_TRUE(days->Ext1()->Cells(TformSelectWare::colFirstDay + 8, 0).startsWith(QStringLiteral("23") + sep + "06 "));
    // A day is at least as wide as the design says, and wider when its caption needs it.
    const int day = days->Ext1()->ColWidths(TformSelectWare::colFirstDay);
    EXPECT_GE(day, TformSelectWare::DayColumnWidth);
    EXPECT_EQ(days->Ext1()->ColWidths(TformSelectWare::colFirstDay + 8), day);
    // One day column is already part of the design width, so nine columns widen the form by eight.
    EXPECT_EQ(days->width(), width + 8 * day);
    // Checked before the next picker is built, because that moves the pointer to another source.
    EXPECT_EQ(fake->End.date(), kDay.addDays(8));

    auto one = WarePicker(TCurrency(), {});
    one->show();
    EXPECT_EQ(one->Ext1()->ColCount(), TformSelectWare::colFirstDay + 1);
    one->sbVacant()->click();
    // Without a start date there is a single column, and its caption names what it shows instead
    // of a day.
    EXPECT_EQ(one->Ext1()->Cells(TformSelectWare::colFirstDay, 0), QStringLiteral("Vacant"));
    one->sbBooked()->click();
    EXPECT_EQ(one->Ext1()->Cells(TformSelectWare::colFirstDay, 0), QStringLiteral("Booked"));
    // With no times given, both ends of the period are midnight of the date passed to SetDate.
    EXPECT_EQ(fake->Start, QDateTime(kDay, QTime(0, 0)));
    EXPECT_EQ(fake->End, QDateTime(kDay, QTime(0, 0)));
    EXPECT_EQ(fake->Groups, QStringLiteral("10"));
}

TEST_F(WarePickers, FreePiecesAreTheStockLessTheBookedAndAShortageShowsRed)
{
    auto picker = WarePicker(TCurrency(), {{{lunch, kDay}, 3}, {{coffee, kDay}, 10}, {{dinner, kDay}, 12}});
    // Times are typed without a separator: "12" becomes 12:00 and "1430" becomes 14:30.
    picker->StartTime = QStringLiteral("12");
    picker->EndTime = QStringLiteral("1430");
    picker->show();
    EXPECT_TRUE(picker->sbBooked()->isChecked()) << "the setting shows booked pieces first";
    const int day = TformSelectWare::colFirstDay;
    EXPECT_EQ(Column(picker->Ext1(), day), (QStringList{"3", "10", "12"}));
    EXPECT_EQ(fake->Start, QDateTime(kDay, QTime(12, 0)));
    EXPECT_EQ(fake->End, QDateTime(kDay, QTime(14, 30)));

    picker->sbVacant()->click();
    EXPECT_FALSE(picker->sbBooked()->isChecked());
    ASSERT_EQ(picker->Ext1()->RowCount(), 4);
    // All three have a stock of 10: 10 - 3 = 7, 10 - 10 = 0 shown as an empty cell, and 10 - 12 =
    // -2.
    EXPECT_EQ(Column(picker->Ext1(), day), (QStringList{"7", "", "-2"}));
    // item counts without the caption row, so row 2 here is row 3 for Cells: dinner, the ware that
    // is short.
    EXPECT_EQ(picker->Ext1()->item(2, day)->foreground().color(), QColor(Qt::red));
    EXPECT_NE(picker->Ext1()->item(0, day)->foreground().color(), QColor(Qt::red));
}

TEST_F(WarePickers, OKHandsBackTheRowAndAnEmptyRowIsCancel)
{
    auto picker = WarePicker(TCurrency(), {});
    picker->show();
    picker->Ext1()->SetRow(3);
    picker->bbOK()->click();
    EXPECT_EQ(picker->ModalResult(), mrOk);
    EXPECT_EQ(picker->SelectedWare, QStringLiteral("Dinner"));
    EXPECT_EQ(picker->SelectedWareNumber(), dinner);
    // Dinner stands in row 3 but has sort number 4, because the transfer with number 3 is not
    // listed. The number must come from the ware, not from its row.
    EXPECT_EQ(picker->SelectedSortNumber, 4);
    EXPECT_EQ(picker->SelectedArr, QStringLiteral("1"));
    EXPECT_EQ(picker->SelectedNote, QStringLiteral("Bring towels"));
    EXPECT_EQ(picker->SelectedNumberOfMinutes, 90);

    db.Exec("UPDATE Ware SET Arrangement = 0");
    auto empty = WarePicker(TCurrency(), {});
    empty->show();
    // The caption row and one empty row. OK finds no ware there, so it ends the dialog as a
    // cancel.
    EXPECT_EQ(empty->Ext1()->RowCount(), 2);
    empty->bbOK()->click();
    EXPECT_EQ(empty->ModalResult(), mrCancel);
}

} // namespace vendrix
