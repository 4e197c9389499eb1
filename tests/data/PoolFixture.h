#pragma once
// A fresh database on the engine under test with the process's state pool pointed
// at it; the pool is taken down after each test. The procedures registered when the
// test began are registered again when it ends, so a test that puts a stand-in in
// place of a procedure, or removes one, leaves the next test the program's own.

#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

class TPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& name : TStoredProcRegistry::Names())
            if (const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(name))
                FProcedures.push_back(*entry);
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());
    }
    void TearDown() override
    {
        RestartNexusForTests();
        for (const QString& name : TStoredProcRegistry::Names())
            TStoredProcRegistry::Unregister(name);
        for (const TStoredProcRegistry::Entry& entry : FProcedures)
            TStoredProcRegistry::Register(entry.Name, entry.Params, entry.Body, entry.Atomic);
        FProcedures.clear();
    }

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

private:
    std::vector<TStoredProcRegistry::Entry> FProcedures;
};

} // namespace vendrix
