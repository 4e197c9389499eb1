/*
 * Helpers that read a control's state, work out the new one and set it back, keeping nothing
 * between calls. Amount edits are parsed by ReadAmount and written by WriteAmount, without
 * grouping on entry and by a format on leaving, both with the current format settings' separators.
 * The two tree walks recurse through direct children, level by level. TCharMasker alone holds
 * state: guarded widget pointers that it passes to MaskChars before running its callback.
 */
#include "controls/ui/ControlCL.h"

#include "controls/ui/GroupBoxEx.h"
#include "core/Decimal.h"
#include "core/StringFormat.h"
#include "data/sets/DataSet.h"
#include "data/sets/DataSetHelpers.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vendrix {

void TControlCL::ValidateEdit(QLineEdit* AEdit, const QSet<QChar>& AValid)
{
    QString kept;
    for (QChar c : AEdit->text())
        if (c.unicode() <= 255 && AValid.contains(c))
            kept += c;
    AEdit->setText(kept);
    AEdit->setCursorPosition(int(kept.size()));
}

QSet<QChar> TControlCL::Digits()
{
    QSet<QChar> digits;
    for (char c = '0'; c <= '9'; ++c)
        digits.insert(QLatin1Char(c));
    return digits;
}

QString TControlCL::CapitalizeWords(const QString& AText)
{
    static const QString extra = QStringLiteral("äåæöø");
    QString result = AText;
    for (int i = 0; i < result.size(); ++i) {
        // A tab or hyphen starts no word, and the other letters stay as typed: "new-york old tOWN"
        // gives "New-york Old TOWN".
        if (i > 0 && result[i - 1] != QLatin1Char(' '))
            continue;
        const QChar c = result[i];
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || extra.contains(c))
            result[i] = c.toUpper();
    }
    return result;
}

void TControlCL::CapitalizeLetters(QLineEdit* AEdit)
{
    if (AEdit->hasSelectedText()) {
        // setText clears the selection, so its start is read first. CapitalizeWords swaps
        // characters one for one, so part fits exactly over what it replaces.
        const int start = AEdit->selectionStart();
        const QString part = CapitalizeWords(AEdit->selectedText());
        AEdit->setText(AEdit->text().replace(start, part.size(), part));
        AEdit->setSelection(start, int(part.size()));
    } else {
        AEdit->setText(CapitalizeWords(AEdit->text()));
    }
}

namespace {
std::optional<TCurrency> ReadAmount(const QString& AText)
{
    const TFormatSettings& fs = TFormatSettings::Current();
    QString text = AText.trimmed();
    // Thousand separators must go before the decimal separator becomes a point. Where the point
    // groups thousands, "1.234,50" gives "1234.50"; the other order would delete the new point
    // too.
    text.remove(fs.ThousandSeparator);
    text.replace(fs.DecimalSeparator, QLatin1Char('.'));
    return TCurrency::FromString(text);
}

// AValue written with ADecimals decimals, thousands grouped when asked.
QString WriteAmount(TCurrency AValue, int ADecimals, bool AThousands)
{
    const TFormatSettings& fs = TFormatSettings::Current();
    const TCurrency rounded = AValue.Round(ADecimals, rmHalfEven);
    QString text = QString::number(rounded.ToDouble(), 'f', ADecimals);
    // The sign is set aside so that grouping counts digits only; otherwise "-123" would come out
    // as "-,123".
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.section(QLatin1Char('.'), 1);
    // Working from the right keeps later positions valid: "1234567" gets separators at 4, then 1;
    // "123" gets none, as i starts at 0.
    if (AThousands)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, fs.ThousandSeparator);
    QString result = whole;
    if (ADecimals > 0)
        result += fs.DecimalSeparator + fraction;
    return negative ? QLatin1Char('-') + result : result;
}
} // namespace

void TControlCL::FormatCurrencyEditBoxOnEnter(QLineEdit* AEdit, int ADecimals)
{
    const int decimals = qMax(0, ADecimals);
    AEdit->setText(WriteAmount(ReadAmount(AEdit->text()).value_or(TCurrency()), decimals, false));
    AEdit->selectAll();
}

void TControlCL::FormatCurrencyEditBoxOnExit(QLineEdit* AEdit, int ADecimals, const QString& AFormat)
{
    const int decimals = qMax(0, ADecimals);
    const TCurrency value = ReadAmount(AEdit->text()).value_or(TCurrency()).Round(decimals, rmHalfEven);
    // Point and comma are fixed signs in AFormat, whatever separators the settings use. In
    // "#,##0.00" the point is at 5 of 8 characters, so shown is 2, and the comma turns grouping
    // on. With fewer decimals here than ADecimals, WriteAmount rounds a second time.
    const int point = int(AFormat.indexOf(QLatin1Char('.')));
    const int shown = point < 0 ? 0 : int(AFormat.size()) - point - 1;
    AEdit->setText(WriteAmount(value, shown, AFormat.contains(QLatin1Char(','))));
}

bool TControlCL::HasKeyDown(int AKey)
{
    // Asks for the keyboard's state at this moment, not the one noted with the last event.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (AKey) {
    case Qt::Key_Shift: return held.testFlag(Qt::ShiftModifier);
    case Qt::Key_Control: return held.testFlag(Qt::ControlModifier);
    case Qt::Key_Alt: return held.testFlag(Qt::AltModifier);
    case Qt::Key_Meta: return held.testFlag(Qt::MetaModifier);
    default: return false;
    }
}

