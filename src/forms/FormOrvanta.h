#pragma once
// The base of the system's forms: the colours of the running program part, a
// caption bar in the hotel's colour (the title bar of a document window; the
// window manager draws the others) and the document-window operations: fill the
// main window's document area, find an open instance and bring it to the front.
//
// Widgets of the form that carry the property "ModuleColor" (true) take the module
// colours: plain panels and labels background and text, check boxes background;
// title labels and slide toggles always follow them.

#include "core/SystemCL.h"

#include <QWidget>

class QEventLoop;

namespace vendrix {

class TFormOrvanta : public QWidget {
    Q_OBJECT
public:
    explicit TFormOrvanta(QWidget* AOwner = nullptr);

    // The caption colour used when the hotel colour is switched off.
    static constexpr TColor HotelCaptionColor = 6901316;
    static constexpr const char* ModuleColorProperty = "ModuleColor";

    // The program part whose colours the forms show (the till by default).
    static TProgramPart ProgramPart();
    static void SetProgramPart(TProgramPart APart);

    bool CaptionColorActive() const { return FCaptionColorActive; }
    void SetCaptionColorActive(bool AValue) { FCaptionColorActive = AValue; }
    TColor CaptionColor() const { return FCaptionColor; }
    virtual void SetCaptionColor(TColor AValue);
    TColor BackgroundColor() const { return FBackgroundColor; }
    TColor TextColor() const { return FTextColor; }

    // Runs at the end of construction (each class's constructor runs its own).
    virtual void ApplyModuleColors();
    // Makes CForm fill PForm's document area; Refresh is not used.
    virtual void Maximize(QWidget* APForm, QWidget* ACForm, bool ARefresh);
    virtual void MergeSelected() {}
    // Paints the caption bar in CaptionColor (lighter while the program is in the
    // background); nothing when inactive or for the desktop's own colour.
    virtual void UpdateCaptionColor();
    // The colour the caption bar shows now; clDefault when it is not painted.
    TColor PaintedCaptionColor() const;
    // Whether this open form is the one a caller looks for; by default only when
    // no criteria are given.
    virtual bool MatchesCriteria(QObject* ACriteria);

    // The first open document window of class T (or a descendant) that matches the
    // criteria: a minimised one is restored, and brought to the front when asked.
    template <class T>
    static T* LocateMdiInstance(QObject* ACriteria, bool ABringToFront)
    {
        return qobject_cast<T*>(LocateMdiInstanceOf(T::staticMetaObject, ACriteria, ABringToFront));
    }
    static TFormOrvanta* LocateMdiInstanceOf(const QMetaObject& AClass, QObject* ACriteria, bool ABringToFront);

    // Adds this workstation to the terminals (or answers its close-once request).
    void RegisterTerminal(const QString& ALoginTerminal);
    // The program's title with the hotel's name or the server's name before it, by
    // the setting hsPrefixInTaskBar; becomes the application's display name.
    QString UpdateApplicationTitle();
    // AText wrapped on blanks at AColumns columns, lines joined by "\n".
    static QString WrapText(const QString& AText, int AColumns);

    // Shows the form modally and returns its modal result.
    int ShowModal();
    bool IsModal() const { return FLoop != nullptr; }
    int ModalResult() const { return FModalResult; }
    // A modal form ends with a result other than mrNone.
    void SetModalResult(int AValue);

protected:
    bool event(QEvent* AEvent) override;
    // The hotel setting for the signed-in user's hotel; the built-in default when
    // nobody is signed in (no hotel is known then).
    static bool HotelSettingBool(int ASetting);

private:
    bool FCaptionColorActive = false;
    TColor FCaptionColor;
    TColor FBackgroundColor = 0;
    TColor FTextColor = 0;
    bool FInUpdate = false;
    int FModalResult = 0;
    QEventLoop* FLoop = nullptr;
};

} // namespace vendrix
