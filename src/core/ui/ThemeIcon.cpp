/*
 * Get and HasFallback share FallbackPath, so the drawing tested for is the one loaded; Tinted
 * recolours a pixmap made from the icon and leaves the icon itself unchanged.
 */
#include "core/ui/ThemeIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace vendrix {

namespace TThemeIcon {

namespace {
QString FallbackPath(const QString& AName)
{
    return QStringLiteral(":/icons/") + AName + QStringLiteral(".svg");
}
} // namespace

bool HasFallback(const QString& AName)
{
    return QFile::exists(FallbackPath(AName));
}

QIcon Get(const QString& AName)
{
    if (!HasFallback(AName))
        return QIcon::fromTheme(AName);
    return QIcon::fromTheme(AName, QIcon(FallbackPath(AName)));
}

QPixmap Tinted(const QIcon& AIcon, const QSize& ASize, const QColor& AColor)
{
    QPixmap picture = AIcon.pixmap(ASize);
    if (picture.isNull())
        return picture;
    QPainter p(&picture);
    // SourceIn keeps the picture's alpha and takes the fill's colour, so transparent pixels stay
    // transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(picture.rect(), AColor);
    return picture;
}

} // namespace TThemeIcon

} // namespace vendrix
