#pragma once
// The system's trace. All code writes through one global log object: a level, the
// "Class.Method" it is in, a text and optionally named values. The log stamps each
// entry with time, session, user, level and method and hands it on whole; the file
// log (LogFile.h) gives it to a writer thread, a database log writes it as a row.
// Values whose name marks them secret (passwords, PINs, card data, tokens) are
// masked when the entry is made, so they never reach a queue, a file or a row.

#include "core/Currency.h"
#include "core/EnumSet.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vendrix {

enum TLogEntryType { letNone = 0, letInfo = 1, letDebug = 2, letWarning = 3, letError = 4 };
using TLogEntries = TEnumSet<TLogEntryType>;

enum TFileNameSetting { fnsDate = 0, fnsDateTime = 1, fnsPerUser = 2 };
using TFileNameFormat = TEnumSet<TFileNameSetting>;

enum TParamPrintStyle { ppsBasic = 0, ppsBasic2 = 1, ppsExtended = 2 };

// The level as written into an entry ("Info.: ", "Warn.:" without a blank, "" for
// letNone) and as viewers show it ("Info", "Warning").
QString LogEntryLabel(TLogEntryType AEntryType);
QString LogEntryDisplayName(TLogEntryType AEntryType);

// What an entry object asks of the writer.
enum TLogMessageKind {
    lmkStringListLog = 1024,
    lmkParameterList = 1025,
    lmkDeleteLog = 1026,
    lmkFinish = 1027, // no entry: the writer finishes after what is queued before it
};

// Kinds of a logged value, in their fixed order.
enum TVarType {
    vtInteger = 0,
    vtBoolean,
    vtChar,
    vtExtended,
    vtString,
    vtPointer,
    vtPChar,
    vtObject,
    vtClass,
    vtWideChar,
    vtPWideChar,
    vtAnsiString,
    vtCurrency,
    vtVariant,
    vtInterface,
    vtWideString,
    vtInt64,
    vtUnicodeString
};

// One logged value with its kind. It owns copies of what it holds, so the caller may
// change or free the original right after Add. A pointer or an object is described
// at once (class, name, text), since it may be gone when the writer renders it.
class TVarRec {
public:
    template <std::integral T>
    TVarRec(T AValue)
        : FType(sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>) ? vtInteger : vtInt64),
          FInt(static_cast<qint64>(AValue))
    {
    }
    TVarRec(bool AValue) : FType(vtBoolean), FInt(AValue) {}
    TVarRec(char AValue) : FType(vtChar), FText(QChar::fromLatin1(AValue)) {}
    TVarRec(QChar AValue) : FType(vtWideChar), FText(AValue) {}
    TVarRec(double AValue) : FType(vtExtended), FFloat(AValue) {}
    TVarRec(const QString& AValue) : FType(vtUnicodeString), FText(AValue) {}
    TVarRec(const char* AValue) : FType(vtUnicodeString), FText(QString::fromUtf8(AValue)) {}
    TVarRec(const QByteArray& AValue) : FType(vtAnsiString), FText(QString::fromLocal8Bit(AValue)) {}
    TVarRec(TCurrency AValue) : FType(vtCurrency), FInt(AValue.Units()) {}
    TVarRec(const QVariant& AValue) : FType(vtVariant), FVariant(AValue) {}
    TVarRec(const void* AValue);
    TVarRec(const QObject* AValue);
    TVarRec(const QMetaObject* AValue);

    static TVarRec ShortString(const QString& AValue);
    static TVarRec WideString(const QString& AValue);
    static TVarRec PChar(const QString& AValue);
    static TVarRec PWideChar(const QString& AValue);
    static TVarRec Interface();

    TVarType VType() const { return FType; }
    bool IsMasked() const { return FMasked; }
    // Shown whole in the short styles: texts, and the descriptions of pointers and
    // objects.
    bool IsText() const;
    // The same kind with its content replaced by a mask.
    TVarRec Masked() const;

    // "Integer = 5", "String = \"x\"", "NULL" for a null variant.
    QString Render(bool AWithLabel) const;
    void AppendTo(QString& AOut, bool AWithLabel) const;

private:
    TVarRec() = default;
    void AppendValue(QString& AOut) const;

    TVarType FType = vtInteger;
    qint64 FInt = 0;
    double FFloat = 0;
    QString FText;
    QVariant FVariant;
    bool FDescribed = false; // FText holds a pointer's or an object's description
    bool FMasked = false;
};

using TConstArray = std::vector<TVarRec>;
using TParamNameArray = QStringList;

// True for value names that mark a secret (password, passwd, pwd, secret, token,
// cardnumber, cvv, cvc, track, the word PIN), ignoring case.
bool IsSecretValueName(const QString& AName);

// Entry objects: made by the log in the caller's thread, handed whole to the writer.
class TLogMessage {
public:
    TLogMessage() = default;
    virtual ~TLogMessage();
    virtual void Clear();

    TLogEntryType EntryType = letNone;
    int UserNumber = 0;
    QString GUID;
    QString MethodName;
    qint64 PostedAt = 0; // milliseconds since the epoch, taken when the entry was made
};

// A plain-text entry.
class TStringListLog : public TLogMessage {
public:
    void Clear() override;
    QStringList StringList;
};

// An entry with named values.
class TParameterList : public TLogMessage {
public:
    void Clear() override;
    // The values as lines in the entry's style.
    QStringList ParseConstArray() const;
    // The same lines appended to out, separated by "\n".
    void AppendConstArray(QString& AOut) const;

    QString Text;
    TParamPrintStyle Style = ppsBasic;
    TParamNameArray ParamNameArray;
    TConstArray ConstArray;
};

