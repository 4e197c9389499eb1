#pragma once
// Languages of the user interface. The program is written in English and carries
// its translations (DA, EU, NO, SV, TR) as resources; LanguageChange writes the wanted
// one to the Languages folder when it is missing or differs, and loads it. Qt then
// tells every open window to retranslate itself (QEvent::LanguageChange). Texts
// that units cache in arrays are refreshed by the handlers of the process-wide
// handler list, which the caller runs after a successful change.
// Main thread only.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

// A unit's cached translated texts; ReloadTexts reads them again in the language
// now selected.
class TRessourceArrayHandler {
public:
    virtual ~TRessourceArrayHandler() = default;
    virtual void ReloadTexts() = 0;
};

// The process-wide list of text-reload handlers; it owns them.
class TRessourceHandlerList {
public:
    static TRessourceHandlerList& Shared();

    void Add(std::unique_ptr<TRessourceArrayHandler> AHandler);
    // ReloadTexts of every handler, in the order they were added.
    void ChangeLanguage();
    int Count() const { return static_cast<int>(FHandlers.size()); }

private:
    std::vector<std::unique_ptr<TRessourceArrayHandler>> FHandlers;
};

namespace TLocalization {

constexpr int LanguageEnglish = 9;
constexpr int LanguageDanish = 6;
constexpr int LanguageNorwegian = 20;
constexpr int LanguageSwedish = 29;
constexpr int LanguageTurkish = 31;

// Results of LanguageChange.
enum : int {
    lcDone = 0,         // the language is in use
    lcNotLoaded = 1,    // the language file could not be loaded
    lcNotExtracted = 2, // no translation for the language, or it could not be written
};

// Where translations come from and go to. Empty members take the defaults: the
// program's resources (":/i18n"), "$ORVANTA_HOME/Languages" (else the user's data
// folder) and the program's file name without extension.
struct TSetup {
    QString ResourceFolder;
    QString LanguagesFolder;
    QString ProgramName;
};
void SetSetup(const TSetup& ASetup);
TSetup CurrentSetup();

// 6 "DA", 7 "DE", 9 "EN", 20 "NO", 29 "SV", 31 "TR", 45 "EU"; "" for any other id.
QString LanguageIDToCode(int ALangID);
// Switches the user interface to the language (9: the built-in English texts).
// On a failure the previous language stays in use. Retranslate is kept for the
// callers' sake: Qt tells open windows about every change.
int LanguageChange(int ALangID, bool ARetranslate = true);
// Called after every successful LanguageChange; the session binds it to the
// broadcast of ntLanguageChanged (no sender, no data).
void SetLanguageChangedHook(std::function<void()> AHook);
// Re-reads the texts of the open windows after a change from the language
// AFromLanguage; the widget layer installs it (a change with Retranslate runs it).
void SetOpenWindowsReader(std::function<void(int AFromLanguage)> AReader);
// The text AText, shown in AFromLanguage, in the language now in use: the program's
// texts are found by their translation in AFromLanguage (preferring the first of
// AContexts that has it) and translated again; a text that is none of the program's
// (a name, a number, a text built from parts) gives a null string.
QString Retranslated(const QString& AText, int AFromLanguage, const QStringList& AContexts);
// The language now in use (9 until a change succeeds).
int CurrentLanguage();
// The language file that LanguageChange uses for the id: the newest file of the
// language in the Languages folder, else its standard name there.
QString LanguageFileName(int ALangID);

} // namespace TLocalization

} // namespace vendrix
