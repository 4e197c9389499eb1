#include "customers/card/ui/CardAgreementsPage.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerComponent.h"
#include "customers/card/ui/CustomerAllotmentsForm.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "reservations/model/ProductPriceRecords.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardAgreementsPage", AText);
}

// The discount kinds as the pages list them, and the amount each stores.
const std::pair<const char*, TCustomerHotelAmount> kDiscounts[] = {
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on all:"), chaDiscountAll},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on rooms:"), chaDiscountRooms},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on meetings:"), chaDiscountMeeting},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on halls:"), chaDiscountHalls},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on phone:"), chaPhoneDiscount},
    {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Discount on PayTV:"), chaPayTVDiscount}};
const char* const kKinds[] = {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Single:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Group:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Conference:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Walk-in:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Day meeting:"),
                              QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Internet:")};
const char* const kColumns[] = {QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Room products"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Next room products"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Dayproducts"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Next dayproducts"),
                                QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Date change ")};
// Groups of the places: the five product columns, then the guest's discounts and
// fields, then the firm's.
constexpr int kGuestDiscountGroup = 5;
constexpr int kGuestFieldGroup = 6;
constexpr int kFirmDiscountGroup = 8;
constexpr int kFirmFieldGroup = 9;
constexpr int kDateColumn = 4;

QLineEdit* Edit(QWidget* AParent, const QString& AName, int AWidth)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(AName);
    edit->setFixedWidth(AWidth);
    return edit;
}

QString DateText(int AValue)
{
    const QDate date = QDate::fromString(QString::number(AValue), QStringLiteral("yyyyMMdd"));
    return AValue > 0 && date.isValid() ? date.toString(TFormatSettings::Current().ShortDateFormat) : QString();
}

} // namespace

// ---------------------------------------------------------------- currency items

TCurrencyData::TCurrencyData(const QString& ACountryCode, int ACountryNumber)
    : FCountryCode(ACountryCode), FCountryNumber(ACountryNumber)
{
    const QString picture = QStringLiteral(":/flags/") + ACountryCode + QStringLiteral(".png");
    FFlag = !ACountryCode.isEmpty() && QFile::exists(picture) ? QPixmap(picture) : CommonFlag();
}

QPixmap TCurrencyData::CommonFlag()
{
    // A plain banner on a pole.
    QPixmap flag(27, 18);
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawLine(2, 1, 2, 17);
    p.fillRect(QRect(3, 2, 22, 12), QColor(0x4a, 0x7a, 0xb5));
    p.fillRect(QRect(3, 7, 22, 2), Qt::white);
    return flag;
}

// ---------------------------------------------------------------- the pages

TCardAgreementsPage::TCardAgreementsPage(TKunde& ACard)
    : QObject(&ACard), FCard(ACard), FAllotments(std::make_unique<TCardAllotments>(ACard.XX()))
{
    BuildAgreements(0);
    BuildAgreements(1);
    BuildProducts();
    SetCreditMaxType(TCardAgreements::CreditMaxType());
    SetCaptionsFromSettings();
    const auto agreements = [this](TCustomerCardXX&) { ShowAgreements(); };
    FCard.XX().SetTabLoader(ctbAgreementsGuest, agreements);
    FCard.XX().SetTabLoader(ctbAgreements, agreements);
    FCard.XX().SetTabLoader(ctbProducts, [this](TCustomerCardXX&) { ShowProducts(); });
    // Another hotel: the values on screen stay with theirs, the chosen hotel's show.
    connect(FCard.cxHotelComboBox, &QComboBox::activated, this, [this] {
        FCard.XX().HotelSelected(FCard.cxHotelComboBox->currentData().toInt());
        if (FAgreementsShown)
            ShowAgreements();
        if (FProductsShown)
            ShowProducts();
    });
}

void TCardAgreementsPage::SelectHotel()
{
    if (FHotelSelected)
        return;
    FHotelSelected = true;
    QComboBox* hotels = FCard.cxHotelComboBox;
    FCard.XX().SetSelectedItem(hotels->currentIndex() >= 0 ? hotels->currentData().toInt() : 0);
}

TCardAgreementsPage::~TCardAgreementsPage() = default;

int TCardAgreementsPage::Tab() const
{
    return FCard.XX().CustomerType == ctGuest ? 0 : 1;
}

