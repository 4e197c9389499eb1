/*
 * Keeps the deposits in an in-memory row set, each with a stored amount, a shown amount in the
 * chosen currency and the previous values of both. AddRow fills the rows, SetCurrency converts the
 * shown amounts, and the first show runs FormShow, which corrects the rounding and may switch to
 * the previous values. The grid edits the shown amount and the date text; SaveButtonClick turns
 * the shown amounts back into stored ones, and SaveResult then checks the dates. Methods that
 * write rows first lift the grid's field locks with SetGridEditing(false) and set them again at
 * the end.
 */
#include "folio/screens/OverrideDepositDialog.h"

#include "core/Dialog.h"
#include "customers/geography/CountryFX.h"
#include "data/sets/RowSetModel.h"
#include "schema/defs/CountriesDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// The field names are also what a reader of GetDataSet uses, so a changed name has to change there
// as well.
const QString kNote = QStringLiteral("Note");
const QString kOldAmount = QStringLiteral("OldAmount");
const QString kAmount = QStringLiteral("Amount");
const QString kShowAmount = QStringLiteral("ShowAmount");
const QString kOldShowAmount = QStringLiteral("OldShowAmount");
const QString kOldDate = QStringLiteral("OldDate");
const QString kNewDate = QStringLiteral("NewDate");
const QString kDate = QStringLiteral("Date");
const QString kRuleNumber = QStringLiteral("RuleNumber");
const QString kCurrency = QStringLiteral("Currency");

TCurrency Money(const QVariant& AValue)
{
    // A value that cannot be read as money, such as null, counts as 0.
    return TCurrency::VarToCurrencyDef(AValue, {});
}

QVariant Value(const TCurrency& AValue)
{
    // Wrapped as TCurrency, so that the grid model can recognise money by its type.
    return QVariant::fromValue(AValue);
}

// The amount in a currency of the product (units of it per 100 of the base
// currency), and back.
TCurrency ToShown(const TCurrency& AAmount, const TCurrency& AProduct)
{
    // With a product of 800, 1000 becomes 1000 * 100 / 800 = 125. The product must not be 0;
    // callers test it first.
    return AAmount.Mul(TDecimal(100)).Div(TDecimal::FromParts(AProduct.Units(), 4));
}

TCurrency FromShown(const TCurrency& AShown, const TCurrency& AProduct)
{
    // The reverse of ToShown: 125 at a product of 800 is 125 * 800 / 100 = 1000.
    return AShown.Mul(TDecimal::FromParts(AProduct.Units(), 4)).Div(TDecimal(100));
}

// The grid's view of the rows: money as text with the deposit decimals, typed
// numbers back as money.
class TDepositGridModel : public QIdentityProxyModel {
public:
    // ADecimals is kept as a reference to the dialog's field, so the model must not be used after
    // the dialog is gone.
    TDepositGridModel(const int& ADecimals, QObject* AParent) : QIdentityProxyModel(AParent), FDecimals(ADecimals) {}
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QVariant value = QIdentityProxyModel::data(AIndex, ARole);
        if (value.metaType() != QMetaType::fromType<TCurrency>())
            return value;
        const double amount = value.value<TCurrency>().ToDouble();
        // Display gets localized text; the other roles get a plain double, so an editor works on a
        // number.
        return ARole == Qt::DisplayRole ? QVariant(QLocale().toString(amount, 'f', FDecimals)) : QVariant(amount);
    }
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override
    {
        const QVariant current = QIdentityProxyModel::data(AIndex, Qt::EditRole);
        // The column test covers a cell with no money in it yet, whose current value would not
        // have the TCurrency type.
        if (current.metaType() == QMetaType::fromType<TCurrency>() || AIndex.column() == FAmountColumn) {
            bool ok = false;
            const double amount = AValue.toDouble(&ok);
            // Input that is not a number is refused and the old amount stays.
            if (!ok)
                return false;
            return QIdentityProxyModel::setData(AIndex, QVariant::fromValue(TCurrency::FromDouble(amount)), ARole);
        }
        return QIdentityProxyModel::setData(AIndex, AValue, ARole);
    }
    int FAmountColumn = -1;

private:
    const int& FDecimals;
};

