/*
 * Runs a keyboard-driven currency converter dialog. The country rates are read once into an entry
 * list, and both pickers, the flags and the calculation refer to a country by its index in that
 * list. Keypad buttons and keys both append to a hidden line edit, whose change signal turns the
 * text into the amount. A result is the amount times the source rate divided by the target rate,
 * for the rate kind now chosen. An event filter on the form and its child widgets handles keys
 * before the widgets do, and one active row decides which picker has the focus and whether the pad
 * is enabled.
 */
#include "customers/ui/ExChangeConverter.h"

#include "controls/ui/ComboBoxAutoComplete.h"
#include "controls/ui/RCADigital.h"
#include "core/Decimal.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "settings/HotelSetupTX.h"
#include "types/PaymentType.h"
#include "wares/WareFX.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vendrix {

// Kinds 1 and 2 pick the settlement and product rates; every other number falls back to the
// exchange rate. The same numbers index the pickers' text lists and are the tags of the three rate
// buttons, so they must change together.
TCurrency TExChange::Rate(int AKind) const
{
    switch (AKind) {
    case 1:
        return CurrencySettlement;
    case 2:
        return CurrencyProduct;
    default:
        return CurrencyExchange;
    }
}

namespace {

// Format 'g' with 15 digits drops trailing zeros, so a rate of 7.4500 reads "7.45", or "7,45"
// where the decimal separator is a comma. Only the separator is localized; no thousand separators
// are added.
QString RateText(TCurrency ARate)
{
    QString text = QString::number(ARate.ToDouble(), 'g', 15);
    return text.replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
}

// The amount with two decimals and thousand separators.
QString DisplayText(TCurrency AValue)
{
    return TString::FormatPrice(2, AValue);
}

// Rebuilds the value from its integer units with a scale of 4, so 7.45 goes over as 74500 units
// and no floating point enters the calculation.
TDecimal AsDecimal(TCurrency AValue)
{
    return TDecimal::FromParts(AValue.Units(), 4);
}

// A plain copy of one country record, so the list can be filtered and looked up without holding a
// position in the shared query.
struct TCountryRow {
    int Number = 0;
    QString Code;
    QString Name;
    QString CurrencyCode;
    TCurrency Exchange;
    TCurrency Settlement;
    TCurrency Product;
    bool EuroMember = false;
};

// Walks the shared country query from first to last and leaves its cursor at the end, so a caller
// must not count on the position it had before. Rates that can't be read as currency become zero,
// which Calculate later reports as a missing rate.
QList<TCountryRow> AllCountries()
{
    QList<TCountryRow> rows;
    TCountryFX& q = TCountryFX::Shared();
    for (q.First(); !q.Eof(); q.Next()) {
        TCountryRow r;
        r.Number = q.FieldByName(QStringLiteral("CountryNumber")).toInt();
        r.Code = q.FieldByName(QStringLiteral("CountryCode")).toString().trimmed();
        r.Name = q.FieldByName(QStringLiteral("CountryName")).toString().trimmed();
        r.CurrencyCode = q.FieldByName(QStringLiteral("CurrencyCode")).toString().trimmed();
        r.Exchange = TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("CurrencyExchange")), TCurrency());
        r.Settlement = TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("CurrencySettlement")), TCurrency());
        r.Product = TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("CurrencyProduct")), TCurrency());
        r.EuroMember = q.FieldByName(QStringLiteral("MemberOfEUMoney")).toBool();
        rows << r;
    }
    return rows;
}

} // namespace

// The order of the calls matters: BuildLists makes the entries and texts, BuildControls the
// widgets, and only then can FillPickers and the selections use both. The buffer is connected
// after that, and the last call checks the exchange button, fills the pickers again and calculates
// once.
TFormExchangeConverter::TFormExchangeConverter(QWidget* AParent) : QDialog(AParent), eBuffer(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FormExchangeConverter"));
    setWindowTitle(tr("Exchange Converter"));
    // The line edit is never shown; it only holds the typed digits and signals each change of
    // them.
    eBuffer->hide();
    BuildLists();
    BuildControls();
    FillPickers();
    // Without a match for the configured country the first entry is selected. If the list is
    // empty, the range check in SelectFrom and SelectTo makes these calls do nothing.
    SelectFrom(idxFrom >= 0 ? idxFrom : 0);
    SelectTo(idxTo >= 0 ? idxTo : 0);
    connect(eBuffer, &QLineEdit::textChanged, this, [this] { UpdateAmount(); });
    SetEnterType(ectAmount);
    FAmount = TCurrency();
    ShowResult();
    UpdateAmount();
    sbtnProcentClick(0);
}

