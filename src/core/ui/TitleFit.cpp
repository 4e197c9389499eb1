#include "core/ui/TitleFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>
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

namespace {

// Wraps the caption of AControl (a button or a label) to ARoom pixels.
template <typename TControl>
void WrapText(TControl* AControl, int ARoom)
{
    if (AControl->text() != AControl->property(kWrapped).toString())
        AControl->setProperty(kCaption, AControl->text());
    const QString caption = AControl->property(kCaption).toString();
    const QFontMetrics metrics = AControl->fontMetrics();
    // The mark, the gap after it and the margins: what the control asks besides its text.
    const int mark = AControl->sizeHint().width() - metrics.size(Qt::TextShowMnemonic, AControl->text()).width();
    const QString text = ARoom > 0 ? Wrapped(metrics, caption, ARoom - mark) : caption;
    AControl->setProperty(kWrapped, text);
    // A wrapped caption is read on one line; a control the window named before it
    // was first wrapped keeps its name.
    if (!AControl->property(kNamed).isValid())
        AControl->setProperty(kNamed, AControl->accessibleName().isEmpty());
    if (AControl->property(kNamed).toBool()) {
        const QString name = text != caption ? QString(caption).remove(QLatin1Char('&')) : QString();
        if (AControl->accessibleName() != name)
            AControl->setAccessibleName(name);
    }
    if (AControl->text() != text)
        AControl->setText(text);
}

} // namespace

void WrapCaption(QAbstractButton* AButton, int ARoom)
{
    WrapText(AButton, ARoom);
}

void WrapCaption(QLabel* ALabel, int ARoom)
{
    // A label that shows a picture or rich text keeps it as it stands.
    if (!ALabel->pixmap().isNull() || Qt::mightBeRichText(ALabel->text()))
        return;
    WrapText(ALabel, ARoom);
}

} // namespace vendrix
