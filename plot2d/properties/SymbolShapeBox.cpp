/*
 * Fills a combo box with symbol shapes and repaints their icons in a given colour. The constructor
 * stores each source image beside its icon, and recolour works from that stored image, so it can
 * run any number of times.
 */
#include "plot2d/properties/SymbolShapeBox.h"

#include <QBitmap>
#include <QPixmap>

namespace {
struct Shape {
    const char* text;
    const char* file;
};
// In QwtSymbol::Style order, Ellipse (0) to Hexagon (14).
const Shape kShapes[] = {
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Ellipse"), "plot_property_ellipse.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Rectangle"), "plot_property_rectangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Diamond"), "plot_property_diamond.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Triangle"), "plot_property_triangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "D-triangle"), "plot_property_dtriangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "U-triangle"), "plot_property_utriangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "L-triangle"), "plot_property_ltriangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "R-triangle"), "plot_property_rtriangle.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Cross"), "plot_property_cross.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "X-cross"), "plot_property_xcross.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "H-line"), "plot_property_hline.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "V-line"), "plot_property_vline.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Star(Style 1)"), "plot_property_star1.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Star(Style 2)"), "plot_property_star2.png"},
    {QT_TRANSLATE_NOOP("SymbolShapeBox", "Hexagon"), "plot_property_hexagon.png"},
};
} // namespace

SymbolShapeBox::SymbolShapeBox(QWidget* parent) : QComboBox(parent)
{
    for (const Shape& s : kShapes) {
        // The third argument of addItem becomes the entry's user data, which recolour reads back.
        const QPixmap image(QStringLiteral(":/res/") + QLatin1String(s.file));
        addItem(QIcon(image), tr(s.text), image);
    }
}

void SymbolShapeBox::recolour(const QColor& colour)
{
    for (int i = 0; i < count(); ++i) {
        // This is a copy, so the stored image keeps its white background. Starting from the
        // current icon instead would lose the shape after a recolour to white.
        QPixmap image = itemData(i).value<QPixmap>();
        if (image.isNull())
            continue;
        // White pixels become the transparent part of the mask. It has to be taken before fill,
        // which overwrites every pixel; setMask then cuts the shape out of the solid colour.
        const QBitmap mask = image.createMaskFromColor(Qt::white, Qt::MaskInColor);
        image.fill(colour);
        image.setMask(mask);
        setItemIcon(i, QIcon(image));
    }
}
