// Every text the sources mark for translation, in every area, is in each of the
// program's translation files: lupdate reads all of src/ into a scratch file and
// each committed file must hold all it found. `cmake --build build/default
// --target update_translations` brings the files up to date.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// "context|source" of every message of a .ts file.
QSet<QString> Messages(const QString& path)
{
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool contextName = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context"))
            contextName = true;
        else if (xml.name() == QLatin1String("name") && contextName) {
            context = xml.readElementText();
            contextName = false;
        } else if (xml.name() == QLatin1String("source"))
            messages.insert(context + QLatin1Char('|') + xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ":" << xml.lineNumber() << ": " << xml.errorString().toStdString();
    return messages;
}

} // namespace

TEST(TranslationFiles, HoldEveryTextTheSourcesMarkForTranslation)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString found = scratch.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral(VENDRIX_SOURCE_DIR "/src"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("-ts"), found});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QSet<QString> marked = Messages(found);
    // The areas' texts, not only the core's.
    for (const char* text : {"TIdentitySetupForm|Identity Setup", "TErrorLogViewCX|You have no access to delete "
                                                                   "error reports.",
                             "TSystemConstants|Reservations", "TOrvantaLog|Orvanta Log"})
        EXPECT_TRUE(marked.contains(QString::fromUtf8(text))) << "lupdate did not find " << text;

    const QDir translations(QStringLiteral(VENDRIX_SOURCE_DIR "/src/core/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QSet<QString> held = Messages(translations.filePath(name));
        QStringList missing = QStringList((marked - held).values());
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << " lacks " << missing.size() << " texts:\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}
