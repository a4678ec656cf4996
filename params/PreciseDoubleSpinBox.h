#pragma once

#include <QDoubleSpinBox>

// A decimal field that keeps the value it is given: it shows the shortest
// text that reads back to the same double (0.0078125, 0.001, 1e-10), takes
// plain and scientific entry (2.5e-7), and rounds nothing on setValue.
class PreciseDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit PreciseDoubleSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    // Wide enough for the range's ends and for the value shown: its shortest
    // text can be longer than theirs (0.0078125 in a box up to 1000).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QLocale numberLocale() const;
    // The width the value's text needs beyond the widest end of the range.
    int valueOverhang() const;
    // The number in text without prefix and suffix; ok false when it is none.
    double parse(const QString& text, bool* ok) const;
};
