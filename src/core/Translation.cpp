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
#include <QStandardPaths>
#include <QTranslator>
#include <QUuid>

namespace vendrix {

TRessourceHandlerList& TRessourceHandlerList::Shared()
{
    static TRessourceHandlerList list;
    return list;
}

void TRessourceHandlerList::Add(std::unique_ptr<TRessourceArrayHandler> handler)
{
    FHandlers.push_back(std::move(handler));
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
};

// Where the translations come from (the defaults until the start-up or a test
// installs other folders) and what follows a successful change.
TServicePoint<std::shared_ptr<const TSetup>> setupPoint("core: translation folders", std::make_shared<const TSetup>());
TServicePoint<std::function<void()>> languageChanged("core: language changed hook");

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
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Languages"));
}

QString ProgramName()
{
    const QString name = setupPoint.Get()->ProgramName;
    if (!name.isEmpty())
        return name;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Every file of the language below the Languages folder.
QStringList LanguageFiles(const QString& code)
{
    QStringList files;
    QDirIterator it(LanguagesFolder(), {ProgramName() + QStringLiteral("*.") + code}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Whether the file holds exactly these bytes, judged by their checksums.
bool SameChecksum(const QString& fileName, const QByteArray& data)
{
    quint32 fileCrc = 0, dataCrc = 0;
    qint64 total = 0;
    int error = 0;
    CRC32OfFile(fileName, fileCrc, total, error);
    if (error != 0)
        return false;
    CRC32OfStream(data, dataCrc, total, error);
    return fileCrc == dataCrc;
}

const QString MethodName = QStringLiteral("LanguageChange");

// The signed-in user as error reports name it; empty before login.
QString UserName()
{
    const std::shared_ptr<IErrorReportContext> context = TMadExceptDebugHandler::Context();
    return context ? context->UserIDCode() : QString();
}

void LogNotExtracted(int langId, const QString& code, const QString& fileName, const QString& reason)
{
    Log().Add(letError, MethodName, QStringLiteral("Error extracting Resource DLL"),
              QStringLiteral("User;ID;Code;FileName;E"), {UserName(), langId, code, fileName, reason}, ppsBasic2);
}

// Notes the entry into LanguageChange in the log and the exit on every way out.
struct TLoggedMethod {
    TLoggedMethod() { Log().MethodEnter(MethodName); }
    ~TLoggedMethod() { Log().MethodExit(); }
    TLoggedMethod(const TLoggedMethod&) = delete;
    TLoggedMethod& operator=(const TLoggedMethod&) = delete;
};

bool WriteFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size() && file.flush();
}

// Writes the program's translation to the language file unless it already holds
// it. Returns lcDone or lcNotExtracted; fileName may change to a replacement name.
int ExtractLanguage(int langId, QString& fileName)
{
    const QString code = LanguageIDToCode(langId);
    if (code.isEmpty()) {
        LogNotExtracted(langId, code, fileName, QStringLiteral("The language %1 has no code").arg(langId));
        return lcNotExtracted;
    }
    QFile resource(QDir(ResourceFolder()).filePath(QStringLiteral("vendrix_") + code.toLower() + QStringLiteral(".qm")));
    if (!resource.open(QIODevice::ReadOnly)) {
        LogNotExtracted(langId, code, fileName, QStringLiteral("The program carries no translation %1").arg(code));
        return lcNotExtracted;
    }
    const QByteArray data = resource.readAll();
    if (data.isEmpty())
        return lcNotExtracted;

    QDir().mkpath(QFileInfo(fileName).absolutePath());
    if (QFileInfo::exists(fileName) && SameChecksum(fileName, data))
        return lcDone;
    for (const QString& old : LanguageFiles(code))
        QFile::remove(old);
    if (WriteFile(fileName, data))
        return lcDone;
    // Another instance may hold the old file: write a copy of our own beside it.
    const QString replacement = QFileInfo(fileName).absoluteDir().filePath(
        ProgramName() + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::WithBraces) + QLatin1Char('.') + code);
    if (!WriteFile(replacement, data)) {
        LogNotExtracted(langId, code, replacement, QStringLiteral("The file could not be written"));
        return lcNotExtracted;
    }
    Log().Add(letError, MethodName, QStringLiteral("Resource DLL was locked. New one created!"),
              QStringLiteral("User;ID;Code;FileName"), {UserName(), langId, code, replacement}, ppsBasic2);
    fileName = replacement;
    return lcDone;
}

} // namespace

void SetSetup(const TSetup& setup)
{
    const bool defaults = setup.ResourceFolder.isEmpty() && setup.LanguagesFolder.isEmpty() && setup.ProgramName.isEmpty();
    setupPoint.Install(defaults ? nullptr : std::make_shared<const TSetup>(setup));
}

TSetup CurrentSetup()
{
    return *setupPoint.Get();
}

QString LanguageIDToCode(int LangID)
{
    switch (LangID) {
    case 6: return QStringLiteral("DA");
    case 7: return QStringLiteral("DE");
    case 9: return QStringLiteral("EN");
    case 20: return QStringLiteral("NO");
    case 29: return QStringLiteral("SV");
    case 31: return QStringLiteral("TR");
    case 45: return QStringLiteral("EU");
    default: return QString();
    }
}

QString LanguageFileName(int LangID)
{
    const QString code = LanguageIDToCode(LangID);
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

int LanguageChange(int LangID, bool Retranslate)
{
    Q_UNUSED(Retranslate);
    const TLoggedMethod logged;
    TState& state = State();
    if (LangID == LanguageEnglish) {
        if (state.Translator)
            QCoreApplication::removeTranslator(state.Translator.get());
        state.Translator.reset();
        state.Data.clear();
        state.Language = LangID;
        if (const auto hook = languageChanged.Get())
            hook();
        return lcDone;
    }

    QString fileName = LanguageFileName(LangID);
    const int extracted = ExtractLanguage(LangID, fileName);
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

    // Installing sends QEvent::LanguageChange to the application and every widget.
    QCoreApplication::installTranslator(translator.get());
    if (state.Translator)
        QCoreApplication::removeTranslator(state.Translator.get());
    state.Translator = std::move(translator);
    // A move hands over the same buffer, which the translator keeps reading.
    state.Data = std::move(data);
    state.Language = LangID;
    if (const auto hook = languageChanged.Get())
        hook();
    return lcDone;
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
