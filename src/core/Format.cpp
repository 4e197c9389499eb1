#include "core/Format.h"

#include <QLocale>

namespace vendrix {

namespace {

[[noreturn]] void Fail(const QString& AFormat)
{
    throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(AFormat));
}

bool IsIntegral(const QVariant& AV)
{
    switch (AV.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

bool IsFloating(const QVariant& AV)
{
    return AV.typeId() == QMetaType::Double || AV.typeId() == QMetaType::Float;
}

QString GroupThousands(const QString& ADigits)
{
    // digits: optional sign, integer part, optional fraction.
    int start = (ADigits.startsWith(QLatin1Char('-')) ? 1 : 0);
    int dot = ADigits.indexOf(QLatin1Char('.'));
    int end = dot < 0 ? ADigits.size() : dot;
    QString result = ADigits;
    for (int pos = end - 3; pos > start; pos -= 3)
        result.insert(pos, QLatin1Char(','));
    return result;
}

} // namespace

QString FormatText(const QString& AFormat, const QVariantList& AArgs)
{
    QString out;
    int next = 0;
    const int n = AFormat.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = AFormat[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (++i >= n)
            Fail(AFormat);
        if (AFormat[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // Optional index "n:".
        int j = i;
        while (j < n && AFormat[j].isDigit())
            ++j;
        if (j < n && j > i && AFormat[j] == QLatin1Char(':')) {
            next = AFormat.mid(i, j - i).toInt();
            i = j + 1;
        }
        bool left = false;
        if (i < n && AFormat[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = -1;
        int start = i;
        while (i < n && AFormat[i].isDigit())
            ++i;
        if (i > start)
            width = AFormat.mid(start, i - start).toInt();
        int precision = -1;
        if (i < n && AFormat[i] == QLatin1Char('.')) {
            ++i;
            start = i;
            while (i < n && AFormat[i].isDigit())
                ++i;
            precision = AFormat.mid(start, i - start).toInt();
        }
        if (i >= n || next >= AArgs.size())
            Fail(AFormat);
        const QVariant& arg = AArgs[next++];
        const QChar type = AFormat[i].toLower();
        QString text;
        switch (type.unicode()) {
        case 's':
            if (!arg.canConvert<QString>())
                Fail(AFormat);
            text = arg.toString();
            if (precision >= 0)
                text.truncate(precision);
            break;
        case 'd':
        case 'u':
        case 'x': {
            if (!IsIntegral(arg))
                Fail(AFormat);
            const qlonglong value = arg.toLongLong();
            if (type == QLatin1Char('x'))
                text = QString::number(static_cast<qulonglong>(value), 16).toUpper();
            else
                text = QString::number(value);
            if (precision > 0) {
                const bool negative = text.startsWith(QLatin1Char('-'));
                QString digits = negative ? text.mid(1) : text;
                digits = digits.rightJustified(precision, QLatin1Char('0'));
                text = negative ? QLatin1Char('-') + digits : digits;
            }
            break;
        }
        case 'f': case 'g': case 'e': case 'n': case 'm': {
            if (!IsFloating(arg) && !IsIntegral(arg))
                Fail(AFormat);
            const double value = arg.toDouble();
            if (type == QLatin1Char('g'))
                text = QString::number(value, 'g', precision < 0 ? 15 : precision);
            else if (type == QLatin1Char('e'))
                text = QString::number(value, 'E', precision < 0 ? 15 : precision);
            else
                text = QString::number(value, 'f', precision < 0 ? 2 : precision);
            if (type == QLatin1Char('n') || type == QLatin1Char('m'))
                text = GroupThousands(text);
            break;
        }
        default:
            Fail(AFormat);
        }
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }
    return out;
}

} // namespace vendrix
