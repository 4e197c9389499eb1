/*
 * Turns the raw bytes of a bank file into payments and skipped lines. Read decodes the bytes, cuts
 * them into lines and hands those between header and trailer to ReadLine, whose fault decides
 * which list a line enters. ResolveHotel stands apart: Read leaves the hotel code as the file
 * gives it.
 */
#include "folio/controller/BankDepositFile.h"

#include "core/StringFormat.h"
#include "core/Windows1252.h"

namespace vendrix {

namespace {

// The last position the amount ends at.
constexpr int kLineLength = 79;

// The field at the position (from 1) as a whole number; ADefault when it is none.
int Number(const QString& ALine, int APosition, int ALength, int ADefault)
{
    bool ok = false;
    const int value = ALine.mid(APosition - 1, ALength).trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

} // namespace

QString TBankDepositFile::DecodeWindows1252(const QByteArray& ABytes)
{
    QString text;
    text.reserve(ABytes.size());
    // One byte becomes one character, so the fixed positions still hold after decoding; the cast
    // keeps bytes from 0x80 up from turning negative where char is signed.
    for (const char c : ABytes)
        text.append(FromWindows1252(static_cast<unsigned char>(c)));
    return text;
}

TBankLineFault TBankDepositFile::ReadLine(const QString& ALine, const QDate& ASystemDate, TBankDepositLine& APayment)
{
    if (ALine.size() < kLineLength)
        return blfShort;
    QString amount = ALine.mid(64, 15);
    if (const qsizetype minus = amount.indexOf(u'-'); minus >= 0)
        amount = amount.mid(minus);
    const std::optional<TCurrency> hundredths = TCurrency::FromString(amount.trimmed());
    if (!hundredths)
        return blfNoAmount;
    APayment.ReferenceNumber = Number(ALine, 22, 9, -1);
    if (APayment.ReferenceNumber == -1)
        return blfNoReference;
    APayment.DateText = ALine.mid(5, 8);
    APayment.Date = TString::ToDateTime(APayment.DateText.trimmed(), TFormatSettings::Current(), ASystemDate).date();
    APayment.HotelCode = Number(ALine, 20, 2, -1);
    APayment.GuestNumber = Number(ALine, 31, 3, 0);
    // Hundredths to the amount, half away from zero below a hundredth.
    const std::int64_t units = hundredths->Units();
    // The division cuts toward zero, so the offset must carry the sign: 150 units give 200 / 100 =
    // 2, and -150 give -200 / 100 = -2.
    APayment.Amount = TCurrency::FromUnits((units + (units < 0 ? -50 : 50)) / 100);
    return blfNone;
}

int TBankDepositFile::ResolveHotel(int ACode, const QSet<int>& AHotelNumbers)
{
    if (ACode < 0 || AHotelNumbers.contains(ACode))
        return ACode;
    // Code 5 becomes 50 and 57 becomes 5; the result is not looked up again.
    return ACode < 10 ? ACode * 10 : ACode / 10;
}

TBankDepositFile TBankDepositFile::Read(const QByteArray& AContent, const QDate& ASystemDate)
{
    TBankDepositFile file;
    QStringList lines = DecodeWindows1252(AContent).split(u'\n');
    // A closing line break leaves an empty last part; if counted, it would push a trailer line
    // into the payments.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    file.LineCount = int(lines.size());
    file.Converted = !lines.isEmpty() && lines.first().left(2).toUpper() == QStringLiteral("XX");
    for (int i = 2; i < file.LineCount - 2; ++i) {
        TBankDepositLine payment;
        payment.LineNumber = i + 1;
        const TBankLineFault fault = ReadLine(lines.at(i), ASystemDate, payment);
        if (fault == blfNone)
            file.Payments.append(payment);
        else
            file.Skipped.append({i + 1, fault});
    }
    return file;
}

} // namespace vendrix
