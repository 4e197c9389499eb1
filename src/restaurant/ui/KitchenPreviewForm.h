#pragma once
// "Kitchen order": a kitchen order meant for the printer "Screen", shown as it
// would print, beside the till (not modal) until it is closed.

#include "forms/FormOrvanta.h"

class QPlainTextEdit;
class QPushButton;

namespace vendrix {

class TKitchenPreviewForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TKitchenPreviewForm(QWidget* AOwner = nullptr, const QStringList& ALines = {});

    // Opens a window of its own over AOwner that goes when closed.
    static TKitchenPreviewForm* ShowLines(QWidget* AOwner, const QStringList& ALines);

    QPlainTextEdit* MemoLines;
    QPushButton* btnClose;
};

} // namespace vendrix
