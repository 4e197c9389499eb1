/*
 * Shows and edits the address behind a folio: customer data, attention, mail, payment and output
 * device. UpdateFolioInfo carries data from the row set and the folio manager into the controls,
 * and typed text goes back through WriteField, which puts the row into edit state when needed. The
 * FReading flag and signal blockers keep a refresh from being taken for user input. Mail and EAN
 * are also checked when the user leaves them, with a "Tag" property marking text that has not
 * passed its check yet. The window may have no controller and the controller no address, so the
 * methods ask Controller() and AddressRow() anew and test for null.
 */
#include "folio/screens/FolioAddressPanel.h"

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/ControlCL.h"
#include "controls/ui/UnmaskChars.h"
#include "core/Validation.h"
#include "customers/addresses/AddressML.h"
#include "customers/geography/CountryFX.h"
#include "customers/geography/ZipCodeFX.h"
#include "customers/services/MailAddressCheck.h"
#include "data/sets/BasicClient.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "settings/HotelSetupTX.h"
#include "types/AddressType.h"
#include "types/PaymentType.h"
#include "wares/WareFX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QToolButton>

namespace vendrix {

namespace {

// The till function whose read-write right lets a user change a no-credit payment.
constexpr int kPaymentTypeFunction = 37;

QLineEdit* Edit(QWidget* AParent, const QString& AName)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(AName);
    return edit;
}

QComboBox* Combo(QWidget* AParent, const QString& AName, bool AEditable = false)
{
    auto* box = new QComboBox(AParent);
    box->setObjectName(AName);
    box->setEditable(AEditable);
    return box;
}

// One source for both showing and recognising the placeholder: dbeCityEnter compares the city's
// text with it, which works because both sides are translated the same way.
QString NoCityFound()
{
    return TFolioAddressPanel::tr("No city found");
}

} // namespace

