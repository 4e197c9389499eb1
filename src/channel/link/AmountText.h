#pragma once
// An amount as the suite's services read it (the central channel service, the
// online payment gateway): written from the money value, its decimals with a
// point whatever the locale, without trailing zeros or a thousands separator:
// 100, 12.5, 19.99, 0.1, -3.25. Never from a floating value, whose nearest
// binary fraction of 19.99 would travel as 19.989999999999998.

#include "core/Currency.h"

#include <QString>

namespace vendrix {

QString ChannelAmountText(TCurrency AAmount);

} // namespace vendrix
