// The one libcurl wrapper: a transfer goes only over the protocols it was given,
// and an option libcurl refuses is a fault that is raised, never ignored.

#include "core/net/Curl.h"
#include "core/OrvantaException.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(Curl, ATransferNeverUsesAProtocolItWasNotGiven)
{
    struct TCase {
        const char* Protocols;
        const char* Url;
    };
    const TCase cases[] = {
        {"smtp,smtps", "file:///etc/hostname"},
        {"smtp,smtps", "http://127.0.0.1:1/"},
        {"ftp", "dict://127.0.0.1:1/"},
        {"sftp", "ftp://127.0.0.1:1/"},
    };
    for (const TCase& c : cases) {
        TCurl curl(c.Protocols);
        curl.SetOption(CURLOPT_URL, QByteArray(c.Url));
        EXPECT_EQ(curl.Perform(), CURLE_UNSUPPORTED_PROTOCOL) << c.Protocols << " " << c.Url;
        EXPECT_FALSE(curl.ErrorText().isEmpty());
        EXPECT_EQ(curl.ResponseCode(), 0);
    }
}

TEST(Curl, ARefusedOptionIsRaised)
{
    TCurl curl("smtp,smtps");
    EXPECT_THROW(curl.SetOption(CURLOPT_USE_SSL, 99L), EOrvantaException);
    EXPECT_NO_THROW(curl.SetOption(CURLOPT_USE_SSL, long(CURLUSESSL_ALL)));
    EXPECT_NE(curl.NewMime(), nullptr);
}

} // namespace vendrix
