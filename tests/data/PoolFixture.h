#pragma once
// A fresh database on the engine under test with the process's state pool pointed
// at it; the pool is taken down after each test.

#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

class TPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());
    }
    void TearDown() override { RestartNexusForTests(); }

    // Points the process's state pool at another database ("Provider=…;…").
    void Repoint(const QString& AConnection)
    {
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, AConnection);
    }

    // A number read with the test's own connection.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    TTestDatabase db;
    TStateCollection* pool = nullptr;
};

} // namespace vendrix
