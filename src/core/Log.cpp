#include "core/Log.h"

#include "core/ClassNameKey.h"
#include "core/LogFile.h"
#include "core/ServicePoint.h"
#include "core/StringTokens.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <array>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vendrix {

namespace {

const char* const KindLabels[] = {
    "Integer = ",  "Boolean = ", "Char = ",      "Extended = ",   "String = ",    "Pointer = ",
    "PChar = ",    "TObject = ", "class = ",     "WideChar = ",   "PWideChar = ", "AnsiString = ",
    "Currency = ", "Variant = ", "interface = ", "WideString = ", "Int64 = ",     "UniStr = ",
};

constexpr QLatin1String MaskText("****");

bool IsTextKind(TVarType AKind)
{
    switch (AKind) {
    case vtString:
    case vtPChar:
    case vtWideChar:
    case vtPWideChar:
    case vtAnsiString:
    case vtWideString:
    case vtUnicodeString:
        return true;
    default:
        return false;
    }
}

// General number form: up to 15 significant digits, invariant ".", "1E20" for large
// and small magnitudes.
QString FloatText(double AValue)
{
    QString text = QString::number(AValue, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    const bool negative = exponent.startsWith(QLatin1Char('-'));
    exponent.remove(0, exponent[0] == QLatin1Char('-') || exponent[0] == QLatin1Char('+') ? 1 : 0);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
}

void AppendInteger(QString& AOut, qint64 AValue)
{
    char digits[24];
    int n = 0;
    quint64 magnitude = AValue < 0 ? 0 - quint64(AValue) : quint64(AValue);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (AValue < 0)
        AOut += QLatin1Char('-');
    while (n > 0)
        AOut += QLatin1Char(digits[--n]);
}

// An amount with up to four decimals and no trailing zeros: "12.5", "3".
void AppendCurrency(QString& AOut, qint64 AUnits)
{
    const quint64 magnitude = AUnits < 0 ? 0 - quint64(AUnits) : quint64(AUnits);
    if (AUnits < 0)
        AOut += QLatin1Char('-');
    AppendInteger(AOut, qint64(magnitude / TCurrency::Scale));
    int fraction = int(magnitude % TCurrency::Scale);
    if (fraction == 0)
        return;
    int width = 4;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --width;
    }
    AOut += QLatin1Char('.');
    for (int scale = 1, w = 1; w < width; ++w, scale *= 10)
        if (fraction < scale * 10)
            AOut += QLatin1Char('0');
    AppendInteger(AOut, fraction);
}

QString CurrencyText(qint64 AUnits)
{
    QString text;
    AppendCurrency(text, AUnits);
    return text;
}

QString VariantText(const QVariant& AV)
{
    switch (AV.typeId()) {
    case QMetaType::Bool:
        return AV.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatText(AV.toDouble());
    case QMetaType::QDate:
        return AV.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return AV.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        if (AV.metaType() == QMetaType::fromType<TCurrency>())
            return CurrencyText(AV.value<TCurrency>().Units());
        return AV.toString();
    }
}

QString AddressText(const void* AP)
{
    const int digits = int(sizeof(void*) * 2);
    return QStringLiteral("^(%1)").arg(reinterpret_cast<quintptr>(AP), digits, 16, QLatin1Char('0')).toUpper();
}

qint64 WallClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The global log object, how the database log is made and the clock of the entries.
// Never destroyed (the log is written during the program's end), and made at start
// so they are listed before anything logs.
struct TLogPoints {
    TServicePoint<TAbstractLogBase*> GlobalLog{"core: global log", "app, at start-up"};
    TServicePoint<TDatabaseLogFactory> DatabaseLogFactory{"core: database log factory", "diagnostics"};
    TServicePoint<TLogClock> Clock{"core: log clock", TServicePoints::kStandInAnswers, &WallClock};
    // Global logs that another one replaced, freed with the last.
    std::mutex RetiredLock;
    std::vector<TAbstractLogBase*> Retired;
};

TLogPoints& Points()
{
    static TLogPoints* points = new TLogPoints;
    return *points;
}
[[maybe_unused]] const TLogPoints& listedAtStart = Points();

// Stands in for the global log object until it exists.
class TDiscardingLog final : public TAbstractLogBase {
public:
    int GetUserNumber() const override { return 0; }
    void SetUserNumber(int) override {}
    QString GetFilePath() const override { return {}; }
    void SetFilePath(const QString&) override {}
    void MethodEnter(const QString&) override {}
    void MethodExit() override {}
    void Add(TLogEntryType, const QString&, const QString&) override {}
    void Add(TLogEntryType, const QString&) override {}
    void Add(TLogEntryType, const QStringList&) override {}
    void Add(TLogEntryType, const QString&, const QStringList&) override {}
    void Add(TLogEntryType, const QString&, const QString&, const TConstArray&, TParamPrintStyle) override {}
    void Add(TLogEntryType, const QString&, const QString&, const QString&, const TConstArray&,
             TParamPrintStyle) override
    {
    }
    void AddMethodStack(TLogEntryType) override {}
    void AddMethodStack(TLogEntryType, const QString&) override {}
    void DeleteOldLogFiles(int) override {}
};

QStringList SplitLines(const QString& AText)
{
    if (!AText.contains(QLatin1Char('\n')) && !AText.contains(QLatin1Char('\r')))
        return QStringList{AText};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = AText.split(breaks);
    // A final line break ends the last line; it does not start another.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString StackWith(const QString& AStack, const QString& AMethodName)
{
    const QString quoted = QLatin1Char('"') + AMethodName + QLatin1Char('"');
    return AStack.isEmpty() ? quoted : AStack + QLatin1Char(';') + quoted;
}

QString CurrentOf(const QString& AStack);

// The method an entry names for itself, as the stack would show it.
QString OwnMethod(const QString& AMethodName)
{
    if (AMethodName.isEmpty() || AMethodName.contains(QLatin1Char('"')) || AMethodName.contains(QLatin1Char(';')))
        return CurrentOf(StackWith({}, AMethodName));
    return AMethodName;
}

QString CurrentOf(const QString& AStack)
{
    const qsizetype at = AStack.lastIndexOf(QLatin1Char(';'));
    QString current = at < 0 ? AStack : AStack.mid(at + 1);
    current.remove(QLatin1Char('"'));
    return current.isEmpty() ? QStringLiteral("N/A") : current;
}

struct ParsedNames {
    QString Text;
    QStringList Names;
    std::vector<bool> Secret;
};

// The names of a value list, cut like any token list (the first empty name ends the
// list), with their secret marks. A caller logs the same names again and again, so
// each thread keeps the last few it has cut.
const ParsedNames& NamesOf(const QString& AText)
{
    thread_local std::array<ParsedNames, 8> recent;
    thread_local size_t next = 0;
    for (const ParsedNames& p : recent)
        if (!p.Names.isEmpty() && p.Text == AText)
            return p;
    ParsedNames& p = recent[next++ % recent.size()];
    p = ParsedNames{AText, {}, {}};
    QString rest = AText;
    rest.replace(QLatin1Char(','), QLatin1Char(';'));
    for (QString name = TString::ResolveNextToken(rest, QLatin1Char(';')); !name.isEmpty();
         name = TString::ResolveNextToken(rest, QLatin1Char(';'))) {
        p.Secret.push_back(IsSecretValueName(name));
        p.Names << name;
    }
    return p;
}

} // namespace

QString LogEntryLabel(TLogEntryType AEntryType)
{
    switch (AEntryType) {
    case letInfo:
        return QStringLiteral("Info.: ");
    case letDebug:
        return QStringLiteral("Debug: ");
    case letWarning:
        return QStringLiteral("Warn.:");
    case letError:
        return QStringLiteral("Error: ");
    default:
        return {};
    }
}

QString LogEntryDisplayName(TLogEntryType AEntryType)
{
    switch (AEntryType) {
    case letInfo:
        return QStringLiteral("Info");
    case letDebug:
        return QStringLiteral("Debug");
    case letWarning:
        return QStringLiteral("Warning");
    case letError:
        return QStringLiteral("Error");
    default:
        return {};
    }
}

// TVarRec ---------------------------------------------------------------------------

TVarRec::TVarRec(const void* AValue) : FType(vtPointer), FDescribed(true)
{
    FText = QString::fromLatin1(KindLabels[vtPointer]) + QLatin1Char(' ')
            + (AValue ? AddressText(AValue) : QStringLiteral("^(NIL)"));
}

TVarRec::TVarRec(const QObject* AValue) : FType(vtObject), FDescribed(true)
{
    FText = QString::fromLatin1(KindLabels[vtObject]);
    if (!AValue) {
        FText += QStringLiteral(" ^(NIL)");
        return;
    }
    FText += ClassNameKey(AValue->metaObject()) + QStringLiteral(" (") + AValue->objectName() + QLatin1Char(')');
    // Edit boxes and buttons also show what they say.
    if (AValue->inherits("QLineEdit") || AValue->inherits("QAbstractButton"))
        FText += QStringLiteral(" (\"") + AValue->property("text").toString() + QStringLiteral("\")");
}

TVarRec::TVarRec(const QMetaObject* AValue) : FType(vtClass)
{
    FText = AValue ? ClassNameKey(AValue) : QStringLiteral("^(NIL)");
}

TVarRec TVarRec::ShortString(const QString& AValue)
{
    TVarRec r;
    r.FType = vtString;
    r.FText = AValue.left(255);
    return r;
}

TVarRec TVarRec::WideString(const QString& AValue)
{
    TVarRec r(AValue);
    r.FType = vtWideString;
    return r;
}

TVarRec TVarRec::PChar(const QString& AValue)
{
    TVarRec r(AValue);
    r.FType = vtPChar;
    return r;
}

TVarRec TVarRec::PWideChar(const QString& AValue)
{
    TVarRec r(AValue);
    r.FType = vtPWideChar;
    return r;
}

TVarRec TVarRec::Interface()
{
    TVarRec r;
    r.FType = vtInterface;
    return r;
}

bool TVarRec::IsText() const
{
    return FDescribed || IsTextKind(FType);
}

TVarRec TVarRec::Masked() const
{
    TVarRec r;
    r.FType = FType;
    r.FMasked = true;
    return r;
}

void TVarRec::AppendValue(QString& AOut) const
{
    if (FMasked) {
        AOut += MaskText;
        return;
    }
    switch (FType) {
    case vtInteger:
    case vtInt64:
        AppendInteger(AOut, FInt);
        break;
    case vtBoolean:
        AOut += FInt ? QLatin1String("True") : QLatin1String("False");
        break;
    case vtExtended:
        AOut += FloatText(FFloat);
        break;
    case vtCurrency:
        AppendCurrency(AOut, FInt);
        break;
    case vtString:
    case vtAnsiString:
    case vtWideString:
    case vtUnicodeString:
        AOut += QLatin1Char('"');
        AOut += FText;
        AOut += QLatin1Char('"');
        break;
    case vtChar:
    case vtWideChar:
    case vtPChar:
    case vtPWideChar:
    case vtClass:
        AOut += FText;
        break;
    case vtVariant:
        AOut += VariantText(FVariant);
        break;
    case vtInterface:
        AOut += QLatin1String("(Interfaced object)");
        break;
    default:
        AOut += QStringLiteral("[#HLvrType(%1)]").arg(int(FType));
        break;
    }
}

void TVarRec::AppendTo(QString& AOut, bool AWithLabel) const
{
    if (FType == vtVariant && !FMasked && FVariant.isNull()) {
        AOut += QLatin1String("NULL");
        return;
    }
    if (FDescribed) {
        // The description carries its own label.
        AOut += AWithLabel ? FText : FText.mid(qstrlen(KindLabels[FType])).trimmed();
        return;
    }
    if (AWithLabel)
        AOut += QLatin1String(KindLabels[FType]);
    AppendValue(AOut);
}

QString TVarRec::Render(bool AWithLabel) const
{
    QString out;
    AppendTo(out, AWithLabel);
    return out;
}

bool IsSecretValueName(const QString& AName)
{
    static const char* const parts[] = {"password",   "passwd", "pwd", "secret", "token",
                                        "cardnumber", "cvv",    "cvc", "track"};
    const QString lower = AName.toLower();
    for (const char* part : parts)
        if (lower.contains(QLatin1String(part)))
            return true;
    // "PIN" only as a word of the name (Pin, CardPIN, PINCode, pin_code), not inside
    // "Shipping" or "Spinner".
    QString word;
    auto isPin = [&word] { return word.compare(QLatin1String("pin"), Qt::CaseInsensitive) == 0; };
    for (qsizetype i = 0; i < AName.size(); ++i) {
        const QChar c = AName[i];
        const bool boundary = !c.isLetter() || (i > 0 && AName[i - 1].isLower() && c.isUpper())
                              || (i > 0 && AName[i - 1].isUpper() && c.isUpper() && i + 1 < AName.size()
                                  && AName[i + 1].isLower());
        if (boundary) {
            if (isPin())
                return true;
            word.clear();
        }
        if (c.isLetter())
            word += c;
    }
    return isPin();
}

// Entry objects ---------------------------------------------------------------------

TLogMessage::~TLogMessage() = default;

void TLogMessage::Clear()
{
    EntryType = letNone;
    UserNumber = 0;
    GUID.clear();
    MethodName.clear();
}

void TStringListLog::Clear()
{
    TLogMessage::Clear();
    StringList.clear();
}

void TParameterList::Clear()
{
    TLogMessage::Clear();
    Text.clear();
    Style = ppsBasic;
    ParamNameArray.clear();
    ConstArray.clear();
}

QStringList TParameterList::ParseConstArray() const
{
    QString text;
    AppendConstArray(text);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TParameterList::AppendConstArray(QString& AOut) const
{
    if (Style == ppsExtended) {
        for (size_t i = 0; i < ConstArray.size(); ++i) {
            if (i > 0)
                AOut += QLatin1Char('\n');
            AOut += QLatin1Char(' ');
            AOut += ParamNameArray.value(qsizetype(i));
            AOut += QLatin1String(": ");
            ConstArray[i].AppendTo(AOut, true);
        }
        return;
    }
    const qsizetype start = AOut.size();
    AOut += Style == ppsBasic2 ? QLatin1String(" (") : QLatin1String("(");
    for (size_t i = 0; i < ConstArray.size(); ++i) {
        const TVarRec& value = ConstArray[i];
        if (Style == ppsBasic2) {
            AOut += ParamNameArray.value(qsizetype(i));
            AOut += QLatin1Char('=');
        }
        const qsizetype valueStart = AOut.size();
        value.AppendTo(AOut, false);
        // Without its label a date-time or similar shows only its first word.
        if (!value.IsText()) {
            const qsizetype blank = AOut.indexOf(QLatin1Char(' '), valueStart);
            if (blank >= 0 && blank < AOut.size() - 1)
                AOut.truncate(blank + 1);
        }
        AOut += QLatin1String("; ");
    }
    AOut.chop(std::min<qsizetype>(2, AOut.size() - start));
    AOut += QLatin1String(");");
}

void TDeleteLog::Clear()
{
    TLogMessage::Clear();
    DaysOld = 0;
}

// TAbstractLogBase ------------------------------------------------------------------------

TAbstractLogBase::TAbstractLogBase(QObject* AOwner) : QObject(AOwner) {}

TAbstractLogBase::~TAbstractLogBase()
{
    ForgetGlobal();
}

void TAbstractLogBase::ForgetGlobal()
{
    Points().GlobalLog.Replace(this, nullptr);
}

void TAbstractLogBase::AddSeparator(QChar AChar, int ALength)
{
    Add(letNone, QString(std::max(ALength, 0), AChar));
}

// TLogBase ----------------------------------------------------------------------------------
//
// The variants that name their method use that name for their own entry instead of
// pushing it onto the shared stack: another thread logging at the same moment would
// otherwise pick it up as its own method.

void TLogBase::MethodEnter(const QString& AMethodName)
{
    std::lock_guard lock(FMethodLock);
    FMethodStack = StackWith(FMethodStack, AMethodName);
}

void TLogBase::MethodExit()
{
    std::lock_guard lock(FMethodLock);
    const qsizetype at = FMethodStack.lastIndexOf(QLatin1Char(';'));
    if (at < 0)
        FMethodStack.clear();
    else
        FMethodStack.truncate(at);
}

QString TLogBase::MethodCurrent() const
{
    std::lock_guard lock(FMethodLock);
    return CurrentOf(FMethodStack);
}

QString TLogBase::MethodStack() const
{
    std::lock_guard lock(FMethodLock);
    return FMethodStack;
}

void TLogBase::Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString)
{
    PostLines(AEntryType, OwnMethod(AMethodName), SplitLines(AString));
}

void TLogBase::Add(TLogEntryType AEntryType, const QString& AString)
{
    PostLines(AEntryType, MethodCurrent(), SplitLines(AString));
}

void TLogBase::Add(TLogEntryType AEntryType, const QStringList& AStringList)
{
    PostLines(AEntryType, MethodCurrent(), AStringList);
}

void TLogBase::Add(TLogEntryType AEntryType, const QString& AMethodName, const QStringList& AStringList)
{
    PostLines(AEntryType, OwnMethod(AMethodName), AStringList);
}

void TLogBase::Add(TLogEntryType AEntryType, const QString& AString, const QString& AParamNames,
                   const TConstArray& AConstArray, TParamPrintStyle AStyle)
{
    PostValues(AEntryType, MethodCurrent(), AString, AParamNames, AConstArray, AStyle);
}

void TLogBase::Add(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString,
                   const QString& AParamNames, const TConstArray& AConstArray, TParamPrintStyle AStyle)
{
    PostValues(AEntryType, OwnMethod(AMethodName), AString, AParamNames, AConstArray, AStyle);
}

void TLogBase::AddMethodStack(TLogEntryType AEntryType)
{
    QString stack;
    {
        std::lock_guard lock(FMethodLock);
        stack = FMethodStack;
    }
    PostLines(AEntryType, CurrentOf(stack), QStringList{QStringLiteral("MethodStack: ") + stack});
}

void TLogBase::AddMethodStack(TLogEntryType AEntryType, const QString& AMethodName)
{
    const QString stack = StackWith(MethodStack(), AMethodName);
    PostLines(AEntryType, CurrentOf(stack), QStringList{QStringLiteral("MethodStack: ") + stack});
}

void TLogBase::PostLines(TLogEntryType AEntryType, const QString& AMethodName, QStringList ALines)
{
    auto entry = std::make_unique<TStringListLog>();
    entry->PostedAt = LogClockNow();
    entry->EntryType = AEntryType;
    entry->MethodName = AMethodName;
    entry->StringList = std::move(ALines);
    PostLogMessage(AEntryType, lmkStringListLog, std::move(entry));
}

void TLogBase::PostValues(TLogEntryType AEntryType, const QString& AMethodName, const QString& AString,
                          const QString& AParamNames, const TConstArray& AConstArray, TParamPrintStyle AStyle)
{
    auto entry = std::make_unique<TParameterList>();
    entry->PostedAt = LogClockNow();
    entry->EntryType = AEntryType;
    entry->MethodName = AMethodName;
    entry->Text = AString;
    entry->Style = AStyle;
    const ParsedNames& names = NamesOf(AParamNames);
    entry->ParamNameArray = names.Names;
    if (names.Names.size() != qsizetype(AConstArray.size())) {
        qWarning("%s", qPrintable(QStringLiteral("%1.Add: Number of elements mismatch in %2.%3! (Names=%4,Params=%5)")
                                      .arg(ClassNameKey(metaObject()), AMethodName, AString)
                                      .arg(names.Names.size())
                                      .arg(AConstArray.size())));
        return;
    }
    entry->ConstArray.reserve(AConstArray.size());
    for (size_t i = 0; i < AConstArray.size(); ++i)
        entry->ConstArray.push_back(names.Secret[i] ? AConstArray[i].Masked() : AConstArray[i]);
    PostLogMessage(AEntryType, lmkParameterList, std::move(entry));
}

// Creating the global log object ------------------------------------------------------------

void TGetFilelogCommonParams::Clear()
{
    ALogToDataBase = false;
    AOwner = nullptr;
    AGuid.clear();
    AUserIdNumber = -1;
    AFileFormat = TFileNameFormat{fnsDateTime, fnsPerUser};
    AFileName.clear();
    AAppend = true;
    ASeperateFolder = true;
    ALogFilePath.clear();
    AServerName.clear();
    ADatabaseName.clear();
}

void RegisterDatabaseLogFactory(TDatabaseLogFactory AFactory)
{
    Points().DatabaseLogFactory.Install(std::move(AFactory));
}

bool DatabaseLogRegistered()
{
    return bool(Points().DatabaseLogFactory.Get());
}

QString LogFileFolder(const TGetFilelogCommonParams& AParams)
{
    const QString base = AParams.ALogFilePath.trimmed();
    if (base.isEmpty() || !QFileInfo(base).isDir())
        return QString();
    return QDir::cleanPath(base) + QLatin1Char('/') + AParams.AServerName + QLatin1Char('/') + AParams.ADatabaseName
           + QLatin1Char('/');
}

void GetFilelog(const TGetFilelogCommonParams& AParams)
{
    TAbstractLogBase* log = nullptr;
    if (AParams.ALogToDataBase) {
        if (const TDatabaseLogFactory factory = Points().DatabaseLogFactory.Get())
            log = factory(AParams);
    }
    // Without a database log the entries still go to files rather than nowhere.
    if (!log)
        log = new TLog(AParams.AOwner, AParams.AGuid, AParams.AUserIdNumber, AParams.AFileFormat, AParams.AFileName,
                       AParams.AAppend, AParams.ASeperateFolder, LogFileFolder(AParams));
    TLogPoints& points = Points();
    TAbstractLogBase* before = points.GlobalLog.Get();
    SetGlobalLog(log);
    if (before && before != log) {
        std::lock_guard lock(points.RetiredLock);
        points.Retired.push_back(before);
    }
    log->AddSeparator(QLatin1Char('-'), 80);
}

TAbstractLogBase* GetGlobalLog()
{
    return Points().GlobalLog.Get();
}

void SetGlobalLog(TAbstractLogBase* ALog)
{
    // At the program's end whatever is still queued is written. Registered once a
    // log exists, so it runs before the helpers the writer uses are torn down.
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit([] { FreeGlobalLog(); }); });
    Points().GlobalLog.Install(ALog);
}

TAbstractLogBase& Log()
{
    static TDiscardingLog discarding;
    TAbstractLogBase* log = Points().GlobalLog.Get();
    return log ? *log : discarding;
}

void FreeGlobalLog()
{
    TLogPoints& points = Points();
    std::vector<TAbstractLogBase*> logs;
    {
        std::lock_guard lock(points.RetiredLock);
        logs.swap(points.Retired);
    }
    logs.push_back(points.GlobalLog.Install(nullptr));
    for (TAbstractLogBase* log : logs) {
        if (auto* file = dynamic_cast<TLog*>(log))
            file->LimitWriterWaitAtEnd(std::chrono::seconds(1));
        if (log && !log->parent())
            delete log;
    }
}

void SetLogClock(TLogClock AClock)
{
    Points().Clock.Install(AClock);
}

qint64 LogClockNow()
{
    return Points().Clock.Get()();
}

} // namespace vendrix
