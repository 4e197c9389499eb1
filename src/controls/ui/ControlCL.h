#pragma once
// Small operations on controls that many forms share: filtering and capitalising
// typed text, formatting amount edits, enabling control trees, filling the hotel
// picker. TCharMasker hides the text of a set of edits (a guest's protected
// address) and shows it again.

#include "data/sets/DataSetHelpers.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPixmap;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace vendrix {

class TRowSet;
class TRadioGroup;

class TControlCL {
public:
    TControlCL() = delete;

    // Removes every character outside AValid (characters above 255 always go) and
    // puts the caret at the end.
    static void ValidateEdit(QLineEdit* AEdit, const QSet<QChar>& AValid);
    static QSet<QChar> Digits();
    // Capitalises each word's first letter (a-z and æ, ø, å, ä, ö) in the selection,
    // or in the whole text when nothing is selected; a word starts the text or
    // follows a blank.
    static void CapitalizeLetters(QLineEdit* AEdit);
    static QString CapitalizeWords(const QString& AText);
    // The amount written with ADecimals decimals (0 when it cannot be read), then
    // all of it selected.
    static void FormatCurrencyEditBoxOnEnter(QLineEdit* AEdit, int ADecimals);
    // The amount rounded half to even to ADecimals (a negative count is 0) and
    // written by AFormat ("0.00", "#,##0.00": decimals after the point, thousands
    // with a comma); 0 when it cannot be read.
    static void FormatCurrencyEditBoxOnExit(QLineEdit* AEdit, int ADecimals, const QString& AFormat);
    // Whether the modifier key is held down now; other keys cannot be asked.
    static bool HasKeyDown(int AKey);
    // Hides (read-only, "*" for every character) or reveals an edit; other
    // controls are left alone.
    static void MaskChars(QWidget* AControl, bool AHide);
    // The hotels the signed-in user may work in (text: name, data: hotel number),
    // "<All>" in front when asked for and there are hotels; selects AHotelNumber's
    // entry, else the first. Shown only with more than one entry to a signed-in
    // user above the plain user group. The selected index, -1 when empty.
    static int InitializeHotelBox(QComboBox* ACombo, bool AShowAll, int AHotelNumber);
    // Fills ACombo with the hotels of AHotels (name shown, number as data), led by
    // the pseudo entries ATypes asks for.
    static void FillHotelBox(QComboBox* ACombo, TRowSet* AHotels, const QList<TExtQueryAsStringsType>& ATypes);
    // The pictures of the program's resources (":/images/<name>") that exist.
    static void LoadImagesFromRessource(QList<QPixmap>& AImages, const QStringList& ANames);
    static void SetCaretAtTop(QPlainTextEdit* AMemo);
    // Every child (recursively); the control itself only with ASetSelf.
    static void SetEnabled(QWidget* AControl, bool AEnabled, bool ASetSelf);
    // Every control in the tree except forms, panels (plain frames) and the
    // excluded ones gets Enabled = !ADisable; the children of those still do.
    static void OnOffControls(QWidget* AControl, bool ADisable, const QList<QWidget*>& AExclude = {});
    // Edges included on all four sides.
    static bool PtInRect(const QRect& ARect, const QPoint& APoint);
    static QRadioButton* RadioGroupButton(int AIndex, TRadioGroup* AGroup);
    static QRadioButton* RadioGroupButton(const QString& AItemText, TRadioGroup* AGroup);
};

class TCharMasker {
public:
    using TMaskProc = std::function<void()>;
    using TUnMaskProc = std::function<void(bool ARemove)>;

    TCharMasker(TMaskProc AMaskProc = {}, TUnMaskProc AUnMaskProc = {});

    // The controls are not owned.
    void Add(QWidget* AControl);
    void Mask();
    void UnMask(bool ARemove);

private:
    TMaskProc FMaskProc;
    TUnMaskProc FUnMaskProc;
    QList<QPointer<QWidget>> FControls;
};

} // namespace vendrix
