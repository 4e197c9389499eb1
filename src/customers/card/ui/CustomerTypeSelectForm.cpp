/*
 * Lets the user pick one of five kinds of customer and gives the pick back as a kind and as a
 * number. The radio buttons hold the choice: a picture button just checks its radio, and
 * CustomerType and btnOkClick read the radios back. The controls have fixed coordinates and no
 * layout, so taking away the contact row or the split line means closing the gap by hand, with
 * Shrink doing the bottom buttons and the height. OK, Close and "New res." end in Finish, which
 * stores the number and the modal result before closing; closeEvent supplies Cancel when there is
 * no result yet.
 */
#include "customers/card/ui/CustomerTypeSelectForm.h"

#include "controls/ui/PictureList.h"
#include "core/Dialog.h"
#include "forms/DMStyleRepository.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace vendrix {

namespace {

// Pixels. A row of 56 leaves 8 between two pictures of 48; the radio starts at 12 + 48 + 12 = 72
// and ends at 288, 12 short of the right edge.
constexpr int kLeft = 12;
constexpr int kPictureSize = 48;
constexpr int kRowHeight = 56;
constexpr int kWidth = 300;

} // namespace

TCustomerTypeSelectForm::TCustomerTypeSelectForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CustomerTypeSelectForm"));
    setWindowTitle(tr("Create new customer"));
    pnlCaption = new QLabel(tr("Create new customer"), this);
    pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    pnlCaption->setAutoFillBackground(true);
    pnlCaption->setStyleSheet(QStringLiteral("background-color: #1f4e9a; color: white; font-weight: bold;"
                                             " padding-left: 6px;"));
    pnlCaption->setGeometry(0, 0, kWidth, 28);

    const TPictureList& pictures = DMStyleRepository().imgVendrix();
    // The next free line, moved on as controls are placed: rows at 36, 92, 148, 204 and 260, the
    // split line at 316, the buttons at 346, which gives a height of 384.
    int top = 36;
    // Builds one row at top and then moves top on, so the order of the calls below is the order on
    // screen.
    const auto row = [&](const char* AButton, const char* ARadio, const QString& ACaption, TChosenType AType,
                         QToolButton*& AButtonOut, QRadioButton*& ARadioOut) {
        AButtonOut = new QToolButton(this);
        AButtonOut->setObjectName(QString::fromLatin1(AButton));
        // A negative index means there is no picture for the kind; the button then stays blank but
        // still checks its radio.
        const int index = pictures.IndexOf(TDMStyleRepository::CustomerTypeName(AType));
        if (index >= 0)
            AButtonOut->setIcon(QIcon(pictures.Picture(index)));
        AButtonOut->setIconSize(QSize(kPictureSize - 8, kPictureSize - 8));
        AButtonOut->setGeometry(kLeft, top, kPictureSize, kPictureSize);
        ARadioOut = new QRadioButton(ACaption, this);
        ARadioOut->setObjectName(QString::fromLatin1(ARadio));
        ARadioOut->setGeometry(kLeft + kPictureSize + 12, top + 12, kWidth - kPictureSize - 3 * kLeft, 24);
        ARadioOut->installEventFilter(this);
        QRadioButton* radio = ARadioOut;
        // Checking from code works on a disabled radio too, which is why SetChoosableTypes
        // disables the picture button along with it.
        connect(AButtonOut, &QToolButton::clicked, this, [radio] { radio->setChecked(true); });
        top += kRowHeight;
    };
    row("cxButtonGuest", "GuestButton", tr("Guest"), ctGuest, cxButtonGuest, GuestButton);
    row("cxButtonCompany", "CompanyButton", tr("Company"), ctCompany, cxButtonCompany, CompanyButton);
    row("cxButtonContact", "ContactButton", tr("Contact"), ctContactPerson, cxButtonContact, ContactButton);
    row("cxButtonAgent", "AgentButton", tr("Agent"), ctAgent, cxButtonAgent, AgentButton);
    row("cxButtonAgency", "AgencyButton", tr("Agency"), ctAgency, cxButtonAgency, AgencyButton);
    // The radios share one parent and so exclude each other. With Guest checked from the start, OK
    // without any other choice gives number 1.
    GuestButton->setChecked(true);

    LabelSplit = new QLabel(tr("Split: "), this);
    LabelSplit->setObjectName(QStringLiteral("LabelSplit"));
    LabelSplit->setGeometry(kLeft, top, 60, 20);
    LabelSplitName = new QLabel(QStringLiteral("Alt på firma"), this);
    LabelSplitName->setObjectName(QStringLiteral("LabelSplitName"));
    LabelSplitName->setGeometry(kLeft + 60, top, kWidth - 60 - 2 * kLeft, 20);
    LabelSplitBillText = new QLabel(this);
    LabelSplitBillText->setObjectName(QStringLiteral("LabelSplitBillText"));
    LabelSplitBillText->setWordWrap(true);
    LabelSplitBillText->setGeometry(kLeft, top + 20, kWidth - 2 * kLeft, 20);
    LabelSplitBillText->hide();
    top += 20 + 10;

    cxButton3 = new QPushButton(tr("&New res."), this);
    cxButton3->setObjectName(QStringLiteral("cxButton3"));
    btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    cxButton1 = new QPushButton(tr("&Close"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    // Placed from right to left: Close at 208, OK at 122, "New res." at 36, with gaps of 10.
    int left = kWidth - kLeft;
    for (QPushButton* button : {cxButton1, btnOk, cxButton3}) {
        left -= 80;
        button->setGeometry(left, top, 76, 28);
        left -= 6;
    }
    cxButton3->hide();
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { cxButton3Click(); });
    setFixedSize(kWidth, top + 28 + 10);
    ApplyModuleColors();
}

