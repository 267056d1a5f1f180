// Restores a painter's pen, font, composition mode and the rest of its state
// when a drawing routine returns.
#ifndef ORUX_TOOLKIT_PAINTER_SAVE_H
#define ORUX_TOOLKIT_PAINTER_SAVE_H

#include <QPainter>

class PainterSave {
public:
    explicit PainterSave(QPainter &painter)
        : m_painter(painter)
    {
        m_painter.save();
    }
    ~PainterSave() { m_painter.restore(); }
    PainterSave(const PainterSave &) = delete;
    PainterSave &operator=(const PainterSave &) = delete;

private:
    QPainter &m_painter;
};

#endif
