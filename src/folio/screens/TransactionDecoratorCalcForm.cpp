/*
 * Asks how a set of selected transactions is to be moved, reduced or split, and writes the answer
 * back into the caller's TSelectedProperties. SelectionNumberPad runs the whole course: it settles
 * cases with nothing to ask, lets Init bind the number fields and enable the pages, shows the
 * dialog and calls Decorate on mrOk. In between, BufferChanged takes the typed text through the
 * active field's binding, which holds the accepted value, while the field shows it. Page changes
 * and SetActiveCtrl call each other, so the order in which the page, the active field and the
 * remembered previous page are set matters.
 */
#include "folio/screens/TransactionDecoratorCalcForm.h"

#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/KeyGenProperty.h"
#include "controls/ui/RCADigital.h"
#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "folio/store/SelectedProperties.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vendrix {

namespace {
// Index order of the field arrays and of FLow and FHigh: pieces 0, amount 1, bills now 2, total
// bills 3. SetActiveCtrl relies on 0 and 1 being on the reduction page and 2 and 3 on the split
// page.
constexpr int FieldCount = 4;
// Value of a field's "Tag" property until Bind replaces it with the index of the field's binding.
constexpr int NoBinding = -1;

QPixmap MarkerPixmap()
{
    QPixmap marker(16, 16);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 120, 215));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(3, 2), QPoint(14, 8), QPoint(3, 14)}));
    return marker;
}

// The number as the pad types it: no trailing zeros, the locale's decimal separator.
QString BufferText(double AValue)
{
    // Fifteen significant digits hide binary rounding noise: 12.50 becomes "12.5" and 0.1 + 0.2
    // becomes "0.3".
    QString text = QString::number(AValue, 'g', 15);
    text.replace(QLatin1Char('.'), TFormatSettings::Current().DecimalSeparator);
    return text;
}

// The cast relies on the enumerators being numbered by their digit count; settings outside 1 to 8
// are caught before it, so -1 gives dNone and 12 gives dNine.
TDecimals DecimalsOf(int ANumber)
{
    return ANumber <= 0 ? dNone : ANumber >= 9 ? dNine : TDecimals(ANumber);
}
} // namespace

