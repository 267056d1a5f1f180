// The size dialog of "Save Picture" for PNG, SVG and PDF: width and height
// in pixels, each within the picture limits; anything else is refused with
// a message and the field is selected again. UI thread only.
#pragma once

#include <QDialog>
#include <QSize>

#include <optional>

class QLineEdit;

class PictureSizeDialog : public QDialog {
public:
    // initial: the size the fields show.
    PictureSizeDialog(QSize initial, QWidget *parent);

    // The size accepted last; initial until then.
    QSize chosen() const { return m_chosen; }

    void accept() override;

private:
    // The field's number when it lies within the limits; otherwise shows the
    // message, selects the field and answers none.
    static std::optional<int> readSide(QLineEdit *field);

    QLineEdit *m_width;
    QLineEdit *m_height;
    QSize m_chosen;
};

// Asks for the size of a picture of window, starting from the size chosen
// last (the profile's) or else the window's own; remembers what the user
// accepts. None when the user cancels.
std::optional<QSize> askPictureSize(QWidget &window);
