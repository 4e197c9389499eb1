/*
 * Shows a fixed-size dialog whose labels are laid out at construction and filled when it is shown,
 * from the system, the hotel settings and the values the caller set. User name and version
 * therefore have to be set before the show, as no setter refreshes a label. The dialog also checks
 * Ctrl key presses against a hidden word; its last letter swaps the content for a credits widget,
 * which then stays.
 */
#include "forms/AboutBox.h"

#include "controls/ui/FadingCredits.h"
#include "core/Win32CL.h"
#include "settings/HotelSetupTX.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace vendrix {

namespace {

// The size of the box, which the credits fill.
constexpr int BoxWidth = 433;
constexpr int BoxHeight = 385;

// An APointSize of 0 keeps the inherited size, because QFont::setPointSize takes only values above
// 0.
QLabel* Label(const QString& AText, QWidget* AParent, int APointSize = 0, bool ABold = false)
{
    auto* label = new QLabel(AText, AParent);
    QFont font = label->font();
    if (APointSize > 0)
        font.setPointSize(APointSize);
    font.setBold(ABold);
    label->setFont(font);
    return label;
}

QFrame* Bevel(QWidget* AParent)
{
    auto* line = new QFrame(AParent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TAboutBox::TAboutBox(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Lumivert Orvanta"));
    setFixedSize(BoxWidth, BoxHeight);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 12);
    grid->setVerticalSpacing(4);
    FIcon = new QLabel(this);
    FIcon->setFixedSize(48, 48);
    grid->addWidget(FIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Label(tr("Lumivert Orvanta"), this, 16, true), 0, 1, 1, 2);
    FVersionLabel = Label(tr("Version 3"), this);
    grid->addWidget(FVersionLabel, 1, 1, 1, 2);
    grid->addWidget(Label(tr("Lumivert hotel systems"), this), 2, 1, 1, 2);
    grid->addWidget(Bevel(this), 3, 0, 1, 3);
    grid->addWidget(Label(tr("This installation serves:"), this), 4, 1, 1, 2);
    FHotelName = Label(QString(), this, 0, true);
    grid->addWidget(FHotelName, 5, 1, 1, 2);
    FCityName = Label(QString(), this);
    grid->addWidget(FCityName, 6, 1, 1, 2);
    grid->addWidget(Bevel(this), 7, 0, 1, 3);
    grid->addWidget(Label(tr("Terminal:"), this), 8, 1);
    FTerminal = Label(QString(), this);
    grid->addWidget(FTerminal, 8, 2);
    grid->addWidget(Label(tr("System:"), this), 9, 1);
    FSystem = Label(QString(), this);
    // The box cannot grow, so a long system name has to wrap inside its column.
    FSystem->setWordWrap(true);
    grid->addWidget(FSystem, 9, 2);
    grid->addWidget(Label(tr("User:"), this), 10, 1);
    FUser = Label(QString(), this);
    grid->addWidget(FUser, 10, 2);

    // The picture panel with the motto, inside its shape.
    auto* motto = new QFrame(this);
    motto->setFrameShape(QFrame::Box);
    motto->setFrameShadow(QFrame::Plain);
    auto* mottoLayout = new QGridLayout(motto);
    auto* mottoText = Label(tr("\"A guest remembers the welcome\nlonger than the room.\""), motto);
    QFont italic = mottoText->font();
    italic.setItalic(true);
    mottoText->setFont(italic);
    mottoText->setAlignment(Qt::AlignCenter);
    mottoLayout->addWidget(mottoText);
    grid->addWidget(motto, 11, 0, 1, 3);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 12, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(11, 1);
}

// Clang defines __GNUC__ as well, so it must be tested first or its builds would be reported as
// GCC.
QString TAboutBox::BuildTool()
{
#if defined(__clang__)
    return QStringLiteral("Clang ") + QStringLiteral(__clang_version__).trimmed();
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return QStringLiteral("C++ compiler");
#endif
}

QStringList TAboutBox::CreditLines()
{
    return {tr("Lumivert Orvanta"), tr("Vendrix"), QString(), tr("the till of the suite"), QString(),
            tr("Made by the people of Lumivert"), tr("for hotels, their guests"), tr("and everyone at the counter"),
            QString(), tr("Thank you for working with us"), QString(), tr("\"A guest remembers the welcome"),
            tr("longer than the room.\"")};
}

// Runs at every show, so a reopened box picks up changed settings, name and version. The version
// text replaces the one set by the constructor.
void TAboutBox::showEvent(QShowEvent* AEvent)
{
    QDialog::showEvent(AEvent);
    FSystem->setText(QSysInfo::prettyProductName());
    FIcon->setPixmap(QGuiApplication::windowIcon().pixmap(48, 48));
    FTerminal->setText(TWin32CL::GetTerminal(QString(), true));
    FHotelName->setText(THotelSetupTX::Setting(hsHotelName, 0));
    FCityName->setText(THotelSetupTX::Setting(hsCityName, 0));
    FUser->setText(FUserName);
    FVersionLabel->setText(tr("Version %1").arg(FVersion) + QStringLiteral(" - ") + BuildTool());
}

void TAboutBox::keyPressEvent(QKeyEvent* AEvent)
{
    // Keys of the numeric pad carry an extra modifier, masked out here so that it does not count
    // as a second one beside Ctrl.
    const Qt::KeyboardModifiers modifiers = AEvent->modifiers() & ~Qt::KeypadModifier;
    const int key = AEvent->key();
    // Pressing Ctrl is itself a key event; without this exception, releasing and pressing it again
    // between two letters would reset the word.
    const bool modifierOnly = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
                              key == Qt::Key_Meta || key == Qt::Key_AltGr;
    if (modifiers == Qt::ControlModifier && !modifierOnly && !FCredits) {
        const QLatin1String word(HiddenWord);
        // Qt's key codes for A to Z equal the character codes of the capitals. FTypedLetter counts
        // from 1, hence the - 1: after V and E it is 3 and N is expected, while Ctrl+A would set
        // it back to 1. The final X finds it at 7, the word's size, and starts the credits.
        if (key == word[FTypedLetter - 1].unicode()) {
            if (FTypedLetter == word.size()) {
                FTypedLetter = 1;
                ShowCredits();
            } else {
                ++FTypedLetter;
            }
        } else {
            FTypedLetter = 1;
        }
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TAboutBox::ShowCredits()
{
    // Hiding the direct children takes their own children along, such as the text in the motto
    // panel. The widgets stay alive, so showEvent can still write to the labels.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    // Away from the credits, which pause under the pointer; some platforms do not
    // let a program move the pointer.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (QScreen* screen = this->screen())
            QCursor::setPos(screen, screen->geometry().topLeft());
    }
    FCredits = new TFadingCredits(this);
    // Placed by hand, outside the grid; this fits because the box is fixed to the same two
    // constants.
    FCredits->setGeometry(0, 0, BoxWidth, BoxHeight);
    FCredits->SetLines(CreditLines());
    FCredits->SetTextColor(0x00FFFF);
    FCredits->SetBgColor(128);
    FCredits->SetInterval(10);
    FCredits->show();
    FCredits->SetActive(true);
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setPointSize(20);
    FCredits->setFont(font);
    FCredits->SetCenterText(true);
}

} // namespace vendrix