TFormExchangeConverter::~TFormExchangeConverter() = default;

// Chooses which countries are offered, finds the default pair among them and prepares the picker
// texts for each rate kind. Countries flagged as euro members are left out on both ways of filling
// the list.
void TFormExchangeConverter::BuildLists()
{
    FromCountryCodeNumber = THotelSetupTX::SettingInt(hsCountryCode, 0);
    // The setting holds a country number, but the default target is looked up by that country's
    // currency code. Where several listed countries share the code, the first one listed becomes
    // the default.
    ToCountryCode = TCountryFX::CurrencyCode(THotelSetupTX::SettingInt(hsToCurrency, 0));
    const QList<TCountryRow> countries = AllCountries();
    QList<TCountryRow> kept;
    auto allCountries = [&] {
        for (const TCountryRow& c : countries)
            if (!c.EuroMember)
                kept << c;
    };
    const int offered = THotelSetupTX::SettingInt(hsVendrixPaymentOrCountries, 0);
    // With 0 the list follows the wares paid as currency, in the order of that query, and falls
    // back to all countries when none of them leads to a usable one. With 1 all countries are
    // offered. Another value leaves the list empty, so the code using the entries has to cope with
    // having none.
    if (offered == 0) {
        QHash<int, TCountryRow> byNumber;
        for (const TCountryRow& c : countries)
            byNumber.insert(c.Number, c);
        TWareFX wares;
        wares.SearchByPaymentTypes(TSetOfPaymentTypes{ptCurrency});
        wares.Open();
        for (; !wares.Eof(); wares.Next()) {
            // A ware whose country number is unknown is passed over. Two wares with the same
            // country give two entries, as nothing here removes duplicates.
            const auto it = byNumber.constFind(wares.FieldByName(QStringLiteral("CountryNumber")).toInt());
            if (it != byNumber.constEnd() && !it->EuroMember)
                kept << *it;
        }
        if (kept.isEmpty())
            allCountries();
    } else if (offered == 1) {
        allCountries();
    }
    for (const TCountryRow& c : kept) {
        // This index is the country's place in FEntries and in each text list alike, and the
        // pickers carry it as item data. Adding to one of them without the others would pair a
        // country with a wrong rate.
        const int i = int(FEntries.size());
        // The test for a negative index keeps the first match, so later entries with the same
        // number don't replace it.
        if (c.Number == FromCountryCodeNumber && idxFrom < 0)
            idxFrom = i;
        if (!ToCountryCode.isEmpty() && c.CurrencyCode == ToCountryCode && idxTo < 0)
            idxTo = i;
        auto entry = std::make_unique<TExChange>();
        entry->CountryNumber = c.Number;
        entry->CurrencyExchange = c.Exchange;
        entry->CurrencySettlement = c.Settlement;
        entry->CurrencyProduct = c.Product;
        entry->CurrencyCode = c.CurrencyCode;
        entry->CountryName = c.Name;
        entry->CountryCode = c.Code;
        entry->ItemIndex = i;
        // The rate is part of the text, hence one list for each kind. A currency SEK of Sweden at
        // 0.65 gives "SEK Sweden 0.65" in the code list and "Sweden SEK 0.65" in the name list;
        // the leading word is what a search by code or by name starts from.
        for (int kind = 0; kind < 3; ++kind) {
            const QString rate = RateText(entry->Rate(kind));
            CodeLists[kind] << c.CurrencyCode + QLatin1Char(' ') + c.Name + QLatin1Char(' ') + rate;
            NameLists[kind] << c.Name + QLatin1Char(' ') + c.CurrencyCode + QLatin1Char(' ') + rate;
        }
        FEntries.push_back(std::move(entry));
    }
    FAction = THotelSetupTX::SettingInt(hsExChangeSearchCodeOrName, 0) == 1 ? faName : faCode;
}