void TCardAgreementsPage::BuildAgreements(int ATab)
{
    QWidget* sheet = FCard.pcCustomer->widget(ATab == 0 ? ctbAgreementsGuest : ctbAgreements);
    const QString suffix = ATab == 0 ? QStringLiteral("Guest") : QString();
    auto* grid = new QGridLayout(sheet);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    static const char* const names[] = {"EditDiscountAll",   "EditRoomsDiscount", "EditMeetingDiscount",
                                        "EditHallsDiscount", "EditPhoneDiscount", "EditPayTVDiscount"};
    const int discountGroup = ATab == 0 ? kGuestDiscountGroup : kFirmDiscountGroup;
    const int fieldGroup = ATab == 0 ? kGuestFieldGroup : kFirmFieldGroup;
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(Tr(kDiscounts[i].first), sheet), i, 0);
        QLineEdit* edit = Edit(sheet, QString::fromLatin1(names[i]) + suffix, 70);
        Discounts[ATab][i] = edit;
        grid->addWidget(edit, i, 1);
        ArrayOfEdit[i][discountGroup] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PercentLeft(edit); });
    }
    LabelMaxCredit[ATab] = new QLabel(TCardAgreements::CreditMaxLabel(FCreditMaxType), sheet);
    LabelMaxCredit[ATab]->setObjectName(QStringLiteral("LabelMaxCredit") + suffix);
    EditMaxCredit[ATab] = Edit(sheet, QStringLiteral("EditMaxCredit") + suffix, 100);
    cbHasCredit[ATab] = new QCheckBox(sheet);
    cbHasCredit[ATab]->setObjectName(QStringLiteral("cbHasCredit") + suffix);
    grid->addWidget(LabelMaxCredit[ATab], 0, 2);
    grid->addWidget(EditMaxCredit[ATab], 0, 3);
    grid->addWidget(cbHasCredit[ATab], 0, 3);
    ArrayOfEdit[0][fieldGroup] = FCreditMaxType == cmtBool ? static_cast<QWidget*>(cbHasCredit[ATab])
                                                           : static_cast<QWidget*>(EditMaxCredit[ATab]);
    connect(EditMaxCredit[ATab], &QLineEdit::textEdited, this,
            [this, ATab](const QString& AText) { FCard.XX().Edit(EditMaxCredit[ATab]->objectName(), AText); });
    connect(cbHasCredit[ATab], &QCheckBox::clicked, this,
            [this, ATab](bool AChecked) { FCard.XX().Edit(cbHasCredit[ATab]->objectName(), AChecked); });
    int line = 1;
    if (ATab == 1) {
        static const char* const provisions[][2] = {
            {"edtProvisionBill", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Bill:")},
            {"edtProvisionAccount", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Account:")},
            {"edtProvisionRestaurant", QT_TRANSLATE_NOOP("vendrix::TCardAgreementsPage", "Restaurant:")}};
        for (int i = 0; i < 3; ++i, ++line) {
            grid->addWidget(new QLabel(Tr(provisions[i][1]), sheet), line, 2);
            Provisions[i] = Edit(sheet, QString::fromLatin1(provisions[i][0]), 70);
            grid->addWidget(Provisions[i], line, 3);
            ArrayOfEdit[line][fieldGroup] = Provisions[i];
            QLineEdit* edit = Provisions[i];
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { PercentLeft(edit); });
        }
        cbxProvisionNetto = new QCheckBox(Tr("Netto:"), sheet);
        cbxProvisionNetto->setObjectName(QStringLiteral("cbxProvisionNetto"));
        cbxProvisionOnGuest = new QCheckBox(Tr("Prov. on guest:"), sheet);
        cbxProvisionOnGuest->setObjectName(QStringLiteral("cbxProvisionOnGuest"));
        grid->addWidget(cbxProvisionNetto, line++, 3);
        grid->addWidget(cbxProvisionOnGuest, line++, 3);
        for (QCheckBox* box : {cbxProvisionNetto, cbxProvisionOnGuest})
            connect(box, &QCheckBox::clicked, this,
                    [this, box](bool AChecked) { FCard.XX().Edit(box->objectName(), AChecked); });
        grid->addWidget(new QLabel(Tr("Currency:"), sheet), line, 2);
        cbxCurrency = new QComboBox(sheet);
        cbxCurrency->setObjectName(QStringLiteral("cbxCurrency"));
        cbxCurrency->setIconSize(QSize(27, 18));
        cbxCurrency->setMinimumWidth(160);
        FillCurrencyList();
        connect(cbxCurrency, &QComboBox::activated, this,
                [this](int AIndex) { FCard.XX().Edit(cbxCurrency->objectName(), cbxCurrency->itemData(AIndex)); });
        grid->addWidget(cbxCurrency, line++, 3);
    }
    btnAllotments[ATab] = new QPushButton(QCoreApplication::translate("vendrix::TKunde", "Allotments"), sheet);
    btnAllotments[ATab]->setObjectName(QStringLiteral("btnAllotments") + suffix);
    grid->addWidget(btnAllotments[ATab], std::max(line, 6), 0, Qt::AlignLeft);
    // The fields keep their widths; the room to the right stays empty.
    grid->setColumnStretch(4, 1);
    connect(btnAllotments[ATab], &QPushButton::clicked, this, [this] { btnAllotmentsClick(); });
    for (QWidget* w : sheet->findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TCardAgreementsPage::BuildProducts()
{
    QWidget* sheet = FCard.pcCustomer->widget(ctbProducts);
    auto* grid = new QGridLayout(sheet);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int column = 0; column < 5; ++column)
        grid->addWidget(new QLabel(Tr(kColumns[column]), sheet), 0, column + 1);
    grid->setColumnStretch(6, 1);
    for (int kind = 0; kind < CardProductKindCount; ++kind) {
        QLabel* label = new QLabel(kind < 6 ? Tr(kKinds[kind]) : QString(), sheet);
        if (kind >= 6)
            LabelOtherProduct[kind - 6] = label;
        grid->addWidget(label, kind + 1, 0);
        for (int column = 0; column < 5; ++column) {
            QLineEdit* edit = Edit(sheet, QStringLiteral("EditProduct%1_%2").arg(column).arg(kind),
                                   column == kDateColumn ? 90 : 150);
            Products[column][kind] = edit;
            ArrayOfEdit[kind][column] = edit;
            grid->addWidget(edit, kind + 1, column + 1);
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit](const QString& AText) { FCard.XX().Edit(edit->objectName(), AText); });
            if (column == kDateColumn)
                connect(edit, &QLineEdit::editingFinished, this, [this, edit] { DateLeft(edit); });
            else
                connect(edit, &QLineEdit::editingFinished, this,
                        [this, edit, column] { CheckProductText(edit, column >= 2); });
            edit->installEventFilter(this);
        }
    }
}

