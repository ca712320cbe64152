#pragma once

#include "control.h"
#include "picture.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QScrollBar;
class QTimer;
class LabelWidget;
class PictureWidget;

class CommandButton : public Control {
public:
    CommandButton(Window &window, const ControlDescription &description);
    QWidget *widget() const override;
    QString caption() const;
    void setClickHandler(std::function<void()> handler);
    void click(); // as the user's press: runs the Click handler

private:
    QPushButton *m_button;
    std::function<void()> m_click;
};

class Label : public Control {
public:
    Label(Window &window, const ControlDescription &description);
    QWidget *widget() const override;
    QString caption() const;
    void setCaption(const QString &caption); // drawn again at once
    QFont font() const;
    Alignment alignment() const;

private:
    LabelWidget *m_label;
};

// A picture box (sunken border, button-face background, clipped picture) or an image.
class PictureControl : public Control {
public:
    PictureControl(Window &window, const ControlDescription &description);
    QWidget *widget() const override;
    const Picture &picture() const;

private:
    PictureWidget *m_picture;
};

class ScrollBar : public Control {
public:
    ScrollBar(Window &window, const ControlDescription &description);
    QWidget *widget() const override;
    QScrollBar *qScrollBar() const { return m_bar; }

    // Value reads the thumb's position while the thumb is dragged.
    int value() const;
    int max() const;
    // Setting Max below Value sets Value to Max and raises Change before returning.
    void setMax(int max);
    int smallChange() const;
    void setSmallChange(int step);
    int largeChange() const;
    void setLargeChange(int step);
    void setChangeHandler(std::function<void()> handler);
    void setScrollHandler(std::function<void()> handler);

private:
    QScrollBar *m_bar;
    std::function<void()> m_change;
    std::function<void()> m_scroll;
};

class Timer : public Control {
public:
    Timer(Window &window, const ControlDescription &description);
    ~Timer() override;
    QWidget *widget() const override { return nullptr; }
    int interval() const;
    void start();
    void setTimerHandler(std::function<void()> handler);
    void tick(); // runs the Timer handler, as a tick of the clock would

private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_handler;
};
