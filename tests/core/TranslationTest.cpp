/*
 * Switches the program's language through TLocalization and looks at the results: the texts Qt
 * translates, the language file on disk, the logged errors and the default locale. The path under
 * test runs from the program's resource to a file in the Languages folder and from there into the
 * running program. Each fixture test has a temporary folder and a recording log, but the language
 * itself is static state, so TearDown goes back to English. Names cached elsewhere follow only
 * when the handler list is run after the switch.
 */
#include "core/Translation.h"

#include "core/NumberDate.h"

#include "support/QtPrinters.h"
#include "support/RecordingLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

QString Monday()
{
    // Looked up anew at each call, so it shows the translation in force at that moment. Without
    // one, Qt returns the source text "Monday".
    return QCoreApplication::translate("DateTimeKL", "Monday");
}

QByteArray ReadAll(const QString& APath)
{
    QFile file(APath);
    // Also reads Qt resource paths such as ":/i18n/vendrix_da.qm". A file that cannot be opened
    // gives empty data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& APath, const QByteArray& AData, const QDateTime& AModified = QDateTime())
{
    // Creates the folders above the file as well, for example Languages/sub.
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QFile file(APath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AData);
    // The data has to be on its way before the time is set; a write left for the close would move
    // the modification time to now.
    file.flush();
    if (AModified.isValid())
        file.setFileTime(AModified, QFileDevice::FileModificationTime);
}

// Each test switches in its own Languages folder and leaves English behind.
class Localization : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Use(QString());
        SetGlobalLog(&FLog);
    }
    // Runs after a failed assertion too, so one test's language does not reach the next.
    void TearDown() override { TLocalization::LanguageChange(TLocalization::LanguageEnglish); }
    // "text|name=value;…" of every error entry, in order.
    QStringList Errors() const
    {
        QStringList errors;
        // Entries that are not parameter lists, or are not errors, are skipped; the tests count
        // only what is left.
        for (const auto& entry : FLog.Posted)
            if (auto* values = dynamic_cast<const TParameterList*>(entry.get());
                values && values->EntryType == letError) {
                QStringList pairs;
                // Names and values are parallel lists joined by index. Render puts texts in quotes
                // and leaves numbers bare, as in User="";ID=7.
                for (int i = 0; i < values->ParamNameArray.size(); ++i)
                    pairs << values->ParamNameArray[i] + QLatin1Char('=') + values->ConstArray.at(i).Render(false);
                errors << values->Text + QLatin1Char('|') + pairs.join(QLatin1Char(';'));
            }
        return errors;
    }
    void Use(const QString& AResourceFolder)
    {
        // The base name appears in both places: "vendrix_da.qm" among the resources and
        // "vendrix.DA" in the Languages folder.
        TLocalization::SetSetup({AResourceFolder, Languages(), QStringLiteral("vendrix")});
    }
    QString Languages() const { return FDir.filePath("Languages"); }
    QString Standard() const { return FDir.filePath("Languages/vendrix.DA"); }
    static QByteArray Resource() { return ReadAll(":/i18n/vendrix_da.qm"); }

    QTemporaryDir FDir;
    TRecordingLog FLog;
};

} // namespace

TEST(LocalizationCodes, LanguageCodes)
{
    // An id without a code gives an empty text. A code does not mean that there is a translation:
    // 7 gives DE, yet switching to it fails below.
    const std::pair<int, const char*> codes[] = {{6, "DA"},  {7, "DE"},  {9, "EN"},  {20, "NO"},
                                                 {29, "SV"}, {31, "TR"}, {45, "EU"}, {12, ""}};
    for (const auto& [id, code] : codes)
        EXPECT_EQ(TLocalization::LanguageIDToCode(id), QString(code)) << id;
}

TEST_F(Localization, EnglishUsesTheBuiltInTextsAndTouchesNoFolder)
{
    EXPECT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
    EXPECT_FALSE(QFileInfo::exists(Languages()));
    EXPECT_EQ(Monday(), QString("Monday"));
}

