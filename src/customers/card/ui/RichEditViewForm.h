#pragma once
// A window that shows a rich-text file as its text, read only (the order book's
// help). SetFileName reads the file; one that cannot be read shows its name and
// that it is missing.

#include "forms/FormOrvanta.h"

class QPlainTextEdit;
class QLabel;

namespace vendrix {

class TRichEditViewForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TRichEditViewForm(QWidget* AOwner = nullptr);

    Q_INVOKABLE void SetFileName(const QString& AFileName);
    QString FileName() const { return FFileName; }
    QPlainTextEdit* RichEdit() const { return FText; }

private:
    QString FFileName;
    QLabel* FName = nullptr;
    QPlainTextEdit* FText = nullptr;
};

} // namespace vendrix
