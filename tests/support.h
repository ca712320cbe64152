#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class QTimer;

// What a test saw of a message box it answered.
struct SeenMessageBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers that are no button of the box: the Enter key, which presses the default button, the
// title bar's close button, and the letter N without a modifier, the No button's mnemonic.
inline constexpr QMessageBox::StandardButton PressEnter = QMessageBox::Default;
inline constexpr QMessageBox::StandardButton CloseByTitleBar = QMessageBox::Escape;
inline constexpr QMessageBox::StandardButton PressN = QMessageBox::FlagMask;

// Answers the next message boxes that open, in order, each with its button
// (pass QMessageBox::NoButton to press Escape, PressEnter, CloseByTitleBar or PressN for those).
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::vector<QMessageBox::StandardButton> answers);
    ~MessageBoxAnswerer();
    const std::vector<SeenMessageBox> &seen() const { return m_seen; }
    bool allAnswered() const { return m_next == m_answers.size(); }
    // Runs before each answer, with the box still open.
    void setInspector(std::function<void(QMessageBox &)> inspect) { m_inspect = std::move(inspect); }

private:
    void poll();
    std::vector<QMessageBox::StandardButton> m_answers;
    std::size_t m_next = 0;
    std::vector<SeenMessageBox> m_seen;
    std::unique_ptr<QTimer> m_timer;
    std::function<void(QMessageBox &)> m_inspect;
};

// Processes events until the condition holds or the time runs out.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

class Program;

// The real program with all its window kinds, started: the welcome box answered, the menu shown.
std::unique_ptr<Program> startProgram();

class QImage;
class QRect;
class QWidget;

// Sends a key press and its release to target, or to the widget that has the focus.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget *target = nullptr);

// A run of consecutive rows (or columns) of an image that hold ink.
struct InkBand {
    int first;
    int last;
};

// The bands of rows (Qt::Vertical: going down) or columns (Qt::Horizontal: going right) of area in
// which at least one pixel is ink.
std::vector<InkBand> inkBands(const QImage &image, const QRect &area, Qt::Orientation direction,
                              const std::function<bool(QColor)> &isInk);

// Readable QStrings in test failure messages.
void PrintTo(const QString &text, std::ostream *out);

// Rows of a table of cases carry a readable name, used for the test's name and in its messages;
// a test file brings PrintTo into its namespace with `using cases::PrintTo;`.
namespace cases {
struct ByName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return info.param.name;
    }
};

template <class Row>
requires requires(const Row &row)
{
    std::string(row.name);
}
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}
} // namespace cases

// While it lives, a run-time error that would end the program fails the running test at once
// instead of waiting on the error's message box.
class FailOnRuntimeError {
public:
    FailOnRuntimeError();
    ~FailOnRuntimeError();
    FailOnRuntimeError(const FailOnRuntimeError &) = delete;
    FailOnRuntimeError &operator=(const FailOnRuntimeError &) = delete;
};
