#pragma once

#include <QLocale>
#include <QString>

class QAbstractSpinBox;
class QLineEdit;
class QWidget;

// Number fields wide enough for what they may hold. A field's width comes
// from its range: the wider of its least and greatest value written with its
// decimals (a line edit's from its QIntValidator or QDoubleValidator), so a
// value such as 5999.71 or 649.921 shows all its digits instead of its tail.
class NumberBoxWidth
{
public:
    // The wider of bottom and top written with decimals decimals.
    static QString widestText(double bottom, double top, int decimals, const QLocale& locale = QLocale());
    // The least width of a line edit that shows text whole.
    static int editWidthFor(const QLineEdit* edit, const QString& text);
    // Gives a line edit with a number validator at least the width of its
    // widest value, and of its current text; false for any other edit.
    static bool fit(QLineEdit* edit);
    // Every line edit with a number validator under top.
    static void fitAll(QWidget* top);
};
