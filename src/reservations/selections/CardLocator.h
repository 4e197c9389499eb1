#pragma once
// The card register's answer to the reservation search: the ids (PK_Card) of the
// existing active cards whose card string holds the number typed and that fit a
// card template. The key-card area fills it; until then no card is found, so a
// search by card finds nothing.

#include "core/ServicePoint.h"

#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

using TCardLocator = std::function<QList<int>(const QString& ACardNumber)>;

TServicePoint<TCardLocator>& CardLocator();

} // namespace vendrix
