#include "support.h"

#include "navigation.h"
#include "pages.h"
#include "program.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

MessageBoxAnswerer::MessageBoxAnswerer(std::initializer_list<QMessageBox::StandardButton> answers)
    : m_answers(answers), m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { poll(); });
    m_timer->start();
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;

void MessageBoxAnswerer::poll()
{
    if (m_next >= m_answers.size())
        return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenMessageBox seen{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    if (auto *def = box->defaultButton())
        seen.defaultButton = box->standardButton(def);
    m_seen.push_back(seen);
    if (m_inspect)
        m_inspect(*box);
    const auto answer = m_answers[m_next++];
    if (answer == QMessageBox::NoButton) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    } else if (auto *button = box->button(answer)) {
        button->click();
    }
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::unique_ptr<Program> startProgram()
{
    auto program = std::make_unique<Program>(allWindowKinds(), navigationButtons());
    program->setEndHandler([] {});
    MessageBoxAnswerer welcome({QMessageBox::Ok});
    program->start();
    return program;
}
