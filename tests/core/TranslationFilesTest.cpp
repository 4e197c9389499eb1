// Every text the sources mark for translation, in every area, is in each of the
// program's translation files: lupdate reads all of src/ into a scratch file and
// each committed file must hold all it found. `cmake --build build/default
// --target update_translations` brings the files up to date.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// "context|source" of every message of a .ts file.
QSet<QString> Messages(const QString& APath)
{
    // The set drops repeats and ignores the comment element, so two messages that differ only in
    // their comment count as one here.
    QSet<QString> messages;
    QFile file(APath);
    // A file that cannot be opened gives an empty set, and the caller then reports every marked
    // text as missing from it.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    // Only the first name element after a context starts is taken as the context's name; the flag
    // is cleared once it is read.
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
    // A parse error also ends the loop, so what was read until then is returned, but the test has
    // failed.
    if (xml.hasError())
        ADD_FAILURE() << APath.toStdString() << ":" << xml.lineNumber() << ": " << xml.errorString().toStdString();
    return messages;
}

} // namespace

TEST(TranslationFiles, HoldEveryTextTheSourcesMarkForTranslation)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString found = scratch.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // The scratch file does not exist beforehand, so it holds just what the sources mark now, with
    // no entries left from earlier runs. The tool's path and the source folder are string macros
    // set by the build and joined to the literals around them.
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral(VENDRIX_SOURCE_DIR "/src"), QStringLiteral("-I"),
                   QStringLiteral(VENDRIX_SOURCE_DIR "/src"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("-ts"), found});
    // Two minutes, given in milliseconds. A program that could not be started makes this false
    // too, and the exit code means something only after the process has ended.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QSet<QString> marked = Messages(found);
    // The areas' texts, not only the core's.
    for (const char* text : {"vendrix::TIdentitySetupForm|Identity Setup",
                             "TErrorLogViewCX|You have no access to delete "
                             "error reports.",
                             "TSystemConstants|Reservations", "vendrix::TOrvantaLog|Orvanta Log"})
        EXPECT_TRUE(marked.contains(QString::fromUtf8(text))) << "lupdate did not find " << text;

    const QDir translations(QStringLiteral(VENDRIX_SOURCE_DIR "/translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Without files the loop would not run and the test would pass having compared nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QSet<QString> held = Messages(translations.filePath(name));
        // The difference goes one way: with A and B marked and B and C held, only A is missing.
        // Texts that a file holds beyond the marked ones are accepted.
        QStringList missing = QStringList((marked - held).values());
        // The order of a hash set changes between runs; sorting keeps the report stable.
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << " lacks " << missing.size() << " texts:\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {

// One message of a .ts file in the order of its elements. Finished turns true only for a
// translation element without a type attribute, so a message lacking that element stays
// unfinished. Comment is what tells equal sources in one context apart.
struct TTranslated {
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = false;
    QString Comment;
};

// Keeps repeats and file order, unlike Messages(), because the test for doubled messages has to
// see both copies. A file that cannot be opened gives an empty list, which the callers assert
// against.
QList<TTranslated> Translated(const QString& APath)
{
    QList<TTranslated> messages;
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool contextName = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            contextName = true;
        } else if (xml.name() == QLatin1String("name") && contextName) {
            context = xml.readElementText();
            contextName = false;
        } else if (xml.name() == QLatin1String("source")) {
            // The source opens a new entry and the elements after it fill the last one, so this
            // relies on the source standing before its comment and translation. With two sources
            // in one message, the second would get the translation.
            messages.append({context, xml.readElementText(QXmlStreamReader::IncludeChildElements), {}, false, {}});
        } else if (xml.name() == QLatin1String("comment") && !messages.isEmpty()) {
            messages.last().Comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attribute has to be read first: readElementText moves on to the end tag, where
            // the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms are child elements of the translation; their texts are joined here,
            // where the default mode would raise a parse error.
            messages.last().Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.last().Finished = type.isEmpty();
        }
    }
    return messages;
}

