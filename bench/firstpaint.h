#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs show, then processes events until the window has been painted: a window counts as
// shown once its first picture is on its surface, not when show() returns.
void showAndWaitForPaint(QWidget &window, const std::function<void()> &show);

// Drops the offscreen platform's notes that it cannot raise a window or pass on size hints
// (printed at every showing) and the note on the missing runtime directory; every other
// message goes to stderr as before.
void quietenOffscreenWarnings();

// Watches the whole program: answers each message box with its first button once the box is
// painted, as a quick user would, and reports the first painting of every other window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QWidget &)> windowPainted);
    ~PaintWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(QWidget &)> m_windowPainted;
};
