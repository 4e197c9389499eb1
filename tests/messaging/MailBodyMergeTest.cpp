// The consent mail's body without the letter area, and its image marker.

#include "messaging/MailBodyMerge.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(MailBodyMerge, WithoutTheLetterAreaThereIsNoBody)
{
    TNoMailBodyMerge none;
    // Filled beforehand so that a failed merge that cleared or overwrote the caller's text would
    // show up below.
    QString html = QStringLiteral("kept");
    QString error;
    EXPECT_FALSE(none.Merge({}, html, error));
    EXPECT_EQ(error, QStringLiteral("no mail body"));
    EXPECT_EQ(html, QStringLiteral("kept"));
}

// Spaces or square brackets around the name are dropped, so "[b.png]" gives src "b.png"; a later
// pair stays as text, and a marker without its partner changes nothing.
TEST(MailBodyMerge, TheFirstMarkerPairBecomesAnImage)
{
    const struct {
        const char* Html;
        const char* Made;
    } cases[] = {
        {"<p>Hi Mark1 a.png Mark2!</p>", "<p>Hi <img src=\"a.png\">!</p>"},
        {"Mark1[b.png]Mark2 Mark1 c Mark2", "<img src=\"b.png\"> Mark1 c Mark2"},
        {"Mark1Mark2", "<img src=\"\">"},
        {"Mark1 no end", "Mark1 no end"},
        {"no marker Mark2", "no marker Mark2"},
    };
    // The input is streamed so a failure names its row.
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceImageMarker(QString::fromLatin1(c.Html)), QString::fromLatin1(c.Made)) << c.Html;
}

} // namespace

} // namespace vendrix
