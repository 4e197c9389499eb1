/*
 * Provides the QRCode function for merging letters: a parameter text goes in, a PNG picture of the
 * code comes out. JoinedText parses the parameters and joins constants with fields from the
 * current rows of the letter's datasets, and Picture encodes and draws the result. The datasets
 * must therefore be open and on the wanted row when the function is calculated. Faulty parameters,
 * and text that cannot be encoded, end in an Exception.
 */
#include "documents/letters/LetterQRCode.h"

#include "data/sets/DataSet.h"
#include "documents/letters/LetterBase.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cerrno>
#include <cstring>
#include <qrencode.h>

namespace vendrix {

namespace LetterQRCode {

namespace {

const QString kDq = QStringLiteral("\"");

// Besides the straight quote the curly pair is accepted, since word processors put it in while
// typing.
bool IsQuote(QChar AC)
{
    return AC == u'"' || AC == QChar(0x201C) || AC == QChar(0x201D);
}

// Never returns, so the code after a failed check can rely on the checked condition. The whole
// parameter list follows on a second line of the message.
[[noreturn]] void Fail(const QString& AText, const QString& AParameters)
{
    throw Exception(AText + QStringLiteral("\r\n") + AParameters);
}

QString InList(const QString& AText)
{
    return AText + QStringLiteral(" in parameter list for QRCode");
}

} // namespace

bool StartsWithQuote(const QString& AText)
{
    return !AText.isEmpty() && IsQuote(AText.front());
}

// Needs two characters, so that a lone quote does not count as both the opening and the closing
// one.
bool EndsWithQuote(const QString& AText)
{
    return AText.size() >= 2 && IsQuote(AText.back());
}

// Drops the first and last character without looking at them, so callers check both quotes first.
// The codes are needed because the list is split at ; = , and : before quotes are considered:
// "a#COMMA b" in quotes becomes a, b.
QString DecodeQRCodeText(const QString& AText)
{
    QString out = AText.mid(1, AText.size() - 2);
    out.replace(QLatin1String("#SEMI"), QLatin1String(";"), Qt::CaseInsensitive);
    out.replace(QLatin1String("#COMMA"), QLatin1String(","), Qt::CaseInsensitive);
    out.replace(QLatin1String("#DQUOT"), QLatin1String("\""), Qt::CaseInsensitive);
    out.replace(QLatin1String("#SQUOT"), QLatin1String("'"), Qt::CaseInsensitive);
    out.replace(QLatin1String("#COLON"), QLatin1String(":"), Qt::CaseInsensitive);
    out.replace(QLatin1String("#EQUAL"), QLatin1String("="), Qt::CaseInsensitive);
    return out;
}

// Example: fields="A","B";separator="#SEMI" splits into two items, the separator decodes to a
// semicolon, and the result is A;B. The defaults for width and text are set before parsing, so
// both outputs have a value even when an error is thrown.
QString JoinedText(const QString& AParameters, const std::vector<TMergeSource>& ASources, int& AWidth, bool& AShowText)
{
    const QString& p = AParameters;
    QString fields;
    QString separator = QStringLiteral(" ");
    AWidth = 10;
    AShowText = false;
    for (const QString& item : p.isEmpty() ? QStringList() : p.split(QLatin1Char(';'))) {
        const QStringList pair = item.split(QLatin1Char('='));
        // An empty item fails too, so a semicolon at the end of the list is an error. A second
        // equals sign in an item makes three pieces and fails; inside quotes it has to be written
        // #EQUAL.
        if (pair.size() != 2 || pair[0].trimmed().isEmpty() || pair[1].trimmed().isEmpty())
            Fail(kDq + item + kDq + QStringLiteral(" is not a valid name=value format") + InList(QString()), p);
        const QString name = pair[0].trimmed().toLower();
        const QString value = pair[1].trimmed();
        if (name == QLatin1String("fields")) {
            fields = value;
        } else if (name == QLatin1String("width")) {
            // Any whole number passes, also 0 or a negative one; Picture raises those to 1.
            bool ok = false;
            const int width = value.toInt(&ok);
            if (!ok)
                Fail(kDq + value + kDq + QStringLiteral(" is not a valid value for \"width\"") + InList(QString()), p);
            AWidth = width;
        } else if (name == QLatin1String("showtext")) {
            // Any other word leaves the text off without an error.
            const QString v = value.toLower();
            if (v == QLatin1String("yes") || v == QLatin1String("ja") || v == QLatin1String("true")
                || v == QLatin1String("on") || v == QLatin1String("1"))
                AShowText = true;
        } else if (name == QLatin1String("separator")) {
            // The quotes are required because the value has been trimmed: only between them do
            // leading and trailing blanks of a separator survive.
            if (!StartsWithQuote(value))
                Fail(QStringLiteral("Value of \"separator\" must start with a \"") + InList(QString()), p);
            if (!EndsWithQuote(value))
                Fail(QStringLiteral("Value of \"separator\" must be terminated with \"") + InList(QString()), p);
            separator = DecodeQRCodeText(value);
        } else {
            Fail(kDq + name + kDq + QStringLiteral(" is not a valid parameter name") + InList(QString()), p);
        }
    }
    if (fields.isEmpty())
        Fail(QStringLiteral("\"fields\" has not been specified") + InList(QString()), p);
    QString text;
    for (const QString& raw : fields.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        // Blank entries, as between two commas in a row, are skipped and add no separator.
        if (part.isEmpty())
            continue;
        QString value;
        if (StartsWithQuote(part)) {
            if (!EndsWithQuote(part))
                Fail(QStringLiteral("Constant string in \"fields\" must be terminated with \"") + InList(QString()), p);
            value = DecodeQRCodeText(part);
        } else {
            const QStringList ref = part.split(QLatin1Char(':'));
            if (ref.size() != 2 || ref[0].trimmed().isEmpty() || ref[1].trimmed().isEmpty())
                Fail(kDq + part + kDq + QStringLiteral(" is not a valid format for table:field") + InList(QString()),
                     p);
            const QString table = ref[0].trimmed();
            const TMergeSource* source = TRtfMerge::FindSource(ASources, table);
            if (!source || !source->Data)
                Fail(kDq + table + kDq + QStringLiteral(" is not a known table name") + InList(QString()), p);
            // Reads the row the dataset stands on and does not move it; a dataset that is closed
            // or past its end is an error, not an empty text.
            if (!source->Data->Active() || source->Data->Eof())
                Fail(QStringLiteral("Table \"") + table + kDq + InList(QString()) + QStringLiteral(" is EOF"), p);
            const QVariant v = source->Data->FieldByName(ref[1].trimmed());
            // Dates get a fixed form independent of the locale, and a time is dropped: 5 March
            // 2024 14:30 becomes 20240305.
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                value = v.toDate().toString(QStringLiteral("yyyyMMdd"));
            else
                value = v.toString();
        }
        // The separator is added once there is text before it. Empty values at the front thus
        // leave none, but later ones do: empty, A, empty, B joined with "-" gives A--B.
        if (!text.isEmpty())
            text += separator;
        text += value;
    }
    return text;
}

TMergeValue Picture(const QString& AText, int AWidth, bool AShowText)
{
    const QByteArray data = AText.toUtf8();
    // Version 0 lets the library take the smallest symbol that holds the bytes at error correction
    // level M.
    QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                     QR_ECLEVEL_M);
    // The library returns null and sets errno, for example when the data is empty or too long for
    // the largest symbol.
    if (!code)
        throw Exception(QStringLiteral("QRCode: ") + QString::fromLocal8Bit(strerror(errno)));
    // AWidth is the side of one module in pixels. The smallest symbol has 21 modules; with the
    // quiet margin of 4 on both sides it has 29, which at width 10 makes 290 pixels.
    const int module = std::max(1, AWidth);
    const int quiet = 4;
    const int side = (code->width + 2 * quiet) * module;
    // The text needs fonts, which only a GUI application has.
    const int textHeight = AShowText && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? 13 * 2 : 0;
    QImage image(side, side + textHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The lowest bit of a byte in data tells whether the module is dark; the other bits are
    // ignored. Each dark module becomes a square of module by module pixels, moved in by the quiet
    // margin.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < module; ++dy)
                    for (int dx = 0; dx < module; ++dx)
                        image.setPixel((x + quiet) * module + dx, (y + quiet) * module + dy, qRgb(0, 0, 0));
    // The symbol belongs to this function and is freed once drawn; code must not be used below.
    QRcode_free(code);
    if (textHeight > 0) {
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        painter.drawText(QRect(0, side, side, textHeight), Qt::AlignCenter, AText);
    }
    TMergeValue out;
    // The buffer writes straight into the result's Png.
    QBuffer buffer(&out.Png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The size includes the text strip, if there is one. At 15 twips to the pixel, 290 pixels
    // become 4350 twips.
    out.PixelSize = image.size();
    // 96 pixels to the inch, 1440 twips.
    out.Twips = QSize(image.width() * 15, image.height() * 15);
    return out;
}

// The function keeps a reference to ALetter, so the letter must live as long as the function may
// be calculated.
TMergeFunction Function(TLetterBase& ALetter)
{
    TMergeFunction f;
    f.Name = QStringLiteral("QRCode");
    f.MinArguments = 0;
    f.MaxArguments = 2;
    f.OnCalculate = [&ALetter](const std::vector<TMergeArgument>& AArguments) {
        QString parameters;
        // Without a first argument of this kind the parameters stay empty, and JoinedText then
        // throws because "fields" is missing.
        if (!AArguments.empty() && AArguments.front().Kind == TMergeArgument::Variable)
            parameters = AArguments.front().Text;
        int width = 10;
        bool showText = false;
        const QString text = JoinedText(parameters, ALetter.DataSetList(), width, showText);
        return Picture(text, width, showText);
    };
    return f;
}

} // namespace LetterQRCode

} // namespace vendrix
