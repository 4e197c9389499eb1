#pragma once
// The system's exceptions. Faults found by our own code raise EOrvantaException,
// whose message names the class and method that raised it ("TFoo.Bar: text"), so a
// message in a dialog, the log or an error report tells where it came from.
// Faults that are not our own (conversion, file, database errors of the platform)
// travel as the general base Exception.

#include <QString>
#include <QVariantList>
#include <exception>
#include <string>

namespace vendrix {

// The general exception base: a message text (and, when a crash handler captured
// one, a stack-trace text).
class Exception : public std::exception {
public:
    explicit Exception(const QString& AMessage);
    ~Exception() override;

    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }
    // Replaces the message; used where a layer adds where an error passed through
    // ("TPoolableCollection.Get: " + message) before raising it again.
    void SetMessage(const QString& AMessage);
    const QString& StackTrace() const { return FStackTrace; }
    void SetStackTrace(const QString& AText) { FStackTrace = AText; }

private:
    QString FMessage;
    std::string FWhat;
    QString FStackTrace;
};

class EOrvantaException : public Exception {
public:
    // "%s.%s: %s" when both class and method are given; otherwise Msg alone,
    // taken literally (a percent sign in Msg is never interpreted).
    EOrvantaException(const QString& AClassName, const QString& AProcName, const QString& AMsg);

    // AClassName + "." + ProcName + ": " + Msg used as a format and filled with Args.
    // Arguments that do not fit the format raise the general format error instead.
    static EOrvantaException CreateFmt(const QString& AClassName, const QString& AProcName,
                                       const QString& AMsg, const QVariantList& AArgs);

protected:
    struct Literal {};
    EOrvantaException(Literal, const QString& AMessage);
};

// A silent abort: ends an action the user started without showing an error
// (a refused deletion).
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// The night audit changed the system date while this module was running; the
// module must be restarted.
class EDateChangedException : public EOrvantaException {
public:
    using EOrvantaException::EOrvantaException;
    EDateChangedException(const EOrvantaException& AE) : EOrvantaException(AE) {}
};

// The database connection is dead (a roll-back failed on it).
class EBrokenConnectionException : public EOrvantaException {
public:
    using EOrvantaException::EOrvantaException;
    EBrokenConnectionException(const EOrvantaException& AE) : EOrvantaException(AE) {}
};

} // namespace vendrix