void TControlCL::MaskChars(QWidget* AControl, bool AHide)
{
    auto* edit = qobject_cast<QLineEdit*>(AControl);
    if (!edit)
        return;
    edit->setReadOnly(AHide);
    edit->setEchoMode(AHide ? QLineEdit::Password : QLineEdit::Normal);
}

int TControlCL::InitializeHotelBox(QComboBox* ACombo, bool AShowAll, int AHotelNumber)
{
    const std::unique_ptr<TRowSet> hotels = THotelSMX::SharedHotelsLogin();
    QList<TExtQueryAsStringsType> types;
    if (AShowAll && hotels->RecordCount() > 0)
        types = {eqastAll};
    FillHotelBox(ACombo, hotels.get(), types);
    if (ACombo->count() > 0) {
        // An unknown number falls back to entry 0, which is the pseudo entry if one was added. The
        // selection is made even when the box is then hidden, so the returned index still counts.
        const int index = ACombo->findData(qint64(AHotelNumber));
        ACombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    TLoginSMX* login = GetLoginSMX();
    ACombo->setVisible(ACombo->count() > 1 && login->SignedIn() && login->UserGroup() != ugUser);
    return ACombo->currentIndex();
}

void TControlCL::FillHotelBox(QComboBox* ACombo, TRowSet* AHotels, const QList<TExtQueryAsStringsType>& ATypes)
{
    TValueList items;
    TToStringsParams params;
    params.DataSet = AHotels;
    params.KeyField = QStringLiteral("HotelNumber");
    params.ResultField = QStringLiteral("LASTNAME");
    params.Strings = &items;
    params.Types = ATypes;
    TTDataSet::ToStrings(params);
    ACombo->clear();
    for (const TValueItem& item : items)
        ACombo->addItem(item.Text, item.Value);
}

void TControlCL::LoadImagesFromRessource(QList<QPixmap>& AImages, const QStringList& ANames)
{
    for (const QString& name : ANames) {
        const QString path = QStringLiteral(":/images/") + name;
        // A missing picture leaves no gap, so positions in AImages can differ from those in
        // ANames.
        if (QFile::exists(path))
            AImages << QPixmap(path);
    }
}

void TControlCL::SetCaretAtTop(QPlainTextEdit* AMemo)
{
    AMemo->moveCursor(QTextCursor::Start);
    AMemo->ensureCursorVisible();
}

void TControlCL::SetEnabled(QWidget* AControl, bool AEnabled, bool ASetSelf)
{
    for (QWidget* child : AControl->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setEnabled(AEnabled);
        SetEnabled(child, AEnabled, false);
    }
    if (ASetSelf)
        AControl->setEnabled(AEnabled);
}

void TControlCL::OnOffControls(QWidget* AControl, bool ADisable, const QList<QWidget*>& AExclude)
{
    // The exact class name is compared, since a cast would also match QLabel and other subclasses
    // of QFrame. Plain frames are passed over because Qt disables everything inside a disabled
    // widget, excluded controls too.
    const bool panel = QLatin1String(AControl->metaObject()->className()) == QLatin1String("QFrame");
    if (!AControl->isWindow() && !panel && !AExclude.contains(AControl))
        AControl->setEnabled(!ADisable);
    for (QWidget* child : AControl->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        OnOffControls(child, ADisable, AExclude);
}

// A rectangle at 0 with width 10 takes in x = 10, although its own right() is 9.
bool TControlCL::PtInRect(const QRect& ARect, const QPoint& APoint)
{
    // QRect's right and bottom are one short of Left + Width.
    return APoint.x() >= ARect.left() && APoint.x() <= ARect.left() + ARect.width() &&
           APoint.y() >= ARect.top() && APoint.y() <= ARect.top() + ARect.height();
}

QRadioButton* TControlCL::RadioGroupButton(int AIndex, TRadioGroup* AGroup)
{
    return AGroup ? AGroup->Button(AIndex) : nullptr;
}

QRadioButton* TControlCL::RadioGroupButton(const QString& AItemText, TRadioGroup* AGroup)
{
    // A text not in the group gives -1, which is passed to Button as it is.
    return AGroup ? AGroup->Button(int(AGroup->Items().indexOf(AItemText))) : nullptr;
}

// ------------------------------------------------------------------ TCharMasker

TCharMasker::TCharMasker(TMaskProc AMaskProc, TUnMaskProc AUnMaskProc)
    : FMaskProc(std::move(AMaskProc)), FUnMaskProc(std::move(AUnMaskProc))
{
}

void TCharMasker::Add(QWidget* AControl)
{
    FControls << AControl;
}

void TCharMasker::Mask()
{
    // A QPointer turns null when its widget is destroyed, so controls that are gone are skipped.
    for (const QPointer<QWidget>& control : FControls)
        if (control)
            TControlCL::MaskChars(control, true);
    if (FMaskProc)
        FMaskProc();
}

void TCharMasker::UnMask(bool ARemove)
{
    for (const QPointer<QWidget>& control : FControls)
        if (control)
            TControlCL::MaskChars(control, false);
    // ARemove changes nothing for the edits; it is only handed on, after they are readable again.
    if (FUnMaskProc)
        FUnMaskProc(ARemove);
}

} // namespace vendrix