void TCardAgreementsPage::ShowAgreements()
{
    SelectHotel();
    const TCardHotelValues values = FCard.XX().SwitchHotelValues(TCustomerCardXX::hvkAgreements, ShownAgreements());
    FAgreementsShown = true;
    const int tab = Tab();
    for (int i = 0; i < 6; ++i)
        Discounts[tab][i]->setText(TCardAgreements::PercentText(values.Amounts[kDiscounts[i].second]));
    if (tab == 1) {
        const TCustomerHotelAmount provisions[] = {chaProvisionBill, chaProvisionAccount, chaProvisionRestaurant};
        for (int i = 0; i < 3; ++i)
            Provisions[i]->setText(TCardAgreements::PercentText(values.Amounts[provisions[i]]));
        cbxProvisionNetto->setChecked(values.ProvisionNetto);
        cbxProvisionOnGuest->setChecked(values.ProvisionOnGuest);
    }
    if (TCustomer* customer = FCard.XX().Customer()) {
        DisplayCreditMax(customer->CreditMax());
        if (tab == 1)
            SelectCurrency(customer->Currency());
    }
}

void TCardAgreementsPage::SetCreditMaxType(TCreditMaxType AType)
{
    FCreditMaxType = AType;
    for (int tab = 0; tab < 2; ++tab) {
        EditMaxCredit[tab]->setVisible(AType == cmtMoney);
        cbHasCredit[tab]->setVisible(AType == cmtBool);
        LabelMaxCredit[tab]->setVisible(AType != cmtUnused);
        LabelMaxCredit[tab]->setText(TCardAgreements::CreditMaxLabel(AType));
    }
}

TCurrency TCardAgreementsPage::CreditMaxValue() const
{
    const int tab = Tab();
    if (FCreditMaxType != cmtMoney)
        return TCardAgreements::CreditFromBox(cbHasCredit[tab]->isChecked());
    return TString::ToCurrDef(EditMaxCredit[tab]->text(), TCurrency());
}