int HotelOfLogin()
{
    TLoginSMX* login = GetLoginSMX();
    // 0 stands for no hotel when nobody is signed in.
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}
} // namespace

TOverrideDepositDialogForm::TOverrideDepositDialogForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("OverrideDepositDialogForm"));
    setWindowFlag(Qt::Dialog);
    // A negative setting counts as 0 decimals. The value is read once here and governs rounding,
    // the grid and the footer alike.
    FDecimals = qMax(0, THotelSetupTX::SettingInt(hsNumberOfDecimalsInDeposit, HotelOfLogin()));
    const auto money = [](const QString& name, bool visible, const QString& label) {
        TFieldDef f{name, ftBCD};
        f.Currency = true;
        f.Visible = visible;
        f.DisplayLabel = label;
        return f;
    };
    const auto hidden = [](const QString& name, TFieldType type, int size = 0) {
        TFieldDef f{name, type, size};
        f.Visible = false;
        return f;
    };
    // The size matches the 20 characters AddRow cuts the note to.
    TFieldDef note{kNote, ftString, 20};
    note.DisplayLabel = tr("Note");
    TFieldDef date{kDate, ftString, 20};
    date.DisplayLabel = tr("Date");
    TFieldDef currency{kCurrency, ftString, 5};
    currency.DisplayLabel = tr("Curr.");
    // The grid shows and edits the amount in the reservation's currency
    // (ShowAmount, beside its currency code); Amount is what is stored.
    FRows.SetFields({note, hidden(kOldAmount, ftBCD), hidden(kAmount, ftBCD), money(kShowAmount, true, tr("Amount")),
                     hidden(kOldShowAmount, ftBCD), hidden(kOldDate, ftDateTime), hidden(kNewDate, ftDateTime), date,
                     hidden(kRuleNumber, ftInteger), currency});
    // Only fields made by the money helper carry the Currency flag, so only ShowAmount gets the
    // precision here.
    for (int i = 0; i < FRows.FieldCount(); ++i)
        if (FRows.FieldDefs(i).Currency)
            FRows.FieldDefs(i).Precision = FDecimals;
    // Both start equal; changeEvent compares them to see whether a caller has set a title of its
    // own.
    Title = FOwnTitle = tr("Override deposit");
    setWindowTitle(Title);

    FOrginal = new QToolButton(this);
    FOrginal->setObjectName(QStringLiteral("sbOrginal"));
    FOrginal->setText(tr("Orginal"));
    FOrginal->setCheckable(true);
    // Connected to clicked, which setChecked does not emit; code that checks the button must call
    // sbOrginalClick itself.
    connect(FOrginal, &QToolButton::clicked, this, [this] { sbOrginalClick(); });
    FSave = new QPushButton(tr("Save/Close"), this);
    FSave->setObjectName(QStringLiteral("SaveButton"));
    FSave->setToolTip(tr("Save reservation and close form"));
    connect(FSave, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    FCancel = new QPushButton(tr("Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelButton"));
    connect(FCancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    FModel = std::make_unique<TRowSetModel>(&FRows);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid1"));
    auto* shown = new TDepositGridModel(FDecimals, this);
    shown->setSourceModel(FModel.get());
    // The proxy needs the model's column, which is looked up from the field index because the two
    // numberings need not agree.
    shown->FAmountColumn = FModel->ColumnOfField(FRows.FieldIndex(kShowAmount));
    FGrid->setModel(shown);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->verticalHeader()->hide();
    FFooter = new QLabel(this);
    FFooter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An edit in the grid changes the sum, so the footer follows each change of the data.
    connect(FModel.get(), &QAbstractItemModel::dataChanged, this, [this] { UpdateFooter(); });

    auto* top = new QHBoxLayout;
    top->addWidget(FOrginal);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(FSave);
    bottom->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid);
    layout->addWidget(FFooter);
    layout->addLayout(bottom);
    resize(460, 300);
    ApplyModuleColors();
    // Comes last, as the locks depend on the fields and on the state of the button.
    SetGridEditing(true);
}

TOverrideDepositDialogForm::~TOverrideDepositDialogForm() = default;

