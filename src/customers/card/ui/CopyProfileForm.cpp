/*
 * Builds the dialog's widgets in code and keeps the check boxes in step with the controller FXX,
 * which holds the choice. A toggle of a value or notes box goes into FXX, and Show then reads the
 * boxes back from it, so whatever the controller made of the change appears at once. FFilling is
 * set while Show writes the boxes and keeps those writes from being taken for the user's. The
 * constructor ends with a default SetUp; a caller can run SetUp again with the real types and
 * name. OK closes the dialog when FXX accepts the choice.
 */
#include "customers/card/ui/CopyProfileForm.h"

#include "core/Dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The boxes in the dialog's order, by profile position.
struct TValueBox {
    // Index into cbValue and the key under which FXX knows the value; the order of the rows in
    // kBoxes is independent of it.
    int Position;
    // Becomes the check box's object name.
    const char* Name;
    // Marked for translation here and translated by tr() in the constructor, so the context given
    // in the macro must stay the class name.
    const char* Caption;
};
// The row order decides the place in the grid. The notes have no row, because they are two boxes
// of their own. Show walks this table and uses cbValue at each Position, so a row needs a box even
// when that box is hidden.
const TValueBox kBoxes[] = {
    {TCopyProfileXX::pvProducts, "cbProducts", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Products")},
    {TCopyProfileXX::pvNextProducts, "cbNextProducts",
     QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Nextproducts and date next product")},
    {TCopyProfileXX::pvAllotments, "cbAllotments", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Allotments")},
    {TCopyProfileXX::pvPaymentTerm, "cbPaymentTerm",
     QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Paymentterm, currency and creditmax")},
    {TCopyProfileXX::pvProvision, "cbProvision",
     QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Discount rates and provision terms")},
    {TCopyProfileXX::pvMarketSegment, "cbMarketSegment", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Segment")},
    {TCopyProfileXX::pvPOS, "cbPOS", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Point of sale")},
    {TCopyProfileXX::pvPurposeCode, "cbPurposeCode", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Purpose code")},
    {TCopyProfileXX::pvGuestType, "cbGuestType", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Guest type")},
    {TCopyProfileXX::pvIATANumber, "cbIATANumber", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "IATA number")},
    {TCopyProfileXX::pvCategories, "cbCategories", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Categories")},
    {TCopyProfileXX::pvDebitorNumber, "cbDebitorNumber",
     QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Debtor number")},
    {TCopyProfileXX::pvEmail, "cbEmail", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "E-mail and homepage")},
    {TCopyProfileXX::pvCompanyNumber, "cbCompanyNumber",
     QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Company number")},
    {TCopyProfileXX::pvAttachment, "cbAttachment", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Attachments")},
    {TCopyProfileXX::pvFlags, "cbFlags", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Flags")},
    {TCopyProfileXX::pvSplitBill, "cbSplitBill", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Split bill")},
};

// The group's boxes in the dialog's order.
struct TCopyToBox {
    // The key for FXX.CopyTo and FXX.SetCopyTo.
    TChosenType Type;
    const char* Name;
    const char* Caption;
};
// Read by index from 0 to kTargetTypes - 1, and cbCopyTo[i] belongs to row i; a change of
// kTargetTypes needs the matching change here.
const TCopyToBox kCopyTo[] = {
    {ctGuest, "cbCopyToGuest", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Guest")},
    {ctCompany, "cbCopyToCompany", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Company")},
    {ctCompanyCorp, "cbCopyToCompanyCorp", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Company Corp.")},
    {ctAgency, "cbCopyToAgency", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Agency")},
    {ctAgencyCorp, "cbCopyToAgencyCorp", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Agency Corp.")},
    {ctAgent, "cbCopyToAgent", QT_TRANSLATE_NOOP("vendrix::TCopyProfileForm", "Agent")},
};

} // namespace

// Creates the widgets first, connects them, and calls SetUp at the end, because SetUp fills boxes
// that must exist by then.
TCopyProfileForm::TCopyProfileForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CopyProfileForm"));
    setWindowTitle(tr("Copy profile"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    pnlCaption = new QLabel(tr("Copy profile from"), this);
    pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    pnlCaption->setStyleSheet(QStringLiteral("background-color: rgb(177, 70, 194); color: white; padding: 4px;"));
    layout->addWidget(pnlCaption);

    auto* values = new QGroupBox(this);
    auto* grid = new QGridLayout(values);
    auto* notes = new QGroupBox(tr("Notes"), values);
    auto* notesRow = new QHBoxLayout(notes);
    cbAppend = new QCheckBox(tr("append"), notes);
    cbAppend->setObjectName(QStringLiteral("cbAppend"));
    cbReplace = new QCheckBox(tr("replace"), notes);
    cbReplace->setObjectName(QStringLiteral("cbReplace"));
    notesRow->addWidget(cbAppend);
    notesRow->addWidget(cbReplace);
    // The notes take both columns of row 0; that is why the value boxes start at row 1.
    grid->addWidget(notes, 0, 0, 1, 2);
    // Counts the boxes really placed, not the table rows, so a hidden box leaves no gap in the
    // grid.
    int at = 0;
    for (const TValueBox& box : kBoxes) {
        auto* check = new QCheckBox(tr(box.Caption), values);
        check->setObjectName(QLatin1String(box.Name));
        // Stored before the Shown test: Show writes to hidden boxes as well and would otherwise
        // follow a null pointer.
        cbValue[box.Position] = check;
        if (!TCopyProfileXX::Shown(box.Position)) {
            check->hide();
            continue;
        }
        // Two boxes to a row: the first (at 0) goes to row 1, column 0, the second to row 1,
        // column 1, the third (at 2) to row 2, column 0.
        grid->addWidget(check, 1 + at / 2, at % 2);
        ++at;
        const int position = box.Position;
        // The signal toggled also fires when setChecked changes a box, hence the FFilling test.
        // Show with a capital S refills the boxes; it is not QWidget's show.
        connect(check, &QCheckBox::toggled, this, [this, position](bool AOn) {
            if (FFilling)
                return;
            FXX.SetValue(position, AOn);
            Show();
        });
    }
    layout->addWidget(values);
    auto* all = new QHBoxLayout;
    btnSelectAll = new QPushButton(tr("Select all"), this);
    btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
    btnClearAll = new QPushButton(tr("Clear all"), this);
    btnClearAll->setObjectName(QStringLiteral("btnClearAll"));
    all->addWidget(btnSelectAll);
    all->addWidget(btnClearAll);
    all->addStretch(1);
    layout->addLayout(all);

    gbCopyTo = new QGroupBox(tr(" Copy profile to "), this);
    gbCopyTo->setObjectName(QStringLiteral("gbCopyTo"));
    auto* copyTo = new QGridLayout(gbCopyTo);
    // Three boxes to a row: i = 4 lands in row 1, column 1.
    for (int i = 0; i < TCopyProfileXX::kTargetTypes; ++i) {
        const TCopyToBox& box = kCopyTo[i];
        cbCopyTo[i] = new QCheckBox(tr(box.Caption), gbCopyTo);
        cbCopyTo[i]->setObjectName(QLatin1String(box.Name));
        copyTo->addWidget(cbCopyTo[i], i / 3, i % 3);
        const TChosenType type = box.Type;
        // Goes to the controller without a refill, as the clicked box already shows its new state.
        connect(cbCopyTo[i], &QCheckBox::toggled, this, [this, type](bool AOn) {
            if (!FFilling)
                FXX.SetCopyTo(type, AOn);
        });
    }
    layout->addWidget(gbCopyTo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // Append and replace are two boxes for the one value FXX.Notes(). The refill by Show ticks at
    // most one of them, so they behave as alternatives, yet both can be empty.
    connect(cbAppend, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FFilling)
            return;
        FXX.SetAppend(AOn);
        Show();
    });
    connect(cbReplace, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FFilling)
            return;
        FXX.SetReplace(AOn);
        Show();
    });
    // Needs no FFilling test, since setChecked on the boxes does not raise a button's clicked.
    connect(btnSelectAll, &QPushButton::clicked, this, [this] {
        FXX.SelectAll();
        Show();
    });
    connect(btnClearAll, &QPushButton::clicked, this, [this] {
        FXX.ClearAll();
        Show();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { Ok(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    // Gives the boxes a first state for a dialog that is shown without a further SetUp: copying
    // up, guest to guest, caption without a name.
    SetUp(true, ctGuest, ctGuest, QString());
}

// Hands direction and types to FXX before the refill, because Show reads values, enabled states
// and targets from it.
void TCopyProfileForm::SetUp(bool AUplink, TChosenType AFrom, TChosenType ATo, const QString& AFromName)
{
    FXX.Uplink = AUplink;
    FXX.SetCustomerTypeFrom(AFrom);
    FXX.SetCustomerTypeTo(ATo);
    // With "Hotel Nord" the caption reads "Copy profile from Hotel Nord."; an empty name leaves
    // the caption as it was, including a name from an earlier call.
    if (!AFromName.isEmpty())
        pnlCaption->setText(tr("Copy profile from ") + AFromName + QLatin1Char('.'));
    // The target types can be chosen just when copying down.
    gbCopyTo->setVisible(!AUplink);
    Show();
}

// Writes the controller's state into the boxes, both tick and enabled state, and changes nothing
// in FXX.
void TCopyProfileForm::Show()
{
    // Without the flag each setChecked that alters a box would write back into FXX and start
    // another Show in the middle of this one.
    FFilling = true;
    for (const TValueBox& box : kBoxes) {
        cbValue[box.Position]->setChecked(FXX.Value(box.Position));
        cbValue[box.Position]->setEnabled(FXX.Enabled(box.Position));
    }
    cbAppend->setChecked(FXX.Notes() == TCopyProfileXX::ncAppend);
    cbReplace->setChecked(FXX.Notes() == TCopyProfileXX::ncReplace);
    for (int i = 0; i < TCopyProfileXX::kTargetTypes; ++i) {
        const TCopyProfileXX::TCopyTo& to = FXX.CopyTo(kCopyTo[i].Type);
        cbCopyTo[i]->setChecked(to.Checked);
        cbCopyTo[i]->setEnabled(to.Enabled);
    }
    FFilling = false;
}

// Accept answers with a refusal text, or with an empty string when the choice is good. After a
// refusal the dialog stays open with its ticks unchanged.
void TCopyProfileForm::Ok()
{
    if (const QString refusal = FXX.Accept(); !refusal.isEmpty()) {
        TDialog::MessageDLGCenter(this, refusal, mtError, {mbOK});
        return;
    }
    // Set before close, so that the result is already in place when the window closes.
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
