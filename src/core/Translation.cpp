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
};

// Where the translations come from (the defaults until the start-up or a test
// installs other folders) and what follows a successful change.
TServicePoint<std::shared_ptr<const TSetup>> setupPoint("core: translation folders", TServicePoints::kStandInAnswers,
                                                        std::make_shared<const TSetup>());
TServicePoint<std::function<void()>> languageChanged("core: language changed hook", "session");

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
    Q_UNUSED(ARetranslate);
    const TLoggedMethod logged;
    TState& state = State();
    if (ALangID == LanguageEnglish) {
        if (state.Translator)
            QCoreApplication::removeTranslator(state.Translator.get());
        state.Translator.reset();
        state.Data.clear();
        state.Language = ALangID;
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

    // Installing sends QEvent::LanguageChange to the application and every widget.
    QCoreApplication::installTranslator(translator.get());
    if (state.Translator)
        QCoreApplication::removeTranslator(state.Translator.get());
    state.Translator = std::move(translator);
    // A move hands over the same buffer, which the translator keeps reading.
    state.Data = std::move(data);
    state.Language = ALangID;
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
