// The letter editor's hyperlinks, find and replace and colour boxes, offscreen on
// both engines: a link put on the selection (a script or a file address refused),
// kept when the letter is saved as RTF and loaded again; the text found from the
// cursor round the letter, replaced once and everywhere in one undo, a text not
// there said so; the three colours on the selection and the paragraph, saved and
// loaded again. Every button of both dialogs is pressed. Every tool shows whole at
// a till's widths.

#include "core/Dialog.h"
#include "core/RtfBridge.h"
#include "data/XState.h"
#include "documents/letters/ui/LetterEditorForm.h"
#include "documents/letters/ui/LetterFindDialog.h"
#include "documents/letters/ui/LetterHyperlinkDialog.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace vendrix {

namespace {

class LetterEditorTools : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TDialog::SetPrompter(&Prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Triggers AAction and works the modal dialog of class T it opens (AWork ends
    // it, else it is closed); whether it showed.
    template <typename T>
    static bool InDialog(QAction* AAction, const std::function<void(T&)>& AWork)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            T* dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if ((dialog = qobject_cast<T*>(w)) && dialog->isVisible())
                                return true;
                        return false;
                    },
                    5000))
                return;
            opened = true;
            AWork(*dialog);
            if (dialog->isVisible() && dialog->ModalResult() == 0)
                dialog->close();
        });
        AAction->trigger();
        return opened;
    }
    static void Select(QTextEdit& AEdit, const QString& AText)
    {
        QTextCursor found = AEdit.document()->find(AText);
        ASSERT_FALSE(found.isNull()) << AText.toStdString();
        AEdit.setTextCursor(found);
    }
    // The links of the letter: "text=address" of each linked fragment.
    static QStringList Links(const QTextDocument& ADocument)
    {
        QStringList links;
        for (QTextBlock block = ADocument.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    links << it.fragment().text() + QLatin1Char('=') + it.fragment().charFormat().anchorHref();
        return links;
    }
    // The letter saved to AFile when the editor closes, loaded into another editor.
    std::unique_ptr<TLetterEditorForm> SavedAndLoaded(TLetterEditorForm& AEditor, const QString& AFile)
    {
        AEditor.close();
        auto again = std::make_unique<TLetterEditorForm>(nullptr, false, QDateTime(), QDateTime(), 0, dtLetter,
                                                         QString(), QString());
        again->LoadFile(AFile);
        return again;
    }
    QString LetterFile(const QString& AText)
    {
        const QString path = Files.filePath(QStringLiteral("letter.rtf"));
        QTextDocument document;
        document.setPlainText(AText);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(TRtfBridge::Write(document).toLatin1());
        return path;
    }

    QTemporaryDir Files;
    TScriptedPrompter Prompter;
};

} // namespace

