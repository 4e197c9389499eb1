#include "core/Format.h"

#include <QLocale>

namespace vendrix {

namespace {

[[noreturn]] void Fail(const QString& format)
{
    throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

bool IsIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

bool IsFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

QString GroupThousands(const QString& digits)
{
    // digits: optional sign, integer part, optional fraction.
    int start = (digits.startsWith(QLatin1Char('-')) ? 1 : 0);
    int dot = digits.indexOf(QLatin1Char('.'));
    int end = dot < 0 ? digits.size() : dot;
    QString result = digits;
    for (int pos = end - 3; pos > start; pos -= 3)
        result.insert(pos, QLatin1Char(','));
    return result;
}

} // namespace

QString FormatText(const QString& format, const QVariantList& args)
{
    QString out;
    int next = 0;
    const int n = format.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (++i >= n)
            Fail(format);
        if (format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // Optional index "n:".
        int j = i;
        while (j < n && format[j].isDigit())
            ++j;
        if (j < n && j > i && format[j] == QLatin1Char(':')) {
            next = format.mid(i, j - i).toInt();
            i = j + 1;
        }
        bool left = false;
        if (i < n && format[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        int width = -1;
        int start = i;
        while (i < n && format[i].isDigit())
            ++i;
        if (i > start)
            width = format.mid(start, i - start).toInt();
        int precision = -1;
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            start = i;
            while (i < n && format[i].isDigit())
                ++i;
            precision = format.mid(start, i - start).toInt();
        }
        if (i >= n || next >= args.size())
            Fail(format);
        const QVariant& arg = args[next++];
        const QChar type = format[i].toLower();
        QString text;
        switch (type.unicode()) {
        case 's':
            if (!arg.canConvert<QString>())
                Fail(format);
            text = arg.toString();
            if (precision >= 0)
                text.truncate(precision);
            break;
        case 'd':
        case 'u':
        case 'x': {
            if (!IsIntegral(arg))
                Fail(format);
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
                Fail(format);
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
            Fail(format);
        }
        if (width > text.size())
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }
    return out;
}

} // namespace vendrix
