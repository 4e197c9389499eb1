/*
 * Builds a small fixed-size dialog that asks how two customers of given types are to be linked.
 * Both type setters end in Arrange(), which rebuilds the sentence, the two badges and the
 * preselected choice from the stored type numbers. The radio buttons themselves hold the answer,
 * and LinkAction() reads it from them, so it can be asked after the dialog has closed. Set both
 * types before the user chooses, since setting one afterwards resets the choice.
 */
#include "customers/card/ui/CustomerLinkForm.h"

#include "core/Dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vendrix {

TFormCustomerLink::TFormCustomerLink(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormCustomerLink"));
    setWindowTitle(tr("Link action"));
    setWindowFlags(Qt::Dialog | Qt::Tool);
    setFixedSize(300, 220);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(11, 8, 280, 24);
    imgFrom = new QLabel(this);
    imgFrom->setObjectName(QStringLiteral("imgFrom"));
    imgFrom->setGeometry(11, 38, 40, 40);
    auto* arrow = new QLabel(QStringLiteral("-------------------->"), this);
    arrow->setObjectName(QStringLiteral("Label2"));
    arrow->setGeometry(56, 48, 100, 20);
    imgTo = new QLabel(this);
    imgTo->setObjectName(QStringLiteral("imgTo"));
    imgTo->setGeometry(160, 38, 40, 40);
    auto* choose = new QLabel(tr("Please choose a link action:"), this);
    choose->setObjectName(QStringLiteral("Label3"));
    choose->setGeometry(11, 88, 280, 20);
    rbNone = new QRadioButton(tr("Do not link at all"), this);
    rbNone->setObjectName(QStringLiteral("rbNone"));
    rbNone->setGeometry(20, 110, 270, 20);
    rbLink = new QRadioButton(tr("Do link but do not copy address"), this);
    rbLink->setObjectName(QStringLiteral("rbLink"));
    rbLink->setGeometry(20, 132, 270, 20);
    rbAddress = new QRadioButton(tr("Do link and copy address"), this);
    rbAddress->setObjectName(QStringLiteral("rbAddress"));
    rbAddress->setGeometry(20, 154, 270, 20);
    bbOK = new QPushButton(tr("&OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry(210, 184, 80, 26);
    bbOK->setDefault(true);
    connect(bbOK, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    // Arrange() touches the labels and radio buttons, so it runs once all of them exist; guest to
    // company, the initial pair, already offers the address copy.
    ApplyModuleColors();
    Arrange();
}

void TFormCustomerLink::SetFromCustomerType(int AValue)
{
    FFrom = AValue;
    Arrange();
}

void TFormCustomerLink::SetToCustomerType(int AValue)
{
    FTo = AValue;
    Arrange();
}

// The direction counts: guest to company offers the copy, company to guest does not.
bool TFormCustomerLink::AddressOffered(TChosenType AFrom, TChosenType ATo)
{
    return (AFrom == ctGuest || AFrom == ctContactPerson)
           && (ATo == ctCompany || ATo == ctAgency || ATo == ctCompanyCorp || ATo == ctAgent);
}

// A type without an entry in the table gets a null pixmap, which leaves its label empty.
QPixmap TFormCustomerLink::TypePicture(TChosenType AType)
{
    // A badge per type: its colour and the first letter of its name.
    static const std::pair<TChosenType, QColor> colours[] = {
        {ctGuest, QColor(0x3a, 0x7b, 0xd5)},        {ctCompany, QColor(0x2e, 0x8b, 0x57)},
        {ctAgency, QColor(0xd2, 0x69, 0x1e)},       {ctCompanyCorp, QColor(0x1f, 0x5f, 0x3b)},
        {ctAgencyCorp, QColor(0x9c, 0x4a, 0x12)},   {ctAgent, QColor(0x80, 0x4b, 0xa0)},
        {ctContactPerson, QColor(0x5a, 0x6a, 0x7a)}};
    for (const auto& [type, colour] : colours) {
        if (type != AType)
            continue;
        QPixmap picture(36, 36);
        // A new pixmap has undefined content; the fill keeps the corners outside the rounded badge
        // see-through.
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, 1, 34, 34), 6, 6);
        // The badge was drawn without a pen to have no outline, but text needs one.
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(18);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 36, 36), Qt::AlignCenter, TCardLinks::TypeText(AType).left(1));
        return picture;
    }
    return QPixmap();
}

void TFormCustomerLink::Arrange()
{
    const TChosenType from = TChosenType(FFrom);
    const TChosenType to = TChosenType(FTo);
    Label1->setText(LinkingText());
    imgFrom->setPixmap(TypePicture(from));
    imgTo->setPixmap(TypePicture(to));
    // The choice moves to a button that is on offer: after a change from guest-company to
    // guest-guest the address button is hidden and "link" is checked, so no hidden choice stays
    // selected.
    const bool address = AddressOffered(from, to);
    rbAddress->setVisible(address);
    (address ? rbAddress : rbLink)->setChecked(true);
    (address ? rbAddress : rbLink)->setFocus();
}

void TFormCustomerLink::changeEvent(QEvent* AEvent)
{
    // Arrange() is not used here because it would also reset what the user has chosen.
    TFormOrvanta::changeEvent(AEvent);
    // The line names both types in the language now chosen.
    if (AEvent->type() == QEvent::LanguageChange)
        Label1->setText(LinkingText());
}

QString TFormCustomerLink::LinkingText() const
{
    const TChosenType to = TChosenType(FTo);
    const QString joint = to == ctAgency || to == ctAgent ? tr(" to an ") : tr(" to a ");
    return tr("Linking ") + TCardLinks::TypeText(TChosenType(FFrom)) + joint + TCardLinks::TypeText(to);
}

int TFormCustomerLink::LinkAction() const
{
    if (rbNone->isChecked())
        return laNone;
    // isVisibleTo() asks whether the button was hidden within the dialog; isVisible() would be
    // false for every button once the dialog is closed, and the address choice would be lost.
    if (rbAddress->isChecked() && rbAddress->isVisibleTo(this))
        return laAddress;
    return laLink;
}

} // namespace vendrix
