// Precompiled for the test programs: Google Test and the headers of the logic
// libraries. Widget headers are left out: most tests do not link the widgets.
#pragma once

#include "Logic.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