// Creates the widgets, connects them and finally puts the event filter on them. It reads FAction
// and the lists nowhere, but FillPickers needs the pickers and the two checkable menu actions made
// here.
void TFormExchangeConverter::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    Image500Euro = new QPushButton(tr("Exchange Converter"), this);
    Image500Euro->setObjectName(QStringLiteral("Image500Euro"));
    Image500Euro->setToolTip(tr("Click for Popup Menu"));
    Image500Euro->setFlat(true);
    layout->addWidget(Image500Euro);

    auto* rows = new QGridLayout;
    auto marker = [this](const char* name) {
        auto* label = new QLabel(QStringLiteral("\u25B6"), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedWidth(16);
        return label;
    };
    auto display = [this](const char* name) {
        auto* digits = new TRCADigital(this);
        digits->setObjectName(QString::fromLatin1(name));
        digits->SetDecimals(dTwo);
        digits->SetUseThousandSeparator(true);
        digits->SetFormatWidth(14);
        const QPixmap glyphs = TRCADigital::DefaultNumbers(28);
        digits->SetNumbers(glyphs);
        // The glyph picture is one strip of equal cells, so its width divided by the cell count is
        // the width of a digit. Cells 20 pixels wide give 14 * 20 + 8 = 288, room for the 14
        // places set as the format width.
        digits->setMinimumWidth(14 * glyphs.width() / TRCADigital::GlyphCells + 8);
        return digits;
    };
    auto picker = [this](const char* name) {
        auto* combo = new TvzqComboBoxAutoComplete(this);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setToolTip(tr("Alt+Down Arrow for dropdown"));
        combo->SetAutoDropDown(false);
        combo->setMinimumWidth(220);
        return combo;
    };
    auto flag = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedSize(32, 22);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    ImageAmount = marker("ImageAmount");
    ImageFromCurrency = marker("ImageFromCurrency");
    ImageToCurrency = marker("ImageToCurrency");
    ImageResult = marker("ImageResult");
    RCADigitalAmount = display("RCADigitalAmount");
    RCADigitalResult = display("RCADigitalResult");
    cbFromCurrency = picker("cbFromCurrency");
    cbToCurrency = picker("cbToCurrency");
    FlagFrom = flag("FlagFrom");
    FlagTo = flag("FlagTo");
    // The order of these pairs, of the markers below and of the enter types must agree, because
    // the row number plus one is stored as the enter type: row 0 is the amount (1) and row 3 the
    // result (4).
    const QList<QPair<QString, QWidget*>> captions = {{tr(" Amount"), RCADigitalAmount},
                                                      {tr(" From "), cbFromCurrency},
                                                      {tr(" To"), cbToCurrency},
                                                      {tr(" Result"), RCADigitalResult}};
    const QList<QLabel*> markers = {ImageAmount, ImageFromCurrency, ImageToCurrency, ImageResult};
    for (int row = 0; row < 4; ++row) {
        auto* caption = new QLabel(captions[row].first, this);
        // eventFilter reads this property to learn which row a click belongs to; a widget without
        // it never changes the active row.
        caption->setProperty("EnterType", row + 1);
        captions[row].second->setProperty("EnterType", row + 1);
        // A screen reader names the currency boxes by their captions.
        caption->setBuddy(captions[row].second);
        rows->addWidget(markers[row], row, 0);
        rows->addWidget(caption, row, 1);
        rows->addWidget(captions[row].second, row, 2);
        caption->installEventFilter(this);
    }
    FlagFrom->setProperty("EnterType", int(ectFromCurrency));
    FlagTo->setProperty("EnterType", int(ectToCurrency));
    rows->addWidget(FlagFrom, 1, 3);
    rows->addWidget(FlagTo, 2, 3);
    layout->addLayout(rows);

    auto* kinds = new QHBoxLayout;
    sbtnExchange = new QPushButton(tr("&Exchange"), this);
    sbtnSettlement = new QPushButton(tr("&Settlement"), this);
    sbtnProduct = new QPushButton(tr("&Product"), this);
    // The product kind stays out of reach while its button is hidden, since Alt+P also tests the
    // button's visibility.
    sbtnProduct->hide();
    int tag = 0;
    for (QPushButton* b : {sbtnExchange, sbtnSettlement, sbtnProduct}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The tag is captured by value, so each button keeps its own 0, 1 or 2 although the
        // counter goes on.
        connect(b, &QPushButton::clicked, this, [this, tag] { sbtnProcentClick(tag); });
        kinds->addWidget(b);
        ++tag;
    }
    layout->addLayout(kinds);

    auto* pad = new QGridLayout;
    pad->setObjectName(QStringLiteral("PanelButtons"));
    auto button = [this](const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setMinimumSize(56, 44);
        // A click on the pad must not take the focus, or it would leave the form or picker that
        // SetEnterType gave it to.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (int d = 0; d <= 9; ++d) {
        QPushButton* b = button(QString::number(d));
        b->setObjectName(QStringLiteral("sb%1").arg(d));
        connect(b, &QPushButton::clicked, this, [this, d] { NumberClick(d); });
        // The digits are appended in ascending order, so the list index equals the digit; the pad
        // layout below relies on it.
        DigitButtons << b;
    }
    sb00 = button(QStringLiteral("00"));
    sbDecSep = button(QString(TFormatSettings::Current().DecimalSeparator));
    sbback = button(QStringLiteral("<-"));
    sbClear = button(QStringLiteral("C"));
    sbResult = button(tr("&Result"));
    sbSign = button(QStringLiteral("+/-"));
    sbSign->setEnabled(false);
    sbCancel = button(tr("&Close"));
    connect(sb00, &QPushButton::clicked, this, [this] { sb00Click(); });
    connect(sbDecSep, &QPushButton::clicked, this, [this] { sbDecSepClick(); });
    connect(sbback, &QPushButton::clicked, this, [this] { sbbackClick(); });
    connect(sbClear, &QPushButton::clicked, this, [this] { sbClearClick(); });
    connect(sbResult, &QPushButton::clicked, this, [this] {
        SetEnterType(ectResult);
        Calculate();
    });
    connect(sbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Negative numbers stand for the keys that aren't digits: -1 is the double zero and -2 the
    // decimal separator.
    const int order[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, -1, -2}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const int d = order[r][c];
            pad->addWidget(d >= 0 ? DigitButtons[d] : d == -1 ? sb00 : sbDecSep, r, c);
        }
    pad->addWidget(sbback, 0, 3);
    pad->addWidget(sbClear, 1, 3);
    pad->addWidget(sbSign, 2, 3);
    pad->addWidget(sbResult, 3, 3);
    pad->addWidget(sbCancel, 4, 0, 1, 4);
    layout->addLayout(pad);

    PopupMenu = new QMenu(this);
    PopupMenu->addAction(tr("Default Countries"), this, [this] { pmDefaultCountrySetupClick(); });
    PopupMenu->addAction(tr("Swap Countries"), this, [this] { pmSwapCountriesClick(); });
    PopupMenu->addSeparator();
    PopupMenu->addAction(tr("Oanda Converter"), this, [this] { OpenConverter(hsExchangeConverterOandaURL); });
    PopupMenu->addAction(tr("Valutakurser DK"), this, [this] { OpenConverter(hsExchangeConverterValutakurserURL); });
    PopupMenu->addAction(tr("FX Top Converter"), this, [this] { OpenConverter(hsExchangeConverterFXTopURL); });
    PopupMenu->addSeparator();
    pmSortCode = PopupMenu->addAction(tr("Search by ISO code"), this, [this] { pmSortCodeOrNameClick(0); });
    pmSortName = PopupMenu->addAction(tr("Search by country"), this, [this] { pmSortCodeOrNameClick(1); });
    pmSortCode->setCheckable(true);
    pmSortName->setCheckable(true);
    PopupMenu->addSeparator();
    PopupMenu->addAction(tr("Save To currency"), this, [this] { pmSaveToCurrencyClick(); });
    connect(Image500Euro, &QPushButton::clicked, this,
            [this] { PopupMenu->popup(Image500Euro->mapToGlobal(QPoint(-5, -24))); });

    // Fires for a change made in the picker itself, as the code that fills or selects blocks the
    // signals. It only moves the selection; the result is worked out at the next Calculate.
    connect(cbFromCurrency, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SelectFrom(cbFromCurrency->itemData(index).toInt());
    });
    connect(cbToCurrency, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SelectTo(cbToCurrency->itemData(index).toInt());
    });
    // The form sees every key first (its key preview).
    installEventFilter(this);
    // The search is recursive, so it also reaches inner widgets such as a picker's own edit line.
    // A widget added after this loop would bypass the form's key handling.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// Rebuilds both pickers for the current search order and rate kind and puts the selected countries