TTransactionDecoratorCalcForm::TTransactionDecoratorCalcForm(QWidget* AOwner) : TDlgKeyGen(AOwner)
{
    setObjectName(QStringLiteral("TransactionDecoratorCalcForm"));
    setWindowTitle(tr(" Decorate Selected Transactions..."));
    // The cast is unchecked: the base constructor must already have installed a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("pcDecorateKind"));
    const QString fieldCaptions[FieldCount] = {tr(" Pieces"), tr(" Amount"), tr(" No. bills now"),
                                               tr(" Total bills to pay")};
    const char* fieldNames[FieldCount] = {"rdPieces", "rdAmount", "rdCount", "rdTotal"};
    const char* markerNames[FieldCount] = {"imgPieces", "imgAmount", "imgCount", "imgTotal"};
    const QPixmap marker = MarkerPixmap();
    const QPixmap glyphs = TRCADigital::DefaultNumbers(32);
    const int hotel = 0;
    auto makePage = [&](const char* AName, const QString& ACaption, const QString& AHint, int AFirstField) {
        auto* page = new QWidget(FPages);
        page->setObjectName(QLatin1String(AName));
        auto* pageLayout = new QVBoxLayout(page);
        // A first field of -1 makes a page with only its hint, because the loop ends at once; 2
        // makes the fields 2 and 3.
        for (int i = AFirstField; i >= 0 && i < AFirstField + 2; ++i) {
            auto* line = new QHBoxLayout;
            FMarkers[i] = new QLabel(page);
            FMarkers[i]->setObjectName(QLatin1String(markerNames[i]));
            FMarkers[i]->setPixmap(marker);
            FMarkers[i]->setFixedWidth(20);
            FMarkers[i]->setVisible(false);
            FFields[i] = new TRCADigital(page);
            FFields[i]->setObjectName(QLatin1String(fieldNames[i]));
            FFields[i]->SetDecimals(dNone);
            FFields[i]->SetFormatWidth(12);
            FFields[i]->SetNumbers(glyphs);
            // The glyph pixmap is a strip of GlyphCells cells, so this is room for the twelve
            // characters of the format width plus a small margin. Multiplying before dividing
            // keeps the integer rounding small.
            FFields[i]->setMinimumWidth(12 * glyphs.width() / TRCADigital::GlyphCells + 8);
            FFields[i]->setProperty("Tag", NoBinding);
            FFields[i]->setFocusPolicy(Qt::StrongFocus);
            FFields[i]->installEventFilter(this);
            TRCADigital* field = FFields[i];
            connect(field, &TRCADigital::clicked, this, [this, field] { PanelClick(field); });
            FCaptions[i] = new QLabel(fieldCaptions[i], page);
            FCaptions[i]->setBuddy(FFields[i]);
            FCaptions[i]->setMinimumWidth(150);
            FCaptions[i]->installEventFilter(this);
            line->addWidget(FMarkers[i]);
            line->addWidget(FFields[i], 1);
            line->addWidget(FCaptions[i]);
            pageLayout->addLayout(line);
        }
        auto* hint = new QLabel(AHint, page);
        hint->setWordWrap(true);
        pageLayout->addWidget(hint);
        pageLayout->addStretch(1);
        FPages->addTab(page, ACaption);
    };
    // The tabs must be added in the order of TDecoratePage, since tab indexes are cast to that
    // type and back, and Navigate counts through them modulo 3.
    makePage("tsMove", tr("    Move    "), tr("Press Enter to proceed!"), -1);
    makePage("tsReduction", tr("Reduction"), tr("Possible on either Pieces or Amount"), 0);
    makePage("tsSplit", tr("Split amount"), tr("Split no. now. On partial split specify Total"), 2);
    layout->insertWidget(0, FPages);
    // Only the amount gets decimals; the other three fields keep the dNone set in makePage.
    rdAmount()->SetDecimals(DecimalsOf(THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, hotel)));
    // Qt emits tabBarClicked before the clicked tab becomes current, so the page being left can
    // still be read. A change made in code does not emit it, which is why SetActivePage calls the
    // same handler itself.
    connect(FPages, &QTabWidget::tabBarClicked, this, [this](int) { pcDecorateKindChanging(); });
    connect(FPages, &QTabWidget::currentChanged, this, [this](int) { pcDecorateKindChange(); });
    frmNoPad()->setMinimumHeight(300);
}

// A reduction needs a price that is not negative and either a single reducible entry or several
// with equal pieces. Three entries with unequal pieces, or none at all, give false.
bool TTransactionDecoratorCalcForm::ReductionPossible(const TSelectedProperties& ASelection)
{
    return ASelection.Price >= TCurrency()
           && (ASelection.ReductionCount == 1 || (ASelection.EqualPieces && ASelection.ReductionCount > 1));
}

void TTransactionDecoratorCalcForm::SelectionNumberPad(TSelectedProperties& ASelection, QWidget* AOwner,
                                                       const std::function<int(TTransactionDecoratorCalcForm&)>& AShow)
{
    // Nothing to ask: the selection is confirmed with zero pieces and zero price, the same values
    // the move page yields.
    if (ASelection.Items.isEmpty() || (ASelection.TraverseMode == tmDelete && !ReductionPossible(ASelection))) {
        ASelection.Price = TCurrency();
        ASelection.Pcs = 0;
        ASelection.Result = true;
        return;
    }
    // Stays false unless Decorate runs, so a cancelled dialog leaves Result false and the caller's
    // other values as they were.
    ASelection.Result = false;
    TTransactionDecoratorCalcForm dialog(AOwner);
    // Init refuses when moving is the only choice. The selection then counts as confirmed without
    // a dialog, with its pieces and price unchanged.
    if (!dialog.Init(&ASelection)) {
        ASelection.Result = true;
        return;
    }
    // A test's stand-in for ShowModal answers where a person would.
    if (AShow)
        TDialog::CheckOutsideUnit(dialog.windowTitle());
    const int answer = AShow ? AShow(dialog) : dialog.ShowModal();
    if (answer == mrOk)
        dialog.Decorate(&ASelection);
}

