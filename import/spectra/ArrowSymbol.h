#pragma once

#include <qwt_symbol.h>

// A red arrow whose tip marks a point of a preview curve.
class ArrowSymbol : public QwtSymbol
{
public:
    ArrowSymbol();
};