TFolioAddressPanel::TFolioAddressPanel(TMDIfolio* AWindow, QWidget* AParent) : QFrame(AParent), FWindow(AWindow)
{
    setObjectName(QStringLiteral("PanelCustomerInfo"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    int row = 0;
    // Puts the label into column 0 of the current row without moving on. It therefore comes before
    // its line() call, and the second and third address rows, which have no label, call line()
    // alone.
    const auto caption = [&](const QString& AText, const QString& AHint = QString()) {
        auto* label = new QLabel(AText, this);
        label->setToolTip(AHint);
        grid->addWidget(label, row, 0);
    };
    // Places the controls from column 1 on and then moves to the next row. A single control spans
    // four columns, so the last name covers columns 1 to 4; first name, "Tit:" and title take
    // columns 1, 2 and 3.
    const auto line = [&](std::initializer_list<QWidget*> AControls) {
        int column = 1;
        const int span = AControls.size() == 1 ? 4 : 1;
        for (QWidget* control : AControls)
            grid->addWidget(control, row, column++, 1, span);
        ++row;
    };

    imgCustomerType = new QLabel(this);
    imgCustomerType->setObjectName(QStringLiteral("imgCustomerType"));
    LabelEdit = new QLabel(tr("Edit"), this);
    LabelEdit->setObjectName(QStringLiteral("LabelEdit"));
    LabelEdit->setVisible(false);
    sbCurrency = new QToolButton(this);
    sbCurrency->setObjectName(QStringLiteral("sbCurrency"));
    sbCurrency->setCheckable(true);
    sbCurrency->setText(QLocale().currencySymbol());
    // Shown as a state, not offered as a choice: UpdateFolioInfo checks or unchecks it by the
    // address type.
    sbCurrency->setEnabled(false);
    ProtectAddressButton = new QToolButton(this);
    ProtectAddressButton->setObjectName(QStringLiteral("ProtectAddressButton"));
    ProtectAddressButton->setVisible(false);
    dbeCustomerNumber = Edit(this, QStringLiteral("dbeCustomerNumber"));
    dbeCustomerNumber->setReadOnly(true);
    caption(tr("Customernumber:"));
    line({dbeCustomerNumber, imgCustomerType, LabelEdit, sbCurrency, ProtectAddressButton});
    dbeLastName = Edit(this, QStringLiteral("dbeLastName"));
    caption(tr("Lastname:"));
    line({dbeLastName});
    dbeFirstName = Edit(this, QStringLiteral("dbeFirstName"));
    dbeTitle = Edit(this, QStringLiteral("dbeTitle"));
    dbeTitle->setToolTip(tr("Title"));
    dbeTitle->setMaximumWidth(50);
    caption(tr("Firstname(s):"));
    line({dbeFirstName, new QLabel(tr("Tit:"), this), dbeTitle});
    dbeAddress1 = Edit(this, QStringLiteral("dbeAddress1"));
    dbeAddress2 = Edit(this, QStringLiteral("dbeAddress2"));
    dbeAddress3 = Edit(this, QStringLiteral("dbeAddress3"));
    caption(tr("Address:"));
    line({dbeAddress1});
    line({dbeAddress2});
    line({dbeAddress3});
    dblcbCountry = Combo(this, QStringLiteral("dblcbCountry"));
    dbeZipcode = Edit(this, QStringLiteral("dbeZipcode"));
    caption(tr("Country / zipcode:"));
    line({dblcbCountry, dbeZipcode});
    dbeCity = Edit(this, QStringLiteral("dbeCity"));
    caption(tr("City:"));
    line({dbeCity});
    dbePhone = Edit(this, QStringLiteral("dbePhone"));
    dbeFax = Edit(this, QStringLiteral("dbeFax"));
    caption(tr("Pho/Fax:"));
    line({dbePhone, dbeFax});
    cbAttention = Combo(this, QStringLiteral("cbAttention"), true);
    cbAttention->setMaxVisibleItems(MaxAttentionRows);
    dbeAccount = Edit(this, QStringLiteral("dbeAccount"));
    caption(tr("Att/Acc:"), tr("Attentionname/BuyersAccount"));
    line({cbAttention, dbeAccount});
    btnEditEan = Edit(this, QStringLiteral("btnEditEan"));
    dbeRequisition = Edit(this, QStringLiteral("dbeRequisition"));
    caption(tr("CF/OID:"), tr("Company Form/Buyers Order ID"));
    line({btnEditEan, dbeRequisition});
    cxBtnMail = Edit(this, QStringLiteral("cxBtnMail"));
    caption(tr("E-mail:"));
    line({cxBtnMail});
    dblcbPaymentType = Combo(this, QStringLiteral("dblcbPaymentType"));
    dbeCreditMax = Edit(this, QStringLiteral("dbeCreditMax"));
    cbHasCredit = new QCheckBox(this);
    cbHasCredit->setObjectName(QStringLiteral("cbHasCredit"));
    caption(tr("Paym/Cred:"), tr("Paymenttype/Credit"));
    line({dblcbPaymentType, dbeCreditMax, cbHasCredit});
    dbePaymentAfterMonth = Edit(this, QStringLiteral("dbePaymentAfterMonth"));
    dbePaymentAfterDays = Edit(this, QStringLiteral("dbePaymentAfterDays"));
    caption(tr("Paym met:"));
    line({dbePaymentAfterMonth, new QLabel(tr("mdr."), this), dbePaymentAfterDays, new QLabel(tr("dg."), this)});
    dbeVoucher = Edit(this, QStringLiteral("dbeVoucher"));
    dbeVoucher->setReadOnly(true);
    ComboBoxProvisionType = Combo(this, QStringLiteral("ComboBoxProvisionType"));
    // The position in this list is the stored PROVISIONTYPE, so "Netto" is 1 and "Restaurant" is
    // 4. Texts may change freely, but a new order would give existing rows another meaning.
    const QStringList provisions{tr("None"), tr("Netto"), tr("Bill"), tr("Account"), tr("Restaurant")};
    for (int i = 0; i < provisions.size(); ++i)
        ComboBoxProvisionType->addItem(provisions.at(i), i);
    dbeProvisionRate = Edit(this, QStringLiteral("dbeProvisionRate"));
    caption(tr("Vou/Pro:"), tr("Voucher/Provision"));
    line({dbeVoucher, ComboBoxProvisionType, dbeProvisionRate, new QLabel(QStringLiteral("%"), this)});
    cbDeviceType = Combo(this, QStringLiteral("cbDeviceType"));
    // Stays hidden until UpdateFolioInfo finds at least one output device for the folio.
    cbDeviceType->setVisible(false);
    caption(tr("Lay-/Out:"), tr("Receipt Layout / Device output"));
    line({cbDeviceType});
    // After the last line() call, row points below the last used one, so the empty row takes the
    // spare height and the controls stay together at the top.
    grid->setRowStretch(row, 1);
    // Credit as an amount or as yes/no, as the hotel checks it at transfers.
    const TFolioMXSettings& settings = TFolioMX::Settings();
    // CreditMaxType can match one of the two kinds at most, so the amount and the check box never
    // appear together; without the check at transfers neither does.
    dbeCreditMax->setVisible(settings.CheckCreditAtTransfer && settings.CreditMaxType == cmtMoney);
    cbHasCredit->setVisible(settings.CheckCreditAtTransfer && settings.CreditMaxType == cmtBool);

    // One table serves both directions: ReadFields fills the edits from it, and the loop below
    // connects typing to the same fields. Mail and EAN are left out because a refresh must not
    // overwrite their text while it waits for its check.
    FBound = {{dbeCustomerNumber, QStringLiteral("LINK")},
              {dbeLastName, QStringLiteral("LASTNAME")},
              {dbeFirstName, QStringLiteral("FIRSTNAME")},
              {dbeAddress1, QStringLiteral("ADDRESS1")},
              {dbeAddress2, QStringLiteral("ADDRESS2")},
              {dbeAddress3, QStringLiteral("ADDRESS3")},
              {dbeTitle, QStringLiteral("TITLE")},
              {dbeZipcode, QStringLiteral("ZIPCODE")},
              {dbeCity, QStringLiteral("CITY")},
              {dbePhone, QStringLiteral("PHONE")},
              {dbeFax, QStringLiteral("FAX")},
              {dbeAccount, QStringLiteral("BuyersAccount")},
              {dbeRequisition, QStringLiteral("BuyersOrderID")},
              {dbePaymentAfterMonth, QStringLiteral("PaymentAfterMonth")},
              {dbePaymentAfterDays, QStringLiteral("PaymentAfterDays")},
              {dbeProvisionRate, QStringLiteral("PROVISIONRATE")}};
    for (const TBoundEdit& bound : FBound) {
        // The handler outlives this loop, so it captures its own copy of the field name.
        const QString field = bound.Field;
        // textEdited reports typing by the user and stays silent on setText, so filling the edits
        // from the row does not write the values back.
        connect(bound.Edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            WriteField(field, text);
            // These flags tell the leave steps that the user really changed something. Without
            // them, merely tabbing through zip code and city would start a lookup and could
            // replace a city entered by hand.
            if (field == QLatin1String("ZIPCODE"))
                FCountryZipCodeChanged = true;
            else if (field == QLatin1String("CITY"))
                FCityChanged = true;
            else if ((field == QLatin1String("LASTNAME") || field == QLatin1String("FIRSTNAME")) && FWindow)
                FWindow->SetFormCaption();
        });
        bound.Edit->installEventFilter(this);
    }
    // These controls are not in FBound but need the same focus handling, for the card reader and
    // for their own enter or leave steps.
    for (QWidget* control : std::initializer_list<QWidget*>{cxBtnMail, btnEditEan, cbAttention, dblcbPaymentType})
        control->installEventFilter(this);
    connect(cxBtnMail, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Tag 1 means typed but not yet checked. While it is set, UpdateFolioInfo leaves the text
        // alone; cxBtnMailExit sets it back to 0 once the address is accepted. The raw text goes
        // into the row with each edit, and the trimmed text replaces it on leaving.
        cxBtnMail->setProperty("Tag", 1);
        WriteField(QStringLiteral("EMAIL"), text);
    });
    connect(btnEditEan, &QLineEdit::textEdited, this, [this](const QString& text) {
        btnEditEan->setProperty("Tag", 1);
        WriteField(QStringLiteral("CompanyForm"), text);
    });
    // A zip code means something only together with its country, so a new country counts as a
    // changed zip code and the next leave of that edit looks the city up again.
    connect(dblcbCountry, qOverload<int>(&QComboBox::activated), this, [this](int) {
        FCountryZipCodeChanged = true;
        WriteField(QStringLiteral("CountryNumber"), dblcbCountry->currentData());
    });
    // Unlike textEdited, this signal also fires for changes made by code. Whoever fills the box
    // must block its signals, as FillAttention does.
    connect(cbAttention, &QComboBox::currentTextChanged, this, [this] { cbAttentionPropertiesChange(); });
    connect(dblcbPaymentType, qOverload<int>(&QComboBox::activated), this, [this](int) {
        // On room and hall folios the box shows the reservation's method of payment, which must
        // not end up in the address row.
        if (!ReservationPayment())
            WriteField(QStringLiteral("PaymentTypeWareNumber"), dblcbPaymentType->currentData());
    });
    connect(cbDeviceType, qOverload<int>(&QComboBox::activated), this, [this](int) { cbDeviceTypeChange(); });
    connect(ProtectAddressButton, &QToolButton::clicked, this, [this] { ProtectAddressButtonClick(); });

    // The masker exists only when the hotel allows protection, so its users test the pointer
    // first.
    if (THotelSetupTX::SettingBool(hsAllowProtection, 0)) {
        // The two callbacks keep the address's protection flag in step with the masker: the first
        // sets it, the second clears it only when told to remove the protection, not when the text
        // is merely uncovered.
        FCharMasker = new TCharMasker(
            [this] {
                if (TFolioXX* controller = Controller())
                    controller->AddressML().Address().SetDataProtected(true);
            },
            [this](bool remove) {
                if (TFolioXX* controller = Controller(); controller && remove)
                    controller->AddressML().Address().SetDataProtected(false);
            });
        TMaskQuickSettings::ButtonInit(ProtectAddressButton);
        ProtectAddressButton->setVisible(false);
        for (QWidget* control : std::initializer_list<QWidget*>{dbeFirstName, dbeLastName, dbeAddress1, dbeAddress2,
                                                                dbeAddress3, dbePhone, dbeFax, dbeVoucher, cxBtnMail})
            FCharMasker->Add(control);
    }
}

