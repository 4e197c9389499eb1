#pragma once
// The dialog that tells the user that an unhandled exception occurred: the message in
// a short box at the top (which can be copied), the choice between going on and
// closing the program, and the full report below, opened on request. The report may
// be the plain block of the error reports or an older HTML report.
//
// InstallAsExceptionHook makes it the error reports' exception hook, as the main
// window does: the report is made and stored, the dialog shows it, and the program
// ends when the user chose to close it.

#include "core/ErrorReport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWidget;

namespace vendrix {

class TfrmReportError : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReportError(QWidget* AParent = nullptr);

    // Gives the dialog its report.
    void SetHTMLText(const QString& AText);
    // Whether the user chose to close the program (set when the dialog closes).
    bool Terminate() const { return FTerminate; }
    bool DetailsHidden() const { return FDetailsHidden; }

    // The pixels one line of the short message takes, and the most lines a plain
    // report's short message shows before it scrolls.
    static constexpr int LineHeight = 17;
    static constexpr int MaxPlainLines = 15;

    // The exception hook of the main window. AEndProgram ends the program (the
    // default leaves the event loops with exit code 1).
    static void InstallAsExceptionHook(std::function<void()> AEndProgram = {});

    QWidget* Panel1() const { return FPanel1; }
    QWidget* Panel3() const { return FPanel3; }
    QWidget* Panel4() const { return FPanel4; }
    QPlainTextEdit* mmEMsg() const { return FEMsg; }
    QPlainTextEdit* memError() const { return FError; }
    QTextBrowser* HtmlView() const { return FHtmlView; }
    QRadioButton* rbDontRecover() const { return FDontRecover; }
    QRadioButton* rbRecover() const { return FRecover; }
    QLabel* Label1() const { return FLabel1; }
    QPushButton* btnCopytoClipBoard() const { return FCopy; }
    QPushButton* bbReport() const { return FReport; }
    QMenu* PopupMenu1() const { return FPopup; }

public slots:
    void lblClickHereClick();
    void done(int AR) override;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    static QString ClickHereLink();
    void btnCopytoClipBoardClick();
    void HtmlContextMenu(const QPoint& APos);
    void SizeShortMessage(int ALines, bool APlain);
    void Recentre();

    bool FDetailsHidden = false;
    bool FTerminate = false;
    QString FHTMLText;
    QStringList FHTMLLines;
    int FPanel1DesignHeight = 0;

    QWidget* FPanel1 = nullptr;
    QLabel* FCaption = nullptr;
    QLabel* FLabel3 = nullptr;
    QPlainTextEdit* FEMsg = nullptr;
    QPushButton* FCopy = nullptr;
    QLabel* FIcon = nullptr;
    QWidget* FPanel3 = nullptr;
    QLabel* FUpper = nullptr;
    QRadioButton* FDontRecover = nullptr;
    QRadioButton* FRecover = nullptr;
    QLabel* FTell = nullptr;
    QLabel* FLabel1 = nullptr;
    QLabel* FClickHere = nullptr;
    QPushButton* FReport = nullptr;
    QWidget* FPanel4 = nullptr;
    QLabel* FLabel2 = nullptr;
    QPlainTextEdit* FError = nullptr;
    QWidget* FPanel2 = nullptr;
    QTextBrowser* FHtmlView = nullptr;
    QMenu* FPopup = nullptr;
};

} // namespace vendrix