// back. It has to run whenever FAction or FTag changes.
void TFormExchangeConverter::FillPickers()
{
    pmSortCode->setChecked(FAction == faCode);
    pmSortName->setChecked(FAction == faName);
    const QStringList& texts = FAction == faCode ? CodeLists[FTag] : NameLists[FTag];
    for (TvzqComboBoxAutoComplete* combo : {cbFromCurrency, cbToCurrency}) {
        // Clearing the box and adding its first item both change the current index. Without the
        // block those signals would overwrite the selected countries with the first entry.
        const QSignalBlocker block(combo);
        combo->clear();
        for (int i = 0; i < texts.size(); ++i)
            combo->addItem(texts[i], i);
    }
    const int from = FFromCurrencyItemIndex;
    const int to = FToCurrencyItemIndex;
    if (from >= 0)
        SelectFrom(from);
    if (to >= 0)
        SelectTo(to);
}

// The member index is what Calculate uses; the picker merely follows it. An index out of range is
// ignored and the former selection stays.
void TFormExchangeConverter::SelectFrom(int AItemIndex)
{
    if (AItemIndex < 0 || AItemIndex >= int(FEntries.size()))
        return;
    FFromCurrencyItemIndex = AItemIndex;
    const QSignalBlocker block(cbFromCurrency);
    // Looks the row up by its item data rather than taking the index as the row, so the selection
    // doesn't depend on the order of the rows in the box.
    cbFromCurrency->setCurrentIndex(cbFromCurrency->findData(AItemIndex));
    LoadFlag(FlagFrom, AItemIndex);
}

