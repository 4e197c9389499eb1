#pragma once
// The About window: product, version with the compiler that built it, the hotel the
// installation serves, the user, the terminal and the operating system. Holding
// Ctrl and typing the hidden word (seven capitals, no other modifier; any other key
// with Ctrl starts the word again) replaces the content by scrolling credits over a
// star field.

#include "core/SystemCL.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vendrix {

class TFadingCredits;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* AOwner = nullptr);

    static constexpr const char* HiddenWord = "VENDRIX";

    TProgramPart AreaNumber() const { return FAreaNumber; }
    void SetAreaNumber(TProgramPart AValue) { FAreaNumber = AValue; }
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& AValue) { FUserName = AValue; }
    QString Version() const { return FVersion; }
    void SetVersion(const QString& AValue) { FVersion = AValue; }

    // The letter of the hidden word expected next, from 1.
    int TypedLetter() const { return FTypedLetter; }
    // The credits, once the hidden word was typed; none before.
    TFadingCredits* Credits() const { return FCredits; }
    static QStringList CreditLines();
    // What the version label says after the version: the compiler and its version.
    static QString BuildTool();

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void ShowCredits();

    TProgramPart FAreaNumber = ppVendrix;
    QString FUserName;
    QString FVersion;
    int FTypedLetter = 1;
    TFadingCredits* FCredits = nullptr;
    QLabel* FIcon;
    QLabel* FVersionLabel;
    QLabel* FHotelName;
    QLabel* FCityName;
    QLabel* FTerminal;
    QLabel* FSystem;
    QLabel* FUser;
};

} // namespace vendrix
