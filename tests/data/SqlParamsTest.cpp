// Whether a statement refers to a parameter by its whole name.

#include "data/SqlParams.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(SqlParams, StatementRefersToTheWholeName)
{
    struct Case {
        const char* sql;
        const char* name;
        bool used;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :Key", "Key", true},
        {"SELECT * FROM T WHERE A = :Key)", "Key", true},
        {"SELECT * FROM T WHERE A = :KeyValue", "Key", false},
        {"SELECT * FROM T WHERE A = :Key_2", "Key", false},
        {"SELECT * FROM T WHERE A = :KeyValue OR B = :Key", "Key", true},
        {"SELECT * FROM T WHERE A = :key", "Key", false},
        {"SELECT ':Key' FROM T", "Key", true},
        {"SELECT * FROM T", "Key", false},
        {"UPDATE T SET A = :A, B = :B", "A", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlUsesParam(QString::fromLatin1(c.sql), QString::fromLatin1(c.name)), c.used) << c.sql;
}

} // namespace vendrix
