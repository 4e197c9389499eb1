// A fiscal control unit library as a unit maker ships one, written against the
// record layout alone (byte offsets, not the till's headers), for the tests of
// the library adapter. It is ready unless the connection is "offline"; it accepts
// a receipt with sales, giving the control code "K<bill number>-<bill type>", and
// refuses one without (FixAndRetry).

#include <cstdint>
#include <cstring>
#include <string>

namespace {

void PutShortString(unsigned char* ARecord, int AOffset, int ASize, const std::string& AText)
{
    const std::size_t length = AText.size() < std::size_t(ASize) ? AText.size() : std::size_t(ASize);
    ARecord[AOffset] = static_cast<unsigned char>(length);
    std::memcpy(ARecord + AOffset + 1, AText.data(), length);
}

std::string GetShortString(const unsigned char* ARecord, int AOffset)
{
    return std::string(reinterpret_cast<const char*>(ARecord + AOffset + 1), ARecord[AOffset]);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int IsFiscalControlUnitReady(void* AResponse, const char* AConnection,
                                                                     const char* AOrgNo, const char* AMarking)
{
    auto* response = static_cast<unsigned char*>(AResponse);
    const bool ready = std::strcmp(AConnection, "offline") != 0;
    response[0] = ready ? 1 : 0;
    PutShortString(response, 1, 255, std::string(AConnection) + "|" + AOrgNo + "|" + AMarking);
    PutShortString(response, 290, 17, "TESTLIB-1");
    response[308] = ready ? 0 : 3;
    return ready ? 1 : 0;
}

__attribute__((visibility("default"))) int RegisterBillWithFCU(void* AResponse, const char* AConnection,
                                                                const void* ABill)
{
    auto* response = static_cast<unsigned char*>(AResponse);
    const auto* bill = static_cast<const unsigned char*>(ABill);
    std::int64_t sales = 0;
    std::memcpy(&sales, bill + 64, sizeof sales);
    const bool accepted = sales > 0;
    response[0] = accepted ? 1 : 0;
    if (accepted)
        PutShortString(response, 257, 32, "K" + GetShortString(bill, 36) + "-" + std::to_string(bill[49]));
    else
        PutShortString(response, 1, 255, std::string("no sales on ") + AConnection);
    PutShortString(response, 290, 17, "TESTLIB-1");
    response[308] = accepted ? 0 : 2;
    return accepted ? 1 : 0;
}

} // extern "C"