void TFormExchangeConverter::SelectTo(int AItemIndex)
{
    if (AItemIndex < 0 || AItemIndex >= int(FEntries.size()))
        return;
    FToCurrencyItemIndex = AItemIndex;
    const QSignalBlocker block(cbToCurrency);
    cbToCurrency->setCurrentIndex(cbToCurrency->findData(AItemIndex));
    LoadFlag(FlagTo, AItemIndex);
}

void TFormExchangeConverter::LoadFlag(QLabel* AFlag, int AItemIndex)
{
    const QString code = FEntries[AItemIndex]->CountryCode;
    const QString picture = QStringLiteral(":/flags/") + code + QStringLiteral(".png");
    if (!code.isEmpty() && QFile::exists(picture)) {
        AFlag->setPixmap(QPixmap(picture));
    } else {
        // No picture of the country's flag: its code.
        AFlag->setPixmap(QPixmap());
        AFlag->setText(code);
    }
}

// Makes one row active: moves the focus, shows that row's marker and enables the pad for the
// amount and result rows only.
void TFormExchangeConverter::SetEnterType(TExChangeEnterType AValue)
{
    FEnterType = AValue;
    switch (AValue) {
    case ectFromCurrency:
        cbFromCurrency->setFocus();
        break;
    case ectToCurrency:
        cbToCurrency->setFocus();
        break;
    default:
        // The form itself takes the focus, so that letters no longer reach a picker's completion.
        setFocus();
        break;
    }
    ImageAmount->setVisible(AValue == ectAmount);
    ImageFromCurrency->setVisible(AValue == ectFromCurrency);
    ImageToCurrency->setVisible(AValue == ectToCurrency);
    ImageResult->setVisible(AValue == ectResult);
    // Keep the rows in place while their markers come and go.
    for (QLabel* m : {ImageAmount, ImageFromCurrency, ImageToCurrency, ImageResult}) {
        QSizePolicy policy = m->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m->setSizePolicy(policy);
    }
    const bool typing = AValue == ectAmount || AValue == ectResult;
    for (QPushButton* b : DigitButtons)
        b->setEnabled(typing);
    for (QPushButton* b : {sb00, sbback, sbDecSep, sbClear})
        b->setEnabled(typing);
}

