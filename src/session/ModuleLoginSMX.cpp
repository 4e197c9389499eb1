/*
 * Answers from the login singleton at the moment of each call and keeps no state of its own, so a
 * login or user change shows in the next answer. The argument list and the hand-over both build on
 * SignedIn and Terminal, which also cover a null login object.
 */
#include "session/ModuleLoginSMX.h"

#include "session/LoginSMX.h"

#include <QRandomGenerator>

namespace vendrix {

bool TModuleLoginSMX::SignedIn() const
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn();
}

QString TModuleLoginSMX::Terminal() const
{
    TLoginSMX* login = GetLoginSMX();
    return login ? login->Terminal() : QString();
}

int TModuleLoginSMX::UserIDNumber() const
{
    // SignedIn has already ruled out a null login, so the second call needs no test of its own.
    return SignedIn() ? GetLoginSMX()->UserIDNumber() : -1;
}

QStringList TModuleLoginSMX::BuildParamList() const
{
    QStringList result;
    if (SignedIn()) {
        const TLoginInfoClass& record = GetLoginSMX()->Record();
        result << QStringLiteral("/User:") + record.UserLogin()
               << QStringLiteral("/Department:") + QString::number(record.DepartmentId())
               << QStringLiteral("/Hotel:") + QString::number(record.HotelNumber());
    }
    const QString terminal = Terminal();
    // An empty terminal is left out here, whereas IssueHandOver passes "Terminal=" with an empty
    // value.
    if (!terminal.isEmpty())
        result << QStringLiteral("/Terminal:") + terminal;
    return result;
}

TModuleHandOver TModuleLoginSMX::IssueHandOver()
{
    quint32 words[8];
    // Eight 32-bit words from the operating system's generator make 32 bytes, hence a token of 64
    // hex digits.
    QRandomGenerator::system()->fillRange(words);
    TModuleHandOver result;
    result.Token = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
    const bool signedIn = SignedIn();
    const TLoginInfoClass* record = signedIn ? &GetLoginSMX()->Record() : nullptr;
    result.Values << QStringLiteral("User=") + (record ? record->UserLogin() : QString())
                  << QStringLiteral("Department=") + (record ? QString::number(record->DepartmentId()) : QString())
                  << QStringLiteral("Hotel=") + (record ? QString::number(record->HotelNumber()) : QString())
                  << QStringLiteral("Terminal=") + Terminal();
    return result;
}

TModuleLoginSMX& TModuleLoginSMX::Shared()
{
    static TModuleLoginSMX shared;
    return shared;
}

} // namespace vendrix
