#pragma once
// Opening files and programs through the desktop with readable error texts, and the
// fixed presentation rules every module of the suite shares: each module's caption
// colours, the colours of hall bookings and the text formats of the electronic
// journal (invariant: "." decimals, ":" in times, whatever the workstation's locale).

#include "core/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

namespace vendrix {

// The modules of the suite; the ordinals are stored (access rights, sessions).
enum TProgramPart {
    ppMarketing,
    ppReception,
    ppVendrix,
    ppImport,
    ppHotelSetup,
    ppManagement,
    ppAll,
    ppComponent,
    ppReports,
    ppInterface,
    ppSelector,
    ppWebUpdate,
    ppNightAudit,
    ppSQLMonitor,
    ppUnknown,
    ppPDA,
    ppNightAuditStub,
    ppOrvantaOTA,
    ppOnlineService,
    ppOrvantaMail
};

// The area a login is for.
enum TSelectorAreaFunctions {
    afExecBooking,
    afExecVendrix,
    afExecMarketing,
    afExecManagement,
    afExecHotelSetUp,
    afExecReports,
    afExecNightAudit,
    afExecNewVersion,
    afExecDummy
};

enum THallColor {
    HallNoColor,
    HallGreen,
    HallPink,
    HallBlue,
    HallYellow,
    HallTurkis,
    HallPistacie,
    HallViolet,
    HallYellowSpec,
    HallOrange
};

// A colour as the suite stores it: 24 bits, blue in the high byte, red in the low.
using TColor = quint32;
constexpr TColor RGBColor(int ARed, int AGreen, int ABlue)
{
    return TColor(ARed) | TColor(AGreen) << 8 | TColor(ABlue) << 16;
}
// The desktop's colour of active captions, where a hotel or customer has no colour
// of its own.
constexpr TColor clActiveCaption = 0xFF000002;

// What the desktop answered when asked to open something: above 32 it worked.
enum TShellResult {
    srOutOfMemory = 0,
    srFileNotFound = 2,
    srPathNotFound = 3,
    srAccessDenied = 5,
    srNoAssociation = 31,
    srStarted = 33
};

namespace TSystemCL {

// Opens FileName (a program, a document, a web or "mailto:" address) in the working
// folder DefaultDir; a program gets Params as its arguments. Returns srStarted, or
// the error code, whose text it shows to the user first.
int QXExecuteFile(const QString& AFileName, const QStringList& AParams, const QString& ADefaultDir);
int ExecuteFile(const QString& AFileName, const QStringList& AParams, const QString& ADefaultDir);
// QXExecuteFile in the file's own folder.
void ExecuteSysNativeFile(const QString& AFileName, const QStringList& AParams);
// Runs Operation ("" or "open", "print") on FileName in Path (the program's folder
// when empty); true when it started. Reports by result only.
bool QxShellExecuteEx(const QString& APath, const QString& AFileName, const QString& AOperation,
                      const QStringList& AParameters);
// Like QxShellExecuteEx; -1 when it could not start, 0 when not waiting, else the
// exit code.
int ShellExec(const QString& AOp, const QString& AFn, const QStringList& APar, const QString& ADir, bool AWait);

// An argument (after the program) equal to Switch, ignoring case; with SwitchChars
// only arguments that begin with one of them count, compared without it.
bool QXFindCmdLineSwitch(const QString& ASwitch, const QString& ASwitchChars);
bool QXFindCmdLineSwitch(const QString& ASwitch, const QString& ASwitchChars, const QStringList& AArguments);

// The compiler and its version this program was built with.
QString GetBuildToolVersionString();

// The caption colours of a module; the text is always white.
void GetFixedColors(TColor& ABackGroundColor, TColor& ATextColor, TProgramPart AUsedBy);
TColor ReturnHallColor(THallColor AValue);
TProgramPart SelectedArea2ProgramPart(TSelectorAreaFunctions ASelectorAreaFunction);

// Electronic journal formats.
QString EJournalFormatDate(const QDate& AValue);            // 2024-05-17
QString EJournalFormatDateAndTime(const QDateTime& AValue); // 2024-05-17T14:05:30
QString EJournalFormatTime(const QTime& AValue);            // 14:05:30
QString EJournalFormatYear(const QDate& AValue);            // 2024
QString EJournalFormatMoney(TCurrency AValue);              // 1234.50, half away from zero

} // namespace TSystemCL

// The base of the folio windows' status-code handlers: they collect what a manager
// reports and show it, unless switched off.
class TStatusCodeHandler : public QObject {
    Q_OBJECT
public:
    explicit TStatusCodeHandler(QObject* AOwner = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValue);
    bool CollectMode() const { return FCollectMode; }
    void SetCollectMode(bool AValue);
    bool Handled() const { return FHandled; }

    void DoStatusCode(QObject* ASender);
    // Leaves collect mode as Value says, without clearing, and handles what was
    // collected.
    void DoCollected(bool AValue);

protected:
    // Forgets what was collected.
    virtual void Clear() = 0;
    // True when the status code was handled.
    virtual bool HandleStatusCode(QObject* ASender) = 0;

    QObject* FCollectedSender = nullptr;

private:
    bool FEnabled = true;
    bool FCollectMode = false;
    bool FHandled = false;
};

} // namespace vendrix
