// The login from the command line: the suite's options and the last login of the
// terminal for what they leave out.
#include "session/LoginSMX.h"

#include "core/LogFile.h"
#include "core/platform/ModuleChannel.h"
#include "core/ModuleRecords.h"
#include "core/ServicePoint.h"
#include "session/PersonelAccessFX.h"

#include <QLocale>
#include <QTextStream>

namespace vendrix {

namespace {

// The module named by "/HandOverFrom:<module>"; none without the argument or for
// a name that is no module of the suite.
std::optional<TProgramPart> HandOverStarter(const QStringList& AArguments)
{
    static const QString option = QStringLiteral("/HandOverFrom:");
    for (const QString& argument : AArguments) {
        if (!argument.startsWith(option, Qt::CaseInsensitive))
            continue;
        const QString name = argument.mid(option.size());
        for (int part = ppMarketing; part <= ppOrvantaMail; ++part)
            if (ModuleName(TProgramPart(part)).compare(name, Qt::CaseInsensitive) == 0)
                return TProgramPart(part);
        return std::nullopt;
    }
    return std::nullopt;
}

QString HandOverValue(const TModuleHandOver& AHandOver, const QString& AName)
{
    const QString prefix = AName + QLatin1Char('=');
    for (const QString& value : AHandOver.Values)
        if (value.startsWith(prefix))
            return value.mid(prefix.size());
    return QString();
}

// Tests answer in place of standard input.
TServicePoint<std::function<QString()>> passwordInput("session: command-line password input",
                                                      TServicePoints::kStandInAnswers);

// The password given as "/Password:-": one line of standard input.
QString ReadPasswordInput()
{
    if (const auto input = passwordInput.Get())
        return input();
    return QTextStream(stdin).readLine();
}

} // namespace

void TLoginSMX::SetPasswordInput(std::function<QString()> AInput)
{
    passwordInput.Install(std::move(AInput));
}

QString TLoginSMX::CommandLinePasswordRefusal(const QStringList& AArguments)
{
    TLoginInfo info;
    ExtractCommandLineParams(info, AArguments);
    if (info.UserPassword.isEmpty() || info.UserPassword == QLatin1String("-"))
        return {};
    return QStringLiteral("A password on the command line is refused: every user of this computer can read it in "
                          "the list of processes. Give /Password:- and type the password on standard input, or "
                          "leave it out and log in in the login dialog.");
}

bool TLoginSMX::NewLoginParameterFormat(const QStringList& AArguments)
{
    const QString first = AArguments.value(0).trimmed();
    return first.isEmpty() || first.startsWith(QLatin1Char('/')) || first.startsWith(QLatin1Char('-'));
}

bool TLoginSMX::ExtractCommandLineParams(TLoginInfo& ALoginInfo, const QStringList& AArguments)
{
    static const char* const kOptions[] = {"Help",  "User",     "Password",  "Department",   "Hotel",
                                           "Nopic", "Terminal", "WebUpdate", "RunScheduled", "Project"};
    bool result = false;
    QString prefix;
    for (const QString& argument : AArguments) {
        if (prefix.isEmpty() || !argument.startsWith(prefix)) {
            if (argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-')))
                prefix = argument.left(1);
            else {
                result = false;
                continue;
            }
        }
        result = true;
        int option = -1;
        for (int i = 0; i < 10 && option < 0; ++i)
            if (argument.startsWith(prefix + QString::fromLatin1(kOptions[i]), Qt::CaseInsensitive))
                option = i;
        if (option < 0)
            continue;
        const bool flag = option == 0 || option == 5 || option == 7;
        const QString value = argument.mid(prefix.size() + int(qstrlen(kOptions[option])) + 1);
        if (!flag && value.isEmpty())
            continue;
        bool ok = false;
        switch (option) {
        case 1:
            ALoginInfo.UserLogin = value.toUpper();
            break;
        case 2:
            ALoginInfo.UserPassword = value;
            break;
        case 3: {
            const int d = value.toInt(&ok);
            if (ok && d >= 1)
                ALoginInfo.DepartmentId = d;
            break;
        }
        case 4: {
            const int h = value.toInt(&ok);
            if (ok && h >= 0)
                ALoginInfo.HotelNumber = h;
            break;
        }
        case 5:
            ALoginInfo.NoPicture = true;
            break;
        case 6:
            ALoginInfo.Terminal = value.toUpper();
            break;
        case 7:
            ALoginInfo.Webupdate = true;
            break;
        case 8:
            ALoginInfo.RunScheduled = value.trimmed().isEmpty()
                                          ? QDateTime()
                                          : QLocale().toDateTime(value.trimmed(), QLocale::ShortFormat);
            break;
        case 9: {
            const int p = value.toInt(&ok);
            if (ok && p >= 1)
                ALoginInfo.ProjectID = p;
            break;
        }
        default:
            break;
        }
    }
    return result;
}

TLoginError TLoginSMX::LoginViaParams(TSelectorAreaFunctions AModule, const QStringList& AArguments)
{
    if (!NewLoginParameterFormat(AArguments))
        return erUnspecifiedError;
    TLoginInfo info;
    info.HotelNumber = -1;
    std::exception_ptr failure;
    try {
        ExtractCommandLineParams(info, AArguments);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!info.Terminal.isEmpty())
        SetTerminal(info.Terminal);
    // Started by another module of the suite: that module vouches for its login
    // once, over its own channel and only to the process it started, so no
    // password ever travels on the command line.
    if (const std::optional<TProgramPart> starter = HandOverStarter(AArguments); starter && !failure) {
        const std::optional<TModuleHandOver> handOver = TModuleChannel::RequestHandOver(Terminal(), *starter);
        const QString user = handOver ? HandOverValue(*handOver, QStringLiteral("User")) : QString();
        if (!handOver || handOver->Token.isEmpty() || user.isEmpty() || TMasterLogin::IsMasterName(user)) {
            Log().Add(letWarning, QStringLiteral("TLoginSMX.LoginViaParams"),
                      QStringLiteral("No login was handed over by %1").arg(ModuleName(*starter)));
            return erInvalidLogin;
        }
        bool ok = false;
        const int department = HandOverValue(*handOver, QStringLiteral("Department")).toInt(&ok);
        const int hotel = ok ? HandOverValue(*handOver, QStringLiteral("Hotel")).toInt(&ok) : -1;
        if (!ok)
            return erInvalidLogin;
        {
            std::lock_guard lock(FLock);
            FLoginInfo.SetNoPicture(info.NoPicture);
        }
        return DoLogin(AModule, user, QString(), department, hotel, info.ProjectID, crTrusted, false);
    }
    // A password is taken from standard input only; one written out on the
    // command line is refused, whatever it is.
    QString password = info.UserPassword;
    if (!password.isEmpty()) {
        if (password != QLatin1String("-")) {
            Log().Add(letWarning, QStringLiteral("TLoginSMX.LoginViaParams"), CommandLinePasswordRefusal(AArguments));
            return erInvalidLogin;
        }
        password = ReadPasswordInput();
    }
    QString user = info.UserLogin;
    int department = info.DepartmentId;
    int hotel = info.HotelNumber;
    if (department == 0 || hotel == -1) {
        const TLastLogin last = ReadLastLoginInfo();
        if (user.isEmpty())
            user = last.UserName;
        if (department == 0)
            department = last.PK_Department;
        if (hotel < 0)
            hotel = last.HotelNumber;
    }
    {
        std::lock_guard lock(FLock);
        FLoginInfo.SetNoPicture(info.NoPicture);
        FLoginInfo.SetWebupdate(info.Webupdate);
        FLoginInfo.SetRunScheduled(info.RunScheduled);
    }
    const TLoginError result = Login(AModule, user, password, department, hotel, info.ProjectID);
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

} // namespace vendrix
