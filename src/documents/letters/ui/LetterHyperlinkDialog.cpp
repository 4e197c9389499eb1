/*
 * Reads the selection of the caller's editor into two fields and, on OK, writes them back as a
 * link in the character format. Whether the address is empty decides between the two outcomes:
 * with one, the text is inserted anew as an anchor; without one, the existing text only loses its
 * anchor. A refused address leaves both the document and the dialog as they are. Without an editor
 * the fields stay empty and OK is disabled.
 */
#include "documents/letters/ui/LetterHyperlinkDialog.h"

#include "core/Dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace vendrix {

TLetterHyperlinkDialog::TLetterHyperlinkDialog(QWidget* AOwner, QTextEdit* AEditor)
    : TFormOrvanta(AOwner), FEditor(AEditor)
{
    setObjectName(QStringLiteral("LetterHyperlinkDialog"));
    setWindowTitle(tr("Hyperlink"));
    setWindowFlag(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    edAddress = new QLineEdit(this);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->setPlaceholderText(QStringLiteral("https://"));
    fields->addRow(tr("Text to show"), edText);
    fields->addRow(tr("Address"), edAddress);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    resize(440, 120);
    btnOK->setEnabled(FEditor != nullptr);
    if (!FEditor)
        return;
    // The selection's text and the link it already has.
    const QTextCursor cursor = FEditor->textCursor();
    edText->setText(cursor.selectedText());
    edAddress->setText(cursor.charFormat().isAnchor() ? cursor.charFormat().anchorHref() : QString());
}

bool TLetterHyperlinkDialog::LinkableAddress(const QString& AAddress)
{
    const QUrl url(AAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return false;
    if (scheme == QLatin1String("mailto"))
        return url.path().contains(QLatin1Char('@'));
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
           && !url.host().isEmpty();
}

void TLetterHyperlinkDialog::btnOKClick()
{
    if (!FEditor)
        return;
    const QString address = edAddress->text().trimmed();
    // An empty address skips the test, because it is the request to remove the link.
    if (!address.isEmpty() && !LinkableAddress(address)) {
        TDialog::MessageDLGCenter(this, tr("Only web, FTP and mail addresses can be linked: %1").arg(address),
                                  mtInformation, TMsgDlgButtons{mbOK});
        // No modal result is set and the window is not closed, so the address can be corrected at
        // once.
        edAddress->setFocus();
        return;
    }
    QTextCursor cursor = FEditor->textCursor();
    // Starting from the format at the cursor keeps the letter's font and size for the linked text.
    QTextCharFormat format = cursor.charFormat();
    // An empty text would insert nothing to click on, so the address itself is shown.
    const QString text = edText->text().isEmpty() ? address : edText->text();
    if (address.isEmpty()) {
        // No address: the selection keeps its text, without the link.
        format.setAnchor(false);
        format.setAnchorHref(QString());
        format.setFontUnderline(false);
        format.clearForeground();
        cursor.mergeCharFormat(format);
    } else {
        format.setAnchor(true);
        format.setAnchorHref(address);
        format.setFontUnderline(true);
        format.setForeground(FEditor->palette().color(QPalette::Link));
        // Replaces the selection if there is one, otherwise inserts at the cursor.
        cursor.insertText(text, format);
    }
    // The cursor worked on is a copy; handing it back puts the editor's own cursor where the edit
    // ended.
    FEditor->setTextCursor(cursor);
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
