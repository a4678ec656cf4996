#pragma once

#include <QObject>

// The base of the holders of a 3-D graph (the graph, the widget that embeds
// it and the series the windows fill).
class About3DGraphBase : public QObject
{
    Q_OBJECT
public:
    About3DGraphBase() = default;
    ~About3DGraphBase() override;
};
