// UTF-7 decoding as the civil registry's line server answers: direct characters,
// base64 runs of UTF-16 with and without their closing "-", "+-", and bytes above
// 127 that come through as their own code.

#include "core/Utf7.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(Utf7, DecodesRunsDirectCharactersAndStrayBytes)
{
    struct TCase {
        const char* Name;
        QByteArray Text;
        QString Decoded;
    };
    const TCase cases[] = {
        {"plain ASCII", "Hansen;Anna", QStringLiteral("Hansen;Anna")},
        {"a run closed by a minus", "+ANg-rum", QStringLiteral("\u00D8rum")},
        {"a run ended by a blank", "S+APg ren", QStringLiteral("S\u00F8 ren")},
        {"two units in one run", "+ZeVnLIqe-", QStringLiteral("\u65E5\u672C\u8A9E")},
        {"a surrogate pair", "+2D3eAA-", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"plus minus", "1+-2", QStringLiteral("1+2")},
        {"a minus after a run stays once", "+AMU--", QStringLiteral("\u00C5-")},
        {"bytes above 127", "Aarhus\xBA\xF0x", QStringLiteral("Aarhus\u00BA\u00F0x")},
        {"a plus at the end", "a+", QStringLiteral("a")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DecodeUtf7(c.Text), c.Decoded);
    }
}

} // namespace vendrix
