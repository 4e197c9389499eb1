#pragma once
// A text of at most N characters in N + 1 bytes, as the records of outside
// libraries carry it: a length byte, then the characters in Windows-1252, padded
// with zeros. Records that hold such texts are packed, so this struct has no
// padding of its own.

#include "core/ModuleRecords.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vendrix {

#pragma pack(push, 1)

template <int N>
struct TShortString {
    static_assert(N > 0 && N < 256);

    std::uint8_t Length = 0;
    char Chars[N] = {};

    // Longer texts are cut at N characters; characters the code page lacks become "?".
    void Assign(const QString& AText)
    {
        const QByteArray bytes = ToShortString(AText.left(N));
        Length = static_cast<std::uint8_t>(bytes[0]);
        std::memcpy(Chars, bytes.constData() + 1, N);
    }

    QString Text() const
    {
        QByteArray bytes(1 + N, '\0');
        bytes[0] = static_cast<char>(std::min<int>(Length, N));
        std::memcpy(bytes.data() + 1, Chars, N);
        return FromShortString(bytes);
    }
};

#pragma pack(pop)

} // namespace vendrix
