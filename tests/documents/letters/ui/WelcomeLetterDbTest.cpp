// The loyalty member's welcome letter as the customer card asks for it, on both
// engines: the installation's template merged with the member's lines and shown
// in the letter editor; a customer without loyalty data or an installation
// without the template gets its message and no letter.

#include "core/Dialog.h"
#include "customers/card/CardChannel.h"
#include "data/XState.h"
#include "documents/letters/Letter.h"
#include "documents/letters/ui/RegisterLettersForms.h"
#include "documents/letters/ui/RichEditLettersForm.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

namespace vendrix {

namespace {

// The merge fields are written as BW.Name between doubled angle brackets. Each \par ends a line,
// so the editor shows four lines. AddressLine has no place in this template; the last test reads
// it straight from the dataset.
const QByteArray kTemplate("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 <<BW.NameLine>>\\par <<BW.CityLine>>\\par "
                           "<<BW.CountryLine>>\\par <<BW.ID>> <<BW.Status>> <<BW.TierLevel>>\\par}");

// A set-up bill for letters: it gives each test its own database rows, a working directory with
// the template, and a prompter that collects messages instead of showing them.
class WelcomeLetter : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("WelcomeLetter.SetUp"));
        // The tables are committed before the inserts below, which go through db and not through
        // this guard's state.
        TDatabaseSchema::CreateTables(work.State(), {"Customer", "BestWestern", "Regions", "Countries"});
        work.Commit();
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber) VALUES (45, 'DK', "
                "'Danmark', 1)");
        // BWR_ID 7 is what the customer row points at; BWR_CustomerID is the member number the
        // letter prints. Status 4 is printed as Active.
        db.Exec("INSERT INTO BestWestern (BWR_ID, BWR_CustomerID, BWR_Status, BWR_Tier, BWR_Program)"
                " VALUES (7, 'ZV-1001', 4, 'Gold', 'Rewards')");
        // GENDERTITLE '3' is printed as "Mr.", while a title in words is printed as it stands (see
        // 'Fru' in the last test). Country 45 brings "DK Danmark" from the Countries row.
        db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, FIRSTNAME, GENDERTITLE, Suffix, ZipCodeOverwrite,"
                " CityOverWrite, CountryNumber, BestWestern, CustomerTypeNumber)"
                " VALUES (5, 'Lund', 'Bo', '3', 'Jr.', '2100', 'Ø-by', 45, 7, 1)");
        // Customer 6 has no BestWestern value and so no loyalty row; the refusal test needs
        // exactly that.
        db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (6, 'Holm', 1)");
        THotelSetupTX::SetSettingInt(hsDocumentHandling, lemRichEditLetters, 0);
        TDialog::SetPrompter(&prompter);
        RegisterLettersForms();
        before = QDir::currentPath();
        // The template is found by a relative path, so the whole process moves into the temporary
        // directory. The old directory must be saved first, for TearDown to restore.
        QDir::setCurrent(installation.path());
        QDir().mkdir(QStringLiteral("Templates"));
        QFile out(QStringLiteral("Templates/bwr_WelcomeLetter.rtf"));
        // A failure here ends SetUp, and the test body is then skipped, though TearDown still
        // runs. The file is closed when SetUp returns, so its bytes are on disk before a test
        // reads them.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kTemplate);
    }
    void TearDown() override
    {
        // Editors are left over when a failed assertion ends a test early. Editors() returns a
        // list of its own, so deleting windows does not disturb the loop.
        for (TLetterEditBase* editor : Editors())
            delete editor;
        // The process leaves the temporary directory before the fixture's members are destroyed,
        // as some platforms cannot remove a current directory.
        QDir::setCurrent(before);
        // The prompter is a member of this fixture, so the dialogs must let go of it before it is
        // destroyed.
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Visibility counts as well as type: an editor that has been closed but not yet destroyed is
    // no longer listed.
    static QList<TLetterEditBase*> Editors()
    {
        QList<TLetterEditBase*> editors;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TLetterEditBase*>(window); editor && editor->isVisible())
                editors << editor;
        return editors;
    }

    TScriptedPrompter prompter;
    QTemporaryDir installation;
    QString before;
};

TEST_F(WelcomeLetter, TheCardsLetterShowsTheMembersLinesInTheEditor)
{
    ASSERT_TRUE(TCardLetters::Get()->Available());
    EXPECT_TRUE(TCardLetters::Get()->WelcomeLetter(1, 0, 5, QStringLiteral("Zavu Vizidiv Welcome Letter")));
    EXPECT_EQ(prompter.Messages, QStringList());
    const QList<TLetterEditBase*> editors = Editors();
    ASSERT_EQ(editors.size(), 1);
    // The last \par leaves a trailing line break, which trimmed() removes. The fourth line is
    // traced from row 7: ZV-1001, status 4 as Active, tier Gold.
    EXPECT_EQ(editors[0]->dxRichEditControl1->toPlainText().trimmed(),
              QStringLiteral("Mr. Bo Lund, Jr.\n2100 Ø-by\nDK Danmark\nZV-1001 Active Gold"));
    EXPECT_TRUE(editors[0]->FileName().endsWith(QStringLiteral("/bwr_WelcomeLetter-5.rtf")));
    // The merged letter is new: closing saves it, into the editor's own copy.
    editors[0]->close();
    EXPECT_TRUE(Editors().isEmpty());
    EXPECT_EQ(prompter.Messages, QStringList());
}

