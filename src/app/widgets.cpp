/*
 * Adapts Qt widgets where their stock painting or key handling does not suit the program. The
 * button and scroll bar handle a few keys themselves and leave the rest to Qt. The label keeps a
 * text layout that is built when first needed and dropped when caption, size or font changes. The
 * picture widget leaves drawing to its Picture and adds a frame and background only when boxed.
 */
#include "widgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

ButtonWidget::ButtonWidget(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button's body; the caption is drawn separately below so that it can
    // wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void ButtonWidget::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog a Qt push button ignores Enter; the program's buttons take it.
    // The keypad's Enter comes with the keypad modifier.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter with Shift, Ctrl or Alt held falls through to Qt's handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops Escape from travelling on to the parent widget.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ScrollBarWidget::ScrollBarWidget(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
}

void ScrollBarWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (orientation() == Qt::Horizontal && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // In a left-to-right layout Right steps forward; in a right-to-left one the comparison
        // flips and Left does.
        const bool forward = (key == Qt::Key_Right) != isRightToLeft();
        triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

LabelWidget::LabelWidget(QColor background, QColor text, Alignment alignment, bool border, QWidget *parent)
    : QWidget(parent), m_background(background), m_text(text), m_alignment(alignment), m_border(border)
{
    // Qt no longer clears the area before painting, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::setCaption(const QString &caption)
{
    m_caption = caption;
    m_layout.reset();
    update();
}

QRect LabelWidget::innerRect() const
{
    // The border takes one pixel on each side: a 100 by 20 label leaves 98 by 18 for text.
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

// Builds the layout on demand, even from const callers, hence the mutable member. The returned
// reference holds only until the next change of caption, size or font.
const LabelLayout &LabelWidget::layout() const
{
    if (!m_layout)
        m_layout = std::make_unique<LabelLayout>(m_caption, font(), innerRect().width(), m_alignment);
    return *m_layout;
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_border)
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    const QRect inner = innerRect();
    // Text too long for the label is cut off here instead of running over the border.
    painter.setClipRect(inner);
    painter.setPen(m_text);
    painter.setFont(font());
    layout().draw(painter, inner.topLeft());
}

void LabelWidget::resizeEvent(QResizeEvent *)
{
    // Line breaks depend on the inner width, so the old layout cannot be kept.
    m_layout.reset();
}

void LabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layout.reset();
    QWidget::changeEvent(event);
}

PictureWidget::PictureWidget(Picture picture, bool boxed, QColor background, double twipsPerPixel,
                             QWidget *parent)
    : QWidget(parent), m_picture(std::move(picture)), m_boxed(boxed), m_background(background),
      m_twipsPerPixel(twipsPerPixel)
{
    // A picture box can be focused by click or Tab, an image by neither.
    setFocusPolicy(boxed ? Qt::StrongFocus : Qt::NoFocus);
    if (!boxed)
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_boxed) {
        // No background is filled, so the parent shows wherever the picture does not cover.
        m_picture.draw(painter, QPointF(0, 0), m_twipsPerPixel);
        return;
    }
    // Leaves out the two-pixel frame that qDrawWinPanel draws on each side.
    const QRect inner = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    painter.fillRect(rect(), m_background);
    qDrawWinPanel(&painter, rect(), palette(), true);
    // A box 4 pixels wide or high, or smaller, has no room inside its frame, so only background
    // and frame are drawn.
    if (inner.isEmpty())
        return;
    painter.setClipRect(inner);
    m_picture.draw(painter, inner.topLeft(), m_twipsPerPixel);
}
