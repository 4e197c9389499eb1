// Bank deposit files: any bytes read without harm, every payment line between the
// headers and the trailer is either a payment or a skipped line, and what is
// read stays within what the fixed positions can hold.
#include "folio/controller/BankDepositFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray bytes(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    const TBankDepositFile file = TBankDepositFile::Read(bytes, QDate(2026, 5, 17));
    const int lines = file.LineCount > 4 ? file.LineCount - 4 : 0;
    if (file.Payments.size() + file.Skipped.size() != lines)
        std::abort();
    // Fifteen characters of hundredths: below 10^13 whole units.
    const TCurrency bound = TCurrency::FromInt(10'000'000'000'000LL);
    for (const TBankDepositLine& payment : file.Payments) {
        if (payment.LineNumber < 3 || payment.LineNumber > file.LineCount - 2)
            std::abort();
        if (payment.ReferenceNumber == -1 || payment.GuestNumber < -99 || payment.GuestNumber > 999)
            std::abort();
        if (payment.Amount >= bound || payment.Amount <= -bound)
            std::abort();
        const int hotel = TBankDepositFile::ResolveHotel(payment.HotelCode, {});
        if (payment.HotelCode >= 0 && (hotel < 0 || hotel > 99))
            std::abort();
    }
    return 0;
}