void TCardAgreementsPage::DisplayCreditMax(const TCurrency& AValue)
{
    const int tab = Tab();
    if (FCreditMaxType == cmtMoney) {
        if (!EditMaxCredit[tab]->hasFocus())
            EditMaxCredit[tab]->setText(TString::FormatPrice(2, AValue));
    } else if (!cbHasCredit[tab]->hasFocus()) {
        cbHasCredit[tab]->setChecked(AValue != TCurrency());
    }
}

void TCardAgreementsPage::FillCurrencyList()
{
    for (const TCardCurrencyItem& item : TCardAgreements::CurrencyItems()) {
        auto data = std::make_shared<TCurrencyData>(item.CountryCode, item.CountryNumber);
        cbxCurrency->addItem(QIcon(data->Flag()), item.Name, item.CountryNumber);
        FCurrencies << data;
    }
    const QString code = TCardAgreements::DefaultCountryCode();
    for (int i = 0; i < FCurrencies.size(); ++i)
        if (FCurrencies[i]->CountryCode() == code) {
            cbxCurrency->setCurrentIndex(i);
            break;
        }
}

void TCardAgreementsPage::SelectCurrency(int ACountryNumber)
{
    if (!cbxCurrency->isEnabled())
        return;
    const int item = cbxCurrency->findData(ACountryNumber);
    if (item >= 0)
        cbxCurrency->setCurrentIndex(item);
}

void TCardAgreementsPage::SetCaptionsFromSettings()
{
    for (int which = 0; which < 2; ++which)
        LabelOtherProduct[which]->setText(TCardAgreements::OtherProductCaption(which + 1));
    // The header's labels that the installation may rename.
    FCard.lblPOS->setText(THeader::GetPOSHeader(true, true) + QLatin1Char(':'));
    FCard.LabelIATANumber->setText(THeader::GetIATAHeader(true) + QLatin1Char(':'));
}

void TCardAgreementsPage::IntoInput(TCardInput& AInput) const
{
    if (!FAgreementsShown)
        return;
    if (FCreditMaxType != cmtUnused)
        AInput.CreditMax = CreditMaxValue();
    if (Tab() == 1 && cbxCurrency->currentIndex() >= 0)
        AInput.Currency = cbxCurrency->currentData().toInt();
}

void TCardAgreementsPage::ShowProducts()
{
    SelectHotel();
    const TCardHotelValues values = FCard.XX().SwitchHotelValues(TCustomerCardXX::hvkProducts, ShownProducts());
    FProductsShown = true;
    for (int column = 0; column < 5; ++column)
        for (int kind = 0; kind < CardProductKindCount; ++kind) {
            const int value = values.Products[column][kind];
            Products[column][kind]->setText(column == kDateColumn ? DateText(value)
                                                                  : TCardAgreements::ProductNameOf(value));
        }
}

TCardHotelValues TCardAgreementsPage::ShownAgreements()
{
    // The amounts the pages do not show keep their values.
    TCardHotelValues values = FAgreementsShown ? FCard.XX().HotelValues(FCard.XX().SelectedHotelNumber())
                                               : TCardHotelValues{};
    const int tab = Tab();
    for (int i = 0; i < 6; ++i)
        values.Amounts[kDiscounts[i].second] = TCardAgreements::PercentValue(Discounts[tab][i]->text());
    if (tab == 1) {
        const TCustomerHotelAmount provisions[] = {chaProvisionBill, chaProvisionAccount, chaProvisionRestaurant};
        for (int i = 0; i < 3; ++i)
            values.Amounts[provisions[i]] = TCardAgreements::PercentValue(Provisions[i]->text());
        values.ProvisionNetto = cbxProvisionNetto->isChecked();
        values.ProvisionOnGuest = cbxProvisionOnGuest->isChecked();
    }
    return values;
}

TCardHotelValues TCardAgreementsPage::ShownProducts() const
{
    TCardHotelValues values;
    for (int column = 0; column < 5; ++column)
        for (int kind = 0; kind < CardProductKindCount; ++kind) {
            const QString text = Products[column][kind]->text();
            values.Products[column][kind] = column == kDateColumn ? TCardAgreements::DateValue(text)
                                                                  : TCardAgreements::ProductNumberOf(text);
        }
    return values;
}

