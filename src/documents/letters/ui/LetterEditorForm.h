#pragma once
// The letter editor of document handling 0: the letter editor (TLetterEditBase:
// loading, saving on close, printing on the terminal's trays) with its tool panel
// (editing and formatting with font, size and three colour boxes: the text's,
// its highlight and the paragraph's; hyperlinks, find and replace; tables with
// their own toolbar, pictures), the zoom,
// paragraph marks and spell checking by the hotel's country (LetterSpellCheck.h).
// The keyboard card reader is off while the window is shown.

#include "core/ServicePoint.h"
#include "documents/letters/ui/RichEditLettersForm.h"

#include <functional>

class QComboBox;

namespace vendrix {

class TLetterSpellCheck;

class TLetterEditorForm : public TLetterEditBase {
    Q_OBJECT
public:
    TLetterEditorForm(QObject* AOwner, bool ANewDocument, const QDateTime& AArrival, const QDateTime& ADeparture,
                      int AAddressNumber, TDocumentType ADocumentType, const QString& AMailAddress,
                      const QString& ASubjectLine);
    ~TLetterEditorForm() override;

    // The picture file the user chooses for "Insert Graphic" (empty: none).
    using TPictureChooser = std::function<QString(QWidget* AParent, const QString& AFilter)>;
    static TServicePoint<TPictureChooser>& PictureChooser();

    // The zoom box's choices, in order.
    static QStringList ZoomChoices();
    // Applies a zoom choice; the zoom in percent it gave (page widths: 0).
    int ApplyZoom(const QString& AChoice);
    int Zoom() const { return FZoom; }
    bool ParagraphMarksShown() const;
    // Spell checking is on when the hotel checks spelling and its country's
    // dictionary is installed.
    bool SpellcheckInitialized() const;
    TLetterSpellCheck* SpellCheck() const { return FSpell; }

    // The editor's tools, in groups of tool bars.
    QWidget* wpTemplatePanel;
    QToolBar* wpTableToolBar;
    QAction* wpNew;
    QAction* wpOpen;
    QAction* wpSave;
    QAction* wpSpell;
    QAction* wpTable;
    QAction* wpWorkonTable;
    QAction* wpShowExtras;
    QAction* wpGraphic;
    QAction* wpHyper;
    QAction* wpFind;
    QAction* wpReplace;
    QComboBox* cbxZoom;
    // The colour boxes: the selection's text colour ("Automatic" first), its
    // highlight and the paragraph's shading ("None" first).
    QComboBox* cbxTextColor;
    QComboBox* cbxHighlightColor;
    QComboBox* cbxParagraphColor;
    // The colour of a box's item; invalid for its first item.
    static QColor ColorOf(const QComboBox* ABox, int AIndex);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void InitSpellCheck();
    void SpellClick();
    void ShowParagraphMarks(bool AShow);
    void InsertGraphic();
    void HyperlinkClick();
    void FindClick(bool AReplace);
    void ApplyColor(QComboBox* ABox, int AIndex);
    QComboBox* ColorBox(const char* AName, const QString& AFirst, const QString& AToolTip);
    // Starts the next group of tools, which the tools added after go to.
    QToolBar* NewToolGroup();
    QToolBar* FToolGroup = nullptr;
    void ResetTableToolbar();

    TLetterSpellCheck* FSpell = nullptr;
    int FZoom = 0;
    bool FReaderOff = false;
};

} // namespace vendrix
