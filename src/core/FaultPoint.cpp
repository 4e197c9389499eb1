/*
 * Kills the process at one named point; the name is read at the first call and kept.
 */
#include "core/FaultPoint.h"

#include <QByteArray>
#include <QtGlobal>
#include <csignal>
#include <unistd.h>

namespace vendrix {

void FaultPoint(const char* AName)
{
    static const QByteArray named = qgetenv("VENDRIX_FAULT_POINT");
    if (!named.isEmpty() && named == AName)
        ::kill(::getpid(), SIGKILL);
}

} // namespace vendrix
