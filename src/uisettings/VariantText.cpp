/*
 * Turns a QVariant into a "code:value" text and back. Encode takes the code from TypeCode, and
 * Decode chooses the conversion by the number before the first colon. The integer type may change
 * on the way: a short 7 is written as "2:7" and read back as an int.
 */
#include "uisettings/VariantText.h"

#include <QLocale>

#include <limits>

namespace vendrix {

namespace TVariantTextCL {

int TypeCode(const QVariant& AValue)
{
    if (!AValue.isValid() || AValue.isNull())
        return 1;
    switch (AValue.typeId()) {
    case QMetaType::Short:
        return 2;
    case QMetaType::Int:
        return 3;
    case QMetaType::Float:
        return 4;
    case QMetaType::Double:
        return 5;
    case QMetaType::Bool:
        return 11;
    case QMetaType::SChar:
        return 16;
    case QMetaType::UChar:
        return 17;
    case QMetaType::UShort:
        return 18;
    case QMetaType::UInt:
        return 19;
    case QMetaType::LongLong:
        return 20;
    case QMetaType::ULongLong:
        return 21;
    default:
        return 258;
    }
}

QString Encode(const QVariant& AValue)
{
    const int code = TypeCode(AValue);
    QString text;
    if (code == 11)
        text = AValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else if (code == 4 || code == 5)
        text = QLocale::c().toString(AValue.toDouble(), 'g', 15);
    else if (code != 1)
        text = AValue.toString();
    return QStringLiteral("%1:%2").arg(code).arg(text);
}

QVariant Decode(const QString& AText)
{
    if (AText.isEmpty())
        return QVariant();
    const int colon = AText.indexOf(QLatin1Char(':'));
    // Without a colon, or with one in first place, there is no code: ":x" comes back whole.
    if (colon < 1)
        return AText;
    bool ok = false;
    // A prefix that is no number ends in the default branch, so "ab:cd" gives "cd".
    int code = AText.left(colon).toInt(&ok);
    if (!ok)
        code = 256;
    const QString value = AText.mid(colon + 1);
    // This also brings back the null that Encode wrote as "1:".
    if (value.isEmpty())
        return QVariant();
    switch (code) {
    case 11:
        return value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    case 2:
    case 3:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: {
        const qlonglong n = value.trimmed().toLongLong(&ok);
        if (!ok)
            return 0;
        // "20:42" gives an int, "20:3000000000" a qlonglong.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
        return n;
    }
    case 4:
    case 5:
    case 6: {
        double d = QLocale::c().toDouble(value.trimmed(), &ok);
        // A text the C locale rejects gets a second try in the default locale.
        if (!ok)
            d = QLocale().toDouble(value.trimmed(), &ok);
        return ok ? d : 0.0;
    }
    default:
        return value;
    }
}

} // namespace TVariantTextCL

} // namespace vendrix