// ------------------------------------------------------------------ amount entry

QString TFormExchangeConverter::AmountText() const
{
    return DisplayText(FAmount);
}

QString TFormExchangeConverter::ResultText() const
{
    return DisplayText(FResult);
}

// Tests the new text as a whole before it is stored. Storing it triggers UpdateAmount through the
// buffer's signal, so FAmount is current when this returns.
bool TFormExchangeConverter::AppendDigits(const QString& ADigits)
{
    // The amount never grows beyond the largest amount.
    const QString text = eBuffer->text() + ADigits;
    // The default for unreadable text is one above the limit, so such text fails the same
    // comparison and is refused.
    if (TString::ToCurrDef(text, FMaxAmount + TCurrency::FromInt(1)) > FMaxAmount)
        return false;
    eBuffer->setText(text);
    return true;
}

// Digits after the separator are counted only when they were accepted, which keeps the count in
// step with the buffer. With a limit of 2, "1.25" takes no further digit, while "1.2" takes one
// more.
void TFormExchangeConverter::NumberClick(int ADigit)
{
    if (FAmount >= FMaxAmount)
        return;
    if (DotEntered && DecimalsEntered >= FMaxdecimals)
        return;
    if (AppendDigits(QString::number(ADigit)) && DotEntered)
        ++DecimalsEntered;
}

void TFormExchangeConverter::sb00Click()
{
    // After the decimal separator the zeros count as decimals like any digit.
    NumberClick(0);
    if (!DotEntered || DecimalsEntered < FMaxdecimals)
        NumberClick(0);
}

// A second separator is ignored. The one inserted is the configured separator, whichever of the
// comma and period keys was pressed.
void TFormExchangeConverter::sbDecSepClick()
{
    if (DotEntered)
        return;
    DotEntered = true;
    eBuffer->setText(eBuffer->text() + TFormatSettings::Current().DecimalSeparator);
}

// A trailing separator goes together with the digit before it. From "12.5" the first call leaves
// "12." with no decimals counted; the second drops the separator, clears DotEntered and then
// removes the 2, leaving "1".
void TFormExchangeConverter::sbbackClick()
{
    const QChar sep = TFormatSettings::Current().DecimalSeparator;
    QString text = eBuffer->text();
    if (text.contains(sep) && DecimalsEntered > 0)
        --DecimalsEntered;
    while (text.endsWith(sep)) {
        text.chop(1);
        DotEntered = false;
    }
    if (!text.isEmpty())
        text.chop(1);
    eBuffer->setText(text);
}

void TFormExchangeConverter::sbClearClick()
{
    eBuffer->clear();
    DotEntered = false;
    DecimalsEntered = 0;
    // Clearing an already empty buffer sends no change signal, so the amount is refreshed here in
    // any case.
    UpdateAmount();
    FResult = TCurrency();
    ShowResult();
}

void TFormExchangeConverter::UpdateAmount()
{
    const QString text = eBuffer->text();
    // Empty or unreadable text counts as zero, so a half-typed entry never keeps an old amount.
    FAmount = text.isEmpty() ? TCurrency() : TString::ToCurrDef(text, TCurrency()).Round(4);
    RCADigitalAmount->SetFloatValue(FAmount.ToDouble());
}

void TFormExchangeConverter::ShowResult()
{
    RCADigitalResult->SetFloatValue(FResult.ToDouble());
}

// ------------------------------------------------------------------ calculation

void TFormExchangeConverter::Calculate()
{
    // With no country on one side there is no entry to read, and the shown result stays as it was.
    if (FFromCurrencyItemIndex < 0 || FToCurrencyItemIndex < 0)
        return;
    const TExChange& from = *FEntries[FFromCurrencyItemIndex];
    const TExChange& to = *FEntries[FToCurrencyItemIndex];
    FromAmount = from.Rate(FTag);
    ToAmount = to.Rate(FTag);
    QString missing;
    FResult = TCurrency();
    // A zero target rate is caught before the division. If both rates are zero, only the target
    // country is named.
    if (ToAmount == TCurrency()) {
        missing = to.CountryName;
    } else {
        try {
            // Both rates must be quoted for the same number of units. An amount of 100 from a rate
            // of 7.45 to a rate of 1.49 is 100 * 7.45 = 745, then 745 / 1.49 = 500.
            FResult = FAmount.Mul(AsDecimal(FromAmount), rmHalfEven).Div(AsDecimal(ToAmount), rmHalfEven);
        } catch (const Exception&) {
            FResult = TCurrency(); // beyond the largest amount
        }
        if (FromAmount == TCurrency())
            missing = from.CountryName;
    }
    // The result is shown before the warning, so the display already reads zero while the message
    // is open.
    ShowResult();
    if (!missing.isNull())
        Warn(missing);
}

