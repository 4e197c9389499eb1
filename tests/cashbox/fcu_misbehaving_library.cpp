// A unit maker's library that misbehaves on every receipt but those sent on the
// connection "good", built once for each way (FCU_MISBEHAVIOUR): 1 it crashes
// (SIGSEGV), 2 it never answers, 3 it writes bytes that are no answer record into
// the answer and onto its standard output. It is ready, and accepts the receipts
// of "good" with the control code "OK<bill number>".

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void PutShortString(unsigned char* ARecord, int AOffset, const std::string& AText)
{
    ARecord[AOffset] = static_cast<unsigned char>(AText.size());
    std::memcpy(ARecord + AOffset + 1, AText.data(), AText.size());
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int IsFiscalControlUnitReady(void* AResponse, const char*, const char*,
                                                                    const char*)
{
    auto* response = static_cast<unsigned char*>(AResponse);
    response[0] = 1;
    PutShortString(response, 290, "BADLIB-" + std::to_string(FCU_MISBEHAVIOUR));
    return 1;
}

__attribute__((visibility("default"))) int RegisterBillWithFCU(void* AResponse, const char* AConnection,
                                                               const void* ABill)
{
    auto* response = static_cast<unsigned char*>(AResponse);
    const auto* bill = static_cast<const unsigned char*>(ABill);
    const std::string number(reinterpret_cast<const char*>(bill + 37), bill[36]);
    if (std::strcmp(AConnection, "good") != 0) {
        if (FCU_MISBEHAVIOUR == 1) {
            std::raise(SIGSEGV);
        } else if (FCU_MISBEHAVIOUR == 2) {
            for (;;)
                ::pause();
        } else {
            std::fputs("\x05\x00\x00\x00"
                       "agarbage",
                       stdout);
            std::fflush(stdout);
            std::memset(response, 0xFF, 840);
            return 1;
        }
    }
    response[0] = 1;
    PutShortString(response, 257, "OK" + number);
    PutShortString(response, 290, "BADLIB-" + std::to_string(FCU_MISBEHAVIOUR));
    return 1;
}

} // extern "C"
