#pragma once
// A database error, with the driver's own code (SQLSTATE on PostgreSQL, the result
// code on SQLite) for classifying it.

#include "core/OrvantaException.h"

#include <QString>

namespace vendrix {

class EDbError : public Exception {
public:
    EDbError(const QString& AMessage, const QString& ANativeCode, int ASqlErrorCode = 0)
        : Exception(AMessage), FNativeCode(ANativeCode), FSQLErrorCode(ASqlErrorCode)
    {
    }
    const QString& NativeCode() const { return FNativeCode; }
    // The classified code (1222 lock time-out, 1205 deadlock, 1200 network,
    // 1201 login, -1 dead connection, 0 other).
    int SQLErrorCode() const { return FSQLErrorCode; }

private:
    QString FNativeCode;
    int FSQLErrorCode;
};

} // namespace vendrix
