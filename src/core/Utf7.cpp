#include "core/Utf7.h"

namespace vendrix {

namespace {

int Base64Value(char AChar)
{
    if (AChar >= 'A' && AChar <= 'Z')
        return AChar - 'A';
    if (AChar >= 'a' && AChar <= 'z')
        return AChar - 'a' + 26;
    if (AChar >= '0' && AChar <= '9')
        return AChar - '0' + 52;
    if (AChar == '+')
        return 62;
    if (AChar == '/')
        return 63;
    return -1;
}

} // namespace

QString DecodeUtf7(const QByteArray& AText)
{
    QString out;
    out.reserve(AText.size());
    qsizetype i = 0;
    while (i < AText.size()) {
        const char c = AText.at(i);
        if (c != '+') {
            out += QChar(static_cast<unsigned char>(c));
            ++i;
            continue;
        }
        ++i;
        if (i < AText.size() && AText.at(i) == '-') {
            out += QLatin1Char('+');
            ++i;
            continue;
        }
        // A run of base64: six bits a character, sixteen a code unit; the bits
        // left over at its end are padding.
        quint32 bits = 0;
        int count = 0;
        while (i < AText.size()) {
            const int value = Base64Value(AText.at(i));
            if (value < 0)
                break;
            bits = (bits << 6) | quint32(value);
            count += 6;
            if (count >= 16) {
                count -= 16;
                out += QChar(char16_t((bits >> count) & 0xFFFF));
            }
            ++i;
        }
        if (i < AText.size() && AText.at(i) == '-')
            ++i;
    }
    return out;
}

} // namespace vendrix
