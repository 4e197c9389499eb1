/*
 * Builds a list name that differs per thread by appending the default state's address; without an
 * application object the plain name is used.
 */
#include "rooms/SharedRoomLists.h"

#include "data/XState.h"

#include <QCoreApplication>
#include <QThread>

namespace vendrix {

QString SharedListName(const QString& AName)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread())
        return AName;
    return AName + QLatin1Char('#') + QString::number(reinterpret_cast<quintptr>(TXState::GetDefaultState()));
}

} // namespace vendrix