TFolioAddressPanel::~TFolioAddressPanel()
{
    // The masker has no Qt parent and belongs to the panel. It goes here, while the edits it was
    // given still exist, as the child widgets are destroyed later by the base class.
    delete FCharMasker;
}

// Asked for on each use instead of being stored, so the panel follows the window's current
// controller. Null when the panel has no window.
TFolioXX* TFolioAddressPanel::Controller() const
{
    return FWindow ? FWindow->FolioXX() : nullptr;
}

// The row behind the edits, or null when there is no controller, no open row set or no record in
// it. A non-null result can thus be read at once, but it may still be read-only.
TRowSet* TFolioAddressPanel::AddressRow() const
{
    TFolioXX* controller = Controller();
    if (!controller)
        return nullptr;
    TReservationAddressFX& address = controller->AddressML().Address();
    if (!address.HasClient() || !address.Client().Active() || address.Client().IsEmpty())
        return nullptr;
    return &address.Client();
}

// True for a changed as well as for a new row. After typing into an edit it normally holds, since
// WriteField has already moved the row out of browse state.
bool TFolioAddressPanel::AddressEditing() const
{
    TRowSet* row = AddressRow();
    return row && (row->State() == dsEdit || row->State() == dsInsert);
}

// The single way from the controls into the row. Values are dropped without a message while the
// panel is being filled, when there is no row, when the row is read-only or when it lacks the
// field.
void TFolioAddressPanel::WriteField(const QString& AField, const QVariant& AValue)
{
    TRowSet* row = AddressRow();
    if (FReading || !row || row->ReadOnly || !row->FieldExists(AField))
        return;
    // A browsing row has to enter edit state before it takes a value; one already being edited or
    // inserted is used as it is. Nothing is posted here, so the change stays pending.
    if (row->State() == dsBrowse)
        row->Edit();
    row->SetFieldByName(AField, AValue);
}

