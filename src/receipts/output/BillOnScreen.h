#pragma once
// A bill shown to the person at the till instead of printed: its lines as a
// report in the print preview window (a printer rule named "SCREEN", the screen
// device), or its PDF opened by the desktop's viewer where the workstation has no
// printer at all.

#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

class TBillOnScreen {
public:
    // Shows ALines in the preview window, at 100 % for a receipt printer's bill;
    // false when no window came up.
    static bool Preview(const QString& ADocument, const QStringList& ALines, bool AReceiptPrinter);
    // Opens the PDF AFileName for the user; the desktop's viewer unless a test
    // installs another opener.
    static void OpenFile(const QString& AFileName);
    using TFileOpener = std::function<void(const QString& AFileName)>;
    static void SetFileOpener(TFileOpener AOpener);
};

} // namespace vendrix
