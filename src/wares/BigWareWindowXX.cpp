/*
 * Works out which ware list is shown and how many button rows fit, from the hotel settings and the
 * login department's row. All results sit in one TBigWareState that the methods share.
 * GetWareListMode fills it on the first call after sign-in and then answers from it, until
 * RefreshGrid clears the mark. The setters write to the same state, so a later refresh replaces
 * the button flag and the department row count they set.
 */
#include "wares/BigWareWindowXX.h"

#include "data/Nexus.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/TopWareListFX.h"

#include <memory>

namespace vendrix {

namespace {

struct TBigWareState {
    int Mode = bwmWareButtons;
    bool ModeKnown = false;
    bool ShowWareButtons = true;
    // The flag as the last mode run left it, so that ResetGridMode can undo later
    // SetShowWareButtons calls.
    bool SavedShowWareButtons = true;
    int DepartmentRowCount = 0;
    int DefaultRowLimit = 0;
    std::unique_ptr<TTopWareListFX> TopWareList;
    int TopWareDepartment = -1;
};

TBigWareState& State()
{
    using TKept = TObjectComponent<TBigWareState>;
    static const QString name = QStringLiteral("TBigWareWindow_State");
    return *GetNexus()
                .FindOrCreate<TKept>(name, [] { return std::make_unique<TKept>(name, std::make_unique<TBigWareState>()); })
                .Item;
}

// Shared() holds live departments only; for another one the value is invalid and the callers'
// toInt makes it 0.
QVariant DepartmentValue(int ADepartment, const char* AField)
{
    return TDepartmentFX::Shared().GetFieldValue(ADepartment, QLatin1String(AField));
}

} // namespace

int TBigWareWindowXX::GetWareListMode()
{
    TBigWareState& s = State();
    TLoginSMX* login = GetLoginSMX();
    // Before sign-in the mode is returned without being marked as known, so the first call after
    // sign-in still works it out.
    if (s.ModeKnown || !login->SignedIn())
        return s.Mode;
    // The destructor runs on return and on an exception alike, so after a failed read the values
    // set so far hold until RefreshGrid.
    struct TMarkKnown {
        TBigWareState& S;
        ~TMarkKnown()
        {
            S.SavedShowWareButtons = S.ShowWareButtons;
            S.ModeKnown = true;
        }
    } mark{s};
    s.Mode = bwmWareButtons;
    s.ShowWareButtons = true;
    const int department = login->PK_Department();
    ReadDepartmentRowCount();
    // The top list goes first: when it is enabled but empty, the ware buttons are shown and
    // hsBigWareList is not asked.
    if (THotelSetupTX::SettingBool(hsEnableTopList, 0)) {
        const bool rows = LoadTopWareList();
        s.Mode = rows ? bwmTopWareList : bwmWareButtons;
        s.ShowWareButtons = !rows;
    } else if (THotelSetupTX::SettingBool(hsBigWareList, 0)) {
        s.Mode = bwmBigWareList;
        // In big list mode the ware buttons stay visible unless the department has the big list as
        // its default.
        s.ShowWareButtons = !(DepartmentValue(department, "BigWareListAsDefault").toInt() != 0);
    }
    return s.Mode;
}

void TBigWareWindowXX::RefreshGrid()
{
    State().ModeKnown = false;
    GetWareListMode();
}

void TBigWareWindowXX::ResetGridMode()
{
    TBigWareState& s = State();
    s.ShowWareButtons = s.SavedShowWareButtons;
}

bool TBigWareWindowXX::LoadTopWareList()
{
    TBigWareState& s = State();
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn() && login->PK_Department() != s.TopWareDepartment) {
        s.TopWareDepartment = login->PK_Department();
        if (s.TopWareList) {
            // Closed before the parameter changes; the select itself is composed once, when the
            // list is created.
            s.TopWareList->Close();
        } else {
            s.TopWareList = std::make_unique<TTopWareListFX>();
            s.TopWareList->SelectTopListByDepartment();
        }
        s.TopWareList->Params().Set(QStringLiteral("PK_Department"), s.TopWareDepartment);
        s.TopWareList->Open();
        return !s.TopWareList->IsEmpty();
    }
    // For an unchanged department the open list answers without a new read.
    return s.TopWareList && s.TopWareList->Active() && !s.TopWareList->IsEmpty();
}

TTopWareListFX* TBigWareWindowXX::TopWareList()
{
    return State().TopWareList.get();
}

void TBigWareWindowXX::LimitRowCount(int ARows)
{
    TBigWareState& s = State();
    // With a department count of 5 and ARows of 3 the count becomes 0, and RowsForButtons goes by
    // the default limit.
    if (ARows < s.DepartmentRowCount)
        s.DepartmentRowCount = 0;
}

void TBigWareWindowXX::ReadDepartmentRowCount()
{
    TLoginSMX* login = GetLoginSMX();
    State().DepartmentRowCount =
        login->SignedIn() ? DepartmentValue(login->PK_Department(), "BigWareListRowCount").toInt() : 0;
}

bool TBigWareWindowXX::ShowWareButtons() { return State().ShowWareButtons; }
void TBigWareWindowXX::SetShowWareButtons(bool AValue) { State().ShowWareButtons = AValue; }
int TBigWareWindowXX::DepartmentRowCount() { return State().DepartmentRowCount; }
void TBigWareWindowXX::SetDepartmentRowCount(int AValue) { State().DepartmentRowCount = AValue; }
int TBigWareWindowXX::DefaultRowLimit() { return State().DefaultRowLimit; }
void TBigWareWindowXX::SetDefaultRowLimit(int AValue) { State().DefaultRowLimit = AValue; }

int TBigWareWindowXX::RowsForButtons(int ACount, int AButtonWidth, int AClientAreaMinWidth)
{
    if (AClientAreaMinWidth <= 0)
        return 1;
    // Each button takes 4 more than its width. Ten buttons of 96 need 1000; in a width of 300 that
    // is (1000 + 299) / 300 = 4 rows, or 3 when the limit is 3. The 64-bit product keeps large
    // counts from overflowing.
    const qint64 needed = qint64(ACount) * (AButtonWidth + 4);
    const int rows = int((needed + AClientAreaMinWidth - 1) / AClientAreaMinWidth);
    const TBigWareState& s = State();
    // DefaultRowLimit starts at 0, so it must be set before a department without a count of its
    // own gets any rows.
    const int limit = s.DepartmentRowCount >= 1 ? s.DepartmentRowCount : s.DefaultRowLimit;
    return qMin(rows, limit);
}

} // namespace vendrix
