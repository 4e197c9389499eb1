/*
 * Draws a rendered page with QPainter, dumps it as text, and packs a list of pages into one blob
 * and back. Drawing and dumping walk a page's items in list order, so a later item covers an
 * earlier one where they overlap. The blob carries no field names: ToBlob and FromBlob agree only
 * through the order and width of what they stream, so a change to one needs the same change in the
 * other and a new version number.
 */
#include "reports/engine/ReportPageList.h"

#include "core/OrvantaException.h"

#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace vendrix {

namespace {

// Four bytes long, so the version byte stands at index 4 and the compressed data begins at index
// 5; FromBlob relies on both places.
const QByteArray kMagic = QByteArrayLiteral("VXPL");
constexpr quint8 kVersion = 1;

// An alignment that is neither Right nor Center counts as left.
int AlignFlags(const TPageItem& AItem)
{
    int flags = Qt::AlignTop;
    flags |= AItem.Align == TTextAlign::Right    ? Qt::AlignRight
             : AItem.Align == TTextAlign::Center ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
    if (AItem.WordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// The colour counts here although a QFont does not carry it; a change of colour alone costs one
// more comparison with the painter's font and no setFont.
bool SameFont(const TReportFont& AA, const TReportFont& AB)
{
    return AA.Family == AB.Family && AA.Size == AB.Size && AA.Bold == AB.Bold && AA.Italic == AB.Italic
           && AA.Color == AB.Color;
}

QString Mm(double AValue)
{
    return QString::number(AValue, 'f', 1);
}

} // namespace

QFont ReportQFont(const TReportFont& AFont)
{
    QFont font(AFont.Family);
    font.setPointSizeF(AFont.Size);
    font.setBold(AFont.Bold);
    font.setItalic(AFont.Italic);
    return font;
}

void PaintReportPage(const TReportPage& APage, QPainter& APainter)
{
    const QPaintDevice* device = APainter.device();
    // One scale serves both axes, taken from the horizontal resolution: at 96 dpi it is 96 / 25.4,
    // about 3.78 pixels per mm, so a 210 mm page is about 794 pixels wide.
    const double perMm = device->logicalDpiX() / 25.4;
    auto px = [perMm](const QRectF& AMm) {
        return QRectF(AMm.left() * perMm, AMm.top() * perMm, AMm.width() * perMm, AMm.height() * perMm);
    };
    const TReportFont* font = nullptr;
    APainter.setPen(Qt::black);
    for (const TPageItem& item : APage.Items) {
        const QRectF rect = px(item.Rect);
        switch (item.Kind) {
        case TPageItem::pikText:
            if (!font || !SameFont(*font, item.Font)) {
                // A font is resolved once for the items that keep it; a page in the
                // font of the page before keeps the painter's.
                font = &item.Font;
                const QFont wanted = ReportQFont(*font);
                if (APainter.font() != wanted)
                    APainter.setFont(wanted);
            }
            // The shape cases leave the pen black, so a coloured text after a line sets its colour
            // again here even when its font has not changed.
            if (APainter.pen().color() != item.Font.Color)
                APainter.setPen(item.Font.Color);
            APainter.drawText(rect, AlignFlags(item), item.Text);
            break;
        case TPageItem::pikLine:
            // The pen width is in millimetres too: 0.2 mm at 300 dpi is 0.2 * 11.81, about 2.4
            // pixels.
            APainter.setPen(QPen(Qt::black, item.PenWidth * perMm));
            APainter.drawLine(rect.topLeft(), rect.bottomRight());
            APainter.setPen(Qt::black);
            break;
        case TPageItem::pikRectangle:
        case TPageItem::pikEllipse:
            APainter.setPen(QPen(Qt::black, item.PenWidth * perMm));
            APainter.setBrush(item.Filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            if (item.Kind == TPageItem::pikRectangle)
                APainter.drawRect(rect);
            else
                APainter.drawEllipse(rect);
            APainter.setBrush(Qt::NoBrush);
            APainter.setPen(Qt::black);
            break;
        case TPageItem::pikImage:
            APainter.drawImage(rect, QImage::fromData(item.Image));
            break;
        }
    }
}

QString DumpReportPage(const TReportPage& APage)
{
    // Indexed by the number of the item's kind, so the order must follow TPageItem::TKind.
    static const char* const kinds[] = {"text", "line", "rect", "ellipse", "image"};
    QString out = QStringLiteral("page %1 %2x%3\n").arg(APage.Number).arg(Mm(APage.Width), Mm(APage.Height));
    for (const TPageItem& item : APage.Items) {
        out += QStringLiteral("  %1 %2,%3 %4x%5")
                   .arg(QLatin1String(kinds[item.Kind]), Mm(item.Rect.left()), Mm(item.Rect.top()),
                        Mm(item.Rect.width()), Mm(item.Rect.height()));
        if (item.Kind == TPageItem::pikText)
            out += QStringLiteral(" \"%1\"").arg(item.Text);
        out += u'\n';
    }
    return out;
}

QByteArray TReportPageList::ToBlob() const
{
    QByteArray data;
    {
        // The inner block ends the stream before its bytes are compressed.
        QDataStream out(&data, QIODevice::WriteOnly);
        // Pinned, so that a newer Qt still writes QString, QRectF and the other types in the same
        // form; FromBlob sets the same version.
        out.setVersion(QDataStream::Qt_6_2);
        out << quint32(FPages.size());
        for (const TReportPage& page : FPages) {
            // The casts fix the width of each number in the blob. Value, ValueFormat and the
            // page's Hold are not written, so a page read back has plain texts and no mark.
            out << qint32(page.Number) << page.Width << page.Height << quint32(page.Items.size());
            for (const TPageItem& item : page.Items)
                out << quint8(item.Kind) << item.Rect << item.Text << item.Font.Family << item.Font.Size
                    << item.Font.Bold << item.Font.Italic << quint8(item.Align) << item.WordWrap << item.Filled
                    << item.PenWidth << item.Image;
        }
    }
    QByteArray blob = kMagic;
    blob.append(char(kVersion));
    blob.append(qCompress(data));
    return blob;
}

TReportPageList TReportPageList::FromBlob(const QByteArray& ABlob)
{
    const auto fail = [] {
        return EOrvantaException(QStringLiteral("TReportPageList"), QStringLiteral("FromBlob"),
                                 QStringLiteral("The blob holds no page list of this version."));
    };
    // The size test asks for the five header bytes and at least one byte of data, and it stands
    // before at(4) so that the index exists.
    if (!ABlob.startsWith(kMagic) || ABlob.size() < 6 || quint8(ABlob.at(4)) != kVersion)
        throw fail();
    // Damaged data comes back empty; reading the page count then fails and the status check at the
    // end raises. An empty list is no such case, as it still holds a count of 0 in four bytes.
    const QByteArray data = qUncompress(ABlob.mid(5));
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_2);
    TReportPageList list;
    quint32 pages = 0;
    in >> pages;
    // The stream's status is tested beside the count in both loops, so a count larger than the
    // data ends at the first failed read.
    for (quint32 p = 0; p < pages && in.status() == QDataStream::Ok; ++p) {
        TReportPage page;
        qint32 number = 0;
        quint32 items = 0;
        in >> number >> page.Width >> page.Height >> items;
        page.Number = number;
        for (quint32 i = 0; i < items && in.status() == QDataStream::Ok; ++i) {
            TPageItem item;
            quint8 kind = 0, align = 0;
            in >> kind >> item.Rect >> item.Text >> item.Font.Family >> item.Font.Size >> item.Font.Bold
                >> item.Font.Italic >> align >> item.WordWrap >> item.Filled >> item.PenWidth >> item.Image;
            item.Kind = TPageItem::TKind(kind);
            item.Align = TTextAlign(align);
            page.Items.push_back(std::move(item));
        }
        list.Add(std::move(page));
    }
    if (in.status() != QDataStream::Ok)
        throw fail();
    return list;
}

} // namespace vendrix