// Ties one of the four fields to a new binding with its range and starting value. AField must be
// one of those four, as its index addresses FLow and FHigh. The field is filled from the binding
// rather than from AValue, so both start out equal.
TKeyGenProperty* TTransactionDecoratorCalcForm::Bind(TRCADigital* AField, double ALow, double AHigh, double AValue)
{
    TKeyGenCollection* bindings = WinControlCollection() ? WinControlCollection() : CreateWinControlCollection();
    TKeyGenProperty* binding = bindings->Add();
    binding->SetWinControl(AField);
    binding->SetMin(ALow);
    binding->SetMax(AHigh);
    const int index = FieldIndex(AField);
    FLow[index] = ALow;
    FHigh[index] = AHigh;
    binding->SetValue(AValue);
    AField->setProperty("Tag", binding->Index());
    AField->SetFloatValue(binding->Value().toDouble());
    return binding;
}

// Keeps the pointer, so the selection must outlive the dialog: the page and typing handlers read
// it later. Returns false if only the move page would be open, and the dialog should then not be
// shown.
bool TTransactionDecoratorCalcForm::Init(TSelectedProperties* ASelection)
{
    FSelectedPropertiesInitial = ASelection;
    const TSelectedProperties& s = *ASelection;
    frmNoPad()->sbContinue()->setVisible(false);

    const bool reduction = ReductionPossible(s);
    FPageEnabled[dpMove] = FPageEnabled[dpReduction] = FPageEnabled[dpSplit] = true;
    if (s.TraverseMode == tmSplitCalc) {
        FPageEnabled[dpMove] = false;
        FPageEnabled[dpReduction] = false;
    } else {
        if (s.TraverseMode == tmDelete)
            FPageEnabled[dpSplit] = FPageEnabled[dpMove] = false;
        if (!s.SplitEnabled)
            FPageEnabled[dpSplit] = false;
        FPageEnabled[dpReduction] = reduction;
    }
    if (FPageEnabled[dpMove] && !FPageEnabled[dpReduction] && !FPageEnabled[dpSplit])
        return false;

    const bool move = s.TraverseMode == tmMove;
    if (FPageEnabled[dpSplit]) {
        TKeyGenProperty* count = Bind(rdCount(), 0, 20, move ? 1 : s.Pcs);
        // When not moving, a total equal to the pieces is shown as 0, meaning no separate total: 2
        // of 5 starts as 2 and 5, but 5 of 5 as 5 and 0.
        TKeyGenProperty* total = Bind(rdTotal(), 0, 20, move ? s.Pcs : s.Pcs == s.SplitTotal ? 0 : s.SplitTotal);
        // Set only after both Bind calls, so that filling in the starting values does not make the
        // two fields adjust each other.
        count->OnChange = total->OnChange = [this](TKeyGenProperty* sender) { CountAndTotal(sender); };
    }
    if (FPageEnabled[dpReduction]) {
        // The range runs from zero to the selected number whatever its sign: 5 pieces allow 0 to
        // 5, -3 pieces allow -3 to 0.
        Bind(rdPieces(), std::min(0, s.Pcs), std::max(0, s.Pcs), s.Pcs);
        const double price = s.Price.ToDouble();
        Bind(rdAmount(), std::min(0.0, price), std::max(0.0, price), price);
    }

    TDecoratePage page = dpSplit;
    if (s.TraverseMode != tmSplitCalc) {
        page = reduction ? dpReduction : dpMove;
        FPageEnabled[dpSplit] = false;
    }
    FPrevActivePage = page;
    // With the signal blocked, the handler below runs exactly once. Without the call it would not
    // run at all if the wanted page were already current.
    const QSignalBlocker quiet(FPages);
    FPages->setCurrentIndex(page);
    pcDecorateKindChange();
    return true;
}

TTransactionDecoratorCalcForm::TDecoratePage TTransactionDecoratorCalcForm::ActivePage() const
{
    return TDecoratePage(FPages->currentIndex());
}

