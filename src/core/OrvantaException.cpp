#include "core/OrvantaException.h"

#include "core/Format.h"

namespace vendrix {

Exception::Exception(const QString& message) : FMessage(message), FWhat(message.toStdString()) {}

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FWhat = message.toStdString();
}

Exception::~Exception() = default;

namespace {
QString ComposeMessage(const QString& className, const QString& procName, const QString& msg)
{
    if (className.isEmpty() || procName.isEmpty())
        return msg;
    return className + QLatin1Char('.') + procName + QStringLiteral(": ") + msg;
}
} // namespace

EOrvantaException::EOrvantaException(const QString& AClassName, const QString& ProcName,
                                     const QString& Msg)
    : Exception(ComposeMessage(AClassName, ProcName, Msg))
{
}

EOrvantaException::EOrvantaException(Literal, const QString& message) : Exception(message) {}

EOrvantaException EOrvantaException::CreateFmt(const QString& AClassName, const QString& ProcName,
                                               const QString& Msg, const QVariantList& Args)
{
    const QString format = AClassName + QLatin1Char('.') + ProcName + QStringLiteral(": ") + Msg;
    return EOrvantaException(Literal{}, FormatText(format, Args));
}

} // namespace vendrix
