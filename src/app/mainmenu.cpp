/*
 * Supplies the start-up window as a constant table of controls plus a function that attaches
 * handlers to it. Table and handlers meet through the control names, which are looked up as
 * strings, so a renamed control must be changed in both. A welcome message is tied to loading, the
 * clock label is rewritten on each timer tick, and the exit button and the title bar share one
 * confirmation.
 */
#include "mainmenu.h"

#include "clocktext.h"
#include "controls.h"
#include "window.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Fractional sizes are deliberate input for fontPixelSize: 15.75 points give exactly 21 pixels at
// 96 dpi, and 21.75 give 29.
constexpr FontDescription bold(double points)
{
    return {.points = points, .bold = true};
}

// The order here is the stacking order, topmost first, and is independent of tabIndex, which runs
// almost backwards through the table. The array needs static storage because the window
// description keeps only a span over it. At 96 dpi a pixel is 15 twips, so a button 2655 wide
// takes 177 pixels.
const ControlDescription menuControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command11", .left = 3360, .top = 960, .width = 1575,
     .height = 855, .tabIndex = 12, .caption = "製作人", .font = bold(15.75)},
    {.kind = ControlKind::CommandButton, .name = "Command10", .left = 360, .top = 5280, .width = 2655,
     .height = 855, .tabIndex = 11, .caption = "2006 BMW 3 Series 335i Coupe", .font = bold(12)},
    {.kind = ControlKind::CommandButton, .name = "Command9", .left = 5160, .top = 4200, .width = 2655,
     .height = 855, .tabIndex = 10, .caption = "2005 Lexus LS 430 4.3 豪華型", .font = bold(14.25)},
    {.kind = ControlKind::Timer, .name = "Timer1", .left = 3960, .top = 6480, .interval = 1000},
    {.kind = ControlKind::CommandButton, .name = "Command8", .left = 360, .top = 4200, .width = 2655,
     .height = 855, .tabIndex = 8, .caption = "MotoRex", .font = bold(21.75)},
    {.kind = ControlKind::CommandButton, .name = "Command7", .left = 5160, .top = 3120, .width = 2655,
     .height = 855, .tabIndex = 7, .caption = "22B", .font = bold(21.75)},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 360, .top = 3120, .width = 2655,
     .height = 855, .tabIndex = 6, .caption = "F355", .font = bold(27.75)},
    {.kind = ControlKind::CommandButton, .name = "Command6", .left = 5160, .top = 2040, .width = 2655,
     .height = 855, .tabIndex = 5, .caption = "EVO歷史", .font = bold(21.75)},
    {.kind = ControlKind::CommandButton, .name = "Command5", .left = 360, .top = 2040, .width = 2655,
     .height = 855, .tabIndex = 4, .caption = "EVO7", .font = bold(21.75)},
    {.kind = ControlKind::CommandButton, .name = "Command4", .left = 5160, .top = 960, .width = 2655,
     .height = 855, .tabIndex = 3, .caption = "EVO4", .font = bold(21.75), .backColor = 0x00FFFFFF,
     .maskColor = 0x000000FF},
    {.kind = ControlKind::CommandButton, .name = "Command3", .left = 360, .top = 960, .width = 2655,
     .height = 855, .tabIndex = 2, .caption = "EVO3", .font = bold(21.75)},
    {.kind = ControlKind::CommandButton, .name = "Command2", .left = 5160, .top = 5280, .width = 2655,
     .height = 855, .tabIndex = 1, .caption = "離開", .font = bold(21.75), .backColor = 0x00FFFFFF},
    {.kind = ControlKind::Label, .name = "Label6", .left = 120, .top = 6600, .width = 3855, .height = 255,
     .tabIndex = 9, .caption = "》　現在時間系統傳送中  . . .　《", .backColor = 0x00FFFF00,
     .foreColor = 0x00404040, .borderStyle = 1},
    {.kind = ControlKind::Label, .name = "Label1", .left = 0, .top = 120, .width = 8655, .height = 615,
     .tabIndex = 0, .caption = "歡迎光臨   Velkarun   ", .font = FontDescription{.points = 21.75},
     .backColor = 0x000000FF, .alignment = Alignment::Centre},
};

// The background is pure blue, since colours hold blue in the high byte. The banner label is 8655
// twips wide against a client width of 8580, so it covers the full width and its last 75 twips
// fall outside.
const WindowDescription menuDescription{
    .name = "主題單", .caption = "Orlesk", .clientWidth = 8580, .clientHeight = 6900,
    .backColor = 0x00FF0000, .controls = menuControls};

const QString clockPrefix = QStringLiteral("》　現在時間 . . . ");
const QString clockSuffix = QStringLiteral("　《");

void showWelcome(Program &program)
{
    program.messageBox(QStringLiteral("Ostrapen專題報告:Dravelin"), MessageButtons::Ok, MessageIcon::None);
}

// Replaces the whole caption, so the placeholder text in the table lasts only until the first
// tick.
void updateClock(Window &menu)
{
    menu.control<Label>(QStringLiteral("Label6"))
        .setCaption(clockPrefix + clockDateTime(QDateTime::currentDateTime(), QLocale::system()) + clockSuffix);
}

// Only an explicit yes ends the program; any other answer leads to the thank-you message and shows
// the menu again.
void confirmExit(Window &menu, Program &program)
{
    const int answer = program.messageBox(QStringLiteral("要離開?"), MessageButtons::YesNo, MessageIcon::Question,
                                          QStringLiteral("謝謝您ㄉ光臨"));
    if (answer == AnswerYes) {
        program.messageBox(QStringLiteral("再會囉~下次見"), MessageButtons::Ok, MessageIcon::None,
                           QStringLiteral("結束"));
        program.end();
        // Without this return the code after end() would go on to show the stay message and the
        // menu.
        return;
    }
    program.messageBox(QStringLiteral("感謝您~請繼續參考"), MessageButtons::Ok, MessageIcon::None,
                       QStringLiteral("返回"));
    menu.showWindow();
}

// The handlers capture the window and the program by reference, so both must outlive any call to
// them.
void bindMenu(Window &menu, Program &program)
{
    menu.setLoadHandler([&program] { showWelcome(program); });
    menu.control<Timer>(QStringLiteral("Timer1")).setTimerHandler([&menu] { updateClock(menu); });
    menu.control<CommandButton>(QStringLiteral("Command2")).setClickHandler([&menu, &program] {
        confirmExit(menu, program);
    });
    // Closing the menu by its title bar asks the same question as its exit button.
    menu.setCloseHandler([&menu, &program] { confirmExit(menu, program); });
}

} // namespace

WindowKind mainMenuKind()
{
    return {menuDescription, bindMenu};
}