void TFolioAddressPanel::Message(const QString& AText, int AIcon)
{
    // A set ShowMessage takes the place of the box, so the call then doesn't wait for an answer in
    // a modal dialog.
    if (ShowMessage) {
        ShowMessage(AText, AIcon);
        return;
    }
    QMessageBox box(static_cast<QMessageBox::Icon>(AIcon), FWindow ? FWindow->windowTitle() : QString(), AText,
                    QMessageBox::Ok, this);
    box.exec();
}

// ---- Refresh --------------------------------------------------------------------------------------

void TFolioAddressPanel::ReadFields()
{
    TRowSet* row = AddressRow();
    // From here to the end WriteField does nothing, so values on their way from the row cannot be
    // written back to it.
    FReading = true;
    // Without a row, or with a field the row doesn't have, the edit is emptied instead of keeping
    // the previous address's text.
    for (const TBoundEdit& bound : FBound) {
        const QString text = row && row->FieldExists(bound.Field) ? row->FieldByName(bound.Field).toString()
                                                                  : QString();
        // Setting equal text would still move the cursor to the end and drop the selection, which
        // a refresh during typing must not do.
        if (bound.Edit->text() != text)
            bound.Edit->setText(text);
    }
    // Filled at the first refresh and then kept. The item shows the country code and carries the
    // CountryNumber, the value written to the row and used in the zip code lookup.
    if (dblcbCountry->count() == 0) {
        TCountryFX& countries = TCountryFX::SharedByCode();
        for (countries.First(); !countries.Eof(); countries.Next())
            dblcbCountry->addItem(countries.FieldByName(QStringLiteral("Countrycode")).toString(),
                                  countries.FieldByName(QStringLiteral("CountryNumber")));
    }
    // A number missing from the list gives index -1, and the box shows no country.
    if (row)
        dblcbCountry->setCurrentIndex(dblcbCountry->findData(row->FieldByName(QStringLiteral("CountryNumber"))));
    FReading = false;
}

void TFolioAddressPanel::FillPaymentList()
{
    // The payment types are loaded once for the life of the panel; a later change to them does not
    // reach a filled box.
    if (dblcbPaymentType->count() > 0)
        return;
    TWareFX& payments = TWareFX::SharedPayment();
    for (payments.First(); !payments.Eof(); payments.Next())
        dblcbPaymentType->addItem(payments.FieldByName(QStringLiteral("WareName")).toString(),
                                  payments.FieldByName(QStringLiteral("WareNumber")));
}

