/*
 * Shows the lines of a kitchen order in a read-only, unwrapped, fixed-width box, in a window that
 * the constructor sizes to the text and that ShowLines opens without blocking its caller.
 */
#include "restaurant/ui/KitchenPreviewForm.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vendrix {

TKitchenPreviewForm::TKitchenPreviewForm(QWidget* AOwner, const QStringList& ALines) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("KitchenPreviewForm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Kitchen order"));
    MemoLines = new QPlainTextEdit(this);
    MemoLines->setObjectName(QStringLiteral("MemoLines"));
    MemoLines->setReadOnly(true);
    MemoLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The lines keep their printed columns.
    MemoLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoLines->setPlainText(ALines.join(QLatin1Char('\n')));
    btnClose = new QPushButton(tr("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(MemoLines);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    ApplyModuleColors();
    // Wide and tall enough for the order's lines in the font the window shows.
    const QFontMetrics metrics = MemoLines->fontMetrics();
    // Counted in widths of the digit 0. Starting at 42 gives an order of short lines a usable
    // window, and the inner qMax keeps a font that reports no width from dividing by zero.
    int widest = 42;
    for (const QString& line : ALines)
        widest = qMax(widest, metrics.horizontalAdvance(line) / qMax(1, metrics.horizontalAdvance(QLatin1Char('0'))));
    // Four spare characters make up for the division rounding down. The height is clamped: 5 lines
    // get room for 12, 20 lines for 23, and 60 lines for 40 and a scroll bar.
    MemoLines->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * (widest + 4)
                                  + MemoLines->verticalScrollBar()->sizeHint().width(),
                              metrics.lineSpacing() * qBound(12, int(ALines.size()) + 3, 40));
    adjustSize();
}

TKitchenPreviewForm* TKitchenPreviewForm::ShowLines(QWidget* AOwner, const QStringList& ALines)
{
    auto* form = new TKitchenPreviewForm(AOwner, ALines);
    // The window deletes itself on closing, so the returned pointer is valid until then.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->raise();
    return form;
}

} // namespace vendrix
