// The number series set-up on a database of the engine under test: loading writes
// nothing, the grid refuses wrong counters, saving creates the hotel rows and
// folding back continues above every number handed out.

#include "core/Translation.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "numbers/IdentityType.h"
#include "numbers/ui/IdentitySetupForm.h"
#include "schema/DatabaseSchema.h"
#include "support/ChainDatabase.h"
#include "support/QtPrinters.h"

#include "data/sets/RowSetModel.h"

#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// In this database the first hotel's customer number is 1, not 1001, and the second one's is 1002;
// the rows are looked up by these keys.
class IdentitySetup : public TChainDatabaseTest {};

// Locating also moves the cursor to the row, so callers can read its fields straight afterwards.
// If the row is missing, the expectation fails but the test goes on with whatever row is current.
int RowOf(TBasicClient& ARows, const QString& ASeries, int AKey)
{
    EXPECT_TRUE(ARows.Locate("DBTableName;HotelCustomerNumber", {ASeries, AKey})) << ASeries.toStdString() << AKey;
    return ARows.RecNo();
}

} // namespace

// One database is taken through both directions: a set-up loaded per hotel, edited in the grid and
// saved, then a second set-up loaded for the chain, whose save folds the rows the first one made.
TEST_F(IdentitySetup, HotelSeriesAreMadeBySavingAndFoldedBackAboveEveryNumberUsed)
{
    TIdentitySetupForm form;
    {
        auto xx = std::make_unique<TIdentityXX>();
        // The first argument chooses the layout: true prepares a series for each hotel, false, as
        // further down, a single one for the chain.
        ASSERT_TRUE(xx->LoadData(true, false, false, false));
        form.SetXX(std::move(xx));
    }
    TIdentityMX& mx = *form.IdentityXX()->MX();
    // Both references point into the object the form now holds, so they are valid only as long as
    // the form keeps it.
    TBasicClient& rows = *mx.GetDetailDataset();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 0) << "loading writes nothing";
    EXPECT_EQ(form.Model()->rowCount(), 4) << "bills and invoices of two hotels, waiting for the save";
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Identity Setup"));

    // The record number is used directly as the row in the counter check, the grid and the model.
    // It is kept because the next lookup moves the cursor away.
    const int bill2 = RowOf(rows, "BILLIDENTITY", 1002);
    EXPECT_EQ(rows.FieldByName("IdentityField").toInt(), 2'000'001);
    const int bill1 = RowOf(rows, "BILLIDENTITY", 1);
    EXPECT_EQ(rows.FieldByName("IdentityField").toInt(), 1'000'001);
    // Hotel 1's block runs from 1,000,001 to 1,999,999: 5 lies below it, 2,000,000 is one past its
    // end and 1,000,050 fits.
    EXPECT_EQ(mx.CheckRowCounter(bill1, 5), QStringLiteral("The value 5 is not valid. Lowest possible is 1000001."));
    EXPECT_TRUE(mx.CheckRowCounter(bill1, 2'000'000).contains("is limited to 6 digits")) << "beyond the hotel's block";
    EXPECT_EQ(mx.CheckRowCounter(bill1, 1'000'050), QString());

    // The grid names each series in words.
    const QAbstractItemModel* shown = form.Grid()->model();
    // The column is found by its heading, so its position may change. If no heading matches, -1
    // remains and the assertion stops the test before it is used as an index.
    int seriesColumn = -1;
    for (int c = 0; c < shown->columnCount(); ++c)
        if (shown->headerData(c, Qt::Horizontal).toString() == QLatin1String("Number series"))
            seriesColumn = c;
    ASSERT_GE(seriesColumn, 0);
    EXPECT_EQ(shown->index(bill2, seriesColumn).data().toString(), QStringLiteral("Bill numbers"));
    EXPECT_EQ(TIdentitySetupForm::SeriesCaption(QStringLiteral("INVOICEIDENTITY")), QStringLiteral("Invoice numbers"));
    EXPECT_EQ(TIdentitySetupForm::SeriesCaption(QStringLiteral("ROOMSIDENTITY")), QStringLiteral("ROOMSIDENTITY"))
        << "a series the set-up does not show keeps its name";

    const QModelIndex counter = form.Model()->index(bill2, 1);
    // Makes sure that column 1 is the counter before the edit; otherwise the value would go into
    // another field.
    ASSERT_EQ(form.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Counter"));
    ASSERT_TRUE(form.Model()->setData(counter, 2'000'100));
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'BILLIDENTITY' "
                     "AND HotelCustomerNumber = 1002"),
              2'000'100);
    // Two series for two hotels make four rows: saving writes the untouched ones too, not just the
    // edited counter.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice WHERE HotelCustomerNumber > -1"), 4);
    EXPECT_FALSE(form.IdentityXX()->State()->InTransaction()) << "the save committed at once";

    // Back to one series for the chain: it continues above every number of the hotels.
    auto chain = std::make_unique<TIdentityXX>();
    ASSERT_TRUE(chain->LoadData(false, false, false, false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice WHERE HotelCustomerNumber > -1"), 4)
        << "loading folds nothing";
    const bool saved = chain->SaveData();
    // The validation entries are reported before the result is asserted, since a failed assertion
    // leaves the test at once and would hide the reason.
    for (int i = 0; i < chain->MX()->ValidateDataSet().Count(); ++i)
        ADD_FAILURE() << chain->MX()->ValidateDataSet().Items(i).Fields.toStdString();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice WHERE HotelCustomerNumber > -1"), 0);
    // The edited counter 2,000,100 is the highest of the hotels, so the chain may not continue
    // below it.
    EXPECT_GE(Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'BILLIDENTITY' "
                     "AND HotelCustomerNumber = -1"),
              2'000'100);
}

// The form's caption and its series captions come from the form's own tr(), which
// asks for them under the class's qualified name ("vendrix::TIdentitySetupForm");
// the translation files hold them there for every language the program ships.
TEST_F(IdentitySetup, TheCaptionsShowInTheLanguageSwitchedTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TLocalization::SetSetup({QString(), dir.filePath("Languages"), QStringLiteral("vendrix")});
    struct Case {
        int Language;
        const char* Caption;
        const char* BillSeries;
    };
    // English comes last, so a complete run leaves the program in English for the tests that
    // follow.
    const Case cases[] = {
        {TLocalization::LanguageDanish, "Nummerserier", "Regningsnumre"},
        {TLocalization::LanguageNorwegian, "Nummerserier", "Regningsnumre"},
        {TLocalization::LanguageSwedish, "Nummerserier", "Notanummer"},
        {TLocalization::LanguageTurkish, "Numara serileri", "Adisyon numaraları"},
        {TLocalization::LanguageEnglish, "Identity Setup", "Bill numbers"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(TLocalization::LanguageChange(c.Language, true), TLocalization::lcDone) << c.Language;
        // The form is built anew after each switch, so its title is set in the language just
        // chosen.
        TIdentitySetupForm form;
        // The expected texts are read as UTF-8 because the Turkish ones contain a letter that
        // Latin-1 does not have.
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.Caption)) << c.Language;
        EXPECT_EQ(TIdentitySetupForm::SeriesCaption(TIdentityTypes::SeriesName(idtBill)), QString::fromUtf8(c.BillSeries))
            << c.Language;
    }
}

} // namespace vendrix