void TFolioAddressPanel::FillAttention()
{
    TFolioXX* controller = Controller();
    TRowSet* row = AddressRow();
    if (!controller || !row)
        return;
    const int address = row->FieldByName(QStringLiteral("AddressNumber")).toInt();
    // The list is built once per address. Later refreshes of the same address leave the box alone,
    // so a name being typed survives them.
    if (address == FAttentionAddress)
        return;
    // Clearing, adding and selecting each change the current text. Unblocked, that would run
    // cbAttentionPropertiesChange, which would store half-filled states as the new attention and
    // start another refresh.
    const QSignalBlocker blocker(cbAttention);
    cbAttention->clear();
    TCustomerFX& persons = controller->AddressML().AttentionPerson();
    // A guest gets no list of contact persons, though an attention name in the row is still shown
    // below.
    const bool guest = row->FieldByName(QStringLiteral("ADDRESSTYPE")).toInt() == atGuest;
    if (!guest && persons.HasClient() && persons.Client().Active()) {
        TRowSet& list = persons.Client();
        // Shows as many rows as there are persons, within 1 and MaxAttentionRows: an empty list
        // gives 1, a longer one stops at the maximum.
        cbAttention->setMaxVisibleItems(qMin(MaxAttentionRows, qMax(1, list.RecordCount())));
        for (list.First(); !list.Eof(); list.Next())
            cbAttention->addItem(list.FieldByName(QStringLiteral("FullName")).toString(),
                                 list.FieldByName(QStringLiteral("CustomerNumber")));
    }
    // The stored person is looked for by number first, then by name. With contact 0 and a name
    // that isn't in the list, both searches give -1 and the name is shown as free text.
    const int contact = row->FieldByName(QStringLiteral("ContactpersonCustomerNumber")).toInt();
    const QString name = row->FieldByName(QStringLiteral("ATTENTIONNAME")).toString();
    int index = contact > 0 ? cbAttention->findData(contact) : -1;
    if (index < 0)
        index = cbAttention->findText(name);
    if (index >= 0)
        cbAttention->setCurrentIndex(index);
    else if (cbAttention->currentText() != name)
        cbAttention->setEditText(name);
    // Remembered last, when the box is complete. A value above 0 is also what lets
    // cbAttentionPropertiesChange store changes.
    FAttentionAddress = address;
}

void TFolioAddressPanel::UpdateFolioInfo()
{
    // The steps build on each other: devices, then the plain fields, payment, attention and mail,
    // protection and finally the lock. Without a controller the panel stays as it is.
    TFolioXX* controller = Controller();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    // 1. The output devices of the folio.
    QStringList names;
    std::vector<TOutputDevice> devices;
    // Names and devices are parallel lists, and the returned value is the position to select. The
    // blocker below keeps the rebuild from counting as a choice.
    const int device = manager.FillDeviceType(names, devices);
    {
        const QSignalBlocker blocker(cbDeviceType);
        cbDeviceType->clear();
        // Stops at the shorter list, so a name without a device is never offered. The device goes
        // into the item's data, where cbDeviceTypeChange picks it up.
        for (int i = 0; i < names.size() && i < int(devices.size()); ++i)
            cbDeviceType->addItem(names.at(i), int(devices.at(i)));
        cbDeviceType->setCurrentIndex(device);
    }
    cbDeviceType->setVisible(cbDeviceType->count() > 0);
    // Comes before the masking further down, which has to work on the freshly filled edits.
    ReadFields();
    TRowSet* row = AddressRow();
    const TFolioType type = manager.FolioType();
    // 2. The payment box; a sales folio has none. Room and hall folios show the
    // guest's method of payment, which the reservation keeps.
    const bool reservationPayment = ReservationPayment();
    if (type != ftSales && row) {
        FillPaymentList();
        int ware = reservationPayment ? manager.Reservation().MethodOfPayment
                                      : row->FieldByName(QStringLiteral("PaymentTypeWareNumber")).toInt();
        // An address without a payment type gets the first one in the list, provided it may be
        // written and that entry has a real number. Reservation payments are left at 0, because
        // their value is not the address's to fill in.
        if (ware == 0 && !reservationPayment && !row->ReadOnly && dblcbPaymentType->count() > 0
            && dblcbPaymentType->itemData(0).toInt() > 0) {
            ware = dblcbPaymentType->itemData(0).toInt();
            WriteField(QStringLiteral("PaymentTypeWareNumber"), ware);
            // Posted at once, so that showing an address doesn't leave it in edit state because of
            // the default. A row still being inserted stays open.
            if (row->State() == dsEdit)
                row->Post();
        }
        const QSignalBlocker blocker(dblcbPaymentType);
        // An unknown ware number gives index -1, and the box shows no payment type.
        dblcbPaymentType->setCurrentIndex(dblcbPaymentType->findData(ware));
        if (type == ftRoom || type == ftHall)
            ComboBoxProvisionType->setCurrentIndex(
                ComboBoxProvisionType->findData(row->FieldByName(QStringLiteral("PROVISIONTYPE")).toInt()));
    } else {
        const QSignalBlocker blocker(dblcbPaymentType);
        dblcbPaymentType->setCurrentIndex(-1);
    }
    // The reservation's credit, as an amount or as yes/no.
    const TCurrency credit = manager.Reservation().Exists ? manager.Reservation().CreditMax : TCurrency();
    // No reservation leaves the edit empty, while a reservation without credit shows its zero
    // amount.
    dbeCreditMax->setText(manager.Reservation().Exists ? credit.ToString() : QString());
    // 3. Attention, mail, credit and EAN; sales and table folios bill nobody.
    if (type != ftSales && type != ftTable && row) {
        FillAttention();
        const QString mail = row->FieldByName(QStringLiteral("EMAIL")).toString();
        // A refresh can come while typed text still waits for its check, for instance after a new
        // attention name. Only with Tag 0 may the row's value replace it; the EAN below follows
        // the same rule.
        if (cxBtnMail->text() != mail && cxBtnMail->property("Tag").toInt() == 0)
            cxBtnMail->setText(mail);
        cxBtnMail->setToolTip(Controller() ? Controller()->AddressML().AddressMail().GetHint() : QString());
        // The yes/no form of the credit: an amount of 0 is unchecked, any other is checked.
        if (cbHasCredit->isChecked() != (credit != TCurrency()))
            cbHasCredit->setChecked(credit != TCurrency());
        const QString ean = row->FieldByName(QStringLiteral("CompanyForm")).toString();
        if (btnEditEan->text() != ean && btnEditEan->property("Tag").toInt() == 0)
            btnEditEan->setText(ean);
    }
    // 5. Anybody but a guest pays in the folio's currency.
    const int addressType = row ? row->FieldByName(QStringLiteral("ADDRESSTYPE")).toInt() : atNone;
    sbCurrency->setChecked(row && addressType != atGuest);
    // 7. The protection of a guest's data.
    const bool protectable = FCharMasker && row && addressType == atGuest;
    ProtectAddressButton->setVisible(protectable);
    if (protectable) {
        // The address's own flag decides, not what the edits showed before. Green stands for
        // masked data, red for readable data.
        if (controller->AddressML().Address().DataProtected()) {
            FCharMasker->Mask();
            TMaskQuickSettings::ButtonColor(ProtectAddressButton, TMaskQuickSettings::Green());
        } else {
            FCharMasker->UnMask(true);
            TMaskQuickSettings::ButtonColor(ProtectAddressButton, TMaskQuickSettings::Red());
        }
    }
    // LINK holds the number of the customer the address belongs to; at 0 the address has none, and
    // the label stays hidden.
    LabelEdit->setVisible(row && row->FieldByName(QStringLiteral("LINK")).toInt() >= 1);
    // Runs last because the lock depends on the row and folio type shown by now, and has the final
    // word on the payment box.
    UpdateEditingLock();
}

