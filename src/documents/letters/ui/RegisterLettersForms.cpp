/*
 * Connects the letter windows to the rest of the program, which then creates them through
 * registered functions. The form registry gets a factory for each window, together with the place
 * it is opened from. Three further hooks supply the opener for letters, the welcome letter for the
 * customer card and the card's journal. The work happens when these functions are called, not at
 * registration.
 */
#include "documents/letters/ui/RegisterLettersForms.h"

#include "core/ui/FormRegistry.h"
#include "customers/card/CardChannel.h"
#include "customers/card/CardJournal.h"
#include "documents/letters/ui/AttachmentsForm.h"
#include "documents/letters/ui/LetterEditorForm.h"
#include "documents/letters/ui/LetterFindDialog.h"
#include "documents/letters/ui/LetterHyperlinkDialog.h"
#include "documents/letters/ui/RichEditLettersForm.h"

#include <QApplication>
#include <QTextEdit>

namespace vendrix {

namespace {

// The customer card's welcome letter: merged and shown in the letter editor.
class TWelcomeLetters : public ICardLetters {
public:
    bool Available() const override { return true; }
    // Answers true only when the letter was both prepared and shown without leaving an error text.
    // When InitWelcomeLetter fails, no preview is attempted.
    bool WelcomeLetter(int AHotelNumber, int AHotelCustomerNumber, int ACustomerNumber, const QString& ATitle) override
    {
        // There may be no active window, for instance while another program has the focus; the
        // application object then stands in, so the letter has an owner in either case.
        QObject* owner = QApplication::activeWindow();
        TLetter letter(owner ? owner : qApp, nullptr, AHotelNumber, AHotelCustomerNumber);
        letter.Title = ATitle;
        if (!letter.InitWelcomeLetter(ACustomerNumber))
            return false;
        letter.Preview();
        return letter.ErrorMsg.isEmpty();
    }
};

} // namespace

void RegisterLettersForms()
{
    TFormRegistry::Register(QStringLiteral("TfrmAttachments"), {{"TKunde", "tsJournal"}},
                            [](QWidget* parent) { return new TfrmAttachments(parent, false, false, 0, 0); });
    // A letter of the journal opens from its row, double-clicked: in the letter
    // editor, or in the rich-text letter window where the hotel's document handling
    // picks it.
    TFormRegistry::Register(QStringLiteral("TfrmRichEditLetters"),
                            {{"TfrmAttachments", "cxGrid1", true,
                              "a letter in the journal, with the rich-text letters as the document handling"}},
                            [](QWidget* parent) {
                                // The parent serves only as the owner whose object name decides
                                // the document type. The window itself gets no parent and deletes
                                // itself when closed.
                                return new TfrmRichEditLetters(parent, false, {}, {}, 0, 0, dtLetter, QString(),
                                                               QString(), false, QString());
                            });
    TFormRegistry::Register(QStringLiteral("TLetterEditorForm"),
                            {{"TfrmAttachments", "cxGrid1", true, "a letter in the journal"}}, [](QWidget* parent) {
                                return new TLetterEditorForm(parent, false, {}, {}, 0, dtLetter, QString(), QString());
                            });
    // The letter editor's dialogs over a letter of their own, as the editor opens them.
    TFormRegistry::Register(QStringLiteral("TLetterHyperlinkDialog"),
                            {{"TLetterEditorForm", "wpHyper", false, "a letter open in the editor"}},
                            [](QWidget* parent) {
                                // Created without a parent, because the dialog that will own it
                                // needs it as a constructor argument. The text must be selected
                                // before that, since the constructor reads the selection into its
                                // fields.
                                auto* editor = new QTextEdit;
                                editor->setPlainText(QStringLiteral("Fjord Hotel"));
                                editor->selectAll();
                                auto* dialog = new TLetterHyperlinkDialog(parent, editor);
                                // From here the dialog deletes the editor along with itself.
                                editor->setParent(dialog);
                                editor->hide();
                                return dialog;
                            });
    TFormRegistry::Register(QStringLiteral("TLetterFindDialog"),
                            {{"TLetterEditorForm", "wpFind", false, "a letter open in the editor"}},
                            [](QWidget* parent) {
                                auto* editor = new QTextEdit;
                                // The editor is empty, so the dialog opens with no text to seek
                                // and its find and replace buttons disabled; true makes the
                                // replace part visible.
                                auto* dialog = new TLetterFindDialog(parent, editor, true);
                                editor->setParent(dialog);
                                editor->hide();
                                return dialog;
                            });
    // Letters reach OpenLetterEditor through this hook, which spares the letter class from knowing
    // the windows.
    TLetter::EditorOpener().Install(OpenLetterEditor);
    TCardLetters::Install(std::make_shared<TWelcomeLetters>());
    // Both callbacks keep the bare pointer to the list, so they may be called only as long as that
    // widget exists.
    CardJournalMaker().Install([](QWidget* AParent, int ACustomerNumber, bool AReadOnly) {
        auto* list = new TfrmAttachments(AParent, false, AReadOnly, ACustomerNumber, 0);
        return TCardJournal{list, [list] { list->RefreshData(); }, [list] { list->SaveSpreadSheets(); }};
    });
}

} // namespace vendrix