// The radio stays checked after Close as well, so a kind comes back then too; the modal result or
// NumberSelected tells whether it was confirmed.
TChosenType TCustomerTypeSelectForm::CustomerType() const
{
    const std::pair<QRadioButton*, TChosenType> order[] = {{GuestButton, ctGuest},
                                                           {CompanyButton, ctCompany},
                                                           {ContactButton, ctContactPerson},
                                                           {AgentButton, ctAgent},
                                                           {AgencyButton, ctAgency}};
    for (const auto& [radio, type] : order)
        if (radio->isChecked())
            return type;
    return ctNotDefined;
}

// An unlisted value leaves both the radios and FStoredType as they were: a new form given
// ctNotDefined keeps Guest checked and showEvent still focuses it.
void TCustomerTypeSelectForm::SetCustomerType(TChosenType AValue)
{
    QRadioButton* radio = nullptr;
    switch (AValue) {
    case ctGuest:
        radio = GuestButton;
        break;
    case ctCompany:
        radio = CompanyButton;
        break;
    case ctAgency:
        radio = AgencyButton;
        break;
    case ctAgent:
        radio = AgentButton;
        break;
    case ctContactPerson:
        radio = ContactButton;
        break;
    default:
        return;
    }
    FStoredType = AValue;
    radio->setChecked(true);
}

// ADelta is space already freed above the buttons. Calls add up, so the callers make sure that
// each gap is closed once. The hidden "New res." moves along to stay level with the others.
void TCustomerTypeSelectForm::Shrink(int ADelta)
{
    for (QPushButton* button : {cxButton1, btnOk, cxButton3})
        button->move(button->x(), button->y() - ADelta);
    setFixedSize(width(), height() - ADelta);
}

void TCustomerTypeSelectForm::SetShowContactPerson(bool AValue)
{
    // isHidden() and not isVisible(), because no child is visible before the form is shown. It
    // also keeps a second false from moving the rows again.
    if (!AValue && !cxButtonContact->isHidden()) {
        cxButtonContact->hide();
        ContactButton->hide();
        // Read before the agent moves, since the agency takes these places: the agent goes from
        // 204 to 148, the agency from 260 to 204.
        const int agentTop = cxButtonAgent->y();
        const int agentRadioTop = AgentButton->y();
        cxButtonAgent->move(cxButtonAgent->x(), cxButtonContact->y());
        AgentButton->move(AgentButton->x(), ContactButton->y());
        cxButtonAgency->move(cxButtonAgency->x(), agentTop);
        AgencyButton->move(AgencyButton->x(), agentRadioTop);
        // bottom() is the last pixel inside the button, hence the + 1: the split line lands at 204
        // + 48 + 10 = 262.
        const int splitTop = cxButtonAgency->geometry().bottom() + 1 + 10;
        LabelSplit->move(LabelSplit->x(), splitTop);
        LabelSplitName->move(LabelSplitName->x(), splitTop);
        LabelSplitBillText->move(LabelSplitBillText->x(), splitTop + 20);
        Shrink(cxButtonContact->height());
    }
    FShowContactPerson = AValue;
}

