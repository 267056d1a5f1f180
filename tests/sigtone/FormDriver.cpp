/*
 * Turns user actions into QTest mouse and key events, and checks the focus so that an event going
 * astray shows up here.
 */
#include "FormDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace sigtone {

void showActive(QWidget &frame)
{
    frame.show();
    frame.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
}

void click(QAbstractButton &button)
{
    QPoint at = button.rect().center();
    // A radio button can be wider than the area that reacts, so its middle may miss; the style is
    // asked for that area, which depends on the text.
    if (qobject_cast<QRadioButton *>(&button)) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        at = button.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, &button).center();
    }
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
}

void typeInto(QLineEdit &edit, const QString &text, QLineEdit &next)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_TRUE(edit.hasFocus());
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::mouseClick(&next, Qt::LeftButton);
    EXPECT_FALSE(edit.hasFocus());
}

} // namespace sigtone
