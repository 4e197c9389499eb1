#pragma once
// Icons by their freedesktop names: the desktop theme's when it has one, else the
// program's own drawing of the same name (":/icons/<name>.svg"). A name the program
// draws nothing for gives the theme's icon or a null one.

#include <QIcon>
#include <QString>

namespace vendrix {

namespace TThemeIcon {

QIcon Get(const QString& AName);
// Whether the program carries its own drawing of that name.
bool HasFallback(const QString& AName);
// The icon in one colour, for a coloured surface such as a start tile.
QPixmap Tinted(const QIcon& AIcon, const QSize& ASize, const QColor& AColor);

} // namespace TThemeIcon

} // namespace vendrix
