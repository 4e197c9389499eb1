/*
 * Composes the message texts of the exceptions. The base class keeps each message twice, because
 * what() returns a pointer and needs bytes that the exception itself owns.
 */
#include "core/OrvantaException.h"

#include "core/Format.h"

namespace vendrix {

Exception::Exception(const QString& AMessage) : FMessage(AMessage), FWhat(AMessage.toStdString()) {}

void Exception::SetMessage(const QString& AMessage)
{
    FMessage = AMessage;
    // Must change together with FMessage; a pointer taken from what() before this call is no
    // longer valid.
    FWhat = AMessage.toStdString();
}

Exception::~Exception() = default;

namespace {
QString ComposeMessage(const QString& AClassName, const QString& AProcName, const QString& AMsg)
{
    // If either name is missing, the whole prefix is dropped.
    if (AClassName.isEmpty() || AProcName.isEmpty())
        return AMsg;
    return AClassName + QLatin1Char('.') + AProcName + QStringLiteral(": ") + AMsg;
}
} // namespace

EOrvantaException::EOrvantaException(const QString& AClassName, const QString& AProcName,
                                     const QString& AMsg)
    : Exception(ComposeMessage(AClassName, AProcName, AMsg))
{
}

EOrvantaException::EOrvantaException(Literal, const QString& AMessage) : Exception(AMessage) {}

EOrvantaException EOrvantaException::CreateFmt(const QString& AClassName, const QString& AProcName,
                                               const QString& AMsg, const QVariantList& AArgs)
{
    const QString format = AClassName + QLatin1Char('.') + AProcName + QStringLiteral(": ") + AMsg;
    // The text already carries its prefix, so the Literal constructor takes it unchanged.
    return EOrvantaException(Literal{}, FormatText(format, AArgs));
}

} // namespace vendrix
