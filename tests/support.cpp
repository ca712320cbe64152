/*
 * Gives tests a way to drive the program without a user: message boxes are answered, keys sent,
 * events pumped and pictures measured. A modal box keeps its caller waiting in a nested event
 * loop, so answers come from a timer that fires inside that loop. An answerer therefore has to
 * exist before the call that opens the box. Failures met on the way are reported to the running
 * test, and the box is closed so that the test goes on.
 */
#include "support.h"

#include "navigation.h"
#include "pages.h"
#include "program.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

MessageBoxAnswerer::MessageBoxAnswerer(std::vector<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers)), m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { poll(); });
    m_timer->start();
}

// Defined here, where QTimer is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
MessageBoxAnswerer::~MessageBoxAnswerer() = default;

void MessageBoxAnswerer::poll()
{
    // Once the answers are used up, later boxes stay open and unrecorded.
    if (m_next >= m_answers.size())
        return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Copied before the inspector and the answer run, since either may change or close the box.
    SeenMessageBox seen{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    if (auto *def = box->defaultButton())
        seen.defaultButton = box->standardButton(def);
    m_seen.push_back(seen);
    if (m_inspect)
        m_inspect(*box);
    // Each box uses up one answer, even when that answer matches no button.
    const auto answer = m_answers[m_next++];
    if (answer == QMessageBox::NoButton) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    } else if (answer == PressEnter) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    } else if (answer == CloseByTitleBar) {
        box->close();
    } else if (answer == PressN) {
        // A mnemonic clicks its button after a short animation; the box is answered once it closes.
        QKeyEvent n(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
        QApplication::sendEvent(box, &n);
        if (!waitFor([box] { return !box->isVisible(); }, 2000)) {
            ADD_FAILURE() << "the letter N left the box \"" << box->text().toStdString() << "\" open";
            box->done(QMessageBox::NoButton);
        }
    } else if (auto *button = box->button(answer)) {
        button->click();
    } else {
        // Closing the box anyway keeps the test from waiting on it for ever.
        ADD_FAILURE() << "the box \"" << box->text().toStdString() << "\" has no button " << answer;
        box->done(QMessageBox::NoButton);
    }
}

// The condition is tested before the deadline, so it is evaluated at least once even with a
// timeout of zero.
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

// Both events go to the same receiver, even if the press moves the focus. Without a target or a
// focused widget nothing is sent.
void pressKey(int key, Qt::KeyboardModifiers modifiers, QWidget *target)
{
    QWidget *receiver = target ? target : QApplication::focusWidget();
    if (!receiver)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(receiver, &release);
}

// Walks the area line by line and stops within a line at its first ink. Bounds are inclusive and
// in image coordinates: ink in rows 3, 4 and 7 gives {3, 4} and {7, 7}. An area outside the image
// gives no bands.
std::vector<InkBand> inkBands(const QImage &image, const QRect &area, Qt::Orientation direction,
                              const std::function<bool(QColor)> &isInk)
{
    const QRect clipped = area.intersected(image.rect());
    const bool rows = direction == Qt::Vertical;
    const int outerFirst = rows ? clipped.top() : clipped.left();
    const int outerLast = rows ? clipped.bottom() : clipped.right();
    const int innerFirst = rows ? clipped.left() : clipped.top();
    const int innerLast = rows ? clipped.right() : clipped.bottom();
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int outer = outerFirst; outer <= outerLast; ++outer) {
        bool ink = false;
        for (int inner = innerFirst; inner <= innerLast && !ink; ++inner)
            ink = isInk(rows ? image.pixelColor(inner, outer) : image.pixelColor(outer, inner));
        if (ink && !inBand)
            bands.push_back({outer, outer});
        else if (ink)
            bands.back().last = outer;
        inBand = ink;
    }
    return bands;
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toUtf8().replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t").toStdString()
         << '"';
}

FailOnRuntimeError::FailOnRuntimeError()
{
    // ADD_FAILURE records the error without leaving the test function.
    setFatalErrorHandler([](const RuntimeError &error) { ADD_FAILURE() << error.text().toStdString(); });
}

FailOnRuntimeError::~FailOnRuntimeError()
{
    setFatalErrorHandler({});
}