TEST_F(Localization, EveryLanguageThatTheProgramCarriesSwitches)
{
    // Danish and Norwegian share "mandag", so for these two only CurrentLanguage() shows that the
    // switch took place.
    const std::pair<int, const char*> carried[] = {
        {6, "mandag"}, {20, "mandag"}, {29, "måndag"}, {31, "Pazartesi"}, {45, "astelehena"}};
    for (const auto& [id, monday] : carried) {
        ASSERT_EQ(TLocalization::LanguageChange(id), TLocalization::lcDone) << id;
        EXPECT_EQ(TLocalization::CurrentLanguage(), id);
        EXPECT_EQ(Monday(), QString::fromUtf8(monday)) << id;
    }
    // The Danish file was written in the first round and has to survive the switches to the other
    // languages.
    ASSERT_TRUE(QFileInfo::exists(Standard()));
    EXPECT_EQ(ReadAll(Standard()), Resource()) << "the written file holds the program's translation";
}

// Each language brings its month names and Qt's own standard buttons; English
// gives back the locale the program started with.
TEST_F(Localization, ALanguageBringsItsMonthNamesAndTheStandardButtonsAndEnglishTheStartingLocale)
{
    // A default QLocale copies the current default, so it has to be taken before the first switch.
    const QLocale starting;
    // December tells Danish "december" from Norwegian "desember".
    const QDate day(2026, 12, 27);
    const struct {
        int Id;
        const char* Month;
        const char* Yes;
        const char* Cancel;
    } languages[] = {{TLocalization::LanguageDanish, "december", "&Ja", "Annuller"},
                     {TLocalization::LanguageNorwegian, "desember", "&Ja", "Avbryt"},
                     {TLocalization::LanguageSwedish, "december", "&Ja", "Avbryt"},
                     {TLocalization::LanguageTurkish, "Aralık", "&Evet", "İptal"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Id);
        ASSERT_EQ(TLocalization::LanguageChange(language.Id), TLocalization::lcDone);
        EXPECT_EQ(QLocale().toString(day, QStringLiteral("MMMM")), QString::fromUtf8(language.Month));
        // This context belongs to Qt's own texts, not the program's, so Qt's translation must be
        // loaded as well.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(language.Yes));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(language.Cancel));
    }
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
    EXPECT_EQ(QLocale(), starting);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST_F(Localization, LanguagesWithoutTranslationFailWithoutChangingTheLanguage)
{
    // Starts from Danish, so that a failed switch which fell back to English would show.
    ASSERT_EQ(TLocalization::LanguageChange(6), TLocalization::lcDone);
    // 7 has a code but no translation and 12 has not even a code; both end in the same result,
    // with one error each.
    for (int id : {7, 12})
        EXPECT_EQ(TLocalization::LanguageChange(id), TLocalization::lcNotExtracted) << id;
    EXPECT_EQ(TLocalization::CurrentLanguage(), 6);
    EXPECT_EQ(Monday(), QString("mandag"));
    const QStringList errors = Errors();
    ASSERT_EQ(errors.size(), 2) << errors.join('\n').toStdString();
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Error extracting Resource DLL|User=\"\";ID=7;Code=\"DE\";FileName=")))
        << errors[0].toStdString();
    // Only the start and end are compared, because the file name between them holds the temporary
    // folder.
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("vendrix.DE\";E=\"The program carries no translation DE\"")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Error extracting Resource DLL|User=\"\";ID=12;Code=\"\";")))
        << errors[1].toStdString();
}

TEST_F(Localization, AnUnchangedLanguageFileIsNotRewritten)
{
    // A time far in the past shows any write, as rewriting the file would set it to now.
    const QDateTime old(QDate(2001, 1, 1), QTime(12, 0));
    WriteAll(Standard(), Resource(), old);
    ASSERT_EQ(TLocalization::LanguageChange(6), TLocalization::lcDone);
    EXPECT_EQ(QFileInfo(Standard()).lastModified(), old);
    EXPECT_EQ(Monday(), QString("mandag"));
}