void TCardAgreementsPage::StoreShown()
{
    if (FAgreementsShown)
        FCard.XX().StoreShownHotelValues(TCustomerCardXX::hvkAgreements, ShownAgreements());
    if (FProductsShown)
        FCard.XX().StoreShownHotelValues(TCustomerCardXX::hvkProducts, ShownProducts());
}

// ---------------------------------------------------------------- leaving the edits

void TCardAgreementsPage::PercentLeft(QLineEdit* AEdit)
{
    if (FChecking || !AEdit->isModified())
        return;
    QString text = AEdit->text();
    const QString message = TCardAgreements::CheckPercentField(text);
    AEdit->setText(text);
    AEdit->setModified(false);
    FCard.XX().Edit(AEdit->objectName(), text);
    if (message.isEmpty())
        return;
    FChecking = true;
    TDialog::MessageDLGCenter(&FCard, message, mtError, {mbOK});
    FChecking = false;
    AEdit->setFocus();
    AEdit->selectAll();
}

void TCardAgreementsPage::DateLeft(QLineEdit* AEdit)
{
    if (FChecking || !AEdit->isModified())
        return;
    const std::optional<QString> date = TCardAgreements::CompleteDate(AEdit->text(), THotelSetupTX::SystemDateGet());
    AEdit->setModified(false);
    if (date) {
        AEdit->setText(*date);
        return;
    }
    FChecking = true;
    TDialog::MessageDLGCenter(&FCard, TCardAgreements::InvalidDateText(), mtError, {mbOK});
    FChecking = false;
    AEdit->setFocus();
    AEdit->selectAll();
}

void TCardAgreementsPage::CheckProductText(QLineEdit* AEdit, bool ADayProduct)
{
    if (FChecking || !AEdit->isModified() || AEdit->text().trimmed().isEmpty())
        return;
    AEdit->setModified(false);
    if (const std::optional<QString> name = TCardAgreements::RegisterProductName(AEdit->text(), ADayProduct)) {
        AEdit->setText(*name);
        return;
    }
    // No product of the kind by that name: the picker, preset with the text.
    FChecking = true;
    QPointer<TFormOrvanta> picker = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(QStringLiteral("TformSelectProduct"), &FCard));
    bool chosen = false;
    if (picker) {
        picker->setWindowFlag(Qt::Dialog);
        picker->setProperty("SelectProductKind", ADayProduct ? int(dfDayProduct) : int(dfNormProduct));
        picker->setProperty("SelectedProduct", AEdit->text().trimmed());
        if (picker->ShowModal() == mrOk && picker) {
            const QString name = TCardAgreements::ProductNameOf(picker->property("SelectedProductNumber").toInt());
            AEdit->setText(name);
            chosen = true;
        }
        delete picker.data();
    }
    if (!chosen) {
        AEdit->clear();
        AEdit->setFocus();
    }
    FCard.XX().Edit(AEdit->objectName(), AEdit->text());
    FChecking = false;
}

// ---------------------------------------------------------------- keys and allotments

bool TCardAgreementsPage::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::FocusIn) {
        for (int position = 0; position < CardPlacePositions; ++position)
            for (int group = 0; group < CardPlaceGroups; ++group)
                if (ArrayOfEdit[position][group] == AWatched) {
                    FPlace = {position, group};
                    return false;
                }
    }
    if (AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            // The control keeps its own action for the key.
            const TCardPlace next = TCardAgreements::NextPlace(FPlace, key);
            QWidget* target = ArrayOfEdit[next.Position][next.Group];
            if (target && target->isVisible() && target->isEnabled() && target->focusPolicy() != Qt::NoFocus) {
                FPlace = next;
                QTimer::singleShot(0, target, [target] { target->setFocus(); });
            }
        }
    }
    return false;
}

void TCardAgreementsPage::btnAllotmentsClick()
{
    if (!FAllotments->Open())
        return;
    SelectHotel();
    StoreShown();
    const int hotel = FCard.XX().SelectedHotelNumber();
    TfrmCustomerAllotments dialog(&FCard, FAllotments.get(), hotel, FCard.cxHotelComboBox->currentText(),
                                  FCard.XX().Caption2());
    dialog.ShowModal();
    FAllotments->Closed();
}

} // namespace vendrix
