#include "core/Translation.h"

#include "core/Checksum.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/ServicePoint.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QUuid>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

namespace vendrix {

TRessourceHandlerList& TRessourceHandlerList::Shared()
{
    static TRessourceHandlerList list;
    return list;
}

void TRessourceHandlerList::Add(std::unique_ptr<TRessourceArrayHandler> AHandler)
{
    FHandlers.push_back(std::move(AHandler));
}

void TRessourceHandlerList::ChangeLanguage()
{
    for (const auto& handler : FHandlers)
        handler->ReloadTexts();
}

namespace TLocalization {

namespace {

struct TState {
    int Language = LanguageEnglish;
    // QTranslator reads the loaded data in place, so it lives as long as the
    // translator does.
    QByteArray Data;
    std::unique_ptr<QTranslator> Translator;
    // Qt's own texts (the standard buttons, the edit menus) in the language.
    std::unique_ptr<QTranslator> QtTranslator;
    // The locale in use before the first change: English gets it back.
    std::optional<QLocale> EnglishLocale;
};

// The standard buttons of Qt's message boxes and button boxes: the program
// carries their texts itself for the languages Qt's own translations lack.
[[maybe_unused]] const char* const kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),       QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"), QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),      QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};

// The locale of a language: its dates, month names and numbers.
QLocale LocaleOf(int ALangID)
{
    switch (ALangID) {
    case LanguageDanish:
        return QLocale(QLocale::Danish, QLocale::Denmark);
    case LanguageNorwegian:
        return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    case LanguageSwedish:
        return QLocale(QLocale::Swedish, QLocale::Sweden);
    case LanguageTurkish:
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    case 45:
        return QLocale(QLocale::Basque, QLocale::Spain);
    default:
        return QLocale();
    }
}

// Qt's translation of its own texts into the language, from where the Qt
// installation keeps them (Debian: /usr/share/qt6/translations, package
// qt6-translations-l10n); null when there is none.
std::unique_ptr<QTranslator> QtTranslatorOf(int ALangID)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList names;
    switch (ALangID) {
    case LanguageNorwegian:
        // Qt translates into Nynorsk where it has no Bokmål.
        names = {QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("nn")};
        break;
    default:
        names = {LanguageIDToCode(ALangID).toLower()};
    }
    auto translator = std::make_unique<QTranslator>();
    for (const QString& name : names)
        for (const char* file : {"qtbase_", "qt_"})
            if (translator->load(QLatin1String(file) + name, folder))
                return translator;
    return nullptr;
}

// Installs Qt's own texts and the locale of the language, before the program's
// translation so that the program's texts take precedence.
void UseQtLanguage(TState& AState, int ALangID)
{
    if (!AState.EnglishLocale)
        AState.EnglishLocale = QLocale();
    if (AState.QtTranslator)
        QCoreApplication::removeTranslator(AState.QtTranslator.get());
    AState.QtTranslator = ALangID == LanguageEnglish ? nullptr : QtTranslatorOf(ALangID);
    if (AState.QtTranslator)
        QCoreApplication::installTranslator(AState.QtTranslator.get());
    QLocale::setDefault(ALangID == LanguageEnglish ? *AState.EnglishLocale : LocaleOf(ALangID));
}

// Where the translations come from (the defaults until the start-up or a test
// installs other folders) and what follows a successful change.
TServicePoint<std::shared_ptr<const TSetup>> setupPoint("core: translation folders", TServicePoints::kStandInAnswers,
                                                        std::make_shared<const TSetup>());
TServicePoint<std::function<void()>> languageChanged("core: language changed hook", "session");
TServicePoint<std::function<void(int)>> openWindowsReader("core: open windows re-read", "core/ui");

// The program's texts of one language by what they show: for each shown text the
// contexts and source texts it translates.
using TShownTexts = QHash<QString, QList<QPair<QString, QString>>>;

// Read from the translation sources the program carries (":/i18n-source").
const TShownTexts& ShownTexts(int ALangID)
{
    static QHash<int, TShownTexts> cache;
    const auto found = cache.constFind(ALangID);
    if (found != cache.constEnd())
        return *found;
    TShownTexts& texts = cache[ALangID];
    const QString code = ALangID == LanguageEnglish ? QStringLiteral("en") : LanguageIDToCode(ALangID).toLower();
    QFile file(QStringLiteral(":/i18n-source/vendrix_%1.ts").arg(code));
    if (code.isEmpty() || !file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context, source;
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
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (ALangID == LanguageEnglish)
                texts[source].append({context, source});
        } else if (xml.name() == QLatin1String("translation") && ALangID != LanguageEnglish) {
            const QString shown = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!shown.isEmpty())
                texts[shown].append({context, source});
        }
    }
    return texts;
}