// "Hyperlink" links the selection to a web or mail address, refuses a script or a
// file address, takes the link off with an empty address, and the letter saved as
// RTF keeps its links.
TEST_F(LetterEditorTools, AHyperlinkIsPutOnTheSelectionAndKeptInTheSavedLetter)
{
    const QString file = LetterFile(QStringLiteral("Welcome to Fjord Hotel. Write to the desk. Old link here."));
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.LoadFile(file);
    editor.show();
    QTextEdit& text = *editor.dxRichEditControl1;
    Select(text, QStringLiteral("Fjord Hotel"));
    ASSERT_TRUE(InDialog<TLetterHyperlinkDialog>(editor.wpHyper, [&](TLetterHyperlinkDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hyperlink"));
        EXPECT_EQ(d.edText->text(), QStringLiteral("Fjord Hotel")) << "the selection's text";
        for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "fjord.example", "mailto:desk"}) {
            SCOPED_TRACE(refused);
            Prompter.Messages.clear();
            d.edAddress->setText(QLatin1String(refused));
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "the dialog stays";
            EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Only web, FTP and mail addresses can be linked: "
                                                                    "%1")
                                                         .arg(QLatin1String(refused))});
        }
        d.edAddress->setText(QStringLiteral("https://fjord.example/rooms"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    }));
    Select(text, QStringLiteral("the desk"));
    ASSERT_TRUE(InDialog<TLetterHyperlinkDialog>(editor.wpHyper, [&](TLetterHyperlinkDialog& d) {
        d.edText->setText(QStringLiteral("our desk"));
        d.edAddress->setText(QStringLiteral("mailto:desk@fjord.example"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    }));
    Select(text, QStringLiteral("Old link"));
    ASSERT_TRUE(InDialog<TLetterHyperlinkDialog>(editor.wpHyper, [&](TLetterHyperlinkDialog& d) {
        d.edAddress->setText(QStringLiteral("https://old.example"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    }));
    // Cancel changes nothing; an empty address takes the link off.
    Select(text, QStringLiteral("Old link"));
    ASSERT_TRUE(InDialog<TLetterHyperlinkDialog>(editor.wpHyper, [&](TLetterHyperlinkDialog& d) {
        EXPECT_EQ(d.edAddress->text(), QStringLiteral("https://old.example")) << "the link it has";
        d.edAddress->clear();
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(Links(*text.document()).size(), 3);
    ASSERT_TRUE(InDialog<TLetterHyperlinkDialog>(editor.wpHyper, [&](TLetterHyperlinkDialog& d) {
        d.edAddress->clear();
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    }));
    const QStringList links{QStringLiteral("Fjord Hotel=https://fjord.example/rooms"),
                            QStringLiteral("our desk=mailto:desk@fjord.example")};
    EXPECT_EQ(Links(*text.document()), links);
    EXPECT_EQ(text.toPlainText(), QStringLiteral("Welcome to Fjord Hotel. Write to our desk. Old link here."));
    EXPECT_TRUE(editor.Modified());
    const auto again = SavedAndLoaded(editor, file);
    EXPECT_EQ(Links(*again->dxRichEditControl1->document()), links) << "the saved letter keeps its links";
}

// "Find" finds from the cursor round the letter, in its case and as whole words
// when asked; "Replace" replaces the place found and finds the next; "Replace all"
// replaces every place and one undo takes it back; a text not there is said.
TEST_F(LetterEditorTools, FindAndReplaceGoRoundTheLetterAndReplaceAllIsOneUndo)
{
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.show();
    QTextEdit& text = *editor.dxRichEditControl1;
    text.setPlainText(QStringLiteral("Room 12 is a room. The roomy Room 14.\nBreakfast in the room."));
    text.moveCursor(QTextCursor::End);
    ASSERT_TRUE(InDialog<TLetterFindDialog>(editor.wpFind, [&](TLetterFindDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Find"));
        EXPECT_FALSE(d.edReplace->isVisible()) << "finding only";
        EXPECT_FALSE(d.btnReplaceAll->isVisible());
        EXPECT_FALSE(d.btnFindNext->isEnabled()) << "nothing to find yet";
        d.edFind->setText(QStringLiteral("room"));
        QTest::mouseClick(d.btnFindNext, Qt::LeftButton);
        EXPECT_EQ(text.textCursor().selectionStart(), 0) << "round the letter from its start";
        QTest::mouseClick(d.btnFindNext, Qt::LeftButton);
        EXPECT_EQ(text.textCursor().selectionStart(), 13);
        d.chkMatchCase->setChecked(true);
        d.chkWholeWords->setChecked(true);
        QTest::mouseClick(d.btnFindNext, Qt::LeftButton);
        EXPECT_EQ(text.textCursor().selectionStart(), 55) << "the word in its case: not roomy, not Room";
        d.edFind->setText(QStringLiteral("Lunch"));
        Prompter.Messages.clear();
        QTest::mouseClick(d.btnFindNext, Qt::LeftButton);
        EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("\"Lunch\" was not found.")});
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }));
    text.moveCursor(QTextCursor::Start);
    ASSERT_TRUE(InDialog<TLetterFindDialog>(editor.wpReplace, [&](TLetterFindDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Replace"));
        d.edFind->setText(QStringLiteral("room"));
        d.edReplace->setText(QStringLiteral("suite"));
        d.chkWholeWords->setChecked(true);
        QTest::mouseClick(d.btnReplace, Qt::LeftButton);
        EXPECT_EQ(text.toPlainText().left(7), QStringLiteral("Room 12")) << "the first press finds";
        QTest::mouseClick(d.btnReplace, Qt::LeftButton);
        EXPECT_TRUE(text.toPlainText().startsWith(QStringLiteral("suite 12"))) << text.toPlainText().toStdString();
        Prompter.Messages.clear();
        QTest::mouseClick(d.btnReplaceAll, Qt::LeftButton);
        EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("3 replacements were made.")});
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    }));
    EXPECT_EQ(text.toPlainText(), QStringLiteral("suite 12 is a suite. The roomy suite 14.\nBreakfast in the suite."));
    text.undo();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("suite 12 is a room. The roomy Room 14.\nBreakfast in the room."))
        << "one undo takes back every replacement";
}

// The three colour boxes colour the selection's text and highlight and the
// paragraph, "Automatic" and "None" take a colour off, the selection's other
// formats stay, and the saved letter keeps the colours.
TEST_F(LetterEditorTools, TheColourBoxesColourTheTextItsHighlightAndTheParagraph)
{
    const QString file = LetterFile(QStringLiteral("Dear guest, welcome.\nSecond paragraph."));
    TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
    editor.LoadFile(file);
    editor.show();
    QTextEdit& text = *editor.dxRichEditControl1;
    for (QComboBox* box : {editor.cbxTextColor, editor.cbxHighlightColor, editor.cbxParagraphColor})
        ASSERT_EQ(box->count(), 11) << box->objectName().toStdString();
    EXPECT_EQ(editor.cbxTextColor->itemText(0), QStringLiteral("Automatic"));
    EXPECT_EQ(editor.cbxHighlightColor->itemText(0), QStringLiteral("None"));
    const auto choose = [](QComboBox* ABox, const QString& AName) {
        const int index = ABox->findText(AName);
        ASSERT_GE(index, 0) << AName.toStdString();
        ABox->setCurrentIndex(index);
        emit ABox->activated(index);
    };
    Select(text, QStringLiteral("guest"));
    text.setFontWeight(QFont::Bold);
    choose(editor.cbxTextColor, QStringLiteral("Red"));
    choose(editor.cbxHighlightColor, QStringLiteral("Yellow"));
    choose(editor.cbxParagraphColor, QStringLiteral("Teal"));
    Select(text, QStringLiteral("welcome"));
    choose(editor.cbxTextColor, QStringLiteral("Blue"));
    choose(editor.cbxTextColor, QStringLiteral("Automatic"));
    const auto formatOf = [](const QTextDocument& ADocument, const QString& AWord) {
        QTextCursor cursor = ADocument.find(AWord);
        cursor.setPosition(cursor.selectionStart() + 1);
        return std::pair{cursor.charFormat(), cursor.blockFormat()};
    };
    const auto check = [&](const QTextDocument& ADocument) {
        const auto [guest, paragraph] = formatOf(ADocument, QStringLiteral("guest"));
        EXPECT_EQ(guest.foreground().color(), QColor(Qt::red));
        EXPECT_EQ(guest.background().color(), QColor(Qt::yellow));
        EXPECT_GE(guest.fontWeight(), QFont::Bold) << "the other formats stay";
        EXPECT_EQ(paragraph.background().color(), QColor(0, 128, 128));
        const auto [welcome, same] = formatOf(ADocument, QStringLiteral("welcome"));
        EXPECT_EQ(welcome.foreground().style(), Qt::NoBrush) << "Automatic takes the colour off";
        EXPECT_EQ(formatOf(ADocument, QStringLiteral("Second")).second.background().style(), Qt::NoBrush)
            << "only the paragraph of the selection";
    };
    check(*text.document());
    const auto again = SavedAndLoaded(editor, file);
    check(*again->dxRichEditControl1->document());
    Select(*again->dxRichEditControl1, QStringLiteral("guest"));
    choose(again->cbxParagraphColor, QStringLiteral("None"));
    EXPECT_EQ(formatOf(*again->dxRichEditControl1->document(), QStringLiteral("guest")).second.background().style(),
              Qt::NoBrush);
}

// Every tool of the editor stands whole inside its window at the widths it opens
// with on a till's 1024 x 768 (the work area's, and narrower beside other
// windows): the groups go on in another row, and none is left behind the end of
// a tool bar where only its unnamed extension button would reach it.
TEST_F(LetterEditorTools, EveryToolStandsWholeInsideTheWindowAtATillsWidths)
{
    for (const int width : {1016, 682, 600}) {
        SCOPED_TRACE(width);
        TLetterEditorForm editor(nullptr, false, {}, {}, 0, dtLetter, QString(), QString());
        editor.show();
        editor.resize(width, 500);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return editor.width() == width && editor.wpTemplatePanel->width() > 0
                   && editor.wpTemplatePanel->width() <= width;
        }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QToolBar*> groups = editor.wpTemplatePanel->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
        if (auto* bar = qobject_cast<QToolBar*>(editor.wpTemplatePanel))
            groups << bar;
        int tools = 0;
        for (QToolBar* group : groups)
            for (QAction* action : group->actions()) {
                if (action->isSeparator())
                    continue;
                QWidget* tool = group->widgetForAction(action);
                ASSERT_NE(tool, nullptr) << action->objectName().toStdString();
                EXPECT_TRUE(tool->isVisible()) << action->objectName().toStdString() << " hidden";
                const QRect at(tool->mapTo(&editor, QPoint(0, 0)), tool->size());
                EXPECT_TRUE(editor.rect().contains(at)) << action->objectName().toStdString() << " beyond the window";
                ++tools;
            }
        EXPECT_GE(tools, 30) << "the find, hyperlink, colour and zoom tools among them";
    }
}

} // namespace vendrix
