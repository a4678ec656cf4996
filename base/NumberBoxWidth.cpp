#include "base/NumberBoxWidth.h"

#include <QAbstractSpinBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// More decimals than a double holds add nothing but width.
constexpr int kMostDecimals = 17;

} // namespace

QString NumberBoxWidth::widestText(double bottom, double top, int decimals, const QLocale& locale)
{
    const int d = std::clamp(decimals, 0, kMostDecimals);
    QString widest;
    for (double v : {bottom, top}) {
        if (!std::isfinite(v))
            continue;
        QString text = locale.toString(v, 'f', d);
        text.remove(locale.groupSeparator());
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}

int NumberBoxWidth::editWidthFor(const QLineEdit* edit, const QString& text)
{
    const QMargins margins = edit->textMargins();
    // The text, the cursor's room and the frame the style draws around it.
    const int textWidth = edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(textWidth, edit->fontMetrics().height()), edit);
    return size.width();
}

namespace {

// The widest value of the edit's validator, empty without a number validator.
QString validatorWidest(const QLineEdit* edit)
{
    if (const auto* v = qobject_cast<const QDoubleValidator*>(edit->validator()))
        return NumberBoxWidth::widestText(v->bottom(), v->top(), v->decimals(), v->locale());
    if (const auto* v = qobject_cast<const QIntValidator*>(edit->validator()))
        return NumberBoxWidth::widestText(v->bottom(), v->top(), 0, v->locale());
    return QString();
}

void widen(QLineEdit* edit, const QString& text)
{
    const int width = NumberBoxWidth::editWidthFor(edit, text);
    if (width > edit->minimumWidth())
        edit->setMinimumWidth(width);
}

} // namespace

bool NumberBoxWidth::fit(QLineEdit* edit)
{
    if (!edit)
        return false;
    const QString widest = validatorWidest(edit);
    if (widest.isEmpty())
        return false;
    widen(edit, widest);
    widen(edit, edit->text());
    // A text set later that is wider still (a value the program shows
    // beyond the range) widens the edit too.
    static const char* const kFitted = "numberBoxWidthFitted";
    if (!edit->property(kFitted).toBool()) {
        edit->setProperty(kFitted, true);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) { widen(edit, text); });
    }
    return true;
}

void NumberBoxWidth::fitAll(QWidget* top)
{
    if (!top)
        return;
    for (QLineEdit* edit : top->findChildren<QLineEdit*>()) {
        // The edit inside a spin box is sized by its box.
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        fit(edit);
    }
}