TState& State()
{
    static TState state;
    return state;
}

QString ResourceFolder()
{
    const QString folder = setupPoint.Get()->ResourceFolder;
    return folder.isEmpty() ? QStringLiteral(":/i18n") : folder;
}

QString LanguagesFolder()
{
    const QString folder = setupPoint.Get()->LanguagesFolder;
    if (!folder.isEmpty())
        return folder;
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("Languages"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("Languages"));
}

QString ProgramName()
{
    const QString name = setupPoint.Get()->ProgramName;
    if (!name.isEmpty())
        return name;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Every file of the language below the Languages folder.
QStringList LanguageFiles(const QString& ACode)
{
    QStringList files;
    QDirIterator it(LanguagesFolder(), {ProgramName() + QStringLiteral("*.") + ACode}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Whether the file holds exactly these bytes, judged by their checksums.
bool SameChecksum(const QString& AFileName, const QByteArray& AData)
{
    quint32 fileCrc = 0, dataCrc = 0;
    qint64 total = 0;
    int error = 0;
    CRC32OfFile(AFileName, fileCrc, total, error);
    if (error != 0)
        return false;
    CRC32OfStream(AData, dataCrc, total, error);
    return fileCrc == dataCrc;
}

const QString MethodName = QStringLiteral("LanguageChange");

// The signed-in user as error reports name it; empty before login.
QString UserName()
{
    const std::shared_ptr<IErrorReportContext> context = TMadExceptDebugHandler::Context();
    return context ? context->UserIDCode() : QString();
}

void LogNotExtracted(int ALangId, const QString& ACode, const QString& AFileName, const QString& AReason)
{
    Log().Add(letError, MethodName, QStringLiteral("Error extracting Resource DLL"),
              QStringLiteral("User;ID;Code;FileName;E"), {UserName(), ALangId, ACode, AFileName, AReason}, ppsBasic2);
}

// Notes the entry into LanguageChange in the log and the exit on every way out.
struct TLoggedMethod {
    TLoggedMethod() { Log().MethodEnter(MethodName); }
    ~TLoggedMethod() { Log().MethodExit(); }
    TLoggedMethod(const TLoggedMethod&) = delete;
    TLoggedMethod& operator=(const TLoggedMethod&) = delete;
};

bool WriteFile(const QString& AFileName, const QByteArray& AData)
{
    QFile file(AFileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(AData) == AData.size() && file.flush();
}

// Writes the program's translation to the language file unless it already holds
// it. Returns lcDone or lcNotExtracted; fileName may change to a replacement name.
int ExtractLanguage(int ALangId, QString& AFileName)
{
    const QString code = LanguageIDToCode(ALangId);
    if (code.isEmpty()) {
        LogNotExtracted(ALangId, code, AFileName, QStringLiteral("The language %1 has no code").arg(ALangId));
        return lcNotExtracted;
    }
    QFile resource(
        QDir(ResourceFolder()).filePath(QStringLiteral("vendrix_") + code.toLower() + QStringLiteral(".qm")));
    if (!resource.open(QIODevice::ReadOnly)) {
        LogNotExtracted(ALangId, code, AFileName, QStringLiteral("The program carries no translation %1").arg(code));
        return lcNotExtracted;
    }
    const QByteArray data = resource.readAll();
    if (data.isEmpty())
        return lcNotExtracted;

    QDir().mkpath(QFileInfo(AFileName).absolutePath());
    if (QFileInfo::exists(AFileName) && SameChecksum(AFileName, data))
        return lcDone;
    for (const QString& old : LanguageFiles(code))
        QFile::remove(old);
    if (WriteFile(AFileName, data))
        return lcDone;
    // Another instance may hold the old file: write a copy of our own beside it.
    const QString replacement = QFileInfo(AFileName).absoluteDir().filePath(
        ProgramName() + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('.') + code);
    if (!WriteFile(replacement, data)) {
        LogNotExtracted(ALangId, code, replacement, QStringLiteral("The file could not be written"));
        return lcNotExtracted;
    }
    Log().Add(letError, MethodName, QStringLiteral("Resource DLL was locked. New one created!"),
              QStringLiteral("User;ID;Code;FileName"), {UserName(), ALangId, code, replacement}, ppsBasic2);
    AFileName = replacement;
    return lcDone;
}

} // namespace

void SetSetup(const TSetup& ASetup)
{
    const bool defaults = ASetup.ResourceFolder.isEmpty() && ASetup.LanguagesFolder.isEmpty()
                          && ASetup.ProgramName.isEmpty();
    setupPoint.Install(defaults ? nullptr : std::make_shared<const TSetup>(ASetup));
}

TSetup CurrentSetup()
{
    return *setupPoint.Get();
}

QString LanguageIDToCode(int ALangID)
{
    switch (ALangID) {
    case 6:
        return QStringLiteral("DA");
    case 7:
        return QStringLiteral("DE");
    case 9:
        return QStringLiteral("EN");
    case 20:
        return QStringLiteral("NO");
    case 29:
        return QStringLiteral("SV");
    case 31:
        return QStringLiteral("TR");
    case 45:
        return QStringLiteral("EU");
    default:
        return QString();
    }
}

QString LanguageFileName(int ALangID)
{
    const QString code = LanguageIDToCode(ALangID);
    QString fileName = QDir(LanguagesFolder()).filePath(ProgramName() + QLatin1Char('.') + code);
    QDateTime newest;
    for (const QString& file : LanguageFiles(code)) {
        const QDateTime modified = QFileInfo(file).lastModified();
        if (!newest.isValid() || modified > newest) {
            newest = modified;
            fileName = file;
        }
    }
    return fileName;
}

int LanguageChange(int ALangID, bool ARetranslate)
{
    const TLoggedMethod logged;
    TState& state = State();
    const int from = state.Language;
    const auto reread = [&] {
        if (const auto reader = openWindowsReader.Get(); reader && ARetranslate && from != ALangID)
            reader(from);
    };
    if (ALangID == LanguageEnglish) {
        UseQtLanguage(state, ALangID);
        if (state.Translator)
            QCoreApplication::removeTranslator(state.Translator.get());
        state.Translator.reset();
        state.Data.clear();
        state.Language = ALangID;
        reread();
        if (const auto hook = languageChanged.Get())
            hook();
        return lcDone;
    }

    QString fileName = LanguageFileName(ALangID);
    const int extracted = ExtractLanguage(ALangID, fileName);
    if (extracted != lcDone)
        return extracted;

    QFile file(fileName);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    if (data.isEmpty()
        || !translator->load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size()))) {
        Log().Add(letError, MethodName, QStringLiteral("Resource DLL could not be loaded"),
                  QStringLiteral("User;FileName"), {UserName(), fileName}, ppsBasic2);
        return lcNotLoaded;
    }

    UseQtLanguage(state, ALangID);
    // Installing sends QEvent::LanguageChange to the application and every widget.
    QCoreApplication::installTranslator(translator.get());
    if (state.Translator)
        QCoreApplication::removeTranslator(state.Translator.get());
    state.Translator = std::move(translator);
    // A move hands over the same buffer, which the translator keeps reading.
    state.Data = std::move(data);
    state.Language = ALangID;
    reread();
    if (const auto hook = languageChanged.Get())
        hook();
    return lcDone;
}

void SetOpenWindowsReader(std::function<void(int AFromLanguage)> AReader)
{
    openWindowsReader.Install(std::move(AReader));
}

namespace {

QString TranslateSource(const QString& AContext, const QString& ASource)
{
    return QCoreApplication::translate(AContext.toUtf8().constData(), ASource.toUtf8().constData());
}

// The program's texts with placeholders ("Folio No : %1") of one language, as
// patterns that find the pieces filled in.
struct TPattern {
    QRegularExpression Shown;
    QList<int> Order; // the placeholder of each captured piece
    QString Context;
    QString Source;
};

const QList<TPattern>& Patterns(int ALangID)
{
    static QHash<int, QList<TPattern>> cache;
    const auto found = cache.constFind(ALangID);
    if (found != cache.constEnd())
        return *found;
    QList<TPattern>& patterns = cache[ALangID];
    static const QRegularExpression placeholder(QStringLiteral(R"(%(\d))"));
    const TShownTexts& texts = ShownTexts(ALangID);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (!placeholder.match(it.key()).hasMatch())
            continue;
        QString expression;
        QList<int> order;
        qsizetype at = 0;
        for (auto m = placeholder.globalMatch(it.key()); m.hasNext();) {
            const QRegularExpressionMatch piece = m.next();
            expression += QRegularExpression::escape(it.key().mid(at, piece.capturedStart() - at))
                          + QStringLiteral("(.*?)");
            order << piece.captured(1).toInt();
            at = piece.capturedEnd();
        }
        expression += QRegularExpression::escape(it.key().mid(at));
        for (const auto& [context, source] : it.value())
            patterns.append({QRegularExpression(QLatin1Char('^') + expression + QLatin1Char('$'),
                                                QRegularExpression::DotMatchesEverythingOption),
                             order, context, source});
    }
    return patterns;
}

} // namespace

