#pragma once

#include "labellayout.h"
#include "picture.h"

#include <QColor>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <memory>

// The Qt widgets that draw the program's controls.

// A push button in the platform's look whose caption is centred and broken at blanks
// where it is wider than the button. Enter presses it while it has the focus.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A standard scroll bar. Qt inverts a scroll bar's controls for the wheel, which also turns
// the Left and Right keys around on a horizontal bar; here Right moves it right.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(Qt::Orientation orientation, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// An opaque label: its background, an optional sunken border and its text laid out.
class LabelWidget : public QWidget {
public:
    LabelWidget(QColor background, QColor text, Alignment alignment, bool border, QWidget *parent);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Alignment alignment() const { return m_alignment; }
    // The layout of the caption at the label's current inner width.
    const LabelLayout &layout() const;
    QRect innerRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_caption;
    QColor m_background;
    QColor m_text;
    Alignment m_alignment;
    bool m_border;
    mutable std::unique_ptr<LabelLayout> m_layout;
};

// A picture box (sunken border, background, the picture clipped inside) or an image
// (the picture alone).
class PictureWidget : public QWidget {
public:
    PictureWidget(Picture picture, bool boxed, QColor background, double twipsPerPixel, QWidget *parent);
    const Picture &picture() const { return m_picture; }
    static constexpr int BorderWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
    bool m_boxed;
    QColor m_background;
    double m_twipsPerPixel;
};