// Asks the file writer to remove its files older than DaysOld days.
class TDeleteLog : public TLogMessage {
public:
    void Clear() override;
    int DaysOld = 0;
};

// The interface every log object offers. A log object may have an owner that frees
// it; destroying the global log object empties the global reference.
class TAbstractLogBase : public QObject {
    Q_OBJECT
public:
    explicit TAbstractLogBase(QObject* AOwner = nullptr);
    ~TAbstractLogBase() override;

    virtual int GetUserNumber() const = 0;
    virtual void SetUserNumber(int AValue) = 0;
    virtual QString GetFileName() const { return {}; }
    // Whether the entries become rows of the database rather than lines of a file.
    virtual bool WritesToDatabase() const { return false; }
    virtual QString GetFilePath() const = 0;
    virtual void SetFilePath(const QString& AValue) = 0;

    virtual void MethodEnter(const QString& AMethodName) = 0;
    virtual void MethodExit() = 0;

    virtual void Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString) = 0;
    virtual void Add(TLogEntryType AEntryType, const QString& AString) = 0;
    virtual void Add(TLogEntryType AEntryType, const QStringList& AStringList) = 0;
    virtual void Add(TLogEntryType AEntryType, const QString& AMethodName, const QStringList& AStringList) = 0;
    virtual void Add(TLogEntryType AEntryType, const QString& AString, const QString& AParamNames,
                     const TConstArray& AConstArray, TParamPrintStyle AStyle) = 0;
    virtual void Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString,
                     const QString& AParamNames, const TConstArray& AConstArray, TParamPrintStyle AStyle) = 0;
    virtual void AddMethodStack(TLogEntryType AEntryType) = 0;
    virtual void AddMethodStack(TLogEntryType AEntryType, const QString& AMethodName) = 0;
    virtual void DeleteOldLogFiles(int ADaysOld) = 0;

    // ALength copies of AChar at level letNone.
    void AddSeparator(QChar AChar, int ALength);

protected:
    // Derived destructors call this first, so that no thread reaches a log object that
    // is being taken apart through the global reference.
    void ForgetGlobal();
};

// The shared behaviour of logs that hand entry objects to a writer: the method
// stack, the Add family, and masking of secret values.
class TLogBase : public TAbstractLogBase {
    Q_OBJECT
public:
    using TAbstractLogBase::TAbstractLogBase;

    void MethodEnter(const QString& AMethodName) override;
    void MethodExit() override;
    // The innermost entered method, "N/A" when there is none.
    QString MethodCurrent() const;
    QString MethodStack() const;

    void Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString) override;
    void Add(TLogEntryType AEntryType, const QString& AString) override;
    void Add(TLogEntryType AEntryType, const QStringList& AStringList) override;
    void Add(TLogEntryType AEntryType, const QString& AMethodName, const QStringList& AStringList) override;
    void Add(TLogEntryType AEntryType, const QString& AString, const QString& AParamNames,
             const TConstArray& AConstArray, TParamPrintStyle AStyle) override;
    void Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString, const QString& AParamNames,
             const TConstArray& AConstArray, TParamPrintStyle AStyle) override;
    void AddMethodStack(TLogEntryType AEntryType) override;
    void AddMethodStack(TLogEntryType AEntryType, const QString& AMethodName) override;

protected:
    // Hands one entry of the given kind to the writer (or drops it when there is none).
    virtual void PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                                std::unique_ptr<TLogMessage> AEntry) = 0;

private:
    void PostLines(TLogEntryType AEntryType, const QString& AMethodName, QStringList ALines);
    void PostValues(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString,
                    const QString& AParamNames, const TConstArray& AConstArray, TParamPrintStyle AStyle);

    mutable std::mutex FMethodLock;
    QString FMethodStack;
};

// Parameters for creating the global log object; Clear gives the defaults.
struct TGetFilelogCommonParams {
    TGetFilelogCommonParams() { Clear(); }
    void Clear();

    bool ALogToDataBase;
    QObject* AOwner;
    QString AGuid;
    int AUserIdNumber;
    TFileNameFormat AFileFormat;
    QString AFileName;
    bool AAppend;
    bool ASeperateFolder;
    QString ALogFilePath;
    QString AServerName;
    QString ADatabaseName;
};

// The folder of the log files: the server's and database's folder below the
// setting's folder when that exists, else empty (the program's default folder).
QString LogFileFolder(const TGetFilelogCommonParams& AParams);

// Creates the global log object (a file log, or the database log when asked for and
// one is registered) and writes a line of 80 hyphens as its first entry. A global
// log made before goes on writing what it holds and lives until FreeGlobalLog, since
// another thread may be adding to it at that moment.
void GetFilelog(const TGetFilelogCommonParams& AParams);
// Whether a database log is registered (GetFilelog can make one).
bool DatabaseLogRegistered();

// The database log lives above this library; it registers how it is made.
using TDatabaseLogFactory = std::function<TAbstractLogBase*(const TGetFilelogCommonParams&)>;
void RegisterDatabaseLogFactory(TDatabaseLogFactory AFactory);

// The global log object, or nullptr before it is created.
TAbstractLogBase* GetGlobalLog();
void SetGlobalLog(TAbstractLogBase* ALog);
// The global log object, or one that discards entries until it exists, so code that
// runs before login may log without testing.
TAbstractLogBase& Log();
// Frees the global log object and those it replaced, when they have no owner (the
// program's end).
void FreeGlobalLog();

// Where entries take their time stamps from: the wall clock, or a test's clock.
using TLogClock = qint64 (*)();
void SetLogClock(TLogClock AClock);
qint64 LogClockNow();

} // namespace vendrix