namespace {

// A pattern's text in the new language with the pieces AMatch found.
QString Filled(const TPattern& APattern, const QRegularExpressionMatch& AMatch)
{
    QString again = TranslateSource(APattern.Context, APattern.Source);
    QMap<int, QString> pieces;
    for (int i = 0; i < APattern.Order.size(); ++i)
        pieces.insert(APattern.Order.at(i), AMatch.captured(i + 1));
    for (auto piece = pieces.cbegin(); piece != pieces.cend(); ++piece)
        again.replace(QLatin1Char('%') + QString::number(piece.key()), piece.value());
    return again;
}

// Whether the pattern has words of its own besides the pieces ("%1 %2" has none).
bool HasWords(const TPattern& APattern)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(%\d)"));
    const QString words = QString(APattern.Source).remove(placeholder);
    return std::any_of(words.cbegin(), words.cend(), [](QChar c) { return c.isLetter(); });
}

QString RetranslatedWhole(const QString& AText, int AFromLanguage, const QStringList& AContexts)
{
    const TShownTexts& texts = ShownTexts(AFromLanguage);
    if (const auto found = texts.constFind(AText); found != texts.constEnd()) {
        for (const QString& context : AContexts)
            for (const auto& [candidateContext, source] : *found)
                if (candidateContext == context)
                    return TranslateSource(context, source);
        // Set by a helper of another class: the first context that has it.
        return TranslateSource(found->first().first, found->first().second);
    }
    // A text with pieces filled in: the same pieces in the new language's text,
    // a pattern of the window's own classes first.
    // Of other classes' patterns the one with the most text of its own ("Page %1
    // of %2" over "Page %1" for "Page 1 of 1").
    const TPattern* other = nullptr;
    QRegularExpressionMatch otherMatch;
    qsizetype otherWords = -1;
    for (const TPattern& pattern : Patterns(AFromLanguage)) {
        const QRegularExpressionMatch match = pattern.Shown.match(AText);
        if (!match.hasMatch() || !HasWords(pattern))
            continue;
        if (AContexts.contains(pattern.Context))
            return Filled(pattern, match);
        qsizetype words = AText.size();
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            words -= match.capturedLength(i);
        if (words > otherWords) {
            other = &pattern;
            otherMatch = match;
            otherWords = words;
        }
    }
    return other ? Filled(*other, otherMatch) : QString();
}

} // namespace

QString Retranslated(const QString& AText, int AFromLanguage, const QStringList& AContexts)
{
    const QString whole = RetranslatedWhole(AText, AFromLanguage, AContexts);
    if (!whole.isNull())
        return whole;
    // A text set with spaces, an ellipsis or a colon around it ("  Currencies",
    // "About...", "Enter master password:").
    static const QRegularExpression affixes(QStringLiteral(R"(^(\s*)(.*?)(\s*(?:\.\.\.|:)?\s*)$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch parts = affixes.match(AText);
    if (!parts.hasMatch() || parts.captured(2) == AText || parts.captured(2).isEmpty())
        return QString();
    const QString inner = RetranslatedWhole(parts.captured(2), AFromLanguage, AContexts);
    return inner.isNull() ? QString() : parts.captured(1) + inner + parts.captured(3);
}

void SetLanguageChangedHook(std::function<void()> AHook)
{
    languageChanged.Install(std::move(AHook));
}

int CurrentLanguage()
{
    return State().Language;
}

} // namespace TLocalization

} // namespace vendrix
