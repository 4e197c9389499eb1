#include "core/ui/TitleFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace vendrix {

namespace {

// What a title bar takes besides the title: the icon, the buttons, the margins.
constexpr int kTitleBarRoom = 160;
const char* const kCaption = "vendrixCaption";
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

const char* const kWrapped = "vendrixWrappedText";

// The width of the button's mark, the gap after it and its margins: what the
// button asks for besides its text.
int MarkWidth(QAbstractButton* AButton)
{
    return AButton->sizeHint().width() - AButton->fontMetrics().size(Qt::TextShowMnemonic, AButton->text()).width();
}

// A text the window gave the button since it was last wrapped is its new caption.
// The button is at least as wide as the caption's longest word.
void Rewrap(QAbstractButton* AButton)
{
    if (AButton->text() != AButton->property(kWrapped).toString())
        AButton->setProperty(kCaption, AButton->text());
    const QString caption = AButton->property(kCaption).toString();
    const QFontMetrics metrics = AButton->fontMetrics();
    const int mark = MarkWidth(AButton);
    int longest = 0;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.size(Qt::TextShowMnemonic, word).width());
    AButton->setMinimumWidth(std::max(1, longest + mark));
    const QString text = Wrapped(metrics, caption, AButton->width() - mark);
    AButton->setProperty(kWrapped, text);
    // A name the window gave the button stays; the one given here follows the caption.
    const QString name = QString(caption).remove(QLatin1Char('&'));
    if (AButton->accessibleName().isEmpty() || AButton->accessibleName() == AButton->property(kNamed).toString()) {
        AButton->setAccessibleName(name);
        AButton->setProperty(kNamed, name);
    }
    if (AButton->text() != text)
        AButton->setText(text);
}

class TCaptionWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::FontChange)
            if (auto* button = qobject_cast<QAbstractButton*>(AWatched))
                Rewrap(button);
        return false;
    }
};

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

void WrapCaptions(QWidget* AColumn)
{
    if (!AColumn)
        return;
    for (QAbstractButton* button : AColumn->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button))
            continue;
        if (!button->property(kWrapped).isValid())
            button->installEventFilter(new TCaptionWrapper(button));
        Rewrap(button);
    }
}

} // namespace vendrix
