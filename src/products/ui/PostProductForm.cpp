/*
 * Builds the controls of the charge dialog and ties them to the controller FXX, which holds the
 * values they show. User input goes from a control's signal into FXX, mostly through Apply, and
 * Refresh then writes the controller's state back into the controls. FRefreshing marks that
 * write-back, so that signals raised by it are not taken for input. In the other direction FXX
 * reaches the user through handlers set in the constructor, which open the pickers and show
 * messages. The window closes with mrOk after a successful charge, and with mrCancel on Escape or
 * Cancel.
 */
#include "products/ui/PostProductForm.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "products/ui/ProductPickerForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

namespace vendrix {

namespace {

// The range goes in before the value because setValue clamps to the range in force, which is 0 to
// 99 on a new spin box. The object name has to be plain Latin-1.
QSpinBox* Spin(QWidget* AParent, const char* AName, int AMin, int AMax, int AValue)
{
    auto* spin = new QSpinBox(AParent);
    spin->setObjectName(QString::fromLatin1(AName));
    spin->setRange(AMin, AMax);
    spin->setValue(AValue);
    return spin;
}

// Writes an amount with two decimals in the default locale, the same one MoneyFrom reads first:
// 1234.5 shows as 1,234.50 or 1.234,50 and is read back either way.
QString Money(TCurrency AValue)
{
    return QLocale().toString(AValue.ToDouble(), 'f', 2);
}

// Reads the text by the user's locale first and falls back to the currency's own parser, so a text
// the locale refuses still gets a second chance. Text that neither accepts, such as a word, gives
// a default TCurrency and no error.
TCurrency MoneyFrom(const QString& AText)
{
    bool ok = false;
    const double value = QLocale().toDouble(AText, &ok);
    return ok ? TCurrency::FromDouble(value) : TCurrency::FromString(AText).value_or(TCurrency());
}

} // namespace

// Works in a fixed order: first the controls, then the handlers FXX calls, then the signal
// connections, and Refresh last, because Refresh touches nearly all the controls and needs them to
// exist. Values set while building reach no handler, since nothing is connected yet.
TPostProductForm::TPostProductForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("PostProductForm"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr(" Charge product"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr(" Charge product"), this);
    title->setObjectName(QStringLiteral("TitleLabel1"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Counts the grid rows. The last widget of a row passes row++, which still places it on the
    // current row and moves the next one down, so a new widget for an existing row goes in before
    // that call.
    int row = 0;
    FOvernight = new QCheckBox(tr("Overnight"), this);
    FOvernight->setObjectName(QStringLiteral("CheckBoxOvernight"));
    FDayProduct = new QCheckBox(tr("Day product"), this);
    FDayProduct->setObjectName(QStringLiteral("CheckBoxDayproduct"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(FOvernight);
    kinds->addWidget(FDayProduct);
    kinds->addStretch(1);
    grid->addLayout(kinds, row++, 1, 1, 2);
    FHotelLabel = new QLabel(tr("Hotel"), this);
    FHotelLabel->setObjectName(QStringLiteral("lblHotel"));
    FHotel = new QComboBox(this);
    FHotel->setObjectName(QStringLiteral("HotelBox"));
    grid->addWidget(FHotelLabel, row, 0);
    grid->addWidget(FHotel, row++, 1, 1, 2);
    auto* productLabel = new QLabel(tr("Product: "), this);
    productLabel->setObjectName(QStringLiteral("LabelProduct"));
    FProductName = new QLineEdit(this);
    FProductName->setObjectName(QStringLiteral("EditProductName"));
    FProductButton = new QPushButton(QStringLiteral("....."), this);
    FProductButton->setObjectName(QStringLiteral("SpeedButtonProduct"));
    grid->addWidget(productLabel, row, 0);
    grid->addWidget(FProductName, row, 1);
    grid->addWidget(FProductButton, row++, 2);
    FTypeLabel = new QLabel(this);
    FTypeLabel->setObjectName(QStringLiteral("LabelType"));
    FType = new QLineEdit(this);
    FType->setObjectName(QStringLiteral("edType"));
    FType->setReadOnly(true);
    FTypeButton = new QPushButton(QStringLiteral("....."), this);
    FTypeButton->setObjectName(QStringLiteral("SpeedButtonType"));
    grid->addWidget(FTypeLabel, row, 0);
    grid->addWidget(FType, row, 1);
    grid->addWidget(FTypeButton, row++, 2);
    auto* dateLabel = new QLabel(tr("Price date"), this);
    dateLabel->setObjectName(QStringLiteral("LabelPriceDate"));
    FPriceDate = new QDateEdit(this);
    FPriceDate->setObjectName(QStringLiteral("DateTimePickerPriceDate"));
    FPriceDate->setCalendarPopup(true);
    grid->addWidget(dateLabel, row, 0);
    grid->addWidget(FPriceDate, row++, 1);
    FDateTypeLabel = new QLabel(tr("Date type:"), this);
    FDateTypeLabel->setObjectName(QStringLiteral("LabelDateType"));
    FDateType = new QComboBox(this);
    FDateType->setObjectName(QStringLiteral("ComboBoxDateType"));
    FPackages = new QListWidget(this);
    FPackages->setObjectName(QStringLiteral("cxccbPackage"));
    FPackages->setMaximumHeight(64);
    // One loop fills the combo box and the check list, so position 0, 1 or 2 means the same part
    // of the stay in both. The position is cast to TDateType and indexes PackageChecked, so the
    // order of these texts must stay in step with the controller.
    for (const QString& text : {tr("Arrival"), tr("Stay"), tr("Departure")}) {
        FDateType->addItem(text);
        auto* item = new QListWidgetItem(text, FPackages);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The combo box and the check list share one grid cell; the controller's two visibility flags
    // decide in Refresh what is seen there.
    grid->addWidget(FDateTypeLabel, row, 0);
    grid->addWidget(FDateType, row, 1);
    grid->addWidget(FPackages, row++, 1);
    auto* postAsLabel = new QLabel(tr("Post product as:"), this);
    postAsLabel->setObjectName(QStringLiteral("LabelPostProductAs"));
    FPostAs = new QComboBox(this);
    FPostAs->setObjectName(QStringLiteral("ComboBoxPoastAsWare"));
    grid->addWidget(postAsLabel, row, 0);
    grid->addWidget(FPostAs, row++, 1, 1, 2);
    auto* piecesLabel = new QLabel(tr("Pieces:"), this);
    piecesLabel->setObjectName(QStringLiteral("LabelPieces"));
    // The range is the same on both sides of zero, so a piece count with its sign turned still
    // fits the box: 100 becomes -100.
    FPieces = Spin(this, "EditPieces", -100, 100, 1);
    FNegate = new QPushButton(QStringLiteral("+/-"), this);
    FNegate->setObjectName(QStringLiteral("BitBtn1"));
    grid->addWidget(piecesLabel, row, 0);
    grid->addWidget(FPieces, row, 1);
    grid->addWidget(FNegate, row++, 2);
    auto* adultsLabel = new QLabel(tr("Adults:"), this);
    adultsLabel->setObjectName(QStringLiteral("LabelAdults"));
    FAdults = Spin(this, "EditAdults", 0, 999, 1);
    grid->addWidget(adultsLabel, row, 0);
    grid->addWidget(FAdults, row++, 1);
    auto* children1Label = new QLabel(tr("Children 1:"), this);
    children1Label->setObjectName(QStringLiteral("LabelChildren1"));
    FChildren1 = Spin(this, "EditChildren1", 0, 100, 0);
    grid->addWidget(children1Label, row, 0);
    grid->addWidget(FChildren1, row++, 1);
    auto* children2Label = new QLabel(tr("Children 2:"), this);
    children2Label->setObjectName(QStringLiteral("LabelChildren2"));
    FChildren2 = Spin(this, "EditChildren2", 0, 100, 0);
    grid->addWidget(children2Label, row, 0);
    grid->addWidget(FChildren2, row++, 1);
    FCalc = new QPushButton(tr("Calc"), this);
    FCalc->setObjectName(QStringLiteral("sbCalcProductPrice"));
    grid->addWidget(FCalc, row++, 2);
    auto* arrivalLabel = new QLabel(tr("Arrival price:"), this);
    arrivalLabel->setObjectName(QStringLiteral("Label1"));
    FArrivalPrice = new QLineEdit(this);
    FArrivalPrice->setObjectName(QStringLiteral("CurrEditArrivalPrice"));
    FArrivalPrice->setAlignment(Qt::AlignRight);
    grid->addWidget(arrivalLabel, row, 0);
    grid->addWidget(FArrivalPrice, row++, 1);
    auto* totalLabel = new QLabel(tr("Total price:"), this);
    totalLabel->setObjectName(QStringLiteral("LabelTotalPrice"));
    FTotalPrice = new QLineEdit(this);
    FTotalPrice->setObjectName(QStringLiteral("CurrEditTotalPrice"));
    FTotalPrice->setAlignment(Qt::AlignRight);
    grid->addWidget(totalLabel, row, 0);
    grid->addWidget(FTotalPrice, row++, 1);
    auto* billLabel = new QLabel(tr("Bill text:"), this);
    billLabel->setObjectName(QStringLiteral("LabelBillText"));
    FBillText = new QLineEdit(this);
    FBillText->setObjectName(QStringLiteral("EditBilltext"));
    grid->addWidget(billLabel, row, 0);
    grid->addWidget(FBillText, row++, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    FChargeDays = new QPushButton(tr("Charge d.pro. from res"), this);
    FChargeDays->setObjectName(QStringLiteral("ChargeDayprductFromResBitBtn"));
    FChargeDays->setToolTip(tr("Charge dayprduct from reservation"));
    FCharge = new QPushButton(tr("&Charge product"), this);
    FCharge->setObjectName(QStringLiteral("BitBtnPostProduct"));
    FCharge->setDefault(true);
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    buttons->addWidget(FChargeDays);
    buttons->addStretch(1);
    buttons->addWidget(FCharge);
    buttons->addWidget(FCancel);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // These handlers capture this, which holds because FXX is a member of the form and goes away
    // with it. The pickers are modal, so a handler returns its result to the controller once the
    // user has closed the window.
    FXX.OnPickProduct = [this](const TProductPickRequest& ARequest) { return PickProduct(ARequest); };
    FXX.OnSelectRoomType = [this](int AHotel, int& AType, QString& AText) {
        return PickRoomType(AHotel, AType, AText);
    };
    FXX.OnSelectHallType = [this](int AHotel, QString& AText) { return PickHallType(AHotel, AText); };
    FXX.OnMessage = [this](const QString& AText, bool AInformation) {
        TDialog::MessageDLGCenter(this, AText, AInformation ? mtInformation : mtError, TMsgDlgButtons{mbOK});
    };

    // The clicked signal comes from a click and not from setChecked, so Refresh can set both boxes
    // without a guard. Both feed the same choice, with true for overnight: ticking Day product
    // calls ChooseKind(false), unticking it calls ChooseKind(true).
    connect(FOvernight, &QCheckBox::clicked, this, [this](bool AChecked) { Apply([&] { FXX.ChooseKind(AChecked); }); });
    connect(FDayProduct, &QCheckBox::clicked, this,
            [this](bool AChecked) { Apply([&] { FXX.ChooseKind(!AChecked); }); });
    // The activated signal is raised by the user's choice and not by clear, addItem or
    // setCurrentIndex, so refilling the list in Refresh does not come back here as a choice.
    connect(FHotel, &QComboBox::activated, this, [this](int AIndex) { Apply([&] { FXX.ChooseHotel(AIndex); }); });
    connect(FProductName, &QLineEdit::textEdited, this,
            [this](const QString& AText) { Apply([&] { FXX.ProductNameTyped(AText); }); });
    // editingFinished comes on Enter and also when the field loses focus, so the modified flag
    // tells typed text from a mere visit. It is cleared before ChooseProduct, as a window opening
    // there takes the focus away and can raise the signal again.
    connect(FProductName, &QLineEdit::editingFinished, this, [this] {
        if (FProductName->isModified()) {
            FProductName->setModified(false);
            Apply([&] { FXX.ChooseProduct(); });
        }
    });
    connect(FProductButton, &QPushButton::clicked, this, [this] { Apply([&] { FXX.ChooseProduct(); }); });
    connect(FTypeButton, &QPushButton::clicked, this, [this] { Apply([&] { FXX.ChooseType(); }); });
    // dateChanged is also raised by setDate. Without the check, Refresh would write the date it
    // shows back into the controller, and that is today's date when the controller has no valid
    // one.
    connect(FPriceDate, &QDateEdit::dateChanged, this, [this](const QDate& ADate) {
        if (!FRefreshing)
            FXX.PriceDate = ADate;
    });
    connect(FDateType, &QComboBox::activated, this,
            [this](int AIndex) { Apply([&] { FXX.SetDateType(TPostProductXX::TDateType(AIndex)); }); });
    // setCheckState raises itemChanged too, so without the check each box changed by Refresh would
    // start another Apply, and with it a Refresh inside the running one.
    connect(FPackages, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        if (!FRefreshing)
            Apply([&] { FXX.SetPackageChecked(FPackages->row(AItem), AItem->checkState() == Qt::Checked); });
    });
    // Stored directly without a Refresh, as is the bill text below; the control already shows the
    // new value.
    connect(FPostAs, &QComboBox::activated, this, [this](int AIndex) { FXX.PostAsIndex = AIndex; });
    for (QSpinBox* spin : {FPieces, FAdults, FChildren1, FChildren2})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            // Refresh sets the four boxes one after another and setValue raises this signal.
            // Without the return, a new piece count would send the adults and children still
            // standing in the other boxes back over the controller's new numbers.
            if (FRefreshing)
                return;
            // All four numbers go over together, as text, before the controller is told once; it
            // therefore sees one consistent set whichever box was changed.
            Apply([&] {
                FXX.PiecesText = QString::number(FPieces->value());
                FXX.AdultsText = QString::number(FAdults->value());
                FXX.Children1Text = QString::number(FChildren1->value());
                FXX.Children2Text = QString::number(FChildren2->value());
                FXX.PersonsOrPiecesChanged();
            });
        });
    connect(FNegate, &QPushButton::clicked, this, [this] { Apply([&] { FXX.NegatePieces(); }); });
    connect(FCalc, &QPushButton::clicked, this, [this] { Apply([&] { FXX.Calc(); }); });
    // As with the product name, only a field the user edited counts. Otherwise leaving it
    // untouched would hand the controller the amount as rounded to two decimals for display, as if
    // it had been typed.
    connect(FArrivalPrice, &QLineEdit::editingFinished, this, [this] {
        if (FArrivalPrice->isModified()) {
            FArrivalPrice->setModified(false);
            Apply([&] { FXX.ArrivalPriceEdited(MoneyFrom(FArrivalPrice->text())); });
        }
    });
    connect(FTotalPrice, &QLineEdit::editingFinished, this, [this] {
        if (FTotalPrice->isModified()) {
            FTotalPrice->setModified(false);
            Apply([&] { FXX.TotalPriceEdited(MoneyFrom(FTotalPrice->text())); });
        }
    });
    connect(FBillText, &QLineEdit::textEdited, this, [this](const QString& AText) { FXX.BillText = AText; });
    // The result is carried out of the lambda so that Refresh runs before the window closes. When
    // Post returns false the window stays open and shows the controller's current values.
    connect(FCharge, &QPushButton::clicked, this, [this] {
        bool ok = false;
        Apply([&] { ok = FXX.Post(); });
        if (ok)
            SetModalResult(mrOk);
    });
    // Unlike the charge button, this one ends the dialog in both cases; the caller learns the
    // outcome from mrOk or mrCancel.
    connect(FChargeDays, &QPushButton::clicked, this, [this] {
        bool ok = false;
        Apply([&] { ok = FXX.ChargeDayProducts(); });
        SetModalResult(ok ? mrOk : mrCancel);
    });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    Refresh();
    resize(470, 520);
}

// Refreshes whatever AChange did. This matters when the controller turns a change down: the click
// has already altered the control, and Refresh sets it back to the controller's value.
void TPostProductForm::Apply(const std::function<void()>& AChange)
{
    AChange();
    Refresh();
}

// Escape is handled here and not passed on to the base class; other keys are.
void TPostProductForm::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

// A spontaneous event comes from the window system, for instance when a minimised window is
// restored. It is left out so that FormShow does not run again over a charge being entered.
void TPostProductForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    if (AEvent->spontaneous())
        return;
    FXX.FormShow();
    Refresh();
    // Needs the Refresh above, which sets the button's visibility from the controller; asked
    // earlier, isVisible would answer for the previous state.
    if (FChargeDays->isVisible())
        FChargeDays->setFocus();
    else
        FProductName->setFocus();
}

// Copies the controller's state into the controls and changes nothing in the controller.
// FRefreshing is a plain flag, not a counter: a Refresh started inside this one would clear it too
// early, so handlers for signals that setters also raise must check it.
void TPostProductForm::Refresh()
{
    FRefreshing = true;
    const TPostProductXX& x = FXX;
    FOvernight->setChecked(x.OvernightChecked);
    FOvernight->setEnabled(x.OvernightEnabled);
    FDayProduct->setChecked(x.DayProductChecked);
    FDayProduct->setEnabled(x.DayProductEnabled);
    // The list is refilled each time, and the index is set afterwards because the first item added
    // to an empty combo box becomes current by itself. An index of -1 leaves the box without a
    // choice.
    FHotel->clear();
    for (const auto& [name, number] : x.Hotels)
        FHotel->addItem(name, number);
    FHotel->setCurrentIndex(x.HotelIndex);
    FHotel->setVisible(x.HotelVisible);
    FHotelLabel->setVisible(x.HotelVisible);
    // Setting the text moves the cursor to the end and clears the modified flag. As Refresh runs
    // on each typed character, an unconditional setText would disturb typing in the middle and
    // keep editingFinished from starting the product search.
    if (FProductName->text() != x.ProductName)
        FProductName->setText(x.ProductName);
    // The label is a source text from the controller, looked up here in this form's translation
    // context; without a translation it is shown as it is.
    FTypeLabel->setText(QCoreApplication::translate("vendrix::TPostProductForm", x.TypeLabel()));
    FType->setText(x.TypeText);
    FType->setEnabled(x.TypeEnabled);
    FTypeButton->setEnabled(x.TypeEnabled);
    FPriceDate->setDate(x.PriceDate.isValid() ? x.PriceDate : QDate::currentDate());
    FDateType->setCurrentIndex(x.DateType());
    FDateType->setEnabled(x.DateTypeEnabled);
    FDateType->setVisible(x.DateTypeVisible);
    // The one label serves both the combo box and the check list, so it shows when either does.
    FDateTypeLabel->setVisible(x.DateTypeVisible || x.PackagesVisible);
    FPackages->setVisible(x.PackagesVisible);
    for (int i = 0; i < 3; ++i)
        FPackages->item(i)->setCheckState(x.PackageChecked[i] ? Qt::Checked : Qt::Unchecked);
    FPostAs->clear();
    for (const auto& [name, number] : x.PostAsWares)
        FPostAs->addItem(name, number);
    FPostAs->setCurrentIndex(x.PostAsIndex);
    FPieces->setValue(x.Pieces());
    FAdults->setValue(x.NumberOfAdults());
    FChildren1->setValue(x.NumberOfChildren1());
    FChildren2->setValue(x.NumberOfChildren2());
    FCalc->setEnabled(x.CalcEnabled);
    // setText clears the modified flag, so the formatted amounts written here do not count as
    // edits when the user later leaves the field.
    FArrivalPrice->setText(Money(x.ArrivalPrice));
    FTotalPrice->setText(Money(x.TotalPrice));
    if (FBillText->text() != x.BillText)
        FBillText->setText(x.BillText);
    FChargeDays->setVisible(x.DayProductsButtonVisible);
    FCharge->setEnabled(x.ChargeEnabled);
    FRefreshing = false;
}

// Returns 0 when the picker is closed without mrOk, so the caller has to take 0 as no choice.
int TPostProductForm::PickProduct(const TProductPickRequest& ARequest)
{
    TformSelectProduct picker(this);
    picker.Picker().StartDate = ARequest.StartDate;
    // The start date is used for both ends, which narrows the picker's period to a single day.
    picker.Picker().EndDate = ARequest.StartDate;
    picker.Picker().HotelNumber = ARequest.HotelNumber;
    picker.Picker().SelectProductKind = ARequest.Kind;
    if (picker.ShowModal() != mrOk)
        return 0;
    return picker.SelectedProductNumber();
}

// Values pass in and out by property name, as the form's class is not known here. When the
// registry yields no such form, or the user cancels, the result is false and both output values
// stay as they were.
bool TPostProductForm::PickRoomType(int AHotelNumber, int& ATypeNumber, QString& AText)
{
    // The room type picker is the rooms' window, known by its name only.
    std::unique_ptr<QWidget> dialog(TFormRegistry::Create(QStringLiteral("TRoomTypeSelectForm"), this));
    auto* form = qobject_cast<TFormOrvanta*>(dialog.get());
    if (!form)
        return false;
    // Created with a parent, the form would otherwise be a child widget drawn inside this window;
    // the flag makes it a window of its own and has to be set before it is shown.
    form->setWindowFlag(Qt::Dialog);
    form->setProperty("HotelNumber", AHotelNumber);
    if (form->ShowModal() != mrOk)
        return false;
    // A property the form does not have reads as 0, which the last line turns into false.
    ATypeNumber = form->property("SelectedTypeNumber").toInt();
    AText = form->property("SelectedType").toString();
    return ATypeNumber > 0;
}

// Works like PickRoomType but brings back a text without a number, so an accepted choice counts as
// true even when its text is empty.
bool TPostProductForm::PickHallType(int AHotelNumber, QString& AText)
{
    // The hall picker is the halls' window, known by its name only.
    std::unique_ptr<QWidget> dialog(TFormRegistry::Create(QStringLiteral("TformSelectConfRoom"), this));
    auto* form = qobject_cast<TFormOrvanta*>(dialog.get());
    if (!form)
        return false;
    form->setWindowFlag(Qt::Dialog);
    form->setProperty("HotelNumber", AHotelNumber);
    form->setProperty("Message", QString());
    if (form->ShowModal() != mrOk)
        return false;
    AText = form->property("SelectedConfRoomType").toString();
    return true;
}

} // namespace vendrix