void TFormExchangeConverter::Warn(const QString& ACountryName)
{
    TDialog::MessageDLGCenter(this, tr("Exchange rate is zero for ") + ACountryName, mtWarning, TMsgDlgButtons{mbOK});
}

void TFormExchangeConverter::sbtnProcentClick(int ATag)
{
    // The tag indexes three-element arrays here and in FillPickers, so it is clamped to 0..2
    // first.
    FTag = qBound(0, ATag, 2);
    QPushButton* kinds[] = {sbtnExchange, sbtnSettlement, sbtnProduct};
    // The keyboard shortcuts call this without a click, so the button has to be checked by hand.
    // The pickers are then refilled, because their texts contain the rates of the chosen kind.
    kinds[FTag]->setChecked(true);
    FillPickers();
    Calculate();
}

void TFormExchangeConverter::pmDefaultCountrySetupClick()
{
    SelectFrom(idxFrom >= 0 ? idxFrom : 0);
    SelectTo(idxTo >= 0 ? idxTo : 0);
    Calculate();
}

void TFormExchangeConverter::pmSwapCountriesClick()
{
    // SelectFrom overwrites the source index, so it is kept for the second half of the swap.
    const int from = FFromCurrencyItemIndex;
    SelectFrom(FToCurrencyItemIndex);
    SelectTo(from);
    Calculate();
}

// Only the texts and their order of words change; the selected countries and rates stay, so
// nothing is calculated again.
void TFormExchangeConverter::pmSortCodeOrNameClick(int ATag)
{
    FAction = ATag == 1 ? faName : faCode;
    FillPickers();
}

void TFormExchangeConverter::pmSaveToCurrencyClick()
{
    if (FToCurrencyItemIndex < 0)
        return;
    const TExChange& to = *FEntries[FToCurrencyItemIndex];
    // Stores the country number, which BuildLists reads back when a converter is next created. The
    // default pair of the open dialog is not changed.
    THotelSetupTX::SetSetting(hsToCurrency, QString::number(to.CountryNumber), 0,
                              QStringLiteral("Default 2nd.Currency Code (To Currency)"),
                              to.CurrencyCode + QStringLiteral("  ") + to.CountryName);
}

void TFormExchangeConverter::OpenConverter(int ASetting)
{
    // Only web pages: the address is a setting, never a file or a program.
    const QUrl url(THotelSetupTX::Setting(static_cast<TSetting>(ASetting), 0).trimmed());
    // QUrl gives the scheme in lower case, so an address typed with capitals passes too. An empty
    // setting has no scheme and opens nothing.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

// ------------------------------------------------------------------ keyboard and mouse

void TFormExchangeConverter::MoveEnterType(int AStep)
{
    // The four rows form a ring: a step down from the result lands on the amount, and a step up
    // from the amount on the result. This needs the enter types to be consecutive numbers.
    int next = int(FEnterType) + AStep;
    if (next > int(ectResult))
        next = ectAmount;
    if (next < int(ectAmount))
        next = ectResult;
    SetEnterType(TExChangeEnterType(next));
}

// Replaces Qt's focus chain by the ring of rows. Returning true tells Qt that the move is done, so
// it doesn't look for another widget.
bool TFormExchangeConverter::focusNextPrevChild(bool ANext)
{
    MoveEnterType(ANext ? 1 : -1);
    return true;
}

void TFormExchangeConverter::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(AEvent);
        return;
    }
    // QDialog would press its default button on Enter; accepting the key here prevents that and
    // stops it from travelling on to a parent.
    AEvent->accept();
}