// The page being left is recorded before the switch, because setCurrentIndex runs
// pcDecorateKindChange at once and that may have to go back to it. The early return keeps the
// record from being overwritten with the page itself.
void TTransactionDecoratorCalcForm::SetActivePage(TDecoratePage APage)
{
    if (APage == ActivePage())
        return;
    pcDecorateKindChanging();
    FPages->setCurrentIndex(APage);
}

void TTransactionDecoratorCalcForm::pcDecorateKindChanging()
{
    if (!FBounce)
        FPrevActivePage = ActivePage();
}

// Sets title and starting field for an enabled page. For a disabled one it shows the refusal and
// returns to the page left before. Does nothing until Init has supplied the selection.
void TTransactionDecoratorCalcForm::pcDecorateKindChange()
{
    if (!FSelectedPropertiesInitial)
        return;
    const TSelectedProperties& s = *FSelectedPropertiesInitial;
    const TDecoratePage page = ActivePage();
    if (FPageEnabled[page]) {
        const QString kinds[3] = {tr("Move on "), tr("Reduction on "), tr("Split on ")};
        setWindowTitle(kinds[page] + tr(" Folio No : %1").arg(s.SourceFolioNumber));
        if (page == dpReduction)
            SetActiveCtrl(s.Items.size() == 1 && std::abs(s.Pcs) == 1 ? rdAmount() : rdPieces());
        else if (page == dpSplit)
            SetActiveCtrl(s.TraverseMode == tmMove ? rdTotal() : rdCount());
        return;
    }
    setWindowTitle(FPages->tabText(page) + tr(": NOT APPLICABLE"));
    // Without another enabled page to return to, the page stays open under its refusal title.
    if (FBounce || FPrevActivePage == page || !FPageEnabled[FPrevActivePage])
        return;
    // The caption stays for half a second; meanwhile the dialog takes no input, so
    // that nothing is confirmed on a page that cannot be kept.
    update();
    // A local event loop, unlike a sleep, still lets the new title and the page be painted. Qt
    // holds back user input during it rather than dropping it, so it is delivered after the page
    // has been switched back.
    QEventLoop pause;
    QTimer::singleShot(500, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    // Going back re-enters this method for the enabled page, which restores its title and field.
    // The flag keeps FPrevActivePage unchanged and rules out a second pause.
    FBounce = true;
    FPages->setCurrentIndex(FPrevActivePage);
    FBounce = false;
}

int TTransactionDecoratorCalcForm::FieldIndex(const QWidget* AField) const
{
    for (int i = 0; i < FieldCount; ++i)
        if (FFields[i] == AField)
            return i;
    return -1;
}

QLabel* TTransactionDecoratorCalcForm::Marker(const TRCADigital* AField) const
{
    const int index = FieldIndex(AField);
    return index < 0 ? nullptr : FMarkers[index];
}

// Every change of the active field comes through here, so that marker, pad keys, page, focus and
// typing buffer follow it. Null only clears the active field in the base class.
void TTransactionDecoratorCalcForm::SetActiveCtrl(QWidget* AValue)
{
    const int index = FieldIndex(AValue);
    // A field of a page that was never prepared has no binding to type into.
    if (index >= 0 && AValue->property("Tag").toInt() == NoBinding) {
        // A field without a binding belongs to a page Init disabled, so opening the page shows the
        // refusal instead of activating the field.
        SetActivePage(index < 2 ? dpReduction : dpSplit);
        return;
    }
    TDlgKeyGen::SetActiveCtrl(AValue);
    if (!AValue)
        return;
    for (int i = 0; i < FieldCount; ++i)
        FMarkers[i]->setVisible(FFields[i] == AValue);
    const bool amount = AValue == rdAmount();
    // Pieces and bill counts are whole numbers, so separator and sign are offered for the amount
    // alone.
    frmNoPad()->sbDecSep()->setEnabled(amount);
    frmNoPad()->sbSign()->setEnabled(amount);
    // Opening an enabled page calls this method again for that page's starting field. The inner
    // call finds the page already current, which ends the nesting.
    if ((index == 0 || index == 1) && ActivePage() != dpReduction)
        SetActivePage(dpReduction);
    else if ((index == 2 || index == 3) && ActivePage() != dpSplit)
        SetActivePage(dpSplit);
    AValue->setFocus();
    if (auto* field = qobject_cast<TRCADigital*>(AValue))
        SetFHelperBuffer(BufferText(field->FloatValue()));
}

void TTransactionDecoratorCalcForm::PanelClick(QWidget* AField)
{
    SetActiveCtrl(AField);
}

// Turns the pad's text into a number and offers it to the binding if it lies within the field's
// range. Buffer and field are then both rewritten from the binding, so a refused entry falls back
// to the last accepted one: with 5 pieces selected, typing 7 brings back 5.
void TTransactionDecoratorCalcForm::BufferChanged(QObject* ASender)
{
    Q_UNUSED(ASender)
    auto* field = qobject_cast<TRCADigital*>(ActiveCtrl());
    TKeyGenProperty* binding = ActiveBinding();
    if (!field || !binding) {
        TDialog::MessageDLGCenter(this, ActiveCtrl() ? ClassNameKey(ActiveCtrl()->metaObject()) : QStringLiteral("nil"),
                                  mtError, TMsgDlgButtons{mbOK});
        return;
    }
    const QString buffer = FHelperBuffer();
    if (buffer.isEmpty())
        field->SetFloatValue(0);
    const double shown = field->FloatValue();
    double value = 0;
    // A lone minus negates the accepted value; the result still has to pass the range check.
    if (buffer == QLatin1String("-"))
        value = -binding->Value().toDouble();
    else
        value = TString::ToFloatDef(buffer, 0);
    const int index = FieldIndex(field);
    if (value >= FLow[index] && value <= FHigh[index])
        binding->SetValue(value);
    SetFHelperBuffer(BufferText(binding->Value().toDouble()));
    const double accepted = binding->Value().toDouble();
    const TSelectedProperties& s = *FSelectedPropertiesInitial;
    // The amount follows the pieces in proportion: 30.00 for 3 pieces becomes 20.00 when 2 is
    // entered. The product test avoids dividing by zero pieces and leaves the amount alone when 0
    // is entered. Only the field changes, not the amount's binding.
    if (ActivePage() == dpReduction && field == rdPieces() && accepted != shown && s.Pcs * accepted != 0)
        rdAmount()->SetFloatValue(s.Price.ToDouble() / s.Pcs * accepted);
    field->SetFloatValue(accepted);
}

// Keeps the bills now from exceeding the total, changing whichever field was not typed in: 5 now
// against a total of 4 raises the total to 5, while a total of 3 against 5 now lowers the count to
// 3. A total of 0 counts as not given and is left alone.
void TTransactionDecoratorCalcForm::CountAndTotal(TKeyGenProperty* ASender)
{
    const double value = ASender->Value().toDouble();
    if (ASender->WinControl() == rdCount()) {
        if (rdTotal()->FloatValue() > 0 && value > rdTotal()->FloatValue())
            rdTotal()->SetFloatValue(value);
    } else if (value > 0 && value < rdCount()->FloatValue())
        rdCount()->SetFloatValue(value);
}

// Up and down swap the two fields of a page and stop there. Left and right step through the pages
// in a circle, where adding 2 modulo 3 is one step back: from page 0 to page 2.
void TTransactionDecoratorCalcForm::Navigate(TNavigateDirection ADirection)
{
    QWidget* active = ActiveCtrl();
    if (ADirection == ndUp || ADirection == ndDown) {
        if (active == rdPieces() || active == rdAmount()) {
            SetActiveCtrl(active == rdPieces() ? rdAmount() : rdPieces());
            return;
        }
        if (active == rdCount() || active == rdTotal()) {
            SetActiveCtrl(active == rdCount() ? rdTotal() : rdCount());
            return;
        }
    } else {
        const int page = ActivePage();
        SetActivePage(TDecoratePage(ADirection == ndLeft ? (page + 2) % 3 : (page + 1) % 3));
    }
    TDlgKeyGen::Navigate(ADirection);
}

void TTransactionDecoratorCalcForm::KeyDown(QObject* ASender, int& AKey, Qt::KeyboardModifiers AShift)
{
    TDlgKeyGen::HandleKey(ASender, AKey, AShift);
    if (AKey == VkUp || AKey == VkDown)
        SetActiveCtrl(ActiveCtrl() == rdTotal() ? rdCount() : rdTotal());
}

// Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
int TTransactionDecoratorCalcForm::Pieces() const
{
    return int(std::trunc(rdPieces()->FloatValue()));
}

int TTransactionDecoratorCalcForm::Count() const
{
    return int(std::trunc(rdCount()->FloatValue()));
}

int TTransactionDecoratorCalcForm::Total() const
{
    return int(std::trunc(rdTotal()->FloatValue()));
}

// Rounded like the price it is compared with in Decorate, so that floating-point noise does not
// pass for a changed amount.
TCurrency TTransactionDecoratorCalcForm::Amount() const
{
    return TCurrency::FromDouble(rdAmount()->FloatValue()).Round(2);
}

// Overwrites the selection with the answer of the open page. Result becomes true even where the
// reduction page changes nothing because the mode is neither move nor delete.
void TTransactionDecoratorCalcForm::Decorate(TSelectedProperties* ATransactionInfo)
{
    TSelectedProperties& s = *ATransactionInfo;
    s.Result = true;
    switch (ActivePage()) {
    case dpReduction:
        if (s.TraverseMode != tmMove && s.TraverseMode != tmDelete)
            break;
        // A changed amount is returned as a price with zero pieces: 30.00 lowered to 20.00 gives 0
        // and 20.00. The comparison needs the old price, so it comes before the assignment.
        if (ActiveCtrl() == rdAmount() && Amount() != s.Price.Round(2)) {
            s.Pcs = 0;
            s.Price = Amount();
            break;
        }
        // Zero pieces stands for no reduction. With equal pieces and 3 selected, entering 2
        // returns 2 and leaving 3 returns 0; with unequal pieces the number shown is returned even
        // if unchanged.
        s.Pcs = (ActiveCtrl() == rdPieces() && Pieces() != s.Pcs) || !s.EqualPieces ? Pieces() : 0;
        s.Price = TCurrency();
        break;
    case dpMove:
        s.Pcs = 0;
        s.Price = TCurrency();
        s.TraverseMode = tmMove;
        break;
    case dpSplit:
        s.Pcs = Count();
        s.SplitTotal = Total();
        s.TraverseMode = tmSplitCalc;
        break;
    }
}

// Places the dialog along the right edge of the main window. For a main window of 1280 by 800 at
// the origin and a dialog 400 wide, that is left 873, top 141 and height 609, or more if the
// contents need it. The size is adjusted first because the position depends on the width.
void TTransactionDecoratorCalcForm::FormShow()
{
    adjustSize();
    QWidget* main = TTForm::MainWindow();
    if (!main)
        return;
    const QRect frame = main->geometry();
    const int top = frame.top() + 141;
    setGeometry(frame.left() + frame.width() - width() - 7, top, width(),
                std::max(minimumSizeHint().height(), frame.top() + frame.height() - top - 50));
}

void TTransactionDecoratorCalcForm::showEvent(QShowEvent* AEvent)
{
    TDlgKeyGen::showEvent(AEvent);
    // Placed on the first show only, so a later show keeps the position the dialog then has.
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

// A click on a caption or focus arriving in a field makes that field active. The ActiveCtrl test
// stops a loop, since SetActiveCtrl itself sets the focus. The event is not consumed here but
// passed on to the base class.
bool TTransactionDecoratorCalcForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    for (int i = 0; i < FieldCount; ++i) {
        const bool caption = AWatched == FCaptions[i] && AEvent->type() == QEvent::MouseButtonRelease;
        const bool enter = AWatched == FFields[i] && AEvent->type() == QEvent::FocusIn && ActiveCtrl() != FFields[i];
        if (caption || enter)
            PanelClick(FFields[i]);
    }
    return TDlgKeyGen::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
