#include "core/ui/TitleFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

namespace vendrix {

namespace {

// What a title bar takes besides the title: the icon, the buttons, the margins.
constexpr int kTitleBarRoom = 160;
const char* const kCaption = "vendrixCaption";
const char* const kWrapped = "vendrixWrappedText";
const char* const kNamed = "vendrixCaptionName";

// The lines of AText, broken at blanks, each at most ARoom wide where a word allows.
QString Wrapped(const QFontMetrics& AMetrics, const QString& AText, int ARoom)
{
    QStringList lines;
    QString line;
    for (const QString& word : AText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && AMetrics.size(Qt::TextShowMnemonic, longer).width() > ARoom) {
            lines << line;
            line = word;
        } else
            line = longer;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString ShownTitle(const QString& ATitle)
{
    const QString program = QGuiApplication::applicationDisplayName();
    if (program.isEmpty() || ATitle.endsWith(program))
        return ATitle;
    return ATitle.isEmpty() ? program : ATitle + QStringLiteral(" \u2014 ") + program;
}

void FitTitle(QWidget* ADialog)
{
    QFont title = ADialog->font();
    title.setBold(true);
    ADialog->setMinimumWidth(QFontMetrics(title).horizontalAdvance(ShownTitle(ADialog->windowTitle())) + kTitleBarRoom);
}

void WrapCaption(QAbstractButton* AButton, int ARoom)
{
    if (AButton->text() != AButton->property(kWrapped).toString())
        AButton->setProperty(kCaption, AButton->text());
    const QString caption = AButton->property(kCaption).toString();
    const QFontMetrics metrics = AButton->fontMetrics();
    // The mark, the gap after it and the margins: what the button asks besides its text.
    const int mark = AButton->sizeHint().width() - metrics.size(Qt::TextShowMnemonic, AButton->text()).width();
    const QString text = ARoom > 0 ? Wrapped(metrics, caption, ARoom - mark) : caption;
    AButton->setProperty(kWrapped, text);
    // A wrapped caption is read on one line; a button the window named before it
    // was first wrapped keeps its name.
    if (!AButton->property(kNamed).isValid())
        AButton->setProperty(kNamed, AButton->accessibleName().isEmpty());
    if (AButton->property(kNamed).toBool()) {
        const QString name = text != caption ? QString(caption).remove(QLatin1Char('&')) : QString();
        if (AButton->accessibleName() != name)
            AButton->setAccessibleName(name);
    }
    if (AButton->text() != text)
        AButton->setText(text);
}

} // namespace vendrix