// Returning true swallows an event and false lets the watched widget have it. The order of the
// tests counts: mouse, open lists, Ctrl, Alt, then plain keys.
bool TFormExchangeConverter::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        auto* widget = qobject_cast<QWidget*>(AWatched);
        // Pickers are not in this list, so a right click on one keeps its own handling.
        if (mouse->button() == Qt::RightButton && widget
            && (qobject_cast<QPushButton*>(widget) || qobject_cast<QLabel*>(widget)
                || qobject_cast<TRCADigital*>(widget))) {
            PopupMenu->popup(mouse->globalPosition().toPoint());
            return true;
        }
        const QVariant type = AWatched->property("EnterType");
        if (mouse->button() == Qt::LeftButton && type.isValid()) {
            SetEnterType(TExChangeEnterType(type.toInt()));
            if (type.toInt() == ectResult)
                Calculate();
        }
        // The click goes on to the widget, so a button still presses and a picker still opens.
        return false;
    }
    if (AEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(AWatched, AEvent);
    // While a list is dropped down, its arrows, Enter and Escape belong to the list and not to the
    // form.
    if (cbFromCurrency->view()->isVisible() || cbToCurrency->view()->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(AEvent);
    // Keys of the numeric pad carry an extra modifier; without removing it they would fail the
    // exact comparisons below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int k = key->key();
    if (mods == Qt::AltModifier && k == Qt::Key_Down)
        return false; // the picker drops its list down
    // Any Ctrl combination makes the result row active and is swallowed, including those not
    // listed, such as Ctrl+V.
    if (mods == Qt::ControlModifier) {
        SetEnterType(ectResult);
        switch (k) {
        case Qt::Key_C:
            pmSortCodeOrNameClick(0);
            break;
        case Qt::Key_D:
            pmDefaultCountrySetupClick();
            break;
        case Qt::Key_N:
            pmSortCodeOrNameClick(1);
            break;
        case Qt::Key_X:
            pmSwapCountriesClick();
            break;
        default:
            break;
        }
        return true;
    }
    if (mods == Qt::AltModifier) {
        switch (k) {
        case Qt::Key_A:
            SetEnterType(ectAmount);
            break;
        case Qt::Key_F:
            SetEnterType(ectFromCurrency);
            break;
        case Qt::Key_T:
            SetEnterType(ectToCurrency);
            break;
        case Qt::Key_R:
            SetEnterType(ectResult);
            break;
        case Qt::Key_E:
            sbtnProcentClick(0);
            break;
        case Qt::Key_S:
            sbtnProcentClick(1);
            break;
        case Qt::Key_P:
            if (sbtnProduct->isVisible())
                sbtnProcentClick(2);
            break;
        default:
            break;
        }
        return true;
    }
    const bool typing = FEnterType == ectAmount || FEnterType == ectResult;
    switch (k) {
    case Qt::Key_Backspace:
        // Outside the amount and result rows the key does nothing, but it is still swallowed and
        // so doesn't edit the picker's text.
        if (typing)
            sbbackClick();
        return true;
    case Qt::Key_Delete:
        sbClearClick();
        return true;
    case Qt::Key_Up:
        MoveEnterType(-1);
        return true;
    case Qt::Key_Down:
        MoveEnterType(1);
        return true;
    case Qt::Key_Tab:
        MoveEnterType(1);
        return true;
    case Qt::Key_Backtab:
        MoveEnterType(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SetEnterType(ectResult);
        Calculate();
        return true;
    case Qt::Key_Escape:
        // Let through so that it reaches keyPressEvent, where QDialog closes the form.
        return false;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        sbDecSepClick();
        return true;
    default:
        break;
    }
    // Qt numbers the digit keys consecutively, so the difference is the digit. It goes to the
    // amount whichever row is active.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        NumberClick(k - Qt::Key_0);
        return true;
    }
    // Letters still reach a focused picker's own completion.
    const bool letter = !key->text().isEmpty() && key->text()[0].isLetter();
    if (letter && (AWatched == cbFromCurrency || AWatched == cbToCurrency))
        return false;
    // Whatever is left is swallowed, so no widget acts on a key the form doesn't know.
    return true;
}

} // namespace vendrix