void TCustomerTypeSelectForm::SetShowSplit(bool AValue)
{
    // Compares with the label itself, not with FShowSplit: the flag starts false while the labels
    // are not yet hidden, and the first showing has to hide them.
    if (AValue != !LabelSplit->isHidden()) {
        LabelSplit->setVisible(AValue);
        LabelSplitName->setVisible(AValue);
        LabelSplitBillText->setVisible(AValue);
        // Hiding frees the label's 20 pixels and the gap of 10, so the full form goes from 384 to
        // 354.
        if (!AValue)
            Shrink(LabelSplitName->height() + 10);
    }
    FShowSplit = AValue;
}

void TCustomerTypeSelectForm::SetSplitText(const QString& AValue)
{
    FSplitText = AValue;
    LabelSplitBillText->setText(AValue);
}

void TCustomerTypeSelectForm::SetSplitName(const QString& AValue)
{
    FSplitName = AValue;
    LabelSplitName->setText(AValue);
}

QString TCustomerTypeSelectForm::CaptionText() const
{
    return pnlCaption->text();
}

// Changes the coloured panel only; the window title stays as the constructor set it.
void TCustomerTypeSelectForm::SetCaptionText(const QString& AValue)
{
    pnlCaption->setText(AValue);
}

void TCustomerTypeSelectForm::SetChoosableTypes(const QVariantList& AValue)
{
    FChoosableTypes = AValue;
    // In the order of the numbers, not of the rows: {4, 5} checks the agent although the contact
    // stands above it.
    const std::tuple<int, QToolButton*, QRadioButton*> kinds[] = {{1, cxButtonGuest, GuestButton},
                                                                  {2, cxButtonCompany, CompanyButton},
                                                                  {3, cxButtonAgency, AgencyButton},
                                                                  {4, cxButtonAgent, AgentButton},
                                                                  {5, cxButtonContact, ContactButton}};
    bool checked = false;
    for (const auto& [number, picture, radio] : kinds) {
        const bool choosable = AValue.isEmpty() || AValue.contains(QVariant(number));
        picture->setEnabled(choosable);
        radio->setEnabled(choosable);
        // An empty list enables every kind but leaves the checked one alone, so a preselection
        // survives it.
        if (choosable && !checked && !AValue.isEmpty()) {
            radio->setChecked(true);
            checked = true;
        }
    }
}

// May run more than once; after the first time the split labels are hidden and nothing shrinks
// again.
void TCustomerTypeSelectForm::showEvent(QShowEvent* AEvent)
{
    // The split line is shown only when asked for.
    if (!FShowSplit)
        SetShowSplit(false);
    if (FStoredType == ctNotDefined)
        GuestButton->setFocus();
    btnOk->setEnabled(true);
    TFormOrvanta::showEvent(AEvent);
}

// The constructor installs this on the radios. Enter, on the main keys or the keypad, ends as a
// click on OK and does not reach the radio; with OK disabled it passes on as usual.
bool TCustomerTypeSelectForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress && qobject_cast<QRadioButton*>(AWatched)) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnOk->isEnabled()) {
            btnOk->click();
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Both values are stored before close(), because closeEvent would turn a missing result into
// mrCancel.
void TCustomerTypeSelectForm::Finish(int ANumber, int AModalResult)
{
    FNumberSelected = ANumber;
    SetModalResult(AModalResult);
    close();
}

void TCustomerTypeSelectForm::btnOkClick()
{
    // Agency is 3 and agent 4, the reverse of their rows. SetChoosableTypes uses the same numbers,
    // so the two tables must stay in step.
    const std::pair<QRadioButton*, int> order[] = {
        {GuestButton, 1}, {CompanyButton, 2}, {AgencyButton, 3}, {AgentButton, 4}, {ContactButton, 5}};
    int number = 0;
    for (const auto& [radio, value] : order)
        if (radio->isChecked()) {
            number = value;
            break;
        }
    Finish(number, mrOk);
}

void TCustomerTypeSelectForm::cxButton1Click()
{
    Finish(0, mrCancel);
}

// mrAbort lets the caller tell this from Close; the number is 0 for both.
void TCustomerTypeSelectForm::cxButton3Click()
{
    Finish(0, mrAbort);
}

// Finish gets here with its result set. Closing a modal form in another way counts as Cancel and
// leaves FNumberSelected alone, which is 0 unless OK had set it.
void TCustomerTypeSelectForm::closeEvent(QCloseEvent* AEvent)
{
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TFormOrvanta::closeEvent(AEvent);
}

} // namespace vendrix