// The order separates the two refusals: customer 6 is asked for while the template still exists,
// and customer 5, who has loyalty data, after it is gone. The prompter keeps both messages in that
// order.
TEST_F(WelcomeLetter, NoLetterWithoutTheMembersDataOrTheTemplate)
{
    EXPECT_FALSE(TCardLetters::Get()->WelcomeLetter(1, 0, 6, QString()));
    QFile::remove(QStringLiteral("Templates/bwr_WelcomeLetter.rtf"));
    EXPECT_FALSE(TCardLetters::Get()->WelcomeLetter(1, 0, 5, QString()));
    EXPECT_EQ(prompter.Messages,
              QStringList({"Could not generate Zavu Vizidiv Welcome Letter\r\nZavu Vizidiv data for this Customer is "
                           "not stored in Orvanta",
                           "The Zavu Vizidiv Welcome Letter template does not exist\r\n\r\nPlease contact Lumivert "
                           "within office hours"}));
    EXPECT_TRUE(Editors().isEmpty());
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

// Works on TLetterBase without an editor, so the dataset's values are seen before they are merged.
TEST_F(WelcomeLetter, TheMembersLinesAreMadeAsTheLetterShowsThem)
{
    // The address line joins ADDRESS1 and ADDRESS2 with a line break, which stays when ADDRESS1 is
    // empty: 'Baghuset' alone gives "\r\nBaghuset". Empty name parts leave no spare blanks, as
    // "Holm" shows.
    const struct {
        const char* Columns;
        const char* Values;
        const char* NameLine;
        const char* AddressLine;
        const char* Status;
    } cases[] = {
        {"GENDERTITLE, FIRSTNAME, LASTNAME, Suffix, ADDRESS1", "'3', 'Bo', 'Lund', 'Jr.', 'Strandvej 4'",
         "Mr. Bo Lund, Jr.", "Strandvej 4", "Active"},
        {"LASTNAME, ADDRESS2", "'Holm', 'Baghuset'", "Holm", "\r\nBaghuset", "Active"},
        {"GENDERTITLE, FIRSTNAME, MiddleName, LASTNAME", "'Fru', 'Anna', 'K.', 'Berg'", "Fru Anna K. Berg", "", ""},
    };
    int customer = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.NameLine);
        ++customer;
        // The expected text decides the stored status: "Active" stores 4, an empty text stores 3.
        const int status = QString::fromLatin1(c.Status).isEmpty() ? 3 : 4;
        // One number serves as loyalty key and customer number, 101 to 103, because the rows of
        // earlier cases stay in the tables.
        db.Exec(
            QStringLiteral("INSERT INTO BestWestern (BWR_ID, BWR_Status) VALUES (%1, %2)").arg(customer).arg(status));
        // Each arg() fills the lowest marker left, so the customer number lands in both places of
        // %2 and the values come last.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, BestWestern, %1)"
                               " VALUES (%2, 1, %2, %3)")
                    .arg(QLatin1String(c.Columns))
                    .arg(customer)
                    .arg(QLatin1String(c.Values)));
        TLetterBase letter(0, 1, nullptr);
        ASSERT_TRUE(letter.InitWelcomeLetter(customer));
        // The customer's number is in both names, so letters of different customers do not
        // overwrite each other: 101 gives "-101Tmp.rtf" here and "-101.rtf" for the output.
        EXPECT_TRUE(letter.Infile.endsWith(QStringLiteral("/bwr_WelcomeLetter-%1Tmp.rtf").arg(customer)));
        EXPECT_TRUE(letter.OutFile.endsWith(QStringLiteral("/bwr_WelcomeLetter-%1.rtf").arg(customer)));
        TLetterDataSet& bw = *letter.DataSet(QStringLiteral("BW"));
        ASSERT_EQ(bw.RecordCount(), 1);
        EXPECT_EQ(bw.FieldByName(QStringLiteral("NameLine")).toString(), QLatin1String(c.NameLine));
        EXPECT_EQ(bw.FieldByName(QStringLiteral("AddressLine")).toString(), QLatin1String(c.AddressLine));
        EXPECT_EQ(bw.FieldByName(QStringLiteral("Status")).toString(), QLatin1String(c.Status));
        EXPECT_TRUE(letter.GenerateDocument());
    }
}

} // namespace

} // namespace vendrix
