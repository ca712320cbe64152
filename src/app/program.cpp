/*
 * Keeps one instance of each window kind, built the first time its name is asked for, and moves
 * the user between them. start shows the first window; after that navigation buttons and the
 * default close handler call switchPage, which hides one window and fetches the next through
 * window. Instances stay in m_instances until the Program is destroyed, so a page comes back with
 * its state. The handlers hold references to the Program and its windows.
 */
#include "program.h"

#include "controls.h"
#include "runtimeerror.h"
#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A message box. A question is answered only by one of its buttons: Escape, the close button
// of its title bar and Alt+F4 leave it open, while Enter still presses the focused button.
class MessageBox : public QMessageBox {
public:
    explicit MessageBox(bool answeredByButtonsOnly) : m_answeredByButtonsOnly(answeredByButtonsOnly) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_answeredByButtonsOnly && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (m_answeredByButtonsOnly) {
            // Ignoring the event keeps the box open, so exec goes on waiting for a button.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_answeredByButtonsOnly;
};

} // namespace

// The span is not copied and each kind refers to its description, so both tables must outlive the
// Program.
Program::Program(std::vector<WindowKind> kinds, std::span<const NavigationButton> navigation)
    : m_kinds(std::move(kinds)), m_navigation(navigation)
{
}

// Defined here because destroying the owned windows needs the complete Window type, which the
// header only declares.
Program::~Program() = default;

Window &Program::window(const QString &name)
{
    if (auto found = m_instances.find(name); found != m_instances.end())
        return *found->second;
    const auto kind = std::find_if(m_kinds.begin(), m_kinds.end(), [&](const WindowKind &k) {
        return QString::fromUtf8(k.description.name) == name;
    });
    if (kind == m_kinds.end())
        throw RuntimeError::windowNotFound(name);

    // The window is stored before its handlers run, so asking for the same name from Load returns
    // this instance instead of building another.
    Window &built = *m_instances.emplace(name, std::make_unique<Window>(kind->description)).first->second;
    ++m_builds[name];
    // Closing a page by its title bar goes back to the menu, as its back button would.
    built.setCloseHandler([this, &built] { switchPage(built, QString::fromUtf8(StartWindow)); });
    // Runs after the default close handler is set, so a kind can replace it, and before raiseLoad,
    // so a Load handler set here is called.
    if (kind->bind)
        kind->bind(built, *this);
    bindNavigation(built);
    built.startTimers();
    built.raiseLoad();
    return built;
}

bool Program::isBuilt(const QString &name) const
{
    return m_instances.contains(name);
}

int Program::buildCount(const QString &name) const
{
    const auto found = m_builds.find(name);
    return found == m_builds.end() ? 0 : found->second;
}

void Program::bindNavigation(Window &own)
{
    for (const NavigationButton &entry : m_navigation) {
        if (QString::fromUtf8(entry.window) != own.kindName())
            continue;
        const QString target = QString::fromUtf8(entry.target);
        // Throws if the window has no such control or it is not a CommandButton. The target is
        // captured by value because the local string is gone when the click comes.
        own.control<CommandButton>(QString::fromUtf8(entry.button))
            .setClickHandler([this, &own, target] { switchPage(own, target); });
    }
}

void Program::start()
{
    runHandler([this] { window(QString::fromUtf8(StartWindow)).showWindow(); });
}

void Program::switchPage(Window &own, const QString &target)
{
    own.hideWindow();
    window(target).showWindow();
}

int Program::messageBox(const QString &text, MessageButtons buttons, MessageIcon icon, const QString &title)
{
    MessageBox box(buttons == MessageButtons::YesNo);
    // Only a null title, the default argument, takes the application's name; an empty but non-null
    // one is kept.
    box.setWindowTitle(title.isNull() ? QString::fromUtf8(ApplicationTitle) : title);
    box.setText(text);
    // Keeps markup-like characters in the text from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    default: return AnswerOk;
    }
}

void Program::end()
{
    // A handler set through setEndHandler replaces leaving the event loop.
    if (m_end) {
        m_end();
        return;
    }
    QCoreApplication::exit(0);
}