// What a translation must carry over: the placeholders (%1, %s, #SEC#) and
// whether the text has a keyboard accelerator.
QStringList Carried(const QString& AText)
{
    // Takes one digit after the percent sign, so %10 would be seen as %1.
    static const QRegularExpression placeholder(QStringLiteral(R"(%\d|%s|#SEC#)"));
    // An ampersand followed by a space, as in "A & B", is plain text and no accelerator.
    static const QRegularExpression accelerator(QStringLiteral(R"(&[^&\s])"));
    QStringList carried;
    for (auto it = placeholder.globalMatch(AText); it.hasNext();)
        carried << it.next().captured();
    // A translation may put its placeholders in another order but may not lose or add one.
    // "&Delete %2 of %1" gives %1, %2 and &, whichever letter carries the accelerator.
    carried.sort();
    if (accelerator.match(AText).hasMatch())
        carried << QStringLiteral("&");
    return carried;
}

} // namespace

TEST(TranslationFiles, TheDanishNorwegianSwedishAndTurkishTextsAreAllTranslatedWithTheirPlaceholders)
{
    const QDir translations(QStringLiteral(VENDRIX_SOURCE_DIR "/translations"));
    for (const char* language : {"da", "no", "sv", "tr"}) {
        const QString name = QStringLiteral("vendrix_%1.ts").arg(QLatin1String(language));
        const QList<TTranslated> messages = Translated(translations.filePath(name));
        ASSERT_FALSE(messages.isEmpty()) << name.toStdString();
        for (const TTranslated& m : messages) {
            const std::string where = name.toStdString() + " " + m.Context.toStdString() + "|" + m.Source.toStdString();
            EXPECT_TRUE(m.Finished) << where;
            // An empty translation is accepted only for a source that is itself blank.
            EXPECT_FALSE(m.Translation.trimmed().isEmpty() && !m.Source.trimmed().isEmpty()) << where;
            EXPECT_EQ(Carried(m.Translation), Carried(m.Source)) << where << " -> " << m.Translation.toStdString();
        }
    }
}

// A message twice in one context (a merge that brought a context back) makes the
// build drop one of them with a warning, and the two may carry different texts;
// a comment tells two alike sources apart.
TEST(TranslationFiles, EachMessageStandsOnceInItsContext)
{
    const QDir translations(QStringLiteral(VENDRIX_SOURCE_DIR "/translations"));
    // English and Basque are checked here too, though the test above does not ask that they be
    // fully translated.
    for (const char* language : {"da", "no", "sv", "tr", "en", "eu"}) {
        const QString name = QStringLiteral("vendrix_%1.ts").arg(QLatin1String(language));
        const QList<TTranslated> messages = Translated(translations.filePath(name));
        ASSERT_FALSE(messages.isEmpty()) << name.toStdString();
        QSet<QString> seen;
        for (const TTranslated& m : messages) {
            // Context, source and comment together identify a message, and the set starts empty
            // for each file.
            const QString key = m.Context + QLatin1Char('|') + m.Source + QLatin1Char('|') + m.Comment;
            EXPECT_FALSE(seen.contains(key)) << name.toStdString() << " " << key.toStdString();
            seen.insert(key);
        }
    }
}

// A message with two sources (a merge that lost the line between them) gives the
// second source the first one's translation and leaves the first untranslated.
TEST(TranslationFiles, EveryMessageHoldsOneSourceAndOneTranslation)
{
    const QDir translations(QStringLiteral(VENDRIX_SOURCE_DIR "/translations"));
    for (const QString& name : translations.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        // Reads the elements directly, since Translated() makes two entries out of a message with
        // two sources and no longer shows that they belonged together.
        QFile file(translations.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        int sources = 0, translated = 0;
        QString first;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("message")) {
                // The counts start again with each message and are judged at its end tag, when all
                // its elements have passed.
                sources = translated = 0;
                first.clear();
            } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source")) {
                ++sources;
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Keeps the first source that has text, to name the message in the report; the
                // line number there is that of the end tag.
                if (first.isEmpty())
                    first = text;
            } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation")) {
                ++translated;
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
                EXPECT_TRUE(sources == 1 && translated == 1)
                    << name.toStdString() << ":" << xml.lineNumber() << " " << first.toStdString() << ": " << sources
                    << " sources, " << translated << " translations";
            }
        }
    }
}
