#pragma once
// Helpers of the property panel tests: answering the modal font dialog that
// a panel opens, and clicking the check box of a checkable group box.

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>
#include <functional>

// Clicks `button` and, once the font dialog it opens is up, sets `font` in it
// and accepts it (or cancels it when accept is false). Returns the font the
// dialog showed when it opened and, through chosen, the font it held when
// it was closed (the platform may resolve the family).
inline QFont answerFontDialog(QWidget* button, const QFont& font, bool accept, QFont* chosen = nullptr)
{
    QFont initial;
    bool answered = false;
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        initial = dialog->currentFont();
        dialog->setCurrentFont(font);
        if (chosen)
            *chosen = dialog->currentFont();
        answered = true;
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    timer->start();
    QTest::mouseClick(button, Qt::LeftButton);
    timer->stop();
    delete timer;
    if (!answered)
        qWarning("no font dialog opened");
    return initial;
}

// A click on the check box in a checkable group box's title.
inline void clickGroupCheck(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.activeSubControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = QStyleOptionFrame::None;
    if (box->isChecked())
        option.state |= QStyle::State_On;
    const QRect r = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, r.center());
}