// Switches the editable controls as one group, which lets UpdateEditingLock judge them all by the
// title edit. Customer number, voucher and credit are absent, being read-only or disabled anyway,
// and so is the output device, which stays usable on a locked address.
void TFolioAddressPanel::SetEditsEnabled(bool AValue)
{
    for (QWidget* control : std::initializer_list<QWidget*>{dbeTitle,
                                                            dbeLastName,
                                                            dbeFirstName,
                                                            dbeAddress1,
                                                            dbeAddress2,
                                                            dbeAddress3,
                                                            dbeZipcode,
                                                            dbeCity,
                                                            dbePhone,
                                                            dbeFax,
                                                            dblcbCountry,
                                                            dblcbPaymentType,
                                                            dbePaymentAfterMonth,
                                                            dbePaymentAfterDays,
                                                            dbeAccount,
                                                            dbeRequisition,
                                                            cbAttention,
                                                            cxBtnMail,
                                                            btnEditEan,
                                                            ComboBoxProvisionType,
                                                            dbeProvisionRate})
        control->setEnabled(AValue);
}

void TFolioAddressPanel::UpdateEditingLock(bool AForced)
{
    TFolioXX* controller = Controller();
    // Editing needs a controller, an address and the controller's consent; one missing part locks
    // the whole group.
    const bool enabled = controller && AddressRow() && controller->InfoEnabled();
    // The title edit stands for the group, so nothing is touched while the state is unchanged.
    // AForced applies it regardless, for a control that was switched on its own.
    if (AForced || dbeTitle->isEnabled() != enabled)
        SetEditsEnabled(enabled);
    // The reservation's payment and credit are shown here, written with the
    // reservation; a sales folio has no payment terms.
    const TFolioType type = controller ? controller->FolioMX().FolioType() : ftNotDefined;
    // Set on each call and after the group, because SetEditsEnabled would open the payment box on
    // sales, room and hall folios too.
    dblcbPaymentType->setEnabled(enabled && type != ftSales && !ReservationPayment());
    dbeCreditMax->setReadOnly(true);
    cbHasCredit->setEnabled(false);
}

// Last name "Berg" and first name "Anna" give "Berg, Anna"; without a first name the result is
// "Berg", with no trailing comma. Both texts go into one arg() call, so a "%2" typed as a last
// name is not taken for a placeholder.
QString TFolioAddressPanel::GetCustomerName() const
{
    if (dbeFirstName->text().isEmpty())
        return dbeLastName->text();
    return QStringLiteral("%1, %2").arg(dbeLastName->text(), dbeFirstName->text());
}

// Does the leave steps for a control that may still have the focus, as when a command comes by
// key. Mail and EAN return at once if they were not edited; a refused text keeps its Tag at 1 and
// is checked again next time.
void TFolioAddressPanel::Prepare4Validate()
{
    cxBtnMailExit();
    btnEditEanExit();
    cbDeviceTypeChange();
}

// ---- Focus: the card reader and the leave steps ----------------------------------------------------