TEST_F(Localization, TheNewestFileIsRenewedAndEveryOtherRemoved)
{
    const QString newer = FDir.filePath("Languages/sub/vendrix_copy.DA");
    WriteAll(Standard(), "stale", QDateTime(QDate(2001, 1, 1), QTime(12, 0)));
    WriteAll(newer, "stale too", QDateTime(QDate(2002, 1, 1), QTime(12, 0)));
    // The choice goes by modification time, and the search covers subfolders and names that add to
    // the base name.
    EXPECT_EQ(TLocalization::LanguageFileName(6), newer);

    ASSERT_EQ(TLocalization::LanguageChange(6), TLocalization::lcDone);
    EXPECT_FALSE(QFileInfo::exists(Standard()));
    // The newer file keeps its place and name and gets the program's translation in place of
    // "stale too"; the standard name is not restored.
    EXPECT_EQ(ReadAll(newer), Resource());
    EXPECT_EQ(Monday(), QString("mandag"));
}

TEST_F(Localization, AFileThatCannotBeWrittenGetsAReplacementName)
{
    // A folder where the file should be: writing there fails as it does when
    // another instance holds the file.
    ASSERT_TRUE(QDir().mkpath(Standard()));
    ASSERT_EQ(TLocalization::LanguageChange(6), TLocalization::lcDone);
    // Matches a replacement name with braces around its middle part; the Files filter leaves out
    // the folder that blocks the standard name.
    const QStringList written = QDir(Languages()).entryList({"vendrix_{*}.DA"}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    // The switch succeeds, yet the replacement is still logged as an error.
    const QStringList errors = Errors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(
        QStringLiteral("Resource DLL was locked. New one created!|User=\"\";ID=6;Code=\"DA\";FileName=")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].endsWith(written.first() + QLatin1Char('"'))) << errors[0].toStdString();
    EXPECT_EQ(ReadAll(QDir(Languages()).filePath(written.first())), Resource());
    EXPECT_EQ(Monday(), QString("mandag"));
}

TEST_F(Localization, ADamagedOrEmptyTranslationKeepsThePreviousLanguage)
{
    QTemporaryDir resources;
    // Bytes that are no translation can be written out and fail only on loading; the empty file
    // below already counts as not extracted. Hence the two different results.
    WriteAll(resources.filePath("vendrix_da.qm"), "not a translation");
    WriteAll(resources.filePath("vendrix_sv.qm"), "");
    Use(resources.path());
    EXPECT_EQ(TLocalization::LanguageChange(6), TLocalization::lcNotLoaded);
    EXPECT_EQ(TLocalization::LanguageChange(29), TLocalization::lcNotExtracted);
    const QStringList errors = Errors();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0], QStringLiteral("Resource DLL could not be loaded|User=\"\";FileName=\"%1\"").arg(Standard()));
    EXPECT_EQ(TLocalization::CurrentLanguage(), TLocalization::LanguageEnglish);
    EXPECT_EQ(Monday(), QString("Monday"));
}

TEST_F(Localization, CachedNamesAreReloadedByTheHandlerList)
{
    // This first call also fills the cache in English, which the next check on the old name
    // depends on.
    ASSERT_EQ(DayNamesLong().first(), QString("Monday"));
    ASSERT_EQ(TLocalization::LanguageChange(31), TLocalization::lcDone);
    EXPECT_EQ(DayNamesLong().first(), QString("Monday")) << "cached until the handlers run";
    TRessourceHandlerList::Shared().ChangeLanguage();
    EXPECT_EQ(DayNamesLong().first(), QString("Pazartesi"));
    // Index 4 is the fifth month. "May" is the short form in English too, so it is the long name
    // that shows the reload.
    EXPECT_EQ(MonthNamesLong().at(4), QString::fromUtf8("Mayıs"));
    EXPECT_EQ(MonthNamesShort().at(4), QString("May"));
    EXPECT_EQ(TDateEntryTexts::Week(), QString("Hafta"));

    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish), TLocalization::lcDone);
    // TearDown switches the language but does not run the handlers, so without this call the
    // Turkish names would stay cached for later tests.
    TRessourceHandlerList::Shared().ChangeLanguage();
    EXPECT_EQ(DayNamesLong().first(), QString("Monday"));
}

} // namespace vendrix
