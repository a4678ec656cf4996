#pragma once

#include <qwt_color_map.h>

// The fixed colour map of image plots: black to red with a few stops near 0.
class ColorMap : public QwtLinearColorMap
{
public:
    ColorMap();
    ~ColorMap() override;
};