bool TFolioAddressPanel::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // On entry the reader is switched off before the control's own step; on leaving it comes back
    // on after that step. The event is then passed on, so the controls react to the focus as
    // usual.
    if (AEvent->type() == QEvent::FocusIn) {
        dbeEnter();
        if (AWatched == dbeCity)
            dbeCityEnter();
        else if (AWatched == dblcbPaymentType)
            dblcbPaymentTypeEnter();
    } else if (AEvent->type() == QEvent::FocusOut) {
        if (AWatched == dbeZipcode)
            dbeZipcodeExit();
        else if (AWatched == dbeCity)
            dbeCityExit();
        else if (AWatched == cxBtnMail)
            cxBtnMailExit();
        else if (AWatched == btnEditEan)
            btnEditEanExit();
        else if (AWatched == dblcbPaymentType)
            dblcbPaymentTypeExit();
        dbeExit();
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

void TFolioAddressPanel::dbeEnter()
{
    // A card swipe arrives as keys: typed into an edit it would become its text.
    if (CardReadersInUse && CardReadersInUse())
        TKeyboardReader::Instance()->SetEnabled(false, QStringLiteral("TMDIfolio.dbeEnter"));
}

// The counterpart of dbeEnter under the same condition. Without the CardReadersInUse hook, or when
// it says no, the reader is left untouched in both.
void TFolioAddressPanel::dbeExit()
{
    if (CardReadersInUse && CardReadersInUse())
        TKeyboardReader::Instance()->SetEnabled(true, QStringLiteral("TMDIfolio.dbeExit"));
}

void TFolioAddressPanel::dbeZipcodeExit()
{
    const QString zip = dbeZipcode->text();
    // Looks up the city only for a changed, non-empty zip code on a row in edit or insert state,
    // so passing through the edit does not overwrite a city.
    if (!FCountryZipCodeChanged || zip.isEmpty() || !AddressEditing())
        return;
    // Cleared before the lookup, so an unknown zip code is reported once and not again on each
    // leave until the user edits zip code or country.
    FCountryZipCodeChanged = false;
    TZipCodeFX& zipCodes = TZipCodeFX::Shared();
    const int country = dblcbCountry->currentData().toInt();
    QString city = NoCityFound();
    // Both keys are needed, because two countries can use the same zip code for different cities.
    const bool found = zipCodes.Locate(QStringLiteral("ZipCode;CountryNumber"), {zip, country});
    if (found)
        city = zipCodes.FieldByName(QStringLiteral("CityName")).toString();
    // setText does not raise textEdited, so the row needs its own write below, and FCityChanged
    // stays as it was.
    dbeCity->setText(city);
    // The placeholder is a hint for the user, never a city of the address.
    WriteField(QStringLiteral("CITY"), found ? city : QString());
    // With the city known, the focus skips that edit and goes on to the EAN. An unknown zip code
    // leaves the normal order, so the user can reach the city and type it.
    if (found && isVisible())
        btnEditEan->setFocus();
}

// Removes the placeholder so that typing starts in an empty edit instead of being appended to the
// hint.
void TFolioAddressPanel::dbeCityEnter()
{
    if (dbeCity->text() == NoCityFound())
        dbeCity->clear();
}

void TFolioAddressPanel::dbeCityExit()
{
    // The reverse lookup fills a gap only: a zip code already there is never replaced, and a city
    // that wasn't typed starts no search.
    if (dbeZipcode->text().isEmpty() && FCityChanged) {
        TZipCodeFX& zipCodes = TZipCodeFX::Shared();
        if (zipCodes.Locate(QStringLiteral("CityName;CountryNumber"),
                            {dbeCity->text(), dblcbCountry->currentData().toInt()})) {
            const QString zip = zipCodes.FieldByName(QStringLiteral("ZipCode")).toString();
            dbeZipcode->setText(zip);
            // Written explicitly for the same reason as the city in dbeZipcodeExit. The zip code
            // flag stays unset, so this value doesn't trigger a lookup back to the city.
            WriteField(QStringLiteral("ZIPCODE"), zip);
        }
    }
    // Cleared even when nothing was found, so the search runs again only after another edit of the
    // city.
    FCityChanged = false;
}

bool TFolioAddressPanel::cxBtnMailExit()
{
    // Text the user hasn't touched needs no check and counts as valid.
    if (cxBtnMail->property("Tag").toInt() == 0)
        return true;
    const QString text = cxBtnMail->text().trimmed();
    // The address is the linked customer's, if any: another customer holding it is
    // a duplicate; an address of no customer has none.
    const TRowSet* row = AddressRow();
    const int customer = row && row->Active() ? row->FieldByName(QStringLiteral("LINK")).toInt() : 0;
    bool refocus = false;
    // A failed check stops the user only if it also asks for the focus back; otherwise the text is
    // accepted like a valid one. -1 stands for an address without a customer.
    if (!TMailAddressCheck::ValidateMailAddress(text, customer > 0 ? customer : -1, refocus) && refocus) {
        if (isVisible())
            cxBtnMail->setFocus();
        // Tag stays 1 here, so the text survives refreshes and is checked again on the next leave.
        return false;
    }
    // From here the text counts as accepted: refreshes may replace it again, and the row gets the
    // trimmed form in place of the one written while typing.
    cxBtnMail->setProperty("Tag", 0);
    WriteField(QStringLiteral("EMAIL"), text);
    // The typed address is also the folio's current kind of the address's mails,
    // typed here and so the address's own from now on.
    if (TFolioXX* controller = Controller(); controller && !FReading) {
        // The new text has to be in the mail list before the updates are finalized.
        TAddressMailListFX& mails = controller->AddressML().AddressMail();
        mails.UpdateMailText(text);
        mails.FinalizeMailUpdates();
    }
    return true;
}

bool TFolioAddressPanel::btnEditEanExit()
{
    if (btnEditEan->property("Tag").toInt() == 0)
        return true;
    const QString text = btnEditEan->text().trimmed();
    const int low = THotelSetupTX::GetEInvoiceIdMinLength();
    const int high = THotelSetupTX::GetEInvoiceIdMaxLength();
    // An empty text is valid and clears the field. Anything else must pass with the length limits
    // from the hotel setup, and the message names the same two limits.
    if (!text.isEmpty() && !TString::ValidEANNumber(text, low, high)) {
        Message(tr("Invalid Range\r\nValid values hold between %1 and %2 ciphers").arg(low).arg(high),
                QMessageBox::Critical);
        if (isVisible())
            btnEditEan->setFocus();
        // As with the mail, Tag remains 1 after a refusal, so the next leave or Prepare4Validate
        // checks again.
        return false;
    }
    btnEditEan->setProperty("Tag", 0);
    WriteField(QStringLiteral("CompanyForm"), text);
    return true;
}

void TFolioAddressPanel::cbAttentionPropertiesChange()
{
    TFolioXX* controller = Controller();
    TRowSet* row = AddressRow();
    if (!controller || !row)
        return;
    // A read-only address takes no attention name, so the box is emptied. The blocker is needed
    // because clear() changes the text and would call this method again.
    if (row->ReadOnly) {
        const QSignalBlocker blocker(cbAttention);
        cbAttention->clear();
        return;
    }
    cbAttention->setToolTip(cbAttention->currentText());
    // Until FillAttention has filled the box for an address, a change of its text isn't a choice
    // of the user's and must not be stored.
    if (FAttentionAddress <= 0)
        return;
    const QString name = cbAttention->currentText();
    // A name from the list brings its customer number along; free text isn't found and is passed
    // with number 0, as a name without a person.
    const int index = cbAttention->findText(name);
    const int id = index >= 0 ? cbAttention->itemData(index).toInt() : 0;
    const int previous = row->FieldByName(QStringLiteral("ContactpersonCustomerNumber")).toInt();
    // A refresh follows only if the attention was really updated. It finds FAttentionAddress
    // unchanged for the same address, so FillAttention leaves the box alone and the two methods
    // don't call each other in a circle.
    if (controller->AddressML().UpdateAttention(name, id, previous))
        UpdateFolioInfo();
}

bool TFolioAddressPanel::dblcbPaymentTypeEnter()
{
    TRowSet* row = AddressRow();
    if (!row)
        return true;
    const int ware = row->FieldByName(QStringLiteral("PaymentTypeWareNumber")).toInt();
    // Both conditions must hold: a user without the read-write right is stopped only when the
    // address currently has a no-credit payment, and may still change other payment types.
    if (TFolioMX::TillAccess(kPaymentTypeFunction) != alReadWrite && TWareFX::GetPaymentType(ware) == ptNoCredit) {
        // Disabled before the message appears, so the box can't be changed after it is closed.
        // UpdateEditingLock decides its state anew later.
        dblcbPaymentType->setEnabled(false);
        Message(tr("Current user have restricted access rights to perform chosen function"), QMessageBox::Information);
        return false;
    }
    return true;
}

void TFolioAddressPanel::dblcbPaymentTypeExit()
{
    // Takes back the disabling done in dblcbPaymentTypeEnter, so the box is open again where folio
    // type and address allow it, and the right is tested on the next entry.
    UpdateEditingLock(true);
}

// Decides where the payment type comes from: the reservation for room and hall folios, the address
// row for the rest. Reading, writing and locking of the box all rely on this one answer.
bool TFolioAddressPanel::ReservationPayment() const
{
    TFolioXX* controller = Controller();
    if (!controller)
        return false;
    const TFolioType type = controller->FolioMX().FolioType();
    return type == ftRoom || type == ftHall;
}

void TFolioAddressPanel::cbDeviceTypeChange()
{
    TFolioXX* controller = Controller();
    // Index -1 means the folio has no output devices or none is selected, so its current one
    // stays. Prepare4Validate may well call this in that state.
    if (!controller || cbDeviceType->currentIndex() < 0)
        return;
    controller->FolioMX().SetOutputDeviceFolio(static_cast<TOutputDevice>(cbDeviceType->currentData().toInt()));
}

// The button is shown only where a masker exists; the test also covers a click sent by code.
void TFolioAddressPanel::ProtectAddressButtonClick()
{
    if (FCharMasker)
        TMaskQuickSettings::ButtonClick(ProtectAddressButton, false, FCharMasker);
}

} // namespace vendrix