void TOverrideDepositDialogForm::SetGridEditing(bool AOn)
{
    // The grid may edit only the amount and the date, and those only while the
    // current values are shown; the dialog itself writes every field.
    const bool down = FOrginal && FOrginal->isChecked();
    // With AOn false every field is writable. The pairs do not nest: a method that calls another
    // one which locks at its end must finish its own writes first, as SetCurrency does before
    // ShowInCurrency.
    for (int i = 0; i < FRows.FieldCount(); ++i) {
        const QString& name = FRows.FieldDefs(i).Name;
        const bool editable = (name == kShowAmount || name == kDate) && !down;
        FRows.FieldDefs(i).ReadOnly = AOn && !editable;
    }
}

TCurrency TOverrideDepositDialogForm::Rounded(const TCurrency& AValue) const
{
    return AValue.Round(FDecimals);
}

QString TOverrideDepositDialogForm::DateFormat()
{
    // The locale's short date with the whole year: a two-digit year would read
    // back in the wrong century.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString TOverrideDepositDialogForm::DateText(const QDateTime& AValue) const
{
    // A missing date gives an empty text rather than a formatted invalid one.
    return AValue.isValid() ? QLocale().toString(AValue.date(), DateFormat()) : QString();
}

void TOverrideDepositDialogForm::AddRow(int ARuleNumber, const QString& ANote, const TCurrency& AAmount,
                                        const QDateTime& ADate)
{
    // Passes a zero old amount and an invalid old date; FormShow takes a zero old amount as no
    // previous deposit.
    AddRow(ARuleNumber, ANote, AAmount, ADate, TCurrency(), QDateTime());
}

void TOverrideDepositDialogForm::AddRow(int ARuleNumber, const QString& ANote, const TCurrency& AAmount,
                                        const QDateTime& ADate, const TCurrency& AOldAmount, const QDateTime& AOldDate)
{
    SetGridEditing(false);
    const TCurrency amount = Rounded(AAmount);
    FRows.Append();
    FRows.SetFieldByName(kRuleNumber, ARuleNumber);
    FRows.SetFieldByName(kNote, ANote.left(20));
    FRows.SetFieldByName(kAmount, Value(amount));
    // The shown amount starts unconverted. SetCurrency converts the rows present when it is
    // called, so it belongs after the rows are added.
    FRows.SetFieldByName(kShowAmount, Value(amount));
    FRows.SetFieldByName(kOldAmount, Value(Rounded(AOldAmount)));
    FRows.SetFieldByName(kOldShowAmount, Value(Rounded(AOldAmount)));
    // NewDate keeps the date as it was given; an edit by the user changes only the Date text.
    FRows.SetFieldByName(kNewDate, ADate);
    FRows.SetFieldByName(kOldDate, AOldDate.isValid() ? QVariant(AOldDate) : QVariant());
    FRows.SetFieldByName(kDate, DateText(ADate));
    FRows.SetFieldByName(kCurrency, FCurrencyCode);
    FRows.Post();
    // One total takes the amount as given and the other the rounded one; FormShow works out the
    // rounding excess from their difference.
    FTotal += AAmount;
    FRoundedTotal += amount;
    FModel->Reload();
    UpdateFooter();
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::SetShowCancelButton(bool AValue)
{
    // Only FormShow reads this, so it has to be set before the dialog is first shown.
    FShowCancelButton = AValue;
}

TCurrency TOverrideDepositDialogForm::CurrencyProduct() const
{
    // No country means product 0, which callers treat as no conversion.
    if (FCountryNumber <= 0)
        return {};
    TCountryFX country;
    country.Properties().SetCountryNumber(FCountryNumber);
    country.Open();
    return country.IsEmpty() ? TCurrency() : country.GetAsCurrency(TCountriesDef::CurrencyProduct());
}

void TOverrideDepositDialogForm::SetCurrency(int AValue)
{
    SetGridEditing(false);
    FCountryNumber = AValue;
    // An empty code also makes UpdateFooter hide the currency column.
    FCurrencyCode = FCountryNumber > 0 ? TCountryFX::CurrencyCode(FCountryNumber).trimmed() : QString();
    for (FRows.First(); !FRows.Eof(); FRows.Next()) {
        FRows.Edit();
        FRows.SetFieldByName(kCurrency, FCurrencyCode);
        FRows.Post();
    }
    // Recomputes the shown amounts from the stored ones, so an amount typed in the grid but not
    // yet saved is overwritten.
    ShowInCurrency();
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::ShowInCurrency()
{
    SetGridEditing(false);
    // Without a product the amounts stay as they are: a country without one has
    // no rate, not a rate of 0.
    const TCurrency product = CurrencyProduct();
    // Rounds the converted amount to the deposit decimals. SaveButtonClick repeats this same
    // formula to detect edits, so the two must stay alike.
    const auto shown = [&](const TCurrency& amount) {
        return product > TCurrency() ? Rounded(ToShown(amount, product)) : amount;
    };
    for (FRows.First(); !FRows.Eof(); FRows.Next()) {
        FRows.Edit();
        FRows.SetFieldByName(kShowAmount, Value(shown(Money(FRows.FieldByName(kAmount)))));
        FRows.SetFieldByName(kOldShowAmount, Value(shown(Money(FRows.FieldByName(kOldAmount)))));
        FRows.Post();
    }
    FRows.First();
    FModel->Reload();
    UpdateFooter();
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Showing the dialog again after a hide must not run the opening steps a second time.
    if (!FShownOnce) {
        FShownOnce = true;
        FormShow();
    }
}

void TOverrideDepositDialogForm::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() != QEvent::LanguageChange)
        return;
    // A title the caller gave stays as it was given.
    if (Title == FOwnTitle)
        Title = FOwnTitle = tr("Override deposit");
    ShowTitle();
}

void TOverrideDepositDialogForm::ShowTitle()
{
    // The suffix depends on the button, so this has to run after its checked state changes.
    setWindowTitle(FOrginal->isChecked() ? Title + tr(" (Orginal)") : Title);
}

void TOverrideDepositDialogForm::FormShow()
{
    SetGridEditing(false);
    // Rounding every deposit up can ask for more than the rules did in all; the
    // whole units of the excess come off the first deposit.
    const TCurrency excess = FRoundedTotal - FTotal;
    // Integer division drops the fraction. With 0 decimals, four deposits of 10.75 become 11 each:
    // 44 against 43, so 1 comes off and the first is 10. An excess of 0.75 gives 0 and changes
    // nothing; a negative excess of a whole unit or more is added to the first row.
    const TCurrency whole = TCurrency::FromInt(excess.Units() / TCurrency::Scale);
    if (whole != TCurrency() && !FRows.IsEmpty()) {
        FRows.First();
        FRows.Edit();
        // Only the new amount: the previous ones were stored as they were, and a
        // deposit without one must not seem to have had one.
        FRows.SetFieldByName(kAmount, Value(Money(FRows.FieldByName(kAmount)) - whole));
        FRows.Post();
        // Keeps the totals in step, so another call finds no whole unit left to take off.
        FRoundedTotal -= whole;
        // Has to come before the switch to the previous values below, because it rewrites
        // ShowAmount from the new amounts.
        ShowInCurrency();
    }
    ShowTitle();
    FCancel->setVisible(FShowCancelButton);
    // One row with a nonzero previous amount is enough to offer the button.
    bool previous = false;
    for (FRows.First(); !FRows.Eof(); FRows.Next())
        previous = previous || Money(FRows.FieldByName(kOldShowAmount)) != TCurrency();
    FRows.First();
    const bool offered = OverrideForm && !FRows.IsEmpty() && previous;
    FOrginal->setVisible(offered);
    if (ShowOrginalDeposits && offered && !FOrginal->isChecked()) {
        FOrginal->setChecked(true);
        sbOrginalClick();
    }
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::sbOrginalClick()
{
    SetGridEditing(false);
    const bool down = FOrginal->isChecked();
    if (down) {
        // The shown values are set aside by row position, so the order of the rows must not change
        // while the previous ones are on screen.
        FCurrent.clear();
        for (FRows.First(); !FRows.Eof(); FRows.Next()) {
            FCurrent.emplace_back(Money(FRows.FieldByName(kShowAmount)), FRows.FieldByName(kDate).toString());
            FRows.Edit();
            FRows.SetFieldByName(kShowAmount, FRows.FieldByName(kOldShowAmount));
            FRows.SetFieldByName(kDate, DateText(FRows.FieldByName(kOldDate).toDateTime()));
            FRows.Post();
        }
    } else {
        size_t row = 0;
        // Stops at the shorter of the two, so a row without a saved entry keeps what it shows.
        for (FRows.First(); !FRows.Eof() && row < FCurrent.size(); FRows.Next(), ++row) {
            FRows.Edit();
            FRows.SetFieldByName(kShowAmount, Value(FCurrent[row].first));
            FRows.SetFieldByName(kDate, FCurrent[row].second);
            FRows.Post();
        }
        FCurrent.clear();
    }
    FRows.First();
    ShowTitle();
    FModel->Reload();
    UpdateFooter();
    // Reads the button's new state: the amount and date are locked while the previous values show,
    // and open again afterwards.
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::SaveButtonClick()
{
    SetGridEditing(false);
    FSaved = true;
    // The grid hands over the value being edited.
    FSave->setFocus();
    if (FGrid->currentIndex().isValid())
        FGrid->closePersistentEditor(FGrid->currentIndex());
    const bool down = FOrginal->isChecked();
    const TCurrency product = CurrencyProduct();
    for (FRows.First(); !FRows.Eof(); FRows.Next()) {
        // Saving while the previous values show starts from the old amount, so Amount is
        // overwritten with the previous deposit.
        const TCurrency stored = Money(FRows.FieldByName(down ? kOldAmount : kAmount));
        const TCurrency shown = Money(FRows.FieldByName(kShowAmount));
        // With a product of 750, a stored 100 shows as 13.33, which would convert back to 99.975.
        // Since 13.33 equals the value computed here, the row keeps 100; an amount edited to 20
        // becomes 20 * 750 / 100 = 150.
        const TCurrency unchanged = product > TCurrency() ? Rounded(ToShown(stored, product)) : stored;
        // An amount left as shown goes back exactly as it came, with no loss from
        // the conversion there and back; an edited one is converted back.
        TCurrency amount = stored;
        if (shown != unchanged)
            amount = product > TCurrency() ? FromShown(shown, product) : shown;
        FRows.Edit();
        FRows.SetFieldByName(kAmount, Value(Rounded(amount)));
        FRows.Post();
    }
    FRows.First();
    if (IsModal())
        SetModalResult(mrOk);
    else
        close();
    SetGridEditing(true);
}

void TOverrideDepositDialogForm::CancelButtonClick()
{
    // Clears an earlier save as well, so SaveResult is false after Cancel. The rows keep what was
    // typed.
    FSaved = false;
    if (IsModal())
        SetModalResult(mrCancel);
    else
        close();
}

bool TOverrideDepositDialogForm::SaveResult() const
{
    if (!FSaved)
        return false;
    // The check has to move the row cursor, so constness is cast away and the position is put back
    // afterwards.
    TRowSet& rows = const_cast<TRowSet&>(FRows);
    const int at = rows.RecNo();
    // Stays true when there are no rows; otherwise the loop stops at the first date that does not
    // read back. DateFormat must be the format DateText wrote with.
    bool valid = true;
    for (rows.First(); !rows.Eof() && valid; rows.Next())
        valid = QLocale().toDate(rows.FieldByName(kDate).toString().trimmed(), DateFormat()).isValid();
    if (at >= 0)
        rows.SetRecNo(at);
    return valid;
}

QString TOverrideDepositDialogForm::SummaryText() const
{
    TCurrency sum;
    TRowSet& rows = const_cast<TRowSet&>(FRows);
    // This also runs from dataChanged during a grid edit, so the current row must be restored. A
    // negative position means there is none to go back to.
    const int at = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next())
        sum += Money(rows.FieldByName(kShowAmount));
    if (at >= 0)
        rows.SetRecNo(at);
    // Sums what is on screen, so the footer follows the chosen currency and the previous values;
    // without rows it shows 0.
    return QLocale().toString(sum.ToDouble(), 'f', FDecimals);
}

void TOverrideDepositDialogForm::UpdateFooter()
{
    // Without a known currency the amounts are the hotel's own: no column for it.
    if (FGrid && FModel)
        FGrid->setColumnHidden(FModel->ColumnOfField(FRows.FieldIndex(kCurrency)), FCurrencyCode.isEmpty());
    if (FFooter)
        FFooter->setText(SummaryText());
}

} // namespace vendrix
