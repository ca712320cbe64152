#pragma once

#include "description.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class Window;
class Program;

// A window kind: its description and the handlers it binds when built.
struct WindowKind {
    const WindowDescription &description;
    void (*bind)(Window &window, Program &program) = nullptr;
};

// One navigation button: on window, the button runs SwitchPage to target.
struct NavigationButton {
    const char *window;
    const char *button;
    const char *target;
};

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question };
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// The window kinds with their default instances, the page switch, message boxes and the
// program's end.
class Program {
public:
    static constexpr const char *StartWindow = "主題單";
    static constexpr const char *ApplicationTitle = "Dravelin";

    Program(std::vector<WindowKind> kinds, std::span<const NavigationButton> navigation);
    ~Program();

    // The default instance: built from its description on first use (handlers bound,
    // navigation wired, timers started, then Load). Unknown names raise a run-time error.
    Window &window(const QString &name);
    bool isBuilt(const QString &name) const;
    int buildCount(const QString &name) const;

    // Builds the start-up window (its Load greets the user), then shows it.
    void start();
    // Hides own, then shows target, building it first if needed.
    void switchPage(Window &own, const QString &target);

    int messageBox(const QString &text, MessageButtons buttons, MessageIcon icon,
                   const QString &title = QString());

    // Ends the program at once; nothing of it runs afterwards.
    void end();
    void setEndHandler(std::function<void()> handler) { m_end = std::move(handler); }

private:
    void bindNavigation(Window &window);

    std::vector<WindowKind> m_kinds;
    std::span<const NavigationButton> m_navigation;
    std::map<QString, std::unique_ptr<Window>> m_instances;
    std::map<QString, int> m_builds;
    std::function<void()> m_end;
};
